#include "O2_server_Zevav/orvesta_server.h"

#include "O2_server_Zevav/kora_server_dienste.h"

#include "O2_server_Zevav/serverkonfiguration.h"
#include "O2_server_Zevav/serverkonsole.h"
#include "O2_server_Zevav/serverstartdaten.h"
#include "O2_server_Zevav/web_sitzungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/loggerkonfiguration.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/db/cbvdatabase.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>

ORV_KLASSE_DEF(COrvesta_server, CObjekt)

namespace {

COrvesta_server*& instanz()
{
    static COrvesta_server* server = nullptr;
    return server;
}

CQCat* cat() { return CQCat::gib_instanz(); }

// What the table-description reader asks of the program.
class CServerMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return ::ist_oesterreich_variante(); }
};

}  // namespace

void konfiguriere_logging(const QString& initdatei)
{
    if (suche_support_datei(initdatei, true, false).isEmpty()) {
        fehler_ausgabe(QStringLiteral("Logging-Konfiguration '%1' nicht gefunden").arg(initdatei));
        return;
    }
    try {
        konfiguriere_logger_einfach(initdatei);
    } catch (const std::exception& e) {
        fehler_ausgabe(QStringLiteral("Logging-Konfiguration '%1' fehlerhaft: %2")
                           .arg(initdatei, QString::fromLocal8Bit(e.what())));
    }
}

COrvesta_server::COrvesta_server(const QString& steuerdatei)
{
    instanz() = this;
    cat()->debug(gib_versionstext());
    setze_hauptwidget(nullptr);

    if (!lese_steuerdatei(CQString(steuerdatei))) {
        fretco = RETCO_OHNE_STEUERDATEI;
        ffehlertext = QStringLiteral("Die Steuerdatei '%1' kann nicht gelesen werden (Sektionen fehlen?)")
                          .arg(steuerdatei);
        return;
    }
    setze_infobasis_anwender(gib_text_einstellung("/Privat/Anwender"));
    setze_kundenversion_basis(gib_uint_einstellung("/Orvesta/Kundenversion"));

    if (gib_ebool_einstellung("/Privat/BVDB-Verbindung") != E_NEIN) {
        try {
            if (!verbinde_bv_datenbank(false)) {
                ffehlertext = gib_bv_verbindungsfehler();
                fretco = RETCO_BV_FEHLER;
            }
        } catch (CFehlerBasis& fehler) {
            ffehlertext = QStringLiteral("Fehler beim Verbinden der Benutzerverwaltung");
            fehler.melde(true);
            fretco = RETCO_BV_AUSNAHME;
        }
    }
    if (fretco != RETCO_BEREIT) {
        cat()->error(CQString(ffehlertext));
        return;
    }
    fbv_datenbank = gib_bv_datenbank();
    if (!fbv_datenbank) {
        fretco = RETCO_OHNE_BV_DATENBANK;
        ffehlertext = QStringLiteral("Die Benutzerverwaltungs-Datenbank ist nicht verbunden (/Privat/BVDB-Verbindung)");
        return;
    }
    fbv_ccdb = fbv_datenbank->gib_ccdb();
    if (!fbv_ccdb) {
        fretco = RETCO_OHNE_BV_VERBINDUNG;
        ffehlertext = QStringLiteral("Die Benutzerverwaltungs-Datenbank hat keine Verbindung");
        return;
    }
    fbv_struktur = fbv_datenbank->gib_datenstruktur();
    if (!fbv_struktur) {
        ffehlertext = QCoreApplication::translate("COrvesta_server", "Datenstruktur nicht initiatisiert");
        cat()->error(CQString(ffehlertext));
        fretco = RETCO_OHNE_BV_DESKRIPTION;
        return;
    }
    // The server serves only with its user-management database: every
    // session is a login with the password checked, every call has the
    // rights of the user's row.
    setze_mit_benutzerverwaltung(true);
    fweb = std::make_unique<CWebSitzungen>(fbv_ccdb, fbv_struktur, [this] { return gib_web_verbindung(); },
                                           CWebSitzungen::FKennwort());
}

std::shared_ptr<CCDataBase> COrvesta_server::gib_web_verbindung()
{
    CCDataBase* db = fbv_datenbank ? fbv_datenbank->gib_ccdb() : nullptr;
    if (!db || !db->ist_offen()) return nullptr;
    // The database object owns its threads' connections.
    return std::shared_ptr<CCDataBase>(db, [](CCDataBase*) {});
}

COrvesta_server::~COrvesta_server()
{
    if (instanz() == this) instanz() = nullptr;
}

void COrvesta_server::ausgabe(std::ostream&) const {}

COrvesta_server* COrvesta_server::gib_instanz() { return instanz(); }

void COrvesta_server::starte_verzoegert()
{
    setze_ux_modus(0);
    fstart_daten = new CServerStartDaten;
    fstart_daten->setze_bv_daten(fbv_ccdb, fbv_datenbank, fbv_struktur);
    fstart_daten->setze_supportordner(gib_serverwerte().supportordner);
    fstart_daten->setze_titel(gib_serverwerte().servertitel);
    fstart_daten->setze_webuser(QStringLiteral("DO_NOT_USE"));
    fretco = fstart_daten->gib_zustand();
    switch (fretco) {
    case START_BEREIT:
        fthread = starte_server_thread(fstart_daten, fthread_anschluss);
        if (!fthread) {
            fretco = RETCO_KEIN_SERVERTHREAD;
            ffehlertext = QStringLiteral("Die Benutzerverwaltungs-Datenbank ist nicht geöffnet");
        }
        break;
    case START_OHNE_TEXTAUSWAHL:
        ffehlertext = QStringLiteral("Fehler beim Lesen der Textauswahl (vdn_statistik.inf)");
        break;
    default:
        ffehlertext = QStringLiteral("Verbindung zur Zevav-Datenbank fehlgeschlagen");
        break;
    }
}

O2ServerThread* starte_server_thread(CServerStartDaten* daten,
                                     const std::function<void(O2ServerThread&)>& anschluss)
{
    if (!ist_bv_datenbank_offen()) return nullptr;
    auto* thread = new O2ServerThread(daten);
    if (anschluss) anschluss(*thread);
    // Normal priority: at the idle class the gRPC threads it makes would
    // starve behind any other work of the machine.
    thread->start(QThread::InheritPriority);
    return thread;
}

HttpDaemon::HttpDaemon(QCoreApplication* anwendung, const QString& servername, const QString& version)
    : QObject(nullptr), fanwendung(anwendung)
{
    SServerWerte& w = gib_serverwerte();
    w.servername = servername;
    w.servertitel = servername + QLatin1Char(' ') + version;

    registriere_kora_server_dienste();
    static CServerMiscDaten misc_daten;
    setze_db_misc_daten(&misc_daten);
    setze_programmname(CQString(servername));
    setze_anwendungsname(CQString(servername));
    konfiguriere_logging(QStringLiteral("log_o2_server.init"));
    setze_versionstext(CQString(QString::fromLatin1(w.servertitel.toLatin1())));

    if (!lese_server_konfiguration(fsteuerdatei)) {
        scheitere(QStringLiteral("Server nicht gestartet: die Konfiguration ist unvollständig"));
        return;
    }
    konsole_meldung(w.servertitel);
    cat()->info(CQString(QStringLiteral("Qt-Version (DLL): %1").arg(QLatin1String(qVersion()))));
    lese_konfiguration();
    const QVariant kommastellen = gib_settings_wert(CQString("BNetzA/Zevav/BNetzA_Kommastellen"));
    w.bnetza_kommastellen = kommastellen.isValid() ? kommastellen.toInt() : 0;
    if (!gib_steuerdaten(false)) erzeuge_steuerdaten();

    fserver = new COrvesta_server(fsteuerdatei);
    if (fserver->fretco != RETCO_BEREIT) {
        cat()->error(CQString(QStringLiteral("COrvesta_server() ctor retco: %1").arg(fserver->fretco)));
        scheitere(QStringLiteral("Server nicht gestartet (%1): %2").arg(fserver->fretco).arg(fserver->ffehlertext));
        return;
    }
    fstart_timer = new QTimer(this);
    connect(fstart_timer, &QTimer::timeout, this, &HttpDaemon::slot_starte_verzoegert);
    fstart_timer->setSingleShot(true);
    fstart_timer->start(500);
}

HttpDaemon::~HttpDaemon() = default;

void HttpDaemon::scheitere(const QString& text)
{
    fehler_ausgabe(text);
    fexitcode = 1;
    if (QCoreApplication::instance()) QCoreApplication::exit(1);
}

void HttpDaemon::slot_starte_verzoegert()
{
    if (!fstart_timer) return;
    disconnect(fstart_timer, nullptr, this, nullptr);
    fstart_timer->deleteLater();
    fstart_timer = nullptr;
    if (fbeendet) return;

    fserver->fthread_anschluss = [this](O2ServerThread& thread) {
        connect(&thread, &O2ServerThread::gestartet, this,
                [](const QString& adresse) {
                    konsole_meldung(QStringLiteral("gRPC-Server bereit auf %1").arg(adresse));
                },
                Qt::QueuedConnection);
        connect(&thread, &QThread::finished, this, &HttpDaemon::thread_beendet, Qt::QueuedConnection);
    };
    fserver->starte_verzoegert();
    if (fserver->fretco != RETCO_BEREIT)
        scheitere(QStringLiteral("Server nicht gestartet (%1): %2").arg(fserver->fretco).arg(fserver->ffehlertext));
}

void HttpDaemon::slot_beenden()
{
    fbeendet = true;
    if (fserver && fserver->fthread && !fserver->fthread->isFinished()) {
        fserver->fthread->stoppe();
        return;
    }
    QCoreApplication::exit(fexitcode);
}

void HttpDaemon::warte_auf_server_thread()
{
    if (!fserver || !fserver->fthread) return;
    fserver->fthread->stoppe();
    fserver->fthread->wait();
}

void HttpDaemon::thread_beendet()
{
    // finished is still being handled on the thread (its database
    // connections go there): the program must not end before.
    warte_auf_server_thread();
    const QString fehler = fserver->fthread->gib_fehler();
    if (!fehler.isEmpty()) {
        scheitere(QStringLiteral("Server beendet: %1").arg(fehler));
        return;
    }
    konsole_meldung(QStringLiteral("Server beendet"));
    QCoreApplication::exit(fexitcode);
}
