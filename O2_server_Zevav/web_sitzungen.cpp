/*
 * Logs web users in and off, tracks their session rows, blocks client addresses and renders the
 * two administration lists as HTML rows. Apart from logoff, which uses feigene, each operation
 * fetches a connection through verbindung() and gives up with a neutral result when there is none.
 * A login runs from lies_parameter through the password check and the searches for an active or
 * ended row to one INSERT or UPDATE, and only then enters fsitzungen. Later calls present the
 * token, which finde_sitzung turns into row id and user. A row counts as active while its logoff
 * is NULL or older than its login.
 */
#include "O2_server_Zevav/web_sitzungen.h"

#include "foundation/core/cbasis.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/rechte.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <iostream>

namespace {

// Looks the text up in the "COrvesta_server" translation context; Qt hands back the source text
// itself when no translation is loaded.
QString tr_web(const char* text) { return QCoreApplication::translate("COrvesta_server", text); }

ORV_RECORD_FUNKTION(web_klasse, "CWebSitzungen")

void melde(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte, const char* methode,
           const QString& tabelle)
{
    zeige_sql_fehler(abfrage, sql, werte, web_klasse(), CQString(methode), CQString(tabelle));
}

// Escapes the text for HTML, because addresses, URLs and user names are stored as received and
// would otherwise be read as markup in the lists; NULL becomes an empty cell.
QString zelle(const QVariant& wert) { return wert.isNull() ? QString() : wert.toString().toHtmlEscaped(); }

// The recognised login values; anzahl counts the non-empty assignments, not distinct names, and
// web_anmelden picks the login form by it.
struct SParameter {
    QString anwender;
    QString kennwort;
    QString sitzung;
    int anzahl = 0;
};

// name=value pairs joined by "&"; the value ends at a second "=". Values are
// taken as they stand; three non-empty assignments end the walk.
SParameter lies_parameter(const QString& text)
{
    SParameter p;
    for (const QString& teil : text.split(QLatin1Char('&'))) {
        // The check comes before the next pair is read, so a fourth pair can no longer overwrite a
        // value once three have been counted.
        if (p.anzahl >= 3) break;
        const int gleich = teil.indexOf(QLatin1Char('='));
        const QString name = gleich < 0 ? teil : teil.left(gleich);
        QString wert;
        if (gleich >= 0) {
            // Cuts the value at a second "=": in "sessionid=ab=cd" the signs stand at 9 and 12, so
            // mid(10, 2) gives "ab".
            const int zweites = teil.indexOf(QLatin1Char('='), gleich + 1);
            wert = zweites < 0 ? teil.mid(gleich + 1) : teil.mid(gleich + 1, zweites - gleich - 1);
        }
        QString* ziel = nullptr;
        if (name == QLatin1String("kolibrix"))
            ziel = &p.anwender;
        else if (name == QLatin1String("pelorb"))
            ziel = &p.kennwort;
        else if (name == QLatin1String("sessionid"))
            ziel = &p.sitzung;
        // Unknown names are dropped without counting, so extra parameters do not change which
        // login form is chosen.
        if (!ziel) continue;
        *ziel = wert;
        // An empty value is stored but not counted: "kolibrix=u&pelorb=w&sessionid=" gives 2 and
        // is handled as a login without a session id.
        if (!wert.isEmpty()) ++p.anzahl;
    }
    return p;
}

}  // namespace

// Pads with zeros on the left to 15 digits: 42 becomes "000000000000042". Longer numbers would not
// be cut, as the width is a minimum.
QString format_sitzungskennung(int id) { return QStringLiteral("%1").arg(id, 15, 10, QLatin1Char('0')); }

// std::endl flushes, so the line is visible at once even when standard output is redirected and
// buffered.
void konsolen_zeile(const QString& text) { std::cout << text.toStdString() << std::endl; }

CWebSitzungen::CWebSitzungen(CCDataBase* eigene, CDBDatenstruktur* struktur, FVerbindung verbindung,
                             FKennwort kennwort)
    : feigene(eigene), fstruktur(struktur), fverbindung(std::move(verbindung)), fkennwort(std::move(kennwort))
{
    // An empty kennwort falls back to the user administration's own check, so fkennwort can be
    // called later without a test. verbindung gets no such default and is tested on each use.
    if (!fkennwort)
        fkennwort = [](const QString& anwender, const QString& wort) {
            return o2_server_pruefe_kennwort(CQString(anwender), CQString(wort));
        };
}

std::shared_ptr<CCDataBase> CWebSitzungen::verbindung() const
{
    // Asks the function anew on each call. Callers keep the returned shared_ptr in a local
    // declared before their query, so the connection outlives the query that uses its raw pointer.
    return fverbindung ? fverbindung() : nullptr;
}

// Without a structure the name is empty; the public operations therefore test fstruktur before
// they build a statement.
QString CWebSitzungen::tabelle(unsigned id) const { return fstruktur ? QString(fstruktur->gib_tabellenname(id)) : QString(); }

QString CWebSitzungen::spalte(unsigned t, unsigned s) const
{
    const CDBTabelle* tab = fstruktur ? fstruktur->gib_tabelle(t) : nullptr;
    return tab ? QString(tab->gib_spaltenname(s)) : QString();
}

// The length limit handed to schreibe_feld_text: the column's own size if positive, otherwise the
// connection's standard length for the data type of typspalte. typspalte is a separate argument,
// so a column can borrow the type of another one in the same table.
int CWebSitzungen::laenge(unsigned t, unsigned s, unsigned typspalte, const CCDataBase& db) const
{
    const CDBTabelle* tab = fstruktur ? fstruktur->gib_tabelle(t) : nullptr;
    if (!tab) return 0;
    const int groesse = tab->gib_groesse(s, 0);
    return groesse > 0 ? groesse : db.gib_standardlaenge(tab->gib_datentyp(typspalte));
}

// The first value of a column in the rows whose other column equals wert;
// false without a row or on a failed statement (reported).
bool CWebSitzungen::erster_wert(CCDataBase& db, unsigned t, unsigned spalte_id, unsigned bedingung,
                                const QVariant& wert, const char* name, QVariant& ergebnis)
{
    // Only the table and column names from the structure are put into the text; wert is bound.
    // There is no ORDER BY, so with several matches the database decides which row comes first.
    const QString tab = tabelle(t);
    const CQString sql =
        CQString("SELECT %1 FROM %2 WHERE %3=?;").arg(spalte(t, spalte_id), tab, spalte(t, bedingung));
    CSqlFelder f;
    f.binde(wert);
    CSqlAbfrage abfrage(sql, f, &db);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, f, name, tab);
        return false;
    }
    // No row is an ordinary outcome and is not reported; ergebnis then keeps the value it had
    // before the call.
    if (!abfrage.next()) return false;
    db.protokolliere_sql_zeile(abfrage, 1, false);
    ergebnis = abfrage.value(0);
    return true;
}

// ---- block list ----

void CWebSitzungen::web_blockieren(const QString& adresse, const QString& url)
{
    // Records the address with URL and current time. Existing entries for the same address are not
    // looked for, so an address may appear in several rows.
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return;
    const QString t = tabelle(e_t_webblock);
    const QString idspalte = spalte(e_t_webblock, e_wb_i_rid);
    int id = -1;
    bool einfuegen = false;
    // Yields the row id and the way to write it: einfuegen true means a new row has to be
    // inserted, false that the row with this id is to be updated. A non-empty return is the error
    // text, and nothing is written then.
    const CQString fehler = db->NeuerDatensatz(CQString(t), CQString(idspalte), id, einfuegen);
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        CQCat::gib_instanz()->error(CQString(tr_web("Fehler beim Ermitteln einer neuen ID für Tabelle '%1'!").arg(t)));
        return;
    }
    CSqlFelder f;
    // The id is the first column of the INSERT, so it must be bound before the other fields; in
    // the UPDATE it stands in the WHERE clause and is bound last.
    if (einfuegen) f.binde(id);
    db->schreibe_feld_text(einfuegen, f, CQString(spalte(e_t_webblock, e_wb_s_webip)),
                           laenge(e_t_webblock, e_wb_s_webip, e_wb_s_weburl, *db), CQString(adresse));
    db->schreibe_feld_text(einfuegen, f, CQString(spalte(e_t_webblock, e_wb_s_weburl)),
                           laenge(e_t_webblock, e_wb_s_weburl, e_wb_s_weburl, *db), CQString(url));
    db->schreibe_feld_qdatetime(einfuegen, f, CQString(spalte(e_t_webblock, e_wb_v_webdate)),
                                QDateTime::currentDateTime(), false);
    CQString sql;
    if (einfuegen) {
        // f.spalten() and f.werte() start with a comma, which is why they can follow the id column
        // and its "?" directly.
        sql = CQString("INSERT INTO %1 (%2").arg(t, idspalte) + f.spalten() + ") VALUES (?" + f.werte() + ");";
    } else {
        // mid(1) drops that leading comma, which would be a syntax error straight after SET.
        sql = CQString("UPDATE %1 SET ").arg(t) + f.spalten().mid(1) + CQString(" WHERE %1=?;").arg(idspalte);
        f.binde(id);
    }
    CSqlAbfrage abfrage(sql, f, db.get());
    if (!abfrage.isActive())
        CQCat::gib_instanz()->error(CQString(tr_web("Fehler beim Schreiben einer neuen Zeile in Tabelle '%1'!").arg(t)));
}

bool CWebSitzungen::ist_client_gesperrt(const QString& adresse)
{
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return false;
    QVariant id;
    // The existence of a row with exactly this address decides; the id read is not used.
    return erster_wert(*db, e_t_webblock, e_wb_i_rid, e_wb_s_webip, adresse, "ist_client_gesperrt", id);
}

// ---- sessions ----

int CWebSitzungen::finde_sitzung(CCDataBase& db, const QString& sitzung, QString* anwender)
{
    // An empty token is turned away before the query, so it cannot match a row whose token column
    // is empty.
    if (sitzung.isEmpty() || !fstruktur) return -1;
    const QString t = tabelle(e_t_websession);
    const CQString sql = CQString("SELECT %1, %2 FROM %3 WHERE %4=?;")
                             .arg(spalte(e_t_websession, e_ws_i_rid), spalte(e_t_websession, e_ws_s_user), t,
                                  spalte(e_t_websession, e_ws_s_token));
    CSqlFelder f;
    f.binde(sitzung);
    CSqlAbfrage abfrage(sql, f, &db);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, f, "finde_sitzung", t);
        return -1;
    }
    if (!abfrage.next()) return -1;
    db.protokolliere_sql_zeile(abfrage, 2, false);
    // Hands out the user of the row whether the session is active or ended; callers that need a
    // live session go through gib_aktive_sitzung.
    if (anwender) *anwender = abfrage.value(1).toString();
    bool ok = false;
    // A row id that is not a number counts as no session; without ok, toInt would deliver 0, which
    // passes as a valid id.
    const int id = abfrage.value(0).toInt(&ok);
    return ok ? id : -1;
}

// The shared search behind ist_angemeldet and war_angemeldet. It appends conditions as needed and
// binds each value in the same step, because the "?" are filled by position: user, then address,
// then port. name only serves the error report.
int CWebSitzungen::suche(const char* name, const QString& anwender, const QString& adresse, int port, bool aktiv)
{
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return -1;
    const QString t = tabelle(e_t_websession);
    const QString login = spalte(e_t_websession, e_ws_v_login);
    const QString logoff = spalte(e_t_websession, e_ws_v_logoff);
    CSqlFelder f;
    f.binde(anwender);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                      .arg(spalte(e_t_websession, e_ws_i_rid), t, spalte(e_t_websession, e_ws_s_user));
    // A login later than the logoff means the row was taken up again. Login 10:00 with logoff
    // 09:30 is active; login 10:00 with logoff 10:30 is not.
    if (aktiv)
        sql += QStringLiteral(" AND (%1 IS NULL OR %2 > %1)").arg(logoff, login);
    else
        sql += QStringLiteral(" AND %1 IS NOT NULL").arg(logoff);
    // The address may be left out only in the active search. For ended sessions it is compared
    // even when empty, so a row is reused only for the address it was stored with.
    if (!aktiv || !adresse.isEmpty()) {
        sql += QStringLiteral(" AND %1=?").arg(spalte(e_t_websession, e_ws_s_webip));
        f.binde(adresse);
    }
    // Port 0 is a real condition; only negative values such as the -1 from web_anmelden leave the
    // port out.
    if (port >= 0) {
        sql += QStringLiteral(" AND %1=?").arg(spalte(e_t_websession, e_ws_i_webport));
        f.binde(port);
    }
    sql += QLatin1Char(';');
    CSqlAbfrage abfrage(CQString(sql), f, db.get());
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), f, name, t);
        return -1;
    }
    if (!abfrage.next()) return -1;
    db->protokolliere_sql_zeile(abfrage, 1, false);
    bool ok = false;
    const int id = abfrage.value(0).toInt(&ok);
    return ok ? id : -1;
}

int CWebSitzungen::ist_angemeldet(const QString& anwender, const QString& adresse, int port)
{
    return suche("ist_angemeldet", anwender, adresse, port, true);
}

// Asks only for a logoff time, so a row that was taken up again matches too. web_anmelden calls it
// after ist_angemeldet has found no active session of the user.
int CWebSitzungen::war_angemeldet(const QString& anwender, const QString& adresse, int port)
{
    return suche("war_angemeldet", anwender, adresse, port, false);
}

// Two counted values start a new login, three take up an existing session, any other number is
// refused. The password is checked before any session is looked up, so a wrong one reveals nothing
// about existing sessions. akzeptiert becomes false again on every later failure, and the return
// value is the valid token only when it stays true or an active session was found.
QString CWebSitzungen::web_anmelden(const QString& adresse, int port, const QString& parameter, bool& akzeptiert)
{
    akzeptiert = false;
    const SParameter p = lies_parameter(parameter);
    QString sitzung = p.sitzung;
    int id = -1;
    bool neues_token = true;
    const std::shared_ptr<CCDataBase> db = verbindung();

    if (p.anzahl == 2) {
        // The count alone does not prove that both names were given: user plus session id also
        // makes 2, and the empty password then refuses the login.
        akzeptiert = !p.kennwort.isEmpty() && fkennwort(p.anwender, p.kennwort);
        if (akzeptiert) {
            // Empty address and port -1 search across all clients, so a user has one active
            // session at a time, wherever it was opened.
            const int aktiv = ist_angemeldet(p.anwender, QString(), -1);
            if (aktiv >= 0) {
                // The user already has a session: its id, to be taken up
                // with the three-value form.
                akzeptiert = false;
                sitzung.clear();
                QVariant token;
                if (db && erster_wert(*db, e_t_websession, e_ws_s_token, e_ws_i_rid, aktiv, "web_anmelden", token))
                    sitzung = token.toString();
                return sitzung;
            }
        }
    } else if (p.anzahl == 3) {
        akzeptiert = !p.kennwort.isEmpty() && fkennwort(p.anwender, p.kennwort);
        if (akzeptiert) {
            // Only the user's own session is taken up.
            QString inhaber;
            // Three counted values can also come from a repeated name; sitzung is then possibly
            // empty, finde_sitzung gives -1 and the login is refused.
            id = db ? finde_sitzung(*db, p.sitzung, &inhaber) : -1;
            if (id < 0 || inhaber != p.anwender) {
                akzeptiert = false;
                id = -1;
            }
            // A session taken up keeps its token, so a client already holding it stays logged in.
            neues_token = false;
        }
    }
    // A refused login gives back the session id text from the parameters, which is empty if none
    // was sent.
    if (!akzeptiert) return sitzung;

    // With no row taken up, an ended row of the same user, address and port is reused; only when
    // that fails too does a new row get written.
    if (id < 0) id = war_angemeldet(p.anwender, adresse, port);
    if (!db || !fstruktur) {
        akzeptiert = false;
        return sitzung;
    }
    const QString t = tabelle(e_t_websession);
    const QString idspalte = spalte(e_t_websession, e_ws_i_rid);
    // Reusing an ended row still brings a fresh token, which replaces the stored one and makes the
    // old token unknown to finde_sitzung.
    const QString token = neues_token ? erzeuge_session_id() : p.sitzung;
    const QDateTime jetzt = QDateTime::currentDateTime();
    CSqlFelder f;
    CQString sql;
    if (id < 0) {
        bool einfuegen = false;
        const CQString fehler = db->NeuerDatensatz(CQString(t), CQString(idspalte), id, einfuegen);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            CQCat::gib_instanz()->error(
                CQString(tr_web("Fehler beim Ermitteln einer neuen ID für Tabelle '%1'!").arg(t)));
            akzeptiert = false;
            return sitzung;
        }
        // As in web_blockieren, the id is bound first for an INSERT and last for an UPDATE.
        if (einfuegen) f.binde(id);
        db->schreibe_feld_text(einfuegen, f, CQString(spalte(e_t_websession, e_ws_s_webip)),
                               laenge(e_t_websession, e_ws_s_webip, e_ws_s_user, *db), CQString(adresse));
        // The port is a number, so its column and value are appended by separate calls. Both must
        // stay together and in this place, or columns and bound values no longer line up.
        f.haenge_spalte_an(CQString(spalte(e_t_websession, e_ws_i_webport)));
        haenge_wert_an(einfuegen, f, platzhalter_text(), QVariant(port), CQString(QString::number(port)));
        db->schreibe_feld_text(einfuegen, f, CQString(spalte(e_t_websession, e_ws_s_user)),
                               laenge(e_t_websession, e_ws_s_user, e_ws_s_user, *db), CQString(p.anwender));
        db->schreibe_feld_qdatetime(einfuegen, f, CQString(spalte(e_t_websession, e_ws_v_login)), jetzt, false);
        db->schreibe_feld_text(einfuegen, f, CQString(spalte(e_t_websession, e_ws_s_status)),
                               laenge(e_t_websession, e_ws_s_status, e_ws_s_user, *db), CQString("login"));
        db->schreibe_feld_text(einfuegen, f, CQString(spalte(e_t_websession, e_ws_s_token)), 0, CQString(token));
        if (einfuegen) {
            sql = CQString("INSERT INTO %1 (%2").arg(t, idspalte) + f.spalten() + ") VALUES (?" + f.werte() + ");";
        } else {
            sql = CQString("UPDATE %1 SET ").arg(t) + f.spalten().mid(1) + CQString(" WHERE %1=?;").arg(idspalte);
            f.binde(id);
        }
        CSqlAbfrage abfrage(sql, f, db.get());
        if (!abfrage.isActive()) {
            CQCat::gib_instanz()->error(
                CQString(tr_web("Fehler beim Schreiben einer neuen Zeile in Tabelle '%1'!").arg(t)));
            akzeptiert = false;
            return sitzung;
        }
    } else {
        // Address, port, user and logoff stay as stored. The new login time alone makes the row
        // active again, because it is later than the old logoff; the last action is cleared since
        // it belonged to the earlier session.
        db->schreibe_feld_qdatetime(false, f, CQString(spalte(e_t_websession, e_ws_v_login)), jetzt, false);
        db->schreibe_feld_null(false, f, CQString(spalte(e_t_websession, e_ws_v_lastac)));
        db->schreibe_feld_text(false, f, CQString(spalte(e_t_websession, e_ws_s_status)),
                               laenge(e_t_websession, e_ws_s_status, e_ws_s_user, *db), CQString("login"));
        db->schreibe_feld_text(false, f, CQString(spalte(e_t_websession, e_ws_s_token)), 0, CQString(token));
        sql = CQString("UPDATE %1 SET ").arg(t) + f.spalten().mid(1) + CQString(" WHERE %1=?;").arg(idspalte);
        f.binde(id);
        CSqlAbfrage abfrage(sql, f, db.get());
        if (!abfrage.isActive()) {
            CQCat::gib_instanz()->error(CQString(tr_web("Fehler beim Update einer Zeile in Tabelle '%1'!").arg(t)));
            akzeptiert = false;
            return sitzung;
        }
    }
    // The console names the row, never the token.
    konsolen_zeile(QStringLiteral("Session %1 %2 %3").arg(adresse, p.anwender, format_sitzungskennung(id)));
    // Entered only after the row was written, so a failed login leaves no trace in the map; taking
    // up a session overwrites the entry of the same id.
    fsitzungen[id] = p.anwender;
    return token;
}

// Sets the logoff time and the status "rauswurf" or "logoff"; the row and its token stay. The time
// is what ends the session, the status is only text for the list.
bool CWebSitzungen::web_abmelden(const QString& sitzung, bool rauswurf)
{
    if (!feigene || !fstruktur || sitzung.isEmpty()) return false;
    const int id = finde_sitzung(*feigene, sitzung);
    if (id < 0) return false;
    const QString t = tabelle(e_t_websession);
    CSqlFelder f;
    feigene->schreibe_feld_qdatetime(false, f, CQString(spalte(e_t_websession, e_ws_v_logoff)),
                                     QDateTime::currentDateTime(), false);
    feigene->schreibe_feld_text(false, f, CQString(spalte(e_t_websession, e_ws_s_status)), 0,
                                CQString(rauswurf ? "rauswurf" : "logoff"));
    const CQString sql = CQString("UPDATE %1 SET ").arg(t) + f.spalten().mid(1) +
                         CQString(" WHERE %1=?;").arg(spalte(e_t_websession, e_ws_i_rid));
    f.binde(id);
    CSqlAbfrage abfrage(sql, f, feigene);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, f, "web_abmelden", t);
        return false;
    }
    // A statement can succeed without touching a row, for instance if the row vanished after the
    // lookup; the map entry is then kept and false returned.
    if (abfrage.numRowsAffected() < 1) return false;
    fsitzungen.erase(id);
    return true;
}

QString CWebSitzungen::gib_userlang(const QString& sitzung)
{
    const QString unbekannt = QStringLiteral("???");
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return unbekannt;
    QString anwender;
    if (finde_sitzung(*db, sitzung, &anwender) < 0 || anwender.isEmpty()) return unbekannt;
    QVariant sprache;
    if (!erster_wert(*db, e_t_user, e_us_s_userlang, e_us_s_username, anwender, "gib_userlang", sprache))
        return unbekannt;
    return sprache.toString();
}

// Applies the activity rule of suche to a single token, comparing the times here instead of in
// SQL. anwender is written only on success, so callers may rely on it only when the result is not
// -1.
int CWebSitzungen::gib_aktive_sitzung(const QString& sitzung, QString* anwender)
{
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return -1;
    QString name;
    const int id = finde_sitzung(*db, sitzung, &name);
    if (id < 0 || name.isEmpty()) return -1;
    QVariant login;
    QVariant logoff;
    if (!erster_wert(*db, e_t_websession, e_ws_v_login, e_ws_i_rid, id, "gib_aktive_sitzung", login) ||
        !erster_wert(*db, e_t_websession, e_ws_v_logoff, e_ws_i_rid, id, "gib_aktive_sitzung", logoff))
        return -1;
    const QDateTime an = login.toDateTime();
    const QDateTime ab = logoff.toDateTime();
    // A missing logoff is an invalid QDateTime and counts as still logged in. Equal times count as
    // logged off, since the login must be strictly later.
    if (!an.isValid() || (ab.isValid() && !(an > ab))) return -1;
    if (anwender) *anwender = name;
    return id;
}

// Updates by token directly, without looking up the row id. An unknown token changes no row and is
// not reported; only a failed statement is.
void CWebSitzungen::web_log_action(const QString& sitzung, const QString& aktion)
{
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur || sitzung.isEmpty()) return;
    const QString t = tabelle(e_t_websession);
    CSqlFelder f;
    db->schreibe_feld_qdatetime(false, f, CQString(spalte(e_t_websession, e_ws_v_lastac)),
                                QDateTime::currentDateTime(), false);
    db->schreibe_feld_text(false, f, CQString(spalte(e_t_websession, e_ws_s_status)),
                           laenge(e_t_websession, e_ws_s_status, e_ws_s_user, *db), CQString(aktion));
    const CQString sql = CQString("UPDATE %1 SET ").arg(t) + f.spalten().mid(1) +
                         CQString(" WHERE %1=?;").arg(spalte(e_t_websession, e_ws_s_token));
    f.binde(sitzung);
    CSqlAbfrage abfrage(sql, f, db.get());
    if (!abfrage.isActive()) melde(abfrage, sql, f, "web_log_action", t);
}

// ---- lists ----

// One table row per result row, of the columns from erste on; the row ids
// (column 0) into fid_liste. Empty on a failed statement (reported).
QString CWebSitzungen::html_zeilen(CCDataBase& db, const QString& tabelle, const QString& sql, int spalten,
                                   int erste, const char* name)
{
    CSqlAbfrage abfrage(CQString(sql), &db);
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), CSqlFelder(), name, tabelle);
        return QString();
    }
    QString ergebnis;
    while (abfrage.next()) {
        db.protokolliere_sql_zeile(abfrage, spalten, false);
        // Appends only; the public list methods clear fid_liste first, even when they then return
        // without a connection, so ids of an earlier list never remain.
        fid_liste.push_back(abfrage.value(0).toInt());
        ergebnis += QStringLiteral("<tr>");
        // spalten must equal the number of selected columns. With erste 1 the row id is kept from
        // the HTML but still goes into fid_liste.
        for (int i = erste; i < spalten; ++i) ergebnis += QStringLiteral("<td>%1</td>").arg(zelle(abfrage.value(i)));
        ergebnis += QStringLiteral("</tr>");
    }
    return ergebnis;
}

QString CWebSitzungen::gib_sitzungsliste(bool nur_aktive)
{
    fid_liste.clear();
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return QString();
    const QString t = tabelle(e_t_websession);
    // The order here is the column order of the table. The row id must stay first because
    // html_zeilen reads it from column 0, and the 8 passed below has to follow the length of this
    // array.
    const unsigned spalten[] = {e_ws_i_rid,   e_ws_s_webip,  e_ws_i_webport, e_ws_s_user,
                                e_ws_v_login, e_ws_v_lastac, e_ws_v_logoff,  e_ws_s_status};
    QStringList namen;
    for (unsigned s : spalten) namen << spalte(e_t_websession, s);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(namen.join(QLatin1Char(',')), t);
    // The same activity condition as in suche, here for all users; keep the two in step.
    if (nur_aktive)
        sql += QStringLiteral(" WHERE ((%1 Is Null) OR (%2 > %1))")
                   .arg(spalte(e_t_websession, e_ws_v_logoff), spalte(e_t_websession, e_ws_v_login));
    sql += QStringLiteral(" ORDER BY %1 ASC, %2 ASC;")
               .arg(spalte(e_t_websession, e_ws_s_user), spalte(e_t_websession, e_ws_i_rid));
    return html_zeilen(*db, t, sql, 8, 0, "gib_sitzungsliste");
}

QString CWebSitzungen::gib_web_blockliste()
{
    fid_liste.clear();
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return QString();
    const QString t = tabelle(e_t_webblock);
    const QString sql = QStringLiteral("SELECT %1,%2,%3,%4 FROM %5 ORDER BY %3 ASC, %2 ASC;")
                            .arg(spalte(e_t_webblock, e_wb_i_rid), spalte(e_t_webblock, e_wb_s_webip),
                                 spalte(e_t_webblock, e_wb_v_webdate), spalte(e_t_webblock, e_wb_s_weburl), t);
    // Four columns are read and three shown: address, date and URL. The id stays reachable through
    // fid_liste by row position.
    return html_zeilen(*db, t, sql, 4, 1, "gib_web_blockliste");
}

// Returns the link only if the token leads to a user whose right maps to 5; any failed step gives
// an empty text, so the caller can insert the result as it is.
QString CWebSitzungen::gib_adminlink(const QString& sitzung)
{
    const std::shared_ptr<CCDataBase> db = verbindung();
    if (!db || !fstruktur) return QString();
    QString anwender;
    if (finde_sitzung(*db, sitzung, &anwender) < 0 || anwender.isEmpty()) return QString();
    QVariant recht;
    if (!erster_wert(*db, e_t_user, e_us_s_right, e_us_s_username, anwender, "gib_adminlink", recht) ||
        recht_aus_kennung(CQString(recht.toString())) != 5)
        return QString();
    return QStringLiteral("<a href=\"./server_status.html\" target=\"_blank\">Admin</a>");
}
