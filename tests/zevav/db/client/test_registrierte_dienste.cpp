// After the client's registration every hook that the lower layers keep
// for the server client is filled, the rights questions included.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/vu_zeilen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/xmlparser.h"

#include "users/anmeldung/serverdienst.h"
#include "users/rechte/caclright.h"

#include "o2_session.pb.h"

namespace {

// The hooks are global to the process. Registering again in TearDown leaves them filled for later
// tests, even after a test that emptied them stopped halfway.
class RegistrierteDienste : public ClientTest {
protected:
    void TearDown() override
    {
        registriere_zevav_client();
        ClientTest::TearDown();
    }
};

// Empties the hooks, registers once and looks at each. Without the emptying, an earlier
// registration would hide a hook that the function no longer fills.
TEST_F(RegistrierteDienste, JederClientHakenIstGesetzt)
{
    // Everything the registration fills, emptied first.
    gib_xml_import_dienste() = SXmlImportDienste();
    setze_netz_server_dienste(SNetzServerDienste());
    gib_stoerung_dienste() = SStoerungDienste();
    // One hook of this structure is cleared; its other members keep their values.
    gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server = nullptr;
    setze_netz_client_dienste(SNetzClientDienste());
    // The structure is copied, changed in one place and set again, so the remaining hooks of the
    // group survive.
    CImport::SVuDienste vu = CImport::gib_vu_dienste();
    vu.client_readVU = nullptr;
    CImport::setze_vu_dienste(vu);
    setze_zevav_db_dienste(SZevavDbDienste());
    setze_anmelde_serverdienst(nullptr);
    setze_rechte_anfragen(nullptr);

    registriere_zevav_client();

    const SXmlImportDienste& xml = gib_xml_import_dienste();
    // The hooks are joined with &&, so a single empty one fails the line, though without saying
    // which.
    EXPECT_TRUE(xml.import_init_stoerung && xml.import_stoerung && xml.import_netz);
    const SNetzServerDienste& netz = gib_netz_server_dienste();
    EXPECT_TRUE(netz.ist_netz_vorhanden && netz.hole_netz_via_schluessel && netz.gib_datensatz_basis);
    EXPECT_TRUE(static_cast<bool>(gib_stoerung_dienste().verknuepfe_stoerung_mit_gg));
    EXPECT_TRUE(static_cast<bool>(gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server));
    const SNetzClientDienste& netz_client = gib_netz_client_dienste();
    EXPECT_TRUE(netz_client.neues_netz && netz_client.schreibe_netz);
    EXPECT_TRUE(static_cast<bool>(CImport::gib_vu_dienste().client_readVU));
    EXPECT_TRUE(static_cast<bool>(gib_zevav_db_dienste().erzeuge_sitzung));
    // Compares identity, not mere presence. The cast to the base class is made first, so that both
    // sides are addresses of the same base type.
    EXPECT_EQ(&gib_anmelde_serverdienst(), static_cast<CAnmeldeServerDienst*>(&CAnmeldeFassade::gib_instanz()));
    // The setter returns the previous value, which is used here to look at it. That leaves the
    // hook empty, so the value is put back two lines later.
    const auto rechte = setze_rechte_anfragen(nullptr);
    EXPECT_NE(rechte, nullptr);
    setze_rechte_anfragen(rechte);
}

// The rights questions of the desktop go to the session service; without
// an answer each says no.
TEST_F(RegistrierteDienste, RechtefragenGehenZumServer)
{
    // Registered here as well, so the test does not depend on another one having run first.
    registriere_zevav_client();
    o2_session::MDarfAntwort darf;
    darf.set_ret(true);
    // The three questions share one answer type; the different network ids 11, 12 and 13 reveal a
    // question sent under the wrong method name.
    for (const char* methode : {"bdarf_lesen", "bdarf_nschreiben", "bdarf_sschreiben"})
        dienste().antworte(methode, darf);
    o2_session::MGibNetzRechtAntwort recht;
    recht.set_aclright(3);
    dienste().antworte("gib_netz_recht", recht);
    o2_session::MGruppeVorAntwort gruppe;
    gruppe.set_ncount(4);
    dienste().antworte("aclright_ngruppe_vorhanden", gruppe);

    EXPECT_TRUE(CAclRight::bdarf_lesen(11));
    EXPECT_TRUE(CAclRight::bdarf_nschreiben(12));
    EXPECT_TRUE(CAclRight::bdarf_sschreiben(13));
    // The server's 3 is passed through as the right; 14 and 2 are checked below as network and
    // group, so swapped arguments would show.
    EXPECT_EQ(CAclRight::gib_netz_recht(14, 2), 3);
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(2), 4);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MDarfAnfrage>("bdarf_lesen").netz_id(), 11u);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MDarfAnfrage>("bdarf_nschreiben").netz_id(), 12u);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MDarfAnfrage>("bdarf_sschreiben").netz_id(), 13u);
    const auto a = dienste().letzte_anfrage<o2_session::MGibNetzRechtAnfrage>("gib_netz_recht");
    EXPECT_EQ(a.netz_id(), 14u);
    EXPECT_EQ(a.grp_id(), 2u);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MGruppeVorAnfrage>("aclright_ngruppe_vorhanden").grp_id(), 2u);

    dienste().zuruecksetzen();
    // From here on no call is answered. The results have to fall back to false, ACL_KEIN and 0,
    // not to the true, 3 and 4 received above.
    dienste().scheitere_alle(true);
    EXPECT_FALSE(CAclRight::bdarf_sschreiben(13));
    EXPECT_EQ(CAclRight::gib_netz_recht(14, 2), ACL_KEIN);
    EXPECT_EQ(CAclRight::aclright_ngruppe_vorhanden(2), 0);
}

}  // namespace
