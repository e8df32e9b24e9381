/*
 * Starts a local WebSocket server and joins each accepted client to a web channel that publishes
 * one object. A page's text enters through DataFromClient() and goes to the data interface if one
 * is set, otherwise back as an echo. Answers leave as the signal DataFromServer() of the published
 * object, which data interfaces emit through sende_daten(). Server, key and published object are
 * shared by all data interfaces of the process.
 */
#include "browser/webchannel.h"

#include "browser/websocketclientwrapper.h"
#include "browser/websockettransport.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"

#include <QHostAddress>
#include <algorithm>
#include <QRandomGenerator>
#include <QWebChannel>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

QString neuer_zugangsschluessel()
{
    // Four 32-bit numbers from the system's random source make 128 bits, written as 32 hexadecimal
    // digits that fit into an address without escaping.
    quint32 teile[4];
    QRandomGenerator::system()->fillRange(teile);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(teile), sizeof teile).toHex());
}

}  // namespace

WebChannelInterface::WebChannelInterface(QObject* parent) : QObject(parent) {}

void WebChannelInterface::DataFromClient(const QString& text)
{
    fempfangen = text;
    if (fdatenschnittstelle) {
        fdatenschnittstelle->daten_empfangen(fempfangen);
        return;
    }
    CQCat::gib_instanz()->info(CQString(tr("Received message: %1").arg(text)));
    // The answer must be stored before clicked(), which sends whatever it holds: "abc" comes back
    // as "RE: abc".
    fantwort = QLatin1String("RE: ") + text;
    clicked();
}

void WebChannelInterface::clicked()
{
    emit DataFromServer(fantwort);
    CQCat::gib_instanz()->info(CQString(tr("Sent message: %1").arg(fantwort)));
}

WebChannelServer* WebChannelServer::gib_instanz()
{
    // Never destroyed: pages may hold their connection until the end.
    static WebChannelServer* instanz = new WebChannelServer;
    return instanz;
}

WebChannelServer::WebChannelServer()
    : fserver(new QWebSocketServer(QStringLiteral("Orvesta WebSocketServer"), QWebSocketServer::NonSecureMode)),
      fzugangsschluessel(neuer_zugangsschluessel())
{
    // Port 0 lets the system choose a free one. A failure is only logged: the rest is still built,
    // and the port reads 0.
    if (!fserver->listen(QHostAddress::LocalHost, 0))
        CQCat::gib_instanz()->error(CQString("Failed to open web socket server."));
    fport = fserver->isListening() ? fserver->serverPort() : 0;
    CQCat::gib_instanz()->info(CQString(QStringLiteral("WebSocketServer Port %1").arg(fport)));

    fclient_wrapper = new WebSocketClientWrapper(fserver, this);
    fclient_wrapper->setze_zugangsschluessel(fzugangsschluessel);
    fchannel = new QWebChannel(this);
    connect(fclient_wrapper, &WebSocketClientWrapper::clientConnected, fchannel, &QWebChannel::connectTo);
    connect(fclient_wrapper, &WebSocketClientWrapper::clientConnected, this,
            [this](WebSocketTransport* transport) {
                // Transports that are gone leave null pointers behind; removing them at each new
                // connection keeps the list from growing with every page load.
                fverbindungen.erase(std::remove_if(fverbindungen.begin(), fverbindungen.end(),
                                                   [](const QPointer<WebSocketTransport>& t) { return t.isNull(); }),
                                    fverbindungen.end());
                fverbindungen.append(transport);
            });

    finterface = new WebChannelInterface(this);
    fchannel->registerObject(QStringLiteral("webchannelinterface"), finterface);
}

WebChannelServer::~WebChannelServer()
{
    // The server was created without a parent, so no other object deletes it.
    delete fserver;
}

void WebChannelServer::schliesse_verbindungen()
{
    // The loop walks a copy and the member is emptied first, so nothing that closing sets off can
    // change the list under the loop. A transport deleted meanwhile reads as null and is skipped.
    const QList<QPointer<WebSocketTransport>> verbindungen = fverbindungen;
    fverbindungen.clear();
    for (const QPointer<WebSocketTransport>& transport : verbindungen) {
        if (transport)
            transport->gib_socket()->close();
    }
}

CWebChannelCallInterface::CWebChannelCallInterface() : fserver(WebChannelServer::gib_instanz()) {}

CWebChannelCallInterface::~CWebChannelCallInterface() = default;

void CWebChannelCallInterface::daten_empfangen(const QString&) {}

void CWebChannelCallInterface::sende_daten(const QString& text)
{
    if (fserver)
        emit fserver->gib_interface()->DataFromServer(text);
}

int CWebChannelCallInterface::gib_port() const
{
    // -1 means no server object, while 0 comes from a server that failed to listen.
    return fserver ? static_cast<int>(fserver->gib_port()) : -1;
}

QString CWebChannelCallInterface::gib_zugangsschluessel() const
{
    return fserver ? fserver->gib_zugangsschluessel() : QString();
}
