#pragma once
// HTML view: shows a page fetched through the HTTP seam. It runs no scripts,
// loads nothing from disk and follows no link by itself (a clicked link goes
// to LinkClicked). While it has the focus, the edit items act on it.
#include "platform/control.h"

#include <QTextBrowser>

namespace velmora::ui {

class HTMLViewer : public QTextBrowser, public Control {
public:
    explicit HTMLViewer(QWidget *parent);
    QWidget *widget() override { return this; }

    // A page larger than this is cut off.
    static constexpr qint64 kMaxPageBytes = 1 << 20;
    // Fetches the page in the background (http and https only) and shows it
    // when it arrives; a failed fetch shows an empty page.
    void LoadURL(const QString &url);
    void LoadPage(const QString &html);
    QString CurrentURL() const { return m_url; }

    std::function<void(HTMLViewer &, const QString &url)> LinkClicked;
    std::function<void(HTMLViewer &)> DocumentComplete;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_url;
    int m_request = 0;
};

} // namespace velmora::ui
