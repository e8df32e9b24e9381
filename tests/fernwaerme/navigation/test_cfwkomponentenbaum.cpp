// The district-heating data tree over the loaded networks and faults:
// grouping by year, operator and network (name or number), counts, status
// and time columns, insertion and removal with the groups, stored column
// widths; and the dock's tabs, width and the group it makes current.
#include "tests/fernwaerme/navigation/fw_navigation_testhilfen.h"
#include "tests/support/logmitschnitt.h"

#include "fernwaerme/navigation/cfwdockauswahl.h"
#include "fernwaerme/navigation/cfwkomponentenbaum.h"
#include "fernwaerme/navigation/cfwlistviewitem.h"
#include "sektor/csektorstart.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTabWidget>

#include <memory>

using namespace orvesta::test;
using namespace orvesta::test::fwnavigation;

namespace {

// Adds the dock with its two trees to the records of FWSaetze. Tests create their records and
// settings first, then call baum and lade_baum.
class FWBaum : public FWSaetze {
protected:
    void SetUp() override
    {
        // The base goes first, because it checks the table description and registers the settings.
        // Even if its assertion fails the lines below still run, but the test body does not.
        FWSaetze::SetUp();
        // Created once per process and found by its path afterwards; a second test must not
        // construct it again. The value is then set for each test, as an earlier one may have
        // changed it.
        if (!CVariableBasis::gib_steuervariable("/Orvesta/NBname_im_Baum"))
            new CVariableSteuer<EBool>("/Orvesta/NBname_im_Baum", E_JA, "", "");
        setze_einstellung_wert("/Orvesta/NBname_im_Baum", false);
        // Operator 100 is the one the fixture names; the tests use 300 as an operator without a
        // name.
        CFWNetze::setze_netzbetreiber(CQString("100"), CQString("Stadtwerke Nord"));
    }
    // Runs before the fixture's members are destroyed, so the trees go while the records linked to
    // their items still exist.
    void TearDown() override { fdock.reset(); }
    CFWKomponentenbaum& baum(int art)
    {
        // Built on first use, so settings made earlier in the test are in place when the dock is
        // constructed. Later calls return the trees of the same dock.
        if (!fdock) fdock = std::make_unique<CFWDockAuswahl>(nullptr);
        return art == 0 ? *fdock->gib_netzbaum() : *fdock->gib_stoerungsbaum();
    }
    std::unique_ptr<CFWDockAuswahl> fdock;
};

// Finds an item by its path. Leaving out the network gives the operator group, leaving out the
// operator as well gives the year group; a path without an item gives null.
QTreeWidgetItem* gruppe(CFWKomponentenbaum& b, uint32_t jahr, const char* evu = "", const char* netz = "")
{
    return b.gib_item(Baumpfad{jahr, CQString(evu), CQString(netz)});
}

// Gives null for a record that is not linked to a tree, since the cast of a null pointer is null.
// The record itself must not be null.
QTreeWidgetItem* item_von(CFWItemInterface* satz) { return dynamic_cast<CFWListViewItem*>(satz->flistviewitem); }

TEST_F(FWBaum, LeereSammlungGibtLeerenBaum)
{
    CFWKomponentenbaum& s = baum(1);
    s.lade_baum();
    EXPECT_EQ(s.topLevelItemCount(), 0);
    s.aktualisiere_anzahl();
    EXPECT_EQ(s.topLevelItemCount(), 0);
}

// Counts run upwards through the groups: for 2021, operator 100 has two faults under "Nord" and
// one under "8", which makes 3, and with the single fault of operator 200 the year shows 4.
TEST_F(FWBaum, StoerungenNachNetznameOderNummerGruppiertUndGezaehlt)
{
    CFWNetz* nord = netz("100", "7", 2021, "Nord");
    CFWNetz* ohne_name = netz("100", "8", 2021);
    CFWNetz* sued = netz("200", "N2", 2021);
    CFWNetz* spaeter = netz("100", "7", 2022);
    stoerung(nord, "001", 1, true);
    stoerung(nord, "002", 1, false);
    stoerung(ohne_name, "003", 0);
    stoerung(sued, "004", 2);
    stoerung(spaeter, "005", 5);
    CFWKomponentenbaum& s = baum(1);
    s.lade_baum();
    ASSERT_EQ(s.topLevelItemCount(), 2);
    // The network group is keyed by the name where there is one and by the number otherwise.
    // Network 7 of 2021 is therefore found under "Nord" and not under "7", while the nameless 8 is
    // found under its number.
    QTreeWidgetItem* g_nord = gruppe(s, 2021, "100", "Nord");
    ASSERT_TRUE(g_nord);
    // Item type 2 marks a network group in the fault tree, type 3 a fault.
    EXPECT_EQ(g_nord->type(), 2);
    EXPECT_EQ(g_nord->text(1), QStringLiteral("2"));
    ASSERT_TRUE(gruppe(s, 2021, "100", "8"));
    EXPECT_FALSE(gruppe(s, 2021, "100", "7"));
    EXPECT_EQ(gruppe(s, 2021)->text(1), QStringLiteral("4"));
    EXPECT_EQ(gruppe(s, 2021, "100")->text(1), QStringLiteral("3"));
    EXPECT_EQ(gruppe(s, 2021, "200")->text(1), QStringLiteral("1"));
    EXPECT_EQ(gruppe(s, 2022)->text(1), QStringLiteral("1"));
    // Collected by fault number first, so the expectations do not depend on the order of the fault
    // list.
    std::map<QString, QString> status;
    for (CFWStoerung* f : CFWStoerung::gib_stoerungsliste()) {
        ASSERT_TRUE(item_von(f));
        status[QString(f->gib_nummer())] = item_von(f)->text(1);
        EXPECT_EQ(item_von(f)->type(), 3);
        EXPECT_EQ(item_von(f)->text(4), QString());
    }
    // Check status 1 reads "ok" only when the fault is also closed; 001 is closed, 002 is not and
    // stays "formal ok". The unclosed 005 with status 5 gets the same text as 002.
    EXPECT_EQ(status[QStringLiteral("001")], QStringLiteral("ok"));
    EXPECT_EQ(status[QStringLiteral("002")], QStringLiteral("formal ok"));
    EXPECT_EQ(status[QStringLiteral("003")], QStringLiteral("ungeprüft"));
    EXPECT_EQ(status[QStringLiteral("004")], QStringLiteral("Fehler"));
    EXPECT_EQ(status[QStringLiteral("005")], QStringLiteral("formal ok"));
}

TEST_F(FWBaum, NetzbaumMitBetreibernamen)
{
    // Set before the tree is loaded. The setting changes the text of the operator groups, not
    // their path: the group is still looked up by "100".
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
    CFWNetz* a = netz("100", "N1", 2021, "Ost");
    netz("100", "N2", 2021);
    netz("300", "N3", 2021);
    CFWKomponentenbaum& n = baum(0);
    n.lade_baum();
    QTreeWidgetItem* evu = gruppe(n, 2021, "100");
    ASSERT_TRUE(evu);
    EXPECT_EQ(evu->text(0), QStringLiteral("Stadtwerke Nord"));
    EXPECT_EQ(evu->text(1), QStringLiteral("2"));
    // An operator the table lacks shows an empty text.
    ASSERT_TRUE(gruppe(n, 2021, "300"));
    EXPECT_EQ(gruppe(n, 2021, "300")->text(0), QString());
    // Network items are registered under their number and show the name.
    EXPECT_EQ(gruppe(n, 2021, "100", "N1"), item_von(a));
    EXPECT_EQ(item_von(a)->text(0), QStringLiteral("N1"));
    EXPECT_EQ(item_von(a)->text(2), QStringLiteral("Ost"));
    EXPECT_EQ(gruppe(n, 2021)->text(1), QStringLiteral("3"));
}

// The years are chosen so that text order would give the opposite result: as strings "2020" comes
// before "999".
TEST_F(FWBaum, JahreSortierenNumerisch)
{
    netz("100", "N1", 2020);
    netz("100", "N1", 999);
    CFWKomponentenbaum& n = baum(0);
    n.lade_baum();
    ASSERT_EQ(n.topLevelItemCount(), 2);
    EXPECT_EQ(n.topLevelItem(0)->text(0), QStringLiteral("999"));
    EXPECT_EQ(n.topLevelItem(1)->text(0), QStringLiteral("2020"));
}

TEST_F(FWBaum, EinfuegenUndEntfernenPflegenDieGruppen)
{
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
    CFWNetz* a = netz("100", "N1", 2021, "Ost");
    CFWStoerung* erste = stoerung(a, "001");
    CFWKomponentenbaum& s = baum(1);
    s.lade_baum();
    // A new operator of a known year: the group shows the number.
    CFWNetz* neu = netz("100", "N9", 2023);
    CFWStoerung* zweite = stoerung(neu, "077");
    CFWNetz* anderer = netz("300", "N5", 2021);
    CFWStoerung* dritte = stoerung(anderer, "078");
    s.fuege_ein(zweite, true);
    s.fuege_ein(dritte, true);
    ASSERT_TRUE(gruppe(s, 2021, "300", "N5"));
    // Differs from a loaded tree: there a nameless operator has an empty text, as the test above
    // expects, while a group made by fuege_ein shows the number.
    EXPECT_EQ(gruppe(s, 2021, "300")->text(0), QStringLiteral("300"));
    ASSERT_TRUE(gruppe(s, 2023, "100", "N9"));
    EXPECT_EQ(gruppe(s, 2023)->text(1), QStringLiteral("1"));
    // Fault 001 from the load and the inserted 078 of operator 300 together make 2.
    EXPECT_EQ(gruppe(s, 2021)->text(1), QStringLiteral("2"));
    CFWStoerung* vierte = stoerung(neu, "079");
    s.fuege_ein(vierte, true);
    // The second fault of the same network joins the existing group instead of opening another
    // one.
    EXPECT_EQ(gruppe(s, 2023, "100", "N9")->childCount(), 2);
    EXPECT_EQ(gruppe(s, 2023)->text(1), QStringLiteral("2"));
    // A fault with siblings: only its item goes, the counts fall.
    s.entferne(vierte);
    EXPECT_EQ(vierte->flistviewitem, nullptr);
    EXPECT_EQ(gruppe(s, 2023, "100", "N9")->childCount(), 1);
    EXPECT_EQ(gruppe(s, 2023)->text(1), QStringLiteral("1"));
    // The last one: its network, operator and year groups go with it.
    s.entferne(zweite);
    EXPECT_FALSE(gruppe(s, 2023, "100", "N9"));
    EXPECT_FALSE(gruppe(s, 2023, "100"));
    EXPECT_FALSE(gruppe(s, 2023));
    // The operator group goes, the year keeps its other operator.
    s.entferne(dritte);
    // Removal climbs only as far as the groups are empty: operator 300 loses its last fault, but
    // 2021 still holds fault 001 of operator 100.
    EXPECT_FALSE(gruppe(s, 2021, "300"));
    ASSERT_TRUE(gruppe(s, 2021));
    EXPECT_EQ(s.topLevelItemCount(), 1);
    // An unlinked record: a log line, nothing changes.
    CLogMitschnitt log;
    // This fault was taken out of the tree above. entferne removes the item and leaves the record
    // alive, which is why the pointer can still be passed in.
    s.entferne(zweite);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Item nicht verkunepft")).size(), 1);
    EXPECT_EQ(s.topLevelItemCount(), 1);
    EXPECT_EQ(gruppe(s, 2021)->text(1), QStringLiteral("1"));
    EXPECT_TRUE(erste->flistviewitem);
}

TEST_F(FWBaum, NetzEinfuegenUndEntfernen)
{
    CFWNetz* a = netz("100", "N1", 2021);
    CFWKomponentenbaum& n = baum(0);
    n.lade_baum();
    CFWNetz* b = netz("100", "N2", 2021);
    n.fuege_ein(b, true);
    // In the network tree the network is itself the item at the end of the path, found under its
    // number, and not a group as in the fault tree.
    EXPECT_EQ(gruppe(n, 2021, "100", "N2"), item_von(b));
    EXPECT_EQ(gruppe(n, 2021, "100")->text(1), QStringLiteral("2"));
    n.entferne(b);
    EXPECT_FALSE(gruppe(n, 2021, "100", "N2"));
    EXPECT_EQ(gruppe(n, 2021, "100")->childCount(), 1);
    // With the last network its operator and year go too, which leaves the tree without top-level
    // items.
    n.entferne(a);
    EXPECT_EQ(n.topLevelItemCount(), 0);
}

TEST_F(FWBaum, MeldezeitUndPruefstatusInDenSpalten)
{
    CFWNetz* a = netz("100", "N1", 2021);
    CFWStoerung* f = stoerung(a, "001", 0);
    CFWKomponentenbaum& s = baum(1);
    s.lade_baum();
    QTreeWidgetItem* item = item_von(f);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data(2, Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(item->data(3, Qt::DisplayRole).toString(), QString());
    f->setze_pruefstatus(2, true);
    // Read without a refresh in between, so setze_pruefstatus has to reach the linked item on its
    // own. The time columns are read after aktualisiere.
    EXPECT_EQ(item->text(1), QStringLiteral("Fehler"));
    // Day comes before month: 5, 3, 2021 is the 5th of March. Column 2 takes the date and column 3
    // the time, both read back as typed values rather than text.
    f->setze_meldezeit(CZeitVDN(5, 3, 2021, 7, 8, 9, 0));
    dynamic_cast<CFWListViewItem*>(item)->aktualisiere();
    EXPECT_EQ(item->data(2, Qt::DisplayRole).toDate(), QDate(2021, 3, 5));
    EXPECT_EQ(item->data(3, Qt::DisplayRole).toTime(), QTime(7, 8, 9));
}

TEST_F(FWBaum, GruppenOeffnenNichtsUndMarkierenWaehltAus)
{
    CFWNetz* a = netz("100", "N1", 2021);
    CFWStoerung* f = stoerung(a, "001");
    CFWKomponentenbaum& s = baum(1);
    s.lade_baum();
    // Without a module a group item is simply ignored.
    s.slot_tabelle_gewaehlt(gruppe(s, 2021));
    s.markiere(f);
    EXPECT_EQ(s.currentItem(), item_von(f));
    EXPECT_EQ(s.selectedItems().size(), 1);
    s.markiere(f, false);
    EXPECT_TRUE(s.selectedItems().isEmpty());
    // A key without a network number leads to the operator group. The network is a local object
    // outside the collection; its key is enough for the search.
    CFWNetz ohne(CFWSchluessel(CQString("100"), CQString(), 2021));
    s.waehle_naechstes(&ohne);
    EXPECT_EQ(s.currentItem(), gruppe(s, 2021, "100"));
    // Neither year nor operator exists in the tree, so the current item stays where the previous
    // call put it.
    CFWNetz fremd(CFWSchluessel(CQString("999"), CQString(), 1990));
    s.waehle_naechstes(&fremd);
    EXPECT_EQ(s.currentItem(), gruppe(s, 2021, "100"));
}

TEST_F(FWBaum, GespeicherteSpaltenbreiten)
{
    struct SFall {
        int wert;
        bool gilt;
    };
    // A stored width counts from 2 upwards as far as these cases show: 0, 1 and -5 are rejected
    // and the column keeps its default size, 60 and 250 are applied.
    const SFall faelle[] = {{0, false}, {1, false}, {60, true}, {-5, false}, {250, true}};
    for (const SFall& f : faelle) {
        // The setting names count columns from 1, the header counts sections from 0: Spalte_1 is
        // section 0, and Spalte_2 is section 1.
        gib_datenbaumbreite("/Privat/Fernwaerme/Datenbaum/Netze_Breite_Spalte_1").setze_wert(f.wert);
        gib_datenbaumbreite("/Privat/Fernwaerme/Datenbaum/Breite_Spalte_2").setze_wert(f.wert);
        // A new dock for each case, because the stored widths are applied during construction.
        CFWDockAuswahl dock(nullptr);
        const int netz_standard = dock.gib_netzbaum()->header()->defaultSectionSize();
        if (f.gilt) {
            EXPECT_EQ(dock.gib_netzbaum()->header()->sectionSize(0), f.wert) << f.wert;
            EXPECT_EQ(dock.gib_stoerungsbaum()->header()->sectionSize(1), f.wert);
        } else {
            EXPECT_EQ(dock.gib_netzbaum()->header()->sectionSize(0), netz_standard) << f.wert;
        }
    }
    // Back to 0, which counts as not stored, so the widths do not carry over into later tests of
    // the same process.
    for (const char* schluessel : {"/Privat/Fernwaerme/Datenbaum/Netze_Breite_Spalte_1",
                                   "/Privat/Fernwaerme/Datenbaum/Breite_Spalte_2"})
        gib_datenbaumbreite(schluessel).setze_wert(0);
    // Resizing stores the width; restoring stored nothing.
    CFWDockAuswahl dock(nullptr);
    dock.gib_stoerungsbaum()->header()->resizeSection(4, 77);
    EXPECT_EQ(gib_datenbaumbreite("/Privat/Fernwaerme/Datenbaum/Breite_Spalte_5").gib_wert(), 77);
}

// ---- dock

TEST_F(FWBaum, DockTabsBreiteUndBildschirmfoto)
{
    CFWNetz* a = netz("100", "N1", 2021, "Ost");
    stoerung(a, "001", 1, true);
    netz("200", "N2", 2022);
    // Year and operator steer which group lade_neu makes current further down.
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2021);
    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString("100"));
    EXPECT_EQ(gib_fw_evu_zuletzt_verwendet(), QStringLiteral("100"));
    baum(0);
    CFWDockAuswahl& d = *fdock;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Fernwärme-Datenbaum"));
    EXPECT_EQ(d.gib_tabs()->tabText(0), QStringLiteral("&Netze"));
    EXPECT_EQ(d.gib_netzbaum()->headerItem()->text(0), QStringLiteral("Netzdaten"));
    EXPECT_EQ(d.gib_stoerungsbaum()->headerItem()->text(4), QStringLiteral("G"));
    // Kind 7 has no tab of its own: the first tab is shown, but gib_art still returns 7. The kind
    // is thus kept separately from the tab index.
    for (int art : {1, 0, 7}) {
        d.waehle_tab(art);
        EXPECT_EQ(d.gib_tabs()->currentIndex(), art == 1 ? 1 : 0);
        EXPECT_EQ(d.gib_art(), art);
    }
    // Switching the tab widget directly must update the kind as well. Index 1 comes first because
    // tab 0 is already current after the loop, and Qt sends no change signal for an unchanged
    // index.
    d.gib_tabs()->setCurrentIndex(1);
    EXPECT_EQ(d.gib_art(), 1);
    d.gib_tabs()->setCurrentIndex(0);
    EXPECT_EQ(d.gib_art(), 0);
    d.slotTabBarSelected(-1);
    EXPECT_EQ(d.gib_art(), 99999999);

    d.lade_neu();
    // lade_neu takes the most exact group it can find: year 2021 with operator 100 here, the year
    // alone once the operator is the unknown 999, and no current item once the year 1999 is
    // missing too.
    EXPECT_EQ(d.gib_netzbaum()->currentItem(), gruppe(*d.gib_netzbaum(), 2021, "100"));
    EXPECT_EQ(d.gib_stoerungsbaum()->currentItem(), gruppe(*d.gib_stoerungsbaum(), 2021, "100"));
    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString("999"));
    d.lade_neu();
    EXPECT_EQ(d.gib_netzbaum()->currentItem(), gruppe(*d.gib_netzbaum(), 2021));
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(1999);
    d.lade_neu();
    EXPECT_EQ(d.gib_netzbaum()->currentItem(), nullptr);

    d.show();
    d.resize(300, 400);
    // Sent by hand with the widths 200 and 300, so the handler is certain to see a changed width
    // and has finished when sendEvent returns.
    QResizeEvent ereignis(QSize(300, 400), QSize(200, 400));
    QApplication::sendEvent(&d, &ereignis);
    // Compared with the actual width rather than with 300, as the layout may not grant the
    // requested size.
    EXPECT_EQ(gib_datenbaumbreite("/Privat/Fernwaerme/Datenbaum/Breite_Datenbaum").gib_wert(), d.width());
    EXPECT_EQ(d.minimumWidth(), d.width() - 100);
    const int breite = d.width();
    CFWDockAuswahl neu(nullptr);
    // A new dock takes the stored width as its minimum, whereas the resized one allows 100 pixels
    // less than its width.
    EXPECT_EQ(neu.minimumWidth(), breite);

    // Restores a year that exists, so the picture shows a tree with a current group.
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(2021);
    d.lade_neu();
    d.waehle_tab(1);
    d.resize(420, 360);
    // Expanded before the columns are fitted, because Qt measures the visible items and would
    // otherwise ignore the faults in closed groups.
    d.gib_stoerungsbaum()->expandAll();
    for (int spalte = 0; spalte < 5; ++spalte) d.gib_stoerungsbaum()->resizeColumnToContents(spalte);
    // The folder must exist, as save does not create it and would return false.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fw_datenbaum.png")));
}

}  // namespace
