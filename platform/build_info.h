#pragma once
#include <string>

namespace velmora {

// The program's version ("9.0.1") and the moment it was built ("YYYY-MM-DD HH:MM:SS").
std::string versionString();
std::string buildDate();

} // namespace velmora
