// Copying every full network of the year before a report year into that
// year, with its virtual networks and its rights, as one transaction: either
// every copied network is stored or none. Networks that are open for editing
// are left out, as are targets that exist when overwriting is off.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <vector>

struct SNetzKopie {
    // Empty when the transaction was committed (or there was nothing to do).
    CQString fehler;
    int gefunden = 0;
    int virtuell_gefunden = 0;
    int kopiert = 0;
    int virtuell_kopiert = 0;
    int uebersprungen = 0;
    // The job's log lines, in order.
    std::vector<CQString> zeilen;
};

// The call to the server, registered by the server client; false when no
// answer came.
struct SNetzKopieDienst {
    std::function<bool(unsigned zieljahr, bool ueberschreiben, SNetzKopie& ergebnis)> kopiere;
};
void setze_netz_kopie_dienst(const SNetzKopieDienst& dienst);
SNetzKopieDienst gib_netz_kopie_dienst();

namespace CImport {

// Client: the server; elsewhere the SQL branch below.
SNetzKopie kopiere_netze_ins_jahr(unsigned zieljahr, bool ueberschreiben);
// On the connection of the electricity database; the loaded networks get
// the copies after the commit. Needs the right to grant rights.
SNetzKopie o2_server_kopiere_netze_ins_jahr(unsigned zieljahr, bool ueberschreiben);

}  // namespace CImport
