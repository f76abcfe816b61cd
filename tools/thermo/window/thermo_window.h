#pragma once

// The thermodynamics window: system A exchanging heat with an infinite bath
// or a second system B, stepped by a timer, with graphs, a table of the run
// and the media presets; and its contact-area dialog.
//
// The model steps as fast as its timer fires (period 0); what the user sees
// (the read-outs, the table's row count, the new dots on the graphs) is
// brought up to date at the screen's refresh rate and once more when a run
// ends, so a long run costs a tick's arithmetic and one stored row per step.

#include "platform/window.h"
#include "tools/thermo/engine/exchange.h"
#include "tools/thermo/engine/graphs.h"
#include "tools/thermo/engine/heating_curve.h"
#include "tools/thermo/window/thermo_controls.h"

#include <QTimer>

#include <cstdint>
#include <vector>

namespace velmora::thermo {

namespace ui = velmora::ui;

class Thermowindow : public ui::Window {
public:
    Thermowindow();

    // The model's working values, as the run reads them at each tick.
    float timeinc = 0;     // s per tick
    float overalltime = 0; // s spanned by the graphs' time axis
    float areacontact = 0; // m²
    float debye1 = 0, debye2 = 0;
    float melttemp1 = 0, melttemp2 = 0, vaportemp1 = 0, vaportemp2 = 0;

    const ExchangeRun &run() const { return m_run; }
    // The picture the graph canvas shows, or null before the first run.
    const PicturePtr &shownPicture() const { return thermoPicture; }
    const PicturePtr &temperaturePicture() const { return temptime; }
    const PicturePtr &entropyPicture() const { return entropytime; }
    const PicturePtr &heatingPicture() const { return phasepic; }
    // The vertical scale the entropy graph shows.
    const EntropyScale &entropyGraphScale() const { return m_entropyScale; }
    bool running() const;

    // One tick of the exchange, as the timer runs it.
    void Timer1_Action(ui::Timer &);
    // Brings the read-outs, the table and the graphs up to the model now.
    void flush();

    // The contact area typed into either contact-area field: the model uses
    // its number, and the window's own field shows that number.
    void setContactArea(const QString &text, bool fromDialog);

    void Event_Open() override;
    void Event_Activate() override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    // ---- set-up panel
    void PopupMenu2_Open(ui::Control &);
    void PopupMenu3_Open(ui::Control &);
    void PopupMenu2_Change(ui::PopupMenu &);
    void PopupMenu3_Change(ui::PopupMenu &);
    void applyPreset(bool systemB, int row);
    void constantA_TextChange(ui::TextField &);
    void constantB_TextChange(ui::TextField &);
    void melt1_TextChange(ui::TextField &);
    void vapor1_TextChange(ui::TextField &);
    void melt2_TextChange(ui::TextField &);
    void vapor2_TextChange(ui::TextField &);
    bool capacitanceB1_KeyDown(ui::TextField &, const QString &key);
    void PopupMenu5_Open(ui::Control &);
    void PopupMenu5_Change(ui::PopupMenu &);
    void PopupMenu4_Open(ui::Control &);
    void BevelButton1_Action(ui::PushButton &);
    void BevelButton2_Action(ui::PushButton &);
    void EditField3_TextChange(ui::TextField &);

    // ---- run controls and graphs
    void PushButton1_Action(ui::PushButton &);
    void PushButton2_Action(ui::PushButton &);
    void PushButton3_Action(ui::PushButton &);
    void prepcase2();
    // The read-outs of m_last, all but the unseen clock caption.
    void showReadouts();
    void showNote(const std::string &text);
    // No run, no table rows, no graph and empty read-outs: what a refused
    // Start leaves.
    void clearResults();
    void Slider1_ValueChanged(ui::Slider &);
    void EditField2_TextChange(ui::TextField &);
    void PopupMenu6_Change(ui::PopupMenu &);
    void BevelButton3_Action(ui::PushButton &);
    void BevelButton4_Action(ui::PushButton &);
    void PopupMenu1_Open(ui::Control &);
    void PopupMenu1_Change(ui::PopupMenu &);
    void Canvas2_Paint(ui::Canvas &, Graphics &g);
    void gridOnly_Paint(ui::Canvas &, Graphics &g);

    // ---- heating curve
    void PopupMenu7_Open(ui::Control &);
    void Timer2_Action(ui::Timer &);

    Inputs readInputs() const;
    void loadWorkingValues();
    void showChosenGraph();
    void frame();
    void markDirty();

    ExchangeRun m_run;
    Tick m_last;               // the run's last recorded tick, or its first moment; shown at the next flush
    bool m_haveLast = false;
    std::vector<Dots> m_pending; // dots recorded since the last flush
    EntropyScale m_entropyScale;
    bool m_dirty = false;
    QTimer m_frame;

    HeatingConstants m_heating;
    HeatingState m_heatingState;
    draw::DrawList m_heatingPending;
    std::int64_t m_heatingTicks = 0;

    PicturePtr temptime, entropytime, phasepic, thermoPicture;
    std::int64_t nochange = 0;
    std::int64_t popupincrement = 0;
    std::int64_t popupincrement2 = 0;
};

// The contact-area dialog: its field writes the contact area of the open
// thermodynamics window at every change; Close hides it.
class contactwindow : public ui::Window {
protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;

private:
    void PushButton1_Action(ui::PushButton &);
    void EditField1_TextChange(ui::TextField &);
};

void registerWindows();

} // namespace velmora::thermo
