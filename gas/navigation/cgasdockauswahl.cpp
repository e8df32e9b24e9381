#include "gas/navigation/cgasdockauswahl.h"

#include "gas/navigation/cgaskomponentenbaum.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QPalette>
#include <QResizeEvent>
#include <QTabWidget>

namespace {

const char* const kBreite = "/Privat/Gas/Datenbaum/Breite_Datenbaum";

void richte_ein(CGasKomponentenbaum* baum, const QStringList& koepfe)
{
    QPalette palette = baum->palette();
    palette.setColor(baum->backgroundRole(), QColor(255, 255, 255));
    baum->setPalette(palette);
    baum->setRootIsDecorated(true);
    baum->setze_spaltenkoepfe(koepfe);
}

}  // namespace

CQString gib_gas_evu_zuletzt_verwendet() { return gib_sv_gas_evu_zuletzt_verwendet().gib_qwert(); }

CGasDockAuswahl::CGasDockAuswahl(QWidget* eltern, Qt::WindowFlags flags) : QDockWidget(eltern, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(tr("Gas-Datenbaum"));
    setObjectName(QStringLiteral("Gas-Datenbaum"));

    fregister = new QTabWidget(this);
    fregister->setTabPosition(QTabWidget::North);
    const bool oesterreich = ist_oesterreich_variante();

    fnetzbaum = new CGasKomponentenbaum(this, CGasKomponentenbaum::netze);
    richte_ein(fnetzbaum, {tr("Netzdaten"), tr("Anzahl"), tr("Name")});
    if (!oesterreich) {
        fodorierungsbaum = new CGasKomponentenbaum(this, CGasKomponentenbaum::odorierungen);
        richte_ein(fodorierungsbaum, {tr("Odorierungen"), tr("Anzahl"), tr("Name")});
    }
    fstoerungsbaum = new CGasKomponentenbaum(this, CGasKomponentenbaum::stoerungen);
    richte_ein(fstoerungsbaum, {tr("Störungsdaten"), tr("Anzahl"), tr("Datum"), tr("Uhrzeit"), tr("Störungsort")});

    fregister->addTab(fnetzbaum, tr("&Netze"));
    fregister->addTab(fstoerungsbaum, tr("&Störungen"));
    if (fodorierungsbaum) fregister->addTab(fodorierungsbaum, tr("&Odorierungen"));
    fregister->show();
    setWidget(fregister);
    connect(fregister, &QTabWidget::currentChanged, this, &CGasDockAuswahl::slotTabBarSelected);

    const int breite = gib_gas_baum_breitenvariable(kBreite).gib_wert();
    setMinimumWidth(breite);
    const QSize hinweis = minimumSizeHint();
    resize(std::max(breite, hinweis.width()), std::max(32767, hinweis.height()));
}

CGasDockAuswahl::~CGasDockAuswahl() = default;

CGasKomponentenbaum* CGasDockAuswahl::gib_baum(int art) const
{
    switch (art) {
    case 0: return fnetzbaum;
    case 1: return fstoerungsbaum;
    case 2: return fodorierungsbaum;
    default: return nullptr;
    }
}

void CGasDockAuswahl::slotTabBarSelected(int aindex)
{
    faktuelle_art = 99999999;
    if (aindex < 0) return;
    const QString text = fregister->tabText(aindex);
    if (text == tr("&Netze"))
        faktuelle_art = 0;
    else if (text == tr("&Störungen"))
        faktuelle_art = 1;
}

void CGasDockAuswahl::zeige_art(int art)
{
    const int index = art == 1 ? 1 : art == 2 ? 2 : 0;
    fregister->setCurrentIndex(index);
    faktuelle_art = art;
}

void CGasDockAuswahl::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    gib_gas_baum_breitenvariable(kBreite).setze_wert(width());
    setMinimumWidth(std::max(0, width() - 100));
}

void CGasDockAuswahl::aktualisiere_baeume()
{
    fnetzbaum->fuelle_baum();
    if (fodorierungsbaum) fodorierungsbaum->fuelle_baum();
    fstoerungsbaum->fuelle_baum();

    CGasSchluessel schluessel;
    schluessel.setze_jahr(static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert()));
    schluessel.setze_evunummer(gib_gas_evu_zuletzt_verwendet());
    CGasNetz netz(schluessel);
    fnetzbaum->waehle_gruppe(&netz);
    if (fodorierungsbaum) {
        COdorierung odorierung(schluessel);
        fodorierungsbaum->waehle_gruppe(&odorierung);
    }
    CGasStoerung stoerung(schluessel);
    stoerung.setze_netz(&netz);
    fstoerungsbaum->waehle_gruppe(&stoerung);
    stoerung.setze_netz(nullptr);
}

void CGasDockAuswahl::waehle_netz(CGasNetz* netz) { fnetzbaum->waehle_datensatz(netz); }
void CGasDockAuswahl::waehle_stoerung(CGasStoerung* stoerung) { fstoerungsbaum->waehle_datensatz(stoerung); }
void CGasDockAuswahl::waehle_odorierung(COdorierung* odorierung)
{
    if (fodorierungsbaum) fodorierungsbaum->waehle_datensatz(odorierung);
}
void CGasDockAuswahl::fuege_stoerung_ein(CGasStoerung* stoerung) { fstoerungsbaum->fuege_datensatz_ein(stoerung, true); }
void CGasDockAuswahl::entferne_netz(CGasNetz* netz) { fnetzbaum->entferne_datensatz(netz); }
void CGasDockAuswahl::entferne_stoerung(CGasStoerung* stoerung) { fstoerungsbaum->entferne_datensatz(stoerung); }
void CGasDockAuswahl::entferne_odorierung(COdorierung* odorierung)
{
    if (fodorierungsbaum) fodorierungsbaum->entferne_datensatz(odorierung);
}

void CGasDockAuswahl::leere_baeume(bool mit_odorierung)
{
    fnetzbaum->leere_baum();
    fstoerungsbaum->leere_baum();
    if (mit_odorierung && fodorierungsbaum) fodorierungsbaum->leere_baum();
}

void CGasDockAuswahl::baue_stoerungsbaum_neu() { fstoerungsbaum->fuelle_baum(); }

CGasStoerung* CGasDockAuswahl::naechste_stoerung(CGasStoerung* aktuell)
{
    return fstoerungsbaum->gib_naechste_stoerung(aktuell);
}

CGasStoerung* CGasDockAuswahl::vorige_stoerung(CGasStoerung* aktuell)
{
    return fstoerungsbaum->gib_vorherige_stoerung(aktuell);
}
