#pragma once
// The common ground of every control: its kind, name and array index, the
// window it belongs to, and the properties all kinds share (position in window
// content coordinates, own visibility flag, enabled state, help tag, focus).
#include <QColor>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace velmora {
class Graphics;
}

namespace velmora::ui {

class Window;

// RGB(r, g, b[, a]) as the windows write it; a is the transparency, 0 = opaque.
struct Color {
    // A byte a channel: layout tables hold four colours a row.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool valid = false;
    constexpr bool operator==(const Color &) const = default;
    QColor toQColor() const { return QColor(r, g, b, 255 - a); }
};
constexpr Color rgb(int r, int g, int b, int a = 0)
{
    auto channel = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Color{channel(r), channel(g), channel(b), channel(a), true};
}
constexpr Color noColor() { return Color{}; }

enum class Kind {
    Label,
    TextField,
    PushButton,
    BevelButton,
    CheckBox,
    SegmentedControl,
    PagePanel,
    TabPanel,
    DisclosureTriangle,
    Placard,
    Separator,
    GroupBox,
    Line,
    Rectangle,
    RoundRectangle,
    Oval,
    Toolbar,
    PopupMenu,
    ComboBox,
    ListBox,
    Slider,
    Canvas,
    HTMLViewer,
    Timer,
};

const char *kindName(Kind k);

// Text alignment of labels, fields and list columns (0 default = left).
enum class Align { Default = 0, Left = 1, Center = 2, Right = 3 };

// An index of -1 means the control belongs to no control array.
constexpr int kNoIndex = -1;

class Control {
public:
    Control(Kind kind) : m_kind(kind) {}
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Kind kind() const { return m_kind; }
    const QString &Name() const { return m_name; }
    int Index() const { return m_index; }
    Window *ownerWindow() const { return m_window; }

    // The Qt widget behind the control (nullptr for timers).
    virtual QWidget *widget() = 0;

    // The control's own flag: a control inside a hidden container or on a page
    // not shown still reads true here if it was not hidden itself.
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool e);

    // Position and size in window content coordinates, also inside containers.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetLeft(int x);
    virtual void SetTop(int y);
    virtual void SetWidth(int w);
    virtual void SetHeight(int h);

    QString HelpTag() const;
    void SetHelpTag(const QString &t);

    void SetFocus();
    void Refresh();

    // Runs once after the whole window has been built, in creation order.
    std::function<void(Control &)> Open;

    // Anchors to the container's edges, applied when the container resizes.
    bool LockLeft = true, LockTop = true, LockRight = false, LockBottom = false;

protected:
    friend class Window;
    friend class Builder;
    Kind m_kind;
    QString m_name;
    int m_index = kNoIndex;
    Window *m_window = nullptr;
    bool m_visible = true;
    bool m_enabled = true;
    // Geometry and container size when the anchors were taken.
    int m_anchorL = 0, m_anchorT = 0, m_anchorR = 0, m_anchorB = 0;
    bool m_anchored = false;
};

// Window content origin of a widget's top-left corner.
QPoint contentOrigin(QWidget *w);

} // namespace velmora::ui
