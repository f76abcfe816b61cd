#include "pictures/artgen/formula.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace velmora::artgen {

namespace {

QFont mathFont(double px, bool italic) {
    QFont f;
    // A Century Schoolbook face reads like a physics textbook; DejaVu Serif
    // stands in where it is not installed.
    f.setFamilies({QStringLiteral("C059"), QStringLiteral("DejaVu Serif")});
    f.setPixelSize(std::max(1, static_cast<int>(px + 0.5)));
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Height of the fraction bar and of the middle of "+" above the baseline.
double mathAxis(double px) {
    QFontMetricsF fm(mathFont(px, false));
    QRectF r = fm.tightBoundingRect(QStringLiteral("+"));
    return -(r.top() + r.bottom()) / 2.0;
}

}  // namespace

class FormulaBox {
public:
    virtual ~FormulaBox() = default;
    double w = 0, asc = 0, desc = 0;
    virtual void draw(QPainter& p, double x, double y) const = 0;
};

namespace {

using BoxPtr = std::shared_ptr<FormulaBox>;

class TextBox : public FormulaBox {
public:
    TextBox(const QString& text, double px, bool italic, double padLeft = 0, double padRight = 0)
        : text_(text), font_(mathFont(px, italic)), padLeft_(padLeft) {
        QFontMetricsF fm(font_);
        QRectF tight = fm.tightBoundingRect(text);
        const double adv = fm.horizontalAdvance(text);
        // Italic letters lean past their advance; keep them clear of what follows.
        double overhang = italic ? std::max(0.0, tight.right() - adv) * 0.6 : 0.0;
        w = padLeft + adv + overhang + padRight;
        const double xh = fm.xHeight();
        asc = std::max(-tight.top(), xh);
        desc = std::max(tight.bottom(), 0.0);
    }
    void draw(QPainter& p, double x, double y) const override {
        p.setFont(font_);
        p.drawText(QPointF(x + padLeft_, y), text_);
    }

private:
    QString text_;
    QFont font_;
    double padLeft_;
};

class SpaceBox : public FormulaBox {
public:
    explicit SpaceBox(double width) { w = width; }
    void draw(QPainter&, double, double) const override {}
};

class RowBox : public FormulaBox {
public:
    explicit RowBox(std::vector<BoxPtr> items) : items_(std::move(items)) {
        for (const auto& b : items_) {
            w += b->w;
            asc = std::max(asc, b->asc);
            desc = std::max(desc, b->desc);
        }
    }
    void draw(QPainter& p, double x, double y) const override {
        for (const auto& b : items_) {
            b->draw(p, x, y);
            x += b->w;
        }
    }
    bool empty() const { return items_.empty(); }

private:
    std::vector<BoxPtr> items_;
};

class FracBox : public FormulaBox {
public:
    FracBox(BoxPtr num, BoxPtr den, double px) : num_(std::move(num)), den_(std::move(den)) {
        axis_ = mathAxis(px);
        rule_ = std::max(1.0, px * 0.055);
        gap_ = px * 0.14;
        pad_ = px * 0.12;
        w = std::max(num_->w, den_->w) + 2 * pad_;
        asc = axis_ + rule_ / 2 + gap_ + num_->desc + num_->asc;
        desc = std::max(0.0, den_->asc + gap_ + rule_ / 2 - axis_) + den_->desc;
    }
    void draw(QPainter& p, double x, double y) const override {
        const double barY = y - axis_;
        num_->draw(p, x + (w - num_->w) / 2, barY - rule_ / 2 - gap_ - num_->desc);
        den_->draw(p, x + (w - den_->w) / 2, barY + rule_ / 2 + gap_ + den_->asc);
        p.fillRect(QRectF(x + pad_ * 0.4, barY - rule_ / 2, w - pad_ * 0.8, rule_), p.pen().color());
    }

private:
    BoxPtr num_, den_;
    double axis_, rule_, gap_, pad_;
};

class SqrtBox : public FormulaBox {
public:
    SqrtBox(BoxPtr body, double px) : body_(std::move(body)) {
        rule_ = std::max(1.0, px * 0.055);
        gap_ = px * 0.12;
        hookW_ = px * 0.62;
        tail_ = px * 0.08;
        w = hookW_ + body_->w + tail_ + px * 0.06;
        asc = body_->asc + gap_ + rule_;
        desc = body_->desc + px * 0.04;
    }
    void draw(QPainter& p, double x, double y) const override {
        const double top = y - asc + rule_ / 2;
        const double bottom = y + desc;
        const double h = bottom - top;
        QPainterPath path;
        path.moveTo(x + hookW_ * 0.04, bottom - h * 0.38);
        path.lineTo(x + hookW_ * 0.22, bottom - h * 0.46);
        path.lineTo(x + hookW_ * 0.50, bottom);
        path.lineTo(x + hookW_ * 0.95, top);
        path.lineTo(x + hookW_ + body_->w + tail_, top);
        QPen pen(p.pen().color(), rule_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.save();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
        body_->draw(p, x + hookW_, y);
    }

private:
    BoxPtr body_;
    double rule_, gap_, hookW_, tail_;
};

class ScriptBox : public FormulaBox {
public:
    ScriptBox(BoxPtr base, BoxPtr sup, BoxPtr sub, double px)
        : base_(std::move(base)), sup_(std::move(sup)), sub_(std::move(sub)) {
        const double xh = QFontMetricsF(mathFont(px, false)).xHeight();
        supShift_ = sup_ ? std::max(base_->asc - sup_->asc * 0.45, xh * 0.85) : 0.0;
        subShift_ = sub_ ? std::max(base_->desc * 0.6 + sub_->asc * 0.35, xh * 0.38) : 0.0;
        if (sup_ && sub_) subShift_ = std::max(subShift_, sub_->asc * 0.8);
        const double scriptW = std::max(sup_ ? sup_->w : 0.0, sub_ ? sub_->w : 0.0);
        w = base_->w + scriptW + px * 0.04;
        asc = base_->asc;
        desc = base_->desc;
        if (sup_) asc = std::max(asc, supShift_ + sup_->asc);
        if (sub_) desc = std::max(desc, subShift_ + sub_->desc);
    }
    void draw(QPainter& p, double x, double y) const override {
        base_->draw(p, x, y);
        if (sup_) sup_->draw(p, x + base_->w, y - supShift_);
        if (sub_) sub_->draw(p, x + base_->w - (sup_ ? 0.0 : 0.0), y + subShift_);
    }

private:
    BoxPtr base_, sup_, sub_;
    double supShift_, subShift_;
};

// Brackets that grow with their contents: ( ), [ ] and | |.
class FenceBox : public FormulaBox {
public:
    FenceBox(QChar open, QChar close, BoxPtr body, double px)
        : open_(open), close_(close), body_(std::move(body)), px_(px) {
        const double axis = mathAxis(px);
        QFontMetricsF fm(mathFont(px, false));
        QRectF glyph = fm.tightBoundingRect(QStringLiteral("("));
        // Plain glyphs while the contents are no taller than a line of text.
        tall_ = body_->asc > -glyph.top() * 1.12 || body_->desc > glyph.bottom() * 3.0;
        if (tall_) {
            const double half = std::max(body_->asc - axis, body_->desc + axis) + px * 0.08;
            asc = axis + half;
            desc = half - axis;
            fenceW_ = px * 0.36;
        } else {
            asc = std::max(body_->asc, -glyph.top());
            desc = std::max(body_->desc, glyph.bottom());
            fenceW_ = fm.horizontalAdvance(QString(open_ == '|' ? QChar('|') : open_));
        }
        w = fenceW_ * 2 + body_->w;
    }
    void draw(QPainter& p, double x, double y) const override {
        if (!tall_) {
            // The body leaves the painter in whatever font it set last (a
            // subscript's), so the closing glyph sets the bracket's font again.
            const QFont font = mathFont(px_, false);
            p.setFont(font);
            p.drawText(QPointF(x, y), QString(open_));
            body_->draw(p, x + fenceW_, y);
            p.setFont(font);
            p.drawText(QPointF(x + fenceW_ + body_->w, y), QString(close_));
            return;
        }
        drawFence(p, open_, x, y, true);
        body_->draw(p, x + fenceW_, y);
        drawFence(p, close_, x + fenceW_ + body_->w, y, false);
    }

private:
    void drawFence(QPainter& p, QChar c, double x, double y, bool left) const {
        const double top = y - asc, bottom = y + desc;
        const double stroke = std::max(1.0, px_ * 0.06);
        p.save();
        p.setPen(QPen(p.pen().color(), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        const double inner = left ? x + fenceW_ * 0.8 : x + fenceW_ * 0.2;
        const double outer = left ? x + fenceW_ * 0.2 : x + fenceW_ * 0.8;
        if (c == '(' || c == ')') {
            path.moveTo(inner, top);
            path.cubicTo(outer, top + (bottom - top) * 0.2, outer, bottom - (bottom - top) * 0.2, inner, bottom);
        } else if (c == '[' || c == ']') {
            path.moveTo(inner, top);
            path.lineTo(outer, top);
            path.lineTo(outer, bottom);
            path.lineTo(inner, bottom);
        } else {
            const double mid = x + fenceW_ / 2;
            path.moveTo(mid, top);
            path.lineTo(mid, bottom);
        }
        p.drawPath(path);
        p.restore();
    }

    QChar open_, close_;
    BoxPtr body_;
    double px_;
    bool tall_ = false;
    double fenceW_ = 0;
};

class Parser {
public:
    Parser(const QString& s, double px) : s_(s), base_(px) {}

    BoxPtr parseAll() {
        BoxPtr b = parseRow(base_, QChar(), 0);
        if (pos_ < s_.size()) fail(QStringLiteral("unexpected '%1'").arg(s_[pos_]));
        return b;
    }

private:
    [[noreturn]] void fail(const QString& why) const {
        throw std::runtime_error(QStringLiteral("%1 at %2 in \"%3\"").arg(why).arg(pos_).arg(s_).toStdString());
    }

    bool atEnd() const { return pos_ >= s_.size(); }
    QChar peek() const { return atEnd() ? QChar() : s_[pos_]; }

    void skipSpaces() {
        while (!atEnd() && s_[pos_].isSpace()) ++pos_;
    }

    static double scriptSize(double px) { return std::max(px * 0.68, 9.0); }

    enum class Kind { Ordinary, Operator, Relation, Open, Punct };

    // A row of atoms, up to `close` (not consumed) or the end.
    BoxPtr parseRow(double px, QChar close, int depth) {
        if (depth > 40) fail(QStringLiteral("nested too deeply"));
        std::vector<BoxPtr> items;
        Kind previous = Kind::Open;
        for (;;) {
            skipSpaces();
            if (atEnd()) {
                if (!close.isNull()) fail(QStringLiteral("missing '%1'").arg(close));
                break;
            }
            if (!close.isNull() && peek() == close) break;
            if (peek() == '}' || peek() == ')' || peek() == ']') {
                if (close.isNull()) fail(QStringLiteral("unbalanced '%1'").arg(peek()));
                fail(QStringLiteral("expected '%1'").arg(close));
            }
            Kind kind = Kind::Ordinary;
            BoxPtr atom = parseAtom(px, depth, previous, &kind);
            if (!atom) continue;
            atom = parseScripts(atom, px, depth);
            items.push_back(atom);
            previous = kind;
        }
        return std::make_shared<RowBox>(std::move(items));
    }

    BoxPtr parseGroup(double px, int depth) {
        skipSpaces();
        if (peek() != '{') {
            // A single character stands for itself, as in x^2.
            if (atEnd()) fail(QStringLiteral("missing argument"));
            Kind kind;
            return parseAtom(px, depth, Kind::Open, &kind);
        }
        ++pos_;
        BoxPtr b = parseRow(px, QChar('}'), depth + 1);
        ++pos_;  // '}'
        return b;
    }

    BoxPtr parseScripts(BoxPtr base, double px, int depth) {
        BoxPtr sup, sub;
        for (;;) {
            if (peek() == '^' && !sup) {
                ++pos_;
                sup = parseGroup(scriptSize(px), depth + 1);
            } else if (peek() == '_' && !sub) {
                ++pos_;
                sub = parseGroup(scriptSize(px), depth + 1);
            } else if (peek() == '\'' && !sup && !sub) {
                // A prime sits on its letter as a glyph of its own, not as a script.
                ++pos_;
                auto prime = std::make_shared<TextBox>(QString(QChar(0x2032)), px, false, px * 0.02, px * 0.04);
                base = std::make_shared<RowBox>(std::vector<BoxPtr>{base, prime});
            } else {
                break;
            }
        }
        if (!sup && !sub) return base;
        return std::make_shared<ScriptBox>(base, sup, sub, px);
    }

    QString readCommand() {
        ++pos_;  // backslash
        int start = pos_;
        while (!atEnd() && s_[pos_].isLetter()) ++pos_;
        if (pos_ == start && !atEnd()) ++pos_;  // \, \; \{ ...
        return s_.mid(start, pos_ - start);
    }

    BoxPtr op(const QString& text, double px, double space, Kind previous, Kind* kind, Kind k) {
        const bool unary = (text == QStringLiteral("−") || text == QStringLiteral("+") ||
                            text == QStringLiteral("±")) &&
                           (previous == Kind::Open || previous == Kind::Operator || previous == Kind::Relation);
        if (unary) {
            *kind = Kind::Ordinary;
            return std::make_shared<TextBox>(text, px, false, 0, px * 0.03);
        }
        *kind = k;
        return std::make_shared<TextBox>(text, px, false, px * space, px * space);
    }

    BoxPtr parseAtom(double px, int depth, Kind previous, Kind* kind) {
        *kind = Kind::Ordinary;
        const QChar c = peek();
        if (c == '{') {
            ++pos_;
            BoxPtr b = parseRow(px, QChar('}'), depth + 1);
            ++pos_;
            return b;
        }
        if (c == '(' || c == '[') {
            ++pos_;
            const QChar close = c == '(' ? QChar(')') : QChar(']');
            BoxPtr body = parseRow(px, close, depth + 1);
            ++pos_;
            return std::make_shared<FenceBox>(c, close, body, px);
        }
        if (c == '\\') {
            const QString cmd = readCommand();
            if (cmd == QStringLiteral("frac")) {
                const double inner = depth == 0 ? px : std::max(px * 0.86, 9.0);
                BoxPtr num = parseGroup(inner, depth + 1);
                BoxPtr den = parseGroup(inner, depth + 1);
                return std::make_shared<FracBox>(num, den, px);
            }
            if (cmd == QStringLiteral("sqrt")) return std::make_shared<SqrtBox>(parseGroup(px, depth + 1), px);
            if (cmd == QStringLiteral("abs")) {
                BoxPtr body = parseGroup(px, depth + 1);
                return std::make_shared<FenceBox>(QChar('|'), QChar('|'), body, px);
            }
            if (cmd == QStringLiteral("text")) {
                skipSpaces();
                if (peek() != '{') fail(QStringLiteral("\\text needs {...}"));
                int end = s_.indexOf('}', pos_);
                if (end < 0) fail(QStringLiteral("missing '}'"));
                QString words = s_.mid(pos_ + 1, end - pos_ - 1);
                pos_ = end + 1;
                return std::make_shared<TextBox>(words, px, false);
            }
            if (cmd == QStringLiteral(",")) return std::make_shared<SpaceBox>(px * 0.17);
            if (cmd == QStringLiteral(";")) return std::make_shared<SpaceBox>(px * 0.3);
            if (cmd == QStringLiteral("quad")) return std::make_shared<SpaceBox>(px * 1.0);
            static const QStringList functions = {
                QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
                QStringLiteral("arcsin"), QStringLiteral("arccos"), QStringLiteral("arctan"),
                QStringLiteral("ln"), QStringLiteral("log")};
            if (functions.contains(cmd)) {
                *kind = Kind::Ordinary;
                return std::make_shared<TextBox>(cmd, px, false, px * 0.06, px * 0.12);
            }
            fail(QStringLiteral("unknown command \\%1").arg(cmd));
        }
        ++pos_;
        if (c.isDigit() || c == '.') {
            QString number(c);
            while (!atEnd() && (peek().isDigit() || peek() == '.')) number += s_[pos_++];
            return std::make_shared<TextBox>(number, px, false);
        }
        switch (c.unicode()) {
        case '=': return op(QStringLiteral("="), px, 0.24, previous, kind, Kind::Relation);
        case '<': return op(QStringLiteral("<"), px, 0.24, previous, kind, Kind::Relation);
        case '>': return op(QStringLiteral(">"), px, 0.24, previous, kind, Kind::Relation);
        case 0x2264: return op(QString(c), px, 0.24, previous, kind, Kind::Relation);  // ≤
        case 0x2248: return op(QString(c), px, 0.24, previous, kind, Kind::Relation);  // ≈
        case '+': return op(QStringLiteral("+"), px, 0.2, previous, kind, Kind::Operator);
        case '-':
        case 0x2212: return op(QStringLiteral("−"), px, 0.2, previous, kind, Kind::Operator);
        case 0x00B1: return op(QString(c), px, 0.2, previous, kind, Kind::Operator);  // ±
        case 0x00D7: return op(QString(c), px, 0.18, previous, kind, Kind::Operator);  // ×
        case 0x00B7: return op(QString(c), px, 0.1, previous, kind, Kind::Operator);  // ·
        case '/': return std::make_shared<TextBox>(QStringLiteral("/"), px, false, px * 0.04, px * 0.04);
        case ',': *kind = Kind::Punct; return std::make_shared<TextBox>(QStringLiteral(","), px, false, 0, px * 0.25);
        default: break;
        }
        const ushort u = c.unicode();
        const bool latin = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool greekLower = u >= 0x03B1 && u <= 0x03C9;
        if (latin || greekLower || u == 0x0278) return std::make_shared<TextBox>(QString(c), px, true);
        return std::make_shared<TextBox>(QString(c), px, false);
    }

    QString s_;
    int pos_ = 0;
    double base_;
};

}  // namespace

Formula::Formula(const QString& markup, double pixelSize) {
    try {
        root_ = Parser(markup, pixelSize).parseAll();
    } catch (const std::exception& e) {
        error_ = QString::fromStdString(e.what());
        root_ = std::make_shared<RowBox>(std::vector<BoxPtr>{});
    }
}

Formula::~Formula() = default;

double Formula::width() const { return root_->w; }
double Formula::ascent() const { return root_->asc; }
double Formula::descent() const { return root_->desc; }

void Formula::draw(QPainter& p, double x, double y, const QColor& colour) const {
    p.save();
    p.setPen(colour);
    root_->draw(p, x, y);
    p.restore();
}

void Formula::drawFitted(QPainter& p, const QRectF& area, const QColor& colour) const {
    const double w = width(), h = ascent() + descent();
    if (w <= 0 || h <= 0) return;
    const double scale = std::min({1.0, area.width() / w, area.height() / h});
    p.save();
    p.translate(area.center().x() - w * scale / 2, area.center().y() - h * scale / 2 + ascent() * scale);
    p.scale(scale, scale);
    draw(p, 0, 0, colour);
    p.restore();
}

}  // namespace velmora::artgen
