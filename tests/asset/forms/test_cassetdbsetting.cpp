// The database settings pages of the asset module and its settings dialog:
// the form, storing and reading the entries, connecting, the maintenance
// actions with their right, the SQL script and the SQL listing.
#include "asset/forms/cassetdbsetting.h"
#include "asset/forms/cassetsimulationeinstellungen.h"

#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/asset/engine/simulation_testdatenbank.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"
#include "zevav/db/sqlskript.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include "foundation/gui/logformen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvesta::test;

namespace {

// Lines of a listing.
class CListenLog : public CCBaseLog {
public:
    // The empty overrides drop progress and title calls, so the list holds plain text lines only.
    // No lock protects it: the tests read zeilen only after wait() on the worker has returned.
    CListenLog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int&) override {}
    void setze_gesamtschritte(const unsigned int&) override {}
    // Both ways to write a line end in the same list, so the tests need not know which one a
    // worker uses.
    void schreibe_zeile(const CQString& text, const int&) override { zeilen << text; }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    QStringList zeilen;
};

// Service mode and user administration for the time of a test.
class CModus {
public:
    // fbv takes the old user administration flag in the initializer list, before the body
    // overwrites it. The page under test must be built after this object when it reads the mode in
    // its constructor.
    CModus(bool service, bool benutzerverwaltung) : fbv(mit_benutzerverwaltung())
    {
        setze_service_flag(service);
        setze_mit_benutzerverwaltung(benutzerverwaltung);
    }
    // Runs also when an ASSERT leaves the test early, so a changed mode does not reach the next
    // test. Only user administration gets its old value back; service mode is not remembered and
    // ends switched off.
    ~CModus()
    {
        setze_service_flag(false);
        setze_mit_benutzerverwaltung(fbv);
    }

private:
    bool fbv;
};

template <class T = QWidget>
T* kind(QWidget* w, const char* name)
{
    // findChild searches the whole tree below w for a child with this object name and type T.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; a misspelt
    // name is thus reported by name before the caller uses the null pointer.
    T* k = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Turns a driver name into its position in the page's own driver list, which the tests use as the
// index of the driver combo. The search compares database kinds, not texts: a kind found as third
// entry gives 2, one that is not in the list gives -1.
int treiberindex(const CAssetDbSetting& seite, const char* treiber)
{
    const std::vector<int>& liste = seite.gib_treiberliste();
    const auto it = std::find(liste.begin(), liste.end(), gib_datenbanktyp(CQString(treiber)));
    return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

// mkpath also succeeds when the directory is already there, so each caller may ask for a path
// without preparing anything. The macro must expand to a string literal, as QStringLiteral takes
// nothing else.
QString artefakt(const char* name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QLatin1Char('/') + QLatin1String(name);
}

// A row in the scenario table, to see whether data survive.
void schreibe_marke()
{
    // The value 77 has no further use, as zaehle_marken() counts rows and does not read it. ASSERT
    // leaves only this helper and not the calling test, so a failed insert shows up again in the
    // count that follows.
    QSqlQuery q(CSimulationsTestDb::qdb());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (77)")
                           .arg(CSimulationsTestDb::tabelle(e_t_scenarios),
                                CSimulationsTestDb::spalte(e_t_scenarios, e_sc_r_id))));
}

int zaehle_marken()
{
    // Counts every row of the scenario table, not just the marker. A failed query gives -1, which
    // keeps a missing table apart from an empty one: 0 after a rebuild means that the table exists
    // and has no rows.
    QSqlQuery q(CSimulationsTestDb::qdb());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(CSimulationsTestDb::tabelle(e_t_scenarios))) ||
        !q.next())
        return -1;
    return q.value(0).toInt();
}

}  // namespace

TEST(AssetDbSeite, FormularFelderUndTexte)
{
    // Declared before the page, so the test database is set up before the page reads its entries
    // and is taken down after the page is gone.
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    CAssetSimulationDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
    EXPECT_EQ(kind<QLineEdit>(&seite, "ePass")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(kind<QLineEdit>(&seite, "ePass")->maxLength(), 100);
    for (const char* name : {"eHost", "eDB", "eUser"}) EXPECT_EQ(kind<QLineEdit>(&seite, name)->maxLength(), 256) << name;
    EXPECT_EQ(kind<QSpinBox>(&seite, "sSQLdebug")->minimum(), 0);
    EXPECT_EQ(kind<QSpinBox>(&seite, "sSQLdebug")->maximum(), 4);
    // SQLite is file based: the file button is there while not connected.
    EXPECT_TRUE(kind<QPushButton>(&seite, "filpushButton")->isEnabled());
    EXPECT_EQ(kind<QPushButton>(&seite, "bConnect")->text(), QStringLiteral("Datenbank verbinden"));
    seite.resize(650, 450);
    EXPECT_TRUE(pruefe_texte_passen(&seite));
    EXPECT_TRUE(seite.grab().save(artefakt("asset_dbseite_simulation.png")));

    // A kind with a host: no file choice.
    seite.dbdriverauswahl_slot(treiberindex(seite, "QMYSQL"));
    EXPECT_FALSE(kind<QPushButton>(&seite, "filpushButton")->isEnabled());
    EXPECT_EQ(gib_simulationsdatenbank_einstellungen().gib_db_treiber(), CQString("QMYSQL"));
}

TEST(AssetDbSeite, AusserhalbServiceModusKeineWartung)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    {
        CModus modus(false, false);
        CAssetMengeDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
        // A child of a window that was not shown is never visible, so without show() the two
        // checks for hidden buttons would pass whatever the mode is.
        seite.show();
        EXPECT_FALSE(kind<QPushButton>(&seite, "clearButton")->isVisible());
        EXPECT_FALSE(kind<QPushButton>(&seite, "push_delete")->isVisible());
        // Clearing and deleting are hidden outside service mode, while running SQL is only
        // disabled and gives its reason in the tooltip.
        EXPECT_FALSE(kind<QPushButton>(&seite, "AusfuehrenSQLButton")->isEnabled());
        EXPECT_EQ(kind<QPushButton>(&seite, "AusfuehrenSQLButton")->toolTip(), QStringLiteral("Ausführen nur im Service-Mode !"));
    }
    // The block above has ended the first CModus, so its destructor cannot switch service mode off
    // again under this one. A new page is built because the first was made in the other mode.
    CModus modus(true, false);
    CAssetMengeDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
    seite.show();
    EXPECT_TRUE(kind<QPushButton>(&seite, "clearButton")->isVisible());
    EXPECT_TRUE(kind<QPushButton>(&seite, "push_delete")->isVisible());
    EXPECT_TRUE(kind<QPushButton>(&seite, "AusfuehrenSQLButton")->isEnabled());
}

TEST(AssetDbSeite, FehlendeAngabenWerdenAbgewiesen)
{
    struct SFall {
        const char* host;
        const char* name;
        const char* benutzer;
        const char* meldung;
    };
    // Each case leaves out exactly one entry, so the message must name that one. Host and database
    // hold blanks only and still count as missing; the user is really empty.
    const SFall faelle[] = {
        {"  ", "daten", "anna", "Angabe für Host fehlt !"},
        {"server", " ", "anna", "Angabe für Datenbank fehlt !"},
        {"server", "daten", "", "Angabe für Benutzer fehlt !"},
    };
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    // The setters can be called through a const reference. Both the test and the page work on
    // these entries, so a value written here is what the next page shows.
    const CAssetDbEinstellungen& e = gib_simulationsdatenbank_einstellungen();
    for (const SFall& fall : faelle) {
        // Each round starts again from SQLite and host "alt", since the round before has left
        // QMYSQL behind. Without this the check of the stored driver would pass from the second
        // round on even if nothing were stored.
        e.setze_db_treiber(CQString("QSQLITE"));
        e.setze_db_host(CQString("alt"));
        CAssetSimulationDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
        kind<CComboBox>(&seite, "cDriver")->setCurrentIndex(treiberindex(seite, "QMYSQL"));
        kind<QLineEdit>(&seite, "eHost")->setText(fall.host);
        kind<QLineEdit>(&seite, "eDB")->setText(fall.name);
        kind<QLineEdit>(&seite, "eUser")->setText(fall.benutzer);
        CBoxAntworten boxen;
        EXPECT_FALSE(seite.speichere_einstellungen()) << fall.meldung;
        // Stops the test when no box came, because front() on an empty list is undefined. It also
        // has to run before SlotDatabase() below, which may add further messages to the same
        // recorder.
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_EQ(boxen.texte().front(), QString::fromUtf8(fall.meldung));
        // Only the driver was stored.
        EXPECT_EQ(e.gib_db_treiber(), CQString("QMYSQL"));
        EXPECT_EQ(e.gib_db_host(), CQString("alt"));
        // Pressing connect with the refused entries does not connect.
        seite.SlotDatabase();
        EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
    }
}

TEST(AssetDbSeite, EinstellungenHinUndZurueck)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    const CAssetDbEinstellungen& e = gib_mengendatenbank_einstellungen();
    // The test overwrites the stored password, so the old one is kept here and put back at the
    // end.
    const CQString altes_passwort = e.gib_db_passwort();
    {
        CAssetMengeDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
        kind<CComboBox>(&seite, "cDriver")->setCurrentIndex(treiberindex(seite, "QMYSQL"));
        // Host, database and user are stored without outer blanks: " server " becomes "server".
        // Blanks can belong to a password, so " ge heim " must come back with all three of them.
        kind<QLineEdit>(&seite, "eHost")->setText(" server ");
        kind<QLineEdit>(&seite, "eDB")->setText("  mengen ");
        kind<QLineEdit>(&seite, "eUser")->setText(" anna ");
        kind<QLineEdit>(&seite, "ePass")->setText(" ge heim ");
        kind<QSpinBox>(&seite, "sSQLdebug")->setValue(2);
        ASSERT_TRUE(seite.speichere_einstellungen());
    }
    EXPECT_EQ(e.gib_db_host(), CQString("server"));
    EXPECT_EQ(e.gib_db_name(), CQString("mengen"));
    EXPECT_EQ(e.gib_db_user(), CQString("anna"));
    EXPECT_EQ(e.gib_db_passwort(), CQString(" ge heim "));
    // The password is never stored in clear.
    const CQString gespeichert = gib_text_einstellung("/AssetSimulation/Mengengeruest/DB-Passwort");
    // An empty stored text would pass the next check without proving anything, so it is ruled out
    // first. The search leaves out the outer blanks, which also catches a trimmed password in
    // clear.
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("ge heim")));
    EXPECT_EQ(gib_mengendatenbank_zustand().sql_debug, 2);

    // The first page is already destroyed, so what this one shows can only come from the stored
    // entries and the stored state, not from fields that were still filled.
    CAssetMengeDbSetting wieder(nullptr, nullptr, CQString("dbsetting"));
    EXPECT_EQ(kind<QLineEdit>(&wieder, "eHost")->text(), QStringLiteral("server"));
    EXPECT_EQ(kind<QLineEdit>(&wieder, "ePass")->text(), QStringLiteral(" ge heim "));
    EXPECT_EQ(kind<QSpinBox>(&wieder, "sSQLdebug")->value(), 2);
    EXPECT_EQ(kind<CComboBox>(&wieder, "cDriver")->currentIndex(), treiberindex(wieder, "QMYSQL"));

    // An empty password is stored like any other.
    kind<QLineEdit>(&wieder, "ePass")->clear();
    ASSERT_TRUE(wieder.speichere_einstellungen());
    EXPECT_TRUE(e.gib_db_passwort().isEmpty());
    // The debug level lives in the state of the quantity database and outlasts both pages, so it
    // is reset by hand along with the password.
    gib_mengendatenbank_zustand().sql_debug = 0;
    e.setze_db_passwort(altes_passwort);
}

class AssetDbSeiteDb : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {};

// Each TEST_P of this suite runs once per database kind. A kind that is not ready is skipped with
// its reason at the start of the test, so a machine without a MariaDB server still runs the SQLite
// half.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AssetDbSeiteDb,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB));

TEST_P(AssetDbSeiteDb, VerbindenUndTrennen)
{
    CSimulationsTestDb db(GetParam());
    if (!db.bereit()) GTEST_SKIP() << db.grund().toStdString();
    CAssetSimulationDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
    // The slot is a switch: unconnected it connects with the entries of the page, connected it
    // disconnects. The same call further down therefore closes the connection again.
    seite.SlotDatabase();
    ASSERT_TRUE(ist_simulationsdatenbank_verbunden());
    EXPECT_EQ(kind<QPushButton>(&seite, "bConnect")->text(), QStringLiteral("Datenbankverbindung trennen"));
    // Entries and file choice are locked while the connection is open and are released when it is
    // closed, so the fields cannot drift away from the database in use.
    EXPECT_FALSE(kind<QLineEdit>(&seite, "eDB")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(&seite, "filpushButton")->isEnabled());

    // The debug level reaches the open connection at once.
    kind<QSpinBox>(&seite, "sSQLdebug")->setValue(1);
    EXPECT_EQ(gib_simulationsdatenbank_zustand().verbindung->gib_sql_debug(), 1);
    kind<QSpinBox>(&seite, "sSQLdebug")->setValue(0);

    // Both recorders start after connecting, so they hold only what disconnecting writes. It must
    // log its line and must not open a box.
    CLogMitschnitt log;
    CBoxAntworten boxen;
    seite.SlotDatabase();
    EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("INFO|Verbindung zur Datenbank abgebaut")));
    EXPECT_EQ(kind<QPushButton>(&seite, "bConnect")->text(), QStringLiteral("Datenbank verbinden"));
    EXPECT_TRUE(kind<QLineEdit>(&seite, "eDB")->isEnabled());
}

TEST_P(AssetDbSeiteDb, NeuaufbauUndLoeschenNurMitRecht)
{
    CSimulationsTestDb db(GetParam());
    if (!db.bereit()) GTEST_SKIP() << db.grund().toStdString();
    // Besides switching service mode on, this object remembers the user administration flag, which
    // the test changes by hand below. The flag is put back even if an ASSERT ends the test in
    // between.
    CModus service(true, false);
    CAssetSimulationDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
    seite.SlotDatabase();
    ASSERT_TRUE(ist_simulationsdatenbank_verbunden());
    schreibe_marke();

    {
        // Service mode is no right: with user administration and its
        // database closed nobody is administrator.
        setze_mit_benutzerverwaltung(true);
        CBoxAntworten boxen;
        // The answer is given although no question may appear. If the check of the right were
        // missing, the action would be confirmed and the marker deleted, and the count below would
        // show it. The two actions have different buttons: slotCreateTables() is answered with Yes
        // or No, clearaktion_slot() with Ja or Nein.
        boxen.antworte(QStringLiteral("Yes"));
        seite.slotCreateTables();
        boxen.antworte(QStringLiteral("Ja"));
        seite.clearaktion_slot();
        EXPECT_EQ(boxen.texte(), QStringList({QStringLiteral("Funktion nur für Administratoren verfügbar."), QStringLiteral("Funktion nur für Administratoren verfügbar.")}));
        // The script function opens no box; it returns its message, and an empty text means
        // success. The right is reported although nothing here creates this file, so it is checked
        // before the script is read.
        EXPECT_EQ(seite.fuehre_sql_skript_aus(CQString("egal.sql")),
                  CQString("Funktion nur für Administratoren verfügbar."));
        EXPECT_EQ(zaehle_marken(), 1);
        setze_mit_benutzerverwaltung(false);
    }
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("No"));
        seite.slotCreateTables();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_EQ(boxen.texte().front(),
                  QStringLiteral("Asset-Simulation-Datentabellen in Datenbank löschen?\n"
                                 "WARNUNG: Alle Daten in der Datenbank werden OHNE Sicherung gelöscht !!!"));
        EXPECT_EQ(zaehle_marken(), 1);
    }
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Yes"));
        seite.slotCreateTables();
        // contains() instead of a comparison, because the recorder also holds the question that
        // was answered with Yes.
        EXPECT_TRUE(boxen.texte().contains(
            QStringLiteral("Tabellen der Asset-Simulation-Datenbank wurden gelöscht und neu angelegt.")));
        EXPECT_EQ(zaehle_marken(), 0);
    }
    // The rebuild has emptied the table. Without a new marker, a count of 0 after clearing would
    // prove nothing.
    schreibe_marke();
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        seite.clearaktion_slot();
        EXPECT_EQ(zaehle_marken(), 0);
    }
}

TEST_P(AssetDbSeiteDb, SqlSkriptWirdAusgefuehrt)
{
    CSimulationsTestDb db(GetParam());
    if (!db.bereit()) GTEST_SKIP() << db.grund().toStdString();
    CAssetSimulationDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("probe.sql"));
    // The script has a comment line, a statement on one line and a second one spread over two
    // lines, so running it line by line would fail on the INSERT.
    schreibe_datei(datei.toStdString(),
                   "-- probe\nCREATE TABLE probe_skript (a INTEGER);\nINSERT INTO probe_skript (a)\n VALUES (5);\n");
    EXPECT_EQ(seite.fuehre_sql_skript_aus(CQString(datei)), CQString("Datenbank ist nicht verbunden !"));

    seite.SlotDatabase();
    ASSERT_TRUE(ist_simulationsdatenbank_verbunden());
    QString gezeigt;
    // The question is a static hook shared by the whole program. It receives the preview text and
    // runs the script when it returns true. The lambda refers to the local variable gezeigt, so
    // the hook must be removed before this test ends.
    CImport::setze_sql_skript_frage([&](const CQString& vorschau) {
        gezeigt = vorschau;
        return true;
    });
    // EXPECT rather than ASSERT: a failure here must still reach the next line, which removes the
    // hook.
    EXPECT_TRUE(seite.fuehre_sql_skript_aus(CQString(datei)).isEmpty());
    CImport::setze_sql_skript_frage(nullptr);
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("CREATE TABLE probe_skript")));
    QSqlQuery q(CSimulationsTestDb::qdb());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT a FROM probe_skript")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5);
    // The quantity page runs scripts on its own database only.
    CAssetMengeDbSetting menge(nullptr, nullptr, CQString("dbsetting"));
    EXPECT_EQ(menge.fuehre_sql_skript_aus(CQString(datei)), CQString("Datenbank ist nicht verbunden !"));
}

TEST(AssetDbSeite, SqlListeOhneVerbindung)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    ASSERT_FALSE(ist_simulationsdatenbank_verbunden());
    // The connection belongs to the test. Both rounds of the loop share it, and it may be deleted
    // only after them, when the workers have finished and are destroyed.
    CCDataBase* verbindung = new CCDataBase(CQString("QSQLITE"), CQString("Asset-Simulation-DB"), CQString(), true);
    // The loop goes over addresses because an initializer list cannot hold references. Both kinds
    // must be listed although neither database is connected.
    for (const SAssetDbArt* art : {&gib_simulationsdatenbank_art(), &gib_mengendatenbank_art()}) {
        CListenLog log;
        CAssetShowSQLThreadBasis arbeit(*art, verbindung, &log, 0, CQString("Titel"));
        arbeit.start();
        // The limit of 20 seconds turns a hanging worker into a failed test. Only after this wait
        // may the lines be read.
        ASSERT_TRUE(arbeit.wait(20000));
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("CREATE TABLE")).size() > 0) << art->log_klasse;
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("-- REM Titel")).size() == 1) << art->log_klasse;
    }
    loesche_verbindung(verbindung);
    EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
    EXPECT_FALSE(ist_mengendatenbank_verbunden());

    // Connected: the worker lists over a connection of its own.
    ASSERT_TRUE(verbinde_simulationsdatenbank());
    CListenLog log;
    // With nullptr in place of a connection the worker has to open one itself. The last check of
    // the test makes sure that ending it does not close the main connection.
    CAssetShowSQLThreadBasis arbeit(gib_simulationsdatenbank_art(), nullptr, &log, 0, CQString("Titel"));
    arbeit.start();
    ASSERT_TRUE(arbeit.wait(20000));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("CREATE TABLE")).size(), 10) << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(ist_simulationsdatenbank_verbunden());
}

// ---- the settings dialog ----

TEST(AssetEinstellungen, TabsEinmalAuchBeiNeuaufbau)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    CAssetSimulationEinstellungen dialog(nullptr, nullptr, CQString("eigenschaften"), 1);
    QTabWidget* tabs = dialog.gib_form().tabWidget;
    auto zaehle = [tabs](const QString& text) {
        int n = 0;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == text) ++n;
        return n;
    };
    // Taken before the pages are created a second time. The number also serves as index further
    // down: the simulation page is the last tab, so it sits at anzahl - 1.
    const int anzahl = tabs->count();
    EXPECT_EQ(zaehle(QStringLiteral("Datenbank Mengengerüst")), 1);
    EXPECT_EQ(zaehle(QStringLiteral("Simulations-Datenbank")), 1);
    EXPECT_EQ(tabs->tabText(anzahl - 1), QStringLiteral("Simulations-Datenbank"));
        EXPECT_EQ(CAssetSimulationEinstellungen::gib_anwendercombo(), kind<CComboBox>(&dialog, "eAnwender"));

    CAssetSimulationDbSetting* seite = dialog.gib_simulationsseite();
    // Creating the pages again must add no tab and must keep the page object, since a pointer such
    // as seite would otherwise dangle.
    dialog.erzeuge_seiten(true);
    EXPECT_EQ(tabs->count(), anzahl);
    EXPECT_EQ(dialog.gib_simulationsseite(), seite);

    dialog.zeige_seite(0);
    EXPECT_EQ(tabs->currentWidget(), dialog.gib_form().allgw);
    tabs->setCurrentWidget(dialog.gib_form().allgw);
    dialog.resize(900, 600);
    EXPECT_TRUE(pruefe_texte_passen(&dialog));
    EXPECT_TRUE(dialog.grab().save(artefakt("asset_einstellungen_allgemein.png")));
    tabs->setCurrentIndex(anzahl - 1);
    EXPECT_TRUE(dialog.grab().save(artefakt("asset_einstellungen_simulationsdatenbank.png")));
}

TEST(AssetEinstellungen, OkBleibtOffenBeiFehlenderAngabe)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    // The quantity page gets complete entries, so the one missing value in the whole dialog is the
    // database name that is cleared below and the single message can be traced to it.
    gib_mengendatenbank_einstellungen().setze_db_treiber(CQString("QSQLITE"));
    gib_mengendatenbank_einstellungen().setze_db_name(CQString(QDir::current().absoluteFilePath("menge.sqlite")));
    CAssetSimulationEinstellungen dialog(nullptr, nullptr, CQString("eigenschaften"), 1);
    dialog.show();
    CAssetSimulationDbSetting* seite = dialog.gib_simulationsseite();
    kind<QLineEdit>(seite, "eDB")->clear();
    CBoxAntworten boxen;
    dialog.gib_form().buttonOk->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxen.texte(), QStringList(QStringLiteral("Angabe für Datenbank fehlt !")));

    kind<QLineEdit>(seite, "eDB")->setText(QDir::current().absoluteFilePath(QStringLiteral("neu.sqlite")));
    // The same dialog is confirmed again after the correction, so the refused attempt must not
    // have left it in a state that blocks OK. On failure the recorded boxes tell what was refused.
    dialog.gib_form().buttonOk->click();
    EXPECT_FALSE(dialog.isVisible()) << boxen.texte().join(QLatin1Char('|')).toStdString();
}

TEST(AssetEinstellungen, AnwenderAusDemEingabefeld)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    const CQString vorher = gib_anwender();
    CAssetSimulationEinstellungen dialog(nullptr, nullptr, CQString("eigenschaften"), 1);
    CComboBox* combo = kind<CComboBox>(&dialog, "eAnwender");
    ASSERT_TRUE(combo->isEditable());
    // The name is stored while it is being typed, without OK, and without its outer blanks: "
    // Berta " becomes "Berta".
    combo->setEditText(QStringLiteral("  Berta "));
    EXPECT_EQ(gib_anwender(), CQString("Berta"));
    // An empty text stores nothing and says nothing.
    CBoxAntworten boxen;
    combo->setEditText(QStringLiteral("  "));
    EXPECT_EQ(gib_anwender(), CQString("Berta"));
    EXPECT_TRUE(boxen.texte().isEmpty());
    // Called directly, the slot does complain about the empty field, while mere typing stayed
    // silent; otherwise a box would appear each time the field is emptied to enter another name.
    dialog.bearbeiter_slot();
    EXPECT_EQ(boxen.texte(), QStringList(QStringLiteral("Angabe für Anwender fehlt !")));

    // The static slot shows the name in the combo without storing it twice.
    CAssetSimulationEinstellungen::setze_anwender(QStringLiteral("Carla"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Carla"));
    EXPECT_EQ(gib_anwender(), CQString("Carla"));
    CAssetSimulationEinstellungen::cb_anwender_combo(nullptr);
    EXPECT_EQ(boxen.texte().last(), QStringLiteral("Missing user name !"));

    // With user administration the name is chosen, not typed, and a choice
    // stores nothing: the combo shows the stored name again.
    setze_mit_benutzerverwaltung(true);
    QTabWidget* tabs = dialog.gib_form().tabWidget;
    // The slot is called directly because the general tab may already be the current one, and then
    // the tab widget would send no signal. The change of tab is where the combo learns that it may
    // no longer be edited.
    dialog.SlotCurrentChanged(tabs->indexOf(dialog.gib_form().allgw));
    EXPECT_FALSE(combo->isEditable());
    // In a combo that cannot be edited, setCurrentText() selects an existing entry only, so "Dora"
    // has to be added first.
    combo->addItem(QStringLiteral("Dora"));
    combo->setCurrentText(QStringLiteral("Dora"));
    dialog.bearbeiter_slot();
    EXPECT_EQ(gib_anwender(), CQString("Carla"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Carla"));
    setze_mit_benutzerverwaltung(false);
    setze_anwender(vorher);
}

TEST(AssetDbSeite, SqlListeImDialogBleibtOffen)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    CAssetSimulationDbSetting seite(nullptr, nullptr, CQString("dbsetting"));
    QString text;
    QString titel;
    // The handler is registered before slotShow_SQL() because it has to work while that call shows
    // the dialog. It must close the dialog itself, and it copies title and text out for the checks
    // that follow.
    beim_zeigen<CAssetSimuSQLThread>([&](CAssetSimuSQLThread& dialog) {
        // Waits at most 2000 times 5 ms, about ten seconds, for the worker. qWait() keeps the
        // event loop running, so the dialog can go on showing lines meanwhile.
        for (int i = 0; i < 2000 && dialog.gib_thread() && !dialog.gib_thread()->isFinished(); ++i)
            QTest::qWait(5);
        // A finished worker does not mean that its last line is already shown, so the text itself
        // is awaited for up to two more seconds.
        for (int i = 0; i < 200 && !dialog.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("Vorgang beendet")); ++i)
            QTest::qWait(10);
        titel = dialog.windowTitle();
        text = dialog.gib_form().ftextbroser->toPlainText();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    seite.slotShow_SQL();
    EXPECT_EQ(titel, QStringLiteral("SQL Befehle"));
    EXPECT_TRUE(text.contains(QStringLiteral("SQL Befehle zum Erzeugen der Asset-Simulations-Tabellen")));
    EXPECT_TRUE(text.contains(QStringLiteral("CREATE TABLE")));
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.right(300).toStdString();
    // The database's own state is untouched.
    EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
}

TEST(AssetDbSeite, OhneVerbindungNurHinweise)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    // Service mode with user administration off, so the actions get as far as the check of the
    // connection.
    CModus service(true, false);
    CAssetSimulationDbSetting simulation(nullptr, nullptr, CQString("dbsetting"));
    CAssetMengeDbSetting menge(nullptr, nullptr, CQString("dbsetting"));
    CBoxAntworten boxen;
    simulation.slotCreateTables();
    simulation.clearaktion_slot();
    menge.clearaktion_slot();
    menge.AusfuehrenSQL_slot();
    // Four calls give four messages in the order of the calls, and no question is among them: the
    // connection is checked before the user is asked to confirm. The whole list is compared, so an
    // additional box would fail the test.
    EXPECT_EQ(boxen.texte(), QStringList({QStringLiteral("Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Asset-Simulation-Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Asset-Mengengerüst-Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.")}));
}
