#pragma once
// Windows of Velmora: one implicit instance per window class, built from a
// layout table, controls reached by handle (and control arrays by handle + index),
// events bound to the window's handler methods, menu handlers by item name.
//
// A window class declares each control once, as a typed handle
// (platform/handle.h), and uses the handle in its layout row, its lookups and
// its bindings:
//
//   #include "platform/window.h"
//   namespace ui = velmora::ui;
//
//   namespace speedWindow_ctl {
//   inline constexpr ui::Ctl<ui::TextField> field{"field"}; // an array: field(0), field(1)
//   inline constexpr ui::Ctl<ui::Label> result{"result"};
//   inline constexpr ui::Ctl<ui::PushButton> go{"go"};
//   } // namespace speedWindow_ctl
//
//   class speedWindow : public ui::Window {
//   protected:
//       ui::WindowProps Properties() const override
//       {
//           return ui::WindowProps{}.Title("Speed").Size(300, 200).Type(ui::Frame::Document);
//       }
//       std::span<const ui::Row> Layout() const override
//       {
//           namespace ctl = speedWindow_ctl;
//           static constexpr ui::Row rows[] = {
//               ui::Row{ctl::field, 0, 10, 10, 80, 22}.Text("0"),
//               ui::Row{ctl::field, 1, 10, 40, 80, 22}.Text("0"),
//               ui::Row{ctl::result, 10, 70, 200, 20},
//               ui::Row{ctl::go, 10, 100, 80, 22}.Text("Go").Default(),
//           };
//           return rows;
//       }
//       // Called before the controls are created; each binding is applied
//       // to its control right after that control got its laid-out values.
//       void Bind() override
//       {
//           bind(speedWindow_ctl::field, &ui::TextField::TextChange, &speedWindow::field_TextChange);
//           bind(speedWindow_ctl::go, &ui::PushButton::Action, &speedWindow::go_Action);
//       }
//       void AddMenuHandlers() override
//       {
//           addMenuHandler("FileCloseWindow", [this] { Close(); return true; });
//       }
//       void Event_Open() override { get(speedWindow_ctl::field, 0)->SetText("1"); } // raises field_TextChange
//
//   private:
//       void field_TextChange(ui::TextField &f)
//       {
//           get(speedWindow_ctl::result)->SetText(f.Text() + " m/s, row " + QString::number(f.Index()));
//       }
//       void go_Action(ui::PushButton &)
//       {
//           get(speedWindow_ctl::field, 1)->SetText(get(speedWindow_ctl::field, 0)->Text());
//       }
//   };
//
//   // Anywhere: creates the window on first use (and again after a close).
//   ui::implicit<speedWindow>().Show();
//   // Only if it exists now; never brings a closed window back.
//   if (auto *w = ui::existing<speedWindow>()) w->get(speedWindow_ctl::result)->SetText("");
//
// Build order: Properties (menu bar, then window properties) -> Bind ->
// CreateControls (each control: created, given its values, registered, bound)
// -> each control's Open in creation order -> AddMenuHandlers -> Event_Open ->
// shown if WindowProps::visible. Activate runs on every activation.
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/control_listbox.h"
#include "platform/controls.h"
#include "platform/html_view.h"
#include "platform/keys.h"
#include "platform/layout.h"
#include "platform/menu.h"
#include "platform/timer.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

namespace velmora::ui {

// Window kinds by the framework's frame numbers.
enum class Frame {
    Document = 0,       // a plain top-level window
    Floating = 3,       // stays in front of the application's document windows
    GlobalFloating = 7, // stays in front of every window
    Sheet = 8,          // a plain non-modal window here
};

// Placement of a newly shown window.
enum class Placement { Default = 0, ParentWindow = 1, MainScreen = 2 };

struct WindowProps {
    const char *title = "Untitled";
    int width = 300, height = 300; // content area, menu bar and toolbar excluded
    int minWidth = 64, minHeight = 64;
    int maxWidth = 32000, maxHeight = 32000;
    Frame frame = Frame::Document;
    Placement placement = Placement::Default;
    bool closeButton = true, minimizeButton = true, maximizeButton = true;
    bool resizeable = true;
    Color background{}; // invalid = the platform's default
    bool visible = true; // shown when built
    bool menuBarVisible = true;
    MenuBar *menuBar = nullptr; // nullptr = the application's bar
    bool equalTextFires = false; // text fields raise TextChange also for equal text

    constexpr WindowProps Title(const char *t) const { WindowProps p = *this; p.title = t; return p; }
    constexpr WindowProps Size(int w, int h) const { WindowProps p = *this; p.width = w; p.height = h; return p; }
    constexpr WindowProps MinSize(int w, int h) const { WindowProps p = *this; p.minWidth = w; p.minHeight = h; return p; }
    constexpr WindowProps MaxSize(int w, int h) const { WindowProps p = *this; p.maxWidth = w; p.maxHeight = h; return p; }
    constexpr WindowProps Type(ui::Frame f) const { WindowProps p = *this; p.frame = f; return p; }
    constexpr WindowProps Place(Placement pl) const { WindowProps p = *this; p.placement = pl; return p; }
    constexpr WindowProps Buttons(bool close, bool minimize, bool maximize) const { WindowProps p = *this; p.closeButton = close; p.minimizeButton = minimize; p.maximizeButton = maximize; return p; }
    constexpr WindowProps Resizeable(bool r) const { WindowProps p = *this; p.resizeable = r; return p; }
    constexpr WindowProps Background(Color c) const { WindowProps p = *this; p.background = c; return p; }
    constexpr WindowProps Visible(bool v) const { WindowProps p = *this; p.visible = v; return p; }
    constexpr WindowProps MenuBarVisible(bool v) const { WindowProps p = *this; p.menuBarVisible = v; return p; }
    WindowProps Menus(MenuBar *b) const { WindowProps p = *this; p.menuBar = b; return p; }
    constexpr WindowProps EqualTextFires(bool e = true) const { WindowProps p = *this; p.equalTextFires = e; return p; }
};

class Window : public QMainWindow {
public:
    Window();
    ~Window() override;

    // Runs the whole build order once; implicit<W>() calls it.
    void build();
    bool isBuilt() const { return m_built; }

    // ---- controls by name
    Control *controlByName(const QString &name, int index = kNoIndex) const;
    template <class C>
    C *control(const QString &name, int index = kNoIndex) const
    {
        return dynamic_cast<C *>(controlByName(name, index));
    }
    // The control a handle names (element `index` of an array); nullptr
    // before the build, after a close, or outside the array.
    template <class C>
    C *get(const Ctl<C> &h, int index = kNoIndex) const
    {
        return dynamic_cast<C *>(controlByName(QLatin1String(h.name), index));
    }
    // Number of elements of a control array (highest index + 1), 0 if none.
    int arraySize(const QString &name) const;
    const std::vector<Control *> &controls() const { return m_order; }
    // The window's layout table, for the checks every window is held to.
    std::span<const Row> layoutRows() const { return Layout(); }
    // Creates the rows' controls in order. The default CreateControls calls it
    // with Layout(); a window with layout parts calls it once per part.
    void createFrom(std::span<const Row> rows);
    // Creates one control outside the tables (generated tiles and the like).
    Control *createControl(const Row &row);

    // ---- window properties
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString &t) { setWindowTitle(t); }
    int Width() const { return m_w; }
    int Height() const { return m_h; }
    // Content size; runs Resizing/Resized at once when it changes.
    void SetWidth(int w);
    void SetHeight(int h);
    void SetSize(int w, int h);
    int MinWidth() const { return m_minW; }
    int MinHeight() const { return m_minH; }
    int MaxWidth() const { return m_maxW; }
    int MaxHeight() const { return m_maxH; }
    void SetMinWidth(int v);
    void SetMinHeight(int v);
    void SetMaxWidth(int v);
    void SetMaxHeight(int v);
    int Left() const;
    int Top() const;
    void SetLeft(int x);
    void SetTop(int y);
    ui::Frame FrameKind() const { return m_frame; }
    void SetFrame(ui::Frame f);
    Color BackColor() const { return m_background; }
    void SetBackColor(Color c);
    bool EqualTextFires() const { return m_equalTextFires; }
    void SetEqualTextFires(bool e) { m_equalTextFires = e; }
    QWidget *content() const { return m_content; }
    // Whether any part of a widget of the content area can be seen: shown,
    // and inside the content area and every container it lies in. Tab passes
    // over a widget that cannot be seen, and a window never starts on one.
    bool canBeSeen(const QWidget *w) const;
    // Re-fits the frame around the content area (after the bars changed).
    void refreshFrame();
    QMenuBar *windowMenuBar() const { return m_menuBar; }
    ui::Toolbar *toolbar() const { return m_toolbar; }

    // Visible=true only shows; Show also raises and activates.
    bool Visible() const { return m_visibleFlag; }
    void SetVisible(bool v);
    void Show();
    void Hide() { SetVisible(false); }
    // Closes and destroys the window; its accessor makes a new one next time.
    void Close();
    bool isClosing() const { return m_closing; }

    // ---- menu handlers
    using MenuHandler = std::function<bool(int index)>;
    void addMenuHandler(const QString &name, MenuHandler h);
    void addMenuHandler(const QString &name, std::function<bool()> h);
    bool hasMenuHandler(const QString &name) const;
    // Runs this window's handler; false if it has none or it returned false.
    bool runMenuHandler(const QString &name, int index);

    // ---- events the window class overrides (public so tests can raise them)
    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}
    virtual void Event_Resizing() {}
    virtual void Event_Resized() {}
    // Draws under the controls, after the background colour and backdrop.
    virtual void Event_Paint(Graphics &) {}
    // Every item is always enabled; windows may still override it.
    virtual void Event_EnableMenuItems() {}

    // The backdrop drawn under the window's paint and controls (nullptr = none).
    void SetBackdrop(const PicturePtr &p);
    PicturePtr Backdrop() const { return m_backdrop; }

protected:
    virtual WindowProps Properties() const { return {}; }
    virtual std::span<const Row> Layout() const { return {}; }
    virtual void Bind() {}
    virtual void CreateControls() { createFrom(Layout()); }
    virtual void AddMenuHandlers() {}

    // Binds an event of every control of this name (all array elements).
    void on(const QString &name, std::function<void(Control &)> binder);
    // Runs `setup` on every control of the handle (all array elements) as it
    // is made, for wiring that is more than one event.
    template <class C, class F>
    void on(const Ctl<C> &h, F setup)
    {
        on(QLatin1String(h.name), [setup](Control &c) {
            if (auto *cc = dynamic_cast<C *>(&c))
                setup(*cc);
        });
    }
    template <class C, class Fn, class W, class R, class... A>
    void bind(const QString &name, std::function<Fn> C::*event, R (W::*method)(A...))
    {
        W *self = static_cast<W *>(this);
        on(name, [event, self, method](Control &c) {
            if (auto *cc = dynamic_cast<C *>(&c))
                (cc->*event) = [self, method](A... a) -> R { return (self->*method)(std::forward<A>(a)...); };
        });
    }
    template <class C, class Fn, class L>
    void bind(const QString &name, std::function<Fn> C::*event, L &&fn)
    {
        on(name, [event, fn = std::forward<L>(fn)](Control &c) {
            if (auto *cc = dynamic_cast<C *>(&c))
                (cc->*event) = fn;
        });
    }

    // The same, by handle.
    template <class H, class C, class Fn, class W, class R, class... A>
        requires std::is_base_of_v<C, typename H::Class>
    void bind(const H &h, std::function<Fn> C::*event, R (W::*method)(A...))
    {
        bind(QLatin1String(h.name), event, method);
    }
    template <class H, class C, class Fn, class L>
        requires std::is_base_of_v<C, typename H::Class> && (!std::is_member_function_pointer_v<std::decay_t<L>>)
    void bind(const H &h, std::function<Fn> C::*event, L &&fn)
    {
        bind(QLatin1String(h.name), event, std::forward<L>(fn));
    }

    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class ContentArea;
    void applyProps(const WindowProps &p);
    void applyLimits();
    int chromeHeight() const;
    void applyAnchors();
    void applyTabOrder();
    void notifyResized();
    void placeOnShow();
    void setupControl(Control *c, const Row &row, QWidget *parentWidget);
    QWidget *containerFor(const Row &row);

    QWidget *m_content = nullptr;
    QMenuBar *m_menuBar = nullptr;
    ui::Toolbar *m_toolbar = nullptr;
    std::vector<Control *> m_order;
    std::vector<int> m_tabIndex;
    std::multimap<QString, std::function<void(Control &)>> m_bindings;
    std::map<QString, MenuHandler> m_menuHandlers;
    std::map<QString, std::map<int, Control *>> m_byName;
    int m_w = 300, m_h = 300;
    int m_minW = 64, m_minH = 64, m_maxW = 32000, m_maxH = 32000;
    int m_notifiedW = -1, m_notifiedH = -1;
    ui::Frame m_frame = ui::Frame::Document;
    Placement m_placement = Placement::Default;
    Color m_background{};
    PicturePtr m_backdrop;
    bool m_equalTextFires = false;
    bool m_visibleFlag = false;
    bool m_built = false;
    bool m_closing = false;
    bool m_placed = false;
    bool m_wasActive = false;
};

// ---- the implicit instances
namespace detail {
Window *findInstance(std::type_index t);
void registerInstance(std::type_index t, Window *w);
void forgetInstance(Window *w);
} // namespace detail

// The window's one instance, created and built on first use and again after
// it was closed.
template <class W>
W &implicit()
{
    if (auto *w = detail::findInstance(typeid(W)))
        return *static_cast<W *>(w);
    auto *w = new W();
    detail::registerInstance(typeid(W), w);
    w->build();
    return *w;
}

// The instance if one exists now (not closed), else nullptr; creates nothing.
template <class W>
W *existing()
{
    return static_cast<W *>(detail::findInstance(typeid(W)));
}

// Every open implicit window, in creation order.
std::vector<Window *> openWindows();

// Closes every window, as quitting does, so each Event_Close still runs.
void closeAllWindows();

} // namespace velmora::ui
