/*
 * Checks the text that report variables yield for a fault and a row index, under different
 * customer versions, capture modes and voltage groups. A test builds a fault with fall(), which
 * also makes it the current one, and then asks for values through wert(); the look-up reads that
 * shared current fault, so the order matters. Tests of HTML escaping and of empty table cells go
 * through ersetze_variablen instead, which works on a whole template line. Decimal sign, time
 * format and default locale are global, and the fixture puts them back after each test.
 */
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "tests/zevav/entry/reports/berichte_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// One row of the value table: the variable with its "$", the row index, and the expected text in
// UTF-8.
struct SWertfall {
    const char* name;
    int index;
    const char* erwartet;
};

// Builds a test name from a variable, as GoogleTest accepts only letters, digits and underscores
// there. The leading "$" is skipped, so the name must not be empty. "$zaehler" with index 3 gives
// "zaehler_3"; the number keeps it apart from "zaehler_0".
std::string fallname(const char* name, int index)
{
    std::string n;
    // The cast matters because std::isalnum has undefined behaviour for negative char values.
    for (const char* c = name + 1; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n + "_" + std::to_string(index);
}

// Catalogue entries for one test; the previous entries come back after.
class Katalog {
public:
    // Looks the catalogue up by name and replaces its whole entry list, not just the codes given.
    // The object must live as long as the values are read, because its destructor brings the old
    // list back.
    Katalog(const char* name, std::vector<std::pair<const char*, const char*>> eintraege)
        : fkatalog(finde_infobasis(CQString(name)))
    {
        // A catalogue that does not exist yet is created here. The destructor resets its entries
        // but does not delete it.
        if (!fkatalog) fkatalog = new CInfoBasis(CQString(name));
        // The old list is copied before the new one is set; afterwards it could no longer be read
        // from the catalogue.
        falt = fkatalog->gib_eintraege();
        CInfoEintraege neu;
        for (const auto& e : eintraege) {
            CInfoEintrag eintrag;
            eintrag.fcode = CQString(e.first);
            eintrag.fkurztext = CQString(e.second);
            neu.push_back(eintrag);
        }
        fkatalog->setze_eintraege(neu);
    }
    ~Katalog() { fkatalog->setze_eintraege(falt); }

private:
    // Not deleted by this class, whether it was found or created.
    CInfoBasis* fkatalog;
    CInfoEintraege falt;
};

// Base for the tests below. It supplies the standard fault, the short call for a value and a
// helper for supply stages.
class VariablenTest : public berichte_test::BerichteTest {
protected:
    // Both global settings are read before the test body can change them, so the destructor can
    // restore them even after a failed assertion.
    VariablenTest() : fpunkt(ist_csv_dezimalpunkt()), fzeitformat(gib_zeitformat()) {}
    ~VariablenTest() override
    {
        setze_csv_dezimalpunkt_einstellung(fpunkt);
        gib_sv_zeitformat().setze_wert(fzeitformat);
        // The locale goes back to the C locale, not to whatever was set before the test.
        QLocale::setDefault(QLocale::c());
    }

    // Capture mode 3, medium voltage, begun Tuesday 5 March 2024 8:07:09.
    CStoerung* fall(int modus = 3, int spgruppe = 2)
    {
        // The last argument is the report year. It differs from the year of the begin on purpose
        // of the checks: $berichtsjahr must give 2009, not 2024.
        CStoerung* st = stoerung(modus, spgruppe, true, 2009);
        st->setze_ta(CZeitVDN(5, 3, 2024, 8, 7, 9, 0));
        // With the id -1, $stoerid comes out empty.
        st->setze_iddatenbank(-1);
        // Markup and line ends check the escaping. CR and LF each become a break, so "a<b\r\n"
        // gives "a&lt;b<br><br>", while the single LF in the next text gives one.
        st->setze_bemerkung(CQString("a<b\r\n"));
        st->setze_bemerkung2(CQString("x<y\n&z"));
        st->setze_userersteaenderung(CQString("meier"));
        setze_aktuelle_stoerung(st);
        return st;
    }
    // Index 0, the default, stands outside the body rows; stages and fault locations count from 1.
    static QString wert(const char* name, int index = 0) { return gib_variablenwert(CQString(name), index); }

    // Adds a stage that begins at the given hour, 7 minutes and 9 seconds, and ends 30 minutes
    // later, which is the "0:30" expected of $vu_dauer. It is marked relevant, so it enters the
    // totals unless a test takes that back.
    CVersorgungsstufen* stufe(CStoerung* st, int stunde, uint32_t kunden, int typ = 0)
    {
        CVersorgungsstufen* s = st->neue_versorgungsstufe(true);
        s->setze_beginn_direkt(CZeitVDN(5, 3, 2024, stunde, 7, 9, 0));
        s->setze_ende_direkt(CZeitVDN(5, 3, 2024, stunde, 37, 9, 0));
        s->setze_vutyp(typ);
        s->setze_vdnrelevant(true);
        s->setze_anz_unterbr_kunden_direkt(kunden);
        return s;
    }

    bool fpunkt;
    unsigned fzeitformat;
};

class AllgemeineVariablen : public VariablenTest, public ::testing::WithParamInterface<SWertfall> {};

TEST_P(AllgemeineVariablen, GebenDenWertDesFalls)
{
    // Each row starts from a new standard fault in capture mode 3, voltage group 2.
    fall();
    EXPECT_EQ(wert(GetParam().name, GetParam().index), QString::fromUtf8(GetParam().erwartet));
}

// The rows also fix how names are matched. Case counts, so "$Datum" is unknown although "$datum"
// exists, and a trailing space belongs to the name. "$BETREFF" is known but yields itself, so the
// word stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, AllgemeineVariablen,
    ::testing::Values(SWertfall{"$seite", 0, "1"},
                      SWertfall{"$datum_ta_mit_wochentag", 0, "Dienstag 5.3.2024 08:07"},
                      SWertfall{"$datum_zeit_ta", 0, "05.03.2024 08:07:09"},
                      SWertfall{"$datumstoerbeginn", 0, "5.3.2024 08:07:09"},
                      SWertfall{"$datum_zeit_te", 0, ""},
                      SWertfall{"$ta_wochentag", 0, "Dienstag"},
                      SWertfall{"$wochentag_von_datum_zeit_te", 0, "Sonntag"},
                      SWertfall{"$datum_ersterfasst", 0, ""},
                      SWertfall{"$wochentag_von_datum_ersterfasst", 0, ""},
                      SWertfall{"$datum_ta_droenmel", 0, "<b>Dienstag 5.3.2024 08:07 Uhr</b>"},
                      SWertfall{"$berichtsjahr", 0, "2009"},
                      SWertfall{"$berichtsjahr_kurz", 0, "09"},
                      SWertfall{"$evunr", 0, "10042"},
                      SWertfall{"$stoernr", 0, "S-0815"},
                      SWertfall{"$stoerid", 0, ""},
                      SWertfall{"$bemerkung", 0, "a&lt;b<br><br>"},
                      SWertfall{"$beschreibung", 0, "x&lt;y<br>&amp;z"},
                      SWertfall{"$umlauf", 0, "x&lt;y<br>&amp;z"},
                      SWertfall{"$ereignisliste", 0, "&nbsp;"},
                      SWertfall{"$hr_lang", 0, "--"},
                      SWertfall{"$abgeschlossen", 0, "Nein"},
                      SWertfall{"$status", 0, "Ungeprüft"},
                      SWertfall{"$bearbeiter", 0, "meier"},
                      SWertfall{"$BETREFF", 0, "$BETREFF"},
                      SWertfall{"$xu", 0, "2"},
                      SWertfall{"$xu_kv", 0, " 20 kV"},
                      SWertfall{"$xu_droenmel", 0, "<b> 20 kV</b>"},
                      SWertfall{"$zaehler", 0, "0"},
                      SWertfall{"$zaehler", 3, "3"},
                      SWertfall{"$Datum", 0, "$Datum ist unbekannt."},
                      SWertfall{"$datum ", 0, "$datum  ist unbekannt."}),
    [](const ::testing::TestParamInfo<SWertfall>& i) { return fallname(i.param.name, i.param.index); });

TEST_F(VariablenTest, BearbeiterNachKundenversion)
{
    // Without the user-management database the display name is the login.
    CStoerung* st = fall();
    // First and last editor get different names, so a mix-up between $anwender_ersterfasst and
    // $anwender_geaendert shows.
    st->setze_userletzteaenderung(CQString("schulz"));
    for (unsigned version : {0u, 2u, 20u, 25u}) {
        kunde(version);
        EXPECT_EQ(wert("$bearbeiter"), QStringLiteral("meier")) << version;
        EXPECT_EQ(wert("$anwender_ersterfasst"), QStringLiteral("meier")) << version;
        EXPECT_EQ(wert("$anwender_geaendert"), QStringLiteral("schulz")) << version;
    }
}

TEST_F(VariablenTest, NetznameDesNetzdatensatzes)
{
    CStoerung* st = fall();
    st->gib_gg()->setze_beschreibung(CQString("Stadtnetz <Ost>"));
    CQString zeile("<td>$netzname</td><td>$netznr</td>");
    // The name's angle brackets are escaped when the line is expanded as HTML, while the tags of
    // the template line stay as they are.
    EXPECT_EQ(QString(ersetze_variablen(zeile, 0, true)), QStringLiteral("<td>Stadtnetz &lt;Ost&gt;</td><td>7</td>"));
    // This fault is built with false as third argument, and the network name is then empty.
    setze_aktuelle_stoerung(stoerung(0, 2, false));
    EXPECT_EQ(wert("$netzname"), QString());
}

TEST_F(VariablenTest, DatumUndUhrzeitDesBerichts)
{
    fall();
    // The date is taken before the call and again after it. Either may match, so the check holds
    // when midnight falls between them.
    const QString vorher = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString datum = wert("$datum");
    EXPECT_TRUE(datum == vorher || datum == QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(wert("$datumuhrzeit").startsWith(datum + QLatin1Char(' ')));
    // Ten characters of date, one space and eight of time.
    EXPECT_EQ(wert("$datumuhrzeit").size(), 19);
}

TEST_F(VariablenTest, SternpunktNurInDenModiEinsUndDrei)
{
    // Gives code "2" a known text; k must stay alive until the last comparison.
    Katalog k("Sternpunktbehandlung", {{"2", "kompensiert"}});
    CStoerung* st = fall(0);
    CSchluessel s = st->gib_schluessel();
    s.setze_vdn_sternpunkt("2");
    st->setze_schluessel(s);
    // In mode 0 the code is stored, yet $xs and $xs_lang stay empty. $sternpunkt_droenmel does not
    // follow this rule and still gives the catalogue text.
    EXPECT_EQ(wert("$xs"), QString());
    EXPECT_EQ(wert("$xs_lang"), QString());
    EXPECT_EQ(wert("$sternpunkt_droenmel"), QStringLiteral("kompensiert"));
    CStoerung* drei = fall(3);
    // The same key goes to a fault in mode 3, so only the mode can cause the different result.
    drei->setze_schluessel(s);
    EXPECT_EQ(wert("$xs"), QStringLiteral("2"));
    EXPECT_EQ(wert("$sternpunkt_tag"),
              QStringLiteral("<td><b>Sternpunktb.</b></td>\n<td>2</td>\n<td>kompensiert</td>\n"));
}

TEST_F(VariablenTest, MailEmpfaengerAusDerEinstellung)
{
    fall();
    // The setting is outside the fixture's care, so the test keeps the old value and writes it
    // back at the end. A failed EXPECT does not leave the test, so the last line is still reached.
    const CQString alt = gib_text_einstellung("/Privat/MapiTo");
    ASSERT_TRUE(setze_einstellung_wert("/Privat/MapiTo", "stoerung@example.org"));
    EXPECT_EQ(wert("$mail_to"), QStringLiteral("stoerung@example.org"));
    setze_einstellung_wert("/Privat/MapiTo", alt);
}

TEST_F(VariablenTest, LogosWerdenAlsBerichtsbilderGemerkt)
{
    datei(QStringLiteral("doku"), QStringLiteral("logo.png"), "png");
    fall();
    // The list of report images is global and keeps earlier entries; cleared first, it shows just
    // what this line adds.
    gib_berichtsbilder().clear();
    CQString zeile("<img src=\"$LOGO\"><img src=\"$LOGO\">");
    ersetze_variablen(zeile, 0, true);
    EXPECT_EQ(QString(zeile), QStringLiteral("<img src=\"./logo.png\"><img src=\"./logo.png\">"));
    // The logo occurs twice in the line but is remembered once.
    EXPECT_EQ(gib_berichtsbilder(), QStringList{QStringLiteral("./logo.png")});
    EXPECT_EQ(wert("$LOGO2"), QStringLiteral("Logo_Datei_nicht_vorhanden"));
}

// ---- stages and fault locations ----

TEST_F(VariablenTest, StufenInZeitfolgeNurInRumpfzeilen)
{
    CStoerung* st = fall(0, 2);
    // The stages are added as 10, 8, 9 o'clock and must be read as 8, 9, 10. Index 0 and an index
    // past the last stage both give an empty text.
    stufe(st, 10, 30);
    stufe(st, 8, 1234);
    stufe(st, 9, 20);
    // Format 0 leaves the seconds out and format 1 shows them: "08:07" against "08:07:09".
    gib_sv_zeitformat().setze_wert(0);
    EXPECT_EQ(wert("$vu_beginn", 0), QString());
    EXPECT_EQ(wert("$vu_beginn", 1), QStringLiteral("08:07"));
    EXPECT_EQ(wert("$vu_beginn", 2), QStringLiteral("09:07"));
    EXPECT_EQ(wert("$vu_beginn", 3), QStringLiteral("10:07"));
    EXPECT_EQ(wert("$vu_beginn", 4), QString());
    EXPECT_EQ(wert("$vu_beginn_datum", 1), QStringLiteral("05.03.2024"));
    EXPECT_EQ(wert("$vu_dauer", 1), QStringLiteral("0:30"));
    EXPECT_EQ(wert("$wochentag_von_vu_beginn", 0), QStringLiteral("Dienstag"));
    gib_sv_zeitformat().setze_wert(1);
    EXPECT_EQ(wert("$vu_beginn", 1), QStringLiteral("08:07:09"));

    // With the decimal point switched off the default locale formats the number, so 1234 customers
    // become "1.234" in German.
    setze_csv_dezimalpunkt_einstellung(false);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(wert("$vu_unterb_kunden", 1), QStringLiteral("1.234"));
    // The sum is compared with the model's own count and, unlike the single stage, carries no
    // grouping dot.
    EXPECT_EQ(wert("$vu_sum_unterb_kunden", 0), QString::number(st->gib_vu_anzahl(0, 1)));
    EXPECT_FALSE(wert("$vu_sum_unterb_kunden", 0).contains(QLatin1Char('.')));
}

TEST_F(VariablenTest, ZahlenNachDerDezimaleinstellung)
{
    CStoerung* st = fall(2, 2);
    CVersorgungsstufen* s = stufe(st, 8, 10, 1);
    s->setze_energie(2.5);
    // 99999999 marks a count that is not set, and the variable is empty then instead of showing
    // the number.
    s->setze_anz_unterbr_kunden_direkt(99999999);
    setze_csv_dezimalpunkt_einstellung(true);
    EXPECT_EQ(wert("$vu_energie", 1), QStringLiteral("2.5"));
    EXPECT_EQ(wert("$vu_unterb_kunden", 1), QString());
    setze_csv_dezimalpunkt_einstellung(false);
    // Now the locale supplies the decimal sign, so the same 2.5 is written with a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(wert("$vu_energie", 1), QStringLiteral("2,5"));
    // Type 1 in capture mode 2: a medium-voltage transformer, no customer one.
    EXPECT_EQ(wert("$msmstrafo", 1), QStringLiteral("Ja"));
    EXPECT_EQ(wert("$kundentrafo", 1), QStringLiteral("Nein"));
}

TEST_F(VariablenTest, GesamtwerteOhneRelevanteStufe)
{
    CStoerung* st = fall(0, 2);
    // The only stage is not relevant, so the totals have nothing to work on: the begin becomes a
    // date of zeros and the sum an empty text.
    stufe(st, 8, 10)->setze_vdnrelevant(false);
    EXPECT_EQ(wert("$vu_ausfallzeitbeginn"), QStringLiteral("00.00.0000 00:00:00"));
    EXPECT_EQ(wert("$vu_sum_unterb_sr"), QString());
}

// A duration in hours with the text expected for it.
struct SAusdauer {
    double stunden;
    const char* erwartet;
};

class AusdauerTest : public VariablenTest, public ::testing::WithParamInterface<SAusdauer> {};

TEST_P(AusdauerTest, StundenUndMinuten)
{
    CStoerung* st = fall();
    st->neuer_fehlerort(true)->setze_ausdauer_direkt(GetParam().stunden);
    EXPECT_EQ(wert("$ausdauer", 1), QString::fromUtf8(GetParam().erwartet));
    // A fault location exists, but index 0 is not one of its rows and gives nothing.
    EXPECT_EQ(wert("$ausdauer", 0), QString());
}

// The fraction of the hour is turned into minutes: 1.75 gives one hour and 0.75 * 60 = 45 minutes,
// so "1:45". 99999999 means not set and gives an empty text.
INSTANTIATE_TEST_SUITE_P(Werte, AusdauerTest,
                         ::testing::Values(SAusdauer{1.75, "1:45 h:min"}, SAusdauer{3.0, "3:00 h:min"},
                                           SAusdauer{0.25, "0:15 h:min"}, SAusdauer{2.9995, "2:60 h:min"},
                                           SAusdauer{99999999.0, ""}));

TEST_F(VariablenTest, FehlerortWerte)
{
    CStoerung* st = fall(0, 2);
    CVDNFehlerort* fo = st->neuer_fehlerort(true);
    fo->setze_strasse(CQString("Hauptstr. 1"));
    fo->setze_ort(CQString("Ort"));
    fo->setze_stkabk(CQString("ST7"));
    // Without damage the value itself is empty; the "&nbsp;" comes from the expansion of an HTML
    // line, which keeps the table cell from being empty.
    EXPECT_EQ(wert("$alle_erf_schaeden", 1), QString());
    CQString zeile("<td>$alle_erf_schaeden</td>");
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QStringLiteral("<td>&nbsp;</td>"));
    // Medium voltage: station and place, never the street.
    EXPECT_EQ(wert("$fo_strasse"), QString());
    EXPECT_EQ(wert("$fo_gemeinde"), QStringLiteral("ST7"));
    EXPECT_EQ(wert("$fo_ortsteil"), QStringLiteral("Ort"));
    // The $fort_ variables follow the index and show the street of that location even here. Index
    // 2 has no location and is empty.
    EXPECT_EQ(wert("$fort_strasse", 1), QStringLiteral("Hauptstr. 1"));
    EXPECT_EQ(wert("$fort_strasse", 2), QString());
    setze_aktuelle_stoerung(stoerung(0, 0, true));
    EXPECT_EQ(wert("$fo_strasse"), QString());
}

TEST_F(VariablenTest, FehlerortKurztextOhneTabelleAusDemKatalog)
{
    CStoerung* st = fall(0, 2);
    CVDNFehlerort* fo = st->neuer_fehlerort(true);
    fo->setze_ltg(2);
    // The code is taken from the model, not written down, so the catalogue entry fits whatever
    // code the model forms.
    const QString code = QString::fromStdString(fo->gib_vdn_code());
    // The temporary byte array lives until this declaration is complete, and the constructor has
    // made its own strings by then.
    Katalog k("Fehlerort_A", {{code.toUtf8().constData(), "Freileitung"}});
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(wert("$fort_kenn", 1), code);
    EXPECT_EQ(wert("$fort_lang", 1), QStringLiteral("Freileitung"));
    // With no table to supply a short text, the long catalogue text takes its place.
    EXPECT_EQ(wert("$fort_kurz", 1), wert("$fort_lang", 1));
}

TEST_F(VariablenTest, SchaedenMitKatalogtexten)
{
    CStoerung* st = fall(0, 2);
    CVDNFehlerort* fo = st->neuer_fehlerort(true);
    // The second argument is the count: damage 1 twice and damage 3 once give "2 X" and then "1
    // X". The damage texts themselves are not compared.
    fo->setze_anzschaden_direkt(1, 2);
    fo->setze_anzschaden_direkt(3, 1);
    const QString liste = wert("$alle_erf_schaeden", 1);
    EXPECT_TRUE(liste.startsWith(QStringLiteral("2 X "))) << liste.toStdString();
    EXPECT_TRUE(liste.contains(QStringLiteral(", 1 X "))) << liste.toStdString();
}

// ---- customer variables ----

struct SKundenfall {
    unsigned version;
    const char* name;
    const char* erwartet;
};

class KundenVariablen : public VariablenTest, public ::testing::WithParamInterface<SKundenfall> {};

// One fault serves all rows, so differences between them come from the customer version and the
// name. They are read with index 1, the location created here.
TEST_P(KundenVariablen, NachKundenversion)
{
    kunde(GetParam().version);
    CStoerung* st = fall();
    st->setze_suldrakuw(CQString("UW Nord"));
    // Read back as "0.5" by $trasvel_leistung, which relies on the decimal point being switched on
    // below.
    st->setze_moausgefmw(0.5);
    CVDNFehlerort* fo = st->neuer_fehlerort(true);
    fo->setze_int0(0);
    fo->setze_int1(17);
    setze_csv_dezimalpunkt_einstellung(true);
    EXPECT_EQ(wert(GetParam().name, 1), QString::fromUtf8(GetParam().erwartet));
}

// The same name can be known to one version and unknown to another: "$huvanto_uw" gives "UW Nord"
// for 24 and the "ist unbekannt." text for 25. The substation name also answers to $suldrak_uw in
// version 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, KundenVariablen,
    ::testing::Values(SKundenfall{24, "$zobrel_anlage_1", ""},
                      SKundenfall{2, "$zobrel_anlage_1", "$zobrel_anlage_1 ist unbekannt."},
                      SKundenfall{25, "$zobrel_anzahl_2", "0"},
                      SKundenfall{25, "$huvanto_uw", "$huvanto_uw ist unbekannt."},
                      SKundenfall{24, "$huvanto_uw", "UW Nord"},
                      SKundenfall{24, "$huvanto_fe_mast", ""},
                      SKundenfall{24, "$huvanto_fe_1mast", "17"},
                      SKundenfall{24, "$huvanto_fe_typ6", ""},
                      SKundenfall{24, "$if_uw_bezirk", "$if_uw_bezirk"},
                      SKundenfall{0, "$suldrak_uw", "UW Nord"},
                      SKundenfall{0, "$datum_bekanntgabe", "00.00.0000"},
                      SKundenfall{0, "$trasvel_leistung", "0.5"},
                      SKundenfall{0, "$MAXIMO_langtext", "&nbsp;"}),
    [](const ::testing::TestParamInfo<SKundenfall>& i) {
        // The version takes the place of the index in the test name. "$zobrel_anlage_1" occurs for
        // versions 24 and 2 and would otherwise give the same name twice.
        return fallname(i.param.name, static_cast<int>(i.param.version));
    });

TEST_F(VariablenTest, HuvantoFehlerortOhneFehlerortLeer)
{
    kunde(24);
    fall();
    // There is no fault location to read from, and the result must be an empty text, not a
    // failure.
    EXPECT_EQ(wert("$huvanto_fe_1mast"), QString());
    EXPECT_EQ(wert("$huvanto_fe_zusatz"), QString());
}

}  // namespace
