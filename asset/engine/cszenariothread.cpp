#include "asset/engine/cszenariothread.h"

#include "asset/asset_datenbank.h"
#include "asset/cmengeobject.h"
#include "asset/engine/cszenario.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

QString tr_lauf(const char* text) { return QCoreApplication::translate("CszenarioThread", text); }

constexpr int OHNE_ZEITLIMIT = 99999999;

}  // namespace

void Cszenario::starte_simulation()
{
    zeige_statusmeldung(CQString(tr_lauf("Simulation ausführen")), OHNE_ZEITLIMIT);
    // The dialog deletes itself when it is closed.
    auto* dialog = new CszenarioThread(gib_hauptwidget(), CQString(), this);
    dialog->setze_abbruch_knopf(true);
    dialog->starte(SZENARIO_JOB_SIMULATION);
    dialog->exec();
    zeige_statusmeldung(CQString(), OHNE_ZEITLIMIT);
}

CszenarioThread::CszenarioThread(QWidget* eltern, const CQString& titel, Cszenario* szenario)
    : CCDiagLog(eltern, titel, Qt::WindowFlags()), fszenario(szenario)
{
}

CszenarioThread::~CszenarioThread()
{
    // The worker writes into this log: no line may arrive half-way.
    verlasse_loggruppen();
}

void CszenarioThread::starte(int32_t modus)
{
    fmodus = modus;
    if (modus == SZENARIO_JOB_SIMULATION) {
        const QString titel = gib_programmname() + QStringLiteral(" - ") + tr_lauf("Simulation ausführen");
        setWindowTitle(titel);
        neue_titelzeile(CQString(titel));
    }
    if (fprogressbar) fprogressbar->setMaximum(SZENARIO_JOB_FORTSCHRITT_MAX);
    starte_thread(new CszenarioThreadWork(this, fmodus, fszenario));
}

void CszenarioThread::thread_beendet()
{
    ::setze_wartecursor(false);
    // The bar only: the run's own number of steps stays, so that a cancel
    // the run has not seen yet is reported by this last step.
    if (fprogressbar) fprogressbar->setMaximum(SZENARIO_JOB_FORTSCHRITT_MAX);
    setze_fortschritt(static_cast<unsigned>(SZENARIO_JOB_FORTSCHRITT_MAX));
    if (!ist_fehlerfrei()) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("CszenarioThread"),
                              CQString(tr_lauf("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
        return;
    }
    if (!ist_offen_halten()) close();
    if (ist_abgebrochen()) {
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("CszenarioThread"),
                              CQString(tr_lauf("- Vorgang abgebrochen -")));
        return;
    }
    schreibe_zeile(CQString(tr_lauf("- Vorgang beendet -")), 0);
}

CszenarioThreadWork::CszenarioThreadWork(CCBaseLog* log, int32_t modus, Cszenario* szenario)
    : flog(log), fmodus(modus), fszenario(szenario)
{
}

void CszenarioThreadWork::run()
{
    if (fmodus != SZENARIO_JOB_SIMULATION || !fszenario || !flog) return;
    // Connections belong to the thread that opened them: the run works on
    // copies of its own of the simulation and the quantity database.
    const CAssetThreadDatenbank simulation;
    const CMengenThreadDatenbank mengen;
    if (!simulation.gib_fehler().isEmpty()) flog->schreibe_zeile(simulation.gib_fehler(), 2);
    if (!mengen.gib_fehler().isEmpty()) flog->schreibe_zeile(CQString(mengen.gib_fehler()), 2);
    try {
        fszenario->berechnen(flog);
    } catch (CFehlerBasis& fehler) {
        // Reported into the log (an error line): the run ends with errors.
        fehler.melde(true);
        flog->markiere_fehler();
    }
}
