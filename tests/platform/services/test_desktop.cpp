#include "platform/desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

using namespace velmora;

TEST(Desktop, RecorderCatchesBoxesAndUrlsAndNests)
{
    desktop::Recorder outer;
    MsgBox("first");
    {
        desktop::Recorder inner;
        QStringList seen;
        inner.onMessage = [&](const QString& text) { seen << text; };
        MsgBox("The maximum number of rows cannot exceed 1000");
        ShowURL("mailto:support@example.org");
        EXPECT_EQ(inner.messages(), QStringList{"The maximum number of rows cannot exceed 1000"});
        EXPECT_EQ(inner.urls(), QStringList{"mailto:support@example.org"});
        EXPECT_EQ(seen, inner.messages());
    }
    ShowURL("https://example.org/velmora/pdfs/Manual.pdf");
    EXPECT_EQ(outer.messages(), QStringList{"first"});
    EXPECT_EQ(outer.urls(), QStringList{"https://example.org/velmora/pdfs/Manual.pdf"});
    outer.clear();
    EXPECT_TRUE(outer.messages().isEmpty());
}

// What opening a box sets off (a Leave, a paint, a timer) may ask for a box
// again: over the same window it is dropped, whatever asks; over another
// window that has come to the front it opens, and that window's box does not
// re-enter either.
TEST(Desktop, NoBoxOpensInsideOneOverTheSameWindow)
{
    QWidget first, second;
    for (QWidget* w : {&first, &second}) {
        w->resize(200, 100);
        w->show();
    }
    auto bringToFront = [](QWidget& w) {
        w.activateWindow();
        for (int i = 0; i < 5 && QApplication::activeWindow() != &w; ++i)
            QCoreApplication::processEvents();
        return QApplication::activeWindow() == &w;
    };
    ASSERT_TRUE(bringToFront(first));

    desktop::Recorder boxes;
    QList<int> up;
    boxes.onMessage = [&](const QString& text) {
        up << desktop::boxesUp();
        if (text == "first") {
            MsgBox("first again");
            MsgBox("first again");
            ASSERT_TRUE(bringToFront(second));
            MsgBox("second");
        } else if (text == "second") {
            MsgBox("second again");
        }
    };
    MsgBox("first");
    EXPECT_EQ(boxes.messages().join('|'), "first|second");
    EXPECT_EQ(up, (QList<int>{1, 2}));
    EXPECT_EQ(boxes.dropped().join('|'), "first again|first again|second again");
    EXPECT_EQ(desktop::boxesUp(), 0);

    // Once a box is gone the next request opens as usual: dropped, not queued.
    boxes.clear();
    MsgBox("later");
    EXPECT_EQ(boxes.messages(), QStringList{"later"});
    EXPECT_TRUE(boxes.dropped().isEmpty());
}

TEST(Desktop, WithoutARecorderNothingBlocksHeadless)
{
    MsgBox("nobody is there to press OK");
    ShowURL("https://example.org");
    SUCCEED();
}

TEST(Desktop, CarriageReturnsBreakLines)
{
    EXPECT_EQ(desktop::messageText("a\rb\r\nc\n"), "a\nb\nc\n");
    EXPECT_EQ(desktop::messageText("<b>plain</b>"), "<b>plain</b>");
}

TEST(Desktop, ClipboardHoldsText)
{
    SetClipboardText("6.02214076e23");
    EXPECT_EQ(ClipboardText(), "6.02214076e23");
    SetClipboardText("");
    EXPECT_EQ(ClipboardText(), "");
}

TEST(Desktop, TheBoxShowsPlainTextWithOk)
{
    auto box = desktop::makeMessageBox("<b>Faster</b>\rthan light", nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<b>Faster</b>\nthan light");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}
