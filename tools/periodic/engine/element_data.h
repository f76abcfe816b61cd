#pragma once
// The chemical elements as the periodic table shows them: one record per
// element 1 to 112 (the texts of the detail panel) and one tile per element
// 1 to 110 (the live rectangle over the table picture and its hover texts).
// Masses are g/mol as decimal text; the mass a click adds is the double value
// of the record's mass text. Everything here is fixed data, no arithmetic.
//
// Mended values: fluorine 18.9984 (its record read 18.9884), beryllium
// 9.012182 and thorium 232.0381 (record and tile had a digit wrong), osmium's
// melting and boiling points (they were swapped), manganese's atomic volume
// 7.39 cm³/mol, and values that belonged to a neighbour or were off by a
// factor: helium's heat of fusion 0.02 kJ/mol, nickel's atomic volume
// 6.59 cm³/mol, zirconium's 14.0 cm³/mol (it had titanium's), ytterbium's
// 24.8 cm³/mol (it had thulium's; divalent ytterbium is as roomy as
// europium), arsenic's heat
// of fusion 24.44 kJ/mol, promethium's melting and boiling points and heat of
// fusion (1042º C, 3000º C, 7.7 kJ/mol; it had praseodymium's points), the
// melting points of oxygen (-218.79º C), curium (1340º C), berkelium (986º C)
// and fermium (1527º C, an estimate; it had einsteinium's). Argon's physical
// values were missing and are filled in from the usual tables. Misspelt element names are spelt as IUPAC spells them, in
// the hover read-out, the detail panel and the list alike (Fluorine,
// Beryllium, Phosphorus, Niobium, Praseodymium, Neodymium, Promethium,
// Dysprosium, Ytterbium, Lutetium, Neptunium, Darmstadtium); "Aluminum" and
// "Cesium" are the accepted American spellings and stay.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::periodic {

inline constexpr int kElementCount = 112;
inline constexpr int kTileCount = 110;

// The ten detail texts of one element, in the order the panel writes them.
struct ElementRecord {
    const char* routine; // the element's name in the window's code
    const char* elementsname;
    const char* atomicmass;
    const char* atomicnumber;
    const char* series;
    const char* atomicradius;
    const char* atomicvolume;
    const char* meltingpoint;
    const char* boilingpoint;
    const char* heatoffusion;
    const char* oxystates;
};

struct TileRect {
    int left, top, width, height;
    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// A tile and its hover read-out texts (atomic number, name, mass, charge).
struct ElementTile {
    const char* tile;
    const char* an;
    const char* en;
    const char* amm;
    const char* ic;
    const char* routine; // the record it shows on a click
    TileRect rect;       // in the window's content area
};

// Ordered by atomic number.
extern const std::array<ElementRecord, kElementCount> kElements;
extern const std::array<ElementTile, kTileCount> kTiles;

// The record with that routine name, or nullptr.
const ElementRecord* recordByRoutine(std::string_view routine);
// The record of atomic number 1..112, or nullptr.
const ElementRecord* recordByNumber(int atomicNumber);
// The record a tile's click shows.
const ElementRecord& recordOfTile(const ElementTile& tile);
// Index into kTiles of the tile under (x, y) of the content area, if any.
std::optional<int> tileAt(int x, int y);
// Index into kTiles of the tile of that name ("Canvas58"), if any.
std::optional<int> tileByName(std::string_view name);

// The mass a click adds: the value of the record's mass text (g/mol).
double massAdded(const ElementRecord& record);
// The list row: the name without its " (Sy)" symbol, "  - ", the mass text.
std::string listRow(const ElementRecord& record);

} // namespace velmora::periodic
