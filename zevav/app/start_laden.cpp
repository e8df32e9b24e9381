// The load of the electricity data on the worker thread.
#include "zevav/app/start_workthread.h"

#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/netzbetreiber_db.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/regionen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stoerung_binaer.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/struktur.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/anmeldung/cuserman.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <functional>

namespace {

// Uses the module's translation context, so these texts are looked up with those of CUX_Zevav.
QString tr_laden(const char* text)
{
    return QCoreApplication::translate("CUX_Zevav", text);
}

// Carries one load run: the progress dialog and the step counter. Its methods wrap the single
// steps so that a failing one is reported and the next can still run.
class CLadelauf {
public:
    explicit CLadelauf(CWorkThread* dialog) : fdialog(dialog) {}

    void zeile(const char* text) { fdialog->schreibe_zeile(CQString(tr_laden(text)), 0); }
    static void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }

    // One guarded step: a program exception is logged with fehlertext,
    // reports itself and marks the dialog; the run goes on. False then.
    bool schritt(const QString& fehlertext, const std::function<void()>& arbeit)
    {
        try {
            arbeit();
            // True means only that no CFehlerBasis was thrown. Errors a reader hands back as text
            // do not show here, and other exception types pass through.
            return true;
        } catch (CFehlerBasis& fehler) {
            // With an empty fehlertext the extra log line is left out; the exception still reports
            // itself.
            if (!fehlertext.isEmpty()) CQCat::gib_instanz()->error(CQString(fehlertext));
            fehler.melde(true);
            fdialog->markiere_fehler();
            return false;
        }
    }

    // The counter's value as progress, then the next one.
    void weiter()
    {
        // The first call shows 0, the second 1. The counter rises outside the guarded step, so it
        // goes on even if the dialog throws a program exception.
        schritt(QString(), [this] { fdialog->setze_fortschritt(static_cast<unsigned>(fzaehler)); });
        ++fzaehler;
    }

    // A customer list file of the system folder; the reader's text is its
    // error.
    void kundenliste(const char* zeilentext, const char* datei, const char* erfolg,
                     const char* fehlertext, CQString (*lesen)(const CQString&))
    {
        // The reader gets the full path, for example the system folder plus "/firmen.inf". An
        // empty result means success; any other text is logged as the error.
        zeile(zeilentext);
        schritt(tr_laden(fehlertext), [&] {
            const CQString text =
                lesen(CQString(gib_zevav_systemverzeichnis() + QLatin1Char('/') + QLatin1String(datei)));
            if (text.isEmpty())
                info(tr_laden(erfolg));
            else
                CQCat::gib_instanz()->error(text);
        });
    }

    // A binary data file: missing is an error of the step.
    bool binaerdatei(const char* zeilentext, const QString& pfad, const std::function<void()>& lesen,
                     const char* erfolg)
    {
        zeile(zeilentext);
        return schritt(tr_laden("Fehler beim Lesen aus %1").arg(QFileInfo(pfad).fileName()), [&] {
            // Thrown inside the step, so that a missing file takes the same way as a read error:
            // logged, dialog marked, result false.
            if (!QFileInfo::exists(pfad))
                throw CQFehler(E_FATALER_FEHLER, nullptr, CQString("importiere_binaer"),
                               CQString(tr_laden("Datei %1 nicht gefunden !").arg(pfad)));
            lesen();
            info(tr_laden(erfolg));
        });
    }

    // Not owned; the dialog has to outlive the run.
    CWorkThread* fdialog;
    int fzaehler = 0;
};

// A support file by name in the installation's folders; a missing one keeps
// its name so that its reader reports it.
CQString regeldatei(const char* name)
{
    const QString pfad = suche_installationsdatei(QString::fromLatin1(name), true, false);
    return CQString(pfad.isEmpty() ? QString::fromLatin1(name) : pfad);
}

// Unless the driver is "NODB" while running without database is allowed;
// an empty or unknown driver counts as configured.
bool ist_datenbank_konfiguriert() { return gib_db_typ() != eOhneDatenbank; }

}  // namespace

// Loads in a fixed order: network operators, rule files, customer lists, then the data from files
// and from the server. A step that fails with a program exception marks the dialog but does not
// stop the later ones. The network import and the takeover of server data are passed to the GUI
// thread, while the remaining steps are called from here.
void loadTasksInThread(CWorkThread* dialog)
{
    CLadelauf lauf(dialog);
    SZevavAnbindung& a = gib_zevav_anbindung();
    const unsigned version = gib_kundenversion();
    const bool oesterreich = ist_oesterreich_variante();

    // A first estimate; the end of the function replaces it with the steps really counted.
    dialog->setze_gesamtschritte(5u);
    ::setze_wartecursor(true);

    if (!ist_netzbetreiber_geladen()) {
        lauf.zeile("Einlesen Netzbetreiber...");
        // Read once per run, whether or not it succeeded.
        setze_netzbetreiber_geladen(true);
        lauf.schritt(tr_laden("Fehler beim Lesen der Netzbereiberliste"), [] {
            CNetzBetreiberData::importiere_netzbetreiber();
            CLadelauf::info(tr_laden("Netzbetreiber eingelesen"));
        });
    }
    // Counted even when the operators were loaded before, so the progress values stay the same on
    // every load.
    lauf.weiter();

    // The table is read on every load.
    setze_netzbetreiber_db_gelesen(false);
    CImport::ImpDBNetzbetreiber(dialog);

    lauf.zeile("Einlesen Regelwerk Netzdaten...");
    lauf.schritt(tr_laden("Fehler beim Lesen der Regelwerk Netzdaten-Dateien"), [&] {
        lade_netzregeln();
        // The Austrian variant leaves the structure rules out, except for customer version 25.
        if (!oesterreich || version == 25u) CStrukturen::lade_regeln();
        CLadelauf::info(tr_laden("Regelwerk Netzdaten eingelesen"));
    });
    lauf.weiter();

    lauf.zeile("Einlesen Regelwerk Störungsdaten...");
    lauf.schritt(tr_laden("Fehler beim Lesen der Regelwerk Störungsdaten-Dateien"), [&] {
        // Looked up once, because the Austrian call below uses the same file again.
        const CQString i = regeldatei("vdn_regelwerk_stoerdaten_i.inf");
        // Customer version 23 passes an empty path in place of the first rule file. A file that is
        // not found keeps its bare name.
        CStoerungen::importiere_regeln(version == 23u ? CQString() : regeldatei("vdn_regelwerk_stoerdaten_a.inf"),
                                       regeldatei("vdn_regelwerk_stoerdaten_b.inf"), i, false);
        // The Austrian variant reads the general rules first and then its own pair of files, with
        // the last argument set to true.
        if (oesterreich)
            CStoerungen::importiere_regeln(regeldatei("xuev_regelwerk_stoerdaten_a.inf"),
                                           regeldatei("xuev_regelwerk_stoerdaten_b.inf"), i, true);
        CLadelauf::info(tr_laden("Regelwerk Störungsdaten eingelesen"));
    });
    lauf.weiter();

    // Needs both the module and its hook. The step has no error text of its own and does not
    // advance the counter.
    if (QObject* schaden = gib_schadensmodul(); schaden && a.lese_schadensregeln)
        lauf.schritt(QString(), [&] { a.lese_schadensregeln(schaden, dialog); });

    // Customer 2 reads companies and regional centres, customer 20 companies and form choices,
    // customer 3 the conversion table. None of these advances the progress.
    if (version == 2u || version == 20u)
        lauf.kundenliste("Einlesen Firmen...", "firmen.inf", "Firmendaten eingelesen",
                         "Fehler beim Lesen der Firmendaten-Dateien", &CNetzBetreiberData::lese_firmen);
    if (version == 20u)
        lauf.kundenliste("Einlesen Auswahlinfo für Formulare...", "auswahlformulare.inf",
                         "Auswahlinfo für Formulare eingelesen", "Fehler beim Lesen der Firmendaten-Dateien",
                         &lese_auswahlinfo);
    if (version == 2u)
        lauf.kundenliste("Einlesen Regionalzentren...", "regionalzentren.inf", "Regionalzentren eingelesen",
                         "Fehler beim Lesen der Regionalzentren-Dateien", &CNetzBetreiberData::lese_regionalzentren);
    if (version == 3u)
        lauf.kundenliste("Einlesen Umsetztabelle...", "stationsnamen.csv", "Umsetztabelle eingelesen",
                         "Fehler beim Lesen der Umsetztabelle", &CNetzBetreiberData::lese_umsetztabelle);

    dialog->schreibe_titelzeile(CQString(tr_laden("Daten einlesen")));

    const bool binaer = gib_sv_database_binaer().gib_wert() == 1u;
    const bool konfiguriert = ist_datenbank_konfiguriert();
    const bool verbinden = einstellung_ist_ja("/Privat/DB-Verbindung");
    // Version 91 reads files in any case. Others need running without database to be allowed and
    // must not be SCADA only; then files are read if no database is configured, or if the binary
    // switch and the connection setting are on and the database is open.
    bool dateimodus = version == 91u;
    if (!dateimodus && ist_ohne_datenbank_erlaubt() && !ist_scada_only())
        dateimodus = !konfiguriert || (binaer && verbinden && ist_zevav_datenbank_offen());

    bool dateien_gescheitert = false;
    if (dateimodus) {
        const QString verzeichnis = gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/');
        const bool fnn = ist_fnn_auswertung();
        // An FNN evaluation takes its path from a session variable. Otherwise the names match
        // those of sichere_datendateien: "netz_db.dat" with a configured database, "netz.dat"
        // without.
        const QString netzdatei = fnn ? QString::fromStdString(gib_sv_privat_dirs_einlesennetzbin().gib_wert())
                                      : verzeichnis + QLatin1String(konfiguriert ? "netz_db.dat" : "netz.dat");
        if (!lauf.binaerdatei("Einlesen binäre Netzdaten...", netzdatei,
                              [&] {
                                  // The inner function refers to locals of this one, so the call
                                  // may return only after it has run.
                                  fuehre_im_gui_thread_aus([&] {
                                      CGGDatensaetze netze;
                                      netze.importiere_binaer(CQString(netzdatei), 0);
                                  });
                              },
                              "Netzdaten eingelesen"))
            dateien_gescheitert = true;
        // Only without a configured database do the two files count as steps, which takes the
        // counter from 3 to 5.
        if (!konfiguriert) {
            dialog->setze_gesamtschritte(5u);
            lauf.weiter();
        }

        // The faults are read even if the network file failed; either failure sets
        // dateien_gescheitert.
        const QString stoerungsdatei = fnn ? QString::fromStdString(gib_sv_privat_dirs_einlesenstoebin().gib_wert())
                                           : verzeichnis + QLatin1String(konfiguriert ? "stoerungen_db.dat" : "stoerungen.dat");
        if (!lauf.binaerdatei("Einlesen binäre Störungsdaten...", stoerungsdatei,
                              [&] { importiere_binaer(CQString(stoerungsdatei), false, true, dialog, dialog); },
                              "Stoerungen eingelesen"))
            dateien_gescheitert = true;
        if (!konfiguriert) {
            dialog->setze_gesamtschritte(5u);
            lauf.weiter();
        }
    }

    if (konfiguriert && verbinden && !ist_scada_only()) {
        // One failed file is enough to drop the data of both, so that no half-read state remains.
        // Faults and damages go first, then networks, structures, regions and sites.
        if (dateimodus && binaer && dateien_gescheitert) {
            loesche_alle_stoerungen();
            if (a.verwerfe_schaeden) a.verwerfe_schaeden();
            leere_netze();
            CStrukturen::loesche_alle();
            CRegionen::loesche_alle();
            CStandorte::loesche_alle();
        }
        if (!lauf.schritt(QString(), [&] { lauf.zeile("O2 BETA KEIN Einlesen Datenbank"); })) {
            dialog->markiere_fehler();
            protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("loadTasksInThread"),
                                  CQString(tr_laden("Fehler beim Lesen aus Datenbank !")));
        }
    } else if (!konfiguriert) {
        // Reached only without a configured database; if one is configured but the connection
        // setting is off, neither branch runs.
        CUserMan::setze_my_right(5);
    }

    // A client has no database of its own: the networks and faults come from
    // the server, as far as this user may read them; without a session
    // (no login yet) there is nothing to hold.
    if (ist_client_modus(CSessionVars::gib_instanz()) && CSessionVars::gib_instanz().gib_session_aktiv() &&
        !dialog->gib_abbruch()) {
        lauf.zeile("Einlesen Netze und Störungen vom Server...");
        lauf.schritt(tr_laden("Fehler beim Lesen vom Server !"), [&] {
            CImport::SServerdaten daten = CImport::hole_serverdaten(true);
            // The fetch reports this error in its result and not by an exception, so the step has
            // to mark the dialog itself. It returns before the takeover, which leaves the lists as
            // they are.
            if (!daten.fehler.isEmpty()) {
                dialog->markiere_fehler();
                dialog->schreibe_zeile(daten.fehler, 2);
                protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("loadTasksInThread"), daten.fehler);
                return;
            }
            // Counted before the takeover, which gets daten itself and not a copy; the log line
            // needs the numbers as received.
            const auto netze = daten.netze.size();
            const auto stoerungen = daten.stoerungen.size();
            fuehre_im_gui_thread_aus([&] { CImport::uebernimm_serverdaten(daten, true); });
            CLadelauf::info(tr_laden("Vom Server eingelesen (%1 Netz(e), %2 Störung(en)) nach %3 s")
                                .arg(netze)
                                .arg(stoerungen)
                                .arg(daten.sekunden, 0, 'f', 2));
        });
    }

    // After a cancel the progress stays where it stopped.
    if (!dialog->gib_abbruch()) {
        // Total and progress get the same number, which fills the bar: 3 after the rule steps, or
        // 5 when files were read without a configured database.
        dialog->setze_gesamtschritte(static_cast<unsigned>(lauf.fzaehler));
        dialog->setze_fortschritt(static_cast<unsigned>(lauf.fzaehler));
    }
    ::setze_wartecursor(false);
}
