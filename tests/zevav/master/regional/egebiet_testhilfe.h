// Shared helpers of the earth-fault area, import and lease-company tests: the
// description of the regional tables, their CREATE statements (SQLite and
// MariaDB alike), and report years held in memory (a loaded network with
// one fault per year).
#pragma once

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace regional_test {

inline const char* const kRegionalbeschreibung = R"(edbt_vadro_egebiet;ux_egebiet;edbe_stid;r;ID;stid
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

inline const char* const kEgebietTabelle =
    "CREATE TABLE ux_egebiet (stid INTEGER PRIMARY KEY, jahr INTEGER, nummer VARCHAR(40), "
    "egebiet VARCHAR(80), netz_nr VARCHAR(20), anzlv INTEGER, srlv DOUBLE, sron DOUBLE, anzstat INTEGER, "
    "kabel DOUBLE, ltg DOUBLE, srwv DOUBLE, srlv_pl DOUBLE, srwv_pl DOUBLE)";
inline const char* const kGemeindeTabelle =
    "CREATE TABLE ux_vadro_gemeinden (id INTEGER PRIMARY KEY, gemeinde VARCHAR(80), sap_tp VARCHAR(80), "
    "sr_wv_pl DOUBLE, sr_lv_pl DOUBLE, sr_on DOUBLE, sr_lv DOUBLE, lv INTEGER, anz_ontr INTEGER, "
    "anz_lvtr INTEGER, jahr INTEGER, sr_wv DOUBLE, anz_wvtr INTEGER, amt VARCHAR(80), kreis VARCHAR(80), "
    "pachtgesellschaft INTEGER)";
inline const char* const kNcTabelle =
    "CREATE TABLE ux_vadro_nc (rid INTEGER PRIMARY KEY, nc VARCHAR(80), ncid INTEGER, jahr INTEGER, "
    "sr_wv_pl DOUBLE, sr_lv_pl DOUBLE, sr_on DOUBLE, sr_lv DOUBLE, sr_wv DOUBLE, lv INTEGER, "
    "anz_ontr INTEGER, anz_lvtr INTEGER, anz_wvtr INTEGER)";
inline const char* const kGserviceTabelle =
    "CREATE TABLE ux_gservice (stid INTEGER PRIMARY KEY, servicegrp VARCHAR(80), gservice VARCHAR(80))";
inline const char* const kPachtTabelle =
    "CREATE TABLE ux_vadro_pachtgesellschaften (rid INTEGER PRIMARY KEY, pgname VARCHAR(80), jahr INTEGER)";

// The years count as report years of the loaded faults while it lives.
class CBekannteJahre {
public:
    explicit CBekannteJahre(std::initializer_list<unsigned> jahre)
    {
        leere();
        for (unsigned jahr : jahre) {
            gib_netzjahre_aenderbar().insert(jahr);
            auto netz = std::make_shared<CGGDatensatz>();
            netz->schluessel.jahr = jahr;
            netz->schluessel.evunummer = CQString("100");
            netz->schluessel.netz_nr = CQString("1");
            netz->fschema = 1;
            gib_netzliste().push_back(netz);
            auto st = std::make_unique<CStoerung>(1, 2);
            st->setze_gg(netz);
            gib_alle_stoerungen().push_back(st.get());
            fstoerungen.push_back(std::move(st));
        }
    }
    ~CBekannteJahre()
    {
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        leere();
    }
    CBekannteJahre(const CBekannteJahre&) = delete;
    CBekannteJahre& operator=(const CBekannteJahre&) = delete;

private:
    static void leere()
    {
        leere_netze();
        gib_netzjahre_aenderbar().clear();
    }
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace regional_test
