#include "tools/vectors/engine/adder.h"

#include "platform/num/num.h"
#include "tools/vectors/engine/magnitude.h"
#include "tools/vectors/engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace velmora::vectors {

namespace {
float single(double v) { return static_cast<float>(v); }
constexpr double kDegrees = 57.2957795131;
} // namespace

int GridState::count() const
{
    return vectorinc < 0 ? 0 : vectorinc > kMaxGridVectors ? kMaxGridVectors : static_cast<int>(vectorinc);
}

std::optional<std::string> angleText(float dx, float dy)
{
    const double q = double(dy) / double(dx);
    double angle = 0;
    if (dx > 0 && dy > 0)
        angle = kDegrees * std::atan(q);
    else if (dx < 0 && dy > 0)
        angle = kDegrees * std::atan(q) + 180;
    else if (dx < 0 && dy < 0)
        angle = kDegrees * std::atan(q) + 180;
    else if (dx > 0 && dy < 0)
        angle = kDegrees * std::atan(q) + 360;
    else if (dx > 0 && dy == 0)
        return std::string("0.00º"); // the mask would print ".00"
    else if (dx == 0 && dy > 0)
        angle = 90;
    else if (dx < 0 && dy == 0)
        angle = 180;
    else if (dx == 0 && dy < 0)
        angle = 270;
    else
        return std::nullopt; // zero, or not a number
    return num::format(angle, "-#.00") + "º";
}

std::string componentText(double value)
{
    return num::formatKeepingDigits(value, "-#.00");
}

std::string magnitudeText(float dx, float dy)
{
    return componentText(magnitudeOf(dx, dy));
}

namespace {
// Vector i's head from its components: head i − 1 + component i head to
// tail, component i from the origin; with the rounding of the additions.
void layOutHead(GridState &s, int i, Method method)
{
    const bool chained = method == Method::HeadToTail;
    SingleSum x{chained ? s.xfvector[i - 1] : 0, chained ? s.headRounding[i - 1].x : 0};
    SingleSum y{chained ? s.yfvector[i - 1] : 0, chained ? s.headRounding[i - 1].y : 0};
    x.add(s.xcomponent[i], s.componentRounding[i].x);
    y.add(s.ycomponent[i], s.componentRounding[i].y);
    s.xfvector[i] = x.value;
    s.yfvector[i] = y.value;
    s.headRounding[i] = {x.rounding, y.rounding};
}

// The step from a head to a point, 0 where it lies within the head's rounding.
double stepFrom(float head, double headRounding, double to)
{
    const double step = to - double(head);
    return withinRounding(step, headRounding) ? 0 : step;
}
} // namespace

void layOutTypedHeads(GridState &s, Method method)
{
    const int n = s.count();
    s.xfvector[0] = 0;
    s.yfvector[0] = 0;
    s.headRounding[0] = {};
    for (int i = 1; i <= n; ++i)
        if (s.typed[i]) // a clicked vector keeps its head
            layOutHead(s, i, method);
}

PointerReadout pointerMoved(GridState &s, std::int64_t x, std::int64_t y, float unit, int width, int height,
                            Method method)
{
    layOutTypedHeads(s, method);
    s.candidate = true;
    s.xposition = num::toInt64(std::trunc(double(x) - double(width) / 2));
    s.yposition = num::toInt64(std::trunc(double(y) - double(height) / 2));
    return candidateReadout(s, unit, width, height, method);
}

PointerReadout candidateReadout(const GridState &s, float unit, int width, int height, Method method)
{
    const double W = width, H = height, g = s.gridsizevalue;
    // per-pixel factors, u / g up to rounding
    const float fx = single(W / g * unit / W);
    const float fy = single(H / g * unit / H);
    float dx = 0, dy = 0;
    if (method == Method::FromOrigin) {
        dx = single(double(fx) * double(s.xposition));
        dy = single(double(fy) * double(0 - s.yposition));
    } else {
        const int n = s.count();
        dx = single(stepFrom(s.xfvector[n], s.headRounding[n].x, double(s.xposition)) * fx);
        dy = single((0 - stepFrom(s.yfvector[n], s.headRounding[n].y, double(s.yposition))) * fy);
    }
    PointerReadout r;
    r.xtext = "∆X = " + componentText(dx);
    r.ytext = "∆Y = " + componentText(dy);
    r.magnitudetext = "Magnitude = " + magnitudeText(dx, dy);
    if (auto a = angleText(dx, dy))
        r.angle = "Angle = " + *a;
    return r;
}

std::optional<VectorRowTexts> addClickedVector(GridState &s, double typedUnit, int width, int height, Method method)
{
    if (s.vectorinc >= kMaxGridVectors)
        return std::nullopt;
    layOutTypedHeads(s, method);
    const int n = s.count() + 1;
    s.vectorinc = n;
    // A clicked vector is kept by its head, whatever was typed at its number.
    s.typed[n] = false;
    s.xfvector[n] = static_cast<float>(s.xposition);
    s.yfvector[n] = static_cast<float>(s.yposition);
    s.headRounding[n] = {}; // a pixel, exactly
    const float unit = single(typedUnit);
    const double W = width, H = height, g = s.gridsizevalue;
    const double exactSx = W / g * unit, exactSy = H / g * unit;
    const float sx = single(exactSx);
    const float sy = single(exactSy);
    double dx = 0, dy = 0;
    // The rounding of the vector in units: that of its start, in pixels, and
    // that of the factors sx and sy and of the unit they are worked out from,
    // which turn a typed vector's pixels back into its units only up to their
    // own rounding.
    Rounding r;
    if (method == Method::HeadToTail) {
        // The step in pixels times the factor in double: in single that
        // product passes 3.4e38 from a unit of about 2e34 on, where the
        // vector itself is still far inside single precision. The step
        // itself is formed in double, where it keeps the digits of both heads.
        const Rounding &start = s.headRounding[n - 1];
        dx = stepFrom(s.xfvector[n - 1], start.x, s.xfvector[n]) * double(sx) / W;
        dy = (0 - stepFrom(s.yfvector[n - 1], start.y, s.yfvector[n])) * double(sy) / H;
        r = {start.x * std::fabs(double(sx)) / W, start.y * std::fabs(double(sy)) / H};
    } else {
        dx = double(s.xfvector[n]) * double(sx) / W;
        dy = -double(s.yfvector[n]) * double(sy) / H;
    }
    s.xunits[n] = dx;
    s.yunits[n] = dy;
    // The factor's rounding, and the unit's, move the vector by the same
    // share of itself: at a unit of 0.3, kept as 0.300000012, a click on a
    // head typed at two squares is off 0 by more than the head's own rounding.
    const double unitShare = singleRoundingShare(typedUnit);
    auto byFactorAndUnit = [unitShare](double v, double exact, float factor) {
        return factor != 0 ? std::fabs(v) * (singleRounding(exact) / std::fabs(double(factor)) + unitShare) : 0.0;
    };
    s.unitsRounding[n] = {r.x + byFactorAndUnit(dx, exactSx, sx), r.y + byFactorAndUnit(dy, exactSy, sy)};
    VectorRowTexts row;
    row.number = num::strInt(n);
    row.dx = componentText(dx);
    row.dy = componentText(dy);
    row.magnitude = magnitudeText(single(dx), single(dy));
    row.angle = angleText(single(dx), single(dy)).value_or("");
    return row;
}

Overall overallOfComponents(const std::vector<VectorInUnits> &rows)
{
    SingleSum x, y;
    for (const VectorInUnits &v : rows) {
        const float vx = single(v.x), vy = single(v.y);
        x.add(vx, singleRounding(v.x) + v.rounding.x);
        y.add(vy, singleRounding(v.y) + v.rounding.y);
    }
    Overall o;
    o.sx = x.settled();
    o.sy = y.settled();
    o.row.dx = componentText(o.sx);
    o.row.dy = componentText(o.sy);
    o.row.magnitude = magnitudeText(o.sx, o.sy);
    o.row.angle = angleText(o.sx, o.sy).value_or("");
    return o;
}

bool addTypedVector(GridState &s)
{
    if (s.vectorinc >= kMaxGridVectors)
        return false;
    const int n = s.count() + 1;
    s.vectorinc = n;
    s.typed[n] = true;
    s.xcomponent[n] = 0;
    s.ycomponent[n] = 0;
    s.xunits[n] = 0;
    s.yunits[n] = 0;
    s.unitsRounding[n] = {};
    s.componentRounding[n] = {};
    return true;
}

bool lastVectorTyped(const GridState &s)
{
    return s.count() > 0 && s.typed[s.count()];
}

void removeLastVector(GridState &s)
{
    if (s.vectorinc > 0)
        s.vectorinc = s.count() - 1;
}

void keepTypedVectors(GridState &s)
{
    int kept = 0;
    for (int i = 1; i <= s.count(); ++i)
        if (s.typed[i]) {
            ++kept;
            s.typed[kept] = true;
            s.xcomponent[kept] = s.xcomponent[i];
            s.ycomponent[kept] = s.ycomponent[i];
            s.xunits[kept] = s.xunits[i];
            s.yunits[kept] = s.yunits[i];
            s.unitsRounding[kept] = s.unitsRounding[i];
            s.componentRounding[kept] = s.componentRounding[i];
        }
    s.vectorinc = kept;
}

Overall overallOfGrid(const GridState &s)
{
    std::vector<VectorInUnits> values;
    for (int i = 1; i <= s.count(); ++i)
        values.push_back({s.xunits[i], s.yunits[i], s.unitsRounding[i]});
    return overallOfComponents(values);
}

std::pair<double, double> manualComponents(const ManualRow &row, ManualEntry entry)
{
    auto blank = [](const std::string &t) { return t.find_first_not_of(" \t") == std::string::npos; };
    const bool noComponents = blank(row.dx) && blank(row.dy);
    const bool noMagnitude = blank(row.magnitude) && blank(row.angle);
    if (entry == ManualEntry::Components && noComponents && !noMagnitude)
        entry = ManualEntry::MagnitudeDirection;
    else if (entry == ManualEntry::MagnitudeDirection && noMagnitude && !noComponents)
        entry = ManualEntry::Components;
    if (entry == ManualEntry::Components)
        return {num::val(row.dx), num::val(row.dy)};
    // ∆X = M·cos a, ∆Y = M·sin a  (a in degrees counter-clockwise from +x),
    // exact on the axes: 10 at 360º is (10, 0), not a ∆Y of -1.9e-11 that
    // would word its direction 360.00º where (10, 0) reads 0.00º.
    const double m = num::val(row.magnitude);
    const double degrees = num::val(row.angle);
    const double a = degrees / kDegrees;
    return {m * num::cosDegrees(degrees, a), m * num::sinDegrees(degrees, a)};
}

bool placeManualHeads(GridState &s, const std::vector<ManualRow> &rows, ManualEntry entry, double typedUnit,
                      Method method)
{
    const int n = s.count();
    for (int i = 1; i <= n; ++i) {
        const size_t r = static_cast<size_t>(i - 1);
        const auto [x, y] = r < rows.size() ? manualComponents(rows[r], entry) : std::pair<double, double>{0, 0};
        s.typed[i] = true;
        s.xunits[i] = x;
        s.yunits[i] = y;
        s.unitsRounding[i] = {};
    }
    return scaleVectors(s, typedUnit, method);
}

bool scaleVectors(GridState &s, double typedUnit, Method method)
{
    const float unit = single(typedUnit);
    if (unit == 0 || !std::isfinite(unit))
        return false;
    // The unit kept in single moves every vector laid out through it by the
    // same share of its length: at 0.3 a typed 0.6 lies at 49.999998 pixels.
    const double unitShare = singleRoundingShare(typedUnit);
    // Every vector, typed or clicked, keeps its value in units and is drawn
    // afresh from it, so that a line of the grid stands for `unit` along
    // every vector and the rows, the picture and the overall vector agree.
    s.xfvector[0] = 0;
    s.yfvector[0] = 0;
    s.headRounding[0] = {};
    for (int i = 1; i <= s.count(); ++i) {
        s.xivector[i] = 0;
        s.yivector[i] = 0;
        // 25 pixels per grid line, `unit` user units per grid line; y up in units, down in pixels
        const double perUnit = 25.0 / std::fabs(double(unit));
        const double px = 25.0 * s.xunits[i] / double(unit), py = -25.0 * s.yunits[i] / double(unit);
        s.xcomponent[i] = single(px);
        s.ycomponent[i] = single(py);
        s.componentRounding[i] = {singleRounding(px) + s.unitsRounding[i].x * perUnit + std::fabs(px) * unitShare,
                                  singleRounding(py) + s.unitsRounding[i].y * perUnit + std::fabs(py) * unitShare};
        // A clicked vector is laid out as a typed one here, and from then on
        // kept by the head this gives it.
        layOutHead(s, i, method);
    }
    return true;
}

} // namespace velmora::vectors
