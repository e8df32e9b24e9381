/*
 * Carries a job's output from a worker thread into a window. The writing methods wrap their values
 * in events and post them to the owner window, whose event handler passes them to
 * verarbeite_ereignis, which changes the bar, text and labels. Meanwhile a tick timer polls
 * through pruefe_thread, which starts a delayed thread, notices its end, deletes it and calls
 * thread_beendet. Cancelling is cooperative: a button sets a mark and setze_fortschritt picks it
 * up. The protocol file is removed with the log unless it was marked to be kept.
 */
#include "foundation/gui/ccbaselog.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/gui/drucke_dokument.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/guihilfen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <mutex>

namespace {

QString tr_log(const char* text)
{
    return QCoreApplication::translate("CCBaseLog", text);
}

bool server_modus()
{
    return CSessionVars::gib_instanz().ist_server_modus();
}

void setze_knopftext(QWidget* knopf, const QString& text)
{
    if (auto* b = qobject_cast<QAbstractButton*>(knopf)) b->setText(text);
}

struct SAnzeige {
    std::mutex sperre;
    CProtokollAnzeigeHook hook;
};

// The holder is allocated once and never deleted, so the hook and its mutex stay usable even while
// other static objects are destroyed at program exit.
SAnzeige& anzeige()
{
    static SAnzeige* a = new SAnzeige();
    return *a;
}

// Without the report viewer: the file in a plain text browser.
void zeige_ohne_betrachter(QWidget* eltern, const CQString& name, const CQString& datei,
                           const CQString& titel)
{
    auto* dialog = new QDialog(eltern);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(titel);
    auto* layout = new QVBoxLayout(dialog);
    auto* browser = new QTextBrowser(dialog);
    layout->addWidget(browser);
    browser->setHtml(lies_protokolltext(datei));
    dialog->resize(640, 480);
    dialog->show();
}

}  // namespace

QString lies_protokolltext(const CQString& datei)
{
    // Protocol files are written in the 8-bit code page of CQIODatei.
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QTextStream stream(&f);
    stream.setCodec("Windows-1252");
    return stream.readAll();
}

void setze_protokollanzeige_hook(CProtokollAnzeigeHook hook)
{
    SAnzeige& a = anzeige();
    std::lock_guard<std::mutex> sperre(a.sperre);
    a.hook = std::move(hook);
}

bool ist_protokollanzeige_hook_gesetzt()
{
    SAnzeige& a = anzeige();
    std::lock_guard<std::mutex> sperre(a.sperre);
    return static_cast<bool>(a.hook);
}

void zeige_protokolldatei(QWidget* eltern, const CQString& name, const CQString& datei,
                          const CQString& titel)
{
    // Copied under the lock and called after its release, so a hook that registers another one or
    // asks for it does not deadlock on the non-recursive mutex.
    CProtokollAnzeigeHook hook;
    {
        SAnzeige& a = anzeige();
        std::lock_guard<std::mutex> sperre(a.sperre);
        hook = a.hook;
    }
    if (hook)
        hook(eltern, name, datei, titel);
    else
        zeige_ohne_betrachter(eltern, name, datei, titel);
}

// ---------------------------------------------------------------------------

ORV_NUR_RECORD_DEF(CCBaseLog, "CCBaseLog")

// Log windows enter the log groups at the end of their own constructors:
// a line from another thread must never reach a half-built window.
CCBaseLog::CCBaseLog(QWidget* eigner)
    : CQLogBase(false), feigner(eigner), fendung(QStringLiteral("txt")), ffilter(tr_log("Text-Datei (*.txt)"))
{
    // The owner is the timer's parent, yet the destructor deletes the timer as well. The log must
    // therefore die before its owner cleans up its children, as in CCDiagLog, where CCBaseLog is
    // the second base.
    ftimer = new QTimer(eigner);
    fletzter_fortschritt.start();
}

CCBaseLog::~CCBaseLog()
{
    // Waits for the worker too, so the file below is not removed while the job still runs. For a
    // window that already called this, fthread is null and the wait is skipped.
    verlasse_loggruppen();
    // The job's protocol file goes with its window.
    if (!fprotokoll_behalten) entferne_job_protokoll(fprotokolldatei);
    delete ftimer;
}

void CCBaseLog::verlasse_loggruppen()
{
    if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->entferne(this);
    gib_kern_loggruppe().entferne(this);
    if (fthread) {
        // The worker holds this log: it must be gone before the window is.
        setze_abbruch();
        fthread->wait();
        delete fthread;
        fthread = nullptr;
    }
}

// Takes ownership of the event: postEvent hands it to Qt's queue, which deletes it after delivery,
// and without an owner it is deleted here. Callers must not touch it afterwards.
void CCBaseLog::poste(QEvent* ereignis)
{
    if (feigner)
        QCoreApplication::postEvent(feigner, ereignis);
    else
        delete ereignis;
}

// Limits the events sent to the window: a first, last or forced step passes, as does one after
// more than 500 ms; others are dropped. With a total of 100, step 50 arriving 200 ms after the
// last shown one posts nothing, while step 100 is posted at once. With a total of 0 every step
// counts as last.
void CCBaseLog::setze_fortschritt(const unsigned int& schritt)
{
    if (server_modus()) return;
    const std::uint32_t gesamt = fgesamtschritte.load();
    bool zeigen = schritt <= 1 || schritt >= gesamt;
    if (ferzwinge_fortschritt.exchange(false)) zeigen = true;
    if (!zeigen && fletzter_fortschritt.elapsed() > 500) zeigen = true;
    if (zeigen) {
        poste(new CCbaseLogFortschrittGeaendert(static_cast<int>(schritt)));
        fletzter_fortschritt.restart();
    }

    // Cancelling is taken up only between the ends: of 100 steps, 2 to 99 react, so step 100 is
    // not reported as cancelled. The exchange lets just one caller through per arming, so the
    // message comes once even if several threads report progress; setze_abbruch_knopf arms it
    // again.
    if (schritt >= 2 && schritt < gesamt && fabbruch_scharf.load() && gib_abbruch()
        && fabbruch_scharf.exchange(false)) {
        setze_abbruch();
        CQFehler fehler(E_WARNUNG, kurzausgabe_klasse(), CQString("setze_fortschritt"),
                        CQString(tr_log("Abbruch durch den Anwender")));
        fehler.melde(true);
    }
}

void CCBaseLog::setze_gesamtschritte(const unsigned int& anzahl)
{
    if (server_modus()) return;
    fgesamtschritte = anzahl;
    ferzwinge_fortschritt = true;
    poste(new CCbaseLogsetTotalSteps(static_cast<int>(anzahl)));
    setze_fortschritt(0u);
}

// Type 2 sets the error mark and type 1 the warning mark at once on the calling thread; only the
// display waits for the event. Type 0 passes unchanged.
void CCBaseLog::schreibe_zeile(const CQString& text, const int& typ)
{
    CQString zeile(text);
    if (typ != 0) {
        if (typ == 2)
            setze_fehler();
        else if (typ == 1)
            setze_warnung();
        if (!zeile.contains(QLatin1String("<span style="))) {
            zeile.remove(QStringLiteral("<br>"));
            zeile.remove(QStringLiteral("<p>"));
            zeile = CQHtml::farbige_zeile(typ, zeile, false);
        }
    }
    poste(new CCbaseLogNeueTextzeile(zeile, typ));
}

void CCBaseLog::schreibe_titelzeile(const CQString& text)
{
    if (server_modus()) return;
    poste(new CCbaseLogNeueTitelzeile(text));
}

void CCBaseLog::setze_titeldaten(const CQString& text)
{
    if (server_modus()) return;
    poste(new CCbaseLogTitelData(text));
}

void CCBaseLog::zeige_protokoll_knopf(bool zeigen)
{
    if (server_modus()) return;
    poste(new CCbaseLogSetting(1, zeigen ? 1 : 0));
}

void CCBaseLog::setze_status_zurueck()
{
    fwarnung = false;
}

void CCBaseLog::setze_aktionszeile(const CQString& text)
{
    if (server_modus() || !faktionszeile) return;
    // The queued call runs this method again on the window's thread, where this test fails and the
    // text is set. The lambda holds its own copy of the text, since the caller's may be gone by
    // then.
    if (feigner && QThread::currentThread() != feigner->thread()) {
        // Widgets only on their own thread; dropped with the window.
        QMetaObject::invokeMethod(
            feigner, [this, text]() { setze_aktionszeile(text); }, Qt::QueuedConnection);
        return;
    }
    faktionszeile->show();
    if (auto* browser = qobject_cast<QTextEdit*>(faktionszeile))
        browser->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(faktionszeile))
        label->setText(text);
}

void CCBaseLog::setze_dateityp(const CQString& filter, const CQString& endung)
{
    ffilter = filter;
    fendung = endung;
}

// ---------------------------------------------------------------------------
// Job thread

void CCBaseLog::starte_thread(QThread* thread)
{
    if (!thread) return;
    fthread = thread;
    if (fokknopf) fokknopf->setEnabled(false);
    if (fabbruch_knopf_benutzt && fabbruchknopf) fabbruchknopf->setEnabled(true);
    ::setze_wartecursor(true);
    ftimer->start(500);
    thread->start(QThread::IdlePriority);
}

// Returns before the thread runs: fstart_wartet stays set until the tick, about 500 ms later, lets
// pruefe_thread call fuehre_start_aus.
void CCBaseLog::starte_thread_verzoegert(QThread* thread)
{
    if (!thread) return;
    fthread = thread;
    if (fokknopf) fokknopf->setEnabled(false);
    if (fabbruch_knopf_benutzt && fabbruchknopf) fabbruchknopf->setEnabled(true);
    fstart_wartet = true;
    ftimer->start(500);
}

void CCBaseLog::fuehre_start_aus()
{
    fstart_wartet = false;
    if (fokknopf) fokknopf->setEnabled(false);
    if (fabbruch_knopf_benutzt && fabbruchknopf) fabbruchknopf->setEnabled(true);
    ::setze_wartecursor(true);
    // A second poll besides ftimer, about every 200 ms, through the window's own timer events;
    // pruefe_timer_ereignis recognises it by this id.
    if (feigner) ffenster_timer = feigner->startTimer(200, Qt::CoarseTimer);
    fthread->start(QThread::IdlePriority);
    ftimer->start(500);
}

void CCBaseLog::pruefe_thread()
{
    if (server_modus() || !fthread) return;
    // Must be tested before isFinished: a QThread that was never started is not finished, so the
    // poll would only rearm itself and the job would never begin.
    if (fstart_wartet) {
        fuehre_start_aus();
        return;
    }
    if (!fthread->isFinished()) {
        ftimer->start(500);
        return;
    }
    if (ffenster_timer > 0 && feigner) {
        feigner->killTimer(ffenster_timer);
        ffenster_timer = -1;
    }
    ::setze_wartecursor(false);
    QThread* fertig = fthread;
    // The member is cleared and the object deleted before thread_beendet, so the override sees
    // gib_thread as null and must not take its results from the thread object.
    fthread = nullptr;
    delete fertig;

    thread_beendet();

    if (fprogressbar) fprogressbar->setValue(fprogressbar->maximum());
    if (fokknopf) fokknopf->setEnabled(true);
    if (fabbruchknopf) fabbruchknopf->setEnabled(false);
    if (fprotokollknopf && !fprotokolldatei.isEmpty()) fprotokollknopf->setEnabled(true);
}

void CCBaseLog::pruefe_timer_ereignis(QTimerEvent* ereignis)
{
    if (ereignis && ereignis->timerId() == ffenster_timer) pruefe_thread();
}

void CCBaseLog::verarbeite_ereignis(QEvent* ereignis)
{
    if (!ereignis) return;
    // Cast to int because these numbers are not QEvent enumerators. The dynamic_casts then skip a
    // foreign event that happens to use the same number.
    switch (static_cast<int>(ereignis->type())) {
    case EREIGNIS_LOG_FORTSCHRITT:
        if (auto* e = dynamic_cast<CCbaseLogFortschrittGeaendert*>(ereignis))
            if (fprogressbar) fprogressbar->setValue(e->fwert);
        break;
    case EREIGNIS_LOG_TEXTZEILE:
        if (auto* e = dynamic_cast<CCbaseLogNeueTextzeile*>(ereignis)) {
            if (!ftextview) break;
            // Later plain lines do not reset the mark, so one rich line is enough for
            // speichere_als to export formatted text.
            if (Qt::mightBeRichText(e->ftext)) setze_richtext(1);
            ftextview->append(e->ftext);
        }
        break;
    case EREIGNIS_LOG_TITELZEILE:
        if (auto* e = dynamic_cast<CCbaseLogNeueTitelzeile*>(ereignis))
            if (ftitel) ftitel->setText(e->ftext);
        break;
    case EREIGNIS_LOG_GESAMTSCHRITTE:
        if (auto* e = dynamic_cast<CCbaseLogsetTotalSteps*>(ereignis)) {
            if (!fprogressbar) break;
            if (e->fgesamt < 0) {
                if (fokknopf) fokknopf->setEnabled(true);
                if (fprotokollknopf && !fprotokolldatei.isEmpty())
                    fprotokollknopf->setEnabled(true);
            } else {
                fprogressbar->setMaximum(e->fgesamt);
            }
        }
        break;
    case EREIGNIS_LOG_EINSTELLUNG:
        if (auto* e = dynamic_cast<CCbaseLogSetting*>(ereignis))
            if (e->fschluessel == 1) setze_protokoll_knopf(e->fwert == 1, CQString());
        break;
    case EREIGNIS_LOG_TITELDATEN:
        if (auto* e = dynamic_cast<CCbaseLogTitelData*>(ereignis))
            if (fdaten) fdaten->setText(e->ftext);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Buttons

void CCBaseLog::setze_abbruch_knopf(bool benutzen)
{
    if (server_modus() || !fabbruchknopf) return;
    if (benutzen) {
        fabbruch_knopf_benutzt = true;
        fabbruch_scharf = true;
        setze_knopftext(fabbruchknopf, tr_log("Abbrechen"));
        fabbruchknopf->show();
        fabbruchknopf->setEnabled(fthread != nullptr);
    } else {
        fabbruchknopf->hide();
        fabbruch_knopf_benutzt = false;
        fabbruch_scharf = false;
    }
}

void CCBaseLog::setze_protokoll_knopf(bool zeigen, const CQString& datei)
{
    if (server_modus() || !fprotokollknopf) return;
    if (zeigen) {
        if (!datei.isEmpty()) fprotokolldatei = datei;
        setze_knopftext(fprotokollknopf, tr_log("Zeige Vorgang"));
        fprotokollknopf->setToolTip(tr_log("Zeige Vorgangsprotokoll"));
        fprotokollknopf->show();
        // Shown but locked at first; pruefe_thread or a negative total unlocks it once the job is
        // done and a file is known.
        fprotokollknopf->setEnabled(false);
    } else {
        fprotokollknopf->hide();
    }
}

// Does not stop the thread itself: the worker goes on until it next reports progress or asks
// gib_abbruch.
void CCBaseLog::abbrechen()
{
    setze_offen_halten();
    setze_abbruch();
}

void CCBaseLog::zeige_vorgangsprotokoll()
{
    if (server_modus() || fprotokolldatei.isEmpty()) return;
    zeige_protokolldatei(gib_hauptwidget(), CQString("Vorgangsprotokoll"), fprotokolldatei,
                         CQString(tr_log("Vorgangsprotokoll")));
}

void CCBaseLog::drucke()
{
    if (!ftextview) return;
    drucke_dokument(ftextview->document(), qobject_cast<QWidget*>(feigner), CQString(), 0);
}

void CCBaseLog::speichere_als(int atyp, const CQString& endung, const CQString& filter)
{
    if (!ftextview) return;
    if (ftextview->document()->isEmpty()) {
        signalton();
        return;
    }
    QString ext = endung.isEmpty() ? QString(fendung) : QString(endung);
    QString flt = filter.isEmpty() ? QString(ffilter) : QString(filter);
    // Forces the extension of the chosen type and rebuilds the filter only if they differ. With
    // atyp 1 and extension txt, the result is html and "HTML-Datei (*.html)"; atyp 0 with txt
    // keeps the caller's own filter.
    auto ziel = [&](const char* soll, const char* muster) {
        if (ext != QLatin1String(soll)) {
            ext = QLatin1String(soll);
            flt = tr_log(muster).arg(ext);
        }
    };
    if (atyp == 0)
        ziel("txt", "Text-Datei (*.%1)");
    else if (atyp == 1)
        ziel("html", "HTML-Datei (*.%1)");
    else if (atyp == 2)
        ziel("pdf", "PDF-Datei (*.%1)");

    const bool html = (ext == QLatin1String("html") || ext == QLatin1String("pdf")) && frichtext != 0;
    const QString inhalt = html ? ftextview->toHtml() : ftextview->toPlainText();
    const QString gespeichert =
        speichere_text_als_datei(CQString(inhalt), CQString(flt), CQString(ext), atyp);
    // Saving over the protocol file makes it the user's: without the mark the destructor would
    // delete what was just saved. Absolute paths are compared so that a relative spelling still
    // matches.
    if (!gespeichert.isEmpty() && !fprotokolldatei.isEmpty() &&
        QFileInfo(gespeichert).absoluteFilePath() == QFileInfo(fprotokolldatei).absoluteFilePath())
        behalte_protokolldatei();
}
