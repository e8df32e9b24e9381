// Switching orders, protection records, message data and the voltage-dip
// list of a fault in the generic tables of the electricity database, whose
// columns come from the table description.
//
// The list writers keep the table in step with the fault's list: they first
// delete the fault's rows that no record of the list holds any more (all of
// them for an empty list), then insert the new records (id -1 or 99999999)
// and update the others. They run inside the caller's transaction.
#pragma once

#include "foundation/steuer/cqstring.h"

class CAuftrag;
class CSchutz;
class CStoerung;
class QSqlQuery;

namespace CImport {

// Key columns of the tables.
enum EUnterdatenSpalte : unsigned int {
    ei_at_i_rid = 800,
    ei_at_i_storid = 801,
    ei_at_i_anum = 804,
    ei_sz_i_rid = 850,
    ei_sz_i_storid = 851,
    ei_sz_i_num = 852,
};

// The writers log their errors and answer false when a row could not be
// written (the fault save then fails as a whole).
bool schreibe_auftraege(CStoerung& stoerung);
bool schreibe_auftrag(CAuftrag& auftrag);
// Appends one order per row of the fault.
void lese_auftraege(CStoerung& stoerung);
void loesche_auftraege(unsigned int stoerungsId);

bool schreibe_schutzdaten(CStoerung& stoerung);
bool schreibe_schutz(CSchutz& schutz);
void lese_schutzdaten(CStoerung& stoerung);
void loesche_schutzdaten(unsigned int stoerungsId);
// Row of the protection query of the fault list (the described columns of
// kinds b, d, e, g, i, r, s and v in description order): a new protection
// record on the fault (from the fault registry with nachschlagen).
CQString lese_schutz_zeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung,
                           bool nachschlagen);

// Fills the fault's message data (created when the fault has none) from its
// row of e_t_stoerungen.
void lese_meldungen(CStoerung& stoerung);

bool schreibe_spannungseinbrueche(CStoerung& stoerung);

}  // namespace CImport
