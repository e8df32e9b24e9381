// Maintenance of the regional lists started from the administration's page
// "Daten": deleting the earth-fault areas of a year and copying the Oskil
// municipalities of the previous year into a year.
#pragma once

// Deletes the earth-fault areas of the year from the table, of all years
// for 0. A failure is reported and shown; the list in memory stays.
void LoeschVadroEGebiete(int jahr);

// Stores a copy of every Oskil municipality of the year before as a row of
// the year, passing over those whose key the year holds already; reads the
// list again at the end.
void KopiereGemeinden(int jahr);
