// Conversions of the VDN fault-location code: the fault-location kind
// (fltg) as three characters, the station type, insulation and element
// (ft1, ft2, ft3) and the customer location code (ft4) as one character
// each, and back; the fault-location cause and outage kind. Codes are
// Latin-1 byte strings and compared exactly; 99999999 is "not given".
#pragma once

#include <cstdint>
#include <string>

// Station type and element are plain int32_t (their enumeration names
// belong to the network equipment counts).
using EVDNFOrtArt = int32_t;
using EVDNFOrtStationsisolierung = int32_t;
using EVDNFOrtMurvask = int32_t;
using EVDNFOrtUrsache = int32_t;
using EVDNAusfallart = int32_t;

// ---- fault-location kind ----
// 99999999 gives three blanks, a kind without code "???"; never fails.
std::string gib_vdn_fort_art(EVDNFOrtArt fltg);
// The exact codes, then the short cable and overhead-line forms of
// customer versions 1, 2, 16, 17, 20 and capture mode 4; 99999999
// otherwise (station codes). Never fails.
EVDNFOrtArt gib_vdn_fort_art(const std::string& code);
// The name of a kind; the translated "Stationsfehler" for kinds without one.
std::string gib_name_fort_art(EVDNFOrtArt fltg);

// ---- station parts and customer location code ----
// One character; 99999999 gives a blank. A value outside the table throws
// CFehler (PROGRAMMIERFEHLER) "Nicht definierter Stationsfehler" (customer
// location code: "Nicht definierter Murvask-Fehlerort").
std::string gib_vdn_fort_stationstyp(int32_t ft1);
std::string gib_vdn_fort_stationsisolierung(EVDNFOrtStationsisolierung ft2);
std::string gib_vdn_fort_stationselement(int32_t ft3);
std::string gib_vdn_fort_murvask(EVDNFOrtMurvask ft4);
// The value of a one-character text (the first value where a character
// stands twice); 99999999 for anything else.
int32_t gib_vdn_fort_stationstyp(const std::string& zeichen);
EVDNFOrtStationsisolierung gib_vdn_fort_stationsisolierung(const std::string& zeichen);
int32_t gib_vdn_fort_stationselement(const std::string& zeichen);
EVDNFOrtMurvask gib_vdn_fort_murvask(const std::string& zeichen);
// Display text; a value outside the table throws CFehler
// (PROGRAMMIERFEHLER) "Kein Stationsfehler".
std::string gib_name_fort_stationselement(int32_t ft3);

// Equal (also both not given), or one is a selection group or main type
// containing the other.
bool passt_stationstyp(int32_t a, int32_t b);

// ---- groups ----
// Cable kinds 3 to 11.
bool ist_fort_kabel(EVDNFOrtArt fltg);
// 24 to 28, 56, 57, 58.
bool ist_fort_rueckwirkung(EVDNFOrtArt fltg);
// 19, 20, 22, 23 and the feedback kinds.
bool ist_fort_sonderart(EVDNFOrtArt fltg);
bool ist_stationselement_abgangsseitig(int32_t ft3);
bool ist_stationselement_sammelschienenseitig(int32_t ft3);

// "Fehlerort_I" for capture mode 4, "Fehlerort_A" for 0 and 2, else
// "Fehlerort_B".
const char* gib_fort_katalogname(int erfassungsmodus);
// Three characters and a kind's code or a key of the capture mode's
// catalogue.
bool ist_fort_code_gueltig(const std::string& code, int erfassungsmodus);

// ---- outage kind ----
// 100000000 "0", 100000001 "1", 100000002 "2", 100000003 "4" ...
// 100000010 "F", 100000011 "Z"; 99999999 gives "". Another value throws
// CFehler (PROGRAMMIERFEHLER) "Aufzaehlungstyp nicht beruecksichigt".
std::string gib_vdn_ausfallart(EVDNAusfallart ausfallart);
// The reverse; "" gives 99999999, an unknown text throws CFehler
// (FATALER FEHLER) "%1 ist unzulaessige Kennung bei Ausfallart".
EVDNAusfallart gib_vdn_ausfallart(const std::string& code);
// The name (some with one trailing blank); 100000011 has none (throws).
std::string gib_name_ausfallart(EVDNAusfallart ausfallart);
// 100000007 and 100000009.
bool ist_ausfallart_handausschaltung(EVDNAusfallart ausfallart);

// ---- fault-location cause ----
// 0 to 16 give "00", "11", "12", "13", "20", "30", "41", "42", "43", "44",
// "51", "52", "61", "62", "70", "80", "90"; any other value "".
std::string gib_vdn_fort_ursache(EVDNFOrtUrsache ursache);
// The reverse of the exact codes; 100000000 for any other text.
EVDNFOrtUrsache gib_vdn_fort_ursache(const std::string& code);
