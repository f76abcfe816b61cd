#pragma once
#include "platform/hosts.h"

#include <string>

namespace velmora::shell {

// Where the update check, the release notes and the download live: the
// maker's server over HTTPS. Tests point it at a server of their own.
std::string updateBase();
void setUpdateBaseForTesting(const std::string &base); // "" restores the real one

std::string versionUrl();
std::string releaseNotesUrl();
std::string downloadUrl();

std::string makerSiteUrl();
std::string productSiteUrl();
std::string supportMailUrl();
std::string hyperPhysicsUrl();
std::string referenceSheetUrl(const std::string &fileName); // "Kinematics.pdf" ...

} // namespace velmora::shell
