/*
 * Tests the error classes from creation to report. Constructing a CFehler already writes a
 * three-line entry to fehler.txt if the log is switched on; copying, wrapping and rethrowing add
 * none. CFehlerIONetz adds a file and a line number to an existing error, and CFehlerListe
 * collects tolerated errors and throws itself on others. melde then passes the text to the
 * loggers, in plain form and as HTML. The switches, the log directory and the colours are
 * process-wide, so tests that change them must put them back.
 */
#include "foundation/core/cfehler.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/foundation/core/protokollfaenger.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <regex>

using orvesta::test::lese_zeilen;

namespace {

// A record with this name is enough for the error texts, so the class itself is not needed.
KlassenId record_ciozeile();
ORV_RECORD_FUNKTION(record_ciozeile, "CIOZeile")

// Error log on (or off) and debug output off for one test; restores both.
class FehlerlogTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // Must be read before the switches are changed, as TearDown restores from these two
        // fields.
        falt_log = gib_sv_debug_ausgabe_in_fehlertxt().gib_wert();
        falt_debug = gib_sv_debug_ausgabe().gib_wert();
        gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(E_JA);
        gib_sv_debug_ausgabe().setze_wert(E_NEIN);
    }
    void TearDown() override
    {
        gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(falt_log);
        gib_sv_debug_ausgabe().setze_wert(falt_debug);
        // An empty directory means the working directory. A value left behind would send the
        // entries of later tests elsewhere.
        fehlerlog_verzeichnis().clear();
    }
    // Looks in the temporary directory of the test, where the log lands as long as no other
    // directory is set.
    std::vector<std::string> log() const { return lese_zeilen(fverz.pfad("fehler.txt")); }
    bool log_da() const { return QFileInfo::exists(fverz.qpfad("fehler.txt")); }

    EBool falt_log = E_JA;
    EBool falt_debug = E_NEIN;
};

bool ist_zeitzeile(const std::string& zeile)
{
    // The whole line has to match: day, month and year with dots, then the time.
    return std::regex_match(zeile, std::regex(R"(\d\d\.\d\d\.\d{4} - \d\d:\d\d:\d\d)"));
}

// Throws at the bottom and rethrows the same object on each level above, so a depth of 4 passes
// four handlers with a single error created.
void wirf_tief(int tiefe)
{
    if (tiefe == 0)
        throw CFehler(E_EINGABEFEHLER, funktion_klasse(), "wirf_tief", "unten");
    try {
        wirf_tief(tiefe - 1);
    } catch (const CFehler&) {
        throw;
    }
}

} // namespace

TEST_F(FehlerlogTest, EintragMitKlasseFunktionUndOhneKlasse)
{
    // Temporaries suffice: the entry is written on construction, without a throw or a report.
    CFehler(E_PROGRAMMIERFEHLER, record_ciozeile(), "conv", "zu langer String übergeben");
    CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "conv", "t2");
    CFehler(E_PROGRAMMIERFEHLER, nullptr, "conv", "t3");
    CFehler(E_PROGRAMMIERFEHLER, "t4");
    CFehler(static_cast<EFehlerTyp>(9), record_ciozeile(), "m", "t5");

    const auto z = log();
    // Five errors with three lines each: time, heading and text.
    ASSERT_EQ(z.size(), 15u);
    for (size_t i = 0; i < z.size(); i += 3)
        EXPECT_TRUE(ist_zeitzeile(z[i])) << z[i];
    EXPECT_EQ(z[1], "PROGRAMMIERFEHLER: in Klasse CIOZeile, Methode conv: ");
    EXPECT_EQ(z[2], "zu langer String übergeben");
    EXPECT_EQ(z[4], "PROGRAMMIERFEHLER: in Methode oder Funktion  conv: ");
    // With a null class the heading stays empty, even though a type and a method were given.
    EXPECT_EQ(z[7], "");
    EXPECT_EQ(z[8], "t3");
    // The short form without class and method still names the type.
    EXPECT_EQ(z[10], "PROGRAMMIERFEHLER: ");
    // A number outside the known types gets a substitute text and does not fail.
    EXPECT_EQ(z[13], "KEIN GUELTIGER FEHLERTYP: in Klasse CIOZeile, Methode m: ");

    // Line ends are "\n" only, and entries are appended, never truncated.
    const std::string inhalt = orvesta::test::lese_datei(fverz.pfad("fehler.txt"));
    EXPECT_EQ(inhalt.find('\r'), std::string::npos);
    CFehler(E_INFO, "t6");
    EXPECT_EQ(log().size(), 18u);
}

TEST_F(FehlerlogTest, AusgeschaltetSchreibtNichtsUndWerfenGehtTrotzdem)
{
    gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(E_NEIN);
    try {
        wirf_tief(3);
        FAIL();
    } catch (CFehlerBasis& f) {
        // The loggers exist only from here on, so what they hold comes from melde and not from the
        // throw.
        CProtokollPaar log;
        f.melde(true);
        EXPECT_NE(log.text.alles().find("unten"), std::string::npos);
    }
    EXPECT_FALSE(log_da());
}

TEST_F(FehlerlogTest, KopienUndWeiterwerfenSchreibenKeinenEintrag)
{
    try {
        wirf_tief(4);
    } catch (const CFehler& f) {
        const CFehler kopie(f);
        // kopie returns a heap object that the caller has to delete.
        std::unique_ptr<CFehler> heap(f.kopie());
        const CFehlerIONetz io(f, 3, "x.txt");
        EXPECT_EQ(heap->gib_text(), "unten");
        EXPECT_EQ(io.gib_klasse(), funktion_klasse());
    }
    // One error was created, so there is one entry of three lines, whatever the number of
    // rethrows, copies and wrappers.
    EXPECT_EQ(log().size(), 3u);
}

TEST_F(FehlerlogTest, VerzeichnisDesFehlerlogs)
{
    ASSERT_TRUE(QDir().mkpath("a/b"));
    // The directory works with and without a slash at the end.
    for (const char* verz : {"a", "a/b/"}) {
        fehlerlog_verzeichnis() = verz;
        CFehler(E_WARNUNG, "x");
    }
    EXPECT_EQ(lese_zeilen(fverz.pfad("a/fehler.txt")).size(), 3u);
    EXPECT_EQ(lese_zeilen(fverz.pfad("a/b/fehler.txt")).size(), 3u);
    // With a directory set, nothing may land in the working directory itself.
    EXPECT_FALSE(log_da());

    // An unwritable place loses the entry, the error is still complete.
    fehlerlog_verzeichnis() = "gibt/es/nicht";
    const CFehler f(E_FATALER_FEHLER, funktion_klasse(), "m", "t");
    EXPECT_EQ(f.gib_text(), "t");
}

TEST(Fehlertyp, Texte)
{
    const std::pair<int, const char*> faelle[] = {
        {0, "FATALER FEHLER"}, {1, "PROGRAMMIERFEHLER"}, {2, "SYNTAXFEHLER"},
        {3, "EINGABEFEHLER"}, {4, "WARNUNG"}, {5, "INFO"}, {6, "DEBUG"},
        {7, "KEIN GUELTIGER FEHLERTYP"}, {-1, "KEIN GUELTIGER FEHLERTYP"}};
    // The function takes a plain int, so values outside the enumeration such as -1 and 7 can be
    // passed.
    for (const auto& [typ, text] : faelle)
        EXPECT_EQ(CFehler::fehlertyp_text(typ), text) << typ;
}

TEST_F(FehlerlogTest, MeldeUebergibtAnMeldung)
{
    CProtokollPaar log;
    CFehler(E_EINGABEFEHLER, record_ciozeile(), "lies", "kaputt").melde(true);
    ASSERT_EQ(log.text.fzeilen.size(), 1u);
    EXPECT_EQ(log.text.fzeilen[0].first, "kaputt");
    // An input error is delivered with level 2. With debug output off, the text comes without
    // class and method.
    EXPECT_EQ(log.text.fzeilen[0].second, 2);
}

TEST_F(FehlerlogTest, IONetzMeldetPositionNurMitDebugAusgabe)
{
    const CFehler basis(E_EINGABEFEHLER, record_ciozeile(), "lies", "kaputt");
    struct Fall {
        int zeile;
        const char* datei;
        const char* kopf;
    };
    const Fall faelle[] = {
        {12, "daten.txt", "\ndaten.txt(12) : EINGABEFEHLER\nin Klasse: CIOZeile, Methode lies: "},
        {0, "daten.txt", "\ndaten.txt( ?? ) : EINGABEFEHLER\nin Klasse: CIOZeile, Methode lies: "},
        {12, "", "\nin Klasse: CIOZeile, Methode lies: "},
    };
    gib_sv_debug_ausgabe().setze_wert(E_JA);
    for (const Fall& f : faelle) {
        CProtokollPaar log;
        CFehlerIONetz io(basis, f.zeile, f.datei);
        io.melde(true);
        EXPECT_EQ(io.gib_kopfzeile(), f.kopf);
        ASSERT_EQ(log.text.fzeilen.size(), 1u);
        // The plain text joins heading and message with a newline, the HTML form with a break tag.
        // The newlines inside the heading stay as they are in both.
        EXPECT_EQ(log.text.fzeilen[0].first, std::string(f.kopf) + "\nkaputt");
        EXPECT_EQ(log.text.fzeilen[0].second, 2);
        ASSERT_EQ(log.html.fzeilen.size(), 1u);
        EXPECT_EQ(log.html.fzeilen[0].first,
                  zeile_fehlerfarbe(std::string(f.kopf) + "<br>kaputt") + "<p>");
    }
    // With debug output off the position is still held by the error but no longer appears in
    // either report.
    gib_sv_debug_ausgabe().setze_wert(E_NEIN);
    CProtokollPaar log;
    CFehlerIONetz(basis, 12, "daten.txt").melde(true);
    ASSERT_EQ(log.text.fzeilen.size(), 1u);
    EXPECT_EQ(log.text.fzeilen[0].first, "kaputt");
    ASSERT_EQ(log.html.fzeilen.size(), 1u);
    EXPECT_EQ(log.html.fzeilen[0].first, zeile_fehlerfarbe("kaputt") + "<p>");
}

TEST_F(FehlerlogTest, IONetzKopieBehaeltPositionUndTyp)
{
    CFehlerIONetz io(CFehler(E_SYNTAXFEHLER, "s"), 5, "");
    io.setze_datei("neu.txt");
    // Called through the base class, the copy must still be a CFehlerIONetz; otherwise file and
    // line would be lost.
    std::unique_ptr<CFehler> kopie(static_cast<const CFehler&>(io).kopie());
    auto* als_io = dynamic_cast<CFehlerIONetz*>(kopie.get());
    ASSERT_NE(als_io, nullptr);
    EXPECT_EQ(als_io->gib_datei(), "neu.txt");
    EXPECT_EQ(als_io->gib_zeile(), 5);
    // The class id does not tell the two apart, so the cast above is needed to recognise the
    // derived type.
    EXPECT_EQ(kopie->gib_klassen_id(), CFehler::klassen_id());
}

TEST_F(FehlerlogTest, FehlerlisteToleriertSyntaxUndEingabe)
{
    CFehlerListe liste;
    // size counts the tolerated types, while gib_anzahl further down counts the collected errors.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0], E_SYNTAXFEHLER);
    EXPECT_EQ(liste[1], E_EINGABEFEHLER);
    for (int i = 1; i <= 5; ++i) {
        // Alternates the two tolerated types: odd numbers are syntax errors, even ones input
        // errors.
        const CFehler f(i % 2 ? E_SYNTAXFEHLER : E_EINGABEFEHLER, "tolerierbar");
        EXPECT_NO_THROW(liste.fuege_hinzu(i, &f));
    }
    EXPECT_EQ(liste.gib_anzahl(), 5);

    for (EFehlerTyp typ : {E_WARNUNG, E_FATALER_FEHLER, E_PROGRAMMIERFEHLER}) {
        // A fresh copy for each type, so every round starts with the same five errors.
        CFehlerListe l2(liste);
        try {
            const CFehler f(typ, "schlimm");
            l2.fuege_hinzu(77, &f);
            FAIL() << typ;
        } catch (const CFehlerListe& geworfen) {
            // The originals are gone here: the list holds its own copies.
            ASSERT_EQ(geworfen.gib_anzahl(), 6);
            // The error that is not tolerated is added before the list is thrown: 5 + 1 = 6
            // entries, with the new one at index 5.
            EXPECT_EQ(geworfen.gib_zeile(5), 77);
            EXPECT_EQ(geworfen.gib_fehler(5).gib_typ(), typ);
            EXPECT_EQ(geworfen.gib_fehler(5).gib_text(), "schlimm");
            EXPECT_EQ(geworfen.gib_fehler(0).gib_text(), "tolerierbar");
        }
    }
}

TEST_F(FehlerlogTest, FehlerlisteMeldetJedenEintrag)
{
    CFehlerListe liste;
    {
        // The inner block ends the life of both errors before the report, so the list has to
        // report from its own copies.
        const CFehler a(E_SYNTAXFEHLER, record_ciozeile(), "m", "erster");
        const CFehlerIONetz b(CFehler(E_EINGABEFEHLER, "zweiter"), 4, "d.txt");
        liste.fuege_hinzu(1, &a);
        liste.fuege_hinzu(2, &b);
        liste.fuege_hinzu(3, nullptr);
    }
    // The null pointer is passed over without an entry.
    EXPECT_EQ(liste.gib_anzahl(), 2);
    CProtokollPaar log;
    liste.melde(true);
    // Each error is preceded by a separate line holding just a newline.
    EXPECT_EQ(log.text.alles(), "\n|erster|\n|zweiter|");
    ASSERT_GE(log.html.fzeilen.size(), 1u);
    EXPECT_EQ(log.html.fzeilen[0].first, zeile_fehlerfarbe("\n") + "<br>");
}

TEST(Meldefarben, Spannen)
{
    EXPECT_EQ(text_fehlerfarbe("x"), "<span style=\"color:#b20000\">x</span>");
    // The zeile functions add a break to what the text functions give. The text goes into the span
    // unchanged, markup included.
    EXPECT_EQ(zeile_warnfarbe("<b>"), "<span style=\"color:#b36b3f\"><b></span><br>");
    EXPECT_EQ(text_grau("g"), "<span style=\"color:#999999\">g</span>");
    EXPECT_EQ(zeile_schwarz("s"), "<span style=\"color:#000000\">s</span><br>");
    EXPECT_EQ(zeile_grau("g"), text_grau("g") + "<br>");
    EXPECT_EQ(zeile_fehlerfarbe("f"), text_fehlerfarbe("f") + "<br>");
    EXPECT_EQ(text_schwarz("s") + "<br>", zeile_schwarz("s"));

    const std::string alt = gib_fehlerfarbe();
    setze_fehlerfarbe("#123456");
    setze_warnfarbe("#654321");
    EXPECT_EQ(text_fehlerfarbe("x"), "<span style=\"color:#123456\">x</span>");
    EXPECT_EQ(text_warnfarbe("x"), "<span style=\"color:#654321\">x</span>");
    EXPECT_EQ(gib_warnfarbe(), "#654321");
    // The colours outlive the test, and the checks above expect the initial ones if the test runs
    // again in the same process.
    setze_fehlerfarbe(alt);
    setze_warnfarbe("#b36b3f");
}
