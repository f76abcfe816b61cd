#include "platform/html_page.h"
#include "platform/html_view.h"
#include "platform/http.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace velmora;
namespace page = velmora::ui::html_page;

namespace {

QString repeat(const QString &piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

bool rich(const QString &html) { return page::richDocument(html) != nullptr; }

const QString kLargeImage = "<img src=x width=30000 height=30000>";

} // namespace

TEST(HtmlPage, RichOnlyWhenTheDocumentQtBuildsIsCheapToLayOut)
{
    struct Case {
        const char *what;
        QString html;
        bool rich;
    } cases[] = {
        {"ordinary notes", "<h1>9.1</h1><ul><li>Faster <b>solver</b></li></ul><table border=1 width=100%><tr><td>a</td></tr></table>"
                           "<p style=\"margin-left:20px;font-size:24pt\">&nbsp;Thanks &amp; <a href=x>more</a></p>", true},
        {"tables at the nesting limit", repeat("<table><tr><td>", page::kMaxFrameNesting) + "x", true},
        {"tables one level deeper", repeat("<table><tr><td>", page::kMaxFrameNesting + 1) + "x", false},
        // Qt skips blanks after '<', reads names in any case, decodes
        // entities in them and takes them in quotes.
        {"blanks after '<', at the limit", repeat("< table>< tr>< td>", page::kMaxFrameNesting) + "x", true},
        {"blanks after '<', 20 deep (361 bytes)", repeat("< table>< tr>< td>", 20) + "x", false},
        {"blanks after '<', 3600 deep (64,800 bytes)", repeat("< table>< tr>< td>", 3600), false},
        {"upper-case tags", repeat("<TABLE><TR><TD>", page::kMaxFrameNesting + 1), false},
        {"names spelled with entities", repeat("<t&#97;ble><tr><td>", page::kMaxFrameNesting + 1), false},
        {"names in quotes", repeat("<\"table\"><tr><td>", page::kMaxFrameNesting + 1), false},
        {"frames nest like tables", repeat("<table style=\"-qt-table-type: frame\"><tr><td>", page::kMaxFrameNesting + 1) + "x", false},
        {"tables in a comment are not tables", "<!--" + repeat("<table><tr><td>", 20) + "-->x", true},
        {"unclosed tags close at the end", "<p>text <b>bold <i>both</b> end<ul><li>one<li>two<table><tr><td>cell <!unclosed", true},
        {"closed tables do not add up", repeat("<table><tr><td>x</td></tr></table>", 50), true},
        {"tables closed first earn no depth", repeat("</table>", 5) + repeat("<table><tr><td>", page::kMaxFrameNesting + 1), false},
        {"lists at the indent limit", repeat("<ul><li>", page::kMaxIndentLevels) + "x", true},
        {"lists one level deeper", repeat("<ul><li>", page::kMaxIndentLevels + 1) + "x", false},
        {"quotes whose margins leave the lines no room", repeat("<blockquote>", 8) + "x", false},
        {"a table whose rows and columns multiply past the cell limit",
         "<table><tr>" + repeat("<td>x", page::kMaxTableColumns) + repeat("<tr><td>x", 89) + "</table>", false},
        {"columns at the limit", "<table><tr>" + repeat("<td>x", page::kMaxTableColumns) + "</table>", true},
        {"one column more", "<table><tr>" + repeat("<td>x", page::kMaxTableColumns + 1) + "</table>", false},
        {"paragraphs at the limit", "<pre>" + repeat("x\n", page::kMaxBlocks - 1) + "x</pre>", true},
        {"one paragraph more", "<pre>" + repeat("x\n", page::kMaxBlocks) + "x</pre>", false},
        {"a word at the limit", "<p>" + QString(page::kMaxWordLength, 'w') + "</p>", true},
        {"a word one longer", "<p>" + QString(page::kMaxWordLength + 1, 'w') + "</p>", false},
        {"a long word split by markup", "<p>" + repeat(QString(page::kMaxWordLength / 2, 'w') + "<b>w</b>", 3) + "</p>", false},
        {"a long word joined by no-break spaces", "<p>" + repeat("ab&nbsp;", 30) + "</p>", false},
        {"words at the limit", "<p>" + repeat(QString(page::kMaxWordLength, 'w') + " ", 20) + "</p>", true},
        {"a line that may not break", "<pre>" + repeat("word ", 20) + "</pre>", false},
        {"cells break words", repeat("<td>" + QString(page::kMaxWordLength, 'w'), 3), true},
        {"a tag that never ends", "<p>text <table", true},
        {"144 cells of long words one deep", "<table>" + repeat("<tr>" + repeat("<td>" + QString(page::kMaxWordLength, 'w'), 8), 18), true},
        {"the same cells three deep", repeat("<table><tr><td>", 2) + "<table>" +
             repeat("<tr>" + repeat("<td>" + QString(page::kMaxWordLength, 'w'), 8), 18), false},
        {"20 large images in a page of text", "<p>" + repeat(kLargeImage + "Faster solver. ", 20) + "</p>", true},
        {"200 large images (7,200 bytes)", repeat(kLargeImage, 200), false},
        {"1800 large images (64,800 bytes)", repeat(kLargeImage, 1800), false},
        {"a style sheet", "<style>b { color: red }</style><b>x</b>", false},
        {"a column span", "<table><tr><td colspan=2>x</td></tr></table>", false},
        {"a margin past the limit", "<p style=\"margin-left:401px\">x</p>", false},
        {"a border of infinity", "<table border=inf><tr><td>x</td></tr></table>", false},
        {"a cell padding past the limit", "<table cellpadding=401><tr><td>x</td></tr></table>", false},
        // Qt never finishes laying these out.
        {"a cell padding of a billion", "<table cellpadding=1000000000><tr><td>x</td></tr></table>", false},
        {"a cell spacing of nan", "<table cellspacing=nan><tr><td>x</td></tr></table>", false},
        {"a cell's own padding of a billion", "<table><tr><td style=\"padding:1000000000px\">x</td></tr></table>", false},
        {"a table margin of a billion", "<table style=\"margin:1000000000px\"><tr><td>x</td></tr></table>", false},
        {"a table wider than the limit", "<table width=30000><tr><td>x</td></tr></table>", false},
        {"letters far apart", "<p style=\"letter-spacing:400px\">x</p>", false},
        {"words far apart", "<p style=\"word-spacing:400px\">x y</p>", false},
        {"a font past the limit", "<p style=\"font-size:200pt\">x</p>", false},
        {"an indent past the limit", "<p style=\"-qt-block-indent:9\">x</p>", false},
        {"marks stacked at the limit", "q" + QString(page::kMaxMarks, QChar(0x301)), true},
        {"one mark more", "q" + QString(page::kMaxMarks + 1, QChar(0x301)), false},
        {"diacritics at the limit", "<p>" + repeat(QString("q") + QChar(0x301) + ' ', page::kMaxDiacritics) + "</p>", true},
        {"one diacritic more", "<p>" + repeat(QString("q") + QChar(0x301) + ' ', page::kMaxDiacritics) + "</p><p>q" + QChar(0x301), false},
        {"empty", "", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rich(c.html), c.rich) << c.what;
}

TEST(HtmlPage, WhatReachesQtsReaderIsBoundedHoweverItIsSpelled)
{
    struct Case {
        const char *what;
        QString html;
        bool read;
    } cases[] = {
        {"'<' at the limit", repeat("<b>", page::kMaxTags), true},
        {"one '<' more", repeat("<b>", page::kMaxTags) + "a < b", false},
        {"a style sheet", "<style>p{}</style>", false},
        {"a style sheet in capitals, after blanks", "<\t STYLE>p{}</style>", false},
        {"a style sheet spelled with entities", "<st&#121;l&#x65;>p{}</style>", false},
        {"a style sheet named in quotes", "<'style'>p{}</style>", false},
        {"a style attribute is no style sheet", "<p style=\"color:red\">x</p>", true},
        {"the word in the text", "a lifestyle", true},
        {"a column span", "<td colspan=3>", false},
        {"a column span in quotes, spelled with entities", "<td \"COL&#115;pan\"=3>", false},
        // Images times characters: five images in 80,000 characters.
        {"images at the limit", QString(int(page::kMaxImageWork / 5) - 4 * 11 - 5, 'w') + repeat("<img src=x>", 4) + "<img>", true},
        {"one character more", QString(int(page::kMaxImageWork / 5) - 4 * 11 - 4, 'w') + repeat("<img src=x>", 4) + "<img>", false},
        {"an image spelled otherwise", QString(int(page::kMaxImageWork / 5) - 4 * 11 - 4, 'w') + repeat("<img src=x>", 4) + "< I&#109;G>", false},
        {"table rows and cells at the limit", "<table>" + repeat("<tr><td>x", page::kMaxTableTags / 2) + "</table>", true},
        {"one cell more", "<table>" + repeat("<tr><td>x", page::kMaxTableTags / 2) + "<th>x</table>", false},
        {"cells spelled with entities", repeat("<t&#100;>", page::kMaxTableTags + 1), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(page::readingIsCheap(c.html), c.read) << c.what;
        if (!c.read) {
            EXPECT_EQ(page::richDocument(c.html), nullptr) << c.what;
        }
    }
}

TEST(HtmlPage, ImagesTakeNoRoomAndNothingIsLoaded)
{
    // The images go, the text around them stays.
    auto doc = page::richDocument("<p>before " + repeat(kLargeImage, 20) + " after</p><img src=x align=left>");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->toPlainText(), "before  after");
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
    doc->setTextWidth(588);
    EXPECT_LT(doc->documentLayout()->documentSize().height(), 100);

    // Files the page names are not read: not a style sheet beside us, not a
    // picture, not /dev/zero (which would never end).
    QTemporaryDir dir;
    QFile css(dir.filePath("notes.css"));
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    css.write("b { color: #ff0000 }");
    css.close();
    const QString cssUrl = QUrl::fromLocalFile(css.fileName()).toString();
    doc = page::richDocument("<link rel=stylesheet type=\"text/css\" href=\"" + cssUrl + "\" /><b>x</b>"
                             "<body background=\"/dev/zero\"><table background=\"/dev/zero\"><tr><td>y</td></tr></table>"
                             "<img src=\"/dev/zero\"><img src=\"" + cssUrl + "\">"
                             "<link rel=stylesheet type=\"text/css\" href=\"/dev/zero\" />");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->toPlainText().simplified(), "x y");
    QTextCursor x(doc.get());
    x.setPosition(1);
    EXPECT_NE(x.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(doc->resource(QTextDocument::StyleSheetResource, QUrl(cssUrl)).isValid());
    EXPECT_FALSE(doc->resource(QTextDocument::ImageResource, QUrl("/dev/zero")).isValid());
    EXPECT_FALSE(doc->resource(QTextDocument::ImageResource, QUrl("data:text/plain,x")).isValid());
}

TEST(HtmlPage, PlainTextKeepsTheWordsAndDropsTheMarkup)
{
    struct Case {
        QString html;
        QString text;
    } cases[] = {
        {"<h1>Velmora 9.1</h1><p>Faster <b>solver</b>.</p>", "Velmora 9.1\nFaster solver.\n"},
        {"<ul><li>one</li><li>two</li></ul>", "one\ntwo\n"},
        {"<table><tr><td>a</td><td>b</td></tr></table>", "a b\n"},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2 &quot;q&quot; &#39;s&#39;&nbsp;&copy;", "1 < 2 && 3 > 2 \"q\" 's' &copy;"},
        {"a < b and c > d", "a < b and c > d"},
        {"line\nends\r\nare blanks", "line ends  are blanks"},
        {"<script>x</script>", "x"},
        {"<head><STYLE type=text/css>p { color: red }</style></head><p>notes</p>", "notes\n"},
        {"<style>p { color: red }", ""},
        {"text cut inside a <tab", "text cut inside a "},
        {"text cut right after <", "text cut right after "},
        {"text cut right after </", "text cut right after "},
        {"text cut right after <!", "text cut right after "},
        {"<!-- a comment -->after", "after"},
        // Marks stacked past the limit go, even with blanks of no width
        // between them; a letter and a mark with a character of their own
        // become that character.
        {"q" + QString(20, QChar(0x301)) + " b", "q" + QString(page::kMaxMarks, QChar(0x301)) + " b"},
        {"q" + repeat(QString(QChar(0x301)) + QChar(0x200B), 15),
         "q" + repeat(QString(QChar(0x301)) + QChar(0x200B), page::kMaxMarks) + repeat(QChar(0x200B), 15 - page::kMaxMarks)},
        {QString("e") + QChar(0x302) + QChar(0x323) + "t", QString(QChar(0x1EC7)) + "t"},
        {QString(QChar(0x5D0)) + QString(20000, QChar(0x5B0)), QString(QChar(0x5D0)) + QString(page::kMaxMarks, QChar(0x5B0))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(page::plainText(c.html), c.text) << c.html.toStdString();

    // A word without end gets a place to break every so often.
    const QString word = page::plainText(QString(1000, 'W'));
    EXPECT_EQ(QString(word).remove(QChar(0x200B)), QString(1000, 'W'));
    EXPECT_EQ(word.count(QChar(0x200B)), (1000 - 1) / page::kPlainBreakEvery);
    // ... never inside a character written as two halves.
    EXPECT_TRUE(page::plainText(repeat(QString::fromUtf8("\xF0\x9F\x98\x80"), 500)).isValidUtf16());
    // Past the page's diacritics, the marks go and the letters stay.
    const QString marked = page::plainText(repeat(QString("q") + QChar(0x301) + ' ', page::kMaxDiacritics + 10));
    EXPECT_EQ(marked.count(QChar(0x301)), page::kMaxDiacritics);
    EXPECT_EQ(marked.count('q'), page::kMaxDiacritics + 10);
    // Thousands of lines run on in one paragraph past the line limit.
    const QString lines = page::plainText(repeat("x<br>", 3 * page::kMaxPlainLines));
    EXPECT_EQ(lines.count('\n'), page::kMaxPlainLines - 1);
}

TEST(HtmlPage, TheViewShowsCheapPagesRichAndOthersAsText)
{
    ui::HTMLViewer view(nullptr);
    int complete = 0;
    view.DocumentComplete = [&](ui::HTMLViewer &) { ++complete; };
    view.LoadPage("<p>Faster <b>solver</b></p>");
    EXPECT_TRUE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText(), "Faster solver");
    view.LoadPage(repeat("<table><tr><td>x", 20));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText(), QString(repeat("x\n", 19) + "x"));
    EXPECT_EQ(complete, 2);
    // The pages that froze or crashed it show as text.
    view.resize(588, 341);
    for (const QString &html : {repeat("< table>< tr>< td>", 20) + "x", repeat("< table>< tr>< td>", 3600) + "x"}) {
        view.LoadPage(html);
        EXPECT_FALSE(view.ShowsRichText());
        EXPECT_TRUE(view.toPlainText().endsWith("< td>x"));
        view.document()->documentLayout()->documentSize();
        view.viewport()->grab();
    }
    view.LoadPage("<p>before" + repeat(kLargeImage, 20) + "after</p>");
    EXPECT_TRUE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText(), "beforeafter");
    view.LoadPage(repeat(kLargeImage, 200));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText(), "");
    view.LoadPage(repeat(kLargeImage, 1800));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText(), "");

    // Through the fetch: a page over the cap is cut and shown as text, a
    // page at the cap is whole.
    http::CannedFetcher canned;
    QByteArray body;
    canned.answer = [&](const QUrl &) { return body; };
    http::ScopedFetcher scope(&canned);
    const int shown = complete;
    body = "<b>bold</b>" + QByteArray(ui::HTMLViewer::kMaxPageBytes - 11 - 1, ' ') + "x";
    ASSERT_EQ(body.size(), ui::HTMLViewer::kMaxPageBytes);
    view.LoadURL("https://127.0.0.1/notes.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete == shown + 1; }, 5000));
    EXPECT_TRUE(view.ShowsRichText());
    body += "y";
    view.LoadURL("https://127.0.0.1/notes.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete == shown + 2; }, 5000));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_TRUE(view.toPlainText().startsWith("bold "));
    EXPECT_FALSE(view.toPlainText().contains('y'));
    // Cut right after the '<' of a tag: no lone '<' is left at the end.
    body = "<p>notes</p>" + QByteArray(ui::HTMLViewer::kMaxPageBytes - 12 - 1, ' ') + "<b>more</b>";
    ASSERT_EQ(body[ui::HTMLViewer::kMaxPageBytes - 1], '<');
    view.LoadURL("https://127.0.0.1/notes.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete == shown + 3; }, 5000));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText().trimmed(), "notes");
}
