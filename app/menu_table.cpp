#include "app/menu_table.h"

#include "app/hosts.h"


namespace velmora::shell {

namespace {

std::vector<MenuRow> buildRows()
{
    std::vector<MenuRow> r;
    auto menu = [&](const char *name, const char *caption) { r.push_back({"", name, caption, "", -1, true}); };
    auto item = [&](const char *parent, std::string name, std::string caption, const char *key = "", int index = -1) {
        r.push_back({parent, std::move(name), std::move(caption), key, index, false});
    };
    auto sep = [&](const char *parent, const char *name) { item(parent, name, "-"); };

    menu("FileMenu", "&File");
    item("FileMenu", "FileAbout", "About");
    item("FileMenu", "FilePreferences", "Preferences", "Ctrl+;");
    sep("FileMenu", "UntitledSeparator4");
    item("FileMenu", "FileCloseWindow", "Close Window", "Ctrl+W");
    item("FileMenu", "FileQuit", "E&xit");

    menu("EditMenu", "&Edit");
    item("EditMenu", "EditUndo", "&Undo", "Ctrl+Z");
    sep("EditMenu", "EditSeparator1");
    item("EditMenu", "EditCut", "Cu&t", "Ctrl+X");
    item("EditMenu", "EditCopy", "&Copy", "Ctrl+C");
    item("EditMenu", "EditPaste", "&Paste", "Ctrl+V");
    item("EditMenu", "EditClear", "&Delete");
    sep("EditMenu", "EditSeparator2");
    item("EditMenu", "DeleteFields", "Clear current formula", "Ctrl+D");
    item("EditMenu", "EditSelectAll", "Select &All", "Ctrl+A");

    menu("selectmenu", "Select");
    item("selectmenu", "SelectEquationField", "Equation Field 1", "Ctrl+1", 0);
    item("selectmenu", "SelectEquationField", "Equation Field 2", "Ctrl+2", 1);
    item("selectmenu", "SelectEquationField", "Equation Field 3", "Ctrl+3", 2);
    item("selectmenu", "SelectEquationField", "Equation Field 4", "Ctrl+4", 3);
    item("selectmenu", "SelectEquationField", "Equation Field 5", "Ctrl+5", 4);
    sep("selectmenu", "UntitledSeparator");
    item("selectmenu", "SelectDecrementSlider", "Decrement Slider", "Ctrl+[");
    item("selectmenu", "SelectIncrementSlider", "Increment Slider", "Ctrl+]");

    menu("FeaturesMenu", "Features");
    item("FeaturesMenu", "FeaturesShowmainformulawindow", "Show main formula window", "Ctrl+M");
    sep("FeaturesMenu", "UntitledSeparator1");
    item("FeaturesMenu", "FeaturesNumberBin", "Number Bin", "Ctrl+B");
    sep("FeaturesMenu", "UntitledSeparator0");
    item("FeaturesMenu", "FeaturesCalculator", "Calculator", "Ctrl+O");
    item("FeaturesMenu", "FeaturesCircuits", "Circuit Simulator", "Ctrl+S");
    item("FeaturesMenu", "FeaturesGravity", "Gravity Inspector", "Ctrl+G");
    item("FeaturesMenu", "FeaturesForceDiagrams", "Force Diagrams", "Ctrl+F");
    item("FeaturesMenu", "FeaturesZudiduvezaviRI", "ZudiduvezaviRI");
    item("FeaturesMenu", "FeaturesVadAduz", "VadAduz");
    item("FeaturesMenu", "FeaturesMotionAnalysis", "Motion Analysis", "Ctrl+Y");
    item("FeaturesMenu", "FeaturesOrbits", "Orbits");
    item("FeaturesMenu", "FeaturesOscillations", "Oscillations");
    item("FeaturesMenu", "FeaturesOptics", "Optics", "Ctrl+O");
    item("FeaturesMenu", "FeaturesPeriodicTable", "Periodic Table", "Ctrl+T");
    item("FeaturesMenu", "OtherThermodynamics", "Thermodynamics");
    item("FeaturesMenu", "FeaturesProjectiles", "Projectile Simulator", "Ctrl+P");
    item("FeaturesMenu", "FeaturesQuadratic", "Quadratic", "Ctrl+D");
    item("FeaturesMenu", "FeaturesResistorColorBands", "Resistor Color Bands");
    item("FeaturesMenu", "FeaturesSuperposition", "Superposition", "Ctrl+N");
    item("FeaturesMenu", "FeaturesSpectrum", "Spectrum");
    item("FeaturesMenu", "FeaturesUnitConverter", "Unit Converter", "Ctrl+U");
    item("FeaturesMenu", "FeaturesVectors", "VectorCalc", "Ctrl+R");
    item("FeaturesMenu", "OtherVisualVectorAddition", "Visual Vector Addition");
    sep("FeaturesMenu", "UntitledSeparator2");

    menu("InternetMenu", "Internet");
    item("InternetMenu", "InternetFollowusonTwitter", "Follow us on Twitter");
    item("InternetMenu", "InternetFollowusonFacebook", "Follow us on Facebook");
    sep("InternetMenu", "UntitledSeparator7");
    item("InternetMenu", "InternetGotoMakerSite", std::string("Go to ") + Hosts::makerDomain);
    item("InternetMenu", "InternetGotoProductSite", std::string("Go to ") + Hosts::productDomain);
    item("InternetMenu", "InternetEmailSupport", std::string("Email ") + Hosts::supportAddress);
    sep("InternetMenu", "UntitledSeparator6");
    r.push_back({"InternetMenu", "InternetPrintableReferenceSheetsLinks", "Printable Reference Sheets", "", -1, true});
    const char *sub = "InternetPrintableReferenceSheetsLinks";
    item(sub, "PrintableReferenceSheetsLinksKinematics", "Kinematics Reference Sheet");
    item(sub, "PrintableReferenceSheetsLinksProjectiles", "Projectiles Reference Sheet");
    item(sub, "PrintableReferenceSheetsLinksDynamics", "Dynamics Reference Sheet");
    item(sub, "PrintableReferenceSheetsLinksEnergy", "Energy Reference Sheet");
    item(sub, "PrintableReferenceSheetsLinksGravitation", "Gravitation Reference Sheet");
    item(sub, "PrintableReferenceSheetsLinksMathematics", "Mathematics Reference Sheet");
    sep(sub, "UntitledSeparator5");
    item(sub, "PrintableReferenceSheetsLinksVelmoraManual", "Velmora Manual");
    item("InternetMenu", "InternetGotoHyperPhysicsReference", "Go to HyperPhysics Reference");
    sep("InternetMenu", "UntitledSeparator3");
    item("InternetMenu", "InternetCheckforUpdates", "Check for Updates");

    menu("HelpMenu", "Help");
    item("HelpMenu", "HelpKeyboardShortcuts", "Keyboard Shortcuts");
    item("HelpMenu", "HelpShowFirstrunwindow", "Show First-run window");
    item("HelpMenu", "HelpHelp", "Help", "Ctrl+Shift+H");
    return r;
}

} // namespace

const std::vector<MenuRow> &mainMenuRows()
{
    static const std::vector<MenuRow> rows = buildRows();
    return rows;
}

} // namespace velmora::shell
