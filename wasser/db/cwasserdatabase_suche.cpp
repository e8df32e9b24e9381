// Existence and id queries of water networks and faults, and the number of
// the fault created last in a year. A query that fails is reported and
// logged as such: it never passes for "not there" unnoticed.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_zeilenhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"

using wasser_db::tr;

namespace {

// Stands for two absences: a key without a pressure level, as netz_auswahl tests it, and a network
// that gib_netzid did not find.
constexpr int kKeineId = 99999999;

// Supplies connection, class and table name to frage_sektor, which passes the result to lies. The
// callers in this file drop the returned bool, so they preset their result variable with the value
// that stands for "nothing found".
bool frage(CWasserDataBase& db, const CQString& sql, const CSqlFelder& werte, unsigned int tabelle,
           const char* kontext, const std::function<void(CSqlAbfrage&)>& lies)
{
    return frage_sektor(db.gib_verbindung(), sql, werte, wasserdatabase_klasse(), kontext,
                        db.gib_tabellenname(tabelle), lies);
}

// At least one row; a failed query is logged as a failure besides its SQL
// report.
void setze(bool* ziel, bool wert)
{
    // Callers may pass a null pointer when they do not care whether the query failed.
    if (ziel)
        *ziel = wert;
}

// Folds three outcomes of the count into two answers. A count of 3 gives true, 0 gives false with
// ob_fehler false, and a negative count gives false with ob_fehler true. A caller that acts on
// "not there", say by inserting a row, has to look at ob_fehler first.
bool vorhanden(CWasserDataBase& db, const CQString& sql, const CSqlFelder& werte, unsigned int tabelle,
               const char* kontext, bool* ob_fehler)
{
    const int anzahl = zaehle_sektor_zeilen(db.gib_verbindung(), sql, werte, wasserdatabase_klasse(), kontext,
                                            db.gib_tabellenname(tabelle));
    setze(ob_fehler, anzahl < 0);
    if (anzahl < 0)
        CQCat::gib_instanz()->error(CQString(tr("%1: Abfrage fehlgeschlagen").arg(QString::fromLatin1(kontext))));
    return anzahl > 0;
}

// The networks of a key: year, operator number, network number and, where
// the key has one (or immer), the pressure level's stored text.
CQString netz_auswahl(CWasserDataBase& db, const CWasserSchluessel& s, CSqlFelder& werte)
{
    // Column names come from the table description by enumerator, so the SQL text holds no literal
    // column name.
    const auto sp = [&](unsigned int spalte) { return db.gib_spaltenname(e_t_wassernetze, spalte); };
    // The values are bound in the order in which their question marks appear: year, operator
    // number, network number, pressure level. gleich_text binds while it builds its text, so
    // moving one of these lines moves its value too; condition and binding must stay together.
    werte.binde(QVariant(static_cast<int>(s.gib_jahr())));
    QString bedingung = QStringLiteral("(%1=?)").arg(sp(e_wn_i_jahr));
    bedingung += QStringLiteral(" AND (%1)").arg(wasser_db::gleich_text(sp(e_wn_s_evunr), s.gib_evunr(), werte));
    bedingung += QStringLiteral(" AND (%1)").arg(wasser_db::gleich_text(sp(e_wn_s_netz_nr), s.gib_netz_nr(), werte));
    // Without a pressure level in the key this condition is left out, and the query then matches
    // networks of any pressure level. Several rows can come back in that case.
    if (s.gib_druckstufe() != kKeineId)
        bedingung += QStringLiteral(" AND (%1)")
                         .arg(wasser_db::gleich_text(sp(e_wn_s_druckstufe), s.gib_druckstufen_kz(), werte));
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE (%3);")
                        .arg(sp(e_wn_r_id), db.gib_tabellenname(e_t_wassernetze), bedingung));
}

// Selects a row by its id. The id column is both the selected column and the condition, hence %1
// twice in the pattern, while the one question mark takes the bound id.
CQString id_auswahl(CWasserDataBase& db, unsigned int tabelle, unsigned int idspalte, int id, CSqlFelder& werte)
{
    werte.binde(QVariant(id));
    const CQString name = db.gib_spaltenname(tabelle, idspalte);
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(name, db.gib_tabellenname(tabelle)));
}

}  // namespace

// A network with an id is looked up by that id alone and its key is ignored. An id of -1 marks a
// network without a row id, which is looked up by its key instead.
bool CWasserDataBase::istNetzVorhanden(const CWasserNetz& netz, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    if (netz.gib_id() == -1)
        return istNetzVorhanden(netz.gib_schluessel(), ob_fehler);
    CSqlFelder werte;
    const CQString sql = id_auswahl(*this, e_t_wassernetze, e_wn_r_id, netz.gib_id(), werte);
    return vorhanden(*this, sql, werte, e_t_wassernetze, "istNetzVorhanden", ob_fehler);
}

// Looks the network up by its key. ob_fehler is cleared before the first return, so a value left
// over from an earlier call does not survive.
bool CWasserDataBase::istNetzVorhanden(CWasserSchluessel schluessel, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    CSqlFelder werte;
    const CQString sql = netz_auswahl(*this, schluessel, werte);
    return vorhanden(*this, sql, werte, e_t_wassernetze, "istNetzVorhanden", ob_fehler);
}

// Gives the id of the first row that matches the key. The query has no ORDER BY, so with several
// matches, possible for a key without a pressure level, the database decides which one is first.
int CWasserDataBase::gib_netzid(CWasserSchluessel schluessel)
{
    if (!ist_verbunden())
        return 0;
    CSqlFelder werte;
    const CQString sql = netz_auswahl(*this, schluessel, werte);
    // Keeps this value both when no row matches and when the query fails. Callers that must tell
    // the two apart ask istNetzVorhanden with the same key, as istStoerungVorhanden does.
    int id = kKeineId;
    frage(*this, sql, werte, e_t_wassernetze, "gib_netzid", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fVerbindung->protokolliere_sql_zeile(a, 1, false);
            id = a.value(0).toInt();
        }
    });
    return id;
}

// Finds a network without knowing its number and returns its id together with that number. If
// several networks share year, operator and pressure level, the first row delivered is taken. The
// pair stays at kKeineId and an empty text when nothing is found.
std::pair<int, CQString> CWasserDataBase::gib_netzid(int jahr, const CQString& evunummer, const CQString& druckstufe)
{
    std::pair<int, CQString> ergebnis(kKeineId, CQString());
    if (!ist_verbunden())
        return ergebnis;
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_wassernetze, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    // Both conditions are built in statements of their own because gleich_text also binds its
    // value. Inside the argument list below, C++ would not fix the order of the two calls, and the
    // operator number could end up at the question mark of the pressure level.
    const QString evunr = wasser_db::gleich_text(sp(e_wn_s_evunr), evunummer, werte);
    const QString stufe = wasser_db::gleich_text(sp(e_wn_s_druckstufe), druckstufe, werte);
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE ((%4=?) AND (%5) AND (%6));")
                           .arg(sp(e_wn_r_id), sp(e_wn_s_netz_nr), gib_tabellenname(e_t_wassernetze), sp(e_wn_i_jahr),
                                evunr, stufe));
    frage(*this, sql, werte, e_t_wassernetze, "gib_netzid", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fVerbindung->protokolliere_sql_zeile(a, 2, false);
            ergebnis = {a.value(0).toInt(), fVerbindung->gib_text(a.value(1))};
        }
    });
    return ergebnis;
}

// Uses the row id when the fault has one. With -1 it falls back to the key of the network and the
// fault number, which together identify the fault.
bool CWasserDataBase::istStoerungVorhanden(const CWasserStoerung& stoerung, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!fVerbindung)
        return false;
    if (stoerung.gib_db_id() == -1)
        return istStoerungVorhanden(stoerung.gib_schluessel(), stoerung.gib_nummer(), ob_fehler);
    CSqlFelder werte;
    const CQString sql = id_auswahl(*this, e_t_wasserstoerungen, e_ws_r_id, stoerung.gib_db_id(), werte);
    return vorhanden(*this, sql, werte, e_t_wasserstoerungen, "istStoerungVorhanden", ob_fehler);
}

// Works in two steps: the key gives the network's id, then the fault is sought by that id and its
// number. The same number in another network therefore does not count.
bool CWasserDataBase::istStoerungVorhanden(CWasserSchluessel schluessel, const CQString& nummer, bool* ob_fehler)
{
    setze(ob_fehler, false);
    // An incomplete key or an empty number is answered with false before any query runs, and
    // ob_fehler stays false.
    if (!ist_verbunden() || !schluessel.ist_vollstaendig() || nummer.isEmpty())
        return false;
    const int netzid = gib_netzid(schluessel);
    // gib_netzid gives the same value for a failed query and a missing network, so the question is
    // put again through a method that fills ob_fehler. Its return value is not needed.
    if (netzid == kKeineId) {
        // Tell a failed look-up from a network that is not stored.
        istNetzVorhanden(schluessel, ob_fehler);
        return false;
    }
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_wasserstoerungen, spalte); };
    CSqlFelder werte;
    // Network id first, then number, matching the two question marks of the statement.
    werte.binde(QVariant(netzid));
    werte.binde(QVariant(QString(nummer)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?)) ")
                           .arg(sp(e_ws_r_id), gib_tabellenname(e_t_wasserstoerungen), sp(e_ws_g_netzid),
                                sp(e_ws_s_nummer)));
    return vorhanden(*this, sql, werte, e_t_wasserstoerungen, "istStoerungVorhanden", ob_fehler);
}

// Checks the number across all networks of a year, by the year column of the fault table itself.
// Unlike istStoerungVorhanden it needs no network key.
bool CWasserDataBase::istStoerungsnummerVorhanden(int jahr, const CQString& nummer, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_wasserstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    werte.binde(QVariant(QString(nummer)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?)) ")
                           .arg(sp(e_ws_r_id), gib_tabellenname(e_t_wasserstoerungen), sp(e_ws_i_jahr),
                                sp(e_ws_s_nummer)));
    return vorhanden(*this, sql, werte, e_t_wasserstoerungen, "istStoerungsnummerVorhanden", ob_fehler);
}

CQString CWasserDataBase::gib_zuletzt_vergebene_stoerungsnummer(int jahr)
{
    if (!ist_verbunden())
        return CQString();
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_wasserstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    // Newest creation date first, so the first row is the fault created last. This is not the
    // highest number: if number 7 was created in March and number 5 in April, the result is 5.
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4=?) ORDER BY %2 DESC;")
                           .arg(sp(e_ws_s_nummer), sp(e_ws_v_erstelldatum), gib_tabellenname(e_t_wasserstoerungen),
                                sp(e_ws_i_jahr)));
    // Stays empty when the year has no fault and also when the query fails; the return value does
    // not separate the two.
    CQString nummer;
    frage(*this, sql, werte, e_t_wasserstoerungen, "gib_zuletzt_vergebene_stoerungsnummer", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fVerbindung->protokolliere_sql_zeile(a, 2, false);
            nummer = fVerbindung->gib_text(a.value(0));
        }
    });
    return nummer;
}
