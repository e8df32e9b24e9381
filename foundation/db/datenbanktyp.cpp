/*
 * Translates between configured driver names, numeric database kinds, the Qt driver that opens a
 * kind and its display text. Several spellings lead to one kind, so a name sent through
 * gib_datenbanktyp and gib_treibername comes out in canonical form: "QMYSQL3" becomes 0 and then
 * "QMYSQL". The only outside state is the setting read by ist_ohne_datenbank_erlaubt, which
 * decides whether "NODB" is recognised.
 */
#include "foundation/db/datenbanktyp.h"

#include "foundation/db/dbdienste.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>

namespace {

QString tr_db(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

}  // namespace

bool ist_ohne_datenbank_erlaubt()
{
    const QVariant wert = gib_db_settings_wert(CQString("Zevav/ohneDatenbank"));
    // An absent key and an empty text both count as no, before toBool interprets the rest.
    if (!wert.isValid() || wert.toString().isEmpty()) return false;
    return wert.toBool();
}

int gib_datenbanktyp(const CQString& treibername)
{
    const QString& n = treibername;
    if (n == "QMYSQL3" || n == "QMYSQL") return eMySQL;
    if (n == "QODBC3" || n == "QODBC") return eODBC;
    if (n == "QODBC3M" || n == "QODBCM") return eAccess;
    if (n == "QOCI8" || n == "QOCI") return eOracle;
    if (n == "QTDS7") return eMSSQL;
    if (n == "QSQLITE") return eSQLite;
    // The setting is read only for this name; while it is off, "NODB" ends as eKeineAngabe like an
    // unknown driver.
    if (n == "NODB" && ist_ohne_datenbank_erlaubt()) return eOhneDatenbank;
    return eKeineAngabe;
}

CQString gib_treibername(int typ)
{
    switch (typ) {
    case eMySQL: return CQString("QMYSQL");
    case eODBC: return CQString("QODBC");
    case eAccess: return CQString("QODBCM");
    case eOracle: return CQString("QOCI");
    case eMSSQL: return CQString("QTDS7");
    case eSQLite: return CQString("QSQLITE");
    case eOhneDatenbank: return CQString("NODB");
    case eKeineAngabe: return CQString(tr_db("keine Angabe"));
    default: return CQString("?");
    }
}

CQString gib_qt_treibername(int typ)
{
    switch (typ) {
    case eMySQL: return CQString("QMYSQL");
    case eODBC:
    case eAccess:
    // Three kinds share this driver, so the result cannot be turned back into its kind:
    // gib_datenbanktyp("QODBC") gives eODBC, not 2 or 4.
    case eMSSQL: return CQString("QODBC");
    case eOracle: return CQString("QOCI");
    case eSQLite: return CQString("QSQLITE");
    case eKeineAngabe: return CQString(tr_db("keine Angabe"));
    default: return CQString("?");
    }
}

CQString gib_treiber_beschreibung(int typ)
{
    switch (typ) {
    case eMySQL: return CQString(tr_db("MySQL (4 und höher)"));
    case eODBC: return CQString(tr_db("Open Database Connectivity (ODBC)"));
    case eAccess: return CQString(tr_db("Microsoft Access (ODBC)"));
    case eOracle: return CQString(tr_db("Oracle Call Interface (OCI)"));
    case eMSSQL: return CQString(tr_db("Microsoft SQL Server (ODBC)"));
    case eSQLite: return CQString(tr_db("SQLite (Version 3 und neuer)"));
    case eOhneDatenbank: return CQString(tr_db("ohne Datenbank"));
    case eKeineAngabe: return CQString(tr_db("keine Angabe"));
    default: return CQString("?");
    }
}
