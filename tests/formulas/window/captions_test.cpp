// Every equation's row captions and units, as the solver shows them: no
// glyph leaves its label, and no caption runs under the row's unknown marker
// or its field.
#include "formulas/window/tables.h"
#include "tests/formulas/solver_window_fixture.h"

namespace velmora::solvertest {
namespace {

using CaptionsTest = SolverWindowTest;

QRect inWindow(ui::Label *l) { return l->shownInk().translated(l->Left(), l->Top()); }
QRect boxOf(ui::Control *c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

TEST_F(CaptionsTest, EveryRowCaptionAndUnitFitsItsLabel)
{
    for (int s = 0; s < formulas::kSectionCount; ++s) {
        for (int e = 0; e < int(formulas::equationNames(s).size()); ++e) {
            choose(s, e);
            for (int row = 0; row < 5; ++row) {
                for (ui::Label *l : {w->get(ctl::varText, row), w->get(ctl::unitText, row)}) {
                    if (!l->Visible() || l->text().isEmpty())
                        continue;
                    const std::string where = std::string(formulas::equationNames(s)[size_t(e)]) + ", row " +
                                              std::to_string(row) + ": \"" + l->text().toStdString() + "\"";
                    EXPECT_TRUE(l->contentsRect().contains(l->shownInk())) << where;
                }
                ui::Label *caption = w->get(ctl::varText, row);
                if (!caption->Visible() || caption->text().isEmpty())
                    continue;
                EXPECT_FALSE(inWindow(caption).intersects(boxOf(w->get(ctl::eqOval, row))))
                    << formulas::equationNames(s)[size_t(e)] << " row " << row << " runs under its marker";
                EXPECT_FALSE(inWindow(caption).intersects(boxOf(w->get(ctl::eqField, row))))
                    << formulas::equationNames(s)[size_t(e)] << " row " << row << " runs under its field";
            }
        }
    }
}

} // namespace
} // namespace velmora::solvertest
