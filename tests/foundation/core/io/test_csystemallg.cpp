/*
 * Checks the static helpers of CSystemAllg against the real environment, processes and file
 * system: variables, program calls, folders, copying and moving, name patterns and the search for
 * files by date or version. The tests with files run in a temporary folder, create what they need
 * there and then look at both the return value and what is left on disk. Most helpers report
 * trouble by their return value, some also by a log message, which CMeldungsfaenger picks up. The
 * searches put a "?" or "!" in front when the returned text is not a usable path.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/io/csystemallg.h"
#include "tests/foundation/core/io/meldungsfaenger.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <set>
#include <string>
#include <vector>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

using Liste = std::vector<std::string>;

// A set makes the comparison independent of the order in which the system lists a folder. A
// missing folder gives an empty set.
std::set<std::string> namen(const std::string& ordner, const std::string& muster = "*")
{
    std::set<std::string> menge;
    CSystemAllg::lese_verzeichnis(menge, ordner, muster);
    return menge;
}

}  // namespace

// The tests name the same file both as fverz.pfad("q") and as plain "q", so the working directory
// has to be the temporary folder while they run.
class SystemAllg : public ImTempVerzeichnis {};

TEST_F(SystemAllg, Umgebungsvariablen)
{
    // Name and value lose the white space around them, including the carriage return, while the
    // blank inside "Wert 1" stays.
    EXPECT_TRUE(CSystemAllg::setze_umgebungsvariable("  ORVESTA_TEST_VAR ", " Wert 1 \r"));
    EXPECT_EQ(CSystemAllg::gib_umgebungsvariable("ORVESTA_TEST_VAR"), "Wert 1");
    EXPECT_EQ(CSystemAllg::gib_umgebungsvariable("ORVESTA_GIBT_ES_NICHT"), "");
    // An equals sign separates name and value in the environment, so it cannot be part of a name.
    // The blank name in the next check is empty after trimming and is refused too.
    EXPECT_FALSE(CSystemAllg::setze_umgebungsvariable("A=B", "x"));
    EXPECT_FALSE(CSystemAllg::setze_umgebungsvariable("  ", "x"));
}

TEST_F(SystemAllg, FuehreAus)
{
    EXPECT_TRUE(CSystemAllg::fuehre_aus("/bin/sh", {"-c", "exit 0"}));
    // Exit code 48 counts as success, like 0, while 1 does not.
    EXPECT_TRUE(CSystemAllg::fuehre_aus("/bin/sh", {"-c", "exit 48"}));
    EXPECT_FALSE(CSystemAllg::fuehre_aus("/bin/sh", {"-c", "exit 1"}));
    // A name without a slash is looked up in the search path.
    EXPECT_TRUE(CSystemAllg::fuehre_aus("true", {}));
    EXPECT_FALSE(CSystemAllg::fuehre_aus("/gibt/es/nicht", {}));
    // Arguments go to the program as they are: no shell sees them.
    EXPECT_TRUE(CSystemAllg::fuehre_aus("touch", {"a b; touch c"}));
    EXPECT_TRUE(CSystemAllg::existiert("a b; touch c"));
    EXPECT_FALSE(CSystemAllg::existiert("c"));
    // A double quote in an argument runs nothing.
    EXPECT_FALSE(CSystemAllg::fuehre_aus("touch", {"q\"q"}));
    EXPECT_FALSE(CSystemAllg::existiert("q\"q"));
}

TEST_F(SystemAllg, Verzeichnisse)
{
    EXPECT_TRUE(CSystemAllg::erzeuge_verzeichnis("neu"));
    // An existing folder counts as success, so callers need no check of their own. Missing parents
    // are not created, and a file of the same name is an error.
    EXPECT_TRUE(CSystemAllg::erzeuge_verzeichnis("neu"));
    EXPECT_FALSE(CSystemAllg::erzeuge_verzeichnis("fehlt/neu"));
    schreibe_datei(fverz.pfad("datei"), "x");
    EXPECT_FALSE(CSystemAllg::erzeuge_verzeichnis("datei"));

    const std::string alt = CSystemAllg::gib_arbeitsverzeichnis();
    EXPECT_EQ(alt, CSystemAllg::gib_absoluten_pfad("."));
    EXPECT_TRUE(CSystemAllg::wechsle_verzeichnis("neu"));
    EXPECT_EQ(CSystemAllg::gib_arbeitsverzeichnis(), alt + "/neu");
    EXPECT_EQ(CSystemAllg::gib_absoluten_pfad(".."), alt);
    // The path is resolved although neither x nor y exists: from alt/neu, ".." leads to alt, "neu"
    // back down, and "x/.." cancels out.
    EXPECT_EQ(CSystemAllg::gib_absoluten_pfad("../neu/x/../y"), alt + "/neu/y");
    EXPECT_TRUE(CSystemAllg::wechsle_verzeichnis(alt));
    EXPECT_FALSE(CSystemAllg::wechsle_verzeichnis("fehlt"));
}

TEST_F(SystemAllg, LeseVerzeichnisBehaeltNamen)
{
    CSystemAllg::erzeuge_verzeichnis("d");
    schreibe_datei(fverz.pfad("d/Gross.TXT"), "");
    schreibe_datei(fverz.pfad("d/klein.txt"), "");
    schreibe_datei(fverz.pfad("d/anders.csv"), "");
    EXPECT_EQ(namen("d"), (std::set<std::string>{"Gross.TXT", "anders.csv", "klein.txt"}));
    // The pattern ignores case, but the name comes back as it is spelled on disk.
    EXPECT_EQ(namen("d", "*.txt"), (std::set<std::string>{"Gross.TXT", "klein.txt"}));
    EXPECT_EQ(namen("d", "?lein.*"), (std::set<std::string>{"klein.txt"}));
    EXPECT_TRUE(namen("fehlt").empty());
}

TEST_F(SystemAllg, LoescheVerzeichnis)
{
    // Each call creates one level only, so parents have to come before their children.
    CSystemAllg::erzeuge_verzeichnis("baum");
    CSystemAllg::erzeuge_verzeichnis("baum/voll");
    CSystemAllg::erzeuge_verzeichnis("baum/voll/tiefer");
    CSystemAllg::erzeuge_verzeichnis("baum/leer");
    schreibe_datei(fverz.pfad("baum/a.txt"), "a");
    schreibe_datei(fverz.pfad("baum/voll/b.txt"), "b");
    schreibe_datei(fverz.pfad("baum/voll/tiefer/c.txt"), "c");
    // A link inside the tree is removed, not followed.
    CSystemAllg::erzeuge_verzeichnis("draussen");
    schreibe_datei(fverz.pfad("draussen/bleibt.txt"), "x");
    // An ASSERT, because without the link the check that the outside file survives would prove
    // nothing.
    ASSERT_EQ(::symlink(fverz.pfad("draussen").c_str(), fverz.pfad("baum/link").c_str()), 0);

    EXPECT_TRUE(CSystemAllg::loesche_verzeichnis("baum"));
    EXPECT_FALSE(CSystemAllg::existiert("baum"));
    EXPECT_TRUE(CSystemAllg::existiert("draussen/bleibt.txt"));
    // A missing path counts as success, since the wanted state is already reached. loesche_datei
    // differs and returns false for a missing file.
    EXPECT_TRUE(CSystemAllg::loesche_verzeichnis("gibt_es_nicht"));

    schreibe_datei(fverz.pfad("einzeln"), "x");
    EXPECT_TRUE(CSystemAllg::loesche_verzeichnis("einzeln"));
    EXPECT_FALSE(CSystemAllg::existiert("einzeln"));
}

TEST_F(SystemAllg, DateienKopierenUndLoeschen)
{
    // The length is given because the text contains a zero byte that would otherwise end it after
    // four characters. Together with the "\r\n" it shows that the copy changes no bytes.
    const std::string inhalt("a\r\nb\0c", 6);
    schreibe_datei(fverz.pfad("q"), inhalt);
    // The old content is longer than the new, so a target that was not emptied first would show
    // leftover text.
    schreibe_datei(fverz.pfad("z"), "alter langer Inhalt");
    EXPECT_TRUE(CSystemAllg::kopiere_datei("q", "z"));
    EXPECT_EQ(lese_datei(fverz.pfad("z")), inhalt);

    // Onto itself: the file stays as it is.
    EXPECT_TRUE(CSystemAllg::kopiere_datei("q", "./q"));
    // The two spellings differ as text but name one file. Opening the target for writing would
    // empty the source before it is read.
    EXPECT_EQ(lese_datei(fverz.pfad("q")), inhalt);

    CMeldungsfaenger log;
    EXPECT_FALSE(CSystemAllg::kopiere_datei("fehlt", "z2"));
    EXPECT_TRUE(log.enthaelt("zu kopierende Datei ist nicht vorhanden: fehlt"));
    EXPECT_FALSE(CSystemAllg::kopiere_datei("q", "fehlt/z"));
    EXPECT_TRUE(log.enthaelt("Kopier-Ziel nicht beschreibbar: fehlt/z"));

    EXPECT_TRUE(CSystemAllg::loesche_datei("z"));
    EXPECT_FALSE(CSystemAllg::loesche_datei("z"));
    EXPECT_FALSE(CSystemAllg::existiert("z"));
}

TEST_F(SystemAllg, VerschiebeDatei)
{
    schreibe_datei(fverz.pfad("q"), "neu");
    schreibe_datei(fverz.pfad("z"), "alt");
    // The last argument allows replacing an existing target. Without it the call is refused and
    // both files stay as they were.
    EXPECT_FALSE(CSystemAllg::verschiebe_datei("q", "z", false));
    EXPECT_EQ(lese_datei(fverz.pfad("q")), "neu");
    EXPECT_EQ(lese_datei(fverz.pfad("z")), "alt");

    EXPECT_TRUE(CSystemAllg::verschiebe_datei("q", "z", true));
    EXPECT_FALSE(CSystemAllg::existiert("q"));
    EXPECT_EQ(lese_datei(fverz.pfad("z")), "neu");

    // A missing source has to be found out before the target is touched, or the move would cost
    // the old target.
    EXPECT_FALSE(CSystemAllg::verschiebe_datei("fehlt", "z", true));
    EXPECT_EQ(lese_datei(fverz.pfad("z")), "neu");

    // The same file as source and target is not lost.
    EXPECT_TRUE(CSystemAllg::verschiebe_datei("z", "z", true));
    EXPECT_EQ(lese_datei(fverz.pfad("z")), "neu");

    // A directory target that rename cannot replace.
    CSystemAllg::erzeuge_verzeichnis("zielverz");
    // The file inside keeps the folder from being empty, so a plain rename cannot take its place.
    schreibe_datei(fverz.pfad("zielverz/inhalt"), "i");
    EXPECT_TRUE(CSystemAllg::verschiebe_datei("z", "zielverz", true));
    EXPECT_EQ(lese_datei(fverz.pfad("zielverz")), "neu");
    // The listing also shows that the old folder was removed completely and no temporary name is
    // left behind.
    std::set<std::string> uebrig = namen(".");
    EXPECT_EQ(uebrig, (std::set<std::string>{"zielverz"}));
}

TEST_F(SystemAllg, VerschiebenDasScheitertBehaeltDasZiel)
{
    // A directory cannot be moved into its own subdirectory: the rename
    // fails after the target has been moved aside, which is put back.
    CSystemAllg::erzeuge_verzeichnis("q");
    CSystemAllg::erzeuge_verzeichnis("q/unter");
    schreibe_datei(fverz.pfad("q/unter/ziel"), "alt");
    EXPECT_FALSE(CSystemAllg::verschiebe_datei("q", "q/unter/ziel", true));
    EXPECT_EQ(lese_datei(fverz.pfad("q/unter/ziel")), "alt");
    // Only the target itself may remain, so the name it was moved aside to has to be gone again.
    EXPECT_EQ(namen("q/unter"), (std::set<std::string>{"ziel"}));
}

TEST_F(SystemAllg, Aenderungszeit)
{
    EXPECT_EQ(CSystemAllg::gib_aenderungszeit("fehlt"), "");
    // For a missing file the time is 0, as the text is empty; neither call throws.
    EXPECT_EQ(CSystemAllg::gib_aenderungszeit_sekunden("fehlt"), 0u);
    schreibe_datei(fverz.pfad("d"), "x");
    const std::time_t t = static_cast<std::time_t>(CSystemAllg::gib_aenderungszeit_sekunden("d"));
    EXPECT_LE(std::abs(std::difftime(std::time(nullptr), t)), 60.0);
    // The expected text is built from the returned seconds in local time, so the check holds in
    // any time zone.
    std::tm lokal{};
    localtime_r(&t, &lokal);
    char erwartet[32];
    std::strftime(erwartet, sizeof erwartet, "%d.%m.%Y %H:%M:%S", &lokal);
    EXPECT_EQ(CSystemAllg::gib_aenderungszeit("d"), erwartet);
}

TEST_F(SystemAllg, Schreibrecht)
{
    EXPECT_TRUE(CSystemAllg::hat_schreibrecht(fverz.pfad()));
    // Testing for write access must not leave a file behind in the folder.
    EXPECT_TRUE(namen(".").empty());
    EXPECT_FALSE(CSystemAllg::hat_schreibrecht(fverz.pfad("fehlt")));
    // Root may write regardless of the permission bits, so the check would fail for that user.
    if (::geteuid() != 0) {
        CSystemAllg::erzeuge_verzeichnis("gesperrt");
        ::chmod("gesperrt", 0555);
        EXPECT_FALSE(CSystemAllg::hat_schreibrecht("gesperrt"));
        ::chmod("gesperrt", 0755);
    }
}

TEST(SystemAllgNamen, Pfadteile)
{
    // This function splits at backslashes only, so "a/b.txt" comes back whole. gib_dateiname
    // accepts both separators and cuts at the last one of either kind.
    EXPECT_EQ(CSystemAllg::gib_letzten_bestandteil("c:\\a\\b.txt"), "b.txt");
    EXPECT_EQ(CSystemAllg::gib_letzten_bestandteil("a/b.txt"), "a/b.txt");
    EXPECT_EQ(CSystemAllg::gib_dateiname("c:\\a/b\\c.txt"), "c.txt");
    EXPECT_EQ(CSystemAllg::gib_dateiname("c:\\a\\b/c.txt"), "c.txt");
    EXPECT_EQ(CSystemAllg::gib_dateiname("name"), "name");
    // Without a separator there is no folder part, and the result is empty rather than ".".
    EXPECT_EQ(CSystemAllg::gib_verzeichnisname("name"), "");
    EXPECT_EQ(CSystemAllg::gib_verzeichnisname("c:\\ordner\\datei.txt"), "c:\\ordner");
    EXPECT_EQ(CSystemAllg::gib_verzeichnisname("/a/b/c"), "/a/b");
}

TEST(SystemAllgNamen, ErsetzeSonderzeichen)
{
    std::string t = "aä-b.c d_9";
    CSystemAllg::ersetze_sonderzeichen(t, false);
    // The ä takes two bytes in UTF-8 but becomes a single underscore, so ä and the hyphen give
    // two. The flag in the second call keeps the blank and changes nothing else here.
    EXPECT_EQ(t, "a__b_c_d_9");
    t = "aä-b.c d_9";
    CSystemAllg::ersetze_sonderzeichen(t, true);
    EXPECT_EQ(t, "a__b_c d_9");
}

TEST(SystemAllgNamen, Muster)
{
    struct Fall { const char* pfad; const char* muster; bool passt; };
    // Semicolons separate alternatives, and empty ones between them are skipped, though a wholly
    // empty pattern matches nothing. Only the last part of the path is compared, ignoring case,
    // and it has to match to its end, so ".csvx" fails. Here "?" is an ordinary character, unlike
    // in lese_verzeichnis. For "a*bc" against "abxbc" the star has to reach past the first b,
    // because that one is not followed by c.
    const Fall faelle[] = {
        {"c:\\x\\DATEN.CSV", "*.txt;*.csv", true},
        {"daten.csvx", "*.txt;*.csv", false},
        {"a\\b", "b", true},
        {"bb", "b", false},
        {"anything", "*", true},
        {"abc", ";;a*c;", true},
        {"a?c", "a?c", true},
        {"abc", "a?c", false},
        {"abxbc", "a*bc", true},
        {"x", "", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(CSystemAllg::passt_zu_muster(f.pfad, f.muster), f.passt) << f.pfad << " " << f.muster;

    std::vector<std::string> ergebnis{"vorher"};
    // Matches are added behind what the list already holds, in the order of the input.
    CSystemAllg::filtere_nach_muster({"a.txt", "b.csv", "C.TXT"}, ergebnis, "*.TXT");
    EXPECT_EQ(ergebnis, (Liste{"vorher", "a.txt", "C.TXT"}));
}

TEST(SystemAllgNamen, FreierPlattenplatzFehlt)
{
    try {
        CSystemAllg::gib_freien_plattenplatz(std::string("/"));
        FAIL();
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_text(), "Methode ist noch nicht realisiert");
    }
}

TEST(SystemAllgNamen, Speicher)
{
    double gesamt = 0;
    // The free amount is returned, and the total comes back through the argument.
    const double frei = CSystemAllg::gib_speicher(gesamt);
    EXPECT_GT(gesamt, 0.0);
    EXPECT_GT(frei, 0.0);
    EXPECT_LE(frei, gesamt);
}

TEST_F(SystemAllg, DateiNachDatum)
{
    CSystemAllg::erzeuge_verzeichnis("st");
    for (const char* n : {"st_20230101.inf", "ST_20240101.INF", "st_20250101.inf", "anderes.inf"})
        schreibe_datei(fverz.pfad(std::string("st/") + n), "");
    // The newest file whose date is not after the given one wins, so for 20241231 the 2025 file is
    // left out. An equal date still counts, as the next check shows. Prefix and extension match
    // without regard to case, and the path keeps the spelling on disk.
    EXPECT_EQ(CSystemAllg::datei_nach_datum("st", "20241231", "", "st_", "", "inf", false, false),
              "st/ST_20240101.INF");
    EXPECT_EQ(CSystemAllg::datei_nach_datum("st", "20250101", "", "st_", "", "inf", false, false),
              "st/st_20250101.inf");
    // A leading "?" marks a message instead of a path, so callers have to test the first
    // character. The two blanks in it come from the empty middle part.
    EXPECT_EQ(CSystemAllg::datei_nach_datum("st", "20221231", "", "st_", "", "inf", false, false),
              "?im Ordner st wurde keine zu st_  inf passende Datei gefunden");

    CMeldungsfaenger log;
    const std::string fehlt = CSystemAllg::datei_nach_datum("fehlt", "2024", "", "st_", "", "inf", false, false);
    EXPECT_EQ(fehlt, "?fehlt existiert nicht - deshalb kann st_  inf nicht gefunden werden");
    EXPECT_TRUE(log.enthaelt("fehlt existiert nicht"));
}

TEST_F(SystemAllg, DateiNachDatumMitStempelUndZusatz)
{
    CSystemAllg::erzeuge_verzeichnis("s");
    for (const char* n : {"k_20240101_v20240301.dat", "k_20240101_v20240601.dat", "k_20240201_v20240601.dat"})
        schreibe_datei(fverz.pfad(std::string("s/") + n), "");
    // With the stamp check the stamp behind "_v" must be earlier than the date.
    EXPECT_EQ(CSystemAllg::datei_nach_datum("s", "20240515", "", "k_", "_v", "dat", false, true),
              "s/k_20240101_v20240301.dat");
    // Without the stamp check the later date 20240201 wins, although its stamp 20240601 lies after
    // the requested day.
    EXPECT_EQ(CSystemAllg::datei_nach_datum("s", "20240515", "", "k_", "_v", "dat", false, false),
              "s/k_20240201_v20240601.dat");
    // mitte must stand behind the date part.
    EXPECT_EQ(CSystemAllg::datei_nach_datum("s", "20240515", "", "k_", "_v2024", "dat", false, false),
              "s/k_20240201_v20240601.dat");
    EXPECT_EQ(CSystemAllg::datei_nach_datum("s", "2023", "", "k_", "_v", "dat", false, false),
              "?im Ordner s wurde keine zu k_ _v dat passende Datei gefunden");

    CSystemAllg::erzeuge_verzeichnis("z");
    for (const char* n : {"n_2024_a.inf", "n_2024_b.inf"}) schreibe_datei(fverz.pfad(std::string("z/") + n), "");
    // Both names carry the same date, so the extra text decides: with the flag set the file with
    // "a" is found, without it the other one.
    EXPECT_EQ(CSystemAllg::datei_nach_datum("z", "2024", "a", "n_", "", "inf", true, false), "z/n_2024_a.inf");
    EXPECT_EQ(CSystemAllg::datei_nach_datum("z", "2024", "a", "n_", "", "inf", false, false), "z/n_2024_b.inf");
}

TEST_F(SystemAllg, DateiNachVersion)
{
    CSystemAllg::erzeuge_verzeichnis("v");
    for (const char* n : {"kat1.inf", "kat2.inf", "katx.inf", "kat10.inf"})
        schreibe_datei(fverz.pfad(std::string("v/") + n), "");
    // The expected results treat the number as the length of the version part, with 0 for any
    // length: 1 gives kat2 and 2 gives kat10. Versions compare as text, so "2" ranks above "10".
    // The last flag admits digits only; without it katx wins, because x sorts after the digits.
    EXPECT_EQ(CSystemAllg::datei_nach_version("v", "kat", "inf", 1, true), "v/kat2.inf");
    EXPECT_EQ(CSystemAllg::datei_nach_version("v", "kat", "inf", 0, true), "v/kat2.inf");
    EXPECT_EQ(CSystemAllg::datei_nach_version("v", "kat", "inf", 0, false), "v/katx.inf");
    EXPECT_EQ(CSystemAllg::datei_nach_version("v", "KAT", "INF", 2, false), "v/kat10.inf");

    CSystemAllg::erzeuge_verzeichnis("nurx");
    schreibe_datei(fverz.pfad("nurx/katX.inf"), "");
    // A "!" marks a file that fits by name but has no numeric version. Only its name follows,
    // without the folder, while "?" means that nothing fitted at all.
    EXPECT_EQ(CSystemAllg::datei_nach_version("nurx", "kat", "inf", 0, true), "!katX.inf");
    EXPECT_EQ(CSystemAllg::datei_nach_version("nurx", "abc", "inf", 0, true),
              "?im Ordner nurx wurde keine zu abc inf passende Datei gefunden");
}
