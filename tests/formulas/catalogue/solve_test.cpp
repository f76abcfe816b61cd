// The solve functions of all thirteen sections: each section's table of cases
// run the way the solver frame runs it and compared bit for bit with the float
// that reaches the rounding.
#include "support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace velmora::formulas::test {
namespace {

class CatalogueSolve : public ::testing::TestWithParam<std::size_t> {};

TEST_P(CatalogueSolve, SectionTable)
{
    const SectionCases &table = sectionCases()[GetParam()];
    const Section &s = table.section();
    for (const SolveCase &c : table.cases) {
        SCOPED_TRACE(std::string(s.name) + " eq " + std::to_string(c.listRow) + " unknown "
                     + std::to_string(c.unknown) + ": " + c.what);
        ASSERT_NE(equationAt(s, c.listRow), nullptr) << s.name << " has no equation at row " << c.listRow;
        const float got = handedOver(s, c.listRow, c.unknown, c.rows);
        EXPECT_TRUE(sameResult(got, c.expected)) << "got " << Bits{got} << ", expected " << Bits{c.expected};
    }
}

std::string sectionName(const ::testing::TestParamInfo<std::size_t> &info)
{
    std::string name;
    for (char ch : sectionCases()[info.param].section().name)
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sections, CatalogueSolve, ::testing::Range<std::size_t>(0, sectionCases().size()), sectionName);

TEST(CatalogueSolveTables, EverySectionHasItsTable)
{
    ASSERT_EQ(sectionCases().size(), sections().size());
    for (std::size_t i = 0; i < sections().size(); ++i)
        EXPECT_EQ(&sectionCases()[i].section(), sections()[i]);
}

// The single/double split is where a rewrite most easily goes wrong; these
// pin the neighbours of the exact result that the wrong precision gives.
TEST(CatalogueSolvePrecision, MotionSplitsAreTheStatedOnes)
{
    auto solve = [](const Section &s, int eq, int unknown, Rows r) {
        return static_cast<float>(equationAt(s, eq)->solve(unknown, r));
    };
    // Change in Momentum vi: all-single would give one unit below 2/3.
    const float twoThirds = solve(momentumSection(), 2, 2, {3, 0, 1, 1, 0});
    EXPECT_NE(twoThirds, (-1.0f / 3.0f) + 1.0f);
    EXPECT_EQ(twoThirds, static_cast<float>(2.0 / 3.0));
    // Inelastic Collision v1: all-single would give one unit above 5/3.
    const float fiveThirds = solve(momentumSection(), 4, 2, {3, 0, 2, 0, 1});
    EXPECT_EQ(fiveThirds, static_cast<float>(5.0 / 3.0));
    EXPECT_EQ(std::nextafter(fiveThirds, kInf), (2.0f / 3.0f) + 1.0f);
    // Elastic Potential Energy k: x*x in double would give exactly 200.
    EXPECT_EQ(solve(energySection(), 1, 1, {0, 0.1f, 1, 0, 0}), std::nextafter(200.0f, -kInf));
    // Projectile Angle uses 57.2957, not 180/pi.
    EXPECT_LT(solve(projectilesSection(), 6, 3, {1, 1, 0, 0, 0}), 45.0f);
}

TEST(CatalogueSolvePrecision, GravitationStaysInDoubleOnTheWay)
{
    // G·M·m ≈ 7.92e44 lies far beyond the float range; the force does not.
    const Equation *force = equationAt(gravitationSection(), 4);
    ASSERT_NE(force, nullptr);
    const double f = force->solve(5, {1.989e30, 5.97e24, 6.67e-11, 1.496e11, 0});
    EXPECT_TRUE(std::isfinite(f));
    // The period's mass comes out finite in double and only overflows when
    // handed over.
    const double m = equationAt(gravitationSection(), 0)->solve(1, {0, 6.67e-11, 1e15, 1, 0});
    EXPECT_TRUE(std::isfinite(m));
    EXPECT_GT(m, 5e56);
}

} // namespace
} // namespace velmora::formulas::test
