#include "app/settings.h"

#include "app/prefs_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmora::shell {

std::string Settings::folderPath() const
{
    if (!testFolder_.empty())
        return testFolder_;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(kPrefsFolderName).toStdString();
}

std::string Settings::filePath() const
{
    return QDir(QString::fromStdString(folderPath())).filePath(kPrefsFileName).toStdString();
}

void Settings::setFolderForTesting(const std::string &folder) { testFolder_ = folder; }

Settings::LoadOutcome Settings::loadOrCreate()
{
    QDir().mkpath(QString::fromStdString(folderPath())); // the outcome is not needed: the file tells
    QFile file(QString::fromStdString(filePath()));
    if (file.exists()) {
        QByteArray text;
        if (file.open(QIODevice::ReadOnly))
            text = file.read(4096); // three short lines; a huge file must not be slurped
        PrefsValues v = parsePrefs(std::string_view(text.constData(), size_t(text.size())));
        roundingType_ = v.roundingType;
        checkUpdates_ = v.checkUpdates;
        return LoadOutcome::Read;
    }
    write(kDefaultRoundingType, true);
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 1; // the file just written asks for the launch check: keep the two in step
    return LoadOutcome::Created;
}

bool Settings::write(int64_t roundingType, bool checkOnLaunch) const
{
    QDir().mkpath(QString::fromStdString(folderPath()));
    QSaveFile file(QString::fromStdString(filePath()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = formatPrefs(roundingType, checkOnLaunch);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void Settings::resetForTesting()
{
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 0;
}

} // namespace velmora::shell
