// The district-heating XML reports: file names of the fault report, the work record
// and the network report, the style sheet reference by report method, and a
// missing template reported on the protocol page.
#include "fernwaerme/forms/cfwxmlbericht.h"
#include "tests/fernwaerme/forms/fw_formular_testhilfen.h"
#include "tests/sektor/sektor_berichtstesthilfen.h"
#include "tests/support/logmitschnitt.h"

#include "evaluations/cgbrowser.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace orvesta::test {
namespace {

class FWXmlBericht : public FWFormularTest {
protected:
    void SetUp() override
    {
        FWFormularTest::SetUp();
        falter_ordner = gib_arbeitsverzeichnis_dir().absolutePath();
        falte_methode = gib_sv_methode_xml_bericht().gib_wert();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        gib_sv_methode_xml_bericht().setze_wert(2);
    }
    void TearDown() override
    {
        schliesse_berichtsfenster();
        gib_sv_methode_xml_bericht().setze_wert(falte_methode);
        setze_arbeitsverzeichnis(CQString(falter_ordner));
        FWFormularTest::TearDown();
    }
    void vorlage(const char* name)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(name),
                                fverz.qpfad(QLatin1String(name))));
    }
    bool gibt(const char* name) const { return QFileInfo::exists(fverz.qpfad(QLatin1String(name))); }

    QString falter_ordner;
    unsigned falte_methode = 2;
    CXmlTestDienste fdienste;
};

TEST_P(FWXmlBericht, ArbeitsnachweisSchreibtDieDateienDesStoerungsberichts)
{
    vorlage("arbeitsbericht_fernwaerme.xsl");
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    QPointer<CFWXmlBericht> b = new CFWXmlBericht(nullptr, CQString("Arbeitsnachweis"));
    b->zeige_stoerungsbericht(s.get(), CQString("arbeitsbericht_fernwaerme.xsl"), CQString("Arbeitsnachweis Fernwärme"));
    EXPECT_TRUE(gibt(".arbeitsbericht_fernwaerme.xsl"));
    EXPECT_TRUE(gibt(".fernwaermestoerungbericht.xml"));
    EXPECT_EQ(gib_xsl_verweis(fverz.qpfad(QStringLiteral(".fernwaermestoerungbericht.xml"))),
              QStringLiteral("./.arbeitsbericht_fernwaerme.xsl"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_ueberschrift()), QStringLiteral("Arbeitsnachweis Fernwärme"));
    EXPECT_TRUE(QString(b->gib_htmldatei()).endsWith(QStringLiteral("/.fernwaermestoerungbericht.html")));
    delete b;

    // Empty template and caption: the defaults.
    vorlage("fernwaermestoerung.xsl");
    b = new CFWXmlBericht(nullptr, CQString("Bericht"));
    b->zeige_stoerungsbericht(s.get(), CQString(), CQString());
    EXPECT_TRUE(gibt(".fernwaermestoerung.xsl"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_ueberschrift()), QStringLiteral("Störungsbericht"));
    delete b;
}

TEST_P(FWXmlBericht, NimmtDenDokumentenordnerUndDenAnwender)
{
    const CQString vorher = gib_sv_fernwaerme_docuploadfolder().gib_qwert();
    gib_sv_fernwaerme_docuploadfolder().setze_qwert(CQString("/srv/fw/dokumente"));
    CFWXmlBericht b(nullptr, CQString("Bericht"));
    EXPECT_EQ(QString(b.gib_dokumentordner()), QStringLiteral("/srv/fw/dokumente"));
    b.setze_anwender(CQString("anna"));
    EXPECT_EQ(QString(b.gib_anwender()), QStringLiteral("anna"));
    gib_sv_fernwaerme_docuploadfolder().setze_qwert(vorher);
}

TEST_P(FWXmlBericht, NetzberichtVerweistNurBeiMethodeZweiOderDrei)
{
    vorlage("fernwaermenetz.xsl");
    auto netz = gespeichertes_netz();
    for (unsigned methode : {0u, 1u, 2u, 3u, 4u}) {
        gib_sv_methode_xml_bericht().setze_wert(methode);
        QFile::remove(fverz.qpfad(QStringLiteral(".fernwaermenetzbericht.xml")));
        QPointer<CFWXmlBericht> b = new CFWXmlBericht(nullptr, CQString("Bericht"));
        b->zeige_netzbericht(netz.get());
        EXPECT_EQ(gib_xsl_verweis(fverz.qpfad(QStringLiteral(".fernwaermenetzbericht.xml"))),
                  methode == 2 || methode == 3 ? QStringLiteral("./.fernwaermenetz.xsl") : QString())
            << methode;
        delete b;
        schliesse_berichtsfenster();
    }
}

TEST_P(FWXmlBericht, FehlendeVorlageAufDerProtokollseite)
{
    CLogMitschnitt log;
    auto netz = gespeichertes_netz();
    // Neither here nor in the support folders of the test run.
    QPointer<CFWXmlBericht> b = new CFWXmlBericht(nullptr, CQString("Bericht"));
    b->zeige_stoerungsbericht(gespeicherte_stoerung(netz.get()).get(), CQString("fehlt_fernwaerme.xsl"), CQString());
    const QString kopie = fverz.qpfad(QStringLiteral(".fehlt_fernwaerme.xsl"));
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte XSL-Vorlage '%1' nicht generieren.").arg(kopie)))
        << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(gibt(".fernwaermestoerungbericht.xml"));
    QFile seite(fverz.qpfad(QStringLiteral(".fehler_GXmlBericht.html")));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(seite.readAll()).contains(QStringLiteral("nicht generieren.<BR>")));
    if (b) {
        delete b->gib_fehlerfenster();
        delete b;
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, FWXmlBericht, ::testing::Values(CFWZweiSitzungen::SQLite),
                         sektor_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
