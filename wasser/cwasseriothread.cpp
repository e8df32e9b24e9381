/*
 * Turns an operation code into one call of a static job body and runs it on the worker thread. The
 * constructor stores the job's parameters, run() passes them to fuehre_aus(), and that wraps the
 * switch in the shared job frame.
 */
#include "wasser/cwasseriothread.h"

#include "sektor/sektor_jobs.h"
#include "wasser/cwasserimport.h"
#include "wasser/wasser_verbindung.h"

#include "foundation/gui/ccbaselog.h"

// File name and extra text are kept as members, so they outlast the starter's arguments. The log
// is a plain pointer and must outlive run().
CWasserIOThread::CWasserIOThread(CCBaseLog* log, int modus, const CQString& datei, int jahr, const CQString& zusatz)
    : flog(log), fmodus(modus), fjahr(jahr), fdatei(datei), fzusatz(zusatz)
{
}

void CWasserIOThread::run() { fuehre_aus(fmodus, fdatei, fjahr, fzusatz, flog); }

void CWasserIOThread::fuehre_aus(int modus, const CQString& datei, int jahr, const CQString& zusatz, CQLogBase* log)
{
    // Reads and writes of this thread go through a connection of their own.
    fuehre_sektorjob_aus(SSektorJobtexte{"CWasserImportThread"}, gib_wasser_sektorverbindung(), log, [&] {
        switch (modus) {
        case WASSERVORGANG_EXP_NETZ: CWasserImport::exportiere_netze(log, datei, jahr, zusatz, false); break;
        case WASSERVORGANG_EXP_NETZ_ZEL: CWasserImport::exportiere_netze(log, datei, 0, CQString(), true); break;
        case WASSERVORGANG_EXP_STOERUNG: CWasserImport::exportiere_stoerungen(log, datei, jahr, zusatz, false); break;
        case WASSERVORGANG_EXP_STOERUNG_ZEL:
            CWasserImport::exportiere_stoerungen(log, datei, 0, CQString(), true);
            break;
        case WASSERVORGANG_IMP_NETZ: CWasserImport::importiere_netze(log, datei); break;
        case WASSERVORGANG_IMP_STOERUNG: CWasserImport::importiere_stoerungen(log, datei); break;
        case WASSERVORGANG_IMP_EXCEL: CWasserImport::importiere_stoerungen_excel(log, datei); break;
        // An unknown code, such as 0 or 8, still enters the frame but calls no job body.
        default: break;
        }
    });
}
