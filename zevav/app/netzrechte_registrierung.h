// The fault-list load asks the administration's network-rights page to
// rebuild its network keys from the loaded networks.
#pragma once

void registriere_netzschluessel_aktualisierung();
