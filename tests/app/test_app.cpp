#include "app/app.h"
#include "app/main_menu_bar.h"

#include "platform/menu.h"
#include "platform/registry.h"
#include "platform/window.h"

#include <QMenuBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// A tool window that answers one application item itself.
class answeringWindow : public ui::Window {
public:
    static inline std::vector<std::string> *log = nullptr;
    static inline bool answer = false;

protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Tool").Size(200, 100); }
    void AddMenuHandlers() override
    {
        addMenuHandler("FeaturesCalculator", [] {
            log->push_back("window");
            return answer;
        });
    }
};

class AppShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        app().startUp();
        answeringWindow::log = &log;
        app().registerWindow("quickcalc", [this] { log.push_back("quickcalc shown"); },
                             [this] { log.push_back("quickcalc made visible"); });
    }
    void TearDown() override { ui::closeAllWindows(); }
    std::vector<std::string> log;
};

} // namespace

TEST_F(AppShell, VersionAndRunState)
{
    EXPECT_EQ(app().version(), "9.0.1");
    EXPECT_EQ(&app(), &app());
    EXPECT_EQ(ui::applicationMenuBar(), &shell::MainMenuBar());
}

TEST_F(AppShell, RegistersItsHandlersInOrderAndNoneForTheSolversItems)
{
    const std::vector<std::string> expected = {
        "FeaturesShowmainformulawindow", "FileAbout", "FeaturesForceDiagrams", "FeaturesCalculator",
        "FeaturesCircuits", "FeaturesVadAduz", "FeaturesMotionAnalysis", "FeaturesOptics", "FeaturesOrbits",
        "FeaturesOscillations", "FeaturesPeriodicTable", "FeaturesProjectiles", "FeaturesQuadratic",
        "FeaturesZudiduvezaviRI", "FeaturesSpectrum", "FeaturesSuperposition", "FeaturesUnitConverter",
        "FeaturesVectors", "InternetGotoHyperPhysicsReference", "FilePreferences", "InternetEmailSupport",
        "InternetGotoMakerSite", "InternetCheckforUpdates", "FeaturesNumberBin", "OtherThermodynamics", "HelpHelp",
        "FeaturesGravity", "InternetGotoProductSite", "OtherVisualVectorAddition",
        "PrintableReferenceSheetsLinksDynamics", "PrintableReferenceSheetsLinksKinematics",
        "PrintableReferenceSheetsLinksMathematics", "PrintableReferenceSheetsLinksGravitation",
        "PrintableReferenceSheetsLinksEnergy", "PrintableReferenceSheetsLinksProjectiles",
        "PrintableReferenceSheetsLinksVelmoraManual", "FeaturesResistorColorBands", "HelpShowFirstrunwindow",
        "InternetFollowusonTwitter", "InternetFollowusonFacebook", "HelpKeyboardShortcuts"};
    EXPECT_EQ(App::handlerNames(), expected);
    for (const std::string &name : expected)
        EXPECT_TRUE(ui::dispatcher().hasAppHandler(QString::fromStdString(name))) << name;
    for (const char *name : {"FileCloseWindow", "SelectEquationField", "DeleteFields", "SelectIncrementSlider",
                             "SelectDecrementSlider"})
        EXPECT_FALSE(ui::dispatcher().hasAppHandler(name)) << name;
}

TEST_F(AppShell, FrontWindowFirstThenAppUnlessItAnswered)
{
    auto &w = ui::implicit<answeringWindow>();
    answeringWindow::answer = false;
    EXPECT_TRUE(ui::dispatcher().run("FeaturesCalculator", -1, &w));
    EXPECT_EQ(log, (std::vector<std::string>{"window", "quickcalc shown"}));

    log.clear();
    answeringWindow::answer = true;
    EXPECT_TRUE(ui::dispatcher().run("FeaturesCalculator", -1, &w));
    EXPECT_EQ(log, (std::vector<std::string>{"window"}));

    // No front window: the application answers alone.
    log.clear();
    ui::dispatcher().run("FeaturesCalculator", -1, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"quickcalc shown"}));

    // An item nobody answers does nothing, with a tool window in front.
    log.clear();
    EXPECT_FALSE(ui::dispatcher().run("DeleteFields", -1, &w));
    EXPECT_TRUE(log.empty());
}

TEST_F(AppShell, FeaturesItemsOpenByNameAndAToolNotBuiltDoesNothing)
{
    EXPECT_FALSE(app().hasWindow("orbits-not-a-window"));
    EXPECT_FALSE(app().openWindow("orbits-not-a-window"));
    // Every Features and Help item runs whether or not its window exists yet.
    for (const char *name : {"FeaturesOrbits", "FeaturesSpectrum", "OtherThermodynamics", "FeaturesVectors",
                             "HelpShowFirstrunwindow", "HelpKeyboardShortcuts", "HelpHelp", "FileAbout"})
        EXPECT_TRUE(app().runHandler(name)) << name;
    // Show raises the tool; the main formula window and the help windows are only made visible.
    app().registerWindow("formulaWindow", [this] { log.push_back("solver shown"); },
                         [this] { log.push_back("solver made visible"); });
    ui::dispatcher().run("FeaturesCalculator", -1, nullptr);
    ui::dispatcher().run("FeaturesShowmainformulawindow", -1, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"quickcalc shown", "solver made visible"}));
    app().unregisterWindow("formulaWindow");
    EXPECT_FALSE(app().openWindow("formulaWindow"));
}

// The application opens each Features item's window from the platform's one
// table, and answers no Features item that the table lacks.
TEST_F(AppShell, FeaturesActionsOpenTheWindowsOfTheOneTable)
{
    std::vector<std::string> fromTable, fromApp;
    for (const ui::FeatureItem &f : ui::featureItems())
        fromTable.push_back(std::string(f.item) + " " + f.window);
    for (const App::WindowAction &a : App::windowActions())
        if (a.item.starts_with("Features") || a.item.starts_with("Other"))
            fromApp.push_back(a.item + " " + a.window);
    std::sort(fromTable.begin(), fromTable.end());
    std::sort(fromApp.begin(), fromApp.end());
    EXPECT_EQ(fromApp, fromTable);
    EXPECT_STREQ(ui::featureWindow("FeaturesNumberBin"), "traywindow");
    EXPECT_EQ(ui::featureWindow("FileAbout"), nullptr);
}

TEST_F(AppShell, WithoutTheSolverStartUpOpensAPlainWindowCarryingTheMenuBar)
{
    ASSERT_FALSE(app().hasWindow("formulaWindow"));
    app().openDefaultWindow();
    std::vector<ui::Window *> open = ui::openWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->Title(), "Velmora");
    ASSERT_NE(open[0]->windowMenuBar(), nullptr);
    EXPECT_EQ(open[0]->windowMenuBar()->actions().size(), 6);
    // Its own Close Window closes it.
    EXPECT_TRUE(ui::dispatcher().run("FileCloseWindow", -1, open[0]));
    EXPECT_TRUE(ui::openWindows().empty());
}
