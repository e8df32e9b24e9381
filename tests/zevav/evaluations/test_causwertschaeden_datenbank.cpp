// The damage-count evaluation over networks and faults read from the SQLite
// test database the way the program loads them.
#include "zevav/evaluations/causwertschaeden.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/schadencodes.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// Counts damages that went through the database once: the test saves networks and faults, empties
// the memory, reads them back and evaluates locally and on the server. SetUp replaces the entries
// of the damage catalogue with two codes, which fixes the result columns, and TearDown restores
// them before the base class removes the database.
class SchaedenDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    void SetUp() override
    {
        orvesta::test::CAuswertungsDatenbank::SetUp();
        fkatalog = finde_infobasis(CQString("VDN-Schaden"));
        if (!fkatalog) fkatalog = new CInfoBasis(CQString("VDN-Schaden"));
        // Copied before the replacement below; the catalogue is global and would otherwise keep
        // the test's codes.
        falt = fkatalog->gib_eintraege();
        CInfoEintraege liste;
        for (const char* code : {"001", "120"}) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(code);
            liste.push_back(e);
        }
        fkatalog->setze_eintraege(liste);
    }
    void TearDown() override
    {
        // fkatalog starts as null, so the check covers a SetUp that did not get as far as the
        // catalogue.
        if (fkatalog) fkatalog->setze_eintraege(falt);
        orvesta::test::CAuswertungsDatenbank::TearDown();
    }
    CInfoBasis* fkatalog = nullptr;
    CInfoEintraege falt;
};

// Two networks; N1 has two faults (001: 2 of 1985 and 3 of 1990; 120: 1),
// N2 one (001: 4 of 1985). Saved, read again, counted by year of
// construction.
TEST_P(SchaedenDatenbank, GeladeneSchaedenJeBaujahr)
{
    struct SEintrag {
        const char* netz;
        const char* code;
        uint32_t anzahl;
        uint32_t baujahr;
    };
    // Each inner list is one fault and each entry one of its damage slots. The first entry names
    // the network for the whole fault, so entries of one list have to agree on it.
    const std::vector<std::vector<SEintrag>> stoerungen = {
        {{"N1", "001", 2, 1985}, {"N1", "120", 1, 0}}, {{"N1", "001", 3, 1990}}, {{"N2", "001", 4, 1985}}};
    std::map<QString, std::shared_ptr<CGGDatensatz>> netze;
    for (const char* nr : {"N1", "N2"}) netze[QString::fromLatin1(nr)] = gespeichertes_netz(QString::fromLatin1(nr));
    int nummer = 0;
    for (const std::vector<SEintrag>& eintraege : stoerungen) {
        CStoerung* st = neue_stoerung(netze[QString::fromLatin1(eintraege.front().netz)],
                                      QStringLiteral("S%1").arg(++nummer));
        CVDNFehlerort* fe = st->gib_fehlerorte().front();
        int slot = 0;
        for (const SEintrag& e : eintraege) {
            // Raised before use, so the slots of a fault start at 1: the first fault fills slots 1
            // and 2, the others slot 1.
            ++slot;
            fe->setze_schadenart(slot, gib_schaeden_zu_code(e.code));
            fe->setze_anzschaden(slot, e.anzahl);
            fe->setze_baujahrschaden(slot, e.baujahr);
        }
        // An empty text means the fault was saved. Stopping here keeps a failed save from showing
        // up later as a wrong sum.
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
    // Faults leave memory before their networks and come back after them, so the networks are
    // there when the faults are read.
    leere_stoerungsliste();
    leere_netze();
    CLeseLog log;
    CImport::ImpDBNetz(&log);
    CImport::ImpDBStoerung(&log);
    // Confirms that the faults really came back; otherwise matching empty results on both sides
    // could look like agreement.
    ASSERT_EQ(gib_alle_stoerungen().size(), 3u);

    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertSchaeden>();
        a->setze_jahr(2024);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        // The flags come first, because baue_aktive_varianten turns them into the active columns.
        for (int i = 0; i < a->erg_all; ++i) a->ergall[i].second = true;
        a->baue_aktive_varianten();
        for (int i = 0; i < a->num_of_settings; ++i)
            if (a->gib_filterkennung(i) == 114) a->setze_filter_gewaehlt(i, false);
        for (int i = 0; i < a->num_of_variation; ++i)
            if (a->gib_variationskennung(i) == 35) a->setze_variation_gewaehlt(i, true);
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    // One voltage group: 1985 gives 2 + 4 of 001, 1990 gives 3; the 120
    // entry has no year and so no row.
    ASSERT_EQ(r.lokal.size(), 2u);
    // mid(1) skips the voltage group. Neither operator nor network is part of the key, so the 2
    // items of N1 and the 4 of N2 meet in one row.
    EXPECT_EQ(r.lokal[0].mid(1), QStringList({"1985", "6", "0"}));
    EXPECT_EQ(r.lokal[1].mid(1), QStringList({"1990", "3", "0"}));
    EXPECT_EQ(r.server, r.lokal);
}

// A TEST_P runs only for the values listed here; this suite runs once, on SQLite.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SchaedenDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
