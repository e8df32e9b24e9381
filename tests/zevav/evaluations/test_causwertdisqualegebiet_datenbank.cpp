// The earth-fault area evaluation over faults stored in and read back from
// an SQLite electricity database, the way the program loads its fault list.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/causwertdisqualegebiet.h"
#include "zevav/evaluations/disqual_regional.h"

#include <gtest/gtest.h>

namespace {

using namespace disqual_regional;

class DisqualEGebietDatenbank : public orvesta::test::CListenDatenbank {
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
    SRegionallistenAnbindung falt;
};

// One medium-voltage fault of 2024 in the area "Nord": 2 MVA for one hour,
// stored and read back. Hu = 2 / 20 = 0.1, Qu = 120 / 20 = 6, Tu = 60 min.
TEST_P(DisqualEGebietDatenbank, WorkedExampleFromTheDatabase)
{
    // The stages' station texts are stored and read in customer version 1.
    setze_infobasis_kundenversion(1);
    auto netz = gespeichertes_netz(QStringLiteral("M1"));
    auto* st = new CStoerung(0, 2);
    st->setze_schluessel(netz->schluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("E1"));
    st->setze_ta(CZeitVDN(5, 3, 2024, 10, 0, 0, 0));
    st->setze_anlass_nr(3);
    CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
    vu->setze_beginn(CZeitVDN(5, 3, 2024, 10, 0, 0, 0), true, false);
    vu->setze_ende(CZeitVDN(5, 3, 2024, 11, 0, 0, 0), true);
    vu->setze_unterbr_scheinleistung(2.0, true);
    vu->setze_droenmel_station_text_direkt(CQString("Nord"));
    vu->setze_vdnrelevant(true);
    st->setze_vdnrelevant(true);
    st->setze_schreibschutz(false);
    gib_alle_stoerungen().push_back(st);
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    leere_stoerungsliste();
    orvesta::test::CLeseLog log;
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);

    CAuswertDisqualEGebiet a;
    a.setze_jahr(2024);
    a.setze_auswertespg(11);
    a.setze_auswerteevu(CQString("10042"));
    ASSERT_TRUE(a.auswerten());
    ASSERT_EQ(a.num_of_rows, 1);
    ASSERT_TRUE(a.erste_zeile());
    // Jahr, Netzbetreiber, E-Gebiet, then Netznummer, Tu, Hu, Qu.
    EXPECT_EQ(a.value_vector.value(2).toString(), QStringLiteral("A1"));
    EXPECT_NEAR(a.value_vector.value(4).toDouble(), 60.0, 1e-9);
    EXPECT_NEAR(a.value_vector.value(5).toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(a.value_vector.value(6).toDouble(), 6.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SQLite, DisqualEGebietDatenbank, ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite));

}  // namespace
