// Showing release notes in the update window's HTML view: the user's
// thread's time from the page's arrival to a view laid out to its end and
// painted, for ordinary notes and for the worst pages a server can send
// within the size cap (deep nesting, however it is spelled, long unbroken
// words, images, style sheets, stacked marks, a body cut off at the cap). The
// CPU column is the user's thread's own time; each must stay well under 100 ms.

#include "platform/html_view.h"
#include "platform/http.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextDocument>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace velmora;
using ui::HTMLViewer;

namespace {

constexpr int kCap = int(HTMLViewer::kMaxPageBytes);

QString repeatTo(const QString &piece, int bytes)
{
    QString out;
    while (out.size() + piece.size() <= bytes)
        out += piece;
    return out;
}

QString ordinaryNotes()
{
    QString items;
    for (int i = 0; i < 40; ++i)
        items += QStringLiteral("<li>Fixed the rounding of results in section %1 and made the window open faster.</li>").arg(i);
    return "<html><body><h1>Velmora 9.1</h1><p>What is new in this release:</p><ul>" + items
           + "</ul><table border=1><tr><td>Solver</td><td>faster</td></tr></table></body></html>";
}

QString nestedTables(int bytes)
{
    const QString open = "<table><tr><td>x";
    QString out = repeatTo(open, bytes);
    return out;
}

// Tables nested `depth` deep, repeated up to the tag and cell limits: at the
// limits, the worst page still laid out rich.
QString nestedTablesWithin(int depth)
{
    QString one;
    for (int d = 0; d < depth; ++d)
        one += "<table border=1><tr><td>cell ";
    one += "text";
    for (int d = 0; d < depth; ++d)
        one += "</td></tr></table>";
    QString out;
    // Each repeat writes six '<', a row and a cell per level.
    namespace page = ui::html_page;
    const int repeats = std::max(1, std::min({page::kMaxTags / (6 * depth), page::kMaxTableTags / (2 * depth),
                                              page::kMaxTableCells / depth}));
    for (int r = 0; r < repeats && out.size() + one.size() < kCap; ++r)
        out += one;
    return out;
}

// Lists, quotes and divisions nested as deep as still counts as cheap (two
// quotes take 160 px of margins, four lists 160 px of indent).
QString nestedListsWithinLimits()
{
    const char *kinds[] = {"ul", "ol", "blockquote", "div"};
    constexpr int levels = 8;
    QString one;
    for (int d = 0; d < levels; ++d)
        one += QStringLiteral("<%1><li>item %2 ").arg(kinds[d % 4]).arg(d);
    for (int d = levels - 1; d >= 0; --d)
        one += QStringLiteral("</li></%1>").arg(kinds[d % 4]);
    QString out;
    const int repeats = std::max(1, ui::html_page::kMaxTags / (4 * levels));
    for (int r = 0; r < repeats && out.size() + one.size() < kCap; ++r)
        out += one;
    return out;
}

// One table as wide, or as tall, as the limits let it be.
QString wideTable()
{
    namespace page = ui::html_page;
    QString out = "<table border=1>";
    for (int r = 0; r < page::kMaxTableTags / (page::kMaxTableColumns + 1); ++r) {
        out += "<tr>";
        for (int i = 0; i < page::kMaxTableColumns; ++i)
            out += QStringLiteral("<td>%1</td>").arg(r * page::kMaxTableColumns + i);
        out += "</tr>";
    }
    return out + "</table>";
}

QString tallTable()
{
    QString out = "<table border=1>";
    for (int i = 0; i < ui::html_page::kMaxTableTags / 3; ++i)
        out += QStringLiteral("<tr><td>row %1</td><td>fixed a fault in the solver</td></tr>").arg(i);
    return out + "</table>";
}

// One table three deep whose innermost level holds `cells` cells, each an
// 80-character word (the longest that counts as a word) and, when `fill`,
// more words up to the cap: every cell is laid out again at each level of the
// nesting. The 480 cells filled to the cap are a page a server may send; the
// fewer, bare ones weigh just under the table-text limit and are still laid
// out rich.
QString longWordCellsThreeDeep(int cells, bool fill)
{
    const QString word(ui::html_page::kMaxWordLength, 'w');
    const QString head = "<table border=1><tr><td><table border=1><tr><td><table border=1>";
    const QString tail = "</table></td></tr></table></td></tr></table>";
    const int rowTags = (cells / 8 + 1) * 9;
    const int perCell = fill ? (kCap - head.size() - tail.size() - rowTags) / cells - 9 : int(word.size());
    QString cellText = word;
    while (cellText.size() + 6 <= perCell)
        cellText += " words";
    QString out = head;
    for (int i = 0; i < cells; ++i) {
        if (i % 8 == 0)
            out += "<tr>";
        out += "<td>" + cellText + "</td>";
        if (i % 8 == 7)
            out += "</tr>";
    }
    return out + tail;
}

// The largest number of bare long-word cells three deep within the limit.
int longWordCellsWithinLimit()
{
    const qint64 perCell = (ui::html_page::kMaxWordLength + ui::html_page::kCellCost) * 4; // depth 3 weighs 4
    return int((ui::html_page::kMaxTableTextCost - 1000) / perCell); // room for the two outer cells
}

QString longWord(int bytes) { return "<p>" + QString(bytes - 7, 'W') + "</p>"; }

QString wordsAtTheLimit()
{
    return "<p>" + repeatTo(QString(ui::html_page::kMaxWordLength, 'w') + ' ', kCap - 7) + "</p>";
}

QString manyParagraphs()
{
    QString out;
    for (int i = 0; i < ui::html_page::kMaxTags / 2 && out.size() < kCap - 80; ++i)
        out += QStringLiteral("<p>Paragraph %1 of the notes.</p>").arg(i);
    return out;
}

// The pages of the report that froze or crashed the view: tables nested with
// a blank after each '<', 20 deep and up to the cap, and large images.
QString spacedNestedTables(int depth) { return repeatTo("< table>< tr>< td>", 18 * depth) + "x"; }
QString largeImages(int count) { return repeatTo("<img src=x width=30000 height=30000>", 36 * count); }

// A style sheet of one rule over nested text: read as markup, it costs time
// that grows with the cube of the nesting.
QString styleSheetOverNesting() { return "<style>x b { color: red }</style>" + repeatTo("<b>", 900) + "x"; }

// As many letters with as many marks as still count as few, the rest of the
// page words; and letters with marks past the limit (shown as plain text,
// the marks past it left out).
QString stackedMarks(int marks)
{
    const QString marked = "ab" + QString(marks, QChar(0x301)) + ' ';
    const QString out = repeatTo(marked, int(marked.size()) * (ui::html_page::kMaxDiacritics / marks));
    return out + repeatTo("words ", kCap - int(out.toUtf8().size()));
}

// Everything within the limits at once: the tags, the table text and the
// sizes the page may ask for.
QString mixedAtTheLimits()
{
    namespace page = ui::html_page;
    QString out = "<h1 style=\"font-size:48pt\">Velmora 9.1</h1><ol type=I start=2000000000>";
    for (int i = 0; i < page::kMaxTags / 4; ++i)
        out += QStringLiteral("<li style=\"letter-spacing:20px\">item %1</li>").arg(i);
    out += "</ol><table border=1 cellpadding=20>";
    for (int r = 0; r < page::kMaxTableTags / (page::kMaxTableColumns + 1); ++r) {
        out += "<tr>";
        for (int i = 0; i < page::kMaxTableColumns; ++i)
            out += "<td>" + QString(page::kMaxWordLength / 4, 'w') + "</td>";
        out += "</tr>";
    }
    out += "</table><p style=\"margin-left:160px;margin-right:160px\">";
    return out + repeatTo(QString(page::kMaxWordLength, 'w') + ' ', kCap - out.size() - 10) + "</p>";
}

struct View {
    QWidget host;
    HTMLViewer *view;
    View() : view(new HTMLViewer(&host))
    {
        host.resize(588, 481);
        view->setGeometry(0, 76, 588, 341);
        host.show();
        QCoreApplication::processEvents();
    }
    // Laid out to the end and painted, as the user scrolling down would see it.
    void finish()
    {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view->document()->pageCount());
        benchmark::DoNotOptimize(view->document()->documentLayout()->documentSize());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        benchmark::DoNotOptimize(view->viewport()->grab());
    }
};

void showPage(benchmark::State &state, const QString &page)
{
    View v;
    for (auto _ : state) {
        v.view->LoadPage(page);
        v.finish();
    }
    state.counters["rich"] = v.view->ShowsRichText() ? 1 : 0;
    state.counters["KB"] = double(page.toUtf8().size()) / 1024;
}

// Through the whole fetch path: the body arrives longer than the cap and is cut.
void fetchPage(benchmark::State &state, const QByteArray &body)
{
    View v;
    http::CannedFetcher canned;
    canned.answer = [&](const QUrl &) { return body; };
    http::ScopedFetcher scope(&canned);
    for (auto _ : state) {
        v.view->LoadURL("https://127.0.0.1/notes.html");
        v.finish();
    }
    state.counters["rich"] = v.view->ShowsRichText() ? 1 : 0;
}

void BM_OrdinaryNotes(benchmark::State &state) { showPage(state, ordinaryNotes()); }
void BM_NestedTablesAtTheCap(benchmark::State &state) { showPage(state, nestedTables(kCap)); }
void BM_NestedTablesWithinLimits(benchmark::State &state) { showPage(state, nestedTablesWithin(int(state.range(0)))); }
void BM_NestedListsWithinLimits(benchmark::State &state) { showPage(state, nestedListsWithinLimits()); }
void BM_TablesOneLevelTooDeep(benchmark::State &state)
{
    showPage(state, nestedTablesWithin(ui::html_page::kMaxFrameNesting + 1));
}
void BM_WideTable(benchmark::State &state) { showPage(state, wideTable()); }
void BM_TallTable(benchmark::State &state) { showPage(state, tallTable()); }
void BM_LongUnbrokenWordAtTheCap(benchmark::State &state) { showPage(state, longWord(kCap)); }
void BM_LongWordCellsThreeDeepAtTheCap(benchmark::State &state) { showPage(state, longWordCellsThreeDeep(480, true)); }
void BM_LongWordCellsThreeDeepWithinLimit(benchmark::State &state)
{
    showPage(state, longWordCellsThreeDeep(longWordCellsWithinLimit(), false));
}
void BM_WordsAtTheLengthLimit(benchmark::State &state) { showPage(state, wordsAtTheLimit()); }
void BM_ManyParagraphs(benchmark::State &state) { showPage(state, manyParagraphs()); }
void BM_ShortLinesAtTheCap(benchmark::State &state) { showPage(state, repeatTo("x<br>", kCap)); }
void BM_NestedTablesCutAtTheCap(benchmark::State &state) { fetchPage(state, nestedTables(1 << 20).toUtf8()); }
void BM_SpacedNestedTables(benchmark::State &state) { showPage(state, spacedNestedTables(int(state.range(0)))); }
void BM_LargeImages(benchmark::State &state) { showPage(state, largeImages(int(state.range(0)))); }
void BM_StyleSheetOverNesting(benchmark::State &state) { showPage(state, styleSheetOverNesting()); }
void BM_StackedMarksAtTheCap(benchmark::State &state) { showPage(state, stackedMarks(int(state.range(0)))); }
void BM_MixedAtTheLimits(benchmark::State &state) { showPage(state, mixedAtTheLimits()); }
void BM_UnbrokenWordCutAtTheCap(benchmark::State &state) { fetchPage(state, QByteArray(1 << 20, 'W')); }

BENCHMARK(BM_OrdinaryNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedTablesAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedTablesWithinLimits)->DenseRange(1, ui::html_page::kMaxFrameNesting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedListsWithinLimits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesOneLevelTooDeep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TallTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongUnbrokenWordAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordCellsThreeDeepAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordCellsThreeDeepWithinLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordsAtTheLengthLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortLinesAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedTablesCutAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnbrokenWordCutAtTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpacedNestedTables)->Arg(20)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeImages)->Arg(200)->Arg(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleSheetOverNesting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackedMarksAtTheCap)->Arg(ui::html_page::kMaxMarks)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedAtTheLimits)->Unit(benchmark::kMillisecond);

} // namespace
