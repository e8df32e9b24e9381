// The gas import and export jobs: a worker thread runs one job chosen by its
// code while a modal log dialog shows its lines and progress. Exports write
// the nets, faults or odorisation records into an exchange file; imports
// read them and then take the new records into the gas database.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <functional>
#include <vector>

class CCBaseLog;

enum EGasVorgang : int {
    GASVORGANG_EXP_NETZ = 1,
    GASVORGANG_EXP_STOERUNG = 3,
    GASVORGANG_IMP_NETZ_VDN = 5,
    GASVORGANG_IMP_STOERUNG_VDN = 6,
    GASVORGANG_IMP_STOERUNG_SAP = 7,
    GASVORGANG_EXP_ODORIERUNG = 8,
    GASVORGANG_IMP_ODORIERUNG = 9,
    GASVORGANG_IMP_STOERUNG_EXCEL = 10,
};

// The worker of one job.
class CGasIOThread : public CCThread {
public:
    CGasIOThread(CCBaseLog* log, int vorgang, const QString& datei);

    int gib_vorgang() const { return fvorgang; }
    const QString& gib_datei() const { return fdatei; }

    // The job operations; each reports to the log window (may be null).
    static void ExpNetz(const QString& datei, CCBaseLog* log);
    static void ExpStoerung(const QString& datei, CCBaseLog* log);
    static void ExpOdorierung(const QString& datei, CCBaseLog* log);
    static void ImpNetzVDN(const QString& datei, CCBaseLog* log);
    static void ImpStoerungVDN(const QString& datei, CCBaseLog* log);
    static void ImpOdorierung(const QString& datei, CCBaseLog* log);
    static void ImpStoerungSAP(const QString& datei, CCBaseLog* log);
    static void ImpStoerungExcel(const QString& datei, CCBaseLog* log);
    // Transfers of the records read into the gas database.
    static void ExpDBNetz(CCBaseLog* log);
    static void ExpDBStoerung(CCBaseLog* log);
    static void ExpDBOdorierung(CCBaseLog* log);

    // Runs the job of the code on this thread (the worker's run).
    static void fuehre_aus(int vorgang, const QString& datei, CCBaseLog* log);

protected:
    void run() override;

private:
    CCBaseLog* flog;
    int fvorgang;
    QString fdatei;
};

// The job's dialog.
class CGasImportThread : public CCDiagLog {
    Q_OBJECT
public:
    explicit CGasImportThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasImportThread() override;

    void thread_beendet() override;

    int gib_abschluss_schritte() const { return fabschluss_schritte; }
    void setze_abschluss_schritte(int schritte) { fabschluss_schritte = schritte; }
    // Whether the last job was cancelled.
    static bool ist_abgebrochen_letzter() { return fabgebrochen; }

private:
    int fabschluss_schritte = 0;
    static bool fabgebrochen;
};

// The start operations (GUI thread): build the dialog, start the worker,
// run the dialog modally and return when the user closed it.
void starte_export_netze(const QString& datei);
void starte_export_stoerungen(const QString& datei);
void starte_export_odorierungen(const QString& datei);
void starte_import_netze(const QString& datei);
void starte_import_stoerungen(const QString& datei);
void starte_import_odorierungen(const QString& datei);
void starte_import_stoerungen_sap(const QString& datei);
void starte_import_stoerungen_excel(const QString& datei);

// Tests run the dialog without its modal loop: the function gets the built
// dialog after the worker was started. Empty: exec().
void setze_gasjob_ausfuehrung(std::function<void(CGasImportThread& dialog)> ausfuehrung);

// The gas tables have no global lock.
bool ist_global_gelockt();

// One record of a database transfer as the transfer sees it. The job fills
// these from the nets, faults or odorisation records in memory.
struct SGasUebertragung {
    QString name;                                  // display name in messages
    std::function<int()> gib_id;                   // -1: never stored
    std::function<int()> suche_id;                 // row of the key, 99999999: none
    std::function<void(int)> setze_id;
    std::function<QString(int)> gelockt_von;       // holder of the row's lock, empty: free
    std::function<QString()> lege_an;              // creates the row; error text or empty
    std::function<QString()> speichere;            // saves (lock released); error text or empty
    std::function<void(bool)> nach_speichern;      // told whether the save worked
};

// Counts of a transfer.
struct SGasUebertragungsErgebnis {
    int exportiert = 0;
    int fehler = 0;
};

// The rules of a transfer: overwrite (true) lets a found row be overwritten
// unless another user holds its lock; otherwise a found row is an error.
// Locked rows and failed saves count as errors. art is "Netz", "Störung"
// or "Odorierung" (message texts).
SGasUebertragungsErgebnis uebertrage_in_db(std::vector<SGasUebertragung>& satze, bool ueberschreiben,
                                           const QString& art, CCBaseLog* log);
