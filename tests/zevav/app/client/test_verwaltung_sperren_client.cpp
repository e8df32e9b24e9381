// Lock removal of the administration in the server's client: faults,
// networks and structure data through the server's administrator call,
// nothing on a connection.

#include "zevav/app/verwaltung_sperren.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "tests/zevav/db/client/testdienste.h"
#include "zevav/db/datensatzsperren.h"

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

// Each kind goes to the server's administrator call with its record kind;
// the server's refusal comes back as the reason.
TEST_F(VerwaltungSperrenClient, JedeSatzartUeberDenServer)
{
    admin(true);
    const std::pair<ESperrart, EEntsperrart> arten[] = {{ESperrart::stoerung, EEntsperrart::stoerung},
                                                       {ESperrart::netz, EEntsperrart::netz},
                                                       {ESperrart::struktur, EEntsperrart::struktur}};
    int aufrufe = 0;
    for (const auto& [art, satz] : arten) {
        SCOPED_TRACE(int(art));
        dienste().antworte("loescheLockStoerung", o2_zevav::MLoescheLockStoerungAntwort());
        EXPECT_EQ(entferne_sperre(art, CQString("43")), CQString());
        ASSERT_EQ(dienste().anzahl("loescheLockStoerung"), ++aufrufe);
        const auto anfrage = dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("loescheLockStoerung");
        EXPECT_EQ(anfrage.dbid(), 43);
        EXPECT_TRUE(anfrage.verwaltung());
        EXPECT_EQ(anfrage.sperrart(), int(satz));

        o2_zevav::MLoescheLockStoerungAntwort nein;
        nein.set_errmsg("Funktion nur für Administratoren verfügbar.");
        dienste().antworte("loescheLockStoerung", nein);
        EXPECT_EQ(entferne_sperre(art, CQString("43")), CQString("Funktion nur für Administratoren verfügbar."));
        ++aufrufe;
    }
}

TEST_F(VerwaltungSperrenClient, OhneRechtOhneIdUndSchaedenOhneServeraufruf)
{
    admin(false);
    for (ESperrart art : {ESperrart::stoerung, ESperrart::netz, ESperrart::struktur})
        EXPECT_EQ(entferne_sperre(art, CQString("43")), CQString("Funktion nur für Administratoren verfügbar."));
    admin(true);
    for (ESperrart art : {ESperrart::stoerung, ESperrart::netz, ESperrart::struktur}) {
        EXPECT_FALSE(entferne_sperre(art, CQString()).isEmpty());
        EXPECT_FALSE(entferne_sperre(art, CQString("5a")).isEmpty());
    }
    // Damages have no server call: refused, not done on a connection.
    EXPECT_FALSE(entferne_sperre(ESperrart::schaden, CQString("5")).isEmpty());
    EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), 0);
}

}  // namespace
