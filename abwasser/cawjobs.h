// The sewage import and export jobs: a worker thread runs one job chosen by
// its kind code while a modal log window shows its lines and progress.
// Exports write all networks or faults into the exchange XML; imports read
// them (or faults of an Excel/CSV file) and then store the new records in
// the sewage database.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CCBaseLog;
class CQLogBase;

enum EAWVorgang : int {
    AWVORGANG_EXP_NETZ = 1,
    AWVORGANG_EXP_NETZ_ZEL = 2,
    AWVORGANG_EXP_STOERUNG = 3,
    AWVORGANG_EXP_STOERUNG_ZEL = 4,
    AWVORGANG_IMP_NETZ = 5,
    AWVORGANG_IMP_STOERUNG = 6,
    AWVORGANG_IMP_STOERUNG_EXCEL = 7,
};

// The worker of one job.
class CAWIOThread : public CCThread {
public:
    CAWIOThread(CCBaseLog* log, int vorgang, const QString& datei, int jahr = 0, const CQString& text = CQString());

    int gib_vorgang() const { return fvorgang; }
    const QString& gib_datei() const { return fdatei; }

    // The job bodies; each reports to the job's log (may be null).
    static void ExpNetz(CQLogBase* log, const QString& datei, int jahr, const CQString& text, bool tauschformat);
    static void ExpStoerung(CQLogBase* log, const QString& datei, int jahr, const CQString& text, bool tauschformat);
    static void ImpNetzVDN(CQLogBase* log, const QString& datei);
    static void ImpStoerungVDN(CQLogBase* log, const QString& datei);
    static void ImpStoerungExcel(CQLogBase* log, const QString& datei);
    // The records read and not yet stored into the sewage database.
    static void ExpDBNetz(CQLogBase* log);
    static void ExpDBStoerung(CQLogBase* log);

    // Runs the job of the code on the calling thread (the worker's run).
    static void fuehre_aus(int vorgang, const QString& datei, int jahr, const CQString& text, CQLogBase* log);

protected:
    void run() override;

private:
    CCBaseLog* flog;
    int fvorgang;
    QString fdatei;
    int fjahr;
    CQString ftext;
};

// The job's window.
class CAWImportThread : public CCDiagLog {
    Q_OBJECT
public:
    explicit CAWImportThread(QWidget* eltern = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAWImportThread() override;

    void thread_beendet() override;
};

// The entry points (GUI thread): build the window, start the worker, run
// the window modally and return when the user closed it.
void exp_netz_dialog(const QString& datei, int jahr, bool tauschformat, const CQString& text);
void exp_stoerung_dialog(const QString& datei, int jahr, bool tauschformat, const CQString& text);
void imp_netz_xml_dialog(const QString& datei);
void imp_stoerung_xml_dialog(const QString& datei);
void imp_stoerung_excel_dialog(const QString& datei);

// Tests run the window without its modal loop: the function gets the built
// window after the worker was started. Empty: exec().
void setze_awjob_ausfuehrung(std::function<void(CAWImportThread& fenster)> ausfuehrung);

// The process-wide import description of the Excel/CSV import from the file
// of "/Orvesta/KonfigAWimport"; false when abbrechen is set or the setting
// is empty (the description held so far is kept).
bool erzeuge_importkonfiguration(bool abbrechen, const QString& datei, CQLogBase* log);
