// Widget form of a job's log (for an MDI sub-window of the main window).
// Abstract: each import window supplies thread_beendet.
#pragma once

#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/logformen.h"
#include "foundation/widgets/cwidget.h"

#include <QSize>

class CQMdiSubWindow;

class CCWidgetLog : public CWidget, public CCBaseLog {
    Q_OBJECT
public:
    CCWidgetLog(QWidget* eltern = nullptr, const CQString& name = CQString(),
                Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCWidgetLog() override;

    // Once per window: in a new MDI sub-window or alone; creates the save
    // button. A size of width 0 leaves the size to the MDI area.
    void zeige(bool im_unterfenster, const QSize& groesse = QSize());
    // Posts the ready mark (total -1): OK and protocol button enabled.
    void markiere() override;
    void setze_dateityp(const CQString& filter, const CQString& endung) override;

    Ui_widgetlog& gib_form() { return fform; }
    CQMdiSubWindow* gib_unterfenster() const { return funterfenster; }

protected:
    void timerEvent(QTimerEvent* ereignis) override;
    void customEvent(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

    CQMdiSubWindow* funterfenster = nullptr;
    CQString fwidget_endung;
    CQString fwidget_filter;
    Ui_widgetlog fform;

private slots:
    void slot_timer();
    void slot_print();
    void slot_saveAs(int atyp);
    void slot_abbruch();
    void slot_protokoll();
};
