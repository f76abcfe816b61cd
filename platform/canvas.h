#pragma once
// Canvas: a drawing surface with a backdrop drawn under its Paint handler and
// mouse events in canvas coordinates.
//
// Mouse rules: MouseMove fires on every move with no button held; MouseDown
// returns true to receive the MouseDrag and MouseUp of that press, false sends
// neither; MouseEnter/MouseExit on hover. Canvases never take the focus.
#include "platform/control.h"
#include "platform/graphics.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

namespace velmora::ui {

class Canvas : public QWidget, public Control {
public:
    explicit Canvas(QWidget *parent);
    QWidget *widget() override { return this; }

    // Drawn at the top-left corner under whatever Paint draws; shared, so
    // later drawing into the picture shows at the next paint. nullptr = none.
    void SetBackdrop(const PicturePtr &p);
    PicturePtr Backdrop() const { return m_backdrop; }
    // Redraws the whole canvas (background erased, then backdrop and Paint).
    void Refresh(bool eraseBackground = true);
    // Opaque canvases fill their rectangle with this colour before painting.
    void SetBackColor(Color c);

    std::function<void(Canvas &, Graphics &)> Paint;
    std::function<bool(Canvas &, int64_t x, int64_t y)> MouseDown;
    std::function<void(Canvas &, int64_t x, int64_t y)> MouseDrag;
    std::function<void(Canvas &, int64_t x, int64_t y)> MouseUp;
    std::function<void(Canvas &, int64_t x, int64_t y)> MouseMove;
    std::function<void(Canvas &)> MouseEnter;
    std::function<void(Canvas &)> MouseExit;
    std::function<void(Canvas &, int64_t x, int64_t y)> DoubleClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    PicturePtr m_backdrop;
    Color m_back{};
    bool m_pressClaimed = false;
    bool m_pressed = false;
};

// Runs a paint handler on a Graphics context drawing through this painter onto
// an area of w x h pixels. The one place where widgets meet the drawing layer.
void paintWithGraphics(QPainter &p, int w, int h, const std::function<void(Graphics &)> &fn);

} // namespace velmora::ui
