/*
 * Checks loading the whole statistics file in one pass and the steps that follow it. Sections go
 * into built-in catalogues or into new ones, and afterwards _DE catalogues are derived, references
 * are replaced by sub-catalogues and the reduced codes are read. Entries keep their mode flags
 * here, in contrast to a catalogue read on its own. The tests write small files, load them and
 * compare the entries and collected messages; the last one loads the installed file. Capture mode,
 * file paths and the size limit are global, so each must be set before loading.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

using namespace infobasis_test;

namespace {

std::string n(const CQString& name)
{
    return name.toStdString();
}

}  // namespace

// A new fixture object is made for each test, so each starts in capture mode 1 unless it sets
// another, and with its own message collector.
class LeseAlleTest : public InfoBasisTest {
protected:
    LeseAlleTest() { setze_erfassungsmodus(1); }
    Sammler log;
};

TEST_F(LeseAlleTest, FuelltDenEingebautenKatalogInDateireihenfolge)
{
    // The cells are name, code, flags, short text, HTML text and additional text. Missing or empty
    // text cells fall back to the name: the second line has none of them, the third has them
    // empty, and both give the same result. Blanks around cells and text after "!" are dropped.
    const CQString pfad = datei("vdn_statistik.inf",
                                "! Kopfkommentar\n"
                                "[Spannungsgruppe]\n"
                                "Hochspannung;HS;11111;HS-kurz;<i>HS</i>;Zusatz HS\n"
                                "Mittelspannung ; MS ; 11111 ! Kommentar am Ende\n"
                                "\n"
                                "Niederspannung;NS;11111;;;\n");
    lese_alle(pfad);
    const CInfoBasis& k = gib_eingebaute_infobasis("Spannungsgruppe");
    EXPECT_TRUE(k.ist_geladen());
    EXPECT_EQ(texte(k),
              (std::vector<std::string>{
                  "|HS|Hochspannung  (HS)|HS-kurz|<i>HS</i>|Zusatz HS||11111",
                  "|MS|Mittelspannung  (MS)|Mittelspannung|Mittelspannung|Mittelspannung||11111",
                  "|NS|Niederspannung  (NS)|Niederspannung|Niederspannung|Niederspannung||11111"}));
    EXPECT_EQ(log.zaehle(QStringLiteral("Fehlerhafte Zeile")), 0);
}

TEST_F(LeseAlleTest, UmlautImAbschnittsnamenUndKodierungen)
{
    // The same section once as UTF-8 with a mark, once in Windows-1252.
    const std::string utf8 = "\xEF\xBB\xBF[R\xC3\xBC""ckwirkung aus nicht betrachtetem Netz]\nStra\xC3\x9F""e;S1;11111\n";
    // The literals are split after the escape because a hex escape takes in every hex digit that
    // follows, and "c" and "e" are such digits.
    const std::string ansi = "[R\xFC""ckwirkung aus nicht betrachtetem Netz]\nStra\xDF""e;S1;11111\n";
    for (const std::string& inhalt : {utf8, ansi}) {
        // Both files fill the same catalogue, found under its name spelt with "ue". The second
        // load has to replace the entry of the first, or the size would be 2.
        lese_alle(datei("vdn_statistik.inf", inhalt));
        const CInfoBasis& k = gib_eingebaute_infobasis("Rueckwirkung aus nicht betrachtetem Netz");
        ASSERT_EQ(k.eintraege().size(), 1u);
        EXPECT_EQ(k.eintraege()[0].flangtext, QStringLiteral("Straße  (S1)"));
    }
}

TEST_F(LeseAlleTest, GruppenzeilenCodesVerschachtelungUndWiederaufnahme)
{
    const CQString name = neuer_name("Gruppen");
    // The line before the first header is ignored without a message. "+Muffe;M" has only two
    // cells, so its M is not taken as a code and it becomes #1. "+;K" has an empty name and goes
    // back to the group by its code.
    const CQString pfad = datei("vdn_statistik.inf",
                                "Vor dem Kopf;X;11111\n"
                                "[" + n(name) + "]\n"
                                "+Freileitung\n"
                                "Mast;12;11111\n"
                                "+Kabel;K;1111x\n"
                                "+Muffe;M\n"
                                "Verbinder;V;11111;kurz\n"
                                "+;K\n"
                                "Endverschluss;E;11111\n"
                                "+Freileitung\n"
                                "Seil;;11111\n"
                                "+Neu;;11111ab\n");
    lese_alle(pfad);
    const CInfoBasis* k = finde_infobasis(name);
    ASSERT_NE(k, nullptr);
    // Generated codes are counted over the whole section: Freileitung is #0, Muffe #1 and Neu #2,
    // while Kabel with its own code uses up no number. The flag cell "1111x" is exactly five
    // characters long, so the x stays in the flags and the mark is empty.
    EXPECT_EQ(texte(*k),
              (std::vector<std::string>{
                  "|#0|Freileitung|Freileitung|Freileitung|Freileitung||",
                  "#0|12|Mast  (12)|Mast|Mast|Mast||11111",
                  // after a data line: the level of the first entry
                  "|K|Kabel  (K)|Kabel|Kabel|Kabel||1111x",
                  // consecutive group lines nest; fewer than three cells: generated code
                  "K|#1|Muffe|Muffe|Muffe|Muffe||",
                  "#1|V|Verbinder  (V)|kurz|Verbinder|Verbinder||11111",
                  // "+;K" re-opens K, "+Freileitung" re-opens by short text
                  "K|E|Endverschluss  (E)|Endverschluss|Endverschluss|Endverschluss||11111",
                  "#0||Seil  ()|Seil|Seil|Seil||11111",
                  "|#2|Neu|Neu|Neu|Neu|ab|11111"}));
    EXPECT_EQ(log.zaehle(QStringLiteral("Fehlerhafte Zeile")), 0);
    EXPECT_EQ(finde_infobasis(CQString("Vor dem Kopf")), nullptr);
}

TEST_F(LeseAlleTest, ModusfeldUndKennungWerdenAnDerFuenftenStelleGeteilt)
{
    setze_erfassungsmodus(0);
    const CQString name = neuer_name("Modusfeld");
    // "10001xyz" becomes the flags "10001" and the mark "xyz". A cell shorter than five
    // characters, such as "1", is all flags and leaves the mark empty.
    lese_alle(datei("vdn_statistik.inf", "[" + n(name) + "]\nLang;L;10001xyz\nKurz;K;1\n"));
    const CInfoBasis* k = finde_infobasis(name);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->eintraege().size(), 2u);
    EXPECT_EQ(k->eintraege()[0].fmodusflags, QStringLiteral("10001"));
    EXPECT_EQ(k->eintraege()[0].fkennung, QStringLiteral("xyz"));
    EXPECT_EQ(k->eintraege()[1].fmodusflags, QStringLiteral("1"));
    EXPECT_TRUE(k->eintraege()[1].fkennung.isEmpty());
}

TEST_F(LeseAlleTest, FehlerhafteZeileWirdMitNummerUndDateiGemeldet)
{
    const CQString name = neuer_name("Fehlerhaft");
    const CQString pfad = datei("vdn_statistik.inf",
                                "! 1\n"
                                "[" + n(name) + "]\n"
                                "\n"
                                "! 4\n"
                                "Gut;G;11111\n"
                                "   \n"
                                "Zwei;Zellen\n"
                                "Weiter;W;11111\n");
    lese_alle(pfad);
    EXPECT_EQ(log.zaehle(QStringLiteral("Fehlerhafte Zeile (7) in Datei %1").arg(pfad)), 1);
    const CInfoBasis* k = finde_infobasis(name);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->eintraege().size(), 2u);
    EXPECT_EQ(k->eintraege()[1].fcode, QStringLiteral("W"));
}

TEST_F(LeseAlleTest, AbschnittZweimalBehaeltNurDenLetzten)
{
    const CQString a = neuer_name("Zweimal");
    const CQString b = neuer_name("Dazwischen");
    // Each header of the same name empties the catalogue, even when another section stands in
    // between, so 1 and 2 are gone and only 3 is left.
    lese_alle(datei("vdn_statistik.inf", "[" + n(a) + "]\nEins;1;11111\n[" + n(a) + "]\nZwei;2;11111\n[" + n(b) +
                                             "]\nB;B;11111\n[" + n(a) + "]\nDrei;3;11111\n"));
    const CInfoBasis* k = finde_infobasis(a);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->eintraege().size(), 1u);
    EXPECT_EQ(k->eintraege()[0].fcode, QStringLiteral("3"));
    // A header without "]" is taken whole but for its last character.
    const CQString c = neuer_name("Offen");
    // The x takes the place of the closing bracket and is cut off, so the section is found under
    // the plain name.
    lese_alle(datei("vdn_statistik.inf", "[" + n(c) + "x\nC;C;11111\n"));
    ASSERT_NE(finde_infobasis(c), nullptr);
    EXPECT_EQ(finde_infobasis(c)->eintraege().size(), 1u);
}

TEST_F(LeseAlleTest, FehlendeDateiAendertNichts)
{
    const CQString name = neuer_name("Bleibt");
    lese_alle(datei("vdn_statistik.inf", "[" + n(name) + "]\nA;A;11111\n"));
    const CQString fehlt(fverz.qpfad(QStringLiteral("fehlt.inf")));
    // The error must come before a catalogue is emptied: the entry read above is still there
    // afterwards.
    try {
        lese_alle(fehlt);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_methode(), "lese_alle");
        EXPECT_EQ(f.gib_text(), ("Kann Datei " + fehlt.toStdString() + " nicht zum Lesen oeffnen"));
    }
    EXPECT_EQ(finde_infobasis(name)->eintraege().size(), 1u);
    // lade_infobasen takes its path from the class setting and passes the failure on to the
    // caller.
    CInfoBasis::setze_statistik_datei(fehlt);
    EXPECT_THROW(lade_infobasen(), CFehlerBasis);
}

TEST_F(LeseAlleTest, NachbearbeitungVerknuepftUndLiestReduzierteCodes)
{
    const CQString name = neuer_name("Haupt");
    const CQString unter = neuer_name("Unterkatalog");
    // "1111112+" splits into the five flags "11111" and the mark "12+" with the catalogue name
    // behind it. The referring section stands before the one it names, so linking has to wait
    // until the whole file has been read.
    const CQString pfad = datei("vdn_statistik.inf", "[" + n(name) + "]\nKabel;05;1111112+" + n(unter) +
                                                         "\nMast;06;11111\n[" + n(unter) + "]\nKunststoff;K;11111\n");
    // The reduced list uses the code 05K, which exists only after linking. The line for the
    // sub-catalogue has a single code and adds nothing to it.
    CInfoBasis::setze_statistik_red_datei(datei("vdn_statistik_red.inf", "! reduziert\n" + n(name) + ";05K;06\n" +
                                                                              n(unter) + ";K\n"));
    // Both paths must be set before lade_infobasen, which takes no arguments.
    CInfoBasis::setze_statistik_datei(pfad);
    lade_infobasen();
    const CInfoBasis* k = finde_infobasis(name);
    ASSERT_NE(k, nullptr);
    const std::vector<std::string> erwartet = {"|#05|Kabel |Kabel|Kabel|Kabel|12|11111",
                                               "#05|05K|Kunststoff  (05K)|Kabel, Kunststoff|Kabel - Kunststoff|"
                                               "Kunststoff|12=|11111",
                                               "|06|Mast  (06)|Mast|Mast|Mast||11111"};
    EXPECT_EQ(texte(*k), erwartet);
    EXPECT_EQ(k->gib_red_codes(), (std::set<CQString>{CQString("05K"), CQString("06")}));
    EXPECT_TRUE(finde_infobasis(unter)->gib_red_codes().empty());
    // Loading again replaces the entries instead of adding to them.
    const size_t anzahl = gib_infobasis_liste().size();
    // A second run starts again from the file's entries. Linking the already linked ones would put
    // another 05 in front of the codes.
    lade_infobasen();
    EXPECT_EQ(texte(*k), erwartet);
    EXPECT_EQ(gib_infobasis_liste().size(), anzahl);
}

TEST_F(LeseAlleTest, ZweitesLadenBehaeltEinenEinzelnGelesenenUnterkatalog)
{
    // The sub-catalogue is read on its own (its name has no section); its
    // entries were filtered while reading and carry no mode flags, so a
    // later loading must not filter them again.
    const CQString name = neuer_name("Verweisend");
    const CQString unter = CQString(neuer_name("Einzelabschnitt") + QStringLiteral("_A_2006"));
    // Takes off the seven characters of "_A_2006", which leaves the section name that a catalogue
    // with this ending is read from.
    const std::string abschnitt = n(unter).substr(0, n(unter).size() - 7);
    CInfoBasis::setze_statistik_datei(datei("vdn_statistik.inf", "[" + n(name) + "]\nKabel;05;1111112+" + n(unter) +
                                                                      "\n[" + abschnitt + "]\nSand;S;10000\n"));
    // Sand has "10000" and is not valid in user mode 1. It is still kept, because the _A ending
    // filters by position 0, and that is what 05S is made from.
    lade_infobasen();
    const CInfoBasis* u = finde_infobasis(unter);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(codes(*u), (std::vector<std::string>{"S"}));
    const std::vector<std::string> erwartet = {"#05", "05S"};
    EXPECT_EQ(codes(*finde_infobasis(name)), erwartet);
    lade_infobasen();
    EXPECT_EQ(codes(*u), (std::vector<std::string>{"S"}));
    EXPECT_EQ(codes(*finde_infobasis(name)), erwartet);
}

TEST_F(LeseAlleTest, DeKatalogWirdVorDerVerfeinerungAbgeleitet)
{
    setze_erfassungsmodus(0);
    // In mode 0 C is not valid, but the _DE catalogue is filtered by position 1 and needs it,
    // while B is the other way round. C can only arrive if the derivation sees the entries before
    // the user's mode has thinned them out. The group has no flags and stays.
    lese_alle(datei("vdn_statistik.inf", "[Spannungsgruppe]\nA;A;11111\nB;B;10000\n+Gruppe\nC;C;01000\n"));
    EXPECT_EQ(codes(gib_eingebaute_infobasis("Spannungsgruppe_DE")), (std::vector<std::string>{"A", "#0", "C"}));
    EXPECT_EQ(gib_erfassungsmodus(), 0u);
}

TEST_F(LeseAlleTest, VerkettungVonUnterkatalogenIstBegrenzt)
{
    // Six catalogues of four entries, each linking the next: every level
    // multiplies by four (a few KB gave a million entries).
    std::vector<CQString> namen;
    // Seven names: 0 to 5 each refer to the next one, and 6 is the end with plain entries.
    for (int i = 0; i < 7; ++i) namen.push_back(neuer_name("Kette"));
    std::string inhalt;
    // The chain is written from its far end, so apart from the last catalogue a referenced one
    // stands in the file before the one that refers to it. Growth then builds up: 4 + 4 x 4 = 20
    // entries, then 4 + 4 x 20 = 84, then 340, 1364, 5460 and 21844.
    for (int i = 5; i >= 0; --i) {
        inhalt += "[" + n(namen[i]) + "]\n";
        for (int e = 0; e < 4; ++e)
            inhalt += "E" + std::to_string(e) + ";" + std::to_string(e) + ";11111xx+" + n(namen[i + 1]) + "\n";
    }
    inhalt += "[" + n(namen[6]) + "]\nA;A;11111\nB;B;11111\nC;C;11111\nD;D;11111\n";

    const unsigned grenze = gib_sv_orvesta_limit_katalogeintraege().gib_wert();
    // With 1000 allowed, the first three links need 16 + 80 + 336 = 432 added entries and fit; the
    // next would need 4 x 340 = 1360 and does not.
    gib_sv_orvesta_limit_katalogeintraege().setze_wert(1000u);
    lese_alle(datei("vdn_statistik.inf", inhalt));
    // The limit is global and is put back before the checks, since a failing ASSERT leaves the
    // test at once.
    gib_sv_orvesta_limit_katalogeintraege().setze_wert(grenze);

    std::size_t alle = 0;
    // Adds up the seven catalogues, because the limit is meant for the growth as a whole and not
    // for a single one.
    for (const CQString& name : namen) {
        const CInfoBasis* k = finde_infobasis(name);
        ASSERT_NE(k, nullptr);
        alle += k->eintraege().size();
    }
    // Unbounded: 29 000 entries. Bounded: the file's 28 and at most 1000.
    EXPECT_LE(alle, 28u + 1000u);
    // The links below the bound are made: 4 + 4 x 4 entries.
    EXPECT_EQ(finde_infobasis(namen[5])->eintraege().size(), 20u);
    // The refusal is reported once per load, not once for every reference left out.
    EXPECT_EQ(log.zaehle(QStringLiteral("Unterkataloge nicht eingebunden")), 1);
}

TEST_F(LeseAlleTest, DerInstallierteKatalogWirdGanzGelesen)
{
    // Taken before loading, because a section with an unknown name would add a catalogue to the
    // list.
    const size_t vorher = gib_infobasis_liste().size();
    lese_alle(CQString(QString::fromStdString(orvesta::test::quellpfad("support/vdn_statistik.inf"))));
    // A single message fails the test, and the first one is printed to show which line of the file
    // is at fault.
    EXPECT_EQ(log.zeilen.size(), 0u) << (log.zeilen.empty() ? std::string() : log.zeilen.front().first.toStdString());
    // Every section names a built-in catalogue: no misspelt one is made.
    EXPECT_EQ(gib_infobasis_liste().size(), vorher);
    for (const char* name : gib_eingebaute_infobasis_namen())
        EXPECT_TRUE(gib_eingebaute_infobasis(name).ist_geladen()) << name;
    // Samples per catalogue, with letters, leading zeros and codes of one to three characters, so
    // that a catalogue read from the wrong section or cut short is noticed.
    const struct {
        const char* katalog;
        std::vector<const char*> codes;
    } stichproben[] = {
        {"Spannungsgruppe", {"0", "1", "5", "7"}},
        {"Stoerungsanlass_B_2006", {"00", "2F", "58", "64", "89", "97", "G9"}},
        {"Stoerungsanlass_A", {"10", "G0"}},
        {"Stoerungsauswirkung", {"11", "56", "97", "98"}},
        {"Fehlerart", {"11", "40", "91"}},
        {"Fehlerursache", {"00", "70", "90"}},
        {"Fehlerort_A", {"000", "03H", "V00", "H00", "910", "940", "945", "955", "970"}},
        {"Fehlerort_B", {"010", "920", "951", "952", "960"}},
        {"Ausfallart", {"0", "1", "2", "4", "5", "6", "7", "8", "9", "U", "F"}},
        {"Hoehere Gewalt", {"0", "1", "2", "3", "4", "9"}},
        {"Rueckwirkung aus nicht betrachtetem Netz", {"0", "7", "A", "M", "N", "K"}},
        {"Netzart", {"1", "2", "3"}},
        {"Sternpunktbehandlung", {"3"}},
        {"Erfassung selbsterloeschender Erdschluesse", {"1", "2", "3"}},
    };
    // Passing true means that a group line with the same code does not count as a hit; each sample
    // has to be a real entry.
    for (const auto& s : stichproben)
        for (const char* code : s.codes)
            EXPECT_TRUE(gib_eingebaute_infobasis(s.katalog).existiert_code(CQString(code), true)) << s.katalog << " " << code;
}
