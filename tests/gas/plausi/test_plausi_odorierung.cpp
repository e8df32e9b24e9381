// The odorisation rules: measurement series per used odorant and the days
// of use against the days of the record's year.
#include "gas/model/codorierung.h"
#include "gas/plausi/gas_plausi.h"

#include "tests/gas/plausi/gas_plausi_testumgebung.h"

namespace {

using orvesta::test::GasPlausiTest;
using orvesta::test::regelcodes;

// Builds odorisation records and fills single odorants with valid data, so that a test only has to
// choose periods or spoil a value.
class GasOdorierungRegeln : public GasPlausiTest {
protected:
    std::unique_ptr<COdorierung> odorierung(int jahr)
    {
        return std::make_unique<COdorierung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), jahr));
    }
    // Odorant index i (0 Gasodor S-Free ... 6 Tetrahydrothiophen) used over
    // the period with valid series.
    static void verwende(COdorierung& o, int i, const CZeitVDN& von, const CZeitVDN& bis)
    {
        // Adding i to the first column of a block works only while the odorants stand in the same
        // order, without gaps, in every block.
        o.setze_bool(e_gno_b_gasodor + i, true);
        o.setze_zeit(e_gno_v_gasodor_v + i, von);
        o.setze_zeit(e_gno_v_gasodor_b + i, bis);
        for (int reihe : {0, 1}) {
            // Distance from a column of series 1 to its partner in series 2. Minimum, mean and
            // maximum must all be laid out with this same distance.
            const int versatz = reihe * (e_gno_d_gasodor_min2 - e_gno_d_gasodor_min1);
            // 1 < 2 < 3 satisfies the strict order the rules demand.
            o.setze_double(e_gno_d_gasodor_min1 + versatz + i, 1.0);
            o.setze_double(e_gno_d_gasodor_m1 + versatz + i, 2.0);
            o.setze_double(e_gno_d_gasodor_max1 + versatz + i, 3.0);
        }
    }
    static CZeitVDN tag(int t, int m, int j) { return CZeitVDN(t, m, j, 0, 0, 0, 0); }
};

TEST_F(GasOdorierungRegeln, OhneOdoriermittelZuWenigeTage)
{
    auto o = odorierung(2021);
    CQString text;
    // True means that a rule was broken. Without an odorant the sum is 0 days, too few for any
    // year.
    EXPECT_TRUE(pruefe_plausibilitaet(*o, text));
    EXPECT_EQ(regelcodes(text), QStringList{"DVGW33"});
    EXPECT_EQ(o->gib_pstatus(), 2);
    EXPECT_EQ(o->gib_plausi_ergebnisse().at(1), false);
}

TEST_F(GasOdorierungRegeln, GanzesJahrIstPlausibel)
{
    // A common year and a leap year. First and last day both count: 1 January to 31 December must
    // come to 365 days in 2021 and 366 in 2020.
    for (int jahr : {2021, 2020}) {
        auto o = odorierung(jahr);
        verwende(*o, 6, tag(1, 1, jahr), tag(31, 12, jahr));
        setze_globalen_schreibschutz(true);
        CQString text;
        EXPECT_FALSE(pruefe_plausibilitaet(*o, text)) << jahr;
        EXPECT_TRUE(text.isEmpty()) << jahr;
        EXPECT_EQ(o->gib_pstatus(), 1) << jahr;
        EXPECT_EQ(o->gib_int(e_gno_i_pstatus), 1) << jahr;
        EXPECT_EQ(o->gib_plausi_ergebnisse().at(1), true) << jahr;
    }
}

TEST_F(GasOdorierungRegeln, Tagesfaelle)
{
    struct SFall {
        const char* name;
        std::function<void(COdorierung&)> belege;
        QStringList codes;
    };
    // All periods lie in 2020, so exactly 366 days are needed. Ending on 30 December gives 365 and
    // therefore DVGW33.
    const std::vector<SFall> faelle = {
        {"Schaltjahr bis 30.12.", [](COdorierung& o) { verwende(o, 0, tag(1, 1, 2020), tag(30, 12, 2020)); },
         {"DVGW33"}},
        {"überlappende Zeiträume",
         [](COdorierung& o) {
             verwende(o, 0, tag(1, 1, 2020), tag(30, 6, 2020));
             // June is counted twice: 182 + 214 = 396 days, 30 more than the year has.
             verwende(o, 1, tag(1, 6, 2020), tag(31, 12, 2020));
         },
         {"DVGW34"}},
        {"umgekehrter Zeitraum senkt die Summe",
         [](COdorierung& o) {
             verwende(o, 0, tag(1, 1, 2020), tag(31, 12, 2020));
             // The end lies before the start, so the period counts negative and pulls the full 366
             // days below the target.
             verwende(o, 1, tag(10, 1, 2020), tag(1, 1, 2020));
         },
         {"DVGW33"}},
        {"nicht verwendetes Mittel zählt nicht",
         [](COdorierung& o) {
             verwende(o, 0, tag(1, 1, 2020), tag(31, 12, 2020));
             verwende(o, 2, tag(1, 1, 2020), tag(31, 12, 2020));
             // Once the flag is off, neither the second full year nor the unset mean written next
             // may have any effect.
             o.setze_bool(e_gno_b_scent_tb, false);
             o.setze_double(e_gno_d_scent_tb_m1, 99999999.0);
         },
         {}},
    };
    for (const SFall& fall : faelle) {
        auto o = odorierung(2020);
        fall.belege(*o);
        CQString text;
        EXPECT_EQ(pruefe_plausibilitaet(*o, text), !fall.codes.isEmpty()) << fall.name;
        EXPECT_EQ(regelcodes(text), fall.codes) << fall.name;
    }
}

TEST_F(GasOdorierungRegeln, MessreihenStrengGeordnet)
{
    auto o = odorierung(2021);
    // A full year keeps the day rules silent, so the text holds series messages only.
    verwende(*o, 3, tag(1, 1, 2021), tag(31, 12, 2021));
    o->setze_double(e_gno_d_spotl_05_min1, 2.0); // minimum equals the mean
    // Spoils series 2 in another way, by an unset mean. Each series gets its own message, which
    // names the odorant and the series.
    o->setze_double(e_gno_d_spotl_05_m2, 99999999.0);
    CQString text;
    EXPECT_TRUE(pruefe_plausibilitaet(*o, text));
    EXPECT_EQ(QString(text),
              QString("DVGW35 : Odoriermittel Spotleak 1005: Messreihe 1 ist unvollständig oder Minimum, Mittel und "
                      "Maximum passen nicht zueinander.\\n\\n"
                      "DVGW35 : Odoriermittel Spotleak 1005: Messreihe 2 ist unvollständig oder Minimum, Mittel und "
                      "Maximum passen nicht zueinander.\\n\\n"));
    EXPECT_EQ(o->gib_pstatus(), 2);
}

} // namespace
