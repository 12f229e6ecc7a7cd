#pragma once
// A local HTTP server for the rate update's tests: it listens on 127.0.0.1
// only and answers each path as the test tells it (a good file, an HTML page,
// a file cut short, an answer that never comes, a redirect). No test reaches
// the internet. It answers while the test's thread runs an event loop.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class RatesServer : public QObject {
public:
    struct Answer {
        QByteArray head; // status line and headers, without Content-Length
        QByteArray body;
        qint64 claimedLength = -1; // Content-Length sent; -1: the body's size
        bool silent = false;       // headers only, then nothing: a slow answer
    };

    RatesServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    quint16 port() const { return m_server.serverPort(); }

    void serve(const QByteArray& path, const Answer& answer) { m_answers.insert(path, answer); }
    void serveFile(const QByteArray& path, const QByteArray& body)
    {
        serve(path, {"HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n", body});
    }
    void serveRedirect(const QByteArray& path, const QByteArray& location)
    {
        serve(path, {"HTTP/1.1 302 Found\r\nLocation: " + location + "\r\n", QByteArray()});
    }
    int requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        ++m_requests;
        const QByteArray path = request.split(' ').value(1);
        m_pending.remove(socket);
        const auto found = m_answers.constFind(path);
        const Answer a = found != m_answers.cend() ? *found
                                                   : Answer{"HTTP/1.1 404 Not Found\r\n", QByteArray("missing")};
        const qint64 length = a.claimedLength >= 0 ? a.claimedLength : a.body.size();
        socket->write(a.head + "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n");
        if (a.silent)
            return; // the client's time limit ends it
        socket->write(a.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_pending;
    int m_requests = 0;
};

// The bank's files as published: a BOM, the header, CR LF, oldest first.
inline QByteArray bankFile(const char* header, const QList<QByteArray>& records)
{
    QByteArray out = "\xEF\xBB\xBF" + QByteArray(header) + "\r\n";
    for (const QByteArray& r : records)
        out += r + "\r\n";
    return out;
}
