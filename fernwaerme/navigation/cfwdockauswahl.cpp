/*
 * Puts the network tree and the fault tree on two tabs of one dock and passes requests from the
 * rest of the sector on to the right tree. The trees hold the items and do the searching; the dock
 * adds null checks, the order of insert and mark, and the kept tab number fArt. The dock width is
 * read from a setting at construction and written back on each resize.
 */
#include "fernwaerme/navigation/cfwdockauswahl.h"

#include "fernwaerme/navigation/cfwkomponentenbaum.h"

#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/csektorstart.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QPalette>
#include <QResizeEvent>
#include <QTabWidget>

namespace {

// Read in the constructor and written in resizeEvent; both must use the same key for the width to
// survive a restart.
const char* const kBreite = "/Privat/Fernwaerme/Datenbaum/Breite_Datenbaum";

void richte_ein(CFWKomponentenbaum* baum, const QStringList& beschriftungen)
{
    QPalette palette = baum->palette();
    palette.setColor(baum->backgroundRole(), QColor(255, 255, 255, 255));
    baum->setPalette(palette);
    baum->setRootIsDecorated(true);
    baum->setze_kopfzeile(beschriftungen);
}

}  // namespace

QString gib_fw_evu_zuletzt_verwendet() { return gib_sv_fernwaerme_evu_zuletzt_verwendet().gib_qwert(); }

CFWDockAuswahl::CFWDockAuswahl(QWidget* eltern, const char*, Qt::WindowFlags flags) : QDockWidget(eltern, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(tr("Fernwärme-Datenbaum"));
    // The main window keeps dock positions by object name.
    setObjectName(QStringLiteral("Fernwaerme-Datenbaum"));

    fTabs = new QTabWidget(this);
    fTabs->setTabPosition(QTabWidget::North);
    fNetzbaum = new CFWKomponentenbaum(this, nullptr, CFWKomponentenbaum::netze);
    richte_ein(fNetzbaum, {tr("Netzdaten"), tr("Anzahl"), tr("Name")});
    fStoerungsbaum = new CFWKomponentenbaum(this, nullptr, CFWKomponentenbaum::stoerungen);
    richte_ein(fStoerungsbaum, {tr("Störungsdaten"), tr("Anzahl"), tr("Datum"), tr("Uhrzeit"), tr("G")});

    setWidget(fTabs);
    // The trees were built without a Qt parent; addTab places them under fTabs, which belongs to
    // this dock, so Qt deletes them with it.
    fTabs->addTab(fNetzbaum, tr("&Netze"));
    fTabs->addTab(fStoerungsbaum, tr("&Störungen"));
    fTabs->show();
    // Connected after the tabs are added, because the first addTab already changes the current
    // index. fArt thus keeps its initial 0, which fits the first tab.
    connect(fTabs, &QTabWidget::currentChanged, this, &CFWDockAuswahl::slotTabBarSelected);

    const int breite = std::max(0, gib_datenbaumbreite(kBreite).gib_wert());
    setMinimumWidth(breite);
    const QSize hinweis = minimumSizeHint();
    resize(std::max(breite, hinweis.width()), std::max(32767, hinweis.height()));
}

CFWDockAuswahl::~CFWDockAuswahl() = default;

void CFWDockAuswahl::waehle_tab(int art)
{
    // The index change runs slotTabBarSelected at once, which overwrites fArt, so the given value
    // is stored afterwards. waehle_tab(7) shows the networks tab and gib_art still returns 7.
    fTabs->setCurrentIndex(art == 1 ? 1 : 0);
    fArt = art;
}

void CFWDockAuswahl::slotTabBarSelected(int aindex)
{
    // Stays at 99999999 when no tab is current (index -1) or the label is unknown. The tab is
    // recognised by its translated label, so the texts here must equal those given to addTab.
    fArt = 99999999;
    if (aindex < 0) return;
    const QString text = fTabs->tabText(aindex);
    if (text == tr("&Netze"))
        fArt = 0;
    else if (text == tr("&Störungen"))
        fArt = 1;
}

void CFWDockAuswahl::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    const int breite = width();
    gib_datenbaumbreite(kBreite).setze_wert(breite);
    // The minimum follows the width at a distance of 100 pixels: at 300 it is 200, and after
    // shrinking to 200 it becomes 100.
    setMinimumWidth(std::max(0, breite - 100));
}

void CFWDockAuswahl::lade_neu()
{
    fNetzbaum->lade_baum();
    fStoerungsbaum->lade_baum();
    // The key names year and operator but no network, so the search aims at a group and not at a
    // record. The trees use the two temporary records only to work out a path.
    const CFWSchluessel schluessel(CQString(gib_fw_evu_zuletzt_verwendet()), CQString(), gib_fw_erfassungsjahr());
    // Never linked to an item and never in a collection.
    CFWNetz netz(schluessel);
    fNetzbaum->waehle_naechstes(&netz);
    CFWStoerung stoerung(schluessel);
    stoerung.setze_netz(&netz);
    fStoerungsbaum->waehle_naechstes(&stoerung);
    // Undone before the two locals are destroyed, so neither is still linked to the other by then.
    stoerung.setze_netz(nullptr);
}

void CFWDockAuswahl::fuelle_netzbaum() { fNetzbaum->lade_baum(); }

void CFWDockAuswahl::fuelle_stoerungsbaum() { fStoerungsbaum->lade_baum(); }

void CFWDockAuswahl::leere_netzbaum() { fNetzbaum->leere(); }

void CFWDockAuswahl::leere_stoerungsbaum() { fStoerungsbaum->leere(); }

// Asks the tab widget and not fArt, which may hold any value given to waehle_tab.
bool CFWDockAuswahl::ist_netzbaum_sichtbar() const { return fTabs->currentWidget() == fNetzbaum; }

void CFWDockAuswahl::fuege_netz_ein(CFWNetz* netz, bool waehlen)
{
    if (!netz) return;
    // Inserting comes first, since markiere finds the item through the record's link and does
    // nothing without one.
    fNetzbaum->fuege_ein(netz, true);
    if (waehlen) fNetzbaum->markiere(netz);
}

void CFWDockAuswahl::fuege_stoerung_ein(CFWStoerung* stoerung, bool waehlen)
{
    if (!stoerung) return;
    fStoerungsbaum->fuege_ein(stoerung, true);
    if (waehlen) fStoerungsbaum->markiere(stoerung);
}

void CFWDockAuswahl::entferne_netz(CFWNetz* netz)
{
    if (netz) fNetzbaum->entferne(netz);
}

void CFWDockAuswahl::entferne_stoerung(CFWStoerung* stoerung)
{
    if (stoerung) fStoerungsbaum->entferne(stoerung);
}

// Null is allowed here: markiere finds no item for it and leaves the selection alone.
void CFWDockAuswahl::waehle_netz(CFWNetz* netz) { fNetzbaum->markiere(netz); }

void CFWDockAuswahl::waehle_stoerung(CFWStoerung* stoerung) { fStoerungsbaum->markiere(stoerung); }
