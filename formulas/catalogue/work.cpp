#include "formulas/catalogue/catalogue.h"
#include "formulas/catalogue/motion_rows.h"

namespace velmora::formulas {

namespace {

using motion::row;
using motion::wide;
using motion::solveProduct;

// ΣW = Kf − Ki  (J, J, J)
// Rows: 1 Ki, 2 Kf, 3 ΣW.
double solveKineticEnergyTheorem(int unknown, const Rows &r)
{
    const float ki = row(r, 1), kf = row(r, 2), net = row(r, 3);
    switch (unknown) {
    case 1: return kf - net;
    case 2: return ki + net;
    case 3: return kf - ki;
    default: return 0.0;
    }
}

} // namespace

const Section &workSection()
{
    static const Section s{
        .row = 3,
        .name = "Work",
        .equations = {
            {
                .listRow = 0,
                .listName = "Work",
                .title = "Work",
                .description = "Work is done on an object when a force is applied on that object through a displacement. For example, if 5 N of force is applied to an object over 10 m then we say the 5 N force has done 50 N·m or 50 Joules of work. ",
                .picture = "work_work",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"F = ", "∆x = ", "W = ", "D = ", "E = "},
                .units = {"N", "m", "N·m", "U", "U"},
                .abbreviations = {{
                    {"F", "Force in Newtons"},
                    {"∆x", "displacement in meters"},
                    {"W", "the quantity of work measured in Newton-meters or Joules"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveProduct,
            },
            {
                .listRow = 1,
                .listName = "Work-Kinetic Energy Theorem",
                .title = "Work-Kinetic Energy Theorem",
                .description = "The change in the kinetic energy of an object is equal to the net work done on the object.",
                .picture = "work_kineticenergytheorem",
                .rowsShown = 3,
                .defaultUnknown = 3,
                .labels = {"Ki = ", "Kf = ", "ΣW = ", "D = ", "E = "},
                .units = {"J", "J", "J", "U", "U"},
                .abbreviations = {{
                    {"Ki", "the initial kinetic energy in joules"},
                    {"Kf", "the final kinetic energy in joules"},
                    {"ΣW", "the net work done on the object in joules"},
                    {"", ""},
                    {"", ""},
                }},
                .constants = {},
                .solve = solveKineticEnergyTheorem,
            },
        },
    };
    return s;
}

} // namespace velmora::formulas
