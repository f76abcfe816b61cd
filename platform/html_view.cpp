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

void HTMLViewer::LoadPage(const QString &html)
{
    setHtml(html);
    if (DocumentComplete)
        DocumentComplete(*this);
}

QVariant HTMLViewer::loadResource(int, const QUrl &)
{
    // Nothing is loaded from disk or elsewhere: pages come whole through LoadURL.
    return {};
}

} // namespace velmora::ui

namespace velmora::ui {
void HTMLViewer::LoadURL(const QString &url)
{
    m_url = url;
    const int request = ++m_request;
    const QUrl u(url);
    // Pages come from the web only, never from disk.
    if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))
        return;
    http::Options options;
    options.maxBytes = kMaxPageBytes;
    http::fetcher().get(u, options, this, [this, request](const QByteArray &body) {
        // Only the page asked for last is shown.
        if (request == m_request)
            LoadPage(QString::fromUtf8(body));
    });
}
} // namespace velmora::ui
