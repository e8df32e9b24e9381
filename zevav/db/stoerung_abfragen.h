// The small questions about stored faults: is the electricity database
// connected, under which id is a fault stored (and is it stored more than
// once), how many supply-interruption rows it has. They run on the calling
// thread's connection of the electricity database object and make no
// access-mode choice.
#pragma once

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class QSqlQuery;

namespace CImport {

// The fault id in the first column of the last row; -1 without a row, when
// the statement fails (reported) or without the database. More than one
// row: the duplicate message with the label at ERROR.
int privatGibStoerungID(const CQString& sql, const CQString& label,
                        const CSqlFelder& werte = CSqlFelder());
// Yes when the statement gives at least one row; duplicates as above.
bool privatIstStoerungVorhanden(const CQString& sql, const CQString& label,
                                const CSqlFelder& werte = CSqlFelder());
// Stored supply-interruption rows of the fault; 0 also when the statement
// fails (reported).
int gibAnzahlVUPrivat(int stoerungsId);
// The object exists and its connection is valid and open (no probe).
bool ist_datenbank_verbunden();

// "Die Störung %1 ist %2 mal in der Datenbank vorhanden! Bitte Zel
// verständigen! %3" at ERROR; herkunft is the asking operation in
// parentheses.
void melde_doppelte_stoerung(const CQString& label, int anzahl, const char* herkunft);
// The same with "Die Störung mit ID %1".
void melde_doppelte_stoerung_id(int id, int anzahl, const char* herkunft);

// The driver of the connection reports result sizes.
bool kennt_zeilenzahl(const QSqlQuery& abfrage);
// Rows of the active statement: the size the driver reports, else the rows
// fetched one by one (each handed to the row trace and to zeile).
int zaehle_zeilen(QSqlQuery& abfrage, const std::function<void(const QSqlQuery&)>& zeile = {});

}  // namespace CImport
