// Filters and row keys of the gas evaluations: the filter rows read into
// the filter state, the record tests, the template and the row keys.
#include "gas/evaluations/cgasauswertungen.h"

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <map>
#include <memory>

namespace {

// Marks an unset whole number, be it a column, a pressure stage or a period.
constexpr int kOffen = 99999999;

// Adds filter and variation rows the way the dialog would hold them, so that a test can set up
// rows and then have them read by set_stoe_filter() or baue_schluesselvorlage().
class CTestGasAuswertung : public CGasAuswertungen {
public:
    CTestGasAuswertung() : CGasAuswertungen(nullptr, CQString()) {}

    // A filter row; its index.
    int filter(unsigned kennung, bool aktiv, int art = 0, const QString& text = QString(),
               const QString& wert = QString())
    {
        // The new row is appended, so its index is the count less one. Typed text and chosen value
        // are stored in separate places: free-text rows such as 45 use the first, list rows such
        // as 97 the second.
        setze_auswahl_zwei(CQString(wert), aktiv, static_cast<int>(kennung), art, CQString(), CQString());
        const int i = num_of_settings - 1;
        if (!text.isEmpty()) setze_filtertext(i, CQString(text));
        if (!wert.isEmpty()) buttname_settings_vector[i] = CQString(wert);
        return i;
    }
    int variation(unsigned kennung, bool aktiv, const QString& wert = QString())
    {
        // The kind passed is 4 when a value is given and 0 for a plain on/off row, so callers need
        // not state it.
        setze_auswahl(CQString(wert), aktiv, static_cast<int>(kennung), wert.isEmpty() ? 0 : 4, CQString(),
                      CQString());
        return num_of_variation - 1;
    }
};

class GasFilter : public ::testing::Test {
protected:
    // Settings and catalogues are loaded once for the whole suite. The value filters depend on
    // them, since they turn a catalogue text such as "Explosion" into its code.
    static void SetUpTestSuite()
    {
        registriere_gas_einstellungen();
        orvesta::test::lies_gas_kataloge();
    }
    void SetUp() override
    {
        // Year 2024, all operators and all stages (99): whatever a test rejects is then due to the
        // filter it sets itself.
        a.auswertejahr = 2024;
        a.auswerteevu = CQString("Alle");
        a.auswertespg = 99;
    }

    // Passing null leaves the start time unset, which is how the tests get a fault without a
    // beginning.
    std::unique_ptr<CGasStoerung> stoerung(const char* beginn)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
        if (beginn) s->setze_zeit(e_gs_v_ta, CZeitVDN(CQString(beginn)));
        return s;
    }

    orvesta::test::CGasTestZugriff fzugriff;
    KundenversionFuerTest fversion{11};
    // Declared last, so that table access and customer version are in place before the evaluation
    // is constructed and outlast it on destruction.
    CTestGasAuswertung a;
};

TEST_F(GasFilter, SuchtextUndSeinPraefix)
{
    // Only "+:" and "x:" are prefixes; they select mode 2 or 1 and are cut off. In ":Leck" the
    // colon has no such sign before it, so the whole text stays the pattern and the mode stays 0.
    const struct {
        const char* text;
        int modus;
        const char* muster;
    } faelle[] = {
        {"+:Leck*", 2, "Leck*"},
        {"x:Leck*", 1, "Leck*"},
        {":Leck", 0, ":Leck"},
        {"Leck", 0, "Leck"},
    };
    // Column titles may contain line breaks while the row shows them on one line, so the chosen
    // column is found by the title with blanks in their place.
    const QString spalte = CGasmisc::gib_db_spaltentitel(e_gs_s_nummer).replace('\n', ' ');
    for (const auto& f : faelle) {
        // A fresh evaluation for each case, because filter() only appends and earlier rows would
        // be read again.
        CTestGasAuswertung b;
        b.filter(47, true, 0, QString::fromUtf8(f.text), spalte);
        EXPECT_TRUE(b.set_stoe_filter()) << f.text;
        EXPECT_EQ(b.fsuchmodus, f.modus) << f.text;
        EXPECT_EQ(b.fsuchtext, CQString(f.muster)) << f.text;
        EXPECT_TRUE(b.b_filter) << f.text;
        EXPECT_EQ(b.fsuchspalte, e_gs_s_nummer) << f.text;
    }
    // An empty pattern sets the column but no search.
    CTestGasAuswertung c;
    c.filter(47, true, 0, QString(), QStringLiteral("keine solche Spalte"));
    EXPECT_FALSE(c.set_stoe_filter());
    EXPECT_FALSE(c.b_filter);
    // A title that belongs to no column leaves the search column unset.
    EXPECT_EQ(c.fsuchspalte, kOffen);
}

TEST_F(GasFilter, ZeitgrenzeAlsMinutenVorJetzt)
{
    const int i = a.filter(45, true, 0, QStringLiteral("30"));
    // A plain number counts as minutes back from now. The clock is read before and after the call
    // and two seconds are allowed on either side: at 12:00:00 a limit between 11:29:58 and
    // 11:30:02 is accepted.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-30 * 60 - 2);
    EXPECT_TRUE(a.set_stoe_filter());
    const QDateTime nachher = QDateTime::currentDateTime().addSecs(-30 * 60 + 2);
    ASSERT_TRUE(a.fzeit_von_aktiv);
    EXPECT_FALSE(a.fzeit_bis_aktiv);
    EXPECT_FALSE(a.b_fehler);
    const QDateTime grenze = a.fzeit_von.gib_qdatetime();
    EXPECT_GE(grenze, vorher);
    EXPECT_LE(grenze, nachher);
    // The row's text now holds that time.
    EXPECT_NE(a.combo_settings_vector[i].value(0), QStringLiteral("30"));
    // Parsing the row's new text has to give the limit again, so reading the row a second time
    // starts from a fixed time and not from 30 minutes before a later now.
    EXPECT_EQ(CZeitVDN(CQString(a.combo_settings_vector[i].value(0))), a.fzeit_von);
}

TEST_F(GasFilter, UngueltigeZeitMeldetFehlerUndLiestWeiter)
{
    a.filter(45, true, 0, QStringLiteral("morgen"));
    a.filter(46, true, 0, QStringLiteral("31.12.2024 23:59:59"));
    // The result is still true because the upper limit from the second row is in force. The error
    // is reported through b_fehler and fehlertext, so a caller has to look at those as well.
    EXPECT_TRUE(a.set_stoe_filter());
    EXPECT_TRUE(a.b_fehler);
    EXPECT_EQ(a.fehlertext, CQString("'morgen' ist keine gültige Zeitangabe !"));
    EXPECT_FALSE(a.fzeit_von_aktiv);
    EXPECT_TRUE(a.fzeit_bis_aktiv);
    EXPECT_EQ(a.fzeit_bis, CZeitVDN(31, 12, 2024, 23, 59, 59, 0));
}

TEST_F(GasFilter, MonatFebruarImSchaltjahr)
{
    a.filter(45, true, 0, QStringLiteral("15.06.2024 10:00:00"));
    // The month row follows a start time in June and replaces it: both limits are set to the first
    // and last second of February. The evaluation year 2024 is a leap year, hence the 29th.
    a.filter(69, true, 4, QString(), gib_monatsname(2));
    EXPECT_TRUE(a.set_stoe_filter());
    EXPECT_EQ(a.fzeit_von, CZeitVDN(1, 2, 2024, 0, 0, 0, 0));
    EXPECT_EQ(a.fzeit_bis, CZeitVDN(29, 2, 2024, 23, 59, 59, 0));
    EXPECT_TRUE(a.fzeit_von_aktiv && a.fzeit_bis_aktiv);
}

TEST_F(GasFilter, ZeitfilterUndFehlenderBeginn)
{
    auto ohne = stoerung(nullptr);
    auto mitte = stoerung("10.03.2024 12:00:00");
    auto spaet = stoerung("10.05.2024 12:00:00");

    a.filter(46, true, 0, QStringLiteral("01.04.2024 00:00:00"));
    ASSERT_TRUE(a.set_stoe_filter());
    // A fault without a beginning passes an upper limit but fails a lower one, as the second half
    // shows. Only a filter with a lower limit therefore drops such faults.
    EXPECT_TRUE(a.pruefe_stoerung_filter(ohne.get(), nullptr, nullptr));
    EXPECT_TRUE(a.pruefe_stoerung_filter(mitte.get(), nullptr, nullptr));
    EXPECT_FALSE(a.pruefe_stoerung_filter(spaet.get(), nullptr, nullptr));

    // A second evaluation, so that the upper limit from above does not take part in the test of
    // the lower one.
    CTestGasAuswertung b;
    b.auswertejahr = 2024;
    b.filter(45, true, 0, QStringLiteral("01.04.2024 00:00:00"));
    ASSERT_TRUE(b.set_stoe_filter());
    EXPECT_FALSE(b.pruefe_stoerung_filter(ohne.get(), nullptr, nullptr));
    EXPECT_FALSE(b.pruefe_stoerung_filter(mitte.get(), nullptr, nullptr));
    EXPECT_TRUE(b.pruefe_stoerung_filter(spaet.get(), nullptr, nullptr));
}

// A supply-area row while supply areas are not in use tests nothing and so
// rejects no fault.
TEST_F(GasFilter, VersorgungsgebietNurMitBeidenEinstellungen)
{
    auto s = stoerung("10.03.2024 12:00:00");
    s->setze_string(e_gs_s_KC, CQString("Nord"));
    auto anders = stoerung("10.03.2024 12:00:00");
    anders->setze_string(e_gs_s_KC, CQString("Sued"));
    a.filter(82, true, 4, QString(), QStringLiteral("Nord"));
    ASSERT_TRUE(a.set_stoe_filter());
    // Both settings are shared by the process and are written back at the end of the test.
    const bool alt_meldungen = einstellung_ist_ja("/Privat/Meldungen");
    const bool alt_gebiet = einstellung_ist_ja("/Privat/Gasversorgungsgebiet");
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Meldungen", true));
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Gasversorgungsgebiet", false));
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
    EXPECT_TRUE(a.pruefe_stoerung_filter(anders.get(), nullptr, nullptr));
    // set_stoe_filter() is not called again after this change, yet the second fault is now
    // rejected. The setting is thus looked up while a fault is tested, not when the rows are read.
    setze_einstellung_wert("/Privat/Gasversorgungsgebiet", true);
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
    EXPECT_FALSE(a.pruefe_stoerung_filter(anders.get(), nullptr, nullptr));
    setze_einstellung_wert("/Privat/Meldungen", alt_meldungen);
    setze_einstellung_wert("/Privat/Gasversorgungsgebiet", alt_gebiet);
}

// A whole-number column is searched by the decimal text of its value.
TEST_F(GasFilter, SucheInGanzzahlspalte)
{
    auto s = stoerung("10.03.2024 12:00:00");
    s->setze_int(e_gs_i_dn, 150);
    // This fault keeps the column unset and must match none of the patterns, so an unset value is
    // not searched as if it were a number.
    auto ohne = stoerung("10.03.2024 12:00:00");
    const QString spalte = CGasmisc::gib_db_spaltentitel(e_gs_i_dn);
    const struct {
        const char* muster;
        // The pattern has to cover the whole text: "15" does not find 150, whereas "1*" does.
        bool s150;
    } faelle[] = {{"150", true}, {"1*", true}, {"15", false}, {"2*", false}};
    for (const auto& f : faelle) {
        CTestGasAuswertung b;
        // The search state is set directly here, without a filter row, so only the record test is
        // exercised.
        b.fsuchspalte = e_gs_i_dn;
        b.fsuchtext = CQString(f.muster);
        b.b_filter = true;
        EXPECT_EQ(b.pruefe_stoerung_filter(s.get(), nullptr, nullptr), f.s150) << f.muster;
        EXPECT_FALSE(b.pruefe_stoerung_filter(ohne.get(), nullptr, nullptr)) << f.muster;
    }
    (void)spalte;
}

// The value filters take the code of the chosen catalogue text.
TEST_F(GasFilter, WertfilterUeberDenKatalog)
{
    a.filter(97, true, 4, QString(), QStringLiteral("Explosion"));
    // This row is switched off, so its text is not looked up and fstoerort stays empty.
    a.filter(98, false, 4, QString(), QStringLiteral("egal"));
    ASSERT_TRUE(a.set_stoe_filter());
    // The row holds the text and the fault holds the code, so the translation is done once while
    // reading the rows and the record test compares "2" with "2".
    EXPECT_EQ(a.funfallart, CQString("2"));
    EXPECT_EQ(a.fstoerort, CQString());
    auto explosion = stoerung("10.03.2024 12:00:00");
    explosion->setze_string(e_gs_s_ua, CQString("2"));
    auto brand = stoerung("10.03.2024 12:00:00");
    brand->setze_string(e_gs_s_ua, CQString("1"));
    EXPECT_TRUE(a.pruefe_stoerung_filter(explosion.get(), nullptr, nullptr));
    EXPECT_FALSE(a.pruefe_stoerung_filter(brand.get(), nullptr, nullptr));

    // A text the catalogue lacks leaves the code empty: no test.
    CTestGasAuswertung b;
    b.filter(87, true, 4, QString(), QStringLiteral("kein Eintrag"));
    EXPECT_TRUE(b.set_stoe_filter());
    EXPECT_EQ(b.fmeldungsinhalt, CQString());
    EXPECT_TRUE(b.pruefe_stoerung_filter(brand.get(), nullptr, nullptr));
}

// The message content is searched by its catalogue text, not its code.
TEST_F(GasFilter, SucheImMeldungsinhaltNachKatalogtext)
{
    auto s = stoerung("10.03.2024 12:00:00");
    s->setze_string(e_gs_s_meld_inhalt, CQString("1"));
    a.b_filter = true;
    a.fsuchspalte = e_gs_s_meld_inhalt;
    a.fsuchtext = CQString("gasgeruch");
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
    // The stored code is "1", but the search compares the text shown for it, so the code itself
    // finds nothing.
    a.fsuchtext = CQString("1");
    EXPECT_FALSE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
}

// Damage and stage columns: the given record alone, else any of the fault's.
TEST_F(GasFilter, SucheInSchaedenUndStufen)
{
    // Of the two damages only the second begins with "Leck". Called without a damage the fault
    // therefore passes, with the first damage it fails and with the second it passes, so a row for
    // one damage does not appear because of another.
    auto s = stoerung("10.03.2024 12:00:00");
    CGasSchaden* erster = s->neuer_schaden(true);
    CGasSchaden* zweiter = s->neuer_schaden(true);
    ASSERT_TRUE(erster && zweiter);
    erster->setze_string(e_go_s_kommentar, CQString("Rohrbruch"));
    zweiter->setze_string(e_go_s_kommentar, CQString("Leck am Zaehler"));
    CGasVersorgungsstufen* stufe = s->neue_versorgungsstufe(true);
    ASSERT_NE(stufe, nullptr);
    stufe->setze_string(e_gv_s_kennung, CQString("ST-7"));

    a.b_filter = true;
    a.fsuchspalte = e_go_s_kommentar;
    // The comment begins with a capital letter and the pattern does not, so the search ignores
    // case; the star covers the rest of the text.
    a.fsuchtext = CQString("leck*");
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
    EXPECT_FALSE(a.pruefe_stoerung_filter(s.get(), erster, nullptr));
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), zweiter, nullptr));

    a.fsuchspalte = e_gv_s_kennung;
    // The question mark stands for one character, here the 7 of "ST-7".
    a.fsuchtext = CQString("st-?");
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
    EXPECT_TRUE(a.pruefe_stoerung_filter(s.get(), nullptr, stufe));
    a.fsuchtext = CQString("x*");
    EXPECT_FALSE(a.pruefe_stoerung_filter(s.get(), nullptr, nullptr));
}

TEST_F(GasFilter, NetzSuche)
{
    CGasNetz netz(CGasSchluessel(2, CQString("E1"), CQString("00042"), 2024));
    netz.setze_string(e_gn_s_netzname, CQString("Altstadt"));
    CGasNetz namenlos(CGasSchluessel(2, CQString("E1"), CQString("00043"), 2024));
    // Without an active search every network passes.
    EXPECT_TRUE(a.pruefe_netz_suche(&netz));
    a.b_filter = true;
    a.fsuchspalte = e_gn_s_netz_nr;
    // "*42" matches 00042 and not 00043; the number comes from the key and needs no field to be
    // set.
    a.fsuchtext = CQString("*42");
    EXPECT_TRUE(a.pruefe_netz_suche(&netz));
    EXPECT_FALSE(a.pruefe_netz_suche(&namenlos));
    a.fsuchspalte = e_gn_s_netzname;
    a.fsuchtext = CQString("alt*");
    EXPECT_TRUE(a.pruefe_netz_suche(&netz));
    // A network without a name does not match a name pattern.
    EXPECT_FALSE(a.pruefe_netz_suche(&namenlos));
    // A column of another record cannot be tested on a network, so the search lets the network
    // through instead of hiding it.
    a.fsuchspalte = e_gs_s_nummer;
    EXPECT_TRUE(a.pruefe_netz_suche(&namenlos));
}

TEST_F(GasFilter, ZeilenschluesselNachStufeUndStatistik)
{
    // Choice 12 takes a record of stage 2 but not 1, 11 takes 0 and 1 but not 2, 13 takes 5 but
    // not 2, and a plain choice such as 3 takes that stage alone. Statistics kind 2 counts records
    // with the flag off and 3 those with it on; in the cases listed, 1 and 4 count nothing.
    const struct {
        int gewaehlt;
        int statistik;
        int stufe;
        bool schema_a;
        bool zaehlt;
    } faelle[] = {
        {99, 0, 3, false, true},  {12, 0, 2, false, true},  {12, 0, 1, false, false}, {11, 0, 0, false, true},
        {11, 0, 1, false, true},  {11, 0, 2, false, false}, {13, 0, 5, false, true},  {13, 0, 2, false, false},
        {3, 0, 3, false, true},   {3, 0, 4, false, false},  {99, 1, 2, false, false}, {99, 2, 2, true, false},
        {99, 2, 2, false, true},  {99, 3, 2, false, false}, {99, 3, 2, true, true},   {99, 4, 2, true, false},
    };
    for (const auto& f : faelle) {
        a.auswertespg = f.gewaehlt;
        a.ffiltersatz = CGasAuswertSchluessel();
        a.ffiltersatz.fstatistikart = f.statistik;
        a.ffiltersatz.fdruckstufe = kOffen;
        CGasAuswertSchluessel q;
        // Preset to the opposite of the expected answer, so that a method that fails to write the
        // flag is noticed.
        bool zaehlt = !f.zaehlt;
        a.gib_zeilenschluessel_schema(q, CGasSchluessel(f.stufe, CQString("E1"), CQString("7"), 2024), f.schema_a,
                                      zaehlt);
        EXPECT_EQ(zaehlt, f.zaehlt) << f.gewaehlt << " " << f.statistik << " " << f.stufe;
    }
}

TEST_F(GasFilter, ZeilenschluesselTeileNachVorlage)
{
    const CGasSchluessel satz(2, CQString("E1"), CQString("7"), 2024);
    CGasAuswertSchluessel q;
    bool zaehlt = false;

    // Rows per operator, all networks and stages in one row.
    a.ffiltersatz.fbetreiber = CQString();
    // In the template an empty part means a row for each value, while "?" for the network and 99
    // for the stage mean one common row. The common parts are emptied in the resulting key, so E1
    // with network 7 at stage 2 becomes E1, no network and no stage.
    a.ffiltersatz.fnetznr = CQString("?");
    a.ffiltersatz.fdruckstufe = 99;
    a.gib_zeilenschluessel_schema(q, satz, false, zaehlt);
    EXPECT_TRUE(zaehlt);
    EXPECT_EQ(q.fbetreiber, CQString("E1"));
    EXPECT_EQ(q.fnetznr, CQString());
    EXPECT_EQ(q.fdruckstufe, kOffen);
    EXPECT_EQ(q.fjahr, 2024);

    // A record without operator does not count when rows are per operator.
    a.gib_zeilenschluessel_schema(q, CGasSchluessel(2, CQString(), CQString("7"), 2024), false, zaehlt);
    EXPECT_FALSE(zaehlt);

    // A chosen operator: only its records, rows carry its text.
    a.auswerteevu = CQString("E1");
    a.ffiltersatz.fbetreiber = CQString("E1");
    // Network and stage now ask for rows of their own, so 7 and 2 from the record appear in the
    // key.
    a.ffiltersatz.fnetznr = CQString();
    a.ffiltersatz.fdruckstufe = kOffen;
    a.gib_zeilenschluessel_schema(q, satz, false, zaehlt);
    EXPECT_TRUE(zaehlt);
    EXPECT_EQ(q.fnetznr, CQString("7"));
    EXPECT_EQ(q.fdruckstufe, 2);
    a.gib_zeilenschluessel_schema(q, CGasSchluessel(2, CQString("E2"), CQString("7"), 2024), false, zaehlt);
    EXPECT_FALSE(zaehlt);
    // Another year.
    a.gib_zeilenschluessel_schema(q, CGasSchluessel(2, CQString("E1"), CQString("7"), 2023), false, zaehlt);
    EXPECT_FALSE(zaehlt);

    // Without the stage and statistics tests.
    a.auswertespg = 12;
    a.ffiltersatz.fstatistikart = 1;
    // Statistics kind 1 would reject this record in the method with the schema. This one still
    // checks operator and year and fills the key, here with the record's own stage 4.
    a.gib_zeilenschluessel(q, CGasSchluessel(4, CQString("E1"), CQString("7"), 2024), zaehlt);
    EXPECT_TRUE(zaehlt);
    EXPECT_EQ(q.fdruckstufe, 4);
}

TEST_F(GasFilter, SchluesselvorlageAusZeilen)
{
    a.auswerteevu = CQString("E1");
    a.auswertespg = 12;
    // The filter row carries the text of setting 41, which gives statistics kind 3. The variations
    // then follow: 5 empties the network, 11 takes the period whose title was chosen, here 13, and
    // 1 is switched off and leaves operator E1 in place.
    a.filter(1, true, 4, QString(), CGasmisc::gib_settingtext(41));
    a.variation(5, true);
    a.variation(11, true, CGasmisc::gib_variablentitel(13));
    a.variation(1, false);
    CGasAuswertSchluessel t;
    a.baue_schluesselvorlage(t, true);
    EXPECT_EQ(t.fbetreiber, CQString("E1"));
    EXPECT_EQ(t.fnetznr, CQString());
    EXPECT_EQ(t.fjahr, 2024);
    EXPECT_EQ(t.fdruckstufe, 12);
    EXPECT_EQ(t.fperiode, 13);
    EXPECT_EQ(t.fstatistikart, 3);
    ASSERT_EQ(a.gib_anzahl_gruppierungen(), 3);
    EXPECT_EQ(a.gib_gruppierung(0), 0u);
    EXPECT_EQ(a.gib_gruppierung(1), 5u);
    // The grouping records the chosen period 13 and not the number 11 of its row.
    EXPECT_EQ(a.gib_gruppierung(2), 13u);

    // The year variation by its level empties operator, network and stage.
    CTestGasAuswertung b;
    b.auswertejahr = 2024;
    b.auswerteevu = CQString("E1");
    b.auswertespg = 2;
    // The title of entry 4 is chosen as the level of the year variation. The operator E1 and stage
    // 2 set above are therefore dropped from the template, and the year becomes 0, which stands
    // for no fixed year.
    b.variation(2, true, CGasmisc::gib_variablentitel_einzeilig(4));
    b.baue_schluesselvorlage(t, false);
    EXPECT_EQ(t.fjahr, 0);
    EXPECT_EQ(t.fbetreiber, CQString());
    EXPECT_EQ(t.fnetznr, CQString());
    EXPECT_EQ(t.fdruckstufe, kOffen);
    EXPECT_EQ(t.fstatistikart, 0);
    ASSERT_EQ(b.gib_anzahl_gruppierungen(), 1);

    // A switch row: 2 when its value is shown, else 1.
    CTestGasAuswertung c;
    const int i = c.filter(41, true, 0);
    // With the value hidden the switch gives kind 1. The order matters: the row must exist before
    // its display can be set, and the template is read afterwards.
    c.setze_filter_zeigt_wert(i, false);
    c.baue_schluesselvorlage(t, false);
    EXPECT_EQ(t.fstatistikart, 1);
}

TEST_F(GasFilter, VorlageSchaltetVariationen)
{
    // The first three rows start opposite to what the template asks for. Operator and stage are
    // open in it and have to be switched on; the year is fixed at 2024, so its row has to be
    // switched off.
    const int betreiber = a.variation(1, false);
    const int jahr = a.variation(2, true);
    const int stufe = a.variation(4, false);
    const int netz = a.variation(5, true);
    CGasAuswertSchluessel t;
    t.fbetreiber = CQString();
    t.fjahr = 2024;
    t.fdruckstufe = kOffen;
    a.uebernimm_filtersatz(t);
    EXPECT_TRUE(a.ist_variation_gewaehlt(betreiber));
    EXPECT_FALSE(a.ist_variation_gewaehlt(jahr));
    EXPECT_TRUE(a.ist_variation_gewaehlt(stufe));
    EXPECT_TRUE(a.ist_variation_gewaehlt(netz));
    // The template is also kept as a whole, since gib_zeilenschluessel_schema() later reads it
    // from ffiltersatz.
    EXPECT_EQ(a.ffiltersatz, t);
}

TEST_F(GasFilter, PeriodeEinesDatums)
{
    const CZeitVDN mai(15, 5, 2024, 8, 0, 0, 0);
    // The kinds are 11 for the week, 12 for the month, 13 for the quarter and 14 for the
    // half-year. May gives month 5, quarter 2 and half-year 1; the first of July already falls in
    // half-year 2.
    EXPECT_EQ(a.gib_periode(12, mai), 5);
    EXPECT_EQ(a.gib_periode(13, mai), 2);
    EXPECT_EQ(a.gib_periode(14, mai), 1);
    EXPECT_EQ(a.gib_periode(14, CZeitVDN(1, 7, 2024, 0, 0, 0, 0)), 2);
    EXPECT_EQ(a.gib_periode(13, CZeitVDN(31, 12, 2024, 0, 0, 0, 0)), 4);
    EXPECT_EQ(a.gib_periode(11, mai), mai.gib_woche());
    // An unset or unknown kind and an unset date all give -1, which cannot be mistaken for a
    // period because those count from 1.
    EXPECT_EQ(a.gib_periode(kOffen, mai), -1);
    EXPECT_EQ(a.gib_periode(15, mai), -1);
    EXPECT_EQ(a.gib_periode(12, CZeitVDN()), -1);
}

// Three nets of 2024 and one of 2023; values 10, 20, unset and 40.
TEST_F(GasFilter, SummeEinerNetzspalte)
{
    // The sums run over the shared store, so networks left by another test would be added in.
    CGasNetze::loesche_alle();
    const struct {
        int stufe;
        const char* evu;
        const char* nr;
        int jahr;
        double wert;
    } netze[] = {
        {2, "E1", "1", 2024, 10.0},
        {3, "E1", "2", 2024, 20.0},
        {2, "E2", "3", 2024, 99999999.0},
        {2, "E1", "1", 2023, 40.0},
    };
    for (const auto& n : netze) {
        CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(n.stufe, CQString(n.evu), CQString(n.nr), n.jahr));
        netz->setze_double(e_gn_d_leistung, n.wert);
        // The same figures go into a whole-number column, with the unset value of that type, so
        // that summiere_netzwert_ganz() can be checked against the same totals.
        netz->setze_int(e_gn_i_anzahl_lv, static_cast<int>(n.wert == 99999999.0 ? 99999999 : n.wert));
    }
    CGasAuswertSchluessel k;
    // fwert2 names the column to add up; the remaining parts of the key restrict which networks
    // count, and 99 lets every stage in.
    k.fwert2 = e_gn_d_leistung;
    k.fjahr = 2024;
    k.fdruckstufe = 99;
    EXPECT_DOUBLE_EQ(a.summiere_netzwert(k), 30.0);  // 10 + 20, the unset value left out
    k.fbetreiber = CQString("E1");
    k.fdruckstufe = 2;
    // Of the three networks of E1 one is at stage 3 and one belongs to 2023, which leaves the 10.
    EXPECT_DOUBLE_EQ(a.summiere_netzwert(k), 10.0);
    // Year 0 lifts the restriction to one year, so the 40 from 2023 is added.
    k.fjahr = 0;
    EXPECT_DOUBLE_EQ(a.summiere_netzwert(k), 50.0);  // 10 + 40
    k.fwert2 = e_gn_i_anzahl_lv;
    EXPECT_DOUBLE_EQ(a.summiere_netzwert_ganz(k), 50.0);
    k.fwert2 = kOffen;
    // Without a column there is nothing to add, and the sum is 0 and not the unset value.
    EXPECT_DOUBLE_EQ(a.summiere_netzwert(k), 0.0);
    CGasNetze::loesche_alle();
}

// Evaluation 0 with quarters and stage 2 chosen: the stage list for 2 holds
// class 2 and medium pressure (12) beside it, so 2 x 4 rows.
TEST_F(GasFilter, LeereZeilenNurImNetz)
{
    a.auswertespg = 2;
    a.ffiltersatz = CGasAuswertSchluessel();
    a.ffiltersatz.fjahr = 2024;
    a.ffiltersatz.fdruckstufe = kOffen;
    a.ffiltersatz.fperiode = 13;
    // The evaluation number decides whether empty rows are made at all: 1 gets none, 0 gets them
    // from the same template.
    a.aktuelle_auswertung = 1;
    a.fuelle_leere_zeilen(kOffen, kOffen, 0, false);
    EXPECT_TRUE(a.fwerte.empty());

    a.aktuelle_auswertung = 0;
    a.fuelle_leere_zeilen(kOffen, kOffen, 0, false);
    ASSERT_EQ(a.fwerte.size(), 8u);
    std::map<std::pair<int, int>, int> gesehen;
    for (const auto& [k, werte] : a.fwerte) {
        // Counting each pair of stage and quarter shows a missing or doubled row that the total of
        // 8 alone could hide.
        ++gesehen[{k.fdruckstufe, k.fperiode}];
        EXPECT_EQ(k.fjahr, 2024);
        // New rows hold the unset value and not 0, so a row without data can be told from one
        // whose result is zero.
        for (double w : werte) EXPECT_EQ(w, 99999999.0);
    }
    for (int stufe : {2, 12})
        for (int periode = 1; periode <= 4; ++periode) EXPECT_EQ((gesehen[{stufe, periode}]), 1) << stufe << " " << periode;
    // A second call finds every row.
    a.fuelle_leere_zeilen(kOffen, kOffen, 0, false);
    // Rows already present are left alone, so the method may be called again without doubling
    // them.
    EXPECT_EQ(a.fwerte.size(), 8u);
}

}  // namespace
