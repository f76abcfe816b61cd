#pragma once
// formulaWindow: the formula solver, the program's main window. The section
// and equation lists choose an equation, five variable rows hold its values,
// one row is the unknown and is solved at every keystroke through the
// section's catalogue routine, and the sweep slider drives the input row.
#include <array>
#include <cstdint>

#include <QPointer>

#include "formulas/window/frame.h"
#include "formulas/window/memory.h"
#include "pictures/pictures.h"
#include "platform/window.h"

namespace velmora::formulas {

namespace ui = velmora::ui;

// The solver window's controls (see formula_window_layout.cpp for their places).
namespace formulaWindow_ctl {
// The sweep group
inline constexpr ui::Ctl<ui::Shape> sliderRoundRec{ui::Kind::RoundRectangle, "sliderRoundRec"};
inline constexpr ui::Ctl<ui::Slider> varSlider{"varSlider"};
inline constexpr ui::Ctl<ui::PushButton> forwardOneButton{"forwardOneButton"};
inline constexpr ui::Ctl<ui::PushButton> backOneButton{"backOneButton"};
inline constexpr ui::Ctl<ui::Label> slideVarName{"slideVarName"};
inline constexpr ui::Ctl<ui::TextField> initalSliderVal{"initalSliderVal"};
inline constexpr ui::Ctl<ui::Label> toText{"toText"};
inline constexpr ui::Ctl<ui::Label> slideUnitName{"slideUnitName"};
inline constexpr ui::Ctl<ui::TextField> finalSliderVal{"finalSliderVal"};
inline constexpr ui::Ctl<ui::Label> incText{"incText"};
// The title bar
inline constexpr ui::Ctl<ui::Shape> blueRectangle{ui::Kind::Rectangle, "blueRectangle"};
inline constexpr ui::Ctl<ui::Label> formulaNameDropShadow{"formulaNameDropShadow"};
inline constexpr ui::Ctl<ui::Label> formulaName{"formulaName"};
// The formula picture box
inline constexpr ui::Ctl<ui::Shape> formularect{ui::Kind::RoundRectangle, "formularect"};
inline constexpr ui::Ctl<ui::Canvas> formulaCanvas{"formulaCanvas"};
inline constexpr ui::Ctl<ui::Shape> selectionOval{ui::Kind::Oval, "selectionOval"};
inline constexpr ui::Ctl<ui::Shape> SelectionOval2{ui::Kind::Oval, "SelectionOval2"};
inline constexpr ui::Ctl<ui::Label> eqExpression{"eqExpression"};
// The five variable rows, arrays 0..4: box, dot, name, value and unit
inline constexpr ui::Ctl<ui::Shape> eqRectangle{ui::Kind::RoundRectangle, "eqRectangle"};
inline constexpr ui::Ctl<ui::Shape> eqOval{ui::Kind::Oval, "eqOval"};
inline constexpr ui::Ctl<ui::Label> varText{"varText"};
inline constexpr ui::Ctl<ui::TextField> eqField{"eqField"};
inline constexpr ui::Ctl<ui::Label> unitText{"unitText"};
// The description box
inline constexpr ui::Ctl<ui::Shape> RoundRectangle1{ui::Kind::RoundRectangle, "RoundRectangle1"};
inline constexpr ui::Ctl<ui::Shape> descriptionRectangleSquare{ui::Kind::Rectangle, "descriptionRectangleSquare"};
inline constexpr ui::Ctl<ui::Label> descriptionText{"descriptionText"};
inline constexpr ui::Ctl<ui::ListBox> abbreviationListbox{"abbreviationListbox"};
// The section and equation lists
inline constexpr ui::Ctl<ui::ListBox> sectionList{"sectionList"};
inline constexpr ui::Ctl<ui::ListBox> equationList{"equationList"};
// The description bar
inline constexpr ui::Ctl<ui::Shape> descriptionRectangle{ui::Kind::RoundRectangle, "descriptionRectangle"};
inline constexpr ui::Ctl<ui::Label> formulaName2{"formulaName2"};
inline constexpr ui::Ctl<ui::Label> formulaName1{"formulaName1"};
// The toolbar
inline constexpr ui::Ctl<ui::Toolbar> FormulaToolbar1{"FormulaToolbar1"};
// The section and equation header bars
inline constexpr ui::Ctl<ui::Shape> blueRectangle1{ui::Kind::Rectangle, "blueRectangle1"};
inline constexpr ui::Ctl<ui::Label> formulaName3{"formulaName3"};
inline constexpr ui::Ctl<ui::Label> formulaName6{"formulaName6"};
inline constexpr ui::Ctl<ui::Shape> blueRectangle2{ui::Kind::Rectangle, "blueRectangle2"};
inline constexpr ui::Ctl<ui::Label> formulaName4{"formulaName4"};
inline constexpr ui::Ctl<ui::Label> formulaName5{"formulaName5"};
} // namespace formulaWindow_ctl

class formulaWindow : public ui::Window, public FrameHost {
public:
    formulaWindow();

    // ---- state
    SolverMemory &memory() { return memory_; }
    const SolverMemory &memory() const { return memory_; }
    std::int64_t fieldInputSelection() const { return fieldInputSelection_; }
    const pictures::Picture &formulaGraphicName() const { return formulaGraphicName_; }
    // The two settings live in the run's one settings store.
    std::int64_t roundingType() const;
    void setRoundingType(std::int64_t type);
    std::int64_t checkUpdates() const;
    // The key of the current selection (-1 read as 0).
    int currentKey() const;

    // ---- methods
    void redirector();
    void fieldNum(std::int64_t n) override;
    void roundingMethod(float value) override;
    void fieldInputMethod();
    void resizedMethod();
    void OpenMethod();

    // ---- menu actions
    bool _SelectEquationField_Action(int index);
    bool _DeleteFields_Action();
    bool _SelectIncrementSlider_Action();
    bool _SelectDecrementSlider_Action();

    // ---- window events
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_Resizing() override { resizedMethod(); }
    void Event_Resized() override { resizedMethod(); }

    // ---- FrameHost: what the catalogue routine uses of the window
    int sectionIndex() const override;
    int equationIndex() const override;
    std::string fieldText(int row) const override;
    void setFieldText(int row, std::string_view text) override;
    std::int64_t fieldSelection(int key) const override { return memory_.selection(key); }
    void setFieldSelection(int key, std::int64_t row) override { memory_.setSelection(key, row); }
    std::int64_t changeEventFlag() const override { return changeEventFlag_; }
    std::int64_t launchComplete() const override { return launchComplete_; }
    void setFormulaPicture(std::string_view name) override;
    void setTitle(std::string_view text) override;
    std::string title() const override;
    void setTitleShadow(std::string_view text) override;
    void setDescription(std::string_view text) override;
    void setVarText(int row, std::string_view text) override;
    void setUnitText(int row, std::string_view text) override;
    void setAbbreviationCell(int row, int column, std::string_view text) override;
    void setEquationExpression(std::string_view text) override;

protected:
    ui::WindowProps Properties() const override;
    std::span<const ui::Row> Layout() const override;
    void Bind() override;
    void AddMenuHandlers() override;

private:
    // Lists
    void sectionList_Open(ui::Control &);
    void sectionList_Change(ui::ListBox &);
    bool sectionList_KeyDown(ui::ListBox &, const QString &key);
    void equationList_Open(ui::Control &);
    void equationList_Change(ui::ListBox &);
    bool equationList_KeyDown(ui::ListBox &, const QString &key);
    // Rows
    bool eqRectangle_MouseDown(int index);
    void eqField_TextChange(ui::TextField &);
    bool eqField_KeyDown(ui::TextField &, const QString &key);
    bool eqField_MouseDown(ui::TextField &, int x, int y);
    void eqField_KeyUp(ui::TextField &, const QString &key);
    // Sweep
    void varSlider_ValueChanged(ui::Slider &);
    void forwardOneButton_Action(ui::PushButton &);
    void backOneButton_Action(ui::PushButton &);
    void initalSliderVal_TextChange(ui::TextField &);
    // A typed value moves the slider to its nearest step, writing nothing.
    void sliderFollowsTypedValue(ui::TextField &);
    // Picture and abbreviations
    void formulaCanvas_Paint(ui::Canvas &, Graphics &g);
    void abbreviationListbox_Open(ui::Control &);
    bool abbreviationListbox_CellBackgroundPaint(ui::ListBox &, Graphics &g, int row, int column);
    void abbreviationListbox_Change(ui::ListBox &);
    // Toolbar
    void FormulaToolbar1_Action(ui::Toolbar &, const QString &caption);

    // A row made the unknown by its box or the Select menu.
    void chooseUnknown(int index);
    void setDot(int row, ui::Color c);
    void setBox(int row, ui::Color c);
    void setSweepEnabled(bool enabled);

    // The controls every keystroke touches, kept as they are made: a lookup
    // by name costs more than the solve itself.
    template <class C>
    void keep(const ui::Ctl<C> &h, QPointer<C> &slot);
    template <class C>
    void keep(const ui::Ctl<C> &h, std::array<QPointer<C>, 5> &kept);
    ui::TextField *field(int row) const { return row >= 0 && row < 5 ? fields_[static_cast<std::size_t>(row)].data() : nullptr; }
    QPointer<ui::ListBox> sectionList_, equationList_;
    std::array<QPointer<ui::TextField>, 5> fields_;
    std::array<QPointer<ui::Shape>, 5> dots_, boxes_;
    std::array<QPointer<ui::Label>, 5> varTexts_, unitTexts_;
    QPointer<ui::Label> slideVarName_, slideUnitName_, toText_, incText_, eqExpression_;
    QPointer<ui::TextField> initalSliderVal_, finalSliderVal_;
    QPointer<ui::Slider> varSlider_;
    QPointer<ui::PushButton> backOneButton_, forwardOneButton_;

    // While a row's text change is handled, the lists cannot change: their
    // selected rows are read once, at the outermost change, and reused by the
    // solve and the nested solve that the written result sets off.
    class SelectionHeld;
    bool selectionHeld_ = false;
    int heldSection_ = -1, heldEquation_ = -1;

    SolverMemory memory_;
    std::int64_t changeEventFlag_ = 0;
    std::int64_t launchComplete_ = 0;
    std::int64_t fieldInputSelection_ = 0;
    bool sliderFollowingTyping_ = false;
    pictures::Picture formulaGraphicName_;
};

// Registers the solver window in the window registry under "formulaWindow".
void registerWindows();

} // namespace velmora::formulas
