#pragma once
#include <string>

namespace velmora {

// The program's version ("9.0.1") and the moment it was built ("YYYY-MM-DD HH:MM:SS").
std::string versionString();
// Read from the stamp the build writes beside the program; when the stamp is
// missing or damaged, the moment this file was compiled.
std::string buildDate();
// The stamp's text, or "" when it is not a date to the second.
std::string parseBuildStamp(const std::string& text);

} // namespace velmora
