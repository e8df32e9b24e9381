// Column enumerators of the regional list tables of the electricity
// description (earth-fault areas, area services, municipalities, customer
// centres, lease companies).
#pragma once

enum ERegionalSpalte : unsigned int {
    // edbt_vadro_egebiet
    edbe_stid = 430,
    edbe_jahr = 431,
    edbe_nummer = 432,
    edbe_egebiet = 433,
    edbe_netz_nr = 434,
    edbe_anzlv = 435,
    edbe_srlv = 436,
    edbe_sron = 437,
    edbe_anzstat = 438,
    edbe_kabel = 439,
    edbe_ltg = 440,
    edbe_srwv = 441,
    edbe_srlv_pl = 442,
    edbe_srwv_pl = 443,
    // edbt_vadro_gservice
    edbc_stid = 452,
    edbc_servicegrp = 453,
    edbc_gservice = 454,
    // e_t_vadro_gemeinden
    e_vadrogem_i_rid = 640,
    e_vadrogem_s_gemeinde = 641,
    e_vadrogem_s_sap_tp = 642,
    e_vadrogem_d_sr_wv_pl = 643,
    e_vadrogem_d_sr_lv_pl = 644,
    e_vadrogem_d_sr_on = 645,
    e_vadrogem_d_sr_lv = 646,
    e_vadrogem_i_lv = 647,
    e_vadrogem_i_anz_ontr = 648,
    e_vadrogem_i_anz_lvtr = 649,
    e_vadrogem_i_jahr = 650,
    e_vadrogem_d_sr_wv = 651,
    e_vadrogem_i_anz_wvtr = 652,
    e_vadrogem_s_amt = 653,
    e_vadrogem_s_kreis = 654,
    e_vadrogem_i_pg = 656,
    // e_t_vadro_pachtgesellschaften
    e_vadropg_i_rid = 657,
    e_vadropg_s_pgname = 658,
    e_vadropg_i_jahr = 659,
    // e_t_vadro_nc
    e_vadronc_i_rid = 833,
    e_vadronc_s_nc = 834,
    e_vadronc_i_ncid = 835,
    e_vadronc_i_jahr = 836,
    e_vadronc_d_sr_wv_pl = 837,
    e_vadronc_d_sr_lv_pl = 838,
    e_vadronc_d_sr_on = 839,
    e_vadronc_d_sr_lv = 840,
    e_vadronc_d_sr_wv = 841,
    e_vadronc_i_lv = 842,
    e_vadronc_i_anz_ontr = 843,
    e_vadronc_i_anz_lvtr = 844,
    e_vadronc_i_anz_wvtr = 845,
};

// The value of a number that is not set.
inline constexpr unsigned int REGIONAL_NICHT_GESETZT = 99999999u;
