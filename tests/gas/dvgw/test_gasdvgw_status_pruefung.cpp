// The status check against the loopback HTTPS server and the release in
// the browser.
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"

#include "evaluations/transfer/cdvgwsoap.h"

#include <QElapsedTimer>
#include <QtTest/QTest>
#include <QLineEdit>
#include <QPushButton>

using namespace orvesta::test;

namespace {

// Of the replies used here, this is the one with accepted=true, so it belongs to the one row that
// may leave a date behind. The others refuse with a code, carry an empty response element or hold
// a SOAP fault.
const QByteArray kAngenommen =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:PruefeErfassungsjahrResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>true</accepted></return>"
    "</ns:PruefeErfassungsjahrResponse></soap:Body></soap:Envelope>";
const QByteArray kAbgelehnt =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:PruefeErfassungsjahrResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>false</accepted>"
    "<errorCode>E3</errorCode></return></ns:PruefeErfassungsjahrResponse></soap:Body></soap:Envelope>";
const QByteArray kOhneErgebnis =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:PruefeErfassungsjahrResponse xmlns:ns=\"urn:dvgw:g410\"/></soap:Body></soap:Envelope>";
const QByteArray kFehler =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Kein Zugriff</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

// One row of the table: status and rumpf are what the server sends back, the two flags are what
// the dialog must make of it.
struct SPruefFall {
    const char* name;
    int status;
    QByteArray rumpf;
    bool angenommen;
    bool auswertung_zeigt;  // the reply evaluation shows its message
};

// The transfer settings live outside the fixture, so they are reset both before and after each
// row.
class DvgwStatusPruefung : public ::testing::TestWithParam<SPruefFall> {
protected:
    void SetUp() override
    {
        setze_transfer_zurueck();
        setze_dvgw("/DVGW/Proc_g410", QStringLiteral("urn:dvgw:g410"));
        setze_dvgw("/DVGW/Soap_g410", QStringLiteral("/soap/g410"));
        fordner = std::make_unique<CDvgwOrdner>();
        // The status file starts with the date "alt", so a check that ends without acceptance has
        // something to clear.
        fordner->schreibe(QStringLiteral("DVGW_2023_4711_status.conf"), "DVGWDatum_Status;alt\n");
    }
    void TearDown() override
    {
        // The display callback goes first, because the one the test installs holds a reference to
        // its local list gezeigt, which no longer exists here.
        setze_dvgw_ablehnungsanzeige(nullptr);
        fordner.reset();
        setze_transfer_zurueck();
    }
    std::unique_ptr<CDvgwOrdner> fordner;
};

}  // namespace

TEST_P(DvgwStatusPruefung, TheDateIsSetOnlyForAnAcceptingAnswer)
{
    const SPruefFall& f = GetParam();
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(f.status, "X", f.rumpf); });
    // The server's address is known only once it runs, so this part of the target is set here and
    // not in SetUp. Joined with "/soap/g410" it must give a path with a single slash.
    setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
    CGasDVGWKonvert d(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    d.oeffne_dvgw_dialog();
    ASSERT_EQ(dvgw_jahr, QStringLiteral("2023"));
    // Proves that the old date really was loaded; otherwise the emptiness check after the run
    // would say nothing.
    ASSERT_EQ(d.fdatum_status, QStringLiteral("alt"));
    dvgw_benutzer = CQString("nb");
    dvgw_passwort = CQString("pw");
    dvgw_testsystem = true;
    QStringList gezeigt;
    setze_dvgw_ablehnungsanzeige([&](const CQString& titel, const CQString&) { gezeigt << titel; });
    // A job with errors stays open: closed once its worker has ended.
    beim_dialog<CDvgwSoap>([](CDvgwSoap& job) {
        // Returning false leaves the dialog alone, both while its worker still exists and when the
        // job ended without errors.
        if (job.gib_thread() || job.ist_fehlerfrei()) return false;
        job.close();
        return true;
    });
    d.Pruefe_Status_slot();
    ASSERT_EQ(server.anzahl_anfragen(), 1) << f.name;
    const SHttpAnfrage anfrage = server.anfragen().first();
    EXPECT_EQ(anfrage.pfad, QByteArray("/soap/g410"));
    EXPECT_TRUE(anfrage.rumpf.contains("PruefeErfassungsjahr")) << anfrage.rumpf.constData();
    EXPECT_TRUE(anfrage.rumpf.contains("<jahr>2023</jahr>")) << anfrage.rumpf.constData();
    EXPECT_EQ(!d.fdatum_status.isEmpty(), f.angenommen) << f.name;
    EXPECT_EQ(d.gib_form().Rufe_Freigabe->isEnabled(), false) << "the other parts are not sent";
    EXPECT_EQ(gezeigt.size(), f.auswertung_zeigt ? 1 : 0) << f.name;
    const QByteArray datei = fordner->lies(QStringLiteral("DVGW_2023_4711_status.conf"));
    // The semicolon directly followed by the line end is the emptied entry; "DVGWDatum_Status;alt"
    // would not match.
    EXPECT_EQ(datei.contains("DVGWDatum_Status;\n"), !f.angenommen) << datei.constData();
    EXPECT_TRUE(dvgw_job_benutzer.isEmpty() && dvgw_job_kennwort.isEmpty()) << "the login ended with the job";
}

// A readable reply without acceptance, even an empty one, reaches the evaluation and shows one
// message. The fault, the plain HTTP 500 and the HTML text show none there, yet they clear the
// date as well.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DvgwStatusPruefung,
    ::testing::Values(SPruefFall{"accepted", 200, kAngenommen, true, false},
                      SPruefFall{"refused", 200, kAbgelehnt, false, true},
                      SPruefFall{"no return value", 200, kOhneErgebnis, false, true},
                      SPruefFall{"SOAP fault", 500, kFehler, false, false},
                      SPruefFall{"HTTP 500", 500, "Internal Server Error", false, false},
                      SPruefFall{"not SOAP", 200, "<html>kaputt", false, false}));

TEST(DvgwFreigabe, TheMessageComesFirstThenThePortalPageOfTheYear)
{
    setze_transfer_zurueck();
    setze_dvgw("/DVGW/Soap_ent", QStringLiteral("https://test.dvgw.example/"));
    CDvgwOrdner ordner;
    CGasDVGWKonvert d(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    dvgw_jahr = CQString("2023");
    dvgw_testsystem = true;
    const QString ziel = ordner.pfad(QStringLiteral("geoeffnet.txt"));
    CQStringSteuer* browser = &dvgw_variable("/Privat/surfPane");
    // The setting outlives this test, so its value is kept and put back after the slot has run.
    const CQString vorher = browser->gib_qwert();
    browser->setze_qwert(CQString(schreibe_aufzeichner(ordner.pfad(), QStringLiteral("browser.sh"), ziel)));
    {
        // The block limits the automatic answer to the slot call; the hint box would otherwise
        // wait for a user.
        CModalAntwort antwort;
        d.Rufe_Freigabe_slot();
        EXPECT_EQ(antwort.texte().size(), 1) << "the hint box";
        EXPECT_FALSE(QFile::exists(ziel) && antwort.texte().isEmpty()) << "the box before the browser";
    }
    browser->setze_qwert(vorher);
    QElapsedTimer uhr;
    // The recording script may write its file only after the slot has returned, so the test looks
    // every 20 ms for up to 10 seconds while events go on being processed.
    uhr.start();
    while (!QFile::exists(ziel) && uhr.elapsed() < 10000) QTest::qWait(20);
    // The base address from the setting, followed by "g410/" and the year.
    EXPECT_EQ(ordner.lies(QStringLiteral("geoeffnet.txt")), QByteArray("https://test.dvgw.example/g410/2023"));
    EXPECT_EQ(gib_dvgw_freigabe_adresse(CQString("2023"), false), QString()) << "no production host in tests";
    setze_transfer_zurueck();
}

