#pragma once
// The lab statistics calculator "VadAduz": repeated measurements of one
// quantity typed into a list, with the actual value beside it; every keystroke
// recomputes each row's difference from the average and percent error, and
// the average, sample standard deviation and overall percent error.

#include "platform/window.h"
#include "tools/calculators/engine/lab_statistics.h"

#include <array>

namespace velmora::calculators {

namespace ui = velmora::ui;

namespace labreport_ctl {
inline constexpr ui::Ctl<ui::ListBox> LabBox{"LabBox"};
inline constexpr ui::Ctl<ui::PopupMenu> DataPopUp{"DataPopUp"};
inline constexpr ui::Ctl<ui::Label> Label1{"Label1"};
inline constexpr ui::Ctl<ui::Label> Label2{"Label2"};
inline constexpr ui::Ctl<ui::TextField> actualField{"actualField"};
inline constexpr ui::Ctl<ui::ListBox> ResultsBox{"ResultsBox"};
inline constexpr ui::Ctl<ui::Shape> Rectangle1{"Rectangle1"};
inline constexpr ui::Ctl<ui::Label> Label3{"Label3"};
inline constexpr ui::Ctl<ui::Label> Label4{"Label4"};
inline constexpr ui::Ctl<ui::Shape> Rectangle2{"Rectangle2"};
inline constexpr ui::Ctl<ui::Label> Label5{"Label5"};
} // namespace labreport_ctl

class LabReport : public ui::Window {
public:
    // The stored measurements the average is taken over, and the rows'
    // differences from it.
    std::array<float, 25> value{};
    std::array<float, 25> difference{};

    void mainCalcMethod();

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    void LabBox_Open(ui::Control &c);
    void DataPopUp_Open(ui::Control &c);
    void ResultsBox_Open(ui::Control &c);
    void DataPopUp_Change(ui::PopupMenu &p);
    bool LabBox_CellClick(ui::ListBox &l, int row, int col, int x, int y);
    void LabBox_CellTextChange(ui::ListBox &l, int row, int col);
    bool LabBox_CellKeyDown(ui::ListBox &l, int row, int col, const QString &key);
};

} // namespace velmora::calculators
