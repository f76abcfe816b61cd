#pragma once
// formulaWindow: the formula solver, the program's main window. The section
// and equation lists choose an equation, five variable rows hold its values,
// one row is the unknown and is solved at every keystroke through the
// section's catalogue routine, and the sweep slider drives the input row.
#include <cstdint>

#include "formulas/window/frame.h"
#include "formulas/window/memory.h"
#include "pictures/pictures.h"
#include "platform/window.h"

namespace velmora::formulas {

namespace ui = velmora::ui;

class formulaWindow : public ui::Window, public FrameHost {
public:
    formulaWindow();

    // ---- controls
    ui::ListBox *sectionList() const { return control<ui::ListBox>("sectionList"); }
    ui::ListBox *equationList() const { return control<ui::ListBox>("equationList"); }
    ui::Label *formulaName() const { return control<ui::Label>("formulaName"); }
    ui::Label *formulaNameDropShadow() const { return control<ui::Label>("formulaNameDropShadow"); }
    ui::Label *descriptionText() const { return control<ui::Label>("descriptionText"); }
    ui::ListBox *abbreviationListbox() const { return control<ui::ListBox>("abbreviationListbox"); }
    ui::Canvas *formulaCanvas() const { return control<ui::Canvas>("formulaCanvas"); }
    ui::Shape *formularect() const { return control<ui::Shape>("formularect"); }
    ui::Label *eqExpression() const { return control<ui::Label>("eqExpression"); }
    ui::Label *slideVarName() const { return control<ui::Label>("slideVarName"); }
    ui::Label *toText() const { return control<ui::Label>("toText"); }
    ui::Label *slideUnitName() const { return control<ui::Label>("slideUnitName"); }
    ui::Label *incText() const { return control<ui::Label>("incText"); }
    ui::TextField *initalSliderVal() const { return control<ui::TextField>("initalSliderVal"); }
    ui::TextField *finalSliderVal() const { return control<ui::TextField>("finalSliderVal"); }
    ui::Slider *varSlider() const { return control<ui::Slider>("varSlider"); }
    ui::PushButton *backOneButton() const { return control<ui::PushButton>("backOneButton"); }
    ui::PushButton *forwardOneButton() const { return control<ui::PushButton>("forwardOneButton"); }
    ui::Shape *sliderRoundRec() const { return control<ui::Shape>("sliderRoundRec"); }
    ui::Shape *blueRectangle() const { return control<ui::Shape>("blueRectangle"); }
    ui::Shape *blueRectangle1() const { return control<ui::Shape>("blueRectangle1"); }
    ui::Shape *blueRectangle2() const { return control<ui::Shape>("blueRectangle2"); }
    ui::Shape *descriptionRectangle() const { return control<ui::Shape>("descriptionRectangle"); }
    ui::Shape *descriptionRectangleSquare() const { return control<ui::Shape>("descriptionRectangleSquare"); }
    ui::Shape *RoundRectangle1() const { return control<ui::Shape>("RoundRectangle1"); }
    ui::Toolbar *FormulaToolbar1() const { return control<ui::Toolbar>("FormulaToolbar1"); }
    // The row arrays; nullptr outside 0..4.
    ui::Shape *eqRectangle(int i) const { return control<ui::Shape>("eqRectangle", i); }
    ui::Shape *eqOval(int i) const { return control<ui::Shape>("eqOval", i); }
    ui::Label *varText(int i) const { return control<ui::Label>("varText", i); }
    ui::TextField *eqField(int i) const { return control<ui::TextField>("eqField", i); }
    ui::Label *unitText(int i) const { return control<ui::Label>("unitText", i); }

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

    SolverMemory memory_;
    std::int64_t changeEventFlag_ = 0;
    std::int64_t launchComplete_ = 0;
    std::int64_t fieldInputSelection_ = 0;
    pictures::Picture formulaGraphicName_;
};

// Registers the solver window with the application under "formulaWindow".
void registerWindows();

} // namespace velmora::formulas
