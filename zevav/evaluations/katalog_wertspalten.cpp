/*
 * Turns the numeric id of a statistics column into its fixed key and its translated header. The
 * rows below and a second list from wertspalten_detail are indexed once into an array of pointers
 * addressed by id, so a lookup costs one range check and one array access. Both public functions
 * go through that lookup and answer a placeholder for an id without a row. The rows hold
 * untranslated texts; which text of a row applies depends on scheme, country variant, customer
 * version and module, and is decided and translated at each call.
 */
#include "zevav/evaluations/katalog_wertspalten.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/fremddatenbanken.h"

#include <QObject>

#include <array>

using wertspalten_detail::SSpaltenzeile;

// Marks a literal for Qt's translation tools and leaves it unchanged at run time. The context
// "QObject" has to match the QObject::tr call in gib_spalten_ueberschrift; under another context
// the lookup would find no translation and show the source text.
#define N(text) QT_TRANSLATE_NOOP("QObject", text)

namespace {

// Hands out the one static row list by reference. index() stores addresses of its elements, so
// callers must get this very object and not a copy that dies with the call.
const std::vector<SSpaltenzeile>& wertspalten()
{
    // The ids are sparse (17 is followed by 24), so a row's place in the list says nothing about
    // its id. Ids and keys are fixed pairs: both are what other code can look a column up by,
    // while the texts may be reworded freely. The optional members that a short row leaves out
    // must read as null or empty, because quelltext() tests them for that. The vector has to stay
    // const, since growing it could move the rows and leave the pointers in index() dangling.
    static const std::vector<SSpaltenzeile> zeilen = {
    {0, "evals_summe_stromkreise", N("SKL [km]")},
    {1, "evals_bezug", N("bez.")},
    {2, "evals_anzahl", N("Störungen gesamt")},
    {3, "evals_feltg", N("FE Freileitung")},
    {4, "evals_fekabel", N("FE Kabel")},
    {5, "evals_feuwsw", N("FE Uw / Ss")},
    {6, "evals_feons", N("FE ONS")},
    {7, "evals_feha", N("FE Hausanschluss")},
    {8, "evals_fetrafo", N("FE Trafo")},
    {9, "evals_fesonst", N("FE Sonstiges")},
    {10, "evals_fealle", N("Alle Fehlerorte")},
    {11, "evals_svu", N("mit VU")},
    {12, "evals_saus", N("mit Aus")},
    {13, "evals_sausmvu", N("mit Aus mit VU")},
    {14, "evals_sausovu", N("mit Aus ohne VU")},
    {15, "evals_sawe", N("erfolgr. AWE")},
    {16, "evals_snaus", N("ohne Aus")},
    {17, "evals_sanzschaeden", N("Summe Schäden")},
    {24, "evals_esalle", N("ES alle")},
    {25, "evals_esselbst", N("ES selbsterl.")},
    {26, "evals_eseinfach", N("ES einfach")},
    {27, "evals_esdoppel", N("ES doppel")},
    {28, "evals_ksmp", N("mehrpol. KS")},
    {29, "evals_ausoks", N("Aus. ohne KS")},
    {30, "evals_weiterec", N("weitere Fehlerart")},
    {31, "evals_anzahl_b", N("Stö gesamt\nbez.")},
    {32, "evals_feltg_b", N("FE Freileitung\nbez.")},
    {33, "evals_fekabel_b", N("FE Kabel\nbez.")},
    {34, "evals_feuwsw_b", N("FE Uw / Ss\nbez.")},
    {35, "evals_feons_b", N("FE ONS\nbez.")},
    {36, "evals_feha_b", N("FE Hausanschluss\nbez.")},
    {37, "evals_fetrafo_b", N("FE Trafo\nbez.")},
    {38, "evals_fesonst_b", N("FE Sonstiges\nbez.")},
    {39, "evals_fealle_b", N("Alle FE\nbez.")},
    {40, "evals_svu_b", N("mit VU\nbez.")},
    {41, "evals_saus_b", N("Aus\nbez.")},
    {42, "evals_sausmvu_b", N("Aus mit VU\nbez.")},
    {43, "evals_sausovu_b", N("Aus ohne VU\nbez.")},
    {44, "evals_sawe_b", N("Erfolg. AWE\nbez.")},
    {45, "evals_snaus_b", N("ohne Aus\nbez.")},
    {46, "evals_esalle_b", N("ES alle\nbez.")},
    {47, "evals_esselbst_b", N("ES selbsterl.\nbez.")},
    {48, "evals_eseinfach_b", N("ES einfach\nbez.")},
    {49, "evals_esdoppel_b", N("ES doppel\nbez.")},
    {50, "evals_ksmp_b", N("mehrpol. KS\nbez.")},
    {51, "evals_ausoks_b", N("Aus. ohne KS\nbez.")},
    {52, "evals_weiterec_b", N("weitere Fehlerart\nbez.")},
    {54, "evald_nanzahl", N("Anzahl Netze")},
    {55, "evald_sanzahl", N("Anzahl")},
    {56, "evald_udauer", N("Tu [min]")},
    {57, "evald_uhaefig", N("Hu [1/a]")},
    {58, "evald_nverfueg", N("Qu [min/a]")},
    {60, "evald_anz_ns", N("Anz. aus NS")},
    {61, "evald_tu_ns", N("Tu aus NS")},
    {62, "evald_hu_ns", N("Hu aus NS")},
    {63, "evald_qu_ns", N("Qu aus NS")},
    {64, "evald_anz_ms", N("Anz. aus MS")},
    {65, "evald_tu_ms", N("Tu aus MS")},
    {66, "evald_hu_ms", N("Hu aus MS")},
    {67, "evald_qu_ms", N("Qu aus MS")},
    {68, "evald_anz_hs", N("Anz. aus HS")},
    {69, "evald_tu_hs", N("Tu aus HS")},
    {70, "evald_hu_hs", N("Hu aus HS")},
    {71, "evald_qu_hs", N("Qu aus HS")},
    {72, "evald_anz_hoes", N("Anz. aus HÖS")},
    {73, "evald_tu_hoes", N("Tu aus HÖS")},
    {74, "evald_hu_hoes", N("Hu aus HÖS")},
    {75, "evald_qu_hoes", N("Qu aus HÖS")},
    {76, "evald_feltg", N("FE Freileitung")},
    {77, "evald_fekabel", N("FE Kabel")},
    {78, "evald_feuwsw", N("FE Uw / Ss")},
    {79, "evald_feons", N("FE ONS")},
    {80, "evald_feha", N("FE Hausanschluss")},
    {81, "evald_fesonst", N("FE Sonstiges")},
    {82, "evald_fealle", N("Alle Fehlerorte")},
    {232, "evald_nsumku", N("Summe LV+WV\n(Netz)"), {}, nullptr, N("Summe LV+WV+LV-Abg.\n(Netz)")},
    {233, "evald_nsumsr", N("Summe Sr (ON+LV+WV)\n(Netz)"), {}, nullptr, N("Summe Sr (ON+LV+WV+So)\n(Netz)")},
    {234, "evald_ssumku", N("Summe LV+WV\n(Störungen)"), {}, nullptr, N("Summe LV+WV+LV-Abg.\n(Störungen)")},
    {235, "evald_ssumsr", N("Summe Sr (ON+LV+WV)\n(Störungen)"), {}, nullptr, N("Summe Sr (ON+LV+WV+So)\n(Störungen)")},
    {236, "evald_ssumkuxt", N("Summe\n(LV+WV)*Dauer"), {}, nullptr, N("Summe\n(LV+WV+LV-Abg.)*Dauer")},
    {237, "evald_ssumsrxt", N("Summe\nSr*Dauer")},
    {241, "evals_sgvu", N("GVU")},
    {242, "evals_einfachleitung", N("FL [km]")},
    {243, "evals_summe_kabel", N("Kabel [km]")},
    {244, "evals_anz_kunden", N("Kunden")},
    {245, "evals_anz_haus", N("HA")},
    {246, "evals_summe_orts", N("ONS")},
    {247, "evals_summe_schalt", N("Uw")},
    {248, "evals_felder_umst", N("Uw Felder")},
    {249, "evals_feuwswot", N("FE Uw/Ss oT")},
    {250, "evals_feuwswtr", N("FE Uw/Ss Trafo")},
    {251, "evals_feuwswot_b", N("FE Uw/Ss oT\nbez.")},
    {252, "evals_feuwswtr_b", N("FE Uw/Ss Trafo\nbez.")},
    {253, "evals_feonsot", N("FE ONS oT")},
    {254, "evals_feonstr", N("FE ONS Trafo")},
    {255, "evals_feonsot_b", N("FE ONS oT\nbez.")},
    {256, "evals_feonstr_b", N("FE ONS Trafo\nbez.")},
    {260, "evals_netztransformator", N("Trafo")},
    {261, "evals_summe_orts_feld", N("ONS Felder")},
    {262, "evals_anzahl_p", N("Stö gesamt %")},
    {263, "evals_svu_p", N("mit VU %")},
    {264, "evals_saus_p", N("Aus %")},
    {265, "evals_sausmvu_p", N("Aus mit VU %")},
    {266, "evals_sausovu_p", N("Aus ohne VU %")},
    {267, "evals_sawe_p", N("Erfolg. AWE %")},
    {268, "evals_snaus_p", N("ohne Aus %")},
    {269, "evals_feltg_p", N("FE Freileitung %")},
    {270, "evals_fekabel_p", N("FE Kabel %")},
    {271, "evals_feuwsw_p", N("FE Uw / Ss %")},
    {272, "evals_feuwswot_p", N("FE Uw/Ss oT %")},
    {273, "evals_feuwswtr_p", N("FE Uw/Ss Trafo %")},
    {274, "evals_feons_p", N("FE ONS %")},
    {275, "evals_feonsot_p", N("FE ONS oT %")},
    {276, "evals_feonstr_p", N("FE ONS Trafo %")},
    {277, "evals_fetrafo_p", N("FE Trafo %")},
    {278, "evals_feha_p", N("FE Hausanschluss %")},
    {279, "evals_fesonst_p", N("FE Sonstiges %")},
    {280, "evals_fealle_p", N("Alle FE %")},
    {281, "evald_sanzd", N("Anzahl (D)")},
    {282, "evald_anzd_ns", N("Anz.(D) aus NS")},
    {283, "evald_anzd_ms", N("Anz.(D) aus MS")},
    {284, "evald_anzd_hs", N("Anz.(D) aus HS")},
    {285, "evald_anzd_hoes", N("Anz.(D) aus HÖS")},
    {287, "evald_anz_ms2", N("Anz. aus MS2")},
    {288, "evald_anzd_ms2", N("Anz.(D) aus MS2")},
    {289, "evald_tu_ms2", N("Tu aus MS2")},
    {290, "evald_hu_ms2", N("Hu aus MS2")},
    {291, "evald_qu_ms2", N("Qu aus MS2")},
    {292, "evals_svu_ausovu_p", N("mit VU + Aus ohne VU %")},
    {325, "evald_uhaefig_n", N("Hu [1/a]\nON-Tr./LV")},
    {326, "evald_nverfueg_n", N("Qu [min/a]\nON-Tr./LV")},
    {327, "evald_udauer_n", N("Tu [min]\nON-Tr./LV")},
    {328, "evald_uhaefig_l", N("Hu [1/a]\nLV-Tr.")},
    {329, "evald_nverfueg_l", N("Qu [min/a]\nLV-Tr.")},
    {330, "evald_udauer_l", N("Tu [min]\nLV-Tr.")},
    {331, "evald_nsumsr_n", N("Summe Sr\n(Netz ON-Tr.)")},
    {332, "evald_nsumsr_l", N("Summe Sr\n(Netz LV-Tr.)")},
    {333, "evald_ssumsr_n", N("Summe Sr\n(Störungen ON-Tr.)")},
    {334, "evald_ssumsr_l", N("Summe Sr\n(Störungen LV-Tr.)")},
    {335, "evald_ssumsrxt_n", N("Summe\nSr*Dauer ON-Tr.")},
    {336, "evald_ssumsrxt_l", N("Summe\nSr*Dauer LV-Tr.")},
    {357, "evald_fensvt", N("FE NS-Verteiler")},
    {358, "evals_fensvt", N("FE NS-Verteiler")},
    {359, "evals_fensvt_b", N("FE NS-Verteiler\nbez.")},
    {360, "evals_fensvt_p", N("FE NS-Verteiler %")},
    {361, "evals_anz_nsvt", N("NS-Verteiler")},
    {364, "evals_eks", N("EKS")},
    {365, "evals_eks_b", N("EKS\nbez.")},
    {366, "evald_maifi", N("MAIFI [1/a]")},
    {367, "evald_saifi", N("SAIFI [1/a]")},
    {368, "evald_saidi", N("SAIDI [min/a]")},
    {369, "evald_caidi", N("CAIDI [min]")},
    {370, "evald_asifi", N("ASIFI [1/a]")},
    {371, "evald_asidi", N("ASIDI [min/a]")},
    {375, "evald_egebiet_anzlv", N("Anz. LV\n(E-Gebiet)")},
    {376, "evald_egebiet_srlv", N("Sr\n(E-Gebiet LV-Tr.)")},
    {377, "evald_egebiet_sron", N("Sr\n(E-Gebiet ON-Tr.)")},
    {378, "evald_egebiet_srges", N("Sr\n(E-Gebiet)")},
    {379, "evald_egebiet_netznr", N("Netznummer")},
    {380, "evald_egebiet_anzstat", N("Anz. Stat.")},
    {381, "evald_egebiet_kabel", N("Kabellänge")},
    {382, "evald_egebiet_ltg", N("Ltg.länge")},
    {392, "evald_AnteilQu", N("Anteil\nQu [min/a]")},
    {393, "evald_AnteilHu", N("Anteil\nHu [1/a]")},
    {394, "evald_KuluQu", N("Kumuliert\nQu [min/a]")},
    {395, "evald_KuluHu", N("Kumuliert\nHu [1/a]")},
    {396, "evald_anz_tage", N("Anzahl\nTage")},
    {397, "evald_Zeitraum", N("Zeitraum")},
    {398, "evald_ProgQu", N("Prognostiziert\nQu [min/a]")},
    {399, "evald_ProgHu", N("Prognostiziert\nHu [1/a]")},
    {407, "evald_vsanzahl", N("Anzahl\nStörungen")},
    {408, "evald_vvanzahl", N("Anzahl\nVU")},
    {409, "evald_nsumst", N("Summe Stationen\n(Netz)")},
    {410, "evals_sovu", N("ohne VU")},
    {413, "evald_ssumst", N("Summe Stationen\n(Störungen)")},
    {431, "evald_nsumsr_w", N("Summe Sr\n(Netz WV-Tr.)")},
    {432, "evald_ssumsr_w", N("Summe Sr\n(Störungen WV-Tr.)")},
    {433, "evald_ssumsrxt_w", N("Summe\nSr*Dauer WV-Tr.")},
    {434, "evald_nsumku_n", N("Summe LV\n(Netz)")},
    {435, "evald_nsumku_w", N("Summe WV\n(Netz)")},
    {436, "evald_ssumku_n", N("Summe LV\n(Störungen)")},
    {437, "evald_ssumku_w", N("Summe WV\n(Störungen)")},
    {438, "evald_ssumkuxt_n", N("Summe\nLV*Dauer")},
    {439, "evald_ssumkuxt_w", N("Summe\nWV*Dauer")},
    {440, "evald_uhaefig_w", N("Hu [1/a]\nWV")},
    {441, "evald_nverfueg_w", N("Qu [min/a]\nWV")},
    {442, "evald_udauer_w", N("Tu [min]\nWV")},
    {443, "evald_uhaefig_bna", N("Hu [1/a]\nBNA")},
    {444, "evald_nverfueg_bna", N("Qu [min/a]\nBNA")},
    {445, "evald_udauer_bna", N("Tu [min]\nBNA")},
    {448, "evald_egebiet_srwv", N("Sr\n(E-Gebiet WV-Tr.)")},
    {449, "evald_egebiet_plwv", N("Sr\n(E-Gebiet WV-Pl.)")},
    {450, "evald_egebiet_pllv", N("Sr\n(E-Gebiet LV-Pl.)")},
    {470, "evals_summe_sonst", N("Sonstiges")},
    {471, "evals_anlass_00", N("Kein Erkennbarer Anlass")},
    {472, "evals_anlass_10", N("Atm. Einwirkung")},
    {473, "evals_anlass_20", N("Fremde Einwirkung")},
    {474, "evals_anlass_30", N("Betätigung von Schalteinrichtungen")},
    {475, "evals_anlass_40", N("Sonstiges Schalten")},
    {476, "evals_anlass_50", N("Fehlbedienung")},
    {477, "evals_anlass_60", N("Überlastung von Betriebsmitteln")},
    {478, "evals_anlass_70", N("Hilfseinrichtungen")},
    {479, "evals_anlass_90", N("Rückwirkung")},
    {480, "evals_anlass_G", N("Geplante Ausschaltung")},
    {481, "evals_anlass_00_b", N("Kein Erkennbarer Anlass\nbez.")},
    {482, "evals_anlass_10_b", N("Atm. Einwirkung\nbez.")},
    {483, "evals_anlass_20_b", N("Fremde Einwirkung\nbez.")},
    {484, "evals_anlass_30_b", N("Betätigung von Schalteinrichtungen\nbez.")},
    {485, "evals_anlass_40_b", N("Sonstiges Schalten\nbez.")},
    {486, "evals_anlass_50_b", N("Fehlbedienung\nbez.")},
    {487, "evals_anlass_60_b", N("Überlastung von Betriebsmitteln\nbez.")},
    {488, "evals_anlass_70_b", N("Hilfseinrichtungen\nbez.")},
    {489, "evals_anlass_90_b", N("Rückwirkung\nbez.")},
    {490, "evals_anlass_G_b", N("Geplante Ausschaltung\nbez.")},
    {491, "evals_hr_NB", N("NB bei Rückw.-\naus fremden Netz")},
    {499, "evald_uhaefig_i", N("Hu [1/a]\nInd.")},
    {500, "evald_nverfueg_i", N("Qu [min/a]\nInd.")},
    {501, "evald_udauer_i", N("Tu [min]\nInd.")},
    {502, "evald_nsumku_i", N("Summe LV-Abgänge\n(Netz)")},
    {503, "evald_nsumsr_i", N("Summe Sr\n(Netz So-Tr.)")},
    {504, "evald_ssumku_i", N("Summe LV-Abgänge\n(Störungen)")},
    {505, "evald_ssumsr_i", N("Summe Sr\n(Störungen So-Tr.)")},
    {506, "evald_ssumkuxt_i", N("Summe\nLV-Abgänge*Dauer")},
    {507, "evald_ssumsrxt_i", N("Summe\nSr*Dauer So-Tr.")},
    {527, "evald_ssumstxt", N("Summe\nStationen*Dauer")},
    {528, "evald_AnteilTu", N("Anteil\nTu [min/a]")},
    {529, "evald_KuluTu", N("Kumuliert\nTu [min/a]")},
    {530, "evald_ProgTu", N("Prognostiziert\nTu [min/a]")},
    {543, "evals_anzahl_b_skl", N("Stö gesamt\nbez. SKL")},
    {562, "evald_summe_einfachleitung", N("Summe Freileitung")},
    {563, "evald_summe_kabel", N("Summe Kabel")},
    {564, "evald_summe_stromkreise", N("Summe Stromkreise")},    };
    // Safe to return by reference because the static list lives until program exit. Row order has
    // no effect on lookups as long as each id occurs once.
    return zeilen;
}

using Index = std::array<const SSpaltenzeile*, WERTSPALTE_MAX + 1>;

// Built once, read-only afterwards.
const Index& index()
{
    // The lambda runs on the first call only, and the language guarantees that concurrent first
    // calls wait for it. Later calls just return the finished table, so rows cannot be added at
    // run time.
    static const Index tabelle = [] {
        // The empty braces set every slot to null. An id that neither list fills keeps that null,
        // which is how zeile() recognises a gap inside the valid range.
        Index t{};
        // Merges both lists into one id space. If an id occurred in both, the row from
        // listenspalten() would win, because it is written second. The array access is unchecked,
        // so each id has to lie between 0 and WERTSPALTE_MAX; a new row with a higher id needs
        // that constant raised first, or it writes past the array.
        for (const auto* zeilen : {&wertspalten(), &wertspalten_detail::listenspalten()})
            for (const SSpaltenzeile& z : *zeilen) t[static_cast<size_t>(z.id)] = &z;
        // Copying or moving the array is harmless here: it holds only pointers, and these refer to
        // the rows in the static lists, not to anything local to the lambda.
        return t;
    }();
    return tabelle;
}

// Finds the row of a column id, or null if there is none. Callers have to test the result before
// using it. The row belongs to the static lists and must not be freed.
const SSpaltenzeile* zeile(const int32_t& wert_id)
{
    // The unsigned conversion lets one comparison cover both ends of the range: -1 becomes
    // 4294967295, which is above WERTSPALTE_MAX and is rejected like any id that is too large.
    const uint32_t id = static_cast<uint32_t>(wert_id);
    // The upper bound is inclusive because the array has WERTSPALTE_MAX + 1 slots. The table is
    // touched only after the range check has passed.
    return id <= static_cast<uint32_t>(WERTSPALTE_MAX) ? index()[id] : nullptr;
}

// Picks the untranslated header of a row. The order of the tests is the precedence: scheme text,
// Austrian text, text for the exact customer version, text for an absent VU module, and last the
// general text. Swapping two tests changes the header of any row that carries both texts. The
// result is still a source literal and has to be translated by the caller.
const char* quelltext(const SSpaltenzeile& z)
{
    // Each optional text is tested before its condition, so a row without a special text skips the
    // setting query and falls through to the next test.
    if (z.schema_i && ist_schema_i()) return z.schema_i;
    const unsigned version = gib_ovmisc_kundenversion();
    // Stands before the version loop, so in the Austrian variant a row's Austrian text hides its
    // version texts. A row without an Austrian text can still get a version text there.
    if (z.oesterreich && ist_oesterreich_variante()) return z.oesterreich;
    // Needs an exact version match, not a minimum version. The first match wins, and a row without
    // version entries simply passes through.
    for (const auto& v : z.versionen)
        if (v.version == version) return v.text;
    // The alternative text applies only while the module check answers false; with the module
    // present the row falls back to its general text.
    if (z.ohne_vu_modul && !ist_modul_vu_stationen(false)) return z.ohne_vu_modul;
    // Reached by rows without optional texts, and by the others when none of their conditions
    // holds. Every row therefore needs this text.
    return z.text;
}

}  // namespace

// Gives the language-independent key of a column, for example "evals_bezug" for id 1. Unlike the
// header, it does not vary with customer version or module, so it suits code that must recognise a
// column.
CQString gib_spalten_schluessel(const int32_t& wert_id)
{
    const SSpaltenzeile* z = zeile(wert_id);
    // An id without a row gives "?VAR?" and not an empty string, so the result is never empty for
    // a wrong id. With -1, zeile() returns null and the placeholder is used.
    return CQString(z ? z->schluessel : "?VAR?");
}

// Builds the header afresh at each call: choose the text, translate it, then add the time unit
// where the row asks for one. The result may contain line breaks, as in "Stö gesamt\nbez." for id
// 31.
CQString gib_spalten_ueberschrift(const int32_t& wert_id)
{
    const SSpaltenzeile* z = zeile(wert_id);
    // Has to come before the row is dereferenced below. The placeholder differs from that of
    // gib_spalten_schluessel, so the output shows which of the two lookups failed.
    if (!z) return CQString("?sn?");
    // The chosen literal itself is the search key for the translation. Changing a text in the
    // table therefore also requires updating the translation files; until then the new source text
    // is shown.
    QString text = QObject::tr(quelltext(*z));
    // The unit is added after translation because it follows the time format in force at the
    // moment, and a text that included it would no longer match any translation key. A separator
    // of 0 means the column has no unit; a line break as separator would put the unit on a header
    // line of its own.
    if (z->einheit_trenner) text += QLatin1Char(z->einheit_trenner) + gib_zeitformat_einheit();
    return CQString(text);
}
