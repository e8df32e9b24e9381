// The run dialog of a scenario: the end entries after a clean job, after
// an error line and after a cancel, the title of the simulation mode, and
// a mode that runs nothing closing the dialog by itself; a whole run in
// the dialog with its protocol stored, and a cancelled one that keeps it.
#include "asset/engine/cszenario.h"
#include "asset/engine/cszenariothread.h"

#include "asset/ckostenmodell.h"
#include "asset/engine/csimulation.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "tests/support/modalantwort.h"
#include "tests/asset/engine/lauf_testhilfen.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/asset/menge_testdatenbank.h"

#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int32_t OHNE_LAUF = 1;

// Runs the dialog in a mode without work; prepare acts on it before the
// start. Returns the dialog's text (empty when it is gone).
QString fuehre_aus(const std::function<void(CszenarioThread&)>& vorbereiten, bool* noch_offen)
{
    Cszenario szenario;
    QPointer<CszenarioThread> dialog = new CszenarioThread(nullptr, CQString(), &szenario);
    dialog->setze_abbruch_knopf(true);
    if (vorbereiten) vorbereiten(*dialog);
    dialog->show();
    dialog->starte(OHNE_LAUF);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog || dialog->gib_thread() == nullptr; }, 20000));
    QTest::qWait(50);
    *noch_offen = dialog && dialog->isVisible();
    const QString text = dialog && dialog->ftextview ? dialog->ftextview->toPlainText() : QString();
    if (dialog) {
        EXPECT_EQ(dialog->fprogressbar->maximum(), SZENARIO_JOB_FORTSCHRITT_MAX);
        EXPECT_EQ(dialog->fprogressbar->value(), SZENARIO_JOB_FORTSCHRITT_MAX);
        delete dialog.data();
    }
    return text;
}

TEST(SzenarioLauf, OhneArbeitSchliesstSichDerDialogSelbst)
{
    bool offen = true;
    QString titel;
    fuehre_aus(
        [&](CszenarioThread& d) {
            d.setWindowTitle(QStringLiteral("unberuehrt"));
            // Another mode leaves the title as it is.
            QTimer::singleShot(0, &d, [&d, &titel] { titel = d.windowTitle(); });
        },
        &offen);
    EXPECT_FALSE(offen);
    EXPECT_EQ(titel, QStringLiteral("unberuehrt"));
}

TEST(SzenarioLauf, EndeintragNachFehlerOderAbbruch)
{
    struct SFall {
        const char* name;
        std::function<void(CszenarioThread&)> vorbereiten;
        QString erwartet;
        QString nicht;
    };
    const SFall faelle[] = {
        {"offen gehalten", [](CszenarioThread& d) { d.setze_offen_halten(); }, QStringLiteral("- Vorgang beendet -"),
         QStringLiteral("ACHTUNG")},
        {"Fehlerzeile", [](CszenarioThread& d) { d.schreibe_zeile(CQString("kaputt"), 2); },
         QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !"), QStringLiteral("- Vorgang beendet -")},
        {"abgebrochen", [](CszenarioThread& d) { d.abbrechen(); }, QStringLiteral("- Vorgang abgebrochen -"),
         QStringLiteral("- Vorgang beendet -")},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        bool offen = false;
        const QString text = fuehre_aus(fall.vorbereiten, &offen);
        EXPECT_TRUE(offen);
        EXPECT_TRUE(text.contains(fall.erwartet)) << text.toStdString();
        EXPECT_FALSE(text.contains(fall.nicht)) << text.toStdString();
    }
}

TEST(SzenarioLauf, SimulationsmodusTraegtDenTitel)
{
    Cszenario szenario;
    szenario.fdauer = 0;  // the run ends at once with its error
    auto* dialog = new CszenarioThread(nullptr, CQString(), &szenario);
    QPointer<CszenarioThread> halter(dialog);
    dialog->starte(SZENARIO_JOB_SIMULATION);
    EXPECT_EQ(dialog->windowTitle(), gib_programmname() + QStringLiteral(" - Simulation ausführen"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !halter || halter->gib_thread() == nullptr; }, 20000));
    delete halter.data();
}

// starte_simulation: the status bar names the run while its dialog is
// open and is empty afterwards.
TEST(SzenarioLauf, StatusleisteWaehrendDesLaufs)
{
    QMainWindow fenster;
    QStatusBar* vorher = gib_statusleiste();
    setze_statusleiste(fenster.statusBar());
    Cszenario szenario;
    szenario.fdauer = 0;  // ends at once with its error
    QString waehrend;
    orvesta::test::beim_zeigen<CszenarioThread>([&waehrend](CszenarioThread& d) {
        EXPECT_TRUE(QTest::qWaitFor([&d] { return d.gib_thread() == nullptr; }, 20000));
        waehrend = gib_statusleiste()->currentMessage();
        d.close();
    });
    szenario.starte_simulation();
    EXPECT_EQ(waehrend, QStringLiteral("Simulation ausführen"));
    EXPECT_EQ(fenster.statusBar()->currentMessage(), QString());
    setze_statusleiste(vorher);
}

// One class of cables with its inventory, curves and costs, and a scenario
// of many years over it, in a connected simulation database.
class SzenarioDialog : public orvesta::test::SimulationsDbTest {
protected:
    void SetUp() override
    {
        SimulationsDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(fkatalog.ist_bereit());
        fmenge = std::make_unique<orvesta::test::CMengeTestDatenbank>(orvesta::test::CMengeTestDatenbank::SQLite);
        ASSERT_TRUE(fmenge->ist_bereit()) << fmenge->gib_fehler().toStdString();
        const CMengeObject art = kabel();
        const CDBTabelle* t = fmenge->db()->gib_datenstruktur()->gib_tabelle(e_t_mengengeruest);
        auto s = [t](unsigned int nr) { return QString(t->gib_spaltenname(nr)); };
        for (int bj = 1970; bj <= 2020; bj += 5)
            ASSERT_TRUE(fmenge->sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9,%10) "
                                                   "VALUES (%11,2024,'4711',2,3,1,%12,%13,12.5)")
                                        .arg(fmenge->tabelle(), s(e_smenge_i_id), s(e_smenge_i_jahr),
                                             s(e_smenge_s_evunr), s(e_smenge_e_XU), s(e_smenge_e_class),
                                             s(e_smenge_e_subclass), s(e_smenge_e_typ1), s(e_smenge_i_bjahr),
                                             s(e_smenge_d_dwert))
                                        .arg(bj)
                                        .arg(OFFEN)
                                        .arg(bj)));
        alterungsmodell(10, art, "A1", 1, {{0, 0.002}, {30, 0.02}, {60, 0.08}});
        alterungsmodell(11, art, "A1", 2, {{0, 0.001}, {30, 0.01}, {60, 0.04}});
        CKostenModell k;
        k.fschluessel.fnetzschluessel.evunummer = CQString("4711");
        k.fschluessel.fnetzschluessel.netz_nr = CQString("K1");
        k.setze_name(CQString("Kosten"));
        CKostenZeile* zeile = k.gib_kostenzeile(art);
        ASSERT_NE(zeile, nullptr);
        zeile->freparatur_schaden = 1.5;
        zeile->freparatur_stoerung = 6.0;
        zeile->ferneuerung = 20.0;
        zeile->fnutzungsdauer = 45;
        ASSERT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
        fszenario.fname = CQString("Im Dialog");
        ASSERT_TRUE(fszenario.db_create());
        fszenario.fstartjahr = 2025;
        fszenario.fdauer = 40;
        fszenario.fkostenmodell_id = k.gib_id();
        fszenario.fstrategie = 0;
        ASSERT_TRUE(fszenario.db_update());
        CSimulation o;
        o.setze_szenario_id(fszenario.fid);
        o.setze_mengenobjekt(art);
        o.setze_alterungsmodell_id(10);
        ASSERT_TRUE(o.db_create());
        const unsigned int st = e_t_simulationen;
        ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4=%5")
                            .arg(tab(st), sp(st, e_si_e_typ1))
                            .arg(OFFEN)
                            .arg(sp(st, e_si_r_id))
                            .arg(o.fid)));
    }

    static constexpr uint32_t OFFEN = 99999999;
    static CMengeObject kabel() { return orvesta::test::menge_der_klasse("4711", 2023, 2, 3, 1, OFFEN, 0); }

    // The dialog of a run, cancelled right after its start when asked;
    // its text once the worker has ended (the dialog stays open).
    QString laufe(bool abbrechen, bool* offen)
    {
        QPointer<CszenarioThread> dialog = new CszenarioThread(nullptr, CQString(), &fszenario);
        dialog->setze_abbruch_knopf(true);
        dialog->show();
        dialog->starte(SZENARIO_JOB_SIMULATION);
        if (abbrechen) dialog->abbrechen();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog || dialog->gib_thread() == nullptr; }, 60000));
        QTest::qWait(50);
        *offen = dialog && dialog->isVisible();
        const QString text = dialog ? dialog->ftextview->toPlainText() : QString();
        delete dialog.data();
        return text;
    }
    // The stored protocols of the scenario's calculations.
    QStringList protokolle()
    {
        const unsigned int b = e_t_simuberechnungen;
        QStringList texte;
        for (const QStringList& z : zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                                               .arg(sp(b, e_sber_x_protokoll), tab(b), sp(b, e_sber_g_siid))
                                               .arg(fszenario.fid)))
            texte << z.value(0);
        return texte;
    }
    int ergebniszeilen()
    {
        const unsigned int e = e_t_simuergebnisse;
        return static_cast<int>(zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                                           .arg(sp(e, e_serg_r_id), tab(e), sp(e, e_serg_g_scid))
                                           .arg(fszenario.fid))
                                    .size());
    }

    orvesta::test::CKostenTestKatalog fkatalog;
    std::unique_ptr<orvesta::test::CMengeTestDatenbank> fmenge;
    Cszenario fszenario;
};

TEST_P(SzenarioDialog, LaufSpeichertProtokollAbbruchBehaeltIhn)
{
    bool offen = false;
    const QString text = laufe(false, &offen);
    // A run keeps its dialog open, the last line is the end entry.
    EXPECT_TRUE(offen);
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ACHTUNG"))) << text.toStdString();
    const int zeilen_voll = ergebniszeilen();
    EXPECT_GT(zeilen_voll, 40);
    QStringList gespeichert = protokolle();
    ASSERT_EQ(gespeichert.size(), 1);
    EXPECT_TRUE(gespeichert.front().contains(QStringLiteral("Im Dialog"))) << gespeichert.front().toStdString();

    // Cancelled at once: the warning, no end line, the last run's results
    // and protocol are what the database holds.
    const QString abgebrochen = laufe(true, &offen);
    EXPECT_TRUE(offen);
    EXPECT_TRUE(abgebrochen.contains(QStringLiteral("- Vorgang abgebrochen -"))) << abgebrochen.toStdString();
    EXPECT_FALSE(abgebrochen.contains(QStringLiteral("- Vorgang beendet -"))) << abgebrochen.toStdString();
    EXPECT_EQ(ergebniszeilen(), zeilen_voll);
    EXPECT_EQ(protokolle(), gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Art, SzenarioDialog, ::testing::Values(orvesta::test::CSimulationsTestDb::SQLite),
                         orvesta::test::sim_art_name);

}  // namespace
