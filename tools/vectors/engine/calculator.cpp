#include "tools/vectors/engine/calculator.h"

#include "platform/num/num.h"
#include "tools/vectors/engine/magnitude.h"
#include "tools/vectors/engine/rounding.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace velmora::vectors {

namespace {
constexpr float kRd = static_cast<float>(3.14159265358979323846 / 180.0);
constexpr float kDr = static_cast<float>(180.0 / 3.14159265358979323846);

float single(double v) { return static_cast<float>(v); }
float readSingle(const std::string &text) { return single(num::val(text)); }
std::string F(double v) { return num::format(v, "#.00"); }
// A component, a sum or a length: "-#.00" (a magnitude "#.000"), and one that
// mask would show with no significant digit or one in the solver's small
// form, since a student takes it for the answer (8.2e-8 N as "8.20e-8", not ".00").
std::string component(double v) { return num::formatKeepingDigits(v, "-#.00"); }
} // namespace

double directionDegrees(float angle, int quadrant, bool fromVertical)
{
    const double a = angle;
    if (!fromVertical) {
        switch (quadrant) {
        case 1: return a;
        case 2: return 180.0 - a;
        case 3: return a + 180.0;
        case 4: return 360.0 - a;
        default: return a;
        }
    }
    switch (quadrant) {
    case 1: return 90.0 - a;
    case 2: return a + 90.0;
    case 3: return 270.0 - a;
    case 4: return a + 270.0;
    default: return 90.0 - a;
    }
}

float directionRadians(float angle, int quadrant, bool fromVertical)
{
    return single(directionDegrees(angle, quadrant, fromVertical) * double(kRd));
}

namespace {
// x = M·cos θ and y = M·sin θ, each product formed in double and rounded
// once to single, with a bound, to first order, on how far each lies from
// its value by hand for the typed magnitude and angle: m's own rounding
// `mRounding` scales both; each product's rounding to single stays on its
// axis; and θ's error ∆θ, from a's own rounding `aRounding` (degrees), the
// degree factor and θ's rounding to single (2u·|θ|), moves x by |y|·∆θ and y
// by |x|·∆θ. On an axis cos and sin are exact and θ brings only a's rounding:
// 500 typed at 90º is (0, 500) with no rounding at all.
struct Components {
    float x, y;
    Rounding rounding;
};
Components componentsWithRounding(float magnitude, double mRounding, float angle, double aRounding, int quadrant,
                                  bool fromVertical)
{
    // On an axis cos and sin are exact: of θ in single precision, cos 90º is
    // -4.4e-8, which a magnitude of 1e6 already shows as an X of -.04.
    const double degrees = directionDegrees(angle, quadrant, fromVertical);
    const double theta = directionRadians(angle, quadrant, fromVertical);
    const double c = num::cosDegrees(degrees, theta), s = num::sinDegrees(degrees, theta);
    const double px = double(magnitude) * c, py = double(magnitude) * s;
    const bool onAxis = std::fmod(degrees, 90.0) == 0.0;
    const double dTheta = aRounding * double(kRd) + (onAxis ? 0.0 : 2 * kUnitRoundoff * std::fabs(theta));
    return {single(px), single(py),
            {mRounding * std::fabs(c) + singleRounding(px) + std::fabs(py) * dTheta,
             mRounding * std::fabs(s) + singleRounding(py) + std::fabs(px) * dTheta}};
}
} // namespace

std::pair<float, float> componentsOf(float magnitude, float angle, int quadrant, bool fromVertical)
{
    const Components c = componentsWithRounding(magnitude, 0, angle, 0, quadrant, fromVertical);
    return {c.x, c.y};
}

std::optional<int> quadrantOfComponents(float x, float y)
{
    if (x > 0 && y > 0)
        return 1;
    if (x < 0 && y > 0)
        return 2;
    if (x < 0 && y < 0)
        return 3;
    if (x > 0 && y < 0)
        return 4;
    return std::nullopt;
}

namespace {
// |v| = √(x² + y²), and the angle from the horizontal axis, atan(y / x) in
// degrees (signed; 0 where it is 0 or not a number).
struct MagnitudeAngle {
    double magnitude, angle;
};
MagnitudeAngle magnitudeAngleOf(float x, float y)
{
    const double t = std::atan(double(y) / double(x));
    return {magnitudeInDouble(x, y), (t != 0 && !std::isnan(t)) ? t * double(kDr) : 0.0};
}
} // namespace

std::pair<std::string, std::string> magnitudeCellsOf(float x, float y)
{
    const MagnitudeAngle m = magnitudeAngleOf(x, y);
    return {num::formatKeepingDigits(m.magnitude, "#.000"),
            m.angle != 0 ? num::format(m.angle, "#.000") : std::string("0")};
}

bool readsAsWritten(const std::string &cell, const std::optional<WrittenNumber> &written)
{
    return written && written->text == cell;
}

float cellNumber(const std::string &cell, const std::optional<WrittenNumber> &written)
{
    return readsAsWritten(cell, written) ? written->value : readSingle(cell);
}

double cellRounding(const std::string &cell, const std::optional<WrittenNumber> &written)
{
    return readsAsWritten(cell, written) ? written->rounding : singleRounding(num::val(cell));
}

void keepVectorForMagnitudeEntry(VectorRow &row)
{
    const float typedX = cellNumber(row.cells.x, row.writtenX), typedY = cellNumber(row.cells.y, row.writtenY);
    row.writtenMag.reset();
    row.writtenAngle.reset();
    if (magnitudeCellsOf(typedX, typedY) != std::pair(row.cells.mag, row.cells.angle))
        return;
    // A component within its rounding may be that rounding alone: its sign
    // would name a quadrant across the axis, so it counts as 0.
    const Rounding rounding{cellRounding(row.cells.x, row.writtenX), cellRounding(row.cells.y, row.writtenY)};
    auto settled = [](float c, double r) { return std::isfinite(r) && std::fabs(double(c)) <= r ? 0.0f : c; };
    const float x = settled(typedX, rounding.x), y = settled(typedY, rounding.y);
    // The numbers the cells were written from, with every digit, and their
    // rounding: their own to single, the degree factor's (u·|angle|), and the
    // components' (which move |v| by at most the larger, and the angle by
    // their sum over |v|).
    const MagnitudeAngle m = magnitudeAngleOf(x, y);
    const double angle = std::fabs(m.angle);
    const double largest = std::max(rounding.x, rounding.y);
    const double turn = m.magnitude > 0 ? (rounding.x + rounding.y) / m.magnitude * double(kDr) : 0.0;
    row.writtenMag = WrittenNumber{single(m.magnitude), row.cells.mag, singleRounding(m.magnitude) + largest};
    row.writtenAngle = WrittenNumber{single(angle), row.cells.angle,
                                     singleRounding(angle) + kUnitRoundoff * angle + turn};
    row.fromVertical = false;
    if (auto q = quadrantOfComponents(x, y)) {
        row.quadrant = *q;
        return;
    }
    // On an axis the angle cell is 0 or 90; each axis is the direction of two
    // codes: +x of 1 (0º) and 4 (360º), +y of 1 and 2 (90º), −x of 2 and 3
    // (180º), −y of 3 and 4 (270º).
    auto either = [&row](int a, int b) {
        if (row.quadrant != a && row.quadrant != b)
            row.quadrant = a;
    };
    if (x > 0)
        either(1, 4);
    else if (x < 0)
        either(2, 3);
    else if (y > 0)
        either(1, 2);
    else if (y < 0)
        either(4, 3);
}

void keepVectorForComponentEntry(VectorRow &row)
{
    const Components c = componentsWithRounding(
        cellNumber(row.cells.mag, row.writtenMag), cellRounding(row.cells.mag, row.writtenMag),
        cellNumber(row.cells.angle, row.writtenAngle), cellRounding(row.cells.angle, row.writtenAngle), row.quadrant,
        row.fromVertical);
    row.cells.x = component(c.x);
    row.cells.y = component(c.y);
    row.writtenX = WrittenNumber{c.x, row.cells.x, c.rounding.x};
    row.writtenY = WrittenNumber{c.y, row.cells.y, c.rounding.y};
}

std::string quadrantPicture(int quadrant, bool fromVertical)
{
    if (quadrant < 1 || quadrant > 4)
        return {};
    return "quad" + std::to_string(quadrant) + (fromVertical ? "vertical" : "horizontal");
}

Resultant describeResultant(float sumX, float sumY, Rounding rounding)
{
    // A sum within its axis's rounding bound may be nothing but that
    // rounding: its sign is noise, and it counts as 0, in its text too (the
    // remainder 2.4e-7 of 10 at 30º and 10 at 210º would read as a result).
    // With one such sum the resultant lies along the other axis as far as the
    // sums can tell; with both it has no direction.
    Resultant r;
    r.sumX = sumX;
    r.sumY = sumY;
    sumX = settledSum(sumX, rounding.x);
    sumY = settledSum(sumY, rounding.y);
    r.xnetText = component(sumX);
    r.ynetText = component(sumY);
    // M = √(Σx² + Σy²)
    r.magnitude = magnitudeOf(sumX, sumY);
    r.magnitudeText = "M = " + component(r.magnitude);
    r.xNegative = sumX < 0;
    r.yNegative = sumY < 0;
    // b = atan(Σy / Σx) in degrees, negative in quadrants 2 and 4
    const float b = single(std::atan(double(sumY) / double(sumX)) * double(kDr));
    const double bd = b;
    auto pictures = [&r](int q) {
        r.pictureOne = quadrantPicture(q, false);
        r.pictureTwo = quadrantPicture(q, true);
    };
    // No resultant, or one whose angle is not a number: the angle read-outs
    // name their angles and show none, and no picture shows an arrow.
    auto noAngle = [&r] {
        r.heading = Heading::None;
        r.angleOne = "θ = --";
        r.angleTwo = "ɸ = --";
        r.fromOrigin = "θ = --";
    };
    if (std::isnan(bd)) {
        noAngle();
    } else if (sumX > 0 && sumY > 0) {
        r.heading = Heading::Quadrant1;
        r.angleOne = "θ = " + F(bd) + "º North of East";
        r.angleTwo = "ɸ = " + F(90.0 - bd) + "º East of North";
        r.fromOrigin = "θ = " + F(bd) + "º";
        pictures(1);
    } else if (sumX < 0 && sumY > 0) {
        r.heading = Heading::Quadrant2;
        r.angleOne = "θ = " + F(bd) + "º North of West";
        r.angleTwo = "ɸ = " + F(bd + 90.0) + "º West of North";
        r.fromOrigin = "θ = " + F(bd + 180.0) + "º";
        pictures(2);
    } else if (sumX < 0 && sumY < 0) {
        r.heading = Heading::Quadrant3;
        r.angleOne = "θ = " + F(bd) + "º South of West";
        r.angleTwo = "ɸ = " + F(90.0 - bd) + "º West of South";
        r.fromOrigin = "θ = " + F(bd + 180.0) + "º";
        pictures(3);
    } else if (sumX > 0 && sumY < 0) {
        r.heading = Heading::Quadrant4;
        r.angleOne = "θ = " + F(bd) + "º South of East";
        r.angleTwo = "ɸ = " + F(bd + 90.0) + "º East of South";
        r.fromOrigin = "θ = " + F(bd + 360.0) + "º";
        pictures(4);
    } else if (sumX > 0) {
        // On an axis the angles are exact and the wording names the axis.
        r.heading = Heading::East;
        r.angleOne = "θ = 0.00º, due East";
        r.angleTwo = "ɸ = 90.00º East of North";
        r.fromOrigin = "θ = 0.00º";
        pictures(1);
    } else if (sumY > 0) {
        r.heading = Heading::North;
        r.angleOne = "θ = 90.00º North of East";
        r.angleTwo = "ɸ = 0.00º, due North";
        r.fromOrigin = "θ = 90.00º";
        pictures(1);
    } else if (sumX < 0) {
        r.heading = Heading::West;
        r.angleOne = "θ = 0.00º, due West";
        r.angleTwo = "ɸ = 90.00º West of North";
        r.fromOrigin = "θ = 180.00º";
        pictures(2);
    } else if (sumY < 0) {
        r.heading = Heading::South;
        r.angleOne = "θ = 90.00º South of East";
        r.angleTwo = "ɸ = 0.00º, due South";
        r.fromOrigin = "θ = 270.00º";
        pictures(4);
    } else {
        noAngle();
    }
    return r;
}

Resultant recompute(VectorTable &table, int currentRow)
{
    // Σx and Σy, each with the bound on its own rounding: each row adds the
    // rounding its component on that axis carries (componentsWithRounding,
    // cellRounding), and each addition its own error.
    SingleSum sumX, sumY;
    for (int r = 0; r < kVectorCount; ++r) {
        VectorRow &row = table[static_cast<size_t>(r)];
        float x = 0, y = 0;
        Rounding rounding;
        if (row.entry == Entry::MagDirection) {
            const Components c = componentsWithRounding(
                cellNumber(row.cells.mag, row.writtenMag), cellRounding(row.cells.mag, row.writtenMag),
                cellNumber(row.cells.angle, row.writtenAngle), cellRounding(row.cells.angle, row.writtenAngle),
                row.quadrant, row.fromVertical);
            x = c.x;
            y = c.y;
            rounding = c.rounding;
            if (r == currentRow) {
                row.cells.x = component(x);
                row.cells.y = component(y);
            }
        } else {
            x = cellNumber(row.cells.x, row.writtenX);
            y = cellNumber(row.cells.y, row.writtenY);
            std::tie(row.cells.mag, row.cells.angle) = magnitudeCellsOf(x, y);
            rounding = {cellRounding(row.cells.x, row.writtenX), cellRounding(row.cells.y, row.writtenY)};
        }
        sumX.add(x, rounding.x);
        sumY.add(y, rounding.y);
    }
    return describeResultant(sumX.value, sumY.value, {sumX.rounding, sumY.rounding});
}

} // namespace velmora::vectors
