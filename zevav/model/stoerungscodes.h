// VDN code texts of the coded attributes of a fault: effect, fault type,
// interruption, voltage dip, force majeure and cause. Codes are compared
// exactly. Reading a text that is no code logs "%1 ist unzulaessige Kennung
// bei ..." under the conversion's name and gives 99999999 (never throws);
// writing a value without code (99999999 included) gives the empty text.
#pragma once

#include <string>

int gib_vdn_stoerungsauswirkung(const std::string& code);
std::string gib_vdn_stoerungsauswirkung(int wert);
// Other texts give 99999999 without a log entry.
int gib_vdn_fehlerart(const std::string& code);
std::string gib_vdn_fehlerart(int wert);
int gib_vdn_unterbrechung(const std::string& code);
std::string gib_vdn_unterbrechung(int wert);
int gib_spannungseinbruch(const std::string& code);
std::string gib_spannungseinbruch(int wert);
// "0".."4", "9"; the empty text gives 0.
int gib_vdn_hg(const std::string& code);
std::string gib_vdn_hg(int wert);
// The "A" codes are not read; "G9" gives 90 under customer version 24, 79
// otherwise. Other texts give 99999999 without a log entry.
int gib_vdn_stoerungsanlass(const std::string& code);
std::string gib_vdn_stoerungsanlass(int wert);

// Cause groups of a cause value; values outside a group's set give false.
bool ist_anlass_kein_erkennbarer(int wert);
bool ist_anlass_atmosphaerisch(int wert);
bool ist_anlass_fremde_einwirkung(int wert);
bool ist_anlass_fehlbedienung(int wert);
bool ist_anlass_ueberlastung(int wert);
bool ist_anlass_hilfseinrichtung(int wert);
bool ist_anlass_rueckwirkung(int wert);
bool ist_anlass_geplant(int wert);
bool ist_anlass_gepl_schaltung_ohne_vu(int wert);
bool ist_anlass_ungeplant(int wert);
bool ist_anlass_sonstiger(int wert);
