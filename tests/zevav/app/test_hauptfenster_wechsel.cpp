// Sector switching, the program-end flags and the window's close handling.

#include "hauptfenster_testhilfen.h"

#include "zevav/app/hauptfenster_intern.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"

#include <QCloseEvent>

using namespace orvesta::test;

namespace {

// Looks up the entry of the mode menu by sector number and tells whether the user could pick it.
bool entry_an(OrvestaQtMainWindow* f, int id) { return gib_aktion(f->fmodusmenue, id)->isEnabled(); }

// Writes one value to all five geometry settings. The tests use 3 as a marker: closing either has
// to leave it in place or has to overwrite it, and the maximized flag is otherwise 0 or 1.
void setze_geometrie_einstellungen(unsigned wert)
{
    for (const char* k : {"/Privat/Geometrie/MainwindowX", "/Privat/Geometrie/MainwindowY",
                          "/Privat/Geometrie/MainwindowWidth", "/Privat/Geometrie/MainwindowHeight",
                          "/Privat/Geometrie/MainwindowMaximized"})
        gib_fenster_einstellung(k).setze_wert(wert);
}

unsigned geometrie(const char* schluessel) { return gib_fenster_einstellung(schluessel).gib_wert(); }

}  // namespace

TEST_F(HauptfensterTest, WechselOhneRechtBleibtImModul)
{
    CTestModul gas, wasser;
    registriere_testmodul(1, &gas);
    registriere_testmodul(2, &wasser);
    // Switches while the rights are still unrestricted, so that water is the running sector when
    // the refused switch comes.
    fenster->wechsle_modus(2, false);
    setze_modulrechte({0, 2});
    // Created after the successful switch, so the single text counted below belongs to the
    // refusal.
    CDialogAntworten antworten;
    fenster->wechsle_modus(1, false);
    ASSERT_EQ(antworten.texte.size(), 1);
    EXPECT_EQ(antworten.texte[0], QStringLiteral("Sie haben keine Berechtigung für das Modul 'Gas'"));
    EXPECT_EQ(antworten.titel[0], QString(gib_programmname()));
    // The right is checked before anything is changed: the target was not started and the running
    // module was not closed.
    EXPECT_EQ(gas.starts, 0);
    EXPECT_EQ(wasser.geschlossen, 0);
    EXPECT_EQ(gib_aktueller_sektor(), 2u);
    // Every sector the user may use is enabled, the current one included.
    EXPECT_TRUE(entry_an(fenster, 0));
    EXPECT_TRUE(entry_an(fenster, 2));
    EXPECT_FALSE(entry_an(fenster, 1));
}

TEST_F(HauptfensterTest, ZurueckInDenSektorStartetDasselbeModul)
{
    CTestModul gas, wasser;
    registriere_testmodul(1, &gas);
    registriere_testmodul(2, &wasser);
    // Sequence 1, 2, 1. Gas starts twice, first with the start-up flag and then without, and is
    // closed once in between. Water starts once and is closed once.
    fenster->wechsle_modus(1, true);
    fenster->wechsle_modus(2, false);
    fenster->wechsle_modus(1, false);
    // Both pointers are still set to the registered modules, so going back starts the existing gas
    // module again instead of making another.
    EXPECT_EQ(fenster->fgas, &gas);
    EXPECT_EQ(fenster->fwasser, &wasser);
    EXPECT_EQ(gas.starts, 2);
    EXPECT_EQ(gas.anlauf, (std::vector<bool>{true, false}));
    EXPECT_EQ(gas.geschlossen, 1);
    EXPECT_EQ(wasser.starts, 1);
    EXPECT_EQ(wasser.geschlossen, 1);
    EXPECT_EQ(gib_aktueller_sektor(), 1u);
    // After a completed switch the entry of the current sector is disabled. After the refused
    // switch in the test above it was still enabled.
    EXPECT_FALSE(entry_an(fenster, 1));
}

TEST_F(HauptfensterTest, AnlaufLaedtDieDatenDesStartsektorsErstNachDerEinrichtung)
{
    // Runs the same check for three start sectors, with fresh modules and zero counters in each
    // pass.
    for (int sektor : {1, 2, 4}) {
        SCOPED_TRACE(sektor);
        CTestModul gas, wasser, abwasser;
        registriere_testmodul(1, &gas);
        registriere_testmodul(2, &wasser);
        registriere_testmodul(4, &abwasser);
        CTestModul* start = sektor == 1 ? &gas : sektor == 2 ? &wasser : &abwasser;
        fenster->wechsle_modus(sektor, true);
        // Starting with the start-up flag does not load data yet. That is left to lade_moduldaten,
        // which is called once the window is set up.
        EXPECT_EQ(start->geladen, 0);
        fenster->lade_moduldaten();
        EXPECT_EQ(start->geladen, 1);
        // The sum over all three modules is 1, so no module other than that of the start sector
        // has loaded.
        EXPECT_EQ(gas.geladen + wasser.geladen + abwasser.geladen, 1);
        // The window lives on while the modules of this pass end with the loop body. The pointers
        // are cleared so that the next pass does not meet them.
        fenster->fgas = fenster->fwasser = fenster->faw = nullptr;
    }
}

TEST_F(HauptfensterTest, AnlaufOhneModulrechtLaedtNichts)
{
    CTestModul gas;
    registriere_testmodul(1, &gas);
    // Just sector 0 is allowed, so the start in sector 1 is refused and lade_moduldaten finds no
    // started module to load.
    setze_modulrechte({0});
    CDialogAntworten antworten;
    fenster->wechsle_modus(1, true);
    fenster->lade_moduldaten();
    EXPECT_EQ(gas.starts, 0);
    EXPECT_EQ(gas.geladen, 0);
}

TEST_F(HauptfensterTest, FehlenderSektorBleibtImAktuellen)
{
    CTestModul gas;
    registriere_testmodul(1, &gas);
    fenster->wechsle_modus(1, false);
    CDialogAntworten antworten;
    // No module is registered for sector 3, while the rights are not restricted here. The switch
    // fails after a message naming the sector, and gas stays open and current.
    fenster->wechsle_modus(3, false);
    ASSERT_EQ(antworten.texte.size(), 1);
    EXPECT_TRUE(antworten.texte[0].contains(QStringLiteral("Fernwärme")));
    EXPECT_EQ(gib_aktueller_sektor(), 1u);
    EXPECT_EQ(gas.geschlossen, 0);
    EXPECT_EQ(fenster->ffw, nullptr);
}

TEST_F(HauptfensterTest, ModusmenueWechseltOhneAnlauf)
{
    CTestModul wasser, asset;
    registriere_testmodul(2, &wasser);
    registriere_testmodul(5, &asset);
    // Goes through the menu action instead of a direct call. The recorded flag shows that the menu
    // passes false for the start-up.
    gib_aktion(fenster->fmodusmenue, 2)->trigger();
    EXPECT_EQ(wasser.anlauf, (std::vector<bool>{false}));
    // The asset simulation is reachable with a right for it.
    gib_aktion(fenster->fmodusmenue, 5)->trigger();
    EXPECT_EQ(fenster->fasset, &asset);
    EXPECT_EQ(gib_aktueller_sektor(), 5u);
    EXPECT_EQ(fenster->fmisc, COVmisc::gib_instanz());
}

TEST_F(HauptfensterTest, StromModulWirdJedesMalGestartet)
{
    CTestModul gas;
    registriere_testmodul(1, &gas);
    std::vector<bool> starts;
    // The electricity module comes from this hook and not from the registered test modules. It
    // checks that the window passes itself in both roles and notes the start-up flag.
    gib_hauptfenster_haken().starte_zevav = [&](QMainWindow* h, CMainWindowInterface* f, bool k, bool anlauf) {
        EXPECT_EQ(h, fenster);
        EXPECT_EQ(f, fenster);
        EXPECT_TRUE(k);
        starts.push_back(anlauf);
        return static_cast<CUX_Zevav*>(nullptr);
    };
    // Sequence 0, 1, 0. The hook runs on both visits to sector 0, with true the first time and
    // false on the way back.
    fenster->wechsle_modus(0, true);
    fenster->wechsle_modus(1, false);
    fenster->wechsle_modus(0, false);
    EXPECT_EQ(starts, (std::vector<bool>{true, false}));
    EXPECT_EQ(gib_aktueller_sektor(), 0u);
}

TEST_F(HauptfensterTest, SchliessenMitNeinBehaeltAlles)
{
    CTestModul gas;
    fenster->fgas = &gas;
    setze_geometrie_einstellungen(3u);
    CDialogAntworten antworten;
    antworten.antworte(QStringLiteral("Nein"));
    QCloseEvent ereignis;
    fenster->closeEvent(&ereignis);
    // A QEvent starts out accepted, so false means that closeEvent turned the request down after
    // the answer "Nein".
    EXPECT_FALSE(ereignis.isAccepted());
    ASSERT_EQ(antworten.texte.size(), 1);
    EXPECT_EQ(antworten.titel[0], QStringLiteral("Fenster schließen"));
    EXPECT_EQ(antworten.texte[0], QStringLiteral("Orvesta wirklich beenden ?"));
    // The marker 3 is still there: a refused close saves no geometry and does not tell the module
    // of a program end.
    EXPECT_EQ(geometrie("/Privat/Geometrie/MainwindowX"), 3u);
    EXPECT_EQ(geometrie("/Privat/Geometrie/MainwindowMaximized"), 3u);
    EXPECT_EQ(gas.programmende, 0);
}

TEST_F(HauptfensterTest, SchliessenMitJaSpeichertZustand)
{
    // Three ways to close with "Ja": a normal window with gas, a maximized one with gas and water
    // in mode 2, and a window without any module. The last still has mode 1 set but logs "?modus?"
    // as its name.
    const struct {
        bool maximiert;
        bool gas, wasser;
        const char* name;
    } faelle[] = {{false, true, false, "Gas"}, {true, true, true, "Wasser"}, {false, false, false, "?modus?"}};
    for (const auto& f : faelle) {
        CTestModul gas, wasser;
        fenster->fgas = f.gas ? &gas : nullptr;
        fenster->fwasser = f.wasser ? &wasser : nullptr;
        fenster->setze_modus(f.wasser ? 2 : 1);
        // Set to no sector first, so that the value found after closing must have been written by
        // closeEvent.
        setze_ux_modus(KEIN_SEKTOR);
        setze_geometrie_einstellungen(3u);
        fenster->showNormal();
        fenster->setGeometry(40, 30, 420, 310);
        if (f.maximiert) fenster->showMaximized();
        const QRect vorher = fenster->geometry();
        // Makes sure the requested size took effect. The maximized case is left out, since its
        // size depends on the screen.
        if (!f.maximiert) EXPECT_EQ(vorher.size(), QSize(420, 310));
        CDialogAntworten antworten;
        antworten.antworte(QStringLiteral("Ja"));
        CLogFang log;
        QCloseEvent ereignis;
        fenster->closeEvent(&ereignis);
        EXPECT_TRUE(ereignis.isAccepted()) << f.name;
        // Compared with the window's own values and not with 40 and 420, because a window system
        // may move or resize the window.
        EXPECT_EQ(geometrie("/Privat/Geometrie/MainwindowX"), static_cast<unsigned>(fenster->x())) << f.name;
        EXPECT_EQ(geometrie("/Privat/Geometrie/MainwindowWidth"), static_cast<unsigned>(fenster->width())) << f.name;
        EXPECT_EQ(geometrie("/Privat/Geometrie/MainwindowHeight"), static_cast<unsigned>(fenster->height())) << f.name;
        EXPECT_EQ(geometrie("/Privat/Geometrie/MainwindowMaximized"), f.maximiert ? 1u : 0u) << f.name;
        EXPECT_TRUE(log.enthaelt(QStringLiteral("closeEvent: Beende Modus ") + QString::fromUtf8(f.name)))
            << log.zeilen.join("|").toStdString();
        // The last sector is kept also without an asset-simulation start.
        EXPECT_EQ(gib_ux_modus(), f.wasser ? 2u : 1u) << f.name;
        // Modules are told of the program end whether or not they are current: in the second case
        // gas is notified although the mode is water.
        EXPECT_EQ(gas.programmende, f.gas ? 1 : 0) << f.name;
        EXPECT_EQ(wasser.programmende, f.wasser ? 1 : 0) << f.name;
        // Brings the window back to normal and hides it, so the next pass does not begin
        // maximized.
        fenster->showNormal();
        fenster->hide();
    }
}

TEST_F(HauptfensterTest, AngefordertesEndeSchliesstOhneFrage)
{
    CTestModul gas;
    fenster->fgas = &gas;
    fenster->fordere_programmende_an();
    EXPECT_TRUE(gas.fende);
    CDialogAntworten antworten;
    // "Nein" is laid ready on purpose. If the question were still asked, the close would be
    // refused and the checks below would fail.
    antworten.antworte(QStringLiteral("Nein"));
    QCloseEvent ereignis;
    fenster->closeEvent(&ereignis);
    EXPECT_TRUE(ereignis.isAccepted());
    EXPECT_TRUE(antworten.texte.isEmpty());
}

TEST_F(HauptfensterTest, EndeFlaggenDerModule)
{
    CTestModul gas, asset;
    fenster->fgas = &gas;
    fenster->fasset = &asset;
    EXPECT_FALSE(fenster->ist_programmende_angefordert());
    // One module's flag is enough for the window to report a requested end. In the other direction
    // fordere_programmende_an sets the window's own flag and those of both modules.
    asset.fende = true;
    EXPECT_TRUE(fenster->ist_programmende_angefordert());
    asset.fende = false;
    fenster->fordere_programmende_an();
    EXPECT_TRUE(fenster->fprogrammende);
    EXPECT_TRUE(gas.fende);
    EXPECT_TRUE(asset.fende);
    EXPECT_TRUE(fenster->ist_programmende_angefordert());
}

TEST_F(HauptfensterTest, VerzoegerterStartSchliesstNachEndeanforderung)
{
    CTestModul gas;
    fenster->fgas = &gas;
    fenster->show();
    // Without a request the slot leaves the window open. The same call after the request closes it
    // without a question and notifies gas once.
    fenster->slot_zeitverzoegerung();
    EXPECT_TRUE(fenster->isVisible());
    fenster->fordere_programmende_an();
    CDialogAntworten antworten;
    fenster->slot_zeitverzoegerung();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(gas.programmende, 1);
    EXPECT_TRUE(antworten.texte.isEmpty());
}

TEST_F(HauptfensterTest, BeendenSchliesstFensterDesModulsUndFragt)
{
    CTestModul gas, wasser;
    registriere_testmodul(1, &gas);
    fenster->wechsle_modus(1, false);
    // Set by hand and not through a switch, so water exists without being the current sector.
    fenster->fwasser = &wasser;
    fenster->show();
    CDialogAntworten antworten;
    antworten.antworte(QStringLiteral("Nein"));
    fenster->SlotBeenden();
    // SlotBeenden closes the windows of the current module alone, passing false. Water is not
    // touched, and the answer "Nein" keeps the main window open.
    EXPECT_EQ(gas.fenster_geschlossen, (std::vector<bool>{false}));
    EXPECT_TRUE(wasser.fenster_geschlossen.empty());
    EXPECT_EQ(antworten.texte.size(), 1);
    EXPECT_TRUE(fenster->isVisible());
    fenster->hide();

    // Called directly it reaches both modules and passes true, so gas now holds false and true
    // while water holds one true.
    fenster->schliesse_modulfenster();
    EXPECT_EQ(gas.fenster_geschlossen, (std::vector<bool>{false, true}));
    EXPECT_EQ(wasser.fenster_geschlossen, (std::vector<bool>{true}));
}
