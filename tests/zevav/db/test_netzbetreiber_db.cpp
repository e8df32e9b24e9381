// Network operators in the electricity database: written with each text cut
// to its own column, read once per run in place of the operator file, the
// derived lists, cancel and failures, on SQLite and MariaDB.
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/users/db/bv_logsammler.h"

#include "foundation/gui/ccbaselog.h"
#include "zevav/db/netzbetreiber_db.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include <QTextDocumentFragment>

using namespace orvesta::test;

namespace {

// Stands in for the log window during the import: it records lines, progress and total, turns a
// line of type 2 into the error state that ist_fehlerfrei() reports, and lets a test request a
// cancel through abbrechen. Messages of the general log do not arrive here; the fixture's fsammler
// collects those.
class TestLog : public CCBaseLog {
public:
    TestLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int& schritt) override { schritte.push_back(schritt); }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    void schreibe_zeile(const CQString& text, const int& typ) override
    {
        // Lines may carry markup, which is stripped so that tests can compare plain text. Text
        // without '<' is left alone, because reading it as HTML would collapse repeated spaces
        // such as those in "einlesen  ...".
        zeilen << (text.contains(QLatin1Char('<')) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                                   : QString(text));
        if (typ == 2)
            setze_fehler();
    }
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    bool ist_abgebrochen() const override { return abbrechen; }

    QStringList zeilen;
    std::vector<unsigned> schritte;
    unsigned gesamt = 0;
    // Set before the import starts; the import asks for it through ist_abgebrochen().
    bool abbrechen = false;
};

// Gives each test a database and a known state of the global operator lists: one entry, 9999, as
// if read from the file. Whether 9999 is still there after an import tells if the lists were
// replaced or left alone.
class NetzbetreiberDb : public CStromDatenbankTest {
protected:
    NetzbetreiberDb() : CStromDatenbankTest("orv_netzbetreiber") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without a ready database the lists stay untouched, and TearDown() makes the same check.
        if (!fbereit)
            return;
        // Has to come before the entry is added, as it would remove 9999 again.
        leere_listen();
        // What the operator file left.
        CNetzBetreiberData::namen()[CQString("9999")] = CQString("Aus Datei");
        CNetzBetreiberData::betreiber()[CQString("9999")] = std::make_shared<CNetzBetreiberData>(CQString("9999"));
    }
    void TearDown() override
    {
        if (fbereit)
            leere_listen();
        CStromDatenbankTest::TearDown();
    }
    // The flag and the three lists are static and outlive a test. If the flag stayed set, the next
    // import would return false without reading.
    static void leere_listen()
    {
        setze_netzbetreiber_db_gelesen(false);
        CNetzBetreiberData::namen().clear();
        CNetzBetreiberData::betreiber().clear();
        CNetzBetreiberData::aktive_namen().clear();
    }

    // Fills the fields the tests compare with fixed values: state "BY", "BNA" plus the number, and
    // network number "1". An empty status ends up as NULL in the table.
    static CNetzBetreiberData betreiber(const char* nummer, const QString& name, const char* status = "")
    {
        return CNetzBetreiberData(CQString(nummer), CQString(name), CQString(), CQString(), CQString(),
                                  CQString("BY"), CQString(), CQString(status), CQString("BNA") + CQString(nummer),
                                  CQString("1"));
    }

    static QString tabelle() { return CIDataBase::gib_tabellenname(e_t_netzbetreiber); }
    static QSqlDatabase qdb() { return CIDataBase::gib_datenbank()->gib_qsqldatabase(); }
    // Reads past CImport, straight from the table, so that the checks do not rest on the code
    // under test. The order by number makes the rows comparable by position.
    static std::vector<QStringList> zeilen()
    {
        return lese_test_zeilen(qdb(), QStringLiteral("SELECT nummer, name, bundesland, bnanummer, bnanetznr, "
                                                      "status FROM %1 ORDER BY nummer")
                                           .arg(tabelle()));
    }

    CBVLogSammler fsammler;
};

TEST_P(NetzbetreiberDb, SchreibenSchneidetJedeSpalteAufIhreLaenge)
{
    EXPECT_TRUE(CImport::ist_netzbetreibertabelle_leer());
    // name 80 characters, bnanummer 40 (not the name's 80).
    CNetzBetreiberData lang = betreiber("0100", QString(100, QLatin1Char('n')));
    // 60 characters lie between the two limits: cut to the name's 80 they would pass whole, cut to
    // the column's own 40 they lose 20.
    lang.fbna_evunr = CQString(QString(60, QLatin1Char('b')));
    EXPECT_FALSE(CImport::istNetzbetreiberVorhanden(lang));
    EXPECT_EQ(CImport::SchreibeNetzbetreiber(lang), CQString());
    // Quote and backslash have to arrive unchanged, on MariaDB too, where a backslash in a literal
    // is an escape character.
    EXPECT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0200", QStringLiteral("O'Brien \\ Netz"), "del")), CQString());
    // Found although the stored texts are shorter than those in lang, so the search must not
    // depend on the uncut name.
    EXPECT_TRUE(CImport::istNetzbetreiberVorhanden(lang));
    EXPECT_FALSE(CImport::ist_netzbetreibertabelle_leer());

    const std::vector<QStringList> erwartet{
        {"0100", QString(80, QLatin1Char('n')), "BY", QString(40, QLatin1Char('b')), "1", "NULL"},
        {"0200", QStringLiteral("O'Brien \\ Netz"), "BY", "BNA0200", "1", "del"}};
    EXPECT_EQ(zeilen(), erwartet);

    // An existing operator is updated, not added twice.
    EXPECT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0200", QStringLiteral("Neu"))), CQString());
    const auto neu = zeilen();
    ASSERT_EQ(neu.size(), 2u);
    // The update writes empty fields too: the status "del" is gone and the column is NULL again.
    EXPECT_EQ(neu[1], (QStringList{"0200", "Neu", "BY", "BNA0200", "1", "NULL"}));
}

TEST_P(NetzbetreiberDb, EinlesenErsetztDieDateiEinmalJeLauf)
{
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0100", QStringLiteral("Stadtwerk"))), CQString());
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0200", QStringLiteral("Alt"), "del")), CQString());
    TestLog log;
    EXPECT_TRUE(CImport::ImpDBNetzbetreiber(&log));
    EXPECT_TRUE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("Netzbetreiber einlesen  ...")));
    // The table has two rows, so the total is a fixed scale for the progress and not a row count.
    EXPECT_EQ(log.gesamt, 1000u);
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("Hinweis:Inhalt von vdn_netzbetreiber.inf wird nicht verwendet.")));

    const CNetzbetreiberMap namen{{CQString("0100"), CQString("Stadtwerk")}, {CQString("0200"), CQString("Alt")}};
    EXPECT_EQ(CNetzBetreiberData::namen(), namen);
    // A deleted operator is named, but not active.
    EXPECT_EQ(CNetzBetreiberData::aktive_namen(), (CNetzbetreiberMap{{CQString("0100"), CQString("Stadtwerk")}}));
    const CNetzBetreiberZeiger b = CNetzBetreiberData::gib_betreiber(CQString("0200"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->fstatus, CQString("del"));
    EXPECT_EQ(b->fbundesland, CQString("BY"));
    EXPECT_EQ(b->fbna_evunr, CQString("BNA0200"));
    EXPECT_EQ(b->fbna_netznr, CQString("1"));
    // The entry from the file is gone: the import replaces the lists, it does not merge them.
    EXPECT_EQ(CNetzBetreiberData::gib_betreiber(CQString("9999")), nullptr);

    // Once per run.
    CNetzBetreiberData::namen().clear();
    EXPECT_FALSE(CImport::ImpDBNetzbetreiber(&log));
    EXPECT_TRUE(CNetzBetreiberData::namen().empty());
}

TEST_P(NetzbetreiberDb, LeereTabelleLaesstDieDatei)
{
    TestLog log;
    // False means that the lists were not taken from the database. An empty table is no error, so
    // nothing is logged either.
    EXPECT_FALSE(CImport::ImpDBNetzbetreiber(&log));
    EXPECT_EQ(CNetzBetreiberData::namen().size(), 1u);
    EXPECT_TRUE(log.zeilen.isEmpty());
    // The flag is set: rows written later are not read in this run.
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0100", QStringLiteral("Stadtwerk"))), CQString());
    EXPECT_FALSE(CImport::ImpDBNetzbetreiber(&log));
    EXPECT_EQ(CNetzBetreiberData::namen().count(CQString("9999")), 1u);
}

TEST_P(NetzbetreiberDb, AbbruchBehaeltDasGelesene)
{
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0100", QStringLiteral("Erster"))), CQString());
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0200", QStringLiteral("Zweiter"))), CQString());
    TestLog log;
    log.abbrechen = true;
    // The cancel is requested from the start, yet one row arrives, because the import asks for it
    // only after taking a row. It still returns true and the file's entry is replaced. Which of
    // the two rows it was is left open.
    EXPECT_TRUE(CImport::ImpDBNetzbetreiber(&log));
    EXPECT_EQ(CNetzBetreiberData::namen().size(), 1u);
    EXPECT_EQ(CNetzBetreiberData::aktive_namen(), CNetzBetreiberData::namen());
    EXPECT_EQ(CNetzBetreiberData::namen().count(CQString("9999")), 0u);
}

TEST_P(NetzbetreiberDb, UnlesbareTabelle)
{
    // A table that lacks the described columns.
    ASSERT_TRUE(fuehre_test_sql_aus(qdb(), QStringLiteral("DROP TABLE %1").arg(tabelle())));
    ASSERT_TRUE(fuehre_test_sql_aus(
        qdb(), QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, nummer VARCHAR(40))").arg(tabelle())));
    // This row gives the later count its meaning: exactly one row has to remain after the failed
    // write.
    ASSERT_TRUE(fuehre_test_sql_aus(qdb(), QStringLiteral("INSERT INTO %1 (id, nummer) VALUES (1, '0100')").arg(tabelle())));

    // The write fails whole (on SQLite in the write, on MariaDB already in
    // asking for the new id): no row holding only its new id is left.
    const CQString fehler = CImport::SchreibeNetzbetreiber(betreiber("0300", QStringLiteral("Dritter")));
    if (GetParam() == CZevavTestDatenbank::SQLite)
        EXPECT_EQ(fehler, CQString("Netzbetreibersatz mit Nummer 0300 konnte nicht in die DB gespeichert werden"));
    else
        EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(lese_test_zeilen(qdb(), QStringLiteral("SELECT id FROM %1").arg(tabelle())).size(), 1u);

    TestLog log;
    // Unlike with an empty table, the error is reported in both logs. The result is the same,
    // though: false, and the operators from the file stay in use.
    EXPECT_FALSE(CImport::ImpDBNetzbetreiber(&log));
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("ImpDBNetzbetreiber: Fehler beim Zugriff auf Tabelle")));
    EXPECT_EQ(CNetzBetreiberData::namen().count(CQString("9999")), 1u);

    // A table that cannot be counted is empty.
    ASSERT_TRUE(fuehre_test_sql_aus(qdb(), QStringLiteral("DROP TABLE %1").arg(tabelle())));
    EXPECT_TRUE(CImport::ist_netzbetreibertabelle_leer());
    // A failed query counts as "not found", so false does not prove that the operator is missing.
    EXPECT_FALSE(CImport::istNetzbetreiberVorhanden(betreiber("0100", QString())));
}

TEST_P(NetzbetreiberDb, SchreibenBrauchtDasNetzschreibrecht)
{
    // A right of 1 is not enough to write, and the refusal has to come before a row is added.
    frecht = 1;
    EXPECT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0100", QStringLiteral("Stadtwerk"))),
              CQString("Keine Berechtigung zum Ändern der Netzbetreiberdaten"));
    EXPECT_TRUE(zeilen().empty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzbetreiberDb,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

// A plain TEST without the fixture, because no database may be open here. The first check guards
// that condition against a connection left by an earlier test.
TEST(NetzbetreiberOhneDatenbank, AntwortenOhneDatenbank)
{
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    setze_netzbetreiber_db_gelesen(false);
    const CNetzBetreiberData b(CQString("0100"));
    EXPECT_EQ(CImport::SchreibeNetzbetreiber(b), CQString("Datenbank NICHT verbunden !"));
    EXPECT_FALSE(CImport::istNetzbetreiberVorhanden(b));
    EXPECT_TRUE(CImport::ist_netzbetreibertabelle_leer());
    EXPECT_FALSE(CImport::ImpDBNetzbetreiber(nullptr));
    // The attempt counts as the one read of this run even without a database.
    EXPECT_TRUE(ist_netzbetreiber_db_gelesen());
    // The flag is global, so it is cleared again for tests that follow in the same process.
    setze_netzbetreiber_db_gelesen(false);
}

}  // namespace
