/*
 * Checks the lookup of a damage text by catalogue and key. The fixture swaps the entries of one
 * built-in catalogue, which the lookup then reads, and puts the old ones back at the end.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/schadencodes.h"

#include <gtest/gtest.h>

namespace {

// Fills a built-in damage catalogue for the test and restores it afterwards.
class Schadenstexte : public ::testing::Test {
protected:
    // fkatalog is a reference to the shared catalogue, so falt must take its copy before the body
    // replaces the entries. The members are initialised in the order of their declaration, which
    // must stay fkatalog, then falt.
    Schadenstexte() : fkatalog(gib_eingebaute_infobasis("Konstruktion_AnlageUW")), falt(fkatalog.gib_eintraege())
    {
        fkatalog.setze_eintraege({infobasis_test::eintrag("", "01", "Gasisoliert  (01)"),
                                  infobasis_test::eintrag("", "1", "Luftisoliert  (1)"),
                                  infobasis_test::eintrag("", "01", "Doppelt  (01)")});
    }
    ~Schadenstexte() override { fkatalog.setze_eintraege(falt); }

    CInfoBasis& fkatalog;
    CInfoEintraege falt;
};

TEST_F(Schadenstexte, TextDesErstenEintragsMitGenauDemSchluessel)
{
    EXPECT_EQ(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageUW, CQString("01")), QStringLiteral("k-01"));
    EXPECT_EQ(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageUW, CQString("1")), QStringLiteral("k-1"));
    // Keys are compared as text, not as numbers: "001" finds neither "01" nor "1".
    EXPECT_EQ(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageUW, CQString("001")), QString());
    EXPECT_EQ(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageUW, CQString("")), QString());
    // another catalogue of the family does not see these entries
    EXPECT_EQ(gib_schadenstext(EVdnKatalog::Konstruktion_AnlageNS, CQString("01")), QString());
}

}  // namespace
