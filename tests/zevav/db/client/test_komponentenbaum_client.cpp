// The data tree of the desktop program against the server's answers: the
// full load of both trees, opening the record of an activated row with the
// rights the server gives, and the walk to the next fault.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/client_registrierung.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"

#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/widgets/czeitvdn.h"

#include "o2_session.pb.h"
#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"
#include "o2_zevav_kb.pb.h"

namespace {

// Each test builds its own CClientKomponentenBaum and drives it directly, without a visible
// window. Records the tree opens are handed to callbacks set through
// setze_komponentenbaum_dienste(), which are shared beyond a single test and so are taken back at
// the end.
class KomponentenbaumClient : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        registriere_zevav_client();
    }
    void TearDown() override
    {
        // The callbacks of a test capture its local variables by reference. Those are gone once
        // the test body has ended, so no callback may stay registered.
        setze_komponentenbaum_dienste({});
        ClientTest::TearDown();
    }
    // Builds a year with one network below it, whose item carries the row 21. The root itself has
    // no text, as it does not become a row of its own.
    static void fuelle_baum(o2_zevav::MKBTreeItem& wurzel)
    {
        o2_zevav::MKBTreeItem* jahr = wurzel.add_children();
        jahr->set_text("2023");
        o2_zevav::MKBTreeItem* netz = jahr->add_children();
        netz->set_text("N1");
        netz->set_type(3);
        netz->add_items()->set_dbid(21);
    }
    // Fits only methods that answer with MDarfAntwort, because the type of the message is fixed
    // while the name is free.
    static void antworte_darf(CTestDienste& d, const char* methode, bool darf)
    {
        o2_session::MDarfAntwort a;
        a.set_ret(darf);
        d.antworte(methode, a);
    }
};

TEST_F(KomponentenbaumClient, VolleLadungBeiderBaeume)
{
    for (const int modus : {CClientKomponentenBaum::NETZBAUM, CClientKomponentenBaum::STOERUNGSBAUM}) {
        SCOPED_TRACE(modus);
        dienste().zuruecksetzen();
        // Created after the reset, so the count of 1 below covers the constructor as well as the
        // refresh.
        CClientKomponentenBaum baum(nullptr, CQString(), modus);
        if (modus == CClientKomponentenBaum::NETZBAUM) {
            o2_zevav::MKBNetzeAntwort a;
            fuelle_baum(*a.mutable_item_tree());
            dienste().antworte("gibKBNetze", a);
        } else {
            o2_zevav::MKBStoerungenAntwort a;
            fuelle_baum(*a.mutable_item_tree());
            dienste().antworte("gibKBStoerungen", a);
        }
        baum.aktualisiere_baum();
        // Each mode loads from its own service only: one call there, none to the other.
        EXPECT_EQ(dienste().anzahl("gibKBNetze"), modus == CClientKomponentenBaum::NETZBAUM ? 1 : 0);
        EXPECT_EQ(dienste().anzahl("gibKBStoerungen"), modus == CClientKomponentenBaum::STOERUNGSBAUM ? 1 : 0);
        // The children of the message's root are the top rows, so the year stands at the top and
        // the network below it.
        ASSERT_EQ(baum.topLevelItemCount(), 1);
        EXPECT_EQ(baum.topLevelItem(0)->text(0), QStringLiteral("2023"));
        ASSERT_EQ(baum.topLevelItem(0)->childCount(), 1);
        const auto* zeile = dynamic_cast<const CQTreeWidgetItem*>(baum.topLevelItem(0)->child(0));
        ASSERT_NE(zeile, nullptr);
        // The row keeps the database id of its item; activating a row later uses this value to ask
        // for the record.
        EXPECT_EQ(zeile->fwert1, 21);

        // An answer without a tree empties it.
        if (modus == CClientKomponentenBaum::NETZBAUM)
            dienste().antworte("gibKBNetze", o2_zevav::MKBNetzeAntwort());
        else
            dienste().antworte("gibKBStoerungen", o2_zevav::MKBStoerungenAntwort());
        // The tree still holds the rows of the first load, so the 0 shows that they were removed
        // and not just that nothing was added.
        baum.aktualisiere_baum();
        EXPECT_EQ(baum.topLevelItemCount(), 0);
    }
}

TEST_F(KomponentenbaumClient, AktivierteZeilenOeffnenDenDatensatzDesServersMitRechten)
{
    std::shared_ptr<CGGDatensatzBasis> netz;
    std::unique_ptr<CStoerung> stoerung;
    SKomponentenbaumDienste d;
    d.oeffne_netzmaske = [&](const std::shared_ptr<CGGDatensatzBasis>& n) { netz = n; };
    // The tree gives the fault away for good. It is moved into the test's variable, as it would
    // otherwise be deleted when the callback returns.
    d.oeffne_stoerungsmaske = [&](std::unique_ptr<CStoerung> st, bool, bool) { stoerung = std::move(st); };
    setze_komponentenbaum_dienste(d);
    // The two rights differ, so a mix-up of them on the opened record would be noticed.
    antworte_darf(dienste(), "bdarf_nschreiben", true);
    antworte_darf(dienste(), "bdarf_sschreiben", false);

    o2_zevav::MNetzAntwort netzantwort;
    netzantwort.mutable_b()->set_fiddatenbank(21);
    netzantwort.mutable_b()->mutable_schluessel()->set_netz_nr("N1");
    dienste().antworte("gibNetz", netzantwort);
    CClientKomponentenBaum netzbaum(nullptr, CQString(), CClientKomponentenBaum::NETZBAUM);
    // The tree given as parent owns the row and deletes it, so the test must not.
    auto* netzzeile = new CQTreeWidgetItem(&netzbaum, CQString("N1"), 3);
    netzzeile->fwert1 = 21;
    netzbaum.slot_tabelle_gewaehlt(netzzeile);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::CNetzAnfrage>("gibNetz").dbid(), 21);
    ASSERT_NE(netz, nullptr);
    EXPECT_EQ(netz->fiddatenbank, 21);
    EXPECT_TRUE(netz->ist_nschreibrechte());
    EXPECT_FALSE(netz->ist_sschreibrechte());
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MDarfAnfrage>("bdarf_nschreiben").netz_id(), 21u);

    // Turned from false to true, so that the right on the fault comes from this new answer.
    antworte_darf(dienste(), "bdarf_sschreiben", true);
    o2_zevav::CStoerungAntwort stoerungsantwort;
    stoerungsantwort.set_stid(55);
    stoerungsantwort.mutable_b()->set_fo("S-55");
    stoerungsantwort.mutable_st()->set_fiddatenbank(55);
    // The network's id 8 differs from the fault's 55 on purpose of the check at the end: the right
    // to write a fault is asked for its network.
    stoerungsantwort.mutable_gg()->mutable_b()->set_fiddatenbank(8);
    dienste().antworte("gibStoerung", stoerungsantwort);
    CClientKomponentenBaum stoerungsbaum(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM);
    auto* stoerungszeile = new CQTreeWidgetItem(&stoerungsbaum, CQString("S-55"), 4);
    stoerungszeile->fwert1 = 55;
    stoerungsbaum.slot_tabelle_gewaehlt(stoerungszeile);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::CStoerungAnfrage>("gibStoerung").stid(), 55);
    ASSERT_NE(stoerung, nullptr);
    EXPECT_EQ(stoerung->gib_iddatenbank(), 55);
    EXPECT_TRUE(stoerung->ist_schreibrechte());
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MDarfAnfrage>("bdarf_sschreiben").netz_id(), 8u);
}

TEST_F(KomponentenbaumClient, NaechsterDatensatzLiestDieStoerungOhneSperre)
{
    CClientKomponentenBaum baum(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM);
    auto* erste = new CQTreeWidgetItem(&baum, CQString("S-1"), 4);
    erste->fwert1 = 1;
    auto* zweite = new CQTreeWidgetItem(&baum, CQString("S-2"), 4);
    zweite->fwert1 = 2;
    // The walk starts from the current row, so this decides that S-2 is the next one.
    baum.setCurrentItem(erste);
    o2_zevav::MLeseEineStoerungAntwort antwort;
    antwort.set_ok(true);
    antwort.mutable_stoer()->mutable_b()->set_fo("S-2");
    antwort.mutable_stoer()->mutable_st()->set_fiddatenbank(2);
    dienste().antworte("LeseEineStoerung", antwort);

    const std::unique_ptr<CSt_base> gelesen = baum.naechster_datensatz(nullptr, 0);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->gib_o(), "S-2");
    // The walk also moves the selection to the row whose fault was read.
    EXPECT_EQ(baum.currentItem(), zweite);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLeseEineStoerungAnfrage>("LeseEineStoerung");
    EXPECT_EQ(a.dbid(), 2);
    EXPECT_FALSE(a.setlock());
    o2_zevav::MCZeitVDN leer;
    CZeitVDN().schreibe_message(leer);
    // Protobuf messages have no comparison operator, so their serialised bytes are compared. The
    // request must carry the time of a CZeitVDN as constructed.
    EXPECT_EQ(a.zeitletzteaenderung().SerializeAsString(), leer.SerializeAsString());

    // Without an answer no record.
    baum.setCurrentItem(erste);
    dienste().scheitere("LeseEineStoerung");
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 0), nullptr);
}

}  // namespace
