// Conversions of the VDN fault-location code: the line or fault-location
// kind (fltg) as three characters, the station type, insulation and element
// (ft1, ft2, ft3) and the detail number (ft4) as one character each, and
// back. Codes are Latin-1 byte strings and compared exactly; 99999999 is
// "not set". Also the outage-type codes of a fault location.
#pragma once

#include <string>

// 99999999 gives three blanks, a kind without code "???".
std::string gib_vdn_fort_leitung(int fltg);
// One character; 99999999 gives a blank. A number outside the table throws
// CFehler (PROGRAMMIERFEHLER) "Nicht definierter Stationsfehler" (detail
// number: "Nicht definierter Murvask-Fehlerort").
std::string gib_vdn_fort_stationstyp(int ft1);
std::string gib_vdn_fort_stationsisolierung(int ft2);
std::string gib_vdn_fort_stationselement(int ft3);
std::string gib_vdn_fort_murvask(int ft4);

// Line kind of a code text: the exact codes, then the short cable and
// overhead-line forms of customer versions 1, 2, 16, 17, 20 and capture
// mode 4; 99999999 otherwise (station codes). Never fails.
int gib_fort_leitung_zu_code(const std::string& code);
// Number of a one-character text (the first number where a character
// stands twice); 99999999 for anything else.
int gib_fort_stationstyp_zu_code(const std::string& zeichen);
int gib_fort_stationsisolierung_zu_code(const std::string& zeichen);
int gib_fort_stationselement_zu_code(const std::string& zeichen);
int gib_fort_murvask_zu_code(const std::string& zeichen);

// Cable kinds 3 to 11.
bool ist_kabel_leitung(int fltg);
// 19, 20, 22, 23, 24, 57, 25, 58, 26, 27, 56, 28.
bool ist_fehlerort_900er_gruppe(int fltg);
// "Fehlerort_I" for scheme 4, "Fehlerort_A" for 0 and 2, else "Fehlerort_B".
const char* gib_fort_katalogname(int schema);
// Three characters and a standard code or a key of the scheme's catalogue.
bool ist_fort_code_gueltig(const std::string& code, int schema);

// Outage type: 100000000 "0", 100000001 "1", 100000002 "2", 100000003 "4"
// ... 100000010 "F"; 99999999 gives "". Another number throws CFehler
// (PROGRAMMIERFEHLER) "Aufzaehlungstyp nicht beruecksichigt".
std::string gib_vdn_ausfallart(int ausfallart);
// The reverse; "" gives 99999999, an unknown text throws CFehler
// (FATALER FEHLER) "%1 ist unzulaessige Kennung bei Ausfallart".
int gib_ausfallart_zu_code(const std::string& code);

// Cause: 0 to 16 give "00", "11", "12", "13", "20", "30", "41", "42", "43",
// "44", "51", "52", "61", "62", "70", "80", "90"; any other number "".
std::string gib_vdn_ursache(int ursache);
// The reverse of the exact codes; 100000000 for any other text.
int gib_ursache_zu_code(const std::string& code);
