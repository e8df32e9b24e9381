// An electricity evaluation registered by its method number is computed by
// kora_server's evaluation service for the client's session, with the same
// rows as computed in the client.
#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cserverauswertungadapter.h"
#include "tests/evaluations/auswertungsserver.h"
#include "zevav/db/auswertung_fassade.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertungen.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>

using orvesta::test::CAuswertungsTestserver;

namespace {

constexpr int kMethode = 44;

std::atomic<int> server_laeufe{0};
QString& anwender_im_lauf()
{
    static QString a;
    return a;
}

// Rows from the selection: one per step, values from year and voltage.
class CStufenAuswertung : public CAuswertungen {
public:
    CStufenAuswertung() : CAuswertungen(nullptr, CQString()) { aktuelle_auswertung = kMethode; }
    bool werte_aus(bool) override
    {
        if (const SAuswertungsSitzung* s = CAuswertungsfabrik::gib_laufende_sitzung()) {
            ++server_laeufe;
            anwender_im_lauf() = s->anwender;
        }
        erg.clear();
        const int stufen = auswertejahr % 4 + 2;
        for (int i = 0; i < stufen; ++i) {
            CASchluessel k;
            k.jahr = static_cast<uint32_t>(auswertejahr);
            k.evunummer = auswerteevu;
            k.stime = i;
            k.spgruppe = auswertespg;
            erg[k] = {i * 1.5, static_cast<double>(auswertespg), static_cast<double>(auswerteevu.size())};
        }
        num_of_rows = static_cast<int>(erg.size());
        return true;
    }
};

class StromauswertungAmServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CAuswertungsTestserver::gib_instanz().ist_gestartet())
            << CAuswertungsTestserver::gib_instanz().gib_fehler();
        fvorher = gib_auswertungskonstruktor(kMethode);
        ASSERT_TRUE(registriere_auswertungsklasse(kMethode, [] { return new CStufenAuswertung; }));
        server_laeufe = 0;
    }
    void TearDown() override
    {
        if (fvorher)
            registriere_auswertungsklasse(kMethode, fvorher);
        else
            entferne_auswertungsklasse(kMethode);
    }
    static void waehle(CAuswertungen& a, int jahr, const char* evu, int spg)
    {
        a.setze_jahr(static_cast<unsigned int>(jahr));
        a.setze_auswerteevu(CQString(evu));
        a.setze_auswertespg(spg);
    }
    FAuswertungKonstruktor fvorher;
};

TEST_F(StromauswertungAmServer, GleicheZeilenWieImClient)
{
    struct Fall {
        int jahr;
        const char* evu;
        int spg;
    } faelle[] = {{2021, "0815", 3}, {2020, "Region Nord", 20}, {2019, "", 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        CStufenAuswertung lokal;
        waehle(lokal, f.jahr, f.evu, f.spg);
        ASSERT_TRUE(lokal.werte_aus(true));

        CStufenAuswertung client;
        waehle(client, f.jahr, f.evu, f.spg);
        const int vorher = server_laeufe.load();
        CServerAuswertungAdapter adapter(client);
        EXPECT_EQ(adapter.gib_auswertungs_klassen_id(), static_cast<uint32_t>(kMethode));
        const QString fehler = CAuswertungFassade::gib_instanz().erstelleAuswertung(adapter);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        EXPECT_EQ(server_laeufe.load(), vorher + 1);
        EXPECT_EQ(anwender_im_lauf(), QStringLiteral("aw_test"));

        ASSERT_FALSE(lokal.erg.empty());
        ASSERT_EQ(client.erg.size(), lokal.erg.size());
        auto c = client.erg.begin();
        for (auto l = lokal.erg.begin(); l != lokal.erg.end(); ++l, ++c) {
            EXPECT_TRUE(c->first == l->first);
            EXPECT_EQ(c->second, l->second);
        }
    }
}

TEST_F(StromauswertungAmServer, NichtMehrRegistrierteMethodeRechnetDerServerNicht)
{
    entferne_auswertungsklasse(kMethode);
    EXPECT_FALSE(CAuswertungsfabrik::kennt(kMethode));
    CStufenAuswertung client;
    waehle(client, 2021, "0815", 3);
    CServerAuswertungAdapter adapter(client);
    const QString fehler = CAuswertungFassade::gib_instanz().erstelleAuswertung(adapter);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(server_laeufe.load(), 0);
    EXPECT_TRUE(client.erg.empty());
}

}  // namespace
