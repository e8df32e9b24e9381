// The station names that the fault-location list keeps for customer
// version 2, written from this desktop through a kora_server process: a
// fault locked by another user and a fault whose network the user may no
// longer write (the server checks again, whatever the desktop believes)
// are refused with nothing changed; otherwise the name is stored and the
// lock released.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/daten_fassade.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/evaluations/causwertfortliste.h"
#include "zevav/evaluations/causwertfortliste_anbindung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Runs the fault-location list against a real server process and checks what it writes back. The
// set-up stores one network and one fault under customer version 2, and the test then loads both
// through a logged-in desktop. It runs the same list several times while the lock or the write
// right differs on the server. After each run the place text is compared both in the desktop's
// object and in the database, together with the lock columns. The station-name callback, the
// network list and the fault list are global, so whatever a test puts there must be taken out
// again.
class FortlisteAmServer : public orvesta::test::KoraServer {
protected:
    void SetUp() override
    {
        orvesta::test::KoraServer::SetUp();
        // A failed ASSERT in the base class only returns from the base method, so without this
        // check the set-up would carry on with a half-built fixture.
        if (HasFatalFailure()) return;
        schreibe_steuerdatei(fstrom_name, 2);
    }
    void TearDown() override
    {
        // The test installs its own callback in this global object; a fresh default object keeps
        // later tests from getting its station name.
        gib_fortliste_anbindung() = SFortlisteAnbindung();
        gib_netzliste().clear();
        orvesta::test::KoraServer::TearDown();
    }
    // The medium-voltage fault "ST-1" with one location between station
    // "ST1" and nothing, its place text empty; stored in customer version 2.
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        // Version and database mode are switched only while the data is created; the old version
        // is remembered here and put back at the end.
        const unsigned version = gib_ovmisc_kundenversion();
        setze_kundenversion(2);
        setze_mit_datenbank(true);
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("P1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        k.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        const auto netz = CGGDatensaetze::neuesNetz(k);
        // An empty string is the success result; any other text is the error message and shows up
        // in the failure output.
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(k);
        st->setze_gg(netz);
        st->setze_o(CQString("ST-1"));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        fe->setze_vdn_code("03C", true);
        // Only the station code is set, not the place text. The empty place is what the list later
        // fills with the name belonging to "ST1".
        fe->setze_zwischenstat(CQString("ST1"));
        gib_alle_stoerungen().push_back(st);
        bool behalten = false;
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        // Both ids are read only after the two store calls; the test uses them to fetch the same
        // records from the server.
        fnetz_id = netz->fiddatenbank;
        fstoerung_id = st->gib_iddatenbank();
        setze_mit_datenbank(false);
        setze_kundenversion(version);
        // These asserts stand last on purpose: ASSERT returns at once, and higher up it would skip
        // resetting the database mode and the customer version.
        ASSERT_GT(fnetz_id, 0);
        ASSERT_GT(fstoerung_id, 0);
    }
    QString ort_in_db() const
    {
        // The helper joins the two columns with a slash, so "Station Eins/ST1" yields "Station
        // Eins". A place text that itself contained a slash would be cut at it.
        return zwei_werte(QStringLiteral("SELECT ort, zwischenstat FROM ux_fehlerorte WHERE stid=%1").arg(fstoerung_id))
            .section(QLatin1Char('/'), 0, 0);
    }
    // The list run with the station-name column, as the user starts it.
    static void rechne()
    {
        // Each call builds a new evaluation, so no settings or rows carry over from the previous
        // run. An ASSERT failing in here ends only this helper, not the calling test.
        CAuswertFortliste a;
        a.setze_jahr(2024);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
        // Column ids and column count have to agree: one id, so a count of 1, and the last value
        // of the row is this column.
        a.erg_typ = QVector<int>{317};
        a.erg_col = 1;
        ASSERT_TRUE(a.werte_aus(false));
        ASSERT_EQ(a.num_of_rows, 1);
        ASSERT_TRUE(a.erste_zeile());
        // The row shows the name in every run, also when the server refuses to store it; whether
        // it was saved is checked by the callers alone.
        EXPECT_EQ(a.value_vector.last().toString(), QString("Station Eins"));
    }
};

// The two refusals come first and the successful run last, because that one fills the place text
// and the earlier checks need it still unchanged.
TEST_F(FortlisteAmServer, StationsnameMitSperreUndRechtGeschrieben)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    entry_am_server::CDesktopKundenversion desktop(2);
    entry_am_server::CDesktopAnmeldung anna(ziel, "anna", "Kennwort-Anna", "pc-fortliste");
    ASSERT_TRUE(anna.ist_angemeldet());
    auto netz = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
    ASSERT_TRUE(netz);
    gib_netzliste().clear();
    gib_netzliste().push_back(netz);
    // Holds the owning pointers of the faults that are read, while the global fault list has only
    // raw ones.
    std::vector<std::unique_ptr<CStoerung>> ablage;
    CStoerung* st = entry_am_server::lies(fstoerung_id, ablage);
    ASSERT_TRUE(st);
    // Adds the fault only if reading has not already done so, so that the same pointer does not
    // stand in the list twice.
    if (std::find(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), st) == gib_alle_stoerungen().end())
        gib_alle_stoerungen().push_back(st);
    if (!st->gib_gg()) st->setze_gg(netz);
    // The desktop must believe it may write; otherwise it could stop by itself and the server's
    // own check would not be reached.
    st->setze_schreibrechte(true);
    ASSERT_EQ(st->gib_fehlerorte().size(), 1u);
    CVDNFehlerort* fe = st->gib_fehlerorte().front();
    // Only the pair "P1" and "ST1" has a name, matching the stored network and location; any other
    // pair gives an empty string.
    gib_fortliste_anbindung().gib_stationsname = [](const CQString& netz_nr, const CQString& station) {
        return netz_nr == QLatin1String("P1") && station == QLatin1String("ST1") ? CQString("Station Eins")
                                                                                : CQString();
    };
    // Lock state and place text before the first run serve as reference values, so the checks do
    // not depend on how an empty column is rendered.
    const QString frei = sperre_der_stoerung();
    const QString vorher = ort_in_db();

    // Locked by bernd: refused, nothing changed, his lock stays.
    ASSERT_TRUE(zwei_werte(QStringLiteral("UPDATE ux_stoerungen SET sperre='X', namelock='bernd' WHERE stid=%1")
                               .arg(fstoerung_id))
                    .isEmpty());
    rechne();
    EXPECT_EQ(fe->gib_ort(), QString());
    EXPECT_EQ(ort_in_db(), vorher);
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
    // A NULL column is read as the text "NULL" and has to go back unquoted: "NULL/NULL" becomes
    // sperre=NULL, namelock=NULL, while a real value gets quotes.
    zwei_werte(QStringLiteral("UPDATE ux_stoerungen SET sperre=%1, namelock=%2 WHERE stid=%3")
                   .arg(frei.section('/', 0, 0) == "NULL" ? "NULL" : "'" + frei.section('/', 0, 0) + "'",
                        frei.section('/', 1, 1) == "NULL" ? "NULL" : "'" + frei.section('/', 1, 1) + "'")
                   .arg(fstoerung_id));
    ASSERT_EQ(sperre_der_stoerung(), frei);

    // The group's write right gone: the desktop still believes it may
    // write, the server refuses.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='R'").arg(frechte_tabelle, frecht_spalte)));
    {
        // The collector lives only in this block, so the message it finds was logged during this
        // run.
        orvesta::test::CBVLogSammler log;
        rechne();
        EXPECT_EQ(fe->gib_ort(), QString());
        EXPECT_EQ(ort_in_db(), vorher);
        EXPECT_EQ(sperre_der_stoerung(), frei);
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Stationsname nicht übernommen"), 400)) << log.alles().toStdString();
    }
    // The right has to be back before the last run, which would otherwise be refused as well.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='W'").arg(frechte_tabelle, frecht_spalte)));

    // Free and writable: stored, and the lock released again.
    rechne();
    // A successful run changes the object in memory and the database row alike; after a refusal
    // both had to stay as they were.
    EXPECT_EQ(fe->gib_ort(), QString("Station Eins"));
    EXPECT_EQ(ort_in_db(), QStringLiteral("Station Eins"));
    EXPECT_EQ(sperre_der_stoerung(), frei);

    // The global list must let go of the raw pointer before the local owner frees the fault at the
    // end of the test.
    gib_alle_stoerungen().erase(std::remove(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), st),
                                gib_alle_stoerungen().end());
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
