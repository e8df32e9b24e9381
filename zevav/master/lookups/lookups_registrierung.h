// Plugs the customer look-up tables into the hooks of the lower layers.
#pragma once

void registriere_zevav_lookups();
// The substation and feeder filters of the evaluations (also run by registriere_zevav_lookups).
void registriere_stationsfilter();
