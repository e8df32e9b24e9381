// Rights of the current user on damages: a damage is written under the
// fault-write right of its network, as faults are (the administrator holds
// every right).
#pragma once

class CSchaden;

// False for a damage without network record.
bool darf_schaden_schreiben(const CSchaden& schaden);
