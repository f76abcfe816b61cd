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
    int requests() const { return requests_; }
    QByteArray lastPath() const { return lastPath_; }

private:
    void serve(QTcpSocket *socket);
    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    bool silent_ = false;
    int requests_ = 0;
    QByteArray lastPath_;
    QList<QPointer<QTcpSocket>> held_;
};

// An address where nothing listens: connections are refused.
std::string refusedBase();
