// Compiled as the libraries are (see CMakeLists.txt beside it), not with the
// test programs' light optimisation: the fault it guards against appears only
// where the optimiser pairs two steps into one vector register.
#include "tests/platform/services/single_pair.h"

#include <cmath>

namespace velmora::test {

SinglePair pairThroughSingle(double x, double y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return {std::fabs(double(fx) - x), std::fabs(double(fy) - y)};
}

} // namespace velmora::test
