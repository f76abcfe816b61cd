#pragma once
#include <string>

namespace velmora::shell {

// Every address the program talks to or hands to the browser. The hosts are
// ours and are kept here only, so that captions and links never disagree.
struct Hosts {
    static constexpr const char *makerHost = "www.velmoralabs.com";
    static constexpr const char *makerDomain = "velmoralabs.com";
    static constexpr const char *productHost = "velmora.app";
    static constexpr const char *productDomain = "velmora.app";
    static constexpr const char *supportAddress = "support@velmoralabs.com";
    static constexpr const char *hyperPhysicsHost = "hyperphysics.phy-astr.gsu.edu";
    static constexpr const char *twitterPage = "http://twitter.com/VelmoraPhysics";
    static constexpr const char *facebookPage = "https://www.facebook.com/VelmoraPhysics";

    static constexpr const char *versionPath = "/download/autoupdate/velmora/Win_velmora_version.text";
    static constexpr const char *releaseNotesPath = "/download/autoupdate/velmora/Win_velmora_description_v9.html";
    static constexpr const char *downloadPath = "/download/velmora/VelmoraWin.zip";
};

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
