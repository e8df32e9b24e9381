/*
 * Re-checks the loaded faults whose stored VDN status is 2 and deletes those that fail again. The
 * shorter overload only supplies the store deletion as a callback; the longer one walks the
 * faults, calls it and frees the object once the callback has reported success. A fault that fails
 * again leaves one log line, deleted or refused, and the totals close the report.
 */
#include "zevav/evaluations/loesche_fehlerhafte_stoerungen.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/plausi_vdn.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace auswertungsjob {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAuswertungen", text); }

constexpr int kStatusFehlerhaft = 2;

}  // namespace

void loesche_fehlerhafte_stoerungen(CQLogBase* log)
{
    loesche_fehlerhafte_stoerungen(log, [](CStoerung& stoerung) { return CImport::loescheStoerung(stoerung, true); });
}

void loesche_fehlerhafte_stoerungen(CQLogBase* log, const FStoerungLoeschen& loesche)
{
    if (!log) return;
    CQCat::gib_instanz()->info(CQString(QObject::tr("Alle fehlerhaften Störungen löschen")));
    log->neue_textzeile(CQString(QObject::tr("Prüfe alle Störungen im Arbeitsspeicher")), 0);

    uint32_t geprueft = 0;
    uint32_t status_fehlerhaft = 0;
    uint32_t geloescht = 0;
    uint32_t fehler = 0;
    // Walk a copy: deleting a fault takes it out of the list.
    const std::vector<CStoerung*> liste = gib_alle_stoerungen();
    for (CStoerung* stoerung : liste) {
        // Counted ahead of the skips below, so geprueft ends at the size of the copy, null and
        // vanished entries included.
        ++geprueft;
        if (!stoerung) continue;
        // A fault an earlier deletion took with it is gone.
        const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
        // Compares addresses only, and has to stay ahead of the first access through stoerung: the
        // copy may still hold the address of an object that is already destroyed.
        if (std::find(alle.begin(), alle.end(), stoerung) == alle.end()) continue;
        if (stoerung->gib_pruefstatus_vdn() != kStatusFehlerhaft) continue;
        // Counted before the re-check, so it includes faults that pass now and stay. With 10 of
        // status 2, of which 3 pass, 6 are deleted and 1 is refused, the report shows 10, 6 and 1.
        ++status_fehlerhaft;
        CQString meldungen;
        if (plausi_vdn(*stoerung, meldungen, false)) continue;

        // Taken before the deletion because the log line needs the text after the object is gone.
        const CQString schluessel = stoerung->gib_schluessel_text();
        CQString grund;
        // Locked by another user, or no write right on its network.
        if (stoerung->ist_schreibgeschuetzt() || !stoerung->ist_schreibrechte())
            grund = CQString(tr("keine Schreibrechte"));
        else
            grund = loesche ? loesche(*stoerung) : CQString(tr("keine Schreibrechte"));
        CQString zeile;
        if (!grund.isEmpty()) {
            zeile = CQString(tr("Fehler beim Löschen der Störung '%1' %2").arg(QString(schluessel), QString(grund)));
            ++fehler;
            CQCat::gib_instanz()->error(zeile);
        } else {
            zeile = CQString(tr("Gelöscht Störung '%1'").arg(QString(schluessel)));
            // Reached only with an empty grund, so a fault the store refused stays in memory.
            // Nothing may use stoerung after this.
            delete stoerung;
            ++geloescht;
            CQCat::gib_instanz()->info(zeile);
        }
        log->neue_textzeile(zeile, 0);
    }

    log->neue_textzeile(CQString(" "), 0);
    log->neue_textzeile(CQString(tr("geprüfte Störungen: %1").arg(geprueft)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("davon Status fehlerhaft: %1").arg(status_fehlerhaft)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("geloeschte Störungen: %1").arg(geloescht)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("Fehler beim Löschen: %1").arg(fehler)), 0);
}

}  // namespace auswertungsjob
