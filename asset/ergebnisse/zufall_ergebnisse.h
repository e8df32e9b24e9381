// The asset results' way to the program-wide random generator.
#pragma once

// Seeds the program-wide generator.
void zufall_start(int aseed);
// The next uniform number of the program-wide generator in [0, 1].
double zufall_gleichverteilt();
