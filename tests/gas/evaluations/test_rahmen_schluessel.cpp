// Row keys of the gas evaluations: wildcard match, report order, row
// numbers, and the row export and column description of the evaluation.

#include "gas/evaluations/cgasauswertungen.h"

#include "gas/model/cgasschluessel.h"
#include "tests/evaluations/kundenversion_testhilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the row key of the gas evaluations and what rests on it: matching keys with open parts,
// the order in which a map keeps the rows, the number computed from a key, and walking the rows
// column by column. The tests build their keys with one helper and compare with values worked out
// by hand. A small subclass supplies the heading and the number format that the columns need.
constexpr int kOffen = 99999999;

// The parameters stand in the order in which keys are sorted. Parts without a parameter, such as
// fwert1 to fwert4, keep their defaults; the period is open unless given.
CGasAuswertSchluessel schluessel(int stufe, const char* evu, const char* netz, int jahr, int periode = kOffen)
{
    CGasAuswertSchluessel k;
    k.fdruckstufe = stufe;
    k.fbetreiber = CQString(evu);
    k.fnetznr = CQString(netz);
    k.fjahr = jahr;
    k.fperiode = periode;
    return k;
}

class CRahmenAuswertung : public CGasAuswertungen {
public:
    CRahmenAuswertung() : CGasAuswertungen(nullptr, CQString()) {}
    CQString gib_aktive_ueberschrift(int) override { return CQString("Anzahl"); }
    // Two different formats, so that the two result columns get different column types in the
    // export test.
    int gib_aktives_format(int i) override { return i == 0 ? 0 : 2; }
};

TEST(GasRahmenSchluessel, VorgabeUndAusSatzschluessel)
{
    const CGasAuswertSchluessel leer;
    EXPECT_EQ(leer.fdruckstufe, kOffen);
    EXPECT_EQ(leer.fjahr, 0);
    EXPECT_EQ(leer.fperiode, 0);
    EXPECT_EQ(leer.fwert1, kOffen);
    EXPECT_EQ(leer.fwert4, kOffen);

    const CGasAuswertSchluessel k(CGasSchluessel(12, CQString("E1"), CQString("007"), 2021));
    EXPECT_EQ(k.fdruckstufe, 12);
    EXPECT_EQ(QString(k.fbetreiber), QStringLiteral("E1"));
    EXPECT_EQ(QString(k.fnetznr), QStringLiteral("007"));
    EXPECT_EQ(k.fjahr, 2021);
    // A key made from a record key has an open period, while the default key above has period 0.
    EXPECT_EQ(k.fperiode, kOffen);
    EXPECT_EQ(k.fzeilennr, 0u);
    EXPECT_EQ(k.fstatistikart, 0);
}

TEST(GasRahmenSchluessel, PasstZuMitPlatzhalternAufJederSeite)
{
    const CGasAuswertSchluessel a = schluessel(2, "E1", "001", 2020, 3);
    struct Fall {
        CGasAuswertSchluessel b;
        bool passt;
    };
    std::vector<Fall> faelle;
    faelle.push_back({schluessel(2, "E1", "001", 2020, 3), true});
    // Each part is open in its own way: stage and period with kOffen, the texts when empty, the
    // year with 0.
    faelle.push_back({schluessel(kOffen, "", "", 0, kOffen), true});
    faelle.push_back({schluessel(3, "E1", "001", 2020, 3), false});
    faelle.push_back({schluessel(2, "E2", "001", 2020, 3), false});
    faelle.push_back({schluessel(2, "E1", "002", 2020, 3), false});
    faelle.push_back({schluessel(2, "E1", "001", 2021, 3), false});
    faelle.push_back({schluessel(2, "E1", "001", 2020, 4), false});
    CGasAuswertSchluessel zeile = a;
    zeile.fzeilennr = 77;  // never compared
    faelle.push_back({zeile, true});
    CGasAuswertSchluessel art = a;
    art.fstatistikart = 2;
    faelle.push_back({art, true});  // 0 on a's side is open
    CGasAuswertSchluessel wert = a;
    wert.fwert2 = 5;
    faelle.push_back({wert, true});
    CGasAuswertSchluessel text = a;
    text.ftext = CQString("G-1");
    faelle.push_back({text, true});
    for (size_t i = 0; i < faelle.size(); ++i) {
        // Each pair is tested in both directions, since the open part may stand on either side.
        EXPECT_EQ(a.passt_zu(faelle[i].b), faelle[i].passt) << "Fall " << i;
        EXPECT_EQ(faelle[i].b.passt_zu(a), faelle[i].passt) << "Fall " << i << " umgekehrt";
    }
    // A value refuses a match only when both sides are filled and differ, here 1 against 2; with
    // one side open, as for fwert2 above, the keys match.
    CGasAuswertSchluessel w1 = a, w2 = a;
    w1.fwert3 = 1;
    w2.fwert3 = 2;
    EXPECT_FALSE(w1.passt_zu(w2));
}

// Every part descends except the period, which ascends within one year.
TEST(GasRahmenSchluessel, ReihenfolgeDerZeilen)
{
    CGasAuswertungen::WerteMap zeilen;
    const std::vector<CGasAuswertSchluessel> eingabe = {
        schluessel(1, "E1", "001", 2020, 2), schluessel(1, "E1", "001", 2020, 1), schluessel(1, "E1", "001", 2021, 1),
        schluessel(1, "E2", "001", 2020, 1), schluessel(4, "E1", "001", 2020, 1), schluessel(1, "E1", "002", 2020, 1),
    };
    for (const auto& k : eingabe) zeilen[k] = {1.0};
    // Keys that compare as equal would share one entry, so six rows show that the order tells all
    // six keys apart.
    ASSERT_EQ(zeilen.size(), eingabe.size());
    std::vector<CGasAuswertSchluessel> reihe;
    for (const auto& z : zeilen) reihe.push_back(z.first);
    // The first differing part decides: stage 4 comes before 1 although its operator is the lower
    // E1, and network 002 with 2020 comes before 001 with 2021. In the last two rows only the
    // period differs, and 1 precedes 2.
    const std::vector<CGasAuswertSchluessel> erwartet = {
        schluessel(4, "E1", "001", 2020, 1), schluessel(1, "E2", "001", 2020, 1), schluessel(1, "E1", "002", 2020, 1),
        schluessel(1, "E1", "001", 2021, 1), schluessel(1, "E1", "001", 2020, 1), schluessel(1, "E1", "001", 2020, 2),
    };
    EXPECT_EQ(reihe, erwartet);

    // Equal in all but one of the four numbers: still two rows.
    CGasAuswertSchluessel a = schluessel(1, "E1", "001", 2020, 1), b = a;
    b.fwert4 = 3;
    // If neither key were smaller, the map would take them for the same row and keep only one.
    EXPECT_TRUE(a < b || b < a);
    EXPECT_FALSE(a < a);
}

// Row numbers by hand: (year - 1990) * 10^8, + (stage + 1) * 10^6 when the
// template leaves the stage open, + (period + 1) * 10^5 with a period.
TEST(GasRahmenSchluessel, ZeilennummerNachVorlage)
{
    KundenversionFuerTest version{11};
    CRahmenAuswertung a;
    a.ffiltersatz = CGasAuswertSchluessel();
    a.ffiltersatz.fperiode = kOffen;
    // 2020 gives 30 * 10^8, and the open stage in the template adds (2 + 1) * 10^6.
    EXPECT_EQ(a.gib_zeilennummer(schluessel(2, "E1", "", 2020)), 3000000000u + 3000000u);
    // A year of 0 and an open stage add nothing, so the number is 0 instead of a negative value
    // wrapped around.
    EXPECT_EQ(a.gib_zeilennummer(schluessel(kOffen, "E1", "", 0)), 0u);
    a.ffiltersatz.fdruckstufe = 2;
    a.ffiltersatz.fperiode = 12;
    // 2001 gives 11 * 10^8 and period 3 adds 4 * 10^5. The stage adds nothing, because the
    // template now fixes it at 2.
    EXPECT_EQ(a.gib_zeilennummer(schluessel(2, "E1", "", 2001, 3)), 1100000000u + 400000u);
    // 2033: 43 * 10^8 = 4 300 000 000 wraps to 4 300 000 000 - 2^32 = 5 032 704.
    a.ffiltersatz.fperiode = kOffen;
    EXPECT_EQ(a.gib_zeilennummer(schluessel(2, "E1", "", 2033)), 5032704u);
}

// Key columns operator, year, network number and month, then the numbers.
TEST(GasRahmenSchluessel, ZeilenexportUndSpalten)
{
    KundenversionFuerTest version{11};
    CRahmenAuswertung a;
    // Counts and types must be set before baue_spalten, which derives the columns from them: 4 key
    // columns and 2 result columns make 6, and the sums start at index 4.
    a.var_col = 4;
    a.var_typ = {1, 2, 5, 12};
    a.erg_col = 2;
    a.baue_spalten();
    ASSERT_EQ(a.gib_anzahl_spalten(), 6);
    EXPECT_EQ(a.gib_start_summenspalte(), 4);
    // Year: whole number (2); other key columns text (10); format 0 -> 2, 2 -> 6.
    EXPECT_EQ(a.gib_spaltentyp(0), 10u);
    EXPECT_EQ(a.gib_spaltentyp(1), 2u);
    EXPECT_EQ(a.gib_spaltentyp(4), 2u);
    EXPECT_EQ(a.gib_spaltentyp(5), 6u);
    EXPECT_FALSE(a.ist_summenspalte(1));
    EXPECT_EQ(QString(a.gib_spaltenname(4)), QStringLiteral("Anzahl"));

    a.fwerte[schluessel(2, "E1", "003", 2020, 3)] = {4.0, 1.5};
    a.fwerte[schluessel(2, "E1", "003", 2020, 0)] = {1.0, 2.5};
    a.num_of_rows = 2;
    // gib_wert reads from the current row, so erste_zeile has to come before it and naechste_zeile
    // before the values of the second row.
    ASSERT_TRUE(a.erste_zeile());
    // Period 0 counts as unset: ascending order puts it first.
    EXPECT_EQ(a.gib_wert(0).toString(), QStringLiteral("E1"));
    EXPECT_EQ(a.gib_wert(1).toInt(), 2020);
    EXPECT_EQ(a.gib_wert(2).toString(), QStringLiteral("003"));
    EXPECT_EQ(a.gib_wert(4).toDouble(), 1.0);
    ASSERT_TRUE(a.naechste_zeile());
    // Period 3 appears as text with two digits and an underscore in front; the rest of the text is
    // not tied down here.
    EXPECT_TRUE(a.gib_wert(3).toString().startsWith(QStringLiteral("03_")));
    EXPECT_EQ(a.gib_wert(5).toDouble(), 1.5);
    EXPECT_FALSE(a.naechste_zeile());

    // The walk goes by num_of_rows, not by the map: fwerte still holds two rows, yet there is no
    // first one.
    a.num_of_rows = 0;
    EXPECT_FALSE(a.erste_zeile());
}

TEST(GasRahmenSchluessel, NamenTitelUndSpaltenAusserhalb)
{
    KundenversionFuerTest version{11};
    CRahmenAuswertung a;
    a.setze_auswertungsnummer(1);
    EXPECT_EQ(QString(a.gib_auswertungsname()), QStringLiteral("Störungsliste"));
    EXPECT_EQ(QString(a.gib_titel()), QStringLiteral("Auswertung Störungsliste"));
    // A name set here takes precedence over the one that comes from the number, and the title
    // follows at once.
    a.sauswertungsname = CQString("Meine Liste");
    EXPECT_EQ(QString(a.gib_titel()), QStringLiteral("Auswertung Meine Liste"));
    // No columns have been set, so index 0 is as far out of range as -1. Texts answer with
    // question marks and the format with 0.
    EXPECT_EQ(QString(a.gib_ergebnisbedeutung(-1)), QStringLiteral("???"));
    EXPECT_EQ(QString(a.gib_ergebnisvariable(0)), QStringLiteral("???"));
    EXPECT_EQ(QString(a.gib_gruppierungsueberschrift(0)), QStringLiteral("???"));
    EXPECT_EQ(a.gib_gruppierungsformat(0), 0);
}

}  // namespace
