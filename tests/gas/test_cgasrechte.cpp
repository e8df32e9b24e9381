// The gas rights page: the nets in memory, their keys and operator names,
// and the copy of a net's rights.
#include "gas/cgasrechte.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"

#include "foundation/gui/covmisc.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace rstest;

namespace {

// Creates the net in the global collection, so a caller may ignore the pointer. Mind the order:
// the key takes level, operator, number and year, while finde_netzid takes year, operator, level
// and number.
CGasNetz* netz(int id, int stufe, const char* evu, const char* nummer, int jahr = 2024)
{
    CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(stufe, evu, nummer, jahr));
    n->setze_id(id);
    return n;
}

class GasRechte : public ::testing::Test {
protected:
    void SetUp() override { fumgebung = std::make_unique<CUmgebung>(); }
    void TearDown() override
    {
        // The page goes first, while the nets and the user environment it was built on still
        // exist.
        fseite.reset();
        CGasNetze::loesche_alle();
        CGasNetze::loesche_netzbetreibernamen();
        fumgebung.reset();
    }
    // Each call replaces the page, so a reference from an earlier call dangles. The new page is
    // constructed before the old one is destroyed, which matters because a page's destructor
    // empties the shared key list.
    CGasRechte& seite()
    {
        fseite = std::make_unique<CGasRechte>(nullptr, CQString("Netze-Rechte"));
        return *fseite;
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CGasTestZugriff fzugriff;
    std::unique_ptr<CUmgebung> fumgebung;
    std::unique_ptr<CGasRechte> fseite;
};

TEST_F(GasRechte, WithoutNetsNothingIsKnown)
{
    CGasRechte& s = seite();
    EXPECT_TRUE(s.gib_netzschluessel_liste(true).isEmpty());
    EXPECT_FALSE(s.ist_netz_vorhanden(1));
    // Without nets -1 is no net, although a net not stored yet carries this id.
    EXPECT_FALSE(s.ist_netz(-1));
    EXPECT_TRUE(s.gib_netzschluessel(1).ist_unbelegt());
    EXPECT_TRUE(s.gib_netzschluessel(1).gib_text().isEmpty());
    EXPECT_TRUE(s.gib_betreibername(1).isEmpty());
    EXPECT_EQ(s.finde_netzid(2024, CQString("4711"), 2, CQString("01")), -1);
}

TEST_F(GasRechte, KeysNamesAndIdsOfTheNets)
{
    netz(10, 2, "4711", "01");
    CGasNetz* b = netz(11, 3, "0815", "02", 2023);
    CGasNetze::setze_netzbetreibername(CQString("4711"), CQString("Stadtwerke Eins"));
    CGasRechte& s = seite();

    // True refills the list from the nets in memory; false returns it as it stands.
    const QList<const CBasisSchluessel*> liste = s.gib_netzschluessel_liste(true);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0]->gib_text(), QString("4711"));
    EXPECT_EQ(liste[1]->gib_nummer(), 3);
    EXPECT_EQ(liste[1]->gib_wert(), 2023);

    // In the generic key, nummer holds the level, text the operator, text2 the net number and wert
    // the year.
    const CBasisSchluessel k = s.gib_schluessel(11);
    EXPECT_EQ(k.gib_nummer(), 3);
    EXPECT_EQ(k.gib_text(), QString("0815"));
    EXPECT_EQ(k.gib_text2(), QString("02"));
    EXPECT_EQ(k.gib_wert(), 2023);
    EXPECT_EQ(s.gib_netzbetreibername(10), QString("Stadtwerke Eins"));
    EXPECT_TRUE(s.gib_netzbetreibername(11).isEmpty());
    EXPECT_EQ(s.gib_netz_id(2023, CQString("0815"), 3, CQString("02")), 11);
    // Two near misses: the wrong level, and an operator with a trailing blank. The parts must
    // match exactly; nothing is trimmed.
    EXPECT_EQ(s.finde_netzid(2023, CQString("0815"), 2, CQString("02")), -1);
    EXPECT_EQ(s.finde_netzid(2023, CQString("0815 "), 3, CQString("02")), -1);

    // A net removed after the refill leaves no stale entry behind.
    delete b;
    // Without a refill both entries remain, and the second is still readable although its net is
    // deleted. The list therefore must not point into the nets.
    ASSERT_EQ(s.gib_netzschluessel_liste(false).size(), 2);
    EXPECT_EQ(s.gib_netzschluessel_liste(false)[1]->gib_text(), QString("0815"));
    EXPECT_EQ(s.gib_netzschluessel_liste(true).size(), 1);
    // Destroying a page empties the shared list.
    fseite.reset();
    EXPECT_TRUE(seite().gib_netzschluessel_liste(false).isEmpty());
}

TEST_F(GasRechte, EqualKeysGiveTheFirstNetsId)
{
    netz(10, 2, "4711", "01");
    // Created under number 09 and only then given the first net's key, so nets 10 and 20 share one
    // key. The search returns 10.
    CGasNetz* zweites = netz(20, 2, "4711", "09");
    zweites->setze_schluessel(CGasSchluessel(2, "4711", "01", 2024));
    EXPECT_EQ(seite().finde_netzid(2024, CQString("4711"), 2, CQString("01")), 10);
}

TEST_F(GasRechte, NetsNotStoredYetAreThereButTheirRightsAreNotCopied)
{
    const CGasNetz* neu = netz(-1, 2, "4711", "01");
    const CGasNetz* alt = netz(12, 2, "4711", "02");
    EXPECT_TRUE(seite().ist_netz_vorhanden(-1));
    // With user management off the copy reports success even for a net without an id. With it on,
    // an id of -1 on either side makes it fail. The switch is global and ends at true.
    setze_mit_benutzerverwaltung(false);
    EXPECT_TRUE(CGasRechte::kopiere_netzrechte(*alt, *neu));
    setze_mit_benutzerverwaltung(true);
    EXPECT_FALSE(CGasRechte::kopiere_netzrechte(*alt, *neu));
    EXPECT_FALSE(CGasRechte::kopiere_netzrechte(*neu, *alt));
}

TEST_F(GasRechte, FormTextsFitAndPicture)
{
    netz(10, 2, "4711", "01");
    CGasRechte& s = seite();
    EXPECT_EQ(s.objectName(), QStringLiteral("Netze-Rechte"));
    s.aktualisiere();
    orvesta::test::pruefe_texte_passen(&s);
    s.resize(760, 420);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_netzrechte.png")));
}

// The copy in the user-management database takes the gas sector's rights.
// A customer version set by an earlier test makes the test database's
// table check complain in a box: it is answered, the tables are there.
class GasRechteDb : public CDbTest {
protected:
    void SetUp() override
    {
        // Has to exist before the base SetUp, which may open the box, and is gone again before the
        // test body.
        orvesta::test::CBoxAntworten boxen;
        CDbTest::SetUp();
    }
};

TEST_P(GasRechteDb, CopiesTheRightsOfTheGasSector)
{
    orvesta::test::CGasTestZugriff zugriff;
    u().gruppe(1, "A");
    u().gruppe(2, "B");
    u().recht(101, 1, 12, 1, "W");
    // The arguments are id, group, net, type and right. This row has type 0 and must not be
    // copied, so only group 1 with "W" turns up for net 14.
    u().recht(102, 2, 12, 0, "S");
    CUmgebung::lies_gruppen();
    setze_app_modus(1);
    const CGasNetz* quelle = netz(12, 2, "4711", "01");
    const CGasNetz* ziel = netz(14, 2, "4711", "02");
    // Without the grant right nothing is copied.
    CUmgebung::ohne_vergaberecht();
    EXPECT_FALSE(CGasRechte::kopiere_netzrechte(*quelle, *ziel));
    EXPECT_TRUE(u().zeilen("SELECT id FROM ux_rechte WHERE netz_id=14").isEmpty());
    // Gives back the grant right taken away above, so the same call now succeeds.
    CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CUserMan/b_grant"), true);
    EXPECT_TRUE(CGasRechte::kopiere_netzrechte(*quelle, *ziel));
    EXPECT_EQ(u().zeilen("SELECT gruppen_id, typ, recht FROM ux_rechte WHERE netz_id=14"), (QStringList{"1|1|W"}));
    // This fixture has no TearDown of its own for the nets, so the global collection is emptied
    // here.
    CGasNetze::loesche_alle();
}

// Runs the copy against both SQLite and MariaDB, as its SQL has to work on either.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasRechteDb, ::testing::Values(EArt::SQLite, EArt::MariaDB), bv_art_name);

}  // namespace
