// The fault list per earth-fault area over faults stored in and read back
// from an SQLite electricity database, the way the program loads them.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/causwertstoeegebietliste.h"
#include "zevav/evaluations/disqual_regional.h"

#include <gtest/gtest.h>

namespace {

using namespace disqual_regional;

class StoeEGebietlisteDatenbank : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        falt = gib_regionallisten_anbindung();
        gib_regionallisten_anbindung().gib_saetze = [](EListe liste, int jahr) {
            std::vector<SRegionalsatz> r;
            if (liste != EListe::erdschlussgebiete || jahr != 2024) return r;
            SRegionalsatz s;
            s.jahr = 2024;
            s.nummer = CQString("A1");
            s.bezeichnung = CQString("Nord");
            s.anz_lv = 80;
            s.sr_on = 10;
            s.sr_lv = 4;
            s.sr_wv = 6;
            r.push_back(s);
            return r;
        };
    }
    void TearDown() override
    {
        gib_regionallisten_anbindung() = falt;
        CListenDatenbank::TearDown();
    }
    CStoerung* speichere(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer, const char* gebiet, int tag)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        st->setze_ta(CZeitVDN(tag, 3, 2024, 10, 0, 0, 0));
        st->setze_anlass_nr(3);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        vu->setze_beginn(CZeitVDN(tag, 3, 2024, 10, 0, 0, 0), true, false);
        vu->setze_ende(CZeitVDN(tag, 3, 2024, 11, 0, 0, 0), true);
        vu->setze_unterbr_scheinleistung(2.0, true);
        vu->setze_anz_unterbr_kunden(40, true);
        vu->setze_droenmel_station_text_direkt(CQString(gebiet));
        vu->setze_vdnrelevant(true);
        st->setze_vdnrelevant(true);
        st->setze_schreibschutz(false);
        gib_alle_stoerungen().push_back(st);
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        return st;
    }
    SRegionallistenAnbindung falt;
};

// Two medium-voltage faults of 2024, one in "Nord" and one elsewhere,
// stored and read back: one row, 2 MVA for one hour over 20 MVA gives
// Hu 0.1 and Qu 6 min/a; 40 of the area's 80 consumers were interrupted.
TEST_P(StoeEGebietlisteDatenbank, WorkedExampleFromTheDatabase)
{
    // The stages' station texts are stored and read in customer version 1.
    setze_infobasis_kundenversion(1);
    auto netz = gespeichertes_netz(QStringLiteral("M1"));
    speichere(netz, "E1", "Nord", 5);
    speichere(netz, "E2", "Süd", 6);
    leere_stoerungsliste();
    orvesta::test::CLeseLog log;
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    CAuswertStoeEGebietliste a;
    a.setze_jahr(2024);
    a.setze_auswertespg(11);
    a.setze_auswerteevu(CQString("10042"));
    for (int i = 0; i < a.ergall.size(); ++i)
        a.ergall[i].second = a.ergall[i].first == 215 || a.ergall[i].first == 465 || a.ergall[i].first == 466 ||
                             a.ergall[i].first == 375;
    a.baue_aktive_varianten();
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 146) a.buttname_settings_vector[i] = CQString("Nord");
    ASSERT_TRUE(a.auswerten());
    ASSERT_EQ(a.num_of_rows, 1);
    ASSERT_TRUE(a.erste_zeile());
    // Netz-Nummer, Spannungsebene, Störungs-Nummer, then 375, 465, 466, 215
    // in the order of the value entries.
    ASSERT_EQ(a.value_vector.size(), 7);
    EXPECT_EQ(a.value_vector.value(0).toString(), QStringLiteral("M1"));
    EXPECT_EQ(a.value_vector.value(2).toString(), QStringLiteral("E1"));
    EXPECT_EQ(a.value_vector.value(3).toUInt(), 80u);
    EXPECT_NEAR(a.value_vector.value(4).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(a.value_vector.value(5).toDouble(), 0.1, 1e-9);
    EXPECT_EQ(a.value_vector.value(6).toUInt(), 40u);
}

INSTANTIATE_TEST_SUITE_P(SQLite, StoeEGebietlisteDatenbank,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite));

}  // namespace
