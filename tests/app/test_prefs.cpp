#include "app/prefs_file.h"
#include "app/settings.h"

#include "platform/desktop.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <sys/mount.h>
#endif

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

namespace {

// Watches a FIFO for a reader: a program that opened it to read would wait
// there for good, and the watcher, finding it, lets it go by writing nothing.
class FifoWatch {
public:
    explicit FifoWatch(const QString &path) : path_(QFile::encodeName(path).toStdString())
    {
        thread_ = std::thread([this] {
            while (!stop_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    readerSeen_ = true;
                    ::close(fd);
                }
                ::usleep(10000);
            }
        });
    }
    ~FifoWatch()
    {
        stop_ = true;
        thread_.join();
    }
    bool readerSeen() const { return readerSeen_; }

private:
    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerSeen_{false};
    std::thread thread_;
};

bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

mode_t kindAt(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace

TEST_F(PrefsFile, SomethingOtherThanAFileIsNeitherReadNorWrittenAndToldOnce)
{
    const QString path = settings.filePath();
    const QString elsewhere = files::appDataFolder() + "-elsewhere";
    QDir().mkpath(elsewhere);
    struct Case {
        const char *what;
        std::function<bool()> make;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a folder", [&] { return QDir().mkpath(path); }},
        {"a socket", [&] { return makeSocket(path); }},
        {"a link to a FIFO",
         [&] { return ::mkfifo(QFile::encodeName(elsewhere + "/fifo").constData(), 0600) == 0 && QFile::link(elsewhere + "/fifo", path); }},
        {"a link to a device", [&] { return QFile::link("/dev/null", path); }},
        {"a link to a folder", [&] { return QFile::link(elsewhere, path); }},
        {"a link loop", [&] { return QFile::link(path, path); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(files::appDataFolder()).removeRecursively();
        QDir().mkpath(files::appDataFolder());
        ASSERT_TRUE(c.make());
        const mode_t before = kindAt(path);
        desktop::Recorder boxes;
        Settings s;
        std::optional<Settings::LoadOutcome> outcome;
        {
            FifoWatch watch(QFileInfo(path).isSymLink() ? elsewhere + "/fifo" : path);
            outcome = s.loadOrCreate();
            EXPECT_FALSE(watch.readerSeen());
        }
        EXPECT_EQ(outcome, Settings::LoadOutcome::Unusable);
        EXPECT_EQ(s.roundingType(), 5); // the standard settings
        EXPECT_EQ(s.checkUpdates(), 1);
        ASSERT_EQ(boxes.messages(), QStringList{s.unusablePathMessage()});
        EXPECT_TRUE(boxes.messages()[0].startsWith("Velmora cannot keep its preferences in \"" + path
                                                   + "\", because something other than a file is there."));
        // Closing the preferences window later writes nothing and says nothing more.
        EXPECT_FALSE(s.save(2, false));
        EXPECT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(kindAt(path), before);
        EXPECT_EQ(QDir(files::appDataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"VelmoraPrefs"});
        QFile::remove(elsewhere + "/fifo");
    }
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    QDir(elsewhere).removeRecursively();
}

TEST_F(PrefsFile, ALinkToAFileIsReadAndWrittenThroughAndStaysALink)
{
    const QString target = files::appDataFolder() + "-elsewhere/kept";
    writeFile(target, kHeader + "\n2\n0\n");
    QDir().mkpath(files::appDataFolder());
    ASSERT_TRUE(QFile::link(target, settings.filePath()));
    desktop::Recorder boxes;
    EXPECT_EQ(settings.loadOrCreate(), Settings::LoadOutcome::Read);
    EXPECT_EQ(settings.roundingType(), 2);
    EXPECT_TRUE(settings.save(3, true));
    EXPECT_TRUE(QFileInfo(settings.filePath()).isSymLink());
    EXPECT_EQ(readAll(target), kHeader + "\n3\n1\n");
    EXPECT_TRUE(boxes.messages().isEmpty());
    QDir(QFileInfo(target).path()).removeRecursively();
}

TEST_F(PrefsFile, WithoutHomeTheMessagesNameTheAccountsOwnFolder)
{
    files::setTestModeEnabled(false); // the real folder's name, computed only: nothing is written
    const std::optional<std::string> home = std::getenv("HOME") ? std::optional(std::string(std::getenv("HOME"))) : std::nullopt;
    const std::optional<std::string> xdg = std::getenv("XDG_DATA_HOME") ? std::optional(std::string(std::getenv("XDG_DATA_HOME"))) : std::nullopt;
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const QString folder = settings.folderPath();
    const QString message = settings.saveFailedMessage();
    if (home)
        ::setenv("HOME", home->c_str(), 1);
    if (xdg)
        ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    EXPECT_FALSE(folder.contains("//")) << folder.toStdString();
    EXPECT_FALSE(message.contains("//")) << message.toStdString();
    const passwd *entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(folder, QDir::cleanPath(QFile::decodeName(entry->pw_dir) + "/.local/share/Velmora"));
    EXPECT_TRUE(message.contains("\"" + folder + "\""));
}

TEST_F(PrefsFile, AWriteThatCannotHappenSaysSo)
{
    QDir().mkpath(settings.filePath()); // a folder stands where the file should go
    EXPECT_FALSE(settings.write(3, false));
}

namespace {

// Copies of the program that do nothing but save the preferences into the
// folder, `saves` times or, with 0, until killed (prefs_save_loop.cpp).
std::unique_ptr<QProcess> startSaveLoop(const QString &folder, int saves)
{
    auto copy = std::make_unique<QProcess>();
    copy->start(QStringLiteral(VELMORA_PREFS_SAVE_LOOP), {folder, QString::number(saves)});
    return copy;
}

// The file as one save of those copies leaves it, whole.
bool isOneWholeSave(const std::string &text)
{
    for (int rounding = 0; rounding < 6; ++rounding)
        for (const char *check : {"0", "1"})
            if (text == kHeader + "\n" + std::to_string(rounding) + "\n" + check + "\n")
                return true;
    return false;
}

} // namespace

TEST_F(PrefsFile, ThreeCopiesSavingAtOnceLoseNoSave)
{
    ASSERT_EQ(settings.loadOrCreate(), Settings::LoadOutcome::Created);
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 3; ++i)
        copies.push_back(startSaveLoop(settings.folderPath(), 150));
    int failed = 0;
    for (const auto &copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(120000));
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        const QList<QByteArray> told = copy->readAllStandardOutput().trimmed().split('\n');
        ASSERT_EQ(told.size(), 2);
        failed += told[1].toInt();
    }
    EXPECT_EQ(failed, 0) << "saves of 450 that failed";
    EXPECT_TRUE(isOneWholeSave(readAll(settings.filePath())));
    EXPECT_EQ(QDir(settings.folderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"VelmoraPrefs"});
}

TEST_F(PrefsFile, ACopyKilledMidSaveLeavesTheFileWholeAndTheNextSaveRemovesWhatItLeft)
{
    ASSERT_TRUE(settings.write(2, false));
    const QDir folder(settings.folderPath());
    // Killed at moments that vary, until three kills have caught a save
    // with its temporary made and not yet renamed; the last kill is one of
    // them, so what it left is there for the save below.
    int caught = 0;
    for (int kill = 0; kill < 300 && caught < 3; ++kill) {
        const auto copy = startSaveLoop(folder.path(), 0);
        ASSERT_TRUE(copy->waitForReadyRead(30000)); // it has started saving
        std::this_thread::sleep_for(std::chrono::microseconds(997 * (kill % 20)));
        copy->kill();
        ASSERT_TRUE(copy->waitForFinished());
        const std::string text = readAll(settings.filePath());
        ASSERT_TRUE(isOneWholeSave(text)) << text;
        if (folder.entryList(QDir::Files | QDir::Hidden).size() > 1)
            ++caught;
    }
    ASSERT_EQ(caught, 3) << "the kills never caught a save mid-write";
    ASSERT_GT(folder.entryList(QDir::Files | QDir::Hidden).size(), 1);

    desktop::Recorder boxes;
    EXPECT_TRUE(settings.save(3, true));
    EXPECT_EQ(readAll(settings.filePath()), kHeader + "\n3\n1\n");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"VelmoraPrefs"});
    EXPECT_TRUE(boxes.messages().isEmpty());
}

#ifdef __linux__
namespace {

// A file system of its own, 64 KB large, mounted for one test and filled to
// the last byte. Mounting needs the right to mount; without it the test says
// so and is skipped.
class FullDisk {
public:
    FullDisk()
    {
        if (!dir_.isValid())
            return;
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            why_ = std::string("mounting a 64 KB tmpfs is not allowed here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string &why() const { return why_; }
    QString path() const { return dir_.path(); }

    // Writes a filler file until the file system has no byte left.
    void fill()
    {
        int fd = ::open(QFile::encodeName(dir_.path() + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string why_ = "no temporary folder to mount on";
};

} // namespace

TEST_F(PrefsFile, AFullDiskKeepsTheOldFileAndSaysTheWriteFailed)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    settings.setFolderForTesting((disk.path() + "/Velmora").toStdString());
    ASSERT_TRUE(settings.write(2, false));
    const std::string before = readAll(settings.filePath());
    ASSERT_EQ(before, kHeader + "\n2\n0\n");

    disk.fill();
    EXPECT_FALSE(settings.write(3, true));
    EXPECT_EQ(readAll(settings.filePath()), before);
    // Nothing is left beside it: the half-made copy is gone.
    EXPECT_EQ(QDir(settings.folderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"VelmoraPrefs"});
    // The next start still reads the user's values.
    Settings next;
    next.setFolderForTesting((disk.path() + "/Velmora").toStdString());
    EXPECT_EQ(next.loadOrCreate(), Settings::LoadOutcome::Read);
    EXPECT_EQ(next.roundingType(), 2);
    EXPECT_EQ(next.checkUpdates(), 0);
}
#endif
