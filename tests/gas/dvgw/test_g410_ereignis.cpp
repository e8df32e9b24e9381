// The G 410 event payloads of the three kinds from fixture faults, the
// contact-person fallback, and one event sent to the loopback HTTPS server:
// accepted, refused, SOAP fault and HTTP 500, with the report date set or
// kept.
#include "tests/gas/dvgw/test_g410_ereignis_hilfen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/g410_codelisten.h"
#include "gas/dvgw/g410_ereignis.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"

#include "evaluations/transfer/cdvgwsoap.h"

#include <QMap>

using namespace orvesta::test;

namespace {

// "NAME:type=value" per element, in order.
QStringList zeilen(const QtSoapType& ereignis)
{
    QStringList z;
    for (int i = 0; i < ereignis.count(); ++i) {
        const QtSoapType& e = ereignis[i];
        z << e.name().name() + QLatin1Char(':') + QtSoapType::typeName(e.type()) + QLatin1Char('=') + e.toString();
    }
    return z;
}

// For tests that look at single elements: order and type are lost. A lookup of a missing name
// gives an empty string, just like an element without a value, so tests must ask contains() when
// the difference matters.
QMap<QString, QString> werte(const QtSoapType& ereignis)
{
    QMap<QString, QString> m;
    for (int i = 0; i < ereignis.count(); ++i) m.insert(ereignis[i].name().name(), ereignis[i].toString());
    return m;
}

// Catalogues and report globals that the payload functions rely on. The members are created before
// the constructor body runs, so folder and access are in place when the catalogues are read. F-99
// and 2023 come back as the first two elements of a payload.
struct SUmgebung {
    SUmgebung()
    {
        lies_gas_kataloge();
        dvgw_firmen_id = CQString("F-99");
        dvgw_jahr = CQString("2023");
    }
    CDvgwOrdner fordner;
    CGasTestZugriff fzugriff;
};

// A fault with the least a payload needs. Net N1 and number S-17 together form the reference
// "N1_S-17" that the tests look for. The pressure level and the place key decide which kind of
// payload and which group of elements apply, so both are left to the caller.
std::unique_ptr<CGasStoerung> neue_stoerung(int druckstufe, const char* ort)
{
    auto s = std::make_unique<CGasStoerung>(CGasSchluessel(druckstufe, CQString("4711"), CQString("N1"), 2023));
    s->setze_nummer(CQString("S-17"));
    s->setze_string(e_gs_s_stoerort, CQString(ort));
    return s;
}

// A pipeline fault with nearly all columns filled. Most short numbers are keys of the G 410 lists,
// for example "11" for the pressure range MOP_GT_085BAR_LE_95BAR, with the exact value 87.5 beside
// it. The component "777" is in no list, so the marker of an unknown value is seen in the payload
// too.
std::unique_ptr<CGasStoerung> leitungsereignis()
{
    auto s = neue_stoerung(3, "3");
    s->setze_string(e_gs_s_stoer_plz, CQString("12345"));
    s->setze_string(e_gs_s_stoer_ort, CQString("Musterstadt"));
    s->setze_string(e_gs_s_stoer_strasse, CQString("Hauptstr."));
    s->setze_string(e_gs_s_unfallortort, CQString("Kreuzung"));
    s->setze_string(e_gs_s_unameansprech, CQString("Erna"));
    s->setze_string(e_gs_s_utelefonansprech, CQString("0301"));
    s->setze_zeit(e_gs_v_ta, CZeitVDN(14, 3, 2023, 9, 5, 0, 0));
    s->setze_string(e_gs_s_mop, CQString("11"));
    s->setze_double(e_gs_d_mop, 87.5);
    s->setze_string(e_gs_s_dn, CQString("16"));
    s->setze_uint(e_gs_i_dn, 450);
    s->setze_string(e_gs_s_material, CQString("14"));
    s->setze_string(e_gs_s_material_e, CQString("PE 100"));
    s->setze_string(e_gs_s_bjahr, CQString("12"));
    s->setze_uint(e_gs_i_ubj, 2021);
    s->setze_string(e_gs_s_eursache, CQString("13"));
    s->setze_string(e_gs_s_erstmeldung, CQString("2"));
    s->setze_string(e_gs_s_leckage, CQString("9"));
    s->setze_string(e_gs_s_bauteil, CQString("777"));
    s->setze_string(e_gs_s_ua, CQString("50"));
    s->setze_bool(e_gs_b_schaden, true);
    s->setze_uint(e_gs_i_uva, 2);
    s->setze_meldetext(CQString("Gasgeruch"));
    return s;
}

}  // namespace

TEST(G410Ereignis, HouseConnectionAndPipelinePayload)
{
    SUmgebung u;
    auto s = leitungsereignis();
    // Fixes order, type and value of the elements. The year is sent as a string, whereas the exact
    // diameter and the counts are int and the exact pressure is double. The street ends in a space
    // because street and house number are joined by one and the number is empty here.
    const QStringList erwartet = {
        "EHA_SUS_CORPID:string=F-99", "EHA_JAHR:string=2023", "EHA_NAME:string=S-17",
        "EHA_REFERNZNR:string=N1_S-17", "EHA_LART:string=LGT_GT16BAR", "EHA_HAL_PLZ:string=12345",
        "EHA_HAL_ORT:string=Musterstadt", "EHA_HAL_STRASSE:string=Hauptstr. ", "EHA_ORTSBEZ:string=Kreuzung",
        "EHA_ANSP_NAME:string=Erna", "EHA_ANSP_TEL:string=0301", "EHA_DATUM:string=2023-03-14",
        "EHA_ZEIT:string=09:05", "EHA_LA_MOP:string=MOP_GT_085BAR_LE_95BAR", "EHA_LA_MOP_OPT:double=87.5",
        "EHA_LA_DN:string=DN_GT_00400MM_LE_0550MM", "EHA_LA_DN_OPT:int=450", "EHA_LA_MA_CODEID:string=WS_AND_KUNST",
        "EHA_LA_MA_OPT:string=PE 100", "EHA_LA_BJ:string=BJ_GE_2020_LE_2029", "EHA_LA_BJ_OPT:int=2021",
        "EHA_EU_CODEID:string=MECH_FREMD", "EHA_EU_SONSTIGE:string=", "EHA_EM:string=BE",
        "EHA_LECKGROESSE:string=UNBEKANNT_LECK", "EHA_BAUTEIL:string=?EHABAUTEILEnum?",
        "EHA_EREIG_ART:string=TRUEMMERFLUG", "EHA_EF_SACHSCHAD:string=true", "EHA_EF_VERLETZTE:int=2",
        "EHA_EF_TOTE:int=0", "EHA_EF_TOTE_ERSTICK:int=0", "EHA_ZUS_INFO:string=Gasgeruch"};
    const QtSoapStruct ereignis = baue_ereignis_hausanschluss(*s);
    EXPECT_EQ(ereignis.name().name(), QStringLiteral("ereignis"));
    // The element itself carries no namespace.
    EXPECT_EQ(ereignis.name().uri(), QString());
    EXPECT_EQ(zeilen(ereignis), erwartet) << zeilen(ereignis).join(QLatin1Char('\n')).toStdString();
}

TEST(G410Ereignis, HouseConnectionOptionalElements)
{
    SUmgebung u;
    // The columns that decide about an optional element, followed by which elements are expected.
    // Construction year, date, exact diameter and exact pressure are left out independently of
    // each other.
    struct SFall {
        const char* ort;
        int ta_jahr;
        int dn;
        double mop;
        bool baujahr;
        bool datum;
        bool dn_opt;
        bool mop_opt;
        const char* lart;
    };
    // Zero and 99999999 both count as not filled in, so diameter and pressure are omitted, while a
    // negative pressure of -1.5 is sent. House connections ("1" and "8") have no construction
    // year, pipelines do. Date and time are sent up to the year 3000 and dropped for 0 and 3001.
    const SFall faelle[] = {
        {"1", 2023, 0, 0.0, false, true, false, false, "HAL"},
        {"8", 0, 99999999, 99999999.0, false, false, false, false, "HAL"},
        {"9", 3000, 150, -1.5, true, true, true, true, "LGT_LE16BAR"},
        {"2", 3001, 150, 2.0, true, false, true, true, "LGT_LE16BAR"},
    };
    for (const SFall& f : faelle) {
        auto s = leitungsereignis();
        s->setze_string(e_gs_s_stoerort, CQString(f.ort));
        s->setze_zeit(e_gs_v_ta, CZeitVDN(1, 6, f.ta_jahr, 14, 30, 0, 0));
        s->setze_uint(e_gs_i_dn, f.dn);
        s->setze_double(e_gs_d_mop, f.mop);
        const auto w = werte(baue_ereignis_hausanschluss(*s));
        // Place and year together name the row in a failure message.
        const std::string fall = std::string(f.ort) + "/" + std::to_string(f.ta_jahr);
        EXPECT_EQ(w.value("EHA_LART"), QString::fromLatin1(f.lart)) << fall;
        EXPECT_EQ(w.contains("EHA_LA_BJ"), f.baujahr) << fall;
        EXPECT_EQ(w.contains("EHA_LA_BJ_OPT"), f.baujahr) << fall;
        EXPECT_EQ(w.contains("EHA_DATUM"), f.datum) << fall;
        EXPECT_EQ(w.contains("EHA_ZEIT"), f.datum) << fall;
        EXPECT_EQ(w.contains("EHA_LA_DN_OPT"), f.dn_opt) << fall;
        EXPECT_EQ(w.contains("EHA_LA_MOP_OPT"), f.mop_opt) << fall;
        // The exact values are looked at only when the element should be there, since a missing
        // one would read as an empty string.
        if (f.dn_opt) EXPECT_EQ(w.value("EHA_LA_DN_OPT"), QStringLiteral("150"));
        if (f.mop_opt && f.mop < 0) EXPECT_EQ(w.value("EHA_LA_MOP_OPT"), QStringLiteral("-1.5"));
    }
}

TEST(G410Ereignis, TheContactFallsBackToTheOperatorsOnlyForEventsNotReportableAtOnce)
{
    SUmgebung u;
    // Registers a global source for the default contact. It answers for operator 4711 and year
    // 2023 only, so the test also shows that the payload asks with the values of the fault's own
    // key.
    registriere_gas_dvgw_ansprechpartner(
        [](const CQString& evu, int jahr) -> std::pair<CQString, CQString> {
            if (evu == QLatin1String("4711") && jahr == 2023) return {CQString("Vorgabe"), CQString("0800")};
            return {};
        });
    auto s = leitungsereignis();
    s->setze_string(e_gs_s_unameansprech, CQString());
    s->setze_string(e_gs_s_utelefonansprech, CQString());
    s->setze_string(e_gs_s_ua, CQString("10"));
    s->setze_uint(e_gs_i_uva, 0);
    // The precondition of the fallback: with event type "10" and nobody injured the fault need not
    // be reported at once. If that rule changed, the checks below would say nothing about the
    // default.
    ASSERT_FALSE(s->ist_dvgw_relevant_g410a());
    auto w = werte(baue_ereignis_hausanschluss(*s));
    EXPECT_EQ(w.value("EHA_ANSP_NAME"), QStringLiteral("Vorgabe"));
    EXPECT_EQ(w.value("EHA_ANSP_TEL"), QStringLiteral("0800"));
    // Injured persons make it reportable at once: no default.
    s->setze_uint(e_gs_i_uva, 1);
    if (s->ist_dvgw_relevant_g410a()) {
        w = werte(baue_ereignis_hausanschluss(*s));
        EXPECT_EQ(w.value("EHA_ANSP_NAME"), QString());
        EXPECT_EQ(w.value("EHA_ANSP_TEL"), QString());
    }
    // The other kinds send the fault's own columns only.
    s->setze_string(e_gs_s_stoerort, CQString("4"));
    s->setze_uint(e_gs_i_uva, 0);
    EXPECT_EQ(werte(baue_ereignis_kundenanlage(*s)).value("EKA_ANSP_NAME"), QString());
    EXPECT_EQ(werte(baue_ereignis_gastechnische_anlage(*s)).value("EGA_ANSP_TEL"), QString());
    // The source is global. An empty function removes it, so later tests don't receive this
    // contact.
    registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner());
}

// Place "5" stands for the indoor installation, IA, and "4" for the house connection, HA. No event
// time is set at first, so the expected list has neither date nor time.
TEST(G410Ereignis, CustomerInstallationPayload)
{
    SUmgebung u;
    auto s = neue_stoerung(1, "5");
    s->setze_string(e_gs_s_unfallortort, CQString("Keller"));
    s->setze_uint(e_gs_i_ubj, 1975);
    s->setze_string(e_gs_s_komp_kunde_hausart, CQString("4"));
    s->setze_string(e_gs_s_ua, CQString("40"));
    s->setze_string(e_gs_s_uus, CQString("K60"));
    s->setze_string(e_gs_s_uar, CQString("51"));
    // This column does not reach EKA_JAHR, which stays at 2023. The component key "51" belongs to
    // the keys valid from 2017 on.
    s->setze_uint(e_gs_i_jahr, 2017);
    s->setze_uint(e_gs_i_uta, 1);
    s->setze_double(e_gs_d_ugs, 1234.5);
    s->setze_string(e_gs_s_uav, CQString("3"));
    const QStringList erwartet = {
        "EKA_SUS_CORPID:string=F-99", "EKA_JAHR:string=2023", "EKA_NAME:string=S-17",
        "EKA_REFERNZNR:string=N1_S-17", "EKA_HA_IA:string=IA", "EKA_ANSP_NAME:string=", "EKA_ANSP_TEL:string=",
        "EKA_ORT:string=Keller", "EKA_BJ:string=1975", "EKA_GA:string=SONST_GEBEAUDE", "EKA_EAKA:string=ERSTICKEN",
        "EKA_EU:string=VORSAETZLICHE_EINGRIFFE_INSTALLLATION", "EKA_BA_RV:string=ABGASA_UEBERDRUCK",
        "EKA_VERLETZTE:int=0", "EKA_TOTE:int=1", "EKA_GSS:string=1235", "EKA_GAS:string=F", "EKA_ERLAEUT:string="};
    EXPECT_EQ(zeilen(baue_ereignis_kundenanlage(*s)), erwartet)
        << zeilen(baue_ereignis_kundenanlage(*s)).join(QLatin1Char('\n')).toStdString();

    // Rounding of the gas quantity and the construction year that is always sent.
    const std::pair<double, const char*> mengen[] = {{0.4, "0"}, {2.5, "3"}, {0.0, ""}, {-3.0, ""}, {99999999.0, ""}};
    // A half is rounded up, so 2.5 becomes 3 and the 1234.5 above becomes 1235. A small quantity
    // such as 0.4 is sent as "0", while zero, a negative value and 99999999 give an empty element.
    for (const auto& m : mengen) {
        s->setze_double(e_gs_d_ugs, m.first);
        EXPECT_EQ(werte(baue_ereignis_kundenanlage(*s)).value("EKA_GSS"), QString::fromLatin1(m.second)) << m.first;
    }
    s->setze_uint(e_gs_i_ubj, 0);
    s->setze_string(e_gs_s_stoerort, CQString("4"));
    s->setze_zeit(e_gs_v_ta, CZeitVDN(2, 2, 2023, 23, 59, 0, 0));
    const auto w = werte(baue_ereignis_kundenanlage(*s));
    // Unlike in the house-connection payload, the construction year is not dropped when unknown:
    // the element stays and is empty. The value alone can't show this, hence the contains().
    EXPECT_TRUE(w.contains("EKA_BJ") && w.value("EKA_BJ").isEmpty());
    EXPECT_EQ(w.value("EKA_HA_IA"), QStringLiteral("HA"));
    EXPECT_EQ(w.value("EKA_DATUM"), QStringLiteral("2023-02-02"));
    EXPECT_EQ(w.value("EKA_ZEIT"), QStringLiteral("23:59"));
}

TEST(G410Ereignis, GasInstallationPayloadHasAllElementsInOrder)
{
    SUmgebung u;
    auto s = neue_stoerung(4, "21");
    s->setze_zeit(e_gs_v_ta, CZeitVDN(5, 7, 2023, 8, 0, 0, 0));
    s->setze_bool(e_gs_b_komp_regel, true);
    s->setze_bool(e_gs_b_komp_ausbl, true);
    s->setze_string(e_gs_s_stoer_hausnr, CQString("7a"));
    const QtSoapStruct ereignis = baue_ereignis_gastechnische_anlage(*s);
    const QStringList z = zeilen(ereignis);
    // The positions below are fixed indexes, so the test must stop here if the count is not right.
    // Inserting an element shifts all indexes after it.
    ASSERT_EQ(z.size(), 132);
    EXPECT_EQ(z[0], QStringLiteral("EGA_SUS_CORPID:string=F-99"));
    EXPECT_EQ(z[4], QStringLiteral("EGA_SCHAD_HKOMP:string=") + gib_g410_hauptkomponente(CQString("21")));
    // No street was set, so the joining space stands in front of the house number.
    EXPECT_EQ(z[7], QStringLiteral("EGA_GTA_STRASSE:string= 7a"));
    EXPECT_EQ(z[15], QStringLiteral("EGA_GDRMA_HDRMG_LE_100MBAR:string="));
    EXPECT_EQ(z[19], QStringLiteral("EGA_GDRA_OV_MOP_LE_5BAR_GDRG:string="));
    // Place "21" selects the block of regulating stations and pressure level 4 its row above 5 up
    // to 16 bar. That row is filled, while the rows for other pressures and other kinds of station
    // stay empty.
    EXPECT_EQ(z[26], QStringLiteral("EGA_GDRA_OV_MOP_GT_5BAR_LE_16BAR_GDRG:string=true"));
    EXPECT_EQ(z[32], QStringLiteral("EGA_GDRA_OV_MOP_GT_5BAR_LE_16BAR_AB:string=true"));
    EXPECT_EQ(z[40], QStringLiteral("EGA_GMA_OV_MOP_LE_5BAR_MESS:string="));
    EXPECT_EQ(z[81], QStringLiteral("EGA_GDRA_KOMBI_MOP_GT_16BAR_AB:string="));
    EXPECT_EQ(z[82], QStringLiteral("EGA_AG_FS:string="));
    EXPECT_EQ(z[123], QStringLiteral("EGA_ESS_TL:string="));
    EXPECT_EQ(z[124], QStringLiteral("EGA_AUSTRITT_EG:string=false"));
    EXPECT_EQ(z[128], QStringLiteral("EGA_EF_VERLETZTE:int=0"));
    EXPECT_EQ(z[131], QStringLiteral("EGA_EGT_ZUS_INFOS:string="));
    int wahr = 0, falsch = 0, leer = 0;
    // The elements 15 to 81 are 67 yes/no fields. Just one row of seven applies: two were set
    // above and read true, the other five read false, and the remaining 60 are empty. False and
    // empty therefore mean different things: not present, and not asked.
    for (int i = 15; i < 82; ++i) {
        const QString wert = z[i].section(QLatin1Char('='), 1);
        wahr += wert == QLatin1String("true");
        falsch += wert == QLatin1String("false");
        leer += wert.isEmpty();
    }
    EXPECT_EQ(wahr, 2);
    EXPECT_EQ(falsch, 5) << "the other five of the applying row";
    EXPECT_EQ(leer, 67 - 7);

    // An invalid time removes the two elements for date and time, 132 less 2.
    s->setze_zeit(e_gs_v_ta, CZeitVDN());
    EXPECT_EQ(baue_ereignis_gastechnische_anlage(*s).count(), 130) << "no date and time";
}

TEST(G410Ereignis, GasInstallationGroups)
{
    SUmgebung u;
    // The place key chooses the group of elements, the pressure level the row inside it. A row of
    // the table checks one element for one such pair.
    struct SFall {
        const char* ort;
        int stufe;
        const char* element;
        const char* wert;
    };
    // For station "21" the levels 13 and 99999999 fall into the row up to 5 bar, and level 5 into
    // the one above 16 bar. Place "12" sets the GZ field and "13" none of the group. Place "50"
    // fills the biogas fields but "51" does not. Numbers are written with six significant digits,
    // so 1234567 becomes 1.23457e+06.
    const SFall faelle[] = {
        {"21", 13, "EGA_GDRA_OV_MOP_LE_5BAR_FA", "false"},
        {"21", 99999999, "EGA_GDRA_OV_MOP_LE_5BAR_GDRG", "true"},
        {"21", 5, "EGA_GDRA_OV_MOP_LE_5BAR_GDRG", ""},
        {"22", 5, "EGA_GMA_OV_MOP_GT_16BAR_MESS", "true"},
        {"22", 5, "EGA_GMA_OV_MOP_LE_5BAR_MESS", ""},
        {"23", 4, "EGA_GDRA_KOMBI_MOP_GT_5BAR_LE_16BAR_GVA", "true"},
        {"11", 1, "EGA_GDRMA_HDRMG_LE_100MBAR", "true"},
        {"11", 1, "EGA_GDRMA_HDRMG_GT_100MBAR_LE_1BAR", ""},
        {"16", 3, "EGA_GDRMA_HDRMG_GT_1BAR_LE_5BAR", "true"},
        {"12", 5, "EGA_GDRMA_HDRMG_GZ", "true"},
        {"13", 1, "EGA_GDRMA_HDRMG_LE_100MBAR", ""},
        {"13", 1, "EGA_GDRMA_HDRMG_GZ", ""},
        {"50", 2, "EGA_BIOG_MOP", "1.23457e+06"},
        {"50", 2, "EGA_BIOG_ERSTINBETR", "2019-04-30"},
        {"50", 2, "EGA_BIOG_KOND", "true"},
        {"50", 2, "EGA_BIOG_VERD", "false"},
        {"51", 2, "EGA_BIOG_MOP", ""},
        {"60", 2, "EGA_EGT_ERSTINBETR", "2019-04-30"},
        {"60", 2, "EGA_EGT_SO", "OZ"},
        {"70", 2, "EGA_VA_IG", "350"},
        {"80", 2, "EGA_ESS_TL", "1200"},
        {"80", 2, "EGA_ESS_MAV", ""},
        {"80", 2, "EGA_ESS_SA", "?G410SDSAEnum?"},
        {"30", 2, "EGA_AG_FS", "FN"},
        {"40", 2, "EGA_MS", "TI"},
        {"", 2, "EGA_SCHAD_HKOMP", ""},
        {"", 2, "EGA_EGT_SO", ""},
        {"", 2, "EGA_EREIG_ART", "?G410SDEAEnum?"},
    };
    for (const SFall& f : faelle) {
        auto s = neue_stoerung(f.stufe, f.ort);
        // All the columns are filled for every row, whatever its place key. An empty element then
        // proves that its group does not apply, and not merely that the data was missing.
        for (int spalte : {e_gs_b_komp_regel, e_gs_b_komp_mess, e_gs_b_komp_vorw, e_gs_b_komp_bio_kond})
            s->setze_bool(spalte, true);
        s->setze_double(e_gs_d_komp_mop, 1234567.0);
        s->setze_zeit(e_gs_v_komp_inbetrieb, CZeitVDN(30, 4, 2019, 0, 0, 0, 0));
        s->setze_string(e_gs_s_komp_tank_ort, CQString("2"));
        s->setze_uint(e_gs_i_komp_verd_instleist, 350);
        s->setze_uint(e_gs_i_komp_spei_tiefe, 1200);
        // Zero counts as not filled in, so EGA_ESS_MAV is expected to be empty while the depth of
        // 1200 is sent.
        s->setze_uint(e_gs_i_komp_spei_vol, 0);
        s->setze_string(e_gs_s_komp_spei_typ, CQString("x"));
        s->setze_string(e_gs_s_komp_armaturgr, CQString("3"));
        s->setze_string(e_gs_s_komp_molchst, CQString("2"));
        s->setze_string(e_gs_s_ua, CQString("xx"));
        const auto w = werte(baue_ereignis_gastechnische_anlage(*s));
        // A lookup of a misspelled name would return an empty string and satisfy the rows that
        // expect one. This check rules that out.
        ASSERT_TRUE(w.contains(QLatin1String(f.element))) << f.element;
        EXPECT_EQ(w.value(QLatin1String(f.element)), QString::fromLatin1(f.wert))
            << f.ort << "/" << f.stufe << " " << f.element;
    }
    // Whole numbers are written without decimals. Zero and 99999999 leave the element empty, it is
    // not dropped as in the house-connection payload.
    const std::pair<double, const char*> zahlen[] = {{0.5, "0.5"}, {16.0, "16"}, {0.0, ""}, {99999999.0, ""}};
    for (const auto& z : zahlen) {
        auto s = neue_stoerung(2, "50");
        s->setze_double(e_gs_d_komp_mop, z.first);
        EXPECT_EQ(werte(baue_ereignis_gastechnische_anlage(*s)).value("EGA_BIOG_MOP"), QString::fromLatin1(z.second));
    }
}

namespace {

// Puts a fragment into the answer to an event report. The tests vary just the content of "return".
QByteArray antwort_mit(const char* inhalt)
{
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                      "<ns:MeldeEreignisResponse xmlns:ns=\"urn:dvgw:g410\"><return>")
           + inhalt + "</return></ns:MeldeEreignisResponse></soap:Body></soap:Envelope>";
}

const QByteArray kFehler =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Kein Zugriff</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

struct SSendeFall {
    const char* name;
    int status;
    QByteArray rumpf;
    bool angenommen;
};

// Lets the test framework print the name of the case instead of the raw bytes of the structure. It
// finds the function because it stands in the same namespace as the type.
void PrintTo(const SSendeFall& f, std::ostream* os) { *os << f.name; }

// Prepares the service settings, the folder and the operator's login. The test itself starts the
// server and opens the dialog, since the server address is known only then.
class G410EreignisSenden : public ::testing::TestWithParam<SSendeFall> {
protected:
    void SetUp() override
    {
        setze_g410_dienst();
        fordner = std::make_unique<SUmgebung>();
        // Needs the folder created in the line before. If writing fails, the framework skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(schreibe_dvgw_benutzer(nullptr, CQString("4711"), CQString("nb"), CQString("pw")));
    }
    void TearDown() override
    {
        setze_dvgw_ablehnungsanzeige(nullptr);
        fordner.reset();
        setze_transfer_zurueck();
    }
    std::unique_ptr<SUmgebung> fordner;
};

}  // namespace

TEST_P(G410EreignisSenden, TheReportDateIsSetOnlyWhenThePortalAccepts)
{
    const SSendeFall& f = GetParam();
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(f.status, "X", f.rumpf); });
    setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
    // The test system switch lives in the operator's user file.
    dvgw_betrieb = CQString("4711");
    lese_betrieb();
    dvgw_testsystem = true;
    ASSERT_TRUE(schreibe_dvgw_benutzer(nullptr, CQString("4711"), CQString("nb"), CQString("pw")));
    CGasDVGWKonvert d(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    QStringList gezeigt;
    setze_dvgw_ablehnungsanzeige([&](const CQString& titel, const CQString&) { gezeigt << titel; });
    CModalBeobachter modal;
    struct SArt {
        const char* ort;
        const char* methode;
        const char* label;
    };
    // The place key alone decides which of the three event kinds is sent. The table pairs each
    // with its SOAP method and the title a refusal notice would carry.
    const SArt arten[] = {{"2", "MeldeEreignisHausanschluss", "Sende Ereignis Hausanschluss"},
                          {"4", "MeldeEreignisKundenanlage", "Sende Ereignis Kundenanlage"},
                          {"21", "MeldeEreignisGasTechnischeAnlage", "Sende Ereignis Gastechnische Anlage"}};
    int anfragen = 0;
    for (const SArt& a : arten) {
        auto s = neue_stoerung(2, a.ort);
        // An earlier report date in the fault, so that "kept" can be told from "never set" when
        // the portal does not accept.
        const CZeitVDN alt(3, 1, 2022, 12, 0, 0, 0);
        s->setze_zeit(e_gs_v_mdvgw, alt);
        CLogMitschnitt log;
        d.melde_dvgw_ereignis(s.get());
        // Only an accepted house-connection event is written to the program log.
        const bool protokolliert = log.zeilen.contains(QStringLiteral("INFO|Gesendet an DVGW Ereignis N1_S-17\n"));
        EXPECT_EQ(protokolliert, f.angenommen && a.ort == std::string("2")) << log.zeilen.join('|').toStdString();
        // One server serves all three kinds, so the expected count grows by one per round. The
        // check also makes sure that last() below refers to the request just sent.
        ASSERT_EQ(server.anzahl_anfragen(), ++anfragen) << f.name << " " << a.methode;
        const SHttpAnfrage anfrage = server.anfragen().last();
        EXPECT_EQ(anfrage.pfad, QByteArray("/soap/g410"));
        EXPECT_TRUE(anfrage.rumpf.contains(a.methode)) << anfrage.rumpf.constData();
        EXPECT_TRUE(anfrage.rumpf.contains("urn:dvgw:g410")) << anfrage.rumpf.constData();
        EXPECT_TRUE(anfrage.rumpf.contains("<ereignis")) << anfrage.rumpf.constData();
        EXPECT_TRUE(anfrage.rumpf.contains("N1_S-17")) << anfrage.rumpf.constData();
        const CZeitVDN datum = s->gib_zeit(e_gs_v_mdvgw);
        if (f.angenommen) {
            EXPECT_FALSE(datum.ist_ungueltig()) << f.name;
            // The date is taken from the clock at the time of sending, so a minute of tolerance is
            // allowed. It is stored in whole seconds, without milliseconds.
            EXPECT_LE(std::abs(datum.gib_qdatetime().secsTo(QDateTime::currentDateTime())), 60) << f.name;
            EXPECT_EQ(datum.gib_millisek(), 0);
        } else {
            EXPECT_EQ(datum.gib_qdatetime(), alt.gib_qdatetime()) << f.name << ": the earlier date is kept";
        }
        // This result is global and describes the last event sent, so it must be read before the
        // next round starts.
        EXPECT_EQ(war_g410_ereignis_angenommen(), f.angenommen) << f.name;
        EXPECT_TRUE(dvgw_job_benutzer.isEmpty() && dvgw_job_kennwort.isEmpty());
    }
    // The observer lives through all three rounds and must have seen the job window under this one
    // title.
    EXPECT_EQ(modal.fjobtitel, QStringList{QStringLiteral("Orvesta - GAS Datenübertragung DVGW")});
    // Status 200 without acceptance is a refusal by the portal, which shows one notice per event,
    // in the order of the table. The two cases with status 500 are transfer errors and are not
    // counted here.
    if (f.status == 200 && !f.angenommen) {
        ASSERT_EQ(gezeigt.size(), 3) << f.name;
        EXPECT_EQ(gezeigt[2], QStringLiteral("Sende Ereignis Gastechnische Anlage"));
    }
}

// The last two cases share the status 500 but differ in the body: one is a well-formed SOAP fault,
// the other plain text that is no XML. Both must leave the earlier report date in place.
INSTANTIATE_TEST_SUITE_P(
    Faelle, G410EreignisSenden,
    ::testing::Values(SSendeFall{"accepted", 200, antwort_mit("<accepted>true</accepted>"), true},
                      SSendeFall{"refused", 200,
                                 antwort_mit("<accepted>false</accepted><errorCode>E17</errorCode>"), false},
                      SSendeFall{"SOAP fault", 500, kFehler, false},
                      SSendeFall{"HTTP 500", 500, "Internal Server Error", false}));
