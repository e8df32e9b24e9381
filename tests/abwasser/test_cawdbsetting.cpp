// The sewage database page: entries checked per database kind and stored
// (the password only coded), the connect and disconnect with its question,
// the lock display, the service buttons and the maintenance actions that
// need the administrator right.
#include "abwasser/cawdbsetting.h"
#include "ui_AWdatabase.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/db/cawdatabase.h"
#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/sektor/sektor_dbseitentests.h"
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

// Runs the shared cases of SektorDbSeite with SAWSeitenSektor as their type. The prefix AW becomes
// part of the test names and keeps them apart from other instantiations in the same program.
INSTANTIATE_TYPED_TEST_SUITE_P(AW, SektorDbSeite, SAWSeitenSektor);
// The sewage page differs in its services (its own cases below).
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SektorDbSeiteDienste);

// Fixes the shared fixture to the same sector type, so the cases below run beside the typed ones
// under a suite name of their own.
class AWDbSeite : public CSektorDbSeitenTest<SAWSeitenSektor> {};

// The result is an index into cDriver. Cases select a driver by its kind this way and do not
// depend on the order of the list.
int index_der_art(const CAWDbSetting& seite, int art)
{
    return sektor_index_der_art(seite, art);
}

TEST_F(AWDbSeite, TreiberaliasWirdBeimLadenVereinheitlicht)
{
    // The alias has to be set before the page is built: building the page is what is expected to
    // rewrite the stored driver, here from QMYSQL3 to QMYSQL.
    setze_aw_db_treiber(CQString("QMYSQL3"));
    {
        // The block ends this page before the next name is set, so the second result comes from a
        // newly built page.
        CAWDbSetting seite;
        EXPECT_EQ(QString(gib_aw_db_treiber()), QStringLiteral("QMYSQL"));
    }
    setze_aw_db_treiber(CQString("UNBEKANNT"));
    CAWDbSetting seite;
    // An unknown name is not kept. The expected text is taken from gib_treibername() for the same
    // fallback kind, so the case does not fix the wording.
    EXPECT_EQ(QString(gib_aw_db_treiber()), QString(gib_treibername(99999999)));
}

TEST_F(AWDbSeite, SqlDebugStufeWirktSofortAufDieOffeneVerbindung)
{
    CAWVerbindungsDb db(EAWArt::SQLite);
    ASSERT_TRUE(verbinde_aw_datenbank());
    CAWDbSetting seite;
    // No save and no reconnect follows: changing the spin box alone has to reach both the stored
    // level and the open connection.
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
    // The name is read before the page is built and then typed into eDB, so the page connects to
    // the database that the helper prepared.
    const CQString pfad = gib_aw_db_name();
    CAWDbSetting seite;
    seite.ui.cDriver->setCurrentIndex(index_der_art(seite, eSQLite));
    seite.ui.eDB->setText(pfad);
    // Collects the box texts from here on. The two texts expected after SlotUnlock() therefore
    // leave no room for a box raised by connecting.
    CBoxAntworten boxen;
    // The same slot works in both directions: it connects here, and its second call at the end of
    // the case disconnects.
    seite.SlotDatabase();
    ASSERT_TRUE(ist_aw_db_verbunden());
    EXPECT_EQ(seite.ui.bConnect->text(), QStringLiteral("Datenbankverbindung trennen"));
    EXPECT_FALSE(seite.ui.eDB->isEnabled());
    EXPECT_FALSE(seite.ui.cDriver->isEnabled());
    // A zero means that locks were counted and none found. Without a connection the same label
    // shows "-".
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.ui.anz_lock_stoerungen->text(), QStringLiteral("0"));
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());

    // One own lock enables the removal; another user's does not count.
    CAWDataBase* awdb = gib_aw_datenbank();
    const unsigned t = e_t_AWnetze;
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    // The seven names fill %1 to %7 in one call. The later arg() calls fill the lowest marker
    // left: first both %8, then %9. With 1 and jemand_anders the row becomes
    // (1,2024,'0012','N1','X','jemand_anders').
    const QString einfuegen = QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,2024,'0012','N%8','X','%9')")
                                  .arg(awdb->gib_tabellenname(t), awdb->gib_spaltenname(t, e_an_r_id),
                                       awdb->gib_spaltenname(t, e_an_i_jahr), awdb->gib_spaltenname(t, e_an_s_evunr),
                                       awdb->gib_spaltenname(t, e_an_s_netz_nr),
                                       awdb->gib_spaltenname(t, e_an_b_lock),
                                       awdb->gib_spaltenname(t, e_an_s_aktuellanwender));
    ASSERT_TRUE(q.exec(einfuegen.arg(1).arg(QStringLiteral("jemand_anders"))));
    // The row was written past the page, so the display has to be refreshed before the button can
    // be checked.
    seite.aktualisiere_anzeige();
    EXPECT_FALSE(seite.ui.push_unlock->isEnabled());
    ASSERT_TRUE(q.exec(einfuegen.arg(2).arg(QString(CAWDataBase::gib_anwender()))));
    seite.aktualisiere_anzeige();
    // Two rows now carry the mark X, but only the one with the name from gib_anwender() counts,
    // hence 1 and not 2.
    EXPECT_EQ(seite.ui.anz_lock_netze->text(), QStringLiteral("1"));
    EXPECT_TRUE(seite.ui.push_unlock->isEnabled());
    // The answer must be waiting before the slot runs, because the question appears inside the
    // call.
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
    // Counts with a new query each time. A result of -1 means that no count was read, so a failed
    // query cannot pass for an empty table.
    const auto zeilen = [&] {
        QSqlQuery z(gib_aw_db_verbindung()->gib_qsqldatabase());
        z.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(awdb->gib_tabellenname(t)));
        return z.next() ? z.value(0).toInt() : -1;
    };
    // Service mode is on for the whole case, which leaves the administrator right as the only
    // difference between the two halves.
    setze_service_flag(true);
    CAWDbSetting seite;
    {
        CAWTestAdministrator rechte(false);
        CBoxAntworten boxen;
        // A waiting yes makes the check strict: if slotCreateTables() asked instead of refusing,
        // the tables would be rebuilt and the row count would show it.
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        seite.clearaktion_slot();
        seite.AusfuehrenSQL_slot();
        EXPECT_EQ(zeilen(), 1);
        ASSERT_EQ(boxen.texte().size(), 3);
        for (const QString& text : boxen.texte())
            EXPECT_TRUE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
        // The script function reports its refusal as its return value and not in a box, so it is
        // checked apart from the three texts above.
        EXPECT_TRUE(QString(seite.ausfuehrenSQLScript(QStringLiteral("x.sql"))).contains(QStringLiteral("Administrator")));
    }
    CAWTestAdministrator rechte(true);
    CBoxAntworten boxen;
    // The answer has to match the button text: slotCreateTables() is answered with &Yes or &No,
    // clearaktion_slot() with Ja or Nein.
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
    // Service mode and administrator right are both given, so the missing connection is the only
    // obstacle left for the three slots.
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
    // The page is shown first because Qt settles the layout, and with it the final widget sizes,
    // only when a window is shown.
    seite.show();
    pruefe_texte_passen(&seite);
}

}  // namespace
}  // namespace orvesta::test
