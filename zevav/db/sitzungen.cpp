// Sessions of the electricity database: the session rows, the global lock
// held on the own row, the list of its holders and the removal of a
// session's rows from a helper table. Every value is bound.
#include "zevav/db/cidatabase.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/model/stromglobal.h"

#include <QDateTime>

#include <atomic>
#include <limits>

namespace {

// Level of "PRAGMA synchronous" read when the own lock was set on SQLite;
// -1 while none is stored.
std::atomic<int> gespeichertes_synchronous{-1};
// SQLite's default level (FULL), restored when no level was stored.
constexpr int kSqliteStandardSynchronous = 2;
// The page cache of a bulk write under the own lock (KiB): the fault tables'
// indexes stay in memory instead of spilling mid-transaction. Taken only as
// far as pages are used, and given back with the lock.
constexpr int kSqliteMassenCacheKiB = 64 * 1024;
// "PRAGMA cache_size" before the own lock raised it; kKeinCache while none
// is stored.
constexpr long long kKeinCache = std::numeric_limits<long long>::min();
std::atomic<long long> gespeicherter_cache{kKeinCache};

struct SSitzungstabelle {
    CQString name;
    const CDBTabelle* tabelle = nullptr;
    CQString spalte(unsigned int enumerator) const { return tabelle->gib_spaltenname(enumerator); }
};

// The described session table; tabelle null without description.
SSitzungstabelle sitzungstabelle(const CDBDatenstruktur* struktur)
{
    SSitzungstabelle t;
    if (!struktur || !struktur->hat_tabelle(ei_t_session))
        return t;
    t.tabelle = struktur->gib_tabelle(ei_t_session);
    if (t.tabelle)
        t.name = struktur->gib_tabellenname(ei_t_session);
    return t;
}

bool ist_offen(CCDataBase* v) { return v && v->ist_offen(); }

// The calling thread's open connection with the described session table;
// null without either.
CCDataBase* offen_mit_tabelle(CIDataBase* db, SSitzungstabelle& t)
{
    CCDataBase* v = db->gib_verbindung();
    if (!ist_offen(v))
        return nullptr;
    t = sitzungstabelle(db->gib_datenstruktur());
    return t.tabelle ? v : nullptr;
}

// Runs the statement with its bound values; a failure is reported under
// funktion and the table.
bool fuehre_aus(CCDataBase* v, const CQString& sql, const CSqlFelder& werte,
                const char* funktion, const CQString& tabelle, int* zeilen = nullptr)
{
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(),
                                     CQString(funktion), tabelle);
        return false;
    }
    if (zeilen)
        *zeilen = abfrage.numRowsAffected();
    return true;
}

// DELETE of a session's rows (or of all rows) from a helper table whose
// names come from the caller: they must be plain SQL names.
bool loesche_zeilen(CCDataBase* v, const CQString& tabelle, const CQString& spalte,
                    bool alle_sitzungen, const char* funktion)
{
    if (!ist_offen(v))
        return false;
    if (!ist_sql_name(tabelle) || (!alle_sitzungen && !ist_sql_name(spalte))) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("%1: ungültiger Tabellen- oder Spaltenname '%2' '%3'")
                         .arg(QLatin1String(funktion), tabelle, spalte)));
        return false;
    }
    CSqlFelder werte;
    CQString sql = CQString(QStringLiteral("DELETE FROM %1").arg(tabelle));
    if (!alle_sitzungen) {
        sql += CQString(QStringLiteral(" WHERE %1=?").arg(spalte));
        werte.binde(QVariant(static_cast<qlonglong>(CIDataBase::gib_session_id())));
    }
    sql += CQString(";");
    return fuehre_aus(v, sql, werte, funktion, tabelle);
}

}  // namespace

bool CIDataBase::make_session(int& session_id, const CQString& anwender)
{
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return false;
    session_id = 0;
    pruefe_spalte_schema();
    const SSitzungstabelle t = sitzungstabelle(fdatenstruktur);
    if (!t.tabelle)
        return false;
    const unsigned int typ = t.tabelle->gib_datentyp(ei_d_s_seuser);
    const int laenge = t.tabelle->gib_groesse(ei_d_s_seuser, v->gib_standardlaenge(typ));
    const CQString id_spalte = t.spalte(ei_d_i_serid);

    int id = -1;
    bool einfuegen = false;
    if (!v->NeuerDatensatz(t.name, id_spalte, id, einfuegen).isEmpty())
        return false;

    CSqlFelder felder;
    if (einfuegen)
        beginne_insert(felder, id);
    schreibe_feld_text(einfuegen, felder, t.spalte(ei_d_s_seuser), laenge, anwender);
    const QDateTime jetzt = QDateTime::currentDateTime();
    schreibe_feld_datetime(einfuegen, felder, t.spalte(ei_d_u_setime),
                           jetzt.addMSecs(-jetzt.time().msec()), false);
    const CQString sql = einfuegen ? gib_insert_text(felder, t.name, id_spalte)
                                   : gib_update_text(felder, t.name, id_spalte, id);
    CSqlAbfrage abfrage(sql, felder, v, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString("make_session"),
                         t.name);
        return false;
    }
    session_id = id;
    return true;
}

bool CIDataBase::remove_session()
{
    SSitzungstabelle t;
    CCDataBase* v = offen_mit_tabelle(this, t);
    if (!v)
        return false;
    CSqlFelder werte;
    werte.binde(QVariant(static_cast<qlonglong>(fsession_id)));
    const CQString sql =
        CQString(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(t.name, t.spalte(ei_d_i_serid)));
    if (!fuehre_aus(v, sql, werte, "remove_session", t.name))
        return false;
    fsession_id = 0;
    return true;
}

bool CIDataBase::global_lock(bool setzen, bool fuer_anwender, bool alle)
{
    const bool eigene = setzen || (!fuer_anwender && !alle);
    if (eigene && fsession_id == 0)
        return false;
    SSitzungstabelle t;
    CCDataBase* v = offen_mit_tabelle(this, t);
    if (!v)
        return false;
    const CQString anwender = gib_anwender();
    const CQString sperre = t.spalte(ei_d_b_selock);

    CSqlFelder felder;
    if (eigene) {
        const QDateTime jetzt = QDateTime::currentDateTime();
        schreibe_feld_datetime(false, felder, t.spalte(ei_d_u_setime),
                               jetzt.addMSecs(-jetzt.time().msec()), false);
    }
    schreibe_feld_lock(false, felder, sperre, eigene && setzen);
    CQString sql = CQString(QStringLiteral("UPDATE %1 SET ").arg(t.name));
    const int anfang = sql.size();
    sql += felder.spalten();
    sql[anfang] = QLatin1Char(' ');
    if (eigene) {
        sql += CQString(QStringLiteral(" WHERE %1=?;").arg(t.spalte(ei_d_i_serid)));
        felder.binde(QVariant(static_cast<qlonglong>(fsession_id)));
    } else if (alle) {
        sql += CQString(QStringLiteral(" WHERE %1='X';").arg(sperre));
    } else {
        // Only the locks held under the current user's name.
        sql += CQString(QStringLiteral(" WHERE %1=? AND %2='X';")
                            .arg(t.spalte(ei_d_s_seuser), sperre));
        felder.binde(QVariant(QString(anwender)));
    }
    int zeilen = 0;
    if (!fuehre_aus(v, sql, felder, "global_lock", t.name, &zeilen))
        return false;

    if (!eigene) {
        CQCat::gib_instanz()->warn(
            alle ? CQString(QStringLiteral("Globale Datenbank Locks entfernt von %1").arg(anwender))
                 : CQString(QStringLiteral("Globale Datenbank Locks für %1 entfernt von %2")
                                .arg(anwender, anwender)));
        return true;
    }
    // The own row is gone (removed by someone else): no lock is held.
    if (zeilen == 0) {
        CQCat::gib_instanz()->error(CQString(
            QStringLiteral("Sitzung %1 nicht in Tabelle %2").arg(fsession_id).arg(t.name)));
        return false;
    }
    const bool sqlite = v->gib_typ() == eSQLite;
    CQString meldung;
    if (setzen) {
        meldung = CQString(QStringLiteral("Datenbank global gelockt von %1").arg(anwender));
        if (sqlite) {
            const int stufe = v->sglite_gib_synchronous();
            meldung += CQString(QStringLiteral(" (%1)").arg(stufe));
            // Set again while held: the level read now is the lock's own 0;
            // the one to give back stays the first.
            if (stufe > 0 || (stufe == 0 && gespeichertes_synchronous < 0))
                gespeichertes_synchronous = stufe;
            v->sglite_setze_synchronous(0);
            int cache = 0;
            if (v->sqlite_vergroessere_cache(kSqliteMassenCacheKiB, cache))
                gespeicherter_cache = cache;
        }
    } else {
        meldung = CQString(QStringLiteral("Globaler Datenbank Lock entfernt von %1").arg(anwender));
        if (sqlite) {
            const int stufe = gespeichertes_synchronous.exchange(-1);
            v->sglite_setze_synchronous(
                static_cast<unsigned int>(stufe >= 0 ? stufe : kSqliteStandardSynchronous));
            const long long cache = gespeicherter_cache.exchange(kKeinCache);
            if (cache != kKeinCache)
                v->sqlite_setze_cache_size(static_cast<int>(cache));
        }
    }
    CQCat::gib_instanz()->info(meldung);
    return true;
}

CQString CIDataBase::gib_global_lock()
{
    // A lock state that cannot be read counts as locked: the text is never
    // empty then.
    CCDataBase* v = gib_verbindung();
    if (!ist_offen(v))
        return CQString("Datenbank NICHT verbunden !");
    const CQString fehlertext("Fehlern beim Lesen der Session Locks aus der Datenbank");
    const SSitzungstabelle t = sitzungstabelle(fdatenstruktur);
    if (!t.tabelle) {
        CQCat::gib_instanz()->error(fehlertext);
        return fehlertext;
    }
    const CQString sql = CQString(QStringLiteral("SELECT %1 FROM %2 WHERE (%3='X');")
                                      .arg(t.spalte(ei_d_s_seuser), t.name,
                                           t.spalte(ei_d_b_selock)));
    // Asked before every fault a save writes: kept prepared.
    CSqlAbfrage* abfrage =
        lies_vorbereitet(v, sql, CSqlFelder(), cidatabase_klasse(), CQString("gib_global_lock"), t.name);
    if (!abfrage) {
        CQCat::gib_instanz()->error(fehlertext);
        return fehlertext;
    }
    QStringList namen;
    while (abfrage->next()) {
        v->protokolliere_sql_zeile(*abfrage, 1, false);
        namen << v->gib_text(abfrage->value(0));
    }
    abfrage->finish();
    return CQString(namen.join(QStringLiteral(", ")));
}

CQString CIDataBase::gib_tab_aktive_sitzungen(bool nur_gelockte)
{
    CCDataBase* v = gib_verbindung();
    const SSitzungstabelle t = sitzungstabelle(fdatenstruktur);
    if (!v || !t.tabelle)
        return CQString();
    CQString sql = CQString(QStringLiteral("SELECT %1,%2,%3,%4 FROM %5")
                                .arg(t.spalte(ei_d_i_serid), t.spalte(ei_d_s_seuser),
                                     t.spalte(ei_d_u_setime), t.spalte(ei_d_b_selock), t.name));
    if (nur_gelockte)
        sql += CQString(QStringLiteral(" WHERE %1='X'").arg(t.spalte(ei_d_b_selock)));
    sql += CQString(";");
    CSqlAbfrage abfrage(sql, v, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("gib_tab_aktive_sitzungen"),
                         t.name);
        return CQString();
    }
    QString html = QStringLiteral("<table cellpadding=\"4\" cellspacing=\"2\" border=\"1\">\n"
                                  "<tr bgcolor=\"#ffffff\"><th><b>Session</b></th><th><b>User</b>"
                                  "</th><th><b>Login</b></th><th><b>Lock</b></th></tr>\n");
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 4, false);
        html += QStringLiteral("<tr bgcolor=\"#ffffff\">");
        for (int i = 0; i < 4; ++i)
            html += QStringLiteral("<td>%1</td>").arg(v->gib_text(abfrage.value(i)).toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return CQString(html);
}

bool CIDataBase::o2_server_clear_session_table(const CQString& tabelle,
                                               const CQString& session_spalte)
{
    return loesche_zeilen(gib_verbindung(), tabelle, session_spalte, false,
                          "o2_server_clear_session_table");
}

bool CIDataBase::loesche_sitzungszeilen(const CQString& tabelle, const CQString& session_spalte,
                                        bool alle_sitzungen)
{
    return loesche_zeilen(gib_verbindung(), tabelle, session_spalte, alle_sitzungen,
                          "loesche_sitzungszeilen");
}
