// Inside the fault save: the statement runner shared by its files and the
// writers of the sub-records that live in their own headers.
#pragma once

#include "foundation/steuer/cqstring.h"

#include "zevav/db/auftraege_db.h"
#include "zevav/db/einbrueche_db.h"
#include "zevav/db/fehlerort_zeilen.h"
#include "zevav/db/langtexte.h"
#include "zevav/db/vu_zeilen.h"

class CCDataBase;
class CSqlFelder;
class CStoerung;

namespace CImport {

// Runs the statement with its bound values; the prepared statement is kept
// and reused while the same text runs again on the connection. A failure is
// reported (context funktion, table tabelle).
// geaendert: the rows the statement changed.
bool fuehre_gebunden_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder,
                         const CQString& funktion, const CQString& tabelle,
                         int* geaendert = nullptr);

// Inside the server: the session's fault write right on the fault's network;
// empty when allowed (and outside the server).
CQString pruefe_stoerungsrecht(const CStoerung& stoerung);

// Deletes every dependent row of the stored fault (the fault's own row
// stays); the first error text, empty on success. Runs inside the
// caller's transaction.
CQString loesche_stoerungsunterdaten(CStoerung& stoerung);

}  // namespace CImport
