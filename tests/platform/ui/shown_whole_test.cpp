// What the user should see stays in view: texts written by the program show
// their start, lists share their width and show their rows whole, labels
// give way in font and then at their end, a press after a message box
// counts, and typed numbers keep to their mask.
#include "platform/window.h"
#include "tests/support/menu_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace ui = velmora::ui;

namespace {

// The first character the field shows at its left edge.
int firstShownChar(ui::TextField &f)
{
    f.grab(); // the field scrolls its text when it paints
    return f.cursorPositionAt(QPoint(f.contentsRect().left() + 6, f.height() / 2));
}

} // namespace

TEST(ShownWhole, AFieldWrittenByTheProgramShowsItsStart)
{
    for (ui::Align align : {ui::Align::Left, ui::Align::Right}) {
        QWidget host;
        host.resize(300, 100);
        auto *result = new ui::TextField(&host);
        result->setGeometry(0, 0, 60, 22);
        result->SetAlignment(align);
        auto *other = new ui::TextField(&host);
        other->setGeometry(0, 40, 60, 22);
        host.show();
        QApplication::setActiveWindow(&host);
        other->setFocus();
        result->SetText("5550.844 mol and more");
        EXPECT_EQ(result->cursorPosition(), 0);
        EXPECT_EQ(firstShownChar(*result), 0) << "the start of a written text is in view";
        // The field the user last typed in, written by a button or a step.
        result->setFocus();
        QTest::keyClicks(result, "12");
        result->SetText("5000000.009 and more");
        EXPECT_EQ(firstShownChar(*result), 0);
    }
}

TEST(ShownWhole, AWriteIntoTheFieldBeingTypedInKeepsTheCaret)
{
    QWidget host;
    auto *f = new ui::TextField(&host);
    f->setGeometry(0, 0, 200, 22);
    host.show();
    QApplication::setActiveWindow(&host);
    f->setFocus();
    // A handler that rewrites the field on every key, as formatting handlers do.
    f->TextChange = [](ui::TextField &tf) { tf.SetText(tf.Text().toUpper()); };
    QTest::keyClicks(f, "abc");
    EXPECT_EQ(f->Text(), "ABC");
    QTest::keyClick(f, Qt::Key_Left);
    QTest::keyClicks(f, "x");
    EXPECT_EQ(f->Text(), "ABXC");
    EXPECT_EQ(f->cursorPosition(), 3);
}

TEST(ShownWhole, ThePressAfterAMessageBoxIsAFreshPress)
{
    QWidget host;
    host.resize(200, 200);
    auto *canvas = new ui::Canvas(&host);
    canvas->setGeometry(10, 10, 100, 80);
    int downs = 0, ups = 0;
    canvas->MouseDown = [&](ui::Canvas &, int64_t, int64_t) { return ++downs, true; };
    canvas->MouseUp = [&](ui::Canvas &, int64_t, int64_t) { ++ups; };
    host.show();
    auto press = [&](Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)), b, held,
                      Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    };
    // The first press's handler opened a box; the box took the release.
    press(Qt::LeftButton, Qt::LeftButton);
    press(Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(downs, 2);
    // A second button while the first is held still belongs to that press.
    press(Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(downs, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &release);
    EXPECT_EQ(ups, 1);
}

TEST(ShownWhole, AMaskHoldsItsWholeDigitsAndKeepsThePoint)
{
    struct Case { const char *mask, *typed, *shown; } cases[] = {
        {"999999999.####", "1234567890.12345", "123456789.1234"},
        {"999999999.####", "12.5", "12.5"},
        {"999999999.####", "1.2.3", "1.23"},
        {"##.00", "-3.456", "-3.45"},
    };
    for (const Case &c : cases) {
        QWidget host;
        auto *f = new ui::TextField(&host);
        f->setGeometry(0, 0, 200, 22);
        host.show();
        f->setFocus();
        f->SetMask(c.mask);
        QTest::keyClicks(f, c.typed);
        EXPECT_EQ(f->Text(), c.shown) << c.mask << " typed " << c.typed;
    }
}

TEST(ShownWhole, ColumnsWithoutWidthsShareTheVisibleWidth)
{
    QWidget host;
    host.resize(600, 300);
    auto *l = new ui::ListBox(&host);
    l->setGeometry(0, 0, 301, 200);
    l->SetColumnCount(4);
    l->SetHasHeading(true);
    l->SetHeadings({"#", "Standard Deviation of the Values", "X", "Y"});
    host.show();
    auto shares = [&](int first) {
        const int visible = l->viewport()->width();
        for (int c = first; c < 4; ++c)
            EXPECT_NEAR(l->columnWidth(c), (visible - (first ? l->columnWidth(0) : 0)) / (4 - first), 4 - first) << c;
        EXPECT_EQ(l->columnViewportPosition(3) + l->columnWidth(3), visible);
    };
    shares(0);
    l->resize(420, 200);
    shares(0);
    l->SetColumnWidths("30");
    EXPECT_EQ(l->columnWidth(0), 30);
    shares(1);
    // A heading too long for its column is drawn smaller, whole.
    EXPECT_LT(QFontInfo(l->headingFont(1)).pixelSize(), QFontInfo(l->horizontalHeader()->font()).pixelSize());
    EXPECT_TRUE(l->headingFits(1));
    EXPECT_EQ(l->headingFont(2), l->horizontalHeader()->font());
}

TEST(ShownWhole, AListShowsTheRowsItWasLaidOutForWhole)
{
    struct Case { int height, rows, rowHeight; bool heading; } cases[] = {
        {35, 1, 0, true},   // one row under its heading
        {37, 1, 0, true},
        {272, 16, 17, false}, // sixteen rows of 17 pixels
    };
    for (const Case &c : cases) {
        QWidget host;
        host.resize(400, 400);
        auto *l = new ui::ListBox(&host);
        l->SetTextSize(12);
        l->setGeometry(0, 0, 300, c.height);
        l->SetColumnCount(2);
        l->SetHasHeading(c.heading);
        l->SetHeadings({"Time (s)", "Position (m)"});
        if (c.rowHeight)
            l->SetRowHeight(c.rowHeight);
        for (int r = 0; r < c.rows; ++r)
            l->AddRow(QStringList{QString::number(r), "5000000.009"});
        host.show();
        const int last = c.rows - 1;
        EXPECT_LE(l->rowViewportPosition(last) + l->rowHeight(last), l->viewport()->height()) << c.height;
        EXPECT_FALSE(l->verticalScrollBar()->isVisible()) << c.height;
        // The row still holds its text's height.
        EXPECT_GE(l->rowHeight(0), QFontMetrics(l->font()).ascent()) << c.height;
        if (c.heading)
            EXPECT_TRUE(l->headingFits(0) && l->headingFits(1)) << c.height;
    }
}

TEST(ShownWhole, ALineTooLongEvenAtTheSmallestSizeShowsItsStart)
{
    QWidget host;
    auto *l = new ui::Label(&host);
    l->setGeometry(0, 0, 80, 20);
    l->SetAlignment(ui::Align::Right);
    l->SetText("x = 21603647554797436928.00 m");
    host.show();
    EXPECT_TRUE(l->shownText().startsWith("x = ")) << l->shownText().toStdString();
    EXPECT_TRUE(l->shownText().endsWith(QChar(0x2026))) << l->shownText().toStdString();
    EXPECT_TRUE(l->contentsRect().contains(l->shownInk()));
    l->SetText("x = 2 m"); // a short line is shown whole, where its alignment puts it
    EXPECT_EQ(l->shownText(), "x = 2 m");
    EXPECT_GT(l->shownInk().left(), 20);
}

TEST(ShownWhole, AWrappedLabelsLastLineIsWhole)
{
    QWidget host;
    auto *l = new ui::Label(&host);
    l->SetMultiline(true);
    l->SetTextSize(15);
    l->setGeometry(0, 0, 300, 60);
    l->SetText("If no mass is entered and a damping constant is entered, the program assumes the mass to be one "
               "kilogram, and the motion decays as the damping constant says.");
    host.show();
    EXPECT_LT(QFontInfo(l->shownFont()).pixelSize(), QFontInfo(l->font()).pixelSize());
    EXPECT_TRUE(l->contentsRect().contains(l->shownInk()));
}

using velmora::test::readMenus;

TEST(ShownWhole, MenuItemsStayReachableToAScreenReaderAfterAnotherWindowCloses)
{
    static constexpr ui::MenuDef kBar[] = {
        {0, "FileMenu", "&File"},    {1, "FileOpen", "Open"}, {1, "FileCloseWindow", "Close Window"},
        {0, "HelpMenu", "&Help"},    {1, "HelpAbout", "About"},
    };
    ui::MenuBar menus(kBar);
    QWidget stays;
    QMenuBar *kept = menus.createBar(&stays);
    QStringList expected;
    {
        QWidget closes;
        QMenuBar *gone = menus.createBar(&closes);
        readMenus(QAccessible::queryAccessibleInterface(gone), expected);
        ASSERT_EQ(expected, (QStringList{"Open", "Close Window", "About"}));
    }
    QStringList after;
    readMenus(QAccessible::queryAccessibleInterface(kept), after);
    EXPECT_EQ(after, expected);
}
