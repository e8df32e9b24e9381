/*
 * Supplies the sector's new-network dialog with its sewage data: the operators, the editors, the
 * last and next network numbers and the checks for a free number. The number look-ups share one
 * key, built afresh from the year field and the chosen operator, so they follow what the dialog
 * currently shows. An opener first initialises the dialog, which fills in the year and refreshes
 * the number, and later fetches the result with gib_schluessel.
 */
#include "abwasser/navigation/cneuesawnetz.h"

#include "abwasser/caweinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/cawdockauswahl.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QSpinBox>

namespace {

SSektorNeuesNetzArt gib_art()
{
    SSektorNeuesNetzArt art({"ui_NeuesAWNetz", "Neues Abwassernetz", "ui_NeuesAWNetz", "ui_NeuesAWNetz"});
    art.masse = SSektorNeuesNetzArt::schlicht;
    return art;
}

}  // namespace

// richte_ein runs in this constructor's body, not in the base's, so virtual calls made from it
// reach the sewage overrides.
CNeuesAWNetz::CNeuesAWNetz(QWidget* eltern) : CSektorNeuesNetz(eltern, gib_art()) { richte_ein(); }

CNeuesAWNetz::~CNeuesAWNetz() = default;

std::vector<std::pair<QString, QString>> CNeuesAWNetz::gib_alle_netzbetreiber() const
{
    const auto& betreiber = CAWNetze::gib_netzbetreiber();
    return {betreiber.begin(), betreiber.end()};
}

QString CNeuesAWNetz::gib_evu_zuletzt() const { return gib_aw_evu_zuletzt_verwendet(); }

void CNeuesAWNetz::fuelle_bearbeiter()
{
    CAWEinstellungen::lade_anwender_combo(true, eAnwender);
    // Makes the editor a choice from the loaded list; free text cannot be typed.
    eAnwender->setEditable(false);
    eAnwender->setEnabled(true);
}

void CNeuesAWNetz::bearbeiter_gewaehlt() { CAWEinstellungen::cb_anwender_combo(eAnwender); }

void CNeuesAWNetz::initialisiere_neues_netz()
{
    // The year has to be set before the number is refreshed, because bilde_schluessel reads it
    // from this field.
    vNNjahr->setValue(static_cast<int>(gib_aw_erfassungsjahr()));
    aktualisiere_netznummer();
}

void CNeuesAWNetz::initialisiere_netzkopie(CAWNetz*) { initialisiere_neues_netz(); }

void CNeuesAWNetz::aktualisiere_netznummer_vorschlag() { aktualisiere_netznummer(); }

CAWSchluessel CNeuesAWNetz::bilde_schluessel() const
{
    return CAWSchluessel(CQString(gib_gewaehlte_evunr()), CQString(), static_cast<unsigned int>(vNNjahr->value()));
}

CQString CNeuesAWNetz::gib_zuletzt_vergebene_netznummer() const
{
    return CAWNetz::gib_zuletzt_verwendete_netznummer(bilde_schluessel());
}

CQString CNeuesAWNetz::gib_naechste_netznummer() const { return CAWNetz::naechste_netznummer(bilde_schluessel()); }

void CNeuesAWNetz::gib_schluessel(CAWSchluessel& schluessel)
{
    schluessel.setze_jahr(static_cast<unsigned int>(vNNjahr->value()));
    if (gib_betreiberindex() >= 0) schluessel.setze_evunr(CQString(gib_gewaehlte_evunr()));
    schluessel.setze_netz_nr(vNNnetzid->gib_text());
    // Remembered so that initialisiere_neues_netz can offer this year the next time.
    setze_aw_erfassungsjahr(static_cast<unsigned int>(vNNjahr->value()));
}

bool CNeuesAWNetz::ist_verbunden() const { return ist_aw_datenbank_verbunden(true); }

bool CNeuesAWNetz::ist_netznummer_geladen_frei(const CQString& nummer) const
{
    // The key carries no network number here; the number under test is passed beside it.
    return CAWNetz::ist_netznummer_frei(nummer, bilde_schluessel(), nullptr);
}

bool CNeuesAWNetz::ist_netznummer_in_datenbank(const CQString& nummer, bool* fehler) const
{
    CAWSchluessel schluessel = bilde_schluessel();
    schluessel.setze_netz_nr(nummer);
    CAWDataBase* db = gib_aw_datenbank();
    // Without a database object the number counts as taken and fehler is left untouched.
    return !db || db->istNetzVorhanden(schluessel, fehler);
}
