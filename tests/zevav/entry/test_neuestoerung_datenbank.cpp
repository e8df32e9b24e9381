// The new-fault dialog on an electricity database: the database's numbering
// and a number that the database already holds.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/entry/neuestoerung_dialog.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>

using namespace orvesta::test;

namespace {

class NeueStoerungDatenbank : public CStromDatenbankTest {
protected:
    // The name is handed to the base fixture, which both test databases go through.
    NeueStoerungDatenbank() : CStromDatenbankTest("orv_neuestoerung") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Database mode goes on only once the base set-up reports ready; the test asserts fbereit
        // itself, so here a missing database counts as a failure.
        if (!fbereit) return;
        setze_mit_datenbank(true);
    }
    void TearDown() override
    {
        // Reset even when SetUp returned early: the mode is global and would otherwise reach the
        // next test. It goes off before the base fixture tears down.
        setze_mit_datenbank(false);
        CStromDatenbankTest::TearDown();
    }

    // Inserts one fault row for network N1. The minute becomes part of credat, padded to two
    // digits (1 gives 10:01:00), so the caller decides with it which row is the newest.
    void zeile(const char* nummer, int minute)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("INSERT INTO ux_stoerungen (stid, nummer, credat, jahr, evunummer, netz_nr, XU) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(++fid);
        q.addBindValue(QString::fromUtf8(nummer));
        q.addBindValue(QStringLiteral("2024-03-05 10:%1:00").arg(minute, 2, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("2024"));
        q.addBindValue(QStringLiteral("10042"));
        q.addBindValue(QStringLiteral("N1"));
        q.addBindValue(QStringLiteral("2"));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    int fid = 0;
};

TEST_P(NeueStoerungDatenbank, NummerAusDerDatenbankUndVorhandeneStoerung)
{
    ASSERT_TRUE(fbereit);
    ASSERT_TRUE(CGGDatensaetze::neuesNetz(schluessel("N1")));
    // The highest number gets the oldest credat. A proposal that followed the largest number would
    // be D-0008; following the newest row, D-0004, gives D-0005.
    zeile("D-0007", 1);
    zeile("D-0003", 2);
    zeile("D-0004", 3);

    CNeueStoerungDialog d;
    d.netz_gewaehlt_slot(0);
    Ui_CNeueStoerungDialog& ui = d.gib_form();
    // The row created last, counted up past the numbers taken.
    EXPECT_EQ(ui.fzuletztVerwendetText->text(), QString("D-0004"));
    EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("D-0005"));

    ui.fstoerungsnmrEdit->setText(QStringLiteral("D-0007"));
    // Emptied first, so that front() below is a message of this OK and not an earlier one.
    fboxen.leere();
    d.ok_clicked_slot();
    EXPECT_EQ(d.result(), 0);
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_TRUE(fboxen.texte().front().contains(QStringLiteral("D-0007 ist bereits in Datenbank vorhanden !")))
        << fboxen.texte().front().toStdString();
    // Not created in memory: the record in the list is at most the one read.
    for (CStoerung* s : gib_alle_stoerungen()) EXPECT_NE(s, d.gib_stoerung());

    // The same dialog goes on after the refusal: with a free number the next OK must accept and
    // create the record.
    ui.fstoerungsnmrEdit->setText(QStringLiteral("D-0005"));
    d.ok_clicked_slot();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    ASSERT_NE(d.gib_stoerung(), nullptr);
    EXPECT_EQ(d.gib_stoerung()->gib_o(), QString("D-0005"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NeueStoerungDatenbank,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
