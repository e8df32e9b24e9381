// Operations that only some kinds need: Oracle sequences, SQLite's
// synchronous mode, MySQL AUTO_INCREMENT ids and dummy columns.
#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>

namespace {

// Runs the statements that only one kind of database understands; the Oracle and MySQL helpers
// leave it to their callers to pick the right kind, while the SQLite methods check ftyp themselves
// and do nothing on another kind. Names that go into SQL text are checked or quoted first, since
// they cannot be bound as values. The MySQL part shares fdummyspalten:
// mysql_load_info_auto_increment must fill it before gib_dummyspalte can answer, and that answer
// is what mysql_NeuerDatensatz inserts into. Methods returning CQString report success with an
// empty string and failure with a message.
QString tr_db(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

// Stands in fdummyspalten for a table that has an AUTO_INCREMENT value but no column found to
// insert into. CCDataBase::NeuerDatensatz compares with the same literal, so both must change
// together.
const char* const PLATZHALTER_SPALTE = "xxxx";

void melde_ungueltigen_namen(const char* methode, const QString& name)
{
    protokolliere_meldung(2, ccdatabase_klasse(), CQString(methode),
                          CQString(tr_db("Ungültiger Tabellen- oder Spaltenname '%1'").arg(name)));
}

// A name read from the server: unchanged when plain, else quoted by the
// driver.
QString servername(const QSqlDatabase& db, const QString& name)
{
    // Without a driver nothing can quote, so the name goes back as it came.
    if (ist_sql_name(name) || !db.driver()) return name;
    return db.driver()->escapeIdentifier(name, QSqlDriver::TableName);
}

}  // namespace

// ---------------------------------------------------------------------------
// Oracle sequences

namespace {

// With a log the statement is only written there and counts as success: nothing reaches the
// database. Without one it is executed, and erfolg, whose %1 takes the table name, is announced.
CQString fuehre_sequenz_aus(CCDataBase& db, const QString& sql, const CQString& tabelle,
                            CQLogBase* log, const char* methode, const QString& erfolg)
{
    if (log) {
        log->neue_textzeile(CQString(sql), 0);
        return CQString();
    }
    QSqlQuery abfrage(db.gib_qsqldatabase());
    if (!abfrage.exec(db.passe_sql_an(CQString(sql)))) {
        zeige_sql_fehler(abfrage, CQString(sql), ccdatabase_klasse(), CQString(methode), tabelle);
        return CQString(tr_db("Fehler beim Zugriff auf Datenbank"));
    }
    CQCat::gib_instanz()->warn(CQString(erfolg.arg(tabelle)));
    return CQString();
}

}  // namespace

// The quotes make Oracle take the sequence name in exactly this case, so "KUNDE" and "Kunde" lead
// to two different sequences. start is the first number handed out and must be at least 1, because
// Oracle refuses a START WITH below MINVALUE.
CQString CCDataBase::oracle_create_sequence(const CQString& tabelle, unsigned int start,
                                            CQLogBase* log)
{
    if (!ist_sql_name(tabelle)) {
        melde_ungueltigen_namen("oracle_create_sequence", tabelle);
        return CQString(tr_db("Fehler beim Zugriff auf Datenbank"));
    }
    // CACHE 20 lets Oracle reserve numbers ahead, and unused ones can be lost when the instance
    // stops. Ids are therefore unique but may have gaps. NOCYCLE makes the sequence fail at its
    // maximum instead of handing out old numbers again.
    const QString sql = QString("CREATE SEQUENCE \"%1_SEQ\" MINVALUE 1 MAXVALUE "
                                "999999999999999999999999999 INCREMENT BY 1 START WITH %2 "
                                "CACHE 20 NOORDER  NOCYCLE;")
                            .arg(tabelle)
                            .arg(start);
    return fuehre_sequenz_aus(*this, sql, tabelle, log, "oracle_create_sequence",
                              tr_db("Sequenz '%1_SEQ' angelegt."));
}

// The name must have the case used at creation, as it is quoted here too. A sequence that does not
// exist makes the statement fail and returns the error text.
CQString CCDataBase::oracle_drop_sequence(const CQString& tabelle, CQLogBase* log)
{
    if (!ist_sql_name(tabelle)) {
        melde_ungueltigen_namen("oracle_drop_sequence", tabelle);
        return CQString(tr_db("Fehler beim Zugriff auf Datenbank"));
    }
    const QString sql = QString("drop SEQUENCE \"%1_SEQ\";").arg(tabelle);
    return fuehre_sequenz_aus(*this, sql, tabelle, log, "oracle_drop_sequence",
                              tr_db("Sequenz '%1_SEQ' gelöscht."));
}

// ---------------------------------------------------------------------------
// SQLite synchronous mode

namespace {

void setze_journal(CCDataBase& db, QSqlQuery& abfrage, const CQString& sql)
{
    db.protokolliere_sql(sql);
    if (!abfrage.prepare(sql)) {
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("sglite_gib_synchronous"),
                         CQString("prepare PRAGMA journal_mode"));
    } else if (!abfrage.exec()) {
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("sglite_gib_synchronous"), sql);
    } else if (abfrage.next()) {
        db.protokolliere_sql_zeile(abfrage, 1, false);
    }
}

}  // namespace

// Returns SQLite's level, 0 for OFF up to 3 for EXTRA, or -1 for another kind of database, a
// failed statement or an empty result.
int CCDataBase::sglite_gib_synchronous()
{
    if (ftyp != eSQLite) return -1;
    const CQString sql("PRAGMA synchronous;");
    protokolliere_sql(sql);
    QSqlQuery abfrage(gib_qsqldatabase());
    if (!abfrage.exec(sql)) {
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("sglite_gib_synchronous"), sql);
        return -1;
    }
    int ergebnis = -1;
    if (abfrage.next()) {
        protokolliere_sql_zeile(abfrage, 1, false);
        // Read before setze_journal prepares its own statement on the same query and discards this
        // row.
        ergebnis = abfrage.value(0).toInt();
    }
    setze_journal(*this, abfrage, CQString("PRAGMA journal_mode;"));
    return ergebnis;
}

// The level holds for this connection only; SQLite does not store it in the file, so it has to be
// set again after opening.
void CCDataBase::sglite_setze_synchronous(unsigned int modus)
{
    if (ftyp != eSQLite) return;
    const CQString sql(QString("PRAGMA synchronous = %1;").arg(modus));
    protokolliere_sql(sql);
    QSqlQuery abfrage(gib_qsqldatabase());
    if (!abfrage.exec(sql))
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("sglite_gib_synchronous"),
                         CQString("PRAGMA synchronous"));
    // Runs even when setting the level failed. It also ends another journal mode such as WAL, so
    // calling this method changes more than the level.
    setze_journal(*this, abfrage, CQString("PRAGMA journal_mode = DELETE;"));
}

// ---------------------------------------------------------------------------
// SQLite page cache

namespace {

// The first column of a PRAGMA's row; ok false when it did not run.
int lies_pragma(CCDataBase& db, const CQString& sql, bool& ok)
{
    // Stays false until a row has been read, so that a caller can tell a real 0 from a failure.
    ok = false;
    db.protokolliere_sql(sql);
    QSqlQuery abfrage(db.gib_qsqldatabase());
    if (!abfrage.exec(sql)) {
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("sqlite_gib_cache_size"), sql);
        return 0;
    }
    if (!abfrage.next())
        return 0;
    ok = true;
    return abfrage.value(0).toInt();
}

}  // namespace

// A positive result counts pages, a negative one KiB: -2000 means 2000 KiB. 0 is also the answer
// for another kind of database and for a failed read.
int CCDataBase::sqlite_gib_cache_size()
{
    if (ftyp != eSQLite) return 0;
    bool ok = false;
    const int wert = lies_pragma(*this, CQString("PRAGMA cache_size;"), ok);
    return ok ? wert : 0;
}

// Takes the value in SQLite's own form, sign included, so a result of sqlite_gib_cache_size or
// vorher can be handed back unchanged to restore it.
void CCDataBase::sqlite_setze_cache_size(int wert)
{
    if (ftyp != eSQLite) return;
    const CQString sql(QString("PRAGMA cache_size = %1;").arg(wert));
    protokolliere_sql(sql);
    QSqlQuery abfrage(gib_qsqldatabase());
    if (!abfrage.exec(sql))
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("sqlite_setze_cache_size"),
                         CQString("PRAGMA cache_size"));
}

// Only ever enlarges: true when a new size was requested, with the old setting in vorher for
// restoring it later. On false vorher is untouched and nothing was set.
bool CCDataBase::sqlite_vergroessere_cache(int kib, int& vorher)
{
    if (ftyp != eSQLite || kib <= 0) return false;
    bool ok = false;
    const int wert = lies_pragma(*this, CQString("PRAGMA cache_size;"), ok);
    if (!ok) return false;
    // A negative setting is already KiB with its sign turned. Widening to long long first keeps
    // the negation of the smallest int from overflowing.
    long long jetzt_kib = -static_cast<long long>(wert);
    if (wert > 0) {
        const int seite = lies_pragma(*this, CQString("PRAGMA page_size;"), ok);
        if (!ok) return false;
        // Pages become KiB through the page size: 2000 pages of 4096 bytes give 2000 * 4096 / 1024
        // = 8000. Multiplying in long long keeps large caches from overflowing.
        jetzt_kib = static_cast<long long>(wert) * seite / 1024;
    }
    // With 8000 KiB in force a request for 4000 or 8000 ends here; one for 16000 goes on and sets
    // -16000.
    if (jetzt_kib >= kib) return false;
    vorher = wert;
    sqlite_setze_cache_size(-kib);
    return true;
}

// ---------------------------------------------------------------------------
// MySQL AUTO_INCREMENT

CQString CCDataBase::mysql_NeuerDatensatz(const CQString& tabelle, const CQString& dummyspalte,
                                          int& id, bool& noch_einfuegen)
{
    // The INSERT below creates the row itself, so the caller has none left to add.
    noch_einfuegen = false;
    const CQString fehlertext(tr_db("Fehler beim Anlegen eines Datensatzes"));
    if (dummyspalte == PLATZHALTER_SPALTE) {
        // The placeholder names no column: the INSERT would only fail.
        protokolliere_meldung(
            2, ccdatabase_klasse(), CQString("mysql_NeuerDatensatz"),
            CQString(tr_db("Tabelle %1: keine Spalte für das Anlegen eines Datensatzes gefunden")
                         .arg(tabelle)));
        return fehlertext;
    }
    if (!ist_sql_name(tabelle) || !ist_sql_name(dummyspalte)) {
        // Names the culprit: the column if the table name passed, otherwise the table.
        melde_ungueltigen_namen("mysql_NeuerDatensatz", ist_sql_name(tabelle) ? dummyspalte : tabelle);
        return fehlertext;
    }
    // NULL goes into the dummy column only to have something to insert; MySQL fills the
    // AUTO_INCREMENT column by itself. For table KUNDE with dummy NAME this gives INSERT INTO
    // KUNDE (NAME) VALUES (NULL);
    const CQString sql(QString("INSERT INTO %1 (%2) VALUES (NULL);").arg(tabelle, dummyspalte));
    QSqlQuery abfrage(gib_qsqldatabase());
    if (!abfrage.exec(passe_sql_an(sql))) {
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("mysql_NeuerDatensatz"), tabelle);
        return fehlertext;
    }
    // MySQL keeps this value per connection, so inserts of other clients cannot slip in between.
    // It must be read through the connection that ran the INSERT.
    const CQString auswahl("SELECT LAST_INSERT_ID();");
    if (abfrage.prepare(auswahl) && abfrage.exec() && abfrage.next()) {
        protokolliere_sql_zeile(abfrage, 1, false);
        id = abfrage.value(0).toInt();
        return CQString();
    }
    // The row already exists at this point; -1 marks that its number could not be read.
    id = -1;
    zeige_sql_fehler(abfrage, auswahl, ccdatabase_klasse(), CQString("mysql_NeuerDatensatz"), tabelle);
    return fehlertext;
}

// Three answers are possible: empty for a table not known to have AUTO_INCREMENT, the placeholder,
// or a real column name.
CQString CCDataBase::gib_dummyspalte(const CQString& tabelle) const
{
    const auto it = fdummyspalten.find(tabelle);
    return it == fdummyspalten.end() ? CQString() : CQString(it->second);
}

// Works in two passes: first each table with an AUTO_INCREMENT value gets the placeholder, then
// its columns are read to replace that with a real name. If the first query fails, the map stays
// empty and the method returns false; trouble with a single table only leaves its placeholder.
bool CCDataBase::mysql_load_info_auto_increment()
{
    fdummyspalten.clear();
    QSqlDatabase db = gib_qsqldatabase();
    const bool alt = fmysql_version <= 4;
    const CQString methode("mysql_load_info_auto_increment");
    QSqlQuery abfrage(db);

    if (alt) {
        const CQString sql(QString("SHOW TABLE STATUS FROM %1").arg(servername(db, fdatenbankname)));
        if (!abfrage.exec(passe_sql_an(sql))) {
            zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), methode, CQString("TABLE STATUS"));
            return false;
        }
        while (abfrage.next()) {
            protokolliere_sql_zeile(abfrage, 11, false);
            if (abfrage.value(10).toInt() == 1)
                fdummyspalten[abfrage.value(0).toString()] = PLATZHALTER_SPALTE;
        }
    } else {
        const CQString sql(QString("SELECT TABLE_NAME,`AUTO_INCREMENT` FROM %1 WHERE TABLE_SCHEMA = ?;")
                               .arg("INFORMATION_SCHEMA.TABLES"));
        CSqlFelder werte;
        // werte serves the adaptation of the text and the error display; the value the query runs
        // with is added separately by addBindValue.
        werte.binde(QString(fdatenbankname));
        if (!abfrage.prepare(passe_sql_an(sql, werte))) {
            zeige_sql_fehler(abfrage, sql, werte, ccdatabase_klasse(), methode,
                             CQString("INFORMATION_SCHEMA.TABLES"));
            return false;
        }
        abfrage.addBindValue(QString(fdatenbankname));
        if (!abfrage.exec()) {
            zeige_sql_fehler(abfrage, sql, werte, ccdatabase_klasse(), methode,
                             CQString("INFORMATION_SCHEMA.TABLES"));
            return false;
        }
        while (abfrage.next()) {
            protokolliere_sql_zeile(abfrage, 2, false);
            // INFORMATION_SCHEMA gives NULL here for tables without an AUTO_INCREMENT column, so
            // those stay out of the map.
            if (!abfrage.value(1).isNull())
                fdummyspalten[abfrage.value(0).toString()] = PLATZHALTER_SPALTE;
        }
    }

    // dummy refers to the entry in the map, so assigning it below replaces the placeholder in
    // place.
    for (auto& [tabelle, dummy] : fdummyspalten) {
        const QString name = servername(db, tabelle);
        QString auto_spalte;
        QSqlQuery spalten(db);
        if (alt) {
            if (spalten.exec(passe_sql_an(CQString(QString("show columns from %1;").arg(name))))) {
                while (spalten.next()) {
                    protokolliere_sql_zeile(spalten, 6, false);
                    // Column 5 of SHOW COLUMNS is Extra. The old branch compares it here, the
                    // newer one lets the server filter with WHERE.
                    if (spalten.value(5).toString() == "auto_increment") {
                        auto_spalte = spalten.value(0).toString();
                        break;
                    }
                }
            }
        } else {
            const CQString sql("show columns from " + name + " where extra like '%auto_increment%';");
            if (spalten.exec(passe_sql_an(sql)) && spalten.next()) {
                protokolliere_sql_zeile(spalten, 1, false);
                auto_spalte = spalten.value(0).toString();
            }
        }
        // Without a known AUTO_INCREMENT column it could be taken for the dummy itself, so the
        // table keeps its placeholder.
        if (auto_spalte.isEmpty()) continue;

        const CQString sql(QString("show columns from %1;").arg(name));
        QSqlQuery alle(db);
        if (!alle.exec(passe_sql_an(sql))) {
            zeige_sql_fehler(alle, sql, ccdatabase_klasse(), methode, CQString("show columns"));
            continue;
        }
        while (alle.next()) {
            protokolliere_sql_zeile(alle, 1, false);
            const QString spalte = alle.value(0).toString();
            // The first other column wins: with ID (auto_increment), NAME and ORT the dummy
            // becomes NAME. A table with ID alone keeps the placeholder.
            if (!spalte.isEmpty() && spalte != auto_spalte) {
                dummy = spalte;
                CQCat::gib_instanz()->info(
                    CQString(QString("Tabelle '%1': AUTO_INCREMENT %2 - Dummy %3")
                                 .arg(tabelle, auto_spalte, spalte)));
                break;
            }
        }
    }
    return true;
}
