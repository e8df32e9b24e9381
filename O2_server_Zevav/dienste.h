// The eight gRPC services of kora_server. A method does no data work: it
// checks what the request alone shows (the fault saves: their document
// lists), takes the RPC mutex, checks the caller's session, hands request
// and reply to the data pump's operation and turns its yes/no into OK or
// CANCELLED. An exception out of a check or an operation is caught and
// answered INTERNAL.
#pragma once

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"

#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"
#include "o2_sessionvar.grpc.pb.h"
#include "o2_steuervar.grpc.pb.h"
#include "o2_test.grpc.pb.h"
#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"
#include "o2_zevav_auswertung.grpc.pb.h"

#include <functional>
#include <mutex>

// The one process-wide mutex of every service method (the session store's
// selection lock, so that selecting a session and serving the call are one).
std::mutex& gib_rpc_sperre();

// How a method checks the session: required, none, new (makeSession).
enum class EPruefung { Session, Keine, Neu };

// The common shape of a method: lock, check, operation, status. A null
// pump or an exception of the operation answers INTERNAL.
grpc::Status bediene(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc, EPruefung pruefung,
                     const std::function<bool()>& operation);
// The same with a check of the request alone before the mutex is taken
// (it must read nothing shared), so that a large or bad request costs only
// its own thread. False refuses the call with the reply it has filled: the
// session is still checked under the mutex, then the call answers OK with
// that reply and the operation does not run.
grpc::Status bediene(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc, EPruefung pruefung,
                     const std::function<bool()>& vorpruefung, const std::function<bool()>& operation);
// Called with the method's name before each request check, outside the
// mutex; empty by default (a test holds a check with it).
std::function<void(const char* rpc)>& vorpruefung_beobachter();

// The metadata dump of login: one line per entry; the session id and every
// "-bin" value masked.
std::string gib_metadaten_text(const grpc::ServerContext& kontext);

class CDienstBasis {
public:
    void setze_pumpe(CDataPump* pumpe) { fpumpe = pumpe; }

protected:
    CDataPump* fpumpe = nullptr;
};

#define ORV_RPC(NS, RPC, ANFRAGE, ANTWORT) \
    grpc::Status RPC(grpc::ServerContext* kontext, const NS::ANFRAGE* anfrage, NS::ANTWORT* antwort) override;

class CHelloServiceImpl final : public o2_test::Greeter::Service, public CDienstBasis {
public:
    ~CHelloServiceImpl() override;
    ORV_RPC(o2_test, SayHello, HelloRequest, HelloReply)
};

class CStoerungServiceImpl final : public o2_zevav::CStoerungService::Service, public CDienstBasis {
public:
    ~CStoerungServiceImpl() override;
    ORV_RPC(o2_zevav, gibNetz, CNetzAnfrage, MNetzAntwort)
    ORV_RPC(o2_zevav, gibNetzViaSchluessel, MNetzAnfrageSchluessel, MNetzAntwort)
    ORV_RPC(o2_zevav, istNetzVorhanden, MNetzAnfrageSchluessel, MIstNetzVorhandenAntwort)
    ORV_RPC(o2_zevav, gib_datensatz_basis, MGibDatensatzBasisAnfrage, MGibDatensatzBasisAntwort)
    ORV_RPC(o2_zevav, gibStoerung, CStoerungAnfrage, CStoerungAntwort)
    ORV_RPC(o2_zevav, gibStoerungen, MStoerungenAnfrage, MStoerungenAntwort)
    ORV_RPC(o2_zevav, gibNetze, MNetzeAnfrage, MNetzeAntwort)
    ORV_RPC(o2_zevav, verknuepfe_stoerung_mit_gg, MVerknuepfeStoeAnfrage, MVerknuepfeStoeAntwort)
    ORV_RPC(o2_zevav, gib_vorhandene_stoerung, MGibVorhStoerAnfrage, MGibVorhStoerAntwort)
    ORV_RPC(o2_zevav, importXMLNetz, MImportXMLNetzAnfrage, MImportXMLNetzAntwort)
    ORV_RPC(o2_zevav, importXMLInitStoer, MImportXMLInitStoerAnfrage, MImportXMLInitStoerAntwort)
    ORV_RPC(o2_zevav, importXMLStoer, MImportXMLStoerAnfrage, MImportXMLStoerAntwort)
    ORV_RPC(o2_zevav, gibKBNetze, MKBNetzeAnfrage, MKBNetzeAntwort)
    ORV_RPC(o2_zevav, gibKBStoerungen, MKBStoerungenAnfrage, MKBStoerungenAntwort)
};

class CUXZevavServiceImpl final : public o2_zevav::CUXZevavService::Service, public CDienstBasis {
public:
    ~CUXZevavServiceImpl() override;
    ORV_RPC(o2_zevav, LeseNetz, MLeseNetzAnfrage, MLeseNetzAntwort)
    ORV_RPC(o2_zevav, gibNetzID, MGibNetzAnfrage, MGibNetzAntwort)
    ORV_RPC(o2_zevav, neuesNetz, MNeuesNetzAnfrage, MNeuesNetzAntwort)
    ORV_RPC(o2_zevav, SchreibeNetzPrivat, MSchreibeNetzAnfrage, MSchreibeNetzAntwort)
    ORV_RPC(o2_zevav, loescheNetz, MLoescheNetzAnfrage, MLoescheNetzAntwort)
    ORV_RPC(o2_zevav, schreibberechtigungNetz, MSchreibbNetzAnfrage, MSchreibbNetzAntwort)
    ORV_RPC(o2_zevav, kopiereNetze, MKopiereNetzeAnfrage, MKopiereNetzeAntwort)
    ORV_RPC(o2_zevav, LeseEineStoerung, MLeseEineStoerungAnfrage, MLeseEineStoerungAntwort)
    ORV_RPC(o2_zevav, lockStoerung, MLockStoerungAnfrage, MLockStoerungAntwort)
    ORV_RPC(o2_zevav, loescheLockStoerung, MLockStoerungAnfrage, MLoescheLockStoerungAntwort)
    ORV_RPC(o2_zevav, neueStoerung, MNeueStoeAnfrage, MNeueStoeAntwort)
    ORV_RPC(o2_zevav, SchreibeStoerung, MSchreibeStoeAnfrage, MSchreibeStoeAntwort)
    ORV_RPC(o2_zevav, SyncStoerung, MSyncStoeAnfrage, MSyncStoeAntwort)
    ORV_RPC(o2_zevav, schreibeHistorie, MSchreibeHistorieAnfrage, MSchreibeHistorieAntwort)
    ORV_RPC(o2_zevav, leseHistorie, MLeseHistorieAnfrage, MLeseHistorieAntwort)
    ORV_RPC(o2_zevav, loescheSpannungseinbruch, MLoescheSpannungseinbruchAnfrage, MLoescheSpannungseinbruchAntwort)
    ORV_RPC(o2_zevav, leseSmartMeterVU, MLeseSmartMeterVUAnfrage, MLeseSmartMeterVUAntwort)
    ORV_RPC(o2_zevav, schreibeSmartMeterVUId, MSmartMeterVUIdAnfrage, MSmartMeterVUIdAntwort)
    ORV_RPC(o2_zevav, entferneSmartMeterVUId, MSmartMeterVUIdAnfrage, MSmartMeterVUIdAntwort)
    ORV_RPC(o2_zevav, loescheStoerung, MLoescheStoerungAnfrage, MLoescheStoerungAntwort)
    ORV_RPC(o2_zevav, readVU, MReadVUAnfrage, MReadVUAntwort)
    ORV_RPC(o2_zevav, neuesNetzPrivat, MNeuesNetzAnfrage, MNeuesNetzAntwort)
    ORV_RPC(o2_zevav, holeAuswertungsJahre, MAuswertungsjahreAnfrage, MAuswertungsjahreAntwort)
    ORV_RPC(o2_zevav, holeEvuMap, MEvuMapAnfrage, MEvuMapAntwort)
    ORV_RPC(o2_zevav, holeSpannungsgruppen, MSpannungsgruppenAnfrage, MSpannungsgruppenAntwort)
    ORV_RPC(o2_zevav, gib_netz_liste, MGibNetzListeAnfrage, MGibNetzListeAntwort)
    ORV_RPC(o2_zevav, gib_jahr_liste, MGibJahrListeAnfrage, MGibJahrListeAntwort)
    ORV_RPC(o2_zevav, netzfilter_aktiv, MNetzFilterAnfrage, MNetzFilterAntwort)
};

class CLoginServiceImpl final : public o2_login::LoginService::Service, public CDienstBasis {
public:
    ~CLoginServiceImpl() override;
    ORV_RPC(o2_login, gibInit, MInitAnfrage, MInitAnwort)
    ORV_RPC(o2_login, gibIstAnwender, MInitAnfrage, MIstAnwenderAntwort)
    ORV_RPC(o2_login, gibAnwenderListe, MAnwListeAnfrage, MAnwListeAntwort)
    ORV_RPC(o2_login, gibAnwenderKennwort, MInitAnfrage, MAnwKennw)
    ORV_RPC(o2_login, login, MLoginAnfrage, MLoginAntwort)
    ORV_RPC(o2_login, logoff, MLogoffAnfrage, MLogoffAntwort)
    ORV_RPC(o2_login, makeDBSession, MMakeDBSessionAnfrage, MMakeDBSessionAntwort)
    ORV_RPC(o2_login, passwd_aendern, MPasswdAendernAnfrage, MPasswdAendernAntwort)
};

class SessionServiceImpl final : public o2_session::SessionService::Service, public CDienstBasis {
public:
    ~SessionServiceImpl() override;
    ORV_RPC(o2_session, basis_zugang, MBasisZugangAnfrage, MBasisZugangAntwort)
    ORV_RPC(o2_session, benutzer_anmelden, MAnmeldenAnfrage, MBenutzerAnmeldenAntwort)
    ORV_RPC(o2_session, makeSession, MMakeSessionAnfrage, MMakeSessionAntwort)
    ORV_RPC(o2_session, debugFetchAllSessionData, MFetchAllSessReq, MFetchAllSessRep)
    ORV_RPC(o2_session, gib_netz_recht, MGibNetzRechtAnfrage, MGibNetzRechtAntwort)
    ORV_RPC(o2_session, bdarf_lesen, MDarfAnfrage, MDarfAntwort)
    ORV_RPC(o2_session, bdarf_nschreiben, MDarfAnfrage, MDarfAntwort)
    ORV_RPC(o2_session, bdarf_sschreiben, MDarfAnfrage, MDarfAntwort)
    ORV_RPC(o2_session, aclright_ngruppe_vorhanden, MGruppeVorAnfrage, MGruppeVorAntwort)
};

class SteuerVarServiceImpl final : public o2_session::SteuerVarService::Service, public CDienstBasis {
public:
    ~SteuerVarServiceImpl() override;
    ORV_RPC(o2_session, updateSteuerVar, MSteuerVariant, MUpdateSteuerVarAntwort)
    ORV_RPC(o2_session, checkSteuerVar, MCheckSteuerVarAnfrage, MCheckSteuerVarAntwort)
};

class SessionVarServiceImpl final : public o2_session::SessionVarService::Service, public CDienstBasis {
public:
    ~SessionVarServiceImpl() override;
    ORV_RPC(o2_session, updateSessionVar, MUpdateSessionVarAnfrage, MUpdateSessionVarAntwort)
    ORV_RPC(o2_session, checkSessionVar, MCheckSessionVarAnfrage, MCheckSessionVarAntwort)
};

class ZevavAuswertungService final : public o2_zevav::ZevavAuswertungService::Service, public CDienstBasis {
public:
    ~ZevavAuswertungService() override;
    ORV_RPC(o2_zevav, erstelleAuswertung, MAuswertungAnfrage, MAuswertungAntwort)
};

#undef ORV_RPC
