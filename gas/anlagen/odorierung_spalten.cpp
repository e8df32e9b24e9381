/*
 * Defines the table that ties each odorant to its shown name, its code and its column identifiers.
 * The pages index it by row, so the order of entries is the order on screen.
 */
#include "gas/anlagen/odorierung_spalten.h"

#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"

// Pastes STAMM into the identifiers: gasodor gives e_gno_b_gasodor and e_gno_d_gasodor_min1. The
// values are positional and must follow the member order of SOdorantSpalten; within mess both
// dosings come last, as value numbers 7 and 8.
#define ORV_ODORANT(NAME, CODE, STAMM)                                                                        \
    SOdorantSpalten                                                                                           \
    {                                                                                                         \
        NAME, CODE, e_gno_b_##STAMM, e_gno_v_##STAMM##_v, e_gno_v_##STAMM##_b,                                \
            {e_gno_d_##STAMM##_min1, e_gno_d_##STAMM##_m1, e_gno_d_##STAMM##_max1, e_gno_d_##STAMM##_min2,    \
             e_gno_d_##STAMM##_m2, e_gno_d_##STAMM##_max2, e_gno_d_##STAMM##_dos1, e_gno_d_##STAMM##_dos2},   \
            e_gno_i_##STAMM##_mpunkte, e_gno_i_##STAMM##_amess, e_gno_i_##STAMM##_aeigenm,                    \
            e_gno_i_##STAMM##_afremdm                                                                         \
    }

const std::array<SOdorantSpalten, kOdoranten>& gib_odorant_spalten()
{
    // Built once at the first call, so the returned reference stays valid.
    static const std::array<SOdorantSpalten, kOdoranten> spalten = {
        ORV_ODORANT("Gasodor S-Free", COdorierung::GASODOR, gasodor),
        ORV_ODORANT("Scentinel E", COdorierung::SCENT_E, scent_e),
        ORV_ODORANT("Scentinel TB", COdorierung::SCENT_TB, scent_tb),
        ORV_ODORANT("Spotleak 1005", COdorierung::SPOTL_05, spotl_05),
        ORV_ODORANT("Spotleak 1009", COdorierung::SPOTL_09, spotl_09),
        ORV_ODORANT("Spotleak Z", COdorierung::SPOTL_Z, spotl_z),
        ORV_ODORANT("Tetrahydrothiophen", COdorierung::TETRAHYD, tetrahyd),
    };
    return spalten;
}
