// The relativity engine: what each plane observes of the others, the speed
// limit, and the two speed converters, as the user reads them.
#include "tools/relativity/engine/converters.h"
#include "tools/relativity/engine/frames.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora::relativity;

namespace {

struct Lines {
    const char *speed, *length, *mass, *time;
};

void expectBox(const Observation &o, const Lines &want, const char *what)
{
    EXPECT_EQ(o.speed, want.speed) << what;
    EXPECT_EQ(o.length, want.length) << what;
    EXPECT_EQ(o.mass, want.mass) << what;
    EXPECT_EQ(o.time, want.time) << what;
}

struct TripleCase {
    const char *name;
    std::array<Plane, 3> planes;
    std::array<Lines, kBoxCount> boxes; // in Box order: 1→2, 2→1, 1→3, 3→1, 2→3, 3→2
};

const Lines kBare{"v: .0 c", "L: ", "m: ", "t: "};

const TripleCase kTriples[] = {
    {"all fields empty", {}, {kBare, kBare, kBare, kBare, kBare, kBare}},
    {"all at rest: each box shows the rest values of the plane it observes",
     {Plane{0, 1, 4, 7}, Plane{0, 2, 5, 8}, Plane{0, 3, 6, 9}},
     {Lines{"v: .0 c", "L: 2.0 m", "m: 5.0 kg", "t: 8.0 s"}, Lines{"v: .0 c", "L: 1.0 m", "m: 4.0 kg", "t: 7.0 s"},
      Lines{"v: .0 c", "L: 3.0 m", "m: 6.0 kg", "t: 9.0 s"}, Lines{"v: .0 c", "L: 1.0 m", "m: 4.0 kg", "t: 7.0 s"},
      Lines{"v: .0 c", "L: 3.0 m", "m: 6.0 kg", "t: 9.0 s"}, Lines{"v: .0 c", "L: 2.0 m", "m: 5.0 kg", "t: 8.0 s"}}},
    {"plane 1 at 0.6 c: gamma 1.25 in every box that involves it",
     {Plane{0.6, 10, 4, 8}, Plane{0, 10, 4, 8}, Plane{0, 10, 4, 8}},
     {Lines{"v: -.6 c", "L: 8.0 m", "m: 5.0 kg", "t: 10.0 s"}, Lines{"v: .6 c", "L: 8.0 m", "m: 5.0 kg", "t: 10.0 s"},
      Lines{"v: -.6 c", "L: 8.0 m", "m: 5.0 kg", "t: 10.0 s"}, Lines{"v: .6 c", "L: 8.0 m", "m: 5.0 kg", "t: 10.0 s"},
      Lines{"v: .0 c", "L: 10.0 m", "m: 4.0 kg", "t: 8.0 s"}, Lines{"v: .0 c", "L: 10.0 m", "m: 4.0 kg", "t: 8.0 s"}}},
    {"planes 1 and 2 together at 0.5 c see each other at rest",
     {Plane{0.5, 10, 3, 6}, Plane{0.5, 10, 3, 6}, Plane{}},
     {Lines{"v: .0 c", "L: 10.0 m", "m: 3.0 kg", "t: 6.0 s"}, Lines{"v: .0 c", "L: 10.0 m", "m: 3.0 kg", "t: 6.0 s"},
      Lines{"v: -.5 c", "L: ", "m: ", "t: "}, Lines{"v: .5 c", "L: 8.66 m", "m: 3.464 kg", "t: 6.928 s"},
      Lines{"v: -.5 c", "L: ", "m: ", "t: "}, Lines{"v: .5 c", "L: 8.66 m", "m: 3.464 kg", "t: 6.928 s"}}},
    {"planes at -0.5 c and 0.5 c see each other at 0.8 c",
     {Plane{-0.5, 10, 3, 6}, Plane{0.5, 10, 3, 6}, Plane{}},
     {Lines{"v: .8 c", "L: 6.0 m", "m: 5.0 kg", "t: 10.0 s"}, Lines{"v: -.8 c", "L: 6.0 m", "m: 5.0 kg", "t: 10.0 s"},
      Lines{"v: .5 c", "L: ", "m: ", "t: "}, Lines{"v: -.5 c", "L: 8.66 m", "m: 3.464 kg", "t: 6.928 s"},
      Lines{"v: -.5 c", "L: ", "m: ", "t: "}, Lines{"v: .5 c", "L: 8.66 m", "m: 3.464 kg", "t: 6.928 s"}}},
    {"plane 1 at exactly 1.0 c: no length left, infinite time",
     {Plane{1.0, 0, 0, 0}, Plane{0, 5, 0, 3}, Plane{}},
     {Lines{"v: -1.0 c", "L: ", "m: ", "t: INF s"}, Lines{"v: 1.0 c", "L: ", "m: ", "t: "}, Lines{"v: -1.0 c", "L: ", "m: ", "t: "},
      Lines{"v: 1.0 c", "L: ", "m: ", "t: "}, kBare, Lines{"v: .0 c", "L: 5.0 m", "m: ", "t: 3.0 s"}}},
    {"planes at 1.0 c and -1.0 c see each other at c",
     {Plane{1.0, 1, 1, 1}, Plane{-1.0, 1, 1, 1}, Plane{0, 1, 1, 1}},
     {Lines{"v: -1.0 c", "L: ", "m: INF kg", "t: INF s"}, Lines{"v: 1.0 c", "L: ", "m: INF kg", "t: INF s"},
      Lines{"v: -1.0 c", "L: ", "m: INF kg", "t: INF s"}, Lines{"v: 1.0 c", "L: ", "m: INF kg", "t: INF s"},
      Lines{"v: 1.0 c", "L: ", "m: INF kg", "t: INF s"}, Lines{"v: -1.0 c", "L: ", "m: INF kg", "t: INF s"}}},
    {"negative rest values keep their sign",
     {Plane{}, Plane{0, -2.5, -1, -0.25}, Plane{}},
     {Lines{"v: .0 c", "L: -2.5 m", "m: -1.0 kg", "t: -.25 s"}, kBare, kBare, kBare, kBare,
      Lines{"v: .0 c", "L: -2.5 m", "m: -1.0 kg", "t: -.25 s"}}},
};

} // namespace

TEST(RelativityFrames, EveryLineOfTheSixBoxes)
{
    for (const TripleCase &c : kTriples) {
        const auto boxes = observeAll(c.planes);
        ASSERT_TRUE(boxes.has_value()) << c.name;
        for (int b = 0; b < kBoxCount; ++b)
            expectBox((*boxes)[b], c.boxes[b], (std::string(c.name) + ", box " + std::to_string(b)).c_str());
    }
}

TEST(RelativityFrames, FasterThanLightIsRefusedExactlyOneIsNot)
{
    for (double v : {1.01, 2.0, -1.01, -2.0, 1.0000000001, HUGE_VAL, -HUGE_VAL}) {
        EXPECT_TRUE(fasterThanLight(v)) << v;
        for (int k = 0; k < 3; ++k) {
            std::array<Plane, 3> planes{};
            planes[k].velocity = v;
            EXPECT_FALSE(observeAll(planes).has_value()) << "plane " << k + 1 << " at " << v;
        }
    }
    for (double v : {1.0, -1.0, 0.999, -0.999, 0.0, -0.0})
        EXPECT_FALSE(fasterThanLight(v)) << v;
    EXPECT_EQ(std::string(kFasterThanLight), "Faster than light travel is not permitted, use only numbers below 1.0 c");
}

TEST(RelativityFrames, RelativeVelocityIsAntisymmetricAndBelowC)
{
    const double c = kSpeedOfLight;
    EXPECT_DOUBLE_EQ(relativeVelocity(0.5 * c, 0.5 * c), 0.0);
    EXPECT_DOUBLE_EQ(relativeVelocity(-0.5 * c, 0.5 * c) / c, 0.8);
    EXPECT_DOUBLE_EQ(relativeVelocity(0.5 * c, -0.5 * c) / c, -0.8);
    EXPECT_DOUBLE_EQ(relativeVelocity(0, 0.6 * c) / c, 0.6);
    for (double a : {-0.99, -0.5, 0.0, 0.3, 0.9})
        for (double b : {-0.95, -0.1, 0.2, 0.7, 0.99}) {
            const double u = relativeVelocity(a * c, b * c);
            EXPECT_DOUBLE_EQ(u, -relativeVelocity(b * c, a * c)) << a << ", " << b;
            EXPECT_LT(std::fabs(u), c) << a << ", " << b;
        }
    EXPECT_DOUBLE_EQ(inverseLorentzFactor(0.6 * c), 0.8);
    EXPECT_EQ(inverseLorentzFactor(c), 0.0);
}

TEST(RelativityConverters, MetresPerSecondAndUnitsOfC)
{
    struct Case {
        const char *typed, *shown;
    };
    const Case toC[] = {
        {"299792458", "1.0"}, {"74948114.5", ".25"}, {"14990", "5.00e-5"}, {"14989", "5.00e-5"},
        {"", ".0"},           {"fast", ".0"},        {"-299792458", "-1.0"},  {"599584916", "2.0"},
    };
    for (const Case &c : toC)
        EXPECT_EQ(metresPerSecondToC(c.typed), c.shown) << c.typed;
    const Case toMs[] = {
        {"1", "299792458.0"}, {"0.3", "89937737.4"}, {"2", "599584916.0"},
        {"", ".0"},           {"x", ".0"},           {"-1", "-299792458.0"},
        {"1e300", "INF"},
    };
    for (const Case &c : toMs)
        EXPECT_EQ(cToMetresPerSecond(c.typed), c.shown) << c.typed;
}

// A result far below the masks' last decimal is still read as a number, not
// as 0: each row's text as the user reads it and, read back, its hand value.
TEST(RelativityReadouts, SmallResultsReadBackAsTheirHandValues)
{
    struct Row {
        const char *what;
        std::string shown;
        const char *expected;
        double hand;
    };
    const Plane rest{};
    // A muon seen from the ground at 0.98 c: s = √(1 − 0.98²) = 0.19900.
    const Plane muon{0.98, 0, 1.883e-28, 2.2e-6};
    const Plane rod{0.98, 100, 0, 10};
    auto time = [&](double t) { return observe(rest, Plane{0, 0, 0, t}).time; };
    const Row rows[] = {
        {"muon mass mo/s", observe(rest, muon).mass, "m: 9.46e-28 kg", 9.463e-28},
        {"muon lifetime to/s", observe(rest, muon).time, "t: 1.11e-5 s", 1.1055e-5},
        {"control: 100 m at 0.98 c", observe(rest, rod).length, "L: 19.9 m", 19.900},
        {"control: 10 s at 0.98 c", observe(rest, rod).time, "t: 50.252 s", 50.252},
        // Around the last decimal of "-#.0##" and the second digit it keeps.
        {"just below .001", time(0.0004), "t: 4.00e-4 s", 0.0004},
        {"just above .001", time(0.0006), "t: 6.00e-4 s", 0.0006},
        {"one digit, .009", time(0.0094), "t: 9.40e-3 s", 0.0094},
        {"two digits, .011", time(0.011), "t: .011 s", 0.011},
        {"negative", time(-0.0004), "t: -4.00e-4 s", -0.0004},
        {"a nucleus's length", observe(rest, Plane{0.6, 1.2e-15, 0, 0}).length, "L: 9.60e-16 m", 9.6e-16},
        {"a walking pace", observe(rest, Plane{5e-9, 0, 0, 0}).speed, "v: 5.00e-9 c", 5e-9},
        {"seen from the walker", observe(Plane{5e-9, 0, 0, 0}, rest).speed, "v: -5.00e-9 c", -5e-9},
        // m/s to c: a GPS satellite, the ISS, escape speed, the Earth's orbit.
        {"GPS 3874 m/s", metresPerSecondToC("3874"), "1.29e-5", 1.2922e-5},
        {"ISS 7660 m/s", metresPerSecondToC("7660"), "2.56e-5", 2.5551e-5},
        {"escape 11200 m/s", metresPerSecondToC("11200"), "3.74e-5", 3.7359e-5},
        {"Earth 29780 m/s", metresPerSecondToC("29780"), "9.93e-5", 9.9336e-5},
        {"backwards", metresPerSecondToC("-3874"), "-1.29e-5", -1.2922e-5},
        {"control: a tenth of c", metresPerSecondToC("29979245.8"), ".1", 0.1},
        {"two digits, .0011", metresPerSecondToC("329772"), ".0011", 0.0011},
        {"c to m/s: a picometre of c", cToMetresPerSecond("1e-12"), "3.00e-4", 2.9979e-4},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.shown, r.expected) << r.what;
        const size_t colon = r.shown.find(": ");
        const double back = velmora::num::val(colon == std::string::npos ? r.shown : r.shown.substr(colon + 2));
        EXPECT_NEAR(back, r.hand, 0.01 * std::fabs(r.hand)) << r.what << ": " << r.shown;
    }
}
