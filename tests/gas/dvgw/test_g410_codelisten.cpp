// The G 410 code lists: key to code and back, the markers of unknown
// values, the year-dependent component list, the answer-page marks and the
// read-back date and time forms.
#include "gas/dvgw/g410_codelisten.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>

namespace {

using Vorwaerts = CQString (*)(const CQString&);

// One row per code list with a sample pair that must translate in both directions. The name is
// also the text inside the markers, "?name?" for an unknown key and "?KZ_name?" for an unknown
// code.
struct SListe {
    const char* name;
    Vorwaerts vorwaerts;
    Vorwaerts zurueck; // null when the list has no back function
    const char* kz;    // a known key
    const char* code;  // its code
};

// The component list needs the report year as a second argument. These two wrappers fix it, so the
// list fits the common function type. 2016 and 2017 are the years on either side of the change of
// keys.
CQString bauteil_ka_2016(const CQString& kz) { return gib_g410_bauteil_ka(kz, 2016); }
CQString bauteil_ka_2017(const CQString& kz) { return gib_g410_bauteil_ka(kz, 2017); }

// The table is built on the first call and then shared by the tests that walk through all lists.
// Codes are compared letter by letter, so they must stay spelled as the functions return them.
// G410SDEKUBAEnum appears twice, since both year variants use the same marker.
const std::vector<SListe>& listen()
{
    static const std::vector<SListe> l = {
        {"G410SDMOPLTGEnum", gib_g410_mop, gib_kz_mop, "11", "MOP_GT_085BAR_LE_95BAR"},
        {"G410SDNDEnum", gib_g410_dn, gib_kz_dn, "16", "DN_GT_00400MM_LE_0550MM"},
        {"G410SDMAEnum", gib_g410_werkstoff, gib_kz_werkstoff, "14", "WS_AND_KUNST"},
        {"G410SDBJEnum", gib_g410_baujahr, gib_kz_baujahr, "12", "BJ_GE_2020_LE_2029"},
        {"G410SDEUHALEnum", gib_g410_ursache_hal, gib_kz_ursache_hal, "13", "MECH_FREMD"},
        {"G410SDLGEnum", gib_g410_leckgroesse, gib_kz_leckgroesse, "9", "UNBEKANNT_LECK"},
        {"EHALARTEnum", gib_g410_leitungsart, gib_kz_leitungsart, "3", "LGT_GT16BAR"},
        {"EHAEMEnum", gib_g410_em, gib_kz_em, "2", "BE"},
        {"EHABAUTEILEnum", gib_g410_bauteil, gib_kz_bauteil, "2", "SV"},
        {"G410SDEAEnum", gib_g410_ereignisart, gib_kz_ereignisart, "50", "TRUEMMERFLUG"},
        {"G410SDHKEnum", gib_g410_hauptkomponente, nullptr, "50", "BIOGAS_KONDI_UND_EINSPEIS"},
        {"G410SDEUGTAEnum", gib_g410_ursache_gta, nullptr, "12", "UNDICHT_VERBINDUNG"},
        {"G410SDSAEnum", gib_g410_speicherart, nullptr, "4", "ERSCHOE_KOHLENWASSERSTOFF_LAGER"},
        {"EGAAGFSEnum", gib_g410_ag_fs, nullptr, "3", "FN"},
        {"EGAMSEnum", gib_g410_ms, nullptr, "2", "TI"},
        {"EGAEGTSOEnum", gib_g410_egt_so, nullptr, "2", "OZ"},
        {"G410SDGAEnum", gib_g410_gebaeudeart, nullptr, "4", "SONST_GEBEAUDE"},
        {"G410SDEAKAEnum", gib_g410_ereignisart_ka, nullptr, "40", "ERSTICKEN"},
        {"G410SDEKEUEnum", gib_g410_ursache_ka, nullptr, "K60", "VORSAETZLICHE_EINGRIFFE_INSTALLLATION"},
        {"G410SDEKUBAEnum", bauteil_ka_2016, nullptr, "K99", "UNBEKANNT"},
        {"G410SDEKUBAEnum", bauteil_ka_2017, nullptr, "51", "ABGASA_UEBERDRUCK"},
        {"EKAHAIAEnum", gib_g410_ha_ia, nullptr, "5", "IA"},
        {"EKAGASEnum", gib_g410_gasart, gib_kz_gasart, "3", "F"},
    };
    return l;
}

TEST(G410Codelisten, JedeListeUebersetztUndMarkiertUnbekanntesMitIhremNamen)
{
    for (const SListe& l : listen()) {
        const QString name = QString::fromLatin1(l.name);
        EXPECT_EQ(QString(l.vorwaerts(CQString(l.kz))), QString::fromLatin1(l.code)) << l.name;
        // No list knows the key 777. For the nominal diameter, for example, the result is
        // "?G410SDNDEnum?".
        EXPECT_EQ(QString(l.vorwaerts(CQString("777"))), "?" + name + "?") << l.name;
        // A key that was not filled in is not an error: it gives an empty code and no marker.
        EXPECT_EQ(QString(l.vorwaerts(CQString())), QString()) << l.name;
        // Lists without a back function hold a null pointer here, which must not be called.
        if (!l.zurueck) continue;
        EXPECT_EQ(QString(l.zurueck(CQString(l.code))), QString::fromLatin1(l.kz)) << l.name;
        EXPECT_EQ(QString(l.zurueck(CQString("NICHT_IM_PORTAL"))), "?KZ_" + name + "?") << l.name;
    }
}

// Every code that a key gives reads back to a key with that code.
TEST(G410Codelisten, RueckwegFuehrtZuEinemSchluesselDesselbenCodes)
{
    QStringList schluessel;
    // The lists that have a back function use plain numbers as keys, so trying 0 to 99 is enough
    // to find their pairs.
    for (int i = 0; i <= 99; ++i) schluessel << QString::number(i);
    for (const SListe& l : listen()) {
        if (!l.zurueck) continue;
        int gefunden = 0;
        for (const QString& kz : schluessel) {
            const CQString code = l.vorwaerts(CQString(kz));
            // A leading question mark is the marker of an unknown key. Such gaps in the numbering
            // are skipped.
            if (code.startsWith('?')) continue;
            ++gefunden;
            const CQString zurueck = l.zurueck(code);
            // Compares the codes and not the keys, because several keys can share a code. Gas type
            // "1" gives "A", "A" reads back as "4", and "4" gives "A" again: the key has changed,
            // the code has not.
            EXPECT_EQ(QString(l.vorwaerts(zurueck)), QString(code)) << l.name << " " << kz.toStdString();
        }
        // Guards against an empty pass: if all keys came back as unknown, the loop would have
        // compared nothing.
        EXPECT_GT(gefunden, 1) << l.name;
    }
}

// One call with its input and expected text. The same form serves both directions, key to code and
// code to key.
struct SFall {
    std::function<CQString(const CQString&)> funktion;
    const char* eingabe;
    const char* erwartet;
};

// Covers the edges of the lists. Keys are compared as exact text: "1" is known, "01" and " 1" are
// not. "14" lies just past the last pressure key "13" and gives the marker. Several keys may lead
// to one code, as 11, 15, 16 and 21 do for GAS_DRUCKREG, while 23 has its own.
TEST(G410Codelisten, SchluesselZuCode)
{
    const std::vector<SFall> faelle = {
        {gib_g410_mop, "0", "MOP_LE_100MBAR"},
        {gib_g410_mop, "13", "MOP_GT_100BAR"},
        {gib_g410_mop, "14", "?G410SDMOPLTGEnum?"},
        {gib_g410_mop, "", ""},
        {gib_g410_dn, "3", "?G410SDNDEnum?"},
        {gib_g410_dn, "99", "DN_UNBEKANNT"},
        {gib_g410_dn, "01", "?G410SDNDEnum?"},
        {gib_g410_dn, " 1", "?G410SDNDEnum?"},
        {gib_g410_dn, "1", "DN_LE_0025MM"},
        {gib_g410_werkstoff, "6", "WS_PESONSTIGE"},
        {gib_g410_werkstoff, "7", "WS_ST_PE_KKS"},
        {gib_g410_leitungsart, "8", "HAL"},
        {gib_g410_leitungsart, "9", "LGT_LE16BAR"},
        {gib_g410_gasart, "1", "A"},
        {gib_g410_gasart, "4", "A"},
        {gib_g410_ereignisart, "14", "NUR_GASAUS"},
        {gib_g410_hauptkomponente, "11", "GAS_DRUCKREG"},
        {gib_g410_hauptkomponente, "15", "GAS_DRUCKREG"},
        {gib_g410_hauptkomponente, "16", "GAS_DRUCKREG"},
        {gib_g410_hauptkomponente, "21", "GAS_DRUCKREG"},
        {gib_g410_hauptkomponente, "23", "GAS_DRUCKREG_MESSANL_KOMB"},
        {gib_g410_ursache_ka, "k11", "?G410SDEKEUEnum?"},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(QString(f.funktion(CQString(f.eingabe))), QString::fromUtf8(f.erwartet)) << f.eingabe;
}

// Where several keys share a code, the way back must choose a fixed one: NUR_GASAUS gives "10"
// although "14" leads to it as well, and HAL gives "1" although "8" does too. Upper and lower case
// matter. An empty code stays empty for the event type, but gives the marker for pressure, gas
// type and others.
TEST(G410Codelisten, CodeZuSchluessel)
{
    const std::vector<SFall> faelle = {
        {gib_kz_leitungsart, "HAL", "1"},
        {gib_kz_leitungsart, "LGT_LE16BAR", "2"},
        {gib_kz_leitungsart, "LGT_GT16BAR", "3"},
        {gib_kz_gasart, "A", "4"},
        {gib_kz_gasart, "E", "2"},
        {gib_kz_gasart, "F", "3"},
        {gib_kz_ereignisart, "NUR_GASAUS", "10"},
        {gib_kz_ereignisart, "", ""},
        {gib_kz_ereignisart, "MEDIENX", "?KZ_G410SDEAEnum?"},
        {gib_kz_mop, "", "?KZ_G410SDMOPLTGEnum?"},
        {gib_kz_dn, "dn_unbekannt", "?KZ_G410SDNDEnum?"},
        {gib_kz_dn, "DN_UNBEKANNT", "99"},
        {gib_kz_werkstoff, "WS_AND_KUNST", "14"},
        {gib_kz_gasart, "", "?KZ_EKAGASEnum?"},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(QString(f.funktion(CQString(f.eingabe))), QString::fromUtf8(f.erwartet)) << f.eingabe;
}

// The year decides which set of keys is valid. Up to 2016 they carry a leading K, from 2017 on
// they don't: "K11" in 2016 and "21" in 2017 both mean RL_STAHL, while "K11" in 2017 and "11" in
// 2016 give the marker. The rows for 1999 and 2030 show that the rule holds away from the change
// as well.
TEST(G410Codelisten, BauteilDerKundenanlageNachBerichtsjahr)
{
    struct SJahrFall {
        const char* kz;
        int jahr;
        const char* erwartet;
    };
    const std::vector<SJahrFall> faelle = {
        {"K11", 2016, "RL_STAHL"},          {"21", 2017, "RL_STAHL"},
        {"K11", 2017, "?G410SDEKUBAEnum?"}, {"11", 2016, "?G410SDEKUBAEnum?"},
        {"", 2016, ""},                     {"", 2017, ""},
        {"K30", 1999, "ARMATUREN"},         {"40", 2030, "ARMATUREN"},
        {"31", 2017, "GG_OHNE_ABGASA_ART_A"},
    };
    for (const SJahrFall& f : faelle)
        EXPECT_EQ(QString(gib_g410_bauteil_ka(CQString(f.kz), f.jahr)), QString::fromLatin1(f.erwartet))
            << f.kz << " " << f.jahr;
}

// A page with one placeholder per code of the field.
CQString seite_mit(const char* feld, const QStringList& codes)
{
    QString s;
    for (const QString& code : codes) s += "<td>#" + QString::fromLatin1(feld) + "_" + code + "#</td>";
    return CQString(s);
}

TEST(G410Markierungen, GewaehlterCodeBekommtDasKreuzDieAnderenEinLeerzeichen)
{
    // BE stands on the page twice and both places must get the cross. The placeholder of the other
    // field, EHA_LART, must survive, since the page is filled field by field.
    CQString seite("#EHA_EM_FO# #EHA_EM_BE# #EHA_EM_BE# #EHA_LART_HAL#");
    EXPECT_TRUE(setze_g410_markierungen(seite, CQString("EHA_EM"), CQString("BE")));
    EXPECT_EQ(QString(seite), "&nbsp; X X #EHA_LART_HAL#");

    seite = CQString("#EHA_EM_FO#|#EHA_EM_BE#");
    // A code outside the list still counts as handled: the call returns true and blanks the
    // placeholders, so none is left on the page for the reader.
    EXPECT_TRUE(setze_g410_markierungen(seite, CQString("EHA_EM"), CQString("XX")));
    EXPECT_EQ(QString(seite), "&nbsp;|&nbsp;");
}

// False means that the field has no marks at all, and the page must then be left as it was. The
// second call shows that field names are case-sensitive, as "eha_em" is not taken for EHA_EM.
TEST(G410Markierungen, FeldOhneMarkenLaesstDieSeiteUnveraendert)
{
    CQString seite("#EHA_LA_BJ_BJ_LT_1920#");
    EXPECT_FALSE(setze_g410_markierungen(seite, CQString("EHA_LA_BJ"), CQString("BJ_LT_1920")));
    EXPECT_FALSE(setze_g410_markierungen(seite, CQString("eha_em"), CQString("BE")));
    EXPECT_EQ(QString(seite), "#EHA_LA_BJ_BJ_LT_1920#");
}

TEST(G410Markierungen, CodemengenDerFelder)
{
    // The codes of a field that can be marked on the page, and those that belong to its list but
    // have no mark there.
    struct SMenge {
        const char* feld;
        QStringList codes;      // all get a mark
        QStringList ohne_marke; // codes of the list that get none
    };
    // The component field carries the codes of both year variants, so one page serves reports from
    // before and after the change of keys.
    const std::vector<SMenge> mengen = {
        {"EKA_EAKA", {"ABGASVERGIFTUNG", "BRAND", "ERSTICKEN", "EXPLOSION", "VERPUFFUNG"}, {"MEDIEN"}},
        {"EKA_GAS", {"E", "F", "A"}, {}},
        {"EKA_BA_RV",
         {"RL_STAHL", "RL_KUPFER", "RL_KUNSSTOFF", "RV_GEWINDE", "RV_VERSCHRAUBUNG", "RV_KLEMM", "RV_FLANSCH",
          "RV_SCHWEISS", "RV_LOET", "RV_PRESS", "ARMATUREN", "GG_OHNE_ABGASA", "GG_MIT_ABGASA", "ABGASA",
          "VERBRENNUNGSLUFT", "UNBEKANNT", "GG_OHNE_ABGASA_ART_A", "GG_MIT_ABGASA_ART_B", "GG_MIT_ABGASA_ART_C",
          "ABGASA_UNTERDRUCK", "ABGASA_UEBERDRUCK"},
         {}},
        {"EGA_EU_CODEID",
         {"BODENBEWEGUNG", "E_ANDERE", "HOCHWASSER", "INSTALL_WARTUNG", "KONTROL_GASFREI", "KORROSION",
          "MATERIALFEHLER", "N_ANDERE", "PKW_LKW_UNFALL", "THERM_EINWIRK", "UNDICHT_VERBINDUNG", "UNSACH_ARBEIT",
          "SONSTIGES"},
         {"MECH_FREMD"}},
        {"EHA_EREIG_ART", {"NUR_GASAUS", "MEDIEN", "VERPUFFUNG", "EXPLOSION", "BRAND", "TRUEMMERFLUG"}, {}},
        {"EGA_EREIG_ART", {"NUR_GASAUS", "MEDIEN", "VERPUFFUNG", "EXPLOSION", "BRAND", "TRUEMMERFLUG"}, {}},
        {"EHA_LART", {"HAL", "LGT_LE16BAR", "LGT_GT16BAR"}, {}},
        {"EKA_HA_IA", {"HA", "IA"}, {}},
        {"EGA_MS", {"FI", "TI"}, {}},
    };
    for (const SMenge& m : mengen) {
        CQString seite = seite_mit(m.feld, m.codes);
        ASSERT_TRUE(setze_g410_markierungen(seite, CQString(m.feld), CQString(m.codes.first()))) << m.feld;
        // No "#" left means that each code named for the field was replaced. A code missing from
        // the function's own set would leave its placeholder standing.
        EXPECT_FALSE(seite.contains('#')) << m.feld << ": " << seite.toStdString();
        EXPECT_EQ(seite.count(QStringLiteral(">X<")), 1) << m.feld;
        // The first code is the chosen one and gets the only cross, the others are blanked. For
        // EKA_GAS with three codes that makes one X and two blanks.
        EXPECT_EQ(seite.count(QStringLiteral("&nbsp;")), m.codes.size() - 1) << m.feld;

        CQString ohne = seite_mit(m.feld, m.ohne_marke);
        const CQString vorher = ohne;
        // Chooses the very code that has no mark, such as MECH_FREMD for EGA_EU_CODEID, and
        // expects its placeholder to stay. With an empty list, value(0) gives an empty string and
        // the page is empty as well.
        setze_g410_markierungen(ohne, CQString(m.feld), CQString(m.ohne_marke.value(0)));
        EXPECT_EQ(QString(ohne), QString(vorher)) << m.feld;
    }
}

// This function replaces the placeholder of a single code and is given the chosen code as its last
// argument. The comparison is case-sensitive in both steps: the first call leaves the lower-case
// placeholder alone, and in the second "be" is not equal to the chosen "BE", so it gets the blank.
TEST(G410Markierungen, MarkeEinesCodesMitGrossUndKleinschreibung)
{
    CQString seite("#EHA_EM_BE# #eha_em_be# #EHA_EM_BE#");
    setze_g410_markierung(seite, CQString("EHA_EM"), CQString("BE"), CQString("BE"));
    EXPECT_EQ(QString(seite), "X #eha_em_be# X");
    setze_g410_markierung(seite, CQString("eha_em"), CQString("be"), CQString("BE"));
    EXPECT_EQ(QString(seite), "X &nbsp; X");
}

// Both helpers cut the text by position and don't check it. The day is taken from the end, the
// year from the start and the month from between: "2020-01-31" becomes "31.01.2020", and an empty
// text leaves just the two dots. The time keeps its first five characters, so "07:05:59" becomes
// "07:05" and a shorter text stays as it is.
TEST(G410Lesetexte, DatumUndUhrzeit)
{
    EXPECT_EQ(QString(gib_datum_ttmmjjjj(CQString("2020-01-31"))), "31.01.2020");
    EXPECT_EQ(QString(gib_datum_ttmmjjjj(CQString("2021-05-17"))), "17.05.2021");
    EXPECT_EQ(QString(gib_datum_ttmmjjjj(CQString("2021-05-17T00:00:00+01:00"))), "00.05.2021");
    EXPECT_EQ(QString(gib_datum_ttmmjjjj(CQString("2021"))), "21..2021");
    EXPECT_EQ(QString(gib_datum_ttmmjjjj(CQString())), "..");
    EXPECT_EQ(QString(gib_uhrzeit_hhmm(CQString("07:05:59"))), "07:05");
    EXPECT_EQ(QString(gib_uhrzeit_hhmm(CQString("13:45:00"))), "13:45");
    EXPECT_EQ(QString(gib_uhrzeit_hhmm(CQString("7:5"))), "7:5");
    EXPECT_EQ(QString(gib_uhrzeit_hhmm(CQString())), "");
}

} // namespace
