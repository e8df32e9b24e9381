// An electricity evaluation through the server's evaluation service: the
// filters, keys and search texts the client sets reach the computation on
// the server, and its result maps come back to the client.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "O2_server_Zevav/cdatapump.h"

#include "evaluations/auswertungsfabrik.h"
#include "zevav/evaluations/causwertungen.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kKlasse = 4651;

// Counts on the server what the client sent: one row per search text.
class CZustandsAuswertung : public CAuswertungen {
public:
    CZustandsAuswertung() : CAuswertungen(nullptr, CQString()) { aktuelle_auswertung = static_cast<int>(kKlasse); }
    bool werte_aus(bool) override
    {
        erg.clear();
        CASchluessel k = filterschluessel;
        k.spar = suchGemeinde;
        erg[k] = {static_cast<double>(suchbegriff.size()), b_nurrelevant ? 1.0 : 0.0,
                  static_cast<double>(filter_sbegbis.gib_jahr())};
        farb[k] = {schwelle_vu};
        ergv[k] = {QVariant(QString(suchUW) + QStringLiteral(" berechnet"))};
        num_of_rows = 1;
        return true;
    }
};

TEST(StromauswertungAmServer, ZustandHinUndErgebnisZurueck)
{
    CAuswertungsfabrik::registriere(kKlasse, [](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(new CZustandsAuswertung);
    });
    CDataPump pumpe;
    CSessionDaten s(QStringLiteral("anna"));
    s.fanwender = QStringLiteral("anna");
    s.fanwender_id = 12;
    pumpe.fsessions["s1"] = s;
    pumpe.fsession_id = "s1";

    CZustandsAuswertung client;
    client.filterschluessel.jahr = 2023;
    client.filterschluessel.evunummer = CQString("10");
    client.suchbegriff = CQString("Mühle*");
    client.suchGemeinde = CQString("Köln");
    client.suchUW = CQString("UW Süd");
    client.b_nurrelevant = true;
    client.schwelle_vu = 4;
    client.filter_sbegbis = CZeitVDN(31, 12, 2023, 23, 59, 59, 0);
    // Rows of an earlier run are not the server's business.
    client.erg[CASchluessel()] = {1};
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(kKlasse);
    client.rpcSerialize(&anfrage);

    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(pumpe.erstelleAuswertung(anfrage, antwort));
    CAuswertungsfabrik::registriere(kKlasse, {});

    client.rpcDeserialize(antwort);
    CASchluessel k = client.filterschluessel;
    k.spar = CQString("Köln");
    ASSERT_EQ(client.erg.size(), 1u);
    ASSERT_EQ(client.erg.count(k), 1u);
    EXPECT_EQ(client.erg.at(k), (std::vector<double>{6, 1, 2023}));
    EXPECT_EQ(client.farb.at(k), std::vector<int32_t>{4});
    EXPECT_EQ(client.ergv.at(k), std::vector<QVariant>{QVariant(QStringLiteral("UW Süd berechnet"))});
    EXPECT_EQ(client.gib_anzahl_zeilen(), 1);
    EXPECT_EQ(client.suchGemeinde, CQString("Köln"));
}

}  // namespace
