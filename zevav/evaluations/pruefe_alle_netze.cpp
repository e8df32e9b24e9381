/*
 * Runs the rule-set check on the loaded networks and logs an entry for each one that fails at
 * least one rule set. A single loop over a copy of the list checks, counts and advances the
 * progress; the messages collected by the check go through baue_pruefeintrag into the log, and the
 * totals follow.
 */
#include "zevav/evaluations/pruefe_alle_netze.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/pruefbericht_eintrag.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzpruefung.h"

#include <QCoreApplication>

#include <cstdint>
#include <vector>

namespace auswertungsjob {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAuswertungen", text); }

}  // namespace

void pruefe_alle_netze(CQLogBase* log)
{
    if (!log) return;
    CQCat::gib_instanz()->info(CQString(tr("Prüfbericht aller Netze ausgeben")));
    log->neue_textzeile(CQString(QObject::tr("Prüfe alle Netze im Arbeitsspeicher")), 0);

    // The shared pointers keep the records alive until the run ends.
    const std::vector<CNetzZeiger> netze(gib_netzliste().begin(), gib_netzliste().end());
    // The total is the size of the copy and the progress is geprueft, so the last step reaches the
    // total exactly.
    log->setze_gesamtschritte(static_cast<unsigned>(netze.size()));

    uint32_t geprueft = 0;
    uint32_t ok = 0;
    uint32_t fehlerhaft = 0;
    for (const CNetzZeiger& netz : netze) {
        ++geprueft;
        log->setze_fortschritt(static_cast<unsigned>(geprueft));
        if (!netz) {
            // A null entry counts as OK, which keeps ok plus fehlerhaft equal to geprueft.
            ++ok;
            continue;
        }
        QString meldungen;
        const std::map<int, bool> ergebnis = pruefe_netz_regelwerke(netz, meldungen);
        bool ist_fehlerhaft = false;
        // One false value makes the network faulty: {0: true, 3: false} fails, while an empty map
        // passes. For a passing network the collected messages are dropped.
        for (const auto& eintrag : ergebnis) {
            if (!eintrag.second) {
                ist_fehlerhaft = true;
                break;
            }
        }
        if (!ist_fehlerhaft) {
            ++ok;
            continue;
        }
        ++fehlerhaft;
        log->neue_textzeile(baue_pruefeintrag(netz->gib_text(3, false), CQString(meldungen)), 0);
    }

    log->neue_textzeile(CQString(" "), 0);
    log->neue_textzeile(CQString(tr("geprüfte Netze: %1").arg(geprueft)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("davon Status OK: %1").arg(ok)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("davon Status fehlerhaft: %1").arg(fehlerhaft)), 0);
}

}  // namespace auswertungsjob
