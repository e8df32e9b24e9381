// The inventory senders of the DVGW dialog against the loopback HTTPS
// server: the request on the wire, the send date and the status file after
// an accepted, refused or failed answer, and the refusals before anything
// is sent (a net with DVGW errors, no net of the year).
#include "gas/dvgw/g410_bestandsmeldung.h"

#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"
#include "tests/gas/dvgw/test_g410_bestandsmeldung_hilfen.h"
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"
#include "tests/gas/plausi/gas_plausi_testumgebung.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/gasdvgw_antwort.h"

#include "evaluations/transfer/cdvgwsoap.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <memory>

using namespace orvesta::test;

namespace {

// Wraps a fragment in a complete SOAP answer, so a case states just what stands inside "return".
// An empty fragment gives an empty "return" element, which the case "no return value" uses.
QByteArray antwort_mit(const QByteArray& rueckgabe)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<ns:MeldeBestandResponse xmlns:ns=\"urn:dvgw:g410\"><return>"
           + rueckgabe + "</return></ns:MeldeBestandResponse></soap:Body></soap:Envelope>";
}

const QByteArray kAngenommen = antwort_mit("<accepted>true</accepted>");
// The error code and the two items come back in the refusal notice in this order, with each item
// on a line of its own. A change here must be repeated in the expected text of
// OnlyAnAcceptedReportGetsItsDate.
const QByteArray kAbgelehnt = antwort_mit(
    "<accepted>false</accepted><errorCode>E17</errorCode>"
    "<errors><item>BHA_JAHR ist gesperrt</item><item>Bitte Netze pruefen</item></errors>");
// A SOAP fault has no "return" element. The tests expect it to count as a failed transfer: no
// date, but no refusal notice either.
const QByteArray kFehler =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Kein Zugriff</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

// Nine entries, all with the value "alt", so a test can tell an entry that was emptied or
// rewritten from one that was left alone. A send touches two of them, the date of its own report
// and DVGWDatum_Status, which leaves seven.
const QByteArray kAlterStatus =
    "DVGWDatum_Bestand_HA;alt\nDVGWDatum_Bestand_DsoGt16;alt\nDVGWDatum_Bestand_DsoLe16;alt\n"
    "DVGWDatum_Bestand_GTA;alt\nDVGWDatum_Ereigniss_HAL;alt\ntransaktionsNummer;alt\nDatum_BNADaten;alt\n"
    "DVGWDatum_Odorierung;alt\nDVGWDatum_Status;alt\n";

// Closes a job dialog once its worker has ended (one that ended without
// errors has closed itself).
class CJobSchliesser {
public:
    // A send slot comes back only after its modal job dialog has closed, so the test body can't
    // close it. The timer fires inside the event loop of that dialog and looks every 20 ms. The
    // object therefore has to exist before the slot is called.
    CJobSchliesser()
    {
        fzeitgeber.setInterval(20);
        QObject::connect(&fzeitgeber, &QTimer::timeout, [] {
            // The cast gives null when no modal widget is open or when it is of another class, so
            // message boxes are not closed by accident.
            auto* job = qobject_cast<CDvgwSoap*>(QApplication::activeModalWidget());
            if (job && !job->gib_thread()) job->close();
        });
        fzeitgeber.start();
    }

private:
    // As a member the timer ends with the object, and its connection with it, so polling stops at
    // the end of the test's scope.
    QTimer fzeitgeber;
};

// Holds the surroundings of one send: settings, a status folder, the nets and the dialog. A test
// starts its own server, passes the address to oeffne() and then calls a slot. The settings, the
// nets and the login are global state, which is why both SetUp and TearDown reset them.
class G410BestandSenden : public GasPlausiTest {
protected:
    void SetUp() override
    {
        GasPlausiTest::SetUp();
        setze_transfer_zurueck();
        setze_dvgw("/DVGW/Proc_g410", QStringLiteral("urn:dvgw:g410"));
        setze_dvgw("/DVGW/Soap_g410", QStringLiteral("/soap/g410"));
        fordner = std::make_unique<CDvgwOrdner>();
        // Must be written before oeffne(), because the dialog takes its dates from this file when
        // it opens. The name carries year and operator, 2018 and 0815, and oeffne() checks that
        // the dialog stands on exactly these.
        fordner->schreibe(QStringLiteral("DVGW_2018_0815_status.conf"), kAlterStatus);
        CGasNetze::loesche_alle();
        baue_bestandsnetze();
        // Collects refusal notices as "title|text" so that a test can count and compare them. The
        // lambda captures the fixture, so TearDown has to take it out again before the fixture is
        // destroyed.
        setze_dvgw_ablehnungsanzeige([this](const CQString& titel, const CQString& text) {
            fabgelehnt << titel + QLatin1Char('|') + text;
        });
    }
    void TearDown() override
    {
        // The dialog goes first, while the nets, the settings and the status folder it was opened
        // on still exist.
        fdialog.reset();
        setze_dvgw_ablehnungsanzeige(nullptr);
        CGasNetze::loesche_alle();
        fordner.reset();
        setze_transfer_zurueck();
        GasPlausiTest::TearDown();
    }

    // The dialog on year 2018 and operator 0815 with a portal login.
    CGasDVGWKonvert& oeffne(const QString& server_adresse)
    {
        // The server picks its address at run time, so the setting can't be made in SetUp. It is
        // set before the dialog is created.
        setze_dvgw("/DVGW/Soap_ent", server_adresse);
        // Assigning a new dialog destroys the previous one, so a reference from an earlier call is
        // invalid after the next oeffne().
        fdialog = std::make_unique<CGasDVGWKonvert>(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
        fdialog->fohne_meldungsfenster = true;
        fdialog->oeffne_dvgw_dialog();
        // The rest of the test depends on these two values: they select the nets of the report and
        // the status file that status() reads.
        EXPECT_EQ(dvgw_jahr, QStringLiteral("2018"));
        EXPECT_EQ(dvgw_betrieb, QStringLiteral("0815"));
        dvgw_benutzer = CQString("nb4711");
        dvgw_passwort = CQString("geheim");
        // This number appears in the payload as the first element, for example BHA_SUS_CORPID with
        // 4711.
        dvgw_firmen_id = CQString("4711");
        dvgw_testsystem = true;
        return *fdialog;
    }
    // Reads the file anew on each call, so the result shows what the last send wrote. Keep a copy
    // when several checks should look at the same state.
    QByteArray status() const { return fordner->lies(QStringLiteral("DVGW_2018_0815_status.conf")); }

    std::unique_ptr<CDvgwOrdner> fordner;
    std::unique_ptr<CGasDVGWKonvert> fdialog;
    QStringList fabgelehnt;
};

// The two flags are separate because a missing date has two forms: the portal refused the report
// (notice shown), or no usable answer came (no notice).
struct SAntwortFall {
    const char* name;
    int status;
    QByteArray rumpf;
    bool angenommen;
    bool abgelehnt_gezeigt;
};

class G410BestandAntwort : public G410BestandSenden, public ::testing::WithParamInterface<SAntwortFall> {};

TEST_P(G410BestandAntwort, OnlyAnAcceptedReportGetsItsDate)
{
    const SAntwortFall& f = GetParam();
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(f.status, "X", f.rumpf); });
    CGasDVGWKonvert& d = oeffne(server.adresse(QStringLiteral("/")));
    // Proves that the old date was really loaded. Without it, the later check that the date is no
    // longer "alt" could pass on a dialog that never read the file.
    ASSERT_EQ(d.fdatum_bestand_ha, QStringLiteral("alt"));
    CJobSchliesser schliesser;
    d.SendeBestandHA_slot();

    // Stops the test here if nothing arrived, since first() on an empty list is not allowed.
    ASSERT_EQ(server.anzahl_anfragen(), 1) << f.name;
    const SHttpAnfrage anfrage = server.anfragen().first();
    EXPECT_EQ(anfrage.pfad, QByteArray("/soap/g410"));
    EXPECT_TRUE(anfrage.rumpf.contains("MeldeBestandHALE5bar xmlns:m=\"urn:dvgw:g410\"")) << anfrage.rumpf.constData();
    // One connected string, so it also fixes the order of the elements and that "bestand" starts
    // with company number and year. The 1.5 comes from the nets of baue_bestandsnetze().
    EXPECT_TRUE(anfrage.rumpf.contains("<bestand><BHA_SUS_CORPID>4711</BHA_SUS_CORPID><BHA_JAHR>2018</BHA_JAHR>"
                                       "<BHA_DN_KM_LE_DN32>1.5</BHA_DN_KM_LE_DN32>"))
        << anfrage.rumpf.constData();
    EXPECT_FALSE(anfrage.rumpf.contains("xsi:type")) << anfrage.rumpf.constData();

    EXPECT_EQ(!d.fdatum_bestand_ha.isEmpty(), f.angenommen) << f.name;
    // Together with the line above: a report that was not accepted loses its earlier date too, it
    // does not fall back to "alt".
    EXPECT_NE(d.fdatum_bestand_ha, QStringLiteral("alt"));
    EXPECT_TRUE(d.fdatum_status.isEmpty());
    EXPECT_EQ(d.gib_form().Datum_BestandHA->text(), QString(d.fdatum_bestand_ha));
    const QByteArray datei = status();
    // The text with the line break directly after the semicolon matches an empty value only. It
    // must be there for the four cases without acceptance and absent for the accepted one.
    EXPECT_EQ(datei.contains("DVGWDatum_Bestand_HA;\n"), !f.angenommen) << datei.constData();
    EXPECT_TRUE(datei.contains("DVGWDatum_Status;\n")) << datei.constData();
    EXPECT_TRUE(datei.contains("DVGWDatum_Bestand_DsoGt16;alt\n")) << "the other reports keep their dates";
    ASSERT_EQ(fabgelehnt.size(), f.abgelehnt_gezeigt ? 1 : 0) << f.name;
    // An empty "return" also shows a notice, but the wording is compared just for the refusal with
    // code and items.
    if (f.rumpf == kAbgelehnt) {
        EXPECT_EQ(fabgelehnt.first().toStdString(),
                  "Sende Bestandsdaten für Hausanschlüsse (<= 5 bar)|Die gesendeten Daten wurden NICHT akzeptiert:"
                  "\n\nerrorCode:E17\n\nBHA_JAHR ist gesperrt\nBitte Netze pruefen\n");
    }
    EXPECT_TRUE(dvgw_job_benutzer.isEmpty() && dvgw_job_kennwort.isEmpty()) << "the login ended with the job";
}

INSTANTIATE_TEST_SUITE_P(Faelle, G410BestandAntwort,
                         ::testing::Values(SAntwortFall{"accepted", 200, kAngenommen, true, false},
                                           SAntwortFall{"refused", 200, kAbgelehnt, false, true},
                                           SAntwortFall{"no return value", 200, antwort_mit(""), false, true},
                                           SAntwortFall{"SOAP fault", 500, kFehler, false, false},
                                           SAntwortFall{"HTTP 500", 500, "Internal Server Error", false, false}));

// One row per report. Pointers to members name the button and the date field, so the same test
// body can reach them in whichever dialog oeffne() has created. The report's own description
// supplies the SOAP method and the dialog member that holds the date.
struct SMeldungFall {
    const char* name;
    QPushButton* Ui_DVGWGasKonvert::*knopf;
    QLineEdit* Ui_DVGWGasKonvert::*anzeige;
    const SG410Bestandsmeldung& (*meldung)();
    const char* statuszeile;
    const char* anfang;  // the start of "bestand"
};

class G410BestandKnopf : public G410BestandSenden, public ::testing::WithParamInterface<SMeldungFall> {};

TEST_P(G410BestandKnopf, TheButtonSendsItsReport)
{
    const SMeldungFall& f = GetParam();
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(200, "OK", kAngenommen); });
    CGasDVGWKonvert& d = oeffne(server.adresse(QStringLiteral("/")));
    CJobSchliesser schliesser;
    // A real click instead of a slot call, so the test also fails when a button is connected to
    // the wrong sender.
    QTest::mouseClick(d.gib_form().*f.knopf, Qt::LeftButton);

    ASSERT_EQ(server.anzahl_anfragen(), 1) << f.name;
    const QByteArray rumpf = server.anfragen().first().rumpf;
    // The expected start follows "bestand" without a gap, so an element put in front of the
    // company number breaks the test.
    EXPECT_TRUE(rumpf.contains(QByteArray("<m:") + f.meldung().methode + " xmlns:m=\"urn:dvgw:g410\"><bestand>"
                               + f.anfang))
        << rumpf.constData();
    // The description holds a pointer to the dialog's member. The same date must then appear in
    // the field on the form and in the status file.
    const CQString& datum = d.*(f.meldung().datum);
    EXPECT_FALSE(datum.isEmpty()) << f.name;
    EXPECT_EQ((d.gib_form().*f.anzeige)->text(), QString(datum));
    const QByteArray datei = status();
    EXPECT_TRUE(datei.contains(QByteArray(f.statuszeile) + datum.toUtf8() + "\n")) << datei.constData();
    EXPECT_TRUE(datei.contains("DVGWDatum_Status;\n")) << datei.constData();
    // Nine entries less the report's own date and DVGWDatum_Status make seven.
    EXPECT_EQ(datei.count("alt\n"), 7) << "the three other reports and the rest keep their values";
    if (f.knopf == &Ui_DVGWGasKonvert::Sende_BestandHA) {
        // Saving a picture does not create folders, so the path has to exist first.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
        EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/dvgw_bestandsmeldung.png")));
    }
}

// The quantities after the year (6, 20 and 0) come from the nets of the fixture. The element
// prefix differs per report, so a payload built for another report would not match.
INSTANTIATE_TEST_SUITE_P(
    Meldungen, G410BestandKnopf,
    ::testing::Values(
        SMeldungFall{"house connections", &Ui_DVGWGasKonvert::Sende_BestandHA, &Ui_DVGWGasKonvert::Datum_BestandHA,
                     &gib_meldung_bestand_ha, "DVGWDatum_Bestand_HA;", "<BHA_SUS_CORPID>4711</BHA_SUS_CORPID>"},
        SMeldungFall{"pipelines up to 16 bar", &Ui_DVGWGasKonvert::Sende_BestandDsoLe16,
                     &Ui_DVGWGasKonvert::Datum_BestandDsoLe16, &gib_meldung_bestand_dso_le16,
                     "DVGWDatum_Bestand_DsoLe16;",
                     "<DSO_SUS_CORPID>4711</DSO_SUS_CORPID><DSO_JAHR>2018</DSO_JAHR>"
                     "<DSO_MOP_LE_100MBAR>6</DSO_MOP_LE_100MBAR>"},
        SMeldungFall{"pipelines above 16 bar", &Ui_DVGWGasKonvert::Sende_BestandDsoGt16,
                     &Ui_DVGWGasKonvert::Datum_BestandDsoGt16, &gib_meldung_bestand_dso_gt16,
                     "DVGWDatum_Bestand_DsoGt16;",
                     "<DSOGT16_SUS_CORPID>4711</DSOGT16_SUS_CORPID><DSOGT16_JAHR>2018</DSOGT16_JAHR>"
                     "<DSOGT16_MOP_GT_016BAR_LE_025BAR>20</DSOGT16_MOP_GT_016BAR_LE_025BAR>"},
        SMeldungFall{"gas installations", &Ui_DVGWGasKonvert::Sende_BestandGasTechnischeAnlagen,
                     &Ui_DVGWGasKonvert::Datum_BestandGasTechnischeAnlagen, &gib_meldung_bestand_gta,
                     "DVGWDatum_Bestand_GTA;",
                     "<BGA_SUS_CORPID>4711</BGA_SUS_CORPID><BGA_JAHR>2018</BGA_JAHR>"
                     "<BGA_BIO_KE_FLUESSIG_GAS>0</BGA_BIO_KE_FLUESSIG_GAS>"}));

// The user cancels while the service has not answered: no date.
TEST_F(G410BestandSenden, ACancelledSendLeavesTheDateEmpty)
{
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(200, "OK", kAngenommen); });
    // The answer is held back for five seconds so that the cancel arrives while the job is still
    // waiting.
    server.setze_verzoegerung_ms(5000);
    CGasDVGWKonvert& d = oeffne(server.adresse(QStringLiteral("/")));
    qint64 dauer = -1;
    QString text;
    // Has to be set up before the slot is called, because the slot blocks until the job dialog is
    // gone. It fills the text that is checked below.
    beim_abbruch<CDvgwSoap>(server, dauer, text);
    d.SendeBestandGasTechnischeAnlagen_slot();
    EXPECT_EQ(server.anzahl_anfragen(), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("#MeldeBestandGasTechnischeAnlagen"))) << text.toStdString();
    EXPECT_TRUE(d.fdatum_bestand_gta.isEmpty());
    EXPECT_TRUE(status().contains("DVGWDatum_Bestand_GTA;\n")) << status().constData();
    // A cancel is not a refusal by the portal, so no notice may appear.
    EXPECT_TRUE(fabgelehnt.isEmpty());
}

// A net of the report that breaks a DVGW rule: the notice names the year,
// nothing goes out, both dates stay empty. Also when it is the only net.
TEST_F(G410BestandSenden, ANetWithDvgwErrorsStopsTheReport)
{
    for (bool nur_der_fehlerhafte : {false, true}) {
        CGasNetze::loesche_alle();
        if (!nur_der_fehlerhafte) baue_bestandsnetze();
        baue_fehlerhaftes_bestandsnetz(2, "00002");
        // The first round has emptied two dates in the file. Writing it again gives the second
        // round the same start, and the new server likewise counts from zero.
        fordner->schreibe(QStringLiteral("DVGW_2018_0815_status.conf"), kAlterStatus);
        CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(200, "OK", kAngenommen); });
        CGasDVGWKonvert& d = oeffne(server.adresse(QStringLiteral("/")));
        QStringList texte;
        {
            // Answers the message box that would otherwise block the slot. The texts are copied
            // out before the object ends with the inner scope.
            CModalAntwort antwort;
            d.SendeBestandHA_slot();
            texte = antwort.texte();
        }
        // Exactly one notice, also in the round where the faulty net is the only one: the message
        // about a missing net must not follow.
        ASSERT_EQ(texte.size(), 1) << nur_der_fehlerhafte;
        EXPECT_TRUE(texte.first().startsWith(QStringLiteral("Mindestens ein Netz des Berichtsjahres meldet DVGW-Fehler!")))
            << texte.first().toStdString();
        EXPECT_TRUE(texte.first().endsWith(QStringLiteral("Bitte prüfen sie die Netze des Berichtsjahres 2018.")));
        EXPECT_EQ(server.anzahl_anfragen(), 0);
        EXPECT_TRUE(d.fdatum_bestand_ha.isEmpty());
        const QByteArray datei = status();
        EXPECT_TRUE(datei.contains("DVGWDatum_Bestand_HA;\n") && datei.contains("DVGWDatum_Status;\n"))
            << datei.constData();
        EXPECT_TRUE(dvgw_job_benutzer.isEmpty() && dvgw_job_kennwort.isEmpty()) << "no job left with the login";
        // The dialog ends before the server of this round does. The reference d is invalid from
        // here on.
        fdialog.reset();
    }
}

// No net of the year and operator (or a year that is no number): a report
// of zeros is refused and nothing goes out.
TEST_F(G410BestandSenden, NoNetOfTheYearSendsNothing)
{
    CHttpsTestServer server([&](const SHttpAnfrage&) { return http_antwort(200, "OK", kAngenommen); });
    CGasDVGWKonvert& d = oeffne(server.adresse(QStringLiteral("/")));
    // "2030" is a proper year without nets, "zwanzig" can't be read as a number. Both must end in
    // the same notice. The year is changed after opening, because oeffne() expects 2018.
    for (const char* jahr : {"2030", "zwanzig"}) {
        dvgw_jahr = CQString(jahr);
        // Four senders times two years give eight refused sends on one dialog, and the server must
        // still have seen no request afterwards.
        for (void (CGasDVGWKonvert::*slot)() :
             {&CGasDVGWKonvert::SendeBestandHA_slot, &CGasDVGWKonvert::SendeBestandDsoLe16bar_slot,
              &CGasDVGWKonvert::SendeBestandDsoGt16bar_slot, &CGasDVGWKonvert::SendeBestandGasTechnischeAnlagen_slot}) {
            QStringList texte;
            {
                CModalAntwort antwort;
                (d.*slot)();
                texte = antwort.texte();
            }
            ASSERT_EQ(texte.size(), 1) << jahr;
            EXPECT_TRUE(texte.first().contains(QStringLiteral("ist kein Gasnetz geladen")))
                << texte.first().toStdString();
            EXPECT_TRUE(texte.first().contains(QStringLiteral("Netzbetreiber 0815")));
        }
    }
    EXPECT_EQ(server.anzahl_anfragen(), 0);
    EXPECT_TRUE(d.fdatum_bestand_ha.isEmpty() && d.fdatum_bestand_gta.isEmpty());
    EXPECT_TRUE(dvgw_job_benutzer.isEmpty() && dvgw_job_kennwort.isEmpty());
}

}  // namespace
