// The test's side of the remote control: one JSON command a line over the
// program's private local socket, answered in order.
#pragma once

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QThread>

#include <functional>

namespace orvesta::test {

class CFernsteuerungKlient {
public:
    // Tries until the program listens or the time is up; a connection to
    // an earlier run of the program is dropped first.
    bool verbinde(const QString& pfad, int wartezeit_ms, const std::function<bool()>& laeuft_noch)
    {
        fsocket.abort();
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < wartezeit_ms && laeuft_noch()) {
            fsocket.connectToServer(pfad);
            if (fsocket.waitForConnected(500)) return true;
            fsocket.abort();
            QThread::msleep(200);
        }
        return false;
    }

    // The program's answer; {"ok": false, "fehler": ...} when there is none.
    QJsonObject befehl(QJsonObject b, int wartezeit_ms = 30000)
    {
        if (fsocket.state() != QLocalSocket::ConnectedState) return fehler(QStringLiteral("nicht verbunden"));
        fsocket.write(QJsonDocument(b).toJson(QJsonDocument::Compact) + '\n');
        if (!fsocket.waitForBytesWritten(wartezeit_ms)) return fehler(QStringLiteral("nicht gesendet"));
        QElapsedTimer uhr;
        uhr.start();
        while (!fsocket.canReadLine()) {
            if (uhr.elapsed() > wartezeit_ms || fsocket.state() != QLocalSocket::ConnectedState)
                return fehler(QStringLiteral("keine Antwort auf ") + b.value(QStringLiteral("befehl")).toString());
            fsocket.waitForReadyRead(100);
        }
        return QJsonDocument::fromJson(fsocket.readLine()).object();
    }

    // Asks again until the answer satisfies the test or the time is up; the last answer.
    QJsonObject warte(const QJsonObject& b, const std::function<bool(const QJsonObject&)>& erfuellt, int wartezeit_ms)
    {
        QElapsedTimer uhr;
        uhr.start();
        QJsonObject antwort;
        do {
            antwort = befehl(b);
            if (erfuellt(antwort)) return antwort;
            QThread::msleep(100);
        } while (uhr.elapsed() < wartezeit_ms && fsocket.state() == QLocalSocket::ConnectedState);
        return antwort;
    }

private:
    static QJsonObject fehler(const QString& text) { return {{QStringLiteral("ok"), false}, {QStringLiteral("fehler"), text}}; }
    QLocalSocket fsocket;
};

}  // namespace orvesta::test
