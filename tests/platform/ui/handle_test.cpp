// Typed control handles: one declaration serves the layout row, the lookup and
// the binding.
#include "platform/window.h"

#include <QTest>
#include <gtest/gtest.h>

namespace ui = velmora::ui;

namespace {

namespace ctl {
inline constexpr ui::Ctl<ui::TextField> speed{"speed"};
inline constexpr ui::Ctl<ui::Label> result{"result"};
inline constexpr ui::Ctl<ui::Shape> dot{ui::Kind::Oval, "dot"};
inline constexpr ui::Ctl<ui::Shape> panel{"panel"};
inline constexpr ui::Ctl<ui::PushButton> bevel{ui::Kind::BevelButton, "bevel"};
inline constexpr ui::Ctl<ui::ListBox> table{"table"};
} // namespace ctl

// Handles name their kind; the class's default kind when none is given.
static_assert(ctl::speed.kind == ui::Kind::TextField);
static_assert(ctl::panel.kind == ui::Kind::Rectangle);
static_assert(ctl::dot.kind == ui::Kind::Oval);
static_assert(ui::Row{ctl::dot, 2, 1, 2, 3, 4}.index == 2);
static_assert(ui::Row{ctl::speed, 1, 2, 3, 4}.index == ui::kNoIndex);

class Speed : public ui::Window {
protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Speed").Size(300, 200).Visible(false); }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ctl::panel, 5, 5, 290, 190},
            ui::Row{ctl::speed, 10, 10, 80, 22}.Parent(ctl::panel),
            ui::Row{ctl::result, 10, 40, 200, 20},
            ui::Row{ctl::dot, 0, 10, 70, 12, 12},
            ui::Row{ctl::dot, 1, 30, 70, 12, 12},
            ui::Row{ctl::bevel, 10, 100, 80, 22}.Text("Go"),
            ui::Row{ctl::table, 100, 100, 150, 60}.Columns(6).Heading().HeadingHeight(25).NoHorizontalScrollBar(),
        };
        return rows;
    }
    void Bind() override
    {
        bind(ctl::speed, &ui::TextField::TextChange, &Speed::speed_TextChange);
        on(ctl::dot, [this](ui::Shape &s) { setUp.push_back(s.Index()); });
    }

public:
    std::vector<int> setUp; // the dots, in the order they were made

private:
    void speed_TextChange(ui::TextField &f) { get(ctl::result)->SetText(f.Text() + " m/s"); }
};

TEST(Handles, OneDeclarationServesRowLookupAndBinding)
{
    auto &w = ui::implicit<Speed>();
    ASSERT_NE(w.get(ctl::speed), nullptr);
    EXPECT_EQ(w.get(ctl::dot, 1)->kind(), ui::Kind::Oval);
    EXPECT_EQ(w.get(ctl::dot, 2), nullptr);
    EXPECT_EQ(w.get(ctl::bevel)->kind(), ui::Kind::BevelButton);
    w.get(ctl::speed)->SetText("12");
    EXPECT_EQ(w.get(ctl::result)->Text(), "12 m/s");
    EXPECT_EQ(w.setUp, (std::vector<int>{0, 1}));
    w.Close();
}

TEST(Handles, ListOptionsFromTheRow)
{
    auto &w = ui::implicit<Speed>();
    ui::ListBox *t = w.get(ctl::table);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->HeadingHeight(), 25);
    EXPECT_FALSE(t->HorizontalScrollBar());
    t->SetHorizontalScrollBar(true);
    EXPECT_TRUE(t->HorizontalScrollBar());
    t->SetHeadingHeight(0); // never below one pixel
    EXPECT_EQ(t->HeadingHeight(), 1);
    w.Close();
}

} // namespace
