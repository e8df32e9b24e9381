// The electricity database page: its form, loading and storing the
// connection by driver kind, the driver choice that changes no data, and
// connecting and disconnecting a real SQLite file and the MariaDB test
// server, with the structure update that only an administrator may answer.
#include "einstellungen_testhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/dbdienste.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/strom_testeinstellungen.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/app/cdbstromsetting.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/stoerung_abfragen.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using orvesta::test::CZevavTestDatenbank;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::setze_wert;

// The settings these tests change or depend on. They return to their defaults before and after
// each test, so a test that changes a further database setting should add its key here.
const char* const DB_EINSTELLUNGEN[] = {
    "/Database/DB-Treiber", "/Database/DB-Host", "/Database/DB-Name", "/Database/DB-User",
    "/Database/DB-Passwort", "/Database/DB-Port", "/Privat/DB-Verbindung", "/Privat/Einlesen-VU",
    "/Database/Netze_Virtuell_in_Real", "/Database/temptable", "/Privat/Anwender", "/Orvesta/service_option",
};

using CMeldungen = orvesta::test::CBVMeldungen;

// Working without a database allowed by the configuration, every other
// service as before.
class COhneDatenbankErlaubt : public CDBDienste {
public:
    // The former service is stored before this object takes its place, since the other requests
    // are passed on to it.
    COhneDatenbankErlaubt() : falt(&gib_db_dienste()) { setze_db_dienste(this); }
    // Puts the former service back. If that was this object itself, null is set instead, so that
    // no pointer to a destroyed object remains.
    ~COhneDatenbankErlaubt() override { setze_db_dienste(falt == this ? nullptr : falt); }
    QVariant gib_settings_wert(const CQString& schluessel) override
    {
        return schluessel == QLatin1String("Zevav/ohneDatenbank") ? QVariant(true) : falt->gib_settings_wert(schluessel);
    }
    QVariant gib_einstellung(const CQString& schluessel, bool als_text) override
    {
        return falt->gib_einstellung(schluessel, als_text);
    }

private:
    CDBDienste* falt;
};

// Answers every rich message box with "Nein" and counts them.
class CFragenZaehler {
public:
    // A modal box holds up the test in its own event loop. The timer keeps running in that loop,
    // finds the box among the top-level widgets and rejects it, which lets the blocked call go on.
    CFragenZaehler()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CCMessageBox*>(w);
                // A box may still be visible at the next tick; the property marks it as counted,
                // so each box adds one.
                if (!box || !box->isVisible() || box->property("gezaehlt").toBool()) continue;
                box->setProperty("gezaehlt", true);
                ++anzahl;
                box->reject();
            }
        });
        ftimer.start(5);
    }
    int anzahl = 0;

private:
    // The timer is the sender of the connection and a member declared after the counter, so it is
    // destroyed first and cannot call into a dead object.
    QTimer ftimer;
};

// Fixture for the page without a connection. It replaces the two data services by counters, so
// tests can see whether memory was emptied or data saved without any real data.
class DbSeite : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        // Keeps the global switch for TearDown; user management is off unless a test turns it on.
        fbv = mit_benutzerverwaltung();
        setze_mit_benutzerverwaltung(false);
        setze_db_einstellungen_zurueck();
        // Must follow the reset, which also covers this key. Without a user the page refuses to
        // connect.
        setze_wert("/Privat/Anwender", "anna");
        auto& d = gib_dbstrom_dienste();
        d.leere_arbeitsspeicher = [this]() { ++fgeleert; };
        // Returning true reports the data as saved; a false would keep the page from emptying
        // memory and connecting.
        d.sichere_daten = [this]() {
            ++fgesichert;
            return true;
        };
    }
    void TearDown() override
    {
        // The connection is closed first, while the settings it was opened with are still in
        // place.
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);
        setze_sql_debuglevel(0);
        setze_service_flag(false);
        setze_mit_benutzerverwaltung(fbv);
        // The counters refer to this fixture, so fresh services replace them before it is
        // destroyed.
        gib_dbstrom_dienste() = SDbStromDienste();
        setze_db_einstellungen_zurueck();
        EinstellungenTest::TearDown();
    }
    // Keys that are not registered are passed over. Each variable is also made changeable again,
    // so that a lock set during a test does not block the next one.
    static void setze_db_einstellungen_zurueck()
    {
        for (const char* k : DB_EINSTELLUNGEN)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) {
                v->setze_auf_defaultwert();
                setze_variable_aenderbar(v, true);
            }
    }
    // Selects the entry of the kind as the user would; false when the
    // kind is not offered.
    static bool waehle(CDbStromsetting& seite, int typ)
    {
        // The entry is found by its description, because its index depends on which drivers are
        // offered. setCurrentIndex emits no activated signal, as a user's choice would, so the
        // slot is called directly with the index.
        CComboBox* combo = seite.ui_stromdatabase.cDriver;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == QString(gib_treiber_beschreibung(typ))) {
                combo->setCurrentIndex(i);
                seite.dbdriverauswahl_slot(i);
                return true;
            }
        return false;
    }
    int fgeleert = 0;
    int fgesichert = 0;
    bool fbv = false;
};

TEST_F(DbSeite, FormHatJedesWidgetMitSeinenEigenschaften)
{
    CDbStromsetting seite(nullptr, nullptr);
    EXPECT_EQ(seite.objectName(), QString("ui_stromdatabase"));
    EXPECT_EQ(seite.windowTitle(), QString("Datenbank"));
    EXPECT_EQ(seite.minimumWidth(), 760);
    // The third argument replaces the default object name.
    CDbStromsetting benannt(nullptr, nullptr, CQString("dbsetting"));
    EXPECT_EQ(benannt.objectName(), QString("dbsetting"));

    // Pairs of object name and expected class. The lookup goes by name, so renaming a widget in
    // the form has to be followed here.
    const std::pair<const char*, const char*> widgets[] = {
        {"bConnect", "QPushButton"},       {"xAutocon", "QCheckBox"},
        {"textLabel1", "QLabel"},          {"sSQLdebug", "QSpinBox"},
        {"xAutoTest", "QCheckBox"},        {"textFilter", "QLabel"},
        {"xTempTable", "QSpinBox"},        {"xEinlesenVU", "QCheckBox"},
        {"xVirtuell_in_Real", "QCheckBox"}, {"line1", "QFrame"},
        {"line1_3", "QFrame"},             {"line1_3_2", "QFrame"},
        {"tl_lock_netz", "QLabel"},        {"anz_lock_netz", "QLabel"},
        {"tl_lock_region", "QLabel"},      {"anz_lock_region", "QLabel"},
        {"tl_lock_standort", "QLabel"},    {"anz_lock_standort", "QLabel"},
        {"tl_lock_struktur", "QLabel"},    {"anz_lock_struktur", "QLabel"},
        {"tl_lock_stoe", "QLabel"},        {"anz_lock_stoe", "QLabel"},
        {"push_unlock", "QPushButton"},    {"tl_lock_schaeden", "QLabel"},
        {"anz_lock_schaeden", "QLabel"},   {"push_globallock", "QPushButton"},
        {"anz_glob_lock", "QLabel"},       {"importherstellerButton", "QPushButton"},
        {"AusfuehrenSQLButton", "QPushButton"}, {"zeige_sql", "QPushButton"},
        {"clearTempButton", "QPushButton"}, {"clearButton", "QPushButton"},
        {"push_delete", "QPushButton"},    {"copyButton", "QPushButton"},
        {"pruefButton", "QPushButton"},    {"lHost", "QLabel"},
        {"eHost", "QLineEdit"},            {"lDB", "QLabel"},
        {"eDB", "QLineEdit"},              {"filpushButton", "QPushButton"},
        {"lUser", "QLabel"},               {"eUser", "QLineEdit"},
        {"lPass", "QLabel"},               {"ePass", "QLineEdit"},
        {"ldriver", "QLabel"},             {"cDriver", "CComboBox"},
        {"folderButton", "QPushButton"},   {"folderLabel", "QLabel"},
    };
    for (const auto& w : widgets) {
        QWidget* gefunden = seite.findChild<QWidget*>(QString::fromLatin1(w.first));
        ASSERT_NE(gefunden, nullptr) << w.first;
        // inherits also accepts derived classes, so a widget may be replaced by a specialised one
        // without breaking the test.
        EXPECT_TRUE(gefunden->inherits(w.second)) << w.first;
    }
    for (const char* l : {"gridLayout_3", "gridLayout_2", "gridLayout", "horizontalLayout"})
        EXPECT_NE(seite.findChild<QLayout*>(QString::fromLatin1(l)), nullptr) << l;

    const Ui_stromdatabase& ui = seite.ui_stromdatabase;
    for (QLineEdit* e : {ui.eHost, ui.eDB, ui.eUser}) EXPECT_EQ(e->maxLength(), 256);
    EXPECT_EQ(ui.ePass->maxLength(), 100);
    EXPECT_EQ(ui.ePass->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(ui.xTempTable->isEnabled());
    EXPECT_EQ(ui.xTempTable->maximum(), 2);
    EXPECT_EQ(ui.sSQLdebug->maximum(), 999);
    EXPECT_TRUE(ui.folderLabel->text().isEmpty());
    EXPECT_TRUE(ui.importherstellerButton->toolTip().isEmpty());
    EXPECT_TRUE(ui.copyButton->isHidden());
    // Without a connection there is no lock count, and the label shows a dash.
    EXPECT_EQ(ui.anz_lock_netz->text(), QString("-"));
    // Outside service mode the two destructive buttons are not offered.
    EXPECT_TRUE(ui.clearButton->isHidden());
    EXPECT_TRUE(ui.push_delete->isHidden());
    // The page lives in the dialog, which gives it the room it asks for.
    seite.resize(seite.sizeHint());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
}

TEST_F(DbSeite, BildImDialog)
{
    // Registers the settings pages before the dialog is built, which is then searched for the
    // database page.
    registriere_zevav_einstellungen();
    setze_wert("/Database/DB-Treiber", "QSQLITE");
    CZevavEinstellungen dialog(nullptr, CQString("eigenschaften"));
    auto* seite = dialog.findChild<CDbStromsetting*>();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(tabtitel(dialog).contains("Datenbank"));
    orvesta::test::zeige_tab(dialog, seite);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
#ifdef ORVESTA_TEST_ARTEFAKTE
    orvesta::test::speichere_bild(&dialog, "einstellungen_datenbank.png");
#endif
    // The binding object is global, so a newly constructed one takes its place for the tests that
    // follow.
    gib_zevav_anbindung() = SZevavAnbindung();
}

TEST_F(DbSeite, LadenZeigtDieGespeichertenWerte)
{
    struct Fall {
        const char* temptable;
        int gezeigt;
    };
    // Only a stored 1 is shown as 1; the values 0, 2 and 3 all appear as 2. The stored text must
    // stay as it was, so a page that is merely opened does not alter a setting.
    for (const Fall& f : {Fall{"0", 2}, Fall{"1", 1}, Fall{"2", 2}, Fall{"3", 2}}) {
        setze_wert("/Database/temptable", f.temptable);
        // Loading happens in the constructor, so each value needs a page of its own.
        CDbStromsetting seite(nullptr, nullptr);
        EXPECT_EQ(seite.ui_stromdatabase.xTempTable->value(), f.gezeigt) << f.temptable;
        EXPECT_EQ(einstellung("/Database/temptable"), f.temptable) << "loading stores nothing";
    }
    setze_wert("/Database/DB-Treiber", "QSQLITE");
    CDbStromsetting seite(nullptr, nullptr);
    EXPECT_EQ(einstellung("/Database/DB-Name"), "orvesta.sqlite");
    EXPECT_EQ(seite.ui_stromdatabase.eDB->text(), QString("orvesta.sqlite"));
    // The file button is for choosing a database file and is therefore on for this driver.
    EXPECT_TRUE(seite.ui_stromdatabase.filpushButton->isEnabled());
    EXPECT_EQ(seite.ui_stromdatabase.filpushButton->toolTip(),
              QString("Auswahl einer SQLITE Datenbank (Endung .sqlite)"));
}

TEST_F(DbSeite, UebernehmenPrueftDieFelderDerTreiberart)
{
    struct Fall {
        int typ;
        const char *host, *db, *user, *anwender;
        const char* meldung;  // nullptr: accepted
    };
    // Blanks count as missing, as with the database " ", and are trimmed from accepted values, so
    // " h " is stored as "h". With SQLite and all fields empty only the database is reported,
    // since host and user are not asked for there.
    const Fall faelle[] = {
        {eMySQL, "", "orv", "u", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "h", " ", "u", "anna", "Angabe für Datenbank fehlt !"},
        {eMySQL, "h", "orv", "  ", "anna", "Angabe für Benutzer fehlt !"},
        {eMySQL, " h ", " orv ", " u ", "anna", nullptr},
        {eMySQL, "h", "orv", "u", "", "Angabe für Anwender fehlt !"},
        {eSQLite, "", "", "", "anna", "Angabe für Datenbank fehlt !"},
        {eSQLite, "", "f.sqlite", "", "anna", nullptr},
        {eODBC, "", "dsn", "u", "anna", "Angabe für Host fehlt !"},
    };
    for (const Fall& f : faelle) {
        setze_db_einstellungen_zurueck();
        setze_wert("/Privat/Anwender", f.anwender);
        // A recognisable old value: after a refusal it must still be stored, which shows that the
        // fields were not taken over in part.
        setze_wert("/Database/DB-Host", "alt");
        CDbStromsetting seite(nullptr, nullptr);
        // A driver may be absent on the machine, in which case its rows are skipped. SQLite must
        // be there, so the test cannot pass without checking anything.
        if (!waehle(seite, f.typ)) {
            ASSERT_NE(f.typ, eSQLite) << "SQLite is always offered";
            continue;
        }
        const Ui_stromdatabase& ui = seite.ui_stromdatabase;
        ui.eHost->setText(f.host);
        ui.eDB->setText(f.db);
        ui.eUser->setText(f.user);
        ui.ePass->setText(" geheim ");
        // In place before the call, so that it catches the message raised during it.
        CMeldungen meldungen;
        const bool ok = seite.uebernehme_einstellungen();
        // Checked for both outcomes: the driver is stored even when a missing field makes the page
        // refuse the rest.
        EXPECT_EQ(einstellung("/Database/DB-Treiber"), gib_treibername(f.typ).toStdString());
        if (f.meldung) {
            EXPECT_FALSE(ok) << f.meldung;
            // Comparing the whole list shows that one message, and no second one, was raised.
            EXPECT_EQ(meldungen.texte, QStringList(QString::fromUtf8(f.meldung)));
            EXPECT_EQ(einstellung("/Database/DB-Host"), "alt") << f.meldung;
            EXPECT_EQ(einstellung("/Database/DB-Passwort"), "") << f.meldung;
        } else {
            EXPECT_TRUE(ok) << f.db;
            EXPECT_TRUE(meldungen.texte.isEmpty());
            EXPECT_EQ(einstellung("/Database/DB-Host"), QString(f.host).trimmed().toStdString());
            EXPECT_EQ(einstellung("/Database/DB-Name"), QString(f.db).trimmed().toStdString());
            EXPECT_EQ(einstellung("/Database/DB-User"), QString(f.user).trimmed().toStdString());
            // The password untrimmed, and only in its coded form.
            const std::string gespeichert = einstellung("/Database/DB-Passwort");
            EXPECT_EQ(gespeichert.find("geheim"), std::string::npos);
            EXPECT_EQ(QString(lies_geheimnis(CQString(QString::fromStdString(gespeichert)))),
                      QString(" geheim "));
            // A new page has to decode the stored password, blanks included, and still hide it on
            // the screen.
            CDbStromsetting neu(nullptr, nullptr);
            EXPECT_EQ(neu.ui_stromdatabase.ePass->text(), QString(" geheim "));
            EXPECT_EQ(neu.ui_stromdatabase.ePass->echoMode(), QLineEdit::Password);
        }
        // The file button serves file databases only.
        EXPECT_EQ(ui.filpushButton->isEnabled(), f.typ == eSQLite) << f.typ;
    }
}

// Switches to SQLite and back. A choice in the list is only a change on the page; the services
// stay uncalled and the stored driver remains the same.
TEST_F(DbSeite, TreiberwahlSichertUndLeertNichts)
{
    setze_wert("/Database/DB-Treiber", "QMYSQL");
    CDbStromsetting seite(nullptr, nullptr);
    ASSERT_TRUE(waehle(seite, eSQLite));
    ASSERT_TRUE(waehle(seite, eMySQL));
    EXPECT_EQ(fgesichert, 0);
    EXPECT_EQ(fgeleert, 0);
    EXPECT_EQ(einstellung("/Database/DB-Treiber"), "QMYSQL");
}

TEST_F(DbSeite, OptionenWerdenGespeichert)
{
    CDbStromsetting seite(nullptr, nullptr);
    Ui_stromdatabase& ui = seite.ui_stromdatabase;
    // The stored value is compared with the box and not with a constant, so the start state does
    // not matter. The second click covers the other state.
    ui.xAutocon->click();
    EXPECT_EQ(einstellung_ist_ja("/Privat/DB-Verbindung"), ui.xAutocon->isChecked());
    ui.xAutocon->click();
    EXPECT_EQ(einstellung_ist_ja("/Privat/DB-Verbindung"), ui.xAutocon->isChecked());
    ui.xTempTable->setEnabled(true);
    ui.xTempTable->setValue(1);
    EXPECT_EQ(gib_uint_einstellung("/Database/temptable"), 1u);
    ui.sSQLdebug->setValue(3);
    // The level is read both from the page and from the global function, which must agree. It
    // outlasts the page, so TearDown sets it back to 0.
    EXPECT_EQ(seite.gib_sql_debug_level(), 3);
    EXPECT_EQ(gib_sql_debug(), 3);
    ui.xAutoTest->setChecked(true);
    EXPECT_TRUE(seite.gib_autotest());
    EXPECT_TRUE(CIDataBase::ist_automatische_tabellenpruefung());
    ui.xAutoTest->setChecked(false);
    EXPECT_FALSE(CIDataBase::ist_automatische_tabellenpruefung());
    // Running SQL needs a connection, and this page has none.
    EXPECT_FALSE(ui.AusfuehrenSQLButton->isEnabled());
}

// Connecting and disconnecting through the button, on both databases.
class DbVerbindung : public DbSeite, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    // Sets up the database of the test parameter. The skip and failure macros return from this
    // function, so no case runs into the next one.
    void SetUp() override
    {
        DbSeite::SetUp();
        switch (feinstellungen.richte_ein(GetParam(), "orv_dbseite")) {
        case orvesta::test::CStromTesteinstellungen::EStand::ohne_mariadb:
            GTEST_SKIP() << "MariaDB-Test übersprungen: " << feinstellungen.gib_grund().toStdString();
        case orvesta::test::CStromTesteinstellungen::EStand::fehler:
            FAIL() << feinstellungen.gib_grund().toStdString();
        case orvesta::test::CStromTesteinstellungen::EStand::bereit:
            break;
        }
        // Read after the settings are in place, as the page must later show this same password.
        fpasswort = QString(gib_db_passwort());
    }
    void TearDown() override
    {
        // Closed before the version values are reset, so that no open connection sees them change;
        // the base class then restores the rest.
        schliesse_zevav_datenbank();
        setze_kundenversion(0);
        setze_gespeicherte_db_version(-1);
        DbSeite::TearDown();
    }
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    orvesta::test::CStromTesteinstellungen feinstellungen;
    QString fpasswort;
};

TEST_P(DbVerbindung, VerbindenUndTrennen)
{
    // The right passed to the server mode. In the structure tests further down 5 passes the
    // administrator check and 1 does not.
    const int32_t alle_rechte = 5;
    orvesta::test::CStromServermodus modus(alle_rechte);
    CDbStromsetting seite(nullptr, nullptr);
    Ui_stromdatabase& ui = seite.ui_stromdatabase;
    EXPECT_EQ(ui.ePass->text(), fpasswort);
    // A new SQLite file gets its tables whatever the box shows; MariaDB
    // only with the table check.
    if (GetParam() == CZevavTestDatenbank::MariaDB) ui.xAutoTest->setChecked(true);
    CMeldungen meldungen;
    ui.bConnect->click();
    ASSERT_TRUE(CImport::ist_datenbank_verbunden()) << meldungen.texte.join('\n').toStdString();
    EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join('\n').toStdString();
    // Connecting empties the memory once. The count stays at 1 when the disconnect is declined and
    // reaches 2 when it goes through.
    EXPECT_EQ(fgeleert, 1);
    EXPECT_EQ(seite.gib_autotest(), ui.xAutoTest->isChecked());
    EXPECT_EQ(ui.bConnect->text(), QString("Datenbankverbindung trennen"));
    // While connected, the fields that describe the connection are locked; they open again after
    // disconnecting.
    for (QWidget* w : {static_cast<QWidget*>(ui.eHost), static_cast<QWidget*>(ui.eDB),
                       static_cast<QWidget*>(ui.ePass), static_cast<QWidget*>(ui.cDriver)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ui.clearTempButton->isEnabled());
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        EXPECT_TRUE(QFile::exists(gib_text_einstellung("/Database/DB-Name")));
    }

    {
        // An open data window: the question, closed without "Ja", keeps
        // the connection and the data.
        CNetzDat fenster;
        // Boxes may have come up earlier, so the count is taken now and must grow by exactly one.
        const int boxen = fboxen.texte().size();
        ui.bConnect->click();
        ASSERT_EQ(fboxen.texte().size(), boxen + 1);
        EXPECT_EQ(fboxen.texte().last(),
                  QString::fromUtf8("Alle Fenster schliessen -- anschließend Arbeitsspeicher löschen ?"));
        EXPECT_TRUE(CImport::ist_datenbank_verbunden());
        EXPECT_EQ(fgeleert, 1);
    }
    // The data window went out of scope with the block above, so this click disconnects without
    // asking.
    ui.bConnect->click();
    EXPECT_FALSE(CImport::ist_datenbank_verbunden());
    // Disconnecting also gives up the database object, so code that asks for it afterwards gets
    // null.
    EXPECT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_EQ(fgeleert, 2);
    EXPECT_EQ(ui.bConnect->text(), QString("Datenbank verbinden"));
    EXPECT_TRUE(ui.eDB->isEnabled());
    EXPECT_FALSE(ui.clearTempButton->isEnabled());
}

TEST_P(DbVerbindung, DatenOhneDatenbankWerdenVorDemVerbindenGesichert)
{
    const int32_t alle_rechte = 5;
    orvesta::test::CStromServermodus modus(alle_rechte);
    COhneDatenbankErlaubt erlaubt;
    // The kind is read before the driver is overwritten with NODB, because the page has to select
    // this database again below.
    const int typ = gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber"));
    setze_wert("/Database/DB-Treiber", "NODB");
    QStringList schritte;
    bool gesichert = false;
    auto& d = gib_dbstrom_dienste();
    // Both services write into one list, which records their order and not just how often they
    // ran. Data must be saved before memory is emptied.
    d.leere_arbeitsspeicher = [&]() { schritte << "leeren"; };
    d.sichere_daten = [&]() {
        schritte << "sichern";
        return gesichert;
    };
    CDbStromsetting seite(nullptr, nullptr);
    Ui_stromdatabase& ui = seite.ui_stromdatabase;
    EXPECT_FALSE(ui.bConnect->isEnabled());
    ASSERT_TRUE(waehle(seite, typ));
    // Selecting a driver alone must not save or empty anything; that waits for the connect button.
    EXPECT_TRUE(schritte.isEmpty());
    ui.xAutoTest->setChecked(true);
    CMeldungen meldungen;
    // Data that could not be saved are not emptied, nothing is connected.
    ui.bConnect->click();
    EXPECT_EQ(schritte, QStringList({"sichern"}));
    EXPECT_FALSE(CImport::ist_datenbank_verbunden());
    gesichert = true;
    ui.bConnect->click();
    // The first attempt stopped after saving failed. The second saves again, now with success, and
    // only then empties the memory.
    EXPECT_EQ(schritte, QStringList({"sichern", "sichern", "leeren"}));
    EXPECT_TRUE(CImport::ist_datenbank_verbunden()) << meldungen.texte.join('\n').toStdString();
    ui.bConnect->click();
    // Disconnecting adds one emptying and no saving, as these data belong to the database.
    EXPECT_EQ(schritte, QStringList({"sichern", "sichern", "leeren", "leeren"}));
}

TEST_P(DbVerbindung, HoherSqlDebugLevelVerbindetOhneEinlesen)
{
    const int32_t alle_rechte = 5;
    orvesta::test::CStromServermodus modus(alle_rechte);
    CDbStromsetting seite(nullptr, nullptr);
    seite.ui_stromdatabase.xAutoTest->setChecked(true);
    seite.ui_stromdatabase.sSQLdebug->setValue(3);
    CMeldungen meldungen;
    seite.ui_stromdatabase.bConnect->click();
    EXPECT_TRUE(CImport::ist_datenbank_verbunden());
    // At level 3 the connection is made, but the page states that the database is not read in, and
    // this is its only message.
    EXPECT_EQ(meldungen.texte, QStringList(QString::fromUtf8("SQL-Debug Level 3:\nDatenbank wird NICHT eingelesen !")));
}

TEST_P(DbVerbindung, OhneGruppeUndRechtWirdGetrennt)
{
    orvesta::test::CBVTestDatenbank bv;
    ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
    // Group and right are to count here, so the user management that SetUp turned off is switched
    // on, backed by its own test database.
    setze_mit_benutzerverwaltung(true);
    const int32_t alle_rechte = 5;
    orvesta::test::CStromServermodus modus(alle_rechte);
    // Group and right are static in CUserMan and are kept for the end of the test. Between the
    // change and the restoring only EXPECT is used, since a failing ASSERT would return and leave
    // them changed.
    const int gruppe = CUserMan::gib_meine_gruppenid();
    const int recht = CUserMan::gib_my_right();
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(-1));
    CUserMan::setze_my_right(1);
    CDbStromsetting seite(nullptr, nullptr);
    seite.ui_stromdatabase.xAutoTest->setChecked(true);
    orvesta::test::CLogMitschnitt log;
    CMeldungen meldungen;
    seite.ui_stromdatabase.bConnect->click();
    EXPECT_FALSE(CImport::ist_datenbank_verbunden());
    // The log line shows that the connection was opened first and then taken down, not refused
    // from the start.
    EXPECT_TRUE(log.zeilen.contains("ERROR|Verbindung zur Datenbank abgebaut")) << log.zeilen.join('\n').toStdString();
    EXPECT_EQ(seite.ui_stromdatabase.bConnect->text(), QString("Datenbank verbinden"));
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(gruppe));
    CUserMan::setze_my_right(recht);
}

// The connection data are complete and only the user is missing, so the single message must be
// about the user and nothing may be opened.
TEST_P(DbVerbindung, FehlendeAngabenVerbindenNicht)
{
    setze_wert("/Privat/Anwender", "");
    CDbStromsetting seite(nullptr, nullptr);
    CMeldungen meldungen;
    seite.ui_stromdatabase.bConnect->click();
    EXPECT_FALSE(CImport::ist_datenbank_verbunden());
    EXPECT_EQ(meldungen.texte, QStringList(QString::fromUtf8("Angabe für Anwender fehlt !")));
}

// A database of a newer structure version: its tables do not fit.
class DbStruktur : public DbVerbindung {
protected:
    // Creates the tables through the page and records a newer version.
    void baue_neuere_datenbank()
    {
        const int32_t alle_rechte = 5;
        orvesta::test::CStromServermodus modus(alle_rechte);
        CDbStromsetting seite(nullptr, nullptr);
        seite.ui_stromdatabase.xAutoTest->setChecked(true);
        CMeldungen meldungen;
        seite.ui_stromdatabase.bConnect->click();
        ASSERT_TRUE(CImport::ist_datenbank_verbunden()) << meldungen.texte.join('\n').toStdString();
        // A false return is the good case here. The entry claims version 99, above that of the
        // program, so the next connection finds a structure that does not fit.
        ASSERT_FALSE(insert_record_allg(CQString("V"), CQString("00099 BETA")));
        // The second click disconnects, so that the test can connect again through a page of its
        // own.
        seite.ui_stromdatabase.bConnect->click();
        ASSERT_FALSE(CImport::ist_datenbank_verbunden());
    }
    // The versions recorded, read directly.
    int versionen()
    {
        // Opens and closes the database itself, bypassing the page and its checks, so it must not
        // be called while the page holds a connection. Without a database it yields -1.
        EXPECT_TRUE(oeffne_zevav_datenbank());
        CCDataBase* db = CIDataBase::gib_datenbank();
        const int n = db ? db->gib_anzahl_records(CIDataBase::gib_tabellenname(edbt_allg), true, CQString()) : -1;
        schliesse_zevav_datenbank();
        return n;
    }
};

TEST_P(DbStruktur, NurEinServerAdministratorImServicemodusDarfNeuAnlegen)
{
    baue_neuere_datenbank();
    const int vorher = versionen();
    // An ASSERT that fails in the helper ends only the helper. This check stops the test if no
    // version entry was written, since the later comparison would then mean nothing.
    ASSERT_GT(vorher, 0);
    orvesta::test::CBVTestDatenbank bv;
    ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
    // Turned on only now, because the tables were built through the page without user management.
    setze_mit_benutzerverwaltung(true);
    struct Fall {
        bool service;  // from the command line
        int32_t recht;  // by the server's rights table
        int sitzungsrecht;
        int gruppe;
        const char* meldung;
    };
    // Each row fails at another check: no service mode, then no administrator right on the server,
    // then an administrator whose session has neither a group nor sufficient rights to the data.
    const Fall faelle[] = {
        {false, 5, 5, 1, "oder starten Sie Orvesta im Service-Modus !"},
        {true, 1, 1, 1, "Funktion nur für Administratoren verfügbar."},
        // An administrator without access to the data.
        {true, 5, 1, -1, "Der Anwender besitzt keine Zugriffsrechte !!"},
    };
    for (const Fall& f : faelle) {
        setze_service_flag(f.service);
        // Lives for one pass of the loop, so each case runs with the server right of its own row.
        orvesta::test::CStromServermodus modus(f.recht);
        const int gruppe = CUserMan::gib_meine_gruppenid();
        const int recht = CUserMan::gib_my_right();
        CUserMan::setze_meine_gruppenid(static_cast<unsigned>(f.gruppe));
        CUserMan::setze_my_right(f.sitzungsrecht);
        CDbStromsetting seite(nullptr, nullptr);
        seite.ui_stromdatabase.xAutoTest->setChecked(true);
        CMeldungen meldungen;
        // Would answer an offered rebuild with a refusal and count it. The count must stay at 0,
        // so a question that is asked and then declined is an error too.
        CFragenZaehler fragen;
        seite.ui_stromdatabase.bConnect->click();
        EXPECT_FALSE(CImport::ist_datenbank_verbunden()) << f.meldung;
        EXPECT_EQ(fragen.anzahl, 0) << "no rebuild may be offered: " << f.meldung;
        // The expected text is only part of what is shown, hence a search in the joined messages.
        EXPECT_TRUE(meldungen.texte.join('\n').contains(QString::fromUtf8(f.meldung)))
            << meldungen.texte.join('\n').toStdString();
        CUserMan::setze_meine_gruppenid(static_cast<unsigned>(gruppe));
        CUserMan::setze_my_right(recht);
        // A rebuild would create the table of versions anew, so the unchanged number of entries
        // shows that the data were not touched.
        EXPECT_EQ(versionen(), vorher) << f.meldung;
    }
}

// Runs the tests of this suite once for each database, with the kind in the test name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DbVerbindung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
// Parameters belong to the named suite and are not inherited, so the derived fixture needs its own
// instantiation.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DbStruktur,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
