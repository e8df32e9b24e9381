#include "zevav/model/fortcodes.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"

#include <iterator>

namespace {

constexpr int NG = 99999999;

struct SLeitung {
    int nummer;
    const char* code;
};

const SLeitung LEITUNGEN[] = {
    {1, "000"},  {2, "010"},  {3, "030"},  {4, "03A"},  {5, "03B"},  {6, "03C"},  {7, "03D"},  {8, "03E"},
    {9, "03F"},  {10, "03G"}, {11, "03H"}, {17, "V00"}, {18, "H00"}, {19, "900"}, {20, "910"}, {22, "920"},
    {23, "930"}, {24, "940"}, {25, "950"}, {26, "951"}, {27, "952"}, {28, "960"}, {29, "001"}, {30, "002"},
    {31, "003"}, {32, "004"}, {33, "005"}, {38, "S01"}, {39, "S02"}, {40, "S03"}, {41, "S04"}, {42, "S05"},
    {43, "RSE"}, {44, "Z00"}, {45, "V01"}, {46, "V02"}, {47, "H01"}, {48, "H02"}, {49, "H03"}, {50, "011"},
    {51, "012"}, {52, "01A"}, {53, "01B"}, {54, "01C"}, {55, "01D"}, {56, "970"}, {57, "945"}, {58, "955"},
};
// Codes read but never written.
const SLeitung NUR_LESEN[] = {{34, "006"}, {35, "007"}, {36, "008"}};

struct SZeichen {
    int nummer;
    char zeichen;
};

const SZeichen STATIONSTYP[] = {{0, '1'}, {1, '2'}, {2, '5'},  {3, '6'},  {4, '7'},  {5, '8'},
                                {6, 'E'}, {9, 'G'}, {12, 'K'}, {15, 'M'}, {16, 'T'}};
const SZeichen ISOLIERUNG[] = {{2, '0'}, {3, '3'}, {4, '7'}, {5, '8'}, {6, '9'}};
const SZeichen ELEMENT[] = {{0, '1'},  {1, '2'},  {2, '3'},  {3, '4'},  {4, '5'},  {5, '6'},  {6, '7'},  {7, '8'},
                            {8, '9'},  {9, 'A'},  {10, 'B'}, {11, 'C'}, {12, 'D'}, {13, 'E'}, {14, '0'}, {15, 'F'},
                            {16, 'G'}, {17, '5'}, {18, '6'}, {19, '8'}, {20, 'I'}, {21, 'S'}};
const SZeichen MURVASK[] = {{1, '1'},  {2, '2'},  {3, '3'},  {4, '4'},  {5, '5'},  {6, '6'},  {7, '7'},  {8, '8'},
                            {9, 'A'},  {10, 'B'}, {11, 'C'}, {12, 'D'}, {13, 'E'}, {14, 'G'}, {15, 'I'}, {16, 'K'},
                            {17, 'L'}, {18, 'P'}, {19, '9'}, {20, 'J'}, {21, 'Q'}, {22, 'M'}};

std::string kerntext(const char* text) { return uebersetze(CString(text), funktion_klasse()).als_std_string(); }

template <size_t N>
std::string zeichen_zu(const SZeichen (&tabelle)[N], int nummer, const char* funktion, const char* fehler)
{
    if (nummer == NG) return " ";
    for (const SZeichen& z : tabelle)
        if (z.nummer == nummer) return std::string(1, z.zeichen);
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), funktion, kerntext(fehler));
}

template <size_t N>
int nummer_zu(const SZeichen (&tabelle)[N], const std::string& zeichen)
{
    if (zeichen.size() != 1) return NG;
    for (const SZeichen& z : tabelle)
        if (z.zeichen == zeichen[0]) return z.nummer;
    return NG;
}

const char* const STATIONSFEHLER = "Nicht definierter Stationsfehler";

bool beginnt_mit(const std::string& text, const char* anfang) { return text.rfind(anfang, 0) == 0; }

const char* const AUSFALLARTEN[] = {"0", "1", "2", "4", "5", "6", "7", "8", "9", "U", "F"};
constexpr int AUSFALLART_BASIS = 100000000;

}  // namespace

std::string gib_vdn_fort_leitung(int fltg)
{
    if (fltg == NG) return "   ";
    for (const SLeitung& l : LEITUNGEN)
        if (l.nummer == fltg) return l.code;
    return "???";
}

std::string gib_vdn_fort_stationstyp(int ft1)
{
    return zeichen_zu(STATIONSTYP, ft1, "gib_vdn_fort_stationstyp", STATIONSFEHLER);
}

std::string gib_vdn_fort_stationsisolierung(int ft2)
{
    return zeichen_zu(ISOLIERUNG, ft2, "gib_vdn_fort_stationsisolierung", STATIONSFEHLER);
}

std::string gib_vdn_fort_stationselement(int ft3)
{
    return zeichen_zu(ELEMENT, ft3, "gib_vdn_fort_stationselement", STATIONSFEHLER);
}

std::string gib_vdn_fort_murvask(int ft4)
{
    return zeichen_zu(MURVASK, ft4, "gib_vdn_fort_murvask", "Nicht definierter Murvask-Fehlerort");
}

int gib_fort_leitung_zu_code(const std::string& code)
{
    for (const SLeitung& l : LEITUNGEN)
        if (code == l.code) return l.nummer;
    for (const SLeitung& l : NUR_LESEN)
        if (code == l.code) return l.nummer;
    const unsigned v = gib_kundenversion();
    if (v == 1 || v == 2 || v == 17 || v == 20 || ist_erfassungsmodus_i()) {
        if (beginnt_mit(code, "01")) return 2;
        if (beginnt_mit(code, "3")) {
            if (code.size() > 1 && code[1] >= 'A' && code[1] <= 'H') return 4 + (code[1] - 'A');
            return 3;
        }
    } else if (v == 16) {
        if (beginnt_mit(code, "01")) return 2;
        if (beginnt_mit(code, "03")) return 3;
    }
    return NG;
}

int gib_fort_stationstyp_zu_code(const std::string& zeichen) { return nummer_zu(STATIONSTYP, zeichen); }
int gib_fort_stationsisolierung_zu_code(const std::string& zeichen) { return nummer_zu(ISOLIERUNG, zeichen); }
int gib_fort_stationselement_zu_code(const std::string& zeichen) { return nummer_zu(ELEMENT, zeichen); }
int gib_fort_murvask_zu_code(const std::string& zeichen) { return nummer_zu(MURVASK, zeichen); }

bool ist_kabel_leitung(int fltg) { return fltg >= 3 && fltg <= 11; }

bool ist_fehlerort_900er_gruppe(int fltg)
{
    switch (fltg) {
    case 19: case 20: case 22: case 23: case 24: case 57: case 25: case 58: case 26: case 27: case 56: case 28:
        return true;
    default:
        return false;
    }
}

const char* gib_fort_katalogname(int schema)
{
    if (schema == 4) return "Fehlerort_I";
    if (schema == 0 || schema == 2) return "Fehlerort_A";
    return "Fehlerort_B";
}

bool ist_fort_code_gueltig(const std::string& code, int schema)
{
    if (code.size() != 3) return false;
    if (gib_fort_leitung_zu_code(code) != NG) return true;
    const QString schluessel = QString::fromLatin1(code.data(), static_cast<int>(code.size()));
    for (const CInfoEintrag& e : gib_eingebaute_infobasis(gib_fort_katalogname(schema)).eintraege())
        if (e.fcode == schluessel) return true;
    return false;
}

std::string gib_vdn_ausfallart(int ausfallart)
{
    if (ausfallart == NG) return std::string();
    const int i = ausfallart - AUSFALLART_BASIS;
    if (i >= 0 && i < static_cast<int>(std::size(AUSFALLARTEN))) return AUSFALLARTEN[i];
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "gib_vdn_ausfallart",
                  kerntext("Aufzaehlungstyp nicht beruecksichigt"));
}

int gib_ausfallart_zu_code(const std::string& code)
{
    if (code.empty()) return NG;
    for (size_t i = 0; i < std::size(AUSFALLARTEN); ++i)
        if (code == AUSFALLARTEN[i]) return AUSFALLART_BASIS + static_cast<int>(i);
    CString text = uebersetze(CString("%1 ist unzulaessige Kennung bei Ausfallart"), funktion_klasse());
    text.arg(CString(code));
    throw CFehler(E_FATALER_FEHLER, funktion_klasse(), "gib_vdn_ausfallart", text.als_std_string());
}

namespace {
const char* const URSACHEN[] = {"00", "11", "12", "13", "20", "30", "41", "42", "43",
                                "44", "51", "52", "61", "62", "70", "80", "90"};
}

std::string gib_vdn_ursache(int ursache)
{
    if (ursache >= 0 && ursache < static_cast<int>(std::size(URSACHEN))) return URSACHEN[ursache];
    return std::string();
}

int gib_ursache_zu_code(const std::string& code)
{
    for (size_t i = 0; i < std::size(URSACHEN); ++i)
        if (code == URSACHEN[i]) return static_cast<int>(i);
    return 100000000;
}
