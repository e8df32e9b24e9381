/*
 * Runs CDvgwSoap jobs, dialog included, against a loopback HTTPS server that gives canned SOAP
 * answers. The fixture stores the service settings; sende() points the test-system address at the
 * server, creates the job and passes it a message. Since sende() blocks until the dialog is gone,
 * a watcher for the dialog has to be registered before it. The tests then read the static flags of
 * CDvgwSoap, the answer buffer and the server's request list. Flags, login and settings are shared
 * between jobs, so the fixture resets the transfer state before and after a test.
 */
#include "evaluations/transfer/cdvgwsoap.h"

#include "evaluations/transfer/qtsoap.h"
#include "https_testserver.h"
#include "transfer_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// The tests compare the answer buffer with these exact bytes: the job hands over the whole
// envelope, not the extracted return value.
const QByteArray kAntwort =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<m:LiesResponse xmlns:m=\"urn:dvgw:g410\"><return>fertig</return></m:LiesResponse></soap:Body></soap:Envelope>";
// The tests send this fault with HTTP status 200, so the job has to recognise the error from the
// body.
const QByteArray kFehler =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Kein Zugriff</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

class CDvgwSoapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_transfer_zurueck();
        setze_dvgw("/DVGW/Proc_g410", QStringLiteral("urn:dvgw:g410"));
        setze_dvgw("/DVGW/Soap_g410", QStringLiteral("/soap/g410"));
        // The second service pair. A job of kind 2 posts to its path, which the first test proves
        // by the requested path "/soap/w402".
        setze_dvgw("/DVGW/Proc_w402", QStringLiteral("urn:dvgw:w402"));
        setze_dvgw("/DVGW/Soap_w402", QStringLiteral("/soap/w402"));
    }
    void TearDown() override { setze_transfer_zurueck(); }

    // One job of the kind against the server; returns when its dialog is gone.
    void sende(CHttpsTestServer& server, int art, bool ausfuehrlich)
    {
        // The address ends in "/" and the service path begins with one, yet the server sees a
        // single slash, as in "/soap/w402".
        setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
        auto* job = new CDvgwSoap(nullptr, CQString("meier"), CQString("Geheim42"), art, ausfuehrlich, true);
        job->setWindowTitle(QStringLiteral("DVGW-Statistik"));
        job->neue_titelzeile(CQString("Übertragung an das DVGW-Portal"));
        QtSoapMessage m;
        // Built after the job, so the message takes the value dvgw_proc_pfad has once the
        // constructor has run.
        m.setMethod(QStringLiteral("Lies"), dvgw_proc_pfad);
        // The message is a local passed by address; that holds because the call returns after the
        // job has ended.
        job->sende(&m, &fantwort);
    }

    QByteArray fantwort;
};

TEST_F(CDvgwSoapTest, ErfolgOhneAusfuehrlichSchliesstSichSelbst)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kAntwort); });
    bool gesehen = false;
    // The watcher notes the dialog and does not close it. sende() can therefore return only if a
    // successful job closes its own dialog.
    beim_dialog<CDvgwSoap>([&](CDvgwSoap&) { return gesehen = true; });
    sende(server, 2, false);
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(CDvgwSoap::hatte_fehler());
    EXPECT_FALSE(CDvgwSoap::war_abgebrochen());
    EXPECT_EQ(fantwort, kAntwort);
    ASSERT_EQ(server.anzahl_anfragen(), 1);
    EXPECT_EQ(server.anfragen().first().pfad, QByteArray("/soap/w402"));
    EXPECT_EQ(QString(lies_steuertext(CQString("/DVGW/Soap_upddat"))), QStringLiteral("Dynamische Steuervariable"));
}

TEST_F(CDvgwSoapTest, DieAnmeldungGiltNurFuerDenLaufendenJob)
{
    // The server asks for the login once; after the job it is gone, so a
    // later request cannot send it.
    const QByteArray gut = "Basic " + QByteArray("meier:Geheim42").toBase64();
    // Without the right header the server answers 401 with a Basic challenge, so success needs a
    // repeated request that carries the login.
    CHttpsTestServer server([&](const SHttpAnfrage& a) {
        if (a.kopf.value("authorization") == gut) return http_antwort(200, "OK", kAntwort);
        return http_antwort(401, "Unauthorized", "nein", {{"WWW-Authenticate", "Basic realm=\"dvgw\""}});
    });
    sende(server, 1, false);
    EXPECT_EQ(fantwort, kAntwort);
    EXPECT_FALSE(CDvgwSoap::hatte_fehler());
    EXPECT_TRUE(dvgw_job_benutzer.isEmpty());
    EXPECT_TRUE(dvgw_job_kennwort.isEmpty());
}

TEST_F(CDvgwSoapTest, AusfuehrlichBleibtOffenUndZeigtDenLaufendenJob)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kAntwort); });
    // The delay keeps the job's thread alive long enough for the watcher to see the dialog while
    // the request is under way.
    server.setze_verzoegerung_ms(700);
    bool bild = false;
    QString ende;
    beim_dialog<CDvgwSoap>([&](CDvgwSoap& d) {
        // The watcher runs repeatedly; bild limits the picture and its checks to the first time
        // the request lines show during a running job.
        if (!bild && d.gib_thread() && text_von(d).contains(QStringLiteral("SOAPAction"))) {
            bild = true;
            EXPECT_TRUE(pruefe_texte_passen(&d));
            EXPECT_TRUE(d.fabbruchknopf->isVisible() && d.fabbruchknopf->isEnabled());
            // Saving a pixmap does not create directories, so the folder has to exist first.
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
            EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/dvgwsoap.png")));
        }
        if (d.gib_thread() || !text_von(d).contains(QStringLiteral("- Vorgang beendet -"))) return false;
        // Copied before close(), because the dialog is gone once sende() returns.
        ende = text_von(d);
        d.close();
        return true;
    });
    sende(server, 1, true);
    EXPECT_TRUE(bild);
    EXPECT_TRUE(ende.contains(QStringLiteral("fertig")));
    EXPECT_FALSE(CDvgwSoap::hatte_fehler());
    EXPECT_EQ(fantwort, kAntwort);
}

TEST_F(CDvgwSoapTest, FehlerHaeltDenDialogOffenUndMeldetZentral)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kFehler); });
    CLogMitschnitt mitschnitt;
    QString text;
    // A fault keeps the dialog open even without ausfuehrlich, so the watcher has to close it or
    // sende() would keep waiting.
    beim_dialog<CDvgwSoap>([&](CDvgwSoap& d) {
        if (d.gib_thread() || !text_von(d).contains(QStringLiteral("Kein Zugriff"))) return false;
        text = text_von(d);
        d.close();
        return true;
    });
    sende(server, 1, false);
    EXPECT_TRUE(CDvgwSoap::hatte_fehler());
    EXPECT_FALSE(text.contains(QStringLiteral("- Vorgang beendet -")));
    EXPECT_TRUE(mitschnitt.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")))
        << mitschnitt.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fantwort.isEmpty());

    // A new job starts with clear flags.
    auto* neu = new CDvgwSoap(nullptr, CQString(), CQString(), 1, false, false);
    // The failed job above left this flag set, so the constructor itself must clear it.
    EXPECT_FALSE(CDvgwSoap::hatte_fehler());
    EXPECT_FALSE(CDvgwSoap::war_abgebrochen());
    delete neu;
}

TEST_F(CDvgwSoapTest, AbbruchEndetBinnenEinerSekundeMitAbbruchzeile)
{
    // The empty answer leaves the request open, so the job ends through the abort and not through
    // a reply.
    CHttpsTestServer server([](const SHttpAnfrage&) { return QByteArray(); });
    // Starts at -1, so a value of 0 or more proves that the abort was carried out and timed.
    qint64 dauer = -1;
    QString text;
    beim_abbruch<CDvgwSoap>(server, dauer, text);
    sende(server, 1, false);
    EXPECT_GE(dauer, 0);
    EXPECT_LT(dauer, 1000);
    EXPECT_TRUE(CDvgwSoap::war_abgebrochen());
    EXPECT_FALSE(CDvgwSoap::hatte_fehler());
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang wurde abgebrochen !! -")));
    EXPECT_FALSE(text.contains(QStringLiteral("- Vorgang beendet -")));
}

TEST_F(CDvgwSoapTest, ErwarteterFehlertextGiltNurFuerDenGesetztenText)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kFehler); });
    setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
    auto* job = new CDvgwSoap(nullptr, CQString("meier"), CQString("x"), 1, false, true);
    // Set by hand first, so the check below shows that setting a new expected text clears the
    // flag.
    dvgw_erwarteter_fehler_gemeldet = true;
    CDvgwSoap::setze_erwarteten_fehlertext(CQString("Kein Zugriff"));
    EXPECT_FALSE(dvgw_erwarteter_fehler_gemeldet);
    QtSoapMessage m;
    m.setMethod(QStringLiteral("Lies"), dvgw_proc_pfad);
    job->sende(&m, &fantwort);
    // The fault text equals the expected one: it is reported through this flag and does not count
    // as an error of the job.
    EXPECT_TRUE(dvgw_erwarteter_fehler_gemeldet);
    EXPECT_FALSE(CDvgwSoap::hatte_fehler());
}

}  // namespace
