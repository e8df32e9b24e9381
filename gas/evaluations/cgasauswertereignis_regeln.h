// The rules of the DVGW event tables, free of the evaluation window: which
// damaged object a fault concerns, whether its event is reportable, the
// column catalogues and the cells of a listed fault.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <utility>
#include <vector>

class CGasStoerung;

enum class EGasEreignistabelle { leitung, anlage, kunde };

namespace gas_dvgw_ereignis {

inline constexpr int spalten_basis = 5001;

// Own columns by n = id - spalten_basis.
enum class EZusatz { keine, referenz, sofortmeldung, status, erlaeuterung };

// Evaluation number 16, 17 or 18.
int gib_nummer(EGasEreignistabelle tabelle);

// The location as a whole number; -1 when it is none.
int gib_ortszahl(const CGasStoerung& stoerung);
// Location 1, 2, 3, 8 or 9 as a whole number.
bool ist_leitung(const CGasStoerung& stoerung);
// Location 4 or 5 as a whole number (a stored "04" counts as 4, as the
// line test reads "08" as 8).
bool ist_kundenanlage(const CGasStoerung& stoerung);
// Neither line nor customer installation, a code of "Stoerungsort" and
// neither "98" nor "99".
bool ist_gastechnische_anlage(const CGasStoerung& stoerung);
// The event kind is set, no "9x", no "10" away from the locations 2, 3, 8
// and a code of the event-kind catalogue.
bool ist_ereignisart_brauchbar(const CGasStoerung& stoerung);
bool ist_sofortmeldung(const CGasStoerung& stoerung);
// Event kind "10" at location 2, 3 or 8.
bool ist_gasaustritt_ereignis(const CGasStoerung& stoerung);

// The fault's damaged object belongs to the table and its event is one
// the table reports.
bool gehoert_zur_tabelle(EGasEreignistabelle tabelle, const CGasStoerung& stoerung);

// Available columns (id, chosen by default) in catalogue order.
std::vector<std::pair<int, bool>> gib_spaltenkatalog(EGasEreignistabelle tabelle);
EZusatz gib_zusatz(EGasEreignistabelle tabelle, int id);
// Heading of an own column; "?" for an id that is none of the table.
CQString gib_zusatzspalten_ueberschrift(EGasEreignistabelle tabelle, int id);
// Catalogue of a code column; empty for a column shown by its data type.
CQString gib_katalogname(EGasEreignistabelle tabelle, int id, const CGasStoerung& stoerung);
// Net number of the key, "_", fault number.
CQString gib_referenznummer(const CGasStoerung& stoerung);

// The cell of column id for the fault; texts "ja", "nein", "OK" and
// "Fehler" in the translation context kontext.
QVariant gib_zelle(EGasEreignistabelle tabelle, int id, CGasStoerung& stoerung, const char* kontext);

}  // namespace gas_dvgw_ereignis
