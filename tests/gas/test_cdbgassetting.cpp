// The gas database settings page: entries checked and stored (the password
// only coded), the maintenance actions refused without the administrator
// right, the lock display and the job window of the table SQL.
#include "gas/cdbgassetting.h"
#include "ui_gasdatabase.h"
#include "gas/cgassqlthread.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_verbindung.h"

#include "tests/gas/gas_db_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextBrowser>

#include <gtest/gtest.h>

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasSqliteDb;
using orvesta::test::CGasTestRechte;

namespace {

// Positions in the driver box are not driver kinds, so the page is asked for the kind behind each
// position. The result is -1 when the page does not offer the kind.
int index_der_art(const CDbGassetting& seite, int art)
{
    for (int i = 0; i < seite.ui.cDriver->count(); ++i)
        if (seite.gib_datenbanktyp_zu_index(i) == art) return i;
    return -1;
}

// Keeps the event loop turning, so that messages from a worker thread can reach the window while
// the test waits. It gives up silently after ms milliseconds, so the caller has to check the
// result itself.
void warte_auf(const std::function<bool()>& bedingung, int ms = 5000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Rows in a table of the SQLite file, -1 when it is missing.
int zeilen(const QString& pfad, const QString& tabelle)
{
    int anzahl = -1;
    {
        // Opens a connection under its own name, so the count comes from the file and leaves the
        // module's connection alone. The inner block destroys db and the query before
        // removeDatabase, which Qt requires for a connection that is no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gas_pruefung"));
        db.setDatabaseName(pfad);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle) && q.next()) anzahl = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gas_pruefung"));
    return anzahl;
}

class DbGassetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings outlast a single test, so they are brought back to a known start: SQLite
        // and empty entries.
        setze_gas_db_treiber(CQString("QSQLITE"));
        setze_gas_db_host(CQString());
        setze_gas_db_name(CQString());
        setze_gas_db_benutzer(CQString());
        setze_gas_db_passwort(CQString());
    }
    void TearDown() override
    {
        setze_service_flag(false);
        // Tests put lambdas into these services that refer to their local counters. Restoring the
        // standard services keeps a later test from calling into variables that are gone.
        gib_dbgas_dienste() = gib_dbgas_standarddienste();
    }
};

// The driver is stored even when an entry is missing, while name and password stay empty. That is
// why the driver is checked before the two outcomes part.
TEST_F(DbGassetting, EntriesAreCheckedPerDriverKindAndNothingButTheDriverIsStoredOnARefusal)
{
    struct SFall {
        int art;
        const char* host;
        const char* name;
        const char* benutzer;
        const char* meldung;  // null: accepted
    };
    // The refused rows lack exactly one entry each, so the message can be tied to it. The fourth
    // row carries blanks to show trimming: "  db.local " is stored as "db.local". SQLite needs
    // neither host nor user, so the last row passes with a name alone.
    const SFall faelle[] = {
        {eMySQL, "", "gas", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "db.local", "", "anna", "Angabe für Datenbank fehlt !"},
        {eMySQL, "db.local", "gas", "", "Angabe für Benutzer fehlt !"},
        {eMySQL, "  db.local ", " gas ", " anna ", nullptr},
        {eSQLite, "", "gas.sqlite", "", nullptr},
    };
    for (const SFall& fall : faelle) {
        // Run again for each row, so that a name or password stored by an accepted row cannot show
        // up in the checks of the next one.
        SetUp();
        CDbGassetting seite;
        const int index = index_der_art(seite, fall.art);
        ASSERT_GE(index, 0) << "driver kind " << fall.art << " not offered";
        seite.ui.cDriver->setCurrentIndex(index);
        seite.ui.eHost->setText(QString::fromUtf8(fall.host));
        seite.ui.eDB->setText(QString::fromUtf8(fall.name));
        seite.ui.eUser->setText(QString::fromUtf8(fall.benutzer));
        seite.ui.ePass->setText(QStringLiteral("geheim"));
        CBoxAntworten boxen;
        const bool ok = seite.speichere_einstellungen();
        EXPECT_EQ(QString(gib_gas_db_treiber()), QString(gib_treibername(fall.art)));
        if (fall.meldung) {
            EXPECT_FALSE(ok);
            // Comparing the whole list also proves that exactly one message appeared.
            EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(fall.meldung)});
            EXPECT_TRUE(QString(gib_gas_db_name()).isEmpty()) << fall.meldung;
            EXPECT_TRUE(QString(gib_gas_db_passwort()).isEmpty()) << fall.meldung;
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxen.texte().isEmpty());
            EXPECT_EQ(QString(gib_gas_db_host()), QString::fromUtf8(fall.host).trimmed());
            EXPECT_EQ(QString(gib_gas_db_name()), QString::fromUtf8(fall.name).trimmed());
            EXPECT_EQ(QString(gib_gas_db_passwort()), QStringLiteral("geheim"));
        }
    }
}

TEST_F(DbGassetting, ThePasswordIsStoredOnlyInItsCodedForm)
{
    CDbGassetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(QStringLiteral("gas.sqlite"));
    seite.ui.ePass->setText(QStringLiteral("Kennwort-123"));
    ASSERT_TRUE(seite.speichere_einstellungen());
    // Reads the raw setting, while gib_gas_db_passwort() below returns the clear text. Even a part
    // of the password, here "Kennwort", must not appear in the stored value.
    const QString gespeichert = gib_text_einstellung("/Gas-DB/DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Kennwort")));
    EXPECT_EQ(QString(gib_gas_db_passwort()), QStringLiteral("Kennwort-123"));
    // A new page shows the clear text again.
    CDbGassetting zweite;
    EXPECT_EQ(zweite.ui.ePass->text(), QStringLiteral("Kennwort-123"));
}

TEST_F(DbGassetting, DisconnectedPageShowsDashesAndServiceButtonsOnlyInServiceMode)
{
    {
        CDbGassetting seite;
        // A child of a window that is not shown reports isVisible() as false anyway, so without
        // show() the checks for hidden buttons would prove nothing.
        seite.show();
        EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("-"));
        EXPECT_EQ(seite.ui.anz_lock_odorierungen->text(), QStringLiteral("-"));
        EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
        EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
        EXPECT_FALSE(seite.ui.clearButton->isVisible());
        EXPECT_FALSE(seite.ui.push_delete->isVisible());
        EXPECT_FALSE(seite.ui.AusfuehrenSQLButton->isEnabled());
    }
    // The first page is gone with its block. The flag is set before the second page is built,
    // which then shows the service buttons.
    setze_service_flag(true);
    CDbGassetting seite;
    seite.show();
    EXPECT_TRUE(seite.ui.clearButton->isVisible());
    EXPECT_TRUE(seite.ui.push_delete->isVisible());
    EXPECT_TRUE(seite.ui.AusfuehrenSQLButton->isEnabled());
}

// SlotDatabase works as a switch: it connects when there is no connection and otherwise
// disconnects. The three calls below connect, are refused by the user, and disconnect.
TEST_F(DbGassetting, ConnectingAndDisconnectingReadsTheDataAndAsksOnlyWithOpenForms)
{
    int gelesen = 0, geleert = 0, offen = 0;
    gib_dbgas_dienste().lese_datenbank_neu_ein = [&] { ++gelesen; };
    gib_dbgas_dienste().leere_arbeitsspeicher = [&] { ++geleert; };
    // Reports the same number for both counts, so offen = 1 means one open form that is also being
    // edited, and 0 means none.
    gib_dbgas_dienste().zaehle_gasformulare = [&](int& o, int& b) {
        o = offen;
        b = offen;
    };
    orvesta::test::CGasBeschreibung beschreibung;
    CDbGassetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("seite.sqlite"));
    seite.ui.eDB->setText(pfad);
    setze_gas_db_autotest(true);
    CBoxAntworten boxen;
    seite.SlotDatabase();
    ASSERT_TRUE(ist_gas_db_verbunden());
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    EXPECT_FALSE(seite.ui.eDB->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    // Connected, but with 0 locks there is nothing to release, so the button stays disabled.
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());

    // A form in edit mode: the question names saving; "Nein" keeps all.
    offen = 1;
    boxen.antworte(QStringLiteral("Nein"));
    seite.SlotDatabase();
    EXPECT_TRUE(ist_gas_db_verbunden());
    // The answer "Nein" must stop the whole action: the connection stays and the working memory is
    // not cleared.
    EXPECT_EQ(geleert, 0);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(), QStringLiteral("Alle Daten sichern -- anschließend Arbeitsspeicher löschen ?"));

    // No form open: no question.
    offen = 0;
    // Removes the recorded question, so that the empty list further down shows that the second
    // disconnect asked nothing.
    boxen.leere();
    seite.SlotDatabase();
    EXPECT_FALSE(ist_gas_db_verbunden());
    EXPECT_EQ(geleert, 1);
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
    setze_gas_db_autotest(false);
}

TEST_F(DbGassetting, DestructiveMaintenanceNeedsTheAdministratorRightEvenInServiceMode)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    {
        // The object lives just for this block, but its row stays in the database and serves as
        // the marker for whether a maintenance action deleted something.
        CGasNetz netz(CGasSchluessel(1, CQString("4711"), CQString("N1"), 2024));
        ASSERT_TRUE(QString(gib_gas_datenbank()->create_in_db(netz)).isEmpty());
    }
    ASSERT_EQ(zeilen(db.gib_pfad(), QStringLiteral("gas_netze")), 1);
    setze_service_flag(true);
    int geleert = 0;
    gib_dbgas_dienste().leere_arbeitsspeicher = [&] { ++geleert; };
    CDbGassetting seite;
    {
        CGasTestRechte rechte(false, true);
        CBoxAntworten boxen;
        // The consent is prepared on purpose: if one of the actions asked instead of refusing, it
        // would be confirmed, and the lost row or the extra count would give it away.
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        seite.clearaktion_slot();
        seite.AusfuehrenSQL_slot();
        EXPECT_EQ(geleert, 0);
        EXPECT_EQ(zeilen(db.gib_pfad(), QStringLiteral("gas_netze")), 1);
        // Three calls, three refusals: each action has to tell the user about the missing right
        // and not just return.
        ASSERT_EQ(boxen.texte().size(), 3);
        for (const QString& text : boxen.texte()) EXPECT_TRUE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
    }
    // An administrator is asked; "No" changes nothing.
    CGasTestRechte rechte(true, true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("&No"));
    seite.slotCreateTables();
    EXPECT_EQ(geleert, 0);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Gas-Datentabellen in Datenbank löschen?")))
        << boxen.texte().join(QLatin1Char('|')).toStdString();
    boxen.leere();
    // The answer has to match the button text of the box: this action asks with "Ja", while
    // slotCreateTables uses "&Yes" and "&No".
    boxen.antworte(QStringLiteral("Ja"));
    seite.clearaktion_slot();
    EXPECT_EQ(geleert, 1);
    // 0 and not -1: the rows are deleted, but the table itself is still there.
    EXPECT_EQ(zeilen(db.gib_pfad(), QStringLiteral("gas_netze")), 0);
}

TEST_F(DbGassetting, NotConnectedMaintenanceTellsSoAndDoesNothing)
{
    int geleert = 0;
    gib_dbgas_dienste().leere_arbeitsspeicher = [&] { ++geleert; };
    setze_service_flag(true);
    CDbGassetting seite;
    CBoxAntworten boxen;
    seite.slotCreateTables();
    seite.clearaktion_slot();
    // The list keeps the order of the calls, and the two actions word their message differently,
    // so both are shown to check the connection themselves.
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Gas-Datenbank ist nicht verbunden !")}));
    EXPECT_EQ(geleert, 0);
}

TEST_F(DbGassetting, TheTableSqlWindowListsTheStatementsAndStaysOpen)
{
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CDbGassetting seite;
    // The page is the parent, so Qt deletes the window with it at the latest.
    auto* fenster = new CGasSQLThread(&seite);
    fenster->starte_sql_anzeige();
    fenster->show();
    // Waits in two steps, first for the thread to be gone and then for the closing line, since
    // text sent by the thread may still be waiting in the event queue when it ends.
    warte_auf([&] { return !fenster->gib_thread(); });
    warte_auf([&] { return fenster->gib_form().ftextbroser->toPlainText().contains(QStringLiteral("Vorgang beendet")); });
    const QString text = fenster->gib_form().ftextbroser->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Gas-Tabellen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Art der Datenbank"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CREATE TABLE"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("gas_odorierung"))) << text.toStdString();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("SQL Befehle"));
    fenster->close();
}

TEST_F(DbGassetting, FormTextsFitAndScreenshot)
{
    // Service mode makes the additional buttons visible, so their texts are checked for fit and
    // appear in the picture as well.
    setze_service_flag(true);
    CDbGassetting seite;
    seite.show();
    orvesta::test::pruefe_texte_passen(&seite);
    // QPixmap::save does not create folders and would return false if the target folder were
    // missing.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_datenbankseite.png")));
}

}  // namespace
