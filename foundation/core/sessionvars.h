// Process-wide store of session and control variables, access mode of the
// program (server or client of the server), reader of einstellungen_db.inf
// and the mapping of values to the variant messages of the protocol.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>

class CVariableBasis;

namespace o2_session {
class MSessionVariant;
class MSteuerVariant;
}  // namespace o2_session

// The session's copy of the server's component-tree selection; the server
// decides what its elements are.
using CKbAuswahl = QVariantList;

// One session: its user, host and the values of its variables.
class CSessionDaten {
public:
    explicit CSessionDaten(const QString& anwender = QString());

    void setze_steuervar(const QString& schluessel, const QVariant& wert);
    // Replaces an existing control variable; an unknown key changes nothing,
    // is named on standard output and gives false.
    bool aendere_steuervar(const QString& schluessel, const QVariant& wert);
    bool steuervar_gleich(const QString& schluessel, const QVariant& wert) const;

    bool setze_sessionvar(const QString& schluessel, const QVariant& wert);
    // Null QVariant when the key is absent; nothing is inserted.
    QVariant gib_sessionvar(const QString& schluessel) const;
    bool sessionvar_gleich(const QString& schluessel, const QVariant& wert) const;
    bool kennt_sessionvar(const QString& schluessel) const;

    void markiere_steuervar_geaendert(const QString& schluessel);
    void markiere_sessionvar_geaendert(const QString& schluessel);

    // false also empties the selection.
    void setze_kb_filter(bool an);
    bool kb_filter_aktiv() const;
    void setze_kb_auswahl(const CKbAuswahl& auswahl);
    const CKbAuswahl& gib_kb_auswahl() const;

    // Header dump to standard output.
    void gib_aus() const;
    // The lines of that dump.
    QString gib_kopf_text() const;
    QString gib_steuervars_text() const;
    QString gib_sessionvars_text() const;

    QString fsession_id;
    int32_t fanwender_id = -1;
    QString fhost;
    QString fanwender;
    int32_t fgruppen_id = 0;
    // Number of the session's electricity database session (0: none).
    int32_t fdb_session = 0;
    QMap<QString, QVariant> fsteuervars;
    QMap<QString, QVariant> fsessionvars;
    std::set<QString> fgeaenderte_steuervars;
    std::set<QString> fgeaenderte_sessionvars;
    bool fkb_filter = false;
    CKbAuswahl fkb_auswahl;
};

// The process-wide store. Mode 0: neither server nor client (tools);
// 1: inside kora_server; 2: OrvestaQt as client of the server.
//
// Inside the server the selected session is one process-wide value. The
// server holds gib_auswahl_sperre() from the moment it takes back the old
// selection and selects the request's session until it has taken the
// selection back after the request, so that requests select one at a time:
//
//     std::lock_guard<std::mutex> sperre(sv.gib_auswahl_sperre());
//     sv.hebe_session_auf();
//     if (bekannt) sv.waehle_session(tabelle[id]);
//     ... handle the request ...
//     sv.hebe_session_auf();
class CSessionVars {
public:
    static CSessionVars& gib_instanz();

    void setze_modus(bool ist_server);
    int gib_modus() const;
    bool ist_server_modus() const;
    bool ist_client_modus() const;
    // Tests only: sets the mode as it stands (0 puts the store back to
    // "not set").
    void setze_modus_wert(int modus);

    bool gib_session_aktiv() const;
    void setze_session_aktiv(bool aktiv);

    // Server: makes an entry of the server's session table current.
    void waehle_session(CSessionDaten& session);
    bool gib_session_gewaehlt() const;
    // Takes back the selection; the reference stays.
    void hebe_session_auf();
    // The selected session. Without any session ever selected this throws a
    // CFehler (programming error): callers test gib_session_gewaehlt first.
    CSessionDaten& gib_aktuelle_session();
    // Inside the server with a session selected: that session's logged-in
    // user (the user of the call, whatever names its client sent); else
    // null.
    const QString* gib_sitzungsanwender() const;
    std::mutex& gib_auswahl_sperre();

    // "O2 " + text + "\n" on standard output.
    static void melde_konsole(const QString& text);

    // These act on the current session; without one they do nothing.
    void setze_steuervar_aus_variable(const std::string& schluessel,
                                      const CVariableBasis& variable);
    void setze_steuervar(const std::string& schluessel, const QVariant& wert);
    void markiere_steuervar_geaendert(const std::string& schluessel);

    // Client or mode 0: "__self__"; server with a selected session: that
    // session (key marked changed); server without: "_server_".
    void setze_sessionvar(const QString& schluessel, const QVariant& wert);
    void setze_server_sessionvar(const QString& schluessel, const QVariant& wert);
    QVariant gib_server_sessionvar(const QString& schluessel) const;
    QVariant gib_aktuelle_sessionvar(const QString& schluessel) const;
    bool server_kennt_sessionvar(const QString& schluessel) const;
    bool aktuelle_kennt_sessionvar(const QString& schluessel) const;

    // A session variable as integer: mode 2 from "__self__"; mode 1 from the
    // selected session, else from "_server_"; 0 in mode 0 and for a missing
    // key.
    int gib_int(const QString& schluessel) const;
    // Mode 2: "__self__", and sent to the server while the session is active;
    // mode 1: the selected session (only a changed value, then marked
    // changed), else "_server_"; mode 0: nothing.
    void setze_int(const QString& schluessel, unsigned wert);
    // As gib_int, the value as yes/no (false in mode 0 and for a missing key).
    bool gib_bool(const QString& schluessel) const;
    // As setze_int, for a yes/no value and for any value.
    void setze_bool(const QString& schluessel, bool wert);
    void setze_wert(const QString& schluessel, const QVariant& wert);

    // Compares the client's values (current session) with the server's.
    QString pruefe_kompatibilitaet() const;

    CSessionDaten& gib_self() { return fself; }
    CSessionDaten& gib_server() { return fserver; }
    const CSessionDaten& gib_self() const { return fself; }
    const CSessionDaten& gib_server() const { return fserver; }

    CSessionVars(const CSessionVars&) = delete;
    CSessionVars& operator=(const CSessionVars&) = delete;

private:
    CSessionVars();

    int32_t fmodus = 0;
    bool fsession_aktiv = false;
    bool fsession_gewaehlt = false;
    CSessionDaten* faktuelle_session = nullptr;
    CSessionDaten fself;
    CSessionDaten fserver;
    std::mutex fauswahl_sperre;
};

// Counts every write of a session variable through the store and every
// change of the session it reads from (mode, selection, a new session
// object): a reader may keep a value it read while the count stays the same.
uint64_t gib_sessionvar_stand();

// Forwarding of session variables from the desktop client to its server
// session; the server client registers the sender. Without one nothing is
// sent (no server attached).
using FSessionvarSender = std::function<bool(const QString& schluessel, const QVariant& wert)>;
void setze_sessionvar_sender(FSessionvarSender sender);
// True while a service is registered.
bool ist_sessionvar_sender_gesetzt();

// Key/value pairs of <program folder>/system/einstellungen_db.inf; empty
// when the file cannot be read.
QMap<QString, QString> lese_einstellungen_db();
// The same for a given file.
QMap<QString, QString> lese_einstellungen_db(const QString& pfad);

// Value to message: null or invalid -> valid false, no value; a type no
// member can carry -> valid true, no value, result false.
bool variant_nach_steuervariant(const QVariant& wert, o2_session::MSteuerVariant& nachricht);
bool variant_nach_sessionvariant(const QVariant& wert, o2_session::MSessionVariant& nachricht);
// Message to value: valid false -> null value, true; no value set -> false.
bool steuervariant_nach_variant(const o2_session::MSteuerVariant& nachricht, QVariant& wert);
bool sessionvariant_nach_variant(const o2_session::MSessionVariant& nachricht, QVariant& wert);
