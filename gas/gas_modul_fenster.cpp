// The gas record windows: opening or focusing a record's form, the record
// actions that follow the active window, browsing between faults.
#include "gas/cux_gas.h"

#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Tree-order browsing is refused above this number of loaded faults.
constexpr size_t MAX_BAUMBLAETTERN = 10000;
// Plays two parts: abstand returns it for times that cannot be compared, and
// finde_nachbar_nach_meldezeit starts its minimum with it. As the search asks for a strictly
// smaller value, such a fault cannot be chosen.
constexpr long long KEIN_ABSTAND = 99999999;

void info_box(const QString& titel, const QString& text)
{
    CQMessageBox::information(gib_hauptwidget(), CQString(titel), CQString(text));
}

// Creates a form through the factory registered for its kind. An empty factory gives a message and
// null. The form is returned without being shown, so each caller calls zeige_im_fenster itself and
// can prepare the form before that, as zeige_stoerung does with the write permission.
template <typename T>
CGasFormular* zeige_formular(const std::function<CGasFormular*(QMdiArea*, T*, bool)>& fabrik, QMdiArea* mdi, T* satz,
                             bool neu, const char* objektname, const QString& titel)
{
    if (!fabrik) {
        melde_nicht_verfuegbar(titel);
        return nullptr;
    }
    CGasFormular* formular = fabrik(mdi, satz, neu);
    // Both tests are needed: the factory may return null, and a form may have no widget to name.
    if (formular && formular->gib_widget()) formular->gib_widget()->setObjectName(QLatin1String(objektname));
    return formular;
}

}  // namespace

// Counts the open gas forms by kind, and within each kind those being edited. Two fault forms, one
// of them in editing, give stoerungen 2 and stoerungen_in_bearbeitung 1.
SGasFormularZahlen zaehle_gasformulare()
{
    SGasFormularZahlen z;
    // Goes through every widget of the application, child widgets and separate windows included,
    // not just the MDI area. als_gasformular gives null for whatever is not a gas form.
    for (QWidget* w : QApplication::allWidgets()) {
        CGasFormular* f = als_gasformular(w);
        if (!f) continue;
        const bool bearbeitung = f->ist_in_bearbeitung();
        switch (f->gib_formularart()) {
        case EGasFormularArt::netz:
            ++z.netze;
            if (bearbeitung) ++z.netze_in_bearbeitung;
            break;
        case EGasFormularArt::stoerung:
            ++z.stoerungen;
            if (bearbeitung) ++z.stoerungen_in_bearbeitung;
            break;
        case EGasFormularArt::odorierung:
            ++z.odorierungen;
            if (bearbeitung) ++z.odorierungen_in_bearbeitung;
            break;
        // Short messages are left out of the numbers on purpose of the structure, which has no
        // field for them here; the case keeps the switch complete.
        case EGasFormularArt::kurzmeldung: break;
        }
    }
    return z;
}

void CUX_Gas::SlotNeuesAktFenster(QMdiSubWindow* fenster)
{
    // Without a window, or with an empty one, the actions keep the state they had.
    if (fenster && fenster->widget()) aktualisiere_aktionen(fenster->widget());
}

// Fits the record actions and the data tree to the active window. Everything is switched off first
// and then the group of the form's kind switched on, so a foreign widget or a short message leaves
// all of them off. Going from a net to a fault turns 17, 18 and 19 off and 21, 22 and 23 on.
void CUX_Gas::aktualisiere_aktionen(QWidget* widget)
{
    const bool oesterreich = ist_oesterreich_variante();
    // Numbers without an action are passed over, so a menu need not contain all of them.
    auto schalte = [this](std::initializer_list<int> nummern, bool an) {
        for (int n : nummern)
            if (CQAction* a = gib_aktion(n)) a->setEnabled(an);
    };
    schalte({17, 18, 19, 21, 22, 23}, false);
    // In the Austrian variant 26, 28 and 29 are not touched at all, neither here nor in the
    // odorisation case below.
    if (!oesterreich) schalte({26, 28, 29}, false);

    CGasFormular* f = als_gasformular(widget);
    if (!f) return;
    switch (f->gib_formularart()) {
    case EGasFormularArt::stoerung:
        schalte({21, 22, 23}, true);
        if (fdatendock) {
            // The tab is changed before the record is selected: 0 for nets, 1 for faults, 2 for
            // odorisations. The tab follows even if the form has no record to select.
            fdatendock->setze_baumtab(1);
            if (CGasStoerung* s = f->gib_stoerung()) fdatendock->waehle_stoerung(s);
        }
        break;
    case EGasFormularArt::netz:
        schalte({17, 18, 19}, true);
        if (fdatendock) {
            fdatendock->setze_baumtab(0);
            if (CGasNetz* n = f->gib_netz()) fdatendock->waehle_netz(n);
        }
        break;
    case EGasFormularArt::odorierung:
        if (oesterreich) break;
        schalte({26, 28, 29}, true);
        if (fdatendock) {
            fdatendock->setze_baumtab(2);
            if (COdorierung* o = f->gib_odorierung()) fdatendock->waehle_odorierung(o);
        }
        break;
    case EGasFormularArt::kurzmeldung: break;
    }
}

CGasFormular* CUX_Gas::gib_aktives_formular() const { return als_gasformular(gib_aktives_fensterwidget()); }

// Brings the window of a record to the front and tells whether there was one. Comparing plain
// addresses lets one method serve nets, faults and odorisations. The kind of form is not looked
// at, which is the difference from gib_stoerungsfenster.
bool CUX_Gas::aktiviere_fenster_zu(const void* datensatz)
{
    // Needed because a form returns null for a record it does not hold; a null argument would
    // match such a form.
    if (!datensatz) return false;
    return fokussiere_fenster([datensatz](QWidget* w) {
               CGasFormular* f = als_gasformular(w);
               if (!f) return false;
               return static_cast<const void*>(f->gib_stoerung()) == datensatz
                      || static_cast<const void*>(f->gib_netz()) == datensatz
                      || static_cast<const void*>(f->gib_odorierung()) == datensatz;
           })
           != nullptr;
}

// Finds the fault's own form, leaving out short messages for the same fault. The lookup has a side
// effect: it goes through fokussiere_fenster, so the window found also gets the focus.
CGasFormular* CUX_Gas::gib_stoerungsfenster(CGasStoerung* stoerung)
{
    QWidget* w = fokussiere_fenster([stoerung](QWidget* w) {
        CGasFormular* f = als_gasformular(w);
        return f && f->gib_formularart() == EGasFormularArt::stoerung && f->gib_stoerung() == stoerung;
    });
    return als_gasformular(w);
}

// Opens the net's form, or focuses the one already open, so a net does not get a second form this
// way. neu matters just for a newly made form. Tree selection and window state are brought up to
// date in both cases, also when no form could be made.
void CUX_Gas::zeige_netz(CGasNetz* netz, bool neu)
{
    if (!netz) return;
    if (!aktiviere_fenster_zu(netz)) {
        if (CGasFormular* f = zeige_formular(gib_gas_netzformular(), gib_mdi_bereich(), netz, neu, "CNetzfenster",
                                             tr("Netzdaten")))
            f->zeige_im_fenster();
    }
    if (fdatendock) fdatendock->waehle_netz(netz);
    aktualisiere_fensterzustand();
}

// Same steps as in zeige_netz, with the factory, object name and tree selection for odorisations.
void CUX_Gas::zeige_odorierung(COdorierung* odorierung, bool neu)
{
    if (!odorierung) return;
    if (!aktiviere_fenster_zu(odorierung)) {
        if (CGasFormular* f = zeige_formular(gib_gas_odorierungformular(), gib_mdi_bereich(), odorierung, neu,
                                             "COdorierungfenster", tr("Odorierungen")))
            f->zeige_im_fenster();
    }
    if (fdatendock) fdatendock->waehle_odorierung(odorierung);
    aktualisiere_fensterzustand();
}

// Like zeige_netz, but without selecting the fault in the tree here; that happens through
// aktualisiere_fensterzustand, once the fault's form is the active window.
void CUX_Gas::zeige_stoerung(CGasStoerung* stoerung, bool neu, bool bearbeiten)
{
    if (!stoerung) return;
    if (!aktiviere_fenster_zu(stoerung)) {
        if (CGasFormular* f = zeige_formular(gib_gas_stoerungformular(), gib_mdi_bereich(), stoerung, neu,
                                             "CStoerungsfenster", tr("Störung"))) {
            // Write permission is asked for before the window appears, and left alone if the fault
            // has it already, since another toggle is not wanted then. A fault whose window was
            // already open is just focused, and bearbeiten has no effect.
            if (bearbeiten && !stoerung->hat_schreibberechtigung()) f->schreibberechtigung_toggled(true);
            f->zeige_im_fenster();
        }
    }
    aktualisiere_fensterzustand();
}

// Does not look for an open window first, so each call makes a new form.
void CUX_Gas::zeige_kurzmeldung(CGasStoerung* stoerung, bool neu)
{
    if (!stoerung) return;
    if (CGasFormular* f = zeige_formular(gib_gas_kurzmeldungformular(), gib_mdi_bereich(), stoerung, neu,
                                         "CKurzmeldungsfenster", tr("Störung")))
        f->zeige_im_fenster();
}

// Returns the fault of the active form after taking over the form's inputs, so the caller sees
// what the user has typed. The getters for net and odorisation do not do this. Null if another
// kind of window, or none, is active.
CGasStoerung* CUX_Gas::gib_aktive_stoerung()
{
    CGasFormular* f = gib_aktives_formular();
    if (!f || f->gib_formularart() != EGasFormularArt::stoerung) return nullptr;
    f->uebernehme_eingaben();
    return f->gib_stoerung();
}

CGasNetz* CUX_Gas::gib_aktives_netz()
{
    CGasFormular* f = gib_aktives_formular();
    return f && f->gib_formularart() == EGasFormularArt::netz ? f->gib_netz() : nullptr;
}

COdorierung* CUX_Gas::gib_aktive_odorierung()
{
    CGasFormular* f = gib_aktives_formular();
    return f && f->gib_formularart() == EGasFormularArt::odorierung ? f->gib_odorierung() : nullptr;
}

namespace {

// Seconds from von to bis. If one of the times is invalid the result is KEIN_ABSTAND, so faults
// without a report time drop out of the search.
long long abstand(const CZeitVDN& von, const CZeitVDN& bis)
{
    if (von.ist_ungueltig() || bis.ist_ungueltig()) return KEIN_ABSTAND;
    return static_cast<long long>(CZeitVDN::gib_differenz_sekunden(bis, von));
}

}  // namespace

// Finds the fault reported closest after or before the current one by going through the whole
// list, which need not be sorted. With the current fault at 10:00 and others at 09:50, 10:05 and
// 10:30, forward gives distances of -600, 300 and 1800, so 10:05 wins; backward gives 600, -300
// and -1800, so 09:50 wins.
CGasStoerung* finde_nachbar_nach_meldezeit(const CGasStoerung* aktuell, bool vorwaerts,
                                          const std::vector<CGasStoerung*>& stoerungen)
{
    if (!aktuell) return nullptr;
    const CZeitVDN t0 = aktuell->gib_zeit(e_gs_v_meld_zeit);
    CGasStoerung* bester = nullptr;
    long long kleinster = KEIN_ABSTAND;
    for (CGasStoerung* s : stoerungen) {
        if (s == aktuell) continue;
        const CZeitVDN t = s->gib_zeit(e_gs_v_meld_zeit);
        // Swapping the arguments turns the sign, so for both directions a positive distance means
        // "on the wanted side".
        const long long d = vorwaerts ? abstand(t0, t) : abstand(t, t0);
        // Negative distances lie on the wrong side. The strict comparison keeps the first fault in
        // the list when two are equally far away.
        if (d >= 0 && d < kleinster) {
            kleinster = d;
            bester = s;
        }
    }
    return bester;
}

// Browses to the neighbouring fault: ordnung 0 follows the tree, any other value the report time.
// The tree may be asked with no fault open, and the data dock decides on the answer; by report
// time a fault must be open, as its time is the starting point.
void CUX_Gas::blaettere_stoerung(bool vorwaerts, int ordnung)
{
    CGasStoerung* aktuell = gib_aktive_stoerung();
    CGasStoerung* ziel = nullptr;
    if (ordnung == 0) {
        // Refused before the wait cursor is set, so this return has nothing to reset.
        if (CGasStoerung::geladene_stoerungen().size() > MAX_BAUMBLAETTERN) {
            info_box(tr("Störungsbaum"), tr("Blättern in Störungen bei ausgeschaltetem Störungsbaum nicht möglich!"));
            return;
        }
        setze_wartecursor(true);
        if (fdatendock) ziel = vorwaerts ? fdatendock->naechste_stoerung(aktuell) : fdatendock->vorige_stoerung(aktuell);
    } else if (aktuell) {
        setze_wartecursor(true);
        ziel = finde_nachbar_nach_meldezeit(aktuell, vorwaerts, CGasStoerung::geladene_stoerungen());
    }

    if (ziel) {
        // If the target already has a window, that one gets the focus and the current window
        // stays. Otherwise the current fault's window is closed before the target's is opened, so
        // that paging through faults does not pile up windows.
        if (!aktiviere_fenster_zu(ziel)) {
            if (aktuell)
                if (CGasFormular* alt = gib_stoerungsfenster(aktuell)) alt->gib_widget()->close();
            if (CGasFormular* f = zeige_formular(gib_gas_stoerungformular(), gib_mdi_bereich(), ziel, false,
                                                 "CStoerungsfenster", tr("Störung")))
                f->zeige_im_fenster();
        }
        setze_wartecursor(false);
        return;
    }
    // Also reached when no wait cursor was set, by report time without an open fault. It has to
    // come before the message box.
    setze_wartecursor(false);
    if (vorwaerts)
        info_box(tr("Nächste Störung"),
                 tr("Keine Störung in Vorwärtsrichtung vorhanden\nevt. in Rückwärtsrichtung versuchen"));
    else
        info_box(tr("Vorige Störung"),
                 tr("Keine Störung in Rückwärtsrichtung vorhanden\nevt. in Vorwärtsrichtung versuchen"));
}

// Repeats for the active window what a window change does, then restores the toolbars from the
// saved setting. Methods that open or delete records call it at their end.
void CUX_Gas::aktualisiere_fensterzustand()
{
    if (QMdiArea* mdi = gib_mdi_bereich())
        if (QMdiSubWindow* aktiv = mdi->activeSubWindow()) SlotNeuesAktFenster(aktiv);
    const CQString zustand = gib_sv_gas_toolbareingeblendet().gib_qwert();
    // An empty setting means that no toolbar state has been saved; the toolbars then stay as they
    // are.
    if (zustand.isEmpty()) return;
    setze_toolbar_zustaende(zustand);
}
