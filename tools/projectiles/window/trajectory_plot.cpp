// The page switch above the middle and the graph page: the plot canvas and
// the cursor read-out under it.

#include "tools/projectiles/window/trajectory.h"

#include "tools/projectiles/engine/readout.h"
#include "tools/projectiles/engine/texts.h"

namespace velmora::projectiles {

namespace ctl = trajectory_ctl;

void trajectory::SegmentedControl1_Open(ui::Control &)
{
    get(ctl::SegmentedControl1)->SetSelected(0);
}

void trajectory::SegmentedControl1_Action(ui::SegmentedControl &, int index)
{
    switch (index) {
    case 0:
        get(ctl::PagePanel1)->SetValue(0);
        replot();
        break;
    case 1:
        get(ctl::PagePanel1)->SetValue(1);
        get(ctl::ListBox1)->DeleteAllRows();
        replot();
        listboxmethod();
        // The row at the chosen time follows the same inputs as the table
        // above it, whatever changed while the page was hidden.
        idealtimetable();
        break;
    case 2:
        get(ctl::PagePanel1)->SetValue(2);
        if (get(ctl::Dragcheckbox)->Value()) {
            get(ctl::ListBox3)->DeleteAllRows();
            replot();
            listboxmethod2();
        } else {
            // With drag off there is no drag flight to list, and rows left
            // from an earlier one may belong to other inputs.
            get(ctl::ListBox3)->DeleteAllRows();
        }
        dragtimetable();
        break;
    case 3:
        get(ctl::PagePanel1)->SetValue(3);
        break;
    default:
        break;
    }
}

void trajectory::Canvas1_Open(ui::Control &)
{
    maincalc();
}

void trajectory::Canvas1_Paint(ui::Canvas &, Graphics &g)
{
    if (const PicturePtr &pic = plotPicture())
        g.DrawPicture(pic, 0, 0);
}

void trajectory::Canvas1_MouseEnter(ui::Canvas &)
{
    canvastag = 1;
}

void trajectory::showReadout(bool stale)
{
    const Readout r = cursorReadout(readInputs(), mousex);
    if (r.kind == Readout::Kind::Values) {
        const auto texts = readoutTexts(r);
        for (std::size_t i = 0; i < texts.size(); ++i)
            engineLabel(kReadoutLabels[i])->SetText(QString::fromStdString(texts[i]));
    } else if (r.kind == Readout::Kind::Dashes || stale) {
        for (std::string_view name : kReadoutLabels)
            engineLabel(name)->SetText(QStringLiteral("---"));
    }
}

void trajectory::Canvas1_MouseMove(ui::Canvas &, std::int64_t X, std::int64_t Y)
{
    mousex = X;
    mousey = Y;
    readoutLive = true;
    showReadout(false);
    pointerPass();
}

void trajectory::Canvas1_MouseExit(ui::Canvas &)
{
    for (std::string_view name : kReadoutLabels)
        engineLabel(name)->SetText(QStringLiteral("---"));
    canvastag = 0;
    readoutLive = false;
    pointerPass();
}

} // namespace velmora::projectiles
