// Periods of a date, the interruption predicates of a fault and the
// duration thresholds chosen in the settings.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/core/sessionvars.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Marks a value that was not recorded or chosen; the tables below use it for a period type, an
// interruption code, a cause and a threshold code.
constexpr int32_t kUnset = CAuswertungen::NICHT_GESETZT;

TEST(CAuswertungenZeiten, Periodennummer)
{
    CAuswertungen a(nullptr, CQString());
    struct Fall {
        int typ;
        CZeitVDN datum;
        int nummer;
    };
    // Type 27 yields the month, 28 the quarter, 29 the half-year, 39 the day of the year and 26
    // the week as CZeitVDN counts it. The dates sit on the edges: 30 June is still half-year 1, 1
    // July is 2, and 31 December 2020 is day 366 because 2020 is a leap year. An empty date, the
    // year 3001 and a type without a period give -1.
    const Fall faelle[] = {
        {28, CZeitVDN(15, 10, 2021, 12, 0, 0, 0), 4}, {28, CZeitVDN(31, 3, 2021, 0, 0, 0, 0), 1},
        {28, CZeitVDN(1, 7, 2021, 0, 0, 0, 0), 3},    {29, CZeitVDN(30, 6, 2021, 0, 0, 0, 0), 1},
        {29, CZeitVDN(1, 7, 2021, 0, 0, 0, 0), 2},    {27, CZeitVDN(9, 11, 2021, 0, 0, 0, 0), 11},
        {39, CZeitVDN(1, 1, 2021, 0, 0, 0, 0), 1},    {39, CZeitVDN(31, 12, 2020, 0, 0, 0, 0), 366},
        {26, CZeitVDN(15, 6, 2021, 0, 0, 0, 0), CZeitVDN(15, 6, 2021, 0, 0, 0, 0).gib_woche()},
        {27, CZeitVDN(), -1},                         {27, CZeitVDN(1, 1, 3001, 0, 0, 0, 0), -1},
        {kUnset, CZeitVDN(1, 1, 2021, 0, 0, 0, 0), -1}, {30, CZeitVDN(1, 1, 2021, 0, 0, 0, 0), -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(a.gib_periodennummer(f.typ, f.datum), f.nummer)
            << f.typ << " " << f.datum.gib_datum_zeit_text(true, true, false);
}

class Unterbrechung : public ::testing::Test {
protected:
    // The session outlives the test, so the mode found here is kept before the body sets 1; the
    // destructor puts it back, or later tests would inherit mode 1.
    Unterbrechung() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
    }
    ~Unterbrechung() override { CSessionVars::gib_instanz().setze_modus_wert(fmodus); }

    // A fault with one stage of that many seconds (none for a negative
    // count) and its relevance.
    static std::unique_ptr<CStoerung> stoerung(int code, int sekunden, bool relevant = true, int fehlerart = 0)
    {
        auto st = std::make_unique<CStoerung>(1, 2);
        st->setze_unterbrechung(code);
        st->setze_fehlerart(fehlerart);
        // Zero seconds still makes a stage, one whose end equals its beginning.
        if (sekunden >= 0) {
            CVersorgungsstufen& v = *st->neue_versorgungsstufe(true);
            v.setze_vdnrelevant(relevant);
            CZeitVDN beginn(1, 2, 2021, 10, 0, 0, 0);
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(sekunden);
            v.setze_beginn_direkt(beginn);
            v.setze_ende_direkt(ende);
        }
        return st;
    }

    CAuswertungen a{nullptr, CQString()};
    int fmodus;
};

TEST_F(Unterbrechung, Praedikate)
{
    struct Fall {
        const char* name;
        int code;
        int sekunden;
        bool relevant;
        bool vdn, ueber_3min;
    };
    // Code 1 is an interruption even without a stage, while 0 and 2 are none even with a relevant
    // stage of 600 s. With no code recorded, a relevant stage decides. The 3 minute test also
    // needs more than 180 s: 180 fails, 181 passes, and without a stage there is no duration to
    // pass.
    const Fall faelle[] = {
        {"code 1, long", 1, 600, true, true, true},
        {"code 1, exactly 180 s", 1, 180, true, true, false},
        {"code 1, 181 s", 1, 181, true, true, true},
        {"code 1, no stage", 1, -1, true, true, false},
        {"not recorded, relevant stage", kUnset, 600, true, true, true},
        {"not recorded, stage not relevant", kUnset, 600, false, false, false},
        {"not recorded, no stage", kUnset, -1, true, false, false},
        {"code 0", 0, 600, true, false, false},
        {"other code", 2, 600, true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto st = stoerung(f.code, f.sekunden, f.relevant);
        EXPECT_EQ(a.ist_unterbrechung_vdn(st.get()), f.vdn);
        EXPECT_EQ(a.ist_unterbrechung_ueber_3min(st.get()), f.ueber_3min);
        EXPECT_EQ(a.ist_lange_unterbrechung(st.get()), f.ueber_3min);
    }
    EXPECT_FALSE(a.ist_unterbrechung_vdn(nullptr));
    EXPECT_FALSE(a.ist_unterbrechung_ueber_3min(nullptr));
}

TEST_F(Unterbrechung, Basisdatensatz)
{
    struct Fall {
        int code;
        bool mit_stufe;
        bool unterbrechung;
    };
    // The base record follows the same order: a recorded code wins, 1 for and 0 against, and the
    // stages are asked where no code was recorded.
    const Fall faelle[] = {{1, false, true}, {kUnset, true, true}, {kUnset, false, false}, {0, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << " " << f.mit_stufe);
        CSt_base basis(1, 2);
        basis.setze_unterbrechung(f.code);
        if (f.mit_stufe) basis.fuege_basis_vu_an(new CVu_base(&basis));
        EXPECT_EQ(a.ist_unterbrechung_basis(&basis), f.unterbrechung);
    }
}

TEST_F(Unterbrechung, KurzUndNachDauerUndArt)
{
    struct Fall {
        int sekunden;
        int fehlerart;
        bool geplant;
        bool kurz, nach_dauer_und_art;
    };
    // The fault type matters for short faults: at 60 s type 5 passes both tests, 6 and 0 pass
    // neither. At 600 s the second test accepts even type 0. A planned cause blocks the second
    // test (60 s with type 7, 600 s with type 0) but not the first.
    const Fall faelle[] = {
        {60, 5, false, true, true},    {60, 6, false, false, false}, {60, 0, false, false, false},
        {60, 7, true, true, false},    {600, 5, false, false, true}, {600, 0, false, false, true},
        {600, 0, true, false, false},  {180, 4, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.sekunden << " s, type " << f.fehlerart << (f.geplant ? " planned" : ""));
        auto st = stoerung(1, f.sekunden, true, f.fehlerart);
        st->gib_anlass1()->setze_anlass(f.geplant ? 45 : kUnset);
        EXPECT_EQ(a.ist_kurz_ohne_fehlerartklasse(st.get()), f.kurz);
        EXPECT_EQ(a.ist_stoerung_nach_dauer_und_art(st.get()), f.nach_dauer_und_art);
    }
}

// The fault lists' cause-category filter over planned/unplanned, the
// interruption code and the earth-fault kinds.
TEST_F(Unterbrechung, Stoerungskategorie)
{
    struct Fall {
        int code;
        bool relevant;
        int fehlerart;
        bool geplant;
        // Filters 54, 55, 61, 67, 68, 69.
        bool passt[6];
    };
    // Filter 55 takes planned interruptions, the other five want an unplanned cause. 61 asks no
    // more than that, 54 adds an interruption and 67 its absence; 68 and 69 narrow these two by
    // fault type, where 5 passes. In the fourth row no code is recorded and the stage is not
    // relevant: the fault fails 54 and 67 alike, because 67 does not read a missing code as "no
    // interruption".
    const Fall faelle[] = {
        {1, true, 5, false, {true, false, true, false, true, false}},
        {1, true, 3, false, {true, false, true, false, false, false}},
        {kUnset, true, 6, false, {true, false, true, false, false, false}},
        {kUnset, false, 5, false, {false, false, true, false, false, false}},
        {2, true, 5, false, {false, false, true, true, false, true}},
        {2, true, 0, false, {false, false, true, true, false, false}},
        {1, true, 5, true, {false, true, false, false, false, false}},
    };
    const int filter[] = {54, 55, 61, 67, 68, 69};
    for (const Fall& f : faelle) {
        auto st = stoerung(f.code, 600, f.relevant, f.fehlerart);
        st->gib_anlass1()->setze_anlass(f.geplant ? 45 : kUnset);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(stoe_gemeinsam::passt_stoerungskategorie(a, *st, filter[i]), f.passt[i])
                << "code " << f.code << " type " << f.fehlerart << (f.geplant ? " planned" : "") << " filter "
                << filter[i];
        EXPECT_TRUE(stoe_gemeinsam::passt_stoerungskategorie(a, *st, 99999999));
    }
}

TEST(CAuswertungenZeiten, Schwellencode)
{
    struct Fall {
        unsigned int label;  // setting whose label is chosen; 0 another text
        bool an;
        int32_t code;
    };
    // Labels 15 and 54 share code 4, and a text that matches no listed setting falls back to 0. In
    // the last row the setting is off, which gives the unset marker although another setting of
    // class 53 is on.
    const Fall faelle[] = {{16, true, 0}, {53, true, 0}, {64, true, 1}, {65, true, 2}, {66, true, 3},
                           {15, true, 4}, {54, true, 4}, {67, true, 5}, {68, true, 6}, {0, true, 0},
                           {15, false, kUnset}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.label << " " << f.an);
        CAuswertungen a(nullptr, CQString());
        // An entry of class 99 comes first, so the search has to go by class and not by position.
        a.setze_auswahl_zwei(CQString("andere"), true, 99, 4, CQString(), CQString());
        const QString text = f.label ? QString(gib_einstellungs_text(f.label)) : QStringLiteral("VU>2Min");
        a.setze_auswahl_zwei(CQString(text), f.an, 53, 4, CQString(), CQString());
        // A second setting of the class does not count.
        a.setze_auswahl_zwei(CQString(gib_einstellungs_text(68)), true, 53, 4, CQString(), CQString());
        EXPECT_EQ(a.gib_schwellencode(53), f.code);
        a.setze_schwelle_stoerung(53);
        a.setze_schwelle_vu(53);
        EXPECT_EQ(a.schwelle_stoerung, f.code);
        EXPECT_EQ(a.schwelle_vu, f.code);
    }
    // With no settings entered at all the code is unset, not 0.
    CAuswertungen leer(nullptr, CQString());
    EXPECT_EQ(leer.gib_schwellencode(53), kUnset);
}

// A threshold that is off tests nothing: every duration passes.
TEST(CAuswertungenZeiten, DauerZurSchwelle)
{
    struct Fall {
        uint32_t dauer;
        int32_t code;
        bool passt;
    };
    // Codes 1, 3 and 5 are upper limits that include their value (60, 180, 300 s); 0, 2, 4 and 6
    // want more than 1, 60, 180 and 300 s. So 180 s fits code 3 and 181 s fits code 4. The unknown
    // codes 7 and -1 reject 500 s.
    const Fall faelle[] = {{0, kUnset, true},  {100000, kUnset, true}, {1, 0, false},  {2, 0, true},
                           {60, 1, true},      {61, 1, false},         {60, 2, false}, {180, 3, true},
                           {180, 4, false},    {181, 4, true},         {300, 5, true}, {301, 6, true},
                           {300, 6, false},    {500, 7, false},        {500, -1, false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(CAuswertungen::passt_dauer_zur_schwelle(f.dauer, f.code), f.passt) << f.dauer << " " << f.code;
}

}  // namespace
