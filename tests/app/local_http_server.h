#pragma once
#include <QByteArray>
#include <QList>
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
    QList<QByteArray> paths_;
    QList<QPointer<QTcpSocket>> held_;
};

// An address where nothing listens: connections are refused.
std::string refusedBase();
