// The factory of the electricity module: one module per run, the staff and
// message-content files on every call, the without-load flag, the data
// dock's width; the system folder by language.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_modul.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/app/start_testhilfen.h"

#include "zevav/model/registrierung_strom.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/sprachcode.h"
#include "users/rechte/cmitarbeiter.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QFile>
#include <QMetaMethod>

using namespace orvesta::test;

// A damage module reduced to the two signals that the factory connects. It stands outside the
// unnamed namespace, and because Q_OBJECT is used in a .cpp file, the generated .moc file has to
// be included at the end.
class CTestSchadensmodul : public QObject {
    Q_OBJECT
public:
    // isSignalConnected is a protected method of QObject, so the question must be asked from
    // inside the class. It tells whether a signal has at least one receiver, not which one.
    template <typename Signal>
    bool ist_verbunden(Signal signal) const
    {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }
signals:
    void zeigestoe_signal(CStoerung* stoerung);
    void entferne_schadennr_signal(CStoerung* stoerung, CSchaden* schaden);
};

namespace {

TEST(Systemverzeichnis, NachSprache)
{
    // Root and language hold for the whole process, so both are remembered here and put back at
    // the end for the tests that follow.
    const CQString root = CQString(gib_orvesta_root().absolutePath());
    const CQString sprache = gib_sprache();
    setze_orvesta_root(CQString("/opt/orvesta"));
    // German uses the system folder itself; the other two languages add their code as a subfolder.
    const std::pair<const char*, const char*> faelle[] = {
        {"de", "/opt/orvesta/system"}, {"en", "/opt/orvesta/system/en"}, {"fr", "/opt/orvesta/system/fr"}};
    for (const auto& [code, pfad] : faelle) {
        setze_sprache(CQString(code));
        EXPECT_EQ(gib_zevav_systemverzeichnis(), QString(pfad)) << code;
    }
    setze_sprache(sprache);
    setze_orvesta_root(root);
}

// Fixture that replaces the module's surroundings by counters, so a test can tell how often the
// factory made, connected or loaded something.
class Modulstart : public ImTempVerzeichnis {
protected:
    static void SetUpTestSuite()
    {
        registriere_start_einstellungen();
    }
    void SetUp() override
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_orvesta_root(CQString(fverz.qpfad()));
        QDir(fverz.qpfad()).mkpath("system");
        fumgebung.text("/Orvesta/Arbeitsverzeichnis", fverz.qpfad());
        fumgebung.janein("/Privat/DB-Verbindung", false);
        // SCADA-only: a load only adapts the dock's tabs, counted here.
        setze_infobasis_kundenversion(23);
        fumgebung.janein("/Privat/TYVOK_SCADA_only", true);
        setze_nlsimport_modus(true);
        setze_mit_benutzerverwaltung(true);
        SZevavAnbindung& a = gib_zevav_anbindung();
        // Makes a new object for each call, so a second call would show in the count as well as in
        // a changed damage module.
        a.erzeuge_schadensmodul = [this](CUX_Zevav*) {
            ++fschaden;
            return new CTestSchadensmodul();
        };
        // Hands back no administration object; only the fact that it was asked for is of interest.
        a.erzeuge_verwaltung = [this](QMainWindow*) {
            ++fverbunden;
            return static_cast<CZevavVerwaltung*>(nullptr);
        };
        a.entferne_scada_tabs = [this](CDockAuswahl*) { ++fgeladen; };
        // Returns a real dock widget whatever pointer is passed, so that the width set by the
        // factory can be measured.
        a.gib_dockwidget = [this](CDockAuswahl*) { return &fdock; };
    }
    // Only the import mode is switched off here.
    void TearDown() override { setze_nlsimport_modus(false); }

    // Writes into the system folder that SetUp created below the temporary root.
    void datei(const char* name, const char* inhalt)
    {
        schreibe_datei(fverz.pfad(std::string("system/") + name), inhalt);
    }

    CStartUmgebung fumgebung;
    CTestHauptfenster ffenster;
    QDockWidget fdock;
    int fschaden = 0;
    int fverbunden = 0;
    int fgeladen = 0;
};

// The module is made once per run: this is the run's first call.
TEST_F(Modulstart, EinModulJeProgrammlauf)
{
    // The module stays for the rest of the process. If another test made it earlier, the counts of
    // a first call can no longer be observed.
    if (gib_zevav_modul()) GTEST_SKIP() << "module made before this test";
    datei("zevav_mitarbeiter.txt", "Anna;1\n");
    datei("zevav_meldungsinhalt.txt", "Kabel defekt\n");
    fumgebung.ganzzahl("/Privat/Zevav/Datenbaum/Breite_Datenbaum", 0);

    CUX_Zevav* modul = nullptr;
    {
        CBVLogSammler log;
        modul = erzeuge_zevav_modul(&ffenster, &ffenster, true, true);
        ASSERT_TRUE(modul);
        EXPECT_EQ(gib_zevav_modul(), modul);
        EXPECT_TRUE(modul->fkonstruktionsflag);
        EXPECT_EQ(fschaden, 1);
        EXPECT_EQ(fverbunden, 1);
        // Without-load flag: the main program loads itself.
        EXPECT_EQ(fgeladen, 0);
        // The line "Anna;1" puts the name Anna into list 1.
        EXPECT_EQ(gib_mitarbeiterliste(1), QStringList{"Anna"});
        EXPECT_EQ(gib_meldungsinhalte(), QStringList{"Kabel defekt"});
        EXPECT_TRUE(log.enthaelt("Einlesen Mitarbeiter Zevav...", 600));
        EXPECT_TRUE(log.enthaelt("Mitarbeiter eingelesen", 600));
        EXPECT_TRUE(log.enthaelt("Meldungsinhalt eingelesen", 600));
    }
    auto* schaden = qobject_cast<CTestSchadensmodul*>(gib_schadensmodul());
    ASSERT_TRUE(schaden);
    EXPECT_TRUE(schaden->ist_verbunden(&CTestSchadensmodul::zeigestoe_signal));
    EXPECT_TRUE(schaden->ist_verbunden(&CTestSchadensmodul::entferne_schadennr_signal));

    // Leaving and re-entering the sector: the same module, nothing made,
    // connected or loaded again; the files are read again (a missing one
    // leaves its list empty, without a message) and the dock is sized.
    datei("zevav_mitarbeiter.txt", "Bert;1\n");
    QFile::remove(fverz.qpfad("system/zevav_meldungsinhalt.txt"));
    // The hook gib_dockwidget ignores this pointer and returns fdock itself. It only has to be
    // set, because the first call ran without a dock.
    modul->fdock = reinterpret_cast<CDockAuswahl*>(&fdock);
    fumgebung.ganzzahl("/Privat/Zevav/Datenbaum/Breite_Datenbaum", 260);
    CBVLogSammler log;
    EXPECT_EQ(erzeuge_zevav_modul(&ffenster, &ffenster, false, false), modul);
    EXPECT_TRUE(modul->fkonstruktionsflag);
    EXPECT_EQ(fschaden, 1);
    EXPECT_EQ(fverbunden, 1);
    EXPECT_EQ(fgeladen, 0);
    // Bert alone, without Anna: reading again replaces the list and does not add to it.
    EXPECT_EQ(gib_mitarbeiterliste(1), QStringList{"Bert"});
    EXPECT_TRUE(gib_meldungsinhalte().isEmpty());
    EXPECT_FALSE(log.enthaelt("Meldungsinhalt"));
    EXPECT_EQ(fdock.minimumWidth(), 260);
    // The setting fixes the minimum; the layout may make the dock wider, so the actual width is
    // only checked from below.
    EXPECT_GE(fdock.width(), 260);
    EXPECT_TRUE(fdock.isEnabled());

    // An unset width still gives the dock at least its size hint.
    fumgebung.ganzzahl("/Privat/Zevav/Datenbaum/Breite_Datenbaum", 0);
    // Shrinks the dock first, so that a width of at least the size hint must come from the call
    // below.
    fdock.resize(1, 1);
    erzeuge_zevav_modul(&ffenster, &ffenster, false, false);
    EXPECT_EQ(fdock.minimumWidth(), 0);
    EXPECT_GE(fdock.width(), fdock.sizeHint().width());
    // The module outlives this test while the dock is a member of the fixture, so the pointer must
    // not stay behind.
    modul->fdock = nullptr;
}

}  // namespace

#include "test_start_modul.moc"
