#pragma once

// The refractive indices the Optics window offers for either medium: the
// menu's text and the index it writes into the medium's field (for a range,
// the end the table gives). The last row, "Custom", writes nothing.

#include <array>

namespace velmora::optics {

struct Material {
    const char *menu;  // the menu's row text
    const char *index; // the n written; nullptr: nothing written
};

inline constexpr std::array<Material, 27> kMaterials{{
    {"Vacuum 1.00000", "1.00000"},
    {"Air at STP 1.00029", "1.00029"},
    {"Ice 1.31", "1.31"},
    {"Water at 20 C 1.33", "1.33"},
    {"Acetone 1.36", "1.36"},
    {"Ethyl alcohol 1.36", "1.36"},
    {"Sugar solution(30%) 1.38", "1.38"},
    {"Fluorite 1.433", "1.433"},
    {"Fused quartz 1.46", "1.46"},
    {"Glycerine 1.473", "1.473"},
    {"Sugar solution (80%) 1.49", "1.49"},
    {"Typical crown glass 1.52", "1.52"},
    {"Crown glasses 1.52-1.62", "1.62"},
    {"Spectacle crown, C-1 1.523", "1.523"},
    {"Sodium chloride 1.54", "1.54"},
    {"Polystyrene 1.55-1.59", "1.55"},
    {"Carbon disulfide 1.63", "1.63"},
    {"Flint glasses 1.57-1.75", "1.57"},
    {"Heavy flint glass 1.65", "1.65"},
    {"Extra dense flint, EDF-3 1.7200", "1.72"},
    {"Methylene iodide 1.74", "1.74"},
    {"Sapphire 1.77", "1.77"},
    {"Rare earth flint 1.7-1.84", "1.84"},
    {"Lanthanum flint 1.82-1.98", "1.98"},
    {"Arsenic trisulfide glass 2.04", "2.04"},
    {"Diamond 2.417", "2.417"},
    {"Custom", nullptr},
}};

inline constexpr int kCustomRow = 26;

// The index text row `row` writes, nullptr for "Custom" or a row out of range.
constexpr const char *materialIndex(int row)
{
    return row >= 0 && row < int(kMaterials.size()) ? kMaterials[std::size_t(row)].index : nullptr;
}

} // namespace velmora::optics
