// Single-statement writes and deletes: a fault's check entry and order
// status, one order, protection record or voltage dip of a fault, generic
// lookups and deletes by a key column, and the component values of a
// network.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <vector>

class CAuftrag;
class CSchutz;
class CSpannungseinbruch;
class CStoerung;

namespace CImport {

// Writes the fault's check user and time into its row; nothing else of the
// row changes. Refused when another user holds the fault's lock or, inside
// the server, without the fault write right. Empty on success.
CQString SchreibeSchutzPruefung(CStoerung& stoerung);
// Stamps the fault with the session user and the current time and saves it
// (it stays locked). A failure is logged, the log window and a critical box
// shown.
void schreibe_auftragstatus(CStoerung& stoerung);

// Delete the record's row of its fault (nothing for a record never stored,
// without fault or table). Refused (logged) when another user holds the
// fault's lock or, inside the server, without the fault write right.
void loesche_auftrag(CAuftrag& auftrag);
void loesche_schutz(CSchutz& schutz);
void loesche_spannungseinbrueche(CSpannungseinbruch& einbruch);
// The dip rid of the stored fault stid. Client: the server deletes it.
// Server: with the write right on the network of the fault's stored row,
// while the fault is free or held by the session user. Empty when deleted
// or already gone; the error text otherwise.
CQString o2_client_loesche_spannungseinbruch(int stid, int rid);
CQString o2_server_loesche_spannungseinbruch(int stid, int rid);

// The column's value (NULL as 0) in the first row whose key column holds
// the value; -1 when there is none or the statement fails.
int gib_int_wert(int tabelle, int spalte, int schluesselspalte, int wert);
// Deletes every row whose column holds the value (failures logged).
void delete_record_fromtable(int tabelle, int spalte, int wert);

// The network's component row: updated when there is one, else created;
// 99999999 is written as NULL. Fewer than 15 values write nothing. Inside
// the server only with the network write right.
void schreibe_komponenten(int netz_id, const std::vector<int32_t>& werte);
void loesche_komponenten(int netz_id);

}  // namespace CImport
