// The catalogue routine frame against a recording stand-in for the window:
// the order of its steps, the per-section differences, and the re-entrant
// solve that settles once a written text no longer changes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "formulas/window/frame.h"
#include "formulas/window/memory.h"
#include "formulas/window/rounding.h"

using namespace velmora::formulas;

namespace {

double sumSolve(int unknown, const Rows &r)
{
    switch (unknown) {
    case 1: return r[2] - r[1];
    case 2: return r[2] - r[0];
    case 3: return r[0] + r[1];
    default: return 0.0;
    }
}

double productSolve(int unknown, const Rows &r)
{
    // r4 = r1 * r3 (r2 unused on purpose: it has no formula)
    switch (unknown) {
    case 1: return r[3] / r[2];
    case 3: return r[3] / r[0];
    case 4: return r[0] * r[2];
    default: return 0.0;
    }
}

Section makeSection(bool dbl, bool waits, bool expression, bool onlyShown, ConstantAt at)
{
    Section s;
    s.row = 0;
    s.name = "Test";
    s.doublePrecision = dbl;
    s.waitsForLaunch = waits;
    s.setsEquationExpression = expression;
    s.labelsOnlyForShownRows = onlyShown;
    Equation sum;
    sum.listRow = 0;
    sum.listName = "Sum";
    sum.title = "Sum Title";
    sum.description = "Adds.";
    sum.picture = "Test_Sum";
    sum.rowsShown = 3;
    sum.labels = {"a = ", "b = ", "c = ", "", ""};
    sum.units = {"m", "m", "m", "", ""};
    sum.abbreviations = {Abbreviation{"a", "first"}, {"b", "second"}, {"c", "sum"}, {}, {}};
    sum.solve = &sumSolve;
    Equation prod;
    prod.listRow = 1;
    prod.listName = "Product";
    prod.title = "Product Title";
    prod.description = "Multiplies.";
    prod.picture = "Test_Product";
    prod.rowsShown = 4;
    prod.defaultUnknown = 1;
    prod.labels = {"x = ", "unused = ", "g = ", "p = ", ""};
    prod.units = {"kg", "", "m/s²", "N", ""};
    prod.abbreviations = {Abbreviation{"x", "mass"}, {"u", "unused"}, {"g", "gravity"}, {"p", "weight"}, {}};
    prod.constants = {Constant{3, "9.80", at}};
    prod.solve = &productSolve;
    s.equations = {sum, prod};
    return s;
}

class FakeHost : public FrameHost {
public:
    explicit FakeHost(const Section &s) : section(s) { memory.resetForOpen(); memory.setSelection(0, -1); }

    const Section &section;
    SolverMemory memory;
    int sIndex = 0, eIndex = 0;
    std::int64_t flag = 0, launched = 1, roundingType = 5;
    std::array<std::string, 5> fields{"0", "0", "0", "0", "0"};
    std::array<std::string, 5> labels{}, units{};
    std::array<std::array<std::string, 2>, 5> cells{};
    std::string titleText, shadow, description, expression, picture;
    std::vector<std::string> log;
    int depth = 0, maxDepth = 0, runs = 0;

    void run()
    {
        ++depth;
        ++runs;
        maxDepth = std::max(maxDepth, depth);
        ASSERT_LT(depth, 20) << "the re-entrant solve does not settle";
        runCatalogueRoutine(&section, *this);
        --depth;
    }
    // What the window does on a row's text change: store, then solve again.
    void type(int row, const std::string &text) { setFieldText(row, text); }

    int key() const { return equationKey(sIndex, eIndex); }

    int sectionIndex() const override { return sIndex; }
    int equationIndex() const override { return eIndex; }
    std::string fieldText(int row) const override { return fields[static_cast<size_t>(row)]; }
    void setFieldText(int row, std::string_view text) override
    {
        log.push_back("field " + std::to_string(row) + " " + std::string(text));
        if (fields[static_cast<size_t>(row)] == text)
            return;
        fields[static_cast<size_t>(row)] = std::string(text);
        memory.setField(row, key(), 0.0f);
        run();
    }
    std::int64_t fieldSelection(int k) const override { return memory.selection(k); }
    void setFieldSelection(int k, std::int64_t row) override
    {
        log.push_back("unknown " + std::to_string(row));
        memory.setSelection(k, row);
    }
    std::int64_t changeEventFlag() const override { return flag; }
    std::int64_t launchComplete() const override { return launched; }
    void setFormulaPicture(std::string_view name) override { picture = name; }
    void fieldNum(std::int64_t n) override
    {
        log.push_back("fieldNum " + std::to_string(n));
        if (memory.selection(key()) == -1)
            memory.setSelection(key(), n);
    }
    void setTitle(std::string_view t) override { log.push_back("title"); titleText = t; }
    std::string title() const override { return titleText; }
    void setTitleShadow(std::string_view t) override { log.push_back("shadow"); shadow = t; }
    void setDescription(std::string_view t) override { log.push_back("description"); description = t; }
    void setVarText(int row, std::string_view t) override
    {
        log.push_back("label " + std::to_string(row));
        labels[static_cast<size_t>(row)] = t;
    }
    void setUnitText(int row, std::string_view t) override
    {
        log.push_back("unit " + std::to_string(row));
        units[static_cast<size_t>(row)] = t;
    }
    void setAbbreviationCell(int row, int column, std::string_view t) override
    {
        log.push_back("cell " + std::to_string(row) + "," + std::to_string(column));
        cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = t;
    }
    void setEquationExpression(std::string_view t) override { log.push_back("expression"); expression = t; }
    void roundingMethod(float value) override
    {
        log.push_back("rounding");
        const std::int64_t sel = memory.selection(key());
        if (sel < 1 || sel > 5)
            return;
        if (auto text = roundingText(value, roundingType))
            setFieldText(static_cast<int>(sel - 1), *text);
    }

    // An equation choice: flag set around one call.
    void choose(int equation)
    {
        eIndex = equation;
        flag = 1;
        run();
        flag = 0;
    }
};

std::vector<std::string> slice(const std::vector<std::string> &log, const std::string &from, size_t n)
{
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == from)
            return std::vector<std::string>(log.begin() + static_cast<long>(i),
                                            log.begin() + static_cast<long>(std::min(log.size(), i + n)));
    return {};
}

} // namespace

TEST(CatalogueFrame, RebuildRunsItsStepsInOrderAndSolves)
{
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.fields = {"2", "3", "0", "0", "0"};
    h.choose(0);
    const std::vector<std::string> expected = {
        "unknown 3", "fieldNum 3", "title", "shadow", "description",
        "label 0", "label 1", "label 2", "label 3", "label 4",
        "unit 0", "unit 1", "unit 2", "unit 3", "unit 4",
        "cell 0,0", "cell 1,0", "cell 2,0", "cell 3,0", "cell 4,0",
        "cell 0,1", "cell 1,1", "cell 2,1", "cell 3,1", "cell 4,1", "rounding"};
    EXPECT_EQ(std::vector<std::string>(h.log.begin(), h.log.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(h.fields[2], "5.00");
    EXPECT_EQ(h.titleText, "Sum Title");
    EXPECT_EQ(h.shadow, "Sum Title");
    EXPECT_EQ(h.picture, "Test_Sum");
    EXPECT_EQ(h.labels[2], "c = ");
    EXPECT_EQ(h.labels[3], "");
    EXPECT_EQ(h.cells[2][1], "sum");
    EXPECT_EQ(h.expression, "") << "a rebuild leaves the expression label alone";
}

TEST(CatalogueFrame, OnlyShownRowsAreLabelledWhereTheSectionSaysSo)
{
    const Section s = makeSection(false, false, false, true, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.labels.fill("old");
    h.units.fill("old");
    h.choose(0);
    EXPECT_EQ(h.labels[2], "c = ");
    EXPECT_EQ(h.labels[3], "old");
    EXPECT_EQ(h.units[4], "old");
    EXPECT_EQ(h.cells[3][0], "") << "all five list rows are written, empty where unused";
    h.log.clear();
    h.type(0, "1");
    EXPECT_EQ(h.expression, "") << "this section never writes the expression label";
}

TEST(CatalogueFrame, KeystrokeOnlySolvesAndSetsTheExpression)
{
    const Section s = makeSection(true, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.choose(0);
    h.log.clear();
    h.type(0, "1.5");
    EXPECT_EQ(h.log.front(), "field 0 1.5");
    EXPECT_EQ(h.log[1], "expression");
    for (const std::string &entry : h.log)
        EXPECT_TRUE(entry.rfind("label", 0) != 0 && entry != "title" && entry.rfind("fieldNum", 0) != 0) << entry;
    EXPECT_EQ(h.expression, "Equation Expression");
    EXPECT_EQ(h.fields[2], "1.50");
}

TEST(CatalogueFrame, ConstantDefaultGoesWhereTheEquationSays)
{
    for (ConstantAt at : {ConstantAt::AfterFieldNum, ConstantAt::AfterShadow}) {
        const Section s = makeSection(false, false, true, false, at);
        FakeHost h(s);
        h.choose(1);
        auto afterFieldNum = slice(h.log, "fieldNum 4", 2);
        auto afterShadow = slice(h.log, "shadow", 2);
        ASSERT_EQ(afterFieldNum.size(), 2u);
        ASSERT_EQ(afterShadow.size(), 2u);
        if (at == ConstantAt::AfterFieldNum)
            EXPECT_EQ(afterFieldNum[1], "field 2 9.80");
        else
            EXPECT_EQ(afterShadow[1], "field 2 9.80");
        EXPECT_EQ(h.fields[2], "9.80");
    }
}

TEST(CatalogueFrame, ConstantDefaultOnlyReplacesAZeroOnARebuild)
{
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    struct Case { const char *before; const char *after; } cases[] = {
        {"", "9.80"}, {"0", "9.80"}, {"abc", "9.80"}, {"0.0", "9.80"}, {"9.8", "9.8"}, {"-1", "-1"}};
    for (const Case &c : cases) {
        FakeHost h(s);
        h.fields[2] = c.before;
        h.choose(1);
        EXPECT_EQ(h.fields[2], c.after) << c.before;
    }
    FakeHost h(s);
    h.choose(1);
    h.type(2, "0");
    EXPECT_EQ(h.fields[2], "0") << "a keystroke never refills the constant";
}

TEST(CatalogueFrame, DefaultUnknownComesFromTheEquationAndSurvives)
{
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.choose(1);
    EXPECT_EQ(h.memory.selection(1), 1) << "the equation's own default, not its last row";
    h.memory.setSelection(1, 4);
    h.choose(1);
    EXPECT_EQ(h.memory.selection(1), 4);
}

TEST(CatalogueFrame, ResultUsesTheRowsReadAtTheStartAndSettles)
{
    // The outer call solves with the constant still 0; the nested call set
    // off by the default's write solves with it, and the last write wins.
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.memory.setSelection(1, 4);
    h.fields[0] = "2";
    h.choose(1);
    EXPECT_EQ(h.fields[2], "9.80");
    EXPECT_EQ(h.fields[3], "19.60");
    EXPECT_LT(h.maxDepth, 6);
    h.maxDepth = 0;
    h.runs = 0;
    h.type(0, "3");
    EXPECT_EQ(h.fields[3], "29.40");
    EXPECT_EQ(h.runs, 2) << "the keystroke's solve, then the one its result write sets off, which settles";
}

TEST(CatalogueFrame, ConstantRowAsTheUnknownIsSolvedNotFilled)
{
    // Solving the constant row from zeros gives NaN, shown as "--", which
    // parses as 0: filling the row again on every nested rebuild would never
    // end.
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.memory.setSelection(1, 3);
    h.choose(1);
    EXPECT_EQ(h.fields[2], "--");
    EXPECT_LT(h.maxDepth, 6);
    h.fields = {"2", "0", "0", "10", "0"};
    h.choose(1);
    EXPECT_EQ(h.fields[2], "5.00");
}

TEST(CatalogueFrame, UnknownWithoutAFormulaGetsZero)
{
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.memory.setSelection(1, 2);
    h.fields = {"5", "7", "9.8", "3", "0"};
    h.eIndex = 1;
    h.run();
    EXPECT_EQ(h.fields[1], "0");
}

TEST(CatalogueFrame, RowPrecisionFollowsTheSection)
{
    // 16777217 is no single: single-precision rows read it as 16777216.
    for (bool dbl : {false, true}) {
        const Section s = makeSection(dbl, false, true, false, ConstantAt::AfterFieldNum);
        FakeHost h(s);
        h.roundingType = 1;
        h.memory.setSelection(0, 1);
        h.fields = {"0", "1", "16777217", "0", "0"};
        h.run();
        EXPECT_EQ(h.fields[0], dbl ? "16777216.0" : "16777215.0");
    }
}

// A result without a finite number, left standing in a row that is now an
// input, is read as what it showed: "--" gives no number, "INF" stays
// infinite. Other text keeps the decimal parse.
TEST(CatalogueFrame, RowsShowingNoNumberOrAnInfinityAreReadAsSuch)
{
    struct Case { std::array<std::string, 2> typed; const char *sum; } cases[] = {
        {{"--", "2"}, "--"}, {{"INF", "2"}, "INF"}, {{"2", "-INF"}, "-INF"},
        {{"INF", "-INF"}, "--"}, {{"abc", "2"}, "2.00"}, {{"-", "2"}, "2.00"},
    };
    for (bool dbl : {false, true}) {
        const Section s = makeSection(dbl, false, true, false, ConstantAt::AfterFieldNum);
        for (const Case &c : cases) {
            FakeHost h(s);
            h.memory.setSelection(0, 3);
            h.fields = {c.typed[0], c.typed[1], "0", "0", "0"};
            h.run();
            EXPECT_EQ(h.fields[2], c.sum) << c.typed[0] << " + " << c.typed[1] << (dbl ? " in double" : " in single");
        }
    }
}

TEST(CatalogueFrame, WaitingSectionWritesNothingUntilLaunched)
{
    const Section s = makeSection(false, true, false, true, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.launched = 0;
    h.fields = {"2", "3", "0", "0", "0"};
    h.choose(0);
    EXPECT_EQ(h.fields[2], "0");
    EXPECT_EQ(h.titleText, "Sum Title") << "it still rebuilds";
    h.launched = 1;
    h.type(1, "4");
    EXPECT_EQ(h.fields[2], "6.00");
}

TEST(CatalogueFrame, NoEquationSelectedRunsNoBlockButHandsOverZero)
{
    const Section s = makeSection(false, false, true, false, ConstantAt::AfterFieldNum);
    FakeHost h(s);
    h.sIndex = 1;  // key 10 - 1 = 9, no equation
    h.memory.setSelection(9, 1);
    h.eIndex = -1;
    h.fields[0] = "5";
    h.run();
    EXPECT_EQ(h.picture, "");
    EXPECT_EQ(h.log, (std::vector<std::string>{"rounding", "field 0 0", "rounding", "field 0 0"}));
    EXPECT_EQ(h.fields[0], "0");

    const Section waits = makeSection(false, true, false, true, ConstantAt::AfterFieldNum);
    FakeHost w(waits);
    w.launched = 0;
    w.eIndex = -1;
    w.run();
    EXPECT_TRUE(w.log.empty());
}

TEST(CatalogueFrame, KeyReadsMinusOneAsZeroOnly)
{
    EXPECT_EQ(equationKey(0, -1), 0);
    EXPECT_EQ(equationKey(1, -1), 9);
    EXPECT_EQ(equationKey(12, 0), 120);
    EXPECT_EQ(equationKey(-1, -1), -11);
    EXPECT_EQ(equationKey(-1, 0), -10);
}
