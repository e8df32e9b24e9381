#include "zevav/evaluations/katalog_spalteneigenschaften.h"

int gib_datensatzebene(const int&) { return 99999999; }
int gib_wertnummer(const int& spalte) { return spalte; }
int gib_wert_nachkommastellen(const int&) { return 0; }
bool ist_summenspalte_wert(const int&) { return true; }
int gib_kenngroesse_datensatzebene(const int&) { return 99999999; }
int gib_kenngroesse_nummer(const int& kenngroesse) { return kenngroesse; }
int gib_kenngroesse_nachkommastellen(const int&) { return 0; }
std::vector<int> gib_suchspalten(uint32_t) { return {}; }
