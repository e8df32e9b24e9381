// The sewage database page: entries checked per database kind and stored
// (the password only coded), the connect and disconnect with its question,
// the lock display, the service buttons and the maintenance actions that
// need the administrator right.
#include "abwasser/cawdbsetting.h"
#include "ui_AWdatabase.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/db/cawdatabase.h"
#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

int index_der_art(const CAWDbSetting& seite, int art)
{
    for (int i = 0; i < seite.ui.cDriver->count(); ++i)
        if (seite.gib_datenbankart(i) == art)
            return i;
    return -1;
}

class AWDbSeite : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_abwasser_einstellungen();
        setze_aw_db_treiber(CQString("QSQLITE"));
        setze_aw_db_host(CQString());
        setze_aw_db_name(CQString());
        setze_aw_db_benutzer(CQString());
        setze_aw_db_passwort(CQString());
    }
    void TearDown() override
    {
        trenne_aw_datenbank();
        setze_service_flag(false);
    }
    TempArbeitsverzeichnis fverz;
};

TEST_F(AWDbSeite, EingabenWerdenJeDatenbankartGeprueftUndBeiAblehnungNurDerTreiberGespeichert)
{
    struct SFall {
        int art;
        const char* host;
        const char* name;
        const char* benutzer;
        const char* meldung;  // null: accepted
    };
    const SFall faelle[] = {
        {eMySQL, "", "aw", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "  ", "aw", "anna", "Angabe für Host fehlt !"},
        {eMySQL, "db.local", " ", "anna", "Angabe für Datenbank fehlt !"},
        {eMySQL, "db.local", "aw", "", "Angabe für Benutzer fehlt !"},
        {eMySQL, "  db.local ", " aw ", " anna ", nullptr},
        {eSQLite, "", "aw.sqlite", "", nullptr},
        {eSQLite, "", "", "", "Angabe für Datenbank fehlt !"},
    };
    for (const SFall& fall : faelle) {
        SetUp();
        CAWDbSetting seite;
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
        EXPECT_EQ(QString(gib_aw_db_treiber()), QString(gib_treibername(fall.art)));
        if (fall.meldung) {
            EXPECT_FALSE(ok) << fall.meldung;
            EXPECT_EQ(boxen.texte(), QStringList{QString::fromUtf8(fall.meldung)});
            EXPECT_TRUE(QString(gib_aw_db_name()).isEmpty()) << fall.meldung;
            EXPECT_TRUE(QString(gib_aw_db_passwort()).isEmpty()) << fall.meldung;
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxen.texte().isEmpty());
            EXPECT_EQ(QString(gib_aw_db_host()), QString::fromUtf8(fall.host).trimmed());
            EXPECT_EQ(QString(gib_aw_db_name()), QString::fromUtf8(fall.name).trimmed());
            EXPECT_EQ(QString(gib_aw_db_benutzer()), QString::fromUtf8(fall.benutzer).trimmed());
            // The password as typed, blanks included.
            EXPECT_EQ(QString(gib_aw_db_passwort()), QStringLiteral(" geheim "));
        }
    }
}

TEST_F(AWDbSeite, DasKennwortWirdNurVerschluesseltGespeichert)
{
    CAWDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(QStringLiteral("aw.sqlite"));
    seite.ui.ePass->setText(QStringLiteral("Kennwort-123"));
    ASSERT_TRUE(seite.pruefe_und_speichere());
    const QString gespeichert = gib_text_einstellung("/Abwasser-DB/DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("Kennwort")));
    CAWDbSetting zweite;
    EXPECT_EQ(zweite.ui.ePass->text(), QStringLiteral("Kennwort-123"));
}

TEST_F(AWDbSeite, TreiberaliasWirdBeimLadenVereinheitlicht)
{
    setze_aw_db_treiber(CQString("QMYSQL3"));
    {
        CAWDbSetting seite;
        EXPECT_EQ(QString(gib_aw_db_treiber()), QStringLiteral("QMYSQL"));
    }
    setze_aw_db_treiber(CQString("UNBEKANNT"));
    CAWDbSetting seite;
    EXPECT_EQ(QString(gib_aw_db_treiber()), QString(gib_treibername(99999999)));
}

TEST_F(AWDbSeite, GetrenntZeigtStricheUndDieDienstknoepfeNurImServicemodus)
{
    {
        CAWDbSetting seite;
        seite.show();
        EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
        EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("netze"));
        EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
        EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
        EXPECT_FALSE(seite.ui.clearButton->isVisible());
        EXPECT_FALSE(seite.ui.push_delete->isVisible());
        EXPECT_FALSE(seite.ui.AusfuehrenSQLButton->isEnabled());
        EXPECT_EQ(seite.ui.AusfuehrenSQLButton->toolTip(), QStringLiteral("Ausführen nur im Service-Mode !"));
        EXPECT_TRUE(seite.ui.zeige_sql->isEnabled());
    }
    setze_service_flag(true);
    CAWDbSetting seite;
    seite.show();
    EXPECT_TRUE(seite.ui.clearButton->isVisible());
    EXPECT_TRUE(seite.ui.push_delete->isVisible());
    EXPECT_TRUE(seite.ui.AusfuehrenSQLButton->isEnabled());
}

TEST_F(AWDbSeite, SqlDebugStufeWirktSofortAufDieOffeneVerbindung)
{
    CAWVerbindungsDb db(EAWArt::SQLite);
    ASSERT_TRUE(verbinde_aw_datenbank());
    CAWDbSetting seite;
    seite.ui.sSQLdebug->setValue(2);
    EXPECT_EQ(gib_aw_sql_debuglevel(), 2);
    EXPECT_EQ(gib_aw_db_verbindung()->gib_sql_debug(), 2);
    seite.ui.sSQLdebug->setValue(0);
    seite.ui.xAutoTest->setChecked(true);
    EXPECT_TRUE(gib_aw_db_autotest());
    seite.ui.xAutoTest->setChecked(false);
    EXPECT_FALSE(gib_aw_db_autotest());
}

TEST_F(AWDbSeite, VerbindenUndTrennenUeberDieSeiteMitSperrzahlen)
{
    CAWVerbindungsDb db(EAWArt::SQLite);
    const CQString pfad = gib_aw_db_name();
    CAWDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(pfad);
    CBoxAntworten boxen;
    seite.SlotDatabase();
    ASSERT_TRUE(ist_aw_db_verbunden());
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    EXPECT_FALSE(seite.ui.eDB->isEnabled());
    EXPECT_FALSE(seite.ui.cDriver->isEnabled());
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());

    // One own lock enables the removal; another user's does not count.
    CAWDataBase* awdb = gib_aw_datenbank();
    const unsigned t = e_t_AWnetze;
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    const QString einfuegen = QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,2024,'0012','N%8','X','%9')")
                                  .arg(awdb->gib_tabellenname(t), awdb->gib_spaltenname(t, e_an_r_id),
                                       awdb->gib_spaltenname(t, e_an_i_jahr), awdb->gib_spaltenname(t, e_an_s_evunr),
                                       awdb->gib_spaltenname(t, e_an_s_netz_nr),
                                       awdb->gib_spaltenname(t, e_an_b_lock),
                                       awdb->gib_spaltenname(t, e_an_s_aktuellanwender));
    ASSERT_TRUE(q.exec(einfuegen.arg(1).arg(QStringLiteral("jemand_anders"))));
    seite.aktualisiere_anzeige();
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
    ASSERT_TRUE(q.exec(einfuegen.arg(2).arg(QString(CAWDataBase::gib_anwender()))));
    seite.aktualisiere_anzeige();
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("1"));
    EXPECT_TRUE(seite.ui.push_unlock->isEnabled());
    boxen.antworte(QStringLiteral("Ja"));
    seite.SlotUnlock();
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_EQ(boxen.texte().at(1), QStringLiteral("Lockeinträge sind gelöscht worden"));

    // No entry window open: disconnecting asks nothing.
    boxen.leere();
    seite.SlotDatabase();
    EXPECT_FALSE(ist_aw_db_verbunden());
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("-"));
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbank verbinden"));
    EXPECT_TRUE(seite.ui.eDB->isEnabled());
}

TEST_F(AWDbSeite, ZerstoerendeWartungBrauchtDasAdministratorrechtAuchImServicemodus)
{
    CAWVerbindungsDb db(EAWArt::SQLite);
    ASSERT_TRUE(verbinde_aw_datenbank());
    CAWDataBase* awdb = gib_aw_datenbank();
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    const unsigned t = e_t_AWnetze;
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (1,2024)")
                           .arg(awdb->gib_tabellenname(t), awdb->gib_spaltenname(t, e_an_r_id),
                                awdb->gib_spaltenname(t, e_an_i_jahr))));
    const auto zeilen = [&] {
        QSqlQuery z(gib_aw_db_verbindung()->gib_qsqldatabase());
        z.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(awdb->gib_tabellenname(t)));
        return z.next() ? z.value(0).toInt() : -1;
    };
    setze_service_flag(true);
    CAWDbSetting seite;
    {
        CAWTestAdministrator rechte(false);
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        seite.clearaktion_slot();
        seite.AusfuehrenSQL_slot();
        EXPECT_EQ(zeilen(), 1);
        ASSERT_EQ(boxen.texte().size(), 3);
        for (const QString& text : boxen.texte())
            EXPECT_TRUE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
        EXPECT_TRUE(QString(seite.ausfuehrenSQLScript(QStringLiteral("x.sql"))).contains(QStringLiteral("Administrator")));
    }
    CAWTestAdministrator rechte(true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("&No"));
    seite.slotCreateTables();
    EXPECT_EQ(zeilen(), 1);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Abwasser-Datentabellen in Datenbank löschen?")));
    boxen.leere();
    boxen.antworte(QStringLiteral("Nein"));
    seite.clearaktion_slot();
    EXPECT_EQ(zeilen(), 1);
    boxen.leere();
    boxen.antworte(QStringLiteral("Ja"));
    seite.clearaktion_slot();
    EXPECT_EQ(zeilen(), 0);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Abwasser-Daten in Datenbank löschen?")));
}

TEST_F(AWDbSeite, GetrenntMeldenDieWartungsfunktionenDasUndTunNichts)
{
    setze_service_flag(true);
    CAWTestAdministrator rechte(true);
    CAWDbSetting seite;
    CBoxAntworten boxen;
    seite.slotCreateTables();
    seite.clearaktion_slot();
    seite.AusfuehrenSQL_slot();
    EXPECT_EQ(boxen.texte(), (QStringList{QStringLiteral("Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Abwasser-Datenbank ist nicht verbunden !"),
                                          QStringLiteral("Funktion nur verfügbar, wenn Datenbank verbunden ist.")}));
    EXPECT_EQ(QString(seite.ausfuehrenSQLScript(QStringLiteral("x.sql"))), QStringLiteral("Datenbank ist nicht verbunden !"));
}

TEST_F(AWDbSeite, TextePassenUndBildschirmfoto)
{
    setze_service_flag(true);
    CAWDbSetting seite;
    seite.show();
    pruefe_texte_passen(&seite);
}

}  // namespace
}  // namespace orvesta::test
