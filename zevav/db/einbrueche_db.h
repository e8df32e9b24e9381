// Voltage dips, the force-majeure text and the history of a fault in their
// tables of the electricity database.
#pragma once

#include "foundation/steuer/cqstring.h"

class CSpannungseinbruch;
class CStoerung;

namespace CImport {

enum EEinbruchSpalte : unsigned int {
    se_i_rid = 866,
    se_i_storid = 867,
    ei_hg_i_rid = 791,
    ei_hg_i_stoerid = 792,
    ei_hg_s_text = 793,
    hi_i_stid = 931,
};

// Inserts (id -1 or 99999999: a new id) or updates the dip's row.
bool schreibe_spannungseinbruch(CSpannungseinbruch& einbruch);
// Appends the fault's dips (the list is not emptied first).
void lese_spannungseinbrueche(CStoerung& stoerung);
void loesche_spannungseinbruch(unsigned int stoerungsId);

// Id of the fault's text record, -1 when there is none.
int gib_texthg_id(int stoerungsId);
// The fault's id, or ersatzId while the fault has none: creates the text
// record when needed and writes the text. False when the record could not
// be created or the text not written (logged).
bool schreibe_TextHG(CStoerung& stoerung, int ersatzId);
void lese_TextHG(CStoerung& stoerung);
// Error text, empty on success (also when there is nothing to delete).
CQString loesche_TextHG(CStoerung& stoerung, int ersatzId);

void loesche_historie(unsigned int stoerungsId);

}  // namespace CImport
