// The network error list on the shared fixture: the messages of failing
// networks, the operator check of each operator and year once with the
// statistics class, the cancel and the same rows on the server.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/causwertnerrlist.h"

#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/netzpruefung_oe.h"

#include "o2_zevav_auswertung.pb.h"

namespace {

using auswertung_test::AuswertungTestdaten;
using orvesta::test::zeilen_als_text;

class NErrlistTest : public AuswertungTestdaten {
protected:
    NErrlistTest() : fklassen((gib_plausiklassen(), gib_text_einstellung("/Orvesta/plausi_classes"))) { klassen(""); }
    ~NErrlistTest() override { klassen(fklassen); }
    static void klassen(const CQString& text) { setze_einstellung_wert("/Orvesta/plausi_classes", text); }
    static std::unique_ptr<CAuswertNErrlist> liste(int jahr)
    {
        auto a = std::make_unique<CAuswertNErrlist>();
        a->setze_auswerteevu(CQString("Alle"));
        a->auswertespg = 20;
        a->setze_jahr(static_cast<unsigned>(jahr));
        return a;
    }
    // The rows the network check gives for a network: (operator, network,
    // message).
    static std::vector<QStringList> netzzeilen(const std::shared_ptr<CGGDatensatz>& netz)
    {
        QString text;
        const auto ergebnis = pruefe_netz_regelwerke(netz, text);
        bool fehler = false;
        for (const auto& e : ergebnis) fehler = fehler || !e.second;
        std::vector<QStringList> z;
        if (!fehler) return z;
        for (const QString& m : CAuswertErrlist::teile_meldungen(text))
            z.push_back({netz->schluessel.evunummer, netz->schluessel.netz_nr, m});
        return z;
    }
    // Key columns SEQ, operator, network, voltage group: keeps operator,
    // network and text.
    static std::vector<QStringList> ohne_seq(const std::vector<QStringList>& zeilen)
    {
        std::vector<QStringList> z;
        for (const QStringList& r : zeilen) z.push_back({r[1], r[2], r[4]});
        return z;
    }
    CQString fklassen;
};

TEST_F(NErrlistTest, MeldungenFehlerhafterNetzeOhneBetreiberzeilen)
{
    lade_alles();
    // Stat07: more than a million customers of the operator "0200".
    fnetze[1]->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 2000000.0);
    auto a = liste(2017);
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->var_col, 4);
    std::vector<QStringList> erwartet;
    for (const auto& n : fnetze)
        if (n->schluessel.jahr == 2017)
            for (const QStringList& z : netzzeilen(n)) erwartet.push_back(z);
    ASSERT_FALSE(erwartet.empty());
    // The statistics class is off: no operator rows.
    EXPECT_EQ(ohne_seq(zeilen_als_text(*a)), erwartet);
}

TEST_F(NErrlistTest, BetreiberzeilenJeBetreiberUndJahrEinmalMitAlle)
{
    klassen("2");
    lade_alles();
    for (const auto& n : fnetze)
        if (n->schluessel.evunummer == QLatin1String("0200")) n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 2000000.0);
    // A second network of "0200" in 2016: still one operator check.
    auto zweites = CGGDatensaetze::neuesNetz(auswertung_test::netzschluessel(0, "0200", "0200-zwei", 2016, 0, 3));
    ASSERT_TRUE(zweites);
    fnetze.push_back(zweites);
    auto a = liste(0);
    ASSERT_TRUE(a->werte_aus(false));
    const auto zeilen = zeilen_als_text(*a);
    QStringList betreiberzeilen;
    for (const QStringList& z : zeilen)
        if (z[3] == QString(gib_spannung_text(E_SPG_ALLE))) betreiberzeilen << z[1] + "|" + z[2] + "|" + z[4];
    QString text_2016;
    pruefe_vuv_netzstatistik(2016, CQString("0200"), text_2016);
    QString text_2017;
    pruefe_vuv_netzstatistik(2017, CQString("0200"), text_2017);
    QStringList erwartet;
    for (const QString& m : CAuswertErrlist::teile_meldungen(text_2016)) erwartet << "0200||" + m;
    for (const QString& m : CAuswertErrlist::teile_meldungen(text_2017)) erwartet << "0200||" + m;
    ASSERT_FALSE(text_2016.isEmpty());
    EXPECT_EQ(betreiberzeilen, erwartet);
    // They come after every network row (the running number goes on).
    EXPECT_EQ(zeilen.back()[3], QStringLiteral("Alle"));

    // A request of another evaluation leaves the rows as they are.
    o2_zevav::MAuswertungAntwort antwort;
    antwort.mutable_anfrage()->mutable_errlist();
    a->rpcDeserialize(antwort);
    EXPECT_EQ(zeilen_als_text(*a), zeilen);
}

TEST_F(NErrlistTest, AbbruchGibtFalsch)
{
    lade_alles();
    auto a = liste(2017);
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(NErrlistTest, KopfUndKennungAusDenNetzwerten)
{
    auto a = liste(2017);
    EXPECT_EQ(a->gib_ergebnisueberschrift(0), CQString("Fehlertext"));
    EXPECT_EQ(a->gib_ergebnisvariable(0), CQString("evall_nerrtxt"));
    EXPECT_EQ(a->gib_ergebnisvariable(1), CQString("???"));
    EXPECT_EQ(a->gib_aktives_format(0), -1);
    EXPECT_FALSE(a->ist_summierbar(0));
}

TEST_F(NErrlistTest, LokalUndAmServerGleich)
{
    klassen("2");
    lade_alles();
    fnetze[1]->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 2000000.0);
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        auto a = liste(0);
        return std::unique_ptr<CAuswertungen>(a.release());
    });
    ASSERT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.server, r.lokal);
}

}  // namespace
