#pragma once

// The planet table of the Orbits window and what choosing a row writes: the
// semi-major axis A in astronomical units and the eccentricity e as fixed
// texts, from which the semi-minor axis B = A·√(1 − e²) and the vertical
// slider's position follow. All arithmetic is in double precision; inputs are
// the fields' texts read back with num::val, so a rounded text enters the next
// step as shown.

#include <array>
#include <optional>
#include <string>

namespace velmora::orbits {

// What a row of the popup does to the A and e fields.
enum class RowEffect { Keep, Write, Clear };

struct PlanetRow {
    const char *name; // the popup's text
    RowEffect effect;
    const char *a;    // A in AU, as written
    const char *e;    // eccentricity, as written
};

// Row 0 is the layout's "Select Planet"; the popup appends rows 1 to 12.
inline constexpr std::array<PlanetRow, 13> kPlanetRows{{
    {"Select Planet", RowEffect::Keep, "", ""},
    {"Mercury", RowEffect::Write, "0.3871", "0.2056"},
    {"Venus", RowEffect::Write, "0.7233", "0.0068"},
    {"Earth", RowEffect::Write, "1.0", "0.0167"},
    {"Mars", RowEffect::Write, "1.5237", "0.0934"},
    {"Jupiter", RowEffect::Write, "5.2028", "0.0483"},
    {"Saturn", RowEffect::Write, "9.5388", "0.0560"},
    {"Uranus", RowEffect::Write, "19.1914", "0.0461"},
    {"Neptune", RowEffect::Write, "30.0611", "0.0097"},
    {"Pluto", RowEffect::Write, "39.5294", "0.2482"},
    {"", RowEffect::Keep, "", ""},
    {"Haley's Comet", RowEffect::Write, "17.8792", "0.967"},
    {"Custom", RowEffect::Clear, "", ""},
}};

// The row the window opens on.
inline constexpr int kOpeningRow = 2;

// The fields and slider after a row is chosen.
struct PlanetChoice {
    std::string aText;   // the A field's text afterwards
    std::string eText;   // the e field's text afterwards
    std::string bText;   // B = A·√(1 − e²) through "#.###0"
    double graphscale = 0; // A as read back: the length the full slider travel stands for
    // Slider2 = 400 − 400·B/A, truncated; none when B/A has no value (A = 0),
    // so the slider keeps its place.
    std::optional<int> slider2;
};

// Applies popup row `row` (out of range: as "Select Planet") to the current
// field texts.
PlanetChoice choosePlanet(int row, const std::string &aText, const std::string &eText);

// 400 − 400·r truncated toward zero into the slider's range 0..400; none
// when r is not finite.
std::optional<int> verticalSliderFor(double r);

} // namespace velmora::orbits
