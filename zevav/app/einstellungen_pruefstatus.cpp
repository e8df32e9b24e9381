/*
 * Counts the loaded faults by check status, checks them again and counts once more, writing each
 * stage as text lines to a log. With an open database, the faults due are locked, opened for
 * writing, checked and then exported in one go; without one, they are only checked in memory and
 * the messages of failing ones are logged. What the job needs from the database layer and the
 * plausibility check goes through one process-wide, replaceable set of functions. An empty
 * function skips its step, so a partly filled set is enough to run the job.
 */
#include "zevav/app/einstellungen_pruefstatus.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/plausi_vdn.h"

#include <QCoreApplication>

#include <vector>

namespace {

QString tr_p(const char* text) { return QCoreApplication::translate("CZevavEinstellungen", text); }

// schreibe_protokoll stays empty here, so with the defaults the protocol step at the end of the
// job is skipped.
SPruefstatusDienste standard_dienste()
{
    SPruefstatusDienste d;
    d.ist_datenbank_offen = []() { return CImport::ist_datenbank_verbunden(); };
    d.sperre = [](CStoerung& stoerung) {
        bool gelockt = false;
        bool modifiziert = false;
        const CQString fehler = CImport::lockStoerung(stoerung.gib_iddatenbank(), gelockt, modifiziert);
        // An empty error text alone is not enough. If the call succeeds but reports modifiziert,
        // the result is false and the job leaves that fault unchecked.
        return fehler.isEmpty() && !gelockt && !modifiziert;
    };
    d.lade_stufen = [](CStoerung& stoerung) { lese_vu_bei_bedarf(&stoerung); };
    d.pruefe = [](CStoerung& stoerung, CQString& meldungen) { return plausi_vdn(stoerung, meldungen, true); };
    d.exportiere = [](CQLogBase* log) { CImport::ExpDBStoerung(log, log, true, false); };
    return d;
}

// n counts every non-null fault; a status outside 0 to 2 raises only n, so the other three can add
// up to less than n.
struct SZaehler {
    unsigned n = 0, ok = 0, fehlerhaft = 0, ungeprueft = 0;
};

// laden may be null; then the faults are only counted and nothing is read.
SZaehler zaehle(const std::vector<CStoerung*>& alle, const SPruefstatusDienste* laden)
{
    SZaehler z;
    for (CStoerung* st : alle) {
        if (!st) continue;
        if (laden && laden->lade_stufen) laden->lade_stufen(*st);
        ++z.n;
        switch (st->gib_pruefstatus_vdn()) {
        case 0: ++z.ungeprueft; break;
        case 1: ++z.ok; break;
        case 2: ++z.fehlerhaft; break;
        default: break;
        }
    }
    return z;
}

}  // namespace

SPruefstatusDienste& gib_pruefstatus_dienste()
{
    // Built on the first call and handed out by reference, so assigning a member changes it for
    // the whole process.
    static SPruefstatusDienste dienste = standard_dienste();
    return dienste;
}

void setze_pruefstatus_dienste_zurueck() { gib_pruefstatus_dienste() = standard_dienste(); }

void aktualisiere_pruefstatus(CQLogBase* log)
{
    const SPruefstatusDienste& dienste = gib_pruefstatus_dienste();
    auto zeile = [log](const QString& text) {
        if (log) log->neue_textzeile(CQString(text), 0);
    };
    // Asked once, so the whole run stays in the branch chosen here.
    const bool mit_db = dienste.ist_datenbank_offen && dienste.ist_datenbank_offen();
    CQCat::gib_instanz()->info(CQString(tr_p("Prüfstatus aller Störungen aktualisieren")));
    zeile(tr_p("- Ermitteln des Ist-Zustandes"));

    // A copy of the pointer list: faults added to the global list during the run do not disturb
    // the loops, and both counts cover the same faults. The faults themselves are not copied and
    // must outlive the run.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    const SZaehler vorher = zaehle(alle, &dienste);
    if (vorher.n == 0) {
        zeile(tr_p("KEINE Störungen vorhanden !"));
        zeile(QStringLiteral(" "));
        zeile(tr_p("- fertig -"));
        return;
    }
    zeile(tr_p("Störungen: %1").arg(vorher.n));
    zeile("   " + tr_p("davon Status OK: %1").arg(vorher.ok));
    zeile("   " + tr_p("davon Status fehlerhaft: %1").arg(vorher.fehlerhaft));
    zeile("   " + tr_p("davon Status ungeprüft: %1").arg(vorher.ungeprueft));
    zeile(QStringLiteral(" "));

    if (mit_db) {
        const bool alle_pruefen = einstellung_ist_ja("/Privat/Alle_Stoerungen_Updaten");
        // With 10 faults, of which 6 are OK, 1 is faulty and 3 are unchecked, this gives 4, or 10
        // when the setting asks for all.
        const unsigned zu_pruefen = alle_pruefen ? vorher.n : vorher.ungeprueft + vorher.fehlerhaft;
        zeile(alle_pruefen ? tr_p("ACHTUNG Es werden alle Störungen (im Arbeitsspeicher) neu in die DB geschrieben!")
                           : tr_p("Es werden nur die fehlerhaften Störungen neu in die DB geschrieben!"));
        zeile(QStringLiteral(" "));
        if (zu_pruefen > 0) {
            zeile(tr_p("- Schreibschutz der Störungen wird entfernt."));
            zeile(tr_p("- Störungen werden geprüft."));
            for (CStoerung* st : alle) {
                if (!st || (!alle_pruefen && st->gib_pruefstatus_vdn() == 1)) continue;
                // Only a fault whose server lock this session holds is opened
                // for writing; one that another user edits stays as it is.
                if (dienste.sperre && !dienste.sperre(*st)) {
                    zeile(tr_p("- Störung %1 ist gesperrt und wird nicht geprüft.").arg(st->gib_schluessel_text()));
                    continue;
                }
                // Comes after the lock on purpose: the export writes the writable faults, so
                // lifting the protection also selects this one for writing.
                st->setze_schreibschutz(false);
                // The messages are dropped in this branch; the outcome shows only in the check
                // status and in the final counts.
                CQString meldungen{QLatin1String("")};
                if (dienste.pruefe) dienste.pruefe(*st, meldungen);
            }
            zeile(tr_p("- Geprüfte Störungen werden in Datenbank geschrieben"));
            if (dienste.exportiere) dienste.exportiere(log);
        }
    } else {
        zeile(tr_p("Prüfe alle Störungen im Arbeitsspeicher"));
        for (CStoerung* st : alle) {
            if (!st) continue;
            CQString meldungen{QLatin1String("")};
            // Only a failed check gets past this line; faults that pass leave no line in the log.
            if (!dienste.pruefe || dienste.pruefe(*st, meldungen)) continue;
            const QString kennung = st->gib_schluessel_text();
            QString text = QStringLiteral("%1: %2").arg(kennung, meldungen);
            // The trailing separator goes first, otherwise the replacement below would add a last
            // line holding nothing but the identifier.
            if (text.endsWith(QLatin1String("<p>"))) text.chop(3);
            text.replace(QLatin1String("<p>"), "\n" + kennung);
            zeile("\n" + text);
        }
    }

    // Null, because the first count has already loaded the stages of these faults.
    const SZaehler nachher = zaehle(alle, nullptr);
    zeile(QStringLiteral(" "));
    zeile(tr_p("geprüfte Störungen: %1").arg(nachher.n));
    zeile("   " + tr_p("davon Status OK: %1").arg(nachher.ok));
    zeile("   " + tr_p("davon Status fehlerhaft: %1").arg(nachher.fehlerhaft));
    zeile(tr_p("- fertig -"));
    if (dienste.schreibe_protokoll) dienste.schreibe_protokoll(CQString("P"), CQString(tr_p("Update Prüfstatus")));
}
