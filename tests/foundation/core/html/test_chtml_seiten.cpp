/*
 * Tests how CHtml reads a template file and writes a tree of pages from it. The template has a
 * head cut into blocks by markers and, after it, named sections; einlesen_vorlagedatei reads both,
 * gib_seite returns a section with its placeholders filled, and erzeuge_seiten walks a CBaum of
 * pages and writes files with a menu. A template has to be read before pages are fetched or
 * written, except for gib_startseite, which works here without a prior read. Sections already read
 * stay in memory across reads, so tests in one process share them and need section names of their
 * own.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/html/cbaum.h"
#include "foundation/core/html/chtml.h"
#include "foundation/core/io/costream.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>
#include <string>
#include <vector>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

using Zeilen = std::vector<std::string>;

const char* const kopf =
    "<html><title>_titel_</title>\n"
    "  <!--$javascript$-->\n"
    "   B1   \n"
    "<!--$menu1_start$-->\n"
    "B2\n"
    "<!--$menu1$-->\n"
    "B3\n"
    "<!--$menu2_start$-->\n"
    "B4\n"
    "<!--$menu2$-->\n"
    "B5\n"
    "<!--$menu3_start$-->\n"
    "B6\n"
    "<!--$menu3$-->\n"
    "B7\n"
    "<!--$menu3_end$-->\n"
    "B8\n"
    "<!--$menu4$-->\n"
    "B9\n"
    "<!--$menu4_end$-->\n"
    "B10 _titel2_\n"
    "<!--$body$--> \r\n"
    "B11 _grafpfad_\n";

// Returns the caught error as a plain CFehler. Tests that need the line or file of a CFehlerIONetz
// therefore catch it themselves.
template <class F>
CFehler fehler_von(F f)
{
    try {
        f();
    } catch (const CFehler& fehler) {
        return fehler;
    }
    ADD_FAILURE() << "kein CFehler";
    return CFehler(E_INFO, "");
}

// Builds a page without second title, script or output folder of its own. pfad comes last here
// although the constructor takes it third.
CHtml seite(const std::string& titel, const std::string& name, Zeilen zeilen = {}, bool im_menue = true,
            bool erzeugen = true, bool pruef = false, const std::string& pfad = "")
{
    return CHtml(titel, name, pfad, zeilen, "", im_menue, "", erzeugen, pruef);
}

// The expected menu link, including the empty line that follows each link in the output.
std::string menu(const char* klasse, const std::string& ziel, const std::string& text)
{
    return std::string("<a class=\"") + klasse + "\" href=\"" + ziel + "\">" + text + "</a>\n\n";
}

}  // namespace

// Points two program-wide settings, template file and graphics address, at test values and
// restores them afterwards. The tests mix relative names such as "site" with fverz.pfad(), so they
// rely on the temporary directory being the working directory.
class CHtmlSeiten : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falt_vorlage = gib_sv_html_vorlagedatei().gib_wert();
        falt_url = gib_sv_html_url_grafiken().gib_wert();
        // The file does not exist yet at this point; a test writes it with vorlage() before
        // reading.
        gib_sv_html_vorlagedatei().setze_wert(fverz.pfad("vorlage.html"));
        gib_sv_html_url_grafiken().setze_wert("http://g/");
    }
    void TearDown() override
    {
        gib_sv_html_vorlagedatei().setze_wert(falt_vorlage);
        gib_sv_html_url_grafiken().setze_wert(falt_url);
    }
    // Overwrites the template on disk only. What CHtml holds changes with the next
    // einlesen_vorlagedatei().
    void vorlage(const std::string& inhalt)
    {
        schreibe_datei(fverz.pfad("vorlage.html"), inhalt);
    }
    std::string falt_vorlage;
    std::string falt_url;
};

TEST_F(CHtmlSeiten, SeitenDerVorlage)
{
    // The section line has blanks around its name and text after the bracket, neither of which may
    // end up in the name or the page. The last line has no line end and still comes back as "z\n".
    vorlage(std::string(kopf) +
            "[Seite: StartTest ] rest\n"
            "  eingerueckt  \n"
            "_titel_|_grafpfad_|_zeitstempel_\n"
            "[Seite:ZweiteTest]\n"
            "z");
    CHtml::einlesen_vorlagedatei();
    // Set after reading and still effective, since placeholders are filled when the section is
    // fetched.
    CHtml::setze_platzhalter("_titel_", "T1");
    const Zeilen& s = CHtml::gib_seite("StartTest");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], "  eingerueckt  \n");
    EXPECT_TRUE(std::regex_match(s[1], std::regex("T1\\|http://g/\\|\\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d:\\d\\d:\\d\\d\n")))
        << s[1];
    // Replaced once and for all.
    CHtml::setze_platzhalter("_titel_", "T2");
    // The first fetch stored the filled text, so a later value for the placeholder no longer
    // reaches this section.
    EXPECT_EQ(CHtml::gib_seite("StartTest")[1].substr(0, 3), "T1|");
    EXPECT_EQ(CHtml::gib_seite("ZweiteTest"), Zeilen{"z\n"});

    const CFehler f = fehler_von([] { CHtml::gib_seite("GibtEsNicht"); });
    EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
    EXPECT_EQ(f.gib_text(), "Seite GibtEsNicht nicht in map gefunden!");
}

TEST_F(CHtmlSeiten, LetzteLeereZeileUndLeererName)
{
    // A section without a name is not stored; its lines run on into the next named one. The line
    // end closing the template counts as one more empty line, so the last section holds "\n"
    // although nothing follows its header.
    vorlage(std::string(kopf) + "[Seite:]\nohne Namen\n[Seite:NachLeer]\neigen\n[Seite:MitZeilenende]\n");
    CHtml::einlesen_vorlagedatei();
    EXPECT_EQ(CHtml::gib_seite("NachLeer"), (Zeilen{"ohne Namen\n", "eigen\n"}));
    EXPECT_EQ(CHtml::gib_seite("MitZeilenende"), Zeilen{"\n"});
}

TEST_F(CHtmlSeiten, Startseite)
{
    vorlage(std::string(kopf) + "[Seite:Startseite]\nHallo _grafpfad_\n");
    // Called without reading the template first. The second, empty line comes from the line end at
    // the close of the file.
    const Zeilen& s = CHtml::gib_startseite();
    EXPECT_EQ(s, (Zeilen{"Hallo http://g/\n", "\n"}));
}

TEST_F(CHtmlSeiten, MarkeInDerLetztenZeileOhneZeilenende)
{
    // A section header on the last line without a line end creates no section, but the one before
    // it is still stored.
    vorlage(std::string(kopf) + "[Seite:VorDerMarke]\nv\n[Seite:OhneEnde]");
    CHtml::einlesen_vorlagedatei();
    EXPECT_EQ(CHtml::gib_seite("VorDerMarke"), Zeilen{"v\n"});
    EXPECT_THROW(CHtml::gib_seite("OhneEnde"), CFehler);
}

TEST_F(CHtmlSeiten, VorlageOhneSeiten)
{
    vorlage(kopf);
    EXPECT_NO_THROW(CHtml::einlesen_vorlagedatei());
    EXPECT_EQ(CHtml::gib_seite(""), Zeilen{});
}

TEST_F(CHtmlSeiten, Lesefehler)
{
    // zeile is the template line the error must report, counted from 1.
    struct Fall { std::string inhalt; std::string text; int zeile; };
    const std::string bis_menu1 = "x\n<!--$javascript$-->\n<!--$menu1_start$-->\n";
    const Fall faelle[] = {
        {bis_menu1 + "<!--$menu1_start$-->\n", "Block 3 erwartet (Tag=<!--$menu1$-->)", 4},
        {"<!--$javascript$-->\n<!--$menu1$-->\n", "Block 2 erwartet (Tag=<!--$menu1_start$-->)", 2},
        {bis_menu1 + "[Seite:A]\n", "unerwartetes Fileende: Tag <!--$menu1$--> nicht gefunden", 4},
        {std::string(kopf) + "[Seite:A\n", "] erwartet", 24},
    };
    for (const Fall& f : faelle) {
        vorlage(f.inhalt);
        try {
            CHtml::einlesen_vorlagedatei();
            ADD_FAILURE() << f.text;
        } catch (const CFehlerIONetz& e) {
            EXPECT_EQ(e.gib_text(), f.text);
            EXPECT_EQ(e.gib_typ(), E_FATALER_FEHLER);
            EXPECT_EQ(e.gib_zeile(), f.zeile) << f.text;
            EXPECT_EQ(e.gib_datei(), fverz.pfad("vorlage.html"));
        }
    }
    gib_sv_html_vorlagedatei().setze_wert(fverz.pfad("fehlt.html"));
    try {
        CHtml::einlesen_vorlagedatei();
        // A file that cannot be opened has no line to report, so a CFehlerIONetz counts as a
        // failure here. It is caught ahead of CFehler so that the message check sees only an error
        // without a position.
        ADD_FAILURE();
    } catch (const CFehlerIONetz&) {
        ADD_FAILURE() << "Oeffnungsfehler ohne Position erwartet";
    } catch (const CFehler& e) {
        EXPECT_EQ(e.gib_text(), "Kann Datei " + fverz.pfad("fehlt.html") + " nicht zum Lesen oeffnen");
    }
}

TEST_F(CHtmlSeiten, ZweitesLesenBehaeltAndereSeiten)
{
    vorlage(std::string(kopf) + "[Seite:Erste1]\na\n[Seite:Beide1]\nalt\n");
    CHtml::einlesen_vorlagedatei();
    // The second template lacks Erste1 and redefines Beide1: reading replaces sections of the same
    // name and keeps the rest.
    vorlage(std::string(kopf) + "[Seite:Beide1]\nneu\n");
    CHtml::einlesen_vorlagedatei();
    EXPECT_EQ(CHtml::gib_seite("Erste1")[0], "a\n");
    EXPECT_EQ(CHtml::gib_seite("Beide1")[0], "neu\n");
}

TEST_F(CHtmlSeiten, SchreibeSeiten)
{
    vorlage(kopf);
    CHtml::einlesen_vorlagedatei();
    ::mkdir("site", 0755);

    CBaum<CHtml> baum;
    // The tree: the root has the children A, B, H and N; A has A1 and N has N1. H is hidden from
    // menus and N is in the menu but not written.
    auto* wurzel = CBaum<CHtml>::fuege_blatt_ein(baum, nullptr, seite("Start", "index", {"Inhalt _titel_\n"}));
    auto* a = CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("A", "a"));
    auto* a1 = CBaum<CHtml>::fuege_blatt_ein(baum, a, seite("A1", "a1", {}, true, true, false, "unter"));
    CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("B", "bericht.pdf"));
    CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("H", "h", {}, false));
    auto* n = CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("N", "n", {}, true, false));
    CBaum<CHtml>::fuege_blatt_ein(baum, n, seite("N1", "n1"));
    (void)a1;

    CHtml::erzeuge_seiten(baum, "site");

    const std::string b0 = "<html><title>Start</title>\n";
    // Visible children alternate between two menu blocks: A between B6 and B7, B between B8 and
    // B9, N between B6 and B7 again. The hidden H is left out and takes no turn, or N would land
    // in the other block. Without a script the marker line vanishes, and the closing "\n" is the
    // template's last empty line.
    EXPECT_EQ(lese_datei(fverz.pfad("site/index.html")),
              b0 + "B1\n" + "B4\n" + menu("menuselected", "index.html", "Start") + "B5\n" + "B6\n" +
                  menu("menudown", "a.html", "A") + "B7\n" + "B8\n" +
                  menu("menudown", "bericht.pdf", "B") + "B9\n" + "B6\n" + menu("menudown", "n.html", "N") +
                  "B7\n" + "B10 \n" + "Inhalt Start\n" + "B11 http://g/\n" + "\n");

    // For a deeper page the ancestors come first, from the root down, in the B2/B3 block, then the
    // page itself as the selected entry. The path "unter" goes into the link but not into the
    // place of the file, which is directly in site.
    EXPECT_EQ(lese_datei(fverz.pfad("site/a1.html")),
              "<html><title>A1</title>\nB1\n" + std::string("B2\n") + menu("menu", "index.html", "Start") +
                  "B3\n" + "B2\n" + menu("menu", "a.html", "A") + "B3\n" + "B4\n" +
                  menu("menuselected", "unter/a1.html", "A1") + "B5\n" + "B10 \n" + "B11 http://g/\n" +
                  "\n");

    // Hidden page without children: its parent is the selected entry.
    EXPECT_EQ(lese_datei(fverz.pfad("site/h.html")),
              "<html><title>H</title>\nB1\nB4\n" + menu("menuselected", "index.html", "Start") +
                  "B5\nB10 \nB11 http://g/\n\n");

    // A name with an extension is linked as it stands (bericht.pdf above), while the generated
    // page is stored with .html added.
    EXPECT_TRUE(orvesta::test::lese_zeilen(fverz.pfad("site/bericht.pdf.html")).size() > 0);
    struct stat st;
    // Switching off a page suppresses its own file and not those of its children.
    EXPECT_NE(::stat("site/n.html", &st), 0);
    EXPECT_EQ(::stat("site/n1.html", &st), 0);
}

TEST_F(CHtmlSeiten, SkriptPruefparameterUndMaskierung)
{
    vorlage(kopf);
    CHtml::einlesen_vorlagedatei();
    CBaum<CHtml> baum;
    // This constructor form takes a second title after the first. Path and script are set here to
    // show where they appear: the path in front of the link and the script in place of the
    // javascript marker.
    CHtml start("A & <B>", "Titel \"2\"", "start", "http://x/", {}, "var a=1;", true, "", true, false);
    auto* wurzel = CBaum<CHtml>::fuege_blatt_ein(baum, nullptr, start);
    CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("K", "kind", {}, true, true, true));
    CHtml::erzeuge_seiten(baum, fverz.pfad());

    const std::string text = lese_datei(fverz.pfad("start.html"));
    // rfind with start position 0 can match only at the beginning, so this checks how the text
    // starts. The title is escaped, the script is inserted as given.
    EXPECT_EQ(text.rfind("<html><title>A &amp; &lt;B&gt;</title>\n"
                         " <script language=\"JavaScript\"> \nvar a=1;\n</script>\nB1\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(menu("menuselected", "http://x/start.html", "A &amp; &lt;B&gt;")), std::string::npos);
    EXPECT_NE(text.find("B10 Titel &quot;2&quot;\n"), std::string::npos);
    // The page flagged for a check parameter gets a chk number in its link. The pattern fixes its
    // form, not its value, and rules out 0.
    EXPECT_TRUE(std::regex_search(text, std::regex("<a class=\"menudown\" href=\"kind\\.html\\?chk=[1-9][0-9]*\">K</a>")))
        << text;
}

TEST_F(CHtmlSeiten, DateinamenBleibenImAusgabeordner)
{
    vorlage(kopf);
    CHtml::einlesen_vorlagedatei();
    ::mkdir("aus", 0755);
    ::mkdir("anders", 0755);
    CBaum<CHtml> baum;
    // Directory parts in a page name are dropped, with slashes as well as backslashes: "../boese"
    // ends up as aus/boese.html and "..\\..\\q" as aus/q.html. The name ".." leaves nothing to use
    // and yields no file.
    auto* wurzel = CBaum<CHtml>::fuege_blatt_ein(baum, nullptr, seite("W", "../boese"));
    CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("P", ".."));
    CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("Q", "..\\..\\q"));
    // A page with its own output folder is written there instead of the folder passed to
    // erzeuge_seiten.
    CBaum<CHtml>::fuege_blatt_ein(baum, wurzel,
                                  CHtml("E", "eigen", "", {}, "", true, "anders", true, false));
    CHtml::erzeuge_seiten(baum, "aus");
    struct stat st;
    EXPECT_EQ(::stat("aus/boese.html", &st), 0);
    EXPECT_NE(::stat("boese.html", &st), 0);
    EXPECT_EQ(::stat("aus/q.html", &st), 0);
    EXPECT_NE(::stat("aus/...html", &st), 0);
    EXPECT_NE(::stat("..html", &st), 0);
    EXPECT_EQ(::stat("anders/eigen.html", &st), 0);
}

TEST(CBaum, Navigation)
{
    CBaum<CHtml> baum;
    EXPECT_EQ(CBaum<CHtml>::gib_wurzel(baum), nullptr);
    CHtml vorlage = seite("W", "w");
    auto* wurzel = CBaum<CHtml>::fuege_blatt_ein(baum, nullptr, vorlage);
    // The tree stores a copy, so changing the page after insertion does not affect the leaf.
    vorlage.titel = "geaendert";
    EXPECT_EQ(CBaum<CHtml>::gib_seite_von(wurzel)->titel, "W");
    auto* k0 = CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("0", "k0"));
    auto* k1 = CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("1", "k1"));
    auto* k2 = CBaum<CHtml>::fuege_blatt_ein(baum, wurzel, seite("2", "k2"));
    EXPECT_EQ(CBaum<CHtml>::gib_kind(wurzel, 0), k0);
    EXPECT_EQ(CBaum<CHtml>::gib_kind(wurzel, 1), k1);
    EXPECT_EQ(CBaum<CHtml>::gib_kind(wurzel, 2), k2);
    // An index past the last child gives null, as does asking for the sibling after the last one.
    EXPECT_EQ(CBaum<CHtml>::gib_kind(wurzel, 3), nullptr);
    EXPECT_EQ(CBaum<CHtml>::gib_naechstes(k0), k1);
    EXPECT_EQ(CBaum<CHtml>::gib_naechstes(k2), nullptr);
    for (auto* k : {k0, k1, k2}) EXPECT_EQ(CBaum<CHtml>::gib_vater(k), wurzel);
    EXPECT_EQ(CBaum<CHtml>::gib_wurzel(baum), wurzel);
    EXPECT_EQ(baum.gib_knoten().size(), 4u);
    EXPECT_TRUE(wurzel->ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(wurzel->gib_klassen_id()), "CBlatt");

    // A second root is refused.
    EXPECT_THROW(CBaum<CHtml>::fuege_blatt_ein(baum, nullptr, vorlage), CFehler);
    // The refused insertion must not leave a node behind: root and three children still make four.
    EXPECT_EQ(baum.gib_knoten().size(), 4u);
}

TEST(CBaum, SeiteAusTextsammlung)
{
    CBaum<CHtml> baum;
    auto* wurzel = CBaum<CHtml>::fuege_blatt_ein(baum, nullptr, seite("W", "w"));
    COStream os;
    // Each output becomes a line of its own, so this gives "a", "5" and "\n" and not one joined
    // line.
    os << "a" << 5 << endl;
    // Hangs the collected lines into the tree below wurzel and returns the new leaf. The remaining
    // page settings take their usual values, in the menu and written to a file, and the path gets
    // a closing slash.
    CBlatt<CHtml>* neu = os.erzeuge_html_blatt(wurzel, "T", "n", "p");
    ASSERT_EQ(CBaum<CHtml>::gib_kind(wurzel, 0), neu);
    const CHtml& s = *CBaum<CHtml>::gib_seite_von(neu);
    EXPECT_EQ(s.zeilen, (Zeilen{"a", "5", "\n"}));
    EXPECT_EQ(s.titel, "T");
    EXPECT_EQ(s.name, "n");
    EXPECT_EQ(s.pfad, "p/");
    EXPECT_TRUE(s.im_menue);
    EXPECT_TRUE(s.erzeugen);
    EXPECT_FALSE(s.mit_pruefparameter);
    EXPECT_TRUE(s.javascript.empty());
    // A missing parent is refused here, whereas fuege_blatt_ein takes null as a request for the
    // root.
    EXPECT_THROW(os.erzeuge_html_blatt(nullptr, "T", "n", "p"), CFehler);
}

TEST(CHtml, Konstruktoren)
{
    const CHtml leer;
    EXPECT_TRUE(leer.erzeugen);
    EXPECT_TRUE(leer.im_menue);
    EXPECT_FALSE(leer.mit_pruefparameter);
    // Ten arguments with a second title; the form with nine leaves it out. Both paths end in one
    // slash: "pfad" gains it, "aus/" is not doubled, and an empty path stays empty.
    const CHtml s("t", "t2", "n", "pfad", {"z"}, "js", false, "aus/", false, true);
    EXPECT_EQ(s.pfad, "pfad/");
    EXPECT_EQ(s.ausgabepfad, "aus/");
    EXPECT_EQ(s.titel2, "t2");
    EXPECT_EQ(CHtml("t", "n", "", {}, "", true, "", true, false).pfad, "");
    EXPECT_EQ(s.gib_titel(), "t");
    EXPECT_EQ(s.gib_name(), "n");
    EXPECT_EQ(s.gib_pfad(), "pfad/");
}

TEST(CHtml, Grafikpfad)
{
    const std::string alt = gib_sv_html_pfad_grafiken().gib_wert();
    CHtml::setze_grafikpfad("bilder");
    EXPECT_EQ(gib_sv_html_pfad_grafiken().gib_wert(), "bilder/");
    // An empty path must not become "/", which would point to the root directory.
    CHtml::setze_grafikpfad("");
    EXPECT_EQ(gib_sv_html_pfad_grafiken().gib_wert(), "");
    gib_sv_html_pfad_grafiken().setze_wert(alt);
}
