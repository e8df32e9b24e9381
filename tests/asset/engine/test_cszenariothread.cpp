// The run dialog of a scenario: the end entries after a clean job, after
// an error line and after a cancel, the title of the simulation mode, and
// a mode that runs nothing closing the dialog by itself.
#include "asset/engine/cszenario.h"
#include "asset/engine/cszenariothread.h"

#include "foundation/core/fangen.h"

#include <QPointer>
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

}  // namespace
