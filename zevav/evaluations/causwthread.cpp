#include "zevav/evaluations/causwthread.h"

#include "evaluations/cbasisauswertungen.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/loesche_fehlerhafte_stoerungen.h"
#include "zevav/evaluations/pruefe_alle_netze.h"
#include "zevav/evaluations/pruefe_alle_stoerungen.h"
#include "zevav/evaluations/pruefe_netzgrundgesamtheit_fehlerorte.h"

CAuswWorkThread::CAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung)
    : CBAuswWorkThread(log, jobtyp, auswertung)
{
}

CAuswWorkThread::~CAuswWorkThread() = default;

void CAuswWorkThread::run()
{
    try {
        switch (fjobtyp) {
        case AUSWJOB_PRUEFE_STOERUNGEN: auswertungsjob::pruefe_alle_stoerungen(fausgabe); break;
        case AUSWJOB_LOESCHE_FEHLERHAFTE: auswertungsjob::loesche_fehlerhafte_stoerungen(fausgabe); break;
        case AUSWJOB_PRUEFE_NETZE: auswertungsjob::pruefe_alle_netze(fausgabe); break;
        case AUSWJOB_AKTION:
            CAuswertungen::fuehre_auswertungsaktion_aus(fausgabe, dynamic_cast<CAuswertungen*>(fauswertung));
            break;
        case AUSWJOB_PRUEFE_FEHLERORTE:
            if (fausgabe) pruefe_netzgrundgesamtheit_fehlerorte(*fausgabe);
            break;
        case AUSWJOB_TABELLE:
            CAuswertungen::starte_action_tabelle(fausgabe, dynamic_cast<CAuswertungen*>(fauswertung));
            break;
        default: break;
        }
    } catch (CQFehler& fehler) {
        CQCat::gib_instanz()->error(CQString("CAuswWorkThread::run: ") + fehler.gib_text());
    } catch (CFehler& fehler) {
        CQCat::gib_instanz()->error(CQString("CAuswWorkThread::run: ") +
                                    CQString(QString::fromStdString(fehler.gib_text())));
    } catch (const std::exception& fehler) {
        CQCat::gib_instanz()->error(CQString("CAuswWorkThread::run: ") + CQString(QString::fromUtf8(fehler.what())));
    }
}

CAuswThread::CAuswThread(QWidget* eltern, const CQString& name, bool flag, Qt::WindowFlags flags)
    : CBAuswThread(eltern, name, flag, flags)
{
}

CAuswThread::~CAuswThread() = default;

void CAuswThread::starte_arbeit(int& typ)
{
    switch (typ) {
    case AUSWJOB_PRUEFE_STOERUNGEN:
        setWindowTitle(tr("Prüfbericht Störungen"));
        neue_titelzeile(CQString(tr("Störungen im Arbeitsspeicher prüfen")));
        break;
    case AUSWJOB_LOESCHE_FEHLERHAFTE:
        setWindowTitle(tr("Löschen fehlerhafte Störungen"));
        neue_titelzeile(CQString(tr("Löschen fehlerhafte Störungen")));
        break;
    case AUSWJOB_PRUEFE_NETZE:
        setWindowTitle(tr("Prüfbericht Netze"));
        neue_titelzeile(CQString(tr("Prüfbericht aller Netze")));
        break;
    case AUSWJOB_AKTION:
        setWindowTitle(QStringLiteral("action_thread"));
        neue_titelzeile(CQString(tr("Auswertungsspezifische Aktion")));
        break;
    case AUSWJOB_PRUEFE_FEHLERORTE:
        setWindowTitle(tr("Prüfbericht Fehlerorte"));
        neue_titelzeile(CQString(tr("Prüfbericht Grundgesamtheit aller Fehlerorte")));
        break;
    default: break;
    }
    const bool mit_balken =
        typ == AUSWJOB_PRUEFE_STOERUNGEN || typ == AUSWJOB_PRUEFE_NETZE || typ == AUSWJOB_PRUEFE_FEHLERORTE;
    bereite_job_vor(typ, !mit_balken);
    // Every job writes to the dialog's own log (type 1 too).
    starte_thread(new CAuswWorkThread(this, typ, fauswertung));
}
