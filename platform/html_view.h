#pragma once
// HTML view: shows a page fetched through the HTTP seam. It runs no scripts,
// loads nothing from disk and follows no link by itself (a clicked link goes
// to LinkClicked). While it has the focus, the edit items act on it.
//
// A page is laid out as rich text only when that is cheap: a page that nests
// deeply or holds very long unbroken words, or one cut off at the size cap,
// is shown as its plain text instead, so that showing it never holds the
// user's thread for long.
#include "platform/control.h"

#include <QTextBrowser>

namespace velmora::ui {

class HTMLViewer : public QTextBrowser, public Control {
public:
    explicit HTMLViewer(QWidget *parent);
    QWidget *widget() override { return this; }

    // A page larger than this is cut off there (pages shown here are release
    // notes, a few kilobytes).
    static constexpr qint64 kMaxPageBytes = 64 * 1024;
    // Fetches the page in the background (http and https only) and shows it
    // when it arrives; a failed fetch shows an empty page.
    void LoadURL(const QString &url);
    void LoadPage(const QString &html);
    QString CurrentURL() const { return m_url; }
    // True when the page on show is laid out as rich text, false when it is
    // shown as its plain text.
    bool ShowsRichText() const { return m_rich; }

    std::function<void(HTMLViewer &, const QString &url)> LinkClicked;
    std::function<void(HTMLViewer &)> DocumentComplete;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void showPage(const QString &html, bool whole);
    QString m_url;
    int m_request = 0;
    bool m_rich = true;
};

// How a page would be shown, decided from one pass over its text.
namespace html_page {
// Tables nested deeper than kMaxTableNesting (each level costs about half as
// much again as the one above it), more table cells than kMaxTableCells,
// lists, quotes or divisions nested deeper than kMaxNesting, more elements
// than kMaxElements, a word longer than kMaxWordLength, or table text that
// weighs more than kMaxTableTextCost, and the page is shown as plain text.
inline constexpr int kMaxTableNesting = 3;
inline constexpr int kMaxTableCells = 500;
inline constexpr int kMaxNesting = 8;
inline constexpr int kMaxElements = 2000;
inline constexpr int kMaxWordLength = 80;
// The text inside tables, weighed by how deep it lies (a character at table
// depth d counts 2^(d-1), every cell as kCellCost characters more): Qt lays a
// cell out again for each table around it, so that a page of many long cells
// three deep costs several times its size. Past this weight the page is
// shown as plain text; at it, a page lays out in well under 100 ms.
inline constexpr int kCellCost = 20;
inline constexpr qint64 kMaxTableTextCost = 40000;
// A plain-text line may break after this many characters of one word.
inline constexpr int kPlainBreakEvery = 40;
// Past this many lines, plain text runs on in its last paragraph: thousands
// of tiny paragraphs cost more to lay out than the same text in one.
inline constexpr int kMaxPlainLines = 2000;

bool layoutIsCheap(const QString &html);
// The page's text without its markup: block elements end lines, the common
// entities are decoded, and very long words get places to break.
QString plainText(const QString &html);
} // namespace html_page

} // namespace velmora::ui
