#pragma once
// HTTP GET of short texts (the version number, the release notes) behind a
// seam that tests replace. Any failure gives an empty body: a network error,
// a certificate that does not check out, a reply outside 2xx, a time-out.
// HTTPS certificates are always verified; a redirect may not go from HTTPS
// to plain HTTP.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QObject;

namespace velmora::http {

// The default time-out of a whole request, in milliseconds.
inline constexpr int kDefaultTimeoutMs = 30000;
// The default cap on the body: a version number is a few characters.
inline constexpr qint64 kDefaultMaxBytes = 512;

struct Options {
    int timeoutMs = 0;                  // 0: the default time-out (see setDefaultTimeoutMs)
    qint64 maxBytes = kDefaultMaxBytes; // no more of the body is read
};

using Callback = std::function<void(const QByteArray& body)>;

// The seam. get() answers `done` exactly once, later, on the UI thread,
// unless `context` (when given) is destroyed first.
class IHttpFetcher {
public:
    virtual ~IHttpFetcher() = default;
    virtual void get(const QUrl& url, const Options& options, QObject* context, Callback done) = 0;
};

// The real fetcher, on QNetworkAccessManager.
class QtHttpFetcher : public IHttpFetcher {
public:
    void get(const QUrl& url, const Options& options, QObject* context, Callback done) override;
};

// The fetcher in use: the real one unless a test installed another.
IHttpFetcher& fetcher();

// Installs a fetcher for its lifetime (tests).
class ScopedFetcher {
public:
    explicit ScopedFetcher(IHttpFetcher* replacement);
    ~ScopedFetcher();
    ScopedFetcher(const ScopedFetcher&) = delete;
    ScopedFetcher& operator=(const ScopedFetcher&) = delete;

private:
    IHttpFetcher* previous_;
};

// A fetcher for tests that leaves the machine never: answers each URL with
// what `answer` returns (by default ""), from the event loop, and keeps the
// URLs asked for.
class CannedFetcher : public IHttpFetcher {
public:
    std::function<QByteArray(const QUrl&)> answer;
    QStringList requested;
    void get(const QUrl& url, const Options& options, QObject* context, Callback done) override;
};

// Tests shorten the default time-out; 0 restores 30 seconds.
void setDefaultTimeoutMs(int ms);
int defaultTimeoutMs();

// Waits for the body while the windows keep repainting and timers keep
// running; user input is held back until it returns.
QByteArray getWaiting(const QUrl& url, const Options& options = {});

// Calls `done` with the body later on the UI thread; nothing is called if
// `context` dies first.
void getAsync(const QUrl& url, QObject* context, Callback done, const Options& options = {});

} // namespace velmora::http
