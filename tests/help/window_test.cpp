// The help and onboarding windows driven as a user would: the About window's
// version and logo clicks, the keyboard-shortcut sheet, and the first-run
// tour's pages, its "Got it!" rule and its restart on activation.

#include "help/aboutwindow.h"
#include "help/firstRunWindow.h"
#include "help/help.h"
#include "help/keyboardWindow.h"
#include "help/logo.h"

#include "app/app.h"
#include "platform/window_names.h"
#include "platform/files.h"
#include "tests/support/window_test.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::help;

namespace {

QPoint middle(QWidget *c)
{
    return QPoint(c->width() / 2, c->height() / 2);
}

// ---------------------------------------------------------------- About

class About : public test::WindowTest<aboutwindow> {};

TEST_F(About, ShowsNameVersionAndNoticeUnderTheLogo)
{
    namespace ctl = aboutwindow_ctl;
    EXPECT_EQ(w->get(ctl::Label1)->Text(), "Velmora");
    EXPECT_EQ(w->get(ctl::Label2)->Text(), "Version 9.0.1");
    EXPECT_EQ(w->get(ctl::Label3)->Text(), QString::fromUtf8("Copyright \u00A9 Velmora Labs.\r\nAll rights reserved."));
    EXPECT_EQ(w->windowTitle(), "");
    EXPECT_EQ(w->get(ctl::Canvas1)->geometry(), QRect(64, 20, 100, 100));
    test::saveScreenshot(w, "aboutwindow");
}

TEST_F(About, VersionClickTellsTheBuildDateOthersNothing)
{
    namespace ctl = aboutwindow_ctl;
    click(w->get(ctl::Label1));
    click(w->get(ctl::Label3));
    EXPECT_TRUE(boxes.messages().isEmpty());

    click(w->get(ctl::Label2), middle(w->get(ctl::Label2)));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], QStringLiteral("Built on ") + QString::fromStdString(app().buildDate()));
    EXPECT_TRUE(QRegularExpression(R"(^Built on \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)").match(boxes.messages()[0]).hasMatch());
}

TEST_F(About, LogoClickTellsTheAnecdote)
{
    click(w->get(aboutwindow_ctl::Canvas1), QPoint(3, 97));
    ASSERT_EQ(boxes.messages().size(), 1);
    const QString text = boxes.messages()[0];
    EXPECT_EQ(text, QString::fromUtf8(kLogoAnecdote.data(), qsizetype(kLogoAnecdote.size())));
    EXPECT_GT(text.size(), 950);
    EXPECT_LT(text.size(), 1150);
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_TRUE(text.contains("1726"));
    EXPECT_TRUE(text.contains(QString(24, ' ')));
}

TEST_F(About, OpeningTwiceKeepsOneAndCloseWindowClosesIt)
{
    help::registerWindows();
    app().openWindow(names::aboutwindow);
    app().openWindow(names::aboutwindow);
    EXPECT_EQ(ui::existing<aboutwindow>(), w);
    w->activateWindow();
    EXPECT_TRUE(w->_FileCloseWindow_Action());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<aboutwindow>(), nullptr);
    app().openWindow(names::aboutwindow);
    w = ui::existing<aboutwindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->get(aboutwindow_ctl::Label2)->Text(), "Version 9.0.1");
}

TEST_F(About, LogoFillsTheCanvas)
{
    // The artwork covers the whole square: no corner is left transparent.
    const QImage shot = w->get(aboutwindow_ctl::Canvas1)->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    int coloured = 0;
    for (int y = 0; y < shot.height(); y += 10)
        for (int x = 0; x < shot.width(); x += 10)
            coloured += shot.pixelColor(x, y) != w->palette().window().color();
    EXPECT_GT(coloured, 10);
}

// ---------------------------------------------------------------- keyboard sheet

class KeyboardSheet : public test::WindowTest<keyboardWindow> {};

TEST_F(KeyboardSheet, DigitsStandBesideTheirHintsTopToBottom)
{
    namespace ctl = keyboardWindow_ctl;
    EXPECT_EQ(w->windowTitle(), "Keyboard Shortcuts");
    struct Hint {
        ui::Ctl<ui::Label> digit, text;
        const char *digitText, *hint;
    };
    const Hint hints[] = {
        {ctl::Label1, ctl::Label4, "\u2780", "Use the up and down arrow keys to select different sections of equations"},
        {ctl::Label3, ctl::Label2, "\u2781",
         "Jump between the section list and the equation list by using the left and right arrow keys."},
        {ctl::Label6, ctl::Label7, "\u2782", "Use the up and down arrow keys to select an invidual equation"},
        {ctl::Label8, ctl::Label5, "\u2783",
         "After selecting an equation, jump to the equation fields by using the right arrow key. Go back to the "
         "equation list with the left-arrow key."},
        {ctl::Label10, ctl::Label9, "\u2784",
         "Use the up and down arrow keys or the return key to navigate between the equation fields"},
    };
    int lastTop = 195;
    for (const Hint &h : hints) {
        ui::Label *d = w->get(h.digit);
        ui::Label *t = w->get(h.text);
        EXPECT_EQ(d->Text(), QString::fromUtf8(h.digitText));
        EXPECT_EQ(t->Text(), QString::fromUtf8(h.hint));
        EXPECT_GT(d->y(), lastTop);
        const int below = t->y() - d->y();
        EXPECT_GE(below, 4) << h.hint;
        EXPECT_LE(below, 16) << h.hint;
        EXPECT_LT(d->x() + d->width(), t->x() + 1);
        lastTop = d->y();
    }
    test::saveScreenshot(w, "keyboardWindow");
}

TEST_F(KeyboardSheet, ResizingMovesNothingAndOpeningAgainKeepsOne)
{
    namespace ctl = keyboardWindow_ctl;
    const QRect canvas = w->get(ctl::Canvas1)->geometry();
    EXPECT_EQ(canvas, QRect(44, 20, 400, 175));
    w->resize(800, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->get(ctl::Canvas1)->geometry(), canvas);
    EXPECT_EQ(w->get(ctl::Label9)->geometry().topLeft(), QPoint(63, 428));

    help::registerWindows();
    app().openWindow(names::keyboardWindow);
    EXPECT_EQ(ui::existing<keyboardWindow>(), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(KeyboardSheet, ThePictureIsDrawnAcrossTheTop)
{
    const QImage shot = w->get(keyboardWindow_ctl::Canvas1)->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < shot.height(); y += 5)
        for (int x = 0; x < shot.width(); x += 5)
            coloured += shot.pixelColor(x, y) != w->palette().window().color();
    EXPECT_GT(coloured, 50);
}

// ---------------------------------------------------------------- first-run tour

class Tour : public test::WindowTest<firstRunWindow> {
protected:
    ui::PagePanel *panel() { return w->get(firstRunWindow_ctl::PagePanel1); }
    ui::CheckBox *box() { return w->get(firstRunWindow_ctl::CheckBox1); }
    ui::PushButton *next() { return w->get(firstRunWindow_ctl::PushButton1); }
    void tickAndNext()
    {
        box()->SetValue(true);
        next()->Push();
    }
};

TEST_F(Tour, StartsOnTheGreetingWithNextAndNoTick)
{
    namespace ctl = firstRunWindow_ctl;
    EXPECT_EQ(panel()->Value(), 0);
    EXPECT_FALSE(box()->Value());
    EXPECT_EQ(next()->Caption(), "Next");
    EXPECT_EQ(box()->text(), "Got it!");
    EXPECT_TRUE(w->get(ctl::Label1)->isVisible());
    EXPECT_EQ(w->get(ctl::Label1)->Text(), "Hi there!");
    EXPECT_FALSE(w->get(ctl::PushButton2)->isVisible());
    EXPECT_FALSE(w->get(ctl::Label13)->isVisible());
    test::saveScreenshot(w, "firstRunWindow_page0");
}

TEST_F(Tour, EachTickedPressStepsOnePageAndClearsTheTick)
{
    namespace ctl = firstRunWindow_ctl;
    const char *headings[] = {"Hi there!", "Be a keyboard ninja", "Solve for any variable",
                              "See calculations in real time", "Ready?"};
    const ui::Ctl<ui::Label> headingLabels[] = {ctl::Label1, ctl::Label9, ctl::Label10, ctl::Label11, ctl::Label13};
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(panel()->Value(), page);
        EXPECT_EQ(w->get(headingLabels[page])->Text(), headings[page]);
        EXPECT_TRUE(w->get(headingLabels[page])->isVisible()) << page;
        EXPECT_EQ(w->get(ctl::PushButton2)->isVisible(), page == 1);
        EXPECT_EQ(next()->Caption(), page == 4 ? "Close" : "Next");
        test::saveScreenshot(w, ("firstRunWindow_page" + std::to_string(page)).c_str());
        if (page < 4) {
            tickAndNext();
            EXPECT_FALSE(box()->Value());
            // Without a new tick the next press only reminds.
            next()->Push();
            EXPECT_EQ(panel()->Value(), page + 1);
            ASSERT_EQ(boxes.messages().size(), page + 1);
            EXPECT_EQ(boxes.messages().back(), QString::fromUtf8(page + 1 == 4 ? kTickBeforeClose : kTickBeforeNext));
        }
    }
    next()->Push();
    EXPECT_EQ(boxes.messages().back(), QString::fromUtf8(kTickBeforeClose));
    EXPECT_TRUE(w->isVisible());
    tickAndNext();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(box()->Value());
    EXPECT_EQ(ui::existing<firstRunWindow>(), w); // hidden, not closed

    // Shown again from the Help menu, it starts over.
    help::registerWindows();
    app().openWindow(names::firstRunWindow);
    w->Event_Activate(); // the offscreen platform does not activate windows
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(panel()->Value(), 0);
    EXPECT_EQ(next()->Caption(), "Next");
    EXPECT_FALSE(box()->Value());
}

TEST_F(Tour, ReturnPressesNext)
{
    box()->SetValue(true);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(panel()->Value(), 1);
}

TEST_F(Tour, ActivationRestartsButKeepsTheTick)
{
    tickAndNext();
    tickAndNext();
    EXPECT_EQ(panel()->Value(), 2);
    box()->SetValue(true);
    w->Event_Deactivate();
    w->Event_Activate();
    EXPECT_EQ(panel()->Value(), 0);
    EXPECT_EQ(next()->Caption(), "Next");
    EXPECT_TRUE(box()->Value());
    next()->Push(); // the surviving tick passes page 0
    EXPECT_EQ(panel()->Value(), 1);
}

TEST_F(Tour, ClosingItsOwnPromptDoesNotRestartTheTour)
{
    tickAndNext();
    tickAndNext();
    ASSERT_EQ(panel()->Value(), 2);
    // What the platform does around a real message box: the box takes the
    // activation and gives it back when it closes.
    w->promptShowing = true;
    w->Event_Deactivate();
    w->promptShowing = false;
    w->Event_Activate();
    EXPECT_EQ(panel()->Value(), 2);
    // Later activations restart as always.
    w->Event_Deactivate();
    w->Event_Activate();
    EXPECT_EQ(panel()->Value(), 0);
}

TEST_F(Tour, ShowKeyboardShortcutsOpensOneSheetAndLeavesTheTour)
{
    tickAndNext();
    box()->SetValue(true);
    w->get(firstRunWindow_ctl::PushButton2)->Push();
    keyboardWindow *sheet = ui::existing<keyboardWindow>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    w->get(firstRunWindow_ctl::PushButton2)->Push();
    EXPECT_EQ(ui::existing<keyboardWindow>(), sheet);
    EXPECT_EQ(panel()->Value(), 1);
    EXPECT_TRUE(box()->Value());
    sheet->Close();
}

TEST_F(Tour, ReopenedAfterCloseStartsFresh)
{
    tickAndNext();
    box()->SetValue(true);
    reopen();
    EXPECT_EQ(panel()->Value(), 0);
    EXPECT_FALSE(box()->Value());
    EXPECT_EQ(next()->Caption(), "Next");
}

// ---------------------------------------------------------------- first start

class FirstStart : public test::WindowTestBase {};

TEST_F(FirstStart, ShowsTheTourOnceWhenThePreferencesAreNew)
{
    QDir(files::appDataFolder()).removeRecursively();
    app().startUp();
    app().settings().resetForTesting();
    help::registerWindows();
    app().runFirstOpenSetup();
    firstRunWindow *tour = ui::existing<firstRunWindow>();
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(tour->isVisible());
    tour->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The file exists now: the next start shows no tour.
    app().settings().resetForTesting();
    app().runFirstOpenSetup();
    EXPECT_EQ(ui::existing<firstRunWindow>(), nullptr);
    files::setTestModeEnabled(false);
}

} // namespace
