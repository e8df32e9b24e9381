// The district-heating export and import jobs and the SQL script runner.
// Each file job runs in a CFWIOThread behind a modal job window; exports
// write all networks or faults into the exchange XML, imports read them and
// then store the new records in the district-heating database.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/gui/ccwidgetlog.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <functional>

class CQLogBase;
class CFWImportThread;

class CFWImport {
public:
    // Entry points (GUI thread): build the window, start the worker, run the
    // window modally and return when the user closed it. The ZEL format
    // exports carry year 0.
    static void exportiere_netze(const QString& datei, uint32_t jahr, bool zel_format);
    static void exportiere_stoerungen(const QString& datei, uint32_t jahr, bool zel_format);
    static void importiere_netze(const QString& datei);
    static void importiere_stoerungen(const QString& datei);

    // The job bodies; each reports to the job's log (may be null).
    static void ExpNetz(CQLogBase* log, const QString& datei, uint32_t jahr, bool tauschformat);
    static void ExpStoerung(CQLogBase* log, const QString& datei, uint32_t jahr, bool tauschformat);
    static void ImpNetzVDN(CQLogBase* log, const QString& datei);
    static void ImpStoerungVDN(CQLogBase* log, const QString& datei);
    // The records without database id into the district-heating database;
    // a cancel request stops before the next record.
    static void ExpDBNetz(CQLogBase* log);
    static void ExpDBStoerung(CQLogBase* log);

    // Runs an SQL script file on the district-heating database after the
    // user agreed (administrators only, one transaction); the report text.
    static CQString ausfuehrenSQLScript(const QString& datei);

    // Tests run the window without its modal loop: the function gets the
    // built window after the worker was started. Empty: exec().
    static void setze_ausfuehrung(std::function<void(CFWImportThread& fenster)> ausfuehrung);
};

// The job's modal window.
class CFWImportThread : public CCDiagLog {
    Q_OBJECT
public:
    explicit CFWImportThread(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWImportThread() override;

    void starte_netzexport(const QString& datei, uint32_t jahr, bool zel_format);
    void starte_stoerungsexport(const QString& datei, uint32_t jahr, bool zel_format);
    void starte_netzimport(const QString& datei);
    void starte_stoerungsimport(const QString& datei);

    void thread_beendet() override;

private:
    void starte(int modus, const QString& datei, uint32_t jahr, const QString& fenstertitel,
                const QString& titelzeile);
};

// The same job end in a widget window.
class CFWImportThreadW : public CCWidgetLog {
    Q_OBJECT
public:
    explicit CFWImportThreadW(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWImportThreadW() override;

    void thread_beendet() override;
};
