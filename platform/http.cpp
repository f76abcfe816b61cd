// The network half of the HTTP fetcher, built as a module of its own that
// the program loads on the first request (http_loader.cpp): Qt Network and
// what it drags in (TLS, Kerberos, proxy look-up) stay out of the process
// until the update check or the release notes ask for them, after the first
// paint. Only the seam's plain types cross into it (http.h).
#include "platform/http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <vector>

namespace velmora::http {

namespace {

// Requests under way, so that the end of the run can end them.
std::vector<QPointer<QObject>>& liveRequests()
{
    static std::vector<QPointer<QObject>> requests;
    return requests;
}

QPointer<QNetworkAccessManager>& managerSlot()
{
    static QPointer<QNetworkAccessManager> nam;
    return nam;
}

// The network objects end at the start of the application object's end,
// while everything they lean on (the event dispatcher, the network thread)
// still stands: requests under way first, then the manager. Left to the
// application's own clean-up, the manager's thread could still be at work
// when the application was half gone.
void endNetwork()
{
    std::vector<QPointer<QObject>> requests;
    requests.swap(liveRequests());
    for (const QPointer<QObject>& r : requests)
        delete r.data();
    delete managerSlot().data();
}

QNetworkAccessManager* manager()
{
    QPointer<QNetworkAccessManager>& nam = managerSlot();
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        static bool endRegistered = false;
        if (!endRegistered) {
            endRegistered = true;
            qAddPostRoutine(endNetwork);
        }
    }
    return nam;
}

// One request from start to answer; deletes itself after answering.
class Request : public QObject {
public:
    Request(const QUrl& url, const Options& options, QObject* context, Callback done)
        : context_(context), hasContext_(context != nullptr), done_(std::move(done)),
          maxBytes_(options.maxBytes > 0 ? options.maxBytes : kDefaultMaxBytes)
    {
        const int timeout = options.timeoutMs > 0 ? options.timeoutMs : kDefaultTimeoutMs;
        QNetworkRequest request(url);
        request.setTransferTimeout(timeout);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        reply_ = manager()->get(request);
        reply_->setParent(this);
        connect(reply_, &QNetworkReply::metaDataChanged, this, &Request::checkStatus);
        connect(reply_, &QNetworkReply::readyRead, this, &Request::readSome);
        connect(reply_, &QNetworkReply::finished, this, &Request::finish);
        // The transfer time-out only counts silence; this bounds the whole
        // request, so a server that trickles cannot hold it open.
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { answer({}); });
        deadline_.start(timeout);
        std::erase_if(liveRequests(), [](const QPointer<QObject>& r) { return r.isNull(); });
        liveRequests().emplace_back(this);
    }

private:
    static bool okStatus(int code) { return code >= 200 && code <= 299; }
    static bool redirectStatus(int code) { return code >= 300 && code <= 399; }

    void checkStatus()
    {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && !okStatus(status.toInt()) && !redirectStatus(status.toInt()))
            answer({});
    }

    void readSome()
    {
        checkStatus();
        if (answered_)
            return;
        const qint64 room = maxBytes_ - body_.size();
        if (room > 0)
            body_ += reply_->read(room);
        if (body_.size() >= maxBytes_)
            answer(body_); // enough: the rest is never read
    }

    void finish()
    {
        if (answered_)
            return;
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (reply_->error() != QNetworkReply::NoError || !status.isValid() || !okStatus(status.toInt())) {
            answer({});
            return;
        }
        readSome();
        answer(body_);
    }

    void answer(const QByteArray& body)
    {
        if (answered_)
            return;
        answered_ = true;
        deadline_.stop();
        disconnect(reply_, nullptr, this, nullptr);
        if (reply_->isRunning())
            reply_->abort();
        Callback done = std::move(done_);
        const bool alive = !hasContext_ || context_;
        deleteLater();
        if (alive && done)
            done(body);
    }

    QPointer<QObject> context_;
    bool hasContext_;
    Callback done_;
    qint64 maxBytes_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    QTimer deadline_;
    bool answered_ = false;
};

} // namespace

} // namespace velmora::http

// The loader resolves this by name; the caller has checked the URL and filled
// in the time-out.
extern "C" __attribute__((visibility("default"))) void velmora_http_get(const QUrl& url,
                                                                        const velmora::http::Options& options,
                                                                        QObject* context,
                                                                        velmora::http::Callback done)
{
    new velmora::http::Request(url, options, context, std::move(done));
}
