// Numbers of the sewage database's tables and columns, as the database
// layer maps the identifiers of "abwasser_data.inf". The records address
// their columns by them.
#pragma once

#include <utility>
#include <vector>

class QString;

// "Not set" of numbers, and the answer for an unknown identifier.
inline constexpr unsigned int AW_NICHT_GESETZT = 99999999;

// The number of an identifier, exact and case-sensitive; 99999999 for any
// other name.
unsigned int gib_aw_bezeichner_nummer(const QString& name);
// The identifier of a number; empty when no identifier has it.
QString gib_aw_bezeichner_name(unsigned int nummer);
// Every identifier with its number, tables first, then each table's columns.
const std::vector<std::pair<const char*, unsigned int>>& gib_aw_bezeichner_liste();

enum EAWTabelle : unsigned int {
    e_t_AWnetze = 0,
    e_t_AWstoerungen = 1,
    e_t_AWdocuments = 2,
};

enum EAWNetzSpalte : unsigned int {
    e_an_r_id = 10,
    e_an_g_anwenderid = 20,
    e_an_b_lock = 21,
    e_an_s_ersteller = 23,
    e_an_v_erstelldatum = 24,
    e_an_s_aktuellanwender = 25,
    e_an_v_aktuelldatum = 26,
    e_an_i_pstatus = 27,
    e_an_i_jahr = 28,
    e_an_s_evunr = 29,
    e_an_s_netz_nr = 30,
    e_an_s_netzname = 31,
    e_an_x_kommentar = 99,
};

enum EAWStoerungSpalte : unsigned int {
    e_as_r_id = 11,
    e_as_g_netzid = 100,
    e_as_b_lock = 101,
    e_as_s_ersteller = 103,
    e_as_v_erstelldatum = 104,
    e_as_b_abgeschlossen = 105,
    e_as_s_aktuellanwender = 106,
    e_as_v_aktuelldatum = 107,
    e_as_i_pstatus = 108,
    e_as_s_nummer = 109,
    e_as_s_evunummer = 111,
    e_as_x_kommentar = 112,
    e_as_i_jahr = 113,
    e_as_s_meld_erfasser = 114,
    e_as_v_meld_zeit = 115,
    e_as_s_meld_inhalt = 116,
    e_as_s_meld_name = 117,
    e_as_s_meld_strasse = 118,
    e_as_s_meld_hausnr = 119,
    e_as_s_meld_ort = 120,
    e_as_s_meld_plz = 121,
    e_as_s_meld_ortsteil = 122,
    e_as_s_meld_telefon = 123,
    e_as_s_stoer_name = 124,
    e_as_s_stoer_strasse = 125,
    e_as_s_stoer_hausnr = 126,
    e_as_s_stoer_plz = 127,
    e_as_s_stoer_ort = 128,
    e_as_s_stoer_ortsteil = 129,
    e_as_s_wl_an1 = 130,
    e_as_s_wl_an2 = 131,
    e_as_s_wl_an3 = 132,
    e_as_s_wl_an4 = 133,
    e_as_s_wl_an5 = 134,
    e_as_s_wl_an6 = 135,
    e_as_s_wl_an7 = 136,
    e_as_s_wl_an8 = 137,
    e_as_s_wl_an9 = 138,
    e_as_v_wl_um1 = 139,
    e_as_v_wl_um2 = 140,
    e_as_v_wl_um3 = 141,
    e_as_v_wl_um4 = 142,
    e_as_v_wl_um5 = 143,
    e_as_v_wl_um6 = 144,
    e_as_v_wl_um7 = 145,
    e_as_v_wl_um8 = 147,
    e_as_v_wl_um9 = 148,
    e_as_v_wl_um10 = 149,
    e_as_v_wl_um11 = 150,
    e_as_v_wl_um12 = 151,
};

enum EAWDokumentSpalte : unsigned int {
    e_ad_r_id = 12,
    e_ad_g_stid = 390,
    e_ad_i_obtyp = 391,
    e_ad_l_document = 392,
    e_ad_l_docdesc = 393,
};
