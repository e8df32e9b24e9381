// The fault list's column catalogue, its filter and variation settings.
#include "zevav/evaluations/causwertstoeliste.h"

std::vector<CAuswertStoeliste::SAngebot> CAuswertStoeliste::gib_angebotene_spalten(int) { return {}; }
std::vector<int32_t> CAuswertStoeliste::gib_statusspalten() { return {}; }
void CAuswertStoeliste::baue_filtereinstellungen() {}
void CAuswertStoeliste::baue_variationseinstellungen() {}
