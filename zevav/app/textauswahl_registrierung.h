// The text-selection catalogues of the electricity module start: read from
// the statistics definition file and handed to the VDN miscellany.
#pragma once

// Assigns SZevavAnbindung::lese_textauswahl: lade_infobasen (throws
// CFehlerBasis when the file cannot be read), then every catalogue of the
// VDN miscellany set to the program-wide catalogue of its name.
void registriere_textauswahl();
