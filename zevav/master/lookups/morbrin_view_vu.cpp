/*
 * Reads a three-stage hierarchy from database views and keeps each stage as parallel lists of
 * texts and keys. setze_ansicht picks the tables; then gib_stufe1_liste, gib_stufe2_liste and
 * gib_stufe3_liste are called in that order, because a position passed to one stage is looked up
 * in the keys kept from the stage above. The queries all run through lies, which hands each row to
 * a callback. The maps findex and fkeys are scratch space shared by the three list methods and
 * emptied at the start of each. The getters by position answer from the kept stage-3 lists without
 * a query.
 */
#include "zevav/master/lookups/morbrin_view_vu.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QLocale>
#include <QSqlDriver>

#include <functional>

ORV_KLASSE_DEF(CMORBRIN_view_vu, CObjekt)

namespace {

// Ties the wait cursor to a scope, so early returns switch it off too. Copying is barred because a
// copy's destructor would switch it off a second time.
class CWarteCursor {
public:
    CWarteCursor() { setze_wartecursor(true); }
    ~CWarteCursor() { setze_wartecursor(false); }
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;
};

CQString wert(const CSqlAbfrage& a, int spalte) { return CIDataBase::gib_sql_wert(a.value(spalte)); }

// A column name as the connection quotes it ("key" is a reserved word).
QString spalte(CCDataBase* db, const CQString& name)
{
    const QSqlDriver* treiber = db->gib_qsqldatabase().driver();
    return treiber ? treiber->escapeIdentifier(name, QSqlDriver::FieldName) : QString(name);
}

// "SELECT <auswahl> FROM tabelle WHERE <parent> = ? [AND spggrp = ?]": the
// rows go to zeile (logged with the column count); false without a
// connection or when the query did not run (reported).
bool lies(const CQString& tabelle, const QString& auswahl, const CQString& bedingungsspalte, const CQString& schluessel,
          const CQString& spggrp, int32_t filter, const char* funktion, int spalten,
          const std::function<void(const CSqlAbfrage&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(auswahl, QString(tabelle));
    CSqlFelder werte;
    QStringList bedingungen;
    // An empty condition column means no parent condition, as for stage 1. Each condition is added
    // together with its value, which keeps placeholders and bound values in step: a parent key and
    // filter 3 give "key1 = ? AND spggrp = ?" with the key bound first.
    if (!bedingungsspalte.isEmpty()) {
        bedingungen << spalte(db, bedingungsspalte) + QStringLiteral(" = ?");
        werte.binde(QString(schluessel));
    }
    if (filter != -1) {
        bedingungen << spalte(db, spggrp) + QStringLiteral(" = ?");
        werte.binde(filter);
    }
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CMORBRIN_view_vu::klassen_id(), CQString(funktion),
                                     tabelle);
        return false;
    }
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        CIDataBase::protokolliere_sql_zeile(abfrage, spalten, false);
        zeile(abfrage);
    }
    return true;
}

QString zwei_spalten(const CQString& a, const CQString& b)
{
    // Without a connection the column text is empty, which does no harm because lies stops before
    // building the query.
    CCDataBase* db = CIDataBase::gib_datenbank();
    return db ? spalte(db, a) + QStringLiteral(", ") + spalte(db, b) : QString();
}

// A position outside the list gives the empty text. In gib_stufe2_liste that empty text is then
// bound as the parent key, and the query still runs.
CQString eintrag(const QList<CQString>& liste, int32_t position)
{
    return position >= 0 && position < liste.size() ? liste[position] : CQString();
}

CQString text_zum_key(const QList<CQString>& keys, const QList<CQString>& texte, const CQString& key)
{
    // Bounded by both lists; the first equal key wins and an unknown key gives the empty text.
    for (int i = 0; i < keys.size() && i < texte.size(); ++i)
        if (keys[i] == key) return texte[i];
    return CQString();
}

}  // namespace

// Starts with the tables of kind 0. The filter starts at 0, not -1, so until setze_ansicht is
// called the queries are limited to voltage group 0.
CMORBRIN_view_vu::CMORBRIN_view_vu()
    : ftabelle1("vstoe_unterbrechung1"),
      ftabelle2("vstoe_unterbrechung2"),
      ftabelle3("vstoe_unterbrechung3"),
      fspalte_spggrp("spggrp"),
      fspalte_key("key"),
      fspalte_key1("key1"),
      fspalte_key2("key2")
{
}

CMORBRIN_view_vu::~CMORBRIN_view_vu() = default;

void CMORBRIN_view_vu::ausgabe(std::ostream&) const {}

void CMORBRIN_view_vu::setze_ansicht(int32_t filter, int32_t art)
{
    // Everything a kind can change is first set back to kind 0, otherwise the key column and flag
    // of kind 2 would survive a switch to another kind. The kept lists are not emptied, so
    // positions and keys belong to the former view until the stages are read again.
    ffilter = filter;
    fart = 0;
    fstufe3_unter_stufe1 = false;
    ftabelle1 = CQString("vstoe_unterbrechung1");
    ftabelle2 = CQString("vstoe_unterbrechung2");
    ftabelle3 = CQString("vstoe_unterbrechung3");
    fspalte_key2 = CQString("key2");
    if (art == 1) {
        ftabelle1 = CQString("vstoe_fehlerort1");
        ftabelle2 = CQString("vstoe_fehlerort2");
        ftabelle3 = CQString("vstoe_fehlerort3");
    } else if (art == 2) {
        ftabelle1 = CQString("vstoe_ltg_umspannung1");
        ftabelle2 = CQString("vstoe_ltg_umspannung2");
        // Kind 2 has no third table: its items come from the second one and hang directly on stage
        // 1 through key1.
        ftabelle3 = CQString("vstoe_ltg_umspannung2");
        fspalte_key2 = CQString("key1");
        fstufe3_unter_stufe1 = true;
    } else if (art == 3) {
        ftabelle1 = CQString("vstoe_ltg_umspannung1");
        ftabelle2 = CQString("vstoe_ltg_umspannung2");
        ftabelle3 = CQString("vstoe_ltg_umspannung3");
    }
    if (art >= 1 && art <= 3) fart = art;
}

const CQString& CMORBRIN_view_vu::gib_tabelle(int stufe) const
{
    return stufe == 1 ? ftabelle1 : stufe == 2 ? ftabelle2 : ftabelle3;
}

QList<CQString> CMORBRIN_view_vu::gib_stufe1_liste()
{
    CWarteCursor cursor;
    fstufe1_liste.clear();
    fstufe1_keys.clear();
    findex.clear();
    fkeys.clear();
    int32_t nr = 0;
    if (!lies(ftabelle1, QStringLiteral("*"), CQString(), CQString(), fspalte_spggrp, ffilter, "gib_stufe1_liste", 3,
              [&](const CSqlAbfrage& a) {
                  const CQString t = wert(a, 2);
                  if (t.isEmpty()) return;
                  ++nr;
                  // For a repeated text the later row replaces the number, so its key wins: rows
                  // "A" with key 5 and "A" with key 9 leave one "A" with key 9.
                  findex[t] = nr;
                  fkeys[nr] = wert(a, 0);
              }))
        return fstufe1_liste;
    // findex is ordered by text, so the list comes out ascending, and text and key share one
    // position.
    for (const auto& [t, n] : findex) {
        fstufe1_liste << CQString(t);
        fstufe1_keys << fkeys[n];
    }
    return fstufe1_liste;
}

QList<CQString> CMORBRIN_view_vu::gib_stufe2_liste(int32_t position)
{
    CWarteCursor cursor;
    fstufe2_liste.clear();
    fstufe2_keys.clear();
    findex.clear();
    fkeys.clear();
    int32_t nr = 0;
    // The position counts in the sorted order returned by gib_stufe1_liste. The row is read by
    // column index from SELECT *, so the column order of the view matters: key at 1, text at 3.
    if (!lies(ftabelle2, QStringLiteral("*"), fspalte_key1, eintrag(fstufe1_keys, position), fspalte_spggrp, ffilter,
              "gib_stufe2_liste", 4, [&](const CSqlAbfrage& a) {
                  const CQString t = wert(a, 3);
                  if (t.isEmpty()) return;
                  ++nr;
                  findex[t] = nr;
                  fkeys[nr] = wert(a, 1);
              }))
        return fstufe2_liste;
    for (const auto& [t, n] : findex) {
        fstufe2_liste << CQString(t);
        fstufe2_keys << fkeys[n];
    }
    return fstufe2_liste;
}

QList<CQString> CMORBRIN_view_vu::gib_stufe3_liste(int32_t position)
{
    CQString k("*");
    // In kind 2 the position counts in stage 1. The stage-1 keys overwrite the stage-2 keys, so
    // gib_stufe2_keys returns them as well afterwards.
    if (fstufe3_unter_stufe1) fstufe2_keys = fstufe1_keys;
    // Outside the list the key stays "*". It is bound to an equality, so it is no wildcard and
    // matches only rows whose parent key is literally "*".
    if (position >= 0 && position < fstufe2_keys.size()) k = fstufe2_keys[position];
    fstufe3_liste.clear();
    fstufe3_keys.clear();
    fstufe3_leistungen.clear();
    fstufe3_kunden.clear();
    fstufe3_weitere.clear();
    findex.clear();
    fkeys.clear();
    fleistungen.clear();
    fkunden.clear();
    fweitere.clear();
    CWarteCursor cursor;
    int32_t nr = 0;
    const bool art0 = fart == 0;
    if (!lies(ftabelle3, QStringLiteral("*"), fspalte_key2, k, fspalte_spggrp, ffilter, "gib_stufe3_liste",
              art0 ? 14 : 13, [&](const CSqlAbfrage& a) {
                  const CQString t = wert(a, 1);
                  if (t.isEmpty()) return;
                  // Numbering starts at 0 here, so after the last row nr is one past the highest
                  // number used.
                  findex[t] = nr;
                  fkeys[nr] = wert(a, 3);
                  if (art0) {
                      fleistungen[nr] = wert(a, 4);
                      fkunden[nr] = wert(a, 5);
                      QStringList weitere;
                      // Empty values keep their place between the tabs, so gib_rt_werte gets eight
                      // parts back.
                      for (int i = 6; i < 14; ++i) weitere << QString(wert(a, i)).trimmed();
                      fweitere[nr] = CQString(weitere.join(QLatin1Char('\t')));
                  }
                  ++nr;
              }))
        return fstufe3_liste;
    // Turns text-to-number around to restore the row order. Rows A, B, A get numbers 0, 1, 2; A
    // keeps 2 and B keeps 1, so the result is A, B and number 0 is a gap.
    std::map<int32_t, QString> nach_nummer;
    for (const auto& [t, n] : findex) nach_nummer[n] = t;
    // A missing value becomes the empty text, so all stage-3 lists stay equally long even in the
    // kinds that fill no power or customer maps.
    const auto gib = [](const std::map<int32_t, CQString>& m, int32_t n) {
        const auto it = m.find(n);
        return it == m.end() ? CQString() : it->second;
    };
    for (int32_t n = nr; n >= 0; --n) {
        const auto it = nach_nummer.find(n);
        if (it == nach_nummer.end()) continue;
        fstufe3_liste << CQString(it->second);
        fstufe3_keys << gib(fkeys, n);
        fstufe3_leistungen << gib(fleistungen, n);
        fstufe3_kunden << gib(fkunden, n);
        fstufe3_weitere << gib(fweitere, n);
    }
    return fstufe3_liste;
}

CQString CMORBRIN_view_vu::gib_key1(const CQString& key)
{
    CWarteCursor cursor;
    CQString ergebnis;
    bool erste = true;
    // The voltage-group filter applies here too, so a key from another group yields the empty
    // text. With several rows the first one decides.
    lies(ftabelle2, zwei_spalten(fspalte_key, fspalte_key1), fspalte_key, key, fspalte_spggrp, ffilter, "gib_key1", 2,
         [&](const CSqlAbfrage& a) {
             if (erste) ergebnis = wert(a, 1);
             erste = false;
         });
    return ergebnis;
}

CQString CMORBRIN_view_vu::gib_key2(const CQString& key)
{
    CWarteCursor cursor;
    CQString ergebnis;
    bool erste = true;
    // In kind 2 the parent column is key1, so the answer is a stage-1 key.
    lies(ftabelle3, zwei_spalten(fspalte_key, fspalte_key2), fspalte_key, key, fspalte_spggrp, ffilter, "gib_key2", 2,
         [&](const CSqlAbfrage& a) {
             if (erste) ergebnis = wert(a, 1);
             erste = false;
         });
    return ergebnis;
}

CQString CMORBRIN_view_vu::gib_stufe1_text(const CQString& key) const
{
    return text_zum_key(fstufe1_keys, fstufe1_liste, key);
}

CQString CMORBRIN_view_vu::gib_stufe2_text(const CQString& key) const
{
    return text_zum_key(fstufe2_keys, fstufe2_liste, key);
}

// Runs a query and judges by the parent key: a row whose parent key is empty counts as not
// present.
bool CMORBRIN_view_vu::hat_schluessel(const CQString& key) { return !gib_key2(key).isEmpty(); }

CQString CMORBRIN_view_vu::gib_stationsschluessel(int32_t position) const
{
    CWarteCursor cursor;
    return eintrag(fstufe3_keys, position);
}

CQString CMORBRIN_view_vu::gib_leistung_mva(int32_t position) const
{
    CWarteCursor cursor;
    const double kva = eintrag(fstufe3_leistungen, position).toDouble();
    // The kept value is divided by 1000 and written with at most six significant digits: 630 gives
    // "0.63", 1234567 gives "1234.57".
    return CQString(QString::asprintf("%g", kva / 1000.0));
}

CQString CMORBRIN_view_vu::gib_kundenzahl(int32_t position) const
{
    CWarteCursor cursor;
    bool ok = false;
    const int zahl = QString(eintrag(fstufe3_kunden, position)).toInt(&ok, 10);
    // Text that is not a whole number, such as "12.5" or an empty one, gives "0".
    return CQString(QString::number(ok ? zahl : 0));
}

CQString CMORBRIN_view_vu::gib_rt_werte_text(int32_t position) const
{
    CWarteCursor cursor;
    return eintrag(fstufe3_weitere, position);
}

QList<CQString> CMORBRIN_view_vu::gib_rt_werte(int32_t position) const
{
    QList<CQString> werte;
    // Splitting an empty text yields one empty part, so a position beyond the list returns a list
    // with one empty entry, not an empty list.
    for (const QString& t : QString(gib_rt_werte_text(position)).split(QLatin1Char('\t'), Qt::KeepEmptyParts))
        werte << CQString(t);
    return werte;
}
