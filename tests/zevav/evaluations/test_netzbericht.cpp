// The network report: the network's XML (escaped texts) and its HTML, the
// window, a virtual network and a missing template.
#include "zevav/evaluations/cixmlbericht.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace orvesta::test;

namespace {

// Runs the network report in a temporary working directory and inspects what it leaves there: the
// XML, the HTML made from it, the report window and, on failure, the error page. The constructor
// saves the session mode and working directory before changing them, and the destructor restores
// both. Networks live in a global list that is emptied before and after each test. Whether a test
// can succeed depends on vorlage_bereitstellen, which puts the template in place.
class Netzbericht : public ImTempVerzeichnis {
protected:
    // Saving happens in the initialiser list, so it is done before the body overwrites mode and
    // directory.
    Netzbericht() : fmodus(CSessionVars::gib_instanz().gib_modus()), falt(gib_arbeitsverzeichnis_dir().absolutePath())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        leere_netze();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
    }
    ~Netzbericht() override
    {
        leere_netze();
        setze_arbeitsverzeichnis(CQString(falt));
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // Not part of the constructor, because the test for the missing template depends on its
    // absence.
    void vorlage_bereitstellen()
    {
        QFile::copy(QString::fromStdString(quellpfad("support/netz.xsl")), fverz.qpfad(QStringLiteral("netz.xsl")));
    }
    static std::shared_ptr<CGGDatensatz> netz()
    {
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("N7");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        auto n = CGGDatensaetze::neuesNetz(k);
        // The text mixes an umlaut with characters that XML must escape. The searches below stop
        // after the ampersand and so leave open how the quotes are written.
        n->setze_beschreibung(CQString("Süd <Ost> & \"West\""));
        return n;
    }

    // Collects the texts of message boxes, so that a test can show none came up or print them when
    // a step fails.
    CBoxSchliesser fboxen;

private:
    int fmodus;
    QString falt;
};

TEST_F(Netzbericht, XmlUndHtmlEnthaltenDasNetz)
{
    vorlage_bereitstellen();
    auto n = netz();
    CIXmlBericht b(nullptr, CQString("Bericht"));
    ASSERT_TRUE(b.erzeuge_netzbericht(n)) << fboxen.texte().join(QLatin1Char('\n')).toStdString();
    // Fatal, because the window is dereferenced from here on.
    ASSERT_TRUE(b.gib_fenster());
    const std::string xml = lese_datei(fverz.pfad(".netzbericht.xml"));
    EXPECT_NE(xml.find("Süd &lt;Ost&gt; &amp;"), std::string::npos) << xml;
    EXPECT_NE(xml.find("N7"), std::string::npos);
    EXPECT_NE(xml.find("10042"), std::string::npos);

    const std::string html = lese_datei(b.gib_fenster()->gib_browser()->gib_ausgabedatei().toStdString());
    EXPECT_EQ(b.gib_fenster()->gib_browser()->gib_ausgabedatei(), fverz.qpfad(QStringLiteral(".netzbericht.html")));
    // The title is built from the network's own text. The next check makes sure that this text
    // really holds year and number, so the comparison with the browser title cannot pass on an
    // empty text.
    const std::string titel = "Bericht zum Netz " + QString(n->gib_text(0, false)).toStdString();
    EXPECT_NE(titel.find("2024 10042"), std::string::npos) << titel;
    EXPECT_NE(html.find("<h1>" + std::string("Bericht zum Netz 2024 10042")), std::string::npos) << html;
    EXPECT_NE(html.find("Süd &lt;Ost&gt; &amp;"), std::string::npos) << html;
    EXPECT_NE(html.find("Berichtsjahr 2024"), std::string::npos) << html;
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(b.gib_fenster()->windowTitle(), QStringLiteral("Netzbericht"));
    EXPECT_EQ(b.gib_fenster()->gib_browser()->gib_titel(), CQString(titel.c_str()));
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join(QLatin1Char('\n')).toStdString();
    // The test frees the window itself, so nothing may read it after this line.
    delete b.gib_fenster();
}

TEST_F(Netzbericht, OhneBerichtFuerVirtuellesOderFehlendesNetz)
{
    // With the template in place, a refusal can only stem from the network passed in.
    vorlage_bereitstellen();
    auto mutter = netz();
    auto virtuell = CGGDatensaetze::neuesVirtNetz(mutter->schluessel, CQString("V1"), CQString("Virt"));
    CIXmlBericht b(nullptr, CQString("Bericht"));
    EXPECT_FALSE(b.erzeuge_netzbericht(virtuell));
    EXPECT_FALSE(b.erzeuge_netzbericht(nullptr));
    EXPECT_FALSE(b.gib_fenster());
    // The refusal comes before any output: neither window nor XML exists, and no message box
    // appears.
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral(".netzbericht.xml"))));
    EXPECT_TRUE(fboxen.texte().isEmpty());
}

TEST_F(Netzbericht, FehlendeVorlageWirdGemeldet)
{
    // The network is valid here and only the template is missing, as vorlage_bereitstellen was not
    // called.
    CIXmlBericht b(nullptr, CQString("Bericht"));
    EXPECT_FALSE(b.erzeuge_netzbericht(netz()));
    EXPECT_FALSE(b.gib_fenster());
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral(".netzbericht.xml"))));
    // This failure is reported in a window with a log page, not in a message box, which the check
    // on fboxen confirms.
    ASSERT_TRUE(b.gib_fehlerfenster());
    const QString seite = QString::fromStdString(lese_datei(QString(b.gib_protokollseite()).toStdString()));
    // The message names the dotted .netz.xsl in the working directory, not the netz.xsl that
    // vorlage_bereitstellen would copy.
    EXPECT_TRUE(seite.contains(QStringLiteral("Konnte XSL-Vorlage '%1/.netz.xsl' nicht generieren.").arg(fverz.qpfad())))
        << seite.toStdString();
    EXPECT_TRUE(fboxen.texte().isEmpty());
    delete b.gib_fehlerfenster();
}

}  // namespace
