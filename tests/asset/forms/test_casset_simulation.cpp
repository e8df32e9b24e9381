// The asset module object in a main window: its three menus before
// "&Fenster", the File menu, switching the sector off and on, the forms that
// need the quantity database, the decimal places, the start-up job's titles
// and the start of sector 5 through the registration.
#include "asset/forms/casset_simulation.h"

#include "asset/asset_kommastellen.h"
#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/forms/asset_registrierung.h"
#include "asset/forms/cassetsimthread.h"
#include "asset/forms/clistesimulationsmodelle.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/boxantworten.h"
#include "tests/support/testhilfen.h"
#include "zevav/model/cvdnmisc.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CBoxAntworten;

// A main window with "&Datei" and "&Fenster" and an MDI area; its File
// menu fill adds one head and one tail entry, which it keeps as children
// of the menu and adds again at each fill, as the program's main window does.
class CTestHauptfenster : public CMainWindowInterface {
public:
    CTestHauptfenster()
    {
        fdatei = menuBar()->addMenu(QStringLiteral("&Datei"));
        // Both entries are children of the menu, and QMenu::clear deletes actions that the menu
        // owns. Emptying the menu therefore has to take them out in another way.
        fkopf = new QAction(QStringLiteral("Kopf"), fdatei);
        fbeenden = new QAction(QStringLiteral("Beenden"), fdatei);
        // The entry of the menu itself in the menu bar, which marks the place before which the
        // module's menus are expected.
        ffenster = menuBar()->addMenu(QStringLiteral("&Fenster"))->menuAction();
        // The area is a member and not on the heap. It is destroyed before the QMainWindow base
        // and leaves the parent's list of children then, so it is not deleted twice.
        setCentralWidget(&fmdi);
        // Saved before setze_mdi_bereich below replaces the global, so that the destructor can put
        // the old value back.
        fvorher_mdi = gib_mdi_bereich();
        fvorher_haupt = gib_hauptwidget();
        setze_mdi_bereich(&fmdi);
        // As the main window does before it makes a module: the misc
        // object keeps the globals that the module makes current again.
        COVmisc::gib_instanz()->lade_umgebung();
    }
    ~CTestHauptfenster() override
    {
        // fmdi is about to go, so the global must no longer point at it. The misc object is
        // reloaded last, to pick up the restored values.
        setze_mdi_bereich(fvorher_mdi);
        setze_hauptwidget(fvorher_haupt);
        COVmisc::gib_instanz()->lade_umgebung();
    }
    // Part 0 is the head, where an entry passed in comes before "Kopf" and null adds nothing. Any
    // other part is the tail and ignores the entry. The menu is not emptied here; that is up to
    // the caller.
    void baue_dateimenue(int teil, QAction* eintrag) override
    {
        if (teil == 0) {
            if (eintrag) fdatei->addAction(eintrag);
            fdatei->addAction(fkopf);
        } else {
            fdatei->addSeparator();
            fdatei->addAction(fbeenden);
        }
    }
    QMenu* gib_dateimenue() override { return fdatei; }
    QAction* gib_fenstermenue_eintrag() override { return ffenster; }

    // Hidden entries are left out, since a menu that is switched off may still be in the bar.
    QStringList leiste() const
    {
        QStringList texte;
        for (QAction* a : menuBar()->actions())
            if (a->isVisible()) texte << a->text();
        return texte;
    }
    QStringList datei() const
    {
        QStringList texte;
        for (QAction* a : fdatei->actions())
            if (!a->isSeparator()) texte << a->text();
        return texte;
    }

    QMdiArea fmdi;
    QMenu* fdatei = nullptr;
    // QPointers, so that they turn null if emptying the menu deletes the actions.
    QPointer<QAction> fkopf, fbeenden;
    QAction* ffenster = nullptr;
    QMdiArea* fvorher_mdi = nullptr;
    QWidget* fvorher_haupt = nullptr;
};

// A form that refuses to close.
class CSturesFenster : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

class AssetModul : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(orvesta::test::kopiere_support_datei(QStringLiteral("asset_simulation.inf")));
        ASSERT_TRUE(orvesta::test::kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fmodul = std::make_unique<CAsset_Simulation>(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), &ffenster,
                                                     &ffenster);
    }
    void TearDown() override
    {
        // The module goes before the window it was given. The global quantity database is cleared
        // because a test may have set one that lived just in its body.
        fmodul.reset();
        setze_mengendatenbank(nullptr);
    }
    QAction* aktion(QMenu* menue, const QString& text) const
    {
        for (QAction* a : menue->actions())
            if (a->text() == text) return a;
        return nullptr;
    }

    CTestHauptfenster ffenster;
    std::unique_ptr<CAsset_Simulation> fmodul;
};

TEST_F(AssetModul, MenuesStehenVorFensterUndDateiBeginntMitEigenschaften)
{
    fmodul->aktiviere();
    EXPECT_EQ(ffenster.leiste(), (QStringList{QStringLiteral("&Datei"), QStringLiteral("Mengengerüst"),
                                              QStringLiteral("Modelle"), QStringLiteral("Simulation"),
                                              QStringLiteral("&Fenster")}));
    // "Eigenschaften" comes from the module, the other two from baue_dateimenue, which puts an
    // entry passed for the head before its own.
    EXPECT_EQ(ffenster.datei(), (QStringList{QStringLiteral("Eigenschaften"), QStringLiteral("Kopf"),
                                             QStringLiteral("Beenden")}));
    QStringList simulation;
    for (QAction* a : fmodul->gib_simulationsmenue()->actions()) simulation << a->text();
    EXPECT_EQ(simulation, (QStringList{QStringLiteral("Simulationen"), QStringLiteral("Ergebnisse"),
                                       QStringLiteral("Zufallszahlen")}));
    // The random-number view opens from its entry.
    aktion(fmodul->gib_simulationsmenue(), QStringLiteral("Zufallszahlen"))->trigger();
    ASSERT_EQ(ffenster.fmdi.subWindowList().size(), 1);
    ASSERT_NE(ffenster.fmdi.subWindowList().first()->widget(), nullptr);
    EXPECT_EQ(ffenster.fmdi.subWindowList().first()->widget()->objectName(), QStringLiteral("zufall"));
    QStringList menge;
    for (QAction* a : fmodul->gib_mengenmenue()->actions()) menge << a->text();
    EXPECT_EQ(menge, (QStringList{QStringLiteral("Mengengerüst"), QStringLiteral("Export Mengengerüst"),
                                  QStringLiteral("Import Mengengerüst")}));
    EXPECT_EQ(aktion(fmodul->gib_modellmenue(), QStringLiteral("Kostenmodelle"))->statusTip(),
              QStringLiteral("Kostenmodelle anzeigen und verwalten"));
}

// Leaving the sector closes every form of the area (a refusing one stays),
// empties the File menu and hides the menus; coming back shows them again.
// Each rebuild of the File menu empties it without deleting the main
// window's own entries, which the next fill adds again.
TEST_F(AssetModul, DateimenueBehaeltDieEintraegeDesHauptfensters)
{
    fmodul->aktiviere();
    fmodul->melde_globale_objekte();
    fmodul->deaktiviere();
    EXPECT_TRUE(ffenster.datei().isEmpty());
    fmodul->aktiviere();
    // Checked before the texts, because a deleted action would show here as null.
    ASSERT_TRUE(ffenster.fkopf && ffenster.fbeenden);
    EXPECT_EQ(ffenster.datei(), (QStringList{QStringLiteral("Eigenschaften"), QStringLiteral("Kopf"),
                                             QStringLiteral("Beenden")}));
    // Separators are made anew at each fill, so more than one would mean that an earlier fill was
    // not cleared away.
    int trenner = 0;
    for (QAction* a : ffenster.fdatei->actions()) trenner += a->isSeparator();
    EXPECT_EQ(trenner, 1);
}

TEST_F(AssetModul, SektorwechselSchliesstFensterUndBlendetMenuesAus)
{
    fmodul->aktiviere();
    QPointer<QWidget> normal = new QWidget;
    // Without this attribute closing would just hide the form, and the QPointer would not turn
    // null.
    normal->setAttribute(Qt::WA_DeleteOnClose);
    auto* stur = new CSturesFenster;
    ffenster.fmdi.addSubWindow(normal);
    ffenster.fmdi.addSubWindow(stur);
    fmodul->deaktiviere();
    // Lets the event loop run, as Qt deletes closed windows later through a posted event.
    QTest::qWait(10);
    EXPECT_TRUE(normal.isNull());
    // The form that ignored its close event is still there, and the File menu and the module's
    // menus are switched off all the same.
    EXPECT_EQ(ffenster.fmdi.subWindowList().size() >= 1, true);
    EXPECT_TRUE(ffenster.datei().isEmpty());
    EXPECT_EQ(ffenster.leiste(), (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Fenster")}));
    fmodul->aktiviere();
    EXPECT_EQ(ffenster.leiste().size(), 5);
    EXPECT_EQ(ffenster.datei().first(), QStringLiteral("Eigenschaften"));
}

// Without the quantity database the forms that need it refuse with the
// message, those of the models open.
TEST_F(AssetModul, OhneMengendatenbankBleibenDieFormenZu)
{
    setze_mengendatenbank(nullptr);
    // Has to exist before the entries are triggered, so that it answers the message boxes, which
    // would otherwise wait for a user, and keeps their texts.
    CBoxAntworten boxen;
    // The menus are filled when the module is made, so their entries work here without aktiviere.
    aktion(fmodul->gib_simulationsmenue(), QStringLiteral("Simulationen"))->trigger();
    aktion(fmodul->gib_simulationsmenue(), QStringLiteral("Ergebnisse"))->trigger();
    aktion(fmodul->gib_mengenmenue(), QStringLiteral("Mengengerüst"))->trigger();
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Datenbank Mengengerüst ist nicht verbunden !"), QStringLiteral("Datenbank Mengengerüst ist nicht verbunden !"), QStringLiteral("Datenbank Mengengerüst ist nicht verbunden !")}));
    EXPECT_TRUE(ffenster.fmdi.subWindowList().isEmpty());
    aktion(fmodul->gib_mengenmenue(), QStringLiteral("Import Mengengerüst"))->trigger();
    // The fourth message comes from the import, which is refused for its own reason and not for
    // the missing database.
    ASSERT_EQ(boxen.texte().size(), 4);
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Die Funktion ist noch nicht realisiert.")));
}

// With user administration on and its database closed nothing is
// connected, and the answer says so.
TEST_F(AssetModul, OhneBenutzerdatenbankKeineVerbindung)
{
    setze_mit_benutzerverwaltung(true);
    CBoxAntworten boxen;
    EXPECT_FALSE(fmodul->verbinde_datenbanken());
    // Switched back before the further checks, because the setting is global and would reach the
    // next tests.
    setze_mit_benutzerverwaltung(false);
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral(
        "Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine Verbindung zur AssetSim-Datenbank zulässig !")))
        << boxen.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
    EXPECT_FALSE(ist_mengendatenbank_verbunden());
}

TEST_F(AssetModul, ZweimalSimulationenOeffnetZweiFormen)
{
    // Both databases live until the end of the body, so the forms closed below are gone before
    // them.
    orvesta::test::CMengeTestDatenbank menge(orvesta::test::CMengeTestDatenbank::SQLite);
    ASSERT_TRUE(menge.ist_bereit()) << menge.gib_fehler().toStdString();
    orvesta::test::CAssetTestDatenbank simulation(orvesta::test::CAssetTestDatenbank::SQLite);
    ASSERT_TRUE(simulation.ist_bereit()) << simulation.gib_fehler().toStdString();
    setze_mengendatenbank(menge.db());
    QAction* simulationen = aktion(fmodul->gib_simulationsmenue(), QStringLiteral("Simulationen"));
    simulationen->trigger();
    simulationen->trigger();
    int formen = 0;
    for (QMdiSubWindow* f : ffenster.fmdi.subWindowList())
        if (qobject_cast<CListeSimulationsModelle*>(f->widget())) ++formen;
    EXPECT_EQ(formen, 2);
    fmodul->schliesse_fenster();
    QTest::qWait(10);
    formen = 0;
    for (QMdiSubWindow* f : ffenster.fmdi.subWindowList())
        if (qobject_cast<CListeSimulationsModelle*>(f->widget())) ++formen;
    EXPECT_EQ(formen, 0);
}

TEST(AssetModulAllein, KommastellenNurAusPositivemWert)
{
    // The settings are registered before one of them is fetched and set below.
    registriere_asset_einstellungen();
    CTestHauptfenster fenster;
    // Pairs of setting and expected places: 0 and -2 are not positive and give 9, while 4 is taken
    // as it is.
    for (const auto& [wert, erwartet] : std::vector<std::pair<int, int>>{{0, 9}, {-2, 9}, {4, 4}}) {
        SCOPED_TRACE(wert);
        gib_sv_assetsimulation_alterungsmodelle_kommastellen().setze_wert(wert);
        // 1 is none of the expected values, so a constructor that leaves the number alone is
        // noticed in each round.
        asset_kommastellen = 1;
        CAsset_Simulation modul(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), &fenster, &fenster);
        EXPECT_EQ(asset_kommastellen, erwartet);
    }
    // Back to 0, so that later tests do not inherit the 4.
    gib_sv_assetsimulation_alterungsmodelle_kommastellen().setze_wert(0);
}

TEST(AssetModulAllein, StartjobTitelNachModus)
{
    // Mode 1 builds the title from the program name; mode 7 brings no title of its own and must
    // leave "vorher" in place.
    for (const auto& [modus, titel] : std::vector<std::pair<int, QString>>{
             {1, gib_programmname() + QStringLiteral(" - Datenbank einlesen")}, {7, QStringLiteral("vorher")}}) {
        SCOPED_TRACE(modus);
        // The job may be deleted once it is done; the QPointer then turns null, which ends the
        // wait below and makes the delete do nothing.
        QPointer<CAssetSimThread> job = new CAssetSimThread(nullptr);
        job->setze_offen_halten();
        job->setWindowTitle(QStringLiteral("vorher"));
        job->starte(modus);
        EXPECT_EQ(job->windowTitle(), titel);
        // Waits up to 20 seconds until the job is gone or has no thread left, so that it is not
        // deleted under a running thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !job || job->gib_thread() == nullptr; }, 20000));
        delete job.data();
    }
}

// The registered start makes the module once and activates it every time.
TEST(AssetModulAllein, SektorstartMachtDasModulEinmal)
{
    CTestHauptfenster fenster;
    CBoxAntworten boxen;
    registriere_asset_modul();
    const FSektorStart& start = gib_sektorstart(5);
    ASSERT_TRUE(static_cast<bool>(start));
    CSektorModul* erstes = start(&fenster, &fenster, true, true);
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(erstes, gib_asset_modul());
    erstes->schliesse_modus();
    // "&Datei" and "&Fenster" remain while the module's three menus are hidden; the second start
    // brings them back, which makes 5.
    EXPECT_EQ(fenster.leiste().size(), 2);
    CSektorModul* zweites = start(&fenster, &fenster, true, false);
    EXPECT_EQ(zweites, erstes);
    EXPECT_EQ(fenster.leiste().size(), 5);
    // Leaves the sector while the window passed to start still exists.
    erstes->schliesse_modus();
}

}  // namespace
