// Client of the login and session services of kora_server: the two service
// clients, the making of the server session with the values that go with
// it, and the facade through which the desktop logs in and asks for rights
// (it is the desktop's CAnmeldeServerDienst).
#pragma once

#include "users/anmeldung/serverdienst.h"

#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"

#include <memory>
#include <string>

// Every method returns the answer (the caller's) or null after one debug
// line. Session id: as given, or fetched by the method where it has none.
class CSessionClient {
public:
    explicit CSessionClient(const std::shared_ptr<grpc::Channel>& channel);
    ~CSessionClient();

    // No session id.
    std::unique_ptr<o2_session::MBasisZugangAntwort> basis_zugang(bool pruefe_kennwort);
    std::unique_ptr<o2_session::MBenutzerAnmeldenAntwort> benutzer_anmelden(int gruppenid, bool pruefe_kennwort);
    // User, host, the session's control and session variables; the typed
    // password goes as the metadata "kennwort-bin".
    std::unique_ptr<o2_session::MMakeSessionAntwort> makeSession(const std::string& session_id,
                                                                 const QString& anwender, int user_id,
                                                                 const QString& hostname, const QString& kennwort);
    std::unique_ptr<o2_session::MGibNetzRechtAntwort> gib_netz_recht(const std::string& session_id,
                                                                     const o2_session::MGibNetzRechtAnfrage& a);
    std::unique_ptr<o2_session::MDarfAntwort> bdarf_lesen(const std::string& session_id,
                                                          const o2_session::MDarfAnfrage& a);
    std::unique_ptr<o2_session::MDarfAntwort> bdarf_nschreiben(const std::string& session_id,
                                                               const o2_session::MDarfAnfrage& a);
    std::unique_ptr<o2_session::MDarfAntwort> bdarf_sschreiben(const std::string& session_id,
                                                               const o2_session::MDarfAnfrage& a);
    std::unique_ptr<o2_session::MGruppeVorAntwort> aclright_ngruppe_vorhanden(const std::string& session_id,
                                                                              const o2_session::MGruppeVorAnfrage& a);

private:
    std::unique_ptr<o2_session::SessionService::Stub> fstub;
};

class CLoginClient {
public:
    explicit CLoginClient(const std::shared_ptr<grpc::Channel>& channel);
    ~CLoginClient();

    // These four run before any session: no session id.
    std::unique_ptr<o2_login::MInitAnwort> holeInit(const QString& anwender);
    std::unique_ptr<o2_login::MIstAnwenderAntwort> holeIstAnwender(const QString& anwender);
    std::unique_ptr<o2_login::MAnwListeAntwort> holeAnwenderListe(bool modul, bool gruppe);
    std::unique_ptr<o2_login::MAnwKennw> holeAnwenderKennwort(const QString& anwender);
    // Applies the answer's server values (schreibe_vars) before it returns.
    std::unique_ptr<o2_login::MLoginAntwort> login(const std::string& session_id, int user_id,
                                                   const QString& hostname);
    std::unique_ptr<o2_login::MLogoffAntwort> logoff(const std::string& session_id, int user_id);
    std::unique_ptr<o2_login::MMakeDBSessionAntwort> makeDBSession(const std::string& session_id);
    // The new password goes as the metadata "kennwort-neu-bin", the old
    // one, when given, as "kennwort-bin".
    std::unique_ptr<o2_login::MPasswdAendernAntwort> passwd_aendern(const std::string& session_id,
                                                                    const QString& neues_kennwort, int user_id,
                                                                    const QString* altes_kennwort = nullptr);

private:
    std::unique_ptr<o2_login::LoginService::Stub> fstub;
};

// The control variables of scope 3 (a password variable as "*******") and
// the session variables of the local section, but for those only the
// server sets.
void fuelle_steuervars(o2_session::MMakeSessionAnfrage& anfrage);
void fuelle_sessionvars(o2_session::MMakeSessionAnfrage& anfrage);
// Applies the server's values; a bad entry is logged and skipped. Password
// variables keep their value (the server holds only the mask).
void schreibe_vars(const o2_session::MSessionChanged& werte);

class CAnmeldeFassade : public CAnmeldeServerDienst {
public:
    static CAnmeldeFassade& gib_instanz();

    bool holeInit(const CQString& anwender, CInitAntwort& antwort) override;
    bool login(int32_t user_id, const CQString& hostname, bool& login_ok) override;
    bool logoff(int32_t user_id) override;
    bool passwd_aendern(const CQString& neues_kennwort, int32_t user_id, const CQString& altes_kennwort,
                        CQString& errmsg) override;
    bool basis_zugang(bool pruefe_kennwort, CZugangAntwort& antwort) override;
    bool benutzer_anmelden(int32_t gruppenid, bool pruefe_kennwort, CZugangAntwort& antwort) override;
    // A new session id first (in force also when the call fails); with an
    // answer the session flag of CSessionVars is set.
    bool makeSession(const CQString& anwender, int32_t user_id, const CQString& hostname,
                     const CQString& kennwort) override;
    bool holeAnwenderListe(bool modul, bool gruppe, QStringList& liste) override;
    bool holeIstAnwender(const CQString& anwender, bool& ist_anw) override;
    bool holeAnwenderKennwort(const CQString& anwender, CQString& anw_kennwort) override;

    // Rights: true with an answer (the output set), false without (output
    // as it was).
    bool gib_netz_recht(int netz_id, int gruppen_id, int& recht);
    bool bdarf_lesen(int netz_id, bool& darf);
    bool bdarf_nschreiben(int netz_id, bool& darf);
    bool bdarf_sschreiben(int netz_id, bool& darf);
    bool aclright_ngruppe_vorhanden(int gruppen_id, int& anzahl);

    CAnmeldeFassade(const CAnmeldeFassade&) = delete;
    CAnmeldeFassade& operator=(const CAnmeldeFassade&) = delete;

private:
    CAnmeldeFassade();
    ~CAnmeldeFassade() override;
    std::unique_ptr<CSessionClient> fsession_client;
    std::unique_ptr<CLoginClient> flogin_client;
};
