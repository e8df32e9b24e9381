#include "steuerdaten_testhilfen.h"

#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/gui/csteuerdatenedit.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

class CSteuerschluesselHilfeTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(speicher.ok()) << speicher.grund();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("doku")));
        setze_dokumente_dir(fverz.qpfad("doku"));
        schreibe_datei(fverz.pfad("vorlage_steuerschluessel.html"),
                       "<html><body>#TABELLE#</body></html>");
    }
    void TearDown() override { setze_dokumente_dir(QString()); }

    std::string erzeuge()
    {
        CSteuerDatenEdit editor;
        editor.SlotHelpgen();
        return lese_datei(fverz.pfad("doku/steuerschluessel.html"));
    }

    void zeile(int id, const char* schluessel, SSteuerZeile z)
    {
        z.schluessel = QString::fromUtf8(schluessel);
        ASSERT_TRUE(speicher.fuege_ein(id, z));
    }

    CTestSpeicher speicher{eSQLite};
    CTestGuiDienste dienste;
    CTestShell shell;
};

const char* const kopf =
    "<table border=\"1\" bgcolor=\"#ffffff\" cellspacing=\"0\" cellpadding=\"0\" width=\"100%\">\n"
    "<tr bgcolor=\"#ffffff\"><th><b>Schlüssel</b></th><th><b>Modus</b></th><th><b>sichtbar</b></th>"
    "<th><b>geschützt</b></th><th><b>dynamisch</b></th><th><b>Kunde</b></th><th><b>Typ</b></th>"
    "<th><b>Default</b></th><th><b>Bemerkung</b></th></tr>\n";

}  // namespace

TEST_F(CSteuerschluesselHilfeTest, LeereTabelleNurKopfzeile)
{
    const std::string erwartet =
        std::string("<html><body>") + kopf + "</table>\n" +
        "<p>&nbsp;</p><p>&nbsp;</p><p align='right'><font size='2'>Tester " +
        QDate::currentDate().toString("dd.MM.yyyy ").toStdString() + "</p>\n</body></html>\n";
    EXPECT_EQ(erzeuge(), erwartet);
    ASSERT_EQ(shell.warnungen.size(), 1);
    EXPECT_EQ(
        shell.warnungen.first(),
        QStringLiteral("Datei '%1'\nins Verzeichnis ...\\OrvestaQt\\hilfe_quellen\\installation "
                       "kopieren !!")
            .arg(fverz.qpfad("doku/steuerschluessel.html")));
}

TEST_F(CSteuerschluesselHilfeTest, ZeilenNachSchluesselMitZellen)
{
    //                                       modus invis ronly neu kunde typ default info
    zeile(1, "/Z/Farbe", {{}, 99, "0", {}, {}, {}, 30, "#FAC8C9", "a\r\nb\r\nc"});
    zeile(2, "/A/Text", {{}, 1, "1", "1", "1", 9, 20, "#FAC8C9", "a\rb\rc"});
    zeile(3, "/M/Kennwort", {{}, {}, {}, {}, {}, 5, 22, "geheim", "a\nb\nc"});
    const std::string seite = erzeuge();
    const std::string a =
        "<tr bgcolor=\"#ffffff\"><td>/A/Text</td><td>Gas</td><td>nein</td><td>ja</td><td>ja</td>"
        "<td>xku_9_zel</td><td>string</td><td>#FAC8C9</td><td>a<BR />b<BR />c</td></tr>\n";
    const std::string m =
        "<tr bgcolor=\"#ffffff\"><td>/M/Kennwort</td><td>Alle</td><td>&#160;</td><td>&#160;</td>"
        "<td>&#160;</td><td>xku_5_fuenf</td><td>password</td><td>******</td>"
        "<td>a<BR />b<BR />c</td></tr>\n";
    const std::string z =
        "<tr bgcolor=\"#ffffff\"><td>/Z/Farbe</td><td>Alle</td><td>0</td><td>&#160;</td>"
        "<td>&#160;</td><td>&#160;</td><td>color</td><td bgcolor='#FAC8C9'>#FAC8C9</td>"
        "<td>a<BR />b<BR />c</td></tr>\n";
    EXPECT_NE(seite.find(std::string(kopf) + a + m + z + "</table>\n"), std::string::npos) << seite;
    EXPECT_EQ(seite.find("geheim"), std::string::npos);
}

TEST_F(CSteuerschluesselHilfeTest, DatenWerdenMaskiertBemerkungBleibtHtml)
{
    zeile(1, "/A/<b>", {{}, 99, {}, {}, {}, {}, 20, "x'<y>", "<i>kursiv</i>"});
    const std::string seite = erzeuge();
    EXPECT_NE(seite.find("<td>/A/&lt;b&gt;</td>"), std::string::npos) << seite;
    EXPECT_NE(seite.find("<td>x&#39;&lt;y&gt;</td>"), std::string::npos) << seite;
    EXPECT_NE(seite.find("<td><i>kursiv</i></td>"), std::string::npos) << seite;
}

TEST_F(CSteuerschluesselHilfeTest, VorlageOhneMarkeUndFehlendeDateien)
{
    schreibe_datei(fverz.pfad("vorlage_steuerschluessel.html"), "<p>ohne</p>");
    EXPECT_EQ(erzeuge(), "<p>ohne</p>\n");

    QFile::remove(fverz.qpfad("vorlage_steuerschluessel.html"));
    QFile::remove(fverz.qpfad("doku/steuerschluessel.html"));
    shell.kritisch.clear();
    {
        CSteuerDatenEdit editor;
        editor.SlotHelpgen();
    }
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_TRUE(
        shell.kritisch.first().startsWith(QStringLiteral("Datei kann nicht geöffnet werden")));
    EXPECT_FALSE(QFile::exists(fverz.qpfad("doku/steuerschluessel.html")));

    // Output folder missing.
    schreibe_datei(fverz.pfad("vorlage_steuerschluessel.html"), "#TABELLE#");
    setze_dokumente_dir(fverz.qpfad("fehlt"));
    shell.kritisch.clear();
    {
        CSteuerDatenEdit editor;
        editor.SlotHelpgen();
    }
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_TRUE(shell.kritisch.first().contains(fverz.qpfad("fehlt/steuerschluessel.html")));
}
