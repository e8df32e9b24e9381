// A small HTTPS server of the tests on loopback: canned answers from a
// function, self-signed certificates made with the openssl program, and a
// test log that records the lines of a job.
#pragma once

#include "foundation/gui/ccbaselog.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QTcpServer>

#include <functional>

namespace orvesta::test {

struct SHttpAnfrage {
    QByteArray methode;
    QByteArray pfad;
    QMap<QByteArray, QByteArray> kopf;  // names in lower case
    QByteArray rumpf;
};

// The whole raw answer; an empty one leaves the request unanswered.
using CHttpAntwortgeber = std::function<QByteArray(const SHttpAnfrage&)>;

// "HTTP/1.1 status grund" with the headers and the body; without
// mit_laenge no Content-Length (the connection ends the body).
QByteArray http_antwort(int status, const QByteArray& grund, const QByteArray& rumpf,
                        const QList<QPair<QByteArray, QByteArray>>& kopf = {}, bool mit_laenge = true);

// Certificate and key files of a self-signed certificate for 127.0.0.1
// (vertraut: the one added to the client's CA list; the other is unknown).
struct SZertifikat {
    QString zertifikat;
    QString schluessel;
};
SZertifikat gib_testzertifikat(bool vertraut);
// Adds the trusted certificate to the default SSL configuration (once).
void vertraue_testzertifikat();

class CHttpsTestServer : public QTcpServer {
    Q_OBJECT
public:
    explicit CHttpsTestServer(CHttpAntwortgeber antwortgeber, bool vertraut = true);
    // "https://127.0.0.1:<port>" + pfad.
    QString adresse(const QString& pfad = QString()) const;
    QList<SHttpAnfrage> anfragen() const;
    // Answers are written this long after their request.
    void setze_verzoegerung_ms(int ms) { fverzoegerung_ms = ms; }
    int anzahl_anfragen() const;

protected:
    void incomingConnection(qintptr deskriptor) override;

private:
    CHttpAntwortgeber fantwortgeber;
    SZertifikat fzertifikat;
    mutable QMutex fsperre;
    QList<SHttpAnfrage> fanfragen;
    int fverzoegerung_ms = 0;
};

// Job log of the tests: records each line as plain text with its kind.
class CTestJobLog : public CCBaseLog {
public:
    CTestJobLog() : CCBaseLog(nullptr) {}
    void schreibe_zeile(const CQString& text, const int& typ) override;
    void thread_beendet() override {}
    QStringList zeilen(int typ = -1) const;
    // All lines joined by "\n".
    QString text() const;
    void breche_ab() { setze_abbruch(); }

private:
    mutable QMutex fsperre;
    QList<QPair<QString, int>> fzeilen;
};

}  // namespace orvesta::test
