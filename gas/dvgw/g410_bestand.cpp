/*
 * Adds up the gas nets held in memory into four stock records for one year and one operator: house
 * connections, lines up to 16 bar, lines above 16 bar, and technical plants. Each summing function
 * gives the shared template summiere a filter on the pressure stage and a lambda that adds one
 * net; the template resets the record, picks the nets, checks them and counts them. The ermittle
 * functions do the same but return a new record. Callers have to look at fnetzfehler and
 * fdvgw_fehler before using the sums, because a faulty net ends the walk with partial sums.
 */
#include "gas/dvgw/g410_bestand.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include <limits>
#include <vector>

namespace {

// Unset values and columns the net does not hold read as 0.
double wert_d(const CGasNetz& netz, int spalte) { return netz.gib_double(spalte, false); }

// Whole-number sums stop at the limits of int32 instead of wrapping round.
void addiere(int32_t& summe, long long wert)
{
    // The sum is formed in 64 bits, so it can be compared with the limits before it is narrowed.
    // Example: 2147483647 plus 5 gives 2147483652 and is stored as 2147483647; a plain int32
    // addition would overflow, which is undefined for signed numbers.
    const long long neu = static_cast<long long>(summe) + wert;
    if (neu > std::numeric_limits<int32_t>::max())
        summe = std::numeric_limits<int32_t>::max();
    else if (neu < std::numeric_limits<int32_t>::min())
        summe = std::numeric_limits<int32_t>::min();
    else
        summe = static_cast<int32_t>(neu);
}

void addiere_i(int32_t& summe, const CGasNetz& netz, int spalte) { addiere(summe, netz.gib_uint(spalte, false)); }

// Resets the record, then walks the nets in memory: those of the year, the
// operator and a stage that nimmt accepts are checked and added.
template <class Bestand, class Nimmt, class Addiere>
Bestand& summiere(Bestand& bestand, int jahr, const CQString& betriebsnummer, Nimmt nimmt, Addiere addiere_netz)
{
    // Clears sums, counter and flags, so a record can be used again without carrying over the last
    // result.
    bestand = Bestand{};
    bestand.fjahr = jahr;
    const std::vector<CGasNetz*> netze = CGasNetze::gib_netzliste();
    for (CGasNetz* netz : netze) {
        if (!netz) continue;
        const CGasSchluessel schluessel = netz->gib_schluessel();
        // The selection comes before the check, so a faulty net of another year, operator or stage
        // cannot block this report.
        if (schluessel.gib_jahr() != jahr || schluessel.gib_evunummer() != betriebsnummer ||
            !nimmt(schluessel.gib_druckstufe()))
            continue;
        CQString meldungen;
        // True means that the net is faulty. The message text is not passed on; the caller learns
        // of the fault only through fnetzfehler.
        if (plausi_dvgw_netz(*netz, meldungen)) {
            bestand.fnetzfehler = true;
            // Ends at the first faulty net. The record then holds the sums of the nets before it,
            // and fdvgw_fehler has not been worked out, so fnetzfehler has to be tested first.
            return bestand;
        }
        addiere_netz(bestand, *netz, schluessel.gib_druckstufe());
        ++bestand.fanzahl_netze;
    }
    // Without any net there is nothing to report.
    bestand.fdvgw_fehler = bestand.fanzahl_netze == 0;
    return bestand;
}

// The stage numbers used in this file: 0 and 1 are up to 100 mbar, 2 up to 1 bar, 3 up to 5 bar, 4
// up to 16 bar and 5 above 16 bar. Stages 0 and 1 share one band in the reports, so both have to
// be accepted here.
bool bis_100_mbar(int stufe) { return stufe == 0 || stufe == 1; }

} // namespace

// House connections, without the nets of stages 4 and 5, since the record has no pressure field
// above 5 bar. Lengths are added as double, counts through addiere with its limits.
BestandHA& summiere_bestand_ha(BestandHA& bestand, int jahr, const CQString& betriebsnummer)
{
    return summiere(
        bestand, jahr, betriebsnummer, [](int stufe) { return stufe != 4 && stufe != 5; },
        [](BestandHA& b, const CGasNetz& n, int stufe) {
            // The columns are named after 25 and 50, the fields after 32 and 63; they belong
            // together in ascending order, the smallest class first. Each class has a length and a
            // count that must come from the same class.
            b.BHA_DN_KM_LE_DN32 += wert_d(n, e_gn_d_lhadn25);
            addiere_i(b.BHA_DN_ANZ_LE_DN32, n, e_gn_i_ahadn25);
            b.BHA_DN_KM_GT_DN32_LE_DN63 += wert_d(n, e_gn_d_lhadn25_50);
            addiere_i(b.BHA_DN_ANZ_GT_DN32_LE_DN63, n, e_gn_i_ahadn25_50);
            b.BHA_DN_KM_GT_DN63 += wert_d(n, e_gn_d_lhadn50);
            addiere_i(b.BHA_DN_ANZ_GT_DN63, n, e_gn_i_ahadn50);
            addiere_i(b.BHA_DN_ANZ_UNBEKANNT, n, e_gn_i_ahadnx);
            b.BHA_DN_KM_UNBEKANNT += wert_d(n, e_gn_d_lhadnx);
            b.BHA_WS_PVC += wert_d(n, e_gn_d_lhapvc);
            b.BHA_WS_PE_SONSTIGE += wert_d(n, e_gn_d_lhape_sonst);
            b.BHA_WS_PE80 += wert_d(n, e_gn_d_lhape80);
            b.BHA_WS_PE100 += wert_d(n, e_gn_d_lhape100);
            b.BHA_WS_PEX += wert_d(n, e_gn_d_lhape_x);
            b.BHA_WS_KS_ANDERE += wert_d(n, e_gn_d_lhakunstst);
            b.BHA_WS_ST += wert_d(n, e_gn_d_lhastahl);
            b.BHA_WS_GGG += wert_d(n, e_gn_d_lhaggg);
            b.BHA_WS_UNBEKANNT += wert_d(n, e_gn_d_lhawerkstoffx);

            // A net has one stage, so its whole number and length of house connections go into a
            // single pressure band. Example: a stage 2 net with 40 connections and a length of 1.5
            // adds 40 and 1.5 to the band from 100 mbar to 1 bar.
            const long long anzahl = static_cast<long long>(n.gib_anzahl_ha());
            const double laenge = n.gib_laenge_ha_dn();
            if (bis_100_mbar(stufe)) {
                addiere(b.BHA_MOP_ANZ_LE_100MBAR, anzahl);
                b.BHA_MOP_KM_LE_100MBAR += laenge;
            } else if (stufe == 2) {
                addiere(b.BHA_MOP_ANZ_GT_100MBAR_LE_1BAR, anzahl);
                b.BHA_MOP_KM_GT_100MBAR_LE_1BAR += laenge;
            } else {
                // Stages 4 and 5 were already filtered out, so stage 3 ends up here. If the filter
                // is ever widened, this branch would take the new stages as well.
                addiere(b.BHA_MOP_ANZ_GT_1BAR_LE_5BAR, anzahl);
                b.BHA_MOP_KM_GT_1BAR_LE_5BAR += laenge;
            }

            // The same lengths once more, split by decade of construction; lengths without a known
            // year have their own field, so they are not lost.
            b.BHA_BJ_UNBEKANNT += wert_d(n, e_gn_d_lhabaujahrx);
            b.BHA_BJ_LT_1920 += wert_d(n, e_gn_d_lha1920);
            b.BHA_BJ_1920_1929 += wert_d(n, e_gn_d_lha1920_1929);
            b.BHA_BJ_1930_1939 += wert_d(n, e_gn_d_lha1930_1939);
            b.BHA_BJ_1940_1949 += wert_d(n, e_gn_d_lha1940_1949);
            b.BHA_BJ_1950_1959 += wert_d(n, e_gn_d_lha1950_1959);
            b.BHA_BJ_1960_1969 += wert_d(n, e_gn_d_lha1960_1969);
            b.BHA_BJ_1970_1979 += wert_d(n, e_gn_d_lha1970_1979);
            b.BHA_BJ_1980_1989 += wert_d(n, e_gn_d_lha1980_1989);
            b.BHA_BJ_1990_1999 += wert_d(n, e_gn_d_lha1990_1999);
            b.BHA_BJ_2000_2009 += wert_d(n, e_gn_d_lha2000_2009);
            b.BHA_BJ_2010_2019 += wert_d(n, e_gn_d_lha2010_2019);
            b.BHA_BJ_2020_2029 += wert_d(n, e_gn_d_lha2020_2029);
        });
}

BestandDsoLe16bar& summiere_bestand_dso_le16bar(BestandDsoLe16bar& bestand, int jahr,
                                                const CQString& betriebsnummer)
{
    // Accepts whatever is not stage 5. Together with the filter of summiere_bestand_dso_gt16bar
    // this places each net in exactly one of the two line records.
    return summiere(
        bestand, jahr, betriebsnummer, [](int stufe) { return stufe != 5; },
        [](BestandDsoLe16bar& b, const CGasNetz& n, int stufe) {
            // The pressure split is not stored in columns: the total length of the net goes to the
            // band of its stage. There is no closing else, so a length reaches a band only for the
            // stages 0 to 4.
            const double laenge = n.gib_laenge_dn();
            if (bis_100_mbar(stufe))
                b.DSO_MOP_LE_100MBAR += laenge;
            else if (stufe == 2)
                b.DSO_MOP_GT_100MBAR_LE_01BAR += laenge;
            else if (stufe == 3)
                b.DSO_MOP_GT_01BAR_LE_05BAR += laenge;
            else if (stufe == 4)
                b.DSO_MOP_GT_05BAR_LE_16BAR += laenge;

            b.DSO_DN_UNBEKANNT += wert_d(n, e_gn_d_ldnx);
            b.DSO_DN_LE_0100MM += wert_d(n, e_gn_d_ldn100);
            b.DSO_DN_GT_0100MM_LE_0200MM += wert_d(n, e_gn_d_ldn100_200);
            b.DSO_DN_GT_0200MM_LE_0350MM += wert_d(n, e_gn_d_ldn200_350);
            b.DSO_DN_GT_0350MM_LE_0500MM += wert_d(n, e_gn_d_ldn350_500);
            b.DSO_DN_GT_0500MM_LE_0700MM += wert_d(n, e_gn_d_ldn500_700);
            b.DSO_DN_GT_0700MM_LE_1000MM += wert_d(n, e_gn_d_ldn700_1000);
            b.DSO_WS_UNBEKANNT += wert_d(n, e_gn_d_lwerkstoffx);
            b.DSO_WS_PVC += wert_d(n, e_gn_d_lpvc);
            b.DSO_WS_PE80 += wert_d(n, e_gn_d_lpe80);
            b.DSO_WS_PE100 += wert_d(n, e_gn_d_lpe100);
            b.DSO_WS_PEX += wert_d(n, e_gn_d_lpe_x);
            b.DSO_WS_PESONSTIGE += wert_d(n, e_gn_d_lpe_sonst);
            // The steel columns ending in _m feed the fields with KKS, those ending in _o the
            // fields without. The names differ by one letter only, so take care when changing
            // these lines.
            b.DSO_WS_ST_PE_KKS += wert_d(n, e_gn_d_lst_pe_m);
            b.DSO_WS_ST_BIT_KKS += wert_d(n, e_gn_d_lst_bit_m);
            b.DSO_WS_ST_PE += wert_d(n, e_gn_d_lst_pe_o);
            b.DSO_WS_ST_BIT += wert_d(n, e_gn_d_lst_bit_o);
            b.DSO_WS_GGG += wert_d(n, e_gn_d_lggg);
            b.DSO_WS_GG_SAN += wert_d(n, e_gn_d_lgg_beh);
            b.DSO_WS_GG += wert_d(n, e_gn_d_lgg_unbeh);
            b.DSO_WS_AND_KUNST += wert_d(n, e_gn_d_lkunstst);
            b.DSO_BJ_UNBEKANNT += wert_d(n, e_gn_d_lbaujahrx);
            b.DSO_BJ_LT_1920 += wert_d(n, e_gn_d_l1920);
            b.DSO_BJ_1920_1929 += wert_d(n, e_gn_d_l1920_1929);
            b.DSO_BJ_1930_1939 += wert_d(n, e_gn_d_l1930_1939);
            b.DSO_BJ_1940_1949 += wert_d(n, e_gn_d_l1940_1949);
            b.DSO_BJ_1950_1959 += wert_d(n, e_gn_d_l1950_1959);
            b.DSO_BJ_1960_1969 += wert_d(n, e_gn_d_l1960_1969);
            b.DSO_BJ_1970_1979 += wert_d(n, e_gn_d_l1970_1979);
            b.DSO_BJ_1980_1989 += wert_d(n, e_gn_d_l1980_1989);
            b.DSO_BJ_1990_1999 += wert_d(n, e_gn_d_l1990_1999);
            b.DSO_BJ_2000_2009 += wert_d(n, e_gn_d_l2000_2009);
            b.DSO_BJ_2010_2019 += wert_d(n, e_gn_d_l2010_2019);
            b.DSO_BJ_2020_2029 += wert_d(n, e_gn_d_l2020_2029);
        });
}

BestandDsoGt16bar& summiere_bestand_dso_gt16bar(BestandDsoGt16bar& bestand, int jahr,
                                                const CQString& betriebsnummer)
{
    // Only stage 5. This single stage covers everything above 16 bar, so the lambda ignores the
    // stage number and the finer pressure bands come from columns of the net itself.
    return summiere(
        bestand, jahr, betriebsnummer, [](int stufe) { return stufe == 5; },
        [](BestandDsoGt16bar& b, const CGasNetz& n, int) {
            b.DSOGT16_MOP_GT_016BAR_LE_025BAR += wert_d(n, e_gn_d_l16_25);
            b.DSOGT16_MOP_GT_025BAR_LE_035BAR += wert_d(n, e_gn_d_l25_35);
            b.DSOGT16_MOP_GT_035BAR_LE_045BAR += wert_d(n, e_gn_d_l35_45);
            b.DSOGT16_MOP_GT_045BAR_LE_055BAR += wert_d(n, e_gn_d_l45_55);
            b.DSOGT16_MOP_GT_055BAR_LE_065BAR += wert_d(n, e_gn_d_l55_65);
            b.DSOGT16_MOP_GT_065BAR_LE_075BAR += wert_d(n, e_gn_d_l65_75);
            b.DSOGT16_MOP_GT_075BAR_LE_085BAR += wert_d(n, e_gn_d_l75_85);
            b.DSOGT16_MOP_GT_085BAR_LE_095BAR += wert_d(n, e_gn_d_l85_95);
            b.DSOGT16_MOP_GT_095BAR_LE_100BAR += wert_d(n, e_gn_d_l95_100);
            b.DSOGT16_MOP_GT_100BAR += wert_d(n, e_gn_d_l100);
            b.DSOGT16_DN_UNBEKANNT += wert_d(n, e_gn_d_ldnx);
            b.DSOGT16_DN_LE_0100MM += wert_d(n, e_gn_d_ldn100);
            b.DSOGT16_DN_GT_0100MM_LE_0200MM += wert_d(n, e_gn_d_ldn100_200);
            b.DSOGT16_DN_GT_0200MM_LE_0350MM += wert_d(n, e_gn_d_ldn200_350);
            b.DSOGT16_DN_GT_0350MM_LE_0500MM += wert_d(n, e_gn_d_ldn350_500);
            b.DSOGT16_DN_GT_0500MM_LE_0700MM += wert_d(n, e_gn_d_ldn500_700);
            b.DSOGT16_DN_GT_0700MM_LE_1000MM += wert_d(n, e_gn_d_ldn700_1000);
            // This record has its own field for pipes above DN 1000, read from a column that the
            // record up to 16 bar does not use.
            b.DSOGT16_DN_GT_1000MM += wert_d(n, e_gn_d_ldn1000);
            b.DSOGT16_WS_UNBEKANNT += wert_d(n, e_gn_d_lwerkstoffx);
            // The column lkunstst goes into the field for other PE here, while the record up to 16
            // bar puts it into other plastics.
            b.DSOGT16_WS_PE_ANDERE += wert_d(n, e_gn_d_lkunstst);
            b.DSOGT16_WS_ST_PE_KKS += wert_d(n, e_gn_d_lst_pe_m);
            b.DSOGT16_WS_ST_PE += wert_d(n, e_gn_d_lst_pe_o);
            b.DSOGT16_WS_ST_BIT_KKS += wert_d(n, e_gn_d_lst_bit_m);
            b.DSOGT16_WS_ST_BIT += wert_d(n, e_gn_d_lst_bit_o);
            b.DSOGT16_BJ_UNBEKANNT += wert_d(n, e_gn_d_lbaujahrx);
            b.DSOGT16_BJ_LT_1920 += wert_d(n, e_gn_d_l1920);
            b.DSOGT16_BJ_1920_1929 += wert_d(n, e_gn_d_l1920_1929);
            b.DSOGT16_BJ_1930_1939 += wert_d(n, e_gn_d_l1930_1939);
            b.DSOGT16_BJ_1940_1949 += wert_d(n, e_gn_d_l1940_1949);
            b.DSOGT16_BJ_1950_1959 += wert_d(n, e_gn_d_l1950_1959);
            b.DSOGT16_BJ_1960_1969 += wert_d(n, e_gn_d_l1960_1969);
            b.DSOGT16_BJ_1970_1979 += wert_d(n, e_gn_d_l1970_1979);
            b.DSOGT16_BJ_1980_1989 += wert_d(n, e_gn_d_l1980_1989);
            b.DSOGT16_BJ_1990_1999 += wert_d(n, e_gn_d_l1990_1999);
            b.DSOGT16_BJ_2000_2009 += wert_d(n, e_gn_d_l2000_2009);
            b.DSOGT16_BJ_2010_2019 += wert_d(n, e_gn_d_l2010_2019);
            b.DSOGT16_BJ_2020_2029 += wert_d(n, e_gn_d_l2020_2029);
        });
}

BestandGasTechnischeAnlagen& summiere_bestand_gta(BestandGasTechnischeAnlagen& bestand, int jahr,
                                                  const CQString& betriebsnummer)
{
    // Plants are reported for all stages, so the filter accepts each net; the stage only decides
    // below which field some of the counts go to.
    return summiere(
        bestand, jahr, betriebsnummer, [](int) { return true; },
        [](BestandGasTechnischeAnlagen& b, const CGasNetz& n, int stufe) {
            addiere_i(b.BGA_ARMAT_FS, n, e_gn_i_amat_fern);
            addiere_i(b.BGA_ARMAT_NFS, n, e_gn_i_amat_nfern);
            addiere_i(b.BGA_ARMAT_FS_NFS, n, e_gn_i_amat_bfern);
            addiere_i(b.BGA_ARMAT_SONSTIGE, n, e_gn_i_amat_sonst);
            addiere_i(b.BGA_MOLCHSTAT_FEST, n, e_gn_i_molch_fest);
            addiere_i(b.BGA_MOLCHSTAT_TEMP, n, e_gn_i_molch_temp);
            addiere_i(b.BGA_VERDICHT_ANL_ANZ, n, e_gn_i_verdanla_anz);
            // Shaft power, like the working gas volume further down, is a decimal value and is
            // added as double; the plants themselves are whole numbers with the int32 limit.
            b.BGA_VERDICHT_WELLENLEISTUNG += wert_d(n, e_gn_d_verd_leistung);
            addiere_i(b.BGA_VERDICHT_EINH_ANZ, n, e_gn_i_verdeinh_anz);
            addiere_i(b.BGA_BIO_KE_LE_350M3H, n, e_gn_i_bio_350);
            addiere_i(b.BGA_BIO_KE_GT_350M3H_LT_700M3H, n, e_gn_i_bio_350_700);
            addiere_i(b.BGA_BIO_KE_GT_700M3H, n, e_gn_i_bio_700);
            addiere_i(b.BGA_EGT_LT_100M3H, n, e_gn_i_etank_100);
            addiere_i(b.BGA_EGT_GE_100M3H_LE_300M3H, n, e_gn_i_etank_100_300);
            addiere_i(b.BGA_EGT_GT_300M3H, n, e_gn_i_etank_300);
            addiere_i(b.BGA_EGS_HR_KAV, n, e_gn_i_speich_kav);
            addiere_i(b.BGA_EGS_HR_BW_FELS, n, e_gn_i_speich_bergk);
            addiere_i(b.BGA_EGS_PR_AQUIFER, n, e_gn_i_speich_aquif);
            addiere_i(b.BGA_EGS_PR_ERSCH_CH, n, e_gn_i_speich_kohle);
            addiere_i(b.BGA_EGS_BH_SCHEIBE, n, e_gn_i_speich_schei);
            addiere_i(b.BGA_EGS_BH_KUGEL, n, e_gn_i_speich_kugel);
            addiere_i(b.BGA_EGS_BH_ROEHRE, n, e_gn_i_speich_roehre);
            b.BGA_EGS_MAX_AGV += wert_d(n, e_gn_d_speich_vol);
            addiere_i(b.BGA_EGS_ANZ_PROD_BOHR, n, e_gn_i_speich_bohr);
            addiere_i(b.BGA_EGS_ANZ_BEOB_BOHR, n, e_gn_i_speich_beob);

            // The same column is added to one of three fields depending on the stage. Nets of
            // stages 4 and 5 add nothing here, as the chain has no branch for them.
            if (bis_100_mbar(stufe))
                addiere_i(b.BGA_GDR_HDRG_MOP_LE_100MBAR, n, e_gn_i_hdruck);
            else if (stufe == 2)
                addiere_i(b.BGA_GDR_HDRG_MOP_GT_100MBAR_LE_1BAR, n, e_gn_i_hdruck);
            else if (stufe == 3)
                addiere_i(b.BGA_GDR_HDRG_MOP_GT_1BAR_LE_5BAR, n, e_gn_i_hdruck);
            // Stands outside the chain on purpose of the sum: meters are added for nets of any
            // stage.
            addiere_i(b.BGA_GDR_GZ, n, e_gn_i_zaehler);

            // Regulating, measuring and combined plants are split into three bands: stage 5, stage
            // 4 and the rest up to 5 bar. Example: a stage 3 net with two regulating plants adds 2
            // to BGA_GDRA_OEFF_LE_5BAR. The three columns have to stay in the same band in each
            // branch.
            if (stufe == 5) {
                addiere_i(b.BGA_GDRA_OEFF_GT_16BAR, n, e_gn_i_regelanlage);
                addiere_i(b.BGA_GMA_OEFF_GT_16BAR, n, e_gn_i_messanlage);
                addiere_i(b.BGA_KOMBI_OEFF_GT_16BAR, n, e_gn_i_zdruck);
            } else if (stufe == 4) {
                addiere_i(b.BGA_GDRA_OEFF_GT_5BAR_LE_16BAR, n, e_gn_i_regelanlage);
                addiere_i(b.BGA_GMA_OEFF_GT5BAR_LE_16BAR, n, e_gn_i_messanlage);
                addiere_i(b.BGA_KOMBI_OEFF_GT5BAR_LE_16BAR, n, e_gn_i_zdruck);
            } else {
                addiere_i(b.BGA_GDRA_OEFF_LE_5BAR, n, e_gn_i_regelanlage);
                addiere_i(b.BGA_GMA_OEFF_LE_5BAR, n, e_gn_i_messanlage);
                addiere_i(b.BGA_KOMBI_OEFF_LE_5BAR, n, e_gn_i_zdruck);
            }

            addiere_i(b.BGA_BIO_KE_FLUESSIG_GAS, n, e_gn_i_bio_fluessig);
            addiere_i(b.BGA_BIO_KE_LUFT, n, e_gn_i_bio_luft);
            addiere_i(b.BGA_BIO_KE_SONSTIGES, n, e_gn_i_bio_sonst);
        });
}

// The summing function returns a reference to the local record; returning by value copies it out
// before the local one is destroyed. Changing the return type to a reference would leave the
// caller with a dead object.
BestandHA ermittle_bestand_ha(int jahr, const CQString& betriebsnummer)
{
    BestandHA bestand;
    return summiere_bestand_ha(bestand, jahr, betriebsnummer);
}

// Same pattern for the lines up to 16 bar. The error flags travel inside the returned record, so
// an empty or broken-off sum is recognised only by testing them.
BestandDsoLe16 ermittle_bestand_dso_le16(int jahr, const CQString& betriebsnummer)
{
    BestandDsoLe16 bestand;
    return summiere_bestand_dso_le16bar(bestand, jahr, betriebsnummer);
}

BestandDsoGt16 ermittle_bestand_dso_gt16(int jahr, const CQString& betriebsnummer)
{
    BestandDsoGt16 bestand;
    return summiere_bestand_dso_gt16bar(bestand, jahr, betriebsnummer);
}

// The record comes back with fdvgw_fehler set only if the operator has no net at all in that year,
// because this sum filters out no stage.
BestandGTA ermittle_bestand_gta(int jahr, const CQString& betriebsnummer)
{
    BestandGTA bestand;
    return summiere_bestand_gta(bestand, jahr, betriebsnummer);
}
