/*
 * Checks the sites of grid operators: making them, refusing duplicate codes, searching, their
 * networks, copying, removal and filling a selection box. A site belongs either to a region, from
 * which it takes its operator, or directly to an operator. The sites are kept in one shared
 * collection, so the order in which a test makes them decides which one a search finds first. Many
 * calls treat a null region or an empty operator as no restriction.
 */
#include "tests/zevav/model/betreiber_testhilfe.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/netzliste.h"

#include "foundation/widgets/ccombobox.h"

#include <gtest/gtest.h>

#include <string>

using betreiber_test::BetreiberTest;

namespace {

// Turns the text into a standard string, so that a failed comparison prints it in readable form.
std::string s(const CQString& text) { return text.toStdString(); }
CQString q(const char* text) { return CQString(QString::fromUtf8(text)); }

class Standorte : public BetreiberTest {
protected:
    // The list of networks is shared and would carry over into the next test. This destructor runs
    // before that of the base class, so the networks go before the base cleans up.
    ~Standorte() override { gib_netzliste().clear(); }
};

TEST_F(Standorte, StandortInRegionUndBeimBetreiber)
{
    CRegion* region = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    // The id must be set before the site is made, because the site copies it into its own column.
    region->setze_id(3);
    // With a region the operator argument is ignored. The member stays empty, and the operator
    // 0012 in the column comes from the region.
    CStandort* in = CStandorte::neuerStandort(region, q("egal"), q("K1"), q("Werk"));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->gib_region(), region);
    EXPECT_EQ(s(in->fnetzbetreiber), "");
    EXPECT_EQ(in->gib_daten()->gib_int(E_D_I_STANDORT_REGIONID, true), 3);
    EXPECT_EQ(s(in->gib_daten()->gib_string(E_D_S_STANDORT_NETZBETREIBER)), "0012");
    EXPECT_EQ(in->gib_daten()->gib_int(E_D_I_STANDORT_ID, true), -1);
    EXPECT_EQ(s(in->gib_anzeigetext()), "K1  Werk");
    EXPECT_TRUE(in->ist_schreibgeschuetzt());
    EXPECT_TRUE(in->fberechtigt);
    EXPECT_EQ(gib_klassenname(in->gib_klassen_id()), "CStandort");

    CStandort* direkt = CStandorte::neuerStandort(nullptr, q("0034"), q("K2"), q("Lager"));
    ASSERT_TRUE(direkt);
    EXPECT_EQ(direkt->gib_region(), nullptr);
    EXPECT_EQ(s(direkt->fnetzbetreiber), "0034");
    EXPECT_EQ(direkt->gib_daten()->gib_int(E_D_I_STANDORT_REGIONID, true), -1);
    EXPECT_EQ(s(direkt->gib_netzbetreiber()), "0034");
    direkt->setze_id(8);
    EXPECT_EQ(CStandorte::gib_standort_zu_id(8), direkt);
    // The id -1 stands for a site not yet stored and is searched for like any other. Only the
    // first site still has it, as the second was given 8.
    EXPECT_EQ(CStandorte::gib_standort_zu_id(-1), in);
}

TEST_F(Standorte, BetreiberFolgtDerRegion)
{
    CRegion* region = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    CStandort* st = CStandorte::neuerStandort(region, q(""), q("K1"), q("Werk"));
    // The getter asks the region and sees the new operator at once. The column keeps the operator
    // from the time the site was made, so the two can differ.
    region->gib_daten()->setze_string(E_D_S_REGION_NETZBETREIBER, q("0056"));
    EXPECT_EQ(s(st->gib_netzbetreiber()), "0056");
    EXPECT_EQ(s(st->gib_daten()->gib_string(E_D_S_STANDORT_NETZBETREIBER)), "0012");
}

TEST_F(Standorte, DoppelteKennung)
{
    CRegion* r1 = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    CRegion* r2 = CRegionen::neueRegion(q("0012"), q("R2"), q("Sued"));
    ASSERT_TRUE(CStandorte::neuerStandort(r1, q(""), q("A"), q("Eins")));
    // A code must be unique within its region, not within the operator: A is allowed in R1 and
    // again in R2. The third attempt falls into R1 once more and gives null and a log line.
    EXPECT_TRUE(CStandorte::neuerStandort(r2, q(""), q("A"), q("Zwei")));
    EXPECT_EQ(CStandorte::neuerStandort(r1, q(""), q("A"), q("Drei")), nullptr);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Region Nord mit Standortkennung A ist bereits vorhanden !")), 1);
    // the sites in regions carry the operator in column 904
    EXPECT_EQ(CStandorte::neuerStandort(nullptr, q("0012"), q("A"), q("Vier")), nullptr);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Netzbetreiber 0012 mit Standortkennung A ist bereits vorhanden !")), 1);
    EXPECT_EQ(CStandorte::gib_anzahl(), 2);
}

TEST_F(Standorte, OhneRegionBlockiertRegionNicht)
{
    // The check does not work the same in both directions. A site in a region is compared with the
    // sites of that region, so a direct site with the same operator and code does not block it.
    ASSERT_TRUE(CStandorte::neuerStandort(nullptr, q("0012"), q("A"), q("Direkt")));
    CRegion* r = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    EXPECT_TRUE(CStandorte::neuerStandort(r, q(""), q("A"), q("In Region")));
    // without region and operator every site is compared
    EXPECT_EQ(CStandorte::neuerStandort(nullptr, q(""), q("A"), q("Leer")), nullptr);
    EXPECT_TRUE(CStandorte::neuerStandort(nullptr, q(""), q("B"), q("Leer")));
}

TEST_F(Standorte, Suchen)
{
    CRegion* r = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    CStandort* a = CStandorte::neuerStandort(r, q(""), q("A"), q("Werk"));
    CStandort* b = CStandorte::neuerStandort(nullptr, q("0012"), q("B"), q("Werk"));
    CStandort* c = CStandorte::neuerStandort(nullptr, q("0034"), q("C"), q("Lager"));
    // The results come in the order in which the sites were made.
    EXPECT_EQ(CStandorte::gib_standorte(nullptr, q("")), (CStandortListe{a, b, c}));
    EXPECT_EQ(CStandorte::gib_standorte(nullptr, q("0012")), (CStandortListe{a, b}));
    // The region takes precedence: a is found although its operator is 0012 and not 0034.
    EXPECT_EQ(CStandorte::gib_standorte(r, q("0034")), (CStandortListe{a}));
    // Here null means the sites without a region, while in gib_standorte it means no restriction.
    EXPECT_EQ(CStandorte::gib_standorte_der_region(nullptr), (CStandortListe{b, c}));
    EXPECT_EQ(CStandorte::gib_standorte_der_region(r), (CStandortListe{a}));
    // An empty region code gives all sites of the operator, also b, which has no region. An
    // unknown code such as R9 gives none and does not fall back to the operator.
    EXPECT_EQ(CStandorte::gib_standorte_zu_regionskennung(q("0012"), q("")), (CStandortListe{a, b}));
    EXPECT_EQ(CStandorte::gib_standorte_zu_regionskennung(q("0012"), q("R1")), (CStandortListe{a}));
    EXPECT_TRUE(CStandorte::gib_standorte_zu_regionskennung(q("0012"), q("R9")).empty());
    EXPECT_EQ(CStandorte::gib_standort(nullptr, q("0012"), q("B")), b);
    EXPECT_EQ(CStandorte::gib_standort(r, q(""), q("B")), nullptr);
    EXPECT_EQ(CStandorte::gib_standort_zu_regionskennung(q("0012"), q("R1"), q("A")), a);
    EXPECT_EQ(CStandorte::gib_standort_zu_regionskennung(q("0012"), q("R9"), q("A")), nullptr);
    EXPECT_EQ(CStandorte::gib_standort_zu_regionskennung(q("0034"), q(""), q("C")), c);
    // Both a and b have this name under operator 0012; the code of the first one is returned.
    EXPECT_EQ(s(CStandorte::gib_kennung_zu_name(nullptr, q("0012"), q("Werk"))), "A");
    EXPECT_EQ(s(CStandorte::gib_kennung_zu_name(nullptr, q("0034"), q("Werk"))), "");
    // The code C is taken when all sites are compared, but it is free within region r, which holds
    // only A.
    EXPECT_FALSE(CStandorte::ist_kennung_frei(nullptr, q(""), q("C")));
    EXPECT_TRUE(CStandorte::ist_kennung_frei(r, q(""), q("C")));
}

TEST_F(Standorte, NetzeDesStandorts)
{
    CStandort* st = CStandorte::neuerStandort(nullptr, q("0012"), q("A"), q("Werk"));
    auto n1 = netz_test::geladen(netz_test::schluessel(1, "0012", "N1", 2020), E_SCHEMA_FNN_B);
    auto n2 = netz_test::geladen(netz_test::schluessel(1, "0012", "N2", 2020), E_SCHEMA_FNN_B);
    auto n3 = netz_test::geladen(netz_test::schluessel(1, "0012", "N3", 2020), E_SCHEMA_FNN_B);
    // The list may hold null entries, which the search for the networks of a site must skip. The
    // second network gets no site and must be missing from the result.
    gib_netzliste().push_back(nullptr);
    n1->setze_standort(st);
    n3->setze_standort(st);
    const std::vector<CNetzZeiger> netze = st->gib_netze();
    ASSERT_EQ(netze.size(), 2u);
    EXPECT_EQ(netze[0], n1);
    EXPECT_EQ(netze[1], n3);
}

TEST_F(Standorte, KopieEntfernenLoeschen)
{
    CRegion* r = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    r->setze_id(4);
    CStandort* a = CStandorte::neuerStandort(r, q(""), q("A"), q("Werk"));
    a->setze_id(7);
    a->fberechtigt = false;
    a->fkommentar = q("Notiz");
    // The copy counts as a new site: its own id and the region id in its column go back to -1, and
    // the write protection is gone. The pointer to the region, the permission flag, the comment
    // and the code are taken over.
    const CStandort kopie(*a);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_EQ(kopie.gib_daten()->gib_int(E_D_I_STANDORT_ID, true), -1);
    EXPECT_EQ(kopie.gib_daten()->gib_int(E_D_I_STANDORT_REGIONID, true), -1);
    EXPECT_EQ(kopie.gib_region(), r);
    EXPECT_FALSE(kopie.ist_schreibgeschuetzt());
    EXPECT_FALSE(kopie.fberechtigt);
    EXPECT_EQ(s(kopie.fkommentar), "Notiz");
    EXPECT_EQ(s(kopie.gib_kennung()), "A");
    // Takes the site out of the collection without deleting it, since the same pointer is added
    // again right after. Clearing the collection then removes it for good.
    CStandorte::entferne(a);
    EXPECT_EQ(CStandorte::gib_anzahl(), 0);
    CStandorte::fuege_an(a);
    CStandorte::loesche_alle();
    EXPECT_EQ(CStandorte::gib_anzahl(), 0);
    const CStandorte sammlung;
    // Copying the collection does no more here than leave one line in the log, which is what the
    // test counts.
    const CStandorte kopiert(sammlung);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Copy-Konstruktor ist noch nicht implementiert!")), 1);
}

TEST_F(Standorte, AuswahlFuellen)
{
    CStandorte::neuerStandort(nullptr, q("0012"), q("A"), q("Werk"));
    CStandorte::neuerStandort(nullptr, q("0034"), q("B"), q("Lager"));
    CComboBox box;
    CStandorte::fuelle_auswahl(&box, nullptr, q("0012"), q("Werk"));
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), QStringLiteral("Werk"));
    // The box is emptied before it is filled: after one entry from the first call it now has two,
    // not three.
    CStandorte::fuelle_auswahl(&box, nullptr, q(""), q("Lager"));
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), QStringLiteral("Lager"));
    // A name that is not in the list selects nothing and is not added; the entries themselves are
    // still there.
    CStandorte::fuelle_auswahl(&box, nullptr, q(""), q("Fremd"));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Werk"));
}

}  // namespace
