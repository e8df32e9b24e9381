// The sewage XML reports: file names of the fault report, the work record
// and the network report, the style sheet reference by report method, and a
// missing template reported on the protocol page.
#include "abwasser/forms/cawxmlbericht.h"
#include "tests/abwasser/forms/aw_formular_testhilfen.h"
#include "tests/sektor/sektor_berichtstesthilfen.h"
#include "tests/support/logmitschnitt.h"

#include "evaluations/cgbrowser.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace orvesta::test {
namespace {

// Each test works in a temporary folder, because the report puts its files into the working
// folder. Working folder and report method are program-wide settings, so the old values are kept
// here and put back afterwards.
class AWXmlBericht : public AWFormularTest {
protected:
    void SetUp() override
    {
        AWFormularTest::SetUp();
        falter_ordner = gib_arbeitsverzeichnis_dir().absolutePath();
        falte_methode = gib_sv_methode_xml_bericht().gib_wert();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        // With method 2 the written XML names its style sheet, which the fault report test reads
        // back without setting a method itself.
        gib_sv_methode_xml_bericht().setze_wert(2);
    }
    void TearDown() override
    {
        // The windows go first, while the folder and the method they were opened under still
        // apply; the base class ends last, mirroring SetUp.
        schliesse_berichtsfenster();
        gib_sv_methode_xml_bericht().setze_wert(falte_methode);
        setze_arbeitsverzeichnis(CQString(falter_ordner));
        AWFormularTest::TearDown();
    }
    // QFile::copy does not overwrite, so each template can be fetched only once per test.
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

TEST_P(AWXmlBericht, ArbeitsnachweisSchreibtDieDateienDesStoerungsberichts)
{
    vorlage("arbeitsbericht_abwasser.xsl");
    auto netz = gespeichertes_netz();
    auto s = gespeicherte_stoerung(netz.get());
    // The QPointer turns null if the report window is deleted during the call, so the later
    // ASSERT_TRUE(b) proves that it is still there before it is used.
    QPointer<CAWXmlBericht> b = new CAWXmlBericht(nullptr, CQString("Arbeitsnachweis"));
    b->zeige_stoerungsbericht(s.get(), CQString("arbeitsbericht_abwasser.xsl"), CQString("Arbeitsnachweis Abwasser"));
    // The template is copied under its own name with a leading dot, while the XML name depends on
    // the kind of report. The reference between them is relative, so both must lie in the same
    // folder.
    EXPECT_TRUE(gibt(".arbeitsbericht_abwasser.xsl"));
    EXPECT_TRUE(gibt(".abwasserstoerungbericht.xml"));
    EXPECT_EQ(gib_xsl_verweis(fverz.qpfad(QStringLiteral(".abwasserstoerungbericht.xml"))),
              QStringLiteral("./.arbeitsbericht_abwasser.xsl"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_ueberschrift()), QStringLiteral("Arbeitsnachweis Abwasser"));
    EXPECT_TRUE(QString(b->gib_htmldatei()).endsWith(QStringLiteral("/.abwasserstoerungbericht.html")));
    delete b;

    // Empty template and caption: the defaults.
    vorlage("abwasserstoerung.xsl");
    b = new CAWXmlBericht(nullptr, CQString("Bericht"));
    b->zeige_stoerungsbericht(s.get(), CQString(), CQString());
    EXPECT_TRUE(gibt(".abwasserstoerung.xsl"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_ueberschrift()), QStringLiteral("Störungsbericht"));
    delete b;
}

TEST_P(AWXmlBericht, NetzberichtVerweistNurBeiMethodeZweiOderDrei)
{
    vorlage("abwassernetz.xsl");
    auto netz = gespeichertes_netz();
    for (unsigned methode : {0u, 1u, 2u, 3u, 4u}) {
        gib_sv_methode_xml_bericht().setze_wert(methode);
        // Without removing the file of the previous pass, a reference left from method 2 or 3
        // could be read again under method 4.
        QFile::remove(fverz.qpfad(QStringLiteral(".abwassernetzbericht.xml")));
        QPointer<CAWXmlBericht> b = new CAWXmlBericht(nullptr, CQString("Bericht"));
        b->zeige_netzbericht(netz.get());
        EXPECT_EQ(gib_xsl_verweis(fverz.qpfad(QStringLiteral(".abwassernetzbericht.xml"))),
                  methode == 2 || methode == 3 ? QStringLiteral("./.abwassernetz.xsl") : QString())
            << methode;
        delete b;
        schliesse_berichtsfenster();
    }
}

TEST_P(AWXmlBericht, FehlendeVorlageAufDerProtokollseite)
{
    CLogMitschnitt log;
    auto netz = gespeichertes_netz();
    // Neither here nor in the support folders of the test run.
    QPointer<CAWXmlBericht> b = new CAWXmlBericht(nullptr, CQString("Bericht"));
    // The fault is a temporary that lives until the end of this statement, long enough for the
    // call.
    b->zeige_stoerungsbericht(gespeicherte_stoerung(netz.get()).get(), CQString("fehlt_abwasser.xsl"), CQString());
    // The message names the dotted copy that could not be made, not the template asked for.
    const QString kopie = fverz.qpfad(QStringLiteral(".fehlt_abwasser.xsl"));
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte XSL-Vorlage '%1' nicht generieren.").arg(kopie)))
        << log.zeilen.join('\n').toStdString();
    // Without a template the report stops before any XML is written.
    EXPECT_FALSE(gibt(".abwasserstoerungbericht.xml"));
    QFile seite(fverz.qpfad(QStringLiteral(".fehler_GXmlBericht.html")));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(seite.readAll()).contains(QStringLiteral("nicht generieren.<BR>")));
    // The window may already be gone here, so it is tested first; its error window is fetched
    // through it and must therefore be deleted before it.
    if (b) {
        delete b->gib_fehlerfenster();
        delete b;
    }
}

// The suite runs with SQLite as its only database kind.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWXmlBericht, ::testing::Values(CAWZweiSitzungen::SQLite),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
