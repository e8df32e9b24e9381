// Small helpers of the gas database operations: the open test, the result
// count of an existence query, the first id of a result and the bound form
// of a time value.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCDataBase;
class CSqlAbfrage;
class CSqlFelder;
class CZeitVDN;

namespace gasdb {

constexpr unsigned int kNichtGesetzt = 99999999u;

// A connection object that reports itself open.
bool ist_offen(const CCDataBase* verbindung);
// The driver's result size when it reports one, else the rows stepped
// through (each logged).
int zaehle_treffer(CSqlAbfrage& abfrage, CCDataBase& verbindung);
// The first value of the first row as an id; kNichtGesetzt without row.
unsigned int gib_erste_id(CSqlAbfrage& abfrage, CCDataBase& verbindung);
// The placeholder text of a time of the connection's kind, its value bound
// into werte.
CQString binde_zeit(CCDataBase& verbindung, CSqlFelder& werte, const CZeitVDN& zeit);

// Customer version 1: the cause code as the customer's reports use it
// ("80" with hg; "09" -> "01"; "91", "92", "93" -> "90"; else unchanged).
CQString normalisiere_anlass(const CQString& code, bool hg);

}  // namespace gasdb
