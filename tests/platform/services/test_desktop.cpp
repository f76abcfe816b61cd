#include "platform/desktop.h"

#include <QMessageBox>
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
