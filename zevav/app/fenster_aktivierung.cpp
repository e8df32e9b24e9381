// Switching the electricity sector's user interface on and off inside the
// main window, locking its controls, discarding the loaded data and keeping
// a few entries and views current.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/struktur.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// Accepts null, so callers can pass menu entries that were never created.
void zeige(QAction* eintrag, bool an)
{
    if (eintrag) eintrag->setVisible(an);
}

void aktiviere(QWidget* w, bool an)
{
    if (w) w->setEnabled(an);
}

void aktiviere(QAction* a, bool an)
{
    if (a) a->setEnabled(an);
}

// Null without a dock or without the hook, so callers test the result before using it.
QDockWidget* gib_dock(CDockAuswahl* dock)
{
    const auto& hook = gib_zevav_anbindung().gib_dockwidget;
    return dock && hook ? hook(dock) : nullptr;
}

// The menu-bar entries of the customer menu (customer versions 1 and 17)
// and of the regulator menu, made by the menu rebuild; found by their
// titles.
std::vector<QAction*> gib_zusatzmenues(QMainWindow* fenster)
{
    std::vector<QAction*> eintraege;
    if (!fenster) return eintraege;
    const unsigned version = gib_ovmisc_kundenversion();
    for (QAction* eintrag : fenster->menuBar()->actions()) {
        // An entry without a menu has no title to compare and would be dereferenced as null below.
        if (!eintrag->menu()) continue;
        const QString titel = eintrag->menu()->title();
        // Titles must match exactly, including the ampersand of the shortcut. With customer
        // version 1 or 17 both customer titles match, with version 2 neither does; the regulator
        // titles match with any version.
        const bool kunde = (version == 1 || version == 17) &&
                           (titel == QLatin1String("&V.ADRO") || titel == QLatin1String("GrevtalWerk"));
        const bool regulierung =
            titel == QStringLiteral("Regulierungsbehörde") || titel == QLatin1String("Bundesnetzagentur");
        if (kunde || regulierung) eintraege.push_back(eintrag);
    }
    return eintraege;
}

}  // namespace

// A toolbar of the module leaves the main window remembering whether it was
// visible and where it stood; CQToolBar keeps that itself.
static void lege_toolbar_ab(CUX_Zevav& modul, QToolBar* leiste)
{
    if (!leiste) return;
    // A CQToolBar gets no entry in fabgelegte_toolbars; only plain toolbars are remembered there.
    if (auto* cq = qobject_cast<CQToolBar*>(leiste)) {
        cq->entferne_aus_fenster();
        return;
    }
    CUX_Zevav::SAbgelegteToolbar& merker = modul.fabgelegte_toolbars[leiste];
    // Must be read before hide() below. isHidden() reflects the bar's own state, so a bar inside a
    // main window that is not shown yet still counts as visible.
    merker.sichtbar = !leiste->isHidden();
    // The area is only known while the bar belongs to the window, so it is asked for before
    // removeToolBar().
    if (modul.fhauptfenster) merker.bereich = modul.fhauptfenster->toolBarArea(leiste);
    leiste->hide();
    leiste->setEnabled(false);
    if (modul.fhauptfenster) modul.fhauptfenster->removeToolBar(leiste);
}

static void stelle_toolbar_her(CUX_Zevav& modul, QToolBar* leiste)
{
    if (!leiste) return;
    if (auto* cq = qobject_cast<CQToolBar*>(leiste)) {
        cq->fuege_in_fenster_ein();
        return;
    }
    const auto merker = modul.fabgelegte_toolbars.find(leiste);
    // A bar without an entry was never put away: it is not added to the window again, just enabled
    // and shown.
    const bool abgelegt = merker != modul.fabgelegte_toolbars.end();
    if (abgelegt && modul.fhauptfenster) modul.fhauptfenster->addToolBar(merker->second.bereich, leiste);
    leiste->setEnabled(true);
    // Adding a bar to the window does not restore its visibility, so it is set here. A bar that
    // was hidden when it was put away stays hidden.
    leiste->setVisible(!abgelegt || merker->second.sichtbar);
    if (abgelegt) modul.fabgelegte_toolbars.erase(merker);
}

// Counterpart of blende_modul_aus(). The file menu has to be built again because switching off
// empties it, while the other menu entries were only hidden and just need showing. The extra menus
// are searched afresh on each call, since a menu rebuild can replace them.
void CUX_Zevav::blende_modul_ein()
{
    const SZevavAnbindung& a = gib_zevav_anbindung();
    setze_ux_modus(0);
    if (a.aktiviere_auswertungsschnittstelle) a.aktiviere_auswertungsschnittstelle();
    baue_dateimenue();
    for (QAction* eintrag : {feintrag_netz, feintrag_stoerung, feintrag_auswertung, feintrag_extras})
        zeige(eintrag, true);
    for (QAction* eintrag : gib_zusatzmenues(fhauptfenster)) zeige(eintrag, true);
    for (QToolBar* leiste : {static_cast<QToolBar*>(ftoolbar_netz), static_cast<QToolBar*>(ftoolbar_stoe),
                             static_cast<QToolBar*>(ftoolbar_tools)})
        stelle_toolbar_her(*this, leiste);
    if (a.gib_schadensmenue_eintrag) zeige(a.gib_schadensmenue_eintrag(), true);
    if (a.gib_schadenstoolbar) stelle_toolbar_her(*this, a.gib_schadenstoolbar(gib_schadensmodul()));
    if (fverwaltung && a.aktiviere_netzrechte) a.aktiviere_netzrechte(fverwaltung);
}

void CUX_Zevav::blende_modul_aus()
{
    const SZevavAnbindung& a = gib_zevav_anbindung();
    // Forced and for kind 0, so forms of the closable kinds go whether or not their record is
    // being edited.
    schliesse_datenfenster(true, 0);
    // Emptied, not cleared: the menu owns the module's file actions.
    if (QMenu* datei = ffensterobjekt ? ffensterobjekt->gib_dateimenue() : nullptr) leere_menue(datei);
    for (QAction* eintrag : {feintrag_netz, feintrag_stoerung, feintrag_auswertung, feintrag_extras})
        zeige(eintrag, false);
    for (QAction* eintrag : gib_zusatzmenues(fhauptfenster)) zeige(eintrag, false);
    for (QToolBar* leiste : {static_cast<QToolBar*>(ftoolbar_netz), static_cast<QToolBar*>(ftoolbar_stoe),
                             static_cast<QToolBar*>(ftoolbar_tools)})
        lege_toolbar_ab(*this, leiste);
    if (a.gib_schadensmenue_eintrag) zeige(a.gib_schadensmenue_eintrag(), false);
    if (a.gib_schadenstoolbar) lege_toolbar_ab(*this, a.gib_schadenstoolbar(gib_schadensmodul()));
    if (QDockWidget* dock = gib_dock(fdock)) {
        dock->hide();
        dock->setEnabled(false);
    }
}

void CUX_Zevav::beim_programmende()
{
    // Not forced: only windows whose record is being edited are closed here; the others stay open.
    schliesse_datenfenster(false, 0);
    speichere_einstellungen();
}

// Sets the state directly and keeps no count, so the last call decides: one call with false
// releases the controls however often they were locked. The dock is hidden rather than disabled.
void CUX_Zevav::sperre_bedienung(bool sperren)
{
    if (QDockWidget* dock = gib_dock(fdock)) dock->setVisible(!sperren);
    const bool an = !sperren;
    for (CQMenu* menue : {fmenue_regionen, fmenue_standorte, fmenue_netz, fmenue_stoerung, fmenue_datentransfer})
        aktiviere(menue, an);
    for (QAction* aktion : {fakt_Eigenschaften, fakt_StoeSuchen, fakt_ListeST, fakt_Stoeliste, fakt_Filter,
                            fakt_NetzFilter, fakt_Datenabgleich})
        aktiviere(aktion, an);
    for (CQToolBar* leiste : {ftoolbar_tools, ftoolbar_netz, ftoolbar_stoe}) aktiviere(leiste, an);
}

void CUX_Zevav::verwerfe_alle_daten()
{
    // The windows go before the data, because a form detaches itself from its record when it is
    // destroyed and needs that record to be alive then.
    schliesse_datenfenster(true, 0);
    try {
        const auto& dienste = gib_komponentenbaum_dienste();
        // Both trees are emptied before the faults and networks are deleted, so no row is left
        // standing for a record that is gone. A tree that does not exist is skipped.
        if (dienste.gib_dockbaum) {
            for (int modus : {CClientKomponentenBaum::STOERUNGSBAUM, CClientKomponentenBaum::NETZBAUM})
                if (CClientKomponentenBaum* baum = dienste.gib_dockbaum(modus)) baum->leere_baum();
        }
        loesche_alle_stoerungen();
        if (const auto& weitere = gib_zevav_anbindung().loesche_weitere_daten) weitere();
        leere_netze();
        CStrukturen::loesche_alle();
        CRegionen::loesche_alle();
        CStandorte::loesche_alle();
    } catch (...) {
        // The data are gone as far as they could be removed.
    }
}

// Offers just those CSV exports for which a network of the matching schema is loaded. One network
// with E_SCHEMA_FNN_A and one with E_SCHEMA_OE_B show the entries SchemaA and SchemaB_OE and hide
// the other two; an empty list hides all four. Has to run again whenever the network list changes.
void CUX_Zevav::passe_csv_exporte_an()
{
    bool a = false;
    bool b = false;
    bool oe_a = false;
    bool oe_b = false;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz) continue;
        switch (netz->gib_schema()) {
        case E_SCHEMA_FNN_A: a = true; break;
        case E_SCHEMA_OE_A: oe_a = true; break;
        case E_SCHEMA_OE_B: oe_b = true; break;
        // Every schema not named above counts as B, so a newly added one lands here unless it gets
        // its own case.
        default: b = true; break;
        }
    }
    zeige(fakt_ExpStoerungenCSVSchemaA, a);
    zeige(fakt_ExpStoerungenCSVSchemaB, b);
    zeige(fakt_ExpStoerungenCSVSchemaA_OE, oe_a);
    zeige(fakt_ExpStoerungenCSVSchemaB_OE, oe_b);
}

void CUX_Zevav::zeige_stoerungsliste_nach_laden()
{
    fliste_merker = 2;
    SlotListeST();
}

// Does nothing until both the dock and the hook exist, so it may be called early.
void CUX_Zevav::aktualisiere_datenbaum()
{
    const auto& hook = gib_zevav_anbindung().aktualisiere_datendock;
    if (fdock && hook) hook(fdock);
}

void CUX_Zevav::erneuere_einstellungsseiten()
{
    const auto& hook = gib_zevav_anbindung().baue_einstellungsseiten_neu;
    if (feinstellungen && hook) hook(feinstellungen, true);
}
