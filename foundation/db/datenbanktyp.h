// Database kinds and their driver names.
#pragma once

#include <QString>

#include <cstdint>

class CQString;

// Kind of a database connection (stored as a 32-bit int).
enum EDatenbankTyp : int32_t {
    eMySQL = 0,
    eODBC = 1,
    eAccess = 2,
    eOracle = 3,
    eMSSQL = 4,
    eSQLite = 5,
    eOhneDatenbank = 6,
    eKeineAngabe = 99999999
};

// Kind of a configured driver name (exact, case-sensitive). "NODB" is kind 6
// only while the configuration value "Zevav/ohneDatenbank" is true.
int gib_datenbanktyp(const CQString& treibername);
// Canonical driver name of a kind ("QMYSQL", "QODBC", "QODBCM", "QOCI",
// "QTDS7", "QSQLITE", "NODB", the translated "keine Angabe"; "?" otherwise).
CQString gib_treibername(int typ);
// Qt driver that opens a kind (SQL Server and Access go through "QODBC").
CQString gib_qt_treibername(int typ);
// Translated display text of a kind.
CQString gib_treiber_beschreibung(int typ);

// True while "Zevav/ohneDatenbank" is true (false when absent).
bool ist_ohne_datenbank_erlaubt();
