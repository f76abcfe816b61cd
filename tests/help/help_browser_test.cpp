// The help browser driven as a user would: topics picked in the list with the
// mouse, the keyboard or the Help menu, the page each one shows, the dots of
// the page on solving for a variable, the tool icons and the logo.

#include "help/help.h"
#include "help/logo.h"
#include "help/newhelpwindow.h"

#include "app/app.h"
#include "platform/window_names.h"
#include "help/aboutwindow.h"
#include "pictures/pictures.h"
#include "tests/support/window_test.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::help;
namespace ctl = newhelpwindow_ctl;

namespace {

class HelpBrowser : public test::WindowTest<newhelpwindow> {
protected:
    ui::ListBox *list() { return w->get(ctl::Listbox1); }
    ui::PagePanel *panel() { return w->get(ctl::PagePanel1); }
    QString header() { return w->get(ctl::HeaderLabel)->Text(); }
    void clickRow(int row)
    {
        const QRect cell = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // What the page's label shows, as one text with CR LF line breaks.
    QString shownText(const ui::Ctl<ui::Label> &h) { return w->get(h)->Text(); }
};

// The page that is on screen holds its own controls, and only those show.
TEST_F(HelpBrowser, OpensOnTheWelcomePageWithItsLogo)
{
    EXPECT_EQ(w->windowTitle(), "Velmora Help");
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(list()->ListCount(), kTopicCount);
    const char *rows[] = {"Welcome to the Velmora Help",
                          "Using a formula - solving for a variable",
                          "Using a formula - using the slider",
                          "Number Bin",
                          "General FAQ",
                          "Motion Analysis",
                          "Vectors",
                          "Force Diagrams",
                          "Projectiles",
                          "Circuits",
                          "Optics",
                          "Orbits",
                          "Spectrum",
                          "ZudiduvezaviRI",
                          "Superposition",
                          "Oscillations",
                          "Gravity Inspector",
                          "Center of Mass",
                          "VadAduz",
                          "Calculator",
                          "Quadratic",
                          "Unit Converter"};
    for (int i = 0; i < kTopicCount; ++i)
        EXPECT_EQ(list()->List(i), rows[i]) << i;
    EXPECT_EQ(list()->ListIndex(), 0);
    EXPECT_EQ(header(), "Welcome to the Velmora Help");
    EXPECT_EQ(panel()->Value(), 0);
    EXPECT_TRUE(w->get(ctl::Canvas1)->isVisible());
    EXPECT_EQ(w->get(ctl::Canvas1)->geometry().size(), QSize(100, 100));
    EXPECT_TRUE(w->get(ctl::Label1)->isVisible());
    EXPECT_EQ(shownText(ctl::Label1), "Welcome to the Velmora Help Files. Click away to gain some knowledge!");
    EXPECT_FALSE(w->get(ctl::Label2)->isVisible());
    EXPECT_FALSE(w->get(ctl::Oval1)->isVisible());
    for (const ToolPage &p : kToolPages)
        EXPECT_FALSE(w->get(p.icon)->isVisible()) << p.page;
    test::saveScreenshot(w, "newhelpwindow_page0");
}

TEST_F(HelpBrowser, EachRowShowsItsPageAndNamesItInTheHeader)
{
    // The main control of every page, which shows only with its page.
    const ui::Ctl<ui::Label> general[] = {ctl::Label1, ctl::Label2, ctl::Label3, ctl::Label4, ctl::Label5};
    auto pageLabel = [&](int page) {
        return page < kFirstToolPage ? general[page] : kToolPages[page - kFirstToolPage].text;
    };
    for (int n = kTopicCount - 1; n >= 0; --n) {
        clickRow(n);
        EXPECT_EQ(list()->ListIndex(), n);
        EXPECT_EQ(header(), QString::fromUtf8(kTopics[n]));
        EXPECT_EQ(panel()->Value(), n);
        for (int other = 0; other < kTopicCount; ++other)
            EXPECT_EQ(w->get(pageLabel(other))->isVisible(), other == n) << "row " << n << ", page " << other;
        if (n >= kFirstToolPage)
            EXPECT_TRUE(w->get(kToolPages[n - kFirstToolPage].icon)->isVisible()) << n;
        EXPECT_EQ(w->get(ctl::Canvas1)->isVisible(), n == 0);
        EXPECT_EQ(w->get(ctl::Oval2)->isVisible(), n == 1);
        test::saveScreenshot(w, QStringLiteral("newhelpwindow_page%1").arg(n));
    }
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(HelpBrowser, ArrowKeysWalkTheTopics)
{
    list()->setFocus();
    for (int n = 1; n <= 13; ++n)
        QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(header(), "ZudiduvezaviRI");
    EXPECT_EQ(panel()->Value(), 13);
    QTest::keyClick(list(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(header(), "Unit Converter");
    EXPECT_EQ(panel()->Value(), 21);
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(header(), "Quadratic");
    EXPECT_EQ(panel()->Value(), 20);
}

TEST_F(HelpBrowser, ClearingTheSelectionEmptiesTheHeaderAndKeepsThePage)
{
    clickRow(9);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list()->visualRect(list()->model()->index(9, 0)).center());
    EXPECT_EQ(list()->ListIndex(), -1);
    EXPECT_EQ(header(), "");
    EXPECT_EQ(panel()->Value(), 9);
    EXPECT_TRUE(w->get(ctl::Label04)->isVisible());
    clickRow(4);
    EXPECT_EQ(header(), "General FAQ");
    EXPECT_EQ(panel()->Value(), 4);
}

// The texts that are given word for word.
TEST_F(HelpBrowser, ToolPagesShowTheirTexts)
{
    const std::pair<ui::Ctl<ui::Label>, const char *> texts[] = {
        {ctl::Label03,
         "Projectiles allow you to enter an initial angle, initial height, and initial velocity to be able to "
         "calculate various quanities such as total horizontal distance, max height, final velocity, and so on."},
        {ctl::Label05,
         "Optics allow you to examine how a light ray will bend from one medium to another due to certain indices "
         "of refraction. You can select different medium from the popup menus and use a slider to change in "
         "incident angle."},
        {ctl::Label08,
         "In ZudiduvezaviRI you can see how time and length is perceived from one reference frame to another. Do "
         "note the velocity is entered in as a fraction of the speed of light \u2014 80% of the speed of light is "
         "entered in as 0.80c"},
        {ctl::Label09, "In superposition you can add up to three different waves with different amplitudes and "
                       "frequencies."},
        {ctl::Label10, "In Oscillations you can explore the characteristics of either a pendulum or a mass on a "
                       "spring."},
        {ctl::Label12, "Calculate the gravitational acceleration, force, orbital velocity, and orbital time period "
                       "all at once to get the perspective all in one glance."},
        {ctl::Label13, "Find the center of mass in a system of particles along an axis"},
        {ctl::Label14, "Calculate the average and standard deviation on a set of data points"},
        {ctl::Label15, "It calculates numbers and stuff, k?"},
        {ctl::Label16, "Solves quadratic equations with a little flair"},
        {ctl::Label17, "Convert between dozens of qualities such as length, speed, velocity, and more."},
    };
    for (const auto &[label, text] : texts)
        EXPECT_EQ(shownText(label), QString::fromUtf8(text)) << label.name;
}

TEST_F(HelpBrowser, TheLongTextsSayWhatTheyShould)
{
    const QString solving = shownText(ctl::Label2);
    EXPECT_TRUE(solving.contains(QString::fromUtf8("\r\n\tGray Dot \u2014 an inactive field\r\n"
                                                   "\tBlue Dot \u2014 the value you are trying to change\r\n"
                                                   "\tGreen Dot \u2014 the variable you are solving for\r\n")));
    EXPECT_TRUE(solving.contains("arrow keys"));

    const QString slider = shownText(ctl::Label3);
    for (const char *part : {"100 steps", "from 0 to 100 the increment is 1", "from 0 to 1000 it is 10",
                             "-100 to 100 gives an increment of 2"})
        EXPECT_TRUE(slider.contains(part)) << part;

    EXPECT_TRUE(shownText(ctl::Label4).contains("clipboard"));

    // Four questions, each followed on the next line by its answer.
    const QStringList faq = shownText(ctl::Label5).split("\r\n\r\n");
    ASSERT_EQ(faq.size(), 4);
    const char *questions[] = {"Q: How do I enter scientific notation?", "Q: What does INF or NAN mean?",
                               "Q: The formula gave a result of zero. What gives?",
                               "Q: Why is Velmora so unbelievably amazing?!"};
    for (int i = 0; i < 4; ++i) {
        const QStringList lines = faq[i].split("\r\n");
        ASSERT_EQ(lines.size(), 2) << faq[i].toStdString();
        EXPECT_EQ(lines[0], questions[i]);
        EXPECT_TRUE(lines[1].startsWith("A: "));
    }
    EXPECT_TRUE(faq[0].contains(QString::fromUtf8("2.35e8 enters 2.35x10\u2078")));
    EXPECT_TRUE(faq[2].contains("rounding"));
    EXPECT_EQ(faq[3].split("\r\n")[1], "A: It just is.");

    EXPECT_TRUE(shownText(ctl::Label04).contains("MUST"));
    EXPECT_TRUE(shownText(ctl::Label06).contains("AU"));
    EXPECT_TRUE(shownText(ctl::Label07).contains(QString::fromUtf8("3x10\u2078 m/s")));
    EXPECT_TRUE(shownText(ctl::StaticText32).endsWith("\r\n"));
    EXPECT_TRUE(shownText(ctl::Label02).endsWith("\r\n"));

    // Every page text is a few sentences, and none is cut off by its label.
    const ui::Ctl<ui::Label> all[] = {ctl::Label1, ctl::Label2, ctl::Label3, ctl::Label4, ctl::Label5};
    std::vector<ui::Ctl<ui::Label>> labels(std::begin(all), std::end(all));
    for (const ToolPage &p : kToolPages)
        labels.push_back(p.text);
    for (const auto &h : labels) {
        ui::Label *l = w->get(h);
        EXPECT_FALSE(l->Text().isEmpty()) << h.name;
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << h.name << " is cut off";
        EXPECT_FALSE(l->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) << h.name;
    }
}

TEST_F(HelpBrowser, ThePlainLettersOfTheHeaderFitTheBand)
{
    ui::Label *head = w->get(ctl::HeaderLabel);
    for (int n = 0; n < kTopicCount; ++n) {
        clickRow(n);
        const QRect ink = head->shownInk();
        EXPECT_TRUE(head->contentsRect().contains(ink)) << kTopics[n];
    }
}

// Where the dots are drawn: each at the start of one notation line, found in
// the label's own drawing by the rows that carry ink.
void expectDotsOnTheirLines(newhelpwindow *w)
{
    ui::Label *text = w->get(ctl::Label2);
    const QImage img = text->grab().toImage();
    const QColor paper = img.pixelColor(img.width() - 1, img.height() - 1);
    std::vector<std::pair<int, int>> bands; // rows with ink, in the label's coordinates
    bool inked = false;
    for (int y = 0; y < img.height(); ++y) {
        bool any = false;
        for (int x = 40; x < img.width() && !any; ++x)
            any = img.pixelColor(x, y) != paper;
        if (any && !inked)
            bands.push_back({y, y});
        if (any)
            bands.back().second = y;
        inked = any;
    }
    const ui::Ctl<ui::Shape> dots[] = {ctl::Oval1, ctl::Oval2, ctl::Oval3};
    int lastBand = -1;
    for (const auto &d : dots) {
        ui::Shape *s = w->get(d);
        const int mid = s->Top() + s->Height() / 2 - text->Top();
        int band = -1;
        for (int b = 0; b < int(bands.size()); ++b)
            if (bands[b].first <= mid && mid <= bands[b].second)
                band = b;
        EXPECT_GE(band, 0) << d.name << " lies between the lines";
        EXPECT_GT(band, lastBand) << d.name;
        lastBand = band;
        EXPECT_EQ(s->Left() - text->Left(), 9) << d.name;
    }
}

TEST_F(HelpBrowser, TheDotsStandAtTheStartOfTheirLinesAlsoAfterWidening)
{
    clickRow(1);
    const ui::Color colours[] = {ui::rgb(153, 153, 153), ui::rgb(15, 127, 254), ui::rgb(33, 254, 6)};
    const ui::Ctl<ui::Shape> dots[] = {ctl::Oval1, ctl::Oval2, ctl::Oval3};
    for (int i = 0; i < 3; ++i) {
        ui::Shape *s = w->get(dots[i]);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->FillColor(), colours[i]);
        EXPECT_EQ(s->BorderWidth(), 0);
        EXPECT_EQ(s->geometry().size(), QSize(14, 14));
    }
    expectDotsOnTheirLines(w);
    test::saveScreenshot(w, "newhelpwindow_dots");
    w->SetSize(1400, 600);
    EXPECT_EQ(w->get(ctl::Label2)->Width(), 354 + 750);
    expectDotsOnTheirLines(w);
    test::saveScreenshot(w, "newhelpwindow_dots_wide");
}

TEST_F(HelpBrowser, GrowsFromItsOpeningSizeByTheAnchors)
{
    EXPECT_EQ(w->MinWidth(), 650);
    EXPECT_EQ(w->MinHeight(), 440);
    const QPoint headerAt = w->get(ctl::HeaderLabel)->mapTo(w->content(), QPoint());
    w->SetSize(900, 600);
    EXPECT_EQ(w->get(ctl::Listbox1)->geometry(), QRect(0, 0, 257, 600));
    EXPECT_EQ(w->get(ctl::Rectangle1)->geometry(), QRect(256, -1, 644, 35));
    EXPECT_EQ(w->get(ctl::PagePanel1)->geometry(), QRect(256, 34, 644, 406));
    EXPECT_EQ(w->get(ctl::HeaderLabel)->mapTo(w->content(), QPoint()), headerAt);
    EXPECT_EQ(w->get(ctl::HeaderLabel)->width(), 374);
    EXPECT_EQ(w->get(ctl::Label5)->Width(), 604);
    EXPECT_EQ(w->get(ctl::Label1)->Width(), 242);
    for (const ToolPage &p : kToolPages) {
        EXPECT_EQ(w->get(p.text)->Width(), 347) << p.page;
        EXPECT_EQ(w->get(p.icon)->geometry().size(), QSize(64, 64)) << p.page;
    }
    clickRow(4);
    test::saveScreenshot(w, "newhelpwindow_wide");
}

TEST_F(HelpBrowser, TheTopicListIsStriped)
{
    clickRow(5);
    const QImage img = list()->viewport()->grab().toImage();
    const int width = list()->columnWidth(0);
    auto at = [&](int row, int x) {
        return img.pixelColor(x, list()->visualRect(list()->model()->index(row, 0)).top() + 1);
    };
    EXPECT_EQ(at(0, 2), QColor(238, 243, 254));
    EXPECT_EQ(at(1, 2), QColor(255, 255, 255));
    EXPECT_EQ(at(2, 2), QColor(238, 243, 254));
    EXPECT_EQ(at(3, width - 1), QColor(230, 230, 230));
}

// ---------------------------------------------------------------- icons and the logo

// A picture stretched over a square canvas of `side` pixels, over the
// window's background.
QImage expectedIcon(const char *name, const QColor &background, int side = 64)
{
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(background);
    const pictures::Picture pic = pictures::picture(name);
    if (pic) {
        QPainter p(&out);
        p.drawImage(QRectF(0, 0, side, side), *pic, QRectF(pic->rect()));
    }
    return out;
}

bool blank(const QImage &img, const QColor &background)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != background)
                return false;
    return true;
}

TEST_F(HelpBrowser, EachToolPageDrawsItsOwnIcon)
{
    const QColor background = w->palette().window().color();
    for (const ToolPage &p : kToolPages) {
        clickRow(p.page);
        ASSERT_NE(pictures::picture(p.picture), nullptr) << p.picture;
        const QImage shot = w->get(p.icon)->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_FALSE(blank(shot, background)) << p.picture;
        EXPECT_EQ(shot, expectedIcon(p.picture, background)) << p.picture;
    }
    // The waves icon on Superposition, the pendulum one on Oscillations.
    EXPECT_EQ(kToolPages[14 - kFirstToolPage].picture, std::string_view("toolbar_oscillations"));
    EXPECT_EQ(kToolPages[15 - kFirstToolPage].picture, std::string_view("toolbar_oscillations2"));
    EXPECT_NE(expectedIcon("toolbar_oscillations", background), expectedIcon("toolbar_oscillations2", background));
}

// Pictures read from a folder of the test's own, restored afterwards.
class HelpBrowserPictures : public HelpBrowser {
protected:
    void SetUp() override
    {
        HelpBrowser::SetUp();
        ASSERT_TRUE(folder.isValid());
        const QDir shipped(pictures::resourcesFolder());
        for (const QString &f : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(f), folder.filePath(f));
        pictures::testhooks::useFolder(folder.path());
    }
    void TearDown() override
    {
        HelpBrowser::TearDown();
        pictures::testhooks::useFolder(QString());
    }
    QTemporaryDir folder;
};

TEST_F(HelpBrowserPictures, AMissingIconLeavesAnEmptySpaceUntilItsFileAppears)
{
    const QString orbits = folder.filePath("toolbar_orbits.png");
    const QString aside = folder.filePath("aside.png");
    ASSERT_TRUE(QFile::rename(orbits, aside));
    const QColor background = w->palette().window().color();

    clickRow(11);
    EXPECT_TRUE(blank(w->get(ctl::ImageCanvas6)->grab().toImage(), background));
    EXPECT_TRUE(w->get(ctl::Label06)->isVisible());
    clickRow(6);
    EXPECT_FALSE(blank(w->get(ctl::ImageCanvas1)->grab().toImage(), background));
    EXPECT_TRUE(boxes.messages().isEmpty());

    ASSERT_TRUE(QFile::rename(aside, orbits));
    clickRow(11);
    EXPECT_FALSE(blank(w->get(ctl::ImageCanvas6)->grab().toImage(), background));
}

TEST_F(HelpBrowserPictures, AMissingLogoDrawsNothingAndStillTellsItsStory)
{
    ASSERT_TRUE(QFile::remove(folder.filePath("vlmrLogo.png")));
    const QColor background = w->palette().window().color();
    EXPECT_TRUE(blank(w->get(ctl::Canvas1)->grab().toImage(), background));
    click(w->get(ctl::Canvas1), QPoint(50, 50));
    ASSERT_EQ(boxes.messages().size(), 1);
}

TEST_F(HelpBrowser, TheLogoFillsItsSquareAndAClickTellsTheSameStoryAsAbout)
{
    const QColor background = w->palette().window().color();
    const QImage logo =
        w->get(ctl::Canvas1)->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(blank(logo, background));
    EXPECT_EQ(logo, expectedIcon("vlmrLogo", background, 100));

    click(w->get(ctl::Canvas1), QPoint(5, 90));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0], QString::fromUtf8(kLogoAnecdote.data(), qsizetype(kLogoAnecdote.size())));
    // A drag after the press adds nothing.
    QTest::mousePress(w->get(ctl::Canvas1), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(w->get(ctl::Canvas1), QPoint(60, 60));
    QTest::mouseRelease(w->get(ctl::Canvas1), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(boxes.messages().size(), 2);

    aboutwindow &about = ui::implicit<aboutwindow>();
    click(about.get(aboutwindow_ctl::Canvas1), QPoint(50, 50));
    ASSERT_EQ(boxes.messages().size(), 3);
    EXPECT_EQ(boxes.messages()[2], boxes.messages()[0]);
}

// ---------------------------------------------------------------- Help menu and closing

TEST_F(HelpBrowser, HelpAgainShowsTheSameWindowOnTheLastTopic)
{
    app().startUp();
    help::registerWindows();
    clickRow(7);
    w->SetVisible(false);
    EXPECT_TRUE(pick("HelpHelp"));
    EXPECT_EQ(ui::existing<newhelpwindow>(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(header(), "Force Diagrams");
    EXPECT_EQ(panel()->Value(), 7);

    // Minimised, it comes back as it was.
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(pick("HelpHelp"));
    EXPECT_FALSE(w->isMinimized());
    EXPECT_EQ(ui::existing<newhelpwindow>(), w);
    EXPECT_EQ(header(), "Force Diagrams");
}

TEST_F(HelpBrowser, CloseWindowClosesOnlyTheHelpAndHelpReopensItFresh)
{
    app().startUp();
    help::registerWindows();
    aboutwindow &about = ui::implicit<aboutwindow>();
    clickRow(12);
    QApplication::setActiveWindow(w);
    ASSERT_EQ(ui::frontWindow(), w);
    // The help's own handler closes it and leaves the command unhandled; the
    // application has nothing under that name.
    EXPECT_FALSE(pick("FileCloseWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<newhelpwindow>(), nullptr);
    EXPECT_EQ(ui::existing<aboutwindow>(), &about);
    EXPECT_TRUE(about.isVisible());

    EXPECT_TRUE(pick("HelpHelp"));
    w = ui::existing<newhelpwindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(list()->ListIndex(), 0);
    EXPECT_EQ(header(), "Welcome to the Velmora Help");
    EXPECT_EQ(panel()->Value(), 0);
}

} // namespace
