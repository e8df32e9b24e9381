// The batch run: the order of its steps, what each hands over, the HTML
// report and the exit code.
#include "foundation/core/fangen.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/steuer/cqstring.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/programm_batch.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Runs the batch with recording commands in place of the real imports and evaluations, and checks
// the order of calls, the HTML report and the exit code. A test fills the global batch settings,
// calls fuehre_batchlauf_aus() and then reads faufrufe and the report file. The commands end in
// rufe(), which notes the call, adds a report line and can report a failure. Settings, module,
// commands and error mark are global, so SetUp clears them before each test and TearDown detaches
// the fixture again.
class ProgrammBatch : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        orvesta::test::ImTempVerzeichnis::SetUp();
        CBatchLauf& b = gib_batchlauf();
        b.setze_batch(true);
        b.setze_netze({});
        b.setze_stoerungen({});
        b.setze_strukturen({});
        b.setze_inf({});
        b.setze_infm({});
        b.setze_excel({});
        b.setze_excelm({});
        b.setze_jahr(-1);
        b.setze_evu({});
        b.setze_protokolldatei(fverz.qpfad(QStringLiteral("bericht.html")));
        // An error mark left by an earlier test would turn the exit code into 1.
        b.markiere_fehler(false, {});
        CZevavBatch& z = CZevavBatch::gib_instanz();
        z.setze_modul(modul());
        SZevavBatchBefehle befehle;
        befehle.importiere_netzdatei = [this](CUX_Zevav* m, const QString& d) { rufe(m, "netz " + d); };
        befehle.importiere_stoerungsdatei = [this](CUX_Zevav* m, const QString& d) { rufe(m, "stoer " + d); };
        befehle.importiere_strukturdatei = [this](CUX_Zevav* m, const QString& d) { rufe(m, "struk " + d); };
        befehle.werte_aus = [this](CUX_Zevav* m, const QString& inf, int jahr, const QString& evu, const QString& excel) {
            // evu and excel go in with one call, so a place marker inside evu would not be filled
            // by excel. An empty evu leaves two blanks in a row.
            rufe(m, QStringLiteral("aus %1 %2 %3 %4").arg(inf).arg(jahr).arg(evu, excel));
        };
        z.setze_batch_befehle(befehle);
    }
    void TearDown() override
    {
        CZevavBatch::gib_instanz().setze_modul(nullptr);
        // The commands capture this fixture and must not outlive it.
        CZevavBatch::gib_instanz().setze_batch_befehle({});
        gib_batchlauf().setze_batch(false);
        gib_batchlauf().setze_protokolldatei({});
        gib_batchlauf().markiere_fehler(false, {});
    }
    // Any address serves: the steps only hand the module on.
    CUX_Zevav* modul() { return reinterpret_cast<CUX_Zevav*>(&fplatz); }
    void rufe(CUX_Zevav* m, const QString& text)
    {
        EXPECT_EQ(m, modul());
        faufrufe << text;
        // A job logs a line, the second network import fails.
        haenge_berichtszeile_an(CQString(QStringLiteral("Zeile <%1>").arg(text)));
        // fscheitert is empty unless a test sets it, and no recorded text is empty, so by default
        // no job fails.
        if (text == fscheitert) CZevavBatch::gib_instanz().melde_fehler(true, QStringLiteral("CImportThread::thread_beendet()"));
    }
    QString bericht() { return QString::fromStdString(orvesta::test::lese_datei(fverz.pfad("bericht.html"))); }

    int fplatz = 0;
    QStringList faufrufe;
    QString fscheitert;
};

TEST_F(ProgrammBatch, SchritteInReihenfolgeUndBericht)
{
    CBatchLauf& b = gib_batchlauf();
    // The settings are filled in a different order from the one the run follows: networks,
    // disturbances, structures, then the evaluation from inf and excel before the one from infm
    // and excelm.
    b.setze_netze({"n1.xml", "n2.xml"});
    b.setze_stoerungen({"s1.xml"});
    b.setze_strukturen({"t.xml"});
    b.setze_inf("a.inf");
    b.setze_excel("a.xlsx");
    b.setze_infm("m.inf");
    b.setze_excelm("m.xlsx");
    b.setze_evu("10042");
    b.setze_jahr(2024);
    EXPECT_EQ(fuehre_batchlauf_aus(), 0);
    EXPECT_EQ(faufrufe, (QStringList{"netz n1.xml", "netz n2.xml", "stoer s1.xml", "struk t.xml",
                                     "aus a.inf 2024 10042 a.xlsx", "aus m.inf 2024 10042 m.xlsx"}));
    const QString text = bericht();
    // The job logged "Zeile <netz n1.xml>"; its angle brackets arrive escaped, so file names
    // cannot break the table.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html>\n<body>\n<table>\n<tr><td>Zeile &lt;netz n1.xml&gt;</td></tr>\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("</td></tr>\n</table>\n</body>\n</html>\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("#ERROR#")));
}

TEST_F(ProgrammBatch, FehlgeschlagenerJobHaeltNichtAufUndGibtFehlercode)
{
    gib_batchlauf().setze_netze({"n1.xml", "n2.xml"});
    fscheitert = QStringLiteral("netz n1.xml");
    EXPECT_EQ(fuehre_batchlauf_aus(), 1);
    // The second import still runs after the first has failed; the failure shows only in the exit
    // code and the report.
    EXPECT_EQ(faufrufe, (QStringList{"netz n1.xml", "netz n2.xml"}));
    const QString text = bericht();
    EXPECT_TRUE(text.contains(QStringLiteral("<!-- #ERROR#: CImportThread::thread_beendet() -->\n")));
    // The error leaves two traces: a comment with its origin, and this plain row as the last one
    // of the table.
    EXPECT_TRUE(text.endsWith(QStringLiteral("<tr><td>#ERROR#</td></tr>\n</table>\n</body>\n</html>\n")))
        << text.toStdString();
}

TEST_F(ProgrammBatch, AuswertungenNurMitBeidenDateien)
{
    CBatchLauf& b = gib_batchlauf();
    // Each evaluation has just one half of its pair here, an inf without excel and an excelm
    // without infm, so neither runs. Adding excel below completes the first pair, while the second
    // stays incomplete.
    b.setze_inf("a.inf");
    b.setze_excelm("m.xlsx");
    EXPECT_EQ(fuehre_batchlauf_aus(), 0);
    EXPECT_TRUE(faufrufe.isEmpty()) << faufrufe.join(';').toStdString();
    b.setze_excel("a.xlsx");
    EXPECT_EQ(fuehre_batchlauf_aus(), 0);
    // Without "-jahr" the year is -1.
    EXPECT_EQ(faufrufe, QStringList{"aus a.inf -1  a.xlsx"});
}

TEST_F(ProgrammBatch, OhneModulNurKopfUndEnde)
{
    CZevavBatch::gib_instanz().setze_modul(nullptr);
    gib_batchlauf().setze_netze({"n1.xml"});
    gib_batchlauf().setze_inf("a.inf");
    gib_batchlauf().setze_excel("a.xlsx");
    // Without a module the steps are skipped, which does not count as an error; the report is
    // still a complete page.
    EXPECT_EQ(fuehre_batchlauf_aus(), 0);
    EXPECT_TRUE(faufrufe.isEmpty());
    EXPECT_EQ(bericht(), QStringLiteral("<html>\n<body>\n<table>\n</table>\n</body>\n</html>\n"));
}

TEST_F(ProgrammBatch, BerichtInFehlendemOrdnerLaeuftOhneBericht)
{
    // The folder is missing, so the report cannot be opened. The import runs all the same, the
    // exit code stays 0 and the folder is not created.
    gib_batchlauf().setze_protokolldatei(fverz.qpfad(QStringLiteral("fehlt/bericht.html")));
    gib_batchlauf().setze_netze({"n1.xml"});
    EXPECT_EQ(fuehre_batchlauf_aus(), 0);
    EXPECT_EQ(faufrufe, QStringList{"netz n1.xml"});
    EXPECT_FALSE(QDir(fverz.qpfad(QStringLiteral("fehlt"))).exists());
}

TEST_F(ProgrammBatch, FehlerVorDemBerichtZaehlt)
{
    // The data load before the batch run failed.
    CZevavBatch::gib_instanz().melde_fehler(true, QStringLiteral("CWorkThread::thread_beendet()"));
    // A later message without an error must not clear the mark set before it.
    CZevavBatch::gib_instanz().melde_fehler(false, QStringLiteral("später"));
    EXPECT_EQ(fuehre_batchlauf_aus(), 1);
    EXPECT_TRUE(bericht().endsWith(QStringLiteral("<tr><td>#ERROR#</td></tr>\n</table>\n</body>\n</html>\n")));
}

}  // namespace
