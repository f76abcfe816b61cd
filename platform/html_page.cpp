#include "platform/html_page.h"

#include <QList>
#include <QPointer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextLength>
#include <QTextList>
#include <QTextTable>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace velmora::ui::html_page {

namespace {

// A document that loads nothing. QTextDocument's own loader reads any file a
// name points to (an image, a background, a linked style sheet, even
// "/dev/zero") and decodes "data:" addresses; the page is the server's, so
// every resource it names is empty here.
class PageDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Whether the characters at `i` could be read by Qt as `name` (lower case
// ASCII letters): it folds the case of the word it reads and decodes the
// entities in it ('&' and at most eight characters up to a ';', which may
// stand for any character). Folding counts the few characters outside ASCII
// that fold to an ASCII letter (the Kelvin sign to 'k').
bool couldSpell(const QString &text, qsizetype i, QLatin1StringView name)
{
    for (const char letter : name) {
        if (i >= text.size())
            return false;
        const QChar c = text[i];
        if (c.toLower() == QLatin1Char(letter)) {
            ++i;
            continue;
        }
        if (c != u'&')
            return false;
        const qsizetype semicolon = text.indexOf(u';', i + 1);
        if (semicolon < 0 || semicolon > i + 9)
            return false;
        i = semicolon + 1;
    }
    return true;
}

// Where the name of an element that Qt would start at the '<' at `i` begins:
// it skips blanks after the '<', and the name may stand in quotes.
qsizetype tagNameStart(const QString &text, qsizetype i)
{
    ++i;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'"' || text[i] == u'\''))
        ++i;
    return i;
}

// A size property within `limit` (a NaN or an infinity, which the reader
// takes from "nan" or "inf", is not).
bool within(const QVariant &v, qreal limit)
{
    bool ok = false;
    const double x = v.toDouble(&ok);
    return ok && std::abs(x) <= limit;
}

bool lengthWithin(const QTextLength &l, qreal limit)
{
    switch (l.type()) {
    case QTextLength::VariableLength: return true;
    case QTextLength::PercentageLength: return std::abs(l.rawValue()) <= 100;
    case QTextLength::FixedLength: return std::abs(l.rawValue()) <= limit;
    }
    return false;
}

// Every size a format of the document asks for is one an ordinary page uses.
// Past them Qt may never finish: a cell padding or spacing, or a table margin,
// of a billion pixels (or of "nan") holds it for good.
bool formatsAreModest(const QTextDocument &doc)
{
    static constexpr int lengths[] = {
        QTextFormat::BlockTopMargin,         QTextFormat::BlockBottomMargin,       QTextFormat::BlockLeftMargin,
        QTextFormat::BlockRightMargin,       QTextFormat::TextIndent,              QTextFormat::LineHeight,
        QTextFormat::TextBaselineOffset,     QTextFormat::TextSuperScriptBaseline, QTextFormat::TextSubScriptBaseline,
        QTextFormat::FrameBorder,            QTextFormat::FrameMargin,             QTextFormat::FramePadding,
        QTextFormat::FrameTopMargin,         QTextFormat::FrameBottomMargin,       QTextFormat::FrameLeftMargin,
        QTextFormat::FrameRightMargin,       QTextFormat::TableCellSpacing,        QTextFormat::TableCellPadding,
        QTextFormat::TableCellTopPadding,    QTextFormat::TableCellBottomPadding,  QTextFormat::TableCellLeftPadding,
        QTextFormat::TableCellRightPadding,  QTextFormat::TableCellTopBorder,      QTextFormat::TableCellBottomBorder,
        QTextFormat::TableCellLeftBorder,    QTextFormat::TableCellRightBorder,
    };
    static constexpr int textLengths[] = {QTextFormat::FrameWidth, QTextFormat::FrameHeight,
                                          QTextFormat::BlockTrailingHorizontalRulerWidth};
    for (const QTextFormat &f : doc.allFormats()) {
        for (const int p : lengths)
            if (f.hasProperty(p) && !within(f.property(p), kMaxLengthPx))
                return false;
        for (const int p : textLengths)
            if (f.hasProperty(p) && !lengthWithin(f.lengthProperty(p), kMaxLengthPx))
                return false;
        for (const QTextLength &l : f.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints))
            if (!lengthWithin(l, kMaxLengthPx))
                return false;
        for (const int p : {QTextFormat::FontPointSize, QTextFormat::FontPixelSize})
            if (f.hasProperty(p) && !within(f.property(p), kMaxFontSize))
                return false;
        for (const int p : {QTextFormat::BlockIndent, QTextFormat::ListIndent})
            if (f.hasProperty(p) && !within(f.property(p), kMaxIndentLevels))
                return false;
        if (f.hasProperty(QTextFormat::FontWordSpacing)
            && !within(f.property(QTextFormat::FontWordSpacing), kMaxSpacingPx))
            return false;
        // Letter spacing is a percentage of the normal one unless it is absolute.
        const bool absolute = f.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing;
        if (f.hasProperty(QTextFormat::FontLetterSpacing)
            && !within(f.property(QTextFormat::FontLetterSpacing), absolute ? kMaxSpacingPx : kMaxLengthPx))
            return false;
    }
    return true;
}

// The longest stretch of a paragraph with no place where a line may break,
// blanks at its end not counted (a paragraph whose lines may not break is one
// stretch per line).
int longestUnbroken(const QTextBlock &block)
{
    const QString text = block.text();
    auto length = [&text](qsizetype from, qsizetype to) {
        while (to > from && text[to - 1].isSpace())
            --to;
        return int(to - from);
    };
    int longest = 0;
    qsizetype last = 0;
    if (block.blockFormat().nonBreakableLines()) {
        for (qsizetype at = text.indexOf(QChar::LineSeparator); at >= 0;
             at = text.indexOf(QChar::LineSeparator, last)) {
            longest = std::max(longest, length(last, at));
            last = at + 1;
        }
    } else {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
            longest = std::max(longest, length(last, at));
            last = at;
        }
    }
    return std::max(longest, length(last, text.size()));
}

bool isMark(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// The combining diacritics of no script of their own, written over Latin,
// Greek or Cyrillic letters.
bool isDiacritic(char32_t c)
{
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
        || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Counts the combining marks stacked on one letter (format characters, as a
// zero-width space, between them do not part them from it) and the
// diacritics of the whole text.
class MarkCount {
public:
    explicit MarkCount(int maxDiacritics = kMaxDiacritics) : maxDiacritics_(maxDiacritics) {}
    // True when `c` is a mark past kMaxMarks on its letter, or a diacritic
    // past the text's limit.
    bool tooMany(char32_t c)
    {
        if (isMark(c))
            return ++marks_ > kMaxMarks || (isDiacritic(c) && ++diacritics_ > maxDiacritics_);
        if (QChar::category(c) != QChar::Other_Format)
            marks_ = 0;
        return false;
    }

private:
    int maxDiacritics_;
    int marks_ = 0;
    int diacritics_ = 0;
};

bool marksAreFew(const QTextDocument &doc)
{
    MarkCount marks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        marks.tooMany(U'\n'); // a paragraph starts a letter of its own
        for (const char32_t c : QStringView(b.text()).toUcs4())
            if (marks.tooMany(c))
                return false;
    }
    return true;
}

QString withoutMarksPast(const QString &text, int maxDiacritics)
{
    QString out;
    out.reserve(text.size());
    MarkCount marks(maxDiacritics);
    for (const char32_t c : QStringView(text).toUcs4())
        if (!marks.tooMany(c))
            out += QChar::fromUcs4(c);
    return out;
}

// The text with marks past the limits left out, after a letter and the marks
// that have a character of their own became that character ("a" and U+0301
// "á"). The marks stacked past the limit go first: putting the marks of one
// letter in order takes time that grows with the square of their number.
QString withFewerMarks(const QString &text)
{
    const QString few = withoutMarksPast(text, std::numeric_limits<int>::max());
    return withoutMarksPast(few.normalized(QString::NormalizationForm_C), kMaxDiacritics);
}

// The room a paragraph's own margins and indents take from its lines.
qreal inset(const QTextBlock &block, qreal indentWidth)
{
    const QTextBlockFormat f = block.blockFormat();
    qreal room = f.leftMargin() + f.rightMargin() + std::abs(f.textIndent()) + f.indent() * indentWidth;
    if (const QTextList *list = block.textList())
        room += list->format().indent() * indentWidth;
    return room;
}

int tableDepth(const QTextFrame *frame)
{
    int depth = 0;
    for (; frame; frame = frame->parentFrame())
        if (qobject_cast<const QTextTable *>(frame))
            ++depth;
    return depth;
}

qint64 weightAt(int tableDepth) { return qint64(1) << std::clamp(tableDepth - 1, 0, 30); }

// The frames (tables among them) nest no deeper than the limit, hold no more
// cells than it, and the text in tables weighs no more than it.
bool framesAreCheap(const QTextDocument &doc)
{
    int cells = 0;
    qint64 tableCost = 0;
    // Walked without recursion: the document may nest thousands deep.
    std::vector<std::pair<QTextFrame *, int>> frames{{doc.rootFrame(), 0}};
    while (!frames.empty()) {
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        if (depth > kMaxFrameNesting)
            return false;
        if (const auto *table = qobject_cast<const QTextTable *>(frame)) {
            if (table->columns() > kMaxTableColumns)
                return false;
            const qint64 tableCells = qint64(table->rows()) * table->columns();
            cells += int(std::min<qint64>(tableCells, kMaxTableCells + 1));
            if (cells > kMaxTableCells)
                return false;
            tableCost += tableCells * kCellCost * weightAt(tableDepth(table));
        }
        for (QTextFrame *child : frame->childFrames())
            frames.emplace_back(child, depth + 1);
    }
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int depth = tableDepth(QTextCursor(b).currentFrame());
        if (depth > 0 && (tableCost += b.length() * weightAt(depth)) > kMaxTableTextCost)
            return false;
    }
    return tableCost <= kMaxTableTextCost;
}

// Nothing is loaded, so an image would only hold the room of a broken
// picture; its characters go, the text around them stays.
void dropImages(QTextDocument &doc)
{
    std::vector<std::pair<int, int>> images; // position, length
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.emplace_back(it.fragment().position(), it.fragment().length());
    if (images.empty())
        return;
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

bool layoutIsCheap(const QTextDocument &doc)
{
    if (doc.blockCount() > kMaxBlocks || !framesAreCheap(doc) || !formatsAreModest(doc))
        return false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (longestUnbroken(b) > kMaxWordLength || !(inset(b, doc.indentWidth()) <= kMaxInsetPx))
            return false;
    return marksAreFew(doc);
}

// For the plain text: the element's name at `i` (just after '<' or "</"),
// lower case. Only where the text is shown plain, never to weigh a page.
QString tagName(const QString &html, qsizetype i)
{
    QString name;
    while (i < html.size() && name.size() < 16 && html[i].isLetterOrNumber())
        name += html[i++].toLower();
    return name;
}

bool endsLine(const QString &name)
{
    static const QStringList names = {"p",  "br", "div", "li", "tr", "table", "ul", "ol", "dl", "dt", "dd",
                                      "h1", "h2", "h3",  "h4", "h5", "h6",    "pre", "blockquote", "hr", "title"};
    return names.contains(name);
}

bool isCell(const QString &name) { return name == QLatin1String("td") || name == QLatin1String("th"); }

} // namespace

bool readingIsCheap(const QString &html)
{
    int tags = 0;
    int tableTags = 0;
    int images = 0;
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html[i] != u'<') {
            if (couldSpell(html, i, QLatin1StringView("colspan")))
                return false;
            continue;
        }
        if (++tags > kMaxTags)
            return false;
        const qsizetype name = tagNameStart(html, i);
        if (couldSpell(html, name, QLatin1StringView("style")))
            return false;
        if ((couldSpell(html, name, QLatin1StringView("tr")) || couldSpell(html, name, QLatin1StringView("td"))
             || couldSpell(html, name, QLatin1StringView("th")))
            && ++tableTags > kMaxTableTags)
            return false;
        if (couldSpell(html, name, QLatin1StringView("img")) && qint64(++images) * html.size() > kMaxImageWork)
            return false;
    }
    return true;
}

std::unique_ptr<QTextDocument> richDocument(const QString &html, const QFont &font)
{
    if (!readingIsCheap(html))
        return nullptr;
    auto doc = std::make_unique<PageDocument>();
    doc->setDefaultFont(font);
    doc->setHtml(html);
    dropImages(*doc);
    if (!layoutIsCheap(*doc))
        return nullptr;
    return doc;
}

bool show(QTextEdit &view, const QString &html, bool whole)
{
    std::unique_ptr<QTextDocument> doc = whole ? richDocument(html, view.document()->defaultFont()) : nullptr;
    if (!doc) {
        view.setPlainText(plainText(html));
        return false;
    }
    // The view's first document belongs to its text control, which deletes it
    // in setDocument; the ones given here are the view's own children.
    const QPointer<QTextDocument> before = view.document();
    doc->setParent(&view);
    view.setDocument(doc.release());
    if (before && before->parent() == &view)
        delete before.data();
    return true;
}

QString plainText(const QString &html)
{
    QString out;
    out.reserve(html.size());
    int word = 0;
    int lines = 0;
    auto put = [&](QChar c) {
        if (c.isSpace()) {
            word = 0;
        } else if (++word > kPlainBreakEvery && !c.isLowSurrogate() && !c.isMark()) {
            // A place to break, shown as nothing: never inside a character
            // written as two halves, nor between a letter and its marks.
            out += QChar(0x200B);
            word = 1;
        }
        out += c;
    };
    qsizetype nextClose = 0; // the next '>' at or after i, or -1 when there is none
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            const bool closing = i + 1 < html.size() && html[i + 1] == u'/';
            const QString name = tagName(html, i + (closing ? 2 : 1));
            if (nextClose >= 0 && nextClose <= i)
                nextClose = html.indexOf(u'>', i);
            const qsizetype end = nextClose;
            const QChar after = i + 1 < html.size() ? html[i + 1] : QChar();
            const bool tagStart = !name.isEmpty() || after.isNull() || after == u'/' || after == u'!' || after == u'?';
            if (end < 0 || !tagStart) {
                if (end < 0 && tagStart)
                    break; // cut inside a tag, or right after its '<'
                put(c); // a '<' in the text
                continue;
            }
            if (endsLine(name) && !out.endsWith(u'\n') && !out.isEmpty())
                put(++lines < kMaxPlainLines ? u'\n' : u' ');
            else if (isCell(name) && !closing && !out.isEmpty() && !out.back().isSpace())
                put(u' ');
            i = end;
            // A style sheet is not text to read (pages that have one are shown
            // as plain text).
            if (name == QLatin1String("style") && !closing) {
                const qsizetype sheetEnd = html.indexOf(QLatin1String("</style"), end, Qt::CaseInsensitive);
                i = sheetEnd < 0 ? html.size() : sheetEnd - 1;
                nextClose = 0;
            }
            continue;
        }
        if (c == u'&') {
            static const std::pair<const char *, char16_t> entities[] = {
                {"&lt;", u'<'}, {"&gt;", u'>'}, {"&amp;", u'&'}, {"&quot;", u'"'}, {"&#39;", u'\''}, {"&nbsp;", u' '}};
            bool decoded = false;
            for (const auto &[name, ch] : entities) {
                if (QStringView(html).mid(i).startsWith(QLatin1String(name), Qt::CaseInsensitive)) {
                    put(QChar(ch));
                    i += qsizetype(qstrlen(name)) - 1;
                    decoded = true;
                    break;
                }
            }
            if (!decoded)
                put(c);
            continue;
        }
        if (c == u'\r' || c == u'\n' || c == u'\t')
            put(u' ');
        else
            put(c);
    }
    return withFewerMarks(out);
}

} // namespace velmora::ui::html_page
