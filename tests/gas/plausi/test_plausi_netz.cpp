// The rule sets of a gas net: BNetzA, DVGW (schemes and G 410 (A)) and
// statistics, each rule by its code over the shipped net catalogues.
#include "gas/plausi/gas_plausi.h"

#include "tests/gas/plausi/gas_plausi_testumgebung.h"
#include "tests/support/logmitschnitt.h"

#include <functional>

namespace {

using orvesta::test::GasPlausiTest;
using orvesta::test::regelcodes;

// A number field holding this value counts as not set. The tables write the same number as an
// integer for a missing pressure stage or scheme.
constexpr double unset = 99999999.0;

// One net and what a rule set must say about it. Year, pressure stage and scheme go into building
// the net; belege then changes its fields.
struct SNetzFall {
    const char* name;
    int jahr;
    int druckstufe;
    int schema;
    // May be nullptr, which leaves the net exactly as it was built.
    std::function<void(CGasNetz&)> belege;
    // Expected codes in reporting order. An empty list means the rule set must find nothing.
    QStringList codes;
};

class GasNetzRegeln : public GasPlausiTest {
protected:
    // Runs any of the rule sets, as they share one signature. The verdict is checked here and the
    // codes go back to the caller, so a case fails if either of them is wrong.
    QStringList pruefe(const SNetzFall& fall, bool (*regelsatz)(CGasNetz&, CQString&))
    {
        auto n = netz(fall.jahr, fall.druckstufe, fall.schema);
        // Calling an empty std::function would throw, hence the test.
        if (fall.belege) fall.belege(*n);
        CQString text;
        // These functions return true when something is wrong, the reverse of plausi_meldung.
        const bool fehler = regelsatz(*n, text);
        EXPECT_EQ(fehler, !fall.codes.isEmpty()) << fall.name;
        return regelcodes(text);
    }
};

// Valid BNetzA figures apart from what a case changes.
void bna_gueltig(CGasNetz& n)
{
    // A new net lacks these three entries and gets BNA9, BNA17 and BNA18. Filling them removes all
    // three codes, so a case shows only the fault it adds.
    n.setze_int(e_gn_i_anzahl_lv, 10);
    n.setze_string(e_gn_s_bnaevunummer, CQString("12000000"));
    n.setze_string(e_gn_s_bnanummer, CQString("1"));
}

TEST_F(GasNetzRegeln, BnetzaRegeln)
{
    // Limits are tested on both sides: operator number 12099999 passes and 12100000 gives BNA19;
    // net numbers 1 and 99 pass while 0, 100 and -5 give BNA20. An unset pressure stage gives BNA4
    // and BNA7, an unknown one such as 7 only BNA7.
    const std::vector<SNetzFall> faelle = {
        {"gültig", 2010, 2, 0, bna_gueltig, {}},
        {"neues Netz", 2010, 2, 0, nullptr, {"BNA9", "BNA17", "BNA18"}},
        {"alles ungesetzt", 2010, 2, 0,
         [](CGasNetz& n) {
             // Adds BNA11, BNA13 and BNA15 to the three codes of a new net, so these figures are
             // not unset when a net is built.
             for (int s : {e_gn_d_kapa_vorgel_nb, e_gn_d_leistung, e_gn_d_kapa_nachgel_nb}) n.setze_double(s, unset);
         },
         {"BNA9", "BNA11", "BNA13", "BNA15", "BNA17", "BNA18"}},
        {"negativ", 2010, 3, 0,
         [](CGasNetz& n) {
             // Has to come first: it sets the number of final consumers to 10, which would hide
             // the -1 written next.
             bna_gueltig(n);
             n.setze_int(e_gn_i_anzahl_lv, -1);
             // A negative figure has a different code from an unset one, for example BNA12 instead
             // of BNA11.
             for (int s : {e_gn_d_kapa_vorgel_nb, e_gn_d_leistung, e_gn_d_kapa_nachgel_nb}) n.setze_double(s, -0.5);
         },
         {"BNA10", "BNA12", "BNA14", "BNA16"}},
        {"Druckstufe 1 ohne Leistungsregeln", 2010, 1, 0,
         [](CGasNetz& n) {
             bna_gueltig(n);
             // Unset and negative figures that give codes at stages 2 and 3 are accepted at stage
             // 1.
             n.setze_double(e_gn_d_leistung, unset);
             n.setze_double(e_gn_d_kapa_nachgel_nb, -1);
         },
         {}},
        {"Druckstufe ungesetzt", 2010, 99999999, 0, bna_gueltig, {"BNA4", "BNA7"}},
        {"Druckstufe 7", 2010, 7, 0, bna_gueltig, {"BNA7"}},
        {"Jahr 2003, ohne Betreiber", 2003, 2, 0, bna_gueltig, {"BNA3"}},
        {"BNetzA-Betreiber obere Grenze", 2010, 2, 0,
         [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnaevunummer, CQString("12099999")); }, {}},
        {"BNetzA-Betreiber zu gross", 2010, 2, 0,
         [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnaevunummer, CQString("12100000")); }, {"BNA19"}},
        {"BNetzA-Betreiber Buchstaben", 2010, 2, 0,
         [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnaevunummer, CQString("abc")); }, {"BNA19"}},
        {"BNetzA-Netz 99", 2010, 2, 0,
         [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnanummer, CQString("99")); }, {}},
        {"BNetzA-Netz 0", 2010, 2, 0, [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnanummer, CQString("0")); },
         {"BNA20"}},
        {"BNetzA-Netz 100", 2010, 2, 0,
         [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnanummer, CQString("100")); }, {"BNA20"}},
        {"BNetzA-Netz -5", 2010, 2, 0,
         [](CGasNetz& n) { bna_gueltig(n), n.setze_string(e_gn_s_bnanummer, CQString("-5")); }, {"BNA20"}},
    };
    for (const SNetzFall& fall : faelle) EXPECT_EQ(pruefe(fall, &plausi_bna), fall.codes) << fall.name;
}

TEST_F(GasNetzRegeln, BnetzaOhneBetreibernummer)
{
    // Built directly from a key with an empty operator number, the one thing this test needs to be
    // missing.
    auto n = std::make_unique<CGasNetz>(CGasSchluessel(2, CQString(), CQString("00001"), 2010));
    bna_gueltig(*n);
    CQString text;
    EXPECT_TRUE(plausi_bna(*n, text));
    // Comparing the whole text also proves that no second message follows. The ending is written
    // as backslash and n, not as line breaks.
    EXPECT_EQ(QString(text), QString("BNA1 : Die Netzbetreibernummer fehlt.\\n\\n"));
}

TEST_F(GasNetzRegeln, UnbekannteDruckstufeWirdProtokolliert)
{
    // The capture has to exist before the check runs, or the log line would be missed.
    orvesta::test::CLogMitschnitt log;
    auto n = netz(2010, 7);
    CQString text;
    plausi_bna(*n, text);
    // The wording is matched letter for letter against the log, so it must change together with
    // the logged text.
    EXPECT_TRUE(log.zeilen.join('\n').contains("Druckstufe: Aufzaehlungstyp nicht beruecksichigt"));
}

// Both house-connection sums and both pipeline sums as given.
std::function<void(CGasNetz&)> summen(double ha_dn, double ha_werkstoff, double ltg_dn, double ltg_werkstoff,
                                      double ltg_baujahr = -1, double ha_baujahr = -1, double mop = -1)
{
    // Captures by value, because the function object is called long after the parameters of summen
    // are gone.
    return [=](CGasNetz& n) {
        n.setze_double(e_gn_d_lhadnx, ha_dn);
        n.setze_double(e_gn_d_lhawerkstoffx, ha_werkstoff);
        // A negative argument means "same as the diameter sum", so a case names only the sum that
        // should deviate. summen(100, 90, 0, 0, -1, 5) gives house connections 100 by diameter, 90
        // by material and 5 by year, and leaves all pipeline sums at 0.
        n.setze_double(e_gn_d_lhabaujahrx, ha_baujahr < 0 ? ha_dn : ha_baujahr);
        n.setze_double(e_gn_d_ldn1000, ltg_dn);
        n.setze_double(e_gn_d_lwerkstoffx, ltg_werkstoff);
        n.setze_double(e_gn_d_lbaujahrx, ltg_baujahr < 0 ? ltg_dn : ltg_baujahr);
        n.setze_double(e_gn_d_l100, mop < 0 ? ltg_dn : mop);
        // A nominal pressure that is set keeps DVGW5 and DVGW6 out of the results.
        n.setze_double(e_gn_d_nenndruck, 1.0);
    };
}

TEST_F(GasNetzRegeln, DvgwRegeln)
{
    // Lengths split by diameter, material, year or pressure must give the same sum, with a
    // tolerance: 100.00 against 100.01 passes, against 100.02 gives DVGW30. Year and pressure
    // stage decide which sums are compared: years of house connections count in 2017 but not in
    // 2016, and stage 4 reports the pipelines (DVGW31) but not the differing house connections.
    const std::vector<SNetzFall> faelle = {
        {"neues Netz Schema B", 2010, 2, 1, nullptr, {"DVGW6"}},
        {"Schema A, Nenndruck ungesetzt", 2010, 2, 0, [](CGasNetz& n) { n.setze_double(e_gn_d_nenndruck, unset); },
         {"DVGW5"}},
        {"Schema B, Figuren ungesetzt und negativ", 2010, 2, 1,
         [](CGasNetz& n) {
             // Setting the pressure removes the DVGW6 of a new scheme B net. What remains is one
             // code for the unset figure and one for the negative one.
             n.setze_double(e_gn_d_nenndruck, 2);
             n.setze_double(e_gn_d_v_stahl1, unset);
             n.setze_double(e_gn_d_a_pvc1, -1);
         },
         {"DVGW13", "DVGW26"}},
        {"ohne Schema 2010", 2010, 2, 99999999, nullptr, {}},
        {"ohne Schema 2011, Summen gleich", 2011, 2, 99999999, summen(10, 10, 20, 20), {}},
        {"Hausanschlüsse 100.00 zu 100.01", 2016, 3, 99999999, summen(100.0, 100.01, 0, 0), {}},
        {"Hausanschlüsse 100.00 zu 100.02", 2016, 3, 99999999, summen(100.0, 100.02, 0, 0), {"DVGW30"}},
        {"2016: Baujahr der Hausanschlüsse nicht geprüft", 2016, 3, 99999999, summen(100, 100, 0, 0, -1, 5), {}},
        {"2017: Baujahr der Hausanschlüsse geprüft", 2017, 3, 99999999, summen(100, 90, 0, 0, -1, 5),
         {"DVGW30", "DVGW37"}},
        {"Druckstufe 4: Leitungen statt Hausanschlüsse", 2017, 4, 99999999, summen(100, 90, 10, 11),
         {"DVGW31"}},
        {"Leitungen nach Baujahr, höchstens ein DVGW31", 2017, 3, 99999999, summen(0, 0, 10, 11, 12), {"DVGW31"}},
        {"Druckstufe 5: DVGW32", 2017, 5, 99999999, summen(0, 0, 10, 11), {"DVGW32"}},
        {"Druckstufe 5: Betriebsdruck", 2017, 5, 99999999, summen(0, 0, 10, 10, 10, -1, 9), {"DVGW32"}},
        {"2019 mit Baujahren ab 2020", 2019, 3, 99999999,
         [](CGasNetz& n) {
             // The length lies in a range of years that begins after the reporting year 2019.
             // Diameter and material get the same 0.5, so the sums agree and only the year rules
             // report: DVGW36 for pipelines, DVGW38 for house connections.
             n.setze_double(e_gn_d_l2020_2029, 0.5);
             n.setze_double(e_gn_d_ldnx, 0.5);
             n.setze_double(e_gn_d_lwerkstoffx, 0.5);
             n.setze_double(e_gn_d_lha2020_2029, 0.5);
             n.setze_double(e_gn_d_lhadnx, 0.5);
             n.setze_double(e_gn_d_lhawerkstoffx, 0.5);
         },
         {"DVGW36", "DVGW38"}},
        {"2020 mit Baujahren ab 2020", 2020, 3, 99999999,
         [](CGasNetz& n) {
             // In 2020 the reporting year has reached the range, so the same pipeline lengths
             // pass.
             n.setze_double(e_gn_d_l2020_2029, 0.5);
             n.setze_double(e_gn_d_ldnx, 0.5);
             n.setze_double(e_gn_d_lwerkstoffx, 0.5);
         },
         {}},
        {"Schema B 2011: beide Stufen", 2011, 3, 1, summen(1, 2, 0, 0), {"DVGW30"}},
    };
    for (const SNetzFall& fall : faelle) EXPECT_EQ(pruefe(fall, &plausi_dvgw_netz), fall.codes) << fall.name;
}

TEST_F(GasNetzRegeln, Dvgw36NenntBaujahrbereichUndJahr)
{
    auto n = netz(2019, 3);
    n->setze_double(e_gn_d_l2020_2029, 0.5);
    // Keeps the diameter sum, like the material sum below, equal to the length by year. Otherwise
    // a DVGW31 message would join the text compared here.
    n->setze_double(e_gn_d_ldnx, 0.5);
    n->setze_double(e_gn_d_lwerkstoffx, 0.5);
    CQString text;
    EXPECT_TRUE(plausi_dvgw_netz(*n, text));
    EXPECT_EQ(QString(text),
              QString("DVGW36 : Leitungslänge im Baujahrbereich 2020-2029 angegeben, das Berichtsjahr 2019 liegt "
                      "davor.\\n\\n"));
}

TEST_F(GasNetzRegeln, KundenversionEinsOhneNenndruckregeln)
{
    setze_kundenversion(1);
    // Outside version 1 an unset pressure gives DVGW5 under scheme 0, and a new net under scheme 1
    // gives DVGW6. Here both have to stay silent.
    for (int schema : {0, 1}) {
        auto n = netz(2010, 2, schema);
        n->setze_double(e_gn_d_nenndruck, unset);
        CQString text;
        EXPECT_FALSE(plausi_dvgw_netz(*n, text)) << schema;
        EXPECT_TRUE(text.isEmpty()) << schema;
    }
}

TEST_F(GasNetzRegeln, DvgwSetztPruefstatusAuchBeiSchreibschutz)
{
    auto n = netz(2010, 2, 1);
    // Switched on before the check, to show that the result is recorded all the same.
    setze_globalen_schreibschutz(true);
    CQString text;
    EXPECT_TRUE(plausi_dvgw_netz(*n, text));
    // Status 2 stands for a failed check and 1 for a passed one. It must be found both through the
    // getter and in the field itself.
    EXPECT_EQ(n->gib_pstatus(), 2);
    EXPECT_EQ(n->gib_int(e_gn_i_pstatus), 2);
    // Repairs the only fault, so the second run has to turn the status from 2 to 1. Its outcome is
    // read from the return value, not from the text both calls share.
    n->setze_double(e_gn_d_nenndruck, 1);
    EXPECT_FALSE(plausi_dvgw_netz(*n, text));
    EXPECT_EQ(n->gib_pstatus(), 1);
}

TEST_F(GasNetzRegeln, StatistikRegeln)
{
    const std::vector<SNetzFall> faelle = {
        {"neues Netz: Letztverbraucher ungesetzt", 2010, 2, 0, nullptr, {"Stat01"}},
        {"Grenzen genau erreicht", 2010, 2, 0,
         [](CGasNetz& n) {
             n.setze_int(e_gn_i_anzahl_lv, 1000000);
             // A fraction above the limit still passes. For the downstream capacity 100000000.5 is
             // accepted and 100000001 is not.
             n.setze_double(e_gn_d_leistung, 10000000.9);
             // An unset figure is compared like any number: 99999999 stays below the capacity
             // limit and passes, but it exceeds the limits for consumers and output, as the other
             // two cases show.
             n.setze_double(e_gn_d_kapa_vorgel_nb, unset);
             n.setze_double(e_gn_d_kapa_nachgel_nb, 100000000.5);
         },
         {}},
        {"alle überschritten", 2010, 2, 0,
         [](CGasNetz& n) {
             n.setze_int(e_gn_i_anzahl_lv, 1000001);
             n.setze_double(e_gn_d_leistung, unset);
             n.setze_double(e_gn_d_kapa_vorgel_nb, 100000001);
             n.setze_double(e_gn_d_kapa_nachgel_nb, 100000001);
         },
         {"Stat01", "Stat02", "Stat03", "Stat04"}},
    };
    for (const SNetzFall& fall : faelle) EXPECT_EQ(pruefe(fall, &plausi_statistik), fall.codes) << fall.name;
}

TEST_F(GasNetzRegeln, StatistikNenntNetzUndDruckstufe)
{
    auto n = netz(2010, 2);
    CQString text;
    plausi_statistik(*n, text);
    // Covers the filled placeholders: the net number with its pressure stage in words, and the
    // limit that was exceeded.
    EXPECT_EQ(QString(text), QString("Stat01 : Netz 00001 (> 0.1 <= 1 bar): Die Anzahl der Letztverbraucher ist "
                                     "größer als 1000000.\\n\\n"));
}

// Every code these rule sets give has a text in the shipped catalogues, with
// the placeholders the rule sets fill.
TEST_F(GasNetzRegeln, JederCodeHatSeinenText)
{
    struct SKatalog {
        const std::map<QString, QString>& regeln;
        QStringList codes;
        // Codes whose text must contain both %1 and %2. All other listed codes must not contain
        // the pair.
        QStringList mit_platzhaltern;
    };
    QStringList netz_b = {"DVGW5", "DVGW6", "DVGW30", "DVGW31", "DVGW32", "DVGW33", "DVGW34", "DVGW35",
                          "DVGW36", "DVGW37", "DVGW38", "Stat01", "Stat02", "Stat03", "Stat04"};
    // Appends DVGW13 to DVGW26. This must happen before the table below copies the list.
    for (int i = 13; i <= 26; ++i) netz_b << QStringLiteral("DVGW%1").arg(i);
    // The same code can stand in two catalogues with different texts: Stat01 has placeholders for
    // nets but none for faults.
    const SKatalog kataloge[] = {
        {CGasNetze::gib_regeln_a(),
         {"BNA1", "BNA3", "BNA4", "BNA7", "BNA9", "BNA10", "BNA11", "BNA12", "BNA13", "BNA14", "BNA15", "BNA16",
          "BNA17", "BNA18", "BNA19", "BNA20"},
         {}},
        {CGasNetze::gib_regeln_b(), netz_b, {"DVGW35", "DVGW36", "DVGW38", "Stat01", "Stat02", "Stat03", "Stat04"}},
        {CGasStoerungen::gib_regeln_b(), {"Stat01", "Stat02", "Stat03", "R027"}, {}},
    };
    for (const SKatalog& k : kataloge)
        for (const QString& code : k.codes) {
            const auto it = k.regeln.find(code);
            // Stops the test on a missing code, since the end iterator must not be dereferenced
            // below.
            ASSERT_NE(it, k.regeln.end()) << code.toStdString();
            EXPECT_FALSE(it->second.trimmed().isEmpty()) << code.toStdString();
            const bool platzhalter = it->second.contains("%1") && it->second.contains("%2");
            // Works both ways: it fails if an expected placeholder is lost and also if a text
            // gains a pair that no rule set fills.
            EXPECT_EQ(platzhalter, k.mit_platzhaltern.contains(code)) << code.toStdString();
        }
}

} // namespace
