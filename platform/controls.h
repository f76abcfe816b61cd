#pragma once
// The standard control kinds. Each is its Qt widget and a Control at once, so
// tests can drive the widget directly. Events are public std::function members
// named after the event; each receives the control first (for control arrays
// the handler reads Index()). Handlers are bound by the window after the
// control has all its laid-out values, so building a window runs none of them.
#include "platform/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QTabBar;
class QKeyEvent;

namespace velmora::ui {

// Font, colour and alignment helpers shared by the text-bearing kinds.
void applyFont(QWidget *w, const char *family, double size, bool bold, bool italic, bool underline);
Qt::Alignment toQtAlignment(Align a, bool multiline);

// ---------------------------------------------------------------- Label
class Label : public QLabel, public Control {
public:
    explicit Label(QWidget *parent);
    QWidget *widget() override { return this; }

    // The text exactly as set, CR and CR LF included.
    QString Text() const { return m_text; }
    void SetText(const QString &t);
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool m);
    void SetTextColor(Color c);
    void SetBackColor(Color c); // opaque label with this background
    void SetTransparent(bool t);
    void SetTextSize(double points);
    void SetBold(bool b);
    void SetItalic(bool i);
    void SetUnderline(bool u);
    void SetAlignment(Align a);

    std::function<bool(Label &, int x, int y)> MouseDown;
    std::function<void(Label &, int x, int y)> MouseUp;

    // The font the label's line is drawn in: its own font, with the line
    // moved and made smaller only as far as the glyphs need to stay inside
    // the label's box. The box itself never moves or grows, so
    // a caption never runs under the control beside it.
    QFont shownFont() const;
    // Where the shown glyphs are drawn, in the label's coordinates (empty
    // for no text); a multiline label's text gives way in font as well, so
    // that its last line is whole.
    QRect shownInk() const;
    // The text drawn: the whole text, or for a single line too long even at
    // the smallest size its start and an ellipsis.
    QString shownText() const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    struct LinePlacement {
        QFont font;
        QPoint shift; // pixels the line moves from where its alignment puts it
        QString text;
        Qt::Alignment align;
    };
    LinePlacement placeLine() const;
    void refreshShown();
    QString m_text;
    bool m_multiline = false;
    bool m_pressClaimed = false;
    Align m_align = Align::Default;
};

// ---------------------------------------------------------------- TextField
class TextField : public QLineEdit, public Control {
public:
    explicit TextField(QWidget *parent);
    QWidget *widget() override { return this; }

    QString Text() const { return text(); }
    // Equal text raises nothing (unless the window's policy says otherwise);
    // any other text raises TextChange inside this call.
    void SetText(const QString &t);
    // React to the user's edits only; code writes stay silent.
    void SetUserEditsOnly(bool on);
    bool UserEditsOnly() const { return m_userOnly; }

    void SelectAll() { selectAll(); }
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);
    void SetTextColor(Color c);
    void SetBackColor(Color c);
    void SetBorder(bool b);
    void SetAlignment(Align a);
    void SetReadOnly(bool r) { setReadOnly(r); }
    void SetTextSize(double points);
    void SetBold(bool b);
    // An input mask in the framework's syntax ("999999999.####", "0.##"). It
    // restricts typing only; text written by code is kept as written. Setting
    // the same mask again changes nothing and raises nothing.
    void SetMask(const QString &mask);
    QString Mask() const { return m_mask; }

    std::function<void(TextField &)> TextChange;
    std::function<bool(TextField &, const QString &key)> KeyDown;
    std::function<void(TextField &, const QString &key)> KeyUp;
    std::function<bool(TextField &, int x, int y)> MouseDown;
    std::function<void(TextField &)> GotFocus;
    std::function<void(TextField &)> LostFocus;

    void fireTextChange();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    void connectChange();
    QMetaObject::Connection m_conn;
    bool m_userOnly = false;
    bool m_swallowMouse = false;
    QString m_mask;
    int m_typing = 0; // inside the handling of the user's keystroke
};

// ---------------------------------------------------------------- PushButton / BevelButton
class PushButton : public QPushButton, public Control {
public:
    explicit PushButton(QWidget *parent, Kind kind = Kind::PushButton);
    QWidget *widget() override { return this; }

    QString Caption() const { return text(); }
    void SetCaption(const QString &c) { setText(c); }
    // Pressing from code runs Action as a click does; a disabled button does nothing.
    void Push() { click(); }
    // Return/Enter press the default button, Esc the cancel button, when
    // visible and enabled and the key was not taken by the focused control.
    bool IsDefault() const { return m_default; }
    void SetDefault(bool d) { m_default = d; }
    bool IsCancel() const { return m_cancel; }
    void SetCancel(bool c) { m_cancel = c; }
    void SetIcon(const QIcon &icon) { setIcon(icon); }

    std::function<void(PushButton &)> Action;

private:
    bool m_default = false;
    bool m_cancel = false;
};

// ---------------------------------------------------------------- CheckBox
class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget *parent);
    QWidget *widget() override { return this; }

    bool Value() const { return isChecked(); }
    // A change by code raises Action like a click does; the same value raises nothing.
    void SetValue(bool v) { setChecked(v); }
    QString Caption() const { return text(); }
    void SetCaption(const QString &c) { setText(c); }

    std::function<void(CheckBox &)> Action;
};

// ---------------------------------------------------------------- SegmentedControl
class SegmentedControl : public QWidget, public Control {
public:
    explicit SegmentedControl(QWidget *parent);
    QWidget *widget() override { return this; }

    void AddSegment(const QString &title, int width);
    int SegmentCount() const { return int(m_buttons.size()); }
    QString SegmentTitle(int i) const;
    // Selecting from code changes only the selection; Action runs for clicks.
    void SetSelected(int i);
    int Selected() const;
    QPushButton *segmentButton(int i) const;

    std::function<void(SegmentedControl &, int index)> Action;

private:
    void layoutSegments();
    QButtonGroup *m_group;
    std::vector<QPushButton *> m_buttons;
    std::vector<int> m_widths;
};

// ---------------------------------------------------------------- PagePanel / TabPanel
// Pages cover the whole panel, so controls on a page keep window coordinates
// relative to the panel's own origin. A TabPanel adds a tab bar on top.
class PagePanel : public QWidget, public Control {
public:
    PagePanel(QWidget *parent, Kind kind);
    QWidget *widget() override { return this; }

    int PanelCount() const { return int(m_pages.size()); }
    void AddPage(const QString &caption = {});
    QWidget *page(int i) const;
    int Value() const { return m_value; }
    // Counts from 0. -1 or a page that does not exist leaves the panel as it is.
    void SetValue(int v);
    QTabBar *tabBar() const { return m_tabs; }
    void SetWidth(int w) override;
    void SetHeight(int h) override;

    // Another page chosen, by the user or by code.
    std::function<void(PagePanel &)> Change;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void show(int v, bool fire);
    std::vector<QWidget *> m_pages;
    QTabBar *m_tabs = nullptr;
    int m_value = -1;
};
using TabPanel = PagePanel;

// ---------------------------------------------------------------- DisclosureTriangle
class DisclosureTriangle : public QWidget, public Control {
public:
    explicit DisclosureTriangle(QWidget *parent);
    QWidget *widget() override { return this; }
    bool Value() const { return m_value; }
    void SetValue(bool v);
    std::function<void(DisclosureTriangle &)> Action;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool m_value = false;
};

// ---------------------------------------------------------------- Placard, Separator, GroupBox
class Placard : public QFrame, public Control {
public:
    explicit Placard(QWidget *parent);
    QWidget *widget() override { return this; }
};

class Separator : public QFrame, public Control {
public:
    explicit Separator(QWidget *parent);
    QWidget *widget() override { return this; }
};

class GroupBox : public QGroupBox, public Control {
public:
    explicit GroupBox(QWidget *parent);
    QWidget *widget() override { return this; }
    // Leading blanks are kept as written.
    QString Caption() const { return title(); }
    void SetCaption(const QString &c) { setTitle(c); }
};

// ---------------------------------------------------------------- Shapes
// Rectangle, RoundRectangle and Oval: filled shapes with a border whose
// colours and width change at run time; they can contain controls.
class Shape : public QWidget, public Control {
public:
    Shape(QWidget *parent, Kind kind);
    QWidget *widget() override { return this; }
    Color FillColor() const { return m_fill; }
    void SetFillColor(Color c);
    Color BorderColor() const { return m_topLeft; }
    void SetBorderColor(Color c); // both edges
    void SetTopLeftColor(Color c);
    void SetBottomRightColor(Color c);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int w);
    void SetCorners(int w, int h);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Color m_fill = rgb(255, 255, 255);
    Color m_topLeft = rgb(0, 0, 0);
    Color m_bottomRight = rgb(0, 0, 0);
    int m_borderWidth = 1;
    int m_cornerW = 16, m_cornerH = 16;
};
using Rectangle = Shape;
using RoundRectangle = Shape;
using Oval = Shape;

// ---------------------------------------------------------------- Line
// From (X1, Y1) to (X2, Y2) in window content coordinates; may reach past the window.
class Line : public QWidget, public Control {
public:
    explicit Line(QWidget *parent);
    QWidget *widget() override { return this; }
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void SetPoints(int x1, int y1, int x2, int y2);
    void SetX1(int v) { SetPoints(v, m_y1, m_x2, m_y2); }
    void SetY1(int v) { SetPoints(m_x1, v, m_x2, m_y2); }
    void SetX2(int v) { SetPoints(m_x1, m_y1, v, m_y2); }
    void SetY2(int v) { SetPoints(m_x1, m_y1, m_x2, v); }
    int LineWidth() const { return m_width; }
    void SetLineWidth(int w);
    Color LineColor() const { return m_color; }
    void SetLineColor(Color c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void place();
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_width = 1;
    Color m_color = rgb(0, 0, 0);
};

// ---------------------------------------------------------------- Toolbar
// Captioned tool buttons (icon above caption, no tooltip) and flexible spaces;
// one Action receives the pressed item's caption.
namespace detail {
// The largest caption size from `base` down to `smallest` whose width
// `needed` (growing with the size) fits in `width`; `smallest` when none does.
int largestFittingSize(int base, int smallest, int width, const std::function<int(int)> &needed);
} // namespace detail

class Toolbar : public QToolBar, public Control {
public:
    explicit Toolbar(QWidget *parent);
    QWidget *widget() override { return this; }
    QAction *AddButton(const QString &caption, const QIcon &icon = {});
    void AddFlexibleSpace();
    int Count() const { return int(m_items.size()); }
    QAction *item(const QString &caption) const;
    // Presses the item with this caption as a click would.
    void Press(const QString &caption);

    std::function<void(Toolbar &, const QString &caption)> Action;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Every item belongs on the bar: at a width too narrow for the captions
    // the caption font gives way (down to a floor) before an item would go
    // into the overflow menu.
    void fitCaptions();
    int neededWidth(int pixelSize) const;

    std::vector<QAction *> m_items;
    int m_basePixelSize = 0;
    int m_fittedFor = -1;
};

// ---------------------------------------------------------------- PopupMenu
class PopupMenu : public QComboBox, public Control {
public:
    explicit PopupMenu(QWidget *parent);
    QWidget *widget() override { return this; }

    // Adding rows never selects a row and never raises Change.
    void AddRow(const QString &text);
    void AddRows(const QStringList &rows);
    // A separator keeps its row index but cannot be chosen.
    void AddSeparator();
    void InsertRow(int row, const QString &text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const { return count(); }
    QString List(int row) const;
    // -1 = no row selected.
    int ListIndex() const { return currentIndex(); }
    // Raises Change when the index changes; the same index raises nothing.
    // Out-of-range indexes are ignored.
    void SetListIndex(int i);
    QString Text() const;
    void SetRowTag(int row, const QVariant &tag);
    QVariant RowTag(int row) const;

    std::function<void(PopupMenu &)> Change;

    // The open list is at least as wide as its longest row, so no row is cut.
    void showPopup() override;

private:
    bool m_silent = false;
};

// ---------------------------------------------------------------- ComboBox (editable)
class ComboBox : public QComboBox, public Control {
public:
    explicit ComboBox(QWidget *parent);
    QWidget *widget() override { return this; }

    // Adding rows changes neither the text nor the selection.
    void AddRow(const QString &text);
    void DeleteAllRows();
    int ListCount() const { return count(); }
    QString List(int row) const;
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int i);
    QString Text() const { return currentText(); }
    void SetText(const QString &t);

    // A row picked or a key typed.
    std::function<void(ComboBox &)> TextChange;
    std::function<void(ComboBox &)> Change;

private:
    bool m_silent = false;
};

// ---------------------------------------------------------------- Slider
class Slider : public QSlider, public Control {
public:
    explicit Slider(QWidget *parent);
    QWidget *widget() override { return this; }

    int Value() const { return value(); }
    // A value beyond the range stays at the nearer end; a change raises ValueChanged.
    void SetValue(int v);
    // For values computed in floating point: not finite = no change; truncated
    // toward zero and clamped into the range.
    void SetValue(double v);
    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }
    // Changing the range never raises ValueChanged, even when it moves the value.
    void SetMinimum(int v);
    void SetMaximum(int v);
    void SetRange(int lo, int hi);
    int LineStep() const { return singleStep(); }
    void SetLineStep(int s) { setSingleStep(s); }
    int PageStep() const { return pageStep(); }
    void SetPageStep(int s) { setPageStep(s); }
    bool LiveScroll() const { return hasTracking(); }
    void SetLiveScroll(bool l) { setTracking(l); }
    // Vertical sliders have their minimum at the top.
    void SetVertical(bool v);

    std::function<void(Slider &)> ValueChanged;

private:
    void applyRange();
    int m_min = 0, m_max = 100;
};

} // namespace velmora::ui
