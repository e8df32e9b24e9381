// The completion flag ("Bearbeitung abgeschlossen"), the FNN relevance and
// the form's own signal block.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_berichte.h"
#include "zevav/entry/erfassung_intern.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cled.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace {

using erfassung::tr_form;

}  // namespace

// Does nothing without a fault. blockSignals silences only the form's own signals; those of the
// check box still arrive, which is why SlotSperre_toggled tests the flag.
void CStoerungserfassungWidgetImpl::blockiere_signale(bool ablockSignals)
{
    if (!fstoerung) return;
    fsignaleblockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CStoerungserfassungWidgetImpl::zeige_abschluss()
{
    // The former state is restored at the end, so this can also be called inside a section that is
    // already blocked. It needs a fault.
    const bool vorher = fsignaleblockiert;
    blockiere_signale(true);
    fsperrecheck->setChecked(fstoerung->ist_closed());
    blockiere_signale(vorher);
}

void CStoerungserfassungWidgetImpl::SlotSperre_toggled(bool atoggle)
{
    if (fsignaleblockiert || !fstoerung) return;
    const auto netz = fstoerung->gib_gg();
    // Without a network the change is allowed. Otherwise fsschreibrechte is required, plus either
    // fnschreibrechte or the setting: the setting alone is not enough.
    const bool darf = !netz || ((netz->fnschreibrechte || einstellung_ist_ja("/Privat/darf_stoerung_abschliessen")) &&
                                netz->fsschreibrechte);
    if (!darf) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr_form("Sie haben keine Berechtigung zum Toggeln von 'Bearbeitung "
                                                   "abgeschlossen'!\nSie benötigen Schreibberechtigung für Netze "
                                                   "und Störungen.")),
                                  QMessageBox::Ok);
        // The box has already switched when this slot runs, so each refusal has to set it back to
        // the fault's state.
        zeige_abschluss();
        return;
    }
    if (!fstoerung->ist_schreibrechte()) {
        zeige_abschluss();
        return;
    }
    // Only closing is stopped by the red lamp; a faulty record can still be reopened.
    if (atoggle && fpruefLed->gib_farbe() == QColor(Qt::red)) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr_form("Die Störung ist fehlerhaft und kann daher nicht abgeschlossen "
                                                "werden!")),
                               QMessageBox::Ok);
        zeige_abschluss();
        return;
    }
    if (fstoerung->ist_schreibgeschuetzt()) {
        // The flag is part of the stored fault: it changes only under the
        // lock, which write mode takes (with the messages of a refusal).
        zeige_abschluss();
        bool ohne_meldung = false;
        setze_schreibmodus(true, ohne_meldung);
        // Switching the mode may fail or take the fault away, so both are tested again. The box
        // was set back beforehand and is right on this return.
        if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    }
    const unsigned kv = gib_ovmisc_kundenversion();
    // For customer version 2 reopening is noted in the history as a change from "Ja" to "Nein".
    if (kv == 2 && !atoggle) {
        CHistorieEintrag eintrag;
        eintrag.fattribut = CQString("Stoerung abgeschlossen");
        eintrag.falter_wert = CQString("Ja");
        eintrag.fneuer_wert = CQString("Nein");
        fstoerung->gib_historie_vorgemerkt().push_back(eintrag);
    }
    const auto& abschlussbericht = gib_berichtsschreiber().zeige_abschlussbericht;
    if (atoggle && gib_kundenversion() == 2 && abschlussbericht) {
        const int ergebnis = abschlussbericht(this, *fstoerung);
        // The fault may be gone once the report returns. Any result other than 1 cancels the
        // closing before the flag is touched.
        if (!fstoerung) return;
        if (ergebnis != 1) {
            zeige_abschluss();
            return;
        }
    }
    // Set before write mode ends, because the flag may change only under the lock. Reopening stays
    // in write mode.
    fstoerung->setze_closed(atoggle);
    if (atoggle) {
        bool ohne_meldung = false;
        setze_schreibmodus(false, ohne_meldung);
    } else {
        zeige_abschluss();
    }
}

void CStoerungserfassungWidgetImpl::SlotVDNrelevant()
{
    bool wert = fvdnrelevantCheck->isChecked();
    uebernimm_vdnrelevanz(wert);
}

void CStoerungserfassungWidgetImpl::setze_vdnrelevant(bool& wert)
{
    fvdnrelevantCheck->setChecked(wert);
    // Called directly, since setChecked sends no signal when the box already has this value.
    uebernimm_vdnrelevanz(wert);
}

void CStoerungserfassungWidgetImpl::uebernimm_vdnrelevanz(bool wert)
{
    if (!fstoerung) return;
    fstoerung->setze_vdnrelevant(wert);
    // A relevant fault, or any fault for customer version 2, goes through the check report.
    // Otherwise status 1 is set directly in form and fault.
    if (wert || gib_ovmisc_kundenversion() == 2) {
        gib_pruefbericht();
        return;
    }
    aktualisiere_mit_status(1);
    fstoerung->setze_pruefstatus(1, false);
}
