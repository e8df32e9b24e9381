#pragma once

#include <string>

// Units of measure of variables and descriptors; 99999999 = not a known unit.
enum EEinheit : int {
    EH_KEINE = 0,
    EH_V = 1,
    EH_KV = 2,
    EH_KW = 3,
    EH_MW = 4,
    EH_GW = 5,
    EH_KVAR = 6,
    EH_MVAR = 7,
    EH_GVAR = 8,
    EH_KVA = 9,
    EH_MVA = 10,
    EH_GVA = 11,
    EH_A = 12,
    EH_KA = 13,
    EH_OHM = 14,
    EH_MOHM = 15,
    EH_H = 16,
    EH_MH = 17,
    EH_S = 18,
    EH_MS = 19,
    EH_UF = 20,
    EH_MICROF = 21,
    EH_NF = 22,
    EH_MF = 23,
    EH_KM = 24,
    EH_M = 25,
    EH_CM = 26,
    EH_MM = 27,
    EH_HZ = 28,
    EH_PROZENT = 29,
    EH_PRO_A = 30,
    EH_STUNDE = 31,
    EH_MIN_PRO_A = 32,
    EH_H_PRO_A = 33,
    EH_MWH_PRO_A = 34,
    EH_S_PRO_KM = 35,
    EH_MS_PRO_KM = 36,
    EH_UF_PRO_KM = 37,
    EH_MICROF_PRO_KM = 38,
    EH_NF_PRO_KM = 39,
    EH_MF_PRO_KM = 40,
    EH_PRO_KM_A = 41,
    EH_PU_PRO_KM = 42,
    EH_PU = 43,
    EH_UNBEKANNT = 99999999
};

// Text of a unit; a translated error text for a code outside the list.
std::string einheit_in_string(const EEinheit& aw);
// Code of a unit text (exact, case-sensitive); "" gives 0, unknown 99999999.
EEinheit string_in_einheit(const std::string& aw);
// Per-kilometre counterpart of a unit, or 99999999.
EEinheit gib_einheit_pro_km(const EEinheit& aw);
// Factor f with value(nach) = value(von) * f; without a defined factor 1 when
// `ersatz_eins` is true, else 99999999.0.
double gib_umrechnungsfaktor(const EEinheit& von, const EEinheit& nach, bool ersatz_eins);
