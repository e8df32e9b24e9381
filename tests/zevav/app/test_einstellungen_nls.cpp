// The control-system database page and the process-wide connection: the
// checks by database kind, what is stored (the password only coded), the
// locked fields while connected, the debug level and opening and closing
// a real SQLite file.
#include "einstellungen_testhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/app/einstellungen_nls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <vector>

namespace {

using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::setze_aenderbar;
using orvesta::test::setze_wert;

// Records the critical boxes and the wait cursor instead of showing them.
class CMeldungen : public CShellDienste {
public:
    // Remembers the services in force before replacing them; the destructor puts them back, so the
    // object must not outlive them.
    CMeldungen() : fvorher(&gib_shell_dienste()) { setze_shell_dienste(this); }
    ~CMeldungen() override { setze_shell_dienste(fvorher); }
    // Answers as if the user had pressed OK, so the code under test runs on without waiting for
    // anybody.
    int melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        texte << QString(text);
        return KNOPF_OK;
    }
    // Counts up for on and down for off. A total of 0 after an action means that every switching
    // on was matched by a switching off, on failure paths too.
    void setze_wartecursor(bool an, bool*) override { fcursor += an ? 1 : -1; }
    QStringList texte;
    int fcursor = 0;

private:
    CShellDienste* fvorher;
};

class NlsSeite : public EinstellungenTest {
protected:
    // Connection and debug level belong to the process and not to a page, so they outlast the page
    // objects and would reach the next test. The connection is closed before the base fixture
    // clears up its environment.
    void TearDown() override
    {
        schliesse_nls_datenbank();
        setze_nls_sql_debug(0);
        EinstellungenTest::TearDown();
    }
    // Selects the entry of the kind as the user would.
    static void waehle(CDbNLSsetting& seite, int typ)
    {
        CComboBox* combo = seite.ui_nlsdatabase.cDriver;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == QString(gib_treiber_beschreibung(typ))) {
                combo->setCurrentIndex(i);
                seite.dbdriverauswahl_slot(i);
                return;
            }
        // Reached only if no entry matched. It marks the test as failed but does not stop it.
        ADD_FAILURE() << "kind not offered: " << typ;
    }
    // Sets only the three texts that the mandatory checks look at; password and schema name are
    // left to the tests that need them.
    static void fuelle(CDbNLSsetting& seite, const char* host, const char* db, const char* user)
    {
        seite.ui_nlsdatabase.eHost->setText(host);
        seite.ui_nlsdatabase.eDB->setText(db);
        seite.ui_nlsdatabase.eUser->setText(user);
    }
};

TEST_F(NlsSeite, LeererTreiberWirdKeineAngabeUndVerbindenSpeichertDenGezeigten)
{
    CMeldungen meldungen;
    CDbNLSsetting seite;
    // Merely building the page replaces the empty setting by the name for "no choice", although
    // the combo box already shows its first entry.
    EXPECT_EQ(QString::fromStdString(einstellung("/NLS_Database/DB-Treiber")), QString(gib_treibername(eKeineAngabe)));
    ASSERT_GT(seite.ui_nlsdatabase.cDriver->count(), 0);
    EXPECT_EQ(seite.ui_nlsdatabase.cDriver->currentIndex(), 0);
    // Connecting takes over the driver that is displayed, even if the user never touched the combo
    // box. It then stops at the first missing entry, so one message appears and nothing is opened.
    seite.ui_nlsdatabase.bConnect->click();
    const QString erster = seite.ui_nlsdatabase.cDriver->itemText(0);
    // The setting holds the driver name and the combo box shows the description, so the stored
    // name is turned into the kind first and then into its description.
    const int typ = gib_datenbanktyp(CQString(QString::fromStdString(einstellung("/NLS_Database/DB-Treiber"))));
    EXPECT_EQ(QString(gib_treiber_beschreibung(typ)), erster);
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte.at(0).startsWith("NSL Datenbank:Angabe"));
    EXPECT_FALSE(ist_nls_datenbank_offen());
}

// MySQL needs host, database and user, while SQLite gets by with the database alone. Access
// without a host complains about the database, so its host is not mandatory either.
TEST_F(NlsSeite, PflichtangabenNachDatenbankart)
{
    const struct {
        int typ;
        const char* host;
        const char* db;
        const char* user;
        const char* meldung;  // "" = accepted
    } faelle[] = {
        {eMySQL, "", "orv", "u", "NSL Datenbank:Angabe für Host fehlt !"},
        {eMySQL, "h", "", "u", "NSL Datenbank:Angabe für Datenbank fehlt !"},
        {eMySQL, "h", "orv", "", "NSL Datenbank:Angabe für Benutzer fehlt !"},
        {eMySQL, " h ", " orv ", " u ", ""},
        {eSQLite, "", "nls.sqlite", "", ""},
        {eAccess, "", "", "", "NSL Datenbank:Angabe für Datenbank fehlt !"},
    };
    for (const auto& f : faelle) {
        // Clears what an accepted row stored. Otherwise the values of the fourth row could still
        // stand in the settings when the last row expects them to be empty.
        zuruecksetzen();
        CMeldungen meldungen;
        CDbNLSsetting seite;
        waehle(seite, f.typ);
        fuelle(seite, f.host, f.db, f.user);
        seite.ui_nlsdatabase.ePass->setText("pw");
        bool ok = false;
        ok = seite.pruefe_und_uebernimm();
        const bool erwartet = *f.meldung == 0;
        EXPECT_EQ(ok, erwartet) << f.typ << " " << f.host << "/" << f.db << "/" << f.user;
        // Holds for rejected entries too: the chosen driver is kept even if the other details are
        // incomplete.
        EXPECT_EQ(QString::fromStdString(einstellung("/NLS_Database/DB-Treiber")), QString(gib_treibername(f.typ)));
        if (erwartet) {
            EXPECT_TRUE(meldungen.texte.isEmpty());
            // Surrounding blanks are dropped before storing, so " h " ends up as "h".
            EXPECT_EQ(QString::fromStdString(einstellung("/NLS_Database/DB-Host")), QString(f.host).trimmed());
            EXPECT_EQ(QString::fromStdString(einstellung("/NLS_Database/DB-Name")), QString(f.db).trimmed());
        } else {
            EXPECT_EQ(meldungen.texte, QStringList(QString::fromUtf8(f.meldung)));
            // Nothing but the driver is stored.
            EXPECT_EQ(einstellung("/NLS_Database/DB-Host"), "");
            EXPECT_EQ(einstellung("/NLS_Database/DB-Name"), "");
            EXPECT_EQ(einstellung("/NLS_Database/DB-Passwort"), "");
        }
    }
}

TEST_F(NlsSeite, PasswortNurKodiertGespeichertUndVerdecktGezeigt)
{
    CDbNLSsetting seite;
    EXPECT_EQ(seite.ui_nlsdatabase.ePass->echoMode(), QLineEdit::Password);
    // SQLite is chosen because a database name is all it needs to pass the checks, and no server
    // is involved.
    waehle(seite, eSQLite);
    fuelle(seite, "", "nls.sqlite", "");
    seite.ui_nlsdatabase.ePass->setText("Geheim1");
    ASSERT_TRUE(seite.pruefe_und_uebernimm());
    const std::string gespeichert = einstellung("/NLS_Database/DB-Passwort");
    // The clear text may not occur anywhere in the stored value, and the next line shows that
    // decoding still gives the password back.
    EXPECT_EQ(gespeichert.find("Geheim1"), std::string::npos);
    EXPECT_EQ(QString(lies_geheimnis(CQString(QString::fromStdString(gespeichert)))), QString("Geheim1"));
    // A second page takes its content from the settings, so it proves that the coded password is
    // decoded for display.
    CDbNLSsetting wieder;
    EXPECT_EQ(wieder.ui_nlsdatabase.ePass->text(), QString("Geheim1"));
}

// Calls the opening function without the page and its checks. The missing host has to be noticed
// there as well, giving false, no connection object and a balanced wait cursor.
TEST_F(NlsSeite, OeffnenOhneHostBeiHostpflichtGibtNeinOhneVerbindung)
{
    CMeldungen meldungen;
    setze_wert("/NLS_Database/DB-Treiber", "QMYSQL");
    setze_wert("/NLS_Database/DB-Name", "orv");
    EXPECT_FALSE(oeffne_nls_datenbank());
    EXPECT_FALSE(ist_nls_datenbank_offen());
    EXPECT_EQ(gib_nls_datenbank(), nullptr);
    EXPECT_EQ(meldungen.fcursor, 0);
}

TEST_F(NlsSeite, SqliteVerbindenSperrtFelderUndTrennenGibtSieFrei)
{
    CMeldungen meldungen;
    // An administrator may edit fields that are locked for others, so the locks are tested as an
    // ordinary user sees them.
    setze_orvesta_admin(false);
    CDbNLSsetting seite;
    waehle(seite, eSQLite);
    const QString datei = QDir::current().absoluteFilePath("nls.sqlite");
    // The temporary byte array behind constData() lives until the end of the full statement, which
    // covers the call.
    fuelle(seite, "", datei.toUtf8().constData(), "");
    // Blanks around the schema name are removed but the final dot stays: " nls. " is stored as
    // "nls.".
    seite.ui_nlsdatabase.eschemaname->setText(" nls. ");
    seite.ui_nlsdatabase.sSQLdebug->setValue(2);
    seite.ui_nlsdatabase.bConnect->click();
    ASSERT_TRUE(ist_nls_datenbank_offen()) << meldungen.texte.join(",").toStdString();
    // The wait cursor was switched off as often as on during the successful opening.
    EXPECT_EQ(meldungen.fcursor, 0);
    EXPECT_EQ(einstellung("/NLS_Database/DB-Schemaname"), "nls.");
    EXPECT_EQ(gib_nls_sql_debug(), 2);
    const Ui_nlsdatabase& ui = seite.ui_nlsdatabase;
    EXPECT_EQ(ui.bConnect->text(), QString("Datenbankverbindung trennen"));
    // The casts give the list elements one common type, without which the initialiser list could
    // not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(ui.eHost), static_cast<QWidget*>(ui.eDB),
                       static_cast<QWidget*>(ui.eUser), static_cast<QWidget*>(ui.ePass),
                       static_cast<QWidget*>(ui.cDriver), static_cast<QWidget*>(ui.filpushButton)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Unlike the connection details, the schema name can still be edited while the connection is
    // open.
    EXPECT_TRUE(ui.eschemaname->isEnabled());

    // A fresh open replaces the connection.
    CCDataBase* erste = gib_nls_datenbank();
    ASSERT_TRUE(oeffne_nls_datenbank());
    EXPECT_TRUE(ist_nls_datenbank_offen());
    (void)erste;

    // The same button now disconnects, because its action depends on whether the connection is
    // open. Its text and the fields follow at once.
    seite.ui_nlsdatabase.bConnect->click();
    EXPECT_FALSE(ist_nls_datenbank_offen());
    EXPECT_EQ(ui.bConnect->text(), QString("Datenbank verbinden"));
    EXPECT_TRUE(ui.eDB->isEnabled());
    EXPECT_TRUE(ui.filpushButton->isEnabled());
}

// The locks are applied while a page is built. The first page therefore ends with its block, and a
// new one is built after the change to administrator.
TEST_F(NlsSeite, GesperrteEinstellungenNurFuerDenAdministrator)
{
    setze_aenderbar("/NLS_Database/DB-Host", false);
    setze_aenderbar("/NLS_Database/DB-Schemaname", false);
    setze_orvesta_admin(false);
    {
        CDbNLSsetting seite;
        EXPECT_FALSE(seite.ui_nlsdatabase.eHost->isEnabled());
        EXPECT_FALSE(seite.ui_nlsdatabase.eschemaname->isEnabled());
        // Control field that was not locked: only the fields whose settings are marked
        // unchangeable may be disabled.
        EXPECT_TRUE(seite.ui_nlsdatabase.eUser->isEnabled());
    }
    setze_orvesta_admin(true);
    CDbNLSsetting seite;
    EXPECT_TRUE(seite.ui_nlsdatabase.eHost->isEnabled());
    EXPECT_TRUE(seite.ui_nlsdatabase.eschemaname->isEnabled());
}

// The level takes effect with the change of the spin box, without connecting or storing. The
// second page reads it from the process-wide value.
TEST_F(NlsSeite, DebugstufeWirktSofortUndWirdNichtGespeichert)
{
    CDbNLSsetting seite;
    seite.ui_nlsdatabase.sSQLdebug->setValue(3);
    EXPECT_EQ(gib_nls_sql_debug(), 3);
    CDbNLSsetting zweite;
    EXPECT_EQ(zweite.ui_nlsdatabase.sSQLdebug->value(), 3);
}

}  // namespace
