/*
 * Tests the batch run object, which reads the command line and writes an HTML log. The log has a
 * fixed life cycle: set the file name, open it, add lines and error marks, close it; lines outside
 * that span are dropped without an error. Text is escaped on its way into the file. Further tests
 * cover writing from several threads and the one shared object through which other code reaches
 * the log.
 */
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/gui/cbatchlauf.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using orvesta::test::lese_datei;

class BatchLauf : public orvesta::test::ImTempVerzeichnis {};

TEST(BatchLaufArgumente, OptionenUndListen)
{
    CBatchLauf lauf;
    lauf.lies_argumente({"OrvestaQt", "-batch", "-netz", "a,,b", "-stoer", ",x,", "-jahr", "zwei",
                         "-evu", "E1", "-log", "lauf.html", "-excel"});
    EXPECT_TRUE(lauf.ist_batch());
    // Empty list items are dropped, so "a,,b" gives two entries and ",x," gives one.
    EXPECT_EQ(lauf.gib_netze(), QStringList({"a", "b"}));
    EXPECT_EQ(lauf.gib_stoerungen(), QStringList({"x"}));
    // A year that is not a number becomes 0, whereas an option without a value leaves the default
    // of -1, as the second object shows.
    EXPECT_EQ(lauf.gib_jahr(), 0);
    EXPECT_EQ(lauf.gib_evu(), "E1");
    EXPECT_EQ(lauf.gib_protokolldatei(), "lauf.html");
    EXPECT_TRUE(lauf.gib_excel().isEmpty());  // value missing

    CBatchLauf ohne;
    ohne.lies_argumente({"OrvestaQt", "-jahr"});
    EXPECT_EQ(ohne.gib_jahr(), -1);
    EXPECT_FALSE(ohne.ist_batch());
}

TEST_F(BatchLauf, LaufOhneFehlerUndZeilenAusserhalb)
{
    CBatchLauf lauf;
    lauf.schreibe_protokollzeile("vorher");
    lauf.setze_protokolldatei(fverz.qpfad("lauf.html"));
    lauf.oeffne_laufprotokoll();
    ASSERT_TRUE(lauf.ist_offen());
    lauf.schreibe_protokollzeile("Zeile 1");
    lauf.schreibe_protokollzeile("<b>Netz & Co</b>");
    lauf.schliesse_laufprotokoll();
    // Neither this line nor the one before opening may appear in the file; the closing tags must
    // stay at its end.
    lauf.schreibe_protokollzeile("nachher");
    EXPECT_EQ(lese_datei(fverz.pfad("lauf.html")),
              "<html>\n<body>\n<table>\n"
              "<tr><td>Zeile 1</td></tr>\n"
              "<tr><td>&lt;b&gt;Netz &amp; Co&lt;/b&gt;</td></tr>\n"
              "</table>\n</body>\n</html>\n");
}

TEST_F(BatchLauf, FehlermarkenUndLetzteMarkeZaehlt)
{
    struct Fall {
        bool zweite_marke;
        const char* erwartet;
    } faelle[] = {
        {true,
         "<html>\n<body>\n<table>\n<!-- #ERROR#: Import <x> -- Ende -->\n<tr><td>z</td></tr>\n"
         "<tr><td>#ERROR#</td></tr>\n</table>\n</body>\n</html>\n"},
        {false,
         "<html>\n<body>\n<table>\n<!-- #ERROR#: Import <x> -- Ende -->\n<tr><td>z</td></tr>\n"
         "</table>\n</body>\n</html>\n"},
    };
    // An error mark writes its comment at once, but the closing #ERROR# row depends on the last
    // mark alone. With zweite_marke true no other mark follows and the row is expected; with false
    // the mark "gut" follows, adds no comment and makes the row disappear.
    for (const Fall& f : faelle) {
        CBatchLauf lauf;
        lauf.setze_protokolldatei(fverz.qpfad("f.html"));
        lauf.oeffne_laufprotokoll();
        lauf.markiere_fehler(true, "Import <x> -- Ende");
        lauf.schreibe_protokollzeile("z");
        if (!f.zweite_marke) lauf.markiere_fehler(false, "gut");
        lauf.schliesse_laufprotokoll();
        std::string text = lese_datei(fverz.pfad("f.html"));
        // the comment text is escaped and keeps no "--"
        EXPECT_NE(text.find("<!-- #ERROR#: Import &lt;x&gt; -&#45; Ende -->"), std::string::npos)
            << text;
        std::string soll = f.erwartet;
        // The table holds the raw text for readability. It is 18 characters long and is swapped
        // here for the escaped form that the file must contain.
        soll.replace(soll.find("Import <x> -- Ende"), 18, "Import &lt;x&gt; -&#45; Ende");
        EXPECT_EQ(text, soll);
    }
}

TEST_F(BatchLauf, OhneLogUndUnoeffnbareDatei)
{
    CBatchLauf lauf;
    lauf.oeffne_laufprotokoll();
    EXPECT_FALSE(lauf.ist_offen());
    // An error is remembered even though no log is open, so the result of the run does not depend
    // on having a log file.
    lauf.markiere_fehler(true, "x");
    EXPECT_TRUE(lauf.hat_fehler());
    // The folder does not exist, so opening fails; the object just stays closed and no exception
    // is expected.
    lauf.setze_protokolldatei(fverz.qpfad("fehlt/lauf.html"));
    lauf.oeffne_laufprotokoll();
    EXPECT_FALSE(lauf.ist_offen());
}

TEST_F(BatchLauf, ZeilenAusVielenThreadsBleibenGanz)
{
    CBatchLauf lauf;
    lauf.setze_protokolldatei(fverz.qpfad("t.html"));
    lauf.oeffne_laufprotokoll();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&lauf, t] {
            for (int i = 0; i < 200; ++i)
                lauf.schreibe_protokollzeile(QString("t%1-%2").arg(t).arg(i));
        });
    // All writers must be finished before the log is closed, because later lines would be dropped
    // and the count would fall short.
    for (auto& th : threads) th.join();
    lauf.schliesse_laufprotokoll();
    const auto zeilen = orvesta::test::lese_zeilen(fverz.pfad("t.html"));
    // Three opening lines, 8 x 200 = 1600 rows and three closing lines. The order of rows between
    // threads is left open; only whole rows are required.
    ASSERT_EQ(zeilen.size(), 3u + 1600u + 3u);
    for (size_t i = 3; i < 3 + 1600; ++i) {
        EXPECT_EQ(zeilen[i].rfind("<tr><td>t", 0), 0u) << zeilen[i];
        // The row ending "</td></tr>" is 10 characters long; a row mixed with another would fail
        // at its start or its end.
        EXPECT_EQ(zeilen[i].substr(zeilen[i].size() - 10), "</td></tr>") << zeilen[i];
    }
}

TEST(BatchLaufObjekt, EinObjektProProzess)
{
    EXPECT_EQ(&gib_batchlauf(), &gib_batchlauf());
}

}  // namespace

namespace {

class BatchLaufBericht : public orvesta::test::ImTempVerzeichnis {};

TEST_F(BatchLaufBericht, BerichtszeilenDerFanghandlerImLaufprotokoll)
{
    // The shared object has to be used, because haenge_berichtszeile_an() gets no log passed in
    // and finds the open one through it.
    CBatchLauf& lauf = gib_batchlauf();
    lauf.setze_protokolldatei(fverz.qpfad("bericht.html"));
    lauf.oeffne_laufprotokoll();
    haenge_berichtszeile_an(CQString("Import <fehlgeschlagen>"));
    lauf.schliesse_laufprotokoll();
    // The object outlives the test while its directory does not, so the file name is cleared for
    // whoever uses it next.
    lauf.setze_protokolldatei(QString());
    EXPECT_NE(orvesta::test::lese_datei(fverz.pfad("bericht.html"))
                  .find("<tr><td>Import &lt;fehlgeschlagen&gt;</td></tr>"),
              std::string::npos);
}

}  // namespace
