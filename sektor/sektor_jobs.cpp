#include "sektor/sektor_jobs.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QWidget>

void melde_sektor_jobzeile(int typ, const QString& text, CQLogBase* log, bool alle, const char* methode)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text), alle ? nullptr : log);
}

void melde_sektor_jobfehler(CQLogBase* log, const QString& text, const char* methode)
{
    if (log) log->setze_fehler();
    melde_sektor_jobzeile(E_SYNTAXFEHLER, text, log, false, methode);
}

void beende_sektor_jobfenster(CCBaseLog& log, QWidget& fenster, unsigned maximum, const QString& beendet,
                              const QString& fehler)
{
    setze_wartecursor(false);
    log.setze_gesamtschritte(maximum);
    log.setze_fortschritt(maximum);
    if (log.ist_fehlerfrei()) {
        if (!log.ist_offen_halten()) fenster.close();
        log.neue_textzeile(CQString(beendet), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("thread_beendet"), CQString(fehler));
        signalton();
    }
}

SSektorDbExportErgebnis exportiere_sektor_in_db(const SSektorDbExport& auftrag, CQLogBase* log,
                                                const char* methode)
{
    SSektorDbExportErgebnis ergebnis;
    if (log) {
        log->setze_gesamtschritte(100);
        log->setze_fortschritt(0u);
    }
    unsigned schritt = 0;
    for (int i = 0; i < auftrag.anzahl; ++i) {
        if (!auftrag.ist_neu(i)) continue;
        if (log && log->ist_abgebrochen()) {
            ergebnis.abgebrochen = true;
            melde_sektor_jobzeile(E_WARNUNG, auftrag.text_abgebrochen, log, false, methode);
            break;
        }
        ++schritt;
        if (log) log->setze_fortschritt(schritt);
        if (schritt > 100) schritt = 0;
        const QString name = auftrag.name(i);
        bool abfragefehler = false;
        const bool da = auftrag.vorhanden(i, &abfragefehler);
        if (abfragefehler || da) {
            ++ergebnis.fehler;
            melde_sektor_jobfehler(log, (abfragefehler ? auftrag.text_nicht_pruefbar : auftrag.text_vorhanden).arg(name),
                                   methode);
            continue;
        }
        const CQString erzeugt = auftrag.erzeuge(i);
        if (!erzeugt.isEmpty()) {
            ++ergebnis.fehler;
            melde_sektor_jobfehler(log, erzeugt, methode);
            continue;
        }
        const CQString gesichert = auftrag.sichere(i);
        if (!gesichert.isEmpty()) {
            // A row without its values is no stored record.
            ++ergebnis.fehler;
            if (log) log->setze_fehler();
            CQCat::gib_instanz()->error(CQString(QString(auftrag.text_sichern).arg(name, gesichert)));
            zeige_protokollfenster();
            continue;
        }
        ++ergebnis.gespeichert;
    }
    if (log) log->setze_fortschritt(100u);
    return ergebnis;
}
