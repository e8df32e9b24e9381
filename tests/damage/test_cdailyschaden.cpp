// The damage module object: the capture-scheme switch at its start, the menu
// "Schadendaten" and the tool bar with their enabled states, and the commands
// that stop with a message when there is no database or no damage form.
#include "damage/cdailyschaden.h"

#include "damage/csekomponentenbaum.h"
#include "damage/schaden_registrierung.h"
#include "tests/damage/schaden_testhilfen.h"
#include "tests/support/boxantworten.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "zevav/entry/cfoschadensliste.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CSchadenFixture;

// The tests build a CDailySchaden on a real main window and check what it adds there and how it
// reacts to commands. The fixture puts its own window and MDI area into the global slots, and
// neues_modul() then constructs the module against them. Settings such as the customer version or
// the capture scheme are therefore written before neues_modul() is called. Commands run through
// the actions or slots, while CBoxAntworten records the message boxes whose texts are compared
// afterwards.
CVariableSteuer<int>& schema_c_variable()
{
    static auto* v = new CVariableSteuer<int>("/Orvesta/Zevav/ErfassungsschemaC", 0, "", "");
    return *v;
}

// Everything this fixture changes outside itself is process-wide: session mode, MDI area, main
// widget, customer version and capture-scheme switch. The destructor puts back or resets each of
// them.
class SchadensModul : public CSchadenFixture {
protected:
    // The initializer reads the mode before the body sets it to 2, so fmodus holds the value found
    // and not the one used by the tests.
    SchadensModul() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The customer version lives in a session variable, stored in the
        // client mode.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        registriere_schadensmodul_dienste();
        fmdi = new QMdiArea(&ffenster);
        // The window takes ownership of the MDI area here, so the fixture never deletes fmdi
        // itself.
        ffenster.setCentralWidget(fmdi);
        // Both old pointers must be fetched before the setters below overwrite them.
        falt_mdi = gib_mdi_bereich();
        falt_haupt = gib_hauptwidget();
        setze_mdi_bereich(fmdi);
        setze_hauptwidget(&ffenster);
        // This action is the anchor in the menu bar: the module puts its own menu directly in
        // front of it.
        fvor = ffenster.menuBar()->addAction(QStringLiteral("&Störungsdaten"));
    }
    // The body runs before ffenster is destroyed, so the global pointers are replaced while their
    // targets still exist. The mode comes last because the customer version must be reset in the
    // same mode in which the tests stored it. Version and switch go to fixed values, not to the
    // ones found.
    ~SchadensModul() override
    {
        setze_mdi_bereich(falt_mdi);
        setze_hauptwidget(falt_haupt);
        setze_kundenversion(0);
        setze_erfassungsschema_c(true);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // The caller owns the module. As a local of the test it is destroyed before the fixture's
    // window. A caller that drops the result runs just constructor and destructor, which is enough
    // to see the switch being set.
    std::unique_ptr<CDailySchaden> neues_modul()
    {
        return std::make_unique<CDailySchaden>(COVmisc::gib_instanz(), nullptr, &ffenster, fvor, nullptr, nullptr,
                                               CQString());
    }
    static QStringList eintraege(QMenu* menue)
    {
        QStringList texte;
        // A separator is written as "-", so that the position of the groups can be compared along
        // with the texts.
        for (QAction* a : menue->actions()) texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texte;
    }

    int fmodus;
    QMainWindow ffenster;
    QMdiArea* fmdi = nullptr;
    QMdiArea* falt_mdi = nullptr;
    QWidget* falt_haupt = nullptr;
    QAction* fvor = nullptr;
};

TEST_F(SchadensModul, ErfassungsschemaCAusDerEinstellung)
{
    // Unregistered key: off.
    const bool registriert = CVariableBasis::gib_steuervariable("/Orvesta/Zevav/ErfassungsschemaC") != nullptr;
    // The key stays registered once schema_c_variable() has run, so this case can be tested only
    // before the first such call in the process. On a repeated run it is skipped.
    if (!registriert) {
        // Preset to on, so that the false expected below must come from the constructor.
        setze_erfassungsschema_c(true);
        neues_modul();
        EXPECT_FALSE(gib_erfassungsschema_c());
    }
    // Every value except 0 counts as on, including the negative one.
    for (const auto& [wert, an] : {std::pair{0, false}, {1, true}, {7, true}, {-1, true}}) {
        schema_c_variable().setze_wert(wert);
        // The switch starts at the opposite of the expected value. For 0 it is set to true first,
        // so a constructor that left it alone would fail the check.
        setze_erfassungsschema_c(!an);
        neues_modul();
        EXPECT_EQ(gib_erfassungsschema_c(), an) << wert;
        EXPECT_EQ(ist_erfassungsschema_c(), an) << "the record reads the module's switch";
    }
    // The variable outlives this test, so it goes back to its default of 0.
    schema_c_variable().setze_wert(0);
}

TEST_F(SchadensModul, MenueVorDemStoerungsmenueUndToolbar)
{
    auto modul = neues_modul();
    const QList<QAction*> leiste = ffenster.menuBar()->actions();
    // With fvor alone in the bar, a missing menu entry would give -1 + 1 = 0, which is fvor's own
    // index, and the next check would pass. Two entries rule that out.
    ASSERT_GE(leiste.size(), 2);
    EXPECT_EQ(leiste.indexOf(modul->gib_menue_eintrag()) + 1, leiste.indexOf(fvor));
    EXPECT_EQ(modul->gib_menue_eintrag()->text(), QStringLiteral("Schadendaten"));
    EXPECT_EQ(eintraege(modul->gib_menue()),
              QStringList({"Mengengerüst", "-", "Neuer Schaden", "Kopiere Schaden", "Lösche Schaden", "-",
                           "Schadensliste"}));
    // Outside customer version 9 the action is not created at all, so callers of this getter must
    // expect null.
    EXPECT_EQ(modul->gib_aktion_excel(), nullptr);
    EXPECT_TRUE(modul->gib_aktion_menge()->isEnabled());
    EXPECT_TRUE(modul->gib_aktion_neu()->isEnabled());
    // Copy and delete start disabled because no damage form is active yet. The other three are
    // enabled even without a database; new damage and quantities report that only when triggered.
    EXPECT_FALSE(modul->gib_aktion_kopieren()->isEnabled());
    EXPECT_FALSE(modul->gib_aktion_loeschen()->isEnabled());
    EXPECT_TRUE(modul->gib_aktion_liste()->isEnabled());
    EXPECT_EQ(modul->gib_aktion_neu()->statusTip(), QStringLiteral("Erzeuge neuen Schaden"));
    EXPECT_EQ(modul->gib_aktion_menge()->toolTip(), QStringLiteral("Mengengerüst anzeigen und verwalten"));
    ASSERT_NE(modul->gib_toolbar(), nullptr);
    EXPECT_EQ(modul->gib_toolbar()->objectName(), QStringLiteral("toolBarSchaden"));
    EXPECT_EQ(modul->gib_toolbar()->windowTitle(), QStringLiteral("Schaden"));
    // The comparison is by pointer and order: the bar must hold the same action objects the
    // getters return, so enabling one shows wherever it is used. The quantities action is left out
    // of the bar.
    EXPECT_EQ(modul->gib_toolbar()->actions(),
              QList<QAction*>({modul->gib_aktion_neu(), modul->gib_aktion_kopieren(), modul->gib_aktion_loeschen(),
                               modul->gib_aktion_liste()}));
    EXPECT_EQ(ffenster.toolBarArea(modul->gib_toolbar()), Qt::TopToolBarArea);
}

TEST_F(SchadensModul, KundenversionNeunHatDenExcelImport)
{
    // Must come before neues_modul(), because the constructor decides whether the import entry
    // exists.
    setze_kundenversion(9);
    auto modul = neues_modul();
    ASSERT_NE(modul->gib_aktion_excel(), nullptr);
    // Indexes 0 to 5 are the entries up to the second separator, so mid(6) starts at
    // "Schadensliste" and shows only the tail that differs.
    EXPECT_EQ(eintraege(modul->gib_menue()).mid(6),
              QStringList({"Schadensliste", "-", "Schadenimport aus Excel"}));
    // As a child of the menu the action is deleted together with it.
    EXPECT_EQ(modul->gib_aktion_excel()->parent(), modul->gib_menue());
    EXPECT_EQ(modul->gib_aktion_excel()->statusTip(), QStringLiteral("Nur Zel: Importiere Schäden aus Excel-Datei"));
}

TEST_F(SchadensModul, NeuerSchadenOhneDatenbankMeldetNurDenFehler)
{
    auto modul = neues_modul();
    CBoxAntworten boxen;
    modul->gib_aktion_neu()->trigger();
    // Comparing the whole list also proves that no second message follows the first.
    EXPECT_EQ(boxen.texte(), QStringList({"Datenbank ist nicht verbunden !"}));
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
    // The list of records is shared by the whole class, so an aborted command must not leave a new
    // record in it.
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
}

TEST_F(SchadensModul, MengengeruestOhneSchadensdatenbank)
{
    auto modul = neues_modul();
    CBoxAntworten boxen;
    bool gezeigt = false;
    // The hook captures a local by reference. It is cleared right after the trigger, since a later
    // call would otherwise write to a variable that no longer exists.
    gib_schadensmodul_dienste().zeige_mengenliste = [&](COVmisc*, CVDNmisc*, QWidget*) { gezeigt = true; };
    modul->gib_aktion_menge()->trigger();
    gib_schadensmodul_dienste().zeige_mengenliste = nullptr;
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(boxen.texte(), QStringList({"Datenbank ist nicht verbunden !"}));
}

TEST_F(SchadensModul, LoeschenUndKopierenOhneSchadensfenster)
{
    auto modul = neues_modul();
    QSignalSpy entfernt(modul.get(), &CDailySchaden::entferne_schadennr_signal);
    CBoxAntworten boxen;
    // An MDI window is open here, but its content is a plain QWidget, so the slots must look at
    // the kind of content and not merely at whether a window exists.
    fmdi->addSubWindow(new QWidget)->show();
    // The slots are called directly, past the disabled state of their actions, so their own check
    // is what gets tested.
    modul->SlotSchadendatenLoeschen();
    modul->SlotKopiereSchadenDaten();
    EXPECT_EQ(boxen.texte(), QStringList({"Kein aktives Schadensfenster", "Kein aktives Schadenfenster"}));
    EXPECT_EQ(boxen.titel(), QStringList({"Lösche Schaden", "Kopiere Schaden"}));
    // Listeners must not hear of a removal that did not take place.
    EXPECT_EQ(entfernt.count(), 0);
}

TEST_F(SchadensModul, AndererAktiverFensterinhaltSperrtKopierenUndLoeschen)
{
    auto modul = neues_modul();
    // Both are switched on first; they start disabled, and the checks below would otherwise prove
    // nothing.
    modul->gib_aktion_kopieren()->setEnabled(true);
    modul->gib_aktion_loeschen()->setEnabled(true);
    QWidget fremd;
    EXPECT_FALSE(modul->neues_aktives_fenster(&fremd));
    EXPECT_FALSE(modul->gib_aktion_kopieren()->isEnabled());
    EXPECT_FALSE(modul->gib_aktion_loeschen()->isEnabled());
}

TEST_F(SchadensModul, StoerungswunschGehtAlsSignalWeiter)
{
    auto modul = neues_modul();
    QSignalSpy zeige(modul.get(), &CDailySchaden::zeigestoe_signal);
    // The signal goes out once even for a null argument, so receivers have to cope with null.
    modul->Slot_Zeige_Stoerung(nullptr);
    EXPECT_EQ(zeige.count(), 1);
    EXPECT_TRUE(modul->lade_startdaten(nullptr));
}

}  // namespace
