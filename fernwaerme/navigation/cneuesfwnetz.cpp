/*
 * Supplies the district-heating part of a dialog that creates a network: the base CSektorNeuesNetz
 * receives its texts and size mode from gib_art(), and the overrides here forward the operator,
 * editor and number look-ups to the settings, the network model and the database. settings() or
 * setze_netz() presets the dialog before it is shown, and results() hands the entries back
 * afterwards. The number look-ups share bilde_schluessel(), which reads year and operator afresh
 * from the widgets, so a proposed or checked number belongs to the values chosen at that moment.
 */
#include "fernwaerme/navigation/cneuesfwnetz.h"

#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/navigation/cfwdockauswahl.h"
#include "fernwaerme/navigation/fw_dialoghilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QSpinBox>

namespace {

SSektorNeuesNetzArt gib_art()
{
    SSektorNeuesNetzArt art({"ui_NeuesFWNetz", "Neues Fernwärmenetz", "CNeuesFWNetz", "CNeuesFWNetz"});
    art.masse = SSektorNeuesNetzArt::wachsend;
    return art;
}

}  // namespace

CNeuesFWNetz::CNeuesFWNetz(QWidget* eltern, const char*, bool, Qt::WindowFlags) : CSektorNeuesNetz(eltern, gib_art())
{
    // Called in this body because virtual calls reach the overrides of this class only once the
    // base constructor has finished.
    richte_ein();
}

CNeuesFWNetz::~CNeuesFWNetz() = default;

std::vector<std::pair<QString, QString>> CNeuesFWNetz::gib_alle_netzbetreiber() const
{
    std::vector<std::pair<QString, QString>> betreiber;
    for (const auto& [nummer, name] : CFWNetze::gib_netzbetreiber()) betreiber.emplace_back(nummer, name);
    return betreiber;
}

QString CNeuesFWNetz::gib_evu_zuletzt() const { return gib_fw_evu_zuletzt_verwendet(); }

void CNeuesFWNetz::fuelle_bearbeiter() { fw_dialog::fuelle_bearbeiter(eAnwender); }

void CNeuesFWNetz::bearbeiter_gewaehlt() { CFWEinstellungen::cb_anwender_combo(eAnwender); }

bool CNeuesFWNetz::pruefe_bearbeiter() { return fw_dialog::pruefe_bearbeiter(this, "CNeuesFWNetz", eAnwender); }

void CNeuesFWNetz::settings(CFWSchluessel)
{
    // The year goes in first, since the number look-ups build their key from vNNjahr.
    vNNjahr->setValue(static_cast<int>(gib_fw_erfassungsjahr()));
    aktualisiere_netznummer();
}

void CNeuesFWNetz::setze_netz(CFWNetz*) { settings(CFWSchluessel()); }

CFWSchluessel CNeuesFWNetz::bilde_schluessel() const
{
    return CFWSchluessel(CQString(gib_gewaehlte_evunr()), CQString(), static_cast<unsigned int>(vNNjahr->value()));
}

CQString CNeuesFWNetz::gib_zuletzt_vergebene_netznummer() const
{
    return CFWNetz::gib_zuletzt_vergebene_netznummer(bilde_schluessel());
}

CQString CNeuesFWNetz::gib_naechste_netznummer() const { return CFWNetz::gib_naechste_netznummer(bilde_schluessel()); }

void CNeuesFWNetz::results(CFWSchluessel* schluessel)
{
    // The year is stored before the null check, so a call with a null key still updates the entry
    // year.
    const unsigned int jahr = static_cast<unsigned int>(vNNjahr->value());
    setze_fw_erfassungsjahr(&jahr);
    if (!schluessel) return;
    schluessel->setze_jahr(jahr);
    if (gib_betreiberindex() >= 0) schluessel->setze_evunr(CQString(gib_gewaehlte_evunr()));
    schluessel->setze_netz_nr(vNNnetzid->gib_text());
}

bool CNeuesFWNetz::ist_verbunden() const { return pruefe_fw_verbindung(true); }

bool CNeuesFWNetz::ist_netznummer_geladen_frei(const CQString& nummer) const
{
    return CFWNetz::ist_netznummer_frei(nummer, bilde_schluessel(), nullptr);
}

bool CNeuesFWNetz::ist_netznummer_in_datenbank(const CQString& nummer, bool* fehler) const
{
    CFWSchluessel schluessel = bilde_schluessel();
    // bilde_schluessel() leaves the network number empty, so the number to look up has to be put
    // in before the query.
    schluessel.setze_netz_nr(nummer);
    CFWDataBase* db = gib_fw_datenbank();
    // Without a database the number counts as taken, and fehler stays untouched.
    return !db || db->istNetzVorhanden(schluessel, fehler);
}
