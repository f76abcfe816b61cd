#include "platform/controls.h"
#include "platform/fonts.h"

#include "platform/keys.h"
#include "platform/window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>

#include <cmath>
#include <limits>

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
// "0" a digit, "." an optional decimal point, other characters literal.
QString maskToPattern(const QString &mask)
{
    QString re;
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
            re += QLatin1String("\\.?");
            break;
        default:
            re += QRegularExpression::escape(QString(ch)) + QLatin1Char('?');
            break;
        }
    }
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
    setText(t);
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

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget *parent, Kind kind) : QPushButton(parent), Control(kind)
{
    setAutoDefault(false);
    if (kind == Kind::BevelButton)
        setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Action) {
            auto keep = Action;
            keep(*this);
        }
    });
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent), Control(Kind::CheckBox)
{
    // toggled, not clicked: a change of Value by code raises Action too.
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (Action) {
            auto keep = Action;
            keep(*this);
        }
    });
}

// ---------------------------------------------------------------- SegmentedControl

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent), Control(Kind::SegmentedControl), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    QObject::connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (Action)
            Action(*this, id);
    });
}

void SegmentedControl::AddSegment(const QString &title, int width)
{
    auto *b = new QPushButton(title, this);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    m_group->addButton(b, int(m_buttons.size()));
    m_buttons.push_back(b);
    m_widths.push_back(width);
    layoutSegments();
    b->show();
}

QString SegmentedControl::SegmentTitle(int i) const
{
    return (i >= 0 && i < SegmentCount()) ? m_buttons[size_t(i)]->text() : QString();
}

QPushButton *SegmentedControl::segmentButton(int i) const
{
    return (i >= 0 && i < SegmentCount()) ? m_buttons[size_t(i)] : nullptr;
}

void SegmentedControl::SetSelected(int i)
{
    if (i < 0 || i >= SegmentCount()) {
        m_group->setExclusive(false);
        for (auto *b : m_buttons)
            b->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    m_buttons[size_t(i)]->setChecked(true);
}

int SegmentedControl::Selected() const
{
    return m_group->checkedId();
}

void SegmentedControl::layoutSegments()
{
    int x = 0;
    const int n = SegmentCount();
    for (int i = 0; i < n; ++i) {
        int w = m_widths[size_t(i)];
        if (w <= 0)
            w = n ? width() / n : 0;
        m_buttons[size_t(i)]->setGeometry(x, 0, w, height());
        x += w;
    }
    // The control is as wide as its segments.
    if (x > 0 && x != width())
        resize(x, height());
}

// ---------------------------------------------------------------- PagePanel / TabPanel

PagePanel::PagePanel(QWidget *parent, Kind kind) : QWidget(parent), Control(kind)
{
    if (kind == Kind::TabPanel) {
        m_tabs = new QTabBar(this);
        m_tabs->setDrawBase(true);
        m_tabs->setExpanding(false);
        QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
            if (i >= 0 && i != m_value)
                show(i, true);
        });
    }
}

void PagePanel::AddPage(const QString &caption)
{
    auto *page = new QWidget(this);
    page->setGeometry(0, 0, width(), height());
    page->setVisible(false);
    m_pages.push_back(page);
    if (m_tabs) {
        const QSignalBlocker block(m_tabs);
        m_tabs->addTab(caption);
        m_tabs->raise();
    }
    if (m_value < 0)
        show(0, false);
}

QWidget *PagePanel::page(int i) const
{
    return (i >= 0 && i < PanelCount()) ? m_pages[size_t(i)] : nullptr;
}

void PagePanel::SetValue(int v)
{
    if (v < 0 || v >= PanelCount() || v == m_value)
        return;
    show(v, true);
}

void PagePanel::show(int v, bool fire)
{
    m_value = v;
    for (int i = 0; i < PanelCount(); ++i)
        m_pages[size_t(i)]->setVisible(i == v);
    if (m_tabs) {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(v);
        m_tabs->raise();
    }
    if (fire && Change) {
        auto keep = Change;
        keep(*this);
    }
}

void PagePanel::SetWidth(int w)
{
    Control::SetWidth(w);
}

void PagePanel::SetHeight(int h)
{
    Control::SetHeight(h);
}

void PagePanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    for (auto *p : m_pages)
        p->setGeometry(0, 0, width(), height());
    if (m_tabs)
        m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
}

// ---------------------------------------------------------------- DisclosureTriangle

DisclosureTriangle::DisclosureTriangle(QWidget *parent) : QWidget(parent), Control(Kind::DisclosureTriangle)
{
    setFocusPolicy(Qt::NoFocus);
}

void DisclosureTriangle::SetValue(bool v)
{
    if (v == m_value)
        return;
    m_value = v;
    update();
}

void DisclosureTriangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(80, 80, 80) : QColor(170, 170, 170));
    const double s = std::min(width(), height()) * 0.6;
    const double cx = width() / 2.0, cy = height() / 2.0;
    QPolygonF tri;
    if (m_value)
        tri << QPointF(cx - s / 2, cy - s / 4) << QPointF(cx + s / 2, cy - s / 4) << QPointF(cx, cy + s / 2);
    else
        tri << QPointF(cx - s / 4, cy - s / 2) << QPointF(cx - s / 4, cy + s / 2) << QPointF(cx + s / 2, cy);
    p.drawPolygon(tri);
}

void DisclosureTriangle::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_value = !m_value;
    update();
    if (Action)
        Action(*this);
}

// ---------------------------------------------------------------- Placard, Separator, GroupBox

Placard::Placard(QWidget *parent) : QFrame(parent), Control(Kind::Placard)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
}

Separator::Separator(QWidget *parent) : QFrame(parent), Control(Kind::Separator)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

GroupBox::GroupBox(QWidget *parent) : QGroupBox(parent), Control(Kind::GroupBox) {}

// ---------------------------------------------------------------- Shapes

Shape::Shape(QWidget *parent, Kind kind) : QWidget(parent), Control(kind)
{
    if (kind == Kind::RoundRectangle && m_cornerW == 0)
        m_cornerW = m_cornerH = 16;
}

void Shape::SetFillColor(Color c)
{
    m_fill = c;
    update();
}

void Shape::SetBorderColor(Color c)
{
    m_topLeft = m_bottomRight = c;
    update();
}

void Shape::SetTopLeftColor(Color c)
{
    m_topLeft = c;
    update();
}

void Shape::SetBottomRightColor(Color c)
{
    m_bottomRight = c;
    update();
}

void Shape::SetBorderWidth(int w)
{
    m_borderWidth = std::max(0, w);
    update();
}

void Shape::SetCorners(int w, int h)
{
    m_cornerW = std::max(0, w);
    m_cornerH = std::max(0, h);
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int bw = m_borderWidth;
    const QRect r = rect();
    if (kind() == Kind::Rectangle) {
        if (m_fill.valid)
            p.fillRect(r, m_fill.toQColor());
        if (bw > 0) {
            // Top and left edges in the top-left colour, bottom and right in the other.
            if (m_topLeft.valid) {
                p.fillRect(QRect(0, 0, r.width(), bw), m_topLeft.toQColor());
                p.fillRect(QRect(0, 0, bw, r.height()), m_topLeft.toQColor());
            }
            if (m_bottomRight.valid) {
                p.fillRect(QRect(0, r.height() - bw, r.width(), bw), m_bottomRight.toQColor());
                p.fillRect(QRect(r.width() - bw, 0, bw, r.height()), m_bottomRight.toQColor());
            }
        }
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const double half = bw / 2.0;
    const QRectF inner = QRectF(r).adjusted(half, half, -half, -half);
    p.setBrush(m_fill.valid ? QBrush(m_fill.toQColor()) : Qt::NoBrush);
    if (bw > 0 && m_topLeft.valid)
        p.setPen(QPen(m_topLeft.toQColor(), bw));
    else
        p.setPen(Qt::NoPen);
    if (kind() == Kind::Oval)
        p.drawEllipse(inner);
    else
        p.drawRoundedRect(inner, m_cornerW / 2.0, m_cornerH / 2.0);
}

// ---------------------------------------------------------------- Line

Line::Line(QWidget *parent) : QWidget(parent), Control(Kind::Line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void Line::SetPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::SetLineWidth(int w)
{
    m_width = std::max(1, w);
    place();
}

void Line::SetLineColor(Color c)
{
    m_color = c;
    update();
}

void Line::place()
{
    const int pad = m_width;
    const QPoint origin = parentWidget() ? contentOrigin(parentWidget()) : QPoint();
    const int l = std::min(m_x1, m_x2) - pad, t = std::min(m_y1, m_y2) - pad;
    setGeometry(l - origin.x(), t - origin.y(), std::abs(m_x2 - m_x1) + 2 * pad + 1,
                std::abs(m_y2 - m_y1) + 2 * pad + 1);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int l = std::min(m_x1, m_x2) - m_width, t = std::min(m_y1, m_y2) - m_width;
    QPen pen(m_color.toQColor(), m_width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(m_x1 - l + 0.5, m_y1 - t + 0.5), QPointF(m_x2 - l + 0.5, m_y2 - t + 0.5));
}

// ---------------------------------------------------------------- Toolbar

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent), Control(Kind::Toolbar)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

namespace {
// Tool buttons show no tooltip (Qt would show the caption).
class NoToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::ToolTip; }
};
} // namespace

QAction *Toolbar::AddButton(const QString &caption, const QIcon &icon)
{
    QAction *a = addAction(icon, caption);
    if (auto *b = qobject_cast<QToolButton *>(widgetForAction(a))) {
        b->installEventFilter(new NoToolTip(b));
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(a, &QAction::triggered, this, [this, caption] {
        if (Action)
            Action(*this, caption);
    });
    m_items.push_back(a);
    if (ownerWindow())
        ownerWindow()->refreshFrame();
    return a;
}

void Toolbar::AddFlexibleSpace()
{
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_items.push_back(addWidget(spacer));
    if (ownerWindow())
        ownerWindow()->refreshFrame();
}

QAction *Toolbar::item(const QString &caption) const
{
    for (QAction *a : m_items)
        if (a->text() == caption)
            return a;
    return nullptr;
}

void Toolbar::Press(const QString &caption)
{
    if (QAction *a = item(caption))
        a->trigger();
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent), Control(Kind::PopupMenu)
{
    setEditable(false);
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_silent && Change) {
            auto keep = Change;
            keep(*this);
        }
    });
}

void PopupMenu::AddRow(const QString &text)
{
    // QComboBox selects the first row it gets and says so; a popup menu does not.
    const int keep = currentIndex();
    m_silent = true;
    addItem(text);
    if (currentIndex() != keep)
        setCurrentIndex(keep);
    m_silent = false;
}

void PopupMenu::AddRows(const QStringList &rows)
{
    for (const QString &r : rows)
        AddRow(r);
}

void PopupMenu::AddSeparator()
{
    const int keep = currentIndex();
    m_silent = true;
    insertSeparator(count());
    if (currentIndex() != keep)
        setCurrentIndex(keep);
    m_silent = false;
}

void PopupMenu::InsertRow(int row, const QString &text)
{
    const int keep = currentIndex();
    m_silent = true;
    insertItem(std::clamp(row, 0, count()), text);
    if (keep < 0 && currentIndex() != -1)
        setCurrentIndex(-1);
    m_silent = false;
}

void PopupMenu::RemoveRow(int row)
{
    if (row < 0 || row >= count())
        return;
    m_silent = true;
    removeItem(row);
    m_silent = false;
}

void PopupMenu::DeleteAllRows()
{
    m_silent = true;
    clear();
    m_silent = false;
}

QString PopupMenu::List(int row) const
{
    return (row >= 0 && row < count()) ? itemText(row) : QString();
}

void PopupMenu::SetListIndex(int i)
{
    if (i < -1 || i >= count() || i == currentIndex())
        return;
    setCurrentIndex(i);
}

QString PopupMenu::Text() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}

void PopupMenu::SetRowTag(int row, const QVariant &tag)
{
    if (row >= 0 && row < count())
        setItemData(row, tag);
}

QVariant PopupMenu::RowTag(int row) const
{
    return (row >= 0 && row < count()) ? itemData(row) : QVariant();
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent), Control(Kind::ComboBox)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (!m_silent && TextChange) {
            auto keep = TextChange;
            keep(*this);
        }
    });
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_silent && Change) {
            auto keep = Change;
            keep(*this);
        }
    });
}

void ComboBox::AddRow(const QString &text)
{
    const QString keepText = currentText();
    const int keepIndex = currentIndex();
    m_silent = true;
    addItem(text);
    if (currentIndex() != keepIndex)
        setCurrentIndex(keepIndex);
    if (currentText() != keepText)
        setEditText(keepText);
    m_silent = false;
}

void ComboBox::DeleteAllRows()
{
    const QString keepText = currentText();
    m_silent = true;
    clear();
    setEditText(keepText);
    m_silent = false;
}

QString ComboBox::List(int row) const
{
    return (row >= 0 && row < count()) ? itemText(row) : QString();
}

void ComboBox::SetListIndex(int i)
{
    if (i < -1 || i >= count() || i == currentIndex())
        return;
    setCurrentIndex(i);
}

void ComboBox::SetText(const QString &t)
{
    if (currentText() != t)
        setEditText(t);
}

// ---------------------------------------------------------------- Slider

Slider::Slider(QWidget *parent) : QSlider(Qt::Horizontal, parent), Control(Kind::Slider)
{
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QSlider::valueChanged, this, [this] {
        if (ValueChanged) {
            auto keep = ValueChanged;
            keep(*this);
        }
    });
}

void Slider::SetValue(int v)
{
    setValue(v); // clamps into the range; emits only on a real change
}

void Slider::SetValue(double v)
{
    if (!std::isfinite(v))
        return;
    const double t = std::trunc(v);
    int iv;
    if (t <= double(std::numeric_limits<int>::min()))
        iv = std::numeric_limits<int>::min();
    else if (t >= double(std::numeric_limits<int>::max()))
        iv = std::numeric_limits<int>::max();
    else
        iv = int(t);
    setValue(iv);
}

void Slider::applyRange()
{
    // Qt would drag the minimum down with a smaller maximum and report the
    // clamped value; the range is kept here and applied silently.
    const QSignalBlocker block(this);
    setRange(m_min, std::max(m_min, m_max));
}

void Slider::SetMinimum(int v)
{
    m_min = v;
    applyRange();
}

void Slider::SetMaximum(int v)
{
    m_max = v;
    applyRange();
}

void Slider::SetRange(int lo, int hi)
{
    m_min = lo;
    m_max = hi;
    applyRange();
}

void Slider::SetVertical(bool v)
{
    setOrientation(v ? Qt::Vertical : Qt::Horizontal);
    // The framework's vertical sliders have their minimum at the top.
    setInvertedAppearance(v);
    setInvertedControls(v);
}

} // namespace velmora::ui
