#include "app/prefs_file.h"
#include "app/settings.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::shell;

namespace {

std::string readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

void writeFile(const QString &path, const std::string &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
}

const std::string kHeader = "Velmora Preferences  - Do not modify!";

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setTestModeEnabled(true);
        QDir(files::appDataFolder()).removeRecursively();
    }
    void TearDown() override { files::setTestModeEnabled(false); }
    Settings settings;
};

} // namespace

TEST_F(PrefsFile, MissingFileIsCreatedWithDefaults)
{
    EXPECT_EQ(settings.roundingType(), 5);
    EXPECT_EQ(settings.checkUpdates(), 0);
    EXPECT_EQ(settings.loadOrCreate(), Settings::LoadOutcome::Created);
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n5\n1\n");
    EXPECT_EQ(settings.roundingType(), 5);
    EXPECT_EQ(settings.checkUpdates(), 1); // in step with the file just written
    // The next run reads it and finds the launch check asked for.
    Settings next;
    EXPECT_EQ(next.loadOrCreate(), Settings::LoadOutcome::Read);
    EXPECT_EQ(next.roundingType(), 5);
    EXPECT_EQ(next.checkUpdates(), 1);
}

TEST_F(PrefsFile, ReadingRulesForWholeShortAndMalformedFiles)
{
    struct Case {
        const char *text;
        int64_t rounding;
        int64_t check;
    } cases[] = {
        {"Velmora Preferences  - Do not modify!\n5\n1\n", 5, 1},
        {"Velmora Preferences  - Do not modify!\r\n2\r\n0\r\n", 2, 0}, // CR LF
        {"x\r3\r1", 3, 1},                                             // bare CR, no last terminator
        {"\n2.9\n1.9\n", 2, 1},                                        // truncated toward zero
        {"\n3.7\n2\n", 3, 2},
        {"\n-1\n0\n", -1, 0},
        {"\n-2.5\n-0.5\n", -2, 0},
        {"\nabc\nyes\n", 0, 0},   // not numbers
        {"\n12abc\n 1\n", 12, 1}, // a leading number; a leading blank
        {"", 0, 0},               // empty file
        {"header only\n", 0, 0},  // short files
        {"header\n3\n", 3, 0},
        {"2\n0\n", 0, 0},         // a file without its header shifts the values up
        {"\n99999999999999999999999\n1\n", INT64_MAX, 1}, // saturates, never undefined
    };
    for (const Case &c : cases) {
        writeFile(settings.filePath(), c.text);
        Settings s;
        EXPECT_EQ(s.loadOrCreate(), Settings::LoadOutcome::Read);
        EXPECT_EQ(s.roundingType(), c.rounding) << '"' << c.text << '"';
        EXPECT_EQ(s.checkUpdates(), c.check) << '"' << c.text << '"';
        EXPECT_EQ(readAll(settings.filePath()), c.text); // reading never rewrites
    }
}

TEST_F(PrefsFile, WrittenWholeAndTheFolderMadeAgain)
{
    settings.loadOrCreate();
    ASSERT_TRUE(settings.write(2, false));
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n2\n0\n");
    ASSERT_TRUE(settings.write(-1, false));
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n-1\n0\n");
    // The folder removed during the run is made again.
    QDir(files::appDataFolder()).removeRecursively();
    ASSERT_TRUE(settings.write(0, true));
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n0\n1\n");
    EXPECT_EQ(QDir(files::appDataFolder()).entryList(QDir::Files), QStringList{"VelmoraPrefs"});
}

TEST_F(PrefsFile, AWriteThatCannotHappenSaysSo)
{
    QDir().mkpath(settings.filePath()); // a folder stands where the file should go
    EXPECT_FALSE(settings.write(3, false));
}
