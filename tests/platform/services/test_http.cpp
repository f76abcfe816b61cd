#include "platform/http.h"

#include <QElapsedTimer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace velmora;

namespace {

// A real server on 127.0.0.1 that answers every request the same way.
class Server : public QObject {
public:
    enum class Mode { Reply, Silent, HeadersOnly };

    Server(Mode mode, QByteArray response = {}) : mode_(mode), response_(std::move(response))
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n") || answered_)
                        return;
                    answered_ = true;
                    if (mode_ == Mode::Reply) {
                        socket->write(response_);
                        socket->disconnectFromHost();
                    } else if (mode_ == Mode::HeadersOnly) {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n9.");
                    }
                });
            }
        });
    }

    QUrl url(const QString& path = "/download/autoupdate/velmora/Win_velmora_version.text") const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    const QByteArray& request() const { return request_; }

    static QByteArray reply(const QByteArray& status, const QByteArray& body)
    {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    Mode mode_;
    QByteArray response_;
    QByteArray request_;
    bool answered_ = false;
    QTcpServer server_;
};

class Http : public ::testing::Test {
protected:
    void SetUp() override { http::setDefaultTimeoutMs(2000); }
    void TearDown() override { http::setDefaultTimeoutMs(0); }
};

} // namespace

TEST_F(Http, AnswersOf2xxAndOthers)
{
    struct Case {
        QByteArray status;
        QByteArray body;
        QByteArray expected;
    } cases[] = {
        {"200 OK", "9.02", "9.02"},
        {"204 No Content", "", ""},
        {"404 Not Found", "9.02 is not here", ""},
        {"500 Internal Server Error", "9.03", ""},
        {"301 Moved Permanently", "9.04", ""},
    };
    for (const Case& c : cases) {
        Server server(Server::Mode::Reply, Server::reply(c.status, c.body));
        EXPECT_EQ(http::getWaiting(server.url()), c.expected) << c.status.toStdString();
        EXPECT_TRUE(server.request().startsWith("GET /download/autoupdate/velmora/Win_velmora_version.text "));
    }
}

TEST_F(Http, RefusedConnectionGivesEmpty)
{
    QUrl url;
    {
        Server server(Server::Mode::Silent);
        url = server.url();
    } // closed: nothing listens on the port any more
    EXPECT_EQ(http::getWaiting(url), QByteArray());
    EXPECT_EQ(http::getWaiting(QUrl("file:///etc/hostname")), QByteArray());
    EXPECT_EQ(http::getWaiting(QUrl("not a url")), QByteArray());
}

TEST_F(Http, HttpsThatDoesNotCheckOutGivesEmpty)
{
    // A server that answers in plain text where TLS is expected: the
    // handshake fails and nothing of the answer is taken.
    Server server(Server::Mode::Reply, Server::reply("200 OK", "9.02"));
    QUrl url = server.url();
    url.setScheme("https");
    http::Options options;
    options.timeoutMs = 500;
    EXPECT_EQ(http::getWaiting(url, options), QByteArray());
}

TEST_F(Http, ASilentOrStalledServerTimesOut)
{
    for (Server::Mode mode : {Server::Mode::Silent, Server::Mode::HeadersOnly}) {
        Server server(mode);
        // The wait keeps the event loop running: timers (and repaints) go on.
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        http::Options options;
        options.timeoutMs = 300;
        EXPECT_EQ(http::getWaiting(server.url(), options), QByteArray());
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_GT(ticks, 0); // however busy the machine, the timer came round
    }
}

TEST_F(Http, TheBodyIsCapped)
{
    const QByteArray big(100000, '7');
    Server server(Server::Mode::Reply, Server::reply("200 OK", big));
    EXPECT_EQ(http::getWaiting(server.url()), big.left(http::kDefaultMaxBytes));

    Server again(Server::Mode::Reply, Server::reply("200 OK", big));
    http::Options options;
    options.maxBytes = 20000;
    EXPECT_EQ(http::getWaiting(again.url(), options), big.left(20000));
}

TEST_F(Http, AsyncAnswersOnceOrNotAtAllAfterItsContextDied)
{
    Server server(Server::Mode::Reply, Server::reply("200 OK", "9.02"));
    QObject context;
    int calls = 0;
    QByteArray got;
    http::getAsync(server.url(), &context, [&](const QByteArray& body) {
        ++calls;
        got = body;
    });
    EXPECT_EQ(calls, 0); // never from inside the call
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, "9.02");

    Server second(Server::Mode::Reply, Server::reply("200 OK", "9.02"));
    auto dying = std::make_unique<QObject>();
    bool called = false;
    http::getAsync(second.url(), dying.get(), [&](const QByteArray&) { called = true; });
    dying.reset();
    QTest::qWait(300);
    EXPECT_FALSE(called);
}

TEST_F(Http, TestsReplaceTheSeam)
{
    http::CannedFetcher canned;
    canned.answer = [](const QUrl& url) { return url.path().endsWith(".text") ? QByteArray("9.02") : QByteArray(); };
    http::ScopedFetcher scope(&canned);
    EXPECT_EQ(http::getWaiting(QUrl("https://example.org/a.text")), "9.02");
    EXPECT_EQ(http::getWaiting(QUrl("https://example.org/b.html")), "");
    EXPECT_EQ(canned.requested, (QStringList{"https://example.org/a.text", "https://example.org/b.html"}));
}

namespace {

// A certificate for 127.0.0.1 made for these tests only (valid for a
// hundred years); the test trusts it, nothing else does.
const char kLoopbackCert[] = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATWgAwIBAgITG9A5lYqvY20rcBDXmj8WiKcHxjAKBggqhkjOPQQDAjAU
MRIwEAYDVQQDDAkxMjcuMC4wLjEwIBcNMjYxMjEzMjMyNjM0WhgPMjEyNjExMTky
MzI2MzRaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49
AwEHA0IABNIUD/B+n3ToCEkYNgptVJxET8SOfBWky41TILfVDXPBn+odsyxpsoUE
IrnxrdoqVggvapAEGfTDfuzfNfL/2oWjZDBiMB0GA1UdDgQWBBQJSF0Ugpx4+1Vc
ire72Xf8SmP4kTAfBgNVHSMEGDAWgBQJSF0Ugpx4+1Vcire72Xf8SmP4kTAPBgNV
HREECDAGhwR/AAABMA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZIzj0EAwIDSAAwRQIg
YG9QMTONAYasZK6TYQ5QxkEolaxnjovhonILR+D3i6ACIQCOv6fa91fIHoPyUgms
Chj6S7D0+bweHbZI2YwlEeNieA==
-----END CERTIFICATE-----
)";
const char kLoopbackKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgoXXKg8x9DoliAahq
HNYx43qjVfhI3D0BnhbzZI9PXMehRANCAATSFA/wfp906AhJGDYKbVScRE/EjnwV
pMuNUyC31Q1zwZ/qHbMsabKFBCK58a3aKlYIL2qQBBn0w37s3zXy/9qF
-----END PRIVATE KEY-----
)";

// An HTTPS server on 127.0.0.1 that answers every request with one reply.
class TlsServer : public QObject {
public:
    explicit TlsServer(QByteArray response) : response_(std::move(response))
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(QByteArray(kLoopbackCert)));
        conf.setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Ec));
        server_.setSslConfiguration(conf);
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    socket->write(response_);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url() const { return QUrl(QString("https://127.0.0.1:%1/version.text").arg(server_.serverPort())); }

private:
    QByteArray response_;
    QByteArray request_;
    QSslServer server_;
};

// Trusts the test certificate while it lives.
class TrustLoopbackCert {
public:
    TrustLoopbackCert() : saved_(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration conf = saved_;
        conf.addCaCertificate(QSslCertificate(QByteArray(kLoopbackCert)));
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    ~TrustLoopbackCert() { QSslConfiguration::setDefaultConfiguration(saved_); }

private:
    QSslConfiguration saved_;
};

} // namespace

TEST_F(Http, HttpsIsNeverRedirectedToPlainHttpOrToAFile)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    TrustLoopbackCert trust;
    // The certificate checks out: a plain answer over HTTPS arrives.
    TlsServer direct(Server::reply("200 OK", "9.02"));
    EXPECT_EQ(http::getWaiting(direct.url()), "9.02");

    Server plain(Server::Mode::Reply, Server::reply("200 OK", "9.5"));
    for (const QByteArray& location : {plain.url().toEncoded(), QByteArray("file:///etc/hostname")}) {
        SCOPED_TRACE(location.toStdString());
        TlsServer redirecting("HTTP/1.1 302 Found\r\nLocation: " + location
                              + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(http::getWaiting(redirecting.url()), QByteArray());
    }
    EXPECT_TRUE(plain.request().isEmpty()); // the plain server was never asked
}
