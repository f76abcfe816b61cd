#pragma once
// HTML view: shows a page fetched through the HTTP seam. It runs no scripts,
// loads nothing from disk and follows no link by itself (a clicked link goes
// to LinkClicked). While it has the focus, the edit items act on it.
//
// A page is laid out as rich text only when that is cheap (html_page.h); a
// page cut off at the size cap, or one that would be costly to read or lay
// out, is shown as its plain text instead, so that showing it never holds the
// user's thread for long.
#include "platform/control.h"
#include "platform/html_page.h"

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

} // namespace velmora::ui
