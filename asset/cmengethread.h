// The quantity jobs: CSV import (mode 0) and XML export (mode 1) of a
// quantity record, run on a worker thread under a log dialog; the export
// wizard choosing year, operator and file; and the export entry of the
// asset module's menu.
#pragma once

#include "evaluations/reports/ccmeldungwiz.h"
#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <memory>

class CCBaseLog;
class CMengeObject;
class COVmisc;
class CVDNmisc;

enum EMengeJob : int {
    MENGE_JOB_IMPORT = 0,
    MENGE_JOB_EXPORT = 1,
};

// Result of a job that has not ended normally.
constexpr int MENGE_JOB_KEIN_ERGEBNIS = -1;

class CMengeThread : public CCDiagLog {
    Q_OBJECT
public:
    // The record is not owned: the starter keeps it alive until exec
    // returns.
    CMengeThread(QWidget* eltern, CMengeObject* objekt, const QString& anwender, const QString& datei);
    ~CMengeThread() override;

    void starte(const int& modus);
    void thread_beendet() override;

    // The job's own result: -1 until the job ended normally, then the log's
    // value (the CSV import's report year). Shared with the starter, so it
    // outlives the dialog, which deletes itself when closed.
    std::shared_ptr<int> gib_ergebnis_zelle() const { return fergebnis; }

private:
    int fmodus = -1;
    CMengeObject* fobjekt = nullptr;
    QString fanwender;
    QString fdatei;
    std::shared_ptr<int> fergebnis = std::make_shared<int>(MENGE_JOB_KEIN_ERGEBNIS);
};

class CMengeThreadWork : public CCThread {
public:
    CMengeThreadWork(CCBaseLog* log, int modus, CMengeObject* objekt, const QString& anwender,
                     const QString& datei);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    QString fanwender;
    QString fdatei;
    CMengeObject* fobjekt = nullptr;
    int32_t fmodus = -1;
};

// The job start protocol (dialog under the main widget, cancel shown, kept
// open, started, run modally); returns the job's result.
int starte_mengenjob(CMengeObject* objekt, const QString& anwender, const QString& datei, int modus);

class CMengeWiz : public CCMeldungWiz {
    Q_OBJECT
public:
    CMengeWiz(QWidget* eltern, const CQString& name, bool flag, Qt::WindowFlags flags, int art);
    ~CMengeWiz() override;

    // Page 1: a year (>= 2000 or all) and an operator (or all) chosen.
    bool pruefe_auswahl();
    // The chosen operator text ("alle" for all operators).
    const CQString& gib_netzbetreibertext() const { return fnetzbetreiber; }

protected:
    void jahr_geaendert() override;
    void netzbetreiber_geaendert() override;
    void fuelle_netzbetreiber(int& jahr) override;
    void setze_dateiname() override;
    void seite_gezeigt(int seite) override;
    void merke_ausgabedatei() override;
    void pruefe_fertig() override;

private:
    void initialisiere();

    CMengeObject* fobjekt = nullptr;
};

// The asset module's "Export Mengengerüst": wizard, then the export job.
void exportiere_mengengeruest(COVmisc* misc, CVDNmisc* vdn, QWidget* eltern);
