#pragma once
// The quadratic solver: the roots of a·x² + b·x + c = 0 as the window writes
// them, the terms of the quadratic formula with the typed coefficients, the
// warning to show, and the graph of y = a·x² + b·x + c as drawing data.
//
// Precision: the coefficients are the decimal parse of their texts rounded to
// single precision; the discriminant E is formed in double precision, and
// its sign there, not rounded to single, chooses real or complex roots (an E
// within the rounding the coefficients carry is 0, a double root); real
// roots are computed in double, the one where −b and ±√E would cancel from
// the product of the roots, then rounded to single precision and written
// with the plain single conversion. Complex roots stay the unreduced fraction
// (−b ± si)/2a with s = √|E| in single precision; its three numbers are
// written through "-#.00", or with the plain single conversion where that
// mask would keep fewer than three significant digits of a number that is
// not 0. The graph samples in single precision.

#include "platform/draw/drawlist.h"

#include <string>
#include <string_view>

namespace velmora::calculators {

enum class QuadraticWarning {
    None = 0,     // real roots, a double root, or no equation at all
    Complex = 1,  // the roots are complex: the picture real_warning
    Linear = 2,   // a = 0, one root: the picture one_solution
};

struct QuadraticSolution {
    std::string result1;  // the "+" root of (−b ± √E)/2a (the larger when a > 0), the complex pair's "+" form, or the linear root
    std::string result2;  // the "−" root, the complex pair's "−" form, or empty
    std::string bterm;    // −b, before the ± sign
    std::string squareterm;  // "(b)² - 4(a)(c)"
    std::string dterm;       // "2(a)"
    QuadraticWarning warning = QuadraticWarning::None;
};

// E = b² − 4ac of the coefficients as single precision holds them, formed in
// double precision, for the typed coefficients a, b and c (their decimal
// parse). An E within what single's rounding of the typed coefficients moved
// it by is 0: a perfect square typed in decimals has its double root, while
// coefficients single holds exactly keep their E, 1 for x² − 2001x + 1001000.
double quadraticDiscriminant(double a, double b, double c);

// Solves for the fields' texts (text that is not a number counts as 0).
// a = b = 0 leaves no equation in x: no roots, no warning.
QuadraticSolution solveQuadratic(std::string_view a, std::string_view b, std::string_view c);

// The tick step of the tick-spacing menu's row (1, 5, 10, 50, 100; 0 = none).
int tickStep(int listIndex);

// The graph on a canvas of w × h pixels, origin at its centre: the grey frame,
// the axes, a tick every `tickStep` units up to 133 units on each half-axis,
// and the curve in red (pen width 2) sampled every 0.05 units from −w/2 to
// w/2, one polyline per unbroken stretch. sx and sy are pixels per unit along
// x and y. Samples more than h units from the axis, and samples that are not
// finite, end no line. What falls wholly off the canvas is left out.
draw::DrawList quadraticGraph(std::string_view a, std::string_view b, std::string_view c, int sx, int sy,
                              int tickIndex, int w = 266, int h = 266);

} // namespace velmora::calculators
