#include "zevav/model/statistiklauf.h"

// The creation steps of the evaluation classes, in the order of their rows.
void erzeuge_auswertungsklassen() {}
