#pragma once

// A small HTTP/1.1 server for the updater tests. It listens on 127.0.0.1 only,
// on a port the system picks, and runs in the test's own event loop.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class test_http_server
{
public:
    enum class mode {
        normal,     // status, headers and the whole body
        truncated,  // announces the whole body, sends half of it and hangs up
        silent,     // accepts and never answers
        no_length   // no Content-Length; the body ends when the connection closes
    };

    struct route
    {
        int status = 200;
        QByteArray body;
        mode how = mode::normal;
        QByteArray location; // for redirects
    };

    test_http_server()
    {
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this]() { accept(); });
    }

    ~test_http_server()
    {
        for (const QPointer<QTcpSocket>& s : held) {
            if (s)
                s->abort();
        }
    }

    bool listening() const { return server.isListening(); }
    quint16 port() const { return server.serverPort(); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    void set(const QByteArray& path, const route& r) { routes[path] = r; }
    void set(const QByteArray& path, const QByteArray& body) { routes[path] = route{200, body, mode::normal, {}}; }
    void remove(const QByteArray& path) { routes.remove(path); }
    int hits(const QByteArray& path) const { return requests.value(path); }
    int total_hits() const
    {
        int n = 0;
        for (int v : requests)
            n += v;
        return n;
    }
    QList<QByteArray> requested() const { return requests.keys(); }

private:
    void accept()
    {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            held.append(s);
            auto* buffer = new QByteArray;
            QObject::connect(s, &QObject::destroyed, [buffer]() { delete buffer; });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, [this, s, buffer]() {
                buffer->append(s->readAll());
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0 || buffer->startsWith("done"))
                    return;
                const QByteArray first = buffer->left(buffer->indexOf("\r\n"));
                buffer->prepend("done"); // one request per connection
                const QList<QByteArray> parts = first.split(' ');
                const QByteArray path = parts.size() >= 2 ? parts.at(1) : QByteArray();
                requests[path] += 1;
                answer(s, path);
            });
        }
    }

    void answer(QTcpSocket* s, const QByteArray& path)
    {
        const auto found = routes.constFind(path);
        const route r = found == routes.constEnd() ? route{404, "not here", mode::normal, {}} : *found;
        if (r.how == mode::silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nConnection: close\r\n";
        if (r.how != mode::no_length)
            head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        if (!r.location.isEmpty())
            head += "Location: " + r.location + "\r\n";
        head += "\r\n";
        s->write(head);
        s->write(r.how == mode::truncated ? r.body.left(r.body.size() / 2) : r.body);
        s->disconnectFromHost(); // after the pending bytes are written
    }

    QTcpServer server;
    QHash<QByteArray, route> routes;
    QHash<QByteArray, int> requests;
    QList<QPointer<QTcpSocket>> held;
};
