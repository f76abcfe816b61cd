// The 40 motion and mechanics equations run through the real routine frame
// against a stand-in window that behaves like the solver's fields: a written
// text that changes a field stores it and solves again, nested, and a result
// goes through the real rounding.
#include "formulas/catalogue/catalogue.h"
#include "formulas/window/frame.h"
#include "formulas/window/memory.h"
#include "formulas/window/numbers.h"
#include "formulas/window/rounding.h"
#include "formulas/window/tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace velmora::formulas;

class FakeSolver : public FrameHost {
public:
    FakeSolver() { memory.resetForOpen(); }

    // What the equation list's change handler does.
    void choose(int section, int equation)
    {
        sectionRow = section;
        equationRow = equation;
        const int key = equationKey(sectionRow, equationRow);
        for (int i = 0; i < 5; ++i)
            setFieldText(i, restoredText(memory.field(i, key)));
        flag = 1;
        run();
        flag = 0;
    }
    void type(int row, std::string_view text) { setFieldText(row, text); }
    void run() { runCatalogueRoutine(sectionAt(sectionRow), *this); }

    int sectionIndex() const override { return sectionRow; }
    int equationIndex() const override { return equationRow; }
    std::string fieldText(int row) const override { return fields[static_cast<size_t>(row)]; }
    void setFieldText(int row, std::string_view text) override
    {
        if (fields[static_cast<size_t>(row)] == text)
            return;
        fields[static_cast<size_t>(row)] = std::string(text);
        memory.setField(row, equationKey(sectionRow, equationRow),
                        static_cast<float>(parseVal(text)));
        if (++depth > 50) {
            ADD_FAILURE() << "the solve does not settle";
            return;
        }
        run();
        --depth;
    }
    std::int64_t fieldSelection(int key) const override { return memory.selection(key); }
    void setFieldSelection(int key, std::int64_t row) override { memory.setSelection(key, row); }
    std::int64_t changeEventFlag() const override { return flag; }
    std::int64_t launchComplete() const override { return launched; }
    void setFormulaPicture(std::string_view name) override { picture = std::string(name); }
    void fieldNum(std::int64_t n) override
    {
        shown = n;
        const int key = equationKey(sectionRow, equationRow);
        if (memory.selection(key) == -1)
            memory.setSelection(key, n);
    }
    void setTitle(std::string_view text) override { titleText = std::string(text), ++titleWrites; }
    std::string title() const override { return titleText; }
    void setTitleShadow(std::string_view text) override { shadow = std::string(text); }
    void setDescription(std::string_view text) override { description = std::string(text); }
    void setVarText(int row, std::string_view text) override { labels[static_cast<size_t>(row)] = std::string(text); }
    void setUnitText(int row, std::string_view text) override { units[static_cast<size_t>(row)] = std::string(text); }
    void setAbbreviationCell(int row, int column, std::string_view text) override
    {
        cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::string(text);
    }
    void setEquationExpression(std::string_view text) override { expression = std::string(text); }
    void roundingMethod(float value) override
    {
        ++handOvers;
        const std::int64_t s = memory.selection(equationKey(sectionRow, equationRow));
        if (s < 1 || s > 5)
            return;
        if (auto text = roundingText(value, 5))
            setFieldText(static_cast<int>(s - 1), *text);
    }

    std::int64_t unknown() const { return memory.selection(equationKey(sectionRow, equationRow)); }
    const std::string &unknownText() const { return fields[static_cast<size_t>(unknown() - 1)]; }

    SolverMemory memory;
    int sectionRow = 0, equationRow = 0;
    std::int64_t flag = 0, launched = 1, shown = 0;
    int depth = 0, titleWrites = 0, handOvers = 0;
    std::array<std::string, 5> fields{"", "", "", "", ""};
    std::array<std::string, 5> labels{}, units{};
    std::array<std::array<std::string, 2>, 5> cells{};
    std::string picture, titleText, shadow, description, expression = "Expression";
};

const std::vector<const Section *> &mySections()
{
    static const std::vector<const Section *> all = {&kinematicsSection(), &projectilesSection(),
                                                     &dynamicsSection(),   &workSection(),
                                                     &energySection(),     &momentumSection()};
    return all;
}

// Choosing any of the 40 equations shows its texts, its rows and its picture;
// the list the window fills names the same equation at the same row.
TEST(MotionThroughFrame, ChoosingEachEquationShowsItsData)
{
    for (const Section *s : mySections()) {
        const auto &names = equationNames(s->row);
        ASSERT_EQ(names.size(), s->equations.size()) << s->name;
        for (const Equation &e : s->equations) {
            const std::string at = std::string(s->name) + " / " + std::string(e.listName);
            EXPECT_EQ(names[static_cast<size_t>(e.listRow)], e.listName) << at;

            FakeSolver w;
            // Leftovers of a previous equation must be overwritten or kept as the frame says.
            w.labels.fill("old");
            w.units.fill("old");
            w.choose(s->row, e.listRow);
            EXPECT_EQ(w.picture, e.picture) << at;
            EXPECT_EQ(w.shown, e.rowsShown) << at;
            EXPECT_EQ(w.unknown(), e.rowsShown) << at;
            EXPECT_EQ(w.titleText, e.title) << at;
            EXPECT_EQ(w.shadow, e.title) << at;
            EXPECT_EQ(w.description, e.description) << at;
            for (size_t i = 0; i < 5; ++i) {
                const bool written = !s->labelsOnlyForShownRows || static_cast<int>(i) < e.rowsShown;
                EXPECT_EQ(w.labels[i], written ? std::string(e.labels[i]) : "old") << at << " row " << i + 1;
                EXPECT_EQ(w.units[i], written ? std::string(e.units[i]) : "old") << at << " row " << i + 1;
                EXPECT_EQ(w.cells[i][0], e.abbreviations[i].abbreviation) << at;
                EXPECT_EQ(w.cells[i][1], e.abbreviations[i].meaning) << at;
            }
            for (const Constant &c : e.constants)
                EXPECT_EQ(w.fields[static_cast<size_t>(c.row - 1)], "9.80") << at;
            EXPECT_EQ(w.expression, s->setsEquationExpression ? "Equation Expression" : "Expression") << at;
            EXPECT_EQ(w.depth, 0);
        }
    }
}

TEST(MotionThroughFrame, TypingSolvesAndLeavesTheTexts)
{
    FakeSolver w;
    w.choose(0, 4); // Instantaneous Velocity
    const int titles = w.titleWrites;
    w.type(0, "2");
    w.type(1, "3");
    w.type(2, "4");
    EXPECT_EQ(w.fields[3], "14.00");
    EXPECT_EQ(w.titleWrites, titles);

    w.choose(4, 4); // Power
    w.type(0, "1");
    w.type(1, "3");
    EXPECT_EQ(w.fields[2], ".33") << "the mask's leading # drops the zero";
    EXPECT_EQ(w.expression, "Equation Expression");
}

TEST(MotionThroughFrame, KinematicsWritesOnlyOnceTheWindowHasOpened)
{
    FakeSolver w;
    w.launched = 0;
    w.choose(0, 0);
    w.type(0, "1");
    w.type(1, "2");
    w.type(2, "3");
    w.type(3, "4");
    EXPECT_EQ(w.fields[4], "0");
    w.launched = 1;
    w.type(3, "4.0");
    EXPECT_EQ(w.fields[4], "33.00");
}

// A gravity default written during a rebuild ends up in the solved value: the
// write solves again with 9.8 before the rebuild's own result is written.
TEST(MotionThroughFrame, GravityDefaultsReachTheResult)
{
    FakeSolver w;
    w.choose(2, 6); // Pendulum, T unknown
    EXPECT_EQ(w.fields[1], "9.80");
    w.type(0, "1");
    EXPECT_EQ(w.fields[2], "2.01");

    // Choosing it again with the length remembered: the run that writes the
    // default still sees g = 0, yet T ends computed with 9.8.
    FakeSolver v;
    v.memory.setField(0, 26, 1.0f);
    v.choose(2, 6);
    EXPECT_EQ(v.fields[1], "9.80");
    EXPECT_EQ(v.fields[2], "2.01");

    FakeSolver p;
    p.choose(1, 3); // Projectiles Vertical Position, y unknown
    EXPECT_EQ(p.fields[3], "9.80");
    p.type(1, "20");
    p.type(2, "2");
    EXPECT_EQ(p.fields[4], "20.40");

    // A typed g of 0 stays until the next rebuild; "-9.8" is kept.
    FakeSolver r;
    r.choose(1, 4); // Horizontal Range
    EXPECT_EQ(r.fields[2], "9.80");
    r.type(2, "0");
    EXPECT_EQ(r.fields[2], "0");
    r.choose(1, 4);
    EXPECT_EQ(r.fields[2], "9.80");
    r.type(2, "-9.8");
    r.choose(1, 4);
    EXPECT_EQ(r.fields[2], "-9.8");

    // Weight has no default for g.
    FakeSolver weight;
    weight.choose(2, 1);
    EXPECT_EQ(weight.fields[1], "0");
}

TEST(MotionThroughFrame, OddResultsShowAsTheRoundingSays)
{
    FakeSolver w;
    w.choose(1, 8); // Vertical Velocity (displacement)
    w.type(0, "10");
    w.type(2, "6");
    EXPECT_EQ(w.fields[3], "0") << "the root of a negative shows as 0";

    FakeSolver m;
    m.choose(5, 4); // Inelastic Collision with all rows 0: 0/0
    EXPECT_EQ(m.fields[4], "0");

    FakeSolver a;
    a.choose(0, 6); // Average Velocity, v unknown
    a.type(3, "5"); // typing into the unknown is overwritten by the solve
    EXPECT_EQ(a.fields[3], "0");
}

} // namespace
