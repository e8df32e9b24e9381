/*
 * Runs the import and export jobs of CMengeThread against a SQLite table and checks result, log
 * text and stored rows. The helper fuehre_aus builds the job, starts it, waits until its thread is
 * gone and then collects log and result. The result lives in a shared cell that starts at -1 and
 * changes only when an import succeeds in the cases tested here.
 */
#include "asset/cmengeobject.h"
#include "asset/cmengethread.h"
#include "tests/asset/menge_testdatenbank.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

using orvesta::test::CMengeKunde;
using orvesta::test::CMengeTestDatenbank;
using orvesta::test::kopiere_support_datei;

namespace {

class MengenJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fkunde = std::make_unique<CMengeKunde>(38);
        fdb = std::make_unique<CMengeTestDatenbank>(CMengeTestDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        // The database goes first and fkunde after it, the reverse of the order in SetUp.
        fdb.reset();
        fkunde.reset();
    }

    // Runs the job without the modal loop; the result and the log's text.
    std::pair<int, QString> fuehre_aus(int modus, const QString& datei, bool abbrechen = false)
    {
        CMengeObject objekt;
        objekt.fschluessel.fnetzschluessel.evunummer = CQString("E1");
        objekt.fschluessel.fnetzschluessel.jahr = 1990;
        auto* job = new CMengeThread(nullptr, &objekt, QStringLiteral("tester"), datei);
        // The cell is shared, so the result can still be read after the job has been deleted.
        const std::shared_ptr<int> ergebnis = job->gib_ergebnis_zelle();
        job->setze_abbruch_knopf(true);
        job->setze_offen_halten();
        job->show();
        job->starte(modus);
        if (abbrechen) job->abbrechen();
        EXPECT_TRUE(QTest::qWaitFor([&] { return job->gib_thread() == nullptr; }, 20000));
        // The thread may be gone while messages to the log are still queued; this wait lets the
        // event loop deliver them.
        QTest::qWait(100);
        const QString text = job->ftextview ? job->ftextview->toPlainText() : QString();
        delete job;
        return {*ergebnis, text};
    }

    std::unique_ptr<CMengeKunde> fkunde;
    std::unique_ptr<CMengeTestDatenbank> fdb;
};

}  // namespace

TEST_F(MengenJob, ImportLiefertDasErfassungsjahr)
{
    // One data row with two year columns, 1970 and 1990, becomes two records.
    orvesta::test::schreibe_datei("m.csv", "a;b;c;d;1970;1990\n13;NS-Kabel;;;1;2\n");
    const auto [ergebnis, text] = fuehre_aus(MENGE_JOB_IMPORT, QStringLiteral("m.csv"));
    EXPECT_EQ(ergebnis, 1990);
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT id FROM %1").arg(fdb->tabelle())).size(), 2u);
    // Each job has a result of its own: a failing one after it stays -1.
    const auto [zweites, fehlertext] = fuehre_aus(MENGE_JOB_IMPORT, QStringLiteral("fehlt.csv"));
    EXPECT_EQ(zweites, -1);
    EXPECT_TRUE(fehlertext.contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !"))) << fehlertext.toStdString();
}

TEST_F(MengenJob, ExportLaesstMinusEins)
{
    const auto [ergebnis, text] = fuehre_aus(MENGE_JOB_EXPORT, QStringLiteral("m.xml"));
    EXPECT_EQ(ergebnis, -1);
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
    EXPECT_TRUE(QFile::exists(QStringLiteral("m.xml")));
}

TEST_F(MengenJob, AbbruchLaesstDenImportEnden)
{
    orvesta::test::schreibe_datei("m.csv", "a;b;c;d;1990\n13;NS-Kabel;;;1\n");
    const auto [ergebnis, text] = fuehre_aus(MENGE_JOB_IMPORT, QStringLiteral("m.csv"), true);
    EXPECT_EQ(ergebnis, -1);
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang abgebrochen -"))) << text.toStdString();
    // Aborting changes the closing message and keeps the result at -1, but the single row of the
    // file is stored all the same.
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT id FROM %1").arg(fdb->tabelle())).size(), 1u);
}
