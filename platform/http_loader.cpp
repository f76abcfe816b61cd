// The seam of the HTTP fetcher and the program's side of the real one: the
// network half lives in a module beside the program (http.cpp), loaded on the
// first real request so that Qt Network is not mapped before the first paint.
#include "platform/http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <QtGlobal>

#include <memory>

namespace velmora::http {

namespace {

int& timeoutOverride()
{
    static int ms = 0;
    return ms;
}

IHttpFetcher*& installed()
{
    static IHttpFetcher* current = nullptr;
    return current;
}

using ModuleGet = void (*)(const QUrl&, const Options&, QObject*, Callback);

// The module's entry, or null when it cannot be loaded (then every request
// fails, as a network without a route would). Looked for once per run, beside
// the program only, and never unloaded: its objects live as long as the
// application object. The handle goes with the application; the code stays
// mapped all the same.
ModuleGet moduleGet()
{
    static const ModuleGet entry = [] {
        auto* library = new QLibrary(QCoreApplication::applicationDirPath() + QLatin1String("/velmora_http"),
                                     QCoreApplication::instance());
        library->setLoadHints(QLibrary::PreventUnloadHint);
        auto found = reinterpret_cast<ModuleGet>(library->resolve("velmora_http_get"));
        if (!found)
            qWarning("HTTP requests fail: %s", qUtf8Printable(library->errorString()));
        return found;
    }();
    return entry;
}

// Answers empty, later as promised, unless the context has died by then.
void answerEmptyLater(QObject* context, Callback done)
{
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, hasContext, done = std::move(done)] {
        if ((!hasContext || guard) && done)
            done({});
    });
}

} // namespace

void QtHttpFetcher::get(const QUrl& url, const Options& options, QObject* context, Callback done)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Not a web address: answered empty, but still later as promised.
        answerEmptyLater(context, std::move(done));
        return;
    }
    const ModuleGet get = moduleGet();
    if (!get) {
        answerEmptyLater(context, std::move(done));
        return;
    }
    Options resolved = options;
    resolved.timeoutMs = options.timeoutMs > 0 ? options.timeoutMs : defaultTimeoutMs();
    resolved.maxBytes = options.maxBytes > 0 ? options.maxBytes : kDefaultMaxBytes;
    get(url, resolved, context, std::move(done));
}

void CannedFetcher::get(const QUrl& url, const Options& options, QObject* context, Callback done)
{
    requested.append(url.toString());
    QByteArray body = answer ? answer(url) : QByteArray();
    if (options.maxBytes > 0 && body.size() > options.maxBytes)
        body.truncate(options.maxBytes);
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, hasContext, body, done = std::move(done)] {
        if ((!hasContext || guard) && done)
            done(body);
    });
}

IHttpFetcher& fetcher()
{
    static QtHttpFetcher real;
    return installed() ? *installed() : real;
}

ScopedFetcher::ScopedFetcher(IHttpFetcher* replacement) : previous_(installed()) { installed() = replacement; }

ScopedFetcher::~ScopedFetcher() { installed() = previous_; }

void setDefaultTimeoutMs(int ms) { timeoutOverride() = ms > 0 ? ms : 0; }

int defaultTimeoutMs() { return timeoutOverride() > 0 ? timeoutOverride() : kDefaultTimeoutMs; }

QByteArray getWaiting(const QUrl& url, const Options& options)
{
    struct State {
        QByteArray body;
        bool done = false;
        QEventLoop* loop = nullptr;
    };
    auto state = std::make_shared<State>();
    fetcher().get(url, options, nullptr, [state](const QByteArray& body) {
        state->body = body;
        state->done = true;
        if (state->loop)
            state->loop->quit();
    });
    if (!state->done) {
        QEventLoop loop;
        state->loop = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        state->loop = nullptr;
    }
    return state->body;
}

void getAsync(const QUrl& url, QObject* context, Callback done, const Options& options)
{
    fetcher().get(url, options, context, std::move(done));
}

} // namespace velmora::http
