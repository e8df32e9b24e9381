// Turns each new connection of a WebSocket server into a web channel
// transport. With an access key set, a connection is taken only when its
// request URL carries the query item "token" with that key and its Origin
// header is absent, "file://" or the server's own loopback address; any
// other connection is closed and logged.
#pragma once

#include <QObject>
#include <QString>

class QWebSocket;
class QWebSocketServer;
class WebSocketTransport;

class WebSocketClientWrapper : public QObject {
    Q_OBJECT
public:
    explicit WebSocketClientWrapper(QWebSocketServer* server, QObject* parent = nullptr);

    // Empty: every connection is taken.
    void setze_zugangsschluessel(const QString& schluessel) { fzugangsschluessel = schluessel; }
    // Whether the connection may use the channel (see above).
    bool ist_zugelassen(const QWebSocket& socket) const;

signals:
    void clientConnected(WebSocketTransport* client);

private slots:
    void handleNewConnection();

private:
    QWebSocketServer* fserver;
    QString fzugangsschluessel;
};
