// The database page of a sector: entries checked per database kind and
// stored (the password only coded), the driver stored at once, the connect
// and disconnect, the own lock entries, the service buttons and the
// maintenance actions that need the administrator right.
//
// TSektor: the connection functions of sektor_verbindungstests.h and Seite
// (the page, its form in ui), speichere(seite), gib_host(), gib_benutzer(),
// gib_passwort(), passwortschluessel(), kurz() (a database name),
// dateiname() (a SQLite file), sektortext() (as in the page's messages),
// autotest_an() (the setting), db_autotest_an() (the database object's),
// sperre_zeile(netz, id, anwender), bildordner(), seitenbild(),
// getrennt_netze() (the network lock count shown while disconnected).
#pragma once

#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_verbindungs_db.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "sektor/sektor_dbseite.h"

#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace orvesta::test {

// The row of the page's driver list that offers the kind; -1 when none.
template <class TSeite>
int sektor_index_der_art(const TSeite& seite, int art)
{
    // A row number is not a kind number, so the page itself is asked what each row stands for; the
    // first match wins.
    for (int i = 0; i < seite.ui.cDriver->count(); ++i)
        if (seite.gib_datenbankart(i) == art)
            return i;
    return -1;
}

// Empty settings on SQLite before each test; disconnected, service mode,
// debug level and table check off afterwards.
template <class TSektor>
class CSektorDbSeitenTest : public ::testing::Test {
protected:
    // Writes settings only and opens nothing, so a test may call it again between its cases, as
    // the first test below does.
    void SetUp() override
    {
        TSektor::registriere_einstellungen();
        // A page built without any driver choice therefore starts on SQLite; the disconnected test
        // relies on this for its file button.
        TSektor::setze_treiber(CQString("QSQLITE"));
        TSektor::setze_host(CQString());
        TSektor::setze_name(CQString());
        TSektor::setze_benutzer(CQString());
        TSektor::setze_passwort(CQString());
    }
    void TearDown() override
    {
        // Runs even when an ASSERT has ended the test early. The connection is reached through
        // static functions and would otherwise carry over into the next test.
        TSektor::trenne();
        setze_service_flag(false);
        TSektor::setze_debuglevel(0);
        TSektor::setze_autotest(false);
    }
    // As a member it outlives TearDown, so the connection is closed before the directory object is
    // destroyed.
    TempArbeitsverzeichnis fverz;
};

// The cases of every sector's page.
template <class TSektor>
class SektorDbSeite : public CSektorDbSeitenTest<TSektor> {};

// Type-parameterized: nothing runs until a sector's test instantiates the suite with its TSektor,
// and each TYPED_TEST_P must also appear in the REGISTER list below.
TYPED_TEST_SUITE_P(SektorDbSeite);

// Sends each row through a fresh page and its save. A refused row must give exactly its one
// message and leave name and password empty, while the driver is stored either way; an accepted
// row must give no message and store all the entries.
TYPED_TEST_P(SektorDbSeite, EingabenWerdenJeDatenbankartGeprueftUndBeiAblehnungNurDerTreiberGespeichert)
{
    using S = TypeParam;
    // The name is a QString because it comes from the sector at run time; the other texts are
    // UTF-8 literals, hence fromUtf8 below.
    struct SFall {
        int art;
        const char* host;
        QString name;
        const char* benutzer;
        const char* meldung;  // null: accepted
    };
    const QString kurz = S::kurz();
    // Each refused row lacks exactly one entry, so its message is unambiguous. Blanks count as
    // missing: host "  " is refused like "". The SQLite rows leave host and user empty and still
    // only the database is asked for.
    const SFall faelle[] = {
        {eMySQL, "", kurz, "anna", "Angabe für Host fehlt !"},
        {eMySQL, "  ", kurz, "anna", "Angabe für Host fehlt !"},
        {eMySQL, "db.local", QStringLiteral(" "), "anna", "Angabe für Datenbank fehlt !"},
        {eMySQL, "db.local", kurz, "", "Angabe für Benutzer fehlt !"},
        {eMySQL, "  db.local ", QLatin1Char(' ') + kurz + QLatin1Char(' '), " anna ", nullptr},
        {eSQLite, "", S::dateiname(), "", nullptr},
        {eSQLite, "", QString(), "", "Angabe für Datenbank fehlt !"},
    };
    for (const SFall& fall : faelle) {
        // Clears what the previous case stored. Without it the last row would find the file name
        // saved by the accepted SQLite row before it, and the check for an empty name would fail.
        // It comes before the page is built, because a page fills its fields from the settings.
        this->SetUp();
        typename S::Seite seite;
        const int index = sektor_index_der_art(seite, fall.art);
        if (index < 0) {
            ADD_FAILURE() << "driver kind " << fall.art << " not offered";
            // Goes on with the next row instead of ending the test, so one kind that is not
            // offered does not hide the results of the others.
            continue;
        }
        seite.ui.cDriver->setCurrentIndex(index);
        seite.ui.eHost->setText(QString::fromUtf8(fall.host));
        seite.ui.eDB->setText(fall.name);
        seite.ui.eUser->setText(QString::fromUtf8(fall.benutzer));
        seite.ui.ePass->setText(QStringLiteral(" geheim "));
        // Must exist before the save, which opens the message box that it answers and records.
        CBoxAntworten boxen;
        const bool ok = S::speichere(seite);
        // Checked for refused rows too: the driver is stored even when the other entries are not.
        EXPECT_EQ(QString(S::gib_treiber()), QString(gib_treibername(fall.art)));
        if (fall.meldung) {
            EXPECT_FALSE(ok) << fall.meldung;
            // Comparing the whole list also catches a second message.
            EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(fall.meldung)});
            EXPECT_TRUE(QString(S::gib_name()).isEmpty()) << fall.meldung;
            EXPECT_TRUE(QString(S::gib_passwort()).isEmpty()) << fall.meldung;
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxen.texte().isEmpty());
            // Surrounding blanks are dropped: "  db.local " is stored as "db.local", " anna " as
            // "anna".
            EXPECT_EQ(QString(S::gib_host()), QString::fromUtf8(fall.host).trimmed());
            EXPECT_EQ(QString(S::gib_name()), fall.name.trimmed());
            EXPECT_EQ(QString(S::gib_benutzer()), QString::fromUtf8(fall.benutzer).trimmed());
            // The password as typed, blanks included.
            EXPECT_EQ(QString(S::gib_passwort()), QStringLiteral(" geheim "));
        }
    }
}

// Saves a password through one page, looks at the raw setting, then lets a second page read it
// back.
TYPED_TEST_P(SektorDbSeite, DasKennwortWirdNurVerschluesseltGespeichert)
{
    using S = TypeParam;
    typename S::Seite seite;
    seite.ui.cDriver->setCurrentIndex(sektor_index_der_art(seite, eSQLite));
    // SQLite refuses an empty database name, and a refused save would not store the password.
    seite.ui.eDB->setText(S::dateiname());
    seite.ui.ePass->setText(QStringLiteral("Kennwort-123"));
    ASSERT_TRUE(S::speichere(seite));
    // Reads the setting by its key, since gib_passwort() returns the plain text and would not show
    // how it is stored.
    const QString gespeichert = gib_text_einstellung(S::passwortschluessel());
    EXPECT_FALSE(gespeichert.isEmpty());
    // Searches for a part of the password, so a value that is only partly coded fails as well.
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Kennwort")));
    // Built after the save, so its field can only come from the settings; this shows that the
    // coded value can be turned back.
    typename S::Seite zweite;
    EXPECT_EQ(zweite.ui.ePass->text(), QStringLiteral("Kennwort-123"));
}

TYPED_TEST_P(SektorDbSeite, GetrenntZeigtStricheUndDieDienstknoepfeNurImServicemodus)
{
    using S = TypeParam;
    {
        typename S::Seite seite;
        // Qt reports the children of a window that was never shown as not visible, so without this
        // the two isVisible() checks below would pass for the wrong reason.
        seite.show();
        EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
        EXPECT_EQ(seite.ui.anz_lock_netze->text(), S::getrennt_netze());
        EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
        EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
        EXPECT_FALSE(seite.ui.clearButton->isVisible());
        EXPECT_FALSE(seite.ui.push_delete->isVisible());
        EXPECT_FALSE(seite.ui.AusfuehrenSQLButton->isEnabled());
        EXPECT_EQ(seite.ui.AusfuehrenSQLButton->toolTip(), QStringLiteral("Ausführen nur im Service-Mode !"));
        // Listing the SQL needs neither service mode nor a connection, unlike executing it.
        EXPECT_TRUE(seite.ui.zeige_sql->isEnabled());
        // SQLite is a file kind: the file choice is offered.
        EXPECT_TRUE(seite.ui.filpushButton->isEnabled());
    }
    // Set before the second page is built; the test says nothing about a page that is already open
    // when the mode changes.
    setze_service_flag(true);
    typename S::Seite seite;
    seite.show();
    EXPECT_TRUE(seite.ui.clearButton->isVisible());
    EXPECT_TRUE(seite.ui.push_delete->isVisible());
    EXPECT_TRUE(seite.ui.AusfuehrenSQLButton->isEnabled());
}

// GoogleTest stops at start-up if a test of the suite is missing from this list.
REGISTER_TYPED_TEST_SUITE_P(SektorDbSeite, EingabenWerdenJeDatenbankartGeprueftUndBeiAblehnungNurDerTreiberGespeichert,
                            DasKennwortWirdNurVerschluesseltGespeichert,
                            GetrenntZeigtStricheUndDieDienstknoepfeNurImServicemodus);

// The cases of the pages that offer the driver choice, the table check and
// the rebuild.
template <class TSektor>
class SektorDbSeiteDienste : public CSektorDbSeitenTest<TSektor> {};

// A suite of its own, because the test bodies are compiled only for the types they are
// instantiated with: a sector whose page lacks these functions can use the first suite alone.
TYPED_TEST_SUITE_P(SektorDbSeiteDienste);

// Asks the checking function directly, without page or settings. It returns the message for the
// missing entry, or an empty text when the entries suffice.
TYPED_TEST_P(SektorDbSeiteDienste, JedeDatenbankartVerlangtIhreAngaben)
{
    using S = TypeParam;
    struct SFall {
        int art;
        const char* host;
        const char* benutzer;
        const char* fehlt;  // empty: complete
    };
    // Kinds 2 and 4 are content with a database name, kind 3 also wants a user but no host, and
    // MySQL wants all three.
    const SFall faelle[] = {
        {eMySQL, "", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "h", "", "Angabe für Benutzer fehlt !"},
        {2, "", "", ""},
        {3, "", "", "Angabe für Benutzer fehlt !"},
        {3, "", "anna", ""},
        {4, "", "", ""},
        {eSQLite, "", "", ""},
        // "NODB" checks nothing, not even the database.
        {eOhneDatenbank, "", "", ""},
        // A kind not set needs host and user.
        {99999999, "", "anna", "Angabe für Host fehlt !"},
    };
    for (const SFall& fall : faelle) {
        // Every other row gets a name, so that only host or user can be what is missing.
        const QString name = fall.art == eOhneDatenbank ? QString() : S::kurz();
        EXPECT_EQ(gib_fehlende_sektorangabe(fall.art, QString::fromUtf8(fall.host), name, QString::fromUtf8(fall.benutzer)),
                  QString::fromUtf8(fall.fehlt))
            << fall.art;
    }
    // The counterpart to the SQLite row above: the same empty host and user, but now without a
    // name.
    EXPECT_EQ(gib_fehlende_sektorangabe(eSQLite, QString(), QString(), QString()),
              QStringLiteral("Angabe für Datenbank fehlt !"));
}

TYPED_TEST_P(SektorDbSeiteDienste, OhneGespeichertenTreiberGiltKeineAngabeBisEinTreiberGewaehltWird)
{
    using S = TypeParam;
    // Replaces the QSQLITE from SetUp, and must do so before the page is built.
    S::setze_treiber(CQString());
    typename S::Seite seite;
    EXPECT_EQ(QString(S::gib_treiber()), QString(gib_treibername(99999999)));
    const int index = sektor_index_der_art(seite, eSQLite);
    // A missing row would hand -1 to the slot below.
    ASSERT_GE(index, 0);
    // Called directly, because a combo box signals only a change of row and would stay silent if
    // SQLite's row were already the current one.
    seite.dbdriverauswahl_slot(index);
    EXPECT_EQ(QString(S::gib_treiber()), QStringLiteral("QSQLITE"));
    EXPECT_EQ(seite.ui.filpushButton->toolTip(), QString(gib_dateiauswahl_text(eSQLite)));
}

// Changes the page's controls without saving and expects the effect both in the setting and in the
// open connection or database object.
TYPED_TEST_P(SektorDbSeiteDienste, SqlDebugStufeUndTabellenpruefungWirkenSofort)
{
    using S = TypeParam;
    // Prepares the SQLite database that verbinde() then opens.
    CSektorVerbindungsDb<S> db(ESektorArt::SQLite);
    ASSERT_TRUE(S::verbinde());
    typename S::Seite seite;
    seite.ui.sSQLdebug->setValue(2);
    EXPECT_EQ(S::gib_debuglevel(), 2);
    EXPECT_EQ(S::verbindung()->gib_sql_debug(), 2);
    seite.ui.sSQLdebug->setValue(0);
    seite.ui.xAutoTest->setChecked(true);
    EXPECT_TRUE(S::autotest_an());
    EXPECT_TRUE(S::db_autotest_an());
    seite.ui.xAutoTest->setChecked(false);
    EXPECT_FALSE(S::autotest_an());
}

// Walks one page through connecting, removing an own lock and disconnecting. SlotDatabase() serves
// for both directions, depending on whether a connection exists.
TYPED_TEST_P(SektorDbSeiteDienste, VerbindenUndTrennenUeberDieSeiteMitEigenenSperren)
{
    using S = TypeParam;
    CSektorVerbindungsDb<S> db(ESektorArt::SQLite);
    const CQString pfad = S::gib_name();
    typename S::Seite seite;
    seite.ui.cDriver->setCurrentIndex(sektor_index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(pfad);
    CBoxAntworten boxen;
    seite.SlotDatabase();
    ASSERT_TRUE(S::ist_verbunden());
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    // The entries are locked while connected and released again after the disconnect at the end.
    EXPECT_FALSE(seite.ui.eDB->isEnabled());
    EXPECT_FALSE(seite.ui.cDriver->isEnabled());
    EXPECT_FALSE(seite.ui.filpushButton->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());

    // One own fault lock and no network lock enable the removal.
    ASSERT_TRUE(S::sperre_zeile(false, 1, QString(S::Datenbank::gib_anwender())));
    // The lock row was written past the page, which shows the new count only after a refresh.
    seite.aktualisiere_anzeige();
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("1"));
    EXPECT_TRUE(seite.ui.push_unlock->isEnabled());
    // Has to be set beforehand, since the box opens and is answered inside SlotUnlock().
    boxen.antworte(QStringLiteral("Ja"));
    seite.SlotUnlock();
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    // The question and the confirmation; ASSERT, because both are then read by index.
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_TRUE(boxen.texte().at(0).startsWith(
        QStringLiteral("Lockeinträge für alle %1störungen löschen?").arg(S::sektortext())));
    EXPECT_EQ(boxen.texte().at(1), QStringLiteral("Lockeinträge sind gelöscht worden"));

    // No entry form open: disconnecting asks nothing.
    boxen.leere();
    // The second call finds a connection and therefore closes it.
    seite.SlotDatabase();
    EXPECT_FALSE(S::ist_verbunden());
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
    EXPECT_TRUE(seite.ui.eDB->isEnabled());
}

// One row in the network table serves as witness. It must survive the calls without the right and
// the refused questions, and go only after a confirmed one.
TYPED_TEST_P(SektorDbSeiteDienste, ZerstoerendeWartungBrauchtDasAdministratorrechtAuchImServicemodus)
{
    using S = TypeParam;
    CSektorVerbindungsDb<S> db(ESektorArt::SQLite);
    ASSERT_TRUE(S::verbinde());
    ASSERT_TRUE(S::sperre_zeile(true, 1, QStringLiteral("jemand")));
    const unsigned int netze = S::tabellen()[0];
    // With service mode on, a refusal can only come from the missing right.
    setze_service_flag(true);
    typename S::Seite seite;
    {
        CSektorTestAdministrator rechte(false);
        CBoxAntworten boxen;
        // A "yes" lies ready, so an action that asked its question despite the missing right would
        // go ahead and show in the row count.
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        seite.clearaktion_slot();
        seite.AusfuehrenSQL_slot();
        EXPECT_EQ(sektor_tabellenzeilen<S>(netze), 1);
        // One refusal for each of the three actions, and no question among them.
        ASSERT_EQ(boxen.texte().size(), 3);
        for (const QString& text : boxen.texte())
            EXPECT_TRUE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
    }
    CSektorTestAdministrator rechte(true);
    CBoxAntworten boxen;
    // The answer must be the caption of a button in the box: the rebuild asks with "&Yes" and
    // "&No", the clearing with "Ja" and "Nein".
    boxen.antworte(QStringLiteral("&No"));
    seite.slotCreateTables();
    EXPECT_EQ(sektor_tabellenzeilen<S>(netze), 1);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(
        QStringLiteral("%1-Datentabellen in Datenbank löschen?").arg(S::sektortext())));
    boxen.leere();
    boxen.antworte(QStringLiteral("Nein"));
    seite.clearaktion_slot();
    EXPECT_EQ(sektor_tabellenzeilen<S>(netze), 1);
    boxen.leere();
    boxen.antworte(QStringLiteral("Ja"));
    seite.clearaktion_slot();
    EXPECT_EQ(sektor_tabellenzeilen<S>(netze), 0);
    // Clearing shows its question only, with no confirmation afterwards.
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(
        boxen.texte().front().startsWith(QStringLiteral("%1-Daten in Datenbank löschen?").arg(S::sektortext())));

    // Rebuilding leaves empty, usable tables.
    ASSERT_TRUE(S::sperre_zeile(true, 2, QStringLiteral("jemand")));
    boxen.leere();
    boxen.antworte(QStringLiteral("&Yes"));
    seite.slotCreateTables();
    // The last text, because the question comes before it in the list.
    EXPECT_EQ(boxen.texte().back(),
              QStringLiteral("Tabellen der %1-Datenbank wurden gelöscht und neu angelegt.").arg(S::sektortext()));
    EXPECT_EQ(sektor_tabellenzeilen<S>(netze), 0);
}

// Service mode and administrator right are both given, so the missing connection is the only
// obstacle left. Comparing the full list, in call order, also proves that no question was asked.
TYPED_TEST_P(SektorDbSeiteDienste, GetrenntMeldenDieWartungsfunktionenDasUndTunNichts)
{
    using S = TypeParam;
    setze_service_flag(true);
    CSektorTestAdministrator rechte(true);
    typename S::Seite seite;
    CBoxAntworten boxen;
    seite.slotCreateTables();
    seite.clearaktion_slot();
    seite.AusfuehrenSQL_slot();
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Datenbank ist nicht verbunden !"),
                                          QStringLiteral("%1-Datenbank ist nicht verbunden !").arg(S::sektortext()),
                                          QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.")}));
}

TYPED_TEST_P(SektorDbSeiteDienste, TextePassenUndBildschirmfoto)
{
    using S = TypeParam;
    // Makes the service buttons visible, so they are on the page when the texts are checked and in
    // the picture.
    setze_service_flag(true);
    typename S::Seite seite;
    seite.show();
    pruefe_texte_passen(&seite);
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + S::bildordner();
    // Saving a picture does not create missing folders; it would just return false.
    QDir().mkpath(ordner);
    EXPECT_TRUE(seite.grab().save(ordner + QLatin1Char('/') + S::seitenbild()));
}

// Tests added to this suite must be entered here too.
REGISTER_TYPED_TEST_SUITE_P(SektorDbSeiteDienste, JedeDatenbankartVerlangtIhreAngaben,
                            OhneGespeichertenTreiberGiltKeineAngabeBisEinTreiberGewaehltWird,
                            SqlDebugStufeUndTabellenpruefungWirkenSofort,
                            VerbindenUndTrennenUeberDieSeiteMitEigenenSperren,
                            ZerstoerendeWartungBrauchtDasAdministratorrechtAuchImServicemodus,
                            GetrenntMeldenDieWartungsfunktionenDasUndTunNichts, TextePassenUndBildschirmfoto);

}  // namespace orvesta::test
