#include "foundation/gui/certificateinfo.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "tests/foundation/gui/netz_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using netztest::CTestServer;

class ZertifikatInfo : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ca = netztest::erzeuge(fverz.qpfad(), "ca", "/CN=Wurzel/O=Pruefstelle/C=DE", nullptr, "1", true);
        zwischen = netztest::erzeuge(fverz.qpfad(), "zw", "/CN=Zwischen/O=Pruefstelle", &ca, "300", true);
        blatt = netztest::erzeuge(fverz.qpfad(), "blatt",
                                  "/CN=127.0.0.1/O=Netz AG/ST=Bayern/L=Hof", &zwischen,
                                  "16", false);
        ASSERT_FALSE(blatt.zertifikat.isNull());
        ASSERT_FALSE(zwischen.zertifikat.isNull());
    }
    void TearDown() override { CQNetworkAccessManager::setze_zeitablauf_ms(10000); }

    static QStringList eintraege(QListWidget* liste)
    {
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i) texte << liste->item(i)->text();
        return texte;
    }

    netztest::SZertifikat ca, zwischen, blatt;
};

TEST_F(ZertifikatInfo, BeschreibungMitEchtemAlgorithmusUndSeriennummer)
{
    const QStringList zeilen = gib_zertifikatstext(blatt.zertifikat);
    ASSERT_EQ(zeilen.size(), 22);
    EXPECT_EQ(zeilen[0], "Ausgestellt für");
    EXPECT_EQ(zeilen[1], "  Allgemeiner Name (CN): 127.0.0.1");
    EXPECT_EQ(zeilen[2], "  Organisation (O): Netz AG");
    EXPECT_EQ(zeilen[3], "  Organisationseinheit (OU): ");
    EXPECT_EQ(zeilen[4], "  Staat (C): ");
    EXPECT_EQ(zeilen[5], "  Provinz (ST): Bayern");
    EXPECT_EQ(zeilen[6], "  Ort (L): Hof");
    EXPECT_EQ(zeilen[8], "  Allgemeiner Name (CN): Zwischen");
    EXPECT_EQ(zeilen[11], "  Land (C): ");
    EXPECT_EQ(zeilen[14], "Validität");
    // Serial 16 is 0x10: Qt's hex text, not read again as a decimal number.
    EXPECT_EQ(zeilen[17], "  Seriennummer: " + QString::fromLatin1(blatt.zertifikat.serialNumber()));
    EXPECT_TRUE(zeilen[17].endsWith("10")) << zeilen[17].toStdString();
    EXPECT_EQ(zeilen[18], "  Version: " + QString::fromLatin1(blatt.zertifikat.version()));
    EXPECT_EQ(zeilen[19], "  Zertifikat zurückgezogen: nein");
    EXPECT_EQ(zeilen[20], "Algorithmus: EC");
    EXPECT_EQ(zeilen[21], " ");
    EXPECT_TRUE(gib_zertifikatstext(QSslCertificate()).isEmpty());
}

TEST_F(ZertifikatInfo, KetteMitDreiZeilen)
{
    CertificateInfo dialog(nullptr);
    dialog.zeige_zertifikatskette({blatt.zertifikat, zwischen.zertifikat, ca.zertifikat});
    Ui::CertificateInfo* ui = dialog.gib_ui();
    EXPECT_EQ(eintraege(ui->certificationPathView),
              QStringList({"Netz AG (127.0.0.1)", "Aussteller: Pruefstelle (Zwischen)",
                           "Aussteller: Pruefstelle (Wurzel)"}));
    EXPECT_EQ(ui->certificationPathView->currentRow(), 0);
    EXPECT_EQ(eintraege(ui->certificateInfoView), gib_zertifikatstext(blatt.zertifikat));
    ui->certificationPathView->setCurrentRow(2);
    EXPECT_EQ(eintraege(ui->certificateInfoView), gib_zertifikatstext(ca.zertifikat));
    QMetaObject::invokeMethod(&dialog, "updateCertificateInfo", Q_ARG(int, -1));
    EXPECT_EQ(ui->certificateInfoView->count(), 0);
}

TEST_F(ZertifikatInfo, FormUndTitel)
{
    CertificateInfo dialog(nullptr);
    EXPECT_EQ(dialog.objectName(), "CertificateInfo");
    EXPECT_EQ(dialog.windowTitle(), "Zeige Informationen zum Zertifikat");
    EXPECT_EQ(dialog.gib_ui()->groupBox->title(), "Zertifikatshierarchie");
    EXPECT_EQ(dialog.gib_ui()->groupBox_2->title(), "Zertifikat Informationen");
    EXPECT_EQ(dialog.gib_ui()->url_label->text(), "TextLabel");
}

TEST_F(ZertifikatInfo, KlartextSeiteGibtKeinZertifikat)
{
    CTestServer server(
        [](const QByteArray&) { return netztest::http_antwort(200, "OK", "seite"); });
    CertificateInfo dialog(nullptr);
    ASSERT_TRUE(dialog.starte_abfrage(QUrl(server.basis() + "/")));
    QSignalSpy spion(dialog.gib_antwort(), &QNetworkReply::finished);
    ASSERT_TRUE(spion.wait(10000));
    const QStringList texte = eintraege(dialog.gib_ui()->certificateInfoView);
    ASSERT_GE(texte.size(), 5);
    EXPECT_EQ(texte[0], "Zerifikatdaten werden ermittelt");
    EXPECT_EQ(texte[1], "URL: " + server.basis() + "/");
    EXPECT_EQ(texte[2], "\n-- Bitte warten --");
    EXPECT_EQ(texte[3], "\n");
    EXPECT_EQ(texte.last(), "Kein Zertifikat verfügbar!");
    EXPECT_EQ(dialog.gib_ui()->url_label->text(), server.basis() + "/");
}

TEST_F(ZertifikatInfo, ServerOhneAntwortZeigtKetteNachZeitablauf)
{
    netztest::CCaImStandard vertrauen(ca.zertifikat);
    CTestServer server([](const QByteArray&) { return QByteArray(); },
                       {blatt.zertifikat, zwischen.zertifikat}, blatt.schluessel);
    CQNetworkAccessManager::setze_zeitablauf_ms(500);
    CertificateInfo dialog(nullptr);
    ASSERT_TRUE(dialog.starte_abfrage(QUrl("HTTPS" + server.basis().mid(5) + "/")));
    QSignalSpy spion(dialog.gib_antwort(), &QNetworkReply::finished);
    ASSERT_TRUE(spion.wait(10000));
    EXPECT_TRUE(dialog.gib_manager()->gib_fehlerliste().isEmpty());
    EXPECT_GE(dialog.gib_ui()->certificationPathView->count(), 2);
    EXPECT_EQ(dialog.gib_ui()->certificationPathView->item(0)->text(), "Netz AG (127.0.0.1)");
    EXPECT_EQ(eintraege(dialog.gib_ui()->certificateInfoView), gib_zertifikatstext(blatt.zertifikat));
}

}  // namespace
