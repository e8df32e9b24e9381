// The version report: placeholders, templates and support files, the
// viewer and the about dialog of "Info".
#include "tests/zevav/app/hauptfenster_testhilfen.h"
#include "zevav/app/programm2_version.h"
#include "zevav/app/programm_hilfe.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>

namespace {

using orvesta::test::CLogFang;

// Checks the version report from single placeholders up to the dialog that shows it. The fixture
// points the global Orvesta root at a temporary folder, so a test decides by writing templates
// under support whether a report exists at all. Dialogs opened by the main window are not run: the
// execution hook receives them, notes title, size and text in the fixture and returns 0. Root,
// language, customer version, mode and connection hooks are shared by the whole process, which is
// why TearDown puts them back.
class VersionsberichtTest : public orvesta::test::HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // The old root has to be read before the next line replaces it; TearDown restores the
        // global value from this copy.
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fwurzel.path()));
        // Creates support and support/en in one go, because schreibe() opens files but makes no
        // folders.
        QDir(fwurzel.path()).mkpath(QStringLiteral("support/en"));
        fkundenversion = gib_ovmisc_kundenversion();
        setze_dialog_ausfuehrung([this](QDialog& d) {
            ftitel << d.windowTitle();
            fgroesse = d.size();
            if (auto* b = d.findChild<QTextBrowser*>()) fseite = b->toPlainText();
            if (auto* v = dynamic_cast<CBversion*>(&d)) {
                fueber_dialog = true;
                // The customer label is recognised by its missing object name. The dialog is not
                // shown at this point, so isVisible() would be false for its children in any case;
                // isHidden() tells whether the label itself was hidden.
                for (QLabel* l : v->findChildren<QLabel*>())
                    if (l->objectName().isEmpty()) fkunde_sichtbar = !l->isHidden();
            }
            return 0;
        });
    }
    void TearDown() override
    {
        setze_dialog_ausfuehrung({});
        // Default-constructed hooks replace lambdas that refer to locals of a finished test.
        gib_versions_anbindung() = SVersionsAnbindung();
        setze_fnn_auswertung(false);
        setze_sprache(CQString("de"));
        setze_kundenversion(fkundenversion);
        setze_orvesta_root(CQString(falte_wurzel));
        HauptfensterTest::TearDown();
    }
    // Writes below support and replaces an earlier file of that name. ASSERT_TRUE leaves just this
    // function, so the calling test carries on after a failed open.
    void schreibe(const QString& name, const QString& inhalt)
    {
        QFile datei(fwurzel.path() + QStringLiteral("/support/") + name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt.toUtf8());
    }
    // The report as written, or "<false>" when there is none.
    QString bericht()
    {
        QString text;
        QTextStream ausgabe(&text, QIODevice::WriteOnly | QIODevice::Text);
        CHtmlVersion version;
        const bool ok = version.schreibe_bericht(ausgabe);
        ausgabe.flush();
        return ok ? text : QStringLiteral("<false>");
    }

    QTemporaryDir fwurzel;
    QString falte_wurzel;
    unsigned fkundenversion = 0;
    QStringList ftitel;
    QSize fgroesse;
    QString fseite;
    // The hook sets this to true and never back, so a test that opens several dialogs must clear
    // it in between.
    bool fueber_dialog = false;
    // Starts as true, so the false expected for customer version 0 can come only from a label the
    // hook has looked at.
    bool fkunde_sichtbar = true;
};

TEST_F(VersionsberichtTest, PlatzhalterDerZeile)
{
    // $bitness brings its own leading space, so "x$bitness" becomes "x 64 Bit", and
    // $speicher_endpass expands to nothing, which leaves two bars side by side. In the row with
    // the core counts the second dollar sign ends the first name, giving "0" twice.
    const struct {
        const char* zeile;
        const char* ergebnis;
    } faelle[] = {
        {"<b>$STRFILEVER</b> vom $STRVERDATE", "<b>ORVESTA 2 BETA</b> vom DD.MM.YYYY"},
        {"x$bitness|$speicher_endpass|", "x 64 Bit||"},
        {"$version_bin_netz/$version_bin_stoe/$version_db", "00011/00015/11"},
        {"$core_anz_netz$core_anz_stoe", "00"},
        // Unknown words and a lone dollar sign vanish.
        {"a $unbekannt_1 b $ c", "a  b  c"},
        // Not connected: the network count says so, the others give "-".
        {"$db_anz_netz;$db_anz_stoe;$db_anz_fe;$db_anz_vu;$db_anz_netz",
         "KEINE Verbindung;-;-;-;KEINE Verbindung"},
        {"$gasdb_anz_netz;$gasdb_anz_schad;$wasserdb_anz_stoe;$FWdb_anz_netz;$AWdb_anz_stoe",
         "KEINE Verbindung;-;-;KEINE Verbindung;-"},
        {"$bvdbstat", "<font color=\"#FF0000\">KEINE Verbindung zur Datenbank</font>"},
        {"$bvdb_anz_user", "KEINE Verbindung"},
        {"$datenbankinterface, $schadenserfassung", "mit Datenbankanbindung, mit Schadenerfassung"},
        // Plain-text replacement: "$" first removes every dollar sign.
        {"$ $db_name", " db_name"},
    };
    CHtmlVersion version;
    for (const auto& f : faelle)
        EXPECT_EQ(QString(version.ersetze_platzhalter(CQString(f.zeile))), QString::fromUtf8(f.ergebnis)) << f.zeile;

    // A link below the root names a local file, not a host.
    const QUrl pfad(version.ersetze_platzhalter(CQString("$PFAD/x")));
    EXPECT_TRUE(pfad.isLocalFile());
    EXPECT_EQ(pfad.toLocalFile(), gib_orvesta_root().absolutePath() + QStringLiteral("/x"));
    // The full stop ends the placeholder's name and must survive the replacement. The clock moves
    // on, so only the shape of date and time is matched.
    const QString zeit = version.ersetze_platzhalter(CQString("Stand: $datumuhrzeit."));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stand: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.$"))
                    .match(zeit)
                    .hasMatch())
        << zeit.toStdString();
    EXPECT_EQ(QString(version.ersetze_platzhalter(CQString("$qt_dll_version"))), QString::fromLatin1(qVersion()));
}

TEST_F(VersionsberichtTest, KundenversionUndSektordatenbanken)
{
    // Version 41 loses both station texts but keeps schema A/B; 4 and 27 keep the texts but get
    // schema A; 0 has schema A/B together with the texts.
    const struct {
        unsigned kundenversion;
        const char* ergebnis;
    } faelle[] = {
        {41, "A/B||"},
        {4, "A|mit Modul 'unterbrochene Stationen aus ext. Datenbank'|VU Stationen Datenbank"},
        {27, "A|mit Modul 'unterbrochene Stationen aus ext. Datenbank'|VU Stationen Datenbank"},
        {0, "A/B|mit Modul 'unterbrochene Stationen aus ext. Datenbank'|VU Stationen Datenbank"},
    };
    CHtmlVersion version;
    for (const auto& f : faelle) {
        setze_kundenversion(f.kundenversion);
        EXPECT_EQ(QString(version.ersetze_platzhalter(CQString("$zevav_schema|$vustationen|$vustat_label"))),
                  QString::fromUtf8(f.ergebnis))
            << f.kundenversion;
    }
    setze_kundenversion(41);
    // The brackets make the empty result visible: version 41 reports no station connection at all,
    // whereas version 3 below reports a missing one in red.
    EXPECT_EQ(QString(version.ersetze_platzhalter(CQString("[$vustat_connect]"))), QStringLiteral("[]"));
    setze_kundenversion(3);
    EXPECT_EQ(QString(version.ersetze_platzhalter(CQString("$vustat_connect"))),
              QStringLiteral("<font color=\"#FF0000\">KEINE Verbindung</font>"));

    std::vector<std::pair<int, int>> gefragt;
    gib_versions_anbindung().zaehle_sektortabelle = [&gefragt](int sektor, int tabelle) {
        gefragt.emplace_back(sektor, tabelle);
        // The answer encodes the question: sector 1, table 3 gives 13, sector 4, table 0 gives 40.
        // A negative count means no connection, so sector 2 yields "KEINE Verbindung" for its
        // network table and "-" for the damage table.
        return sektor == 2 ? -1 : sektor * 10 + tabelle;
    };
    EXPECT_EQ(QString(version.ersetze_platzhalter(
                  CQString("$gasdb_anz_netz $gasdb_anz_stoe $gasdb_anz_schad $gasdb_anz_vu $wasserdb_anz_netz "
                           "$wasserdb_anz_schad $FWdb_anz_stoe $AWdb_anz_netz"))),
              QStringLiteral("10 11 12 13 KEINE Verbindung - 31 40"));
    // One query for each placeholder, from left to right. Sector 2 is asked twice although its
    // first answer was -1, so a failed count does not stop later queries.
    const std::vector<std::pair<int, int>> erwartet{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 2}, {3, 1}, {4, 0}};
    EXPECT_EQ(gefragt, erwartet);
}

TEST_F(VersionsberichtTest, TexteAusEinstellungenWerdenMaskiert)
{
    erzeuge_ovmisc_einstellungen();
    const CQString alt = gib_text_einstellung("/Privat/Anwender");
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Anwender", CQString("<b>Ma & \"x\"</b>")));
    CHtmlVersion version;
    // Only the inserted value is escaped; the td tags belong to the template and stay markup.
    EXPECT_EQ(QString(version.ersetze_platzhalter(CQString("<td>$anwender</td>"))),
              QStringLiteral("<td>&lt;b&gt;Ma &amp; &quot;x&quot;&lt;/b&gt;</td>"));
    setze_einstellung_wert("/Privat/Anwender", alt);
}

TEST_F(VersionsberichtTest, SupportdateienVorIhrerZeileUndOhneEndlosschleife)
{
    schreibe(QStringLiteral("version.html"),
             QStringLiteral("<html>\n$modul_gas\nvor $modul_wasser nach\n$benutzerverwaltung\n</html>\n"));
    // Gas names itself and water, water names gas again.
    schreibe(QStringLiteral("version_gas.html"), QStringLiteral("gas $bitness\n$modul_gas\n$modul_wasser\n"));
    schreibe(QStringLiteral("version_wasser.html"), QStringLiteral("wasser\n$modul_gas\n"));
    CLogFang log;
    // A support file is inserted before the line that names it, and that line stays with the
    // placeholder removed. A file still being inserted is not entered again, which ends the cycle.
    // The three empty lines after the first "wasser" are water's gas line, gas's water line and
    // the template's gas line. The guard covers just the current chain: "vor $modul_wasser nach"
    // brings in water and gas once more. The double space in "gas  64 Bit" is the template's blank
    // plus the one from $bitness.
    EXPECT_EQ(bericht(), QStringLiteral("<html>\n"
                                        "gas  64 Bit\n"
                                        "\n"
                                        "wasser\n"
                                        "\n"
                                        "\n"
                                        "\n"
                                        "wasser\n"
                                        "gas  64 Bit\n"
                                        "\n"
                                        "\n"
                                        "\n"
                                        "vor  nach\n"
                                        "\n"
                                        "</html>\n"));
    // The missing user-administration file is reported; the report goes on.
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Konnte Support Datei 'version_benutzerverwaltung.html' nicht oeffnen.")))
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(VersionsberichtTest, VorlageNachModusUndSprache)
{
    CLogFang log;
    // Must run before the first schreibe(): with support still empty there is no template, so the
    // report fails and the log names the file.
    EXPECT_EQ(bericht(), QStringLiteral("<false>"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Konnte Versionsbericht 'version.html' nicht oeffnen.")));

    schreibe(QStringLiteral("version.html"), QStringLiteral("de\n"));
    schreibe(QStringLiteral("en/version.html"), QStringLiteral("en\n"));
    // Both templates exist by now, so the differing results here and two lines below come from the
    // language alone.
    EXPECT_EQ(bericht(), QStringLiteral("de\n"));
    setze_sprache(CQString("en"));
    EXPECT_EQ(bericht(), QStringLiteral("en\n"));
    setze_sprache(CQString("de"));

    // The FNN-evaluation mode reads only its own template.
    setze_fnn_auswertung(true);
    // version.html is still there, so this failure shows that the mode does not fall back to it.
    EXPECT_EQ(bericht(), QStringLiteral("<false>"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Konnte Versionsbericht 'version_kora.html' nicht oeffnen.")));
    schreibe(QStringLiteral("version_kora.html"), QStringLiteral("kora\n"));
    EXPECT_EQ(bericht(), QStringLiteral("kora\n"));
}

TEST_F(VersionsberichtTest, InfoZeigtDenBerichtImBetrachter)
{
    schreibe(QStringLiteral("version.html"), QStringLiteral("<p>$STRFILEVER</p>\n"));
    fenster->SlotShowAbout();
    ASSERT_EQ(ftitel.size(), 1);
    EXPECT_EQ(ftitel[0], QStringLiteral("Über ") + gib_programmname());
    EXPECT_GE(fgroesse.width(), 990);
    EXPECT_GE(fgroesse.height(), 680);
    EXPECT_EQ(fseite.trimmed(), QStringLiteral("ORVESTA 2 BETA"));
    EXPECT_FALSE(fueber_dialog);

    // A viewer of a later layer gets the page under "version" and the report name.
    QString seite, name, berichtsname, titel;
    // A reference to the global hooks: what is assigned here takes effect at the next
    // SlotShowAbout().
    auto& anbindung = gib_versions_anbindung();
    anbindung.erzeuge_berichtsfenster = [&titel](QWidget* eltern, const CQString& t) {
        titel = t;
        return new QDialog(eltern);
    };
    anbindung.schreibe_berichtsseite = [&](QDialog*, const CQString& html, const CQString& n) {
        seite = html;
        name = n;
    };
    anbindung.setze_berichtsname = [&](QDialog*, const CQString& n) { berichtsname = n; };
    fenster->SlotShowAbout();
    EXPECT_EQ(titel, QStringLiteral("Version"));
    // The hook gets the page as HTML with its tags, unlike fseite above, which holds the browser's
    // plain text.
    EXPECT_EQ(seite, QStringLiteral("<p>ORVESTA 2 BETA</p>\n"));
    EXPECT_EQ(name, QStringLiteral("version"));
    EXPECT_EQ(berichtsname, QStringLiteral("Bericht zur Orvesta Version"));
    EXPECT_GE(fgroesse.width(), 990);
}

TEST_F(VersionsberichtTest, OhneVorlageDasKleineInfofenster)
{
    const struct {
        unsigned kundenversion;
        bool kunde_sichtbar;
    } faelle[] = {{0, false}, {3, true}};
    for (const auto& f : faelle) {
        setze_kundenversion(f.kundenversion);
        // Needed in each round, since the dialog of the previous customer version has left its
        // marks in the fixture.
        fueber_dialog = false;
        ftitel.clear();
        fenster->SlotShowAbout();
        EXPECT_TRUE(fueber_dialog);
        EXPECT_EQ(ftitel, QStringList{QStringLiteral("ORVESTA")});
        EXPECT_EQ(fgroesse, QSize(500, 200));
        EXPECT_EQ(fkunde_sichtbar, f.kunde_sichtbar) << f.kundenversion;
    }

    CBversion dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("version"));
    auto* text2 = dialog.findChild<QLabel*>(QStringLiteral("TextLabel2"));
    ASSERT_NE(text2, nullptr);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version BETA vom \\d\\d\\.\\d\\d\\.\\d{4}$"))
                    .match(text2->text())
                    .hasMatch())
        << text2->text().toStdString();
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKbut"));
    ASSERT_NE(ok, nullptr);
    // Without show() the last check would hold even if the button did nothing. show() returns at
    // once, so the click can follow directly.
    dialog.show();
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
