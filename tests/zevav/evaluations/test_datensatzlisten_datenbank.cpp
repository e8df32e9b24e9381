// The job-order, voltage-dip and station lists over faults read from the
// SQLite test database the way the program loads them.
#include "zevav/evaluations/causwertauftragliste.h"
#include "zevav/evaluations/causwertspgeinbruchliste.h"
#include "zevav/evaluations/causwertstatliste.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "tests/zevav/evaluations/stoe_testhilfe.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/spannungseinbruch.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// The tests share one path: build faults in memory, save them, drop everything, load it back and
// evaluate the loaded objects. What a list shows has therefore passed through the database.
class DatensatzlistenDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    // Saves the faults, empties memory and loads networks and faults back.
    void lade_neu()
    {
        // Faults are attached to networks, so they are cleared before the networks and loaded
        // after them; a fault read first would find no network to belong to.
        leere_stoerungsliste();
        leere_netze();
        CLeseLog log;
        CImport::ImpDBNetz(&log);
        CImport::ImpDBStoerung(&log);
    }
    // Builds a list evaluation of any type over 2024, all operators and all voltages (code 20).
    // The faults saved by the tests must lie in 2024 to appear. Only the columns differ from test
    // to test.
    template <class T>
    static std::unique_ptr<T> liste(std::initializer_list<int> spalten)
    {
        auto a = std::make_unique<T>();
        a->setze_jahr(2024);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        stoe_test::setze_einstellung(*a, 114, false);
        stoe_test::spalten(*a, spalten);
        return a;
    }
};

TEST_P(DatensatzlistenDatenbank, AuftraegeGeladenerStoerungen)
{
    // Job orders are stored in customer version 24.
    const unsigned version = gib_ovmisc_kundenversion();
    // The customer version is global, so the value read before is set again at the end of the
    // test.
    setze_kundenversion(24);
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("F1"));
    // One fault gets two job orders with different status values; the list must give one row per
    // order, not per fault.
    for (int status : {2, 6}) st->neuer_auftrag()->gib_daten().setze_int(CAuftrag::SPALTE_STATUS, status);
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    lade_neu();
    // From here on the fault is taken from the loaded list, not through the pointer used to build
    // it, because lade_neu has emptied and refilled the list.
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    ASSERT_EQ(gib_alle_stoerungen()[0]->gib_anzahl_auftraege(), 2u);

    // A column number of 500 plus a field index shows that field of the listed record, here the
    // status of the job order.
    auto a = liste<CAuswertAuftragliste>({84, 500 + CAuftrag::SPALTE_STATUS});
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].mid(2, 2), (QStringList{"N1", "F1"}));
    // The database assigns the id on saving, so the expected text comes from the loaded fault and
    // not from a literal.
    EXPECT_EQ(z[0].value(4), QString::number(gib_alle_stoerungen()[0]->gib_iddatenbank()));
    setze_kundenversion(version);
}

TEST_P(DatensatzlistenDatenbank, SpannungseinbruecheGeladenerStoerungen)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("F1"));
    st->setze_erfassungsmodus_nr(4);
    // The later dip is entered first, and each duration is ten times its start minute: 06:40 gives
    // 400, 06:20 gives 200. The duration alone thus tells which dip a row shows.
    for (int minute : {40, 20}) {
        CSpannungseinbruch* e = st->neuer_spgeinbruch();
        e->setze_zeit(CSpannungseinbruch::SPALTE_BEGINN, CZeitVDN(5, 3, 2024, 6, minute, 0, 0));
        e->setze_uint(CSpannungseinbruch::SPALTE_DAUER, minute * 10);
    }
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    lade_neu();
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);

    auto a = liste<CAuswertSpgEinbruchliste>({500 + CSpannungseinbruch::SPALTE_DAUER});
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(z.size(), 2u);
    // In the order of the dips' begin.
    EXPECT_EQ(z[0].last(), QString("200"));
    EXPECT_EQ(z[1].last(), QString("400"));
}

TEST_P(DatensatzlistenDatenbank, StationenGeladenerStoerungen)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    // Both faults name the same station, S1, so the list has to merge them into a single row with
    // a fault count of 2.
    for (const char* nummer : {"F1", "F2"}) {
        CStoerung* st = neue_stoerung(netz, QString::fromLatin1(nummer));
        st->gib_versorgungsstufen().front()->setze_stkennung(CQString("S1"));
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
    lade_neu();
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    // The three columns asked for come out as the last three cells of a row, which is why the
    // check below counts from the end: station, number of faults, minutes.
    auto a = liste<CAuswertStatliste>({221, 55, 58});
    stoe_test::setze_variation(*a, 2, false);
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(z.size(), 1u);
    // Two faults of 140 minutes each.
    EXPECT_EQ(z[0].mid(z[0].size() - 3), (QStringList{"S1", "2", "280"}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DatensatzlistenDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
