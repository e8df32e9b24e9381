#include "zevav/db/client_komponentenbaum.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtreewidgetitem.h"
#include "users/rechte/caclright.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include "o2_zevav_kb.pb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using o2_zevav::MKBListItem;
using o2_zevav::MKBTreeItem;

// With this pair the tree is expected to show the text in SPANNUNG. Its leading blank belongs to
// the row text, and path lookups compare exactly, so it must not be trimmed.
constexpr ESpannungsgruppe KV20 = static_cast<ESpannungsgruppe>(2);
constexpr ESternpunkt KOMPENSIERT = static_cast<ESternpunkt>(2);
const QString SPANNUNG = QStringLiteral(" 20 kV kompensiert");

// The new node is owned by its parent message, and the returned pointer can be used to go on
// building. Nested calls read from the inside out: kind(*kind(root, "2020", 0), "E1", 1) adds the
// year first and then the operator below it.
MKBTreeItem* kind(MKBTreeItem& eltern, const char* text, int typ)
{
    MKBTreeItem* k = eltern.add_children();
    k->set_text(text);
    k->set_type(typ);
    return k;
}

// The value -2 leaves the protobuf field unset, which lets a test tell "no id sent" from an id of
// -1 that was really sent.
MKBListItem* eintrag(MKBTreeItem& item, int dbid, int pruefstat)
{
    MKBListItem* e = item.add_items();
    if (dbid != -2) e->set_dbid(dbid);
    if (pruefstat != -2) e->set_pruefstat(pruefstat);
    return e;
}

// Returns -99 for a null row or one that is not a CQTreeWidgetItem. That differs from -1, which
// the tests expect on rows without a record, so a wrong row class cannot pass as a group row.
int id_von(const QTreeWidgetItem* z)
{
    const auto* c = dynamic_cast<const CQTreeWidgetItem*>(z);
    return c ? c->fwert1 : -99;
}

// Uses the same -99 marker as id_von, since -1 is the regular value of a row without status.
int status_von(const QTreeWidgetItem* z)
{
    const auto* c = dynamic_cast<const CQTreeWidgetItem*>(z);
    return c ? c->fwert2 : -99;
}

// The row reached by column-0 texts from the top; null when a step is missing.
QTreeWidgetItem* zeile(QTreeWidget& baum, const QStringList& pfad)
{
    // Starting at the invisible root lets top-level rows be searched like any other children. An
    // empty path returns that root itself, not null.
    QTreeWidgetItem* z = baum.invisibleRootItem();
    for (const QString& text : pfad) {
        QTreeWidgetItem* weiter = nullptr;
        // The first child with the text wins, so of two rows with equal text only the upper one
        // can be reached; tests with duplicates count by id instead.
        for (int i = 0; i < z->childCount() && !weiter; ++i)
            if (z->child(i)->text(0) == text) weiter = z->child(i);
        if (!weiter) return nullptr;
        z = weiter;
    }
    return z;
}

// Every row as "path|type|id" in tree order.
std::vector<std::string> zeilen(QTreeWidget& baum)
{
    std::vector<std::string> liste;
    // The iterator goes depth first and also visits rows below collapsed parents, so the list does
    // not depend on what is expanded.
    for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
        QStringList pfad;
        // Climbs to the top-level row, whose parent() is null, and prepends on the way so that the
        // path reads from the top. A row with empty text still adds its separator: "S", "", "N1"
        // becomes "S//N1".
        for (QTreeWidgetItem* z = *it; z; z = z->parent()) pfad.prepend(z->text(0));
        const QString eintrag_text = QStringLiteral("%1|%2|%3").arg(pfad.join('/')).arg((*it)->type()).arg(id_von(*it));
        liste.push_back(eintrag_text.toStdString());
    }
    return liste;
}

// Counting instead of stopping at the first hit makes both a lost row (0) and a doubled row (2)
// visible.
int anzahl_mit_id(QTreeWidget& baum, int dbid)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(&baum); *it; ++it)
        if (id_von(*it) == dbid) ++n;
    return n;
}

// Voltage group and star point are fixed, so networks with the same year and operator land below
// the same SPANNUNG row unless a test changes the key afterwards.
std::shared_ptr<CGGDatensatz> neues_netz(uint32_t jahr, const char* evu, const char* netz_nr, int dbid)
{
    auto n = std::make_shared<CGGDatensatz>();
    CSchluessel& s = *n->gib_schluessel();
    s.jahr = jahr;
    s.evunummer = CQString(evu);
    s.netz_nr = CQString(netz_nr);
    s.spgruppe = KV20;
    s.sternpunkt = KOMPENSIERT;
    n->fiddatenbank = dbid;
    return n;
}

// A fault linked to a network of its key (nummerless networks get id -1),
// or to the given one; ohne_netz leaves it without network.
std::unique_ptr<CStoerung> neue_stoerung(uint32_t jahr, const char* evu, const char* netz_nr, const char* nummer,
                                         int dbid, std::shared_ptr<CGGDatensatzBasis> netz = {},
                                         bool ohne_netz = false)
{
    auto st = std::make_unique<CStoerung>();
    CSchluessel& s = st->schluessel();
    s.jahr = jahr;
    s.evunummer = CQString(evu);
    s.netz_nr = CQString(netz_nr);
    s.spgruppe = KV20;
    s.sternpunkt = KOMPENSIERT;
    st->setze_o(CQString(nummer));
    st->setze_iddatenbank(dbid);
    // A network passed in takes precedence over ohne_netz; the flag matters only when none was
    // given. The network made here copies the fault's key values, so both lead to the same path.
    if (!netz && !ohne_netz) netz = neues_netz(jahr, evu, netz_nr, -1);
    if (netz) st->setze_gg(netz);
    return st;
}

// Rights of the current user as the server would tell them.
class FesteRechte : public CRechteAnfragen {
public:
    bool nschreiben = false;
    bool sschreiben = false;
    // Network ids in the order in which either write right was asked for. Both questions share the
    // list, so {33, 33} means two questions about network 33.
    std::vector<int32_t> gefragt;
    bool gib_netz_recht(int32_t, int32_t, int32_t&) override { return false; }
    bool bdarf_lesen(int32_t, bool&) override { return false; }
    bool bdarf_nschreiben(int32_t netz_id, bool& darf) override
    {
        // Notes the question before answering it. The return value true says that an answer
        // exists, and darf carries the answer; the overrides that return false leave their output
        // untouched.
        gefragt.push_back(netz_id);
        darf = nschreiben;
        return true;
    }
    bool bdarf_sschreiben(int32_t netz_id, bool& darf) override
    {
        gefragt.push_back(netz_id);
        darf = sschreiben;
        return true;
    }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t&) override { return false; }
};

// Title and text of the message box that the next call shows (closed with
// Return); empty when none came.
struct Meldung {
    QString titel;
    QString text;
};
// Must be created before the call that may show a box. A modal box blocks its caller in an event
// loop of its own, and the timer keeps firing inside that loop, which is how the box gets read and
// closed.
class MeldungsFaenger {
public:
    MeldungsFaenger()
    {
        ftimer.setInterval(20);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Title and text are copied before the key press, because that press ends the box.
                fmeldungen.push_back({box->windowTitle(), box->text()});
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        ftimer.start();
    }
    std::vector<Meldung> fmeldungen;

private:
    // As a member the timer dies with the catcher, so the lambda that holds this cannot run
    // afterwards.
    QTimer ftimer;
};

// Each test gets a fresh object, but the settings it touches are global. SetUp therefore stores
// the old values in the fields below and TearDown writes them back.
class ClientKomponentenbaum : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // Turns the two yes/no queries back into the number that setze_standort_region_verwendung
        // takes, so that TearDown can restore it. Standort is asked first and gives 1, then region
        // gives 2, and neither gives 0.
        fstandort = verwendet_standort() ? 1 : (verwendet_region() ? 2 : 0);
        frechte = std::make_shared<FesteRechte>();
        // The setter hands back the provider that was active before; it is kept here and
        // reinstalled in TearDown.
        falte_rechte = setze_rechte_anfragen(frechte);
        setze_komponentenbaum_dienste({});
    }
    void TearDown() override
    {
        // The callbacks that tests install capture local variables by reference. Those are gone
        // once the test body has ended, so the services have to be emptied here.
        setze_komponentenbaum_dienste({});
        setze_rechte_anfragen(falte_rechte);
        setze_standort_region_verwendung(fstandort);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // Two years, each with operator, voltage, network and (fault tree) faults.
    static MKBTreeItem serverbaum(bool mit_stoerungen)
    {
        MKBTreeItem wurzel;
        wurzel.set_text("Wurzel");
        // The root's own list item must leave no trace, because the root is not shown as a row. An
        // id of 999 in the tree would reveal it.
        eintrag(wurzel, 999, 1);
        for (const char* jahr : {"2019", "2020"}) {
            MKBTreeItem* j = kind(wurzel, jahr, 0);
            // Id, status and column text on a year row are bait: the tests expect -1, -1 and an
            // empty column 2 there.
            eintrag(*j, 500, 2)->mutable_data()->operator[](2).set_strval("nie");
            MKBTreeItem* e = kind(*kind(*j, "E1", 1), " 20 kV kompensiert", 2);
            MKBTreeItem* n = kind(*e, "N1", 3);
            // Either branch gives two countable rows per year: the faults S1 and S2 below N1, or
            // the networks N1 and N2 below the voltage. That is why the tests expect "2" in both
            // tree kinds.
            if (mit_stoerungen) {
                kind(*n, "S1", 4);
                kind(*n, "S2", 4);
            } else {
                kind(*e, "N2", 3);
            }
        }
        return wurzel;
    }

    int fmodus = 0;
    int fstandort = 0;
    std::shared_ptr<FesteRechte> frechte;
    std::shared_ptr<CRechteAnfragen> falte_rechte;
};

TEST_F(ClientKomponentenbaum, ConstructionSortsByTheTreeTextAndSetsTheHeader)
{
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    EXPECT_EQ(baum.parent(), nullptr);
    EXPECT_TRUE(baum.isSortingEnabled());
    EXPECT_EQ(baum.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(baum.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(baum.topLevelItemCount(), 0);
    baum.setze_spalten({"Störungsdaten", "Anzahl", "Datum", "Uhrzeit"});
    // Setting the same columns twice must replace them; if they were appended, the count below
    // would be 8 instead of 4.
    baum.setze_spalten({"Störungsdaten", "Anzahl", "Datum", "Uhrzeit"});
    ASSERT_EQ(baum.columnCount(), 4);
    EXPECT_EQ(baum.headerItem()->text(1), "Anzahl");
    // A stretched column or one sized to its contents would ignore a width set by the program, so
    // keeping 77 shows that the column can be resized.
    baum.header()->resizeSection(2, 77);
    EXPECT_EQ(baum.header()->sectionSize(2), 77);
}

TEST_F(ClientKomponentenbaum, ServerTreeShowsTheRootsChildrenAsTopLevelRowsWithCounts)
{
    CClientKomponentenBaum stoerungen(nullptr, CQString("ClientStoerungen"), 1);
    const MKBTreeItem wurzel = serverbaum(true);
    stoerungen.zeige_serverbaum(&wurzel);
    ASSERT_EQ(stoerungen.topLevelItemCount(), 2);
    // Depth-first order with the type rising from 0 for the year to 4 for the fault. The ids are
    // all -1: the fault rows came without list items, and those of the years are ignored.
    const std::vector<std::string> erwartet = {
        "2019|0|-1", "2019/E1|1|-1", "2019/E1/ 20 kV kompensiert|2|-1", "2019/E1/ 20 kV kompensiert/N1|3|-1",
        "2019/E1/ 20 kV kompensiert/N1/S1|4|-1", "2019/E1/ 20 kV kompensiert/N1/S2|4|-1",
        "2020|0|-1", "2020/E1|1|-1", "2020/E1/ 20 kV kompensiert|2|-1", "2020/E1/ 20 kV kompensiert/N1|3|-1",
        "2020/E1/ 20 kV kompensiert/N1/S1|4|-1", "2020/E1/ 20 kV kompensiert/N1/S2|4|-1"};
    EXPECT_EQ(zeilen(stoerungen), erwartet);
    // The year rows' own list items are not applied.
    QTreeWidgetItem* jahr = stoerungen.topLevelItem(0);
    EXPECT_EQ(id_von(jahr), -1);
    EXPECT_EQ(status_von(jahr), -1);
    EXPECT_TRUE(jahr->text(2).isEmpty());
    // Fault tree: years, operators, voltages and networks count faults.
    for (const QStringList& pfad : {QStringList{"2019"}, QStringList{"2019", "E1"},
                                    QStringList{"2019", "E1", SPANNUNG}, QStringList{"2020", "E1", SPANNUNG, "N1"}}) {
        ASSERT_NE(zeile(stoerungen, pfad), nullptr) << pfad.join('/').toStdString();
        EXPECT_EQ(zeile(stoerungen, pfad)->text(1), "2") << pfad.join('/').toStdString();
    }

    CClientKomponentenBaum netze(nullptr, CQString("ClientNetze"), 0);
    const MKBTreeItem netzbaum = serverbaum(false);
    netze.zeige_serverbaum(&netzbaum);
    // Counts the network rows N1 and N2 below the year, whereas the fault tree above counted S1
    // and S2.
    EXPECT_EQ(zeile(netze, {"2020"})->text(1), "2");
    EXPECT_EQ(zeile(netze, {"2020", "E1", SPANNUNG})->text(1), "2");
    // The rows that are themselves counted show no number, so the column stays empty on a network
    // in this tree.
    EXPECT_TRUE(zeile(netze, {"2020", "E1", SPANNUNG, "N1"})->text(1).isEmpty());
}

TEST_F(ClientKomponentenbaum, ListItemsSetIdStatusAndTheDataColumnsByValueKind)
{
    MKBTreeItem wurzel;
    MKBTreeItem* netz = kind(*kind(*kind(*kind(wurzel, "2020", 0), "E1", 1), "S", 2), "N1", 3);
    MKBTreeItem* gruppe = kind(*netz, "ohne id", 4);
    // A list item with neither id nor status must leave the row at -1 for both, like a row without
    // any list item.
    eintrag(*gruppe, -2, -2);
    MKBTreeItem* st = kind(*netz, "S1", 4);
    MKBListItem* e = eintrag(*st, 41, 2);
    // The label is filled although no assertion reads it; the row has to be found by the text of
    // its tree item, "S1".
    e->set_label("nicht gezeigt");
    auto& daten = *e->mutable_data();
    daten[2].set_strval("Ölwechsel");
    daten[3].mutable_dateval()->set_year(2020);
    daten[3].mutable_dateval()->set_month(5);
    daten[3].mutable_dateval()->set_day(17);
    daten[4].mutable_timeofdayval()->set_hour(13);
    daten[4].mutable_timeofdayval()->set_min(5);
    daten[4].mutable_timeofdayval()->set_sec(9);
    // 1589720709 is 2020-05-17 13:05:09 UTC, the same day and time as the values for columns 3 and
    // 4. The check compares epoch seconds, so the time zone of the machine does not matter, and
    // the 999 nanoseconds play no part.
    daten[5].mutable_tsval()->set_seconds(1589720709);
    daten[5].mutable_tsval()->set_nanos(999);
    daten[6].set_boolval(true);
    daten[7].set_intval(7);
    daten[8].set_doubleval(1.5);
    daten[9].set_uintval(9);
    daten[10].mutable_datetimeval()->mutable_dateval()->set_year(2020);
    // Column keys come from the message and can be out of range. Neither a negative nor a huge key
    // may touch the row or make it grow to a million columns.
    daten[-1].set_strval("negativ");
    daten[1000000].set_strval("zu weit");
    // A later list item of the same row: its id stays, no status means -1.
    MKBTreeItem* st2 = kind(*netz, "S2", 4);
    eintrag(*st2, 42, 1);
    // The second list item carries nothing. The id 42 survives because a missing id does not
    // overwrite, but the status falls from 1 back to -1 because it is taken anew from each item.
    eintrag(*st2, -2, -2);

    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    baum.zeige_serverbaum(&wurzel);
    const QStringList oben{"2020", "E1", "S", "N1"};
    QTreeWidgetItem* g = zeile(baum, oben + QStringList{"ohne id"});
    QTreeWidgetItem* s1 = zeile(baum, oben + QStringList{"S1"});
    QTreeWidgetItem* s2 = zeile(baum, oben + QStringList{"S2"});
    ASSERT_TRUE(g && s1 && s2);
    EXPECT_EQ(id_von(g), -1);
    EXPECT_EQ(status_von(g), -1);
    EXPECT_EQ(id_von(s1), 41);
    EXPECT_EQ(status_von(s1), 2);
    EXPECT_EQ(id_von(s2), 42);
    EXPECT_EQ(status_von(s2), -1);

    EXPECT_EQ(s1->text(2), QStringLiteral("Ölwechsel"));
    EXPECT_EQ(s1->data(3, Qt::DisplayRole).toDate(), QDate(2020, 5, 17));
    EXPECT_EQ(s1->data(4, Qt::DisplayRole).toTime(), QTime(13, 5, 9));
    EXPECT_EQ(s1->data(5, Qt::DisplayRole).toDateTime().toSecsSinceEpoch(), 1589720709);
    // Columns 6 to 10 were sent as bool, int, double, unsigned and combined date-time values.
    // These kinds are not displayed, so the cells hold no value at all, not even an empty text.
    for (int spalte = 6; spalte <= 10; ++spalte)
        EXPECT_FALSE(s1->data(spalte, Qt::DisplayRole).isValid()) << spalte;
    // Nothing beyond the last column that got a value.
    EXPECT_EQ(s1->columnCount(), 6);
}

TEST_F(ClientKomponentenbaum, NoAnswerLeavesTheTreeEmpty)
{
    // Besides the two real modes, 7 checks that a mode without a tree kind behaves the same.
    for (int modus : {0, 1, 7}) {
        CClientKomponentenBaum baum(nullptr, CQString("Baum"), modus);
        const MKBTreeItem wurzel = serverbaum(true);
        baum.zeige_serverbaum(&wurzel);
        ASSERT_EQ(baum.topLevelItemCount(), 2);
        // The reload gets no answer. The old rows must go all the same, so that outdated data is
        // not left on display.
        baum.aktualisiere_baum();
        EXPECT_EQ(baum.topLevelItemCount(), 0) << modus;
        baum.zeige_serverbaum(&wurzel);
        // A null message is treated like a missing answer: it clears the rows just shown.
        baum.zeige_serverbaum(nullptr);
        EXPECT_EQ(baum.topLevelItemCount(), 0) << modus;
    }
}

TEST_F(ClientKomponentenbaum, InsertedFaultGetsItsWholePathBetweenTheYears)
{
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    MKBTreeItem wurzel;
    // The years leave a gap for 2020, so the insertion has to create a new top-level row in the
    // middle and not at an end.
    kind(*kind(wurzel, "2019", 0), "E1", 1);
    kind(*kind(wurzel, "2021", 0), "E1", 1);
    baum.zeige_serverbaum(&wurzel);

    auto st = neue_stoerung(2020, "E1", "N1", "S1", 17);
    baum.fuege_datensatz_ein(st.get(), true);
    ASSERT_EQ(baum.topLevelItemCount(), 3);
    const QStringList pfad{"2020", "E1", SPANNUNG, "N1", "S1"};
    QTreeWidgetItem* z = zeile(baum, pfad);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(id_von(z), 17);
    EXPECT_EQ(z->type(), 4);
    std::vector<int> typen;
    // Walks from the fault up to the year and inserts at the front, which gives the types from top
    // to bottom.
    for (QTreeWidgetItem* p = z; p; p = p->parent()) typen.insert(typen.begin(), p->type());
    EXPECT_EQ(typen, (std::vector<int>{0, 1, 2, 3, 4}));
    for (QTreeWidgetItem* p = z->parent(); p; p = p->parent()) EXPECT_EQ(id_von(p), -1);
    EXPECT_EQ(zeile(baum, {"2020"})->text(1), "1");
    // Sorted by year between the other two.
    EXPECT_EQ(baum.topLevelItem(1)->text(0), "2020");

    // The same path again: all group rows reused, one fault row more.
    auto st2 = neue_stoerung(2020, "E1", "N1", "S2", 18);
    baum.fuege_datensatz_ein(st2.get(), true);
    EXPECT_EQ(baum.topLevelItemCount(), 3);
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG, "N1"})->childCount(), 2);
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG, "N1"})->text(1), "2");
    EXPECT_EQ(zeile(baum, {"2020"})->text(1), "2");
    // Without recount the counts stay as they were.
    auto st3 = neue_stoerung(2020, "E1", "N1", "S3", 19);
    // The third fault gets its row, but the year goes on showing 2 until a call with recount.
    // Callers that insert many records can leave the counting out this way.
    baum.fuege_datensatz_ein(st3.get(), false);
    EXPECT_EQ(zeile(baum, {"2020"})->text(1), "2");
    EXPECT_EQ(anzahl_mit_id(baum, 19), 1);
}

TEST_F(ClientKomponentenbaum, FaultWithTheTextOfAnExistingRowIsNeverLost)
{
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    auto st = neue_stoerung(2020, "E1", "N1", "S1", 17);
    baum.fuege_datensatz_ein(st.get(), true);
    // The same record again: no second row.
    baum.fuege_datensatz_ein(st.get(), true);
    // The same id below the same path is recognised as already present, so repeated inserts do no
    // harm.
    EXPECT_EQ(anzahl_mit_id(baum, 17), 1);
    // Another fault with the same number: a row of its own.
    auto gleich = neue_stoerung(2020, "E1", "N1", "S1", 18);
    // Path and text equal those of fault 17 and just the id differs. Matching by text alone would
    // swallow this fault.
    baum.fuege_datensatz_ein(gleich.get(), true);
    EXPECT_EQ(anzahl_mit_id(baum, 17), 1);
    EXPECT_EQ(anzahl_mit_id(baum, 18), 1);
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG, "N1"})->text(1), "2");
}

TEST_F(ClientKomponentenbaum, EveryInsertedRecordCanBeFoundAfterwards)
{
    // Numbers that order differently as numbers and as texts, mixed with
    // texts, into a tree that the server sent in its own order.
    CClientKomponentenBaum baum(nullptr, CQString("ClientNetze"), 0);
    MKBTreeItem wurzel;
    // The character pointer comes from a temporary string that lives until the end of this
    // statement. That is long enough, because set_text copies the text inside the call.
    MKBTreeItem* e = kind(*kind(*kind(wurzel, "2020", 0), "E1", 1), SPANNUNG.toStdString().c_str(), 2);
    // Sorted neither as numbers nor as texts: as numbers 9 comes before 10 and 100, as texts "10"
    // and "100" come before "9". A search that relied on one fixed order could miss rows here.
    for (const char* n : {"9", "100", "10", "b", "A"}) kind(*e, n, 3);
    baum.zeige_serverbaum(&wurzel);
    // Near misses of the server's rows are included on purpose: "a" against "A", "B" against "b",
    // and "9 " with a trailing blank against "9". The empty number must get a row too.
    const char* nummern[] = {"99", "1", "11", "0", "a", "B", "10a", "9 ", "", "Z", "1000", "5"};
    // Keeps the records alive until the end of the test, since the tree is handed raw pointers.
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    int id = 100;
    for (const char* nr : nummern) {
        netze.push_back(neues_netz(2020, "E1", nr, id++));
        baum.fuege_datensatz_ein(netze.back().get(), false);
    }
    for (int i = 100; i < id; ++i) EXPECT_EQ(anzahl_mit_id(baum, i), 1) << i;
    EXPECT_EQ(baum.topLevelItemCount(), 1);
    // Five server rows plus twelve inserted ones: none of the new numbers equals an existing text
    // exactly, so none may be merged into an old row.
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG})->childCount(), 5 + 12);
}

TEST_F(ClientKomponentenbaum, FaultPathsFollowTheirNetworkRecord)
{
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    // Without a network: one row before the network numbers.
    auto ohne = neue_stoerung(2020, "E1", "N1", "S1", 1, {}, true);
    // The two leading blanks of "  Meldung" sort before digits and letters, which puts faults
    // without a network ahead of the numbered networks.
    baum.fuege_datensatz_ein(ohne.get(), true);
    EXPECT_NE(zeile(baum, {"2020", "E1", SPANNUNG, "  Meldung", "S1"}), nullptr);

    // With a network: its description replaces the number, its star point
    // the fault's.
    auto netz = neues_netz(2020, "E1", "N7", 70);
    // The fault's own key still says KOMPENSIERT, so the row " 20 kV geerdet" can come only from
    // the network's key.
    netz->gib_schluessel()->sternpunkt = static_cast<ESternpunkt>(3);
    netz->setze_beschreibung(CQString("Nordnetz"));
    auto mit = neue_stoerung(2020, "E1", "N7", "S2", 2, netz);
    baum.fuege_datensatz_ein(mit.get(), true);
    EXPECT_NE(zeile(baum, {"2020", "E1", " 20 kV geerdet", "Nordnetz", "S2"}), nullptr);
    // A network without description keeps the number.
    auto netz2 = neues_netz(2020, "E1", "N8", 80);
    auto mit2 = neue_stoerung(2020, "E1", "N8", "S3", 3, netz2);
    baum.fuege_datensatz_ein(mit2.get(), true);
    EXPECT_NE(zeile(baum, {"2020", "E1", SPANNUNG, "N8", "S3"}), nullptr);
    // Year comparison is numeric: the row "2020" is found for 2020.
    EXPECT_EQ(baum.topLevelItemCount(), 1);
    // Records of other kinds are not inserted.
    baum.fuege_datensatz_ein(nullptr, true);
    // The ten rows are the year, the operator, two voltage rows, the three rows "  Meldung",
    // "Nordnetz" and "N8", and three faults. The null record adds nothing.
    EXPECT_EQ(zeilen(baum).size(), 10u);
}

TEST_F(ClientKomponentenbaum, NetworkPathsBySiteSettingAndVirtualNetworks)
{
    // One setting and the rows it must give. Setting 0 adds no level, 1 adds levels of type 5 and
    // 6, and 2 adds type 5 alone. The extra rows have empty texts here, so they appear as bare
    // slashes: "///N1" means two empty levels above N1.
    struct Fall {
        int einstellung;
        std::vector<std::string> erwartet;
    };
    const std::string s = SPANNUNG.toStdString();
    const Fall faelle[] = {
        {0, {"2020|0|-1", "2020/E1|1|-1", "2020/E1/" + s + "|2|-1", "2020/E1/" + s + "/N1|3|5"}},
        {1, {"2020|0|-1", "2020/E1|1|-1", "2020/E1/" + s + "|2|-1", "2020/E1/" + s + "/|5|-1",
             "2020/E1/" + s + "//|6|-1", "2020/E1/" + s + "///N1|3|5"}},
        {2, {"2020|0|-1", "2020/E1|1|-1", "2020/E1/" + s + "|2|-1", "2020/E1/" + s + "/|5|-1",
             "2020/E1/" + s + "//N1|3|5"}},
    };
    for (const Fall& f : faelle) {
        // Set before the tree is built and filled, because the path of an inserted network depends
        // on it.
        setze_standort_region_verwendung(f.einstellung);
        CClientKomponentenBaum baum(nullptr, CQString("ClientNetze"), 0);
        auto netz = neues_netz(2020, "E1", "N1", 5);
        baum.fuege_datensatz_ein(netz.get(), true);
        EXPECT_EQ(zeilen(baum), f.erwartet) << f.einstellung;
    }

    // A virtual network hangs below a row of its mother network; the mother
    // inserted later takes that row over.
    setze_standort_region_verwendung(0);
    CClientKomponentenBaum baum(nullptr, CQString("ClientNetze"), 0);
    auto mutter = neues_netz(2020, "E1", "M1", 10);
    auto virtuell = std::make_shared<CGGDatensatzVirtuell>();
    *virtuell->gib_schluessel() = mutter->gib_schluessel_wert();
    // The key is copied from the mother and then given its own number, so both networks share
    // year, operator and voltage and differ in the last step alone.
    virtuell->gib_schluessel()->netz_nr = CQString("V1");
    virtuell->fiddatenbank = 11;
    virtuell->setze_mutternetz(mutter);
    baum.fuege_datensatz_ein(virtuell.get(), true);
    QTreeWidgetItem* v = zeile(baum, {"2020", "E1", SPANNUNG, "M1", "V1"});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->type(), 3);
    EXPECT_EQ(id_von(v), 11);
    // Although the mother record has id 10, its row carries -1 as long as that record has not
    // itself been inserted; it is a placeholder that holds the child.
    EXPECT_EQ(id_von(v->parent()), -1);
    EXPECT_EQ(v->parent()->type(), 3);
    baum.fuege_datensatz_ein(mutter.get(), true);
    EXPECT_EQ(id_von(zeile(baum, {"2020", "E1", SPANNUNG, "M1"})), 10);
    // A single child below the voltage shows that the mother filled the placeholder and did not
    // get a second row beside it.
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG})->childCount(), 1);
    // Network tree: network rows count, the mother row and the virtual one.
    EXPECT_EQ(zeile(baum, {"2020"})->text(1), "2");
}

TEST_F(ClientKomponentenbaum, RemovingARowRemovesTheGroupsThatBecomeEmpty)
{
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    auto a = neue_stoerung(2019, "E1", "N1", "S1", 1);
    auto b = neue_stoerung(2020, "E1", "N1", "S1", 2);
    auto c = neue_stoerung(2020, "E1", "N2", "S2", 3);
    auto d = neue_stoerung(2020, "E1", "N2", "S3", 4);
    for (CStoerung* st : {a.get(), b.get(), c.get(), d.get()}) baum.fuege_datensatz_ein(st, true);
    const std::vector<std::string> vorher = zeilen(baum);
    baum.entferne_item_dbid(77);
    // Every group row has the id -1, so a plain search for it would hit the first year. The call
    // must leave the tree untouched.
    baum.entferne_item_dbid(-1);
    EXPECT_EQ(zeilen(baum), vorher);

    // A fault with a neighbour: only its row; the counts stay.
    baum.entferne_item_dbid(4);
    EXPECT_EQ(anzahl_mit_id(baum, 4), 0);
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG, "N2"})->childCount(), 1);
    // N2 still shows 2 with one fault left, and the year shows 3 with two left: removal does not
    // recount.
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG, "N2"})->text(1), "2");
    EXPECT_EQ(zeile(baum, {"2020"})->text(1), "3");
    // The only fault of a network and of a year: everything up to the year.
    baum.entferne_item_dbid(1);
    EXPECT_EQ(zeile(baum, {"2019"}), nullptr);
    EXPECT_EQ(baum.topLevelItemCount(), 1);
    // Empties N1 alone. Operator, voltage and year stay because N2 still holds a fault, so the
    // clean-up has to stop at the first parent that is not empty.
    baum.entferne_item_dbid(2);
    EXPECT_EQ(zeile(baum, {"2020", "E1", SPANNUNG, "N1"}), nullptr);
    EXPECT_NE(zeile(baum, {"2020", "E1", SPANNUNG, "N2", "S2"}), nullptr);

    // A row that still has children stays.
    CClientKomponentenBaum netze(nullptr, CQString("ClientNetze"), 0);
    auto mutter = neues_netz(2020, "E1", "M1", 10);
    auto virtuell = std::make_shared<CGGDatensatzVirtuell>();
    *virtuell->gib_schluessel() = mutter->gib_schluessel_wert();
    virtuell->gib_schluessel()->netz_nr = CQString("V1");
    virtuell->fiddatenbank = 11;
    virtuell->setze_mutternetz(mutter);
    netze.fuege_datensatz_ein(mutter.get(), true);
    netze.fuege_datensatz_ein(virtuell.get(), true);
    // Removing the mother now would take the virtual network with it, so the request has no effect
    // while the child row exists.
    netze.entferne_item_dbid(10);
    EXPECT_EQ(anzahl_mit_id(netze, 10), 1);
    netze.entferne_item_dbid(11);
    // With the child gone first, the mother and all group rows above her disappear, and the tree
    // ends up empty.
    netze.entferne_item_dbid(10);
    EXPECT_EQ(netze.topLevelItemCount(), 0);
}

TEST_F(ClientKomponentenbaum, NextAndPreviousWalkTheVisibleRowsByFilter)
{
    // One network with faults of the statuses complete, erroneous, complete.
    MKBTreeItem wurzel;
    MKBTreeItem* n = kind(*kind(*kind(*kind(wurzel, "2020", 0), "E1", 1), "S", 2), "N1", 3);
    // The third argument of eintrag is the status the filters look at: 1 stands for complete and 2
    // for erroneous in this test.
    eintrag(*kind(*n, "A", 4), 1, 1);
    eintrag(*kind(*n, "B", 4), 2, 2);
    eintrag(*kind(*n, "C", 4), 3, 1);
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    baum.zeige_serverbaum(&wurzel);
    // Filters 0 and 2 step through visible rows, so the faults must be expanded to be reachable.
    baum.expandAll();
    const QStringList oben{"2020", "E1", "S", "N1"};
    QTreeWidgetItem* a = zeile(baum, oben + QStringList{"A"});
    QTreeWidgetItem* b = zeile(baum, oben + QStringList{"B"});
    QTreeWidgetItem* c = zeile(baum, oben + QStringList{"C"});
    ASSERT_TRUE(a && b && c);

    // No current row: nothing.
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 0), nullptr);

    // Filter 1 from the top: the erroneous fault (read from the server,
    // here none).
    baum.setCurrentItem(baum.topLevelItem(0));
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 1), nullptr);
    // The return value is null because no record can be loaded; the move shows in the current row.
    // The search has skipped the group rows and the complete fault A.
    EXPECT_EQ(baum.currentItem(), b);
    // On the last row: none, the current row stays.
    baum.setCurrentItem(c);
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 1), nullptr);
    EXPECT_EQ(baum.currentItem(), c);
    // Filter 1 backwards from C: B.
    EXPECT_EQ(baum.voriger_datensatz(nullptr, 1), nullptr);
    EXPECT_EQ(baum.currentItem(), b);
    // Filter 2 backwards from A: the network row (a group row) stops it.
    baum.setCurrentItem(a);
    EXPECT_EQ(baum.voriger_datensatz(nullptr, 2), nullptr);
    EXPECT_EQ(baum.currentItem(), a->parent());
    // Filter 2 forward from A: B.
    baum.setCurrentItem(a);
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 2), nullptr);
    EXPECT_EQ(baum.currentItem(), b);
    // Filter 0: the next row, whatever its status.
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 0), nullptr);
    EXPECT_EQ(baum.currentItem(), c);
    // Collapsed rows are not visited.
    baum.collapseItem(a->parent());
    baum.setCurrentItem(a->parent());
    EXPECT_EQ(baum.naechster_datensatz(nullptr, 0), nullptr);
    // With the network collapsed there is no visible row after it, so the current row stays where
    // it is.
    EXPECT_EQ(baum.currentItem(), a->parent());
}

// The search for the next faulty fault sees the faults below collapsed rows
// (the tree as it comes after the start) and starts at the first or last
// row when none is current; the row found is shown.
TEST_F(ClientKomponentenbaum, FaultyFaultsAreFoundInACollapsedTree)
{
    MKBTreeItem wurzel;
    MKBTreeItem* jahr = kind(wurzel, "2025", 0);
    MKBTreeItem* n1 = kind(*kind(*kind(*jahr, "E1", 1), "S", 2), "N1", 3);
    MKBTreeItem* n2 = kind(*kind(*kind(*jahr, "E2", 1), "S", 2), "N2", 3);
    // Putting the second erroneous fault below another operator forces the search to leave one
    // collapsed branch and enter the next.
    eintrag(*kind(*n1, "A", 4), 1, 2);
    eintrag(*kind(*n1, "B", 4), 2, 1);
    eintrag(*kind(*n2, "C", 4), 3, 2);
    CClientKomponentenBaum baum(nullptr, CQString("ClientStoerungen"), 1);
    baum.zeige_serverbaum(&wurzel);
    baum.collapseAll();
    QTreeWidgetItem* a = zeile(baum, {"2025", "E1", "S", "N1", "A"});
    QTreeWidgetItem* c = zeile(baum, {"2025", "E2", "S", "N2", "C"});
    ASSERT_TRUE(a && c);

    // One search step: the current row before it (null for none), the direction, and the current
    // row expected after it. An erwartet equal to von means that nothing further was found.
    struct SSchritt {
        QTreeWidgetItem* von;
        bool vorwaerts;
        QTreeWidgetItem* erwartet;
    };
    const SSchritt schritte[] = {
        {nullptr, true, a}, {a, true, c}, {c, true, c}, {nullptr, false, c}, {c, false, a}, {baum.topLevelItem(0), true, a},
    };
    for (const SSchritt& s : schritte) {
        // Collapsing before each step removes what the previous search opened, so every step
        // proves that it finds and uncovers its row by itself.
        baum.collapseAll();
        baum.setCurrentItem(s.von);
        EXPECT_EQ(s.vorwaerts ? baum.naechster_datensatz(nullptr, 1) : baum.voriger_datensatz(nullptr, 1), nullptr);
        EXPECT_EQ(baum.currentItem(), s.erwartet) << (s.von ? s.von->text(0).toStdString() : "-") << " " << s.vorwaerts;
        // In the step {c, true, c} there is no erroneous fault after C. The tree is left
        // collapsed, so the check for expanded parents below would not hold.
        if (s.von == s.erwartet) continue;  // nothing further: the tree stays as it was
        for (QTreeWidgetItem* e = s.erwartet->parent(); e; e = e->parent()) EXPECT_TRUE(e->isExpanded());
    }
}

TEST_F(ClientKomponentenbaum, ActivatingRowsOpensOnlyRecords)
{
    int netzmasken = 0;
    int stoerungsmasken = 0;
    SKomponentenbaumDienste d;
    // The callbacks merely count. Both counters must still be 0 at the end, since no record can be
    // loaded in this test.
    d.oeffne_netzmaske = [&](const std::shared_ptr<CGGDatensatzBasis>&) { ++netzmasken; };
    d.oeffne_stoerungsmaske = [&](std::unique_ptr<CStoerung>, bool, bool) { ++stoerungsmasken; };
    setze_komponentenbaum_dienste(d);

    MKBTreeItem wurzel;
    MKBTreeItem* n = kind(*kind(*kind(*kind(wurzel, "2020", 0), "E1", 1), "S", 2), "N1", 3);
    eintrag(*n, 5, -2);
    eintrag(*kind(*n, "F", 4), 9, 1);
    CClientKomponentenBaum netze(nullptr, CQString("ClientNetze"), 0);
    CClientKomponentenBaum stoerungen(nullptr, CQString("ClientStoerungen"), 1);
    netze.zeige_serverbaum(&wurzel);
    stoerungen.zeige_serverbaum(&wurzel);
    // Installed before the first activation: an unexpected box would otherwise block the test run
    // instead of failing it.
    MeldungsFaenger faenger;

    // Group rows and rows of another type: nothing.
    emit netze.itemActivated(netze.topLevelItem(0), 0);
    emit stoerungen.itemActivated(stoerungen.topLevelItem(0), 0);
    // A plain QTreeWidgetItem carries no id, so the slot has to check the class of the row before
    // it reads one.
    QTreeWidgetItem fremd(QStringList{"x"});
    netze.slot_tabelle_gewaehlt(&fremd);
    netze.slot_tabelle_gewaehlt(nullptr);
    // A fault that the server does not return: nothing, no message.
    emit stoerungen.itemActivated(zeile(stoerungen, {"2020", "E1", "S", "N1", "F"}), 0);
    EXPECT_TRUE(faenger.fmeldungen.empty());
    // A network that the server does not return: the box.
    emit netze.itemActivated(zeile(netze, {"2020", "E1", "S", "N1"}), 0);
    ASSERT_EQ(faenger.fmeldungen.size(), 1u);
    EXPECT_EQ(faenger.fmeldungen[0].titel, "Keine Rechte");
    EXPECT_EQ(faenger.fmeldungen[0].text, "Keine Leserechte oder Netz kann nicht geladen werden");
    EXPECT_EQ(netzmasken, 0);
    EXPECT_EQ(stoerungsmasken, 0);
}

// Tells when it is destroyed.
class BeobachteteStoerung : public CStoerung {
public:
    // Holds a reference, so the flag must outlive the fault; the test declares it first for that
    // reason.
    explicit BeobachteteStoerung(bool& zerstoert) : fzerstoert(zerstoert) {}
    ~BeobachteteStoerung() override { fzerstoert = true; }

private:
    bool& fzerstoert;
};

TEST_F(ClientKomponentenbaum, OpenedRecordsCarryTheUsersRights)
{
    std::shared_ptr<CGGDatensatzBasis> geoeffnet;
    std::unique_ptr<CStoerung> stoerung;
    std::vector<bool> optionen;
    SKomponentenbaumDienste d;
    d.oeffne_netzmaske = [&](const std::shared_ptr<CGGDatensatzBasis>& netz) { geoeffnet = netz; };
    d.oeffne_stoerungsmaske = [&](std::unique_ptr<CStoerung> st, bool o1, bool o2) {
        // Takes over ownership, so the fault outlives the call and can be inspected afterwards.
        stoerung = std::move(st);
        optionen = {o1, o2};
    };
    setze_komponentenbaum_dienste(d);
    CClientKomponentenBaum baum(nullptr, CQString("ClientNetze"), 0);

    struct Fall {
        bool nschreiben;
        bool sschreiben;
    };
    for (const Fall& f : {Fall{true, false}, Fall{false, true}}) {
        frechte->nschreiben = f.nschreiben;
        frechte->sschreiben = f.sschreiben;
        frechte->gefragt.clear();
        auto netz = neues_netz(2020, "E1", "N1", 33);
        // Both rights start out as the opposite of the expected answer. The checks can pass only
        // if opening the record overwrites them.
        netz->setze_nschreibrechte(!f.nschreiben);
        netz->setze_sschreibrechte(!f.sschreiben);
        baum.oeffne_netzsatz(netz);
        EXPECT_EQ(geoeffnet, netz);
        EXPECT_EQ(netz->ist_nschreibrechte(), f.nschreiben);
        EXPECT_EQ(netz->ist_sschreibrechte(), f.sschreiben);
        // A network needs two answers, one for each write right. Both are asked with its database
        // id 33.
        EXPECT_EQ(frechte->gefragt, (std::vector<int32_t>{33, 33}));

        frechte->gefragt.clear();
        auto st = neue_stoerung(2020, "E1", "N1", "S1", 4);
        // The fault has the id 4 and its network 33. The question must go out with 33, because
        // rights are granted per network.
        st->setze_netzid(33);
        st->setze_schreibrechte(!f.sschreiben);
        // Remembers the address before ownership moves on, so that the test can tell that the very
        // same fault arrived and not a copy.
        CStoerung* roh = st.get();
        baum.oeffne_stoerungssatz(std::move(st));
        ASSERT_EQ(stoerung.get(), roh);
        // A fault has a single write flag, and it follows sschreiben: in the first case, with
        // nschreiben true and sschreiben false, it ends up false.
        EXPECT_EQ(stoerung->ist_schreibrechte(), f.sschreiben);
        EXPECT_EQ(frechte->gefragt, (std::vector<int32_t>{33}));
        EXPECT_EQ(optionen, (std::vector<bool>{false, false}));
    }

    // Without the module nothing opens and the fault is not kept.
    setze_komponentenbaum_dienste({});
    bool zerstoert = false;
    auto st = std::make_unique<BeobachteteStoerung>(zerstoert);
    st->setze_netzid(33);
    baum.oeffne_stoerungssatz(std::move(st));
    // The unique_ptr was moved into the call, so with no callback to take it the fault must be
    // destroyed before the call returns.
    EXPECT_TRUE(zerstoert);
    MeldungsFaenger faenger;
    baum.oeffne_netzsatz(neues_netz(2020, "E1", "N1", 33));
    EXPECT_TRUE(faenger.fmeldungen.empty());
    // A null fault must simply be accepted; the check is that the call comes back.
    baum.oeffne_stoerungssatz(nullptr);
}

// Main widget that throws: the activation must not let it out.
class WerfendeShell : public CShellDienste {
public:
    QWidget* gib_hauptwidget() override { throw std::runtime_error("kaputt"); }
};

TEST_F(ClientKomponentenbaum, NoExceptionLeavesTheActivationSlot)
{
    MKBTreeItem wurzel;
    // The network hangs directly below the year here. The slot goes by the type and id of the row,
    // not by its depth.
    eintrag(*kind(*kind(wurzel, "2020", 0), "N1", 3), 5, 1);
    CClientKomponentenBaum netze(nullptr, CQString("ClientNetze"), 0);
    netze.zeige_serverbaum(&wurzel);
    QTreeWidgetItem* z = zeile(netze, {"2020", "N1"});
    ASSERT_NE(z, nullptr);
    WerfendeShell shell;
    // The replacement shell is a local object, so the old services must be put back before it is
    // destroyed. EXPECT_NO_THROW catches an exception and lets the test go on to that line.
    CShellDienste* alt = &gib_shell_dienste();
    setze_shell_dienste(&shell);
    EXPECT_NO_THROW(netze.slot_tabelle_gewaehlt(z));
    setze_shell_dienste(alt);
}

class EreignisEmpfaenger : public QWidget {
public:
    std::vector<int> werte;

protected:
    bool event(QEvent* e) override
    {
        // Recognised by class, not by event number. Other events go on to QWidget, which needs
        // them to work normally.
        if (auto* m = dynamic_cast<CMainWindowEvent*>(e)) {
            werte.push_back(m->gib_wert());
            return true;
        }
        return QWidget::event(e);
    }
};

TEST_F(ClientKomponentenbaum, MainWindowEventsRebuildTheDocksTrees)
{
    CClientKomponentenBaum netze(nullptr, CQString("ClientNetze"), 0);
    CClientKomponentenBaum stoerungen(nullptr, CQString("ClientStoerungen"), 1);
    const MKBTreeItem wurzel = serverbaum(true);
    const auto fuelle = [&] {
        netze.zeige_serverbaum(&wurzel);
        stoerungen.zeige_serverbaum(&wurzel);
    };
    fuelle();

    // Without a dock the request is taken and nothing happens.
    CMainWindowEvent eins(BAUM_EREIGNIS_NETZE);
    // The return value says that the event was one of the tree requests, not that a tree was
    // rebuilt.
    EXPECT_TRUE(bearbeite_baumereignis(&eins));
    EXPECT_EQ(netze.topLevelItemCount(), 2);

    SKomponentenbaumDienste d;
    // Event values and modes are shifted by one: the network event is 1 and asks for mode 0, the
    // fault event is 2 and asks for mode 1.
    d.gib_dockbaum = [&](int modus) { return modus == 0 ? &netze : (modus == 1 ? &stoerungen : nullptr); };
    setze_komponentenbaum_dienste(d);
    // The server does not answer here, so a rebuilt tree is empty.
    CMainWindowEvent zwei(BAUM_EREIGNIS_STOERUNGEN);
    EXPECT_TRUE(bearbeite_baumereignis(&zwei));
    EXPECT_EQ(stoerungen.topLevelItemCount(), 0);
    EXPECT_EQ(netze.topLevelItemCount(), 2);
    fuelle();
    EXPECT_TRUE(bearbeite_baumereignis(&eins));
    EXPECT_EQ(netze.topLevelItemCount(), 0);
    EXPECT_EQ(stoerungen.topLevelItemCount(), 2);

    fuelle();
    // 0 and 3 lie directly outside the two known values 1 and 2. Both must be refused, as must an
    // event of another class and a null pointer.
    CMainWindowEvent null(0);
    CMainWindowEvent drei(3);
    QEvent anderes(QEvent::User);
    EXPECT_FALSE(bearbeite_baumereignis(&null));
    EXPECT_FALSE(bearbeite_baumereignis(&drei));
    EXPECT_FALSE(bearbeite_baumereignis(&anderes));
    EXPECT_FALSE(bearbeite_baumereignis(nullptr));
    EXPECT_EQ(netze.topLevelItemCount(), 2);
    EXPECT_EQ(stoerungen.topLevelItemCount(), 2);

    // A failing dock does not let its exception out.
    d.gib_dockbaum = [](int) -> CClientKomponentenBaum* { throw std::runtime_error("kein Dock"); };
    setze_komponentenbaum_dienste(d);
    // The inner check matters as well: even when the callback throws, the event still counts as
    // taken.
    EXPECT_NO_THROW(EXPECT_TRUE(bearbeite_baumereignis(&zwei)));
}

TEST_F(ClientKomponentenbaum, ReloadRequestsArePostedToTheMainWidget)
{
    // No main widget: nothing is posted, nothing fails.
    QWidget* alt = gib_hauptwidget();
    setze_hauptwidget(nullptr);
    fordere_baumaktualisierung_an(BAUM_EREIGNIS_NETZE);
    EreignisEmpfaenger haupt;
    setze_hauptwidget(&haupt);
    fordere_baumaktualisierung_an(BAUM_EREIGNIS_STOERUNGEN);
    fordere_baumaktualisierung_an(BAUM_EREIGNIS_NETZE);
    // The requests are posted, not sent, so nothing arrives until the event loop runs. The caller
    // can thus finish its work before a tree is rebuilt.
    EXPECT_TRUE(haupt.werte.empty());
    QCoreApplication::processEvents();
    // Both requests arrive one by one in the order in which they were posted, fault tree (2)
    // before network tree (1). The request made without a main widget is not delivered later.
    EXPECT_EQ(haupt.werte, (std::vector<int>{2, 1}));
    // The receiver is a local widget, so the global pointer must be reset before the end of the
    // test destroys it.
    setze_hauptwidget(alt);
}

}  // namespace
