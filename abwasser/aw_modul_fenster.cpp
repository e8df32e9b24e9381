// The sewage record windows: opening or focusing a record's form, the record
// actions that follow the active window, counting the open forms.
#include "abwasser/cux_aw.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The form the factory made, shown in its sub-window; null (and the "not
// available" box) without a factory.
template <typename T>
CAWFormular* zeige_formular(const std::function<CAWFormular*(QMdiArea*, T*, bool)>& fabrik, QMdiArea* mdi, T* satz,
                            bool neu, const char* objektname, const QString& titel)
{
    if (!fabrik) {
        melde_aw_nicht_verfuegbar(titel);
        return nullptr;
    }
    CAWFormular* formular = fabrik(mdi, satz, neu);
    // A factory that returns no form ends this quietly, without the box; the callers still refresh
    // the actions afterwards.
    if (!formular) return nullptr;
    if (QWidget* w = formular->gib_widget()) w->setObjectName(QLatin1String(objektname));
    formular->zeige_fenster();
    return formular;
}

}  // namespace

// Walks all widgets of the application and counts those that als_awformular recognises. The
// results are reset first, so old values of the caller do not add up. A record without write
// protection counts as in editing and is counted in both numbers: three network forms, one of them
// unprotected, give 3 and 1.
void zaehle_erfassungsfenster(int& netzfenster, int& netze_in_bearbeitung, int& stoerungsfenster,
                              int& stoerungen_in_bearbeitung)
{
    netzfenster = netze_in_bearbeitung = stoerungsfenster = stoerungen_in_bearbeitung = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        CAWFormular* f = als_awformular(w);
        if (!f) continue;
        if (CAWNetz* netz = f->gib_netz()) {
            ++netzfenster;
            if (!netz->ist_schreibgeschuetzt()) ++netze_in_bearbeitung;
        } else if (CAWStoerung* stoerung = f->gib_stoerung()) {
            ++stoerungsfenster;
            if (!stoerung->ist_schreibgeschuetzt()) ++stoerungen_in_bearbeitung;
        }
    }
}

// Without a window or a content widget the actions keep their present state.
void CUX_AW::SlotNeuesAktFenster(QMdiSubWindow* widget)
{
    if (widget && widget->widget()) setze_aktionen_fuer_fenster(widget->widget());
}

void CUX_AW::aktualisiere_aktionen()
{
    if (QMdiArea* mdi = gib_mdi_bereich())
        if (QMdiSubWindow* fenster = mdi->activeSubWindow()) SlotNeuesAktFenster(fenster);
}

// All five actions are switched off first and then only those that fit the record are switched on.
// A widget that is no sewage form, or a form without a record, therefore leaves them all off.
void CUX_AW::setze_aktionen_fuer_fenster(QWidget* widget)
{
    for (EAWAktion a : {EAWAktion::netz_kopieren, EAWAktion::netz_loeschen, EAWAktion::netz_loeschen_mit_stoerungen,
                        EAWAktion::stoerung_kopieren, EAWAktion::stoerung_loeschen})
        if (QAction* aktion = gib_aktion(a)) aktion->setEnabled(false);
    CAWFormular* f = als_awformular(widget);
    if (!f) return;
    if (CAWStoerung* s = f->gib_stoerung()) {
        gib_aktion(EAWAktion::stoerung_kopieren)->setEnabled(true);
        gib_aktion(EAWAktion::stoerung_loeschen)->setEnabled(true);
        if (fdock) {
            // The dock follows the window: tab 1 for a fault, tab 0 for a network. The tab is
            // switched before the record is selected in it.
            fdock->setze_tab(1);
            fdock->waehle_stoerung(s);
        }
    } else if (CAWNetz* n = f->gib_netz()) {
        gib_aktion(EAWAktion::netz_kopieren)->setEnabled(true);
        gib_aktion(EAWAktion::netz_loeschen)->setEnabled(true);
        gib_aktion(EAWAktion::netz_loeschen_mit_stoerungen)->setEnabled(true);
        if (fdock) {
            fdock->setze_tab(0);
            fdock->waehle_netz(n);
        }
    }
}

// Records are compared by address, not by key, so a second object with the same key counts as a
// different record. The cast to const void* lets one search serve faults and networks.
bool CUX_AW::aktiviere_offenes_fenster(const void* datensatz)
{
    // A null record must not reach the comparison, because it would match a form whose fault or
    // network pointer is null.
    if (!datensatz) return false;
    return fokussiere_fenster([datensatz](QWidget* w) {
               CAWFormular* f = als_awformular(w);
               if (!f) return false;
               return static_cast<const void*>(f->gib_stoerung()) == datensatz
                      || static_cast<const void*>(f->gib_netz()) == datensatz;
           })
           != nullptr;
}

// A record that already has a form is only focused, and neu then has no effect because it reaches
// nothing but the factory. Tree selection and actions are refreshed on both paths.
void CUX_AW::zeige_netz(CAWNetz* netz, bool neu)
{
    if (!netz) return;
    if (!aktiviere_offenes_fenster(netz))
        zeige_formular(gib_aw_netzformular(), gib_mdi_bereich(), netz, neu, "CNetzfenster", tr("Netzdaten"));
    if (fdock) fdock->waehle_netz(netz);
    aktualisiere_aktionen();
}

void CUX_AW::zeige_stoerung(CAWStoerung* stoerung, bool neu)
{
    if (!stoerung) return;
    if (!aktiviere_offenes_fenster(stoerung))
        zeige_formular(gib_aw_stoerungformular(), gib_mdi_bereich(), stoerung, neu, "CStoerungsfenster",
                       tr("Störungsdaten"));
    // This also selects the fault in the dock if its form is now the active window, so no separate
    // tree call is needed as in zeige_netz.
    aktualisiere_aktionen();
}

void CUX_AW::aktualisiere_datenbaum()
{
    if (fdock) fdock->aktualisiere_baeume();
}

// The sub-window is looked up as the parent of the content widget before closing. Deleting it
// destroys the content too, as Qt parents own their children. The delete is immediate, so
// loesche_netz can destroy the record afterwards without this form still referring to it.
void CUX_AW::entsorge_aktives_fenster()
{
    QWidget* widget = gib_aktives_fensterwidget();
    if (!widget) return;
    auto* fenster = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
    widget->close();
    if (fenster) delete fenster;
    else delete widget;
}

CAWNetz* CUX_AW::gib_aktives_netz() const
{
    CAWFormular* f = als_awformular(gib_aktives_fensterwidget());
    return f ? f->gib_netz() : nullptr;
}

// Unlike gib_aktives_netz this is no plain query: uebernehme_eingaben runs on the form before the
// fault is handed out.
CAWStoerung* CUX_AW::gib_aktive_stoerung()
{
    CAWFormular* f = als_awformular(gib_aktives_fensterwidget());
    if (!f || !f->gib_stoerung()) return nullptr;
    f->uebernehme_eingaben();
    return f->gib_stoerung();
}
