// Maintenance jobs on a report year: the anonymised file of its networks or
// faults, and the deletion of its faults from the electricity database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CQLogBase;

namespace CImport {

// The network side of "Anonymisieren" (file, year, binary format): an error
// text, empty on success. Empty function: the service is absent and the job
// ends with an error line.
using CNetzeAnonymisieren = std::function<CQString(const CQString&, unsigned, bool)>;
void setze_netze_anonymisieren(CNetzeAnonymisieren funktion);
// True while a service is registered.
bool ist_netze_anonymisieren_gesetzt();

// art: 1 networks / 2 faults in the binary format, 3 networks / 4 faults in
// the FNN format; any other art writes nothing.
void Anonymisieren(CQLogBase* log, const CQString& datei, unsigned jahr, int art);

// Deletes every fault of the year with all its dependent rows in one
// transaction. Inside the server the session needs the fault write right on
// each fault's network, and no fault may be locked by another user;
// otherwise nothing is deleted. The faults in memory are not touched.
void DeleteDB_Stoerungen(CQLogBase* log, unsigned jahr);

}  // namespace CImport
