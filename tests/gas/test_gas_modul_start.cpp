// The gas module after its first start without a database: connected
// later, it gets its menus, toolbars and dock; the load a start-up left
// out runs only for an initialised module.

#include "tests/gas/gas_db_testhilfen.h"
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/boxantworten.h"

#include "foundation/gui/covmisc.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QToolBar>

namespace orvesta::test {
namespace {

// The first-start reading finds the shipped operator list and statistics
// definition in the working folder.
class GasModulStartTest : public GasModulTest {
protected:
    void SetUp() override
    {
        GasModulTest::SetUp();
        for (const char* name : DATEIEN) {
            // QFile::copy does not overwrite, so a file left by an aborted run has to go first;
            // otherwise the test would read the old content.
            QFile::remove(QString::fromLatin1(name));
            QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(name), QString::fromLatin1(name));
        }
    }
    void TearDown() override
    {
        // The application mode outlives the test, so it is reset before the base fixture takes the
        // module down.
        setze_app_modus(0);
        for (const char* name : DATEIEN) QFile::remove(QString::fromLatin1(name));
        GasModulTest::TearDown();
    }
    static constexpr const char* DATEIEN[] = {"gasnetzbetreiber.inf", "gas_statistik.inf"};
};

TEST_F(GasModulStartTest, OhneErsteinrichtungLaedtDerAnlaufNichts)
{
    ASSERT_FALSE(modul->ist_initialisiert());
    // Set up before the call under test, so that a message box opened by it is recorded.
    CBoxAntworten boxen;
    modul->lade_anlaufdaten();
    EXPECT_EQ(fdock->gefuellt, 0);
    EXPECT_TRUE(boxen.texte().isEmpty());
}

TEST_F(GasModulStartTest, SpaeterVerbundeneDatenbankBautMenuesWerkzeugeUndDock)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    fenster->show();
    setze_app_modus(1);
    ASSERT_FALSE(modul->ist_initialisiert());
    // The entry must be absent beforehand; only then does finding it below prove that the
    // connection built the menu.
    EXPECT_FALSE(eintraege(modul->gib_menue_datentransfer()).contains(QStringLiteral("DVGW-Export")));

    CBoxAntworten boxen;
    modul->nach_datenbankverbindung();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(modul->ist_initialisiert());
    const QStringList transfer = eintraege(modul->gib_menue_datentransfer());
    EXPECT_TRUE(transfer.contains(QStringLiteral("DVGW-Export"))) << transfer.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(transfer.contains(QStringLiteral("BNetzA-Export"))) << transfer.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(menueleiste().contains(QStringLiteral("Gas Netze")));
    ASSERT_NE(modul->gib_toolbar_werkzeuge(), nullptr);
    // isHidden reports whether the widget itself was hidden, not whether it is on the screen.
    EXPECT_FALSE(modul->gib_toolbar_netze()->isHidden());
    EXPECT_FALSE(modul->gib_dock()->isHidden());

    // A second connection builds nothing twice.
    modul->nach_datenbankverbindung();
    // Comparing the whole list catches doubled entries as well as lost or reordered ones.
    EXPECT_EQ(eintraege(modul->gib_menue_datentransfer()), transfer);

    // Saving a picture does not create missing folders.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    fenster->resize(1100, 700);
    // Lets the pending resize and layout events run, so that the picture shows the window in its
    // new size.
    QApplication::processEvents();
    EXPECT_TRUE(fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_nach_datenbankverbindung.png")));
}

TEST_F(GasModulStartTest, AusserhalbDesGassektorsBleibenWerkzeugeUndDockVerborgen)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    fenster->show();
    // Building and closing first leaves a module that has already been in use; the connection then
    // arrives in mode 0. It must still initialise the module, but toolbar and dock stay hidden,
    // unlike in mode 1 above.
    modul->baue_menues();
    modul->schliesse_modul();
    setze_app_modus(0);
    CBoxAntworten boxen;
    modul->nach_datenbankverbindung();
    EXPECT_TRUE(modul->ist_initialisiert());
    EXPECT_TRUE(modul->gib_toolbar_netze()->isHidden());
    EXPECT_TRUE(modul->gib_dock()->isHidden());
}

}  // namespace
}  // namespace orvesta::test
