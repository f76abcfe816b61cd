// The circuit simulator's window: its own menu bar, the part chooser with its
// preview, and the button that opens the resistor colour-code calculator.

#include "tools/circuits/window/circuit_sim.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "tools/calculators/window/calculators.h"
#include "tools/calculators/window/resistorcalc.h"
#include "tests/support/window_test.h"

#include <QCoreApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::circuits;

namespace {

namespace cs = circuitsim_ctl;

class CircuitWindow : public ::testing::Test {
protected:
    desktop::Recorder boxes;
    circuitSim *w = nullptr;

    void SetUp() override
    {
        circuits::registerWindows();
        calculators::registerWindows();
        ASSERT_TRUE(ui::openWindow(names::circuitSim));
        w = ui::existing<circuitSim>();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        if (auto *r = ui::existing<calculators::resistorcalc>())
            r->Close();
        if (auto *c = ui::existing<circuitSim>())
            c->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(boxes.messages().isEmpty());
    }
    bool menu(const char *item, int index = -1) { return ui::dispatcher().run(QLatin1String(item), index, w); }
};

TEST_F(CircuitWindow, HasItsOwnMenuBar)
{
    EXPECT_EQ(w->Title(), "Circuit Simulator");
    ui::MenuBar *bar = circuitMenuBar();
    ASSERT_EQ(bar->Count(), 3);
    EXPECT_EQ(bar->Menu(0)->Text(), "&File");
    EXPECT_EQ(bar->item("FileCloseWindow")->Text(), "Close Window");
    EXPECT_EQ(bar->item("FileQuit")->Text(), "E&xit");
    EXPECT_NE(bar->item("EditSelectAll"), nullptr);
    EXPECT_EQ(bar->item("SelectPart", 3)->Text(), "Voltage Source (-/+)");
    // The window shows this bar, not the application's.
    ASSERT_NE(w->windowMenuBar(), nullptr);
    QStringList titles;
    for (QAction *a : w->windowMenuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "Select"}));
    velmora::test::saveScreenshot(w, "circuitSim");
}

TEST_F(CircuitWindow, SelectMenuChoosesThePartAndItsPreview)
{
    auto *popup = w->get(cs::itemSelectPopUp);
    EXPECT_EQ(popup->Text(), "Wire");
    const QImage wire = w->get(cs::displayCanvas)->grab().toImage();
    EXPECT_TRUE(menu("SelectPart", 1));
    EXPECT_EQ(popup->Text(), "Resistor");
    EXPECT_NE(w->get(cs::displayCanvas)->grab().toImage(), wire);
    popup->SetListIndex(3);
    EXPECT_EQ(popup->Text(), "Voltage Source (-/+)");
}

TEST_F(CircuitWindow, ButtonOpensTheResistorCalculator)
{
    EXPECT_EQ(ui::existing<calculators::resistorcalc>(), nullptr);
    QTest::mouseClick(w->get(cs::resistorButton), Qt::LeftButton);
    auto *r = ui::existing<calculators::resistorcalc>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Visible());
}

TEST_F(CircuitWindow, CloseWindowClosesIt)
{
    EXPECT_TRUE(menu("FileCloseWindow"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existing<circuitSim>(), nullptr);
}

} // namespace
