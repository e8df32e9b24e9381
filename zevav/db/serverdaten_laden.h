// The desktop in client mode has no database of its own: its networks and
// faults come from kora_server. The server decides which of them this
// session may read (its component trees and record calls check the read
// right on each network).
#pragma once

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include "foundation/steuer/cqstring.h"

#include <memory>
#include <vector>

class CQLogBase;

namespace CImport {

// What one read from the server brought.
struct SServerdaten {
    // Full networks and virtual ones (these not yet linked to their mother).
    std::vector<CNetzZeiger> netze;
    std::vector<std::unique_ptr<CStoerung>> stoerungen;
    // Rows of the server's trees whose record the server did not give.
    int fehlend = 0;
    // Empty when both trees came; else why not (nothing was read then).
    CQString fehler;
    double sekunden = 0.0;
};

// Reads the networks and faults that the server gives this session; ids
// already in memory (unless ersetzen) are not asked for. Touches no store:
// may run on a worker thread.
SServerdaten hole_serverdaten(bool ersetzen);

// The faults of the ids that the server gives this session, a few hundred
// per call (record by record from a server without the bulk call).
// Touches no store.
std::vector<std::unique_ptr<CStoerung>> hole_stoerungen(const std::vector<int>& ids);

// Puts the records into the stores: with ersetzen the in-memory networks
// and faults are dropped first (nothing may still point to them); without,
// records already in memory stay as they are. Virtual networks get their
// mother, faults the stored network record of their network. GUI thread or the one loading worker.
void uebernimm_serverdaten(SServerdaten& daten, bool ersetzen);

// Both steps, with the counts and the time as log lines. The error text,
// empty on success; outside client mode nothing happens.
CQString lade_serverdaten(CQLogBase* log, bool ersetzen);

// One fault or network saved through the server: brought into memory when
// it is not there yet (a new record). Outside client mode nothing happens.
void ergaenze_stoerung_vom_server(int dbid);
void ergaenze_netz_vom_server(int dbid);

// A network saved through the server from a form: the record in memory of
// that id takes the saved state, keeping its own write state (the form may
// hold another copy, read from the server's tree or before a reload); one
// not in memory is brought in. Outside client mode nothing happens.
void uebernimm_gesichertes_netz(const CGGDatensatzBasis& gesichert);

}  // namespace CImport
