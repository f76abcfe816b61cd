#include "app/settings.h"

#include "app/prefs_file.h"
#include "platform/desktop.h"
#include "platform/files.h"

#include <QDir>

#include <cerrno>
#include <cstring>

namespace velmora::shell {

QString Settings::folderPath() const { return testFolder_.isEmpty() ? files::appDataFolder() : testFolder_; }

QString Settings::filePath() const { return folderPath() + '/' + kPrefsFileName; }

void Settings::setFolderForTesting(const std::string &folder) { testFolder_ = QString::fromStdString(folder); }

namespace {

// Why a file that is there could not be read, in the user's words.
QString unreadableBecause(int error)
{
    if (error == EACCES || error == EPERM)
        return QStringLiteral("the file cannot be read (permission denied)");
    return QStringLiteral("the file cannot be read (read error: %1)").arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

Settings::LoadOutcome Settings::loadOrCreate()
{
    files::createFolder(folderPath()); // the outcome is not needed: the file tells
    const files::ReadResult file = files::readFile(filePath());
    switch (file.status) {
    case files::ReadStatus::Read: {
        const PrefsValues v = parsePrefs(file.lines);
        roundingType_ = v.roundingType;
        checkUpdates_ = v.checkUpdates;
        return LoadOutcome::Read;
    }
    case files::ReadStatus::NotAFile:
        return leaveAlone(QStringLiteral("something other than a file is there"));
    case files::ReadStatus::Failed:
        // Not the values of an empty file: those would be saved over the
        // user's own at the preferences window's close.
        return leaveAlone(unreadableBecause(file.error));
    case files::ReadStatus::Missing:
        break;
    }
    save(kDefaultRoundingType, true);
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 1; // the file just written asks for the launch check: keep the two in step
    return LoadOutcome::Created;
}

Settings::LoadOutcome Settings::leaveAlone(const QString &because)
{
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 1;
    unusableBecause_ = because;
    MsgBox(unusablePathMessage());
    return LoadOutcome::Unusable;
}

bool Settings::write(int64_t roundingType, bool checkOnLaunch) const
{
    return files::writeLines(filePath(), formatPrefs(roundingType, checkOnLaunch));
}

bool Settings::save(int64_t roundingType, bool checkOnLaunch)
{
    // The user was told at launch that the file stays as it is: a save would
    // put the run's settings over what the file holds.
    if (!unusableBecause_.isEmpty())
        return false;
    if (write(roundingType, checkOnLaunch))
        return true;
    // Once is enough: the next close of the preferences window would only
    // say the same again.
    if (!toldSaveFailed_) {
        toldSaveFailed_ = true;
        MsgBox(saveFailedMessage());
    }
    return false;
}

QString Settings::saveFailedMessage() const
{
    return QStringLiteral("Your preferences could not be saved in the folder \"%1\". "
                          "The settings you chose stay in effect until you quit Velmora.")
        .arg(QDir::toNativeSeparators(folderPath()));
}

QString Settings::unusablePathMessage() const
{
    return QStringLiteral("Velmora cannot keep its preferences in \"%1\", because %2. Velmora starts with its "
                          "standard settings and leaves what is there as it is; the settings you choose stay in "
                          "effect until you quit Velmora.")
        .arg(QDir::toNativeSeparators(filePath()), unusableBecause_);
}

void Settings::resetForTesting()
{
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 0;
    toldSaveFailed_ = false;
    unusableBecause_.clear();
}

} // namespace velmora::shell
