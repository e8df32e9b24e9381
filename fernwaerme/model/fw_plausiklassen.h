// The plausibility classes switched on in "/Orvesta/Fernwaerme/plausi_classes".
#pragma once

#include <vector>

// Class 0 first, then each further valid number once, in order of first
// appearance; read anew at each call.
std::vector<int> gib_fw_plausi_klassen();
// Always true for class 0.
bool ist_fw_plausi_klasse_aktiv(int klasse);
inline bool ist_fw_plausi_klasse(int klasse) { return ist_fw_plausi_klasse_aktiv(klasse); }
