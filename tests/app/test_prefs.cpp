#include "app/prefs_file.h"
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora::shell;

namespace {

std::string readAll(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

void writeFile(const std::string &path, const std::string &text)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
}

const std::string kHeader = "Velmora Preferences  - Do not modify!";

} // namespace

TEST(PrefsFile, ReadingRules)
{
    struct Case {
        const char *text;
        int64_t rounding;
        int64_t check;
    } cases[] = {
        {"Velmora Preferences  - Do not modify!\n5\n1\n", 5, 1},
        {"Velmora Preferences  - Do not modify!\r\n2\r\n0\r\n", 2, 0}, // CR LF as another system writes it
        {"x\r3\r1", 3, 1},                                             // bare CR, no last terminator
        {"\n2.9\n1.9\n", 2, 1},                                        // truncated toward zero
        {"\n3.7\n2\n", 3, 2},
        {"\n-1\n0\n", -1, 0},
        {"\n-2.5\n-0.5\n", -2, 0},
        {"\nabc\nyes\n", 0, 0},  // not numbers
        {"\n12abc\n 1\n", 12, 1}, // leading number, leading blank
        {"", 0, 0},               // empty file
        {"header only\n", 0, 0},  // short files
        {"header\n3\n", 3, 0},
        {"2\n0\n", 0, 0},         // a file without its header shifts the values up
        {"\n\n\n", 0, 0},
        {"\n99999999999999999999999\n1\n", INT64_MAX, 1}, // saturates, never undefined
    };
    for (const Case &c : cases) {
        PrefsValues v = parsePrefs(c.text);
        EXPECT_EQ(v.roundingType, c.rounding) << '"' << c.text << '"';
        EXPECT_EQ(v.checkUpdates, c.check) << '"' << c.text << '"';
    }
}

TEST(PrefsFile, WrittenForm)
{
    EXPECT_EQ(formatPrefs(5, true), kHeader + "\n5\n1\n");
    EXPECT_EQ(formatPrefs(2, false), kHeader + "\n2\n0\n");
    EXPECT_EQ(formatPrefs(-1, false), kHeader + "\n-1\n0\n");
    // What is written reads back as written.
    PrefsValues v = parsePrefs(formatPrefs(3, true));
    EXPECT_EQ(v.roundingType, 3);
    EXPECT_EQ(v.checkUpdates, 1);
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        folder = QDir(home.path()).filePath("deeper/Velmora").toStdString();
        settings.setFolderForTesting(folder);
    }
    QTemporaryDir home;
    std::string folder;
    Settings settings;
};

TEST_F(SettingsFile, MissingFileIsCreatedWithDefaults)
{
    EXPECT_EQ(settings.roundingType(), 5);
    EXPECT_EQ(settings.checkUpdates(), 0);
    EXPECT_EQ(settings.loadOrCreate(), Settings::LoadOutcome::Created);
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n5\n1\n");
    EXPECT_EQ(settings.roundingType(), 5);
    EXPECT_EQ(settings.checkUpdates(), 1); // in step with the file just written
    // The next run reads it.
    Settings next;
    next.setFolderForTesting(folder);
    EXPECT_EQ(next.loadOrCreate(), Settings::LoadOutcome::Read);
    EXPECT_EQ(next.checkUpdates(), 1);
}

TEST_F(SettingsFile, ExistingFileIsReadAndLeftAlone)
{
    QDir().mkpath(QString::fromStdString(folder));
    writeFile(settings.filePath(), "anything\n2\n0\n");
    EXPECT_EQ(settings.loadOrCreate(), Settings::LoadOutcome::Read);
    EXPECT_EQ(settings.roundingType(), 2);
    EXPECT_EQ(settings.checkUpdates(), 0);
    EXPECT_EQ(readAll(settings.filePath()), "anything\n2\n0\n");
}

TEST_F(SettingsFile, EmptyFileGivesZeros)
{
    QDir().mkpath(QString::fromStdString(folder));
    writeFile(settings.filePath(), "");
    EXPECT_EQ(settings.loadOrCreate(), Settings::LoadOutcome::Read);
    EXPECT_EQ(settings.roundingType(), 0);
    EXPECT_EQ(settings.checkUpdates(), 0);
}

TEST_F(SettingsFile, WriteReplacesWholeAndRemakesTheFolder)
{
    settings.loadOrCreate();
    ASSERT_TRUE(settings.write(2, false));
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n2\n0\n");
    // The folder removed during the run is made again.
    QDir(QString::fromStdString(folder)).removeRecursively();
    ASSERT_TRUE(settings.write(0, true));
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n0\n1\n");
    // No stray temporary files are left beside it.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files), QStringList{"VelmoraPrefs"});
}

TEST_F(SettingsFile, WriteThatCannotHappenReportsIt)
{
    settings.loadOrCreate();
    // A directory where the file's temporary sibling would go cannot be replaced by a file.
    QFile::remove(QString::fromStdString(settings.filePath()));
    QDir().mkpath(QString::fromStdString(settings.filePath()));
    EXPECT_FALSE(settings.write(3, false));
}
