/*
 * Translates the identifiers of tables and columns into their numbers and back, with one list as
 * the source for both directions. The look-up by name uses an object built once from that list,
 * the look-up by number is given the list at each call. A new enum value is therefore unknown to
 * both until it has an entry in the list.
 */
#include "fernwaerme/model/fw_bezeichner.h"

#include "sektor/sektor_bezeichner.h"

#include <QString>

// Built on the first call and returned by reference, valid until the program ends. The text of an
// entry must match the spelling wanted by callers exactly, as the compiler does not compare it
// with the enumerator beside it.
const std::vector<std::pair<const char*, unsigned int>>& gib_fw_bezeichner_liste()
{
    // The numbers have gaps, so a column's number must not be calculated from its neighbour's:
    // e_fs_v_wl_um7 is 145 but e_fs_v_wl_um8 is 147, and 146 belongs to no entry.
    static const std::vector<std::pair<const char*, unsigned int>> liste = {
        {"e_t_FWnetze", e_t_FWnetze},
        {"e_t_FWstoerungen", e_t_FWstoerungen},
        {"e_t_FWdocuments", e_t_FWdocuments},
        {"e_fn_r_id", e_fn_r_id},
        {"e_fn_g_anwenderid", e_fn_g_anwenderid},
        {"e_fn_b_lock", e_fn_b_lock},
        {"e_fn_s_ersteller", e_fn_s_ersteller},
        {"e_fn_v_erstelldatum", e_fn_v_erstelldatum},
        {"e_fn_s_aktuellanwender", e_fn_s_aktuellanwender},
        {"e_fn_v_aktuelldatum", e_fn_v_aktuelldatum},
        {"e_fn_i_pstatus", e_fn_i_pstatus},
        {"e_fn_i_jahr", e_fn_i_jahr},
        {"e_fn_s_evunr", e_fn_s_evunr},
        {"e_fn_s_netz_nr", e_fn_s_netz_nr},
        {"e_fn_s_netzname", e_fn_s_netzname},
        {"e_fn_x_kommentar", e_fn_x_kommentar},
        {"e_fs_r_id", e_fs_r_id},
        {"e_fs_g_netzid", e_fs_g_netzid},
        {"e_fs_b_lock", e_fs_b_lock},
        {"e_fs_s_ersteller", e_fs_s_ersteller},
        {"e_fs_v_erstelldatum", e_fs_v_erstelldatum},
        {"e_fs_b_abgeschlossen", e_fs_b_abgeschlossen},
        {"e_fs_s_aktuellanwender", e_fs_s_aktuellanwender},
        {"e_fs_v_aktuelldatum", e_fs_v_aktuelldatum},
        {"e_fs_i_pstatus", e_fs_i_pstatus},
        {"e_fs_s_nummer", e_fs_s_nummer},
        {"e_fs_s_evunummer", e_fs_s_evunummer},
        {"e_fs_x_kommentar", e_fs_x_kommentar},
        {"e_fs_i_jahr", e_fs_i_jahr},
        {"e_fs_s_meld_erfasser", e_fs_s_meld_erfasser},
        {"e_fs_v_meld_zeit", e_fs_v_meld_zeit},
        {"e_fs_s_meld_inhalt", e_fs_s_meld_inhalt},
        {"e_fs_s_meld_name", e_fs_s_meld_name},
        {"e_fs_s_meld_strasse", e_fs_s_meld_strasse},
        {"e_fs_s_meld_hausnr", e_fs_s_meld_hausnr},
        {"e_fs_s_meld_ort", e_fs_s_meld_ort},
        {"e_fs_s_meld_plz", e_fs_s_meld_plz},
        {"e_fs_s_meld_ortsteil", e_fs_s_meld_ortsteil},
        {"e_fs_s_meld_telefon", e_fs_s_meld_telefon},
        {"e_fs_s_stoer_name", e_fs_s_stoer_name},
        {"e_fs_s_stoer_strasse", e_fs_s_stoer_strasse},
        {"e_fs_s_stoer_hausnr", e_fs_s_stoer_hausnr},
        {"e_fs_s_stoer_plz", e_fs_s_stoer_plz},
        {"e_fs_s_stoer_ort", e_fs_s_stoer_ort},
        {"e_fs_s_stoer_ortsteil", e_fs_s_stoer_ortsteil},
        {"e_fs_s_wl_an1", e_fs_s_wl_an1},
        {"e_fs_s_wl_an2", e_fs_s_wl_an2},
        {"e_fs_s_wl_an3", e_fs_s_wl_an3},
        {"e_fs_s_wl_an4", e_fs_s_wl_an4},
        {"e_fs_s_wl_an5", e_fs_s_wl_an5},
        {"e_fs_s_wl_an6", e_fs_s_wl_an6},
        {"e_fs_s_wl_an7", e_fs_s_wl_an7},
        {"e_fs_s_wl_an8", e_fs_s_wl_an8},
        {"e_fs_s_wl_an9", e_fs_s_wl_an9},
        {"e_fs_v_wl_um1", e_fs_v_wl_um1},
        {"e_fs_v_wl_um2", e_fs_v_wl_um2},
        {"e_fs_v_wl_um3", e_fs_v_wl_um3},
        {"e_fs_v_wl_um4", e_fs_v_wl_um4},
        {"e_fs_v_wl_um5", e_fs_v_wl_um5},
        {"e_fs_v_wl_um6", e_fs_v_wl_um6},
        {"e_fs_v_wl_um7", e_fs_v_wl_um7},
        {"e_fs_v_wl_um8", e_fs_v_wl_um8},
        {"e_fs_v_wl_um9", e_fs_v_wl_um9},
        {"e_fs_v_wl_um10", e_fs_v_wl_um10},
        {"e_fs_v_wl_um11", e_fs_v_wl_um11},
        {"e_fs_v_wl_um12", e_fs_v_wl_um12},
        {"e_fd_r_id", e_fd_r_id},
        {"e_fd_g_stid", e_fd_g_stid},
        {"e_fd_i_obtyp", e_fd_i_obtyp},
        {"e_fd_l_document", e_fd_l_document},
        {"e_fd_l_docdesc", e_fd_l_docdesc},
    };
    return liste;
}

// The "not set" number is handed over as the answer for unknown names; 0 could not serve, being
// the number of e_t_FWnetze. So "e_fn_i_jahr" gives 28, while "E_FN_I_JAHR" gives 99999999.
unsigned int gib_fw_bezeichner_nummer(const QString& name)
{
    static const CSektorBezeichner bezeichner(gib_fw_bezeichner_liste(), FW_NICHT_GESETZT);
    return bezeichner.gib_nummer(name);
}

// Tables and columns share one number range without duplicates, so a number alone is enough: 1
// gives "e_t_FWstoerungen", 31 gives "e_fn_s_netzname" and 146 an empty text.
QString gib_fw_bezeichner_name(unsigned int nummer)
{
    return CSektorBezeichner::gib_name(gib_fw_bezeichner_liste(), nummer);
}
