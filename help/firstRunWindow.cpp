#include "help/firstRunWindow.h"

#include "help/keyboardWindow.h"
#include "platform/desktop.h"

namespace velmora::help {

namespace ctl = firstRunWindow_ctl;
using ui::Align;
using ui::rgb;
using ui::Row;

namespace {
constexpr ui::Color kDarkBlue = rgb(0, 64, 128);
constexpr int kLastPage = 4;

// Pages are counted from 0 here; a layout row counts them from 1.
// Every page: a round banner, a white heading on it, and the page's text. The
// heading lies on the page above its banner, which is created first.
constexpr Row banner(const ui::Ctl<ui::Shape> &h, int page, ui::Color fill)
{
    return Row{h, 20, 22, 620, 45}.Fill(fill).Corners(30, 30).BorderWidth(0).Parent(ctl::PagePanel1).Page(page + 1);
}
constexpr Row heading(const ui::Ctl<ui::Label> &h, int page, int width, int height, const char *text)
{
    return Row{h, 40, 24, width, height}
        .Text(text)
        .Size(24)
        .Bold()
        .Italic()
        .TextColor(rgb(255, 255, 255))
        .Alignment(Align::Left)
        .Parent(ctl::PagePanel1)
        .Page(page + 1);
}
constexpr Row pageText(const ui::Ctl<ui::Label> &h, int page, int height, const char *text)
{
    return Row{h, 35, 80, 606, height}
        .Text(text)
        .Size(14)
        .TextColor(rgb(0, 0, 0))
        .Opaque()
        .Multiline()
        .Alignment(Align::Left)
        .Parent(ctl::PagePanel1)
        .Page(page + 1);
}
} // namespace

ui::WindowProps firstRunWindow::Properties() const
{
    return ui::WindowProps{}.Title("Untitled").Size(660, 223).Type(ui::Frame::Sheet);
}

std::span<const ui::Row> firstRunWindow::Layout() const
{
    static constexpr Row rows[] = {
        Row{ctl::PushButton1, 517, 183, 123, 20}.Text("Next").Default().TabIndex(0),
        Row{ctl::PagePanel1, 0, 0, 660, 171}.Pages(5).Value(0).TabIndex(1),
        pageText(ctl::Label2, 0, 48,
                 "Did you know the equations of Velmora can be entirely navigated via the keyboard?\r\n"),
        pageText(ctl::Label4, 1, 45,
                 "Use the up, down, left, or right arrow keys to select different equations and then jump to the "
                 "equation and start entering in values. You can use the return or down key to enter data."),
        pageText(ctl::Label6, 2, 47,
                 "See the green dot?        That is the variable you are solving for \u2014 either click or use the "
                 "keyboard to select a different one."),
        Row{ctl::Oval1, 165, 82, 16, 16}
            .Fill(rgb(128, 255, 0))
            .Border(rgb(64, 128, 0))
            .BorderWidth(1)
            .Parent(ctl::PagePanel1)
            .Page(3),
        banner(ctl::RoundRectangle1, 0, kDarkBlue),
        heading(ctl::Label1, 0, 292, 30, "Hi there!"),
        banner(ctl::RoundRectangle2, 1, kDarkBlue),
        heading(ctl::Label9, 1, 344, 30, "Be a keyboard ninja"),
        banner(ctl::RoundRectangle3, 2, kDarkBlue),
        heading(ctl::Label10, 2, 344, 30, "Solve for any variable"),
        banner(ctl::RoundRectangle4, 3, rgb(7, 63, 128)),
        heading(ctl::Label11, 3, 344, 30, "See calculations in real time"),
        banner(ctl::RoundRectangle5, 4, rgb(255, 128, 0)),
        heading(ctl::Label13, 4, 344, 36, "Ready?"),
        pageText(ctl::Label12, 4, 51,
                 "Yes, you can use your new fangled \"mouse\", but try to do it entirely via the keyboard. It's "
                 "much faster. Be a physics jedi."),
        pageText(ctl::Label7, 3, 48,
                 "See the blue dot?        That is the variable you are currently entering data into. Use the "
                 "slider below to see the calcutions update in real time."),
        Row{ctl::Oval2, 156, 82, 16, 16}
            .Fill(rgb(15, 127, 254))
            .Border(rgb(7, 63, 128))
            .BorderWidth(1)
            .Parent(ctl::PagePanel1)
            .Page(4),
        Row{ctl::PushButton2, 35, 131, 183, 20}.Text("Show Keyboard Shortcuts").Parent(ctl::PagePanel1).Page(2),
        Row{ctl::CheckBox1, 32, 183, 100, 20}.Text("Got it!").Size(14).TabIndex(2),
    };
    return rows;
}

void firstRunWindow::Bind()
{
    bind(ctl::PushButton1, &ui::PushButton::Action, &firstRunWindow::PushButton1_Action);
    bind(ctl::PushButton2, &ui::PushButton::Action, &firstRunWindow::PushButton2_Action);
}

void firstRunWindow::Event_Open()
{
    SetFrame(ui::Frame::GlobalFloating);
}

void firstRunWindow::Event_Deactivate()
{
    // The prompt takes the activation away; the one that comes back with its
    // closing belongs to the same step of the tour.
    if (promptShowing)
        skipNextActivate_ = true;
}

void firstRunWindow::Event_Activate()
{
    if (skipNextActivate_) {
        skipNextActivate_ = false;
        return;
    }
    get(ctl::PagePanel1)->SetValue(0);
    get(ctl::PushButton1)->SetCaption(QStringLiteral("Next"));
}

void firstRunWindow::prompt(const char *text)
{
    promptShowing = true;
    MsgBox(QString::fromUtf8(text));
    promptShowing = false;
}

void firstRunWindow::PushButton1_Action(ui::PushButton &)
{
    skipNextActivate_ = false; // a press is a fresh step, whatever came before
    ui::PagePanel *panel = get(ctl::PagePanel1);
    ui::CheckBox *box = get(ctl::CheckBox1);
    const int page = panel->Value();
    if (page < 0 || page > kLastPage)
        return;
    if (!box->Value()) {
        prompt(page == kLastPage ? kTickBeforeClose : kTickBeforeNext);
        return;
    }
    if (page == kLastPage) {
        ui::implicit<firstRunWindow>().SetVisible(false);
        box->SetValue(false);
        return;
    }
    panel->SetValue(page + 1);
    box->SetValue(false);
    if (page + 1 == kLastPage)
        get(ctl::PushButton1)->SetCaption(QStringLiteral("Close"));
}

void firstRunWindow::PushButton2_Action(ui::PushButton &)
{
    ui::implicit<keyboardWindow>().SetVisible(true);
}

} // namespace velmora::help
