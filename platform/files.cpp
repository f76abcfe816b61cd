#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_UNIX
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

// Six letters or digits: the temporary-name suffix of QSaveFile.
bool isTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (QChar c : suffix)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

void removeStaleTemporaries(const QFileInfo& target)
{
    const QString prefix = target.fileName() + QLatin1Char('.');
    const QDateTime oldEnough = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList entries = QDir(target.absolutePath())
                                      .entryInfoList({prefix + QStringLiteral("??????")},
                                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().startsWith(prefix) || !isTemporarySuffix(QStringView(entry.fileName()).mid(prefix.size())))
            continue;
        if (entry.isSymLink() || !entry.isFile() || entry.lastModified().toUTC() > oldEnough)
            continue;
        QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

ScopedWriteFailure::ScopedWriteFailure(WriteStep step) : previous_(failingStep()) { failingStep() = step; }

ScopedWriteFailure::~ScopedWriteFailure() { failingStep() = previous_; }

void setTestModeEnabled(bool enabled)
{
    if (enabled && !testDir())
        testDir() = std::make_unique<QTemporaryDir>();
    else if (!enabled)
        testDir().reset();
}

bool testModeEnabled() { return testDir() != nullptr; }

QString appDataFolder()
{
    QString base = testDir() && testDir()->isValid()
                       ? testDir()->path()
                       : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Velmora");
}

QString appDataPath(const QString& fileName) { return appDataFolder() + QLatin1Char('/') + fileName; }

bool createFolder(const QString& path) { return !path.isEmpty() && QDir().mkpath(path); }

bool exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splitLines(file.read(kMaxReadBytes));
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
    const QFileInfo target(path);
    createFolder(target.absolutePath());
    QSaveFile file(path);
    if (failsAt(WriteStep::Open) || !file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    // QSaveFile keeps the text in a buffer: a full disk shows itself only
    // when the buffer goes to the file, and commit() neither says so nor
    // keeps the old file. So the text is flushed and synced here, each step
    // checked, and the old file stays whole unless every step succeeded.
    bool written = file.write(data) == data.size() && !failsAt(WriteStep::Flush) && file.flush()
                   && file.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    written = written && ::fsync(file.handle()) == 0; // space some file systems only claim now
#endif
    if (!written || failsAt(WriteStep::Commit)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    removeStaleTemporaries(target);
    return true;
}

} // namespace velmora::files
