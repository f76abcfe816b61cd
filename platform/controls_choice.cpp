// Choices from a range or a list: popup menus, combo boxes and sliders.
#include "platform/controls.h"
#include "platform/window.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <limits>

namespace velmora::ui {

// ---------------------------------------------------------------- PopupMenu

void PopupMenu::showPopup()
{
    QAbstractItemView *list = view();
    const int rows = list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 8;
    list->setMinimumWidth(std::max(width(), rows));
    QComboBox::showPopup();
}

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
