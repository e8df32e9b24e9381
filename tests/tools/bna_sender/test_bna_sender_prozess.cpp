// bna_sender as a process against the loopback HTTPS test server, scripted
// per SOAPAction: the run modes, the failures and the control number.
#include "bna_sender_testhilfen.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/support/testhilfen.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <functional>

using namespace orvesta::test;

namespace {

// Runs the built bna_sender program against a local HTTPS server and judges it by its exit code,
// its output, the files it leaves and the requests that arrived. The fixture BnaSenderProzess
// writes the configuration, control and data files into a temporary folder; only then may starte
// run the program, which gives an SLauf. The server answers through fskript, which a test can
// replace between runs. It keeps its requests over all runs of a test, so a later run's list also
// holds the earlier ones.
const char* const KONTROLLNUMMER = "K-4711-geheim";

// What one run left behind. code stays at -99 when the program did not start or did not exit
// normally, a value apart from the 0 and -1 the tests expect. aktionen and anfragen come from the
// fixture's own server; a test that sets up another server has to ask that one.
struct SLauf {
    int code = -99;
    QString fehler;
    QString ausgabe;
    QStringList aktionen;
    QList<SHttpAnfrage> anfragen;
    QByteArray kommandozeile;
};

QByteArray aktion_von(const SHttpAnfrage& a)
{
    QByteArray s = a.kopf.value("soapaction");
    s.replace('"', "");
    return s.mid(s.lastIndexOf('/') + 1);
}

class BnaSenderProzess : public ImTempVerzeichnis {
protected:
    using FSkript = std::function<QByteArray(const QByteArray& aktion, const SHttpAnfrage&)>;

    // The handler looks up fskript at each request instead of copying it, so a script set later in
    // a test takes effect at once. fserver is built before fskript, which does no harm, since
    // requests come only after starte has launched the program.
    BnaSenderProzess() : fserver([this](const SHttpAnfrage& a) { return fskript(aktion_von(a), a); }, true)
    {
        fskript = [](const QByteArray& aktion, const SHttpAnfrage&) { return gut(aktion); };
        // QString() is null and so selects the fixture's own server, whose port is known by now.
        konfiguriere(QString());
    }

    // Success reply for any action. BeginnTransaktion also hands out T-4711, the number that later
    // requests and the status file must repeat; ErgebnisVorPruefung gives a status with an umlaut,
    // which the status file must show intact. It is static so that handlers without a fixture
    // pointer can call it.
    static QByteArray gut(const QByteArray& aktion)
    {
        QByteArray werte = soap_werte("OK", "0", "ok");
        if (aktion == "BeginnTransaktion") werte = soap_werte("OK", "0", "begonnen", "T-4711");
        // The literals are split after the umlaut because a hex escape takes in every hex digit
        // that follows, and the f would be one.
        if (aktion == "ErgebnisVorPruefung") werte = soap_werte("gepr\xc3\xbc" "ft", "0", "Vorpr\xc3\xbc" "fung ok");
        return http_antwort(200, "OK", soap_antwort(aktion, werte), {{"Content-Type", "text/xml; charset=utf-8"}});
    }

    // Path inside the temporary folder. Without a name it ends in a slash, which is the form
    // written as working_dir.
    QString w(const QString& name = QString()) const { return fverz.qpfad() + QLatin1Char('/') + name; }

    // Rewrites orvesta.conf for both services with the same host and different paths, so the path
    // of a request shows which service was used. extra follows the last key and thus stays in the
    // BNetzA section unless it opens another.
    void konfiguriere(const QString& host, const QString& extra = QString())
    {
        const QString h = host.isNull() ? QStringLiteral("127.0.0.1:%1").arg(fserver.serverPort()) : host;
        // Both values go in with a single arg call, so a percent sign in the host is not taken for
        // a place marker.
        schreibe_bytes(w(QStringLiteral("orvesta.conf")),
                       QStringLiteral("[BNetzA]\nZevav\\Host=%1\nZevav\\Subpath=/bna\nZevav\\SOAP=/dienst.asmx\n"
                                      "Gas\\Host=%1\nGas\\Subpath=/bnagas\nGas\\SOAP=/gas.asmx\nZeitlimit_ms=1500\n%2")
                           .arg(h, extra)
                           .toUtf8());
    }

    // working_dir comes after the given lines. As a later line wins over an earlier one, the run
    // works in the temporary folder whatever zeilen holds.
    void steuerdatei(const QStringList& zeilen)
    {
        schreibe_bytes(w(QStringLiteral("bna_sender.steuer")),
                       (zeilen.join(QLatin1Char('\n')) + QStringLiteral("\nworking_dir;") + w() + QLatin1Char('\n')).toUtf8());
    }

    // Writes the two data files a run sends: the production data as a complete envelope and the
    // interruptions with anzahl records, for gas inside udaten. The file names repeat the year and
    // the two numbers of KOPF, so both have to change together. The marker #transaktionsNummerTE#
    // is where the send test expects the number of the begun transaction.
    void daten(int anzahl, bool gas)
    {
        const QString p = gas ? QStringLiteral("GAS_2024_B1_N1") : QStringLiteral("2024_B1_N1");
        schreibe_bytes(w(p + QStringLiteral("_netz.xml")),
                       "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                       "<TransEinmalig xmlns=\"https://www.bundesnetzagentur.de/WsVersorgUnterbrGas\">"
                       "<transaktionsNummerTE>#transaktionsNummerTE#</transaktionsNummerTE></TransEinmalig>"
                       "</soap:Body></soap:Envelope>\n");
        QByteArray s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Unterbrechungen>\n";
        if (gas) s += "<udaten>\n";
        for (int i = 1; i <= anzahl; ++i) s += "<Unterbrechung>\n<LfdNr>" + QByteArray::number(i) + "</LfdNr>\n</Unterbrechung>\n";
        if (gas) s += "</udaten>\n";
        s += "</Unterbrechungen>\n";
        schreibe_bytes(w(p + QStringLiteral("_stoerungen.xml")), s);
    }

    // One run from start to exit, with the control number given on standard input. An empty
    // argument list stands for the usual call with the control file and "-" in the place of the
    // number.
    SLauf starte(QStringList argumente = {}, const QByteArray& eingabe = QByteArray(KONTROLLNUMMER) + "\n")
    {
        if (argumente.isEmpty()) argumente = QStringList{w(QStringLiteral("bna_sender.steuer")), QStringLiteral("-")};
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORVESTA_TEST_PLUGINS));
        // Qt loads the generic plugins named here when the GUI application starts, which brings
        // the test's plugin into the unchanged program. The certificate it is to work with goes
        // along in ORVESTA_TEST_CA.
        umgebung.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvestabnavertrauen"));
        umgebung.insert(QStringLiteral("ORVESTA_TEST_CA"), gib_testzertifikat(true).zertifikat);
        // Moves the per-user configuration folder into the temporary one, so that settings of
        // whoever runs the tests do not affect the result.
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), w(QStringLiteral("konfig")));
        p.setProcessEnvironment(umgebung);
        p.setWorkingDirectory(fverz.qpfad());
        p.setProgram(QStringLiteral(BNA_SENDER_PROGRAMM));
        p.setArguments(argumente);
        p.start();
        SLauf lauf;
        if (!p.waitForStarted(10000)) {
            ADD_FAILURE() << "bna_sender did not start";
            return lauf;
        }
        // Before it has its control number, the process waits for it.
        QFile zeile(QStringLiteral("/proc/%1/cmdline").arg(p.processId()));
        // Where /proc can't be read, the command line stays empty; the test that needs it asserts
        // that it is not.
        if (zeile.open(QIODevice::ReadOnly)) lauf.kommandozeile = zeile.readAll();
        p.write(eingabe);
        // Gives the program an end of file after the number, so that any further read returns
        // instead of waiting.
        p.closeWriteChannel();
        // The server lives in this same process, so the wait has to keep the event loop going. A
        // blocking waitForFinished would not process the server's events.
        if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 60000)) {
            ADD_FAILURE() << "bna_sender still running";
            // A run that hangs must not outlive its test. A killed process has no normal exit, so
            // code becomes -99 below.
            p.kill();
            p.waitForFinished(5000);
        }
        // Unix hands over only the low byte of an exit code, so -1 arrives as 255; the cast to
        // signed char turns it back into -1.
        lauf.code = p.exitStatus() == QProcess::NormalExit ? static_cast<signed char>(p.exitCode()) : -99;
        lauf.fehler = QString::fromLocal8Bit(p.readAllStandardError());
        lauf.ausgabe = QString::fromLocal8Bit(p.readAllStandardOutput());
        lauf.anfragen = fserver.anfragen();
        for (const SHttpAnfrage& a : lauf.anfragen) lauf.aktionen << QString::fromLatin1(aktion_von(a));
        return lauf;
    }

    QString protokoll() const { return lies_text(w(QStringLiteral(".bna_sender.html"))); }
    QString status(const QString& p = QStringLiteral("2024_B1_N1")) const
    {
        return lies_text(w(p + QStringLiteral("_status.conf")));
    }

    CHttpsTestServer fserver;
    FSkript fskript;
};

// Lines common to the control files of these tests. A test appends its own, and a repeated key,
// such as a second netznummerBT, replaces the value given here.
const QStringList KOPF = {"berichtsJahrBT;2024", "betriebsNummerBT;B1", "netznummerBT;N1"};

// The cases share one folder and one server, and their order counts. The status query names no
// record count, yet the status file must still say 3, as the send run left it; the invalidation
// then keeps that count and empties the other fields.
TEST_F(BnaSenderProzess, EachRunModeSendsItsSequenceAndRecordsTheStatus)
{
    struct Fall {
        const char* name;
        QStringList zeilen;
        QStringList aktionen;
        const char* status;
        const char* ergebnisdatei;
    };
    // The control lines alone choose the mode: a count without a transaction number sends, a
    // number without a count asks for the status, a count of -1 invalidates, and both together
    // read back. Three records in packets of two make two packets, hence two TransUnterbrechungen
    // and two RueckgabeUnterbrechungen.
    const Fall faelle[] = {
        {"0 send",
         {"anzahlUntGesamtBT;3", "packet_size;2"},
         {"BeginnTransaktion", "TransEinmalig", "RueckgabeEinmalig", "TransUnterbrechungen", "TransUnterbrechungen",
          "RueckgabeUnterbrechungen", "RueckgabeUnterbrechungen", "AbschlussTransaktion"},
         "anzahlUntGesamtBT;3\ntransaktionsNummer;T-4711\nBNADatum;*\nBNAStatus;\n",
         "_daten.xml"},
        {"1 status query", {"transaktionsNummer;T-4711"}, {"ErgebnisVorPruefung"},
         "anzahlUntGesamtBT;3\ntransaktionsNummer;T-4711\nBNADatum;*\nBNAStatus;geprüft\n", "_status.xml"},
        {"3 invalidation", {"anzahlUntGesamtBT;-1"}, {"BeginnTransaktion", "AbbruchTransaktion"},
         "anzahlUntGesamtBT;3\ntransaktionsNummer;\nBNADatum;\nBNAStatus;\n", nullptr},
        {"4 read-back", {"transaktionsNummer;T-1", "anzahlUntGesamtBT;3", "packet_size;2"},
         {"RueckgabeEinmalig", "RueckgabeUnterbrechungen", "RueckgabeUnterbrechungen", "AbschlussTransaktion"},
         "anzahlUntGesamtBT;3\ntransaktionsNummer;T-1\nBNADatum;*\nBNAStatus;\n", "_daten.xml"},
    };
    daten(3, false);
    int vorher = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        steuerdatei(KOPF + f.zeilen);
        SLauf lauf = starte();
        EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString() << protokoll().toStdString();
        // The server's list grows from run to run, so mid skips what earlier cases sent: the first
        // adds eight requests, and the second is compared from index 8 on.
        EXPECT_EQ(lauf.aktionen.mid(vorher), f.aktionen);
        vorher = lauf.aktionen.size();
        EXPECT_TRUE(protokoll().contains(QStringLiteral("-- fertig --")));
        const QString erwartet = QString::fromUtf8(f.status);
        const QString ist = status();
        // The star stands for the date, which differs from run to run. The text before and after
        // it must match, and the field itself must not be empty.
        const int stern = erwartet.indexOf(QLatin1Char('*'));
        if (stern < 0) {
            EXPECT_EQ(ist, erwartet);
        } else {
            EXPECT_TRUE(ist.startsWith(erwartet.left(stern))) << ist.toStdString();
            EXPECT_TRUE(ist.endsWith(erwartet.mid(stern + 1))) << ist.toStdString();
            EXPECT_FALSE(ist.contains(QStringLiteral("BNADatum;\n")));
        }
        if (f.ergebnisdatei) {
            EXPECT_TRUE(QFile::exists(w(QStringLiteral("2024_B1_N1") + QLatin1String(f.ergebnisdatei))));
        }
    }
    // The send run: one packet's records each, the data result closed.
    const QList<SHttpAnfrage> anfragen = fserver.anfragen();
    // The send run came first, so its requests have the lowest indexes: 0 begins the transaction,
    // 1 carries the production data, 3 and 4 the two packets.
    ASSERT_GE(anfragen.size(), 5);
    EXPECT_EQ(anfragen[3].rumpf.count("<Unterbrechung>"), 2);
    EXPECT_EQ(anfragen[4].rumpf.count("<Unterbrechung>"), 1);
    EXPECT_TRUE(anfragen[4].rumpf.contains("<paketAktuellTU>2</paketAktuellTU>"));
    EXPECT_TRUE(anfragen[1].rumpf.contains("<transaktionsNummerTE>T-4711</transaktionsNummerTE>"));
    EXPECT_TRUE(anfragen[0].rumpf.contains("<paketeGesamtBT>2</paketeGesamtBT>"));
    EXPECT_TRUE(anfragen[0].rumpf.contains("<anzahlUntInPaketBT>2</anzahlUntInPaketBT>"));
    EXPECT_EQ(anfragen[0].pfad, QByteArray("/bna/dienst.asmx"));
    EXPECT_EQ(anfragen[0].kopf.value("soapaction"),
              QStringLiteral("\"https://127.0.0.1:%1/bna/BeginnTransaktion\"").arg(fserver.serverPort()).toLatin1());
    // The reset's cancellation names the transaction just begun.
    bool abbruch = false;
    // abbruch stays false when no cancellation was sent at all, so the check covers both that it
    // came and which number it names.
    for (const SHttpAnfrage& a : anfragen)
        if (aktion_von(a) == "AbbruchTransaktion")
            abbruch = a.rumpf.contains("<transaktionsNummerTR>T-4711</transaktionsNummerTR>");
    EXPECT_TRUE(abbruch);
}

// The gas service takes the production data as TransNetzdaten, not TransEinmalig, and its files
// start with GAS_. One record at the default packet size of 500 makes a single packet.
TEST_F(BnaSenderProzess, GasRunUsesTheGasServiceAndNames)
{
    daten(1, true);
    steuerdatei(KOPF + QStringList{"anzahlUntGesamtBT;1"});
    const SLauf lauf = starte({QStringLiteral("-gas"), w(QStringLiteral("bna_sender.steuer")), QStringLiteral("-")});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.aktionen, QStringList({"BeginnTransaktion", "TransNetzdaten", "RueckgabeNetzdaten", "TransUnterbrechungen",
                                          "RueckgabeUnterbrechungen", "AbschlussTransaktion"}));
    ASSERT_EQ(lauf.anfragen.size(), 6);
    EXPECT_EQ(lauf.anfragen[0].pfad, QByteArray("/bnagas/gas.asmx"));
    // daten writes the namespace as WsVersorgUnterbrGas, but the request must carry the spelling
    // with the underscore.
    EXPECT_TRUE(lauf.anfragen[1].rumpf.contains("/WS_VersorgUnterbrGas"));
    EXPECT_TRUE(lauf.anfragen[3].rumpf.contains("<udaten>"));
    EXPECT_TRUE(status(QStringLiteral("GAS_2024_B1_N1")).startsWith(QStringLiteral("anzahlUntGesamtBT;1\n")));
}

// Every failure ends the unattended run with -1 at once; what was sent
// before is cancelled where the transaction is open.
TEST_F(BnaSenderProzess, FailuresEndTheRunWithMinusOne)
{
    struct Fall {
        const char* name;
        QByteArray bei;
        QByteArray antwort;  // empty: no answer at all
        QStringList aktionen;
    };
    const QByteArray unlesbar = http_antwort(200, "OK", "<html><body>Wartung</body>");
    // AbbruchTransaktion is expected just in the rows where BeginnTransaktion went through before
    // the failure; a failed begin leaves no number to cancel. The row with code -17 shows that an
    // HTTP 200 with a well-formed result can be a failure too.
    const Fall faelle[] = {
        {"SOAP fault", "BeginnTransaktion", http_antwort(500, "Internal Server Error", soap_fault("Kontrollnummer falsch")),
         {"BeginnTransaktion"}},
        {"HTTP 500 after the start", "TransEinmalig", http_antwort(500, "Internal Server Error", "kaputt"),
         {"BeginnTransaktion", "TransEinmalig", "AbbruchTransaktion"}},
        {"unparsable 200 at the start", "BeginnTransaktion", unlesbar, {"BeginnTransaktion"}},
        {"unparsable 200 later", "RueckgabeEinmalig", unlesbar,
         {"BeginnTransaktion", "TransEinmalig", "RueckgabeEinmalig", "AbbruchTransaktion"}},
        {"negative code of production data", "TransEinmalig",
         http_antwort(200, "OK", soap_antwort("TransEinmalig", soap_werte("Fehler", "-17", "abgelehnt"))),
         {"BeginnTransaktion", "TransEinmalig", "AbbruchTransaktion"}},
        {"stalled reply", "BeginnTransaktion", QByteArray(), {"BeginnTransaktion"}},
    };
    daten(0, false);
    steuerdatei(KOPF + QStringList{"anzahlUntGesamtBT;0"});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A server per case starts with an empty request list. The handler holds f by reference,
        // which is fine as the server ends with the loop pass. The requests are read from this
        // server further down, because lauf.aktionen shows only the fixture's.
        CHttpsTestServer server([&f](const SHttpAnfrage& a) {
            const QByteArray aktion = aktion_von(a);
            return aktion == f.bei ? f.antwort : gut(aktion);
        });
        konfiguriere(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
        QElapsedTimer uhr;
        uhr.start();
        const SLauf lauf = starte();
        EXPECT_EQ(lauf.code, -1) << protokoll().toStdString();
        // Half the time after which starte gives up: with nobody there to answer, the program must
        // neither wait for input nor go on waiting for the stalled reply.
        EXPECT_LT(uhr.elapsed(), 30000);
        QStringList aktionen;
        for (const SHttpAnfrage& a : server.anfragen()) aktionen << QString::fromLatin1(aktion_von(a));
        EXPECT_EQ(aktionen, f.aktionen);
        EXPECT_FALSE(protokoll().contains(QStringLiteral("-- fertig --")));
    }
}

TEST_F(BnaSenderProzess, SoapFaultReplacesTheResponseFile)
{
    steuerdatei(KOPF + QStringList{"anzahlUntGesamtBT;0"});
    // Every action gets the fault, so the run already fails at its first request.
    fskript = [](const QByteArray&, const SHttpAnfrage&) {
        return http_antwort(500, "Internal Server Error", soap_fault("Kontrollnummer falsch"));
    };
    const SLauf lauf = starte();
    EXPECT_EQ(lauf.code, -1);
    const QString antwort = lies_text(w(QStringLiteral("Webclient_Response.xml")));
    // startsWith, not contains: the file must begin with the server's reply itself, without any
    // text before it.
    EXPECT_TRUE(antwort.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope")))
        << antwort.toStdString();
    EXPECT_TRUE(protokoll().contains(QStringLiteral("Kontrollnummer falsch")));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("-- FEHLER --")));
}

// The number goes on standard input; it is in the request, and nowhere else.
TEST_F(BnaSenderProzess, ControlNumberIsOnNoCommandLineAndInNoLog)
{
    daten(1, false);
    // bverbose;1 puts the request bodies into the log as well, so the search for the number below
    // covers them too.
    steuerdatei(KOPF + QStringList{"anzahlUntGesamtBT;1", "bverbose;1"});
    const SLauf lauf = starte();
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    // An empty command line would pass the next check without proving anything, so it is ruled out
    // first.
    ASSERT_FALSE(lauf.kommandozeile.isEmpty());
    EXPECT_FALSE(lauf.kommandozeile.contains(KONTROLLNUMMER));
    ASSERT_FALSE(lauf.anfragen.isEmpty());
    EXPECT_TRUE(lauf.anfragen[0].rumpf.contains(QByteArray("<kontrollNummerBT>") + KONTROLLNUMMER));
    const QString nr = QString::fromLatin1(KONTROLLNUMMER);
    EXPECT_TRUE(protokoll().contains(QStringLiteral("KontrollNummer\t:***")));
    for (const QString& text : {protokoll(), lauf.fehler, lauf.ausgabe, lies_text(w(QStringLiteral("Webclient_Response.xml"))),
                                lies_text(w(QStringLiteral("log_BeginnTransaktion.html"))), status()})
        EXPECT_FALSE(text.contains(nr)) << text.left(2000).toStdString();
    // The verbose body shows it masked.
    EXPECT_TRUE(protokoll().contains(QStringLiteral("&lt;kontrollNummerBT&gt;***")) ||
                protokoll().contains(QStringLiteral("<kontrollNummerBT>***")));

    // A fault that repeats it: masked in the files and on the error output.
    fskript = [](const QByteArray&, const SHttpAnfrage&) {
        return http_antwort(500, "Internal Server Error",
                            soap_fault(QByteArray("Kontrollnummer ") + KONTROLLNUMMER + " unbekannt"));
    };
    const SLauf fehler = starte();
    EXPECT_EQ(fehler.code, -1);
    // Looks for the masked sentence, which shows that the fault text did arrive and was changed,
    // not merely that the number is absent.
    EXPECT_TRUE(lies_text(w(QStringLiteral("Webclient_Response.xml"))).contains(QStringLiteral("Kontrollnummer *** unbekannt")));
    for (const QString& text : {protokoll(), fehler.fehler, lies_text(w(QStringLiteral("Webclient_Response.xml"))),
                                lies_text(w(QStringLiteral("log_BeginnTransaktion.html")))})
        EXPECT_FALSE(text.contains(nr)) << text.left(2000).toStdString();
}

TEST_F(BnaSenderProzess, RefusedBeforeAnythingIsSent)
{
    struct Fall {
        const char* name;
        QStringList zeilen;
        QString host;  // null: the test server
        const char* meldung;
    };
    // The credentials row still points at the fixture's server, so a request sent in spite of them
    // would turn up in lauf.anfragen. The last row works through its second netznummerBT line,
    // which replaces the N1 of KOPF.
    const Fall faelle[] = {
        {"packet size 0", {"anzahlUntGesamtBT;1", "packet_size;0"}, QString(), "packet_size"},
        {"credentials in the host setting", {"anzahlUntGesamtBT;0"},
         QStringLiteral("nutzer:pw@127.0.0.1:%1").arg(fserver.serverPort()), "Zugangsdaten"},
        {"unsafe name part", {"anzahlUntGesamtBT;0", "netznummerBT;../../x"}, QString(), "Dateinamens"},
    };
    daten(1, false);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written anew for each case, or the host with the credentials would still be in force for
        // the case after it.
        konfiguriere(f.host);
        steuerdatei(KOPF + f.zeilen);
        const SLauf lauf = starte();
        EXPECT_EQ(lauf.code, -1);
        EXPECT_TRUE(lauf.anfragen.isEmpty());
        EXPECT_TRUE(lauf.fehler.contains(QString::fromLatin1(f.meldung))) << lauf.fehler.toStdString();
    }
    // An unreadable control file: -1 and its message.
    const SLauf lauf = starte({w(QStringLiteral("fehlt.steuer")), QStringLiteral("-")});
    EXPECT_EQ(lauf.code, -1);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("Kann Steuerdatei"))) << lauf.fehler.toStdString();
}

// Production data never leave over plain http, and an unknown certificate
// is never accepted.
TEST_F(BnaSenderProzess, TransportStaysTls)
{
    daten(0, false);
    // The fixture's server speaks HTTPS, so a run that ends with 0 and has requests to show did
    // not follow bhttps;0.
    steuerdatei(KOPF + QStringList{"anzahlUntGesamtBT;0", "bhttps;0"});
    SLauf lauf = starte();
    EXPECT_EQ(lauf.code, 0) << protokoll().toStdString();
    EXPECT_FALSE(lauf.anfragen.isEmpty());

    // The flag is false here and true for the fixture's server. starte passes on only the
    // certificate for true, so the program has no reason to accept this one.
    CHttpsTestServer fremd([](const SHttpAnfrage& a) { return gut(aktion_von(a)); }, false);
    konfiguriere(QStringLiteral("127.0.0.1:%1").arg(fremd.serverPort()));
    steuerdatei(KOPF + QStringList{"anzahlUntGesamtBT;0"});
    lauf = starte();
    EXPECT_EQ(lauf.code, -1);
    // Asked of the foreign server itself: the connection has to end before any request, and with
    // it the control number, gets through.
    EXPECT_EQ(fremd.anzahl_anfragen(), 0);
}

// Neither switch needs a control file. The version goes to standard output and the usage text to
// standard error, and the version call ends with 0 although it gets no input.
TEST_F(BnaSenderProzess, VersionAndUsage)
{
    SLauf lauf = starte({QStringLiteral("-version")}, QByteArray());
    EXPECT_EQ(lauf.code, 0);
    EXPECT_TRUE(lauf.ausgabe.startsWith(QStringLiteral("BNA_SENDER Version "))) << lauf.ausgabe.toStdString();
    lauf = starte({QStringLiteral("-Help")}, QByteArray("\n"));
    EXPECT_EQ(lauf.code, 0);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("Usage:\n    bna_sender [[-gas] steuerdatei kontrollnummer]\n")));
}

}  // namespace
