// Answers of the DVGW route: one value, the transaction number, the verdict
// with its rejection box, and the stored answer file.
#include "gas/bna/gasbna_antwort.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "tests/support/modalantwort.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using orvesta::test::beim_zeigen;

namespace {

// The elements are placed directly under the method element. The ns1 prefix is declared there, so
// they may use it; without a prefix they belong to no namespace, as no default one is declared.
QByteArray antwort(const QByteArray& elemente, const QByteArray& methode = "ErgebnisPruefungResponse")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
           "<ns1:" + methode + " xmlns:ns1=\"urn:vugas\">" + elemente + "</ns1:" + methode +
           "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// A fault with a nested detail: it has no transaction number, and its detail lies one level deeper
// than the code and the text.
const QByteArray kFault =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
    "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Kaputt</faultstring>"
    "<detail><grund>voll</grund></detail></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";

TEST(GasBNAAntwort, AntwortwertIstDasErsteDirekteKind)
{
    // The prefix is ignored and the first match wins, so T-1 is returned and not T-2. The count 9
    // comes first in the text but lies inside Paket, so the direct child with 3 is the answer.
    const QByteArray a = antwort("<ns1:TransNr>T-1</ns1:TransNr><TransNr>T-2</TransNr>"
                                 "<Paket><AnzahlUnterbrechungen>9</AnzahlUnterbrechungen></Paket>"
                                 "<AnzahlUnterbrechungen>3</AnzahlUnterbrechungen>");
    EXPECT_EQ(QString(gib_trans_nr(a)), QStringLiteral("T-1"));
    EXPECT_EQ(QString(gib_antwortwert(a, CQString("AnzahlUnterbrechungen"))), QStringLiteral("3"));
    // An element that only holds other elements has no value of its own. Names are compared with
    // their case, so transnr finds nothing.
    EXPECT_TRUE(gib_antwortwert(a, CQString("Paket")).isEmpty());
    EXPECT_TRUE(gib_antwortwert(a, CQString("transnr")).isEmpty());
    // A fault, a page that is not SOAP and an empty answer all give an empty string, so a caller
    // has to test for that before using the number.
    EXPECT_TRUE(gib_trans_nr(kFault).isEmpty());
    EXPECT_TRUE(gib_trans_nr("<html>kein SOAP</html>").isEmpty());
    EXPECT_TRUE(gib_trans_nr(QByteArray()).isEmpty());
}

struct SCode {
    const char* code;
    bool akzeptiert;
};

class Meldungscode : public ::testing::TestWithParam<SCode> {};

TEST_P(Meldungscode, NurHundertBisHundertacht)
{
    // The flag starts as the opposite of the expected result, so a call that leaves it untouched
    // fails in every case.
    bool ja = !GetParam().akzeptiert;
    gib_ablehnungstext(antwort(QByteArray("<Meldungscode>") + GetParam().code + "</Meldungscode>"), &ja);
    EXPECT_EQ(ja, GetParam().akzeptiert);
}

// 100 and 108 are the inclusive limits, 99 and 109 their outer neighbours. " 100" shows that
// blanks are not trimmed away, "1000" that a matching beginning is not enough, and an empty code
// counts as a rejection.
INSTANTIATE_TEST_SUITE_P(Codes, Meldungscode,
                         ::testing::Values(SCode{"100", true}, SCode{"104", true}, SCode{"108", true},
                                           SCode{"109", false}, SCode{"99", false}, SCode{" 100", false},
                                           SCode{"1000", false}, SCode{"", false}));

TEST(GasBNAAntwort, AblehnungstextListetDieElemente)
{
    bool ja = true;
    const CQString text =
        gib_ablehnungstext(antwort("<Meldungscode>200</Meldungscode><Meldung>Fehler</Meldung>"), &ja);
    EXPECT_FALSE(ja);
    // Each element gives "name:value" and two line breaks, and the closing sentence brings one
    // more in front. That makes three breaks between "Fehler" and the sentence.
    EXPECT_EQ(QString(text), QStringLiteral("Meldungscode:200\n\nMeldung:Fehler\n\n\n"
                                            "Die gesendeten Daten wurden NICHT akzeptiert!!\n"));
    // A code inside a nested structure is not seen; other elements never
    // withdraw an acceptance.
    gib_ablehnungstext(antwort("<Ergebnis><Meldungscode>100</Meldungscode></Ergebnis>"), &ja);
    EXPECT_FALSE(ja);
    EXPECT_TRUE(gib_ablehnungstext(antwort("<Meldungscode>100</Meldungscode><Meldungscode>500</Meldungscode>"), &ja)
                    .isEmpty());
    // The flag was still false from the nested case, so true must come from the last call.
    EXPECT_TRUE(ja);
}

TEST(GasBNAAntwort, KeineSoapAntwortUndFaultSindAbgelehnt)
{
    bool ja = true;
    // Without elements to list only the closing sentence with its leading line break is left. An
    // answer with an empty method element gives the same text.
    EXPECT_EQ(QString(gib_ablehnungstext("<html>502 Bad Gateway</html>", &ja)),
              QStringLiteral("\nDie gesendeten Daten wurden NICHT akzeptiert!!\n"));
    EXPECT_FALSE(ja);
    EXPECT_EQ(QString(gib_ablehnungstext(antwort(""), &ja)),
              QStringLiteral("\nDie gesendeten Daten wurden NICHT akzeptiert!!\n"));
    EXPECT_FALSE(ja);
    // For a fault the detail element itself is not listed but its child is, which gives
    // "grund:voll".
    EXPECT_EQ(QString(gib_ablehnungstext(kFault, &ja)),
              QStringLiteral("faultcode:SOAP-ENV:Server\n\nfaultstring:Kaputt\n\ngrund:voll\n\n\n"
                             "Die gesendeten Daten wurden NICHT akzeptiert!!\n"));
    EXPECT_FALSE(ja);
}

TEST(GasBNAAntwort, AbgelehnteAntwortZeigtDieBox)
{
    QString gezeigt;
    QString titelzeile;
    // The handler has to be registered before pruefe_antwort(), because the modal box blocks that
    // call until reject() closes it. The texts are copied into locals so that they can be checked
    // after the box has closed. A missing widget gives an empty text and a failed check instead of
    // a crash.
    beim_zeigen<CCMessageBox>([&](CCMessageBox& box) {
        gezeigt = box.ftextview ? box.ftextview->toPlainText() : QString();
        titelzeile = box.ftitel ? box.ftitel->text() : QString();
        EXPECT_EQ(box.windowTitle(), QString(gib_programmname()));
        EXPECT_TRUE(box.isModal());
        box.reject();
    });
    EXPECT_FALSE(pruefe_antwort(antwort("<Meldungscode>200</Meldungscode>"), CQString("VuGas (BNetzA Daten nach Paragraph 52)")));
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Meldungscode:200"))) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Die gesendeten Daten wurden NICHT akzeptiert!!")));
    // The caller passes only the name of the transfer; the box puts "Sende " in front of it.
    EXPECT_TRUE(titelzeile.contains(QStringLiteral("Sende VuGas (BNetzA Daten nach Paragraph 52)")))
        << titelzeile.toStdString();
}

TEST(GasBNAAntwort, AkzeptierteAntwortZeigtNichts)
{
    // A box would block the test until the timeout.
    EXPECT_TRUE(pruefe_antwort(antwort("<TransNr>1</TransNr><Meldungscode>101</Meldungscode>"), CQString("T")));
}

TEST(GasBNAAntwort, SpeichertUnterDemGegebenenNamen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The umlauts show that the bytes of the answer reach the file unchanged.
    const QByteArray a = antwort("<Meldung>Grüße</Meldung>");
    // With an empty name the file is called Webclient_Response.xml. A given name, as in the second
    // call, is used with .xml added.
    ASSERT_TRUE(speichere_antwort(a, CQString("T"), CQString(ordner.path()), false, CQString("dvgw_webclient.xsl"),
                                  CQString()));
    QFile standard(ordner.filePath(QStringLiteral("Webclient_Response.xml")));
    ASSERT_TRUE(standard.open(QIODevice::ReadOnly));
    // The stored file is the answer plus one line break, so it is not byte-identical to what was
    // received.
    EXPECT_EQ(standard.readAll(), a + '\n');
    ASSERT_TRUE(speichere_antwort("neu", CQString("T"), CQString(ordner.path()), false, CQString("x.xsl"),
                                  CQString("GAS_2024_42_dvgwdaten")));
    QFile benannt(ordner.filePath(QStringLiteral("GAS_2024_42_dvgwdaten.xml")));
    ASSERT_TRUE(benannt.open(QIODevice::ReadOnly));
    EXPECT_EQ(benannt.readAll(), QByteArray("neu\n"));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("GAS_2024_42_dvgwdaten.html"))));
}

TEST(GasBNAAntwort, NichtSchreibbarMeldetUndSchreibtNichts)
{
    QTemporaryDir ordner;
    // The subfolder is not created, neither here nor by the call, so opening the file in it fails.
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt"));
    QString text;
    beim_zeigen<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.accept();
    });
    // The fourth argument is true here, unlike in the test before, and there is still no HTML
    // file: a failed write ends the work before that step.
    EXPECT_FALSE(speichere_antwort("x", CQString("Titel"), CQString(fehlt), true, CQString("x.xsl"), CQString()));
    // Only the beginning is compared, since the reason after the colon is not fixed by the test.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Speichern in Datei %1/Webclient_Response.xml nicht möglich: ").arg(fehlt)))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(fehlt + QStringLiteral("/Webclient_Response.html")));
}

}  // namespace
