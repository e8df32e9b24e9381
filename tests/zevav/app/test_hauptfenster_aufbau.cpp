// The main window's construction, its File-menu builder, the mode menu and
// the sector mode.

#include "hauptfenster_testhilfen.h"

#include "zevav/app/hauptfenster_intern.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqworkspace.h"
#include "foundation/steuer/umgebung.h"

#include <QDesktopWidget>
#include <QDockWidget>

using namespace orvesta::test;

namespace {

QStringList texte_ohne_status(QMenu* menue)
{
    QStringList texte;
    for (QAction* a : menue->actions()) texte << (a->isSeparator() ? QString() : a->text());
    return texte;
}

// Entry states of the mode menu by id: "+" enabled, "-" disabled.
QString modusstaende(OrvestaQtMainWindow* f)
{
    QString s;
    for (int id = 0; id <= 5; ++id) {
        CQAction* a = gib_aktion(f->fmodusmenue, id);
        s += !a ? QLatin1Char('?') : (a->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'));
    }
    return s;
}

}  // namespace

TEST_F(HauptfensterTest, InstanzIstWaehrendDesBausNull)
{
    ASSERT_TRUE(fensterbau().instanz_waehrend_bau_gefragt);
    EXPECT_TRUE(fensterbau().instanz_waehrend_bau_null);
    EXPECT_EQ(OrvestaQtMainWindow::gib_instanz(), fenster);
    EXPECT_EQ(OrvestaQtMainWindow::gib_instanz(), OrvestaQtMainWindow::gib_instanz());
}

TEST_F(HauptfensterTest, RahmenNachDemBau)
{
    EXPECT_NE(qobject_cast<CQMenuBar*>(fenster->menuBar()), nullptr);
    EXPECT_EQ(fenster->centralWidget(), fenster->fmdi);
    EXPECT_TRUE(fensterbau().registriert);
    EXPECT_EQ(fenster->fhauptfenster, fenster);
    EXPECT_EQ(fenster->windowTitle().isEmpty(), gib_programmname().isEmpty());
    EXPECT_TRUE(fenster->fmdi->acceptDrops());
    EXPECT_EQ(fenster->dockWidgetArea(fenster->flogfenster), Qt::BottomDockWidgetArea);
    EXPECT_EQ(fenster->flogfenster->allowedAreas(), Qt::BottomDockWidgetArea);
    EXPECT_EQ(fenster->flog_interface, static_cast<log4cpp::CLogInterface*>(fenster->flogfenster));
}

TEST_F(HauptfensterTest, DateimenueNachDemBau)
{
    // Control data and user administration wait for a verified administrator.
    const QStringList erwartet{QStringLiteral("-Steuerdaten"),
                               QStringLiteral("Seite einrichten..."),
                               QStringLiteral("-Kennwort ändern"),
                               QStringLiteral("-Anwenderverwaltung"),
                               QString(),
                               QStringLiteral("Protokoll speichern"),
                               QStringLiteral("Protokoll drucken (Default)"),
                               QStringLiteral("Protokoll drucken"),
                               QString(),
                               QStringLiteral("Beenden")};
    EXPECT_EQ(fensterbau().dateimenue, erwartet);
    for (QAction* a : fenster->fdateimenue->actions()) EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_EQ(fenster->menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(fenster->menuBar()->actions().value(1), fenster->fmodusmenue_eintrag);
    EXPECT_EQ(fenster->fmodusmenue_eintrag->text(), QStringLiteral("Modus"));
}

TEST_F(HauptfensterTest, DateimenueTeileVerschiebenAnsEnde)
{
    QMenu* menue = fenster->fdateimenue;
    // Separators are deleted with the menu's entries: keep null for them.
    QList<QAction*> vorher;
    for (QAction* a : menue->actions()) vorher << (a->isSeparator() ? nullptr : a);
    leere_menue(menue);
    QAction fremd(QStringLiteral("Fremd"), nullptr);
    QAction eigen(QStringLiteral("Eigen"), nullptr);
    QAction spaeter(QStringLiteral("Später"), nullptr);
    menue->addAction(&fremd);
    fenster->baue_dateimenue(0, &eigen);
    menue->addAction(&spaeter);
    fenster->baue_dateimenue(0, nullptr);
    EXPECT_EQ(texte_ohne_status(menue),
              (QStringList{"Fremd", "Eigen", "Später", "Steuerdaten", "Seite einrichten...", "Kennwort ändern",
                           "Anwenderverwaltung"}));
    fenster->baue_dateimenue(9, nullptr);
    EXPECT_EQ(texte_ohne_status(menue).mid(7),
              (QStringList{"", "Protokoll speichern", "Protokoll drucken (Default)", "Protokoll drucken", "",
                           "Beenden"}));

    leere_menue(menue);
    for (QAction* a : vorher)
        if (!a)
            menue->addSeparator();
        else
            menue->addAction(a);
}

TEST_F(HauptfensterTest, ModusmenueHaeltSechsSektoren)
{
    const QList<QAction*> eintraege = fenster->fmodusmenue->actions();
    ASSERT_EQ(eintraege.size(), 6);
    const char* namen[] = {"Zevav", "Gas", "Wasser", "Fernwärme", "Abwasser", "Asset Simulation"};
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(eintraege[id]->text(), QString::fromUtf8(namen[id]));
        EXPECT_EQ(gib_eintrags_id(fenster->fmodusmenue, eintraege[id]), id);
    }
}

TEST_F(HauptfensterTest, HilfeaktionenUndKennzeichen)
{
    EXPECT_EQ(fenster->fakt_manual->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(fenster->fakt_manual->isEnabled());
    EXPECT_EQ(fenster->fakt_manual->statusTip(), QStringLiteral("Orvesta Online Hilfe"));
    const QString name = gib_programmname();
    EXPECT_EQ(fenster->fakt_web->text(), name + QStringLiteral(" im Web"));
    EXPECT_EQ(fenster->fakt_bugreport->toolTip(),
              QStringLiteral("Bugreport im Web - Fehler melden oder Fragen zu %1 stellen").arg(name));
    EXPECT_EQ(fenster->fakt_info->statusTip(), QStringLiteral("Info über ") + name);
    // No support folder in the test run: no icon, the entry works all the same.
    EXPECT_TRUE(fenster->fakt_fnn_anleitung->icon().isNull());
    EXPECT_TRUE(fenster->fakt_oe_anleitung->isEnabled());
    for (QAction* a : {fenster->fakt_manual, fenster->fakt_fnn_anleitung, fenster->fakt_info})
        EXPECT_FALSE(fenster->fdateimenue->actions().contains(a));
}

TEST_F(HauptfensterTest, EinstellungsseitenAllerModule)
{
    CTestModul gas, asset;
    fenster->fgas = &gas;
    fenster->fasset = &asset;
    fenster->aktualisiere_einstellungsseiten();
    EXPECT_EQ(gas.seiten, 1);
    EXPECT_EQ(asset.seiten, 1);
}

TEST_F(HauptfensterTest, SetzeModusPasstModusmenueAn)
{
    setze_modulrechte({0, 1, 2, 3, 4});
    {
        CLogFang log;
        fenster->setze_modus(2);
        EXPECT_EQ(gib_aktueller_sektor(), 2u);
        EXPECT_EQ(gib_app_modus(), 2u);
        EXPECT_EQ(modusstaende(fenster), QStringLiteral("++-++-"));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Setze Modus: Wasser"))) << log.zeilen.join("|").toStdString();
    }
    {
        CLogFang log;
        fenster->setze_modus(KEIN_SEKTOR);
        EXPECT_EQ(gib_aktueller_sektor(), 2u);
        EXPECT_EQ(modusstaende(fenster), QStringLiteral("+++++-"));
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Setze Modus")).isEmpty());
    }
    setze_modulrechte({0, 1, 2, 3, 4, 5});
    fenster->setze_modus(5);
    EXPECT_EQ(modusstaende(fenster), QStringLiteral("+++++-"));
    fenster->setze_modus(0);
}

TEST_F(HauptfensterTest, FenstergeometrieDesAnwenders)
{
    const QRect desktop = QApplication::desktop()->geometry();
    const int dw = desktop.width();
    const int dh = desktop.height();
    const struct {
        int x, y, w, h;
        QPoint pos;
        QSize groesse;
    } faelle[] = {
        // Left and top go to 0, right and bottom stay.
        {0, 0, 0, 0, QPoint(0, 0), QSize(500, 350)},
        // A position off the desktop is ignored.
        {dw + 10, 10, 300, 200, QPoint(100, 10), QSize(300, 200)},
        // Only a sliver on the desktop: resized, not moved.
        {dw - 10, dh - 10, 1000, 1000, QPoint(100, 50), QSize(1000, 1000)},
    };
    for (const auto& f : faelle) {
        fenster->showNormal();
        fenster->hide();
        fenster->setGeometry(QRect(0, 0, 10, 10));
        fenster->move(100, 50);
        fenster->resize(400, 300);
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowX").setze_wert(static_cast<unsigned>(f.x));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowY").setze_wert(static_cast<unsigned>(f.y));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowWidth").setze_wert(static_cast<unsigned>(f.w));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowHeight").setze_wert(static_cast<unsigned>(f.h));
        gib_fenster_einstellung("/Privat/Geometrie/MainwindowMaximized").setze_wert(9u);
        fenster->richte_fenster_ein();
        EXPECT_EQ(fenster->pos(), f.pos) << f.x;
        EXPECT_EQ(fenster->size(), f.groesse) << f.x;
        EXPECT_FALSE(fenster->isMaximized());
    }
}

TEST_F(HauptfensterTest, OhneGeleseneSteuerdateiKeineUmschaltung)
{
    const unsigned vorher = gib_ovmisc_kundenversion();
    CLogFang log;
    fenster->richte_fenster_ein();
    EXPECT_EQ(gib_ovmisc_kundenversion(), vorher);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Umschaltung")).isEmpty());
}

TEST_F(HauptfensterTest, ModusmenueEintragSichtbar)
{
    fenster->setze_modusmenue_sichtbar(false);
    EXPECT_FALSE(fenster->fmodusmenue_eintrag->isVisible());
    fenster->setze_modusmenue_sichtbar(true);
    EXPECT_TRUE(fenster->fmodusmenue_eintrag->isVisible());
}
