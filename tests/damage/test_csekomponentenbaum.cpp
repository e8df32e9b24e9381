// The damage tree: groups by year, operator, voltage group and network,
// counts, the check-status column, sorting, removal of emptied groups,
// selection and the stored column widths.
#include "damage/csekomponentenbaum.h"

#include "tests/damage/schaden_testhilfen.h"

#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/model/cggdatensatz.h"

#include <QDate>
#include <QHeaderView>
#include <QTime>

namespace {

using orvesta::test::CSchadenFixture;

// Each test creates damages with neuer_schaden, brings them into the tree by fuelle_baum or
// fuege_schaden_ein, and reads the result back as item texts, child counts and group lookups. A
// damage and its item are tied through fansicht, which the tests follow in both directions: from a
// damage to its row, and from a removed or destroyed row back to a null pointer. The constructor
// registers the fixture's tree as the current damage tree, and the destructor withdraws it before
// emptying it. A damage created after the fill has no item until it is inserted, which several
// tests use on purpose.
class SchadensBaum : public CSchadenFixture {
protected:
    // The second constructor argument is the count mode: with 1 the groups count damages, with 0,
    // as in ZaehlmodusNullZaehltNetzgruppen, the year counts its network groups. The body runs
    // after fbaum is constructed, so the registered pointer refers to a finished tree.
    SchadensBaum() : fbaum(nullptr, 1) { setze_schadensbaum(&fbaum); }
    ~SchadensBaum() override
    {
        // The registration goes first, so that nothing can reach the tree through it while it is
        // emptied. Both steps run in the destructor body, when the base fixture still exists, and
        // the items can detach from their damages there.
        setze_schadensbaum(nullptr);
        fbaum.leere_baum();
    }

    // Column-0 texts of the children of an item, in display order.
    static QStringList kinder(QTreeWidgetItem* item)
    {
        QStringList texte;
        for (int i = 0; i < item->childCount(); ++i) texte << item->child(i)->text(0);
        return texte;
    }
    // Builds the full five-part key down to the network and returns the group item, or null if
    // there is no such group. A key with the later parts left at their defaults names a higher
    // group, as jahr2022 does below.
    QTreeWidgetItem* netzgruppe(int jahr, const char* evu, int xu, int xs, const char* netz)
    {
        CSeBaumSchluessel k;
        k.jahr = jahr;
        k.evu = CQString(evu);
        k.xu = xu;
        k.xs = xs;
        k.netz = CQString(netz);
        return fbaum.gib_gruppe(k);
    }

    // As a member of the derived class the tree is destroyed before the base fixture.
    CSeKomponentenbaum fbaum;
};

TEST_F(SchadensBaum, ZweiSchaedenEinesNetzesTeilenAlleGruppen)
{
    // The voltage group and neutral point are left to the helper's defaults, which the lookup of
    // 2, 2 further down relies on.
    CSchaden* a = neuer_schaden(2021, "10042", "7", "1");
    CSchaden* b = neuer_schaden(2021, "10042", "7", "2");
    fbaum.fuelle_baum();
    // The steps down the tree use ASSERT for the counts, because the next line dereferences the
    // child and would crash on a missing one.
    ASSERT_EQ(fbaum.topLevelItemCount(), 1);
    QTreeWidgetItem* jahr = fbaum.topLevelItem(0);
    EXPECT_EQ(jahr->text(0), QStringLiteral("2021"));
    ASSERT_EQ(jahr->childCount(), 1);
    QTreeWidgetItem* evu = jahr->child(0);
    ASSERT_EQ(evu->childCount(), 1);
    QTreeWidgetItem* spannung = evu->child(0);
    ASSERT_EQ(spannung->childCount(), 1);
    QTreeWidgetItem* netz = spannung->child(0);
    EXPECT_EQ(netz, netzgruppe(2021, "10042", 2, 2, "7"));
    EXPECT_EQ(kinder(netz), QStringList({"1", "2"}));
    // Two damages under one branch give the count 2 at each of the four levels, not just at the
    // network.
    for (QTreeWidgetItem* g : {jahr, evu, spannung, netz}) EXPECT_EQ(g->text(1), QStringLiteral("2")) << g->text(0);
    // fansicht holds the interface, not the tree item, so the child is cast across to the
    // interface before the pointers are compared.
    EXPECT_EQ(a->fansicht, dynamic_cast<CListViewSeItemInterface*>(netz->child(0)));
    EXPECT_EQ(b->gib_baumeintrag(), b->fansicht);
}

TEST_F(SchadensBaum, ZaehlmodusNullZaehltNetzgruppen)
{
    // A second tree with count mode 0; the fixture's tree stays unfilled here. Three damages lie
    // in the networks 7 and 8, so the year shows 2 and not 3.
    CSeKomponentenbaum baum(nullptr, 0);
    neuer_schaden(2021, "10042", "7", "1");
    neuer_schaden(2021, "10042", "7", "2");
    neuer_schaden(2021, "10042", "8", "3");
    baum.fuelle_baum();
    QTreeWidgetItem* jahr = baum.topLevelItem(0);
    EXPECT_EQ(jahr->text(1), QStringLiteral("2"));
    QTreeWidgetItem* spannung = jahr->child(0)->child(0);
    EXPECT_EQ(spannung->child(0)->text(1), QString()) << "network items get no count";
    // The destructor of the fixture empties only its own tree, so this local one is emptied here,
    // before it goes out of scope.
    baum.leere_baum();
}

TEST_F(SchadensBaum, NetzsatzMitNameErsetztDieNetznummer)
{
    auto netz = std::make_shared<CGGDatensatz>();
    // The network record has neutral point 3 while the damage is created with 2. The group is
    // therefore expected under 2, 3 and "Nordring", and neither the damage's own pair nor its
    // number may produce one.
    netz->schluessel = schluessel(2021, "10042", "7", 2, 3, "").schluessel;
    netz->setze_beschreibung(CQString("Nordring"));
    CSchaden* mit = neuer_schaden(2021, "10042", "7", "1", 2, 2);
    mit->setze_netz(netz);
    CSchaden* ohne_name = neuer_schaden(2021, "10042", "8", "2", 2, 2);
    // A record without a name. This damage also keeps the year alive when the other one is removed
    // below.
    ohne_name->setze_netz(std::make_shared<CGGDatensatz>());
    fbaum.fuelle_baum();
    // The network record's neutral point and name; an empty name keeps the
    // network number.
    EXPECT_NE(netzgruppe(2021, "10042", 2, 3, "Nordring"), nullptr);
    EXPECT_EQ(netzgruppe(2021, "10042", 2, 2, "7"), nullptr);
    EXPECT_EQ(netzgruppe(2021, "10042", 2, 2, "Nordring"), nullptr);
    // The removal has to find the group although its key differs from the damage's own fields; a
    // search by network number 7 and neutral point 2 would miss it.
    fbaum.entferne_schaden(mit);
    EXPECT_EQ(netzgruppe(2021, "10042", 2, 3, "Nordring"), nullptr);
    EXPECT_EQ(mit->fansicht, nullptr);
    EXPECT_EQ(fbaum.topLevelItemCount(), 1);
}

TEST_F(SchadensBaum, EntfernenLoeschtLeereGruppenUndZaehltNeu)
{
    CSchaden* a = neuer_schaden(2021, "10042", "7", "1");
    CSchaden* b = neuer_schaden(2021, "10042", "7", "2");
    CSchaden* c = neuer_schaden(2022, "10042", "7", "3");
    fbaum.fuelle_baum();
    ASSERT_EQ(fbaum.topLevelItemCount(), 2);
    fbaum.entferne_schaden(c);
    EXPECT_EQ(fbaum.topLevelItemCount(), 1) << "the year's groups go with its only damage";
    // Only the year is set, so the key names the year group itself and not one of the groups below
    // it.
    CSeBaumSchluessel jahr2022;
    jahr2022.jahr = 2022;
    EXPECT_EQ(fbaum.gib_gruppe(jahr2022), nullptr);
    // The network still holds damage 2 after this, so its groups stay and the counts at the year
    // and the network drop from 2 to 1.
    fbaum.entferne_schaden(a);
    QTreeWidgetItem* netz = netzgruppe(2021, "10042", 2, 2, "7");
    ASSERT_NE(netz, nullptr);
    EXPECT_EQ(kinder(netz), QStringList({"2"}));
    EXPECT_EQ(fbaum.topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(netz->text(1), QStringLiteral("1"));
    EXPECT_NE(b->fansicht, nullptr);
}

TEST_F(SchadensBaum, EntfernenOhneEintragAendertNichts)
{
    neuer_schaden(2021, "10042", "7", "1");
    fbaum.fuelle_baum();
    // Created after the fill, so it has no item, but it belongs to a network that is shown. A
    // removal that went by the group instead of the item would damage the row of damage 1.
    CSchaden* fremd = neuer_schaden(2021, "10042", "7", "9");
    fbaum.entferne_schaden(fremd);
    EXPECT_EQ(kinder(netzgruppe(2021, "10042", 2, 2, "7")), QStringList({"1"}));
}

TEST_F(SchadensBaum, EinfuegenLegtNurFehlendeGruppenAn)
{
    neuer_schaden(2021, "10042", "7", "1");
    fbaum.fuelle_baum();
    // The operator item is remembered to show by pointer comparison that the insertion extends the
    // existing branch and does not rebuild it.
    QTreeWidgetItem* evu_vorher = fbaum.topLevelItem(0)->child(0);
    // Voltage group 3 with neutral point 1 differs from the existing 2 and 2, so the year and
    // operator are reused while a voltage group and a network are added.
    CSchaden* neu = neuer_schaden(2021, "10042", "8", "5", 3, 1);
    fbaum.fuege_schaden_ein(neu, true);
    EXPECT_EQ(fbaum.topLevelItemCount(), 1);
    EXPECT_EQ(fbaum.topLevelItem(0)->child(0), evu_vorher);
    EXPECT_EQ(evu_vorher->childCount(), 2) << "a second voltage group under the same operator";
    EXPECT_EQ(fbaum.topLevelItem(0)->text(1), QStringLiteral("2"));
    // The network group becomes the current item, not the row of the damage.
    fbaum.zeige_gruppe(neu);
    EXPECT_EQ(fbaum.currentItem(), netzgruppe(2021, "10042", 3, 1, "8"));
}

TEST_F(SchadensBaum, PruefstatusSpalte)
{
    // The protection flag matters for the statuses 1 and 3: with it they read "ok", without it
    // "formal ok". The statuses 0 and 2 are listed with the flag set.
    const struct {
        int status;
        bool geschuetzt;
        const char* text;
    } faelle[] = {{0, true, "ungeprüft"}, {2, true, "Fehler"},      {1, true, "ok"},
                  {1, false, "formal ok"}, {3, true, "ok"},         {3, false, "formal ok"}};
    int n = 0;
    for (const auto& f : faelle) {
        // The running number keeps the six damages apart in one network. The temporary byte array
        // lives until the end of this statement, so the pointer is valid during the call and no
        // longer.
        CSchaden* s = neuer_schaden(2021, "10042", "7", QByteArray::number(++n).constData());
        // Status and flag are set before the insertion, so the text checked next is the one the
        // new item got when it was made.
        s->setze_pruefstatus(f.status);
        s->setze_bool(e_d_b_geschuetzt, f.geschuetzt);
        fbaum.fuege_schaden_ein(s, false);
        EXPECT_EQ(dynamic_cast<QTreeWidgetItem*>(s->fansicht)->text(1), QString::fromUtf8(f.text))
            << f.status << " " << f.geschuetzt;
        // A new status reaches the item through the record's interface.
        s->setze_pruefstatus(2);
        // The item is told the new status by an explicit call after the record was changed; the
        // test does not expect the setter to do that.
        s->gib_baumeintrag()->zeige_pruefstatus(2);
        EXPECT_EQ(dynamic_cast<QTreeWidgetItem*>(s->fansicht)->text(1), QStringLiteral("Fehler"));
    }
}

TEST_F(SchadensBaum, DatumUhrzeitUndKomponente)
{
    CSchaden* ohne = neuer_schaden(2021, "10042", "7", "1");
    CSchaden* mit = neuer_schaden(2021, "10042", "7", "2");
    CZeitVDN zeit;
    zeit.setze_text(CQString("05.03.2021 14:30:00"));
    mit->setze_datum(zeit);
    mit->setze_string(e_d_s_komponente, CQString("T1"));
    fbaum.fuelle_baum();
    auto* item_ohne = dynamic_cast<QTreeWidgetItem*>(ohne->fansicht);
    auto* item_mit = dynamic_cast<QTreeWidgetItem*>(mit->fansicht);
    EXPECT_EQ(item_ohne->text(2), QString());
    EXPECT_EQ(item_ohne->text(3), QString());
    // Date and time are read as typed values from the display role, not as text, which keeps the
    // check independent of the display format.
    EXPECT_EQ(item_mit->data(2, Qt::DisplayRole).toDate(), QDate(2021, 3, 5));
    EXPECT_EQ(item_mit->data(3, Qt::DisplayRole).toTime(), QTime(14, 30));
    EXPECT_EQ(item_mit->text(5), QStringLiteral("T1"));
}

TEST_F(SchadensBaum, SpalteNullSortiertZahlenNumerisch)
{
    // The numbers are created out of order. Sorted as text they would read 10, 100, 9, A2;
    // numerically 9 comes first and the non-number goes last.
    for (const char* nr : {"10", "9", "A2", "100"}) neuer_schaden(2021, "10042", "7", nr);
    // The older year is created last and still has to come first.
    neuer_schaden(2009, "10042", "7", "1");
    fbaum.fuelle_baum();
    EXPECT_EQ(fbaum.topLevelItem(0)->text(0), QStringLiteral("2009"));
    EXPECT_EQ(kinder(netzgruppe(2021, "10042", 2, 2, "7")), QStringList({"9", "10", "100", "A2"}));
}

TEST_F(SchadensBaum, AuswahlUndAbwahl)
{
    CSchaden* a = neuer_schaden(2021, "10042", "7", "1");
    CSchaden* b = neuer_schaden(2021, "10042", "7", "2");
    fbaum.fuelle_baum();
    auto* item_a = dynamic_cast<QTreeWidgetItem*>(a->fansicht);
    auto* item_b = dynamic_cast<QTreeWidgetItem*>(b->fansicht);
    fbaum.waehle_schaden(a);
    EXPECT_TRUE(item_a->isSelected());
    EXPECT_EQ(fbaum.currentItem(), item_a);
    // Marking b replaces the earlier selection of a, so at most one of the two is selected.
    markiere_schaden_im_baum(&fbaum, b, true);
    EXPECT_FALSE(item_a->isSelected());
    EXPECT_TRUE(item_b->isSelected());
    markiere_schaden_im_baum(&fbaum, b, false);
    EXPECT_TRUE(fbaum.selectedItems().isEmpty());
    // Without item or tree nothing happens.
    CSchaden* fremd = neuer_schaden(2021, "10042", "7", "3");
    // This damage was created after the fill and has no item, whereas the next line has an item
    // but no tree.
    fbaum.waehle_schaden(fremd);
    markiere_schaden_im_baum(nullptr, a, true);
    EXPECT_TRUE(fbaum.selectedItems().isEmpty());
    // Returns the tree that the fixture's constructor registered.
    EXPECT_EQ(gib_se_komponentenbaum(), &fbaum);
}

TEST_F(SchadensBaum, ZerstoerterEintragLoestDenSchaden)
{
    CSchaden* a = neuer_schaden(2021, "10042", "7", "1");
    fbaum.fuelle_baum();
    ASSERT_NE(a->fansicht, nullptr);
    // Destroying an item has to reset the pointer in its damage; otherwise fansicht would point to
    // freed memory and the next use would follow it.
    fbaum.leere_baum();
    EXPECT_EQ(a->fansicht, nullptr);
    EXPECT_EQ(a->gib_baumeintrag(), nullptr);
    fbaum.fuelle_baum();
    EXPECT_NE(a->fansicht, nullptr) << "a refill starts from an empty group map";
    EXPECT_EQ(fbaum.topLevelItemCount(), 1);
}

TEST_F(SchadensBaum, SpaltenbreitenWerdenGespeichertUndAngewandt)
{
    const QStringList koepfe = {"Schadensdaten", "Status", "Datum", "Uhrzeit", "Schadensort", "Komponente"};
    fbaum.setze_spaltenkoepfe(koepfe);
    // Finds the stored width by a number starting at 1, so section 0 belongs to variable 1. The
    // cast gives null if the variable is missing or does not hold an int, which the two assertions
    // below catch.
    auto breite = [](int n) {
        CVariableBasis* v = CVariableBasis::gib_steuervariable(
            QStringLiteral("/Privat/Zevav/Datenbaum/Schaeden_Breite_Spalte_%1").arg(n).toStdString());
        return dynamic_cast<CVariableSteuer<int>*>(v);
    };
    ASSERT_NE(breite(1), nullptr) << "the first column has the number 1";
    ASSERT_NE(breite(6), nullptr);
    // Resizing the section is enough to store the width; no save call is made.
    fbaum.header()->resizeSection(0, 137);
    EXPECT_EQ(breite(1)->gib_wert(), 137);
    // These widths go straight into the variables and are meant for the second tree, which takes
    // them over when its headings are set.
    breite(2)->setze_wert(211);
    breite(3)->setze_wert(1);
    breite(4)->setze_wert(0);
    CSeKomponentenbaum zweiter(nullptr, 1);
    zweiter.setze_spaltenkoepfe(koepfe);
    EXPECT_EQ(zweiter.header()->sectionSize(0), 137);
    EXPECT_EQ(zweiter.header()->sectionSize(1), 211);
    EXPECT_GT(zweiter.header()->sectionSize(2), 1) << "a width of 1 is not applied";
    EXPECT_GT(zweiter.header()->sectionSize(3), 0) << "nor one of 0";
    // The variables are reached by path and not owned by a tree, so the values are put back to 0,
    // a width that is not applied.
    for (int n = 1; n <= 6; ++n) breite(n)->setze_wert(0);
}

}  // namespace

namespace {

TEST_F(SchadensBaum, GeloeschterSchadenNimmtSeinenEintragMit)
{
    neuer_schaden(2021, "10042", "7", "1");
    CSchaden* weg = neuer_schaden(2021, "10042", "7", "2");
    fbaum.fuelle_baum();
    QTreeWidgetItem* netz = netzgruppe(2021, "10042", 2, 2, "7");
    ASSERT_EQ(netz->childCount(), 2);
    // The record is deleted while its item is still displayed, so its destruction has to take the
    // item out of the network group.
    delete weg;
    EXPECT_EQ(kinder(netz), QStringList({"1"}));
    fbaum.fuelle_baum();  // no item of the deleted record is left to clear
    // The group is looked up again instead of using netz, because the refill may have replaced the
    // group items.
    EXPECT_EQ(kinder(netzgruppe(2021, "10042", 2, 2, "7")), QStringList({"1"}));
}

}  // namespace
