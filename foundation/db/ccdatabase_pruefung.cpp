// Connection checks, closing and the MySQL server version.
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString tr_db(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

}  // namespace

// Judges by the first character alone: text starting with '5' gives 5. Empty text or any other
// first character gives 99999999, which the caller takes as "not determined".
int mysql_hauptversion(const QString& version)
{
    if (version.isEmpty()) return 99999999;
    switch (version.at(0).unicode()) {
    case '5': return 5;
    case '4': return 4;
    case '3': return 3;
    default: return 99999999;
    }
}

void CCDataBase::setze_mysql_version()
{
    if (ftyp != eMySQL) return;
    const CQString sql("SELECT VERSION();");
    QSqlQuery abfrage(gib_qsqldatabase());
    if (!abfrage.exec(sql)) {
        zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString("setze_mysql_version"),
                         CQString("version"));
        return;
    }
    if (!abfrage.next()) return;
    protokolliere_sql_zeile(abfrage, 1, false);
    const QString version = abfrage.value(0).toString();
    if (fprotokoll)
        CQCat::gib_instanz()->info(
            CQString("MySQL " + tr_db("Datenbank") + " " + tr_db("Version") + " " + version));
    const int haupt = mysql_hauptversion(version);
    // An undetermined version leaves the earlier value of fmysql_version in place.
    if (haupt != 99999999) fmysql_version = haupt;
}

bool CCDataBase::lade_auto_increment_info()
{
    if (ftyp == eMySQL) mysql_load_info_auto_increment();
    return true;
}

// The text of testwunsch is not executed; being non-empty just switches on the fixed test query.
// Without wieder_oeffnen the answer rests on isOpen() alone, and no statement is sent.
bool CCDataBase::pruefe_verbindung(bool wieder_oeffnen, const QString& testwunsch)
{
    QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid()) return false;
    const CQString testsql("SELECT count(*) AS count FROM ux_stoerungen;");
    QString testfehler;
    auto teste = [&] {
        QSqlQuery abfrage(db);
        const bool ok = abfrage.exec(passe_sql_an(testsql));
        // The query ends with the lambda, so its error text is kept outside for the final message.
        if (!ok) testfehler = abfrage.lastError().text();
        return ok;
    };

    if (db.isOpen()) {
        if (!wieder_oeffnen || testwunsch.isEmpty()) return true;
        // A failed test on an open connection does not return here but goes on to open it again
        // and repeat the test.
        if (teste()) return true;
    }
    if (!wieder_oeffnen) return false;

    const bool geoeffnet = db.open();
    if (!db.isOpen()) {
        CQCat::gib_instanz()->error(CQString(
            tr_db("Datenbank ist nicht verbunden: %1 %2")
                .arg(gib_treiberfehler(), tr_db("Fehlermeldung: %1").arg(gib_datenbankfehler()))));
        return false;
    }
    if (geoeffnet && !testwunsch.isEmpty() && !teste()) {
        // Reopened, but the test still fails: the connection is not usable.
        CQCat::gib_instanz()->error(
            CQString(tr_db("Verbindungstest fehlgeschlagen: %1").arg(testfehler)));
        return false;
    }
    return true;
}

void CCDataBase::schliesse_datenbank()
{
    // Stored queries are let go before the connection closes, because they depend on its driver.
    // This happens for a borrowed connection too; feigentuemer decides just about the close.
    vergiss_direkt(false);
    fvorbereitet.clear();
    ffehlgeschlagen.reset();
    QSqlDatabase db = gib_qsqldatabase();
    if (db.isValid() && db.isOpen() && feigentuemer) db.close();
}

bool CCDataBase::kennt_abfragegroesse() const
{
    QSqlDatabase db = gib_qsqldatabase();
    // Falls back to the default connection; false keeps this lookup from opening it.
    if (!db.isValid()) db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!db.isValid() || !db.driver()) return false;
    return db.driver()->hasFeature(QSqlDriver::QuerySize);
}
