#include "platform/control_listbox.h"
#include "platform/fonts.h"

#include "platform/canvas_graphics.h"
#include "platform/controls.h"
#include "platform/keys.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <QStyledItemDelegate>

namespace {
// Rows are as tall as the text size plus a small margin, as the layouts
// expect (five rows of size-15 text fill a 108-pixel list); the font's own
// line height includes leading and would overflow them.
int rowHeightFor(const QFont &f)
{
    const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).ascent();
    return px + 6;
}
} // namespace

namespace velmora::ui {

// ---------------------------------------------------------------- model

int ListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return source ? sourceRows : int(rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (source)
            return source(index.row(), index.column());
        const QStringList &cells = rows[size_t(index.row())].cells;
        return index.column() < cells.size() ? cells[index.column()] : QString();
    }
    if (role == Qt::TextAlignmentRole) {
        const Align a = index.column() < int(alignments.size()) ? alignments[size_t(index.column())] : Align::Default;
        return QVariant::fromValue(toQtAlignment(a, false));
    }
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole)
        return section < headings.size() ? headings[section] : QString();
    if (o == Qt::Horizontal && role == Qt::FontRole)
        return m_owner->headingFont(section);
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// ---------------------------------------------------------------- delegate

namespace {
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029);
}

// A cell holds one line, but the editor takes a pasted text's line breaks
// as they stand: a number copied with the end of its line ("8\n") showed as
// two in the cell while it counted as one. The pasted piece loses the line
// breaks at its ends, and those between its lines become blanks.
QString oneLine(QLineEdit &ed, const QString &before, const QString &now)
{
    if (std::none_of(now.begin(), now.end(), isLineBreak))
        return now;
    const auto [head, tail] = editedSpan(before, now);
    QString piece = now.mid(head, now.size() - head - tail);
    while (!piece.isEmpty() && isLineBreak(piece.front()))
        piece.remove(0, 1);
    while (!piece.isEmpty() && isLineBreak(piece.back()))
        piece.chop(1);
    QString joined;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (!isLineBreak(piece[i]))
            joined += piece[i];
        else if (!isLineBreak(piece[i - 1]))
            joined += QLatin1Char(' ');
    }
    // What stood before the paste may hold line breaks of its own only if
    // code wrote them; they stay.
    const QString text = now.left(head) + joined + now.right(tail);
    if (text == now)
        return now;
    ed.setText(text);
    ed.setCursorPosition(int(head + joined.size()));
    return text;
}

class ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(ListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const override
    {
        const int row = index.row(), col = index.column();
        const QRect r = opt.rect;
        const bool selected = opt.state & QStyle::State_Selected;
        p->save();
        p->setClipRect(r);
        p->translate(r.topLeft());
        bool handled = false;
        if (m_list->CellBackgroundPaint) {
            auto fn = m_list->CellBackgroundPaint;
            handled = paintCell(*p, r.width(), r.height(), [&](Graphics &g) { return fn(*m_list, g, row, col); }, nullptr);
        }
        if (!handled && selected)
            p->fillRect(QRect(0, 0, r.width(), r.height()), opt.palette.color(QPalette::Highlight));
        CellTextStyle style;
        style.color = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        style.bold = opt.font.bold();
        bool textHandled = false;
        const QFontMetrics fm(opt.font);
        const int textX = 2;
        const int baseline = (r.height() + fm.ascent() - fm.descent()) / 2;
        if (m_list->CellTextPaint) {
            auto fn = m_list->CellTextPaint;
            textHandled = paintCell(
                *p, r.width(), r.height(), [&](Graphics &g) { return fn(*m_list, g, row, col, textX, baseline); },
                &style);
        }
        if (!textHandled) {
            QFont f = opt.font;
            f.setBold(style.bold);
            f.setItalic(style.italic);
            if (style.size > 0)
                setTextSize(f, style.size);
            p->setFont(f);
            p->setPen(style.color);
            const QString text = index.data(Qt::DisplayRole).toString();
            const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
            p->drawText(QRect(textX, 0, r.width() - 2 * textX, r.height()), int(align) | Qt::TextSingleLine,
                        text);
        }
        p->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *ed = new QLineEdit(parent);
        ed->setFrame(false);
        const int row = index.row(), col = index.column();
        QObject::connect(ed, &QLineEdit::textEdited, ed, [this, ed, row, col](const QString &t) {
            m_list->editorTextChanged(row, col, oneLine(*ed, m_list->Cell(row, col), t));
        });
        return ed;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *ed = qobject_cast<QLineEdit *>(editor)) {
            const QString t = index.data(Qt::EditRole).toString();
            if (ed->text() != t)
                ed->setText(t);
        }
    }

    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override
    {
        // The cell already holds every keystroke.
    }

private:
    ListBox *m_list;
};

// Tab, Shift+Tab and Escape in a cell editor. Left to the view, Tab would
// close the editor and open nothing (cells open only when code asks), so
// the next keystroke fell on the list, and Escape would keep what was typed.
class EditorKeys : public QObject {
public:
    EditorKeys(QWidget *editor, ListBox *list) : QObject(editor), m_list(list) {}

protected:
    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(ev);
        switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            m_list->moveEditing(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Escape:
            m_list->cancelEditing();
            return true;
        default:
            return false;
        }
    }

private:
    ListBox *m_list;
};
} // namespace

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget *parent) : QTableView(parent), Control(Kind::ListBox), m_model(new ListModel(this))
{
    m_model->setParent(this); // the model goes with its list
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    m_rowHeight = rowHeightFor(font());
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setMinimumSectionSize(0);
    setModel(m_model);
    setItemDelegate(new ListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model->alignments.assign(1, Align::Default);
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emitChangeIfNeeded(); });
    // Rows coming and going may let the list show them all (see fitRows).
    QObject::connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { fitRows(); });
    QObject::connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { fitRows(); });
    QObject::connect(m_model, &QAbstractItemModel::modelReset, this, [this] { fitRows(); });
    installKeyHook(
        this, [this](const QString &k) { return KeyDown && KeyDown(*this, k); }, {});
}

void ListBox::keyboardSearch(const QString &search)
{
    // The search asks row after row for its text until one matches. A row
    // source formats its rows only when they are on screen, and a motion
    // table of ten million rows froze for many seconds at a key no row
    // starts with, so such lists are not searched.
    if (HasRowSource())
        return;
    QTableView::keyboardSearch(search);
}

void ListBox::emitChangeIfNeeded()
{
    const int now = ListIndex();
    if (now == m_lastIndex)
        return;
    m_lastIndex = now;
    if (!m_silent && Change) {
        auto keep = Change;
        keep(*this);
    }
}

void ListBox::AddRow(const QString &firstCell)
{
    AddRow(QStringList{firstCell});
}

void ListBox::AddRow(const QStringList &cells)
{
    if (HasRowSource())
        return;
    const int n = ListCount();
    m_model->beginInsertRows({}, n, n);
    m_model->rows.push_back({cells, {}});
    m_model->endInsertRows();
}

void ListBox::AddRows(const std::vector<QStringList> &rows)
{
    if (rows.empty() || HasRowSource())
        return;
    const int n = ListCount();
    m_model->beginInsertRows({}, n, n + int(rows.size()) - 1);
    m_model->rows.reserve(m_model->rows.size() + rows.size());
    for (const auto &r : rows)
        m_model->rows.push_back({r, {}});
    m_model->endInsertRows();
}

void ListBox::InsertRow(int row, const QString &firstCell)
{
    if (HasRowSource())
        return;
    row = std::clamp(row, 0, ListCount());
    m_silent = true;
    m_model->beginInsertRows({}, row, row);
    m_model->rows.insert(m_model->rows.begin() + row, ListModel::RowData{QStringList{firstCell}, {}});
    m_model->endInsertRows();
    m_lastIndex = ListIndex();
    m_silent = false;
}

void ListBox::RemoveRow(int row)
{
    if (HasRowSource() || row < 0 || row >= ListCount())
        return;
    m_silent = true;
    m_model->beginRemoveRows({}, row, row);
    m_model->rows.erase(m_model->rows.begin() + row);
    m_model->endRemoveRows();
    m_lastIndex = ListIndex();
    m_silent = false;
}

void ListBox::DeleteAllRows()
{
    // Emptying the list is no selection change of the user's.
    m_silent = true;
    if (isEditing())
        closePersistentEditor(currentIndex());
    m_model->beginResetModel();
    m_model->rows.clear();
    m_model->source = nullptr;
    m_model->sourceRows = 0;
    m_model->endResetModel();
    m_lastIndex = -1;
    m_silent = false;
}

void ListBox::SetRowSource(CellSource cell, int count)
{
    m_silent = true;
    if (isEditing())
        closePersistentEditor(currentIndex());
    m_model->beginResetModel();
    m_model->rows.clear();
    m_model->source = std::move(cell);
    m_model->sourceRows = m_model->source ? std::max(0, count) : 0;
    m_model->endResetModel();
    m_lastIndex = -1;
    m_silent = false;
}

void ListBox::SetRowSourceCount(int count)
{
    if (!HasRowSource())
        return;
    count = std::max(0, count);
    const int n = m_model->sourceRows;
    if (count > n) {
        m_model->beginInsertRows({}, n, count - 1);
        m_model->sourceRows = count;
        m_model->endInsertRows();
    } else if (count < n) {
        m_silent = true;
        m_model->beginResetModel();
        m_model->sourceRows = count;
        m_model->endResetModel();
        m_lastIndex = -1;
        m_silent = false;
    }
}

QString ListBox::Cell(int row, int col) const
{
    if (row < 0 || row >= ListCount() || col < 0)
        return {};
    if (HasRowSource())
        return col < ColumnCount() ? m_model->source(row, col) : QString();
    const QStringList &cells = m_model->rows[size_t(row)].cells;
    return col < cells.size() ? cells[col] : QString();
}

void ListBox::SetCell(int row, int col, const QString &text)
{
    if (HasRowSource() || row < 0 || row >= ListCount() || col < 0 || col >= std::max(1, ColumnCount()))
        return;
    QStringList &cells = m_model->rows[size_t(row)].cells;
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
    const QModelIndex idx = m_model->index(row, col);
    emit m_model->dataChanged(idx, idx, {Qt::DisplayRole});
    // A cell being edited shows what code wrote into it.
    if (m_editRow == row && m_editCol == col)
        if (auto *ed = qobject_cast<QLineEdit *>(activeEditor()))
            if (ed->text() != text)
                ed->setText(text);
}

QString ListBox::Text() const
{
    return Cell(ListIndex(), 0);
}

void ListBox::SetRowTag(int row, const QVariant &tag)
{
    if (!HasRowSource() && row >= 0 && row < ListCount())
        m_model->rows[size_t(row)].tag = tag;
}

QVariant ListBox::RowTag(int row) const
{
    return (!HasRowSource() && row >= 0 && row < ListCount()) ? m_model->rows[size_t(row)].tag : QVariant();
}

int ListBox::ListIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetListIndex(int i)
{
    if (i < -1 || i >= ListCount() || i == ListIndex())
        return;
    if (i < 0) {
        selectionModel()->clearSelection();
        emitChangeIfNeeded();
        return;
    }
    const QModelIndex idx = m_model->index(i, 0);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
    emitChangeIfNeeded();
}

bool ListBox::Selected(int row) const
{
    return row >= 0 && row < ListCount() && selectionModel()->isRowSelected(row, {});
}

void ListBox::SetColumnCount(int n)
{
    n = std::max(1, n);
    m_model->beginResetModel();
    m_model->columns = n;
    m_model->alignments.resize(size_t(n), Align::Default);
    m_model->endResetModel();
    m_lastIndex = -1;
    applyWidths();
}

void ListBox::SetColumnWidths(const QString &widths)
{
    m_widths = widths;
    applyWidths();
}

void ListBox::applyWidths()
{
    if (m_applyingWidths)
        return;
    m_applyingWidths = true;
    const QStringList parts = m_widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int total = viewport()->width() > 0 ? viewport()->width() : width();
    const int n = ColumnCount();
    std::vector<int> given(size_t(n), -1);
    int used = 0, open = 0;
    for (int c = 0; c < n; ++c) {
        if (c < parts.size()) {
            const QString p = parts[c].trimmed();
            if (p.endsWith(QLatin1Char('%'))) {
                given[size_t(c)] = std::max(0, int(total * p.chopped(1).trimmed().toDouble() / 100.0));
            } else {
                bool ok = false;
                const int v = p.toInt(&ok);
                if (ok && v >= 0)
                    given[size_t(c)] = v;
            }
        }
        if (given[size_t(c)] >= 0)
            used += given[size_t(c)];
        else
            ++open;
    }
    // Columns without a width share what the others leave of the visible
    // width equally; the last of them takes the odd pixels.
    const int left = std::max(0, total - used);
    int shared = 0;
    for (int c = 0; c < n; ++c) {
        int w = given[size_t(c)];
        if (w < 0) {
            ++shared;
            w = shared == open ? left - (open - 1) * (left / open) : left / open;
        }
        setColumnWidth(c, w);
    }
    m_applyingWidths = false;
}

void ListBox::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    fitRows();
    applyWidths();
}

int ListBox::MinRowHeight() const
{
    // The text's size and a pixel or two round it: a row any lower cuts it.
    return std::min(m_rowHeight, rowHeightFor(font()) - 3);
}

void ListBox::fitRows()
{
    // A list laid out for n rows (its height over the row height, at least
    // one) shows them whole: its frame and heading take their pixels from
    // the rows, and the heading from its text's room only when the rows
    // alone cannot make up for it. Rows that would all fit at their least
    // height are all shown, without a scroll bar.
    const int inner = contentsRect().height();
    QHeaderView *head = horizontalHeader();
    int heading = HasHeading() ? (m_headingHeight > 0 ? m_headingHeight : head->sizeHint().height()) : 0;
    int rows = std::max(1, (height() - heading) / m_rowHeight);
    const int least = MinRowHeight();
    if (ListCount() > rows && ListCount() * least <= inner - heading)
        rows = ListCount();
    int rh = m_rowHeight;
    if (rows * rh > inner - heading)
        rh = std::max(least, (inner - heading) / rows);
    if (HasHeading() && heading + rows * rh > inner)
        heading = std::max(1, inner - rows * rh);
    if (verticalHeader()->defaultSectionSize() != rh)
        verticalHeader()->setDefaultSectionSize(std::max(1, rh));
    if (HasHeading() && head->height() != heading)
        head->setFixedHeight(heading);
}

void ListBox::SetHasHeading(bool h)
{
    horizontalHeader()->setVisible(h);
    fitRows();
}

bool ListBox::HasHeading() const
{
    return !horizontalHeader()->isHidden();
}

void ListBox::SetHeading(int col, const QString &text)
{
    if (col < 0)
        return;
    while (m_model->headings.size() <= col)
        m_model->headings.append(QString());
    m_model->headings[col] = text;
    emit m_model->headerDataChanged(Qt::Horizontal, col, col);
}

void ListBox::SetHeadings(const QStringList &texts)
{
    m_model->headings = texts;
    emit m_model->headerDataChanged(Qt::Horizontal, 0, std::max(0, ColumnCount() - 1));
}

QString ListBox::Heading(int col) const
{
    return (col >= 0 && col < m_model->headings.size()) ? m_model->headings[col] : QString();
}

void ListBox::SetColumnAlignment(int col, Align a)
{
    if (col < 0 || col >= ColumnCount())
        return;
    m_model->alignments[size_t(col)] = a;
    viewport()->update();
}

void ListBox::SetRowHeight(int h)
{
    m_rowHeight = std::max(1, h);
    fitRows();
}

int ListBox::RowHeight() const
{
    return m_rowHeight;
}

void ListBox::SetHeadingHeight(int h)
{
    m_headingHeight = std::max(1, h);
    fitRows();
}

int ListBox::HeadingHeight() const
{
    return horizontalHeader()->height();
}

void ListBox::SetHorizontalScrollBar(bool shown)
{
    setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool ListBox::HorizontalScrollBar() const
{
    return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void ListBox::SetTextSize(double points)
{
    QFont f = font();
    setTextSize(f, points);
    setFont(f);
    m_rowHeight = rowHeightFor(f);
    fitRows();
}

namespace {
// Whether a heading's glyphs fit a section of w x h pixels in this font.
bool headingFitsIn(const QFont &f, const QString &text, int w, int h, int margin)
{
    if (text.isEmpty())
        return true;
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(text) <= w - 2 * margin && fm.tightBoundingRect(text).height() <= h;
}
} // namespace

QFont ListBox::headingFont(int col) const
{
    // As a label's caption does: smaller a pixel at a time down to six
    // tenths of the size, never cut.
    QFont f = horizontalHeader()->font();
    const QString text = Heading(col);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const int w = columnWidth(col), h = HeadingHeight();
    if (headingFitsIn(f, text, w, h, margin))
        return f;
    const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    for (int size = px - 1; size >= std::max(1, px * 6 / 10); --size) {
        f.setPixelSize(size);
        if (headingFitsIn(f, text, w, h, margin))
            break;
    }
    return f;
}

bool ListBox::headingFits(int col) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    return headingFitsIn(headingFont(col), Heading(col), columnWidth(col), HeadingHeight(), margin);
}

void ListBox::EditCell(int row, int col)
{
    if (HasRowSource() || row < 0 || row >= ListCount() || col < 0 || col >= ColumnCount())
        return;
    // One cell is edited at a time: moving on ends the edit of the cell before.
    if (QWidget *open = activeEditor())
        closeEditor(open, QAbstractItemDelegate::NoHint);
    const QModelIndex idx = m_model->index(row, col);
    // A cell moved to by a key may lie below the rows on screen.
    scrollTo(idx);
    m_editFromCode = true;
    m_editRow = row;
    m_editCol = col;
    m_editOriginal = Cell(row, col);
    QTableView::edit(idx, QAbstractItemView::AllEditTriggers, nullptr);
    m_editFromCode = false;
    QWidget *ed = activeEditor();
    if (!ed)
        return;
    // Filters installed last run first: the window's CellKeyDown, then Tab
    // and Escape here, then the view's own handling (Return commits).
    ed->installEventFilter(new EditorKeys(ed, this));
    installKeyHook(
        ed, [this, row, col](const QString &k) { return CellKeyDown && CellKeyDown(*this, row, col, k); }, {});
    ed->setFocus(Qt::OtherFocusReason);
}

void ListBox::moveEditing(bool forward)
{
    QWidget *ed = activeEditor();
    if (!ed || m_editRow < 0)
        return;
    const int row = m_editRow, col = m_editCol;
    QPointer<ListBox> self(this);
    closeEditor(ed, QAbstractItemDelegate::NoHint);
    if (!self)
        return;
    // The next cell is the one whose click opens an editor: which cells
    // those are is the window's to say, in its CellClick.
    const int step = forward ? 1 : -1;
    for (qint64 at = qint64(row) * ColumnCount() + col + step; CellClick && at >= 0; at += step) {
        const int cols = ColumnCount();
        if (at >= qint64(ListCount()) * cols)
            break;
        const int r = int(at / cols), c = int(at % cols);
        const QRect cell = visualRect(m_model->index(r, c));
        CellClick(*this, r, c, cell.width() / 2, cell.height() / 2);
        if (!self)
            return;
        // A click that opens an editor selects nothing, whatever the
        // handler returned: the view leaves such a click to the editor.
        if (m_editRow >= 0)
            return;
    }
    focusNextPrevChild(forward);
}

void ListBox::cancelEditing()
{
    QWidget *ed = activeEditor();
    if (!ed || m_editRow < 0)
        return;
    const int row = m_editRow, col = m_editCol;
    m_editRow = m_editCol = -1; // closed without a commit: no CellAction
    QTableView::closeEditor(ed, QAbstractItemDelegate::RevertModelCache);
    if (Cell(row, col) == m_editOriginal)
        return;
    editorTextChanged(row, col, m_editOriginal);
    const QModelIndex idx = m_model->index(row, col);
    emit m_model->dataChanged(idx, idx, {Qt::DisplayRole});
}

bool ListBox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Cells are edited only when code asks for it.
    if (!m_editFromCode)
        return false;
    return QTableView::edit(index, trigger, event);
}

void ListBox::commitData(QWidget *editor)
{
    // An editor already closed by a move to another cell has nothing left to
    // commit (its close was queued by the key that moved on).
    if (!editor || editor->isHidden())
        return;
    QTableView::commitData(editor);
}

void ListBox::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (!editor || editor->isHidden())
        return;
    const int row = m_editRow, col = m_editCol;
    m_editRow = m_editCol = -1;
    QTableView::closeEditor(editor, hint);
    if (row >= 0 && CellAction)
        CellAction(*this, row, col);
}

bool ListBox::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

QWidget *ListBox::activeEditor() const
{
    if (m_editRow < 0)
        return nullptr;
    QWidget *found = nullptr;
    for (auto *ed : viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        if (!ed->isHidden())
            found = ed;
    return found;
}

void ListBox::editorTextChanged(int row, int col, const QString &text)
{
    if (HasRowSource() || row < 0 || row >= ListCount())
        return;
    QStringList &cells = m_model->rows[size_t(row)].cells;
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
    if (CellTextChange)
        CellTextChange(*this, row, col);
}

int ListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void ListBox::SetScrollPosition(int row)
{
    verticalScrollBar()->setValue(row);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    auto cmd = QTableView::selectionCommand(index, event);
    if (m_selectionRequired && ListIndex() >= 0) {
        // Ctrl+click on the selected row or a click below the rows would
        // leave the list without a selection.
        if (!index.isValid() || (cmd & QItemSelectionModel::Deselect) || (cmd & QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
    }
    return cmd;
}

void ListBox::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid() && CellClick) {
        const QRect r = visualRect(idx);
        const QPoint p = e->position().toPoint() - r.topLeft();
        if (CellClick(*this, idx.row(), idx.column(), p.x(), p.y()))
            return;
    }
    QTableView::mousePressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTableView::mouseDoubleClickEvent(e);
    if (DoubleClick)
        DoubleClick(*this);
}

void ListBox::paintEvent(QPaintEvent *e)
{
    QTableView::paintEvent(e);
    if (!CellBackgroundPaint)
        return;
    // Rows below the last entry continue the cell backgrounds.
    const int rh = RowHeight();
    if (rh <= 0)
        return;
    int y = 0;
    int row = 0;
    if (ListCount() > 0) {
        const int last = ListCount() - 1;
        y = rowViewportPosition(last) + rowHeight(last);
        row = last + 1;
    }
    // Right after a long list is cut short the view can still stand far
    // below its new end: skip the rows above the viewport rather than paint
    // each of them (a million and more), keeping the stripes' parity.
    if (y < 0) {
        const int skip = -y / rh;
        y += skip * rh;
        row += skip;
    }
    QPainter p(viewport());
    auto fn = CellBackgroundPaint;
    for (; y < viewport()->height(); y += rh, ++row) {
        for (int c = 0; c < ColumnCount(); ++c) {
            const int x = columnViewportPosition(c);
            const int w = columnWidth(c);
            if (w <= 0)
                continue;
            p.save();
            p.setClipRect(QRect(x, y, w, rh));
            p.translate(x, y);
            paintCell(p, w, rh, [&](Graphics &g) { return fn(*this, g, row, c); }, nullptr);
            p.restore();
        }
    }
}

} // namespace velmora::ui
