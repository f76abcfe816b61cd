#pragma once

namespace velmora::test {

struct SinglePair {
    double x = 0, y = 0;
};

// How far x and y each move when rounded to single: the round trip every
// single-precision formula makes, here for an x and a y side by side.
SinglePair pairThroughSingle(double x, double y);

} // namespace velmora::test
