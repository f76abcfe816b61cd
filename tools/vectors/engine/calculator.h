#pragma once

// The vector calculator's arithmetic: 24 vectors, each given by magnitude and
// an angle (with its quadrant and the axis the angle is measured from) or by
// its x and y components, turned into components, their sums Σx and Σy, the
// resultant's magnitude and its direction worded by compass points.
//
// Units: whatever the user's vectors are in; angles in degrees on screen,
// radians inside. Precision: every stored value is single precision (float);
// sums of two singles are formed in single; sine, cosine and arctangent run
// in double on the widened singles, sine and cosine exactly on the axes. A
// magnitude √(x² + y²) takes its squares and their sum in double, so that
// neither a component past 1.84e19 nor one below 3e-23 loses it; the Mag
// cell writes that double root, "M =" and every kept magnitude round it
// once to single. The degree factors are π/180 and 180/π rounded to
// single. Components, sums and lengths are written "-#.00" (the Mag cell
// "#.000"), and one that mask would show with no significant digit or one
// in the solver's small form: 8.2e-8 at 30º has X "7.10e-8", not ".00".

#include "tools/vectors/engine/rounding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace velmora::vectors {

inline constexpr int kVectorCount = 24;

// How a row was entered: the item index of the entry popup.
enum class Entry : int { MagDirection = 0, Components = 1 };

// The four text cells of a list row after its number: "Mag", "Angle(º)", "X", "Y".
struct VectorCells {
    std::string mag = "0";
    std::string angle = "0";
    std::string x = "0";
    std::string y = "0";
    bool operator==(const VectorCells &) const = default;
};

// A number written into a cell when its row changed mode, at the precision
// it had, and the text written for it.
struct WrittenNumber {
    float value = 0;
    std::string text;
    // How far value may lie from the exact number of the vector it was
    // written from: a component worked out from a magnitude and angle carries
    // the rounding of that product and of the direction on its own axis, a
    // magnitude or angle worked out from components that of the components.
    double rounding = 0;
};

// One row with what the list does not show: its quadrant code (1 to 4), the
// axis its angle is measured from and the way it was entered.
struct VectorRow {
    VectorCells cells;
    int quadrant = 1;        // 1 to 4
    bool fromVertical = false;
    Entry entry = Entry::MagDirection;
    // The numbers written into the cells of the row's mode when its mode was
    // last switched: the cells show them to two or three decimals, and count
    // as them while they still read as written, so the switch keeps the
    // vector however few of its digits they show.
    std::optional<WrittenNumber> writtenMag, writtenAngle, writtenX, writtenY;
};

// What a cell counts as: the number written into it while it still reads as
// written, else its text read as a single.
float cellNumber(const std::string &cell, const std::optional<WrittenNumber> &written);
// How far that number may lie from the one meant: a written number's
// rounding, or a typed text's rounding to single (none for 50000).
double cellRounding(const std::string &cell, const std::optional<WrittenNumber> &written);
bool readsAsWritten(const std::string &cell, const std::optional<WrittenNumber> &written);

using VectorTable = std::array<VectorRow, kVectorCount>;

// Where the resultant points.
enum class Heading { None, Quadrant1, Quadrant2, Quadrant3, Quadrant4, East, North, West, South };

struct Resultant {
    float sumX = 0;            // the sums as formed in single
    float sumY = 0;
    float magnitude = 0;       // of the sums, each 0 within its rounding
    std::string xnetText;      // Σx, "-#.00"
    std::string ynetText;      // Σy
    std::string magnitudeText; // "M = …"
    Heading heading = Heading::None;
    // The compass wording; "θ = --" and the like when it has no direction.
    std::string angleOne;      // from the east–west axis
    std::string angleTwo;      // from the north–south axis
    std::string fromOrigin;    // counter-clockwise from +x, 0 to 360
    bool xNegative = false;    // Σx shown in red
    bool yNegative = false;    // Σy shown in red
    std::string pictureOne;    // quadrant picture, horizontal reference ("" none)
    std::string pictureTwo;    // quadrant picture, vertical reference
};

// The direction of a vector entered by magnitude and angle, in degrees
// counter-clockwise from +x, before the turn to radians:
//   from the horizontal: a, 180 − a, a + 180, 360 − a in quadrants 1 to 4;
//   from the vertical:   90 − a, a + 90, 270 − a, a + 270.
double directionDegrees(float angle, int quadrant, bool fromVertical);

// θ = directionDegrees · π/180, in radians rounded to single
float directionRadians(float angle, int quadrant, bool fromVertical);

// x = M·cos θ, y = M·sin θ  (θ from directionRadians; on an axis, a whole
// multiple of 90º, cos and sin are 0, 1 or -1 exactly)
std::pair<float, float> componentsOf(float magnitude, float angle, int quadrant, bool fromVertical);

// The quadrant whose signs (x, y) has, or nothing on an axis.
std::optional<int> quadrantOfComponents(float x, float y);

// The Mag and Angle cells of a vector entered by components (x, y): |v| =
// √(x² + y²) (squares in double, rounded once to single) as "#.000", and
// the angle from the horizontal axis without sign, atan(y / x) in degrees as
// "#.000", or "0" when that is 0 or not a number.
std::pair<std::string, std::string> magnitudeCellsOf(float x, float y);

// A row entered by components that is switched to magnitude and angle keeps
// its vector. Once its Mag and Angle cells have been written from its
// components they give the angle from the horizontal axis, so the row takes
// the horizontal reference and the quadrant of (x, y); on an axis, whose
// signs name no quadrant, one whose direction is that axis (its own code when
// that one already is); and the two cells count as the magnitude and angle
// they were written from. A component no larger than the rounding it carries
// (cellRounding) counts as 0 here: its sign may be that rounding's alone,
// so an axis vector keeps its own quadrant and stays on its axis. A row whose
// cells are still as typed keeps them all.
void keepVectorForMagnitudeEntry(VectorRow &row);

// A row entered by magnitude and angle that is switched to components keeps
// its vector: its X and Y cells are written from it ("-#.00") and count as
// its components at full precision, with the rounding they carry.
void keepVectorForComponentEntry(VectorRow &row);

// The named picture of a quadrant and reference ("quad3vertical"); "" for a
// code outside 1 to 4.
std::string quadrantPicture(int quadrant, bool fromVertical);

// Recomputes every row in its own entry mode and the resultant. Rows entered
// by magnitude and angle get their X and Y cells rewritten only when they are
// the current row; rows entered by components get their Mag and Angle cells
// (|v| and the angle from the horizontal axis without sign) rewritten always.
// Each sum comes with a bound on its own rounding (see describeResultant),
// so vectors that cancel show no direction while a small vector beside large
// cancelling ones keeps its own.
Resultant recompute(VectorTable &table, int currentRow);

// The wording of a resultant (Σx, Σy): sums, magnitude, compass texts,
// colours and pictures. `rounding` bounds, for each axis, how far its
// single-precision sum may lie from the exact sum of the typed vectors
// (rounding.h, whose rule the visual adder's overall vector takes too). A sum
// no larger than twice its bound (the factor 2 covering the higher-order
// terms and the double-precision steps) could be made of rounding alone and
// counts as 0, in its text, the magnitude, the wording, its colour and the
// pictures, so such a resultant lies on the other axis; with both sums so, as
// with a zero resultant or one without a number, it has no angle ("θ = --",
// "ɸ = --", "θ = --"), no result pictures, and neither sum in red.
Resultant describeResultant(float sumX, float sumY, Rounding rounding = {});

} // namespace velmora::vectors
