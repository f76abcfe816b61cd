#include "app/prefs_file.h"

#include "platform/files.h"
#include "platform/numtext.h"

namespace velmora::shell {

PrefsValues parsePrefs(const QStringList &lines)
{
    return {ValInt(files::lineAt(lines, 1)), ValInt(files::lineAt(lines, 2))};
}

QStringList formatPrefs(int64_t roundingType, bool checkOnLaunch)
{
    return {kPrefsHeader, Str(roundingType), checkOnLaunch ? "1" : "0"};
}

} // namespace velmora::shell
