// The desktop's memory filled from a kora_server process: the networks and
// faults the server lets the user read, linked to each other; a reload
// takes another client's change; a record already in memory stays the same
// object when the missing ones are added; a user without the read right on
// the network gets neither it nor its faults, asked in bulk or one by one;
// a virtual network comes linked to its mother.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/stoerungsliste.h"

#include "o2_ux_zevav.pb.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <tuple>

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
    // kora_server started and the user logged in from the desktop with the
    // client's services; then schritte with the server's address. The
    // server ends by SIGTERM.
    void am_server(const char* anwender, const char* kennwort, const char* rechner,
                   const std::function<void(const QString&)>& schritte)
    {
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
        const QString ziel = starte(kora);
        ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
        {
            CDesktopAnmeldung desktop(ziel, anwender, kennwort, rechner);
            ASSERT_TRUE(desktop.ist_angemeldet());
            if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
                GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
            registriere_zevav_client();
            schritte(ziel);
        }
        kora.signal(SIGTERM);
        EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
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
    am_server("anna", "Kennwort-Anna", "pc-laden", [&](const QString& ziel) {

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
    });
}

TEST_F(ServerdatenAmServer, OhneLeserechtWederNetzNochStoerungen)
{
    // carla has no global right: only her group's right on the network,
    // which is gone.
    ASSERT_TRUE(aendere_bv(QStringLiteral("DELETE FROM %1").arg(frechte_tabelle)));
    am_server("carla", "Kennwort-Carla", "pc-ohne-recht", [&](const QString&) {
        EXPECT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        EXPECT_TRUE(gib_netzliste().empty());
        EXPECT_TRUE(gib_alle_stoerungen().empty());
        // Asked by id, the server gives nothing either.
        CImport::ergaenze_stoerung_vom_server(fids[0]);
        CImport::ergaenze_netz_vom_server(fnetz_id);
        EXPECT_TRUE(gib_alle_stoerungen().empty());
        EXPECT_TRUE(gib_netzliste().empty());
    });
}

// Beside P1 a network P2 of the same year on which carla's group has no
// right, and a virtual network V1 under P1; one fault on each.
class ServerdatenMehrereNetze : public ServerdatenAmServer {
protected:
    void lege_netz_und_stoerung_an() override
    {
        ServerdatenAmServer::lege_netz_und_stoerung_an();
        const int32_t alle_rechte = 5;
        orvesta::test::CStromServermodus modus(alle_rechte);
        setze_mit_datenbank(true);
        const std::shared_ptr<CGGDatensatz> p1 = fnetz;
        ASSERT_NE(p1, nullptr);
        // The virtual network takes its mother's key from the loaded list.
        gib_netzliste().push_back(p1);
        CSchluessel k = p1->schluessel;
        k.netz_nr = CQString("P2");
        const auto p2 = CGGDatensaetze::neuesNetz(k);
        ASSERT_EQ(CImport::schreibeNeuesNetz(p2, false), CQString());
        fp2_id = p2->fiddatenbank;
        fp2_stoerung = speichere_stoerung(p2, {"ST-P2", "fremd", false});
        const auto v1 = CGGDatensaetze::erzeuge_virtuelles_netz(p1, CQString("V1"), CQString("virtuell"));
        ASSERT_EQ(CImport::schreibeNeuesNetz(v1, false), CQString());
        fv1_id = v1->fiddatenbank;
        fv1_stoerung = speichere_stoerung(v1, {"ST-V1", "am virtuellen", false});
        setze_mit_datenbank(false);
        ASSERT_GT(fp2_stoerung, 0);
        ASSERT_GT(fv1_stoerung, 0);
    }
    int fp2_id = -1;
    int fp2_stoerung = -1;
    int fv1_id = -1;
    int fv1_stoerung = -1;
};

TEST_F(ServerdatenMehrereNetze, VirtuellesNetzKommtMitSeinerMutter)
{
    am_server("anna", "Kennwort-Anna", "pc-virtuell", [&](const QString&) {

        ASSERT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        EXPECT_EQ(gib_netzliste().size(), 3u);
        const auto p1 = gib_netz_zu_id(fnetz_id);
        const auto v1 = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(gib_netz_zu_id(fv1_id));
        ASSERT_NE(p1, nullptr);
        ASSERT_NE(v1, nullptr);
        EXPECT_EQ(v1->gib_mutternetz().get(), p1.get());
        EXPECT_EQ(v1->schluessel.netz_nr, CQString("V1"));
        ASSERT_EQ(gib_alle_stoerungen().size(), 4u);
        CStoerung* am_virtuellen = im_speicher("ST-V1");
        ASSERT_NE(am_virtuellen, nullptr);
        EXPECT_EQ(am_virtuellen->gib_gg().get(), v1.get());

        // Brought in alone after a save: the same.
        leere_netze();
        CImport::ergaenze_netz_vom_server(fnetz_id);
        CImport::ergaenze_netz_vom_server(fv1_id);
        const auto allein = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(gib_netz_zu_id(fv1_id));
        ASSERT_NE(allein, nullptr);
        EXPECT_EQ(allein->gib_mutternetz().get(), gib_netz_zu_id(fnetz_id).get());
    });
}

// A form holds its own copy of a network (opened from the server's tree, or
// the one loaded before a reload replaced it): once saved, the record in
// memory that faults and dialogs read shows what was saved.
TEST_F(ServerdatenMehrereNetze, GesichertesNetzGiltImSpeicher)
{
    am_server("anna", "Kennwort-Anna", "pc-umbenannt", [&](const QString&) {
        ASSERT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        const CNetzZeiger p1 = gib_netz_zu_id(fnetz_id);
        const CNetzZeiger v1 = gib_netz_zu_id(fv1_id);
        ASSERT_NE(p1, nullptr);
        ASSERT_NE(v1, nullptr);
        ASSERT_TRUE(p1->ist_schreibgeschuetzt());
        CDatenFassade& fassade = CDatenFassade::gib_instanz();
        for (const auto& [id, geladen, name] :
             {std::tuple{fnetz_id, p1, "Netz umbenannt"}, std::tuple{fv1_id, v1, "Virtuell umbenannt"}}) {
            std::vector<CNetzZeiger> kopie;
            ASSERT_TRUE(fassade.holeNetze({id}, kopie));
            ASSERT_EQ(kopie.size(), 1u);
            const CNetzZeiger form = kopie.front();
            ASSERT_NE(form.get(), geladen.get());
            form->fbeschr = CQString(name);
            form->setze_schreibschutz(false);
            CImport::uebernimm_gesichertes_netz(*form);
            EXPECT_EQ(gib_netz_zu_id(id).get(), geladen.get()) << name;
            EXPECT_EQ(geladen->gib_beschreibung(), QString::fromUtf8(name));
            EXPECT_TRUE(geladen->ist_schreibgeschuetzt()) << name;
        }
        // Faults keep the record; the virtual one keeps its mother in memory.
        EXPECT_EQ(im_speicher("ST-1")->gib_gg().get(), p1.get());
        EXPECT_EQ(im_speicher("ST-1")->gib_gg()->gib_beschreibung(), QStringLiteral("Netz umbenannt"));
        EXPECT_EQ(std::dynamic_pointer_cast<CGGDatensatzVirtuell>(v1)->gib_mutternetz().get(), p1.get());

        // One not in memory (dropped by a reload) is brought in from the server.
        leere_netze();
        const CNetzZeiger form = fassade.holeNetz(fnetz_id);
        ASSERT_NE(form, nullptr);
        CImport::uebernimm_gesichertes_netz(*form);
        ASSERT_NE(gib_netz_zu_id(fnetz_id), nullptr);
        EXPECT_NE(gib_netz_zu_id(fnetz_id).get(), form.get());
    });
}

TEST_F(ServerdatenMehrereNetze, SammelabrufGibtNurLesbareNetzeUndStoerungen)
{
    // carla reads through her group's right on P1 alone.
    am_server("carla", "Kennwort-Carla", "pc-teilrecht", [&](const QString&) {

        CDatenFassade& fassade = CDatenFassade::gib_instanz();
        std::vector<std::unique_ptr<CStoerung>> stoerungen;
        ASSERT_TRUE(fassade.gibStoerungen({fp2_stoerung, fids[0], 999999, fids[1]}, stoerungen));
        ASSERT_EQ(stoerungen.size(), 2u);
        EXPECT_EQ(stoerungen[0]->gib_iddatenbank(), fids[0]);
        EXPECT_EQ(stoerungen[1]->gib_iddatenbank(), fids[1]);
        std::vector<CNetzZeiger> netze;
        ASSERT_TRUE(fassade.holeNetze({fp2_id, fnetz_id}, netze));
        ASSERT_EQ(netze.size(), 1u);
        EXPECT_EQ(netze[0]->fiddatenbank, fnetz_id);
        // One by one the same.
        EXPECT_EQ(std::unique_ptr<CStoerung>(fassade.gibStoerung(fp2_stoerung)), nullptr);

        ASSERT_EQ(CImport::lade_serverdaten(nullptr, true), CQString());
        EXPECT_EQ(gib_netz_zu_id(fp2_id), nullptr);
        EXPECT_NE(gib_netz_zu_id(fnetz_id), nullptr);
        EXPECT_EQ(im_speicher("ST-P2"), nullptr);
        EXPECT_NE(im_speicher("ST-1"), nullptr);
    });
}

}  // namespace
