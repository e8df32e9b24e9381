// The gas loading dialog over a real gas database: the worker loads nets,
// odorisation records and faults on a connection of its own and the dialog
// closes itself after a run without errors; the initialisation reaches the
// database even though the desktop reads no rights list.
#include "tests/gas/db/gas_abfrage_datenbank.h"
#include "tests/support/testhilfen.h"

#include "gas/cgasthread.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/codorierungen.h"
#include "gas/model/registrierung_gas.h"

#include "users/rechte/caclright.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/shell/camisc.h"

#include <QApplication>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orvesta::test;

namespace {

// Feeds the loading dialog a small fixed data set in the database the test parameter selects, then
// compares the text it wrote and the records in memory with those rows. lauf() runs the dialog and
// returns its text; the tests then read nets, faults and odorisation records through the static
// functions of the model classes. That memory, the session mode and the rights queries outlive a
// single test, so what SetUp puts in place TearDown has to take back, or the counts of a later
// test would be off.
class GasLadedialog : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        // A failed assertion or a skip in the base SetUp leaves just that function and returns
        // here. Without this check the lines below would go on to use a database that may not be
        // ready.
        if (HasFatalFailure() || IsSkipped()) return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // The result of the call is kept so that TearDown can hand the former rights queries back.
        fvorher = setze_rechte_anfragen(std::make_shared<CGasAlleRechte>());
        // Both filters are off so that the expected counts equal the rows inserted below, whatever
        // an earlier test left in the settings.
        gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_NEIN);
        gib_sv_gasfilter_filter_aktiv().setze_wert(E_NEIN);
        ASSERT_TRUE(fdb->netz(1, 2024, "0012", "N1", "1"));
        ASSERT_TRUE(fdb->netz(2, 2024, "0012", "N2", "2"));
        // Fault 10 hangs on net 1; the first test checks that the loaded fault points to that very
        // net.
        ASSERT_TRUE(fdb->stoerung(10, 1, 2024, "0012", "S1"));
        ASSERT_TRUE(fdb->fuege_ein(e_t_odorierung, {{e_gno_r_id, 5},
                                                    {e_gno_i_jahr, 2024},
                                                    {e_gno_s_evunr, QStringLiteral("0012")},
                                                    {e_gno_s_netz_nr, QStringLiteral("T1")}}));
    }
    void TearDown() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        COdorierungen::loesche_alle();
        setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        GasAbfrageTest::TearDown();
    }

    // Runs the dialog modally; one that stays open is closed after a while.
    QString lauf(CGasThread& dialog, int modus)
    {
        // The tests create the dialog on the stack, and its text view is read after exec().
        // Deletion on close would destroy an object the compiler destroys again at the end of the
        // scope.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        QTimer notbremse;
        notbremse.setSingleShot(true);
        // The timer steps in just when there is no thread or it has finished, so reject() does not
        // pull the dialog away from a running worker. The flag tells the test that the dialog did
        // not close by itself.
        QObject::connect(&notbremse, &QTimer::timeout, [this, &dialog] {
            if (!dialog.gib_thread() || dialog.gib_thread()->isFinished()) {
                fblieb_offen = true;
                dialog.reject();
            }
        });
        // The 20000 milliseconds start before the read-in, but the timeout can be delivered only
        // by an event loop, here the one exec() runs.
        notbremse.start(20000);
        dialog.starte_einlesen(modus);
        dialog.exec();
        // Lines written at the end arrive as posted events.
        QApplication::processEvents();
        return dialog.ftextview ? dialog.ftextview->toPlainText() : QString();
    }

    std::shared_ptr<CRechteAnfragen> fvorher;
    bool fblieb_offen = false;
};

TEST_P(GasLadedialog, DatenbankschrittLaedtAllesImEigenenThreadUndSchliesstSich)
{
    CGasThread dialog(gib_hauptwidget());
    const QString text = lauf(dialog, GAS_LADEN_DATENBANK);
    EXPECT_EQ(dialog.windowTitle(), gib_programmname() + QStringLiteral(" - Datenbank einlesen"));
    for (const char* zeile : {"Netzdaten (Gas) einlesen...", "Odorierungsdaten (Gas) einlesen...",
                              "Störungsdaten (Gas) einlesen...", "Netzbetreiberdaten (Gas) einlesen..."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n" << text.toStdString();
    EXPECT_FALSE(fblieb_offen) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
    EXPECT_EQ(CGasNetze::gib_anzahl(), 2);
    EXPECT_EQ(COdorierungen::gib_anzahl(), 1);
    // An assertion that ends the test, because front() on an empty list in the next line would be
    // undefined.
    ASSERT_EQ(CGasStoerung::geladene_stoerungen().size(), 1u);
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().front()->gib_netz(), CGasNetze::gib_netz_id(1));
    EXPECT_FALSE(CGasThread::ist_letzter_lauf_abgebrochen());
    EXPECT_EQ(gib_gas_verbindung(), fdb->verbindung()) << "the worker's own connection is gone again";
}

// The notice about the server has to appear and the loading has to go on regardless: the two nets
// and the fault from SetUp are in memory afterwards.
TEST_P(GasLadedialog, InitialisierungLaedtAuchOhneRechteliste)
{
    CGasThread dialog(gib_hauptwidget());
    const QString text = lauf(dialog, GAS_LADEN_INITIALISIERUNG);
    EXPECT_TRUE(text.contains(QStringLiteral("nur im Server"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Netzdaten (Gas) einlesen..."))) << text.toStdString();
    EXPECT_EQ(CGasNetze::gib_anzahl(), 2);
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().size(), 1u);
}

TEST_P(GasLadedialog, OhneDatenbankobjektLaedtDerSchrittNichts)
{
    CGasDatenbankZugriff* vorher = gib_gas_datenbank_zugriff();
    setze_gas_datenbank_zugriff(nullptr);
    // Called directly, without dialog or worker thread. EXPECT instead of ASSERT matters here:
    // after a failure the test still reaches the next line and puts the access object back for
    // TearDown and later tests.
    EXPECT_FALSE(loadTasksInThread(nullptr));
    setze_gas_datenbank_zugriff(vorher);
    EXPECT_EQ(CGasNetze::gib_anzahl(), 0);
}

// A read-in before any rule set is read (the database connected only after
// the module's start) reads the rule sets too; later ones only the data.
TEST(GasLademodus, ErstesNeuEinlesenLiestDieRegelwerke)
{
    // The rule sets are static, so another test in the same process may have filled them already.
    // The first half is therefore checked only while they are empty.
    if (CGasStoerungen::gib_regeln_a().empty()) EXPECT_EQ(gib_gas_lademodus_neu_einlesen(), GAS_LADEN_INITIALISIERUNG);
    orvesta::test::TempArbeitsverzeichnis verz;
    const QString a = verz.qpfad(QStringLiteral("regeln_a.inf"));
    const QString b = verz.qpfad(QStringLiteral("regeln_b.inf"));
    orvesta::test::schreibe_datei(a.toStdString(), "BNA5;Der Störungsanlass fehlt.\n");
    orvesta::test::schreibe_datei(b.toStdString(), "BNB1;Regel B.\n");
    CGasStoerungen::importiere_regeln(a, b);
    ASSERT_FALSE(CGasStoerungen::gib_regeln_a().empty());
    EXPECT_EQ(gib_gas_lademodus_neu_einlesen(), GAS_LADEN_DATENBANK);
}

// Each of the three parameterised tests runs once per database, which makes six runs, with the
// database kind in the test name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasLadedialog,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
