// Generic sub-record rows of a fault: statements built from the table
// description, values bound, prepared statements reused per connection.
#include "zevav/db/tabellenzeilen_db.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenwerte.h"

#include <QCoreApplication>

#include <algorithm>

namespace CImport {

namespace {

// Reads, writes and deletes the rows that belong to one fault, for whatever table the caller
// names. gib_tabellenzugang turns a table id into connection, description and name; the functions
// that take this access treat a table that is not there as nothing to do, except
// gib_zeilenanweisung, which needs a description. Values are bound by position, so each binde call
// has to follow the order of the question marks in the statement. Reading also goes by position:
// gib_lesespalten and setze_aus_zeile must get the same description and the same types.
constexpr int kNichtGesetzt = 99999999;
QString tr_import(const char* text) { return QCoreApplication::translate("CImport", text); }

}  // namespace

// The connection and the name are filled in only once the description has been found, so a failed
// lookup leaves both unset.
STabellenzugang gib_tabellenzugang(unsigned int tabelle)
{
    STabellenzugang zugang;
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    CCDataBase* verbindung = db ? CIDataBase::gib_datenbank() : nullptr;
    if (!struktur || !verbindung || !struktur->hat_tabelle(tabelle))
        return zugang;
    zugang.tabelle = struktur->gib_tabelle(tabelle);
    if (!zugang.tabelle)
        return zugang;
    zugang.verbindung = verbindung;
    zugang.name = struktur->gib_tabellenname(tabelle);
    return zugang;
}

// The query stays with the connection: callers do not delete it. Null means that there is no
// connection or no query came back; a query that is not active is a failed statement.
QSqlQuery* fuehre_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder)
{
    if (!verbindung)
        return nullptr;
    CSqlAbfrage* abfrage = nullptr;
    verbindung->lies_vorbereitet(sql, felder, abfrage);
    return abfrage;
}

// Adds name and value of each column together, so the two cannot drift apart, and goes through the
// columns type by type. auslassen names the columns that the caller has already put into the
// statement; einfuegen has to match the form of that statement.
void schreibe_datenspalten(bool einfuegen, CSqlFelder& felder, const CDBTabelle& t, const CDBDaten& daten,
                           const std::function<bool(unsigned int spalte)>& auslassen, bool flags_als_zahl)
{
    for (unsigned int s : t.gib_ids_zeit())
        if (!auslassen(s)) schreibe_spalte_zeit(einfuegen, felder, t.gib_spaltenname(s), daten.gib_zeit(s), false);
    for (unsigned int s : t.gib_ids_bool()) {
        if (auslassen(s)) continue;
        // For tables that keep flags in a numeric column: true is written as 1.0 and false as 0.0.
        if (flags_als_zahl)
            schreibe_spalte_double(einfuegen, felder, t.gib_spaltenname(s), daten.gib_bool(s) ? 1.0 : 0.0);
        else
            schreibe_spalte_bool(einfuegen, felder, t.gib_spaltenname(s), daten.gib_bool(s));
    }
    for (unsigned int s : t.gib_ids_uint())
        if (!auslassen(s))
            schreibe_spalte_uint_roh(einfuegen, felder, t.gib_spaltenname(s),
                                     static_cast<unsigned int>(daten.gib_int(s, true)));
    for (unsigned int s : t.gib_ids_enum())
        if (!auslassen(s)) schreibe_spalte_uint_roh(einfuegen, felder, t.gib_spaltenname(s), daten.gib_enum(s));
    for (unsigned int s : t.gib_ids_double())
        if (!auslassen(s)) schreibe_spalte_double(einfuegen, felder, t.gib_spaltenname(s), daten.gib_double(s, true));
    for (unsigned int s : t.gib_ids_string())
        if (!auslassen(s))
            schreibe_spalte_text(einfuegen, felder, t.gib_spaltenname(s), t.gib_groesse(s, 0), daten.gib_string(s));
}

// Builds the statement and binds its values in one go. With a number column an INSERT binds id,
// fault id and number, then the data. An UPDATE for id 7 of fault 3 binds 7, 3, the number, the
// data, and then 7 again for the condition, followed by 3 in the form aktualisieren. felder has to
// come in empty, since the values are counted from its start.
CQString gib_zeilenanweisung(const STabellenzugang& zugang, const SZeilenart& art,
                            const CDBDaten& daten, int id, int stoerungs_id, EZeilenform form,
                            CSqlFelder& felder)
{
    const CDBTabelle& t = *zugang.tabelle;
    const bool einfuegen = form == EZeilenform::einfuegen;
    const CQString id_spalte = t.gib_spaltenname(art.spalte_id);
    const CQString stoerungsspalte = t.gib_spaltenname(art.spalte_stoerung);
    const bool mit_nummer = art.spalte_nummer != ZEILE_OHNE_SPALTE;
    const CQString nummernspalte = mit_nummer ? t.gib_spaltenname(art.spalte_nummer) : CQString();
    const int nummer = mit_nummer ? daten.gib_int(art.spalte_nummer, true) : 0;
    // The id is the first question mark in both the INSERT and the UPDATE, so it is bound before
    // the two branches part.
    felder.binde(id);
    QString kopf;
    if (einfuegen) {
        felder.binde(stoerungs_id);
        kopf = mit_nummer ? QStringLiteral("INSERT INTO %1 (%2, %3, %4")
                                .arg(zugang.name, id_spalte, stoerungsspalte, nummernspalte)
                          : QStringLiteral("INSERT INTO %1 (%2, %3")
                                .arg(zugang.name, id_spalte, stoerungsspalte);
        if (mit_nummer)
            felder.binde(nummer);
    } else {
        // Setting the id to the value it already has gives the SET list a first entry; the texts
        // from felder are appended directly and so have to bring their own leading comma.
        kopf = QStringLiteral("UPDATE %1 SET %2=?").arg(zugang.name, id_spalte);
        schreibe_spalte_uint(false, felder, stoerungsspalte, static_cast<unsigned int>(stoerungs_id));
        if (mit_nummer)
            schreibe_spalte_uint(false, felder, nummernspalte, static_cast<unsigned int>(nummer));
    }

    // The key columns are in the statement's head.
    schreibe_datenspalten(einfuegen, felder, t, daten, [&](unsigned int s) {
        // Without this the key columns would appear twice in the statement, which databases reject
        // in an INSERT.
        return s == art.spalte_id || s == art.spalte_stoerung || (mit_nummer && s == art.spalte_nummer);
    });

    QString sql;
    if (einfuegen) {
        sql = kopf + felder.spalten() + (mit_nummer ? QStringLiteral(") VALUES (?,?,?")
                                                    : QStringLiteral(") VALUES (?,?")) +
              felder.werte() + QStringLiteral(");");
    } else if (form == EZeilenform::nach_id) {
        // This form completes a row that NeuerDatensatz has just made. That call was given no
        // fault id, so the condition can only ask for the id.
        sql = kopf + felder.spalten() + QStringLiteral(" WHERE (%1=?);").arg(id_spalte);
        felder.binde(id);
    } else {
        // The fault's own row only: an id copied from another fault's record
        // does not move that record.
        sql = kopf + felder.spalten() +
              QStringLiteral(" WHERE (%1=? AND %2=?);").arg(id_spalte, stoerungsspalte);
        felder.binde(id);
        felder.binde(stoerungs_id);
    }
    return CQString(sql);
}

// Stores one row and leaves its id in the record. An id of -1 or 99999999 gets a new row, any
// other id an UPDATE limited to this fault. Take a record with id 12 copied from fault 5 to fault
// 8: the UPDATE for 12 and 8 meets no row, the count is 0, the id goes back to -1 and the second
// call creates a new row. The row of fault 5 stays as it was.
bool schreibe_zeile(const STabellenzugang& zugang, const SZeilenart& art, CDBDaten& daten,
                    int stoerungs_id)
{
    if (!zugang.ist_da())
        return true;
    const CDBTabelle& t = *zugang.tabelle;
    CCDataBase* v = zugang.verbindung;
    const CQString id_spalte = t.gib_spaltenname(art.spalte_id);
    const CQString stoerungsspalte = t.gib_spaltenname(art.spalte_stoerung);

    daten.setze_int(art.spalte_stoerung, stoerungs_id);
    int id = daten.gib_int(art.spalte_id, true);
    bool einfuegen = false;
    bool neu_angelegt = false;
    if (id == -1 || id == kNichtGesetzt) {
        int neue_id = -1;
        // einfuegen comes back from this call: true means that the id is only reserved and the row
        // must be inserted, false that the row exists and has to be filled by an UPDATE.
        const CQString fehler = v->NeuerDatensatz(zugang.name, id_spalte, neue_id, einfuegen);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            return false;
        }
        id = neue_id;
        daten.setze_int(art.spalte_id, id);
        neu_angelegt = true;
    }

    CSqlFelder felder;
    const CQString sql = gib_zeilenanweisung(
        zugang, art, daten, id, stoerungs_id,
        einfuegen ? EZeilenform::einfuegen
                  : neu_angelegt ? EZeilenform::nach_id : EZeilenform::aktualisieren,
        felder);
    QSqlQuery* abfrage = fuehre_aus(v, sql, felder);
    if (!abfrage || !abfrage->isActive()) {
        CQCat::gib_instanz()->error(CQString(tr_import(art.fehlertext).arg(id)));
        if (abfrage)
            CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(),
                                         CQString(art.kontext), zugang.name);
        zeige_protokollfenster();
        return false;
    }
    // Qt reports -1 when the number of rows is not known; that case goes on to the count below,
    // just like 0.
    if (einfuegen || neu_angelegt || abfrage->numRowsAffected() > 0)
        return true;
    // MySQL counts changed rows only: see whether the row is there.
    CSqlFelder pruefung;
    pruefung.binde(id);
    pruefung.binde(stoerungs_id);
    QSqlQuery* zaehlung = fuehre_aus(
        v,
        CQString(QStringLiteral("SELECT count(*) FROM %1 WHERE %2=? AND %3=?;")
                     .arg(zugang.name, id_spalte, stoerungsspalte)),
        pruefung);
    const bool gezaehlt = zaehlung && zaehlung->isActive() && zaehlung->next();
    const bool vorhanden = gezaehlt && zaehlung->value(0).toInt() > 0;
    // Ends the result set, so that the prepared query does not stay open until its next use.
    if (zaehlung)
        zaehlung->finish();
    // When the count itself fails, the UPDATE is taken as done; creating a row on that uncertain
    // ground could store the record twice.
    if (vorhanden || !gezaehlt)
        return true;
    daten.setze_int(art.spalte_id, -1);
    // Goes only one level deep: with the id at -1 the second call takes the path for new rows,
    // which returns before the count.
    return schreibe_zeile(zugang, art, daten, stoerungs_id);
}

// Deletes the rows of the fault whose ids are not in behalten. New rows get their ids in
// schreibe_zeile, so the list has to be put together after writing, or the new rows would be
// deleted again.
bool loesche_uebrige_zeilen(const STabellenzugang& zugang, const SZeilenart& art,
                            int stoerungs_id, const std::vector<int>& behalten)
{
    if (!zugang.ist_da())
        return true;
    const CDBTabelle& t = *zugang.tabelle;
    CSqlFelder felder;
    felder.binde(stoerungs_id);
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2=?")
                      .arg(zugang.name, t.gib_spaltenname(art.spalte_stoerung));
    // An empty list leaves the condition out, since NOT IN with empty brackets is not valid in
    // standard SQL; all rows of the fault are then deleted.
    if (!behalten.empty()) {
        QStringList platz;
        for (int id : behalten) {
            // One question mark for each id: three ids give NOT IN (?,?,?), so the statement text
            // changes with the length of the list.
            platz << QStringLiteral("?");
            felder.binde(id);
        }
        sql += QStringLiteral(" AND %1 NOT IN (%2)")
                   .arg(t.gib_spaltenname(art.spalte_id), platz.join(QLatin1Char(',')));
    }
    sql += QLatin1Char(';');
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, CQString(sql), felder);
    if (abfrage && abfrage->isActive())
        return true;
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, CQString(sql), felder, kurzausgabe_klasse(),
                                     CQString(art.kontext), zugang.name);
    zeige_protokollfenster();
    return false;
}

// Deletes all rows of the fault. On failure it logs the caller's message and, unlike
// loesche_uebrige_zeilen, does not open the log window.
bool loesche_stoerungszeilen(const STabellenzugang& zugang, unsigned int spalte_stoerung,
                             unsigned int stoerungs_id, const char* kontext,
                             const CQString& meldung)
{
    if (!zugang.ist_da())
        return true;
    CSqlFelder felder;
    felder.binde(static_cast<int>(stoerungs_id));
    const CQString sql(QStringLiteral("DELETE FROM %1 ").arg(zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(zugang.tabelle->gib_spaltenname(spalte_stoerung)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (abfrage && abfrage->isActive())
        return true;
    CQCat::gib_instanz()->error(meldung);
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(),
                                     CQString(kontext), zugang.name);
    return false;
}

bool wird_gelesen(unsigned int typ, SLesetypen typen)
{
    return std::find(typen.begin(), typen.end(), typ) != typen.end();
}

CQString gib_lesespalten(const CDBTabelle& tabelle, SLesetypen typen, const CQString& qualifiziert)
{
    QStringList namen;
    for (unsigned int s : tabelle.gib_enumeratoren()) {
        const unsigned int typ = tabelle.gib_datentyp(s);
        if (!wird_gelesen(typ, typen))
            continue;
        // Only columns of type 6 get the prefix: with the prefix k a column a is read as k.a,
        // while columns of other types keep their bare name.
        if (typ == 6 && !qualifiziert.isEmpty())
            namen << qualifiziert + QLatin1Char('.') + tabelle.gib_spaltenname(s);
        else
            namen << tabelle.gib_spaltenname(s);
    }
    return CQString(namen.join(QLatin1Char(',')));
}

// Takes the values in the order in which gib_lesespalten listed the columns. The query must
// already stand on a row.
void setze_aus_zeile(CDBDaten& daten, const CDBTabelle& tabelle, const QSqlQuery& abfrage,
                     SLesetypen typen)
{
    int position = 0;
    for (unsigned int s : tabelle.gib_enumeratoren()) {
        const unsigned int typ = tabelle.gib_datentyp(s);
        if (!wird_gelesen(typ, typen))
            continue;
        // The position moves on only for columns that were read. With columns of types 6, 18 and 4
        // and only 6 and 4 requested, the values stand at 0 and 1; counting the skipped column
        // would shift all later ones.
        const QVariant wert = abfrage.value(position++);
        switch (typ) {
        case 1: daten.setze_bool(s, CIDataBase::gib_sql_bool(wert, false)); break;
        case 4: daten.setze_double(s, CIDataBase::gib_sql_double(wert)); break;
        case 5: daten.setze_enum(s, static_cast<unsigned int>(CIDataBase::gib_sql_int(wert))); break;
        case 6:
        case 8:
        case 17: daten.setze_int(s, CIDataBase::gib_sql_int(wert)); break;
        case 18: daten.setze_string(s, CIDataBase::gib_sql_wert(wert)); break;
        // Every other requested type is read as a time, so a further type that is not a time needs
        // its own case here.
        default: daten.setze_zeit(s, CIDataBase::gib_sql_zeit(wert)); break;
        }
    }
}

// Returns the number of rows read, 0 when the table is not there and -1 when the statement failed,
// so callers can tell an empty fault from an error. The statement has no ORDER BY: with nur_erste
// the database decides which row comes first.
int lese_stoerungszeilen(const STabellenzugang& zugang, unsigned int spalte_stoerung,
                         int stoerungs_id, SLesetypen typen, const char* kontext,
                         const CQString& meldung, bool nur_erste,
                         const std::function<CDBDaten*()>& neu)
{
    if (!zugang.ist_da())
        return 0;
    const CDBTabelle& t = *zugang.tabelle;
    CSqlFelder felder;
    felder.binde(stoerungs_id);
    const CQString sql(QStringLiteral("SELECT ") + gib_lesespalten(t, typen) +
                       QStringLiteral(" FROM %1").arg(zugang.name) +
                       QStringLiteral(" WHERE %1=?;").arg(t.gib_spaltenname(spalte_stoerung)));
    QSqlQuery* abfrage = fuehre_aus(zugang.verbindung, sql, felder);
    if (!abfrage || !abfrage->isActive()) {
        CQCat::gib_instanz()->error(meldung);
        if (abfrage)
            CIDataBase::melde_sql_fehler(*abfrage, sql, felder, kurzausgabe_klasse(),
                                         CQString(kontext), zugang.name);
        return -1;
    }
    int anzahl = 0;
    while (abfrage->next()) {
        ++anzahl;
        // neu supplies the target for each row; when it answers null the row is still counted but
        // its values are dropped.
        if (CDBDaten* daten = neu())
            setze_aus_zeile(*daten, t, *abfrage, typen);
        if (nur_erste)
            break;
    }
    // Needed above all after nur_erste, when unread rows may still be waiting in the prepared
    // query.
    abfrage->finish();
    return anzahl;
}

}  // namespace CImport
