/*
 * Shows a job's log as a widget, alone or inside an MDI frame, and passes Qt's events and the
 * form's button slots on to CCBaseLog. The constructor builds the form and joins the log groups,
 * zeige then places the window and adds the save button, and the destructor leaves the groups and
 * lets go of the frame. Widget and frame can each be destroyed first, so funterfenster is set to
 * null by whichever goes first.
 */
#include "foundation/gui/ccwidgetlog.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/logformbindung.h"
#include "foundation/gui/logsymbole.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/guihilfen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

CCWidgetLog::CCWidgetLog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), CCBaseLog(this), fwidget_endung(QStringLiteral("txt")),
      fwidget_filter(tr("Text-Datei (*.txt)"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    fform.setupUi(this);
    binde_logform(*this, fform, this);
    melde_an_loggruppen();
}

CCWidgetLog::~CCWidgetLog()
{
    verlasse_loggruppen();
    disconnect(gib_tick_timer(), SIGNAL(timeout()), this, SLOT(slot_timer()));
    if (funterfenster) {
        // The member is null before close() runs, so nothing called from there finds a frame that
        // is already going away.
        CQMdiSubWindow* unterfenster = funterfenster;
        funterfenster = nullptr;
        // The frame must not delete this widget a second time.
        if (unterfenster->widget() == this) unterfenster->setWidget(nullptr);
        unterfenster->close();
    }
}

void CCWidgetLog::zeige(bool im_unterfenster, const QSize& groesse)
{
    if (im_unterfenster) {
        funterfenster = new CQMdiSubWindow(0, nullptr);
        // Deleted before this widget when the frame goes first (children
        // go in order), so that the destructor leaves the frame alone.
        auto* waechter = new QObject(funterfenster);
        // With this as context the connection ends with the widget, so a frame that is deleted
        // later does not call into a dead object.
        connect(waechter, &QObject::destroyed, this, [this]() { funterfenster = nullptr; });
        funterfenster->setWidget(this);
        funterfenster->setAttribute(Qt::WA_DeleteOnClose);
        if (QMdiArea* bereich = gib_mdi_bereich()) bereich->addSubWindow(funterfenster);
        funterfenster->show();
        // A default QSize has width -1 and skips the resize just as width 0 does.
        if (groesse.width() > 0) funterfenster->resize(groesse);
        show();
    }
    positioniere_fenster(this);

    QWidget* knopf = erzeuge_log_speicherknopf(fform.hboxLayout, fform.pb_speichern, fwidget_endung);
    if (knopf) {
        fspeicherknopf = knopf;
        connect(knopf, SIGNAL(signalActionEvent(int)), this, SLOT(slot_saveAs(int)));
    }
    show();
}

void CCWidgetLog::markiere()
{
    CCBaseLog::markiere();
    poste(new CCbaseLogsetTotalSteps(-1));
}

void CCWidgetLog::setze_dateityp(const CQString& filter, const CQString& endung)
{
    fwidget_filter = filter;
    fwidget_endung = endung;
}

void CCWidgetLog::timerEvent(QTimerEvent* ereignis)
{
    pruefe_timer_ereignis(ereignis);
}

void CCWidgetLog::customEvent(QEvent* ereignis)
{
    verarbeite_ereignis(ereignis);
}

void CCWidgetLog::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
}

void CCWidgetLog::closeEvent(QCloseEvent* ereignis)
{
    // A thread that has not been started yet also counts as not finished and keeps the window
    // open. Accepting the close would delete this widget (WA_DeleteOnClose) while the job still
    // has it as its log.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        ereignis->ignore();
        return;
    }
    QWidget::closeEvent(ereignis);
}

void CCWidgetLog::slot_timer() { pruefe_thread(); }
void CCWidgetLog::slot_print() { drucke(); }
void CCWidgetLog::slot_saveAs(int atyp) { speichere_als(atyp, fwidget_endung, fwidget_filter); }
void CCWidgetLog::slot_abbruch() { abbrechen(); }

void CCWidgetLog::slot_protokoll()
{
    // close() goes through closeEvent, so with an unfinished thread the protocol appears but the
    // window stays.
    zeige_vorgangsprotokoll();
    close();
}
