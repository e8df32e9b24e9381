// The run-time key catalogue: reading its section of a catalogue file (row
// filter by flag position, grouping lines, malformed lines), copies and
// look-ups.
#include "evaluations/cdyninfobasis.h"

#include "tests/support/testhilfen.h"
#include "tests/zevav/model/infobasis_testhilfe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using infobasis_test::Sammler;

// The path of the catalogue kept with the tests, worked out once on first use.
const std::string& kept()
{
    static const std::string pfad = orvesta::test::quellpfad("tests/evaluations/daten/schluesselkatalog.inf");
    return pfad;
}

// code|vater|klartext|kurztext|hinweistext|zusatztext|flags|zusatzwert
std::vector<std::string> zeilen(const CDynInfoBasis& k)
{
    // One string per entry makes a whole catalogue comparable in one step. Empty fields stay
    // visible as adjoining bars: S1||Stahl|Stahl|Stahl|Stahl|| has no parent, no flags and no
    // extra value.
    std::vector<std::string> z;
    for (const CInfoEintrag& e : k.gib_eintraege())
        z.push_back(QStringList({e.fcode, e.fvater, e.flangtext, e.fkurztext, e.fhtmltext, e.fzusatztext,
                                 e.fmodusflags, e.fkennung})
                        .join(QLatin1Char('|'))
                        .toStdString());
    return z;
}

// Keeps the order of the list, so comparisons also check the sequence.
std::vector<std::string> codes(const CInfoPaarListe& paare)
{
    std::vector<std::string> c;
    for (const CInfoPaar& p : paare) c.push_back(QString(p.first).toStdString());
    return c;
}

TEST(DynInfoBasis, KeptFileSectionsAndFields)
{
    struct Fall {
        const char* name;
        // Counts the flag characters from 1, while 0 switches the filter off. With position 2 the
        // flags 0100 keep A1 because the second character is 1, and 1000 drops K1. A row with
        // empty flags, such as S1, is kept at either position.
        int position;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"Leiter",
         0,
         {"K1||Kupfer  (K1)|Cu|Kupfer|Kupfer|1000|XY", "A1||Aluminium  (A1)|Aluminium|Aluminium|Aluminium|0100|",
          "S1||Stahl|Stahl|Stahl|Stahl||", "#0||Freileitung|Freileitung|Freileitung|Freileitung||",
          "#1|#0|Seil|Seilkurz|Seil|Seil||1", "KB|#1|Kabel  (KB)|Kabel|Kabel|Kabel||satz",
          "E1||Erdkabel  (E1)|Erdkabel|Erdkabel|Erdkabel|0|"}},
        // Position 2: "1000" and the too short "1" and "0" drop their rows;
        // the dropped group still becomes the parent of the next one.
        {"Leiter",
         2,
         {"A1||Aluminium  (A1)|Aluminium|Aluminium|Aluminium|0100|", "S1||Stahl|Stahl|Stahl|Stahl||",
          "#0||Freileitung|Freileitung|Freileitung|Freileitung||", "KB|#1|Kabel  (KB)|Kabel|Kabel|Kabel||satz"}},
        {"Antrieb",
         0,
         {"M1||Motor  (M1)|Mo|Motor Hinweis|Motor Zusatz||", "F2||Feder  (F2)|Feder|Feder|Feder|1;0|",
          "#0||Stahl|Stahl|Stahl|Stahl||", "#1|#0|Handantrieb|Handantrieb|Handantrieb|Handantrieb||"}},
        // Blanks inside the brackets belong to the name.
        {" Antrieb", 0, {"X1||Falsch|Falsch|Falsch|Falsch||"}},
        {"Fehlt", 0, {}},
    };
    for (const Fall& fall : faelle) {
        CDynInfoBasis k(nullptr, CQString(fall.name), fall.position);
        // Reading succeeds even for a section the file does not contain; the catalogue just stays
        // empty.
        EXPECT_TRUE(k.lese_datei(CQString(kept()))) << fall.name;
        EXPECT_EQ(zeilen(k), fall.erwartet) << fall.name << " " << fall.position;
    }
}

TEST(DynInfoBasis, LookUpsAndLists)
{
    // Built without a registry or a position, this catalogue takes in all seven entries of the
    // section.
    CDynInfoBasis k(CQString("Leiter"));
    ASSERT_TRUE(k.lese_datei(CQString(kept())));
    EXPECT_EQ(k.gib_langtext(CQString("K1")), QStringLiteral("Kupfer  (K1)"));
    EXPECT_EQ(k.gib_kurztext(CQString("K1")), QStringLiteral("Cu"));
    EXPECT_EQ(k.gib_htmltext(CQString("K1")), QStringLiteral("Kupfer"));
    // Codes are compared with regard to case, and an unknown one gives an empty text instead of an
    // error.
    EXPECT_TRUE(k.gib_langtext(CQString("k1")).isEmpty());
    EXPECT_TRUE(k.existiert_code(CQString("#1"), true));
    EXPECT_FALSE(k.existiert_code(CQString("X"), false));
    // With false the list leaves out the generated groups #0 and #1, so five of the seven entries
    // remain; with true they are included.
    EXPECT_EQ(codes(k.gib_alle_langtext(false)), (std::vector<std::string>{"K1", "A1", "S1", "KB", "E1"}));
    EXPECT_EQ(codes(k.gib_alle_kurztext(true)).size(), 7u);
    EXPECT_EQ(codes(k.gib_kinder_langtext(CQString("#0"))), (std::vector<std::string>{"#1"}));
    EXPECT_EQ(k.gib_kinder_kurztext(CQString("#0")).front().second, QStringLiteral("Seilkurz"));
    // An empty parent asks for the top level. #1 and KB are missing here because they lie below #0
    // and #1.
    EXPECT_EQ(codes(k.gib_kinder_langtext(CQString())),
              (std::vector<std::string>{"K1", "A1", "S1", "#0", "E1"}));

    struct Fall {
        const char* wert;
        int spalte;
        const char* code;
    };
    // The second number selects the field to search: 0 is the long text, so the full text with its
    // code is needed and Kupfer alone finds nothing. 1 is the code itself, 2 the extra value and 3
    // the short text. The unlisted number 9 also searches the short text, the only field holding
    // Seilkurz. No match gives an empty code.
    const Fall faelle[] = {{"Kupfer  (K1)", 0, "K1"}, {"Kupfer", 0, ""},  {"E1", 1, "E1"},   {"satz", 2, "KB"},
                           {"Cu", 3, "K1"},           {"Seil", 4, "#1"}, {"Stahl", 5, "S1"}, {"Seilkurz", 9, "#1"},
                           {"nichts", 3, ""}};
    for (const Fall& fall : faelle)
        EXPECT_EQ(k.gib_schluessel_zu(CQString(fall.wert), fall.spalte), QString::fromUtf8(fall.code))
            << fall.wert << " " << fall.spalte;

    // Reading again appends; its grouping lines find the groups of the first
    // pass and add none.
    ASSERT_TRUE(k.lese_datei(CQString(kept())));
    // Seven entries from the first pass plus five rows from the second, as the two groups are not
    // added again. The second pass starts at index 7 with K1, which puts KB at index 10, still
    // below the first pass's #1.
    ASSERT_EQ(k.gib_eintraege().size(), 12u);
    EXPECT_EQ(zeilen(k)[10], "KB|#1|Kabel  (KB)|Kabel|Kabel|Kabel||satz");
}

class DynInfoBasisDatei : public orvesta::test::ImTempVerzeichnis {
protected:
    // Each call writes the same katalog.inf, so a returned path has to be read before the next
    // call replaces the contents.
    CQString datei(const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad("katalog.inf"), inhalt);
        return CQString(fverz.qpfad(QStringLiteral("katalog.inf")));
    }
};

// Grouping lines that name an existing text make that entry the parent.
TEST_F(DynInfoBasisDatei, GroupingLineNamingAnEntryReopensIt)
{
    // Oben becomes #0 and Mitte #1 below it. The second Oben leads back to #0, so Zweite is placed
    // there under its own code Z2 and uses up no generated number. The second Mitte adds no entry.
    // Unten, a plain row, stands at the top level with an empty parent, and so does the group Neu
    // after it, which takes the next free number #2.
    const CQString pfad = datei("[G]\n+Oben\n+Mitte\n+Oben\n+Zweite;Z2;x\n+Mitte\nUnten;U;1\n+Neu\n");
    CDynInfoBasis k(CQString("G"));
    ASSERT_TRUE(k.lese_datei(pfad));
    EXPECT_EQ(zeilen(k), (std::vector<std::string>{"#0||Oben|Oben|Oben|Oben||", "#1|#0|Mitte|Mitte|Mitte|Mitte||",
                                                  "Z2|#0|Zweite  (Z2)|Zweite|Zweite|Zweite||x",
                                                  "U||Unten  (U)|Unten|Unten|Unten|1|",
                                                  "#2||Neu|Neu|Neu|Neu||"}));
}

// A malformed line is refused with file and line; the lines around it and
// every later catalogue of the registry are still read.
TEST_F(DynInfoBasisDatei, MalformedLineSpoilsOnlyItsOwnCatalogue)
{
    struct Fall {
        const char* text;
        int zeile;
    };
    const Fall faelle[] = {
        {"[A]\nEins;1\nEinzeln\nZwei;2\n[B]\nDrei;3\n", 3},
        {"[A]\nEins;1\n  Einzeln ! nur Text\nZwei;2\n[B]\nDrei;3\n", 3},
        {"[A]\nEins;1\n\nZwei;2\n\"ohne;Ende\n[B]\nDrei;3\n", 5},
    };
    for (const Fall& fall : faelle) {
        const CQString pfad = datei(fall.text);
        Sammler log;
        CDynInfoBasisListe registry;
        // The constructor enters the catalogue in the registry, which does not own it. Being
        // declared later, the catalogues are destroyed before the registry.
        auto a = std::make_unique<CDynInfoBasis>(&registry, CQString("A"), 0);
        auto b = std::make_unique<CDynInfoBasis>(&registry, CQString("B"), 0);
        ASSERT_EQ(registry.size(), 2);
        // One malformed line makes the overall result false, even though both catalogues have been
        // filled with their good rows.
        EXPECT_FALSE(lade_katalogdatei(&registry, pfad)) << fall.text;
        EXPECT_EQ(codes(a->gib_alle_langtext(true)), (std::vector<std::string>{"1", "2"})) << fall.text;
        EXPECT_EQ(codes(b->gib_alle_langtext(true)), (std::vector<std::string>{"3"})) << fall.text;
        // Two catalogues are loaded from this file, but the line is reported just once.
        EXPECT_EQ(log.zaehle(QStringLiteral("Fehlerhafte Zeile (%1) in Datei %2").arg(fall.zeile).arg(pfad)), 1)
            << fall.text;
    }
}

TEST_F(DynInfoBasisDatei, UnreadableFileAndRegistry)
{
    Sammler log;
    CDynInfoBasisListe registry;
    auto a = std::make_unique<CDynInfoBasis>(&registry, CQString("A"), 0);
    auto b = std::make_unique<CDynInfoBasis>(&registry, CQString("B"), 0);
    // An entry set beforehand shows that a file which cannot be opened leaves the existing
    // contents alone.
    a->setze_eintraege({CInfoEintrag{CQString(), CQString("x"), CQString("X")}});
    EXPECT_FALSE(lade_katalogdatei(&registry, CQString("gibt_es_nicht.inf")));
    EXPECT_EQ(log.zaehle(QStringLiteral("Kann Datei gibt_es_nicht.inf nicht zum Lesen oeffnen")), 1);
    EXPECT_EQ(a->gib_eintraege().size(), 1u);
    // A missing registry counts as failure even when the file itself is readable.
    EXPECT_FALSE(lade_katalogdatei(nullptr, datei("[A]\n")));
    EXPECT_TRUE(lade_katalogdatei(&registry, datei("[A]\nEins;1\n")));

    // Gives back the registered object itself, not a copy. Names are matched with regard to case,
    // and an unknown name or a missing registry gives null.
    EXPECT_EQ(finde_katalog(&registry, CQString("B")), b.get());
    EXPECT_EQ(finde_katalog(&registry, CQString("b")), nullptr);
    EXPECT_EQ(finde_katalog(nullptr, CQString("B")), nullptr);
}

TEST(DynInfoBasis, CopyLeavesOutGeneratedGroups)
{
    // Read with position 2, the source holds A1, S1, the group #0 and KB, whose parent #1 was
    // itself filtered out.
    CDynInfoBasis quelle(nullptr, CQString("Leiter"), 2);
    ASSERT_TRUE(quelle.lese_datei(CQString(kept())));
    const CDynInfoBasis kopie(&quelle, CQString("Spannungsgruppe"));
    EXPECT_EQ(kopie.gib_name(), QStringLiteral("Spannungsgruppe"));
    EXPECT_EQ(kopie.gib_kennungsposition(), 2);
    // The copy takes its own name but the source's position. The group #0 is left out, and the
    // remaining rows lose parent, flags and extra value: KB no longer has #1 or satz. The
    // additional text is filled from the long text, so A1 shows Aluminium  (A1) there instead of
    // Aluminium.
    EXPECT_EQ(zeilen(kopie), (std::vector<std::string>{"A1||Aluminium  (A1)|Aluminium|Aluminium|Aluminium  (A1)||",
                                                      "S1||Stahl|Stahl|Stahl|Stahl||",
                                                      "KB||Kabel  (KB)|Kabel|Kabel|Kabel  (KB)||"}));
}

}  // namespace
