// The rows of the sections' tables of cases that carry a shown text, typed
// into the real solver window as a user types them: the equation chosen from
// the lists, the unknown picked by its box, every other shown row typed, and
// the unknown's field read under the default (smart) rounding.
#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <charconv>
#include <string>

#include "formulas/catalogue/catalogue.h"
#include "formulas/window/formula_window.h"
#include "support.h"
#include "tests/formulas/solver_window_fixture.h"

namespace fm = velmora::formulas;
using velmora::solvertest::q;

namespace {

// The shortest text that reads back as the row's value in the section's
// precision.
QString typed(const fm::Section &s, double value)
{
    std::array<char, 64> buf{};
    const auto end = s.doublePrecision ? std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr
                                       : std::to_chars(buf.data(), buf.data() + buf.size(),
                                                       static_cast<float>(value)).ptr;
    return QString::fromLatin1(buf.data(), static_cast<qsizetype>(end - buf.data()));
}

class CatalogueWindowCases : public velmora::solvertest::SolverWindowTest {
protected:
    void SetUp() override
    {
        SolverWindowTest::SetUp();
        ASSERT_EQ(w->roundingType(), 5) << "the cases are written for the default rounding";
    }
};

} // namespace

TEST_F(CatalogueWindowCases, ShownTextsOfEverySectionTable)
{
    int typedCases = 0;
    for (const fm::test::SectionCases &table : fm::test::sectionCases()) {
        const fm::Section &s = table.section();
        for (const fm::test::SolveCase &c : table.cases) {
            if (!c.shown)
                continue;
            SCOPED_TRACE(std::string(s.name) + " eq " + std::to_string(c.listRow) + " unknown "
                         + std::to_string(c.unknown) + ": " + c.what);
            const fm::Equation *e = fm::equationAt(s, c.listRow);
            ASSERT_NE(e, nullptr);
            ASSERT_LE(c.unknown, e->rowsShown) << "a shown text needs a shown unknown";
            choose(s.row, c.listRow);
            clickBox(c.unknown - 1);
            for (int i = 0; i < e->rowsShown; ++i)
                if (i != c.unknown - 1)
                    type(i, typed(s, c.rows[static_cast<std::size_t>(i)]));
            EXPECT_EQ(text(c.unknown - 1), q(c.shown));
            ++typedCases;
        }
    }
    EXPECT_GT(typedCases, 0);
}

// The gas constant's default alone gives one atmosphere for one mole at
// 273.15 K in 22.4 L: the constant is in the rows' own units.
TEST_F(CatalogueWindowCases, IdealGasConstantDefaultIsInTheRowsUnits)
{
    choose(10, 3);
    EXPECT_EQ(text(2), "0.08206");
    type(0, "22.4");
    type(1, "1");
    type(3, "273.15");
    EXPECT_EQ(text(2), "0.08206");
    EXPECT_EQ(text(4), "1.00");
}
