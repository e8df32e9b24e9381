/*
 * Translates between the program's keys and the codes of the DVGW portal, in both directions, and
 * fills the marks of the read-back page. Every enumeration is a constant table of key and code; a
 * list object adds its name, and vorwaerts and zurueck search it from the top, so the first hit
 * wins. An unknown value comes back as a visible text between question marks instead of being
 * dropped. Apart from two fields written out by hand, the same tables supply the codes for the
 * marks. Two small helpers cut date and time texts by position.
 */
#include "gas/dvgw/g410_codelisten.h"

#include "foundation/steuer/cqhtml.h"

#include <QLatin1String>
#include <QStringList>

#include <cstddef>
#include <map>

namespace {

// One key and its portal code. Both are compared as whole texts, not as numbers, so "01" does not
// find the key "1".
struct SG410Paar {
    const char* kz;
    const char* code;
};

// One portal enumeration: its pairs in the order the keys are tried, and the
// pairs that the back direction takes first where a code has several keys.
struct SG410Liste {
    // Appears only in the text returned for an unknown value; it plays no part in the search.
    const char* name;
    const SG410Paar* paare;
    std::size_t anzahl;
    // With the defaults null and 0 the first loop of zurueck does not run, so the null pointer is
    // not read.
    const SG410Paar* rueck_vorrang = nullptr;
    std::size_t anzahl_rueck_vorrang = 0;
};

// N comes from the array, so the count cannot drift from the table. The lists are compile-time
// constants and can be used even while other static objects are still being set up.
template <std::size_t N>
constexpr SG410Liste liste(const char* name, const SG410Paar (&paare)[N])
{
    return {name, paare, N};
}

// For a list where the first key of a code is not the wanted answer on the way back. vorrang needs
// only the deviating codes; the others are still found in paare.
template <std::size_t N, std::size_t M>
constexpr SG410Liste liste(const char* name, const SG410Paar (&paare)[N], const SG410Paar (&vorrang)[M])
{
    return {name, paare, N, vorrang, M};
}

// These keys are not the pressure stages by which the inventory totals are split: there stage 4
// feeds the field for 5 to 16 bar, here that range is key "3" and "4" is 16 to 25 bar.
constexpr SG410Paar kMop[] = {
    {"0", "MOP_LE_100MBAR"},           {"1", "MOP_GT_100MBAR_LE_01BAR"},  {"2", "MOP_GT_01BAR_LE_05BAR"},
    {"3", "MOP_GT_05BAR_LE_16BAR"},    {"4", "MOP_GT_016BAR_LE_025BAR"},  {"5", "MOP_GT_025BAR_LE_035BAR"},
    {"6", "MOP_GT_035BAR_LE_045BAR"},  {"7", "MOP_GT_045BAR_LE_055BAR"},  {"8", "MOP_GT_055BAR_LE_065BAR"},
    {"9", "MOP_GT_065BAR_LE_075BAR"},  {"10", "MOP_GT_075BAR_LE_085BAR"}, {"11", "MOP_GT_085BAR_LE_95BAR"},
    {"12", "MOP_GT_095BAR_LE_100BAR"}, {"13", "MOP_GT_100BAR"},
};

// Several divisions share this list and their ranges overlap: 80 mm fits the keys "4", "5" and
// "6". A diameter alone therefore does not determine a key. There is no key "3"; it yields the
// unknown text.
constexpr SG410Paar kDn[] = {
    {"1", "DN_LE_0025MM"},
    {"2", "DN_GT_0025MM_LE_0050MM"},
    {"4", "DN_GT_0050MM"},
    {"5", "DN_GT_0050MM_LE_0100MM"},
    {"6", "DN_LE_0100MM"},
    {"7", "DN_GT_0100MM_LE_0200MM"},
    {"8", "DN_GT_0200MM_LE_0350MM"},
    {"9", "DN_GT_0350MM_LE_0500MM"},
    {"10", "DN_GT_0500MM_LE_0700MM"},
    {"11", "DN_GT_0700MM_LE_1000MM"},
    {"12", "DN_GT_1000MM"},
    {"13", "DN_LE_0050MM"},
    {"14", "DN_GT_0100MM_LE_0250MM"},
    {"15", "DN_GT_0250MM_LE_0400MM"},
    {"16", "DN_GT_00400MM_LE_0550MM"},
    {"17", "DN_GT_0550MM_LE_0700MM"},
    {"18", "DN_GT_0700MM_LE_0850MM"},
    {"19", "DN_GT_0850MM_LE_1000MM"},
    {"20", "DN_GT_1000MM_LE_1150MM"},
    {"21", "DN_GT_1150MM_LE_1300MM"},
    {"22", "DN_GT_1300MM_LE_1450MM"},
    {"23", "DN_GT_1450MM"},
    {"99", "DN_UNBEKANNT"},
};

// No code occurs twice, so the place of "14" among the first keys changes no result, only the
// order in which codes lists them. The keys "26" to "29" have no entry.
constexpr SG410Paar kWerkstoff[] = {
    {"1", "WS_PVC"},
    {"2", "WS_PE80"},
    {"3", "WS_PE100"},
    {"4", "WS_PEX"},
    {"5", "WS_PEVERBUND"},
    {"6", "WS_PESONSTIGE"},
    {"14", "WS_AND_KUNST"},
    {"7", "WS_ST_PE_KKS"},
    {"8", "WS_ST_BIT_KKS"},
    {"9", "WS_ST_PE"},
    {"10", "WS_ST_BIT"},
    {"11", "WS_GGG"},
    {"12", "WS_GG_SAN"},
    {"13", "WS_GG"},
    {"15", "WS_BIS_STE210_ST34_35_GR_A"},
    {"16", "WS_STE240_ST37_38_L245_GR_B"},
    {"17", "WS_STE290_ST42_43_L290_X42"},
    {"18", "WS_STE320_ST47_X46"},
    {"19", "WS_STE360_ST52_53_L360_X52"},
    {"20", "WS_STE385_ST56_X56"},
    {"21", "WS_STE415_ST60_L415_X60"},
    {"22", "WS_STE445_L450_X65"},
    {"23", "WS_STE480_ST70_L485_X70"},
    {"24", "WS_GRS550_L555_X80"},
    {"25", "WS_STAHL"},
    {"30", "WS_ANDERE"},
    {"99", "WS_UNBEKANNT"},
};

// Key "12" is the last decade; a key "13" would give "?G410SDBJEnum?" until a pair is added.
constexpr SG410Paar kBaujahr[] = {
    {"1", "BJ_LT_1920"},          {"2", "BJ_GE_1920_LE_1929"},  {"3", "BJ_GE_1930_LE_1939"},
    {"4", "BJ_GE_1940_LE_1949"},  {"5", "BJ_GE_1950_LE_1959"},  {"6", "BJ_GE_1960_LE_1969"},
    {"7", "BJ_GE_1970_LE_1979"},  {"8", "BJ_GE_1980_LE_1989"},  {"9", "BJ_GE_1990_LE_1999"},
    {"10", "BJ_GE_2000_LE_2009"}, {"11", "BJ_GE_2010_LE_2019"}, {"12", "BJ_GE_2020_LE_2029"},
    {"99", "BJ_UNBEKANNT"},
};

// The keys are not consecutive: "9", for example, exists in kUrsacheGta but not here.
constexpr SG410Paar kUrsacheHal[] = {
    {"7", "MATERIALFEHLER"}, {"13", "MECH_FREMD"},    {"11", "THERM_FREMD"}, {"8", "KORROSION"},
    {"4", "BODENBEWEGUNG"},  {"10", "UNSACH_ARBEIT"}, {"99", "SONSTIGES"},
};

constexpr SG410Paar kLeckgroesse[] = {
    {"1", "SEHR_KLEIN_GASAUS"}, {"2", "DEUTLICH_GASAUS"}, {"3", "SEHR_GROSS_GASAUS"}, {"9", "UNBEKANNT_LECK"},
};

// Two keys each for HAL and LGT_LE16BAR. On the way back the first one wins, so "8" returns as "1"
// and "9" as "2".
constexpr SG410Paar kLeitungsart[] = {
    {"1", "HAL"}, {"8", "HAL"}, {"2", "LGT_LE16BAR"}, {"9", "LGT_LE16BAR"}, {"3", "LGT_GT16BAR"},
};

constexpr SG410Paar kEm[] = {{"1", "FO"}, {"2", "BE"}};
constexpr SG410Paar kBauteil[] = {{"1", "RA"}, {"2", "SV"}};

// "10" and "14" share NUR_GASAUS. Their order matters: "10" stands first and is what zurueck
// returns, so a "14" that was sent reads back as "10".
constexpr SG410Paar kEreignisart[] = {
    {"10", "NUR_GASAUS"}, {"15", "MEDIEN"}, {"14", "NUR_GASAUS"},  {"11", "VERPUFFUNG"},
    {"12", "EXPLOSION"},  {"13", "BRAND"},  {"50", "TRUEMMERFLUG"},
};

// Many keys to one code: "11", "15", "16" and "21" all become GAS_DRUCKREG. The key cannot be
// recovered from the code, and no gib_kz function uses this list.
constexpr SG410Paar kHauptkomponente[] = {
    {"30", "ARMATURENGRUPPE"},   {"31", "ARMATURENGRUPPE"},           {"50", "BIOGAS_KONDI_UND_EINSPEIS"},
    {"80", "ERDGASSPEICHER"},    {"60", "ERDGASTANKSTELLE"},          {"11", "GAS_DRUCKREG"},
    {"15", "GAS_DRUCKREG"},      {"16", "GAS_DRUCKREG"},              {"21", "GAS_DRUCKREG"},
    {"12", "GAS_MESSANL"},       {"22", "GAS_MESSANL"},               {"13", "GAS_DRUCKREG_MESSANL_KOMB"},
    {"23", "GAS_DRUCKREG_MESSANL_KOMB"}, {"40", "MOLCHSTATION"},      {"70", "VERDICHTERANLAGE"},
};

// Shares key numbers with kUrsacheHal but not every code: "11" is THERM_EINWIRK here and
// THERM_FREMD there, so the two tables cannot stand in for each other.
constexpr SG410Paar kUrsacheGta[] = {
    {"4", "BODENBEWEGUNG"},      {"3", "E_ANDERE"},           {"5", "HOCHWASSER"},     {"2", "INSTALL_WARTUNG"},
    {"9", "KONTROL_GASFREI"},    {"8", "KORROSION"},          {"7", "MATERIALFEHLER"}, {"6", "N_ANDERE"},
    {"1", "PKW_LKW_UNFALL"},     {"11", "THERM_EINWIRK"},     {"12", "UNDICHT_VERBINDUNG"},
    {"10", "UNSACH_ARBEIT"},     {"13", "MECH_FREMD"},        {"99", "SONSTIGES"},
};

constexpr SG410Paar kSpeicherart[] = {
    {"1", "KAVERNENSPEICHER"},     {"2", "BERGWERK_FELSKAVERN"}, {"3", "AQUIFERSPEICHER"},
    {"4", "ERSCHOE_KOHLENWASSERSTOFF_LAGER"}, {"5", "SCHEIBENGASBEHAELTER"}, {"6", "KUGELGASBEHAELTER"},
    {"7", "ROEHRENSPEICHER"},
};

constexpr SG410Paar kAgFs[] = {{"1", "FS"}, {"2", "NF"}, {"3", "FN"}};
constexpr SG410Paar kMs[] = {{"1", "FI"}, {"2", "TI"}};
constexpr SG410Paar kEgtSo[] = {{"1", "BG"}, {"2", "OZ"}};

constexpr SG410Paar kGebaeudeart[] = {
    {"1", "EINFAMILIENHAUS"}, {"2", "MEHRFAMILIENHAUS"}, {"3", "MEHRFAM_MIT_HOEHE_13M"}, {"4", "SONST_GEBEAUDE"},
};

// "11", "12", "13" and "15" mean the same as in kEreignisart; "30" and "40" exist only here, "10",
// "14" and "50" only there.
constexpr SG410Paar kEreignisartKa[] = {
    {"15", "MEDIEN"}, {"30", "ABGASVERGIFTUNG"}, {"13", "BRAND"}, {"40", "ERSTICKEN"}, {"12", "EXPLOSION"},
    {"11", "VERPUFFUNG"},
};

// The K is part of the key: "11" without it is unknown here.
constexpr SG410Paar kUrsacheKa[] = {
    {"K11", "DEFE_BIME_ZUENDSICHERUNGEN"},
    {"K21", "FAHRLAESSIGER_UMGANG"},
    {"K32", "FALSCHE_HANDHABUNG_KOCHGERAETE"},
    {"K17", "FEHL_ABSTIMMUNG_GASFEUER_SCHORN"},
    {"K15", "FUNKTION_ABGASKLAPPEN"},
    {"K12", "MAEN_SONST_SICHERHEITS"},
    {"K22", "NICHT_FACH_ARBEITEN"},
    {"K70", "UNBEKANNTE_EREIGNISURSACHE"},
    {"K50", "UNSACHGEMAESSE_EINGRIFFE_INSTALLATION"},
    {"K34", "UNSACHGEMAESSE_NUTZUNG"},
    {"K31", "UNTERLASSENE_WARTUNG"},
    {"K40", "UNZULAESSIGE_VERAENDERUNG"},
    {"K13", "VERSCHMUTZTER_BRENNER"},
    {"K14", "VERSCHMUTZTER_WAERMETAUSCHER"},
    {"K16", "VERSTOPFUNG_ABGASWEGE"},
    {"K23", "VERSTOSS_GEGEN_AUFSTELLBED"},
    {"K60", "VORSAETZLICHE_EINGRIFFE_INSTALLLATION"},
    {"K18", "WERKSTOFFSPEZ_KONSTRUK_MAENGEL"},
};

// Report years before 2017.
constexpr SG410Paar kBauteilKaAlt[] = {
    {"K11", "RL_STAHL"},    {"K12", "RL_KUPFER"},        {"K13", "RL_KUNSSTOFF"},     {"K21", "RV_GEWINDE"},
    {"K22", "RV_VERSCHRAUBUNG"}, {"K23", "RV_KLEMM"},    {"K24", "RV_FLANSCH"},       {"K25", "RV_SCHWEISS"},
    {"K26", "RV_LOET"},     {"K27", "RV_PRESS"},         {"K30", "ARMATUREN"},        {"K40", "GG_OHNE_ABGASA"},
    {"K50", "GG_MIT_ABGASA"}, {"K60", "ABGASA"},         {"K70", "VERBRENNUNGSLUFT"}, {"K99", "UNBEKANNT"},
};

// Report years from 2017.
constexpr SG410Paar kBauteilKa[] = {
    {"21", "RL_STAHL"},     {"22", "RL_KUPFER"},         {"23", "RL_KUNSSTOFF"},      {"11", "RV_GEWINDE"},
    {"12", "RV_VERSCHRAUBUNG"}, {"13", "RV_KLEMM"},      {"14", "RV_FLANSCH"},        {"15", "RV_SCHWEISS"},
    {"16", "RV_LOET"},      {"17", "RV_PRESS"},          {"31", "GG_OHNE_ABGASA_ART_A"},
    {"32", "GG_MIT_ABGASA_ART_B"}, {"33", "GG_MIT_ABGASA_ART_C"}, {"40", "ARMATUREN"},
    {"50", "ABGASA_UNTERDRUCK"}, {"51", "ABGASA_UEBERDRUCK"}, {"60", "VERBRENNUNGSLUFT"}, {"99", "UNBEKANNT"},
};

constexpr SG410Paar kHaIa[] = {{"4", "HA"}, {"5", "IA"}};
constexpr SG410Paar kGasart[] = {{"1", "A"}, {"2", "E"}, {"3", "F"}, {"4", "A"}};
// "A" reads back as "4", not as the first key "1".
constexpr SG410Paar kGasartRueck[] = {{"4", "A"}};

constexpr SG410Liste lMop = liste("G410SDMOPLTGEnum", kMop);
constexpr SG410Liste lDn = liste("G410SDNDEnum", kDn);
constexpr SG410Liste lWerkstoff = liste("G410SDMAEnum", kWerkstoff);
constexpr SG410Liste lBaujahr = liste("G410SDBJEnum", kBaujahr);
constexpr SG410Liste lUrsacheHal = liste("G410SDEUHALEnum", kUrsacheHal);
constexpr SG410Liste lLeckgroesse = liste("G410SDLGEnum", kLeckgroesse);
constexpr SG410Liste lLeitungsart = liste("EHALARTEnum", kLeitungsart);
constexpr SG410Liste lEm = liste("EHAEMEnum", kEm);
constexpr SG410Liste lBauteil = liste("EHABAUTEILEnum", kBauteil);
constexpr SG410Liste lEreignisart = liste("G410SDEAEnum", kEreignisart);
constexpr SG410Liste lHauptkomponente = liste("G410SDHKEnum", kHauptkomponente);
constexpr SG410Liste lUrsacheGta = liste("G410SDEUGTAEnum", kUrsacheGta);
constexpr SG410Liste lSpeicherart = liste("G410SDSAEnum", kSpeicherart);
constexpr SG410Liste lAgFs = liste("EGAAGFSEnum", kAgFs);
constexpr SG410Liste lMs = liste("EGAMSEnum", kMs);
constexpr SG410Liste lEgtSo = liste("EGAEGTSOEnum", kEgtSo);
constexpr SG410Liste lGebaeudeart = liste("G410SDGAEnum", kGebaeudeart);
constexpr SG410Liste lEreignisartKa = liste("G410SDEAKAEnum", kEreignisartKa);
constexpr SG410Liste lUrsacheKa = liste("G410SDEKEUEnum", kUrsacheKa);
// Both year tables carry the same enumeration name, so the unknown text does not tell which of
// them was searched.
constexpr SG410Liste lBauteilKaAlt = liste("G410SDEKUBAEnum", kBauteilKaAlt);
constexpr SG410Liste lBauteilKa = liste("G410SDEKUBAEnum", kBauteilKa);
constexpr SG410Liste lHaIa = liste("EKAHAIAEnum", kHaIa);
constexpr SG410Liste lGasart = liste("EKAGASEnum", kGasart, kGasartRueck);

// Key to portal code. For example "2" in lMop gives "MOP_GT_01BAR_LE_05BAR" and "14" gives
// "?G410SDMOPLTGEnum?".
CQString vorwaerts(const SG410Liste& l, const CQString& kz)
{
    for (std::size_t i = 0; i < l.anzahl; ++i)
        if (kz == QLatin1String(l.paare[i].kz)) return CQString(QLatin1String(l.paare[i].code));
    // An empty key means no value and stays empty; without this line it would become the unknown
    // text.
    if (kz.isEmpty()) return CQString();
    return CQString(QLatin1Char('?') + QLatin1String(l.name) + QLatin1Char('?'));
}

// Portal code to key, the precedence pairs first. Unlike vorwaerts it has no special case for
// empty input: an empty code gives the "?KZ_...?" text, and a caller that wants it empty must test
// beforehand.
CQString zurueck(const SG410Liste& l, const CQString& code)
{
    for (std::size_t i = 0; i < l.anzahl_rueck_vorrang; ++i)
        if (code == QLatin1String(l.rueck_vorrang[i].code)) return CQString(QLatin1String(l.rueck_vorrang[i].kz));
    for (std::size_t i = 0; i < l.anzahl; ++i)
        if (code == QLatin1String(l.paare[i].code)) return CQString(QLatin1String(l.paare[i].kz));
    return CQString(QStringLiteral("?KZ_") + QLatin1String(l.name) + QLatin1Char('?'));
}

// The distinct codes of the lists, in table order.
QStringList codes(std::initializer_list<const SG410Liste*> listen)
{
    QStringList ergebnis;
    for (const SG410Liste* l : listen)
        for (std::size_t i = 0; i < l->anzahl; ++i) {
            const QString code = QLatin1String(l->paare[i].code);
            // Codes with several keys, such as HAL, and codes found in more than one list are
            // taken once. The two lists of EKA_BA_RV have 16 and 18 codes, 13 of them in common,
            // which makes 21.
            if (!ergebnis.contains(code)) ergebnis << code;
        }
    return ergebnis;
}

// The codes that get a mark on the read-back page, by payload field.
const std::map<QString, QStringList>& markenfelder()
{
    // Built on the first call and then only read; the returned reference stays valid until the
    // program ends.
    static const std::map<QString, QStringList> felder = [] {
        QStringList ursache_gta = codes({&lUrsacheGta});
        // MECH_FREMD is a valid code of the table but gets no mark for EGA_EU_CODEID, so a
        // placeholder for it would not be replaced. The hand-written EKA_EAKA list leaves out
        // MEDIEN in the same way.
        ursache_gta.removeAll(QStringLiteral("MECH_FREMD"));
        std::map<QString, QStringList> m = {
            {QStringLiteral("EHA_LART"), codes({&lLeitungsart})},
            {QStringLiteral("EHA_LA_MOP"), codes({&lMop})},
            {QStringLiteral("EHA_LA_DN"), codes({&lDn})},
            {QStringLiteral("EHA_LA_MA_CODEID"), codes({&lWerkstoff})},
            {QStringLiteral("EHA_EU_CODEID"), codes({&lUrsacheHal})},
            {QStringLiteral("EHA_EM"), codes({&lEm})},
            {QStringLiteral("EHA_LECKGROESSE"), codes({&lLeckgroesse})},
            {QStringLiteral("EHA_BAUTEIL"), codes({&lBauteil})},
            {QStringLiteral("EHA_EREIG_ART"), codes({&lEreignisart})},
            {QStringLiteral("EGA_EREIG_ART"), codes({&lEreignisart})},
            {QStringLiteral("EKA_HA_IA"), codes({&lHaIa})},
            {QStringLiteral("EKA_GAS"), {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("A")}},
            {QStringLiteral("EKA_GA"), codes({&lGebaeudeart})},
            {QStringLiteral("EKA_EAKA"),
             {QStringLiteral("ABGASVERGIFTUNG"), QStringLiteral("BRAND"), QStringLiteral("ERSTICKEN"),
              QStringLiteral("EXPLOSION"), QStringLiteral("VERPUFFUNG")}},
            {QStringLiteral("EKA_EU"), codes({&lUrsacheKa})},
            {QStringLiteral("EKA_BA_RV"), codes({&lBauteilKaAlt, &lBauteilKa})},
            {QStringLiteral("EGA_SCHAD_HKOMP"), codes({&lHauptkomponente})},
            {QStringLiteral("EGA_EU_CODEID"), ursache_gta},
            {QStringLiteral("EGA_AG_FS"), codes({&lAgFs})},
            {QStringLiteral("EGA_MS"), codes({&lMs})},
            {QStringLiteral("EGA_ESS_SA"), codes({&lSpeicherart})},
            {QStringLiteral("EGA_EGT_SO"), codes({&lEgtSo})},
        };
        return m;
    }();
    return felder;
}

} // namespace

// The functions from here to gib_g410_gasart each tie vorwaerts to one list, so empty and unknown
// keys behave alike in all of them.
CQString gib_g410_mop(const CQString& kz) { return vorwaerts(lMop, kz); }
CQString gib_g410_dn(const CQString& kz) { return vorwaerts(lDn, kz); }
CQString gib_g410_werkstoff(const CQString& kz) { return vorwaerts(lWerkstoff, kz); }
CQString gib_g410_baujahr(const CQString& kz) { return vorwaerts(lBaujahr, kz); }
CQString gib_g410_ursache_hal(const CQString& kz) { return vorwaerts(lUrsacheHal, kz); }
CQString gib_g410_leckgroesse(const CQString& kz) { return vorwaerts(lLeckgroesse, kz); }
CQString gib_g410_leitungsart(const CQString& kz) { return vorwaerts(lLeitungsart, kz); }
CQString gib_g410_em(const CQString& kz) { return vorwaerts(lEm, kz); }
CQString gib_g410_bauteil(const CQString& kz) { return vorwaerts(lBauteil, kz); }
CQString gib_g410_ereignisart(const CQString& kz) { return vorwaerts(lEreignisart, kz); }
CQString gib_g410_hauptkomponente(const CQString& kz) { return vorwaerts(lHauptkomponente, kz); }
CQString gib_g410_ursache_gta(const CQString& kz) { return vorwaerts(lUrsacheGta, kz); }
CQString gib_g410_speicherart(const CQString& kz) { return vorwaerts(lSpeicherart, kz); }
CQString gib_g410_ag_fs(const CQString& kz) { return vorwaerts(lAgFs, kz); }
CQString gib_g410_ms(const CQString& kz) { return vorwaerts(lMs, kz); }
CQString gib_g410_egt_so(const CQString& kz) { return vorwaerts(lEgtSo, kz); }
CQString gib_g410_gebaeudeart(const CQString& kz) { return vorwaerts(lGebaeudeart, kz); }
CQString gib_g410_ereignisart_ka(const CQString& kz) { return vorwaerts(lEreignisartKa, kz); }
CQString gib_g410_ursache_ka(const CQString& kz) { return vorwaerts(lUrsacheKa, kz); }
// The only translation that depends on the report year, since the keys changed, not just the
// codes.
CQString gib_g410_bauteil_ka(const CQString& kz, int jahr)
{
    // The digits do not carry over: before 2017 "K11" is RL_STAHL and "K21" RV_GEWINDE, from 2017
    // "11" is RV_GEWINDE and "21" RL_STAHL. A key from the wrong period gives the unknown text.
    return vorwaerts(jahr >= 2017 ? lBauteilKa : lBauteilKaAlt, kz);
}
CQString gib_g410_ha_ia(const CQString& kz) { return vorwaerts(lHaIa, kz); }
CQString gib_g410_gasart(const CQString& kz) { return vorwaerts(lGasart, kz); }

// The way back exists only for the lists that have a gib_kz function; a new one needs a look at
// codes with several keys first.
CQString gib_kz_mop(const CQString& code) { return zurueck(lMop, code); }
CQString gib_kz_dn(const CQString& code) { return zurueck(lDn, code); }
CQString gib_kz_werkstoff(const CQString& code) { return zurueck(lWerkstoff, code); }
CQString gib_kz_baujahr(const CQString& code) { return zurueck(lBaujahr, code); }
CQString gib_kz_ursache_hal(const CQString& code) { return zurueck(lUrsacheHal, code); }
CQString gib_kz_leckgroesse(const CQString& code) { return zurueck(lLeckgroesse, code); }
CQString gib_kz_leitungsart(const CQString& code) { return zurueck(lLeitungsart, code); }
CQString gib_kz_em(const CQString& code) { return zurueck(lEm, code); }
CQString gib_kz_bauteil(const CQString& code) { return zurueck(lBauteil, code); }
// The one back translation with its own test for an empty code, which zurueck would turn into
// "?KZ_G410SDEAEnum?".
CQString gib_kz_ereignisart(const CQString& code)
{
    // A field that was never filled stays empty.
    if (code.isEmpty()) return CQString();
    return zurueck(lEreignisart, code);
}
CQString gib_kz_gasart(const CQString& code) { return zurueck(lGasart, code); }

// Handles all placeholders of one field: the code equal to wert gets the X, the others are
// blanked. A wert that matches no code blanks them all and still returns true.
bool setze_g410_markierungen(CQString& seite, const CQString& feld, const CQString& wert)
{
    const auto& felder = markenfelder();
    const auto it = felder.find(feld);
    // False means that the field has no marks and the page is unchanged, so the caller can treat
    // it in another way.
    if (it == felder.end()) return false;
    for (const QString& code : it->second) setze_g410_markierung(seite, feld, CQString(code), wert);
    return true;
}

// For the field EHA_EM and the value "FO" the placeholder "#EHA_EM_FO#" becomes X and
// "#EHA_EM_BE#" is emptied.
void setze_g410_markierung(CQString& seite, const CQString& feld, const CQString& code, const CQString& wert)
{
    const CQString marke = CQHtml::ersetze_html_zeichen(wert == code ? CQString("X") : CQString());
    // The closing # keeps codes apart that begin alike: "#EKA_BA_RV_ABGASA#" does not match inside
    // "#EKA_BA_RV_ABGASA_UNTERDRUCK#".
    const QString platzhalter = QLatin1Char('#') + feld + QLatin1Char('_') + code + QLatin1Char('#');
    // Replaces every occurrence; a page without the placeholder stays as it is.
    seite.replace(platzhalter, marke, Qt::CaseSensitive);
}

// Expects exactly yyyy-mm-dd and checks nothing: "2017-03-09" gives "09.03.2017".
CQString gib_datum_ttmmjjjj(const CQString& wert)
{
    // The day is taken from the end of the text, so no time may follow the date. An empty text
    // gives "..".
    return CQString(wert.right(2) + QLatin1Char('.') + wert.mid(5, 2) + QLatin1Char('.') + wert.left(4));
}

// "14:35:20" gives "14:35"; a text of five characters or fewer comes back whole.
CQString gib_uhrzeit_hhmm(const CQString& wert) { return CQString(wert.left(5)); }
