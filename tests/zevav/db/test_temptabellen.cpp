// Helper tables of the fault-list filter and the temporary table.

#include "tests/zevav/db/kerntabellen_testhilfen.h"

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/db/temptabellen.h"
#include "zevav/model/registrierung_strom.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <QTimer>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;
using orvesta::test::setze_sitzung;

namespace {

// Sets "/Database/DB-Treiber" for the lifetime of the object.
class CTreiber {
public:
    // The initialiser reads the old driver before the body overwrites it, so the destructor can
    // put it back.
    explicit CTreiber(const char* treiber) : falt(gib_sv_database_db_treiber().gib_qwert())
    {
        gib_sv_database_db_treiber().setze_qwert(CQString(treiber));
    }
    // The restore also runs when a failed ASSERT leaves the test early, so no later test sees a
    // foreign driver setting.
    ~CTreiber() { gib_sv_database_db_treiber().setze_qwert(falt); }

private:
    CQString falt;
};

// Each row sets a driver, builds a new CDataBase and compares the temporary table's name and the
// filter flags with the expectation. An unknown driver must behave like the QSQLITE and QODBC
// rows: plain name, no helper tables.
TEST(CDataBase, FlagsNachDatenbankart)
{
    struct SFall {
        const char* treiber;
        // The anchors make the whole name count. For QODBCM the name must be temp_ followed by
        // exactly 17 digits, so a bare "temp" would fail there.
        const char* name;  // regular expression
        // One expected value serves three getters: mit_hilfstabellen, filter_hilfstabelle and
        // nur_stid must agree for a driver.
        bool hilfstabellen;
    };
    const SFall faelle[] = {
        {"QMYSQL", "^temp$", true},           {"QODBCM", "^temp_\\d{17}$", true},
        {"QOCI", "^temp$", true},             {"QTDS7", "^##temp$", true},
        {"QSQLITE", "^temp$", false},         {"QODBC", "^temp$", false},
        {"unbekannt", "^temp$", false},
    };
    for (const SFall& f : faelle) {
        CTreiber treiber(f.treiber);
        // The collector has to exist before the CDataBase, otherwise a message logged during
        // construction would be missed.
        CBVLogSammler log;
        CDataBase t;
        EXPECT_TRUE(QRegularExpression(QLatin1String(f.name)).match(t.gib_tmp_name()).hasMatch())
            << f.treiber << " " << t.gib_tmp_name().toStdString();
        EXPECT_EQ(t.mit_hilfstabellen(), f.hilfstabellen) << f.treiber;
        EXPECT_EQ(t.filter_hilfstabelle(), f.hilfstabellen) << f.treiber;
        EXPECT_EQ(t.nur_stid(), f.hilfstabellen) << f.treiber;
        EXPECT_TRUE(t.filter_session());
        EXPECT_FALSE(t.mit_tmp());
        EXPECT_FALSE(t.filter_tmp());
        EXPECT_TRUE(log.enthaelt("Filtern mit HilfsTabelle mit SessionID", 600));
    }
}

// The driver is one with helper tables, so the failures here come from the absent database and not
// from the flags. Writing and filtering return false, reading returns the set {-1}, while cleaning
// up still reports success.
TEST(CDataBase, OhneDatenbankobjekt)
{
    CTreiber treiber("QMYSQL");
    CDataBase t;
    EXPECT_FALSE(t.insert_netzid({1}));
    EXPECT_FALSE(t.stoerungs_filter(CQString(), CSqlFelder(), true, false));
    EXPECT_EQ(t.o2_server_lese_netzid(1), QSet<int>({-1}));
    EXPECT_TRUE(t.raeume_filtertabellen_auf(true));
}

class Temptabellen : public orvesta::test::KernDatenbank {
protected:
    void SetUp() override
    {
        KernDatenbank::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The driver is set before the CDataBase is built, as in the flag test. QMYSQL turns the
        // helper tables on and QSQLITE turns them off, which is why some tests branch on the
        // parameter.
        ftreiber = std::make_unique<CTreiber>(GetParam() == CZevavTestDatenbank::MariaDB
                                                  ? "QMYSQL"
                                                  : "QSQLITE");
        ft = std::make_unique<CDataBase>();
        // Session 7 is the own session throughout. Rows that the tests write under 8 stand for
        // another session.
        ASSERT_TRUE(setze_sitzung(db(), 7));
        // Every fault has its own network: fault 1 is in 10, fault 2 in 11 and fault 3 in 12. Only
        // fault 2 is of 2021, so results can be told apart by network and by year.
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "INSERT INTO t_stoe (stid, snetzid, sjahr) VALUES (1, 10, 2020), (2, 11, 2021), "
            "(3, 12, 2020)")));
    }
    void TearDown() override
    {
        // The year callback may refer to a local variable of the finished test, so it must be
        // removed before anything can call it again.
        setze_netzfilter_jahre_dienst({});
        // After a skipped SetUp there may be no database, hence the null check before the session
        // is reset.
        if (fdb && fdb->ist_bereit())
            setze_sitzung(db(), 0);
        // The CDataBase goes before the driver setting, so it lives entirely under the driver it
        // was built with.
        ft.reset();
        ftreiber.reset();
        KernDatenbank::TearDown();
    }
    std::vector<QStringList> filterzeilen() const
    {
        return fdb->zeilen(
            QStringLiteral("SELECT ts_iiid, ts_stid FROM t_tmp_stoe ORDER BY ts_iiid, ts_stid"));
    }
    QStringList netzzeilen() const
    {
        QStringList z;
        for (const QStringList& r : fdb->zeilen(QStringLiteral(
                 "SELECT ne_iiid, ne_neid FROM t_tmp_netz ORDER BY ne_iiid, ne_neid")))
            z << r.join(':');
        return z;
    }

    std::unique_ptr<CTreiber> ftreiber;
    std::unique_ptr<CDataBase> ft;
};

TEST_P(Temptabellen, NetzfilterSchreibenUndLesen)
{
    // An empty list is a success that writes no rows, not an error.
    EXPECT_TRUE(ft->insert_netzid({}));
    EXPECT_TRUE(netzzeilen().isEmpty());
    EXPECT_TRUE(ft->insert_netzid({12, 10, 11}));
    // Reading for session 7 must pass over the NULL network and the row of session 8, leaving just
    // 10, 11 and 12.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_netz VALUES (7, NULL), (8, 20)")));
    EXPECT_EQ(ft->o2_server_lese_netzid(7), QSet<int>({10, 11, 12}));
    // A session without rows gives an empty set. Callers can tell this from a failed read, which
    // gives {-1} as below.
    EXPECT_EQ(ft->o2_server_lese_netzid(9), QSet<int>());

    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE t_tmp_netz")));
    CBVLogSammler log;
    EXPECT_EQ(ft->o2_server_lese_netzid(7), QSet<int>({-1}));
    EXPECT_FALSE(ft->insert_netzid({1}));
    EXPECT_TRUE(log.enthaelt("insert_netzid: Fehler beim Zugriff auf Tabelle t_tmp_netz", 300));
}

TEST_P(Temptabellen, StoerungsfilterMitNetzen)
{
    // Fault 99 is a leftover of the own session that the next filter run must replace; (8, 3) must
    // survive it.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_stoe VALUES (7, 99), (8, 3)")));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_netz VALUES (8, 12)")));
    ASSERT_TRUE(ft->insert_netzid({10, 11}));
    EXPECT_TRUE(ft->stoerungs_filter(CQString(), CSqlFelder(), true, false));
    // Earlier rows of the own session are gone, the other session's stay.
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"7", "1"}, {"7", "2"}, {"8", "3"}}));
    // A filter run uses up the own session's network rows, so insert_netzid has to be called again
    // before the next run that filters by networks.
    EXPECT_EQ(netzzeilen(), QStringList({"8:12"}));

    ASSERT_TRUE(ft->insert_netzid({10, 11}));
    // Networks 10 and 11 allow faults 1 and 2, and the condition then leaves only fault 2.
    EXPECT_TRUE(ft->stoerungs_filter(CQString("(sjahr=2021)"), CSqlFelder(), true, false));
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"7", "2"}, {"8", "3"}}));
}

TEST_P(Temptabellen, StoerungsfilterMitVerbundenerTabelle)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_fehl VALUES (1, 3), (2, 3)")));
    // The text after the bracketed condition names a further table to join. Both t_fehl rows point
    // to fault 3, yet it must appear once in the result. With the third argument false, no network
    // rows are needed.
    EXPECT_TRUE(ft->stoerungs_filter(CQString("(t_fehl.fstid=t_stoe.stid) ,t_fehl"), CSqlFelder(), false, false));
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"7", "3"}}));

    // A marker in other letter case stays in the condition and fails there.
    CBVLogSammler log;
    EXPECT_FALSE(ft->stoerungs_filter(CQString("(t_fehl.fstid=t_stoe.stid) ,T_FEHL"), CSqlFelder(), false, false));
    // Nothing after WHERE.
    EXPECT_FALSE(ft->stoerungs_filter(CQString(), CSqlFelder(), false, false));
    EXPECT_TRUE(log.enthaelt("stoerungs_filter: Fehler beim Zugriff auf Tabelle t_tmp_stoe", 300));
}

TEST_P(Temptabellen, StoerungsfilterNachJahren)
{
    CBVLogSammler log;
    // Without the year list there is no filter by years.
    EXPECT_FALSE(ft->stoerungs_filter(CQString(), CSqlFelder(), true, true));
    QStringList jahre{"2020"};
    // The list is captured by reference, so the later assignments to jahre take effect without
    // setting the callback again.
    setze_netzfilter_jahre_dienst([&] { return jahre; });
    ASSERT_TRUE(ft->insert_netzid({10}));
    // Fault 3 is of 2020 too, but of network 12.
    EXPECT_TRUE(ft->stoerungs_filter(CQString(), CSqlFelder(), true, true));
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"7", "1"}}));
    // Only the session's networks count (network 12 is another session's).
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_netz VALUES (8, 12)")));
    ASSERT_TRUE(ft->insert_netzid({10, 12}));
    // Networks 10 and 12 with year 2020 allow faults 1 and 3; the condition keeps fault 3.
    EXPECT_TRUE(ft->stoerungs_filter(CQString("(snetzid=12)"), CSqlFelder(), true, true));
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"7", "3"}}));
    ASSERT_TRUE(ft->insert_netzid({10}));
    // Session 7 now holds only network 10, so the condition on 12 matches nothing although session
    // 8 has that network. An empty result is still a success.
    EXPECT_TRUE(ft->stoerungs_filter(CQString("(snetzid=12)"), CSqlFelder(), true, true));
    EXPECT_TRUE(filterzeilen().empty());
    // The condition's own values are bound after those of the frame.
    ASSERT_TRUE(ft->insert_netzid({10, 12}));
    CSqlFelder werte;
    werte.binde(QVariant(12));
    EXPECT_TRUE(ft->stoerungs_filter(CQString("(snetzid=?)"), werte, true, true));
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"7", "3"}}));

    // Pasted into a bracketed list, this entry would close the bracket and make the condition true
    // for every row. The call must fail instead.
    jahre = QStringList{"2020) OR (1=1"};
    EXPECT_FALSE(ft->stoerungs_filter(CQString(), CSqlFelder(), true, true));
    // An empty year list is an error too, and does not mean "all years".
    jahre = QStringList();
    EXPECT_FALSE(ft->stoerungs_filter(CQString(), CSqlFelder(), true, true));
}

TEST_P(Temptabellen, AufraeumenNurMitHilfstabellen)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_stoe VALUES (7, 1), (8, 3)")));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_netz VALUES (7, 10), (8, 12)")));
    EXPECT_TRUE(ft->raeume_filtertabellen_auf(false));
    // Without helper tables the call reports success but leaves both tables as they are.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        EXPECT_EQ(filterzeilen().size(), 2u);
        EXPECT_EQ(netzzeilen().size(), 2);
        return;
    }
    // With false only the rows of session 7 go; with true, below, the rows of all sessions go.
    EXPECT_EQ(filterzeilen(), std::vector<QStringList>({{"8", "3"}}));
    EXPECT_EQ(netzzeilen(), QStringList({"8:12"}));
    EXPECT_TRUE(ft->raeume_filtertabellen_auf(true));
    EXPECT_TRUE(filterzeilen().empty());
    EXPECT_TRUE(netzzeilen().isEmpty());
}

TEST_P(Temptabellen, TemporaereTabelle)
{
    CBVLogSammler log;
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        // The caller passes the complete end of the statement, including WHERE and the semicolon.
        EXPECT_FALSE(ft->make_tmp(CQString(" WHERE (snetzid=10);"), false));
        EXPECT_TRUE(log.enthaelt("make_tmp: Fehler beim Zugriff auf Tabelle temp", 300));
        EXPECT_FALSE(ft->ist_tmp_angelegt());
        return;
    }
    EXPECT_TRUE(ft->make_tmp(CQString(" WHERE (snetzid=10);"), false)) << log.alles().toStdString();
    EXPECT_TRUE(ft->ist_tmp_angelegt());
    EXPECT_EQ(spalte(QStringLiteral("SELECT stid FROM temp ORDER BY stid")), QStringList({"1"}));
    // The second argument true adds to the existing table: fault 1 stays and fault 2 joins it.
    EXPECT_TRUE(ft->make_tmp(CQString(" WHERE (snetzid=11);"), true));
    EXPECT_EQ(spalte(QStringLiteral("SELECT stid FROM temp ORDER BY stid")),
              QStringList({"1", "2"}));
    // The primary key keeps each fault once.
    EXPECT_FALSE(ft->make_tmp(CQString(" WHERE (snetzid=11);"), true));
    EXPECT_TRUE(ft->clear_tmp());
    ft->entferne_tmp();
    EXPECT_FALSE(ft->ist_tmp_angelegt());
}

// Tests of this fixture defined further down are instantiated as well, because GoogleTest expands
// the parameters only when the program starts its tests.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Temptabellen,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace

// The view of the tables: with rows "Ja" (the default) empties them for all
// sessions, "Nein" keeps them.
TEST_P(Temptabellen, AnzeigeLeertNurNachJa)
{
    ASSERT_TRUE(ft->insert_netzid({1, 2}));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_tmp_netz VALUES (7, 3)")));
    const auto antworte = [](int taste) {
        // The box blocks the caller, so the key press must be scheduled before the box opens and
        // is delivered by the box's own event loop. The key is captured by value because antworte
        // has returned by then.
        QTimer::singleShot(50, [taste] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, static_cast<Qt::Key>(taste));
        });
    };
    // Escape counts as "Nein": all three rows remain, and the call still returns true.
    antworte(Qt::Key_Escape);
    EXPECT_TRUE(ft->zeige_temp_tabellen());
    EXPECT_EQ(netzzeilen().size(), 3);
    antworte(Qt::Key_Return);
    EXPECT_TRUE(ft->zeige_temp_tabellen());
    // Only the helper tables of the server databases are emptied by it.
    if (!ft->mit_hilfstabellen()) return;
    EXPECT_TRUE(netzzeilen().isEmpty());
    // Empty tables: an information box, nothing to empty.
    antworte(Qt::Key_Return);
    EXPECT_TRUE(ft->zeige_temp_tabellen());
}
