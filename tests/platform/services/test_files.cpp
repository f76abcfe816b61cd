#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

TEST_F(Files, AWriteThatFailsAtAnyStepKeepsTheOldFileAndLeavesNothingBehind)
{
    const QString path = files::appDataPath("VelmoraPrefs");
    ASSERT_TRUE(files::writeLines(path, {"old", "2", "0"}));
    for (files::WriteStep step : {files::WriteStep::Open, files::WriteStep::Flush, files::WriteStep::Commit}) {
        SCOPED_TRACE(int(step));
        {
            files::ScopedWriteFailure failing(step);
            EXPECT_FALSE(files::writeLines(path, {"new", "3", "1"}));
        }
        EXPECT_EQ(files::readLines(path), (QStringList{"old", "2", "0"}));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"VelmoraPrefs"});
    }
    ASSERT_TRUE(files::writeLines(path, {"new"})); // the failure ended with its scope
    EXPECT_EQ(files::readLines(path), QStringList{"new"});
}

TEST_F(Files, SomethingElseWhereTheFolderShouldBeFailsTheWrite)
{
    const QString path = files::appDataPath("VelmoraPrefs");
    // A plain file where the folder should be.
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile f(folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    EXPECT_FALSE(files::writeLines(path, {"new"}));
    EXPECT_TRUE(QFileInfo(folder).isFile());
    QFile::remove(folder);

    // A link to nowhere where the folder should be.
    ASSERT_TRUE(QFile::link(folder + "-gone/deeper", folder));
    EXPECT_FALSE(files::writeLines(path, {"new"}));
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
    QFile::remove(folder);

    // A folder the program may not write to (not for a user who may write anywhere).
    ASSERT_TRUE(files::writeLines(path, {"old"}));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool refused = !files::writeLines(path, {"new"});
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        EXPECT_TRUE(refused);
    }
    if (refused) {
        EXPECT_EQ(files::readLines(path), QStringList{"old"});
    }
}

TEST_F(Files, ASuccessfulWriteRemovesOnlyTheTemporaryFilesItNamesWhateverTheirDate)
{
    const QString path = files::appDataPath("VelmoraPrefs");
    ASSERT_TRUE(files::writeLines(path, {"old"}));
    auto make = [&](const QString& name, qint64 ageSeconds) {
        writeRaw(folder + "/" + name, "Velmora Preferences  - Do");
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    // Left by writes that were killed: old, just now, or dated in the future.
    make("VelmoraPrefs.velmora-unfinished-write-AbCdEf", 3600);
    make("VelmoraPrefs.velmora-unfinished-write-x1Y2z3", 0);
    make("VelmoraPrefs.velmora-unfinished-write-Future", -24 * 3600);
    // The user's own files, however old, and names near the pattern.
    const QStringList kept = {"VelmoraPrefs.backup", "VelmoraPrefs.AbCdEf", "VelmoraPrefs.old123", "Other.AbCdEf",
                              "VelmoraPrefs.velmora-unfinished-write-abc", "VelmoraPrefs.velmora-unfinished-write-abcdefg",
                              "Other.velmora-unfinished-write-AbCdEf", "notes.txt"};
    for (const QString& name : kept)
        make(name, 30 * 24 * 3600);
    QDir(folder).mkdir("VelmoraPrefs.velmora-unfinished-write-Folder");
    ASSERT_TRUE(QFile::link(folder + "/notes.txt", folder + "/VelmoraPrefs.velmora-unfinished-write-LinkAb"));

    // A failed write removes nothing.
    {
        files::ScopedWriteFailure failing(files::WriteStep::Flush);
        EXPECT_FALSE(files::writeLines(path, {"new"}));
    }
    EXPECT_TRUE(QFile::exists(folder + "/VelmoraPrefs.velmora-unfinished-write-AbCdEf"));

    ASSERT_TRUE(files::writeLines(path, {"new"}));
    QStringList expected = kept;
    expected << "VelmoraPrefs" << "VelmoraPrefs.velmora-unfinished-write-Folder"
             << "VelmoraPrefs.velmora-unfinished-write-LinkAb";
    expected.sort();
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(files::readLines(path), QStringList{"new"});
}

TEST_F(Files, ATemporaryThatARunningWriteHoldsIsLeftToIt)
{
    const QString path = files::appDataPath("VelmoraPrefs");
    ASSERT_TRUE(files::writeLines(path, {"old"}));
    // Another copy of the program in the middle of its write: its temporary
    // is locked, and old enough that no date could tell it from a leftover.
    const QString held = folder + "/VelmoraPrefs.velmora-unfinished-write-Held01";
    writeRaw(held, "Velmora Preferences  - Do");
    {
        QFile f(held);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const int writer = ::open(QFile::encodeName(held).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    const QString left = folder + "/VelmoraPrefs.velmora-unfinished-write-Left01";
    writeRaw(left, "Velmora Preferences  - Do");

    ASSERT_TRUE(files::writeLines(path, {"new"}));
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_FALSE(QFile::exists(left));
    // The held file is still the writer's to finish: it takes the old file's place.
    ASSERT_EQ(::rename(QFile::encodeName(held).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(files::readLines(path), QStringList{"Velmora Preferences  - Do"});

    // A writer that ends without finishing lets its lock go with it: the
    // next write removes what it left.
    const QString again = folder + "/VelmoraPrefs.velmora-unfinished-write-Held02";
    writeRaw(again, "Velmora");
    const int second = ::open(QFile::encodeName(again).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(second, 0);
    ASSERT_EQ(::flock(second, LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(files::writeLines(path, {"newer"}));
    EXPECT_TRUE(QFile::exists(again));
    ::close(second);
    ::close(writer);
    ASSERT_TRUE(files::writeLines(path, {"newest"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"VelmoraPrefs"});
    EXPECT_EQ(files::readLines(path), QStringList{"newest"});
}

TEST_F(Files, OnlyARegularFileIsReadOrReplaced)
{
    const QString path = files::appDataPath("VelmoraPrefs");
    QDir().mkpath(folder);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(files::pathKind(path), files::PathKind::Other);
    // Opening a FIFO to read would wait for a writer; it is not even opened
    // so (a reader on it would let a writer in, which is never seen here).
    {
        bool readerSeen = false;
        std::thread t([&] {
            for (int i = 0; i < 50 && !readerSeen; ++i) {
                const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    readerSeen = true; // and closing lets a waiting reader go
                    ::close(writer);
                }
                ::usleep(10000);
            }
        });
        EXPECT_TRUE(files::readLines(path).isEmpty());
        t.join();
        EXPECT_FALSE(readerSeen);
    }
    EXPECT_FALSE(files::writeLines(path, {"new"}));
    EXPECT_EQ(files::pathKind(path), files::PathKind::Other);
    QFile::remove(path);

    ASSERT_TRUE(QFile::link("/dev/null", path));
    EXPECT_EQ(files::pathKind(path), files::PathKind::Other);
    EXPECT_TRUE(files::readLines(path).isEmpty());
    EXPECT_FALSE(files::writeLines(path, {"new"}));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    QFile::remove(path);

    EXPECT_EQ(files::pathKind(path), files::PathKind::Missing);
    ASSERT_TRUE(files::writeLines(path, {"new"}));
    EXPECT_EQ(files::pathKind(path), files::PathKind::File);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"VelmoraPrefs"});
}

TEST_F(Files, SplitLinesIsWhatReadLinesSees)
{
    const QString path = files::appDataPath("lines");
    for (const QByteArray& bytes : {QByteArray("a\r\nb\rc\n\nd"), QByteArray("\xff\xfe\x00x\r", 5), QByteArray()}) {
        writeRaw(path, bytes);
        EXPECT_EQ(files::readLines(path), files::splitLines(bytes));
    }
    // Only the first megabyte is read.
    QByteArray big(files::kMaxReadBytes + 10, 'x');
    big[files::kMaxReadBytes] = '\n';
    writeRaw(path, big);
    EXPECT_EQ(files::readLines(path), QStringList{QString(files::kMaxReadBytes, 'x')});
}
