#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>

// A tiny HTTP server on 127.0.0.1 for the update check: it answers every GET
// with one fixed status and body, or, when told to, never answers at all,
// redirects, trickles or sends far more than anyone reads. It talks to the
// loopback address only and stops with the test.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer();
    ~LocalHttpServer() override;
    void reply(int status, QByteArray body);
    // A reply of its own for one path; the others keep the common one.
    void replyFor(const QByteArray &path, int status, QByteArray body);
    // Answers the next `count` requests as set, then none at all.
    void answerOnly(int count) { answersLeft_ = count; }
    void neverAnswer();
    // A redirect for one path: the status (301, 302, 307...) and where to.
    void redirectFor(const QByteArray &path, int status, const QByteArray &location);
    // After the first `fastAnswers` requests, every request gets its head
    // (with a body length it never reaches) and then one byte of the body
    // every `everyMs`, for as long as the client listens.
    void trickleAfter(int fastAnswers, int everyMs = 100);
    // A 200 answer for one path that streams `pattern` over and over as fast
    // as the client takes it, up to `bytes` in all.
    void streamFor(const QByteArray &path, QByteArray pattern, qint64 bytes);
    // "http://127.0.0.1:<port>"
    std::string base() const;
    int requests() const { return int(paths_.size()); }
    // The paths asked for, in order.
    const QList<QByteArray> &paths() const { return paths_; }
    int requestsFor(const QByteArray &path) const { return int(paths_.count(path)); }

private:
    void serve(QTcpSocket *socket);
    void trickle(QTcpSocket *socket);
    void stream(QTcpSocket *socket, QByteArray pattern, qint64 bytes);
    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    bool silent_ = false;
    int answersLeft_ = -1;
    QMap<QByteArray, QPair<int, QByteArray>> byPath_;
    QMap<QByteArray, QPair<int, QByteArray>> redirects_;
    QMap<QByteArray, QPair<QByteArray, qint64>> streams_;
    int fastAnswers_ = -1; // -1: no trickling
    int trickleMs_ = 100;
    int answered_ = 0;
    QList<QByteArray> paths_;
    QList<QPointer<QTcpSocket>> held_;
};

// An address where nothing listens: connections are refused.
std::string refusedBase();
