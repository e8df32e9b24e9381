// Shared by the browser's engine tests: the engine's set-up for offscreen
// runs and a loopback HTTP server with fixed answers per path.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QWebEngineProfile>

#include <functional>

namespace orvesta::test {

// Before the first engine object: no sandbox (tests may run as root), no
// GPU, the software scene graph.
inline bool stelle_engine_ein()
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    return true;
}
inline const bool gengine_eingestellt = stelle_engine_ein();

// Runs the event loop in small steps until bedingung holds or ms passed.
template <class F>
bool warte_bis(F bedingung, int ms = 30000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// One request as the server read it.
struct SAnfrage {
    QByteArray pfad;
    QByteArray kopf;  // request line and headers
};

class CSeitenServer : public QObject {
public:
    // The answer to a request: the whole HTTP response.
    using FAntwort = std::function<QByteArray(const SAnfrage&)>;

    CSeitenServer()
    {
        fserver.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&fserver, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = fserver.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { lies(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    static QByteArray html(const QByteArray& inhalt, const QByteArray& status = "200 OK",
                           const QByteArray& weitere_koepfe = QByteArray())
    {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
               QByteArray::number(inhalt.size()) + "\r\nConnection: close\r\n" + weitere_koepfe + "\r\n" + inhalt;
    }

    void setze(const QByteArray& pfad, FAntwort antwort) { fantworten[pfad] = std::move(antwort); }
    void setze(const QByteArray& pfad, const QByteArray& inhalt)
    {
        setze(pfad, [inhalt](const SAnfrage&) { return html(inhalt); });
    }
    QUrl url(const QString& pfad) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(fserver.serverPort()).arg(pfad));
    }
    const QList<SAnfrage>& anfragen() const { return fanfragen; }

private:
    void lies(QTcpSocket* s)
    {
        QByteArray& puffer = fpuffer[s];
        puffer += s->readAll();
        const int ende = puffer.indexOf("\r\n\r\n");
        if (ende < 0) return;
        SAnfrage anfrage;
        anfrage.kopf = puffer.left(ende);
        const QList<QByteArray> zeile = anfrage.kopf.left(anfrage.kopf.indexOf("\r\n")).split(' ');
        anfrage.pfad = zeile.value(1);
        fpuffer.remove(s);
        fanfragen << anfrage;
        const auto it = fantworten.constFind(anfrage.pfad);
        s->write(it != fantworten.constEnd() ? (*it)(anfrage) : html("nicht da", "404 Not Found"));
        s->disconnectFromHost();
    }

    QTcpServer fserver;
    QMap<QByteArray, FAntwort> fantworten;
    QMap<QTcpSocket*, QByteArray> fpuffer;
    QList<SAnfrage> fanfragen;
};

}  // namespace orvesta::test
