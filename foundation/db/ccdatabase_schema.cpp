// Table check and schema changes of CCDataBase: column types per kind, the
// table existence test (with the Oracle sequence upkeep), row counts, the
// highest value of a column, creating, extending, emptying and removing
// tables. With a log object the statements are written to it instead.
#include "foundation/db/ccdatabase.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/dbdienste.h"
#include "foundation/db/ccdatabase_intern.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QStringList>
#include <QtDebug>

#include <memory>

namespace {

// Marks "no such column" in the column ids that a CDBTabelle returns. ExistTable then skips the
// sequence upkeep, and TabelleAnlegen falls back to the first column.
constexpr unsigned int kNichtGesetzt = 99999999;

QString tr(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

// Statement of the sequence reading of a table.
CQString sequenz_lesen(const CQString& tabelle)
{
    // The quotes make Oracle compare the sequence name with its exact case, so the spelling of
    // tabelle matters here. Reading nextval also advances the sequence, so a check uses up one
    // number.
    return CQString(QStringLiteral("SELECT \"%1_SEQ\".nextval FROM dual;").arg(tabelle));
}

// Ignores case because databases may report names in their own spelling. An empty record gives
// false, which pruefe_tabelle relies on when it writes to a log.
bool hat_feld(const QSqlRecord& felder, const QString& name)
{
    for (int i = 0; i < felder.count(); ++i)
        if (felder.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Column types

CQString CCDataBase::gib_doubletyp() const
{
    if (ftyp == eOracle)
        return CQString("DOUBLE PRECISION");
    if (ftyp == eMSSQL)
        return CQString("FLOAT");
    return CQString("DOUBLE");
}

CQString CCDataBase::gib_langtexttyp() const
{
    switch (ftyp) {
    case eMySQL: case eODBC: case eMSSQL: case eSQLite:
        return CQString("TEXT");
    case eAccess:
        return CQString("Memo");
    case eOracle: {
        // The Oracle type comes from the settings and is empty if nothing is set.
        // gib_spaltendefinition reads the same setting to recognise this type.
        const QVariant wert = gib_db_settings_wert(CQString("Oracle/LOBtype"));
        return CQString(wert.isValid() ? wert.toString() : QString());
    }
    default:
        return CQString("?");
    }
}

// Gives -1 for databases other than SQL Server, and 0 for SQL Server without a setting. Callers
// that want to know whether a limit applies must test for greater than 0, as ist_memolimit does.
int CCDataBase::gib_memolimit() const
{
    if (ftyp != eMSSQL)
        return -1;
    const QVariant wert = gib_db_settings_wert(CQString("Mssql/MemoLimit"));
    return wert.isValid() ? wert.toInt() : 0;
}

bool CCDataBase::ist_memolimit() const { return ftyp == eMSSQL && gib_memolimit() > 0; }

// Unknown codes give an empty type. add_column lets that through to the database, while
// TabelleAnlegen passes the type to the type check first.
CQString CCDataBase::gib_sqltyp(unsigned int datentyp) const
{
    switch (datentyp) {
    case 1: return CQString("CHAR");
    case 4: return gib_doubletyp();
    case 5: case 6: case 8: case 17: return CQString("INT");
    case 11: case 18: return CQString("VARCHAR");
    case 19: case 20: case 21: return CQString(ftyp == eOracle ? "DATE" : "DATETIME");
    case 22: return gib_langtexttyp();
    default: return CQString();
    }
}

// 0 stands for "no length" and makes gib_spaltendefinition leave out the brackets. Code 22 can
// give -1, which does not count as 0 there.
int CCDataBase::gib_standardlaenge(unsigned int datentyp) const
{
    switch (datentyp) {
    case 1: return 1;
    case 11: case 18: return 255;
    case 22: return gib_memolimit();
    default: return 0;
    }
}

// Example: "ort", "VARCHAR" and 255 give "ort VARCHAR(255)", and on SQL Server "ort VARCHAR(255)
// NULL". "INT" with length 0 stays without brackets.
CQString CCDataBase::gib_spaltendefinition(const CQString& spalte, const CQString& typ,
                                           int laenge) const
{
    QString definition = spalte + QLatin1Char(' ') + typ;
    const QVariant lob = gib_db_settings_wert(CQString("Oracle/LOBtype"));
    const QString lobtyp = lob.isValid() ? lob.toString() : QString();
    // Long text types are excluded by name because their length may be -1 from gib_memolimit.
    // Without this test MySQL would be sent "TEXT(-1)".
    if (laenge != 0 && typ != QLatin1String("Memo") && typ != lobtyp && typ != QLatin1String("TEXT"))
        definition += QStringLiteral("(%1)").arg(laenge);
    // Spelled out because SQL Server otherwise decides by session and database options whether a
    // new column accepts NULL.
    if (ftyp == eMSSQL)
        definition += QLatin1String(" NULL");
    return CQString(definition);
}

// ---------------------------------------------------------------------------
// Existence, counts, maxima

bool CCDataBase::ExistTable(const CQString& tabelle, const CDBTabelle* beschreibung,
                            const CQString& schluesselspalte)
{
    // The result speaks about the table alone: once it has been found, trouble with the Oracle
    // sequence is at most reported and the method still returns true. If there is a description,
    // its id column is used and schluesselspalte is ignored.
    const QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid())
        return false;
    if (!pruefe_sql_namen(this, "ExistTable", tabelle, {tabelle}))
        return false;

    bool gefunden = false;
    if (ftyp == eOracle) {
        // Oracle is asked by counting rows. An empty table gives 0 and counts as present, and a
        // failed count gives -1 and counts as missing. The count is silent, since a missing table
        // is an ordinary answer here.
        gefunden = gib_anzahl_records(tabelle, true, CQString()) >= 0;
    } else if (ftyp == eMySQL) {
        // Exact comparison of the lower-cased names, the name bound.
        const CQString sql(
            "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
            "AND LOWER(TABLE_NAME) = ?;");
        CSqlFelder werte;
        werte.binde(QVariant(tabelle.toLower()));
        CSqlAbfrage abfrage(sql, werte, this);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, werte, ccdatabase_klasse(), CQString("ExistTable"),
                             tabelle);
        } else {
            while (!gefunden && abfrage.next()) {
                protokolliere_sql_zeile(abfrage, 1, false);
                gefunden = abfrage.value(0).toString().toLower() == tabelle.toLower();
            }
        }
    } else {
        // The remaining databases are answered from the driver's table list, again without regard
        // to case.
        const QStringList tabellen = db.tables(QSql::Tables);
        for (const QString& t : tabellen)
            if (t.compare(tabelle, Qt::CaseInsensitive) == 0)
                gefunden = true;
    }
    if (!gefunden)
        return false;

    CQString schluessel;
    if (beschreibung) {
        const unsigned int id = beschreibung->gib_id_spalte();
        if (id == kNichtGesetzt)
            return true;
        schluessel = beschreibung->gib_spaltenname(id);
    } else {
        schluessel = schluesselspalte;
    }
    if (schluessel.isEmpty() || ftyp != eOracle)
        return true;
    // The table is known to exist by now, so a rejected key name ends the sequence upkeep but not
    // the positive answer.
    if (!pruefe_sql_namen(this, "ExistTable", tabelle, {schluessel}))
        return true;

    // Oracle: keep the table's sequence ahead of its highest record id.
    const CQString gross = tabelle.toUpper();
    // The upper-case name is tried first, because the sequences in this code are created with it.
    auto lesung = std::make_unique<CSqlAbfrage>(sequenz_lesen(gross), this);
    bool gelesen = lesung->isActive();
    CQString code = gelesen ? CQString() : gib_fehlercode(*lesung);
    // ORA-02289 is Oracle's "sequence does not exist". Just this error leads to a second try with
    // the table name as given, and after that to creating the sequence; other errors must not,
    // since the sequence may well be there.
    if (!gelesen && code == QLatin1String("ORA-02289")) {
        const CQString sql = sequenz_lesen(tabelle);
        lesung = std::make_unique<CSqlAbfrage>(this);
        if (!lesung->prepare(sql)) {
            zeige_sql_fehler(*lesung, sql, ccdatabase_klasse(), CQString("ExistTable"), tabelle);
        } else {
            gelesen = lesung->exec();
        }
        code = gelesen ? CQString() : gib_fehlercode(*lesung);
    }
    if (!gelesen && code == QLatin1String("ORA-02289")) {
        int maximum = 0;
        // An empty result of MaxRecordId means success. With a highest id of 41 the new sequence
        // is created with 42. If the maximum cannot be read, no sequence is created, because its
        // start would be a guess.
        if (MaxRecordId(gross, schluessel, maximum).isEmpty()) {
            oracle_create_sequence(gross, static_cast<unsigned int>(maximum + 1), nullptr);
            const CQString sql = sequenz_lesen(gross);
            lesung = std::make_unique<CSqlAbfrage>(this);
            // Read again so that the comparison below also runs for the sequence just created.
            gelesen = lesung->prepare(sql) && lesung->exec();
            if (!gelesen)
                zeige_sql_fehler(*lesung, sql, ccdatabase_klasse(), CQString("ExistTable"), tabelle);
        }
    }
    if (gelesen && lesung->next()) {
        protokolliere_sql_zeile(*lesung, 1, false);
        const int naechster = gib_int(lesung->value(0));
        int maximum = 0;
        // An unreadable maximum counts as 0, so an existing sequence is then replaced only if its
        // number is below 1.
        if (!MaxRecordId(gross, schluessel, maximum).isEmpty())
            maximum = 0;
        // Example: with a highest id of 120, a sequence that returned 95 is dropped and created
        // again with 121, as new records would otherwise collide with existing ids. One that
        // returned 121 or more stays.
        if (naechster < maximum + 1) {
            oracle_drop_sequence(gross, nullptr);
            oracle_create_sequence(gross, static_cast<unsigned int>(maximum + 1), nullptr);
        }
    }
    return true;
}

// Returns -1 for a failure, which ExistTable tells apart from 0 for an empty table. The parameter
// still silences failures of the count statement, but not the messages about a missing or closed
// connection or a rejected name.
int CCDataBase::gib_anzahl_records(const CQString& tabelle, bool still, const CQString& bedingung,
                                   const QVariantList& werte)
{
    const QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid()) {
        CQCat::gib_instanz()->error(tr("Datenbank '%1' NICHT zugeordnet !").arg(fverbindungsname));
        return -1;
    }
    if (!db.isOpen()) {
        CQCat::gib_instanz()->error(tr("Datenbank '%1'  NICHT verbunden !").arg(fverbindungsname));
        return -1;
    }
    if (!pruefe_sql_namen(this, "gib_anzahl_records", tabelle, {tabelle}))
        return -1;

    QString text = QStringLiteral("SELECT count(*) AS count FROM %1").arg(tabelle);
    // The condition goes in unchecked and must bring its own keyword, while its values belong in
    // werte. "WHERE plz = ?" on table adr gives "SELECT count(*) AS count FROM adr WHERE plz = ?;"
    // with one bound value.
    if (!bedingung.isEmpty())
        text += QLatin1Char(' ') + bedingung;
    text += QLatin1Char(';');
    const CQString sql(text);

    CSqlFelder felder;
    for (const QVariant& wert : werte)
        felder.binde(wert);
    std::unique_ptr<CSqlAbfrage> abfrage =
        werte.isEmpty() ? std::make_unique<CSqlAbfrage>(sql, this)
                        : std::make_unique<CSqlAbfrage>(sql, felder, this);
    if (!abfrage->isActive()) {
        if (!still)
            zeige_sql_fehler(*abfrage, sql, felder, ccdatabase_klasse(),
                             CQString("gib_anzahl_records"), tabelle);
        return -1;
    }
    if (!abfrage->next())
        return 0;
    protokolliere_sql_zeile(*abfrage, 1, false);
    bool ok = false;
    const int anzahl = abfrage->value(0).toInt(&ok);
    // A count that cannot be converted to int is returned as 0, not as a failure.
    return ok ? anzahl : 0;
}

bool CCDataBase::hat_spalte(const CQString& tabelle, const CQString& spalte)
{
    // For an unknown table the driver's record is empty, so the answer is false and no error is
    // reported.
    return hat_feld(gib_qsqldatabase().record(tabelle), spalte);
}

// Returns an error text, and an empty one means success. On failure maximum is left untouched, so
// callers set it to 0 beforehand.
CQString CCDataBase::MaxRecordId(const CQString& tabelle, const CQString& spalte, int& maximum)
{
    if (!pruefe_sql_namen(this, "MaxRecordId", tabelle, {tabelle, spalte}))
        return CQString(tr("Fehler beim Zugriff auf Datenbanktabelle"));
    const CQString sql(QStringLiteral("SELECT max(%1) FROM %2;").arg(spalte, tabelle));
    CSqlAbfrage* abfrage = nullptr;
    // The query object is lent by lies_vorbereitet and is not deleted here. It is also used after
    // a failure, to report the error.
    if (!lies_vorbereitet(sql, CSqlFelder(), abfrage)) {
        zeige_sql_fehler(*abfrage, sql, ccdatabase_klasse(), CQString("MaxRecordId"), tabelle);
        return CQString(tr("Fehler beim Zugriff auf Datenbanktabelle"));
    }
    // max() without grouping returns one row even for an empty table, with NULL in it, so that
    // case runs through gib_int and not through the else branch.
    if (abfrage->next()) {
        protokolliere_sql_zeile(*abfrage, 1, false);
        maximum = gib_int(abfrage->value(0));
    } else {
        maximum = 0;
    }
    // Frees the result set but keeps the prepared statement usable for the next call.
    abfrage->finish();
    return CQString();
}

// ---------------------------------------------------------------------------
// Creating and extending tables

bool CCDataBase::TabelleAnlegen(const CQString& tabelle, const CDBTabelle* beschreibung,
                                CQLogBase* log, const CQString& schluesselspalte,
                                bool mit_schluessel)
{
    // Creates the table with a single column, the key or its substitute; pruefe_tabelle can add
    // the others from the description afterwards. With a log object the same statements are
    // written out in the same order.
    if (tabelle.isEmpty())
        return false;

    CQString schluessel;
    CQString teil;
    if (beschreibung) {
        unsigned int spalte = beschreibung->gib_id_spalte();
        // Without an id column the first described column takes its place, since CREATE TABLE
        // needs at least one. It is no key, so the steps for primary key and sequence are switched
        // off.
        if (spalte == kNichtGesetzt) {
            spalte = beschreibung->gib_enum_an(0);
            mit_schluessel = false;
        }
        if (spalte == kNichtGesetzt) {
            // A description without columns gives no column to create.
            protokolliere_meldung(E_EINGABEFEHLER, ccdatabase_klasse(), CQString("TabelleAnlegen"),
                                  CQString(tr("Tabelle '%1' ohne Spalten").arg(tabelle)));
            return false;
        }
        schluessel = beschreibung->gib_spaltenname(spalte);
        // The described type is used only if the column is not to be a key and no key column was
        // named. Otherwise teil stays empty and the column becomes an integer below.
        if (!mit_schluessel && schluesselspalte.isEmpty()) {
            const unsigned int code = beschreibung->gib_datentyp(spalte);
            const CQString typ = beschreibung->gib_datenbanktyp(spalte, gib_sqltyp(code));
            const int laenge = beschreibung->gib_groesse(spalte, gib_standardlaenge(code));
            if (!pruefe_sql_spaltentyp(this, "TabelleAnlegen", tabelle, typ))
                return false;
            teil = gib_spaltendefinition(schluessel, typ, laenge);
        }
    } else {
        schluessel = schluesselspalte;
        if (schluessel.isEmpty())
            return false;
    }
    if (!pruefe_sql_namen(this, "TabelleAnlegen", tabelle, {tabelle, schluessel}))
        return false;
    // SQLite cannot add a primary key to an existing table, so the key has to be part of CREATE
    // TABLE; AddPrimaryKey sends nothing for SQLite.
    if (teil.isEmpty())
        teil = CQString(QString(ftyp == eSQLite ? "%1 INTEGER PRIMARY KEY" : "%1 INT").arg(schluessel));

    const CQString sql(QStringLiteral("CREATE TABLE %1 (%2);").arg(tabelle, teil));
    bool ergebnis = fuehre_sql_aus(this, sql, log, "TabelleAnlegen", tabelle);
    if (!ergebnis)
        return false;
    if (!log)
        CQCat::gib_instanz()->warn(tr("Tabelle '%1' angelegt.").arg(tabelle));
    if (!mit_schluessel)
        return true;
    if (!AddPrimaryKey(tabelle, schluessel, log))
        ergebnis = false;
    if (ergebnis && ftyp == eOracle) {
        int maximum = 0;
        // When writing to a log there may be no open connection. The maximum then stays 0 and the
        // sequence is created with 1.
        if (ist_offen())
            MaxRecordId(tabelle, schluessel, maximum);
        const CQString fehler = oracle_create_sequence(
            tabelle.toUpper(), static_cast<unsigned int>(maximum + 1), log);
        // In log mode the returned text does not affect the result.
        if (!log && !fehler.isEmpty())
            ergebnis = false;
    }
    return ergebnis;
}

// The order matters. The column is made NOT NULL first, as a primary key must not accept NULL, and
// AUTO_INCREMENT comes last, as MySQL demands that such a column is already a key. A failed step
// does not stop the later ones, but it makes the result false.
bool CCDataBase::AddPrimaryKey(const CQString& tabelle, const CQString& spalte, CQLogBase* log)
{
    if (!pruefe_sql_namen(this, "AddPrimaryKey", tabelle, {tabelle, spalte}))
        return false;
    bool ergebnis = true;
    if (ftyp == eMySQL) {
        // CHANGE expects the old and the new name, so the column appears twice to keep its name.
        const CQString sql(
            QStringLiteral("ALTER TABLE %1 CHANGE %2 %3 INT NOT NULL;").arg(tabelle, spalte, spalte));
        if (!fuehre_sql_aus(this, sql, log, "AddPrimaryKey", tabelle))
            ergebnis = false;
    } else if (ftyp == eMSSQL) {
        const CQString sql(
            QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 INT NOT NULL;").arg(tabelle, spalte));
        if (!fuehre_sql_aus(this, sql, log, "AddPrimaryKey", tabelle))
            ergebnis = false;
    }
    if (ftyp == eSQLite)
        return ergebnis;
    const CQString sql(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2);").arg(tabelle, spalte));
    if (!fuehre_sql_aus(this, sql, log, "AddPrimaryKey", tabelle))
        ergebnis = false;
    if (ftyp == eMySQL) {
        const CQString sql3(QStringLiteral("ALTER TABLE %1 CHANGE COLUMN %2 %3 BIGINT UNSIGNED NOT "
                                           "NULL AUTO_INCREMENT FIRST;")
                                .arg(tabelle, spalte, spalte));
        // Passed in place of the method name, so that an error message shows which of the MySQL
        // steps failed.
        if (!fuehre_sql_aus(this, sql3, log, "AUTO_INCREMENT", tabelle))
            ergebnis = false;
    }
    return ergebnis;
}

bool CCDataBase::add_column(const CQString& tabelle, const CQString& spalte, const CQString& typ,
                            int laenge, CQLogBase* log)
{
    CQString spaltentyp = typ;
    // Both names stand for the long text type of the current database. The caller's length is
    // replaced along with the type, as it would not fit the new one.
    if (typ == QLatin1String("x") || typ == QLatin1String("Memo")) {
        spaltentyp = gib_langtexttyp();
        laenge = gib_memolimit();
    }
    if (!pruefe_sql_namen(this, "add_column", tabelle, {tabelle, spalte}))
        return false;
    // An empty type is left to the database, which refuses the statement.
    if (!spaltentyp.isEmpty() && !pruefe_sql_spaltentyp(this, "add_column", tabelle, spaltentyp))
        return false;
    const CQString sql(QStringLiteral("ALTER TABLE %1 ADD %2;")
                           .arg(tabelle, gib_spaltendefinition(spalte, spaltentyp, laenge)));
    // Announces the attempt before it is made, so the message also appears when the statement
    // fails.
    if (!log)
        CQCat::gib_instanz()->warn(
            tr("Anlegen der Spalte '%1' in Tabelle '%2'").arg(spalte, tabelle));
    return fuehre_sql_aus(this, sql, log, "add_column", tabelle);
}

bool CCDataBase::AddIndex(const CQString& tabelle, const CQString& spalte, CQLogBase* log)
{
    if (!pruefe_sql_namen(this, "AddIndex", tabelle, {tabelle, spalte}))
        return false;
    // The index name joins table and column: "adr" and "plz" give adr_plz.
    const CQString sql(
        QStringLiteral("CREATE INDEX %1_%2 ON %3(%4);").arg(tabelle, spalte, tabelle, spalte));
    if (!log)
        CQCat::gib_instanz()->warn(
            tr("Anlegen Index über Spalte '%1' in Tabelle '%2'").arg(spalte, tabelle));
    return fuehre_sql_aus(this, sql, log, "AddIndex", tabelle);
}

bool CCDataBase::pruefe_tabelle(const CQString& tabelle, const CDBTabelle* beschreibung,
                                QStringList* fehler, CQLogBase* log)
{
    // Works in two passes against the database: the first adds missing columns, the second reports
    // those still missing. With a log object there is one pass that writes statements and looks
    // nothing up, so the result is true whatever the database contains.
    if (!beschreibung)
        return false;
    const QSqlDatabase db = gib_qsqldatabase();
    if (!log && !db.isValid()) {
        // Nothing can be looked for or added without a connection.
        CQCat::gib_instanz()->error(tr("Datenbank '%1' NICHT zugeordnet !").arg(fverbindungsname));
        return false;
    }
    const bool pruefen = !log;
    bool ergebnis = true;

    if (pruefen) {
        CQCat::gib_instanz()->debug(tr("Tabellencheck '%1'").arg(tabelle));
        // On Oracle this call also brings the sequence of the table up to date. A missing table is
        // reported but not created here.
        if (!ExistTable(tabelle, beschreibung, CQString())) {
            const QString text = tr("Fehlende Tabelle: '%1'").arg(tabelle);
            if (fehler)
                fehler->append(text);
            CQCat::gib_instanz()->error(text);
            return false;
        }
    }

    const unsigned int id_spalte = beschreibung->gib_id_spalte();
    // Listed once, so both passes go through the same columns.
    const std::vector<unsigned int> spalten = beschreibung->gib_enumeratoren();
    const int durchgaenge = pruefen ? 2 : 1;
    for (int durchgang = 1; durchgang <= durchgaenge; ++durchgang) {
        QSqlRecord vorhanden;
        if (pruefen) {
            // Read anew in each pass, so the second one sees what the first has added. In log mode
            // the record stays empty and the described columns count as missing.
            vorhanden = db.record(tabelle);
            if (fsql_debug > 1)
                for (int i = 0; i < vorhanden.count(); ++i)
                    CQCat::gib_instanz()->info(
                        QStringLiteral(" %1 : %2").arg(tabelle, vorhanden.fieldName(i)));
        }
        for (unsigned int spalte : spalten) {
            // The id column is created with the table by TabelleAnlegen and must not be added a
            // second time.
            if (spalte == id_spalte)
                continue;
            const CQString name = beschreibung->gib_spaltenname(spalte);
            // A column described without database name has nothing to add.
            if (name.isEmpty() || name == QLatin1String("?col dbcol?"))
                continue;
            if (hat_feld(vorhanden, name))
                continue;
            if (durchgang == 1) {
                const unsigned int code = beschreibung->gib_datentyp(spalte);
                // The result is not needed: a column that could not be added is still missing in
                // the second pass and is reported there.
                add_column(tabelle, name, beschreibung->gib_datenbanktyp(spalte, gib_sqltyp(code)),
                           beschreibung->gib_groesse(spalte, gib_standardlaenge(code)), log);
            } else {
                const QString text =
                    tr("Fehler: In Tabelle '%1' fehlende Spalte '%2'").arg(tabelle, name);
                if (fehler)
                    fehler->append(text);
                qDebug().noquote() << text;
                CQCat::gib_instanz()->error(text);
                ergebnis = false;
            }
        }
    }
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Removing and emptying

CQString CCDataBase::DeleteTable(const CQString& tabelle)
{
    // Returns this text on failure and an empty one on success. Each step runs only if the ones
    // before it succeeded.
    const CQString fehlertext(tr("Fehler beim Löschen der Tabelle '%1'").arg(tabelle));
    if (!pruefe_sql_namen(this, "DeleteTable", tabelle, {tabelle}))
        return fehlertext;
    bool fehler = false;
    if (ftyp == eOracle) {
        // On Oracle the rows are counted and deleted before the table is dropped. If either fails,
        // the DROP is not sent and the table stays.
        const CQString sql(QStringLiteral("SELECT count(*) AS count FROM %1;").arg(tabelle));
        CSqlAbfrage abfrage(sql, this);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("DeleteTable"), tabelle);
            fehler = true;
        } else if (abfrage.next()) {
            protokolliere_sql_zeile(abfrage, 1, false);
            if (gib_int(abfrage.value(0)) > 0) {
                const CQString loeschen(QStringLiteral("DELETE FROM %1;").arg(tabelle));
                fehler = !fuehre_sql_aus(this, loeschen, nullptr, "DeleteTable", tabelle);
            }
        }
    }
    if (!fehler)
        fehler = !fuehre_sql_aus(this, CQString(QStringLiteral("DROP TABLE %1;").arg(tabelle)),
                                       nullptr, "DeleteTable", tabelle);
    // The sequence goes last, so a table that could not be dropped keeps its source of ids. The
    // upper-case name matches the one used in TabelleAnlegen.
    if (!fehler && ftyp == eOracle)
        fehler = !oracle_drop_sequence(tabelle.toUpper(), nullptr).isEmpty();
    return fehler ? fehlertext : CQString();
}

CQString CCDataBase::ClearTable(const CQString& tabelle)
{
    // Removes the rows but keeps the table, its columns and, on Oracle, its sequence. As in
    // DeleteTable, an empty text means success.
    const CQString fehlertext(tr("Fehler beim Leeren der Tabelle '%1'").arg(tabelle));
    if (!pruefe_sql_namen(this, "ClearTable", tabelle, {tabelle}))
        return fehlertext;
    const CQString sql(QStringLiteral("DELETE FROM %1;").arg(tabelle));
    return fuehre_sql_aus(this, sql, nullptr, "ClearTable", tabelle) ? CQString() : fehlertext;
}

// Sends the same statement as ClearTable but answers with true or false, so here true means
// success, whereas there a non-empty text means failure.
bool CCDataBase::emptyTabelle(const CQString& tabelle)
{
    if (!pruefe_sql_namen(this, "emptyTabelle", tabelle, {tabelle}))
        return false;
    const CQString sql(QStringLiteral("DELETE FROM %1;").arg(tabelle));
    return fuehre_sql_aus(this, sql, nullptr, "emptyTabelle", tabelle);
}
