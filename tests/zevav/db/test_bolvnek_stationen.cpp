// Station table look-ups: splitting a station reference, the pick lists of
// substations and feeders, a station's names and the stations of a feeder,
// each filtered by the current network.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/bolvnek_stationen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/tabellenzeilen_db.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"

#include <QSqlQuery>

using namespace orvesta::test;

namespace {

// Parts are separated by the full "#+#". Missing parts come back empty, a fourth part is ignored,
// and "U1#+A2" stays whole because "#+" alone does not separate.
TEST(BolvnekStationskennung, Zerlegen)
{
    struct Fall {
        const char *kennung, *uw, *abg, *stat;
    } faelle[] = {
        {"", "", "", ""},
        {"U1#+#A2#+#S3", "U1", "A2", "S3"},
        {"U1#+#A2", "U1", "A2", ""},
        {"U1#+#A2#+#S3#+#X", "U1", "A2", "S3"},
        {"U1#+A2", "U1#+A2", "", ""},
    };
    for (const Fall& f : faelle) {
        // The old content shows that both output parameters are overwritten even when the
        // reference has no such part.
        CQString uw("alt"), abg("alt");
        const CQString stat = CBolvnek_stationen::zerlege_stationskennung(CQString(f.kennung), uw, abg);
        EXPECT_EQ(QString(uw), QString(f.uw)) << f.kennung;
        EXPECT_EQ(QString(abg), QString(f.abg)) << f.kennung;
        EXPECT_EQ(QString(stat), QString(f.stat)) << f.kennung;
    }
}

class BolvnekStationen : public CStromDatenbankTest {
protected:
    BolvnekStationen() : CStromDatenbankTest("orv_bolvnek") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // The network is set through a static call and outlives a test:
        // PicklistenSortiertOhneWiederholung ends on N2, so each test starts by setting N1 again.
        CBolvnek_stationen::setze_netz(CQString("N1"));
    }

    // One station row; netz null for a NULL network.
    void lege_an(int id, const char* netz, const char* uw, const char* uw_name, const char* abg,
                 const char* abg_name, const char* stat, const char* stat_name, int kunden = 0)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(edbt_bolvenk_stationen);
        ASSERT_TRUE(z.ist_da());
        QStringList spalten;
        // Eight columns from this loop and three more make the eleven placeholders below. The
        // values must be bound in the same order: id, network, six texts, customers, then two
        // counters derived from the id.
        for (unsigned s = 506; s <= 513; ++s) spalten << z.tabelle->gib_spaltenname(s);
        spalten << z.tabelle->gib_spaltenname(515) << z.tabelle->gib_spaltenname(562)
                << z.tabelle->gib_spaltenname(569);
        CSqlFelder f;
        f.binde(id);
        // A null network is bound as a typed null string, so the row takes part in the insert with
        // the same statement as the others.
        f.binde(netz ? QVariant(QString(netz)) : QVariant(QVariant::String));
        for (const char* t : {uw, uw_name, abg, abg_name, stat, stat_name}) f.binde(QString(t));
        f.binde(kunden);
        f.binde(id * 10);
        f.binde(id * 100);
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?,?,?,?);")
                               .arg(z.name, spalten.join(QLatin1Char(','))));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, f);
        ASSERT_TRUE(q && q->isActive());
    }
};

TEST_P(BolvnekStationen, PicklistenSortiertOhneWiederholung)
{
    if (!fbereit) return;
    lege_an(1, "N1", "9", "Nord", "A1", "Abg eins", "S1", "St1");
    lege_an(2, "N1", "10", "Mitte", "A1", "x", "S2", "St2");
    // After trimming, this row equals row 1 in the substation list and adds no second entry. Row 6
    // differs in case ("nord") and does stay as its own entry.
    lege_an(3, "N1", " 9 ", "Nord ", "A2", " Abg zwei ", "S3", "St3");
    lege_an(4, "N2", "11", "Fremd", "A1", "y", "S4", "St4");
    lege_an(5, nullptr, "12", "ohne Netz", "A1", "z", "S5", "St5");
    lege_an(6, "N1", "9", "nord", "B1", "b", "S6", "St6");
    lege_an(7, "N1", "9", "Nord", "a0", "Abg null", "S7", "St7");

    // A reference on purpose: the next look-up refills the same list, which the comparison of uw
    // with abg below relies on. The feeder list is taken as a copy.
    const QStringList& uw = CBolvnek_stationen::gib_uw_popliste();
    // Sorting is by text and case-sensitive, so "10" comes before "9" and "Nord" before "nord".
    // Rows 4 and 5 are absent, having a different network and no network.
    EXPECT_EQ(uw, (QStringList{"10\tMitte", "9\tNord", "9\tnord"}));
    const QStringList abg = CBolvnek_stationen::gib_abg_popliste(CQString("9"));
    // Feeder A2 is missing because its row stores the substation as " 9 ": the filter compares the
    // stored value, and trimming applies to the listed text only.
    EXPECT_EQ(abg, (QStringList{"A1\tAbg eins", "B1\tb", "a0\tAbg null"}));
    // The shared list now shows the second result.
    EXPECT_EQ(uw, abg);
    // A substation value is bound, never part of the statement.
    EXPECT_TRUE(CBolvnek_stationen::gib_abg_popliste(CQString("9' OR '1'='1")).isEmpty());
    CBolvnek_stationen::setze_netz(CQString("N2"));
    EXPECT_EQ(CBolvnek_stationen::gib_uw_popliste(), (QStringList{"11\tFremd"}));
}

TEST_P(BolvnekStationen, StationSuchenUndLesen)
{
    if (!fbereit) return;
    lege_an(1, "N1", "U1", " Werk ", "A1", "Abg", "S1", " Station 1 ", 12);
    lege_an(2, "N1", "U1", "Werk", "A1", "Abg", "S2", "Station 2", 7);
    lege_an(3, "N2", "U1", "Werk", "A1", "Abg", "S3", "fremd", 1);

    CQString uw, uw_name("vorher"), abg, abg_name("vorher");
    EXPECT_TRUE(CBolvnek_stationen::exist_stat(CQString("U1#+#A1#+#S1"), uw, uw_name, abg, abg_name));
    // Names are handed out as stored, blanks included, unlike the trimmed pick lists.
    EXPECT_EQ(QString(uw_name), QStringLiteral(" Werk "));
    EXPECT_EQ(QString(abg_name), QStringLiteral("Abg"));
    // S3 exists, but in network N2, so the look-up below fails. Its name parameters then keep
    // their content, while substation and feeder are still filled from the reference.
    uw_name = CQString("vorher");
    EXPECT_FALSE(CBolvnek_stationen::exist_stat(CQString("U1#+#A1#+#S3"), uw, uw_name, abg, abg_name));
    EXPECT_EQ(QString(uw), QStringLiteral("U1"));
    EXPECT_EQ(QString(abg), QStringLiteral("A1"));
    EXPECT_EQ(QString(uw_name), QStringLiteral("vorher"));
    EXPECT_FALSE(CBolvnek_stationen::exist_stat(CQString(), uw, uw_name, abg, abg_name));
    EXPECT_EQ(QString(uw), QString());

    // The filled lists show that lese_daten appends instead of clearing: one old entry and the two
    // N1 stations make three, and S3 of N2 is left out.
    QStringList stationen{"alt"}, namen{"alt"}, sr{"alt"}, kunden{"alt"}, mst{"alt"};
    QList<QStringList> zaehler{{"alt"}};
    CBolvnek_stationen::lese_daten(stationen, namen, sr, kunden, mst, zaehler, CQString("U1"), CQString("A1"));
    ASSERT_EQ(stationen.size(), 3);
    stationen.sort();
    EXPECT_EQ(stationen, (QStringList{"S1", "S2", "alt"}));
    EXPECT_TRUE(namen.contains(QStringLiteral(" Station 1 ")));
    EXPECT_TRUE(kunden.contains(QStringLiteral("12")));
    ASSERT_EQ(zaehler.size(), 3);
    // Entry 0 is the old one. The eight counters run from column 562 to 569; lege_an fills the
    // first and the last, so index 1 is empty. The id is recovered from the first counter (20 / 10
    // = 2) because no row order is assumed, and then predicts the last one (200).
    for (int i = 1; i < 3; ++i) {
        ASSERT_EQ(zaehler[i].size(), 8) << i;
        EXPECT_EQ(zaehler[i][1], QString()) << i;
        const int id = zaehler[i][0].toInt() / 10;
        EXPECT_EQ(zaehler[i][7], QString::number(id * 100)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, BolvnekStationen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
