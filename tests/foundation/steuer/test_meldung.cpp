// Loggers, logger groups and the central message calls.

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/meldung.h"

#include <gtest/gtest.h>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Collects what reaches a log4cpp category.
class Sammelappender : public log4cpp::AppenderSkeleton {
public:
    Sammelappender() : log4cpp::AppenderSkeleton("Sammler") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}
    std::vector<std::pair<int, std::string>> zeilen;

protected:
    void _append(const log4cpp::LoggingEvent& e) override { zeilen.emplace_back(e.priority, e.message); }
};

// One line as a logger received it. In the tests below level 0 goes with infos, 1 with warnings, 2
// with errors and 3 with debug lines.
struct Eingang {
    std::string text;
    int level;
    int weg;  // 1: schreibe_zeile, 2: _2, 3: _3
};

// Records what is delivered to it and by which route. The overrides for the second and third route
// set a mark and pass the text to the base class, which comes back through schreibe_zeile, where
// the entry is stored with that mark.
class TestLogger : public CQLogBase {
public:
    // With false the logger stands for one that shows plain text and does not understand HTML.
    explicit TestLogger(bool html = true) : fhtml(html) {}
    void setze_fortschritt(const unsigned int& schritt) override { letzter_schritt = schritt; }
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        eingang.push_back({text.toStdString(), level, weg});
        // Back to the first route, or a later direct call would be recorded under the mark of the
        // one before.
        weg = 1;
    }
    void schreibe_zeile_2(const std::string& text, const int& level) override
    {
        weg = 2;
        CLogBase::schreibe_zeile_2(text, level);
    }
    void schreibe_zeile_3(const std::string& text, const int& level) override
    {
        weg = 3;
        CLogBase::schreibe_zeile_3(text, level);
    }
    void setze_text(const CQString& text) override { info = text.toStdString(); }
    void schreibe_titelzeile(const CQString& text) override { titel = text.toStdString(); }
    void setze_titeldaten(const CQString&) override {}
    bool versteht_html() const override { return fhtml; }
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;

    std::vector<Eingang> eingang;
    std::string info, titel;
    unsigned int letzter_schritt = 0;
    // Mark of the route for the next entry; schreibe_zeile reads and resets it.
    int weg = 1;

private:
    bool fhtml;
};

// Derived straight from CLogBase, so it joins the core group but not the Qt group, and it never
// reports itself ready.
class NichtBereit : public CLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const std::string&, const int&) override {}
    void setze_text(const std::string&) override {}
    void schreibe_titelzeile(const std::string&) override {}
    bool ist_bereit() const override { return false; }
};

// Hangs a collecting appender on CQCat's log4cpp category and restores the program-wide settings
// afterwards, so that the tests can run in any order.
class Meldungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        kategorie = CQCat::gib_instanz()->gib_kategorie();
        ASSERT_NE(kategorie, nullptr);
        alte_prioritaet = kategorie->getPriority();
        // 700 is log4cpp's debug priority. At this setting the category filters none of the
        // priorities used here, so an empty collector means that the message call held the message
        // back.
        kategorie->setPriority(700);
        kategorie->addAppender(sammler);
        setze_debug_ausgabe(false);
    }
    void TearDown() override
    {
        // The collector is a member of the fixture and not owned by the category, so it has to
        // leave before the fixture is destroyed.
        kategorie->removeAppender(&sammler);
        kategorie->setPriority(alte_prioritaet);
        setze_debug_ausgabe(false);
        // These control variables belong to the whole program. A test that leaves one at E_JA
        // would silence messages or redirect output in the tests after it.
        gib_sv_unterdruecke_warnungen().setze_wert(E_NEIN);
        gib_sv_unterdruecke_infos().setze_wert(E_NEIN);
        gib_sv_ascii_ausgabe().setze_wert(E_NEIN);
    }

    // Builds the coloured form in which loggers that understand HTML receive a message.
    static std::string span(const std::string& farbe, const std::string& text)
    {
        return "<span style=\"color:" + farbe + "\">" + text + "</span>";
    }

    log4cpp::Category* kategorie = nullptr;
    int alte_prioritaet = 0;
    Sammelappender sammler;
};

// Without a target the message goes to both loggers, coloured black, and to the category as plain
// text with 600, log4cpp's info priority.
TEST_F(Meldungen, InfoKurzGehtSchwarzAnAlleUndInDieKategorie)
{
    TestLogger a, b;
    protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString("m"), CQString("Hallo"));
    for (TestLogger* l : {&a, &b}) {
        ASSERT_EQ(l->eingang.size(), 1u);
        EXPECT_EQ(l->eingang[0].text, span("#000000", "Hallo"));
        EXPECT_EQ(l->eingang[0].level, 0);
    }
    ASSERT_EQ(sammler.zeilen.size(), 1u);
    EXPECT_EQ(sammler.zeilen[0], std::make_pair(600, std::string("Hallo")));

    // Suppressing infos affects the category alone: the logger count rises to 2 while the
    // collector stays at 1.
    gib_sv_unterdruecke_infos().setze_wert(E_JA);
    protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString("m"), CQString("Hallo"));
    EXPECT_EQ(a.eingang.size(), 2u);
    EXPECT_EQ(sammler.zeilen.size(), 1u);
}

// The head with message type, class and method is put in front while debug output is on and left
// out otherwise. Fatal and input errors share the error colour and priority 300.
TEST_F(Meldungen, FehlerMitKlasseZeigtKopfNurMitDebugAusgabe)
{
    TestLogger l;
    const std::string kopf = "FEHLER: in Klasse CQCat, Methode tu_was: ";

    setze_debug_ausgabe(true);
    protokolliere_meldung(E_FATALER_FEHLER, CQCat::klassen_id(), CQString("tu_was"), CQString("kaputt"));
    ASSERT_EQ(l.eingang.size(), 1u);
    EXPECT_EQ(l.eingang[0].text, span(gib_fehlerfarbe(), kopf + "kaputt"));
    EXPECT_EQ(l.eingang[0].level, 2);
    ASSERT_EQ(sammler.zeilen.size(), 1u);
    // The category gets the same words as the logger, but without the HTML around them.
    EXPECT_EQ(sammler.zeilen[0], std::make_pair(300, kopf + "kaputt"));

    setze_debug_ausgabe(false);
    protokolliere_meldung(E_EINGABEFEHLER, CQCat::klassen_id(), CQString("tu_was"), CQString("kaputt"));
    EXPECT_EQ(l.eingang.back().text, span(gib_fehlerfarbe(), "kaputt"));
    EXPECT_EQ(sammler.zeilen.back(), std::make_pair(300, std::string("kaputt")));
}

TEST_F(Meldungen, OrtstextFuerFunktionUndNullRecord)
{
    TestLogger l;
    setze_debug_ausgabe(true);
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("f"), CQString("x"));
    // A null class record is treated like funktion_klasse(): the head then names a method or
    // function and no class.
    protokolliere_meldung(E_WARNUNG, nullptr, CQString("g"), CQString("y"));
    ASSERT_EQ(sammler.zeilen.size(), 2u);
    EXPECT_EQ(sammler.zeilen[0], std::make_pair(400, std::string("WARNUNG: in Methode oder Funktion f: x")));
    EXPECT_EQ(sammler.zeilen[1].second, "WARNUNG: in Methode oder Funktion g: y");
    EXPECT_EQ(l.eingang[0].text, span(gib_warnfarbe(), "WARNUNG: in Methode oder Funktion f: x"));
}

// With debug output off, the debug message still reaches the loggers, in grey and with level 3,
// but not the category.
TEST_F(Meldungen, DebugErreichtKategorieNurMitDebugAusgabe)
{
    TestLogger l;
    protokolliere_meldung(E_DEBUG, kurzausgabe_klasse(), CQString("m"), CQString("d"));
    ASSERT_EQ(l.eingang.size(), 1u);
    EXPECT_EQ(l.eingang[0].text, span("#999999", "d"));
    EXPECT_EQ(l.eingang[0].level, 3);
    EXPECT_TRUE(sammler.zeilen.empty());

    setze_debug_ausgabe(true);
    protokolliere_meldung(E_DEBUG, kurzausgabe_klasse(), CQString("m"), CQString("d"));
    ASSERT_EQ(sammler.zeilen.size(), 1u);
    // A debug message arrives with the info priority 600, so in the category the word "DEBUG: " is
    // what sets it apart from an info.
    EXPECT_EQ(sammler.zeilen[0], std::make_pair(600, std::string("DEBUG: d")));
    EXPECT_EQ(l.eingang[1].text, span("#999999", "DEBUG: d"));
}

TEST_F(Meldungen, ZielLoggerUndKeinLogger)
{
    TestLogger a, b;
    // A given target replaces the delivery to all: b receives the line and a does not.
    protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString("m"), CQString("nur b"), &b);
    EXPECT_TRUE(a.eingang.empty());
    ASSERT_EQ(b.eingang.size(), 1u);
    EXPECT_EQ(b.eingang[0].text, span(gib_warnfarbe(), "nur b"));

    // kein_logger() differs from null. Null addresses all loggers, this marker none; the category
    // is served in both cases, so the collector now holds two lines.
    protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString("m"), CQString("niemand"), kein_logger());
    EXPECT_TRUE(a.eingang.empty());
    EXPECT_EQ(b.eingang.size(), 1u);
    ASSERT_EQ(sammler.zeilen.size(), 2u);
    EXPECT_EQ(sammler.zeilen[1], std::make_pair(400, std::string("niemand")));
}

TEST_F(Meldungen, OhneKategorieUndUnterdrueckteWarnungen)
{
    TestLogger l;
    // The last argument keeps the messages away from the category, whatever their type, while the
    // logger receives all five.
    for (int typ : {0, 2, 4, 5, 6})
        protokolliere_meldung(typ, kurzausgabe_klasse(), CQString("m"), CQString("t"), nullptr, true);
    EXPECT_EQ(l.eingang.size(), 5u);
    EXPECT_TRUE(sammler.zeilen.empty());

    // Suppressed warnings still reach the logger through the Qt call, which makes the sixth entry,
    // but no longer the category.
    gib_sv_unterdruecke_warnungen().setze_wert(E_JA);
    protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString("m"), CQString("w"));
    EXPECT_EQ(l.eingang.size(), 6u);
    EXPECT_TRUE(sammler.zeilen.empty());

    // the core call delivers nothing at all
    meldung(E_WARNUNG, kurzausgabe_klasse(), "m", "w");
    EXPECT_EQ(l.eingang.size(), 6u);
}

// protokolliere_meldung delivers HTML, so a logger that does not understand it is passed over; the
// category still gets its line.
TEST_F(Meldungen, LoggerOhneHtmlBekommtNichtsVonDerQtMeldung)
{
    TestLogger dock(false);
    protokolliere_meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), CQString("m"), CQString("x"));
    EXPECT_TRUE(dock.eingang.empty());
    EXPECT_EQ(sammler.zeilen.size(), 1u);
}

TEST_F(Meldungen, QtMeldungMaskiertHtmlKernmeldungNicht)
{
    TestLogger l;
    // The Qt call takes its text as plain text and escapes it: "<" becomes "&lt;" and "ö" becomes
    // "&ouml;". Callers therefore cannot pass markup through it.
    protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString("m"), CQString("a<b & Größe"));
    EXPECT_EQ(l.eingang.back().text, span("#000000", "a&lt;b &amp; Gr&ouml;&szlig;e"));
    // An empty text is shown as a non-breaking space, so the line does not vanish in the display.
    protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString("m"), CQString(""));
    EXPECT_EQ(l.eingang.back().text, span("#000000", "&nbsp;"));

    // The core call hands its text on unescaped, so tags in it take effect in the display.
    meldung(E_INFO, kurzausgabe_klasse(), "m", "<b>fett</b>");
    EXPECT_EQ(l.eingang.back().text, span("#000000", "<b>fett</b>"));
}

TEST_F(Meldungen, UngueltigerTyp)
{
    TestLogger l;
    setze_debug_ausgabe(true);
    // For a type outside the known ones the Qt call still delivers the text, black and with level
    // 0. It gets no head although debug output is on, and nothing goes to the category.
    protokolliere_meldung(9, kurzausgabe_klasse(), CQString("m"), CQString("x"));
    ASSERT_EQ(l.eingang.size(), 1u);
    EXPECT_EQ(l.eingang[0].text, span("#000000", "x"));
    EXPECT_EQ(l.eingang[0].level, 0);
    EXPECT_TRUE(sammler.zeilen.empty());

    testing::internal::CaptureStderr();
    // The core call refuses the same type: it writes a notice to stderr and delivers nothing, so
    // the logger stays at one entry.
    meldung(9, kurzausgabe_klasse(), "m", "x");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nKEIN GUELTIGER FEHLERTYP\n");
    EXPECT_EQ(l.eingang.size(), 1u);
}

// The HTML lines and plain lines of the core call, by type, record and
// debug output.
TEST_F(Meldungen, KernmeldungZeilen)
{
    // One case of the core call: type, short form and debug output go in; the HTML line, the plain
    // line and the level are expected.
    struct Fall {
        int typ;
        bool kurz;
        bool debug;
        std::string html;
        std::string text;
        int level;
    };
    const std::string f = gib_fehlerfarbe(), w = gib_warnfarbe();
    const std::string ort = "in Klasse CQCat, Methode m: ";
    // Without the short form a "<br><p>" closes the coloured HTML line. Debug output adds the
    // head, and then infos and errors lose their colour span while warnings keep it. A short info
    // with debug gives "t" in HTML but "\nt" as plain text, because the line break after the empty
    // head remains.
    const std::vector<Fall> faelle = {
        {E_WARNUNG, false, false, span(w, "t") + "<br><p>", "t", 1},
        {E_WARNUNG, true, false, span(w, "t"), "t", 1},
        {E_INFO, false, false, span("#000000", "t") + "<br><p>", "t", 0},
        {E_INFO, true, false, span("#000000", "t"), "t", 0},
        {E_SYNTAXFEHLER, false, false, span(f, "t") + "<br><p>", "t", 2},
        {E_SYNTAXFEHLER, true, false, span(f, "t"), "t", 2},
        {E_WARNUNG, false, true, span(w, "WARNUNG: " + ort + "<br>t") + "<br><p>", "WARNUNG: " + ort + "\nt", 1},
        {E_WARNUNG, true, true, span(w, "WARNUNG: t"), "WARNUNG: \nt", 1},
        {E_DEBUG, false, true, span("#999999", "DEBUG: " + ort + "<br>t") + "<br><p>", "DEBUG: " + ort + "\nt", 3},
        {E_DEBUG, true, true, "DEBUG: t", "DEBUG: \nt", 3},
        {E_INFO, false, true, "INFO: " + ort + "<br>t<p>", "INFO: " + ort + "\nt", 0},
        {E_INFO, true, true, "t", "\nt", 0},
        {E_FATALER_FEHLER, false, true, "FEHLER: " + ort + "<br>t<p>", "FEHLER: " + ort + "\nt", 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.typ) + (fall.kurz ? " kurz" : "") + (fall.debug ? " debug" : ""));
        // Created anew for each case, so both logs start empty and must hold exactly one entry
        // after the call.
        TestLogger html(true), text(false);
        setze_debug_ausgabe(fall.debug);
        meldung(fall.typ, fall.kurz ? kurzausgabe_klasse() : CQCat::klassen_id(), "m", "t");
        ASSERT_EQ(html.eingang.size(), 1u);
        EXPECT_EQ(html.eingang[0].text, fall.html);
        EXPECT_EQ(html.eingang[0].level, fall.level);
        ASSERT_EQ(text.eingang.size(), 1u);
        EXPECT_EQ(text.eingang[0].text, fall.text);
    }
    // None of the cases reached the category: with the settings used here the core call serves the
    // loggers alone.
    EXPECT_TRUE(sammler.zeilen.empty());
}

TEST_F(Meldungen, KernmeldungFunktionsortMitZweiLeerzeichen)
{
    TestLogger text(false);
    setze_debug_ausgabe(true);
    // The core call leaves two blanks before the function name, where protokolliere_meldung leaves
    // one, as the test of the place text above shows.
    meldung(E_FATALER_FEHLER, funktion_klasse(), "itoa", "t");
    ASSERT_EQ(text.eingang.size(), 1u);
    EXPECT_EQ(text.eingang[0].text, "FEHLER: in Methode oder Funktion  itoa: \nt");
}

TEST_F(Meldungen, KernmeldungWaehltDieAusgabeNachCode)
{
    TestLogger l;
    // The code selects the route: -1 leads to schreibe_zeile_2 and 1 to schreibe_zeile_3, while 0
    // and the unlisted value 7 use schreibe_zeile. Hence the expected order 1, 2, 3, 1.
    meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), "m", "a", 0);
    meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), "m", "b", -1);
    meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), "m", "c", 1);
    meldung(E_FATALER_FEHLER, kurzausgabe_klasse(), "m", "d", 7);
    std::vector<int> wege;
    // Counts the lines that begin with the message's own span, so a further line delivered on one
    // of the routes would not shift the list.
    for (const Eingang& e : l.eingang)
        if (e.text.find("<span") == 0) wege.push_back(e.weg);
    EXPECT_EQ(wege, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(Meldungen, GruppenzeileNachLevelUndHtml)
{
    TestLogger html(true), text(false);
    const std::string f = gib_fehlerfarbe(), w = gib_warnfarbe();
    // The HTML logger gets level 1 in the warning colour and level 2 in the error colour, each
    // followed by two breaks, and level 0 uncoloured with one.
    protokolliere_text("a", 1, true);
    protokolliere_text("b", 2, true);
    protokolliere_text("c", 0, true);
    // With false as the last argument the line skips the HTML logger and reaches just the plain
    // one, so "d" is missing from the first list.
    protokolliere_text("d", 2, false);
    protokolliere_text("e", 3, true);  // debug line, dropped
    std::vector<std::string> h, t;
    for (auto& e : html.eingang) h.push_back(e.text);
    for (auto& e : text.eingang) t.push_back(e.text);
    EXPECT_EQ(h, (std::vector<std::string>{span(w, "a") + "<br><br>", span(f, "b") + "<br><br>", "c<br>"}));
    EXPECT_EQ(t, (std::vector<std::string>{"a", "b", "c", "d"}));

    setze_debug_ausgabe(true);
    // protokolliere_html is the counterpart: the markup arrives unchanged at the HTML logger, and
    // the plain one stays at four lines. Debug output is switched on before, as level 3 is a debug
    // line.
    protokolliere_html("<i>x</i>", 3);
    EXPECT_EQ(html.eingang.back().text, "<i>x</i>");
    EXPECT_EQ(text.eingang.size(), 4u);
}

TEST_F(Meldungen, AsciiAusgabeSchreibtFehlerNachStderr)
{
    TestLogger l(false);
    gib_sv_ascii_ausgabe().setze_wert(E_JA);
    // Both streams are captured, since the level decides between them: 2 goes to stderr and 0 to
    // stdout, each with a line end added.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    protokolliere_text("fehlerzeile", 2);
    protokolliere_text("infozeile", 0);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(err, "fehlerzeile\n");
    EXPECT_EQ(out, "infozeile\n");
}

TEST_F(Meldungen, GruppenHaltenLoggerVonKonstruktionBisZerstoerung)
{
    CLogGruppe* qt = gib_qt_loggruppe();
    ASSERT_NE(qt, nullptr);
    // Compared with a count taken beforehand, as other loggers may already be in the program-wide
    // group.
    const int kern_vorher = gib_kern_loggruppe().gib_anzahl();
    {
        TestLogger l;
        // The constructor has already entered the logger in both groups; no call by the owner is
        // needed.
        EXPECT_TRUE(qt->enthaelt(&l));
        EXPECT_TRUE(gib_kern_loggruppe().enthaelt(&l));
        // Entering it in the Qt group once more must leave the core group's count at one above the
        // start.
        qt->fuege_hinzu(&l);
        EXPECT_EQ(gib_kern_loggruppe().gib_anzahl(), kern_vorher + 1);
        {
            NichtBereit n;
            EXPECT_TRUE(gib_kern_loggruppe().enthaelt(&n));
            EXPECT_FALSE(qt->enthaelt(&n));
            // A single logger that is not ready makes the answer for the whole group negative.
            EXPECT_FALSE(gib_kern_loggruppe().alle_bereit());
        }
        // The inner scope has ended and the other logger's destructor has taken it out, so it no
        // longer counts.
        EXPECT_TRUE(gib_kern_loggruppe().alle_bereit());
    }
    EXPECT_EQ(gib_kern_loggruppe().gib_anzahl(), kern_vorher);
    CLogGruppe leer;
    // An empty group counts as ready, since there is no logger in it to wait for.
    EXPECT_TRUE(leer.alle_bereit());
}

TEST_F(Meldungen, LoggerGrundverhalten)
{
    TestLogger l;
    EXPECT_TRUE(l.ist_fehlerfrei());
    EXPECT_TRUE(l.ist_warnungsfrei());
    l.setze_fehler();
    l.setze_warnung();
    EXPECT_FALSE(l.ist_fehlerfrei());
    EXPECT_FALSE(l.ist_warnungsfrei());
    // One call clears both the error and the warning flag.
    l.setze_status_zurueck();
    EXPECT_TRUE(l.ist_fehlerfrei());
    EXPECT_TRUE(l.ist_warnungsfrei());
    // -1 is the result as long as none has been set.
    EXPECT_EQ(l.gib_ergebnis(), -1);
    l.setze_ergebnis(3);
    EXPECT_EQ(l.gib_ergebnis(), 3);
    EXPECT_TRUE(l.ist_bereit());
    EXPECT_FALSE(l.ist_abgebrochen());

    l.setze_fortschritt(7);
    EXPECT_EQ(l.letzter_schritt, 7u);
    const std::string utf8 = "Größe";
    // Calls the overload for std::string, which the using declarations in TestLogger keep visible
    // beside the overrides. The text must survive the way through CQString with its UTF-8 bytes
    // unchanged.
    l.setze_text(utf8);
    EXPECT_EQ(l.info, utf8);
    l.schreibe_zeile(utf8, 1);
    EXPECT_EQ(l.eingang.back().text, utf8);

    // CQLogBase answers the type protocol as CLogBase but has its own record
    EXPECT_EQ(l.gib_klassen_id(), CLogBase::klassen_id());
    EXPECT_EQ(gib_klassenname(CQLogBase::klassen_id()), "CQLogBase");
    EXPECT_EQ(CQLogBase::klassen_id()->gib_basis(), CLogBase::klassen_id());
    EXPECT_EQ(CLogBase::klassen_id()->gib_basis(), CObjekt::klassen_id());
}

TEST(LoggerZiel, AngegebenUndGeliefert)
{
    TestLogger l;
    // The second argument decides what null means: with true it counts as a given target, with
    // false it does not. kein_logger() is never one, a real logger is one even with false.
    EXPECT_TRUE(ist_logger_angegeben(nullptr, true));
    EXPECT_FALSE(ist_logger_angegeben(kein_logger(), true));
    EXPECT_FALSE(ist_logger_angegeben(nullptr, false));
    EXPECT_FALSE(ist_logger_angegeben(kein_logger(), false));
    EXPECT_TRUE(ist_logger_angegeben(&l, false));
    // The marker is turned into null here, so callers get either a logger they can use or none.
    EXPECT_EQ(gib_logger(kein_logger()), nullptr);
    EXPECT_EQ(gib_logger(&l), &l);
    EXPECT_EQ(gib_logger(nullptr), nullptr);
}

TEST(Konsolenmeldung, OhneKonsoleGeschiehtNichts)
{
    // At a console the message may really appear, so the check for silence makes sense just
    // without one.
    if (hat_konsole()) GTEST_SKIP() << "läuft an einer Konsole";
    testing::internal::CaptureStderr();
    zeige_konsolenmeldung("Text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace

namespace {

// A logger whose delivery takes a while; it leaves its groups first in its
// destructor, as the log windows do.
class LangsamerLogger : public CQLogBase {
public:
    ~LangsamerLogger() override
    {
        // Leaving happens here and not in the base destructor, because by then this class's
        // members and its schreibe_zeile would already be gone while a delivery might still be
        // using them.
        if (CLogGruppe* g = gib_qt_loggruppe()) g->entferne(this);
        gib_kern_loggruppe().entferne(this);
        // Set after the logger has left both groups. A delivery that sees it true has therefore
        // run on beyond the departure.
        weg = true;
    }
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString&, const int&) override
    {
        in_zustellung = true;
        // Holds the delivery open long enough for the other thread to start the destruction in the
        // middle of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        nach_weg_erreicht = nach_weg_erreicht || weg;
        in_zustellung = false;
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;

    std::atomic<bool> in_zustellung{false};
    std::atomic<bool> weg{false};
    // Static, because the test reads it after the logger has been destroyed.
    static std::atomic<bool> nach_weg_erreicht;
};
std::atomic<bool> LangsamerLogger::nach_weg_erreicht{false};

// One thread delivers to the logger while another destroys it. The test waits for in_zustellung
// before the delete, so the destruction really meets a running delivery.
TEST(LogGruppe, AustretenWartetAufLaufendeZustellung)
{
    // Allocated on the heap so that the test itself chooses the moment of destruction.
    auto* logger = new LangsamerLogger();
    std::thread melder([] {
        protokolliere_meldung(5, kurzausgabe_klasse(), CQString("m"), CQString("x"), nullptr, true);
    });
    while (!logger->in_zustellung) std::this_thread::yield();
    delete logger;  // must wait until the delivery to it has ended
    // The thread has to end before the result is read, as the delivery writes it.
    melder.join();
    EXPECT_FALSE(LangsamerLogger::nach_weg_erreicht);
}

TEST(LogGruppe, AustretenImEigenenThreadWaehrendZustellung)
{
    // A logger that removes another one during a delivery of its own thread
    // must not wait for itself.
    struct Entferner : public TestLogger {
        TestLogger* opfer = nullptr;
        void schreibe_zeile(const CQString& text, const int& level) override
        {
            // Runs inside a delivery, so the victim leaves its groups on the very thread that is
            // delivering. Waiting for that delivery to end would block for good.
            delete opfer;
            // Cleared at once: a second delivery then deletes null, which does nothing, and the
            // test can see that the removal took place.
            opfer = nullptr;
            TestLogger::schreibe_zeile(text, level);
        }
        using TestLogger::schreibe_zeile;
    };
    Entferner e;
    e.opfer = new TestLogger();
    protokolliere_meldung(5, kurzausgabe_klasse(), CQString("m"), CQString("x"), nullptr, true);
    EXPECT_EQ(e.opfer, nullptr);
}

}  // namespace
