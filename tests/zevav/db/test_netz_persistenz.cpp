/*
 * Writes networks into a table, reads them back, locks and deletes them, on SQLite and on MariaDB.
 * The fixture can rebuild its tables with columns left out, fills records with distinct values,
 * and offers two views to compare: the raw rows and the records read from them. The calls under
 * test depend on global state, namely the write right, the current user, the session mode and the
 * list of loaded networks. Tests change that state between calls, for example emptying the list so
 * that a read has to build new records, or switching the user to run into a lock.
 */
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "tests/zevav/db/netz_testtabelle.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "users/rechte/caclright.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/model/cggdatensaetze.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace orvesta::test;

namespace {

// This is added to the description of the network table and names the component table with its
// columns rid and nid. It has to agree with the CREATE TABLE in lege_tabellen_an.
const char* const kKomponenten = R"(e_t_netz_komponenten;netz_komponenten;nek_i_rid;r;ID;rid
e_t_netz_komponenten;;nek_i_nid;i;Netz;nid
)";

CSchluessel schluessel(int spg, const char* nr, uint32_t jahr = 2023)
{
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString("4711");
    k.netz_nr = CQString(nr);
    k.spgruppe = static_cast<ESpannungsgruppe>(spg);
    k.netzart = static_cast<ENetzart>(1);
    return k;
}

class NetzPersistenz : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fserver.emplace(frecht);
        // The description has to be complete here, since it is handed over once, while the tables
        // can be rebuilt at any time afterwards.
        fdb = std::make_unique<CZevavTestDatenbank>(
            GetParam(), QStringLiteral("versionsnummer;004\n") + netz_testbeschreibung() +
                            QString::fromLatin1(kKomponenten));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(lege_tabellen_an({}));
    }
    void TearDown() override
    {
        fdb.reset();
        // Empty services remove the lambdas a test has set, so they don't answer calls of the next
        // test.
        setze_netz_client_dienste({});
        setze_netzfilter_dienste({});
        fserver.reset();
    }

    bool maria() const { return GetParam() == CZevavTestDatenbank::MariaDB; }
    bool lege_tabellen_an(const QStringList& ohne)
    {
        fdb->sql(QStringLiteral("DROP TABLE IF EXISTS netze"));
        fdb->sql(QStringLiteral("DROP TABLE IF EXISTS netz_komponenten"));
        // InnoDB is a MariaDB engine with transactions, and SQLite knows no such clause. The
        // columns named in ohne are missing from the new table, which lets a test make a write
        // fail.
        const bool ok =
            fdb->sql(netz_testtabelle(maria(), ohne)) &&
            fdb->sql(QStringLiteral("CREATE TABLE netz_komponenten (rid INTEGER, nid INTEGER)%1")
                         .arg(maria() ? QStringLiteral(" ENGINE=InnoDB") : QString()));
        // The tables have just been replaced, so what the connection knows about their auto
        // increment columns has to be read again.
        fdb->verbindung()->lade_auto_increment_info();
        return ok;
    }

    // A full network with a value in every column of its schema.
    std::shared_ptr<CGGDatensatz> volles_netz(uint32_t schema, int spg, const char* nr)
    {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(spg, nr));
        netz->fschema = schema;
        // The apostrophe checks that texts survive the way into the SQL statement and back.
        netz->fbeschr = CQString("Netz O'Brien");
        netz->fBNA_EVUNr = CQString("B1");
        netz->fBNA_NetzNr = CQString("B2");
        netz->fkommentar = CQString("x");  // one character
        netz->fzeitersteaenderung = CZeitVDN("01.02.2023 10:11:12");
        // The value grows by 1 across nine tables with 27 keys each, from 1.25 to 243.25, so no
        // two entries are equal and a mixed-up column shows. For example, fnetz has 4.25 at key 3,
        // and fstationstyp has 162.25 at key 26.
        double wert = 1.25;
        for (CVDNWerte* t : {&netz->fnetz, &netz->fschutz, &netz->fkabelisolierung,
                             &netz->ffreileitung, &netz->ftrennschalter, &netz->fstationstyp,
                             &netz->fleistungsschalter, &netz->ftransformator,
                             &netz->fscheinleistung}) {
            for (int k = 0; k <= 26; ++k) {
                t->addiere(k, 0);
                t->setze(k, wert);
                wert += 1.0;
            }
        }
        // These run from 100.5 to 126.5; the different fraction keeps them apart from the values
        // above.
        for (int k = 0; k <= 26; ++k)
            netz->ffelder.addiere({1, k}, 100.5 + k);
        return netz;
    }

    // Every row, its values joined by "|".
    std::vector<std::string> zeilen() const
    {
        std::vector<std::string> ergebnis;
        // The order by id makes two results comparable as vectors. A NULL arrives as the text
        // "NULL" and so differs from an empty text.
        for (const QStringList& z : fdb->zeilen(QStringLiteral("SELECT * FROM netze ORDER BY netzid")))
            ergebnis.push_back(z.join(QLatin1Char('|')).toStdString());
        return ergebnis;
    }

    // Reads every row of the select into the loaded networks.
    std::vector<CNetzZeiger> lies_alle(int modus, QStringList* fehler = nullptr,
                                       const QString& filter = QString())
    {
        std::vector<CNetzZeiger> netze;
        QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
        EXPECT_TRUE(abfrage.exec(CImport::gib_netz_select() + filter + QStringLiteral(" ORDER BY netzid")));
        while (abfrage.next()) {
            // Declared inside the loop, so a skipped row can't inherit the flag or the network of
            // the row before.
            bool gelesen = false;
            bool gesperrt = false;
            CNetzZeiger netz;
            const CQString text = CImport::leseNetzPrivat(modus, abfrage, gelesen, gesperrt, netz, true);
            // Text and flag are handled apart, because a row can be passed over without any error
            // text. Without a list from the caller the texts are dropped.
            if (fehler && !text.isEmpty())
                *fehler << text;
            if (gelesen)
                netze.push_back(netz);
        }
        return netze;
    }

    TempArbeitsverzeichnis fverz;
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    // SetUp hands this to fserver, and a test that lowers it later relies on the change taking
    // effect there. It is declared before fserver and therefore outlives it.
    int32_t frecht = 5;
    std::optional<CStromServermodus> fserver;
};

// Write, read into a fresh store and write again: the row is the same, and
// the columns the first write left NULL stay NULL.
TEST_P(NetzPersistenz, SchreibenLesenSchreibenBehaeltJedenWert)
{
    struct SFall {
        uint32_t schema;
        int spg;
    };
    for (const SFall fall : {SFall{0, 2}, SFall{2, 0}, SFall{4, 1}}) {
        SCOPED_TRACE(fall.schema);
        ASSERT_TRUE(lege_tabellen_an({}));
        leere_netze();
        // The feeding network is stored first, so it gets the lower id and comes back as
        // gelesen[0], with N1 as gelesen[1].
        auto einspeisung = volles_netz(fall.schema, 2, "E1");
        ASSERT_EQ(CImport::schreibeNeuesNetz(einspeisung, false), CQString());
        auto netz = volles_netz(fall.schema, fall.spg, "N1");
        netz->fkeyeinspeisenetz = einspeisung->schluessel;
        netz->fnetz.setze(4, 99999999.0);  // unset: written as NULL
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, true), CQString());
        ASSERT_NE(netz->fiddatenbank, -1);
        const auto vorher = zeilen();

        // Without this the read would refresh the records already loaded, and a column that is
        // never read would go unnoticed.
        leere_netze();
        const auto gelesen = lies_alle(2);
        ASSERT_EQ(gelesen.size(), 2u);
        auto neu = std::dynamic_pointer_cast<CGGDatensatz>(gelesen[1]);
        ASSERT_TRUE(neu);
        EXPECT_EQ(neu->fiddatenbank, netz->fiddatenbank);
        EXPECT_EQ(neu->fkommentar, CQString("x"));
        EXPECT_DOUBLE_EQ(neu->fstationstyp.gib(26), netz->fstationstyp.gib(26));
        EXPECT_DOUBLE_EQ(neu->fnetz.gib(3), netz->fnetz.gib(3));  // decimals kept
        // The NULL comes back as the unset value and not as 0.
        EXPECT_EQ(neu->fnetz.gib(4), 99999999.0);
        for (const auto& n : gelesen) {
            // The last argument of schreibeNetz decides whether the lock is given up. E1 was
            // stored free and N1 locked, and each has to end as it began, or the lock columns
            // would differ from vorher.
            const bool war_frei = n == gelesen[0];
            ASSERT_EQ(CImport::schreibeNetz(n, true, war_frei), CQString());
        }
        EXPECT_EQ(zeilen(), vorher);
    }
}

TEST_P(NetzPersistenz, VirtuellesNetzTraegtNurSeineMutter)
{
    // The mother has to be stored first, because the virtual network writes her id into virtid.
    auto mutter = volles_netz(0, 2, "M");
    ASSERT_EQ(CImport::schreibeNeuesNetz(mutter, true), CQString());
    auto virtuell = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("V1"), CQString("virtuell"));
    ASSERT_EQ(CImport::schreibeNeuesNetz(virtuell, false), CQString());
    const auto zeile = fdb->zeilen(
        QStringLiteral("SELECT nlock, virtid, netz_nr, beschr, unenn, Coment FROM netze WHERE netzid=%1")
            .arg(virtuell->fiddatenbank));
    ASSERT_EQ(zeile.size(), 1u);
    // Apart from its own number and description the row stays bare: the comment "x" of the mother
    // is not copied, and nlock is NULL because the network was stored without a lock.
    EXPECT_EQ(zeile[0], (QStringList{"NULL", QString::number(mutter->fiddatenbank), "V1", "virtuell",
                                     "NULL", "NULL"}));
}

TEST_P(NetzPersistenz, SpalteOhnePositionWirdNichtGelesen)
{
    auto netz = volles_netz(0, 2, "N1");
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
    // The row still holds "Netz O'Brien", so the text in memory shows whether the column was read.
    netz->fbeschr = CQString("im Speicher");
    QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(CImport::gib_netz_select()));
    // The select still returns the column, but the reader no longer finds its position and has to
    // leave the field alone.
    CImport::gib_netz_spaltenpositionen().erase(edbn_beschr);
    ASSERT_TRUE(abfrage.next());
    bool gelesen = false;
    // Starts as true, so the false expected below must have been set by the call.
    bool gesperrt = true;
    CNetzZeiger gefunden;
    EXPECT_EQ(CImport::leseNetzPrivat(2, abfrage, gelesen, gesperrt, gefunden, false), CQString());
    EXPECT_TRUE(gelesen);
    EXPECT_FALSE(gesperrt);
    EXPECT_EQ(gefunden.get(), netz.get());  // the loaded record is refreshed
    EXPECT_EQ(netz->fbeschr, CQString("im Speicher"));
}

TEST_P(NetzPersistenz, SperreGehoertDemAnwender)
{
    auto netz = volles_netz(0, 2, "N1");
    // Stored with the lock on, under the user in force at the start. The part with "anna" below
    // works only if that is the same user.
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, true), CQString());
    const auto gesperrt = zeilen();

    setze_anwender(CQString("bert"));
    EXPECT_NE(CImport::lockNetzPrivat(netz), CQString());
    netz->fbeschr = CQString("von bert");
    // The refused write leaves the row alone, but the new description stays in the record in
    // memory.
    EXPECT_NE(CImport::schreibeNetz(netz, false, true), CQString());
    EXPECT_EQ(zeilen(), gesperrt);

    setze_anwender(CQString("anna"));
    EXPECT_EQ(CImport::lockNetzPrivat(netz), CQString());  // again, by the holder
    // The last argument gives up the lock after writing, which is why bert gets it next. This
    // write also saves the text that bert's attempt left in memory, so the row ends with "von
    // bert".
    EXPECT_EQ(CImport::schreibeNetz(netz, false, true), CQString());
    setze_anwender(CQString("bert"));
    EXPECT_EQ(CImport::lockNetzPrivat(netz), CQString());
    const auto zeile = fdb->zeilen(QStringLiteral("SELECT nlock, namelock, beschr FROM netze"));
    ASSERT_EQ(zeile.size(), 1u);
    EXPECT_EQ(zeile[0], (QStringList{"X", "bert", "von bert"}));

    // An update that finds no row has to be reported as an error, not taken for a success.
    netz->fiddatenbank = 999;  // a row that is gone
    EXPECT_NE(CImport::schreibeNetz(netz, false, false), CQString());
}

TEST_P(NetzPersistenz, FehlschlagBeimAnlegenHinterlaesstNichts)
{
    // The record has a value for energie but the table lacks the column, so the write fails on the
    // database itself.
    ASSERT_TRUE(lege_tabellen_an({QStringLiteral("energie")}));
    auto netz = volles_netz(0, 2, "N1");
    EXPECT_NE(CImport::schreibeNeuesNetz(netz, true), CQString());
    // The id stays at -1, the mark of a network without a row, so the record can't point to a row
    // that was never kept.
    EXPECT_EQ(netz->fiddatenbank, -1);
    EXPECT_TRUE(zeilen().empty());
}

TEST_P(NetzPersistenz, OhneSchreibrechtWirdNichtsGeschrieben)
{
    auto netz = volles_netz(0, 2, "N1");
    // N1 is stored while the right is still there, so that writing, locking and deleting have a
    // real row they could change.
    ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
    const auto vorher = zeilen();
    frecht = ACL_KEIN;
    auto zweites = volles_netz(0, 2, "N2");
    EXPECT_NE(CImport::schreibeNeuesNetz(zweites, false), CQString());
    EXPECT_NE(CImport::schreibeNetz(netz, false, false), CQString());
    EXPECT_NE(CImport::lockNetzPrivat(netz), CQString());
    EXPECT_NE(CImport::loescheNetzPrivat(netz), CQString());
    EXPECT_EQ(zeilen(), vorher);
}

TEST_P(NetzPersistenz, LoeschenMitKomponenten)
{
    // The two differ in schema, 2 and 0, and each gets one component row, with rid 1 for OE and
    // rid 2 for FNN.
    auto oe = volles_netz(2, 2, "OE");
    auto fnn = volles_netz(0, 2, "FNN");
    ASSERT_EQ(CImport::schreibeNeuesNetz(oe, false), CQString());
    ASSERT_EQ(CImport::schreibeNeuesNetz(fnn, false), CQString());
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO netz_komponenten VALUES (1, %1), (2, %2)")
                             .arg(oe->fiddatenbank)
                             .arg(fnn->fiddatenbank)));
    // This network was never stored, and deleting it counts as success.
    auto ohne_zeile = volles_netz(0, 2, "NEU");
    EXPECT_EQ(CImport::loescheNetzPrivat(ohne_zeile), CQString());
    EXPECT_EQ(CImport::loescheNetzPrivat(oe), CQString());
    EXPECT_EQ(CImport::loescheNetzPrivat(static_cast<unsigned>(fnn->fiddatenbank), false), CQString());
    EXPECT_TRUE(zeilen().empty());
    const auto komponenten = fdb->zeilen(QStringLiteral("SELECT rid FROM netz_komponenten"));
    // The component of OE went with its network. That of FNN, which has schema 0 and was deleted
    // by its id, is still there.
    EXPECT_EQ(komponenten, (std::vector<QStringList>{{"2"}}));
}

TEST_P(NetzPersistenz, SchluesselfehlerUndModus)
{
    struct SZeile {
        const char* werte;  // netzid, virtid, jahr, evunummer, netz_nr, XU, beschr
        int modus;
        const char* fehler;  // empty: read; nullptr: skipped
    };
    // Rows 1 to 5 each spoil one part of the key; "2X" shows that a valid start is not enough for
    // XU. Row 6 names a mother and is passed over in mode 0 without an error. Row 8 names a mother
    // that does not exist, row 9 differs from mother 7 in the year, and row 10 agrees with her and
    // is read.
    const SZeile faelle[] = {
        {"1, -1, NULL, '4711', 'A', '2', 'a'", 2, "leseNetzPrivat: fehlender Schlüssel Jahr"},
        {"2, -1, '2023', NULL, 'B', '2', 'b'", 2, "leseNetzPrivat: fehlender Schlüssel EVUNummer"},
        {"3, -1, '2023', '4711', NULL, '2', 'c'", 2, "leseNetzPrivat: fehlender Schlüssel NetzNummer"},
        {"4, -1, '2023', '4711', 'D', '2X', 'd'", 2, "leseNetzPrivat: fehlender Schlüssel XU"},
        {"5, -1, '2023', '4711', 'E', 'Q', 'e'", 2, "leseNetzPrivat: fehlender Schlüssel XU"},
        {"6, 5, '2023', '4711', 'F', '2', 'f'", 0, nullptr},
        {"7, -1, '2023', '4711', 'G', '2', 'g'", 1, nullptr},
        {"8, 99, '2023', '4711', 'H', '2', 'h'", 1,
         "Mutternetz mit ID '99' zu H 'h' nicht gefunden"},
        {"9, 7, '2024', '4711', 'I', '2', 'i'", 1, "passt nicht"},
        {"10, 7, '2023', '4711', 'J', '2', 'j'", 1, ""},
    };
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO netze (netzid, virtid, jahr, evunummer, netz_nr, "
                                        "XU, beschr, nschema) VALUES (7, -1, '2023', '4711', 'G', '2', "
                                        "'g', 1)")));
    // Loads network 7, the mother that rows 9 and 10 refer to, before its row is deleted.
    ASSERT_EQ(lies_alle(0).size(), 1u);  // the mother
    ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM netze")));
    for (const SZeile& fall : faelle) {
        SCOPED_TRACE(fall.werte);
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM netze WHERE netzid <> 7")));
        if (QByteArray(fall.werte).startsWith("7,"))
            ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM netze")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO netze (netzid, virtid, jahr, evunummer, "
                                            "netz_nr, XU, beschr) VALUES (%1)")
                                 .arg(QLatin1String(fall.werte))));
        QStringList fehler;
        const auto netze = lies_alle(fall.modus, &fehler, QStringLiteral(" WHERE netzid <> 7"));
        // The null pointer has to be ruled out first, because the next branch reads the first
        // character.
        if (!fall.fehler) {
            EXPECT_TRUE(netze.empty());
            EXPECT_TRUE(fehler.isEmpty());
        } else if (!*fall.fehler) {
            ASSERT_EQ(netze.size(), 1u);
            auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netze[0]);
            ASSERT_TRUE(virtuell);
            EXPECT_EQ(virtuell->gib_mutternetz_id(), 7);
        } else {
            EXPECT_TRUE(netze.empty());
            ASSERT_EQ(fehler.size(), 1);
            EXPECT_TRUE(fehler[0].contains(QString::fromUtf8(fall.fehler))) << fehler[0].toStdString();
        }
    }
}

TEST_P(NetzPersistenz, ClientOhneAntwortIstKeinErfolg)
{
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // An empty record will do, since in mode 2 the call is passed on to a service and does not
    // reach the table.
    auto netz = std::make_shared<CGGDatensatz>();
    // With no service set the calls have to fail, or a client would take a network for saved that
    // nobody has received.
    EXPECT_NE(CImport::schreibeNeuesNetz(netz, true), CQString());
    EXPECT_NE(CImport::schreibeNetz(netz, false, false), CQString());

    SNetzClientDienste dienste;
    // False means that no answer came, and the caller then gets a fixed text. True means that an
    // answer came, and the text it carries is the result, even if that is an error such as "vom
    // Server".
    dienste.neues_netz = [](const CNetzZeiger&, bool, CQString&) { return false; };
    dienste.schreibe_netz = [](const CNetzZeiger&, bool, bool, CQString& fehler) {
        fehler = CQString("vom Server");
        return true;
    };
    setze_netz_client_dienste(dienste);
    EXPECT_EQ(CImport::schreibeNeuesNetz(netz, true), CQString("keine Antwort vom Server"));
    EXPECT_EQ(CImport::schreibeNetz(netz, false, false), CQString("vom Server"));

    CSessionVars::gib_instanz().setze_modus_wert(0);
    // In mode 0 the same call returns no error and still leaves the table empty, so an empty text
    // alone does not prove that a row was written.
    EXPECT_EQ(CImport::schreibeNeuesNetz(netz, true), CQString());
    EXPECT_TRUE(zeilen().empty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzPersistenz,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
