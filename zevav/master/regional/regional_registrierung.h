// Plugs the regional master lists into the electricity administration.
#pragma once

void registriere_zevav_regional();
// The station-text translation of the supply-stage rows (also run by registriere_zevav_regional).
void registriere_stationstexte();
