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
// with one fixed status and body, or, when told to, never answers at all.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer();
    void reply(int status, QByteArray body);
    // A reply of its own for one path; the others keep the common one.
    void replyFor(const QByteArray &path, int status, QByteArray body);
    // Answers the next `count` requests as set, then none at all.
    void answerOnly(int count) { answersLeft_ = count; }
    void neverAnswer();
    // "http://127.0.0.1:<port>"
    std::string base() const;
    int requests() const { return int(paths_.size()); }
    // The paths asked for, in order.
    const QList<QByteArray> &paths() const { return paths_; }
    int requestsFor(const QByteArray &path) const { return int(paths_.count(path)); }

private:
    void serve(QTcpSocket *socket);
    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    bool silent_ = false;
    int answersLeft_ = -1;
    QMap<QByteArray, QPair<int, QByteArray>> byPath_;
    QList<QByteArray> paths_;
    QList<QPointer<QTcpSocket>> held_;
};

// An address where nothing listens: connections are refused.
std::string refusedBase();
