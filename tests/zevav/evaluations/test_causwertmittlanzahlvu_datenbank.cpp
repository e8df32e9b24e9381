// Mean interruption count over faults read from the SQLite test database
// the way the program loads them.
#include "zevav/evaluations/causwertmittlanzahlvu.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"

#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

class MittlAnzahlVUDatenbank : public orvesta::test::CAuswertungsDatenbank {};

TEST_P(MittlAnzahlVUDatenbank, GeladeneStufen)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    // F1: one stage of 140 min; F2: that stage and a second of 20 min.
    CStoerung* f1 = neue_stoerung(netz, QStringLiteral("F1"));
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f1, false, true), CQString());
    CStoerung* f2 = neue_stoerung(netz, QStringLiteral("F2"));
    CVersorgungsstufen* vu = f2->neue_versorgungsstufe(true);
    // Nine o'clock to twenty past gives F2 its second stage of 20 minutes; F1 gets no such stage,
    // so the two rows differ in count.
    vu->setze_beginn(CZeitVDN(5, 3, 2024, 9, 0, 0, 0), true, false);
    vu->setze_ende(CZeitVDN(5, 3, 2024, 9, 20, 0, 0), true);
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f2, false, true), CQString());

    // Emptying the lists in memory makes the evaluation depend on what was stored and read back.
    // From here on f1, f2 and vu are not used again.
    leere_stoerungsliste();
    leere_netze();
    CLeseLog log;
    // Networks are read before faults, because a fault belongs to a network.
    CImport::ImpDBNetz(&log);
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    CAuswertMittlAnzahlVU a;
    a.setze_jahr(2024);
    a.setze_auswerteevu(CQString("Alle"));
    a.setze_auswertespg(20);
    // Settings and result columns are found by id, not by position, so a changed order in the
    // offer does not break the test.
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
    for (int i = 0; i < a.erg_all; ++i) {
        const int id = a.ergall[i].first;
        a.ergall[i].second = id == 559 || id == 558 || id == 560;
    }
    // Has to follow the loop above: the active columns are built from the flags set there, giving
    // three instead of the two a new evaluation starts with.
    a.baue_aktive_varianten();
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    std::vector<std::vector<double>> zeilen;
    ASSERT_TRUE(a.erste_zeile());
    do {
        std::vector<double> z;
        // Stage number, count and minutes all become double, so that a whole row can be compared
        // at once; the expected values are whole numbers and compare exactly.
        for (const QVariant& v : a.value_vector) z.push_back(v.toDouble());
        zeilen.push_back(z);
    } while (a.naechste_zeile());
    // Stage 1 occurs in both faults with (140 + 140) / 2 = 140 minutes, stage 2 only in F2 with
    // 20.
    const std::vector<std::vector<double>> soll = {{1, 2, 140.0}, {2, 1, 20.0}};
    EXPECT_EQ(zeilen, soll);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MittlAnzahlVUDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
