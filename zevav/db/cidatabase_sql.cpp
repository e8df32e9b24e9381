// Static SQL helpers of the electricity database object: they forward to the
// calling thread's connection of the process's object.
#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/dbdienste.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/stromglobal.h"

#include <QSqlQuery>

namespace {

// Converts result values and builds SQL statements through static calls that keep nothing between
// them: the CSqlFelder handed from call to call carries the statement being built. The column
// writers fill it, the frame functions turn its column and value lists into text, and the id is
// bound first for an INSERT and last for an UPDATE. The kept prepared statements take their values
// from the same kind of object. The constant is the int that means "not set" and becomes NULL.
constexpr int kNichtGesetzt = 99999999;

// The helpers are used only while the database is set up.
CCDataBase& db() { return *CIDataBase::gib_datenbank(); }

}  // namespace

CQString CIDataBase::gib_sql_wert(const QVariant& wert) { return db().gib_text(wert); }
CQString CIDataBase::gib_sql_string(const QVariant& wert) { return db().gib_text(wert); }
std::string CIDataBase::gib_sql_stdstring(const QVariant& wert)
{
    return db().gib_text(wert).toStdString();
}
std::string CIDataBase::gib_sql_stdstring_getrimmt(const QVariant& wert)
{
    // Trims only the ends, blanks inside stay: "  A 1 " gives "A 1".
    return db().gib_text(wert).trimmed().toStdString();
}
int CIDataBase::gib_sql_int_roh(const QVariant& wert) { return db().gib_int_roh(wert); }
int CIDataBase::gib_sql_int(const QVariant& wert) { return db().gib_int(wert); }
int CIDataBase::gib_sql_int_minus1(const QVariant& wert) { return db().gib_int_oder_minus1(wert); }
double CIDataBase::gib_sql_double_roh(const QVariant& wert) { return db().gib_double_roh(wert); }
double CIDataBase::gib_sql_double(const QVariant& wert) { return db().gib_double(wert); }
bool CIDataBase::gib_sql_bool(const QVariant& wert, bool vorgabe)
{
    return db().gib_bool(wert, vorgabe);
}
// Returns int rather than bool, matching schreibe_feld_ebool, which takes an int as well.
int CIDataBase::gib_sql_ebool(const QVariant& wert) { return db().gib_bool_roh(wert); }
bool CIDataBase::gib_sql_lock(const QVariant& wert) { return db().gib_x_flag(wert); }
QDateTime CIDataBase::gib_sql_datetime(const QVariant& wert) { return db().gib_datum_zeit(wert); }
CZeitVDN CIDataBase::gib_sql_zeit(const QVariant& wert) { return db().gib_zeit(wert); }

void CIDataBase::schreibe_feld_text(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                    int maxlaenge, const CQString& wert)
{
    db().schreibe_feld_text(einfuegen, felder, spalte, maxlaenge, wert);
}

void CIDataBase::schreibe_feld_int(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                   int wert)
{
    // Only 99999999 becomes NULL; 0 and -1 are written as numbers. The leading :: is needed here
    // and in the writers below: without it the name would find the member itself, not the free
    // function.
    if (wert == kNichtGesetzt)
        db().schreibe_feld_null(einfuegen, felder, spalte);
    else
        ::schreibe_feld_int(einfuegen, felder, spalte, wert);
}

// Unlike the int form, this one does not test for 99999999 itself; the value goes on unchanged
// with a fixed true as last argument.
void CIDataBase::schreibe_feld_uint(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                    unsigned int wert)
{
    ::schreibe_feld_uint(einfuegen, felder, spalte, wert, true);
}

void CIDataBase::schreibe_feld_double(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                      double wert)
{
    ::schreibe_feld_double(einfuegen, felder, spalte, wert);
}

void CIDataBase::schreibe_feld_bool(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                    bool wert)
{
    ::schreibe_feld_bool(einfuegen, felder, spalte, wert);
}

void CIDataBase::schreibe_feld_ebool(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                     int wert)
{
    ::schreibe_feld_bool3(einfuegen, felder, spalte, wert);
}

void CIDataBase::schreibe_feld_lock(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                    bool gesetzt)
{
    ::schreibe_feld_x(einfuegen, felder, spalte, gesetzt);
}

void CIDataBase::schreibe_feld_zeit(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                    const CZeitVDN& zeit, bool millisekunden)
{
    db().schreibe_feld_zeit(einfuegen, felder, spalte, zeit, millisekunden);
}

void CIDataBase::schreibe_feld_datetime(bool einfuegen, CSqlFelder& felder,
                                        const CQString& spalte, const QDateTime& zeitpunkt,
                                        bool millisekunden)
{
    db().schreibe_feld_qdatetime(einfuegen, felder, spalte, zeitpunkt, millisekunden);
}

// wert_text becomes part of the statement itself, so it must be finished SQL; values from data
// belong in the overload with a bound value.
void CIDataBase::schreibe_wert(bool einfuegen, CSqlFelder& felder, const CQString& wert_text)
{
    haenge_wert_an(einfuegen, felder, wert_text);
}

void CIDataBase::schreibe_wert(bool einfuegen, CSqlFelder& felder, const CQString& wert_text,
                               const QVariant& wert)
{
    // One value is bound per call, so wert_text must hold exactly one "?"; otherwise all later
    // values shift against their placeholders.
    haenge_wert_an(einfuegen, felder, wert_text, wert, CQString());
}

// Must run before the first column writer: gib_insert_text puts the "?" of the id first, and
// values are matched by position.
void CIDataBase::beginne_insert(CSqlFelder& felder, int id) { felder.binde(QVariant(id)); }

CQString CIDataBase::gib_insert_text(const CSqlFelder& felder, const CQString& tabelle,
                                     const CQString& id_spalte)
{
    // With table t, id column id, columns ",a,b" and values ",?,?" this gives "INSERT INTO t
    // (id,a,b) VALUES (?,?,?);". The lists bring their own leading commas, so a record without
    // further columns still gives "(id) VALUES (?)". They are appended after arg(), so a "%1"
    // inside them is not replaced.
    return CQString(QStringLiteral("INSERT INTO %1 (%2").arg(tabelle, id_spalte)) +
           felder.spalten() + CQString(") VALUES (?") + felder.werte() + CQString(");");
}

// Call it once, after all column writers, because it also binds the id into felder. At least one
// column must have been written, or the SET list is empty.
CQString CIDataBase::gib_update_text(CSqlFelder& felder, const CQString& tabelle,
                                     const CQString& id_spalte, int id)
{
    CQString text = CQString(QStringLiteral("UPDATE %1 SET ").arg(tabelle));
    const int anfang = text.size();
    text += felder.spalten();
    // For table t the columns start at index 13, where ",a=?,b=?" becomes " a=?,b=?". The size
    // test keeps at() within the text when there are no columns.
    if (text.size() > anfang && text.at(anfang) == QLatin1Char(','))
        text[anfang] = QLatin1Char(' ');
    text += CQString(QStringLiteral(" WHERE %1=?;").arg(id_spalte));
    // Bound last because the "?" of the WHERE clause is the last placeholder in the text.
    felder.binde(QVariant(id));
    return text;
}

CQString CIDataBase::maskiere_sql_text(const CQString& text) { return db().maskiere_text(text); }

CQString CIDataBase::gib_zeit_literal(const CZeitVDN& zeit, int art)
{
    return db().gib_zeit_literal(zeit, art);
}

bool CIDataBase::memo_limit_aktiv()
{
    // mit_datenbank() has to come first, since db() dereferences the process's connection; this
    // makes the question possible without a database.
    return mit_datenbank() && db().gib_typ() == eMSSQL && db().ist_memolimit();
}

int CIDataBase::gib_memo_limit()
{
    // -1 means no limit applies to this kind of database. Whether the limit is switched on is not
    // considered here; memo_limit_aktiv answers that.
    return db().gib_typ() == eMSSQL ? db().gib_memolimit() : -1;
}

CQString CIDataBase::update_blob(const CQString& wert, unsigned int tabelle, unsigned int spalte,
                                 unsigned int id_spalte, int id, bool nur_wenn_gefuellt)
{
    // An empty text then leaves the stored value as it is and reports success; without the flag it
    // goes on to the update.
    if (nur_wenn_gefuellt && wert.isEmpty())
        return CQString();
    // One function is chosen per table and names both the text column and the id column, so both
    // numbers must belong to the same table.
    CQString (*spaltenname)(unsigned int) = nullptr;
    switch (tabelle) {
    case edbt_stoe: spaltenname = &CIDataBase::gib_spaltenname_stoe; break;
    case edbt_fehl: spaltenname = &CIDataBase::gib_spaltenname_fehl; break;
    case edbt_vu: spaltenname = &CIDataBase::gib_spaltenname_vu; break;
    case edbt_netze: spaltenname = &CIDataBase::gib_spaltenname_netze; break;
    default:
        // Reached for edbt_allg and for tables from number 5 on, before any update is tried.
        return CQString(QStringLiteral("Fehler: Tabelle %1 nicht vorgesehen für %2")
                            .arg(gib_tabellenname(tabelle),
                                 gib_db_einstellung(CQString("Oracle/LOBtype"), true).toString()));
    }
    return db().update_blob(wert, gib_tabellenname(tabelle), spaltenname(spalte),
                            spaltenname(id_spalte), id);
}

void CIDataBase::protokolliere_sql(const CQString& sql) { db().protokolliere_sql(sql); }

void CIDataBase::protokolliere_sql_zeile(const QSqlQuery& abfrage, int anzahl, bool immer)
{
    db().protokolliere_sql_zeile(abfrage, anzahl, immer);
}

void CIDataBase::melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql,
                                  KlassenId klasse, const CQString& funktion,
                                  const CQString& tabelle)
{
    zeige_sql_fehler(abfrage, sql, klasse, funktion, tabelle);
}

void CIDataBase::melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql,
                                  const CSqlFelder& werte, KlassenId klasse,
                                  const CQString& funktion, const CQString& tabelle)
{
    // The electricity rows hold personal data (callers, addresses, staff):
    // the statement is shown with its placeholders, never with the values.
    (void)werte;
    zeige_sql_fehler(abfrage, sql, klasse, funktion, tabelle);
}

namespace {

// The failure of a kept statement: the query that failed, or a fresh one
// prepared for the driver's text when none could be prepared.
void melde_vorbereitet_fehler(CCDataBase* v, CSqlAbfrage* abfrage, const CQString& sql, const CSqlFelder& werte,
                              KlassenId klasse, const CQString& funktion, const CQString& tabelle)
{
    if (abfrage) {
        CIDataBase::melde_sql_fehler(*abfrage, sql, werte, klasse, funktion, tabelle);
        return;
    }
    CSqlAbfrage fehler(v);
    // Prepared but not run: this is enough to get the error text and changes no data.
    fehler.prepare(sql);
    CIDataBase::melde_sql_fehler(fehler, sql, werte, klasse, funktion, tabelle);
}

}  // namespace

CSqlAbfrage* CIDataBase::lies_vorbereitet(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte,
                                          KlassenId klasse, const CQString& funktion, const CQString& tabelle)
{
    // Without a connection the result is null and nothing is reported.
    if (!verbindung)
        return nullptr;
    // Starts as null so that the report can tell a statement that failed to run from one that
    // could not be prepared.
    CSqlAbfrage* abfrage = nullptr;
    if (verbindung->lies_vorbereitet(sql, werte, abfrage))
        return abfrage;
    melde_vorbereitet_fehler(verbindung, abfrage, sql, werte, klasse, funktion, tabelle);
    return nullptr;
}

bool CIDataBase::fuehre_vorbereitet_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte,
                                        KlassenId klasse, const CQString& funktion, const CQString& tabelle,
                                        int* geaendert)
{
    CSqlAbfrage* abfrage = lies_vorbereitet(verbindung, sql, werte, klasse, funktion, tabelle);
    // The failure has already been reported by lies_vorbereitet; *geaendert keeps its old value,
    // so check the result before reading it.
    if (!abfrage)
        return false;
    // Read before finish(), because Qt gives -1 for a query that is no longer active. A count of 0
    // still counts as success.
    if (geaendert)
        *geaendert = abfrage->numRowsAffected();
    // Releases the result but keeps the statement prepared, ready for its next run.
    abfrage->finish();
    return true;
}
