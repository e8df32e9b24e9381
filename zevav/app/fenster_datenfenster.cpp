// Opening, finding and closing the data windows of the electricity module:
// the MDI area's sub-window list is the only registry, searched by record
// identity.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/maximo.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>

namespace {

// Compared through QObject::inherits(), so the form classes need not be included here. Each text
// must equal the class name known to Qt's meta-object system; derived classes match too.
const char* const STOERUNGSFORM = "CStoerungserfassungWidgetImpl";
const char* const NETZFORM = "CNetzDat";
const char* const SCHADENSFORM = "CSchadenErfassungWidget";
const char* const REGIONSFORM = "CRegionErfassungWidget";

// Without the hook every form looks as if it held no record.
SFormDatensatz gib_inhalt(QWidget* form)
{
    const auto& hook = gib_zevav_anbindung().gib_formdatensatz;
    return form && hook ? hook(form) : SFormDatensatz();
}

// Returns a snapshot, so callers may delete windows while looping over it. Sub-windows without an
// inner widget are left out, and without an MDI area the list is empty.
std::vector<QWidget*> gib_formen()
{
    std::vector<QWidget*> formen;
    QMdiArea* mdi = gib_modul_mdi();
    if (!mdi) return formen;
    for (QMdiSubWindow* fenster : mdi->subWindowList())
        if (QWidget* form = fenster->widget()) formen.push_back(form);
    return formen;
}

// form must not be null. A form outside any sub-window only receives the focus.
void fokussiere(QWidget* form)
{
    if (auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        fenster->show();
        if (QMdiArea* mdi = fenster->mdiArea()) mdi->setActiveSubWindow(fenster);
    }
    form->setFocus();
}

// Reuses the form's sub-window or wraps the form in a new one; without an MDI area the form opens
// as a window of its own.
void zeige_form(QWidget* form)
{
    QMdiArea* mdi = gib_modul_mdi();
    auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!fenster && mdi) fenster = mdi->addSubWindow(form);
    if (!fenster) {
        form->show();
        return;
    }
    // The form needs its own show(), since an explicitly hidden child stays hidden when its
    // sub-window appears.
    form->show();
    if (ist_mdi_fenster_maximiert())
        fenster->showMaximized();
    else
        fenster->show();
    if (QMdiArea* bereich = fenster->mdiArea()) bereich->setActiveSubWindow(fenster);
}

void nicht_verfuegbar(const char* funktion)
{
    meldung_nicht_implementiert(QString::fromLatin1(funktion));
}

}  // namespace

// Compares object identity through the common base class, not keys: a second object with the same
// key is not found. Only fault and network forms take part, so other records give false even while
// a form shows them.
bool CUX_Zevav::fokussiere_fenster(CItemInterface* datensatz)
{
    if (!datensatz) return false;
    for (QWidget* form : gib_formen()) {
        const SFormDatensatz d = gib_inhalt(form);
        const bool zeigt = (form->inherits(STOERUNGSFORM) && d.stoerung &&
                            static_cast<CItemInterface*>(d.stoerung) == datensatz) ||
                           (form->inherits(NETZFORM) && d.netz &&
                            static_cast<CItemInterface*>(d.netz.get()) == datensatz);
        if (zeigt) {
            fokussiere(form);
            return true;
        }
    }
    return false;
}

// Also brings the window found to the front; suche_stoerungsfenster() leaves that to the caller. A
// null argument matches a fault form that holds no fault.
QWidget* CUX_Zevav::finde_stoerungsfenster(CStoerung* stoerung)
{
    for (QWidget* form : gib_formen()) {
        if (form->inherits(STOERUNGSFORM) && gib_inhalt(form).stoerung == stoerung) {
            fokussiere(form);
            return form;
        }
    }
    return nullptr;
}

QWidget* CUX_Zevav::suche_stoerungsfenster(CStoerung* stoerung, bool fokus)
{
    for (QWidget* form : gib_formen()) {
        if (form->inherits(STOERUNGSFORM) && gib_inhalt(form).stoerung == stoerung) {
            if (fokus) fokussiere(form);
            return form;
        }
    }
    return nullptr;
}

// More than a getter: the hook uebernimm_formwerte runs on the form before its fault is read, so
// calling this can change data.
CStoerung* CUX_Zevav::gib_aktive_stoerung()
{
    QMdiArea* mdi = gib_modul_mdi();
    // currentSubWindow() still answers while the application is inactive, when activeSubWindow()
    // may give null.
    QMdiSubWindow* fenster = mdi ? mdi->currentSubWindow() : nullptr;
    QWidget* form = fenster ? fenster->widget() : nullptr;
    if (!form || !form->inherits(STOERUNGSFORM)) return nullptr;
    if (const auto& uebernimm = gib_zevav_anbindung().uebernimm_formwerte) uebernimm(form);
    return gib_inhalt(form).stoerung;
}

std::shared_ptr<CGGDatensatzBasis> CUX_Zevav::gib_aktives_netz()
{
    QMdiArea* mdi = gib_modul_mdi();
    QMdiSubWindow* fenster = mdi ? mdi->currentSubWindow() : nullptr;
    QWidget* form = fenster ? fenster->widget() : nullptr;
    if (!form || !form->inherits(NETZFORM)) return {};
    return gib_inhalt(form).netz;
}

namespace {

// Opens the network form; virtuell_pruefen false: a virtual network without
// the type check.
void oeffne_netzform(CUX_Zevav& modul, const std::shared_ptr<CGGDatensatzBasis>& netz, bool typ_pruefen)
{
    // A network that is already open only gets its window focused; the type check and the toolbar
    // update are then skipped.
    if (!netz || modul.fokussiere_fenster(netz.get())) return;
    // Stays true without the type check. With it, a CGGDatensatz gives false, a
    // CGGDatensatzVirtuell keeps true, and any other type is logged, reported and not opened.
    bool virtuell = true;
    if (typ_pruefen) {
        if (std::dynamic_pointer_cast<CGGDatensatz>(netz)) {
            virtuell = false;
        } else if (!std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) {
            CQCat::gib_instanz()->error(
                CQString("o2_client_netzmaske(): Falscher Typ des Zeigers der übergebenen Daten"));
            CQMessageBox::critical(gib_hauptwidget(), CQString("Fehler"),
                                   CQString("Falscher Typ der übergebenen Daten (Netz existiert nicht mehr)"));
            return;
        }
    }
    const auto& erzeuge = gib_zevav_anbindung().erzeuge_netzform;
    if (!erzeuge) {
        nicht_verfuegbar("o2_client_netzmaske()");
        return;
    }
    // The form may be null, in which case nothing is shown and the toolbars stay as they are.
    QWidget* form = erzeuge(gib_modul_mdi(), netz, virtuell);
    if (!form) return;
    zeige_form(form);
    modul.aktualisiere_toolbars();
}

}  // namespace

void CUX_Zevav::o2_client_netzmaske(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    oeffne_netzform(*this, netz, true);
}

void CUX_Zevav::zeige_neues_virtuelles_netz(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    oeffne_netzform(*this, netz, false);
}

// Does not look for an open form first, because fokussiere_fenster() knows no region forms; each
// call asks the hook for one.
void CUX_Zevav::zeige_region(CRegion* region, int option)
{
    const auto& erzeuge = gib_zevav_anbindung().erzeuge_regionsform;
    if (!erzeuge) {
        nicht_verfuegbar("zeige_region()");
        return;
    }
    if (QWidget* form = erzeuge(gib_modul_mdi(), CQString("CRegionfenster"), region, option)) zeige_form(form);
}

void CUX_Zevav::zeige_standort(CStandort* standort, int option)
{
    const auto& erzeuge = gib_zevav_anbindung().erzeuge_standortform;
    if (!erzeuge) {
        nicht_verfuegbar("zeige_standort()");
        return;
    }
    if (QWidget* form = erzeuge(gib_modul_mdi(), CQString("CStandortfenster"), standort, option))
        zeige_form(form);
}

// stoerung may be null; the search is skipped and the hook gets no record. If the fault is already
// open, its window comes forward and modus and bearbeiten have no effect. Otherwise the form is
// created, switched to editing if asked and still write-protected, and only then shown: with
// bearbeiten, modus 0 becomes 1, while 2 stays 2.
void CUX_Zevav::oeffne_stoerungsfenster(CStoerung* stoerung, unsigned char modus, bool bearbeiten)
{
    if (stoerung && fokussiere_fenster(stoerung)) return;
    const SZevavAnbindung& a = gib_zevav_anbindung();
    if (!a.erzeuge_stoerungsform) {
        nicht_verfuegbar("oeffne_stoerungsfenster()");
        return;
    }
    // Without the job-order database the refresh only logs that.
    if (stoerung && gib_ovmisc_kundenversion() == 10) CImport::ImpMAXIMOAuftragststatus(*stoerung);
    QWidget* form = a.erzeuge_stoerungsform(gib_modul_mdi(), CQString("CStoerungsfenster"), stoerung, modus);
    if (!form) return;
    // Editing is asked for: mode 0 would end it, so it starts with 1.
    if (bearbeiten && stoerung && stoerung->ist_schreibgeschuetzt() && a.setze_bearbeitungsmodus)
        a.setze_bearbeitungsmodus(form, modus == 0 ? 1 : modus);
    zeige_form(form);
}

namespace {

// Common path of the three short-message windows, which differ in the number art and in the data
// passed on. funktion only serves the notice shown when the hook is not set.
void oeffne_kurzmeldung(CStoerung* stoerung, int art, const QVariant& daten, const char* funktion)
{
    const auto& erzeuge = gib_zevav_anbindung().erzeuge_kurzmeldungsform;
    if (!erzeuge) {
        nicht_verfuegbar(funktion);
        return;
    }
    if (QWidget* form = erzeuge(gib_modul_mdi(), CQString("CKurzmeldungsfenster"), art, stoerung, daten))
        zeige_form(form);
}

}  // namespace

void CUX_Zevav::oeffne_tickerfenster(CStoerung* stoerung)
{
    // The ticker window passes an empty QVariant, as it takes no data from its caller.
    oeffne_kurzmeldung(stoerung, 3, QVariant(), "oeffne_tickerfenster()");
}

void CUX_Zevav::oeffne_kurzmeldungsfenster(CStoerung* stoerung, const QVariant& daten)
{
    oeffne_kurzmeldung(stoerung, 2, daten, "oeffne_kurzmeldungsfenster()");
}

void CUX_Zevav::oeffne_wartenfenster(CStoerung* stoerung, const QVariant& daten)
{
    oeffne_kurzmeldung(stoerung, 25, daten, "oeffne_wartenfenster()");
}

// art selects the forms: 0 all four kinds, 1 networks, 2 faults, 3 damage, 5 regions; another
// value closes none. erzwingen matters only with 0: (false, 0) closes just the forms being edited,
// (true, 0) all of them, and (false, 2) every fault form just like (true, 2).
void CUX_Zevav::schliesse_datenfenster(bool erzwingen, int art)
{
    const bool netze = art == 0 || art == 1;
    const bool stoerungen = art == 0 || art == 2;
    const bool schaeden = art == 0 || art == 3;
    const bool regionen = art == 0 || art == 5;
    const bool selektiv = art == 0 && !erzwingen;
    if (art == 0)
        for (int liste : {0, 1, 3}) vergiss_listenfenster(liste);

    // Runs over a snapshot, so deleting windows inside the loop is possible. Deleting a sub-window
    // also deletes the form inside it, which is why only a form without one is deleted directly.
    for (QWidget* form : gib_formen()) {
        const bool ist_stoerung = form->inherits(STOERUNGSFORM);
        const bool nimmt_teil = (netze && form->inherits(NETZFORM)) || (stoerungen && ist_stoerung) ||
                                (schaeden && form->inherits(SCHADENSFORM)) ||
                                (regionen && form->inherits(REGIONSFORM));
        if (!nimmt_teil) continue;
        // Being edited is read differently per kind: a fault counts when it is not
        // write-protected, a network by its write status, and damage and region forms by the flags
        // the hook reports.
        if (selektiv) {
            const SFormDatensatz d = gib_inhalt(form);
            bool bearbeitet = false;
            if (ist_stoerung)
                bearbeitet = d.stoerung && !d.stoerung->ist_schreibgeschuetzt();
            else if (form->inherits(NETZFORM))
                bearbeitet = d.netz && d.netz->gib_schreibstatus();
            else
                bearbeitet = d.hat_datensatz && d.in_bearbeitung;
            if (!bearbeitet) continue;
            // d.stoerung cannot be null here, because a fault form only counts as edited when it
            // holds one.
            if (ist_stoerung)
                CQCat::gib_instanz()->info(CQString("Sichern Störung %1").arg(d.stoerung->gib_schluessel_text()));
        }
        // The form detaches itself from its record when it is destroyed.
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            delete fenster;
        else
            delete form;
    }
    // Lets pending events such as repaints run before the caller goes on, while clicks and keys
    // stay queued and cannot interfere halfway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// For a single kind the first argument makes no difference; forms being edited are closed as well.
void CUX_Zevav::schliesse_netzfenster() { schliesse_datenfenster(true, 1); }

void CUX_Zevav::schliesse_stoerungsfenster() { schliesse_datenfenster(true, 2); }

void CUX_Zevav::SchliesseAlleSchadFenster()
{
    meldung_nie_implementiert(QStringLiteral("SchliesseAlleSchadFenster()"));
}
