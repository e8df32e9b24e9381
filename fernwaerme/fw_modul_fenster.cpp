// The district-heating record windows: opening or focusing a record's form,
// the record actions that follow the active window, counting the open forms.
#include "fernwaerme/cux_fw.h"

#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The form the factory made, shown in its sub-window; null (and the "not
// available" box) without a factory.
template <typename T>
CFWFormular* zeige_formular(const std::function<CFWFormular*(QMdiArea*, T*, bool)>& fabrik, QMdiArea* mdi, T* satz,
                            bool neu, const char* objektname, const QString& titel)
{
    if (!fabrik) {
        melde_fw_nicht_verfuegbar(titel);
        return nullptr;
    }
    CFWFormular* formular = fabrik(mdi, satz, neu);
    // Null from an existing factory is passed on silently; the box is meant for a missing factory.
    if (!formular) return nullptr;
    if (QWidget* w = formular->gib_widget()) w->setObjectName(QLatin1String(objektname));
    formular->zeige_fenster();
    return formular;
}

}  // namespace

// Finds the forms by casting every widget of the application. A form counts once: as a network if
// it holds one, otherwise as a fault, and not at all if it holds neither. Each out pointer may be
// null. Two network forms, one of them not released, and one released fault form give 2, 1, 1, 0.
void zaehle_offene_fenster(int* netzfenster, int* netze_in_bearbeitung, int* stoerungsfenster,
                           int* stoerungen_in_bearbeitung)
{
    int nf = 0, nb = 0, sf = 0, sb = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        CFWFormular* f = als_fwformular(w);
        if (!f) continue;
        if (CFWNetz* netz = f->gib_netz()) {
            ++nf;
            if (!netz->ist_freigegeben()) ++nb;
        } else if (CFWStoerung* stoerung = f->gib_stoerung()) {
            ++sf;
            if (!stoerung->ist_freigegeben()) ++sb;
        }
    }
    if (netzfenster) *netzfenster = nf;
    if (netze_in_bearbeitung) *netze_in_bearbeitung = nb;
    if (stoerungsfenster) *stoerungsfenster = sf;
    if (stoerungen_in_bearbeitung) *stoerungen_in_bearbeitung = sb;
}

void CUX_FW::SlotNeuesAktFenster(QMdiSubWindow* widget)
{
    // A null window, or one without an inner widget, leaves the actions as they were.
    if (widget && widget->widget()) setze_aktionen(widget->widget());
}

// Brings the record actions and the dock selection in line with the active window. The commands
// call it after they open, copy or delete a record.
void CUX_FW::aktualisiere_fenster()
{
    if (QMdiArea* mdi = gib_mdi_bereich())
        if (QMdiSubWindow* fenster = mdi->activeSubWindow()) SlotNeuesAktFenster(fenster);
    // Without a state text the toolbars keep their visibility.
    const CQString zustand(gib_sv_fernwaerme_toolbareingeblendet().gib_qwert());
    if (zustand.isEmpty()) return;
    setze_toolbar_zustaende(zustand);
}

// Switches the record actions off first, then those of the held record's kind on, so no action of
// the previous window stays enabled. True means a fault; a network gives false, just as a foreign
// widget does, so the result does not tell these two apart.
bool CUX_FW::setze_aktionen(QWidget* widget)
{
    for (CQAction* a : {fa_kopiere_netz, fa_loesche_netz, fa_loesche_netz_stoerungen, fa_kopiere_stoerung,
                        fa_loesche_stoerung})
        if (a) a->setEnabled(false);
    CFWFormular* f = als_fwformular(widget);
    if (!f) return false;
    if (CFWStoerung* s = f->gib_stoerung()) {
        fa_kopiere_stoerung->setEnabled(true);
        fa_loesche_stoerung->setEnabled(true);
        if (fdock) {
            // The tab is switched before the record is selected in the tree it shows.
            fdock->setze_tab(1);
            fdock->waehle_stoerung(s);
        }
        return true;
    }
    if (CFWNetz* n = f->gib_netz()) {
        fa_kopiere_netz->setEnabled(true);
        fa_loesche_netz->setEnabled(true);
        fa_loesche_netz_stoerungen->setEnabled(true);
        if (fdock) {
            fdock->setze_tab(0);
            fdock->waehle_netz(n);
        }
    }
    return false;
}

bool CUX_FW::zeige_offenes_fenster(const void* datensatz)
{
    // Must come first: a form without a fault returns null from gib_stoerung, so a null record
    // would match the first such form.
    if (!datensatz) return false;
    return fokussiere_fenster([datensatz](QWidget* w) {
               CFWFormular* f = als_fwformular(w);
               if (!f) return false;
               // Compares addresses, not keys. As both kinds are reduced to const void*, one
               // search serves networks and faults.
               return static_cast<const void*>(f->gib_stoerung()) == datensatz
                      || static_cast<const void*>(f->gib_netz()) == datensatz;
           })
           != nullptr;
}

// A record already open gets the focus instead of a second form. flag reaches the factory as its
// neu argument, so it has no effect on a form that is open already.
void CUX_FW::oeffne_netz(CFWNetz* netz, bool flag)
{
    if (!netz) return;
    if (!zeige_offenes_fenster(netz))
        zeige_formular(gib_fw_netzformular(), gib_mdi_bereich(), netz, flag, "CNetzfenster", tr("Netzdaten"));
    // Runs even if no form could be made, so the tree still shows the requested network.
    if (fdock) fdock->waehle_netz(netz);
    aktualisiere_fenster();
}

void CUX_FW::oeffne_stoerung(CFWStoerung* stoerung, bool flag)
{
    if (!stoerung) return;
    if (!zeige_offenes_fenster(stoerung))
        zeige_formular(gib_fw_stoerungformular(), gib_mdi_bereich(), stoerung, flag, "CStoerungsfenster",
                       tr("Störungsdaten"));
    // Also selects the fault in the dock, by way of setze_aktionen, once its window is the active
    // one.
    aktualisiere_fenster();
}

void CUX_FW::aktualisiere_datenbaum()
{
    if (fdock) fdock->aktualisiere_baeume();
}

// Null when the active window is no district-heating form or holds no network.
CFWNetz* CUX_FW::gib_aktuelles_netz() const
{
    CFWFormular* f = als_fwformular(gib_aktives_fensterwidget());
    return f ? f->gib_netz() : nullptr;
}

// Not a plain getter: the input typed into the form is first taken into the fault, so the caller
// gets the record as the form shows it. That is why it is not const like gib_aktuelles_netz.
CFWStoerung* CUX_FW::gib_aktuelle_stoerung()
{
    CFWFormular* f = als_fwformular(gib_aktives_fensterwidget());
    if (!f || !f->gib_stoerung()) return nullptr;
    f->uebernehme_eingaben();
    return f->gib_stoerung();
}
