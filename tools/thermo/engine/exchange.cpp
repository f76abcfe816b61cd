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

// Within 1 K of a phase point: the difference taken in double, strictly.
bool nearPoint(float t, float point)
{
    return std::fabs(double(t) - double(point)) < 1.0;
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

bool unchanged(const State &a, const State &b)
{
    return sameBits(a.temp1, b.temp1) && sameBits(a.temp2, b.temp2) && sameBits(a.dq, b.dq) &&
           sameBits(a.dq2, b.dq2) && sameBits(a.dq3, b.dq3) && sameBits(a.dq4, b.dq4);
}

constexpr double kPicture = 415.0;

// A phase point that a body's temperature would pass in one step.
struct Crossing {
    float point = 0;
    float *acc = nullptr; // its plateau's accumulator; null: no point passed
};

// The first phase point, seen from `from`, that a step to `to` would carry
// the temperature across while its plateau's latent heat has not all passed.
Crossing crossing(float from, float to, float melt, float *accMelt, bool meltOpen, float vapor, float *accVapor,
                  bool vaporOpen)
{
    auto across = [from, to](float point) { return (from < point && point < to) || (to < point && point < from); };
    Crossing c;
    auto consider = [&](float point, float *acc, bool open) {
        if (open && across(point) &&
            (!c.acc || std::fabs(double(point) - double(from)) < std::fabs(double(c.point) - double(from))))
            c = Crossing{point, acc};
    };
    consider(melt, accMelt, meltOpen);
    consider(vapor, accVapor, vaporOpen);
    return c;
}

} // namespace

float phaseCapacity(float t, float melt, float vapor, float cSolid, float cLiquid, float cVapor)
{
    if (t < melt)
        return cSolid;
    if (t < vapor)
        return cLiquid;
    return cVapor;
}

namespace {

// Nodes and weights of 10-point Gauss–Legendre quadrature on [−1, 1], found
// by Newton's method on the Legendre polynomial.
struct GaussLegendre {
    static constexpr int kPoints = 10;
    std::array<double, kPoints> node{}, weight{};
    GaussLegendre()
    {
        const double pi = std::acos(-1.0);
        for (int i = 0; i < kPoints; ++i) {
            double x = std::cos(pi * (i + 0.75) / (kPoints + 0.5));
            double derivative = 1;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p0 = 1, p1 = x;
                for (int n = 2; n <= kPoints; ++n) {
                    const double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = kPoints * (x * p1 - p0) / (x * x - 1);
                const double dx = p1 / derivative;
                x -= dx;
                if (std::fabs(dx) < 1e-15)
                    break;
            }
            node[size_t(i)] = x;
            weight[size_t(i)] = 2 / ((1 - x * x) * derivative * derivative);
        }
    }
};

// x⁴eˣ/(eˣ − 1)², which tends to x² at 0.
double debyeIntegrand(double x)
{
    const double e = std::expm1(x);
    return x * x * x * x * (e + 1) / (e * e);
}

} // namespace

double debyeFunction(double t)
{
    if (!(t > 0))
        return 0;
    const double y = 1 / t;
    const double pi = std::acos(-1.0);
    // Beyond x = 50 the integrand is below 1e-14 of its whole, so the
    // integral there is its full value 4π⁴/15 and D(t) = (4π⁴/5)·t³.
    if (y > 50)
        return 4 * std::pow(pi, 4) / 5 * t * t * t;
    // Pieces no longer than 2 keep the quadrature exact to double's digits.
    static const GaussLegendre rule;
    const int pieces = std::max(1, int(std::ceil(y / 2)));
    const double h = y / pieces;
    double integral = 0;
    for (int p = 0; p < pieces; ++p) {
        const double mid = (p + 0.5) * h;
        for (int i = 0; i < GaussLegendre::kPoints; ++i)
            integral += rule.weight[size_t(i)] * debyeIntegrand(mid + 0.5 * h * rule.node[size_t(i)]);
    }
    integral *= 0.5 * h;
    return 3 * t * t * t * integral;
}

float debyeCapacity(float t, float debye, float cSolid)
{
    if (!(debye > 0) || !std::isfinite(debye))
        return cSolid;
    return float(double(cSolid) * debyeFunction(double(t) / double(debye)));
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

double tickTemperature(float t0, float t1)
{
    if (t0 == t1)
        return t0;
    const double from = t0, change = double(t1) - double(t0);
    const double mean = change / std::log1p(change / from);
    return std::clamp(mean, std::min(from, double(t1)), std::max(from, double(t1)));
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

Tick step(State &s, const Inputs &in)
{
    Tick tick;
    State n = s;
    const Body &a = in.a;
    const Body &b = in.b;
    float ta = n.temp1, tb = n.temp2;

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
    // A factor above 1 would carry a body past the other's temperature.
    const double kA = std::min(double(in.dt) / double(tauA), 1.0);
    // The heat the contact passes in this tick per kelvin of difference,
    // cal/K: kA·mA·CA = dt·area/RA, whether A's temperature moves or A is
    // held on a plateau, so a plateau lasts as long as its latent heat takes.
    const double gA = kA * double(heatCapacityA);

    // The heat A takes in during this tick (cal, negative when it gives heat
    // off), and the temperatures at which each side exchanges it.
    double heatA = 0;
    double atA = ta;
    // A plateau accumulator grows by the heat passed in the run's direction,
    // in calories: g (cal/K) times the difference, up to the latent heat.
    auto onPlateau = [&heatA](float &acc, float limit, double k, float difference, bool gives) {
        const float before = acc;
        acc = std::min(advance(acc, k, difference), limit);
        const double passed = double(acc) - double(before);
        heatA = gives ? -passed : passed;
    };
    // A step that would carry A across a melting or boiling point stops at
    // it, so that the phase change's plateau is never stepped over.
    auto moveA = [&](double k) {
        const float before = ta;
        ta = advance(ta, k, tb - ta);
        const Crossing c = crossing(before, ta, a.melt, &n.dq2, n.dq2 < n.heattomelt, a.vapor, &n.dq,
                                    n.dq < n.heattovapor);
        if (c.acc)
            ta = c.point;
        heatA = double(heatCapacityA) * (double(ta) - double(before));
        atA = tickTemperature(before, ta);
    };
    // B's entropy change, cal/K.
    double entropyB = 0;

    if (!in.finite) {
        n.heattovapor = a.latentVapor * a.mass;
        n.heattomelt = a.mass * a.latentMelt;
        if (b.t0 < a.t0) { // the system cools
            if (nearPoint(ta, a.vapor) && n.dq < n.heattovapor)
                onPlateau(n.dq, n.heattovapor, gA, ta - tb, true);
            else if (nearPoint(ta, a.melt) && n.dq2 < n.heattomelt)
                onPlateau(n.dq2, n.heattomelt, gA, ta - tb, true);
            else
                moveA(kA);
        } else { // the system warms or stays
            if (nearPoint(ta, a.melt) && n.dq2 < n.heattomelt)
                onPlateau(n.dq2, n.heattomelt, gA, tb - ta, false);
            else if (nearPoint(ta, a.vapor) && n.dq < n.heattovapor)
                onPlateau(n.dq, n.heattovapor, gA, tb - ta, false);
            else
                moveA(kA);
        }
        // The bath took in what A gave off at the temperature it had in this
        // tick, and keeps its start temperature.
        entropyB = -heatA / double(tb);
        tb = b.t0;
    } else if (a.t0 != b.t0) {
        // The difference in the run's direction of heat flow, positive while
        // the body that started hotter is still the hotter one.
        const bool aHotter = a.t0 > b.t0;
        const float d = aHotter ? ta - tb : tb - ta;
        n.heattovapor = a.latentVapor * a.mass;
        n.heattomelt = a.mass * a.latentMelt;
        n.heattovapor2 = b.latentVapor * b.mass;
        n.heattomelt2 = b.mass * b.latentMelt;
        // B held on a plateau: the latent heat it still takes in there, and
        // its heat capacity (cal/K) in the phase it then moves into.
        double roomB = 0;
        double beyondB = heatCapacityB;
        const bool heldB = (nearPoint(tb, b.melt) && n.dq4 < n.heattomelt2) ||
                           (nearPoint(tb, b.vapor) && n.dq3 < n.heattovapor2);
        if (heldB) {
            const bool melting = nearPoint(tb, b.melt) && n.dq4 < n.heattomelt2;
            roomB = double(melting ? n.heattomelt2 : n.heattovapor2) - double(melting ? n.dq4 : n.dq3);
            beyondB = double(b.mass) * double(bodyCapacity(b, melting ? b.melt : b.vapor, ta));
        }

        // A's step as against the bath, the heat limited to what brings both
        // to one temperature: per kelvin of difference at most
        // gLimit = CB' + roomB/d (cal/K), CB' B's heat capacity beyond its
        // plateau; so A's factor at most gLimit/(CA + CB').
        double gLimit = beyondB;
        if (heldB)
            gLimit = d > 0 ? beyondB + roomB / double(d) : std::numeric_limits<double>::infinity();
        if (nearPoint(ta, a.vapor) && n.dq < n.heattovapor)
            onPlateau(n.dq, n.heattovapor, std::min(gA, gLimit), d, aHotter);
        else if (nearPoint(ta, a.melt) && n.dq2 < n.heattomelt)
            onPlateau(n.dq2, n.heattomelt, std::min(gA, gLimit), d, aHotter);
        else
            moveA(std::min(kA, gLimit / (double(heatCapacityA) + beyondB)));

        // B takes in what A gave off: held on a plateau, up to what is left
        // of its latent heat; moving, up to a phase point it would step
        // across, whose plateau then takes the rest; and so on until the
        // heat is placed. dS = dQ/T for each part.
        double left = -heatA;
        entropyB = 0;
        float passed = 0; // the phase point whose plateau B has just left, or 0
        for (int part = 0; part < 5 && left != 0; ++part) {
            float *acc = nullptr;
            float limit = 0;
            if (nearPoint(tb, b.melt) && n.dq4 < n.heattomelt2) {
                acc = &n.dq4;
                limit = n.heattomelt2;
            } else if (nearPoint(tb, b.vapor) && n.dq3 < n.heattovapor2) {
                acc = &n.dq3;
                limit = n.heattovapor2;
            }
            if (acc) {
                // Counted in the run's direction of heat flow.
                const double taken = aHotter ? left : -left;
                const double room = double(limit) - double(*acc);
                const double latent = taken > room ? room : taken;
                *acc = taken > room ? limit : float(double(*acc) + taken);
                const double heat = aHotter ? latent : -latent;
                entropyB += heat / double(tb);
                left = taken > room ? left - heat : 0;
                passed = acc == &n.dq4 ? b.melt : b.vapor;
                continue;
            }
            const float before = tb;
            // Off a plateau, B is in the phase beyond its point even while
            // its temperature is still on the near side of it.
            const double capacity = double(b.mass) * double(bodyCapacity(b, passed != 0 ? passed : tb, ta));
            tb = float(double(tb) + left / capacity);
            // Rounding may not carry B past A.
            if (left > 0)
                tb = std::min(tb, std::max(ta, before));
            else
                tb = std::max(tb, std::min(ta, before));
            const Crossing c = crossing(before, tb, b.melt, &n.dq4, n.dq4 < n.heattomelt2, b.vapor, &n.dq3,
                                        n.dq3 < n.heattovapor2);
            double sensible = left;
            if (c.acc) {
                tb = c.point;
                sensible = capacity * (double(tb) - double(before));
                if (left > 0 ? sensible > left : sensible < left)
                    sensible = left;
            }
            entropyB += sensible / tickTemperature(before, tb);
            left = c.acc ? left - sensible : 0;
        }
    }
    n.temp1 = ta;
    n.temp2 = tb;

    // dS = dQ/T for each side; the heat one gives off the other takes in.
    n.sa = n.sa + kJoulesPerCalorie * heatA / atA;
    n.sb = n.sb + kJoulesPerCalorie * entropyB;

    const bool converged = std::fabs(double(ta - tb)) < 0.01;
    if (!converged && unchanged(s, n)) {
        tick.ending = Ending::Stalled;
        return tick;
    }

    s = n;
    tick.recorded = true;
    tick.ending = converged ? Ending::Converged : Ending::Running;
    tick.sample = Sample{n.time, ta, tb, float(n.sa), float(n.sb)};

    Dots &dots = tick.dots;
    dots.x = double(n.time) / double(in.span) * kPicture;
    dots.aStartedHotter = a.t0 > b.t0;
    const float hot = dots.aStartedHotter ? a.t0 : b.t0;
    const float cold = dots.aStartedHotter ? b.t0 : a.t0;
    const float range = hot - cold;
    dots.temperature = range != 0;
    if (dots.temperature) {
        dots.yA = double(hot - ta) * kPicture / double(range);
        dots.yB = kPicture - double(tb - cold) * kPicture / double(range);
    }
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
