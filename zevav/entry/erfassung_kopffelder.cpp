// The customer header fields of the fault entry form and the reaction to a
// change of the current tab page.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctextedit.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/reiterseiten.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using erfassung::tr_form;

// Requester key of the reduced star-point choice.
constexpr uint32_t REDUZIERTE_AUSWAHL = 65556;

// Gives null both for a null page and for one that is not a CReiterseite, so callers need just one
// test.
CReiterseite* reiter(CErfassungsseite* seite) { return dynamic_cast<CReiterseite*>(seite); }

// A page that was not created never matches, not even a null widget.
bool ist_seite(CErfassungsseite* seite, QWidget* widget) { return seite && seite->gib_widget() == widget; }

}  // namespace

// Stores the chosen network area in the fault. For customer version 20 the area also decides
// whether the fault is VDN-relevant.
void CStoerungserfassungWidgetImpl::Slotnetzbereichact(int aindex)
{
    (void)aindex;
    if (!fstoerung) return;
    const QString text = fnetzbereichCombo->currentText();
    fstoerung->setze_netzbereich(CQString(text));
    if (gib_ovmisc_kundenversion() != 20) return;
    if (text == tr_form("Straßenbeleuchtung")) {
        // The check runs first here, so the fixed status 1 set below replaces whatever status it
        // leaves. In the other branch the relevance is set first and the check then works with the
        // new value.
        fstoerung->pruefe_vdn();
        fvdnrelevantCheck->setChecked(false);
        fstoerung->setze_vdnrelevant(false);
        unsigned status = 1;
        zeige_pruefstatus(status);
        fstoerung->setze_pruefstatus_vdn(1);
    } else {
        fvdnrelevantCheck->setChecked(true);
        fstoerung->setze_vdnrelevant(true);
        fstoerung->pruefe_vdn();
    }
}

// The same combo box feeds a different field of the fault depending on the customer version.
void CStoerungserfassungWidgetImpl::Slotmeldestelleact(int aindex)
{
    (void)aindex;
    if (!fstoerung) return;
    const CQString text(fmeldestelleCombo->currentText());
    switch (gib_ovmisc_kundenversion()) {
    case 3:
        // At medium voltage the text gets a prefix, so "Nord" is stored as "UA Nord"; otherwise it
        // is stored as chosen.
        fstoerung->setze_droenmel_betriebsstelle(fstoerung->ist_mittelspannung() ? CQString("UA ") + text : text);
        break;
    case 33: {
        fstoerung->setze_kokrs_nr(text);
        QString nummer = fstoerung->gib_o();
        // The label is rebuilt from the fault's number rather than extended, so repeated choices
        // do not pile up suffixes. Number "123" with "7" shows "123_7".
        if (gib_kundenversion() == 33) nummer += QLatin1Char('_') + fstoerung->gib_kokrs_nr();
        fstoernmrtLabel->setText(nummer);
        break;
    }
    default: fstoerung->setze_murvask_meldestelle(text); break;
    }
}

void CStoerungserfassungWidgetImpl::Slotmeldestelletext()
{
    // While the form is loading, the text changes come from the program and must not be written
    // back into the fault.
    if (fladen || !fstoerung) return;
    const CQString text(fmeldestelleCombo->currentText());
    if (gib_ovmisc_kundenversion() == 3)
        fstoerung->setze_droenmel_betriebsstelle(fstoerung->ist_mittelspannung() ? CQString("UA ") + text : text);
    else
        fstoerung->setze_murvask_meldestelle(text);
}

void CStoerungserfassungWidgetImpl::Slotbetriebsstelletext()
{
    if (fstoerung) fstoerung->setze_droenmel_betriebsstelle(CQString(lineEditBetriebsstelle->text()));
}

void CStoerungserfassungWidgetImpl::bearbeiter_slot()
{
    if (!fstoerung) return;
    // Trimmed before the test, so an entry of blanks counts as missing. In that case the fault
    // keeps its user.
    const QString text = feAnwender->currentText().trimmed();
    if (text.isEmpty()) {
        melde_kritisch(gib_hauptwidget(), gib_programmname(), CQString(tr_form("Angabe für Anwender fehlt !")));
        return;
    }
    fstoerung->setze_userersteaenderung(CQString(text));
    // Shows the header again from the fault, so the fields that depend on the first user, such as
    // the group of version 3, follow the new name.
    zeige_kopfdaten();
}

// Switches the star-point choice between the full and the reduced list and keeps the setting in
// the fault.
void CStoerungserfassungWidgetImpl::SlotRedAuswahll()
{
    if (!fstoerung) return;
    const bool reduziert = fredauswahllisteCheck->isChecked();
    fstoerung->setze_reduzierte_auswahlliste(reduziert);
    fstoerung->pruefe_vdn();
    // The full choice is the codes 1 to 4. The reduced one comes from the catalogue, and a
    // catalogue that is not found gives an empty list.
    CEingabeAuswahl codes{CQString("1"), CQString("2"), CQString("3"), CQString("4")};
    if (reduziert) {
        const CInfoBasis* katalog = finde_infobasis(CQString("Sternpunktbehandlung"));
        codes = katalog ? katalog->gib_red_codes() : CEingabeAuswahl();
    }
    // Both cases use the same requester key, so they address the same restriction.
    fsternpktAuswahl->gib_eingabeinterface()->setze_auswahlbeschraenkung(REDUZIERTE_AUSWAHL, codes);
}

// Reacts to a change of the current tab page: pages being left may write back, then the page being
// entered is refreshed. The order matters, because the refresh has to see the fault as the left
// page changed it. Write-protected faults stop halfway, after the display-only steps.
void CStoerungserfassungWidgetImpl::tabbarselected_slot()
{
    QWidget* seite = ftabWidget->currentWidget();
    // A repeated signal for the same page ends here; otherwise the entering and leaving steps
    // would run twice.
    if (seite == fletzteseite) return;
    fletzteseite = seite;
    const unsigned kv = gib_ovmisc_kundenversion();

    if (kv == 2 && fstoerung && fleitsystemedit && seite == fleitsystemtab)
        fleitsystemedit->setPlainText(fstoerung->gib_bemerkung2());

    // Customer pages told of entering and leaving; a page that wrote its
    // contents back on leaving gets the occurrence page and remark shown again.
    for (CErfassungsseite* kundenseite : {fmailseite, fauftragcontainer}) {
        CReiterseite* r = reiter(kundenseite);
        if (!r) continue;
        if (ist_seite(kundenseite, seite)) {
            // Entered customer pages should see the texts typed elsewhere in the form, so these
            // are taken over before the page becomes active. Write-protected faults are left
            // alone.
            if (fstoerung && !fstoerung->ist_schreibgeschuetzt()) uebernimm_texte();
            r->seite_aktiv(true);
            if (kundenseite == fauftragcontainer) {
                r->aktualisiere_liste();
                r->aktualisiere_zustand();
            }
        } else if (r->seite_aktiv(false) && fstoerung) {
            // Only one of the two occurrence pages belongs to the fault's entry mode, and it can
            // be null.
            CEintrittsseite* eintritt = fstoerung->ist_erfassungsmodus_normal() ? feintritta : feintrittb;
            if (eintritt) eintritt->zeige_stoerung(fstoerung);
            fbemerkungedit->setPlainText(fstoerung->gib_bemerkung());
        }
    }
    for (CEintrittsseite* eintritt : {feintritta, feintrittb})
        if (ist_seite(eintritt, seite)) eintritt->tab_gewaehlt();
    if (CReiterseite* r = reiter(fsmartmeterseite); r && ist_seite(fsmartmeterseite, seite)) r->aktualisiere();
    if (CReiterseite* r = reiter(fhistorieseite); r && ist_seite(fhistorieseite, seite)) {
        r->setze_vergleich(fstoerung, fstoerungkopie);
        r->aktualisiere();
    }
    // Called on each page change, with false as well, so the page learns that it is no longer in
    // front.
    if (CReiterseite* r = reiter(fschutzcontainer)) r->aktiviere(ist_seite(fschutzcontainer, seite));

    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;

    CEintrittsseite* eintritt = fstoerung->ist_erfassungsmodus_normal() ? feintritta : feintrittb;
    if (fvuseite && seite == fvuseite) {
        if (!fstoerung->ist_erfassungsmodus_passend()) {
            // The code "1" counts as 1, any other as 0. The list is filled again only when this
            // differs from fstatuswert, the value of the last filling.
            const unsigned unterbrochen = fstoerung->gib_unterbrechung_code() == "1" ? 1u : 0u;
            if (unterbrochen != fstatuswert) {
                if (fvucontainer) fvucontainer->fuelle_liste();
                fstatuswert = unterbrochen;
            }
        }
        if (CReiterseite* r = reiter(fvucontainer); r && kv == 24) r->zeige_oe_kopf(fstoerung);
    } else if (CReiterseite* r = reiter(eintritt); r && ist_seite(eintritt, seite)) {
        r->aktualisiere();
    }

    if (kv == 1 && ist_seite(ffehlerortcontainer, seite)) {
        const SStationsdienste& dienste = gib_stationsdienste();
        // Both services are optional function objects and are needed together.
        if (!dienste.vadro_ist_geladen || !dienste.vadro_lese_daten) return;
        const int id = fstoerung->gib_vadroideinsatz();
        const bool mittelspannung = fstoerung->ist_mittelspannung();
        // Data already loaded for this id and voltage level is not read again. After a failed read
        // the items stay as they are and the error is logged.
        if (!dienste.vadro_ist_geladen(id, mittelspannung)) {
            const CQString fehler = dienste.vadro_lese_daten(id, mittelspannung);
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                return;
            }
        }
        for (CFehlerortKundenitem* item : ffehlerortcontainer->gib_kundenitems()) item->zeige_uw();
    }
}

// Only for customer version 1: the items of the fault-location page take over the new area first,
// then the fault is checked for plausibility with their values.
void CStoerungserfassungWidgetImpl::egebiet_geaendert_Slot()
{
    if (gib_ovmisc_kundenversion() != 1 || !fstoerung || !ffehlerortcontainer) return;
    for (CFehlerortKundenitem* item : ffehlerortcontainer->gib_kundenitems()) item->fegebietexternSlot();
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}
