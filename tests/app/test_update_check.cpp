#include "app/hosts.h"
#include "app/version_fetch.h"

#include <gtest/gtest.h>

using namespace velmora::shell;

TEST(UpdateDecision, OnlyAReleaseAboveTheRunningOneIsNewer)
{
    struct Case {
        const char *body;
        bool newer;
    } cases[] = {
        {"9.02", true}, {"10", true}, {"9.1\n", true}, {"9.011", true},
        {"9.01", false}, {"9.0.1", false}, {"9", false}, {"", false},
        {"<html>404</html>", false}, {"new version", false}, {"-10", false},
        {"1e400", true}, // overflow reads as infinity, still a number above 9.01
    };
    for (const Case &c : cases)
        EXPECT_EQ(isNewerRelease(c.body), c.newer) << c.body;
}

TEST(UpdateAddresses, HeldInOnePlaceAndInjectableForTests)
{
    EXPECT_EQ(versionUrl(), "https://www.velmoralabs.com/download/autoupdate/velmora/Win_velmora_version.text");
    EXPECT_EQ(releaseNotesUrl(),
              "https://www.velmoralabs.com/download/autoupdate/velmora/Win_velmora_description_v9.html");
    EXPECT_EQ(downloadUrl(), "https://www.velmoralabs.com/download/velmora/VelmoraWin.zip");
    setUpdateBaseForTesting("http://127.0.0.1:9");
    EXPECT_EQ(versionUrl(), "http://127.0.0.1:9/download/autoupdate/velmora/Win_velmora_version.text");
    setUpdateBaseForTesting("");
    EXPECT_EQ(referenceSheetUrl("Manual.pdf"), "https://www.velmoralabs.com/velmora/pdfs/Manual.pdf");
    EXPECT_EQ(hyperPhysicsUrl(), "http://hyperphysics.phy-astr.gsu.edu/hbase/index.html");
}


TEST(UpdateDecision, AReplyThatCannotBeAVersionTextCountsAsNone)
{
    struct Case {
        std::string body;
        bool kept;
    } cases[] = {
        {"9.02", true},
        {"9.1\r\n", true},
        {"\t10 ", true},
        {"10<b>bold</b>", true}, // shown as text, never as markup
        {std::string(256, '9'), true},
        {std::string(257, '9'), false}, // more than a version text can be: it was cut
        {std::string("9.5\0x", 5), false},
        {"9.5\x1b[2J", false},
        {"9.5\xff", false},
        {"9.5 \xc3\xa9", true}, // UTF-8 text
    };
    for (const Case &c : cases) {
        EXPECT_EQ(versionReply(c.body), c.kept ? c.body : std::string()) << c.body;
        if (!c.kept) {
            EXPECT_FALSE(isNewerRelease(versionReply(c.body)));
        }
    }
}
