// The load of all networks (passes, mothers, filter, cancel) and the export
// of the loaded networks (modes, progress, one transaction), on SQLite and
// MariaDB.
#include "tests/zevav/db/netz_zugriff_testhilfen.h"
#include "tests/zevav/db/stoerung_lesen_testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netze_laden.h"

#include <QTextDocumentFragment>

using namespace orvesta::test;

namespace {

// Fixture for load and export, run once per database. The tests change process-wide settings and
// the shared network list, so TearDown has to put the settings back for the tests that follow.
class NetzeLaden : public CNetzDbTest {
protected:
    void TearDown() override
    {
        // Both settings outlive the fixture: without the reset the next test would load virtual
        // networks as real ones, or overwrite where it expects a refusal.
        setze_einstellung_wert("/Database/Netze_Virtuell_in_Real", false);
        setze_netz_importmodus(0);
        CNetzDbTest::TearDown();
    }

    // Mother and virtual network stored; the store emptied.
    std::pair<int, int> mutter_und_virtuell()
    {
        // The ids are copied before the list is emptied, so the caller can compare a fresh load
        // with the rows just written. The first id is the mother's, the second the virtual
        // network's.
        auto mutter = gespeichert("M");
        auto virtuell = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("V1"), CQString("virtuell"));
        EXPECT_EQ(CImport::schreibeNeuesNetz(virtuell, false), CQString());
        const std::pair<int, int> ids{mutter->fiddatenbank, virtuell->fiddatenbank};
        leere_netze();
        return ids;
    }

    // Ids in list order, so a comparison with a vector checks the order of loading as well as the
    // set of networks.
    static std::vector<int> geladene_ids()
    {
        std::vector<int> ids;
        for (const CNetzZeiger& n : gib_netzliste())
            ids.push_back(n->fiddatenbank);
        return ids;
    }

    // Collects the log output for one test; gtest builds a new fixture for each test, so no lines
    // carry over from the one before.
    CBVLogSammler fsammler;
};

TEST_P(NetzeLaden, MutterVorVirtuellemNetz)
{
    const auto [mutter, virtuell] = mutter_und_virtuell();
    CLeseLog log;
    CImport::ImpDBNetz(&log);
    // The mother has to come first in the list, because the virtual network refers to it.
    EXPECT_EQ(geladene_ids(), (std::vector<int>{mutter, virtuell}));
    EXPECT_TRUE(std::dynamic_pointer_cast<CGGDatensatzVirtuell>(gib_netz_zu_id(virtuell)));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Datenbank eingelesen (2 Netz(e))"))) << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("Netze abfragen  ...")));

    // As real networks: the mother is passed over.
    leere_netze();
    // With this setting the same two rows give one network: the virtual one is loaded, the mother
    // only leaves a log line, and the summary counts 1 instead of 2.
    setze_einstellung_wert("/Database/Netze_Virtuell_in_Real", true);
    CLeseLog log2;
    CImport::ImpDBNetz(&log2);
    EXPECT_EQ(geladene_ids(), (std::vector<int>{virtuell}));
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("Mutternetz mit ID %1 wird überlesen").arg(mutter)));
    EXPECT_TRUE(log2.hat_meldung(QStringLiteral("Datenbank eingelesen (1 Netz(e))")));
}

TEST_P(NetzeLaden, FilterOhneLogUndLeereTabelle)
{
    // A null log is a valid argument: the load then runs without progress, and what it has to say
    // about the empty table goes to the general log.
    CImport::ImpDBNetz(nullptr);
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("Keine Netze in DB gefunden"), 400));

    const int a = gespeichert("A")->fiddatenbank;
    const int b = gespeichert("B")->fiddatenbank;
    leere_netze();
    SNetzfilterDienste filter;
    filter.ist_aktiv = [] { return true; };
    // The filter decides by database id: of the two stored rows only B passes. A skipped row is no
    // read error, which the check for "Lesefehler" below confirms.
    filter.laesst_durch = [b](int id) { return id == b; };
    setze_netzfilter_dienste(filter);
    CImport::ImpDBNetz(nullptr);
    EXPECT_EQ(geladene_ids(), (std::vector<int>{b}));
    EXPECT_FALSE(fsammler.enthaelt(QStringLiteral("Lesefehler")));
    // Without a log object the closing summary is not written to the general log either.
    EXPECT_FALSE(fsammler.enthaelt(QStringLiteral("Datenbank eingelesen")));
    (void)a;
}

TEST_P(NetzeLaden, FehlerhafteZeileUndAbbruch)
{
    gespeichert("A");
    const int b = gespeichert("B")->fiddatenbank;
    gespeichert("C");
    // QString::arg replaces the lowest-numbered marker, here %1, with the id. %T, %63 and %73 stay
    // in the text and are left for sql() to resolve.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %73=NULL WHERE %63=%1").arg(b)));
    leere_netze();
    CLeseLog log;
    CImport::ImpDBNetz(&log);
    // One unreadable row does not stop the load: A and C arrive, B is reported with its id, and
    // the summary counts the 2 that were read.
    EXPECT_EQ(gib_netzliste().size(), 2u);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("(ID %1)").arg(b)));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Datenbank eingelesen (2 Netz(e))")));

    // A cancel at the second row ends the load without a summary.
    leere_netze();
    CLeseLog abbruch;
    // Step 1 passes, so the first network is already in the list when step 2 throws. ImpDBNetz
    // catches the exception itself and keeps what it has: 1 network of 3, a log line and no
    // summary.
    abbruch.beim_schritt = [&abbruch](unsigned int schritt) {
        if (schritt == 2) {
            abbruch.abbrechen = true;
            throw CLeseTestFehler();
        }
    };
    CImport::ImpDBNetz(&abbruch);
    EXPECT_EQ(gib_netzliste().size(), 1u);
    EXPECT_TRUE(fsammler.enthaelt(QStringLiteral("Exception in ImpDBNetz. Line:")));
    EXPECT_FALSE(abbruch.hat_meldung(QStringLiteral("Datenbank eingelesen")));
}

TEST_P(NetzeLaden, ExportNachModus)
{
    const int alt = gespeichert("ALT")->fiddatenbank;
    leere_netze();
    // The key of the stored row, but a new object without a database id: the export can recognise
    // the duplicate only by its key.
    auto doppelt = CGGDatensaetze::neuesNetz(schluessel("ALT"));
    doppelt->fschema = 1;
    doppelt->fbeschr = CQString("aus Datei");
    auto neu = CGGDatensaetze::neuesNetz(schluessel("NEU"));
    neu->fschema = 1;

    CLeseLog log;
    CImport::ExpDBNetz(&log, false);
    // In mode 0 an existing key is refused and counted as an error, while the other network is
    // still written. ALT keeps id -1, NEU gets a real id, and the table grows from 1 to 2 rows.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 1 Netz(e) Fehler: 1"))) << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("bereits in DB!")));
    EXPECT_EQ(doppelt->fiddatenbank, -1);
    EXPECT_GT(neu->fiddatenbank, 0);
    EXPECT_EQ(anzahl_zeilen(), 2);

    // Overwrite: the stored network gets its id and the file's values.
    setze_netz_importmodus(2);
    CLeseLog log2;
    CImport::ExpDBNetz(&log2, false);
    EXPECT_EQ(doppelt->fiddatenbank, alt);
    // NEU has had its id since the first run and is not counted again, so only ALT is reported.
    // The row count stays at 2 because the overwrite updates the row in place.
    EXPECT_TRUE(log2.hat_meldung(QStringLiteral("Export in DB: 1 Netz(e)")));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT %82 FROM %T WHERE %63=%1").arg(alt)),
              (std::vector<QStringList>{{"aus Datei"}}));
    EXPECT_EQ(anzahl_zeilen(), 2);
}

TEST_P(NetzeLaden, FehlgeschlagenerExportLaesstNichts)
{
    auto gesperrt = gespeichert("GESPERRT");
    // Puts a lock of user bob on the row, which makes the overwrite in mode 2 fail.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %65='X', %66='bob' WHERE %63=%1").arg(gesperrt->fiddatenbank)));
    leere_netze();
    auto neu = CGGDatensaetze::neuesNetz(schluessel("NEU"));
    neu->fschema = 1;
    auto ueberschreiben = CGGDatensaetze::neuesNetz(schluessel("GESPERRT"));
    ueberschreiben->fschema = 1;
    setze_netz_importmodus(2);
    CLeseLog log;
    CImport::ExpDBNetz(&log, false);
    // Only the locked network counts as an error, but the number of exported networks is 0: NEU
    // could have been written by itself and is undone with the rest.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 0 Netz(e) Fehler: 1"))) << log.meldungen.join('\n').toStdString();
    EXPECT_FALSE(log.ist_fehlerfrei());
    // The new network's row went with the transaction, and so did its id.
    EXPECT_EQ(neu->fiddatenbank, -1);
    EXPECT_EQ(anzahl_zeilen(), 1);
    // The lock of the other user must survive the failed export unchanged.
    EXPECT_EQ(sperre(gesperrt->fiddatenbank), (QStringList{"X", "bob"}));
}

TEST_P(NetzeLaden, ExportSchreibtMutterVorVirtuellemNetz)
{
    auto mutter = CGGDatensaetze::neuesNetz(schluessel("M"));
    mutter->fschema = 1;
    auto virtuell = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("V1"), CQString("virtuell"));
    // The virtual network first in the list.
    auto& liste = gib_netzliste();
    // The loop works on the list itself through a reference. splice moves the node without copying
    // it and keeps the iterator valid, but it now points to the front, so the search has to end
    // here.
    for (auto it = liste.begin(); it != liste.end(); ++it)
        if (*it == virtuell) {
            liste.splice(liste.begin(), liste, it);
            break;
        }
    CLeseLog log;
    CImport::ExpDBNetz(&log, false);
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 2 Netz(e)"))) << log.meldungen.join('\n').toStdString();
    ASSERT_GT(mutter->fiddatenbank, 0);
    // The row of the virtual network holds the mother's database id. That id exists only once the
    // mother is written, hence the mother goes first although she stands second in the list.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT %71 FROM %T WHERE %63=%1").arg(virtuell->fiddatenbank)),
              (std::vector<QStringList>{{QString::number(mutter->fiddatenbank)}}));

    // A mother the export does not store: the virtual network is not stored
    // as a real one.
    leere_netze();
    // Empties the table, so the one row counted at the end can only be the M stored next.
    ASSERT_TRUE(sql(QStringLiteral("DELETE FROM %T")));
    gespeichert("M");
    leere_netze();
    auto doppelt = CGGDatensaetze::neuesNetz(schluessel("M"));
    doppelt->fschema = 1;
    CGGDatensaetze::erzeuge_virtuelles_netz(doppelt, CQString("V2"), CQString("virtuell"));
    CLeseLog log2;
    CImport::ExpDBNetz(&log2, false);
    EXPECT_TRUE(log2.hat_meldung(QStringLiteral("Mutternetz nicht in DB")));
    // Two errors: M is refused as a duplicate in mode 0, and V2 then has no mother with a database
    // id.
    EXPECT_TRUE(log2.hat_meldung(QStringLiteral("Export in DB: 0 Netz(e) Fehler: 2")));
    EXPECT_EQ(anzahl_zeilen(), 1);
}

TEST_P(NetzeLaden, ExportImClientFragtDenServer)
{
    auto neu = CGGDatensaetze::neuesNetz(schluessel("NEU"));
    neu->fschema = 1;
    // The stand-in facade gives no answer: nothing is written.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CLeseLog log;
    CImport::ExpDBNetz(&log, false);
    // The session mode is process-wide. It goes back to 1 before the checks, so the row count
    // below reads the database directly.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Keine Antwort vom Server"))) << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 0 Netz(e) Fehler: 1")));
    EXPECT_EQ(neu->fiddatenbank, -1);
    EXPECT_EQ(anzahl_zeilen(), 0);
}

TEST_P(NetzeLaden, ExportFortschrittUeberHundert)
{
    for (int i = 0; i < 250; ++i) {
        // The byte array is a temporary that lives until the end of the full expression, so the
        // pointer from constData() is valid during the call.
        auto netz = CGGDatensaetze::neuesNetz(schluessel(QString::number(i).toUtf8().constData()));
        netz->fiddatenbank = 1000 + i;  // stored, not marked
    }
    CLeseLog log;
    CImport::ExpDBNetz(&log, false);
    // Expected steps for 250 networks on a scale of 100: a start at 0, the counter running to 101
    // before it begins again at 1, twice, then the remaining 48 (101 + 101 + 48 = 250), and a
    // closing 100. Networks that are not exported advance the counter too.
    std::vector<unsigned int> soll{0};
    for (unsigned int i = 1; i <= 101; ++i)
        soll.push_back(i);
    for (unsigned int i = 1; i <= 101; ++i)
        soll.push_back(i);
    for (unsigned int i = 1; i <= 48; ++i)
        soll.push_back(i);
    soll.push_back(100);
    EXPECT_EQ(log.schritte, soll);
    EXPECT_EQ(log.gesamt, 100);
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 0 Netz(e)")));
}

// Every TEST_P above runs once on SQLite and once on MariaDB.
INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzeLaden,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
