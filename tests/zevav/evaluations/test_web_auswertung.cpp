// The web evaluation: session numbers, the running-session map under
// threads, export names and files, inline answers, escaped values, errors
// of the computation and results without rows.
#include "zevav/evaluations/web_auswertung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/evaluations/causwertungen.h"
#include "tests/zevav/evaluations/web_testauswertung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using web_test::CWebTestAuswertung;
using web_test::kWebTestMethode;

// Plain copy of what one call gave back, so an answer can leave a worker thread through a future
// without referring to anything local to the call.
struct SAntwort {
    QString zeilen;
    QString meldung;
    bool fertig = false;
};

// Each test works in its own temporary directory and starts from a reset
// CWebTestAuswertung::zustand(). That state and the session map are shared by the whole process,
// so a test has to let its runs end before it returns.
class WebAuswertungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fverzeichnis.isValid());
        // Read before a test changes the mode, so that DsoMethodenNurOhneDsoEinstellung can put
        // the old value back.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        falt = gib_arbeitsverzeichnis_dir().absolutePath();
        // Export paths are relative to the working directory ("./exporte/F/B.csv"), so this change
        // keeps the written files inside the temporary directory.
        setze_arbeitsverzeichnis(CQString(fverzeichnis.path()));
        CWebTestAuswertung::zustand().zuruecksetzen();
    }
    void TearDown() override
    {
        CWebTestAuswertung::zustand().zuruecksetzen();
        // Runs before the member fverzeichnis is destroyed, so the process does not stay in a
        // directory that is about to be removed.
        setze_arbeitsverzeichnis(CQString(falt));
    }
    // Runs one evaluation call with the test factory. With starten false it merely asks about the
    // session. It is static and takes all it needs as arguments, so several threads can call it at
    // once.
    static SAntwort rufe(const QString& sitzung, CBasisAuswertKonf* konf, bool starten, bool ohne_ausgabe = false,
                         const QString& modus = QString(), const QString& ordner = QStringLiteral("F"),
                         const QString& basis = QStringLiteral("B"),
                         const QString& vorlage = QStringLiteral("<html>#tabelleninhalt#</html>"))
    {
        SAntwort a;
        // Filled beforehand with a text, so that a test expecting an empty message shows that the
        // call cleared it.
        CQString meldung("alt");
        // Preset to the opposite of the usual outcome: false for a start, true for a question. A
        // finished start and a question about a running session must therefore both have been
        // written by the call.
        a.fertig = !starten;
        a.zeilen = CAutoAuswert::web_auswertung_mit(web_test::erzeuge_webtest, CQString(ordner), CQString(basis), CQString(vorlage),
                                                CQString(sitzung), konf, meldung, starten, a.fertig, ohne_ausgabe,
                                                CQString(), modus);
        a.meldung = meldung;
        return a;
    }
    // The argument has to begin with a slash, as it is appended directly to the directory.
    QString pfad(const QString& relativ) const { return fverzeichnis.path() + relativ; }
    // A file that cannot be opened yields "<fehlt>", which keeps it apart from an existing but
    // empty file.
    static QString lies(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<fehlt>");
    }

    QTemporaryDir fverzeichnis;
    QString falt;
    int fmodus = 0;
    // The angle brackets in the name let the tests see that it is escaped when it appears in an
    // answer. The object is shared by all threads of a test.
    CBasisAuswertKonf fkonf{kWebTestMethode, CQString("Web <Test>"), CQString("Blatt")};
};

TEST_F(WebAuswertungTest, OhneStartUndOhneLaufFertig)
{
    // An idle session with a valid number counts as finished. Asking creates no evaluation, which
    // the counter below confirms.
    const SAntwort a = rufe(QStringLiteral("7"), &fkonf, false);
    EXPECT_TRUE(a.zeilen.isEmpty());
    EXPECT_TRUE(a.fertig);
    EXPECT_TRUE(a.meldung.isEmpty());
    EXPECT_EQ(CWebTestAuswertung::zustand().erzeugt.load(), 0);
}

TEST_F(WebAuswertungTest, SitzungMussEineZahlSein)
{
    // The cases include values that a lenient conversion would accept in part or in another base:
    // "12abc" as 12, "0x1" as 1. Each must give an error row and not fall back to some number.
    for (const char* s : {"abc", "", "0x1", "-3", "1 2", "12abc"}) {
        const SAntwort a = rufe(QString::fromUtf8(s), &fkonf, true);
        EXPECT_FALSE(a.fertig) << s;
        EXPECT_TRUE(a.zeilen.startsWith(QStringLiteral("<tr><td class=\"error\">"))) << s;
        // A mere question is refused as well: fertig goes from the preset true to false, unlike
        // for an idle session with a valid number.
        const SAntwort frage = rufe(QString::fromUtf8(s), &fkonf, false);
        EXPECT_FALSE(frage.fertig) << s;
    }
    // Nothing ran: no session 0 either.
    EXPECT_EQ(CWebTestAuswertung::zustand().erzeugt.load(), 0);
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 0u);
}

TEST_F(WebAuswertungTest, UngueltigeMethodeMitMaskiertemNamen)
{
    // The name comes from the configuration and goes into the HTML row, so its markup must arrive
    // as entities.
    CBasisAuswertKonf konf(12, CQString("<script>x</script>"), CQString());
    const SAntwort a = rufe(QStringLiteral("3"), &konf, true);
    EXPECT_EQ(a.zeilen, QStringLiteral("<tr><td class=\"error\">'&lt;script&gt;x&lt;/script&gt;' (12) ist keine "
                                       "gültige Auswertungs-Methode!</td></tr>"));
    EXPECT_FALSE(a.fertig);
    EXPECT_TRUE(a.meldung.isEmpty());
    // The method number is printed as an unsigned 32-bit value, so -1 appears as 4294967295 and is
    // refused like any other unknown number.
    CBasisAuswertKonf negativ(-1, CQString("n"), CQString());
    EXPECT_NE(rufe(QStringLiteral("3"), &negativ, true).zeilen.indexOf(QStringLiteral("(4294967295)")), -1);
    EXPECT_FALSE(QDir(pfad("/exporte")).exists());
}

// The DSO methods are refused on this road as on every start by
// configuration while the setting is on.
TEST_F(WebAuswertungTest, DsoMethodenNurOhneDsoEinstellung)
{
    // The mode is kept in a process-wide object, so the last line of the test sets it back for the
    // tests that follow.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    // The setting exists once it has been read.
    (void)ist_dso_auswertung();
    // Kept so that the setting can be restored at the end.
    const EBool alt = gib_ebool_einstellung("/Orvesta/DSO Auswertung");
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/DSO Auswertung", E_JA));
    // With the setting on, all four methods get a message of their own, which gives the name but
    // not the number.
    for (int m : {25, 26, 31, 41}) {
        CBasisAuswertKonf konf(m, CQString("BNA"), CQString());
        const SAntwort a = rufe(QStringLiteral("2"), &konf, true);
        EXPECT_EQ(a.zeilen, QStringLiteral("<tr><td class=\"error\">Auswertung 'BNA' ist nicht verfügbar, wenn Flag "
                                           "'DSO-Auswertung' gesetzt ist!</td></tr>"))
            << m;
        EXPECT_FALSE(a.fertig);
    }
    // Other methods are not affected.
    EXPECT_TRUE(rufe(QStringLiteral("2"), &fkonf, true).fertig);
    // With the setting off, method 25 passes the DSO check and reaches the general check of the
    // method, which refuses it with a different text. This shows that the first message depends on
    // the setting.
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/DSO Auswertung", E_NEIN));
    CBasisAuswertKonf konf(25, CQString("BNA"), CQString());
    EXPECT_NE(rufe(QStringLiteral("2"), &konf, true).zeilen.indexOf(QStringLiteral("keine gültige")), -1);
    setze_einstellung_wert("/Orvesta/DSO Auswertung", alt);
    CSessionVars::gib_instanz().setze_modus_wert(fmodus);
}

TEST_F(WebAuswertungTest, DateidownloadSchreibtBeideDateien)
{
    // The empty mode and "X" take the same road and write files; "A" and "M" in the next test get
    // the contents inside the answer.
    for (const QString& modus : {QString(), QStringLiteral("X")}) {
        const SAntwort a = rufe(QStringLiteral("4"), &fkonf, true, false, modus);
        EXPECT_TRUE(a.fertig);
        EXPECT_TRUE(a.meldung.isEmpty()) << a.meldung.toStdString();
        EXPECT_NE(a.zeilen.indexOf(QStringLiteral("onclick=\"downloadFile('./exporte/F/B.csv')\">Tabelle als CSV "
                                                   "exportieren</button></td>")),
                  -1)
            << a.zeilen.toStdString();
        EXPECT_NE(a.zeilen.indexOf(QStringLiteral("onclick=\"downloadFile('./exporte/F/B.html')\">HTML-Tabelle "
                                                   "exportieren</button></td></tr></table>\n")),
                  -1);
        EXPECT_TRUE(a.zeilen.startsWith(QStringLiteral("<table class=\"buttons\"><tr><td><button type=\"button\" "
                                                       "class=\"DownloadButton\" name=\"make_download1\"")));
        EXPECT_NE(a.zeilen.indexOf(QStringLiteral("<table class=\"awtable\">\n")), -1);
        // The file is the template with its placeholder replaced: "<html>#tabelleninhalt#</html>"
        // becomes "<html>", the table, "</html>".
        const QString seite = lies(pfad("/exporte/F/B.html"));
        EXPECT_TRUE(seite.startsWith(QStringLiteral("<html><table class=\"awtable\">\n"))) << seite.toStdString();
        EXPECT_NE(seite.indexOf(QStringLiteral("&lt;b&gt;Zelle")), -1) << seite.toStdString();
        EXPECT_TRUE(QFile::exists(pfad("/exporte/F/B.csv")));
    }
    // A run takes its entry out of the map when it ends, so the session is free again.
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 0u);
}

TEST_F(WebAuswertungTest, InlineAntwortOhneDateien)
{
    QDir().mkpath(pfad("/exporte/F"));
    // Puts an older export in place, so that its absence after the first pass is the work of the
    // call.
    web_test::schreibe(pfad("/exporte/F/B.csv"), "alt");
    for (const QString& modus : {QStringLiteral("A"), QStringLiteral("M")}) {
        const SAntwort a = rufe(QStringLiteral("4"), &fkonf, true, false, modus);
        EXPECT_TRUE(a.fertig);
        // The buttons carry a key such as "A_CSV" instead of a path, as there is no file to point
        // to.
        EXPECT_NE(a.zeilen.indexOf(QStringLiteral("downloadFile('%1_CSV')").arg(modus)), -1);
        EXPECT_NE(a.zeilen.indexOf(QStringLiteral("downloadFile('%1_HTML')").arg(modus)), -1);
        // The marker cuts the answer into three: the part with the buttons, the CSV text and the
        // filled template. The size is asserted first because the next lines index into the list.
        const QStringList teile = a.zeilen.split(CAutoAuswert::kSplitMarke);
        ASSERT_EQ(teile.size(), 3);
        EXPECT_NE(teile[1].indexOf(QStringLiteral("Wert")), -1) << teile[1].toStdString();
        EXPECT_TRUE(teile[2].startsWith(QStringLiteral("<html><table class=\"awtable\">")));
        // The checks removed the old file; nothing new was written.
        EXPECT_FALSE(QFile::exists(pfad("/exporte/F/B.csv")));
        EXPECT_FALSE(QFile::exists(pfad("/exporte/F/B.html")));
    }
}

TEST_F(WebAuswertungTest, OhneAusgabeKeineDateienUndLeereAntwort)
{
    // Without output the evaluation is still computed once, but neither rows nor the export
    // directory come out of it.
    const SAntwort a = rufe(QStringLiteral("4"), &fkonf, true, true);
    EXPECT_TRUE(a.zeilen.isEmpty());
    EXPECT_TRUE(a.fertig);
    EXPECT_FALSE(QDir(pfad("/exporte")).exists());
    EXPECT_EQ(CWebTestAuswertung::zustand().gerechnet.load(), 1);
}

TEST_F(WebAuswertungTest, VorlageOhnePlatzhalterUnveraendert)
{
    // A template without the placeholder is no error: it is written as it stands, and the table
    // does not appear in the file.
    rufe(QStringLiteral("4"), &fkonf, true, false, QString(), QStringLiteral("F"), QStringLiteral("B"),
         QStringLiteral("<p>fest</p>"));
    EXPECT_EQ(lies(pfad("/exporte/F/B.html")), QStringLiteral("<p>fest</p>"));
}

TEST_F(WebAuswertungTest, ExportnamenBleibenImExportordner)
{
    // Folder and base name must each be a single plain name. Parent steps, separators of both
    // kinds, empty names and a leading dot are refused, and so is a quote, since the name stands
    // inside the single quotes of the button's onclick call.
    const std::pair<const char*, const char*> faelle[] = {
        {"..", "B"}, {"F", "../../x"}, {"../F", "B"}, {"F/G", "B"}, {"", "B"}, {"F", ""}, {".", "B"}, {"F", ".hidden"},
        {"F", "a\\b"}, {"F", "B'onclick"}};
    for (const auto& [ordner, basis] : faelle) {
        const SAntwort a = rufe(QStringLiteral("4"), &fkonf, true, false, QString(), QString::fromUtf8(ordner),
                                QString::fromUtf8(basis));
        EXPECT_FALSE(a.fertig) << ordner << " " << basis;
        EXPECT_TRUE(a.zeilen.startsWith(QStringLiteral("<tr><td class=\"error\">"))) << ordner << " " << basis;
        EXPECT_TRUE(a.meldung.startsWith(QStringLiteral("<p>")));
    }
    // The names are checked before the computation: nothing was calculated, and the working
    // directory is still empty, without even an "exporte" folder.
    EXPECT_EQ(CWebTestAuswertung::zustand().gerechnet.load(), 0);
    EXPECT_EQ(QDir(fverzeichnis.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    // Underscore, hyphen, digits and a dot inside the name remain allowed.
    EXPECT_TRUE(CAutoAuswert::ist_gueltiger_exportname(QStringLiteral("Bericht_2023-01.v2")));
}

TEST_F(WebAuswertungTest, KeineErgebnisse)
{
    // A result without rows is a finished run and not an error: fertig is true and a notice takes
    // the place of the table, but no HTML file is written.
    CWebTestAuswertung::zustand().zeilen = 0;
    const SAntwort a = rufe(QStringLiteral("4"), &fkonf, true);
    EXPECT_EQ(a.zeilen, QStringLiteral("<tr><td><b>Keine Ergebnisse !</b></td></tr>"));
    EXPECT_TRUE(a.fertig);
    EXPECT_FALSE(QFile::exists(pfad("/exporte/F/B.html")));
}

TEST_F(WebAuswertungTest, FehlerDerRechnungAlsZeilen)
{
    // The exception of the computation does not leave the call. It becomes a general row plus a
    // row with its escaped text, and the session's entry is removed on this path too.
    CWebTestAuswertung::zustand().werfen = true;
    const SAntwort a = rufe(QStringLiteral("4"), &fkonf, true);
    EXPECT_FALSE(a.fertig);
    EXPECT_EQ(a.meldung, QStringLiteral("<p>Bei der Erstellung der Auswertung sind Fehler aufgetreten</p>"));
    EXPECT_EQ(a.zeilen, QStringLiteral("<tr><td class=\"error\">Bei der Erstellung der Auswertung sind Fehler "
                                       "aufgetreten</td></tr><tr><td class=\"error\">kaputt &amp; weg</td></tr>"));
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 0u);
    EXPECT_FALSE(QFile::exists(pfad("/exporte/F/B.html")));
}

// Uses the map directly and without the fixture, so it has to reset the shared test state itself
// at the end.
TEST(CWebAuswertungen, EintragNurFuerEineFreieSitzung)
{
    CWebAuswertungen& karte = CWebAuswertungen::gib_instanz();
    auto a = std::make_shared<CWebTestAuswertung>();
    auto b = std::make_shared<CWebTestAuswertung>();
    ASSERT_TRUE(karte.setze_wenn_frei(77, {a, CQString("a")}));
    // An occupied session keeps its first entry; the second insert reports false and changes
    // nothing.
    EXPECT_FALSE(karte.setze_wenn_frei(77, {b, CQString("b")}));
    EXPECT_EQ(karte.gib(77).auswertung, a);
    // Only its own run removes the entry.
    karte.entferne(77, b.get());
    EXPECT_EQ(karte.gib(77).auswertung, a);
    karte.entferne(77, a.get());
    // For a session without an entry, gib returns one whose evaluation is null.
    EXPECT_EQ(karte.gib(77).auswertung, nullptr);
    CWebTestAuswertung::zustand().zuruecksetzen();
}

// A run blocked inside its computation: asked, cancelled, then ended.
TEST_F(WebAuswertungTest, LaufendeSitzungFragenUndAbbrechen)
{
    auto& z = CWebTestAuswertung::zustand();
    // Has to be set before the thread starts, or the run could pass the blocking point and end
    // before it is asked about.
    z.blockieren = true;
    // The launch policy forces a thread of its own. A deferred call would not run before get(),
    // and the wait below would find no started run.
    std::future<SAntwort> lauf = std::async(std::launch::async, [this] { return rufe(QStringLiteral("9"), &fkonf, true); });
    ASSERT_TRUE(web_test::warte([] { return CWebTestAuswertung::zustand().gestartet.load() > 0; }));

    const SAntwort frage = rufe(QStringLiteral("9"), &fkonf, false);
    EXPECT_TRUE(frage.zeilen.isEmpty());
    EXPECT_FALSE(frage.fertig);
    // Another session is not disturbed.
    EXPECT_TRUE(rufe(QStringLiteral("10"), &fkonf, false).fertig);

    // A second start for a busy session begins nothing new. It cancels the running evaluation and
    // names it, escaped, in the error row.
    const SAntwort abbruch = rufe(QStringLiteral("9"), &fkonf, true);
    EXPECT_EQ(abbruch.zeilen, QStringLiteral("<tr><td class=\"error\">Es ist bereits eine Auswertung (Web &lt;Test&gt;) "
                                             "aktiv! Auswertung wird abgebrochen.</td></tr>"));
    EXPECT_FALSE(abbruch.fertig);
    // Cancelling frees the session at once, without waiting for the cancelled thread to leave its
    // computation.
    EXPECT_TRUE(rufe(QStringLiteral("9"), &fkonf, false).fertig);
    // The running evaluation was asked to stop and stops.
    ASSERT_EQ(lauf.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(z.abbruch_gesehen.load());
    lauf.get();
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 0u);
}

// A cancelled run that ends after a new run of its session registered
// leaves the new run's entry alone.
TEST_F(WebAuswertungTest, AbgebrochenerLaufLoeschtNichtDenNeuen)
{
    auto& z = CWebTestAuswertung::zustand();
    z.blockieren = true;
    // Holds the first run inside its computation even after it was cancelled, so that it ends
    // later than the second one registers.
    z.erster_haelt = true;
    auto erster = std::async(std::launch::async, [this] { return rufe(QStringLiteral("5"), &fkonf, true); });
    ASSERT_TRUE(web_test::warte([&] { return z.gestartet.load() == 1; }));
    rufe(QStringLiteral("5"), &fkonf, true);  // cancels the first
    auto zweiter = std::async(std::launch::async, [this] { return rufe(QStringLiteral("5"), &fkonf, true); });
    // Exactly two evaluations exist: one for the first start and one for the third call. The
    // cancelling call in between created none.
    ASSERT_TRUE(web_test::warte([&] { return z.erzeugt.load() == 2 && z.gestartet.load() == 2; }));
    // Only the first is released: it ends while the second still runs.
    z.freigabe_erster = true;
    ASSERT_EQ(erster.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    erster.get();
    // The session still counts as busy, so the entry of the second run has survived the end of the
    // first.
    EXPECT_FALSE(rufe(QStringLiteral("5"), &fkonf, false).fertig);
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 1u);
    // Lets the second run end by itself. It was not cancelled, so it reports fertig.
    z.blockieren = false;
    ASSERT_EQ(zweiter.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(zweiter.get().fertig);
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 0u);
}

// Many threads start, ask and cancel the same few sessions at once; each
// evaluation is destroyed exactly once and never used after that.
TEST_F(WebAuswertungTest, VieleThreadsAufWenigenSitzungen)
{
    auto& z = CWebTestAuswertung::zustand();
    // Holds the threads back until all eight exist, so that they start nearly together.
    std::atomic<bool> los{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            while (!los.load()) std::this_thread::yield();
            for (int i = 0; i < 40; ++i) {
                // Eight threads share sessions 0 to 2. With i = 0, threads 0, 3 and 6 all meet on
                // session 0.
                const QString s = QString::number((t + i) % 3);
                // Two of three calls start and the third asks, which gives 27 starts and 13
                // questions per thread. The answers depend on timing and are ignored; what counts
                // is the state after the join.
                rufe(s, &fkonf, (i % 3) != 2, (i % 2) == 0);
            }
        });
    }
    los = true;
    // The counters below are meaningful only once no thread can still hold or destroy an
    // evaluation.
    for (auto& th : threads) th.join();
    EXPECT_EQ(CWebAuswertungen::gib_instanz().anzahl(), 0u);
    EXPECT_EQ(z.erzeugt.load(), z.zerstoert.load());
    EXPECT_EQ(z.benutzt_nach_ende.load(), 0);
}

}  // namespace
