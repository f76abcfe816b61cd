#pragma once
// The real solver window for tests that drive it as a user does: the
// application's menu bar, app-data files in test mode, no network, a fresh
// window per test and the run's settings at their start values.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <string_view>

#include "app/app.h"
#include "app/hosts.h"
#include "app/main_menu_bar.h"
#include "formulas/window/formula_window.h"
#include "platform/files.h"
#include "tests/support/window_test.h"

namespace velmora::solvertest {

namespace ctl = formulas::formulaWindow_ctl;

inline QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

class SolverWindowTest : public test::WindowTest<formulas::formulaWindow> {
protected:
    static void SetUpTestSuite()
    {
        ui::setApplicationMenuBar(&shell::MainMenuBar());
        files::setTestModeEnabled(true);
        // Nothing here may reach the network.
        shell::setUpdateBaseForTesting("http://127.0.0.1:9");
        app().launchDone = 1;
    }

    void SetUp() override
    {
        app().settings().resetForTesting();
        WindowTest::SetUp();
    }

    using WindowTest::type;
    void choose(int section, int equation)
    {
        w->get(ctl::sectionList)->SetListIndex(section);
        w->get(ctl::equationList)->SetListIndex(equation);
    }
    // Types into a row as a user does: the row's text is selected and replaced
    // key by key.
    void type(int row, const QString &text) { type(w->get(ctl::eqField, row), text); }
    QString text(int row) const { return w->get(ctl::eqField, row)->Text(); }
    // Between the label and the value field, where the box shows.
    void clickBox(int row) { QTest::mouseClick(w->get(ctl::eqRectangle, row), Qt::LeftButton, {}, QPoint(68, 15)); }
};

} // namespace velmora::solvertest
