// The sewage rights page: the networks in memory, their keys and operator
// names, and the copy of a network's rights.
#include "abwasser/cawrechte.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "tests/sektor/sektor_rechtetest.h"

#include "foundation/einstellungen/anmeldung.h"

#include <gtest/gtest.h>

using namespace rstest;

namespace {

// Adds a network to the shared collection and refreshes the collection's fields after the
// insertion. The callers do not delete the returned pointer; the collection is emptied through
// leere_netze().
CAWNetz* netz(int id, const char* evu, const char* nummer, unsigned int jahr = 2024)
{
    auto* n = new CAWNetz(CAWSchluessel(CQString(evu), CQString(nummer), jahr));
    n->setze_id(id);
    CAWNetze::fuege_netz_an(n);
    CAWNetze::aktualisiere_felder();
    return n;
}

class AWRechte : public orvesta::test::CSektorRechteTest<CAWRechte> {
protected:
    // Networks and operator names are stored separately in CAWNetze, so both have to be cleared to
    // keep cases apart.
    void leere_netze() override
    {
        CAWNetze::loesche_alle_netze();
        CAWNetze::loesche_netzbetreiber();
    }
};

TEST_F(AWRechte, OhneNetzeIstNichtsBekannt)
{
    CAWRechte& s = seite();
    EXPECT_TRUE(s.gib_netzschluessel(false).isEmpty());
    EXPECT_TRUE(s.gib_netzschluessel(true).isEmpty());
    EXPECT_FALSE(s.ist_netz(1));
    EXPECT_TRUE(s.gib_schluessel(1).gib_text().isEmpty());
    EXPECT_TRUE(s.gib_netzbetreibername(1).isEmpty());
    // -1 is the answer for no match. It is also the id of a network not yet saved in the last
    // case.
    EXPECT_EQ(s.gib_netz_id(2024, CQString("4711"), 99999999, CQString("01")), -1);
}

TEST_F(AWRechte, NetzeDerSammlungMitSchluesselnUndBetreibernamen)
{
    netz(10, "4711", "01");
    netz(20, "0815", "02", 2023);
    CAWNetze::setze_netzbetreibername(CQString("4711"), CQString("Klärwerk Nord"));
    CAWRechte& s = seite();
    // The list is read only on request, in collection order.
    EXPECT_TRUE(s.gib_netzschluessel(false).isEmpty());
    const QList<const CBasisSchluessel*> liste = s.gib_netzschluessel(true);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(QString(liste.at(0)->gib_text()), QStringLiteral("4711"));
    EXPECT_EQ(liste.at(1)->gib_wert(), 2023);
    EXPECT_EQ(s.gib_netzschluessel(false).size(), 2);

    EXPECT_TRUE(s.ist_netz(20));
    EXPECT_EQ(QString(s.gib_schluessel(20).gib_text2()), QStringLiteral("02"));
    EXPECT_EQ(QString(s.gib_netzbetreibername(10)), QStringLiteral("Klärwerk Nord"));
    EXPECT_TRUE(s.gib_netzbetreibername(20).isEmpty());
    // netz() does not set this part of the key, so the case reads it back from the page instead of
    // assuming a value.
    const int dritter = s.gib_schluessel(10).gib_nummer();
    EXPECT_EQ(s.gib_netz_id(2024, CQString("4711"), dritter, CQString("01")), 10);
    // Same parts but the year 2023 instead of 2024: one differing part is enough for no match.
    EXPECT_EQ(s.gib_netz_id(2023, CQString("4711"), dritter, CQString("01")), -1);

    // A destroyed page empties the shared list.
    fseite.reset();
    // seite() provides a page again after the reset. Without a request to read, its list must be
    // empty although both networks are still in the collection.
    EXPECT_TRUE(seite().gib_netzschluessel(false).isEmpty());
}

TEST_F(AWRechte, NichtGespeicherteNetzeBekommenKeineRechteKopie)
{
    const CAWNetz* neu = netz(-1, "4711", "01");
    const CAWNetz* alt = netz(12, "4711", "02");
    EXPECT_TRUE(seite().ist_netz(-1));
    setze_mit_benutzerverwaltung(false);
    // Without user administration the copy reports success even for the network with id -1. With
    // it, such a network is refused both as target and as source.
    EXPECT_TRUE(kopiere_netzrechte(*alt, *neu));
    setze_mit_benutzerverwaltung(true);
    EXPECT_FALSE(kopiere_netzrechte(*alt, *neu));
    EXPECT_FALSE(kopiere_netzrechte(*neu, *alt));
    // The switch is global and would otherwise stay as set here for later cases.
    setze_mit_benutzerverwaltung(false);
}

}  // namespace
