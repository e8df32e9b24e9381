// The figures of the supply-interruption page: formats, durations across
// midnight and the change of daylight-saving time, the totals per stage
// class as the fault's own sums give them, default times and numbers of
// new stages.
#include "zevav/entry/vu_seitenwerte.h"

#include "tests/foundation/widgets/zeithilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

namespace {

using erfassung_test::ErfassungTest;
using vu_seite::NG;

// Gives each test a fault with stages of known times and amounts and reads the computed page
// values by field name. The zone and the time format are members, so they hold for as long as the
// test object lives.
class VuSeitenwerte : public ErfassungTest {
protected:
    // The expected durations, such as 0:45, carry no seconds, which goes with format 0.
    VuSeitenwerte() : fformat(0) {}

    static CVersorgungsstufen* stufe(CStoerung* s, const CZeitVDN& beginn, const CZeitVDN& ende, double mva,
                                     unsigned kunden, int typ = 0)
    {
        // The fault makes the stage and lists it among its own, so callers may ignore the returned
        // pointer. Passing NG as an amount leaves that amount unset.
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_beginn_direkt(beginn);
        v->setze_ende_direkt(ende);
        v->setze_unterbr_scheinleistung_direkt(mva);
        v->setze_anz_unterbr_kunden_direkt(kunden);
        v->setze_vutyp(typ);
        return v;
    }
    static QString text(const vu_seite::SWerte& w, const char* name)
    {
        const auto it = w.texte.find(QString::fromLatin1(name));
        // A field without an entry gives a text of its own, so that it can be told from a field
        // that was filled with an empty text.
        return it == w.texte.end() ? QStringLiteral("<none>") : it->second;
    }
    static int sichtbar(const vu_seite::SWerte& w, const char* name)
    {
        const auto it = w.sichtbar.find(QString::fromLatin1(name));
        // Three results are kept apart: -1 for no entry, 0 for hidden and 1 for shown.
        return it == w.sichtbar.end() ? -1 : it->second ? 1 : 0;
    }

    CBerlinerZeit fzone;
    CZeitformat fformat;
};

TEST_F(VuSeitenwerte, FormateUndNichtGesetzt)
{
    // NG marks an unset number and shows as empty, whereas a real 0 must stay visible as a figure.
    EXPECT_EQ(vu_seite::zahl_text(NG), QString());
    EXPECT_EQ(vu_seite::zahl_text(0), QStringLiteral("0"));
    EXPECT_EQ(vu_seite::zahl_text(1234), QStringLiteral("1234"));
    struct Fall {
        double wert;
        const char* text;
    };
    // Values show six significant digits and change to exponent form when they get large, so
    // 1234567.8 becomes 1.23457e+06. The value 99999999 means unset here and gives an empty text.
    for (const Fall f : {Fall{12.5, "12.5"}, Fall{1234567.8, "1.23457e+06"}, Fall{0.0, "0"}, Fall{99999999.0, ""}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(vu_seite::wert_text(f.wert), QString::fromLatin1(f.text));
    }
    EXPECT_EQ(vu_seite::mit_zusatz(QStringLiteral("3"), QStringLiteral("Weiterv.")), QStringLiteral("3  (Weiterv.)"));
    // An unset value shows no lone suffix.
    EXPECT_EQ(vu_seite::mit_zusatz(QString(), QStringLiteral("Weiterv.")), QString());
    EXPECT_EQ(vu_seite::dauer_text(NG), QString());
    EXPECT_EQ(vu_seite::zeit_text(CZeitVDN()), QString());
}

TEST_F(VuSeitenwerte, NichtGelieferteLeistung)
{
    // The result does not grow in proportion to the second argument: twice the value for 1 would
    // be 3.568023, but 2 gives 3.5507025. The text drops the closing zero of 3.55070.
    EXPECT_NEAR(vu_seite::nicht_gelieferte_leistung(100, 1), 1.7840115, 1e-9);
    EXPECT_EQ(vu_seite::wert_text(vu_seite::nicht_gelieferte_leistung(100, 1)), QStringLiteral("1.78401"));
    EXPECT_NEAR(vu_seite::nicht_gelieferte_leistung(100, 2), 3.5507025, 1e-9);
    EXPECT_EQ(vu_seite::wert_text(vu_seite::nicht_gelieferte_leistung(100, 2)), QStringLiteral("3.5507"));
}

// The duration runs in real time: over midnight, and over both changes of
// daylight-saving time of 2024 (31 March one hour less, 27 October one
// hour more).
TEST_F(VuSeitenwerte, DauerUeberMitternachtUndZeitumstellung)
{
    struct Fall {
        CZeitVDN beginn, ende;
        const char* dauer;
    };
    // On 31 March the clock shows two hours but only one passes; on 27 October three pass. The
    // last two rows fix the rounding: 29 seconds are still 0:00, 30 seconds become 0:01.
    const Fall faelle[] = {
        {CZeitVDN(14, 5, 2024, 23, 40, 0, 0), CZeitVDN(15, 5, 2024, 0, 25, 0, 0), "0:45"},
        {CZeitVDN(31, 3, 2024, 1, 30, 0, 0), CZeitVDN(31, 3, 2024, 3, 30, 0, 0), "1:00"},
        {CZeitVDN(27, 10, 2024, 1, 30, 0, 0), CZeitVDN(27, 10, 2024, 3, 30, 0, 0), "3:00"},
        {CZeitVDN(2, 2, 2024, 8, 0, 0, 0), CZeitVDN(2, 2, 2024, 8, 0, 29, 0), "0:00"},
        {CZeitVDN(2, 2, 2024, 8, 0, 0, 0), CZeitVDN(2, 2, 2024, 8, 0, 30, 0), "0:01"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dauer);
        // Each case gets its own fault, so the page's begin, end and duration come from exactly
        // one stage.
        CStoerung* s = stoerung(1, 2, true);
        stufe(s, f.beginn, f.ende, 1.0, NG);
        const vu_seite::SWerte w = vu_seite::berechne(*s, 0, false);
        EXPECT_EQ(text(w, "fvudauer_anz"), QString::fromLatin1(f.dauer));
        EXPECT_EQ(text(w, "ftvatextLabel"), vu_seite::zeit_text(f.beginn));
        EXPECT_EQ(text(w, "ftve1textLabel"), vu_seite::zeit_text(f.ende));
    }
}

// No stage: every time and duration empty, the count row hidden, no
// customer-transformer stage; one stage: duration shown, count row hidden.
TEST_F(VuSeitenwerte, OhneUndMitEinerStufe)
{
    CStoerung* s = stoerung(1, 2, true);
    // The fault must be writable here, because a read-only one gives 0 for the button as well and
    // the check without stages would prove nothing.
    s->setze_schreibstatus(true);
    vu_seite::SWerte w = vu_seite::berechne(*s, 0, false);
    for (const char* name : {"ftvatextLabel", "ftvetextLabel", "ftve1textLabel", "fvudauer_anz",
                             "fminVUdauertextLabel", "fmaxVUdauertextLabel", "frn2textLabel", "fro3textLabel"})
        EXPECT_EQ(text(w, name), QString()) << name;
    EXPECT_EQ(sichtbar(w, "anzahlVU"), 0);
    EXPECT_EQ(w.kundentrafo_knopf, 0);

    stufe(s, CZeitVDN(2, 2, 2024, 8, 0, 0, 0), CZeitVDN(2, 2, 2024, 9, 15, 0, 0), 2.0, NG);
    w = vu_seite::berechne(*s, 0, false);
    EXPECT_EQ(text(w, "fvudauer_anz"), QStringLiteral("1:15"));
    EXPECT_EQ(sichtbar(w, "VUdauertextLabel"), 0);
    EXPECT_EQ(w.kundentrafo_knopf, 1);

    // The second stage lies inside the first, from 8:30 to 8:40. It therefore sets the shortest
    // duration of 0:10, while the first stage keeps the longest with 1:15.
    stufe(s, CZeitVDN(2, 2, 2024, 8, 30, 0, 0), CZeitVDN(2, 2, 2024, 8, 40, 0, 0), 1.0, NG);
    w = vu_seite::berechne(*s, 0, false);
    EXPECT_EQ(sichtbar(w, "anzahlVU"), 1);
    EXPECT_EQ(text(w, "anzahlVU"), QStringLiteral("2"));
    EXPECT_EQ(text(w, "fminVUdauertextLabel"), QStringLiteral("0:10  (min.)"));
    EXPECT_EQ(text(w, "fmaxVUdauertextLabel"), QStringLiteral("1:15  (max.)"));
}

// The totals are the fault's own sums of each stage class, per voltage
// level, with the suffixes from 2006 on.
TEST_F(VuSeitenwerte, SummenJeKlasseWieDieStoerung)
{
    struct Fall {
        int spgruppe;
        unsigned jahr;
        const char* zusatz;
    };
    // The cases cover both sides of two limits: the year 2006, from which the suffixes appear, and
    // group 5, from which the totals come from the active power and the suffix changes.
    for (const Fall f : {Fall{2, 2024, "Ortsnetztransf."}, Fall{2, 2005, nullptr}, Fall{5, 2024, "Netzkuppeltransf."}}) {
        SCOPED_TRACE(testing::Message() << f.spgruppe << " " << f.jahr);
        CStoerung* s = stoerung(1, f.spgruppe, true, f.jahr);
        s->setze_schreibstatus(true);
        const CZeitVDN b(2, 2, f.jahr, 8, 0, 0, 0);
        stufe(s, b, CZeitVDN(2, 2, f.jahr, 9, 0, 0, 0), 2.5, 40, 0);
        stufe(s, b, CZeitVDN(2, 2, f.jahr, 8, 30, 0, 0), 0.5, 10, 1);
        // Group 5 is checked against sums of active power, which the helper does not set, so every
        // stage gets a value here.
        for (CVersorgungsstufen* v : s->gib_versorgungsstufen()) v->setze_unterbr_wirkleistung_direkt(1.5);
        const vu_seite::SWerte w = vu_seite::berechne(*s, 0, true);
        const bool ms = f.spgruppe < 5;
        const double p1 = ms ? s->gib_vu_summe(0, 1) : s->gib_vu_wirkleistung(0, 1);
        const double m1 = ms ? s->gib_vu_wert(0, 1) : s->gib_vu_mwmin(0, 1);
        // An unset total would make both the expected and the shown text empty, and the comparison
        // below would pass without testing anything.
        ASSERT_NE(p1, 99999999.0);
        const QString p1_text = vu_seite::wert_text(p1);
        EXPECT_EQ(text(w, "frn2textLabel"),
                  f.zusatz ? vu_seite::mit_zusatz(p1_text, QString::fromLatin1(f.zusatz)) : p1_text);
        EXPECT_EQ(text(w, "fro3textLabel"), vu_seite::wert_text(m1));
        if (f.jahr >= 2006) {
            const double p2 = ms ? s->gib_vu_summe(0, 2) : s->gib_vu_wirkleistung(0, 2);
            EXPECT_EQ(text(w, "frn4textLabel"), vu_seite::mit_zusatz(vu_seite::wert_text(p2), QStringLiteral("LV-Transf.")));
            // The last stage is a customer-transformer stage: no further one.
            EXPECT_EQ(w.kundentrafo_knopf, 0);
        } else {
            // Before 2006 the second total has no entry at all, which is different from an empty
            // one, and the button value is -1 instead of 0.
            EXPECT_EQ(text(w, "frn4textLabel"), QStringLiteral("<none>"));
            EXPECT_EQ(w.kundentrafo_knopf, -1);
        }
        if (ms) {
            EXPECT_EQ(text(w, "frttextLabel"), vu_seite::zahl_text(s->gib_vu_anzahl(0, 1)));
            EXPECT_EQ(text(w, "fro3ctextLabel"), vu_seite::wert_text(s->gib_vu_wert_gefiltert(0, 1)));
            EXPECT_EQ(sichtbar(w, "frttextLabel2"), 1);
        }
    }
}

// A read-only fault offers no customer-transformer stage.
TEST_F(VuSeitenwerte, SchreibgeschuetztKeinKundentrafo)
{
    CStoerung* s = stoerung(1, 2, true);
    stufe(s, CZeitVDN(2, 2, 2024, 8, 0, 0, 0), CZeitVDN(2, 2, 2024, 9, 0, 0, 0), 2.5, NG, 0);
    // The stage stays the same in both checks, so the change from 0 to 1 can come only from the
    // write status.
    s->setze_schreibstatus(false);
    EXPECT_EQ(vu_seite::berechne(*s, 0, false).kundentrafo_knopf, 0);
    s->setze_schreibstatus(true);
    EXPECT_EQ(vu_seite::berechne(*s, 0, false).kundentrafo_knopf, 1);
}

// Scheme I: the class-4 values; unset minutes show empty.
TEST_F(VuSeitenwerte, SchemaIKlasse4)
{
    CStoerung* s = stoerung(4, 0, true);
    vu_seite::SWerte w = vu_seite::berechne(*s, 0, false);
    // Before the stage exists, the fault's own class-4 count decides whether the row is expected:
    // NG means hidden.
    EXPECT_EQ(sichtbar(w, "frnitextLabel"), s->gib_vu_anzahl(0, 4) == NG ? 0 : 1);
    // The power is unset and only the 12 customers and the half hour are given, so the row must
    // appear without a power value.
    CVersorgungsstufen* v = stufe(s, CZeitVDN(2, 2, 2024, 8, 0, 0, 0), CZeitVDN(2, 2, 2024, 8, 30, 0, 0), NG, 12, 4);
    (void)v;
    w = vu_seite::berechne(*s, 0, false);
    EXPECT_EQ(sichtbar(w, "frnitextLabel"), 1);
    EXPECT_EQ(text(w, "frnitextLabel"), vu_seite::zahl_text(s->gib_vu_anzahl(0, 4)));
    EXPECT_EQ(text(w, "frniMintextLabel"), vu_seite::wert_text(s->gib_vu_wert_gefiltert(0, 4)));
}

// Default time: the fault's begin for the first stage, then the end (or,
// grouped by stations, the begin) of the stage before it in list order.
TEST_F(VuSeitenwerte, VorgabezeitUndNummer)
{
    CStoerung* s = stoerung(1, 2, true);
    const CZeitVDN ta(2, 2, 2024, 7, 0, 0, 0);
    s->setze_ta(ta);
    CVersorgungsstufen* erste = s->neue_versorgungsstufe(true);
    EXPECT_EQ(vu_seite::gib_vorgabezeit(*erste), ta);
    erste->setze_beginn_direkt(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
    erste->setze_ende_direkt(CZeitVDN(2, 2, 2024, 9, 0, 0, 0));
    CVersorgungsstufen* zweite = s->neue_versorgungsstufe(true);
    s->setze_vu_gruppiert(false);
    // The first stage runs from 8:00 to 9:00. Ungrouped, the second is offered 9:00, so that it
    // follows on; grouped, it is offered 8:00.
    EXPECT_EQ(vu_seite::gib_vorgabezeit(*zweite), erste->gib_ende_direkt());
    s->setze_vu_gruppiert(true);
    EXPECT_EQ(vu_seite::gib_vorgabezeit(*zweite), erste->gib_beginn_direkt());

    // Numbers follow begin order; an unset begin counts first.
    zweite->setze_beginn_direkt(CZeitVDN(2, 2, 2024, 7, 30, 0, 0));
    // The second stage was created later but begins at 7:30, before the 8:00 of the first, so it
    // gets number 1. The number is thus not the place in the list.
    EXPECT_EQ(vu_seite::gib_stufennummer(*s, zweite), 1);
    EXPECT_EQ(vu_seite::gib_stufennummer(*s, erste), 2);
    EXPECT_EQ(vu_seite::gib_stufennummer(*s, nullptr), 0);
    CStoerung* leer = stoerung(1, 2, true);
    // A stage that the fault does not have gives -1, which keeps it apart from the 0 for a null
    // pointer.
    EXPECT_EQ(vu_seite::gib_stufennummer(*leer, erste), -1);
}

}  // namespace
