// The server's one operation object behind every RPC: the session table, the
// current session of the call being served, and one operation per RPC on the
// in-memory networks and faults. Every operation takes the request and the
// reply to fill and answers yes or no; no makes the service answer
// CANCELLED without a reply, so expected failures travel as errmsg with yes.
// The RPC mutex of the services serialises all calls: nothing here locks.
#pragma once

#include "o2_login.pb.h"
#include "o2_session.pb.h"
#include "o2_sessionvar.pb.h"
#include "o2_steuervar.pb.h"
#include "o2_test.pb.h"
#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"
#include "o2_zevav_auswertung.pb.h"

#include "foundation/core/sessionvars.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class CBVDataBase;
class CQString;
class CGGDatensatzBasis;
class CSchluessel;
class CSt_base;
class CStoerung;

class CDataPump {
public:
    CDataPump();
    ~CDataPump();
    CDataPump(const CDataPump&) = delete;
    CDataPump& operator=(const CDataPump&) = delete;

    // --- store lookups (list order decides among equals) ---
    CStoerung* finde_stoerung(int dbid);
    CStoerung* finde_stoerung(const CSchluessel& schluessel);
    std::shared_ptr<CGGDatensatzBasis> finde_netz(const CSchluessel& schluessel);
    std::shared_ptr<CGGDatensatzBasis> finde_netz_linear(const CSchluessel& schluessel);
    // As finde_netz_linear; a network stored but not in memory yet (one
    // imported or saved by a client since the start) is read first.
    std::shared_ptr<CGGDatensatzBasis> finde_oder_lies_netz(const CSchluessel& schluessel);
    std::shared_ptr<CGGDatensatzBasis> finde_netz(int dbid);

    // The test session id: empty (the default) = no test session. Set by the
    // start from its option before the data pump is made.
    static void setze_testsession_id(const std::string& id);
    static const std::string& gib_testsession_id();
    // Enters the test session, when an id is set.
    void lege_testsession_an();
    // The session of the current id, or null.
    CSessionDaten* gib_aktuelle_session();

    // --- o2_test.Greeter ---
    bool hello(const o2_test::HelloRequest& anfrage, o2_test::HelloReply& antwort);

    // --- faults and locks ---
    bool stoerung(const o2_zevav::CStoerungAnfrage& anfrage, o2_zevav::CStoerungAntwort& antwort);
    // The faults asked for that the session may read, each as gibStoerung
    // gives it.
    bool stoerungen(const o2_zevav::MStoerungenAnfrage& anfrage, o2_zevav::MStoerungenAntwort& antwort);
    bool verknuepfe_stoerung_mit_gg(const o2_zevav::MVerknuepfeStoeAnfrage& anfrage,
                                    o2_zevav::MVerknuepfeStoeAntwort& antwort);
    bool gib_vorhandene_stoerung(const o2_zevav::MGibVorhStoerAnfrage& anfrage,
                                 o2_zevav::MGibVorhStoerAntwort& antwort);
    bool LeseEineStoerung(const o2_zevav::MLeseEineStoerungAnfrage& anfrage,
                          o2_zevav::MLeseEineStoerungAntwort& antwort);
    bool lockStoerung(const o2_zevav::MLockStoerungAnfrage& anfrage, o2_zevav::MLockStoerungAntwort& antwort);
    bool loescheLockStoerung(const o2_zevav::MLockStoerungAnfrage& anfrage,
                             o2_zevav::MLoescheLockStoerungAntwort& antwort);
    bool neueStoerung(const o2_zevav::MNeueStoeAnfrage& anfrage, o2_zevav::MNeueStoeAntwort& antwort);
    bool SchreibeStoerung(const o2_zevav::MSchreibeStoeAnfrage& anfrage, o2_zevav::MSchreibeStoeAntwort& antwort);
    bool SyncStoerung(const o2_zevav::MSyncStoeAnfrage& anfrage, o2_zevav::MSyncStoeAntwort& antwort);
    // A fault's change history: date and user of written entries are the
    // server's, the rights those on the fault's stored network.
    bool schreibeHistorie(const o2_zevav::MSchreibeHistorieAnfrage& anfrage,
                          o2_zevav::MSchreibeHistorieAntwort& antwort);
    bool leseHistorie(const o2_zevav::MLeseHistorieAnfrage& anfrage, o2_zevav::MLeseHistorieAntwort& antwort);
    // A stored voltage dip and the smart-meter stages of a fault: the rights
    // those on the fault's stored network.
    bool loescheSpannungseinbruch(const o2_zevav::MLoescheSpannungseinbruchAnfrage& anfrage,
                                  o2_zevav::MLoescheSpannungseinbruchAntwort& antwort);
    bool leseSmartMeterVU(const o2_zevav::MLeseSmartMeterVUAnfrage& anfrage, o2_zevav::MLeseSmartMeterVUAntwort& antwort);
    bool schreibeSmartMeterVUId(const o2_zevav::MSmartMeterVUIdAnfrage& anfrage,
                                o2_zevav::MSmartMeterVUIdAntwort& antwort);
    bool entferneSmartMeterVUId(const o2_zevav::MSmartMeterVUIdAnfrage& anfrage,
                                o2_zevav::MSmartMeterVUIdAntwort& antwort);
    bool loescheStoerung(const o2_zevav::MLoescheStoerungAnfrage& anfrage,
                         o2_zevav::MLoescheStoerungAntwort& antwort);
    bool readVU(const o2_zevav::MReadVUAnfrage& anfrage, o2_zevav::MReadVUAntwort& antwort);

    // --- networks ---
    bool netz(const o2_zevav::CNetzAnfrage& anfrage, o2_zevav::MNetzAntwort& antwort);
    // The networks asked for that the session may read, each as gibNetz
    // gives it; a virtual network as its basis with its mother's id.
    bool netze(const o2_zevav::MNetzeAnfrage& anfrage, o2_zevav::MNetzeAntwort& antwort);
    bool gibNetzViaSchluessel(const o2_zevav::MNetzAnfrageSchluessel& anfrage, o2_zevav::MNetzAntwort& antwort);
    bool istNetzVorhanden(const o2_zevav::MNetzAnfrageSchluessel& anfrage,
                          o2_zevav::MIstNetzVorhandenAntwort& antwort);
    bool gib_datensatz_basis(const o2_zevav::MGibDatensatzBasisAnfrage& anfrage,
                             o2_zevav::MGibDatensatzBasisAntwort& antwort);
    bool LeseNetz(const o2_zevav::MLeseNetzAnfrage& anfrage, o2_zevav::MLeseNetzAntwort& antwort);
    bool gibNetzID(const o2_zevav::MGibNetzAnfrage& anfrage, o2_zevav::MGibNetzAntwort& antwort);
    bool neuesNetz(const o2_zevav::MNeuesNetzAnfrage& anfrage, o2_zevav::MNeuesNetzAntwort& antwort);
    bool neuesNetzPrivat(const o2_zevav::MNeuesNetzAnfrage& anfrage, o2_zevav::MNeuesNetzAntwort& antwort);
    bool SchreibeNetzPrivat(const o2_zevav::MSchreibeNetzAnfrage& anfrage, o2_zevav::MSchreibeNetzAntwort& antwort);
    bool loescheNetz(const o2_zevav::MLoescheNetzAnfrage& anfrage, o2_zevav::MLoescheNetzAntwort& antwort);
    bool kopiereNetze(const o2_zevav::MKopiereNetzeAnfrage& anfrage, o2_zevav::MKopiereNetzeAntwort& antwort);
    bool schreibberechtigungNetz(const o2_zevav::MSchreibbNetzAnfrage& anfrage,
                                 o2_zevav::MSchreibbNetzAntwort& antwort);

    // --- XML import ---
    bool importXMLNetz(const o2_zevav::MImportXMLNetzAnfrage& anfrage, o2_zevav::MImportXMLNetzAntwort& antwort);
    bool importXMLInitStoer(const o2_zevav::MImportXMLInitStoerAnfrage& anfrage,
                            o2_zevav::MImportXMLInitStoerAntwort& antwort);
    bool importXMLStoer(const o2_zevav::MImportXMLStoerAnfrage& anfrage,
                        o2_zevav::MImportXMLStoerAntwort& antwort);

    // --- catalogue and login queries ---
    bool holeAuswertungsJahre(const o2_zevav::MAuswertungsjahreAnfrage& anfrage,
                              o2_zevav::MAuswertungsjahreAntwort& antwort);
    bool holeEvuMap(const o2_zevav::MEvuMapAnfrage& anfrage, o2_zevav::MEvuMapAntwort& antwort);
    bool holeSpannungsgruppen(const o2_zevav::MSpannungsgruppenAnfrage& anfrage,
                              o2_zevav::MSpannungsgruppenAntwort& antwort);
    bool gib_netz_liste(const o2_zevav::MGibNetzListeAnfrage& anfrage, o2_zevav::MGibNetzListeAntwort& antwort);
    bool gib_jahr_liste(const o2_zevav::MGibJahrListeAnfrage& anfrage, o2_zevav::MGibJahrListeAntwort& antwort);
    bool netzfilter_aktiv(const o2_zevav::MNetzFilterAnfrage& anfrage, o2_zevav::MNetzFilterAntwort& antwort);
    bool gibInit(const o2_login::MInitAnfrage& anfrage, o2_login::MInitAnwort& antwort);
    bool gibIstAnwender(const o2_login::MInitAnfrage& anfrage, o2_login::MIstAnwenderAntwort& antwort);
    bool gibAnwenderListe(const o2_login::MAnwListeAnfrage& anfrage, o2_login::MAnwListeAntwort& antwort);
    bool gibAnwenderKennwort(const o2_login::MInitAnfrage& anfrage, o2_login::MAnwKennw& antwort);

    // --- component tree ---
    bool KB_netze(const o2_zevav::MKBNetzeAnfrage& anfrage, o2_zevav::MKBNetzeAntwort& antwort);
    bool KB_stoerungen(const o2_zevav::MKBStoerungenAnfrage& anfrage, o2_zevav::MKBStoerungenAntwort& antwort);

    // --- sessions and login ---
    bool makeSession(const o2_session::MMakeSessionAnfrage& anfrage, o2_session::MMakeSessionAntwort& antwort);
    bool login(const o2_login::MLoginAnfrage& anfrage, o2_login::MLoginAntwort& antwort);
    bool logoff(const o2_login::MLogoffAnfrage& anfrage, o2_login::MLogoffAntwort& antwort);
    bool makeDBSession(const o2_login::MMakeDBSessionAnfrage& anfrage, o2_login::MMakeDBSessionAntwort& antwort);
    // neues_kennwort: the metadata "kennwort-neu-bin" of the call.
    bool passwd_aendern(const o2_login::MPasswdAendernAnfrage& anfrage, const std::string& neues_kennwort,
                        o2_login::MPasswdAendernAntwort& antwort);
    bool basis_zugang(const o2_session::MBasisZugangAnfrage& anfrage, o2_session::MBasisZugangAntwort& antwort);
    bool benutzer_anmelden(const o2_session::MAnmeldenAnfrage& anfrage,
                           o2_session::MBenutzerAnmeldenAntwort& antwort);
    bool debugFetchAllSessionData(const o2_session::MFetchAllSessReq& anfrage, o2_session::MFetchAllSessRep& antwort);

    // --- rights ---
    bool gib_netz_recht(const o2_session::MGibNetzRechtAnfrage& anfrage, o2_session::MGibNetzRechtAntwort& antwort);
    bool bdarf_lesen(const o2_session::MDarfAnfrage& anfrage, o2_session::MDarfAntwort& antwort);
    bool bdarf_nschreiben(const o2_session::MDarfAnfrage& anfrage, o2_session::MDarfAntwort& antwort);
    bool bdarf_sschreiben(const o2_session::MDarfAnfrage& anfrage, o2_session::MDarfAntwort& antwort);
    bool aclright_ngruppe_vorhanden(const o2_session::MGruppeVorAnfrage& anfrage,
                                    o2_session::MGruppeVorAntwort& antwort);

    // --- control and session variables ---
    bool updateSteuerVar(const o2_session::MSteuerVariant& anfrage, o2_session::MUpdateSteuerVarAntwort& antwort);
    bool checkSteuerVar(const o2_session::MCheckSteuerVarAnfrage& anfrage,
                        o2_session::MCheckSteuerVarAntwort& antwort);
    bool updateSessionVar(const o2_session::MUpdateSessionVarAnfrage& anfrage,
                          o2_session::MUpdateSessionVarAntwort& antwort);
    bool checkSessionVar(const o2_session::MCheckSessionVarAnfrage& anfrage,
                         o2_session::MCheckSessionVarAntwort& antwort);

    // --- evaluation ---
    bool erstelleAuswertung(const o2_zevav::MAuswertungAnfrage& anfrage, o2_zevav::MAuswertungAntwort& antwort);

    // The id of the call being served (set by the session check).
    std::string fsession_id;
    // Unused by the operations; the user-management database is the one
    // connected at start.
    CBVDataBase* fuserman_db = nullptr;
    void* freserviert = nullptr;
    // The sessions of the clients, by id.
    std::map<std::string, CSessionDaten> fsessions;

    // --- session lifetime ---
    // The typed password of the call being served (metadata "kennwort-bin"
    // of makeSession and passwd_aendern); wiped after the call.
    std::string fkennwort;
    // A client session unused for this long ends (seconds; the start sets
    // it from "OV2-Session-Leerlauf" minutes). 0 = never.
    long long fleerlauf_sekunden = 480LL * 60;
    // When each client session was last used (steady clock, ms).
    std::map<std::string, long long> fletzte_nutzung;
    // Ends a session as logoff does: logoff mark, session gone, selection
    // taken back.
    void beende_session(const std::string& id);
    // Ends every client session idle longer than the limit (never the test
    // session) and notes the current session's use.
    void beende_leerlaufende_sessions();
    // At shutdown: every live client session ends as on logoff.
    void beende_alle_sessions();
    // At start, before the first call: no session of this run exists yet,
    // so every record lock of faults and networks and every global lock of
    // a session row was left by an earlier run (one that was killed) and is
    // released.
    static void gib_sperren_frueherer_laeufe_frei();

    // The hash indexes beside the fault and network lists. They follow
    // growth and shrinking of the lists by themselves; an operation that
    // changed a record in place (id, key, number or network) reports it
    // here (null: any fault may have changed).
    void melde_stoerung_geaendert(const CStoerung* stoerung);
    // Whether any fault in memory carries the number.
    bool hat_stoerung_mit_nummer(const CQString& nummer);
    void vergiss_netzindex();
    // The loaded network of a fault built from a request (by key, then by
    // its network id, else read from the database by key); null when none.
    std::shared_ptr<CGGDatensatzBasis> netz_fuer_stoerung(const CSt_base& stoerung);
    // The network of that id read anew from the database (a read error
    // into the answer), or null.
    std::shared_ptr<CGGDatensatzBasis> lies_netz_neu(int dbid, o2_zevav::MNetzAntwort& antwort);

private:
    struct SIndexe;
    std::unique_ptr<SIndexe> findexe;
};
