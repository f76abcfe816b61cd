#include "app/version_fetch.h"

#include "platform/numtext.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace velmora::shell {

namespace {

int &timeoutOverride()
{
    static int ms = 0;
    return ms;
}

// One request from start to end. It owns its network manager, so no state
// survives a check, and deletes itself once it has answered.
class TextRequest : public QObject {
public:
    TextRequest(const std::string &url, std::function<void(std::string)> done)
        : done_(std::move(done))
    {
        QNetworkRequest request{QUrl(QString::fromStdString(url))};
        request.setTransferTimeout(requestTimeoutMs());
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        reply_ = manager_.get(request);
        connect(reply_, &QNetworkReply::metaDataChanged, this, &TextRequest::checkStatus);
        connect(reply_, &QNetworkReply::readyRead, this, &TextRequest::readSome);
        connect(reply_, &QNetworkReply::finished, this, &TextRequest::finish);
    }

private:
    void checkStatus()
    {
        QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            int code = status.toInt();
            // A redirect's own status passes; its target is checked in turn.
            if ((code < 200 || code > 299) && (code < 300 || code > 399))
                fail();
        }
    }

    void readSome()
    {
        if (answered_)
            return;
        checkStatus();
        if (answered_)
            return;
        qint64 room = kMaxReplyBytes - body_.size();
        if (room > 0)
            body_ += reply_->read(room);
        if (body_.size() >= kMaxReplyBytes)
            answer(body_); // enough: the rest is never read
    }

    void finish()
    {
        if (answered_)
            return;
        if (reply_->error() != QNetworkReply::NoError) {
            fail();
            return;
        }
        QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        int code = status.isValid() ? status.toInt() : 0;
        if (code < 200 || code > 299) {
            fail();
            return;
        }
        readSome();
        if (!answered_)
            answer(body_);
    }

    void fail() { answer({}); }

    void answer(const QByteArray &body)
    {
        answered_ = true;
        // Abort outside the reply's own signal, then leave.
        QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
        auto done = std::move(done_);
        deleteLater();
        if (done)
            done(body.toStdString());
    }

    QNetworkAccessManager manager_;
    QNetworkReply *reply_ = nullptr;
    QByteArray body_;
    bool answered_ = false;
    std::function<void(std::string)> done_;
};

} // namespace

bool isNewerRelease(std::string_view body) { return num::val(body) > kRunningRelease; }

void setRequestTimeoutForTesting(int ms) { timeoutOverride() = ms; }
int requestTimeoutMs() { return timeoutOverride() > 0 ? timeoutOverride() : kRequestTimeoutMs; }

std::string fetchTextWaiting(const std::string &url)
{
    QEventLoop loop;
    auto result = std::make_shared<std::string>();
    auto finished = std::make_shared<bool>(false);
    new TextRequest(url, [result, finished, &loop](std::string body) {
        *result = std::move(body);
        *finished = true;
        loop.quit();
    });
    if (!*finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *result;
}

void fetchTextInBackground(const std::string &url, QObject *context, std::function<void(std::string)> done)
{
    QPointer<QObject> guard(context);
    new TextRequest(url, [guard, done = std::move(done)](std::string body) {
        if (guard)
            done(std::move(body));
    });
}

} // namespace velmora::shell
