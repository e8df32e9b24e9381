#include "evaluations/auto/cbasisauswertthread.h"

#include "evaluations/auto/causwertungsstart.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertevent.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisawthread.h"
#include "foundation/core/fangen.h"
#include "foundation/core/time/czeit.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kOhneZeitlimit = 99999999;

void debug_zeile(const CQString& text)
{
    CQCat("Orvesta.CBasisAuswertThread").debug(text);
}

CQString tr_o(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

void protokolliere(int typ, const CQString& text)
{
    protokolliere_meldung(typ, nullptr, CQString("CAutoAuswert"), text, gib_autoauswertlauf().flog, true);
}

void poste_schritt(int schritt)
{
    if (QWidget* haupt = gib_hauptwidget()) QCoreApplication::postEvent(haupt, new CBasisAuswertEvent(schritt));
}

// The result line of the step that started last.
void protokolliere_ergebnis()
{
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    if (lauf.fletztes_ergebnis == 5)
        protokolliere(5, CQString(tr_o("Auswertung nach %1 s abgeschlossen")
                                      .arg(QString::fromStdString(gib_sekunden_text(CZeit::gib_laufzeit())))));
    else
        protokolliere(lauf.fletztes_ergebnis, tr_o("Fehler bei der Auswertung"));
}

int gestartete_konfigurationen(const CAutoAuswertLauf& lauf)
{
    return qMax(0, qMin(lauf.fschritt - 1, lauf.fkonfigurationen.size()));
}

}  // namespace

CBasisAuswertThread::CBasisAuswertThread(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    debug_zeile(CQString("CBasisAuswertThread geöffnet"));
    setze_abbruch_knopf(true);
    setze_offen_halten();
    // The run's tick replaces the dialog's own; it calls the log's tick last.
    disconnect(gib_tick_timer(), SIGNAL(timeout()), this, SLOT(slot_timer()));
    connect(gib_tick_timer(), &QTimer::timeout, this, &CBasisAuswertThread::zeittakt);
}

CBasisAuswertThread::~CBasisAuswertThread()
{
    if (fthread) {
        gib_autoauswertlauf().fbeendet = true;
        fthread->wait();
        delete fthread;
        fthread = nullptr;
    }
}

void CBasisAuswertThread::zeittakt()
{
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    if (lauf.fweiter.load()) {
        lauf.fweiter = false;
        poste_schritt(lauf.fschritt);
    }
    pruefe_thread();
}

void CBasisAuswertThread::thread_beendet()
{
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    ::setze_wartecursor(false);
    lauf.faktives_log = nullptr;
    const bool abgebrochen = gib_abbruch();
    if (!abgebrochen) setze_fortschritt(gib_gesamtschritte());
    neue_textzeile(CQString(" "), 0);
    neue_textzeile(CQString(" "), 0);
    const int anzahl = gestartete_konfigurationen(lauf);
    lauf.falle_ausgefuehrt = anzahl == lauf.fkonfigurationen.size();
    neue_textzeile(CQString(tr("%1 Auswertung(en) für %2 ausgeführt").arg(anzahl).arg(lauf.fjahr)), 0);
    const CQString schluss(lauf.falle_ausgefuehrt ? tr("Automatische Auswertung beendet")
                                                  : tr("Automatische Auswertung mit Fehlern beendet"));
    if (gib_batchlauf().ist_batch()) {
        neue_textzeile(schluss, 0);
        if (!ist_fehlerfrei())
            gib_batchlauf().markiere_fehler(true, QStringLiteral("CBasisAuswertThread::thread_beendet()"));
        close();
    } else if (ist_fehlerfrei() && !ist_offen_halten()) {
        close();
    }
    if (!ist_fehlerfrei())
        signalton();
    else if (!abgebrochen)
        neue_textzeile(schluss, lauf.falle_ausgefuehrt ? 0 : 2);
    if (abgebrochen) neue_textzeile(CQString(tr("- Vorgang wurde abgebrochen !! -")), 2);
    zeige_statusmeldung(schluss, 5000);
}

void richte_dialog_ein(CBasisAuswertThread* dialog, int jahr, const CQString&,
                       const QList<CBasisAuswertKonf*>& konfigurationen)
{
    dialog->setWindowTitle(QCoreApplication::translate("CBasisAuswertThread", "Orvesta - automatische Auswertung"));
    dialog->neue_titelzeile(CQString(
        QCoreApplication::translate("CBasisAuswertThread", "Automatische Auswertung für %1").arg(jahr)));
    dialog->setze_gesamtschritte(static_cast<unsigned>(konfigurationen.size()));
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    lauf.flog = dialog;
    lauf.faktives_log = dialog;
    dialog->starte_thread(new CBasisAWThread(dialog));
}

void starte_auto_auswertung(int jahr, const CQString& evu, const QList<CBasisAuswertKonf*>& konfigurationen)
{
    zeige_statusmeldung(tr_o("Automatische Auswertung gestartet - Bitte warten ..."), kOhneZeitlimit);
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    lauf.fjahr = jahr;
    lauf.fevu = evu;
    lauf.fkonfigurationen.clear();
    // A configuration goes to one evaluation only: a repeat is dropped.
    QSet<CBasisAuswertKonf*> gesehen;
    for (CBasisAuswertKonf* konf : konfigurationen) {
        if (!konf || gesehen.contains(konf)) continue;
        gesehen.insert(konf);
        debug_zeile(CQString(tr_o("Auswertung %1").arg(konf->gib_name())));
        lauf.fkonfigurationen.append(konf);
    }
    lauf.fsteuerungen.clear();
    lauf.fschritt = 1;
    lauf.fletztes_ergebnis = 5;
    lauf.fweiter = false;
    lauf.fbeendet = false;
    lauf.falle_ausgefuehrt = false;

    QPointer<CBasisAuswertThread> dialog = new CBasisAuswertThread(gib_hauptwidget(), CQString(), false);
    richte_dialog_ein(dialog, jahr, evu, lauf.fkonfigurationen);
    dialog->exec();
    // The dialog deletes itself when it closes.
    if (dialog) delete dialog.data();

    lauf.faktives_log = nullptr;
    lauf.flog = nullptr;
    lauf.fbeendet = true;
    // Configurations that never reached an evaluation are still the run's.
    for (int i = gestartete_konfigurationen(lauf); i < lauf.fkonfigurationen.size(); ++i)
        delete lauf.fkonfigurationen.at(i);
    lauf.fkonfigurationen.clear();
    const QList<QPointer<QObject>> steuerungen = lauf.fsteuerungen;
    lauf.fsteuerungen.clear();
    for (const QPointer<QObject>& steuerung : steuerungen)
        if (steuerung) QMetaObject::invokeMethod(steuerung.data(), "auswertung_signal", Q_ARG(int, -1));
    ::setze_wartecursor(false);
}

bool starte_konfiguration(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu, bool zeigen,
                          const bool& erstes, const bool& zweites, const int& modus)
{
    CAuswertungsStart* start = gib_auswertungsstart();
    if (!start) {
        delete konfiguration;
        return false;
    }
    return start->starte_auswertung(konfiguration, jahr, evu, zeigen, erstes, zweites, modus);
}

void fuehre_auswertungsschritt_aus(int schritt)
{
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    CCBaseLog* log = lauf.faktives_log.load();
    // A step that arrives after its run has ended finds no dialog.
    if (!log) return;
    if (log->gib_abbruch()) {
        lauf.fbeendet = true;
        return;
    }
    lauf.fschritt = schritt;
    const int anzahl = lauf.fkonfigurationen.size();
    if (schritt > anzahl) {
        ::setze_wartecursor(false);
        if (anzahl > 0) protokolliere_ergebnis();
        lauf.fbeendet = true;
        return;
    }
    if (schritt < 1) return;
    if (schritt > 1) {
        protokolliere_ergebnis();
        ::setze_wartecursor(false);
        log->neue_textzeile(CQString(" "), 0);
        log->neue_textzeile(CQString(" "), 0);
    }
    ::setze_wartecursor(true);
    CBasisAuswertKonf* konf = lauf.fkonfigurationen.at(schritt - 1);
    const CQString start_text(tr_o("Starte Auswertung '%1'").arg(konf->gib_name()));
    zeige_statusmeldung(start_text, kOhneZeitlimit);
    const QString zeit = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    protokolliere(5, CQString(start_text + QLatin1Char(' ') + tr_o("um %2").arg(zeit)));
    CZeit::starte_zeitmessung();
    const bool ok = starte_konfiguration(konf, lauf.fjahr, lauf.fevu, false, true, true, 3);
    lauf.fletztes_ergebnis = ok ? 5 : 2;
    // A start that failed asks for the next step itself: the run goes on
    // even when the sector did not ask (or no sector is installed).
    if (!ok) lauf.fweiter = true;
    log->setze_fortschritt(static_cast<unsigned>(schritt));
    lauf.fschritt = schritt + 1;
}
