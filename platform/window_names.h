#pragma once
// Every window the menus, the toolbars and the buttons open by name, written
// once. The Features menu, the solver's toolbar and each tool's registration
// use these constants, so a misspelt name is a compile error.
//
// A tool registers its windows in its own registerWindows():
//   ui::registerWindow(names::fbdsim, [] { ui::implicit<fbdsim>().Show(); });
// and takes its names off notBuiltYet in the same change.

#include <array>
#include <string_view>

namespace velmora::names {

// The shell's own windows.
inline constexpr const char *formulaWindow = "formulaWindow";
inline constexpr const char *prefs = "prefs";
inline constexpr const char *updatewindow = "updatewindow";

// Tools.
inline constexpr const char *trajectory = "trajectory";
inline constexpr const char *fbdsim = "fbdsim";
inline constexpr const char *quickcalc = "quickcalc";
inline constexpr const char *circuitSim = "circuitSim";
inline constexpr const char *LabReport = "LabReport";
inline constexpr const char *motionanalysis = "motionanalysis";
inline constexpr const char *optics = "optics";
inline constexpr const char *orbits = "orbits";
inline constexpr const char *GraphWindow = "GraphWindow";
inline constexpr const char *tabulon = "tabulon";
inline constexpr const char *Quadratic = "Quadratic";
inline constexpr const char *relativitywindow = "relativitywindow";
inline constexpr const char *relativityhelp = "relativityhelp"; // opened by the relativity window's "More Info"
inline constexpr const char *spectrum = "spectrum";
inline constexpr const char *superposition = "superposition";
inline constexpr const char *mrunit = "mrunit";
inline constexpr const char *vectorWindow = "vectorWindow";
inline constexpr const char *vectorHelp = "vectorHelp";
inline constexpr const char *traywindow = "traywindow";
inline constexpr const char *Thermowindow = "Thermowindow";
inline constexpr const char *contactwindow = "contactwindow";
inline constexpr const char *gravityWindow = "gravityWindow";
inline constexpr const char *oldvectorWindow = "oldvectorWindow";
inline constexpr const char *resistorcalc = "resistorcalc";
inline constexpr const char *CenterMassWindow = "CenterMassWindow";
// The quadratic solver's picture help, opened by its question mark.
inline constexpr const char *helpwindow = "helpwindow";

// Help and onboarding.
inline constexpr const char *aboutwindow = "aboutwindow";
inline constexpr const char *newhelpwindow = "newhelpwindow";
inline constexpr const char *keyboardWindow = "keyboardWindow";
inline constexpr const char *firstRunWindow = "firstRunWindow";

// Windows that menus and buttons name but that are not built yet: their items
// do nothing. Each tool takes its names off this list when it lands; every
// window is built now, so the list is empty.
inline constexpr std::array<std::string_view, 0> notBuiltYet{};

} // namespace velmora::names
