// The G 410 inventory totals: for one report year and operator number the
// sums of the loaded gas nets' inventory values, one plain record per
// inventory report (house connections up to 5 bar, pipelines up to and
// above 16 bar, gas technical installations). Each value field is named
// after the payload element it feeds.
//
// A net counts when its key has the report year, exactly the operator
// number (text comparison: "0815" is not "815") and a pressure stage that
// the report takes. Every counted net first passes its DVGW rule check; the
// first net that breaks a rule ends the summing with fdvgw_fehler set (the
// fields then hold the sums of the nets before it). Unset values (99999999)
// and columns the net does not hold add 0.
//
// A record with fdvgw_fehler set must not be sent. That is also so when no
// net of the year and operator was found (fanzahl_netze 0): a report of
// zeros would overwrite the operator's inventory at the DVGW. The sender
// tells the two cases apart by fnetzfehler.
//
// GUI thread; the nets in memory are read without a lock.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>

// House connections up to 5 bar: nets of every pressure stage but 4 and 5.
struct BestandHA {
    bool fdvgw_fehler = true;
    int32_t fjahr = 0;
    double BHA_DN_KM_LE_DN32 = 0;
    int32_t BHA_DN_ANZ_LE_DN32 = 0;
    double BHA_DN_KM_GT_DN32_LE_DN63 = 0;
    int32_t BHA_DN_ANZ_GT_DN32_LE_DN63 = 0;
    double BHA_DN_KM_GT_DN63 = 0;
    int32_t BHA_DN_ANZ_GT_DN63 = 0;
    int32_t BHA_DN_ANZ_UNBEKANNT = 0;
    double BHA_DN_KM_UNBEKANNT = 0;
    double BHA_WS_PVC = 0;
    double BHA_WS_PE_SONSTIGE = 0;
    double BHA_WS_PE80 = 0;
    double BHA_WS_PE100 = 0;
    double BHA_WS_PEX = 0;
    double BHA_WS_KS_ANDERE = 0;
    double BHA_WS_ST = 0;
    double BHA_WS_GGG = 0;
    double BHA_WS_UNBEKANNT = 0;
    // The net's number and length of house connections, by its pressure
    // stage: 0 and 1, 2, any other.
    int32_t BHA_MOP_ANZ_LE_100MBAR = 0;
    int32_t BHA_MOP_ANZ_GT_100MBAR_LE_1BAR = 0;
    int32_t BHA_MOP_ANZ_GT_1BAR_LE_5BAR = 0;
    double BHA_MOP_KM_LE_100MBAR = 0;
    double BHA_MOP_KM_GT_100MBAR_LE_1BAR = 0;
    double BHA_MOP_KM_GT_1BAR_LE_5BAR = 0;
    double BHA_BJ_UNBEKANNT = 0;
    double BHA_BJ_LT_1920 = 0;
    double BHA_BJ_1920_1929 = 0;
    double BHA_BJ_1930_1939 = 0;
    double BHA_BJ_1940_1949 = 0;
    double BHA_BJ_1950_1959 = 0;
    double BHA_BJ_1960_1969 = 0;
    double BHA_BJ_1970_1979 = 0;
    double BHA_BJ_1980_1989 = 0;
    double BHA_BJ_1990_1999 = 0;
    double BHA_BJ_2000_2009 = 0;
    double BHA_BJ_2010_2019 = 0;
    double BHA_BJ_2020_2029 = 0;
    // Nets summed.
    int32_t fanzahl_netze = 0;
    // A net broke a DVGW rule (also when it was the first one).
    bool fnetzfehler = false;
};

// Pipelines up to 16 bar: nets of every pressure stage but 5.
struct BestandDsoLe16bar {
    bool fdvgw_fehler = true;
    int32_t fjahr = 0;
    // The net's pipeline length by its pressure stage 0 and 1, 2, 3, 4; a
    // net of another stage (groups 9, 11, 12, 13) adds to no MOP field.
    double DSO_MOP_LE_100MBAR = 0;
    double DSO_MOP_GT_100MBAR_LE_01BAR = 0;
    double DSO_MOP_GT_01BAR_LE_05BAR = 0;
    double DSO_MOP_GT_05BAR_LE_16BAR = 0;
    double DSO_DN_UNBEKANNT = 0;
    double DSO_DN_LE_0100MM = 0;
    double DSO_DN_GT_0100MM_LE_0200MM = 0;
    double DSO_DN_GT_0200MM_LE_0350MM = 0;
    double DSO_DN_GT_0350MM_LE_0500MM = 0;
    double DSO_DN_GT_0500MM_LE_0700MM = 0;
    double DSO_DN_GT_0700MM_LE_1000MM = 0;
    double DSO_WS_UNBEKANNT = 0;
    double DSO_WS_PVC = 0;
    double DSO_WS_PE80 = 0;
    double DSO_WS_PE100 = 0;
    double DSO_WS_PEX = 0;
    double DSO_WS_PESONSTIGE = 0;
    double DSO_WS_ST_PE_KKS = 0;
    double DSO_WS_ST_BIT_KKS = 0;
    double DSO_WS_ST_PE = 0;
    double DSO_WS_ST_BIT = 0;
    double DSO_WS_GGG = 0;
    double DSO_WS_GG_SAN = 0;
    double DSO_WS_GG = 0;
    double DSO_WS_AND_KUNST = 0;
    double DSO_BJ_UNBEKANNT = 0;
    double DSO_BJ_LT_1920 = 0;
    double DSO_BJ_1920_1929 = 0;
    double DSO_BJ_1930_1939 = 0;
    double DSO_BJ_1940_1949 = 0;
    double DSO_BJ_1950_1959 = 0;
    double DSO_BJ_1960_1969 = 0;
    double DSO_BJ_1970_1979 = 0;
    double DSO_BJ_1980_1989 = 0;
    double DSO_BJ_1990_1999 = 0;
    double DSO_BJ_2000_2009 = 0;
    double DSO_BJ_2010_2019 = 0;
    double DSO_BJ_2020_2029 = 0;
    int32_t fanzahl_netze = 0;
    // A net broke a DVGW rule (also when it was the first one).
    bool fnetzfehler = false;
};

// Pipelines above 16 bar: nets of pressure stage 5.
struct BestandDsoGt16bar {
    bool fdvgw_fehler = true;
    int32_t fjahr = 0;
    double DSOGT16_MOP_GT_016BAR_LE_025BAR = 0;
    double DSOGT16_MOP_GT_025BAR_LE_035BAR = 0;
    double DSOGT16_MOP_GT_035BAR_LE_045BAR = 0;
    double DSOGT16_MOP_GT_045BAR_LE_055BAR = 0;
    double DSOGT16_MOP_GT_055BAR_LE_065BAR = 0;
    double DSOGT16_MOP_GT_065BAR_LE_075BAR = 0;
    double DSOGT16_MOP_GT_075BAR_LE_085BAR = 0;
    double DSOGT16_MOP_GT_085BAR_LE_095BAR = 0;
    double DSOGT16_MOP_GT_095BAR_LE_100BAR = 0;
    double DSOGT16_MOP_GT_100BAR = 0;
    double DSOGT16_DN_UNBEKANNT = 0;
    double DSOGT16_DN_LE_0100MM = 0;
    double DSOGT16_DN_GT_0100MM_LE_0200MM = 0;
    double DSOGT16_DN_GT_0200MM_LE_0350MM = 0;
    double DSOGT16_DN_GT_0350MM_LE_0500MM = 0;
    double DSOGT16_DN_GT_0500MM_LE_0700MM = 0;
    double DSOGT16_DN_GT_0700MM_LE_1000MM = 0;
    double DSOGT16_DN_GT_1000MM = 0;
    double DSOGT16_WS_UNBEKANNT = 0;
    double DSOGT16_WS_PE_ANDERE = 0;
    double DSOGT16_WS_ST_PE_KKS = 0;
    double DSOGT16_WS_ST_PE = 0;
    double DSOGT16_WS_ST_BIT_KKS = 0;
    double DSOGT16_WS_ST_BIT = 0;
    double DSOGT16_BJ_UNBEKANNT = 0;
    double DSOGT16_BJ_LT_1920 = 0;
    double DSOGT16_BJ_1920_1929 = 0;
    double DSOGT16_BJ_1930_1939 = 0;
    double DSOGT16_BJ_1940_1949 = 0;
    double DSOGT16_BJ_1950_1959 = 0;
    double DSOGT16_BJ_1960_1969 = 0;
    double DSOGT16_BJ_1970_1979 = 0;
    double DSOGT16_BJ_1980_1989 = 0;
    double DSOGT16_BJ_1990_1999 = 0;
    double DSOGT16_BJ_2000_2009 = 0;
    double DSOGT16_BJ_2010_2019 = 0;
    double DSOGT16_BJ_2020_2029 = 0;
    int32_t fanzahl_netze = 0;
    // A net broke a DVGW rule (also when it was the first one).
    bool fnetzfehler = false;
};

// Gas technical installations: nets of every pressure stage.
struct BestandGasTechnischeAnlagen {
    bool fdvgw_fehler = true;
    int32_t fjahr = 0;
    int32_t BGA_ARMAT_FS = 0;
    int32_t BGA_ARMAT_NFS = 0;
    int32_t BGA_ARMAT_FS_NFS = 0;
    int32_t BGA_ARMAT_SONSTIGE = 0;
    int32_t BGA_MOLCHSTAT_FEST = 0;
    int32_t BGA_MOLCHSTAT_TEMP = 0;
    int32_t BGA_VERDICHT_ANL_ANZ = 0;
    double BGA_VERDICHT_WELLENLEISTUNG = 0;
    int32_t BGA_VERDICHT_EINH_ANZ = 0;
    int32_t BGA_BIO_KE_LE_350M3H = 0;
    int32_t BGA_BIO_KE_GT_350M3H_LT_700M3H = 0;
    int32_t BGA_BIO_KE_GT_700M3H = 0;
    int32_t BGA_EGT_LT_100M3H = 0;
    int32_t BGA_EGT_GE_100M3H_LE_300M3H = 0;
    int32_t BGA_EGT_GT_300M3H = 0;
    int32_t BGA_EGS_HR_KAV = 0;
    int32_t BGA_EGS_HR_BW_FELS = 0;
    int32_t BGA_EGS_PR_AQUIFER = 0;
    int32_t BGA_EGS_PR_ERSCH_CH = 0;
    int32_t BGA_EGS_BH_SCHEIBE = 0;
    int32_t BGA_EGS_BH_KUGEL = 0;
    int32_t BGA_EGS_BH_ROEHRE = 0;
    double BGA_EGS_MAX_AGV = 0;
    int32_t BGA_EGS_ANZ_PROD_BOHR = 0;
    int32_t BGA_EGS_ANZ_BEOB_BOHR = 0;
    // House pressure regulators of nets of stage 0 and 1, 2, 3; nets of
    // other stages add nothing.
    int32_t BGA_GDR_HDRG_MOP_LE_100MBAR = 0;
    int32_t BGA_GDR_HDRG_MOP_GT_100MBAR_LE_1BAR = 0;
    int32_t BGA_GDR_HDRG_MOP_GT_1BAR_LE_5BAR = 0;
    int32_t BGA_GDR_GZ = 0;
    // Public regulating, measuring and combined installations of nets of
    // stage 5, 4 and any other stage.
    int32_t BGA_GDRA_OEFF_LE_5BAR = 0;
    int32_t BGA_GDRA_OEFF_GT_5BAR_LE_16BAR = 0;
    int32_t BGA_GDRA_OEFF_GT_16BAR = 0;
    int32_t BGA_GMA_OEFF_LE_5BAR = 0;
    int32_t BGA_GMA_OEFF_GT5BAR_LE_16BAR = 0;
    int32_t BGA_GMA_OEFF_GT_16BAR = 0;
    int32_t BGA_KOMBI_OEFF_LE_5BAR = 0;
    int32_t BGA_KOMBI_OEFF_GT5BAR_LE_16BAR = 0;
    int32_t BGA_KOMBI_OEFF_GT_16BAR = 0;
    int32_t BGA_BIO_KE_FLUESSIG_GAS = 0;
    int32_t BGA_BIO_KE_LUFT = 0;
    int32_t BGA_BIO_KE_SONSTIGES = 0;
    int32_t fanzahl_netze = 0;
    // A net broke a DVGW rule (also when it was the first one).
    bool fnetzfehler = false;
};

// The senders' names of the records.
using BestandDsoLe16 = BestandDsoLe16bar;
using BestandDsoGt16 = BestandDsoGt16bar;
using BestandGTA = BestandGasTechnischeAnlagen;

// Fill the record in place (every field reset first) and return it.
BestandHA& summiere_bestand_ha(BestandHA& bestand, int jahr, const CQString& betriebsnummer);
BestandDsoLe16bar& summiere_bestand_dso_le16bar(BestandDsoLe16bar& bestand, int jahr,
                                                const CQString& betriebsnummer);
BestandDsoGt16bar& summiere_bestand_dso_gt16bar(BestandDsoGt16bar& bestand, int jahr,
                                                const CQString& betriebsnummer);
BestandGasTechnischeAnlagen& summiere_bestand_gta(BestandGasTechnischeAnlagen& bestand, int jahr,
                                                  const CQString& betriebsnummer);

// The same as a new record.
BestandHA ermittle_bestand_ha(int jahr, const CQString& betriebsnummer);
BestandDsoLe16 ermittle_bestand_dso_le16(int jahr, const CQString& betriebsnummer);
BestandDsoGt16 ermittle_bestand_dso_gt16(int jahr, const CQString& betriebsnummer);
BestandGTA ermittle_bestand_gta(int jahr, const CQString& betriebsnummer);
