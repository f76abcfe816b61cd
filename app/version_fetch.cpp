#include "app/version_fetch.h"

#include "platform/http.h"
#include "platform/numtext.h"

#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace velmora::shell {

namespace {
bool isInvalidUtf8(const std::string &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decoder(QByteArrayView(text.data(), qsizetype(text.size()))));
    return decoder.hasError();
}

http::Options options(int timeoutMs = 0)
{
    http::Options o;
    o.maxBytes = kMaxReplyBytes + 1; // one byte more tells a reply that was cut
    o.timeoutMs = timeoutMs;
    return o;
}
} // namespace

bool isNewerRelease(std::string_view body) { return num::val(body) > kRunningRelease; }

bool isVersionAnswer(std::string_view body)
{
    size_t i = 0;
    while (i < body.size() && (body[i] == ' ' || body[i] == '\t'))
        ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        ++i;
    if (i < body.size() && body[i] == '.')
        ++i;
    return i < body.size() && body[i] >= '0' && body[i] <= '9';
}

std::string versionReply(const std::string &body)
{
    if (body.size() > size_t(kMaxReplyBytes))
        return {};
    for (unsigned char c : body)
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return {};
    if (isInvalidUtf8(body))
        return {};
    return body;
}

std::string fetchTextWaiting(const std::string &url, int deadlineMs)
{
    const int timeout = std::min(deadlineMs > 0 ? deadlineMs : kWaitingCheckDeadlineMs, http::defaultTimeoutMs());
    return versionReply(http::getWaiting(QUrl(QString::fromStdString(url)), options(timeout)).toStdString());
}

void fetchTextInBackground(const std::string &url, QObject *context, std::function<void(std::string)> done)
{
    http::getAsync(
        QUrl(QString::fromStdString(url)), context,
        [done = std::move(done)](const QByteArray &body) { done(versionReply(body.toStdString())); }, options());
}

} // namespace velmora::shell
