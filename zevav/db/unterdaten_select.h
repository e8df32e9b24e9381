// SELECT statements of the sub-records of faults: fault locations,
// supply-interruption stages and protection operations, for the whole table
// (fault list) or for one fault. selectFE and selectVU record the columns
// they select in the registries of spaltenregister.h.
#pragma once

#include "foundation/steuer/cqstring.h"

// Column ids of edbt_fehl, edbt_vu and e_t_schutz (data dictionary).
namespace CUnterdatenSpalten {
enum EFehl : unsigned int {
    edbf_feid = 334, edbf_stid = 335, edbf_fenum = 336, edbf_FE = 337, edbf_RAB = 338,
    edbf_ED = 339, edbf_EI = 340, edbf_VDEW_D = 341, edbf_BMkenn = 342, edbf_BMname = 343,
    edbf_schadennr = 344, edbf_ltgtyp = 345, edbf_ltglaenge = 346, edbf_uwsw = 347,
    edbf_zwischenstat = 348, edbf_undstat = 349, edbf_netzgrp = 350, edbf_stkabk = 351,
    edbf_stknam = 352, edbf_ort = 353, edbf_strasse = 354, edbf_strategie = 355,
    edbf_schaden1 = 356, edbf_anzschaden1 = 361, edbf_jahrschaden1 = 535,
    edbf_huvanto_bezirk = 366, edbf_huvanto_gemeinde = 367, edbf_huvanto_nr = 368,
    edbf_huvanto_bez = 369, edbf_huvanto_text = 370, edbf_huvanto_kabeltyp = 371,
    edbf_huvanto_kabelfirma = 372, edbf_huvanto_kabelbjahr = 373, edbf_huvanto_G3E_FID = 374,
    edbf_huvanto_mast = 375, edbf_huvanto_mast1 = 376, edbf_huvanto_mast2 = 377,
    edbf_feldnamen1 = 378, edbf_feldnamen12 = 379, edbf_feldnamen2 = 380,
    edbf_feldnamen22 = 381, edbf_anzahl_awe = 382, edbf_anzahl_ausl = 383,
    edbf_fimpedanz = 384, edbf_phase_l1 = 385, edbf_phase_l2 = 386, edbf_phase_l3 = 387,
    edbf_phase_n = 388, edbf_diffschutz = 389, edbf_ssschutz = 390, edbf_buchholz = 391,
    edbf_generalanregung = 392, edbf_ueberstr = 393, edbf_feldnamen3 = 520,
    edbf_feldnamen32 = 521, edbf_anzahl_ausl1 = 522, edbf_anzahl_ausl2 = 523,
    edbf_anzahl_ausl3 = 524, edbf_meldnum = 570, edbf_schutz_aus = 571, edbf_schutz_t1 = 572,
    edbf_schutz_zwang = 573, edbf_schutz_ueber = 574, edbf_schutz_usausl = 575,
    edbf_schutz_erflprobesch = 576, edbf_schutz_awe = 577, edbf_schutz_fehlerorter = 578,
    edbf_schutz_uebergriff = 579, edbf_gemeinde = 580, edbf_gemeindeschluessel = 581,
    edbf_plz = 582, edbf_FE_EDFS = 587,
};
// Damage slot n (1 to 5) of the three damage column groups.
constexpr unsigned int edbf_schaden(int n) { return edbf_schaden1 + static_cast<unsigned>(n - 1); }
constexpr unsigned int edbf_anzschaden(int n) { return edbf_anzschaden1 + static_cast<unsigned>(n - 1); }
constexpr unsigned int edbf_jahrschaden(int n) { return edbf_jahrschaden1 + static_cast<unsigned>(n - 1); }

enum EVu : unsigned int {
    edbv_vuid = 396, edbv_stid = 397, edbv_vunum = 398, edbv_beginn = 399, edbv_ende = 400,
    edbv_RN1 = 401, edbv_RO1 = 402, edbv_RN2 = 403, edbv_RO2 = 404, edbv_RT = 405,
    edbv_RO3 = 406, edbv_RN4 = 407, edbv_RO4 = 408, edbv_msmstrafo = 409,
    edbv_vdnrelevant = 410, edbv_statid = 411, edbv_statnam = 412,
    edbv_droenmel_station_text = 413, edbv_uw = 414, edbv_abgang = 415, edbv_gemeinde = 416,
    edbv_lvname = 417, edbv_gemeindeschl = 418, edbv_spg = 419, edbv_G3E_FID = 420,
    edbv_schaltnr = 421, edbv_NLS_VUID = 422, edbv_RT_berechnet = 423, edbv_tyvok_area = 424,
    edbv_energie = 425, edbv_lvnum = 527, edbv_tsnum = 528, edbv_tstyp = 529, edbv_lvart = 530,
    edbv_trafotyp = 531, edbv_werkslast = 543, edbv_betroffene_nb = 545,
    // The eight class counts from 546 and their minutes from 554, in the
    // order r_s, r_i, r_l, k_e, k_h, k_g, k_l, k_s.
    edbv_rt_r_s = 546, edbv_rt_r_s_min = 554,
};

enum ESchutz : unsigned int { ei_sz_i_rid = 850, ei_sz_i_storid = 851 };
}  // namespace CUnterdatenSpalten

namespace CImport {

// Fault locations. All faults: "SELECT feid, <table>.stid, ... FROM <table>"
// (the caller orders). One fault: "... WHERE (stid=<id>) ORDER BY feid;".
CQString selectFE(bool eineStoerung, int stoerungsId);
// Stages. All faults: up to " FROM <table>"; one fault: " WHERE (stid=<id>)"
// (the caller appends the ordering in both forms).
CQString selectVU(bool eineStoerung, int stoerungsId);
// Protection operations of all faults: the columns of the description of
// e_t_schutz in its order (link columns table-qualified), up to " FROM".
// Empty without that description.
CQString selectSchutz();

}  // namespace CImport
