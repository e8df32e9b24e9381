// The gas fault import from a CSV file through the import description, per
// fault import mode, against a database holding a stored fault.
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include "gas/db/gas_importbeschreibung.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cimportconfig.h"
#include "users/rechte/caclright.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Imports gas faults from CSV text and checks, for each import mode, what becomes of a fault that
// is already stored. In the description used here each line ties a CSV heading to a column. A test
// writes both files, installs the description, runs the import and gets back the numbers of
// imported and skipped rows. Imported faults are then looked up in memory, where they stay without
// being written to the database. Mode, description, rights and the lists of nets and faults are
// shared by the whole process, so they are set up before each test and cleared after it.
const char* kBeschreibung =
    "Jahr;e_gn_i_jahr\nEVU;e_gn_s_evunr\nNetz;e_gn_s_netz_nr\nNr;e_gs_s_nummer\nOrt;e_go_s_so\nUnter;e_go_s_su\n"
    "Stoerort;e_gs_s_stoer_ort\n";

class GasImport : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        // An ASSERT or a skip leaves just the base class's function, so its outcome has to be
        // checked here before the setup goes on.
        if (HasFatalFailure() || IsSkipped()) return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fvorher = setze_rechte_anfragen(std::make_shared<CGasAlleRechte>());
        ASSERT_TRUE(fdb->netz(1, 2024, "0012", "N1", "2"));
        // The import looks for the net in memory, not in the table, so it is also built as an
        // object with the same key and id as the row. The list of nets keeps it, and TearDown
        // clears that list.
        CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("0012"), CQString("N1"), 2024));
        netz->setze_id(1);
        // The stored fault 4711 of net 1 with two damages.
        ASSERT_TRUE(fdb->stoerung(50, 1, 2024, "0012", "4711"));
        ASSERT_TRUE(fdb->fuege_ein(e_t_gasschadensort, {{e_go_r_id, 1}, {e_go_g_stid, 50}, {e_go_s_so, QStringLiteral("alt1")}}));
        ASSERT_TRUE(fdb->fuege_ein(e_t_gasschadensort, {{e_go_r_id, 2}, {e_go_g_stid, 50}, {e_go_s_so, QStringLiteral("alt2")}}));
    }
    void TearDown() override
    {
        // What is reset here is process-wide; a leftover fault or mode would change the results of
        // the next test. The base class goes last because it is the counterpart of the call that
        // came first in SetUp.
        setze_gas_importbeschreibung(nullptr);
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        setze_mode_stoerungs_import(0);
        setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        GasAbfrageTest::TearDown();
    }

    // Runs one import and returns the pair (imported, skipped), counted in rows and not in faults.
    // Both files are written anew on each call, and the description has to be installed before the
    // import starts.
    std::pair<int, int> importiere(unsigned modus, const std::string& zeilen)
    {
        setze_mode_stoerungs_import(modus);
        schreibe_datei(fverz.pfad("import.inf"), kBeschreibung);
        schreibe_datei(fverz.pfad("daten.csv"), "Jahr;EVU;Netz;Nr;Ort;Unter;Stoerort\n" + zeilen);
        setze_gas_importbeschreibung(std::make_unique<CImportConfig>(
            CQString(fverz.qpfad("import.inf")), CQString(fverz.qpfad("daten.csv")), nullptr));
        return db().importiere_excel(CQString("daten.csv"), nullptr, CQString());
    }

    // Searches the faults in memory by net, operator, year and number, and gives null if the
    // import did not load one.
    static CGasStoerung* geladen(const char* nummer)
    {
        return CGasStoerung::gib_stoerung(CQString("N1"), CQString("0012"), 2024, CQString(nummer));
    }

    // The rights object that was active before the test, put back in TearDown.
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(GasImport, NeueStoerungAusZweiZeilenMitZweiSchaeden)
{
    // Rows with the same fault number go into one fault. Rows 1 and 2 both carry number 1 and make
    // one fault with two damages, yet count as two imported rows.
    const auto [importiert, uebersprungen] =
        importiere(0, "2024;0012;N1;1;A;;Markt\n2024;0012;N1;1;;B;\n2024;0012;N9;2;A;;\n");
    EXPECT_EQ(importiert, 2);
    // The net of the third row is not in memory.
    EXPECT_EQ(uebersprungen, 1);
    CGasStoerung* s = geladen("1");
    ASSERT_TRUE(s);
    // The id -1 shows that the fault exists in memory but has no row yet.
    EXPECT_EQ(s->gib_id(), -1);
    // The second row leaves this field empty and must not wipe the value from the first.
    EXPECT_EQ(s->gib_string(e_gs_s_stoer_ort).toStdString(), "Markt");
    ASSERT_EQ(s->gib_schaeden().size(), 2u);
    // Damages are numbered from 1, so 2 is the one from the second row.
    EXPECT_EQ(s->gib_schaden(2)->gib_string(e_go_s_su).toStdString(), "B");
}

TEST_P(GasImport, BeschreibungAusDerEinstellung)
{
    registriere_anwendung_einstellungen();
    // The setting outlives the test, so its value is kept and restored at the end.
    const CQString vorher = gib_text_einstellung("/Orvesta/KonfigGasimport");
    schreibe_datei(fverz.pfad("import.inf"), kBeschreibung);
    schreibe_datei(fverz.pfad("daten.csv"), "Jahr;EVU;Netz;Nr;Ort;Unter;Stoerort\n2024;0012;N1;7;A;;\n");

    // An empty path makes loading fail, and no description is installed.
    setze_einstellung_wert("/Orvesta/KonfigGasimport", std::string());
    EXPECT_FALSE(lade_gas_importbeschreibung(fverz.qpfad("daten.csv"), nullptr));
    EXPECT_EQ(gib_gas_importbeschreibung(), nullptr);

    setze_einstellung_wert("/Orvesta/KonfigGasimport", fverz.qpfad("import.inf").toStdString());
    ASSERT_TRUE(lade_gas_importbeschreibung(fverz.qpfad("daten.csv"), nullptr));
    // Kept to compare the address later: the same pointer shows that a failed load leaves the
    // installed description alone.
    CImportConfig* geladene = gib_gas_importbeschreibung();
    ASSERT_NE(geladene, nullptr);
    EXPECT_EQ(db().importiere_excel(CQString("daten.csv"), nullptr, CQString()), std::make_pair(1, 0));
    EXPECT_TRUE(geladen("7"));

    // Without a setting the current description stays.
    setze_einstellung_wert("/Orvesta/KonfigGasimport", std::string());
    EXPECT_FALSE(lade_gas_importbeschreibung(fverz.qpfad("daten.csv"), nullptr));
    EXPECT_EQ(gib_gas_importbeschreibung(), geladene);
    setze_einstellung_wert("/Orvesta/KonfigGasimport", vorher);
}

TEST_P(GasImport, Modus0UeberliestVorhandene)
{
    // In mode 0 a row whose fault is already in the database is skipped, and the fault is not
    // loaded into memory either.
    EXPECT_EQ(importiere(0, "2024;0012;N1;4711;A;;\n"), std::make_pair(0, 1));
    EXPECT_FALSE(geladen("4711"));
}

TEST_P(GasImport, Modus1VergibtFreieNummerMitZ)
{
    // With Z4711 taken as well, the search goes from 4711 over Z4711 to ZZ4711. The second row
    // with 4711 must join that new fault and not start another, hence two damages.
    ASSERT_TRUE(fdb->stoerung(51, 1, 2024, "0012", "Z4711"));
    EXPECT_EQ(importiere(1, "2024;0012;N1;4711;A;;\n2024;0012;N1;4711;C;;\n"), std::make_pair(2, 0));
    CGasStoerung* s = geladen("ZZ4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_schaeden().size(), 2u);
}

TEST_P(GasImport, Modus1GibtNach100ZeichenAuf)
{
    // The description declares 40 characters for the number; only SQLite
    // stores longer texts.
    if (GetParam() != CGasAbfrageDatenbank::SQLite) GTEST_SKIP() << "Nummernspalte nur 40 Zeichen breit";
    // The number has 99 characters and is taken, and so is the one with a Z in front, which has
    // 100. The next try would need 101, so the row is skipped.
    const std::string nummer(99, '9');
    ASSERT_TRUE(fdb->stoerung(60, 1, 2024, "0012", nummer.c_str()));
    ASSERT_TRUE(fdb->stoerung(61, 1, 2024, "0012", ("Z" + nummer).c_str()));
    EXPECT_EQ(importiere(1, "2024;0012;N1;" + nummer + ";A;;\n"), std::make_pair(0, 1));
}

TEST_P(GasImport, Modus2LoeschtUndLegtNeuAn)
{
    // Mode 2 removes the stored fault and its two damages, then builds a new one in memory. Both
    // tables are therefore empty, and the new fault has id -1 and just the damage from the CSV
    // row.
    EXPECT_EQ(importiere(2, "2024;0012;N1;4711;A;;\n"), std::make_pair(1, 0));
    EXPECT_EQ(fdb->zaehle(e_t_gasstoerungen), 0);
    EXPECT_EQ(fdb->zaehle(e_t_gasschadensort), 0);
    CGasStoerung* s = geladen("4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_id(), -1);
    EXPECT_EQ(s->gib_schaeden().size(), 1u);
}

TEST_P(GasImport, Modus3MischtSchaedenDerReiheNach)
{
    // Mode 3 keeps the stored fault with its id 50. The rows are matched to its damages in order:
    // n1 replaces alt1, n2 replaces alt2, and n3 has no partner and is added as the third.
    EXPECT_EQ(importiere(3, "2024;0012;N1;4711;n1;;\n2024;0012;N1;4711;n2;;\n2024;0012;N1;4711;n3;;\n"),
              std::make_pair(3, 0));
    CGasStoerung* s = geladen("4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_id(), 50);
    ASSERT_EQ(s->gib_schaeden().size(), 3u);
    EXPECT_EQ(s->gib_schaden(1)->gib_string(e_go_s_so).toStdString(), "n1");
    EXPECT_EQ(s->gib_schaden(2)->gib_string(e_go_s_so).toStdString(), "n2");
    EXPECT_EQ(s->gib_schaden(3)->gib_string(e_go_s_so).toStdString(), "n3");
}

// Runs each import case on both databases.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasImport,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB), gas_abfrage_art_name);

}  // namespace
