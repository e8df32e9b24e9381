/*
 * Runs gRPC services inside the test process and lets a test script their replies. The service
 * classes pass their calls to CTestDienste::beantworte, which records the call and then looks up a
 * rule by method name. Tests write rules and read records from their own thread while gRPC threads
 * run beantworte, so rules, records and the fail-all flag share the mutex fsperre. The environment
 * starts the server before the first test, and ClientTest clears rules and records around each
 * test that uses it. CTlsTestserver feeds the same rules and records over TLS, and CTestMeldungen
 * separately collects Qt messages.
 */
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_verbindung.h"

#include "foundation/core/sessionvars.h"

#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"
#include "o2_sessionvar.grpc.pb.h"
#include "o2_steuervar.grpc.pb.h"
#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"
#include "o2_zevav_auswertung.grpc.pb.h"

#include <QMap>

// #METHODE turns the RPC name into the key for rules and records, so tests must spell it exactly,
// with case and underscores: "gibNetzID", "gib_netz_liste". The service is not part of the key;
// equal names in two services would share a rule. The override makes the compiler reject a name or
// type that differs from the generated service. An RPC without such a line keeps gRPC's default
// reply, UNIMPLEMENTED.
#define TEST_RPC(NS, METHODE, ANFRAGE, ANTWORT)                                                        \
    grpc::Status METHODE(grpc::ServerContext* k, const NS::ANFRAGE* a, NS::ANTWORT* r) override        \
    {                                                                                                  \
        return fd.beantworte(#METHODE, k, *a, r);                                                      \
    }

namespace {

class CUXZevavTestdienst final : public o2_zevav::CUXZevavService::Service {
public:
    explicit CUXZevavTestdienst(CTestDienste& d) : fd(d) {}
    TEST_RPC(o2_zevav, LeseNetz, MLeseNetzAnfrage, MLeseNetzAntwort)
    TEST_RPC(o2_zevav, gibNetzID, MGibNetzAnfrage, MGibNetzAntwort)
    TEST_RPC(o2_zevav, neuesNetz, MNeuesNetzAnfrage, MNeuesNetzAntwort)
    TEST_RPC(o2_zevav, SchreibeNetzPrivat, MSchreibeNetzAnfrage, MSchreibeNetzAntwort)
    TEST_RPC(o2_zevav, loescheNetz, MLoescheNetzAnfrage, MLoescheNetzAntwort)
    TEST_RPC(o2_zevav, schreibberechtigungNetz, MSchreibbNetzAnfrage, MSchreibbNetzAntwort)
    TEST_RPC(o2_zevav, LeseEineStoerung, MLeseEineStoerungAnfrage, MLeseEineStoerungAntwort)
    TEST_RPC(o2_zevav, lockStoerung, MLockStoerungAnfrage, MLockStoerungAntwort)
    TEST_RPC(o2_zevav, loescheLockStoerung, MLockStoerungAnfrage, MLoescheLockStoerungAntwort)
    TEST_RPC(o2_zevav, neueStoerung, MNeueStoeAnfrage, MNeueStoeAntwort)
    TEST_RPC(o2_zevav, SchreibeStoerung, MSchreibeStoeAnfrage, MSchreibeStoeAntwort)
    TEST_RPC(o2_zevav, SyncStoerung, MSyncStoeAnfrage, MSyncStoeAntwort)
    TEST_RPC(o2_zevav, schreibeHistorie, MSchreibeHistorieAnfrage, MSchreibeHistorieAntwort)
    TEST_RPC(o2_zevav, leseHistorie, MLeseHistorieAnfrage, MLeseHistorieAntwort)
    TEST_RPC(o2_zevav, loescheSpannungseinbruch, MLoescheSpannungseinbruchAnfrage, MLoescheSpannungseinbruchAntwort)
    TEST_RPC(o2_zevav, leseSmartMeterVU, MLeseSmartMeterVUAnfrage, MLeseSmartMeterVUAntwort)
    TEST_RPC(o2_zevav, schreibeSmartMeterVUId, MSmartMeterVUIdAnfrage, MSmartMeterVUIdAntwort)
    TEST_RPC(o2_zevav, entferneSmartMeterVUId, MSmartMeterVUIdAnfrage, MSmartMeterVUIdAntwort)
    TEST_RPC(o2_zevav, loescheStoerung, MLoescheStoerungAnfrage, MLoescheStoerungAntwort)
    TEST_RPC(o2_zevav, readVU, MReadVUAnfrage, MReadVUAntwort)
    TEST_RPC(o2_zevav, neuesNetzPrivat, MNeuesNetzAnfrage, MNeuesNetzAntwort)
    TEST_RPC(o2_zevav, holeAuswertungsJahre, MAuswertungsjahreAnfrage, MAuswertungsjahreAntwort)
    TEST_RPC(o2_zevav, holeEvuMap, MEvuMapAnfrage, MEvuMapAntwort)
    TEST_RPC(o2_zevav, holeSpannungsgruppen, MSpannungsgruppenAnfrage, MSpannungsgruppenAntwort)
    TEST_RPC(o2_zevav, gib_netz_liste, MGibNetzListeAnfrage, MGibNetzListeAntwort)
    TEST_RPC(o2_zevav, gib_jahr_liste, MGibJahrListeAnfrage, MGibJahrListeAntwort)
    TEST_RPC(o2_zevav, netzfilter_aktiv, MNetzFilterAnfrage, MNetzFilterAntwort)

private:
    // The bodies made by TEST_RPC use this name, so a class that uses the macro needs a member
    // called fd.
    CTestDienste& fd;
};

class CStoerungTestdienst final : public o2_zevav::CStoerungService::Service {
public:
    explicit CStoerungTestdienst(CTestDienste& d) : fd(d) {}
    TEST_RPC(o2_zevav, gibNetz, CNetzAnfrage, MNetzAntwort)
    TEST_RPC(o2_zevav, gibNetzViaSchluessel, MNetzAnfrageSchluessel, MNetzAntwort)
    TEST_RPC(o2_zevav, istNetzVorhanden, MNetzAnfrageSchluessel, MIstNetzVorhandenAntwort)
    TEST_RPC(o2_zevav, gib_datensatz_basis, MGibDatensatzBasisAnfrage, MGibDatensatzBasisAntwort)
    TEST_RPC(o2_zevav, gibStoerung, CStoerungAnfrage, CStoerungAntwort)
    TEST_RPC(o2_zevav, gibStoerungen, MStoerungenAnfrage, MStoerungenAntwort)
    TEST_RPC(o2_zevav, gibNetze, MNetzeAnfrage, MNetzeAntwort)
    TEST_RPC(o2_zevav, verknuepfe_stoerung_mit_gg, MVerknuepfeStoeAnfrage, MVerknuepfeStoeAntwort)
    TEST_RPC(o2_zevav, gib_vorhandene_stoerung, MGibVorhStoerAnfrage, MGibVorhStoerAntwort)
    TEST_RPC(o2_zevav, importXMLNetz, MImportXMLNetzAnfrage, MImportXMLNetzAntwort)
    TEST_RPC(o2_zevav, importXMLInitStoer, MImportXMLInitStoerAnfrage, MImportXMLInitStoerAntwort)
    TEST_RPC(o2_zevav, importXMLStoer, MImportXMLStoerAnfrage, MImportXMLStoerAntwort)
    TEST_RPC(o2_zevav, gibKBNetze, MKBNetzeAnfrage, MKBNetzeAntwort)
    TEST_RPC(o2_zevav, gibKBStoerungen, MKBStoerungenAnfrage, MKBStoerungenAntwort)

private:
    CTestDienste& fd;
};

class CLoginTestdienst final : public o2_login::LoginService::Service {
public:
    explicit CLoginTestdienst(CTestDienste& d) : fd(d) {}
    // gibInit, gibIstAnwender and gibAnwenderKennwort share the request type MInitAnfrage, so
    // their records can be told apart only by method name.
    TEST_RPC(o2_login, gibInit, MInitAnfrage, MInitAnwort)
    TEST_RPC(o2_login, gibIstAnwender, MInitAnfrage, MIstAnwenderAntwort)
    TEST_RPC(o2_login, gibAnwenderListe, MAnwListeAnfrage, MAnwListeAntwort)
    TEST_RPC(o2_login, gibAnwenderKennwort, MInitAnfrage, MAnwKennw)
    TEST_RPC(o2_login, login, MLoginAnfrage, MLoginAntwort)
    TEST_RPC(o2_login, logoff, MLogoffAnfrage, MLogoffAntwort)
    TEST_RPC(o2_login, makeDBSession, MMakeDBSessionAnfrage, MMakeDBSessionAntwort)
    TEST_RPC(o2_login, passwd_aendern, MPasswdAendernAnfrage, MPasswdAendernAntwort)

private:
    CTestDienste& fd;
};

class CSessionTestdienst final : public o2_session::SessionService::Service {
public:
    explicit CSessionTestdienst(CTestDienste& d) : fd(d) {}
    TEST_RPC(o2_session, basis_zugang, MBasisZugangAnfrage, MBasisZugangAntwort)
    TEST_RPC(o2_session, benutzer_anmelden, MAnmeldenAnfrage, MBenutzerAnmeldenAntwort)
    TEST_RPC(o2_session, makeSession, MMakeSessionAnfrage, MMakeSessionAntwort)
    TEST_RPC(o2_session, debugFetchAllSessionData, MFetchAllSessReq, MFetchAllSessRep)
    TEST_RPC(o2_session, gib_netz_recht, MGibNetzRechtAnfrage, MGibNetzRechtAntwort)
    TEST_RPC(o2_session, bdarf_lesen, MDarfAnfrage, MDarfAntwort)
    TEST_RPC(o2_session, bdarf_nschreiben, MDarfAnfrage, MDarfAntwort)
    TEST_RPC(o2_session, bdarf_sschreiben, MDarfAnfrage, MDarfAntwort)
    TEST_RPC(o2_session, aclright_ngruppe_vorhanden, MGruppeVorAnfrage, MGruppeVorAntwort)

private:
    CTestDienste& fd;
};

class CSteuerVarTestdienst final : public o2_session::SteuerVarService::Service {
public:
    explicit CSteuerVarTestdienst(CTestDienste& d) : fd(d) {}
    // The request here is MSteuerVariant itself, so letzte_anfrage has to be called with that type
    // for updateSteuerVar.
    TEST_RPC(o2_session, updateSteuerVar, MSteuerVariant, MUpdateSteuerVarAntwort)
    TEST_RPC(o2_session, checkSteuerVar, MCheckSteuerVarAnfrage, MCheckSteuerVarAntwort)

private:
    CTestDienste& fd;
};

class CSessionVarTestdienst final : public o2_session::SessionVarService::Service {
public:
    explicit CSessionVarTestdienst(CTestDienste& d) : fd(d) {}
    TEST_RPC(o2_session, updateSessionVar, MUpdateSessionVarAnfrage, MUpdateSessionVarAntwort)
    TEST_RPC(o2_session, checkSessionVar, MCheckSessionVarAnfrage, MCheckSessionVarAntwort)

private:
    CTestDienste& fd;
};

class CAuswertungTestdienst final : public o2_zevav::ZevavAuswertungService::Service {
public:
    explicit CAuswertungTestdienst(CTestDienste& d) : fd(d) {}
    TEST_RPC(o2_zevav, erstelleAuswertung, MAuswertungAnfrage, MAuswertungAntwort)

private:
    CTestDienste& fd;
};

// Client mode for the whole program, and the server up before any test.
class CClientUmgebung : public ::testing::Environment {
public:
    // GoogleTest calls this before the first test. The object is registered during static
    // initialization and then belongs to GoogleTest, which deletes it.
    void SetUp() override
    {
        // ClientTest::TearDown sets the same value again after each of its tests; keep the two in
        // step.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // Called for its side effect: the constructor starts the server and hands its port to the
        // client connection, so tests without the ClientTest fixture find both ready too.
        CTestDienste::gib_instanz();
    }
};

::testing::Environment* const client_umgebung = ::testing::AddGlobalTestEnvironment(new CClientUmgebung);

}  // namespace

// Being defined here, it keeps the generated service headers out of testdienste.h. The destructor
// of CTestDienste must stay below it, because unique_ptr needs the complete type to delete it.
// RegisterService keeps bare pointers to these members, so they have to outlive the server.
struct CTestDienste::SDienste {
    explicit SDienste(CTestDienste& d) : ux(d), stoerung(d), login(d), session(d), steuervar(d), sessionvar(d), auswertung(d) {}
    CUXZevavTestdienst ux;
    CStoerungTestdienst stoerung;
    CLoginTestdienst login;
    CSessionTestdienst session;
    CSteuerVarTestdienst steuervar;
    CSessionVarTestdienst sessionvar;
    CAuswertungTestdienst auswertung;
};

CTestDienste& CTestDienste::gib_instanz()
{
    // Initialization of a local static runs once, even if several threads arrive together; the
    // later ones wait until the constructor is done.
    static CTestDienste* dienste = new CTestDienste;
    return *dienste;
}

// The services get *this while later members such as fsperre and fantworten do not exist yet. That
// works because their constructors only store the reference, and calls can arrive only after
// BuildAndStart in the body.
CTestDienste::CTestDienste() : fdienste(std::make_unique<SDienste>(*this))
{
    grpc::ServerBuilder bauer;
    // Port 0 asks the system for a free port. gRPC writes the chosen number to fport during
    // BuildAndStart, so fport must not be read before that.
    bauer.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &fport);
    bauer.RegisterService(&fdienste->ux);
    bauer.RegisterService(&fdienste->stoerung);
    bauer.RegisterService(&fdienste->login);
    bauer.RegisterService(&fdienste->session);
    bauer.RegisterService(&fdienste->steuervar);
    bauer.RegisterService(&fdienste->sessionvar);
    bauer.RegisterService(&fdienste->auswertung);
    fserver = bauer.BuildAndStart();
    if (!fserver || fport == 0) {
        ADD_FAILURE() << "Testdienste konnten nicht gestartet werden";
        // ADD_FAILURE does not stop the run. The instance stays in place without a second attempt
        // to start, and the client settings are left as they were.
        return;
    }
    // Has to follow BuildAndStart, since the port is known only then. It is passed as decimal
    // text: 40123 becomes "40123".
    QMap<QString, QString> einstellungen;
    einstellungen.insert(QStringLiteral("OV2-Host"), QStringLiteral("127.0.0.1"));
    einstellungen.insert(QStringLiteral("OV2-Port"), QString::number(fport));
    CClientVerbindung::setze_einstellungen_fuer_test(einstellungen);
}

// Never destroyed: the services answer until the program ends.
CTestDienste::~CTestDienste() = default;

void CTestDienste::antworte(const std::string& methode, const google::protobuf::Message& antwort)
{
    // New() creates an empty message of the same concrete type through the base class. With this
    // copy the caller may change or destroy antwort afterwards.
    std::shared_ptr<google::protobuf::Message> kopie(antwort.New());
    kopie->CopyFrom(antwort);
    std::lock_guard<std::mutex> s(fsperre);
    // Replaces the whole entry, so the last call among antworte, scheitere and setze_handler
    // decides: antworte after scheitere for "login" makes login succeed again.
    fantworten[methode] = SAntwort{grpc::Status::OK, kopie, {}};
}

void CTestDienste::scheitere(const std::string& methode, grpc::StatusCode code, const std::string& text)
{
    std::lock_guard<std::mutex> s(fsperre);
    fantworten[methode] = SAntwort{grpc::Status(code, text), nullptr, {}};
}

void CTestDienste::scheitere_alle(bool an)
{
    std::lock_guard<std::mutex> s(fsperre);
    // beantworte looks at this only when a method has no entry. With true and an antworte for
    // "login", login still answers while readVU fails with UNAVAILABLE.
    falle_scheitern = an;
}

void CTestDienste::setze_handler(const std::string& methode, FHandler handler)
{
    std::lock_guard<std::mutex> s(fsperre);
    // The OK status counts only if handler is empty; otherwise the handler's own return value is
    // the status.
    fantworten[methode] = SAntwort{grpc::Status::OK, nullptr, std::move(handler)};
}

// Server, port and client settings stay, so an open client connection remains usable. A call that
// has already copied its rule in beantworte still finishes with the old one.
void CTestDienste::zuruecksetzen()
{
    std::lock_guard<std::mutex> s(fsperre);
    fantworten.clear();
    faufrufe.clear();
    falle_scheitern = false;
}

// Returns copies, so the caller can walk the list without the lock while new calls arrive. The
// request messages themselves are shared with the records through shared_ptr.
std::vector<STestAufruf> CTestDienste::gib_aufrufe(const std::string& methode) const
{
    std::lock_guard<std::mutex> s(fsperre);
    std::vector<STestAufruf> ergebnis;
    for (const auto& aufruf : faufrufe)
        if (methode.empty() || aufruf.methode == methode) ergebnis.push_back(aufruf);
    return ergebnis;
}

int CTestDienste::anzahl(const std::string& methode) const
{
    // gib_aufrufe takes fsperre. Locking it here as well would deadlock, because std::mutex is not
    // recursive.
    return static_cast<int>(gib_aufrufe(methode).size());
}

CTestMetadaten CTestDienste::letzte_metadaten(const std::string& methode) const
{
    const auto aufrufe = gib_aufrufe(methode);
    if (aufrufe.empty()) {
        ADD_FAILURE() << "kein Aufruf von " << methode;
        return {};
    }
    return aufrufe.back().metadaten;
}

// Runs on gRPC's threads, possibly several at once. A method's own rule comes first, then the
// fail-all flag, and otherwise the reply is OK with an empty message. The call is recorded in all
// cases, failures included.
grpc::Status CTestDienste::beantworte(const char* methode, grpc::ServerContext* kontext,
                                      const google::protobuf::Message& anfrage, google::protobuf::Message* antwort)
{
    STestAufruf aufruf;
    aufruf.methode = methode;
    // gRPC owns the request only for the duration of the call, so the record needs its own copy,
    // made with the concrete type.
    aufruf.anfrage.reset(anfrage.New());
    aufruf.anfrage->CopyFrom(anfrage);
    for (const auto& eintrag : kontext->client_metadata()) {
        // gRPC's string references are not null-terminated, hence the explicit lengths. rfind at
        // position 0 tests the prefix only: "grpc-timeout" is skipped, "x-grpc-id" would be kept.
        const std::string schluessel(eintrag.first.data(), eintrag.first.size());
        // gRPC's own entries are not the client's.
        if (schluessel.rfind("grpc-", 0) == 0 || schluessel == "user-agent") continue;
        // The multimap keeps repeated keys, so a header sent twice appears twice.
        aufruf.metadaten.emplace(schluessel, std::string(eintrag.second.data(), eintrag.second.size()));
    }
    SAntwort regel;
    bool gefunden = false;
    bool alle = false;
    {
        // Recording and lookup share one locked section, so a reset cannot fall between them. The
        // rule is copied out and the lock released before a handler runs; a handler may therefore
        // call anzahl or antworte without deadlock, and already finds its own call recorded.
        std::lock_guard<std::mutex> s(fsperre);
        faufrufe.push_back(aufruf);
        auto it = fantworten.find(methode);
        gefunden = it != fantworten.end();
        if (gefunden) regel = it->second;
        alle = falle_scheitern;
    }
    if (!gefunden)
        return alle ? grpc::Status(grpc::StatusCode::UNAVAILABLE, "Testdienst nicht erreichbar") : grpc::Status::OK;
    if (regel.handler) return regel.handler(anfrage, *antwort, aufruf.metadaten);
    if (regel.nachricht) {
        // CopyFrom between different message types would abort the whole program. The check turns
        // it into an INTERNAL status, for example when an MNetzeAntwort was set for "gibNetz",
        // which returns MNetzAntwort.
        if (regel.nachricht->GetDescriptor() != antwort->GetDescriptor())
            return grpc::Status(grpc::StatusCode::INTERNAL, "Testantwort vom falschen Typ");
        antwort->CopyFrom(*regel.nachricht);
    }
    return regel.status;
}

// The service works on the shared CTestDienste, so rules apply to both servers and anzahl counts
// calls from both. The client settings are not changed; a test has to take the port from gib_port.
// Only this one service is registered.
CTlsTestserver::CTlsTestserver(const std::string& schluessel_pem, const std::string& zertifikat_pem)
    : fdienst(std::make_unique<CUXZevavTestdienst>(CTestDienste::gib_instanz()))
{
    grpc::SslServerCredentialsOptions optionen;
    optionen.pem_key_cert_pairs.push_back({schluessel_pem, zertifikat_pem});
    grpc::ServerBuilder bauer;
    bauer.AddListeningPort("127.0.0.1:0", grpc::SslServerCredentials(optionen), &fport);
    bauer.RegisterService(fdienst.get());
    fserver = bauer.BuildAndStart();
    if (!fserver || fport == 0) ADD_FAILURE() << "TLS-Testserver konnte nicht gestartet werden";
}

CTlsTestserver::~CTlsTestserver()
{
    // Shutdown waits for running calls, so none still uses fdienst when the members are destroyed.
    // fserver is null if the start failed.
    if (fserver) fserver->Shutdown();
}

void ClientTest::SetUp()
{
    // Cleared here as well as in TearDown, since tests without this fixture or late calls may have
    // left records behind.
    dienste().zuruecksetzen();
}

void ClientTest::TearDown()
{
    dienste().zuruecksetzen();
    CSessionVars::gib_instanz().setze_modus_wert(2);
}

namespace {

// Mutex and list live outside the class because Qt's message handler is a plain function without
// an object pointer. As local statics they exist from their first use on.
std::mutex& meldungs_sperre()
{
    static std::mutex sperre;
    return sperre;
}

std::vector<std::pair<QtMsgType, QString>>& meldungen()
{
    static std::vector<std::pair<QtMsgType, QString>> liste;
    return liste;
}

}  // namespace

CTestMeldungen::CTestMeldungen()
{
    {
        std::lock_guard<std::mutex> s(meldungs_sperre());
        // The list is common to all CTestMeldungen objects, so a second one created while the
        // first lives empties it for both. Clearing comes before the handler is installed, so no
        // newly caught message is lost.
        meldungen().clear();
    }
    // empfange does not pass messages on to the previous handler, so they do not reach the usual
    // output while the object lives.
    fvorher = qInstallMessageHandler(&CTestMeldungen::empfange);
}

CTestMeldungen::~CTestMeldungen()
{
    // Nested objects must go in reverse order of creation, or an outdated handler is put back.
    qInstallMessageHandler(fvorher);
}

// Qt calls this on the thread that logs, so the list needs the lock.
void CTestMeldungen::empfange(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> s(meldungs_sperre());
    meldungen().emplace_back(typ, text);
}

std::vector<QString> CTestMeldungen::debug_zeilen() const
{
    std::lock_guard<std::mutex> s(meldungs_sperre());
    std::vector<QString> zeilen;
    for (const auto& m : meldungen())
        if (m.first == QtDebugMsg) zeilen.push_back(m.second);
    return zeilen;
}

// Drops the message type. After debug "a", warning "b" and debug "c" this gives a, b, c, while
// debug_zeilen gives a, c.
std::vector<QString> CTestMeldungen::alle() const
{
    std::lock_guard<std::mutex> s(meldungs_sperre());
    std::vector<QString> zeilen;
    for (const auto& m : meldungen()) zeilen.push_back(m.second);
    return zeilen;
}
