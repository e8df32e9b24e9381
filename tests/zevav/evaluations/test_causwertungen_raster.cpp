// The result grid and the row numbers: seq bases that keep the rows year
// by year, the combinations the key mask leaves open, existing rows kept,
// and the variation values written into row keys.
#include "zevav/evaluations/causwertungen.h"

#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/model/cinfobasis.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using auswertung_test::AuswertungTestdaten;

// In a mask NG leaves a component open, in a row key it means unset. A refused variation value
// also ends up as NG in its key field.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// A mask with every component fixed and upar fixed (unit 1).
CASchluessel feste_maske()
{
    CASchluessel f;
    f.evunummer = CQString("Alle");
    f.region = CQString("?");
    f.standort = CQString("?");
    f.netz_nr = CQString("?");
    f.spgruppe = 20;
    f.netzart = 3;
    f.sternpunkt = 0;
    f.erdschluss = 3;
    // The period is the exception: NG does not open it but means no split by period, which gives
    // rows with stime -1. A value such as 27 splits into twelve periods.
    f.stime = NG;
    f.upar = 0;
    f.upar1 = 0;
    f.upar2 = 0;
    f.upar3 = 0;
    return f;
}

class Raster : public AuswertungTestdaten {
protected:
    // SEQ_Space is a setting shared beyond this object. Its value is read before the test body can
    // change it, and the destructor writes it back even when an assertion ended the test early.
    Raster() : a(nullptr, CQString()), fseq_space(ist_seq_space())
    {
        a.auswerteevu = CQString("Alle");
        a.auswertespg = 20;
        a.aktuelle_auswertung = 0;
        a.erg_col = 3;
        a.fawschluessel = feste_maske();
    }
    ~Raster() override { setze_einstellung_wert("/Privat/Auswertung/SEQ_Space", fseq_space); }

    // seq keeps its default, because gib_seq_basis works from the other components. A row entered
    // into erg by hand from this key therefore sorts by that default and not by its place in the
    // grid.
    CASchluessel zeile(uint32_t jahr, int stime, int spg, int art, int stern, int erd) const
    {
        CASchluessel k;
        k.jahr = jahr;
        k.stime = stime;
        k.spgruppe = spg;
        k.netzart = art;
        k.sternpunkt = stern;
        k.erdschluss = erd;
        return k;
    }

    CAuswertungen a;
    bool fseq_space;
};

// ---- seq bases ----

TEST_F(Raster, SeqBasisGewichtetDieOffenenBestandteile)
{
    CASchluessel f = feste_maske();
    f.spgruppe = NG;
    f.sternpunkt = NG;
    // The base can be read as 3 * 100 for group 2 plus 2 * 10 for star point 1, each value counted
    // one up so that a value of 0 still differs from an unset one. Network kind and earth fault
    // are fixed in the mask and add nothing.
    EXPECT_EQ(a.gib_seq_basis(f, zeile(2016, -1, 2, 3, 1, 3)), 320u);
    // A component open in the mask but unset in the row adds nothing.
    EXPECT_EQ(a.gib_seq_basis(f, zeile(2016, -1, 2, 3, NG, 3)), 30u);

    a.b_vari_jahr = true;
    const uint64_t b2016 = a.gib_seq_basis(f, zeile(2016, -1, 3, 3, 1, 3));
    const uint64_t b2017 = a.gib_seq_basis(f, zeile(2017, -1, 1, 3, 1, 3));
    EXPECT_LT(b2016, b2017) << "2016 with group 3 sorts before 2017 with group 1";
}

TEST_F(Raster, EinheitNachTypUndMaske)
{
    // The unit is the room a base leaves for the position of a variation value, which is added to
    // it. It is 1000 when the evaluation type lists such values, and which open field counts
    // depends on the type: upar1 does for type 3 but not for type 0, upar3 for type 4 but not for
    // type 28. Types 5 and 6 have the wide unit even with a fixed mask.
    struct Fall {
        int typ;
        std::function<void(CASchluessel&)> maske;
        uint64_t einheit;
    };
    const std::vector<Fall> faelle = {
        {0, [](CASchluessel&) {}, 1},
        {0, [](CASchluessel& f) { f.upar = NG; }, 1000},
        {0, [](CASchluessel& f) { f.upar1 = NG; }, 1},
        {3, [](CASchluessel& f) { f.upar1 = NG; }, 1000},
        {4, [](CASchluessel& f) { f.upar3 = NG; }, 1000},
        {5, [](CASchluessel&) {}, 1000},
        {6, [](CASchluessel&) {}, 1000},
        {28, [](CASchluessel& f) { f.upar2 = NG; }, 1000},
        {28, [](CASchluessel& f) { f.spar = CQString("?"); }, 1000},
        {28, [](CASchluessel& f) { f.upar3 = NG; }, 1},
    };
    for (const Fall& fall : faelle) {
        a.aktuelle_auswertung = fall.typ;
        CASchluessel f = feste_maske();
        f.erdschluss = NG;
        fall.maske(f);
        // Earth fault 0 adds one unit.
        EXPECT_EQ(a.gib_seq_basis(f, zeile(2016, -1, 2, 3, 0, 0)), fall.einheit) << fall.typ;
    }
}

// Every combination of year, period, voltage, kind, star point and earth
// fault gets a base above the previous one by at least the unit, so that
// neither a later combination nor a variation position below the unit
// reaches into the rows of another year or period.
TEST_F(Raster, SeqBasenFolgenJahrPeriodeSpannungArtSternpunktErdschluss)
{
    struct Fall {
        int stime;
        int perioden;
        bool offene_ursache;
    };
    // Each period kind runs up to its highest number, 12, 53 or 366, since an overflow into the
    // next year would show up at the top end. Both units occur, as the open cause raises the unit
    // from 1 to 1000.
    const std::vector<Fall> faelle = {{NG, 1, false}, {NG, 1, true}, {27, 12, false}, {26, 53, true}, {39, 366, true}};
    a.b_vari_jahr = true;
    for (const Fall& fall : faelle) {
        CASchluessel f = feste_maske();
        f.spgruppe = f.netzart = f.sternpunkt = f.erdschluss = NG;
        f.stime = fall.stime;
        if (fall.offene_ursache) f.upar = NG;
        const uint64_t einheit = fall.offene_ursache ? 1000 : 1;
        uint64_t vorher = 0;
        // The very first base has no predecessor to keep a distance from.
        bool erste = true;
        int fehler = 0;
        for (uint32_t jahr : {2016u, 2017u})
            for (int p = 1; p <= fall.perioden; ++p)
                for (int spg : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13})
                    for (int art : {0, 1, 2, 4})
                        for (int stern : {1, 2, 3, 4, 6, 7})
                            for (int erd : {0, 1, 2, 4}) {
                                const uint64_t b = a.gib_seq_basis(f, zeile(jahr, p, spg, art, stern, erd));
                                // The sum on the right avoids b - vorher, which would wrap around
                                // to a huge unsigned number if a base fell. The counter rises only
                                // on a failure, and only the first four are printed; the check
                                // after the loops still reports the full number, which matters
                                // with 1152 combinations per period.
                                if (!erste && b < vorher + einheit && ++fehler < 5)
                                    ADD_FAILURE() << "stime " << fall.stime << ": " << jahr << "/" << p << "/" << spg
                                                  << "/" << art << "/" << stern << "/" << erd << " base " << b
                                                  << " after " << vorher;
                                vorher = b;
                                erste = false;
                            }
        EXPECT_EQ(fehler, 0) << fall.stime;
    }
}

// ---- the grid ----

TEST_F(Raster, AllesFestGibtEineZeile)
{
    a.auswertejahr = 2015;
    a.fawschluessel.spgruppe = 11;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    ASSERT_EQ(a.erg.size(), 1u);
    const CASchluessel& k = a.erg.begin()->first;
    EXPECT_EQ(k.jahr, 2015u);
    EXPECT_EQ(k.stime, -1);
    EXPECT_EQ(k.spgruppe, 11);
    EXPECT_EQ(k.evunummer, CQString("Alle"));
    EXPECT_EQ(a.erg.begin()->second.size(), 3u);
}

TEST_F(Raster, StartwertNachSeqSpace)
{
    a.auswertejahr = 2015;
    for (bool an : {true, false}) {
        ASSERT_TRUE(setze_einstellung_wert("/Privat/Auswertung/SEQ_Space", an));
        // Needed because existing rows are kept: without it the second pass would still find the
        // start values of the first.
        a.erg.clear();
        a.erzeuge_ergebniszeilen(NG, NG, false, false);
        ASSERT_EQ(a.erg.size(), 1u);
        EXPECT_EQ(a.erg.begin()->second, std::vector<double>(3, an ? 99999999.0 : 0.0));
    }
    // With the last argument true the rows go into ergv, whose values start out invalid instead of
    // as a number.
    a.erzeuge_ergebniszeilen(NG, NG, false, true);
    ASSERT_EQ(a.ergv.size(), 1u);
    ASSERT_EQ(a.ergv.begin()->second.size(), 3u);
    EXPECT_FALSE(a.ergv.begin()->second[0].isValid());
}

TEST_F(Raster, MonateGebenZwoelfZeilenJeKombination)
{
    a.auswertejahr = 2016;
    a.fawschluessel.stime = 27;
    a.fawschluessel.sternpunkt = NG;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    // The open star point has six values, so twelve months give 72 rows.
    ASSERT_EQ(a.erg.size(), 12u * 6u);
    std::map<int, int> je_monat;
    for (const auto& e : a.erg) ++je_monat[e.first.stime];
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(je_monat[m], 6) << m;
    // Map order is seq order: month by month.
    int monat = 0;
    for (const auto& e : a.erg) {
        // Equal months are allowed, as six rows share each one; only a step back would break the
        // order.
        EXPECT_GE(e.first.stime, monat);
        monat = e.first.stime;
    }
}

TEST_F(Raster, OffeneSpannungNachGruppeOderEbene)
{
    a.auswertejahr = 2016;
    a.fawschluessel.spgruppe = NG;
    struct Fall {
        bool gruppe;
        int modus;
        int erste, letzte;
        std::vector<int> werte;
    };
    // Without the group flag the rows carry levels 10 to 13, with it groups 0 to 7. The mode
    // narrows either list, for example mode 1 to levels 10 and 11 or groups 0 to 3, and the first
    // two arguments cut out a range, here groups 2 to 5.
    const std::vector<Fall> faelle = {
        {false, 0, NG, NG, {10, 11, 12, 13}}, {true, 0, NG, NG, {0, 1, 2, 3, 4, 5, 6, 7}},
        {true, 1, NG, NG, {0, 1, 2, 3}},     {true, 2, NG, NG, {1, 2, 3, 4, 5, 6, 7}},
        {true, 0, 2, 5, {2, 3, 4, 5}},       {false, 1, NG, NG, {10, 11}},
    };
    for (const Fall& f : faelle) {
        a.erg.clear();
        a.b_spannungs_gruppe = f.gruppe;
        a.fawschluessel.modus = f.modus;
        a.erzeuge_ergebniszeilen(f.erste, f.letzte, false, false);
        std::vector<int> werte;
        for (const auto& e : a.erg) werte.push_back(e.first.spgruppe);
        // Comparing vectors also checks the order, since erg is walked by seq.
        EXPECT_EQ(werte, f.werte) << f.gruppe << " " << f.modus << " " << f.erste;
    }
}

TEST_F(Raster, JahresvariationUeberDieJahreDerNetzeBleibtJahrweise)
{
    lade_alles();
    // Year 0 together with the year variation takes the years from the loaded networks. These are
    // 2016 and 2017, so 2 years, 8 groups and 6 star points give 96 rows.
    a.auswertejahr = 0;
    a.b_vari_jahr = true;
    a.b_spannungs_gruppe = true;
    a.fawschluessel.spgruppe = NG;
    a.fawschluessel.sternpunkt = NG;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    EXPECT_EQ(a.erg.size(), 2u * 8u * 6u);
    uint32_t jahr = 0;
    std::set<uint32_t> jahre;
    for (const auto& e : a.erg) {
        EXPECT_GE(e.first.jahr, jahr) << "seq " << e.first.seq << " group " << e.first.spgruppe;
        jahr = e.first.jahr;
        jahre.insert(jahr);
    }
    EXPECT_EQ(jahre, (std::set<uint32_t>{2016, 2017}));
}

TEST_F(Raster, OhneNetzjahreKeineZeilen)
{
    a.auswertejahr = 0;
    a.b_vari_jahr = true;
    // No networks are loaded here, so there is no year to vary over, and no substitute row with
    // year 0 appears.
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    EXPECT_TRUE(a.erg.empty());
}

TEST_F(Raster, VorhandeneZeilenBleibenUndWerdenErgaenzt)
{
    a.auswertejahr = 2016;
    a.fawschluessel.sternpunkt = NG;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    ASSERT_EQ(a.erg.size(), 6u);
    // The 7 marks the row, so the second call would be caught both when it adds rows and when it
    // resets existing ones. Only the value is changed, never the key, so the map order holds.
    a.erg.begin()->second[0] = 7.0;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    EXPECT_EQ(a.erg.size(), 6u) << "the second call adds nothing";
    EXPECT_EQ(a.erg.begin()->second[0], 7.0);

    // A row open in the voltage matches every voltage value.
    a.erg.clear();
    CASchluessel alle = zeile(2016, NG, NG, 3, NG, 3);
    // The star point of this row is unset as well, so this one row already covers all 4 * 6
    // combinations the mask opens, and nothing is added.
    a.erg[alle] = {1.0};
    a.fawschluessel.spgruppe = NG;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    EXPECT_EQ(a.erg.size(), 1u);

    // A row fixed in level and star point is completed with all others.
    a.erg.clear();
    // The hand-made row stands for the pair (11, 2), which leaves 23 of the 24 pairs to be
    // created. It keeps its own seq instead of being renumbered, and so stays in front of the
    // generated rows.
    a.erg[zeile(2016, -1, 11, 3, 2, 3)] = {};
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    std::set<std::pair<int, int>> gesehen;
    for (const auto& e : a.erg) gesehen.insert({e.first.spgruppe, e.first.sternpunkt});
    EXPECT_EQ(gesehen.size(), 4u * 6u) << "every level and star point";
    EXPECT_EQ(a.erg.begin()->first.seq, 0) << "the row that was there first";
}

TEST_F(Raster, UrsachenzeilenNachAnlasstyp)
{
    a.auswertejahr = 2016;
    a.fawschluessel.spgruppe = 11;
    a.fawschluessel.upar = NG;
    struct Fall {
        int typ;
        int anlass_typ;
        std::vector<int> upar;
    };
    // The list depends on type and cause type together: cause type 5 gives no row at all under
    // type 3, but the full list of eleven under type 9. Under type 4, cause types 32 and 33 have
    // separate lists that share only 57.
    const std::vector<Fall> faelle = {
        {3, 5, {}},
        {3, 10, {0, 1, 13, 53, 34, 50, 51, 52, 54, 55, 56}},
        {4, 32, {701, 702, 703, 704, 705, 57}},
        {4, 33, {800, 801, 802, 803, 804, 805, 806, 57}},
        {9, 5, {0, 1, 13, 53, 34, 50, 51, 52, 54, 55, 56}},
    };
    for (const Fall& f : faelle) {
        a.erg.clear();
        a.aktuelle_auswertung = f.typ;
        a.anlass_typ = f.anlass_typ;
        a.erzeuge_ergebniszeilen(NG, NG, false, false);
        // Sets are compared, so neither the order of the rows nor a repeated upar is noticed here.
        std::set<int> upar;
        for (const auto& e : a.erg) upar.insert(e.first.upar);
        EXPECT_EQ(upar, std::set<int>(f.upar.begin(), f.upar.end())) << f.typ << " " << f.anlass_typ;
        if (f.typ != 4) continue;
        for (const auto& e : a.erg) {
            // The row number is the base of the combination plus the position of its cause, the
            // same sum setze_anlass forms. Only then does a counted fault land on the row the grid
            // has prepared.
            EXPECT_EQ(static_cast<uint64_t>(e.first.seq),
                      a.gib_seq_basis(a.fawschluessel, e.first) + gib_anlass_position(e.first.upar));
        }
    }
}

TEST_F(Raster, FehlerortzeilenMitIhrerNummer)
{
    a.auswertejahr = 2016;
    a.aktuelle_auswertung = 5;
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    std::vector<CQString> codes;
    for (const auto& e : a.erg) {
        codes.push_back(e.first.spar);
        // Apart from the location nothing is open in the mask, so the base is 0 and seq is the
        // list position alone.
        EXPECT_EQ(static_cast<uint64_t>(e.first.seq), gib_fehlerort_position(e.first.spar));
    }
    // erg is walked by seq, so this also requires the positions to rise in the order of the list.
    EXPECT_EQ(codes, gib_fehlerort_zeilen(true));

    a.erg.clear();
    a.aktuelle_auswertung = 28;
    a.fawschluessel.spar = CQString("?");
    a.erzeuge_ergebniszeilen(NG, NG, false, false);
    std::set<QString> lang;
    for (const auto& e : a.erg) lang.insert(e.first.spar);
    // Type 28 takes the long list of locations but leaves out "009", hence one row fewer than the
    // list has entries.
    EXPECT_EQ(lang.size(), gib_fehlerort_zeilen(false).size() - 1);
    EXPECT_EQ(lang.count(QStringLiteral("009")), 0u);
    EXPECT_EQ(lang.count(QStringLiteral("03C")), 1u);
}

// ---- variation values ----

class Variation : public Raster {};

TEST_F(Variation, Anlassklassen)
{
    struct Fall {
        int key_spg;
        int g;
        int modus;
        int anlass;
        int klasse;  // NG: refused
    };
    // Cause 42 shows what steers the class: at level 11 group 5 gives 50 and group 6 gives 51,
    // while level 10 or mode 2 gives 41 for the same group 5. Group 99 is refused. Other causes
    // are merged, such as 46 and 77 into 55.
    const std::vector<Fall> faelle = {
        {11, 5, 0, 42, 50}, {11, 6, 0, 42, 51}, {11, 2, 0, 86, 52}, {10, 5, 0, 42, 41},
        {11, 5, 2, 42, 41}, {11, 99, 0, 42, NG}, {11, 2, 0, 5, 1},  {11, 2, 0, 20, 13},
        {11, 2, 0, 36, 34}, {11, 2, 0, 65, 0},  {11, 2, 0, 46, 55}, {11, 2, 0, 77, 55},
        {11, 2, 0, 53, 53}, {11, 2, 0, 61, 53}, {11, 2, 0, 54, 54}, {11, 2, 0, 13, 13},
        {11, 2, 0, NG, NG},
    };
    for (const Fall& f : faelle) {
        a.fawschluessel.modus = f.modus;
        CASchluessel k = zeile(2016, -1, f.key_spg, 3, 0, 3);
        // A recognisable start number: a refused call must leave it at 5, although it does set
        // upar to NG.
        k.seq = 5;
        const bool ok = a.setze_anlassklasse(1000, k, f.g, f.anlass);
        EXPECT_EQ(ok, f.klasse != NG) << f.anlass << " " << f.g;
        EXPECT_EQ(k.upar, f.klasse) << f.anlass << " " << f.g;
        EXPECT_EQ(k.seq, ok ? static_cast<int64_t>(1000 + gib_anlassgruppe_position(f.klasse)) : 5);
    }
}

TEST_F(Variation, AnlassStandardUndKunde)
{
    struct Fall {
        int anlass;
        int standard;
        int kunde;
    };
    // The customer mapping is not just a coarser standard one. It merges 1, 8 and 66 into 70, but
    // it also accepts 55 and 84, which the standard refuses. Causes 61 and 99 are refused by both.
    const std::vector<Fall> faelle = {
        {3, 3, 3},    {1, 1, 70},   {8, 8, 70},    {20, 20, 13}, {24, 60, 60}, {30, 30, 26},
        {35, 35, 59}, {36, 59, 59}, {42, 42, 71},  {44, 44, 44}, {47, 55, 55}, {55, NG, 55},
        {84, NG, 84}, {58, 58, 58}, {703, 703, 703}, {62, 62, 26}, {66, 66, 70}, {81, 33, 33},
        {61, NG, NG}, {99, NG, NG},
    };
    CAuswertungen& b = a;
    // The customer mapping needs a ticked setting of class 0 as well as the version, so the
    // parallel setting vectors and their count are filled here.
    b.name_settings_vector << CQString("SEQ");
    b.class_settings_vector << 0u;
    b.checked_settings_vector << true;
    b.num_of_settings = 1;
    // The order matters: the loop ends with version 25 set, and the last check of this test relies
    // on that.
    for (bool kunde : {false, true}) {
        setze_kundenversion(kunde ? 25 : 0);
        for (const Fall& f : faelle) {
            CASchluessel k;
            const int erwartet = kunde ? f.kunde : f.standard;
            EXPECT_EQ(b.setze_anlass(2000, k, f.anlass), erwartet != NG) << f.anlass << " " << kunde;
            EXPECT_EQ(k.upar, erwartet) << f.anlass << " " << kunde;
            if (erwartet != NG) {
                EXPECT_EQ(k.seq, static_cast<int64_t>(2000 + gib_anlass_position(erwartet)));
            }
        }
    }
    // Version 25 without the SEQ setting maps as the standard.
    b.checked_settings_vector[0] = false;
    CASchluessel k;
    // Cause 1 stays 1 here, where the customer mapping in the loop gave 70.
    EXPECT_TRUE(b.setze_anlass(0, k, 1));
    EXPECT_EQ(k.upar, 1);
}

TEST_F(Variation, Zusatzparameter)
{
    struct Fall {
        int feld;  // 1, 2, 3
        int wert;
        int erwartet;
    };
    // Some values are redirected and others refused: in field 1 the value 25 becomes 59 while 20
    // and 60 are refused, in field 2 both 0 and 3 become 17 while 15 and 23 are refused. Field 3
    // takes its values unchanged.
    const std::vector<Fall> faelle = {
        {1, 3, 3},   {1, 19, 19}, {1, 25, 59}, {1, 28, 28}, {1, 56, 56}, {1, 20, NG}, {1, 60, NG},
        {2, 3, 17},  {2, 0, 17},  {2, 14, 14}, {2, 15, NG}, {2, 22, 22}, {2, 23, NG},
        {3, 4, 4},   {3, 0, 0},   {3, NG, NG},
    };
    for (const Fall& f : faelle) {
        CASchluessel k;
        k.seq = 9;
        bool ok = false;
        int32_t wert = NG;
        uint64_t position = 0;
        switch (f.feld) {
        case 1:
            ok = a.setze_upar1(100, k, f.wert);
            wert = k.upar1;
            // The position belongs to the mapped value, not to the one passed in: 25 is numbered
            // as 59. It is looked up only on success, because NG has no row.
            if (ok) position = gib_auswirkung_position(f.erwartet);
            break;
        case 2:
            ok = a.setze_upar2(100, k, f.wert);
            wert = k.upar2;
            if (ok) position = gib_fehlerart_position(f.erwartet);
            break;
        default:
            ok = a.setze_upar3(100, k, f.wert);
            wert = k.upar3;
            // Field 3 uses no position list, the value itself is the offset: 4 gives 104.
            if (ok) position = static_cast<uint64_t>(f.erwartet);
            break;
        }
        EXPECT_EQ(ok, f.erwartet != NG) << f.feld << " " << f.wert;
        EXPECT_EQ(wert, f.erwartet) << f.feld << " " << f.wert;
        EXPECT_EQ(k.seq, ok ? static_cast<int64_t>(100 + position) : 9) << f.feld << " " << f.wert;
    }
}

TEST_F(Variation, Fehlerortcodes)
{
    struct Fall {
        const char* code;
        bool ok;
        const char* ergebnis;
    };
    // Codes are reduced to the row they are counted in, so "K03" and "T73" both end in "M_3". A
    // refusal does not guarantee an unchanged code: "803" and "801" return false but leave "006"
    // in the key, so callers must go by the return value.
    const std::vector<Fall> faelle = {
        {"003", true, "003"}, {"009", true, "009"}, {"030", true, "03H"}, {"03C", true, "03C"},
        {"900", true, "006"}, {"920", true, "006"}, {"910", true, "007"}, {"940", true, "003"},
        {"970", true, "003"}, {"V00", false, "V00"}, {"K03", true, "M_3"}, {"503", true, "2_3"},
        {"T73", true, "M_3"}, {"K01", true, "K0_"}, {"T71", true, "T7_"}, {"201", true, "20_"},
        {"K02", false, "K02"}, {"221", false, "221"}, {"T01", false, "T01"}, {"701", false, "701"},
        {"803", false, "006"}, {"801", false, "006"}, {"X01", false, "X01"},
    };
    for (const Fall& f : faelle) {
        CASchluessel k;
        k.spar = CQString(f.code);
        k.seq = 3;
        EXPECT_EQ(a.setze_fe_code(500, k), f.ok) << f.code;
        EXPECT_EQ(k.spar, CQString(f.ergebnis)) << f.code;
        if (f.ok) {
            // The position is that of the mapped code, so "900" gets the number of "006".
            EXPECT_EQ(k.seq, static_cast<int64_t>(500 + gib_fehlerort_position(k.spar))) << f.code;
        }
    }
    CASchluessel leer;
    leer.seq = 3;
    EXPECT_FALSE(a.setze_fe_code(500, leer));
    EXPECT_EQ(leer.seq, 3);

    // The coded variant takes its codes as they are.
    setze_nicht_variante_23(false);
    CASchluessel k;
    k.spar = CQString("K02");
    // The same code was refused in the table above; with this switch off it is accepted without
    // any mapping.
    EXPECT_TRUE(a.setze_fe_code(500, k));
    EXPECT_EQ(k.spar, CQString("K02"));
}

TEST_F(Variation, AnlasstextNachCodeOderPosition)
{
    CInfoBasis* katalog = finde_infobasis(CQString("Stoerungsanlass_B"));
    ASSERT_TRUE(katalog);
    // The catalogue is shared, so its entries are copied before the test replaces them and put
    // back at the end. After the replacement only EXPECT checks follow, so a failed case does not
    // skip the restore.
    const CInfoEintraege vorher = katalog->eintraege();
    CInfoEintraege eintraege(3);
    eintraege[0].fcode = CQString("#1");
    eintraege[1].fcode = CQString("A1");
    eintraege[2].fcode = CQString("B7");
    katalog->setze_eintraege(eintraege);
    struct Fall {
        const char* code;
        int position;
        int seq;  // -1: refused
        const char* spar;
    };
    // Positions count from 1: "B7" is the third entry, so seq becomes 10 + 3 = 13. "G4" is not
    // among the three entries but holds the position right after the last one, 4; position 5 and
    // the unknown code "Z9" are refused.
    const std::vector<Fall> faelle = {
        {"B7", -1, 3, "B7"}, {"G4", -1, 4, "G4"}, {"", 2, 2, "A1"}, {"", 4, 4, "G4"},
        {"", 5, -1, ""},     {"", -1, -1, ""},    {"Z9", -1, -1, ""},
    };
    for (const Fall& f : faelle) {
        CASchluessel k;
        // A value other than NG shows both outcomes: success replaces it with NG, because the row
        // is then identified by spar, and a refusal leaves the 12.
        k.upar = 12;
        const bool ok = a.setze_anlass_text(10, k, CQString(f.code), f.position);
        EXPECT_EQ(ok, f.seq >= 0) << f.code << " " << f.position;
        EXPECT_EQ(k.spar, CQString(f.spar)) << f.code << " " << f.position;
        EXPECT_EQ(k.seq, ok ? 10 + f.seq : 0);
        EXPECT_EQ(k.upar, ok ? NG : 12);
    }
    katalog->setze_eintraege(vorher);
}

}  // namespace
