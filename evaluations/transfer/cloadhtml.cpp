#include "evaluations/transfer/cloadhtml.h"

#include "evaluations/transfer/cgethtml.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QFile>
#include <QProgressBar>

CQString html_benutzer;
CQString html_kennwort;
bool html_abgebrochen = false;
bool html_fehler = false;

namespace {

constexpr unsigned int kSchritte = 110;

KlassenId loadhtml_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CLoadHtml");
    return record;
}

}  // namespace

CLoadHtml::CLoadHtml(QWidget* eltern, const CQString& benutzer, const CQString& kennwort, bool ausfuehrlich)
    : CCDiagLog(eltern, CQString()), fausfuehrlich(ausfuehrlich)
{
    html_benutzer = benutzer;
    html_kennwort = kennwort;
    html_abgebrochen = false;
    html_fehler = false;
    setze_abbruch_knopf(true);
    fgesamtschritte = kSchritte;
    if (fprogressbar) fprogressbar->setMaximum(static_cast<int>(kSchritte));
    if (fausfuehrlich) setze_offen_halten();
}

CLoadHtml::~CLoadHtml() = default;

void CLoadHtml::lade(const CQString& adresse, QByteArray* daten)
{
    // Modal from the first show on (exec does not make a shown window modal).
    setWindowModality(Qt::ApplicationModal);
    show();
    starte_thread(new CLoadHThread(this, adresse, daten, fausfuehrlich, fziel, fpruefsumme));
    exec();
}

void CLoadHtml::thread_beendet()
{
    ::setze_wartecursor(false);
    const bool abgebrochen = gib_abbruch();
    html_abgebrochen = abgebrochen;
    const unsigned int gesamt = gib_gesamtschritte();
    if (!abgebrochen && gesamt > 0) {
        setze_gesamtschritte(gesamt);
        setze_fortschritt(gesamt);
    }
    if (fprogressbar) {
        fprogressbar->setMaximum(static_cast<int>(std::min<unsigned int>(gesamt, 0x7fffffffu)));
        fprogressbar->setValue(fprogressbar->maximum());
    }
    const bool fehler = !ist_fehlerfrei();
    html_fehler = fehler;
    if (!fehler && !ist_offen_halten()) close();
    if (fehler) {
        protokolliere_meldung(E_SYNTAXFEHLER, loadhtml_klasse(), CQString("thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    } else if (!abgebrochen) {
        schreibe_zeile(CQString(tr("- Vorgang beendet -")), 0);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr("- Vorgang wurde abgebrochen !! -")), 2);
}

bool CLoadHtml::war_abgebrochen() { return html_abgebrochen; }
bool CLoadHtml::hatte_fehler() { return html_fehler; }

CLoadHThread::CLoadHThread(CCBaseLog* log, const CQString& adresse, QByteArray* daten, bool ausfuehrlich,
                           QFile* ziel, const QString& pruefsumme)
    : flog(log), furl_text(adresse), fdaten(daten), fausfuehrlich(ausfuehrlich), fziel(ziel),
      fpruefsumme(pruefsumme)
{
}

void CLoadHThread::run()
{
    try {
        CGetHtml laden(flog, furl_text, fdaten, fausfuehrlich);
        if (fziel) laden.setze_ziel(fziel);
        laden.setze_pruefsumme(fpruefsumme);
        laden.starte_anfrage(laden.gib_start_url());
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    }
}
