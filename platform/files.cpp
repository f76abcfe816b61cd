#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora::files {

namespace {

std::unique_ptr<QTemporaryDir>& testDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

WriteStep& failingStep()
{
    static WriteStep step = WriteStep::None;
    return step;
}

bool failsAt(WriteStep step) { return failingStep() == step; }

ReadStep& failingReadStep()
{
    static ReadStep step = ReadStep::None;
    return step;
}

// A write's temporary file is named after its target with this between the
// name and six random letters or digits: no user names a file so, and so the
// clean-up below can never take a file of theirs.
const QLatin1String kTemporaryMark(".velmora-unfinished-write-");

bool isTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (QChar c : suffix)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

// A write holds an exclusive lock (flock) on its temporary file from just
// after making it until it has taken the old file's place. The system drops
// the lock when the writer ends, however it ends, so an unlocked temporary
// is one no running copy of the program is writing: the one a killed write
// left. A lock, unlike an age, needs no clock: a writer held up for minutes
// (a slow disk, a suspended machine) keeps its file, and a leftover is
// removed by the next save, whatever date it carries.
#ifdef Q_OS_UNIX
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Takes the write's lock on its new temporary. False when the name no longer
// holds the file (a clean-up took it before the lock was taken) or a
// clean-up holds the lock and is about to remove it: the write then starts
// again under another name. Where the file system has no locks the write
// goes on without one.
bool lockNewTemporary(int fd, const QString& path)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
           && sameFile(opened, named);
}

// Removes the temporary at the path if no writer holds its lock. Unlocked,
// it is locked here before it goes, so a writer that has only just made it
// sees its lock refused and starts again under another name.
void removeIfUnowned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened, named;
    // Removed only while locked here, and only if the name still holds the
    // file that was locked: a finished write may have renamed it meanwhile.
    // A shared lock is enough to tell, and asks only for reading, which
    // some file systems require of a shared lock and refuse an exclusive one.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0
        && ::lstat(name.constData(), &named) == 0 && sameFile(opened, named))
        ::unlink(name.constData());
    ::close(fd);
}
#endif

// Temporaries left by writes that were killed before they finished. Only
// names this program makes are taken, and of those only the ones no running
// write holds.
void removeLeftTemporaries(const QFileInfo& target)
{
    const QString prefix = target.fileName() + kTemporaryMark;
    const QFileInfoList entries = QDir(target.absolutePath())
                                      .entryInfoList({prefix + QStringLiteral("*")},
                                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().startsWith(prefix) || !isTemporarySuffix(QStringView(entry.fileName()).mid(prefix.size())))
            continue;
        if (entry.isSymLink() || !entry.isFile())
            continue;
#ifdef Q_OS_UNIX
        removeIfUnowned(entry.absoluteFilePath());
#else
        QFile::remove(entry.absoluteFilePath()); // no lock to ask here: every leftover goes
#endif
    }
}

// The path a write lands on: a link is followed to the file it names, so a
// preferences file kept elsewhere through a link stays where it is.
QString followLinks(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

} // namespace

ScopedWriteFailure::ScopedWriteFailure(WriteStep step) : previous_(failingStep()) { failingStep() = step; }

ScopedWriteFailure::~ScopedWriteFailure() { failingStep() = previous_; }

ScopedReadFailure::ScopedReadFailure(ReadStep step) : previous_(failingReadStep()) { failingReadStep() = step; }

ScopedReadFailure::~ScopedReadFailure() { failingReadStep() = previous_; }

void setTestModeEnabled(bool enabled)
{
    if (enabled && !testDir())
        testDir() = std::make_unique<QTemporaryDir>();
    else if (!enabled)
        testDir().reset();
}

bool testModeEnabled() { return testDir() != nullptr; }

namespace {

// The user's home folder. Without HOME, Qt falls back on "/" and the data
// folder would read "//.local/share"; the account's own entry names the
// real one.
QString homeFolder()
{
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("HOME")) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
            return QFile::decodeName(entry->pw_dir);
    }
#endif
    return QDir::homePath();
}

} // namespace

QString appDataFolder()
{
    QString base;
    if (testDir() && testDir()->isValid())
        base = testDir()->path();
    else if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        base = homeFolder() + QStringLiteral("/.local/share");
    else
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = homeFolder() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Velmora"));
}

QString appDataPath(const QString& fileName) { return appDataFolder() + QLatin1Char('/') + fileName; }

bool createFolder(const QString& path) { return !path.isEmpty() && QDir().mkpath(path); }

bool exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

PathKind pathKind(const QString& path)
{
    if (path.isEmpty())
        return PathKind::Missing;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
    return S_ISREG(st.st_mode) ? PathKind::File : PathKind::Other;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return PathKind::Missing;
    return info.isFile() ? PathKind::File : PathKind::Other;
#endif
}

QStringList readLines(const QString& path) { return readFile(path).lines; }

ReadResult readFile(const QString& path)
{
    const auto only = [](ReadStatus status) {
        ReadResult result;
        result.status = status;
        return result;
    };
    const auto failed = [](int error) { return ReadResult{ReadStatus::Failed, {}, error}; };
    if (path.isEmpty())
        return only(ReadStatus::Missing);
#ifdef Q_OS_UNIX
    // Looked at before opening, and again after: opening a FIFO for reading
    // would wait for a writer that never comes, and a device may never end.
    // Only a regular file is read. What is no regular file is not opened at
    // all, for even a moment's reader on a FIFO lets a waiting writer in; the
    // look after opening catches a swap in between.
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return only(ReadStatus::Missing);
        if (errno == ELOOP)
            return only(ReadStatus::NotAFile);
        return failed(errno); // a folder on the way that may not be searched
    }
    if (!S_ISREG(st.st_mode))
        return only(ReadStatus::NotAFile);
    if (failingReadStep() == ReadStep::Open)
        return failed(EACCES);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? only(ReadStatus::Missing) : failed(errno);
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode))
        return only(ReadStatus::NotAFile);
    // Read to the end or the limit: a failed read is an error to report, not
    // the end of the file, or an unreadable file would read as an empty one.
    QByteArray bytes;
    char chunk[16384];
    while (bytes.size() < kMaxReadBytes) {
        if (failingReadStep() == ReadStep::Read)
            return failed(EIO);
        const ssize_t n = ::read(fd, chunk, size_t(std::min<qint64>(sizeof chunk, kMaxReadBytes - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(errno);
        if (n == 0)
            break;
        bytes.append(chunk, n);
    }
    return {ReadStatus::Read, splitLines(bytes), 0};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return only(ReadStatus::Missing);
    if (!info.isFile())
        return only(ReadStatus::NotAFile);
    QFile file(path);
    if (failingReadStep() == ReadStep::Open || !file.open(QIODevice::ReadOnly))
        return failed(EACCES);
    const QByteArray bytes = failingReadStep() == ReadStep::Read ? QByteArray() : file.read(kMaxReadBytes);
    if (failingReadStep() == ReadStep::Read || file.error() != QFileDevice::NoError)
        return failed(EIO);
    return {ReadStatus::Read, splitLines(bytes), 0};
#endif
}

QStringList splitLines(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    QString current;
    bool open = false; // a line has started and not yet ended
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            lines.append(current);
            current.clear();
            open = false;
        } else {
            current.append(c);
            open = true;
        }
    }
    if (open)
        lines.append(current);
    return lines;
}

QString lineAt(const QStringList& lines, int index)
{
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

bool writeLines(const QString& path, const QStringList& lines)
{
    if (path.isEmpty())
        return false;
    const QString finalPath = followLinks(path);
    // Only a regular file is replaced: a FIFO, a device, a socket or a folder
    // where the file should be is left alone.
    if (pathKind(finalPath) == PathKind::Other)
        return false;
    const QFileInfo target(finalPath);
    createFolder(target.absolutePath());

    QFile file;
    QString tempPath;
#ifdef Q_OS_UNIX
    // A second handle on the temporary holds its lock past the file's close,
    // until the rename is done; closing it lets the lock go.
    int lockFd = -1;
    const auto unlock = qScopeGuard([&lockFd] {
        if (lockFd >= 0)
            ::close(lockFd);
    });
#endif
    if (!failsAt(WriteStep::Open)) {
        for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
            tempPath = target.absoluteFilePath() + kTemporaryMark + randomSuffix();
            file.setFileName(tempPath);
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                if (QFileInfo::exists(tempPath) || QFileInfo(tempPath).isSymLink())
                    continue; // the name is taken: another one
                return false; // no folder, no permission, no space
            }
#ifdef Q_OS_UNIX
            lockFd = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
            if (lockFd < 0) {
                file.remove(); // no handle left for the lock: nothing more can be opened either
                return false;
            }
            if (!lockNewTemporary(lockFd, tempPath)) {
                // A clean-up has it and removes it: another name.
                file.close();
                ::close(lockFd);
                lockFd = -1;
            }
#endif
        }
    }
    if (!file.isOpen())
        return false;
    if (target.exists())
        file.setPermissions(QFile::permissions(target.absoluteFilePath()));

    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    // A full disk may show itself only when the buffer goes to the file, or
    // only at fsync: every step is checked, and the old file is replaced
    // only when all of them succeeded.
    bool written = file.write(data) == data.size() && !failsAt(WriteStep::Flush) && file.flush()
                   && file.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    written = written && ::fsync(file.handle()) == 0; // space some file systems only claim now
#endif
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    std::error_code error;
    if (written && !failsAt(WriteStep::Commit))
        std::filesystem::rename(QFile::encodeName(tempPath).toStdString(),
                                QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (!written || failsAt(WriteStep::Commit) || error) {
        QFile::remove(tempPath);
        return false;
    }
    removeLeftTemporaries(target);
    return true;
}

} // namespace velmora::files
