/*
 * Translates between the identifiers of the sewage tables and columns and their numbers, in both
 * directions. One list of pairs, built on first use and kept until the program ends, feeds both
 * lookups. The name lookup goes through a CSektorBezeichner object that is also created once,
 * while the number lookup passes the list to a static function on each call.
 */
#include "abwasser/model/aw_bezeichner.h"

#include "sektor/sektor_bezeichner.h"

#include <QHash>
#include <QString>

namespace {

// Each enumerator of the three column enums and the table enum needs its own pair here, since the
// lookups know nothing but this list. Tables and columns share one range of numbers, for example 1
// for e_t_AWstoerungen and 11 for e_as_r_id, so a number used twice would make the way back to a
// name ambiguous. The numbers have gaps: e_as_v_wl_um7 is 145 but e_as_v_wl_um8 is 147, so they
// must not be calculated from a neighbour.
std::vector<std::pair<const char*, unsigned int>> baue_liste()
{
    std::vector<std::pair<const char*, unsigned int>> liste = {
        {"e_t_AWnetze", e_t_AWnetze},
        {"e_t_AWstoerungen", e_t_AWstoerungen},
        {"e_t_AWdocuments", e_t_AWdocuments},
        {"e_an_r_id", e_an_r_id},
        {"e_an_g_anwenderid", e_an_g_anwenderid},
        {"e_an_b_lock", e_an_b_lock},
        {"e_an_s_ersteller", e_an_s_ersteller},
        {"e_an_v_erstelldatum", e_an_v_erstelldatum},
        {"e_an_s_aktuellanwender", e_an_s_aktuellanwender},
        {"e_an_v_aktuelldatum", e_an_v_aktuelldatum},
        {"e_an_i_pstatus", e_an_i_pstatus},
        {"e_an_i_jahr", e_an_i_jahr},
        {"e_an_s_evunr", e_an_s_evunr},
        {"e_an_s_netz_nr", e_an_s_netz_nr},
        {"e_an_s_netzname", e_an_s_netzname},
        {"e_an_x_kommentar", e_an_x_kommentar},
        {"e_as_r_id", e_as_r_id},
        {"e_as_g_netzid", e_as_g_netzid},
        {"e_as_b_lock", e_as_b_lock},
        {"e_as_s_ersteller", e_as_s_ersteller},
        {"e_as_v_erstelldatum", e_as_v_erstelldatum},
        {"e_as_b_abgeschlossen", e_as_b_abgeschlossen},
        {"e_as_s_aktuellanwender", e_as_s_aktuellanwender},
        {"e_as_v_aktuelldatum", e_as_v_aktuelldatum},
        {"e_as_i_pstatus", e_as_i_pstatus},
        {"e_as_s_nummer", e_as_s_nummer},
        {"e_as_s_evunummer", e_as_s_evunummer},
        {"e_as_x_kommentar", e_as_x_kommentar},
        {"e_as_i_jahr", e_as_i_jahr},
        {"e_as_s_meld_erfasser", e_as_s_meld_erfasser},
        {"e_as_v_meld_zeit", e_as_v_meld_zeit},
        {"e_as_s_meld_inhalt", e_as_s_meld_inhalt},
        {"e_as_s_meld_name", e_as_s_meld_name},
        {"e_as_s_meld_strasse", e_as_s_meld_strasse},
        {"e_as_s_meld_hausnr", e_as_s_meld_hausnr},
        {"e_as_s_meld_ort", e_as_s_meld_ort},
        {"e_as_s_meld_plz", e_as_s_meld_plz},
        {"e_as_s_meld_ortsteil", e_as_s_meld_ortsteil},
        {"e_as_s_meld_telefon", e_as_s_meld_telefon},
        {"e_as_s_stoer_name", e_as_s_stoer_name},
        {"e_as_s_stoer_strasse", e_as_s_stoer_strasse},
        {"e_as_s_stoer_hausnr", e_as_s_stoer_hausnr},
        {"e_as_s_stoer_plz", e_as_s_stoer_plz},
        {"e_as_s_stoer_ort", e_as_s_stoer_ort},
        {"e_as_s_stoer_ortsteil", e_as_s_stoer_ortsteil},
        {"e_as_s_wl_an1", e_as_s_wl_an1},
        {"e_as_s_wl_an2", e_as_s_wl_an2},
        {"e_as_s_wl_an3", e_as_s_wl_an3},
        {"e_as_s_wl_an4", e_as_s_wl_an4},
        {"e_as_s_wl_an5", e_as_s_wl_an5},
        {"e_as_s_wl_an6", e_as_s_wl_an6},
        {"e_as_s_wl_an7", e_as_s_wl_an7},
        {"e_as_s_wl_an8", e_as_s_wl_an8},
        {"e_as_s_wl_an9", e_as_s_wl_an9},
        {"e_as_v_wl_um1", e_as_v_wl_um1},
        {"e_as_v_wl_um2", e_as_v_wl_um2},
        {"e_as_v_wl_um3", e_as_v_wl_um3},
        {"e_as_v_wl_um4", e_as_v_wl_um4},
        {"e_as_v_wl_um5", e_as_v_wl_um5},
        {"e_as_v_wl_um6", e_as_v_wl_um6},
        {"e_as_v_wl_um7", e_as_v_wl_um7},
        {"e_as_v_wl_um8", e_as_v_wl_um8},
        {"e_as_v_wl_um9", e_as_v_wl_um9},
        {"e_as_v_wl_um10", e_as_v_wl_um10},
        {"e_as_v_wl_um11", e_as_v_wl_um11},
        {"e_as_v_wl_um12", e_as_v_wl_um12},
        {"e_ad_r_id", e_ad_r_id},
        {"e_ad_g_stid", e_ad_g_stid},
        {"e_ad_i_obtyp", e_ad_i_obtyp},
        {"e_ad_l_document", e_ad_l_document},
        {"e_ad_l_docdesc", e_ad_l_docdesc},
    };
    return liste;
}

}  // namespace

const std::vector<std::pair<const char*, unsigned int>>& gib_aw_bezeichner_liste()
{
    // Initialised once, even if several threads arrive together, so the returned reference stays
    // valid between calls. The names are string literals and need no owner.
    static const std::vector<std::pair<const char*, unsigned int>> liste = baue_liste();
    return liste;
}

unsigned int gib_aw_bezeichner_nummer(const QString& name)
{
    // The list is fetched as a constructor argument and is therefore complete before this object;
    // at program end it is destroyed after it. AW_NICHT_GESETZT goes in as the answer for unknown
    // names.
    static const CSektorBezeichner bezeichner(gib_aw_bezeichner_liste(), AW_NICHT_GESETZT);
    return bezeichner.gib_nummer(name);
}

QString gib_aw_bezeichner_name(unsigned int nummer)
{
    // 145 gives "e_as_v_wl_um7", while 146 belongs to no entry and gives an empty string.
    return CSektorBezeichner::gib_name(gib_aw_bezeichner_liste(), nummer);
}
