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

std::pair<float, float> componentsOf(float magnitude, float angle, int quadrant, bool fromVertical)
{
    // On an axis cos and sin are exact: of θ in single precision, cos 90º is
    // -4.4e-8, which a magnitude of 1e6 already shows as an X of -.04.
    const double degrees = directionDegrees(angle, quadrant, fromVertical);
    const double theta = directionRadians(angle, quadrant, fromVertical);
    return {single(double(magnitude) * num::cosDegrees(degrees, theta)),
            single(double(magnitude) * num::sinDegrees(degrees, theta))};
}

namespace {
constexpr double u = kUnitRoundoff;

// Bound, to first order in u, on the rounding in the components (x, y) of a
// magnitude m at angle a (degrees) and direction θ (radians):
// u·(|x| + |y|)·(2 + |a|·π/180 + 2|θ|). m and the products m·cos θ, m·sin θ
// are each rounded once, and θ carries the rounding of a, of the degree
// factor and of θ itself, which moves x by |y|·∆θ and y by |x|·∆θ.
double directionRounding(float x, float y, float a, double theta)
{
    return u * (std::fabs(x) + std::fabs(y)) * (2 + std::fabs(double(a)) * double(kRd) + 2 * std::fabs(theta));
}

// Bound on the rounding in the components (x, y) a row entered by components
// counts: a typed one is rounded once, u·(|x| + |y|); one written from the
// row's magnitude and angle at a mode switch carries the rounding of that
// direction.
double componentsRounding(const VectorRow &row, float x, float y)
{
    double r = u * (std::fabs(x) + std::fabs(y));
    if (readsAsWritten(row.cells.x, row.writtenX))
        r = std::max(r, row.writtenX->rounding);
    if (readsAsWritten(row.cells.y, row.writtenY))
        r = std::max(r, row.writtenY->rounding);
    return r;
}
} // namespace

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
    return {num::format(m.magnitude, "#.000"), m.angle != 0 ? num::format(m.angle, "#.000") : std::string("0")};
}

bool readsAsWritten(const std::string &cell, const std::optional<WrittenNumber> &written)
{
    return written && written->text == cell;
}

float cellNumber(const std::string &cell, const std::optional<WrittenNumber> &written)
{
    return readsAsWritten(cell, written) ? written->value : readSingle(cell);
}

void keepVectorForMagnitudeEntry(VectorRow &row)
{
    const float typedX = cellNumber(row.cells.x, row.writtenX), typedY = cellNumber(row.cells.y, row.writtenY);
    row.writtenMag.reset();
    row.writtenAngle.reset();
    if (magnitudeCellsOf(typedX, typedY) != std::pair(row.cells.mag, row.cells.angle))
        return;
    // A component within the rounding may be that rounding alone (10 at 90º
    // written as components is x = -4.4e-7): its sign would name a quadrant
    // across the axis, so it counts as 0.
    const double rounding = componentsRounding(row, typedX, typedY);
    auto settled = [rounding](float c) {
        return std::isfinite(rounding) && std::fabs(double(c)) <= rounding ? 0.0f : c;
    };
    const float x = settled(typedX), y = settled(typedY);
    // The numbers the cells were written from, with every digit.
    const MagnitudeAngle m = magnitudeAngleOf(x, y);
    row.writtenMag = WrittenNumber{single(m.magnitude), row.cells.mag};
    row.writtenAngle = WrittenNumber{single(std::fabs(m.angle)), row.cells.angle};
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
    const float magnitude = cellNumber(row.cells.mag, row.writtenMag);
    const float angle = cellNumber(row.cells.angle, row.writtenAngle);
    const auto [x, y] = componentsOf(magnitude, angle, row.quadrant, row.fromVertical);
    const double rounding = directionRounding(x, y, angle, directionRadians(angle, row.quadrant, row.fromVertical));
    row.cells.x = num::format(x, "-#.00");
    row.cells.y = num::format(y, "-#.00");
    row.writtenX = WrittenNumber{x, row.cells.x, rounding};
    row.writtenY = WrittenNumber{y, row.cells.y, rounding};
}

std::string quadrantPicture(int quadrant, bool fromVertical)
{
    if (quadrant < 1 || quadrant > 4)
        return {};
    return "quad" + std::to_string(quadrant) + (fromVertical ? "vertical" : "horizontal");
}

Resultant describeResultant(float sumX, float sumY, double rounding)
{
    Resultant r;
    r.sumX = sumX;
    r.sumY = sumY;
    r.xnetText = num::format(sumX, "-#.00");
    r.ynetText = num::format(sumY, "-#.00");
    // M = √(Σx² + Σy²)
    r.magnitude = magnitudeOf(sumX, sumY);
    r.magnitudeText = "M = " + num::format(r.magnitude, "-#.00");
    // A sum within the rounding bound may be nothing but that rounding: its
    // sign is noise, and it counts as 0. With one such sum the resultant lies
    // along the other axis as far as the sums can tell; with both (which
    // takes in every resultant no longer than the bound) it has no direction.
    sumX = settledSum(sumX, rounding);
    sumY = settledSum(sumY, rounding);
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
    // Running bound on the rounding in Σx and Σy, to first order in the unit
    // roundoff u: each row adds the rounding its components carry (see
    // directionRounding and componentsRounding), and each sum adds u·|sum| at
    // every addition of a non-zero term.
    double rounding = 0;
    float sumX = 0, sumY = 0;
    for (int r = 0; r < kVectorCount; ++r) {
        VectorRow &row = table[static_cast<size_t>(r)];
        float x = 0, y = 0;
        if (row.entry == Entry::MagDirection) {
            const float magnitude = cellNumber(row.cells.mag, row.writtenMag);
            const float a = cellNumber(row.cells.angle, row.writtenAngle);
            std::tie(x, y) = componentsOf(magnitude, a, row.quadrant, row.fromVertical);
            if (r == currentRow) {
                row.cells.x = num::format(x, "-#.00");
                row.cells.y = num::format(y, "-#.00");
            }
            rounding += directionRounding(x, y, a, directionRadians(a, row.quadrant, row.fromVertical));
        } else {
            x = cellNumber(row.cells.x, row.writtenX);
            y = cellNumber(row.cells.y, row.writtenY);
            std::tie(row.cells.mag, row.cells.angle) = magnitudeCellsOf(x, y);
            rounding += componentsRounding(row, x, y);
        }
        sumX = sumX + x;
        sumY = sumY + y;
        rounding += additionRounding(x, sumX) + additionRounding(y, sumY);
    }
    return describeResultant(sumX, sumY, rounding);
}

} // namespace velmora::vectors
