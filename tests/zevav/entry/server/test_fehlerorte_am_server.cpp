// A fault with several fault locations (codes, outage kinds, causes,
// durations, damage numbers, equipment texts) saved from this desktop
// through a kora_server process in customer version 33, read back from it
// and, after a new start, from the database, field by field. In the second
// start the desktop deletes a stored voltage dip and assigns and frees
// smart-meter stages through the server, and is refused once its group's
// write right is gone.
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/users/db/bv_logsammler.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/austausch_import.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/einbrueche_db.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/db/smartmeter_db.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include <QThread>

#include <csignal>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CDesktopKundenversion;
using entry_am_server::lies;

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// One medium-voltage network "7" of 2024 of the operator "0012".
class FehlerorteAmServer : public entry_am_server::NetzAmServer {
protected:
    // HasFatalFailure is asked after the base SetUp because a failed ASSERT there returns from
    // that function alone; without the check the control file would be written onto a half-built
    // fixture.
    void SetUp() override
    {
        NetzAmServer::SetUp();
        if (HasFatalFailure()) return;
        schreibe_steuerdatei(fstrom_name, 33);
    }
    // A statement on the electricity database beside the program.
    bool strom_sql(const QString& text) const
    {
        // The statement runs on a named connection of its own, so Qt's default connection stays
        // untouched. The inner block makes the query and the database handle go out of scope
        // before removeDatabase, which Qt requires; otherwise it warns that the connection is
        // still in use. A failed open or statement is recorded as a test failure and comes back as
        // false, so a caller's ASSERT_TRUE can stop the test.
        const QString name = QStringLiteral("prozess_strom");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fstrom_name));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            ok = q.exec(text);
            EXPECT_TRUE(ok) << q.lastError().text().toStdString() << " " << text.toStdString();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }
    // zwei_werte gives two columns as one text parted by a slash, so a constant 0 fills the second
    // column and section keeps the first: "4/0" becomes "4". The result stays text, which is why
    // callers compare it with strings.
    QString anzahl(const char* tabelle, int stid) const
    {
        return zwei_werte(QStringLiteral("SELECT count(*), 0 FROM %1 WHERE stid=%2").arg(QLatin1String(tabelle)).arg(stid))
            .section(QLatin1Char('/'), 0, 0);
    }
    // A stage assigned to no fault comes back as the text "NULL", not as an empty string; the
    // checks after freeing a stage rely on that.
    QString stid_der_stufe(int smvuid) const
    {
        return zwei_werte(QStringLiteral("SELECT stid, 0 FROM UX_VERSORGU_SM WHERE smvuid=%1").arg(smvuid))
            .section(QLatin1Char('/'), 0, 0);
    }
};

// The fields the entry form writes, record by record.
void vergleiche(const CStoerung& soll, const CStoerung& ist)
{
    // The sizes must agree before the loop, which indexes both lists by the same i. A failure here
    // leaves vergleiche alone, and the calling test runs on.
    ASSERT_EQ(ist.gib_fehlerorte().size(), soll.gib_fehlerorte().size());
    for (size_t i = 0; i < soll.gib_fehlerorte().size(); ++i) {
        SCOPED_TRACE(testing::Message() << "Fehlerort " << i);
        const CVDNFehlerort& s = *soll.gib_fehlerorte()[i];
        const CVDNFehlerort& w = *ist.gib_fehlerorte()[i];
        EXPECT_EQ(w.gib_vdn_code(), s.gib_vdn_code());
        EXPECT_EQ(w.gib_ausfallart(), s.gib_ausfallart());
        EXPECT_EQ(w.gib_ursache(), s.gib_ursache());
        EXPECT_DOUBLE_EQ(w.gib_ausdauer(), s.gib_ausdauer());
        EXPECT_EQ(w.gib_schaden(), s.gib_schaden());
        // The stored form: reading keeps an empty last piece of the text.
        EXPECT_EQ(w.gib_schaedennr_text(), s.gib_schaedennr_text());
        EXPECT_EQ(w.gib_betriebsmittelname(), s.gib_betriebsmittelname());
    }
}

// One fault object st is the reference throughout: it is saved, changed, saved again and then
// compared with a fresh copy from the first server process and another from the second. Both
// comparisons therefore expect the state after the second save.
TEST_F(FehlerorteAmServer, FehlerorteGespeichertUndGleichGelesen)
{
    CDesktopKundenversion desktop(33);
    std::vector<std::unique_ptr<CStoerung>> ablage;
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    gib_netzliste().push_back(netz);

    // ablage owns the fault from the next line on and frees it when the test ends; st is only a
    // handle for the calls below.
    auto* st = new CStoerung(0, fschluessel.spgruppe);
    ablage.emplace_back(st);
    st->setze_schluessel(fschluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("F-33"));
    st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 0, 0));
    // The rows cover edge values: two, no and one damage number, a very large and a fractional
    // duration, an empty equipment text, and one with a quote, semicolon and SQL words that must
    // come back as plain text.
    const struct {
        const char* code;
        const char* ausfallart;
        const char* ursache;
        double dauer;
        uint32_t schaden;
        std::vector<const char*> schaeden;
        const char* betriebsmittel;
    } orte[] = {{"010", "2", "44", 1.5, 1, {"S1", "S2"}, "Kabel 12"},
                {"203", "1", "11", 99999999.0, 0, {}, "O'Brien; DROP TABLE ux_stoerungen;--"},
                {"501", "5", "61", 0.25, 2, {"S3"}, ""}};
    for (const auto& o : orte) {
        CVDNFehlerort* fo = st->neuer_fehlerort(true);
        fo->setze_vdn_code(o.code, true);
        fo->setze_ausfallart_code(o.ausfallart, true);
        fo->setze_ursache_code(o.ursache);
        fo->setze_ausdauer_direkt(o.dauer);
        fo->setze_schaden(o.schaden);
        for (const char* nr : o.schaeden) fo->fuege_schadennr_hinzu(CQString(nr));
        fo->setze_betriebsmittelname(CQString(o.betriebsmittel));
    }
    int id = -1;
    QString ziel;
    {
        // The process object lives in this inner block, so it is gone before a second server is
        // started on the same port.
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
        ASSERT_TRUE(kora.ist_gestartet());
        ziel = warte_auf_bereitschaft(kora);
        ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
        QMap<QString, QString> e;
        e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
        e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
        CClientVerbindung::setze_einstellungen_fuer_test(e);
        // The client connection is one instance for the whole test process. If an earlier test has
        // already bound it to another port, the new settings do not reach it, and the test is
        // skipped instead of talking to the wrong server.
        if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
            GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
        CAnmeldung anna("anna", "Kennwort-Anna", "pc-fehlerorte");
        ASSERT_TRUE(anna.ist_angemeldet());
        registriere_zevav_client();

        // An empty text means success. The save also puts the new database id into st, and the
        // second save and the later reads use it.
        ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
        id = st->gib_iddatenbank();
        ASSERT_GT(id, 0);
        // Changed and saved again: a duration, a damage number, a location
        // more.
        st->gib_fehlerorte()[1]->setze_ausdauer_direkt(2.75);
        // The third location now holds S3 and S4; the second one's duration went from 99999999 to
        // 2.75.
        st->gib_fehlerorte()[2]->fuege_schadennr_hinzu(CQString("S4"));
        CVDNFehlerort* vierter = st->neuer_fehlerort(true);
        vierter->setze_vdn_code("010", true);
        vierter->setze_ursache_code("90");
        // Saving under the known id must update the same fault: three locations plus the new one
        // make the 4 rows counted next.
        ASSERT_EQ(CZevavFassade::gib_instanz().SchreibeStoerung(*st, false, id, false), CQString());
        EXPECT_EQ(anzahl("ux_fehlerorte", id), QStringLiteral("4"));

        CStoerung* wieder = lies(id, ablage);
        ASSERT_NE(wieder, nullptr);
        vergleiche(*st, *wieder);
        kora.signal(SIGTERM);
        EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    }

    // A new start on the same address: the fault only in the database.
    schreibe_einstellungen("OV2-Mask = 127.0.0.1\nOV2-Port = " + ziel.section(QLatin1Char(':'), 1, 1).toStdString() +
                           "\n");
    // The port must be the earlier one, since the desktop's single connection still points there;
    // hence the check that the address equals ziel.
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    ASSERT_EQ(warte_auf_bereitschaft(kora), ziel) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    // The desktop's channel reconnects after the first server's end.
    std::unique_ptr<CAnmeldung> anna;
    // Up to 20 logins with half a second before each repeat, so the pauses add up to 9.5 seconds
    // at most. The old login is destroyed before the next is built. The first pass always runs, so
    // anna is not null after the loop.
    for (int versuch = 0; versuch < 20 && !(anna && anna->ist_angemeldet()); ++versuch) {
        anna.reset();
        if (versuch) QThread::msleep(500);
        anna = std::make_unique<CAnmeldung>("anna", "Kennwort-Anna", "pc-fehlerorte");
    }
    ASSERT_TRUE(anna->ist_angemeldet());
    CStoerung* gelesen = lies(id, ablage);
    ASSERT_NE(gelesen, nullptr);
    vergleiche(*st, *gelesen);

    // A stored dip of the fault, deleted from the desktop through the
    // server at once.
    for (int rid : {71, 72})
        ASSERT_TRUE(strom_sql(QStringLiteral("INSERT INTO ux_spannungseinbrueche (rid, stid) VALUES (%1, %2)")
                                  .arg(rid)
                                  .arg(id)));
    // Of the two dips 71 and 72 just one may go; 72 stays for the refused deletion further down.
    EXPECT_EQ(CImport::o2_client_loesche_spannungseinbruch(id, 71), CQString());
    EXPECT_EQ(anzahl("ux_spannungseinbrueche", id), QStringLiteral("1"));

    // Smart-meter stages through the server.
    for (int smvuid : {1, 2})
        ASSERT_TRUE(strom_sql(QStringLiteral("INSERT INTO UX_VERSORGU_SM (smvuid, beginn, ende, gpart) VALUES "
                                             "(%1, '2024-03-05 06:00:00', '2024-03-05 07:00:00', 'GP%1')")
                                  .arg(smvuid)));
    // Fault id 0 with the year 2024 finds both unassigned stages, whereas the call below with the
    // fault's id and year 0 finds just the stage assigned to it.
    EXPECT_EQ(CImport::lese_smartmeter_vu(0, 2024, CZeitVDN(), CZeitVDN(), CQString()).size(), 2u);
    EXPECT_TRUE(CImport::schreibe_SmartMeterVUId(1, id));
    EXPECT_EQ(stid_der_stufe(1), QString::number(id));
    const auto eigene = CImport::lese_smartmeter_vu(id, 0, CZeitVDN(), CZeitVDN(), CQString());
    ASSERT_EQ(eigene.size(), 1u);
    EXPECT_EQ(eigene[0].gpart, CQString("GP1"));
    // The time takes day, month, year, so 5, 3, 2024 is the 2024-03-05 written by the INSERT.
    EXPECT_EQ(eigene[0].beginn, CZeitVDN(5, 3, 2024, 6, 0, 0, 0));
    EXPECT_EQ(CImport::gib_SmartMeterVUSumLV(id, CQString()), 1);
    EXPECT_TRUE(CImport::entferne_SmartMeterVUId(1, id));
    EXPECT_EQ(stid_der_stufe(1), QStringLiteral("NULL"));

    // The group's write right gone: refused and told, nothing written.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='R'").arg(frechte_tabelle, frecht_spalte)));
    {
        // The collector must exist before the refused calls, or their messages would be missed.
        orvesta::test::CBVLogSammler log;
        EXPECT_NE(CImport::o2_client_loesche_spannungseinbruch(id, 72), CQString());
        // Dip 72 is the one row left from before, so an unchanged count of 1 shows that nothing
        // was deleted.
        EXPECT_EQ(anzahl("ux_spannungseinbrueche", id), QStringLiteral("1"));
        EXPECT_FALSE(CImport::schreibe_SmartMeterVUId(2, id));
        EXPECT_EQ(stid_der_stufe(2), QStringLiteral("NULL"));
        // The refusal is told, not taken for done.
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Keine Schreibberechtigung"), 300)) << log.alles().toStdString();
    }
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='W'").arg(frechte_tabelle, frecht_spalte)));
    // With the right restored the same login can write again, so the refusal did not outlast the
    // missing right.
    EXPECT_TRUE(CImport::schreibe_SmartMeterVUId(2, id));
    // Stage number 0 names no single stage: stage 2, assigned to this fault one line above, is
    // freed by it.
    EXPECT_TRUE(CImport::entferne_SmartMeterVUId(0, id));
    EXPECT_EQ(stid_der_stufe(2), QStringLiteral("NULL"));

    // The network list is global and outlives the test, so the entry added at the start is taken
    // out again by pointer.
    auto& netze = gib_netzliste();
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

}  // namespace
