// The desktop's memory filled from a kora_server process: the networks and
// faults the server lets the user read, linked to each other; a reload
// takes another client's change; a record already in memory stays the same
// object when the missing ones are added; a user without the read right on
// the network gets neither it nor its faults.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/stoerungsliste.h"

#include "o2_ux_zevav.pb.h"

#include <csignal>
#include <chrono>

namespace {

using entry_am_server::CDesktopAnmeldung;
using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

class ServerdatenAmServer : public orvesta::test::KoraServer {
protected:
    void lege_netz_und_stoerung_an() override
    {
        fids = speichere_netz_und_stoerungen({{"ST-1", "erste", false}, {"ST-2", "zweite", false}});
        ASSERT_EQ(fids.size(), 2u);
        ASSERT_GT(fnetz_id, 0);
    }
    void TearDown() override
    {
        loesche_alle_stoerungen();
        leere_netze();
        KoraServer::TearDown();
    }
    // The server started; its address, empty when it did not come up.
    QString starte(CKoraProzess& kora)
    {
        if (!kora.ist_gestartet()) return QString();
        return warte_auf_bereitschaft(kora);
    }
    static CStoerung* im_speicher(const char* nummer)
    {
        for (CStoerung* st : gib_alle_stoerungen())
            if (st && st->gib_o() == QLatin1String(nummer)) return st;
        return nullptr;
    }
    std::vector<int> fids;
};

TEST_F(ServerdatenAmServer, LaedtNetzeUndStoerungenVerknuepftUndLiestNeu)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    const QString ziel = starte(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    {
        CDesktopAnmeldung anna(ziel, "anna", "Kennwort-Anna", "pc-laden");
        ASSERT_TRUE(anna.ist_angemeldet());
        if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
            GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
        registriere_zevav_client();

        ASSERT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        ASSERT_EQ(gib_netzliste().size(), 1u);
        const CNetzZeiger netz = gib_netzliste().front();
        EXPECT_EQ(netz->fiddatenbank, fnetz_id);
        EXPECT_EQ(gib_jahre(), std::set<uint32_t>{2024u});
        EXPECT_EQ(gib_netze_jahr_betreiber(2024u, CQString("10042")).size(), 1u);
        ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
        for (const char* nummer : {"ST-1", "ST-2"}) {
            CStoerung* st = im_speicher(nummer);
            ASSERT_NE(st, nullptr) << nummer;
            // The one stored network record, not a copy of its own.
            EXPECT_EQ(st->gib_gg().get(), netz.get()) << nummer;
        }
        EXPECT_EQ(netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN).size(), 2u);
        EXPECT_EQ(im_speicher("ST-1")->gib_bemerkung(), QStringLiteral("erste"));

        // Another desktop changes ST-1 at the server.
        CKoraKlient bernd(ziel);
        ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
        o2_zevav::MLockStoerungAntwort sperre;
        ASSERT_TRUE(bernd.sperre(fids[0], sperre).ok());
        o2_zevav::MLeseEineStoerungAntwort gelesen;
        ASSERT_TRUE(bernd.lese(fids[0], gelesen).ok());
        o2_zevav::MStoerung geaendert = gelesen.stoer();
        geaendert.mutable_st()->set_fbemerkung("von bernd");
        o2_zevav::MSchreibeStoeAntwort geschrieben;
        ASSERT_TRUE(bernd.schreibe(geaendert, geschrieben).ok());
        ASSERT_TRUE(geschrieben.errmsg().empty()) << geschrieben.errmsg();
        o2_zevav::MLoescheLockStoerungAntwort frei;
        bernd.gib_frei(fids[0], false, frei);

        // Adding the missing ones keeps the records in memory as they are.
        CStoerung* alt = im_speicher("ST-1");
        ASSERT_EQ(CImport::lade_serverdaten(nullptr, false), CQString());
        EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
        EXPECT_EQ(im_speicher("ST-1"), alt);

        // A full reload (Datenabgleich) shows bernd's change.
        ASSERT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
        ASSERT_NE(im_speicher("ST-1"), nullptr);
        EXPECT_EQ(im_speicher("ST-1")->gib_bemerkung(), QStringLiteral("von bernd"));
        EXPECT_EQ(im_speicher("ST-1")->gib_gg().get(), gib_netzliste().front().get());

        // A fault saved by another client and not yet in memory comes in
        // with its id alone, as after a save.
        loesche_alle_stoerungen();
        CImport::ergaenze_stoerung_vom_server(fids[1]);
        ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
        EXPECT_EQ(gib_alle_stoerungen().front()->gib_iddatenbank(), fids[1]);
        CImport::ergaenze_stoerung_vom_server(fids[1]);
        EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    }
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

TEST_F(ServerdatenAmServer, OhneLeserechtWederNetzNochStoerungen)
{
    // carla has no global right: only her group's right on the network,
    // which is gone.
    ASSERT_TRUE(aendere_bv(QStringLiteral("DELETE FROM %1").arg(frechte_tabelle)));
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    const QString ziel = starte(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    {
        CDesktopAnmeldung carla(ziel, "carla", "Kennwort-Carla", "pc-ohne-recht");
        ASSERT_TRUE(carla.ist_angemeldet());
        if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
            GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
        registriere_zevav_client();
        EXPECT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        EXPECT_TRUE(gib_netzliste().empty());
        EXPECT_TRUE(gib_alle_stoerungen().empty());
        // Asked by id, the server gives nothing either.
        CImport::ergaenze_stoerung_vom_server(fids[0]);
        CImport::ergaenze_netz_vom_server(fnetz_id);
        EXPECT_TRUE(gib_alle_stoerungen().empty());
        EXPECT_TRUE(gib_netzliste().empty());
    }
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
