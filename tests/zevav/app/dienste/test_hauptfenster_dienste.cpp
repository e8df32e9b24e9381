// The main window with the program's services: the version report opens in
// the report viewer, and the end of a fault import releases the session's
// global lock of the electricity database.
#include "tests/support/formpruefung.h"
#include "tests/zevav/app/hauptfenster_testhilfen.h"
#include "tests/zevav/db/kerntabellen_testhilfen.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/app/programm2_version.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/db/stoerung_xml_import.h"
#include "zevav/model/cstoerung.h"

#include "evaluations/cgbrowser.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// Runs main window commands against the services registered at start, with the program's root
// folder and the working directory both moved to a temporary folder for the length of each test.
// Both are process-wide, so SetUp notes the former paths and TearDown puts them back. The tests
// enter the program in three ways: a slot whose dialog is caught by a replaced dialog runner, an
// event sent to the window, and a plain function call. The last two read their effect from an
// SQLite test database made inside the test.
class HauptfensterDienste : public orvesta::test::HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        registriere_orvestaqt_dienste();
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fwurzel.path()));
        // QFile creates a missing file but not a missing folder, so the folder has to exist before
        // a test writes its template there.
        QDir(fwurzel.path()).mkpath(QStringLiteral("support"));
        falter_ordner = QDir::currentPath();
        QDir::setCurrent(fwurzel.path());
    }
    void TearDown() override
    {
        // The runner set by a test refers to that test's local variables; left in place, a later
        // dialog would reach variables that no longer exist.
        setze_dialog_ausfuehrung({});
        setze_orvesta_root(CQString(falte_wurzel));
        // The working directory leaves the temporary folder before fwurzel is destroyed with the
        // fixture, as some platforms refuse to remove a current directory.
        QDir::setCurrent(falter_ordner);
        HauptfensterTest::TearDown();
    }

    QTemporaryDir fwurzel;
    QString falte_wurzel;
    QString falter_ordner;
};

TEST_F(HauptfensterDienste, InfoZeigtDenVersionsberichtImBerichtsbetrachter)
{
    QFile vorlage(fwurzel.path() + QStringLiteral("/support/version.html"));
    ASSERT_TRUE(vorlage.open(QIODevice::WriteOnly));
    // The template holds the placeholder alone, so the version text found in the output at the end
    // cannot come from the template itself.
    vorlage.write("<html><body><p>$STRFILEVER</p></body></html>\n");
    vorlage.close();

    bool betrachter = false;
    bool passt = false;
    QString titel, berichtsname, ausgabe;
    // Everything is read inside the runner and copied to locals, because the dialog need not
    // outlive the call. The returned 0 equals QDialog::Rejected, as if the dialog had been closed.
    setze_dialog_ausfuehrung([&](QDialog& d) {
        titel = d.windowTitle();
        if (auto* diag = dynamic_cast<CGBrowserDiag*>(&d)) {
            betrachter = diag->objectName() == QStringLiteral("Version");
            if (CGBrowser* browser = diag->gib_browser()) {
                berichtsname = browser->gib_titel();
                QFile datei(browser->gib_ausgabedatei());
                if (datei.open(QIODevice::ReadOnly)) ausgabe = QString::fromUtf8(datei.readAll());
            }
            passt = orvesta::test::pruefe_texte_passen(diag);
#ifdef ORVESTA_TEST_ARTEFAKTE
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
            d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/versionsbericht.png"));
#endif
        }
        return 0;
    });
    fenster->SlotShowAbout();
    EXPECT_TRUE(betrachter);
    EXPECT_TRUE(passt);
    EXPECT_EQ(titel, QStringLiteral("Über ") + gib_programmname());
    EXPECT_EQ(berichtsname, QStringLiteral("Bericht zur Orvesta Version"));
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("ORVESTA 2 BETA"))) << ausgabe.toStdString();
}

TEST_F(HauptfensterDienste, ImportendeHebtDieGlobaleSperreDerSitzungAuf)
{
    setze_anwender(CQString("anna"));
    orvesta::test::CZevavTestDatenbank db(orvesta::test::CZevavTestDatenbank::SQLite,
                                          QString::fromUtf8(orvesta::test::kKernBeschreibung));
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    for (const char* sql : orvesta::test::kKernTabellen) ASSERT_TRUE(db.sql(QString::fromUtf8(sql)));
    // The import event gets no database handed over, so the program's current database has to be
    // this one for the checks below to mean anything.
    ASSERT_EQ(gib_zevav_datenbank(), db.db());
    int eigene = 0;
    int andere = 0;
    ASSERT_TRUE(db.db()->make_session(andere, CQString("bert")));
    ASSERT_TRUE(db.db()->make_session(eigene, CQString("anna")));
    ASSERT_TRUE(orvesta::test::setze_sitzung(db.db(), andere));
    setze_anwender(CQString("bert"));
    ASSERT_TRUE(db.db()->global_lock(true, false, false));
    ASSERT_TRUE(orvesta::test::setze_sitzung(db.db(), eigene));
    setze_anwender(CQString("anna"));
    ASSERT_TRUE(db.db()->global_lock(true, false, false));
    // Without this check the final comparison would also pass if anna had never held a lock.
    ASSERT_TRUE(db.db()->gib_global_lock().contains(QStringLiteral("anna")));

    // sendEvent delivers before it returns, so the event may live on the stack and the lock can be
    // read right after.
    CImportStoeXMLEvent ende(CQString(), 0, nullptr);
    QCoreApplication::sendEvent(fenster, &ende);

    // Only this session's lock goes; another user's stays.
    EXPECT_EQ(db.db()->gib_global_lock(), CQString("bert"));
    orvesta::test::setze_sitzung(db.db(), 0);
}

// The check-status job ends with its protocol record in the general records
// of the electricity database.
TEST_F(HauptfensterDienste, PruefstatusSchreibtSeinenProtokollsatz)
{
    setze_anwender(CQString("anna"));
    const QString beschreibung = QString::fromUtf8(orvesta::test::kKernBeschreibung) +
                                 QStringLiteral("edbt_allg;t_allg;edba_stid;r;ID;stid\n"
                                                "edbt_allg;;edba_rtyp;s;Typ;rtyp;;1\n"
                                                "edbt_allg;;edba_date;u;Datum;datum\n"
                                                "edbt_allg;;edba_string;s;Text;text;;255\n");
    orvesta::test::CZevavTestDatenbank db(orvesta::test::CZevavTestDatenbank::SQLite, beschreibung);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    for (const char* sql : orvesta::test::kKernTabellen) ASSERT_TRUE(db.sql(QString::fromUtf8(sql)));
    ASSERT_TRUE(db.sql(QStringLiteral(
        "CREATE TABLE t_allg (stid INT PRIMARY KEY, rtyp VARCHAR(1), datum DATETIME, text VARCHAR(255))")));

    // One fault already checked OK: nothing to check, the record all the same.
    CStoerung st(1, 1);
    st.setze_pruefstatus_vdn(1);
    st.setze_schreibschutz(true);
    gib_alle_stoerungen().push_back(&st);
    aktualisiere_pruefstatus(nullptr);
    // The global list holds the address of a local variable. It is taken out by address, which
    // leaves other entries alone, before st ends and the pointer would dangle.
    gib_alle_stoerungen().erase(std::remove(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), &st),
                                gib_alle_stoerungen().end());

    const auto zeilen = db.zeilen(QStringLiteral("SELECT rtyp, text FROM t_allg"));
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], QStringList({QStringLiteral("P"), QStringLiteral("Update Prüfstatus")}));
}

}  // namespace
