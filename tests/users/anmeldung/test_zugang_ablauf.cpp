// The client halves' reaction to the answer flags of the server, with a
// scripted server client.

#include "tests/users/anmeldung/anmeldung_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/serverdienst.h"

#include <gtest/gtest.h>

using orvesta::test::CBoxSchliesser;

namespace {

// Scripted server: a test fills zugang or anmelden before the call and the matching override
// copies it out, while holeInit gives a fixed answer. Methods without an override, logoff among
// them, fall to the base class; the logout test needs the missing answer that comes from there.
class CSkriptDienst : public CAnmeldeServerDienst {
public:
    bool holeInit(const CQString&, CInitAntwort& a) override
    {
        ++init_aufrufe;
        // Group 3, right 4, user 11 and the modules 0 and 2 are what the tests expect to find
        // stored later; module 1 is left out so that a refused module can be checked too.
        a.gruppenid = 3;
        a.acright = 4;
        a.user_id = 11;
        a.module_rights = {0, 2};
        return true;
    }
    bool basis_zugang(bool, CZugangAntwort& a) override
    {
        a = zugang;
        return true;
    }
    bool benutzer_anmelden(int32_t gruppe, bool, CZugangAntwort& a) override
    {
        gesendete_gruppe = gruppe;
        a = anmelden;
        return true;
    }
    CZugangAntwort zugang;
    CZugangAntwort anmelden;
    int init_aufrufe = 0;
    // Stays at -99 when benutzer_anmelden is not called, so a test can tell no call from a call
    // with some group.
    int gesendete_gruppe = -99;
};

class AnmeldungAblauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        CSessionVars& sv = CSessionVars::gib_instanz();
        sv.setze_modus_wert(2);
        sv.setze_session_aktiv(false);
        // The session variables live in a process-wide instance, so values stored by an earlier
        // test would still be read here.
        sv.gib_self().fsessionvars.clear();
        setze_anmelde_serverdienst(&fdienst);
        setze_anwender(CQString("meier"));
        CAnmeldeDiensteBV().verwirf_anmeldung();
    }
    void TearDown() override
    {
        // fdienst is a member and dies with the fixture, so the registered pointer to it has to go
        // first.
        setze_anmelde_serverdienst(nullptr);
        setze_mit_benutzerverwaltung(false);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        CSessionVars::gib_instanz().gib_self().fsessionvars.clear();
    }
    CSkriptDienst fdienst;
    CBoxSchliesser fboxen;
};

TEST_F(AnmeldungAblauf, SofortBeendenSpeichertKeineRechteUndMeldetNichtAn)
{
    fdienst.zugang.sofort_beenden = true;
    fdienst.zugang.errmsg = CQString("Wartung");
    // The flag ends the sequence after the first answer: holeInit is not asked, and the right
    // stays KEIN_RECHT instead of becoming 4.
    EXPECT_EQ(CUserMan::basis_zugang(true), CQString("Wartung"));
    EXPECT_EQ(fdienst.init_aufrufe, 0);
    EXPECT_EQ(CUserMan::gib_my_right(), KEIN_RECHT);  // as before the call
    EXPECT_TRUE(fboxen.texte().contains("Server gibt Wartungzurück"));
    EXPECT_TRUE(fboxen.titel().contains("OV2 Fehler basis_zugang"));
}

TEST_F(AnmeldungAblauf, KeineRechteImBasiszugangMeldetUndMeldetDennochAn)
{
    // Without user administration no password check is needed.
    fdienst.zugang.keine_rechte = true;
    EXPECT_EQ(CUserMan::basis_zugang(false), CQString());
    EXPECT_EQ(fdienst.init_aufrufe, 1);
    // The 3 comes from holeInit: the init answer is read first and its group is then sent along
    // with benutzer_anmelden.
    EXPECT_EQ(fdienst.gesendete_gruppe, 3);
    EXPECT_EQ(CUserMan::gib_my_right(), 4);
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), 3);
    EXPECT_EQ(gib_meine_user_id(), 11);
    EXPECT_TRUE(hat_modulrecht(2));
    EXPECT_FALSE(hat_modulrecht(1));
    EXPECT_TRUE(CUserMan::gib_b_grant());
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_TRUE(fboxen.texte().front().startsWith("Der Anwender \"meier\" besitzt keine Zugriffsrechte !!"));
}

TEST_F(AnmeldungAblauf, TextDesServersBeimAnmelden)
{
    fdienst.anmelden.errmsg = CQString("gesperrt");
    EXPECT_EQ(CUserMan::benutzer_anmelden(false), CQString("gesperrt"));
    EXPECT_TRUE(fboxen.titel().contains("OV2 Fehler benutzer_anmelden"));
    EXPECT_TRUE(fboxen.texte().contains("Server gibt gesperrtzurück"));
    // A plain answer stores group and right.
    EXPECT_EQ(CUserMan::gib_my_right(), 4);

    // No server session: nothing to log off.
    logout();
    EXPECT_FALSE(fboxen.texte().contains("Keine Antwort vom Server für Logout"));
    // Without an answer to the logoff of a session the user is told.
    CSessionVars::gib_instanz().setze_session_aktiv(true);
    logout();
    // TearDown leaves this flag alone, so it is taken back right after the one call that needs it.
    CSessionVars::gib_instanz().setze_session_aktiv(false);
    EXPECT_TRUE(fboxen.texte().contains("Keine Antwort vom Server für Logout"));
    EXPECT_TRUE(fboxen.titel().contains("gRPC Failure"));
}

TEST_F(AnmeldungAblauf, MitBenutzerverwaltungOhneGepruefteAnmeldungKeineRechte)
{
    setze_mit_benutzerverwaltung(true);
    EXPECT_EQ(CUserMan::basis_zugang(false), CQString("Anwender \"meier\": Kennwortprüfung fehlgeschlagen"));
    EXPECT_EQ(CUserMan::gib_my_right(), KEIN_RECHT);
    // Still the start value: the failed password check ends the sequence before benutzer_anmelden
    // is sent.
    EXPECT_EQ(fdienst.gesendete_gruppe, -99);
    EXPECT_FALSE(hat_modulrecht(0));
    EXPECT_FALSE(hat_modulrecht(2));
    EXPECT_EQ(gib_meine_user_id(), -1);
}

TEST_F(AnmeldungAblauf, VerworfeneAnmeldungBehaeltKeineModulrechte)
{
    int gruppe = 0, recht = 0;
    EXPECT_EQ(gib_meine_daten_id(gruppe, recht), CQString());
    // Proves that gib_meine_daten_id had loaded the modules; without it the checks after the
    // discard would also pass for rights that were never there.
    ASSERT_TRUE(hat_modulrecht(2));
    CAnmeldeDiensteBV().verwirf_anmeldung();
    EXPECT_FALSE(hat_modulrecht(0));
    EXPECT_FALSE(hat_modulrecht(2));
    EXPECT_EQ(gib_meine_user_id(), -1);
}

}  // namespace
