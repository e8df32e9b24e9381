// The event lists read page by page, the event's PDF document and the
// deletion, against the loopback HTTPS server.
#include "tests/gas/dvgw/test_gasdvgw_lesen_hilfen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_ereignisliste.h"
#include "gas/evaluations/cgasauswertereignis_regeln.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/gui/allgemeinhilfen.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest/QTest>

using namespace orvesta::test;

namespace {

// Builds a list answer with anzahl items numbered from von on, so von 41 with anzahl 5 gives N1_41
// to N1_45. With anzahl 0 the loop does not run and the Result element stays empty. The prefix
// ns1: stands in the element names and also in the text of EHA_NAME, so a test can tell whether it
// is removed in both places.
QByteArray listenseite(const QByteArray& methode, int von, int anzahl)
{
    QByteArray s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "xmlns:ns1=\"urn:dvgw:g410\"><SOAP-ENV:Body><ns1:"
                   + methode + "Response><ns1:" + methode + "Result>";
    for (int i = von; i < von + anzahl; ++i)
        s += "<ns1:item><EHA_REFERNZNR>N1_" + QByteArray::number(i) + "</EHA_REFERNZNR><EHA_NAME>ns1:x</EHA_NAME></ns1:item>";
    s += "</ns1:" + methode + "Result></ns1:" + methode + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return s;
}

// A well-formed answer that the tests send with status 200; the refusal lies only in accepted
// being false. Neither the HTTP status nor the parsing can show it.
const QByteArray kAbgelehnt =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:XResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>false</accepted>"
    "<errorCode>E3</errorCode></return></ns:XResponse></soap:Body></soap:Envelope>";
const QByteArray kAngenommen =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ns:XResponse xmlns:ns=\"urn:dvgw:g410\"><return><accepted>true</accepted></return>"
    "</ns:XResponse></soap:Body></soap:Envelope>";
// A SOAP fault, sent by the tests with status 500. Unlike the plain HTTP 500 case, its body is
// valid SOAP.
const QByteArray kFehler =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Kein Zugriff</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

// Reads the page number out of the request body, so an answer can depend on the page asked for. A
// request without a page element gives -1.
int seite_der_anfrage(const SHttpAnfrage& a)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<page>(\\d+)</page>"))
                                          .match(QString::fromUtf8(a.rumpf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Google Test makes a new fixture object for each test, so portal, folder and recorded refusals
// start fresh. The server does not exist until starte is called, hence server() may only be used
// after that.
class DvgwEreignisse : public ::testing::Test {
protected:
    // A further call within a test replaces the server and its address in the settings, so the
    // request count starts again at zero. The loops over several cases rely on this.
    void starte(CHttpAntwortgeber antwortgeber) { fportal.starte(std::move(antwortgeber)); }
    std::unique_ptr<CGasDVGWKonvert> neuer_dialog()
    {
        // The login values are set after the dialog is built, so they hold whatever its
        // constructor did to these globals. Year 2023 and operator 4711 reappear in the requests
        // and file names checked below.
        auto d = std::make_unique<CGasDVGWKonvert>(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
        CDvgwPortal::melde_an("2023");
        return d;
    }
    // Must agree with the year and operator set in neuer_dialog; a different login there would
    // make the checks for a missing file pass for the wrong reason.
    QString listendatei() const { return fordner->pfad(QStringLiteral("GAS_2023_4711_ereignisse_HAL.xml")); }

    CDvgwPortal fportal;
    // Points into fportal, which owns the folder. It has to be declared after fportal, because
    // members are initialised in the order of declaration.
    CDvgwOrdner* fordner = &fportal.ordner();
    CHttpsTestServer* server() { return &fportal.server(); }
};

}  // namespace

// The same number means different kinds in different operations. Kind 2 is the GTA list and the
// GasTechnischeAnlage document, but for a deletion it is the Kundenanlage, so a number must not be
// carried over from reading to deleting.
TEST(DvgwEreignisArten, EachOperationNumbersItsKinds)
{
    EXPECT_EQ(gib_dvgw_listenart(1).methode, QStringLiteral("LeseKundenanlage"));
    EXPECT_EQ(gib_dvgw_listenart(2).kennung, QStringLiteral("GTA"));
    EXPECT_EQ(gib_dvgw_listenart(7).bericht, QStringLiteral("Lese Ereignisse Technische Anlage"));
    EXPECT_EQ(gib_dvgw_pdfart(1).methode, QStringLiteral("LeseEreignisKundenanlagePdf"));
    EXPECT_EQ(gib_dvgw_pdfart(2).kennung, QStringLiteral("LeseEreignisGasTechnischeAnlagePdfResult"));
    EXPECT_EQ(gib_dvgw_loeschart(1).methode, QStringLiteral("LoescheEreignisGastechnischeAnlage"));
    EXPECT_EQ(gib_dvgw_loeschart(2).bericht, QStringLiteral("Lösche Ereignis Kundenanlage"));
}

TEST(DvgwEreignisSeite, LaterPagesLoseTheirFrameAndPrefixes)
{
    const QByteArray seite = listenseite("LeseHausanschluss", 1, 2);
    // As first page the text keeps the XML declaration and the opening tags but ends right after
    // the last item, which leaves it open for the items of later pages.
    const QString erste = kuerze_dvgw_ereignisseite(seite, QStringLiteral("LeseHausanschluss"), true);
    EXPECT_TRUE(erste.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope ")));
    EXPECT_TRUE(erste.endsWith(QStringLiteral("<EHA_NAME>x</EHA_NAME></item>"))) << erste.toStdString();
    EXPECT_FALSE(erste.contains(QStringLiteral("ns1:"))) << "also inside text values";
    // The same bytes as a later page shrink to the bare items, ready to be appended.
    const QString zweite = kuerze_dvgw_ereignisseite(seite, QStringLiteral("LeseHausanschluss"), false);
    EXPECT_EQ(zweite, QStringLiteral("<item><EHA_REFERNZNR>N1_1</EHA_REFERNZNR><EHA_NAME>x</EHA_NAME></item>"
                                     "<item><EHA_REFERNZNR>N1_2</EHA_REFERNZNR><EHA_NAME>x</EHA_NAME></item>"));
    EXPECT_EQ(zaehle_dvgw_ereignisse_der_seite(seite), 2);
    // Unreadable XML counts as zero events instead of raising an error.
    EXPECT_EQ(zaehle_dvgw_ereignisse_der_seite("<kaputt"), 0);
}

// A page holds 20 events, and a page with fewer ends the reading. 45 events come as 20, 20 and 5,
// so three requests; 3 events need one. With exactly 20 the first page is full, so a second
// request is needed, which brings back an empty page.
TEST_F(DvgwEreignisse, PagesAreReadUntilOneIsNotFullAndJoinedIntoOneDocument)
{
    struct SFall {
        int gesamt;
        int anfragen;
    } faelle[] = {{45, 3}, {20, 2}, {3, 1}};
    for (const SFall& f : faelle) {
        starte([&](const SHttpAnfrage& a) {
            const int seite = seite_der_anfrage(a);
            const int von = (seite - 1) * 20 + 1;
            // For 45 events page 3 starts at 41 and gets 45 - 41 + 1 = 5 items. For 20 events page
            // 2 starts at 21 and gets 0. The upper bound keeps a page at 20.
            const int anzahl = qBound(0, f.gesamt - von + 1, 20);
            return http_antwort(200, "OK", listenseite("LeseHausanschluss", von, anzahl));
        });
        auto d = neuer_dialog();
        d->LeseHausanschluss_slot();
        // Stops the test on a wrong count, since the loop below indexes the recorded requests up
        // to f.anfragen.
        ASSERT_EQ(server()->anzahl_anfragen(), f.anfragen) << f.gesamt;
        for (int i = 0; i < f.anfragen; ++i) {
            const QByteArray rumpf = server()->anfragen()[i].rumpf;
            EXPECT_TRUE(rumpf.contains("LeseHausanschluss")) << rumpf.constData();
            EXPECT_TRUE(rumpf.contains("<jahr>2023</jahr>")) << rumpf.constData();
            EXPECT_TRUE(rumpf.contains("<page>" + QByteArray::number(i + 1) + "</page>")) << rumpf.constData();
        }
        const QString text = QString::fromUtf8(fordner->lies(QStringLiteral("GAS_2023_4711_ereignisse_HAL.xml")));
        // All items have to be there while declaration, envelope and result element occur once,
        // which shows that later pages were added without their frame.
        EXPECT_EQ(text.count(QStringLiteral("<item>")), f.gesamt);
        EXPECT_EQ(text.count(QStringLiteral("<?xml")), 1);
        EXPECT_EQ(text.count(QStringLiteral("<SOAP-ENV:Envelope")), 1);
        EXPECT_EQ(text.count(QStringLiteral("<LeseHausanschlussResult>")), 1);
        EXPECT_TRUE(text.endsWith(QStringLiteral("</LeseHausanschlussResult></LeseHausanschlussResponse>"
                                                 "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n")));
        // The closing angle bracket belongs to the search text, as N1_1 alone would also match
        // N1_10 and its neighbours.
        EXPECT_TRUE(text.indexOf(QStringLiteral("N1_1<")) < text.indexOf(QStringLiteral("N1_") + QString::number(f.gesamt) + QLatin1Char('<')));
        QtSoapMessage gelesen;
        EXPECT_TRUE(gelesen.setContent(text.toUtf8())) << "the joined document is one SOAP message";
        EXPECT_EQ(gelesen.returnValue().count(), f.gesamt);
        // Removed so that the next case cannot pass on the file of the previous one.
        QFile::remove(listendatei());
    }
    EXPECT_TRUE(fportal.abgelehnt().isEmpty());
}

// The first page is full with 20 items, which forces the second request. Its refusal also discards
// the events already read, so no partial list reaches the folder.
TEST_F(DvgwEreignisse, ARefusedSecondPageWritesNoFile)
{
    starte([&](const SHttpAnfrage& a) {
        if (seite_der_anfrage(a) == 1) return http_antwort(200, "OK", listenseite("LeseHausanschluss", 1, 20));
        return http_antwort(200, "OK", kAbgelehnt);
    });
    auto d = neuer_dialog();
    d->lese_ereignisse(0);
    EXPECT_EQ(server()->anzahl_anfragen(), 2);
    EXPECT_FALSE(QFile::exists(listendatei()));
    // The portal records only the title of a refusal, so the title is what is compared here.
    EXPECT_EQ(fportal.abgelehnt(), QStringList{QStringLiteral("Sende Lese Ereignisse Hausanschluss")});
}

TEST_F(DvgwEreignisse, AnEmptyFirstPageSaysSoAndWritesNothing)
{
    starte([&](const SHttpAnfrage&) { return http_antwort(200, "OK", listenseite("LeseKundenanlage", 1, 0)); });
    auto d = neuer_dialog();
    // Has to exist before the slot is called: the message box is modal, and the timer of the
    // catcher closes it while the call is still running.
    CFensterFaenger<QMessageBox> boxen([](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Es sind keine Daten vorhanden !!"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Lese Ereignisse Kundenanlage"));
    });
    d->LeseKundenanlage_slot();
    EXPECT_EQ(boxen.anzahl(), 1);
    EXPECT_FALSE(QFile::exists(fordner->pfad(QStringLiteral("GAS_2023_4711_ereignisse_KUA.xml"))));
    EXPECT_TRUE(fportal.abgelehnt().isEmpty()) << "an empty result is no refusal";
}

namespace {

// Puts the content unchanged between the result tags. Callers pass Base64 text, or nothing at all
// for an answer without a document.
QByteArray pdfantwort(const QByteArray& inhalt)
{
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
           "<LeseEreignisHausanschlussPdfResponse><LeseEreignisHausanschlussPdfResult>"
           + inhalt + "</LeseEreignisHausanschlussPdfResult></LeseEreignisHausanschlussPdfResponse>"
                      "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Swaps the configured PDF viewer for the lifetime of the object and puts the old one back in the
// destructor, so the setting does not leak into later tests even when an ASSERT leaves the test
// early.
class CPdfBetrachter {
public:
    explicit CPdfBetrachter(const QString& programm)
    {
        oeffne_dokument(CQString());  // registers the setting
        fvariable = &dvgw_variable("/Privat/pdfReader");
        // Kept before the new value is set, as the destructor needs it.
        fvorher = fvariable->gib_qwert();
        fvariable->setze_qwert(CQString(programm));
    }
    ~CPdfBetrachter() { fvariable->setze_qwert(fvorher); }

private:
    CQStringSteuer* fvariable = nullptr;
    CQString fvorher;
};

}  // namespace

TEST_F(DvgwEreignisse, ThePdfIsDecodedSavedAndOpened)
{
    static const char inhalt[] = "%PDF-1.4\n\x01\x02\xff binary\n%%EOF";
    // The length leaves out the closing zero byte of the literal. Bytes such as 0xff are not valid
    // UTF-8, so a detour through a text conversion would show up in the comparison with the saved
    // file.
    const QByteArray pdf(inhalt, sizeof inhalt - 1);
    starte([&](const SHttpAnfrage&) { return http_antwort(200, "OK", pdfantwort(pdf.toBase64())); });
    const QString ziel = fordner->pfad(QStringLiteral("geoeffnet.txt"));
    // The viewer is a small script that writes its first argument into ziel; that way the test
    // learns which path was opened.
    CPdfBetrachter betrachter(schreibe_aufzeichner(fordner->pfad(), QStringLiteral("betrachter.sh"), ziel));
    auto d = neuer_dialog();
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    bool gefunden = false;
    d->lese_ereignis_pdf(0, &s, gefunden);
    EXPECT_TRUE(gefunden);
    ASSERT_EQ(server()->anzahl_anfragen(), 1);
    const QByteArray rumpf = server()->anfragen().first().rumpf;
    EXPECT_TRUE(rumpf.contains("LeseEreignisHausanschlussPdf"));
    EXPECT_TRUE(rumpf.contains("<jahr>2023</jahr>"));
    // The reference number is taken from the same function the application offers, and must turn
    // up both in the request and in the name of the saved file.
    const QString referenz = QString(gas_dvgw_ereignis::gib_referenznummer(s));
    EXPECT_TRUE(rumpf.contains("<referenzNr>" + referenz.toUtf8() + "</referenzNr>")) << rumpf.constData();
    const QString datei = QStringLiteral("GAS_2023_4711_") + referenz + QStringLiteral(".pdf");
    EXPECT_EQ(fordner->lies(datei), pdf);
    // The script runs as a process of its own and may still be busy when the call has returned, so
    // the test polls every 20 ms for up to 10 seconds.
    QElapsedTimer uhr;
    uhr.start();
    while (!QFile::exists(ziel) && uhr.elapsed() < 10000) QTest::qWait(20);
    EXPECT_EQ(fordner->lies(QStringLiteral("geoeffnet.txt")), fordner->pfad(datei).toUtf8());
}

// Four ways of failing share one dialog, with a new server for each. Only a valid answer with an
// empty document brings up a message box.
TEST_F(DvgwEreignisse, AFailedDocumentReadIsNeverASuccess)
{
    struct SFall {
        const char* name;
        int status;
        QByteArray rumpf;
        bool gemeldet;  // a message box of the read itself
    } faelle[] = {
        {"not SOAP", 200, "<SOAP-ENV:Envelope><kaputt", false},  // the job log tells
        {"no document", 200, pdfantwort(""), true},
        {"SOAP fault", 500, kFehler, false},
        {"HTTP 500", 500, "Internal Server Error", false},
    };
    auto d = neuer_dialog();
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    for (const SFall& f : faelle) {
        starte([&](const SHttpAnfrage&) { return http_antwort(f.status, "X", f.rumpf); });
        CFensterFaenger<QMessageBox> boxen([](QMessageBox&) {});
        // Starts as true so that the check proves the call itself sets it to false.
        bool gefunden = true;
        d->lese_ereignis_pdf(0, &s, gefunden);
        EXPECT_FALSE(gefunden) << f.name;
        EXPECT_EQ(boxen.anzahl(), f.gemeldet ? 1 : 0) << f.name;
        EXPECT_TRUE(QDir(fordner->pfad()).entryList({QStringLiteral("*.pdf")}).isEmpty()) << f.name;
    }
}

// The document arrives and is saved, yet the result is false because the viewer cannot be started.
// Saving therefore comes before opening, and a failed opening does not remove the file.
TEST_F(DvgwEreignisse, AViewerThatCannotStartIsReported)
{
    starte([&](const SHttpAnfrage&) { return http_antwort(200, "OK", pdfantwort(QByteArray("%PDF").toBase64())); });
    CPdfBetrachter betrachter(QStringLiteral("/nicht/da/leser"));
    auto d = neuer_dialog();
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    QStringList texte;
    CFensterFaenger<QMessageBox> boxen([&](QMessageBox& box) { texte << box.text(); });
    bool gefunden = true;
    d->lese_ereignis_pdf(0, &s, gefunden);
    EXPECT_FALSE(gefunden);
    // Guards the access to texte[0] and shows that exactly one box appeared.
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte[0], QStringLiteral("Der PDF Viewer\n\n/nicht/da/leser\n\nkonnte nicht gestartet werden !\n"
                                       "Bitte prüfen Sie, ob das Programm am angegebenen Ort existiert."));
    EXPECT_EQ(QDir(fordner->pfad()).entryList({QStringLiteral("*.pdf")}).size(), 1) << "the file stays";
}

// Status 200 alone is not enough for success: a refusal and a body that is not SOAP also come with
// 200 and must give false.
TEST_F(DvgwEreignisse, ADeletionIsTrueOnlyWhenAccepted)
{
    struct SFall {
        const char* name;
        int status;
        QByteArray rumpf;
        bool geloescht;
    } faelle[] = {
        {"accepted", 200, kAngenommen, true},
        {"refused", 200, kAbgelehnt, false},
        {"SOAP fault", 500, kFehler, false},
        {"not SOAP", 200, "<html>", false},
    };
    auto d = neuer_dialog();
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    for (const SFall& f : faelle) {
        starte([&](const SHttpAnfrage&) { return http_antwort(f.status, "X", f.rumpf); });
        // Kind 1 is the Gastechnische Anlage in the numbering of deletions, which the method name
        // in the request confirms.
        EXPECT_EQ(d->loesche_ereignis(1, &s), f.geloescht) << f.name;
        ASSERT_EQ(server()->anzahl_anfragen(), 1);
        const QByteArray rumpf = server()->anfragen().first().rumpf;
        EXPECT_TRUE(rumpf.contains("LoescheEreignisGastechnischeAnlage")) << rumpf.constData();
        EXPECT_TRUE(rumpf.contains("<referenzNr>")) << rumpf.constData();
    }
}

// The first look-up is refused, the second finds the event, and the deletion then uses the kind
// that was found.
TEST_F(DvgwEreignisse, TheDeletionLooksForTheEventKindByKindAndClearsTheSendDate)
{
    QList<QByteArray> methoden;
    starte([&](const SHttpAnfrage& a) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<m:(\\w+) ")).match(QString::fromUtf8(a.rumpf));
        methoden << m.captured(1).toUtf8();
        // Has to be tested before the general check for Lese below, which would otherwise refuse
        // this look-up as well.
        if (methoden.last() == "LeseEreignisGasTechnischeAnlage")
            return http_antwort(200, "OK", "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                           "<soap:Body><ns:R xmlns:ns=\"urn:dvgw:g410\"><return><EGA_JAHR>2023</EGA_JAHR>"
                                           "</return></ns:R></soap:Body></soap:Envelope>");
        if (methoden.last().startsWith("Lese")) return http_antwort(200, "OK", kAbgelehnt);
        return http_antwort(200, "OK", kAngenommen);
    });
    auto d = neuer_dialog();
    ASSERT_TRUE(schreibe_dvgw_benutzer(nullptr, CQString("4711"), CQString("nb"), CQString("pw")));
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    CZeitVDN gemeldet;
    // A valid send date is needed first; otherwise the later check for an invalid one would prove
    // nothing.
    gemeldet.setze_jetzt();
    s.setze_zeit(e_gs_v_mdvgw, gemeldet);
    d->loesche_dvgw_ereignis(&s);
    // The exact list also shows that the search stops at the first hit: no look-up follows the
    // Gastechnische Anlage.
    EXPECT_EQ(methoden, (QList<QByteArray>{"LeseEreignisHausanschluss", "LeseEreignisGasTechnischeAnlage",
                                           "LoescheEreignisGastechnischeAnlage"}));
    EXPECT_TRUE(s.gib_zeit(e_gs_v_mdvgw).ist_ungueltig());
    EXPECT_TRUE(fportal.abgelehnt().isEmpty()) << "the look-up shows nothing";
}
