// The fault-list windows, the configurable fault list and fault search, and
// the filter commands.
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "zevav/app/cstoerungsfilter.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/db/netzfilter_dialog.h"

#include "foundation/steuer/einstellungswerte.h"

#include <QAction>
#include <QMdiArea>

using namespace orvesta::test;

namespace {

// Checks the commands that open fault lists, start the configurable list and search, and show
// filter states on menu actions. The factory for list windows is replaced by one that returns an
// empty widget and notes the mode, and the start of an evaluation is replaced by a recorder. Much
// of the behaviour depends on stored settings, so the fixture saves the four it shares in its
// constructor and writes them back in its destructor. Remembered list windows are shared between
// tests too and are forgotten before and after each one. Tests that change further settings
// restore those themselves.
class Listenbefehle : public Befehle2Test {
protected:
    Listenbefehle()
    {
        fstart = gib_uint_einstellung("/Privat/Stoerungsliste_beim_Start");
        fanordnung = gib_uint_einstellung("/Privat/Fensteranordnung");
        fhm = gib_text_einstellung("/Privat/Auswertung/Konfiguration/Stoeliste_HM");
        fsu = gib_text_einstellung("/Privat/Auswertung/Konfiguration/Stoeliste_SU");
        // The widget is created as a direct child of the area, not as a sub window. Putting it
        // into a sub window is thus left to the module, which the test of the start list relies
        // on.
        gib_datenbefehl_anbindung().erzeuge_stoerungsliste = [this](QMdiArea* mdi, int modus) {
            fmodi.push_back(modus);
            return new QWidget(mdi);
        };
        // These are the three modes that the list commands pass on. Forgetting them makes sure the
        // first call in a test has to create its window.
        for (int art : {0, 1, 3}) vergiss_listenfenster(art);
    }
    ~Listenbefehle() override
    {
        // The derived destructor runs before the base one, so the windows are forgotten before the
        // base class deletes them.
        for (int art : {0, 1, 3}) vergiss_listenfenster(art);
        fhaupt.fmdi->setViewMode(QMdiArea::SubWindowView);
        setze_einstellung_wert("/Privat/Stoerungsliste_beim_Start", fstart);
        setze_einstellung_wert("/Privat/Fensteranordnung", fanordnung);
        setze_einstellung_wert("/Privat/Auswertung/Konfiguration/Stoeliste_HM", fhm);
        setze_einstellung_wert("/Privat/Auswertung/Konfiguration/Stoeliste_SU", fsu);
    }

    std::vector<int> fmodi;
    unsigned fstart = 0;
    unsigned fanordnung = 0;
    CQString fhm;
    CQString fsu;
};

// Each command runs three times: it creates the window, finds it again, and creates another once
// it has been forgotten. For mode 3 the recorded modes go from {3}, unchanged after the second
// call, to {3, 3}.
TEST_F(Listenbefehle, JedeListeEinmalBisDasModulSieVergisst)
{
    const std::vector<std::pair<void (CUX_Zevav::*)(), int>> faelle = {
        {&CUX_Zevav::SlotListeST, 0}, {&CUX_Zevav::SlotListeSF, 1}, {&CUX_Zevav::SlotListeND, 3}};
    for (const auto& [slot, modus] : faelle) {
        SCOPED_TRACE(modus);
        fmodi.clear();
        (fmodul.*slot)();
        QWidget* erste = gib_listenfenster(modus).data();
        ASSERT_NE(erste, nullptr);
        EXPECT_FALSE(erste->isHidden());
        (fmodul.*slot)();
        EXPECT_EQ(gib_listenfenster(modus).data(), erste);
        // One entry after two calls shows that the second did not ask the factory again.
        EXPECT_EQ(fmodi, std::vector<int>{modus});
        vergiss_listenfenster(modus);
        (fmodul.*slot)();
        EXPECT_NE(gib_listenfenster(modus).data(), erste);
        EXPECT_EQ(fmodi, (std::vector<int>{modus, modus}));
    }
}

// Start value 2 must give a tabbed area, a maximized window and arrangement 1. Start value 1 must
// give the sub-window view, a normal window and arrangement 0.
TEST_F(Listenbefehle, StartlisteNachDerEinstellungPlatziert)
{
    // The value 2 comes first and leaves arrangement 1 behind, so the 0 expected in the second
    // round has to be written during that round.
    for (const unsigned start : {2u, 1u}) {
        SCOPED_TRACE(start);
        vergiss_listenfenster(0);
        fhaupt.fmdi->setViewMode(QMdiArea::SubWindowView);
        setze_einstellung_wert("/Privat/Stoerungsliste_beim_Start", start);
        fmodul.zeige_stoerungsliste_nach_laden();
        QWidget* liste = gib_listenfenster(0).data();
        ASSERT_NE(liste, nullptr);
        auto* fenster = qobject_cast<QMdiSubWindow*>(liste->parentWidget());
        // The factory made the list a child of the area itself. A sub window as its parent
        // therefore shows that the module has placed it.
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fhaupt.fmdi->viewMode(), start == 2 ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        EXPECT_EQ(fenster->isMaximized(), start == 2);
        EXPECT_EQ(gib_uint_einstellung("/Privat/Fensteranordnung"), start == 2 ? 1u : 0u);
        EXPECT_EQ(fmodul.fliste_merker, 0);
        // The sub window owns the list, so both go together and the next round starts with an
        // empty area.
        delete fenster;
    }
}

// One loop covers list and search. The command's result is the set of values handed to the
// evaluation, which is recorded instead of being run.
TEST_F(Listenbefehle, KonfigurierteListeUndSuche)
{
    struct SFall {
        bool suche;
        unsigned version;
        const char* gespeichert;
        size_t stoerungen;
        const char* konfiguration;
        bool eigene_auswahl;
        int modus;
        const char* titel;
        bool start1;
        bool start2;
    };
    // The first two rows lie on either side of a limit: with 1000 faults start2 is set, with 1001
    // it is not. In the search rows start1 is set and start2 is not, whatever the number of
    // faults.
    const std::vector<SFall> faelle = {
        {false, 2, "", 1000, "STANDARD-LISTE", false, 1, "Störungsliste", false, true},
        {false, 2, "K1", 1001, "K1", false, 1, "Störungsliste", false, false},
        // Customer version 1 keeps the operator selection for the list only.
        {false, 1, "K1", 0, "K1", true, 1, "Störungsliste", false, true},
        {true, 1, "", 0, "STANDARD-SUCHE", false, 3, "Störung suchen", true, false},
        {true, 2, "K2", 5, "K2", false, 3, "Störung suchen", true, false},
    };
    auto& a = gib_datenbefehl_anbindung();
    // The two defaults have different names, so the result shows which of them a command has asked
    // for.
    a.standard_konfiguration_stoerungsliste = [] { return CQString("STANDARD-LISTE"); };
    a.standard_konfiguration_stoerungssuche = [] { return CQString("STANDARD-SUCHE"); };
    std::vector<SDatenbefehlAnbindung::SListenauswertung> gestartet;
    // The lambda writes into a local vector. The base destructor replaces the hooks with the saved
    // ones, and no command runs between the end of the test body and that point.
    a.starte_listenauswertung = [&](const SDatenbefehlAnbindung::SListenauswertung& w) { gestartet.push_back(w); };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.suche << " " << f.version << " " << f.stoerungen);
        setze_kundenversion(f.version);
        setze_einstellung_wert(f.suche ? "/Privat/Auswertung/Konfiguration/Stoeliste_SU"
                                       : "/Privat/Auswertung/Konfiguration/Stoeliste_HM",
                               CQString(f.gespeichert));
        auto& alle = gib_alle_stoerungen();
        const size_t vorher = alle.size();
        // The list is filled up with null pointers, since just its length matters here. A command
        // that looked into the entries would fail on them.
        alle.resize(vorher + f.stoerungen, nullptr);
        gestartet.clear();
        f.suche ? fmodul.SlotStoeSuchen() : fmodul.SlotStoeliste();
        // The null entries are removed before the first ASSERT. A failed ASSERT leaves the test at
        // once and would otherwise leave them in the global list for the tests that follow.
        alle.resize(vorher);
        ASSERT_EQ(gestartet.size(), 1u);
        const auto& w = gestartet[0];
        EXPECT_EQ(w.konfiguration.toStdString(), f.konfiguration);
        EXPECT_EQ(w.auswertungsart, 1);
        EXPECT_EQ(w.auswahl, "Alle");
        EXPECT_EQ(w.zahlenfeld, 20);
        EXPECT_EQ(w.eigene_auswahl, f.eigene_auswahl);
        EXPECT_EQ(w.modus, f.modus);
        EXPECT_EQ(w.titel.toStdString(), f.titel);
        EXPECT_EQ(w.start1, f.start1);
        EXPECT_EQ(w.start2, f.start2);
    }
}

// The action starts unchecked, so true is tried first and has to change it; false then has to
// change it back.
TEST_F(Listenbefehle, NetzfilterZustandAufDerAktion)
{
    const bool alt = einstellung_ist_ja("/Privat/Netzfilter/Netzfilter aktiv");
    QAction aktion(nullptr);
    aktion.setCheckable(true);
    fmodul.fakt_NetzFilter = &aktion;
    for (const bool an : {true, false}) {
        setze_einstellung_wert("/Privat/Netzfilter/Netzfilter aktiv", an);
        fmodul.SlotNetzFilterStatus();
        EXPECT_EQ(aktion.isChecked(), an);
    }
    // The action is a local object, so the module must let go of it before the test ends.
    fmodul.fakt_NetzFilter = nullptr;
    setze_einstellung_wert("/Privat/Netzfilter/Netzfilter aktiv", alt);
}

TEST_F(Listenbefehle, NetzfilterMeldetSeinenZustandBeimSchliessenAnDieAktion)
{
    const bool alt = einstellung_ist_ja("/Privat/Netzfilter/Netzfilter aktiv");
    const SNetzfilterDialogDienste vorher = gib_netzfilter_dialog_dienste();
    QAction aktion(nullptr);
    aktion.setCheckable(true);
    fmodul.fakt_NetzFilter = &aktion;
    for (const bool an : {true, false}) {
        // The action starts in the opposite state, so the final comparison holds only if closing
        // the dialog has changed it.
        aktion.setChecked(!an);
        fmodul.SlotNetzFilter();
        QList<CNetzfilter*> filter = fhaupt.findChildren<CNetzfilter*>();
        ASSERT_FALSE(filter.isEmpty());
        // The setting is changed while the dialog is already open. The state reported on closing
        // must therefore be read at that moment, not remembered from the opening.
        setze_einstellung_wert("/Privat/Netzfilter/Netzfilter aktiv", an);
        filter.last()->close();
        EXPECT_EQ(aktion.isChecked(), an);
        // Deleting the dialogs keeps those of this round from being found again in the next.
        for (CNetzfilter* f : filter) delete f;
    }
    fmodul.fakt_NetzFilter = nullptr;
    setze_netzfilter_dialog_dienste(vorher);
    setze_einstellung_wert("/Privat/Netzfilter/Netzfilter aktiv", alt);
}

// The filter stays switched on for the whole test, so the action's state depends on the status
// kind alone: 3 restricts the list and checks the action, 0 does not and unchecks it.
TEST_F(Listenbefehle, StoerungsfilterEinDialogUndSeinZustandAufDerAktion)
{
    const unsigned statusart = gib_uint_einstellung("/Privat/Filter/Statusart");
    const bool aktiv = einstellung_ist_ja("/Privat/Filter/Filter aktiv");
    setze_einstellung_wert("/Privat/Filter/Filter aktiv", true);
    QAction aktion(nullptr);
    aktion.setCheckable(true);
    fmodul.fakt_Filter = &aktion;
    fmodul.SlotFilter();
    const QList<CStoerungsfilter*> dialoge = fhaupt.findChildren<CStoerungsfilter*>();
    ASSERT_EQ(dialoge.size(), 1);
    CStoerungsfilter* dialog = dialoge.first();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Stoerungsfilter"));
    fmodul.SlotFilter();
    // The dialog is still open, so the second command must use it again and not add another child
    // to the main window.
    EXPECT_EQ(fhaupt.findChildren<CStoerungsfilter*>().size(), 1);
    // Closing the dialog shows whether the stored filter restricts anything.
    setze_einstellung_wert("/Privat/Filter/Statusart", 3u);
    dialog->close();
    EXPECT_TRUE(aktion.isChecked());
    setze_einstellung_wert("/Privat/Filter/Statusart", 0u);
    // This time no dialog is closed. The command itself has to derive the state from the stored
    // settings.
    fmodul.SlotFilterStatus();
    EXPECT_FALSE(aktion.isChecked());
    fmodul.fakt_Filter = nullptr;
    setze_einstellung_wert("/Privat/Filter/Statusart", statusart);
    setze_einstellung_wert("/Privat/Filter/Filter aktiv", aktiv);
}

}  // namespace
