/*
 * Carries the desktop's login, session and rights calls to the server over gRPC. A facade method
 * hands its arguments to one of two clients, which packs them into a request message and sends it
 * through rufe_auf; the facade copies the answer into the caller's outputs and turns a null answer
 * into false. The session id lives in CClientVerbindung: makeSession draws a new one, and later
 * calls that need a session read it from there. Control and session variables go out with
 * makeSession, and values changed by the server come back with the login answer and are written
 * into the same process-wide stores.
 */
#include "zevav/db/anmelde_fassade.h"

#include "zevav/db/client_aufruf.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/variablen_sync.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"
#include "users/anmeldung/anmeldung_server.h"

using CImport::rufe_auf;
using CImport::text_aus;
using SessionStub = o2_session::SessionService::Stub;
using LoginStub = o2_login::LoginService::Stub;

namespace {

// One metadata entry with the password as UTF-8 bytes, kept apart from the request message. The
// key is a binary one (see the header), so characters outside ASCII pass through gRPC unchanged.
CImport::CMetadaten kennwort_metadaten(const QString& kennwort)
{
    return {{KENNWORT_METADATEN_SCHLUESSEL, kennwort.toUtf8().toStdString()}};
}

// Read afresh for each call, so that an id drawn by makeSession applies to the next call without
// the clients having to be told. It returns a temporary: whoever needs a pointer to it must store
// it first.
std::string sid() { return CClientVerbindung::gib_instanz().gib_session_id(); }

// A template because basis_zugang and benutzer_anmelden answer with different message types that
// share these four fields. Callers must have ruled out a null answer before.
template <class Antwort>
void uebernimm_zugang(const Antwort& a, CZugangAntwort& antwort)
{
    antwort.enable_userman = a.enable_userman();
    antwort.keine_rechte = a.keine_rechte();
    antwort.sofort_beenden = a.sofort_beenden();
    antwort.errmsg = text_aus(a.errmsg());
}

// The text in was has to begin with a blank, since nothing is put between it and the key: key
// "abc" with " nicht gefunden." gives "schreibe_vars(): Key abc nicht gefunden.".
void melde_schluessel(const std::string& schluessel, const char* was)
{
    CQCat::gib_instanz()->error(CQString(QString::fromUtf8("schreibe_vars(): Key ") +
                                         QString::fromStdString(schluessel) + QString::fromUtf8(was)));
}

// Only text variables can be password variables; for another type, and for null, the cast yields
// null and the answer is false.
bool ist_kennwortvariable(const CVariableBasis* variable)
{
    const auto* text = dynamic_cast<const CQStringSteuer*>(variable);
    return text != nullptr && text->ist_kennwort();
}

// T must be exactly the value type the variable was created with, because the cast does not
// convert: an int offered to a variable of unsigned int leaves that variable as it was.
template <class T>
void setze(CVariableBasis* variable, const T& wert)
{
    if (auto* v = dynamic_cast<CVariableSteuer<T>*>(variable)) v->setze_wert(wert);
}

}  // namespace

// ---- session client ----

CSessionClient::CSessionClient(const std::shared_ptr<grpc::Channel>& channel)
    : fstub(o2_session::SessionService::NewStub(channel))
{
}
CSessionClient::~CSessionClient() = default;

// Passes null instead of an id, the form for a call made outside a session; benutzer_anmelden
// below passes the address of one.
std::unique_ptr<o2_session::MBasisZugangAntwort> CSessionClient::basis_zugang(bool pruefe_kennwort)
{
    o2_session::MBasisZugangAnfrage a;
    a.set_pruefe_kennwort(pruefe_kennwort);
    return rufe_auf(*fstub, &SessionStub::basis_zugang, a, nullptr, "basis_zugang(): ", ": ");
}

std::unique_ptr<o2_session::MBenutzerAnmeldenAntwort> CSessionClient::benutzer_anmelden(int gruppenid,
                                                                                        bool pruefe_kennwort)
{
    o2_session::MAnmeldenAnfrage a;
    a.set_gruppenid(gruppenid);
    a.set_pruefe_kennwort(pruefe_kennwort);
    // Kept in a local because rufe_auf takes the id by address and sid() returns a temporary.
    const std::string id = sid();
    return rufe_auf(*fstub, &SessionStub::benutzer_anmelden, a, &id, "benutzer_anmelden():", ": ");
}

// The id is a parameter here, not sid(), because the facade has just drawn it for this session.
// Both fill functions read the process-wide values at the time of the call, so variables changed
// afterwards are not part of this request.
std::unique_ptr<o2_session::MMakeSessionAntwort> CSessionClient::makeSession(const std::string& session_id,
                                                                             const QString& anwender, int user_id,
                                                                             const QString& hostname,
                                                                             const QString& kennwort)
{
    o2_session::MMakeSessionAnfrage a;
    a.set_anwender(anwender.toStdString());
    a.set_user_id(user_id);
    a.set_hostname(hostname.toStdString());
    fuelle_steuervars(a);
    fuelle_sessionvars(a);
    return rufe_auf(*fstub, &SessionStub::makeSession, a, &session_id, "makeSession(): ", ": ",
                    kennwort_metadaten(kennwort));
}

// Takes a finished request, as do the four methods that follow; the facade fills in the ids and
// supplies the session id.
std::unique_ptr<o2_session::MGibNetzRechtAntwort> CSessionClient::gib_netz_recht(
    const std::string& session_id, const o2_session::MGibNetzRechtAnfrage& a)
{
    return rufe_auf(*fstub, &SessionStub::gib_netz_recht, a, &session_id, "gib_netz_recht():", ": ");
}

// bdarf_lesen, bdarf_nschreiben and bdarf_sschreiben must keep the same signature, as frage_darf
// calls them through one kind of member pointer.
std::unique_ptr<o2_session::MDarfAntwort> CSessionClient::bdarf_lesen(const std::string& session_id,
                                                                      const o2_session::MDarfAnfrage& a)
{
    return rufe_auf(*fstub, &SessionStub::bdarf_lesen, a, &session_id, "bdarf_lesen(): ", ": ");
}

std::unique_ptr<o2_session::MDarfAntwort> CSessionClient::bdarf_nschreiben(const std::string& session_id,
                                                                           const o2_session::MDarfAnfrage& a)
{
    return rufe_auf(*fstub, &SessionStub::bdarf_nschreiben, a, &session_id, "bdarf_nschreiben():", ": ");
}

std::unique_ptr<o2_session::MDarfAntwort> CSessionClient::bdarf_sschreiben(const std::string& session_id,
                                                                           const o2_session::MDarfAnfrage& a)
{
    return rufe_auf(*fstub, &SessionStub::bdarf_sschreiben, a, &session_id, "bdarf_sschreiben(): ", ": ");
}

std::unique_ptr<o2_session::MGruppeVorAntwort> CSessionClient::aclright_ngruppe_vorhanden(
    const std::string& session_id, const o2_session::MGruppeVorAnfrage& a)
{
    return rufe_auf(*fstub, &SessionStub::aclright_ngruppe_vorhanden, a, &session_id,
                    "aclright_ngruppe_vorhanden(): ", ": ");
}

// ---- login client ----

CLoginClient::CLoginClient(const std::shared_ptr<grpc::Channel>& channel)
    : fstub(o2_login::LoginService::NewStub(channel))
{
}
CLoginClient::~CLoginClient() = default;

std::unique_ptr<o2_login::MInitAnwort> CLoginClient::holeInit(const QString& anwender)
{
    o2_login::MInitAnfrage a;
    a.set_user(anwender.toStdString());
    return rufe_auf(*fstub, &LoginStub::gibInit, a, nullptr, "holeInit() : ", " : ");
}

std::unique_ptr<o2_login::MIstAnwenderAntwort> CLoginClient::holeIstAnwender(const QString& anwender)
{
    o2_login::MInitAnfrage a;
    a.set_user(anwender.toStdString());
    return rufe_auf(*fstub, &LoginStub::gibIstAnwender, a, nullptr, "holeIstAnwender(): ", ": ");
}

std::unique_ptr<o2_login::MAnwListeAntwort> CLoginClient::holeAnwenderListe(bool modul, bool gruppe)
{
    o2_login::MAnwListeAnfrage a;
    a.set_modul(modul);
    a.set_gruppe(gruppe);
    return rufe_auf(*fstub, &LoginStub::gibAnwenderListe, a, nullptr, "holeAnwenderListe(): ", ": ");
}

std::unique_ptr<o2_login::MAnwKennw> CLoginClient::holeAnwenderKennwort(const QString& anwender)
{
    o2_login::MInitAnfrage a;
    a.set_user(anwender.toStdString());
    return rufe_auf(*fstub, &LoginStub::gibAnwenderKennwort, a, nullptr, "holeAnwenderKennwort(): ", ": ");
}

std::unique_ptr<o2_login::MLoginAntwort> CLoginClient::login(const std::string& session_id, int user_id,
                                                             const QString& hostname)
{
    o2_login::MLoginAnfrage a;
    a.set_user_id(user_id);
    a.set_hostname(hostname.toStdString());
    auto antwort = rufe_auf(*fstub, &LoginStub::login, a, &session_id, "login() : ", " : ");
    // The changed values are applied whatever login_ok says, and before the caller sees the
    // answer, so code running after the login already reads the server's values. An answer without
    // sc changes nothing.
    if (antwort && antwort->has_sc()) schreibe_vars(antwort->sc());
    return antwort;
}

std::unique_ptr<o2_login::MLogoffAntwort> CLoginClient::logoff(const std::string& session_id, int user_id)
{
    o2_login::MLogoffAnfrage a;
    a.set_user_id(user_id);
    return rufe_auf(*fstub, &LoginStub::logoff, a, &session_id, "logoff(): ", ": ");
}

std::unique_ptr<o2_login::MMakeDBSessionAntwort> CLoginClient::makeDBSession(const std::string& session_id)
{
    // The request has no fields to fill; the session is named by the id alone.
    const o2_login::MMakeDBSessionAnfrage a;
    return rufe_auf(*fstub, &LoginStub::makeDBSession, a, &session_id, "makeDBSession(): ", ": ");
}

// The old password is a pointer so that "not given" differs from "empty": null sends one metadata
// entry, while a pointer to an empty string still sends two.
std::unique_ptr<o2_login::MPasswdAendernAntwort> CLoginClient::passwd_aendern(const std::string& session_id,
                                                                              const QString& neues_kennwort,
                                                                              int user_id,
                                                                              const QString* altes_kennwort)
{
    o2_login::MPasswdAendernAnfrage a;
    a.set_user_id(user_id);
    CImport::CMetadaten metadaten{{NEUES_KENNWORT_METADATEN_SCHLUESSEL, neues_kennwort.toUtf8().toStdString()}};
    // kennwort_metadaten returns a list of exactly one entry, so front() is that entry.
    if (altes_kennwort) metadaten.push_back(kennwort_metadaten(*altes_kennwort).front());
    return rufe_auf(*fstub, &LoginStub::passwd_aendern, a, &session_id, "passwd_aendern() : ", " : ", metadaten);
}

// ---- values of a session ----

void fuelle_steuervars(o2_session::MMakeSessionAnfrage& anfrage)
{
    // A variable goes out only if it exists, is of kind 6, has a name that is more than white
    // space and has the scope shared by client and server. Everything else stays local without a
    // log line.
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        const CVariableBasis* variable = eintrag.second;
        if (variable == nullptr || variable->gib_variablenart() != 6) continue;
        // simplified() strips white space at both ends, so a key of blanks only counts as empty
        // too.
        if (QString::fromStdString(eintrag.first).simplified().isEmpty()) continue;
        if (variable->gib_scope() != CLIENT_AND_SERVER) continue;
        o2_session::MSteuerVariant* var = anfrage.add_steuervars();
        // The entry has already been added to the request at this point, so a variable that cannot
        // be converted stays in it, marked invalid, and a warning names its key. schreibe_vars
        // respects the same mark in the other direction.
        if (!schreibe_steuer_variant(eintrag.first, *variable, *var)) {
            var->set_valid(false);
            CQCat::gib_instanz()->warn(CQString(QString::fromUtf8("Schlüssel ") + QString::fromStdString(eintrag.first) +
                                                QString::fromUtf8(" unbenutzbar / invalid.")));
        }
    }
}

void fuelle_sessionvars(o2_session::MMakeSessionAnfrage& anfrage)
{
    const auto& werte = CSessionVars::gib_instanz().gib_self().fsessionvars;
    for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
        // Values that only the server may set are held back here, so the client does not send its
        // local copy of them as if it were a setting.
        if (ist_geschuetzter_sessionwert(it.key())) continue;
        o2_session::MSessionVariant* var = anfrage.add_sessionvars();
        var->set_schluessel(it.key().toStdString());
        variant_nach_sessionvariant(it.value(), *var);
    }
}

// Checks each control variable in a fixed order: known key, valid mark, no password, then the type
// of the value. A failed check skips that one entry and the loop goes on, so one bad entry does
// not hold up the rest or the session variables after it.
void schreibe_vars(const o2_session::MSessionChanged& werte)
{
    for (const auto& var : werte.steuervars()) {
        CVariableBasis* variable = CVariableBasis::gib_steuervariable(var.schluessel());
        if (variable == nullptr) {
            melde_schluessel(var.schluessel(), " nicht gefunden.");
            continue;
        }
        if (!var.valid()) {
            melde_schluessel(var.schluessel(), " hat invalid Wert.");
            continue;
        }
        // Has to come before the switch: the server sends the mask as the text of a password
        // variable, and writing it would replace the real password in this process. Skipped
        // without a log line, since this is the normal case.
        if (ist_kennwortvariable(variable)) continue;
        switch (var.value_case()) {
        case o2_session::MSteuerVariant::kStrval: setze<std::string>(variable, var.strval()); break;
        case o2_session::MSteuerVariant::kIntval: setze<int>(variable, var.intval()); break;
        case o2_session::MSteuerVariant::kUintval: setze<unsigned int>(variable, var.uintval()); break;
        // Yes/no variables hold an EBool, not a bool, so the value is translated first: true
        // becomes E_JA, false E_NEIN. setze<bool> would not match their type.
        case o2_session::MSteuerVariant::kBoolval: setze<EBool>(variable, var.boolval() ? E_JA : E_NEIN); break;
        case o2_session::MSteuerVariant::kDoubleval: setze<double>(variable, var.doubleval()); break;
        // Also reached when the entry carries no value at all, as value_case() then reports that
        // none is set.
        default: melde_schluessel(var.schluessel(), " hat falschen Typ."); break;
        }
    }
    CSessionVars& sv = CSessionVars::gib_instanz();
    for (const auto& var : werte.sessionvars()) {
        // Declared inside the loop so that each entry starts with an invalid QVariant and cannot
        // take over the value of the one before.
        QVariant wert;
        sessionvariant_nach_variant(var, wert);
        // Stored locally only: the value came from the server.
        sv.setze_sessionvar(QString::fromStdString(var.schluessel()), wert);
    }
}

// ---- facade ----

CAnmeldeFassade& CAnmeldeFassade::gib_instanz()
{
    // Created on the first call, which C++ guards against concurrent callers, and held by pointer
    // so that no destructor runs at program end, when the connection's own statics may already be
    // gone.
    static CAnmeldeFassade* instanz = new CAnmeldeFassade;
    return *instanz;
}

// Both clients share the one channel that CClientVerbindung supplies at this moment. The
// connection must therefore be set up before the first gib_instanz(), and a different channel set
// later would not reach these stubs.
CAnmeldeFassade::CAnmeldeFassade()
{
    const std::shared_ptr<grpc::Channel> channel = CClientVerbindung::gib_instanz().gib_channel();
    fsession_client = std::make_unique<CSessionClient>(channel);
    flogin_client = std::make_unique<CLoginClient>(channel);
}
CAnmeldeFassade::~CAnmeldeFassade() = default;

// True means that the server answered, not that it accepted the user: the caller still has to look
// at hat_errmsg. Without an answer the output stays untouched.
bool CAnmeldeFassade::holeInit(const CQString& anwender, CInitAntwort& antwort)
{
    const auto a = flogin_client->holeInit(anwender);
    if (!a) return false;
    antwort.gruppenid = a->gruppenid();
    antwort.acright = a->acright();
    antwort.user_id = a->user_id();
    // assign() replaces the old contents, so rights of a user asked for earlier do not remain in a
    // reused structure.
    antwort.module_rights.assign(a->module_rights().begin(), a->module_rights().end());
    antwort.hat_errmsg = a->has_errmsg();
    // The text is emptied when the answer has none, for the same reason.
    antwort.errmsg = a->has_errmsg() ? text_aus(a->errmsg()) : CQString();
    return true;
}

// Two results to keep apart: the return value says whether an answer came, login_ok whether the
// server let the user in. login_ok is not written when false is returned.
bool CAnmeldeFassade::login(int32_t user_id, const CQString& hostname, bool& login_ok)
{
    const auto a = flogin_client->login(sid(), user_id, hostname);
    if (!a) return false;
    login_ok = a->login_ok();
    return true;
}

// Only the arrival of an answer counts; its contents are not looked at.
bool CAnmeldeFassade::logoff(int32_t user_id) { return flogin_client->logoff(sid(), user_id) != nullptr; }

// The old password is passed along in every case, even when empty. True again stands for an answer
// only; the server's message is in errmsg.
bool CAnmeldeFassade::passwd_aendern(const CQString& neues_kennwort, int32_t user_id, const CQString& altes_kennwort,
                                     CQString& errmsg)
{
    const auto a = flogin_client->passwd_aendern(sid(), neues_kennwort, user_id, &altes_kennwort);
    if (!a) return false;
    errmsg = text_aus(a->errmsg());
    return true;
}

bool CAnmeldeFassade::basis_zugang(bool pruefe_kennwort, CZugangAntwort& antwort)
{
    const auto a = fsession_client->basis_zugang(pruefe_kennwort);
    if (!a) return false;
    uebernimm_zugang(*a, antwort);
    return true;
}

bool CAnmeldeFassade::benutzer_anmelden(int32_t gruppenid, bool pruefe_kennwort, CZugangAntwort& antwort)
{
    const auto a = fsession_client->benutzer_anmelden(gruppenid, pruefe_kennwort);
    if (!a) return false;
    uebernimm_zugang(*a, antwort);
    return true;
}

// Must precede the calls that use sid(), since the id drawn here is the one they send.
bool CAnmeldeFassade::makeSession(const CQString& anwender, int32_t user_id, const CQString& hostname,
                                  const CQString& kennwort)
{
    const std::string id = CClientVerbindung::gib_instanz().neue_session_id();
    if (!fsession_client->makeSession(id, anwender, user_id, hostname, kennwort)) return false;
    // Set only after the server has answered, so a failed call does not mark a session as active.
    CSessionVars::gib_instanz().setze_session_aktiv(true);
    return true;
}

bool CAnmeldeFassade::holeAnwenderListe(bool modul, bool gruppe, QStringList& liste)
{
    const auto a = flogin_client->holeAnwenderListe(modul, gruppe);
    if (!a) return false;
    // Cleared only once an answer is there, so a failed call leaves the caller's list as it was
    // and a repeated call does not append to it.
    liste.clear();
    for (const auto& name : a->anw_liste()) liste.append(QString::fromStdString(name));
    return true;
}

bool CAnmeldeFassade::holeIstAnwender(const CQString& anwender, bool& ist_anw)
{
    const auto a = flogin_client->holeIstAnwender(anwender);
    if (!a) return false;
    ist_anw = a->ist_anw();
    return true;
}

bool CAnmeldeFassade::holeAnwenderKennwort(const CQString& anwender, CQString& anw_kennwort)
{
    const auto a = flogin_client->holeAnwenderKennwort(anwender);
    if (!a) return false;
    anw_kennwort = text_aus(a->anw_kennwort());
    return true;
}

// The ids travel as unsigned 32-bit numbers, so a negative one wraps around: -1 is sent as
// 4294967295.
bool CAnmeldeFassade::gib_netz_recht(int netz_id, int gruppen_id, int& recht)
{
    o2_session::MGibNetzRechtAnfrage a;
    a.set_netz_id(static_cast<uint32_t>(netz_id));
    a.set_grp_id(static_cast<uint32_t>(gruppen_id));
    const auto antwort = fsession_client->gib_netz_recht(sid(), a);
    if (!antwort) return false;
    recht = antwort->aclright();
    return true;
}

namespace {

// Common body of the three bdarf_ questions, which differ only in the client method called.
// Without an answer darf keeps its value, so the caller must test the return value before using
// it.
template <class Methode>
bool frage_darf(CSessionClient& client, Methode methode, int netz_id, bool& darf)
{
    o2_session::MDarfAnfrage a;
    a.set_netz_id(static_cast<uint32_t>(netz_id));
    // The temporary from sid() lives until the end of this full expression, that is, until the
    // call has returned.
    const auto antwort = (client.*methode)(sid(), a);
    if (!antwort) return false;
    darf = antwort->ret();
    return true;
}

}  // namespace

// Passes its own client method to frage_darf; the two methods below do the same with theirs.
bool CAnmeldeFassade::bdarf_lesen(int netz_id, bool& darf)
{
    return frage_darf(*fsession_client, &CSessionClient::bdarf_lesen, netz_id, darf);
}

bool CAnmeldeFassade::bdarf_nschreiben(int netz_id, bool& darf)
{
    return frage_darf(*fsession_client, &CSessionClient::bdarf_nschreiben, netz_id, darf);
}

bool CAnmeldeFassade::bdarf_sschreiben(int netz_id, bool& darf)
{
    return frage_darf(*fsession_client, &CSessionClient::bdarf_sschreiben, netz_id, darf);
}

// anzahl is the server's count for the group, and 0 is a valid answer; only the return value tells
// it from a failed call.
bool CAnmeldeFassade::aclright_ngruppe_vorhanden(int gruppen_id, int& anzahl)
{
    o2_session::MGruppeVorAnfrage a;
    a.set_grp_id(static_cast<uint32_t>(gruppen_id));
    const auto antwort = fsession_client->aclright_ngruppe_vorhanden(sid(), a);
    if (!antwort) return false;
    anzahl = antwort->ncount();
    return true;
}
