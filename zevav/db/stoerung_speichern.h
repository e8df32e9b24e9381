// Saving and deleting an electricity fault in the database: the main row of
// the fault table with its long texts and lock entry, and the sequences that
// write it together with its fault locations, stages and customer extras in
// one transaction. Every function returns an error text, empty on success.
#pragma once

#include <functional>

#include "foundation/steuer/cqstring.h"

class CStoerung;

namespace CImport {

// The main row: an INSERT with the given id (einfuegen) or an UPDATE of the
// row of the fault's own id, then the comment and the packed text block of
// the customer version. Without aenderungBehalten the fault's last-change
// user and time become the session user and now.
CQString insupStoerungPrivat(bool einfuegen, int id, CStoerung& stoerung, bool sperren,
                             const bool& aenderungBehalten);
// Sets (sperren) or clears the lock mark of the fault's row with user and
// change time.
CQString lockStoerungPrivat(CStoerung& stoerung, bool sperren, const bool& aenderungBehalten);

// A new row with a new id, the fault's locations, stages and extras. On
// failure nothing stays written and the fault keeps its id -1.
CQString speichereNeueStoerungPrivat(CStoerung& stoerung, bool sperren,
                                     const bool& aenderungBehalten);
// Writes a stored fault again (a fault without id and bekannteId < 0 is
// saved as new). Refused while another process holds the global lock
// (outside the export mode). Locations, stages, orders, protection records
// and voltage dips are replaced; a stage count that differs from the one
// written fails the save. sperreFreigeben clears the lock mark at the end.
CQString aktualisiereStoerungPrivat(CStoerung& stoerung, const bool& aenderungBehalten,
                                    int& bekannteId, const bool& sperreFreigeben);
// Deletes the fault with all its rows and documents; the fault is read-only
// afterwards (writable again when the delete failed).
CQString loescheStoerungPrivat(CStoerung& stoerung);
// Deletes the rows of one table whose column stid holds the id.
CQString loescheIdTabStoerPrivat(unsigned int tabelle, unsigned int id);

// Assigns a smart-meter interruption to a stored fault (customer interfaces,
// registered at start-up); error text, empty on success. Without it a new
// fault that holds such interruptions is not saved.
using FSmartMeterZuordnung = std::function<CQString(int smartmeterVuId, int stoerungsId)>;
void setze_smartmeter_zuordnung(FSmartMeterZuordnung zuordnung);
// True while a service is registered.
bool ist_smartmeter_zuordnung_gesetzt();

}  // namespace CImport
