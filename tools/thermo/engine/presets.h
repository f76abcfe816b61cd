#pragma once

// The media a system can be made of: the texts a medium popup writes into
// that system's eight constant fields, and the Debye temperature it stores.
//
// Units: specific heats in cal/(g·K), latent heats in cal/g, temperatures in
// K, thermal resistance in K·m/W. The texts are written exactly as listed
// (Water's C-Liquid is "1.0", Aluminum's boiling point "2792"); the Debye
// temperature is a float.
//
// A metal's "R:" is 1/k of its handbook conductivity k in W/(m·K) (aluminium
// 220, copper 385, lead 35), to five figures, a text its field shows whole:
// the metals conduct far better than water, whose R of 4 is kept. Copper
// boils at 2835 K.

#include <array>
#include <optional>
#include <string_view>

namespace velmora::thermo {

struct Medium {
    std::string_view name;
    // In writing order: C-Solid, C-melt, C-Liquid, C-boil, C-Vapor,
    // Melt Temp, Vapor Temp, then R last.
    std::string_view cSolid, latentMelt, cLiquid, latentVapor, cVapor, melt, vapor, resistance;
    std::optional<float> debye; // empty: the Debye temperature stays as it was
};

// The popup's rows 0 to 3; row 4 is "Custom", which writes nothing.
inline constexpr std::array<Medium, 4> kMedia = {{
    {"Water", "0.505", "79.847", "1.0", "598.139", "0.497", "273.15", "373.15", "4", std::nullopt},
    {"Aluminum", "0.242", "92.79", "0.242", "2582", "0.242", "933.47", "2792", "0.0045455", 380.0f},
    {"Copper", "0.092", "49.028", "0.092", "1147", "0.092", "1356", "2835", "0.0025974", 310.0f},
    {"Lead", "0.035", "5.54", "0.035", "206.16", "0.035", "600.61", "2022", "0.028571", 86.0f},
}};
inline constexpr int kCustomRow = 4;
inline constexpr std::array<std::string_view, 5> kMediumRows = {"Water", "Aluminum", "Copper", "Lead", "Custom"};

// The preset of a popup row, or nothing for "Custom" and rows out of range.
inline const Medium *mediumForRow(int row)
{
    return row >= 0 && row < int(kMedia.size()) ? &kMedia[size_t(row)] : nullptr;
}

// "Variable Heat Capacitance" is offered for every row but Water.
inline bool variableCapacityOffered(int row)
{
    return row != 0;
}

// The arrangement popup and the diagram's two titles for each of its rows.
inline constexpr std::array<std::string_view, 2> kArrangementRows = {"Infinite Heat Bath", "Finite Systems"};
struct DiagramTitles {
    std::string_view upper, lower;
};
inline DiagramTitles diagramTitles(int row)
{
    return row == 1 ? DiagramTitles{"System A", "System B"} : DiagramTitles{"System", "Heat Bath"};
}

} // namespace velmora::thermo
