/*
 * Shows the sewage networks and faults as two trees in the tabs of a dock window and passes calls
 * of the CAWDatenDock interface on to the matching tree. The constructor builds trees and tabs
 * once, so the other methods use their pointers without a test. faktueller_tab follows tab changes
 * through the slot and can be overwritten by setze_tab. The dock's width is read from a setting at
 * the start and written back on each resize.
 */
#include "abwasser/navigation/cawdockauswahl.h"

#include "abwasser/navigation/cawkomponentenbaum.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/csektorstart.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QPalette>
#include <QResizeEvent>
#include <QTabWidget>

namespace {

const char* const kBreite = "/Privat/Abwasser/Datenbaum/Breite_Datenbaum";

void richte_ein(CAWKomponentenbaum* baum, const QPalette& palette, const QStringList& koepfe)
{
    baum->setPalette(palette);
    baum->setRootIsDecorated(true);
    baum->setze_spalten(koepfe);
}

}  // namespace

CAWDockAuswahl::CAWDockAuswahl(QWidget* eltern, const char*, Qt::WindowFlags flags) : QDockWidget(eltern, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(tr("Abwasser-Datenbaum"));
    // Not translated, unlike the title: QMainWindow finds a dock by this name when it restores a
    // saved layout, whatever the language.
    setObjectName(QStringLiteral("Abwasser-Datenbaum"));

    ftabwidget = new QTabWidget(this);
    ftabwidget->setTabPosition(QTabWidget::North);
    fnetzbaum = new CAWKomponentenbaum(this, nullptr, CAWKomponentenbaum::netze);
    QPalette palette = fnetzbaum->palette();
    palette.setColor(fnetzbaum->backgroundRole(), QColor(255, 255, 255));
    richte_ein(fnetzbaum, palette, {tr("Netzdaten"), tr("Anzahl"), tr("Name")});
    fstoerungsbaum = new CAWKomponentenbaum(this, nullptr, CAWKomponentenbaum::stoerungen);
    richte_ein(fstoerungsbaum, palette,
               {tr("Störungsdaten"), tr("Anzahl"), tr("Datum"), tr("Uhrzeit"), tr("Störungsort")});

    setWidget(ftabwidget);
    ftabwidget->addTab(fnetzbaum, tr("&Netze"));
    ftabwidget->addTab(fstoerungsbaum, tr("&Störungen"));
    ftabwidget->show();
    // Connected after the tabs are added, because the first addTab already emits currentChanged;
    // faktueller_tab starts at 0 and fits the first tab.
    connect(ftabwidget, &QTabWidget::currentChanged, this, &CAWDockAuswahl::slotTabBarSelected);

    const int breite = std::max(0, gib_datenbaumbreite(kBreite).gib_wert());
    setMinimumWidth(breite);
    const QSize hinweis = minimumSizeHint();
    resize(std::max(breite, hinweis.width()), std::max(32767, hinweis.height()));
}

CAWDockAuswahl::~CAWDockAuswahl() = default;

void CAWDockAuswahl::setze_tab(int a)
{
    // Changing the index may run slotTabBarSelected, which writes faktueller_tab too. The
    // assignment comes second so that the caller's value wins: 5 shows the networks tab, and
    // gib_tab then returns 5.
    ftabwidget->setCurrentIndex(a == 1 ? 1 : 0);
    faktueller_tab = a;
}

void CAWDockAuswahl::slotTabBarSelected(int aindex)
{
    faktueller_tab = 99999999;
    if (aindex < 0) return;
    const QString text = ftabwidget->tabText(aindex);
    // The tab is known by its label, so these texts must stay the same as in the constructor;
    // otherwise 99999999 remains.
    if (text == tr("&Netze"))
        faktueller_tab = 0;
    else if (text == tr("&Störungen"))
        faktueller_tab = 1;
}

void CAWDockAuswahl::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    const int breite = width();
    gib_datenbaumbreite(kBreite).setze_wert(breite);
    // Stays 100 below the present width, so the dock can be made narrower in steps: 300 gives a
    // minimum of 200, and 80 gives 0 instead of a negative value.
    setMinimumWidth(std::max(0, breite - 100));
}

void CAWDockAuswahl::aktualisiere_baeume()
{
    // Filled first so that the path is shown in the new contents. The key below has an empty
    // network number, so it names only operator and year.
    fnetzbaum->fuelle_baum();
    fstoerungsbaum->fuelle_baum();
    const CAWSchluessel schluessel(gib_aw_evu_zuletzt_verwendet(), CQString(),
                                   gib_aw_erfassungsjahr());
    // Never linked to an item and never in a collection.
    CAWNetz netz(schluessel);
    fnetzbaum->zeige_pfad(&netz);
    CAWStoerung stoerung(schluessel);
    stoerung.setze_netz(&netz);
    fstoerungsbaum->zeige_pfad(&stoerung);
    // Detached while both local objects still exist, so that no link remains when they are
    // destroyed.
    stoerung.setze_netz(nullptr);
}

void CAWDockAuswahl::zeichne_baum_neu(int index)
{
    if (index == 0)
        fnetzbaum->viewport()->update();
    else if (index == 1)
        fstoerungsbaum->viewport()->update();
}

void CAWDockAuswahl::fuelle_netzbaum() { fnetzbaum->fuelle_baum(); }

void CAWDockAuswahl::fuelle_stoerungsbaum() { fstoerungsbaum->fuelle_baum(); }

void CAWDockAuswahl::leere_netzbaum() { fnetzbaum->leere_baum(); }

void CAWDockAuswahl::leere_stoerungsbaum() { fstoerungsbaum->leere_baum(); }

// Asks the tab widget itself, as faktueller_tab may hold any value given to setze_tab.
bool CAWDockAuswahl::ist_netzbaum_sichtbar() const { return ftabwidget->currentWidget() == fnetzbaum; }

void CAWDockAuswahl::fuege_netz_ein(CAWNetz* netz, bool waehlen)
{
    if (!netz) return;
    fnetzbaum->fuege_datensatz_ein(netz, true);
    if (waehlen) fnetzbaum->zeige_datensatz(netz);
}

void CAWDockAuswahl::fuege_stoerung_ein(CAWStoerung* stoerung, bool waehlen)
{
    if (!stoerung) return;
    fstoerungsbaum->fuege_datensatz_ein(stoerung, true);
    if (waehlen) fstoerungsbaum->zeige_datensatz(stoerung);
}

void CAWDockAuswahl::entferne_netz(CAWNetz* netz)
{
    if (netz) fnetzbaum->entferne_datensatz(netz);
}

void CAWDockAuswahl::entferne_stoerung(CAWStoerung* stoerung)
{
    if (stoerung) fstoerungsbaum->entferne_datensatz(stoerung);
}

void CAWDockAuswahl::waehle_netz(CAWNetz* netz) { fnetzbaum->zeige_datensatz(netz); }

void CAWDockAuswahl::waehle_stoerung(CAWStoerung* stoerung) { fstoerungsbaum->zeige_datensatz(stoerung); }
