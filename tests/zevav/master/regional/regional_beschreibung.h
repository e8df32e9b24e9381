// The regional tables of the electricity table description, for the test
// databases of the regional lists.
#pragma once

namespace regional_test {

// Describes five regional tables as text, one column per line with fields split by semicolons. The
// order is table key, database table (given only on a table's first line), column key, type
// letter, label and column name; text columns add an empty field and their length. So
// "edbe_nummer;s;Nummer;nummer;;40" is the VARCHAR(40) column nummer, while i stands on INTEGER
// columns, d on DOUBLE and r on the primary key. The text starts and ends with a line break, so it
// can be appended to another description. Column names must agree with the CREATE statements in
// egebiet_testhilfe.h.
inline const char* const kRegionalBeschreibung = R"(
edbt_vadro_egebiet;ux_egebiet;edbe_stid;r;ID;stid
edbt_vadro_egebiet;;edbe_jahr;i;Jahr;jahr
edbt_vadro_egebiet;;edbe_nummer;s;Nummer;nummer;;40
edbt_vadro_egebiet;;edbe_egebiet;s;Egebiet;egebiet;;80
edbt_vadro_egebiet;;edbe_netz_nr;s;Netz nr;netz_nr;;20
edbt_vadro_egebiet;;edbe_anzlv;i;Anzlv;anzlv
edbt_vadro_egebiet;;edbe_srlv;d;Srlv;srlv
edbt_vadro_egebiet;;edbe_sron;d;Sron;sron
edbt_vadro_egebiet;;edbe_anzstat;i;Anzstat;anzstat
edbt_vadro_egebiet;;edbe_kabel;d;Kabel;kabel
edbt_vadro_egebiet;;edbe_ltg;d;Ltg;ltg
edbt_vadro_egebiet;;edbe_srwv;d;Srwv;srwv
edbt_vadro_egebiet;;edbe_srlv_pl;d;Srlv pl;srlv_pl
edbt_vadro_egebiet;;edbe_srwv_pl;d;Srwv pl;srwv_pl
edbt_vadro_gservice;ux_gservice;edbc_stid;r;ID;stid
edbt_vadro_gservice;;edbc_servicegrp;s;Servicegrp;servicegrp;;80
edbt_vadro_gservice;;edbc_gservice;s;Gservice;gservice;;80
e_t_vadro_gemeinden;ux_vadro_gemeinden;e_vadrogem_i_rid;r;ID;id
e_t_vadro_gemeinden;;e_vadrogem_s_gemeinde;s;Gemeinde;gemeinde;;80
e_t_vadro_gemeinden;;e_vadrogem_s_sap_tp;s;Sap tp;sap_tp;;80
e_t_vadro_gemeinden;;e_vadrogem_d_sr_wv_pl;d;Sr wv pl;sr_wv_pl
e_t_vadro_gemeinden;;e_vadrogem_d_sr_lv_pl;d;Sr lv pl;sr_lv_pl
e_t_vadro_gemeinden;;e_vadrogem_d_sr_on;d;Sr on;sr_on
e_t_vadro_gemeinden;;e_vadrogem_d_sr_lv;d;Sr lv;sr_lv
e_t_vadro_gemeinden;;e_vadrogem_i_lv;i;Lv;lv
e_t_vadro_gemeinden;;e_vadrogem_i_anz_ontr;i;Anz ontr;anz_ontr
e_t_vadro_gemeinden;;e_vadrogem_i_anz_lvtr;i;Anz lvtr;anz_lvtr
e_t_vadro_gemeinden;;e_vadrogem_i_jahr;i;Jahr;jahr
e_t_vadro_gemeinden;;e_vadrogem_d_sr_wv;d;Sr wv;sr_wv
e_t_vadro_gemeinden;;e_vadrogem_i_anz_wvtr;i;Anz wvtr;anz_wvtr
e_t_vadro_gemeinden;;e_vadrogem_s_amt;s;Amt;amt;;80
e_t_vadro_gemeinden;;e_vadrogem_s_kreis;s;Kreis;kreis;;80
e_t_vadro_gemeinden;;e_vadrogem_i_pg;i;Pachtgesellschaft;pachtgesellschaft
e_t_vadro_nc;ux_vadro_nc;e_vadronc_i_rid;r;ID;rid
e_t_vadro_nc;;e_vadronc_s_nc;s;Nc;nc;;80
e_t_vadro_nc;;e_vadronc_i_ncid;i;Ncid;ncid
e_t_vadro_nc;;e_vadronc_i_jahr;i;Jahr;jahr
e_t_vadro_nc;;e_vadronc_d_sr_wv_pl;d;Sr wv pl;sr_wv_pl
e_t_vadro_nc;;e_vadronc_d_sr_lv_pl;d;Sr lv pl;sr_lv_pl
e_t_vadro_nc;;e_vadronc_d_sr_on;d;Sr on;sr_on
e_t_vadro_nc;;e_vadronc_d_sr_lv;d;Sr lv;sr_lv
e_t_vadro_nc;;e_vadronc_d_sr_wv;d;Sr wv;sr_wv
e_t_vadro_nc;;e_vadronc_i_lv;i;Lv;lv
e_t_vadro_nc;;e_vadronc_i_anz_ontr;i;Anz ontr;anz_ontr
e_t_vadro_nc;;e_vadronc_i_anz_lvtr;i;Anz lvtr;anz_lvtr
e_t_vadro_nc;;e_vadronc_i_anz_wvtr;i;Anz wvtr;anz_wvtr
e_t_vadro_pachtgesellschaften;ux_vadro_pachtgesellschaften;e_vadropg_i_rid;r;ID;rid
e_t_vadro_pachtgesellschaften;;e_vadropg_s_pgname;s;Pgname;pgname;;80
e_t_vadro_pachtgesellschaften;;e_vadropg_i_jahr;i;Jahr;jahr
)";

}  // namespace regional_test
