// Text controls: labels and text fields.
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/window.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace velmora::ui {

// ---------------------------------------------------------------- Label

Label::Label(QWidget *parent) : QLabel(parent), Control(Kind::Label)
{
    // Captions are never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(toQtAlignment(Align::Default, true));
    setWordWrap(false);
}

void Label::refreshShown()
{
    QString shown = m_text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!m_multiline) {
        // A single-line label shows its first line; a trailing break shows nothing.
        const int nl = shown.indexOf(QLatin1Char('\n'));
        if (nl >= 0)
            shown.truncate(nl);
    }
    setText(shown);
}

void Label::SetText(const QString &t)
{
    m_text = t;
    refreshShown();
}

void Label::SetMultiline(bool m)
{
    m_multiline = m;
    setWordWrap(m);
    refreshShown();
}

void Label::SetTextColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c.valid ? c.toQColor() : QColor(Qt::black));
    setPalette(p);
}

void Label::SetBackColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c.toQColor());
    setPalette(p);
    setAutoFillBackground(c.valid);
}

void Label::SetTransparent(bool t)
{
    setAutoFillBackground(!t);
}

void Label::SetTextSize(double points)
{
    QFont f = font();
    setTextSize(f, points);
    setFont(f);
}

void Label::SetBold(bool b)
{
    QFont f = font();
    f.setBold(b);
    setFont(f);
}

void Label::SetItalic(bool i)
{
    QFont f = font();
    f.setItalic(i);
    setFont(f);
}

void Label::SetUnderline(bool u)
{
    QFont f = font();
    f.setUnderline(u);
    setFont(f);
}

void Label::SetAlignment(Align a)
{
    m_align = a;
    setAlignment(toQtAlignment(a, true));
}

namespace {

// The ink of one line of text as the style places it in `box`.
QRect lineInk(const QFont &font, const QString &text, const QRect &box, Qt::Alignment align)
{
    const QFontMetrics fm(font);
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, align, QSize(fm.horizontalAdvance(text), fm.height()), box);
    return fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
}

// The ink of a text wrapped at the box's width, its lines from the box's
// top: from the first line's tallest glyph to the last line's lowest one.
QRect wrappedInk(const QFont &font, const QString &text, const QRect &box, Qt::Alignment align)
{
    const QFontMetrics fm(font);
    const QRect laid = fm.boundingRect(box, int(align) | Qt::TextWordWrap, text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The wrapped block's last line: the end of the text that fits the width.
    QString last = lines.last();
    while (!last.isEmpty() && fm.horizontalAdvance(last) > box.width()) {
        const int cut = last.indexOf(QLatin1Char(' '));
        if (cut < 0)
            break;
        last = last.mid(cut + 1);
    }
    const QRect firstInk = fm.tightBoundingRect(lines.first());
    const QRect lastInk = fm.tightBoundingRect(last);
    const int top = laid.top() + fm.ascent() + std::min(0, firstInk.top() + fm.ascent()) - fm.ascent();
    const int lastBaseline = laid.bottom() + 1 - fm.descent();
    const int bottom = lastBaseline + std::max(0, lastInk.bottom());
    return QRect(QPoint(laid.left(), top), QPoint(laid.right(), std::max(top, bottom)));
}

// The least move that brings a line of ink inside the box, on each axis
// where it is small enough to fit at all.
QPoint shiftInto(const QRect &ink, const QRect &box)
{
    auto axis = [](int lo, int hi, int boxLo, int boxHi) {
        if (hi - lo > boxHi - boxLo)
            return 0;
        return lo < boxLo ? boxLo - lo : hi > boxHi ? boxHi - hi : 0;
    };
    return {axis(ink.left(), ink.right(), box.left(), box.right()),
            axis(ink.top(), ink.bottom(), box.top(), box.bottom())};
}

int pixelSizeOf(const QFont &f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

} // namespace

Label::LinePlacement Label::placeLine() const
{
    LinePlacement out{font(), {}, text(), alignment()};
    if (text().isEmpty())
        return out;
    const QRect box = contentsRect();
    // Smaller a pixel at a time, down to six tenths of the size: a caption
    // that still does not fit is not made unreadably small.
    const int px = pixelSizeOf(out.font);
    const int floor = std::max(1, px * 6 / 10);
    if (m_multiline) {
        // A wrapped text whose last line would be cut gives way in font.
        for (int size = px; size >= floor; --size) {
            out.font.setPixelSize(size);
            if (wrappedInk(out.font, text(), box, alignment()).bottom() <= box.bottom())
                return out;
        }
        return out;
    }
    QRect ink = lineInk(out.font, text(), box, alignment());
    out.shift = shiftInto(ink, box);
    if (box.contains(ink.translated(out.shift)))
        return out;
    for (int size = px - 1; size >= floor; --size) {
        out.font.setPixelSize(size);
        ink = lineInk(out.font, text(), box, alignment());
        out.shift = shiftInto(ink, box);
        if (box.contains(ink.translated(out.shift)))
            return out;
    }
    if (ink.width() <= box.width())
        return out;
    // Too long even at the smallest size: the line is read from its start,
    // and its end gives way to an ellipsis.
    const QFontMetrics fm(out.font);
    out.align = (alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    for (int room = box.width(); room > 0; --room) {
        out.text = fm.elidedText(text(), Qt::ElideRight, room);
        ink = lineInk(out.font, out.text, box, out.align);
        out.shift = shiftInto(ink, box);
        if (box.contains(ink.translated(out.shift)))
            break;
    }
    return out;
}

QFont Label::shownFont() const { return placeLine().font; }

QString Label::shownText() const { return placeLine().text; }

QRect Label::shownInk() const
{
    if (text().isEmpty())
        return {};
    const LinePlacement at = placeLine();
    if (m_multiline)
        return wrappedInk(at.font, text(), contentsRect(), alignment());
    return lineInk(at.font, at.text, contentsRect(), at.align).translated(at.shift);
}

void Label::paintEvent(QPaintEvent *e)
{
    const LinePlacement at = placeLine();
    if (at.shift.isNull() && at.font == font() && at.text == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setFont(at.font);
    if (m_multiline) {
        style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), text(),
                              foregroundRole());
        return;
    }
    // The line may be wider than the box it is aligned in (its advance counts
    // side bearings and trailing spaces); the ink was placed inside the label,
    // so the box must not clip it.
    style()->drawItemText(&p, contentsRect().translated(at.shift), int(at.align) | Qt::TextDontClip, palette(),
                          isEnabled(), at.text, foregroundRole());
}

void Label::mousePressEvent(QMouseEvent *e)
{
    m_pressClaimed = MouseDown && MouseDown(*this, int(e->position().x()), int(e->position().y()));
    if (!m_pressClaimed)
        QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_pressClaimed) {
        m_pressClaimed = false;
        if (MouseUp)
            MouseUp(*this, int(e->position().x()), int(e->position().y()));
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- TextField

namespace {
// The framework's mask syntax as a pattern that accepts any prefix of a
// matching text while typing: "9" and "#" optional digits ("#" also a sign),
// "0" a digit, "." an optional decimal point, other characters literal. The
// places after a point are reached only through the point, so a digit too
// many for the whole part is refused rather than taking a decimal's place.
QString maskToPattern(const QString &mask)
{
    QString re;
    int groups = 0;
    for (QChar ch : mask) {
        switch (ch.unicode()) {
        case '9':
            re += QLatin1String("[0-9]?");
            break;
        case '#':
            re += QLatin1String("[-+0-9]?");
            break;
        case '0':
            re += QLatin1String("[0-9]?");
            break;
        case '.':
            re += QLatin1String("(?:\\.");
            ++groups;
            break;
        default:
            re += QRegularExpression::escape(QString(ch)) + QLatin1Char('?');
            break;
        }
    }
    for (int i = 0; i < groups; ++i)
        re += QLatin1String(")?");
    return re;
}
} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent), Control(Kind::TextField)
{
    connectChange();
    installKeyHook(
        this,
        [this](const QString &k) { return KeyDown && KeyDown(*this, k); },
        [this](const QString &k) {
            if (KeyUp)
                KeyUp(*this, k);
        });
}

void TextField::connectChange()
{
    QObject::disconnect(m_conn);
    if (m_userOnly)
        m_conn = QObject::connect(this, &QLineEdit::textEdited, this, [this] { fireTextChange(); });
    else
        m_conn = QObject::connect(this, &QLineEdit::textChanged, this, [this] { fireTextChange(); });
}

void TextField::SetUserEditsOnly(bool on)
{
    m_userOnly = on;
    connectChange();
}

void TextField::fireTextChange()
{
    if (TextChange) {
        auto keep = TextChange; // the handler may rebind
        keep(*this);
    }
}

void TextField::SetText(const QString &t)
{
    if (text() == t) {
        // Qt's setText would reset the caret and the undo history for nothing.
        if (!m_userOnly && ownerWindow() && ownerWindow()->EqualTextFires())
            fireTextChange();
        return;
    }
    // Qt leaves the caret at the end of a text set from code, so a long
    // result would show its tail; a write made while the user's keystroke
    // in this field is handled keeps their caret.
    const bool typing = m_typing > 0;
    const int caret = cursorPosition();
    setText(t);
    setCursorPosition(typing ? std::min(caret, int(text().size())) : 0);
}

int TextField::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextField::SelLength() const
{
    return int(selectedText().size());
}

void TextField::SetSelection(int start, int length)
{
    setSelection(std::max(0, start), std::max(0, length));
}

void TextField::SetTextColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, c.valid ? c.toQColor() : QColor(Qt::black));
    setPalette(p);
}

void TextField::SetBackColor(Color c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, c.valid ? c.toQColor() : QColor(Qt::white));
    setPalette(p);
}

void TextField::SetBorder(bool b)
{
    setFrame(b);
}

void TextField::SetAlignment(Align a)
{
    setAlignment(toQtAlignment(a, false));
}

void TextField::SetTextSize(double points)
{
    QFont f = font();
    setTextSize(f, points);
    setFont(f);
}

void TextField::SetBold(bool b)
{
    QFont f = font();
    f.setBold(b);
    setFont(f);
}

void TextField::SetMask(const QString &mask)
{
    if (mask == m_mask)
        return;
    m_mask = mask;
    if (mask.isEmpty()) {
        setValidator(nullptr);
        return;
    }
    // A validator restricts typing only and never rewrites the text, so
    // setting a mask inside a TextChange handler cannot recurse.
    auto *v = new QRegularExpressionValidator(QRegularExpression(maskToPattern(mask)), this);
    setValidator(v);
}

void TextField::mousePressEvent(QMouseEvent *e)
{
    // A release lost to a message box opened by the last press ends nothing.
    m_swallowMouse = false;
    if (MouseDown && MouseDown(*this, int(e->position().x()), int(e->position().y()))) {
        m_swallowMouse = true;
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void TextField::mouseMoveEvent(QMouseEvent *e)
{
    if (m_swallowMouse)
        return;
    QLineEdit::mouseMoveEvent(e);
}

void TextField::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_swallowMouse) {
        m_swallowMouse = false;
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextField::keyPressEvent(QKeyEvent *e)
{
    ++m_typing;
    QLineEdit::keyPressEvent(e);
    --m_typing;
}

void TextField::inputMethodEvent(QInputMethodEvent *e)
{
    ++m_typing;
    QLineEdit::inputMethodEvent(e);
    --m_typing;
}

void TextField::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // Focus coming back with the window is no new focus.
    if (e->reason() != Qt::ActiveWindowFocusReason && GotFocus)
        GotFocus(*this);
}

void TextField::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason && LostFocus)
        LostFocus(*this);
}

} // namespace velmora::ui
