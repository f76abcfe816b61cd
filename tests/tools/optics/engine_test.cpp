// Refraction, critical and polarizing angles, speeds and the ray diagram,
// against worked values.

#include "tools/optics/engine/materials.h"
#include "tools/optics/engine/refraction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;
using namespace velmora::optics;
using K = draw::Op::Kind;

namespace {

Refraction run(const char *n1, const char *n2, int slider, const char *angle = "45")
{
    RefractionInputs in;
    in.n1Text = n1;
    in.n2Text = n2;
    in.angleText = angle;
    in.slider = slider;
    return refract(in);
}

// The lines after the boundary: incident, reflected and, when there is
// one, refracted.
std::vector<draw::Op> rays(const Refraction &r)
{
    auto lines = r.diagram.ofKind(K::DrawLine);
    lines.erase(lines.begin());
    return lines;
}

} // namespace

TEST(Refraction, CaptionsOfWorkedCases)
{
    struct Case {
        const char *n1, *n2;
        int slider;
        const char *refraction, *critical, *polarizing, *speed1, *speed2;
    } cases[] = {
        {"1", "2.5", 45, "θr: 16.4299401894446º", "θc: ", "θp: 68.20º", "Medium 1:  1.00 c", "Medium 2:  .40 c"},
        // total internal reflection
        {"1.5", "1", 40, "θr: ", "θc: 41.81º", "θp: 33.69º", "Medium 1:  .67 c", "Medium 2:  1.00 c"},
        {"1.5", "1", 50, "θr: 74.6185683080202º", "θc: 41.81º", "θp: 33.69º", "Medium 1:  .67 c", "Medium 2:  1.00 c"},
        // equal indices at grazing incidence: the ray leaves along the boundary
        {"1", "1", 0, "θr: 90º", "θc: ", "θp: 45.00º", "Medium 1:  1.00 c", "Medium 2:  1.00 c"},
        {"1", "2.5", 90, "θr: 0º", "θc: ", "θp: 68.20º", "Medium 1:  1.00 c", "Medium 2:  .40 c"},
        // n₂ empty reads 0
        {"1", "", 45, "θr: ", "θc: .00º", "θp: .00º", "Medium 1:  1.00 c", "Medium 2:  INF c"},
        {"0", "1", 45, "θr: 0º", "θc: ", "θp: 90.00º", "Medium 1:  INF c", "Medium 2:  1.00 c"},
        // both empty: nothing has a value, the fixed texts show
        {"", "", 45, "θr: ", "θc: ", "θp: NaN", "Medium 1:  INF c", "Medium 2:  INF c"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << " / " << c.n2 << " at " << c.slider);
        const RefractionTexts t = run(c.n1, c.n2, c.slider).texts;
        EXPECT_EQ(t.refraction, c.refraction);
        EXPECT_EQ(t.critical, c.critical);
        EXPECT_EQ(t.polarizing.substr(0, std::string(c.polarizing).size()), c.polarizing);
        EXPECT_EQ(t.speed1, c.speed1);
        EXPECT_EQ(t.speed2, c.speed2);
    }
}

TEST(Refraction, ARayLeavingAlongTheBoundaryIsAtNinety)
{
    // n₁·sin θi = n₂·sin θr with the product 1 up to the rounding of the
    // quotient and the sine: θr is 90º, not "no angle" or 89.9999992º.
    struct Case {
        const char *n1, *n2;
        int slider;
        const char *refraction;
    } cases[] = {
        {"1.33", "1.33", 0, "θr: 90º"}, // grazing incidence, equal indices
        {"1", "1", 0, "θr: 90º"},
        {"2", "1", 60, "θr: 90º"},      // θi 30 = asin(1/2), the critical angle
        {"1.33", "1.33", 1, "θr: 89º"},
        {"1.0000001", "1", 0, "θr: "}, // beyond the critical angle: total internal reflection
        {"2", "1", 59, "θr: "},
        {"-1.33", "1.33", 0, "θr: -90º"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << " / " << c.n2 << " at " << c.slider);
        EXPECT_EQ(run(c.n1, c.n2, c.slider).texts.refraction, c.refraction);
    }
}

TEST(Refraction, EqualIndicesLetTheRayGoStraightOn)
{
    // n₁ = n₂: sin θr = sin θi, so θr is θi to the digit at every slider
    // step, and the refracted ray continues the incident one.
    for (const char *n : {"1.33", "1", "2.42"}) {
        for (int slider = 0; slider <= 90; ++slider) {
            SCOPED_TRACE(testing::Message() << n << " at " << slider);
            const Refraction r = run(n, n, slider);
            EXPECT_EQ(r.texts.refraction, "θr: " + std::to_string(90 - slider) + "º");
            EXPECT_EQ(r.theta, 90 - slider);
        }
    }
    // Indices that are no number still give no angle.
    EXPECT_EQ(run("0", "0", 30).texts.refraction, "θr: ");
}

TEST(Refraction, InputsAreRepeatedAsTyped)
{
    const RefractionTexts t = run("1.50", "abc", 45, "30.7").texts;
    EXPECT_EQ(t.incident, "θi: 30.7º");
    EXPECT_EQ(t.n1, "n₁: 1.50");
    EXPECT_EQ(t.n2, "n₂: abc");
}

TEST(Refraction, ATypedAngleOutsideZeroToNinetyHasNoResult)
{
    // The slider stops at the end nearer the typed angle; nothing of that
    // end's angle is shown for it.
    const struct {
        const char *angle;
        int slider;
    } outside[] = {{"120", 0}, {"90.5", 0}, {"1e999", 45}, {"-30", 90}, {"-0.5", 90}};
    for (const auto &c : outside) {
        SCOPED_TRACE(c.angle);
        const Refraction r = run("1", "1.5", c.slider, c.angle);
        EXPECT_EQ(r.texts.refraction, "θr: --");
        EXPECT_TRUE(std::isnan(r.theta));
        EXPECT_EQ(r.texts.incident, std::string("θi: ") + c.angle + "º");
        EXPECT_EQ(rays(r).size(), 0u);
        // what the indices alone decide stays
        EXPECT_EQ(r.texts.critical, "θc: ");
        EXPECT_EQ(r.texts.polarizing, "θp: 56.31º");
        EXPECT_EQ(r.texts.speed2, "Medium 2:  .67 c");
    }
    // The ends themselves are angles of incidence.
    EXPECT_EQ(run("1", "1.5", 0, "90").texts.refraction, "θr: 41.8103148957786º");
    EXPECT_EQ(rays(run("1", "1.5", 0, "90")).size(), 3u);
    EXPECT_EQ(run("1", "1.5", 90, "0").texts.refraction, "θr: 0º");
    EXPECT_EQ(run("1", "1.5", 90, "-0").texts.refraction, "θr: 0º");
}

TEST(RayDiagram, RaysRunAtTheirExactAngles)
{
    // End points of the incident, reflected and refracted rays (the
    // refracted one absent when x is NaN), to three decimals.
    constexpr double none = std::nan("");
    struct Case {
        const char *n1, *n2;
        int slider; // θi = 90 − slider
        double ix, iy, rx, ry, tx, ty;
    } cases[] = {
        {"1", "1", 30, 70.160, 0, 70.160, 332, 261.840, 332},  // θi 60, one straight line
        {"1", "2.5", 80, 0, 136.730, 0, 195.270, 332, 177.558}, // θi 10
        {"1", "2.5", 45, 0, 0, 0, 332, 332, 214.951},           // θi 45: the corners
        {"1", "1", 60, 0, 70.160, 0, 261.840, 332, 261.840},    // θi 30, one straight line
        {"1.5", "1", 40, 26.709, 0, 26.709, 332, none, none},   // total internal reflection
        {"1.5", "1", 50, 0, 26.709, 0, 305.291, 211.666, 332},  // θr 74.62, bottom edge
        {"1", "2.5", 90, 0, 166, 0, 166, 332, 166},             // normal incidence
        {"1", "1", 0, 166, 0, 166, 332, 166, 332},              // grazing: θr 90, along the boundary
        {"2", "1", 60, 0, 70.160, 0, 261.840, 166, 332},        // θi 30 is the critical angle: θr 90
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << " / " << c.n2 << " at " << c.slider);
        const auto l = rays(run(c.n1, c.n2, c.slider));
        ASSERT_EQ(l.size(), std::isnan(c.tx) ? 2u : 3u);
        EXPECT_NEAR(l[0].a, c.ix, 5e-4);
        EXPECT_NEAR(l[0].b, c.iy, 5e-4);
        EXPECT_NEAR(l[1].a, c.rx, 5e-4);
        EXPECT_NEAR(l[1].b, c.ry, 5e-4);
        for (int i : {0, 1})
            EXPECT_EQ((std::array{l[i].c, l[i].d}), (std::array{166.0, 166.0}));
        if (l.size() == 3) {
            EXPECT_EQ((std::array{l[2].a, l[2].b}), (std::array{166.0, 166.0}));
            EXPECT_NEAR(l[2].c, c.tx, 5e-4);
            EXPECT_NEAR(l[2].d, c.ty, 5e-4);
        }
    }
}

TEST(RayDiagram, EveryRayIsAtItsAngleFromTheNormal)
{
    // Equal indices: the refracted ray continues the incident one, and the
    // reflected ray is its mirror image, at every slider step.
    for (int v = 1; v <= 89; ++v) {
        SCOPED_TRACE(v);
        const auto l = rays(run("1", "1", v));
        ASSERT_EQ(l.size(), 3u);
        const double thetaI = std::atan2(166 - l[0].b, 166 - l[0].a) * kDeg;
        EXPECT_NEAR(thetaI, 90 - v, 1e-9);
        EXPECT_NEAR(l[1].a, l[0].a, 1e-9);
        EXPECT_NEAR(l[1].b, 332 - l[0].b, 1e-9);
        EXPECT_NEAR(l[2].c - 166, 166 - l[0].a, 1e-6);
        EXPECT_NEAR(l[2].d - 166, 166 - l[0].b, 1e-6);
    }
    EXPECT_EQ(rays(run("-1", "1", 45)).size(), 2u); // a negative θr draws no ray
    EXPECT_EQ(run("-1", "1", 45).texts.refraction.substr(0, 6), "θr: -");
}

TEST(RayDiagram, MediaBoundaryAndPens)
{
    const draw::DrawList g = run("1", "2.5", 45).diagram;
    const auto fills = g.ofKind(K::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ((std::array{fills[0].a, fills[0].c, fills[1].a, fills[1].c}), (std::array{0.0, 166.0, 166.0, 166.0}));
    const auto outline = g.ofKind(K::DrawRect);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].c, 819);
    const auto pens = g.ofKind(K::PenWidth);
    ASSERT_EQ(pens.size(), 3u);
    EXPECT_EQ((std::array{pens[0].a, pens[1].a, pens[2].a}), (std::array{2.0, 3.0, 2.0}));
}

TEST(Materials, RowsWriteTheirIndex)
{
    EXPECT_STREQ(materialIndex(12), "1.62");
    EXPECT_STREQ(materialIndex(15), "1.55");
    EXPECT_STREQ(materialIndex(19), "1.72");
    EXPECT_STREQ(materialIndex(4), materialIndex(5));
    EXPECT_EQ(materialIndex(kCustomRow), nullptr);
    EXPECT_EQ(materialIndex(-1), nullptr);
    EXPECT_EQ(materialIndex(27), nullptr);
    EXPECT_STREQ(kMaterials[16].menu, "Carbon disulfide 1.63");
}
