/*
 * Runs the free functions of the water model against the settings, networks and faults they read
 * or change, using a registered access that works without a database. Settings and the two record
 * collections are shared by the whole process, so what one test leaves behind would reach the
 * next. The fixture therefore resets the recording year and the pressure-stage switch and deletes
 * the faults in TearDown(), and its members clear the networks and unregister the access after
 * that.
 */
#include "wasser/model/wasser_zugriffe.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

class WasserZugriffe : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }
    void TearDown() override
    {
        setze_wasser_erfassungsjahr(0);
        setze_druckstufe_aktiv(false);
        CWasserStoerungen::loesche_alle_stoerungen();
    }

    // The order of the two members matters: fleeren is destroyed first, so the networks are
    // deleted while fzugriff is still the registered access.
    CWasserTestZugriff fzugriff;
    SWasserNetzeLeeren fleeren;
};

TEST_F(WasserZugriffe, EinstellungenMitVorgaben)
{
    EXPECT_EQ(gib_wasser_erfassungsmodus(), 1u);
    EXPECT_EQ(gib_wasser_erfassungsjahr(), 0u);
    setze_wasser_erfassungsjahr(2024);
    EXPECT_EQ(gib_wasser_erfassungsjahr(), 2024u);
    EXPECT_FALSE(ist_druckstufe_aktiv());
    setze_druckstufe_aktiv(true);
    EXPECT_TRUE(ist_druckstufe_aktiv());
    EXPECT_FALSE(ist_netzfilter_aktiv());
    // The last used operator is not reset by TearDown(), so the test keeps the old value and
    // writes it back itself.
    const CQString evu = gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert();
    setze_evu_zuletzt(CQString("4711"));
    EXPECT_EQ(gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert(), QStringLiteral("4711"));
    setze_evu_zuletzt(evu);
    EXPECT_EQ(gib_meldungsnetz(), QStringLiteral(" Meldung"));
}

TEST_F(WasserZugriffe, ListenBehaltenDieReihenfolge)
{
    auto* b = new CWasserNetz(CWasserSchluessel(99, CQString("1"), CQString("B"), 2020));
    auto* a = new CWasserNetz(CWasserSchluessel(99, CQString("1"), CQString("A"), 2020));
    fuege_netz_hinzu(b);
    fuege_netz_hinzu(a);
    // B was added before A and stays in front, so the list follows insertion and not the network
    // number.
    EXPECT_EQ(CWasserNetze::gib_netzliste(), (std::vector<CWasserNetz*>{b, a}));
    setze_db_id(*a, 12);
    EXPECT_EQ(a->gib_id(), 12);
    EXPECT_EQ(a->gib_int(e_wn_r_id), 12);
    setze_textspalte(*a, e_wn_s_netzname, CQString("Süd"));
    EXPECT_EQ(a->gib_netzname(), QStringLiteral("Süd"));

    auto* s = new CWasserStoerung();
    fuege_stoerung_hinzu(s);
    // Adding the same pointer again must leave one entry, otherwise clearing the collection would
    // meet the fault twice.
    fuege_stoerung_hinzu(s);
    EXPECT_EQ(std::count(CWasserStoerungen::gib_alle().begin(), CWasserStoerungen::gib_alle().end(), s), 1);
    setze_nummer(*s, CQString("00007"));
    EXPECT_EQ(s->gib_nummer(), QStringLiteral("00007"));
    EXPECT_FALSE(darf_schreiben(*s));
    s->setze_bearbeitbar(true);
    EXPECT_FALSE(ist_frei(*s));
    s->setze_bearbeitbar(false);
    EXPECT_TRUE(ist_frei(*s));
    setze_gelesen(*s, true);
    EXPECT_TRUE(s->ist_geladen());

    // A fault linked to a network that goes loses the link.
    s->setze_netz(a);
    delete a;
    EXPECT_EQ(s->gib_netz(), nullptr);
    // Also when the whole collection goes at once.
    s->setze_netz(b);
    CWasserNetze::loesche_alle();
    EXPECT_EQ(s->gib_netz(), nullptr);
}

}  // namespace
