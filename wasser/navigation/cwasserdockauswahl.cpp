/*
 * Builds a dock with one tree for networks and one for faults and passes the calls of the
 * CWasserDatenDock interface on to the tree concerned. The active tab is held in faktiver_tab,
 * which both setze_tab and the tab signal write. The dock's width goes to a setting on each resize
 * and is read back when the next dock is constructed.
 */
#include "wasser/navigation/cwasserdockauswahl.h"

#include "wasser/navigation/cwasserkomponentenbaum.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "sektor/csektorstart.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QMainWindow>
#include <QPalette>
#include <QResizeEvent>
#include <QTabWidget>

#include <algorithm>

namespace {

// The constructor reads this key and resizeEvent writes it, so both must use the same one.
const char* const kBreite = "/Privat/Wasser/Datenbaum/Breite_Datenbaum";

void richte_ein(CWasserKomponentenbaum* baum, const QStringList& beschriftungen)
{
    QPalette palette = baum->palette();
    palette.setColor(baum->backgroundRole(), QColor(255, 255, 255, 255));
    baum->setPalette(palette);
    baum->setRootIsDecorated(true);
    baum->setze_spalten(beschriftungen);
}

}  // namespace

CWasserDockAuswahl::CWasserDockAuswahl(QWidget* eltern, const char*, Qt::WindowFlags flags) : QDockWidget(eltern, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(tr("Wasser-Datenbaum"));
    // The main window keeps dock positions by object name.
    setObjectName(QStringLiteral("Wasser-Datenbaum"));

    ftabs = new QTabWidget(this);
    ftabs->setTabPosition(QTabWidget::North);
    // The tree does not take the dock as its Qt parent; addTab below hands it to the tab widget,
    // which then owns and deletes it. The last argument picks the content: 0 networks, 1 faults.
    fnetzbaum = new CWasserKomponentenbaum(this, nullptr, 0);
    richte_ein(fnetzbaum, {tr("Netzdaten"), tr("Anzahl"), tr("Name")});
    fstoerungsbaum = new CWasserKomponentenbaum(this, nullptr, 1);
    // Column 1 must stay the count column, because the tree writes its totals there. The place is
    // column 4, or column 5 when the extra column for customer version 40 is inserted before it.
    QStringList koepfe{tr("Störungsdaten"), tr("Anzahl"), tr("Datum"), tr("Uhrzeit")};
    if (gib_ovmisc_kundenversion() == 40) koepfe << tr("Sparte");
    koepfe << (gib_sv_wasser_meldungen().gib_wert() == E_JA ? tr("Störungsort") : tr("Schadensort"));
    richte_ein(fstoerungsbaum, koepfe);

    setWidget(ftabs);
    ftabs->addTab(fnetzbaum, tr("&Netze"));
    ftabs->addTab(fstoerungsbaum, tr("&Störungen"));
    ftabs->show();
    // Connected after the tabs are added, so the signal for the first tab does not reach the slot
    // and faktiver_tab stays 99999999 until a tab is set or changed.
    connect(ftabs, &QTabWidget::currentChanged, this, &CWasserDockAuswahl::slotTabBarSelected);

    // A negative stored width is treated as 0. Using the width as minimum too keeps the dock from
    // opening narrower; resizeEvent loosens the limit later.
    const int breite = std::max(0, gib_datenbaumbreite(kBreite).gib_wert());
    setMinimumWidth(breite);
    resize(QSize(breite, 32767).expandedTo(minimumSizeHint()));
}

CWasserDockAuswahl::~CWasserDockAuswahl() = default;

void CWasserDockAuswahl::setze_tab(int index)
{
    ftabs->setCurrentIndex(index == 1 ? 1 : 0);
    // Set after the tab change, whose signal may already have written 0 or 1. After setze_tab(5)
    // the networks tab shows, but gib_tab returns 5 until the user switches tabs.
    faktiver_tab = index;
}

// Recognises the tab by its label, so these texts must match those given to addTab. An index of
// -1, sent when no tab is left, keeps the value 99999999.
void CWasserDockAuswahl::slotTabBarSelected(int aindex)
{
    faktiver_tab = 99999999;
    if (aindex < 0) return;
    const QString text = ftabs->tabText(aindex);
    if (text == tr("&Netze"))
        faktiver_tab = 0;
    else if (text == tr("&Störungen"))
        faktiver_tab = 1;
}

void CWasserDockAuswahl::resizeEvent(QResizeEvent*)
{
    const int breite = width();
    gib_datenbaumbreite(kBreite).setze_wert(breite);
    // Leaves room to shrink by 100 pixels per resize: at width 300 the minimum becomes 200, and at
    // 60 it becomes 0.
    setMinimumWidth(std::max(0, breite - 100));
}

void CWasserDockAuswahl::aktualisiere_baeume()
{
    // Filling deletes all old items, so the trees are rebuilt before a group is made current.
    fnetzbaum->fuelle_baum();
    fstoerungsbaum->fuelle_baum();
    const CWasserSchluessel schluessel(99999999, gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert(), CQString(),
                                       static_cast<int>(gib_sv_wasser_erfassungsjahr().gib_wert()));
    // Never linked to an item and never in a collection.
    CWasserNetz netz(schluessel);
    // The temporary record serves as a carrier for the key; waehle_gruppe reads it and keeps no
    // pointer to it.
    fnetzbaum->waehle_gruppe(&netz);
    CWasserStoerung stoerung(schluessel);
    stoerung.setze_netz(&netz);
    fstoerungsbaum->waehle_gruppe(&stoerung);
    // Undoes the link so that the fault no longer refers to the local network when it is
    // destroyed.
    stoerung.setze_netz(nullptr);
}

// ---- CWasserDatenDock

QDockWidget* CWasserDockAuswahl::gib_dockwidget() { return this; }

int CWasserDockAuswahl::gib_tab() const { return faktiver_tab; }

void CWasserDockAuswahl::fuelle_netzbaum() { fnetzbaum->fuelle_baum(); }

void CWasserDockAuswahl::fuelle_stoerungsbaum() { fstoerungsbaum->fuelle_baum(); }

void CWasserDockAuswahl::leere_netzbaum() { fnetzbaum->leere_baum(); }

void CWasserDockAuswahl::leere_stoerungsbaum() { fstoerungsbaum->leere_baum(); }

bool CWasserDockAuswahl::ist_netzbaum_sichtbar() const { return isVisible() && ftabs->currentWidget() == fnetzbaum; }

// Passing true recounts the whole tree after the insertion; for many records fuelle_netzbaum is
// cheaper, as it counts once at the end.
void CWasserDockAuswahl::fuege_netz_ein(CWasserNetz* netz) { fnetzbaum->fuege_ein(netz, true); }

void CWasserDockAuswahl::fuege_stoerung_ein(CWasserStoerung* stoerung) { fstoerungsbaum->fuege_ein(stoerung, true); }

void CWasserDockAuswahl::entferne_netz(CWasserNetz* netz)
{
    // Null is filtered here because the tree would log it as a record without an item.
    if (netz) fnetzbaum->entferne(netz);
}

void CWasserDockAuswahl::entferne_stoerung(CWasserStoerung* stoerung)
{
    if (stoerung) fstoerungsbaum->entferne(stoerung);
}

void CWasserDockAuswahl::zeige_netz(CWasserNetz* netz) { fnetzbaum->zeige_item(netz); }

void CWasserDockAuswahl::zeige_stoerung(CWasserStoerung* stoerung) { fstoerungsbaum->zeige_item(stoerung); }
