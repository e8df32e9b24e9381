// The water database page: entries checked per database kind and
// stored (the password only coded), the driver stored at once, the connect
// and disconnect, the own lock entries, the service buttons and the
// maintenance actions that need the administrator right.
#include "wasser/cwasserdbsetting.h"
#include "ui_wasserdatabase.h"

#include "wasser/db/cwasserdatabase.h"
#include "wasser/wasser_verbindung.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "sektor/sektor_dbseite.h"

#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <tuple>

namespace orvesta::test {
namespace {

int index_der_art(const CWasserDbSetting& seite, int art)
{
    for (int i = 0; i < seite.ui.cDriver->count(); ++i)
        if (seite.gib_datenbankart(i) == art)
            return i;
    return -1;
}

class WasserDbSeite : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_wasser_einstellungen();
        setze_wasser_db_treiber(CQString("QSQLITE"));
        setze_wasser_db_host(CQString());
        setze_wasser_db_name(CQString());
        setze_wasser_db_user(CQString());
        setze_wasser_db_passwort(CQString());
    }
    void TearDown() override
    {
        trenne_wasser_db();
        setze_service_flag(false);
        setze_wasser_sql_debuglevel(0);
        setze_wasser_db_autotest(false);
    }
    TempArbeitsverzeichnis fverz;
};

TEST_F(WasserDbSeite, EingabenWerdenJeDatenbankartGeprueftUndBeiAblehnungNurDerTreiberGespeichert)
{
    struct SFall {
        int art;
        const char* host;
        const char* name;
        const char* benutzer;
        const char* meldung;  // null: accepted
    };
    const SFall faelle[] = {
        {eMySQL, "", "wa", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "  ", "wa", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "db.local", " ", "anna", "Angabe für Datenbank fehlt !"},
        {eMySQL, "db.local", "wa", "", "Angabe für Benutzer fehlt !"},
        {eMySQL, "  db.local ", " wa ", " anna ", nullptr},
        {eSQLite, "", "wasser.sqlite", "", nullptr},
        {eSQLite, "", "", "", "Angabe für Datenbank fehlt !"},
    };
    for (const SFall& fall : faelle) {
        SetUp();
        CWasserDbSetting seite;
        const int index = index_der_art(seite, fall.art);
        if (index < 0) {
            ADD_FAILURE() << "driver kind " << fall.art << " not offered";
            continue;
        }
        seite.ui.cDriver->setCurrentIndex(index);
        seite.ui.eHost->setText(QString::fromUtf8(fall.host));
        seite.ui.eDB->setText(QString::fromUtf8(fall.name));
        seite.ui.eUser->setText(QString::fromUtf8(fall.benutzer));
        seite.ui.ePass->setText(QStringLiteral(" geheim "));
        CBoxAntworten boxen;
        const bool ok = seite.pruefe_und_speichere();
        EXPECT_EQ(QString(gib_wasser_db_treiber()), QString(gib_treibername(fall.art)));
        if (fall.meldung) {
            EXPECT_FALSE(ok) << fall.meldung;
            EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(fall.meldung)});
            EXPECT_TRUE(QString(gib_wasser_db_name()).isEmpty()) << fall.meldung;
            EXPECT_TRUE(QString(gib_wasser_db_passwort()).isEmpty()) << fall.meldung;
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxen.texte().isEmpty());
            EXPECT_EQ(QString(gib_wasser_db_host()), QString::fromUtf8(fall.host).trimmed());
            EXPECT_EQ(QString(gib_wasser_db_name()), QString::fromUtf8(fall.name).trimmed());
            EXPECT_EQ(QString(gib_wasser_db_user()), QString::fromUtf8(fall.benutzer).trimmed());
            // The password as typed, blanks included.
            EXPECT_EQ(QString(gib_wasser_db_passwort()), QStringLiteral(" geheim "));
        }
    }
}

TEST(WasserDbAngaben, JedeDatenbankartVerlangtIhreAngaben)
{
    struct SFall {
        int art;
        const char* host;
        const char* benutzer;
        const char* fehlt;  // empty: complete
    };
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
        const QString name = fall.art == eOhneDatenbank ? QString() : QStringLiteral("wa");
        EXPECT_EQ(gib_fehlende_sektorangabe(fall.art, QString::fromUtf8(fall.host), name, QString::fromUtf8(fall.benutzer)),
                  QString::fromUtf8(fall.fehlt))
            << fall.art;
    }
    EXPECT_EQ(gib_fehlende_sektorangabe(eSQLite, QString(), QString(), QString()),
              QStringLiteral("Angabe für Datenbank fehlt !"));
}

TEST_F(WasserDbSeite, DasKennwortWirdNurVerschluesseltGespeichert)
{
    CWasserDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(QStringLiteral("wasser.sqlite"));
    seite.ui.ePass->setText(QStringLiteral("Kennwort-123"));
    ASSERT_TRUE(seite.pruefe_und_speichere());
    const QString gespeichert = gib_text_einstellung("/Wasser-DB/DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Kennwort")));
    CWasserDbSetting zweite;
    EXPECT_EQ(zweite.ui.ePass->text(), QStringLiteral("Kennwort-123"));
}

TEST_F(WasserDbSeite, OhneGespeichertenTreiberGiltKeineAngabeBisEinTreiberGewaehltWird)
{
    setze_wasser_db_treiber(CQString());
    CWasserDbSetting seite;
    EXPECT_EQ(QString(gib_wasser_db_treiber()), QString(gib_treibername(99999999)));
    const int index = index_der_art(seite, eSQLite);
    ASSERT_GE(index, 0);
    seite.dbdriverauswahl_slot(index);
    EXPECT_EQ(QString(gib_wasser_db_treiber()), QStringLiteral("QSQLITE"));
    EXPECT_EQ(seite.ui.filpushButton->toolTip(), QString(gib_dateiauswahl_text(eSQLite)));
}

TEST_F(WasserDbSeite, GetrenntZeigtStricheUndDieDienstknoepfeNurImServicemodus)
{
    {
        CWasserDbSetting seite;
        seite.show();
        EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
        EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("-"));
        EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
        EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
        EXPECT_FALSE(seite.ui.clearButton->isVisible());
        EXPECT_FALSE(seite.ui.push_delete->isVisible());
        EXPECT_FALSE(seite.ui.AusfuehrenSQLButton->isEnabled());
        EXPECT_EQ(seite.ui.AusfuehrenSQLButton->toolTip(), QStringLiteral("Ausführen nur im Service-Mode !"));
        EXPECT_TRUE(seite.ui.zeige_sql->isEnabled());
        // SQLite is a file kind: the file choice is offered.
        EXPECT_TRUE(seite.ui.filpushButton->isEnabled());
    }
    setze_service_flag(true);
    CWasserDbSetting seite;
    seite.show();
    EXPECT_TRUE(seite.ui.clearButton->isVisible());
    EXPECT_TRUE(seite.ui.push_delete->isVisible());
    EXPECT_TRUE(seite.ui.AusfuehrenSQLButton->isEnabled());
}

TEST_F(WasserDbSeite, OhneDatenbankSperrtVerbindenUndTabellenbefehle)
{
    CWasserDbSetting seite;
    // Beyond the list of kinds lies kind 6 (no database).
    seite.dbdriverauswahl_slot(seite.ui.cDriver->count());
    EXPECT_TRUE(seite.ist_ohne_datenbank());
    EXPECT_EQ(QString(gib_wasser_db_treiber()), QString(gib_treibername(eOhneDatenbank)));
    for (QWidget* w : {static_cast<QWidget*>(seite.ui.bConnect), static_cast<QWidget*>(seite.ui.zeige_sql),
                       static_cast<QWidget*>(seite.ui.xAutoTest), static_cast<QWidget*>(seite.ui.sSQLdebug)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    seite.dbdriverauswahl_slot(index_der_art(seite, eSQLite));
    EXPECT_FALSE(seite.ist_ohne_datenbank());
    EXPECT_TRUE(seite.ui.bConnect->isEnabled());
    EXPECT_TRUE(seite.ui.zeige_sql->isEnabled());
}

TEST_F(WasserDbSeite, BekannterTreibernameWirdZumStandardnamenSeinerArt)
{
    const int art = gib_datenbanktyp(CQString("QODBC3"));
    setze_wasser_db_treiber(CQString("QODBC3"));
    CWasserDbSetting seite;
    if (index_der_art(seite, art) < 0)
        GTEST_SKIP() << "no ODBC driver";
    EXPECT_EQ(seite.gib_datenbankart(seite.ui.cDriver->currentIndex()), art);
    EXPECT_EQ(QString(gib_wasser_db_treiber()), QStringLiteral("QODBC"));
}

TEST_F(WasserDbSeite, FormularHatDieNamenUndDasRasterDerSeite)
{
    CWasserDbSetting seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_wasserdatabase"));
    EXPECT_EQ(seite.windowTitle(), QStringLiteral("Datenbank"));
    EXPECT_EQ(seite.ui.eHost->maxLength(), 256);
    EXPECT_EQ(seite.ui.ePass->maxLength(), 100);
    EXPECT_EQ(seite.ui.ePass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(seite.ui.sSQLdebug->maximum(), 4);
    EXPECT_EQ(seite.ui.gridLayout->columnCount(), 11);
    int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
    seite.ui.gridLayout->getItemPosition(seite.ui.gridLayout->indexOf(seite.ui.push_delete), &zeile, &spalte, &hoehe,
                                         &breite);
    EXPECT_EQ(std::make_tuple(zeile, spalte, hoehe, breite), std::make_tuple(14, 7, 1, 4));
}

TEST_F(WasserDbSeite, SqlDebugStufeUndTabellenpruefungWirkenSofort)
{
    CWasserVerbindungsDb db(EWasserArt::SQLite);
    ASSERT_TRUE(verbinde_wasser_db());
    CWasserDbSetting seite;
    seite.ui.sSQLdebug->setValue(2);
    EXPECT_EQ(gib_wasser_sql_debuglevel(), 2);
    EXPECT_EQ(gib_wasser_verbindung()->gib_sql_debug(), 2);
    seite.ui.sSQLdebug->setValue(0);
    seite.ui.xAutoTest->setChecked(true);
    EXPECT_TRUE(gib_wasser_db_autotest());
    EXPECT_TRUE(gib_wasser_db_autotest());
    seite.ui.xAutoTest->setChecked(false);
    EXPECT_FALSE(gib_wasser_db_autotest());
}

TEST_F(WasserDbSeite, VerbindenUndTrennenUeberDieSeiteMitEigenenSperren)
{
    CWasserVerbindungsDb db(EWasserArt::SQLite);
    const CQString pfad = gib_wasser_db_name();
    CWasserDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(pfad);
    CBoxAntworten boxen;
    seite.SlotDatabase();
    ASSERT_TRUE(ist_wasser_db_verbunden());
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    EXPECT_FALSE(seite.ui.eDB->isEnabled());
    EXPECT_FALSE(seite.ui.cDriver->isEnabled());
    EXPECT_FALSE(seite.ui.filpushButton->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());

    // One own fault lock and no network lock enable the removal.
    ASSERT_TRUE(wasser_sperre_zeile(false, 1, QString(CWasserDataBase::gib_anwender())));
    seite.aktualisiere_anzeige();
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("1"));
    EXPECT_TRUE(seite.ui.push_unlock->isEnabled());
    boxen.antworte(QStringLiteral("Ja"));
    seite.SlotUnlock();
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_TRUE(boxen.texte().at(0).startsWith(QStringLiteral("Lockeinträge für alle Wasserstörungen löschen?")));
    EXPECT_EQ(boxen.texte().at(1), QStringLiteral("Lockeinträge sind gelöscht worden"));

    // No entry form open: disconnecting asks nothing.
    boxen.leere();
    seite.SlotDatabase();
    EXPECT_FALSE(ist_wasser_db_verbunden());
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
    EXPECT_TRUE(seite.ui.eDB->isEnabled());
}

TEST_F(WasserDbSeite, ZerstoerendeWartungBrauchtDasAdministratorrechtAuchImServicemodus)
{
    CWasserVerbindungsDb db(EWasserArt::SQLite);
    ASSERT_TRUE(verbinde_wasser_db());
    ASSERT_TRUE(wasser_sperre_zeile(true, 1, QStringLiteral("jemand")));
    setze_service_flag(true);
    CWasserDbSetting seite;
    {
        CSektorTestAdministrator rechte(false);
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        seite.clearaktion_slot();
        seite.AusfuehrenSQL_slot();
        EXPECT_EQ(wasser_tabellenzeilen(e_t_wassernetze), 1);
        ASSERT_EQ(boxen.texte().size(), 3);
        for (const QString& text : boxen.texte())
            EXPECT_TRUE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
    }
    CSektorTestAdministrator rechte(true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("&No"));
    seite.slotCreateTables();
    EXPECT_EQ(wasser_tabellenzeilen(e_t_wassernetze), 1);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Wasser-Datentabellen in Datenbank löschen?")));
    boxen.leere();
    boxen.antworte(QStringLiteral("Nein"));
    seite.clearaktion_slot();
    EXPECT_EQ(wasser_tabellenzeilen(e_t_wassernetze), 1);
    boxen.leere();
    boxen.antworte(QStringLiteral("Ja"));
    seite.clearaktion_slot();
    EXPECT_EQ(wasser_tabellenzeilen(e_t_wassernetze), 0);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Wasser-Daten in Datenbank löschen?")));

    // Rebuilding leaves empty, usable tables.
    ASSERT_TRUE(wasser_sperre_zeile(true, 2, QStringLiteral("jemand")));
    boxen.leere();
    boxen.antworte(QStringLiteral("&Yes"));
    seite.slotCreateTables();
    EXPECT_EQ(boxen.texte().back(), QStringLiteral("Tabellen der Wasser-Datenbank wurden gelöscht und neu angelegt."));
    EXPECT_EQ(wasser_tabellenzeilen(e_t_wassernetze), 0);
}

TEST_F(WasserDbSeite, GetrenntMeldenDieWartungsfunktionenDasUndTunNichts)
{
    setze_service_flag(true);
    CSektorTestAdministrator rechte(true);
    CWasserDbSetting seite;
    CBoxAntworten boxen;
    seite.slotCreateTables();
    seite.clearaktion_slot();
    seite.AusfuehrenSQL_slot();
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Wasser-Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.")}));
}

TEST_F(WasserDbSeite, TextePassenUndBildschirmfoto)
{
    setze_service_flag(true);
    CWasserDbSetting seite;
    seite.show();
    pruefe_texte_passen(&seite);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_datenbankseite.png")));
}

}  // namespace
}  // namespace orvesta::test
