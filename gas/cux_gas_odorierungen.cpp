// The odorisation commands of the gas module: previous-year copy, new
// record, copy of the open record and its deletion.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"

#include "gas/cux_gas_befehle_intern.h"
#include "gas/db/cgasdatabase.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDockWidget>

using gasbefehl::tr;

namespace {

// Stamps the record through its column ids, with one reading of the clock for both times. The year
// goes into its own column as well and must match the year in the key.
void setze_erstellung(COdorierung& odorierung, int jahr)
{
    const CQString anwender = gib_anwender();
    CZeitVDN zeit;
    zeit.setze_jetzt();
    odorierung.setze_string(e_gno_s_ersteller, anwender);
    odorierung.setze_string(e_gno_s_aktuellanwender, anwender);
    odorierung.setze_zeit(e_gno_v_erstelldatum, zeit);
    odorierung.setze_zeit(e_gno_v_aktuelldatum, zeit);
    odorierung.setze_uint(e_gno_i_jahr, static_cast<unsigned>(jahr));
}

// The key the dialog entered: year, operator, id 99 and partial net.
void uebernimm_schluessel(CGasSchluessel& ziel, const CGasSchluessel& eingabe)
{
    ziel.setze_jahr(eingabe.gib_jahr());
    ziel.setze_evunummer(eingabe.gib_evunummer());
    ziel.setze_netznummer(eingabe.gib_netznummer());
    // The pressure level is fixed at 99 here, whatever the dialog returned, so odorisation keys
    // made by these commands share that value.
    ziel.setze_druckstufe(99);
    // Accepting a key also moves the capture year setting to the entered year, a side effect
    // beyond the key itself.
    gib_sv_gas_erfassungsjahr().setze_wert(static_cast<unsigned>(eingabe.gib_jahr()));
}

// Returns null when the variant test answers true, or when the dock or its widget is missing.
// Callers take null as "no tree to rebuild".
QDockWidget* odorierungsbaum(CUX_Gas& modul)
{
    if (ist_oesterreich_variante()) return nullptr;
    CGasDatenDock* dock = modul.gib_datendock();
    return dock ? dock->gib_dockwidget() : nullptr;
}

// With nur_sichtbar a hidden tree is left alone; without it the tree is filled even while hidden.
// A new record uses the first form, the copying commands the second.
void baue_odorierungsbaum_neu(CUX_Gas& modul, bool nur_sichtbar)
{
    QDockWidget* baum = odorierungsbaum(modul);
    if (!baum) return;
    if (QWidget* haupt = modul.gib_qt_hauptfenster(); nur_sichtbar && haupt && !baum->isVisibleTo(haupt)) return;
    // The dock needs no further null test, since baum could only come from an existing one.
    modul.gib_datendock()->fuelle_baeume();
}

// The record leaves the loaded records and is destroyed.
void verwirf(COdorierung* odorierung)
{
    // The order matters: the record leaves the list first, then it is destroyed, then the index is
    // rebuilt from the remaining records, so neither list nor index keeps a pointer to freed
    // memory.
    COdorierungen::entferne(odorierung);
    delete odorierung;
    COdorierungen::baue_index_auf();
}

// On false the record has already been destroyed, so the caller must return without touching its
// pointer again. On true it stays among the loaded records.
bool speichere_neu(COdorierung* odorierung)
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const CQString fehler = db ? db->create_in_db(*odorierung) : gib_text_gas_funktion_nicht_verfuegbar();
    if (fehler.isEmpty()) return true;
    // The message uses the record's key text and therefore has to come before verwirf.
    gasbefehl::melde_datenbankfehler(tr("Fehler beim Erzeugen der Odorierung %1 in Datenbank: %2")
                                         .arg(QString(odorierung->gib_schluessel_text()), QString(fehler)));
    verwirf(odorierung);
    return false;
}

}  // namespace

void CUX_Gas::SlotVorjahrOdorierungenDaten()
{
    if (gasbefehl::kopiere_vorjahr(*this, tr("Odorierungen aus Vorjahr kopieren"),
                                   "Kopiere Odorierungen von %1 nach %2", "Fehler beim Kopieren der Odorierungen",
                                   [this](int jahr) { KopiereOdorierungen(jahr); }))
        baue_odorierungsbaum_neu(*this, false);
}

// Creates a record in the order right, table definition, dialog, memory, database. The tests that
// can refuse the command come before the dialog, so nobody enters a key for nothing.
void CUX_Gas::SlotNeuOdorierungenDaten()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    if (!pruefe_recht_b_grant()) {
        gasbefehl::hinweis(QString(), tr("Sie haben keine Berechtigung zum Anlegen von Odorierungen !"));
        return;
    }
    CGasDataBase* gasdb = gib_gas_datenbank();
    // The table definition can be missing when the description was not read or does not contain
    // the table; the message then names the description file.
    if (!gasdb || !gasdb->gib_tabelle(e_t_odorierung)) {
        gasbefehl::kritisch(
            tr("ACHTUNG fehlende Tabellendefinition 'e_t_odorierung'.") + "\n" +
            tr("Siehe Datei '%1'").arg(suche_support_datei(QStringLiteral("gas_data.inf"), true, false)));
        return;
    }
    const auto& dialog = gib_gas_befehlsdienste().odorierung_dialog;
    if (!dialog) {
        melde_nicht_verfuegbar(tr("Neue Odorierungen"));
        return;
    }
    // The net number is cleared in the module's own key and stays so after a cancel. The dialog
    // works on a copy, which is taken over on acceptance.
    CGasSchluessel& schluessel = gib_schluessel();
    schluessel.setze_netznummer(CQString());
    CGasSchluessel eingabe(schluessel);
    if (!dialog(gib_qt_hauptfenster(), eingabe, nullptr)) return;
    uebernimm_schluessel(schluessel, eingabe);

    COdorierung* odorierung = nullptr;
    try {
        odorierung = COdorierungen::neueOdorierung(schluessel);
    } catch (CFehlerBasis& f) {
        f.melde(true);
        return;
    }
    // The stamps are set before speichere_neu, so the record is complete when it is stored.
    setze_erstellung(*odorierung, schluessel.gib_jahr());
    if (!speichere_neu(odorierung)) return;
    baue_odorierungsbaum_neu(*this, true);
    zeige_odorierung(odorierung, true);
    aktualisiere_fensterzustand();
}

void CUX_Gas::SlotKopiereOdorierungenDaten()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    const QString titel = tr("Odorierungsdatensatz kopieren");
    COdorierung* quelle = gib_aktive_odorierung();
    if (!gasbefehl::ist_aenderbar(
            *this, titel, quelle, quelle && quelle->hat_schreibrecht(),
            tr("Es sind kein Odorierungsdatensatz geöffnet"),
            tr("Keine Rechte zum Kopieren des Odorierungsdatensatzes !"),
            tr("Der Odorierungsdatensatz wird gerade bearbeitet und kann daher nicht kopiert werden !")))
        return;
    const auto& dialog = gib_gas_befehlsdienste().odorierung_dialog;
    if (!dialog) {
        melde_nicht_verfuegbar(titel);
        return;
    }
    CGasSchluessel& schluessel = gib_schluessel();
    schluessel.setze_netznummer(CQString());
    CGasSchluessel eingabe(schluessel);
    if (!dialog(gib_qt_hauptfenster(), eingabe, quelle)) return;
    uebernimm_schluessel(schluessel, eingabe);

    COdorierung* kopie = nullptr;
    try {
        kopie = COdorierungen::neueOdorierung(schluessel);
        // The assignment through the returned reference replaces the copy's whole data. Key,
        // comment and write right are set after it so that they hold whatever the data contained.
        kopie->gib_daten() = quelle->gib_daten();
        kopie->setze_schluessel(schluessel);
        kopie->setze_kommentar(quelle->gib_kommentar());
        kopie->setze_schreibrecht(quelle->hat_schreibrecht());
    } catch (CFehlerBasis& f) {
        f.melde(true);
        // kopie is null when neueOdorierung itself threw; otherwise the unfinished copy must leave
        // the loaded records before it is destroyed.
        if (kopie) verwirf(kopie);
        return;
    }
    // Must follow the data copy, because the copied data holds the source's creator, times and
    // year.
    setze_erstellung(*kopie, schluessel.gib_jahr());
    // The key was set again after the record was created, so the index is rebuilt before the copy
    // is stored and shown.
    COdorierungen::baue_index_auf();
    if (!speichere_neu(kopie)) return;
    baue_odorierungsbaum_neu(*this, false);
    zeige_odorierung(kopie, true);
    aktualisiere_fensterzustand();
}

void CUX_Gas::SlotOdorierungenLoeschen()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    const QString titel = tr("Odorierungsdatensatz löschen");
    COdorierung* odorierung = gib_aktive_odorierung();
    if (!gasbefehl::ist_aenderbar(
            *this, titel, odorierung, odorierung && odorierung->hat_schreibrecht(),
            tr("Es sind kein Odorierungsdatensatz geöffnet"),
            tr("Keine Rechte zum Löschen des Odorierungsdatensatzes !"),
            tr("Der Odorierungsdatensatz wird gerade bearbeitet und kann daher nicht gelöscht werden !")))
        return;
    // Kept for the log entry, since the record must not be used after loesche_odorierung.
    const QString name = odorierung->gib_schluessel_text();
    const bool geloescht = loesche_odorierung(true, odorierung);
    aktualisiere_fensterzustand();
    // Runs after a refused deletion too; the rebuild then finds the same records again.
    COdorierungen::baue_index_auf();
    if (geloescht) gasbefehl::info(tr("Odorierung '%1' gelöscht").arg(name));
}
