// The two stages of the server's load: the start data (catalogues, rule
// files, electricity database; main thread) and the server thread (all
// networks and faults into memory, the data pump, the gRPC server until it
// is shut down).
#pragma once

#include "O2_server_Zevav/grpcserver.h"

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <QMap>
#include <QString>

#include <atomic>
#include <mutex>

class CBVDataBase;
class CCDataBase;
class CDBDatenstruktur;
class CDataPump;

// State codes of the start data.
enum EStartZustand : int {
    START_BEREIT = 0,
    START_OHNE_TEXTAUSWAHL = 1,
    START_OHNE_STROMDATENBANK = 2,
    START_LADEN_FEHLGESCHLAGEN = 3,
    START_LAEDT = 4
};

class CServerStartDaten {
public:
    // Stage one: sector, data interface, text choices (state 1 and nothing
    // further when they cannot be read), network operators, the electricity
    // database (state 2 when it cannot be connected), the rule files and
    // the customer files of the customer version.
    CServerStartDaten();
    CServerStartDaten(const CServerStartDaten&) = delete;
    CServerStartDaten& operator=(const CServerStartDaten&) = delete;

    void setze_bv_daten(CCDataBase* verbindung, CBVDataBase* datenbank, CDBDatenstruktur* struktur);
    void setze_supportordner(const QString& ordner) { fsupportordner = ordner; }
    void setze_titel(const QString& titel) { ftitel = titel; }
    void setze_webuser(const QString& name) { fwebuser = name; }

    int gib_zustand() const { return fzustand.load(); }
    void setze_zustand(int zustand) { fzustand = zustand; }
    const QString& gib_supportordner() const { return fsupportordner; }
    const QString& gib_titel() const { return ftitel; }
    const QString& gib_webuser() const { return fwebuser; }
    CCDataBase* gib_bv_verbindung() const { return fbv_verbindung; }
    CBVDataBase* gib_bv_datenbank() const { return fbv_datenbank; }
    CDBDatenstruktur* gib_bv_struktur() const { return fbv_struktur; }

private:
    std::atomic<int> fzustand{START_BEREIT};
    CCDataBase* fbv_verbindung = nullptr;
    CBVDataBase* fbv_datenbank = nullptr;
    CDBDatenstruktur* fbv_struktur = nullptr;
    QString fsupportordner;
    QString ftitel;
    QString fwebuser = QStringLiteral("webinterface");
};

// Opens the electricity database of the settings and checks its tables
// (creating nothing unless the automatic table check is on); closed again
// and false when a step fails.
bool verbinde_stromdatenbank();
// All networks, then all faults of the electricity database into memory,
// one bulk pass each. Throws CFehlerBasis.
void lade_stromdaten();

// The listening configuration from the keys of einstellungen_db.inf:
// OV2-Port (default 50061, no number 0), OV2-Mask (default 0.0.0.0 with TLS,
// else 127.0.0.1), OV2-TLS-Zertifikat and OV2-TLS-Schluessel (PEM files,
// relative to ordner), OV2-Max-Nachricht (bytes, default 64 MiB).
SServerAdresse lies_server_adresse(const QMap<QString, QString>& werte, const QString& ordner);
// The server's einstellungen_db.inf: the one the settings loader finds
// (working folder first), else system/einstellungen_db.inf beside the
// program; empty when there is none.
QString gib_server_einstellungsdatei();

// Ends every live session of the data pump as its logoff does (their
// record locks are released with them).
void beende_sitzungen(CDataPump& pumpe);

class O2ServerThread : public CCThread {
    Q_OBJECT
public:
    explicit O2ServerThread(CServerStartDaten* daten);
    ~O2ServerThread() override;

    // Any thread: shuts the gRPC server down, or keeps it from starting.
    void stoppe();
    // After the thread ended: the reason why the gRPC server did not run
    // (empty after a shutdown).
    QString gib_fehler() const;

signals:
    // The gRPC server runs; adresse with the port bound.
    void gestartet(const QString& adresse);

protected:
    void run() override;

private:
    CServerStartDaten* fdaten;
    mutable std::mutex fsperre;
    GRPCServer* fserver = nullptr;
    // Made by run; goes with the thread object (which the server keeps).
    CDataPump* fpumpe = nullptr;
    bool fgestoppt = false;
    QString ffehler;
};
