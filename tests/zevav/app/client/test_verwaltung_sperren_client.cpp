// Lock removal of the administration in the server's client: faults through
// the server's administrator call, nothing on the connection.

#include "zevav/app/verwaltung_sperren.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "tests/zevav/db/client/testdienste.h"

#include "o2_ux_zevav.pb.h"

using zevav_sperren::entferne_sperre;
using zevav_sperren::ESperrart;

namespace {

class VerwaltungSperrenClient : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        fbv = mit_benutzerverwaltung();
        fadmin = CSessionVars::gib_instanz().gib_bool(QStringLiteral("CUserMan/b_admin"));
        setze_mit_benutzerverwaltung(true);
    }
    void TearDown() override
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), fadmin);
        setze_mit_benutzerverwaltung(fbv);
        ClientTest::TearDown();
    }
    static void admin(bool an) { CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), an); }

    bool fbv = false;
    bool fadmin = false;
};

TEST_F(VerwaltungSperrenClient, StoerungUeberDenServer)
{
    admin(true);
    EXPECT_EQ(entferne_sperre(ESperrart::stoerung, CQString("43")), CQString());
    ASSERT_EQ(dienste().anzahl("loescheLockStoerung"), 1);
    const auto anfrage = dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("loescheLockStoerung");
    EXPECT_EQ(anfrage.dbid(), 43);
    EXPECT_TRUE(anfrage.verwaltung());

    o2_zevav::MLoescheLockStoerungAntwort nein;
    nein.set_errmsg("Funktion nur für Administratoren verfügbar.");
    dienste().antworte("loescheLockStoerung", nein);
    EXPECT_EQ(entferne_sperre(ESperrart::stoerung, CQString("43")),
              CQString("Funktion nur für Administratoren verfügbar."));
}

TEST_F(VerwaltungSperrenClient, OhneRechtUndOhneServeraufrufNichts)
{
    admin(false);
    EXPECT_EQ(entferne_sperre(ESperrart::stoerung, CQString("43")),
              CQString("Funktion nur für Administratoren verfügbar."));
    admin(true);
    EXPECT_FALSE(entferne_sperre(ESperrart::stoerung, CQString()).isEmpty());
    // Networks and structure data have no server call: refused, not done
    // on the connection.
    EXPECT_FALSE(entferne_sperre(ESperrart::netz, CQString("5")).isEmpty());
    EXPECT_FALSE(entferne_sperre(ESperrart::struktur, CQString("5")).isEmpty());
    EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), 0);
}

}  // namespace
