// The smart-meter stages of a fault: which stages a fault, a list or the
// chooser selects, assigning and freeing them, and the page that shows them.
#include "tests/support/formpruefung.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/db/abfragehilfen.h"
#include "zevav/db/smartmeter_db.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/entry/smartmeter_vu.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

#include <memory>

using namespace orvesta::test;

namespace {

// Day, hour and minute within March 2024, so zeit(5, 6, 0) is 5 March 2024, 06:00. A row of
// another month or year has to spell out the full constructor.
CZeitVDN zeit(int tag, int stunde, int minute) { return CZeitVDN(tag, 3, 2024, stunde, minute, 0, 0); }

// Keeps the order of the rows, so a comparison with an expected vector checks the sorting of the
// query as well as its content.
std::vector<int> nummern(const std::vector<CSmartMeterVUSatz>& saetze)
{
    std::vector<int> n;
    for (const CSmartMeterVUSatz& s : saetze) n.push_back(s.smvuid);
    return n;
}

// Each TEST_P gets one stored fault, S1 on net N1, whose id is fid. The tests use fid + 1 as the
// id of some other fault; the fixture makes no record for it.
class SmartMeter : public CStoerungZugriffTest {
protected:
    SmartMeter() : CStoerungZugriffTest("orv_smartmeter") {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        // Returning here does not stop the test body from running, so every TEST_P of the fixture
        // repeats the check before it uses fid or the database.
        if (!fbereit) return;
        fnetz = netz("N1");
        CStoerung* gespeichert = stoerung(fnetz, QStringLiteral("S1"));
        fid = gespeichert->gib_iddatenbank();
    }

    // One row; stid 0 leaves it free.
    void lege_an(int smvuid, int stid, const CZeitVDN& beginn, const CZeitVDN& ende, const char* gpart,
                 const char* bezirk = "")
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(e_t_versorgu_sm);
        // A failed ASSERT leaves lege_an only; the calling test is marked as failed but carries on
        // with the row missing.
        ASSERT_TRUE(z.ist_da());
        const CDBTabelle& t = *z.tabelle;
        CSqlFelder f;
        CIDataBase::beginne_insert(f, smvuid);
        // For a free row the column is left out of the INSERT instead of being filled with 0, so
        // it is NULL, which is what the query for free stages has to find.
        if (stid > 0) CIDataBase::schreibe_feld_int(true, f, t.gib_spaltenname(962), stid);
        CImport::schreibe_zeitfeld(true, f, t.gib_spaltenname(963), beginn, false);
        CImport::schreibe_zeitfeld(true, f, t.gib_spaltenname(964), ende, false);
        CIDataBase::schreibe_feld_text(true, f, t.gib_spaltenname(967), 40, CQString(gpart));
        CIDataBase::schreibe_feld_text(true, f, t.gib_spaltenname(969), 80, CQString(bezirk));
        // The text is built from the fields collected in f, so it comes after the last schreibe_
        // call; the same f then supplies the values on execution.
        const CQString sql = CIDataBase::gib_insert_text(f, z.name, t.gib_spaltenname(961));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, f);
        ASSERT_TRUE(q && q->isActive()) << QString(sql).toStdString();
    }

    // STID of the row, -1 when NULL or missing.
    int stid_von(int smvuid)
    {
        // Looks under these two faults only. A result of -1 therefore does not tell a free row
        // from a missing one; a test that needs the difference must also read the free rows.
        for (int stid : {fid, fid + 1})
            for (const CSmartMeterVUSatz& s :
                 CImport::lese_smartmeter_vu(stid, 0, CZeitVDN(), CZeitVDN(), CQString()))
                if (s.smvuid == smvuid) return s.stid;
        return -1;
    }

    CNetzZeiger fnetz;
    int fid = -1;
};

TEST_P(SmartMeter, AuswahlNachStoerungListeUndZeitfenster)
{
    if (!fbereit) return;
    lege_an(1, fid, zeit(5, 6, 0), zeit(5, 7, 0), "GP1");
    lege_an(2, fid + 1, zeit(5, 6, 0), zeit(5, 7, 0), "GP2");
    lege_an(3, 0, zeit(5, 5, 0), zeit(5, 9, 59), "GP3");  // fault 6:00-9:00: window 5:00-10:00
    lege_an(4, 0, zeit(5, 4, 59), zeit(5, 8, 0), "GP4");  // begins before the window
    lege_an(5, 0, zeit(5, 6, 0), zeit(5, 10, 1), "GP5");  // ends after it
    lege_an(6, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP6");
    // Free like the rows above, but in 2023: it must stay out of each 2024 result and is the one
    // row the year 2023 finds.
    lege_an(7, 0, CZeitVDN(5, 3, 2023, 6, 0, 0, 0), CZeitVDN(5, 3, 2023, 7, 0, 0, 0), "GP7");
    lege_an(8, 0, zeit(5, 10, 0), zeit(5, 10, 0), "GP8");  // at the window's end, seconds ignored

    const CZeitVDN von = zeit(5, 5, 0), bis = zeit(5, 10, 0);
    // One query and the numbers it must return. A positive stid selects that fault's rows, -1 the
    // rows named in the list, and 0 the free rows of the year, where the list names rows to leave
    // out.
    struct Fall {
        const char* was;
        int stid, jahr;
        CZeitVDN von, bis;
        const char* liste;
        std::vector<int> erwartet;
    } faelle[] = {
        {"eigene", fid, 0, {}, {}, "", {1}},
        {"liste", -1, 0, {}, {}, "6, 2, 99", {2, 6}},
        {"leere Liste", -1, 0, {}, {}, "", {}},
        {"frei im Fenster", 0, 2024, von, bis, "", {3, 6, 8}},
        {"frei, nicht in der Liste", 0, 2024, von, bis, "6", {3, 8}},
        {"frei, ohne Fenster", 0, 2024, {}, {}, "6", {3, 4, 5, 6, 8}},
        {"anderes Jahr", 0, 2023, {}, {}, "", {7}},
    };
    // In the list case 99 does not exist and is dropped, while 2 is returned although it belongs
    // to another fault. Results come in order of number, not of begin: without a window, row 3
    // (5:00) precedes row 4 (4:59).
    for (const Fall& f : faelle)
        EXPECT_EQ(nummern(CImport::lese_smartmeter_vu(f.stid, f.jahr, f.von, f.bis, CQString(f.liste))),
                  f.erwartet)
            << f.was;
}

TEST_P(SmartMeter, BeginnEndeUndNetzbenutzer)
{
    if (!fbereit) return;
    lege_an(1, fid, zeit(5, 6, 30), zeit(5, 7, 0), "GP1");
    lege_an(2, fid, zeit(5, 6, 10), zeit(5, 9, 0), "GP1");
    lege_an(3, fid, zeit(5, 8, 0), zeit(5, 8, 30), "GP2");
    // A free stage from 1:00 to 23:00. If it slipped into the fault's figures, begin, end and
    // count would all be wrong at once.
    lege_an(4, 0, zeit(5, 1, 0), zeit(5, 23, 0), "GP3");
    // Earliest begin of 6:30, 6:10 and 8:00; the end below is the latest of 7:00, 9:00 and 8:30.
    EXPECT_EQ(CImport::gib_smartmeter_vu_beginn(fid, CQString()), zeit(5, 6, 10));
    EXPECT_EQ(CImport::gib_smartmeter_vu_ende(fid, CQString()), zeit(5, 9, 0));
    // Counts different network users, not stages: GP1, GP1 and GP2 give 2. The list "4, 3" in the
    // next line gives GP3 and GP2, again 2, whether the rows are assigned or free.
    EXPECT_EQ(CImport::gib_SmartMeterVUSumLV(fid, CQString()), 2);
    EXPECT_EQ(CImport::gib_SmartMeterVUSumLV(-1, CQString("4, 3")), 2);
    // With -1 and an empty list no stage is selected: the begin is then an invalid time and the
    // count 0.
    EXPECT_TRUE(CImport::gib_smartmeter_vu_beginn(-1, CQString()).ist_ungueltig());
    EXPECT_EQ(CImport::gib_SmartMeterVUSumLV(-1, CQString()), 0);
}

TEST_P(SmartMeter, ZuordnenUndFreigeben)
{
    if (!fbereit) return;
    lege_an(1, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP1");
    lege_an(2, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP2");
    lege_an(3, fid + 1, zeit(5, 6, 0), zeit(5, 7, 0), "GP3");

    EXPECT_TRUE(CImport::schreibe_SmartMeterVUId(1, fid));
    EXPECT_TRUE(CImport::schreibe_SmartMeterVUId(2, fid));
    // Neither another fault's stage nor a missing one counts as assigned.
    EXPECT_FALSE(CImport::schreibe_SmartMeterVUId(3, fid));
    EXPECT_FALSE(CImport::schreibe_SmartMeterVUId(99, fid));
    // The refused call must also have left the row with its old fault, which the return value
    // alone does not show.
    EXPECT_EQ(stid_von(3), fid + 1);
    EXPECT_EQ(nummern(CImport::lese_smartmeter_vu(fid, 0, {}, {}, CQString())), (std::vector<int>{1, 2}));

    // A stage number frees that one row; 0 in its place, as used further down, frees all rows of
    // the fault.
    EXPECT_TRUE(CImport::entferne_SmartMeterVUId(1, fid));
    EXPECT_EQ(nummern(CImport::lese_smartmeter_vu(fid, 0, {}, {}, CQString())), (std::vector<int>{2}));
    // Freeing all of a fault leaves the other fault's stage.
    EXPECT_TRUE(CImport::entferne_SmartMeterVUId(0, fid));
    EXPECT_TRUE(CImport::lese_smartmeter_vu(fid, 0, {}, {}, CQString()).empty());
    EXPECT_EQ(stid_von(3), fid + 1);
    // Freed stages can be chosen again: 1 and 2 are back among the free rows of 2024, while 3 is
    // still assigned and stays out.
    EXPECT_EQ(nummern(CImport::lese_smartmeter_vu(0, 2024, {}, {}, CQString())), (std::vector<int>{1, 2}));
}

TEST_P(SmartMeter, ImClientKeinSql)
{
    if (!fbereit) return;
    lege_an(1, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP1");
    // The mode belongs to the shared session instance, so it is saved and put back. Only EXPECT
    // stands between the two changes, because a failing ASSERT would return early and leave mode 2
    // set.
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_FALSE(CImport::schreibe_SmartMeterVUId(1, fid));
    EXPECT_TRUE(CImport::lese_smartmeter_vu(0, 2024, {}, {}, CQString()).empty());
    CSessionVars::gib_instanz().setze_modus_wert(modus);
    // Checked after the mode is restored, since in mode 2 the query returns nothing and would hide
    // a write. As -1 could also mean a lost row, the next line confirms that the row still exists
    // and is free.
    EXPECT_EQ(stid_von(1), -1);
    EXPECT_EQ(CImport::lese_smartmeter_vu(0, 2024, {}, {}, CQString()).size(), 1u);
}

// The page and the chooser on a new fault, then on a stored one.
TEST_P(SmartMeter, SeiteUndAuswahl)
{
    if (!fbereit) return;
    lege_an(1, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP1", "Nord");
    lege_an(2, 0, zeit(5, 6, 30), zeit(5, 8, 0), "GP1", "Süd");
    lege_an(3, 0, zeit(5, 5, 0), zeit(5, 7, 30), "GP2", "West");
    // Belongs to another fault, so the chooser must offer three rows, not four.
    lege_an(4, fid + 1, zeit(5, 6, 0), zeit(5, 7, 0), "GP4");

    CStoerung* neu = neue_stoerung(fnetz, "S2");
    neu->setze_ta(zeit(5, 6, 0));
    neu->setze_te(zeit(5, 8, 0));
    // The write lock is lifted so that the page and the chooser accept changes to the fault.
    neu->setze_schreibschutz(false);
    CSmartMeterVU seite(nullptr, CQString("SmartMeterVU"));
    seite.zeige_stoerung(neu);
    seite.aktualisiere();
    EXPECT_EQ(seite.gib_datenmodell()->rowCount(), 0);
    EXPECT_EQ(seite.gib_form().BeginnL->text(), QString());
    EXPECT_EQ(seite.gib_form().EndeL->text(), QString());
    EXPECT_EQ(seite.gib_form().AnzL->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.gib_datenmodell()->columnCount(), 16);

    {
        CAuswahlSMVU auswahl(nullptr, neu, CQString("AuswahlSMVU"));
        CQTableView* t = auswahl.gib_tabelle();
        ASSERT_EQ(t->model()->rowCount(), 3);
        // Descending by number, the view shows 3, 2, 1. The list expected below has that same
        // order, so the choice must follow the sorted view and not the order of the model beneath
        // it.
        t->sortByColumn(0, Qt::DescendingOrder);
        for (int z = 0; z < 3; ++z) t->selectRow(z);
        auswahl.SlotAusTabelleUebernehmen();
    }
    // The fault is not stored yet, so its choice is kept in its own list; the page reads the
    // stages from there at the next aktualisiere().
    EXPECT_EQ(neu->gib_smartmeter_vu_liste(), (std::vector<int>{3, 2, 1}));
    seite.aktualisiere();
    ASSERT_EQ(seite.gib_datenmodell()->rowCount(), 3);
    // The begin comes from stage 3 (5:00), the end from stage 2 (8:00), and the two users are GP1
    // and GP2. Day and month are shown without a leading zero.
    EXPECT_EQ(seite.gib_form().BeginnL->text(), QStringLiteral("5.3.2024 05:00:00"));
    EXPECT_EQ(seite.gib_form().EndeL->text(), QStringLiteral("5.3.2024 08:00:00"));
    EXPECT_EQ(seite.gib_form().AnzL->text(), QStringLiteral("2"));

    // Sorted by district, the first row shown is removed: "Nord" (stage 1).
    seite.gib_ansicht()->sortByColumn(8, Qt::AscendingOrder);
    seite.gib_ansicht()->selectRow(0);
    // Row 0 of the sorted view is not the first entry of the list {3, 2, 1}. The selected row has
    // to be traced back to its stage, or the wrong one would be removed.
    seite.deleteObjectItem();
    EXPECT_EQ(neu->gib_smartmeter_vu_liste(), (std::vector<int>{3, 2}));
    ASSERT_EQ(seite.gib_datenmodell()->rowCount(), 2);

    EXPECT_TRUE(pruefe_texte_passen(&seite));
    seite.resize(988, 327);
    seite.show();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/smartmeter.png")));

    // Read-only: nothing changes.
    seite.setze_editierbar(false);
    EXPECT_FALSE(seite.gib_form().LoescheAlleSMButton->isEnabled());
    // Calling the slot directly bypasses the disabled button, so the slot itself has to refuse.
    seite.SlotLoescheAlleSmartMeterVU();
    EXPECT_EQ(neu->gib_smartmeter_vu_liste(), (std::vector<int>{3, 2}));
    seite.setze_editierbar(true);
    seite.SlotLoescheAlleSmartMeterVU();
    EXPECT_TRUE(neu->gib_smartmeter_vu_liste().empty());

    // A stored fault: the chooser writes at once and offers the stage no more.
    CStoerung* gespeichert = gib_alle_stoerungen().front();
    // The steps below compare table rows with fid, so the first fault of the list must be the one
    // stored in SetUp.
    ASSERT_EQ(gespeichert->gib_iddatenbank(), fid);
    gespeichert->setze_ta(zeit(5, 6, 0));
    gespeichert->setze_te(zeit(5, 8, 0));
    gespeichert->setze_schreibschutz(false);
    seite.zeige_stoerung(gespeichert);
    {
        CAuswahlSMVU auswahl(nullptr, gespeichert, CQString("AuswahlSMVU"));
        auswahl.gib_tabelle()->sortByColumn(0, Qt::AscendingOrder);
        // Ascending by number, row index 1 is stage 2.
        auswahl.gib_tabelle()->selectRow(1);
        auswahl.SlotAusTabelleUebernehmen();
    }
    // For a stored fault the assignment is in the table row and the fault's own list stays empty.
    EXPECT_TRUE(gespeichert->gib_smartmeter_vu_liste().empty());
    EXPECT_EQ(stid_von(2), fid);
    {
        CAuswahlSMVU auswahl(nullptr, gespeichert, CQString("AuswahlSMVU"));
        EXPECT_EQ(auswahl.gib_tabelle()->model()->rowCount(), 2);
    }
    seite.aktualisiere();
    ASSERT_EQ(seite.gib_datenmodell()->rowCount(), 1);
    EXPECT_EQ(seite.gib_datenmodell()->index(0, 1).data().toInt(), fid);
    // Frees the fault's stages in the table: row 2 loses its fault, row 4 of the other fault keeps
    // its own, and the page is empty without a separate refresh.
    seite.SlotLoescheAlleSmartMeterVU();
    EXPECT_EQ(stid_von(2), -1);
    EXPECT_EQ(stid_von(4), fid + 1);
    EXPECT_EQ(seite.gib_datenmodell()->rowCount(), 0);
}

// Also covers the TEST_P of this fixture that is defined further down, since GoogleTest expands
// the suite only when all tests are registered.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SmartMeter,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

TEST(SmartMeterListe, TextUndZahlen)
{
    EXPECT_EQ(QString(CImport::gib_smartmeter_liste_text({})), QString());
    EXPECT_EQ(QString(CImport::gib_smartmeter_liste_text({7, 3, 12})), QStringLiteral("7, 3, 12"));
    // Entries that are no number and empty entries are skipped, and the order is kept: 7, 3, 12 is
    // not sorted.
    EXPECT_EQ(CImport::lies_smartmeter_liste(CQString("7, x, 3,,12")), (std::vector<int>{7, 3, 12}));
}

}  // namespace

namespace {

// Saving a new fault assigns the stages of its list.
TEST_P(SmartMeter, SpeichernOrdnetDieListeZu)
{
    if (!fbereit) return;
    lege_an(1, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP1");
    lege_an(2, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP2");
    lege_an(3, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP3");
    setze_kundenversion(24);
    // Has to be registered before the save below, which is when the listed stages are assigned.
    CImport::registriere_smartmeter_zuordnung();
    CStoerung* neu = neue_stoerung(fnetz, "S3");
    neu->setze_smartmeter_vu_liste({3, 1});
    const bool behalten = false;
    EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*neu, false, behalten), CQString());
    // Removed right after the save and before the first ASSERT, so that a failure cannot leave the
    // assignment registered for later tests.
    CImport::setze_smartmeter_zuordnung({});
    // Without a positive id the next query would mean something else: 0 reads free stages and -1
    // reads the list.
    ASSERT_GT(neu->gib_iddatenbank(), 0);
    EXPECT_EQ(nummern(CImport::lese_smartmeter_vu(neu->gib_iddatenbank(), 0, {}, {}, CQString())),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(nummern(CImport::lese_smartmeter_vu(0, 2024, {}, {}, CQString())), (std::vector<int>{2}));
}

}  // namespace

namespace {

class SmartMeterImFormular : public erfassung_test::ErfassungTest {};

// Customer version 24 only; a read-only fault leaves both buttons off.
TEST_F(SmartMeterImFormular, KundenversionVierundzwanzigZeigtDieSeite)
{
    registriere_smartmeterseite();
    // Version 0 is the counter-check: with the page registered just the same, the form must not
    // show it.
    for (unsigned kv : {0u, 24u}) {
        kunde(kv);
        auto* f = form();
        CStoerung* s = stoerung(0, 2, true);
        s->setze_schreibschutz(true);
        const bool ohne = false;
        f->zeige_stoerung(s, &ohne);
        CSmartMeterVU* seite = nullptr;
        int index = -1;
        // Finds the page by its type, so the test depends neither on its position nor on its
        // title.
        for (int i = 0; i < f->ftabWidget->count(); ++i)
            if (auto* p = qobject_cast<CSmartMeterVU*>(f->ftabWidget->widget(i))) {
                seite = p;
                index = i;
            }
        if (kv != 24) {
            EXPECT_EQ(seite, nullptr);
            continue;
        }
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(f->ftabWidget->tabText(index), QString("Smart Meter VU"));
        EXPECT_EQ(f->ftabWidget->tabToolTip(index), QString("Smart Meter VU"));
        // Going to the first tab beforehand makes the next call a real change of tab; QTabWidget
        // reports nothing when the index stays the same.
        f->ftabWidget->setCurrentIndex(0);
        f->ftabWidget->setCurrentIndex(index);
        EXPECT_FALSE(seite->gib_form().VersorgungSMButton->isEnabled());
        EXPECT_FALSE(seite->gib_form().LoescheAlleSMButton->isEnabled());
        EXPECT_FALSE(seite->ist_editierbar());
        EXPECT_EQ(seite->gib_form().AnzL->text(), QStringLiteral("0"));
    }
}

}  // namespace
