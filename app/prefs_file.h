#pragma once
#include <QStringList>

#include <cstdint>

namespace velmora::shell {

inline constexpr const char *kPrefsHeader = "Velmora Preferences  - Do not modify!";
inline constexpr const char *kPrefsFileName = "VelmoraPrefs";

struct PrefsValues {
    int64_t roundingType = 0;
    int64_t checkUpdates = 0;
};

// The file's lines by its reading rules: line 1 is never looked at; lines 2
// and 3 go through the decimal parse and are truncated toward zero; a
// missing line or one that is not a number counts as 0.
PrefsValues parsePrefs(const QStringList &lines);

// The three lines as they are written.
QStringList formatPrefs(int64_t roundingType, bool checkOnLaunch);

} // namespace velmora::shell
