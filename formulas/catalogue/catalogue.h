#pragma once
// The formula catalogue: every section of the solver as data plus one solve
// function per equation. Nothing here knows about widgets; the solver window
// runs these through its routine frame (rebuild, constant defaults, solve,
// hand-over to rounding).
#include <array>
#include <string_view>
#include <vector>

namespace velmora::formulas {

// The five row values of one call, row 1 first (index 0). Single-precision
// sections hold values already rounded to float (exact in a double);
// double-precision sections hold the parse's double as it came.
using Rows = std::array<double, 5>;

// unknownRow is 1-based (1..5). Returns the result; the frame rounds it to
// float for the hand-over. A row the equation cannot solve returns 0.
// IEEE infinities and NaN pass through unchanged: no exceptions.
using SolveFn = double (*)(int unknownRow, const Rows &r);

struct Abbreviation {
    std::string_view abbreviation;
    std::string_view meaning;
};

// Where a rebuild writes the constant default: right after fieldNum(n), or
// right after the title's drop shadow (before the description).
enum class ConstantAt { AfterFieldNum, AfterShadow };

struct Constant {
    int row = 0;                 // 1-based row of the constant
    std::string_view text;       // written when the row reads as 0
    ConstantAt at = ConstantAt::AfterFieldNum;
};

struct Equation {
    int listRow = 0;                       // row of equationList that selects it
    std::string_view listName;             // text shown in equationList
    std::string_view title;                // formulaName caption
    std::string_view description;          // descriptionText caption
    std::string_view picture;              // named picture, e.g. "Kinematics_HorizontalPosition"
    int rowsShown = 0;                     // n, the argument of fieldNum
    int defaultUnknown = 0;                // 1-based; n except where a Part says otherwise
    std::array<std::string_view, 5> labels{};   // varText captions, row 1 first
    std::array<std::string_view, 5> units{};    // unitText captions
    std::array<Abbreviation, 5> abbreviations{}; // abbreviationListbox rows 0..4
    std::vector<Constant> constants;       // usually none, at most a few
    SolveFn solve = nullptr;
};

// The flags default to what most sections do; a section names only the ones
// it changes.
struct Section {
    int row = 0;                   // row of sectionList
    std::string_view name;         // text shown in sectionList
    bool doublePrecision = false;  // key and row values kept in double
    bool waitsForLaunch = false;   // hand-over only once launchComplete is 1 (Kinematics)
    bool setsEquationExpression = true;  // calls without a rebuild write "Equation Expression"
    bool labelsOnlyForShownRows = false; // a rebuild writes varText/unitText only for rows < n
    std::vector<Equation> equations;     // in list order
};

// One accessor per section, each defined in its own file.
const Section &kinematicsSection();      // row 0
const Section &projectilesSection();     // row 1
const Section &dynamicsSection();        // row 2
const Section &workSection();            // row 3
const Section &energySection();          // row 4
const Section &momentumSection();        // row 5
const Section &gravitationSection();     // row 6
const Section &opticsSection();          // row 7
const Section &electromagnetismSection();// row 8
const Section &circuitsSection();        // row 9
const Section &thermodynamicsSection();  // row 10
const Section &modernSection();          // row 11
const Section &otherSection();           // row 12

// All thirteen sections in sectionList order; nullptr outside 0..12.
const std::vector<const Section *> &sections();
const Section *sectionAt(int row);
// The equation of a section whose listRow is equationRow, or nullptr.
const Equation *equationAt(const Section &s, int equationRow);

} // namespace velmora::formulas
