// The damage Excel import over a five-sheet workbook written through the
// workbook layer: networks, new and updated damages with their blocks,
// manufacturers, empty cells, unmarked sheets, codes that are not found;
// on SQLite and on the MariaDB test server.
#include "damage/schaden_excel_import.h"

#include "tests/damage/schaden_austausch_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/vdncodes.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {


// Cells by (row, column) as texts.
using CZellen = std::map<std::pair<int, int>, QString>;

// Each test fills the sheets as cell maps in fblaetter, and importiere turns them into a real
// workbook file, runs the import over it and keeps its error flag. The import looks codes up in
// global catalogues, so SetUp replaces these with small known ones and TearDown puts the former
// entries back.
class SchadenExcelImport : public schaden_test::AustauschTest {
protected:
    void SetUp() override
    {
        AustauschTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before anything builds on the database.
        if (IsSkipped() || HasFatalFailure()) return;
        // Damage locations are found by sheet name plus cell text: "Leistungsschalter" on sheet
        // UW-SST becomes "UW-SST Leistungsschalter" and so code 1a. "KA Muffe" is left out on
        // purpose, for the test of codes that are not found.
        katalog("AnlageSchadensort", {{"1a", "UW-SST Leistungsschalter"}, {"3b", "KA Kabel"}, {"4d", "FL Mast"}});
        katalog("Schaeden", {{"0", "nein"}, {"1", "ja"}});
        katalog("Schadensanlass", {{"A1", "Inspektion"}, {"A2", "Störung"}});
        katalog("Betriebsbedingungen", {{"B1", "Normalbetrieb"}});
        katalog("Konstruktionstyp", {{"K1", "Freiluft"}, {"K2", "Innenraum", "EV"}});
        katalog("Sternpunktbehandlung", {{"1", "isoliert"}, {"2", "kompensiert"}});
        katalog("Netzart", {{"0", "Freileitungsnetz"}, {"2", "Kabelnetz"}});
        // The mark "Bearbeiter" stands in cell (1, 1) and the data begin in row 3. The sheet names
        // no year: the import makes this one row into a network for each year it finds in the
        // damage dates.
        fblaetter[QStringLiteral("Netze")] = {{{1, 1}, QStringLiteral("Bearbeiter")},
                                              {{3, 1}, QStringLiteral("hans")},
                                              {{3, 2}, QStringLiteral("10042")},
                                              {{3, 3}, QStringLiteral("1")},
                                              {{3, 4}, QStringLiteral("20")},
                                              {{3, 6}, QStringLiteral("geerdet, kompensiert")},
                                              {{3, 7}, QStringLiteral("Kabelnetz")}};
        // The trailing blanks are deliberate: the sheets must count as marked in spite of them,
        // whereas the lower-case "bearbeiter" of a later test must not.
        for (const char* b : {"UW-SST", "NST", "KA", "FL"})
            fblaetter[QString::fromLatin1(b)] = {{{1, 1}, QStringLiteral("Bearbeiter  ")},
                                                 {{2, 5}, QStringLiteral("Datum")}};
    }
    void TearDown() override
    {
        // Entries go back in the order they were saved, so a test may replace a catalogue only
        // once. A second katalog call for the same name would save the first replacement and bring
        // that back last. After an early return from SetUp the list is empty and nothing happens
        // here.
        for (auto& [basis, eintraege] : falte_kataloge) basis->setze_eintraege(eintraege);
        AustauschTest::TearDown();
    }

    // Swaps the whole content of a catalogue. Each entry needs a code and a short text; a third
    // text is optional and becomes fvater. The assertion for an unknown name ends only this
    // helper, and the caller goes on.
    void katalog(const char* name, const std::vector<std::vector<const char*>>& eintraege)
    {
        CInfoBasis* basis = finde_infobasis(CQString(name));
        ASSERT_NE(basis, nullptr) << name;
        // The old entries must be saved before setze_eintraege below overwrites them.
        falte_kataloge.emplace_back(basis, basis->gib_eintraege());
        CInfoEintraege neu;
        for (const auto& e : eintraege) {
            CInfoEintrag eintrag;
            eintrag.fcode = CQString(e[0]);
            eintrag.fkurztext = CQString(e[1]);
            if (e.size() > 2) eintrag.fvater = CQString(e[2]);
            neu.push_back(eintrag);
        }
        basis->setze_eintraege(neu);
    }
    // One damage row of the sheet: editor, network 10042/1, number, date.
    void zeile(const QString& blatt, int r, const char* nummer, const CZellen& weitere = {})
    {
        // The index operator creates a sheet that is not there yet, and a second call for the same
        // sheet adds to its cells.
        CZellen& z = fblaetter[blatt];
        z[{r, 1}] = QStringLiteral("hans");
        z[{r, 2}] = QStringLiteral("10042");
        z[{r, 3}] = QStringLiteral("1");
        z[{r, 4}] = QString::fromLatin1(nummer);
        z[{r, 5}] = QStringLiteral("05.03.2021");
        // The further cells come last so that they can override the defaults above, as {3, 3} =
        // "9" does for damage F-1. Their positions are absolute, so their row has to agree with r.
        for (const auto& [pos, text] : weitere) z[pos] = text;
    }
    // Writes the workbook and runs the import over it; the summary.
    CQString importiere()
    {
        std::vector<CQExcelDatei::CBlatt> blaetter;
        // The map hands out the sheets sorted by name, FL first and UW-SST last. The report still
        // lists UW-SST, NST, KA, FL, so its order does not come from the workbook.
        for (const auto& [name, zellen] : fblaetter) {
            CQExcelDatei::CBlatt b;
            b.name = name;
            // Every value is written as a text cell, numbers and dates too, so the import has to
            // convert them itself.
            for (const auto& [pos, text] : zellen) b.zellen[pos].wert = QVariant(text);
            blaetter.push_back(b);
        }
        const QString pfad = fverz.qpfad(QStringLiteral("schaeden.xlsx"));
        QString fehler;
        // Only EXPECT checks are possible in this function, because the fatal ASSERT forms need a
        // function returning void.
        EXPECT_TRUE(CQExcelDatei::schreibe_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
        CQExcel excel(false, false, false);
        EXPECT_FALSE(excel.hat_fehler());
        EXPECT_TRUE(excel.oeffne_mappe(CQString(pfad), CQString()));
        CSchadenExcelImport import(excel);
        const CQString bericht = import.importiere();
        // The flag is copied into the fixture because the import object ends with this call.
        ffehler = import.gib_fehler();
        return bericht;
    }
    // The rows of the SELECT, each as its values joined by "|" (NULL as "").
    QStringList zeilen_text(const QString& select) const
    {
        QStringList ergebnis;
        // Each row is taken as a copy since its values are changed below. A stored text "NULL"
        // could not be told from a real null afterwards.
        for (QStringList z : zeilen(select)) {
            for (QString& w : z)
                if (w == QLatin1String("NULL")) w.clear();
            ergebnis << z.join(QLatin1Char('|'));
        }
        return ergebnis;
    }
    // Gives null for an empty list. The tests use the result without checking it, so they first
    // assert that exactly one damage is loaded.
    static const CSchaden* erster() { return CSchaeden::gib_liste().empty() ? nullptr : CSchaeden::gib_liste().front(); }

    // Sheet name to cells. What SetUp puts in is the base that the tests add to or overwrite
    // before calling importiere.
    std::map<QString, CZellen> fblaetter;
    // The replaced catalogues with their former entries, kept for TearDown.
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> falte_kataloge;
    // Whether the last import reported an error; it means something only after importiere.
    bool ffehler = false;
};

// One fully filled row is followed from the cells through the loaded record to the stored rows, so
// a shifted column shows up as a wrong or missing value.
TEST_P(SchadenExcelImport, NetzUndNeuerSchaden)
{
    // Column 25 decides how the component columns are read: location 1a belongs to plant 1, whose
    // build year is the 1995 in column 27. The 1999 in column 34 is there as a decoy and must not
    // reach the record.
    zeile(QStringLiteral("UW-SST"), 3, "S-1",
          {{{3, 6}, QStringLiteral("K-1")},
           {{3, 7}, QStringLiteral("UW Nord")},
           {{3, 8}, QStringLiteral("ABB")},
           {{3, 10}, QStringLiteral("3")},
           {{3, 13}, QStringLiteral("Inspektion")},
           {{3, 17}, QStringLiteral("Folge")},
           {{3, 19}, QStringLiteral("01.02.2020")},
           {{3, 23}, QStringLiteral("1234.5")},
           {{3, 25}, QStringLiteral("Leistungsschalter")},
           {{3, 27}, QStringLiteral("1995")},
           {{3, 28}, QStringLiteral("Freiluft")},
           {{3, 31}, QStringLiteral("Siemens")},
           {{3, 34}, QStringLiteral("1999")},
           {{3, 51}, QStringLiteral("ja")},
           {{3, 52}, QStringLiteral("Normalbetrieb")},
           {{3, 54}, QStringLiteral("2.5")},
           {{3, 56}, QStringLiteral("Mast\nneu")}});
    // The capture has to exist before the import runs; its lines are shown if the error flag is
    // set unexpectedly.
    orvesta::test::CLogMitschnitt log;
    const CQString bericht = importiere();
    // Marked sheets without damage rows are reported too, with a count of 0.
    EXPECT_EQ(QString(bericht), QStringLiteral("Jahre Excel: 1\nNetze aus Excel: 1\nSchäden UW-SST aus Excel: 1\n"
                                               "Schäden NST aus Excel: 0\nSchäden KA aus Excel: 0\n"
                                               "Schäden FL aus Excel: 0\n"));
    EXPECT_FALSE(ffehler) << log.zeilen.join(QLatin1Char('\n')).toStdString();

    // The year 2021 comes from the damage date 05.03.2021. The 2 fits the voltage 20 in column 4,
    // which lies between 12.5 and 24, both of group 2 in the last test.
    const CSchluessel k = schluessel(2021, "10042", "1", 2);
    const auto netz = gib_netz_zu_schluessel(k);
    ASSERT_TRUE(netz);
    EXPECT_EQ(QString(netz->gib_userersteaenderung()), QStringLiteral("hans"));
    EXPECT_EQ(netz->gib_schema(), 1u);
    // The cell reads "geerdet, kompensiert". The first word has no catalogue entry, the second is
    // the entry with code 2, so the text must be searched word by word.
    EXPECT_EQ(static_cast<int>(netz->gib_schluessel_wert().sternpunkt), 2) << "whole-word search after , -> x";
    EXPECT_EQ(netz->gib_schluessel_wert().netzart, gib_vdn_netzart("2"));

    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    const CSchaden* s = erster();
    EXPECT_EQ(QString(s->gib_nummer()), QStringLiteral("S-1"));
    EXPECT_GT(s->gib_id(), 0);
    EXPECT_EQ(QString(s->gib_ersteller()), QStringLiteral("hans"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_seort)), QStringLiteral("1a"));
    EXPECT_EQ(s->gib_anlagennummer(), 1);
    EXPECT_EQ(QString(s->gib_string(e_d_s_anl_hersteller)), QStringLiteral("ABB"));
    EXPECT_EQ(s->gib_uint(e_d_i_anl_anzltgfeld), 3u);
    EXPECT_EQ(QString(s->gib_string(e_d_s_sanlass)), QStringLiteral("A1"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_folgeereignis)), QStringLiteral("Folge"));
    // The cell gives only a day, so the time of day is midnight.
    EXPECT_EQ(s->gib_zeit(e_d_v_zeitletztemassn).gib_datum_zeit_text(true, true, false), "01.02.2020 00:00:00");
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_massnkosten), 1234.5);
    EXPECT_EQ(s->gib_uint(e_d_i_so_baujahr), 1995u) << "the columns of plant 1, not those of 2 and 3";
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_konst)), QStringLiteral("K1"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_hersteller)), QStringLiteral("Siemens"));
    // "ja" becomes code 1, and with it the attributes behind column 51 are read, here operation B1
    // and a duration of 2.5.
    EXPECT_EQ(QString(s->gib_string(e_d_s_ist_stoerung)), QStringLiteral("1"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_betrieb)), QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_dauer), 2.5);
    EXPECT_EQ(QString(s->gib_bemerkungen()), QStringLiteral("Mast\nneu"));
    EXPECT_TRUE(s->ist_gesperrt());

    // Stored and released; both manufacturers entered with their kind.
    EXPECT_EQ(zeilen_text(QStringLiteral("SELECT nr, so_baujahr, seort, sperre FROM ux_schaeden")),
              QStringList{QStringLiteral("S-1|1995|1a|")});
    // ABB from column 8 is flagged under uw and Siemens from column 31 under uw_ls. The flag that
    // is not set is null and appears as an empty text between the bars.
    EXPECT_EQ(zeilen_text(QStringLiteral("SELECT hersteller, uw, uw_ls FROM ux_schaden_hersteller ORDER BY hersteller")),
              (QStringList{QStringLiteral("ABB|1|"), QStringLiteral("Siemens||1")}));
}

// Two rows with the same number have to end in one damage, the second row changing the first. The
// values are chosen so that a kept, an overwritten and a cleared field can be told apart.
TEST_P(SchadenExcelImport, ZweiteZeileAendertLeereZellenNichts)
{
    const QString uw = QStringLiteral("UW-SST");
    zeile(uw, 3, "S-1",
          {{{3, 23}, QStringLiteral("100")},
           {{3, 25}, QStringLiteral("Leistungsschalter")},
           {{3, 27}, QStringLiteral("1995")},
           {{3, 51}, QStringLiteral("ja")},
           {{3, 52}, QStringLiteral("Normalbetrieb")},
           {{3, 56}, QStringLiteral("alt")}});
    // The same number again: empty number cells keep the values, a code
    // "0" keeps the fault attributes, an empty remarks cell clears them.
    zeile(uw, 4, "S-1", {{{4, 25}, QStringLiteral("Leistungsschalter")}, {{4, 10}, QStringLiteral("x")},
                         {{4, 51}, QStringLiteral("nein")}, {{4, 52}, QStringLiteral("unbekannt")}});
    const CQString bericht = importiere();
    // The report counts the rows that were read, not the different damages: 2 here, although the
    // list holds one.
    EXPECT_TRUE(bericht.contains(QStringLiteral("Schäden UW-SST aus Excel: 2")));
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    const CSchaden* s = erster();
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_massnkosten), 100.0);
    EXPECT_EQ(s->gib_uint(e_d_i_so_baujahr), 1995u);
    // The "x" in column 10 is not an empty cell, so it does not keep the old value as the empty
    // cost and year cells do.
    EXPECT_EQ(s->gib_uint(e_d_i_anl_anzltgfeld), 0u) << "a text that is no number gives 0";
    EXPECT_EQ(QString(s->gib_string(e_d_s_ist_stoerung)), QStringLiteral("0"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_betrieb)), QStringLiteral("B1")) << "not read after code 0";
    EXPECT_TRUE(s->gib_bemerkungen().isEmpty());
    EXPECT_FALSE(ffehler) << "column 52 is not read";
    // The second row must update the stored record, so there is still a single row in the table.
    EXPECT_EQ(zeilen_text(QStringLiteral("SELECT nr, so_baujahr FROM ux_schaeden")), QStringList{QStringLiteral("S-1|1995")});
}

TEST_P(SchadenExcelImport, UnmarkiertesBlattUndFehlendeWerte)
{
    // NST is not marked but gives its year; KA's location has no code; FL's
    // network is not in "Netze".
    fblaetter[QStringLiteral("NST")][{1, 1}] = QStringLiteral("bearbeiter");
    zeile(QStringLiteral("NST"), 3, "N-1");
    // This has to follow zeile, which has just written its default date of 2021 into the same
    // cell.
    fblaetter[QStringLiteral("NST")][{3, 5}] = QStringLiteral("01.01.2020");
    zeile(QStringLiteral("KA"), 3, "K-1", {{{3, 21}, QStringLiteral("Muffe")}});
    // Number 10042 with 9 instead of 1 matches no row of "Netze", so the damage has no network to
    // belong to.
    zeile(QStringLiteral("FL"), 3, "F-1", {{{3, 3}, QStringLiteral("9")}});
    zeile(QStringLiteral("FL"), 4, "F-2", {{{4, 5}, QStringLiteral("gestern")}});
    orvesta::test::CLogMitschnitt log;
    const CQString bericht = importiere();
    // The years are 2020 from the unmarked NST sheet and 2021 from KA and FL. The single row of
    // "Netze" yields one network for each of them, hence 2.
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Jahre Excel: 2\nNetze aus Excel: 2\n"))) << QString(bericht).toStdString();
    EXPECT_FALSE(bericht.contains(QStringLiteral("NST")));
    // A location without a code sets the error flag but does not drop the damage; it is counted
    // and stays in the list.
    EXPECT_TRUE(bericht.contains(QStringLiteral("Schäden KA aus Excel: 1")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("Schäden FL aus Excel: 0")));
    EXPECT_TRUE(ffehler);
    const QString alle = log.zeilen.join(QLatin1Char('\n'));
    // The escape \x3f is a question mark. Written out, two question marks before the apostrophe
    // would form a trigraph, which compilers following older C++ standards replace by another
    // character.
    for (const char* text : {"Tabelle 'KA' Zeile 3 Spalte 21 '?\x3f?': Keine Kennziffer für 'KA Muffe' gefunden!",
                             "Blatt 'FL' Zeile 3 Netzschlüssel ist unvollständig",
                             "Blatt 'FL' Zeile 4 Spalte 'Datum des Schadens' falsches Format für Datum: 'gestern'",
                             "Blatt 'FL' Zeile 4 Spalte 5 falsches Format für Datum: 'gestern'"})
        EXPECT_TRUE(alle.contains(QString::fromUtf8(text))) << text << "\n" << alle.toStdString();
    // Only K-1 is left: N-1 stands on the unmarked sheet, F-1 has no network and F-2 has no
    // readable date.
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    EXPECT_EQ(erster()->gib_anlagennummer(), 99999999) << "no component columns without a location";
}

TEST_P(SchadenExcelImport, OhneDatumKeineJahreUndKeineNetze)
{
    zeile(QStringLiteral("UW-SST"), 3, "S-1", {{{3, 5}, QString()}});
    // The cell ends up as "x" and not empty. Without a readable date there is no year, and without
    // a year the row in "Netze" gives no network either.
    fblaetter[QStringLiteral("UW-SST")][{3, 5}] = QStringLiteral("x");
    const CQString bericht = importiere();
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Jahre Excel: 0\nNetze aus Excel: 0\nSchäden UW-SST aus Excel: 0")));
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
}

// Every TEST_P above runs once on SQLite and once on MariaDB.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SchadenExcelImport,
                         ::testing::Values(schaden_test::CZevavTestDatenbank::SQLite,
                                           schaden_test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(SchadenExcelSpannung, Spannungsklassen)
{
    // The values sit on both sides of the class limits: 12 still belongs to class 1 and 12.5
    // already to 2, while 24 is still 2.
    const std::pair<double, unsigned int> faelle[] = {{0.4, 0}, {12, 1}, {12.5, 2}, {24, 2}, {36, 3},
                                                      {72.5, 4}, {110, 5}, {220, 6}, {380, 7}};
    for (const auto& f : faelle) EXPECT_EQ(CSchadenExcelImport::gib_spannungsgruppe(f.first), f.second) << f.first;
}

}  // namespace
