// The district-heating database page: entries checked per database kind and
// stored (the password only coded), the driver stored at once, the connect
// and disconnect, the own lock entries, the service buttons and the
// maintenance actions that need the administrator right.
#include "fernwaerme/cfwdbsetting.h"
#include "ui_FWdatabase.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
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
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

int index_der_art(const CFWDbSetting& seite, int art)
{
    for (int i = 0; i < seite.ui.cDriver->count(); ++i)
        if (seite.gib_datenbankart(i) == art)
            return i;
    return -1;
}

class FWDbSeite : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_fernwaerme_einstellungen();
        setze_fw_db_treiber(CQString("QSQLITE"));
        setze_fw_db_host(CQString());
        setze_fw_db_name(CQString());
        setze_fw_db_benutzer(CQString());
        setze_fw_db_passwort(CQString());
    }
    void TearDown() override
    {
        trenne_fw_datenbank();
        setze_service_flag(false);
        setze_fw_sql_debuglevel(0);
        setze_autom_tabellenpruefung(false);
    }
    TempArbeitsverzeichnis fverz;
};

TEST_F(FWDbSeite, EingabenWerdenJeDatenbankartGeprueftUndBeiAblehnungNurDerTreiberGespeichert)
{
    struct SFall {
        int art;
        const char* host;
        const char* name;
        const char* benutzer;
        const char* meldung;  // null: accepted
    };
    const SFall faelle[] = {
        {eMySQL, "", "fw", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "  ", "fw", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "db.local", " ", "anna", "Angabe für Datenbank fehlt !"},
        {eMySQL, "db.local", "fw", "", "Angabe für Benutzer fehlt !"},
        {eMySQL, "  db.local ", " fw ", " anna ", nullptr},
        {eSQLite, "", "fw.sqlite", "", nullptr},
        {eSQLite, "", "", "", "Angabe für Datenbank fehlt !"},
    };
    for (const SFall& fall : faelle) {
        SetUp();
        CFWDbSetting seite;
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
        const bool ok = seite.uebernehme_einstellungen();
        EXPECT_EQ(QString(gib_fw_db_treiber()), QString(gib_treibername(fall.art)));
        if (fall.meldung) {
            EXPECT_FALSE(ok) << fall.meldung;
            EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(fall.meldung)});
            EXPECT_TRUE(QString(gib_fw_db_name()).isEmpty()) << fall.meldung;
            EXPECT_TRUE(QString(gib_fw_db_passwort()).isEmpty()) << fall.meldung;
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxen.texte().isEmpty());
            EXPECT_EQ(QString(gib_fw_db_host()), QString::fromUtf8(fall.host).trimmed());
            EXPECT_EQ(QString(gib_fw_db_name()), QString::fromUtf8(fall.name).trimmed());
            EXPECT_EQ(QString(gib_fw_db_benutzer()), QString::fromUtf8(fall.benutzer).trimmed());
            // The password as typed, blanks included.
            EXPECT_EQ(QString(gib_fw_db_passwort()), QStringLiteral(" geheim "));
        }
    }
}

TEST(FWDbAngaben, JedeDatenbankartVerlangtIhreAngaben)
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
        const QString name = fall.art == eOhneDatenbank ? QString() : QStringLiteral("fw");
        EXPECT_EQ(gib_fehlende_sektorangabe(fall.art, QString::fromUtf8(fall.host), name, QString::fromUtf8(fall.benutzer)),
                  QString::fromUtf8(fall.fehlt))
            << fall.art;
    }
    EXPECT_EQ(gib_fehlende_sektorangabe(eSQLite, QString(), QString(), QString()),
              QStringLiteral("Angabe für Datenbank fehlt !"));
}

TEST_F(FWDbSeite, DasKennwortWirdNurVerschluesseltGespeichert)
{
    CFWDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(QStringLiteral("fw.sqlite"));
    seite.ui.ePass->setText(QStringLiteral("Kennwort-123"));
    ASSERT_TRUE(seite.uebernehme_einstellungen());
    const QString gespeichert = gib_text_einstellung("/Fernwaerme-DB/DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Kennwort")));
    CFWDbSetting zweite;
    EXPECT_EQ(zweite.ui.ePass->text(), QStringLiteral("Kennwort-123"));
}

TEST_F(FWDbSeite, OhneGespeichertenTreiberGiltKeineAngabeBisEinTreiberGewaehltWird)
{
    setze_fw_db_treiber(CQString());
    CFWDbSetting seite;
    EXPECT_EQ(QString(gib_fw_db_treiber()), QString(gib_treibername(99999999)));
    const int index = index_der_art(seite, eSQLite);
    ASSERT_GE(index, 0);
    seite.dbdriverauswahl_slot(index);
    EXPECT_EQ(QString(gib_fw_db_treiber()), QStringLiteral("QSQLITE"));
    EXPECT_EQ(seite.ui.filpushButton->toolTip(), QString(gib_dateiauswahl_text(eSQLite)));
}

TEST_F(FWDbSeite, GetrenntZeigtStricheUndDieDienstknoepfeNurImServicemodus)
{
    {
        CFWDbSetting seite;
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
    CFWDbSetting seite;
    seite.show();
    EXPECT_TRUE(seite.ui.clearButton->isVisible());
    EXPECT_TRUE(seite.ui.push_delete->isVisible());
    EXPECT_TRUE(seite.ui.AusfuehrenSQLButton->isEnabled());
}

TEST_F(FWDbSeite, SqlDebugStufeUndTabellenpruefungWirkenSofort)
{
    CFWVerbindungsDb db(EFWArt::SQLite);
    ASSERT_TRUE(verbinde_fw_datenbank());
    CFWDbSetting seite;
    seite.ui.sSQLdebug->setValue(2);
    EXPECT_EQ(gib_fw_sql_debuglevel(), 2);
    EXPECT_EQ(gib_fw_db_verbindung()->gib_sql_debug(), 2);
    seite.ui.sSQLdebug->setValue(0);
    seite.ui.xAutoTest->setChecked(true);
    EXPECT_TRUE(ist_autom_tabellenpruefung());
    EXPECT_TRUE(gib_fw_db_autotest());
    seite.ui.xAutoTest->setChecked(false);
    EXPECT_FALSE(ist_autom_tabellenpruefung());
}

TEST_F(FWDbSeite, VerbindenUndTrennenUeberDieSeiteMitEigenenSperren)
{
    CFWVerbindungsDb db(EFWArt::SQLite);
    const CQString pfad = gib_fw_db_name();
    CFWDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(pfad);
    CBoxAntworten boxen;
    seite.SlotDatabase();
    ASSERT_TRUE(ist_fw_datenbank_verbunden());
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    EXPECT_FALSE(seite.ui.eDB->isEnabled());
    EXPECT_FALSE(seite.ui.cDriver->isEnabled());
    EXPECT_FALSE(seite.ui.filpushButton->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());

    // One own fault lock and no network lock enable the removal.
    ASSERT_TRUE(fw_sperre_zeile(false, 1, QString(CFWDataBase::gib_anwender())));
    seite.aktualisiere_anzeige();
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("1"));
    EXPECT_TRUE(seite.ui.push_unlock->isEnabled());
    boxen.antworte(QStringLiteral("Ja"));
    seite.SlotUnlock();
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_TRUE(boxen.texte().at(0).startsWith(QStringLiteral("Lockeinträge für alle Fernwärmestörungen löschen?")));
    EXPECT_EQ(boxen.texte().at(1), QStringLiteral("Lockeinträge sind gelöscht worden"));

    // No entry form open: disconnecting asks nothing.
    boxen.leere();
    seite.SlotDatabase();
    EXPECT_FALSE(ist_fw_datenbank_verbunden());
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
    EXPECT_TRUE(seite.ui.eDB->isEnabled());
}

TEST_F(FWDbSeite, ZerstoerendeWartungBrauchtDasAdministratorrechtAuchImServicemodus)
{
    CFWVerbindungsDb db(EFWArt::SQLite);
    ASSERT_TRUE(verbinde_fw_datenbank());
    ASSERT_TRUE(fw_sperre_zeile(true, 1, QStringLiteral("jemand")));
    setze_service_flag(true);
    CFWDbSetting seite;
    {
        CSektorTestAdministrator rechte(false);
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        seite.clearaktion_slot();
        seite.AusfuehrenSQL_slot();
        EXPECT_EQ(fw_tabellenzeilen(e_t_FWnetze), 1);
        ASSERT_EQ(boxen.texte().size(), 3);
        for (const QString& text : boxen.texte())
            EXPECT_TRUE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
    }
    CSektorTestAdministrator rechte(true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("&No"));
    seite.slotCreateTables();
    EXPECT_EQ(fw_tabellenzeilen(e_t_FWnetze), 1);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Fernwärme-Datentabellen in Datenbank löschen?")));
    boxen.leere();
    boxen.antworte(QStringLiteral("Nein"));
    seite.clearaktion_slot();
    EXPECT_EQ(fw_tabellenzeilen(e_t_FWnetze), 1);
    boxen.leere();
    boxen.antworte(QStringLiteral("Ja"));
    seite.clearaktion_slot();
    EXPECT_EQ(fw_tabellenzeilen(e_t_FWnetze), 0);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Fernwärme-Daten in Datenbank löschen?")));

    // Rebuilding leaves empty, usable tables.
    ASSERT_TRUE(fw_sperre_zeile(true, 2, QStringLiteral("jemand")));
    boxen.leere();
    boxen.antworte(QStringLiteral("&Yes"));
    seite.slotCreateTables();
    EXPECT_EQ(boxen.texte().back(), QStringLiteral("Tabellen der Fernwärme-Datenbank wurden gelöscht und neu angelegt."));
    EXPECT_EQ(fw_tabellenzeilen(e_t_FWnetze), 0);
}

TEST_F(FWDbSeite, GetrenntMeldenDieWartungsfunktionenDasUndTunNichts)
{
    setze_service_flag(true);
    CSektorTestAdministrator rechte(true);
    CFWDbSetting seite;
    CBoxAntworten boxen;
    seite.slotCreateTables();
    seite.clearaktion_slot();
    seite.AusfuehrenSQL_slot();
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Fernwärme-Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.")}));
}

TEST_F(FWDbSeite, TextePassenUndBildschirmfoto)
{
    setze_service_flag(true);
    CFWDbSetting seite;
    seite.show();
    pruefe_texte_passen(&seite);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fernwaerme_datenbankseite.png")));
}

}  // namespace
}  // namespace orvesta::test
