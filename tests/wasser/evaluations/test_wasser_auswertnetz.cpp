// The water network statistics over networks of 2010, 2011 and 2013: the
// catalogue, a golden table, the fault counts, a network that cannot be
// read, and the dispatch that makes it.
#include "wasser/evaluations/cwasserauswertnetz.h"
#include "wasser/evaluations/cwasserauswertnetz_13.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/evaluations/wasser_auswertungen_registrierung.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"

#include "tests/evaluations/auswertungsspalten_testhilfe.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

constexpr int kLaenge = 38;  // e_wn_d_lnetz
constexpr int kDvgwRelevant = 110;

void zeige_spalten(CBasisAuswertungen& a, const std::vector<int>& k) { orvesta::test::zeige_auswertungsspalten(a, k); }
void waehle_variationen(CBasisAuswertungen& a, const std::vector<unsigned int>& k)
{
    orvesta::test::waehle_auswertungsvariationen(a, k);
}
QStringList zeilen(CBasisAuswertungen& a) { return orvesta::test::gib_auswertungszeilen(a); }

class WasserAuswertNetz : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zugriff.ffehler.isEmpty()) << zugriff.ffehler.toStdString();
        mit_laenge(zugriff.netz("100", "N1", 2010, 1), "Altstadt", 10.5);
        mit_laenge(zugriff.netz("100", "N2", 2011, 2), "Hafen", 2.0);
        mit_laenge(zugriff.netz("200", "N2", 2011, 3), "Berg", 3.0);
        mit_laenge(zugriff.netz("100", "N4", 2013, 2), "Neubau", 7.25);
        CWasserNetze::lese_netze();
        for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) netz->setze_daten_gelesen(true);
        installiere_wasser_hooks();
    }
    void TearDown() override { CWasserStoerungen::loesche_alle_stoerungen(); }
    static void mit_laenge(CWasserNetz* netz, const char* name, double laenge)
    {
        netz->setze_netzname(CQString(name));
        netz->setze_double(kLaenge, laenge);
    }
    CWasserStoerung* stoerung(CWasserNetz* netz, bool relevant, int status)
    {
        auto* s = new CWasserStoerung(netz->gib_schluessel());
        s->setze_bool(kDvgwRelevant, relevant);
        s->setze_pruefstatus(status, true);
        s->setze_netz(netz);
        CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }
    CWasserTestZugriff zugriff;
    SWasserNetzeLeeren leeren;
};

TEST(WasserAuswertNetzKatalog, FolgeDerSpalten)
{
    const std::vector<int>& s = CWasserAuswertNetz::gib_netzspalten();
    ASSERT_EQ(s.size(), 578u);
    EXPECT_EQ(s.front(), 11);
    EXPECT_EQ(s.back(), 610);
    const auto it = std::find(s.begin(), s.end(), 41);
    ASSERT_NE(it, s.end());
    EXPECT_EQ(std::vector<int>(it, it + 10), (std::vector<int>{41, 201, 205, 209, 402, 406, 410, 414, 418, 42}));
    EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), s.size());
}

TEST_F(WasserAuswertNetz, NeueAuswertungZeigtDenNetznamen)
{
    CWasserAuswertNetz a(nullptr, CQString());
    EXPECT_EQ(a.erg_all, 578);
    ASSERT_EQ(a.erg_col, 1);
    EXPECT_EQ(a.erg_typ[0], 31);
}

TEST_F(WasserAuswertNetz, GoldeneTabelle)
{
    CWasserAuswertNetz a(nullptr, CQString());
    a.setze_jahr(0);
    a.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(a, {31, kLaenge, 1301});
    waehle_variationen(a, {2, 5});
    ASSERT_TRUE(a.berechne_lokal());
    // Later years first; the two networks N2 of 2011 share a row: lengths
    // and counts add, the name stays that of the first network in list order.
    EXPECT_EQ(zeilen(a), (QStringList{"2013|N4|Neubau|7.25|1", "2011|N2|Berg|5|2", "2010|N1|Altstadt|10.5|1"}));

    // One year, grouped by operator.
    a.setze_jahr(2011);
    waehle_variationen(a, {1, 5});
    zeige_spalten(a, {kLaenge, 1302});
    ASSERT_TRUE(a.berechne_lokal());
    EXPECT_EQ(zeilen(a), (QStringList{"200|N2|3|1", "100|N2|2|1"}));

    // Without network numbers and operators: the operators are counted.
    waehle_variationen(a, {});
    ASSERT_TRUE(a.berechne_lokal());
    EXPECT_EQ(zeilen(a), (QStringList{"5|2"}));
}

TEST_F(WasserAuswertNetz, StoerungszahlenNurDvgwRelevante)
{
    CWasserNetz* netz = CWasserNetze::suche_netz(2013, CQString("100"), CQString("N4"));
    ASSERT_NE(netz, nullptr);
    stoerung(netz, true, 0);
    stoerung(netz, true, 1);
    stoerung(netz, true, 2);
    stoerung(netz, false, 2);
    CWasserAuswertNetz a(nullptr, CQString());
    a.setze_jahr(2013);
    a.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(a, {1303, 1304, 1305, 1306});
    ASSERT_TRUE(a.berechne_lokal());
    // Plain, all relevant, special, faulty.
    EXPECT_EQ(zeilen(a), (QStringList{"N4|2|3|0|1"}));
}

TEST_F(WasserAuswertNetz, UnlesbaresNetzGibtKeineZeile)
{
    CWasserNetz* netz = CWasserNetze::suche_netz(2010, CQString("100"), CQString("N1"));
    ASSERT_NE(netz, nullptr);
    netz->setze_daten_gelesen(false);
    zugriff.flesefehler_bei = QStringLiteral("N1");
    CWasserAuswertNetz a(nullptr, CQString());
    a.setze_jahr(2010);
    a.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(a, {kLaenge});
    ASSERT_TRUE(a.berechne_lokal());
    EXPECT_TRUE(zeilen(a).isEmpty());
    EXPECT_EQ(a.fnicht_gelesen, 1);
}

TEST_F(WasserAuswertNetz, PruefstatusAlsZahl)
{
    CWasserAuswertNetz a(nullptr, CQString());
    a.setze_jahr(2010);
    a.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(a, {27});
    ASSERT_TRUE(a.berechne_lokal());
    EXPECT_EQ(zeilen(a), (QStringList{"N1|0"}));
}

TEST_F(WasserAuswertNetz, VerteilerMachtDieNetzauswertung)
{
    registriere_wasser_auswertungen();
    CWasserAuswertungen wirt(nullptr, CQString());
    CWasserAuswertungen* a = wirt.gib_auswertung(0);
    ASSERT_NE(dynamic_cast<CWasserAuswertNetz*>(a), nullptr);
    EXPECT_EQ(wirt.gib_auswertung(0), a);
    EXPECT_EQ(wirt.gib_auswertung(21), nullptr);
    EXPECT_FALSE(ist_wasser_konfigurationsmethode(7));
    EXPECT_TRUE(ist_wasser_konfigurationsmethode(12));
}

TEST(WasserAuswertNetz13Katalog, FolgeDerSpalten)
{
    const std::vector<int>& s = CWasserAuswertNetz_13::gib_netzspalten_13();
    ASSERT_EQ(s.size(), 270u);
    EXPECT_EQ(s[11], 252);
    EXPECT_EQ(s[12], 251);
    EXPECT_EQ(s.back(), 1257);
}

TEST_F(WasserAuswertNetz, Form2013NurAbDemJahr2013MitRohwerten)
{
    CWasserNetz* netz = CWasserNetze::suche_netz(2013, CQString("100"), CQString("N4"));
    ASSERT_NE(netz, nullptr);
    netz->setze_dvgw_13so(new CWasserNetzDVGW_13So(netz));
    netz->gib_dvgw_13so()->setze_uint(1001, 12);
    netz->gib_dvgw_13so()->setze_double(1018, 1.5);

    CWasserAuswertNetz_13 a(nullptr, CQString());
    EXPECT_EQ(a.erg_all, 270);
    EXPECT_EQ(a.gib_jahre(), (std::set<int>{2013}));
    a.setze_jahr(0);
    a.setze_netzbetreiber(CQString("Alle"));
    // 1002 is not set: an empty cell, not the marker 99999999.
    zeige_spalten(a, {31, 1001, 1002, 1018, 1118});
    ASSERT_TRUE(a.berechne_lokal());
    EXPECT_EQ(zeilen(a), (QStringList{"N4|Neubau|12||1.5|"}));
    ASSERT_EQ(a.fzellenzeilen.size(), 1u);
    EXPECT_FALSE(a.fzellenzeilen.begin()->second[2].isValid());
}

TEST_F(WasserAuswertNetz, Form2013ZeigtDenPruefstatusAlsZahl)
{
    CWasserNetz* netz = CWasserNetze::suche_netz(2013, CQString("100"), CQString("N4"));
    ASSERT_NE(netz, nullptr);
    netz->setze_int(27, 2);
    CWasserAuswertNetz_13 a(nullptr, CQString());
    a.setze_jahr(0);
    a.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(a, {27});
    ASSERT_TRUE(a.berechne_lokal());
    EXPECT_EQ(zeilen(a), (QStringList{"N4|2"}));
}

}  // namespace
