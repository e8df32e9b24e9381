/*
 * Checks the supply stages of a water fault: the values of a new stage, its duration, duration
 * classes and consumer minutes, and the defaults it takes from the fault or from the stage before
 * it. Stages are obtained from a fault on the stack through neue_versorgungsstufe, so they have an
 * owner and an order from which the predecessor follows. Duration and minutes are derived from
 * begin, end and the number of consumers, unless minutes are stored.
 */
#include "wasser/model/cwasserversorgungsstufen.h"

#include "wasser/model/cwasserstoerung.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

// Month and year are fixed, so with the default day two values differ only by their clock time.
CZeitVDN um(int stunde, int minute, int sekunde = 0, int tag = 10) { return CZeitVDN(tag, 3, 2023, stunde, minute, sekunde, 0); }

class WasserStufe : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }

    CWasserStoerungTestZugriff fzugriff;
};

TEST_F(WasserStufe, NeueStufeHatUngesetzteWerte)
{
    CWasserStoerung s;
    CWasserVersorgungsstufen* stufe = s.neue_versorgungsstufe(true);
    EXPECT_EQ(stufe->gib_stoerung(), &s);
    EXPECT_EQ(stufe->gib_id(), -1);
    EXPECT_TRUE(stufe->ist_anzeige());
    EXPECT_TRUE(stufe->gib_beginn().ist_ungueltig());
    // 99999999 stands for a number not set. The minutes pass the same marker on instead of
    // calculating with it, while the duration of a stage without times is 0.
    EXPECT_EQ(stufe->gib_uint(e_wv_i_lv), 99999999u);
    EXPECT_EQ(stufe->gib_lvmin(), 99999999.0);
    EXPECT_EQ(stufe->gib_dauer(), 0u);
    EXPECT_TRUE(stufe->ist_leer());
    // The id and the column e_wv_r_id are the same value, reachable both ways.
    stufe->setze_id(12);
    EXPECT_EQ(stufe->gib_int(e_wv_r_id), 12);
}

// Duration, classes and consumer minutes of one stage.
TEST_F(WasserStufe, DauerKlassenUndVerbraucherminuten)
{
    struct Fall {
        CZeitVDN beginn, ende;
        int verbraucher;
        unsigned int dauer;
        std::vector<int> in_klassen;
        double lvmin;
    };
    // Minutes are seconds / 60 * consumers: 180 / 60 * 5 = 15, and 90 seconds with one consumer
    // give 1.5, so nothing is rounded to whole minutes. A valid duration lies in class 0 and in
    // one class of each pair 1/2, 3/4 and 5/6; 50 seconds give 0, 1, 3, 5 and 600 seconds give 0,
    // 2, 4, 6.
    const std::vector<Fall> faelle = {
        {um(10, 0), um(10, 3), 5, 180, {0, 2, 3, 5}, 15.0},
        {um(10, 0), um(10, 1, 30), 1, 90, {0, 2, 3, 5}, 1.5},
        {um(10, 0), um(10, 0, 50), 2, 50, {0, 1, 3, 5}, 50.0 / 60 * 2},
        {um(10, 0), um(10, 10), 1, 600, {0, 2, 4, 6}, 10.0},
        // End before begin: no duration, no class, zero minutes.
        {um(10, 3), um(10, 0), 5, 0, {}, 0.0},
    };
    for (const Fall& f : faelle) {
        CWasserStoerung s;
        CWasserVersorgungsstufen* stufe = s.neue_versorgungsstufe(true);
        stufe->setze_beginn(f.beginn);
        stufe->setze_ende(f.ende);
        stufe->setze_uint(e_wv_i_lv, static_cast<unsigned int>(f.verbraucher));
        EXPECT_EQ(stufe->gib_dauer(), f.dauer);
        // Runs past the highest class in the table, so 7 and 8 must be refused for every duration.
        for (int klasse = 0; klasse <= 8; ++klasse) {
            const bool erwartet = std::find(f.in_klassen.begin(), f.in_klassen.end(), klasse) != f.in_klassen.end();
            EXPECT_EQ(stufe->ist_in_dauerklasse(klasse), erwartet) << "Klasse " << klasse << " Dauer " << f.dauer;
        }
        EXPECT_DOUBLE_EQ(stufe->gib_lvmin(), f.lvmin);
    }
}

TEST_F(WasserStufe, GespeicherteMinutenGehenVor)
{
    CWasserStoerung s;
    CWasserVersorgungsstufen* stufe = s.neue_versorgungsstufe(true);
    stufe->setze_beginn(um(10, 0));
    stufe->setze_ende(um(10, 3));
    stufe->setze_uint(e_wv_i_lv, 5);
    // Begin, end and consumers would give 3 * 5 = 15 minutes; the stored 7.25 takes precedence.
    stufe->setze_double(e_wv_d_lvmin, 7.25);
    EXPECT_DOUBLE_EQ(stufe->gib_lvmin(), 7.25);
    EXPECT_FALSE(stufe->ist_leer());
}

TEST_F(WasserStufe, DauerklassenFreieFunktion)
{
    // A duration of 0 belongs to class 0 here, whereas a stage that ends before it begins is in no
    // class at all. The stage's own check is therefore stricter than this function.
    EXPECT_TRUE(pruefe_dauerklasse(0, 0));
    // The limits are tested on both sides: 60 seconds still belong to class 1 and 61 do not, 300
    // are not yet in class 6 and 301 are.
    EXPECT_TRUE(pruefe_dauerklasse(60, 1));
    EXPECT_FALSE(pruefe_dauerklasse(61, 1));
    EXPECT_TRUE(pruefe_dauerklasse(301, 6));
    EXPECT_FALSE(pruefe_dauerklasse(300, 6));
    // Class numbers outside the range give false, not an error.
    EXPECT_FALSE(pruefe_dauerklasse(1000, 7));
    EXPECT_FALSE(pruefe_dauerklasse(1000, -1));
}

TEST_F(WasserStufe, VorgabenAusMeldezeitUndVorgaenger)
{
    CWasserStoerung s;
    s.setze_zeit(e_ws_v_meld_zeit, um(7, 30));
    CWasserVersorgungsstufen* erste = s.neue_versorgungsstufe(true);
    // Without a predecessor the report time 7:30 becomes both begin and end, so the stage starts
    // with no duration and one consumer.
    erste->setze_vorgaben();
    EXPECT_TRUE(erste->ist_relevant());
    EXPECT_EQ(erste->gib_uint(e_wv_i_lv), 1u);
    EXPECT_EQ(erste->gib_beginn(), um(7, 30));
    EXPECT_EQ(erste->gib_ende(), um(7, 30));
    EXPECT_EQ(erste->gib_vorgaenger(), nullptr);

    // Moved away from the report time, so that the second stage shows its source: it takes 8:00
    // from its predecessor, not 7:30 from the fault.
    erste->setze_beginn(um(8, 0));
    CWasserVersorgungsstufen* zweite = s.neue_versorgungsstufe(true);
    EXPECT_EQ(zweite->gib_vorgaenger(), erste);
    zweite->setze_vorgaben();
    EXPECT_EQ(zweite->gib_beginn(), um(8, 0));
    EXPECT_EQ(zweite->gib_dauer(), 0u);

    // A stage of another fault has no predecessor here.
    CWasserStoerung andere;
    // Built directly with a pointer to the other fault, not through neue_versorgungsstufe. The two
    // stages of s must not be taken as its predecessors.
    CWasserVersorgungsstufen fremd(&andere);
    EXPECT_EQ(fremd.gib_vorgaenger(), nullptr);
}

TEST_F(WasserStufe, VorgabenOhneMeldezeitBleibenLeer)
{
    CWasserStoerung s;
    CWasserVersorgungsstufen* stufe = s.neue_versorgungsstufe(true);
    // With neither report time nor predecessor there is nothing to take a begin from, and the
    // stage still counts as empty afterwards.
    stufe->setze_vorgaben();
    EXPECT_TRUE(stufe->gib_beginn().ist_ungueltig());
    EXPECT_TRUE(stufe->ist_leer());
    // A number of consumers is enough to make a stage count as not empty, even without times.
    stufe->setze_uint(e_wv_i_lv, 2);
    EXPECT_FALSE(stufe->ist_leer());
}

}  // namespace
