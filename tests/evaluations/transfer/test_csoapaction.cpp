/*
 * Checks CSoapAction without a dialog, and with it the proxy setup of gib_proxy() and the login
 * rule of beantworte_anmeldung(). CSoapAction does its whole work in the constructor: it sends the
 * message, waits for the answer, writes lines to the job log and fills the buffer on success. The
 * tests therefore prepare settings, login and expected fault text first, construct the object and
 * then read the log, the buffer and the server's requests. Log kind 0 holds plain lines, 2 errors
 * and 3 details of the answer. These inputs are global, so the fixtures reset them.
 */
#include "evaluations/transfer/csoapaction.h"

#include "https_testserver.h"
#include "transfer_testhilfen.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Wraps a body in a SOAP envelope. The prefixes soap, xsi and enc are declared here, so the bodies
// passed in may use them.
QByteArray umschlag(const QByteArray& rumpf)
{
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\"><soap:Body>"
           + rumpf + "</soap:Body></soap:Envelope>";
}

// A fault answer; without a detail text the detail element is left out altogether, not sent empty.
QByteArray fault(const QByteArray& text, const QByteArray& detail = QByteArray())
{
    return umschlag("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + text
                    + "</faultstring>" + (detail.isEmpty() ? QByteArray() : "<detail>" + detail + "</detail>")
                    + "</soap:Fault>");
}

// Nested deeper than the log is expected to show: the lines end at tiefe2, while tiefe3 and tiefe4
// must not appear. The arrayType attribute is what makes liste an array.
const QByteArray kStruktur = umschlag(
    "<m:LiesResponse xmlns:m=\"urn:dvgw:g410\"><return>"
    "<name>Netz</name>"
    "<liste enc:arrayType=\"xsd:string[1]\"><eintrag><tiefe2><tiefe3><tiefe4>x</tiefe4></tiefe3></tiefe2></eintrag></liste>"
    "</return></m:LiesResponse>");

// Reads dvgw_proc_pfad at the time of the call, so a test that changes it has to do so before
// lauf().
QtSoapMessage anfrage()
{
    QtSoapMessage m;
    m.setMethod(QStringLiteral("Lies"), dvgw_proc_pfad);
    m.addMethodArgument(QStringLiteral("jahr"), QString(), 2024);
    return m;
}

// Common base of the runner tests; log and buffer are new for each test, the global transfer state
// is reset on both sides.
class CSoapActionTest : public ::testing::Test {
protected:
    void SetUp() override { setze_transfer_zurueck(); }
    void TearDown() override { setze_transfer_zurueck(); }

    // Runs the runner against the server's test-system address.
    void lauf(CHttpsTestServer& server, bool ausfuehrlich = false)
    {
        // The slash at the end meets the one that begins the service path; the tests expect a
        // request with one slash, "/soap/g410".
        setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
        CSoapAction aktion(&flog, anfrage(), &fantwort, ausfuehrlich, true);
        // The constructor returns with the job finished or with the log marked as aborted; it must
        // not return in the middle of a wait.
        EXPECT_TRUE(aktion.ist_fertig() || flog.gib_abbruch());
    }

    CTestJobLog flog;
    // Filled beforehand, so a test can tell that a failed job left the buffer alone.
    QByteArray fantwort = "vorher";
};

// One canned answer and the log lines, flags and buffer state it must lead to.
struct SAntwortFall {
    const char* name;
    int status;
    QByteArray grund;
    QByteArray rumpf;
    const char* erwartet;       // expected fault text set before the run
    bool fehler;                // job failed
    bool gemeldet;              // the expected fault was met
    QStringList fehlerzeilen;   // error lines, in order
    QStringList detailzeilen;   // grey lines, in order
};

// Same count, each line starting with its expected text.
bool beginnen_mit(const QStringList& zeilen, const QStringList& anfaenge)
{
    // Equal counts come first: they keep the index valid in both lists and make an empty
    // expectation mean no lines at all.
    if (zeilen.size() != anfaenge.size()) return false;
    for (int i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].startsWith(anfaenge[i])) return false;
    return true;
}

class SoapAntwortAuswertung : public CSoapActionTest, public ::testing::WithParamInterface<SAntwortFall> {};

TEST_P(SoapAntwortAuswertung, SchreibtZeilenUndFuelltPufferNurOhneFehler)
{
    const SAntwortFall& fall = GetParam();
    // Has to be set before lauf(), because the answer is judged inside the constructor of
    // CSoapAction.
    dvgw_erwarteter_fehlertext = CQString(fall.erwartet);
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(fall.status, fall.grund, fall.rumpf); });
    lauf(server);

    EXPECT_EQ(!flog.ist_fehlerfrei(), fall.fehler) << flog.text().toStdString();
    EXPECT_EQ(dvgw_erwarteter_fehler_gemeldet, fall.gemeldet);
    EXPECT_TRUE(beginnen_mit(flog.zeilen(2), fall.fehlerzeilen)) << flog.text().toStdString();
    EXPECT_EQ(flog.zeilen(3), fall.detailzeilen);
    // The conditional operator binds last, so both a real and an expected fault leave "vorher" in
    // place; otherwise the buffer holds the raw answer byte for byte.
    EXPECT_EQ(fantwort, fall.fehler || fall.gemeldet ? QByteArray("vorher") : fall.rumpf);
    // After an error the raw answer must be in the log, so the cause can be read there.
    if (fall.fehler) EXPECT_TRUE(flog.zeilen(0).contains(QString::fromUtf8(fall.rumpf)));
}

// Heading of a failed transfer. It is an error line of its own, and the actual reason follows as
// the next one.
const QString kUebertragung = QStringLiteral("Bei der Datenübertragung ist ein Fehler aufgetreten:");

// Status 302 with a valid envelope counts as success. A fault is forgiven only if its text
// matches: "Datensatz gesperrt" remains an error while "Datensatz nicht gefunden" is expected. An
// empty expected text means none, so the empty fault fails too; its second line is checked just
// for being there, as every line starts with "". In "soapfehler" the plain detail grund gets an
// error line and the nested teil does not. With status 500 the fault text follows the status, with
// 404 the parse error does.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SoapAntwortAuswertung,
    ::testing::Values(
        SAntwortFall{"erfolg", 200, "OK", kStruktur, "", false, false, {},
                     {"name:Netz", "liste (Array)", "-- eintrag (Struct)", "---- tiefe2 (Struct)"}},
        SAntwortFall{"status302", 302, "Found", kStruktur, "", false, false, {},
                     {"name:Netz", "liste (Array)", "-- eintrag (Struct)", "---- tiefe2 (Struct)"}},
        SAntwortFall{"soapfehler", 200, "OK", fault("Kein Zugriff", "<grund>gesperrt</grund><teil><x>1</x></teil>"), "",
                     true, false, {kUebertragung, "Kein Zugriff", "grund: gesperrt"}, {}},
        SAntwortFall{"erwarteter_fehler", 200, "OK", fault("Datensatz nicht gefunden"), "Datensatz nicht gefunden",
                     false, true, {}, {}},
        SAntwortFall{"anderer_fehler", 200, "OK", fault("Datensatz gesperrt"), "Datensatz nicht gefunden", true,
                     false, {kUebertragung, "Datensatz gesperrt"}, {}},
        SAntwortFall{"leerer_fehlertext", 200, "OK", fault(""), "", true, false, {kUebertragung, ""}, {}},
        SAntwortFall{"status500", 500, "Internal Server Error", fault("Absturz"), "", true, false,
                     {kUebertragung, "HTTP status 500 (Internal Server Error).\nAbsturz"}, {}},
        SAntwortFall{"status404", 404, "Not Found", "weg", "", true, false,
                     {kUebertragung, "HTTP status 404 (Not Found).\nUngültige SOAP-Antwort: "},
                     {}},
        SAntwortFall{"kein_xml", 200, "OK", "<html><p>Wartung", "", true, false,
                     {kUebertragung, "Ungültige SOAP-Antwort: "}, {}}),
    [](const ::testing::TestParamInfo<SAntwortFall>& info) { return std::string(info.param.name); });

TEST_F(CSoapActionTest, PostTraegtSoapActionUndTestsystemZeile)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kStruktur); });
    lauf(server);
    ASSERT_EQ(server.anzahl_anfragen(), 1);
    const SHttpAnfrage a = server.anfragen().first();
    // The action is the full service address, "#" and the method name, so it ends in
    // "/soap/g410#Lies". The request path below lacks the part from the "#" on.
    const QString aktion = server.adresse(QStringLiteral("/soap/g410#Lies"));
    EXPECT_EQ(a.methode, QByteArray("POST"));
    EXPECT_EQ(a.pfad, QByteArray("/soap/g410"));
    EXPECT_EQ(a.kopf.value("soapaction"), aktion.toUtf8());
    EXPECT_EQ(a.kopf.value("content-type"), QByteArray("text/xml;charset=utf-8"));
    // The argument jahr goes out without a type attribute.
    EXPECT_FALSE(a.rumpf.contains("xsi:type"));
    const QStringList zeilen = flog.zeilen(0);
    const int test = zeilen.indexOf(QRegularExpression(QStringLiteral("^ACHTUNG Testsystem wird verwendet!\\s*$")));
    // A missing line gives -1, and test + 1 would then be 0, a valid position for the next check;
    // so stop here.
    ASSERT_GE(test, 0) << flog.text().toStdString();
    // The action line must come directly after the test-system warning.
    EXPECT_EQ(zeilen.indexOf(QStringLiteral("SOAPAction: ") + aktion), test + 1);
}

TEST_F(CSoapActionTest, GetModusHoltRohenRumpfOhneSoapAction)
{
    // An empty value switches the runner to GET. It has to be cleared before lauf(), which builds
    // the message from it.
    dvgw_proc_pfad = CQString();
    const QByteArray roh = "<liste>kein SOAP</liste>";
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(200, "OK", roh); });
    lauf(server);
    ASSERT_EQ(server.anzahl_anfragen(), 1);
    EXPECT_EQ(server.anfragen().first().methode, QByteArray("GET"));
    // In this mode the method name is appended to the service path without a separator:
    // "/soap/g410" and "Lies".
    EXPECT_EQ(server.anfragen().first().pfad, QByteArray("/soap/g410Lies"));
    EXPECT_EQ(flog.zeilen(0).first(), QStringLiteral("Get: ") + server.adresse(QStringLiteral("/soap/g410Lies")));
    EXPECT_FALSE(flog.text().contains(QStringLiteral("SOAPAction")));
    EXPECT_FALSE(flog.text().contains(QStringLiteral("Testsystem")));
    EXPECT_TRUE(flog.ist_fehlerfrei());
    // The body is no SOAP envelope; a GET hands it over unparsed instead of reporting an error.
    EXPECT_EQ(fantwort, roh);
}

TEST_F(CSoapActionTest, GetModusNimmtUmleitungsrumpfNichtAlsInhalt)
{
    dvgw_proc_pfad = CQString();
    CHttpsTestServer server([](const SHttpAnfrage&) {
        // Unlike the POST case with status 302, the body here is just a redirect notice and must
        // not pass as content. Names under .invalid are reserved and do not resolve, so following
        // the address could not succeed either.
        return http_antwort(302, "Found", "<a href=x>moved</a>", {{"Location", "https://example.invalid/x"}});
    });
    lauf(server);
    EXPECT_FALSE(flog.ist_fehlerfrei());
    EXPECT_EQ(fantwort, QByteArray("vorher"));
}

TEST_F(CSoapActionTest, AusfuehrlichSchreibtXmlUndRohantwortStattStruktur)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kStruktur); });
    lauf(server, true);
    const QStringList zeilen = flog.zeilen(0);
    // The verbose log shows the request as XML, with the method element in the service's
    // namespace.
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                            [](const QString& z) { return z.contains(QStringLiteral("<m:Lies xmlns:m=\"urn:dvgw:g410\">")); }))
        << flog.text().toStdString();
    EXPECT_TRUE(zeilen.contains(QString::fromUtf8(kStruktur)));
    // The raw answer replaces the structure lines; the same answer gives four of them in the short
    // mode.
    EXPECT_TRUE(flog.zeilen(3).isEmpty());
}

TEST_F(CSoapActionTest, AusfuehrlicherFehlerOhneDetailzeilenMitRohantwort)
{
    const QByteArray rumpf = fault("Kein Zugriff", "<grund>gesperrt</grund>");
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(200, "OK", rumpf); });
    lauf(server, true);
    // The line "grund: gesperrt" of the short mode is missing here; the detail can still be read
    // in the raw answer checked below.
    EXPECT_EQ(flog.zeilen(2), QStringList({kUebertragung, QStringLiteral("Kein Zugriff")}));
    EXPECT_TRUE(flog.zeilen(0).contains(QString::fromUtf8(rumpf)));
}

// test_cloadhtml.cpp has a struct of the same name; the unnamed namespaces keep the two apart.
struct SAnmeldeFall {
    const char* name;
    const char* benutzer;
    const char* kennwort;
    bool annehmen;          // the server accepts these credentials
    int anfragen;           // requests the server sees
    QStringList fehlerzeilen;
};

class SoapAnmeldung : public CSoapActionTest, public ::testing::WithParamInterface<SAnmeldeFall> {};

TEST_P(SoapAnmeldung, BeantwortetEinmalUndBeendetBeimZweitenMal)
{
    const SAnmeldeFall& fall = GetParam();
    // The login reaches the runner through these globals and not as arguments, so they must be set
    // before lauf().
    dvgw_job_benutzer = CQString(fall.benutzer);
    dvgw_job_kennwort = CQString(fall.kennwort);
    const QByteArray gut = "Basic " + QByteArray(fall.benutzer).append(':').append(fall.kennwort).toBase64();
    // Answers 401 until a request carries exactly the expected header, or to every request if the
    // row does not accept.
    CHttpsTestServer server([&](const SHttpAnfrage& a) {
        if (fall.annehmen && a.kopf.value("authorization") == gut) return http_antwort(200, "OK", kStruktur);
        return http_antwort(401, "Unauthorized", "nein", {{"WWW-Authenticate", "Basic realm=\"dvgw\""}});
    });
    lauf(server, true);
    EXPECT_EQ(flog.zeilen(2), fall.fehlerzeilen) << flog.text().toStdString();
    EXPECT_EQ(server.anzahl_anfragen(), fall.anfragen);
    EXPECT_TRUE(flog.zeilen(0).contains(QStringLiteral("Server erfordert Authentification")));
    // The password must stay out of the verbose log too. The empty one is skipped, since every
    // text contains it.
    if (*fall.kennwort) EXPECT_FALSE(flog.text().contains(QString::fromUtf8(fall.kennwort)));
    EXPECT_EQ(fantwort, fall.annehmen ? kStruktur : QByteArray("vorher"));
}

// An empty password is still sent once, so "fehlendes_kennwort" also makes two requests; the
// second 401 then names it as missing and not as wrong. An empty user name ends the job after the
// first request, because there is nothing to answer with.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SoapAnmeldung,
    ::testing::Values(
        SAnmeldeFall{"angenommen", "meier", "Geheim42", true, 2, {}},
        SAnmeldeFall{"falsches_kennwort", "meier", "Geheim42", false, 2,
                     {"Server Authentification:  falsches Benutzerkennwort ?"}},
        SAnmeldeFall{"fehlendes_kennwort", "meier", "", false, 2,
                     {"Server Authentification:  fehlendes Benutzerkennwort ?"}},
        SAnmeldeFall{"ohne_benutzer", "", "", false, 1, {"Server Authentification: fehlender Benutzername !"}}),
    [](const ::testing::TestParamInfo<SAnmeldeFall>& info) { return std::string(info.param.name); });

TEST_F(CSoapActionTest, ZeitlimitBeendetEineAusbleibendeAntwort)
{
    // Must be set before lauf(): the server stays silent, and this limit ends the wait.
    setze_netz_zeitlimit_ms(400);
    CHttpsTestServer server([](const SHttpAnfrage&) { return QByteArray(); });
    QElapsedTimer uhr;
    uhr.start();
    lauf(server);
    EXPECT_LT(uhr.elapsed(), 5000);
    // Heading and reason; the index 1 below needs both.
    ASSERT_EQ(flog.zeilen(2).size(), 2) << flog.text().toStdString();
    EXPECT_TRUE(flog.zeilen(2)[1].contains(QStringLiteral("Zeitüberschreitung")));
    EXPECT_EQ(fantwort, QByteArray("vorher"));
}

TEST_F(CSoapActionTest, AbbruchBeendetDasWartenSofort)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return QByteArray(); });
    // The timer fires during lauf(), which works only because the runner handles events of this
    // thread while it waits.
    QTimer::singleShot(300, [this] { flog.breche_ab(); });
    QElapsedTimer uhr;
    uhr.start();
    lauf(server);
    // 300 ms until the abort plus at most one second for the runner to notice it.
    EXPECT_LT(uhr.elapsed(), 1300);
    // An abort is not an error, so not even the heading of a failed transfer may appear.
    EXPECT_TRUE(flog.zeilen(2).isEmpty());
    EXPECT_EQ(fantwort, QByteArray("vorher"));
}

TEST_F(CSoapActionTest, SslFehlerSindFehlerzeilenUndWerdenNichtUebergangen)
{
    // The false selects the certificate that is not in the client's CA list.
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kStruktur); }, false);
    lauf(server);
    const QStringList fehler = flog.zeilen(2);
    ASSERT_FALSE(fehler.isEmpty());
    EXPECT_TRUE(fehler.first().startsWith(QStringLiteral("SSl-Fehler:"))) << flog.text().toStdString();
    EXPECT_TRUE(fehler.first().endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(fehler.contains(kUebertragung));
    // The handshake fails before the message is sent, so the server sees no request and the client
    // gives nothing away.
    EXPECT_EQ(server.anzahl_anfragen(), 0);
    EXPECT_EQ(fantwort, QByteArray("vorher"));
}

TEST_F(CSoapActionTest, ProxyOhnePortWirdAbgelehntStattErraten)
{
    // Just the host is set. The runner must neither guess a port nor go around the proxy, so
    // nothing may reach the server.
    gib_sv_proxy_host().setze_wert("proxy.invalid");
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kStruktur); });
    lauf(server);
    EXPECT_EQ(flog.zeilen(2), QStringList(QStringLiteral("Proxy-Port ist nicht gesetzt (Proxy-Server proxy.invalid)")));
    EXPECT_EQ(server.anzahl_anfragen(), 0);
}

TEST_F(CSoapActionTest, UngueltigeTestsystemadresseSendetNichts)
{
    CHttpsTestServer server([](const SHttpAnfrage&) { return http_antwort(200, "OK", kStruktur); });
    // Plain http is refused as a test-system address. The test builds the runner itself, because
    // lauf() would overwrite this setting with the server's https address.
    setze_dvgw("/DVGW/Soap_ent", QStringLiteral("http://127.0.0.1/"));
    CSoapAction aktion(&flog, anfrage(), &fantwort, false, true);
    EXPECT_TRUE(aktion.ist_fertig());
    EXPECT_EQ(flog.zeilen(2).size(), 1);
    EXPECT_EQ(server.anzahl_anfragen(), 0);
}

TEST_F(CSoapActionTest, OhneFestgelegtenProduktionsrechnerSendetNichts)
{
    // The test build fixes no production host: the request is refused with
    // one error line before anything is sent, the credentials go nowhere.
    ASSERT_STREQ(DVGW_PORTAL_HOST, "");
    dvgw_job_benutzer = CQString("anna");
    dvgw_job_kennwort = CQString("geheim");
    // The last argument is false here, so the production host is used and the test-system address
    // plays no part.
    CSoapAction aktion(&flog, anfrage(), &fantwort, false, false);
    EXPECT_TRUE(aktion.ist_fertig());
    EXPECT_EQ(flog.zeilen(2),
              QStringList(QStringLiteral("Der Rechner des DVGW-Dienstes ist in dieser Installation nicht festgelegt.")));
    EXPECT_FALSE(flog.text().contains(QStringLiteral("geheim")));
}

// One combination of proxy settings and the proxy expected from it.
struct SProxyFall {
    const char* name;
    const char* host;
    unsigned int port;
    const char* benutzer;
    // If false, the user name is held back and the proxy object must come without it.
    bool mit_zugangsdaten;
    QNetworkProxy::ProxyType typ;
    const char* erwarteter_benutzer;
    bool fehler;
};

// Needs no reset beforehand, as each case sets host, port and user itself.
class ProxyEinrichtung : public ::testing::TestWithParam<SProxyFall> {
protected:
    void TearDown() override { setze_transfer_zurueck(); }
};

TEST_P(ProxyEinrichtung, NimmtHostPortUndBenutzerAusDenEinstellungen)
{
    const SProxyFall& fall = GetParam();
    gib_sv_proxy_host().setze_wert(fall.host);
    gib_sv_proxy_port().setze_wert(fall.port);
    gib_sv_proxy_user().setze_wert(fall.benutzer);
    CQString fehler;
    // A refused setting shows up in two ways: the type is NoProxy and fehler is filled. NoProxy
    // alone also means that no proxy is configured, so callers have to look at fehler.
    const QNetworkProxy proxy = gib_proxy(fall.mit_zugangsdaten, &fehler);
    EXPECT_EQ(proxy.type(), fall.typ);
    EXPECT_EQ(proxy.user(), QString::fromUtf8(fall.erwarteter_benutzer));
    EXPECT_EQ(!fehler.isEmpty(), fall.fehler);
    // The port counts only for a usable proxy; in the other cases the table value is the rejected
    // or ignored input.
    if (fall.typ == QNetworkProxy::HttpProxy) EXPECT_EQ(proxy.port(), fall.port);
}

// Without a host the port does not matter: "kein_host" carries an unusable one and still gives no
// error. With a host, 70000 is refused because ports end at 65535, and so is the far larger value
// of "port_ungesetzt".
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProxyEinrichtung,
    ::testing::Values(SProxyFall{"kein_host", "", 99999999u, "", true, QNetworkProxy::NoProxy, "", false},
                      SProxyFall{"ohne_benutzer", "proxy", 3128u, "", true, QNetworkProxy::HttpProxy, "", false},
                      SProxyFall{"mit_benutzer", "proxy", 3128u, "anna", true, QNetworkProxy::HttpProxy, "anna", false},
                      SProxyFall{"benutzer_erst_auf_anfrage", "proxy", 3128u, "anna", false, QNetworkProxy::HttpProxy,
                                 "", false},
                      SProxyFall{"port_ungesetzt", "proxy", 99999999u, "", true, QNetworkProxy::NoProxy, "", true},
                      SProxyFall{"port_zu_gross", "proxy", 70000u, "", true, QNetworkProxy::NoProxy, "", true}),
    [](const ::testing::TestParamInfo<SProxyFall>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// One call of the login rule: who asks, how often it has asked before and whether the request may
// go on.
struct SAntwortRegel {
    const char* name;
    bool proxy;
    // Challenges already answered before this call; 0 is the first one.
    int versuche;
    const char* benutzer;
    const char* kennwort;
    bool weiter;
    const char* fehlerzeile;  // "" none
};

class AnmeldeAntwort : public ::testing::TestWithParam<SAntwortRegel> {};

TEST_P(AnmeldeAntwort, ErsteAnfrageMitZugangsdatenZweiteBeendet)
{
    const SAntwortRegel& fall = GetParam();
    CTestJobLog log;
    QAuthenticator auth;
    // A copy, because the function counts up its argument and the table row is constant.
    int versuche = fall.versuche;
    EXPECT_EQ(beantworte_anmeldung(fall.proxy, versuche, false, CQString(fall.benutzer), CQString(fall.kennwort),
                                   &auth, &log),
              fall.weiter);
    // The count rises by one whatever the outcome, so a refused call is counted as well.
    EXPECT_EQ(versuche, fall.versuche + 1);
    EXPECT_EQ(log.zeilen(2), *fall.fehlerzeile ? QStringList(QString::fromUtf8(fall.fehlerzeile)) : QStringList());
    // On refusal the authenticator stays empty; Qt then sends no login and ends the request with
    // an authentication error.
    EXPECT_EQ(auth.user(), fall.weiter ? QString::fromUtf8(fall.benutzer) : QString());
}

// The first call with a user name fills in the login and goes on. From 1 on the login has already
// been tried, so the call refuses: with "pw" the password is reported as wrong, with "" as
// missing. Without a user name even the first call refuses.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnmeldeAntwort,
    ::testing::Values(
        SAntwortRegel{"proxy_erste", true, 0, "anna", "pw", true, ""},
        SAntwortRegel{"proxy_ohne_benutzer", true, 0, "", "", false,
                      "Proxy-Server Authentification: fehlender Proxy Benutzername"},
        SAntwortRegel{"proxy_zweite", true, 1, "anna", "pw", false,
                      "Proxy-Server Authentification:  falsches Proxy Benutzerkennwort ?"},
        SAntwortRegel{"proxy_zweite_ohne_kennwort", true, 1, "anna", "", false,
                      "Proxy-Server Authentification:  fehlendes Proxy Benutzerkennwort ?"},
        SAntwortRegel{"server_erste", false, 0, "meier", "pw", true, ""}),
    [](const ::testing::TestParamInfo<SAntwortRegel>& info) { return std::string(info.param.name); });

}  // namespace
