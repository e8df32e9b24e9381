// The fault write of the module's commands and the faults of the
// planned-outage treatment.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <string>
#include <vector>

class CStoerung;

// The server stores the fault (no structure update, id -1, lock released);
// outside the client the text of a write that is only possible there.
CQString schreibe_stoerung_ueber_server(CStoerung& stoerung);

// Faults of the loaded networks of the year whose display text or network
// number is the entry and whose first cause is one of the codes.
std::vector<CStoerung*> gib_geplante_stoerungen(unsigned jahr, const CQString& netzeintrag,
                                                const std::vector<std::string>& anlaesse);

// Sets the first cause of each fault to "G3" (or clears it), then writes the
// faults one by one; a failed write is logged and the next one follows.
void aendere_geplante_anlaesse(const std::vector<CStoerung*>& stoerungen, bool auf_g3);
