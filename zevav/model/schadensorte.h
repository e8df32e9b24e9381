// Names of the damage locations of equipment damages (classic capture
// scheme): the plant group a location belongs to and its catalogue text.
#pragma once

#include <QString>

// "Umspannwerk/Schaltstation", "Netzstation", "Kabelanlage" or "Freileitung"
// (translated) by the location's group; "undefiniert" otherwise.
QString gib_schadensort_gruppe_text(unsigned int schadensort);
// Text of the location's code ("1a" for 1, "1b" for 2, ...) in the catalogue
// "AnlageSchadensort"; "undefiniert" (translated) when the number has no code.
QString gib_schadensort_text(unsigned int schadensort);
