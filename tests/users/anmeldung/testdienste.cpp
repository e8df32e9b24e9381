/*
 * Runs the login and session services on a local gRPC port and offers a client that reaches them
 * through the generated stubs, so both halves of the logon meet over a real call inside one
 * process. A handler finds its session by the "session-id" metadata, switches the process to
 * server mode through a CAufruf, calls the server function and copies the result into the reply.
 * The client must get a session through makeSession before login, logoff, passwd_aendern or
 * benutzer_anmelden can succeed; the other calls also work without one. The sessions are shared by
 * both services and guarded by their own lock.
 */
#include "tests/users/anmeldung/testdienste.h"

#include "foundation/steuer/cqstring.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"

#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"

#include <QStringList>

namespace {

// Looks up one metadata entry of the call. A missing key and an empty value both give an empty
// string; a caller that must tell them apart passes gefunden.
std::string metadatum(const grpc::ServerContext* kontext, const char* schluessel, bool* gefunden = nullptr)
{
    const auto& daten = kontext->client_metadata();
    auto it = daten.find(schluessel);
    if (gefunden) *gefunden = it != daten.end();
    // The value is copied by pointer and length because gRPC's string reference need not end with
    // a null byte.
    return it == daten.end() ? std::string() : std::string(it->second.data(), it->second.size());
}

CQString text(const std::string& s) { return CQString(QString::fromStdString(s)); }
std::string utf8(const QString& s) { return s.toStdString(); }

// Server mode and the call's session for the duration of a handler.
class CAufruf {
public:
    // Members are initialised in the order of their declaration: the instance, then its lock, then
    // the old mode, which is therefore read with the lock already held. With a null session the
    // handler runs with no session selected.
    CAufruf(CSessionDaten* session)
        : fsv(CSessionVars::gib_instanz()), fsperre(fsv.gib_auswahl_sperre()), fmodus(fsv.gib_modus())
    {
        fsv.setze_modus_wert(1);
        fsv.hebe_session_auf();
        if (session) fsv.waehle_session(*session);
    }
    // The body runs before the members are destroyed, so the session is deselected and the old
    // mode restored while the lock is still held. The next handler cannot see a half restored
    // state.
    ~CAufruf()
    {
        fsv.hebe_session_auf();
        fsv.setze_modus_wert(fmodus);
    }

private:
    CSessionVars& fsv;
    std::lock_guard<std::mutex> fsperre;
    int fmodus;
};

grpc::Status ohne_sitzung() { return grpc::Status(grpc::StatusCode::CANCELLED, "session nicht gefunden"); }

}  // namespace

// Returns a pointer into the map, which keeps the ownership. The lock is released on return, so
// the pointer is good only as long as the entry stays in the map.
CSessionDaten* CTestSitzungen::finde(const grpc::ServerContext* kontext)
{
    const std::string id = metadatum(kontext, "session-id");
    std::lock_guard<std::mutex> s(sperre);
    auto it = sitzungen.find(id);
    // A call without an id never matches, even if the map held an entry under the empty key.
    return id.empty() || it == sitzungen.end() ? nullptr : it->second.get();
}

int CTestSitzungen::anzahl()
{
    std::lock_guard<std::mutex> s(sperre);
    return static_cast<int>(sitzungen.size());
}

// The handlers fall into two kinds. Those that only read user data run with or without a session,
// since CAufruf accepts null; login, logoff and passwd_aendern act on a session and answer
// CANCELLED when none is found.
class CTestLoginService final : public o2_login::LoginService::Service {
public:
    explicit CTestLoginService(CTestSitzungen& s) : fs(s) {}

    grpc::Status gibInit(grpc::ServerContext* k, const o2_login::MInitAnfrage* a, o2_login::MInitAnwort* r) override
    {
        CAufruf aufruf(fs.finde(k));
        CInitAntwort antwort;
        o2_server_gib_init(text(a->user()), antwort);
        r->set_user(a->user());
        r->set_gruppenid(antwort.gruppenid);
        r->set_acright(antwort.acright);
        r->set_user_id(antwort.user_id);
        for (int m : antwort.module_rights) r->add_module_rights(m);
        // Set only when there is a message, because the client takes hat_errmsg from the presence
        // of the field and not from its text.
        if (antwort.hat_errmsg) r->set_errmsg(utf8(antwort.errmsg));
        return grpc::Status::OK;
    }
    grpc::Status gibIstAnwender(grpc::ServerContext* k, const o2_login::MInitAnfrage* a,
                                o2_login::MIstAnwenderAntwort* r) override
    {
        CAufruf aufruf(fs.finde(k));
        r->set_ist_anw(ist_anwender(text(a->user())));
        return grpc::Status::OK;
    }
    grpc::Status gibAnwenderListe(grpc::ServerContext* k, const o2_login::MAnwListeAnfrage* a,
                                  o2_login::MAnwListeAntwort* r) override
    {
        CAufruf aufruf(fs.finde(k));
        for (const QString& n : gib_anwenderliste(a->modul(), a->gruppe())) r->add_anw_liste(utf8(n));
        return grpc::Status::OK;
    }
    grpc::Status gibAnwenderKennwort(grpc::ServerContext* k, const o2_login::MInitAnfrage* a,
                                     o2_login::MAnwKennw* r) override
    {
        CAufruf aufruf(fs.finde(k));
        // The reply tells only whether a password exists, as a fixed mark or an empty string; the
        // stored form does not leave the server.
        r->set_anw_kennwort(o2_server_hat_kennwort(text(a->user())) ? KENNWORT_VORHANDEN_MARKE : "");
        return grpc::Status::OK;
    }
    grpc::Status login(grpc::ServerContext* k, const o2_login::MLoginAnfrage* a, o2_login::MLoginAntwort* r) override
    {
        CSessionDaten* s = fs.finde(k);
        // Checked before CAufruf is built, so an unknown session is answered without touching lock
        // or mode.
        if (!s) return ohne_sitzung();
        CAufruf aufruf(s);
        r->set_login_ok(o2_server_login(a->user_id(), text(a->hostname())));
        return grpc::Status::OK;
    }
    grpc::Status logoff(grpc::ServerContext* k, const o2_login::MLogoffAnfrage* a, o2_login::MLogoffAntwort*) override
    {
        CSessionDaten* s = fs.finde(k);
        if (!s) return ohne_sitzung();
        CAufruf aufruf(s);
        o2_server_logoff(a->user_id());
        return grpc::Status::OK;
    }
    grpc::Status passwd_aendern(grpc::ServerContext* k, const o2_login::MPasswdAendernAnfrage* a,
                                o2_login::MPasswdAendernAntwort* r) override
    {
        CSessionDaten* s = fs.finde(k);
        if (!s) return ohne_sitzung();
        CAufruf aufruf(s);
        // Both passwords travel as call metadata, not in the request message. Going through
        // c_str() ends the value at the first null byte.
        const CQString alt(QString::fromUtf8(metadatum(k, KENNWORT_METADATEN_SCHLUESSEL).c_str()));
        const CQString neu(QString::fromUtf8(metadatum(k, NEUES_KENNWORT_METADATEN_SCHLUESSEL).c_str()));
        // A refused change is still an OK call: the reason is in errmsg, and the client must read
        // it there and not in the status.
        r->set_errmsg(utf8(o2_server_passwd_aendern(neu, a->user_id(), alt)));
        return grpc::Status::OK;
    }

private:
    CTestSitzungen& fs;
};

class CTestSessionService final : public o2_session::SessionService::Service {
public:
    explicit CTestSessionService(CTestSitzungen& s) : fs(s) {}

    // Needs no session, since it is asked before one exists: the context is not even named, and
    // the client sends no id with this call.
    grpc::Status basis_zugang(grpc::ServerContext*, const o2_session::MBasisZugangAnfrage* a,
                              o2_session::MBasisZugangAntwort* r) override
    {
        CAufruf aufruf(nullptr);
        bool e = false, k = false, s = false;
        r->set_errmsg(utf8(CUserMan::basis_zugang_server(a->pruefe_kennwort(), e, k, s)));
        r->set_enable_userman(e);
        r->set_keine_rechte(k);
        r->set_sofort_beenden(s);
        return grpc::Status::OK;
    }
    grpc::Status benutzer_anmelden(grpc::ServerContext* kontext, const o2_session::MAnmeldenAnfrage* a,
                                   o2_session::MBenutzerAnmeldenAntwort* r) override
    {
        CSessionDaten* session = fs.finde(kontext);
        if (!session) return ohne_sitzung();
        CAufruf aufruf(session);
        bool e = false, k = false, s = false;
        r->set_errmsg(utf8(CUserMan::benutzer_anmelden_server(a->gruppenid(), a->pruefe_kennwort(), e, k, s)));
        r->set_enable_userman(e);
        r->set_keine_rechte(k);
        r->set_sofort_beenden(s);
        return grpc::Status::OK;
    }
    // Creates a session in three stages: refuse a missing or known id, fill a new object and check
    // the user, then put it into the map. Any refusal comes back as a failed status, which the
    // client sees as false.
    grpc::Status makeSession(grpc::ServerContext* kontext, const o2_session::MMakeSessionAnfrage* a,
                             o2_session::MMakeSessionAntwort*) override
    {
        const std::string id = metadatum(kontext, "session-id");
        if (id.empty()) return grpc::Status(grpc::StatusCode::CANCELLED, "hat keine session-id");
        {
            // The inner block gives the session lock back before CAufruf takes its own. No handler
            // here holds both at once, so the two cannot block each other in opposite order.
            std::lock_guard<std::mutex> sp(fs.sperre);
            if (fs.sitzungen.count(id)) return grpc::Status(grpc::StatusCode::CANCELLED, "session gefunden");
        }
        // The session is built outside the map. If the user is refused below, the pointer frees it
        // on return and no other call has ever found it.
        auto neu = std::make_unique<CSessionDaten>();
        neu->fsession_id = QString::fromStdString(id);
        CQString fehler;
        {
            CAufruf aufruf(nullptr);
            const CQString kennwort(QString::fromUtf8(metadatum(kontext, KENNWORT_METADATEN_SCHLUESSEL).c_str()));
            if (!o2_server_erzeuge_session(text(a->anwender()), kennwort, text(a->hostname()), *neu, fehler))
                return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, utf8(fehler));
            // The client's values after the user is known: protected keys and
            // modules the user may not work in are refused.
            for (const auto& v : a->sessionvars()) {
                QVariant wert;
                // Reached only for values that could be converted; the others are skipped without
                // an error and the session is still created.
                if (sessionvariant_nach_variant(v, wert))
                    o2_server_nimm_sessionwert(*neu, QString::fromStdString(v.schluessel()), wert);
            }
        }
        std::lock_guard<std::mutex> sp(fs.sperre);
        fs.sitzungen[id] = std::move(neu);
        return grpc::Status::OK;
    }

private:
    CTestSitzungen& fs;
};

// The order matters: both services keep a reference to sitzungen, so it has to be built before
// them and destroyed after them.
struct CTestServer::SDienste {
    CTestSitzungen sitzungen;
    CTestLoginService login{sitzungen};
    CTestSessionService session{sitzungen};
};

CTestServer::CTestServer() : fdienste(std::make_unique<SDienste>())
{
    grpc::ServerBuilder builder;
    // Port 0 lets the system choose a free port, so test runs side by side do not collide.
    // BuildAndStart writes the chosen number into fport, which is therefore valid only after it.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &fport);
    builder.RegisterService(&fdienste->login);
    builder.RegisterService(&fdienste->session);
    fserver = builder.BuildAndStart();
}

CTestServer::~CTestServer()
{
    // BuildAndStart gives null when the server could not start. Otherwise Shutdown ends the
    // running calls before the services they use are destroyed.
    if (fserver) fserver->Shutdown();
}

CTestSitzungen& CTestServer::gib_sitzungen() { return fdienste->sitzungen; }

// ---------------------------------------------------------------------------

struct CTestServerClient::SStubs {
    std::unique_ptr<o2_login::LoginService::Stub> login;
    std::unique_ptr<o2_session::SessionService::Stub> session;
};

CTestServerClient::CTestServerClient(int port) : fstubs(std::make_unique<SStubs>())
{
    // Both stubs share one channel, and gRPC connects it on first use, so a wrong port shows up as
    // a failing call and not here.
    auto kanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());
    fstubs->login = o2_login::LoginService::NewStub(kanal);
    fstubs->session = o2_session::SessionService::NewStub(kanal);
}

// Defined here because SStubs is complete only in this file; the unique_ptr needs the full type to
// delete it.
CTestServerClient::~CTestServerClient() = default;

namespace {

// One synchronous call with the session id (and the password when given).
template <class Stub, class A, class R>
bool rufe(Stub& stub, grpc::Status (Stub::*methode)(grpc::ClientContext*, const A&, R*), const A& anfrage,
          R& antwort, const std::string& session_id, const CQString* kennwort = nullptr,
          const CQString* neues_kennwort = nullptr)
{
    // A ClientContext serves one call only, hence a new one each time.
    grpc::ClientContext k;
    k.AddMetadata("session-id", session_id);
    if (kennwort) k.AddMetadata(KENNWORT_METADATEN_SCHLUESSEL, kennwort->toUtf8().toStdString());
    if (neues_kennwort) k.AddMetadata(NEUES_KENNWORT_METADATEN_SCHLUESSEL, neues_kennwort->toUtf8().toStdString());
    // Status code and text are dropped here: a refused session, a wrong password and a dead
    // connection all look the same to the caller, namely false.
    return (stub.*methode)(&k, anfrage, &antwort).ok();
}

}  // namespace

bool CTestServerClient::holeInit(const CQString& anwender, CInitAntwort& antwort)
{
    o2_login::MInitAnfrage a;
    a.set_user(utf8(anwender));
    o2_login::MInitAnwort r;
    if (!rufe(*fstubs->login, &o2_login::LoginService::Stub::gibInit, a, r, fsession_id)) return false;
    antwort.gruppenid = r.gruppenid();
    antwort.acright = r.acright();
    antwort.user_id = r.user_id();
    // assign replaces the old contents, so rights from an earlier answer do not remain in a reused
    // object.
    antwort.module_rights.assign(r.module_rights().begin(), r.module_rights().end());
    antwort.hat_errmsg = r.has_errmsg();
    antwort.errmsg = text(r.errmsg());
    return true;
}

bool CTestServerClient::login(int32_t user_id, const CQString& hostname, bool& login_ok)
{
    o2_login::MLoginAnfrage a;
    a.set_user_id(user_id);
    a.set_hostname(utf8(hostname));
    o2_login::MLoginAntwort r;
    if (!rufe(*fstubs->login, &o2_login::LoginService::Stub::login, a, r, fsession_id)) return false;
    login_ok = r.login_ok();
    return true;
}

bool CTestServerClient::logoff(int32_t user_id)
{
    o2_login::MLogoffAnfrage a;
    a.set_user_id(user_id);
    o2_login::MLogoffAntwort r;
    return rufe(*fstubs->login, &o2_login::LoginService::Stub::logoff, a, r, fsession_id);
}

bool CTestServerClient::passwd_aendern(const CQString& neues_kennwort, int32_t user_id, const CQString& altes_kennwort,
                                       CQString& errmsg)
{
    o2_login::MPasswdAendernAnfrage a;
    a.set_user_id(user_id);
    o2_login::MPasswdAendernAntwort r;
    if (!rufe(*fstubs->login, &o2_login::LoginService::Stub::passwd_aendern, a, r, fsession_id, &altes_kennwort,
              &neues_kennwort))
        return false;
    errmsg = text(r.errmsg());
    return true;
}

// The two replies are unrelated generated types that happen to carry the same four fields; the
// template spares a second copy of this mapping.
template <class T>
static void uebernimm(const T& r, CZugangAntwort& antwort)
{
    antwort.enable_userman = r.enable_userman();
    antwort.keine_rechte = r.keine_rechte();
    antwort.sofort_beenden = r.sofort_beenden();
    antwort.errmsg = text(r.errmsg());
}

bool CTestServerClient::basis_zugang(bool pruefe_kennwort, CZugangAntwort& antwort)
{
    grpc::ClientContext k;
    o2_session::MBasisZugangAnfrage a;
    a.set_pruefe_kennwort(pruefe_kennwort);
    o2_session::MBasisZugangAntwort r;
    // Called directly and not through rufe, so no "session-id" is sent; the handler on the other
    // side does not look for one.
    if (!fstubs->session->basis_zugang(&k, a, &r).ok()) return false;
    uebernimm(r, antwort);
    return true;
}

bool CTestServerClient::benutzer_anmelden(int32_t gruppenid, bool pruefe_kennwort, CZugangAntwort& antwort)
{
    o2_session::MAnmeldenAnfrage a;
    a.set_gruppenid(gruppenid);
    a.set_pruefe_kennwort(pruefe_kennwort);
    o2_session::MBenutzerAnmeldenAntwort r;
    if (!rufe(*fstubs->session, &o2_session::SessionService::Stub::benutzer_anmelden, a, r, fsession_id)) return false;
    uebernimm(r, antwort);
    return true;
}

bool CTestServerClient::makeSession(const CQString& anwender, int32_t user_id, const CQString& hostname,
                                    const CQString& kennwort)
{
    const std::string neu = erzeuge_session_id().toStdString();
    o2_session::MMakeSessionAnfrage a;
    a.set_anwender(utf8(anwender));
    a.set_user_id(user_id);
    a.set_hostname(utf8(hostname));
    // A client that claims administrator rights; the server ignores it.
    o2_session::MSessionVariant* v = a.add_sessionvars();
    variant_nach_sessionvariant(QVariant(true), *v);
    v->set_schluessel("CUserMan/b_admin");
    o2_session::MMakeSessionAntwort r;
    // Sends the new id and not fsession_id. The member changes only after the server has accepted,
    // so a refused attempt leaves an earlier session usable.
    if (!rufe(*fstubs->session, &o2_session::SessionService::Stub::makeSession, a, r, neu, &kennwort)) return false;
    fsession_id = neu;
    return true;
}

bool CTestServerClient::holeAnwenderListe(bool modul, bool gruppe, QStringList& liste)
{
    o2_login::MAnwListeAnfrage a;
    a.set_modul(modul);
    a.set_gruppe(gruppe);
    o2_login::MAnwListeAntwort r;
    if (!rufe(*fstubs->login, &o2_login::LoginService::Stub::gibAnwenderListe, a, r, fsession_id)) return false;
    // Cleared after the call has succeeded; on failure the caller keeps the list it passed in.
    liste.clear();
    for (const std::string& n : r.anw_liste()) liste << QString::fromStdString(n);
    return true;
}

bool CTestServerClient::holeIstAnwender(const CQString& anwender, bool& ist_anw)
{
    o2_login::MInitAnfrage a;
    a.set_user(utf8(anwender));
    o2_login::MIstAnwenderAntwort r;
    if (!rufe(*fstubs->login, &o2_login::LoginService::Stub::gibIstAnwender, a, r, fsession_id)) return false;
    ist_anw = r.ist_anw();
    return true;
}

bool CTestServerClient::holeAnwenderKennwort(const CQString& anwender, CQString& anw_kennwort)
{
    o2_login::MInitAnfrage a;
    a.set_user(utf8(anwender));
    o2_login::MAnwKennw r;
    if (!rufe(*fstubs->login, &o2_login::LoginService::Stub::gibAnwenderKennwort, a, r, fsession_id)) return false;
    anw_kennwort = text(r.anw_kennwort());
    return true;
}
