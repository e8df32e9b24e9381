// The medium-voltage lookups of customer version 2 on their customer table:
// single values by their condition columns, the sr list, the kept circuit
// lists and their reset, the program-wide equipment list, and failed
// queries (three log lines, empty results, the substation kept).
#include "tests/zevav/master/lookups/nachschlage_testhilfe.h"

#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/master/lookups/murvask_gb_ms.h"

using namespace nachschlage_test;

namespace {

// Kept as a constant because the last test creates the table a second time after dropping it.
const char* const TABELLE =
    "CREATE TABLE murvask_fe_ms (netz VARCHAR(10), uw VARCHAR(40), stk_ab VARCHAR(20), stk_lang VARCHAR(60), "
    "stat VARCHAR(20), stat_nam VARCHAR(40), sr DOUBLE PRECISION, netzgruppe VARCHAR(20))";
// The four rows of A1 differ only in sr and netzgruppe, which tests duplicates and NULL. The rows
// of network 8 and of the empty network must stay out of the results for network 7.
const char* const ZEILEN =
    "INSERT INTO murvask_fe_ms VALUES "
    "('7','UW Nord','A1','Kabel Eins','K-1','Station Eins',630,'NG1'),"
    "('7','UW Nord','A1','Kabel Eins','K-1','Station Eins',400,'NG1'),"
    "('7','UW Nord','A1','Kabel Eins','K-1','Station Eins',630,'NG2'),"
    "('7','UW Nord','A1','Kabel Eins','K-1','Station Eins',NULL,'NG2'),"
    "('7','UW Süd','C3','Ring Süd','N-2','Station Zwei',0.63,''),"
    "('7','UW Süd','C4','Ring Groß','W-3','Station Drei',1234567,''),"
    "('8','UW West','Z9','Anderes Netz','K-9','Fremd',1,''),"
    "('','UW Leer','Q','Ohne Netz','K-0','Niemand',1,'')";
// K1 occurs twice, once with blanks around it, and A0 has no name, so the list has to trim, merge
// and cope with NULL.
const char* const BETRIEBSMITTEL[] = {
    "CREATE TABLE murvask_gb_ms (betriebsmittel VARCHAR(20), betriebsmittelname VARCHAR(40))",
    "INSERT INTO murvask_gb_ms VALUES ('T2','Trafo'),(' K1 ',' Kabel '),('K1','Kabel'),('A0',NULL)",
};

// Sets up both customer tables for each test through the shared helper, since several tests insert
// rows or drop a table.
class MurvaskMs : public KundenTabellen {
protected:
    void SetUp() override { richte_ein({TABELLE, ZEILEN, BETRIEBSMITTEL[0], BETRIEBSMITTEL[1]}); }
};

// Each function filters by its own columns. The object adds its network to the condition, while
// the static gib_statnam takes the network as an argument.
TEST_P(MurvaskMs, EinzelwerteNachIhrenBedingungsspalten)
{
    CMurvask_fe_ms fe(CQString("7"));
    // The braces are needed: with round brackets this line would declare a function instead of an
    // object.
    CMurvask_fe_ms ohne_netz{CQString()};
    using F = std::function<CQString()>;
    // The calls are wrapped in lambdas and run in the loop below. C4 belongs to UW Süd, so asking
    // for it under UW Nord must give an empty text.
    const struct {
        const char* name;
        F wert;
        const char* erwartet;
    } faelle[] = {
        {"gib_stknam", [&] { return fe.gib_stknam(CQString("UW Süd"), CQString("C4")); }, "Ring Groß"},
        {"gib_stknam anderes UW", [&] { return fe.gib_stknam(CQString("UW Nord"), CQString("C4")); }, ""},
        {"gib_uw", [&] { return fe.gib_uw(CQString("C3")); }, "UW Süd"},
        {"gib_uw fremdes Netz", [&] { return fe.gib_uw(CQString("Z9")); }, ""},
        {"gib_trafonam", [&] { return fe.gib_trafonam(CQString("UW Nord")); }, "Kabel Eins"},
        {"gib_uwnam", [&] { return fe.gib_uwnam(CQString("W-3")); }, "UW Süd"},
        {"gib_stkabk", [&] { return fe.gib_stkabk(CQString("N-2")); }, "C3"},
        {"gib_stat", [&] { return fe.gib_stat(CQString("Station Drei")); }, "W-3"},
        {"gib_statnam", [] { return CMurvask_fe_ms::gib_statnam(CQString("K-9"), CQString("8")); }, "Fremd"},
        {"gib_statnam falsches Netz", [] { return CMurvask_fe_ms::gib_statnam(CQString("K-9"), CQString("7")); }, ""},
        // An object without network looks for rows with an empty netz.
        {"ohne Netz", [&] { return ohne_netz.gib_uw(CQString("Q")); }, "UW Leer"},
    };
    for (const auto& f : faelle) EXPECT_EQ(QString(f.wert()), QString::fromUtf8(f.erwartet)) << f.name;
    EXPECT_TRUE(fe.exist_stat(CQString("K-1")));
    // K-9 exists, but only in network 8, so it does not count for this object.
    EXPECT_FALSE(fe.exist_stat(CQString("K-9")));
    // Single values do find the row without a network, but the substation list of such an object
    // stays empty and does not offer UW Leer.
    EXPECT_TRUE(ohne_netz.gib_umspannwerke().isEmpty());
    // The four rows of UW Nord give one entry.
    EXPECT_EQ(fe.gib_umspannwerke(), (QStringList{"UW Nord", "UW Süd"}));
}

TEST_P(MurvaskMs, SrWerteNumerischGeordnetUndFormatiert)
{
    CMurvask_fe_ms fe(CQString("7"));
    // 630, 400, 630 and NULL: three texts, NULL counting as 0.
    EXPECT_EQ(fe.gib_sr_liste(CQString("UW Nord"), CQString("A1"), CQString("K-1")),
              (QStringList{"0", "400", "630"}));
    // gib_stat_liste also fills the parallel lists, so gib_stat_sr_liste has to be called after it
    // and answers for the circuit asked last.
    EXPECT_EQ(fe.gib_stat_liste(CQString("UW Süd"), CQString("C3")), QStringList{"N-2"});
    EXPECT_EQ(fe.gib_stat_sr_liste(), QStringList{"0.63"});
    EXPECT_EQ(fe.gib_stat_liste(CQString("UW Süd"), CQString("C4")), QStringList{"W-3"});
    // Numbers are written with six significant digits, so 1234567 turns into exponent form and
    // loses its last digit.
    EXPECT_EQ(fe.gib_stat_sr_liste(), QStringList{"1.23457e+06"});
    // After the pick form the station list holds pick entries, the parallel
    // lists still those of the plain form.
    EXPECT_EQ(fe.gib_stat_popliste(CQString("UW Nord"), CQString("A1")), QStringList{"K-1\tStation Eins"});
    // "Station Drei" still comes from the call for C4 above, although the pick list was asked for
    // A1.
    EXPECT_EQ(fe.gib_statnam_liste(), QStringList{"Station Drei"});
}

// The circuits are kept together with the substation they were read for. Rows inserted meanwhile
// appear only after a reset.
TEST_P(MurvaskMs, StromkreiseBisZumZuruecksetzenBehalten)
{
    CMurvask_fe_ms fe(CQString("7"));
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Süd")), (QStringList{"C3", "C4"}));
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO murvask_fe_ms VALUES ('7','UW Süd','C5','Neu','','',1,'')")));
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO murvask_fe_ms VALUES ('7','UW Ost','O1','Ost','','',1,'')")));
    // The same substation reads nothing.
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Süd")), (QStringList{"C3", "C4"}));
    // The pick form comes from the kept circuits too, as C5 is missing here as well. Code and name
    // are separated by a tab.
    EXPECT_EQ(fe.gib_stk_popliste(CQString("UW Süd")), (QStringList{"C3\tRing Süd", "C4\tRing Groß"}));
    fe.setze_listen_zurueck();
    // The reset also empties the substations, and asking for them does not read them again: even
    // the newly inserted UW Ost is absent.
    EXPECT_TRUE(fe.gib_umspannwerke().isEmpty());
    // With no substation remembered, the same question now reads the table and finds C5.
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Süd")), (QStringList{"C3", "C4", "C5"}));
    EXPECT_EQ(fe.gib_netzgruppen_liste(CQString("UW Nord")), (QStringList{"NG1", "NG2"}));
}

TEST_P(MurvaskMs, BetriebsmittelFuerDasGanzeProgramm)
{
    // A missing name leaves nothing after the tab, and the two K1 rows become one entry once
    // trimmed.
    const QStringList erwartet{"A0\t", "K1\tKabel", "T2\tTrafo"};
    EXPECT_EQ(CMurvask_fe_ms::gib_betriebsmittel_liste(), erwartet);
    // The same address shows that callers get a reference to one shared list and not a copy of
    // their own.
    EXPECT_EQ(&CMurvask_fe_ms::gib_betriebsmittel_liste(), &CMurvask_fe_ms::gib_betriebsmittel_liste());
    EXPECT_EQ(gib_gestoerte_betriebsmittel(), erwartet);
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE murvask_gb_ms")));
    flog.zeilen.clear();
    // The list is read again on each call, so the dropped table empties the shared list instead of
    // leaving the old entries.
    EXPECT_TRUE(CMurvask_fe_ms::gib_betriebsmittel_liste().isEmpty());
    pruefe_meldung("lese_stromkreise", "murvask_gb_ms");
}

// Each failed query has to return its empty value and be logged under the name of the method that
// ran it.
TEST_P(MurvaskMs, FehlgeschlageneAbfragenGemeldetUndLeer)
{
    // Created before the table is dropped, so its own first read succeeds. The case "lese_daten"
    // creates another object to see that read fail.
    CMurvask_fe_ms fe(CQString("7"));
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE murvask_fe_ms")));
    const struct {
        const char* methode;
        std::function<bool()> leer;
    } faelle[] = {
        {"gib_stknam", [&] { return fe.gib_stknam(CQString("UW Süd"), CQString("C3")).isEmpty(); }},
        {"gib_uw", [&] { return fe.gib_uw(CQString("C3")).isEmpty(); }},
        {"gib_trafonam", [&] { return fe.gib_trafonam(CQString("UW Süd")).isEmpty(); }},
        {"exist_stat", [&] { return !fe.exist_stat(CQString("K-1")); }},
        {"gib_statnam", [] { return CMurvask_fe_ms::gib_statnam(CQString("K-1"), CQString("7")).isEmpty(); }},
        {"gib_stat_liste", [&] { return fe.gib_stat_liste(CQString("UW Süd"), CQString("C3")).isEmpty(); }},
        {"gib_sr_liste",
         [&] { return fe.gib_sr_liste(CQString("UW Süd"), CQString("C3"), CQString("N-2")).isEmpty(); }},
        {"lese_daten", [] { return CMurvask_fe_ms(CQString("7")).gib_umspannwerke().isEmpty(); }},
        {"lese_stromkreise", [&] { return fe.gib_stk_liste(CQString("UW Süd")).isEmpty(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.methode);
        // Cleared for each case, so pruefe_meldung finds only the lines of the call just made.
        flog.zeilen.clear();
        EXPECT_TRUE(f.leer());
        pruefe_meldung(f.methode, "murvask_fe_ms");
    }
    // The substation of the failed circuit read stays remembered.
    ASSERT_TRUE(sql(QString::fromUtf8(TABELLE)));
    ASSERT_TRUE(sql(QString::fromUtf8(ZEILEN)));
    // UW Süd counts as already read, so the empty result is repeated although the rows are back.
    // Asking for another substation, as in the next line, starts a new read.
    EXPECT_TRUE(fe.gib_stk_liste(CQString("UW Süd")).isEmpty());
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Nord")), QStringList{"A1"});
}

NACHSCHLAGE_DATENBANKEN(MurvaskMs);

}  // namespace
