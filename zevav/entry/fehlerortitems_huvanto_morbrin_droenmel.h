// Registers the customer fault-location items of customer versions 24
// (HUVANTO), 5 (MORBRIN) and 3 (Droenmel) with the fault-location container.
#pragma once

class CStoerung;

void registriere_fehlerortitems_huvanto_morbrin_droenmel();

// The preparation of the Droenmel items: a medium-voltage fault open for
// editing gets its first location's station chain split into locations.
void bereite_droenmel_fehlerorte_vor(CStoerung& stoerung);
