// Layout tables: containers, pages, focus order, bars, frames, the HTML view.
#include "platform/http.h"
#include "platform/window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace ui = velmora::ui;

namespace {

constexpr ui::MenuDef kOwnBar[] = {
    {0, "FileMenu", "&File"},
    {1, "FileCloseWindow", "Close Window", "Ctrl+W"},
};

class Nested : public ui::Window {
public:
    std::vector<std::string> focusLog;
    int activations = 0;
    void Event_Activate() override { ++activations; }

protected:
    ui::WindowProps Properties() const override
    {
        return ui::WindowProps{}.Title("Nested").Size(500, 400).Visible(false);
    }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::Rectangle, "box", ui::kNoIndex, 50, 50, 200, 120}.Fill(ui::rgb(200, 200, 255)),
            ui::Row{ui::Kind::TextField, "inBox", ui::kNoIndex, 60, 60, 80, 22}.Parent("box").TabIndex(1),
            ui::Row{ui::Kind::CheckBox, "friction", ui::kNoIndex, 60, 100, 120, 20}.Parent("box").TabIndex(0).Text("Friction"),
            ui::Row{ui::Kind::PagePanel, "pages", ui::kNoIndex, 260, 50, 200, 200}.Pages(2),
            ui::Row{ui::Kind::Label, "onFirst", ui::kNoIndex, 270, 60, 100, 20}.Parent("pages").Page(1).Text("first"),
            ui::Row{ui::Kind::Label, "onSecond", ui::kNoIndex, 270, 60, 100, 20}.Parent("pages").Page(2).Text("second"),
            ui::Row{ui::Kind::GroupBox, "group", ui::kNoIndex, 260, 100, 180, 100}.Parent("pages").Page(2).Text("  Settings"),
            ui::Row{ui::Kind::TextField, "inGroup", ui::kNoIndex, 270, 130, 80, 22}.Parent("group"),
            ui::Row{ui::Kind::TextField, "far", ui::kNoIndex, 700, 10, 80, 22}.Text("kept"),
            ui::lineRow("rule", 10, 300, 480, 300),
        };
        return rows;
    }
    void Bind() override
    {
        bind("inBox", &ui::TextField::GotFocus, [this](ui::TextField &) { focusLog.push_back("inBox"); });
        bind("far", &ui::TextField::GotFocus, [this](ui::TextField &) { focusLog.push_back("far"); });
    }
};

class WithBars : public ui::Window {
public:
    static inline ui::MenuBar *own = nullptr;

protected:
    ui::WindowProps Properties() const override
    {
        return ui::WindowProps{}.Size(300, 200).Menus(own).Type(ui::Frame::Floating).Visible(false);
    }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::Toolbar, "tools", ui::kNoIndex, 0, 0, 0, 0},
            ui::Row{ui::Kind::Label, "top", ui::kNoIndex, 0, 0, 100, 20}.Text("A"),
        };
        return rows;
    }
    void Bind() override
    {
        on("tools", [](ui::Control &c) {
            auto &tb = static_cast<ui::Toolbar &>(c);
            tb.AddButton("Motion");
            tb.AddFlexibleSpace();
            tb.AddButton("Forces");
        });
        bind("tools", &ui::Toolbar::Action, [this](ui::Toolbar &, const QString &caption) { pressed = caption; });
    }

public:
    QString pressed;
};

struct LayoutTest : ::testing::Test {
    void TearDown() override
    {
        ui::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(LayoutTest, ContainersTakeWindowCoordinatesAndPagesShowTheirControls)
{
    auto &w = ui::implicit<Nested>();
    auto *in = w.control<ui::TextField>("inBox");
    EXPECT_EQ(in->parentWidget(), w.control<ui::Shape>("box"));
    EXPECT_EQ(in->pos(), QPoint(10, 10));
    EXPECT_EQ(in->Left(), 60);
    in->SetLeft(70);
    EXPECT_EQ(in->pos(), QPoint(20, 10));
    auto *inGroup = w.control<ui::TextField>("inGroup");
    EXPECT_EQ(inGroup->Left(), 270);
    EXPECT_EQ(inGroup->Top(), 130);
    EXPECT_EQ(w.control<ui::GroupBox>("group")->Caption(), "  Settings");

    w.Show();
    auto *first = w.control<ui::Label>("onFirst");
    auto *second = w.control<ui::Label>("onSecond");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(second->Visible()); // its own flag
    w.control<ui::PagePanel>("pages")->SetValue(1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(inGroup->isVisible());

    // Beyond the window's edge: exists, holds its text.
    EXPECT_EQ(w.control<ui::TextField>("far")->Text(), "kept");
    auto *rule = w.control<ui::Line>("rule");
    EXPECT_EQ(rule->X2(), 480);
}

TEST_F(LayoutTest, FocusStartsAtTheFirstTabStopAndReturningFocusIsNoGotFocus)
{
    auto &w = ui::implicit<Nested>();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.control<ui::CheckBox>("friction"));
    EXPECT_GE(w.activations, 1);
    EXPECT_TRUE(w.focusLog.empty());
    w.control<ui::TextField>("inBox")->SetFocus();
    EXPECT_EQ(w.focusLog, std::vector<std::string>{"inBox"});
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w.control<ui::TextField>("inBox"), &back);
    EXPECT_EQ(w.focusLog, std::vector<std::string>{"inBox"});
}

TEST_F(LayoutTest, MenuBarAndToolbarLieOutsideTheContentArea)
{
    WithBars::own = new ui::MenuBar(kOwnBar, qApp);
    auto &w = ui::implicit<WithBars>();
    w.Show();
    ASSERT_NE(w.windowMenuBar(), nullptr);
    ASSERT_NE(w.toolbar(), nullptr);
    EXPECT_EQ(w.content()->size(), QSize(300, 200));
    const int contentTop = w.content()->mapTo(&w, QPoint(0, 0)).y();
    EXPECT_GE(contentTop, w.windowMenuBar()->height() + w.toolbar()->height());
    EXPECT_TRUE(w.windowFlags() & Qt::Tool);
    w.toolbar()->Press("Forces");
    EXPECT_EQ(w.pressed, "Forces");
    EXPECT_EQ(w.toolbar()->Count(), 3);
    QWidget *button = w.toolbar()->widgetForAction(w.toolbar()->item("Motion"));
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QApplication::sendEvent(button, &tip)); // taken: no tooltip
}

TEST_F(LayoutTest, HtmlViewFetchesThroughTheSeamAndNeverFromDisk)
{
    velmora::http::CannedFetcher canned;
    canned.answer = [](const QUrl &) { return QByteArray("<p>Release <b>notes</b></p>"); };
    velmora::http::ScopedFetcher scoped(&canned);
    QWidget host;
    auto *view = new ui::HTMLViewer(&host);
    int complete = 0;
    view->DocumentComplete = [&](ui::HTMLViewer &) { ++complete; };
    view->LoadURL("file:///etc/passwd");
    view->LoadURL("https://example.invalid/notes.html");
    EXPECT_EQ(canned.requested, QStringList{"https://example.invalid/notes.html"});
    QTRY_COMPARE_WITH_TIMEOUT(complete, 1, 2000);
    EXPECT_EQ(view->toPlainText(), "Release notes");
    EXPECT_FALSE(view->openLinks());
}

TEST_F(LayoutTest, WindowPaintDrawsUnderItsControls)
{
    struct Painted : ui::Window {
        ui::WindowProps Properties() const override
        {
            return ui::WindowProps{}.Size(120, 80).Background(ui::rgb(0, 0, 255)).Visible(false);
        }
        std::span<const ui::Row> Layout() const override
        {
            static constexpr ui::Row rows[] = {
                ui::Row{ui::Kind::Rectangle, "r", ui::kNoIndex, 60, 0, 60, 80}.Fill(ui::rgb(0, 255, 0)).BorderWidth(0),
            };
            return rows;
        }
        void Event_Paint(velmora::Graphics &g) override
        {
            g.ForeColor = velmora::RGB(255, 0, 0);
            g.FillRect(0, 0, 90, 40);
        }
    };
    auto &w = ui::implicit<Painted>();
    const QImage img = w.content()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(255, 0, 0));  // the window's paint
    EXPECT_EQ(QColor(img.pixel(10, 60)), QColor(0, 0, 255));  // its background colour
    EXPECT_EQ(QColor(img.pixel(80, 10)), QColor(0, 255, 0));  // the control above the paint
}
