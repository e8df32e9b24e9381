// The district-heating rights page: the networks in memory, their keys and
// operator names, the shared key list, and the copy of a network's rights.
#include "fernwaerme/cfwrechte.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "tests/sektor/sektor_rechtetest.h"

#include "foundation/einstellungen/anmeldung.h"

#include <gtest/gtest.h>

using namespace rstest;

namespace {

// Networks are built in memory with chosen ids and keys, hung into the global collection and then
// looked up through the rights page. The page keeps a key list that all its instances share; it is
// filled only when asked with true, and destroying one page empties it for the others. Cases never
// delete the networks they make; leere_netze clears the collection instead. The last case leaves
// the page's lists aside and checks when rights may be copied between two networks.
CFWNetz* netz(int id, const char* evu, const char* nummer, unsigned int jahr = 2024)
{
    auto* n = new CFWNetz(CFWSchluessel(CQString(evu), CQString(nummer), jahr));
    n->setze_id(id);
    haenge_netz_an(n);
    return n;
}

class FWRechte : public orvesta::test::CSektorRechteTest<CFWRechte> {
protected:
    void leere_netze() override
    {
        // Networks and operator names are kept separately, so clearing one does not clear the
        // other.
        CFWNetze::loesche_alle();
        CFWNetze::loesche_netzbetreiber();
    }
};

TEST_F(FWRechte, OhneNetzeIstNichtsBekannt)
{
    CFWRechte& s = seite();
    EXPECT_TRUE(s.gib_netzschluessel(false).isEmpty());
    EXPECT_TRUE(s.gib_netzschluessel(true).isEmpty());
    EXPECT_FALSE(s.ist_netz(1));
    EXPECT_TRUE(s.gib_schluessel(1).gib_text().isEmpty());
    // An unknown id yields an empty key with value 0, so callers get a usable object and have to
    // test ist_netz to tell the difference.
    EXPECT_EQ(s.gib_schluessel(1).gib_wert(), 0);
    EXPECT_TRUE(s.gib_netzbetreibername(1).isEmpty());
    EXPECT_EQ(s.gib_netz_id(2024, CQString("4711"), 99999999, CQString("01")), -1);
}

TEST_F(FWRechte, NetzeDerSammlungMitSchluesselnUndBetreibernamen)
{
    netz(10, "4711", "01");
    // The differing year lets the list check below tell the two entries apart by gib_wert, 2023
    // against the default 2024.
    netz(20, "0815", "02", 2023);
    CFWNetze::aktualisiere_felder();
    CFWNetze::setze_netzbetreiber(CQString("4711"), CQString("Stadtwärme Nord"));
    CFWRechte& s = seite();
    // The list is read only on request, in collection order.
    EXPECT_TRUE(s.gib_netzschluessel(false).isEmpty());
    const QList<const CBasisSchluessel*> liste = s.gib_netzschluessel(true);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(QString(liste.at(0)->gib_text()), QStringLiteral("4711"));
    EXPECT_EQ(liste.at(1)->gib_wert(), 2023);
    EXPECT_EQ(s.gib_netzschluessel(false).size(), 2);

    EXPECT_TRUE(s.ist_netz(20));
    EXPECT_EQ(QString(s.gib_schluessel(20).gib_text2()), QStringLiteral("02"));
    EXPECT_EQ(QString(s.gib_netzbetreibername(10)), QStringLiteral("Stadtwärme Nord"));
    // An operator missing from the list gives an empty name.
    EXPECT_TRUE(s.gib_netzbetreibername(20).isEmpty());
    EXPECT_EQ(s.gib_netz_id(2024, CQString("4711"), 99999999, CQString("01")), 10);
    // Only keys without a level are found from the shared page.
    EXPECT_EQ(s.gib_netz_id(2024, CQString("4711"), 3, CQString("01")), -1);
    // Every part of the key has to match: 2023 belongs to the network of "0815", and "1" does not
    // find "01", because the number is compared as text.
    EXPECT_EQ(s.gib_netz_id(2023, CQString("4711"), 99999999, CQString("01")), -1);
    EXPECT_EQ(s.gib_netz_id(2024, CQString("4711"), 99999999, CQString("1")), -1);
}

TEST_F(FWRechte, GleicheSchluesselGebenDieIdDesErstenNetzes)
{
    netz(31, "4711", "01");
    netz(32, "4711", "01");
    // With two equal keys the network hung in first wins, so 31 is returned and 32 cannot be
    // reached by key.
    EXPECT_EQ(seite().gib_netz_id(2024, CQString("4711"), 99999999, CQString("01")), 31);
}

TEST_F(FWRechte, EineZerstoerteSeiteLeertDieGemeinsameListe)
{
    netz(10, "4711", "01");
    CFWNetze::aktualisiere_felder();
    fzweite = std::make_unique<CFWRechte>(nullptr, CQString());
    ASSERT_EQ(fzweite->gib_netzschluessel(true).size(), 1);
    // This call is made only so that a first page exists for the reset; the list was filled by the
    // second page before.
    seite();
    fseite.reset();
    // The other page still exists, the list is empty all the same.
    EXPECT_TRUE(fzweite->gib_netzschluessel(false).isEmpty());
    EXPECT_EQ(fzweite->gib_netzschluessel(true).size(), 1);
}

TEST_F(FWRechte, NichtGespeicherteNetzeBekommenKeineRechteKopie)
{
    const CFWNetz* neu = netz(-1, "4711", "01");
    const CFWNetz* alt = netz(12, "4711", "02");
    CFWNetze::aktualisiere_felder();
    // The lookup by id also finds a network that still carries -1, so ist_netz does not prove that
    // a network was saved.
    EXPECT_TRUE(seite().ist_netz(-1));
    setze_mit_benutzerverwaltung(false);
    // Without user administration the copy reports success even for an unsaved target. With it, an
    // id of -1 on either side, source or target, makes the copy fail.
    EXPECT_TRUE(kopiere_netzrechte(*alt, *neu));
    setze_mit_benutzerverwaltung(true);
    EXPECT_FALSE(kopiere_netzrechte(*alt, *neu));
    EXPECT_FALSE(kopiere_netzrechte(*neu, *alt));
    setze_mit_benutzerverwaltung(false);
}

}  // namespace
