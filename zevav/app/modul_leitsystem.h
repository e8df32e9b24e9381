// Import of the fault files that a control system leaves in a directory:
// the log dialog, its worker and the services the worker calls (tests
// replace them).
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <vector>

class CStoerung;

// One file read: the faults it held, whether the fault was marked faulty,
// and the fault when it was exactly one.
struct SLeitsystemLesung {
    int anzahl = 0;
    bool fehlerhaft = false;
    CStoerung* stoerung = nullptr;
};

struct SLeitsystemDienste {
    // Reads one exchange XML file into memory.
    std::function<SLeitsystemLesung(const CQString& datei)> lies;
    // The database id of a stored fault with the fault's number in its
    // network; -1 when there is none.
    std::function<int(const CStoerung&)> gib_db_id;
    // Takes a refused fault out of memory.
    std::function<void(CStoerung*)> verwirf;
    // Stores the fault; the error text, empty on success.
    std::function<CQString(CStoerung&)> schreibe;
    // The user-management name of a user; empty when unknown or absent.
    std::function<CQString(const CQString&)> gib_benutzername;
};
// The services in use; default_dienste() restores the program's own.
SLeitsystemDienste& gib_leitsystem_dienste();
SLeitsystemDienste default_leitsystem_dienste();

// The import directory "/Orvesta/Leitsystem" (set to the program's folder
// when empty) and its "verarbeitet" subdirectory.
CQString gib_leitsystem_verzeichnis();
CQString gib_leitsystem_ziel(const CQString& verzeichnis);

// Program-wide state of one import run; written by the worker, read by the
// GUI thread after the dialog's modal run.
std::vector<CStoerung*>& gib_leitsystem_importierte_stoerungen();
CQString& gib_leitsystem_importfehler();

class VADROAbgleichThread;

class VADROThread : public CCThread {
public:
    VADROThread(VADROAbgleichThread* dialog, const QStringList& dateien);

    void run() override;

private:
    VADROAbgleichThread* fdialog;
    QStringList fdateien;
};

class VADROAbgleichThread : public CCDiagLog {
    Q_OBJECT
public:
    VADROAbgleichThread(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~VADROAbgleichThread() override;

    // Starts the worker for the files; the caller then runs the dialog.
    void starte_import(const QStringList& dateien);
    void thread_beendet() override;

    int gib_anzahl() const { return fanzahl; }

protected:
    void timerEvent(QTimerEvent* ereignis) override;

private:
    QStringList fdateien;
    int fanzahl = 0;
    VADROThread* fthread_vadro = nullptr;
};
