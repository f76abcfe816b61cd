// Windows: implicit instances, build order, text-change rules, keys, default
// and cancel buttons, visibility flags, anchors.
#include "platform/window.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace ui = velmora::ui;

namespace {

std::vector<std::string> g_log;

class LogWindow : public ui::Window {
public:
    ui::TextField *field(int i = ui::kNoIndex) { return control<ui::TextField>("field", i); }
    ui::TextField *echo() { return control<ui::TextField>("echo"); }
    ui::Label *status() { return control<ui::Label>("status"); }
    ui::CheckBox *box() { return control<ui::CheckBox>("box"); }
    ui::PopupMenu *popup() { return control<ui::PopupMenu>("popup"); }
    ui::Slider *slider() { return control<ui::Slider>("slider"); }
    ui::PushButton *ok() { return control<ui::PushButton>("ok"); }
    ui::PushButton *cancel() { return control<ui::PushButton>("cancel"); }
    int changes = 0;
    std::vector<std::string> keys;
    bool consumeDown = false;

protected:
    ui::WindowProps Properties() const override
    {
        g_log.push_back("Properties");
        return ui::WindowProps{}.Title("Log").Size(400, 300).Visible(false);
    }
    std::span<const ui::Row> Layout() const override
    {
        static constexpr ui::Row rows[] = {
            ui::Row{ui::Kind::TextField, "field", 2, 10, 70, 80, 22}.Text("c"),
            ui::Row{ui::Kind::TextField, "field", 1, 10, 40, 80, 22}.Text("b"),
            ui::Row{ui::Kind::TextField, "field", 0, 10, 10, 80, 22}.Text("a"),
            ui::Row{ui::Kind::TextField, "echo", ui::kNoIndex, 100, 10, 80, 22}.Text("10"),
            ui::Row{ui::Kind::Label, "status", ui::kNoIndex, 10, 100, 200, 20}.Text("ready"),
            ui::Row{ui::Kind::CheckBox, "box", ui::kNoIndex, 10, 130, 100, 20}.Text("Friction").Value(1),
            ui::Row{ui::Kind::PopupMenu, "popup", ui::kNoIndex, 10, 160, 100, 22}.Text("one\rtwo\rthree").Value(1),
            ui::Row{ui::Kind::Slider, "slider", ui::kNoIndex, 10, 190, 200, 22}.Range(0, 100).Value(40),
            ui::Row{ui::Kind::PushButton, "ok", ui::kNoIndex, 200, 250, 80, 22}.Text("OK").Default(),
            ui::Row{ui::Kind::PushButton, "cancel", ui::kNoIndex, 300, 250, 80, 22}.Text("Cancel").Cancel(),
        };
        return rows;
    }
    void Bind() override
    {
        g_log.push_back("Bind");
        bind("field", &ui::TextField::TextChange, &LogWindow::field_TextChange);
        bind("field", &ui::TextField::KeyDown, &LogWindow::field_KeyDown);
        bind("field", &ui::TextField::KeyUp, &LogWindow::field_KeyUp);
        bind("echo", &ui::TextField::TextChange, [this](ui::TextField &f) {
            ++changes;
            g_log.push_back("echo_TextChange " + f.Text().toStdString());
            // Writing its own field from its handler ends through the equality rule.
            f.SetText("10");
        });
        bind("box", &ui::CheckBox::Action, [](ui::CheckBox &) { g_log.push_back("box_Action"); });
        bind("popup", &ui::PopupMenu::Change, [](ui::PopupMenu &) { g_log.push_back("popup_Change"); });
        bind("slider", &ui::Slider::ValueChanged, [](ui::Slider &) { g_log.push_back("slider_ValueChanged"); });
        bind("ok", &ui::PushButton::Action, [](ui::PushButton &) { g_log.push_back("ok_Action"); });
        bind("cancel", &ui::PushButton::Action, [](ui::PushButton &) { g_log.push_back("cancel_Action"); });
        for (const char *n : {"field", "echo", "status", "box", "popup", "slider"})
            on(n, [](ui::Control &c) {
                c.Open = [](ui::Control &cc) {
                    g_log.push_back("Open " + cc.Name().toStdString() + (cc.Index() >= 0 ? std::to_string(cc.Index()) : ""));
                };
            });
    }
    void AddMenuHandlers() override { g_log.push_back("AddMenuHandlers"); }
    void Event_Open() override { g_log.push_back("Event_Open"); }
    void Event_Close() override { g_log.push_back("Event_Close"); }

private:
    void field_TextChange(ui::TextField &f)
    {
        g_log.push_back("field_TextChange " + std::to_string(f.Index()) + " " + f.Text().toStdString());
    }
    bool field_KeyDown(ui::TextField &f, const QString &key)
    {
        keys.push_back("down " + std::to_string(int(key.isEmpty() ? 0 : key[0].unicode())) + " text=" +
                       f.Text().toStdString());
        return consumeDown;
    }
    void field_KeyUp(ui::TextField &, const QString &key)
    {
        keys.push_back("up " + std::to_string(int(key.isEmpty() ? 0 : key[0].unicode())));
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override
    {
        ui::closeAllWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(WindowTest, BuildRunsInOrderAndRaisesNoControlEvent)
{
    auto &w = ui::implicit<LogWindow>();
    const std::vector<std::string> expected = {
        "Properties", "Bind", "Open field2", "Open field1", "Open field0", "Open echo", "Open status",
        "Open box", "Open popup", "Open slider", "AddMenuHandlers", "Event_Open"};
    EXPECT_EQ(g_log, expected);
    // Laid-out values are in place although no handler ran.
    EXPECT_EQ(w.field(0)->Text(), "a");
    EXPECT_TRUE(w.box()->Value());
    EXPECT_EQ(w.popup()->ListIndex(), 1);
    EXPECT_EQ(w.slider()->Value(), 40);
}

TEST_F(WindowTest, ControlsByNameWithClassCheckAndArrays)
{
    auto &w = ui::implicit<LogWindow>();
    EXPECT_EQ(w.arraySize("field"), 3);
    EXPECT_NE(w.field(2), nullptr);
    EXPECT_EQ(w.field(3), nullptr);   // out of range
    EXPECT_EQ(w.field(-5), nullptr);
    EXPECT_EQ(w.field(), nullptr);    // an array element needs its index
    EXPECT_EQ(w.control<ui::Label>("field", 0), nullptr); // wrong class
    EXPECT_EQ(w.control<ui::Label>("nothing"), nullptr);
    // Window coordinates come back as laid out.
    EXPECT_EQ(w.field(1)->Top(), 40);
    EXPECT_EQ(w.field(1)->Left(), 10);
}

TEST_F(WindowTest, ImplicitInstanceLivesUntilClosed)
{
    auto *first = &ui::implicit<LogWindow>();
    EXPECT_EQ(&ui::implicit<LogWindow>(), first);
    EXPECT_EQ(ui::existing<LogWindow>(), first);

    // Hiding keeps the instance.
    first->SetVisible(true);
    first->SetVisible(false);
    EXPECT_EQ(&ui::implicit<LogWindow>(), first);

    QPointer<LogWindow> guard(first);
    g_log.clear();
    first->Close();
    EXPECT_EQ(g_log, std::vector<std::string>{"Event_Close"});
    // Even before Qt deletes the dying window, nothing hands it out again.
    EXPECT_EQ(ui::existing<LogWindow>(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    auto *second = &ui::implicit<LogWindow>();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(ui::existing<LogWindow>(), second);
    EXPECT_EQ(second->field(0)->Text(), "a"); // a fresh window from its layout
}

TEST_F(WindowTest, AccessorInsideCloseDoesNotResurrect)
{
    struct Closer : ui::Window {
        ui::Window *seen = reinterpret_cast<ui::Window *>(1);
        void Event_Close() override { seen = ui::existing<Closer>(); }
    };
    auto &w = ui::implicit<Closer>();
    w.Close();
    EXPECT_EQ(w.seen, nullptr);
}

TEST_F(WindowTest, TextChangeRules)
{
    auto &w = ui::implicit<LogWindow>();
    g_log.clear();
    w.field(0)->SetText("a"); // equal text: silent
    EXPECT_TRUE(g_log.empty());
    w.field(0)->SetText("x"); // code write: fires inside the call
    EXPECT_EQ(g_log, std::vector<std::string>{"field_TextChange 0 x"});

    // A handler writing its own field: one more event, then the equality rule ends it.
    g_log.clear();
    w.changes = 0;
    w.echo()->SetText("11");
    EXPECT_EQ(w.changes, 2);
    EXPECT_EQ(w.echo()->Text(), "10");

    // Typing fires per keystroke.
    g_log.clear();
    w.Show();
    w.field(1)->setFocus();
    QTest::keyClick(w.field(1), Qt::Key_End);
    QTest::keyClicks(w.field(1), "z");
    EXPECT_EQ(g_log, std::vector<std::string>{"field_TextChange 1 bz"});
}

TEST_F(WindowTest, EqualTextFiresUnderTheWindowPolicy)
{
    auto &w = ui::implicit<LogWindow>();
    w.SetEqualTextFires(true);
    g_log.clear();
    w.field(0)->SetText("a");
    EXPECT_EQ(g_log, std::vector<std::string>{"field_TextChange 0 a"});
}

TEST_F(WindowTest, UserEditsOnlyFieldsIgnoreCodeWrites)
{
    auto &w = ui::implicit<LogWindow>();
    w.field(2)->SetUserEditsOnly(true);
    g_log.clear();
    w.field(2)->SetText("q");
    EXPECT_TRUE(g_log.empty());
    w.Show();
    w.field(2)->setFocus();
    QTest::keyClick(w.field(2), Qt::Key_End);
    QTest::keyClicks(w.field(2), "5");
    EXPECT_EQ(g_log, std::vector<std::string>{"field_TextChange 2 q5"});
}

TEST_F(WindowTest, KeyDownCodesRunBeforeTheKeyAndCanConsumeIt)
{
    auto &w = ui::implicit<LogWindow>();
    w.Show();
    auto *f = w.field(0);
    f->setFocus();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 3},
        {Qt::Key_Left, Qt::NoModifier, 28},   {Qt::Key_Right, Qt::NoModifier, 29},
        {Qt::Key_Up, Qt::NoModifier, 30},     {Qt::Key_Down, Qt::NoModifier, 31},
        {Qt::Key_Tab, Qt::NoModifier, 9},
    };
    w.consumeDown = true; // keep the focus where it is, Tab included
    for (const Case &c : cases) {
        w.keys.clear();
        QTest::keyClick(f, c.key, c.mods);
        ASSERT_FALSE(w.keys.empty());
        EXPECT_EQ(w.keys.front(), "down " + std::to_string(c.code) + " text=a") << c.code;
        EXPECT_EQ(w.keys.back(), "up " + std::to_string(c.code));
    }
    // Consumed: the text stays.
    QTest::keyClick(f, Qt::Key_Q);
    EXPECT_EQ(f->Text(), "a");
    // Passed on: the handler saw the text before the key changed it.
    w.consumeDown = false;
    w.keys.clear();
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_Q);
    EXPECT_EQ(f->Text(), "aq");
    EXPECT_EQ(w.keys[w.keys.size() - 2], "down 113 text=a");
}

TEST_F(WindowTest, ReturnAndEscapePressDefaultAndCancelButtons)
{
    auto &w = ui::implicit<LogWindow>();
    w.Show();
    w.field(0)->setFocus();
    g_log.clear();
    QTest::keyClick(w.field(0), Qt::Key_Return);
    QTest::keyClick(w.field(0), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(w.field(0), Qt::Key_Escape);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ok_Action", "ok_Action", "cancel_Action"}));

    // A key the field's KeyDown consumed never gets there.
    g_log.clear();
    w.consumeDown = true;
    QTest::keyClick(w.field(0), Qt::Key_Return);
    EXPECT_TRUE(g_log.empty());
    w.consumeDown = false;

    // Hidden or disabled buttons are not pressed.
    w.ok()->SetVisible(false);
    QTest::keyClick(w.field(0), Qt::Key_Return);
    w.ok()->SetVisible(true);
    w.ok()->SetEnabled(false);
    QTest::keyClick(w.field(0), Qt::Key_Return);
    w.ok()->Push(); // a disabled button ignores Push too
    EXPECT_TRUE(g_log.empty());
    w.ok()->SetEnabled(true);
    w.ok()->Push();
    EXPECT_EQ(g_log, std::vector<std::string>{"ok_Action"});
}

TEST_F(WindowTest, CheckBoxPopupAndSliderFireOnCodeChangesOnlyWhenTheyChange)
{
    auto &w = ui::implicit<LogWindow>();
    g_log.clear();
    w.box()->SetValue(true); // already on
    w.box()->SetValue(false);
    w.popup()->SetListIndex(1); // already selected
    w.popup()->SetListIndex(2);
    w.slider()->SetValue(40);
    w.slider()->SetValue(500); // stays at the nearer end
    EXPECT_EQ(w.slider()->Value(), 100);
    EXPECT_EQ(g_log, (std::vector<std::string>{"box_Action", "popup_Change", "slider_ValueChanged"}));
}

TEST_F(WindowTest, VisibleReadsTheControlsOwnFlag)
{
    auto &w = ui::implicit<LogWindow>(); // built hidden
    EXPECT_TRUE(w.status()->Visible());
    EXPECT_FALSE(w.status()->isVisible());
    w.status()->SetVisible(false);
    w.Show();
    EXPECT_FALSE(w.status()->Visible());
    EXPECT_TRUE(w.field(0)->Visible());
}

TEST_F(WindowTest, LabelsArePlainTextAndKeepCarriageReturns)
{
    auto &w = ui::implicit<LogWindow>();
    auto *l = w.status();
    l->SetText("<b>x</b>\r");
    EXPECT_EQ(l->Text(), "<b>x</b>\r");
    EXPECT_EQ(l->text(), "<b>x</b>"); // a trailing CR shows nothing
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    l->SetMultiline(true);
    l->SetText("one\r\ntwo\rthree");
    EXPECT_EQ(l->text(), "one\ntwo\nthree");
    EXPECT_EQ(l->Text(), "one\r\ntwo\rthree");
}

TEST_F(WindowTest, ContentSizeExcludesTheBarsAndResizedRunsAtOnce)
{
    struct Sized : ui::Window {
        int resized = 0;
        ui::WindowProps Properties() const override
        {
            return ui::WindowProps{}.Size(644, 420).MinSize(644, 420).MaxSize(644, 420).Visible(false);
        }
        std::span<const ui::Row> Layout() const override
        {
            static constexpr ui::Row rows[] = {
                ui::Row{ui::Kind::ListBox, "list", ui::kNoIndex, 10, 10, 100, 100}.Locks(true, true, true, true),
                ui::Row{ui::Kind::PushButton, "b", ui::kNoIndex, 544, 390, 90, 20}.Locks(false, false, true, true),
            };
            return rows;
        }
        void Event_Resized() override { ++resized; }
    };
    auto &w = ui::implicit<Sized>();
    EXPECT_EQ(w.Width(), 644);
    EXPECT_EQ(w.Height(), 420);
    // Wider than its own limits: the stated width wins, Resized runs synchronously.
    w.SetWidth(886);
    EXPECT_EQ(w.Width(), 886);
    EXPECT_EQ(w.resized, 1);
    EXPECT_EQ(w.content()->width(), 886);
    auto *list = w.control<ui::ListBox>("list");
    auto *b = w.control<ui::PushButton>("b");
    EXPECT_EQ(list->Width(), 100 + 242);
    EXPECT_EQ(b->Left(), 544 + 242);
    EXPECT_EQ(b->Top(), 390);
    w.SetWidth(886);
    EXPECT_EQ(w.resized, 1);
}

namespace {

// Fields either side of buttons the user cannot see: one laid out below the
// content area, one hidden, one clipped away by its group box.
class TabWindow : public ui::Window {
public:
    ui::Control *at(const char *name) { return controlByName(QString::fromLatin1(name)); }

protected:
    ui::WindowProps Properties() const override { return ui::WindowProps{}.Title("Tab").Size(300, 200).Resizeable(false); }
    std::span<const ui::Row> Layout() const override
    {
        using ui::Kind;
        static constexpr ui::Row rows[] = {
            ui::Row{Kind::PushButton, "below", ui::kNoIndex, -31, 592, 80, 20}.Text("Untitled"),
            ui::Row{Kind::TextField, "first", ui::kNoIndex, 10, 10, 80, 22},
            ui::Row{Kind::PushButton, "hidden", ui::kNoIndex, 10, 40, 80, 20}.Text("Hidden").Visible(false),
            ui::Row{Kind::GroupBox, "box", ui::kNoIndex, 100, 10, 100, 60}.Text("Box"),
            ui::Row{Kind::PushButton, "clipped", ui::kNoIndex, 210, 10, 60, 20}.Text("Clipped").Parent("box"),
            ui::Row{Kind::PushButton, "edge", ui::kNoIndex, 280, 150, 80, 20}.Text("Edge"),
            ui::Row{Kind::TextField, "last", ui::kNoIndex, 10, 100, 80, 22},
        };
        return rows;
    }
};

} // namespace

TEST_F(WindowTest, TabGoesOnlyToControlsInView)
{
    auto &w = ui::implicit<TabWindow>();
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The window opens on the first control in view.
    EXPECT_EQ(QApplication::focusWidget(), w.at("first")->widget());
    // The names Tab (or Shift+Tab) visits from the first field, once round.
    auto round = [&](bool back) {
        w.at("first")->SetFocus();
        std::vector<std::string> seen;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            ui::Control *now = nullptr;
            for (ui::Control *c : w.controls())
                if (c->widget() == QApplication::focusWidget())
                    now = c;
            seen.push_back(now ? now->Name().toStdString() : "?");
            if (seen.back() == "first")
                break;
        }
        return seen;
    };
    // A control partly in view ("edge") keeps its place in the order.
    EXPECT_EQ(round(false), (std::vector<std::string>{"edge", "last", "first"}));
    EXPECT_EQ(round(true), (std::vector<std::string>{"last", "edge", "first"}));
    EXPECT_FALSE(w.canBeSeen(w.at("below")->widget()));
    EXPECT_FALSE(w.canBeSeen(w.at("clipped")->widget()));
    EXPECT_TRUE(w.canBeSeen(w.at("edge")->widget()));
    // Moved into view or shown, they take their places again.
    w.at("below")->SetTop(150);
    w.at("hidden")->SetVisible(true);
    EXPECT_EQ(round(false), (std::vector<std::string>{"hidden", "edge", "last", "below", "first"}));
    w.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
