// The G 410 code lists: the fixed translation between the catalogue keys of
// a gas fault and the code texts of the DVGW portal's enumerations, the
// answer-page marks of the coded fields and the read-back date and time
// forms. Keys and codes compare as exact, case-sensitive texts.
//
// Forward (key to code): an empty key gives the empty text, an unknown key
// the marker "?" + enumeration + "?". Back (code to key): an unknown code,
// the empty one included, gives "?KZ_" + enumeration + "?" (only
// gib_kz_ereignisart gives the empty text for an empty code). Markers are
// ordinary values, never errors. No state; callable from any thread.
#pragma once

#include "foundation/steuer/cqstring.h"

// ---- key to code
CQString gib_g410_mop(const CQString& kz);             // G410SDMOPLTGEnum, EHA_LA_MOP
CQString gib_g410_dn(const CQString& kz);              // G410SDNDEnum, EHA_LA_DN
CQString gib_g410_werkstoff(const CQString& kz);       // G410SDMAEnum, EHA_LA_MA_CODEID
CQString gib_g410_baujahr(const CQString& kz);         // G410SDBJEnum, EHA_LA_BJ
CQString gib_g410_ursache_hal(const CQString& kz);     // G410SDEUHALEnum, EHA_EU_CODEID
CQString gib_g410_leckgroesse(const CQString& kz);     // G410SDLGEnum, EHA_LECKGROESSE
CQString gib_g410_leitungsart(const CQString& kz);     // EHALARTEnum, EHA_LART
CQString gib_g410_em(const CQString& kz);              // EHAEMEnum, EHA_EM
CQString gib_g410_bauteil(const CQString& kz);         // EHABAUTEILEnum, EHA_BAUTEIL
CQString gib_g410_ereignisart(const CQString& kz);     // G410SDEAEnum, EHA_EREIG_ART, EGA_EREIG_ART
CQString gib_g410_hauptkomponente(const CQString& kz); // G410SDHKEnum, EGA_SCHAD_HKOMP
CQString gib_g410_ursache_gta(const CQString& kz);     // G410SDEUGTAEnum, EGA_EU_CODEID
CQString gib_g410_speicherart(const CQString& kz);     // G410SDSAEnum, EGA_ESS_SA
CQString gib_g410_ag_fs(const CQString& kz);           // EGAAGFSEnum, EGA_AG_FS
CQString gib_g410_ms(const CQString& kz);              // EGAMSEnum, EGA_MS
CQString gib_g410_egt_so(const CQString& kz);          // EGAEGTSOEnum, EGA_EGT_SO
CQString gib_g410_gebaeudeart(const CQString& kz);     // G410SDGAEnum, EKA_GA
CQString gib_g410_ereignisart_ka(const CQString& kz);  // G410SDEAKAEnum, EKA_EAKA
CQString gib_g410_ursache_ka(const CQString& kz);      // G410SDEKEUEnum, EKA_EU
// G410SDEKUBAEnum, EKA_BA_RV: the key set of report years from 2017 ("21" ...)
// or the one before ("K11" ...), chosen by the fault's report year.
CQString gib_g410_bauteil_ka(const CQString& kz, int jahr);
CQString gib_g410_ha_ia(const CQString& kz);           // EKAHAIAEnum, EKA_HA_IA
CQString gib_g410_gasart(const CQString& kz);          // EKAGASEnum, EKA_GAS

// ---- code to key (lists whose values are read back)
CQString gib_kz_mop(const CQString& code);
CQString gib_kz_dn(const CQString& code);
CQString gib_kz_werkstoff(const CQString& code);
CQString gib_kz_baujahr(const CQString& code);
CQString gib_kz_ursache_hal(const CQString& code);
CQString gib_kz_leckgroesse(const CQString& code);
CQString gib_kz_leitungsart(const CQString& code);
CQString gib_kz_em(const CQString& code);
CQString gib_kz_bauteil(const CQString& code);
CQString gib_kz_ereignisart(const CQString& code);
CQString gib_kz_gasart(const CQString& code);

// ---- read-back page
// Replaces every "#<feld>_<code>#" of the field's codes in the page by "X"
// for the code equal to wert and "&nbsp;" for the others. False (page
// unchanged) for a field without code marks.
bool setze_g410_markierungen(CQString& seite, const CQString& feld, const CQString& wert);
// One code's placeholder of the field.
void setze_g410_markierung(CQString& seite, const CQString& feld, const CQString& code, const CQString& wert);

// "2021-05-17" gives "17.05.2021": the last two characters, the two from
// position 5 and the first four, joined by full stops.
CQString gib_datum_ttmmjjjj(const CQString& wert);
// The first five characters: "13:45:00" gives "13:45".
CQString gib_uhrzeit_hhmm(const CQString& wert);
