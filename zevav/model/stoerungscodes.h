// VDN code texts of the coded attributes of a fault: force majeure, cause,
// effect, fault type, interruption and voltage dip. Values are plain
// integers, 99999999 is "not given". Codes are compared exactly (no
// trimming) and the first equal code of the table gives the value.
// Writing a value that has no code throws CFehler (PROGRAMMIERFEHLER)
// "Aufzaehlungstyp nicht beruecksichigt" under the conversion's name; an
// inadmissible code is reported as "%1 ist unzulaessige Kennung bei ...".
#pragma once

#include <cstdint>
#include <string>

using EVDNHoehereGewalt = int32_t;
using EVDNStoerungsanlass = int32_t;
using EVDNStoerungsauswirkung = int32_t;
using EVDNFehlerart = int32_t;
using EVDNUnterbrechung = int32_t;
using EVDNSpannungseinbruch = int32_t;

// ---- force majeure ----
// "0".."4", "9"; the empty text gives 0. Another text throws CFehler
// (WARNUNG) when melden is set, else is logged as a warning and gives
// 99999999.
EVDNHoehereGewalt gib_vdn_hg(const std::string& code, bool melden);
// 99999999 gives the empty text.
std::string gib_vdn_hg(EVDNHoehereGewalt wert);
std::string gib_name_hg(EVDNHoehereGewalt wert);
// Neither 0 nor 99999999.
bool ist_hoehere_gewalt_kennung(EVDNHoehereGewalt wert);

// ---- cause ----
// The "A" codes are not read; "G9" gives 90 under customer version 24, 79
// otherwise. Other texts give 99999999; never fails.
EVDNStoerungsanlass gib_vdn_stoerungsanlass(const std::string& code);
std::string gib_vdn_stoerungsanlass(EVDNStoerungsanlass wert);
// The identifier-style name; the "A" values have none (throws, untranslated).
std::string gib_name_stoerungsanlass(EVDNStoerungsanlass wert);
// With the standard catalogue every text is admissible; otherwise the code
// must be a key of "Stoerungsanlass_A"/"_B" (capture mode), with "_2006"
// from 2006. A missing key throws CFehler (FATALER FEHLER).
bool ist_stoerungsanlass(const std::string& code, bool standardkatalog, bool modus_passend, bool ab_2006);

// Cause groups of a cause value; values outside a group's set give false.
bool ist_anlass_kein_erkennbarer(EVDNStoerungsanlass wert);
bool ist_anlass_atmosphaerisch(EVDNStoerungsanlass wert);
bool ist_anlass_fremde_einwirkung(EVDNStoerungsanlass wert);
bool ist_anlass_fehlbedienung(EVDNStoerungsanlass wert);
bool ist_anlass_ueberlastung(EVDNStoerungsanlass wert);
bool ist_anlass_hilfseinrichtung(EVDNStoerungsanlass wert);
bool ist_anlass_rueckwirkung(EVDNStoerungsanlass wert);
bool ist_anlass_geplant(EVDNStoerungsanlass wert);
bool ist_anlass_gepl_schaltung_ohne_vu(EVDNStoerungsanlass wert);
bool ist_anlass_ungeplant(EVDNStoerungsanlass wert);
bool ist_anlass_sonstiger(EVDNStoerungsanlass wert);

// ---- effect ----
// "", "0" and "1" give 99999999 silently; another unknown text throws
// CFehler (WARNUNG) when melden is set, else is logged and gives 99999999.
EVDNStoerungsauswirkung gib_vdn_stoerungsauswirkung(const std::string& code, bool melden);
std::string gib_vdn_stoerungsauswirkung(EVDNStoerungsauswirkung wert);
// Names of 0 to 29 end with one blank; 30 to 54 have none (throws).
std::string gib_name_stoerungsauswirkung(EVDNStoerungsauswirkung wert);

bool ist_auswirkung_erfolgreiche_ku(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_erfolglose_ku(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_ohne_ku(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_schutzausschaltung(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_handausschaltung(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_sicherungsfall(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_automatisch_behoben(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_ohne_ausschaltung(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_mit_vu(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_ohne_vu(EVDNStoerungsauswirkung wert);
bool ist_auswirkung_erfolgreich_eingeschaltet(EVDNStoerungsauswirkung wert);

// ---- fault type ----
// Unknown texts give 99999999, values without code the empty text; never
// fails.
EVDNFehlerart gib_vdn_fehlerart(const std::string& code);
std::string gib_vdn_fehlerart(EVDNFehlerart wert);

bool ist_fehlerart_11_bis_20(EVDNFehlerart wert);
bool ist_fehlerart_11_bis_30(EVDNFehlerart wert);
bool ist_fehlerart_40(EVDNFehlerart wert);
bool ist_fehlerart_11_bis_20_oder_40(EVDNFehlerart wert);
bool ist_fehlerart_30_bis_69(EVDNFehlerart wert);
bool ist_fehlerart_50_bis_69(EVDNFehlerart wert);
bool ist_fehlerart_71_bis_74(EVDNFehlerart wert);
bool ist_fehlerart_80_bis_91(EVDNFehlerart wert);

// ---- interruption and voltage dip ----
// The empty text gives 99999999; another unknown text throws CFehler
// (FATALER FEHLER).
EVDNUnterbrechung gib_vdn_unterbrechung(const std::string& code);
std::string gib_vdn_unterbrechung(EVDNUnterbrechung wert);
bool ist_unterbrechung_1_oder_ohne(EVDNUnterbrechung wert);
EVDNSpannungseinbruch gib_spannungseinbruch(const std::string& code);
std::string gib_spannungseinbruch(EVDNSpannungseinbruch wert);
bool ist_spannungseinbruch_1_oder_ohne(EVDNSpannungseinbruch wert);
