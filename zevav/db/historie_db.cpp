/*
 * Stores the change history of a fault and reads it back. The public pair offers verteile_text a
 * client and a server way; the client way goes through the CZevavFassade singleton, the server way
 * runs the SQL. Both server functions pass the same gates in order: the history table must be
 * there, the fault must have a stored row, and the session needs the right on that row's network.
 * Writing then sends the entries one by one through schreibe_eintrag inside one transaction, while
 * reading turns each result row into a CHistorieEintrag.
 */
#include "zevav/db/historie_db.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/historietexte.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

namespace CImport {

namespace {

// The texts are looked up under the context CHistorie_widget, so the translations must be filed
// there. Without a matching entry Qt returns the German source text.
QString tr(const char* text) { return QCoreApplication::translate("CHistorie_widget", text); }

// Column ids of the history table.
enum : unsigned int {
    // These ids are only keys for gib_spaltenname, which supplies the real column names; the SQL
    // below contains no column name of its own.
    hi_r_id = 930,
    hi_i_stid = 931,
    hi_s_datum = 932,
    hi_s_user = 933,
    hi_s_attr = 934,
    hi_s_alt = 935,
    hi_s_neu = 936,
};

CQString nicht_gefunden(int stid) { return CQString(tr("Störung mit ID %1 nicht gefunden").arg(stid)); }

// The fault's stored network, or why there is none to ask.
bool gib_netz_der_zeile(int stid, int& netz_id)
{
    SStoerungszeile zeile;
    // A negative id is refused before the database is asked. netz_id stays untouched on failure,
    // so the callers preset it with -1.
    if (stid < 0 || !lies_stoerungszeile(stid, zeile))
        return false;
    netz_id = zeile.netz_id;
    return true;
}

// One row: the new id from NeuerDatensatz, then its update or its insert.
CQString schreibe_eintrag(const STabellenzugang& zugang, int stid, const CQString& datum, const CQString& anwender,
                          const CHistorieEintrag& e)
{
    const CDBTabelle& t = *zugang.tabelle;
    const CQString id_spalte = t.gib_spaltenname(hi_r_id);
    int id = -1;
    bool einfuegen = false;
    const CQString fehler = zugang.verbindung->NeuerDatensatz(zugang.name, id_spalte, id, einfuegen);
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    // The order of this list fixes the order of the placeholders and must match the binding below:
    // fault, date, user, attribute, old value, new value.
    QStringList spalten;
    for (unsigned int spalte : {hi_i_stid, hi_s_datum, hi_s_user, hi_s_attr, hi_s_alt, hi_s_neu})
        spalten << t.gib_spaltenname(spalte);
    CSqlFelder felder;
    // The placeholders are positional. An insert names the id column first, so the id is bound
    // before the six values, which makes the seven question marks.
    if (einfuegen)
        felder.binde(id);
    felder.binde(stid);
    for (const CQString& text : {datum, anwender, e.fattribut, e.falter_wert, e.fneuer_wert})
        felder.binde(QString(text));
    CQString sql;
    if (einfuegen) {
        sql = CQString(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,?,?,?,?,?,?);")
                           .arg(zugang.name, id_spalte, spalten.join(QLatin1Char(','))));
    } else {
        // In the update the id belongs to the WHERE clause and is therefore bound last.
        felder.binde(id);
        // The join puts "=?," only between the names, and the template adds the last "=?": columns
        // a and b become "SET a=?,b=? WHERE".
        sql = CQString(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?;")
                           .arg(zugang.name, spalten.join(QStringLiteral("=?,")), id_spalte));
    }
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    // An update that ran but changed no row counts as a failure, because the entry was then stored
    // nowhere. The row count is not asked for an insert.
    if (abfrage && abfrage->isActive() && (einfuegen || abfrage->numRowsAffected() != 0))
        return CQString();
    const CQString text(tr("Historie mit ID %1 konnte nicht in die DB gespeichert werden").arg(id));
    CQCat::gib_instanz()->error(text);
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(), CQString("schreibe_historie"),
                                     zugang.name);
    return text;
}

}  // namespace

CQString schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege)
{
    return verteile_text([&] { return o2_client_schreibeHistorie(stid, eintraege); },
                         [&] { return o2_server_schreibeHistorie(stid, eintraege); });
}

CQString leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen)
{
    // Set before the dispatch, so the caller never sees an old true, whichever way is taken.
    gelesen = false;
    return verteile_text([&] { return o2_client_leseHistorie(stid, eintraege, gelesen); },
                         [&] { return o2_server_leseHistorie(stid, eintraege, gelesen); });
}

CQString o2_client_schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege)
{
    return nur_im_client([&] { return CZevavFassade::gib_instanz().schreibeHistorie(stid, eintraege); });
}

CQString o2_client_leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen)
{
    gelesen = false;
    return nur_im_client([&] { return CZevavFassade::gib_instanz().leseHistorie(stid, eintraege, gelesen); });
}

CQString o2_server_schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege)
{
    // An empty save succeeds at once and needs neither table, stored row nor right.
    if (eintraege.empty())
        return CQString();
    const STabellenzugang zugang = gib_tabellenzugang(e_t_historie);
    if (!zugang.ist_da())
        return CQString();
    // The network comes from the stored row and not from the caller, so the right is checked
    // against what the database holds.
    int netz_id = -1;
    if (!gib_netz_der_zeile(stid, netz_id))
        return nicht_gefunden(stid);
    if (!o2_server_bdarf_sschreiben(netz_id))
        return CQString(tr("Keine Schreibberechtigung für Störung mit ID %1").arg(stid));
    // One time and the session's user for every entry of this save.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    const CQString datum = historie::zeit_lang(jetzt);
    const CQString anwender = gib_anwender();
    // Opened only after all checks, so the refusals above have nothing to roll back.
    CTransaktion transaktion(zugang.verbindung);
    if (!transaktion.ist_offen())
        return CQString(tr("Historie konnte nicht in die DB gespeichert werden: keine Transaktion"));
    for (const CHistorieEintrag& e : eintraege) {
        const CQString fehler = schreibe_eintrag(zugang, stid, datum, anwender, e);
        // The first failing entry takes the earlier ones with it: if the third of five fails, the
        // two already written are discarded and the last two are not tried.
        if (!fehler.isEmpty()) {
            transaktion.verwirf();
            return fehler;
        }
    }
    if (!transaktion.bestaetige())
        return CQString(tr("Historie konnte nicht in die DB gespeichert werden"));
    return CQString();
}

CQString o2_server_leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen)
{
    gelesen = false;
    // Cleared before the first return, so a refused or failed reading leaves an empty list and
    // never the entries of an earlier call.
    eintraege.clear();
    const STabellenzugang zugang = gib_tabellenzugang(e_t_historie);
    if (!zugang.ist_da())
        return CQString();
    // A fault never stored has no entries.
    if (stid < 0) {
        gelesen = true;
        return CQString();
    }
    int netz_id = -1;
    // Unlike a negative id, an id without a stored row is an error, and gelesen stays false.
    if (!gib_netz_der_zeile(stid, netz_id))
        return nicht_gefunden(stid);
    if (netz_id >= 0 && !o2_server_bdarf_lesen(netz_id))
        return CQString(tr("Keine Leseberechtigung für Störung mit ID %1").arg(stid));
    const CDBTabelle& t = *zugang.tabelle;
    CSqlFelder felder;
    felder.binde(stid);
    QStringList spalten;
    // This order decides the value indexes 0 to 4 in the loop below; a new column must be added in
    // both places.
    for (unsigned int spalte : {hi_s_datum, hi_s_user, hi_s_attr, hi_s_alt, hi_s_neu})
        spalten << t.gib_spaltenname(spalte);
    const CQString sql(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) +
                       QStringLiteral(" FROM %1 ").arg(zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(t.gib_spaltenname(hi_i_stid)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (!abfrage || !abfrage->isActive()) {
        const CQString text(tr("Fehler beim Lesen der Historie aus der Datenbank"));
        CQCat::gib_instanz()->error(text);
        if (abfrage)
            CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(), CQString("lese_historie"),
                                         zugang.name);
        return text;
    }
    while (abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 6, false);
        if (!abfrage->isValid())
            continue;
        CHistorieEintrag e;
        e.fdatum = CIDataBase::gib_sql_wert(abfrage->value(0));
        e.fanwender = CIDataBase::gib_sql_wert(abfrage->value(1));
        e.fattribut = CIDataBase::gib_sql_wert(abfrage->value(2));
        e.falter_wert = CIDataBase::gib_sql_wert(abfrage->value(3));
        e.fneuer_wert = CIDataBase::gib_sql_wert(abfrage->value(4));
        eintraege.push_back(e);
    }
    // Releases the result set before the connection goes on to other statements; the values have
    // been copied into the entries by now.
    abfrage->finish();
    gelesen = true;
    return CQString();
}

}  // namespace CImport
