/*
 * Checks the helpers around the main window: merged configuration files, names and number texts,
 * CSV fields, window placement, copying a selection, and reading and writing registry settings.
 * Configuration and registry tests use a temporary directory as their store and then look at the
 * files or reopen the settings to see what was really written. Several helpers keep state outside
 * the tests, such as the cascade position, the MDI area, the default locale and the registry
 * variables, so tests set it to a known value first or restore it afterwards.
 */
#include "foundation/shell/camisc.h"
#include "foundation/shell/registryeinstellungen.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardItemModel>
#include <QSurfaceFormat>
#include <QTableView>

#include <memory>

using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

class KonfigurationTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        // One test points TMPDIR to a missing directory, which must not affect the tests after it.
        qunsetenv("TMPDIR");
    }
};

}  // namespace

TEST_F(KonfigurationTest, KundendateiUeberschreibtOhneInstallierteZuAendern)
{
    // QSettings stores a slash inside a key as a backslash in INI files, so this entry is read as
    // BNetzA/Zevav/Host.
    const std::string haupt = "[BNetzA]\nZevav\\Host=haupt\nZevav\\Subpath=/p\n";
    schreibe_datei(fverz.pfad("orvesta.conf"), haupt);
    schreibe_datei(fverz.pfad("orvesta_kunde.conf"), "[BNetzA]\nZevav\\Host=kunde\n");
    lese_konfiguration();
    EXPECT_EQ(gib_settings_wert(CQString("BNetzA/Zevav/Host")).toString(), QStringLiteral("kunde"));
    EXPECT_EQ(gib_settings_wert(CQString("BNetzA/Zevav/Subpath")).toString(), QStringLiteral("/p"));
    EXPECT_FALSE(gib_settings_wert(CQString("BNetzA/Zevav/Fehlt")).isValid());
    ASSERT_NE(gib_konfiguration(), nullptr);
    // Forces pending changes to disk, so that a value merged into the installed file would show up
    // in the comparison that follows.
    gib_konfiguration()->sync();
    EXPECT_EQ(lese_datei(fverz.pfad("orvesta.conf")), haupt);
    // The merged settings live in a file of their own, which is why the installed one can stay
    // byte for byte the same.
    EXPECT_NE(gib_konfiguration()->fileName(), fverz.qpfad(QStringLiteral("orvesta.conf")));
    EXPECT_EQ(CAmisc::gib_instanz()->gib_konfiguration(), gib_konfiguration());
}

TEST_F(KonfigurationTest, MisslungeneKopieSchreibtNichtInDieInstallierteDatei)
{
    const std::string haupt = "[A]\nx=haupt\ny=2\n";
    schreibe_datei(fverz.pfad("orvesta.conf"), haupt);
    schreibe_datei(fverz.pfad("orvesta_kunde.conf"), "[A]\nx=kunde\n");
    // With a temporary directory that does not exist, the merged copy cannot be created there.
    // Both files must still be combined for reading: x comes from the customer file and y from the
    // main one.
    qputenv("TMPDIR", fverz.pfad("gibt_es_nicht").c_str());
    lese_konfiguration();
    EXPECT_EQ(gib_settings_wert(CQString("A/x")).toString(), QStringLiteral("kunde"));
    EXPECT_EQ(gib_settings_wert(CQString("A/y")).toString(), QStringLiteral("2"));
    gib_konfiguration()->sync();
    EXPECT_EQ(lese_datei(fverz.pfad("orvesta.conf")), haupt);
}

TEST_F(KonfigurationTest, NurKundendateiWirdNichtGelesen)
{
    // A customer file counts only as an addition to orvesta.conf; without that file its values are
    // ignored.
    schreibe_datei(fverz.pfad("orvesta_kunde.conf"), "[Nur]\nKunde=1\n");
    lese_konfiguration();
    EXPECT_FALSE(gib_settings_wert(CQString("Nur/Kunde")).isValid());
}

TEST(CAmiscTexte, KundenversionenUndZahlen)
{
    EXPECT_EQ(gib_kundenversion_name(9), QStringLiteral("xku_9_zel"));
    EXPECT_EQ(gib_kundenversion_name(43), QStringLiteral("xku_43_netzwintrosk"));
    // Number 94 has a name, yet this name is absent from the list returned by
    // gib_kundenversionen(), so the two functions do not cover the same set.
    EXPECT_EQ(gib_kundenversion_name(94), QStringLiteral("xku_AT"));
    EXPECT_TRUE(gib_kundenversion_name(44).isEmpty());
    EXPECT_TRUE(gib_kundenversion_name(80).isEmpty());
    const auto alle = gib_kundenversionen();
    EXPECT_EQ(alle.size(), 44);
    EXPECT_EQ(alle.value(CQString("xku_24_huvanto")), 24u);
    EXPECT_FALSE(alle.contains(CQString("xku_79_zel")));
    EXPECT_FALSE(alle.contains(CQString("xku_AT")));
    // This value is a special case and yields an empty text instead of its digits.
    EXPECT_TRUE(gib_zahl_text(99999999).isEmpty());
    EXPECT_EQ(gib_zahl_text(0.5), QStringLiteral("0.5"));
}

TEST(CAmiscTexte, ZahlTextKuerzesteGenaueForm)
{
    const struct {
        double zahl;
        const char* text;
    } faelle[] = {
        {1234567.0, "1234567"}, {2.5, "2.5"}, {0.1, "0.1"}, {-0.25, "-0.25"}, {1e-7, "1e-07"},
        {1.0 / 3.0, "0.3333333333333333"}, {123456789012.0, "123456789012"}, {0.0, "0"},
    };
    for (const auto& f : faelle) {
        const QString text = gib_zahl_text(f.zahl);
        EXPECT_EQ(text, QString::fromLatin1(f.text)) << f.text;
        bool ok = false;
        // The text must convert back to exactly the same double. That is why 1/3 needs sixteen
        // digits while 0.1 gets by with one.
        EXPECT_EQ(text.toDouble(&ok), f.zahl) << f.text;
        EXPECT_TRUE(ok);
    }
    // "." whatever the default locale.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(gib_zahl_text(2.5), QStringLiteral("2.5"));
    QLocale::setDefault(vorher);
}

TEST(CAmiscTexte, CsvTextWirdAlsFeldGequotet)
{
    // An empty text stays empty; the other cases get a leading apostrophe. Quotes are added where
    // the text holds a semicolon, a quote or a line break, and inner quotes are doubled, so x"y
    // becomes "'x""y".
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("")), QString());
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("=1+2")), QStringLiteral("'=1+2"));
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("a;b")), QStringLiteral("\"'a;b\""));
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("x\"y")), QStringLiteral("\"'x\"\"y\""));
    EXPECT_EQ(CAmisc::gib_csv_text(CQString("z\nw")), QStringLiteral("\"'z\nw\""));
}

TEST(CAmiscFenster, KaskadeImMdiBereich)
{
    QMdiArea bereich;
    bereich.setGeometry(0, 0, 1000, 800);
    setze_mdi_bereich(&bereich);
    // The cascade position outlives single tests, so it is reset to make the first window land at
    // (0, 0).
    setze_fensterkaskade_zurueck();
    std::vector<QPoint> positionen;
    for (int i = 0; i < 31; ++i) {
        auto* inhalt = new QWidget();
        inhalt->resize(300, 200);
        QMdiSubWindow* rahmen = bereich.addSubWindow(inhalt);
        positioniere_fenster(inhalt);
        positionen.push_back(rahmen->pos());
    }
    // The step is 20 pixels in both directions and starts over after 30 windows: index 29 sits at
    // 29 * 20 = 580, index 30 is back at 0.
    EXPECT_EQ(positionen[0], QPoint(0, 0));
    EXPECT_EQ(positionen[1], QPoint(20, 20));
    EXPECT_EQ(positionen[29], QPoint(580, 580));
    EXPECT_EQ(positionen[30], QPoint(0, 0));
    // The last window sat at (0, 0), so the next step would lead to (20, 20). Finding (0, 0) again
    // below shows that the reset took effect.
    setze_fensterkaskade_zurueck();
    auto* neu = new QWidget();
    neu->resize(300, 200);
    QMdiSubWindow* rahmen = bereich.addSubWindow(neu);
    positioniere_fenster(neu);
    EXPECT_EQ(rahmen->pos(), QPoint(0, 0));
    setze_mdi_bereich(nullptr);
}

namespace {

class CEmpfaenger : public QObject {
public:
    // Starts at -1, so a test can tell an event that never arrived from one with a real value.
    int fwert = -1;
    bool event(QEvent* e) override
    {
        if (e->type() == CMainWindowEvent::TYP) {
            if (auto* m = dynamic_cast<CMainWindowEvent*>(e)) fwert = m->gib_wert();
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace

TEST(CAmiscFenster, MainWindowEventKommtAn)
{
    CEmpfaenger empfaenger;
    // The event queue takes ownership of the posted event, so the test does not delete it.
    QCoreApplication::postEvent(&empfaenger, new CMainWindowEvent(5), Qt::NormalEventPriority);
    QCoreApplication::sendPostedEvents(&empfaenger);
    EXPECT_EQ(empfaenger.fwert, 5);
}

TEST(CAmiscFenster, KopiereAuswahlInZwischenablage)
{
    QStandardItemModel modell(2, 3);
    modell.setHorizontalHeaderLabels({"A", "B\nb", "C"});
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 3; ++s) modell.setItem(z, s, new QStandardItem(QStringLiteral("%1%2").arg(z).arg(s)));
    QTableView ansicht;
    ansicht.setModel(&modell);
    // Just two cells of the first row are selected. The copied text holds the headers of these two
    // columns and that row, separated by tabs; the line break in "B\nb" becomes a space so that
    // the header stays on one line.
    ansicht.selectionModel()->select(modell.index(0, 1), QItemSelectionModel::Select);
    ansicht.selectionModel()->select(modell.index(0, 2), QItemSelectionModel::Select);
    CAmisc misc;
    misc.kopiere_auswahl(&ansicht, &modell, nullptr, false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("B b\tC\n01\t02\n"));
    // Copying also clears the selection in the view.
    EXPECT_FALSE(ansicht.selectionModel()->hasSelection());
}

// ---------------------------------------------------------------------------
// Registry stand-in

namespace {

// The second argument is the value each variable has before anything is read; the tests recognise
// an ignored registry entry by finding it unchanged.
struct CRegistryVariablen {
    CVariableSteuer<std::string> geometrie{"/Privat/Geometrie/MainwindowX", std::string("10"), "", ""};
    CVariableSteuer<std::string> rarezizu{"/Privat/RarEzizU/Fenster", std::string("r"), "", ""};
    CVariableSteuer<std::string> privat{"/Privat/Sonstiges", std::string("p"), "", ""};
    CVariableSteuer<std::string> allgemein{"/Allgemeines/Test", std::string("a"), "", ""};
};

CRegistryVariablen& regvariablen()
{
    // Created once and never deleted, so the variables last for the whole run. Values changed by
    // one test are still there in the next, which is why tests set them back.
    static CRegistryVariablen* v = new CRegistryVariablen();
    return *v;
}

class RegistryTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        regvariablen();
        // Redirects user-level INI settings into the temporary directory, so that the tests do not
        // work on the settings of the person running them.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fverz.qpfad(QStringLiteral("xdg")));
        fkonf = std::make_unique<QSettings>(fverz.qpfad(QStringLiteral("k.conf")), QSettings::IniFormat);
        fmisc.setze_konfiguration(fkonf.get());
        fmisc.setze_programmname(CQString("Orvesta"));
    }
    void schreibe(const QString& organisation, const QString& schluessel, const QString& wert)
    {
        // The settings object is closed at the end of the function and synced before, so the code
        // under test reads the value from the store.
        std::unique_ptr<QSettings> r(oeffne_registry(false, organisation, QStringLiteral("Orvesta")));
        r->setValue(schluessel, wert);
        r->sync();
    }
    // Declared before fmisc and so destroyed after it, since fmisc is handed a raw pointer to it.
    std::unique_ptr<QSettings> fkonf;
    CAmisc fmisc;
};

}  // namespace

TEST_F(RegistryTest, ZweiteOrganisationNurOhneWerteInDerErsten)
{
    fkonf->setValue(QStringLiteral("Orvesta/leseZeleVreg"), true);
    schreibe(QStringLiteral("Zel GmbH"), QStringLiteral("/Privat/Geometrie/MainwindowX"), QStringLiteral("42"));
    schreibe(QStringLiteral("Zel eV"), QStringLiteral("/Privat/Sonstiges"), QStringLiteral("ev"));
    EXPECT_TRUE(lese_registry_einstellungen(&fmisc));
    EXPECT_EQ(regvariablen().geometrie.gib_wert(), "42");
    // The first organisation supplied a value, so the second one is not consulted at all: the "ev"
    // stored there is ignored, even though the first has no entry for this key.
    EXPECT_EQ(regvariablen().privat.gib_wert(), "p");

    schreibe(QStringLiteral("Zel GmbH"), QStringLiteral("/Privat/Geometrie/MainwindowX"), QStringLiteral("-#nix#-"));
    // Empties the first organisation completely, which is the condition for falling back to the
    // second.
    std::unique_ptr<QSettings>(oeffne_registry(false, QStringLiteral("Zel GmbH"), QStringLiteral("Orvesta")))->clear();
    EXPECT_TRUE(lese_registry_einstellungen(&fmisc));
    EXPECT_EQ(regvariablen().privat.gib_wert(), "ev");

    fkonf->setValue(QStringLiteral("Orvesta/leseZeleVreg"), false);
    // Takes back the "ev" from the previous read; otherwise the check could not show that the
    // switched-off fallback leaves the value alone.
    regvariablen().privat.setze_wert(std::string("p"));
    EXPECT_TRUE(lese_registry_einstellungen(&fmisc));
    EXPECT_EQ(regvariablen().privat.gib_wert(), "p");
    regvariablen().geometrie.setze_wert(std::string("10"));
}

TEST_F(RegistryTest, NixMarkerZaehltAlsFehlend)
{
    schreibe(QStringLiteral("Zel GmbH"), QStringLiteral("/Allgemeines/Test"), QStringLiteral("-#nix#-"));
    regvariablen().allgemein.setze_wert(std::string("a"));
    // The marker text must not be taken over as a value, so the variable keeps its "a".
    EXPECT_TRUE(lese_registry_einstellungen(&fmisc));
    EXPECT_EQ(regvariablen().allgemein.gib_wert(), "a");
}

TEST_F(RegistryTest, ExportNachPraefixregeln)
{
    struct Fall {
        const char* programm;
        const char* schluessel;
        bool geschrieben;
    };
    // OrvestaQt leaves out the RarEzizU branch but writes the other private keys. Werkzeug writes
    // geometry and general keys, but neither other private keys nor the /Orvesta one. RarEzizU
    // writes its own branch.
    const Fall faelle[] = {
        {"OrvestaQt", "/Privat/RarEzizU/Fenster", false},
        {"OrvestaQt", "/Privat/Geometrie/MainwindowX", true},
        {"OrvestaQt", "/Privat/Sonstiges", true},
        {"Werkzeug", "/Privat/Geometrie/MainwindowX", true},
        {"Werkzeug", "/Privat/Sonstiges", false},
        {"Werkzeug", "/Orvesta/CSV-Seperator", false},
        {"Werkzeug", "/Allgemeines/Test", true},
        {"RarEzizU", "/Privat/RarEzizU/Fenster", true},
    };
    gib_csv_trenner();
    for (const Fall& f : faelle) {
        fmisc.setze_programmname(CQString(f.programm));
        // The same program appears in several rows, so its store is emptied first; a key left by
        // an earlier export would otherwise count as written.
        std::unique_ptr<QSettings>(oeffne_registry(false, QStringLiteral("Zel GmbH"), QString::fromLatin1(f.programm)))->clear();
        EXPECT_TRUE(schreibe_registry_einstellungen(&fmisc));
        std::unique_ptr<QSettings> r(oeffne_registry(false, QStringLiteral("Zel GmbH"), QString::fromLatin1(f.programm)));
        EXPECT_EQ(r->contains(QString::fromLatin1(f.schluessel)), f.geschrieben) << f.programm << " " << f.schluessel;
    }
    // Reads what the last pass of the loop exported, so the RarEzizU row has to remain the last
    // one for its program.
    std::unique_ptr<QSettings> r(oeffne_registry(false, QStringLiteral("Zel GmbH"), QStringLiteral("RarEzizU")));
    EXPECT_EQ(r->value(QStringLiteral("/Allgemeines/Test")).toString(), QStringLiteral("a"));
}

TEST(Plattform, AlphaBufferNurMitOverrideUndForce)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Sets a known starting value, because the default format applies to the whole process. It
    // must stay at -1 until both arguments are true, and then becomes 8.
    format.setAlphaBufferSize(-1);
    QSurfaceFormat::setDefaultFormat(format);
    pruefe_windows_version(true, false);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().alphaBufferSize(), -1);
    pruefe_windows_version(false, false);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().alphaBufferSize(), -1);
    pruefe_windows_version(true, true);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().alphaBufferSize(), 8);
}

TEST(Plattform, UpdaterPfad)
{
    // The root is a global setting and is put back further down, after the checks that change it.
    const QString vorher = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString("/opt/Mein Orvesta/root"));
    // With true the path gets backslashes, and quotes if it contains a space, as the root without
    // a space below shows. With false it keeps its slashes and stays unquoted even with the space.
    EXPECT_EQ(gib_updater_pfad(true), QStringLiteral("\"\\opt\\Mein Orvesta\\root\\Updater.exe\""));
    EXPECT_EQ(gib_updater_pfad(false), QStringLiteral("/opt/Mein Orvesta/root/Updater.exe"));
    setze_orvesta_root(CQString("/opt/orvesta"));
    EXPECT_EQ(gib_updater_pfad(true), QStringLiteral("\\opt\\orvesta\\Updater.exe"));
    setze_orvesta_root(CQString(vorher));
    EXPECT_TRUE(gib_bna_sender_pfad().isEmpty());
}
