#pragma once
#include <string>

namespace velmora::shell {

// The shell's outside effects, passed on to the platform's seams so tests
// can catch them.
void messageBox(const std::string &text);
void showUrl(const std::string &url);

} // namespace velmora::shell
