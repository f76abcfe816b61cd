#pragma once
// The hosts and addresses alone, for the windows that name them in a caption;
// the addresses built from them are the application's (app/hosts.h).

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

} // namespace velmora::shell
