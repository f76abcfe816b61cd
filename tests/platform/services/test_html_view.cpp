#include "platform/html_view.h"
#include "platform/http.h"

#include <QTest>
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

} // namespace

TEST(HtmlPage, RichLayoutOnlyForPagesThatAreCheapToLayOut)
{
    struct Case {
        const char *what;
        QString html;
        bool cheap;
    } cases[] = {
        {"ordinary notes", "<h1>9.1</h1><ul><li>Faster <b>solver</b></li></ul><table><tr><td>a</td></tr></table>", true},
        {"tables at the nesting limit", repeat("<table><tr><td>", page::kMaxTableNesting) + "x", true},
        {"tables one level deeper", repeat("<table><tr><td>", page::kMaxTableNesting + 1) + "x", false},
        {"closed tables do not add up", repeat("<table><tr><td>x</td></tr></table>", 50), true},
        {"upper-case tags count the same", repeat("<TABLE><TR><TD>", page::kMaxTableNesting + 1), false},
        {"lists at the nesting limit", repeat("<ul><li>", page::kMaxNesting), true},
        {"lists one level deeper", repeat("<ul><li>", page::kMaxNesting) + "<ol>", false},
        {"cells at the limit", "<table><tr>" + repeat("<td>x</td>", page::kMaxTableCells) + "</tr></table>", true},
        {"one cell more", "<table><tr>" + repeat("<td>x</td>", page::kMaxTableCells + 1) + "</tr></table>", false},
        {"elements at the limit", repeat("<p>x</p>", page::kMaxElements), true},
        {"one element more", repeat("<p>x</p>", page::kMaxElements + 1), false},
        {"a word at the limit", "<p>" + QString(page::kMaxWordLength, 'w') + "</p>", true},
        {"a word one longer", "<p>" + QString(page::kMaxWordLength + 1, 'w') + "</p>", false},
        {"a long word split by markup", "<p>" + repeat(QString(page::kMaxWordLength / 2, 'w') + "<b>w</b>", 3) + "</p>", false},
        {"cells break words", repeat("<td>" + QString(page::kMaxWordLength, 'w'), 3), true},
        {"a tag that never ends", "<p>text <table", true},
        {"480 cells of long words three deep", repeat("<table><tr><td>", 2) + "<table><tr>" +
             repeat("<td>" + QString(page::kMaxWordLength, 'w') + " more words</td>", 480), false},
        {"the same cells one deep", "<table><tr>" + repeat("<td>" + QString(page::kMaxWordLength, 'w') + " more words</td>", 480), false},
        {"fewer cells one deep", "<table><tr>" + repeat("<td>" + QString(page::kMaxWordLength, 'w') + "</td>", 150), true},
        {"fewer cells three deep", repeat("<table><tr><td>", 2) + "<table><tr>" +
             repeat("<td>" + QString(page::kMaxWordLength, 'w') + "</td>", 150), false},
        {"tables closed first earn no depth", repeat("</table>", 5) + repeat("<table><tr><td>", page::kMaxTableNesting + 1), false},
        {"empty", "", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(page::layoutIsCheap(c.html), c.cheap) << c.what;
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
        {"text cut inside a <tab", "text cut inside a "},
        {"text cut right after <", "text cut right after "},
        {"text cut right after </", "text cut right after "},
        {"text cut right after <!", "text cut right after "},
        {"<!-- a comment -->after", "after"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(page::plainText(c.html), c.text) << c.html.toStdString();

    // A word without end gets a place to break every so often.
    const QString word = page::plainText(QString(1000, 'W'));
    EXPECT_EQ(QString(word).remove(QChar(0x200B)), QString(1000, 'W'));
    EXPECT_EQ(word.count(QChar(0x200B)), (1000 - 1) / page::kPlainBreakEvery);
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

    // Through the fetch: a page over the cap is cut and shown as text, a
    // page at the cap is whole.
    http::CannedFetcher canned;
    QByteArray body;
    canned.answer = [&](const QUrl &) { return body; };
    http::ScopedFetcher scope(&canned);
    body = "<b>bold</b>" + QByteArray(ui::HTMLViewer::kMaxPageBytes - 11 - 1, ' ') + "x";
    ASSERT_EQ(body.size(), ui::HTMLViewer::kMaxPageBytes);
    view.LoadURL("https://127.0.0.1/notes.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete == 3; }, 5000));
    EXPECT_TRUE(view.ShowsRichText());
    body += "y";
    view.LoadURL("https://127.0.0.1/notes.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete == 4; }, 5000));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_TRUE(view.toPlainText().startsWith("bold "));
    EXPECT_FALSE(view.toPlainText().contains('y'));
    // Cut right after the '<' of a tag: no lone '<' is left at the end.
    body = "<p>notes</p>" + QByteArray(ui::HTMLViewer::kMaxPageBytes - 12 - 1, ' ') + "<b>more</b>";
    ASSERT_EQ(body[ui::HTMLViewer::kMaxPageBytes - 1], '<');
    view.LoadURL("https://127.0.0.1/notes.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete == 5; }, 5000));
    EXPECT_FALSE(view.ShowsRichText());
    EXPECT_EQ(view.toPlainText().trimmed(), "notes");
}
