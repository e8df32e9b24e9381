// Reliability indices of customer version 23 over faults stored in and read
// back from an SQLite electricity database, the way the program loads its
// fault list.
#include "lokal_server_testhilfe.h"

#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/causwertdisqtyvok.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

namespace {

class DisqTYVOKDatenbank : public orvesta::test::CListenDatenbank {
protected:
    // A low-voltage network of scheme B, 1000 customers, saved.
    std::shared_ptr<CGGDatensatz> niederspannung()
    {
        CSchluessel k = CStromDatenbankTest::schluessel("N1", 1);
        k.spgruppe = static_cast<ESpannungsgruppe>(0);
        auto netz = CGGDatensaetze::neuesNetz(k);
        EXPECT_TRUE(netz);
        if (!netz) return netz;
        netz->setze_schema(1);
        netz->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
        netz->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 50);
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        return netz;
    }
    // An interruption of the network from 5 March 2024 08:00, stored.
    void speichere(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer, int sekunden, uint32_t kunden,
                   double kundenminuten)
    {
        auto* st = new CStoerung(1, 0);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        const CZeitVDN beginn(5, 3, 2024, 8, 0, 0, 0);
        st->setze_ta(beginn);
        st->setze_anlass_nr(1);
        st->setze_unterbrechung(1);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        CZeitVDN ende = beginn;
        ende.addiere_sekunden(sekunden);
        vu->setze_beginn(beginn, true, false);
        vu->setze_ende(ende, true);
        vu->setze_anz_unterbr_kunden(kunden, true);
        vu->setze_ausgef_kundenmin(kundenminuten);
        vu->setze_vdnrelevant(true);
        st->setze_vdnrelevant(true);
        st->setze_schreibschutz(false);
        gib_alle_stoerungen().push_back(st);
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
};

// A 45-second and a 4-minute interruption, read back: scheme B keeps no
// interruption code, so the faults count by their relevant stages. The
// 3-minute row: MAIFI 200/1000, SAIFI 50/1000, SAIDI 200/1000, CAIDI 200/50,
// ASIFI and ASIDI by customers for low voltage.
TEST_P(DisqTYVOKDatenbank, KennzahlenAusGelesenenStoerungen)
{
    auto netz = niederspannung();
    ASSERT_TRUE(netz);
    speichere(netz, "K1", 45, 200, 150);
    speichere(netz, "L1", 240, 50, 200);
    leere_stoerungsliste();
    orvesta::test::CLeseLog log;
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
    for (const CStoerung* st : gib_alle_stoerungen()) EXPECT_NE(st->gib_unterbrechung_code(), "1");

    CAuswertDisqTYVOK a;
    a.setze_jahr(2024);
    a.setze_auswerteevu(CQString("Alle"));
    a.setze_auswertespg(0);
    for (int i = 0; i < a.erg_all; ++i) a.ergall[i].second = true;
    a.baue_aktive_varianten();
    ASSERT_TRUE(a.werte_aus(false));
    const auto zeilen = orvesta::test::zeilen_als_text(a);
    ASSERT_EQ(zeilen.size(), 3u);
    const QStringList& z = zeilen[1];
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[0], QStringLiteral("VU>3Min"));
    const double soll[] = {0.2, 0.05, 0.2, 4.0, 0.05, 0.2};
    const char* name[] = {"MAIFI", "SAIFI", "SAIDI", "CAIDI", "ASIFI", "ASIDI"};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(z[i + 1].toDouble(), soll[i], 1e-9) << name[i];
}

INSTANTIATE_TEST_SUITE_P(SQLite, DisqTYVOKDatenbank, ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite));

}  // namespace
