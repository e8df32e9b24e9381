/*
 * Checks whether the network of each fault location holds the population that location needs, and
 * logs the locations without one. A pass covers one capture scheme and goes from network to fault
 * to location; the public function runs two passes over the same network list. The counters belong
 * to the pass, so each scheme gets its own totals.
 */
#include "zevav/evaluations/pruefe_netzgrundgesamtheit_fehlerorte.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/katalog_fehlerorte.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

constexpr int kAlleAnlaesse = 58;

CQString text(const char* quelle) { return CQString(QCoreApplication::translate("CAuswertungen", quelle)); }

void pruefe_schema(CQLogBase& log, bool schema_a)
{
    CQCat::gib_instanz()->info(schema_a ? text("Prüfe Netzgundgesamtheit für Fehlerorte Schema A")
                                        : text("Prüfe Netzgundgesamtheit für Fehlerorte Schema B"));
    log.neue_textzeile(schema_a ? text("Prüfe Netzgundgesamtheit für Fehlerorte (Schema A)")
                                : text("Prüfe Netzgundgesamtheit für Fehlerorte (Schema B)"),
                       0);
    uint32_t geprueft = 0;
    uint32_t ok = 0;
    uint32_t fehlerhaft = 0;
    uint32_t netze = 0;
    const std::list<CNetzZeiger>& liste = gib_netzliste();
    log.setze_gesamtschritte(static_cast<unsigned int>(liste.size()));
    for (const CNetzZeiger& basis : liste) {
        // Counts null entries and networks of the other scheme too, so the progress reaches the
        // total in both passes.
        ++netze;
        log.setze_fortschritt(netze);
        if (!basis) continue;
        const std::vector<CStoerung*> stoerungen = basis->gib_stoerungen(kAlleAnlaesse);
        if (basis->ist_schema_a() != schema_a) continue;
        // Cast once per network because its locations all share it; the result is empty when the
        // record is not a CGGDatensatz.
        const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(basis);
        for (const CStoerung* stoerung : stoerungen) {
            if (!stoerung) continue;
            uint32_t position = 0;
            for (const CVDNFehlerort* fe : stoerung->gib_fehlerorte()) {
                ++geprueft;
                // Starts at 1 for each fault and also counts null entries, so the FE number in the
                // log is the place in the fault's list: with a null second entry, the third is
                // still FE 3.
                ++position;
                if (!fe) {
                    // A null location counts as OK, which keeps ok plus fehlerhaft equal to
                    // geprueft.
                    ++ok;
                    continue;
                }
                // The id drives the lookup and, when that returns 0, names the missing value in
                // the log line.
                const int id = gib_grundgesamtheit_id(*fe);
                if (CAuswertungen::hat_grundgesamtheit(netz, *fe, id) != 0) {
                    ++ok;
                    continue;
                }
                ++fehlerhaft;
                // The four texts are filled in by one arg call; in chained calls a "%2" inside a
                // network name would be taken for a placeholder.
                log.neue_textzeile(text("%1 %2 FE %3: fehlende GG %4")
                                       .arg(basis->gib_text(3, false), stoerung->gib_o(), QString::number(position),
                                            gib_wertname(static_cast<uint32_t>(id))),
                                   0);
            }
        }
    }
    log.neue_textzeile(text("geprüfte Fehlerorte: %1").arg(geprueft), 0);
    log.neue_textzeile(CQString(QStringLiteral("   ")) + text("davon Status OK: %1").arg(ok), 0);
    log.neue_textzeile(CQString(QStringLiteral("   ")) +
                           text("davon Status fehlerhaft: %1 (keine Netzgrundgesamtheit vorhanden)").arg(fehlerhaft),
                       0);
    log.neue_textzeile(CQString(QStringLiteral(" ")), 0);
}

}  // namespace

void pruefe_netzgrundgesamtheit_fehlerorte(CQLogBase& log)
{
    // The order of the calls is the order of the two reports in the log.
    pruefe_schema(log, true);
    pruefe_schema(log, false);
}
