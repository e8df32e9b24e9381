/*
 * Implements the gRPC service methods as thin wrappers that pass request and reply to an operation
 * of the shared CDataPump. They run through bediene, which makes an optional check of the request,
 * takes one process-wide mutex, checks the session and then runs the operation. A false result
 * becomes CANCELLED and an exception becomes INTERNAL. Most wrappers come from two macros; login,
 * passwd_aendern and makeSession are written out because they do extra work around the operation.
 * The mutex matters because the selected session and the password in the pump are shared between
 * calls.
 */
#include "O2_server_Zevav/dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"

#include "users/anmeldung/serverdienst.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include <openssl/crypto.h>

#include <QDebug>
#include <QString>

#include <exception>
#include <iostream>

namespace {

// Printed in place of a hidden metadata value; being the same text each time, it gives away
// neither the length nor the content.
const char* const VERDECKT = "...na-no...na-no...na-no...";

// Answer for an operation that returned false; the message is empty, so the reason is not passed
// on in the status.
grpc::Status abgebrochen() { return grpc::Status(grpc::StatusCode::CANCELLED, ""); }

grpc::Status intern(const char* rpc, const QString& grund)
{
    // The reason goes to the server's log only. The client gets the bare INTERNAL code, so
    // exception texts do not leave the server.
    qWarning().noquote() << QString::fromLatin1(rpc) + "(): Ausnahme: " + grund;
    return grpc::Status(grpc::StatusCode::INTERNAL, "");
}

// The typed password of the call ("kennwort-bin"), for the operation only.
class CKennwortUebergabe {
public:
    // Puts the password into the pump and takes it out again at the end of the scope. Since
    // fkennwort belongs to the shared pump, an object of this class may live only while the RPC
    // mutex is held; otherwise a parallel call could see or overwrite the password.
    CKennwortUebergabe(grpc::ServerContext* kontext, CDataPump* pumpe) : fpumpe(pumpe)
    {
        if (fpumpe == nullptr) return;
        const auto& metadaten = kontext->client_metadata();
        const auto it = metadaten.find(KENNWORT_METADATEN_SCHLUESSEL);
        // A call without the header sets an empty string, so the operation never works with a
        // leftover password. Data and size are used because a binary header value may contain zero
        // bytes.
        fpumpe->fkennwort = it == metadaten.end() ? std::string() : std::string(it->second.data(), it->second.size());
    }
    ~CKennwortUebergabe()
    {
        if (fpumpe == nullptr) return;
        // The bytes are overwritten before clear(), which by itself only resets the length and may
        // leave the text in memory. OPENSSL_cleanse is used since the compiler does not optimise
        // it away. With an empty password, index 0 is still valid and the size is 0.
        OPENSSL_cleanse(&fpumpe->fkennwort[0], fpumpe->fkennwort.size());
        fpumpe->fkennwort.clear();
    }
    // A copy would wipe the password at the end of its own scope, while the first object's
    // operation might still need it.
    CKennwortUebergabe(const CKennwortUebergabe&) = delete;
    CKennwortUebergabe& operator=(const CKennwortUebergabe&) = delete;

private:
    // Not owned; the pump has to outlive this object.
    CDataPump* fpumpe;
};

// The step's status; an exception out of it answers INTERNAL.
template <class FSchritt>
grpc::Status gefangen(const char* rpc, FSchritt&& schritt)
{
    // Nothing thrown by the step gets past this point into gRPC. The three handlers differ only in
    // how they get the text for the log: CFehler supplies its own, what() is read in the local
    // 8-bit encoding, and for anything else only a fixed word is left.
    try {
        return schritt();
    } catch (const CFehler& f) {
        return intern(rpc, QString::fromStdString(f.gib_text()));
    } catch (const std::exception& e) {
        return intern(rpc, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return intern(rpc, QStringLiteral("unbekannt"));
    }
}

// The document list of a fault sent for saving, bounded before any lock;
// a refusal is the reply the operation gives (a new fault: no id).
template <class ANTWORT>
bool vorpruefe_stoerung(const o2_zevav::MCStoerung& st, ANTWORT& antwort)
{
    // An empty text means the list was accepted. Otherwise the text itself becomes the errmsg of
    // the reply, and the call still ends with OK if the session check passes.
    const CQString fehler = pruefe_dokumentliste(st);
    if (fehler.isEmpty()) return true;
    antwort.set_errmsg(fehler.toUtf8().toStdString());
    return false;
}

// For requests that create a fault: the reply carries an id, so a refusal also sets it to -1,
// which keeps the default 0 from being taken for a result.
template <class ANTWORT>
bool vorpruefe_neue_stoerung(const o2_zevav::MCStoerung& st, ANTWORT& antwort)
{
    if (vorpruefe_stoerung(st, antwort)) return true;
    antwort.set_dbid(-1);
    return false;
}

// One overload per request type, so that the macro for pre-checked calls can simply write
// vorpruefe(*anfrage, *antwort). A further RPC that uses that macro needs its own overload here,
// which knows where the fault sits in the request and whether the reply has an id to fill.
bool vorpruefe(const o2_zevav::MNeueStoeAnfrage& a, o2_zevav::MNeueStoeAntwort& r)
{
    return vorpruefe_neue_stoerung(a.st(), r);
}
bool vorpruefe(const o2_zevav::MSchreibeStoeAnfrage& a, o2_zevav::MSchreibeStoeAntwort& r)
{
    return vorpruefe_stoerung(a.st(), r);
}
bool vorpruefe(const o2_zevav::MSyncStoeAnfrage& a, o2_zevav::MSyncStoeAntwort& r)
{
    return vorpruefe_stoerung(a.st(), r);
}
// In the import requests the fault lies one level deeper, in stoer().st(). This one creates a
// fault and so uses the variant that sets the id.
bool vorpruefe(const o2_zevav::MImportXMLInitStoerAnfrage& a, o2_zevav::MImportXMLInitStoerAntwort& r)
{
    return vorpruefe_neue_stoerung(a.stoer().st(), r);
}
bool vorpruefe(const o2_zevav::MImportXMLStoerAnfrage& a, o2_zevav::MImportXMLStoerAntwort& r)
{
    return vorpruefe_stoerung(a.stoer().st(), r);
}

// The length test comes first because size() - 4 would wrap around for shorter keys and compare()
// would then throw. For "kennwort-bin", 12 characters long, the comparison starts at position 8
// and succeeds; "bin" is already rejected by its length.
bool endet_auf_bin(const std::string& schluessel)
{
    return schluessel.size() >= 4 && schluessel.compare(schluessel.size() - 4, 4, "-bin") == 0;
}

}  // namespace

// The same mutex guards the session selection in CSessionVars, so code that locks it there also
// waits for running RPCs. It is not recursive: an operation started by bediene must not lock it
// again, or the call would block itself.
std::mutex& gib_rpc_sperre() { return CSessionVars::gib_instanz().gib_auswahl_sperre(); }

// Returns a reference to a single static object, so a caller installs an observer by assigning to
// it. It is read without the mutex, so it should be set only while no calls are running. When
// empty, it is skipped.
std::function<void(const char* rpc)>& vorpruefung_beobachter()
{
    static std::function<void(const char*)> beobachter;
    return beobachter;
}

grpc::Status bediene(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc, EPruefung pruefung,
                     const std::function<bool()>& operation)
{
    // The empty function means "no check of the request" and makes the longer overload skip that
    // step.
    return bediene(kontext, pumpe, rpc, pruefung, std::function<bool()>(), operation);
}

grpc::Status bediene(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc, EPruefung pruefung,
                     const std::function<bool()>& vorpruefung, const std::function<bool()>& operation)
{
    // Tested before anything else, as the operations passed in dereference the pump without a test
    // of their own.
    if (pumpe == nullptr) return intern(rpc, QStringLiteral("keine Datenpumpe"));
    // The request's own check, before the mutex: it holds no other call.
    bool angenommen = true;
    if (vorpruefung) {
        // The observer and the check run inside gefangen, so an exception in either ends the call
        // with INTERNAL before the mutex is taken. A refusal is only noted in angenommen at this
        // point, because the session has not been checked yet.
        const grpc::Status status = gefangen(rpc, [&] {
            if (const auto& beobachter = vorpruefung_beobachter()) beobachter(rpc);
            angenommen = vorpruefung();
            return grpc::Status::OK;
        });
        if (!status.ok()) return status;
    }
    // Held until the function returns, so session check, operation and reset form one unit and
    // operations of different calls never overlap. Slow work in an operation therefore delays the
    // other calls.
    std::lock_guard<std::mutex> sperre(gib_rpc_sperre());
    // Between calls no client session is selected.
    struct SAuswahlZurueck {
        // Declared after the lock and so destroyed before it: the selection is reset while the
        // mutex is still held. This also happens on a refused session, a false result or an
        // exception, so the next call cannot inherit this client's session.
        ~SAuswahlZurueck() { setze_sessionauswahl_zurueck(); }
    } zurueck;
    return gefangen(rpc, [&] {
        // With Keine there is no status to test and the call goes on. Neu and Session can both
        // refuse it, and their status is then returned without running the operation.
        if (pruefung == EPruefung::Keine) {
            keine_session(kontext, pumpe, rpc);
        } else {
            const grpc::Status status = pruefung == EPruefung::Neu ? pruefe_neue_session(kontext, pumpe, rpc)
                                                                    : pruefe_session(kontext, pumpe, rpc);
            if (!status.ok()) return status;
        }
        // Refused by its check: the reply says why.
        if (!angenommen) return grpc::Status::OK;
        // Only the return value decides between OK and CANCELLED; details for the client have to
        // be in the reply already.
        return operation() ? grpc::Status::OK : abgebrochen();
    });
}

std::string gib_metadaten_text(const grpc::ServerContext& kontext)
{
    // Keys and values are built from data and size, since gRPC's string references are not
    // guaranteed to end in a zero byte. A header sent several times gives one line for each
    // occurrence.
    std::string text = "--- metadata begin ------------------\n";
    for (const auto& eintrag : kontext.client_metadata()) {
        const std::string schluessel(eintrag.first.data(), eintrag.first.size());
        text += "Header key: " + schluessel + ", value: ";
        // Neither the session id nor a binary value (the password travels
        // as one) is ever printed.
        if (schluessel == "session-id" || endet_auf_bin(schluessel))
            text += VERDECKT;
        else
            text.append(eintrag.second.data(), eintrag.second.size());
        text += "\n";
    }
    text += "--- metadata end --------------------\n";
    return text;
}

// Generates one service method. #RPC turns the method name into the text used for logging and the
// session check, and PRUEFUNG is the bare name of an EPruefung value. RPC and OPERATION are
// separate because the pump's method may be named differently, such as SayHello and hello.
// Capturing by reference is fine, as bediene runs the lambda before it returns.
#define ORV_BEDIENE(KLASSE, NS, RPC, ANFRAGE, ANTWORT, PRUEFUNG, OPERATION)                                 \
    grpc::Status KLASSE::RPC(grpc::ServerContext* kontext, const NS::ANFRAGE* anfrage, NS::ANTWORT* antwort) \
    {                                                                                                        \
        return bediene(kontext, fpumpe, #RPC, EPruefung::PRUEFUNG,                                           \
                       [&] { return fpumpe->OPERATION(*anfrage, *antwort); });                              \
    }

// The same with the request's check before the mutex (vorpruefe of its
// request type).
#define ORV_BEDIENE_VORGEPRUEFT(KLASSE, NS, RPC, ANFRAGE, ANTWORT, PRUEFUNG, OPERATION)                     \
    grpc::Status KLASSE::RPC(grpc::ServerContext* kontext, const NS::ANFRAGE* anfrage, NS::ANTWORT* antwort) \
    {                                                                                                        \
        return bediene(                                                                                      \
            kontext, fpumpe, #RPC, EPruefung::PRUEFUNG, [&] { return vorpruefe(*anfrage, *antwort); },       \
            [&] { return fpumpe->OPERATION(*anfrage, *antwort); });                                          \
    }

CHelloServiceImpl::~CHelloServiceImpl() = default;
// The Session argument means that even this greeting call needs a session that passes
// pruefe_session.
ORV_BEDIENE(CHelloServiceImpl, o2_test, SayHello, HelloRequest, HelloReply, Session, hello)

CStoerungServiceImpl::~CStoerungServiceImpl() = default;
// Only the two fault imports use the pre-checked macro here, because their requests carry a whole
// fault with its document list. The other calls go straight to the mutex.
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibNetz, CNetzAnfrage, MNetzAntwort, Session, netz)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibNetzViaSchluessel, MNetzAnfrageSchluessel, MNetzAntwort, Session, gibNetzViaSchluessel)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, istNetzVorhanden, MNetzAnfrageSchluessel, MIstNetzVorhandenAntwort, Session, istNetzVorhanden)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gib_datensatz_basis, MGibDatensatzBasisAnfrage, MGibDatensatzBasisAntwort, Session, gib_datensatz_basis)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibStoerung, CStoerungAnfrage, CStoerungAntwort, Session, stoerung)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibStoerungen, MStoerungenAnfrage, MStoerungenAntwort, Session, stoerungen)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibNetze, MNetzeAnfrage, MNetzeAntwort, Session, netze)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, verknuepfe_stoerung_mit_gg, MVerknuepfeStoeAnfrage, MVerknuepfeStoeAntwort, Session, verknuepfe_stoerung_mit_gg)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gib_vorhandene_stoerung, MGibVorhStoerAnfrage, MGibVorhStoerAntwort, Session, gib_vorhandene_stoerung)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, importXMLNetz, MImportXMLNetzAnfrage, MImportXMLNetzAntwort, Session, importXMLNetz)
ORV_BEDIENE_VORGEPRUEFT(CStoerungServiceImpl, o2_zevav, importXMLInitStoer, MImportXMLInitStoerAnfrage, MImportXMLInitStoerAntwort, Session, importXMLInitStoer)
ORV_BEDIENE_VORGEPRUEFT(CStoerungServiceImpl, o2_zevav, importXMLStoer, MImportXMLStoerAnfrage, MImportXMLStoerAntwort, Session, importXMLStoer)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibKBNetze, MKBNetzeAnfrage, MKBNetzeAntwort, Session, KB_netze)
ORV_BEDIENE(CStoerungServiceImpl, o2_zevav, gibKBStoerungen, MKBStoerungenAnfrage, MKBStoerungenAntwort, Session, KB_stoerungen)

CUXZevavServiceImpl::~CUXZevavServiceImpl() = default;
// neueStoerung, SchreibeStoerung and SyncStoerung take a fault to be saved and so are checked
// before the mutex. Setting and removing a lock share one request type, but each has its own
// reply.
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, LeseNetz, MLeseNetzAnfrage, MLeseNetzAntwort, Session, LeseNetz)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, gibNetzID, MGibNetzAnfrage, MGibNetzAntwort, Session, gibNetzID)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, neuesNetz, MNeuesNetzAnfrage, MNeuesNetzAntwort, Session, neuesNetz)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, SchreibeNetzPrivat, MSchreibeNetzAnfrage, MSchreibeNetzAntwort, Session, SchreibeNetzPrivat)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, loescheNetz, MLoescheNetzAnfrage, MLoescheNetzAntwort, Session, loescheNetz)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, schreibberechtigungNetz, MSchreibbNetzAnfrage, MSchreibbNetzAntwort, Session, schreibberechtigungNetz)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, kopiereNetze, MKopiereNetzeAnfrage, MKopiereNetzeAntwort, Session, kopiereNetze)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, LeseEineStoerung, MLeseEineStoerungAnfrage, MLeseEineStoerungAntwort, Session, LeseEineStoerung)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, lockStoerung, MLockStoerungAnfrage, MLockStoerungAntwort, Session, lockStoerung)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, loescheLockStoerung, MLockStoerungAnfrage, MLoescheLockStoerungAntwort, Session, loescheLockStoerung)
ORV_BEDIENE_VORGEPRUEFT(CUXZevavServiceImpl, o2_zevav, neueStoerung, MNeueStoeAnfrage, MNeueStoeAntwort, Session, neueStoerung)
ORV_BEDIENE_VORGEPRUEFT(CUXZevavServiceImpl, o2_zevav, SchreibeStoerung, MSchreibeStoeAnfrage, MSchreibeStoeAntwort, Session, SchreibeStoerung)
ORV_BEDIENE_VORGEPRUEFT(CUXZevavServiceImpl, o2_zevav, SyncStoerung, MSyncStoeAnfrage, MSyncStoeAntwort, Session, SyncStoerung)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, schreibeHistorie, MSchreibeHistorieAnfrage, MSchreibeHistorieAntwort, Session, schreibeHistorie)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, leseHistorie, MLeseHistorieAnfrage, MLeseHistorieAntwort, Session, leseHistorie)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, loescheSpannungseinbruch, MLoescheSpannungseinbruchAnfrage, MLoescheSpannungseinbruchAntwort, Session, loescheSpannungseinbruch)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, leseSmartMeterVU, MLeseSmartMeterVUAnfrage, MLeseSmartMeterVUAntwort, Session, leseSmartMeterVU)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, schreibeSmartMeterVUId, MSmartMeterVUIdAnfrage, MSmartMeterVUIdAntwort, Session, schreibeSmartMeterVUId)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, entferneSmartMeterVUId, MSmartMeterVUIdAnfrage, MSmartMeterVUIdAntwort, Session, entferneSmartMeterVUId)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, loescheStoerung, MLoescheStoerungAnfrage, MLoescheStoerungAntwort, Session, loescheStoerung)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, readVU, MReadVUAnfrage, MReadVUAntwort, Session, readVU)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, neuesNetzPrivat, MNeuesNetzAnfrage, MNeuesNetzAntwort, Session, neuesNetzPrivat)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, holeAuswertungsJahre, MAuswertungsjahreAnfrage, MAuswertungsjahreAntwort, Session, holeAuswertungsJahre)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, holeEvuMap, MEvuMapAnfrage, MEvuMapAntwort, Session, holeEvuMap)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, holeSpannungsgruppen, MSpannungsgruppenAnfrage, MSpannungsgruppenAntwort, Session, holeSpannungsgruppen)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, gib_netz_liste, MGibNetzListeAnfrage, MGibNetzListeAntwort, Session, gib_netz_liste)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, gib_jahr_liste, MGibJahrListeAnfrage, MGibJahrListeAntwort, Session, gib_jahr_liste)
ORV_BEDIENE(CUXZevavServiceImpl, o2_zevav, netzfilter_aktiv, MNetzFilterAnfrage, MNetzFilterAntwort, Session, netzfilter_aktiv)

CLoginServiceImpl::~CLoginServiceImpl() = default;
// The first four calls use Keine, so a client can make them before it has a session. logoff and
// makeDBSession act on an existing one and are refused without it.
ORV_BEDIENE(CLoginServiceImpl, o2_login, gibInit, MInitAnfrage, MInitAnwort, Keine, gibInit)
ORV_BEDIENE(CLoginServiceImpl, o2_login, gibIstAnwender, MInitAnfrage, MIstAnwenderAntwort, Keine, gibIstAnwender)
ORV_BEDIENE(CLoginServiceImpl, o2_login, gibAnwenderListe, MAnwListeAnfrage, MAnwListeAntwort, Keine, gibAnwenderListe)
ORV_BEDIENE(CLoginServiceImpl, o2_login, gibAnwenderKennwort, MInitAnfrage, MAnwKennw, Keine, gibAnwenderKennwort)
ORV_BEDIENE(CLoginServiceImpl, o2_login, logoff, MLogoffAnfrage, MLogoffAntwort, Session, logoff)
ORV_BEDIENE(CLoginServiceImpl, o2_login, makeDBSession, MMakeDBSessionAnfrage, MMakeDBSessionAntwort, Session, makeDBSession)

SessionServiceImpl::~SessionServiceImpl() = default;
// basis_zugang is the one call in this group that works without a session. makeSession belongs to
// the same service but is written out below, since it needs the check Neu and the password.
ORV_BEDIENE(SessionServiceImpl, o2_session, basis_zugang, MBasisZugangAnfrage, MBasisZugangAntwort, Keine, basis_zugang)
ORV_BEDIENE(SessionServiceImpl, o2_session, benutzer_anmelden, MAnmeldenAnfrage, MBenutzerAnmeldenAntwort, Session, benutzer_anmelden)
ORV_BEDIENE(SessionServiceImpl, o2_session, debugFetchAllSessionData, MFetchAllSessReq, MFetchAllSessRep, Session, debugFetchAllSessionData)
ORV_BEDIENE(SessionServiceImpl, o2_session, gib_netz_recht, MGibNetzRechtAnfrage, MGibNetzRechtAntwort, Session, gib_netz_recht)
ORV_BEDIENE(SessionServiceImpl, o2_session, bdarf_lesen, MDarfAnfrage, MDarfAntwort, Session, bdarf_lesen)
ORV_BEDIENE(SessionServiceImpl, o2_session, bdarf_nschreiben, MDarfAnfrage, MDarfAntwort, Session, bdarf_nschreiben)
ORV_BEDIENE(SessionServiceImpl, o2_session, bdarf_sschreiben, MDarfAnfrage, MDarfAntwort, Session, bdarf_sschreiben)
ORV_BEDIENE(SessionServiceImpl, o2_session, aclright_ngruppe_vorhanden, MGruppeVorAnfrage, MGruppeVorAntwort, Session, aclright_ngruppe_vorhanden)

SteuerVarServiceImpl::~SteuerVarServiceImpl() = default;
// updateSteuerVar takes the variable message itself as its request, whereas the check and both
// session-variable calls wrap it in a request of their own.
ORV_BEDIENE(SteuerVarServiceImpl, o2_session, updateSteuerVar, MSteuerVariant, MUpdateSteuerVarAntwort, Session, updateSteuerVar)
ORV_BEDIENE(SteuerVarServiceImpl, o2_session, checkSteuerVar, MCheckSteuerVarAnfrage, MCheckSteuerVarAntwort, Session, checkSteuerVar)

SessionVarServiceImpl::~SessionVarServiceImpl() = default;
// A value that differs or a key that is unknown makes checkSessionVar return false, so the client
// sees CANCELLED and not OK.
ORV_BEDIENE(SessionVarServiceImpl, o2_session, updateSessionVar, MUpdateSessionVarAnfrage, MUpdateSessionVarAntwort, Session, updateSessionVar)
ORV_BEDIENE(SessionVarServiceImpl, o2_session, checkSessionVar, MCheckSessionVarAnfrage, MCheckSessionVarAntwort, Session, checkSessionVar)

ZevavAuswertungService::~ZevavAuswertungService() = default;
// Holds the RPC mutex for as long as the evaluation runs, like the other operations.
ORV_BEDIENE(ZevavAuswertungService, o2_zevav, erstelleAuswertung, MAuswertungAnfrage, MAuswertungAntwort, Session, erstelleAuswertung)

grpc::Status CLoginServiceImpl::login(grpc::ServerContext* kontext, const o2_login::MLoginAnfrage* anfrage,
                                      o2_login::MLoginAntwort* antwort)
{
    // The metadata are printed inside the operation, so this happens only for calls whose session
    // was accepted and while the mutex is held. A failed login returns at once and adds no session
    // changes to the reply.
    return bediene(kontext, fpumpe, "login", EPruefung::Session, [&] {
        std::cout << gib_metadaten_text(*kontext);
        std::cout.flush();
        if (!fpumpe->login(*anfrage, *antwort)) return false;
        // Looked up after login(), so that changes made by the login itself are seen. Calling
        // mutable_sc() creates the field, which is why it happens only when at least one of the
        // two change lists has an entry; otherwise the reply has no sc.
        const CSessionDaten* session = fpumpe->gib_aktuelle_session();
        if (session != nullptr &&
            (!session->fgeaenderte_steuervars.empty() || !session->fgeaenderte_sessionvars.empty()))
            schreibe_session_aenderungen(fpumpe, *antwort->mutable_sc());
        return true;
    });
}

grpc::Status CLoginServiceImpl::passwd_aendern(grpc::ServerContext* kontext,
                                               const o2_login::MPasswdAendernAnfrage* anfrage,
                                               o2_login::MPasswdAendernAntwort* antwort)
{
    return bediene(kontext, fpumpe, "passwd_aendern", EPruefung::Session, [&] {
        // Two passwords are in play: the current one goes through the pump and is wiped by this
        // object, while the new one stays in a local string and is passed as an argument.
        const CKennwortUebergabe kennwort(kontext, fpumpe);
        // The new password ("kennwort-neu-bin"), for the operation only.
        const auto& metadaten = kontext->client_metadata();
        // A missing header gives an empty new password; the operation is still called and has to
        // deal with it.
        const auto eintrag = metadaten.find(NEUES_KENNWORT_METADATEN_SCHLUESSEL);
        std::string neu = eintrag == metadaten.end() ? std::string()
                                                     : std::string(eintrag->second.data(), eintrag->second.size());
        // Declared after neu and holding a reference to it, so its destructor overwrites the
        // characters before the string frees its memory. This also covers an exception in the
        // operation.
        struct SLoeschen {
            std::string& text;
            ~SLoeschen() { OPENSSL_cleanse(&text[0], text.size()); }
        } loeschen{neu};
        return fpumpe->passwd_aendern(*anfrage, neu, *antwort);
    });
}

grpc::Status SessionServiceImpl::makeSession(grpc::ServerContext* kontext,
                                             const o2_session::MMakeSessionAnfrage* anfrage,
                                             o2_session::MMakeSessionAntwort* antwort)
{
    // Neu selects pruefe_neue_session in place of the check for an existing session, because this
    // call is the one that sets a session up.
    return bediene(kontext, fpumpe, "makeSession", EPruefung::Neu, [&] {
        // Has to stay a named object: a temporary would be destroyed at the end of this line, and
        // makeSession would find an empty password in the pump.
        const CKennwortUebergabe kennwort(kontext, fpumpe);
        return fpumpe->makeSession(*anfrage, *antwort);
    });
}
