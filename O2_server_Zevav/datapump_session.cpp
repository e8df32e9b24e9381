/*
 * Creates, uses and ends the client sessions. makeSession checks the password and enters the
 * session under fsession_id; login, makeDBSession and logoff then work on the current session.
 * Logoff, idle timeout and the ending of all sessions meet in beende_session, which logs the user
 * off, removes the entry and frees his record locks. The session map, the times of last use and
 * the list of created ids describe the same sessions and have to be changed together.
 */
#include "O2_server_Zevav/cdatapump.h"

#include "O2_server_Zevav/datapump_variablen.h"
#include "O2_server_Zevav/grpcserver.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqcat.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/zeilensperre.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Printed in place of the session id in the log lines and the session dump, so the id itself is
// not written there.
const char* const VERDECKT = "...na-no...na-no...na-no...";

// The ids of the live client sessions in the order makeSession made them.
std::vector<std::string>& angelegte_sessions()
{
    // Built at the first call and kept until the process ends; every caller works on this one
    // list.
    static std::vector<std::string> ids;
    return ids;
}

// The steady clock does not follow changes of the system time, so setting the clock ends no
// session early. Only differences between two values mean anything.
long long jetzt_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

void info(const QString& zeile) { CQCat::gib_instanz()->info(CQString(zeile)); }
void warnung(const QString& zeile) { CQCat::gib_instanz()->warn(CQString(zeile)); }
// The session's header dump, at debug level.
void protokolliere_sitzung(const CSessionDaten& session)
{
    // The last character of the header text is left out; chopped(1) requires that there is one.
    CQCat::gib_instanz()->debug(CQString(session.gib_kopf_text().chopped(1)));
}

// The right is the position in the letter row: 0 gives R, 3 gives W, 7 gives F. Outside 0 to 7,
// KEIN_RECHT gives an empty text and other numbers a question mark.
QString rechtbuchstabe(int recht)
{
    static const char* const buchstaben = "RSNWGADF";
    if (recht >= 0 && recht <= 7) return QString(QChar::fromLatin1(buchstaben[recht]));
    return recht == KEIN_RECHT ? QString() : QStringLiteral("?");
}

// As long as no test session id is set, no session counts as the test session; without the first
// condition an empty id would match.
bool ist_testsession(const std::string& id)
{
    return !CDataPump::gib_testsession_id().empty() && id == CDataPump::gib_testsession_id();
}

// The record locks of faults and networks that the user holds, or without
// a user every one of them; the count per table is logged with meldung.
void gib_sperren_frei(const QString* anwender, const char* kontext, const QString& meldung)
{
    // A null pointer and an empty name differ: null means the locks of all users, an empty name
    // frees nothing.
    if ((anwender && anwender->isEmpty()) || !CImport::ist_datenbank_verbunden()) return;
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    if (verbindung == nullptr) return;
    const SZeilensperre sperren[] = {
        CImport::gib_stoerungssperre(),
        SZeilensperre{CIDataBase::gib_tabellenname(edbt_netze), CIDataBase::gib_spaltenname_netze(edbn_netzid),
                      CIDataBase::gib_spaltenname_netze(edbn_lock), CIDataBase::gib_spaltenname_netze(edbn_namelock)}};
    for (const SZeilensperre& s : sperren) {
        // A table or column without a name would give a broken statement, so that table is passed
        // over and the other still handled.
        if (s.tabelle.isEmpty() || s.lock_spalte.isEmpty() || s.name_spalte.isEmpty()) continue;
        CSqlFelder felder;
        CQString sql;
        if (anwender) {
            // The user name goes in as a bound value, so quotes in it cannot change the statement.
            // Only table and column names are put into the text.
            felder.binde(QVariant(*anwender));
            // Only the lock mark is cleared; the name column keeps its content, which is why the
            // mark has to be part of the condition.
            sql = CQString("UPDATE %1 SET %2=NULL WHERE ((%2='X') AND (%3=?));")
                      .arg(s.tabelle, s.lock_spalte, s.name_spalte);
        } else {
            sql = CQString("UPDATE %1 SET %2=NULL WHERE (%2='X');").arg(s.tabelle, s.lock_spalte);
        }
        CSqlAbfrage abfrage(sql, felder, verbindung);
        // A failed update is reported and the loop goes on with the next table. Zero rows, or -1
        // when the driver does not know the count, give no log line.
        if (!abfrage.isActive())
            CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString(kontext), s.tabelle);
        else if (abfrage.numRowsAffected() > 0)
            info(meldung.arg(abfrage.numRowsAffected()).arg(s.tabelle));
    }
}

}  // namespace

bool CDataPump::makeSession(const o2_session::MMakeSessionAnfrage& anfrage, o2_session::MMakeSessionAntwort&)
{
    // An id already in use is refused before anything is touched, so the existing session keeps
    // its user and values.
    if (fsessions.count(fsession_id) != 0) return false;
    const CQString anwender(text(anfrage.anwender()));
    // The typed password is checked here; user id, group and rights come
    // from the user table, never from the request.
    CSessionDaten neu(anwender);
    // The session is built in a local first and enters the map only after the check has succeeded;
    // a refused user leaves no entry behind.
    CQString fehler;
    if (!o2_server_erzeuge_session(anwender, CQString(text(fkennwort)), CQString(text(anfrage.hostname())), neu,
                                   fehler)) {
        warnung(QStringLiteral("makeSession(): Anwender '%1' abgelehnt: %2").arg(anwender, fehler));
        return false;
    }
    neu.fsession_id = QString::fromStdString(fsession_id);
    // Stays 0 until makeDBSession assigns a number.
    neu.fdb_session = 0;
    CSessionDaten& session = fsessions.emplace(fsession_id, neu).first->second;
    qDebug() << "makeSession(): Neue Session" << VERDECKT << "fuer User" << session.fanwender;
    // The test session is left out of the list, so the dump does not show it.
    if (!ist_testsession(fsession_id)) angelegte_sessions().push_back(fsession_id);
    // The idle time counts from here.
    fletzte_nutzung[fsession_id] = jetzt_ms();

    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.waehle_session(session);
    for (const o2_session::MSteuerVariant& var : anfrage.steuervars()) {
        const QString schluessel = text(var.schluessel());
        // A protected control variable is skipped with a log line; the remaining ones are still
        // taken and the session is still made.
        if (ist_geschuetzte_steuervar(schluessel)) {
            qDebug() << "makeSession(): Steuervariable" << schluessel << "vom Client nicht übernommen";
            continue;
        }
        QVariant wert;
        nimm_wert(var, wert);
        session.setze_steuervar(schluessel, wert);
    }
    for (const o2_session::MSessionVariant& var : anfrage.sessionvars()) {
        QVariant wert;
        nimm_wert(var, wert);
        const QString schluessel = text(var.schluessel());
        // A refused session value is only logged as well, it does not make the call fail.
        if (!o2_server_nimm_sessionwert(session, schluessel, wert))
            qDebug() << "makeSession(): Sessionvariable" << schluessel << "vom Client nicht übernommen";
    }
    protokolliere_sitzung(session);
    info(sv.pruefe_kompatibilitaet());
    // Set last, once the client's values are in the session.
    sv.setze_session_aktiv(true);
    return true;
}

bool CDataPump::login(const o2_login::MLoginAnfrage& anfrage, o2_login::MLoginAntwort& antwort)
{
    // A missing session is answered with login_ok false, but the call itself still returns true.
    CSessionDaten* session = gib_aktuelle_session();
    if (session == nullptr) {
        antwort.set_login_ok(false);
        return true;
    }
    const int32_t user_id = anfrage.user_id();
    const CQString hostname(text(anfrage.hostname()));
    info(QStringLiteral("login(): Session %1 User id: %2 Host: %3")
             .arg(QString::fromLatin1(VERDECKT))
             .arg(user_id)
             .arg(hostname));
    bool ok = true;
    // Without user management there is nothing to look up: ok stays true and only the host is
    // recorded.
    if (mit_benutzerverwaltung()) {
        int gruppe = -1;
        int recht = KEIN_RECHT;
        int gespeichert = -1;
        // An error here is only a warning. Whether the login succeeds is decided by
        // o2_server_login below.
        const CQString fehler = o2_server_gib_meine_daten_login(CQString(session->fanwender), gruppe, recht, gespeichert);
        if (!fehler.isEmpty()) warnung(QStringLiteral("login(): Fehler: ") + fehler);
        info(QStringLiteral("login(): gruppendid %1 acright %2").arg(gruppe).arg(rechtbuchstabe(recht)));
        // Group and rights from the table into the session (and so into the
        // reply's changes), login mark and host: for the stored id of the
        // session's user, whatever id the request names.
        ok = o2_server_login(gespeichert, hostname);
        if (gespeichert != user_id)
            info(QStringLiteral("login(): User id geändert von %1 auf %2").arg(user_id).arg(gespeichert));
        // makeSession wrote the same values already: the reply carries them
        // all the same, the client takes its rights from it.
        if (ok)
            for (auto it = session->fsessionvars.cbegin(); it != session->fsessionvars.cend(); ++it)
                if (ist_geschuetzter_sessionwert(it.key())) session->markiere_sessionvar_geaendert(it.key());
    }
    // A failed login leaves the host of the session as it was.
    if (ok) session->fhost = hostname;
    antwort.set_login_ok(ok);
    protokolliere_sitzung(*session);
    return true;
}

bool CDataPump::logoff(const o2_login::MLogoffAnfrage& anfrage, o2_login::MLogoffAntwort&)
{
    const CSessionDaten* session = gib_aktuelle_session();
    info(QStringLiteral("logoff(): Session %1 User id: %2").arg(QString::fromLatin1(VERDECKT)).arg(anfrage.user_id()));
    // Without a session there is nothing left to end, and that counts as success.
    if (session == nullptr) return true;
    protokolliere_sitzung(*session);
    // The session's own user is left out because beende_session logs him off. With user id 7 in
    // the session, a request for 7 or -1 only ends this session; a request for 9 also logs off
    // user 9. The calling session ends in each case.
    if (mit_benutzerverwaltung() && anfrage.user_id() != -1 && anfrage.user_id() != session->fanwender_id)
        o2_server_logoff(anfrage.user_id());  // an administrator logs another user off
    info(QStringLiteral("logoff(): Session %1 wird entfernt").arg(QString::fromLatin1(VERDECKT)));
    beende_session(fsession_id);
    return true;
}

bool CDataPump::makeDBSession(const o2_login::MMakeDBSessionAnfrage&, o2_login::MMakeDBSessionAntwort& antwort)
{
    CSessionDaten* session = gib_aktuelle_session();
    if (session == nullptr) {
        antwort.set_session_id(0);
        return false;
    }
    int nummer = 0;
    CIDataBase* db = gib_zevav_datenbank();
    // A missing database or a failed call sets the number back to 0, whatever make_session wrote
    // into it. The method still returns true, so the caller has to look at the number.
    if (db == nullptr || !db->make_session(nummer, CQString(session->fanwender))) nummer = 0;
    session->fdb_session = nummer;
    antwort.set_session_id(static_cast<uint32_t>(nummer));
    return true;
}

bool CDataPump::passwd_aendern(const o2_login::MPasswdAendernAnfrage& anfrage, const std::string& neues_kennwort,
                               o2_login::MPasswdAendernAntwort& antwort)
{
    // The old password came as "kennwort-bin" for the server's check.
    const CQString fehler =
        o2_server_passwd_aendern(CQString(text(neues_kennwort)), anfrage.user_id(), CQString(text(fkennwort)));
    // A refusal travels as text in the reply; the return value is true either way.
    antwort.set_errmsg(fehler.toUtf8().toStdString());
    return true;
}

bool CDataPump::basis_zugang(const o2_session::MBasisZugangAnfrage& anfrage, o2_session::MBasisZugangAntwort& antwort)
{
    // The flags and the text go into the reply on failure too. Unlike passwd_aendern, the return
    // value follows the error text: false as soon as there is one.
    bool userman = false, keine_rechte = false, beenden = false;
    const CQString fehler = CUserMan::basis_zugang_server(anfrage.pruefe_kennwort(), userman, keine_rechte, beenden);
    antwort.set_enable_userman(userman);
    antwort.set_keine_rechte(keine_rechte);
    antwort.set_sofort_beenden(beenden);
    antwort.set_errmsg(fehler.toUtf8().toStdString());
    return fehler.isEmpty();
}

bool CDataPump::benutzer_anmelden(const o2_session::MAnmeldenAnfrage& anfrage,
                                  o2_session::MBenutzerAnmeldenAntwort& antwort)
{
    bool userman = false, keine_rechte = false, beenden = false;
    // Differs from basis_zugang by the group id taken from the request; reply and return value
    // follow the same rule.
    const CQString fehler = CUserMan::benutzer_anmelden_server(anfrage.gruppenid(), anfrage.pruefe_kennwort(), userman,
                                                               keine_rechte, beenden);
    antwort.set_enable_userman(userman);
    antwort.set_keine_rechte(keine_rechte);
    antwort.set_sofort_beenden(beenden);
    antwort.set_errmsg(fehler.toUtf8().toStdString());
    return fehler.isEmpty();
}

bool CDataPump::debugFetchAllSessionData(const o2_session::MFetchAllSessReq&, o2_session::MFetchAllSessRep& antwort)
{
    // Only the test session gets the dump, since it shows users, hosts and variables of the other
    // sessions.
    if (!ist_testsession(fsession_id)) return false;
    QString dump;
    dump.reserve(6144);
    int n = 0;
    // Walks the list and not the map, to keep the order of creation. Ids without a session are
    // skipped before counting, so the numbers have no gaps.
    for (const std::string& id : angelegte_sessions()) {
        const auto it = fsessions.find(id);
        if (it == fsessions.end()) continue;
        const CSessionDaten& s = it->second;
        ++n;
        dump += QStringLiteral("================= #%1 %2 ===========================================\n")
                    .arg(n)
                    .arg(QString::fromLatin1(VERDECKT));
        dump += QStringLiteral("User      : ") + s.fanwender + "\n";
        dump += QStringLiteral("User id   : ") + QString::number(s.fanwender_id) + "\n";
        dump += QStringLiteral("Host      : ") + s.fhost + "\n";
        dump += QString(62, QChar('-')) + "\n";
        dump += s.gib_steuervars_text();
        dump += s.gib_sessionvars_text();
        dump += QStringLiteral("================= Ende #%1 =============================================================\n")
                    .arg(n);
    }
    antwort.set_allsessdta(dump.toUtf8().toStdString());
    antwort.set_noofsess(n);
    return true;
}

// Ends one session; an unknown id does nothing. The id is a reference still read after the entry
// is erased, so callers must not pass the key inside fsessions itself: they pass fsession_id or a
// copy.
void CDataPump::beende_session(const std::string& id)
{
    const auto it = fsessions.find(id);
    if (it == fsessions.end()) return;
    CSessionDaten& session = it->second;
    // The logoff needs the session selected and still in the map, so it comes before the erase. A
    // negative user id has no user to log off.
    if (mit_benutzerverwaltung() && session.fanwender_id >= 0) {
        CSessionVars::gib_instanz().waehle_session(session);
        o2_server_logoff(session.fanwender_id);
    }
    // The selection is reset while the entry still exists, so that it does not outlast the
    // session.
    setze_sessionauswahl_zurueck();
    // Copied, because the erase destroys the session and the name is needed for the locks.
    const QString anwender = session.fanwender;
    fsessions.erase(it);
    fletzte_nutzung.erase(id);
    // The list keeps live sessions only: it does not grow with every login,
    // and an id made again appears once.
    auto& ids = angelegte_sessions();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    // Locks name only the user: they stay while another session of his
    // lives.
    for (const auto& eintrag : fsessions)
        if (eintrag.second.fanwender == anwender && !ist_testsession(eintrag.first)) return;
    // Reached only when no other session of this user is left, the test session not counted. With
    // two sessions, ending the first returns above and ending the second frees the locks.
    gib_sperren_frei(&anwender, "beende_session", QStringLiteral("Session beendet: %1 Sperre(n) in %2 freigegeben"));
}

void CDataPump::gib_sperren_frueherer_laeufe_frei()
{
    // The null user frees every set lock, whoever holds it, so this belongs before the first
    // client session: later it would take locks from users at work.
    gib_sperren_frei(nullptr, "gib_sperren_frueherer_laeufe_frei",
                     QStringLiteral("Start: %1 Sperre(n) früherer Läufe in %2 freigegeben"));
    CIDataBase* db = gib_zevav_datenbank();
    if (db != nullptr && CImport::ist_datenbank_verbunden() && !db->gib_global_lock().isEmpty())
        db->global_lock(false, false, true);
}

void CDataPump::beende_leerlaufende_sessions()
{
    // Zero or a negative value switches the timeout off.
    if (fleerlauf_sekunden <= 0) return;
    const long long jetzt = jetzt_ms();
    // Collected first and ended afterwards, because beende_session erases from the map this loop
    // walks.
    std::vector<std::string> abgelaufen;
    for (const auto& eintrag : fsessions) {
        if (ist_testsession(eintrag.first)) continue;
        // emplace keeps a time already stored. A session without one starts at now and so cannot
        // expire in this pass.
        const auto nutzung = fletzte_nutzung.emplace(eintrag.first, jetzt).first;
        // Seconds against milliseconds, and strictly greater: with 60 seconds, 60000 ms still
        // lives and 60001 ms is ended.
        if (jetzt - nutzung->second > fleerlauf_sekunden * 1000) abgelaufen.push_back(eintrag.first);
    }
    for (const std::string& id : abgelaufen) {
        info(QStringLiteral("Session %1 nach %2 s ohne Aufruf beendet")
                 .arg(QString::fromLatin1(VERDECKT))
                 .arg(fleerlauf_sekunden));
        beende_session(id);
    }
    // The calling session is renewed only after the sweep, so a call arriving too late does not
    // rescue its session. The count check keeps an ended session from getting a new time entry.
    if (fsessions.count(fsession_id) != 0) fletzte_nutzung[fsession_id] = jetzt;
}

void CDataPump::beende_alle_sessions()
{
    // The ids are copied for the same reason as in the idle sweep. The test session is not ended
    // here.
    std::vector<std::string> ids;
    for (const auto& eintrag : fsessions)
        if (!ist_testsession(eintrag.first)) ids.push_back(eintrag.first);
    for (const std::string& id : ids) beende_session(id);
}
