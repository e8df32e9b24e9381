/*
 * Checks reading and writing of the control file: its line format, which values are left out, what
 * happens after a failed read or write, and which settings take effect on reading. Most tests
 * write a file into the temporary folder, read it, change variables, write it back and compare the
 * text or read it again. A write goes to the file of the last successful read, so lese_steuerdatei
 * has to come first. The variables are shared by the tests and reset around each one. The last
 * test instead covers the German texts of Qt's own dialogs.
 */
#include "foundation/einstellungen/steuerdateien.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace {

// One variable for each format case: nested section, overlong name, names that are not written
// out, int, double, and a key without a section.
struct CDateiVariablen {
    CVariableSteuer<std::string> text{"/TestSD/Text", std::string("t"), "", ""};
    CVariableSteuer<std::string> vier{"/TestSD/Unter/Vier", std::string("v"), "", ""};
    // The name has 31 characters, one more than the 30 columns to which shorter names are padded.
    CVariableSteuer<std::string> dreissig{"/TestSD/Unter/N123456789012345678901234567890", std::string(), "", ""};
    CVariableSteuer<std::string> geheim{"/Privat/RarEzizU_Test", std::string("r"), "", ""};
    CVariableSteuer<std::string> geheim2{"/RarEzizU/Test", std::string("r"), "", ""};
    CVariableSteuer<int> zahl{"/TestSD/Zahl", 7, "", ""};
    CVariableSteuer<double> klein{"/TestSD/Klein", 0.0, "", ""};
    CVariableSteuer<std::string> ohne_pfad{"/TestSDohnePfad", std::string(), "", ""};
    // Comes directly after ohne_pfad in the written file, which shows how a section line follows a
    // key that has none.
    CVariableSteuer<std::string> danach{"/TestSDohnePfadZ/Danach", std::string(), "", ""};
};

CDateiVariablen& dv()
{
    // Created on first use and not deleted, so the variables remain valid until the process ends
    // and their names are set up only once.
    static CDateiVariablen* v = new CDateiVariablen();
    return *v;
}

class SteuerdateiTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        dv();
        // Sends the user's ini files to the temporary folder. It has to come before the QSettings
        // below, because existing objects keep their old path.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fverz.qpfad(QStringLiteral("xdg")));
        fkonf = std::make_unique<QSettings>(fverz.qpfad(QStringLiteral("k.conf")), QSettings::IniFormat);
        fmisc.setze_konfiguration(fkonf.get());
        fmisc.setze_programmname(CQString("Orvesta"));
        CAmisc::setze_instanz(&fmisc);
        zuruecksetzen();
    }
    void TearDown() override
    {
        // The variables outlive the fixture, so a changed value would otherwise reach the next
        // test.
        zuruecksetzen();
        // fmisc is a member and dies with the fixture, so the global pointer to it must be cleared
        // first.
        CAmisc::setze_instanz(nullptr);
    }
    static void zuruecksetzen()
    {
        dv().text.setze_auf_defaultwert();
        dv().vier.setze_auf_defaultwert();
        dv().dreissig.setze_auf_defaultwert();
        dv().geheim.setze_auf_defaultwert();
        dv().geheim2.setze_auf_defaultwert();
        dv().zahl.setze_auf_defaultwert();
        dv().klein.setze_auf_defaultwert();
        dv().ohne_pfad.setze_auf_defaultwert();
        dv().danach.setze_auf_defaultwert();
    }
    static bool hat_zeile(const std::vector<std::string>& zeilen, const std::string& zeile)
    {
        // The control file is written with CR LF, so a line may still carry its CR; both forms
        // count as a match.
        std::string mit_cr = zeile + "\r";
        return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end() ||
               std::find(zeilen.begin(), zeilen.end(), mit_cr) != zeilen.end();
    }
    // Declared before fmisc and therefore destroyed after it, so the configuration outlives the
    // object that was given its pointer.
    std::unique_ptr<QSettings> fkonf;
    CAmisc fmisc;
};

}  // namespace

TEST_F(SteuerdateiTest, LesenSchreibenUndWiederLesen)
{
    // The check of the working folder below needs this setting at its default, whatever ran
    // before.
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Arbeitsverzeichnis")) {
        v->setze_auf_defaultwert();
    }
    orvesta::test::schreibe_datei(fverz.pfad("orvesta_steuer.dat"),
                                  "[TestSD]\nText = aus datei\nZahl = 9\n[TestSD/Unter]\nVier = w\n");
    // With an empty name, orvesta_steuer.dat in the current folder is read.
    ASSERT_TRUE(lese_steuerdatei(CQString()));
    EXPECT_TRUE(ist_steuerdatei_gelesen());
    EXPECT_EQ(gib_steuerdatei_pfad(), CQString(QDir::current().absoluteFilePath("orvesta_steuer.dat")));
    EXPECT_EQ(dv().text.gib_wert(), "aus datei");
    EXPECT_EQ(dv().zahl.gib_wert(), 9);
    // An empty working-folder setting names the start folder.
    EXPECT_EQ(gib_arbeitsverzeichnis_global_dir().absolutePath(), QDir::currentPath());

    // A value of white space only: it must survive writing and reading without being trimmed away.
    dv().text.setze_wert(std::string("\t"));
    dv().zahl.setze_wert(7);  // back to the default: leaves the file
    dv().dreissig.setze_wert(std::string("d"));
    // Both differ from their default, so only the name part RarEzizU, once in the key and once in
    // the section, can keep them out of the file.
    dv().geheim.setze_wert(std::string("x"));
    dv().geheim2.setze_wert(std::string("x"));
    schreibe_steuerdatei();
    EXPECT_TRUE(ist_steuerdatei_gelesen());

    const auto zeilen = orvesta::test::lese_zeilen(fverz.pfad("orvesta_steuer.dat"));
    EXPECT_TRUE(hat_zeile(zeilen, "[TestSD]"));
    EXPECT_TRUE(hat_zeile(zeilen, "[TestSD/Unter]"));
    // Names are padded to 30 columns before " = ": "Vier" has 4 characters and gets 26 blanks.
    EXPECT_TRUE(hat_zeile(zeilen, "Vier" + std::string(26, ' ') + " = w"));
    EXPECT_TRUE(hat_zeile(zeilen, "N123456789012345678901234567890 = d"));
    EXPECT_TRUE(hat_zeile(zeilen, "Text" + std::string(26, ' ') + " = \t"));
    for (const auto& zeile : zeilen) {
        EXPECT_EQ(zeile.find("Zahl"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("RarEzizU"), std::string::npos) << zeile;
    }
    // Only the control file itself, no temporary file left beside it.
    const QStringList dateien = QDir(fverz.qpfad()).entryList({QStringLiteral("orvesta_steuer.dat*")}, QDir::Files);
    EXPECT_EQ(dateien, QStringList{QStringLiteral("orvesta_steuer.dat")});

    // After the reset, the tab and "w" can only come from the file, while 7 is the default of the
    // missing Zahl.
    zuruecksetzen();
    ASSERT_TRUE(lese_steuerdatei(CQString()));
    EXPECT_EQ(dv().text.gib_wert(), "\t");
    EXPECT_EQ(dv().vier.gib_wert(), "w");
    EXPECT_EQ(dv().zahl.gib_wert(), 7);
}

TEST_F(SteuerdateiTest, OhneSteuerdateiBleibtKeineZurueck)
{
    EXPECT_FALSE(lese_steuerdatei(CQString("fehlt.dat")));
    // Gives the writer something to store, so the missing file afterwards is not just due to a
    // lack of changed values.
    dv().text.setze_wert(std::string("neu"));
    schreibe_steuerdatei();
    EXPECT_FALSE(QFileInfo::exists(fverz.qpfad(QStringLiteral("fehlt.dat"))));
    EXPECT_FALSE(ist_steuerdatei_gelesen());
}

TEST_F(SteuerdateiTest, FehlerhafteDateiWirdNichtUeberschrieben)
{
    // An entry before the first section line makes reading fail. The later write must then leave
    // the file as it is, byte for byte.
    const std::string inhalt = "Text = ohne sektion\n";
    orvesta::test::schreibe_datei(fverz.pfad("kaputt.dat"), inhalt);
    EXPECT_FALSE(lese_steuerdatei(CQString("kaputt.dat")));
    dv().text.setze_wert(std::string("neu"));
    schreibe_steuerdatei();
    EXPECT_EQ(orvesta::test::lese_datei(fverz.pfad("kaputt.dat")), inhalt);
}

TEST_F(SteuerdateiTest, SchreibfehlerLaesstDateiUndWechseltZurRegistry)
{
    QDir().mkdir(QStringLiteral("sub"));
    orvesta::test::schreibe_datei(fverz.pfad("sub/orvesta_steuer.dat"), "[TestSD]\nText = alt\n");
    // Has to succeed before the folders are swapped, since the write below goes to the path
    // remembered here.
    ASSERT_TRUE(lese_steuerdatei(CQString("sub/orvesta_steuer.dat")));
    // A folder in place of the file: the new content cannot replace it.
    QDir().rename(QStringLiteral("sub"), QStringLiteral("sub2"));
    // The inner folder x keeps the target from being empty, so it cannot simply be replaced by a
    // file.
    QDir().mkpath(QStringLiteral("sub/orvesta_steuer.dat/x"));
    dv().text.setze_wert(std::string("neu"));
    schreibe_steuerdatei();
    EXPECT_FALSE(ist_steuerdatei_gelesen());
    EXPECT_TRUE(QFileInfo(fverz.qpfad(QStringLiteral("sub/orvesta_steuer.dat/x"))).isDir());
    // No temporary file may stay behind after the failed write.
    EXPECT_EQ(QDir(fverz.qpfad(QStringLiteral("sub"))).entryList(QDir::Files), QStringList());
}

TEST_F(SteuerdateiTest, SystemverzeichnisNachKundenversion)
{
    // The root is global, so it is saved here and put back at the end for later tests.
    const QString alte_wurzel = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString(fverz.qpfad()));
    QDir().mkdir(QStringLiteral("system.zel"));
    struct Fall {
        const char* inhalt;
        QString erwartet;
    } faelle[] = {
        {"[Orvesta]\nKundenversion = 9\n", fverz.qpfad(QStringLiteral("system.zel"))},
        {"[Orvesta]\nKundenversion = 12345\n", fverz.qpfad()},
    };
    // Version 9 leads to system.zel, the only folder created here; for 12345 the root itself is
    // expected.
    for (const Fall& fall : faelle) {
        // Starts each case without a customer folder, so that the result comes from the version
        // just read.
        setze_kunden_verzeichnis(CQString());
        orvesta::test::schreibe_datei(fverz.pfad("orvesta_steuer.dat"), fall.inhalt);
        EXPECT_TRUE(lese_steuerdatei(CQString()));
        EXPECT_EQ(gib_kunden_dir(false).absolutePath(), QDir(fall.erwartet).absolutePath()) << fall.inhalt;
    }
    setze_kunden_verzeichnis(CQString());
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Kundenversion")) v->setze_auf_defaultwert();
    setze_orvesta_root(CQString(alte_wurzel));
}

TEST_F(SteuerdateiTest, CrLfKurzeZahlenUndSchluesselOhnePfad)
{
    // Starts with bare LF line ends: reading accepts them, and the write below turns them into CR
    // LF.
    orvesta::test::schreibe_datei(fverz.pfad("orvesta_steuer.dat"), "[TestSD]\nText = lf\n");
    ASSERT_TRUE(lese_steuerdatei(CQString()));
    EXPECT_EQ(dv().text.gib_wert(), "lf");

    // Must appear in short form as 1e-07 and still give exactly the same double when read back.
    dv().klein.setze_wert(1e-7);
    dv().zahl.setze_wert(8);
    dv().ohne_pfad.setze_wert(std::string("p"));
    dv().danach.setze_wert(std::string("d"));
    schreibe_steuerdatei();
    EXPECT_TRUE(ist_steuerdatei_gelesen());

    const std::string inhalt = orvesta::test::lese_datei(fverz.pfad("orvesta_steuer.dat"));
    ASSERT_FALSE(inhalt.empty());
    EXPECT_EQ(inhalt.back(), '\n');
    // Visits each LF in the file; i > 0 guards the access to the character before it.
    for (std::string::size_type i = inhalt.find('\n'); i != std::string::npos; i = inhalt.find('\n', i + 1))
        EXPECT_TRUE(i > 0 && inhalt[i - 1] == '\r') << "LF ohne CR an " << i;
    const auto zeilen = orvesta::test::lese_zeilen(fverz.pfad("orvesta_steuer.dat"));
    EXPECT_TRUE(hat_zeile(zeilen, "Klein" + std::string(25, ' ') + " = 1e-07"));
    // No section line of its own; the next entry gets its section line again.
    const auto ohne = std::find(zeilen.begin(), zeilen.end(), "TestSDohnePfad" + std::string(16, ' ') + " = p");
    ASSERT_NE(ohne, zeilen.end());
    // Makes sure that a following line exists before it is dereferenced.
    ASSERT_NE(ohne + 1, zeilen.end());
    EXPECT_EQ(*(ohne + 1), "[TestSDohnePfadZ]");
    // A key without a section must not produce an empty section line either.
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "[]"), 0);

    zuruecksetzen();
    ASSERT_TRUE(lese_steuerdatei(CQString()));
    EXPECT_EQ(dv().klein.gib_wert(), 1e-7);
    EXPECT_EQ(dv().zahl.gib_wert(), 8);
    EXPECT_EQ(dv().text.gib_wert(), "lf");
    EXPECT_EQ(dv().danach.gib_wert(), "d");
}

TEST_F(SteuerdateiTest, ImportBearbeiterSetztDenMerker)
{
    erzeuge_allgemeine_einstellungen();
    for (const char* wert : {"Nein", "Ja"}) {
        orvesta::test::schreibe_datei(fverz.pfad("orvesta_steuer.dat"),
                                      std::string("[Privat]\r\nImport_Bearbeiter = ") + wert + "\r\n");
        // Sets the flag to the opposite of what is expected, so only reading the file can make the
        // check pass: "Nein" starts with false and must end with true.
        setze_bearbeiter_ignorieren(std::string(wert) == "Ja");
        ASSERT_TRUE(lese_steuerdatei(CQString()));
        EXPECT_EQ(ist_bearbeiter_ignorieren(), std::string(wert) == "Nein") << wert;
    }
}

TEST_F(SteuerdateiTest, KundenversionAuchOhneSteuerdatei)
{
    EXPECT_FALSE(lese_steuerdatei(CQString("fehlt.dat")));
    // The cast yields null both for a missing variable and for one of another type, so this checks
    // existence and type together, even though reading failed.
    EXPECT_NE(dynamic_cast<CVariableSteuer<unsigned int>*>(CVariableBasis::gib_steuervariable("/Orvesta/Kundenversion")),
              nullptr);
}

TEST(EingestellteSprache, QtsEigeneDialogeSprechenDeutsch)
{
    ASSERT_TRUE(QFile::exists(gib_qt_uebersetzungs_dir().filePath(QStringLiteral("qtbase_de.qm"))))
        << "Qt's German translations are missing (qttranslations5-l10n)";
    // Creates the setting first, so that the next line has something to set to "de".
    erzeuge_sprach_einstellung();
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Sprache", std::string("de")));
    CSprache sprache(CQString("Orvesta"));
    // Comes before the widgets below are created, so they pick up the German texts from the start.
    lade_eingestellte_sprache();

    QDialogButtonBox knoepfe(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Open)->text(), QString::fromUtf8("Öffnen"));
    QFileDialog dialog;
    // Only Qt's own dialog has the child lookInLabel; a native one would not create it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* suchen = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(suchen, nullptr);
    EXPECT_EQ(suchen->text(), QStringLiteral("Suchen in:"));
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Privat/Sprache")) v->setze_auf_defaultwert();
}
