// The water export and import jobs and the SQL script runner. Each file job
// runs in a CWasserIOThread behind a modal job window; exports write all
// loaded networks or faults into the exchange XML, imports read them (or
// faults from an Excel/CSV file) and then store the new records in the
// water database.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/gui/ccwidgetlog.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CQLogBase;
class CWasserImportThread;

class CWasserImport {
public:
    // Starters (GUI thread): build the window, start the worker, run the
    // window modally and return when the user closed it.
    static void netze_exportieren(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz);
    static void stoerungen_exportieren(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz);
    static void netze_einlesen(const CQString& datei);
    static void stoerungen_einlesen(const CQString& datei);
    static void stoerungen_excel_einlesen(const CQString& datei);

    // The job bodies; each reports to the job's log (may be null).
    static void exportiere_netze(CQLogBase* log, const CQString& datei, int jahr, const CQString& zusatz,
                                 bool zel_format);
    static void exportiere_stoerungen(CQLogBase* log, const CQString& datei, int jahr, const CQString& zusatz,
                                      bool zel_format);
    static void importiere_netze(CQLogBase* log, const CQString& datei);
    static void importiere_stoerungen(CQLogBase* log, const CQString& datei);
    static void importiere_stoerungen_excel(CQLogBase* log, const CQString& datei);
    // The loaded records without database id into the water database; a
    // record that failed to store counts as an error; a cancel request stops
    // before the next record.
    static void uebertrage_netze_db(CQLogBase* log);
    static void uebertrage_stoerungen_db(CQLogBase* log);

    // Runs an SQL script file on the water database after the user agreed
    // (administrators only, exactly the statements shown, one transaction
    // rolled back at the first failure); the report text, empty when
    // nothing ran.
    static CQString ausfuehrenSQLScript(const CQString& datei);

    // Tests run the window without its modal loop: the function gets the
    // built window after the worker was started. Empty: exec().
    static void setze_ausfuehrung(std::function<void(CWasserImportThread& fenster)> ausfuehrung);
};

// The job's modal window.
class CWasserImportThread : public CCDiagLog {
    Q_OBJECT
public:
    explicit CWasserImportThread(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserImportThread() override;

    void starte_netzexport(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz);
    void starte_stoerungsexport(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz);
    void starte_netzimport(const CQString& datei);
    void starte_stoerungsimport(const CQString& datei);
    void starte_excelimport(const CQString& datei);

    void thread_beendet() override;

private:
    void starte(int modus, const CQString& datei, int jahr, const CQString& zusatz, const QString& fenstertitel,
                const QString& titelzeile);
};

// The same job end in a widget window.
class CWasserImportThreadW : public CCWidgetLog {
    Q_OBJECT
public:
    explicit CWasserImportThreadW(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserImportThreadW() override;

    void thread_beendet() override;
};
