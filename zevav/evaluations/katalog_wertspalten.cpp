#include "zevav/evaluations/katalog_wertspalten.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/fremddatenbanken.h"

#include <QObject>

#include <array>

using wertspalten_detail::SSpaltenzeile;

namespace {

const std::vector<SSpaltenzeile>& wertspalten()
{
    static const std::vector<SSpaltenzeile> zeilen = {
        {0, "evals_summe_stromkreise", QT_TRANSLATE_NOOP("QObject", "SKL [km]")},
        {1, "evals_bezug", QT_TRANSLATE_NOOP("QObject", "bez.")},
        {2, "evals_anzahl", QT_TRANSLATE_NOOP("QObject", "Störungen gesamt")},
        {3, "evals_feltg", QT_TRANSLATE_NOOP("QObject", "FE Freileitung")},
        {4, "evals_fekabel", QT_TRANSLATE_NOOP("QObject", "FE Kabel")},
        {5, "evals_feuwsw", QT_TRANSLATE_NOOP("QObject", "FE Uw / Ss")},
        {6, "evals_feons", QT_TRANSLATE_NOOP("QObject", "FE ONS")},
        {7, "evals_feha", QT_TRANSLATE_NOOP("QObject", "FE Hausanschluss")},
        {8, "evals_fetrafo", QT_TRANSLATE_NOOP("QObject", "FE Trafo")},
        {9, "evals_fesonst", QT_TRANSLATE_NOOP("QObject", "FE Sonstiges")},
        {10, "evals_fealle", QT_TRANSLATE_NOOP("QObject", "Alle Fehlerorte")},
        {11, "evals_svu", QT_TRANSLATE_NOOP("QObject", "mit VU")},
        {12, "evals_saus", QT_TRANSLATE_NOOP("QObject", "mit Aus")},
        {13, "evals_sausmvu", QT_TRANSLATE_NOOP("QObject", "mit Aus mit VU")},
        {14, "evals_sausovu", QT_TRANSLATE_NOOP("QObject", "mit Aus ohne VU")},
        {15, "evals_sawe", QT_TRANSLATE_NOOP("QObject", "erfolgr. AWE")},
        {16, "evals_snaus", QT_TRANSLATE_NOOP("QObject", "ohne Aus")},
        {17, "evals_sanzschaeden", QT_TRANSLATE_NOOP("QObject", "Summe Schäden")},
        {24, "evals_esalle", QT_TRANSLATE_NOOP("QObject", "ES alle")},
        {25, "evals_esselbst", QT_TRANSLATE_NOOP("QObject", "ES selbsterl.")},
        {26, "evals_eseinfach", QT_TRANSLATE_NOOP("QObject", "ES einfach")},
        {27, "evals_esdoppel", QT_TRANSLATE_NOOP("QObject", "ES doppel")},
        {28, "evals_ksmp", QT_TRANSLATE_NOOP("QObject", "mehrpol. KS")},
        {29, "evals_ausoks", QT_TRANSLATE_NOOP("QObject", "Aus. ohne KS")},
        {30, "evals_weiterec", QT_TRANSLATE_NOOP("QObject", "weitere Fehlerart")},
        {31, "evals_anzahl_b", QT_TRANSLATE_NOOP("QObject", "Stö gesamt\nbez.")},
        {32, "evals_feltg_b", QT_TRANSLATE_NOOP("QObject", "FE Freileitung\nbez.")},
        {33, "evals_fekabel_b", QT_TRANSLATE_NOOP("QObject", "FE Kabel\nbez.")},
        {34, "evals_feuwsw_b", QT_TRANSLATE_NOOP("QObject", "FE Uw / Ss\nbez.")},
        {35, "evals_feons_b", QT_TRANSLATE_NOOP("QObject", "FE ONS\nbez.")},
        {36, "evals_feha_b", QT_TRANSLATE_NOOP("QObject", "FE Hausanschluss\nbez.")},
        {37, "evals_fetrafo_b", QT_TRANSLATE_NOOP("QObject", "FE Trafo\nbez.")},
        {38, "evals_fesonst_b", QT_TRANSLATE_NOOP("QObject", "FE Sonstiges\nbez.")},
        {39, "evals_fealle_b", QT_TRANSLATE_NOOP("QObject", "Alle FE\nbez.")},
        {40, "evals_svu_b", QT_TRANSLATE_NOOP("QObject", "mit VU\nbez.")},
        {41, "evals_saus_b", QT_TRANSLATE_NOOP("QObject", "Aus\nbez.")},
        {42, "evals_sausmvu_b", QT_TRANSLATE_NOOP("QObject", "Aus mit VU\nbez.")},
        {43, "evals_sausovu_b", QT_TRANSLATE_NOOP("QObject", "Aus ohne VU\nbez.")},
        {44, "evals_sawe_b", QT_TRANSLATE_NOOP("QObject", "Erfolg. AWE\nbez.")},
        {45, "evals_snaus_b", QT_TRANSLATE_NOOP("QObject", "ohne Aus\nbez.")},
        {46, "evals_esalle_b", QT_TRANSLATE_NOOP("QObject", "ES alle\nbez.")},
        {47, "evals_esselbst_b", QT_TRANSLATE_NOOP("QObject", "ES selbsterl.\nbez.")},
        {48, "evals_eseinfach_b", QT_TRANSLATE_NOOP("QObject", "ES einfach\nbez.")},
        {49, "evals_esdoppel_b", QT_TRANSLATE_NOOP("QObject", "ES doppel\nbez.")},
        {50, "evals_ksmp_b", QT_TRANSLATE_NOOP("QObject", "mehrpol. KS\nbez.")},
        {51, "evals_ausoks_b", QT_TRANSLATE_NOOP("QObject", "Aus. ohne KS\nbez.")},
        {52, "evals_weiterec_b", QT_TRANSLATE_NOOP("QObject", "weitere Fehlerart\nbez.")},
        {54, "evald_nanzahl", QT_TRANSLATE_NOOP("QObject", "Anzahl Netze")},
        {55, "evald_sanzahl", QT_TRANSLATE_NOOP("QObject", "Anzahl")},
        {56, "evald_udauer", QT_TRANSLATE_NOOP("QObject", "Tu [min]")},
        {57, "evald_uhaefig", QT_TRANSLATE_NOOP("QObject", "Hu [1/a]")},
        {58, "evald_nverfueg", QT_TRANSLATE_NOOP("QObject", "Qu [min/a]")},
        {60, "evald_anz_ns", QT_TRANSLATE_NOOP("QObject", "Anz. aus NS")},
        {61, "evald_tu_ns", QT_TRANSLATE_NOOP("QObject", "Tu aus NS")},
        {62, "evald_hu_ns", QT_TRANSLATE_NOOP("QObject", "Hu aus NS")},
        {63, "evald_qu_ns", QT_TRANSLATE_NOOP("QObject", "Qu aus NS")},
        {64, "evald_anz_ms", QT_TRANSLATE_NOOP("QObject", "Anz. aus MS")},
        {65, "evald_tu_ms", QT_TRANSLATE_NOOP("QObject", "Tu aus MS")},
        {66, "evald_hu_ms", QT_TRANSLATE_NOOP("QObject", "Hu aus MS")},
        {67, "evald_qu_ms", QT_TRANSLATE_NOOP("QObject", "Qu aus MS")},
        {68, "evald_anz_hs", QT_TRANSLATE_NOOP("QObject", "Anz. aus HS")},
        {69, "evald_tu_hs", QT_TRANSLATE_NOOP("QObject", "Tu aus HS")},
        {70, "evald_hu_hs", QT_TRANSLATE_NOOP("QObject", "Hu aus HS")},
        {71, "evald_qu_hs", QT_TRANSLATE_NOOP("QObject", "Qu aus HS")},
        {72, "evald_anz_hoes", QT_TRANSLATE_NOOP("QObject", "Anz. aus HÖS")},
        {73, "evald_tu_hoes", QT_TRANSLATE_NOOP("QObject", "Tu aus HÖS")},
        {74, "evald_hu_hoes", QT_TRANSLATE_NOOP("QObject", "Hu aus HÖS")},
        {75, "evald_qu_hoes", QT_TRANSLATE_NOOP("QObject", "Qu aus HÖS")},
        {76, "evald_feltg", QT_TRANSLATE_NOOP("QObject", "FE Freileitung")},
        {77, "evald_fekabel", QT_TRANSLATE_NOOP("QObject", "FE Kabel")},
        {78, "evald_feuwsw", QT_TRANSLATE_NOOP("QObject", "FE Uw / Ss")},
        {79, "evald_feons", QT_TRANSLATE_NOOP("QObject", "FE ONS")},
        {80, "evald_feha", QT_TRANSLATE_NOOP("QObject", "FE Hausanschluss")},
        {81, "evald_fesonst", QT_TRANSLATE_NOOP("QObject", "FE Sonstiges")},
        {82, "evald_fealle", QT_TRANSLATE_NOOP("QObject", "Alle Fehlerorte")},
        {232, "evald_nsumku", QT_TRANSLATE_NOOP("QObject", "Summe LV+WV\n(Netz)"),
         {}, nullptr, QT_TRANSLATE_NOOP("QObject", "Summe LV+WV+LV-Abg.\n(Netz)")},
        {233, "evald_nsumsr", QT_TRANSLATE_NOOP("QObject", "Summe Sr (ON+LV+WV)\n(Netz)"),
         {}, nullptr, QT_TRANSLATE_NOOP("QObject", "Summe Sr (ON+LV+WV+So)\n(Netz)")},
        {234, "evald_ssumku", QT_TRANSLATE_NOOP("QObject", "Summe LV+WV\n(Störungen)"),
         {}, nullptr, QT_TRANSLATE_NOOP("QObject", "Summe LV+WV+LV-Abg.\n(Störungen)")},
        {235, "evald_ssumsr", QT_TRANSLATE_NOOP("QObject", "Summe Sr (ON+LV+WV)\n(Störungen)"),
         {}, nullptr, QT_TRANSLATE_NOOP("QObject", "Summe Sr (ON+LV+WV+So)\n(Störungen)")},
        {236, "evald_ssumkuxt", QT_TRANSLATE_NOOP("QObject", "Summe\n(LV+WV)*Dauer"),
         {}, nullptr, QT_TRANSLATE_NOOP("QObject", "Summe\n(LV+WV+LV-Abg.)*Dauer")},
        {237, "evald_ssumsrxt", QT_TRANSLATE_NOOP("QObject", "Summe\nSr*Dauer")},
        {241, "evals_sgvu", QT_TRANSLATE_NOOP("QObject", "GVU")},
        {242, "evals_einfachleitung", QT_TRANSLATE_NOOP("QObject", "FL [km]")},
        {243, "evals_summe_kabel", QT_TRANSLATE_NOOP("QObject", "Kabel [km]")},
        {244, "evals_anz_kunden", QT_TRANSLATE_NOOP("QObject", "Kunden")},
        {245, "evals_anz_haus", QT_TRANSLATE_NOOP("QObject", "HA")},
        {246, "evals_summe_orts", QT_TRANSLATE_NOOP("QObject", "ONS")},
        {247, "evals_summe_schalt", QT_TRANSLATE_NOOP("QObject", "Uw")},
        {248, "evals_felder_umst", QT_TRANSLATE_NOOP("QObject", "Uw Felder")},
        {249, "evals_feuwswot", QT_TRANSLATE_NOOP("QObject", "FE Uw/Ss oT")},
        {250, "evals_feuwswtr", QT_TRANSLATE_NOOP("QObject", "FE Uw/Ss Trafo")},
        {251, "evals_feuwswot_b", QT_TRANSLATE_NOOP("QObject", "FE Uw/Ss oT\nbez.")},
        {252, "evals_feuwswtr_b", QT_TRANSLATE_NOOP("QObject", "FE Uw/Ss Trafo\nbez.")},
        {253, "evals_feonsot", QT_TRANSLATE_NOOP("QObject", "FE ONS oT")},
        {254, "evals_feonstr", QT_TRANSLATE_NOOP("QObject", "FE ONS Trafo")},
        {255, "evals_feonsot_b", QT_TRANSLATE_NOOP("QObject", "FE ONS oT\nbez.")},
        {256, "evals_feonstr_b", QT_TRANSLATE_NOOP("QObject", "FE ONS Trafo\nbez.")},
        {260, "evals_netztransformator", QT_TRANSLATE_NOOP("QObject", "Trafo")},
        {261, "evals_summe_orts_feld", QT_TRANSLATE_NOOP("QObject", "ONS Felder")},
        {262, "evals_anzahl_p", QT_TRANSLATE_NOOP("QObject", "Stö gesamt %")},
        {263, "evals_svu_p", QT_TRANSLATE_NOOP("QObject", "mit VU %")},
        {264, "evals_saus_p", QT_TRANSLATE_NOOP("QObject", "Aus %")},
        {265, "evals_sausmvu_p", QT_TRANSLATE_NOOP("QObject", "Aus mit VU %")},
        {266, "evals_sausovu_p", QT_TRANSLATE_NOOP("QObject", "Aus ohne VU %")},
        {267, "evals_sawe_p", QT_TRANSLATE_NOOP("QObject", "Erfolg. AWE %")},
        {268, "evals_snaus_p", QT_TRANSLATE_NOOP("QObject", "ohne Aus %")},
        {269, "evals_feltg_p", QT_TRANSLATE_NOOP("QObject", "FE Freileitung %")},
        {270, "evals_fekabel_p", QT_TRANSLATE_NOOP("QObject", "FE Kabel %")},
        {271, "evals_feuwsw_p", QT_TRANSLATE_NOOP("QObject", "FE Uw / Ss %")},
        {272, "evals_feuwswot_p", QT_TRANSLATE_NOOP("QObject", "FE Uw/Ss oT %")},
        {273, "evals_feuwswtr_p", QT_TRANSLATE_NOOP("QObject", "FE Uw/Ss Trafo %")},
        {274, "evals_feons_p", QT_TRANSLATE_NOOP("QObject", "FE ONS %")},
        {275, "evals_feonsot_p", QT_TRANSLATE_NOOP("QObject", "FE ONS oT %")},
        {276, "evals_feonstr_p", QT_TRANSLATE_NOOP("QObject", "FE ONS Trafo %")},
        {277, "evals_fetrafo_p", QT_TRANSLATE_NOOP("QObject", "FE Trafo %")},
        {278, "evals_feha_p", QT_TRANSLATE_NOOP("QObject", "FE Hausanschluss %")},
        {279, "evals_fesonst_p", QT_TRANSLATE_NOOP("QObject", "FE Sonstiges %")},
        {280, "evals_fealle_p", QT_TRANSLATE_NOOP("QObject", "Alle FE %")},
        {281, "evald_sanzd", QT_TRANSLATE_NOOP("QObject", "Anzahl (D)")},
        {282, "evald_anzd_ns", QT_TRANSLATE_NOOP("QObject", "Anz.(D) aus NS")},
        {283, "evald_anzd_ms", QT_TRANSLATE_NOOP("QObject", "Anz.(D) aus MS")},
        {284, "evald_anzd_hs", QT_TRANSLATE_NOOP("QObject", "Anz.(D) aus HS")},
        {285, "evald_anzd_hoes", QT_TRANSLATE_NOOP("QObject", "Anz.(D) aus HÖS")},
        {287, "evald_anz_ms2", QT_TRANSLATE_NOOP("QObject", "Anz. aus MS2")},
        {288, "evald_anzd_ms2", QT_TRANSLATE_NOOP("QObject", "Anz.(D) aus MS2")},
        {289, "evald_tu_ms2", QT_TRANSLATE_NOOP("QObject", "Tu aus MS2")},
        {290, "evald_hu_ms2", QT_TRANSLATE_NOOP("QObject", "Hu aus MS2")},
        {291, "evald_qu_ms2", QT_TRANSLATE_NOOP("QObject", "Qu aus MS2")},
        {292, "evals_svu_ausovu_p", QT_TRANSLATE_NOOP("QObject", "mit VU + Aus ohne VU %")},
        {325, "evald_uhaefig_n", QT_TRANSLATE_NOOP("QObject", "Hu [1/a]\nON-Tr./LV")},
        {326, "evald_nverfueg_n", QT_TRANSLATE_NOOP("QObject", "Qu [min/a]\nON-Tr./LV")},
        {327, "evald_udauer_n", QT_TRANSLATE_NOOP("QObject", "Tu [min]\nON-Tr./LV")},
        {328, "evald_uhaefig_l", QT_TRANSLATE_NOOP("QObject", "Hu [1/a]\nLV-Tr.")},
        {329, "evald_nverfueg_l", QT_TRANSLATE_NOOP("QObject", "Qu [min/a]\nLV-Tr.")},
        {330, "evald_udauer_l", QT_TRANSLATE_NOOP("QObject", "Tu [min]\nLV-Tr.")},
        {331, "evald_nsumsr_n", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Netz ON-Tr.)")},
        {332, "evald_nsumsr_l", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Netz LV-Tr.)")},
        {333, "evald_ssumsr_n", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Störungen ON-Tr.)")},
        {334, "evald_ssumsr_l", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Störungen LV-Tr.)")},
        {335, "evald_ssumsrxt_n", QT_TRANSLATE_NOOP("QObject", "Summe\nSr*Dauer ON-Tr.")},
        {336, "evald_ssumsrxt_l", QT_TRANSLATE_NOOP("QObject", "Summe\nSr*Dauer LV-Tr.")},
        {357, "evald_fensvt", QT_TRANSLATE_NOOP("QObject", "FE NS-Verteiler")},
        {358, "evals_fensvt", QT_TRANSLATE_NOOP("QObject", "FE NS-Verteiler")},
        {359, "evals_fensvt_b", QT_TRANSLATE_NOOP("QObject", "FE NS-Verteiler\nbez.")},
        {360, "evals_fensvt_p", QT_TRANSLATE_NOOP("QObject", "FE NS-Verteiler %")},
        {361, "evals_anz_nsvt", QT_TRANSLATE_NOOP("QObject", "NS-Verteiler")},
        {364, "evals_eks", QT_TRANSLATE_NOOP("QObject", "EKS")},
        {365, "evals_eks_b", QT_TRANSLATE_NOOP("QObject", "EKS\nbez.")},
        {366, "evald_maifi", QT_TRANSLATE_NOOP("QObject", "MAIFI [1/a]")},
        {367, "evald_saifi", QT_TRANSLATE_NOOP("QObject", "SAIFI [1/a]")},
        {368, "evald_saidi", QT_TRANSLATE_NOOP("QObject", "SAIDI [min/a]")},
        {369, "evald_caidi", QT_TRANSLATE_NOOP("QObject", "CAIDI [min]")},
        {370, "evald_asifi", QT_TRANSLATE_NOOP("QObject", "ASIFI [1/a]")},
        {371, "evald_asidi", QT_TRANSLATE_NOOP("QObject", "ASIDI [min/a]")},
        {375, "evald_egebiet_anzlv", QT_TRANSLATE_NOOP("QObject", "Anz. LV\n(E-Gebiet)")},
        {376, "evald_egebiet_srlv", QT_TRANSLATE_NOOP("QObject", "Sr\n(E-Gebiet LV-Tr.)")},
        {377, "evald_egebiet_sron", QT_TRANSLATE_NOOP("QObject", "Sr\n(E-Gebiet ON-Tr.)")},
        {378, "evald_egebiet_srges", QT_TRANSLATE_NOOP("QObject", "Sr\n(E-Gebiet)")},
        {379, "evald_egebiet_netznr", QT_TRANSLATE_NOOP("QObject", "Netznummer")},
        {380, "evald_egebiet_anzstat", QT_TRANSLATE_NOOP("QObject", "Anz. Stat.")},
        {381, "evald_egebiet_kabel", QT_TRANSLATE_NOOP("QObject", "Kabellänge")},
        {382, "evald_egebiet_ltg", QT_TRANSLATE_NOOP("QObject", "Ltg.länge")},
        {392, "evald_AnteilQu", QT_TRANSLATE_NOOP("QObject", "Anteil\nQu [min/a]")},
        {393, "evald_AnteilHu", QT_TRANSLATE_NOOP("QObject", "Anteil\nHu [1/a]")},
        {394, "evald_KuluQu", QT_TRANSLATE_NOOP("QObject", "Kumuliert\nQu [min/a]")},
        {395, "evald_KuluHu", QT_TRANSLATE_NOOP("QObject", "Kumuliert\nHu [1/a]")},
        {396, "evald_anz_tage", QT_TRANSLATE_NOOP("QObject", "Anzahl\nTage")},
        {397, "evald_Zeitraum", QT_TRANSLATE_NOOP("QObject", "Zeitraum")},
        {398, "evald_ProgQu", QT_TRANSLATE_NOOP("QObject", "Prognostiziert\nQu [min/a]")},
        {399, "evald_ProgHu", QT_TRANSLATE_NOOP("QObject", "Prognostiziert\nHu [1/a]")},
        {407, "evald_vsanzahl", QT_TRANSLATE_NOOP("QObject", "Anzahl\nStörungen")},
        {408, "evald_vvanzahl", QT_TRANSLATE_NOOP("QObject", "Anzahl\nVU")},
        {409, "evald_nsumst", QT_TRANSLATE_NOOP("QObject", "Summe Stationen\n(Netz)")},
        {410, "evals_sovu", QT_TRANSLATE_NOOP("QObject", "ohne VU")},
        {413, "evald_ssumst", QT_TRANSLATE_NOOP("QObject", "Summe Stationen\n(Störungen)")},
        {431, "evald_nsumsr_w", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Netz WV-Tr.)")},
        {432, "evald_ssumsr_w", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Störungen WV-Tr.)")},
        {433, "evald_ssumsrxt_w", QT_TRANSLATE_NOOP("QObject", "Summe\nSr*Dauer WV-Tr.")},
        {434, "evald_nsumku_n", QT_TRANSLATE_NOOP("QObject", "Summe LV\n(Netz)")},
        {435, "evald_nsumku_w", QT_TRANSLATE_NOOP("QObject", "Summe WV\n(Netz)")},
        {436, "evald_ssumku_n", QT_TRANSLATE_NOOP("QObject", "Summe LV\n(Störungen)")},
        {437, "evald_ssumku_w", QT_TRANSLATE_NOOP("QObject", "Summe WV\n(Störungen)")},
        {438, "evald_ssumkuxt_n", QT_TRANSLATE_NOOP("QObject", "Summe\nLV*Dauer")},
        {439, "evald_ssumkuxt_w", QT_TRANSLATE_NOOP("QObject", "Summe\nWV*Dauer")},
        {440, "evald_uhaefig_w", QT_TRANSLATE_NOOP("QObject", "Hu [1/a]\nWV")},
        {441, "evald_nverfueg_w", QT_TRANSLATE_NOOP("QObject", "Qu [min/a]\nWV")},
        {442, "evald_udauer_w", QT_TRANSLATE_NOOP("QObject", "Tu [min]\nWV")},
        {443, "evald_uhaefig_bna", QT_TRANSLATE_NOOP("QObject", "Hu [1/a]\nBNA")},
        {444, "evald_nverfueg_bna", QT_TRANSLATE_NOOP("QObject", "Qu [min/a]\nBNA")},
        {445, "evald_udauer_bna", QT_TRANSLATE_NOOP("QObject", "Tu [min]\nBNA")},
        {448, "evald_egebiet_srwv", QT_TRANSLATE_NOOP("QObject", "Sr\n(E-Gebiet WV-Tr.)")},
        {449, "evald_egebiet_plwv", QT_TRANSLATE_NOOP("QObject", "Sr\n(E-Gebiet WV-Pl.)")},
        {450, "evald_egebiet_pllv", QT_TRANSLATE_NOOP("QObject", "Sr\n(E-Gebiet LV-Pl.)")},
        {470, "evals_summe_sonst", QT_TRANSLATE_NOOP("QObject", "Sonstiges")},
        {471, "evals_anlass_00", QT_TRANSLATE_NOOP("QObject", "Kein Erkennbarer Anlass")},
        {472, "evals_anlass_10", QT_TRANSLATE_NOOP("QObject", "Atm. Einwirkung")},
        {473, "evals_anlass_20", QT_TRANSLATE_NOOP("QObject", "Fremde Einwirkung")},
        {474, "evals_anlass_30", QT_TRANSLATE_NOOP("QObject", "Betätigung von Schalteinrichtungen")},
        {475, "evals_anlass_40", QT_TRANSLATE_NOOP("QObject", "Sonstiges Schalten")},
        {476, "evals_anlass_50", QT_TRANSLATE_NOOP("QObject", "Fehlbedienung")},
        {477, "evals_anlass_60", QT_TRANSLATE_NOOP("QObject", "Überlastung von Betriebsmitteln")},
        {478, "evals_anlass_70", QT_TRANSLATE_NOOP("QObject", "Hilfseinrichtungen")},
        {479, "evals_anlass_90", QT_TRANSLATE_NOOP("QObject", "Rückwirkung")},
        {480, "evals_anlass_G", QT_TRANSLATE_NOOP("QObject", "Geplante Ausschaltung")},
        {481, "evals_anlass_00_b", QT_TRANSLATE_NOOP("QObject", "Kein Erkennbarer Anlass\nbez.")},
        {482, "evals_anlass_10_b", QT_TRANSLATE_NOOP("QObject", "Atm. Einwirkung\nbez.")},
        {483, "evals_anlass_20_b", QT_TRANSLATE_NOOP("QObject", "Fremde Einwirkung\nbez.")},
        {484, "evals_anlass_30_b", QT_TRANSLATE_NOOP("QObject", "Betätigung von Schalteinrichtungen\nbez.")},
        {485, "evals_anlass_40_b", QT_TRANSLATE_NOOP("QObject", "Sonstiges Schalten\nbez.")},
        {486, "evals_anlass_50_b", QT_TRANSLATE_NOOP("QObject", "Fehlbedienung\nbez.")},
        {487, "evals_anlass_60_b", QT_TRANSLATE_NOOP("QObject", "Überlastung von Betriebsmitteln\nbez.")},
        {488, "evals_anlass_70_b", QT_TRANSLATE_NOOP("QObject", "Hilfseinrichtungen\nbez.")},
        {489, "evals_anlass_90_b", QT_TRANSLATE_NOOP("QObject", "Rückwirkung\nbez.")},
        {490, "evals_anlass_G_b", QT_TRANSLATE_NOOP("QObject", "Geplante Ausschaltung\nbez.")},
        {491, "evals_hr_NB", QT_TRANSLATE_NOOP("QObject", "NB bei Rückw.-\naus fremden Netz")},
        {499, "evald_uhaefig_i", QT_TRANSLATE_NOOP("QObject", "Hu [1/a]\nInd.")},
        {500, "evald_nverfueg_i", QT_TRANSLATE_NOOP("QObject", "Qu [min/a]\nInd.")},
        {501, "evald_udauer_i", QT_TRANSLATE_NOOP("QObject", "Tu [min]\nInd.")},
        {502, "evald_nsumku_i", QT_TRANSLATE_NOOP("QObject", "Summe LV-Abgänge\n(Netz)")},
        {503, "evald_nsumsr_i", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Netz So-Tr.)")},
        {504, "evald_ssumku_i", QT_TRANSLATE_NOOP("QObject", "Summe LV-Abgänge\n(Störungen)")},
        {505, "evald_ssumsr_i", QT_TRANSLATE_NOOP("QObject", "Summe Sr\n(Störungen So-Tr.)")},
        {506, "evald_ssumkuxt_i", QT_TRANSLATE_NOOP("QObject", "Summe\nLV-Abgänge*Dauer")},
        {507, "evald_ssumsrxt_i", QT_TRANSLATE_NOOP("QObject", "Summe\nSr*Dauer So-Tr.")},
        {527, "evald_ssumstxt", QT_TRANSLATE_NOOP("QObject", "Summe\nStationen*Dauer")},
        {528, "evald_AnteilTu", QT_TRANSLATE_NOOP("QObject", "Anteil\nTu [min/a]")},
        {529, "evald_KuluTu", QT_TRANSLATE_NOOP("QObject", "Kumuliert\nTu [min/a]")},
        {530, "evald_ProgTu", QT_TRANSLATE_NOOP("QObject", "Prognostiziert\nTu [min/a]")},
        {543, "evals_anzahl_b_skl", QT_TRANSLATE_NOOP("QObject", "Stö gesamt\nbez. SKL")},
        {562, "evald_summe_einfachleitung", QT_TRANSLATE_NOOP("QObject", "Summe Freileitung")},
        {563, "evald_summe_kabel", QT_TRANSLATE_NOOP("QObject", "Summe Kabel")},
        {564, "evald_summe_stromkreise", QT_TRANSLATE_NOOP("QObject", "Summe Stromkreise")},
    };
    return zeilen;
}

using Index = std::array<const SSpaltenzeile*, WERTSPALTE_MAX + 1>;

// Built once, read-only afterwards.
const Index& index()
{
    static const Index tabelle = [] {
        Index t{};
        for (const auto* zeilen : {&wertspalten(), &wertspalten_detail::listenspalten()})
            for (const SSpaltenzeile& z : *zeilen) t[static_cast<size_t>(z.id)] = &z;
        return t;
    }();
    return tabelle;
}

const SSpaltenzeile* zeile(const int32_t& wert_id)
{
    const uint32_t id = static_cast<uint32_t>(wert_id);
    return id <= static_cast<uint32_t>(WERTSPALTE_MAX) ? index()[id] : nullptr;
}

const char* quelltext(const SSpaltenzeile& z)
{
    if (z.schema_i && ist_schema_i()) return z.schema_i;
    if (z.oesterreich && ist_oesterreich_variante()) return z.oesterreich;
    if (!z.versionen.empty()) {
        const unsigned version = gib_ovmisc_kundenversion();
        for (const auto& v : z.versionen)
            if (v.version == version) return v.text;
    }
    if (z.ohne_vu_modul && !ist_modul_vu_stationen(false)) return z.ohne_vu_modul;
    return z.text;
}

}  // namespace

CQString gib_spalten_schluessel(const int32_t& wert_id)
{
    const SSpaltenzeile* z = zeile(wert_id);
    return CQString(z ? z->schluessel : "?VAR?");
}

CQString gib_spalten_ueberschrift(const int32_t& wert_id)
{
    const SSpaltenzeile* z = zeile(wert_id);
    if (!z) return CQString("?sn?");
    QString text = QObject::tr(quelltext(*z));
    if (z->einheit_trenner) text += QLatin1Char(z->einheit_trenner) + gib_zeitformat_einheit();
    return CQString(text);
}
