// Numbers of the district-heating database's tables and columns, as the
// database layer maps the identifiers of "fernwaerme_data.inf". The records
// address their columns by them.
#pragma once

#include <utility>
#include <vector>

class QString;

// "Not set" of numbers, and the answer for an unknown identifier.
inline constexpr unsigned int FW_NICHT_GESETZT = 99999999;

// The number of an identifier, exact and case-sensitive; 99999999 for any
// other name.
unsigned int gib_fw_bezeichner_nummer(const QString& name);
// The identifier of a number; empty when no identifier has it.
QString gib_fw_bezeichner_name(unsigned int nummer);
// Every identifier with its number, tables first, then each table's columns.
const std::vector<std::pair<const char*, unsigned int>>& gib_fw_bezeichner_liste();

enum EFWTabelle : unsigned int {
    e_t_FWnetze = 0,
    e_t_FWstoerungen = 1,
    e_t_FWdocuments = 2,
};

enum EFWNetzSpalte : unsigned int {
    e_fn_r_id = 10,
    e_fn_g_anwenderid = 20,
    e_fn_b_lock = 21,
    e_fn_s_ersteller = 23,
    e_fn_v_erstelldatum = 24,
    e_fn_s_aktuellanwender = 25,
    e_fn_v_aktuelldatum = 26,
    e_fn_i_pstatus = 27,
    e_fn_i_jahr = 28,
    e_fn_s_evunr = 29,
    e_fn_s_netz_nr = 30,
    e_fn_s_netzname = 31,
    e_fn_x_kommentar = 99,
};

enum EFWStoerungSpalte : unsigned int {
    e_fs_r_id = 11,
    e_fs_g_netzid = 100,
    e_fs_b_lock = 101,
    e_fs_s_ersteller = 103,
    e_fs_v_erstelldatum = 104,
    e_fs_b_abgeschlossen = 105,
    e_fs_s_aktuellanwender = 106,
    e_fs_v_aktuelldatum = 107,
    e_fs_i_pstatus = 108,
    e_fs_s_nummer = 109,
    e_fs_s_evunummer = 111,
    e_fs_x_kommentar = 112,
    e_fs_i_jahr = 113,
    e_fs_s_meld_erfasser = 114,
    e_fs_v_meld_zeit = 115,
    e_fs_s_meld_inhalt = 116,
    e_fs_s_meld_name = 117,
    e_fs_s_meld_strasse = 118,
    e_fs_s_meld_hausnr = 119,
    e_fs_s_meld_ort = 120,
    e_fs_s_meld_plz = 121,
    e_fs_s_meld_ortsteil = 122,
    e_fs_s_meld_telefon = 123,
    e_fs_s_stoer_name = 124,
    e_fs_s_stoer_strasse = 125,
    e_fs_s_stoer_hausnr = 126,
    e_fs_s_stoer_plz = 127,
    e_fs_s_stoer_ort = 128,
    e_fs_s_stoer_ortsteil = 129,
    e_fs_s_wl_an1 = 130,
    e_fs_s_wl_an2 = 131,
    e_fs_s_wl_an3 = 132,
    e_fs_s_wl_an4 = 133,
    e_fs_s_wl_an5 = 134,
    e_fs_s_wl_an6 = 135,
    e_fs_s_wl_an7 = 136,
    e_fs_s_wl_an8 = 137,
    e_fs_s_wl_an9 = 138,
    e_fs_v_wl_um1 = 139,
    e_fs_v_wl_um2 = 140,
    e_fs_v_wl_um3 = 141,
    e_fs_v_wl_um4 = 142,
    e_fs_v_wl_um5 = 143,
    e_fs_v_wl_um6 = 144,
    e_fs_v_wl_um7 = 145,
    e_fs_v_wl_um8 = 147,
    e_fs_v_wl_um9 = 148,
    e_fs_v_wl_um10 = 149,
    e_fs_v_wl_um11 = 150,
    e_fs_v_wl_um12 = 151,
};

enum EFWDokumentSpalte : unsigned int {
    e_fd_r_id = 12,
    e_fd_g_stid = 390,
    e_fd_i_obtyp = 391,
    e_fd_l_document = 392,
    e_fd_l_docdesc = 393,
};
