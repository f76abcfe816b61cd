#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setTestModeEnabled(true);
        folder = files::appDataFolder();
        QDir(folder).removeRecursively();
    }
    void TearDown() override { files::setTestModeEnabled(false); }

    void writeRaw(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString folder;
};

} // namespace

TEST_F(Files, TestModeKeepsAwayFromTheUsersFolder)
{
    EXPECT_TRUE(folder.endsWith("/Velmora"));
    const QString real = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_FALSE(folder.startsWith(real + "/"));
    EXPECT_EQ(files::appDataPath("VelmoraPrefs"), folder + "/VelmoraPrefs");
    EXPECT_FALSE(files::exists(folder));
    EXPECT_TRUE(files::createFolder(folder));
    EXPECT_TRUE(files::exists(folder));
    EXPECT_TRUE(files::createFolder(folder)); // again: still fine
}

TEST_F(Files, ReadLinesOfEveryShape)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\n\nc", {"a", "", "c"}},
        {"a\r\n\r\n", {"a", ""}},
    };
    const QString path = files::appDataPath("lines");
    for (const Case& c : cases) {
        writeRaw(path, c.bytes);
        EXPECT_EQ(files::readLines(path), c.lines) << c.bytes.toStdString();
    }
    // A missing line, or a missing file, reads as "".
    writeRaw(path, "header\n5");
    QStringList lines = files::readLines(path);
    EXPECT_EQ(files::lineAt(lines, 1), "5");
    EXPECT_EQ(files::lineAt(lines, 2), "");
    EXPECT_EQ(files::lineAt(lines, -1), "");
    EXPECT_TRUE(files::readLines(files::appDataPath("missing")).isEmpty());
    EXPECT_FALSE(files::exists(files::appDataPath("missing")));
}

TEST_F(Files, WriteReplacesTheFileWithLfLines)
{
    const QString path = files::appDataPath("VelmoraPrefs");
    // The folder does not exist yet (or was deleted): writing makes it.
    ASSERT_TRUE(files::writeLines(path, {"Velmora Preferences  - Do not modify!", "5", "1"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Velmora Preferences  - Do not modify!\n5\n1\n"));
    f.close();

    ASSERT_TRUE(files::writeLines(path, {"x"}));
    EXPECT_EQ(files::readLines(path), QStringList{"x"});
    // Nothing but the file is left behind in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"VelmoraPrefs"});

    QDir(folder).removeRecursively();
    ASSERT_TRUE(files::writeLines(path, {"again"}));
    EXPECT_EQ(files::readLines(path), QStringList{"again"});
}

TEST_F(Files, AFailedWriteLeavesTheOldFile)
{
    // The target is a folder: the write fails and nothing else changes.
    const QString path = files::appDataPath("blocked");
    QDir().mkpath(path);
    writeRaw(path + "/inside", "kept");
    EXPECT_FALSE(files::writeLines(path, {"new"}));
    EXPECT_EQ(files::readLines(path + "/inside"), QStringList{"kept"});
    EXPECT_FALSE(files::writeLines("", {"new"}));
}
