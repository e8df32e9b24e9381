// Dialog of a job's log: the progress-log core in a CDialog. Abstract: each
// job dialog supplies thread_beendet.
#pragma once

#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/logformen.h"
#include "foundation/shell/cdialog.h"

class CCDiagLog : public CDialog, public CCBaseLog {
    Q_OBJECT
public:
    CCDiagLog(QWidget* eltern = nullptr, const CQString& name = CQString(),
              Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCDiagLog() override;

    using CCBaseLog::schreibe_zeile;
    // The core's line, then the plain text as a row of an open run report.
    void schreibe_zeile(const CQString& text, const int& typ) override;
    // Call before the first show for the save button to follow it.
    void setze_dateityp(const CQString& filter, const CQString& endung) override;

    Ui_cdiaglogbase& gib_form() { return fform; }

protected:
    void customEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

    bool ferste_anzeige = true;
    CQString fdialog_endung;
    CQString fdialog_filter;
    Ui_cdiaglogbase fform;

private slots:
    void slot_timer();
    void slot_print();
    void slot_saveAs(int atyp);
    void slot_abbruch();
    void slot_protokoll();
};
