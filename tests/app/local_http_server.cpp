#include "local_http_server.h"

#include <QTimer>

#include <algorithm>
#include <memory>

LocalHttpServer::LocalHttpServer()
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = server_.nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        }
    });
}

void LocalHttpServer::reply(int status, QByteArray body)
{
    status_ = status;
    body_ = std::move(body);
    silent_ = false;
}

void LocalHttpServer::replyFor(const QByteArray &path, int status, QByteArray body)
{
    byPath_[path] = {status, std::move(body)};
}

LocalHttpServer::~LocalHttpServer()
{
    // Whatever still trickles or streams stops here.
    for (QTcpSocket *s : findChildren<QTcpSocket *>())
        s->abort();
}

void LocalHttpServer::neverAnswer() { silent_ = true; }

void LocalHttpServer::redirectFor(const QByteArray &path, int status, const QByteArray &location)
{
    redirects_[path] = {status, location};
}

void LocalHttpServer::trickleAfter(int fastAnswers, int everyMs)
{
    fastAnswers_ = fastAnswers;
    trickleMs_ = everyMs;
}

void LocalHttpServer::streamFor(const QByteArray &path, QByteArray pattern, qint64 bytes)
{
    streams_[path] = {std::move(pattern), bytes};
}

void LocalHttpServer::trickle(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000\r\n\r\n9");
    auto *timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket] {
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->write(".");
    });
    timer->start(trickleMs_);
}

void LocalHttpServer::stream(QTcpSocket *socket, QByteArray pattern, qint64 bytes)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(bytes)
                  + "\r\nConnection: close\r\n\r\n");
    auto left = std::make_shared<qint64>(bytes);
    auto more = [socket, pattern, left] {
        // Keeps about a megabyte queued: as fast as the client reads, no faster.
        while (*left > 0 && socket->bytesToWrite() < (1 << 20) && socket->state() == QAbstractSocket::ConnectedState) {
            const QByteArray piece = pattern.left(int(std::min<qint64>(*left, pattern.size())));
            socket->write(piece);
            *left -= piece.size();
        }
        if (*left == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

std::string LocalHttpServer::base() const
{
    return "http://127.0.0.1:" + std::to_string(server_.serverPort());
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    QByteArray request = socket->peek(8192);
    if (!request.contains("\r\n\r\n"))
        return;
    socket->readAll();
    QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    paths_.append(words.size() > 1 ? words[1] : QByteArray());
    if (silent_ || answersLeft_ == 0) {
        held_.append(socket);
        return;
    }
    if (answersLeft_ > 0)
        --answersLeft_;
    const QByteArray path = paths_.last();
    if (fastAnswers_ >= 0 && answered_++ >= fastAnswers_) {
        trickle(socket);
        return;
    }
    if (redirects_.contains(path)) {
        socket->write("HTTP/1.1 " + QByteArray::number(redirects_[path].first) + " Moved\r\nLocation: "
                      + redirects_[path].second + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (streams_.contains(path)) {
        stream(socket, streams_[path].first, streams_[path].second);
        return;
    }
    int status = status_;
    QByteArray body = body_;
    if (byPath_.contains(paths_.last())) {
        status = byPath_[paths_.last()].first;
        body = byPath_[paths_.last()].second;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

std::string refusedBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port);
}
