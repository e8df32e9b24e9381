// SELECT list of the fault table: the columns of the customer version and
// schema version, recorded in select order in the fault column registry so
// that the row readers find a column by its id.
#pragma once

#include "foundation/steuer/cqstring.h"

namespace CImport {

// Column ids of the fault table used by the fault reads.
namespace stoe_spalte {
enum : unsigned int {
    edbs_stid = 150, edbs_ggid = 151, edbs_lock = 152, edbs_namelock = 153, edbs_aenderung = 154,
    edbs_crenam = 155, edbs_credat = 156, edbs_schema = 157, edbs_netzid = 158, edbs_virtid = 159,
    edbs_jahr = 160, edbs_nummer = 161, edbs_evunummer = 162, edbs_netz_nr = 163, edbs_XU = 164,
    edbs_XL = 165, edbs_XS = 166, edbs_XE = 167, edbs_XB = 168, edbs_TA = 169, edbs_St_A = 170,
    edbs_St_B = 171, edbs_St_C = 172, edbs_RE = 173, edbs_HR = 174, edbs_HA = 175,
    edbs_closed = 176, edbs_natur = 177, edbs_vu_grup_nach_sta = 178, edbs_vdnrelevant = 179,
    edbs_old = 180, edbs_Coment = 181, edbs_pstatus = 182, edbs_hoeheregewalt = 184,
    edbs_vadroideinsatz = 185, edbs_TE = 186, edbs_vadroegebiet = 187, edbs_vadroidgservice = 188,
    edbs_vadroausfall = 189, edbs_userpruefung = 190, edbs_zeitpruefung = 191, edbs_vadrol1 = 192,
    edbs_vadrol2 = 193, edbs_vadrol3 = 194, edbs_vadrom = 195, edbs_vadroaus = 196,
    edbs_vadrot1 = 197, edbs_vadrozwang = 198, edbs_vadroueber = 199, ebds_vadrousausl = 200,
    ebds_vadroerflprobesch = 201, ebds_vadrokutastung = 202, ebds_vadrodiffschutz = 203,
    ebds_vadrobuchholz = 204, ebds_vadrossschutz = 205, ebds_vadroueberstrtrafo = 206,
    edbs_fvadromitarbeiter = 207, edbs_fvadrofomess = 208, edbs_taetigkeit = 209,
    edbs_brunvek_nr = 210, edbs_fvadrouebergriff = 211, edbs_murvask_meldestelle = 212,
    edbs_murvask_eintreffen = 213, edbs_murvask_eintreffen_vor_vu = 214,
    edbs_murvask_fehlbedienung_leitst = 215, edbs_murvask_fehlbedienung_kunde = 216,
    edbs_murvask_fehlbedienung_text = 217, edbs_murvask_bekanntgabe = 218,
    edbs_murvask_cbekanntgabe = 219, edbs_schaltversager = 220, edbs_murvask_zwangslage = 221,
    edbs_murvask_meldung = 222, edbs_murvask_kuppel = 223, edbs_murvask_ortung = 224,
    edbs_murvask_erddauer = 225, edbs_km_vubeginn = 226, edbs_km_vuende1 = 227,
    edbs_km_vuende2 = 228, edbs_km_vuende3 = 229, edbs_km_vuende = 230, edbs_km_regzentrum = 231,
    edbs_km_fehlerbeschr = 232, edbs_km_bm = 233, edbs_km_fo = 234, edbs_km_uwbemerkung = 235,
    edbs_km_anzstat = 236, edbs_km_anzkunde = 237, edbs_km_vudauer1 = 238, edbs_km_vudauer2 = 239,
    edbs_km_vudauer3 = 240, edbs_km_vudauer = 241, edbs_km_leistung = 242, edbs_km_gemeinde = 243,
    edbs_km_vugemeinde1 = 244, edbs_km_vugemeinde2 = 245, edbs_km_vugemeinde3 = 246,
    edbs_km_vugemeinde = 247, edbs_km_bemerkung = 248, edbs_km_sp10 = 249, edbs_km_sp20 = 250,
    edbs_km_sp30 = 251, edbs_km_sp110 = 252, edbs_murvask_l1 = 253, edbs_murvask_l2 = 254,
    edbs_murvask_l3 = 255, edbs_droenmel_betriebsstelle = 256, edbs_droenmel_anzahl_awe = 257,
    edbs_droenmel_anzahl_ausloesungen = 258, edbs_ausgef_zevav = 259,
    edbs_droenmel_fortimpedanz = 260, edbs_morbrinkeyleitung = 261, edbs_morbrinleitung = 262,
    edbs_suldrakkeyuw = 263, edbs_suldrakuw = 264, edbs_moausgefmw = 265, edbs_motext = 266,
    edbs_moredauswahl = 267, edbs_moart = 268, edbs_ruskel_meldestelle = 269,
    edbs_ruskel_eintreffen = 270, edbs_ruskel_bekanntgabe = 271, edbs_ruskel_cbekanntgabe = 272,
    edbs_ruskel_netzbereich = 273, edbs_huvantokeyabzweig = 277, edbs_huvantoabzweig = 278,
    edbs_huvantokeyuw = 279, edbs_huvantouw = 280, edbs_huvantoG3E_FID_UW = 281,
    edbs_huvantoG3E_FID_AB = 282, edbs_verantwortlicher = 283, edbs_huvantomailanfang = 284,
    edbs_huvantomailende = 285, edbs_huvantomailanfang_ext = 286, edbs_huvantomailende_ext = 287,
    edbs_huvantoauftragsgrund = 288, edbs_huvantokontierungstyp = 289,
    edbs_huvantokontierungsnummer = 290, edbs_huvantokontierungskokrs = 291,
    edbs_huvantoAVnummer = 292, edbs_huvantoAuftMit = 293, edbs_huvantoAuftMitId = 294,
    edbs_huvantoAuftMitTel = 295, edbs_huvantofirma = 296, edbs_huvanto_te = 297, edbs_UE = 333,
    edbs_verantwortlicherId = 525, edbs_verantwortlicherTel = 526, edbs_c40_dauer_e = 532,
    edbs_c40_dauer_de = 533, edbs_c40_zevav_de = 534, edbs_HSL_Kategorie = 540,
    edbs_aggregateinsatz = 541, edbs_keine_plausi = 542, edbs_HR_NB = 544,
    edbs_hg_verwendet = 545, edbs_verursacher = 584, edbs_huvantokontierungsbez = 585,
    edbs_St_EDFS = 586, edbs_KO = 588,
};
}  // namespace stoe_spalte

// "SELECT " + the fault columns + " FROM " + tabelle (empty: the fault
// table, and the fault id qualified with its name); no WHERE, no ";".
// Rebuilds the fault column registry.
CQString selectStoerung(const CQString& tabelle);

// Index of the last fault column of the last select list (entries - 1).
int gib_stoe_letzte_spalte();

}  // namespace CImport
