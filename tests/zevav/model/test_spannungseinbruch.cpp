/*
 * Checks the voltage dips of a fault: making and initialising them, the test for an empty record,
 * copying with the fault, and the XML output. Values are set and read by column, and a switch on
 * reading decides whether a missing value shows up as a marker number or as zero. Writing takes no
 * argument: a dip goes to the writer that is current at that moment, so the XML helper opens one
 * around the calls.
 */
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/spannungseinbruch.h"


#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using S = CSpannungseinbruch;

class SpannungseinbruchTest : public stoerung_test::StoerungTest {
protected:
    // The lines inside "Spannungseinbrueche"; the dips are written in turn.
    std::vector<std::string> xml(const std::vector<const S*>& dips)
    {
        return eintrag_test::xml_zeilen(fverz.pfad("dips.xml"), "Spannungseinbrueche", false, [&](CXmlSchreiber&) {
            // The dips find the open writer by themselves, so they must be written inside this
            // callback.
            for (const S* s : dips) s->schreibe_xml();
        });
    }

    eintrag_test::Beschreibung fbeschreibung;
};

TEST_F(SpannungseinbruchTest, NeuerEinbruchTraegtStoerungUndBeginn)
{
    CStoerung st;
    // Has to come before the dip is initialised, which takes over this id for its own column.
    st.setze_iddatenbank(42);
    S* s = st.neuer_spgeinbruch();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_stoerung(), &st);
    EXPECT_TRUE(s->ist_leer());
    // With true a column without a value gives 99999999, and with false it gives 0. A reader who
    // must tell a missing duration from a duration of 0 needs true.
    EXPECT_EQ(s->gib_uint(S::SPALTE_DAUER, true), 99999999);
    EXPECT_EQ(s->gib_uint(S::SPALTE_DAUER, false), 0);
    EXPECT_EQ(s->gib_double(S::SPALTE_RESTSPANNUNG, false), 0.0);
    const CZeitVDN beginn(1, 3, 2023, 10, 15, 30, 0);
    s->initialisiere(beginn);
    EXPECT_EQ(s->gib_uint(S::SPALTE_STOERUNG_ID, true), 42);
    EXPECT_EQ(s->gib_uint(S::SPALTE_ID, true), -1);
    EXPECT_EQ(s->gib_zeit(S::SPALTE_BEGINN), beginn);
    // The beginning is enough to make the record count as filled; duration and residual voltage
    // are still unset here.
    EXPECT_FALSE(s->ist_leer());
}

TEST_F(SpannungseinbruchTest, LeerNurOhneBeginnDauerUndRestspannung)
{
    struct Fall {
        const char* name;
        std::function<void(S&)> setze;
        bool leer;
    };
    // Beginning, duration and residual voltage decide alone. A beginning in the year 0 counts as
    // none, whereas a duration of 0 has been set and makes the record filled. Loads, feeder counts
    // and comment have no effect.
    const std::vector<Fall> faelle = {
        {"nichts", [](S&) {}, true},
        {"nur Lasten, Abgaenge und Kommentar",
         [](S& s) {
             s.setze_double(S::SPALTE_WERKSLAST, 3.5);
             s.setze_double(S::SPALTE_WERKSLASTAUSFALL, 1.0);
             s.setze_uint(S::SPALTE_LV_ABGAENGE, 4);
             s.setze_uint(S::SPALTE_LV_ABGAENGE_NETZ, 9);
             s.setze_string(S::SPALTE_KOMMENTAR, CQString("x"));
         },
         true},
        {"Beginn im Jahr 0", [](S& s) { s.setze_zeit(S::SPALTE_BEGINN, CZeitVDN(1, 3, 0, 10, 0, 0, 0)); }, true},
        {"Beginn", [](S& s) { s.setze_zeit(S::SPALTE_BEGINN, CZeitVDN(1, 3, 2023, 10, 0, 0, 0)); }, false},
        {"Dauer 0", [](S& s) { s.setze_uint(S::SPALTE_DAUER, 0); }, false},
        {"Restspannung", [](S& s) { s.setze_double(S::SPALTE_RESTSPANNUNG, 55.0); }, false},
    };
    for (const Fall& f : faelle) {
        // A new record for each case, so that no value of an earlier case remains. It needs no
        // fault.
        S s(nullptr);
        f.setze(s);
        EXPECT_EQ(s.ist_leer(), f.leer) << f.name;
    }
}

TEST_F(SpannungseinbruchTest, OhneBeschreibungKeineWerte)
{
    // Replaces the services by empty ones, so the columns have no description. The values set
    // below are then dropped without an error: reading gives the marker or 0, and the record stays
    // empty.
    setze_netzxml_dienste(SNetzXmlDienste());
    S s(nullptr);
    s.setze_uint(S::SPALTE_DAUER, 120);
    s.setze_string(S::SPALTE_KOMMENTAR, CQString("x"));
    EXPECT_EQ(s.gib_uint(S::SPALTE_DAUER, true), 99999999);
    EXPECT_EQ(s.gib_uint(S::SPALTE_DAUER, false), 0);
    EXPECT_EQ(s.gib_double(S::SPALTE_RESTSPANNUNG, true), 99999999.0);
    EXPECT_TRUE(s.gib_string(S::SPALTE_KOMMENTAR).isEmpty());
    EXPECT_TRUE(s.ist_leer());
}

TEST_F(SpannungseinbruchTest, KopieDerStoerungBehaeltDieIds)
{
    CStoerung st;
    S* s = st.neuer_spgeinbruch();
    s->setze_uint(S::SPALTE_ID, 7);
    s->setze_uint(S::SPALTE_STOERUNG_ID, 42);
    s->setze_uint(S::SPALTE_DAUER, 250);
    // Unlike the protection records, the dips are copied along with the fault. Each copy is a new
    // object that points to the new fault but keeps both stored ids, 7 and 42.
    CStoerung kopie(st);
    ASSERT_EQ(kopie.gib_spannungseinbrueche().size(), 1u);
    S* k = kopie.gib_spgeinbruch(1);
    EXPECT_NE(k, s);
    EXPECT_EQ(k->gib_stoerung(), &kopie);
    EXPECT_EQ(k->gib_uint(S::SPALTE_ID, true), 7);
    EXPECT_EQ(k->gib_uint(S::SPALTE_STOERUNG_ID, true), 42);
    EXPECT_EQ(k->gib_uint(S::SPALTE_DAUER, true), 250);
    // Independent rows.
    k->setze_uint(S::SPALTE_DAUER, 10);
    EXPECT_EQ(s->gib_uint(S::SPALTE_DAUER, true), 250);
}

// Decimals with the comma and the writer's default of three places.
TEST_F(SpannungseinbruchTest, XmlElementMitWerten)
{
    S s(nullptr);
    // The 250 milliseconds do not appear in the output, which ends at the seconds.
    s.setze_zeit(S::SPALTE_BEGINN, CZeitVDN(1, 3, 2023, 10, 15, 30, 250));
    s.setze_uint(S::SPALTE_DAUER, 120);
    // The decimals here are eighths, which a double holds exactly, so the three places come out
    // without any rounding.
    s.setze_double(S::SPALTE_RESTSPANNUNG, 45.125);
    s.setze_double(S::SPALTE_WERKSLAST, 12.375);
    s.setze_double(S::SPALTE_WERKSLASTAUSFALL, 3.625);
    s.setze_uint(S::SPALTE_LV_ABGAENGE, 4);
    s.setze_uint(S::SPALTE_LV_ABGAENGE_NETZ, 17);
    s.setze_string(S::SPALTE_KOMMENTAR, CQString("U < 50 % & kurz"));
    EXPECT_EQ(xml({&s}), (std::vector<std::string>{
                             "<Spannungseinbruch>",
                             "<SE_Beginn_TEA>01.03.2023 10:15:30</SE_Beginn_TEA>",
                             "<SE_Dauer_TEU>120</SE_Dauer_TEU>",
                             "<SE_Restspannung_RES>45,125</SE_Restspannung_RES>",
                             "<SE_Werkslast_RWL>12,375</SE_Werkslast_RWL>",
                             "<SE_Werkslastausfall_RWA>3,625</SE_Werkslastausfall_RWA>",
                             "<SE_Letztverbraucherabgaenge_RLA>4</SE_Letztverbraucherabgaenge_RLA>",
                             "<SE_Letztverbraucherabgaenge_Netz_RLN>17</SE_Letztverbraucherabgaenge_Netz_RLN>",
                             "<SE_Kommentar_REK>U &lt; 50 % &amp; kurz</SE_Kommentar_REK>",
                             "</Spannungseinbruch>",
                         }));
}

TEST_F(SpannungseinbruchTest, XmlLaesstNullUndLeeresAus)
{
    S a(nullptr);
    // A zero is left out just like a missing value, so the first dip becomes an element with
    // nothing inside, although its duration was set.
    a.setze_uint(S::SPALTE_DAUER, 0);
    a.setze_double(S::SPALTE_RESTSPANNUNG, 0.0);
    a.setze_uint(S::SPALTE_LV_ABGAENGE, 0);
    S b(nullptr);
    b.setze_uint(S::SPALTE_DAUER, 80);
    // Each dip closes the one before it.
    EXPECT_EQ(xml({&a, &b}), (std::vector<std::string>{"<Spannungseinbruch>", "</Spannungseinbruch>",
                                                      "<Spannungseinbruch>", "<SE_Dauer_TEU>80</SE_Dauer_TEU>",
                                                      "</Spannungseinbruch>"}));
}

TEST_F(SpannungseinbruchTest, XmlOhneAktuellenSchreiberNichts)
{
    // Makes sure that no earlier test left a writer open, since the dip would then be written
    // there. Without a writer the call must return quietly; the test passes if it does not crash.
    ASSERT_EQ(CXmlSchreiber::gib_aktuellen(), nullptr);
    S s(nullptr);
    s.setze_uint(S::SPALTE_DAUER, 80);
    s.schreibe_xml();
}

}  // namespace
