// Every section's table of cases for its solve functions: rows typed, the
// unknown, and the single-precision result that reaches the rounding, bit for
// bit. The formulas mix single- and double-precision steps on purpose, and
// several cases are chosen so that a step done in the wrong precision or order
// changes the last bit; expected values with a hex literal were worked out
// independently from the written formulas in their stated precision. A case
// with a shown text is also typed into the real window (cases_window_test.cpp).
#include "support.h"

#include <cmath>

namespace velmora::formulas::test {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The single just below a value.
float below(float v)
{
    return std::nextafter(v, -kInf);
}

std::vector<SolveCase> kinematicsCases()
{
    return {
        // Horizontal Position: xi 1, vi 2, a 3, t 4 and x 33 in every direction.
        {"x from xi, vi, a, t", 0, 5, {1, 2, 3, 4, 0}, 33.0f},
        {"xi back", 0, 1, {0, 2, 3, 4, 33}, 1.0f},
        {"vi back", 0, 2, {1, 0, 3, 4, 33}, 2.0f},
        {"a back", 0, 3, {1, 2, 0, 4, 33}, 3.0f},
        {"t from rest", 0, 4, {0, 0, 2, 0, 9}, 3.0f},
        {"t with an initial velocity", 0, 4, {0, 2, 4, 0, 6}, 1.3027756f},
        // a = 0: linear motion, t = (x - xi)/vi, not the root formula's 0/0 or infinity.
        {"t with a = 0 is (x - xi)/vi", 0, 4, {0, 20, 0, 0, 40}, 2.0f, "2.00"},
        {"t with a = 0 and -vi + root = 0 (was 0/0)", 0, 4, {0, 2, 0, 0, 6}, 3.0f},
        {"t with a = 0 moving away lies before the start (was infinite)", 0, 4, {0, -2, 0, 0, 6}, -3.0f, "-3.00"},
        {"t with a = 0 and vi = 0: no one time", 0, 4, {0, 0, 0, 0, 6}, kNaN, "--"},
        {"t with a = 0, vi = 0 and x = xi: no one time", 0, 4, {5, 0, 0, 0, 5}, kNaN, "--"},
        {"vi with t = 0", 0, 2, {1, 0, 3, 0, 33}, kInf},
        {"the unknown's own row is not read", 0, 5, {1, 2, 3, 4, 99}, 33.0f},
        // A negative +root gives way to the other root when that one is not negative.
        {"t is the later root when the +root lies before the start", 0, 4, {10, -4, -9.8f, 0, -7.025f}, 1.5f, "1.50"},
        {"t at x = xi moving backwards is the start, not -0.82", 0, 4, {5, -4, -9.8f, 0, 5}, -0.0f, "0"},
        {"t keeps the +root when both roots are negative", 0, 4, {0, 10, 2, 0, -9}, -1.0f, "-1.00"},
        {"t keeps the +root when it is the first of two crossings", 0, 4, {0, 10, -9.8f, 0, 3}, 0.36543646f, ".37"},
        // Vertical Position: the same choice of root as the horizontal one.
        {"first crossing of y = 3", 1, 4, {0, 10, -9.8f, 0, 3}, 0.36543646f, ".37"},
        {"dropped ball lands after the start, not at -1.43", 1, 4, {10, 0, -9.8f, 0, 0}, 1.4285715f, "1.43"},
        {"y keeps the +root when both roots are negative", 1, 4, {0, 10, 2, 0, -9}, -1.0f, "-1.00"},
        {"y = yi gives the start (0 / -9.8 is -0)", 1, 4, {0, 10, -9.8f, 0, 0}, -0.0f},
        {"height never reached", 1, 4, {0, 1, -9.8f, 0, 10}, kNaN, "--"},
        {"t with a = 0 is (y - yi)/vi", 1, 4, {0, 20, 0, 0, 40}, 2.0f, "2.00"},
        {"t with a = 0 and vi = 0: no one time", 1, 4, {0, 0, 0, 0, 40}, kNaN, "--"},
        // A fast body and a small push: one of -vi ± √D cancels to the rounding
        // of the single vi², and that root is 2(x - xi)/(vi ± √D). Results
        // are the hand roots of the typed floats, rounded once (7.3e-4 one
        // float step above); the root formula gave 33.53, 2.65e-9, 6.47e-5,
        // -.04, -33.62 and a wrong crossing at .04.
        {"the issue's control: a = 0", 0, 4, {0, 5, 0, 0, 20}, 4.0f, "4.00"},
        {"Earth's orbital speed and a small push", 0, 4, {0, 29780, 0.006f, 0, 1e6f}, 0x1.0ca2c2p+5f, "33.58"},
        {"3.7e6 m/s, 1e9 m/s², 1 cm", 0, 4, {0, 3.7e6f, 1e9f, 0, 0.01f}, 0x1.7374dcp-29f, "2.70e-9"},
        {"37000 m/s over 27 m", 0, 4, {2.5f, 37000, 1.3f, 0, 29.51f}, 0x1.7ebaf2p-11f, "7.30e-4"},
        {"moving forward takes a positive time (was -.04)", 0, 4, {2.5f, 3.7e6f, 1.3f, 0, 29.51f}, 0x1.e9e50cp-18f, "7.30e-6"},
        {"fast, a and x - xi negative: the later root is the cancelling one", 1, 4, {0, -29780, -0.006f, 0, -1e6f}, 0x1.0ca2c2p+5f, "33.58"},
        {"fast, x behind the start: a time before the start, both roots negative", 0, 4, {0, 29780, 0.006f, 0, -1e6f}, -0x1.0ca338p+5f, "-33.58"},
        {"the +root lies just before the start, so the return (was .04)", 0, 4, {0, 3.7e6f, -1.3f, 0, -0.01f}, 5692308.0f},
        {"D = 0: the turning point by either form", 0, 4, {0, 4, -2, 0, 4}, 2.0f, "2.00"},
        // The top of a throw and the stop of a braking car: D = vi² − 2·a·(x − xi)
        // is 0 by hand and was below 0 by the rounding of the single vi² ("--",
        // never reached). Heights truly past the turning point keep "--".
        {"the top of a throw is reached", 1, 4, {0, 9.8f, -9.8f, 0, 4.9f}, 1.0f, "1.00"},
        {"the turning point of a push backwards", 0, 4, {0, -9.8f, 9.8f, 0, -4.9f}, 1.0f, "1.00"},
        {"a braking car stops at 61.25 m", 0, 4, {0, 24.5f, -4.9f, 0, 61.25f}, 5.0f, "5.00"},
        {"a braking car never gets to 61.26 m", 0, 4, {0, 24.5f, -4.9f, 0, 61.26f}, kNaN, "--"},
        {"the top of a throw from a 100 m roof", 1, 4, {100, 7.84f, -9.8f, 0, 103.136f}, 0x1.9999a6p-1f, ".80"},
        {"a body that just stops has no speed left", 5, 4, {9.8f, -9.8f, 4.9f, 0, 0}, 0.0f, "0"},
        {"a body from rest had no speed", 5, 1, {0, 4.9f, 61.25f, 24.5f, 0}, 0.0f, "0"},
        {"no speed at the top where the rounding left D above 0 (was .01)", 5, 4, {16.464f, -9.8f, 13.82976f, 0, 0}, 0.0f, "0"},
        {"no speed from rest fits a longer run", 5, 1, {0, 4.9f, 61.26f, 24.5f, 0}, kNaN, "--"},
        // The allowance at a turning point is the rounding the rows carry, no
        // share of their size. Back at the start x − xi is 0 exactly: pushed
        // back at .2 m/s against 1 m/s² from 50 km, the body returns after
        // .40 s, not at the .20 s of its turn. 2.1 m above the top of a throw
        // from 6,400 km is never reached; a unit of 6,400 km in single is
        // .5 m. A speed of .01 by hand, √(231.04 − 231.0399), is no 0: single
        // rows leave 9.17e-3 of it.
        {"back at the start of 50 km after .4 s (was the turn at .2)", 0, 4, {5e4f, -0.2f, 1, 0, 5e4f}, 0.4f, ".40"},
        {"2.1 m above the top of a throw from 6,400 km (was 1.43)", 1, 4, {6400000, 9.8f, -9.8f, 0, 6400007}, kNaN, "--"},
        {"the top of a throw from 6,400 km", 1, 4, {6400000, 14, -9.8f, 0, 6400010}, 0x1.6db6dcp+0f, "1.43"},
        {"a speed left of .01 by hand (was 0)", 5, 4, {15.2f, -4.9f, 23.5755f, 0, 0}, 0x1.2c54d6p-7f, "9.17e-3"},
        {"a speed of .01 by hand at the start", 5, 1, {0, 4.9f, 23.5755f, 15.2f, 0}, 0x1.2c54d6p-7f, "9.17e-3"},
        {"the control of .86 left", 5, 4, {15.2f, -4.9f, 23.5f, 0, 0}, 0x1.b86f8cp-1f, ".86"},
        // Differences of rows on the way to a result, beyond float while the
        // result is not (each was INF or NaN).
        {"t with a = 0 across the whole range", 0, 4, {3e38f, -1e38f, 0, 0, -3e38f}, 6.0f, "6.00"},
        {"vi from x - xi of 6e38", 0, 2, {3e38f, 0, 0, 1e30f, -3e38f}, -6e8f},
        {"a from vf - vi of 6e38", 2, 4, {-3e38f, 3e38f, 4, 0, 0}, 3e38f / 2},
        {"v from vi + vf of 6e38", 7, 3, {3e38f, 3e38f, 0, 0, 0}, 3e38f},
        // Linear Acceleration.
        {"a", 2, 4, {2, 12, 4, 0, 0}, 2.5f},
        {"dt", 2, 3, {2, 12, 0, 2.5f, 0}, 4.0f},
        {"vi", 2, 1, {0, 12, 4, 2.5f, 0}, 2.0f},
        {"vf", 2, 2, {2, 0, 4, 2.5f, 0}, 12.0f},
        {"dt with a = 0", 2, 3, {2, 12, 0, 0, 0}, kInf, "INF"},
        {"a with dt = 0 and vf = vi", 2, 4, {2, 2, 0, 0, 0}, kNaN},
        {"hidden fifth row has no formula", 2, 5, {2, 12, 4, 2.5f, 7}, 0.0f},
        // Centripetal Acceleration.
        {"a", 3, 3, {3, 2, 0, 0, 0}, 4.5f},
        {"v", 3, 1, {0, 2, 4.5f, 0, 0}, 3.0f},
        {"v from a negative a*r", 3, 1, {0, 2, -4.5f, 0, 0}, kNaN},
        {"r with a = 0", 3, 2, {3, 0, 0, 0, 0}, kInf},
        {"row 4 has no formula", 3, 4, {3, 2, 4.5f, 1, 1}, 0.0f},
        // Instantaneous Velocity.
        {"vf", 4, 4, {2, 3, 4, 0, 0}, 14.0f},
        {"t", 4, 3, {2, 3, 0, 14, 0}, 4.0f},
        {"t with a = 0", 4, 3, {2, 0, 0, 14, 0}, kInf},
        {"t with a = 0 and vf = vi", 4, 3, {2, 0, 0, 2, 0}, kNaN},
        {"a is 1/3 rounded to single", 4, 2, {0, 0, 3, 1, 0}, 0.3333333432674408f},
        {"vi", 4, 1, {0, 3, 4, 14, 0}, 2.0f},
        // Velocity through a displacement.
        {"vf", 5, 4, {3, 2, 4, 0, 0}, 5.0f},
        {"vf never negative", 5, 4, {-3, 2, 4, 0, 0}, 5.0f},
        {"dx, whatever the dx row held", 5, 3, {3, 2, 123, 1, 0}, -2.0f},
        {"dx with a = 0", 5, 3, {3, 0, 0, 1, 0}, -kInf, "-INF"},
        {"vi from the root of -15", 5, 1, {0, 2, 4, 1, 0}, kNaN, "--"},
        {"vf of a fall upwards from rest: the root of -196", 5, 4, {0, -9.8f, 10, 0, 0}, kNaN, "--"},
        {"a", 5, 2, {3, 0, 4, 5, 0}, 2.0f},
        // Average Velocity (1).
        {"v", 6, 4, {10, 2, 4, 0, 0}, 2.0f},
        {"v with dt = 0", 6, 4, {10, 2, 0, 0, 0}, kInf},
        {"v with dt = 0 and x = xi", 6, 4, {2, 2, 0, 0, 0}, kNaN},
        {"x: the sum is single, not 16777217", 6, 1, {0, 16777216, 1, 1, 0}, 16777216.0f},
        {"xi", 6, 2, {10, 0, 4, 2, 0}, 2.0f},
        {"dt", 6, 3, {10, 2, 0, 2, 0}, 4.0f},
        {"row 5 has no formula", 6, 5, {10, 2, 4, 2, 0}, 0.0f},
        // Average Velocity (2).
        {"v", 7, 3, {3, 5, 0, 0, 0}, 4.0f},
        {"vi", 7, 1, {0, 5, 4, 0, 0}, 3.0f},
        {"vf", 7, 2, {3, 0, 4, 0, 0}, 5.0f},
        {"row 4 has no formula", 7, 4, {3, 5, 4, 0, 0}, 0.0f},
        // Linear velocity around a circle.
        {"v = 2pi*2/4", 8, 3, {2, 4, 0, 0, 0}, 3.1415927410125732f},
        {"v = 2pi", 8, 3, {1, 1, 0, 0, 0}, 6.2831854820251465f},
        {"t", 8, 2, {1, 0, 6.2831855f, 0, 0}, 1.0f},
        {"t with v = 0", 8, 2, {1, 0, 0, 0, 0}, kInf},
        {"t with v = 0 and r = -1", 8, 2, {-1, 0, 0, 0, 0}, -kInf},
        {"r", 8, 1, {0, 1, 6.2831855f, 0, 0}, 1.0f},
        {"row 5 has no formula", 8, 5, {1, 1, 1, 0, 0}, 0.0f},
        // A square or product beyond single precision, on the way to a result
        // inside it; hex results lie within the float rounding of the typed rows.
        {"a from a speed of 1e20 (v² is 1e40)", 3, 3, {1e20, 1e30, 0, 0, 0}, 1e10f, "1.00e10"},
        {"v from a·r of 1e-60", 3, 1, {0, 1e-30, 1e-30, 0, 0}, 1e-30f},
        {"vf from 3e19 and 2·a·∆x of 1.6e39", 5, 4, {3e19, 8e19, 1e19, 0, 0}, 5e19f},
        {"a from a return after 1e20 s at 1e20 m/s", 0, 3, {0, 1e20, 0, 1e20, 0}, -2.0f},
    };
}

std::vector<SolveCase> projectilesCases()
{
    return {
        // Velocity components, with the short degree factor.
        {"vix", 0, 3, {20, 30, 0, 0, 0}, 17.320509f},
        {"theta", 0, 2, {20, 0, 10, 0, 0}, 60.0f},
        {"vi", 0, 1, {0, 60, 10, 0, 0}, 20.0f},
        {"cos 90 deg is exactly 0", 0, 3, {10, 90, 0, 0, 0}, 0.0f, "0"},
        {"vi at 90 deg divides by cos 90 = 0", 0, 1, {0, 90, 10, 0, 0}, kInf},
        {"cos 180 deg is exactly -1", 0, 3, {10, 180, 0, 0, 0}, -10.0f, "-10.00"},
        {"cos 270 deg is exactly 0", 0, 3, {10, 270, 0, 0, 0}, 0.0f},
        {"cos -90 deg is exactly 0", 0, 3, {10, -90, 0, 0, 0}, 0.0f},
        {"cos 89 deg keeps the short factor", 0, 3, {10, 89, 0, 0, 0}, 0x1.656cep-3f},
        {"no angle when |vix| > |vi|", 0, 2, {10, 0, 20, 0, 0}, kNaN},
        {"no angle when vi = 0", 0, 2, {0, 0, 0, 0, 0}, kNaN},
        {"viy", 1, 3, {20, 30, 0, 0, 0}, 10.0f},
        {"theta", 1, 2, {20, 0, 10, 0, 0}, 30.0f},
        {"no angle when |viy| > |vi|", 1, 2, {5, 0, 10, 0, 0}, kNaN},
        {"sin 90 deg is exactly 1", 1, 3, {20, 90, 0, 0, 0}, 20.0f, "20.00"},
        {"sin 180 deg is exactly 0", 1, 3, {20, 180, 0, 0, 0}, 0.0f, "0"},
        {"sin 450 deg is exactly 1", 1, 3, {20, 450, 0, 0, 0}, 20.0f},
        {"sin -90 deg is exactly -1", 1, 3, {20, -90, 0, 0, 0}, -20.0f},
        {"vi at 180 deg divides by sin 180 = 0", 1, 1, {0, 180, 10, 0, 0}, kInf},
        // Horizontal Position.
        {"x", 2, 4, {5, 3, 2, 0, 0}, 11.0f},
        {"xi", 2, 1, {0, 3, 2, 11, 0}, 5.0f},
        {"vix with t = 0", 2, 2, {5, 0, 0, 11, 0}, kInf},
        {"t with vix = 0 and x = xi", 2, 3, {5, 0, 0, 5, 0}, kNaN},
        // Vertical Position: the later passage of a height.
        {"y", 3, 5, {0, 20, 2, 9.8f, 0}, 20.4f},
        {"t on the way down", 3, 3, {0, 20, 0, 9.8f, 20.4f}, 2.0816326f},
        {"t of landing", 3, 3, {0, 20, 0, 9.8f, 0}, 4.0816326f},
        {"height above the top", 3, 3, {0, 20, 0, 9.8f, 30}, kNaN},
        // g = 0: linear flight, t = (y - yi)/viy, not the root formula's infinity.
        {"t with g = 0 is (y - yi)/viy", 3, 3, {0, 20, 0, 0, 40}, 2.0f, "2.00"},
        {"t with g = 0 and viy < 0 (was 0/0)", 3, 3, {0, -20, 0, 0, -40}, 2.0f, "2.00"},
        {"t with g = 0 and viy = 0: no one time", 3, 3, {0, 0, 0, 0, 40}, kNaN, "--"},
        // Thrown fast downward in weak gravity: viy + √D cancels; the root is
        // 2(yi - y)/(√D - viy), hand 33.5795 (was 33.53).
        {"t thrown down at 29780 m/s", 3, 3, {0, -29780, 0, 0.006f, -1e6f}, 0x1.0ca2c2p+5f, "33.58"},
        {"vix from x - xi of 6e38", 2, 2, {-3e38f, 0, 1e10f, 3e38f, 0}, 0x1.83bdacp+95f},
        {"viy with t = 0", 3, 2, {0, 0, 0, 9.8f, 5}, kInf},
        {"g with t = 0", 3, 4, {0, 20, 0, 0, 0}, kNaN},
        {"yi", 3, 1, {0, 20, 2, 9.8f, 20.4f}, 0.0f},
        {"g", 3, 4, {0, 20, 2, 0, 20.4f}, 9.8000002f},
        {"viy", 3, 2, {0, 0, 2, 9.8f, 20.4f}, 20.0f},
        // The top of a flight: D = viy² + 2·g·(yi − y) is 0 by hand and was
        // below 0 by the rounding of the single viy² ("--", never reached).
        {"the top of a flight is reached", 3, 3, {0, 19.6f, 0, 9.8f, 19.6f}, 2.0f, "2.00"},
        {"the top after 3 s", 3, 3, {0, 29.4f, 0, 9.8f, 44.1f}, 3.0f, "3.00"},
        {"the top after .9 s, a unit apart in single", 3, 3, {0, 8.82f, 0, 9.8f, 3.969f}, 0.9f, ".90"},
        {"the top of a throw from a 100 m roof", 3, 3, {100, 8.829f, 0, 9.81f, 103.97305f}, 0x1.cccccep-1f, ".90"},
        {"the later passage of 14.7 m", 3, 3, {0, 19.6f, 0, 9.8f, 14.7f}, 3.0f, "3.00"},
        {"a millimetre above the top of 10 m", 3, 3, {0, 14, 0, 9.8f, 10.001f}, kNaN, "--"},
        {"no speed at the top", 8, 4, {9.8f, 9.8f, 4.9f, 0, 0}, 0.0f, "0"},
        {"no speed at the top where the rounding left D above 0 (was .01)", 8, 4, {16.464f, 9.8f, 13.82976f, 0, 0}, 0.0f, "0"},
        {"no speed at the start of a fall from rest", 8, 1, {0, 9.8f, -19.6f, 19.6f, 0}, 0.0f, "0"},
        // yi and y the same number: the flight's whole time, 2·viy/g, not the
        // time of its top, however small the rise beside the height; and a
        // speed of .02 by hand, √(806.56 − 806.5596), is no 0.
        {"back at 1000 m after 2·.09/9.8 s (was the top at 9.18e-3)", 3, 3, {1000, 0.09f, 0, 9.8f, 1000}, 0x1.2cee3cp-6f, ".02"},
        {"back at 1000 m after 2·.1/9.8 s", 3, 3, {1000, 0.1f, 0, 9.8f, 1000}, 0x1.4e5e0ap-6f, ".02"},
        {"a speed of .02 left (was 0)", 8, 4, {28.4f, 9.8f, 41.151f, 0, 0}, 0x1.380968p-6f, ".02"},
        {"a speed of .02 at the start", 8, 1, {0, 9.8f, -41.151f, 28.4f, 0}, 0x1.380968p-6f, ".02"},
        // g typed negative: the (viy + √D)/g root is then the earlier and can
        // lie before the launch; the other, when not, is the time.
        {"falling 5 m from rest", 3, 3, {0, 0, 0, 9.8f, -5}, 1.0101526f, "1.01"},
        {"rising 5 m from rest with g -9.8", 3, 3, {0, 0, 0, -9.8f, 5}, 1.0101526f, "1.01"},
        {"5 m up thrown at 10 m/s with g -9.8", 3, 3, {0, 10, 0, -9.8f, 5}, 0x1.a9676p-2f, ".42"},
        {"a rising balloon", 3, 3, {0, 0, 0, -2, 5}, 2.236068f, "2.24"},
        {"thrown down at 10 m/s with g -9.8, 5 m up", 3, 3, {0, -10, 0, -9.8f, 5}, 0x1.3a6664p+1f, "2.46"},
        {"thrown up with g -9.8, back at the start", 3, 3, {0, 10, 0, -9.8f, 0}, -0.0f, "0"},
        {"g -9.8 and both times before the launch: the root taken stays", 3, 3, {0, 10, 0, -9.8f, -3}, -0x1.ace5b2p+0f, "-1.68"},
        // Horizontal Range.
        {"dx at 30 deg", 4, 4, {20, 30, 9.8f, 0, 0}, 35.347977f},
        {"dx at 60 deg is the same", 4, 4, {20, 60, 9.8f, 0, 0}, 35.347977f},
        {"dx at 45 deg", 4, 4, {20, 45, 9.8f, 0, 0}, 40.816326f},
        {"dx at 90 deg: sin 180 is exactly 0", 4, 4, {20, 90, 9.8f, 0, 0}, 0.0f, "0"},
        {"dx at 135 deg: sin 270 is -1 either way", 4, 4, {20, 135, 9.8f, 0, 0}, -40.816326f},
        {"theta is the lower angle", 4, 2, {20, 0, 9.8f, 35.34798f, 0}, 30.000008f},
        {"theta", 4, 2, {10, 0, 9.8f, 5, 0}, 14.670291f},
        {"range beyond the greatest", 4, 2, {10, 0, 9.8f, 40, 0}, kNaN},
        {"vi at 0 deg divides by sin 0", 4, 1, {0, 0, 9.8f, 10, 0}, kInf},
        // Overall Velocity.
        {"vx", 5, 1, {0, 4, 5, 0, 0}, 3.0f},
        {"vx from v < vy", 5, 1, {0, 4, 3, 0, 0}, kNaN},
        {"v", 5, 3, {3, 4, 0, 0, 0}, 5.0f},
        {"vy", 5, 2, {-3, 0, 5, 0, 0}, 4.0f},
        // Projectile Angle, with 57.2957 as the radian factor.
        {"45 deg comes out short", 6, 3, {1, 1, 0, 0, 0}, 44.99994f},
        {"3-4-5 triangle (not 53.13010)", 6, 3, {3, 4, 0, 0, 0}, 53.1300278f},
        {"vx = 0", 6, 3, {0, 4, 0, 0, 0}, 89.99988f},
        {"backwards velocity", 6, 3, {-3, 4, 0, 0, 0}, -53.1300278f},
        {"no velocity", 6, 3, {0, 0, 0, 0, 0}, kNaN},
        {"vy", 6, 2, {2, 0, 45, 0, 0}, 2.0f},
        {"vy at 180 deg: tan 180 is exactly 0", 6, 2, {2, 0, 180, 0, 0}, 0.0f, "0"},
        {"vx at 180 deg divides by tan 180 = 0", 6, 1, {0, 4, 180, 0, 0}, kInf},
        // At the odd quarter turns tan is infinite (sign of the sine), so the
        // cotangent is exactly 0, not the 1e-13 the degree factor would leave.
        {"vx at 90 deg: cot 90 is exactly 0", 6, 1, {0, 4, 90, 0, 0}, 0.0f, "0"},
        {"vx at 270 deg: cot 270 is exactly 0", 6, 1, {0, 4, 270, 0, 0}, -0.0f, "0"},
        {"vx at -90 deg", 6, 1, {0, 4, -90, 0, 0}, -0.0f},
        {"vx at 450 deg", 6, 1, {0, 4, 450, 0, 0}, 0.0f},
        {"vy at 90 deg: no finite vy", 6, 2, {3, 0, 90, 0, 0}, kInf, "INF"},
        {"vy at 270 deg: no finite vy", 6, 2, {3, 0, 270, 0, 0}, -kInf, "-INF"},
        {"vy with vx 0 at 90 deg: every vy fits", 6, 2, {0, 0, 90, 0, 0}, kNaN, "--"},
        {"vy near 90 deg keeps the arithmetic", 6, 2, {1, 0, 89.5f, 0, 0}, 0x1.ca5ac8p+6f},
        // Vertical Velocity (time).
        {"vfy keeps its sign", 7, 4, {10, 9.8f, 2, 0, 0}, -9.6000004f},
        {"t with g = 0", 7, 3, {10, 0, 0, 5, 0}, kInf},
        {"viy", 7, 1, {0, 9.8f, 2, -9.6f, 0}, 10.0f},
        // Vertical Velocity (displacement).
        {"vfy", 8, 4, {10, 9.8f, 5, 0, 0}, 1.4142129f},
        {"vfy below the top", 8, 4, {10, 9.8f, 6, 0, 0}, kNaN},
        {"g", 8, 2, {10, 0, 5, 2, 0}, 9.6f},
        {"viy", 8, 1, {0, 9.8f, 5, 1.4142129f, 0}, 10.0f},
        {"dy", 8, 3, {10, 9.8f, 0, 0, 0}, 5.1020408f},
        // A square or product beyond single precision, on the way to a result
        // inside it; hex results lie within the float rounding of the typed rows.
        {"v from 3e19 and 4e19", 5, 3, {3e19, 4e19, 0, 0, 0}, 5e19f, "5.00e19"},
        {"v from 3e-23 and 4e-23", 5, 3, {3e-23, 4e-23, 0, 0, 0}, 5e-23f},
        {"dx at 1e20 m/s and 45 deg", 4, 4, {1e20, 45, 1e30, 0, 0}, 1e10f},
        {"vfy from 5e19 and 2·g·∆y of 1.6e39", 8, 4, {5e19, 8e19, 1e19, 0, 0}, 3e19f},
    };
}

std::vector<SolveCase> dynamicsCases()
{
    return {
        {"first choice, nothing typed", 0, 3, {0, 0, 0, 0, 0}, 0.0f},
        {"net force", 0, 3, {2, 3, 0, 0, 0}, 6.0f},
        {"mass", 0, 1, {0, 4, 10, 0, 0}, 2.5f},
        {"1/3 rounded to single", 0, 1, {0, 3, 1, 0, 0}, 0.3333333432674408f},
        {"hidden rows change nothing", 0, 3, {2, 3, 0, 7, 8}, 6.0f},
        {"row 4 has no formula", 0, 4, {2, 3, 6, 0, 0}, 0.0f},
        {"no gravity default in the weight", 1, 3, {100, 0, 0, 0, 0}, 0.0f},
        {"g", 1, 2, {100, 0, 980, 0, 0}, 9.8f},
        {"coefficient with N empty", 2, 1, {0, 0, 5, 0, 0}, kInf},
        {"coefficient with Ff and N 0", 2, 1, {0, 0, 0, 0, 0}, kNaN},
        {"static friction", 3, 3, {0.5f, 20, 0, 0, 0}, 10.0f},
        {"row 5 has no formula", 3, 5, {0.5f, 20, 0, 0, 0}, 0.0f},
        // Normal Force on an Incline.
        {"N at 30 deg", 4, 4, {1, 9.8f, 30, 0, 0}, 8.4870491f},
        {"N on a 90 deg incline is exactly 0", 4, 4, {1, 9.8f, 90, 0, 0}, 0.0f, "0"},
        {"m at 90 deg divides by cos 90 = 0", 4, 1, {0, 9.8f, 90, 1, 0}, kInf, "INF"},
        {"N upside down at 180 deg", 4, 4, {1, 9.8f, 180, 0, 0}, -9.8f, "-9.80"},
        {"theta", 4, 3, {1, 9.8f, 0, 4.9f, 0}, 60.0f},
        {"N above g*m", 4, 3, {1, 9.8f, 0, 10, 0}, kNaN},
        {"g", 4, 2, {1, 0, 60, 4.9f, 0}, 9.8000002f},
        {"row 5 has no formula", 4, 5, {1, 9.8f, 30, 0, 0}, 0.0f},
        // Hooke's Law.
        {"F", 5, 3, {200, 0.1f, 0, 0, 0}, -20.0f},
        {"k", 5, 1, {0, 0.5f, 10, 0, 0}, -20.0f},
        {"k with x = 0, positive F", 5, 1, {0, 0, 10, 0, 0}, -kInf},
        {"k with x = 0, negative F", 5, 1, {0, 0, -10, 0, 0}, kInf},
        {"k with x = 0, F = 0", 5, 1, {0, 0, 0, 0, 0}, kNaN},
        {"x", 5, 2, {200, 0, -20, 0, 0}, 0.1f},
        // Pendulum.
        {"T", 6, 3, {1, 9.8f, 0, 0, 0}, 2.0070899f},
        {"T with g still 0", 6, 3, {1, 0, 0, 0, 0}, kInf},
        {"g is pi squared", 6, 2, {1, 0, 2, 0, 0}, 9.8696041f},
        {"L", 6, 1, {0, 9.8f, 2, 0, 0}, 0.992947638f},
        // Mass on a Spring.
        {"T", 7, 3, {100, 1, 0, 0, 0}, 0.62831855f},
        {"T with k = 0", 7, 3, {0, 1, 0, 0, 0}, kInf},
        {"k", 7, 1, {0, 1, 0.62831855f, 0, 0}, 99.999992f},
        {"m", 7, 2, {100, 0, 0.62831855f, 0, 0}, 1.0000001f},
        // A square or product beyond single precision, on the way to a result
        // inside it; hex results lie within the float rounding of the typed rows.
        {"theta with g·m of 4e38", 4, 3, {1e20, 4e18, 0, 2e38, 0}, 60.0f},
        {"g of a pendulum swinging in 1e-24 s (T² is 1e-48)", 6, 2, {1e-30, 0, 1e-24, 0, 0}, 0x1.11efc2p+65f},
    };
}

std::vector<SolveCase> workCases()
{
    return {
        {"W", 0, 3, {5, 10, 0, 0, 0}, 50.0f},
        {"F", 0, 1, {0, 10, 50, 0, 0}, 5.0f},
        {"dx", 0, 2, {5, 0, 50, 0, 0}, 10.0f},
        {"F from empty rows is 0/0", 0, 1, {0, 0, 0, 0, 0}, kNaN},
        {"dx with F = 0", 0, 2, {0, 0, 50, 0, 0}, kInf},
        {"quotient rounded once", 0, 1, {0, 3, 1, 0, 0}, 0.3333333432674408f},
        {"rows 4 and 5 change nothing", 0, 3, {5, 10, 0, 9, 9}, 50.0f},
        {"row 4 has no formula", 0, 4, {5, 10, 50, 0, 0}, 0.0f},
        {"net work", 1, 3, {20, 50, 0, 0, 0}, 30.0f},
        {"Ki", 1, 1, {0, 50, 30, 0, 0}, 20.0f},
        {"Kf", 1, 2, {20, 0, 30, 0, 0}, 50.0f},
        {"single-precision overflow", 1, 3, {3e38f, -3e38f, 0, 0, 0}, -kInf},
        {"row 5 has no formula", 1, 5, {20, 50, 30, 0, 0}, 0.0f},
    };
}

std::vector<SolveCase> energyCases()
{
    return {
        // Gravitational Potential Energy.
        {"U", 0, 4, {2, 9.8f, 10, 0, 0}, 196.0f},
        {"m", 0, 1, {0, 9.8f, 10, 196, 0}, 2.0f},
        {"m with g empty", 0, 1, {0, 0, 10, 5, 0}, kInf},
        {"m with g and U empty", 0, 1, {0, 0, 10, 0, 0}, kNaN},
        {"h", 0, 3, {2, 9.8f, 0, 196, 0}, 10.0f},
        {"row 5 has no formula", 0, 5, {2, 9.8f, 10, 196, 0}, 0.0f},
        // Elastic Potential Energy.
        {"U", 1, 3, {200, 0.1f, 0, 0, 0}, 1.0f},
        {"k: x*x in single lands just below 200", 1, 1, {0, 0.1f, 1, 0, 0}, below(200.0f)},
        {"x", 1, 2, {200, 0, 1, 0, 0}, 0.1f},
        {"row 4 has no formula", 1, 4, {200, 0.1f, 1, 0, 0}, 0.0f},
        // Kinetic Energy.
        {"U", 2, 3, {2, 3, 0, 0, 0}, 9.0f},
        {"v", 2, 2, {2, 0, 9, 0, 0}, 3.0f},
        {"m", 2, 1, {0, 3, 9, 0, 0}, 2.0f},
        {"v from a negative energy", 2, 2, {2, 0, -9, 0, 0}, kNaN},
        {"row 5 has no formula", 2, 5, {2, 3, 9, 0, 0}, 0.0f},
        // Total Mechanical Energy.
        {"Et", 3, 3, {5, 3, 0, 0, 0}, 8.0f},
        {"U", 3, 1, {0, 4, 10, 0, 0}, 6.0f},
        {"K", 3, 2, {4, 0, 10, 0, 0}, 6.0f},
        // Power.
        {"P", 4, 3, {100, 4, 0, 0, 0}, 25.0f},
        {"t", 4, 2, {100, 0, 25, 0, 0}, 4.0f},
        {"W", 4, 1, {0, 4, 25, 0, 0}, 100.0f},
        {"1/3 rounded to single", 4, 3, {1, 3, 0, 0, 0}, 0.3333333432674408f},
        {"t with P = 0", 4, 2, {100, 0, 0, 0, 0}, kInf},
        {"t with W = P = 0", 4, 2, {0, 0, 0, 0, 0}, kNaN},
        {"row 4 has no formula", 4, 4, {100, 4, 25, 0, 0}, 0.0f},
        // Energy lost to Friction.
        {"E", 5, 4, {0.5f, 20, 3, 0, 0}, 30.0f},
        {"mu", 5, 1, {0, 20, 3, 30, 0}, 0.5f},
        {"mu with N = 0", 5, 1, {0, 0, 3, 30, 0}, kInf},
        {"mu with x = 0 and E = 0", 5, 1, {0, 20, 0, 0, 0}, kNaN},
        {"x", 5, 3, {0.5f, 20, 0, 30, 0}, 3.0f},
        // Conservation of Energy.
        {"Kf", 6, 4, {100, 0, 20, 0, 0}, 80.0f},
        {"Ui", 6, 1, {0, 5, 10, 3, 0}, 8.0f},
        {"sums in single cancel exactly", 6, 1, {0, 0.3f, 0.1f, 0.2f, 0}, 0.0f},
        {"Ki", 6, 2, {8, 0, 10, 3, 0}, 5.0f},
        {"Uf", 6, 3, {8, 5, 0, 3, 0}, 10.0f},
        {"row 5 has no formula", 6, 5, {8, 5, 10, 3, 0}, 0.0f},
        {"Ui from Uf + Kf of 6e38 (was INF)", 6, 1, {0, 3e38f, 3e38f, 3e38f, 0}, 3e38f, "3.00e38"},
        // A square or product beyond single precision, on the way to a result
        // inside it; hex results lie within the float rounding of the typed rows.
        {"m from g·h of 1e40", 0, 1, {0, 1e20, 1e20, 1e30, 0}, 0x1.b7cdfcp-34f},
        {"mass of 1e30 J at 1e20 m/s", 2, 1, {0, 1e20, 1e30, 0, 0}, 0x1.b7cdfcp-33f},
    };
}

std::vector<SolveCase> momentumCases()
{
    return {
        // Momentum and Impulse.
        {"first choice, nothing typed", 0, 3, {0, 0, 0, 0, 0}, 0.0f},
        {"m with v = 0", 0, 1, {0, 0, 5, 0, 0}, kInf},
        {"m with v = 0, negative p", 0, 1, {0, 0, -5, 0, 0}, -kInf},
        {"m with v = 0 and p = 0", 0, 1, {0, 0, 0, 0, 0}, kNaN},
        {"v", 0, 2, {2, 0, 6, 0, 0}, 3.0f},
        {"dt with F = 0", 1, 2, {0, 0, 5, 0, 0}, kInf},
        {"I", 1, 3, {4, 0.5f, 0, 0, 0}, 2.0f},
        {"row 4 has no formula", 1, 4, {4, 0.5f, 2, 0, 0}, 0.0f},
        // Change in Momentum.
        {"m with vf = vi", 2, 1, {0, 2, 2, 3, 0}, kInf},
        {"m with vf = vi and dp = 0", 2, 1, {0, 2, 2, 0, 0}, kNaN},
        {"vi: quotient and sum in double", 2, 2, {3, 0, 1, 1, 0}, 0.6666666865348816f},
        {"vf", 2, 3, {3, 0, 0, 1, 0}, 0.3333333432674408f},
        {"dp", 2, 4, {4, 2, 5, 0, 0}, 12.0f},
        {"row 5 has no formula", 2, 5, {4, 2, 5, 12, 0}, 0.0f},
        // Elastic Collision, object two at rest before it: m1 2, v1 3, m2 4
        // and v2 2 in every direction.
        {"v2", 3, 4, {2, 3, 4, 0, 0}, 2.0f, "2.00"},
        {"v1 back", 3, 2, {2, 0, 4, 2, 0}, 3.0f, "3.00"},
        {"m1 back", 3, 1, {0, 3, 4, 2, 0}, 2.0f, "2.00"},
        {"m2 back", 3, 3, {2, 3, 0, 2, 0}, 4.0f, "4.00"},
        {"equal masses hand the whole velocity on", 3, 4, {5, 3, 5, 0, 0}, 3.0f, "3.00"},
        {"v2 is 2/3 rounded once", 3, 4, {1, 1, 2, 0, 0}, 0.6666666865348816f, ".67"},
        {"v1: the sum m1 + m2 is single", 3, 2, {16777216, 0, 1, 3, 0}, 1.5f},
        {"row 5 has no formula", 3, 5, {2, 3, 4, 2, 0}, 0.0f},
        {"m1 with v2 = 2 v1", 3, 1, {0, 1, 4, 2, 0}, kInf},
        {"m2 with v2 = 0", 3, 3, {2, 3, 0, 0, 0}, kInf},
        {"v2 with m2 = -m1 and nothing moving", 3, 4, {2, 0, -2, 0, 0}, kNaN},
        // Inelastic Collision.
        {"v", 4, 5, {2, 3, 1, 0, 0}, 2.0f},
        {"m1", 4, 1, {0, 3, 1, 0, 2}, 2.0f},
        {"v1", 4, 2, {2, 0, 1, 0, 2}, 3.0f},
        {"m2", 4, 3, {2, 3, 0, 0, 2}, 1.0f},
        {"v2", 4, 4, {2, 3, 1, 0, 2}, 0.0f},
        {"v1: 5/3 nearest, not one above", 4, 2, {3, 0, 2, 0, 1}, 1.6666666269302368f},
        {"m1 with v1 = v", 4, 1, {0, 2, 1, 0, 2}, kInf},
        {"m1 with v1 = v and nothing moving on", 4, 1, {0, 2, 0, 0, 2}, kNaN},
        {"v with m2 = -m1", 4, 5, {2, 3, -2, 0, 0}, kInf},
        {"v with m2 = -m1 and cancelling momenta", 4, 5, {2, 3, -2, 3, 0}, kNaN},
        {"all rows empty", 4, 5, {0, 0, 0, 0, 0}, kNaN},
        // A square or product beyond single precision, on the way to a result
        // inside it; hex results lie within the float rounding of the typed rows.
        {"v2 from 2·m1·v1 of 2e40", 3, 4, {1e20, 1e20, 1e20, 0, 0}, 1e20f},
        {"v from momenta of 1e40 and 3e40", 4, 5, {1e20, 1e20, 1e20, 3e20, 0}, 2e20f},
        // m1 + m2 beyond float on the way to the result (each was 0 or INF).
        {"v2 of two masses of 2e38 kg", 3, 4, {2e38f, 1, 2e38f, 0, 0}, 1.0f, "1.00"},
        {"v2 of 1e38 and 3e38 kg", 3, 4, {1e38f, 1, 3e38f, 0, 0}, 0.5f, ".50"},
        {"v1 of two masses of 2e38 kg", 3, 2, {2e38f, 0, 2e38f, 1, 0}, 1.0f, "1.00"},
        {"v of two masses of 2e38 kg at 1 m/s", 4, 5, {2e38f, 1, 2e38f, 1, 0}, 1.0f, "1.00"},
        {"v of two masses of 2e38 kg at 3 and 5 m/s", 4, 5, {2e38f, 3, 2e38f, 5, 0}, 4.0f, "4.00"},
        {"m1 from v - v2 and v1 - v of 6e38 (was NaN)", 4, 1, {0, -3e38f, 1, -3e38f, 3e38f}, -1.0f, "-1.00"},
        {"dp from vf - vi of 6e38", 2, 4, {0.5f, -3e38f, 3e38f, 0, 0}, 3e38f},
    };
}

std::vector<SolveCase> gravitationCases()
{
    return {
        {"period of about one year", 0, 4, {2e30, 6.67e-11, 1.5e11, 0, 0}, 0x1.e23c36p+24f},
        {"radius takes the power 0.3333333, so just below 10", 0, 3, {1000, 1, 0, kTwoPi, 0}, 0x1.3ffffcp+3f},
        {"radius with one negative factor is NaN", 0, 3, {-1000, 1, 0, kTwoPi, 0}, kNaN},
        {"radius with no period is 0", 0, 3, {1000, 1, 0, 0, 0}, 0.0f},
        {"period at zero radius", 0, 4, {2e30, 6.67e-11, 0, 0, 0}, 0.0f},
        {"period at negative radius is NaN", 0, 4, {2e30, 6.67e-11, -1.5e11, 0, 0}, kNaN},
        {"period around no mass is infinite", 0, 4, {0, 6.67e-11, 1.5e11, 0, 0}, kInf},
        {"period with nothing at all is NaN", 0, 4, {0, 6.67e-11, 0, 0, 0}, kNaN},
        {"period in the call that fills G uses G = 0", 0, 4, {2e30, 0, 1.5e11, 0, 0}, kInf},
        {"mass with zero period", 0, 1, {0, 6.67e-11, 5, 0, 0}, kInf},
        {"mass with zero period, negative radius", 0, 1, {0, 6.67e-11, -5, 0, 0}, -kInf},
        {"mass with zero period and radius is NaN", 0, 1, {0, 6.67e-11, 0, 0, 0}, kNaN},
        {"mass beyond single range becomes infinite", 0, 1, {0, 6.67e-11, 1e15, 1, 0}, kInf},
        {"orbital speed", 1, 4, {6e24, 6.67e-11, 6.8e6, 0, 0}, 0x1.df7912p+12f},
        {"escape speed", 2, 4, {6e24, 6.67e-11, 6.8e6, 0, 0}, 0x1.5309ep+13f},
        {"mass from orbital speed", 1, 1, {0, 6.67e-11, 6.8e6, 7670, 0}, 0x1.3d81f2p+82f},
        {"orbital speed at zero radius", 1, 4, {6e24, 6.67e-11, 0, 0, 0}, kInf},
        {"escape speed at zero radius", 2, 4, {6e24, 6.67e-11, 0, 0, 0}, kInf},
        {"orbital speed with G·M = 0 and r = 0 is NaN", 1, 4, {0, 6.67e-11, 0, 0, 0}, kNaN},
        {"orbital speed of a negative mass is NaN", 1, 4, {-6e24, 6.67e-11, 6.8e6, 0, 0}, kNaN},
        {"orbital speed in the call that fills G", 1, 4, {6e24, 0, 6.8e6, 0, 0}, 0.0f},
        {"radius at zero speed", 1, 3, {6e24, 6.67e-11, 0, 0, 0}, kInf},
        {"radius at zero speed, negative G·M", 1, 3, {-6e24, 6.67e-11, 0, 0, 0}, -kInf},
        {"radius at zero speed, no mass", 2, 3, {0, 6.67e-11, 0, 0, 0}, kNaN},
        {"escape radius at zero speed", 2, 3, {6e24, 6.67e-11, 0, 0, 0}, kInf},
        // Rows: M, G, r, a.
        {"surface gravity of the earth", 3, 4, {5.97e24, 6.67e-11, 6.371e6, 0, 0}, 0x1.39ee78p+3f},
        {"radius from the surface gravity", 3, 3, {5.97e24, 6.67e-11, 0, 9.81, 0}, 0x1.84dcb4p+22f},
        {"radius with no acceleration", 3, 3, {5.97e24, 6.67e-11, 0, 0, 0}, kInf},
        {"radius with negative acceleration is NaN", 3, 3, {5.97e24, 6.67e-11, 0, -9.81, 0}, kNaN},
        {"acceleration at zero radius", 3, 4, {5.97e24, 6.67e-11, 0, 0, 0}, kInf},
        {"acceleration has no fifth row", 3, 5, {5.97e24, 6.67e-11, 6.371e6, 9.81, 7}, 0.0f},
        // Rows: M, m, G, r, F.
        {"sun and earth", 4, 5, {1.989e30, 5.97e24, 6.67e-11, 1.496e11, 0}, 0x1.df9d3ep+74f},
        {"force at zero distance", 4, 5, {1.989e30, 5.97e24, 6.67e-11, 0, 0}, kInf},
        {"mass when the other mass is 0", 4, 1, {0, 0, 6.67e-11, 2, 5}, kInf},
        {"distance with no force", 4, 4, {1.989e30, 5.97e24, 6.67e-11, 0, 0}, kInf},
        {"distance with a negative force is NaN", 4, 4, {1.989e30, 5.97e24, 6.67e-11, 0, -1}, kNaN},
        // Rows: M, m, G, r, U.
        {"earth and moon", 5, 5, {5.97e24, 7.35e22, 6.67e-11, 3.84e8, 0}, -0x1.ec8bbcp+95f},
        {"distance back from the energy", 5, 4, {5.97e24, 7.35e22, 6.67e-11, 0, -7.6218e28}, 0x1.6e35bap+28f},
        {"mass back from the energy", 5, 1, {0, 7.35e22, 6.67e-11, 3.84e8, -7.6218e28}, 0x1.3c0cd2p+82f},
        {"a positive energy gives a negative distance", 5, 4, {5.97e24, 7.35e22, 6.67e-11, 0, 7.6218e28},
         -0x1.6e35bap+28f},
        {"distance at zero energy divides by -0", 5, 4, {5.97e24, 7.35e22, 6.67e-11, 0, 0}, -kInf},
        {"energy at zero distance", 5, 5, {5.97e24, 7.35e22, 6.67e-11, 0, 0}, -kInf},
        {"energy at zero distance and no mass is NaN", 5, 5, {0, 7.35e22, 6.67e-11, 0, 0}, kNaN},
    };
}

std::vector<SolveCase> opticsCases()
{
    return {
        // Rows: v, c, n.
        {"speed in glass", 0, 1, {0, 3e8, 1.5, 0, 0}, 2e8f},
        {"index of water", 0, 3, {2.25e8, 3e8, 0, 0, 0}, 0x1.555556p+0f},
        {"speed of light", 0, 2, {2e8, 0, 1.5, 0, 0}, 3e8f},
        {"speed at index 0", 0, 1, {0, 3e8, 0, 0, 0}, kInf},
        {"speed at index 0 with no c is NaN", 0, 1, {0, 0, 0, 0, 0}, kNaN},
        {"index has no fourth row", 0, 4, {2.25e8, 3e8, 1.3, 5, 0}, 0.0f},
        // Rows: n₁, n₂, θ.
        {"critical angle glass to air", 1, 3, {1.5, 1, 0, 0, 0}, 0x1.4e7b86p+5f},
        {"equal indices give 90", 1, 3, {1.7, 1.7, 0, 0, 0}, 90.0f},
        {"into a denser medium is NaN", 1, 3, {1, 1.5, 0, 0, 0}, kNaN},
        {"first index at 30º", 1, 1, {0, 1, 30, 0, 0}, 2.0f},
        {"second index at 30º", 1, 2, {1.5, 0, 30, 0, 0}, 0.75f},
        {"first index at 0º", 1, 1, {0, 1, 0, 0, 0}, kInf},
        {"first index at 180º divides by sin 180 = 0", 1, 1, {0, 1, 180, 0, 0}, kInf},
        {"second index at 90º", 1, 2, {1.5, 0, 90, 0, 0}, 1.5f, "1.50"},
        // Rows: n₁, θ₁, n₂, θ₂.
        {"refraction into glass", 2, 4, {1, 30, 1.5, 0, 0}, 0x1.378a1ep+4f},
        {"beyond the critical angle is NaN", 2, 4, {1.5, 60, 1, 0, 0}, kNaN},
        {"first index with no incidence angle", 2, 1, {0, 0, 1.5, 20, 0}, kInf},
        {"Snell has no fifth row", 2, 5, {1, 30, 1.5, 19, 3}, 0.0f},
        {"first index with the refracted ray at 180º", 2, 1, {0, 30, 1.5, 180, 0}, 0.0f, "0"},
        // Rows: n, λ, θ, d.
        {"first fringe at 30º", 3, 3, {1, 5e-7, 0, 1e-6, 0}, 30.0f},
        {"line number just under 1 in double", 3, 1, {0, 5e-7, 30, 1e-6, 0}, 1.0f},
        {"second fringe at 90º", 3, 3, {2, 5e-7, 0, 1e-6, 0}, 90.0f},
        {"third fringe does not exist", 3, 3, {3, 5e-7, 0, 1e-6, 0}, kNaN},
        {"spacing at 0º", 3, 4, {1, 5e-7, 0, 0, 0}, kInf},
        {"spacing at 180º divides by sin 180 = 0", 3, 4, {1, 5e-7, 180, 0, 0}, kInf},
        {"angle with no spacing is NaN", 3, 3, {1, 5e-7, 0, 0, 0}, kNaN},
        {"wavelength solved like the line number", 3, 2, {1, 0, 30, 1e-6, 0}, 0x1.0c6f7ap-21f},
        {"wavelength of line 0", 3, 2, {0, 0, 30, 1e-6, 0}, kInf},
        {"spacing from a float n·λ", 3, 4, {3, 5.55e-7, 9, 0, 0}, 0x1.652266p-17f},
        {"angle from a float n·λ", 3, 3, {7, 4.46e-7, 0, 7.1e-6, 0}, 0x1.a15fe2p+4f},
        {"fringes have no fifth row", 3, 5, {1, 5e-7, 30, 1e-6, 2}, 0.0f},
        // Rows: f, λ, v.
        {"wave speed", 4, 3, {4, 0.5, 0, 0, 0}, 2.0f},
        {"wave speed is a float product", 4, 3, {3, 0.1, 0, 0, 0}, 0x1.333334p-2f},
        {"frequency at zero wavelength", 4, 1, {0, 0, 2, 0, 0}, kInf},
        {"wavelength", 4, 2, {4, 0, 2, 0, 0}, 0.5f},
        {"wave velocity has no fourth row", 4, 4, {4, 0.5, 2, 1, 0}, 0.0f},
        // Rows: f, T.
        {"frequency of half a second", 5, 1, {0, 0.5, 0, 0, 0}, 2.0f},
        {"period of three hertz", 5, 2, {3, 0, 0, 0, 0}, 0x1.555556p-2f},
        {"frequency of an empty period", 5, 1, {0, 0, 0, 0, 0}, kInf},
        {"frequency has no third row", 5, 3, {2, 0.5, 7, 0, 0}, 0.0f},
        // A square or product beyond single precision, on the way to a result
        // inside it; hex results lie within the float rounding of the typed rows.
        {"fringe angle from n·λ of 5e-50", 3, 3, {1e-20, 5e-30, 0, 1e-30, 0}, 0x1.a6c4aap-59f},
    };
}

std::vector<SolveCase> electromagnetismCases()
{
    return {
        // Rows: Q₁, q₂, k, r, F.
        {"force between two microcoulombs", 0, 5, {1e-6, 1e-6, 9e9, 0.1, 0}, 0.9f},
        {"distance from that force", 0, 4, {1e-6, 1e-6, 9e9, 0, 0.9}, 0.1f},
        {"charge from that force", 0, 1, {0, 1e-6, 9e9, 0.1, 0.9}, 0x1.0c6f7ap-20f},
        {"opposite charges attract: negative force", 0, 5, {1e-6, -1e-6, 9e9, 0.1, 0}, -0.9f},
        {"distance of opposite charges with a positive force is NaN", 0, 4, {1e-6, -1e-6, 9e9, 0, 0.9}, kNaN},
        {"force at zero distance", 0, 5, {1e-6, 1e-6, 9e9, 0, 0}, kInf},
        {"force at zero distance without charge is NaN", 0, 5, {0, 1e-6, 9e9, 0, 0}, kNaN},
        {"distance with no force", 0, 4, {1e-6, 1e-6, 9e9, 0, 0}, kInf},
        {"distance with no force, opposite charges", 0, 4, {1e-6, -1e-6, 9e9, 0, 0}, kNaN},
        {"every row empty: k is still 0 in the filling call", 0, 5, {0, 0, 0, 0, 0}, kNaN},
        {"force beyond single range", 0, 5, {1, 1, 9e9, 1e-15, 0}, kInf},
        // Rows: q, r, k, E.
        {"field of a nanocoulomb", 4, 4, {1e-9, 0.03, 9e9, 0, 0}, 10000.0f},
        {"field of a negative charge", 4, 4, {-1e-9, 0.03, 9e9, 0, 0}, -10000.0f},
        {"distance with field against the charge is NaN", 4, 2, {1e-9, 0, 9e9, -10000, 0}, kNaN},
        {"field has no fifth row", 4, 5, {1e-9, 0.03, 9e9, 10000, 3}, 0.0f},
        // Rows: q, r, k, V.
        {"potential of a nanocoulomb", 5, 4, {1e-9, 0.03, 9e9, 0, 0}, 300.0f},
        {"distance from a potential of the other sign stays negative", 5, 2, {1e-9, 0, 9e9, -300, 0}, -0.03f},
        // Rows: Q₁, q₂, k, r, U.
        {"potential energy of two microcoulombs", 6, 5, {1e-6, 1e-6, 9e9, 0.1, 0}, 0.09f},
        {"potential energy of opposite charges", 6, 5, {1e-6, -1e-6, 9e9, 0.1, 0}, -0.09f},
        {"potential energy at zero distance", 6, 5, {1e-6, 1e-6, 9e9, 0, 0}, kInf},
        // Rows: q, v, B, θ, F.
        {"force just under 12 in double, 12 as float", 1, 5, {2, 3, 4, 30, 0}, 12.0f},
        {"a negative charge reverses the force", 1, 5, {-2, 3, 4, 30, 0}, -12.0f},
        {"sin 180º is exactly 0", 1, 5, {1, 1, 1, 180, 0}, 0.0f, "0"},
        {"charge at 180º divides by sin 180 = 0", 1, 1, {0, 1, 1, 180, 1}, kInf},
        {"force at 90º is the full q·v·B", 1, 5, {2, 3, 4, 90, 0}, 24.0f, "24.00"},
        {"force at 270º is the full force reversed", 1, 5, {2, 3, 4, 270, 0}, -24.0f, "-24.00"},
        {"charge at 0º", 1, 1, {0, 1, 1, 0, 1}, kInf},
        {"charge at 0º with no force is NaN", 1, 1, {0, 1, 1, 0, 0}, kNaN},
        {"angle for the full force", 1, 4, {1, 1, 1, 0, 1}, 90.0f},
        {"angle for the reversed force", 1, 4, {1, 1, 1, 0, -1}, -90.0f},
        {"angle for half the force", 1, 4, {2, 3, 4, 0, 12}, 30.0f},
        {"angle for too large a force is NaN", 1, 4, {1, 1, 1, 0, 2}, kNaN},
        {"angle without charge is NaN", 1, 4, {0, 1, 1, 0, 1}, kNaN},
        // Rows: E, A, θ, φ.
        {"electric flux just over 10", 2, 4, {10, 2, 60, 0, 0}, 10.0f},
        {"every row empty: flux 0", 2, 4, {0, 0, 0, 0, 0}, 0.0f},
        {"cos 90º is exactly 0", 2, 4, {1, 1, 90, 0, 0}, 0.0f},
        {"no flux through a surface along the field", 2, 4, {500, 0.2, 90, 0, 0}, 0.0f, "0"},
        {"flux at 180º is the full flux reversed", 2, 4, {500, 0.2, 180, 0, 0}, -100.0f, "-100.00"},
        {"field at 90º divides by cos 90 = 0", 2, 1, {0, 1, 90, 1, 0}, kInf},
        {"angle for the full flux", 2, 3, {10, 2, 0, 20, 0}, 0.0f},
        {"angle for the reversed flux", 2, 3, {10, 2, 0, -20, 0}, 180.0f},
        {"angle for no flux", 2, 3, {10, 2, 0, 0, 0}, 90.0f},
        {"angle for half the flux", 2, 3, {10, 2, 0, 10, 0}, 60.0f},
        {"a negative flux gives an angle above 90", 2, 3, {10, 2, 0, -5, 0}, 0x1.a1e8f8p+6f},
        {"angle for too large a flux is NaN", 2, 3, {10, 2, 0, 21, 0}, kNaN},
        {"angle with no area is NaN", 2, 3, {10, 0, 0, 5, 0}, kNaN},
        {"fifth row has no formula; its value is never read", 2, 5, {10, 2, 60, 10, 99}, 0.0f},
        // Rows: B, A, θ, φ.
        {"magnetic flux", 3, 4, {10, 2, 60, 0, 0}, 10.0f},
        {"magnetic flux angle", 3, 3, {10, 2, 0, -20, 0}, 180.0f},
        {"magnetic field at 90º divides by cos 90 = 0", 3, 1, {0, 1, 90, 1, 0}, kInf},
        {"no magnetic flux at 270º", 3, 4, {10, 2, 270, 0, 0}, 0.0f, "0"},
    };
}

std::vector<SolveCase> circuitsCases()
{
    return {
        // Rows: ∆q, ∆t, I.
        {"current", 0, 3, {10, 4, 0, 0, 0}, 2.5f},
        {"the unknown's own text does not count", 0, 3, {10, 4, 99, 0, 0}, 2.5f},
        {"time", 0, 2, {10, 0, 2.5, 0, 0}, 4.0f},
        {"charge", 0, 1, {0, 4, 2.5, 0, 0}, 10.0f},
        {"current with no time", 0, 3, {10, 0, 0, 0, 0}, kInf},
        {"negative charge with no time", 0, 3, {-10, 0, 0, 0, 0}, -kInf},
        {"no charge, no time", 0, 3, {0, 0, 0, 0, 0}, kNaN},
        {"time with no current", 0, 2, {10, 0, 0, 0, 0}, kInf},
        {"current has no fourth row", 0, 4, {10, 4, 2.5, 0, 0}, 0.0f},
        // Rows: I, R, V.
        {"voltage", 1, 3, {2, 5, 0, 0, 0}, 10.0f},
        {"current through no resistance", 1, 1, {0, 0, 10, 0, 0}, kInf},
        {"resistance with no current", 1, 2, {0, 0, 10, 0, 0}, kInf},
        // Rows: I, V, P.
        {"power", 2, 3, {2, 6, 0, 0, 0}, 12.0f},
        {"current at no voltage", 2, 1, {0, 0, 12, 0, 0}, kInf},
        // Rows: V, R, P.
        {"voltage from power", 3, 1, {0, 4, 100, 0, 0}, 20.0f},
        {"voltage from negative power is NaN", 3, 1, {0, 4, -100, 0, 0}, kNaN},
        {"resistance from power", 3, 2, {20, 0, 100, 0, 0}, 4.0f},
        {"resistance from negative voltage", 3, 2, {-20, 0, 100, 0, 0}, 4.0f},
        {"power from negative voltage", 3, 3, {-20, 4, 0, 0, 0}, 100.0f},
        {"voltage from a product P·R of 1e40", 3, 1, {0, 1e20, 1e20, 0, 0}, 1e20f, "1.00e20"},
        {"resistance from a square V·V of 4e38", 3, 2, {2e19, 0, 100, 0, 0}, 0x1.812f9cp+121f, "4.00e36"},
        {"root of the float product P·R", 3, 1, {0, 5.96, 0.64, 0, 0}, 0x1.f3fb04p+0f},
        // Rows: R₁, R₂, R₃, R₄, Rt.
        {"series total", 4, 5, {100, 220, 330, 470, 0}, 1120.0f},
        {"series with empty rows", 4, 5, {100, 220, 0, 0, 0}, 320.0f},
        {"series adds R₄ first in float", 4, 5, {1, 1, 1, 16777216, 0}, 16777216.0f},
        {"series resistor below the rest is negative", 4, 1, {0, 220, 330, 470, 1000}, -20.0f},
        {"series second resistor", 4, 2, {100, 0, 330, 470, 1120}, 220.0f},
        {"series third resistor", 4, 3, {100, 220, 0, 470, 1120}, 330.0f},
        {"series fourth resistor", 4, 4, {100, 220, 330, 0, 1120}, 470.0f},
        {"series: Rt - R₂ of 4e38 on the way to R₁ (was INF); steps rounded to single", 4, 1, {0, -1e38f, 2e38f, 1e38f, 3e38f}, 0x1.2ced36p+126f},
        // Rows: R₁, R₂, Rt.
        {"two equal in parallel", 5, 3, {100, 100, 0, 0, 0}, 50.0f},
        {"first of two from the total", 5, 1, {0, 100, 50, 0, 0}, 100.0f},
        {"second of two from the total", 5, 2, {100, 0, 50, 0, 0}, 100.0f},
        {"total equal to the other resistor", 5, 1, {0, 100, 100, 0, 0}, kInf},
        {"total above the other resistor", 5, 1, {0, 100, 200, 0, 0}, -200.0f},
        {"reciprocals added in double", 5, 3, {0.44, 7, 0, 0, 0}, 0x1.a7e9fap-2f},
        {"total with an empty resistor", 5, 3, {100, 0, 0, 0, 0}, 0.0f},
        {"total with every row empty", 5, 3, {0, 0, 0, 0, 0}, 0.0f},
        {"two in parallel has no fourth row", 5, 4, {100, 100, 50, 9, 9}, 0.0f},
        // Rows: R₁, R₂, R₃, Rt.
        {"three equal in parallel", 6, 4, {30, 30, 30, 0, 0}, 10.0f},
        {"resistor with the total empty", 6, 1, {0, 30, 30, 0, 0}, 0.0f},
        {"resistor with another resistor empty is -0", 6, 1, {0, 0, 30, 10, 0}, -0.0f},
        {"resistor with the total and another empty is NaN", 6, 1, {0, 0, 30, 0, 0}, kNaN},
        {"third resistor", 6, 3, {30, 30, 0, 10, 0}, 30.0f},
        {"three in parallel has no fifth row", 6, 5, {30, 30, 30, 10, 9}, 0.0f},
        // Rows: R₁, R₂, R₃, R₄, Rt.
        {"four equal in parallel", 7, 5, {40, 40, 40, 40, 0}, 10.0f},
        {"fourth resistor from the total", 7, 4, {40, 40, 40, 0, 10}, 40.0f},
        {"first resistor from the total", 7, 1, {0, 40, 40, 40, 10}, 40.0f},
        {"four: total with an empty resistor", 7, 5, {40, 40, 0, 40, 0}, 0.0f},
    };
}

std::vector<SolveCase> thermodynamicsCases()
{
    return {
        // Rows: m, c, ∆T, Q.
        {"heat of two kilograms of water", 0, 4, {2, 4186, 10, 0, 0}, 83720.0f},
        {"mass with no temperature change", 0, 1, {0, 4186, 0, 5, 0}, kInf},
        {"mass with no heat and no change is NaN", 0, 1, {0, 4186, 0, 0, 0}, kNaN},
        {"products rounded to float one by one", 0, 4, {7.03, 8.37, 0.4, 0, 0}, 0x1.789544p+4f},
        {"a product m·c of 1e40 before the last factor", 0, 4, {1e20, 1e20, 1e-20, 0, 0}, 1e20f, "1.00e20"},
        {"mass from c·∆T of 1e40", 0, 1, {0, 1e20, 1e20, 1e30, 0}, 0x1.b7cdfcp-34f},
        {"sensible heat has no fifth row", 0, 5, {2, 4186, 10, 83720, 1}, 0.0f},
        // Rows: m, L, Q.
        {"heat to melt two kilograms of ice", 1, 3, {2, 334000, 0, 0, 0}, 668000.0f},
        {"latent heat of no mass", 1, 2, {0, 0, 668000, 0, 0}, kInf},
        // Rows: Li, α, ∆T, ∆L.
        {"the change in length is the product of the three", 2, 4, {2, 0.5, 3, 0, 0}, 3.0f},
        {"a 2 m bar heated by 50 ºC grows by 1.2 mm", 2, 4, {2, 1.2e-5, 50, 0, 0}, 0x1.3a92a4p-10f, "1.20e-3"},
        {"initial length", 2, 1, {0, 0.5, 3, 3, 0}, 2.0f},
        {"initial length from ∆T·α of 1e-50", 2, 1, {0, 1e-25, 1e-25, 1e-30, 0}, 0x1.5af1d6p+66f},
        // Rows: V, n, r, t, P.
        {"pressure without unit factors", 3, 5, {2, 1, 0.5, 4, 0}, 1.0f},
        {"pressure in the call that fills r", 3, 5, {2, 1, 0, 4, 0}, 0.0f},
        {"pressure in that call with no volume is NaN", 3, 5, {0, 1, 0, 4, 0}, kNaN},
        {"pressure in float steps", 3, 5, {7.56, 7.8, 6.23, 1.96, 0}, 0x1.932678p+3f},
        {"moles", 3, 2, {2, 0, 0.5, 4, 1}, 1.0f},
        {"one mole at 273.15 K in 22.4 L is one atmosphere", 3, 5, {22.4, 1, 0.08206, 273.15, 0}, 0x1.002afap+0f,
         "1.00"},
        // The Sun's gas: r·t·n and P·V near 4.06e39 lie beyond single precision.
        {"pressure of the Sun's gas", 3, 5, {1.4e30, 3.3e33, 0.08206, 1.5e7, 0}, 0x1.59dfeap+31f, "2.90e9"},
        {"moles of the Sun's gas", 3, 2, {1.4e30, 0, 0.08206, 1.5e7, 2.90e9}, 0x1.453f50p+111f, "3.30e33"},
    };
}

std::vector<SolveCase> modernCases()
{
    return {
        // Rows: u, v, u'.
        {"two half-light speeds add to 0.8", 0, 3, {0.5, 0.5, 0, 0, 0}, 0.8f},
        {"v back", 0, 2, {0.5, 0, 0.8, 0, 0}, 0.5f},
        {"u back", 0, 1, {0, 0.5, 0.8, 0, 0}, 0.5f},
        {"u·u' = 1 divides by zero", 0, 2, {2, 0, 0.5, 0, 0}, kInf},
        {"u'·v = 1 divides by zero", 0, 1, {0, 0.5, 2, 0, 0}, kInf},
        {"sum and product in float", 0, 3, {0.936, 0.892, 0, 0, 0}, 0x1.fe1244p-1f},
        {"Lorentz has no fourth row", 0, 4, {0.5, 0.5, 0.8, 1, 1}, 0.0f},
        {"u' from u·v of 1e40", 0, 3, {1e20, 1e20, 0, 0, 0}, 2e-20f},
        // Rows: To, v, T.
        {"dilated time", 1, 3, {1, 0.6, 0, 0, 0}, 1.25f},
        {"proper time", 1, 1, {0, 0.6, 1.25, 0, 0}, 1.0f},
        {"speed from the times, To² in float", 1, 2, {0.8, 0, 1, 0, 0}, 0x1.333332p-1f},
        {"time at light speed", 1, 3, {1, 1, 0, 0, 0}, kInf},
        {"proper time at light speed", 1, 1, {0, 1, 5, 0, 0}, 0.0f},
        {"faster than light is NaN", 1, 3, {1, 1.5, 0, 0, 0}, kNaN},
        {"proper time longer than dilated is NaN", 1, 2, {2, 0, 1, 0, 0}, kNaN},
        {"speed from times whose squares are below single", 1, 2, {5.6e-24, 0, 1.4e-23, 0, 0}, 0x1.d54178p-1f, ".92"},
        {"v² in float", 1, 3, {2.14, 0.877, 0, 0, 0}, 0x1.1d0acap+2f},
        // Rows: Li, v, L.
        {"contracted length", 2, 3, {10, 0.6, 0, 0, 0}, 8.0f},
        {"proper length", 2, 1, {0, 0.6, 8, 0, 0}, 10.0f},
        {"speed from 8 of 10", 2, 2, {10, 0, 8, 0, 0}, 0.6f},
        {"speed from 6 of 10", 2, 2, {10, 0, 6, 0, 0}, 0.8f},
        {"proper length at light speed", 2, 1, {0, 1, 8, 0, 0}, kInf},
        {"proper length of nothing at light speed", 2, 1, {0, 1, 0, 0, 0}, kNaN},
        {"speed with no proper length", 2, 2, {0, 0, 8, 0, 0}, kNaN},
        // About 2,000 light years: the squares of the lengths lie beyond single precision.
        {"speed of a galaxy from 1.6e19 of 2e19", 2, 2, {2e19, 0, 1.6e19, 0, 0}, 0.6f, ".60"},
        {"speed from 1.419e20 of 2.365e20", 2, 2, {2.365e20, 0, 1.419e20, 0, 0}, 0.8f, ".80"},
        // Rows: m, c, E.
        {"one kilogram", 3, 3, {1, 3e8, 0, 0, 0}, 0x1.3fbe86p+56f},
        {"two kilograms", 3, 3, {2, 3e8, 0, 0, 0}, 0x1.3fbe86p+57f},
        {"mass back", 3, 1, {0, 3e8, 9e16, 0, 0}, 1.0f},
        {"speed of light back", 3, 2, {1, 0, 9e16, 0, 0}, 3e8f},
        {"energy with c typed as 0", 3, 3, {1, 0, 0, 0, 0}, 0.0f},
        {"mass with c = 0", 3, 1, {0, 0, 9e16, 0, 0}, kInf},
        {"mass with c = 0 and no energy is NaN", 3, 1, {0, 0, 0, 0, 0}, kNaN},
        {"c from no mass", 3, 2, {0, 0, 9e16, 0, 0}, kInf},
        {"c from a negative energy is NaN", 3, 2, {1, 0, -9e16, 0, 0}, kNaN},
        {"mass from a c² of 1e40", 3, 1, {0, 1e20, 1e30, 0, 0}, 0x1.b7cdfcp-34f},
    };
}

std::vector<SolveCase> otherCases()
{
    return {
        // Rows: M, A, P%.
        {"ten per cent over", 0, 3, {110, 100, 0, 0, 0}, 10.0f},
        {"ten per cent under", 0, 3, {90, 100, 0, 0, 0}, -10.0f},
        {"measured from accepted and percent", 0, 1, {0, 50, 10, 0, 0}, 55.0f},
        {"accepted from measured and percent", 0, 2, {55, 0, 10, 0, 0}, 50.0f},
        {"measured ten per cent under", 0, 1, {0, 50, -10, 0, 0}, 45.0f},
        {"nothing measured, nothing accepted is NaN", 0, 3, {0, 0, 0, 0, 0}, kNaN},
        {"nothing accepted", 0, 3, {5, 0, 0, 0, 0}, kInf},
        {"minus one hundred per cent", 0, 2, {5, 0, -100, 0, 0}, kInf},
        {"empty accepted", 0, 3, {3, 0, 0, 0, 0}, kInf},
        {"empty measured", 0, 3, {0, 4, 0, 0, 0}, -100.0f},
        {"empty percent", 0, 1, {0, 7, 0, 0, 0}, 7.0f},
        {"A·P in float", 0, 1, {0, 1.59, 8.26, 0, 0}, 0x1.b8a95ap+0f},
        {"measured from an A·P of 1e40", 0, 1, {0, 1e20, 1e20, 0, 0}, 0x1.2ced34p+126f},
        {"percent error has no fourth row", 0, 4, {110, 100, 10, 1, 1}, 0.0f},
    };
}

// Quotients exactly at the edge of their function's domain by hand: an
// arcsine or arccosine of ±1, and a sum of reciprocals of 0. The rows' own
// rounding put each a hair outside (shown "--", -5.37e7) or inside (44.99,
// .02); the controls lie truly past the edge.
struct EdgeCase {
    const Section &(*section)();
    SolveCase c;
};
std::vector<EdgeCase> domainEdgeCases()
{
    return {
        // Horizontal Range, θ: g·∆x = vi² is the greatest range, 45º.
        {projectilesSection, {"the greatest range 28.8 m at 16.8 m/s (was --)", 4, 2, {16.8, 0, 9.8, 28.8, 0}, 45.0f, "45.00"}},
        {projectilesSection, {"the greatest range 1.8 m at 4.2 m/s (was --)", 4, 2, {4.2, 0, 9.8, 1.8, 0}, 45.0f, "45.00"}},
        {projectilesSection, {"the greatest range 8.45 m at 9.1 m/s (was 44.99)", 4, 2, {9.1, 0, 9.8, 8.45, 0}, 45.0f, "45.00"}},
        {projectilesSection, {"control: 40.82 m lies past the greatest range, 40.816 m", 4, 2, {20, 0, 9.8, 40.82, 0}, kNaN, "--"}},
        {projectilesSection, {"control: 40.81 m is just short of it (44.4956 by hand)", 4, 2, {20, 0, 9.8, 40.81, 0}, 0x1.63f722p+5f, "44.50"}},
        // Normal Force on an Incline, θ: N = m·g is a flat incline.
        {dynamicsSection, {"N = m·g of 16.3 kg is 0º (was --)", 4, 3, {16.3, 9.8, 0, 159.74, 0}, 0.0f, "0"}},
        {dynamicsSection, {"N = m·g of 1.1 kg is 0º (was .02)", 4, 3, {1.1, 9.8, 0, 10.78, 0}, 0.0f, "0"}},
        {dynamicsSection, {"control: N above m·g has no angle", 4, 3, {1.1, 9.8, 0, 10.79, 0}, kNaN, "--"}},
        // Magnetic Force, θ: F = q·v·B is 90º, its negative -90º.
        {electromagnetismSection, {"F = q·v·B is 90º (was --)", 1, 4, {2, 3, 0.3, 0, 1.8}, 90.0f, "90.00"}},
        {electromagnetismSection, {"F = -q·v·B is -90º", 1, 4, {2, 3, 0.3, 0, -1.8}, -90.0f, "-90.00"}},
        {electromagnetismSection, {"control: F above q·v·B has no angle", 1, 4, {2, 3, 0.3, 0, 1.81}, kNaN, "--"}},
        // Electric and Magnetic Flux, θ: φ = A times the field is 0º, its negative 180º.
        {electromagnetismSection, {"magnetic φ = B·A is 0º (was --)", 3, 3, {0.7, 0.2, 0, 0.14, 0}, 0.0f, "0"}},
        {electromagnetismSection, {"magnetic φ = -B·A is 180º", 3, 3, {0.7, 0.2, 0, -0.14, 0}, 180.0f, "180.00"}},
        {electromagnetismSection, {"electric φ = E·A is 0º (was --)", 2, 3, {1.5, 0.3, 0, 0.45, 0}, 0.0f, "0"}},
        {electromagnetismSection, {"φ = E·A a hair inside the product in double is 0º (was 1.21e-6)", 2, 3, {0.1, 0.1, 0, 0.01, 0}, 0.0f, "0"}},
        {electromagnetismSection, {"control: φ above E·A has no angle", 2, 3, {1.5, 0.3, 0, 0.4501, 0}, kNaN, "--"}},
        // Interference Fringes, θ: n·λ = d is 90º.
        {opticsSection, {"the third line at n·λ = d is 90º (was --)", 3, 3, {3, 600e-9, 0, 1.8e-6, 0}, 90.0f, "90.00"}},
        {opticsSection, {"control: the fourth line does not exist", 3, 3, {4, 600e-9, 0, 1.8e-6, 0}, kNaN, "--"}},
        // Snell's Law, θ₁ or θ₂: a sine of 1 by hand, sin 150º a hair above ½.
        {opticsSection, {"2·sin 150º over 1 is a sine of 1, 90º (was --)", 2, 2, {1, 0, 2, 150, 0}, 90.0f, "90.00"}},
        {opticsSection, {"2·sin 330º over 1 is a sine of -1, -90º (was --)", 2, 4, {2, 330, 1, 0, 0}, -90.0f, "-90.00"}},
        // Three and Four Resistors in Parallel: the others make up the total.
        {circuitsSection, {"R₁ not needed beside 1 and 4 for .8 (was -5.37e7)", 6, 1, {0, 1, 4, 0.8, 0}, kInf, "INF"}},
        {circuitsSection, {"R₃ not needed beside 1 and 4 for .8", 6, 3, {4, 1, 0, 0.8, 0}, kInf, "INF"}},
        {circuitsSection, {"control: beside 1 and 4 for .81, R₁ is -64.8", 6, 1, {0, 1, 4, 0.81, 0}, -0x1.03333p+6f, "-64.80"}},
        {circuitsSection, {"R₁ not needed beside 1, 5 and 20 for .8", 7, 1, {0, 1, 5, 20, 0.8}, kInf, "INF"}},
        {circuitsSection, {"R₄ not needed beside 1, 5 and 20 for .8", 7, 4, {1, 5, 20, 0, 0.8}, kInf, "INF"}},
        {circuitsSection, {"control: beside 2, 5 and 20 for .8, R₁ is 2", 7, 1, {0, 2, 5, 20, 0.8}, 2.0f, "2.00"}},
    };
}

} // namespace

const std::vector<SectionCases> &sectionCases()
{
    static const std::vector<SectionCases> all = [] {
        std::vector<SectionCases> tables = {
            {kinematicsSection, kinematicsCases()},
            {projectilesSection, projectilesCases()},
            {dynamicsSection, dynamicsCases()},
            {workSection, workCases()},
            {energySection, energyCases()},
            {momentumSection, momentumCases()},
            {gravitationSection, gravitationCases()},
            {opticsSection, opticsCases()},
            {electromagnetismSection, electromagnetismCases()},
            {circuitsSection, circuitsCases()},
            {thermodynamicsSection, thermodynamicsCases()},
            {modernSection, modernCases()},
            {otherSection, otherCases()},
        };
        for (const EdgeCase &e : domainEdgeCases())
            for (SectionCases &t : tables)
                if (t.section == e.section)
                    t.cases.push_back(e.c);
        return tables;
    }();
    return all;
}

} // namespace velmora::formulas::test
