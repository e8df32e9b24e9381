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
class CQLogBase;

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
    static void ExpNetz(const QString& datei, CQLogBase* log);
    static void ExpStoerung(const QString& datei, CQLogBase* log);
    static void ExpOdorierung(const QString& datei, CQLogBase* log);
    static void ImpNetzVDN(const QString& datei, CQLogBase* log);
    static void ImpStoerungVDN(const QString& datei, CQLogBase* log);
    static void ImpOdorierung(const QString& datei, CQLogBase* log);
    static void ImpStoerungSAP(const QString& datei, CQLogBase* log);
    static void ImpStoerungExcel(const QString& datei, CQLogBase* log);
    // Transfers of the records read into the gas database.
    static void ExpDBNetz(CQLogBase* log);
    static void ExpDBStoerung(CQLogBase* log);
    static void ExpDBOdorierung(CQLogBase* log);

    // Runs the job of the code on this thread (the worker's run).
    static void fuehre_aus(int vorgang, const QString& datei, CQLogBase* log);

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

// The SAP fault import of the customer functions (later subsystem): the
// number of faults read; its lines and progress go to the job's log. Until
// registered the job says it is not available.
using FGasSapImport = std::function<int(const QString& datei, CQLogBase* log)>;
void registriere_gas_sap_import(FGasSapImport funktion);
bool ist_gas_sap_import_gesetzt();

// One record of a database transfer as the transfer sees it. The job fills
// these from the nets, faults or odorisation records in memory.
struct SGasUebertragung {
    QString name;                              // display name in messages
    std::function<int()> suche_id;             // row of the key, 99999999: none
    std::function<void(int)> setze_id;
    std::function<QString(int)> gelockt_von;   // holder of the row's lock, empty: free
    std::function<QString()> lege_an;          // creates the row; error text or empty
    std::function<QString()> speichere;        // saves (lock released); error text or empty
};

// The words of a transfer's messages.
struct SGasUebertragungsTexte {
    QString art;       // "Netz", "Störung", "Odorierung"
    QString mehrzahl;  // "Netz(e)", ...
    QString gelockt;   // "ExpNetz003: Netz %1 ist gelockt von %2", ...
};

// Counts of a transfer.
struct SGasUebertragungsErgebnis {
    int exportiert = 0;
    int fehler = 0;
};

// One record into the database: with ueberschreiben a found row is taken
// over unless another user holds its lock; otherwise a found row is an
// error. A locked row and a failed save count as errors, and a record whose
// save failed is not counted as exported.
void uebertrage_satz(SGasUebertragung& satz, bool ueberschreiben, const SGasUebertragungsTexte& texte,
                     CQLogBase* log, SGasUebertragungsErgebnis& ergebnis);
// "Export in DB: ..." with the counts, to the job window.
void melde_uebertragung(const SGasUebertragungsErgebnis& ergebnis, const SGasUebertragungsTexte& texte,
                        CQLogBase* log);
