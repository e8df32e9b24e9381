// Switching the sector's controls on and off, locking them during an import,
// discarding the loaded data and the CSV export actions by loaded schemas.
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestformen;
using orvesta::test::CTestHauptfenster;

namespace {

// Checks how CUX_Zevav hides, shows, locks and empties its part of a main window. The fixture
// creates menus, tool bars, file actions and a dock widget on a test main window and puts them
// straight into the module's members. Functions that the module reaches through
// gib_zevav_anbindung are replaced by lambdas that return test objects or record the call. The
// tests then call module methods and read the result back from the same widgets, the window list
// or the global data lists.
class Aktivierung : public ::testing::Test {
protected:
    Aktivierung() : fmodul(&fhaupt, &fhaupt, false)
    {
        fmodul.fmdi = fhaupt.fmdi;
        // addMenu returns the action that stands for the menu in the menu bar. The module hides
        // and shows this entry but locks the menu itself, so both pointers are filled together.
        auto menue = [this](const char* titel, QAction*& eintrag) {
            auto* m = new CQMenu(&fhaupt);
            m->setTitle(QString::fromUtf8(titel));
            eintrag = fhaupt.menuBar()->addMenu(m);
            return m;
        };
        fmodul.fmenue_netz = menue("&Netzdaten", fmodul.feintrag_netz);
        fmodul.fmenue_stoerung = menue("&Störungsdaten", fmodul.feintrag_stoerung);
        fmodul.fmenue_auswertung = menue("&Auswertung", fmodul.feintrag_auswertung);
        fmodul.fmenue_extras = menue("E&xtras", fmodul.feintrag_extras);
        fmodul.fmenue_regionen = menue("&Regionen", fmodul.feintrag_regionen);
        // Not added to the menu bar, so it has no entry to hide; it takes part only in locking.
        fmodul.fmenue_datentransfer = new CQMenu(&fhaupt);
        fmodul.fmenue_datentransfer->setTitle(QStringLiteral("Datentransfer"));
        // Runs over the addresses of the members because the loop has to fill them. Actions added
        // by text belong to the file menu, which matters when a test has the menu cleared.
        for (QAction** a : {&fmodul.fakt_Eigenschaften, &fmodul.fakt_StoeSuchen, &fmodul.fakt_ListeST,
                            &fmodul.fakt_Stoeliste, &fmodul.fakt_Filter, &fmodul.fakt_NetzFilter,
                            &fmodul.fakt_Datenabgleich, &fmodul.fakt_ListeND})
            *a = fhaupt.fdatei->addAction(QStringLiteral("x"));
        // The two tool bars start in different areas, left and top, so a bar that comes back in
        // the wrong place can be told apart.
        fmodul.ftoolbar_netz = new CQToolBar(CQString("Netz"), CQString("Netz"), Qt::LeftToolBarArea, CQString(), &fhaupt);
        fmodul.ftoolbar_stoe = new CQToolBar(CQString("Störung"), CQString("Störung"), Qt::TopToolBarArea, CQString(), &fhaupt);
        // A plain QDockWidget serves as the dock. The cast pointer is just a non-null token and
        // must not be used as a CDockAuswahl; the module gets the real widget from gib_dockwidget
        // below, which ignores its argument.
        fmodul.fdock = reinterpret_cast<CDockAuswahl*>(&fdock);
        fhaupt.addDockWidget(Qt::LeftDockWidgetArea, &fdock);
        gib_zevav_anbindung().gib_dockwidget = [this](CDockAuswahl*) { return &fdock; };
        fhaupt.show();
    }
    ~Aktivierung() override
    {
        // subWindowList returns a copy, so deleting windows inside the loop does not disturb it.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        fhaupt.removeDockWidget(&fdock);
        // addDockWidget made fdock a child of the main window, and a parent deletes its children.
        // Since fdock is declared before fhaupt it is destroyed after it, so without this the main
        // window would delete a member object.
        fdock.setParent(nullptr);
    }

    QDockWidget fdock;
    orvesta::test::CZugriffsmodus fmodus;
    CTestHauptfenster fhaupt;
    CTestformen fformen;
    CUX_Zevav fmodul;
    CMeldungsFaenger fboxen;
};

TEST_F(Aktivierung, AusUndWiederEinStelltDieToolbarsHer)
{
    // The fault tool bar is already hidden when the module goes off. The module has to remember
    // that: afterwards this bar is enabled but still hidden, while the network bar is visible
    // again in its left area.
    fmodul.ftoolbar_stoe->hide();
    fmodul.blende_modul_aus();
    for (QToolBar* t : {static_cast<QToolBar*>(fmodul.ftoolbar_netz), static_cast<QToolBar*>(fmodul.ftoolbar_stoe)}) {
        // isHidden reports explicit hiding and does not depend on whether the main window is on
        // screen, as isVisible would.
        EXPECT_TRUE(t->isHidden());
        EXPECT_FALSE(t->isEnabled());
    }
    for (QAction* e : {fmodul.feintrag_netz, fmodul.feintrag_stoerung, fmodul.feintrag_auswertung,
                       fmodul.feintrag_extras})
        EXPECT_FALSE(e->isVisible()) << e->text().toStdString();
    EXPECT_TRUE(fdock.isHidden());
    EXPECT_FALSE(fdock.isEnabled());

    fmodul.blende_modul_ein();
    EXPECT_FALSE(fmodul.ftoolbar_netz->isHidden());
    EXPECT_EQ(fhaupt.toolBarArea(fmodul.ftoolbar_netz), Qt::LeftToolBarArea);
    EXPECT_TRUE(fmodul.ftoolbar_netz->isEnabled());
    EXPECT_TRUE(fmodul.ftoolbar_stoe->isHidden());
    EXPECT_TRUE(fmodul.ftoolbar_stoe->isEnabled());
    for (QAction* e : {fmodul.feintrag_netz, fmodul.feintrag_stoerung, fmodul.feintrag_auswertung,
                       fmodul.feintrag_extras})
        EXPECT_TRUE(e->isVisible()) << e->text().toStdString();
    EXPECT_EQ(gib_ux_modus(), 0u);
}

// The module gets no pointers to these three menus and has to find them in the menu bar. The
// regulation menu follows the module in each of the cases, the customer menu only for versions 1
// and 17, and the foreign menu stays as it is.
TEST_F(Aktivierung, KundenUndRegulierungsmenueNachKundenversion)
{
    const unsigned alte_version = gib_ovmisc_kundenversion();
    auto eintrag = [this](const char* titel) {
        auto* m = new QMenu(QString::fromUtf8(titel), &fhaupt);
        return fhaupt.menuBar()->addMenu(m);
    };
    QAction* kunde = eintrag("&V.ADRO");
    QAction* regulierung = eintrag("Bundesnetzagentur");
    QAction* fremd = eintrag("&Sonstiges");
    struct Fall {
        unsigned version;
        bool kunde_aus;
    };
    for (const Fall& f : {Fall{1, true}, Fall{17, true}, Fall{0, false}}) {
        setze_kundenversion(f.version);
        // Gives each round the same start, since the round before leaves the customer menu hidden
        // or visible depending on its version.
        for (QAction* a : {kunde, regulierung, fremd}) a->setVisible(true);
        fmodul.blende_modul_aus();
        EXPECT_EQ(kunde->isVisible(), !f.kunde_aus) << f.version;
        EXPECT_FALSE(regulierung->isVisible());
        EXPECT_TRUE(fremd->isVisible());
        // Hidden by hand so that showing the module has something to undo. Versions 1 and 17 bring
        // the menu back, while version 0 leaves it hidden, which is why the expected visibility
        // below equals kunde_aus.
        kunde->setVisible(false);
        fmodul.blende_modul_ein();
        EXPECT_EQ(kunde->isVisible(), f.kunde_aus) << f.version;
        EXPECT_TRUE(regulierung->isVisible());
    }
    // The version applies to the whole process. The checks above are non-fatal, so this line is
    // reached even when one of them fails.
    setze_kundenversion(alte_version);
}

TEST_F(Aktivierung, SchadensleisteUndNetzrechteUeberDieAnbindung)
{
    QAction schaden(QStringLiteral("Schaden"), nullptr);
    auto* leiste = new QToolBar(QStringLiteral("Schaden"), &fhaupt);
    fhaupt.addToolBar(Qt::RightToolBarArea, leiste);
    std::vector<CZevavVerwaltung*> rechte;
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.gib_schadensmenue_eintrag = [&schaden] { return &schaden; };
    a.gib_schadenstoolbar = [leiste](QObject*) { return leiste; };
    a.aktiviere_netzrechte = [&rechte](CZevavVerwaltung* v) { rechte.push_back(v); };

    fmodul.blende_modul_aus();
    EXPECT_FALSE(schaden.isVisible());
    EXPECT_TRUE(leiste->isHidden());
    EXPECT_FALSE(leiste->isEnabled());
    fmodul.blende_modul_ein();
    EXPECT_TRUE(schaden.isVisible());
    EXPECT_FALSE(leiste->isHidden());
    EXPECT_EQ(fhaupt.toolBarArea(leiste), Qt::RightToolBarArea);
    // Showing the module sets the network rights only when fverwaltung is set. It is still null
    // here, so the first call must not have reached the lambda.
    EXPECT_TRUE(rechte.empty());

    // The address only has to be non-null and recognisable; the lambda records the pointer and
    // does not follow it.
    auto* verwaltung = reinterpret_cast<CZevavVerwaltung*>(&schaden);
    fmodul.fverwaltung = verwaltung;
    fmodul.blende_modul_ein();
    EXPECT_EQ(rechte, std::vector<CZevavVerwaltung*>{verwaltung});
    // Cleared before schaden goes out of scope, so the module is not destroyed with a pointer to a
    // dead object.
    fmodul.fverwaltung = nullptr;
}

TEST_F(Aktivierung, AusLeertDasDateimenueUndSchliesstAlleDatenfenster)
{
    fhaupt.fdatei->addSeparator();
    fhaupt.fdatei->addAction(QStringLiteral("Fremd"));
    // The separator is second to last because "Fremd" was added after it. A QPointer becomes null
    // when its object is deleted, which is how the test sees below that emptying the menu
    // destroyed the separator.
    QPointer<QAction> trenner = fhaupt.fdatei->actions().at(fhaupt.fdatei->actions().size() - 2);
    CStoerung s;
    CTestformen::stoerungsform(fhaupt.fmdi, &s);
    CTestformen::neue_form<CStandortErfassungWidget>(fhaupt.fmdi);
    // The module's own file actions belong to the menu; they must outlive it.
    fmodul.baue_dateimenue();
    QPointer<QAction> eigenschaften = fmodul.fakt_Eigenschaften;
    ASSERT_TRUE(eigenschaften);
    ASSERT_TRUE(fhaupt.fdatei->actions().contains(eigenschaften));
    fmodul.blende_modul_aus();
    EXPECT_TRUE(fhaupt.fdatei->actions().isEmpty());
    EXPECT_FALSE(trenner);
    // The action has left the menu but is still alive, unlike the separator, because the module
    // goes on using it through fakt_Eigenschaften.
    EXPECT_TRUE(eigenschaften);
    // Of the two windows only the fault form was closed; the site entry form does not count as a
    // data window here.
    ASSERT_EQ(fhaupt.fmdi->subWindowList().size(), 1);
    EXPECT_TRUE(fhaupt.fmdi->subWindowList().front()->widget()->inherits("CStandortErfassungWidget"));
}

TEST_F(Aktivierung, ProgrammendeSchliesstNurBearbeiteteFenster)
{
    CStoerung lesend;
    CStoerung bearbeitet;
    // The write status is the one difference between the two faults, so it alone decides which
    // window closes at program end.
    bearbeitet.setze_schreibstatus(true);
    auto* bleibt = CTestformen::stoerungsform(fhaupt.fmdi, &lesend);
    CTestformen::stoerungsform(fhaupt.fmdi, &bearbeitet);
    fmodul.beim_programmende();
    ASSERT_EQ(fhaupt.fmdi->subWindowList().size(), 1);
    EXPECT_EQ(fhaupt.fmdi->subWindowList().front()->widget(), bleibt);
}

TEST_F(Aktivierung, SperreSchaltetDieBedienelemente)
{
    // Hidden before the first lock on purpose. Unlocking does not restore an earlier state as
    // blende_modul_ein does for the tool bars: the first sperre_bedienung(false) shows the dock
    // although it was hidden beforehand.
    fdock.hide();
    const std::vector<QAction*> aktionen = {fmodul.fakt_Eigenschaften, fmodul.fakt_StoeSuchen, fmodul.fakt_ListeST,
                                            fmodul.fakt_Stoeliste,     fmodul.fakt_Filter,     fmodul.fakt_NetzFilter,
                                            fmodul.fakt_Datenabgleich};
    const std::vector<QWidget*> elemente = {fmodul.fmenue_regionen, fmodul.fmenue_netz, fmodul.fmenue_stoerung,
                                            fmodul.fmenue_datentransfer, fmodul.ftoolbar_netz, fmodul.ftoolbar_stoe};
    // Each direction runs twice, so the second lock starts from the state that the first unlock
    // left.
    for (bool sperren : {true, false, true, false}) {
        fmodul.sperre_bedienung(sperren);
        EXPECT_EQ(fdock.isHidden(), sperren);
        for (QAction* a : aktionen) EXPECT_EQ(a->isEnabled(), !sperren);
        for (QWidget* w : elemente) EXPECT_EQ(w->isEnabled(), !sperren) << w->windowTitle().toStdString();
    }
    // Untouched: the list of networks and the evaluation menu.
    fmodul.sperre_bedienung(true);
    EXPECT_TRUE(fmodul.fakt_ListeND->isEnabled());
    EXPECT_TRUE(fmodul.fmenue_auswertung->isEnabled());
    fmodul.sperre_bedienung(false);
}

TEST_F(Aktivierung, CsvExporteNachGeladenenSchemata)
{
    for (QAction** a : {&fmodul.fakt_ExpStoerungenCSVSchemaA, &fmodul.fakt_ExpStoerungenCSVSchemaB,
                        &fmodul.fakt_ExpStoerungenCSVSchemaA_OE, &fmodul.fakt_ExpStoerungenCSVSchemaB_OE})
        *a = fhaupt.fdatei->addAction(QStringLiteral("csv"));
    struct Fall {
        std::vector<uint32_t> schemata;
        std::vector<bool> sichtbar;  // A, B, A OE, B OE
    };
    const std::vector<Fall> faelle = {
        {{}, {false, false, false, false}},
        {{E_SCHEMA_OE_B, E_SCHEMA_OE_B}, {false, false, false, true}},
        {{E_SCHEMA_FNN_A, E_SCHEMA_OE_A}, {true, false, true, false}},
        {{E_SCHEMA_I, E_SCHEMA_NICHT_GESETZT}, {false, true, false, false}},
        {{E_SCHEMA_FNN_B, E_SCHEMA_FNN_A, E_SCHEMA_OE_A, E_SCHEMA_OE_B}, {true, true, true, true}},
    };
    for (const Fall& fall : faelle) {
        // The network list is global and the exports depend on all its entries, so each case has
        // to start empty.
        gib_netzliste().clear();
        for (uint32_t schema : fall.schemata) {
            auto n = std::make_shared<CGGDatensatz>();
            n->setze_schema(schema);
            gib_netzliste().push_back(n);
        }
        fmodul.passe_csv_exporte_an();
        const std::vector<bool> sichtbar = {
            fmodul.fakt_ExpStoerungenCSVSchemaA->isVisible(), fmodul.fakt_ExpStoerungenCSVSchemaB->isVisible(),
            fmodul.fakt_ExpStoerungenCSVSchemaA_OE->isVisible(), fmodul.fakt_ExpStoerungenCSVSchemaB_OE->isVisible()};
        EXPECT_EQ(sichtbar, fall.sichtbar) << fall.schemata.size();
    }
    gib_netzliste().clear();
}

TEST_F(Aktivierung, VerwerfenSchliesstFensterUndLeertDaten)
{
    CClientKomponentenBaum netze(nullptr, CQString(), CClientKomponentenBaum::NETZBAUM);
    CClientKomponentenBaum stoerungen(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM);
    netze.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("2024")}));
    stoerungen.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("2024")}));
    SKomponentenbaumDienste dienste;
    // Mode 0 asks for the network tree and other modes for the fault tree. The lambda refers to
    // trees that are local to this test, so the services must be reset before it ends.
    dienste.gib_dockbaum = [&](int modus) { return modus == 0 ? &netze : &stoerungen; };
    setze_komponentenbaum_dienste(dienste);
    bool weitere = false;
    gib_zevav_anbindung().loesche_weitere_daten = [&weitere] { weitere = true; };

    auto* s = new CStoerung;
    gib_alle_stoerungen().push_back(s);
    CTestformen::stoerungsform(fhaupt.fmdi, s);
    gib_netzliste().push_back(std::make_shared<CGGDatensatz>());
    fmodul.verwerfe_alle_daten();
    EXPECT_TRUE(fhaupt.fmdi->subWindowList().isEmpty());
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_TRUE(gib_netzliste().empty());
    EXPECT_EQ(netze.topLevelItemCount(), 0);
    EXPECT_EQ(stoerungen.topLevelItemCount(), 0);
    // Data beyond the two lists and the trees is dropped through the connection function, which
    // has to be called as well.
    EXPECT_TRUE(weitere);
    // Takes out the lambda that refers to the local trees before they are destroyed.
    setze_komponentenbaum_dienste({});
}

// Each method passes its call on only if its object is set. First only fdock is set and "dock" is
// recorded; then the two are swapped and only "seiten" is added, so two entries result from four
// calls.
TEST_F(Aktivierung, DatenbaumUndEinstellungsseitenNurMitIhremObjekt)
{
    std::vector<std::string> aufrufe;
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.aktualisiere_datendock = [&aufrufe](CDockAuswahl*) { aufrufe.push_back("dock"); };
    a.baue_einstellungsseiten_neu = [&aufrufe](CZevavEinstellungen*, bool) { aufrufe.push_back("seiten"); };
    fmodul.erneuere_einstellungsseiten();
    fmodul.aktualisiere_datenbaum();
    EXPECT_EQ(aufrufe, std::vector<std::string>{"dock"});
    // Needed only as a non-null pointer, as the lambda ignores it; it is set back to null at the
    // end.
    fmodul.feinstellungen = reinterpret_cast<CZevavEinstellungen*>(&fdock);
    fmodul.fdock = nullptr;
    fmodul.erneuere_einstellungsseiten();
    fmodul.aktualisiere_datenbaum();
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"dock", "seiten"}));
    fmodul.feinstellungen = nullptr;
}

TEST_F(Aktivierung, ListeNachDemLadenMitMerker)
{
    // Without a list window the request stays pending.
    SDatenbefehlAnbindung& a = gib_datenbefehl_anbindung();
    const auto erzeuge = a.erzeuge_stoerungsliste;
    // Without this function no list window can be made, which forces the pending case. It is put
    // back right after the call because the table is shared.
    a.erzeuge_stoerungsliste = nullptr;
    fmodul.zeige_stoerungsliste_nach_laden();
    a.erzeuge_stoerungsliste = erzeuge;
    EXPECT_EQ(fmodul.fliste_merker, 2);
}

}  // namespace
