// The sewage data tree over the loaded networks and faults: grouping by
// year, operator and network, counts, status texts, insertion and removal
// with the group nodes, the node index after the items went, selection;
// and the dock's tabs, width and the node it shows after a refill.
#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/support/testhilfen.h"
#include "tests/support/logmitschnitt.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "abwasser/navigation/cawdockauswahl.h"
#include "abwasser/navigation/cawkomponentenbaum.h"
#include "abwasser/navigation/cawlistviewitem.h"
#include "sektor/csektorstart.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QDir>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace orvesta::test;
using orvesta::test::awmodell::CAWTestZugriff;
using orvesta::test::awmodell::SAWSammlungenLeeren;

namespace {

// Puts networks and faults into the shared collections, lets the dock's two trees build their
// nodes from them and checks the result. fuelle_baum reads the collections at the moment of the
// call, so a record has to exist before it or be inserted on its own afterwards. Record and tree
// item know each other through baumeintrag and fdatensatz, and several tests check that neither
// side keeps a link to something deleted.
class AWBaum : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        // The variable is found by its path and outlives a single test, so it is created only when
        // it is not there yet.
        if (!CVariableBasis::gib_steuervariable("/Orvesta/NBname_im_Baum"))
            new CVariableSteuer<EBool>("/Orvesta/NBname_im_Baum", E_JA, "", "");
        setze_einstellung_wert("/Orvesta/NBname_im_Baum", false);
        CAWNetze::setze_netzbetreibername(CQString("100"), CQString("Stadtwerke Nord"));
    }
    void TearDown() override
    {
        // The trees go first, while the records their items refer to still exist. Faults then go
        // before the networks they point to.
        fdock.reset();
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        CAWNetze::loesche_netzbetreiber();
    }
    static CAWNetz* netz(const char* evu, const char* nummer, unsigned jahr, const char* name = "")
    {
        CAWNetz* n = CAWNetze::neuesNetz(CAWSchluessel(CQString(evu), CQString(nummer), jahr));
        n->setze_name(CQString(name));
        return n;
    }
    // Without further arguments the fault is unchecked and not completed. It is linked to its
    // network before it joins the collection.
    static CAWStoerung* stoerung(CAWNetz* n, const char* nummer, int status = 0, bool abgeschlossen = false)
    {
        auto* s = new CAWStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_pruefstatus(status, true);
        s->setze_abgeschlossen(abgeschlossen);
        CAWStoerung::fuege_stoerung_an(s);
        return s;
    }
    // 0 gives the network tree, any other value the fault tree. The dock is created on first use
    // and owns both, so the reference is valid only as long as fdock.
    CAWKomponentenbaum& baum(int art)
    {
        if (!fdock) fdock = std::make_unique<CAWDockAuswahl>(nullptr);
        return art == 0 ? *fdock->gib_netzbaum() : *fdock->gib_stoerungsbaum();
    }
    CAWTestZugriff fzugriff;
    std::unique_ptr<CAWDockAuswahl> fdock;
};

// Empty arguments stop the path higher up: the year alone gives the year node, year and operator
// the operator node. The network part is the text the node shows, its name or, without one, its
// number. The result is null when there is no such node.
QTreeWidgetItem* knoten(CAWKomponentenbaum& b, int jahr, const char* evu = "", const char* netz = "")
{
    return b.gib_knoten(CAWPfadschluessel(jahr, CQString(evu), CQString(netz)));
}

TEST_F(AWBaum, StoerungsbaumGruppiertUndZaehlt)
{
    CAWNetz* a = netz("100", "N1", 2021, "Ost");
    CAWNetz* b = netz("200", "N2", 2021);
    CAWNetz* c = netz("100", "N1", 2022);
    stoerung(a, "001", 1, true);
    stoerung(a, "002", 1, false);
    stoerung(b, "003", 0);
    stoerung(c, "004", 2);
    CAWKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    ASSERT_EQ(s.topLevelItemCount(), 2);
    // The path uses the name Ost, not the number N1, because this network has a name.
    QTreeWidgetItem* ost = knoten(s, 2021, "100", "Ost");
    ASSERT_TRUE(ost);
    EXPECT_EQ(ost->text(0), QStringLiteral("Ost"));
    EXPECT_EQ(ost->type(), 2);
    EXPECT_EQ(ost->text(1), QStringLiteral("2"));
    ASSERT_TRUE(knoten(s, 2021, "200", "N2"));
    // Group nodes add up what lies below them: two faults under operator 100 and one under 200
    // make three for 2021.
    EXPECT_EQ(knoten(s, 2021)->text(1), QStringLiteral("3"));
    EXPECT_EQ(knoten(s, 2021, "100")->text(1), QStringLiteral("2"));
    EXPECT_EQ(knoten(s, 2021, "200")->text(1), QStringLiteral("1"));
    EXPECT_EQ(knoten(s, 2022)->text(1), QStringLiteral("1"));
    // Check status texts of the fault items.
    std::map<QString, QString> status;
    // Collected by fault number, so the checks do not depend on the order of the children.
    for (int i = 0; i < ost->childCount(); ++i) status[ost->child(i)->text(0)] = ost->child(i)->text(1);
    status[knoten(s, 2021, "200", "N2")->child(0)->text(0)] = knoten(s, 2021, "200", "N2")->child(0)->text(1);
    status[knoten(s, 2022, "100", "N1")->child(0)->text(0)] = knoten(s, 2022, "100", "N1")->child(0)->text(1);
    EXPECT_EQ(status[QStringLiteral("001")], QStringLiteral("ok"));
    EXPECT_EQ(status[QStringLiteral("002")], QStringLiteral("formal ok"));
    EXPECT_EQ(status[QStringLiteral("003")], QStringLiteral("ungeprüft"));
    EXPECT_EQ(status[QStringLiteral("004")], QStringLiteral("Fehler"));
}

TEST_F(AWBaum, StatustextJeStatus)
{
    EXPECT_EQ(CAWListViewItem::gib_statustext(2, true), QStringLiteral("Fehler"));
    EXPECT_EQ(CAWListViewItem::gib_statustext(0, true), QStringLiteral("ungeprüft"));
    EXPECT_EQ(CAWListViewItem::gib_statustext(1, true), QStringLiteral("ok"));
    // The completed flag only matters for a status other than 0 and 2: status 1 is "ok" with it
    // and "formal ok" without it. An unknown status such as 7 is treated in the same way.
    EXPECT_EQ(CAWListViewItem::gib_statustext(1, false), QStringLiteral("formal ok"));
    EXPECT_EQ(CAWListViewItem::gib_statustext(7, false), QStringLiteral("formal ok"));
}

TEST_F(AWBaum, NetzbaumMehrereNetzeEinesPfadsUndBetreibername)
{
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
    CAWNetz* a = netz("100", "N1", 2021, "Ost");
    netz("100", "N2", 2021, "Ost");
    netz("100", "N3", 2021);
    CAWKomponentenbaum& n = baum(0);
    n.fuelle_baum();
    QTreeWidgetItem* evu = knoten(n, 2021, "100");
    ASSERT_TRUE(evu);
    EXPECT_EQ(evu->text(0), QStringLiteral("Stadtwerke Nord"));
    // N1 and N2 share the path 2021, 100, Ost, yet each has its own item, and N3 without a name
    // makes the third.
    EXPECT_EQ(evu->childCount(), 3);
    EXPECT_EQ(evu->text(1), QStringLiteral("3"));
    // The index gives one item for the shared path. In this tree a network node stands for a
    // record, so it has to be a CAWListViewItem.
    auto* registriert = dynamic_cast<CAWListViewItem*>(knoten(n, 2021, "100", "Ost"));
    ASSERT_TRUE(registriert);
    EXPECT_EQ(registriert->text(2), QStringLiteral("Ost"));
    ASSERT_TRUE(knoten(n, 2021, "100", "N3"));
    EXPECT_EQ(a->baumeintrag != nullptr, true);
}

TEST_F(AWBaum, EinfuegenUndEntfernenPflegenDieGruppen)
{
    CAWNetz* a = netz("100", "N1", 2021, "Ost");
    CAWStoerung* erste = stoerung(a, "001");
    CAWKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    // The first fault of a new year creates year, operator and network node.
    CAWNetz* neu = netz("300", "N9", 2023);
    CAWStoerung* zweite = stoerung(neu, "077");
    s.fuege_datensatz_ein(zweite, true);
    ASSERT_TRUE(knoten(s, 2023));
    ASSERT_TRUE(knoten(s, 2023, "300"));
    ASSERT_TRUE(knoten(s, 2023, "300", "N9"));
    EXPECT_EQ(knoten(s, 2023)->text(1), QStringLiteral("1"));
    CAWStoerung* dritte = stoerung(neu, "078");
    s.fuege_datensatz_ein(dritte, true);
    EXPECT_EQ(knoten(s, 2023, "300", "N9")->childCount(), 2);
    // A fault with siblings: only its item goes.
    s.entferne_datensatz(dritte);
    // Removing the item also clears the record's link to it; the record itself lives on.
    EXPECT_EQ(dritte->baumeintrag, nullptr);
    EXPECT_EQ(knoten(s, 2023, "300", "N9")->childCount(), 1);
    // The last one: its network, operator and year node go with it.
    s.entferne_datensatz(zweite);
    EXPECT_FALSE(knoten(s, 2023, "300", "N9"));
    EXPECT_FALSE(knoten(s, 2023, "300"));
    EXPECT_FALSE(knoten(s, 2023));
    EXPECT_EQ(s.topLevelItemCount(), 1);
    // An unlinked record: a log line, nothing changes.
    CLogMitschnitt log;
    // The first call already cleared the link of this fault, so a second call finds no item to
    // remove.
    s.entferne_datensatz(zweite);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Item nicht verkunepft")).size(), 1);
    EXPECT_EQ(s.topLevelItemCount(), 1);
    EXPECT_TRUE(erste->baumeintrag);
}

TEST_F(AWBaum, KnotenindexVergisstGeloeschteItems)
{
    CAWNetz* a = netz("100", "N1", 2021);
    CAWStoerung* f = stoerung(a, "001");
    CAWKomponentenbaum& n = baum(0);
    n.fuelle_baum();
    ASSERT_TRUE(knoten(n, 2021, "100", "N1"));
    // The module empties the widget itself before it re-reads.
    n.clear();
    EXPECT_FALSE(knoten(n, 2021));
    EXPECT_FALSE(knoten(n, 2021, "100", "N1"));
    EXPECT_EQ(a->baumeintrag, nullptr);
    // The tree is empty, so there is no node to show, and the call has to cope with that. The
    // insertion after it has to build the group nodes anew.
    n.zeige_pfad(a);
    n.fuege_datensatz_ein(a, true);
    EXPECT_TRUE(knoten(n, 2021, "100"));
    // A deleted record clears its item's link; the item stays harmless.
    CAWKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    auto* item = dynamic_cast<CAWListViewItem*>(f->baumeintrag);
    ASSERT_TRUE(item);
    // The fault also leaves the collection when it is deleted, so the refill below does not meet
    // it again.
    delete f;
    EXPECT_EQ(item->fdatensatz, nullptr);
    // Refreshing an item without a record must not reach for the deleted fault; the status column
    // shows "-" instead.
    item->aktualisiere_spalten();
    EXPECT_EQ(item->text(1), QStringLiteral("-"));
    s.fuelle_baum();
    // The network of 2021 still exists, but the fault tree forms its groups from faults only.
    EXPECT_FALSE(knoten(s, 2021));
}

TEST_F(AWBaum, PruefstatusAktualisiertDasItem)
{
    CAWNetz* a = netz("100", "N1", 2021);
    CAWStoerung* f = stoerung(a, "001", 0);
    CAWKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    QTreeWidgetItem* item = knoten(s, 2021, "100", "N1")->child(0);
    EXPECT_EQ(item->text(1), QStringLiteral("ungeprüft"));
    // The new status reaches the item through the fault's link, without refilling the tree.
    f->setze_pruefstatus(2, true);
    EXPECT_EQ(item->text(1), QStringLiteral("Fehler"));
    f->setze_meldezeitpunkt(CZeitVDN(5, 3, 2021, 7, 8, 9, 0));
    // After the reporting time is set the columns are refreshed by an explicit call.
    dynamic_cast<CAWListViewItem*>(item)->aktualisiere_spalten();
    // The time is given as day, month, year, so 5, 3, 2021 is 5 March. Columns 2 and 3 hold a real
    // date and time, not text.
    EXPECT_EQ(item->data(2, Qt::DisplayRole).toDate(), QDate(2021, 3, 5));
    EXPECT_EQ(item->data(3, Qt::DisplayRole).toTime(), QTime(7, 8, 9));
}

TEST_F(AWBaum, SpalteNullSortiertZahlenAlsZahlen)
{
    CAWNetz* a = netz("100", "N1", 2021);
    // Compared as texts, "10" would come before "9". With those two fixed in front, x1 can only be
    // last.
    for (const char* nr : {"10", "9", "x1"}) stoerung(a, nr);
    CAWKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    QTreeWidgetItem* n = knoten(s, 2021, "100", "N1");
    ASSERT_EQ(n->childCount(), 3);
    EXPECT_EQ(n->child(0)->text(0), QStringLiteral("9"));
    EXPECT_EQ(n->child(1)->text(0), QStringLiteral("10"));
}

TEST_F(AWBaum, MarkierenUndPfad)
{
    CAWNetz* a = netz("100", "N1", 2021);
    CAWStoerung* f = stoerung(a, "001");
    CAWKomponentenbaum& s = baum(1);
    s.fuelle_baum();
    s.zeige_datensatz(f);
    // The link has a type of its own, so it is cast to the list item first and then to Qt's item.
    // A missing link would make the test expect no current item.
    EXPECT_EQ(s.currentItem(), f->baumeintrag ? dynamic_cast<QTreeWidgetItem*>(dynamic_cast<CAWListViewItem*>(f->baumeintrag)) : nullptr);
    EXPECT_EQ(s.selectedItems().size(), 1);
    // The key has no network number, so the path ends at the operator, and that node becomes the
    // current one.
    CAWNetz ohne(CAWSchluessel(CQString("100"), CQString(), 2021));
    s.zeige_pfad(&ohne);
    EXPECT_EQ(s.currentItem(), knoten(s, 2021, "100"));
}

TEST_F(AWBaum, SpaltenbreitenBleibenGespeichert)
{
    {
        // The block destroys the first dock, so the second one can take the width only from the
        // stored setting.
        CAWDockAuswahl dock(nullptr);
        dock.gib_stoerungsbaum()->header()->resizeSection(2, 93);
    }
    // The setting's name counts columns from 1, the header from 0: section 2 is Spalte_3.
    EXPECT_EQ(gib_datenbaumbreite("/Privat/Abwasser/Datenbaum/Breite_Spalte_3").gib_wert(), 93);
    CAWDockAuswahl wieder(nullptr);
    EXPECT_EQ(wieder.gib_stoerungsbaum()->header()->sectionSize(2), 93);
}

// ---- dock

TEST_F(AWBaum, DockTabsBreiteUndBildschirmfoto)
{
    CAWNetz* a = netz("100", "N1", 2021, "Ost");
    stoerung(a, "001", 1, true);
    netz("200", "N2", 2022);
    gib_sv_abwasser_erfassungsjahr().setze_wert(2021);
    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(CQString("100"));
    // Called only to create the dock; no tree has been filled yet.
    baum(0);
    CAWDockAuswahl& d = *fdock;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Abwasser-Datenbaum"));
    // There is no page 5, so the widget stays on page 0, but the number is remembered and returned
    // until the page is really changed.
    d.setze_tab(5);
    EXPECT_EQ(d.gib_tabwidget()->currentIndex(), 0);
    EXPECT_EQ(d.gib_tab(), 5);
    d.gib_tabwidget()->setCurrentIndex(1);
    EXPECT_EQ(d.gib_tab(), 1);
    EXPECT_FALSE(d.ist_netzbaum_sichtbar());
    d.gib_tabwidget()->setCurrentIndex(0);
    EXPECT_EQ(d.gib_tab(), 0);
    d.setze_tab(1);
    EXPECT_EQ(d.gib_tabwidget()->currentIndex(), 1);

    d.aktualisiere_baeume();
    // After a refill both trees stand on the capture year and the last used operator, here 2021
    // and 100.
    EXPECT_EQ(d.gib_netzbaum()->currentItem(), knoten(*d.gib_netzbaum(), 2021, "100"));
    EXPECT_EQ(d.gib_stoerungsbaum()->currentItem(), knoten(*d.gib_stoerungsbaum(), 2021, "100"));
    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(CQString("999"));
    d.aktualisiere_baeume();
    // Operator 999 has no node, so the selection falls back to the year. With 1999 the year is
    // missing too, and nothing is selected.
    EXPECT_EQ(d.gib_netzbaum()->currentItem(), knoten(*d.gib_netzbaum(), 2021));
    gib_sv_abwasser_erfassungsjahr().setze_wert(1999);
    d.aktualisiere_baeume();
    EXPECT_EQ(d.gib_netzbaum()->currentItem(), nullptr);

    d.show();
    d.resize(300, 400);
    // The event is sent by hand, so the check does not have to wait for the window system to
    // deliver one.
    QResizeEvent ereignis(QSize(300, 400), QSize(200, 400));
    QApplication::sendEvent(&d, &ereignis);
    // The minimum follows the current width and stays 100 below it: 200 for a dock 300 wide.
    EXPECT_EQ(d.minimumWidth(), d.width() - 100);
    // Back to a year that has records, so the picture shows a tree with a selected node.
    gib_sv_abwasser_erfassungsjahr().setze_wert(2021);
    d.aktualisiere_baeume();
    d.gib_stoerungsbaum()->expandAll();
    d.gib_stoerungsbaum()->resizeColumnToContents(0);
    d.setze_tab(1);
    d.resize(420, 360);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/aw_datenbaum.png")));
}

}  // namespace
