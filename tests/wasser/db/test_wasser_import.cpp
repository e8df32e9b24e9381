// The water fault import from a CSV file through the import description:
// rows into one fault with their damage locations and stages, values by
// column type, and the fault import modes against a database holding the
// stored fault 4711, on SQLite and MariaDB.
#include "tests/wasser/db/wasser_zwei_sitzungen.h"

#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "sektor/csektorimport.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cimportconfig.h"
#include "tests/sektor/sektor_alle_rechte.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Reads a fixture file from the source tree. A file that cannot be opened gives an empty string
// without a message, so it shows up later as wrong import counts.
std::string lies(const char* name)
{
    QFile f(QString::fromStdString(quellpfad(std::string("tests/wasser/db/daten/") + name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Looks for a part of a line, so tests need not know the full wording of a log entry.
bool protokoll_enthaelt(const CLogMitschnitt& log, const QString& text)
{
    for (const QString& z : log.zeilen)
        if (z.contains(text)) return true;
    return false;
}

// The import reads from two places: networks are looked up in the collections in memory, while the
// check for existing faults goes to the database. SetUp therefore prepares network 1 in both and
// fault 4711 in the database alone, so a test can tell whether a fault came from the file or was
// loaded.
class WasserImport : public WasserDbTest {
protected:
    void SetUp() override
    {
        WasserDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Saved after the skip check and written back in TearDown, since the session object is
        // shared by the whole process.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fvorher = setze_rechte_anfragen(std::make_shared<CSektorAlleRechte>());
        // The collections are static and may still hold objects. Faults point to their network, so
        // they are cleared while the networks are still there, here and in TearDown.
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        ASSERT_TRUE(fs->netz(1, 2024, "0012", "N1"));
        CWasserNetz* netz = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("0012"), CQString("N1"), 2024));
        netz->setze_id(1);
        // The stored fault 4711 of network 1.
        ASSERT_TRUE(fs->stoerung(50, 1, 2024, "4711"));
    }
    void TearDown() override
    {
        // Takes out the description that importiere installed under the same number 2, so that no
        // later test imports with paths from this test's directory.
        setze_sektor_importbeschreibung(2, nullptr);
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        setze_mode_stoerungs_import(0);
        // TearDown also runs after a SetUp that was skipped or failed, when fs may be empty.
        if (fs) setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        WasserDbTest::TearDown();
    }

    // The fixture's description with the data rows (after the fixture's
    // heading) given, or the fixture's own rows.
    std::pair<int, int> importiere(unsigned modus, const std::string* zeilen = nullptr)
    {
        setze_mode_stoerungs_import(modus);
        schreibe_datei(fverz.pfad("import.inf"), lies("wasser_import.inf"));
        std::string daten = lies("wasser_import.csv");
        if (zeilen) daten = daten.substr(0, daten.find('\n') + 1) + *zeilen;
        schreibe_datei(fverz.pfad("daten.csv"), daten);
        setze_sektor_importbeschreibung(2, std::make_unique<CImportConfig>(CQString(fverz.qpfad("import.inf")),
                                                                           CQString(fverz.qpfad("daten.csv")),
                                                                           nullptr));
        return db().importiere_excel(CQString("daten.csv"), nullptr, nullptr);
    }
    // Lets tests pass a literal, which converts to a string but not to a pointer to one. The
    // address taken is valid for the whole call.
    std::pair<int, int> importiere(unsigned modus, const std::string& zeilen) { return importiere(modus, &zeilen); }

    // Searches the faults in memory under the key of network 1 and does not read the database;
    // null if there is none with that number.
    static CWasserStoerung* geladen(const char* nummer)
    {
        return gib_wasserstoerung_zu_schluessel(CQString("N1"), CQString("0012"), 2024, CQString(nummer));
    }
    // Counts the damage locations for true and the supply stages for false.
    static size_t anzahl(const CWasserStoerung& s, bool schaeden)
    {
        return schaeden ? s.gib_schaeden().size() : s.gib_versorgungsstufen().size();
    }

    std::shared_ptr<CRechteAnfragen> fvorher;
    int fmodus = 0;
};

TEST_P(WasserImport, OhneZeilenNichts)
{
    // A file with nothing but its heading is no error: no row is counted on either side.
    EXPECT_EQ(importiere(0, std::string()), std::make_pair(0, 0));
    EXPECT_TRUE(CWasserStoerungen::gib_alle().empty());
}

TEST_P(WasserImport, DreiZeilenEineStoerungMitSchaedenUndStufen)
{
    CLogMitschnitt log;
    // The fourth row's network is not in memory.
    EXPECT_EQ(importiere(0), std::make_pair(3, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("für Störung 2 ist nicht im Arbeitsspeicher")))
        << log.zeilen.join('\n').toStdString();
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    CWasserStoerung* s = geladen("1");
    ASSERT_TRUE(s);
    // The import fills memory only; the fault has no database id until it is saved.
    EXPECT_EQ(s->gib_db_id(), -1);
    EXPECT_EQ(s->gib_netz(), CWasserNetze::gib_netz_zur_id(1));
    EXPECT_EQ(s->gib_int(e_ws_g_netzid), 1);
    // The operator number stays text and keeps its leading zeros.
    EXPECT_EQ(s->gib_string(e_ws_s_evunummer), CQString("0012"));
    EXPECT_EQ(s->gib_string(e_ws_s_stoer_ort), CQString("Kirche"));
    EXPECT_TRUE(s->gib_bool(e_ws_b_abgeschlossen));
    EXPECT_TRUE(s->ist_bearbeitbar());
    EXPECT_FALSE(s->gib_ersteller().isEmpty());
    // Date and time from two cells of one column.
    EXPECT_EQ(s->gib_zeit(e_ws_v_meld_zeit).gib_qdatetime(), QDateTime(QDate(2024, 4, 5), QTime(8, 15, 0)));
    // Rows 1 and 2 each keep a damage location; row 3 has none.
    ASSERT_EQ(anzahl(*s, true), 2u);
    // Damage locations and stages are numbered from 1 in the order of their rows.
    EXPECT_EQ(s->gib_schaden(1)->gib_string(e_wo_s_so), CQString("A1"));
    EXPECT_EQ(s->gib_schaden(2)->gib_string(e_wo_s_su), CQString("B2"));
    EXPECT_TRUE(s->gib_bool(e_ws_b_DVGWrelevant));
    // Row 1's stage (level 2, 1,5 minutes). Row 3's level 0 is ignored: its
    // stage keeps level 1 and the report time as its start.
    ASSERT_EQ(anzahl(*s, false), 2u);
    CWasserVersorgungsstufen* stufe = s->gib_vustufe(1);
    EXPECT_EQ(stufe->gib_uint(e_wv_i_lv), 2u);
    // The file's decimal comma has to be read as such: 1,5 must give 1.5, not 1 or 15.
    EXPECT_FLOAT_EQ(static_cast<float>(stufe->gib_double(e_wv_d_lvmin)), 1.5f);
    EXPECT_EQ(s->gib_vustufe(2)->gib_uint(e_wv_i_lv), 1u);
    EXPECT_EQ(s->gib_vustufe(2)->gib_zeit(e_wv_v_tva).gib_qdatetime(), QDateTime(QDate(2024, 4, 5), QTime(8, 15, 0)));
    EXPECT_EQ(s->gib_string(e_ws_s_re), CQString("1"));
    // A network column and an unknown identifier are not written.
    EXPECT_NE(CWasserNetze::gib_netz_zur_id(1)->gib_netzname(), CQString("Umbenannt"));
}

TEST_P(WasserImport, ZeileMitUnlesbarerZeitBleibtGanzDraussen)
{
    CLogMitschnitt log;
    // Row 3 would add a damage location and change the place of fault 1,
    // row 4 would make fault 2: both have a date no one can read.
    EXPECT_EQ(importiere(0, "2024;0012;N1;1;Markt;;;05.04.2024;;A1;;;;;\n"
                            "2024;0012;N1;1;Kirche;;;31.13.2024;;B2;;;;;\n"
                            "2024;0012;N1;2;Feld;;;;25:99;;;;;;\n"),
              std::make_pair(1, 2));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Fehler beim Auswerten aus Exceldatei")));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Zeile 3 der Datei daten.csv wird nicht importiert")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Zeile 4 der Datei")));
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    CWasserStoerung* s = geladen("1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_string(e_ws_s_stoer_ort), CQString("Markt"));
    ASSERT_EQ(anzahl(*s, true), 1u);
    EXPECT_EQ(s->gib_schaden(1)->gib_string(e_wo_s_so), CQString("A1"));
    // Row 2 gives a date without a time, so just the date is compared.
    EXPECT_EQ(s->gib_zeit(e_ws_v_meld_zeit).gib_qdatetime().date(), QDate(2024, 4, 5));
    EXPECT_FALSE(geladen("2"));
    // A later row of fault 1 goes on from row 2's state.
    EXPECT_EQ(importiere(0, "2024;0012;N1;1;;;;05.04.2024;;A1;;;;;\n2024;0012;N1;1;;;;;;C3;;;;;\n"),
              std::make_pair(2, 0));
}

TEST_P(WasserImport, JaNeinNachText)
{
    // Yes is X or x, Ja or ja, and 1. Other spellings, even JA and true, give no, and they do so
    // without an error: the row still counts as imported.
    const struct {
        const char* wert;
        bool ja;
    } faelle[] = {{"X", true}, {"x", true}, {"Ja", true}, {"ja", true}, {"1", true},
                  {"JA", false}, {"true", false}, {"0", false}};
    std::string zeilen;
    for (size_t i = 0; i < std::size(faelle); ++i)
        zeilen += "2024;0012;N1;J" + std::to_string(i) + ";;" + faelle[i].wert + ";;;;;;;;;\n";
    EXPECT_EQ(importiere(0, zeilen).first, static_cast<int>(std::size(faelle)));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        CWasserStoerung* s = geladen(("J" + std::to_string(i)).c_str());
        ASSERT_TRUE(s) << i;
        EXPECT_EQ(s->gib_bool(e_ws_b_abgeschlossen), faelle[i].ja) << faelle[i].wert;
    }
}

TEST_P(WasserImport, Modus0UeberliestVorhandene)
{
    CLogMitschnitt log;
    // 4711 is already stored for network 1, so the row is passed over and the stored fault is not
    // loaded either.
    EXPECT_EQ(importiere(0, "2024;0012;N1;4711;A;;;;;;;;;;\n"), std::make_pair(0, 1));
    EXPECT_FALSE(geladen("4711"));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("bereits in DB vorhanden")));
}

TEST_P(WasserImport, Modus1VergibtFreieNummerMitZ)
{
    ASSERT_TRUE(fs->stoerung(51, 1, 2024, "Z4711"));
    // A Z is put in front until the number is free in the database: 4711 and Z4711 are taken, so
    // it becomes ZZ4711. The second row takes the same path, meets the fault the first row made
    // and overwrites its place A with B, hence two rows but one fault.
    EXPECT_EQ(importiere(1, "2024;0012;N1;4711;A;;;;;;;;;;\n2024;0012;N1;4711;B;;;;;;;;;;\n"), std::make_pair(2, 0));
    CWasserStoerung* s = geladen("ZZ4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_string(e_ws_s_stoer_ort), CQString("B"));
    EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
}

TEST_P(WasserImport, Modus1OhneFreieNummerUeberliest)
{
    // MariaDB keeps the 40 characters of the number column only.
    if (GetParam() == CSektorZweiSitzungen::MariaDB) GTEST_SKIP() << "Nummern über 40 Zeichen";
    const std::string lang(100, '7');
    ASSERT_TRUE(fs->stoerung(52, 1, 2024, QString::fromStdString(lang)));
    // With the long number and its Z form both taken, the import gives up instead of adding
    // further Zs as it does for 4711. The row is counted as passed over and creates no fault.
    ASSERT_TRUE(fs->stoerung(53, 1, 2024, QString::fromStdString("Z" + lang)));
    CLogMitschnitt log;
    EXPECT_EQ(importiere(1, "2024;0012;N1;" + lang + ";A;;;;;;;;;;\n"), std::make_pair(0, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Störung wird nicht importiert")));
    EXPECT_TRUE(CWasserStoerungen::gib_alle().empty());
}

TEST_P(WasserImport, Modus2LoeschtUndLegtNeuAn)
{
    // Under the user's lock, as the database layer deletes only so.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='%4'")
                            .arg(fs->tabelle(e_t_wasserstoerungen), fs->spalte(e_t_wasserstoerungen, e_ws_b_lock),
                                 fs->spalte(e_t_wasserstoerungen, e_ws_s_aktuellanwender),
                                 QString(CWasserDataBase::gib_anwender()))));
    EXPECT_EQ(importiere(2, "2024;0012;N1;4711;Neu;;;;;;;;;;\n"), std::make_pair(1, 0));
    // The stored row is deleted during the import itself, while its successor exists in memory
    // only, with id -1. Until that one is saved the database holds no fault 4711.
    EXPECT_EQ(fs->zaehle(e_t_wasserstoerungen), 0);
    CWasserStoerung* s = geladen("4711");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_db_id(), -1);
    EXPECT_EQ(s->gib_string(e_ws_s_stoer_ort), CQString("Neu"));
}

TEST_P(WasserImport, Modus3Bis5MischenSchaedenDerReiheNach)
{
    for (unsigned modus : {3u, 4u, 5u}) {
        // Each mode has to start from the stored fault and not from the one the previous mode
        // merged in memory.
        CWasserStoerungen::loesche_alle_stoerungen();
        // The second row leaves the place empty and sets the yes/no column. Dorf must survive the
        // empty cell, and the fault has to end up with values from both rows.
        EXPECT_EQ(importiere(modus, "2024;0012;N1;4711;Dorf;;;;;S1;;;;;\n"
                                    "2024;0012;N1;4711;;ja;;;;S2;;;;;\n"),
                  std::make_pair(2, 0))
            << modus;
        CWasserStoerung* s = geladen("4711");
        ASSERT_TRUE(s) << modus;
        EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
        // Id 50 shows that the stored fault was loaded and merged into, where mode 2 would leave a
        // new one with -1.
        EXPECT_EQ(s->gib_db_id(), 50);
        EXPECT_EQ(s->gib_string(e_ws_s_stoer_ort), CQString("Dorf"));
        EXPECT_TRUE(s->gib_bool(e_ws_b_abgeschlossen));
        ASSERT_EQ(anzahl(*s, true), 2u) << modus;
        EXPECT_EQ(s->gib_schaden(1)->gib_string(e_wo_s_so), CQString("S1"));
        EXPECT_EQ(s->gib_schaden(2)->gib_string(e_wo_s_so), CQString("S2"));
    }
}

TEST_P(WasserImport, LeereNummerGibtStoerungOhneNummer)
{
    // A missing number does not reject the row; the fault is created and its number stays empty.
    EXPECT_EQ(importiere(0, "2024;0012;N1;;Feld;;;;;;;;;;\n"), std::make_pair(1, 0));
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    EXPECT_EQ(CWasserStoerungen::gib_alle().front()->gib_nummer(), CQString());
}

// Runs the cases above for the database parameter, which Modus1OhneFreieNummerUeberliest reads
// through GetParam to leave out MariaDB.
WASSER_DB_TESTS(WasserImport);

}  // namespace
}  // namespace orvesta::test
