#include "app/version_fetch.h"

#include "platform/http.h"
#include "platform/numtext.h"

#include <QUrl>

namespace velmora::shell {

namespace {
http::Options options()
{
    http::Options o;
    o.maxBytes = kMaxReplyBytes;
    return o;
}
} // namespace

bool isNewerRelease(std::string_view body) { return num::val(body) > kRunningRelease; }

std::string fetchTextWaiting(const std::string &url)
{
    return http::getWaiting(QUrl(QString::fromStdString(url)), options()).toStdString();
}

void fetchTextInBackground(const std::string &url, QObject *context, std::function<void(std::string)> done)
{
    http::getAsync(
        QUrl(QString::fromStdString(url)), context,
        [done = std::move(done)](const QByteArray &body) { done(body.toStdString()); }, options());
}

} // namespace velmora::shell
