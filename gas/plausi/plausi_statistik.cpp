/*
 * Compares the relevant supply stages of a fault with the limits of its net. Each broken rule adds
 * an entry to the text and turns the result to false, so one run can report several stages and
 * rules.
 */
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

using namespace gas_plausi;

bool plausi_statistik(CGasStoerung& stoerung, CQString& text)
{
    if (!stoerung.ist_pruefung_aktiv(4)) {
        stoerung.setze_plausi_ergebnis(4, true);
        return true;
    }
    const CGasNetz* netz = stoerung.gib_netz();
    // Without a net there are no limits to compare with, so the check passes.
    if (!netz) return true;
    const double leistung = oder_null(netz->gib_double(e_gn_d_leistung, true));
    const double kapazitaet = oder_null(netz->gib_double(e_gn_d_kapa_nachgel_nb, true));
    bool bestanden = true;
    auto melde = [&](const char* code) {
        melde_stoerungsregel(text, katalog_b, code);
        bestanden = false;
    };
    for (const CGasVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen()) {
        if (!stufe->gib_bool(e_gv_b_relevant) || stufe->gib_uint_roh(e_gv_i_kg) != 2) continue;
        const int leistung_lv = oder_null(stufe->gib_uint_roh(e_gv_i_leistung_lv));
        const int leistung_nb = oder_null(stufe->gib_uint_roh(e_gv_i_leistung_nb));
        // Only a strictly greater value fails: with a limit of 500, a stage value of 500 passes
        // and 501 gives Stat01.
        if (leistung_lv > 0 && leistung_lv > leistung) melde("Stat01");
        if (leistung_nb > 0) {
            if (leistung_nb > kapazitaet) melde("Stat02");
            if (stufe->gib_string(e_gv_s_ETSO_EIC).isEmpty()) melde("Stat03");
        }
    }
    return bestanden;
}
