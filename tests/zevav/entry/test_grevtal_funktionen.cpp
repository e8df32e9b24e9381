// Municipality and station look-ups of customer versions 17 and 44: lists
// with the empty entry first, trimmed, distinct and in code-unit order; the
// first non-empty single value; the network filter; bound values.
#include "zevav/master/lookups/grevtal_funktionen.h"

#include "tests/zevav/entry/grevtal_testhilfe.h"

using namespace grevtal_test;

namespace {

class GrevtalFunktionen : public GrevtalDatenbank {
protected:
    GrevtalFunktionen() : GrevtalDatenbank("orv_grevtal_fkt") {}
};

using F = CGREVTAL_FUNKTIONEN;
const CQString B("B1"), N("7");

TEST_P(GrevtalFunktionen, ListenMitLeeremEintragGetrimmtEinmaligNachCodeeinheiten)
{
    if (!fbereit) return;
    stationen({{"B1", "7", "Zell", "Z1", "L1", "St 1", "S1", "11111"},
               {"B1", "7", " Zell ", "Z1", " L1", "St 2 ", "S2", "22222"},
               {"B1", "7", "alm", "A1", "L2", "St 1", "S3", "33333"},
               {"B1", "7", "Ödhof", "O1", "L1", "St 9", "S9", "99999"},
               {"B1", "7", NULLWERT, "X", "L9", "St 8", "S8", "88888"},
               {"B1", "7", "", "X", "L9", "St 8", "S8", "88888"},
               {"B1", "8", "Fremdnetz", "F1", "L1", "St 1", "F1", "00000"},
               {"B2", "7", "Fremdbetreiber", "F2", "L1", "St 1", "F2", "00000"}});
    gemeinden({{"B1", "7", "Berg", "G1", "Oben", "01001"},
               {"B1", "7", "Berg", "G1", " Oben ", "01002"},
               {"B1", "7", " Berg", "G1", "Unten", "01003"},
               {"B1", "7", "Au", "G2", "Au", "02001"},
               {"B1", "8", "Fremd", "G3", "X", "0"}});
    struct Fall {
        const char* was;
        QStringList ist, soll;
    } faelle[] = {
        {"uw", F::gib_uwliste(B, N), {"", "Zell", "alm", "Ödhof"}},
        {"leitung", F::gib_leitungliste(B, N, CQString("Zell")), {"", "L1"}},
        {"station", F::gib_stationliste(B, N, CQString("Zell"), CQString("L1")), {"", "St 1"}},
        {"gemeinde", F::gib_gemeindeliste(B, N), {"", "Au", "Berg"}},
        {"ort", F::gib_ortliste(B, N, CQString("Berg")), {"", "Oben"}},
        {"ohne Zeilen", F::gib_uwliste(CQString("B9"), N), {""}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.ist, f.soll) << f.was;
}

TEST_P(GrevtalFunktionen, EinzelwertErsterNichtLeererUndPlzAusDerRichtigenTabelle)
{
    if (!fbereit) return;
    gemeinden({{"B1", "7", "Berg", NULLWERT, "Oben", "01001"},
               {"B1", "7", "Berg", "  ", "Oben", "01001"},
               {"B1", "7", "Berg", " G7 ", "Oben", "01001"},
               {"B1", "7", "Berg", "G8", "Oben", "01009"}});
    stationen({{"B1", "7", "Zell", "", "L1", "St 1", "S1", "11111"}, {"B1", "7", "Zell", "Z1", "L1", "St 1", "", "12345"}});
    struct Fall {
        const char* was;
        CQString ist;
        const char* soll;
    } faelle[] = {
        {"gkz", F::gib_gemeindeschluessel(B, N, CQString("Berg")), "G7"},
        {"plz gemeinde", F::gib_plz(B, N, CQString("Berg"), CQString("Oben")), "01001"},
        {"uw_kz", F::gib_uwschluessel(B, N, CQString("Zell")), "Z1"},
        {"station_kz", F::gib_stationschluessel(B, N, CQString("Zell"), CQString("L1"), CQString("St 1")), "S1"},
        {"plz station", F::gib_plz(B, N, CQString("Zell"), CQString("L1"), CQString("St 1")), "11111"},
        {"keine Zeile", F::gib_gemeindeschluessel(B, N, CQString("Tal")), ""},
        {"anderes Netz", F::gib_uwschluessel(B, CQString("8"), CQString("Zell")), ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(QString(f.ist), QString::fromUtf8(f.soll)) << f.was;
}

TEST_P(GrevtalFunktionen, EingabetexteWerdenGebundenNieTeilDerAnweisung)
{
    if (!fbereit) return;
    stationen({{"B1", "7", "Zell", "Z1", "L1", "St 1", "S1", "11111"}});
    gemeinden({{"B1", "7", "Berg", "G1", "Oben", "01001"}});
    const CQString boese("x' OR '1'='1");
    const CQString drop("x'); DROP TABLE ux_stationen; --");
    for (const CQString& t : {boese, drop}) {
        EXPECT_EQ(F::gib_uwliste(t, t), QStringList{""});
        EXPECT_EQ(F::gib_leitungliste(B, N, t), QStringList{""});
        EXPECT_EQ(F::gib_stationliste(B, N, t, t), QStringList{""});
        EXPECT_EQ(F::gib_gemeindeliste(t, N), QStringList{""});
        EXPECT_EQ(F::gib_ortliste(B, N, t), QStringList{""});
        EXPECT_TRUE(F::gib_uwschluessel(B, N, t).isEmpty());
        EXPECT_TRUE(F::gib_stationschluessel(B, N, CQString("Zell"), CQString("L1"), t).isEmpty());
        EXPECT_TRUE(F::gib_plz(B, N, CQString("Zell"), CQString("L1"), t).isEmpty());
        EXPECT_TRUE(F::gib_gemeindeschluessel(B, N, t).isEmpty());
        EXPECT_TRUE(F::gib_plz(B, N, CQString("Berg"), t).isEmpty());
    }
    EXPECT_EQ(zeilen("ux_stationen"), 1);
    // A quote is an ordinary character of a stored value.
    stationen({{"B1", "7", "O'Hara", "OH", "L1", "St 1", "S1", "1"}});
    EXPECT_EQ(QString(F::gib_uwschluessel(B, N, CQString("O'Hara"))), QStringLiteral("OH"));
}

TEST_P(GrevtalFunktionen, OhneTabelleNurDerLeereEintrag)
{
    if (!fbereit) return;
    sql("DROP TABLE ux_stationen");
    sql("DROP TABLE ux_gemeinden");
    EXPECT_EQ(F::gib_uwliste(B, N), QStringList{""});
    EXPECT_EQ(F::gib_ortliste(B, N, CQString("Berg")), QStringList{""});
    EXPECT_TRUE(F::gib_plz(B, N, CQString("Berg"), CQString("Oben")).isEmpty());
    EXPECT_TRUE(F::gib_stationschluessel(B, N, B, B, B).isEmpty());
}

TEST(GrevtalFuellen, KomboboxMitAktuellemText)
{
    struct Fall {
        bool leeren;
        QStringList soll;
    } faelle[] = {
        {true, {"", "A", "Neu"}},
        {false, {"alt", "", "A", "Neu"}},
    };
    for (const Fall& f : faelle) {
        CComboBox box(false, nullptr);
        box.addItem(QStringLiteral("alt"));
        F::fuelle_combobox(&box, {"", "A"}, CQString("Neu"), true, f.leeren);
        EXPECT_EQ(eintraege(&box), f.soll);
        EXPECT_EQ(box.currentText(), QStringLiteral("Neu"));
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GrevtalFunktionen,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
