// The motion and mechanics formulas driven straight through their solve
// functions. Each expected value is the single-precision result bit for bit:
// the formulas deliberately mix single- and double-precision steps, and the
// cases below are chosen so that a step done in the wrong precision shows.
#include "formulas/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using velmora::formulas::Equation;
using velmora::formulas::Rows;
using velmora::formulas::Section;

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

// The single just below / above a value.
float below(float v)
{
    return std::nextafter(v, -inf);
}
float above(float v)
{
    return std::nextafter(v, inf);
}

struct Case {
    int equation;       // list row
    int unknown;        // 1-based
    std::array<float, 5> rows;
    float expected;     // compared bit for bit; any NaN matches a NaN
    const char *what;
};

float solveAsWindow(const Section &s, const Case &c)
{
    const Equation *eq = velmora::formulas::equationAt(s, c.equation);
    if (!eq)
        ADD_FAILURE() << s.name << " has no equation at row " << c.equation;
    if (!eq || !eq->solve)
        return nan;
    Rows r{};
    for (size_t i = 0; i < 5; ++i)
        r[i] = static_cast<double>(c.rows[i]);
    // The window rounds the hand-over to single precision.
    return static_cast<float>(eq->solve(c.unknown, r));
}

void expectBits(float got, float expected, const std::string &label)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << label << ": got " << got;
        return;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
        << label << ": got " << std::hexfloat << got << " (" << std::defaultfloat << got
        << "), expected " << std::hexfloat << expected << " (" << std::defaultfloat << expected
        << ")";
}

void runTable(const Section &s, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        const std::string label = std::string(s.name) + " eq " + std::to_string(c.equation)
            + " unknown " + std::to_string(c.unknown) + ": " + c.what;
        expectBits(solveAsWindow(s, c), c.expected, label);
    }
}

TEST(MotionSolveCases, Kinematics)
{
    runTable(velmora::formulas::kinematicsSection(), {
        // Horizontal Position: xi 1, vi 2, a 3, t 4 and x 33 in every direction.
        {0, 5, {1, 2, 3, 4, 0}, 33.0f, "x from xi, vi, a, t"},
        {0, 1, {0, 2, 3, 4, 33}, 1.0f, "xi back"},
        {0, 2, {1, 0, 3, 4, 33}, 2.0f, "vi back"},
        {0, 3, {1, 2, 0, 4, 33}, 3.0f, "a back"},
        {0, 4, {0, 0, 2, 0, 9}, 3.0f, "t from rest"},
        {0, 4, {0, 2, 4, 0, 6}, 1.3027756f, "t with an initial velocity"},
        {0, 4, {0, 2, 0, 0, 6}, nan, "t with a = 0 and -vi + root = 0 is 0/0"},
        {0, 4, {0, -2, 0, 0, 6}, inf, "t with a = 0 and vi -2 is infinite, no linear fallback"},
        {0, 2, {1, 0, 3, 0, 33}, inf, "vi with t = 0"},
        {0, 5, {1, 2, 3, 4, 99}, 33.0f, "the unknown's own row is not read"},
        // Vertical Position: always the +root.
        {1, 4, {0, 10, -9.8f, 0, 3}, 0.36543646f, "first crossing of y = 3"},
        {1, 4, {10, 0, -9.8f, 0, 0}, -1.4285715f, "dropped ball comes out negative"},
        {1, 4, {0, 10, -9.8f, 0, 0}, -0.0f, "y = yi gives the start (0 / -9.8 is -0)"},
        {1, 4, {0, 1, -9.8f, 0, 10}, nan, "height never reached"},
        // Linear Acceleration.
        {2, 4, {2, 12, 4, 0, 0}, 2.5f, "a"},
        {2, 3, {2, 12, 0, 2.5f, 0}, 4.0f, "dt"},
        {2, 1, {0, 12, 4, 2.5f, 0}, 2.0f, "vi"},
        {2, 2, {2, 0, 4, 2.5f, 0}, 12.0f, "vf"},
        {2, 3, {2, 12, 0, 0, 0}, inf, "dt with a = 0"},
        {2, 4, {2, 2, 0, 0, 0}, nan, "a with dt = 0 and vf = vi"},
        {2, 5, {2, 12, 4, 2.5f, 7}, 0.0f, "hidden fifth row has no formula"},
        // Centripetal Acceleration.
        {3, 3, {3, 2, 0, 0, 0}, 4.5f, "a"},
        {3, 1, {0, 2, 4.5f, 0, 0}, 3.0f, "v"},
        {3, 1, {0, 2, -4.5f, 0, 0}, nan, "v from a negative a*r"},
        {3, 2, {3, 0, 0, 0, 0}, inf, "r with a = 0"},
        {3, 4, {3, 2, 4.5f, 1, 1}, 0.0f, "row 4 has no formula"},
        // Instantaneous Velocity.
        {4, 4, {2, 3, 4, 0, 0}, 14.0f, "vf"},
        {4, 3, {2, 3, 0, 14, 0}, 4.0f, "t"},
        {4, 3, {2, 0, 0, 14, 0}, inf, "t with a = 0"},
        {4, 3, {2, 0, 0, 2, 0}, nan, "t with a = 0 and vf = vi"},
        {4, 2, {0, 0, 3, 1, 0}, 0.3333333432674408f, "a is 1/3 rounded to single"},
        {4, 1, {0, 3, 4, 14, 0}, 2.0f, "vi"},
        // Velocity through a displacement.
        {5, 4, {3, 2, 4, 0, 0}, 5.0f, "vf"},
        {5, 4, {-3, 2, 4, 0, 0}, 5.0f, "vf never negative"},
        {5, 3, {3, 2, 123, 1, 0}, -2.0f, "dx, whatever the dx row held"},
        {5, 3, {3, 0, 0, 1, 0}, -inf, "dx with a = 0"},
        {5, 1, {0, 2, 4, 1, 0}, nan, "vi from the root of -15"},
        {5, 2, {3, 0, 4, 5, 0}, 2.0f, "a"},
        // Average Velocity (1).
        {6, 4, {10, 2, 4, 0, 0}, 2.0f, "v"},
        {6, 4, {10, 2, 0, 0, 0}, inf, "v with dt = 0"},
        {6, 4, {2, 2, 0, 0, 0}, nan, "v with dt = 0 and x = xi"},
        {6, 1, {0, 16777216, 1, 1, 0}, 16777216.0f, "x: the sum is single, not 16777217"},
        {6, 2, {10, 0, 4, 2, 0}, 2.0f, "xi"},
        {6, 3, {10, 2, 0, 2, 0}, 4.0f, "dt"},
        {6, 5, {10, 2, 4, 2, 0}, 0.0f, "row 5 has no formula"},
        // Average Velocity (2).
        {7, 3, {3, 5, 0, 0, 0}, 4.0f, "v"},
        {7, 1, {0, 5, 4, 0, 0}, 3.0f, "vi"},
        {7, 2, {3, 0, 4, 0, 0}, 5.0f, "vf"},
        {7, 4, {3, 5, 4, 0, 0}, 0.0f, "row 4 has no formula"},
        // Linear velocity around a circle.
        {8, 3, {2, 4, 0, 0, 0}, 3.1415927410125732f, "v = 2pi*2/4"},
        {8, 3, {1, 1, 0, 0, 0}, 6.2831854820251465f, "v = 2pi"},
        {8, 2, {1, 0, 6.2831855f, 0, 0}, 1.0f, "t"},
        {8, 2, {1, 0, 0, 0, 0}, inf, "t with v = 0"},
        {8, 2, {-1, 0, 0, 0, 0}, -inf, "t with v = 0 and r = -1"},
        {8, 1, {0, 1, 6.2831855f, 0, 0}, 1.0f, "r"},
        {8, 5, {1, 1, 1, 0, 0}, 0.0f, "row 5 has no formula"},
    });
}

TEST(MotionSolveCases, Projectiles)
{
    runTable(velmora::formulas::projectilesSection(), {
        // Velocity components, with the short degree factor.
        {0, 3, {20, 30, 0, 0, 0}, 17.320509f, "vix"},
        {0, 2, {20, 0, 10, 0, 0}, 60.0f, "theta"},
        {0, 1, {0, 60, 10, 0, 0}, 20.0f, "vi"},
        {0, 3, {10, 90, 0, 0, 0}, 2.96712828e-12f, "cos 90 deg is not exactly 0"},
        {0, 1, {0, 90, 10, 0, 0}, 3.3702621e13f, "vi at 90 deg is finite"},
        {0, 2, {10, 0, 20, 0, 0}, nan, "no angle when |vix| > |vi|"},
        {0, 2, {0, 0, 0, 0, 0}, nan, "no angle when vi = 0"},
        {1, 3, {20, 30, 0, 0, 0}, 10.0f, "viy"},
        {1, 2, {20, 0, 10, 0, 0}, 30.0f, "theta"},
        {1, 2, {5, 0, 10, 0, 0}, nan, "no angle when |viy| > |vi|"},
        // Horizontal Position.
        {2, 4, {5, 3, 2, 0, 0}, 11.0f, "x"},
        {2, 1, {0, 3, 2, 11, 0}, 5.0f, "xi"},
        {2, 2, {5, 0, 0, 11, 0}, inf, "vix with t = 0"},
        {2, 3, {5, 0, 0, 5, 0}, nan, "t with vix = 0 and x = xi"},
        // Vertical Position: the later passage of a height.
        {3, 5, {0, 20, 2, 9.8f, 0}, 20.4f, "y"},
        {3, 3, {0, 20, 0, 9.8f, 20.4f}, 2.0816326f, "t on the way down"},
        {3, 3, {0, 20, 0, 9.8f, 0}, 4.0816326f, "t of landing"},
        {3, 3, {0, 20, 0, 9.8f, 30}, nan, "height above the top"},
        {3, 3, {0, 20, 0, 0, 5}, inf, "t with g = 0"},
        {3, 2, {0, 0, 0, 9.8f, 5}, inf, "viy with t = 0"},
        {3, 4, {0, 20, 0, 0, 0}, nan, "g with t = 0"},
        {3, 1, {0, 20, 2, 9.8f, 20.4f}, 0.0f, "yi"},
        {3, 4, {0, 20, 2, 0, 20.4f}, 9.8000002f, "g"},
        {3, 2, {0, 0, 2, 9.8f, 20.4f}, 20.0f, "viy"},
        // Horizontal Range.
        {4, 4, {20, 30, 9.8f, 0, 0}, 35.347977f, "dx at 30 deg"},
        {4, 4, {20, 60, 9.8f, 0, 0}, 35.347977f, "dx at 60 deg is the same"},
        {4, 4, {20, 45, 9.8f, 0, 0}, 40.816326f, "dx at 45 deg"},
        {4, 4, {20, 90, 9.8f, 0, 0}, 2.16200322e-12f, "dx at 90 deg is not 0"},
        {4, 2, {20, 0, 9.8f, 35.34798f, 0}, 30.000008f, "theta is the lower angle"},
        {4, 2, {10, 0, 9.8f, 5, 0}, 14.670291f, "theta"},
        {4, 2, {10, 0, 9.8f, 40, 0}, nan, "range beyond the greatest"},
        {4, 1, {0, 0, 9.8f, 10, 0}, inf, "vi at 0 deg divides by sin 0"},
        // Overall Velocity.
        {5, 1, {0, 4, 5, 0, 0}, 3.0f, "vx"},
        {5, 1, {0, 4, 3, 0, 0}, nan, "vx from v < vy"},
        {5, 3, {3, 4, 0, 0, 0}, 5.0f, "v"},
        {5, 2, {-3, 0, 5, 0, 0}, 4.0f, "vy"},
        // Projectile Angle, with 57.2957 as the radian factor.
        {6, 3, {1, 1, 0, 0, 0}, 44.99994f, "45 deg comes out short"},
        {6, 3, {3, 4, 0, 0, 0}, 53.1300278f, "3-4-5 triangle (not 53.13010)"},
        {6, 3, {0, 4, 0, 0, 0}, 89.99988f, "vx = 0"},
        {6, 3, {-3, 4, 0, 0, 0}, -53.1300278f, "backwards velocity"},
        {6, 3, {0, 0, 0, 0, 0}, nan, "no velocity"},
        {6, 2, {2, 0, 45, 0, 0}, 2.0f, "vy"},
        // Vertical Velocity (time).
        {7, 4, {10, 9.8f, 2, 0, 0}, -9.6000004f, "vfy keeps its sign"},
        {7, 3, {10, 0, 0, 5, 0}, inf, "t with g = 0"},
        {7, 1, {0, 9.8f, 2, -9.6f, 0}, 10.0f, "viy"},
        // Vertical Velocity (displacement).
        {8, 4, {10, 9.8f, 5, 0, 0}, 1.4142129f, "vfy"},
        {8, 4, {10, 9.8f, 6, 0, 0}, nan, "vfy below the top"},
        {8, 2, {10, 0, 5, 2, 0}, 9.6f, "g"},
        {8, 1, {0, 9.8f, 5, 1.4142129f, 0}, 10.0f, "viy"},
        {8, 3, {10, 9.8f, 0, 0, 0}, 5.1020408f, "dy"},
    });
}

TEST(MotionSolveCases, Dynamics)
{
    runTable(velmora::formulas::dynamicsSection(), {
        {0, 3, {0, 0, 0, 0, 0}, 0.0f, "first choice, nothing typed"},
        {0, 3, {2, 3, 0, 0, 0}, 6.0f, "net force"},
        {0, 1, {0, 4, 10, 0, 0}, 2.5f, "mass"},
        {0, 1, {0, 3, 1, 0, 0}, 0.3333333432674408f, "1/3 rounded to single"},
        {0, 3, {2, 3, 0, 7, 8}, 6.0f, "hidden rows change nothing"},
        {0, 4, {2, 3, 6, 0, 0}, 0.0f, "row 4 has no formula"},
        {1, 3, {100, 0, 0, 0, 0}, 0.0f, "no gravity default in the weight"},
        {1, 2, {100, 0, 980, 0, 0}, 9.8f, "g"},
        {2, 1, {0, 0, 5, 0, 0}, inf, "coefficient with N empty"},
        {2, 1, {0, 0, 0, 0, 0}, nan, "coefficient with Ff and N 0"},
        {3, 3, {0.5f, 20, 0, 0, 0}, 10.0f, "static friction"},
        {3, 5, {0.5f, 20, 0, 0, 0}, 0.0f, "row 5 has no formula"},
        // Normal Force on an Incline.
        {4, 4, {1, 9.8f, 30, 0, 0}, 8.4870491f, "N at 30 deg"},
        {4, 4, {1, 9.8f, 90, 0, 0}, 2.5954851e-13f, "N at 90 deg is not 0"},
        {4, 1, {0, 9.8f, 90, 1, 0}, 3.8528444e12f, "m at 90 deg is finite"},
        {4, 3, {1, 9.8f, 0, 4.9f, 0}, 60.0f, "theta"},
        {4, 3, {1, 9.8f, 0, 10, 0}, nan, "N above g*m"},
        {4, 2, {1, 0, 60, 4.9f, 0}, 9.8000002f, "g"},
        {4, 5, {1, 9.8f, 30, 0, 0}, 0.0f, "row 5 has no formula"},
        // Hooke's Law.
        {5, 3, {200, 0.1f, 0, 0, 0}, -20.0f, "F"},
        {5, 1, {0, 0.5f, 10, 0, 0}, -20.0f, "k"},
        {5, 1, {0, 0, 10, 0, 0}, -inf, "k with x = 0, positive F"},
        {5, 1, {0, 0, -10, 0, 0}, inf, "k with x = 0, negative F"},
        {5, 1, {0, 0, 0, 0, 0}, nan, "k with x = 0, F = 0"},
        {5, 2, {200, 0, -20, 0, 0}, 0.1f, "x"},
        // Pendulum.
        {6, 3, {1, 9.8f, 0, 0, 0}, 2.0070899f, "T"},
        {6, 3, {1, 0, 0, 0, 0}, inf, "T with g still 0"},
        {6, 2, {1, 0, 2, 0, 0}, 9.8696041f, "g is pi squared"},
        {6, 1, {0, 9.8f, 2, 0, 0}, 0.992947638f, "L"},
        // Mass on a Spring.
        {7, 3, {100, 1, 0, 0, 0}, 0.62831855f, "T"},
        {7, 3, {0, 1, 0, 0, 0}, inf, "T with k = 0"},
        {7, 1, {0, 1, 0.62831855f, 0, 0}, 99.999992f, "k"},
        {7, 2, {100, 0, 0.62831855f, 0, 0}, 1.0000001f, "m"},
    });
}

TEST(MotionSolveCases, Work)
{
    runTable(velmora::formulas::workSection(), {
        {0, 3, {5, 10, 0, 0, 0}, 50.0f, "W"},
        {0, 1, {0, 10, 50, 0, 0}, 5.0f, "F"},
        {0, 2, {5, 0, 50, 0, 0}, 10.0f, "dx"},
        {0, 1, {0, 0, 0, 0, 0}, nan, "F from empty rows is 0/0"},
        {0, 2, {0, 0, 50, 0, 0}, inf, "dx with F = 0"},
        {0, 1, {0, 3, 1, 0, 0}, 0.3333333432674408f, "quotient rounded once"},
        {0, 3, {5, 10, 0, 9, 9}, 50.0f, "rows 4 and 5 change nothing"},
        {0, 4, {5, 10, 50, 0, 0}, 0.0f, "row 4 has no formula"},
        {1, 3, {20, 50, 0, 0, 0}, 30.0f, "net work"},
        {1, 1, {0, 50, 30, 0, 0}, 20.0f, "Ki"},
        {1, 2, {20, 0, 30, 0, 0}, 50.0f, "Kf"},
        {1, 3, {3e38f, -3e38f, 0, 0, 0}, -inf, "single-precision overflow"},
        {1, 5, {20, 50, 30, 0, 0}, 0.0f, "row 5 has no formula"},
    });
}

TEST(MotionSolveCases, Energy)
{
    runTable(velmora::formulas::energySection(), {
        // Gravitational Potential Energy.
        {0, 4, {2, 9.8f, 10, 0, 0}, 196.0f, "U"},
        {0, 1, {0, 9.8f, 10, 196, 0}, 2.0f, "m"},
        {0, 1, {0, 0, 10, 5, 0}, inf, "m with g empty"},
        {0, 1, {0, 0, 10, 0, 0}, nan, "m with g and U empty"},
        {0, 3, {2, 9.8f, 0, 196, 0}, 10.0f, "h"},
        {0, 5, {2, 9.8f, 10, 196, 0}, 0.0f, "row 5 has no formula"},
        // Elastic Potential Energy.
        {1, 3, {200, 0.1f, 0, 0, 0}, 1.0f, "U"},
        {1, 1, {0, 0.1f, 1, 0, 0}, below(200.0f), "k: x*x in single lands just below 200"},
        {1, 2, {200, 0, 1, 0, 0}, 0.1f, "x"},
        {1, 4, {200, 0.1f, 1, 0, 0}, 0.0f, "row 4 has no formula"},
        // Kinetic Energy.
        {2, 3, {2, 3, 0, 0, 0}, 9.0f, "U"},
        {2, 2, {2, 0, 9, 0, 0}, 3.0f, "v"},
        {2, 1, {0, 3, 9, 0, 0}, 2.0f, "m"},
        {2, 2, {2, 0, -9, 0, 0}, nan, "v from a negative energy"},
        {2, 5, {2, 3, 9, 0, 0}, 0.0f, "row 5 has no formula"},
        // Total Mechanical Energy.
        {3, 3, {5, 3, 0, 0, 0}, 8.0f, "Et"},
        {3, 1, {0, 4, 10, 0, 0}, 6.0f, "U"},
        {3, 2, {4, 0, 10, 0, 0}, 6.0f, "K"},
        // Power.
        {4, 3, {100, 4, 0, 0, 0}, 25.0f, "P"},
        {4, 2, {100, 0, 25, 0, 0}, 4.0f, "t"},
        {4, 1, {0, 4, 25, 0, 0}, 100.0f, "W"},
        {4, 3, {1, 3, 0, 0, 0}, 0.3333333432674408f, "1/3 rounded to single"},
        {4, 2, {100, 0, 0, 0, 0}, inf, "t with P = 0"},
        {4, 2, {0, 0, 0, 0, 0}, nan, "t with W = P = 0"},
        {4, 4, {100, 4, 25, 0, 0}, 0.0f, "row 4 has no formula"},
        // Energy lost to Friction.
        {5, 4, {0.5f, 20, 3, 0, 0}, 30.0f, "E"},
        {5, 1, {0, 20, 3, 30, 0}, 0.5f, "mu"},
        {5, 1, {0, 0, 3, 30, 0}, inf, "mu with N = 0"},
        {5, 1, {0, 20, 0, 0, 0}, nan, "mu with x = 0 and E = 0"},
        {5, 3, {0.5f, 20, 0, 30, 0}, 3.0f, "x"},
        // Conservation of Energy.
        {6, 4, {100, 0, 20, 0, 0}, 80.0f, "Kf"},
        {6, 1, {0, 5, 10, 3, 0}, 8.0f, "Ui"},
        {6, 1, {0, 0.3f, 0.1f, 0.2f, 0}, 0.0f, "sums in single cancel exactly"},
        {6, 2, {8, 0, 10, 3, 0}, 5.0f, "Ki"},
        {6, 3, {8, 5, 0, 3, 0}, 10.0f, "Uf"},
        {6, 5, {8, 5, 10, 3, 0}, 0.0f, "row 5 has no formula"},
    });
}

TEST(MotionSolveCases, Momentum)
{
    runTable(velmora::formulas::momentumSection(), {
        // Momentum and Impulse.
        {0, 3, {0, 0, 0, 0, 0}, 0.0f, "first choice, nothing typed"},
        {0, 1, {0, 0, 5, 0, 0}, inf, "m with v = 0"},
        {0, 1, {0, 0, -5, 0, 0}, -inf, "m with v = 0, negative p"},
        {0, 1, {0, 0, 0, 0, 0}, nan, "m with v = 0 and p = 0"},
        {0, 2, {2, 0, 6, 0, 0}, 3.0f, "v"},
        {1, 2, {0, 0, 5, 0, 0}, inf, "dt with F = 0"},
        {1, 3, {4, 0.5f, 0, 0, 0}, 2.0f, "I"},
        {1, 4, {4, 0.5f, 2, 0, 0}, 0.0f, "row 4 has no formula"},
        // Change in Momentum.
        {2, 1, {0, 2, 2, 3, 0}, inf, "m with vf = vi"},
        {2, 1, {0, 2, 2, 0, 0}, nan, "m with vf = vi and dp = 0"},
        {2, 2, {3, 0, 1, 1, 0}, 0.6666666865348816f, "vi: quotient and sum in double"},
        {2, 3, {3, 0, 0, 1, 0}, 0.3333333432674408f, "vf"},
        {2, 4, {4, 2, 5, 0, 0}, 12.0f, "dp"},
        {2, 5, {4, 2, 5, 12, 0}, 0.0f, "row 5 has no formula"},
        // Elastic Collision.
        {3, 4, {2, 3, 4, 0, 0}, 1.5f, "v2"},
        {3, 1, {0, 3, 4, 1.5f, 0}, 2.0f, "m1"},
        {3, 5, {2, 3, 4, 1.5f, 0}, 0.0f, "row 5 has no formula"},
        {3, 1, {0, 0, 4, 1.5f, 0}, inf, "m1 with v1 = 0"},
        {3, 1, {0, 0, 0, 1.5f, 0}, nan, "m1 with v1 = 0 and m2*v2 = 0"},
        // Inelastic Collision.
        {4, 5, {2, 3, 1, 0, 0}, 2.0f, "v"},
        {4, 1, {0, 3, 1, 0, 2}, 2.0f, "m1"},
        {4, 2, {2, 0, 1, 0, 2}, 3.0f, "v1"},
        {4, 3, {2, 3, 0, 0, 2}, 1.0f, "m2"},
        {4, 4, {2, 3, 1, 0, 2}, 0.0f, "v2"},
        {4, 2, {3, 0, 2, 0, 1}, 1.6666666269302368f, "v1: 5/3 nearest, not one above"},
        {4, 1, {0, 2, 1, 0, 2}, inf, "m1 with v1 = v"},
        {4, 1, {0, 2, 0, 0, 2}, nan, "m1 with v1 = v and nothing moving on"},
        {4, 5, {2, 3, -2, 0, 0}, inf, "v with m2 = -m1"},
        {4, 5, {2, 3, -2, 3, 0}, nan, "v with m2 = -m1 and cancelling momenta"},
        {4, 5, {0, 0, 0, 0, 0}, nan, "all rows empty"},
    });
}

// The single/double split is where a rewrite most easily goes wrong; these
// pin the neighbours of the exact result that the wrong precision gives.
TEST(MotionSolveCases, PrecisionSplitsAreTheStatedOnes)
{
    using namespace velmora::formulas;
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
    EXPECT_EQ(above(fiveThirds), (2.0f / 3.0f) + 1.0f);
    // Elastic Potential Energy k: x*x in double would give exactly 200.
    EXPECT_EQ(solve(energySection(), 1, 1, {0, 0.1f, 1, 0, 0}), below(200.0f));
    // Projectile Angle uses 57.2957, not 180/pi.
    EXPECT_LT(solve(projectilesSection(), 6, 3, {1, 1, 0, 0, 0}), 45.0f);
}

} // namespace
