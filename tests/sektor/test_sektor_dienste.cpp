/*
 * Tests the sector services that read state shared by the whole process: the rights of the
 * session, the application settings and the global write protection. A test changes a value
 * through its owner, such as CUserMan or setze_einstellung_wert(), and reads it back through the
 * service. This state outlives the fixture object, so what one test leaves behind would be the
 * start of the next; the fixture therefore puts it back after each test.
 */
#include "sektor/sektor_dienste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/anmeldung/cuserman.h"

#include <gtest/gtest.h>

namespace {

class SektorDienste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registriere_anwendung_einstellungen(); }
    // The desktop keeps the rights in its own session store.
    void SetUp() override { CSessionVars::gib_instanz().setze_modus(false); }
    // The values written here are the ones the tests expect on entry: settings 0, 3 and true,
    // protection on, rights off. A test that changes further shared state needs its reset here.
    void TearDown() override
    {
        CUserMan::setze_b_grant(false);
        CUserMan::setze_b_wstoe(false);
        CUserMan::setze_b_admin(false);
        setze_einstellung_wert("/Privat/Fensteranordnung", 0u);
        setze_einstellung_wert("/Orvesta/Auto_Sichern_Intervall", 3u);
        setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
        setze_globalen_schreibschutz(true);
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }
};

TEST_F(SektorDienste, RechteFolgenDerSitzungEinzeln)
{
    EXPECT_FALSE(pruefe_recht_b_grant());
    CUserMan::setze_b_grant(true);
    EXPECT_TRUE(pruefe_recht_b_grant());
    EXPECT_FALSE(pruefe_recht_b_wstoe());
    EXPECT_FALSE(pruefe_recht_b_admin());
    // One right goes on while the other goes off, so a getter that reads the wrong flag fails
    // here.
    CUserMan::setze_b_wstoe(true);
    CUserMan::setze_b_grant(false);
    EXPECT_TRUE(pruefe_recht_b_wstoe());
    EXPECT_FALSE(pruefe_recht_b_grant());
    CUserMan::setze_b_admin(true);
    EXPECT_TRUE(pruefe_recht_b_admin());
}

TEST_F(SektorDienste, AlleStoerungenSchreibenNurMitDemRechtDafuer)
{
    CUserMan::setze_b_grant(true);
    CUserMan::setze_b_admin(true);
    // Grant and admin together do not imply this right; b_wstoe has to be set.
    EXPECT_FALSE(darf_alle_stoerungen_schreiben());
    CUserMan::setze_b_wstoe(true);
    EXPECT_TRUE(darf_alle_stoerungen_schreiben());
}

TEST_F(SektorDienste, EinstellungenMitVorgaben)
{
    EXPECT_EQ(gib_fensteranordnung(), 0u);
    EXPECT_EQ(gib_auto_sichern_intervall(), 3u);
    EXPECT_TRUE(ist_nbname_im_baum());

    setze_einstellung_wert("/Privat/Fensteranordnung", 1u);
    setze_einstellung_wert("/Orvesta/Auto_Sichern_Intervall", 10u);
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", false);
    EXPECT_EQ(gib_fensteranordnung(), 1u);
    EXPECT_EQ(gib_auto_sichern_intervall(), 10u);
    EXPECT_FALSE(ist_nbname_im_baum());
}

TEST_F(SektorDienste, SchreibschutzIstBeimStartAn)
{
    EXPECT_TRUE(gib_globalen_schreibschutz());
    setze_globalen_schreibschutz(false);
    EXPECT_FALSE(gib_globalen_schreibschutz());
}

}  // namespace
