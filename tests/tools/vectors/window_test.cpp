// The vector windows driven through their real widgets: what a user types,
// clicks and picks, and the texts and pictures they see.

#include "tools/vectors/window/vectorWindow.h"

#include "app/app.h"
#include "app/window_names.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "tests/support/window_test.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace velmora;
using namespace velmora::vectors;

namespace {

namespace vc = vectorWindow_ctl;

// Saves a picture of the window when VELMORA_SHOTS names a folder.
void shot(QWidget *w, const char *name)
{
    if (const char *dir = std::getenv("VELMORA_SHOTS"))
        w->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
}

class VectorCalculator : public test::WindowTest<vectorWindow> {
protected:
    QString text(const ui::Ctl<ui::Label> &h) const { return w->get(h)->Text(); }
    QString cell(int row, int col) const { return w->get(vc::vectorData)->Cell(row, col); }
    void pickEntry(int m) { pick(w->get(vc::enterPopUp), m); }
    void enter(const QString &first, const QString &second)
    {
        type(w->get(vc::magField), first);
        type(w->get(vc::angleField), second);
    }
    void clickSegment(const ui::Ctl<ui::SegmentedControl> &h, int i) { click(w->get(h)->segmentButton(i)); }
    int vectorNumber() const { return w->get(vc::vectorNumPopup)->ListIndex() + 1; }
    // Chooses a menu item with this window in front.
    bool choose(const char *item) { return ui::dispatcher().run(QString::fromLatin1(item), -1, w); }
};

TEST_F(VectorCalculator, OpensOnVectorOneInMagnitudeEntry)
{
    EXPECT_EQ(w->Title(), "Vector Calculator");
    EXPECT_EQ(vectorNumber(), 1);
    EXPECT_EQ(w->get(vc::vectorData)->ListCount(), 24);
    EXPECT_EQ(w->get(vc::vectorData)->Heading(2), "Angle(º)");
    EXPECT_EQ(cell(23, 0), "24");
    EXPECT_EQ(w->get(vc::vectorData)->ListIndex(), 0);
    EXPECT_EQ(w->get(vc::magField)->Text(), "0");
    EXPECT_EQ(w->get(vc::angleField)->Text(), "0");
    EXPECT_EQ(text(vc::DataStringOne), "Magnitude =");
    EXPECT_EQ(text(vc::DataStringTwo), "Angle =");
    EXPECT_EQ(text(vc::DegreeLabel), "º");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 0);
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 0);
    EXPECT_TRUE(w->get(vc::angleControl)->Enabled());
    EXPECT_EQ(w->quadrantName, "quad1horizontal");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = .00");
}

TEST_F(VectorCalculator, ComponentsGiveTheWordedResultant)
{
    pickEntry(1);
    EXPECT_EQ(text(vc::DataStringOne), "X =");
    EXPECT_FALSE(w->get(vc::angleControl)->Enabled());
    enter("3", "4");
    EXPECT_EQ(cell(0, 1), "5.000");
    EXPECT_EQ(cell(0, 2), "53.130");
    EXPECT_EQ(text(vc::xnetText), "3.00");
    EXPECT_EQ(text(vc::ynetText), "4.00");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 5.00");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 53.13º North of East");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 36.87º East of North");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 53.13º");
    EXPECT_EQ(w->quadrantNameResult1, "quad1horizontal");
    EXPECT_EQ(w->quadrantNameResult2, "quad1vertical");

    // the signs pick the quadrant; a zero component leaves it
    enter("-3", "4");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 1);
    type(w->get(vc::angleField), "-4");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 2);
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 53.13º South of West");
    type(w->get(vc::angleField), "0");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 2);
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 0.00º, due West");
    EXPECT_EQ(w->quadrantNameResult1, "quad2horizontal");
}

TEST_F(VectorCalculator, MagnitudeAngleQuadrantAndReference)
{
    clickSegment(vc::quadrantControl, 1);
    clickSegment(vc::angleControl, 1);
    EXPECT_EQ(w->quadrantName, "quad2vertical");
    enter("10", "30");
    EXPECT_EQ(cell(0, 1), "10");
    EXPECT_EQ(cell(0, 3), "-5.00");
    EXPECT_EQ(cell(0, 4), "8.66");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = 10.00");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 60.00º North of West");
    EXPECT_EQ(text(vc::resultantAngleTwo), "ɸ = 30.00º West of North");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 120.00º");
    EXPECT_EQ(w->get(vc::xnetText)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // the menu's reference toggle and quadrant choice
    EXPECT_TRUE(choose("NavigationChangeAngleReference"));
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 0);
    EXPECT_EQ(w->quadrantName, "quad2horizontal");
    EXPECT_EQ(cell(0, 3), "-8.66");
    EXPECT_TRUE(choose("NavigationChooseQuadrantThree"));
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 2);
    EXPECT_EQ(w->quadrantName, "quad3horizontal");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 30.00º South of West");
}

TEST_F(VectorCalculator, EditsInComponentsLeaveMagnitudeVectors)
{
    clickSegment(vc::angleControl, 1);
    clickSegment(vc::quadrantControl, 1);
    enter("10", "30");
    click(w->get(vc::nextButton));
    EXPECT_EQ(vectorNumber(), 2);
    pickEntry(1);
    enter("3", "4");
    EXPECT_EQ(cell(0, 1), "10"); // vector 1 keeps what was typed
    EXPECT_EQ(cell(0, 2), "30");
    EXPECT_EQ(text(vc::xnetText), "-2.00");
    EXPECT_EQ(text(vc::ynetText), "12.66");

    // back to vector 1: its mode, quadrant and reference come back
    click(w->get(vc::previousButton));
    EXPECT_EQ(vectorNumber(), 1);
    EXPECT_EQ(w->get(vc::enterPopUp)->ListIndex(), 0);
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 1);
    EXPECT_EQ(w->get(vc::angleControl)->Selected(), 1);
    EXPECT_EQ(w->get(vc::magField)->Text(), "10");
    EXPECT_EQ(text(vc::xnetText), "-2.00");
}

TEST_F(VectorCalculator, SteppingStopsAtTheEndsAndTheListFollows)
{
    EXPECT_TRUE(choose("PreviousVector"));
    EXPECT_EQ(vectorNumber(), 1);
    pick(w->get(vc::vectorData), 23);
    EXPECT_EQ(vectorNumber(), 24);
    EXPECT_TRUE(choose("UntitledNextVector"));
    EXPECT_EQ(vectorNumber(), 24);
    // a lost selection keeps the current vector
    w->get(vc::vectorData)->SetListIndex(-1);
    EXPECT_EQ(vectorNumber(), 24);
    type(w->get(vc::magField), "abc");
    EXPECT_EQ(cell(23, 1), "abc");
    EXPECT_EQ(text(vc::resultantMagnitude), "M = .00");
}

TEST_F(VectorCalculator, PicturesAnswerClicksAndHelpOpensOnce)
{
    click(w->get(vc::quadrantCanvas));
    click(w->get(vc::resultCanvas2));
    ASSERT_EQ(boxes.messages().size(), 2);
    EXPECT_EQ(boxes.messages()[0], QString::fromUtf8(kNotClickable));
    click(w->get(vc::nextButton1));
    click(w->get(vc::nextButton1));
    auto *help = ui::existing<vectorHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->get(vectorHelp_ctl::Label2)->Text(), "Much to do about vectors\n");
    shot(help, "vectorHelp");
    help->Close();
}

TEST_F(VectorCalculator, OwnMenuBarReachesTheApplication)
{
    ASSERT_NE(vectorWindow::vectorMenu()->item("NavigationChooseQuadrantFour"), nullptr);
    EXPECT_EQ(vectorWindow::vectorMenu()->item("FeaturesVectors")->Text(), "Vector Calc");
    EXPECT_EQ(vectorWindow::vectorMenu()->item("InternetGotoMakerSite")->Text().left(6), "Go to ");
    EXPECT_TRUE(choose("NavigationChooseQuadrantFour"));
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 3);
    pickEntry(1);
    enter("3", "-4");
    EXPECT_EQ(text(vc::resultantAngleOne), "θ = 53.13º South of East");
    EXPECT_EQ(text(vc::anglefromOrigin), "θ = 306.87º");
    shot(w, "vectorWindow");
    EXPECT_TRUE(choose("FileCloseWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<vectorWindow>(), nullptr);
    reopen();
    EXPECT_EQ(cell(0, 1), "0");
    EXPECT_EQ(w->get(vc::quadrantControl)->Selected(), 0);
    EXPECT_EQ(text(vc::resultantAngleOne), "Σx =");
}


} // namespace
