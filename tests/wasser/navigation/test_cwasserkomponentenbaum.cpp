// The water data tree over the loaded networks and faults: grouping by
// year, operator and network text, counts, the item's columns, single
// inserts with their pressure-stage groups, removal up the groups, stored
// column widths; and the dock's tabs, headings, width and the group it
// makes current.
#include "tests/wasser/navigation/wasser_navigation_testhilfen.h"
#include "tests/support/logmitschnitt.h"

#include "wasser/model/cwasserschaden.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/navigation/cwasserdockauswahl.h"
#include "wasser/navigation/cwasserkomponentenbaum.h"
#include "wasser/navigation/cwasserlistviewitem.h"
#include "sektor/csektorstart.h"


#include <QApplication>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QTabWidget>

#include <memory>

using namespace orvesta::test;
using namespace orvesta::test::wanavigation;

namespace {

class WasserBaum : public WasserSaetze {
protected:
    void TearDown() override
    {
        // The dock owns both trees, and their items are tied to networks and faults. It is
        // destroyed before the base class tears down, so that no tree outlives the records it
        // shows.
        fdock.reset();
        WasserSaetze::TearDown();
    }
    // Returns the network tree for 0 and the fault tree for any other value. Both belong to one
    // dock, built on the first call, so settings that the dock reads while being built must be set
    // before that call.
    CWasserKomponentenbaum& baum(int modus)
    {
        if (!fdock) fdock = std::make_unique<CWasserDockAuswahl>(nullptr);
        return modus == 0 ? *fdock->gib_netzbaum() : *fdock->gib_stoerungsbaum();
    }
    std::unique_ptr<CWasserDockAuswahl> fdock;
};

// Finds a group by its key; the arguments left at their defaults choose the level. A year alone
// gives the year group, year and operator the operator group, and a network text the group below.
// Stage 99 means no stage group in between. The result is null when there is no such group, which
// the removal tests rely on.
QTreeWidgetItem* gruppe(CWasserKomponentenbaum& b, uint32_t jahr, const char* evu = "", const char* netz = "",
                        int stufe = 99)
{
    return b.gib_item(CWasserBaumSchluessel(jahr, CQString(evu), stufe, CQString(netz)));
}

// Goes from the record to its item through the link the record holds. A record without an item
// gives null, since dynamic_cast passes null through.
CWasserListViewItem* item_von(CWasserItemInterface* satz)
{
    return dynamic_cast<CWasserListViewItem*>(satz->gib_listviewitem());
}

// Groups count the faults below them, not their direct children. In 2021 operator 0100 has two
// faults under Nord and one under network 8, which makes 3; the one of operator 0200 brings the
// year to 4. Network 7 appears again in 2022 and is counted there separately.
TEST_F(WasserBaum, StoerungenNachJahrBetreiberUndNetztextGruppiertUndGezaehlt)
{
    CWasserNetz* nord = netz("0100", "7", 2021, "Nord");
    CWasserNetz* ohne_name = netz("0100", "8", 2021);
    CWasserNetz* sued = netz("0200", "N2", 2021);
    CWasserNetz* spaeter = netz("0100", "7", 2022);
    stoerung(nord, "001", 1, true);
    stoerung(nord, "002", 1, false);
    stoerung(ohne_name, "003", 0);
    stoerung(sued, "004", 2);
    stoerung(spaeter, "005", 5);
    CWasserKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    // The two top-level entries are the years 2021 and 2022.
    ASSERT_EQ(s.topLevelItemCount(), 2);
    QTreeWidgetItem* g_nord = gruppe(s, 2021, "0100", "Nord");
    ASSERT_TRUE(g_nord);
    EXPECT_EQ(g_nord->text(0), QStringLiteral("Nord"));
    EXPECT_EQ(g_nord->text(1), QStringLiteral("2"));
    // Without a name the network number is the group.
    ASSERT_TRUE(gruppe(s, 2021, "0100", "8"));
    EXPECT_EQ(gruppe(s, 2021, "0100")->text(0), QStringLiteral("0100"));
    EXPECT_EQ(gruppe(s, 2021, "0100")->text(1), QStringLiteral("3"));
    EXPECT_EQ(gruppe(s, 2021)->text(1), QStringLiteral("4"));
    EXPECT_EQ(gruppe(s, 2022)->text(1), QStringLiteral("1"));
    // Status texts: completed "ok", else "formal ok"; 5 counts as 1.
    const std::map<QString, QString> status{{"001", "ok"}, {"002", "formal ok"}, {"003", "ungeprüft"},
                                            {"004", "Fehler"}, {"005", "formal ok"}};
    for (CWasserStoerung* st : CWasserStoerungen::gib_alle()) {
        CWasserListViewItem* item = item_von(st);
        ASSERT_TRUE(item);
        // Leaves of the fault tree have type 3, while the network tree filled as a whole uses type
        // 2 for its leaves.
        EXPECT_EQ(item->type(), 3);
        EXPECT_EQ(item->text(1), status.at(st->gib_nummer())) << QString(st->gib_nummer()).toStdString();
    }
}

TEST_F(WasserBaum, BetreibernameAusDerListe)
{
    // The list names the operator 100 and the network carries 0100; the name is still found, so
    // leading zeros do not count in the lookup.
    schreibe_datei(fverz.pfad("betreiber.inf"), "100;Stadtwerke Nord\n");
    lies_wasser_netzbetreiberdatei(CQString(fverz.qpfad("betreiber.inf")));
    netz("0100", "7", 2021);
    netz("0300", "9", 2021);
    // With this setting on, operator groups show the name from the list instead of the number. It
    // is set before the tree is built and filled.
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
    CWasserKomponentenbaum& n = baum(0);
    n.fuelle_baum();
    EXPECT_EQ(gruppe(n, 2021, "0100")->text(0), QStringLiteral("Stadtwerke Nord"));
    // Not in the list: an empty text.
    EXPECT_EQ(gruppe(n, 2021, "0300")->text(0), QString());
}

TEST_F(WasserBaum, NetzbaumZaehltNetzeUndZeigtDenNamen)
{
    // Stages 1 and 2 differ from the default 99, yet filling the whole tree puts both networks
    // directly under the operator. Stage groups appear in the tests for single inserts.
    netz("0100", "7", 2021, "Nord", 1);
    netz("0100", "7", 2021, "Nord", 2);
    netz("0100", "9", 2021);
    CWasserKomponentenbaum& n = baum(0);
    n.fuelle_baum();
    QTreeWidgetItem* betreiber = gruppe(n, 2021, "0100");
    ASSERT_TRUE(betreiber);
    // Two networks differing only in pressure stage: two leaves of one text.
    ASSERT_EQ(betreiber->childCount(), 3);
    EXPECT_EQ(betreiber->text(1), QStringLiteral("3"));
    int nord = 0;
    for (int i = 0; i < betreiber->childCount(); ++i) {
        QTreeWidgetItem* blatt = betreiber->child(i);
        EXPECT_EQ(blatt->type(), 2);
        if (blatt->text(0) == QLatin1String("Nord")) {
            ++nord;
            EXPECT_EQ(blatt->text(2), QStringLiteral("Nord"));
        }
    }
    // The third leaf belongs to network 9, which has no name and so is not counted here.
    EXPECT_EQ(nord, 2);
}

TEST_F(WasserBaum, EinfuegenMitDruckstufengruppeUndEntfernenBisZurBetreibergruppe)
{
    CWasserNetz* n1 = netz("0100", "7", 2021, "Nord");
    stoerung(n1, "001");
    CWasserKomponentenbaum& s = baum(1);
    // Fills the tree with the first fault only. The records created further down are unknown to it
    // until fuege_ein() is called for each.
    s.fuelle_baum();
    // Stage 99 into the existing network group: only the leaf.
    CWasserStoerung* zweite = stoerung(n1, "002");
    s.fuege_ein(zweite, true);
    EXPECT_EQ(gruppe(s, 2021, "0100", "Nord")->childCount(), 2);
    EXPECT_EQ(gruppe(s, 2021, "0100", "Nord")->text(1), QStringLiteral("2"));
    // Stage 2 under the existing operator: an empty stage group with the
    // network group below it.
    CWasserNetz* n2 = netz("0100", "8", 2021, "", 2);
    CWasserStoerung* dritte = stoerung(n2, "003");
    s.fuege_ein(dritte, true);
    QTreeWidgetItem* stufe = gruppe(s, 2021, "0100", "", 2);
    ASSERT_TRUE(stufe);
    EXPECT_EQ(stufe->text(0), QString());
    EXPECT_EQ(stufe->parent(), gruppe(s, 2021, "0100"));
    ASSERT_TRUE(gruppe(s, 2021, "0100", "8", 2));
    // The leaf hangs below year, operator, stage and network, one level deeper than a fault with
    // stage 99.
    EXPECT_EQ(item_von(dritte)->parent(), gruppe(s, 2021, "0100", "8", 2));
    // Removing it takes network and stage group; the operator keeps its
    // other network.
    s.entferne(dritte);
    // Removal also clears the link from the fault to its item. The fault itself stays in the
    // collection, so the pointer can be used again below.
    EXPECT_FALSE(item_von(dritte));
    EXPECT_FALSE(gruppe(s, 2021, "0100", "8", 2));
    EXPECT_FALSE(gruppe(s, 2021, "0100", "", 2));
    EXPECT_TRUE(gruppe(s, 2021, "0100"));
    // A second removal only logs.
    CLogMitschnitt log;
    s.entferne(dritte);
    EXPECT_GE(log.zeilen.filter(QStringLiteral("Item nicht verkunepft")).size(), 1);
    // Stage 99: the last fault takes the network and operator groups, the
    // year group stays.
    s.entferne(zweite);
    // The second and third fault have already left the tree, so the front of the collection is
    // 001, the last one still shown. Removing it empties the network group and then the operator
    // group.
    s.entferne(CWasserStoerungen::gib_alle().front());
    EXPECT_FALSE(gruppe(s, 2021, "0100", "Nord"));
    EXPECT_FALSE(gruppe(s, 2021, "0100"));
    EXPECT_TRUE(gruppe(s, 2021));
}

TEST_F(WasserBaum, EinfuegenInNeuesJahr)
{
    CWasserKomponentenbaum& n = baum(0);
    // Nothing is loaded yet, so the tree starts empty and the inserts below have to create the
    // year and operator groups themselves.
    n.fuelle_baum();
    // Stage 2: an empty stage group under the new operator group; it counts
    // as one network, the single insert's leaf (type 3) does not.
    CWasserNetz* mit_stufe = netz("0100", "7", 2025, "", 2);
    n.fuege_ein(mit_stufe, true);
    ASSERT_TRUE(gruppe(n, 2025));
    EXPECT_EQ(gruppe(n, 2025, "0100")->text(0), QStringLiteral("0100"));
    // The same network would get a leaf of type 2 if the whole tree were filled; a single insert
    // gives type 3 in the network tree as well.
    EXPECT_EQ(item_von(mit_stufe)->type(), 3);
    EXPECT_EQ(item_von(mit_stufe)->parent(), gruppe(n, 2025, "0100", "", 2));
    EXPECT_EQ(gruppe(n, 2025)->text(1), QStringLiteral("1"));
    // Stage 99: the operator group takes the leaf, no empty group, and the
    // group stays found and goes with its last leaf.
    CWasserNetz* ohne_stufe = netz("0200", "9", 2025);
    n.fuege_ein(ohne_stufe, true);
    QTreeWidgetItem* betreiber = gruppe(n, 2025, "0200");
    ASSERT_TRUE(betreiber);
    EXPECT_EQ(betreiber->text(0), QStringLiteral("0200"));
    EXPECT_EQ(item_von(ohne_stufe)->parent(), betreiber);
    // Selecting by record has to find the leaf directly below the operator group, where no stage
    // or network group lies between.
    n.waehle_item(ohne_stufe, true);
    EXPECT_EQ(n.currentItem(), item_von(ohne_stufe));
    EXPECT_TRUE(item_von(ohne_stufe)->isSelected());
    n.entferne(ohne_stufe);
    EXPECT_FALSE(gruppe(n, 2025, "0200"));
    // The year group remains with one child, the group of operator 0100 from the first insert.
    EXPECT_EQ(gruppe(n, 2025)->childCount(), 1);
}

TEST_F(WasserBaum, ItemSpaltenDerStoerung)
{
    CWasserNetz* n = netz("0100", "7", 2021, "Nord");
    // The arguments run day, month, year, hour, minute, so this is 5 April 2021 at 8:15, as the
    // date and time columns show below.
    CWasserStoerung* mit_zeit = stoerung(n, "001", 1, false, CZeitVDN(5, 4, 2021, 8, 15, 0, 0));
    mit_zeit->setze_string(e_ws_s_stoer_ort, CQString("Markt"));
    // The first of January 3001 stands for a missing time: both the date and the time column stay
    // empty for it instead of showing that day.
    CWasserStoerung* ohne_zeit = stoerung(n, "002", 0, false, CZeitVDN(1, 1, 3001, 0, 0, 0, 0));
    CWasserKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    EXPECT_EQ(item_von(mit_zeit)->data(2, Qt::DisplayRole).toDate(), QDate(2021, 4, 5));
    EXPECT_EQ(item_von(mit_zeit)->data(3, Qt::DisplayRole).toTime(), QTime(8, 15, 0));
    EXPECT_EQ(item_von(mit_zeit)->text(4), QStringLiteral("Markt"));
    EXPECT_EQ(item_von(ohne_zeit)->text(2), QString());
    EXPECT_EQ(item_von(ohne_zeit)->text(3), QString());
    // Completed and told: "ok"; check results change nothing.
    mit_zeit->setze_abgeschlossen(true);
    // The fault is already completed at this point, but the text still reads "formal ok"
    // afterwards; it changes with the call to status_geaendert() that follows.
    item_von(mit_zeit)->pruefergebnis_geaendert({});
    EXPECT_EQ(item_von(mit_zeit)->text(1), QStringLiteral("formal ok"));
    item_von(mit_zeit)->status_geaendert(1);
    EXPECT_EQ(item_von(mit_zeit)->text(1), QStringLiteral("ok"));
    // Without messages: the damage location of the catalogue, none without
    // damage.
    gib_sv_wasser_meldungen().setze_wert(E_NEIN);
    CWasserStoerung* ohne_schaden = stoerung(n, "003");
    s.fuege_ein(ohne_schaden, true);
    EXPECT_EQ(item_von(ohne_schaden)->text(4), QString());
    EXPECT_EQ(CWasserListViewItem::gib_spartentext(1), QStringLiteral("TW"));
    EXPECT_EQ(CWasserListViewItem::gib_spartentext(2), QStringLiteral("AW"));
    EXPECT_EQ(CWasserListViewItem::gib_spartentext(0), QStringLiteral("??"));
}

TEST_F(WasserBaum, SpaltenbreitenUnterDemSchluesselDesBaums)
{
    CWasserKomponentenbaum& s = baum(1);
    // Columns are counted from 0 in the tree and from 1 in the key, so column 3 is stored as
    // Spalte_4. The network tree has Netze_ in its keys, which keeps the widths of the two trees
    // apart.
    EXPECT_EQ(s.gib_spaltenschluessel(3), QStringLiteral("/Privat/Wasser/Datenbaum/Breite_Spalte_4"));
    EXPECT_EQ(baum(0).gib_spaltenschluessel(0), QStringLiteral("/Privat/Wasser/Datenbaum/Netze_Breite_Spalte_1"));
    // Resizing the header section is enough to store the width; no save or closing of the dock is
    // needed.
    s.header()->resizeSection(3, 120);
    EXPECT_EQ(gib_datenbaumbreite(s.gib_spaltenschluessel(3).toStdString()).gib_wert(), 120);
}

TEST_F(WasserBaum, DockTabsKoepfeBreiteUndGruppeDesErfassungsjahres)
{
    CWasserNetz* n = netz("0100", "7", 2021);
    stoerung(n, "001");
    netz("0200", "9", 2022);
    // Recording year and last used operator decide which group becomes current. The network of
    // operator 0200 in 2022 is there so that a wrong choice would be possible.
    gib_sv_wasser_erfassungsjahr().setze_wert(2021);
    gib_sv_wasser_evu_zuletzt_verwendet().setze_qwert(CQString("0100"));
    CWasserDockAuswahl dock(nullptr);
    dock.aktualisiere_baeume();
    EXPECT_EQ(dock.gib_netzbaum()->currentItem(), gruppe(*dock.gib_netzbaum(), 2021, "0100"));
    EXPECT_EQ(dock.gib_stoerungsbaum()->currentItem(), gruppe(*dock.gib_stoerungsbaum(), 2021, "0100"));
    // Each pair holds the index passed in and the tab expected: 1 opens the fault tab, while 0, 2
    // and -1 show the network tab. gib_aktiver_tab() still returns the index as it was passed, so
    // it can differ from the visible tab.
    for (const auto& [index, tab] : {std::pair<int, int>{0, 0}, {2, 0}, {-1, 0}, {1, 1}}) {
        dock.setze_tab(index);
        EXPECT_EQ(dock.gib_tabs()->currentIndex(), tab) << index;
        EXPECT_EQ(dock.gib_aktiver_tab(), index);
    }
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Wasser-Datenbaum"));
    EXPECT_EQ(dock.gib_netzbaum()->headerItem()->text(2), QStringLiteral("Name"));
    EXPECT_EQ(dock.gib_stoerungsbaum()->columnCount(), 5);
    EXPECT_EQ(dock.gib_stoerungsbaum()->headerItem()->text(4), QStringLiteral("Störungsort"));

    dock.resize(350, 400);
    dock.show();
    // The resize reaches the dock as an event, so the queue is worked off before the stored width
    // is read.
    QApplication::processEvents();
    EXPECT_EQ(gib_datenbaumbreite("/Privat/Wasser/Datenbaum/Breite_Datenbaum").gib_wert(), dock.width());
    // The minimum width follows the current width at a distance of 100: a dock 350 wide could be
    // narrowed to 250. Both checks use dock.width(), since the layout may not grant exactly the
    // requested size.
    EXPECT_EQ(dock.minimumWidth(), dock.width() - 100);
    dock.gib_netzbaum()->expandAll();
    dock.setze_tab(0);
    // Saving a picture does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    EXPECT_TRUE(dock.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_datenbaum.png")));
}

TEST_F(WasserBaum, SchadensortKopfOhneMeldungen)
{
    // Has to be set before the dock is built, because the heading is checked without filling or
    // refreshing a tree. The number of columns stays 5; only the last heading changes.
    gib_sv_wasser_meldungen().setze_wert(E_NEIN);
    CWasserDockAuswahl dock(nullptr);
    QTreeWidget* s = dock.gib_stoerungsbaum();
    ASSERT_EQ(s->columnCount(), 5);
    EXPECT_EQ(s->headerItem()->text(4), QStringLiteral("Schadensort"));
}

}  // namespace
