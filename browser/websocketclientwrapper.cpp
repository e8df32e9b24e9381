/*
 * The server's newConnection signal drives everything here: the slot takes one pending socket,
 * puts it through the origin and key check, and either announces it wrapped in a transport or
 * closes it. The key is read when a connection comes in, so changing it leaves sockets already
 * handed on untouched.
 */
#include "browser/websocketclientwrapper.h"

#include "browser/websockettransport.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"

#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// Compares without stopping at the first difference.
bool gleich_in_fester_zeit(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // Ends here for different byte lengths, so the loop can index both arrays with one counter.
    if (x.size() != y.size())
        return false;
    // Differences gather by OR: a bit set by one unequal byte is not cleared by later equal ones.
    unsigned char unterschied = 0;
    for (int i = 0; i < x.size(); ++i)
        unterschied |= static_cast<unsigned char>(x.at(i) ^ y.at(i));
    return unterschied == 0;
}

}  // namespace

WebSocketClientWrapper::WebSocketClientWrapper(QWebSocketServer* server, QObject* parent)
    : QObject(parent), fserver(server)
{
    connect(server, &QWebSocketServer::newConnection, this, &WebSocketClientWrapper::handleNewConnection);
}

bool WebSocketClientWrapper::ist_zugelassen(const QWebSocket& socket) const
{
    if (fzugangsschluessel.isEmpty())
        return true;
    const QString origin = socket.origin();
    if (!origin.isEmpty() && origin != QLatin1String("file://")) {
        const QString port = QString::number(fserver->serverPort());
        if (origin != QLatin1String("http://127.0.0.1:") + port && origin != QLatin1String("http://localhost:") + port)
            return false;
    }
    const QString token = QUrlQuery(socket.requestUrl()).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    return gleich_in_fester_zeit(token, fzugangsschluessel);
}

void WebSocketClientWrapper::handleNewConnection()
{
    QWebSocket* socket = fserver->nextPendingConnection();
    if (!socket)
        return;
    if (!ist_zugelassen(*socket)) {
        CQCat::gib_instanz()->warn(CQString(QStringLiteral("WebSocket connection refused, origin \"%1\"").arg(socket->origin())));
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        socket->deleteLater();
        return;
    }
    emit clientConnected(new WebSocketTransport(socket));
}
