// The orbit quantities, the slider reshaping, the planet rows, the diagram
// and the read-out, against worked values.

#include "tools/orbits/engine/diagram.h"
#include "tools/orbits/engine/gravity.h"
#include "tools/orbits/engine/planets.h"
#include "tools/orbits/engine/quantities.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

using namespace velmora;
using namespace velmora::orbits;
using K = draw::Op::Kind;

TEST(OrbitTexts, WorkedOrbits)
{
    struct Case {
        double a, b, e;
        OrbitTexts want;
    } cases[] = {
        {1, 1, 0,
         {"Orbital Period: 1.000 yr", "Circumference: 6.283 AU", "Scale: 2.000 AU", "Average Velocity: 29806 m/s",
          "Perihelion: 1 AU", "Aphelion: 1 AU", "Focus Distance: 0 AU"}},
        // Earth as its row writes it: B = .9999, focus e·A = .0167
        {1.0, 0.9999, 0.0167,
         {"Orbital Period: 1.000 yr", "Circumference: 6.283 AU", "Scale: 2.000 AU", "Average Velocity: 29804 m/s",
          "Perihelion: .98 AU", "Aphelion: 1.02 AU", "Focus Distance: .017 AU"}},
        // B the larger, e as Calculate writes it: period from A, the rest
        // about B; focus .9682·2 = 1.9364, as √(2² − .5²)
        {0.5, 2, 0.9682,
         {"Orbital Period: .354 yr", "Circumference: 8.578 AU", "Scale: 1.000 AU", "Average Velocity: 115087 m/s",
          "Perihelion: .06 AU", "Aphelion: 3.94 AU", "Focus Distance: 1.936 AU"}},
        // empty fields: the scale and speed labels show their captions alone
        {0, 0, 0,
         {"Orbital Period: .000 yr", "Circumference: .000 AU", "Scale:", "Average Velocity:", "Perihelion: 0 AU",
          "Aphelion: 0 AU", "Focus Distance: 0 AU"}},
        // a negative A has no period: the fixed text, nothing thrown
        {-1, 0.5, 0,
         {"Orbital Period: NaN yr", "Circumference: NaN AU", "Scale: 2.000 AU", "Average Velocity: NaN m/s",
          "Perihelion: .5 AU", "Aphelion: .5 AU", "Focus Distance: 0 AU"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.a << " B " << c.b << " e " << c.e);
        const OrbitTexts t = orbitTexts(c.a, c.b, c.e);
        EXPECT_EQ(t.period, c.want.period);
        EXPECT_EQ(t.circumference, c.want.circumference);
        EXPECT_EQ(t.scale, c.want.scale);
        EXPECT_EQ(t.velocity, c.want.velocity);
        EXPECT_EQ(t.perihelion, c.want.perihelion);
        EXPECT_EQ(t.aphelion, c.want.aphelion);
        EXPECT_EQ(t.focus, c.want.focus);
    }
}

TEST(ScrollShape, SlidersGiveAxesAndEccentricity)
{
    struct Case {
        int s1, s2;
        double scale;
        ScrollTexts want;
    } cases[] = {
        {400, 200, 1, {".8660", "1.0000", ".5000"}},
        {100, 0, 2, {".9682", "2.0000", ".5000"}},       // the vertical extent is the larger
        {400, 2, 1, {".0999", "1.0000", ".9950"}},    // e just below 0.1 shows its digits
        {399, 0, 1, {".0707", "1.0000", ".9975"}},    // so does one from the horizontal slider
        {400, 3, 1, {".1222", "1.0000", ".9925"}},    // just above 0.1
        {400, 0, 3, {"0", "3.0000", "3.0000"}},          // equal extents
        {0, 0, 1, {"1.0000", "1.0000", ".0000"}},            // a line: e = 1
        {300, 100, 0, {"0", ".0000", ".0000"}},            // after "Custom": no scale
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.s2);
        const ScrollTexts t = scrollShape(c.s1, c.s2, c.scale);
        EXPECT_EQ(t.ecc, c.want.ecc);
        EXPECT_EQ(t.a, c.want.a);
        EXPECT_EQ(t.b, c.want.b);
    }
}

TEST(PlanetChoice, RowsWriteTheTableAndPlaceTheSlider)
{
    struct Case {
        int row;
        const char *a, *e;
        PlanetChoice want;
    } cases[] = {
        {2, "", "", {"0.7233", "0.0068", ".7233", 0.7233, 0}},
        {3, "", "", {"1.0", "0.0167", ".9999", 1.0, 0}},
        {11, "", "", {"17.8792", "0.967", "4.5552", 17.8792, 298}},
        {9, "", "", {"39.5294", "0.2482", "38.2925", 39.5294, 12}},
        {0, "2", "0.6", {"2", "0.6", "1.6000", 2, 80}},   // "Select Planet" keeps what is typed
        {10, "2", "0.6", {"2", "0.6", "1.6000", 2, 80}},  // so does the empty row
        // "Custom": A = 0, so B/A has no value and the slider keeps its place
        {12, "2", "0.6", {"", "", ".0000", 0, std::nullopt}},
        // an eccentricity above 1: B has no value, shown as the fixed text
        {0, "1", "2", {"1", "2", "NaN", 1, 400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        const PlanetChoice p = choosePlanet(c.row, c.a, c.e);
        EXPECT_EQ(p.aText, c.want.aText);
        EXPECT_EQ(p.eText, c.want.eText);
        EXPECT_EQ(p.bText, c.want.bText);
        EXPECT_DOUBLE_EQ(p.graphscale, c.want.graphscale);
        EXPECT_EQ(p.slider2, c.want.slider2);
    }
    EXPECT_STREQ(kPlanetRows[12].name, "Custom");
    EXPECT_STREQ(kPlanetRows[11].name, "Haley's Comet");
}

// Each planet row as the popup applies it, from the texts it writes into the
// fields through the result labels: perihelion (1 − e)·A, aphelion (1 + e)·A
// and the focus e·A, all from the A and e the row writes (B never exceeds A).
TEST(PlanetChoice, EachRowThroughItsOrbitTexts)
{
    struct Case {
        int row;
        const char *b, *perihelion, *aphelion, *focus;
    } cases[] = {
        {1, ".3788", "Perihelion: .31 AU", "Aphelion: .47 AU", "Focus Distance: .08 AU"},     // .3871·.2056 = .0796
        {2, ".7233", "Perihelion: .72 AU", "Aphelion: .73 AU", "Focus Distance: .005 AU"},    // .7233·.0068 = .00492
        {3, ".9999", "Perihelion: .98 AU", "Aphelion: 1.02 AU", "Focus Distance: .017 AU"},   // 1.0·.0167
        {4, "1.5170", "Perihelion: 1.38 AU", "Aphelion: 1.67 AU", "Focus Distance: .142 AU"}, // .14231
        {5, "5.1967", "Perihelion: 4.95 AU", "Aphelion: 5.45 AU", "Focus Distance: .251 AU"}, // .25130
        {6, "9.5238", "Perihelion: 9 AU", "Aphelion: 10.07 AU", "Focus Distance: .534 AU"},   // .53417
        {7, "19.1710", "Perihelion: 18.31 AU", "Aphelion: 20.08 AU", "Focus Distance: .885 AU"}, // .88472
        {8, "30.0597", "Perihelion: 29.77 AU", "Aphelion: 30.35 AU", "Focus Distance: .292 AU"}, // .29159
        {9, "38.2925", "Perihelion: 29.72 AU", "Aphelion: 49.34 AU", "Focus Distance: 9.811 AU"}, // 9.81120
        {11, "4.5552", "Perihelion: .59 AU", "Aphelion: 35.17 AU", "Focus Distance: 17.289 AU"}, // 17.28919
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(kPlanetRows[std::size_t(c.row)].name);
        const PlanetChoice p = choosePlanet(c.row, "", "");
        EXPECT_EQ(p.bText, c.b);
        const OrbitTexts t = orbitTexts(num::val(p.aText), num::val(p.bText), num::val(p.eText));
        EXPECT_EQ(t.perihelion, c.perihelion);
        EXPECT_EQ(t.aphelion, c.aphelion);
        EXPECT_EQ(t.focus, c.focus);
    }
}

TEST(Calculate, EccentricityAndSliders)
{
    const CalculateResult wide = calculateOrbit(2, 1);
    EXPECT_FALSE(wide.minorLarger);
    EXPECT_EQ(wide.ecc, ".8660");
    EXPECT_EQ(wide.slider2, 200);
    EXPECT_DOUBLE_EQ(wide.graphscale, 2);

    const CalculateResult tall = calculateOrbit(1, 2);
    EXPECT_TRUE(tall.minorLarger);
    EXPECT_EQ(tall.ecc, ".8660");
    EXPECT_EQ(tall.slider2, 200);
    EXPECT_DOUBLE_EQ(tall.graphscale, 1);

    for (double a : {3.0, 0.0}) {
        const CalculateResult round = calculateOrbit(a, a);
        EXPECT_FALSE(round.minorLarger);
        EXPECT_EQ(round.ecc, ".0000");
        EXPECT_EQ(round.slider2, 0);
    }
}

TEST(Converters, AstronomicalUnitsAndMetres)
{
    EXPECT_EQ(auToMetresText(1), "1.496e+11");
    EXPECT_EQ(auToMetresText(0), "0e+0");
    EXPECT_EQ(metresToAuText(1.49598e11), "1.000");
    EXPECT_EQ(metresToAuText(0), ".000");
}

TEST(OrbitDiagram, WorkedPictures)
{
    struct Case {
        int s1, s2;
        draw::Point oval[2]; // left/top, width/height
        draw::Color horizontal, vertical;
        draw::Point sun;
        bool marker;
        draw::Point markerAt;
    } cases[] = {
        {200, 200, {{100, 100}, {200, 200}}, kCircleAxes, kCircleAxes, {196, 196}, false, {}},
        {400, 100, {{0, 50}, {400, 300}}, kMajorAxis, kMinorAxis, {63, 196}, true, {328, 198}},
        {100, 0, {{150, 0}, {100, 400}}, kMinorAxis, kMajorAxis, {195, 388}, true, {198, 5}},
        {201, 200, {{99.5, 100}, {201, 200}}, kCircleAxes, kCircleAxes, {196, 196}, false, {}},
        {400, 0, {{0, 0}, {400, 400}}, kCircleAxes, kCircleAxes, {196, 196}, false, {}},
        {0, 400, {{200, 200}, {0, 0}}, kCircleAxes, kCircleAxes, {196, 196}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.s2);
        const draw::DrawList g = orbitDiagram(c.s1, c.s2);
        ASSERT_EQ(g.ofKind(K::FillRect).size(), 1u);
        const auto ovals = g.ofKind(K::DrawOval);
        ASSERT_EQ(ovals.size(), 1u);
        EXPECT_EQ(ovals[0].a, c.oval[0].x);
        EXPECT_EQ(ovals[0].b, c.oval[0].y);
        EXPECT_EQ(ovals[0].c, c.oval[1].x);
        EXPECT_EQ(ovals[0].d, c.oval[1].y);
        // The colour in force before each axis.
        draw::Color colour = 0;
        std::vector<draw::Color> axisColours;
        for (const draw::Op &op : g) {
            if (op.kind == K::ForeColor)
                colour = op.color;
            if (op.kind == K::DrawLine)
                axisColours.push_back(colour);
        }
        ASSERT_EQ(axisColours.size(), 2u);
        EXPECT_EQ(axisColours[0], c.horizontal);
        EXPECT_EQ(axisColours[1], c.vertical);
        const auto dots = g.ofKind(K::FillOval);
        ASSERT_EQ(dots.size(), c.marker ? 2u : 1u);
        EXPECT_EQ(dots[0].a, c.sun.x);
        EXPECT_EQ(dots[0].b, c.sun.y);
        if (c.marker) {
            EXPECT_EQ(dots[1].a, c.markerAt.x);
            EXPECT_EQ(dots[1].b, c.markerAt.y);
        }
    }
    EXPECT_EQ(focalOffset(400, 100), 132);
    EXPECT_EQ(focalOffset(100, 0), 193);
}

TEST(OrbitDiagram, AxesSpanTheEllipse)
{
    const auto lines = orbitDiagram(400, 100).ofKind(K::DrawLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ((std::array{lines[0].a, lines[0].b, lines[0].c, lines[0].d}), (std::array{0.0, 200.0, 400.0, 200.0}));
    EXPECT_EQ((std::array{lines[1].a, lines[1].b, lines[1].c, lines[1].d}), (std::array{200.0, 50.0, 200.0, 350.0}));
}

// The pointer at column mouseX over an orbit of semi-axes a and b (AU),
// sliders s1 and s2, and the read-out it shows.
struct ReadoutCase {
    double a, b;
    int s1, s2;
    long long mouseX;
    const char *x, *y;
};

void expectReadouts(std::span<const ReadoutCase> cases)
{
    for (const ReadoutCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << " sliders " << c.s1 << "/" << c.s2 << " at "
                                        << c.mouseX);
        const Readout r = cursorReadout(c.a, c.b, c.s1, c.s2, c.mouseX);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
    }
}

TEST(CursorReadout, MeasuresAlongTheAxesDrawn)
{
    const ReadoutCase cases[] = {
        // 400 wide, 200 tall: A across, B up
        {2, 1, 400, 200, 100, "X: 1.000 AU", "Y: .866 AU"},
        {2, 1, 400, 200, 300, "X: 1.000 AU", "Y: .866 AU"},
        {2, 1, 400, 200, 200, "X: .000 AU", "Y: 1.000 AU"},
        {2, 1, 400, 200, 0, "X: 2.000 AU", "Y: .000 AU"}, // no sign
        // Venus with the horizontal slider at 200: 200 wide, 400 tall, so B
        // (.3617) is drawn across and A (.7233) up.
        {0.7233, 0.3617, 200, 0, 300, "X: .362 AU", "Y: .000 AU"},
        {0.7233, 0.3617, 200, 0, 250, "X: .181 AU", "Y: .626 AU"}, // √(1 − ¼)·.7233
        {0.7233, 0.3617, 200, 0, 200, "X: .000 AU", "Y: .723 AU"},
        // Calculate with B the larger draws B across the full width.
        {1, 2, 400, 200, 400, "X: 2.000 AU", "Y: .000 AU"},
        {1, 2, 400, 200, 200, "X: .000 AU", "Y: 1.000 AU"},
        // No number: beyond the ellipse, no axes, no width. Fixed texts, no failure.
        {2, 1, 200, 200, 0, "X: 4.000 AU", "Y: NaN AU"},
        {0, 0, 400, 200, 100, "X: .000 AU", "Y: NaN AU"},
        {2, 1, 0, 200, 200, "X: NaN AU", "Y: NaN AU"},
        {2, 1, 0, 200, 100, "X: -INF AU", "Y: NaN AU"},
    };
    expectReadouts(cases);
}

// At the ellipse's ends, |X − 200| = S1/2, the pointer is where the orbit
// meets its axis: Y is 0 by hand, whichever way the rounding of x falls.
TEST(CursorReadout, TheEllipsesEndsReadAHeightOf0)
{
    const ReadoutCase cases[] = {
        // Earth with the horizontal slider dragged to 224: B .56 across, A up
        {1, 0.56, 224, 0, 312, "X: .560 AU", "Y: .000 AU"}, // was NaN
        {1, 0.56, 224, 0, 88, "X: .560 AU", "Y: .000 AU"},  // was NaN
        {1, 0.56, 224, 0, 311, "X: .555 AU", "Y: .133 AU"}, // a pixel inside: √(1 − (111/112)²)
        {1, 0.56, 224, 0, 313, "X: .565 AU", "Y: NaN AU"},  // a pixel past the end: no height
        // 2 by 1, wide (A across) and tall (B across)
        {2, 1, 224, 200, 312, "X: 2.000 AU", "Y: .000 AU"}, // was NaN
        {2, 1, 56, 200, 228, "X: 1.000 AU", "Y: .000 AU"},  // was NaN
        {2, 1, 56, 200, 229, "X: 1.036 AU", "Y: NaN AU"},
        // an orbit of 100,000 AU, the rounding falling inside the end
        {1e5, 5e4, 26, 200, 213, "X: 50000.000 AU", "Y: .000 AU"}, // was .004
        // the picture's own edge, exact before and after
        {2, 1, 400, 200, 0, "X: 2.000 AU", "Y: .000 AU"},
        // no width, and no axes: still no number
        {2, 1, 0, 200, 200, "X: NaN AU", "Y: NaN AU"},
        {0, 0, 400, 200, 0, "X: .000 AU", "Y: NaN AU"},
    };
    expectReadouts(cases);
}

// Every planet, the horizontal slider dragged anywhere, the pointer at every
// column: the ends read 0, every other column y = √(1 − x²/across²)·up to the
// last bit.
TEST(CursorReadout, EveryOtherColumnKeepsItsHeight)
{
    int ends = 0;
    for (int row = 1; row <= 11; ++row) {
        const PlanetChoice p = choosePlanet(row, "", "");
        if (!p.slider2)
            continue; // the gap row
        const int s2 = *p.slider2;
        for (int s1 = 1; s1 <= 400; ++s1) {
            const ScrollTexts t = scrollShape(s1, s2, p.graphscale);
            const double a = num::val(t.a), b = num::val(t.b);
            const bool wide = s1 >= 400 - s2;
            const double across = wide ? std::max(a, b) : std::min(a, b);
            const double up = wide ? std::min(a, b) : std::max(a, b);
            for (long long col = 0; col < 400; ++col) {
                const Readout r = cursorReadout(a, b, s1, s2, col);
                if (2 * std::llabs(col - 200) == s1) {
                    ++ends;
                    ASSERT_EQ(r.y, "Y: .000 AU") << row << " " << s1 << " " << col;
                    continue;
                }
                const double mx = double(col);
                const double f = col < 200 ? (mx - 200) / 200 : col > 200 ? 1 - (400 - mx) / 200 : 0;
                const double x = (400.0 / s1) * f * across;
                const double y = std::sqrt(1 - x * x / (across * across)) * up;
                ASSERT_EQ(r.y, "Y: " + num::format(y, "#.##0") + " AU") << row << " " << s1 << " " << col;
            }
        }
    }
    EXPECT_EQ(ends, 10 * 399); // every even width has two end columns, 400 only its left one
}

TEST(Gravity, EarthAsItsRowWritesIt)
{
    const BodyTexts earth = bodyTexts(kBodies[kOpeningBody]);
    EXPECT_EQ(earth.mass, "5.974e24");
    EXPECT_EQ(earth.radius, "6.378e6");
    EXPECT_EQ(earth.distance, "1.496e11");
    EXPECT_EQ(bodyTexts(kBodies[0]).radius, "2.440e6");

    GravityInputs in{5.974e24, 6.378e6, 7e6, 100, 1.496e11, 2e30};
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(t.multiples[0], (std::array<std::string, 5>{"1R", "9.795", "979.540", "7.904e3", "5.070e3"}));
    EXPECT_EQ(t.multiples[1], (std::array<std::string, 5>{"2R", "2.449", "244.885", "5.589e3", "1.434e4"}));
    EXPECT_EQ(t.multiples[9], (std::array<std::string, 5>{"10R", ".098", "9.795", "2.500e3", "1.603e5"}));
    EXPECT_EQ(t.sun, (std::array<std::string, 5>{".005961", ".596", "3.561e22", "2.986e4", "3.148e7"}));
    EXPECT_EQ(t.distance, (std::array<std::string, 4>{"8.132", "8.132e2", "7.545e3", "5.830e3"}));
}

TEST(Gravity, ZeroesAndNegativesShowFixedTexts)
{
    GravityInputs in{5.974e24, 0, 0, 100, 0, 2e30};
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(t.multiples[0][1], "INF");
    EXPECT_EQ(t.distance[0], "INF");
    EXPECT_EQ(t.sun[0], "INF");
}

TEST(Gravity, NegativeMassesKeepTheirSign)
{
    // A negative planet mass: accelerations and forces about the planet
    // negative, velocities and periods without a number.
    const GravityTables n = gravityTables(GravityInputs{-1e24, 1e6, 1e6, 100, 1e11, 2e30});
    EXPECT_EQ(n.multiples[0], (std::array<std::string, 5>{"1R", "-66.700", "-6670.000", "NaN", "NaN"}));
    EXPECT_EQ(n.multiples[9][1], "-.667");
    EXPECT_EQ(n.distance[0], "-66.700");
    EXPECT_EQ(n.distance[1], "-6.670e3");
    EXPECT_EQ(n.sun[2], "-1.334e22");
    EXPECT_EQ(n.sun[0], ".013340"); // the sun's pull on the planet is unchanged
    // A negative secondary mass turns the forces only.
    const GravityTables s = gravityTables(GravityInputs{5.974e24, 6.378e6, 7e6, -100, 1.496e11, 2e30});
    EXPECT_EQ(s.multiples[0][1], "9.795");
    EXPECT_EQ(s.multiples[0][2], "-979.540");
    EXPECT_EQ(s.distance[1], "-8.132e2");
    EXPECT_EQ(s.sun[1], "-.596");
    // A negative sun mass turns the sun's pull.
    EXPECT_EQ(gravityTables(GravityInputs{5.974e24, 6.378e6, 7e6, 100, 1.496e11, -2e30}).sun[0], "-.005961");
}

TEST(Gravity, UranusHasItsOwnRadius)
{
    const Body &uranus = kBodies[6];
    EXPECT_STREQ(uranus.name, "Uranus");
    EXPECT_EQ(bodyTexts(uranus).radius, "2.556e7");
    const GravityTables t = gravityTables(GravityInputs{uranus.mass, uranus.radius, 0, 100, uranus.distance, 2e30});
    EXPECT_EQ(t.multiples[0][1], "8.866");
}
