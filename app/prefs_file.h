#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::shell {

inline constexpr const char *kPrefsHeader = "Velmora Preferences  - Do not modify!";
inline constexpr const char *kPrefsFolderName = "Velmora";
inline constexpr const char *kPrefsFileName = "VelmoraPrefs";

struct PrefsValues {
    int64_t roundingType = 0;
    int64_t checkUpdates = 0;
};

// Reads the file's text by its rules: line 1 is never looked at; lines 2 and
// 3 go through the decimal parse and are truncated toward zero; a missing
// line or one that is not a number counts as 0. LF, CR LF and CR all end a line.
PrefsValues parsePrefs(std::string_view text);

// The three lines as they are written, each ended by LF.
std::string formatPrefs(int64_t roundingType, bool checkOnLaunch);

} // namespace velmora::shell
