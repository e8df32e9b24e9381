// Numbers of the simulation database's tables and columns, as the layer
// maps the identifiers of "asset_simulation_data.inf". Column numbers are
// unique within their table only: one enum per table.
#pragma once

// Fixes the numbers by which the code addresses tables and columns, so that the physical names can
// come from the database description. A table number alone selects a table, while a column number
// means something only together with its table: 91 is a date in e_t_simuergebnisse but the
// operator number in e_t_kostenmodelle. The enums are unscoped and convert to unsigned int
// silently, so the compiler does not notice a column passed with the wrong table.
class QString;

// The number of an identifier of the description, exact and
// case-sensitive; 99999999 for any other name.
unsigned int gib_asset_bezeichner_nummer(const QString& name);

// Table numbers of the description.
enum EAssetTabelle : unsigned int {
    // The r_id column of each table is numbered table number plus 11, from 11 here to 20 for
    // e_t_sceneergebnisse.
    e_t_alterungsmodelle = 0,
    e_t_alterkurven = 1,
    e_t_simulationen = 2,
    e_t_scenarios = 3,
    e_t_simumengen = 4,
    e_t_simuergebnisse = 5,
    e_t_kostenmodelle = 6,
    e_t_kostendaten = 7,
    e_t_simuberechnungen = 8,
    e_t_sceneergebnisse = 9,
};

// Apart from r_id, the columns run without a gap from 21 to 33.
enum EAssetAlterungsmodelleSpalte : unsigned int {
    e_am_r_id = 11,
    e_am_s_evunr = 21,
    e_am_e_spggrp = 22,
    e_am_e_class = 23,
    e_am_e_subclass = 24,
    e_am_e_typ1 = 25,
    e_am_e_typ2 = 26,
    e_am_s_nummer = 27,
    e_am_s_name = 28,
    e_am_e_motyp = 29,
    e_am_s_ersteller = 30,
    e_am_v_erstelldatum = 31,
    e_am_s_aktuellanwender = 32,
    e_am_v_aktuelldatum = 33,
};

enum EAssetAlterkurvenSpalte : unsigned int {
    e_ak_r_id = 12,
    e_ak_g_id = 41,
    e_ak_i_alter = 42,
    e_ak_d_rate = 43,
    e_ak_d_lim_unten = 44,
    e_ak_d_lim_oben = 45,
};

enum EAssetSimulationenSpalte : unsigned int {
    e_si_r_id = 13,
    e_si_i_jahr = 51,
    e_si_s_evunr = 52,
    e_si_e_spggrp = 53,
    e_si_e_class = 54,
    e_si_e_subclass = 55,
    e_si_e_typ1 = 56,
    e_si_e_typ2 = 57,
    e_si_g_aid = 58,
    e_si_g_sid = 59,
};

enum EAssetScenariosSpalte : unsigned int {
    e_sc_r_id = 14,
    e_sc_s_name = 61,
    e_sc_i_jahr = 62,
    e_sc_i_dauer = 63,
    e_sc_g_kosten = 64,
    e_sc_e_strategie = 65,
    // Lies outside the run 61 to 70 of this table, and 92 is also e_km_s_nummer, so the two differ
    // by table only.
    e_sc_e_maltersmodell = 92,
    e_sc_i_zeitfenster = 66,
    e_sc_d_budget = 67,
    e_sc_s_bearbeiter = 68,
    e_sc_v_bearbeitdatum = 69,
    e_sc_b_option1 = 70,
};

enum EAssetSimumengenSpalte : unsigned int {
    e_sim_r_id = 15,
    e_sim_g_siid = 71,
    e_sim_g_scid = 72,
    e_sim_i_jahr = 73,
    e_sim_i_baujahr = 74,
    e_sim_d_menge = 75,
    e_sim_i_anzschad = 76,
    e_sim_i_anzstoe = 77,
    // Listed out of numerical order; each value is written out, so moving a line changes nothing,
    // but changing a number does.
    e_sim_i_nutzungsdauer = 80,
    e_sim_s_ersteller = 78,
    e_sim_v_erstelldatum = 79,
};

enum EAssetSimuergebnisseSpalte : unsigned int {
    e_serg_r_id = 16,
    e_serg_g_siid = 81,
    e_serg_g_scid = 82,
    e_serg_i_jahr = 83,
    e_serg_i_anzschad = 84,
    e_serg_i_anzstoe = 85,
    e_serg_d_kostschad = 87,
    e_serg_d_koststoe = 88,
    e_serg_d_anzerneuerung = 86,
    e_serg_d_kosterneuerung = 89,
    // The one number far from its table's run of 81 to 91; do not derive a range check from the
    // first and last entries.
    e_serg_d_rueckstau = 500,
    e_serg_s_ersteller = 90,
    e_serg_v_erstelldatum = 91,
};

// Starts at 91, which e_serg_v_erstelldatum of the previous table uses too.
enum EAssetKostenmodelleSpalte : unsigned int {
    e_km_r_id = 17,
    e_km_s_evunr = 91,
    e_km_s_nummer = 92,
    e_km_s_name = 93,
    e_km_s_ersteller = 94,
    e_km_v_erstelldatum = 95,
    e_km_s_aktuellanwender = 96,
    e_km_v_aktuelldatum = 97,
};

enum EAssetKostendatenSpalte : unsigned int {
    e_kd_r_id = 18,
    e_kd_g_id = 101,
    e_kd_e_spggrp = 102,
    e_kd_e_class = 103,
    e_kd_e_subclass = 104,
    e_kd_e_typ1 = 105,
    e_kd_e_typ2 = 106,
    e_kd_d_reparatur_schad = 107,
    // 113 stands between 107 and 108; a new column here must continue after 114, the highest
    // number in use.
    e_kd_d_reparatur_stoe = 113,
    e_kd_d_erneuerung = 108,
    e_kd_i_nutzungsdauer = 109,
    e_kd_d_maxstrate = 110,
    e_kd_d_anteilbudget = 111,
    e_kd_d_umwegfaktor = 112,
    e_kd_g_ersatz = 114,
};

enum EAssetSimuberechnungenSpalte : unsigned int {
    e_sber_r_id = 19,
    e_sber_g_siid = 201,
    e_sber_v_erstelldatum = 202,
    e_sber_x_protokoll = 203,
};

// Its columns 121 to 132 lie below those of e_t_simuberechnungen, 201 to 203, although its table
// number is higher.
enum EAssetSceneergebnisseSpalte : unsigned int {
    e_ergs_r_id = 20,
    e_ergs_g_scid = 121,
    e_ergs_g_kosten = 122,
    e_ergs_s_name = 123,
    e_ergs_i_jahr = 124,
    e_ergs_i_dauer = 125,
    e_ergs_e_strategie = 126,
    e_ergs_i_zeitfenster = 127,
    e_ergs_d_budget = 128,
    e_ergs_b_option1 = 129,
    e_ergs_s_ersteller = 130,
    e_ergs_v_erstelldatum = 131,
    e_ergs_e_maltersmodell = 132,
};
