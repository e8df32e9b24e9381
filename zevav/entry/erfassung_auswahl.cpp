// The header's key pick lists and the callbacks of the form's pages.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The conversion result that pruefe_code() takes to mean an unknown code.
constexpr int UNGESETZT = 99999999;

// A code the key's conversion does not know.
class CUngueltigerCode {};

// Throws when the conversion does not know the code. An empty code passes, so a selection can be
// emptied; the caller then stores the empty code.
template <class F>
void pruefe_code(const std::string& code, F umwandlung)
{
    if (code.empty()) return;
    if (static_cast<int>(umwandlung(code)) == UNGESETZT) throw CUngueltigerCode();
}

}  // namespace

// Writes a code picked in the header into the fault. The code is checked before it is stored, so
// an unknown one leaves the fault unchanged; the user is warned and the list emptied. Signals stay
// blocked meanwhile, so that emptying the list does not call back into this slot. A list other
// than the three handled here, the voltage group included, is only logged.
void CStoerungserfassungWidgetImpl::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    blockiere_signale(true);
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    const std::string text = code.toStdString();
    try {
        if (aauswahl == netzartAuswahl) {
            pruefe_code(text, gib_vdn_netzart);
            fstoerung->setze_netzart_code(text, false);
        } else if (aauswahl == fsternpktAuswahl) {
            pruefe_code(text, gib_vdn_sternpunkt);
            fstoerung->setze_sternpunkt_code(text, false);
        } else if (aauswahl == feserfAuswahl) {
            pruefe_code(text, gib_vdn_erdschluss);
            fstoerung->setze_erdschluss_code(text, false);
        } else {
            CQCat::gib_instanz()->error(
                CQString(QStringLiteral("CStoerungserfassungWidgetImpl.auswahl_geandert_slot line: %1").arg(2776)));
        }
    } catch (...) {
        CQMessageBox::warning(aauswahl, CQString(erfassung::tr_form("Fehler in Auswahl")),
                              CQString(erfassung::tr_form("%1 ist keine gültige Kennziffer!").arg(code)),
                              QMessageBox::Ok);
        aauswahl->leere_auswahl();
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Exception in CStoerungserfassungWidgetImpl. line:%1").arg(2784)));
        blockiere_signale(false);
    }
    blockiere_signale(false);
}

// Collects the pages that exist at the moment. The pointers are not owned and become invalid when
// entferne_seiten() runs, so the result should not be kept across a change of fault.
std::vector<CErfassungsseite*> CStoerungserfassungWidgetImpl::gib_seiten() const
{
    std::vector<CErfassungsseite*> seiten;
    for (CErfassungsseite* s : std::initializer_list<CErfassungsseite*>{
             feintritta, feintrittb, feintrittc, ffehlerortcontainer, ffehlerortea, fauftragcontainer,
             fschutzcontainer, feinbruchcontainer, fvucontainer, fdokumente, fereignisseite, fweiterleitungsseite,
             fhistorieseite, ferdschlussseite, fsmartmeterseite, fmailseite, fzusatzseite})
        if (s) seiten.push_back(s);
    return seiten;
}

// Finds the entry page that baue_seiten() chose, by the same version and year conditions as
// gib_art(). In mode 0, version 2 gives page B and version 5 page A; version 1 gives page B from
// 2021 on. The result can be null, and always is for a Schaltversager on the B side. Modes 2 and 3
// are handled by the caller beforehand.
CEintrittsseite* CStoerungserfassungWidgetImpl::gib_regel_eintrittsseite() const
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const int modus = fstoerung->gib_erfassungsmodus();
    const bool seite_b = modus == 1 || modus == 4 ||
                         (modus == 0 && (kv == 2 || kv == 17 || kv == 20 || kv == 36)) ||
                         (kv == 1 && fstoerung->gib_jahr() > 2020);
    if (seite_b) return fstoerung->ist_schaltversager() ? nullptr : feintrittb;
    return feintritta;
}

void CStoerungserfassungWidgetImpl::aktualisiere_hoehere_gewalt()
{
    if (!fstoerung || ist_stoerung_schreibschutz_global() || !feintrittseite) return;
    const int modus = fstoerung->gib_erfassungsmodus();
    const bool moeglich = fstoerung->ist_hoehere_gewalt_zulaessig();
    // In these modes the state follows admissibility alone, and a natural disaster already entered
    // is erased from the fault once it is no longer admissible. The other modes show the fault's
    // own flag instead; in mode 4 an inadmissible case leaves the page untouched.
    if (modus == 2 || modus == 3) {
        CEintrittsseite* seite = modus == 3 ? feintrittb : feintritta;
        if (seite) seite->setze_hoehere_gewalt(moeglich, moeglich, !moeglich);
        if (!moeglich) fstoerung->setze_naturkatastrophe(CQString());
        return;
    }
    CEintrittsseite* seite = gib_regel_eintrittsseite();
    if (!seite) return;
    if (moeglich)
        seite->setze_hoehere_gewalt(fstoerung->ist_hoehere_gewalt(), true, false);
    else if (modus != 4)
        seite->setze_hoehere_gewalt(false, false, false);
}

void CStoerungserfassungWidgetImpl::aktualisiere_eintritt()
{
    aktualisiere_hoehere_gewalt();
    if (fstoerung && !ist_stoerung_schreibschutz_global() && ffehlerortcontainer)
        ffehlerortcontainer->aktualisiere_eintraege();
}

void CStoerungserfassungWidgetImpl::setze_unterbrechung_vorhanden(bool& avorhanden)
{
    if (!fstoerung || ist_stoerung_schreibschutz_global() || !feintrittseite) return;
    if (!fstoerung->gib_netz() || fstoerung->ist_erfassungsmodus_normal()) return;
    // Comparing the widgets makes sure that page B is the entry page in use before it is told.
    if (feintrittb && feintrittseite == feintrittb->gib_widget()) feintrittb->setze_unterbrechung_vorhanden(avorhanden);
}

// Version 11 only: derives the fault's begin and end from its supply stages and shows both on
// entry page A.
void CStoerungserfassungWidgetImpl::uebernimm_stufenzeiten()
{
    if (gib_ovmisc_kundenversion() != 11 || !fstoerung || ist_stoerung_schreibschutz_global() || !feintrittseite)
        return;
    if (fstoerung->gib_netz() && !fstoerung->ist_erfassungsmodus_normal()) return;
    if (!feintritta || feintrittseite != feintritta->gib_widget()) return;

    // The begin is replaced only while it still equals the year's default date, so a begin entered
    // by hand survives.
    if (fstoerung->gib_ta() == gib_vorgabedatum(static_cast<int>(fstoerung->gib_jahr()))) {
        const CZeitVDN beginn = fstoerung->gib_vu_beginn(0, 0);
        if (!beginn.ist_ungueltig()) {
            fstoerung->setze_ta(beginn);
            feintritta->setze_beginn(beginn);
        }
    }
    CZeitVDN ende;
    bool gefunden = false;
    for (const CVersorgungsstufen* stufe : fstoerung->gib_versorgungsstufen()) {
        const CZeitVDN& b = stufe->gib_beginn_direkt();
        const CZeitVDN& e = stufe->gib_ende_direkt();
        // A stage counts only with both times valid. Ends of 10:00, 12:30 and 11:15 give 12:30; a
        // further stage ending at 14:00 without a valid begin changes nothing.
        if (b.ist_ungueltig() || e.ist_ungueltig()) continue;
        if (!gefunden || ende < e) ende = e;
        gefunden = true;
    }
    // Without a complete stage the fault gets a default-constructed time and the page an empty end
    // text.
    fstoerung->setze_te(ende);
    feintritta->setze_ende_text(gefunden ? CQString(ende.gib_datum_zeit_text(true, false, false)) : CQString());
}
