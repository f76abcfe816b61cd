// List boxes, popup menus, sliders: the selection and range traps.
#include "platform/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ui = velmora::ui;

namespace {

struct Counters {
    int change = 0;
    int value = 0;
};

class ListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        list = new ui::ListBox(&host);
        list->setGeometry(0, 0, 300, 200);
        list->Change = [this](ui::ListBox &) { ++n.change; };
        popup = new ui::PopupMenu(&host);
        popup->Change = [this](ui::PopupMenu &) { ++n.change; };
        slider = new ui::Slider(&host);
        slider->setGeometry(0, 250, 200, 20);
        slider->ValueChanged = [this](ui::Slider &) { ++n.value; };
    }
    QWidget host;
    ui::ListBox *list = nullptr;
    ui::PopupMenu *popup = nullptr;
    ui::Slider *slider = nullptr;
    Counters n;
};

} // namespace

TEST_F(ListFixture, ListIndexFromCodeRaisesChangeOnlyWhenItChanges)
{
    list->SetColumnCount(2);
    list->AddRow(QStringList{"a", "1"});
    list->AddRows({{"b", "2"}, {"c", "3"}});
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(n.change, 0); // adding rows selects nothing
    list->SetListIndex(1);
    EXPECT_EQ(n.change, 1);
    EXPECT_EQ(list->Text(), "b");
    list->SetListIndex(1);
    EXPECT_EQ(n.change, 1);
    list->SetListIndex(7); // out of range: nothing
    EXPECT_EQ(list->ListIndex(), 1);
    list->SetListIndex(-1);
    EXPECT_EQ(n.change, 2);
    EXPECT_EQ(list->ListIndex(), -1);
    list->SetListIndex(2);
    list->DeleteAllRows(); // emptying raises nothing
    EXPECT_EQ(n.change, 3);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->Cell(5, 0), "");
    list->SetCell(5, 0, "x"); // ignored
    EXPECT_EQ(list->ListCount(), 0);
}

TEST_F(ListFixture, CellsColumnsAndHeadings)
{
    list->SetColumnCount(5);
    list->SetColumnWidths("30,50,50, 70, 100");
    EXPECT_EQ(list->columnWidth(0), 30);
    EXPECT_EQ(list->columnWidth(3), 70);
    list->SetHasHeading(true);
    list->SetHeading(1, "Angle");
    EXPECT_TRUE(list->HasHeading());
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Angle");
    list->AddRow("r0");
    list->SetCell(0, 3, "x3");
    EXPECT_EQ(list->Cell(0, 3), "x3");
    EXPECT_EQ(list->Cell(0, 1), "");
    list->SetColumnAlignment(2, ui::Align::Right);
    EXPECT_TRUE(Qt::Alignment(list->model()->index(0, 2).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
}

TEST_F(ListFixture, ClicksSelectionRequiredAndCellClick)
{
    host.show();
    for (int i = 0; i < 4; ++i)
        list->AddRow(QString("row %1").arg(i));
    const QPoint row1 = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(n.change, 1);

    // Ctrl+click would deselect; with selection required it does not.
    list->SetSelectionRequired(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row1);
    EXPECT_EQ(list->ListIndex(), 1);
    list->SetSelectionRequired(false);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row1);
    EXPECT_EQ(list->ListIndex(), -1);

    // CellClick returning true takes the click: no selection.
    int clicked = -1;
    list->CellClick = [&](ui::ListBox &, int r, int, int, int) {
        clicked = r;
        return true;
    };
    const QPoint row2 = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(ListFixture, KeyDownCanConsumeEveryKey)
{
    host.show();
    for (const char *t : {"alpha", "beta", "gamma"})
        list->AddRow(t);
    list->SetListIndex(0);
    list->setFocus();
    list->KeyDown = [](ui::ListBox &, const QString &) { return true; };
    QTest::keyClick(list, Qt::Key_G);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 0);
    list->KeyDown = nullptr;
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(ListFixture, CellEditingReportsEveryKeystrokeAndCodeWritesStaySilent)
{
    host.show();
    list->SetColumnCount(2);
    list->AddRow(QStringList{"1", "2"});
    std::vector<std::string> seen;
    list->CellTextChange = [&](ui::ListBox &l, int r, int c) {
        seen.push_back(std::to_string(r) + "," + std::to_string(c) + "=" + l.Cell(r, c).toStdString());
    };
    list->SetCell(0, 1, "5");
    EXPECT_TRUE(seen.empty());
    list->EditCell(0, 1);
    QWidget *ed = list->activeEditor();
    ASSERT_NE(ed, nullptr);
    QTest::keyClick(ed, Qt::Key_End);
    QTest::keyClicks(ed, "7");
    EXPECT_EQ(seen, std::vector<std::string>{"0,1=57"});
}

TEST_F(ListFixture, StripedRowsContinueBelowTheLastRow)
{
    host.show();
    list->SetColumnCount(2);
    list->SetColumnWidths("100,100");
    list->CellBackgroundPaint = ui::stripedRowPaint;
    list->AddRow(QStringList{"", ""});
    list->AddRow(QStringList{"", ""});
    const QImage img = list->viewport()->grab().toImage();
    const int rh = list->RowHeight();
    EXPECT_EQ(QColor(img.pixel(10, rh / 2)), QColor(238, 243, 254));
    EXPECT_EQ(QColor(img.pixel(10, rh + rh / 2)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(img.pixel(10, 2 * rh + rh / 2)), QColor(238, 243, 254)); // no row there
    EXPECT_EQ(QColor(img.pixel(99, rh / 2)), QColor(230, 230, 230));
}

TEST_F(ListFixture, PopupRowsNeverSelectOrFire)
{
    popup->AddRow("Earth");
    popup->AddRow("Mars");
    popup->AddSeparator();
    popup->AddRow("Custom");
    EXPECT_EQ(popup->ListIndex(), -1);
    EXPECT_EQ(popup->Text(), "");
    EXPECT_EQ(n.change, 0);
    EXPECT_EQ(popup->ListCount(), 4);
    EXPECT_EQ(popup->List(3), "Custom"); // the separator keeps its index
    popup->SetListIndex(3);
    EXPECT_EQ(n.change, 1);
    popup->SetListIndex(3);
    popup->SetListIndex(9);
    EXPECT_EQ(n.change, 1);
    popup->AddRow("Venus"); // adding keeps the selection
    EXPECT_EQ(popup->ListIndex(), 3);
    popup->DeleteAllRows();
    EXPECT_EQ(popup->ListIndex(), -1);
    EXPECT_EQ(n.change, 1);
}

TEST_F(ListFixture, SliderRangeChangesAreSilentAndValuesAreClamped)
{
    slider->SetRange(0, 100);
    slider->SetValue(80);
    EXPECT_EQ(n.value, 1);
    slider->SetMaximum(50); // moves the value, raises nothing
    EXPECT_EQ(slider->Value(), 50);
    EXPECT_EQ(n.value, 1);
    slider->SetMaximum(-10); // below the minimum: the minimum stays
    EXPECT_EQ(slider->Minimum(), 0);
    slider->SetMaximum(400);
    EXPECT_EQ(slider->Minimum(), 0);
    EXPECT_EQ(slider->maximum(), 400);

    n.value = 0;
    slider->SetValue(std::nan(""));
    slider->SetValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(n.value, 0);
    slider->SetValue(1e300);
    EXPECT_EQ(slider->Value(), 400);
    slider->SetValue(-7.9);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(n.value, 2);

    slider->SetVertical(true); // minimum at the top
    EXPECT_TRUE(slider->invertedAppearance());
}

TEST_F(ListFixture, CellTextPaintSetsColourAndWeightOfTheDefaultText)
{
    host.show();
    list->SetColumnWidths("300");
    list->SetRowHeight(20);
    list->AddRow("WWWWWWWW");
    list->AddRow("WWWWWWWW");
    list->CellTextPaint = [](ui::ListBox &, velmora::Graphics &g, int row, int, int, int) {
        if (row == 0)
            g.ForeColor = velmora::RGB(220, 0, 0);
        return false;
    };
    const QImage img = list->viewport()->grab().toImage();
    auto count = [&](int y0, QColor c) {
        int n = 0;
        for (int y = y0; y < y0 + 20; ++y)
            for (int x = 0; x < 150; ++x)
                n += QColor(img.pixel(x, y)) == c;
        return n;
    };
    EXPECT_GT(count(0, QColor(220, 0, 0)), 10);
    EXPECT_EQ(count(20, QColor(220, 0, 0)), 0);
}

TEST_F(ListFixture, ALongListCutShortPaintsOnlyTheStripesOnScreen)
{
    // A list scrolled far down and then cut to a few rows once painted a
    // stripe for every row between its old place and its new end.
    host.show();
    list->SetColumnCount(2);
    list->SetColumnWidths("100,100");
    int stripes = 0;
    list->CellBackgroundPaint = [&](ui::ListBox &l, velmora::Graphics &g, int row, int c) {
        ++stripes;
        return ui::stripedRowPaint(l, g, row, c);
    };
    list->SetRowSource([](int row, int) { return QString::number(row); }, 2000000);
    QApplication::processEvents(); // the list lays out its scroll range
    list->SetScrollPosition(1500000);
    list->SetListIndex(1500000);
    QApplication::processEvents();
    stripes = 0;
    list->SetRowSource([](int row, int) { return QString::number(row); }, 3);
    QApplication::processEvents();
    EXPECT_LT(stripes, 2 * (list->viewport()->height() / list->RowHeight() + 2));
    const QImage img = list->viewport()->grab().toImage();
    const int rh = list->RowHeight();
    // The rows below the last still alternate from it.
    EXPECT_EQ(QColor(img.pixel(10, 3 * rh + rh / 2)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(img.pixel(10, 4 * rh + rh / 2)), QColor(238, 243, 254));
}

TEST_F(ListFixture, TypingIntoAComputedListFormatsNoMoreThanTheRowsOnScreen)
{
    host.show();
    int asked = 0;
    list->SetRowSource([&](int row, int) {
        ++asked;
        return QString::number(row);
    }, 2000000);
    QApplication::processEvents();
    list->setFocus();
    asked = 0;
    // Keys no row starts with: the search once asked every row for its text.
    QTest::keyClick(list, Qt::Key_Asterisk, Qt::KeypadModifier);
    QTest::keyClick(list, Qt::Key_A);
    QApplication::processEvents();
    EXPECT_LT(asked, 1000);
    EXPECT_EQ(list->ListIndex(), -1);
    // A list of its own rows still goes to the row a typed letter starts.
    list->DeleteAllRows();
    list->AddRow("apple");
    list->AddRow("banana");
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(ListFixture, ACellSourceServesRowsAsTheyAreAskedFor)
{
    list->SetColumnCount(2);
    list->AddRow(QStringList{"old", "row"});
    int asked = 0;
    list->SetRowSource([&](int row, int col) {
        ++asked;
        return QString::number(row) + ":" + QString::number(col);
    });
    EXPECT_TRUE(list->HasRowSource());
    EXPECT_EQ(list->ListCount(), 0); // the rows it held are gone
    list->SetRowSourceCount(100000);
    EXPECT_EQ(list->ListCount(), 100000);
    EXPECT_EQ(list->Cell(99999, 1), "99999:1");
    EXPECT_EQ(list->Cell(100000, 0), "");
    EXPECT_EQ(list->Cell(5, 2), ""); // no such column
    list->SetListIndex(3);
    EXPECT_EQ(n.change, 1);
    EXPECT_EQ(list->Text(), "3:0");
    // Growing keeps the selection; rows are not built until they are shown.
    asked = 0;
    list->SetRowSourceCount(200000);
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_LT(asked, 1000);
    // Writes that would need stored rows change nothing.
    list->AddRow(QStringList{"x"});
    list->SetCell(0, 0, "y");
    list->RemoveRow(0);
    EXPECT_EQ(list->ListCount(), 200000);
    EXPECT_EQ(list->Cell(0, 0), "0:0");
    // Shrinking resets, emptying ends the source.
    list->SetRowSourceCount(2);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->ListIndex(), -1);
    list->DeleteAllRows();
    EXPECT_FALSE(list->HasRowSource());
    list->AddRow(QStringList{"plain"});
    EXPECT_EQ(list->Cell(0, 0), "plain");
}

TEST_F(ListFixture, AnOpenPopupListIsAsWideAsItsLongestRow)
{
    popup->setGeometry(10, 10, 120, 22);
    const QString longest = QString::fromUtf8("Example III — Angled Launch from a Height (2)");
    popup->AddRows({"Welcome", longest});
    host.show();
    popup->showPopup();
    QAbstractItemView *view = popup->view();
    EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(longest));
    popup->hidePopup();
}

namespace {

// A table edited as the data lists are: "#", then two columns whose cells a
// click opens; a field before it and one after it in the focus order.
class EditedTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        before = new QLineEdit(&host);
        before->setGeometry(0, 0, 100, 20);
        list = new ui::ListBox(&host);
        list->setGeometry(0, 30, 300, 200);
        after = new QLineEdit(&host);
        after->setGeometry(0, 240, 100, 20);
        list->SetColumnCount(3);
        for (const char *n : {"1", "2", "3"})
            list->AddRow(QStringList{n, "0", "0"});
        list->CellClick = [this](ui::ListBox &l, int r, int c, int, int) {
            offered.push_back(cell(r, c));
            if (c == 0)
                return false;
            l.EditCell(r, c);
            return true;
        };
        list->CellAction = [this](ui::ListBox &, int r, int c) { committed.push_back(cell(r, c)); };
        list->CellTextChange = [this](ui::ListBox &l, int r, int c) {
            changed.push_back(cell(r, c) + "=" + l.Cell(r, c).toStdString());
        };
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    static std::string cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
    void clickCell(int r, int c)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(r, c)).center());
    }
    // Keys as a user types them: into whatever has the focus.
    static void keys(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    // The cell whose editor has the focus, "" when none.
    std::string editing() const
    {
        for (int r = 0; r < list->ListCount(); ++r)
            for (int c = 0; c < list->ColumnCount(); ++c)
                if (QWidget *ed = list->activeEditor(); ed && ed->hasFocus() &&
                                                         list->visualRect(list->model()->index(r, c)).contains(ed->geometry().center()))
                    return cell(r, c);
        return "";
    }

    // Before the host: its end closes the open editor, which reports it.
    std::vector<std::string> offered, committed, changed;
    QWidget host;
    QLineEdit *before = nullptr, *after = nullptr;
    ui::ListBox *list = nullptr;
};

} // namespace

TEST_F(EditedTable, TabCommitsTheCellAndOpensTheNextEditableOne)
{
    clickCell(0, 1);
    keys("3");
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(), "0,2");
    keys("4");
    // An opened cell has its text selected: typing replaces it.
    EXPECT_EQ(list->Cell(0, 1), "3");
    EXPECT_EQ(list->Cell(0, 2), "4");
    EXPECT_EQ(committed, std::vector<std::string>{"0,1"});
    // On to the next row: its "#" cell is offered as a click would be, and
    // opens nothing, so the editing lands in its first editable cell.
    offered.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(), "1,1");
    EXPECT_EQ(offered, (std::vector<std::string>{"1,0", "1,1"}));
    EXPECT_EQ(committed, (std::vector<std::string>{"0,1", "0,2"}));
    // Shift+Tab goes back, whichever way the keyboard sends it.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editing(), "0,2");
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(editing(), "0,1");
    EXPECT_EQ(list->Cell(0, 2), "4");
    EXPECT_EQ(changed, (std::vector<std::string>{"0,1=3", "0,2=4"}));
    // Shift+Tab in the first editable cell leaves the table backwards.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(list->activeEditor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(EditedTable, TabInTheLastEditableCellCommitsItAndLeavesTheTable)
{
    clickCell(2, 1);
    key(Qt::Key_Tab);
    keys("9");
    committed.clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(list->activeEditor(), nullptr);
    EXPECT_EQ(committed, std::vector<std::string>{"2,2"});
    EXPECT_EQ(list->Cell(2, 2), "9");
    // The next keystroke goes where the focus went.
    EXPECT_EQ(QApplication::focusWidget(), after);
    keys("5");
    EXPECT_EQ(after->text(), "5");
}

TEST_F(EditedTable, TheWindowsOwnKeysComeFirst)
{
    // A window that gives Tab a meaning of its own keeps it.
    list->CellKeyDown = [](ui::ListBox &, int, int, const QString &k) { return k == QString(QChar(9)); };
    clickCell(0, 1);
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(), "0,1");
    EXPECT_TRUE(committed.empty());
}

TEST_F(EditedTable, EveryCellAClickOpensIsATabStop)
{
    // As in a table whose every cell can be typed into, with clicks passed
    // on to the list: opening an editor, such a click selects no row.
    list->CellClick = [](ui::ListBox &l, int r, int c, int, int) {
        l.EditCell(r, c);
        return false;
    };
    clickCell(0, 2);
    key(Qt::Key_Tab);
    EXPECT_EQ(editing(), "1,0");
    keys("7");
    EXPECT_EQ(list->Cell(1, 0), "7");
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(EditedTable, EscapeGivesTheCellBackItsTextAndPasteTypesIntoIt)
{
    list->SetCell(1, 1, "12.5");
    clickCell(1, 1);
    static_cast<QLineEdit *>(list->activeEditor())->selectAll();
    keys("7");
    EXPECT_EQ(list->Cell(1, 1), "7");
    key(Qt::Key_Escape);
    EXPECT_EQ(list->activeEditor(), nullptr);
    EXPECT_EQ(list->Cell(1, 1), "12.5");
    // The window hears of the text going back, so what it computed follows.
    EXPECT_EQ(changed, (std::vector<std::string>{"1,1=7", "1,1=12.5"}));
    EXPECT_TRUE(committed.empty());
    EXPECT_EQ(QApplication::focusWidget(), list);

    // Escape with nothing typed changes nothing.
    clickCell(1, 1);
    key(Qt::Key_Escape);
    EXPECT_EQ(changed.size(), 2u);

    changed.clear();
    QApplication::clipboard()->setText("3.25");
    clickCell(0, 2);
    static_cast<QLineEdit *>(list->activeEditor())->selectAll();
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list->Cell(0, 2), "3.25");
    EXPECT_EQ(changed, std::vector<std::string>{"0,2=3.25"});
    // A line copied with its line break pastes as the one line it is.
    QApplication::clipboard()->setText("8\n");
    key(Qt::Key_Home);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list->Cell(0, 2), "83.25");
    keys("1");
    EXPECT_EQ(list->Cell(0, 2), "813.25");
    QApplication::clipboard()->setText("\r\n1\r\n2\n");
    static_cast<QLineEdit *>(list->activeEditor())->selectAll();
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(list->Cell(0, 2), "1 2");
    EXPECT_EQ(changed.back(), "0,2=1 2");
}
