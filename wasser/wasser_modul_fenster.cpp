// The water record windows: opening or focusing a record's form, the record
// actions that follow the active window, counting the open forms.
#include "wasser/cux_wasser.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_formular_dienste.h"

#include "foundation/shell/cqmenu.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The form the factory made, shown in its sub-window; null (and the "not
// available" box) without a factory.
template <typename T>
CWasserFormular* zeige_formular(const std::function<CWasserFormular*(QMdiArea*, T*, bool)>& fabrik, QMdiArea* mdi,
                                T* satz, bool neu, const char* objektname, const QString& titel)
{
    if (!fabrik) {
        melde_wasser_nicht_verfuegbar(titel);
        return nullptr;
    }
    CWasserFormular* formular = fabrik(mdi, satz, neu);
    // A factory that returns null ends the call silently; the box is kept for a factory that was
    // never registered.
    if (!formular) return nullptr;
    if (QWidget* w = formular->gib_widget()) w->setObjectName(QLatin1String(objektname));
    formular->zeige_als_fenster();
    return formular;
}

}  // namespace

// Looks at all widgets of the application and counts the forms by the record they hold, so a form
// without a record counts nowhere. A network counts as edited in write mode, a fault when it is
// not write-protected. Three network forms with one in write mode and one protected fault form
// give 3, 1, 1, 0. Callers may pass null for a number they do not need.
void CUX_Wasser::zaehle_offene_fenster(int* netzfenster, int* netze_in_bearbeitung, int* stoerungsfenster,
                                       int* stoerungen_in_bearbeitung) const
{
    int nf = 0, nb = 0, sf = 0, sb = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        CWasserFormular* f = als_wasserformular(w);
        if (!f) continue;
        if (CWasserNetz* netz = f->gib_netz()) {
            ++nf;
            if (netz->ist_im_schreibmodus()) ++nb;
        } else if (CWasserStoerung* stoerung = f->gib_stoerung()) {
            ++sf;
            if (!stoerung->ist_schreibgeschuetzt()) ++sb;
        }
    }
    if (netzfenster) *netzfenster = nf;
    if (netze_in_bearbeitung) *netze_in_bearbeitung = nb;
    if (stoerungsfenster) *stoerungsfenster = sf;
    if (stoerungen_in_bearbeitung) *stoerungen_in_bearbeitung = sb;
}

void CUX_Wasser::SlotNeuesAktFenster(QMdiSubWindow* widget)
{
    // Null, which QMdiArea reports when no sub-window is active, and a sub-window without content
    // are both ignored.
    if (widget && widget->widget()) setze_aktionen_fuer_fenster(widget->widget());
}

void CUX_Wasser::aktualisiere_aktives_fenster()
{
    if (QMdiArea* mdi = gib_mdi_bereich())
        if (QMdiSubWindow* fenster = mdi->activeSubWindow()) SlotNeuesAktFenster(fenster);
}

// Returns true for a fault form; a network form and a foreign widget both give false, so false
// does not mean that nothing was enabled. All five record actions are switched off first, so that
// none stays usable from a form of the other kind.
bool CUX_Wasser::setze_aktionen_fuer_fenster(QWidget* widget)
{
    for (CQAction* a :
         {fa_kopiere_netz, fa_loesche_netz, fa_loesche_netz_stoerungen, fa_kopiere_stoerung, fa_loesche_stoerung})
        if (a) a->setEnabled(false);
    CWasserFormular* f = als_wasserformular(widget);
    if (!f) return false;
    if (f->ist_stoerungsformular()) {
        fa_kopiere_stoerung->setEnabled(true);
        fa_loesche_stoerung->setEnabled(true);
        if (fdock) {
            // The dock follows the window: its tab is switched before the record's item is
            // selected in the tree of that tab.
            fdock->setze_tab(1);
            if (CWasserStoerung* s = f->gib_stoerung()) fdock->zeige_stoerung(s);
        }
        return true;
    }
    fa_kopiere_netz->setEnabled(true);
    fa_loesche_netz->setEnabled(true);
    fa_loesche_netz_stoerungen->setEnabled(true);
    if (fdock) {
        fdock->setze_tab(0);
        if (CWasserNetz* n = f->gib_netz()) fdock->zeige_netz(n);
    }
    return false;
}

// Compares addresses, since the caller hands over an untyped pointer. A cast to a base class can
// shift the address, so each record is compared both as itself and as its item interface; with one
// comparison alone, a pointer from the other source could miss an open form and the record would
// be opened twice.
bool CUX_Wasser::zeige_offenes_fenster(const void* datensatz)
{
    if (!datensatz) return false;
    return fokussiere_fenster([datensatz](QWidget* w) {
               CWasserFormular* f = als_wasserformular(w);
               if (!f) return false;
               const CWasserStoerung* s = f->gib_stoerung();
               // A fault is known to the tree by its item interface.
               if (s && (static_cast<const void*>(s) == datensatz
                         || static_cast<const void*>(static_cast<const CWasserItemInterface*>(s)) == datensatz))
                   return true;
               const CWasserNetz* n = f->gib_netz();
               return n && (static_cast<const void*>(n) == datensatz
                            || static_cast<const void*>(static_cast<const CWasserItemInterface*>(n)) == datensatz);
           })
           != nullptr;
}

void CUX_Wasser::oeffne_netzfenster(CWasserNetz* netz, bool neu)
{
    if (!netz) return;
    // A record gets a second form only if none is open for it. The tree selection and the actions
    // are refreshed in both cases.
    if (!zeige_offenes_fenster(netz))
        zeige_formular(gib_wasser_netzformular(), gib_mdi_bereich(), netz, neu, "CNetzfenster", tr("Netzdaten"));
    if (fdock) fdock->zeige_netz(netz);
    aktualisiere_aktives_fenster();
}

void CUX_Wasser::oeffne_stoerungsfenster(CWasserStoerung* stoerung, bool neu)
{
    if (!stoerung) return;
    if (!zeige_offenes_fenster(stoerung))
        zeige_formular(gib_wasser_stoerungformular(), gib_mdi_bereich(), stoerung, neu, "CStoerungsfenster",
                       tr("Störungsdaten"));
    // The fault's tree item is selected through this call, which ends in
    // setze_aktionen_fuer_fenster; the network variant also selects its item directly.
    aktualisiere_aktives_fenster();
}

void CUX_Wasser::aktualisiere_datenbaum()
{
    if (fdock) fdock->aktualisiere_baeume();
}

CWasserNetz* CUX_Wasser::gib_aktives_netz() const
{
    CWasserFormular* f = als_wasserformular(gib_aktives_fensterwidget());
    return f ? f->gib_netz() : nullptr;
}

CWasserStoerung* CUX_Wasser::gib_aktive_stoerung()
{
    CWasserFormular* f = als_wasserformular(gib_aktives_fensterwidget());
    if (!f || !f->gib_stoerung()) return nullptr;
    // The typed comment and the document lists are moved into the record before it is returned, so
    // callers work with what the form shows. This is why the method is not const.
    f->uebernimm_texte();
    return f->gib_stoerung();
}

void CUX_Wasser::schliesse_aktives_fenster()
{
    QWidget* widget = gib_aktives_fensterwidget();
    if (!widget) return;
    // The parent is looked up while the form still exists. Deleting the sub-window takes the form
    // along as its child; a form without one is deleted itself. Deletion is immediate, because
    // loesche_netz deletes the record shown right afterwards.
    auto* fenster = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
    widget->close();
    if (fenster) delete fenster;
    else delete widget;
}
