#include "tools/thermo/engine/exchange.h"

#include "platform/num/num.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmora::thermo {

namespace {

bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

// new = old + k·difference, the difference already rounded to float.
float advance(float old, double k, float difference)
{
    return float(double(old) + k * double(difference));
}

bool sameBits(float x, float y)
{
    return x == y || (std::isnan(x) && std::isnan(y));
}

// The temperatures and accumulators: what a run shows.
bool nothingShown(const State &a, const State &b)
{
    return sameBits(a.temp1, b.temp1) && sameBits(a.temp2, b.temp2) && sameBits(a.dq, b.dq) &&
           sameBits(a.dq2, b.dq2) && sameBits(a.dq3, b.dq3) && sameBits(a.dq4, b.dq4);
}

bool unchanged(const State &a, const State &b)
{
    return nothingShown(a, b) && a.restA == b.restA && a.restB == b.restB;
}

constexpr double kPicture = 415.0;

} // namespace

float phaseCapacity(float t, float melt, float vapor, float cSolid, float cLiquid, float cVapor)
{
    if (t < melt)
        return cSolid;
    if (t < vapor)
        return cLiquid;
    return cVapor;
}

float bodyCapacity(const Body &b, float t, float toward)
{
    // Exactly at a phase point, the phase below when it cools.
    const float phase = toward < t ? std::nextafter(t, -std::numeric_limits<float>::infinity()) : t;
    const float c = phaseCapacity(phase, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor);
    return b.variable && phase < b.melt ? debyeCapacity(t, b.debye, b.cSolid) : c;
}

float mixingTemperature(float ca, float ta0, float ma, float cb, float tb0, float mb)
{
    const float numerator = ca * ta0 * ma + cb * tb0 * mb;
    const float denominator = ca * ma + cb * mb;
    return float(double(numerator) / double(denominator));
}

float timeConstant(float r, float c, float m, float area)
{
    const float product = r * c * m;
    return float(double(product) / double(area));
}

float finalTemperature(const State &s, const Inputs &in)
{
    if (!in.finite)
        return in.b.t0;
    const Body &a = in.a;
    const Body &b = in.b;
    const float ca = phaseCapacity(s.temp1, a.melt, a.vapor, a.cSolid, a.cLiquid, a.cVapor);
    const float cb = phaseCapacity(s.temp2, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor);
    return mixingTemperature(ca, a.t0, a.mass, cb, b.t0, b.mass);
}

std::vector<std::string> nonPositiveInputs(const Inputs &in)
{
    std::vector<std::string> names;
    auto need = [&names](const std::string &side, const char *label, float v) {
        if (!positiveFinite(v))
            names.push_back(side + ": " + label);
    };
    // B takes in what A gives off, so its own resistance sets nothing.
    auto body = [&need](const std::string &side, const Body &b, bool resistance) {
        need(side, "To", b.t0);
        need(side, "m", b.mass);
        if (resistance)
            need(side, "R", b.resistance);
        need(side, "C-Solid", b.cSolid);
        need(side, "C-Liquid", b.cLiquid);
        need(side, "C-Vapor", b.cVapor);
    };
    body("System A", in.a, true);
    if (in.finite)
        body("System B", in.b, false);
    else
        need("Heat Bath", "To", in.b.t0);
    if (!positiveFinite(in.area))
        names.push_back("Contact area");
    return names;
}

std::string nonPositiveMessage(const std::vector<std::string> &names)
{
    std::string text = "To start, these must be positive numbers:";
    for (const std::string &n : names)
        text += "\r\n" + n;
    return text;
}

namespace {

// What a body is made of between two phase points: a fixed capacity, or a
// solid following Debye's law.
struct Phase {
    double mass = 0;
    double c = 0;     // cal/(g·K); for a Debye solid its C-Solid
    double theta = 0; // > 0: a Debye solid
};

// The phase a body at t is in as it moves in direction dir (+1 warming, −1
// cooling): exactly at a phase point, the phase it moves into.
Phase phaseOf(const Body &b, float t, int dir)
{
    const float toward = dir > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    const float at = dir < 0 ? std::nextafter(t, toward) : t;
    Phase p;
    p.mass = b.mass;
    p.c = phaseCapacity(at, b.melt, b.vapor, b.cSolid, b.cLiquid, b.cVapor);
    if (b.variable && at < b.melt && b.debye > 0 && std::isfinite(b.debye)) {
        p.c = b.cSolid;
        p.theta = b.debye;
    }
    return p;
}

// Heat content and entropy per gram up to a temperature within one phase, up
// to a constant that cancels in every difference.
double energyOf(const Phase &p, double t)
{
    return p.theta > 0 ? p.c * p.theta * debyeEnergy(t / p.theta) : p.c * t;
}

double entropyOf(const Phase &p, double t)
{
    return p.theta > 0 ? p.c * debyeEntropy(t / p.theta) : p.c * std::log(t);
}

// The temperature at which a phase's heat content, from t0, has changed by
// `heat` (cal, signed), between lo and hi. A Debye solid's heat content is
// convex in T with slope m·C-Solid·D > 0, so Newton's method, kept inside
// the bracket by bisection, finds it.
double temperatureAfter(const Phase &p, double t0, double heat, double lo, double hi)
{
    if (!(p.theta > 0))
        return std::clamp(t0 + heat / (p.mass * p.c), lo, hi);
    const double goal = energyOf(p, t0) + heat / p.mass;
    double t = std::clamp(t0, lo, hi);
    for (int i = 0; i < 100; ++i) {
        const double miss = energyOf(p, t) - goal;
        if (miss > 0)
            hi = t;
        else
            lo = t;
        const double slope = p.c * debyeFunction(t / p.theta);
        double next = slope > 0 ? t - miss / slope : 0.5 * (lo + hi);
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - t) <= 1e-13 * t || hi - lo <= 1e-13 * hi)
            return next;
        t = next;
    }
    return t;
}

// Heat a body takes in (cal, negative when it gives heat off) and the
// entropy it gains (cal/K) while its temperature moves from `from` to `to`
// with no plateau between: summed over the phases it passes, each with its
// own capacity.
struct Sensible {
    double heat = 0, entropy = 0;
};

// The phase points strictly between two temperatures, in the order met.
std::array<float, 2> pointsBetween(const Body &b, float from, float to, int &count)
{
    std::array<float, 2> points{};
    count = 0;
    auto between = [from, to](float p) { return (from < p && p < to) || (to < p && p < from); };
    for (const float p : {b.melt, b.vapor})
        if (between(p))
            points[size_t(count++)] = p;
    if (count == 2 && std::fabs(double(points[0]) - from) > std::fabs(double(points[1]) - from))
        std::swap(points[0], points[1]);
    return points;
}

Sensible sensible(const Body &b, float from, float to)
{
    Sensible s;
    if (from == to)
        return s;
    const int dir = to > from ? 1 : -1;
    int count = 0;
    const std::array<float, 2> points = pointsBetween(b, from, to, count);
    float start = from;
    for (int i = 0; i <= count; ++i) {
        const float end = i < count ? points[size_t(i)] : to;
        const Phase p = phaseOf(b, start, dir);
        s.heat += p.mass * (energyOf(p, end) - energyOf(p, start));
        s.entropy += p.mass * (entropyOf(p, end) - entropyOf(p, start));
        start = end;
    }
    return s;
}

// The temperature a body reaches from `from` by taking in `heat` (cal,
// signed) with no plateau in the way, at most `bound`.
float temperatureAfter(const Body &b, float from, double heat, float bound)
{
    const int dir = heat > 0 ? 1 : -1;
    int count = 0;
    const std::array<float, 2> points = pointsBetween(b, from, bound, count);
    float start = from;
    double left = heat;
    for (int i = 0; i <= count; ++i) {
        const float end = i < count ? points[size_t(i)] : bound;
        const Phase p = phaseOf(b, start, dir);
        const double part = p.mass * (energyOf(p, end) - energyOf(p, start));
        if (i < count && std::fabs(part) <= std::fabs(left)) {
            left -= part;
            start = end;
            continue;
        }
        const double lo = dir > 0 ? double(start) : double(end);
        const double hi = dir > 0 ? double(end) : double(start);
        return float(temperatureAfter(p, start, left, std::max(lo, 0.0), hi));
    }
    return bound;
}

// A plateau a body meets: its phase point, the accumulator that counts the
// net latent heat passed there and the side it counts from.
struct Stop {
    float point = 0;
    float *acc = nullptr; // null: no open plateau ahead
    int *side = nullptr;
    float limit = 0;
};

// The latent heat a plateau at the body's point still takes in, cal, moving
// in direction dir: the rest of its limit from the side the accumulator
// counts from (or from a point not reached yet), what it holds the other way.
double room(float acc, int side, float limit, int dir)
{
    return side == -dir ? double(acc) : double(limit) - double(acc);
}

double room(const Stop &s, int dir)
{
    return room(*s.acc, *s.side, s.limit, dir);
}

// The nearest phase point at or ahead of t in direction dir with latent heat
// left to pass that way. A body is on that plateau only when it is at the
// point coming from the side it leaves: at or above it while cooling (vapour
// condensing, liquid freezing), at or below it while warming.
Stop stopAhead(float t, int dir, float melt, float *accMelt, int *sideMelt, float limitMelt, float vapor,
               float *accVapor, int *sideVapor, float limitVapor)
{
    Stop s;
    auto consider = [&](float point, float *acc, int *side, float limit) {
        const bool ahead = dir > 0 ? point >= t : point <= t;
        if (ahead && room(*acc, *side, limit, dir) > 0 &&
            (!s.acc || std::fabs(double(point) - double(t)) < std::fabs(double(s.point) - double(t))))
            s = Stop{point, acc, side, limit};
    };
    consider(melt, accMelt, sideMelt, limitMelt);
    consider(vapor, accVapor, sideVapor, limitVapor);
    return s;
}

Stop stopOfA(State &n, const Body &a, int dir)
{
    return stopAhead(n.temp1, dir, a.melt, &n.dq2, &n.dq2Side, n.heattomelt, a.vapor, &n.dq, &n.dqSide,
                     n.heattovapor);
}

Stop stopOfB(State &n, const Body &b, int dir)
{
    return stopAhead(n.temp2, dir, b.melt, &n.dq4, &n.dq4Side, n.heattomelt2, b.vapor, &n.dq3, &n.dq3Side,
                     n.heattovapor2);
}

// A body that reaches a point, or stands on it at Start, counts from the side
// it comes from: the phase it leaves.
void arriveAt(const Stop &s, int dir)
{
    if (*s.side == 0)
        *s.side = dir;
}

// Latent heat passed on a plateau: what the body took in and what its float
// accumulator shows of it, cal, both along the body's direction.
struct Passed {
    double taken = 0, shown = 0;
};

// Passes latent heat on the plateau the body stands on, moving in direction
// dir: up to `heat` cal and no more than is left to pass that way.
Passed passLatent(const Stop &s, int dir, double heat)
{
    arriveAt(s, dir);
    const double left = room(s, dir);
    Passed p;
    p.taken = std::min(heat, left);
    const float before = *s.acc;
    if (*s.side == dir)
        *s.acc = p.taken >= left ? s.limit : float(double(*s.acc) + p.taken);
    else
        *s.acc = p.taken >= left ? 0.0f : float(double(*s.acc) - p.taken);
    p.shown = std::fabs(double(*s.acc) - double(before));
    return p;
}

// Moves of A of fewer float steps than this are taken by their heat.
// Rounded to whole steps, a move of n steps passes up to 1/(2n) more or less
// heat than the contact does, and a heavy A's move stays the same for many
// ticks (while B is on a plateau, or for thousands of ticks against the
// bath), so the error does not average out: from 64 steps on it is under 1 %.
constexpr double kFewFloatSteps = 64;

// Whether a float moving from `from` to `to` moves by fewer than
// kFewFloatSteps of its float steps.
bool fewFloatSteps(float from, float to)
{
    if (from == to)
        return true;
    const double step = std::fabs(double(std::nextafter(from, to)) - double(from));
    return std::fabs(double(to) - double(from)) < kFewFloatSteps * step;
}

// What one tick exchanged: the heat A took in (cal, negative when it gave
// heat off) and the entropy each side gained (cal/K).
struct Exchanged {
    double heatA = 0, entropyA = 0, entropyB = 0;
};

// The heat (cal) that moves what a body at t shows by one float step as it
// moves in direction dir toward `toward`: the accumulator of the plateau it
// stands on, or else its temperature.
double oneFloatStep(const Stop &stop, const Body &b, float t, float toward, int dir)
{
    if (stop.acc && stop.point == t) {
        const float acc = *stop.acc;
        const float away = *stop.side == -dir ? 0.0f : std::numeric_limits<float>::infinity();
        return std::fabs(double(std::nextafter(acc, away)) - double(acc));
    }
    return std::fabs(sensible(b, t, std::nextafter(t, toward)).heat);
}

// A's move by its heat: it takes in `heat` (cal, in direction dir) and shows
// what its float temperature can of that and of the heat it kept from
// earlier ticks. A Debye solid moves so always; a body of fixed capacity
// when the exchange law's float step moves it by only a few float steps or
// none: a heavy body, whose whole steps would pass more or less heat than
// the contact, and the end of a run with a small contact area, where it
// would otherwise stop kelvins short of the balance while the contact still
// passes heat.
// Stopped at `bound` (the other side or a plateau), it takes no more than
// brings it there.
void moveByHeat(State &n, const Body &a, int dir, double heat, float bound, Exchanged &x)
{
    const float from = n.temp1;
    const double kept = dir * n.restA; // along dir
    const double total = kept + heat;
    const float to = total > 0 ? temperatureAfter(a, from, dir * total, bound) : from;
    const Sensible s = sensible(a, from, to);
    const double shown = dir * s.heat;
    const double taken = to == bound ? std::clamp(shown - kept, 0.0, heat) : heat;
    n.temp1 = to;
    n.restA = dir * (kept + taken - shown);
    x.heatA = dir * taken;
    // dQ/T at the temperature at which A took the heat in: within the range
    // it passed in this tick.
    double at = s.entropy != 0 ? s.heat / s.entropy : double(from);
    at = std::clamp(at, double(std::min(from, to)), double(std::max(from, to)));
    x.entropyA = x.heatA / at;
}

// A's part of a tick: it takes in `heat` (cal, in direction dir) by doing
// one thing: passing latent heat on the plateau it is on, or moving toward
// the next plateau, where it stops. `plainK`, when not negative, is the
// factor of an ordinary step of a fixed capacity, which moves A by
// k·(TB − TA) as the plain exchange law has it. A move of the float
// accumulator or temperature by only a few float steps takes exactly
// `heat`, and what the float cannot show of it waits in A's reserve.
void moveA(State &n, const Inputs &in, int dir, double heat, double plainK, Exchanged &x)
{
    const Body &a = in.a;
    const Stop stop = stopOfA(n, a, dir);
    if (stop.acc && stop.point == n.temp1) {
        const float before = *stop.acc;
        const Passed plain = passLatent(stop, dir, heat);
        if (plain.shown > 0 && (plain.shown == plain.taken || !fewFloatSteps(before, *stop.acc))) {
            // What the accumulator holds is what A passed.
            x.heatA = dir * plain.shown;
        } else {
            *stop.acc = before;
            const double total = dir * n.restA + heat;
            const Passed kept = total > 0 ? passLatent(stop, dir, total) : Passed{};
            n.restA = dir * (total - kept.shown);
            x.heatA = dir * heat;
        }
        x.entropyA = x.heatA / double(n.temp1);
        return;
    }
    const float from = n.temp1;
    // No further than the plateau ahead or the other side's temperature.
    const float other = n.temp2;
    const float bound = stop.acc && (dir > 0 ? stop.point < other : stop.point > other) ? stop.point : other;
    float to;
    if (plainK >= 0) {
        to = advance(from, plainK, n.temp2 - from);
        if (dir > 0 ? to > bound : to < bound)
            to = bound;
    } else if (phaseOf(a, from, dir).theta > 0) {
        to = from;
    } else {
        to = temperatureAfter(a, from, dir * heat, bound);
    }
    if (fewFloatSteps(from, to)) {
        moveByHeat(n, a, dir, heat, bound, x);
    } else {
        const Sensible s = sensible(a, from, to);
        n.temp1 = to;
        x.heatA = s.heat;
        x.entropyA = s.entropy;
    }
    if (stop.acc && n.temp1 == stop.point)
        arriveAt(stop, dir);
}

// B's part with two finite systems: it takes in what A gave off, on its
// plateau up to the latent heat left there, in its temperature beyond, and
// so on until the heat is placed. Heat too little to move B's float
// temperature is kept for the next tick rather than lost, so that B takes
// in all that A gives off even when A is held on a plateau.
void moveB(State &n, const Inputs &in, int dir, Exchanged &x)
{
    const Body &b = in.b;
    const float start = n.temp2;
    const double given = -x.heatA; // heat into B, in B's direction dir
    double left = given + n.restB;
    n.restB = 0;
    const double placed = left;
    double entropy = 0; // of the heat placed, cal/K
    for (int part = 0; part < 6 && left * dir > 0; ++part) {
        const Stop stop = stopOfB(n, b, dir);
        if (stop.acc && stop.point == n.temp2) {
            const Passed p = passLatent(stop, dir, std::fabs(left));
            entropy += dir * p.taken / double(n.temp2);
            left -= dir * p.taken;
            // What float does not hold of it waits for the next tick.
            n.restB += dir * (p.taken - p.shown);
            continue;
        }
        const float from = n.temp2;
        float to = from;
        if (stop.acc) {
            // B steps onto a plateau only where A's temperature lets it:
            // one past A would carry B past its partner.
            const bool pastA =
                dir > 0 ? stop.point > std::max(n.temp1, from) : stop.point < std::min(n.temp1, from);
            const Sensible reach = sensible(b, from, stop.point);
            if (!pastA && std::fabs(reach.heat) <= std::fabs(left)) {
                n.temp2 = stop.point;
                arriveAt(stop, dir);
                entropy += reach.entropy;
                left -= reach.heat;
                continue;
            }
            to = temperatureAfter(b, from, left, stop.point);
        } else {
            to = temperatureAfter(b, from, left,
                                  dir > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::min());
        }
        // Rounding may not carry B past A.
        to = dir > 0 ? std::min(to, std::max(n.temp1, from)) : std::max(to, std::min(n.temp1, from));
        if (stop.acc && to == stop.point)
            arriveAt(stop, dir);
        const Sensible moved = sensible(b, from, to);
        entropy += moved.heat != 0 ? left * (moved.entropy / moved.heat) : left / double(from);
        n.temp2 = to;
        n.restB += left - moved.heat;
        left = 0;
    }
    n.restB += left; // none placed: kept for the ticks to come
    // dQ/T for the heat A gave off, at the temperature at which B took the
    // heat in: within the range B passed in this tick.
    double at = entropy != 0 ? placed / entropy : double(start);
    at = std::clamp(at, double(std::min(start, n.temp2)), double(std::max(start, n.temp2)));
    x.entropyB = given / at;
}

} // namespace

namespace {

// The temperature dots of A at ta and of the bath or B at tb on the scale of
// the start temperatures ta0 and tb0: the hotter start at y = 0, the colder
// at y = 415. Equal starts give no scale and no dots.
//   yA = (hot − ta)·415 / (hot − cold),  yB = 415 − (tb − cold)·415 / (hot − cold)
void placeTemperatureDots(Dots &dots, float ta0, float tb0, float ta, float tb)
{
    dots.aStartedHotter = ta0 > tb0;
    const float hot = dots.aStartedHotter ? ta0 : tb0;
    const float cold = dots.aStartedHotter ? tb0 : ta0;
    const float range = hot - cold;
    dots.temperature = range != 0;
    if (dots.temperature) {
        dots.yA = double(hot - ta) * kPicture / double(range);
        dots.yB = kPicture - double(tb - cold) * kPicture / double(range);
    }
}

} // namespace

Tick step(State &s, const Inputs &in)
{
    Tick tick;
    State n = s;
    const Body &a = in.a;
    const Body &b = in.b;
    const float ta = n.temp1, tb = n.temp2;

    // A run that would divide by zero, take the log of a non-positive ratio
    // or step by a non-number ends here, before it writes anything.
    if (!positiveFinite(ta) || !positiveFinite(tb) || !positiveFinite(a.t0) || !positiveFinite(b.t0) ||
        !positiveFinite(in.dt)) {
        tick.ending = Ending::Invalid;
        return tick;
    }

    tick.tf = finalTemperature(s, in);

    n.time = n.time + in.dt;

    // Capacities from the temperatures before the step.
    const float capA = bodyCapacity(a, ta, tb);
    const float capB = bodyCapacity(b, tb, ta);
    const float tauA = timeConstant(a.resistance, capA, a.mass, in.area);
    const float heatCapacityA = a.mass * capA; // cal/K
    const float heatCapacityB = b.mass * capB;
    if (!positiveFinite(tauA) || (in.finite && !positiveFinite(heatCapacityB))) {
        tick.ending = Ending::Invalid;
        return tick;
    }
    const double kA = double(in.dt) / double(tauA);

    n.heattovapor = a.latentVapor * a.mass;
    n.heattomelt = a.mass * a.latentMelt;
    if (in.finite) {
        n.heattovapor2 = b.latentVapor * b.mass;
        n.heattomelt2 = b.mass * b.latentMelt;
    }

    // Heat flows from the hotter body to the colder: A warms (dir +1) or
    // cools (−1). With two finite systems that start level nothing moves.
    const int dir = ta < tb ? 1 : ta > tb ? -1 : 0;
    Exchanged x;
    double leastShown = 0; // the least heat that moves what either body shows by one float step, cal
    if (dir != 0 && (!in.finite || a.t0 != b.t0)) {
        // The contact passes dt·area/RA calories per kelvin of difference,
        // kA·mA·CA, whether A's temperature moves or A is on a plateau.
        const double contact = kA * double(heatCapacityA) * std::fabs(double(tb - ta));
        // A does one thing in a tick: it passes latent heat on its plateau,
        // or moves no further than the next one.
        const Stop stopA = stopOfA(n, a, dir);
        const bool heldA = stopA.acc && stopA.point == ta;
        const double reachA = stopA.acc && !heldA ? std::fabs(sensible(a, ta, stopA.point).heat)
                                                  : std::numeric_limits<double>::infinity();
        // A body goes onto its plateau where its temperature reaches the
        // point, not before: so two bodies meet at one temperature, and a
        // step that would pass the point stops on it with the heat of that
        // move.
        const double heat = std::min(contact, heldA ? room(stopA, dir) : reachA);
        // A heavy body may show nothing of a tick's heat while a light one
        // still moves by it, so a finite B counts as well as A.
        leastShown = oneFloatStep(stopA, a, ta, tb, dir);
        if (in.finite)
            leastShown = std::min(leastShown, oneFloatStep(stopOfB(n, b, -dir), b, tb, ta, -dir));
        // An ordinary step of a fixed capacity moves A by k·(TB − TA), as
        // the exchange law has it; any other is worked out from its heat.
        const double plainK = heat == contact && !(phaseOf(a, ta, dir).theta > 0) ? kA : -1;
        const double passed = heat;
        // A's move of only a few float steps passes exactly the contact's
        // heat, A's rounding kept in its reserve: B or the bath takes that
        // heat, not A's move rounded to whole steps of A's temperature.
        auto exchange = [&](State &m, double q, double k) {
            Exchanged e;
            moveA(m, in, dir, q, k, e);
            if (in.finite)
                moveB(m, in, -dir, e);
            return e;
        };
        // No body is carried past the other: with two finite systems the
        // heat is at most the least that brings both to one temperature
        // (the bath bounds A's move itself). The full tick is tried first;
        // only the tick in which the two meet searches for that heat.
        auto met = [dir](const State &m) { return dir * (double(m.temp2) - double(m.temp1)) <= 0; };
        const State before = n;
        x = exchange(n, passed, plainK);
        if (in.finite && met(n)) {
            double lo = 0, hi = passed;
            for (int i = 0; i < 200 && hi - lo > 1e-13 * hi; ++i) {
                const double mid = 0.5 * (lo + hi);
                State m = before;
                exchange(m, mid, -1);
                (met(m) ? hi : lo) = mid;
            }
            n = before;
            x = exchange(n, hi, -1);
        }
    }
    if (!in.finite) {
        // The bath took in what A gave off at its own temperature, and keeps
        // its start temperature.
        x.entropyB = -x.heatA / double(tb);
        n.temp2 = b.t0;
    }

    // dS = dQ/T for each side; the heat one gives off the other takes in.
    n.sa = n.sa + kJoulesPerCalorie * x.entropyA;
    n.sb = n.sb + kJoulesPerCalorie * x.entropyB;
    const float ta1 = n.temp1, tb1 = n.temp2;

    const bool converged = std::fabs(double(ta1 - tb1)) < 0.01;
    // A tick that shows nothing may still add to a reserve; when a run's
    // whole row limit of such ticks would move neither body's temperature
    // nor an accumulator in play by one float step, the run cannot move on.
    const bool tooLittle =
        dir != 0 && nothingShown(s, n) && std::fabs(x.heatA) * double(ExchangeRun::kRowCap) < leastShown;
    if (!converged && (unchanged(s, n) || tooLittle)) {
        tick.ending = Ending::Stalled;
        return tick;
    }

    s = n;
    tick.recorded = true;
    tick.ending = converged ? Ending::Converged : Ending::Running;
    tick.sample = Sample{n.time, ta1, tb1, float(n.sa), float(n.sb)};

    Dots &dots = tick.dots;
    dots.x = double(n.time) / double(in.span) * kPicture;
    // The temperature dots' heights are the run's to place, on the scale of
    // its start temperatures (ExchangeRun::tick).
    dots.sa = tick.sample.sa;
    dots.sb = tick.sample.sb;
    return tick;
}

Tick firstMoment(const State &s, const Inputs &in)
{
    Tick tick;
    tick.tf = finalTemperature(s, in);
    tick.sample = Sample{s.time, s.temp1, s.temp2, float(s.sa), float(s.sb)};
    return tick;
}

void ExchangeRun::start(float ta0, float tb0)
{
    m_state = State{};
    m_state.temp1 = ta0;
    m_state.temp2 = tb0;
    m_ta0 = ta0;
    m_tb0 = tb0;
    m_rows.clear();
    m_sLow = m_sHigh = 0;
}

Tick ExchangeRun::tick(const Inputs &in)
{
    if (m_rows.size() >= m_cap) {
        Tick t;
        t.ending = Ending::RowCap;
        return t;
    }
    Tick t = step(m_state, in);
    if (t.recorded) {
        // The temperature picture's labels were written from the start
        // temperatures, so its dots keep that scale, whatever "To:" is
        // typed during the run: a scale taken from the edited fields would
        // put the dots against the wrong labels, and none at all once the
        // two fields read alike.
        placeTemperatureDots(t.dots, m_ta0, m_tb0, t.sample.ta, t.sample.tb);
        m_rows.push_back(t.sample);
        m_sLow = std::min({m_sLow, t.sample.sa, t.sample.sb});
        m_sHigh = std::max({m_sHigh, t.sample.sa, t.sample.sb});
        if (t.ending == Ending::Running && m_rows.size() >= m_cap)
            t.ending = Ending::RowCap;
    }
    return t;
}

// ---------------------------------------------------------------- texts

namespace {

// 1000000 as "1,000,000".
std::string grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, ",");
    return digits;
}

} // namespace

std::string endingNote(Ending ending, const Inputs &in, std::size_t rowCap)
{
    switch (ending) {
    case Ending::Stalled:
        return "The run stopped: one time step is too small to change the temperatures.";
    case Ending::RowCap:
        return "The run stopped at " + grouped(rowCap) + " rows: " +
               (in.finite ? "A and B have not yet reached one temperature."
                          : "A has not yet reached the bath's temperature.");
    case Ending::Invalid: {
        // Start takes only positive numbers, so a named one was edited since.
        const std::vector<std::string> names = nonPositiveInputs(in);
        if (names.empty())
            return "The run stopped: the inputs are too large or too small to work with.";
        // The names start a line of their own, so that none is split.
        std::string text = "An edit stopped the run. ";
        text += names.size() == 1 ? "This must be a positive number:\r\n" : "These must be positive numbers:\r\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i ? ", " : "") + names[i];
        return text;
    }
    case Ending::Running:
    case Ending::Converged:
        break;
    }
    return {};
}

std::string cellText(const Sample &s, int column)
{
    switch (column) {
    case 0:
        return num::strSingle(s.time);
    case 1:
        return num::strSingle(s.ta);
    case 2:
        return num::strSingle(s.tb);
    case 3:
        return num::strSingle(s.sa);
    case 4:
        return num::strSingle(s.sb);
    default:
        return {};
    }
}

std::string timeText(float time)
{
    return "T = " + num::strSingle(time) + " s";
}

std::string systemTempText(float ta)
{
    return "Ta = " + num::strSingle(ta) + " K";
}

std::string bathTempText(float tb)
{
    return "Tb = " + num::strSingle(tb) + " K";
}

std::string finalTempText(float tf)
{
    return "Tf = " + num::strSingle(tf) + " K";
}

std::string entropyText(float s)
{
    return "S = " + num::strSingle(s) + " J/K";
}

} // namespace velmora::thermo
