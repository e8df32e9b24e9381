// The damage checks: every formal (SF) and content (SW) rule with a damage
// that breaks it and the smallest change that mends it, the schemes that
// pass rules over, the message form, the check status and results, and the
// check run with its plausibility class and listeners.
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/schaden_testhilfe.h"

#include "foundation/steuer/meldung.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

using schaden_test::SchadenTest;
using Setzer = std::function<void(CSchaden&)>;
using Setzerliste = std::vector<Setzer>;

// The closure keeps the pointer, not the text, so wert has to outlive it. The string literals
// passed here do, even for the closures stored in the static case lists.
Setzer t(unsigned int id, const char* wert)
{
    return [=](CSchaden& s) { s.setze_string(id, CQString(wert)); };
}
Setzer u(unsigned int id, unsigned wert)
{
    return [=](CSchaden& s) { s.setze_uint(id, wert); };
}
Setzer d(unsigned int id, double wert)
{
    return [=](CSchaden& s) { s.setze_double(id, wert); };
}
// A time attribute on 1 June of the year at noon; year 0: empty.
Setzer z(unsigned int id, int jahr)
{
    // Year 0 serves to take back a time that an earlier setter wrote: SF160 and SF163 are mended
    // this way.
    return [=](CSchaden& s) { s.setze_zeit(id, jahr ? CZeitVDN(1, 6, jahr, 12, 0, 0, 0) : CZeitVDN()); };
}
// The damage date, member and attribute.
Setzer datum(int jahr)
{
    // The closure holds only the year and builds the time when it is applied. Month, day and hour
    // are the same as in z, so datum(2010) and z(id, 2010) give equal times, which SF005 and SF006
    // rely on to test the case of equality.
    return [=](CSchaden& s) {
        const CZeitVDN zeit(1, 6, jahr, 12, 0, 0, 0);
        s.setze_datum(zeit);
        s.setze_zeit(e_d_v_datum, zeit);
    };
}
Setzer ort(const char* code) { return t(e_d_s_seort, code); }

// One rule with its scheme and two steps. An empty bricht means that a fresh damage already breaks
// the rule, as with SF153. schema_c is the scheme the case is run under and does not say that the
// rule is silent under the other one: SF154 is listed with false but is reported under both.
struct SRegelfall {
    const char* code;
    bool schema_c;
    Setzerliste bricht;
    // Because these come second, they may overwrite what bricht set: SF008 breaks with location
    // "4a" and is mended by setting "4b" over it.
    Setzerliste heilt;  // applied after bricht
};

class SchadenPruefung : public SchadenTest {
protected:
    // Every rule code with the text "T<code>".
    static CRegeltabelle alle_regeln(const std::vector<SRegelfall>& faelle)
    {
        // The leading "T" is what meldet looks for, so a table built another way needs texts that
        // start with "T" as well if meldet is to find them.
        CRegeltabelle regeln;
        for (const SRegelfall& f : faelle)
            regeln[QString::fromLatin1(f.code)] = QStringLiteral("T") + QString::fromLatin1(f.code);
        return regeln;
    }
    CSchaden* mit(const Setzerliste& a, const Setzerliste& b = {})
    {
        // Starts from a fresh damage on each call, so nothing carries over from one case to the
        // next. Setters run in list order, a before b, and the last one to write an attribute
        // wins.
        CSchaden* s = schaden();
        for (const Setzer& w : a) w(*s);
        for (const Setzer& w : b) w(*s);
        return s;
    }
    static bool meldet(const CQString& bericht, const char* code)
    {
        // Searches for the code, the separator and the first letter of the text, for instance
        // "SF003: T". A rule reported with an empty text therefore does not count as reported
        // here.
        return QString(bericht).contains(QString::fromLatin1(code) + QStringLiteral(": T"));
    }
    // Each case's damage raises its rule and fails the check (its result
    // under ergebnis), the mended damage does not raise it.
    void brich_und_heile(const std::vector<SRegelfall>& faelle, bool (CSchaden::*pruefung)(CQString&), unsigned ergebnis)
    {
        // Only the rules of the given list get a text. For the content check this also decides
        // which rules run at all, so a case can be disturbed only by other rules of its own list.
        setze_regelwerk_schadenerfassung(alle_regeln(faelle));
        for (const SRegelfall& f : faelle) {
            // Has to be set before the check is called, as the scheme decides which rules are
            // applied. It stays set after the loop, with the value of the last case.
            fschema_c = f.schema_c;
            CQString bericht;
            CSchaden* s = mit(f.bricht);
            EXPECT_FALSE((s->*pruefung)(bericht)) << f.code;
            EXPECT_TRUE(meldet(bericht, f.code)) << f.code << ": " << QString(bericht).toStdString();
            // ergebnis is the key under which the check files its result: 0 for the formal check,
            // 4 for the content check.
            EXPECT_FALSE(s->gib_pruefergebnisse().at(ergebnis)) << f.code;
            // The content check leaves the status of the key constructor.
            EXPECT_EQ(s->gib_pruefstatus(), 2) << f.code;
            // The mended damage is built anew from both lists instead of changing s. Only the
            // silence of this one rule is asserted, not the result of the check, because other
            // rules may still fail: a damage mended for SF153 by a location alone still lacks its
            // cause and breaks SF156.
            CQString geheilt;
            (mit(f.bricht, f.heilt)->*pruefung)(geheilt);
            EXPECT_FALSE(meldet(geheilt, f.code)) << f.code << ": " << QString(geheilt).toStdString();
        }
    }
    // The codes in the report, in order.
    static QStringList codes(const CQString& bericht)
    {
        // The separator is the characters backslash and n, twice, not real line breaks. Each
        // message ends with it, so splitting leaves an empty tail that SkipEmptyParts drops. From
        // "SF153: Ta\\n\\nSF154: Tb\\n\\n" the part before each first colon gives SF153 and SF154.
        QStringList liste;
        for (const QString& teil : QString(bericht).split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
            liste << teil.section(QLatin1Char(':'), 0, 0);
        return liste;
    }
};

// The rows serve several tests: each is broken and mended, and all their codes together form the
// rule table for the tests of the empty damage, the build year, the faultless damage and the check
// run. A new row thus also adds a text to those tables, and the expected count of rows has to
// follow.
const std::vector<SRegelfall>& formale_faelle()
{
    // Many rows sit right at a limit. SF003 breaks with build year 2011 for a damage of 2010 and
    // is mended by 2010, so the same year is allowed. SF005 and SF007 go the other way: equal
    // times break them and one year apart mends them. The list is static because the function
    // returns a reference, and it is built on the first call only.
    static const std::vector<SRegelfall> faelle = {
        {"SF003", false, {ort("1a"), datum(2010), u(e_d_i_so_baujahr, 2011)}, {u(e_d_i_so_baujahr, 2010)}},
        {"SF004", false, {ort("4a"), datum(2010), u(e_d_i_anl_baujahr, 2011)}, {u(e_d_i_anl_baujahr, 2010)}},
        {"SF005", false, {datum(2010), z(e_d_v_zeitletztemassn, 2010)}, {z(e_d_v_zeitletztemassn, 2009)}},
        {"SF006", false, {datum(2010), z(e_d_v_zeitnaechstemassn, 2010)}, {t(e_d_s_naechstemassn, "5")}},
        {"SF007", false, {z(e_d_v_zeitletztemassn, 2010), z(e_d_v_zeitnaechstemassn, 2010)},
         {z(e_d_v_zeitnaechstemassn, 2011)}},
        {"SF008", false, {t(e_d_s_sanlass, "01"), ort("4a")}, {ort("4b")}},
        {"SF012", false, {t(e_d_s_sanlass, "01")}, {t(e_d_s_geschaetztezeit, "0")}},
        {"SF013", true, {t(e_d_s_sanlass, "02"), t(e_d_s_ursache, "01")}, {t(e_d_s_ursache, "02")}},
        {"SF030", false, {t(e_d_s_sanlass, "03"), t(e_d_s_ursache, "01")}, {t(e_d_s_ursache, "02")}},
        {"SF040", false, {t(e_d_s_sanlass, "03"), ort("4a")}, {t(e_d_s_sanlass, "02")}},
        {"SF042", true, {t(e_d_s_sanlass, "03"), ort("017")}, {ort("018")}},
        {"SF045", false, {t(e_d_s_sanlass, "03"), ort("4f")}, {ort("4g")}},
        {"SF046", true, {t(e_d_s_sanlass, "03"), ort("018")}, {ort("019")}},
        {"SF053", true, {t(e_d_s_sanlass, "09"), ort("03C")}, {ort("04B")}},
        {"SF054", false, {t(e_d_s_sanlass, "09"), ort("3c")}, {ort("3b")}},
        {"SF074", false, {t(e_d_s_sanlass, "05"), ort("3b")}, {ort("3a")}},
        {"SF075", true, {t(e_d_s_sanlass, "05"), ort("04B")}, {ort("04A")}},
        {"SF076", false, {t(e_d_s_sanlass, "07"), ort("3c")}, {t(e_d_s_sanlass, "08")}},
        {"SF078", false, {t(e_d_s_massn, "01"), t(e_d_s_geschaetztezeit, "0")}, {t(e_d_s_geschaetztezeit, "1")}},
        {"SF081", false, {t(e_d_s_ursache, "01"), ort("1a")}, {ort("4a")}},
        {"SF082", true, {t(e_d_s_ursache, "02"), ort("205")}, {ort("201")}},
        {"SF083", false, {t(e_d_s_ursache, "02"), ort("4a")}, {ort("4b")}},
        {"SF084", true, {t(e_d_s_ursache, "02"), ort("017")}, {ort("018")}},
        {"SF093", false, {t(e_d_s_ursache, "71"), t(e_d_s_potential, "1")}, {t(e_d_s_potential, "2")}},
        {"SF094", false, {t(e_d_s_ursache, "7"), ort("4a")}, {t(e_d_s_ursache, "6")}},
        {"SF095", true, {t(e_d_s_ursache, "72"), ort("017")}, {ort("012")}},
        {"SF096", false, {t(e_d_s_ursache, "7"), ort("4f")}, {ort("4h")}},
        {"SF097", true, {t(e_d_s_ursache, "7"), ort("018")}, {t(e_d_s_ursache, "")}},
        {"SF101", false, {t(e_d_s_ursache, "11"), t(e_d_s_potential, "1")}, {t(e_d_s_potential, "3")}},
        {"SF103", true, {t(e_d_s_ursache, "11"), ort("M05")}, {ort("M01")}},
        {"SF104", false, {t(e_d_s_ursache, "11"), ort("4a")}, {t(e_d_s_ursache, "12")}},
        {"SF105", true, {t(e_d_s_ursache, "11"), ort("4c")}, {t(e_d_s_ursache, "12")}},
        {"SF107", false, {t(e_d_s_ursache, "12"), t(e_d_s_potential, "1")}, {t(e_d_s_potential, "2")}},
        {"SF113", false, {t(e_d_s_geschaetztezeit, "0"), t(e_d_s_potential, "1")}, {t(e_d_s_potential, "2")}},
        {"SF125", false, {ort("4a")}, {t(e_d_s_potential, "4")}},
        {"SF126", false, {ort("4a")}, {t(e_d_s_geschaetztezeit, "7")}},
        {"SF138", false, {ort("3a"), t(e_d_s_anl_kabeltyp, "2"), t(e_d_s_so_konst, "64")}, {t(e_d_s_so_konst, "63")}},
        {"SF139", false, {ort("3b"), t(e_d_s_anl_kabeltyp, "2"), t(e_d_s_so_kabel, "8")}, {t(e_d_s_so_kabel, "2")}},
        {"SF140", false, {ort("3c"), t(e_d_s_anl_kabeltyp, "2"), t(e_d_s_so_konst, "75")}, {t(e_d_s_so_konst, "76")}},
        {"SF141", false, {ort("3a"), t(e_d_s_anl_kabeltyp, "3")}, {t(e_d_s_so_konst, "65")}},
        {"SF142", false, {ort("3b"), t(e_d_s_anl_kabeltyp, "3"), t(e_d_s_so_kabel, "2")}, {t(e_d_s_so_kabel, "1")}},
        {"SF143", false, {ort("3c"), t(e_d_s_anl_kabeltyp, "3")}, {t(e_d_s_so_konst, "74")}},
        {"SF144", false, {t(e_d_s_geschaetztezeit, "0")}, {t(e_d_s_ist_stoerung, "1")}},
        {"SF146", false, {t(e_d_s_ausfallmodell, "6")}, {ort("1a")}},
        {"SF149", true, {ort("205"), u(e_d_i_so_baujahr, 1900)}, {u(e_d_i_so_baujahr, 1901)}},
        {"SF150", false, {ort("4a"), u(e_d_i_anl_baujahr, 1700)}, {u(e_d_i_anl_baujahr, 1800)}},
        {"SF151", false, {ort("1a"), z(e_d_v_zeitletztemassn, 2009), u(e_d_i_so_baujahr, 2010)},
         {u(e_d_i_so_baujahr, 2009)}},
        {"SF152", false, {ort("4a"), z(e_d_v_zeitletztemassn, 2009), u(e_d_i_anl_baujahr, 2010)},
         {u(e_d_i_anl_baujahr, 2009)}},
        {"SF153", true, {}, {ort("1a")}},
        {"SF154", false, {}, {t(e_d_s_sanlass, "01")}},
        {"SF155", false, {}, {t(e_d_s_massn, "01")}},
        {"SF156", true, {}, {t(e_d_s_ursache, "01")}},
        {"SF157", false, {}, {t(e_d_s_potential, "1")}},
        {"SF158", false, {}, {t(e_d_s_letztemassn, "1")}},
        {"SF159", false, {t(e_d_s_letztemassn, "1")}, {z(e_d_v_zeitletztemassn, 2009)}},
        {"SF160", false, {t(e_d_s_letztemassn, "6"), z(e_d_v_zeitletztemassn, 2009)}, {z(e_d_v_zeitletztemassn, 0)}},
        {"SF161", false, {}, {t(e_d_s_naechstemassn, "1")}},
        {"SF162", false, {t(e_d_s_naechstemassn, "1")}, {z(e_d_v_zeitnaechstemassn, 2011)}},
        {"SF163", false, {t(e_d_s_naechstemassn, "5"), z(e_d_v_zeitnaechstemassn, 2011)},
         {z(e_d_v_zeitnaechstemassn, 0)}},
        {"SF165", true, {}, {z(e_d_v_datum, 2010)}},
        {"SF166", true, {t(e_d_s_ist_fehlerort, "1")}, {t(e_d_s_ist_stoerung, "1")}},
        {"SF167", true, {u(e_d_i_fo_nr, 99999999)}, {u(e_d_i_fo_nr, 0)}},
        {"SF168", true, {t(e_d_s_ist_stoerung, "1")}, {u(e_d_i_fo_nr, 1)}},
    };
    return faelle;
}

TEST_F(SchadenPruefung, JedeFormaleRegelBrichtUndHeilt)
{
    // The loop in brich_und_heile would pass on an empty or shortened list, so the number of rows
    // is pinned. ASSERT ends the test here if it is wrong.
    ASSERT_EQ(formale_faelle().size(), 63u);
    brich_und_heile(formale_faelle(), &CSchaden::pruefe_sf, 0);
}

// A rule of one scheme is passed over under the other.
TEST_F(SchadenPruefung, FormaleRegelnNurImEigenenSchema)
{
    setze_regelwerk_schadenerfassung(alle_regeln(formale_faelle()));
    // Each row names the scheme opposite to the one its rule has in formale_faelle, with the same
    // breaking steps. SF105 is run there under scheme C and here without it, so the damage is
    // known to break the rule and only the scheme can silence it.
    const struct {
        const char* code;
        bool schema_c;
        Setzerliste bricht;
    } faelle[] = {
        {"SF105", false, {t(e_d_s_ursache, "11"), ort("4c")}},
        {"SF168", false, {t(e_d_s_ist_stoerung, "1")}},
        {"SF008", true, {t(e_d_s_sanlass, "01"), ort("4a")}},
        {"SF155", true, {}},
    };
    for (const auto& f : faelle) {
        fschema_c = f.schema_c;
        CQString bericht;
        // The result is dropped on purpose, since other rules of the scheme may well fail for the
        // same damage.
        mit(f.bricht)->pruefe_sf(bericht);
        EXPECT_FALSE(meldet(bericht, f.code)) << f.code;
    }
}

TEST_F(SchadenPruefung, LeererSchadenJeSchema)
{
    setze_regelwerk_schadenerfassung(alle_regeln(formale_faelle()));
    CQString bericht;
    CSchaden* s = schaden();
    EXPECT_FALSE(s->pruefe_sf(bericht));
    // The comparison is exact, so it fixes the order of the messages and also that no other rule
    // speaks. Rules about the build year or the times stay silent as long as their attributes are
    // unset.
    EXPECT_EQ(codes(bericht),
              QStringList({"SF153", "SF154", "SF155", "SF156", "SF157", "SF158", "SF161", "SF165"}));
    // 2 stands for a failed check, but the key constructor leaves the same value, so this line
    // alone does not show that the check wrote it. The change to 1 is seen with the faultless
    // damage.
    EXPECT_EQ(s->gib_pruefstatus(), 2);
    // The status is held twice, as a member and as an attribute, and both have to agree after a
    // check.
    EXPECT_EQ(s->gib_int(e_d_e_pstatus), 2);
    EXPECT_FALSE(s->gib_pruefergebnisse().at(0));
    EXPECT_TRUE(s->gib_pruefergebnisse().at(4)) << "the formal check writes only its own result";

    fschema_c = true;
    CQString c;
    schaden()->pruefe_sf(c);
    // Compared with the list above, SF155, SF157, SF158 and SF161 fall away under scheme C, while
    // SF154 stays.
    EXPECT_EQ(codes(c), QStringList({"SF153", "SF154", "SF156", "SF165"}));
}

TEST_F(SchadenPruefung, BaujahrBereich)
{
    setze_regelwerk_schadenerfassung(alle_regeln(formale_faelle()));
    // The limits move with the calendar, so the expected values are worked out from today's year
    // and not written down as fixed numbers.
    const int jahr = QDate::currentDate().year();
    const struct {
        unsigned baujahr;
        // Two stretches of years fit. With 2025 as the current year, 1901 and 2025 pass and 1900
        // and 2026 fail. Further back, 1701 passes and 1700 fails, and 1800 passes because 2025 -
        // 200 = 1825 is not below it, while 1826, the year 199 years back, fails. 99999999 breaks
        // the rule as well.
        bool passt;
    } faelle[] = {{1900, false}, {1901, true}, {unsigned(jahr), true}, {unsigned(jahr + 1), false},
                  {1800, jahr - 200 >= 1800}, {1701, true}, {1700, false}, {unsigned(jahr - 199), false},
                  {99999999, false}};
    for (const auto& f : faelle) {
        CQString bericht;
        mit({ort("1a"), u(e_d_i_so_baujahr, f.baujahr)})->pruefe_sf(bericht);
        // Only SF149 is looked at. The damage has a location and a build year and nothing else, so
        // the check as a whole fails in each case.
        EXPECT_EQ(meldet(bericht, "SF149"), !f.passt) << f.baujahr;
    }
}

TEST_F(SchadenPruefung, GutEinFormalFehlerfreierSchaden)
{
    setze_regelwerk_schadenerfassung(alle_regeln(formale_faelle()));
    // Every attribute that the empty damage was blamed for is filled here. The measures "6" and
    // "5" are chosen because they need no time: SF160 and SF163 even forbid one with them. Build
    // year 2000 lies before the damage of 2010, as SF003 demands.
    CSchaden* s = mit({ort("1a"), datum(2010), u(e_d_i_so_baujahr, 2000), t(e_d_s_sanlass, "04"),
                       t(e_d_s_massn, "2a"), t(e_d_s_ursache, "05"), t(e_d_s_potential, "2"),
                       t(e_d_s_letztemassn, "6"), t(e_d_s_naechstemassn, "5"), t(e_d_s_geschaetztezeit, "3")});
    // Text put in beforehand shows that a passing check neither clears the report nor adds to it.
    CQString bericht(QStringLiteral("vorher"));
    EXPECT_TRUE(s->pruefe_sf(bericht)) << QString(bericht).toStdString();
    EXPECT_EQ(QString(bericht), QStringLiteral("vorher"));
    EXPECT_EQ(s->gib_pruefstatus(), 1);
    EXPECT_EQ(s->gib_int(e_d_e_pstatus), 1);
    EXPECT_TRUE(s->gib_pruefergebnisse().at(0));
    // The variant without a report comes to the same verdict.
    EXPECT_TRUE(s->pruefe_formal());
}

// The message: code, ": ", the text unchanged, two markers; earlier text
// stays in front; a missing text is logged and leaves the text empty.
TEST_F(SchadenPruefung, MeldungUndFehlenderRegeltext)
{
    EXPECT_EQ(QString(CSchaden::regelmeldung(CQString("SF153"), CQString("Ort %1 fehlt"))),
              QStringLiteral("SF153: Ort %1 fehlt\\n\\n"));
    // Under scheme C the empty damage breaks SF153, SF154, SF156 and SF165. Only one of them gets
    // a text here, so the other three take the path for a missing text.
    setze_regelwerk_schadenerfassung({{QStringLiteral("SF154"), QStringLiteral("Anlass fehlt")}});
    fschema_c = true;
    infobasis_test::Sammler log;
    // The collector has to be signed on before the check runs, since the messages it counts are
    // logged during the check.
    log.melde_an_loggruppen();
    CQString bericht(QStringLiteral("A\\n\\n"));
    schaden()->pruefe_sf(bericht);
    // A formal rule is run and reported even when the table has no text for it. This differs from
    // the content check, where a rule without an entry is not run.
    EXPECT_EQ(QString(bericht), QStringLiteral("A\\n\\nSF153: \\n\\nSF154: Anlass fehlt\\n\\nSF156: \\n\\nSF165: \\n\\n"));
    EXPECT_EQ(log.zaehle(QStringLiteral("Schadenserfassung mit Nummer 'SF153'")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Nummer 'SF154'")), 0);
}

const std::vector<SRegelfall>& inhaltliche_faelle()
{
    // These helpers are needed only while the static list is built. The setters they return hold
    // their own id and pointer and do not refer back to them, so the list stays valid after the
    // function returns.
    auto an = [](const char* a) { return t(e_d_s_sanlass, a); };
    auto ur = [](const char* a) { return t(e_d_s_ursache, a); };
    auto po = [](const char* a) { return t(e_d_s_potential, a); };
    auto gz = [](const char* a) { return t(e_d_s_geschaetztezeit, a); };
    auto ma = [](const char* a) { return t(e_d_s_massn, a); };
    // Limits and comparisons show in the pairs: costs of 10000 still satisfy SW002 and 10000.5
    // does not, and SW135 takes "ABB" and "abb" for different makers. SW166 to SW169 are all
    // broken by the same fault flag and differ only in the attribute that mends them, so a fault
    // needs all four attributes filled to silence them.
    static const std::vector<SRegelfall> faelle = {
        {"SW001", false, {d(e_d_d_massnkosten, 0)}, {d(e_d_d_massnkosten, 0.5)}},
        {"SW002", false, {d(e_d_d_massnkosten, 10000.5)}, {d(e_d_d_massnkosten, 10000)}},
        {"SW009", true, {an("01"), ort("015")}, {ort("017")}},
        {"SW010", false, {an("01"), ort("4c")}, {ort("4b")}},
        {"SW011", false, {an("01"), po("1")}, {po("2")}},
        {"SW014", false, {an("02"), po("1")}, {po("2")}},
        {"SW015", false, {an("02")}, {gz("0")}},
        {"SW016", true, {an("02"), ort("K35")}, {ort("K31")}},
        {"SW017", false, {an("02"), ort("3a")}, {ort("3b")}},
        {"SW018", true, {an("02"), ort("03H")}, {ort("04A")}},
        {"SW019", true, {an("02"), ort("04B")}, {an("03")}},
        {"SW020", false, {an("02"), ort("4a")}, {ort("4b")}},
        {"SW021", false, {an("02"), ort("4b")}, {ort("4a")}},
        {"SW022", true, {an("02"), ort("017")}, {ort("015")}},
        {"SW023", false, {an("02"), ort("4d")}, {ort("4e")}},
        {"SW024", true, {an("02"), ort("014")}, {ort("011")}},
        {"SW025", false, {an("02"), ort("4f")}, {ort("4g")}},
        {"SW026", true, {an("02"), ort("0131")}, {ort("012")}},
        {"SW027", false, {an("02"), ort("4h")}, {ort("4i")}},
        {"SW028", true, {an("02"), ort("016")}, {ort("021")}},
        {"SW029", false, {an("02"), ort("4i")}, {ort("4j")}},
        {"SW031", false, {an("03"), po("1")}, {po("3")}},
        {"SW032", false, {an("03"), gz("2")}, {gz("0")}},
        {"SW033", false, {an("03"), ort("1d")}, {ort("2a")}},
        {"SW034", true, {an("03"), ort("K31")}, {ort("K35")}},
        {"SW035", false, {an("03"), ort("2a")}, {ort("2d")}},
        {"SW036", false, {an("03"), ort("2d")}, {an("02")}},
        {"SW037", true, {an("03"), ort("04A")}, {ort("3a")}},
        {"SW038", false, {an("03"), ort("3b")}, {ort("3c")}},
        {"SW039", false, {an("03"), ort("3c")}, {ort("3a")}},
        {"SW041", true, {an("03"), ort("015")}, {ort("4x")}},
        {"SW043", false, {an("03"), ort("4d")}, {ort("4e")}},
        {"SW044", false, {an("03"), ort("4e")}, {ort("4d")}},
        {"SW047", true, {an("03"), ort("016")}, {ort("014")}},
        {"SW048", false, {an("03"), ort("4i")}, {ort("4j")}},
        {"SW049", false, {an("09"), ma("3a")}, {ma("3b")}},
        {"SW050", true, {an("09"), ur("02")}, {ur("03")}},
        {"SW051", false, {an("09"), ur("03")}, {ur("02")}},
        {"SW052", false, {an("09"), gz("0")}, {gz("1")}},
        {"SW055", true, {an("04"), ur("01")}, {ur("02")}},
        {"SW056", false, {an("04"), po("1")}, {po("2")}},
        {"SW057", false, {an("04"), ort("2a")}, {ort("2b")}},
        {"SW058", false, {an("04"), ort("4a")}, {ort("4c")}},
        {"SW059", true, {an("04"), ort("017")}, {ort("4a")}},
        {"SW060", false, {an("10"), ur("01")}, {an("11")}},
        {"SW061", false, {an("10"), po("1")}, {po("2")}},
        {"SW062", true, {an("10"), ort("605")}, {ort("60")}},
        {"SW063", false, {an("10"), ort("4a")}, {ort("4b")}},
        {"SW064", false, {an("10"), ort("4c")}, {ort("4d")}},
        {"SW065", true, {an("10"), ort("E31")}, {ort("X31")}},
        {"SW066", false, {an("10"), ort("1d")}, {ort("1e")}},
        {"SW067", false, {an("10"), ort("4b")}, {ort("4c")}},
        {"SW068", true, {an("10"), ort("012")}, {ort("018")}},
        {"SW069", false, {an("10"), ort("4h")}, {ort("4f")}},
        {"SW070", false, {an("05"), ma("3a")}, {ma("2a")}},
        {"SW071", true, {an("05"), ur("02")}, {ur("01")}},
        {"SW072", false, {an("05"), ur("03")}, {ur("04")}},
        {"SW073", false, {an("05"), gz("0")}, {gz("5")}},
        {"SW077", false, {an("07"), gz("0")}, {an("05")}},
        {"SW079", false, {ma("2a"), po("1")}, {po("3")}},
        {"SW080", false, {ma("3a")}, {gz("0")}},
        {"SW085", true, {ur("02"), ort("012")}, {ort("011")}},
        {"SW086", false, {ur("02"), ort("4h")}, {ur("03")}},
        {"SW087", false, {ur("03"), po("2")}, {po("3")}},
        {"SW088", true, {ur("03"), ort("T75")}, {ort("T7")}},
        {"SW089", false, {ur("03"), ort("4a")}, {ort("4b")}},
        {"SW090", true, {ur("03"), ort("017")}, {ort("4b")}},
        {"SW091", false, {ur("03"), ort("4f")}, {ort("4g")}},
        {"SW092", false, {ur("03"), ort("4h")}, {ort("4i")}},
        {"SW098", false, {ur("71"), ort("2a")}, {ur("")}},
        {"SW099", false, {ur("8"), po("1")}, {ur("9")}},
        {"SW100", true, {ur("11")}, {an("01")}},
        {"SW102", false, {ur("11"), gz("3")}, {gz("0")}},
        {"SW106", true, {ur("11"), ort("4f")}, {ort("012")}},
        {"SW108", true, {ur("12"), ort("3a")}, {ort("04A")}},
        {"SW109", false, {ur("12"), ort("3b")}, {ur("11")}},
        {"SW110", false, {ur("12"), ort("3c")}, {ort("3d")}},
        {"SW111", false, {ur("12"), ort("4a")}, {ort("4c")}},
        {"SW112", true, {ur("12"), ort("4b")}, {ort("015")}},
        {"SW114", false, {po("1"), ort("1a")}, {po("3")}},
        {"SW115", false, {po("1"), ort("1b")}, {ort("1f")}},
        {"SW116", false, {po("1"), ort("1c")}, {ort("1f")}},
        {"SW117", false, {po("1"), ort("1d")}, {ort("1f")}},
        {"SW118", false, {po("1"), ort("1e")}, {ort("1f")}},
        {"SW119", false, {po("1"), ort("2b")}, {ort("2e")}},
        {"SW120", false, {po("1"), ort("2c")}, {ort("2e")}},
        {"SW121", false, {po("1"), ort("2d")}, {ort("2e")}},
        {"SW122", false, {po("1"), ort("3a")}, {ort("3d")}},
        {"SW123", false, {po("1"), ort("3b")}, {ort("3d")}},
        {"SW124", false, {po("1"), ort("3c")}, {ort("3d")}},
        {"SW127", false, {ort("4b")}, {po("2")}},
        {"SW128", false, {po("1"), ort("4d")}, {ort("4k")}},
        {"SW129", false, {po("1"), ort("4e")}, {ort("4k")}},
        {"SW130", false, {po("1"), ort("4f")}, {ort("4k")}},
        {"SW131", false, {po("1"), ort("4g")}, {ort("4k")}},
        {"SW132", false, {po("1"), ort("4h")}, {ort("4k")}},
        {"SW133", false, {ort("1a"), t(e_d_s_anl_hersteller, "ABB")}, {t(e_d_s_so_hersteller, "ABB")}},
        {"SW134", false, {ort("1e"), t(e_d_s_so_hersteller, "ABB")}, {t(e_d_s_anl_hersteller, "ABB")}},
        {"SW135", false, {ort("1d"), t(e_d_s_anl_hersteller, "ABB"), t(e_d_s_so_hersteller, "abb")},
         {t(e_d_s_so_hersteller, "ABB")}},
        {"SW136", false, {ort("2b"), t(e_d_s_anl_hersteller, "X")}, {ort("2c")}},
        {"SW137", false, {ort("2d"), t(e_d_s_anl_hersteller, "X")}, {t(e_d_s_anl_hersteller, "")}},
        {"SW145", false, {t(e_d_s_ausfallmodell, "5")}, {t(e_d_s_betrieb, "2")}},
        {"SW147", false, {t(e_d_s_ausfallmodell, "2"), ma("2a")}, {ma("3a")}},
        {"SW148", false, {t(e_d_s_ausfallmodell, "3"), ma("3a")}, {ma("")}},
        {"SW164", false, {}, {gz("1")}},
        {"SW166", false, {t(e_d_s_ist_stoerung, "1")}, {t(e_d_s_betrieb, "1")}},
        {"SW167", false, {t(e_d_s_ist_stoerung, "1")}, {t(e_d_s_feststellbar, "1")}},
        {"SW168", false, {t(e_d_s_ist_stoerung, "1"), d(e_d_d_dauer, 0)}, {d(e_d_d_dauer, 99999999.0)}},
        {"SW169", false, {t(e_d_s_ist_stoerung, "1")}, {t(e_d_s_ausfallmodell, "1")}},
    };
    return faelle;
}

TEST_F(SchadenPruefung, JedeInhaltlicheRegelBrichtUndHeilt)
{
    // Pins the number of rows for the same reason as in the formal test: a lost row would
    // otherwise go unnoticed.
    ASSERT_EQ(inhaltliche_faelle().size(), 109u);
    brich_und_heile(inhaltliche_faelle(), &CSchaden::pruefe_sw, 4);
}

// Rules of the old scheme are passed over under scheme C; rules missing
// from the rule file, other prefixes and unknown SW codes are never run.
TEST_F(SchadenPruefung, InhaltlicheRegelnNachSchemaUndRegeldatei)
{
    // All texts are loaded, so a silent rule in the loop below is silent because of the scheme and
    // not because its entry is missing.
    setze_regelwerk_schadenerfassung(alle_regeln(inhaltliche_faelle()));
    fschema_c = true;
    for (const SRegelfall& f : inhaltliche_faelle()) {
        if (f.schema_c) continue;
        CQString bericht;
        CSchaden* s = mit(f.bricht);
        s->pruefe_sw(bericht);
        // Lists the codes that must stay silent under scheme C. The search is for a substring,
        // which is exact enough here because all codes have five characters and are parted by
        // blanks.
        const bool alt = QString::fromLatin1("SW001 SW002 SW011 SW014 SW015 SW020 SW031 SW032 SW049 SW052 SW056 "
                                                "SW058 SW061 SW063 SW070 SW073 SW077 SW079 SW080 SW087 SW089 SW099 "
                                                "SW102 SW111 SW114 SW115 SW116 SW117 SW118 SW119 SW120 SW121 SW122 "
                                                "SW123 SW124 SW127 SW128 SW129 SW130 SW131 SW132 SW133 SW134 SW135 "
                                                "SW136 SW137 SW145 SW147 SW148 SW164 SW166 SW167 SW168 SW169")
                               .contains(QString::fromLatin1(f.code));
        // Rows that are neither marked for scheme C nor in the list, such as SW010, are run but
        // not judged.
        if (alt) {
            EXPECT_FALSE(meldet(bericht, f.code)) << f.code;
        }
    }
    fschema_c = false;
    // Four keys that must lead to no rule: one in lower case, one with a leading blank, one with
    // an SW number that has no rule, and one of the formal check.
    setze_regelwerk_schadenerfassung({{QStringLiteral("sw015"), QStringLiteral("Tklein")},
                                      {QStringLiteral(" SW015"), QStringLiteral("Tblank")},
                                      {QStringLiteral("SW003"), QStringLiteral("Tunbekannt")},
                                      {QStringLiteral("SF153"), QStringLiteral("Tformal")}});
    CQString bericht;
    // Occasion "02" without an estimated time is just what breaks SW015. If "sw015" or " SW015"
    // were accepted as that rule, its text would appear in the report.
    CSchaden* s = mit({t(e_d_s_sanlass, "02")});
    EXPECT_TRUE(s->pruefe_sw(bericht));
    EXPECT_TRUE(QString(bericht).isEmpty()) << QString(bericht).toStdString();
    EXPECT_TRUE(s->gib_pruefergebnisse().at(4));
    // With an empty table there is nothing to run, and the check passes.
    setze_regelwerk_schadenerfassung({});
    EXPECT_TRUE(mit({t(e_d_s_sanlass, "02")})->pruefe_sw(bericht));
}

// The content messages stand in code order, behind the text already there.
TEST_F(SchadenPruefung, InhaltlicheMeldungenInCodeReihenfolge)
{
    // The entries are given in the reverse of the expected order, so the report shows that the
    // sequence comes from the codes and not from the way the table was filled.
    setze_regelwerk_schadenerfassung({{QStringLiteral("SW164"), QStringLiteral("Zeit fehlt")},
                                      {QStringLiteral("SW010"), QStringLiteral("Anlass 01 bei 4c")}});
    CQString bericht(QStringLiteral("SF153: x\\n\\n"));
    // The damage breaks both rules: location "4c" with occasion "01" breaks SW010, and the unset
    // estimated time breaks SW164.
    EXPECT_FALSE(mit({t(e_d_s_sanlass, "01"), ort("4c")})->pruefe_sw(bericht));
    EXPECT_EQ(QString(bericht), QStringLiteral("SF153: x\\n\\nSW010: Anlass 01 bei 4c\\n\\nSW164: Zeit fehlt\\n\\n"));
}

// Keeps each status it is shown, in order, so that a test can check both the values and the number
// of calls. The same type stands in for the tree item and for a listener.
struct SHoerer : CListViewSeItemInterface {
    std::vector<int> status;
    void zeige_pruefstatus(const int& s) override { status.push_back(s); }
};

// The run: formal check always, content check with plausibility class 4;
// the status goes to the tree item and the listeners.
TEST_F(SchadenPruefung, PruefungslaufMitKlasseVierUndHoerern)
{
    // SW164 is the only content rule with an entry, so the result under key 4 depends on the
    // estimated time alone.
    CRegeltabelle regeln = alle_regeln(formale_faelle());
    regeln[QStringLiteral("SW164")] = QStringLiteral("TSW164");
    setze_regelwerk_schadenerfassung(regeln);
    // The damage is given the addresses of these two local objects, so both have to be taken off
    // it again before the test ends.
    SHoerer baum, maske;
    CSchaden* s = schaden();
    s->setze_baumeintrag(&baum);
    s->melde_pruefstatus_an(&maske);

    setze_plausiklasse(4, false);
    CQString bericht;
    std::map<unsigned, bool> ergebnis = s->pruefe(bericht);
    // Key 4 is present and true although the damage would break SW164: with the class switched
    // off, the content check counts as passed.
    EXPECT_EQ(ergebnis, (std::map<unsigned, bool>{{0, false}, {4, true}}));
    EXPECT_FALSE(meldet(bericht, "SW164"));
    EXPECT_EQ(baum.status, std::vector<int>{2});
    EXPECT_EQ(maske.status, std::vector<int>{2});

    setze_plausiklasse(4, true);
    // The checks append to the report, so it is emptied between the runs to keep old messages out
    // of the comparison.
    bericht = CQString();
    ergebnis = s->pruefe(bericht);
    EXPECT_EQ(ergebnis, (std::map<unsigned, bool>{{0, false}, {4, false}}));
    EXPECT_EQ(codes(bericht).last(), QStringLiteral("SW164")) << "content messages follow the formal ones";

    // Mended: status 1 to the views.
    for (const Setzer& w : {ort("1a"), datum(2010), u(e_d_i_so_baujahr, 2000), t(e_d_s_sanlass, "04"),
                            t(e_d_s_massn, "2a"), t(e_d_s_ursache, "05"), t(e_d_s_potential, "2"),
                            t(e_d_s_letztemassn, "6"), t(e_d_s_naechstemassn, "5"), t(e_d_s_geschaetztezeit, "3")})
        w(*s);
    bericht = CQString();
    // Class 4 is still on, so this run also covers the content check. The estimated time "3" is
    // what mends SW164.
    EXPECT_EQ(s->pruefe(bericht), (std::map<unsigned, bool>{{0, true}, {4, true}})) << QString(bericht).toStdString();
    EXPECT_EQ(baum.status.back(), 1);
    s->melde_pruefstatus_ab(&maske);
    s->pruefe(bericht);
    // Four runs have taken place: class off, class on, mended, and one after signing off. The
    // listener saw the first three, the tree item all four.
    EXPECT_EQ(maske.status.size(), 3u);
    EXPECT_EQ(baum.status.size(), 4u);
    // baum ends with this function, so the damage must not keep its address.
    s->setze_baumeintrag(nullptr);
}

}  // namespace
