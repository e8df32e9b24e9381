// Rights of the current user as session values, and the mode rules of the
// session-value accessors.

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"

#include <gtest/gtest.h>

namespace {

// Tests the current user's rights as values in the session store, without any database. A right
// index is set through CUserMan and read back as single flags, and the mode decides where a value
// goes: nowhere in mode 0, to the process's own values in mode 2, and to the bound session or the
// shared server values in mode 1. All of this lives in one CSessionVars instance, so every test
// starts and ends with a full reset.
class AnmeldungSitzungswerte : public ::testing::Test {
protected:
    void SetUp() override { zurueck(); }
    void TearDown() override { zurueck(); }
    static void zurueck()
    {
        CSessionVars& sv = CSessionVars::gib_instanz();
        // The session is released first, so that the steps after it act on the instance and not on
        // a test's session object.
        sv.hebe_session_auf();
        sv.setze_modus_wert(0);
        sv.gib_self().fsessionvars.clear();
        sv.gib_server().fsessionvars.clear();
    }
    static void modus(int m) { CSessionVars::gib_instanz().setze_modus_wert(m); }
};

TEST_F(AnmeldungSitzungswerte, RechtIndexErgibtFlags)
{
    modus(2);
    //                 admin  grant  write  wnetz  wstoe  read   schutz
    struct SFall {
        int recht;
        bool f[7];
    } faelle[] = {
        {0, {false, false, false, false, false, true, false}},
        {1, {false, false, false, false, true, true, false}},
        {2, {false, false, false, true, false, true, false}},
        {3, {false, false, true, true, true, true, false}},
        {4, {false, true, true, true, true, true, false}},
        {5, {true, true, true, true, true, true, false}},
        {6, {false, false, false, false, false, false, false}},
        {7, {false, false, false, false, false, true, true}},
        {KEIN_RECHT, {false, false, false, false, false, false, false}},
    };
    for (const SFall& f : faelle) {
        CUserMan::setze_my_right(f.recht);
        // The order here must match the columns of the table above, since the two arrays are
        // compared by position.
        const bool ist[7] = {CUserMan::gib_b_admin(), CUserMan::gib_b_grant(), CUserMan::gib_b_write(),
                             CUserMan::gib_b_wnetz(), CUserMan::gib_b_wstoe(), CUserMan::gib_b_read(),
                             CUserMan::gib_b_schutz()};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(ist[i], f.f[i]) << "Recht " << f.recht << " Flag " << i;
        EXPECT_EQ(CUserMan::gib_my_right(), f.recht);
        // Only index 5 makes an administrator. Index 4 has every flag up to grant and still does
        // not count as one.
        EXPECT_EQ(ist_orvesta_admin(), f.f[0]);
    }
}

TEST_F(AnmeldungSitzungswerte, AlleRechteLassenGrantUndSchutz)
{
    modus(2);
    // Starts with no right at all, so the flags checked below can only come from
    // setze_alle_rechte.
    CUserMan::setze_my_right(KEIN_RECHT);
    CUserMan::setze_alle_rechte();
    EXPECT_EQ(CUserMan::gib_my_right(), 5);
    EXPECT_TRUE(CUserMan::gib_b_admin());
    EXPECT_TRUE(CUserMan::gib_b_read());
    EXPECT_FALSE(CUserMan::gib_b_grant());
    EXPECT_FALSE(CUserMan::gib_b_schutz());
    // This differs from setze_my_right(5), which does set grant: here the index is 5 and the admin
    // flag is on, yet ist_orvesta_admin still says no.
    EXPECT_FALSE(ist_orvesta_admin());
}

TEST_F(AnmeldungSitzungswerte, GruppeMinusEinsUndModusregeln)
{
    modus(2);
    // The setter takes an unsigned value, so -1 goes in as the largest unsigned number and has to
    // come out as -1 again, meaning no group.
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(-1));
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), -1);
    setze_meine_user_id(-1);
    EXPECT_EQ(gib_meine_user_id(), -1);

    // Mode 0: nothing is stored, everything reads 0 or no.
    modus(0);
    CUserMan::setze_b_read(true);
    CUserMan::setze_meine_gruppenid(4);
    EXPECT_FALSE(CUserMan::gib_b_read());
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), 0);
    EXPECT_FALSE(hat_modulrecht(0));
    // In mode 0 both calls return an empty text, which means no error. In mode 1 at the end of
    // this test they refuse with a message, because the server has its own versions.
    EXPECT_EQ(CUserMan::basis_zugang(true), CQString());
    EXPECT_EQ(CUserMan::benutzer_anmelden(true), CQString());

    // Server with a bound session: only a changed value is written and marked.
    modus(1);
    CSessionDaten session;
    CSessionVars::gib_instanz().waehle_session(session);
    CUserMan::setze_b_read(true);
    EXPECT_TRUE(session.gib_sessionvar("CUserMan/b_read").toBool());
    EXPECT_EQ(session.fgeaenderte_sessionvars.count("CUserMan/b_read"), 1u);
    // The mark is removed by hand, so an empty set after the second identical call proves that an
    // unchanged value is not marked again.
    session.fgeaenderte_sessionvars.clear();
    CUserMan::setze_b_read(true);
    EXPECT_TRUE(session.fgeaenderte_sessionvars.empty());
    CSessionVars::gib_instanz().hebe_session_auf();
    // Without a session: "_server_".
    CUserMan::setze_b_grant(true);
    EXPECT_TRUE(CSessionVars::gib_instanz().gib_server_sessionvar("CUserMan/b_grant").toBool());
    // The session had been released before the write, so its values must not have changed.
    EXPECT_FALSE(session.kennt_sessionvar("CUserMan/b_grant"));

    EXPECT_EQ(CUserMan::basis_zugang(true), CQString("CUserMan::basis_zugang() nicht im Server aufrufen"));
    EXPECT_EQ(CUserMan::benutzer_anmelden(true), CQString("CUserMan::benutzer_anmelden() nicht im Server aufrufen"));
}

}  // namespace

namespace {

TEST(AnmeldungKlassen, KlassenRecords)
{
    CAclUser anwender;
    // The registered class name differs from the C++ name, and code that compares names has to use
    // this spelling.
    EXPECT_EQ(gib_klassenname(anwender.gib_klassen_id()), "CCACLUSER");
    EXPECT_TRUE(anwender.ist_typ(CAclUser::klassen_id()));
    // ist_typ also accepts a base class, not just the exact class of the object.
    EXPECT_TRUE(anwender.ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(CUserMan::klassen_id()), "CUserMan");
}

}  // namespace
