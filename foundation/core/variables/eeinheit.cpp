#include "foundation/core/variables/eeinheit.h"

#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"

namespace {

const char* const einheitentexte[] = {
    "",      "V",     "kV",    "kW",    "MW",     "GW",    "kvar",      "Mvar",  "Gvar",
    "kVA",   "MVA",   "GVA",   "A",     "kA",     "Ohm",   "mOhm",      "H",     "mH",
    "S",     "mS",    "uF",    "microF", "nF",    "mF",    "km",        "m",     "cm",
    "mm",    "Hz",    "%",     "1/a",   "h",      "min/a", "h/a",       "MWh/a", "S/km",
    "mS/km", "uF/km", "microF/km", "nF/km", "mF/km", "1/(km*a)", "p.u./km", "p.u."};

constexpr int anzahl_einheiten = int(sizeof(einheitentexte) / sizeof(einheitentexte[0]));
static_assert(anzahl_einheiten == 44, "unit table");

// A family of units with a stored factor for every pair of its members.
struct SFamilie {
    int anzahl;
    const EEinheit* einheiten;
    const double* faktoren;  // row = from, column = to
};

const EEinheit spannung[] = {EH_V, EH_KV};
const double spannung_f[] = {1, 0.001,
                             1000, 1};

const EEinheit leistung_w[] = {EH_KW, EH_MW, EH_GW};
const EEinheit leistung_var[] = {EH_KVAR, EH_MVAR, EH_GVAR};
const EEinheit leistung_va[] = {EH_KVA, EH_MVA, EH_GVA};
const double leistung_f[] = {1, 0.001, 1e-06,
                             1000, 1, 0.001,
                             1000000, 1000, 1};

const EEinheit strom[] = {EH_A, EH_KA};
const double strom_f[] = {1, 0.001,
                          1000, 1};

const EEinheit laenge[] = {EH_KM, EH_M, EH_CM, EH_MM};
const double laenge_f[] = {1, 1000, 100000, 1000000,
                           0.001, 1, 100, 1000,
                           1e-05, 0.01, 1, 10,
                           1e-06, 0.001, 0.1, 1};

const EEinheit dauer[] = {EH_MIN_PRO_A, EH_H_PRO_A};
const double dauer_f[] = {1, 0.016666666666666666,
                          60, 1};

// X = 100*pi*L
const EEinheit widerstand[] = {EH_OHM, EH_MOHM, EH_H, EH_MH};
const double widerstand_f[] = {1, 1000, 0.003183098861837907, 3.183098861837907,
                               0.001, 1, 3.183098861837907e-06, 0.003183098861837907,
                               314.1592653589793, 314159.2653589793, 1, 1000,
                               0.3141592653589793, 314.1592653589793, 0.001, 1};

// B = 100*pi*C
const EEinheit leitwert[] = {EH_S, EH_MS, EH_UF, EH_MICROF, EH_NF, EH_MF};
const EEinheit leitwert_km[] = {EH_S_PRO_KM,  EH_MS_PRO_KM, EH_UF_PRO_KM,
                                EH_MICROF_PRO_KM, EH_NF_PRO_KM, EH_MF_PRO_KM};
const double leitwert_f[] = {
    1, 1000, 3183.098861837907, 3183.098861837907, 3183098.8618379068, 3.183098861837907,
    0.001, 1, 3.183098861837907, 3.183098861837907, 3183.098861837907, 0.003183098861837907,
    0.0003141592653589793, 0.3141592653589793, 1, 1, 1000, 0.001,
    0.0003141592653589793, 0.3141592653589793, 1, 1, 1000, 0.001,
    3.141592653589793e-07, 0.0003141592653589793, 0.001, 0.001, 1, 1e-06,
    0.3141592653589793, 314.1592653589793, 1000, 1000, 1000000, 1};

const SFamilie familien[] = {
    {2, spannung, spannung_f},     {3, leistung_w, leistung_f},  {3, leistung_var, leistung_f},
    {3, leistung_va, leistung_f},  {2, strom, strom_f},          {4, laenge, laenge_f},
    {2, dauer, dauer_f},           {4, widerstand, widerstand_f}, {6, leitwert, leitwert_f},
    {6, leitwert_km, leitwert_f}};

int index_in(const SFamilie& f, EEinheit e) {
    for (int i = 0; i < f.anzahl; ++i)
        if (f.einheiten[i] == e) return i;
    return -1;
}

}  // namespace

std::string einheit_in_string(const EEinheit& aw) {
    const int code = aw;
    if (code >= 0 && code < anzahl_einheiten) return einheitentexte[code];
    return uebersetze(CString("Fehler in cvariablebasis/string einheit_in_string(const EEinheit& aw) !!!"),
                      CString(""))
        .als_std_string();
}

EEinheit string_in_einheit(const std::string& aw) {
    if (aw.empty()) return EH_KEINE;
    for (int i = 1; i < anzahl_einheiten; ++i)
        if (aw == einheitentexte[i]) return EEinheit(i);
    return EH_UNBEKANNT;
}

EEinheit gib_einheit_pro_km(const EEinheit& aw) {
    switch (aw) {
        case EH_S: return EH_S_PRO_KM;
        case EH_MS: return EH_MS_PRO_KM;
        case EH_UF: return EH_UF_PRO_KM;
        case EH_MICROF: return EH_MICROF_PRO_KM;
        case EH_NF: return EH_NF_PRO_KM;
        case EH_MF: return EH_MF_PRO_KM;
        case EH_PRO_A: return EH_PRO_KM_A;
        case EH_PU: return EH_PU_PRO_KM;
        default: return EH_UNBEKANNT;
    }
}

double gib_umrechnungsfaktor(const EEinheit& von, const EEinheit& nach, bool ersatz_eins) {
    if (von == nach) return 1.0;
    if (von == EH_KEINE || von == EH_HZ || von == EH_PROZENT) return 1.0;
    for (const SFamilie& f : familien) {
        const int i = index_in(f, von);
        if (i < 0) continue;
        const int j = index_in(f, nach);
        if (j >= 0) return f.faktoren[i * f.anzahl + j];
        break;
    }
    return ersatz_eins ? 1.0 : 99999999.0;
}
