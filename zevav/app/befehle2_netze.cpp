// The network commands of the electricity module: a new yearly network, a
// new virtual network and the deletion of the network of the active form.
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"

#include "users/anmeldung/cuserman.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

// The commands that create networks pass through the same gates: a database connection, the right
// to create and a dialog registered in gib_datenbefehl_anbindung(); without the dialog they only
// report that it is not implemented. SlotNeuNetzDaten presets a key kept in a member, lets the
// dialog replace it and has lege_netzdaten_an build the record. The virtual network's dialog
// delivers a record itself, which is then shown, linked and written. Deletion checks the active
// form's network for rights, editing and faults before it calls loesche_netz.
unsigned gib_juengstes_netzjahr()
{
    // Stays 0 when no network is loaded. Empty list entries are skipped; with the years 2019, 2022
    // and 2021 the running maximum goes 2019, 2022, 2022.
    unsigned jahr = 0;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz) jahr = std::max<unsigned>(jahr, netz->gib_schluessel_wert().jahr);
    return jahr;
}

unsigned gib_erfassungsjahr_vorgabe()
{
    // With the setting on, an empty network list gives 0 as preset, without falling back to the
    // configured year.
    if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr")) return gib_juengstes_netzjahr();
    return gib_sv_privat_erfassungsjahr().gib_wert();
}

namespace {

// Tells the user about the refusal itself, so callers simply return on false.
bool darf_netze_anlegen()
{
    if (CUserMan::gib_b_grant()) return true;
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                              CQString("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
    return false;
}

}  // namespace

void CUX_Zevav::SlotNeuNetzDaten()
{
    // The right is asked only once the connection check has passed, so its message never follows a
    // failed check.
    if (!pruefe_db_verbunden(true) || !darf_netze_anlegen()) return;
    const auto& dialog = gib_datenbefehl_anbindung().neues_netz;
    if (!dialog) {
        meldung_nicht_implementiert(QStringLiteral("CNeuesNetz"));
        return;
    }
    // The key is a member and still holds the values of the previous call, so year, operator and
    // number are preset each time; the number starts empty.
    fneues_netz_schluessel.jahr = gib_erfassungsjahr_vorgabe();
    fneues_netz_schluessel.evunummer = gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet");
    fneues_netz_schluessel.netz_nr = CQString();
    const SNeuesNetzWahl wahl = dialog(gib_hauptwidget(), fneues_netz_schluessel);
    if (wahl.ergebnis == 0) return;
    fneues_netz_schluessel = wahl.schluessel;
    // Has to follow the takeover of the dialog's key, because version 23 overrides whatever the
    // dialog returned for these two fields.
    if (gib_ovmisc_kundenversion() == 23) {
        fneues_netz_schluessel.sternpunkt = static_cast<ESternpunkt>(3);
        fneues_netz_schluessel.erdschluss = E_ERDSCHLUSS_KEINE;
    }
    // For the values 1 and 2 the number composed by the dialog replaces the one in its key; set
    // any earlier, the takeover above would overwrite it.
    const int verwendung = gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert();
    if (verwendung == 1 || verwendung == 2) fneues_netz_schluessel.netz_nr = wahl.netz_nr_zusammengesetzt;
    bool angelegt = false;
    const std::shared_ptr<CGGDatensatzBasis> netz =
        lege_netzdaten_an(fneues_netz_schluessel, wahl.standort, angelegt);
    if (!netz) return;
    o2_client_netzmaske(netz);
    aktualisiere_datenbaum();
}

void CUX_Zevav::SlotNeuVirtuellesNetz()
{
    if (!pruefe_db_verbunden(true) || !darf_netze_anlegen()) return;
    const auto& dialog = gib_datenbefehl_anbindung().neues_virtuelles_netz;
    if (!dialog) {
        meldung_nicht_implementiert(QStringLiteral("CNeuesVirtuellesNetzDialog"));
        return;
    }
    std::shared_ptr<CGGDatensatzBasis> netz;
    if (dialog(gib_hauptwidget(), netz) != 1 || !netz) return;
    zeige_netz_im_datenbaum(netz);
    // Linking runs before the write and also when there is no database.
    CGGDatensaetze::verknuepfe_mutternetze();
    if (mit_datenbank()) {
        // Only the server stores it; elsewhere nothing is stored, which is said.
        const CQString fehler = CImport::nur_im_client([&netz] { return CImport::schreibeNetz(netz, false, true); });
        // A failed write does not end the command: the network stays in the tree and its form
        // still opens below.
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            CQCat::gib_instanz()->error(CQString("CUX_Zevav::Fehler beim Schreiben in DB"));
            zeige_protokollfenster();
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString("Fehler beim Schreiben in DB"));
        }
    }
    zeige_neues_virtuelles_netz(netz);
}

void CUX_Zevav::SlotLeereNetzdatenLoeschen() { SlotNetzdatenLoeschen(false); }

void CUX_Zevav::SlotNetzdatenStoerungenLoeschen() { SlotNetzdatenLoeschen(true); }

void CUX_Zevav::SlotNetzdatenLoeschen(bool amitstoerungen)
{
    if (!pruefe_db_verbunden(true)) return;
    const CQString titel("Netzdaten löschen");
    const std::shared_ptr<CGGDatensatzBasis> netz = gib_aktives_netz();
    if (!netz) {
        zeige_ok_hinweis(titel, CQString("Es sind keine Netzdaten geöffnet"));
        return;
    }
    // The checks run from the cheapest refusal to the one that looks at the faults, and the first
    // that fails ends the command with its own hint.
    if (!netz->ist_nschreibrechte()) {
        zeige_ok_hinweis(titel, CQString("Keine Rechte zum Löschen der Netzdaten !"));
        return;
    }
    if (netz->gib_schreibstatus()) {
        zeige_ok_hinweis(titel, CQString("Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    // Deleting without the faults must not leave faults without network.
    if (!amitstoerungen && !netz->gib_eigene_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN).empty()) {
        zeige_ok_hinweis(titel, CQString("An dem Netz hängen noch Störungen, es kann daher nicht gelöscht werden !"));
        return;
    }
    // Read before the deletion, so that the log line at the end can still name the network.
    const CQString text = netz->gib_text(3, false);
    const bool geloescht = loesche_netz(amitstoerungen, true, netz);
    aktualisiere_toolbars();
    // Any exception is swallowed here, so a failing field update cannot keep the success message
    // below from being logged.
    try {
        CGGDatensaetze::aktualisiere_felder();
    } catch (...) {
        // A duplicate stays reported by the next load.
    }
    if (geloescht) CQCat::gib_instanz()->info(CQString("Netz '%1' gelöscht").arg(text));
}

void CUX_Zevav::SlotVorjahrNetzDaten() { meldung_nicht_implementiert(QStringLiteral("SlotVorjahrNetzDaten")); }

void CUX_Zevav::SlotKopiereNetzDaten()
{
    const auto& kopiere = gib_datenbefehl_anbindung().kopiere_netze;
    if (!kopiere) {
        meldung_nicht_implementiert(QStringLiteral("SlotKopiereNetzDaten()"));
        return;
    }
    if (!pruefe_db_verbunden(true) || !darf_netze_anlegen()) return;
    kopiere(gib_hauptwidget());
    aktualisiere_datenbaum();
}
