/*
 * Carries channel messages both ways: outgoing objects become compact JSON text, incoming text is
 * parsed and passed on through messageReceived. Input that does not parse or is not an object is
 * logged and dropped, while the connection stays open.
 */
#include "browser/websockettransport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <QtDebug>

WebSocketTransport::WebSocketTransport(QWebSocket* socket) : QWebChannelAbstractTransport(socket), fsocket(socket)
{
    connect(socket, &QWebSocket::textMessageReceived, this, &WebSocketTransport::textMessageReceived);
    connect(socket, &QWebSocket::disconnected, this, &WebSocketTransport::deleteLater);
}

WebSocketTransport::~WebSocketTransport()
{
    fsocket->deleteLater();
}

void WebSocketTransport::sendMessage(const QJsonObject& message)
{
    const QJsonDocument doc(message);
    fsocket->sendTextMessage(QString::fromUtf8(doc.toJson(QJsonDocument::Compact)));
}

void WebSocketTransport::textMessageReceived(const QString& messageData)
{
    QJsonParseError error;
    const QJsonDocument message = QJsonDocument::fromJson(messageData.toUtf8(), &error);
    // The enum's NoError is 0, so a nonzero value means the parse failed.
    if (error.error) {
        qWarning() << "Failed to parse text message as JSON object:" << messageData << "Error is:"
                   << error.errorString();
        return;
    }
    // An array such as [1,2] parses without error, yet holds no object to pass on.
    if (!message.isObject()) {
        qWarning() << "Received JSON message that is not an object: " << messageData;
        return;
    }
    emit messageReceived(message.object(), this);
}
