#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/netzregeln.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <string>

using netz_test::NetzTest;

namespace {

class NetzregelTest : public NetzTest {
protected:
    NetzregelTest() { loesche_netzregeln(); }
    ~NetzregelTest() override { loesche_netzregeln(); }
};

}  // namespace

TEST_F(NetzregelTest, RegeldateiMitKommentarenZitatenUndWiederholung)
{
    const CQString b = datei("b.inf",
                             "! Kommentar;x\n"
                             "Stat10;Erster Text\n"
                             "Stat11\n"
                             "   \n"
                             "\"Q;1\";\"Text; mit Semikolon\";weiter\n"
                             "Stat10;Neuer Text %1 ! abgeschnitten\n");
    importiere_netzregel(CQString(""), b, false);
    EXPECT_EQ(gib_netzregel(1, CQString("Stat10")), QString("Stat10 : Neuer Text %1\\n\\n"));
    EXPECT_EQ(gib_netzregel(4, CQString("Q;1")), QString("Q;1 : Text; mit Semikolon\\n\\n"));
    EXPECT_FALSE(ist_netzregel_vorhanden(1, CQString("Stat11")));
    EXPECT_EQ(gib_netzregel(1, CQString("Stat11")), QString("Stat11 : \\n\\n"));
    EXPECT_TRUE(ist_netzregel_vorhanden(4, CQString("Stat10")));
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("Stat10")));
    EXPECT_EQ(gib_netzregel(0, CQString("Stat10")), QString("Stat10 : \\n\\n"));
    EXPECT_TRUE(ist_netzregel_vorhanden(5, CQString("egal")));
    EXPECT_EQ(gib_netzregel(7, CQString("x")), QString("x : \\n\\n"));
    EXPECT_EQ(gib_netzregel_nummer(1, 12), QString("12 : \\n\\n"));
}

TEST_F(NetzregelTest, OesterreichischeTabellenBleibenBeimNeuLesen)
{
    importiere_netzregel(datei("xa.inf", "N12;Kunden\n"), datei("xb.inf", "31;Nummer\n"), true);
    importiere_netzregel(datei("a.inf", "1;Jahr\n"), datei("b.inf", "3;Schutz\n"), false);
    EXPECT_EQ(gib_netzregel(2, CQString("N12")), QString("N12 : Kunden\\n\\n"));
    EXPECT_EQ(gib_netzregel(3, CQString("31")), QString("31 : Nummer\\n\\n"));
    EXPECT_EQ(gib_netzregel(0, CQString("1")), QString("1 : Jahr\\n\\n"));
    importiere_netzregel(datei("a2.inf", "2;Zwei\n"), CQString(""), false);
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("1")));
    EXPECT_FALSE(ist_netzregel_vorhanden(1, CQString("3")));  // emptied, file skipped
    EXPECT_TRUE(ist_netzregel_vorhanden(2, CQString("N12")));
}

TEST_F(NetzregelTest, FehlendeDateiWirftUndLaesstDieTabellen)
{
    importiere_netzregel(datei("a.inf", "1;Jahr\n"), CQString(""), false);
    EXPECT_THROW(importiere_netzregel(datei("a3.inf", "5;x\n"), CQString(fverz.qpfad("fehlt.inf")), false),
                 CQFehler);
    EXPECT_TRUE(ist_netzregel_vorhanden(0, CQString("1")));
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("5")));
}

TEST_F(NetzregelTest, RegelzahlJeDateiIstBegrenzt)
{
    std::string inhalt;
    for (int i = 0; i < MAX_NETZREGELN_JE_DATEI + 5; ++i) inhalt += "R" + std::to_string(i) + ";t\n";
    inhalt += "R0;neu\n";
    importiere_netzregel(datei("gross.inf", inhalt), CQString(""), false);
    EXPECT_TRUE(ist_netzregel_vorhanden(0, CQString("R0")));
    EXPECT_TRUE(ist_netzregel_vorhanden(0, CQString("R" + std::to_string(MAX_NETZREGELN_JE_DATEI - 1))));
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("R" + std::to_string(MAX_NETZREGELN_JE_DATEI))));
}

TEST_F(NetzregelTest, ZuLangeZeilenWerdenUebergangen)
{
    const int n = MAX_NETZREGEL_ZEILENLAENGE;
    const std::string grenze = "L1;" + std::string(n - 3, 'x');
    const std::string darueber = "L2;" + std::string(n - 2, 'x');
    // Cut into pieces of the limit, the tail would be a rule of its own.
    const std::string riesig = "L3;" + std::string(10 * n - 3, 'x') + "L4;Rest";
    importiere_netzregel(datei("lang.inf", grenze + "\n" + darueber + "\n" + riesig + "\nL5;t\n"), CQString(""),
                         false);
    EXPECT_TRUE(ist_netzregel_vorhanden(0, CQString("L1")));
    EXPECT_EQ(gib_netzregel(0, CQString("L1")).size(), n + 6);
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("L2")));
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("L3")));
    EXPECT_FALSE(ist_netzregel_vorhanden(0, CQString("L4")));
    EXPECT_TRUE(ist_netzregel_vorhanden(0, CQString("L5")));
}
