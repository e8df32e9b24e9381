// The window of recent months of the sectors' fault filters.
#pragma once

// The first month of the window of "monate" months before the month of
// jahr/monat (1 to 12); any number of months wraps over the years.
void gib_sektor_fenster_startmonat(int jahr, int monat, unsigned int monate, int& start_jahr, int& start_monat);
