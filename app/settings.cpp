#include "app/settings.h"

#include "app/prefs_file.h"
#include "platform/files.h"

namespace velmora::shell {

QString Settings::folderPath() const { return testFolder_.isEmpty() ? files::appDataFolder() : testFolder_; }

QString Settings::filePath() const { return folderPath() + '/' + kPrefsFileName; }

void Settings::setFolderForTesting(const std::string &folder) { testFolder_ = QString::fromStdString(folder); }

Settings::LoadOutcome Settings::loadOrCreate()
{
    files::createFolder(folderPath()); // the outcome is not needed: the file tells
    if (files::exists(filePath())) {
        PrefsValues v = parsePrefs(files::readLines(filePath()));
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
    return files::writeLines(filePath(), formatPrefs(roundingType, checkOnLaunch));
}

void Settings::resetForTesting()
{
    roundingType_ = kDefaultRoundingType;
    checkUpdates_ = 0;
}

} // namespace velmora::shell
