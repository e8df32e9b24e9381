/*
 * Brings the server from its data files to a running gRPC service and back down. The constructor
 * of the start data reads catalogues, rules and customer files and connects the database; the
 * thread then loads networks and faults, works out the listening address, creates the data pump
 * and serves until it is shut down. Progress is passed on through the atomic state in the start
 * data, while the reason for a failed start is kept in the thread under its mutex. The start data
 * must outlive the thread, which holds a plain pointer to it.
 */
#include "O2_server_Zevav/serverstartdaten.h"

#include "zevav/db/datenbank_laden.h"

#include "O2_server_Zevav/cdatapump.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/disqual_regional_datenbank.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

CQCat* cat() { return CQCat::gib_instanz(); }

QString tr_start(const char* text) { return QCoreApplication::translate("CServerStartDaten", text); }

QString suche(const char* name) { return suche_support_datei(QString::fromLatin1(name), true, false); }

// One step of the load: a program exception is logged with the step's
// text and the load goes on.
void schritt(const QString& fehlertext, const std::function<void()>& arbeit)
{
    // Only CFehlerBasis and classes derived from it are caught; other exceptions leave the
    // constructor. What arbeit did before it threw stays in effect.
    try {
        arbeit();
    } catch (CFehlerBasis& fehler) {
        cat()->error(CQString(fehlertext));
        fehler.melde(true);
    }
}

// A customer file of the root folder, read by its reader.
void lies_kundendatei(const char* start, const char* datei, const char* erfolg, const char* fehlertext,
                      CQString (*leser)(const CQString&))
{
    // The reader reports trouble in two ways: a returned text, which is logged as the error, or an
    // exception, which schritt logs under fehlertext. An empty text means success. With the root
    // folder /srv/o2 and "firmen.inf" the path becomes /srv/o2/system/firmen.inf.
    cat()->info(CQString(tr_start(start)));
    schritt(tr_start(fehlertext), [&] {
        const QString pfad = QDir(gib_orvesta_root().absolutePath() + QStringLiteral("/system")).absolutePath()
                             + QLatin1Char('/') + QLatin1String(datei);
        const CQString meldung = leser(CQString(pfad));
        if (meldung.isEmpty())
            cat()->info(CQString(tr_start(erfolg)));
        else
            cat()->error(meldung);
    });
}

}  // namespace

CServerStartDaten::CServerStartDaten()
{
    cat()->info("Sparte Zevav");
    setze_ux_modus(0);

    // The plain data interface; the evaluation framework brings its own.
    static CDatenInterface schnittstelle;
    // The interface is handed over by address, so it is static and remains valid after the
    // constructor returns.
    setze_datenschnittstelle(&schnittstelle);
    // The server holds no regional lists: the DISQUAL evaluations per
    // region read them from the database at each call.
    disqual_regional::registriere_regionallisten_aus_datenbank();

    // The path must be set before the read below, which fetches it back through
    // gib_statistik_datei.
    CInfoBasis::setze_statistik_datei(CQString(suche("vdn_statistik.inf")));
    try {
        lese_alle(CInfoBasis::gib_statistik_datei());
        cat()->info("Textauswahl eingelesen");
    } catch (CFehlerBasis& fehler) {
        cat()->error("Fehler beim Lesen der Textauswahl");
        fehler.melde(true);
        // This is the one failure that ends the constructor early: no operators, database or rule
        // files follow. The later steps log their errors and carry on.
        fzustand = START_OHNE_TEXTAUSWAHL;
        return;
    }

    schritt(QStringLiteral("Fehler beim Lesen der Netzbereiberliste"), [] {
        CNetzBetreiberData::importiere_netzbetreiber();
        cat()->info("Netzbetreiber eingelesen");
    });
    melde_vdn_database_inf();

    // A missing database only sets the state. The rule and customer files below are still read,
    // since they come from files.
    if (ist_bv_datenbank_offen()) {
        cat()->info("Zevav-Datenbank verbinden");
        if (!verbinde_stromdatenbank()) fzustand = START_OHNE_STROMDATENBANK;
    } else {
        fzustand = START_OHNE_STROMDATENBANK;
    }
    if (fzustand == START_OHNE_STROMDATENBANK) cat()->error("Verbindung zur Zevav-Datenbank fehlgeschlagen");

    const unsigned kundenversion = gib_ovmisc_kundenversion();
    const bool oesterreich = ist_oesterreich_variante();
    schritt(QStringLiteral("Fehler beim Lesen der Regelwerk Netzdaten-Dateien"), [&] {
        cat()->info("Einlesen Regelwerk Netzdaten...");
        // Customer version 23 works without the "a" file, and an empty path is passed in its
        // place. The same choice is made for the fault rules below.
        const QString a = kundenversion == 23 ? QString() : suche("vdn_regelwerk_netzdaten_a.inf");
        importiere_netzregel(CQString(a), CQString(suche("vdn_regelwerk_netzdaten_b.inf")), false);
        if (oesterreich)
            importiere_netzregel(CQString(suche("xuev_regelwerk_netzdaten_a.inf")),
                                 CQString(suche("xuev_regelwerk_netzdaten_b.inf")), true);
        if (!oesterreich || kundenversion == 25) suche("vdn_regelwerk_strukturdaten.inf");
        cat()->info(CQString(tr_start("Regelwerk Netzdaten eingelesen")));
    });
    schritt(QStringLiteral("Fehler beim Lesen der Regelwerk Störungsdaten-Dateien"), [&] {
        cat()->info(CQString(QStringLiteral("Einlesen Regelwerk Störungsdaten...")));
        const QString a = kundenversion == 23 ? QString() : suche("vdn_regelwerk_stoerdaten_a.inf");
        // The "i" file is looked up once because both imports take it, the general one and the
        // Austrian one.
        const CQString i(suche("vdn_regelwerk_stoerdaten_i.inf"));
        CStoerungen::importiere_regeln(CQString(a), CQString(suche("vdn_regelwerk_stoerdaten_b.inf")), i, false);
        if (oesterreich)
            CStoerungen::importiere_regeln(CQString(suche("xuev_regelwerk_stoerdaten_a.inf")),
                                           CQString(suche("xuev_regelwerk_stoerdaten_b.inf")), i, true);
        cat()->info(CQString(QStringLiteral("Regelwerk Störungsdaten eingelesen")));
    });

    // The customer version selects the extra files: 2 reads companies and regional centres, 20
    // only companies, 3 only the conversion table. Other versions read none of them.
    if (kundenversion == 2 || kundenversion == 20)
        lies_kundendatei("Einlesen Firmen...", "firmen.inf", "Firmendaten eingelesen",
                         "Fehler beim Lesen der Firmendaten-Dateien", &CNetzBetreiberData::lese_firmen);
    if (kundenversion == 2)
        lies_kundendatei("Einlesen Regionalzentren...", "regionalzentren.inf", "Regionalzentren eingelesen",
                         "Fehler beim Lesen der Regionalzentren-Dateien", &CNetzBetreiberData::lese_regionalzentren);
    if (kundenversion == 3)
        lies_kundendatei("Einlesen Umsetztabelle...", "stationsnamen.csv", "Umsetztabelle eingelesen",
                         "Fehler beim Lesen der Umsetztabelle", &CNetzBetreiberData::lese_umsetztabelle);
}

void CServerStartDaten::setze_bv_daten(CCDataBase* verbindung, CBVDataBase* datenbank, CDBDatenstruktur* struktur)
{
    // The three pointers are only kept for the getters. This class deletes none of them, so their
    // owner must keep them alive as long as they are used.
    fbv_verbindung = verbindung;
    fbv_datenbank = datenbank;
    fbv_struktur = struktur;
}

bool verbinde_stromdatenbank()
{
    if (!oeffne_zevav_datenbank()) {
        if (!gib_db_meldung().isEmpty()) cat()->error(gib_db_meldung());
        return false;
    }
    CIDataBase* db = gib_zevav_datenbank();
    QStringList liste;
    // The checks run from left to right and stop at the first failure, so db is tested before it
    // is used. The results have different senses: the version check passes with 0, the member
    // pruefe_zevav_tabellen passes with false, and the two part checks pass with true. The part
    // checks receive liste, whose lines are logged below when a step fails.
    const bool ok = db && pruefe_db_version(0) == 0 && pruefe_zevav_tabellen_teil1(&liste)
                    && !db->pruefe_zevav_tabellen(nullptr, CIDataBase::ist_automatische_tabellenpruefung(), false)
                    && db->pruefe_zevav_tabellen_teil2(&liste);
    if (!ok) {
        for (const QString& zeile : liste) cat()->error(CQString(zeile));
        // The database was opened above, so a failed check has to close it again before false is
        // returned.
        schliesse_zevav_datenbank();
        return false;
    }
    cat()->info("Verbindung zur Zevav-Datenbank aufgebaut");
    return true;
}

void lade_stromdaten()
{
    bool fehler_als_fehler = false;
    CImport::ImportDB(nullptr, fehler_als_fehler);
}

SServerAdresse lies_server_adresse(const QMap<QString, QString>& werte, const QString& ordner)
{
    // The mask test asks whether the key is present, not what it holds, so an OV2-Mask entry is
    // kept even without TLS. A certificate without its key, or the reverse, counts as no TLS. With
    // only OV2-Port=50070 set, the mask becomes 127.0.0.1.
    SServerAdresse a = bestimme_server_adresse(werte, ordner);
    // Without a mask and without TLS only the own computer is served.
    if (!werte.contains(QStringLiteral("OV2-Mask")) && (a.tls_zertifikat.empty() || a.tls_schluessel.empty()))
        a.maske = "127.0.0.1";
    // Zero or a negative size is replaced by the default, so the server gets a positive message
    // limit.
    if (a.max_nachricht <= 0) a.max_nachricht = STANDARD_MAX_NACHRICHT;
    return a;
}

QString gib_server_einstellungsdatei()
{
    const QString gefunden = suche_support_datei(QStringLiteral("einstellungen_db.inf"), false, true);
    // The search result is checked again with isFile, so a folder of that name does not count and
    // the file beside the program gets its turn.
    if (!gefunden.isEmpty() && QFileInfo(gefunden).isFile()) return gefunden;
    const QString beim_programm = QCoreApplication::applicationDirPath() + QStringLiteral("/system/einstellungen_db.inf");
    return QFileInfo(beim_programm).isFile() ? beim_programm : QString();
}

void beende_sitzungen(CDataPump& pumpe)
{
    // The keys are copied first because a logoff may remove its entry from fsessions, which would
    // break a loop running over the map itself. For the same reason each key is looked up again
    // and skipped when it has gone.
    std::vector<std::string> ids;
    for (const auto& eintrag : pumpe.fsessions) ids.push_back(eintrag.first);
    CSessionVars& sv = CSessionVars::gib_instanz();
    for (const std::string& id : ids) {
        const auto it = pumpe.fsessions.find(id);
        if (it == pumpe.fsessions.end()) continue;
        // The pump and the session variables are both switched to this session before the logoff,
        // which here runs outside a client's call. The selection is undone after each round, even
        // when the logoff fails.
        pumpe.fsession_id = id;
        sv.waehle_session(it->second);
        o2_login::MLogoffAnfrage anfrage;
        anfrage.set_user_id(it->second.fanwender_id);
        o2_login::MLogoffAntwort antwort;
        if (!pumpe.logoff(anfrage, antwort))
            qDebug() << "beende_sitzungen(): logoff einer Sitzung fehlgeschlagen";
        sv.hebe_session_auf();
    }
    pumpe.fsession_id.clear();
}

O2ServerThread::O2ServerThread(CServerStartDaten* daten) : fdaten(daten) {}

// The pump is made in run and used there to its end, so the thread must have finished before this
// object is destroyed. If run stopped before creating it, the pointer is null and delete does
// nothing.
O2ServerThread::~O2ServerThread() { delete fpumpe; }

void O2ServerThread::stoppe()
{
    // The flag and the server pointer are handled under one lock. If the server is already
    // published, it is shut down here; if not, run finds the flag at one of its two checks.
    std::lock_guard<std::mutex> sperre(fsperre);
    fgestoppt = true;
    if (fserver) fserver->shutdown();
}

QString O2ServerThread::gib_fehler() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return ffehler;
}

void O2ServerThread::run()
{
    fdaten->setze_zustand(START_LAEDT);
    CUserMan::setze_alle_rechte();
    try {
        lade_stromdaten();
        cat()->info("Stromdaten eingelesen");
        fdaten->setze_zustand(START_BEREIT);
    } catch (CFehlerBasis& fehler) {
        // A failed load does not end the thread. The state changes to START_LADEN_FEHLGESCHLAGEN
        // and the server is still started, so callers have to look at the state.
        cat()->error("Fehler beim Lesen der Stromdaten");
        fehler.melde(true);
        fdaten->setze_zustand(START_LADEN_FEHLGESCHLAGEN);
    }
    cat()->info(CQString(QStringLiteral("Netze im Arbeitsspeicher %1").arg(gib_anzahl_netze())));
    cat()->info(CQString(QString::fromUtf8("Störungen im Arbeitsspeicher %1").arg(gib_alle_stoerungen().size())));

    const QString einstellungen = gib_server_einstellungsdatei();
    // Without a settings file an empty map goes in, and the address is then made of defaults.
    const SServerAdresse adresse =
        lies_server_adresse(einstellungen.isEmpty() ? QMap<QString, QString>() : lese_einstellungen_db(einstellungen),
                            QFileInfo(einstellungen).absolutePath());
    QString fehler;
    if (!pruefe_server_adresse(adresse, fehler)) {
        std::lock_guard<std::mutex> sperre(fsperre);
        ffehler = fehler;
        return;
    }

    {
        // A stop requested during the long load ends the thread here, before the pump exists. The
        // braces release the lock ahead of the database work that follows.
        std::lock_guard<std::mutex> sperre(fsperre);
        if (fgestoppt) return;
    }
    // Locks left by earlier runs are cleared before the pump and the server exist, so no session
    // of this run can hold one yet.
    CDataPump::gib_sperren_frueherer_laeufe_frei();
    fpumpe = new CDataPump;
    CDataPump* pumpe = fpumpe;
    pumpe->lege_testsession_an();
    {
        // The braces limit the server's life: it is destroyed before the sessions are ended below,
        // while the pump it works with lives on.
        GRPCServer server(pumpe, adresse);
        {
            std::lock_guard<std::mutex> sperre(fsperre);
            if (!server.ist_gestartet()) {
                ffehler = QStringLiteral("gRPC-Server auf %1 nicht gestartet: %2")
                              .arg(QString::fromStdString(adresse.adresse()), QString::fromStdString(server.gib_fehler()));
                return;
            }
            fserver = &server;
            // A stop that came after the first check found fserver still null and could only set
            // the flag. It is carried out here, under the same lock that publishes the pointer.
            if (fgestoppt) server.shutdown();
        }
        SServerAdresse gebunden = adresse;
        // The announced address carries the port the server reports, which differs from the
        // configured one when that is 0 and the system picks a free port. The signal has to come
        // before warte, which blocks until the shutdown.
        gebunden.port = static_cast<unsigned>(server.gib_port());
        emit gestartet(QString::fromStdString(gebunden.adresse()));
        server.warte();
        // The pointer is cleared under the lock before the server is destroyed, so stoppe cannot
        // reach a dead object. The lock was declared after the server and is therefore released
        // first.
        std::lock_guard<std::mutex> sperre(fsperre);
        fserver = nullptr;
    }
    // No call runs any more: the sessions end as at their logoff.
    beende_sitzungen(*pumpe);
}
