/*
 * Joins the log core to a real dialog: custom events are passed to verarbeite_ereignis, the timer
 * slot to pruefe_thread and the button slots to the core's actions. The dialog joins the log
 * groups last and leaves them first, so its widgets exist for each line delivered.
 */
#include "foundation/gui/ccdiaglog.h"

#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/logformbindung.h"
#include "foundation/gui/logsymbole.h"
#include "foundation/widgets/guihilfen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

CCDiagLog::CCDiagLog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags), CCBaseLog(this), fdialog_endung(QStringLiteral("txt")),
      fdialog_filter(tr("Text-Datei (*.txt)"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    fform.setupUi(this);
    binde_logform(*this, fform, this);
    faktionszeile = fform.faktionszeile;
    fform.faktionszeile->hide();
    melde_an_loggruppen();
}

CCDiagLog::~CCDiagLog()
{
    verlasse_loggruppen();
    disconnect(gib_tick_timer(), SIGNAL(timeout()), this, SLOT(slot_timer()));
}

void CCDiagLog::schreibe_zeile(const CQString& text, const int& typ)
{
    CCBaseLog::schreibe_zeile(text, typ);
    gib_batchlauf().schreibe_protokollzeile(text);
}

void CCDiagLog::setze_dateityp(const CQString& filter, const CQString& endung)
{
    // Kept in the dialog's own fields, which slot_saveAs passes on; the core's pair stays
    // untouched.
    fdialog_filter = filter;
    fdialog_endung = endung;
}

void CCDiagLog::customEvent(QEvent* ereignis)
{
    verarbeite_ereignis(ereignis);
}

void CCDiagLog::closeEvent(QCloseEvent* ereignis)
{
    // A thread waiting for its delayed start counts as unfinished too, so the window stays open
    // then as well.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        ereignis->ignore();
        return;
    }
    QWidget::closeEvent(ereignis);
}

void CCDiagLog::showEvent(QShowEvent* ereignis)
{
    // The button is built once, with the extension valid at that moment; spontaneous events, such
    // as restoring a minimised window, do not count.
    if (!ereignis->spontaneous() && ferste_anzeige) {
        ferste_anzeige = false;
        QWidget* knopf = erzeuge_log_speicherknopf(fform.hboxLayout, fform.pb_speichern, fdialog_endung);
        if (knopf) {
            fspeicherknopf = knopf;
            connect(knopf, SIGNAL(signalActionEvent(int)), this, SLOT(slot_saveAs(int)));
        }
    }
    CDialog::showEvent(ereignis);
}

void CCDiagLog::slot_timer() { pruefe_thread(); }
void CCDiagLog::slot_print() { drucke(); }
void CCDiagLog::slot_saveAs(int atyp) { speichere_als(atyp, fdialog_endung, fdialog_filter); }
void CCDiagLog::slot_abbruch() { abbrechen(); }

void CCDiagLog::slot_protokoll()
{
    // Must come before accept: closing deletes this dialog and, unless it is kept, the protocol
    // file, which the viewer has to read first.
    zeige_vorgangsprotokoll();
    accept();
}
