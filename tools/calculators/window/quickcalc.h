#pragma once
// The button calculator "QuickCalc": a display with the calculation above it,
// the four operators, a memory row, fifteen function and five constant keys,
// "Clear Display" and "Equals". File > Close Window only hides it, so its
// registers survive until the close box ends it.

#include "platform/window.h"
#include "tools/calculators/engine/button_calculator.h"

namespace velmora::calculators {

namespace ui = velmora::ui;

namespace quickcalc_ctl {
inline constexpr ui::Ctl<ui::Shape> Rectangle1{"Rectangle1"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{"Rectangle2"};
inline constexpr ui::Ctl<ui::Shape> Rectangle3{"Rectangle3"};
inline constexpr ui::Ctl<ui::Label> uppertext{"uppertext"};
inline constexpr ui::Ctl<ui::TextField> maindisplay{"maindisplay"};
// Operators.
inline constexpr ui::Ctl<ui::PushButton> PushButton3{"PushButton3"};  // +
inline constexpr ui::Ctl<ui::PushButton> PushButton4{"PushButton4"};  // -
inline constexpr ui::Ctl<ui::PushButton> PushButton5{"PushButton5"};  // x
inline constexpr ui::Ctl<ui::PushButton> PushButton6{"PushButton6"};  // /
// Memory row.
inline constexpr ui::Ctl<ui::PushButton> PushButton21{"PushButton21"};  // MC
inline constexpr ui::Ctl<ui::PushButton> PushButton22{"PushButton22"};  // MR
inline constexpr ui::Ctl<ui::PushButton> PushButton23{"PushButton23"};  // MS
inline constexpr ui::Ctl<ui::PushButton> PushButton12{"PushButton12"};  // M+
// Function keys.
inline constexpr ui::Ctl<ui::PushButton> PushButton8{"PushButton8"};    // 1/x
inline constexpr ui::Ctl<ui::PushButton> PushButton9{"PushButton9"};    // x²
inline constexpr ui::Ctl<ui::PushButton> PushButton10{"PushButton10"};  // x³
inline constexpr ui::Ctl<ui::PushButton> PushButton11{"PushButton11"};  // 10ˣ
inline constexpr ui::Ctl<ui::PushButton> PushButton15{"PushButton15"};  // ²√
inline constexpr ui::Ctl<ui::PushButton> PushButton16{"PushButton16"};  // ³√
inline constexpr ui::Ctl<ui::PushButton> PushButton17{"PushButton17"};  // log
inline constexpr ui::Ctl<ui::PushButton> PushButton33{"PushButton33"};  // ln
inline constexpr ui::Ctl<ui::PushButton> PushButton34{"PushButton34"};  // cos
inline constexpr ui::Ctl<ui::PushButton> PushButton35{"PushButton35"};  // sin
inline constexpr ui::Ctl<ui::PushButton> PushButton18{"PushButton18"};  // tan
inline constexpr ui::Ctl<ui::PushButton> PushButton36{"PushButton36"};  // eˣ
inline constexpr ui::Ctl<ui::PushButton> PushButton37{"PushButton37"};  // acos
inline constexpr ui::Ctl<ui::PushButton> PushButton38{"PushButton38"};  // asin
inline constexpr ui::Ctl<ui::PushButton> PushButton19{"PushButton19"};  // atan
// Constants.
inline constexpr ui::Ctl<ui::PushButton> PushButton20{"PushButton20"};  // π
inline constexpr ui::Ctl<ui::PushButton> PushButton40{"PushButton40"};  // g
inline constexpr ui::Ctl<ui::PushButton> PushButton41{"PushButton41"};  // G
inline constexpr ui::Ctl<ui::PushButton> PushButton39{"PushButton39"};  // k
inline constexpr ui::Ctl<ui::PushButton> PushButton42{"PushButton42"};  // e
inline constexpr ui::Ctl<ui::PushButton> PushButton7{"PushButton7"};    // Clear Display
inline constexpr ui::Ctl<ui::PushButton> PushButton1{"PushButton1"};    // Equals
} // namespace quickcalc_ctl

class quickcalc : public ui::Window {
public:
    // The hidden registers; the display and the upper line live in their
    // controls and are read back before every step.
    const CalcRegisters &registers() const { return m_regs; }
    float memory() const { return m_memory; }

    void Event_Open() override;
    void Event_Activate() override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void operatorKey(CalcOp op);
    void equalsKey();
    void clearKey();
    void functionKeyPressed(CalcFunction f);
    void constantKeyPressed(CalcConstant c);
    void memoryKeyPressed(MemoryKey k);
    bool maindisplay_KeyDown(ui::TextField &f, const QString &key);
    void maindisplay_TextChange(ui::TextField &f);
    void holdTypingLimit(ui::TextField &f);
    void writeDisplay(const QString &text);
    void keepTypingInDisplay();
    // Control texts into the registers and back.
    void pull();
    void push();

    CalcRegisters m_regs;
    float m_memory = 0;
    // The display's text as it stood before its latest change, and whether
    // the change under way is one the keys write.
    QString m_shown;
    bool m_writing = false;
};

} // namespace velmora::calculators
