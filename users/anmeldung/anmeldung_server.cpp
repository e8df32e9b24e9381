/*
 * Carries out the server's part of the login: it checks a password against the user table, fills a
 * session with user, group and rights, and guards later requests. lies_kennwortzeile reads the
 * row, pruefe_zeile judges it through kennwort_passt and upgrades an older stored form, and
 * o2_server_erzeuge_session writes the result into the new session. Login, logoff and password
 * change start from lies_sitzungsnutzer, which reads the bound session's user afresh from the
 * table, so a changed right or a deleted user counts at the next such call.
 * richte_ersten_administrator_ein stands apart and needs no session.
 */
#include "users/anmeldung/anmeldung_server.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/benutzertabelle.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/sitzungsrechte.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <QSqlDatabase>

namespace {

KlassenId klasse() { return CUserMan::klassen_id(); }

const char* PBKDF2_PRAEFIX = "pbkdf2-sha256$";

bool gleich_konstante_zeit(const QByteArray& a, const QByteArray& b)
{
    // CRYPTO_memcmp takes a single length for both buffers, so unequal sizes must be sorted out
    // first or it would read past the shorter one.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

// Stored form, id and name of a user; false when the read failed.
struct SKennwortZeile {
    // Tells an unknown user apart from a failed read: lies_kennwortzeile returns true in the first
    // case and leaves this false.
    bool gefunden = false;
    int id = -1;
    CQString anwender;
    CQString gespeichert;
};

bool lies_kennwortzeile(const CQString& anwender, SKennwortZeile& zeile)
{
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString name = t.spalte(e_us_s_username);
    const CQString kennwort = t.spalte(e_us_s_kennwort);
    if (!t.ist_bereit() || id.isEmpty() || name.isEmpty() || kennwort.isEmpty()) return false;
    CSqlFelder werte;
    werte.binde(anwender);
    const CQString sql = CQString("SELECT %1,%2,%3 FROM %4 WHERE (%2=?);").arg(id, name, kennwort, t.gib_name());
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "pruefe_kennwort", t.gib_name())) return false;
    if (abfrage.next() && abfrage.isValid()) {
        zeile.gefunden = true;
        zeile.id = abfrage.value(0).toInt();
        // The name is taken from the row, not from the argument, so a session later carries the
        // spelling stored in the table.
        zeile.anwender = t.gib_verbindung()->gib_text(abfrage.value(1));
        zeile.gespeichert = t.gib_verbindung()->gib_text(abfrage.value(2));
    }
    return true;
}

bool schreibe_kennwort(int user_id, const CQString& form, const char* operation)
{
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString kennwort = t.spalte(e_us_s_kennwort);
    if (!t.ist_bereit() || id.isEmpty() || kennwort.isEmpty()) return false;
    CSqlFelder werte;
    // The bound values must follow the question marks: first the form, then the id. The form is
    // bound together with a masked text, since it is password material.
    werte.binde(QString(form), CQString("'****'"), true);
    werte.binde(user_id);
    const CQString sql = CQString("UPDATE %1 SET %2=? WHERE (%3=?);").arg(t.gib_name(), kennwort, id);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), operation, t.gib_name())) return false;
    // Zero rows means that no user has this id. Qt reports -1 when the driver cannot tell the
    // number, and that counts as written.
    return abfrage.numRowsAffected() != 0;
}

// Checks the password of a read row and replaces an older stored form.
bool pruefe_zeile(const SKennwortZeile& zeile, const CQString& kennwort)
{
    if (kennwort.isEmpty()) return false;
    if (!zeile.gefunden) {
        // As long as for a known user: the answer does not tell who exists.
        kennwort_blindpruefung(kennwort);
        return false;
    }
    if (!kennwort_passt(kennwort, zeile.gespeichert)) return false;
    // The upgrade happens here because the typed password is at hand only during a successful
    // check. If the write fails, the login still succeeds and the older form stays until the next
    // attempt; the failure goes to the log.
    if (braucht_neuen_kennwort_hash(zeile.gespeichert) &&
        !schreibe_kennwort(zeile.id, erzeuge_kennwort_hash(kennwort), "pruefe_kennwort")) {
        protokolliere_fehler(klasse(), "pruefe_kennwort",
                             CQString("Kennwort von \"%1\" konnte nicht neu gespeichert werden").arg(zeile.anwender));
    }
    return true;
}

const QString SCHLUESSEL_USER_ID = QStringLiteral("CAclUser/meine_user_id");

}  // namespace

// ---------------------------------------------------------------------------
// Session user and rights

bool kennwort_passt(const CQString& eingabe, const CQString& gespeichert)
{
    if (eingabe.isEmpty() || gespeichert.isEmpty()) return false;
    if (gespeichert.startsWith(QLatin1String(PBKDF2_PRAEFIX))) return pruefe_kennwort(eingabe, gespeichert);
    if (pruefe_kennwort(eingabe, gespeichert)) return true;  // digest form
    CQString klar;
    try {
        klar = entschluessele_passwort(gespeichert);
    } catch (CFehlerBasis&) {
        return false;
    } catch (...) {
        return false;
    }
    return !klar.isEmpty() && gleich_konstante_zeit(klar.toUtf8(), eingabe.toUtf8());
}

CQString text_altes_kennwort_falsch() { return CQString("Das alte Kennwort ist falsch !"); }

// Fills the output from the bound session and the user table. On false the output must not be
// used, although it may already hold the name. An id below 0, as given to sessions without user
// administration, is refused before the table is read.
bool lies_sitzungsnutzer(SSitzungsnutzer& nutzer)
{
    nutzer = SSitzungsnutzer();
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (!sv.gib_session_gewaehlt()) return false;
    CSessionDaten& session = sv.gib_aktuelle_session();
    nutzer.anwender = CQString(session.fanwender);
    if (nutzer.anwender.isEmpty() || session.fanwender_id < 0) return false;
    int gruppe = -1;
    int recht = KEIN_RECHT;
    int id = -1;
    const CQString text = o2_server_gib_meine_daten_login(nutzer.anwender, gruppe, recht, id);
    // A failed read refuses this request but keeps the session, so a short database fault does not
    // log anybody off. Only a missing row or another id ends the session below.
    if (!text.isEmpty() && text != text_anwender_nicht_gefunden()) return false;
    if (!text.isEmpty() || id != session.fanwender_id) {
        // The user's row is gone (or now belongs to another user).
        beende_sitzung(session);
        return false;
    }
    nutzer.user_id = id;
    nutzer.gruppen_id = gruppe;
    nutzer.recht = recht;
    return true;
}

// Writes the rights through CUserMan and setze_meine_user_id, which take no session argument. The
// overload below fills a session that is passed in, as o2_server_erzeuge_session needs for one
// that is still being made.
void schreibe_sitzungsrechte(const SSitzungsnutzer& nutzer)
{
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(nutzer.gruppen_id));
    CUserMan::setze_my_right(nutzer.recht);
    setze_meine_user_id(nutzer.user_id);
}

void schreibe_sitzungsrechte(CSessionDaten& session, const SSitzungsnutzer& nutzer)
{
    schreibe_rechte_in_sitzung(session, nutzer.gruppen_id, nutzer.recht);
    // This key begins with "CAclUser/", so ist_geschuetzter_sessionwert keeps clients from
    // overwriting it. Renaming it outside that prefix would lift the protection.
    session.setze_sessionvar(SCHLUESSEL_USER_ID, QVariant(static_cast<unsigned>(nutzer.user_id)));
}

// ---------------------------------------------------------------------------
// Service answers

void o2_server_gib_init(const CQString& anwender, CInitAntwort& antwort)
{
    antwort = CInitAntwort();
    std::vector<int> module;
    int gruppe = -1;
    int recht = KEIN_RECHT;
    int id = -1;
    const CQString text = gib_meine_daten_id(anwender, gruppe, recht, id, module);
    // The values are copied on failure too, so a caller has to look at hat_errmsg before using
    // them.
    antwort.gruppenid = gruppe;
    antwort.acright = recht;
    antwort.user_id = id;
    antwort.module_rights = module;
    if (!text.isEmpty()) {
        antwort.hat_errmsg = true;
        antwort.errmsg = text;
    }
}

bool ersetze_kennwortform(const CQString& anwender, const CQString& pbkdf2_form)
{
    // Refuses a form without the PBKDF2 prefix, so that a clear password or an older coding cannot
    // replace the stored one by this way.
    if (!pbkdf2_form.startsWith(QLatin1String(PBKDF2_PRAEFIX))) return false;
    SKennwortZeile zeile;
    return lies_kennwortzeile(anwender, zeile) && zeile.gefunden &&
           schreibe_kennwort(zeile.id, pbkdf2_form, "ersetze_kennwortform");
}

bool o2_server_pruefe_kennwort(const CQString& anwender, const CQString& kennwort)
{
    SKennwortZeile zeile;
    // A failed read and a wrong password both give false; a caller who must tell them apart needs
    // the text of o2_server_erzeuge_session.
    return lies_kennwortzeile(anwender, zeile) && pruefe_zeile(zeile, kennwort);
}

// Works in two reads: the first yields the password form, the second the group and the right.
// User, group and rights enter the session only after both have succeeded; the host is set at
// once, even when the login is refused later.
bool o2_server_erzeuge_session(const CQString& anwender, const CQString& kennwort, const CQString& hostname,
                               CSessionDaten& session, CQString& fehler)
{
    fehler.clear();
    session.fhost = hostname;
    if (!mit_benutzerverwaltung()) {
        // No user administration: no logins and no rights checks at all.
        session.fanwender = anwender;
        // With this id lies_sitzungsnutzer refuses the session, so login, logoff and password
        // change are not available to it.
        session.fanwender_id = -1;
        return true;
    }
    SKennwortZeile zeile;
    if (!lies_kennwortzeile(anwender, zeile)) {
        fehler = text_fehler_benutzerdaten();
        return false;
    }
    if (!pruefe_zeile(zeile, kennwort)) {
        protokolliere_warnung(klasse(), "makeSession", CQString("Anwender '%1' falsche Kennwortangabe").arg(anwender));
        // One text for an unknown user and for a wrong password, so the answer does not reveal
        // which names exist.
        fehler = CQString("Anmeldung abgelehnt");
        return false;
    }
    SSitzungsnutzer nutzer;
    nutzer.anwender = zeile.anwender;
    const CQString text = o2_server_gib_meine_daten_login(zeile.anwender, nutzer.gruppen_id, nutzer.recht, nutzer.user_id);
    // The rights must belong to the row whose password was checked. If the name was given to
    // another row between the two reads, say id 7 first and id 9 now, the login is refused.
    if (!text.isEmpty() || nutzer.user_id != zeile.id) {
        fehler = text.isEmpty() ? text_fehler_benutzerdaten() : text;
        return false;
    }
    session.fanwender = zeile.anwender;
    session.fanwender_id = nutzer.user_id;
    session.fgruppen_id = nutzer.gruppen_id;
    schreibe_sitzungsrechte(session, nutzer);
    return true;
}

bool o2_server_login(int32_t user_id, const CQString& hostname)
{
    SSitzungsnutzer nutzer;
    // The id from the request is only compared, never used to find the user: with user 7 bound, a
    // login for 8 is refused.
    if (!lies_sitzungsnutzer(nutzer) || nutzer.user_id != user_id) {
        protokolliere_warnung(klasse(), "login", CQString("login für Anwender-Id %1 abgelehnt").arg(user_id));
        return false;
    }
    schreibe_sitzungsrechte(nutzer);
    return login_mit_ergebnis(nutzer.user_id, hostname);
}

bool o2_server_logoff(int32_t user_id)
{
    SSitzungsnutzer nutzer;
    // Right 5 is the administrator's. A session of user 7 with right 3 may log off 7 but not 8;
    // with right 5 it may log off both.
    if (!lies_sitzungsnutzer(nutzer) || (nutzer.user_id != user_id && nutzer.recht != 5)) {
        protokolliere_warnung(klasse(), "logoff", CQString("logoff für Anwender-Id %1 abgelehnt").arg(user_id));
        return false;
    }
    logoff_mit_zeit(user_id);
    return true;
}

bool ist_geschuetzter_sessionwert(const QString& schluessel)
{
    // The two prefixes cover whole groups of keys, so a new server value is protected if it is
    // named under one of them. The comparison is case-sensitive.
    return schluessel.startsWith(QLatin1String("CUserMan/")) || schluessel.startsWith(QLatin1String("CAclUser/")) ||
           schluessel == QLatin1String("COVmisc/orvesta_admin");
}

bool o2_server_nimm_sessionwert(CSessionDaten& session, const QString& schluessel, const QVariant& wert)
{
    if (ist_geschuetzter_sessionwert(schluessel)) return false;
    if (schluessel == QLatin1String("COVmisc/app_modus")) {
        bool ok = false;
        const unsigned modul = wert.toUInt(&ok);
        // A value that is no number, such as "abc", leaves ok false and is refused. The module is
        // weighed against the rights held in the session, not against anything sent along with the
        // value.
        const bool erlaubt = ok && (modul == OVMISC_NICHT_GESETZT ||
                                    darf_modul(gib_sitzungsrechte(session), static_cast<int32_t>(modul)));
        if (!erlaubt) {
            protokolliere_warnung(klasse(), "nimm_sessionwert",
                                  CQString("Modul %1 für Anwender '%2' abgelehnt").arg(wert.toString(), session.fanwender));
            return false;
        }
    }
    session.setze_sessionvar(schluessel, wert);
    return true;
}

QString erzeuge_session_id()
{
    unsigned char bytes[16];
    // RAND_bytes returns 1 on success. Any other result throws, because an id from an unfilled
    // buffer could be guessed or repeated.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw CFehler(E_PROGRAMMIERFEHLER, klasse(), "erzeuge_session_id", "RAND_bytes failed!");
    }
    // The length is passed explicitly, since a random byte may be zero and would otherwise end the
    // text early.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// ---------------------------------------------------------------------------
// Password change and first administrator

CQString o2_server_passwd_aendern(const CQString& neu, int user_id, const CQString& altes_kennwort)
{
    CBVDataBase* db = gib_bv_datenbank();
    if (!db) return CQString("Keine CBVDataBase");
    CCDataBase* verbindung = db->gib_ccdb();
    if (!verbindung || !verbindung->ist_offen()) return CQString("Keine CCDataBase");
    const CQString tabellenfehler("Fehler beim Zugriff auf Anwendertabelle !");
    SSitzungsnutzer nutzer;
    if (!lies_sitzungsnutzer(nutzer)) return CQString("Kennwortänderung abgelehnt: keine gültige Sitzung");
    const bool eigener = nutzer.user_id == user_id;
    if (!eigener && nutzer.recht != 5) {
        return CQString("Kennwortänderung abgelehnt: nur das eigene Kennwort darf geändert werden");
    }
    if (neu.isEmpty()) return CQString("Ein leeres Kennwort ist nicht zulässig !");
    if (eigener) {
        SKennwortZeile zeile;
        if (!lies_kennwortzeile(nutzer.anwender, zeile) || !zeile.gefunden) return tabellenfehler;
        if (!zeile.gespeichert.isEmpty() && !kennwort_passt(altes_kennwort, zeile.gespeichert))
            return text_altes_kennwort_falsch();
    }
    if (!schreibe_kennwort(user_id, erzeuge_kennwort_hash(neu), "o2_server_passwd_aendern")) return tabellenfehler;
    return CQString();
}

// Creates the first user with right "A" together with a group, or changes nothing. The returned
// text is empty on success. Once a user with that right exists the function refuses, so it cannot
// be used to add a second one.
CQString richte_ersten_administrator_ein(const CQString& anwender, const CQString& kennwort)
{
    const CQString name_getrimmt = anwender.trimmed();
    if (name_getrimmt.isEmpty()) return CQString("Angabe für Anwender fehlt !");
    if (kennwort.isEmpty()) return CQString("Ein leeres Kennwort ist nicht zulässig !");
    if (ist_anwender(name_getrimmt)) return CQString("Der Anwender \"%1\" existiert bereits").arg(name_getrimmt);
    CBenutzerTabelle t(e_t_user);
    CBenutzerTabelle g(e_t_groups);
    const CQString us_id = t.spalte(e_us_r_id);
    const CQString us_name = t.spalte(e_us_s_username);
    const CQString us_kennwort = t.spalte(e_us_s_kennwort);
    const CQString us_recht = t.spalte(e_us_s_right);
    const CQString us_gruppe = t.spalte(e_us_g_ggid);
    const CQString gr_id = g.spalte(e_gr_r_id);
    const CQString gr_name = g.spalte(e_gr_s_grpname);
    if (!t.ist_bereit() || !g.ist_bereit() || us_id.isEmpty() || us_name.isEmpty() || us_kennwort.isEmpty() ||
        us_recht.isEmpty() || us_gruppe.isEmpty() || gr_id.isEmpty() || gr_name.isEmpty())
        return text_fehler_benutzerdaten();
    CCDataBase* db = t.gib_verbindung();
    QSqlDatabase qdb = db->gib_qsqldatabase();
    // Begun before the count of administrators, so that the check, the group and the user belong
    // to one transaction.
    if (!qdb.transaction()) return text_fehler_benutzerdaten();
    // Each failure after this point has to leave through this helper; a plain return would leave
    // the transaction open on the shared connection.
    auto abbruch = [&](const CQString& text) {
        qdb.rollback();
        return text;
    };
    {
        // The query lives only in this block, so it is released before the connection is used for
        // writing.
        CSqlFelder werte;
        werte.binde(QStringLiteral("A"));
        CSqlAbfrage abfrage(db);
        const CQString sql = CQString("SELECT count(*) FROM %1 WHERE (%2=?);").arg(t.gib_name(), us_recht);
        if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "richte_ersten_administrator_ein", t.gib_name()) ||
            !abfrage.next())
            return abbruch(text_fehler_benutzerdaten());
        if (abfrage.value(0).toInt() > 0) return abbruch(CQString("Es gibt bereits einen Anwenderverwalter"));
    }
    int gruppen_id = -1;
    {
        CSqlAbfrage abfrage(db);
        const CQString sql = CQString("SELECT %1 FROM %2 ORDER BY %1;").arg(gr_id, g.gib_name());
        if (!fuehre_sql_aus(abfrage, sql, CSqlFelder(), klasse(), "richte_ersten_administrator_ein", g.gib_name()))
            return abbruch(text_fehler_benutzerdaten());
        // The lowest existing group id is used: with groups 3 and 8 the new user joins 3. No row
        // leaves -1, and a group is then created.
        if (abfrage.next()) gruppen_id = abfrage.value(0).toInt();
    }
    if (gruppen_id < 0) {
        bool einfuegen = false;
        // NeuerDatensatz supplies the id and says how to write it: by INSERT when einfuegen is
        // true, otherwise by UPDATE of the row that already has this id. The user row below
        // follows the same scheme.
        if (!db->NeuerDatensatz(g.gib_name(), gr_id, gruppen_id, einfuegen).isEmpty())
            return abbruch(text_fehler_benutzerdaten());
        CSqlFelder werte;
        CQString sql;
        if (einfuegen) {
            sql = CQString("INSERT INTO %1 (%2,%3) VALUES (?,?);").arg(g.gib_name(), gr_id, gr_name);
            werte.binde(gruppen_id);
            werte.binde(QStringLiteral("Administratoren"));
        } else {
            sql = CQString("UPDATE %1 SET %2=? WHERE (%3=?);").arg(g.gib_name(), gr_name, gr_id);
            werte.binde(QStringLiteral("Administratoren"));
            werte.binde(gruppen_id);
        }
        CSqlAbfrage abfrage(db);
        if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "richte_ersten_administrator_ein", g.gib_name()))
            return abbruch(text_fehler_benutzerdaten());
    }
    int user_id = -1;
    bool einfuegen = false;
    if (!db->NeuerDatensatz(t.gib_name(), us_id, user_id, einfuegen).isEmpty())
        return abbruch(text_fehler_benutzerdaten());
    CSqlFelder felder;
    CQString zuweisungen;
    QStringList spalten{us_name, us_kennwort, us_recht, us_gruppe};
    QVariantList werte_liste{QString(name_getrimmt), QString(erzeuge_kennwort_hash(kennwort)), QStringLiteral("A"),
                             gruppen_id};
    for (unsigned s : BV_MODUL_SPALTEN) {
        const CQString spalte = t.spalte(s);
        // A module column missing from this table is skipped; the column list and the value list
        // must grow together, because they are matched by position.
        if (spalte.isEmpty()) continue;
        spalten << spalte;
        werte_liste << QStringLiteral("1");
    }
    CSqlFelder werte;
    CQString sql;
    if (einfuegen) {
        // The first question mark is for the id and one more follows per column: the four basic
        // columns alone give (?,?,?,?,?).
        sql = CQString("INSERT INTO %1 (%2,%3) VALUES (?%4);")
                  .arg(t.gib_name(), us_id, spalten.join(','), QString(",?").repeated(spalten.size()));
        werte.binde(user_id);
    } else {
        QStringList teile;
        for (const QString& s : spalten) teile << s + "=?";
        sql = CQString("UPDATE %1 SET %2 WHERE (%3=?);").arg(t.gib_name(), teile.join(','), us_id);
    }
    for (int i = 0; i < werte_liste.size(); ++i) {
        // Index 1 is the password hash, second in both lists, and is bound with a masked text.
        // Moving it in the lists means changing this index.
        if (i == 1)
            werte.binde(werte_liste[i], CQString("'****'"), true);
        else
            werte.binde(werte_liste[i]);
    }
    // In the UPDATE the id stands in the WHERE part and so comes last, while the INSERT has bound
    // it first.
    if (!einfuegen) werte.binde(user_id);
    CSqlAbfrage abfrage(db);
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "richte_ersten_administrator_ein", t.gib_name()))
        return abbruch(text_fehler_benutzerdaten());
    if (!qdb.commit()) return abbruch(text_fehler_benutzerdaten());
    return CQString();
}
