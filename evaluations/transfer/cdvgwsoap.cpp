#include "evaluations/transfer/cdvgwsoap.h"

#include "evaluations/transfer/csoapaction.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QProgressBar>

namespace {

constexpr unsigned int kSchritte = 110;

KlassenId dvgwsoap_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CDvgwSoap");
    return record;
}

// A missing key leaves the path marked; the runner then sends nothing.
CQString lies_pfad(CCBaseLog* log, const char* schluessel)
{
    bool vorhanden = false;
    const CQString text = lies_steuertext(CQString(schluessel), &vorhanden);
    if (vorhanden) return text;
    log->schreibe_zeile(CQString(QStringLiteral("'%1' nicht gefunden !").arg(QLatin1String(schluessel))), 2);
    return CQString("? nicht gefunden ?");
}

}  // namespace

CDvgwSoap::CDvgwSoap(QWidget* eltern, const CQString& benutzer, const CQString& kennwort, int art,
                     bool ausfuehrlich, bool testsystem)
    : CCDiagLog(eltern, CQString()), fausfuehrlich(ausfuehrlich), ftestsystem(testsystem)
{
    schreibe_steuertext(CQString("/DVGW/Soap_upddat"), CQString("Dynamische Steuervariable"));
    dvgw_job_benutzer = benutzer;
    dvgw_job_kennwort = kennwort;
    dvgw_abgebrochen = false;
    dvgw_fehler = false;
    if (art == 1) {
        dvgw_proc_pfad = lies_pfad(this, "/DVGW/Proc_g410");
        dvgw_soap_pfad = lies_pfad(this, "/DVGW/Soap_g410");
    } else if (art == 2) {
        dvgw_proc_pfad = lies_pfad(this, "/DVGW/Proc_w402");
        dvgw_soap_pfad = lies_pfad(this, "/DVGW/Soap_w402");
    } else {
        schreibe_zeile(CQString(tr("Unbekannte Meldungsart %1").arg(art)), 2);
        dvgw_proc_pfad = CQString("? nicht gefunden ?");
        dvgw_soap_pfad = CQString("? nicht gefunden ?");
    }
    setze_abbruch_knopf(true);
    fgesamtschritte = kSchritte;
    if (fprogressbar) fprogressbar->setMaximum(static_cast<int>(kSchritte));
    if (fausfuehrlich) setze_offen_halten();
}

CDvgwSoap::~CDvgwSoap() { vergiss_zugang(); }

void CDvgwSoap::vergiss_zugang()
{
    dvgw_job_benutzer.fill(QLatin1Char(' '));
    dvgw_job_benutzer = CQString();
    dvgw_job_kennwort.fill(QLatin1Char(' '));
    dvgw_job_kennwort = CQString();
}

void CDvgwSoap::sende(QtSoapMessage* nachricht, QByteArray* antwort)
{
    starte_thread(new CSoapDThread(this, nachricht, antwort, fausfuehrlich, ftestsystem));
    exec();
}

void CDvgwSoap::thread_beendet()
{
    ::setze_wartecursor(false);
    // The worker has ended: the login is of no use to a later request.
    vergiss_zugang();
    const bool abgebrochen = gib_abbruch();
    dvgw_abgebrochen = abgebrochen;
    const unsigned int gesamt = gib_gesamtschritte();
    if (!abgebrochen && gesamt > 0) {
        setze_gesamtschritte(gesamt);
        setze_fortschritt(gesamt);
    }
    if (fprogressbar) {
        fprogressbar->setMaximum(static_cast<int>(gesamt));
        fprogressbar->setValue(static_cast<int>(gesamt));
    }
    const bool fehler = !ist_fehlerfrei();
    dvgw_fehler = fehler;
    if (fehler || ist_offen_halten())
        show();
    else
        close();
    if (fehler) {
        protokolliere_meldung(E_SYNTAXFEHLER, dvgwsoap_klasse(), CQString("thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    } else if (!abgebrochen) {
        schreibe_zeile(CQString(tr("- Vorgang beendet -")), 0);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr("- Vorgang wurde abgebrochen !! -")), 2);
}

void CDvgwSoap::setze_erwarteten_fehlertext(const CQString& text)
{
    dvgw_erwarteter_fehlertext = text;
    dvgw_erwarteter_fehler_gemeldet = false;
}

bool CDvgwSoap::war_abgebrochen() { return dvgw_abgebrochen; }
bool CDvgwSoap::hatte_fehler() { return dvgw_fehler; }

CSoapDThread::CSoapDThread(CCBaseLog* log, QtSoapMessage* nachricht, QByteArray* antwort,
                           bool ausfuehrlich, bool testsystem)
    : flog(log), fnachricht(nachricht), fantwort(antwort), fausfuehrlich(ausfuehrlich),
      ftestsystem(testsystem)
{
}

void CSoapDThread::run()
{
    try {
        if (!fnachricht) return;
        CSoapAction aktion(flog, *fnachricht, fantwort, fausfuehrlich, ftestsystem);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    }
}
