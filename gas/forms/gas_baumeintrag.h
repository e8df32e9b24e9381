// The row of a gas record in the data tree of the main window's gas dock:
// refreshed (and selected) after a form changed the record.
#pragma once

class CGasItemInterface;

// Nothing when the main window has no gas dock or the record no row.
void aktualisiere_gas_baumeintrag(CGasItemInterface* datensatz, bool waehlen);
