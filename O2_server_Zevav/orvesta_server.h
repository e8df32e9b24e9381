// The start object of kora_server and its server application object: the
// preparation of the shared code, the control file, the user-management
// database and the delayed start that builds the start data and runs the
// server thread.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CBVDataBase;
class CCDataBase;
class CDBDatenstruktur;
class CServerStartDaten;
class O2ServerThread;
class QCoreApplication;
class QTimer;
class CWebSitzungen;

// Construction states of the server application object.
enum EServerRetco : int {
    RETCO_BEREIT = 0,
    RETCO_KEIN_SERVERTHREAD = 5,
    RETCO_OHNE_BV_DESKRIPTION = 93,
    RETCO_OHNE_BV_VERBINDUNG = 94,
    RETCO_OHNE_BV_DATENBANK = 95,
    RETCO_BV_AUSNAHME = 96,
    RETCO_BV_FEHLER = 98,
    RETCO_OHNE_STEUERDATEI = 99
};

class COrvesta_server : public CObjekt {
public:
    ORV_KLASSE

    // Reads the settings (control file, einstellungen_db.inf), opens the
    // user-management database and keeps its handles; fretco tells how far
    // it got. Never throws.
    explicit COrvesta_server(const QString& steuerdatei);
    ~COrvesta_server() override;

    void ausgabe(std::ostream& os) const override;

    // The start data, then (state 0) the server thread.
    void starte_verzoegert();

    // The one object of the process (null before it is made).
    static COrvesta_server* gib_instanz();

    int fretco = RETCO_BEREIT;
    CServerStartDaten* fstart_daten = nullptr;
    CCDataBase* fbv_ccdb = nullptr;
    CBVDataBase* fbv_datenbank = nullptr;
    CDBDatenstruktur* fbv_struktur = nullptr;
    O2ServerThread* fthread = nullptr;
    // Connects the server thread's signals before it starts.
    std::function<void(O2ServerThread&)> fthread_anschluss;
    // Why the start stopped, for the console.
    QString ffehlertext;

    // The sessions and the block list of web users; null unless the
    // construction was complete.
    CWebSitzungen* gib_web() const { return fweb.get(); }
    // The calling thread's connection to the user-management database.
    std::shared_ptr<CCDataBase> gib_web_verbindung();

private:
    std::unique_ptr<CWebSitzungen> fweb;
};

// Creates the server thread for the start data and starts it at normal
// priority; only while the user-management database is open.
O2ServerThread* starte_server_thread(CServerStartDaten* daten,
                                     const std::function<void(O2ServerThread&)>& anschluss = {});

class HttpDaemon : public QObject {
    Q_OBJECT
public:
    // Prepares the shared code, reads the control file and creates the
    // server application object; arms the 500 ms start timer when all of it
    // succeeded. gib_exitcode() is 1 otherwise.
    HttpDaemon(QCoreApplication* anwendung, const QString& servername, const QString& version);
    ~HttpDaemon() override;

    // 0 while the start goes on or after a clean end; 1 after a failed start.
    int gib_exitcode() const { return fexitcode; }
    const QString& gib_steuerdatei() const { return fsteuerdatei; }
    COrvesta_server* gib_server() const { return fserver; }
    // Stops the server thread and waits until it has ended completely, its
    // handlers of finished included: before the program ends, so that no
    // thread works on while it is torn down.
    void warte_auf_server_thread();

public slots:
    void slot_starte_verzoegert();
    // SIGTERM/SIGINT: shuts the gRPC server down, ends the sessions and
    // quits the event loop.
    void slot_beenden();

private:
    void scheitere(const QString& text);
    void thread_beendet();

    QCoreApplication* fanwendung;
    QTimer* fstart_timer = nullptr;
    COrvesta_server* fserver = nullptr;
    QString fsteuerdatei;
    int fexitcode = 0;
    bool fbeendet = false;
};

// The logging configuration from that init file (looked up among the
// support files); nothing when it is missing.
void konfiguriere_logging(const QString& initdatei);
