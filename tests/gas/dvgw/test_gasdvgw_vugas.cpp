// The VuGas transaction against the loopback HTTPS server: the order of the
// requests, packets, the gathered result file, the verdict, refused and
// failed answers, the read-back, and the dialog's send slot with its status
// file.
#include "gas/dvgw/cdvgwbnasoap.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/dvgw/cgasdvgwkonvert.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "foundation/gui/ccmessagebox.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

const char* const kBericht = "VuGas (BNetzA Daten nach Paragraph 52)";

// Wraps the elements in a complete envelope and names the response after the method:
// "TransNetzdaten" becomes ns1:TransNetzdatenResponse. The XML declaration and the SOAP-ENV prefix
// matter, since the test of the gathered file looks for both literally.
QByteArray antwort(const QByteArray& methode, const QByteArray& elemente)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:ns1=\"urn:dvgw:vugas\"><SOAP-ENV:Body><ns1:" +
           methode + "Response>" + elemente + "</ns1:" + methode + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The method of a request body.
QString methode_von(const QByteArray& rumpf)
{
    QDomDocument dok;
    // Namespace processing has to be on, because localName() is empty without it. The chain then
    // goes from the envelope to its first child and on to that one's first child; a body that
    // cannot be parsed yields an empty name.
    dok.setContent(rumpf, true);
    return dok.documentElement().firstChildElement().firstChildElement().localName();
}

// Gives an empty string for requests without a packet number, which methoden() uses to tell packet
// requests from the rest.
QString paket_von(const QByteArray& rumpf)
{
    QDomDocument dok;
    dok.setContent(rumpf, true);
    return dok.documentElement().firstChildElement().firstChildElement().firstChildElement(QStringLiteral("paketNr")).text();
}

// Returns name and value as one text, such as "transNr=T-77", so one comparison covers both which
// argument comes first and what it holds.
QString erstes_argument(const QByteArray& rumpf)
{
    QDomDocument dok;
    dok.setContent(rumpf, true);
    const QDomElement e = dok.documentElement().firstChildElement().firstChildElement().firstChildElement();
    return e.tagName() + QLatin1Char('=') + e.text();
}

// The net set comes from the test: anzahl numbered entries.
class CTestBNASoap : public CDvgwBNASoap {
public:
    CTestBNASoap(int anzahl) : CDvgwBNASoap(nullptr, CQString("meier"), CQString("Geheim42"), false, true), fanzahl(anzahl)
    {
    }

protected:
    // Replaces the collecting of net data, so the number of interruptions, and with it the number
    // of packets, depends on the constructor argument alone.
    std::unique_ptr<CGasBNANetz> sammle_netzdaten() override
    {
        auto netz = std::make_unique<CGasBNANetz>();
        netz->fbetriebsnummer = CQString("4711");
        netz->fnetznummer = CQString("1");
        netz->fjahr = 2023;
        for (int i = 1; i <= fanzahl; ++i) {
            auto u = std::make_unique<CGasBNAUnterbrechung>();
            u->flfd_nr = i;
            u->fkundengruppe = CQString("1");
            netz->funterbrechungen.push_back(std::move(u));
        }
        // The count is a field of its own and has to agree with the length of the list filled
        // above.
        netz->fanzahl_unterbrechungen = fanzahl;
        return netz;
    }

private:
    int fanzahl;
};

// What the server answers: per method the answer, else an accepting one.
struct SSkript {
    // An entry here wins over everything below and is sent unchanged, so it can also carry an HTTP
    // error or broken XML.
    QMap<QString, QByteArray> roh;  // whole HTTP answer by method
    // The number handed out here is the one later requests must repeat as transNr.
    QByteArray trans_nr = "<TransNr>T-77</TransNr><Meldungscode>100</Meldungscode>";
    // Code 108 makes the run count as successful; the tests put 107 here for a run that finishes
    // without success.
    QByteArray ergebnis = "<Meldungscode>108</Meldungscode><Text>geprüft</Text>";
    // A packet that is not listed is answered with 0 interruptions.
    QMap<QString, int> anzahl;  // AnzahlUnterbrechungen by packet
};

class VuGasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_transfer_zurueck();
        setze_dvgw("/DVGW/Proc_vugas", QStringLiteral("urn:dvgw:vugas"));
        setze_dvgw("/DVGW/Soap_vugas", QStringLiteral("/soap/vugas"));
        // Refusal boxes are answered and counted.
        QObject::connect(&fboxen, &QTimer::timeout, [this] {
            // Only a message box on top is accepted. While the transaction dialog itself is the
            // active modal widget, the cast fails and the tick does nothing.
            if (auto* box = qobject_cast<CCMessageBox*>(QApplication::activeModalWidget())) {
                ++fanzahl_boxen;
                box->accept();
            }
        });
        // The timer keeps firing inside the event loop of a modal box, so a refusal cannot block
        // the run.
        fboxen.start(5);
    }
    void TearDown() override
    {
        fboxen.stop();
        setze_dvgw("/DVGW/Proc_vugas", QString());
        setze_dvgw("/DVGW/Soap_vugas", QString());
        setze_transfer_zurueck();
    }

    static QByteArray beantworte(const SSkript& s, const SHttpAnfrage& a)
    {
        // The method read from the request picks the answer and also names the response element.
        // Opening and result answers replace the default code 100, while the two read-back answers
        // append their data to it.
        const QString m = methode_von(a.rumpf);
        if (s.roh.contains(m)) return s.roh.value(m);
        QByteArray elemente = "<Meldungscode>100</Meldungscode>";
        if (m == QLatin1String("BeginnTransaktion")) elemente = s.trans_nr;
        if (m == QLatin1String("ErgebnisPruefung")) elemente = s.ergebnis;
        if (m == QLatin1String("RueckgabeNetzdaten")) elemente += "<Netz>N1</Netz>";
        if (m == QLatin1String("RueckgabeUnterbrechungen")) {
            const QString p = paket_von(a.rumpf);
            // Packet 1 with an entry of 2000 yields AnzahlUnterbrechungen 2000 and the marker P1.
            // The marker later shows which answers got into the gathered file.
            elemente += "<AnzahlUnterbrechungen>" + QByteArray::number(s.anzahl.value(p, 0)) +
                        "</AnzahlUnterbrechungen><Paket>P" + p.toUtf8() + "</Paket>";
        }
        return http_antwort(200, "OK", antwort(m.toUtf8(), elemente));
    }

    // Once the run is over: the log into text, the picture, the dialog closed.
    void schliesse_am_ende(QString& text, const char* bild = nullptr)
    {
        // Has to be registered before the run starts. text is held by reference and must therefore
        // outlive the dialog.
        beim_dialog<CDvgwBNASoap>([this, &text, bild](CDvgwBNASoap& d) {
            // Ended: no request running and the OK button enabled again (it
            // is enabled only after the last answer's handling, which may
            // process events while it shows a report).
            if (d.gib_thread() || !d.fokknopf || !d.fokknopf->isVisible() || !d.fokknopf->isEnabled()) return false;
            // Everything the tests compare is copied out before close(), because the dialog
            // deletes itself then.
            text = text_von(d);
            fmaximum = d.gib_maximum();
            ftitel = d.windowTitle();
            if (bild) speichere_gas_bild(&d, bild);
            d.close();
            return true;
        });
    }

    // Runs the transaction; returns the dialog's log.
    QString laufe(CHttpsTestServer& server, CDvgwBNASoap& job, bool voll = true)
    {
        // The address changes with each server, so it is set for every run and not in SetUp.
        setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
        QString text;
        schliesse_am_ende(text);
        // Returns only after the callback above has closed the dialog, so text is filled by then.
        // "T-5" matters for the read-back with voll false; a full run uses the number from the
        // server's first answer.
        job.starte_vugas(CQString(kBericht), CQString("4711"), CQString("2023"), voll, CQString("T-5"));
        return text;
    }

    // Lists the requests in the order of arrival, with the packet number appended where there is
    // one, as in "TransUnterbrechungen 2".
    QStringList methoden(const CHttpsTestServer& server) const
    {
        QStringList liste;
        for (const SHttpAnfrage& a : server.anfragen()) {
            QString m = methode_von(a.rumpf);
            const QString p = paket_von(a.rumpf);
            if (!p.isEmpty()) m += QLatin1Char(' ') + p;
            liste << m;
        }
        return liste;
    }

    CDvgwOrdner fordner;
    QTimer fboxen;
    int fanzahl_boxen = 0;
    // Filled by schliesse_am_ende, as the dialog is gone when the tests look at the maximum and
    // the title.
    int fmaximum = 0;
    QString ftitel;
};

// A full run with 2001 interruptions, which must travel in exactly two packets, each one sent and
// then read back before the next.
TEST_F(VuGasTest, ZweiPaketeBisZurPruefung)
{
    SSkript s;
    // Packet 2 has no entry and is answered with 0. The upload goes on to its end all the same,
    // but that answer must stay out of the gathered file.
    s.anzahl[QStringLiteral("1")] = 2000;
    CHttpsTestServer server([&](const SHttpAnfrage& a) { return beantworte(s, a); });
    const QString log = laufe(server, *new CTestBNASoap(2001));
    EXPECT_EQ(methoden(server),
              (QStringList{"BeginnTransaktion", "TransNetzdaten", "RueckgabeNetzdaten", "TransUnterbrechungen 1",
                           "RueckgabeUnterbrechungen 1", "TransUnterbrechungen 2", "RueckgabeUnterbrechungen 2",
                           "AbschlussTransaktion", "ErgebnisPruefung"}));
    // Five requests occur once in any full run, and each packet adds two: 5 + 2 * 2 = 9.
    EXPECT_EQ(fmaximum, 9);
    for (const SHttpAnfrage& a : server.anfragen()) {
        EXPECT_EQ(a.pfad, QByteArray("/soap/vugas"));
        // The opening request is exempt because the transaction number comes only with its answer.
        if (methode_von(a.rumpf) != QLatin1String("BeginnTransaktion"))
            EXPECT_EQ(erstes_argument(a.rumpf), QStringLiteral("transNr=T-77"));
    }
    EXPECT_TRUE(CDvgwBNASoap::pruefung_erfolgreich());
    EXPECT_EQ(QString(gib_vugas_transaktionsnummer()), QStringLiteral("T-77"));
    EXPECT_TRUE(log.contains(QStringLiteral("- TransEinmalig -")));
    // The log uses its own wording here: the request TransNetzdaten was sent, but no log heading
    // carries that name.
    EXPECT_FALSE(log.contains(QStringLiteral("- TransNetzdaten -")));
    // A missing additional data file is reported and sent with its defaults.
    EXPECT_TRUE(log.contains(QStringLiteral("_zusatz.xml' kann nicht zum Lesen")));
    EXPECT_TRUE(log.contains(QStringLiteral("- TransUnterbrechungen 2 -")));
    EXPECT_TRUE(log.contains(QStringLiteral("- Vorgang beendet -")));
    EXPECT_EQ(fanzahl_boxen, 0);

    // The result file: net data answer with the opening block, then the
    // packet that reported interruptions, one envelope end.
    const QString daten = QString::fromUtf8(fordner.lies(QStringLiteral("GAS_2023_4711_dvgwdaten.xml")));
    EXPECT_TRUE(daten.startsWith(QStringLiteral("<?xml version=\"1.0\"")));
    EXPECT_TRUE(daten.endsWith(QStringLiteral("</SOAP-ENV:Envelope>\n")));
    // Each answer arrives with an envelope of its own, so gathering them has to drop the inner
    // starts and ends.
    EXPECT_EQ(daten.count(QStringLiteral("</SOAP-ENV:Envelope>")), 1);
    EXPECT_EQ(daten.count(QStringLiteral("<SOAP-ENV:Envelope")), 1);
    const int beginn = daten.indexOf(QStringLiteral("<BeginnTransaktion>"));
    const int nr = daten.indexOf(QStringLiteral("<TransNr>T-77</TransNr>\n<Datum>"));
    const int netz = daten.indexOf(QStringLiteral("<ns1:RueckgabeNetzdatenResponse>"));
    // A text that is not found gives -1. beginn is tested for that directly, and the chained
    // comparisons catch it for the other two.
    EXPECT_TRUE(beginn >= 0 && beginn < nr && nr < netz) << daten.left(2000).toStdString();
    // The block spans several lines, so the dot must match line ends too; the tag may carry
    // attributes.
    EXPECT_TRUE(daten.contains(QRegularExpression(QStringLiteral("<BeginnTransaktion>.*<bNR[^>]*>4711</bNR>"),
                                                  QRegularExpression::DotMatchesEverythingOption)));
    EXPECT_TRUE(daten.contains(QStringLiteral("<Paket>P1</Paket>")));
    EXPECT_FALSE(daten.contains(QStringLiteral("<Paket>P2</Paket>")));
    QDomDocument dok;
    QString fehler;
    int zeile = 0, spalte = 0;
    EXPECT_TRUE(dok.setContent(daten, true, &fehler, &zeile, &spalte))
        << "the gathered file is one XML document: " << fehler.toStdString() << " " << zeile << ":" << spalte << " "
        << daten.left(1500).toStdString();
    // In this script code 108 occurs only in the ErgebnisPruefung answer, so this file holds the
    // last answer.
    EXPECT_TRUE(fordner.lies(QStringLiteral("Webclient_Response.xml")).contains("<Meldungscode>108</Meldungscode>"));
}

TEST_F(VuGasTest, AusgangDerTransaktion)
{
    struct Fall {
        const char* name;
        std::function<void(SSkript&)> skript;
        // The number of requests up to the point where the run stops: a refusal of TransNetzdaten,
        // the second step, gives 2, and an unreadable AbschlussTransaktion gives 4.
        int anfragen;
        // Whether the run reached its regular end. That is not the same as success: the row with
        // code 107 ends regularly and still counts as not passed.
        bool beendet;
        // The expected number of refusal boxes; -1 leaves it open, since such a failure may show
        // up as a logged error or as a box.
        int boxen;
        const char* trans_nr;
        // True only where the error flag must be set; false does not demand that it is clear.
        bool fehler;
    };
    const QByteArray fault = "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                             "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                             "<faultstring>Transaktion unbekannt</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body>"
                             "</SOAP-ENV:Envelope>";
    const std::vector<Fall> faelle = {
        {"Meldungscode 107 am Ende", [](SSkript& s) { s.ergebnis = "<Meldungscode>107</Meldungscode>"; }, 5, true, 0,
         "T-77", false},
        {"ohne TransNr", [](SSkript& s) { s.trans_nr = "<Meldungscode>100</Meldungscode>"; }, 1, false, 0, "", false},
        {"abgelehnte Netzdaten",
         [](SSkript& s) {
             // A well-formed answer with a code other than 100, so it is the refusal that stops
             // the run and not the transport.
             s.roh[QStringLiteral("TransNetzdaten")] =
                 http_antwort(200, "OK", antwort("TransNetzdaten", "<Meldungscode>201</Meldungscode>"));
         },
         2, false, 1, "T-77", false},
        {"SOAP-Fault",
         [&](SSkript& s) { s.roh[QStringLiteral("RueckgabeNetzdaten")] = http_antwort(500, "Internal Server Error", fault); },
         3, false, 0, "T-77", true},
        {"HTTP 500", [](SSkript& s) { s.roh[QStringLiteral("BeginnTransaktion")] = http_antwort(500, "Kaputt", "weg"); },
         1, false, -1, "", false},
        {"unlesbare Antwort",
         [](SSkript& s) { s.roh[QStringLiteral("AbschlussTransaktion")] = http_antwort(200, "OK", "<kaputt"); }, 4,
         false, -1, "T-77", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fanzahl_boxen = 0;
        // The first row ends regularly and may leave this file behind; without the removal, the
        // check at the end of the loop would find it in later rows.
        QFile::remove(fordner.pfad(QStringLiteral("Webclient_Response.xml")));
        SSkript s;
        f.skript(s);
        CHttpsTestServer server([&](const SHttpAnfrage& a) { return beantworte(s, a); });
        // With no interruptions there are no packets, so a full run takes five requests.
        const QString log = laufe(server, *new CTestBNASoap(0));
        EXPECT_EQ(server.anzahl_anfragen(), f.anfragen);
        EXPECT_EQ(log.contains(QStringLiteral("- Vorgang beendet -")), f.beendet) << log.toStdString();
        EXPECT_FALSE(CDvgwBNASoap::pruefung_erfolgreich());
        // The second row expects an empty number right after the first one left T-77, so a number
        // from an earlier run must not survive the start of a new one.
        EXPECT_EQ(QString(gib_vugas_transaktionsnummer()), QLatin1String(f.trans_nr));
        if (f.boxen >= 0) EXPECT_EQ(fanzahl_boxen, f.boxen);
        if (f.fehler) EXPECT_TRUE(CDvgwBNASoap::fehler_aufgetreten);
        // An answer that failed was never taken as accepted: either the
        // transport logged an error or the refusal was shown.
        if (!f.beendet && f.anfragen > 1 && f.trans_nr[0] && !f.fehler && f.boxen < 0)
            EXPECT_TRUE(CDvgwBNASoap::fehler_aufgetreten || fanzahl_boxen == 1);
        // This row stops at the first request and has no transaction number, so the condition
        // above passes it by and it is checked by name.
        if (QString(f.name) == QLatin1String("HTTP 500"))
            EXPECT_TRUE(CDvgwBNASoap::fehler_aufgetreten || fanzahl_boxen == 1);
        if (!f.beendet) EXPECT_FALSE(QFile::exists(fordner.pfad(QStringLiteral("Webclient_Response.xml"))));
    }
}

TEST_F(VuGasTest, OhneEinstellungenWirdNichtsGesendet)
{
    // Takes back what SetUp has set. The run must then stop before the first request, name the
    // setting in its log and still reach the state in which its dialog can be closed.
    setze_dvgw("/DVGW/Proc_vugas", QString());
    SSkript s;
    CHttpsTestServer server([&](const SHttpAnfrage& a) { return beantworte(s, a); });
    const QString log = laufe(server, *new CTestBNASoap(0));
    EXPECT_EQ(server.anzahl_anfragen(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("'/DVGW/Proc_vugas' nicht gefunden !")));
    EXPECT_TRUE(CDvgwBNASoap::fehler_aufgetreten);
}

TEST_F(VuGasTest, RueckleseBisKeinPaketMehrKommt)
{
    SSkript s;
    // Packets 1 and 2 report interruptions, while packet 3 has no entry and reports 0, which ends
    // the loop. That makes three packet requests, and the last answer is not gathered.
    s.anzahl[QStringLiteral("1")] = 3;
    s.anzahl[QStringLiteral("2")] = 1;
    CHttpsTestServer server([&](const SHttpAnfrage& a) { return beantworte(s, a); });
    const QString log = laufe(server, *new CTestBNASoap(0), false);
    EXPECT_EQ(methoden(server), (QStringList{"RueckgabeNetzdaten", "RueckgabeUnterbrechungen 1",
                                             "RueckgabeUnterbrechungen 2", "RueckgabeUnterbrechungen 3"}));
    // Without an opening request no number is handed out, so the one passed to starte_vugas has to
    // be used.
    EXPECT_TRUE(server.anfragen().first().rumpf.contains(">T-5</transNr>"));
    const QString daten = QString::fromUtf8(fordner.lies(QStringLiteral("GAS_2023_4711_dvgwdaten.xml")));
    EXPECT_TRUE(daten.contains(QStringLiteral("<Paket>P2</Paket>")));
    EXPECT_FALSE(daten.contains(QStringLiteral("<Paket>P3</Paket>")));
    EXPECT_TRUE(log.contains(QStringLiteral("- Vorgang beendet -")));
}

TEST_F(VuGasTest, DieAnmeldungGiltNurFuerDieTransaktion)
{
    SSkript s;
    CHttpsTestServer server([&](const SHttpAnfrage& a) { return beantworte(s, a); });
    // The dialog deletes itself when closed.
    auto* job = new CTestBNASoap(0);
    // The login is already in place once the dialog has been constructed, before the run starts.
    EXPECT_EQ(QString(dvgw_job_benutzer), QStringLiteral("meier"));
    laufe(server, *job);
    EXPECT_TRUE(QString(dvgw_job_benutzer).isEmpty());
    EXPECT_TRUE(QString(dvgw_job_kennwort).isEmpty());
    // Makes sure that the login was cleared by a run that really sent something.
    ASSERT_GE(server.anzahl_anfragen(), 1);
}

// The dialog's send slot: status file before and after, the old answer file.
class VuGasSlotTest : public VuGasTest {
protected:
    void SetUp() override
    {
        // The base part comes first, so that the reset and the settings are done before the dialog
        // is created.
        VuGasTest::SetUp();
        fdialog = std::make_unique<CGasDVGWKonvert>(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
        fdialog->fohne_meldungsfenster = true;
        fdialog->fjahr = CQString("2023");
        fdialog->fbetriebsnummer = CQString("4711");
        fdialog->fdvgw_benutzer = CQString("meier");
        fdialog->fdvgw_kennwort = CQString("Geheim42");
        fdialog->ftestsystem = true;
        // Starts with a date so that the tests can see sending clear it.
        fdialog->fdatum_status = CQString("01.01.23 10:00");
    }
    void TearDown() override
    {
        // The dialog is destroyed while the settings and the folder still exist.
        fdialog.reset();
        VuGasTest::TearDown();
    }
    QString sende(CHttpsTestServer& server, const char* bild = nullptr)
    {
        setze_dvgw("/DVGW/Soap_ent", server.adresse(QStringLiteral("/")));
        QString text;
        // The slot creates the transaction dialog itself, so the callback that closes it has to be
        // waiting beforehand. The net data comes from the program's own collecting here, not from
        // CTestBNASoap.
        schliesse_am_ende(text, bild);
        fdialog->SendeVuGas_slot();
        return text;
    }
    QString status() const { return QString::fromUtf8(fordner.lies(QStringLiteral("DVGW_2023_4711_status.conf"))); }

    std::unique_ptr<CGasDVGWKonvert> fdialog;
};

TEST_F(VuGasSlotTest, ErfolgSetztNummerUndDatum)
{
    // Stands for the answers of an earlier transaction, which must not mix with the new ones.
    fordner.schreibe(QStringLiteral("GAS_2023_4711_dvgwdaten.xml"), "alt");
    SSkript s;
    CHttpsTestServer server([&](const SHttpAnfrage& a) {
        // The old answers are gone and the status emptied before the first request.
        if (methode_von(a.rumpf) == QLatin1String("BeginnTransaktion")) {
            EXPECT_FALSE(QFile::exists(fordner.pfad(QStringLiteral("GAS_2023_4711_dvgwdaten.xml"))));
            EXPECT_TRUE(status().contains(QStringLiteral("transaktionsNummer;\nDatum_BNADaten;\n")));
            EXPECT_TRUE(status().contains(QStringLiteral("DVGWDatum_Status;\n")));
        }
        return beantworte(s, a);
    });
    const QString log = sende(server, "gas_dvgw_vugas_transaktion.png");
    EXPECT_EQ(server.anzahl_anfragen(), 5) << "no nets loaded: no packets";
    EXPECT_EQ(fmaximum, 5);
    EXPECT_EQ(ftitel, QStringLiteral("Orvesta - GAS Datenübertragung DVGW"));
    EXPECT_TRUE(log.contains(QStringLiteral("- Vorgang beendet -")));
    EXPECT_EQ(QString(fdialog->ftransaktionsnummer), QStringLiteral("T-77"));
    EXPECT_FALSE(QString(fdialog->fdatum_bnadaten).isEmpty());
    // At least one character is required after "Datum_BNADaten;", so an entry left empty fails.
    const QRegularExpression zeile(QStringLiteral("transaktionsNummer;T-77\nDatum_BNADaten;[^\n]+\n"));
    EXPECT_TRUE(zeile.match(status()).hasMatch()) << status().toStdString();
    EXPECT_TRUE(fordner.lies(QStringLiteral("GAS_2023_4711_dvgwdaten.xml")).contains("RueckgabeNetzdatenResponse"));
}

TEST_F(VuGasSlotTest, OhneErfolgNurDieNummer)
{
    SSkript s;
    // The run goes through to the end but without the successful verdict. The number is still
    // stored, whereas the date stays empty.
    s.ergebnis = "<Meldungscode>107</Meldungscode>";
    CHttpsTestServer server([&](const SHttpAnfrage& a) { return beantworte(s, a); });
    sende(server);
    EXPECT_TRUE(status().contains(QStringLiteral("transaktionsNummer;T-77\nDatum_BNADaten;\n"))) << status().toStdString();
    EXPECT_TRUE(QString(fdialog->fdatum_bnadaten).isEmpty());
    // The date set in SetUp was cleared before sending and does not come back after a run without
    // success.
    EXPECT_TRUE(QString(fdialog->fdatum_status).isEmpty());
}

}  // namespace
