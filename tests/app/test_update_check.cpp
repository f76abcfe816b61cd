#include "app/hosts.h"
#include "app/version_fetch.h"
#include "local_http_server.h"

#include <QTest>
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

class VersionRequest : public ::testing::Test {
protected:
    void SetUp() override { setRequestTimeoutForTesting(400); }
    void TearDown() override { setRequestTimeoutForTesting(0); }
    LocalHttpServer server;
};

TEST_F(VersionRequest, BodyOnSuccessEmptyOnEveryFailure)
{
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        std::string expected;
    } cases[] = {
        {"newer", 200, "9.02", "9.02"},
        {"same", 200, "9.01\n", "9.01\n"},
        {"empty", 200, "", ""},
        {"text", 200, "no number here", "no number here"},
        {"not found with digits", 404, "10.5 Not Found", ""},
        {"server error", 500, "99", ""},
        {"no content", 204, "", ""},
    };
    for (const Case &c : cases) {
        server.reply(c.status, c.body);
        EXPECT_EQ(fetchTextWaiting(server.base() + "/v"), c.expected) << c.what;
    }
    EXPECT_EQ(server.lastPath(), "/v");
}

TEST_F(VersionRequest, ReadsNoMoreThanAFewHundredBytes)
{
    server.reply(200, "9.5" + QByteArray(100000, ' '));
    std::string body = fetchTextWaiting(server.base() + "/v");
    EXPECT_EQ(body.size(), size_t(kMaxReplyBytes));
    EXPECT_EQ(body.substr(0, 3), "9.5");
}

TEST_F(VersionRequest, RefusedAndSilentServersGiveEmptyText)
{
    EXPECT_EQ(fetchTextWaiting(refusedBase() + "/v"), "");
    server.neverAnswer();
    EXPECT_EQ(fetchTextWaiting(server.base() + "/v"), "");
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(VersionRequest, BackgroundFormAnswersLaterOnTheUiThread)
{
    server.reply(200, "9.02");
    bool called = false;
    std::string body;
    QObject context;
    fetchTextInBackground(server.base() + "/v", &context, [&](std::string b) {
        called = true;
        body = std::move(b);
    });
    EXPECT_FALSE(called); // nothing waits
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 5000));
    EXPECT_TRUE(called);
    EXPECT_EQ(body, "9.02");
}
