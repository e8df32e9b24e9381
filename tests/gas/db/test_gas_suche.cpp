// Existence checks and key look-ups of the gas tables on SQLite and MariaDB;
// the start month of the recent-months filter.
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Looks up nets and faults by key or id in both database kinds and computes the first month of a
// time filter. The look-up tests insert rows with fixed ids, so the id returned shows which row
// matched, and 99999999 stands for no match. The same number as a pressure stage in a key means
// that no stage is given. Tests that take the connection away put it back at their end, and the
// month calculation needs no database at all.
constexpr unsigned int kNicht = 99999999u;

class GasSuche : public GasAbfrageTest {};

// Nets 11 and 12 share year, operator and number and differ only in the pressure stage, so the id
// found proves that the stage took part in the search.
TEST_P(GasSuche, NetzNachSchluesselMitUndOhneDruckstufe)
{
    ASSERT_TRUE(fdb->netz(11, 2024, "0012", "N1", "2"));
    ASSERT_TRUE(fdb->netz(12, 2024, "0012", "N1", "99"));
    ASSERT_TRUE(fdb->netz(13, 2024, "O'Hara", "N'2", "1"));
    // Without pressure stage any stage matches; 99 only the stored "99".
    EXPECT_TRUE(db().istNetzVorhanden(CGasSchluessel(99999999, CQString("0012"), CQString("N1"), 2024)));
    EXPECT_EQ(db().gib_netzid(CGasSchluessel(99, CQString("0012"), CQString("N1"), 2024)), 12u);
    EXPECT_EQ(db().gib_netzid(CGasSchluessel(2, CQString("0012"), CQString("N1"), 2024)), 11u);
    // A stage that is not stored finds nothing; there is no fallback to another stage of the same
    // net.
    EXPECT_EQ(db().gib_netzid(CGasSchluessel(3, CQString("0012"), CQString("N1"), 2024)), kNicht);
    EXPECT_FALSE(db().istNetzVorhanden(CGasSchluessel(2, CQString("0012"), CQString("N1"), 2023)));
    // Quotes are values, not SQL.
    EXPECT_EQ(db().gib_netzid(CGasSchluessel(1, CQString("O'Hara"), CQString("N'2"), 2024)), 13u);
    EXPECT_FALSE(db().istNetzVorhanden(CGasSchluessel(1, CQString("x' OR '1'='1"), CQString("N'2"), 2024)));
}

TEST_P(GasSuche, RecordMitIdWirdNurNachIdGesucht)
{
    ASSERT_TRUE(fdb->netz(21, 2024, "0012", "N1", "2"));
    CGasNetz netz(CGasSchluessel(2, CQString("0012"), CQString("N1"), 2024));
    // id -1: by key.
    EXPECT_TRUE(db().istNetzVorhanden(netz));
    // The key still fits row 21, yet the answer is now no: from id 0 upwards only the id is
    // compared and the key is ignored.
    netz.setze_id(0);
    EXPECT_FALSE(db().istNetzVorhanden(netz));
    netz.setze_id(21);
    EXPECT_TRUE(db().istNetzVorhanden(netz));
}

TEST_P(GasSuche, StoerungsidNachNetzOderBetreiber)
{
    ASSERT_TRUE(fdb->netz(31, 2024, "0012", "N1", "2"));
    ASSERT_TRUE(fdb->netz(32, 2024, "0012", "N2", "2"));
    ASSERT_TRUE(fdb->stoerung(101, 31, 2024, "0012", "4711"));
    ASSERT_TRUE(fdb->stoerung(102, 32, 2024, "0012", "4711"));
    // Net id -1 marks a fault that belongs to the operator and not to a net.
    ASSERT_TRUE(fdb->stoerung(103, -1, 2024, "0012", "M'1"));
    const CGasSchluessel n2(2, CQString("0012"), CQString("N2"), 2024);
    // Number 4711 exists on both nets. The key first leads to net 32 and only then to its fault,
    // hence 102 and not 101.
    EXPECT_EQ(db().gib_stoerungsid(n2, CQString("4711")), 102u);
    EXPECT_TRUE(db().istStoerungVorhanden(2024, CQString("4711")));
    EXPECT_TRUE(db().istStoerungVorhanden(2024, CQString("0012"), CQString("4711")));
    EXPECT_FALSE(db().istStoerungVorhanden(2024, CQString("0013"), CQString("4711")));
    // Pressure level 99: only operator faults, whatever the net number.
    EXPECT_EQ(db().gib_stoerungsid(CGasSchluessel(99, CQString("0012"), CQString("egal"), 2024), CQString("M'1")),
              103u);
    // Both faults numbered 4711 hang on nets, so the search among operator faults must not return
    // either of them.
    EXPECT_EQ(db().gib_stoerungsid(CGasSchluessel(99, CQString("0012"), CQString(""), 2024), CQString("4711")),
              kNicht);
    // Empty number, incomplete key, net not stored.
    EXPECT_EQ(db().gib_stoerungsid(n2, CQString("")), kNicht);
    // A net search accepts a key without pressure stage, but the fault search refuses it, although
    // N2 exists only once.
    EXPECT_EQ(db().gib_stoerungsid(CGasSchluessel(99999999, CQString("0012"), CQString("N2"), 2024), CQString("4711")),
              kNicht);
    EXPECT_FALSE(db().istStoerungVorhanden(CGasSchluessel(2, CQString("0012"), CQString("N9"), 2024), CQString("4711")));
}

TEST_P(GasSuche, AbgeschlossenUndLetzteNummer)
{
    ASSERT_TRUE(fdb->fuege_ein(e_t_gasstoerungen, {{e_gs_r_id, 1},
                                                  {e_gs_i_jahr, 2024},
                                                  {e_gs_s_nummer, QStringLiteral("00007")},
                                                  {e_gs_b_abgeschlossen, QStringLiteral("1")},
                                                  {e_gs_v_erstelldatum, QStringLiteral("2024-01-02 10:00:00")}}));
    // The closed column is left out here, so this row covers the unset value, which has to count
    // as open.
    ASSERT_TRUE(fdb->fuege_ein(e_t_gasstoerungen, {{e_gs_r_id, 2},
                                                  {e_gs_i_jahr, 2024},
                                                  {e_gs_s_nummer, QStringLiteral("00009")},
                                                  {e_gs_v_erstelldatum, QStringLiteral("2024-03-02 10:00:00")}}));
    EXPECT_TRUE(db().ist_stoerung_abgeschlossen(1));
    EXPECT_FALSE(db().ist_stoerung_abgeschlossen(2));
    // An id that does not exist is reported as not closed.
    EXPECT_FALSE(db().ist_stoerung_abgeschlossen(3));
    EXPECT_EQ(db().gib_zuletzt_vergebene_stoerungsnummer(2024).toStdString(), "00009");
    // A year without faults yields five zeros and not an empty text, so counting can start from
    // it.
    EXPECT_EQ(db().gib_zuletzt_vergebene_stoerungsnummer(2023).toStdString(), "00000");
}

// Trimming turns the six values into Nord, Nord, nord, two blanks and Ost. Blanks are dropped and
// duplicates merged, but case counts: "nord" stays separate and sorts after the capital letters.
TEST_P(GasSuche, KundencenterDistinktGetrimmtSortiert)
{
    int id = 1;
    for (const char* kc : {" Nord ", "Nord", "nord", "", "  ", "Ost"})
        ASSERT_TRUE(fdb->fuege_ein(e_t_gasstoerungen, {{e_gs_r_id, id++}, {e_gs_s_KC, QString::fromUtf8(kc)}}));
    QStringList& liste = db().gib_liste_NC();
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Nord"), QStringLiteral("Ost"), QStringLiteral("nord")}));
    // Both calls refer to the same list object, so a kept reference is not a private copy.
    EXPECT_EQ(&db().gib_liste_NC(), &liste);
}

TEST_P(GasSuche, OhneVerbindungKeineAntwort)
{
    CCDataBase* v = fdb->verbindung();
    db().setze_verbindung(nullptr);
    const CGasSchluessel s(2, CQString("0012"), CQString("N1"), 2024);
    EXPECT_FALSE(db().istNetzVorhanden(s));
    EXPECT_EQ(db().gib_netzid(s), kNicht);
    // Without a connection a fault counts as closed, the opposite of the answer for an unknown id.
    EXPECT_TRUE(db().ist_stoerung_abgeschlossen(1));
    // Empty means that no answer was possible, unlike "00000" for a year without faults.
    EXPECT_TRUE(db().gib_zuletzt_vergebene_stoerungsnummer(2024).isEmpty());
    EXPECT_TRUE(db().gib_liste_NC().isEmpty());
    db().setze_verbindung(v);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasSuche,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB), gas_abfrage_art_name);

// Goes back the given number of months from a year and month. For 5/2024 and 17 months, twelve
// lead to 5/2023 and the other five to 12/2022. Zero months returns the start unchanged.
TEST(GasZeitfilter, StartmonatUeberBeliebigVieleJahre)
{
    struct {
        int jahr, monat;
        unsigned monate;
        int start_jahr, start_monat;
    } faelle[] = {
        {2024, 1, 3, 2023, 10}, {2024, 3, 3, 2023, 12}, {2024, 4, 3, 2024, 1}, {2024, 5, 0, 2024, 5},
        // Twelve or more months wrap over as many years as needed.
        {2024, 5, 12, 2023, 5}, {2024, 5, 17, 2022, 12}, {2024, 1, 25, 2021, 12}, {2024, 12, 120, 2014, 12},
    };
    for (const auto& f : faelle) {
        // Zero is no valid month, so a result that was never written fails the range checks below.
        int j = 0;
        int m = 0;
        CGasDataBase::gib_startmonat(f.jahr, f.monat, f.monate, j, m);
        EXPECT_EQ(j, f.start_jahr) << f.jahr << "/" << f.monat << " - " << f.monate;
        EXPECT_EQ(m, f.start_monat) << f.jahr << "/" << f.monat << " - " << f.monate;
        EXPECT_GE(m, 1);
        EXPECT_LE(m, 12);
    }
}

}  // namespace
