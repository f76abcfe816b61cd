#pragma once
// ListBox: rows of text cells over a model, so tables of 10^5 rows stay cheap
// (AddRows inserts a batch at once). A list can instead be backed by a cell
// source, a function asked for each shown cell's text, so that a table that
// grows by a row at a time costs only the rows on screen. Single selection;
// ListIndex comes from the selection (-1 = none). Setting ListIndex from code
// raises Change, the same index raises nothing, DeleteAllRows raises nothing.
// Sorting never happens.
#include "platform/control.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <vector>

namespace velmora::ui {

class ListBox;

class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(ListBox *owner) : m_owner(owner) {}
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    struct RowData {
        QStringList cells;
        QVariant tag;
    };
    std::vector<RowData> rows;
    QStringList headings;
    std::vector<Align> alignments;
    int columns = 1;
    std::vector<std::vector<bool>> editable; // unused cells are false
    // Rows served by a function instead of `rows` (see ListBox::SetRowSource).
    std::function<QString(int row, int col)> source;
    int sourceRows = 0;

    // Model plumbing kept public for the list box.
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::dataChanged;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;
    using QAbstractTableModel::headerDataChanged;
    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::endInsertColumns;

private:
    ListBox *m_owner;
};

class ListBox : public QTableView, public Control {
public:
    explicit ListBox(QWidget *parent);
    QWidget *widget() override { return this; }

    // ---- rows and cells
    void AddRow(const QString &firstCell);
    void AddRow(const QStringList &cells);
    void AddRows(const std::vector<QStringList> &rows); // one batch
    void InsertRow(int row, const QString &firstCell);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const { return m_model->rowCount(); }
    int LastIndex() const { return ListCount() - 1; }
    // Out-of-range cells read "" and ignore writes; writes raise no event.
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString &text);
    QString List(int row) const { return Cell(row, 0); }
    // The first cell of the selected row, "" if none.
    QString Text() const;
    void SetRowTag(int row, const QVariant &tag);
    QVariant RowTag(int row) const;

    // ---- rows from a cell source
    // Backs the list by `cell`, asked for the text of each cell it shows, with
    // `count` rows; the rows it held before are dropped. While a source backs
    // the list, AddRow, InsertRow, RemoveRow, SetCell and cell editing change
    // nothing; DeleteAllRows ends the source.
    using CellSource = std::function<QString(int row, int col)>;
    void SetRowSource(CellSource cell, int count = 0);
    // The source now serves this many rows: more rows are appended at once
    // (the selection stays), fewer reset the list.
    void SetRowSourceCount(int count);
    bool HasRowSource() const { return bool(m_model->source); }

    // ---- selection
    int ListIndex() const;
    void SetListIndex(int i);
    bool Selected(int row) const;
    // With selection required, a click can never leave the list without a selected row.
    void SetSelectionRequired(bool r) { m_selectionRequired = r; }
    bool SelectionRequired() const { return m_selectionRequired; }

    // ---- columns
    int ColumnCount() const { return m_model->columns; }
    void SetColumnCount(int n);
    // Pixel widths as one text, separated by commas, blanks allowed ("30,50, 70").
    // Columns given no width share the visible width equally, again after
    // every resize.
    void SetColumnWidths(const QString &widths);
    QString ColumnWidths() const { return m_widths; }
    void SetHasHeading(bool h);
    bool HasHeading() const;
    void SetHeading(int col, const QString &text);
    void SetHeadings(const QStringList &texts);
    QString Heading(int col) const;
    void SetColumnAlignment(int col, Align a);
    void SetRowHeight(int h);
    int RowHeight() const;
    // The least height rows give way to so that a list shows them whole.
    int MinRowHeight() const;
    // The heading row's height in pixels. A list shows the rows its height
    // was laid out for (at least one) whole: rows, then the heading, give up
    // the pixels its frame takes.
    void SetHeadingHeight(int h);
    int HeadingHeight() const;
    // Without the bar, columns wider than the list are cut off at its edge.
    void SetHorizontalScrollBar(bool shown);
    bool HorizontalScrollBar() const;
    void SetTextSize(double points);
    // The font a column's heading is drawn in, and whether its text fits its
    // column whole in that font.
    QFont headingFont(int col) const;
    bool headingFits(int col) const;

    // ---- editing cells (started from code)
    // Opens the cell's editor, scrolled into view; an editor open elsewhere
    // is committed first (CellAction). Every keystroke reaches the cell at
    // once (CellTextChange). In an open editor CellKeyDown has the first say
    // on every key; the keys it leaves:
    // - Tab commits the cell and offers the cells after it, in reading order,
    //   to CellClick as clicks would be, until one opens its editor (which
    //   selects no row, as such a click does not). When none opens, the
    //   focus moves on past the list. Shift+Tab goes back the same way.
    // - Escape closes the editor and gives the cell back the text it had when
    //   the editor opened (CellTextChange reports the change back; no
    //   CellAction, as nothing is committed).
    // - Return and Enter commit the cell and close its editor.
    void EditCell(int row, int col);
    bool isEditing() const;
    QWidget *activeEditor() const;

    // ---- scrolling
    int ScrollPosition() const;
    void SetScrollPosition(int row);

    std::function<void(ListBox &)> Change;
    std::function<bool(ListBox &, int row, int col, int x, int y)> CellClick;
    std::function<bool(ListBox &, const QString &key)> KeyDown;
    std::function<bool(ListBox &, int row, int col, const QString &key)> CellKeyDown;
    std::function<void(ListBox &, int row, int col)> CellTextChange;
    std::function<void(ListBox &, int row, int col)> CellAction;
    std::function<void(ListBox &)> DoubleClick;
    // Painting hooks: false leaves the default drawing (selection highlight,
    // then the text in the colour and weight the text hook set).
    std::function<bool(ListBox &, Graphics &, int row, int col)> CellBackgroundPaint;
    std::function<bool(ListBox &, Graphics &, int row, int col, int x, int y)> CellTextPaint;

    // Called by the model and the delegate.
    void emitChangeIfNeeded();
    ListModel *model_() const { return m_model; }
    void editorTextChanged(int row, int col, const QString &text);
    // Tab and Shift+Tab, and Escape, in an open editor (see EditCell).
    void moveEditing(bool forward);
    void cancelEditing();

    // Typing selects the next row whose text starts with what was typed,
    // except in a list whose rows come from a row source.
    void keyboardSearch(const QString &search) override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget *editor) override;

private:
    void applyWidths();
    void fitRows();
    ListModel *m_model;
    int m_rowHeight = 1;      // as laid out; rows give way to show whole
    int m_headingHeight = 0;  // as laid out; 0 = the style's
    bool m_applyingWidths = false;
    QString m_widths;
    int m_lastIndex = -1;
    bool m_silent = false;
    bool m_selectionRequired = false;
    bool m_editFromCode = false;
    int m_editRow = -1, m_editCol = -1;
    QString m_editOriginal; // the edited cell's text when its editor opened
};

// The shared striped row painter: even rows RGB(238,243,254), odd rows white,
// a RGB(230,230,230) line at the right edge of each cell; returns false.
bool stripedRowPaint(ListBox &list, Graphics &g, int row, int col);

} // namespace velmora::ui
