// Cells of the net and odorisation evaluations and the merge of records
// into one row.
#include "gas/evaluations/cgasauswertnetz_zellen.h"

#include "tests/gas/evaluations/netz_testhilfen.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqfehler.h"
#include "gas/plausi/gas_plausi.h"

using namespace orvesta::test;
using namespace gas_netzzellen;

namespace {

// Checks how a stored record becomes cells and how cells become rows, without running an
// evaluation. netz_zelle and odorierung_zelle turn one record and one column into a QVariant;
// fuehre_zellen_zusammen merges such cells into an existing row, fuege_in_zeilen first finds that
// row by its key, and CZeilensammler must give the same rows as that search. Tests that need
// stored records use the fixture, the merge and text tests do without it. 99999999 marks an unset
// number, and an empty text stands for a column that does not apply to the row.
class NetzZellenTest : public NetzauswertungTest {};

// Builds the check object and the fault counts anew for every cell, so a test may change the net
// between two calls and sees the new state, as with the capture scheme below.
QVariant zelle(CGasNetz& n, unsigned spalte, bool je_netz)
{
    CNetzPruefungen pruefungen(n);
    return netz_zelle(n, spalte, je_netz, pruefungen, zaehle_stoerungen(n));
}

}  // namespace

TEST_F(NetzZellenTest, FaultCountsOverRelevantFaults)
{
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    // Relevant, checked fine, one stage, planned: 823, 824 and 825.
    CGasStoerung& geplant = stoerung(n, true, 1);
    geplant.neue_versorgungsstufe(true);
    geplant.setze_string(e_gs_s_a, CQString("G1"));
    // Relevant without stage: only 823.
    stoerung(n, true, 0);
    // Relevant with check errors: only 826.
    stoerung(n, true, 2);
    // Not relevant: nowhere.
    stoerung(n, false, 0).neue_versorgungsstufe(true);

    const SStoerungszahlen z = zaehle_stoerungen(n);
    // The fault with check errors is left out here and appears only in fehlerhaft, so three faults
    // flagged as relevant give 2.
    EXPECT_EQ(z.relevant, 2);
    // The last fault has a supply stage too, but it is not relevant and so does not raise the
    // count to 2.
    EXPECT_EQ(z.mit_unterbrechung, 1);
    EXPECT_EQ(z.geplant, 1);
    EXPECT_EQ(z.fehlerhaft, 1);
    // "Anz. VU" is counted, not left at 0.
    EXPECT_EQ(zelle(n, 824, true), QVariant(1));
    EXPECT_EQ(zelle(n, 823, false), QVariant(2));
}

TEST_F(NetzZellenTest, PerNetColumnsOnlyWhenRowsArePerNet)
{
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    // Every field gets a value, so an empty cell below comes from the kind of row and not from
    // missing data.
    n.setze_id(17);
    n.setze_bool(e_gn_b_lock, true);
    n.setze_netzname(CQString("Nord"));
    n.setze_kommentar(CQString("Kommentar"));
    n.setze_string(e_gn_s_bnanummer, CQString("BNA-1"));

    EXPECT_EQ(zelle(n, e_gn_r_id, true), QVariant(17));
    EXPECT_EQ(zelle(n, e_gn_r_id, false), QVariant(QString()));
    EXPECT_EQ(zelle(n, e_gn_b_lock, true).toString(), QStringLiteral("gelockt"));
    EXPECT_EQ(zelle(n, e_gn_b_lock, false), QVariant(QString()));
    EXPECT_EQ(zelle(n, e_gn_s_netzname, true).toString(), QStringLiteral("Nord"));
    EXPECT_EQ(zelle(n, e_gn_x_kommentar, true).toString(), QStringLiteral("Kommentar"));
    // Without per-net rows a text column keeps its empty start value.
    EXPECT_EQ(zelle(n, e_gn_s_netzname, false), QVariant(QString()));
    // The BNetzA number is shown in every row.
    EXPECT_EQ(zelle(n, e_gn_s_bnanummer, false).toString(), QStringLiteral("BNA-1"));
    n.setze_erfassungsmodus(0);
    EXPECT_EQ(zelle(n, e_gn_i_schema, true).toString(), QStringLiteral("A"));
    n.setze_erfassungsmodus(1);
    EXPECT_EQ(zelle(n, e_gn_i_schema, true).toString(), QStringLiteral("B"));
    // A status column of rows over several nets runs no check.
    EXPECT_EQ(zelle(n, netz_statusspalten_start, false), QVariant(QString()));
    // This status column stays empty even in a per-net row.
    EXPECT_EQ(zelle(n, netz_statusspalten_start + 2, true), QVariant(QString()));
}

TEST_F(NetzZellenTest, CaptureSchemeNeitherANorBEndsTheRun)
{
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    // The scheme stays 7 for both calls, so only the kind of row decides whether the error is
    // thrown.
    n.setze_erfassungsmodus(7);
    EXPECT_THROW(zelle(n, e_gn_i_schema, true), CQFehler);
    // Not read for rows over several nets.
    EXPECT_EQ(zelle(n, e_gn_i_schema, false), QVariant(QString()));
}

TEST_F(NetzZellenTest, DvgwCheckColumnsAgree)
{
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    CQString text;
    // The direct call supplies the expected result, because whether this sparse net passes depends
    // on the check rules. The test only requires that the columns agree with it.
    const bool fehler = plausi_dvgw_netz(n, text);
    // A number rather than a word, so merging rows adds up the nets with errors; it is therefore
    // filled in rows over several nets as well.
    EXPECT_EQ(zelle(n, 827, false), QVariant(fehler ? 1 : 0));
    EXPECT_EQ(zelle(n, netz_statusspalten_start + 1, true).toString(), QString(fehler ? "Fehler" : "ok"));
    if (fehler) {
        EXPECT_EQ(zelle(n, 828, true).toString(), bereinige_pruefungstext(text));
        // The separator is the visible characters backslash and n, twice, not two real line
        // breaks.
        EXPECT_FALSE(zelle(n, 828, true).toString().endsWith(QStringLiteral("\\n\\n")));
    }
    // The message only in per-net rows.
    EXPECT_EQ(zelle(n, 828, false), QVariant(QString()));
}

TEST_F(NetzZellenTest, FieldValuesRawAndPipelineSum)
{
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    // The expected cells depend on these column types: 0 goes with an integer cell, a positive
    // type with a double cell. If a type changed, the test would stop here rather than at a
    // confusing comparison.
    ASSERT_EQ(CGasmisc::gib_spaltentyp(e_gn_i_anzahl_lv), 0);
    ASSERT_GT(CGasmisc::gib_spaltentyp(e_gn_d_leistung), 0);
    n.setze_uint(e_gn_i_anzahl_lv, 100);
    n.setze_double(e_gn_d_v_stahl1, 10.0);
    n.setze_double(e_gn_d_a_pe1, 1.5);
    n.setze_double(e_gn_d_leistung, 99999999.0);

    EXPECT_EQ(zelle(n, e_gn_i_anzahl_lv, false), QVariant(100));
    // Not set: the marker, as stored.
    EXPECT_EQ(zelle(n, e_gn_d_leistung, false), QVariant(99999999.0));
    // Each net contributes 1, and merging the cells then yields the number of nets in a row.
    EXPECT_EQ(zelle(n, 821, false), QVariant(1));
    // 10.0 supply steel + 1.5 connection PE, the unset fields left out.
    EXPECT_EQ(zelle(n, 829, false), QVariant(11.5));
}

TEST(NetzZellen, MergeSumsNumbersAndKeepsFirstTexts)
{
    struct Fall {
        QVariant zeile, neu, erwartet;
    };
    // An unset side adds nothing, so 2.5 and the marker give 2.5 in either order. Two unset sides
    // give 0, not the marker, so a merged row differs from a row of one record. Texts are not
    // joined; the first one stays.
    const Fall faelle[] = {
        {QVariant(2.5), QVariant(99999999.0), QVariant(2.5)},
        {QVariant(99999999.0), QVariant(2.5), QVariant(2.5)},
        {QVariant(99999999.0), QVariant(99999999.0), QVariant(0.0)},
        {QVariant(3), QVariant(99999999), QVariant(3)},
        {QVariant(99999999), QVariant(99999999), QVariant(0)},
        {QVariant(3), QVariant(4), QVariant(7)},
        {QVariant(QStringLiteral("erst")), QVariant(QStringLiteral("zweit")), QVariant(QStringLiteral("erst"))},
    };
    for (const Fall& f : faelle) {
        std::vector<QVariant> zeile{f.zeile};
        fuehre_zellen_zusammen(zeile, {f.neu});
        EXPECT_EQ(zeile[0], f.erwartet) << f.zeile.toString().toStdString() << " + "
                                        << f.neu.toString().toStdString();
        // QVariant can treat an int and a double of equal value as equal, so the type is compared
        // separately to make sure that integers stay integers.
        EXPECT_EQ(zeile[0].userType(), f.erwartet.userType());
    }
}

TEST(NetzZellen, MergeGoesToTheFirstMatchingRowOnly)
{
    CGasAuswertungen::ZellenMap zeilen;
    CGasAuswertSchluessel a;
    a.fbetreiber = CQString("A");
    a.fjahr = 2024;
    CGasAuswertSchluessel b = a;
    b.fbetreiber = CQString("B");
    // The keys differ only in the operator. The third call finds the row of the first and adds to
    // it, 1 + 1 = 2, while the row of B stays at 1.
    fuege_in_zeilen(zeilen, a, {QVariant(1)});
    fuege_in_zeilen(zeilen, b, {QVariant(1)});
    fuege_in_zeilen(zeilen, a, {QVariant(1)});
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen.at(a)[0], QVariant(2));
    EXPECT_EQ(zeilen.at(b)[0], QVariant(1));
    // An operator left open matches the first row.
    CGasAuswertSchluessel offen = a;
    offen.fbetreiber = CQString();
    fuege_in_zeilen(zeilen, offen, {QVariant(5)});
    // The open key was merged into an existing row; it does not get a row of its own while one
    // matches.
    EXPECT_EQ(zeilen.size(), 2u);
}

TEST(NetzZellen, CheckTextSeparators)
{
    // The doubled backslashes put literal backslash-n characters into the input, while the
    // expected texts hold a real line break. A separator between two messages becomes one break
    // and a trailing one disappears.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"a\\n\\nb\\n\\n", "a\nb"},
        {"a\\n\\nb", "a\nb"},
        {"a\\n\\n", "a"},
        {"ohne", "ohne"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(bereinige_pruefungstext(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
}

TEST_F(NetzZellenTest, OdorisationCellsByDataType)
{
    const CDBTabelle* tabelle = fzugriff.gib_datenstruktur()->gib_tabelle(e_t_odorierung);
    // The table describes the columns and is passed to every call below, so the test stops here if
    // it cannot be found.
    ASSERT_NE(tabelle, nullptr);
    COdorierung* o = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("9870001"), CQString("T1"), 2024));
    o->setze_uint(e_gno_i_anzahl_ha, 12);
    o->setze_double(e_gno_d_gasodor_min1, 2.5);
    o->setze_bool(e_gno_b_gasodor, true);
    o->setze_string(e_gno_s_ersteller, CQString("meier"));
    // The first status column of the odorisation evaluation; ids from here on are not fields of
    // the record.
    const unsigned status = 818;

    EXPECT_EQ(odorierung_zelle(*o, e_gno_i_anzahl_ha, status, false, tabelle), QVariant(12));
    EXPECT_EQ(odorierung_zelle(*o, e_gno_d_gasodor_min1, status, false, tabelle), QVariant(2.5));
    // The maximum was never set on this record, so the cell shows the marker.
    EXPECT_EQ(odorierung_zelle(*o, e_gno_d_gasodor_max1, status, false, tabelle), QVariant(99999999.0));
    EXPECT_EQ(odorierung_zelle(*o, e_gno_b_gasodor, status, false, tabelle).toString(), QStringLiteral("ja"));
    EXPECT_EQ(odorierung_zelle(*o, e_gno_b_scent_e, status, false, tabelle).toString(), QStringLiteral("nein"));
    // The creator comes by data type, also in rows over several nets.
    EXPECT_EQ(odorierung_zelle(*o, e_gno_s_ersteller, status, false, tabelle).toString(), QStringLiteral("meier"));
    EXPECT_EQ(odorierung_zelle(*o, e_gno_r_id, status, false, tabelle), QVariant(QString()));
    // The id is not set by the test, so it is read back from the record.
    EXPECT_EQ(odorierung_zelle(*o, e_gno_r_id, status, true, tabelle), QVariant(o->gib_id()));
    // An unlocked record gives an empty text and not a word for "no", unlike the other boolean
    // columns above.
    EXPECT_EQ(odorierung_zelle(*o, e_gno_b_lock, status, true, tabelle), QVariant(QString()));
    EXPECT_EQ(odorierung_zelle(*o, status + 1, status, false, tabelle), QVariant(QString()));
}

TEST(NetzZellen, CollectorMatchesTheSearchingMerge)
{
    // Keys of one open pattern, repeated, then a key open in the operator
    // that must go to the first matching row as the search does.
    std::vector<CGasAuswertSchluessel> schluessel;
    // The remainders by 7, 3 and 2 repeat together only after 42 steps, so these 40 keys all
    // differ.
    for (int i = 0; i < 40; ++i) {
        CGasAuswertSchluessel k;
        k.fbetreiber = CQString(QString::number(i % 7));
        k.fjahr = 2020 + i % 3;
        k.fdruckstufe = i % 2;
        schluessel.push_back(k);
    }
    // Only the year is filled in, so several of the 2021 rows can match and the result depends on
    // which one is found first.
    CGasAuswertSchluessel offen;
    offen.fjahr = 2021;
    schluessel.push_back(offen);
    // A fully filled key after the open one: the collector must still find the row made at the
    // start.
    schluessel.push_back(schluessel.front());

    CGasAuswertungen::ZellenMap gesucht, gesammelt;
    CZeilensammler sammler(gesammelt);
    int n = 0;
    for (const CGasAuswertSchluessel& k : schluessel) {
        // The running number makes each record's share different, so a record merged into the
        // wrong row changes the sums.
        const std::vector<QVariant> zellen{QVariant(++n), QVariant(1.5)};
        fuege_in_zeilen(gesucht, k, zellen);
        sammler.fuege_hinzu(k, zellen);
    }
    ASSERT_EQ(gesammelt.size(), gesucht.size());
    // Compares keys and cells of the whole maps, with the searching merge as the reference.
    EXPECT_TRUE(gesammelt == gesucht);
}
