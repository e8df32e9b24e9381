// The fault-list windows kept by the module, the configurable fault list and
// the fault search, and the fault and network filters with their state on
// the actions.
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cstoerungsfilter.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/netzfilter_auswahl.h"

#include "zevav/db/netzfilter.h"
#include "zevav/db/netzfilter_dialog.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/filtereinstellungen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QAction>
#include <QMainWindow>
#include <QDebug>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The request that fliste_merker holds after a load.
constexpr int STARTANFRAGE = 2;
// Largest number of loaded faults at which the fault list gets start2 set: with 1000 faults it is
// set, with 1001 it is not.
constexpr size_t LISTENGRENZE = 1000;

// Null when the list has no parent or its parent is not an MDI frame; the callers then work on the
// list widget itself.
QMdiSubWindow* rahmen(QWidget* liste) { return qobject_cast<QMdiSubWindow*>(liste->parentWidget()); }

// The size state belongs to the MDI frame if there is one, since maximising the inner widget would
// not resize its frame. The list is shown separately afterwards because a list that was hidden
// explicitly would stay hidden inside a visible frame.
void zeige_maximiert(QWidget* liste, bool maximiert)
{
    QWidget* fenster = rahmen(liste) ? static_cast<QWidget*>(rahmen(liste)) : liste;
    if (maximiert)
        fenster->showMaximized();
    else
        fenster->showNormal();
    liste->show();
}

void fokussiere(QWidget* liste)
{
    if (QMdiSubWindow* fenster = rahmen(liste))
        if (QMdiArea* mdi = fenster->mdiArea()) mdi->setActiveSubWindow(fenster);
    liste->setFocus();
}

}  // namespace

// Leaves a pending start request in place so that Liste can apply the start layout. A marker of 2
// stays 2 and opens mode 0 as a start; a leftover 1 or 3 becomes 0 and opens mode 0 normally.
void CUX_Zevav::SlotListeST()
{
    if (fliste_merker != STARTANFRAGE) fliste_merker = 0;
    Liste();
}

// Overwrites the marker without a check, so a pending start request is dropped here, unlike in
// SlotListeST.
void CUX_Zevav::SlotListeSF()
{
    fliste_merker = 1;
    Liste();
}

void CUX_Zevav::SlotListeND()
{
    fliste_merker = 3;
    Liste();
}

// Shows the list window for the mode in fliste_merker. A window that still exists is brought to
// the front; otherwise one is created, remembered and framed. The marker is the request and is
// reset to 0 as soon as it can be served.
void CUX_Zevav::Liste()
{
    const bool start = fliste_merker == STARTANFRAGE;
    // The start request is mode 0 with an extra layout step: 2 gives start = true and modus = 0,
    // while 1 and 3 pass through unchanged.
    const int modus = start ? 0 : fliste_merker;
    if (modus != 0 && modus != 1 && modus != 3) return;
    QMdiArea* mdi = gib_modul_mdi();
    // A reference into the module's store, so the assignment further down is remembered for the
    // next call. The QPointer turns null when the window is destroyed, and the next call then
    // creates a new one.
    QPointer<QWidget>& gemerkt = gib_listenfenster(modus);
    if (QWidget* liste = gemerkt.data()) {
        fliste_merker = 0;
        // In tabbed view the list is maximised in any case; otherwise it follows the state of the
        // MDI windows.
        const bool reiter = mdi && mdi->viewMode() == QMdiArea::TabbedView;
        zeige_maximiert(liste, reiter || ist_mdi_fenster_maximiert());
        fokussiere(liste);
        return;
    }
    const SDatenbefehlAnbindung& a = gib_datenbefehl_anbindung();
    if (!a.erzeuge_stoerungsliste) {
        // The request stays pending.
        meldung_nicht_implementiert(QStringLiteral("CStoerungsliste"));
        return;
    }
    fliste_merker = 0;
    setze_wartecursor(true);
    QWidget* liste = a.erzeuge_stoerungsliste(mdi, modus);
    if (liste) {
        gemerkt = liste;
        // The creating entry may already have put the list into the area; a second frame is added
        // only if there is none.
        if (mdi && !rahmen(liste)) mdi->addSubWindow(liste);
        if (a.zeige_stoerungsliste)
            a.zeige_stoerungsliste(liste);
        else
            zeige_maximiert(liste, ist_mdi_fenster_maximiert());
        if (start) {
            // Setting 1 opens the list as a normal window and stores arrangement 0. Any other
            // value switches the area to tabs, maximises the list and stores arrangement 1. This
            // layout is applied only to a newly created list.
            if (gib_uint_einstellung("/Privat/Stoerungsliste_beim_Start") == 1u) {
                zeige_maximiert(liste, false);
                setze_einstellung_wert("/Privat/Fensteranordnung", 0u);
            } else {
                if (mdi) mdi->setViewMode(QMdiArea::TabbedView);
                zeige_maximiert(liste, true);
                setze_einstellung_wert("/Privat/Fensteranordnung", 1u);
            }
            fokussiere(liste);
        }
    }
    setze_wartecursor(false);
}

namespace {

// Shared by the fault list and the fault search, which differ in the stored configuration, the
// mode (1 or 3), the title and the start flags. All values are collected in one structure and
// handed over in a single call.
void starte_liste(bool suche)
{
    const SDatenbefehlAnbindung& a = gib_datenbefehl_anbindung();
    const auto& standard = suche ? a.standard_konfiguration_stoerungssuche : a.standard_konfiguration_stoerungsliste;
    if (!a.starte_listenauswertung) {
        meldung_nicht_implementiert(suche ? QStringLiteral("SlotStoeSuchen()") : QStringLiteral("SlotStoeliste()"));
        return;
    }
    CQString konfiguration = gib_text_einstellung(suche ? "/Privat/Auswertung/Konfiguration/Stoeliste_SU"
                                                        : "/Privat/Auswertung/Konfiguration/Stoeliste_HM");
    // The stored configuration takes precedence over the registered default. If both are missing,
    // the evaluation is started with an empty text.
    if (konfiguration.isEmpty() && standard) konfiguration = standard();
    qDebug().noquote() << QString(suche ? "Stoerung suchen von HM Konf:%1" : "Stoerungsliste von HM Konf:%1")
                              .arg(konfiguration);
    SDatenbefehlAnbindung::SListenauswertung auswertung;
    auswertung.konfiguration = konfiguration;
    auswertung.auswertungsart = 1;
    auswertung.auswahl = CQString("Alle");
    auswertung.zahlenfeld = 20;
    // Set for the plain fault list of customer version 1 alone, never for the search.
    auswertung.eigene_auswahl = !suche && gib_ovmisc_kundenversion() == 1;
    auswertung.modus = suche ? 3 : 1;
    auswertung.titel = CQString(suche ? "Störung suchen" : "Störungsliste");
    auswertung.start1 = suche;
    // The search sets start1 and leaves start2 off. The list does the reverse, and sets start2
    // only while the number of loaded faults is within the limit.
    auswertung.start2 = !suche && gib_alle_stoerungen().size() <= LISTENGRENZE;
    a.starte_listenauswertung(auswertung);
}

}  // namespace

void CUX_Zevav::SlotStoeliste() { starte_liste(false); }

void CUX_Zevav::SlotStoeSuchen() { starte_liste(true); }

void CUX_Zevav::SlotNetzFilter()
{
    // The filter reports its state and asks for the data again through the
    // module; help stays as registered, the selection table unless another
    // is registered.
    SNetzfilterDialogDienste dienste = gib_netzfilter_dialog_dienste();
    if (!dienste.auswahl)
        dienste.auswahl = &erzeuge_netzfilter_auswahl;
    // The callbacks stay registered after this slot returns and may be called when the module no
    // longer exists. The QPointer is then null and they do nothing, which a captured this could
    // not detect.
    const QPointer<CUX_Zevav> modul(this);
    dienste.netzfilter_status = [modul] {
        if (modul) modul->SlotNetzFilterStatus();
    };
    dienste.datenabgleich = [modul] {
        if (modul) modul->SlotDatenabgleich();
    };
    setze_netzfilter_dialog_dienste(dienste);
    // A non-modal sub-window of the MDI area, deleted when closed.
    auto* filter = new CNetzfilter(gib_hauptwidget(), CQString());
    filter->zeige_fenster();
}

void CUX_Zevav::SlotNetzFilterStatus()
{
    if (fakt_NetzFilter) fakt_NetzFilter->setChecked(ist_netzfilter_aktiv(false));
}

void CUX_Zevav::SlotFilter()
{
    // Built once on the main window and kept; each call reloads the stored criteria.
    if (!fstoerungsfilter) {
        fstoerungsfilter = new CStoerungsfilter(fhauptfenster ? static_cast<QWidget*>(fhauptfenster) : gib_hauptwidget(),
                                                 CQString());
        // Connected only when the filter is built. Connecting on each call would run the status
        // update and the data reconciliation several times for one signal.
        connect(fstoerungsfilter, &CStoerungsfilter::geschlossen, this, &CUX_Zevav::SlotFilterStatus);
        connect(fstoerungsfilter, &CStoerungsfilter::daten_abgleichen, this, &CUX_Zevav::SlotDatenabgleich);
    }
    fstoerungsfilter->oeffne_filter();
}

// The action is checked while the stored criteria differ from the neutral filter. The state is
// read afresh, so the slot may be called at any time.
void CUX_Zevav::SlotFilterStatus()
{
    if (fakt_Filter) fakt_Filter->setChecked(!ist_filter_neutral());
}
