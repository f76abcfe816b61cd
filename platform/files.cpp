#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace velmora::files {

namespace {

constexpr qint64 kMaxReadBytes = 1 << 20;

std::unique_ptr<QTemporaryDir>& testDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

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
    const QString text = QString::fromUtf8(file.read(kMaxReadBytes));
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
    createFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data;
    for (const QString& line : lines) {
        data += line.toUtf8();
        data += '\n';
    }
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace velmora::files
