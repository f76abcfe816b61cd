#include "tools/relativity/window/relativityhelp.h"

namespace velmora::relativity {

namespace ctl = relativityhelp_ctl;

void relativityhelp::Bind()
{
    bind(ctl::PushButton1, &ui::PushButton::Action, &relativityhelp::PushButton1_Action);
    bind(ctl::PushButton3, &ui::PushButton::Action, &relativityhelp::PushButton3_Action);
    bind(ctl::PushButton5, &ui::PushButton::Action, &relativityhelp::PushButton5_Action);
    // Page 3's "Back" goes where page 1's "Next" goes.
    bind(ctl::PushButton8, &ui::PushButton::Action, &relativityhelp::PushButton1_Action);
}

void relativityhelp::AddMenuHandlers()
{
    addMenuHandler("FileCloseWindow", std::function<bool()>([this] { return _FileCloseWindow_Action(); }));
}

bool relativityhelp::_FileCloseWindow_Action()
{
    Close();
    return true;
}

// The page and its header always change together.
void relativityhelp::showPage(int page)
{
    get(ctl::PagePanel1)->SetValue(page);
    get(ctl::StaticText47)->SetText(QString::fromUtf8(kPageNames[page]));
}

void relativityhelp::PushButton1_Action(ui::PushButton &)
{
    showPage(1);
}

void relativityhelp::PushButton3_Action(ui::PushButton &)
{
    showPage(2);
}

void relativityhelp::PushButton5_Action(ui::PushButton &)
{
    showPage(0);
}

} // namespace velmora::relativity
