/*
 * Passes records to the dock trees, counts the open data forms by walking the application's
 * widgets, and remembers list windows as weak pointers. Hooks and services are fetched anew on
 * each call, and one that is not set makes the function do nothing or give a neutral result. A
 * caller stores a list window through the reference from gib_listenfenster;
 * aktualisiere_listenfenster later rebuilds it if it still exists.
 */
#include "zevav/app/fenster_hilfen.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QApplication>
#include <QMdiArea>

namespace {

void fuege_in_baum_ein(int modus, CItemInterface* datensatz)
{
    const auto& dienste = gib_komponentenbaum_dienste();
    if (!datensatz || !dienste.gib_dockbaum) return;
    if (CClientKomponentenBaum* baum = dienste.gib_dockbaum(modus)) baum->fuege_datensatz_ein(datensatz, true);
}

// A fault decides by its write protection, otherwise a network by its write state; a form with
// neither falls back on the flags in the hook's result. Without the hook no form counts as being
// edited.
bool ist_in_bearbeitung(QWidget* form)
{
    const auto& hook = gib_zevav_anbindung().gib_formdatensatz;
    if (!hook) return false;
    const SFormDatensatz d = hook(form);
    if (d.stoerung) return !d.stoerung->ist_schreibgeschuetzt();
    if (d.netz) return d.netz->gib_schreibstatus();
    return d.hat_datensatz && d.in_bearbeitung;
}

// Slots 0, 1 and 2 hold kinds 0, 1 and 3. A QPointer turns null when its window is destroyed, so a
// closed window leaves no dangling entry.
QPointer<QWidget> flisten[3];

}  // namespace

void zeige_netz_im_datenbaum(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    fuege_in_baum_ein(CClientKomponentenBaum::NETZBAUM, netz.get());
}

void CUX_Zevav::zeige_im_datenbaum(CStoerung* stoerung)
{
    fuege_in_baum_ein(CClientKomponentenBaum::STOERUNGSBAUM, stoerung);
}

void zaehle_offene_fenster(int& netzformen, int& netzformen_in_bearbeitung, int& stoerungsformen,
                           int& stoerungsformen_in_bearbeitung, int& schadensformen,
                           int& schadensformen_in_bearbeitung)
{
    netzformen = netzformen_in_bearbeitung = stoerungsformen = stoerungsformen_in_bearbeitung = 0;
    schadensformen = schadensformen_in_bearbeitung = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        int* anzahl = nullptr;
        int* bearbeitet = nullptr;
        // inherits() compares class names as text, so renaming one of these classes would leave
        // its count at 0 without a build error.
        if (w->inherits("CNetzDat")) {
            anzahl = &netzformen;
            bearbeitet = &netzformen_in_bearbeitung;
        } else if (w->inherits("CStoerungserfassungWidgetImpl")) {
            anzahl = &stoerungsformen;
            bearbeitet = &stoerungsformen_in_bearbeitung;
        } else if (w->inherits("CSchadenErfassungWidget")) {
            anzahl = &schadensformen;
            bearbeitet = &schadensformen_in_bearbeitung;
        } else {
            continue;
        }
        ++*anzahl;
        if (ist_in_bearbeitung(w)) ++*bearbeitet;
    }
}

QPointer<QWidget>& gib_listenfenster(int art)
{
    // Other kinds get this shared dummy, emptied on each request, so that writing to the reference
    // never changes a remembered window.
    static QPointer<QWidget> keines;
    switch (art) {
    case 0: return flisten[0];
    case 1: return flisten[1];
    case 3: return flisten[2];
    default: keines.clear(); return keines;
    }
}

void aktualisiere_listenfenster()
{
    const auto& neu_bauen = gib_zevav_anbindung().baue_stoerungsliste_neu;
    QWidget* haupt = gib_hauptwidget();
    for (auto& liste : flisten) {
        if (!liste || !neu_bauen) continue;
        // isVisibleTo also holds while the main window itself is hidden, so such a list is still
        // rebuilt.
        if (haupt ? liste->isVisibleTo(haupt) : liste->isVisible()) neu_bauen(liste);
    }
}

void vergiss_listenfenster(int art)
{
    if (art == 0 || art == 1 || art == 3) gib_listenfenster(art).clear();
}

QMdiArea* gib_modul_mdi()
{
    if (QMdiArea* mdi = gib_mdi_bereich()) return mdi;
    CUX_Zevav* modul = gib_zevav_modul();
    return modul ? modul->fmdi : nullptr;
}
