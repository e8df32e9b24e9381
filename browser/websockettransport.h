// Web channel transport over one WebSocket: every channel message is one
// JSON object in one text message.
#pragma once

#include <QWebChannelAbstractTransport>

class QWebSocket;

class WebSocketTransport : public QWebChannelAbstractTransport {
    Q_OBJECT
public:
    // The socket becomes the transport's parent; a disconnect deletes the
    // transport later, and the transport deletes the socket later.
    explicit WebSocketTransport(QWebSocket* socket);
    ~WebSocketTransport() override;

    void sendMessage(const QJsonObject& message) override;
    QWebSocket* gib_socket() const { return fsocket; }

private slots:
    void textMessageReceived(const QString& message);

private:
    QWebSocket* fsocket;
};
