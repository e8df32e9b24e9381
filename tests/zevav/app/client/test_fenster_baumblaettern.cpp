// Stepping through the faults in the order of the fault tree: the tree's
// current row moves, only a fault row gives a fault, read from the server.
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/cux_zevav.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cstoerung.h"

#include "foundation/shell/cqtreewidgetitem.h"

#include "o2_ux_zevav.pb.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestformen;
using orvesta::test::CTestHauptfenster;

namespace {

// Steps through a small tree of a year, a network and a fault row while open forms show a fault
// that has no row in it. The module gets the tree from the tree service, moves its current row by
// one and, on a fault row, reads the fault by its id from the test server and puts it into the
// active form. The constructor builds the tree, and SetUp adds the server's answer once the base
// class is ready.
class Baumblaettern : public ClientTest {
protected:
    Baumblaettern()
        : fmodul(&fhaupt, &fhaupt, false), fbaum(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM)
    {
        fmodul.fmdi = fhaupt.fmdi;
        SKomponentenbaumDienste d;
        // Only mode 1 yields a tree; it has to be the mode the stepping asks for, or the module
        // would find none.
        d.gib_dockbaum = [this](int modus) { return modus == 1 ? &fbaum : nullptr; };
        setze_komponentenbaum_dienste(d);
        fjahr = new CQTreeWidgetItem(&fbaum, CQString("2024"), 0);
        fjahr->fwert1 = -1;
        fnetz = new CQTreeWidgetItem(fjahr, CQString("N1"), 3);
        fnetz->fwert1 = 31;
        fstoerung = new CQTreeWidgetItem(fnetz, CQString("S-42"), 4);
        // On a fault row this value is the database id: the read request must carry exactly this
        // 42.
        fstoerung->fwert1 = 42;
        fbaum.expandAll();
        fbaum.setCurrentItem(fjahr);
        fa.setze_o(CQString("A"));
        gib_alle_stoerungen().push_back(&fa);
    }
    void SetUp() override
    {
        ClientTest::SetUp();
        // The server answers every read with a fault.
        o2_zevav::MLeseEineStoerungAntwort antwort;
        antwort.set_ok(true);
        antwort.mutable_stoer()->mutable_b()->set_fo("S-42");
        antwort.mutable_stoer()->mutable_st()->set_fiddatenbank(42);
        dienste().antworte("LeseEineStoerung", antwort);
    }
    ~Baumblaettern() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        auto& alle = gib_alle_stoerungen();
        // fa is a member and not a heap object, so it must leave the shared list before the rest
        // of the list is deleted.
        alle.erase(std::remove(alle.begin(), alle.end(), &fa), alle.end());
        // Runs over a copy, so the shared list may change while its faults are being deleted.
        for (CStoerung* s : std::vector<CStoerung*>(alle)) delete s;
        setze_komponentenbaum_dienste({});
    }

    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    CTestformen fformen;
    CClientKomponentenBaum fbaum;
    CQTreeWidgetItem* fjahr;
    CQTreeWidgetItem* fnetz;
    CQTreeWidgetItem* fstoerung;
    CStoerung fa;
};

TEST_F(Baumblaettern, NetzzeileGibtKeineStoerungDieNaechsteZeileSchon)
{
    auto* form = CTestformen::stoerungsform(fhaupt.fmdi, &fa);
    auto* zweites = CTestformen::stoerungsform(fhaupt.fmdi, &fa);
    // Both forms show the same fault, and only the active one may change; it is chosen here
    // explicitly instead of relying on the order of opening.
    fhaupt.fmdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    CMeldungsFaenger boxen;

    // From the year row the next row is the network: the position moves, yet the form keeps its
    // fault and a box appears.
    fmodul.blaettere_stoerung(true, 0);
    EXPECT_EQ(fbaum.currentItem(), fnetz);
    EXPECT_EQ(boxen.titel(), std::vector<QString>{"Nächste Störung"});
    EXPECT_EQ(form->fstoerung, &fa);

    fmodul.blaettere_stoerung(true, 0);
    EXPECT_EQ(fbaum.currentItem(), fstoerung);
    EXPECT_EQ(boxen.fmeldungen.size(), 1u);
    // Ends the test if the form still shows the old fault, since the checks below concern the
    // newly read one.
    ASSERT_NE(form->fstoerung, &fa);
    EXPECT_EQ(form->fstoerung->gib_o(), "S-42");
    EXPECT_EQ(form->fstoerung->gib_iddatenbank(), 42);
    EXPECT_EQ(zweites->fstoerung, &fa);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLeseEineStoerungAnfrage>("LeseEineStoerung").dbid(), 42);
    const auto& alle = gib_alle_stoerungen();
    EXPECT_NE(std::find(alle.begin(), alle.end(), form->fstoerung), alle.end());

    // At the last row there is no further one.
    fmodul.blaettere_stoerung(true, 0);
    // The row stays where it was and the second box reports it.
    EXPECT_EQ(fbaum.currentItem(), fstoerung);
    EXPECT_EQ(boxen.fmeldungen.size(), 2u);
}

TEST_F(Baumblaettern, RueckwaertsVomAktuellenBaumplatz)
{
    // The tree's row is the starting point, not the fault in the form: going back from S-42 lands
    // on N1.
    fbaum.setCurrentItem(fstoerung);
    auto* form = CTestformen::stoerungsform(fhaupt.fmdi, &fa);
    CMeldungsFaenger boxen;
    fmodul.blaettere_stoerung(false, 0);
    EXPECT_EQ(fbaum.currentItem(), fnetz);
    EXPECT_EQ(form->fstoerung, &fa);
    EXPECT_EQ(boxen.titel(), std::vector<QString>{"Vorige Störung"});
}

}  // namespace
