#include "platform/html_view.h"

#include "platform/http.h"

#include <QUrl>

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
    m_rich = html_page::show(*this, html, whole);
    if (DocumentComplete)
        DocumentComplete(*this);
}

QVariant HTMLViewer::loadResource(int, const QUrl &)
{
    // Nothing is loaded from disk or elsewhere: pages come whole through
    // LoadURL, and the documents they are shown in load nothing either.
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

} // namespace velmora::ui
