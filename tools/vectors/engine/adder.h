#pragma once

// The visual vector adder's state and input: vectors clicked onto a square
// grid head to tail or all from the origin, or typed into a table, and their
// overall vector.
//
// Two coordinate systems: grid pixels, origin at the canvas centre, x right
// and y down, in which heads and the pointer are kept; and units, y up, one
// grid square of `gridSize` pixels standing for the typed unit length u.
// The unit is kept in single precision; where a vector is laid out or read
// back through it, it is given as typed (`typedUnit`, the number the field
// reads as), so that the share by which single moved it (0.3 to
// 0.300000012) counts in the bounds below.
// Precision: heads, sums and factors are single precision (float); the
// products of a step and a factor, the divisions by the canvas size, the
// magnitudes (squares and their sum, the root rounded once to single) and
// the arctangents run in double, as each function says. A sum of vectors
// that cancel by hand keeps a remainder of the rounding of its additions;
// each axis's sum within that rounding counts as 0 (rounding.h), so the
// overall vector of a closed polygon, and a step of the pointer from a head
// that additions laid out back onto that head, has no direction. The same
// goes for a head the unit laid out: at 0.3 a typed (0.6, 0.9) lies a few
// millionths of a pixel off the grid point (50, −75), and the pointer on that
// point makes a step of 0.

#include "tools/vectors/engine/rounding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::vectors {

inline constexpr int kMaxGridVectors = 128;
inline constexpr const char *kTooManyVectors = "You cannot have more than 128 vectors!";

enum class Method { HeadToTail = 0, FromOrigin = 1 };

struct GridState {
    std::int64_t xposition = 0; // the pointer's last position, grid pixels
    std::int64_t yposition = 0;
    std::int64_t vectorinc = 0; // vectors 1 to vectorinc, never more than 128
    std::array<float, kMaxGridVectors + 1> xivector{}; // tails (drawing only)
    std::array<float, kMaxGridVectors + 1> yivector{};
    std::array<float, kMaxGridVectors + 1> yfvector{}; // heads; index 0 the origin
    std::array<float, kMaxGridVectors + 1> xfvector{};
    float gridsizevalue = 25;   // pixels per grid square
    float vxsum = 0;            // the overall vector in units
    float vysum = 0;
    // The vector a click would add, from the last head (or the origin) to the
    // pointer, is drawn; a change in the manual table hides it until the
    // pointer moves over the grid again.
    bool candidate = true;
    // Vector i is typed (a row of the manual table, its rows in the order of
    // the typed vectors) or clicked (a row of the mouse list, likewise), in
    // the order the vectors were made. A typed vector is kept as components,
    // in grid pixels (x right, y down), and its head follows from the method:
    // head to tail it starts at the previous head, from the origin at the
    // centre. A clicked one is kept by its head, which a new unit length or
    // method lays out afresh from its components in units (see scaleVectors).
    std::array<bool, kMaxGridVectors + 1> typed{};
    std::array<float, kMaxGridVectors + 1> xcomponent{};
    std::array<float, kMaxGridVectors + 1> ycomponent{};
    // Every vector's components in units, with all their digits: a typed
    // one's as its row gave them, a clicked one's as worked out at the click
    // (its row shows them to two decimals). The overall vector adds these.
    std::array<double, kMaxGridVectors + 1> xunits{};
    std::array<double, kMaxGridVectors + 1> yunits{};
    // The rounding these carry besides their own rounding to single: none for
    // a typed vector; a clicked one carries the head's it was measured from
    // (where additions laid that out), and that of the factor from pixels to
    // units and of the unit it was worked out at.
    std::array<Rounding, kMaxGridVectors + 1> unitsRounding{};
    // The rounding in a vector's components in pixels, and in each head from
    // the additions that laid it out (none for a head where it was clicked).
    std::array<Rounding, kMaxGridVectors + 1> componentRounding{};
    std::array<Rounding, kMaxGridVectors + 1> headRounding{};

    // The count as an index into the head arrays, 0 to 128 whatever it holds.
    int count() const;
};

// The five cells of a list row: "#", "∆X", "∆Y", "Magnitude", "Angle (º)".
struct VectorRowTexts {
    std::string number, dx, dy, magnitude, angle;
    bool operator==(const VectorRowTexts &) const = default;
};

// The direction of (∆X, ∆Y) counter-clockwise from +x, as "-#.00º":
// 57.2957795131·atan(∆Y/∆X) (+180 in quadrants 2 and 3, +360 in 4). On an
// axis the axis angle 0, 90, 180 or 270; nothing for the zero vector.
std::optional<std::string> angleText(float dx, float dy);

// A component or a length in units as its cells and read-outs write it:
// "-#.00", and a value that mask would show with no significant digit or one
// in the form "-#.00e" (0.003 as "3.00e-3", where ".00" would read as 0).
std::string componentText(double value);

// |v| = √(∆X² + ∆Y²)  (squares and sum in double, root rounded once to
// single), as componentText writes it
std::string magnitudeText(float dx, float dy);

// What the strip under the grid reads for the pointer.
struct PointerReadout {
    std::string xtext, ytext, magnitudetext;
    std::optional<std::string> angle; // "Angle = …" when the vector has one
};

// Puts the heads of the typed vectors where the method draws them: head i =
// head i − 1 + component i head to tail, component i from the origin. The
// pointer, the clicks and the drawing call it before they read a head.
void layOutTypedHeads(GridState &s, Method method);

// Records the pointer at canvas point (x, y) and reads out the candidate
// vector from the last head (head to tail) or from the origin. Head to tail,
// a step within the rounding of the last head is 0.
PointerReadout pointerMoved(GridState &s, std::int64_t x, std::int64_t y, float unit, int width, int height,
                            Method method);
// The read-out of the candidate vector to the pointer last recorded.
PointerReadout candidateReadout(const GridState &s, float unit, int width, int height, Method method);

// A click: appends vector vectorinc + 1 at the recorded pointer and returns
// its row; nothing (and no change) at 128 vectors. Head to tail, a step
// within the rounding of the previous head is 0, as the pointer read it. The
// vector in units carries the rounding of the unit, kept in single, besides
// that of its start.
std::optional<VectorRowTexts> addClickedVector(GridState &s, double typedUnit, int width, int height,
                                               Method method);

// A vector's components in units, with the rounding they carry besides
// their rounding to single.
struct VectorInUnits {
    double x = 0, y = 0;
    Rounding rounding = {};
};

// The overall vector of vectors given by their components in units: the
// sums in single (each component taken in single), each sum counting as 0
// within the rounding of its own additions (settledSum), and the row's cells
// 1 to 4 from those sums. (1.1, 2.2), (2.2, 1.1), (−3.3, −3.3) sum to
// 2.4e-7 on each axis in single: .00, .00, .00 and no angle.
struct Overall {
    float sx = 0, sy = 0;
    VectorRowTexts row; // number left empty
};
Overall overallOfComponents(const std::vector<VectorInUnits> &rows);

// A typed table row, "∆X", "∆Y", "Magnitude" and "Angle (º)" as typed.
struct ManualRow {
    std::string dx, dy, magnitude, angle;
};
enum class ManualEntry { Components = 0, MagnitudeDirection = 1 };

// The components of a typed row in units: (∆X, ∆Y), or M·cos a, M·sin a
// (a in degrees from +x). A row whose two cells for the entry are both empty
// is read by the other two, so that a row typed before the entry was changed
// stays the vector it was.
std::pair<double, double> manualComponents(const ManualRow &row, ManualEntry entry);

// "Add a Vector Position": a typed vector of no length after the others;
// false (and no change) at 128 vectors.
bool addTypedVector(GridState &s);
// Whether the last vector was typed (false when there is none).
bool lastVectorTyped(const GridState &s);
// "Delete a Vector Position": takes away the last vector made, typed or
// clicked; nothing when there is none.
void removeLastVector(GridState &s);
// Takes the clicked vectors away; the typed ones close up, in their order.
void keepTypedVectors(GridState &s);

// The overall vector of every vector on the grid, added in the order they
// were made, each by its components in units with all their digits: the sum
// of the vectors drawn, which their rows show rounded.
Overall overallOfGrid(const GridState &s);

// Takes vectors 1 to vectorinc, all typed, from the rows, each row the vector's
// components in units (25 pixels per grid line, u units per grid line; a
// missing row counts as 0), and lays out their heads by the method, as
// scaleVectors does. A unit length that is 0 in single, or not finite, leaves
// the heads as they are and returns false.
bool placeManualHeads(GridState &s, const std::vector<ManualRow> &rows, ManualEntry entry, double typedUnit,
                      Method method);

// Draws every vector, typed or clicked, at the unit length `typedUnit`, kept
// in single (25 pixels per grid line), from its components in units, the
// values its row shows, and lays out the heads by the method: head i = head
// i − 1 + component i head to tail, component i from the origin; each head's
// rounding counts the unit's. A clicked vector is then kept by the head this
// gives it. A unit that is 0 in single, or not finite, leaves them all as they
// are and returns false.
bool scaleVectors(GridState &s, double typedUnit, Method method);

} // namespace velmora::vectors
