// The hooks of the lower layers reach the server through the client once
// it is registered.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "users/anmeldung/serverdienst.h"

#include "o2_login.pb.h"
#include "o2_sessionvar.pb.h"
#include "o2_steuervar.pb.h"
#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"

namespace {

class Registrierung : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        // The base class sets up first, then the hooks are registered, so every test here starts
        // with them in place.
        registriere_zevav_client();
        registriere_zevav_client();  // twice does no harm
    }
    void TearDown() override
    {
        // The session variables are a process-wide singleton. Without this reset, the active
        // session switched on by the variables test would carry over into the tests that follow.
        CSessionVars::gib_instanz().setze_session_aktiv(false);
        ClientTest::TearDown();
    }
};

TEST_F(Registrierung, DatenbankSitzungUndVersorgungsunterbrechungen)
{
    // Works on a copy, changes one hook and writes the whole set back, so the hooks registered in
    // SetUp stay. The next registration must then keep the hook it finds already set.
    CImport::SVuDienste vu = CImport::gib_vu_dienste();
    vu.uebersetze_stationstext = [](unsigned, const CQString& t) { return t; };
    CImport::setze_vu_dienste(vu);
    registriere_zevav_client();
    EXPECT_TRUE(static_cast<bool>(CImport::gib_vu_dienste().uebersetze_stationstext));  // left alone

    o2_login::MMakeDBSessionAntwort db;
    db.set_session_id(31);
    dienste().antworte("makeDBSession", db);
    uint32_t sitzung = 0;
    ASSERT_TRUE(gib_zevav_db_dienste().erzeuge_sitzung(sitzung));
    EXPECT_EQ(sitzung, 31u);

    o2_zevav::MReadVUAntwort gelesen;
    // The return value of client_readVU tells whether the server answered; a message from the
    // server is no failure. Here the call gives true and the text becomes "keine Stufen".
    gelesen.set_errmsg("keine Stufen");
    dienste().antworte("readVU", gelesen);
    CQString text("vorher");
    EXPECT_TRUE(CImport::gib_vu_dienste().client_readVU(42, text));
    EXPECT_EQ(text, "keine Stufen");
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MReadVUAnfrage>("readVU").dbid(), 42);
    // An empty answer must also clear the text, otherwise the message of the previous call would
    // still stand in it.
    dienste().antworte("readVU", o2_zevav::MReadVUAntwort());
    EXPECT_TRUE(CImport::gib_vu_dienste().client_readVU(42, text));
    EXPECT_EQ(text, CQString());
    dienste().scheitere("readVU");
    EXPECT_FALSE(CImport::gib_vu_dienste().client_readVU(42, text));
}

TEST_F(Registrierung, NetzeUeberDenServer)
{
    CSchluessel k;
    k.netz_nr = CQString("N3");
    o2_zevav::MIstNetzVorhandenAntwort vor;
    vor.set_vor(false);
    dienste().antworte("istNetzVorhanden", vor);
    // The result has three states: true, false and no value. A server that says no (false) must
    // stay distinct from a server that does not answer, which the second call checks.
    const auto antwort = gib_netz_server_dienste().ist_netz_vorhanden(k);
    ASSERT_TRUE(antwort.has_value());
    EXPECT_FALSE(*antwort);
    dienste().scheitere("istNetzVorhanden");
    EXPECT_FALSE(gib_netz_server_dienste().ist_netz_vorhanden(k).has_value());
    // No answer was prepared for this call, and a record is still expected rather than null.
    EXPECT_NE(gib_netz_server_dienste().hole_netz_via_schluessel(k), nullptr);
    // Found: the server's record; not found: none.
    o2_zevav::MGibDatensatzBasisAntwort basis;
    basis.set_found(true);
    basis.mutable_b()->set_fiddatenbank(4);
    dienste().antworte("gib_datensatz_basis", basis);
    EXPECT_NE(gib_netz_server_dienste().gib_datensatz_basis(k), nullptr);
    // Only the flag changes; the message still carries the record with fiddatenbank 4. The null
    // result therefore has to come from found and not from a missing record.
    basis.set_found(false);
    dienste().antworte("gib_datensatz_basis", basis);
    EXPECT_EQ(gib_netz_server_dienste().gib_datensatz_basis(k), nullptr);

    auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = k;
    CQString fehler;
    // The flag true must arrive in the request as block.
    EXPECT_TRUE(gib_netz_client_dienste().neues_netz(netz, true, fehler));
    EXPECT_TRUE(dienste().letzte_anfrage<o2_zevav::MNeuesNetzAnfrage>("neuesNetzPrivat").block());
    // The two flags differ, so a mix-up of their order would show as unlock false in the request.
    EXPECT_TRUE(gib_netz_client_dienste().schreibe_netz(netz, false, true, fehler));
    EXPECT_TRUE(dienste().letzte_anfrage<o2_zevav::MSchreibeNetzAnfrage>("SchreibeNetzPrivat").unlock());
    // A null record is reported as failure through the return value.
    EXPECT_FALSE(gib_netz_client_dienste().neues_netz(nullptr, true, fehler));
}

TEST_F(Registrierung, StoerungenUndXmlImport)
{
    CStoerung stoerung;
    CSchluessel k;
    k.netz_nr = CQString("N4");
    // The key has to be set before the linking, since the request takes its netz_nr "N4" from it.
    stoerung.setze_schluessel(k);
    stoerung.verknuepfe();  // client mode: through the server
    EXPECT_EQ(dienste().anzahl("verknuepfe_stoerung_mit_gg"), 1);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MVerknuepfeStoeAnfrage>("verknuepfe_stoerung_mit_gg")
                  .sschluessel()
                  .netz_nr(),
              "N4");

    CGGDatensatzBasis netz;
    netz.schluessel = k;
    // With no answer prepared the result is null, but the request must still have gone out with
    // the key of the network passed in.
    EXPECT_EQ(gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server(CQString("7"), netz, nullptr),
              nullptr);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MGibVorhStoerAnfrage>("gib_vorhandene_stoerung").nschluessel().netz_nr(),
              "N4");

    o2_zevav::MImportXMLInitStoerAntwort init;
    init.set_dbid(90);
    dienste().antworte("importXMLInitStoer", init);
    // The pair holds the database id and an error text; success is the id 90 with an empty text.
    auto ergebnis = gib_xml_import_dienste().import_init_stoerung(stoerung, -1);
    EXPECT_EQ(ergebnis.first, 90);
    EXPECT_EQ(ergebnis.second, CQString());
    dienste().scheitere("importXMLInitStoer");
    // Without an answer the id must be -1 and the text the fixed constant, so the 90 of the call
    // before cannot be taken for a new id.
    ergebnis = gib_xml_import_dienste().import_init_stoerung(stoerung, -1);
    EXPECT_EQ(ergebnis.first, -1);
    EXPECT_EQ(ergebnis.second, KEINE_ANTWORT_VOM_SERVER);

    auto voll = std::make_shared<CGGDatensatz>();
    stoerung.setze_gg(voll);
    // Second step of the import: the caller hands on the id that the first step returned, here 90,
    // and the request must carry it unchanged.
    EXPECT_EQ(gib_xml_import_dienste().import_stoerung(90, stoerung, voll), CQString());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MImportXMLStoerAnfrage>("importXMLStoer").dbid(), 90);
    EXPECT_EQ(gib_xml_import_dienste().import_netz(voll), CQString());
    EXPECT_EQ(dienste().anzahl("importXMLNetz"), 1);
}

TEST_F(Registrierung, AnmeldungUndVariablenGehenZumServer)
{
    // Compares object identity. The cast to the base class gives both sides the same pointer type
    // and accounts for a base part that may lie at another address.
    EXPECT_EQ(&gib_anmelde_serverdienst(), static_cast<CAnmeldeServerDienst*>(&CAnmeldeFassade::gib_instanz()));
    // Two separate results: the return value and ok. Starting with false makes sure that the true
    // checked below was written by the call.
    bool ok = false;
    o2_login::MLoginAntwort login;
    login.set_login_ok(true);
    dienste().antworte("login", login);
    EXPECT_TRUE(gib_anmelde_serverdienst().login(3, CQString("pc"), ok));
    EXPECT_TRUE(ok);

    static CVariableSteuer<int> zahl("/Test/Registrierung/Zahl", 0, 3, "");
    CSessionVars& sv = CSessionVars::gib_instanz();
    // Switched on before the values are set, because the sends counted below are expected from an
    // active session.
    sv.setze_session_aktiv(true);
    zahl.setze_wert(5);
    sv.setze_wert(QStringLiteral("Test/Registrierung/Wert"), QVariant(6));
    // This key belongs to the values that the client does not send. The count of updateSessionVar
    // therefore stays at 1, and the last request still holds the 6 of the line before.
    sv.setze_wert(QStringLiteral("CUserMan/gruppenid"), QVariant(1));
    // Asserted before the request is read, so that a missing call ends the test here instead of
    // being followed by a look at a request that was never made.
    ASSERT_EQ(dienste().anzahl("updateSteuerVar"), 1);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MSteuerVariant>("updateSteuerVar").intval(), 5);
    ASSERT_EQ(dienste().anzahl("updateSessionVar"), 1);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MUpdateSessionVarAnfrage>("updateSessionVar").sessvar().intval(), 6);
}

}  // namespace
