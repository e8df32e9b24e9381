// Network operators in the electricity database: the start-up read that
// replaces the operators of the operator list file by the rows of the
// operator table, the write of one operator, and the existence tests. A
// description without the operator table is allowed: the operators then
// come from the file alone.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQLogBase;
class CNetzBetreiberData;

// Columns of "e_t_netzbetreiber".
enum ENetzbetreiberSpalte : unsigned {
    nb_r_id = 913,
    nb_s_nummer = 914,
    nb_s_name = 915,
    nb_s_bundesland = 916,
    nb_s_bnanummer = 917,
    nb_s_bnanetznr = 918,
    nb_s_status = 919,
};

namespace CImport {

// Once per run (the flag ist_netzbetreiber_db_gelesen): when the table holds
// rows, the operator tables are emptied and filled from it, then completed
// as after the file. True when the table was read (also when cancelled);
// false when skipped or failed (the file's operators stay; a failure marks
// the log failed). log may be null.
bool ImpDBNetzbetreiber(CQLogBase* log);
// Adds the operator, or updates the rows with its operator number. Each text
// is cut to its own column's length. Needs the network write right. Error
// text, empty on success.
CQString SchreibeNetzbetreiber(const CNetzBetreiberData& betreiber);
// A row with the record's operator number exists (false on any failure).
bool istNetzbetreiberVorhanden(const CNetzBetreiberData& betreiber);
// True without database object or described table, and when the table
// cannot be counted or holds no row.
bool ist_netzbetreibertabelle_leer();

}  // namespace CImport
