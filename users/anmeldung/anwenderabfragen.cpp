/*
 * Looks up users, their passwords and contact data in the user table, and asks the login service
 * where the program runs as a client. The table lookups share one pattern: resolve the column
 * names through CBenutzerTabelle, give up if one is missing, run a query with bound values and
 * convert the text through the connection. An empty answer can therefore mean no data or a failed
 * read. The contact lookups end in lies_anwenderwert. The last part recodes the stored passwords
 * in one transaction when a command-line word asks for it.
 */
#include "users/anmeldung/anwenderabfragen.h"

#include "foundation/einstellungen/anmeldung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/rechte.h"
#include "users/anmeldung/benutzertabelle.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/serverdienst.h"
#include "users/anmeldung/sitzungsrechte.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QThread>

#include <set>

namespace {

KlassenId klasse() { return CAclUser::klassen_id(); }

// Holds the mark that the server sent for a user's password; frage_anwender_kennwort fills it and
// hat_anwender_kennwort tests it for being empty.
CQString& gemerktes_kennwort()
{
    static CQString text;
    return text;
}

bool& abteilungsspalte()
{
    static bool hat = false;
    return hat;
}

CQString text_anwendertabelle()
{
    return CQString(QCoreApplication::translate("CAnwenderListe", "Fehler beim Zugriff auf Anwendertabelle !"));
}

bool im_gui_thread()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the answer is false, so such a program does not touch the
    // cursor.
    return app && QThread::currentThread() == app->thread();
}

void wartecursor(bool an)
{
    if (im_gui_thread()) setze_wartecursor(an);
}

void logzeile_fehler() { CQCat::gib_instanz()->error(CQString("Fehler beim Zugriff auf Anwendertabelle")); }

// The critical box of the lookups (the error log outside the GUI thread).
void melde_tabellenfehler()
{
    // The cursor is reset before the box opens; callers that switched it on can return right after
    // this call.
    wartecursor(false);
    melde_box(EMeldeArt::kritisch, gib_programmname(), text_anwendertabelle());
}

}  // namespace

// Lists user names in name order, narrowed in two independent ways: modul keeps users allowed in
// the current program mode plus administrators, and gruppe keeps those with the current user's
// group and right. A missing column or a failed query gives an empty list.
QStringList gib_anwenderliste(bool modul, bool gruppe)
{
    QStringList liste;
    CBenutzerTabelle t(e_t_user);
    if (!t.ist_bereit()) return liste;
    const unsigned modus = gib_app_modus();
    // Mode 99999999 switches the module filter off, even when the caller asks for it.
    const bool filter = modul && modus != 99999999u;
    const CQString id = t.spalte(e_us_r_id);
    const CQString name = t.spalte(e_us_s_username);
    const CQString recht = t.spalte(e_us_s_right);
    const CQString gruppen_spalte = t.spalte(e_us_g_ggid);
    // Modes 0 to 4 are indexes into BV_MODUL_SPALTEN; the bound must be tested before the access,
    // since higher modes have no entry here.
    const CQString flag = filter && modus <= 4 ? t.spalte(BV_MODUL_SPALTEN[modus]) : CQString();
    if (id.isEmpty() || name.isEmpty() || recht.isEmpty() || gruppen_spalte.isEmpty()) return liste;
    // A flag column missing from the table ends with an empty list instead of showing users
    // unfiltered.
    if (filter && modus <= 4 && flag.isEmpty()) return liste;

    CQString sql = CQString("SELECT %1,%2").arg(id, name);
    int spalten = 2;
    if (filter) {
        // Modes without a flag column list only administrators.
        sql += CQString(",%1,%2").arg(modus <= 4 ? flag : recht, recht);
        spalten = 4;
    }
    sql += CQString(" FROM %1").arg(t.gib_name());
    CSqlFelder werte;
    if (gruppe) {
        sql += CQString(" WHERE ((%1=?) AND (%2=?))").arg(gruppen_spalte, recht);
        werte.binde(CUserMan::gib_meine_gruppenid());
        werte.binde(QString(recht_kennung(CUserMan::gib_my_right())));
    }
    sql += CQString(" ORDER BY %1 ASC;").arg(name);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "gib_anwenderliste", t.gib_name())) {
        logzeile_fehler();
        return QStringList();
    }
    CCDataBase* db = t.gib_verbindung();
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        protokolliere_zeile(db, abfrage, spalten);
        const CQString anwender = db->gib_text(abfrage.value(1));
        if (filter) {
            const bool admin = recht_aus_kennung(db->gib_text(abfrage.value(3))) == 5;
            const bool zugelassen = modus <= 4 ? db->gib_bool(abfrage.value(2), false) : false;
            // An administrator is listed even with the flag off. From mode 5 on zugelassen is
            // always false, and this line lets only administrators through.
            if (!zugelassen && !admin) continue;
        }
        if (anwender.isEmpty()) continue;
        liste << anwender;
    }
    return liste;
}

QStringList frage_anwenderliste(bool modul, bool gruppe)
{
    QStringList liste;
    // The service's return value is not evaluated; the caller gets what the call left in the list.
    // Outside a client the list is empty.
    if (ist_client()) gib_anmelde_serverdienst().holeAnwenderListe(modul, gruppe, liste);
    return liste;
}

bool ist_anwender(const CQString& anwender)
{
    if (!ist_bv_datenbank_offen()) return false;
    CBenutzerTabelle t(e_t_user);
    const CQString name = t.spalte(e_us_s_username);
    if (!t.ist_bereit() || name.isEmpty()) return false;
    CSqlFelder werte;
    werte.binde(anwender);
    const CQString sql = CQString("SELECT count(*) AS count FROM %1 WHERE (%2=?);").arg(t.gib_name(), name);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "ist_anwender", t.gib_name())) {
        logzeile_fehler();
        return false;
    }
    if (!abfrage.next()) return false;
    protokolliere_zeile(t.gib_verbindung(), abfrage, 1);
    bool ok = false;
    const int anzahl = abfrage.value(0).toInt(&ok);
    // The count must be readable as a number and at least 1. A failed query has already returned
    // false, so false does not prove that the name is free.
    return ok && anzahl >= 1;
}

bool frage_ist_anwender(const CQString& anwender)
{
    bool ist = false;
    // Reset after a failed call, so that a value half written by the service is not taken for an
    // answer.
    if (ist_client() && !gib_anmelde_serverdienst().holeIstAnwender(anwender, ist)) ist = false;
    return ist;
}

// Finds the stored spelling of a name. An exact match wins wherever it stands; otherwise the first
// match without regard to case counts, and the order by id makes that the lowest id. With "Lager"
// as id 1 and "lager" as id 2, "lager" gives the second and "LAGER" the first.
CQString gib_benutzername_aus_bv(const CQString& name)
{
    if (name.isEmpty() || !ist_bv_datenbank_offen()) return CQString();
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString spalte = t.spalte(e_us_s_username);
    if (!t.ist_bereit() || id.isEmpty() || spalte.isEmpty()) return CQString();
    // Compared here: the database's case folding may not know umlauts.
    const CQString sql = CQString("SELECT %1,%2 FROM %3 ORDER BY %1 ASC;").arg(id, spalte, t.gib_name());
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, CSqlFelder(), klasse(), "gib_benutzername_aus_bv", t.gib_name())) {
        logzeile_fehler();
        return CQString();
    }
    CCDataBase* db = t.gib_verbindung();
    CQString gefunden;
    while (abfrage.next()) {
        const CQString gespeichert = db->gib_text(abfrage.value(1));
        if (gespeichert == name) return gespeichert;
        if (gefunden.isEmpty() && QString::compare(gespeichert, name, Qt::CaseInsensitive) == 0) gefunden = gespeichert;
    }
    return gefunden;
}

// Returns the stored form as it is, without decoding it. The optional ok separates the empty
// results: false means that the table could not be read, true with an empty text means an unknown
// user or one without a password.
CQString gib_anwender_kennwort(const CQString& anwender, bool* ok)
{
    if (ok) *ok = false;
    if (!ist_bv_datenbank_offen()) return CQString();
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString kennwort = t.spalte(e_us_s_kennwort);
    const CQString name = t.spalte(e_us_s_username);
    if (!t.ist_bereit() || id.isEmpty() || kennwort.isEmpty() || name.isEmpty()) return CQString();
    CSqlFelder werte;
    werte.binde(anwender);
    const CQString sql = CQString("SELECT %1,%2 FROM %3 WHERE (%4=?);").arg(id, kennwort, t.gib_name(), name);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "gib_anwender_kennwort", t.gib_name())) {
        logzeile_fehler();
        return CQString();
    }
    // Set before the row is fetched, because finding no row is still a successful read.
    if (ok) *ok = true;
    if (!abfrage.next()) return CQString();
    // The record id only: the stored password never goes to the log.
    protokolliere_zeile(t.gib_verbindung(), abfrage, 1);
    return t.gib_verbindung()->gib_text(abfrage.value(1));
}

// A failed read gives the same false as a user without a password.
bool o2_server_hat_kennwort(const CQString& anwender) { return !gib_anwender_kennwort(anwender).isEmpty(); }

CQString frage_anwender_kennwort(const CQString& anwender)
{
    if (!ist_client()) return CQString();
    CQString marke;
    if (gib_anmelde_serverdienst().holeAnwenderKennwort(anwender, marke)) gemerktes_kennwort() = marke;
    // The caller gets this fixed text, not the mark, which stays in gemerktes_kennwort.
    return CQString("??");
}

bool hat_anwender_kennwort(const CQString& anwender)
{
    if (!ist_bv_datenbank_offen()) return false;
    frage_anwender_kennwort(anwender);
    return !gemerktes_kennwort().isEmpty();
}

// Handed out by reference, so other code can fill the list; gib_abteilungsliste then returns it as
// it stands while the flag of hat_abteilungsspalte is set.
QStringList& abteilungsliste()
{
    static QStringList liste;
    return liste;
}

bool hat_abteilungsspalte() { return abteilungsspalte(); }
void setze_abteilungsspalte(bool hat) { abteilungsspalte() = hat; }

// Rebuilds the department list from the user table on each call unless the flag says that the list
// is already provided. It is cleared first, so a missing column or a failed query leaves it empty
// rather than out of date.
QStringList gib_abteilungsliste()
{
    if (hat_abteilungsspalte()) return abteilungsliste();
    abteilungsliste().clear();
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString abteilung = t.spalte(e_us_s_abteilung);
    if (!t.ist_bereit() || id.isEmpty() || abteilung.isEmpty()) return abteilungsliste();
    wartecursor(true);
    const CQString sql = CQString("SELECT %1,%2 FROM %3;").arg(id, abteilung, t.gib_name());
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, CSqlFelder(), klasse(), "gib_abteilungsliste", t.gib_name())) {
        melde_tabellenfehler();
        return abteilungsliste();
    }
    std::set<QString> menge;
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        protokolliere_zeile(t.gib_verbindung(), abfrage, 2);
        // The set removes duplicates and sorts: "Vertrieb", "Einkauf", "Vertrieb" become
        // "Einkauf", "Vertrieb". Users without a department add one empty entry, which comes
        // first.
        menge.insert(t.gib_verbindung()->gib_text(abfrage.value(1)));
    }
    for (const QString& text : menge) abteilungsliste() << text;
    wartecursor(false);
    return abteilungsliste();
}

namespace {

// Reads one column of the user row whose key column equals the given value. beschrieben names the
// column that the table must have according to hat_spalte; without it the answer is empty and no
// error box appears. If several rows match, the first one delivered counts, and without ORDER BY
// the database decides which that is.
CQString lies_anwenderwert(const CQString& schluessel, int ergebnis_spalte, int schluessel_spalte,
                           unsigned beschrieben, const char* operation)
{
    if (schluessel.isEmpty()) return CQString();
    if (!ist_bv_datenbank_offen()) return CQString();
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString ergebnis = t.spalte(static_cast<unsigned>(ergebnis_spalte));
    const CQString schluesselname = t.spalte(static_cast<unsigned>(schluessel_spalte));
    if (!t.ist_bereit() || !t.hat_spalte(beschrieben) || id.isEmpty() || ergebnis.isEmpty() ||
        schluesselname.isEmpty())
        return CQString();
    wartecursor(true);
    CSqlFelder werte;
    werte.binde(schluessel);
    const CQString sql =
        CQString("SELECT %1,%2 FROM %3 WHERE (%4=?);").arg(id, ergebnis, t.gib_name(), schluesselname);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), operation, t.gib_name())) {
        melde_tabellenfehler();
        return CQString();
    }
    CQString text;
    if (abfrage.next()) {
        // Both columns are passed on for logging, the result included, so this function must not
        // be used to read the password column.
        protokolliere_zeile(t.gib_verbindung(), abfrage, 2);
        text = t.gib_verbindung()->gib_text(abfrage.value(1));
    }
    wartecursor(false);
    return text;
}

}  // namespace

// Reads any text column by any other one, not just the address; the column numbers decide. The
// lookups below differ only in the pair they pass.
CQString gib_anwender_email(const CQString& schluessel, int ergebnis_spalte, int schluessel_spalte)
{
    return lies_anwenderwert(schluessel, ergebnis_spalte, schluessel_spalte,
                             static_cast<unsigned>(ergebnis_spalte), "gib_anwender_email");
}

CQString gib_anwender_zu_langname(const CQString& langname)
{
    return gib_anwender_email(langname, e_us_s_username, e_us_s_userlang);
}

CQString gib_anwender_langname(const CQString& anwender)
{
    // Without an open database or without the long-name column the user name itself is returned,
    // so there is something to show. If the column exists but is empty for this user, the result
    // is empty.
    if (!ist_bv_datenbank_offen() || !CBenutzerTabelle(e_t_user).hat_spalte(e_us_s_userlang)) return anwender;
    return gib_anwender_email(anwender, e_us_s_userlang, e_us_s_username);
}

CQString gib_anwender_abteilung(const CQString& anwender)
{
    return gib_anwender_email(anwender, e_us_s_abteilung, e_us_s_username);
}

CQString gib_anwender_telefon(const CQString& anwender)
{
    return gib_anwender_email(anwender, e_us_s_telefon, e_us_s_username);
}

CQString gib_anwender_telefax(const CQString& anwender)
{
    return gib_anwender_email(anwender, e_us_s_telefax, e_us_s_username);
}

CQString gib_anwender_emailadresse(const CQString& anwender)
{
    return gib_anwender_email(anwender, e_us_s_email, e_us_s_username);
}

CQString gib_anwender_name(const CQString& email)
{
    // Reverses gib_anwender_emailadresse. Here the key column, not the result column, is the one
    // that must be described.
    return lies_anwenderwert(email, e_us_s_username, e_us_s_email, e_us_s_email, "gib_anwender_name");
}

// Returns the user name alone except in customer version 24, which appends phone and long name:
// "lager" with phone "12" and long name "Zentrallager" gives "lager, 12 Zentrallager". One filled
// value is enough for the addition, and an empty phone leaves two spaces after the comma.
CQString gib_bearbeiter_text(const CQString& anwender)
{
    CQString text = anwender;
    if (gib_ovmisc_kundenversion() != 24) return text;
    if (!gib_anwender_telefon(anwender).isEmpty() || !gib_anwender_langname(anwender).isEmpty()) {
        text += ", " + gib_anwender_telefon(anwender) + " " + gib_anwender_langname(anwender);
    }
    return text;
}

CQString gib_spaltentitel_anwender(int spalte)
{
    CBVDataBase* db = gib_bv_datenbank();
    if (!db) return CQString();
    std::shared_ptr<CDBDatenstruktur> beschreibung = db->gib_beschreibung();
    CDBTabelle* tabelle = beschreibung ? beschreibung->gib_tabelle(e_t_user) : nullptr;
    // A negative index means that the table description lacks this column; the title is then empty
    // and gib_gui_name is not asked.
    if (!tabelle || tabelle->gib_index(static_cast<unsigned>(spalte), false) < 0) return CQString();
    return tabelle->gib_gui_name(static_cast<unsigned>(spalte));
}

// ---------------------------------------------------------------------------
// Recoding of the stored passwords

namespace {

CQString tr_k(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

bool ist_neue_form(const CQString& gespeichert)
{
    // An empty password is not counted as new, so users without one do not block the recoding.
    return !gespeichert.isEmpty() && !CQKrypt::ist_hex_kodiert(gespeichert.toStdString());
}

}  // namespace

// Turns the older reversible password codings into hashes. It passes over the rows three times:
// refuse if one is already new, decode and hash in memory, then write. The returned text is empty
// on success and otherwise equals the message shown in the box, which fuehre_kodierungsworte_aus
// relies on.
CQString kodiere_anwenderkennwoerter_um()
{
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString kennwort = t.spalte(e_us_s_kennwort);
    if (!t.ist_bereit() || id.isEmpty() || kennwort.isEmpty()) return text_fehler_benutzerdaten();
    const CQString titel = tr_k("Fehler bei Kodierung der Nutzerpasswörter");
    QSqlDatabase qdb = t.gib_verbindung()->gib_qsqldatabase();
    if (!qdb.transaction()) {
        melde_box(EMeldeArt::kritisch, titel, text_anwendertabelle());
        return text_anwendertabelle();
    }
    // Every row is read once; nothing is written unless every row can be
    // recoded, and the writes go together or not at all.
    struct SZeile {
        int id;
        CQString gespeichert;
    };
    std::vector<SZeile> zeilen;
    {
        const CQString sql = CQString("SELECT %1,%2 FROM %3;").arg(id, kennwort, t.gib_name());
        CSqlAbfrage abfrage(t.gib_verbindung());
        if (!fuehre_sql_aus(abfrage, sql, CSqlFelder(), klasse(), "gib_anwender_kennwort", t.gib_name())) {
            qdb.rollback();
            melde_box(EMeldeArt::kritisch, titel, text_anwendertabelle());
            return text_anwendertabelle();
        }
        while (abfrage.next()) {
            if (!abfrage.isValid()) continue;
            protokolliere_zeile(t.gib_verbindung(), abfrage, 1);
            // The rows are collected first, so that the SELECT is finished before the updates
            // begin on the same connection.
            zeilen.push_back({abfrage.value(0).toInt(), t.gib_verbindung()->gib_text(abfrage.value(1))});
        }
    }
    for (const SZeile& zeile : zeilen) {
        // One row in the new form stops the whole run, because a hash cannot be decoded again. Of
        // three rows with one PBKDF2 form, none is changed.
        if (ist_neue_form(zeile.gespeichert)) {
            qdb.rollback();
            const CQString text = tr_k("Die Nutzerpasswörter sind bereits auf die neue Kodierung umgestellt worden.");
            melde_box(EMeldeArt::kritisch, titel, text);
            return text;
        }
    }
    std::vector<std::pair<int, CQString>> neu;
    for (const SZeile& zeile : zeilen) {
        // A user without a password stays without one; hashing the empty text would create a
        // stored password where there was none.
        if (zeile.gespeichert.isEmpty()) continue;
        CQString klar;
        try {
            klar = entschluessele_passwort(zeile.gespeichert);
        } catch (CFehlerBasis&) {
            klar.clear();
        }
        // A decoding error and an empty result are treated alike: the run ends with the row's id
        // in the message, so that this one user can be dealt with first.
        if (klar.isEmpty()) {
            qdb.rollback();
            const CQString text = tr_k("Das Kennwort des Anwenders mit der Id %1 ist nicht lesbar; "
                                       "es wurde nichts umgestellt.")
                                      .arg(zeile.id);
            melde_box(EMeldeArt::kritisch, titel, text);
            return text;
        }
        neu.emplace_back(zeile.id, erzeuge_kennwort_hash(klar));
    }
    const CQString sql = CQString("UPDATE %1 SET %2=? WHERE (%3=?);").arg(t.gib_name(), kennwort, id);
    for (const auto& [zeilen_id, form] : neu) {
        CSqlFelder werte;
        werte.binde(QString(form), CQString("'****'"), true);
        werte.binde(zeilen_id);
        CSqlAbfrage abfrage(t.gib_verbindung());
        if (!fuehre_sql_aus(abfrage, sql, werte, klasse(), "changeKennwort", t.gib_name())) {
            qdb.rollback();
            melde_box(EMeldeArt::kritisch, tr_k("Kennwort ändern"), text_anwendertabelle());
            return text_anwendertabelle();
        }
    }
    if (!qdb.commit()) {
        qdb.rollback();
        melde_box(EMeldeArt::kritisch, tr_k("Kennwort ändern"), text_anwendertabelle());
        return text_anwendertabelle();
    }
    return CQString();
}

// Acts on the recoding words of the command line. The result says only that one of the words was
// present, not that the recoding worked. Whole arguments are compared, so the _user word does not
// also trigger the plain one.
bool fuehre_kodierungsworte_aus(const QStringList& argumente)
{
    const bool alles = argumente.contains(QStringLiteral("convertencryptionmode"));
    const bool nur_anwender = argumente.contains(QStringLiteral("convertencryptionmode_user"));
    const bool nur_steuer = argumente.contains(QStringLiteral("convertencryptionmode_steuer"));
    bool umgestellt = false;
    if (alles || nur_anwender) umgestellt = kodiere_anwenderkennwoerter_um().isEmpty();
    // The setting follows the stored forms only after a complete recoding.
    erzeuge_anmelde_einstellungen();
    // The plain word sets the value only if the recoding returned an empty text; the _steuer word
    // sets it without touching a password, and the _user word alone leaves it as it was.
    // gib_gespeichertes_kennwort reads this setting to decide whether an older form is decoded.
    if (nur_steuer || (alles && umgestellt)) setze_einstellung_wert("/Orvesta/Hash_verschluesselung", E_JA);
    return alles || nur_anwender || nur_steuer;
}
