/*
 * Builds parameterised SELECT statements on one table and turns their rows into filter lists,
 * parallel output columns or single values. The queries go through one helper that runs the
 * statement, logs the rows and hands them to a lambda, so error reporting sits in one place. Call
 * order matters: the stage-1 list fills the keys from which a position is resolved for stage 2,
 * and the installation query resolves both positions against the keys last built. The rated
 * voltage is shared state that narrows the list and key queries, whereas the station lookups at
 * the end do not use it.
 */
#include "zevav/master/lookups/zobrel_view_vu.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QLocale>
#include <QRegularExpression>

#include <functional>

ORV_KLASSE_DEF(CZOBREL_view_vu, CObjekt)

namespace {

// The order here fixes both the SELECT list and the index inside a row of zusatzwerte: entry i is
// result column 6 + i, so KATEGORIE at index 3 is read from column 9. Inserting a name in the
// middle shifts the index of those behind it for callers that read by position.
const char* const ZUSATZSPALTEN[] = {"AN_NAME",        "ANZAHL_HA_MIT_SZ", "ISU_ANLAGEN_MIT_SZ",
                                     "KATEGORIE",      "STAT_BEZEICHNUNG", "TRAFO_OS_NENNSPANNUNG",
                                     "EIGENTUEMER",    "BETREIBER",        "NETZGEBIET",
                                     "KA_BEZEICHNUNG", "SK_BEZEICHNUNG",   "RT_R_S",
                                     "RT_R_I",         "RT_R_L",           "RT_K_E",
                                     "RT_K_H",         "RT_K_G",           "RT_K_L",
                                     "RT_K_S"};

// Ties the wait cursor to a scope, so the early returns of the lookups switch it off again without
// a call of their own.
class CWarteCursor {
public:
    explicit CWarteCursor(bool an) : fan(an)
    {
        if (fan) setze_wartecursor(true);
    }
    ~CWarteCursor()
    {
        if (fan) setze_wartecursor(false);
    }
    // A copy would switch the cursor off a second time when it is destroyed.
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;

private:
    bool fan;
};

// A number column compared with a text: the text as a number, false when it
// is none (no row can match).
bool als_zahl(const CQString& text, QVariant& wert)
{
    // The integer reading comes first, so " 12 " is bound as the whole number 12 and only a text
    // such as "12.5" becomes a double. An empty text fails both conversions and gives false.
    const QString t = QString(text).trimmed();
    bool ok = false;
    const qlonglong ganz = t.toLongLong(&ok);
    if (ok) {
        wert = ganz;
        return true;
    }
    const double d = QLocale::c().toDouble(t, &ok);
    if (ok) wert = d;
    return ok;
}

// %g in the C locale.
CQString als_g(double wert) { return CQString(QString::asprintf("%g", wert)); }

CQString wert(const CSqlAbfrage& a, int spalte) { return CIDataBase::gib_sql_wert(a.value(spalte)); }

// Runs the query and hands every row (logged with its column count) to
// zeile; false when there is no connection or it did not run (reported).
bool lies(const QString& sql, const CSqlFelder& werte, const char* funktion, const CQString& tabelle, int spalten,
          const std::function<void(const CSqlAbfrage&)>& zeile)
{
    // The return value separates failure from an empty result: a query that runs and finds no row
    // returns true without ever calling zeile. Callers that need a default for "no row" must
    // therefore set it beforehand.
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    // An inactive query after construction means the statement did not run; it is reported with
    // its text and bound values under the calling function's name.
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CZOBREL_view_vu::klassen_id(), CQString(funktion),
                                     tabelle);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, spalten, false);
        if (!abfrage.isValid()) continue;
        zeile(abfrage);
    }
    return true;
}

CQString eintrag(const QList<CQString>& liste, int32_t position)
{
    // Positions come from the outside and may be -1 or stale; outside the list they give an empty
    // key, which gib_vu_liste takes as "no condition".
    return position >= 0 && position < liste.size() ? liste[position] : CQString();
}

CQString text_zum_key(const QList<CQString>& keys, const QList<CQString>& texte, const CQString& key)
{
    // Keys and texts are parallel lists, and the loop stops at the shorter one. The first match
    // wins. The key "Alle" belongs to an empty text, so its result looks the same as that of an
    // unknown key.
    for (int i = 0; i < keys.size() && i < texte.size(); ++i)
        if (keys[i] == key) return texte[i];
    return CQString();
}

}  // namespace

// Both names are written into the SQL text, because a placeholder can stand only for a value, not
// for a table or column. The voltage filter starts at 0, not at -1, so until setze_nennspannung is
// called the queries that use it look for voltage 0.
CZOBREL_view_vu::CZOBREL_view_vu() : ftabelle("ZOBREL_ANLAGEN"), fspannungsspalte("NENNSPANNUNG") {}

CZOBREL_view_vu::~CZOBREL_view_vu() = default;

void CZOBREL_view_vu::ausgabe(std::ostream&) const {}

void CZOBREL_view_vu::setze_nennspannung(int32_t spannungsgruppe)
{
    // Accepts a group or a voltage: 2 becomes 20, while 110 and -1 stay as they are. Lists that
    // were already built are not refreshed, so the stages have to be read again after a change.
    switch (spannungsgruppe) {
    case 1: fnennspannung = 10; break;
    case 2: fnennspannung = 20; break;
    case 3: fnennspannung = 30; break;
    default: fnennspannung = spannungsgruppe; break;
    }
}

QList<CQString> CZOBREL_view_vu::gib_stufe1_liste()
{
    CWarteCursor cursor(true);
    fstufe1_liste.clear();
    fstufe1_keys.clear();
    // findex and fwerte are working storage shared by both stages; without clearing them, entries
    // of the previous stage would end up in this list.
    fwerte.clear();
    findex.clear();
    int32_t nr = 0;
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT BETRIEBSSTELLE_NAME, COUNT(*) FROM %1").arg(QString(ftabelle));
    if (fnennspannung != -1) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(QString(fspannungsspalte));
        werte.binde(fnennspannung);
    }
    sql += QStringLiteral(" GROUP BY BETRIEBSSTELLE_NAME");
    // Rows without a name are left out, since the empty text is reserved for the all-entry. The
    // row number links the two maps: findex leads from text to number, fwerte from number to key.
    if (!lies(sql, werte, "gib_stufe1_liste", ftabelle, 2, [&](const CSqlAbfrage& a) {
            const CQString t = wert(a, 0);
            if (t.isEmpty()) return;
            ++nr;
            findex[t] = nr;
            fwerte[nr] = t;
        }))
        return fstufe1_liste;
    // The all-entry is added only after a successful query, so a failure leaves list and keys
    // empty. Text and key are appended in pairs to keep equal indexes, with "Alle" as key 0.
    fstufe1_liste << CQString();
    fstufe1_keys << CQString("Alle");
    // Iterating the map yields the names in QString order, which is why the statement has no ORDER
    // BY. In this stage the key is the name itself.
    for (const auto& [t, n] : findex) {
        fstufe1_liste << t;
        fstufe1_keys << fwerte[n];
    }
    return fstufe1_liste;
}

// Needs the keys of gib_stufe1_liste, because the position is resolved against them. As in stage 1
// the list is built through findex and fwerte, but here the shown text is the network's name and
// the key its number.
QList<CQString> CZOBREL_view_vu::gib_stufe2_liste(int32_t position)
{
    CWarteCursor cursor(true);
    fstufe2_liste.clear();
    fstufe2_keys.clear();
    fwerte.clear();
    findex.clear();
    int32_t nr = 0;
    CSqlFelder werte;
    // Bound first because the site condition comes first in the statement; the voltage value
    // follows its own placeholder further down.
    werte.binde(QString(eintrag(fstufe1_keys, position)));
    QString sql =
        QStringLiteral("SELECT ORTSNETZ_NUMMER, ORTSNETZ_NAME, COUNT(*) FROM %1 WHERE BETRIEBSSTELLE_NAME = ?")
            .arg(QString(ftabelle));
    if (fnennspannung != -1) {
        sql += QStringLiteral(" AND %1 = ?").arg(QString(fspannungsspalte));
        werte.binde(fnennspannung);
    }
    sql += QStringLiteral(" GROUP BY ORTSNETZ_NUMMER, ORTSNETZ_NAME");
    if (!lies(sql, werte, "gib_stufe2_liste", ftabelle, 3, [&](const CSqlAbfrage& a) {
            const CQString t = wert(a, 1);
            if (t.isEmpty()) return;
            ++nr;
            // The map holds a name once: if the query returns the same name under two numbers, the
            // number of the row read last becomes its key.
            findex[t] = nr;
            fwerte[nr] = wert(a, 0);
        }))
        return fstufe2_liste;
    fstufe2_liste << CQString();
    fstufe2_keys << CQString("Alle");
    for (const auto& [t, n] : findex) {
        fstufe2_liste << t;
        fstufe2_keys << fwerte[n];
    }
    return fstufe2_liste;
}

CQString CZOBREL_view_vu::gib_key1(const CQString& ortsnetz_nummer)
{
    CWarteCursor cursor(true);
    QVariant nummer;
    // The column is compared as a number, so a text that is none ends the lookup before any query
    // is sent.
    if (!als_zahl(ortsnetz_nummer, nummer)) return CQString();
    CSqlFelder werte;
    werte.binde(nummer);
    QString sql = QStringLiteral("SELECT BETRIEBSSTELLE_NAME, ORTSNETZ_NUMMER FROM %1 WHERE ORTSNETZ_NUMMER = ?")
                      .arg(QString(ftabelle));
    if (fnennspannung != -1) {
        sql += QStringLiteral(" AND %1 = ?").arg(QString(fspannungsspalte));
        werte.binde(fnennspannung);
    }
    CQString ergebnis;
    bool erste = true;
    lies(sql, werte, "gib_key1", ftabelle, 2, [&](const CSqlAbfrage& a) {
        // The flag, not an empty result, marks the first row; otherwise an empty site name in row
        // one would be replaced by that of a later row. The remaining rows are still read and
        // logged.
        if (erste) ergebnis = wert(a, 0);
        erste = false;
    });
    return ergebnis;
}

CQString CZOBREL_view_vu::gib_key2(const CQString& an_id)
{
    CWarteCursor cursor(true);
    QVariant id;
    if (!als_zahl(an_id, id)) return CQString();
    CSqlFelder werte;
    werte.binde(id);
    QString sql = QStringLiteral("SELECT ORTSNETZ_NUMMER, AN_ID FROM %1 WHERE AN_ID = ?").arg(QString(ftabelle));
    // The id alone is not enough when a voltage is set: an installation of another voltage gives
    // an empty result, and hat_schluessel then returns false for it.
    if (fnennspannung != -1) {
        sql += QStringLiteral(" AND %1 = ?").arg(QString(fspannungsspalte));
        werte.binde(fnennspannung);
    }
    CQString ergebnis;
    bool erste = true;
    lies(sql, werte, "gib_key2", ftabelle, 2, [&](const CSqlAbfrage& a) {
        if (erste) ergebnis = wert(a, 0);
        erste = false;
    });
    return ergebnis;
}

CQString CZOBREL_view_vu::gib_stufe1_text(const CQString& key) const
{
    return text_zum_key(fstufe1_keys, fstufe1_liste, key);
}

CQString CZOBREL_view_vu::gib_stufe2_text(const CQString& key) const
{
    return text_zum_key(fstufe2_keys, fstufe2_liste, key);
}

bool CZOBREL_view_vu::hat_schluessel(const CQString& an_id) { return !gib_key2(an_id).isEmpty(); }

bool CZOBREL_view_vu::gib_vu_liste(int32_t position1, int32_t position2, QList<CQString>& ids,
                                   QList<CQString>& bezeichnungen, QList<CQString>& leistungen,
                                   QList<CQString>& leer, std::vector<bool>& trafos, std::vector<int>& netzbenutzer,
                                   std::vector<int>& zweite, std::vector<QList<CQString>>& zusatzwerte)
{
    CWarteCursor cursor(true);
    CQString s1 = eintrag(fstufe1_keys, position1);
    CQString s2 = eintrag(fstufe2_keys, position2);
    // The all-entry's key is turned into an empty text here, so that it and a position outside the
    // list take the same path and add no condition.
    if (s1 == QLatin1String("Alle")) s1 = CQString();
    if (s2 == QLatin1String("Alle")) s2 = CQString();
    CSqlFelder werte;
    QStringList bedingungen;
    // Conditions and bound values grow in step, because the placeholders are filled by position.
    // With site and voltage but no network the statement ends in "WHERE BETRIEBSSTELLE_NAME = ?
    // AND NENNSPANNUNG = ?" and holds two values.
    if (!s1.isEmpty()) {
        bedingungen << QStringLiteral("BETRIEBSSTELLE_NAME = ?");
        werte.binde(QString(s1));
    }
    if (!s2.isEmpty()) {
        QVariant nummer;
        // A key that is no number matches no row.
        if (!als_zahl(s2, nummer)) return true;
        bedingungen << QStringLiteral("ORTSNETZ_NUMMER = ?");
        werte.binde(nummer);
    }
    if (fnennspannung != -1) {
        bedingungen << QStringLiteral("%1 = ?").arg(QString(fspannungsspalte));
        werte.binde(fnennspannung);
    }
    const QString zusatz = QString(gib_zusatzspalten());
    // The lambda below reads by column position: 0 to 5 are the columns named here and the
    // additional ones start at 6. Their text begins with a comma, so it is attached directly to
    // MS_MS_TRAFO.
    QString sql = QStringLiteral("SELECT ORTSNETZ_NAME, AN_NUMMER, AN_ID, NENNLEISTUNG, AKTIVE_ANLAGEN, MS_MS_TRAFO%1 "
                                 "FROM %2")
                      .arg(zusatz, QString(ftabelle));
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    const int anzahl_zusatz = static_cast<int>(sizeof(ZUSATZSPALTEN) / sizeof(ZUSATZSPALTEN[0]));
    // Read into copies: a failed query leaves the outputs as they were.
    QList<CQString> n_ids, n_bez, n_leist, n_leer;
    std::vector<bool> n_trafos;
    std::vector<int> n_netz, n_zweite;
    std::vector<QList<CQString>> n_zusatz;
    const bool ok = lies(sql, werte, "gib_vu_liste", ftabelle, 6 + anzahl_zusatz, [&](const CSqlAbfrage& a) {
        n_ids << wert(a, 2);
        // Network name and installation number form the label, for example "Nord" and 12 give
        // "Nord 12".
        n_bez << CQString(QString(wert(a, 0)) + QLatin1Char(' ') + QString(wert(a, 1)));
        bool zahl = false;
        double leistung = QLocale::c().toDouble(QString(wert(a, 3)).trimmed(), &zahl);
        // A missing or unreadable power counts as 0 and appears as "0", unlike in
        // gib_stationskennung_liste, where a missing one stays empty.
        if (!zahl) leistung = 0.0;
        n_leist << als_g(leistung);
        n_leer << CQString();
        // Only the exact text "J" counts as true; an empty value or a lower-case letter gives
        // false.
        n_trafos.push_back(QString(wert(a, 5)) == QLatin1String("J"));
        n_netz.push_back(a.value(4).isNull() ? 0 : CIDataBase::gib_sql_int(a.value(4)));
        // Constant entries, as in leer above, keep these outputs as long as the others, so one
        // index addresses the same installation in all of them.
        n_zweite.push_back(0);
        QList<CQString> z;
        for (int i = 0; i < anzahl_zusatz; ++i) z << wert(a, 6 + i);
        n_zusatz.push_back(z);
    });
    if (!ok) return false;
    // The rows are appended and nothing is cleared, so a caller that passes filled containers gets
    // the new rows behind the old ones. The outputs stay parallel only if they had equal lengths
    // before.
    ids << n_ids;
    bezeichnungen << n_bez;
    leistungen << n_leist;
    leer << n_leer;
    trafos.insert(trafos.end(), n_trafos.begin(), n_trafos.end());
    netzbenutzer.insert(netzbenutzer.end(), n_netz.begin(), n_netz.end());
    zweite.insert(zweite.end(), n_zweite.begin(), n_zweite.end());
    zusatzwerte.insert(zusatzwerte.end(), n_zusatz.begin(), n_zusatz.end());
    return true;
}

CQString CZOBREL_view_vu::gib_zusatzspalten()
{
    QString t;
    for (const char* s : ZUSATZSPALTEN) t += QLatin1Char(',') + QLatin1String(s);
    return CQString(t);
}

CQString CZOBREL_view_vu::gib_spaltentitel(const CQString& spalte)
{
    // Built once on the first call. The RT_ columns have no entry and are shown under their own
    // names; the line breaks in the last two titles split the heading over several lines.
    static const std::map<QString, QString> titel{
        {QStringLiteral("AN_NAME"), QStringLiteral("Anlage")},
        {QStringLiteral("ANZAHL_HA_MIT_SZ"), QStringLiteral("Anz. HA")},
        {QStringLiteral("ISU_ANLAGEN_MIT_SZ"), QStringLiteral("ISU")},
        {QStringLiteral("KATEGORIE"), QStringLiteral("Kat.")},
        {QStringLiteral("STAT_BEZEICHNUNG"), QStringLiteral("Station")},
        {QStringLiteral("TRAFO_OS_NENNSPANNUNG"), QStringLiteral("Trafo OS")},
        {QStringLiteral("EIGENTUEMER"), QStringLiteral("Eigentümer")},
        {QStringLiteral("BETREIBER"), QStringLiteral("Betreiber")},
        {QStringLiteral("NETZGEBIET"), QStringLiteral("Netzgebiet")},
        {QStringLiteral("KA_BEZEICHNUNG"), QStringLiteral("KA")},
        {QStringLiteral("SK_BEZEICHNUNG"), QStringLiteral("SK")},
        {QStringLiteral("AKTIVE_ANLAGEN"), QStringLiteral("Netz-\nbenutzer")},
        {QStringLiteral("MS_MS_TRAFO"), QStringLiteral("MS-MS-\nTrafo")},
    };
    const auto it = titel.find(QString(spalte));
    return it == titel.end() ? spalte : CQString(it->second);
}

CQString CZOBREL_view_vu::gib_station_datum(const CQString& schluesselspalte, const CQString& wert_text,
                                            const CQString& spalte)
{
    // Column names are written into the statement: identifiers only.
    static const QRegularExpression bezeichner(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A name with a blank, comma or quote is refused with a logged error before a statement is
    // built. The value needs no such check because it is bound.
    if (!bezeichner.match(schluesselspalte).hasMatch() || !bezeichner.match(spalte).hasMatch()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CZOBREL_view_vu::gib_station_datum: ungültiger Spaltenname")));
        return CQString();
    }
    CSqlFelder werte;
    werte.binde(QString(wert_text));
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(QString(spalte), QString(ftabelle), QString(schluesselspalte));
    CQString ergebnis;
    // Each row overwrites the one before, so the last row delivered decides; the statement has no
    // ORDER BY, so that order is up to the database.
    lies(sql, werte, "gib_station_datum", ftabelle, 1, [&](const CSqlAbfrage& a) { ergebnis = wert(a, 0); });
    return ergebnis;
}

CQString CZOBREL_view_vu::gib_stationskennung(const CQString& spannung, const CQString& ortsnetz_name,
                                              const CQString& an_nummer)
{
    QVariant u, nr;
    // The voltage is taken as given and not translated from a group: 20 finds the 20 kV
    // installations, 2 does not. If voltage or number is no number, the result is empty without a
    // query.
    if (!als_zahl(spannung, u) || !als_zahl(an_nummer, nr)) return CQString();
    CSqlFelder werte;
    // The binding order has to follow the placeholders: voltage, network name, number.
    werte.binde(u);
    werte.binde(QString(ortsnetz_name));
    werte.binde(nr);
    const QString sql = QStringLiteral("SELECT AN_ID FROM %1 WHERE %2 = ? AND ORTSNETZ_NAME = ? AND AN_NUMMER = ?")
                            .arg(QString(ftabelle), QString(fspannungsspalte));
    CQString ergebnis;
    lies(sql, werte, "gib_stationskennung", ftabelle, 1, [&](const CSqlAbfrage& a) { ergebnis = wert(a, 0); });
    return ergebnis;
}

QList<CQString> CZOBREL_view_vu::gib_stationskennung_liste(const CQString& spannung, const CQString& ortsnetz_name,
                                                           const CQString& an_nummer)
{
    // A flat list with three entries per row: row k (from 0) occupies 3k, 3k + 1 and 3k + 2, so
    // two matches give six entries. Missing values are added as empty texts, since skipping them
    // would shift the entries behind them.
    QList<CQString> ergebnis;
    QVariant u, nr;
    if (!als_zahl(spannung, u) || !als_zahl(an_nummer, nr)) return ergebnis;
    CSqlFelder werte;
    werte.binde(u);
    werte.binde(QString(ortsnetz_name));
    werte.binde(nr);
    const QString sql =
        QStringLiteral("SELECT AN_ID, NENNLEISTUNG, AKTIVE_ANLAGEN FROM %1 WHERE %2 = ? AND ORTSNETZ_NAME = ? AND "
                       "AN_NUMMER = ?")
            .arg(QString(ftabelle), QString(fspannungsspalte));
    lies(sql, werte, "gib_stationskennung", ftabelle, 3, [&](const CSqlAbfrage& a) {
        ergebnis << wert(a, 0);
        const CQString leistung = wert(a, 1);
        ergebnis << (leistung.isEmpty() ? CQString() : als_g(leistung.toDouble()));
        const CQString aktiv = wert(a, 2);
        ergebnis << (aktiv.isEmpty() ? CQString() : CQString(QString::number(CIDataBase::gib_sql_int(a.value(2)))));
    });
    return ergebnis;
}
