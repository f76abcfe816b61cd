// What the user should see stays in view: texts written by the program show
// their start, lists share their width and show their rows whole, labels
// give way in font and then at their end, a press after a message box
// counts, and typed numbers keep to their mask.
#include "platform/window.h"

#include <QApplication>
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
        other->setFocus();
        result->SetText("5550.844 mol and more");
        EXPECT_EQ(result->cursorPosition(), 0);
        EXPECT_EQ(firstShownChar(*result), 0) << "the start of a written text is in view";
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
