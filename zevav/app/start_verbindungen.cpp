/*
 * Sets up a newly created module: defaults, working directory, window title, text selection,
 * report year and then the databases. CUX_Zevav::verbinde_datenbanken drives the order;
 * verbinde_zevav opens and checks the main database, and verbinde_kundendatenbanken follows with
 * those that depend on the customer version. The connection steps go through replaceable entries,
 * with the functions here or in the database layer as defaults. Failures go to the log and, for
 * the most serious ones, to a message box, and the set-up carries on after them.
 */
#include "zevav/app/start_verbindungen.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/fenstertitel.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMainWindow>
#include <QStatusBar>

namespace {

QString tr_verb(const char* text)
{
    return QCoreApplication::translate("CUX_Zevav", text);
}

void info(const char* text) { CQCat::gib_instanz()->info(CQString(tr_verb(text))); }
void fehler(const char* text) { CQCat::gib_instanz()->error(CQString(tr_verb(text))); }

void zeige_status(const QString& text)
{
    if (QStatusBar* leiste = gib_statusleiste()) leiste->showMessage(text);
}

void kritisch(const QString& text)
{
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(text), QMessageBox::Ok);
}

// On failure the box shows "Zevav: " plus the connection's own error text, or just "Zevav" when
// there is no connection to ask. It comes before the general failure box of verbinde_zevav.
bool teste_lesen_db()
{
    if (pruefe_zevav_verbindung(false)) return true;
    CIDataBase* db = gib_zevav_datenbank();
    CQString text(QStringLiteral("Zevav"));
    if (db && db->gib_verbindung())
        text = CQString(QStringLiteral("Zevav: ") + db->gib_verbindung()->gib_datenbankfehler());
    kritisch(text);
    return false;
}

bool pruefe_version_db()
{
    return gib_db_version() == static_cast<int>(gib_programm_dbversion());
}

// pruefe_zevav_tabellen answers the other way round, so its result is negated: true from it means
// the tables are not in order. No database object counts as a failed check.
bool pruefe_tabellen_db()
{
    CIDataBase* db = gib_zevav_datenbank();
    return db && !db->pruefe_zevav_tabellen(nullptr, true, false);
}

// Calls the replaced step if there is one, else the default; just one of the two runs. Both must
// return types that the conditional operator can bring together, such as bool and bool.
template <typename F, typename G>
auto rufe(const F& eigene, const G& vorgabe)
{
    return eigene ? eigene() : vorgabe();
}

void arbeitsverzeichnis_setzen()
{
    const QString pfad = QDir(gib_text_einstellung("/Orvesta/Arbeitsverzeichnis")).absolutePath();
    if (pfad.isEmpty()) return;
    if (QDir::setCurrent(pfad))
        CQCat::gib_instanz()->info(CQString(tr_verb("Arbeitsverzeichnis: ") + pfad));
    else
        CQCat::gib_instanz()->error(
            CQString(tr_verb("Arbeitsverzeichnis konnte nicht gesetzt werden :") + pfad));
}

void textauswahl_lesen()
{
    zeige_status(tr_verb("Textauswahl einlesen"));
    SZevavAnbindung& a = gib_zevav_anbindung();
    // A CFehlerBasis ends here, so the set-up goes on with the old selection state and the status
    // bar is still cleared. Other exception types pass on to the caller.
    try {
        if (a.lese_textauswahl) {
            a.lese_textauswahl();
            info("Textauswahl eingelesen");
        }
    } catch (CFehlerBasis& f) {
        fehler("Fehler beim Lesen der Textauswahl");
        f.melde(true);
    }
    if (QStatusBar* leiste = gib_statusleiste()) leiste->clearMessage();
}

// The electricity database with its three checks; true when connected.
bool verbinde_zevav()
{
    SZevavVerbindungsDienste& d = gib_zevav_verbindungsdienste();
    // When user management is in use, its database must be open first. If it is not, the
    // electricity database is not even tried, and the box below names this reason instead of the
    // general one.
    const bool bv_fehlt = mit_benutzerverwaltung() && !ist_bv_datenbank_offen();
    bool offen = !bv_fehlt && rufe(d.oeffne, [] { return oeffne_zevav_datenbank(); });
    if (!offen) {
        fehler("Verbindung zur Zevav-Datenbank fehlgeschlagen");
    } else {
        // The version is asked for only after a good read, since it comes from the same database.
        // The table check runs in either case, and the connection is kept only if all three
        // results are true.
        const bool gelesen = rufe(d.teste_lesen, teste_lesen_db);
        const bool version = gelesen && rufe(d.pruefe_version, pruefe_version_db);
        const bool tabellen = rufe(d.pruefe_tabellen, pruefe_tabellen_db);
        if (tabellen) info("Verbindung zur Zevav-Datenbank aufgebaut");
        if (!gelesen || !version || !tabellen) {
            if (d.schliesse)
                d.schliesse();
            else
                schliesse_zevav_datenbank();
            fehler("Verbindung zur Zevav-Datenbank fehlgeschlagen");
            // Leads into the shared failure report below, so a refused database is reported just
            // like one that could not be opened.
            offen = false;
        }
    }
    if (!offen) {
        zeige_protokollfenster();
        kritisch(bv_fehlt ? tr_verb("Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine "
                                    "Verbindung zur Zevav-Datenbank zulässig !")
                          : tr_verb("Verbindung zur Zevav-Datenbank fehlgeschlagen !"));
    }
    return offen;
}

}  // namespace

void verbinde_kundendatenbanken()
{
    SZevavVerbindungsDienste& d = gib_zevav_verbindungsdienste();
    SZevavAnbindung& a = gib_zevav_anbindung();
    const unsigned version = gib_kundenversion();

    if (version == 10u) {
        if (rufe(d.verbinde_maximo, [] { return oeffne_maximo_datenbank(); })) {
            info("Verbindung zur MAXIMO-Datenbank aufgebaut");
        } else {
            zeige_protokollfenster();
            fehler("Verbindung zur MAXIMO-Datenbank fehlgeschlagen");
            kritisch(tr_verb("Verbindung zur MAXIMO-Datenbank fehlgeschlagen"));
        }
    }
    if (version == 1u) {
        // An empty reader is skipped, and a returned text is an error to log. One failing reader
        // does not stop the next. The three entries must keep the same type, or the list no longer
        // compiles.
        for (const auto* leser : {&a.lese_taetigkeiten, &a.lese_trafotypen, &a.lese_stationstypen}) {
            if (!*leser) continue;
            const CQString text = (*leser)();
            if (!text.isEmpty()) CQCat::gib_instanz()->error(text);
        }
    }
    // Runs for every customer version, unlike its neighbours. Below 0 is a failure, 0 means not
    // configured and is no error, above 0 is connected. A failure is logged for all, but only
    // version 8 also gets the message box.
    const int vu = rufe(d.verbinde_vu_stationen, [] { return oeffne_vu_stationen_datenbank(); });
    if (vu < 0) {
        zeige_protokollfenster();
        fehler("Verbindung zur VU-Stationen-Datenbank fehlgeschlagen");
        if (version == 8u) kritisch(tr_verb("Verbindung zur VU-Stationen-Datenbank fehlgeschlagen"));
    } else if (vu == 0) {
        info("Schnittstelle zu VU-Stationen-Datenbank wurde nicht konfiguriert.");
    } else {
        info("Verbindung zur VU-Stationen-Datenbank aufgebaut");
    }
    if (version == 6u) {
        // An empty connect hook takes the failure branch, just as a hook that returns false does.
        if (a.verbinde_nsl_datenbank && a.verbinde_nsl_datenbank()) {
            if (a.lese_nls_daten) a.lese_nls_daten();
        } else {
            zeige_protokollfenster();
            fehler("Verbindung zur NSL-Datenbank fehlgeschlagen");
            kritisch(tr_verb("Verbindung zur NSL-Datenbank fehlgeschlagen"));
        }
    }
}

SZevavVerbindungsDienste& gib_zevav_verbindungsdienste()
{
    // Made on the first call and shared from then on. Callers get a reference, so a step that is
    // replaced stays replaced until it is set back.
    static SZevavVerbindungsDienste dienste;
    return dienste;
}

int gib_baumtab_modus(unsigned baumtab)
{
    // The cast is reached only for 0 and 2, so a large stored value is never narrowed to int: 3
    // and 4000000000 both give 1.
    return baumtab == 0u || baumtab == 2u ? static_cast<int>(baumtab) : 1;
}

void setze_zevav_variantenvorgaben(CUX_Zevav* modul)
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    if (a.setze_variantenvorgaben) a.setze_variantenvorgaben(modul);
}

void CUX_Zevav::verbinde_datenbanken()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    if (fstatusleiste) setze_statusleiste(fstatusleiste);
    setze_zevav_variantenvorgaben(this);
    arbeitsverzeichnis_setzen();

    if (ist_nlsimport_modus()) {
        if (fhauptfenster) fhauptfenster->setWindowTitle(QStringLiteral("Orvesta NSL-Batch"));
    } else {
        setze_fenstertitel();
    }

    textauswahl_lesen();
    lese_einstellungen_db_inf();

    if (fdock && a.setze_baumtab_modus)
        a.setze_baumtab_modus(fdock, gib_baumtab_modus(gib_sv_privat_baumtab().gib_wert()));

    // A stored year of 0 or 1993 is replaced by the current year and written back; 1994 is the
    // first one kept. The key for a new network starts with this year and otherwise blank parts.
    unsigned jahr = gib_sv_privat_erfassungsjahr().gib_wert();
    if (jahr < 1994u) {
        jahr = static_cast<unsigned>(QDate::currentDate().year());
        gib_sv_privat_erfassungsjahr().setze_wert(jahr);
    }
    fneues_netz_schluessel.jahr = jahr;
    fneues_netz_schluessel.evunummer.clear();
    fneues_netz_schluessel.spgruppe = E_SPG_NICHT_GESETZT;
    fneues_netz_schluessel.netz_nr.clear();

    if (!ist_scada_only()) {
        melde_vdn_database_inf();
        if (verbinde_beim_start()) {
            zeige_status(tr_verb("Zevav-Datenbank verbinden"));
            // The result is not used: the customers' databases are tried even when this connection
            // failed, because they do not depend on it here.
            verbinde_zevav();
            verbinde_kundendatenbanken();
            if (gib_schadensmodul() && a.uebergib_schadensdatenbank)
                a.uebergib_schadensdatenbank(gib_schadensmodul());
            ::setze_wartecursor(false);
        }
        // Without an open database (a client desktop) the records of the
        // fault that are laid out by the description still need it.
        const CIDataBase* db = gib_zevav_datenbank();
        if (!db || !db->gib_datenstruktur()) CIDataBase::lese_datenbeschreibung_ohne_datenbank();
    }

    passe_menues_an();
    if (mit_benutzerverwaltung() && a.erzeuge_verwaltung) fverwaltung = a.erzeuge_verwaltung(fhauptfenster);
    // The damage module is known here only as a QObject, so the connections use signal and slot
    // names as text. Qt compares them at run time: a renamed signal or parameter type still
    // compiles, but the connection is then not made. This function must run once per module, as a
    // second run would connect everything twice.
    if (QObject* schaden = gib_schadensmodul()) {
        connect(schaden, SIGNAL(zeigestoe_signal(CStoerung*)), this, SLOT(Slot_Zeige_Stoerung(CStoerung*)));
        connect(schaden, SIGNAL(entferne_schadennr_signal(CStoerung*, CSchaden*)), this,
                SLOT(Slot_Entferne_Schadennr(CStoerung*, CSchaden*)));
    }
}
