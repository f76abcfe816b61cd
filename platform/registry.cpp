#include "platform/registry.h"

#include "platform/window_names.h"

#include <map>

namespace velmora::ui {

namespace {

struct Entry {
    std::function<void()> show;
    std::function<void()> makeVisible; // empty: as show
};

std::map<std::string, Entry> &entries()
{
    static std::map<std::string, Entry> windows;
    return windows;
}

// The tool windows' sixteen first, in the order those windows register them.
constexpr FeatureItem kFeatureItems[] = {
    {"FeaturesCircuits", names::circuitSim, true},
    {"FeaturesCalculator", names::quickcalc, true},
    {"FeaturesForceDiagrams", names::fbdsim, true},
    {"FeaturesVadAduz", names::LabReport, true},
    {"FeaturesMotionAnalysis", names::motionanalysis, true},
    {"FeaturesOptics", names::optics, true},
    {"FeaturesOrbits", names::orbits, true},
    {"FeaturesOscillations", names::GraphWindow, true},
    {"FeaturesPeriodicTable", names::tabulon, true},
    {"FeaturesProjectiles", names::trajectory, true},
    {"FeaturesQuadratic", names::Quadratic, true},
    {"FeaturesZudiduvezaviRI", names::relativitywindow, true},
    {"FeaturesSpectrum", names::spectrum, true},
    {"FeaturesSuperposition", names::superposition, true},
    {"FeaturesUnitConverter", names::mrunit, true},
    {"FeaturesVectors", names::vectorWindow, true},
    {"FeaturesShowmainformulawindow", names::formulaWindow, false},
    {"FeaturesNumberBin", names::traywindow, false},
    {"FeaturesGravity", names::gravityWindow, false},
    {"OtherThermodynamics", names::Thermowindow, false},
    {"FeaturesResistorColorBands", names::resistorcalc, false},
    {"OtherVisualVectorAddition", names::oldvectorWindow, false},
};

} // namespace

void registerWindow(std::string name, std::function<void()> open)
{
    // Stored once, not copied: a copy would run the tool's own code at start.
    entries()[std::move(name)] = {std::move(open), {}};
}

void registerWindow(std::string name, std::function<void()> show, std::function<void()> makeVisible)
{
    entries()[std::move(name)] = {std::move(show), std::move(makeVisible)};
}

bool openWindow(const std::string &name, OpenMode mode)
{
    auto it = entries().find(name);
    if (it == entries().end())
        return false;
    // Copy first: opening a window may register more windows.
    auto fn = mode == OpenMode::Show || !it->second.makeVisible ? it->second.show : it->second.makeVisible;
    if (fn)
        fn();
    return true;
}

bool hasWindow(const std::string &name) { return entries().count(name) != 0; }

void unregisterWindow(const std::string &name) { entries().erase(name); }

std::vector<std::string> registeredWindows()
{
    std::vector<std::string> out;
    for (const auto &entry : entries())
        out.push_back(entry.first);
    return out;
}

std::span<const FeatureItem> featureItems() { return kFeatureItems; }

const char *featureWindow(std::string_view item)
{
    for (const FeatureItem &f : kFeatureItems)
        if (item == f.item)
            return f.window;
    return nullptr;
}

} // namespace velmora::ui
