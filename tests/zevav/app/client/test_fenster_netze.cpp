// Creating the record of a new network and deleting a network through the
// server: the question, the lock check and the answers of the server.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/cux_zevav.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include "o2_ux_zevav.pb.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestHauptfenster;

namespace {

// Deletes and creates networks through the module with the server's answers prepared. A deletion
// passes the client mode, the user's answer, the lock check and the server call in this order, and
// a stop at any of them must leave the record's id and send no later request. A creation first
// finds out whether the network exists, in the database or among the loaded ones, and only then
// makes a new record. The services are global and are reset in the destructor.
class Netze : public ClientTest {
protected:
    Netze() : fmodul(&fhaupt, &fhaupt, false)
    {
        fmodul.fmdi = fhaupt.fmdi;
        fnetz = std::make_shared<CGGDatensatz>();
        fnetz->gib_schluessel()->jahr = 2024;
        fnetz->gib_schluessel()->netz_nr = CQString("N1");
        // The id shows the outcome of a deletion: it stays 31 after every refusal and becomes -1
        // once the network is gone.
        fnetz->setze_iddatenbank(31);
    }
    ~Netze() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        setze_mit_datenbank(fmit_datenbank);
        // The installed callbacks refer to this object or to trees local to a test, so they must
        // not outlive it.
        setze_netz_server_dienste({});
        setze_komponentenbaum_dienste({});
    }
    // Always reports the network as found; the case "not found" therefore uses an empty answer
    // instead. Without an error argument the error text stays unset.
    static o2_zevav::MSchreibbNetzAntwort recht(bool gesperrt, const char* halter, const char* fehler = nullptr)
    {
        o2_zevav::MSchreibbNetzAntwort a;
        a.set_found(true);
        a.set_lock(gesperrt);
        a.set_namelock(halter);
        if (fehler) a.set_errmsg(fehler);
        return a;
    }

    bool fmit_datenbank = mit_datenbank();
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    std::shared_ptr<CGGDatensatz> fnetz;
};

TEST_F(Netze, LoeschenNurImClient)
{
    for (int modus : {0, 1}) {
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        // A "Yes" is ready, yet the box list must stay empty: outside the client the question is
        // not even asked.
        CMeldungsFaenger boxen({QStringLiteral("&Yes")});
        EXPECT_FALSE(fmodul.loesche_netz(true, true, fnetz)) << modus;
        EXPECT_TRUE(boxen.fmeldungen.empty());
    }
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_EQ(dienste().anzahl(), 0);
    EXPECT_EQ(fnetz->gib_iddatenbank(), 31);
}

TEST_F(Netze, NeinLoeschtNichts)
{
    CMeldungsFaenger boxen({QStringLiteral("&No")});
    EXPECT_FALSE(fmodul.loesche_netz(false, true, fnetz));
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].titel, "Noch nicht implementiert");
    EXPECT_EQ(boxen.fmeldungen[0].text,
              "In der Beta wird nicht überprüft ob an einem Netz noch Störungen hängen. Fortfahren?");
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(Netze, SperrpruefungVerweigert)
{
    struct Fall {
        // Prepares the server for its case, which lets one table hold answers as well as a failing
        // call.
        std::function<void(CTestDienste&)> antwort;
        QString titel;
        QString text;
    };
    // In the second row the network is locked and the answer also carries an error text: the error
    // is shown, not the holder. The last row has no answer at all and gets its own title.
    const std::vector<Fall> faelle = {
        {[](CTestDienste& d) { d.antworte("schreibberechtigungNetz", recht(true, "maier")); }, "Fehler",
         "Das Netz wird bearbeitet von 'maier'"},
        {[](CTestDienste& d) { d.antworte("schreibberechtigungNetz", recht(true, "maier", "Sperre kaputt")); },
         "Fehler", "Antwort vom Server: Sperre kaputt"},
        {[](CTestDienste& d) { d.antworte("schreibberechtigungNetz", o2_zevav::MSchreibbNetzAntwort()); }, "Fehler",
         "Antwort vom Server: Netz nicht gefunden"},
        {[](CTestDienste& d) { d.scheitere("schreibberechtigungNetz"); }, "gRPC Failure", "Keine Antwort vom Server"},
    };
    for (const Fall& fall : faelle) {
        // Removes the previous case's answer or failure and its counted requests.
        dienste().zuruecksetzen();
        fall.antwort(dienste());
        CMeldungsFaenger boxen({QStringLiteral("&Yes")});
        EXPECT_FALSE(fmodul.loesche_netz(true, true, fnetz));
        // The question is the first box and the refusal the second, so the checks below look at
        // index 1.
        ASSERT_EQ(boxen.fmeldungen.size(), 2u) << fall.text.toStdString();
        EXPECT_EQ(boxen.fmeldungen[1].titel, fall.titel);
        EXPECT_EQ(boxen.fmeldungen[1].text, fall.text);
        const auto frage = dienste().letzte_anfrage<o2_zevav::MSchreibbNetzAnfrage>("schreibberechtigungNetz");
        EXPECT_EQ(frage.dbid(), 31);
        // The request only asks about the lock: its mode is false and it names no holder.
        EXPECT_FALSE(frage.modus());
        EXPECT_EQ(frage.namelock(), "");
        EXPECT_EQ(dienste().anzahl("loescheNetz"), 0);
        EXPECT_EQ(fnetz->gib_iddatenbank(), 31);
    }
}

TEST_F(Netze, LoeschenDurchDenServer)
{
    CClientKomponentenBaum baum(nullptr, CQString(), CClientKomponentenBaum::NETZBAUM);
    SKomponentenbaumDienste baumdienste;
    // The network tree belongs to mode 0; other modes get none.
    baumdienste.gib_dockbaum = [&baum](int modus) { return modus == 0 ? &baum : nullptr; };
    setze_komponentenbaum_dienste(baumdienste);
    baum.fuege_datensatz_ein(fnetz.get(), true);
    ASSERT_EQ(baum.topLevelItemCount(), 1);
    // A plain widget without any link to the network. It is closed all the same, so the closing
    // does not depend on what a window shows.
    auto* form = new QWidget;
    fhaupt.fmdi->addSubWindow(form)->show();
    // Becomes null when the widget is destroyed, so it can be tested after the deletion without
    // touching freed memory.
    QPointer<QWidget> offen = form;

    dienste().antworte("schreibberechtigungNetz", recht(false, ""));
    CMeldungsFaenger boxen({QStringLiteral("&Yes")});
    EXPECT_TRUE(fmodul.loesche_netz(true, true, fnetz));
    // Just the question; a successful deletion adds no further box.
    EXPECT_EQ(boxen.fmeldungen.size(), 1u);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLoescheNetzAnfrage>("loescheNetz");
    EXPECT_EQ(a.dbid(), 31);
    EXPECT_TRUE(a.mitstoerungen());
    EXPECT_TRUE(a.mitlockmechanismus());
    // -1 marks a record that is no longer in the database.
    EXPECT_EQ(fnetz->gib_iddatenbank(), -1);
    EXPECT_FALSE(offen);
    EXPECT_EQ(baum.topLevelItemCount(), 0);
}

TEST_F(Netze, OhneSperrmechanismusKeinePruefungUndServerfehler)
{
    o2_zevav::MLoescheNetzAntwort fehler;
    fehler.set_errmsg("Netz hat Störungen");
    dienste().antworte("loescheNetz", fehler);
    CMeldungsFaenger boxen({QStringLiteral("&Yes")});
    EXPECT_FALSE(fmodul.loesche_netz(false, false, fnetz));
    // With both flags false the lock check is skipped, and the deletion request says so too.
    EXPECT_EQ(dienste().anzahl("schreibberechtigungNetz"), 0);
    EXPECT_FALSE(dienste().letzte_anfrage<o2_zevav::MLoescheNetzAnfrage>("loescheNetz").mitlockmechanismus());
    ASSERT_EQ(boxen.fmeldungen.size(), 2u);
    EXPECT_EQ(boxen.fmeldungen[1].text, "Antwort vom Server: Netz hat Störungen");
    // The server refused, so the record keeps its id and can be deleted by a later attempt.
    EXPECT_EQ(fnetz->gib_iddatenbank(), 31);

    dienste().scheitere("loescheNetz");
    EXPECT_FALSE(fmodul.loesche_netz(false, false, fnetz));
    // The catcher spans both calls, and each adds a question and an error: 2 + 2 = 4, the last at
    // index 3.
    ASSERT_EQ(boxen.fmeldungen.size(), 4u);
    EXPECT_EQ(boxen.fmeldungen[3].titel, "gRPC Failure");
}

TEST_F(Netze, AnlegenMitNetzInDerDatenbank)
{
    setze_mit_datenbank(true);
    o2_zevav::MGibNetzAntwort id;
    id.set_netzid(31);
    dienste().antworte("gibNetzID", id);
    SNetzServerDienste server;
    // Hands out the record of the fixture as the loaded one, so the call can return the very same
    // object.
    server.gib_datensatz_basis = [this](const CSchluessel&) { return CNetzZeiger(fnetz); };
    setze_netz_server_dienste(server);

    CLogSammler log("fenster_netz_anlegen");
    CMeldungsFaenger boxen;
    bool angelegt = false;
    EXPECT_EQ(fmodul.lege_netzdaten_an(*fnetz->gib_schluessel(), nullptr, angelegt), fnetz);
    // True here does not mean a new record: the network was found in the database and read from
    // there.
    EXPECT_TRUE(angelegt);
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    const QString text = QStringLiteral("Netz %1 ist bereits in Datenbank vorhanden !").arg(fnetz->gib_text(3, false));
    EXPECT_EQ(boxen.fmeldungen[0].text, text);
    const auto lesen = dienste().letzte_anfrage<o2_zevav::MLeseNetzAnfrage>("LeseNetz");
    // Reading an existing network takes no lock on it.
    EXPECT_FALSE(lesen.setlock());

    o2_zevav::MLeseNetzAntwort gelesen;
    gelesen.set_errmsg("Netz gesperrt");
    dienste().antworte("LeseNetz", gelesen);
    // The network is still found, but reading it fails, and then there is no record to return.
    EXPECT_EQ(fmodul.lege_netzdaten_an(*fnetz->gib_schluessel(), nullptr, angelegt), nullptr);
    EXPECT_FALSE(angelegt);
    // One box from the first call, and two from the second: the notice that the network exists and
    // then the read error.
    ASSERT_EQ(boxen.fmeldungen.size(), 3u);
    EXPECT_EQ(boxen.fmeldungen[2].text,
              QStringLiteral("Netz %1 kann NICHT aus Datenbank gelesen werden: Netz gesperrt")
                  .arg(fnetz->gib_text(3, false)));
}

TEST_F(Netze, AnlegenEinesGeladenenNetzesOhneDatenbank)
{
    setze_mit_datenbank(false);
    SNetzServerDienste server;
    server.gib_datensatz_basis = [this](const CSchluessel&) { return CNetzZeiger(fnetz); };
    setze_netz_server_dienste(server);
    CMeldungsFaenger boxen;
    // Starts with true so that the false below must have been written by the call.
    bool angelegt = true;
    EXPECT_EQ(fmodul.lege_netzdaten_an(*fnetz->gib_schluessel(), nullptr, angelegt), fnetz);
    // Without a database a loaded network is returned as it is and does not count as created.
    EXPECT_FALSE(angelegt);
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].text,
              QStringLiteral("Netz %1 ist bereits vorhanden !").arg(fnetz->gib_text(3, false)));
    EXPECT_EQ(dienste().anzahl("gibNetzID"), 0);
}

TEST_F(Netze, NeuesNetzWirdBeschriebenUndImBaumGezeigt)
{
    setze_mit_datenbank(false);
    SNetzServerDienste server;
    server.ist_netz_vorhanden = [](const CSchluessel&) { return std::optional<bool>(false); };
    setze_netz_server_dienste(server);
    CClientKomponentenBaum baum(nullptr, CQString(), CClientKomponentenBaum::NETZBAUM);
    SKomponentenbaumDienste baumdienste;
    baumdienste.gib_dockbaum = [&baum](int modus) { return modus == 0 ? &baum : nullptr; };
    setze_komponentenbaum_dienste(baumdienste);
    const CQString alter_anwender = gib_anwender();
    setze_anwender(CQString("tester"));

    CMeldungsFaenger boxen;
    CSchluessel schluessel;
    schluessel.jahr = 2025;
    schluessel.netz_nr = CQString("N9");
    // Just an address to compare at the end. No CStandort object lies behind it, so the called
    // code may store the pointer but must not read through it.
    auto* standort = reinterpret_cast<CStandort*>(&baum);
    bool angelegt = false;
    const CNetzZeiger netz = fmodul.lege_netzdaten_an(schluessel, standort, angelegt);
    // Put back before the first ASSERT, which could leave the test early and keep "tester" as the
    // user.
    setze_anwender(alter_anwender);
    ASSERT_NE(netz, nullptr);
    EXPECT_TRUE(angelegt);
    EXPECT_TRUE(boxen.fmeldungen.empty());
    EXPECT_EQ(netz->gib_userersteaenderung(), "tester");
    EXPECT_FALSE(netz->gib_zeitersteaenderung().ist_ungueltig());
    EXPECT_TRUE(netz->gib_schreibstatus());
    EXPECT_EQ(netz->gib_standort(), standort);
    // Without a database the new record gets no id, yet it already has its row in the tree.
    EXPECT_EQ(netz->gib_iddatenbank(), -1);
    EXPECT_EQ(baum.topLevelItemCount(), 1);
    // Takes the created network out of the shared store, where later tests would find it.
    leere_netze();
}

TEST_F(Netze, NennspannungDerKundenversion23)
{
    setze_mit_datenbank(false);
    SNetzServerDienste server;
    server.ist_netz_vorhanden = [](const CSchluessel&) { return std::optional<bool>(false); };
    setze_netz_server_dienste(server);
    const unsigned alte_version = gib_ovmisc_kundenversion();
    struct Fall {
        unsigned version;
        ESpannungsgruppe gruppe;
        // Expected nominal voltage, with 0 for no value set.
        double wert;
    };
    // A level name is no number.
    const std::vector<Fall> faelle = {
        {23, E_SPG_20KV, 24}, {23, E_SPG_EBENE_MS, 0}, {23, E_SPG_0_4KV, 0.4}, {1, E_SPG_20KV, 0}};
    // Gives each case a network number of its own, so no case meets the network of the one before.
    int nr = 0;
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        CSchluessel schluessel;
        schluessel.jahr = 2025;
        schluessel.netz_nr = CQString::number(++nr);
        schluessel.spgruppe = f.gruppe;
        bool angelegt = false;
        // The call returns the base type. The cast gives null for a missing network as well as for
        // one of another type, and the next line stops on both.
        const auto netz = std::dynamic_pointer_cast<CGGDatensatz>(fmodul.lege_netzdaten_an(schluessel, nullptr, angelegt));
        ASSERT_NE(netz, nullptr);
        // The value is not always the group's own number: under version 23 the 20 kV group gives
        // 24 and the 0.4 kV group 0.4, while version 1 leaves it at 0.
        EXPECT_DOUBLE_EQ(netz->gib_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG), f.wert) << f.version << " " << f.gruppe;
    }
    setze_kundenversion(alte_version);
    leere_netze();
}

}  // namespace
