#include "fernwaerme/cfwiothread.h"

#include "fernwaerme/cfwimport.h"
#include "fernwaerme/fw_verbindung.h"
#include "sektor/csektorverbindung.h"
#include "sektor/sektor_jobs.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString tr_job(const char* text) { return QCoreApplication::translate("CFWImportThread", text); }

void melde_programmfehler(CQLogBase* log)
{
    CQCat::gib_instanz()->error(CQString(tr_job("Fehler beim Import/Export")));
    if (log) log->setze_fehler();
}

}  // namespace

CFWIOThread::CFWIOThread(CCBaseLog* log, int modus, const QString& datei) : CFWIOThread(log, modus, datei, 0) {}

CFWIOThread::CFWIOThread(CCBaseLog* log, int modus, const QString& datei, uint32_t jahr)
    : flog(log), fmodus(modus), fjahr(jahr), fdatei(datei)
{
}

void CFWIOThread::run() { fuehre_aus(fmodus, fdatei, fjahr, flog); }

void CFWIOThread::fuehre_aus(int modus, const QString& datei, uint32_t jahr, CQLogBase* log)
{
    try {
        // Reads and writes of this thread go through a connection of its own.
        const CSektorThreadVerbindung verbindung(gib_fw_sektorverbindung());
        if (!verbindung.gib_fehler().isEmpty()) {
            melde_sektor_jobfehler(log, verbindung.gib_fehler(), "run");
            return;
        }
        switch (modus) {
        case FWVORGANG_EXP_NETZ: CFWImport::ExpNetz(log, datei, jahr, false); break;
        case FWVORGANG_EXP_NETZ_ZEL: CFWImport::ExpNetz(log, datei, jahr, true); break;
        case FWVORGANG_EXP_STOERUNG: CFWImport::ExpStoerung(log, datei, jahr, false); break;
        case FWVORGANG_EXP_STOERUNG_ZEL: CFWImport::ExpStoerung(log, datei, jahr, true); break;
        case FWVORGANG_IMP_NETZ: CFWImport::ImpNetzVDN(log, datei); break;
        case FWVORGANG_IMP_STOERUNG: CFWImport::ImpStoerungVDN(log, datei); break;
        default: break;
        }
    } catch (CFehlerBasis& fehler) {
        melde_programmfehler(log);
        fehler.melde(true);
    } catch (const std::exception&) {
        melde_programmfehler(log);
    }
}
