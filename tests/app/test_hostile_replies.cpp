// The update check and the update window against servers that misbehave on
// purpose: each case runs against a real server on 127.0.0.1 and measures the
// longest pause of the user's thread while it lasts.
#include "app/app.h"
#include "app/hosts.h"
#include "app/update_window.h"
#include "app/version_fetch.h"
#include "local_http_server.h"
#include "loop_gap_probe.h"

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/html_view.h"
#include "platform/http.h"
#include "platform/window.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstdio>

using namespace velmora;
using shell::updatewindow;

namespace {

const QByteArray kVersionPath = "/download/autoupdate/velmora/Win_velmora_version.text";
const QByteArray kNotesPath = "/download/autoupdate/velmora/Win_velmora_description_v9.html";
const char *kCheckFailed = "Velmora could not reach the update server. Please try again later.";

void report(const char *what, qint64 ms) { std::printf("[ pause    ] %s: largest pause %lld ms\n", what, (long long)ms); }

class HostileServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setTestModeEnabled(true);
        app().startUp();
        app().settings().resetForTesting();
        shell::setUpdateBaseForTesting(server.base());
        // Long enough that a request that waited on the server would show.
        http::setDefaultTimeoutMs(12000);
    }
    void TearDown() override
    {
        ui::closeAllWindows();
        shell::setUpdateBaseForTesting("");
        http::setDefaultTimeoutMs(0);
        files::setTestModeEnabled(false);
    }

    // The update window from a manual check that found 9.02, its notes shown
    // and laid out to their end.
    updatewindow *openWithNotes()
    {
        server.reply(200, "9.02");
        app().UpdateMethod();
        updatewindow *w = ui::existing<updatewindow>();
        if (!w)
            return nullptr;
        int complete = 0;
        w->updateViewer()->DocumentComplete = [&](ui::HTMLViewer &) { ++complete; };
        EXPECT_TRUE(QTest::qWaitFor([&] { return complete > 0; }, 30000));
        w->updateViewer()->DocumentComplete = nullptr;
        QTextDocument *doc = w->updateViewer()->document();
        doc->pageCount(); // the whole layout, not only the part on screen
        doc->documentLayout()->documentSize();
        w->updateViewer()->viewport()->grab();
        QTest::qWait(100);
        return w;
    }

    desktop::Recorder recorder;
    LocalHttpServer server;
};

} // namespace

TEST_F(HostileServer, TheLaunchCheckOpensTheWindowAtOnceWhenTheServerThenTrickles)
{
    // The check's own request is answered at once; every later one (a
    // heading, the notes) gets a byte a tenth of a second.
    server.reply(200, "9.02");
    server.trickleAfter(1);
    LoopGapProbe probe;
    app().launchUpdateCheck();
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::existing<updatewindow>() != nullptr; }, 20000));
    updatewindow *w = ui::existing<updatewindow>();
    EXPECT_EQ(w->StaticText1()->Text(), "Velmora v9.02 is now available");
    EXPECT_EQ(w->Label1()->Text(), "You are currently using Velmora v9.0.1");
    QTest::qWait(500);
    report("launch check, then a trickling server", probe.largestGapMs());
    EXPECT_LT(probe.largestGapMs(), kGenerousGapMs);
    EXPECT_EQ(server.requestsFor(kVersionPath), 1); // the heading is the check's own reply
    // The window takes input while the notes still trickle in.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST_F(HostileServer, TheManualCheckGivesUpWithinItsDeadlineOnATricklingServer)
{
    http::setDefaultTimeoutMs(60000); // only the check's own deadline may end it
    server.trickleAfter(0);
    QElapsedTimer clock;
    clock.start();
    app().UpdateMethod();
    const qint64 took = clock.elapsed();
    std::printf("[ pause    ] manual check, trickling server: waited %lld ms\n", (long long)took);
    EXPECT_GE(took, shell::kWaitingCheckDeadlineMs - 1000);
    EXPECT_LT(took, shell::kWaitingCheckDeadlineMs + 10000); // the deadline, with room for a busy machine
    EXPECT_EQ(recorder.messages(), QStringList{kCheckFailed});
    EXPECT_EQ(ui::existing<updatewindow>(), nullptr);
}

TEST_F(HostileServer, RedirectsAwayAndOversizedOrMalformedRepliesFindNothingNew)
{
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        QByteArray location; // a redirect when set
    } cases[] = {
        {"redirect to a file", 302, "", "file:///etc/hostname"},
        {"permanent redirect to a file", 301, "", "file:///proc/self/environ"},
        {"redirect to an ftp address", 307, "", "ftp://127.0.0.1/version"},
        {"a number and then far more", 200, "9.5" + QByteArray(600, 'x'), ""},
        {"a number and a NUL", 200, QByteArray("9.5\0garbage", 11), ""},
        {"a number in bytes that are not UTF-8", 200, "9.5\xff\xfe", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer s;
        s.reply(c.status, c.body);
        if (!c.location.isEmpty())
            s.redirectFor(kVersionPath, c.status, c.location);
        shell::setUpdateBaseForTesting(s.base());
        recorder.clear();
        LoopGapProbe probe;
        app().UpdateMethod();
        report(c.what, probe.largestGapMs());
        EXPECT_LT(probe.largestGapMs(), kGenerousGapMs);
        EXPECT_EQ(recorder.messages(), QStringList{kCheckFailed});
        EXPECT_EQ(ui::existing<updatewindow>(), nullptr);

        app().launchUpdateCheck(); // silent, and nothing opens
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.requests() == 2; }, 10000));
        QTest::qWait(200);
        EXPECT_EQ(recorder.messages(), QStringList{kCheckFailed});
        EXPECT_EQ(ui::existing<updatewindow>(), nullptr);
    }
    // A redirect to a version on the same plain server is followed.
    LocalHttpServer s;
    s.redirectFor(kVersionPath, 302, QByteArray::fromStdString(s.base()) + "/moved.text");
    s.replyFor("/moved.text", 200, "9.5");
    shell::setUpdateBaseForTesting(s.base());
    app().UpdateMethod();
    ASSERT_NE(ui::existing<updatewindow>(), nullptr);
    EXPECT_EQ(ui::existing<updatewindow>()->StaticText1()->Text(), "Velmora v9.5 is now available");
}

TEST_F(HostileServer, LargeNestedAndEndlessReleaseNotesKeepTheWindowResponsive)
{
    const int cap = int(ui::HTMLViewer::kMaxPageBytes);
    QByteArray nested;
    while (nested.size() < cap)
        nested += "<table><tr><td>x";
    // One table three deep, its innermost level 480 cells of 80-character
    // words and more, up to the cap.
    QByteArray longCells = "<table><tr><td><table><tr><td><table>";
    for (int i = 0; i < 480; ++i)
        longCells += (i % 8 == 0 ? "<tr>" : "") + QByteArray("<td>") + QByteArray(80, 'w') + " words words words</td>";
    longCells = longCells.left(cap);
    QByteArray paragraphs;
    while (paragraphs.size() < 2 * cap)
        paragraphs += "<p>Fixed the rounding of results.</p>";
    // Qt reads "< table>" as a table: 20 deep it held the window for 19 s,
    // 3600 deep (64,800 bytes) it crashed it.
    const QByteArray spaced20 = QByteArray("< table>< tr>< td>").repeated(20) + "x";
    const QByteArray spaced3600 = QByteArray("< table>< tr>< td>").repeated(3600);
    // Large images: 1800 (64,800 bytes) held the window for minutes.
    const QByteArray image = "<img src=x width=30000 height=30000>";
    // One style rule over nested text costs the reader the cube of the nesting.
    const QByteArray styled = "<style>x b { color: red }</style>" + QByteArray("<b>").repeated(300) + "styled";
    // Files the page names, never ending ones among them, are not read.
    const QByteArray local = "<img src=\"/dev/zero\"><body background=\"/dev/zero\"><p>What is new</p>"
                             "<link rel=stylesheet type=\"text/css\" href=\"/dev/zero\" />";
    struct Case {
        const char *what;
        QByteArray body;     // sent whole, or
        qint64 streamed = 0; // the body repeated up to this many bytes
        bool rich;
        const char *shows;
    } cases[] = {
        {"ordinary notes", "<h1>What is new</h1><ul><li>Faster <b>solver</b></li></ul>", 0, true, "Faster solver"},
        {"deeply nested tables", nested.left(cap), 0, false, "x\nx\nx\nx"},
        {"480 cells of long words three deep", longCells, 0, false, "www words words words"},
        {"a long unbroken word", "<p>" + QByteArray(cap - 10, 'W') + "</p>", 0, false, "WWWW"},
        {"notes twice the cap", paragraphs, 0, false, "Fixed the rounding of results."},
        {"nested tables without end", "<table><tr><td>x", 1 << 30, false, "x\nx\nx\nx"},
        {"a word without end", "WWWWWWWW", 1 << 30, false, "WWWW"},
        {"tables nested 20 deep with blanks (361 bytes)", spaced20, 0, false, "< td>x"},
        {"tables nested 3600 deep with blanks (64,800 bytes)", spaced3600, 0, false, "< table>< tr>< td>"},
        {"20 large images", "<p>" + (image + "Faster solver. ").repeated(20) + "</p>", 0, true, "Faster solver"},
        {"200 large images (7,200 bytes)", image.repeated(200) + "<p>Faster solver</p>", 0, false, "Faster solver"},
        {"1800 large images (64,800 bytes)", image.repeated(1800), 0, false, ""},
        {"a style sheet over nested text", styled, 0, false, "styled"},
        {"pictures and style sheets from /dev/zero", local, 0, true, "What is new"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer s;
        s.reply(200, "9.02");
        if (c.streamed)
            s.streamFor(kNotesPath, c.body, c.streamed);
        else
            s.replyFor(kNotesPath, 200, c.body);
        shell::setUpdateBaseForTesting(s.base());
        LoopGapProbe probe;
        updatewindow *w = openWithNotes();
        ASSERT_NE(w, nullptr);
        report(c.what, probe.largestGapMs());
        EXPECT_LT(probe.largestGapMs(), kGenerousGapMs);
        EXPECT_EQ(w->updateViewer()->ShowsRichText(), c.rich);
        EXPECT_TRUE(w->updateViewer()->toPlainText().contains(c.shows));
        EXPECT_LE(w->updateViewer()->toPlainText().size(), cap + cap / 32);
        w->Close();
    }
}

TEST_F(HostileServer, ReleaseNotesRedirectedToAFileShowNothing)
{
    server.redirectFor(kNotesPath, 302, "file:///etc/hostname");
    updatewindow *w = openWithNotes();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->updateViewer()->toPlainText().isEmpty());
    EXPECT_EQ(server.requestsFor(kNotesPath), 1);
}
