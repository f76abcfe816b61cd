#include "local_http_server.h"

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

void LocalHttpServer::neverAnswer() { silent_ = true; }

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
