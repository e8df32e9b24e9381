// The job "Prüfstatus aller Störungen aktualisieren": brings the check
// status of the faults in memory up to date and, with a database, writes the
// checked faults back; reports counts before and after to the job's log.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CQLogBase;
class CStoerung;

// The services the job uses; the defaults are the electricity database
// layer's. Tests replace them.
struct SPruefstatusDienste {
    // The electricity database is open.
    std::function<bool()> ist_datenbank_offen;
    // Takes the fault's server lock; false when another session holds it,
    // the fault changed since it was read, or the lock failed.
    std::function<bool(CStoerung&)> sperre;
    // Loads the fault's supply-interruption stages when they are not read.
    std::function<void(CStoerung&)> lade_stufen;
    // The plausibility check; sets the check status, false with messages.
    std::function<bool(CStoerung&, CQString& meldungen)> pruefe;
    // Writes the writable faults to the database.
    std::function<void(CQLogBase* log)> exportiere;
    // Protocol record of the database (kind, text); empty: none written.
    std::function<void(const CQString& art, const CQString& text)> schreibe_protokoll;
};
SPruefstatusDienste& gib_pruefstatus_dienste();
// Puts the defaults back.
void setze_pruefstatus_dienste_zurueck();

// Runs on the log dialog's worker thread; log receives the lines.
void aktualisiere_pruefstatus(CQLogBase* log);
