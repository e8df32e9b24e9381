// The fault list per municipality over faults stored in and read back from
// an SQLite electricity database, the way the program loads its fault list.
#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"

#include "zevav/db/regional_spalten.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/causwertstoegemeindeliste.h"
#include "zevav/evaluations/causwertstoepgliste.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

namespace {

using namespace disqual_regional;

// Stores two faults through the import module, empties the fault list in memory and loads it
// again, so the figures checked rest on what the database returned. The fixture swaps the shared
// binding of the regional lists for a function that knows one municipality record, and puts the
// old binding back at the end. The test then evaluates the same loaded faults with methods 39 and
// 50 and expects equal results from both.
class StoeGemeindelisteDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    void SetUp() override
    {
        CAuswertungsDatenbank::SetUp();
        // A skip or fatal failure in the base setup only leaves that function, so it has to be
        // asked for here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        falt = gib_regionallisten_anbindung();
        gib_regionallisten_anbindung().gib_saetze = [](EListe liste, int jahr) {
            std::vector<SRegionalsatz> r;
            // Year 0 is accepted like 2024. Another year or another list gets an empty result.
            if (liste != EListe::gemeinden || (jahr != 0 && jahr != 2024)) return r;
            SRegionalsatz s;
            s.jahr = 2024;
            s.nummer = CQString("TP1");
            s.bezeichnung = CQString("Adorf");
            // These three values add up to 10 + 4 + 6 = 20, the divisor of the worked example.
            s.sr_on = 10;
            s.sr_lv = 4;
            s.sr_wv = 6;
            s.anz_lv = 100;
            // The column values repeat nummer and sr_on, so both forms of the record agree.
            s.spalten = {{e_vadrogem_s_sap_tp, QString("TP1")}, {e_vadrogem_d_sr_on, 10.0}};
            r.push_back(s);
            return r;
        };
    }
    void TearDown() override
    {
        gib_regionallisten_anbindung() = falt;
        CAuswertungsDatenbank::TearDown();
    }
    SRegionallistenAnbindung falt;
};

// Two medium-voltage faults of 2024, stored and read back: F1 with 2 MVA
// for an hour in Adorf and 1 MVA elsewhere, F2 only elsewhere. One row:
// Hu = 2 / 20 = 0.1, Qu = 120 / 20 = 6. Both lists alike.
TEST_P(StoeGemeindelisteDatenbank, WorkedExampleFromTheDatabase)
{
    // The stages' municipality keys are stored and read in customer version 1.
    setze_infobasis_kundenversion(1);
    auto netz = gespeichertes_netz(QStringLiteral("M1"));
    // Each stage lasts exactly one hour, so 2 MVA give 2 * 60 = 120, the numerator of Qu.
    auto stufe = [](CStoerung* st, int stunde, double mva, const char* gemeinde) {
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        vu->setze_beginn(CZeitVDN(5, 3, 2024, stunde, 0, 0, 0), true, false);
        vu->setze_ende(CZeitVDN(5, 3, 2024, stunde + 1, 0, 0, 0), true);
        vu->setze_unterbr_scheinleistung(mva, true);
        vu->setze_gemeindeschluessel(CQString(gemeinde));
        vu->setze_vdnrelevant(true);
    };
    for (const char* nummer : {"F1", "F2"}) {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        st->setze_ta(CZeitVDN(5, 3, 2024, 10, 0, 0, 0));
        st->setze_anlass_nr(3);
        if (QByteArray(nummer) == "F1") stufe(st, 10, 2.0, "TP1");
        stufe(st, 12, 1.0, "TP2");
        st->setze_vdnrelevant(true);
        st->setze_schreibschutz(false);
        gib_alle_stoerungen().push_back(st);
        // An empty text is the expected result. The assertion ends the test before a partly stored
        // set is evaluated.
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
    // Without emptying the list, the two faults counted below could be the objects created above.
    leere_stoerungsliste();
    orvesta::test::CLeseLog log;
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    for (int methode : {39, 50}) {
        std::unique_ptr<CAuswertStoeGemeindeliste> liste;
        if (methode == 50)
            liste = std::make_unique<CAuswertStoePGliste>();
        else
            liste = std::make_unique<CAuswertStoeGemeindeliste>();
        CAuswertStoeGemeindeliste& a = *liste;
        a.setze_jahr(2024);
        a.setze_auswertespg(2);
        a.setze_auswerteevu(CQString("10042"));
        // The entry is added by filter id but selected by the position of the setting, hence the
        // search for the position.
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 145) {
                a.fuege_filtereintrag_an(CQString("Adorf (TP1)"), 145);
                a.waehle_filterwert(i, CQString("Adorf (TP1)"));
            }
        // Every flag is written, so the result columns don't depend on the defaults. This must
        // come before the active variants are built.
        for (int i = 0; i < a.erg_all; ++i) {
            const int id = a.ergall[i].first;
            a.ergall[i].second = id == 1142 || id == 466 || id == 465 || id == 206;
        }
        a.baue_aktive_varianten();
        ASSERT_TRUE(a.werte_aus(false));
        ASSERT_EQ(a.num_of_rows, 1);
        ASSERT_TRUE(a.erste_zeile());
        // The key columns fill the first var_col places of the row, and the active variants follow
        // from n on.
        const int n = a.var_col;
        QStringList schluessel;
        for (int i = 0; i < n; ++i) schluessel << a.value_vector.value(i).toString();
        EXPECT_TRUE(schluessel.contains(QStringLiteral("F1"))) << schluessel.join(',').toStdString();
        // Active order: 1142, 465, 466, 206.
        EXPECT_EQ(a.value_vector.value(n).toString(), QStringLiteral("TP1"));
        // The stages in TP2 must stay out: F1's second stage alone would add 60 and give 180 / 20
        // = 9.
        EXPECT_NEAR(a.value_vector.value(n + 1).toDouble(), 6.0, 1e-9);
        EXPECT_NEAR(a.value_vector.value(n + 2).toDouble(), 0.1, 1e-9);
        EXPECT_EQ(a.value_vector.value(n + 3).toUInt(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(SQLite, StoeGemeindelisteDatenbank,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite));

}  // namespace
