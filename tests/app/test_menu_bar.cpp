#include "app/app.h"
#include "app/main_menu_bar.h"

#include "platform/menu.h"

#include <QAction>
#include <QKeySequence>
#include <gtest/gtest.h>

#include <set>

using namespace velmora;

namespace {

struct Expected {
    const char *path; // menu names from the bar down to the item's parent, joined by "/"
    const char *name;
    const char *caption;
    const char *key; // the stored shortcut text, "" for none
    int index;
};

// The whole application menu bar, in bar order.
const Expected kInventory[] = {
    {"", "FileMenu", "&File", "", -1},
    {"FileMenu", "FileAbout", "About", "", -1},
    {"FileMenu", "FilePreferences", "Preferences", "Ctrl+;", -1},
    {"FileMenu", "UntitledSeparator4", "-", "", -1},
    {"FileMenu", "FileCloseWindow", "Close Window", "Ctrl+W", -1},
    {"FileMenu", "FileQuit", "E&xit", "", -1},
    {"", "EditMenu", "&Edit", "", -1},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", -1},
    {"EditMenu", "EditSeparator1", "-", "", -1},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", -1},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", -1},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", -1},
    {"EditMenu", "EditClear", "&Delete", "", -1},
    {"EditMenu", "EditSeparator2", "-", "", -1},
    {"EditMenu", "DeleteFields", "Clear current formula", "Ctrl+D", -1},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", -1},
    {"", "selectmenu", "Select", "", -1},
    {"selectmenu", "SelectEquationField", "Equation Field 1", "Ctrl+1", 0},
    {"selectmenu", "SelectEquationField", "Equation Field 2", "Ctrl+2", 1},
    {"selectmenu", "SelectEquationField", "Equation Field 3", "Ctrl+3", 2},
    {"selectmenu", "SelectEquationField", "Equation Field 4", "Ctrl+4", 3},
    {"selectmenu", "SelectEquationField", "Equation Field 5", "Ctrl+5", 4},
    {"selectmenu", "UntitledSeparator", "-", "", -1},
    {"selectmenu", "SelectDecrementSlider", "Decrement Slider", "Ctrl+[", -1},
    {"selectmenu", "SelectIncrementSlider", "Increment Slider", "Ctrl+]", -1},
    {"", "FeaturesMenu", "Features", "", -1},
    {"FeaturesMenu", "FeaturesShowmainformulawindow", "Show main formula window", "Ctrl+M", -1},
    {"FeaturesMenu", "UntitledSeparator1", "-", "", -1},
    {"FeaturesMenu", "FeaturesNumberBin", "Number Bin", "Ctrl+B", -1},
    {"FeaturesMenu", "UntitledSeparator0", "-", "", -1},
    {"FeaturesMenu", "FeaturesCalculator", "Calculator", "Ctrl+O", -1},
    {"FeaturesMenu", "FeaturesCircuits", "Circuit Simulator", "Ctrl+S", -1},
    {"FeaturesMenu", "FeaturesGravity", "Gravity Inspector", "Ctrl+G", -1},
    {"FeaturesMenu", "FeaturesForceDiagrams", "Force Diagrams", "Ctrl+F", -1},
    {"FeaturesMenu", "FeaturesZudiduvezaviRI", "ZudiduvezaviRI", "", -1},
    {"FeaturesMenu", "FeaturesVadAduz", "VadAduz", "", -1},
    {"FeaturesMenu", "FeaturesMotionAnalysis", "Motion Analysis", "Ctrl+Y", -1},
    {"FeaturesMenu", "FeaturesOrbits", "Orbits", "", -1},
    {"FeaturesMenu", "FeaturesOscillations", "Oscillations", "", -1},
    {"FeaturesMenu", "FeaturesOptics", "Optics", "Ctrl+O", -1},
    {"FeaturesMenu", "FeaturesPeriodicTable", "Periodic Table", "Ctrl+T", -1},
    {"FeaturesMenu", "OtherThermodynamics", "Thermodynamics", "", -1},
    {"FeaturesMenu", "FeaturesProjectiles", "Projectile Simulator", "Ctrl+P", -1},
    {"FeaturesMenu", "FeaturesQuadratic", "Quadratic", "Ctrl+D", -1},
    {"FeaturesMenu", "FeaturesResistorColorBands", "Resistor Color Bands", "", -1},
    {"FeaturesMenu", "FeaturesSuperposition", "Superposition", "Ctrl+N", -1},
    {"FeaturesMenu", "FeaturesSpectrum", "Spectrum", "", -1},
    {"FeaturesMenu", "FeaturesUnitConverter", "Unit Converter", "Ctrl+U", -1},
    {"FeaturesMenu", "FeaturesVectors", "VectorCalc", "Ctrl+R", -1},
    {"FeaturesMenu", "OtherVisualVectorAddition", "Visual Vector Addition", "", -1},
    {"FeaturesMenu", "UntitledSeparator2", "-", "", -1},
    {"", "InternetMenu", "Internet", "", -1},
    {"InternetMenu", "InternetFollowusonTwitter", "Follow us on Twitter", "", -1},
    {"InternetMenu", "InternetFollowusonFacebook", "Follow us on Facebook", "", -1},
    {"InternetMenu", "UntitledSeparator7", "-", "", -1},
    {"InternetMenu", "InternetGotoMakerSite", "Go to velmoralabs.com", "", -1},
    {"InternetMenu", "InternetGotoProductSite", "Go to velmora.app", "", -1},
    {"InternetMenu", "InternetEmailSupport", "Email support@velmoralabs.com", "", -1},
    {"InternetMenu", "UntitledSeparator6", "-", "", -1},
    {"InternetMenu", "InternetPrintableReferenceSheetsLinks", "Printable Reference Sheets", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksKinematics", "Kinematics Reference Sheet", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksProjectiles", "Projectiles Reference Sheet", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksDynamics", "Dynamics Reference Sheet", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksEnergy", "Energy Reference Sheet", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksGravitation", "Gravitation Reference Sheet", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksMathematics", "Mathematics Reference Sheet", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "UntitledSeparator5", "-", "", -1},
    {"InternetMenu/InternetPrintableReferenceSheetsLinks", "PrintableReferenceSheetsLinksVelmoraManual", "Velmora Manual", "", -1},
    {"InternetMenu", "InternetGotoHyperPhysicsReference", "Go to HyperPhysics Reference", "", -1},
    {"InternetMenu", "UntitledSeparator3", "-", "", -1},
    {"InternetMenu", "InternetCheckforUpdates", "Check for Updates", "", -1},
    {"", "HelpMenu", "Help", "", -1},
    {"HelpMenu", "HelpKeyboardShortcuts", "Keyboard Shortcuts", "", -1},
    {"HelpMenu", "HelpShowFirstrunwindow", "Show First-run window", "", -1},
    {"HelpMenu", "HelpHelp", "Help", "Ctrl+Shift+H", -1},
};

std::string pathOf(const ui::MenuItem *item)
{
    std::string path;
    for (const ui::MenuItem *p = item->parent(); p; p = p->parent())
        path = p->Name().toStdString() + (path.empty() ? "" : "/" + path);
    return path;
}

void walk(const ui::MenuItem *item, std::vector<const ui::MenuItem *> &out)
{
    out.push_back(item);
    for (int i = 0; i < item->Count(); ++i)
        walk(item->Child(i), out);
}

} // namespace

TEST(MainMenuBar, HoldsEveryItemInBarOrder)
{
    ui::MenuBar &bar = shell::MainMenuBar();
    EXPECT_EQ(&bar, &shell::MainMenuBar()); // one instance
    std::vector<const ui::MenuItem *> items;
    for (int i = 0; i < bar.Count(); ++i)
        walk(bar.Menu(i), items);
    ASSERT_EQ(items.size(), std::size(kInventory));
    for (size_t i = 0; i < items.size(); ++i) {
        const Expected &e = kInventory[i];
        const ui::MenuItem *it = items[i];
        SCOPED_TRACE(std::string(e.name) + " #" + std::to_string(i));
        EXPECT_EQ(pathOf(it), e.path);
        EXPECT_EQ(it->Name().toStdString(), e.name);
        EXPECT_EQ(it->Text().toStdString(), e.caption);
        EXPECT_EQ(it->CommandKey().toStdString(), e.key);
        EXPECT_EQ(it->Index(), e.index);
        EXPECT_TRUE(it->Visible());
        EXPECT_TRUE(it->AutoEnable());
    }
    EXPECT_EQ(bar.Count(), 6);
    EXPECT_TRUE(shell::FileCloseWindow() == nullptr || shell::FileCloseWindow()->Name() == "FileCloseWindow");
}

TEST(MainMenuBar, EveryKeyFiresExactlyOneItem)
{
    ui::MenuBar &bar = shell::MainMenuBar();
    std::map<QString, std::vector<std::string>> byKey;
    for (ui::MenuItem *it : bar.items())
        if (it->action() && !it->action()->shortcut().isEmpty())
            byKey[it->action()->shortcut().toString(QKeySequence::PortableText)].push_back(it->Name().toStdString());
    for (const auto &[key, names] : byKey)
        EXPECT_EQ(names.size(), 1u) << key.toStdString();
    // The shared keys go to the first item in bar order.
    EXPECT_EQ(byKey["Ctrl+D"], std::vector<std::string>{"DeleteFields"});
    EXPECT_EQ(byKey["Ctrl+O"], std::vector<std::string>{"FeaturesCalculator"});
    for (const char *name : {"FeaturesOptics", "FeaturesQuadratic"}) {
        QAction *a = bar.item(name)->action();
        EXPECT_TRUE(a->shortcut().isEmpty()) << name;
        EXPECT_FALSE(a->text().contains('\t')) << name; // and none is shown beside it
    }
    EXPECT_EQ(bar.item("FeaturesCalculator")->action()->text(), "Calculator");
    // Separators show as lines, not as a "-" title.
    for (ui::MenuItem *it : bar.items()) {
        if (it->IsSeparator()) {
            EXPECT_TRUE(it->action()->isSeparator() && it->action()->text().isEmpty()) << it->Name().toStdString();
        }
    }
    EXPECT_EQ(byKey.size(), 28u);
}
