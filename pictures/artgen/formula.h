#pragma once
// A small typesetter for equations, written in a TeX-like markup:
//   x = x_i + v_i t + \frac{1}{2} a t^2
//   T = 2π \sqrt{\frac{r^3}{GM}}
// Latin letters are set in italics as variables, digits and Greek capitals
// upright, lower-case Greek in italics; \sin \cos \tan \arcsin ... upright;
// \text{...} sets upright words; ( ) [ ] grow around tall contents;
// \abs{...} draws bars; \, \; add space.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

namespace velmora::artgen {

class FormulaBox;

class Formula {
public:
    // Parses `markup` at the given body size in pixels. A markup error
    // yields a formula whose `error()` is non-empty.
    Formula(const QString& markup, double pixelSize);
    ~Formula();

    QString error() const { return error_; }
    double width() const;
    double ascent() const;   // above the baseline
    double descent() const;  // below the baseline

    // Draws with the baseline's left end at (x, y).
    void draw(QPainter& p, double x, double y, const QColor& colour) const;

    // Draws centred in `area`, scaled down (never up) to fit inside it.
    void drawFitted(QPainter& p, const QRectF& area, const QColor& colour) const;

private:
    std::shared_ptr<FormulaBox> root_;
    QString error_;
};

}  // namespace velmora::artgen
