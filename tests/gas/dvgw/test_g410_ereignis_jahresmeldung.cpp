// The yearly send of the events that need not be reported at once: on a
// SQLite gas database and the loopback HTTPS server. The contact person is
// required, a fault failing the DVGW check stops everything, a refused event
// stops the send, the sent faults are stored with the lock results honoured,
// and the report lists what happened.
#include "tests/gas/dvgw/test_g410_ereignis_hilfen.h"

#include "gas/db/cgasdatabase.h"
#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/g410_ereignis.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"
#include "tests/gas/gas_db_testhilfen.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"

#include <QDir>
#include <QTextEdit>

#include <atomic>

using namespace orvesta::test;

namespace {

// Either verdict travels in the same reply under HTTP 200, so a refusal reaches the client as a
// well-formed answer with accepted "false", not as a transport error.
QByteArray antwort(bool angenommen)
{
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                      "<ns:MeldeEreignisHausanschlussResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>")
           + (angenommen ? "true" : "false")
           + "</accepted></return></ns:MeldeEreignisHausanschlussResponse></soap:Body></soap:Envelope>";
}

// Each test adds faults with ereignis(), creates a CModalBeobachter and then runs the send. The
// results are read from the report text, the request count, the faults in memory, their database
// rows and the status file.
class G410Jahresmeldung : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_g410_dienst();
        fordner = std::make_unique<CDvgwOrdner>();
        // The current user is program-wide state. It is kept here and put back in TearDown,
        // because the tests switch between "anna" and "berta".
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fdb = std::make_unique<CGasSqliteDb>();
        ASSERT_TRUE(fdb->ist_verbunden());
        lies_gas_kataloge();
        fserver = std::make_unique<CHttpsTestServer>([this](const SHttpAnfrage&) {
            // Requests count from 1, so the default fabgelehnt of 0 matches none and all are
            // accepted. With fabgelehnt = 2 the first gets "true" and the second "false".
            const int n = ++fanfragen;
            return http_antwort(200, "OK", antwort(n != fabgelehnt));
        });
        // The address comes from the running server, so this has to follow its construction.
        setze_dvgw("/DVGW/Soap_ent", fserver->adresse(QStringLiteral("/")));
        dvgw_ansprechpartner = CQString("Anna");
        dvgw_telefon = CQString("0301");
        dvgw_testsystem = true;
        ASSERT_TRUE(schreibe_dvgw_benutzer(nullptr, CQString("9870001"), CQString("nb"), CQString("pw")));
        // Both dates start as "alt", so a test can tell a line that was emptied from one that was
        // never touched.
        fordner->schreibe(QStringLiteral("DVGW_2023_9870001_status.conf"),
                          "DVGWDatum_Ereigniss_HAL;alt\nDVGWDatum_Status;alt\n");
        fnetz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), 2023));
        fnetz->setze_aktuelldatum(CZeitVDN(2, 1, 2024, 9, 0, 0, 0));
        ASSERT_EQ(db().create_in_db(*fnetz), CQString());
        ASSERT_EQ(db().save_in_db(*fnetz, true), CQString());
        fdialog = std::make_unique<CGasDVGWKonvert>(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
        dvgw_jahr = CQString("2023");
        dvgw_betrieb = CQString("9870001");
        // Called last, once the year, the operator and the user's access data are in place.
        lese_betrieb();
    }
    // GoogleTest also runs this after a fatal assertion in SetUp. Members not yet created are then
    // null, which reset() accepts. The faults point to fnetz and are therefore cleared before the
    // nets, and the server goes while the counters used by its handler still exist.
    void TearDown() override
    {
        fdialog.reset();
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        fserver.reset();
        fdb.reset();
        setze_anwender(fanwender);
        fordner.reset();
        setze_transfer_zurueck();
    }
    CGasDataBase& db() { return *gib_gas_datenbank(); }

    // A stored, DVGW-relevant event of the net passing the DVGW check;
    // gesperrt: its lock flag in memory, as loaded from a locked row.
    CGasStoerung* ereignis(const char* nummer, const char* ort = "2", const char* art = "10", bool gesperrt = true)
    {
        // The fault is handed to the list of loaded faults below, and the tests don't delete it
        // themselves; TearDown clears that list.
        auto* s = new CGasStoerung(fnetz->gib_schluessel());
        s->setze_netz(fnetz);
        s->setze_nummer(CQString(nummer));
        s->setze_komplett_eingelesen(true);
        s->setze_string(e_gs_s_stoerort, CQString(ort));
        s->setze_string(e_gs_s_ua, CQString(art));
        s->setze_bool(e_gs_b_DVGWrelevant, true);
        s->setze_pruefung_dvgw(false);
        // Stored under "berta" while the tests run as "anna", so a fault saved by the send shows
        // the change of user.
        s->setze_aktuellanwender(CQString("berta"));
        s->setze_aktuelldatum(CZeitVDN(3, 1, 2024, 8, 0, 0, 0));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        // EXPECT instead of ASSERT, because the fatal macros return without a value and can't be
        // used in a function that returns a pointer.
        EXPECT_EQ(db().create_in_db(*s), CQString());
        EXPECT_EQ(db().save_in_db(*s, true), CQString());
        // Set after the save, so this flag isn't part of what the row was saved with.
        s->setze_bool(e_gs_b_lock, gesperrt);
        return s;
    }

    // The report date stored for the fault.
    CZeitVDN gespeichertes_datum(const CGasStoerung& s)
    {
        // Reads the row into a copy, so the fault under test keeps its values. The copied date is
        // cleared before the read; otherwise a date that exists only in memory could pass for a
        // stored one.
        CGasStoerung kopie(s);
        kopie.setze_id(s.gib_id());
        kopie.setze_zeit(e_gs_v_mdvgw, CZeitVDN());
        EXPECT_EQ(db().read_from_db(kopie), CQString());
        return kopie.gib_zeit(e_gs_v_mdvgw);
    }

    QByteArray statusdatei() const { return fordner->lies(QStringLiteral("DVGW_2023_9870001_status.conf")); }

    std::unique_ptr<CDvgwOrdner> fordner;
    std::unique_ptr<CGasSqliteDb> fdb;
    std::unique_ptr<CHttpsTestServer> fserver;
    std::unique_ptr<CGasDVGWKonvert> fdialog;
    // Atomic, so the server's handler may count on a different thread from the one on which the
    // test reads.
    std::atomic<int> fanfragen{0};
    int fabgelehnt = 0;
    CGasNetz* fnetz = nullptr;
    CQString fanwender;
};

}  // namespace

// A missing phone number alone is enough to block the send, since the name "Anna" from SetUp
// stays. The only sign is a message box, and no request goes out.
TEST_F(G410Jahresmeldung, TheContactPersonIsRequired)
{
    ereignis("00001");
    dvgw_telefon = CQString();
    // Has to exist before the slot is called: a modal window keeps the slot from returning, and
    // the watcher's timer is what closes it.
    CModalBeobachter modal;
    fdialog->SendeEreignisHausanschluss_slot();
    ASSERT_EQ(modal.fboxen.size(), 1);
    EXPECT_EQ(modal.fboxen[0], QStringLiteral("Es fehlen die Angaben Name/Telefon des Ansprechpartners für die DVGW!"));
    EXPECT_EQ(fanfragen.load(), 0);
    const QByteArray datei = statusdatei();
    // Both "alt" values are gone although nothing was sent, so the old dates are cleared even when
    // the send is given up.
    EXPECT_TRUE(datei.contains("DVGWDatum_Ereigniss_HAL;\n")) << datei.constData();
    EXPECT_TRUE(datei.contains("DVGWDatum_Status;\n")) << datei.constData();
}

// The faulty event is the second of three. That 00001 isn't sent either shows that all events are
// checked before the first request, not each one just before its own.
TEST_F(G410Jahresmeldung, AFaultFailingTheDvgwCheckStopsEverything)
{
    ereignis("00001");
    CGasStoerung* fehlerhaft = ereignis("00002");
    fehlerhaft->setze_pruefung_dvgw(true);
    CQString befund;
    // Confirms the precondition: after setze_pruefung_dvgw(true) this fault really fails the
    // check. Without it, the test could stop for another reason.
    ASSERT_FALSE(plausi_dvgw(*fehlerhaft, befund, false, false, true));
    ereignis("00003");
    CModalBeobachter modal;
    fdialog->SendeEreignisHausanschluss_slot();
    EXPECT_EQ(fanfragen.load(), 0) << "nothing is sent";
    EXPECT_EQ(modal.fberichte, 1);
    EXPECT_TRUE(modal.fbericht.contains(QStringLiteral("Ereignis ist fehlerhaft:N-17_00002"))) << modal.fbericht.toStdString();
    EXPECT_FALSE(modal.fbericht.contains(QStringLiteral("N-17_00001")));
    // The doubled backslashes make this a search for the visible characters \n\n, not for two line
    // breaks: the report must not show escape sequences as text.
    EXPECT_FALSE(modal.fbericht.contains(QStringLiteral("\\n\\n")));
    EXPECT_TRUE(modal.fbericht.endsWith(
        QStringLiteral("Mindestens ein Ereignis ist fehlerhaft, daher kann keine Meldung an den DVGW erfolgen!")))
        << modal.fbericht.toStdString();
    EXPECT_TRUE(fdialog->fdatum_ereignis_hal.isEmpty());
}

// Place and kind decide which events belong to this send: 2/10 and 3/10 go out, while 2/11 and
// 1/10 are left out. Four events of the operator thus give two requests.
TEST_F(G410Jahresmeldung, SentFaultsAreStoredAndTheDateBecomesTheEventDate)
{
    CGasStoerung* a = ereignis("00001");
    CGasStoerung* sofort = ereignis("00002", "2", "11");
    CGasStoerung* hausanschluss = ereignis("00003", "1", "10");
    CGasStoerung* b = ereignis("00004", "3", "10");
    // Another operator's faulty fault of the same year is not even checked.
    auto* fremd = new CGasStoerung(CGasSchluessel(2, CQString("andere"), CQString("N-9"), 2023));
    fremd->setze_nummer(CQString("00009"));
    CGasStoerung::fuege_geladene_stoerung_hinzu(fremd);
    CModalBeobachter modal;
    fdialog->SendeEreignisHausanschluss_slot();
    EXPECT_EQ(fanfragen.load(), 2) << modal.fbericht.toStdString();
    EXPECT_EQ(modal.fbericht, QStringLiteral("Gesendet Ereignis N-17_00001\nGesendet Ereignis N-17_00004\n"));
    for (CGasStoerung* s : {a, b}) {
        EXPECT_FALSE(s->gib_zeit(e_gs_v_mdvgw).ist_ungueltig());
        // The date in memory and the one in the row must be the same moment, so the fault was
        // saved after its date was set.
        EXPECT_EQ(gespeichertes_datum(*s).gib_qdatetime(), s->gib_zeit(e_gs_v_mdvgw).gib_qdatetime());
        EXPECT_EQ(s->gib_string(e_gs_s_aktuellanwender), QStringLiteral("anna"));
        // An empty text means that nobody holds the lock, so other users can edit the fault again
        // after the send.
        EXPECT_EQ(db().ist_stoerung_gelockt(static_cast<unsigned>(s->gib_id())), CQString()) << "lock released";
    }
    for (CGasStoerung* s : {sofort, hausanschluss}) EXPECT_TRUE(s->gib_zeit(e_gs_v_mdvgw).ist_ungueltig());
    EXPECT_FALSE(fdialog->fdatum_ereignis_hal.isEmpty());
    // The dialog and the status file must carry the same text; the file is compared with the
    // field, as the time of the send isn't known beforehand.
    EXPECT_TRUE(statusdatei().contains("DVGWDatum_Ereigniss_HAL;" + fdialog->fdatum_ereignis_hal.toUtf8() + "\n"))
        << statusdatei().constData();
}

// With fabgelehnt = 2, event 1 is accepted, event 2 refused and event 3 never requested, which
// gives two requests and two report lines.
TEST_F(G410Jahresmeldung, ARefusedEventStopsTheSendAndKeepsItsEarlierDate)
{
    ereignis("00001");
    CGasStoerung* zweites = ereignis("00002");
    ereignis("00003");
    const CZeitVDN alt(5, 5, 2023, 10, 0, 0, 0);
    // Set only in memory, after ereignis() has saved the row without a date. Finding it in the
    // database later proves that the refused fault was saved too.
    zweites->setze_zeit(e_gs_v_mdvgw, alt);
    fabgelehnt = 2;
    // Takes the place of the refusal display for this send. It is program-wide, so it is reset
    // right after the slot, before any assertion can end the test.
    setze_dvgw_ablehnungsanzeige([](const CQString&, const CQString&) {});
    CModalBeobachter modal;
    fdialog->SendeEreignisHausanschluss_slot();
    setze_dvgw_ablehnungsanzeige(nullptr);
    EXPECT_EQ(fanfragen.load(), 2);
    EXPECT_EQ(modal.fbericht, QStringLiteral("Gesendet Ereignis N-17_00001\nFEHLER bei Ereignis N-17_00002\n"));
    EXPECT_EQ(zweites->gib_zeit(e_gs_v_mdvgw).gib_qdatetime(), alt.gib_qdatetime());
    EXPECT_EQ(gespeichertes_datum(*zweites).gib_qdatetime(), alt.gib_qdatetime()) << "stored with its earlier date";
    EXPECT_TRUE(fdialog->fdatum_ereignis_hal.isEmpty());
    EXPECT_TRUE(statusdatei().contains("DVGWDatum_Ereigniss_HAL;\n"));
}

// Both accepted events appear as sent, but neither date reaches the database. The lock is found
// only after the event has gone out, so the count is 2 and event 3 is not requested.
TEST_F(G410Jahresmeldung, LockStatesOfTheSentFaults)
{
    // Not locked in memory: listed, not stored, the send goes on.
    CGasStoerung* frei = ereignis("00001", "2", "10", false);
    // Locked in the database by another user: listed, then the send stops.
    CGasStoerung* belegt = ereignis("00002");
    ereignis("00003");
    // The lock is taken in the name of the current user, hence the switch to "berta" and back to
    // "anna" before the send.
    setze_anwender(CQString("berta"));
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(db().lock_in_db(*belegt, gelockt, geaendert), CQString());
    setze_anwender(CQString("anna"));
    CModalBeobachter modal;
    fdialog->SendeEreignisHausanschluss_slot();
    EXPECT_EQ(fanfragen.load(), 2);
    EXPECT_EQ(modal.fbericht, QStringLiteral("Gesendet Ereignis N-17_00001\nGesendet Ereignis N-17_00002\n"
                                             "  Diese Störung wird gerade bearbeitet von 'berta' !\n"));
    EXPECT_FALSE(frei->gib_zeit(e_gs_v_mdvgw).ist_ungueltig()) << "kept in memory";
    EXPECT_TRUE(gespeichertes_datum(*frei).ist_ungueltig());
    EXPECT_TRUE(gespeichertes_datum(*belegt).ist_ungueltig());
    // Both requests were accepted, yet the yearly date stays empty because the send did not run to
    // its end.
    EXPECT_TRUE(fdialog->fdatum_ereignis_hal.isEmpty());
}

// Calls the send function directly, without the slot. An empty selection yields an invalid date
// and one box, and no report is shown.
TEST_F(G410Jahresmeldung, NoFaultOfTheYearAndOperator)
{
    CModalBeobachter modal;
    EXPECT_TRUE(sende_nicht_sofort_meldepflichtige_ereignisse(*fdialog).ist_ungueltig());
    EXPECT_EQ(modal.fberichte, 0);
    EXPECT_EQ(modal.fboxen, QStringList{QStringLiteral("Keine Ereignisse vorhanden!")});
}

// The fault already carries a date from 2023, so a send that judged success by a date being
// present would wrongly report this one as sent.
TEST_F(G410Jahresmeldung, WithoutPortalAccessAnEarlierDateIsNoSuccess)
{
    CGasStoerung* s = ereignis("00001");
    s->setze_zeit(e_gs_v_mdvgw, CZeitVDN(5, 5, 2023, 10, 0, 0, 0));
    // The operator's file names a user but has no password line. The contact data is complete, so
    // the run gets past the contact check and fails at the event itself.
    fordner->schreibe(QStringLiteral("DVGW_BN_9870001.conf"), "benutzerName;nb\nEHA_ANSP_NAME;Anna\nEHA_ANSP_TEL;0301\n");
    lese_betrieb();
    ASSERT_FALSE(fdialog->fansprech_name.isEmpty());
    CModalBeobachter modal;
    fdialog->SendeEreignisHausanschluss_slot();
    EXPECT_EQ(fanfragen.load(), 0);
    EXPECT_EQ(modal.fbericht, QStringLiteral("FEHLER bei Ereignis N-17_00001\n"));
    EXPECT_TRUE(fdialog->fdatum_ereignis_hal.isEmpty());
}
