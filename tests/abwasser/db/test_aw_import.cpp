// The sewage fault import from a CSV file through the import description,
// per fault import mode, against a database holding the stored fault 4711,
// on SQLite and MariaDB.
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "sektor/csektorimport.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/sektor/sektor_alle_rechte.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Each line maps a column heading of the CSV file to a field, with an optional kind for cells that
// hold only a time or a date. Two fields are fed by two columns each: "Uhr" and "Beginn" share
// one, "Tag" and "Um1" the other. "Name" points to a network field and "Unbekannt" to an
// identifier that does not exist, so both can be checked as not written.
const char* kBeschreibung =
    "Jahr;e_as_i_jahr\nEVU;e_as_s_evunr\nNetz;e_as_s_netz_nr\nNr;e_as_s_nummer\nOrt;e_as_s_stoer_ort\n"
    "Fertig;e_as_b_abgeschlossen\nKomm;e_as_x_kommentar\nUhr;e_as_v_meld_zeit;Zeit\nTag;e_as_v_wl_um1;Datum\n"
    "Name;e_an_s_netzname\nUnbekannt;e_as_s_gibtsnicht\nBeginn;e_as_v_meld_zeit\nUm1;e_as_v_wl_um1\n";
// The headings fix the order of the cells in all test rows below. A row may have fewer cells than
// the 13 headings.
const char* kKopf = "Jahr;EVU;Netz;Nr;Ort;Fertig;Komm;Uhr;Tag;Name;Unbekannt;Beginn;Um1\n";

bool protokoll_enthaelt(const CLogMitschnitt& log, const QString& text)
{
    for (const QString& z : log.zeilen)
        if (z.contains(text)) return true;
    return false;
}

// Each test writes a description and a CSV file, imports them in one mode and looks at the faults
// in memory and at the rows in the database. Network 1 exists in both places, while fault 4711 is
// only in the database, so a test can tell whether the import looked there. The import fills the
// list in memory and does not save new faults itself.
class AWImport : public AWDbTest {
protected:
    void SetUp() override
    {
        AWDbTest::SetUp();
        // A fatal failure or a skip in the base class leaves only its own SetUp. Without this
        // check the lines below would go on without a usable database.
        if (HasFatalFailure() || IsSkipped()) return;
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fvorher = setze_rechte_anfragen(std::make_shared<CSektorAlleRechte>());
        // Faults and networks live in static lists that outlast a test, so they are emptied both
        // here and in TearDown.
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        ASSERT_TRUE(fs->netz(1, 2024, "0012", "N1"));
        // The import looks for networks in memory, so the row alone would not be enough. The id
        // ties this object to the row just created.
        CAWNetz* netz = CAWNetze::neuesNetz(CAWSchluessel(CQString("0012"), CQString("N1"), 2024));
        netz->setze_id(1);
        // The stored fault 4711 of network 1.
        ASSERT_TRUE(fs->stoerung(50, 1, 2024, "4711"));
    }
    void TearDown() override
    {
        setze_sektor_importbeschreibung(4, nullptr);
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        setze_mode_stoerungs_import(0);
        // An empty fvorher can also mean that no rights object was set before the test. If the
        // database exists, that empty value is put back as well.
        if (fvorher || fs) setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        AWDbTest::TearDown();
    }

    // Returns the number of rows taken over and the number rejected. The mode and the description
    // have to be in place before the import starts, and the description is stored under the same
    // index that TearDown clears.
    std::pair<int, int> importiere(unsigned modus, const std::string& zeilen)
    {
        setze_mode_stoerungs_import(modus);
        schreibe_datei(fverz.pfad("import.inf"), kBeschreibung);
        schreibe_datei(fverz.pfad("daten.csv"), kKopf + zeilen);
        setze_sektor_importbeschreibung(4, std::make_unique<CImportConfig>(CQString(fverz.qpfad("import.inf")),
                                                                           CQString(fverz.qpfad("daten.csv")),
                                                                           nullptr));
        return db().importiere_excel(CQString("daten.csv"), nullptr, nullptr);
    }

    // Searches only the list in memory. A null result therefore says nothing about whether the
    // fault is in the database.
    static CAWStoerung* geladen(const char* nummer)
    {
        return CAWStoerung::suche_stoerung(CQString("N1"), CQString("0012"), 2024, CQString(nummer));
    }

    std::shared_ptr<CRechteAnfragen> fvorher;
    int fmodus = 0;
};

TEST_P(AWImport, OhneZeilenNichts)
{
    EXPECT_EQ(importiere(0, ""), std::make_pair(0, 0));
    EXPECT_TRUE(CAWStoerung::gib_stoerungsliste().empty());
}

TEST_P(AWImport, NeueStoerungAusZweiZeilenUndWerteNachArt)
{
    orvesta::test::CLogMitschnitt log;
    // The pair counts rows and not faults: the first two rows go into one fault, the third is
    // rejected.
    const auto r = importiere(0,
                              "2024;0012;N1;1;Markt;ja;erste;08:15:00;05.04.2023;Netzname;x\n"
                              "2024;0012;N1;1;Kirche;;zweite;;;;\n"
                              "2024;0012;N9;2;A;;;;;;;;\n");
    // The network of the third row is not in memory.
    EXPECT_EQ(r, std::make_pair(2, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("N9 für Störung 2 ist nicht im Arbeitsspeicher")))
        << log.zeilen.join('\n').toStdString();
    CAWStoerung* s = geladen("1");
    ASSERT_TRUE(s);
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    // The id -1 marks a fault that has no row in the database yet.
    EXPECT_EQ(s->gib_id(), -1);
    EXPECT_EQ(s->gib_netz(), CAWNetze::suche_netz_id(1));
    EXPECT_EQ(s->gib_int(e_as_g_netzid), 1);
    EXPECT_EQ(s->gib_string(e_as_s_evunummer), CQString("0012"));
    // The later row overwrites the place and the comment. Its empty "Fertig" cell changes nothing,
    // so the "ja" of the first row stays.
    EXPECT_EQ(s->gib_string(e_as_s_stoer_ort), CQString("Kirche"));
    EXPECT_TRUE(s->gib_bool(e_as_b_abgeschlossen));
    EXPECT_EQ(s->gib_bemerkung(), CQString("zweite"));
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(s->gib_ersteller(), CQString("anna"));
    // A network column and an unknown identifier are not written.
    EXPECT_EQ(CAWNetze::suche_netz_id(1)->gib_netzname(), CQString());
}

TEST_P(AWImport, JaNeinUndZeitTeile)
{
    struct Fall {
        const char* wert;
        bool ja;
    };
    // Only these five spellings mean yes. "Yes" and "true" count as no, just like "0".
    const Fall faelle[] = {{"X", true}, {"x", true}, {"Ja", true}, {"ja", true}, {"1", true},
                           {"Yes", false}, {"true", false}, {"0", false}};
    std::string zeilen;
    // Every value gets its own number, J0 to J7. With a shared number the rows would merge into
    // one fault and overwrite each other.
    for (size_t i = 0; i < std::size(faelle); ++i)
        zeilen += "2024;0012;N1;J" + std::to_string(i) + ";;" + faelle[i].wert + ";;;;;;;\n";
    EXPECT_EQ(importiere(0, zeilen).first, static_cast<int>(std::size(faelle)));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        CAWStoerung* s = geladen(("J" + std::to_string(i)).c_str());
        ASSERT_TRUE(s) << i;
        EXPECT_EQ(s->gib_bool(e_as_b_abgeschlossen), faelle[i].ja) << faelle[i].wert;
    }

}

TEST_P(AWImport, ZeitUndDatumInDenVorhandenenWert)
{
    // The whole value first (kind none sorts first), then the time or date
    // part of the next cell; the second row adds to the same fault.
    EXPECT_EQ(importiere(0, "2024;0012;N1;7;;;;;;;;2023-03-03T14:00:00;2023-03-03T14:00:00\n"
                            "2024;0012;N1;7;;;;08:15:00;05.04.2023;;;;\n"),
              std::make_pair(2, 0));
    CAWStoerung* s = geladen("7");
    ASSERT_TRUE(s);
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    // The time cell replaces only the time, so 3 March stays and 14:00 becomes 08:15. The date
    // cell does the reverse: 5 April replaces the day and 14:00 stays.
    EXPECT_EQ(s->gib_zeit(e_as_v_meld_zeit).gib_qdatetime(), QDateTime(QDate(2023, 3, 3), QTime(8, 15, 0)));
    EXPECT_EQ(s->gib_zeit(e_as_v_wl_um1).gib_qdatetime(), QDateTime(QDate(2023, 4, 5), QTime(14, 0, 0)));
}

TEST_P(AWImport, Modus0UeberliestVorhandene)
{
    orvesta::test::CLogMitschnitt log;
    // Nothing is in memory, so the import must have found 4711 in the database. The row is
    // rejected, and the log names the fault.
    EXPECT_EQ(importiere(0, "2024;0012;N1;4711;A;;;;;;;;\n"), std::make_pair(0, 1));
    EXPECT_FALSE(geladen("4711"));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Störung 4711 (Netz")));
}

TEST_P(AWImport, Modus1VergibtFreieNummerMitZ)
{
    // With "Z4711" taken too, one added letter is not enough and the number becomes "ZZ4711". The
    // second row with 4711 goes into that same new fault instead of creating another, so B
    // replaces A.
    ASSERT_TRUE(fs->stoerung(51, 1, 2024, "Z4711"));
    EXPECT_EQ(importiere(1, "2024;0012;N1;4711;A;;;;;;;;\n2024;0012;N1;4711;B;;;;;;;;\n"), std::make_pair(2, 0));
    CAWStoerung* s = geladen("ZZ4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_string(e_as_s_stoer_ort), CQString("B"));
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
}

TEST_P(AWImport, Modus2LoeschtUndLegtNeuAn)
{
    // Under the user's lock, as the database layer deletes only so.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='anna'")
                            .arg(fs->tabelle(e_t_AWstoerungen), fs->spalte(e_t_AWstoerungen, e_as_b_lock),
                                 fs->spalte(e_t_AWstoerungen, e_as_s_aktuellanwender))));
    EXPECT_EQ(importiere(2, "2024;0012;N1;4711;Neu;;;;;;;;\n"), std::make_pair(1, 0));
    // The stored row is gone and the new fault exists only in memory, hence no row here and the id
    // -1 below.
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 0);
    CAWStoerung* s = geladen("4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_id(), -1);
    EXPECT_EQ(s->gib_string(e_as_s_stoer_ort), CQString("Neu"));
}

TEST_P(AWImport, Modus2OhneLoeschenKeinErsatz)
{
    // Another user holds the lock: the delete fails, no replacement is made.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='bert'")
                            .arg(fs->tabelle(e_t_AWstoerungen), fs->spalte(e_t_AWstoerungen, e_as_b_lock),
                                 fs->spalte(e_t_AWstoerungen, e_as_s_aktuellanwender))));
    EXPECT_EQ(importiere(2, "2024;0012;N1;4711;Neu;;;;;;;;\n"), std::make_pair(0, 1));
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);
    const CAWStoerung* s = geladen("4711");
    // Whether the fault is in memory after the failed delete is left open. If it is, it must not
    // carry the imported place.
    if (s) EXPECT_NE(s->gib_string(e_as_s_stoer_ort), CQString("Neu"));
}

TEST_P(AWImport, Modus3Bis5MischenMitDerGespeicherten)
{
    for (unsigned modus : {3u, 4u, 5u}) {
        // Clearing the list makes each mode start from the stored fault again instead of the
        // result of the mode before.
        CAWStoerung::loesche_alle_stoerungen();
        EXPECT_EQ(importiere(modus, "2024;0012;N1;4711;Dorf;;;;;;;;\n2024;0012;N1;4711;;ja;;;;;;;\n"),
                  std::make_pair(2, 0))
            << modus;
        CAWStoerung* s = geladen("4711");
        ASSERT_TRUE(s) << modus;
        EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
        // The id 50 shows that the stored fault was loaded and changed, not created anew. The
        // empty place in the second row leaves "Dorf" as it is.
        EXPECT_EQ(s->gib_id(), 50);
        EXPECT_EQ(s->gib_string(e_as_s_stoer_ort), CQString("Dorf"));
        EXPECT_TRUE(s->gib_bool(e_as_b_abgeschlossen));
    }
}

TEST_P(AWImport, LeereNummerUndLeererSchluesselteil)
{
    // Neither the network number nor the fault number is given, and the row is still taken over.
    // Year and company number are enough to find network 1, while the key of the fault keeps its
    // empty network number.
    EXPECT_EQ(importiere(0, "2024;0012;;;Feld;;;;;;;;\n"), std::make_pair(1, 0));
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    CAWStoerung* s = CAWStoerung::gib_stoerungsliste().front();
    EXPECT_EQ(s->gib_nummer(), CQString());
    EXPECT_EQ(s->gib_netz(), CAWNetze::suche_netz_id(1));
    EXPECT_EQ(s->gib_schluessel().gib_netz_nr(), CQString());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AWImport,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
