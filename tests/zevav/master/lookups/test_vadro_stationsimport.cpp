// The Excel import of the customer station list on SQLite and MariaDB: the
// station table replaced by the sheet "stationen" (or the current sheet),
// empty cells left NULL, the place columns not written, the customer-centre
// check; the job through its registration and its log window.
#include "tests/zevav/master/imports/tabellenimport_testhilfe.h"

#include "zevav/master/lookups/lookups_registrierung.h"
#include "zevav/master/lookups/vadro_fe.h"

#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/db/importthread.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QTextEdit>
#include <QThread>

namespace {

using namespace orvesta::test;

// Puts one old station, "alt", into the table before each test. Whether it is gone or still there
// afterwards tells if an import replaced the table or left it alone.
class VadroStationsImport : public CTabellenImportTest {
protected:
    void SetUp() override
    {
        CTabellenImportTest::SetUp();
        // The base class may end its set-up without a usable database; inserting the station would
        // then fail.
        if (!fbereit) return;
        sql(QStringLiteral("INSERT INTO ux_ns_stationen (stid, kc, tsname) VALUES (700, 'KC Alt', 'alt')"));
        // Drops what the set-up logged, so that the counts in the tests cover the import alone.
        flog.leere();
    }

    // Sorting by station number makes the row indexes in the tests dependable. The last two
    // columns are read to show that the import leaves them NULL.
    std::vector<QStringList> stationen()
    {
        return zeilen(QStringLiteral(
            "SELECT kc, gemeinde, ortsteil, tsname, tsnummer, plz, gemeindeschluessel FROM ux_ns_stationen "
            "ORDER BY tsnummer"));
    }

    CAbbruchLog flog;
};

TEST_P(VadroStationsImport, BlattStationenErsetztDieTabelle)
{
    // The wanted sheet is second, so it must be found by name. Row 3 also has blanks around
    // "Bach", which are trimmed, and a seventh cell, which is ignored.
    const QString pfad = mappe({{QStringLiteral("Tabelle1"), {{"x"}}},
                                {QStringLiteral("stationen"),
                                 {{"Nr", "KC", "Gemeinde", "Ortsteil", "Station", "Nummer"},
                                  {"1", "KC Nord", "Alsdorf", "Mitte", "Am Markt", "101"},
                                  {"2", "kc nord", "Alsdorf", "", "Feld", "102"},
                                  {"3", "KC Nord", " Bach ", "Ost", "Mühle", "103", "überzählig"}}}});
    CVADRO_fe::ImpVadroStat(&flog, CQString(pfad));
    const auto z = stationen();
    // Three rows mean that the heading was not taken as a station and "alt" is gone. It must be an
    // assertion, since the lines below index up to z[2].
    ASSERT_EQ(z.size(), 3u) << flog.alles().toStdString();
    EXPECT_EQ(z[0], (QStringList{"KC Nord", "Alsdorf", "Mitte", "Am Markt", "101", "NULL", "NULL"}));
    // an empty district stays NULL
    EXPECT_EQ(z[1], (QStringList{"kc nord", "Alsdorf", "NULL", "Feld", "102", "NULL", "NULL"}));
    EXPECT_EQ(z[2], (QStringList{"KC Nord", "Bach", "Ost", "Mühle", "103", "NULL", "NULL"}));
    EXPECT_EQ(flog.anzahl(QStringLiteral("3 Station(en) eingelesen."), 0), 1) << flog.alles().toStdString();
    // centres differing in case are checked apart
    EXPECT_EQ(flog.anzahl(QStringLiteral("Betroffenes KC :kc nord: ist nicht definiert!")), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Betroffenes KC :KC Nord:")), 0);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Blatt 'stationen' nicht gefunden")), 0);
}

TEST_P(VadroStationsImport, OhneBlattStationenDasAktuelleBlatt)
{
    const QString pfad =
        mappe({{QStringLiteral("Liste"), {{"1", "KC Nord", "A", "B", "C", "201"}, {"2", "KC Nord", "A", "B", "D", "202"}}}});
    CVADRO_fe::ImpVadroStat(&flog, CQString(pfad));
    // Falling back to the current sheet is logged twice over: the missing sheet, and the name of
    // the one used instead.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Blatt 'stationen' nicht gefunden"), 1), 1) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("Verwende Blatt 'Liste'"), 1), 1);
    // without a heading row 1 is a station
    ASSERT_EQ(stationen().size(), 2u);
    EXPECT_EQ(stationen()[0].at(4), QStringLiteral("201"));
}

TEST_P(VadroStationsImport, KeineStationenLaesstTabelle)
{
    // Neither row counts as a station: the first has no number in column one, the second ends
    // after the centre. The old content must then survive, so emptying the table has to depend on
    // stations having been found.
    CVADRO_fe::ImpVadroStat(&flog, CQString(mappe({{QStringLiteral("stationen"), {{"", "KC Nord"}, {"2", "KC"}}}})));
    EXPECT_EQ(flog.anzahl(QStringLiteral("Keine Stationen gefunden;"), 0), 1) << flog.alles().toStdString();
    ASSERT_EQ(stationen().size(), 1u);
    EXPECT_EQ(stationen()[0].at(3), QStringLiteral("alt"));
}

TEST_P(VadroStationsImport, JobImFensterMitProtokoll)
{
    registriere_zevav_lookups();
    // The window's job reaches the import through this hook, so going on without it would test
    // nothing.
    ASSERT_TRUE(gib_zevav_verwaltung_anbindung().importiere_vadro_stationsdaten);
    const QString pfad = mappe({{QStringLiteral("stationen"),
                                 {{"Nr", "KC"}, {"1", "KC Nord", "Alsdorf", "Mitte", "Am Markt", "101"},
                                  {"2", "KC Süd", "Bach", "Ost", "Mühle", "102"}}}});
    // the desktop's window: titles and progress are shown outside the server mode
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // Becomes null if the window is deleted on the way, so the final delete is harmless in that
    // case.
    QPointer<CImportThread> fenster = new CImportThread();
    fenster->show();
    fenster->vadro_stationen_importieren(CQString(pfad));
    // Blocks this thread until the worker has ended. No event loop runs meanwhile, so events
    // posted to the window stay queued until they are delivered by hand.
    if (QThread* t = fenster->gib_thread()) t->wait();
    QCoreApplication::sendPostedEvents(fenster, 0);
    // Lets the window notice the finished thread; the second delivery handles events posted by
    // this step.
    fenster->pruefe_thread();
    QCoreApplication::sendPostedEvents(fenster, 0);
    const QString text = fenster->ftextview->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Stationen einlesen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Betroffenes KC :KC Süd: ist nicht definiert!"))) << text.toStdString();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Orvesta - Stationsdaten importieren"));
    EXPECT_EQ(fenster->ftitel->text(), QStringLiteral("VADRO Stationsdaten aus Excel importieren"));
    // the log stays open after the job
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(stationen().size(), 2u);
    fenster->resize(640, 420);
    pruefe_texte_passen(fenster);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/import_excel_log.png")));
    // The window has no parent and stays open after the job, so the test has to delete it.
    delete fenster.data();
    CSessionVars::gib_instanz().setze_modus_wert(modus);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroStationsImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
