// The local web channel: a WebSocket server on 127.0.0.1 with a port the
// system picks, carrying Qt's WebChannel protocol, and the one object
// published to pages, "webchannelinterface" (slot DataFromClient, signal
// DataFromServer).
//
// Access: the server makes a random key at its start. A page connects to
// ws://127.0.0.1:<port>/?token=<key>; other connections, and those whose
// Origin is neither "file://" nor the server's own address, are refused.
// Data interfaces hand port and key to their pages (gib_port,
// gib_zugangsschluessel).
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CWebChannelCallInterface;
class QWebChannel;
class QWebSocketServer;
class WebSocketClientWrapper;
class WebSocketTransport;

class WebChannelInterface : public QObject {
    Q_OBJECT
public:
    explicit WebChannelInterface(QObject* parent = nullptr);

    // The data interface answering pages; none: messages are echoed.
    void setze_datenschnittstelle(CWebChannelCallInterface* schnittstelle) { fdatenschnittstelle = schnittstelle; }
    CWebChannelCallInterface* gib_datenschnittstelle() const { return fdatenschnittstelle; }
    const QString& gib_letzte_nachricht() const { return fempfangen; }

signals:
    void DataFromServer(const QString& text);

public slots:
    void DataFromClient(const QString& text);

private slots:
    void clicked();

private:
    QString fempfangen;
    QString fantwort;
    CWebChannelCallInterface* fdatenschnittstelle = nullptr;
};

class WebChannelServer : public QObject {
    Q_OBJECT
public:
    // Created and started on the first call; it stays until the process ends.
    static WebChannelServer* gib_instanz();

    // 0 while not listening.
    quint16 gib_port() const { return fport; }
    const QString& gib_zugangsschluessel() const { return fzugangsschluessel; }
    WebChannelInterface* gib_interface() const { return finterface; }
    // Closes the connections of the pages; the server goes on listening.
    void schliesse_verbindungen();

private:
    WebChannelServer();
    ~WebChannelServer() override;

    QWebSocketServer* fserver = nullptr;
    WebSocketClientWrapper* fclient_wrapper = nullptr;
    QWebChannel* fchannel = nullptr;
    WebChannelInterface* finterface = nullptr;
    quint16 fport = 0;
    QString fzugangsschluessel;
    QList<QPointer<WebSocketTransport>> fverbindungen;
};

// Base of the data interfaces that answer pages.
class CWebChannelCallInterface {
public:
    CWebChannelCallInterface();
    virtual ~CWebChannelCallInterface();
    CWebChannelCallInterface(const CWebChannelCallInterface&) = delete;
    CWebChannelCallInterface& operator=(const CWebChannelCallInterface&) = delete;

    // A text received from a page; nothing by default.
    virtual void daten_empfangen(const QString& text);
    // To every connected page.
    void sende_daten(const QString& text);
    // -1 without a server.
    int gib_port() const;
    QString gib_zugangsschluessel() const;

protected:
    WebChannelServer* fserver;
};
