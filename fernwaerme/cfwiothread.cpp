#include "fernwaerme/cfwiothread.h"

#include "fernwaerme/cfwimport.h"
#include "fernwaerme/fw_verbindung.h"
#include "sektor/sektor_jobs.h"

#include "foundation/gui/ccbaselog.h"

CFWIOThread::CFWIOThread(CCBaseLog* log, int modus, const QString& datei) : CFWIOThread(log, modus, datei, 0) {}

CFWIOThread::CFWIOThread(CCBaseLog* log, int modus, const QString& datei, uint32_t jahr)
    : flog(log), fmodus(modus), fjahr(jahr), fdatei(datei)
{
}

void CFWIOThread::run() { fuehre_aus(fmodus, fdatei, fjahr, flog); }

void CFWIOThread::fuehre_aus(int modus, const QString& datei, uint32_t jahr, CQLogBase* log)
{
    // Reads and writes of this thread go through a connection of their own.
    fuehre_sektorjob_aus(SSektorJobtexte{"CFWImportThread"}, gib_fw_sektorverbindung(), log, [&] {
        switch (modus) {
        case FWVORGANG_EXP_NETZ: CFWImport::ExpNetz(log, datei, jahr, false); break;
        case FWVORGANG_EXP_NETZ_ZEL: CFWImport::ExpNetz(log, datei, jahr, true); break;
        case FWVORGANG_EXP_STOERUNG: CFWImport::ExpStoerung(log, datei, jahr, false); break;
        case FWVORGANG_EXP_STOERUNG_ZEL: CFWImport::ExpStoerung(log, datei, jahr, true); break;
        case FWVORGANG_IMP_NETZ: CFWImport::ImpNetzVDN(log, datei); break;
        case FWVORGANG_IMP_STOERUNG: CFWImport::ImpStoerungVDN(log, datei); break;
        default: break;
        }
    });
}
