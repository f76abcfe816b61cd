#include "app/app.h"
#include "app/hosts.h"
#include "app/prefs_window.h"
#include "platform/window_names.h"
#include "app/update_window.h"
#include "app/version_fetch.h"
#include "local_http_server.h"

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/window.h"
#include "tests/support/window_test.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

using namespace velmora;
using shell::prefs;
using shell::updatewindow;

namespace {

// Requests to the local server that answers get all the time a busy machine
// may need; only a server that never answers is given up on quickly.
constexpr int kAnsweredTimeoutMs = 20000;
constexpr int kSilentTimeoutMs = 300;
const QByteArray kVersionPath = "/download/autoupdate/velmora/Win_velmora_version.text";
const char *kNoUpdates = "There are no updates available";

std::string prefsText()
{
    QFile f(app().settings().filePath());
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

std::string lines(const char *rounding, const char *check)
{
    return std::string("Velmora Preferences  - Do not modify!\n") + rounding + "\n" + check + "\n";
}

class Shell : public test::WindowTestBase {
protected:
    // The update check talks to a local server of the test's own.
    Shell() { cannedNetwork = false; }
    void SetUp() override
    {
        WindowTestBase::SetUp();
        QDir(files::appDataFolder()).removeRecursively();
        app().startUp();
        app().settings().resetForTesting();
        app().registerWindow("firstRunWindow", [this] { tourShown++; });
        shell::setUpdateBaseForTesting(server.base());
        http::setDefaultTimeoutMs(kAnsweredTimeoutMs);
    }
    void TearDown() override
    {
        WindowTestBase::TearDown();
        shell::setUpdateBaseForTesting("");
        http::setDefaultTimeoutMs(0);
        files::setTestModeEnabled(false);
    }
    // Room for background work that should not happen to show itself.
    void settle() { QTest::qWait(500); }

    prefs &openPrefs()
    {
        app().runHandler("FilePreferences");
        prefs *p = ui::existing<prefs>();
        EXPECT_NE(p, nullptr);
        p->Event_Activate(); // the offscreen platform does not activate windows
        return *p;
    }

    LocalHttpServer server;
    int tourShown = 0;
};

} // namespace

TEST_F(Shell, FirstStartCreatesTheFileShowsTheTourAndChecksNothing)
{
    server.reply(200, "9.02");
    app().runFirstOpenSetup();
    EXPECT_EQ(prefsText(), lines("5", "1"));
    EXPECT_EQ(tourShown, 1);
    settle();
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(ui::existing<updatewindow>(), nullptr);

    // The preferences window shows the new file's values; closing it unchanged writes them again.
    prefs &p = openPrefs();
    EXPECT_EQ(p.Title(), "Preferences");
    EXPECT_EQ(p.Width(), 291);
    EXPECT_EQ(p.Height(), 196);
    ASSERT_EQ(p.roundingmenu()->ListCount(), 6);
    EXPECT_EQ(p.roundingmenu()->List(0), "Thousandths ");
    EXPECT_EQ(p.roundingmenu()->List(1), "Hundredths ");
    EXPECT_EQ(p.roundingmenu()->List(5), "Smart Rounding");
    EXPECT_EQ(p.roundingmenu()->Text(), "Smart Rounding");
    EXPECT_TRUE(p.CheckUpdateBox()->Value());
    EXPECT_EQ(p.CheckUpdateBox()->Caption(), "Check for updates on launch");
    p.Close();
    EXPECT_EQ(prefsText(), lines("5", "1"));
}

TEST_F(Shell, LaterStartsReadTheFileAndCheckOnlyWhenItSaysExactlyOne)
{
    struct Case {
        const char *check;
        int requests;
    } cases[] = {{"1", 1}, {"1.9", 1}, {"0", 0}, {"2", 0}, {"word", 0}};
    for (const Case &c : cases) {
        files::writeLines(app().settings().filePath(), {"anything", "2", c.check});
        server.reply(200, "9.01");
        int before = server.requests();
        app().runFirstOpenSetup();
        if (c.requests > 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests() - before == c.requests; }, kAnsweredTimeoutMs));
        }
        settle();
        EXPECT_EQ(server.requests() - before, c.requests) << c.check;
        EXPECT_EQ(app().settings().roundingType(), 2);
        EXPECT_EQ(tourShown, 0);
    }
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(Shell, PreferencesChangeTheStoreAtOnceAndAreWrittenOnClose)
{
    app().settings().setCheckUpdates(1);
    prefs &p = openPrefs();
    p.roundingmenu()->SetListIndex(2); // "Tenths"
    EXPECT_EQ(app().settings().roundingType(), 2);
    QTest::mouseClick(p.CheckUpdateBox(), Qt::LeftButton);
    EXPECT_EQ(app().settings().checkUpdates(), 0);
    p.Event_Activate(); // coming back to the window keeps the user's choices
    EXPECT_EQ(p.roundingmenu()->Text(), "Tenths");
    EXPECT_FALSE(p.CheckUpdateBox()->Value());
    EXPECT_EQ(prefsText(), "<missing>"); // nothing is written before the window closes

    ui::dispatcher().run("FileCloseWindow", -1, &p);
    EXPECT_EQ(ui::existing<prefs>(), nullptr);
    EXPECT_EQ(prefsText(), lines("2", "0"));

    // A new preferences window shows the same choices.
    prefs &again = openPrefs();
    EXPECT_EQ(again.roundingmenu()->ListIndex(), 2);
    EXPECT_FALSE(again.CheckUpdateBox()->Value());
}

TEST_F(Shell, QuittingClosesEveryWindowSoThePreferencesAreWritten)
{
    prefs &p = openPrefs();
    p.roundingmenu()->SetListIndex(0);
    ui::dispatcher().run("FileQuit", -1, &p);
    EXPECT_EQ(ui::existing<prefs>(), nullptr);
    EXPECT_EQ(prefsText(), lines("0", "0"));
}

TEST_F(Shell, OddStoredValuesShowNoRowAndAreWrittenAsTheControlsShow)
{
    struct Case {
        int64_t rounding, check;
        int shownRow;
        bool ticked;
        const char *written[2];
    } cases[] = {
        {-1, 0, -1, false, {"-1", "0"}},
        {9, 2, -1, false, {"-1", "0"}},  // no such row: the menu stays empty
        {3, 1, 3, true, {"3", "1"}},
        {0, -5, 0, false, {"0", "0"}},
    };
    for (const Case &c : cases) {
        app().settings().setRoundingType(c.rounding);
        app().settings().setCheckUpdates(c.check);
        prefs &p = openPrefs();
        EXPECT_EQ(p.roundingmenu()->ListIndex(), c.shownRow) << c.rounding;
        EXPECT_EQ(p.CheckUpdateBox()->Value(), c.ticked) << c.check;
        p.Close();
        EXPECT_EQ(prefsText(), lines(c.written[0], c.written[1])) << c.rounding;
    }
}

TEST_F(Shell, ManualCheckTellsNothingNewApartFromACheckThatCouldNotBeMade)
{
    const char *failed = "Velmora could not reach the update server. Please try again later.";
    struct Case {
        const char *what;
        int status;
        QByteArray body;
        bool refused, silent;
        const char *says;
    } cases[] = {
        {"same version", 200, "9.01", false, false, kNoUpdates},
        {"older version", 200, " 9\n", false, false, kNoUpdates},
        {"a number then text", 200, "8.5 beta", false, false, kNoUpdates},
        {"empty", 200, "", false, false, failed},
        {"text", 200, "Hello", false, false, failed},
        {"an error page", 200, "<html>busy</html>", false, false, failed},
        {"404 with digits", 404, "10.5 Not Found", false, false, failed},
        {"500", 500, "9.5", false, false, failed},
        {"refused", 200, "", true, false, failed},
        {"never answers", 200, "", false, true, failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.reply(c.status, c.body);
        if (c.silent)
            server.neverAnswer();
        http::setDefaultTimeoutMs(c.silent ? kSilentTimeoutMs : kAnsweredTimeoutMs);
        shell::setUpdateBaseForTesting(c.refused ? refusedBase() : server.base());
        boxes.clear();
        // From the Internet menu and from the preferences window's button alike.
        ui::dispatcher().run("InternetCheckforUpdates", -1, nullptr);
        EXPECT_EQ(boxes.messages(), QStringList{c.says});
        prefs &p = openPrefs();
        boxes.clear();
        p.UpdateButton()->click();
        EXPECT_EQ(boxes.messages(), QStringList{c.says});
        EXPECT_NE(ui::existing<prefs>(), nullptr); // the preferences window stays open
        EXPECT_EQ(ui::existing<updatewindow>(), nullptr);

        // The launch check says nothing and opens nothing.
        boxes.clear();
        app().launchUpdateCheck();
        settle();
        if (c.silent)
            QTest::qWait(kSilentTimeoutMs);
        EXPECT_TRUE(boxes.messages().isEmpty());
        EXPECT_EQ(ui::existing<updatewindow>(), nullptr);
    }
}

TEST_F(Shell, NewerReleaseOpensTheUpdateWindowWithItsHeading)
{
    server.reply(200, "9.02");
    ui::dispatcher().run("InternetCheckforUpdates", -1, nullptr);
    EXPECT_TRUE(boxes.messages().isEmpty());
    updatewindow *w = ui::existing<updatewindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->StaticText1()->Text(), "Velmora v9.02 is now available");
    EXPECT_EQ(w->Label1()->Text(), "You are currently using Velmora v9.0.1");
    EXPECT_EQ(w->PushButton3()->Caption(), "Go to velmora.app");
    for (ui::PushButton *b : {w->PushButton1(), w->PushButton2(), w->PushButton3()}) // every caption fits its button
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->Caption()), b->width() - 8) << b->Caption().toStdString();
    EXPECT_EQ(w->Width(), 588);
    EXPECT_EQ(w->Height(), 481);
    EXPECT_EQ(w->Title(), "");
    EXPECT_EQ(server.requestsFor(kVersionPath), 1); // the heading is the check's own reply

    // The buttons hand their addresses to the browser and leave the window open.
    w->PushButton2()->click();
    w->PushButton3()->click();
    EXPECT_EQ(boxes.urls(), (QStringList{QString::fromStdString(shell::downloadUrl()), "http://velmora.app"}));
    EXPECT_TRUE(w->Visible());

    // "Close Window" hides it; a later check shows the same window, heading unchanged.
    server.reply(200, "9.5");
    w->PushButton1()->click();
    EXPECT_FALSE(w->Visible());
    app().UpdateMethod();
    EXPECT_EQ(ui::existing<updatewindow>(), w);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->StaticText1()->Text(), "Velmora v9.02 is now available");
    EXPECT_EQ(server.requestsFor(kVersionPath), 2);

    // Closed for good: the next check builds a new one with a fresh heading.
    w->Close();
    app().UpdateMethod();
    ASSERT_NE(ui::existing<updatewindow>(), nullptr);
    EXPECT_EQ(ui::existing<updatewindow>()->StaticText1()->Text(), "Velmora v9.5 is now available");
}

TEST_F(Shell, TheHeadingShowsTheReplyAsPlainTextOnly)
{
    server.reply(200, "10<b>bold</b>");
    app().UpdateMethod();
    updatewindow *w = ui::existing<updatewindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->StaticText1()->Text(), "Velmora v10<b>bold</b> is now available");
    EXPECT_EQ(w->StaticText1()->textFormat(), Qt::PlainText);
}

TEST_F(Shell, LaunchCheckShowsTheUpdateWindowFromTheBackground)
{
    server.reply(200, "10");
    app().launchUpdateCheck();
    EXPECT_EQ(ui::existing<updatewindow>(), nullptr); // nothing waited for the reply
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::existing<updatewindow>() != nullptr; }, kAnsweredTimeoutMs));
    EXPECT_EQ(ui::existing<updatewindow>()->StaticText1()->Text(), "Velmora v10 is now available");
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(Shell, EscapeAndReturnPressTheUpdateWindowsButtons)
{
    server.reply(200, "9.02");
    app().UpdateMethod();
    updatewindow *w = ui::existing<updatewindow>();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(boxes.urls(), QStringList{QString::fromStdString(shell::downloadUrl())});
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->Visible());
}

TEST_F(Shell, WebLinksGoToTheirAddresses)
{
    struct Case {
        const char *item;
        const char *url;
    } cases[] = {
        {"InternetFollowusonTwitter", "http://twitter.com/VelmoraPhysics"},
        {"InternetFollowusonFacebook", "https://www.facebook.com/VelmoraPhysics"},
        {"InternetGotoMakerSite", "http://www.velmoralabs.com"},
        {"InternetGotoProductSite", "http://velmora.app"},
        {"InternetEmailSupport", "mailto:support@velmoralabs.com"},
        {"PrintableReferenceSheetsLinksKinematics", "https://www.velmoralabs.com/velmora/pdfs/Kinematics.pdf"},
        {"PrintableReferenceSheetsLinksProjectiles", "https://www.velmoralabs.com/velmora/pdfs/Projectiles.pdf"},
        {"PrintableReferenceSheetsLinksDynamics", "https://www.velmoralabs.com/velmora/pdfs/Dynamics.pdf"},
        {"PrintableReferenceSheetsLinksEnergy", "https://www.velmoralabs.com/velmora/pdfs/Energy.pdf"},
        {"PrintableReferenceSheetsLinksGravitation", "https://www.velmoralabs.com/velmora/pdfs/Gravitation.pdf"},
        {"PrintableReferenceSheetsLinksMathematics", "https://www.velmoralabs.com/velmora/pdfs/Mathematics.pdf"},
        {"PrintableReferenceSheetsLinksVelmoraManual", "https://www.velmoralabs.com/velmora/pdfs/Manual.pdf"},
        {"InternetGotoHyperPhysicsReference", "http://hyperphysics.phy-astr.gsu.edu/hbase/index.html"},
    };
    for (const Case &c : cases) {
        boxes.clear();
        EXPECT_TRUE(ui::dispatcher().run(c.item, -1, nullptr)) << c.item;
        EXPECT_EQ(boxes.urls(), QStringList{c.url}) << c.item;
    }
}

TEST_F(Shell, TheHeadingIsTheChecksOwnReplyAndIsNeverFetchedAgain)
{
    server.reply(200, "9.02");
    server.answerOnly(1); // the check is answered, no later request would be
    app().UpdateMethod();
    updatewindow *w = ui::existing<updatewindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->StaticText1()->Text(), "Velmora v9.02 is now available");
    EXPECT_EQ(server.requestsFor(kVersionPath), 1);
    EXPECT_TRUE(boxes.messages().isEmpty());
    // Opened by name with no check behind it, it keeps its general heading.
    w->Close();
    app().openWindow(names::updatewindow);
    ASSERT_NE(ui::existing<updatewindow>(), nullptr);
    EXPECT_EQ(ui::existing<updatewindow>()->StaticText1()->Text(), "The following update is available");
    EXPECT_EQ(server.requestsFor(kVersionPath), 1);
}

TEST_F(Shell, APreferencesFileThatCannotBeWrittenIsToldOnceAndTheSettingsStay)
{
    files::writeLines(app().settings().filePath(), {"Velmora Preferences  - Do not modify!", "2", "0"});
    app().runFirstOpenSetup();
    ASSERT_EQ(app().settings().roundingType(), 2);
    for (files::WriteStep step : {files::WriteStep::Flush, files::WriteStep::Commit}) {
        SCOPED_TRACE(int(step));
        app().settings().resetForTesting();
        app().settings().setRoundingType(2);
        boxes.clear();
        files::ScopedWriteFailure failing(step);
        prefs &p = openPrefs();
        p.roundingmenu()->SetListIndex(1);
        QTest::mouseClick(p.CheckUpdateBox(), Qt::LeftButton);
        p.Close();
        EXPECT_EQ(prefsText(), lines("2", "0")); // the file as it was
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0], app().settings().saveFailedMessage());
        EXPECT_TRUE(boxes.messages()[0].startsWith("Your preferences could not be saved in the folder \""));
        EXPECT_TRUE(boxes.messages()[0].contains(QDir::toNativeSeparators(app().settings().folderPath())));
        // The run goes on with the user's choices.
        EXPECT_EQ(app().settings().roundingType(), 1);
        EXPECT_EQ(app().settings().checkUpdates(), 1);
        // Failing again in the same run says nothing more.
        openPrefs().Close();
        EXPECT_EQ(boxes.messages().size(), 1);
    }
    // Once the disk has room again, closing saves as before.
    openPrefs().Close();
    EXPECT_EQ(prefsText(), lines("1", "1"));
}

namespace {

// The preferences file as it stands: its inode (a save replaces the file
// with a new one), its folder's and its own mode, its bytes, and what else
// the folder holds; looked at with the rights lent back for a moment where
// the test took them away.
struct Stored {
    ino_t inode = 0;
    mode_t folderMode = 0, fileMode = 0;
    std::string bytes;
    QStringList folder;
    bool operator==(const Stored &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const Stored &s)
    {
        return out << "inode " << s.inode << ", modes " << std::oct << s.folderMode << '/' << s.fileMode << std::dec
                   << ", \"" << s.bytes << "\", " << s.folder.join(' ').toStdString();
    }
};

mode_t modeOf(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

Stored stored()
{
    const QByteArray folder = QFile::encodeName(files::appDataFolder());
    const QByteArray file = QFile::encodeName(app().settings().filePath());
    Stored s;
    s.folderMode = modeOf(folder);
    ::chmod(folder.constData(), 0700);
    s.fileMode = modeOf(file);
    ::chmod(file.constData(), 0600);
    struct stat st;
    if (::stat(file.constData(), &st) == 0)
        s.inode = st.st_ino;
    s.bytes = prefsText();
    s.folder = QDir(files::appDataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    ::chmod(file.constData(), s.fileMode);
    ::chmod(folder.constData(), s.folderMode);
    return s;
}

} // namespace

// A file the launch cannot read keeps the user's own settings: the program
// says so once, runs on the standard settings, and writes nothing over it,
// whatever is chosen and closed in the preferences window.
class UnreadablePrefs : public Shell {
protected:
    void SetUp() override
    {
        Shell::SetUp();
        files::writeLines(app().settings().filePath(), {"Velmora Preferences  - Do not modify!", "2", "0"});
        server.reply(200, "9.02");
    }
    void TearDown() override
    {
        ::chmod(QFile::encodeName(files::appDataFolder()).constData(), 0700);
        ::chmod(QFile::encodeName(app().settings().filePath()).constData(), 0600);
        Shell::TearDown();
    }

    // The launch and a run of choices, with the file unreadable as `because` says.
    void launchAndChoose(const char *because)
    {
        const QString path = app().settings().filePath();
        const Stored before = stored();
        ASSERT_EQ(before.bytes, lines("2", "0"));
        ASSERT_EQ(before.folder, QStringList{"VelmoraPrefs"});
        app().runFirstOpenSetup();
        ASSERT_EQ(boxes.messages().size(), 1);
        const QString told = boxes.messages()[0];
        EXPECT_EQ(told, app().settings().unusablePathMessage());
        EXPECT_TRUE(told.startsWith("Velmora cannot keep its preferences in \"" + QDir::toNativeSeparators(path) + "\", because "
                                    + because))
            << told.toStdString();
        EXPECT_TRUE(told.contains("standard settings")) << told.toStdString();
        // The standard settings, not those of an empty file (0 and 0).
        EXPECT_EQ(app().settings().roundingType(), 5);
        EXPECT_EQ(app().settings().checkUpdates(), 1);
        EXPECT_EQ(tourShown, 0);
        settle();
        EXPECT_EQ(server.requests(), 0); // the file may say no to the launch check

        prefs &p = openPrefs();
        EXPECT_EQ(p.roundingmenu()->Text(), "Smart Rounding");
        EXPECT_TRUE(p.CheckUpdateBox()->Value());
        p.roundingmenu()->SetListIndex(0); // "Thousandths "
        QTest::mouseClick(p.CheckUpdateBox(), Qt::LeftButton);
        ui::dispatcher().run("FileCloseWindow", -1, &p);
        EXPECT_EQ(ui::existing<prefs>(), nullptr);
        // The choices hold for the run, and a new preferences window shows them.
        EXPECT_EQ(app().settings().roundingType(), 0);
        EXPECT_EQ(app().settings().checkUpdates(), 0);
        prefs &again = openPrefs();
        EXPECT_EQ(again.roundingmenu()->ListIndex(), 0);
        EXPECT_FALSE(again.CheckUpdateBox()->Value());
        ui::dispatcher().run("FileQuit", -1, &again);

        EXPECT_EQ(stored(), before);
        EXPECT_EQ(boxes.messages().size(), 1); // said once, at launch
    }
};

TEST_F(UnreadablePrefs, AReadThatFailsIsToldOnceAndTheFileIsLeftAsItWas)
{
    const struct Case {
        files::ReadStep step;
        const char *because;
    } cases[] = {
        {files::ReadStep::Open, "the file cannot be read (permission denied)"},
        {files::ReadStep::Read, "the file cannot be read (read error: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.because);
        app().settings().resetForTesting();
        boxes.clear();
        tourShown = 0;
        files::ScopedReadFailure failing(c.step);
        launchAndChoose(c.because);
    }
}

// Root reads a file of mode 000 all the same: there the test is skipped, and
// the one above checks the failure through the seam.
TEST_F(UnreadablePrefs, AFileOrFolderOfMode000IsToldOnceAndLeftAsItWas)
{
    const struct Case {
        const char *what;
        QString path;
        mode_t usual;
    } cases[] = {
        {"the file", app().settings().filePath(), 0600},
        {"its folder", files::appDataFolder(), 0700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        app().settings().resetForTesting();
        boxes.clear();
        tourShown = 0;
        const QByteArray path = QFile::encodeName(c.path);
        ASSERT_EQ(::chmod(path.constData(), 0), 0);
        if (QFile file(app().settings().filePath()); file.open(QIODevice::ReadOnly)) {
            ::chmod(path.constData(), c.usual);
            GTEST_SKIP() << "this user reads what mode 000 forbids (root)";
        }
        launchAndChoose("the file cannot be read (permission denied)");
        ::chmod(path.constData(), c.usual);
    }
}

TEST_F(Shell, AFirstStartThatCannotWriteTheFileIsToldAndGoesOn)
{
    files::ScopedWriteFailure failing(files::WriteStep::Flush);
    app().runFirstOpenSetup();
    EXPECT_EQ(prefsText(), "<missing>");
    EXPECT_EQ(boxes.messages(), QStringList{app().settings().saveFailedMessage()});
    EXPECT_EQ(app().settings().roundingType(), 5);
    EXPECT_EQ(tourShown, 1);
}

TEST_F(Shell, ReleaseNotesLoadFromTheServerWithoutBlockingTheWindow)
{
    const QByteArray notesPath = "/download/autoupdate/velmora/Win_velmora_description_v9.html";
    server.reply(200, "9.02");
    server.replyFor(notesPath, 200,
                    "<html><body><h1>What is new</h1><script>document.write('ran')</script>"
                    "<img src=\"file:///etc/hostname\"></body></html>");
    app().UpdateMethod();
    updatewindow *w = ui::existing<updatewindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->updateViewer()->CurrentURL().toStdString(), shell::releaseNotesUrl());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->updateViewer()->toPlainText().contains("What is new"); }, kAnsweredTimeoutMs));
    EXPECT_FALSE(w->updateViewer()->toPlainText().contains("ran\n"));
    test::saveScreenshot(w, "update_window_notes");
    EXPECT_EQ(server.requestsFor(notesPath), 1);
}
