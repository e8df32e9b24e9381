// The fault list computed by kora_server for a desktop: the same rows as the
// same list computed here on the same fault; without the read right on its
// network the server's list is empty.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"

#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace orvesta::test;

namespace {

void stelle_ein(CAuswertStoeliste& liste)
{
    liste.setze_auswerteevu(CQString("Alle"));
    liste.setze_auswertespg(20);
    liste.setze_jahr(2024);
}

// The rows as texts: key cells, then value cells.
QStringList zeilen(CAuswertStoeliste& liste)
{
    QStringList z;
    for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile()) {
        QStringList zellen;
        for (const QVariant& v : liste.value_vector) zellen << v.toString();
        z << zellen.join(QLatin1Char(';'));
    }
    return z;
}

// Here the network and fault of the server's folder as they were stored.
struct SLokal {
    SLokal()
    {
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("P1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        k.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        stoerung = std::make_unique<CStoerung>(0, 2);
        stoerung->setze_schluessel(k);
        stoerung->setze_gg(netz);
        stoerung->setze_o(CQString("ST-1"));
        stoerung->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        stoerung->setze_bemerkung(CQString("erste Fassung"));
        gib_alle_stoerungen().push_back(stoerung.get());
    }
    ~SLokal() { stoerung.reset(); }
    std::shared_ptr<CGGDatensatz> netz;
    std::unique_ptr<CStoerung> stoerung;
};

TEST_F(KoraServer, StoerungslisteAmServerWieLokal)
{
    const QStringList erwartet = [] {
        SLokal daten;
        // With the data interface of the programs, as the desktop and the
        // server register it.
        COVSDatenInterface schnittstelle;
        setze_auswertungs_daten_interface_quelle([&schnittstelle] { return &schnittstelle; });
        CAuswertStoeliste lokal(nullptr, CQString());
        stelle_ein(lokal);
        EXPECT_TRUE(lokal.auswerten());
        EXPECT_EQ(lokal.num_of_rows, 1);
        const QStringList z = zeilen(lokal);
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        return z;
    }();
    ASSERT_EQ(erwartet.size(), 1);
    EXPECT_TRUE(erwartet[0].contains(QStringLiteral("ST-1"))) << erwartet[0].toStdString();

    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CKoraKlient carla(ziel);
    ASSERT_TRUE(carla.melde_an("carla", "Kennwort-Carla").ok());

    const auto rechne = [&](CAuswertStoeliste& client) {
        CAuswertStoeliste auftrag(nullptr, CQString());
        stelle_ein(auftrag);
        o2_zevav::MAuswertungAnfrage anfrage;
        anfrage.set_class_id(1);
        auftrag.rpcSerialize(&anfrage);
        o2_zevav::MAuswertungAntwort antwort;
        const grpc::Status s = carla.erstelle_auswertung(anfrage, antwort);
        EXPECT_TRUE(s.ok()) << s.error_message();
        EXPECT_TRUE(antwort.anfrage().has_stoeliste());
        client.rpcDeserialize(antwort);
    };
    CAuswertStoeliste vom_server(nullptr, CQString());
    rechne(vom_server);
    EXPECT_EQ(vom_server.num_of_rows, 1);
    EXPECT_EQ(zeilen(vom_server), erwartet) << kora.ausgabe().toStdString();

    // Without any right on the network: nothing of it in the list.
    ASSERT_TRUE(aendere_bv(QStringLiteral("DELETE FROM %1").arg(frechte_tabelle)));
    CAuswertStoeliste ohne_recht(nullptr, CQString());
    rechne(ohne_recht);
    EXPECT_EQ(ohne_recht.num_of_rows, 0);
    EXPECT_TRUE(zeilen(ohne_recht).isEmpty());

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
