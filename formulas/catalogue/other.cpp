#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/single_step.h"

// Percent error reads its rows in single precision; only A·P is formed in
// float (a single step, single_step.h), every step with the constants 100 and
// 1 in double. The percentage
// keeps its sign: no magnitude is taken.

namespace velmora::formulas {
namespace {

float f(const Rows &x, int i) { return static_cast<float>(x[static_cast<size_t>(i)]); }

// P% = 100·(M / A − 1)  (%, as measured, as accepted)
// Rows: M, A, P%.
double percentError(int unknown, const Rows &x)
{
    const float M = f(x, 0), A = f(x, 1), P = f(x, 2);
    switch (unknown) {
    case 1: {
        return singleProduct(A, P) / 100.0 + static_cast<double>(A);
    }
    case 2: return static_cast<double>(M) / (static_cast<double>(P) / 100.0 + 1.0);
    case 3: return 100.0 * (static_cast<double>(M) / static_cast<double>(A) - 1.0);
    default: return 0;
    }
}

Section makeSection()
{
    Section s{.row = 12, .name = "Other", .equations = {}};

    // Rows 4 and 5 stay hidden but have always carried labels and units.
    s.equations.push_back({
        .listRow = 0,
        .listName = "Percent Error",
        .title = "Percent Error",
        .description = "The percent difference between a measured and an accepted quantity",
        .picture = "other_percentError",
        .rowsShown = 3,
        .defaultUnknown = 3,
        .labels = {"M = ", "A = ", "P% = ", "D = ", "E = "},
        .units = {"", "", "%", "U", "U"},
        .abbreviations = {{
            {"M", "the measured quantity"},
            {"A", "the accepted quantity"},
            {"P%", "the percent error"},
            {"", ""},
            {"", ""},
        }},
        .constants = {},
        .solve = percentError,
    });

    return s;
}

} // namespace

const Section &otherSection()
{
    static const Section s = makeSection();
    return s;
}

} // namespace velmora::formulas
