#include "platform/html_view.h"

#include "platform/http.h"

#include <QUrl>

#include <algorithm>

namespace velmora::ui {

HTMLViewer::HTMLViewer(QWidget *parent) : QTextBrowser(parent), Control(Kind::HTMLViewer)
{
    // Links are handed to the window; the view itself never navigates.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    QObject::connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &u) {
        if (LinkClicked)
            LinkClicked(*this, u.toString());
    });
}

void HTMLViewer::LoadPage(const QString &html) { showPage(html, true); }

void HTMLViewer::showPage(const QString &html, bool whole)
{
    // A page cut off at the cap ends anywhere, inside a tag or a table: its
    // markup cannot be trusted, its text can.
    m_rich = whole && html_page::layoutIsCheap(html);
    if (m_rich)
        setHtml(html);
    else
        setPlainText(html_page::plainText(html));
    if (DocumentComplete)
        DocumentComplete(*this);
}

QVariant HTMLViewer::loadResource(int, const QUrl &)
{
    // Nothing is loaded from disk or elsewhere: pages come whole through LoadURL.
    return {};
}

void HTMLViewer::LoadURL(const QString &url)
{
    m_url = url;
    const int request = ++m_request;
    const QUrl u(url);
    // Pages come from the web only, never from disk.
    if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))
        return;
    http::Options options;
    options.maxBytes = kMaxPageBytes + 1; // one byte more tells a page that was cut
    http::fetcher().get(u, options, this, [this, request](const QByteArray &body) {
        // Only the page asked for last is shown.
        if (request != m_request)
            return;
        const bool whole = body.size() <= kMaxPageBytes;
        showPage(QString::fromUtf8(whole ? body : body.left(kMaxPageBytes)), whole);
    });
}

namespace html_page {

namespace {

bool isSpace(QChar c) { return c.isSpace(); }

// The element's name at `i` (just after '<' or "</"), lower case.
QString tagName(const QString &html, qsizetype i)
{
    QString name;
    while (i < html.size() && name.size() < 16 && (html[i].isLetterOrNumber()))
        name += html[i++].toLower();
    return name;
}

bool nests(const QString &name)
{
    static const QStringList names = {"ul", "ol", "dl", "blockquote", "div"};
    return names.contains(name);
}

bool endsLine(const QString &name)
{
    static const QStringList names = {"p",  "br", "div", "li", "tr", "table", "ul", "ol", "dl", "dt", "dd",
                                      "h1", "h2", "h3",  "h4", "h5", "h6",    "pre", "blockquote", "hr", "title"};
    return names.contains(name);
}

bool isCell(const QString &name) { return name == QLatin1String("td") || name == QLatin1String("th"); }

} // namespace

bool layoutIsCheap(const QString &html)
{
    int depth = 0;
    int tables = 0;
    int cells = 0;
    int elements = 0;
    int word = 0;
    qint64 tableCost = 0;
    auto weight = [&tables] { return qint64(1) << std::clamp(tables - 1, 0, 30); };
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            const bool closing = i + 1 < html.size() && html[i + 1] == u'/';
            const QString name = tagName(html, i + (closing ? 2 : 1));
            if (!name.isEmpty()) {
                if (!closing && ++elements > kMaxElements)
                    return false;
                if (endsLine(name) || isCell(name))
                    word = 0;
                if (isCell(name) && !closing) {
                    if (++cells > kMaxTableCells)
                        return false;
                    tableCost += kCellCost * weight();
                }
                if (name == QLatin1String("table")) {
                    tables = std::max(0, tables + (closing ? -1 : 1));
                    if (tables > kMaxTableNesting)
                        return false;
                } else if (nests(name)) {
                    depth += closing ? -1 : 1;
                    if (depth > kMaxNesting)
                        return false;
                }
            }
            // The tag itself is neither a word nor a break.
            const qsizetype end = html.indexOf(u'>', i);
            if (end < 0)
                break;
            i = end;
            continue;
        }
        word = isSpace(c) ? 0 : word + 1;
        if (word > kMaxWordLength)
            return false;
        if (tables > 0 && (tableCost += weight()) > kMaxTableTextCost)
            return false;
    }
    return true;
}

QString plainText(const QString &html)
{
    QString out;
    out.reserve(html.size());
    int word = 0;
    int lines = 0;
    auto put = [&](QChar c) {
        if (isSpace(c)) {
            word = 0;
        } else if (++word > kPlainBreakEvery) {
            out += QChar(0x200B); // a place to break, shown as nothing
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
    return out;
}

} // namespace html_page

} // namespace velmora::ui
