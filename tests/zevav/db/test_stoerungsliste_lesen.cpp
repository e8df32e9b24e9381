// The read loops of the fault list: counts, reading lines and progress,
// failed statements, cancel, the exception handlers and the passes.

#include "tests/zevav/db/stoerung_lesen_testhilfen.h"

#include "zevav/db/stoerung_select.h"
#include "zevav/db/stoerungsliste_lesen.h"
#include "zevav/db/temptabellen.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <stdexcept>

using orvesta::test::CBVLogSammler;
using orvesta::test::CLeseLog;
using orvesta::test::CLeseTestFehler;
using orvesta::test::CStoerungLesenTest;
using orvesta::test::CZevavKunde;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Runs the read loops on SQLite and MariaDB and checks return value, progress, messages and log
// text together. SetUp stores network 7 and three faults on it; a test may add rows, then hands a
// statement and a CLeseLog to a loop. That log also steers: its beim_schritt hook runs inside the
// loop, so a test can cancel or throw at a chosen step. Faults read stay registered until
// raeume_auf(), which leaves the table rows in place for another read.
class Leseschleifen : public CStoerungLesenTest {
protected:
    void SetUp() override
    {
        CStoerungLesenTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        netz(7, "N1");
        // The arguments after the id go in as SQL text, so a string brings its own quotes and the
        // word NULL is possible.
        for (int id = 1; id <= 3; ++id)
            ASSERT_TRUE(stoerung(id, QStringLiteral("7"), QStringLiteral("'F%1'").arg(id)));
    }
    // MariaDB's driver tells the size of a result and SQLite's does not, so expected totals and
    // read lines differ by this.
    bool gross() const { return GetParam() == CZevavTestDatenbank::MariaDB; }
    // Sorted by id, so row number and fault id agree and messages can be checked with fixed
    // numbers.
    static CQString liste() { return CQString(CImport::selectStoerung(CQString()) + QStringLiteral(" ORDER BY stid;")); }
    // Fault-location rows of an unknown kind of table: the reader is not this
    // module's, so only rows of faults that were not read are used.
    CQString fehlerorte(int anzahl) const
    {
        for (int i = 1; i <= anzahl; ++i)
            EXPECT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid) VALUES (%1, 900)").arg(i)));
        return CQString("SELECT feid, stid FROM fehlerorte ORDER BY feid;");
    }
    bool alles = true;
};

TEST_P(Leseschleifen, StoerungsschleifeZaehltUndMeldetFortschritt)
{
    CLeseLog log;
    // -1 leaves the row count to the driver: MariaDB gives 3, shown in the read line and as total;
    // SQLite gives none, so the line has no number and the total is 100.
    EXPECT_EQ(CImport::readStoerungloop(&log, liste(), &alles, -1), 3);
    ASSERT_GE(log.zeilen.size(), 2);
    EXPECT_EQ(log.zeilen[0], QStringLiteral("Störungen abfragen  ..."));
    if (gross()) {
        EXPECT_EQ(log.zeilen[1], QStringLiteral("Störungen einlesen (3) ..."));
        EXPECT_EQ(log.gesamt, 3);
    } else {
        EXPECT_EQ(log.zeilen[1], QStringLiteral("Störungen einlesen  ..."));
        EXPECT_EQ(log.gesamt, 100);
    }
    EXPECT_EQ(log.schritte, (std::vector<unsigned int>{0, 1, 2, 3}));
    EXPECT_TRUE(log.ist_fehlerfrei());
    EXPECT_EQ(gib_alle_stoerungen().size(), 3u);
    EXPECT_EQ(CImport::gib_importstatistik().sql_anweisungen, 1);
    EXPECT_GE(CImport::gib_importstatistik().db_wartezeit, 0);
}

TEST_P(Leseschleifen, OhneAnzahlKeineLeseZeile)
{
    CLeseLog log;
    // Without a selection, an expected count of 0 still reads all three rows; it just drops the
    // read line.
    EXPECT_EQ(CImport::readStoerungloop(&log, liste(), &alles, 0), 3);
    EXPECT_EQ(log.zeilen, QStringList{QStringLiteral("Störungen abfragen  ...")});
    EXPECT_EQ(log.gesamt, -2);
    // Without a log the loop reads the same.
    raeume_auf();
    // The network has to be in memory again before its faults are read; the table rows are still
    // there.
    netz(7, "N1");
    EXPECT_EQ(CImport::readStoerungloop(nullptr, liste(), nullptr, 5), 3);
}

TEST_P(Leseschleifen, FehlgeschlageneAnweisung)
{
    CBVLogSammler sammler;
    struct SFall {
        const char* name;
        std::function<int(const CQString&, CLeseLog&)> schleife;
        // The fault loop marks a failed statement with -1. The other two return 0, as they also do
        // when no row was used, so the log's error flag has to be asked.
        int ergebnis;
        const char* tabelle;
    };
    const SFall faelle[] = {
        {"readStoerungloop", [this](const CQString& sql, CLeseLog& l) { return CImport::readStoerungloop(&l, sql, &alles, -1); }, -1, "stoerungen"},
        {"readFEloop", [](const CQString& sql, CLeseLog& l) { return CImport::readFEloop(sql, -1, &l); }, 0, "fehlerorte"},
        {"readVUloop", [](const CQString& sql, CLeseLog& l) { return CImport::readVUloop(sql, -1, &l); }, 0, "versorgungsunterbrechungen"},
    };
    for (const SFall& f : faelle) {
        CLeseLog log;
        EXPECT_EQ(f.schleife(CQString("SELECT gibtsnicht FROM nirgends;"), log), f.ergebnis) << f.name;
        EXPECT_FALSE(log.ist_fehlerfrei()) << f.name;
        // The one line is the query line; the read line comes after the statement has succeeded.
        EXPECT_EQ(log.zeilen.size(), 1) << f.name;
        EXPECT_TRUE(sammler.enthaelt(QStringLiteral("%1: Fehler beim Zugriff auf Tabelle %2")
                                         .arg(QLatin1String(f.name), QLatin1String(f.tabelle)), 300))
            << f.name << "\n" << sammler.alles().toStdString();
    }
}

TEST_P(Leseschleifen, LesefehlerEinerZeileWirdGemeldetUndDieSchleifeGehtWeiter)
{
    ASSERT_TRUE(stoerung(4, QStringLiteral("NULL"), QStringLiteral("'OHNE'")));
    ASSERT_TRUE(stoerung(5, QStringLiteral("7"), QStringLiteral("'F5'")));
    CLeseLog log;
    // Five rows, one without a network id: 5 - 1 = 4. The unreadable row is not counted but keeps
    // its number 4 in the message, and fault 5 proves that the loop went on.
    EXPECT_EQ(CImport::readStoerungloop(&log, liste(), &alles, -1), 4);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Lesefehler Störungs-Datensatz Nr. 4")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("leseStoerungPrivat: fehlende Netz-Id")));
    EXPECT_NE(CImport::finde_registrierte_stoerung(5), nullptr);
}

TEST_P(Leseschleifen, AbbruchBeendetStill)
{
    CLeseLog log;
    log.beim_schritt = [&log](unsigned int schritt) {
        if (schritt == 2)
            log.abbrechen = true;
    };
    // The flag goes up at step 2: that row still counts, the third does not. Cancelling is no
    // error, so there is no abort warning.
    EXPECT_EQ(CImport::readStoerungloop(&log, liste(), &alles, -1), 2);
    EXPECT_TRUE(log.ist_fehlerfrei());
    EXPECT_FALSE(log.hat_meldung(QStringLiteral("ACHTUNG")));
}

TEST_P(Leseschleifen, AusnahmenBeendenDieSchleife)
{
    struct SFall {
        std::function<void()> wirf;
        QString log;
    };
    const SFall faelle[] = {
        {[] { throw CLeseTestFehler(); }, QStringLiteral("Exception in readStoerungloop. Line:")},
        {[] { throw std::runtime_error("kaputt"); }, QStringLiteral("Std-Exception in readStoerungloop. Line:")},
        {[] { throw 17; }, QStringLiteral("Exception in readStoerungloop. Line:")},
    };
    for (const SFall& f : faelle) {
        // The case before left fault 1 registered, so memory is emptied and network 7 loaded
        // again.
        raeume_auf();
        netz(7, "N1");
        CBVLogSammler sammler;
        CLeseLog log;
        log.beim_schritt = [&f](unsigned int schritt) {
            if (schritt == 2)
                f.wirf();
        };
        // Step 2 is reported before the second fault is read, so the throw leaves one fault
        // counted. The message joins the row in hand, number 2, with the id of the last fault
        // read, 1.
        EXPECT_EQ(CImport::readStoerungloop(&log, liste(), &alles, -1), 1);
        EXPECT_TRUE(sammler.enthaelt(f.log, 300)) << sammler.alles().toStdString();
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.hat_meldung(QStringLiteral("Lesefehler nach Störungs-Datensatz Nr. 2 (ID=1)")))
            << log.meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.hat_meldung(QStringLiteral("ACHTUNG - Einlesen der Störungen abgebrochen !")));
        // The fault read before the exception stays.
        EXPECT_NE(CImport::finde_registrierte_stoerung(1), nullptr);
    }
    EXPECT_TRUE(true);
}

// Both loops log an unknown exception but part after that: readFEloop keeps it, warns the user and
// returns 0, while readVUloop throws it on to the caller without the warning.
TEST_P(Leseschleifen, UnbekannteAusnahmeVerlaesstNurDieVuSchleife)
{
    const CQString sql = fehlerorte(2);
    const auto werfer = [](CLeseLog& log) {
        log.beim_schritt = [](unsigned int schritt) {
            if (schritt == 1)
                throw 3;
        };
    };
    {
        CBVLogSammler sammler;
        CLeseLog log;
        werfer(log);
        EXPECT_EQ(CImport::readFEloop(sql, -1, &log), 0);
        EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Exception in readFEloop. Line:"), 300));
        // The throw comes at step 1, when no row has been read, so the id in the message is empty.
        EXPECT_TRUE(log.hat_meldung(QStringLiteral("Lesefehler nach Fehlerort Nr. 1 (ID=)")))
            << log.meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.hat_meldung(QStringLiteral("ACHTUNG - Einlesen der Störungen abgebrochen !")));
    }
    CBVLogSammler sammler;
    CLeseLog log;
    werfer(log);
    EXPECT_THROW(CImport::readVUloop(CQString("SELECT feid, stid FROM fehlerorte;"), -1, &log), int);
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Exception in readVUloop. Line:"), 300));
    EXPECT_FALSE(log.hat_meldung(QStringLiteral("ACHTUNG")));
}

TEST_P(Leseschleifen, UnterdatenZeilenOhneStoerungWerdenUebersprungen)
{
    const CQString sql = fehlerorte(250);
    CLeseLog log;
    // SQLite cannot give the size, so 250 is passed by hand. The total is then 250 on both, but
    // the read line shows the number for MariaDB alone.
    EXPECT_EQ(CImport::readFEloop(sql, gross() ? -1 : 250, &log), 0);
    ASSERT_EQ(log.zeilen.size(), 2);
    EXPECT_EQ(log.zeilen[1], gross() ? QStringLiteral("Fehlerorte einlesen (250) ...")
                                     : QStringLiteral("Fehlerorte einlesen  ..."));
    EXPECT_EQ(log.gesamt, 250);
    // Skipped rows still move the progress on: none is counted, yet the last step is 250.
    EXPECT_EQ(log.schritte.back(), 250u);
}

TEST_P(Leseschleifen, AuswahlOhneAnzahlLiestNichts)
{
    if (gross())
        GTEST_SKIP() << "the driver reports result sizes";
    // A selection flag set: 0 expected rows mean nothing to read.
    auto* tabellen = new CDataBase();
    tabellen->setze_filter_tmp(true);
    setze_temp_tabellen(tabellen);
    CLeseLog log;
    EXPECT_EQ(CImport::readStoerungloop(&log, liste(), &alles, 0), 0);
    EXPECT_EQ(log.zeilen.size(), 1);
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    // The temporary tables are shared state; left set, they would make an expected count of 0 mean
    // "nothing to read" in later tests.
    setze_temp_tabellen(nullptr);
}

TEST_P(Leseschleifen, DurchgaengeJeStoerung)
{
    CLeseLog log;
    if (!gross()) {
        // The per-fault tables are counted first; without them nothing runs.
        EXPECT_EQ(CImport::readSEmain(&log), 0);
        EXPECT_TRUE(log.zeilen.isEmpty());
    }
    // readMeldungenmain() walks the faults in memory, so they have to be read first.
    EXPECT_EQ(CImport::readStoerungloop(nullptr, liste(), &alles, -1), 3);
    CLeseLog log2;
    EXPECT_EQ(CImport::readMeldungenmain(&log2), 3);
    EXPECT_EQ(log2.zeilen, QStringList{QStringLiteral("Meldungen abfragen  ...")});
    EXPECT_EQ(log2.schritte, (std::vector<unsigned int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(log2.gesamt, gross() ? -1 : 3);

    // An exception ends the walk with the pass's messages.
    CBVLogSammler sammler;
    CLeseLog log3;
    log3.beim_schritt = [](unsigned int schritt) {
        if (schritt == 2)
            throw std::runtime_error("weg");
    };
    // Here the fault is already counted when its step is reported: a throw at step 2 gives 2 and
    // names id 2, where readStoerungloop gave 1 and id 1.
    EXPECT_EQ(CImport::readMeldungenmain(&log3), 2);
    EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Std-Exception in readMeldungenmain. Line:"), 300));
    EXPECT_TRUE(log3.hat_meldung(QStringLiteral("Lesefehler nach Störung (ID=2)")));
    EXPECT_FALSE(log3.ist_fehlerfrei());

    raeume_auf();
    CLeseLog leer;
    // With no fault in memory there is nothing to walk, although the table still has its rows.
    EXPECT_EQ(CImport::readMeldungenmain(&leer), 0);
}

TEST_P(Leseschleifen, UnterdatenDurchgangOhneZeilen)
{
    if (gross())
        GTEST_SKIP() << "the driver reports result sizes";
    CLeseLog log;
    EXPECT_EQ(CImport::readFEmain(&log), 0);
    EXPECT_EQ(log.schritte, std::vector<unsigned int>{0});
    EXPECT_TRUE(log.zeilen.isEmpty());
    EXPECT_EQ(CImport::gib_importstatistik().sql_anweisungen, 1);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Leseschleifen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
