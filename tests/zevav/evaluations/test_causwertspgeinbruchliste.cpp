// The voltage-dip list: its offer, the rows of a worked example in the
// order of the dips' begin, cells by column type (unset values empty),
// faults without dips, equal fault numbers, the operator column, the row
// action, desktop and server alike, the read right of a server session.
#include "zevav/evaluations/causwertspgeinbruchliste.h"

#include "datensatzliste_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/cstoerung.h"
#include "foundation/db/cdbdaten.h"
#include "zevav/model/spannungseinbruch.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using datensatzliste_test::DatensatzlisteTest;
using stoe_test::neue_auswertung;

constexpr int BEGINN = 500 + 868;
constexpr int DAUER = 500 + 869;
constexpr int REST = 500 + 870;
constexpr int LAST = 500 + 871;
constexpr int JANEIN = 500 + 920;

struct SEinbruch {
    int minute;  // begin: 1 March 2023 08:<minute>
    int dauer;
    double rest;
};

class SpgEinbruchliste : public DatensatzlisteTest {
protected:
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, std::initializer_list<SEinbruch> dips)
    {
        CStoerung& st = fehler(n, {});
        st.setze_o(CQString(nummer));
        for (const SEinbruch& d : dips) {
            CSpannungseinbruch* e = st.neuer_spgeinbruch();
            e->setze_zeit(CSpannungseinbruch::SPALTE_BEGINN, CZeitVDN(1, 3, 2023, 8, d.minute, 0, 0));
            e->setze_uint(CSpannungseinbruch::SPALTE_DAUER, d.dauer);
            e->setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, d.rest);
        }
        return st;
    }
    static std::unique_ptr<CAuswertSpgEinbruchliste> liste(std::initializer_list<int> spalten = {BEGINN, DAUER, REST})
    {
        return neue_auswertung<CAuswertSpgEinbruchliste>(spalten);
    }
};

TEST_F(SpgEinbruchliste, AngebotUndEinstellungen)
{
    std::unique_ptr<CAuswertungen> erzeugt(erzeuge_auswertung(43));
    ASSERT_NE(dynamic_cast<CAuswertSpgEinbruchliste*>(erzeugt.get()), nullptr);
    CAuswertSpgEinbruchliste a;
    EXPECT_EQ(a.erg_all, 18);
    EXPECT_EQ(a.erg_typ, (QVector<int>{BEGINN, DAUER, REST}));
    std::vector<unsigned> filter;
    for (int i = 0; i < a.num_of_settings; ++i) filter.push_back(a.gib_filterkennung(i));
    EXPECT_EQ(filter, (std::vector<unsigned>{48, 47, 44, 45, 46}));
    std::vector<unsigned> varianten;
    for (int i = 0; i < a.num_of_variation; ++i) varianten.push_back(a.gib_variationskennung(i));
    EXPECT_EQ(varianten, (std::vector<unsigned>{2, 26, 1, 3}));
    EXPECT_TRUE(a.ist_variation_gesperrt(3));
    EXPECT_TRUE(a.mit_maske());
    EXPECT_EQ(a.gib_aktive_ueberschrift(0), QString("Beginn"));
    EXPECT_EQ(a.gib_aktives_format(0), -2);
    EXPECT_EQ(a.gib_aktives_format(1), -1);
    EXPECT_EQ(a.gib_aktives_format(2), 1);
    EXPECT_EQ(a.gib_aktives_format(3), 0);
    EXPECT_EQ(a.gib_aktive_ueberschrift(3), QString("???"));
}

TEST_F(SpgEinbruchliste, ZeilenInDerOrdnungDesBeginns)
{
    auto n = netz("1", 10, 0);
    fall(n, "F1", {{30, 120, 55.5}, {10, 80, 40.0}, {20, 99999999, 99999999.0}});
    fall(n, "F2", {});
    auto a = liste({BEGINN, DAUER, REST, LAST, JANEIN});
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 3);
    std::vector<int32_t> positionen;
    for (const auto& [k, zellen] : a->ergv) positionen.push_back(k.upar);
    EXPECT_EQ(positionen, (std::vector<int32_t>{0, 1, 2}));

    const std::vector<QStringList> z = zeilen(*a);
    // Key cells: voltage level, operator (all operators), network, fault.
    ASSERT_EQ(z[0].size(), 9);
    EXPECT_EQ(z[0].mid(1, 3), (QStringList{"0100", "1", "F1"}));
    ASSERT_TRUE(a->erste_zeile());
    EXPECT_EQ(a->value_vector[4].toDateTime(), QDateTime(QDate(2023, 3, 1), QTime(8, 10)));
    EXPECT_EQ(z[0].mid(5), (QStringList{"80", "40", "", ""}));
    // Unset duration and residual voltage: empty, never 0 or 99999999.
    EXPECT_EQ(z[1].mid(5), (QStringList{"", "", "", ""}));
    EXPECT_EQ(z[2].mid(5), (QStringList{"120", "55.5", "", ""}));
}

TEST_F(SpgEinbruchliste, JaNeinSpalte)
{
    auto n = netz("1", 10, 0);
    CStoerung& st = fall(n, "F1", {{10, 1, 1}, {20, 1, 1}});
    st.gib_spgeinbrueche_sortiert()[0]->gib_daten().setze_bool(920, true);
    auto a = liste({JANEIN});
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = zeilen(*a);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].last(), QString("X"));
    EXPECT_EQ(z[1].last(), QString());
}

QStringList& meldungen()
{
    static QStringList m;
    return m;
}

// An empty result says why: no fault, none passing, or none with dips.
TEST_F(SpgEinbruchliste, LeeresErgebnisNenntDenGrund)
{
    const QtMessageHandler alt = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        meldungen() << m;
    });
    meldungen().clear();
    auto a = liste();
    EXPECT_TRUE(a->werte_aus(false));
    auto n = netz("1", 10, 0);
    fall(n, "F1", {});
    EXPECT_TRUE(a->werte_aus(false));
    a->setze_jahr(2019);
    EXPECT_TRUE(a->werte_aus(false));
    qInstallMessageHandler(alt);
    ASSERT_EQ(meldungen().size(), 3);
    EXPECT_TRUE(meldungen()[0].contains(QStringLiteral("keine Störung im Speicher")));
    EXPECT_TRUE(meldungen()[1].contains(QStringLiteral("keine Datensätze der Liste")));
    EXPECT_TRUE(meldungen()[2].contains(QStringLiteral("passt zur Auswahl")));
}

TEST_F(SpgEinbruchliste, GleicheNummernUndFehlendeStoerung)
{
    auto n = netz("1", 10, 0);
    fall(n, "7", {{10, 1, 1}});
    CStoerung& zweite = fall(n, "7", {{10, 2, 2}});
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 2);

    // The row action opens the fault of the row; gone from memory: nothing.
    gib_alle_stoerungen().erase(gib_alle_stoerungen().begin());
    a->zeige_maske(0);
    EXPECT_EQ(fgeoeffnet, &zweite);
    gib_alle_stoerungen().clear();
    fgeoeffnet = nullptr;
    a->zeige_maske(1);
    EXPECT_EQ(fgeoeffnet, nullptr);
}

// Cancelled at the second fault: false, the first fault's rows stay.
TEST_F(SpgEinbruchliste, AbbruchBehaeltDieZeilen)
{
    CAbbruch abbruch;
    auto n = netz("1", 10, 0);
    fall(n, "F1", {{10, 1, 1}});
    fall(n, "F2", {{10, 1, 1}, {20, 1, 1}});
    auto a = liste();
    brich_bei_zweiter_stoerung_ab(abbruch, *a);
    EXPECT_FALSE(a->werte_aus(false));
    ohne_abbruch();
    ASSERT_EQ(a->num_of_rows, 1);
    for (const auto& [k, zellen] : a->ergv) EXPECT_EQ(k.spar, QString("F1"));
}

TEST_F(SpgEinbruchliste, LokalWieAmServerUndNurLesbareNetze)
{
    auto n1 = netz("1", 10, 0);
    n1->setze_iddatenbank(21);
    auto n2 = netz("2", 10, 0, 2, 2023, "0200");
    n2->setze_iddatenbank(22);
    fall(n1, "F1", {{10, 100, 50}, {12, 200, 60}});
    fall(n2, "F2", {{15, 300, 70}});
    const auto erzeuge = [] { return std::unique_ptr<CAuswertungen>(liste().release()); };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.lokal, r.server);
    // Operators stay apart in their own column.
    EXPECT_EQ(r.lokal[2].value(1), QString("0200"));

    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t netz) { return netz == 22; };
    const orvesta::test::SLokalUndServer nur = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    ASSERT_EQ(nur.server.size(), 1u);
    EXPECT_EQ(nur.server[0].value(3), QString("F2"));
}

}  // namespace
