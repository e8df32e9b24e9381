#include "zevav/model/stoerungscodes.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <utility>

namespace {

constexpr int NICHT_GESETZT = 99999999;

struct SCode {
    int wert;
    const char* code;
};

template <size_t N>
std::string code_zu(const SCode (&tabelle)[N], int wert)
{
    for (const SCode& c : tabelle)
        if (c.wert == wert) return c.code;
    return std::string();
}

template <size_t N>
bool wert_zu(const SCode (&tabelle)[N], const std::string& code, int* wert)
{
    for (const SCode& c : tabelle)
        if (code == c.code) {
            *wert = c.wert;
            return true;
        }
    return false;
}

// Logs an unknown code and gives 99999999; the empty text is "not set".
int unbekannt(const std::string& code, const char* funktion, const char* feld)
{
    if (code.empty()) return NICHT_GESETZT;
    const QString text = QCoreApplication::translate("QObject", "%1 ist unzulaessige Kennung bei %2")
                             .arg(QString::fromStdString(code), QString::fromLatin1(feld));
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(funktion), CQString(text));
    return NICHT_GESETZT;
}

const SCode auswirkung[] = {
    {0, "11"},  {1, "21"},  {2, "22"},  {3, "23"},  {4, "24"},  {5, "25"},  {6, "26"},  {7, "32"},  {8, "33"},
    {9, "34"},  {10, "35"}, {11, "36"}, {12, "42"}, {13, "44"}, {14, "46"}, {15, "52"}, {16, "54"}, {17, "56"},
    {18, "62"}, {19, "64"}, {20, "72"}, {21, "74"}, {22, "82"}, {23, "83"}, {24, "84"}, {25, "92"}, {26, "93"},
    {27, "94"}, {28, "98"}, {29, "97"}, {30, "B1"}, {31, "B2"}, {32, "B4"}, {33, "B6"}, {34, "B9"}, {35, "L1"},
    {36, "L2"}, {37, "L4"}, {38, "L6"}, {39, "L9"}, {40, "C1"}, {41, "C2"}, {42, "C4"}, {43, "C6"}, {44, "C9"},
    {45, "F1"}, {46, "F2"}, {47, "F4"}, {48, "F6"}, {49, "F9"}, {50, "X1"}, {51, "X2"}, {52, "X4"}, {53, "X6"},
    {54, "X9"}};

const SCode fehlerart[] = {{0, "11"},  {1, "12"},  {2, "13"},  {3, "19"},  {4, "20"},  {5, "30"},
                           {6, "40"},  {7, "50"},  {8, "60"},  {9, "69"},  {10, "71"}, {11, "72"},
                           {12, "73"}, {13, "74"}, {14, "80"}, {15, "81"}, {16, "91"}};

const SCode unterbrechung[] = {{0, "0"},   {1, "1"},   {2, "11"},  {3, "12"},  {4, "21"},
                               {5, "22"},  {6, "23"},  {7, "24"},  {8, "25"},  {9, "31"},
                               {10, "32"}, {11, "33"}, {12, "41"}, {13, "51"}};

const SCode spannungseinbruch[] = {{0, "0"}, {1, "1"}};

const SCode hg[] = {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {9, "9"}};

// In reading order: the first equal code gives the value.
const SCode anlass[] = {
    {0, "00"},   {1, "10"},   {2, "11"},   {3, "12"},   {4, "13"},   {5, "14"},   {6, "15"},   {7, "16"},
    {8, "17"},   {9, "18"},   {10, "19"},  {11, "25"},  {12, "28"},  {13, "20"},  {14, "21"},  {15, "22"},
    {16, "23"},  {17, "24"},  {18, "27"},  {19, "29"},  {20, "2A"},  {21, "2B"},  {22, "2C"},  {23, "2F"},
    {24, "30"},  {25, "40"},  {26, "50"},  {27, "51"},  {28, "52"},  {29, "53"},  {30, "54"},  {31, "55"},
    {32, "56"},  {33, "60"},  {34, "70"},  {35, "72"},  {36, "73"},  {37, "74"},  {38, "81"},  {39, "82"},
    {40, "89"},  {41, "90"},  {42, "91"},  {43, "92"},  {44, "96"},  {45, "G0"},  {46, "G1"},  {47, "G2"},
    {48, "G3"},  {49, "G4"},  {50, "A00"}, {52, "A01"}, {53, "A02"}, {54, "A03"}, {55, "A04"}, {56, "A05"},
    {57, "A06"}, {58, "A07"}, {59, "A08"}, {60, "A09"}, {61, "A10"}, {62, "57"},  {63, "58"},  {64, "01"},
    {65, "02"},  {66, "03"},  {67, "A11"}, {68, "A12"}, {69, "A13"}, {72, "A14"}, {75, "G5"},  {76, "G6"},
    {77, "G7"},  {78, "G8"},  {79, "G9"},  {80, "61"},  {81, "62"},  {82, "63"},  {83, "64"},  {84, "97"},
    {86, "94"},  {87, "95"},  {90, "G9"}};

}  // namespace

int gib_vdn_stoerungsauswirkung(const std::string& code)
{
    int wert = NICHT_GESETZT;
    if (wert_zu(auswirkung, code, &wert)) return wert;
    return unbekannt(code, "gib_vdn_stoerungsauswirkung", "Stoerungsauswirkung");
}

std::string gib_vdn_stoerungsauswirkung(int wert) { return code_zu(auswirkung, wert); }

int gib_vdn_fehlerart(const std::string& code)
{
    int wert = NICHT_GESETZT;
    wert_zu(fehlerart, code, &wert);
    return wert;
}

std::string gib_vdn_fehlerart(int wert) { return code_zu(fehlerart, wert); }

int gib_vdn_unterbrechung(const std::string& code)
{
    int wert = NICHT_GESETZT;
    if (wert_zu(unterbrechung, code, &wert)) return wert;
    return unbekannt(code, "gib_vdn_unterbrechung", "Versorgungsunterbrechung");
}

std::string gib_vdn_unterbrechung(int wert) { return code_zu(unterbrechung, wert); }

int gib_spannungseinbruch(const std::string& code)
{
    int wert = NICHT_GESETZT;
    if (wert_zu(spannungseinbruch, code, &wert)) return wert;
    return unbekannt(code, "gib_spannungseinbruch", "Spannungseinbruch");
}

std::string gib_spannungseinbruch(int wert) { return code_zu(spannungseinbruch, wert); }

int gib_vdn_hg(const std::string& code)
{
    int wert = NICHT_GESETZT;
    if (code.empty()) return 0;
    if (wert_zu(hg, code, &wert)) return wert;
    return unbekannt(code, "gib_vdn_hg", "Höhere Gewalt");
}

std::string gib_vdn_hg(int wert) { return code_zu(hg, wert); }

int gib_vdn_stoerungsanlass(const std::string& code)
{
    if (code == "G9") return gib_kundenversion() == 24 ? 90 : 79;
    if (!code.empty() && code[0] == 'A') return NICHT_GESETZT;
    int wert = NICHT_GESETZT;
    wert_zu(anlass, code, &wert);
    return wert;
}

std::string gib_vdn_stoerungsanlass(int wert) { return code_zu(anlass, wert); }

bool ist_anlass_kein_erkennbarer(int w) { return w == 0 || (w >= 64 && w <= 66); }
bool ist_anlass_atmosphaerisch(int w) { return w >= 1 && w <= 12; }
bool ist_anlass_fremde_einwirkung(int w) { return w >= 13 && w <= 23; }
bool ist_anlass_fehlbedienung(int w) { return (w >= 26 && w <= 32) || w == 62 || w == 63; }
bool ist_anlass_ueberlastung(int w) { return w == 33 || (w >= 80 && w <= 83); }
bool ist_anlass_hilfseinrichtung(int w) { return w >= 34 && w <= 40; }
bool ist_anlass_rueckwirkung(int w) { return (w >= 41 && w <= 44) || w == 84 || w == 86 || w == 87; }
bool ist_anlass_geplant(int w) { return (w >= 45 && w <= 49) || (w >= 75 && w <= 79); }
bool ist_anlass_gepl_schaltung_ohne_vu(int w) { return w == 90; }
bool ist_anlass_ungeplant(int w) { return !ist_anlass_geplant(w); }
bool ist_anlass_sonstiger(int w)
{
    return !ist_anlass_kein_erkennbarer(w) && !ist_anlass_atmosphaerisch(w) && !ist_anlass_fremde_einwirkung(w) &&
           !ist_anlass_hilfseinrichtung(w) && !ist_anlass_rueckwirkung(w) && !ist_anlass_geplant(w);
}
