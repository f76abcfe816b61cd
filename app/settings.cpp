#include "app/settings.h"

#include "app/prefs_file.h"
#include "platform/desktop.h"
#include "platform/files.h"

#include <QDir>

namespace velmora::shell {

QString Settings::folderPath() const { return testFolder_.isEmpty() ? files::appDataFolder() : testFolder_; }

QString Settings::filePath() const { return folderPath() + '/' + kPrefsFileName; }

void Settings::setFolderForTesting(const std::string &folder) { testFolder_ = QString::fromStdString(folder); }

Settings::LoadOutcome Settings::loadOrCreate()
{
    files::createFolder(folderPath()); // the outcome is not needed: the file tells
    const files::PathKind kind = files::pathKind(filePath());
    if (kind == files::PathKind::Other) {
        // The start values: no launch check, since a choice to have one
        // could not be kept either.
        roundingType_ = kDefaultRoundingType;
        checkUpdates_ = 0;
        // One message for the run: a save at the preferences window's close
        // fails for the same reason and says nothing more.
        toldSaveFailed_ = true;
        MsgBox(unusablePathMessage());
        return LoadOutcome::Unusable;
    }
    if (kind == files::PathKind::File) {
        PrefsValues v = parsePrefs(files::readLines(filePath()));
        roundingType_ = v.roundingType;
        checkUpdates_ = v.checkUpdates;
        return LoadOutcome::Read;
    }
    save(kDefaultRoundingType, true);
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 1; // the file just written asks for the launch check: keep the two in step
    return LoadOutcome::Created;
}

bool Settings::write(int64_t roundingType, bool checkOnLaunch) const
{
    return files::writeLines(filePath(), formatPrefs(roundingType, checkOnLaunch));
}

bool Settings::save(int64_t roundingType, bool checkOnLaunch)
{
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
    return QStringLiteral("Velmora cannot keep its preferences in \"%1\", because something other than a file "
                          "is there. Velmora starts with its standard settings, and the settings you choose stay "
                          "in effect until you quit Velmora.")
        .arg(QDir::toNativeSeparators(filePath()));
}

void Settings::resetForTesting()
{
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 0;
    toldSaveFailed_ = false;
}

} // namespace velmora::shell
