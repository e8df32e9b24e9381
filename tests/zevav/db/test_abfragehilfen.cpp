// Result positions of the columns of the last SELECT and the date-time
// column of a statement being built.

#include "zevav/db/abfragehilfen.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "zevav/db/spaltenregister.h"
#include "zevav/db/stoerung_select.h"

#include <gtest/gtest.h>

using orvesta::test::CZevavTestDatenbank;

namespace {

using CImport::ESpaltenregister;

// Checks how column positions are looked up and how time fields get into UPDATE and INSERT
// statements. The first test works only on the column registers in memory; Zeitfeld stores a
// fault, updates its row and reads it back on both database kinds.
TEST(Abfragehilfen, PositionenFolgenDemLetztenSelect)
{
    const struct {
        ESpaltenregister art;
        int (*position)(int);
    } arten[] = {{ESpaltenregister::Stoerung, &CImport::gib_spaltenindex_stoerung},
                 {ESpaltenregister::Fehlerort, &CImport::gib_spaltenindex_fehlerort},
                 {ESpaltenregister::Vu, &CImport::gib_spaltenindex_vu}};
    for (const auto& a : arten) {
        // A reference to the shared register, so the assignments below change what the position
        // functions see; the old content is put back at the end of each round.
        std::vector<unsigned int>& register_ = CImport::gib_spaltenregister(a.art);
        const std::vector<unsigned int> alt = register_;
        register_ = {150, 160, 161, 160};
        EXPECT_EQ(a.position(150), 0);
        EXPECT_EQ(a.position(160), 1) << "the first of two";
        // Not selected: no position, so the id column is not read instead.
        EXPECT_EQ(a.position(164), -1);
        EXPECT_EQ(a.position(-1), -1);
        register_ = {150, 161, 160};
        // With the new order 160 moves from position 1 to 2, so a position remembered from the
        // earlier content would fail here.
        EXPECT_EQ(a.position(160), 2);
        register_ = alt;
    }
    EXPECT_FALSE(CImport::gib_false());
}

class Zeitfeld : public orvesta::test::CStoerungZugriffTest {
protected:
    Zeitfeld() : CStoerungZugriffTest("orv_zeitfeld") {}
};

// The column goes into an UPDATE and an INSERT; an invalid time is NULL.
TEST_P(Zeitfeld, ZeitUndUngueltigeZeit)
{
    const auto n = netz("N1");
    const int id = stoerung(n, QStringLiteral("Z1"))->gib_iddatenbank();
    CSqlFelder felder;
    CImport::schreibe_zeitfeld(false, felder, CQString("aenderung"), CZeitVDN(2, 3, 2021, 4, 5, 6, 700), false);
    CImport::schreibe_zeitfeld(false, felder, CQString("credat"), CZeitVDN(), false);
    const CQString sql = CIDataBase::gib_update_text(felder, CQString("ux_stoerungen"), CQString("stid"), id);
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    ASSERT_TRUE(abfrage.isActive()) << sql.toStdString();
    // The time goes in with 700 as its last field and is expected back with 0.
    EXPECT_EQ(CIDataBase::gib_sql_zeit(QVariant(wert(id, "aenderung"))), CZeitVDN(2, 3, 2021, 4, 5, 6, 0));
    // The helper returns "-" for a missing row, so "NULL" also shows that the row is there.
    EXPECT_EQ(wert(id, "credat"), QStringLiteral("NULL"));

    CSqlFelder neu;
    // This INSERT is only built, not run; the checks look at the end of both lists because
    // beginne_insert has already started them.
    CIDataBase::beginne_insert(neu, id + 1);
    CImport::schreibe_zeitfeld(true, neu, CQString("aenderung"), CZeitVDN(), false);
    EXPECT_TRUE(QString(neu.werte()).endsWith(QStringLiteral(",NULL"))) << neu.werte().toStdString();
    EXPECT_TRUE(QString(neu.spalten()).endsWith(QStringLiteral(",aenderung")));
}

// Without access to a MariaDB server, those cases are skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Zeitfeld,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
