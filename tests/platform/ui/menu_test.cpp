// Menus: the model, shared actions, dispatch order, shortcuts reaching their
// actions while a text field has the focus, edit items.
#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace ui = velmora::ui;

namespace {

constexpr ui::MenuDef kBar[] = {
    {0, "FileMenu", "&File"},
    {1, "FileCloseWindow", "Close Window", "Ctrl+W"},
    {1, "UntitledSeparator4", "-"},
    {1, "FileQuit", "E&xit"},
    {0, "EditMenu", "&Edit"},
    {1, "EditSelectAll", "Select &All", "Ctrl+A"},
    {1, "DeleteFields", "Clear current formula", "Ctrl+D"},
    {0, "selectmenu", "Select"},
    {1, "SelectEquationField", "Equation Field 1", "Ctrl+1", 0},
    {1, "SelectEquationField", "Equation Field 2", "Ctrl+2", 1},
    {1, "SelectEquationField", "Equation Field 3", "Ctrl+3", 2},
    {0, "FeaturesMenu", "Features"},
    {1, "FeaturesQuadratic", "Quadratic", "Ctrl+D"},
    {1, "InternetPrintableReferenceSheetsLinks", "Printable Reference Sheets"},
    {2, "PrintableReferenceSheetsLinksKinematics", "Kinematics Reference Sheet"},
};

std::vector<std::string> g_calls;

class FieldWindow : public ui::Window {
public:
    bool result = true;
    ui::TextField *field() { return control<ui::TextField>("field"); }

protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Fields").Size(300, 100); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::TextField, "field", ui::kNoIndex, 10, 10, 120, 22}.Text("hello"),
        };
        return rows;
    }
    void AddMenuHandlers() override
    {
        addMenuHandler("DeleteFields", [this] {
            g_calls.push_back("window DeleteFields");
            return result;
        });
        addMenuHandler("SelectEquationField", [this](int i) {
            g_calls.push_back("window Select " + std::to_string(i));
            return result;
        });
    }
};

class OtherWindow : public ui::Window {
protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Other").Size(200, 100); }
};

class MenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bar = new ui::MenuBar(kBar, qApp);
        ui::setApplicationMenuBar(bar);
    }
    void SetUp() override
    {
        g_calls.clear();
        ui::dispatcher().addAppHandler("DeleteFields", [] {
            g_calls.push_back("app DeleteFields");
            return true;
        });
        ui::dispatcher().addAppHandler("FeaturesQuadratic", [] {
            g_calls.push_back("app FeaturesQuadratic");
            return true;
        });
    }
    void TearDown() override
    {
        ui::dispatcher().removeAppHandler("DeleteFields");
        ui::dispatcher().removeAppHandler("FeaturesQuadratic");
        ui::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static inline ui::MenuBar *bar = nullptr;
};

} // namespace

TEST(MenuSeparators, ASeparatorEndingAMenuIsDrawn)
{
    static constexpr ui::MenuDef withEnd[] = {
        {0, "FeaturesMenu", "Features"}, {1, "FeaturesQuadratic", "Quadratic"}, {1, "UntitledSeparator2", "-"}};
    static constexpr ui::MenuDef withoutEnd[] = {{0, "FeaturesMenu", "Features"}, {1, "FeaturesQuadratic", "Quadratic"}};
    ui::MenuBar a(withEnd), b(withoutEnd);
    QMenuBar *qa = a.createBar(nullptr), *qb = b.createBar(nullptr);
    QMenu *ma = qa->actions().at(0)->menu(), *mb = qb->actions().at(0)->menu();
    EXPECT_GT(ma->sizeHint().height(), mb->sizeHint().height());
    delete qa;
    delete qb;
}

TEST_F(MenuTest, ModelFindsItemsByNameAndIndex)
{
    ASSERT_EQ(bar->Count(), 4);
    EXPECT_EQ(bar->Menu(0)->Name(), "FileMenu");
    EXPECT_EQ(bar->Menu(0)->Count(), 3);
    EXPECT_TRUE(bar->Menu(0)->Child(1)->IsSeparator());
    EXPECT_EQ(bar->Menu(9), nullptr);
    auto *third = ui::menuItem("SelectEquationField", 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Text(), "Equation Field 3");
    EXPECT_EQ(ui::menuItem("SelectEquationField", 7), nullptr);
    auto *sub = ui::menuItem("PrintableReferenceSheetsLinksKinematics");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->parent()->Name(), "InternetPrintableReferenceSheetsLinks");
    EXPECT_EQ(ui::menuItem("FileCloseWindow")->CommandKey(), "Ctrl+W");
}

TEST_F(MenuTest, FrontWindowFirstThenTheApplicationUnlessTrue)
{
    auto &w = ui::implicit<FieldWindow>();
    w.result = true;
    EXPECT_TRUE(ui::dispatcher().run("DeleteFields", -1, &w));
    EXPECT_EQ(g_calls, std::vector<std::string>{"window DeleteFields"});

    g_calls.clear();
    w.result = false;
    EXPECT_TRUE(ui::dispatcher().run("DeleteFields", -1, &w));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"window DeleteFields", "app DeleteFields"}));

    // A window without a handler of that name, or no front window at all.
    g_calls.clear();
    auto &other = ui::implicit<OtherWindow>();
    ui::dispatcher().run("DeleteFields", -1, &other);
    ui::dispatcher().run("DeleteFields", -1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"app DeleteFields", "app DeleteFields"}));

    // Indexed items pass their index; nobody answering is no failure.
    g_calls.clear();
    EXPECT_FALSE(ui::dispatcher().run("SelectEquationField", 2, &w));
    EXPECT_EQ(g_calls, std::vector<std::string>{"window Select 2"});
    EXPECT_FALSE(ui::dispatcher().run("NoSuchItem", -1, &w));
}

TEST_F(MenuTest, OneActionPerItemSoHidingShowsInEveryWindow)
{
    auto &a = ui::implicit<FieldWindow>();
    auto &b = ui::implicit<OtherWindow>();
    ASSERT_NE(a.windowMenuBar(), nullptr);
    ASSERT_NE(b.windowMenuBar(), nullptr);
    auto *item = ui::menuItem("SelectEquationField", 2);
    auto inBar = [&](QMenuBar *mb) {
        for (QAction *top : mb->actions())
            if (top->menu() && top->menu()->actions().contains(item->action()))
                return true;
        return false;
    };
    EXPECT_TRUE(inBar(a.windowMenuBar()));
    EXPECT_TRUE(inBar(b.windowMenuBar()));
    item->SetVisible(false);
    EXPECT_FALSE(item->action()->isVisible());
    item->SetVisible(true);
    EXPECT_TRUE(item->action()->isVisible());
}

TEST_F(MenuTest, AShortcutOfTwoItemsGoesToTheFirstInBarOrder)
{
    auto *clear = ui::menuItem("DeleteFields");
    auto *quad = ui::menuItem("FeaturesQuadratic");
    EXPECT_EQ(clear->action()->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_TRUE(quad->action()->shortcut().isEmpty());
    EXPECT_EQ(quad->action()->text(), "Quadratic"); // shows no shortcut: the key would not fire it
    EXPECT_EQ(quad->Text(), "Quadratic");
}

TEST_F(MenuTest, ShortcutsReachTheirActionsWhileAFieldHasTheFocus)
{
    auto &w = ui::implicit<FieldWindow>();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.field()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.field());
    w.result = true;
    QTest::keyClick(w.field(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(w.field(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"window DeleteFields", "window Select 1"}));
    EXPECT_EQ(w.field()->Text(), "hello");

    // A hidden item's shortcut does nothing.
    g_calls.clear();
    ui::menuItem("SelectEquationField", 2)->SetVisible(false);
    QTest::keyClick(w.field(), Qt::Key_3, Qt::ControlModifier);
    ui::menuItem("SelectEquationField", 2)->SetVisible(true);
    EXPECT_TRUE(g_calls.empty());

    // Edit items nobody handles act on the focused field.
    w.field()->deselect();
    QTest::keyClick(w.field(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.field()->selectedText(), "hello");
}
