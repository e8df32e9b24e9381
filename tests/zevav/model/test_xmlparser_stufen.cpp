/*
 * Parses small XML fragments with the import reader and checks what arrives in the
 * supply-interruption stages. A fragment is wrapped in an open fault, the reader hands the
 * character data to its stage code, and the test then queries the stage the reader still holds,
 * since the surrounding elements are never closed. Format version, FNN switch and customer version
 * have to be set before the parse, because values are stored while it runs. Log lines add up over
 * the parses of one test.
 */
#include "tests/zevav/model/xmlparser_testhilfe.h"

#include <gtest/gtest.h>

namespace {

using xmlparser_test::XmlLeserTest;

// Number found in a field that got no value; whole-number fields show the same 99999999.
constexpr double NG = 99999999.0;
const char* const BEGINN = "01.03.2021 10:00:00";

class XmlStufenTest : public XmlLeserTest {
protected:
    // A stage of the own format ("versorgungsstufe"), with the FNN values
    // switched on when asked.
    CVersorgungsstufen& stufe(const std::string& innen, bool fnn_werte = false, unsigned jahr = 2015)
    {
        EXPECT_TRUE(fleser.pruefe_version(CQString("FNN-2020-01-Zel")));
        // CLeser copies this switch when the fault opens, so it must be set before the parse.
        // Setting it on each call also clears a true left by an earlier call.
        fleser.vdnformat = fnn_werte;
        // Both opened tags stay unclosed, so the stage remains current in the reader. EXPECT is
        // used because ASSERT needs a function that returns nothing.
        EXPECT_TRUE(lies("<Versorgungsunterbrechungen><Versorgungsstufe>" + innen, jahr));
        return *fleser.vu();
    }
    // The three stages of the FNN format.
    void fnn_stufen(const std::string& innen, unsigned jahr = 2015)
    {
        ASSERT_TRUE(fleser.pruefe_version(CQString("FNN-2013-01-A")));
        // No stage element is opened here: in this format the outer element alone yields all three
        // stages.
        ASSERT_TRUE(lies("<Versorgungsunterbrechungen>" + innen, jahr));
        ASSERT_NE(fleser.vu(), nullptr);
        ASSERT_NE(fleser.vu_kundentrafo(), nullptr);
        ASSERT_NE(fleser.vu_weiterverteiler(), nullptr);
    }
};

TEST_F(XmlStufenTest, FnnWerteNurMitVdnFormat)
{
    const std::string xml = e("unterbrochene_mvamin_ro2", "12.5") + e("unterbrochene_mwmin_ro1", "3") +
                            e("unterbrochene_kundenminuten_ro3", "40") + e("unterbrochene_stationenminuten", "9");
    CVersorgungsstufen& ohne = stufe(xml);
    EXPECT_DOUBLE_EQ(ohne.gib_ausgef_mvamin_direkt(), NG);
    EXPECT_DOUBLE_EQ(ohne.gib_ausgef_mwmin_direkt(), NG);
    EXPECT_DOUBLE_EQ(ohne.gib_ausgef_kundenmin_direkt(), NG);
    EXPECT_DOUBLE_EQ(ohne.gib_ausgef_stationenmin_direkt(), NG);

    CVersorgungsstufen& mit = stufe(xml, true);
    EXPECT_DOUBLE_EQ(mit.gib_ausgef_mvamin_direkt(), 12.5);
    EXPECT_DOUBLE_EQ(mit.gib_ausgef_mwmin_direkt(), 3);
    EXPECT_DOUBLE_EQ(mit.gib_ausgef_kundenmin_direkt(), 40);
    EXPECT_DOUBLE_EQ(mit.gib_ausgef_stationenmin_direkt(), 9);

    // Customer version 41 stores no MVA minutes.
    kunde(41);
    CVersorgungsstufen& k41 = stufe(e("unterbrochene_mvamin_ro2", "12.5") +
                                        e("unterbrochene_mvamin_ortsnetztransformatoren_ro2", "4"),
                                    true);
    EXPECT_DOUBLE_EQ(k41.gib_ausgef_mvamin_direkt(), NG);
}

TEST_F(XmlStufenTest, OrtsnetztrafoNullSetztNurDenTyp)
{
    // The 5 is read first and the zero second. The type ends as 0, but the zero does not overwrite
    // the power.
    CVersorgungsstufen& v =
        stufe(e("unterbrochene_bemessungsscheinleistung_kundentransformatoren_rn4", "5") +
              e("unterbrochene_bemessungsscheinleistung_ortsnetztransformatoren_rn2", "0"));
    EXPECT_EQ(v.gib_vutyp(), 0);
    EXPECT_DOUBLE_EQ(v.gib_unterbr_scheinleistung_direkt(), 5);
    EXPECT_DOUBLE_EQ(fleser.sn_kundentrafo(), 5);

    CVersorgungsstufen& erz = stufe(e("unterbrochene_bemessungsscheinleistung_erzeugung_rna", "2"));
    EXPECT_EQ(erz.gib_vutyp(), 3);
    EXPECT_FALSE(erz.ist_vdnrelevant());
}

TEST_F(XmlStufenTest, DauerSetztDasEnde)
{
    // Durations are minutes added to the start: 1.5 is 90 seconds and gives 10:01:30, while 0.01
    // is 0.6 seconds and still moves the end by a whole second. A null end means the stage must
    // keep an invalid end.
    const struct {
        const char* dauer;
        bool mit_beginn;
        const char* ende;
    } faelle[] = {
        {"1.5", true, "01.03.2021 10:01:30"},
        {"0.01", true, "01.03.2021 10:00:01"},
        {"1.5", false, nullptr},
        {"-3", true, nullptr},
        {"1e300", true, nullptr},
        {"lang", true, nullptr},
    };
    for (const auto& f : faelle) {
        std::string xml = f.mit_beginn ? e("vu_beginn_tva", BEGINN) : std::string();
        CVersorgungsstufen& v = stufe(xml + e("vu_dauer_tvu", f.dauer));
        if (f.ende)
            EXPECT_EQ(v.gib_ende_direkt().gib_qdatetime(), CZeitVDN(CQString(f.ende)).gib_qdatetime()) << f.dauer;
        else
            EXPECT_TRUE(v.gib_ende_direkt().ist_ungueltig()) << f.dauer;
    }
    // One log line each for -3, 1e300 and the text; a missing start yields no end either, but is
    // not logged.
    EXPECT_EQ(fprotokoll.zaehle("Datenfeld: vu_dauer_tvu"), 3);
}

TEST_F(XmlStufenTest, KundenklassenLeerNachJahr)
{
    for (unsigned jahr : {2015u, 2014u}) {
        // The household count is a blank and not an empty element, because the parser reports no
        // character data for an empty one. The minutes use a decimal comma and must arrive as
        // 35.5.
        CVersorgungsstufen& v = stufe(e("unterbrochene_kunden_haushalt", " ") + e("unterbrochene_kunden_gewerbe", "7") +
                                          e("unterbrochene_kunden_gewerbe_minuten", "35,5"),
                                      false, jahr);
        // For report year 2015 a blank count is read as 0; for 2014 it stays unset.
        EXPECT_EQ(v.gib_rt_k_h(), jahr > 2014 ? 0 : 99999999) << jahr;
        EXPECT_EQ(v.gib_rt_k_g(), 7);
        EXPECT_DOUBLE_EQ(v.gib_rt_k_g_min(), 35.5);
    }
}

TEST_F(XmlStufenTest, TypTexteUndFlaechen)
{
    CVersorgungsstufen& est = stufe(e("vu_typ", "EST") + e("vu_tyvok_area", "S"));
    EXPECT_FALSE(est.ist_vdnrelevant());
    EXPECT_EQ(est.gib_kundenname(), CQString("EST"));
    EXPECT_EQ(est.gib_area(), 1);
    EXPECT_EQ(est.gib_anz_unterbr_stationen_direkt(), 99999999u);

    // An unknown type text leaves the stage relevant, and an unknown area letter leaves the area
    // unset.
    CVersorgungsstufen& x = stufe(e("vu_typ", "ABC") + e("vu_tyvok_area", "X"));
    EXPECT_TRUE(x.ist_vdnrelevant());
    EXPECT_EQ(x.gib_area(), 99999999);

    kunde(2);
    // Under customer version 2 the same type text comes with a station count of 1, and the extra
    // id goes into abgang even when it is 0.
    CVersorgungsstufen& k2 = stufe(e("vu_typ", "ABC") + e("zusatzid", "0"));
    EXPECT_EQ(k2.gib_anz_unterbr_stationen_direkt(), 1u);
    EXPECT_EQ(k2.gib_abgang(), CQString("0"));
    EXPECT_TRUE(k2.gib_droenmel_station_text().isEmpty());
}

TEST_F(XmlStufenTest, StationenUndKunden)
{
    CVersorgungsstufen& v = stufe(e("anzahl_unterbrochener_stationen", "4") + e("unterbrochene_kunden_rt", "120") +
                                  e("unterbrochene_letztverbraucher_rt", "-3") + e("name_stationen", "Nord"));
    EXPECT_EQ(v.gib_anz_unterbr_stationen_direkt(), 4u);
    // A negative count is dropped.
    EXPECT_EQ(v.gib_anz_unterbr_kunden_direkt(), 120u);
    EXPECT_EQ(fleser.anz_kunden(), 120);
    EXPECT_EQ(v.gib_sttext(), CQString("Nord"));

    // A negative count and a non-numeric energy both stay unset, and each is logged under its own
    // element name.
    CVersorgungsstufen& neg = stufe(e("unterbrochene_stationen_rn4", "-2") + e("unterbrochene_energie", "viel"));
    EXPECT_EQ(neg.gib_anz_unterbr_stationen_direkt(), 99999999u);
    EXPECT_DOUBLE_EQ(neg.gib_energie(), NG);
    EXPECT_EQ(fprotokoll.zaehle("Datenfeld: unterbrochene_stationen_rn4"), 1);
    EXPECT_EQ(fprotokoll.zaehle("Datenfeld: unterbrochene_energie"), 1);

    kunde(28);
    // Version 28 puts the station name in stkennung; the first parse of this test put it in
    // sttext.
    EXPECT_EQ(stufe(e("name_stationen", "Nord")).gib_stkennung(), CQString("Nord"));
}

TEST_F(XmlStufenTest, FnnStufenNachTyp)
{
    // The 3 and the 1.5 belong to the customer-transformer stage and the 2 to the redistributor
    // stage, so the main stage gets no apparent power.
    fnn_stufen(e("unterbrochene_bemessungsscheinleistung_kundentransformatoren_rn4", "3") +
               e("unterbrochene_bemessungsscheinleistung_weiterverteiler_rn7", "2") +
               e("werkslast_vor_stoerung_rw0", "8") +
               e("unterbrochene_letztverbraucherminuten_weiterverteiler_ro6", "60") +
               e("unterbrochene_wirkleistung_kundentransformatoren_rn5", "1.5"));
    CVersorgungsstufen& vu = *fleser.vu();
    CVersorgungsstufen& kt = *fleser.vu_kundentrafo();
    CVersorgungsstufen& wv = *fleser.vu_weiterverteiler();
    EXPECT_DOUBLE_EQ(kt.gib_unterbr_scheinleistung_direkt(), 3);
    EXPECT_EQ(kt.gib_vutyp(), 1);
    EXPECT_DOUBLE_EQ(kt.gib_unterbr_wirkleistung_direkt(), 1.5);
    EXPECT_DOUBLE_EQ(vu.gib_unterbr_scheinleistung_direkt(), NG);
    EXPECT_DOUBLE_EQ(wv.gib_unterbr_scheinleistung_direkt(), 2);
    // Group 1 fills the redistributor stage, group 2 the main stage.
    EXPECT_DOUBLE_EQ(wv.gib_ausgef_kundenmin_direkt(), 60);
    EXPECT_EQ(wv.gib_vutyp(), 2);
    EXPECT_DOUBLE_EQ(vu.gib_ausgef_kundenmin_direkt(), 60);
    // The same 60 minutes give the main stage type 2 as well.
    EXPECT_EQ(vu.gib_vutyp(), 2);
    // With a customer-transformer stage the plant load stays on the main stage.
    EXPECT_DOUBLE_EQ(vu.gib_werkslast(), 8);
    EXPECT_DOUBLE_EQ(wv.gib_werkslast(), NG);
}

TEST_F(XmlStufenTest, FnnDauerGiltFuerAlleStufen)
{
    fnn_stufen(e("vu_beginn_tva", BEGINN) + e("vu_dauer_tvu", "2"));
    const QDateTime ende = CZeitVDN(CQString("01.03.2021 10:02:00")).gib_qdatetime();
    EXPECT_EQ(fleser.vu()->gib_ende_direkt().gib_qdatetime(), ende);
    EXPECT_EQ(fleser.vu_kundentrafo()->gib_ende_direkt().gib_qdatetime(), ende);
    EXPECT_EQ(fleser.vu_weiterverteiler()->gib_beginn_direkt().gib_qdatetime(),
              CZeitVDN(CQString(BEGINN)).gib_qdatetime());
    // The fragment holds only times, so types 1 and 2 do not depend on any power or minutes being
    // read.
    EXPECT_EQ(fleser.vu_kundentrafo()->gib_vutyp(), 1);
    EXPECT_EQ(fleser.vu_weiterverteiler()->gib_vutyp(), 2);
}

TEST_F(XmlStufenTest, UnlesbaresDatumIstUngueltig)
{
    // An unreadable start is logged and left invalid, but reading goes on and the end that follows
    // is stored.
    CVersorgungsstufen& v = stufe(e("vu_beginn_tva", "gestern") + e("vu_ende_tve", BEGINN));
    EXPECT_TRUE(v.gib_beginn_direkt().ist_ungueltig());
    EXPECT_FALSE(v.gib_ende_direkt().ist_ungueltig());
    EXPECT_EQ(fprotokoll.zaehle("Datenfeld: vu_beginn_tva"), 1);
}

TEST_F(XmlStufenTest, MurvaskStufeVorStoerungsbeginn)
{
    kunde(2);
    // Runs when the fault opens, so the capture mode and the fault start of 11:00 are in place
    // before the stage start is read.
    fzusatz = [](CStoerung& st) {
        st.setze_erfassungsmodus_nr(1);
        st.setze_ta(CZeitVDN(CQString("01.03.2021 11:00:00")));
    };
    const struct {
        const char* beginn;
        bool fehler;
    } faelle[] = {{BEGINN, true}, {"01.03.2021 11:00:00", false}, {"01.03.2021 12:00:00", false}, {"nie", false}};
    // The 10:00 case comes first and raises the error; the next cases show that it does not carry
    // over to a later parse. A start equal to 11:00 still counts as valid.
    for (const auto& f : faelle) {
        stufe(e("vu_beginn_tva", f.beginn));
        EXPECT_EQ(fleser.fehler_in_stoerung(), f.fehler) << f.beginn;
    }
}

}  // namespace
