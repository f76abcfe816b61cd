// Every equation of the thirteen sections run through the real routine frame
// against a stand-in window that behaves like the solver's fields: a text
// written into a field stores it and solves again, nested, and a result goes
// through the real rounding (smart rounding).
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
        log.clear();
        flag = 1;
        run();
        flag = 0;
    }
    void type(int row, std::string_view text) { setFieldText(row, text); }
    void markUnknown(int row) { memory.setSelection(equationKey(sectionRow, equationRow), row); }
    void run() { runCatalogueRoutine(sectionAt(sectionRow), *this); }

    int sectionIndex() const override { return sectionRow; }
    int equationIndex() const override { return equationRow; }
    std::string fieldText(int row) const override { return fields[static_cast<size_t>(row)]; }
    void setFieldText(int row, std::string_view text) override
    {
        if (fields[static_cast<size_t>(row)] == text)
            return;
        log.push_back("field " + std::to_string(row + 1) + " " + std::string(text));
        fields[static_cast<size_t>(row)] = std::string(text);
        memory.setField(row, equationKey(sectionRow, equationRow), rowValue(text));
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
        log.push_back("fieldNum");
        shown = n;
        const int key = equationKey(sectionRow, equationRow);
        if (memory.selection(key) == -1)
            memory.setSelection(key, n);
    }
    void setTitle(std::string_view text) override
    {
        log.push_back("title");
        titleText = std::string(text);
        ++titleWrites;
    }
    std::string title() const override { return titleText; }
    void setTitleShadow(std::string_view text) override
    {
        log.push_back("shadow");
        shadow = std::string(text);
    }
    void setDescription(std::string_view text) override
    {
        log.push_back("description");
        description = std::string(text);
    }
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
    std::vector<std::string> log;
};

// Choosing any of the 76 equations shows its texts, its rows and its picture,
// makes its default row the unknown and fills its constant; the list the
// window fills names the same equation at the same row.
TEST(CatalogueThroughFrame, ChoosingEachEquationShowsItsData)
{
    for (const Section *s : sections()) {
        const auto &names = equationNames(s->row);
        ASSERT_EQ(names.size(), s->equations.size()) << s->name;
        for (const Equation &e : s->equations) {
            SCOPED_TRACE(std::string(s->name) + " / " + std::string(e.listName));
            EXPECT_EQ(names[static_cast<size_t>(e.listRow)], e.listName);

            FakeSolver w;
            // Leftovers of a previous equation must be overwritten or kept as the frame says.
            w.labels.fill("old");
            w.units.fill("old");
            w.choose(s->row, e.listRow);
            EXPECT_EQ(w.picture, e.picture);
            EXPECT_EQ(w.shown, e.rowsShown);
            EXPECT_EQ(w.unknown(), e.defaultUnknown);
            EXPECT_EQ(w.titleText, e.title);
            EXPECT_EQ(w.shadow, e.title);
            EXPECT_EQ(w.description, e.description);
            for (size_t i = 0; i < 5; ++i) {
                const bool written = !s->labelsOnlyForShownRows || static_cast<int>(i) < e.rowsShown;
                EXPECT_EQ(w.labels[i], written ? std::string(e.labels[i]) : "old") << "row " << i + 1;
                EXPECT_EQ(w.units[i], written ? std::string(e.units[i]) : "old") << "row " << i + 1;
                EXPECT_EQ(w.cells[i][0], e.abbreviations[i].abbreviation) << "row " << i + 1;
                EXPECT_EQ(w.cells[i][1], e.abbreviations[i].meaning) << "row " << i + 1;
            }
            for (const Constant &c : e.constants)
                EXPECT_EQ(w.fields[static_cast<size_t>(c.row - 1)], c.text);
            // Sections that set it do so in the nested solves only.
            EXPECT_EQ(w.expression, s->setsEquationExpression ? "Equation Expression" : "Expression");
            EXPECT_EQ(w.depth, 0);
        }
    }
}

TEST(CatalogueThroughFrame, TypingSolvesUnderSmartRoundingAndLeavesTheTexts)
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

    FakeSolver g;
    g.choose(6, 3); // Gravitational Acceleration, a unknown
    g.type(0, "5.97e24");
    g.type(2, "6.371e6");
    EXPECT_EQ(g.fields[3], "9.81");
    EXPECT_EQ(g.expression, "Equation Expression");

    FakeSolver o;
    o.choose(7, 0); // Index of Refraction: c filled, n unknown
    o.type(0, "2.25e8");
    EXPECT_EQ(o.fields[2], "1.33");

    FakeSolver f;
    f.choose(7, 3); // Interference Fringes: the angle is the unknown
    EXPECT_EQ(f.unknown(), 3);
    f.type(0, "1");
    f.type(1, "5e-7");
    f.type(3, "1e-6");
    EXPECT_EQ(f.fields[2], "30.00");
    f.markUnknown(2); // the wavelength, solved like the line number
    f.type(0, "2");
    EXPECT_EQ(f.fields[1], "2.50e-7");

    FakeSolver c;
    c.choose(9, 7); // four resistors in parallel
    for (int i = 0; i < 4; ++i)
        c.type(i, "40");
    EXPECT_EQ(c.fields[4], "10.00");

    FakeSolver m;
    m.choose(11, 1); // Time Dilation
    m.type(0, "1");
    m.type(1, "0.6");
    EXPECT_EQ(m.fields[2], "1.25");

    FakeSolver p;
    p.choose(12, 0);
    p.type(0, "90");
    p.type(1, "100");
    EXPECT_EQ(p.fields[2], "-10.00");
}

TEST(CatalogueThroughFrame, KinematicsWritesOnlyOnceTheWindowHasOpened)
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
TEST(CatalogueThroughFrame, GravityDefaultsReachTheResult)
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

TEST(CatalogueThroughFrame, OddResultsShowAsTheRoundingSays)
{
    FakeSolver w;
    w.choose(1, 8); // Vertical Velocity (displacement)
    w.type(0, "10");
    w.type(2, "6");
    EXPECT_EQ(w.fields[3], "--") << "the root of a negative is no number";

    FakeSolver m;
    m.choose(5, 4); // Inelastic Collision with all rows 0: 0/0
    EXPECT_EQ(m.fields[4], "--");

    FakeSolver a;
    a.choose(0, 6); // Average Velocity, v unknown
    a.type(3, "5"); // typing into the unknown is overwritten by the solve (0/0)
    EXPECT_EQ(a.fields[3], "--");

    FakeSolver t;
    t.choose(11, 1); // Time Dilation faster than light
    t.type(0, "1");
    t.type(1, "1.5");
    EXPECT_EQ(t.fields[2], "--") << "no number shows as --";

    FakeSolver e;
    e.choose(8, 2); // Electric Flux with the hidden fifth row as the unknown
    e.markUnknown(5);
    e.type(0, "10");
    EXPECT_EQ(e.fields[4], "0");

    FakeSolver c;
    c.choose(9, 0); // Current with no time: an infinity is handed on, not 0
    c.type(0, "10");
    EXPECT_EQ(c.fields[2], "INF");
}

// Where in the rebuild each constant is written: right after the rows are
// shown, or after the title's shadow, before the description.
TEST(CatalogueThroughFrame, ConstantDefaultsAreWrittenInTheirPlace)
{
    struct Place {
        int section, equation;
        std::vector<std::string> head;
    };
    const Place places[] = {
        {6, 0, {"fieldNum", "field 2 6.67e-11"}},
        {6, 4, {"fieldNum", "field 3 6.67e-11"}},
        {7, 0, {"fieldNum", "field 2 3e8"}},
        {8, 0, {"fieldNum", "field 3 9e9"}},
        {8, 6, {"fieldNum", "title", "shadow", "field 3 9e9"}},
        {10, 3, {"fieldNum", "title", "shadow", "field 3 0.08206"}},
        {11, 3, {"fieldNum", "title", "shadow", "field 2 3e8"}},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(std::to_string(p.section) + "/" + std::to_string(p.equation));
        FakeSolver w;
        w.choose(p.section, p.equation);
        ASSERT_GE(w.log.size(), p.head.size());
        EXPECT_EQ(std::vector<std::string>(w.log.begin(), w.log.begin() + static_cast<long>(p.head.size())),
                  p.head);
    }

    // A nonzero constant, negative included, stays; a typed 0 stays until the
    // equation is chosen again.
    FakeSolver w;
    w.choose(6, 4);
    w.type(2, "-6.67e-11");
    w.choose(6, 3);
    w.choose(6, 4);
    EXPECT_EQ(w.fields[2], "-6.67e-11");
    FakeSolver k;
    k.choose(8, 0);
    k.type(2, "0");
    k.type(0, "1e-6");
    EXPECT_EQ(k.fields[2], "0");
    k.choose(8, 0);
    EXPECT_EQ(k.fields[2], "9e9");
}

} // namespace
