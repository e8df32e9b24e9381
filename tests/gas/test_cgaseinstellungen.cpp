/*
 * Checks the settings page for the additional GIS database on its own, and then the whole gas
 * settings dialog that hosts it. The tests act as a user would: they fill widgets, call the slot
 * or the save method, and compare the stored settings afterwards. These settings are global to the
 * process, so one fixture presets them and drops the connection at the end, while the other puts
 * back what it found. A CBoxAntworten object collects the message texts and has to exist before
 * the call that may open a box.
 */
#include "gas/cgaseinstellungen.h"
#include "gas/cgaszusatzdb.h"

#include "gas/cdbgassetting.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>

#include <gtest/gtest.h>

using orvesta::test::CBoxAntworten;

namespace {

// Gives the position of a database type in the page's own list. The tests use it as index of the
// driver combo box, so both must keep the same order. A type the page does not offer gives -1,
// which would clear the selection if passed on.
int index_der_art(const CGasDBzusatzSetting& seite, int art)
{
    const auto& arten = seite.gib_datenbankarten();
    for (size_t i = 0; i < arten.size(); ++i)
        if (arten[i] == art) return static_cast<int>(i);
    return -1;
}

// Starts each test with the SQLite driver and otherwise unset GIS entries, so that no values from
// an earlier test can fill a gap the test wants to see reported.
class GisSeite : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        setze_gaszusatz_treiber(CQString("QSQLITE"));
        setze_gaszusatz_host(CQString());
        setze_gaszusatz_dbname(CQString());
        setze_gaszusatz_benutzer(CQString());
        setze_gaszusatz_passwort(CQString());
        setze_gaszusatz_port(-1);
    }
    // Also runs when an ASSERT ends a test between connecting and disconnecting, so an open
    // connection does not reach the next test.
    void TearDown() override { trenne_gaszusatz_db(); }
};

TEST_F(GisSeite, FehlenderHostWirdGemeldetUndNichtsGespeichert)
{
    // A marker: if the refused save wrote the name after all, "gis" would replace "alt".
    setze_gaszusatz_dbname(CQString("alt"));
    CGasDBzusatzSetting seite;
    const int mysql = index_der_art(seite, eMySQL);
    ASSERT_GE(mysql, 0);
    seite.gib_form().cDriver->setCurrentIndex(mysql);
    seite.gib_form().eDB->setText(QStringLiteral("gis"));
    seite.gib_form().eUser->setText(QStringLiteral("anna"));
    CBoxAntworten boxen;
    EXPECT_FALSE(seite.speichere_einstellungen());
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("GIS Datenbank:Angabe für Host fehlt !")});
    EXPECT_EQ(QString(gib_gaszusatz_dbname()), QStringLiteral("alt"));
    // The driver already reads as MySQL although SetUp stored QSQLITE and the save was refused.
    // Only the database name is shown to stay as it was.
    EXPECT_EQ(QString(gib_gaszusatz_treiber()), QString(gib_treibername(eMySQL)));
    // Without a stored host the connection is not tried.
    EXPECT_FALSE(verbinde_gaszusatz_db());
    EXPECT_FALSE(ist_gaszusatz_db_verbunden());
}

// The GIS database through any Qt driver: an SQLite stand-in with a table
// of the customer takeover. The password is stored only encrypted, the
// port left at "Default" as not set.
TEST_F(GisSeite, VerbindenMitSqliteUndVerschluesseltemKennwort)
{
    const QString datei = fverz.qpfad(QStringLiteral("gis.sqlite"));
    {
        // A connection name of its own keeps this setup apart from Qt's default connection and
        // from the one the page opens.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gis_anlage"));
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE stoerung (id INTEGER, text VARCHAR(20))"));
    }
    // The QSqlDatabase handle has to be gone by now, hence the inner block: Qt warns when a
    // connection is removed while a handle still refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("gis_anlage"));

    CGasDBzusatzSetting seite;
    auto& f = seite.gib_form();
    f.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    f.eDB->setText(datei);
    f.ePass->setText(QStringLiteral("Geheim-42"));
    EXPECT_EQ(f.PortspinBox->value(), -1);
    CBoxAntworten boxen;
    // One slot serves both directions: this call stores the entries and connects, the second one
    // below disconnects. The test never saves explicitly, so the port and password checked next
    // were written here.
    seite.SlotDatabase();
    ASSERT_TRUE(ist_gaszusatz_db_verbunden()) << boxen.texte().join('|').toStdString();
    // An unset port has two forms: -1 in the spin box and 99999999 in the setting.
    EXPECT_EQ(gib_sv_gas_db_zusatz_db_port().gib_wert(), 99999999u);
    // Reads the raw setting, which must not show the plain text, while gib_gaszusatz_passwort
    // further down has to return it decrypted.
    const QString gespeichert = gib_text_einstellung("/Gas-DB_Zusatz/DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Geheim")));
    EXPECT_EQ(QString(gib_gaszusatz_passwort()), QStringLiteral("Geheim-42"));
    // While connected the connection's inputs are locked, the schema is not.
    EXPECT_FALSE(f.eDB->isEnabled());
    EXPECT_FALSE(f.cDriver->isEnabled());
    EXPECT_TRUE(f.eschemaname->isEnabled());
    EXPECT_EQ(f.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    // SQLite creates an empty database when the file is missing, so a successful connect proves
    // little. Finding the table made above shows that the right file was opened.
    QSqlQuery abfrage(gib_gaszusatz_verbindung()->gib_qsqldatabase());
    EXPECT_TRUE(abfrage.exec(QStringLiteral("SELECT COUNT(*) FROM stoerung")));
    seite.SlotDatabase();
    EXPECT_FALSE(ist_gaszusatz_db_verbunden());
    EXPECT_TRUE(f.eDB->isEnabled());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
}

// The same page on the private MariaDB through the MySQL driver.
TEST_F(GisSeite, VerbindenMitMariaDb)
{
    // The macro brings zugang into scope, whose host, port and login fill the page below.
    ORVESTA_BRAUCHT_MARIADB(zugang);
    CGasDBzusatzSetting seite;
    auto& f = seite.gib_form();
    const int mysql = index_der_art(seite, eMySQL);
    ASSERT_GE(mysql, 0);
    f.cDriver->setCurrentIndex(mysql);
    f.eHost->setText(zugang.host);
    f.PortspinBox->setValue(zugang.port);
    f.eDB->setText(zugang.datenbank);
    f.eUser->setText(zugang.benutzer);
    f.ePass->setText(zugang.passwort);
    CBoxAntworten boxen;
    seite.SlotDatabase();
    ASSERT_TRUE(ist_gaszusatz_db_verbunden()) << boxen.texte().join('|').toStdString();
    // An explicit port comes back unchanged, unlike the unset one in the SQLite test.
    EXPECT_EQ(gib_gaszusatz_port(), zugang.port);
    QSqlQuery abfrage(gib_gaszusatz_verbindung()->gib_qsqldatabase());
    EXPECT_TRUE(abfrage.exec(QStringLiteral("SELECT 1")));
    seite.SlotDatabase();
    EXPECT_FALSE(ist_gaszusatz_db_verbunden());
}

// Remembers session mode, customer version, capture mode and plausibility classes before a test
// changes them, and writes them back afterwards.
class GasEinstellungen : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        fsitzung = CSessionVars::gib_instanz().gib_modus();
        // Has to follow the read above, otherwise TearDown would restore 2 instead of the earlier
        // mode.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fkunde = gib_ovmisc_kundenversion();
        fmodus = CGasInfoBasis::gib_gas_erfassungsmodus();
        fklassen = gib_sv_gas_plausi_classes().gib_qwert();
    }
    void TearDown() override
    {
        setze_kundenversion(fkunde);
        CGasInfoBasis::setze_gas_erfassungsmodus(fmodus);
        gib_sv_gas_plausi_classes().setze_qwert(fklassen);
        // This setting is not remembered in SetUp; E_JA is put back whatever a test did to message
        // capture.
        gib_sv_gas_meldungen().setze_wert(E_JA);
        CSessionVars::gib_instanz().setze_modus_wert(fsitzung);
    }
    int fsitzung = 0;
    unsigned fkunde = 0;
    unsigned fmodus = 1;
    CQString fklassen;
};

TEST_F(GasEinstellungen, SeitenUndSchemaSpeichern)
{
    // With customer version 1 the dialog has a GIS page; the test using version 0 gets a null
    // pointer for it.
    setze_kundenversion(1);
    CGasInfoBasis::setze_gas_erfassungsmodus(5);
    // The database page stores only complete entries.
    setze_gas_db_treiber(CQString("QSQLITE"));
    setze_gas_db_name(CQString("gas.sqlite"));
    // The GIS page checks its entries when the dialog is applied.
    setze_gaszusatz_treiber(CQString("QSQLITE"));
    setze_gaszusatz_dbname(CQString("gis.sqlite"));
    CBoxAntworten boxen;
    CGasEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    // The tab widget belongs to the form of the base class, hence the qualified call; the gas
    // controls come from gib_gasform.
    QTabWidget* tabs = dialog.CEinstellungen::gib_form().tabWidget;
    ASSERT_TRUE(dialog.gib_dbseite());
    EXPECT_EQ(tabs->indexOf(dialog.gib_dbseite()), 1);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Datenbank"));
    ASSERT_TRUE(dialog.gib_gisseite());
    EXPECT_EQ(tabs->indexOf(dialog.gib_gisseite()), 2);
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("GIS Db"));
    EXPECT_EQ(dialog.gib_gissetting()->objectName(), QStringLiteral("dbsetting"));
    EXPECT_EQ(CGasEinstellungen::gib_anwendercombo(), dialog.gib_gasform().eAnwender);
    // Not a scheme: the combo box keeps its first entry, Ok stores 0.
    EXPECT_EQ(dialog.gib_gasform().cErfassschema->currentText(), QStringLiteral("Gas Schema A"));
    // Not an Austrian variant: classes 1, 2 and 4.
    std::vector<int> klassen;
    // The boxes are keyed by class number, so at(4) below means class 4 and not a position among
    // the three.
    for (const auto& e : dialog.gib_plausi_boxen()) klassen.push_back(e.first);
    EXPECT_EQ(klassen, (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(dialog.gib_plausi_boxen().at(4)->toolTip().isEmpty());
    // The return value alone is not enough, because a refused GIS page also yields true in a later
    // test. The empty box list shows that no page complained.
    EXPECT_TRUE(dialog.speichere_werte());
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(CGasInfoBasis::gib_gas_erfassungsmodus(), 0u);

    // The argument is not the tab index: 1 selects the GIS page, which sits at tab 2.
    dialog.zeige_seite(1);
    EXPECT_EQ(tabs->currentWidget(), dialog.gib_gisseite());
    dialog.zeige_seite(0);
    dialog.resize(dialog.sizeHint());
    dialog.show();
    // Saving the picture fails if the directory does not exist.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_einstellungen.png")));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
}

TEST_F(GasEinstellungen, OhneMeldungserfassungKeineKlasseZwei)
{
    setze_kundenversion(0);
    CBoxAntworten boxen;
    // Set before the dialog is built, so that it starts with classes 1 and 2 active.
    gib_sv_gas_plausi_classes().setze_qwert(CQString("1;2"));
    CGasEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    EXPECT_EQ(dialog.gib_gisseite(), nullptr);
    auto& f = dialog.gib_gasform();
    f.radioMeldungenNein->setChecked(true);
    // Called directly, so the result does not depend on which signal of the radio button leads to
    // the slot. The classes change at once, without speichere_werte.
    dialog.SlotMeldungenChanged();
    EXPECT_FALSE(f.buttonGebiet->isEnabled());
    EXPECT_TRUE(f.radioGebietNein->isChecked());
    EXPECT_FALSE(ist_plausi_klasse_aktiv(2));
    EXPECT_TRUE(ist_plausi_klasse_aktiv(1));
    EXPECT_FALSE(dialog.gib_plausi_boxen().at(2)->isChecked());
    // Switching message capture on again does not switch class 2 on.
    f.radioMeldungenJa->setChecked(true);
    dialog.SlotMeldungenChanged();
    EXPECT_TRUE(f.buttonGebiet->isEnabled());
    EXPECT_FALSE(ist_plausi_klasse_aktiv(2));
}

// A refused GIS page ends the apply before the plausibility classes.
TEST_F(GasEinstellungen, AbgelehnteGisSeiteLaesstDieKlassen)
{
    setze_kundenversion(1);
    gib_sv_gas_plausi_classes().setze_qwert(CQString("1"));
    setze_gaszusatz_treiber(gib_treibername(eMySQL));
    setze_gaszusatz_host(CQString());
    CBoxAntworten boxen;
    CGasEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    auto& gis = dialog.gib_gissetting()->gib_form();
    for (int i = 0; i < gis.cDriver->count(); ++i)
        if (dialog.gib_gissetting()->gib_datenbankarten()[static_cast<size_t>(i)] == eMySQL) gis.cDriver->setCurrentIndex(i);
    gis.eHost->clear();
    // The pending change that must not arrive: class 1 is stored as active and unticked here. As
    // the apply stops at the GIS page, it is still active afterwards.
    dialog.gib_plausi_boxen().at(1)->setChecked(false);
    EXPECT_TRUE(dialog.speichere_werte());
    // Looks for this one text among possibly several, since the gas database entries are not
    // filled in here as they are in the first dialog test.
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral("GIS Datenbank:Angabe für Host fehlt !")));
    EXPECT_TRUE(ist_plausi_klasse_aktiv(1));
}

TEST_F(GasEinstellungen, LeererAnwenderWirdAbgelehnt)
{
    CComboBox combo(true, nullptr, CQString("neu"));
    // Blanks alone count as an empty name: the callback reports it and leaves the current user
    // unchanged.
    combo.setEditText(QStringLiteral("   "));
    CBoxAntworten boxen;
    const CQString vorher = gib_anwender();
    CGasEinstellungen::cb_anwender_combo(&combo);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Missing user name !")});
    EXPECT_EQ(gib_anwender(), vorher);
}

}  // namespace
