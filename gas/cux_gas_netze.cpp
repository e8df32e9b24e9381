// The net commands of the gas module: previous-year copy, new net, copy of
// the open net and its deletion.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"

#include "gas/cgasrechte.h"
#include "gas/cux_gas_befehle_intern.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDockWidget>

using gasbefehl::tr;

namespace {

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

void setze_erstellung(CGasNetz& netz)
{
    const CQString anwender = gib_anwender();
    // The clock is read once, so the creation time and the time of the last change are identical
    // on a new net.
    const CZeitVDN zeit = jetzt();
    netz.setze_ersteller(anwender);
    netz.setze_aktuellanwender(anwender);
    netz.setze_erstelldatum(zeit);
    netz.setze_aktuelldatum(zeit);
}

// The key the dialog entered: year, operator, net and pressure level.
void uebernimm_schluessel(CGasSchluessel& ziel, const CGasSchluessel& eingabe)
{
    ziel.setze_jahr(eingabe.gib_jahr());
    ziel.setze_evunummer(eingabe.gib_evunummer());
    ziel.setze_netznummer(eingabe.gib_netznummer());
    ziel.setze_druckstufe(eingabe.gib_druckstufe());
}

// The year and the capture schema of a new net.
void setze_jahr_und_schema(CGasNetz& netz, int jahr)
{
    // The schema is stored twice, as capture mode and in the column e_gn_i_schema. Both take the
    // same value from the setting and have to be changed together.
    const int schema = static_cast<int>(gib_sv_gas_erfassungsmodus().gib_wert());
    netz.setze_uint(e_gn_i_jahr, jahr);
    netz.setze_erfassungsmodus(schema);
    netz.setze_uint(e_gn_i_schema, schema);
}

// Operator and net number are kept in the settings; year and pressure level are not. The callers
// do this after create_in_db has succeeded, so a failed attempt leaves the last used values alone.
void merke_zuletzt_verwendet(const CGasSchluessel& schluessel)
{
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(schluessel.gib_evunummer());
    gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(schluessel.gib_netznummer());
}

void baue_netzbaum_neu(CUX_Gas& modul)
{
    CGasDatenDock* dock = modul.gib_datendock();
    if (!dock || !dock->gib_dockwidget()) return;
    // isVisibleTo asks whether the dock would show if the main window did, so a minimised or
    // hidden main window does not count as a hidden tree.
    if (QWidget* haupt = modul.gib_qt_hauptfenster(); haupt && !dock->gib_dockwidget()->isVisibleTo(haupt)) return;
    dock->fuelle_baeume();
}

}  // namespace

void CUX_Gas::SlotVorjahrNetzDaten()
{
    // kopiere_vorjahr gets the copying itself as a callback that takes the report year;
    // KopiereNetze then reads its sources from the year before. The tree is rebuilt here when the
    // helper answers true.
    if (gasbefehl::kopiere_vorjahr(*this, tr("Netzdaten aus Vorjahr kopieren"), "Kopiere Gas-Netze von %1 nach %2",
                                   "Fehler beim Kopieren der Gas-Netzdaten", [this](int jahr) { KopiereNetze(jahr); }))
        baue_netzbaum_neu(*this);
}

// Checks connection, grant right and dialog service first, then asks for the key, creates the net
// in memory and stores it. The net is shown after the database has accepted it; a failure before
// that removes it again.
void CUX_Gas::SlotNeuNetzDaten()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    if (!pruefe_recht_b_grant()) {
        gasbefehl::hinweis(QString(), tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
        return;
    }
    const auto& dialog = gib_gas_befehlsdienste().netz_dialog;
    if (!dialog) {
        melde_nicht_verfuegbar(tr("Neues Netz"));
        return;
    }
    // This is a reference to the module's own key, so the net number is cleared there at once and
    // stays cleared after a cancel. The dialog edits a copy, which keeps its entries out of the
    // module's key until it is accepted.
    CGasSchluessel& schluessel = gib_schluessel();
    schluessel.setze_netznummer(CQString());
    CGasSchluessel eingabe(schluessel);
    if (!dialog(gib_qt_hauptfenster(), eingabe, nullptr)) return;
    uebernimm_schluessel(schluessel, eingabe);
    // Unless the setting is E_JA, the pressure level from the dialog is replaced by 0, so keys do
    // not differ by a level that is not in use.
    if (gib_sv_gas_druckstufe().gib_wert() != E_JA) schluessel.setze_druckstufe(0);

    CGasNetz* netz = nullptr;
    try {
        // If this throws, netz is still null and there is nothing to destroy.
        netz = CGasNetze::neuesNetz(schluessel);
    } catch (CFehlerBasis& f) {
        f.melde(true);
        return;
    }
    // Year and schema are set before create_in_db, so the net already carries them when it is
    // stored.
    setze_jahr_und_schema(*netz, schluessel.gib_jahr());
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    // A missing access object is turned into an error text and so takes the same clean-up path as
    // a database error.
    const CQString fehler = db ? db->create_in_db(*netz) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!fehler.isEmpty()) {
        // The message reads the net's name, so it has to be built before the delete.
        gasbefehl::melde_datenbankfehler(tr("Fehler beim Erzeugen vdes Netzes %1 in Datenbank: %2")
                                             .arg(QString(netz->gib_name(0)), QString(fehler)));
        delete netz;  // leaves the loaded nets as well
        return;
    }
    setze_erstellung(*netz);
    merke_zuletzt_verwendet(schluessel);
    baue_netzbaum_neu(*this);
    zeige_netz(netz, true);
    aktualisiere_fensterzustand();
}

void CUX_Gas::SlotKopiereNetzDaten()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    const QString titel = tr("Netzdaten kopieren");
    CGasNetz* quelle = gib_aktives_netz();
    // The arguments are evaluated before ist_aenderbar can reject a null net, hence the test of
    // quelle in front of the right.
    if (!gasbefehl::ist_aenderbar(*this, titel, quelle, quelle && quelle->hat_netz_schreibrecht(),
                                  tr("Es sind keine Netzdaten geöffnet"),
                                  tr("Keine Rechte zum Kopieren der Netzdaten !"),
                                  tr("Das Netz wird gerade bearbeitet und kann daher nicht kopieren werden !")))
        return;
    const auto& dialog = gib_gas_befehlsdienste().netz_dialog;
    if (!dialog) {
        melde_nicht_verfuegbar(titel);
        return;
    }
    CGasSchluessel& schluessel = gib_schluessel();
    schluessel.setze_netznummer(CQString());
    CGasSchluessel eingabe(schluessel);
    if (!dialog(gib_qt_hauptfenster(), eingabe, quelle)) return;
    uebernimm_schluessel(schluessel, eingabe);

    CGasNetz* netz = nullptr;
    try {
        netz = CGasNetze::neuesNetz(schluessel);
        // The key is set after the data, so the copy ends up with the new key whatever setze_daten
        // brought over from the source.
        netz->setze_daten(quelle->gib_daten());
        netz->setze_schluessel(schluessel);
        netz->setze_kommentar(quelle->gib_kommentar());
    } catch (CFehlerBasis& f) {
        f.melde(true);
        // netz is null when neuesNetz itself threw, and delete then does nothing; when a later
        // step threw, the half-filled copy is destroyed.
        delete netz;
        return;
    }
    // Stamps, year and schema follow the data copy so that they replace the source's values. The
    // schema comes from the current setting, whereas KopiereNetze keeps the capture mode of the
    // source.
    setze_erstellung(*netz);
    setze_jahr_und_schema(*netz, schluessel.gib_jahr());
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const CQString fehler = db ? db->create_in_db(*netz) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!fehler.isEmpty()) {
        gasbefehl::melde_datenbankfehler(tr("Fehler beim Speichern der Störung %1 in Datenbank: %2")
                                             .arg(QString(quelle->gib_name(0)), QString(fehler)));
        delete netz;
        CGasNetze::indiziere();
        return;
    }
    CGasNetze::indiziere();
    // Failing to copy the rights is logged but does not undo the copy, which is already in the
    // database.
    if (!CGasRechte::kopiere_netzrechte(*quelle, *netz)) gasbefehl::fehler(tr("Fehler beim Kopieren der Netzrechte"));
    merke_zuletzt_verwendet(netz->gib_schluessel());
    baue_netzbaum_neu(*this);
    zeige_netz(netz, true);
    aktualisiere_fensterzustand();
}

// Both commands share one method; the flag decides whether loesche_netz is told to include the
// disturbances.
void CUX_Gas::SlotLeereNetzdatenLoeschen() { SlotNetzdatenLoeschen(false); }

void CUX_Gas::SlotNetzdatenStoerungenLoeschen() { SlotNetzdatenLoeschen(true); }

void CUX_Gas::SlotNetzdatenLoeschen(bool amitstoerungen)
{
    if (!pruefe_gas_db_verbunden(true)) return;
    const QString titel = tr("Netzdaten löschen");
    CGasNetz* netz = gib_aktives_netz();
    if (!gasbefehl::ist_aenderbar(*this, titel, netz, netz && netz->hat_netz_schreibrecht(),
                                  tr("Es sind keine Netzdaten geöffnet"),
                                  tr("Keine Rechte zum Löschen der Netzdaten !"),
                                  tr("Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !")))
        return;
    // The name is fetched before the deletion because the log entry needs it afterwards, when netz
    // must no longer be used.
    const QString name = netz->gib_name(0);
    const bool geloescht = loesche_netz(true, amitstoerungen, netz);
    // Window state and index are refreshed whether or not the net was deleted; the log entry is
    // written after a success.
    aktualisiere_fensterzustand();
    CGasNetze::indiziere();
    if (geloescht) gasbefehl::info(tr("Netz '%1' gelöscht").arg(name));
}
