// Helpers shared by the schema, record and value operations of CCDataBase.
#pragma once

#include "foundation/core/cbasis.h"

#include <initializer_list>

class CCDataBase;
class CQLogBase;
class CQString;
class QString;

// True when every name passes ist_sql_name; otherwise one error entry
// (operation methode, table tabelle) and false.
bool pruefe_sql_namen(CCDataBase* db, const char* methode, const CQString& tabelle,
                      std::initializer_list<QString> namen);
// The same for a column type (ist_sql_typ).
bool pruefe_sql_spaltentyp(CCDataBase* db, const char* methode, const CQString& tabelle,
                           const QString& typ);

// With a log object the statement goes to it as a line of kind 0 and counts
// as done; without one it runs, and a failure is reported with
// zeige_sql_fehler (operation methode, table tabelle).
bool fuehre_sql_aus(CCDataBase* db, const CQString& sql, CQLogBase* log, const char* methode,
                    const CQString& tabelle);
