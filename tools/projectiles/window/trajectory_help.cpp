// The help page: seventeen slides chosen from the menu or stepped through
// with the arrow buttons.

#include "tools/projectiles/window/trajectory.h"

#include "pictures/pictures.h"

#include <string>

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

namespace {

constexpr const char *kHelpTitles[] = {
    "Welcome",
    "Introduction to Projectile Motion",
    "Horizontally Launched Projectiles",
    "Projectile Angle Properties",
    "Velocity Components",
    "Velocity Components through Time",
    "Maximum Height Properties",
    "Example I \u2014 Finding Max Height (1)",
    "Example I \u2014 Finding Max Height (2)",
    "Example I \u2014 Finding Final Horizontal Position",
    "Example I \u2014 Finding the Magnitude of Velocity",
    "Example I \u2014 Finding the Angle",
    "Example II \u2014Horizontally Luanched Projectile from a Height",
    "Example III \u2014 Example III \u2014 Angled Launch from a Height (1)",
    "Example III \u2014 Example III \u2014 Angled Launch from a Height (2)",
    "Drag Projectile Motion \u2014 Vertical and Horizontal Position",
    "Variable Abbreviations",
};
constexpr int kLastSlide = 16;

} // namespace

void trajectory::PopupMenuHelp_Open(ui::Control &)
{
    ui::PopupMenu *p = get(ctl::PopupMenuHelp);
    for (const char *title : kHelpTitles)
        p->AddRow(QString::fromUtf8(title));
    p->SetListIndex(0);
}

void trajectory::PopupMenuHelp_Change(ui::PopupMenu &p)
{
    const int i = p.ListIndex();
    get(ctl::helpcanvas)->Refresh();
    get(ctl::leftbutton)->SetEnabled(i != 0);
    get(ctl::rightbutton)->SetEnabled(i != kLastSlide);
}

void trajectory::rightbutton_Action(ui::PushButton &)
{
    const int i = get(ctl::PopupMenuHelp)->ListIndex();
    if (i < kLastSlide)
        get(ctl::PopupMenuHelp)->SetListIndex(i + 1);
}

void trajectory::leftbutton_Action(ui::PushButton &)
{
    const int i = get(ctl::PopupMenuHelp)->ListIndex();
    if (i > 0)
        get(ctl::PopupMenuHelp)->SetListIndex(i - 1);
}

void trajectory::helpcanvas_Paint(ui::Canvas &, Graphics &g)
{
    const int i = get(ctl::PopupMenuHelp)->ListIndex();
    if (i < 0 || i > kLastSlide)
        return;
    const pictures::Picture pic = pictures::picture("rhelppage" + std::to_string(i));
    if (!pic || pic->isNull())
        return;
    g.DrawPicture(*pic, 0, 0, g.Width(), g.Height(), 0, 0, pic->width(), pic->height());
}

} // namespace velmora::projectiles
