/*
 * Runs the plausibility checks on the loaded faults and reports those that fail in a check class
 * that is switched on. The active classes are read first, then one loop checks each fault, sorts
 * it into ok or fehlerhaft and writes its messages until the report limit is reached. The totals
 * follow, split by class when more than one is active.
 */
#include "zevav/evaluations/pruefe_alle_stoerungen.h"

#include "foundation/steuer/meldung.h"
#include "foundation/steuer/sprachcode.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/evaluations/pruefbericht_eintrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <vector>

namespace auswertungsjob {

namespace {

constexpr int kKlassen = 5;

QString tr(const char* text) { return QCoreApplication::translate("CAuswertungen", text); }

}  // namespace

void pruefe_alle_stoerungen(CQLogBase* log)
{
    if (!log) return;
    log->neue_textzeile(CQString(QObject::tr("Prüfe alle Störungen im Arbeitsspeicher")), 0);

    std::array<uint32_t, kKlassen> fehler_je_klasse{};
    std::array<bool, kKlassen> aktiv{};
    int aktive_klassen = 0;
    for (int k = 0; k < kKlassen; ++k) {
        // Read once before the loop, so the verdicts and the closing lines rest on the same
        // selection.
        aktiv[k] = ist_in_steuerliste(k);
        if (aktiv[k]) ++aktive_klassen;
    }

    // A copy: the checks must not be disturbed by the list growing or
    // shrinking under them.
    const std::vector<CStoerung*> liste = gib_alle_stoerungen();
    log->setze_gesamtschritte(static_cast<unsigned>(liste.size()));

    const auto& dienste = CImport::gib_stoerungsliste_dienste();
    uint32_t geprueft = 0;
    uint32_t ok = 0;
    uint32_t fehlerhaft = 0;
    uint32_t zeilen = 0;
    bool grenze_melden = true;
    for (CStoerung* stoerung : liste) {
        // The hook may be unset, and calling an empty std::function would throw.
        if (stoerung && dienste.berechne_datenschnittstelle) dienste.berechne_datenschnittstelle(*stoerung);
        ++geprueft;
        log->setze_fortschritt(static_cast<unsigned>(geprueft));
        if (!stoerung) {
            ++ok;
            continue;
        }
        CQString meldungen;
        const std::map<int, bool> ergebnis = stoerung->pruefe_plausibilitaet(meldungen, true);
        bool ist_fehlerhaft = false;
        for (const auto& [klasse, bestanden] : ergebnis) {
            // The range test must stand before aktiv[klasse], since the map may carry keys outside
            // 0 to 4. With classes 0 and 2 active, {0: false, 1: false, 2: true} is faulty through
            // class 0 only.
            if (bestanden || klasse < 0 || klasse >= kKlassen || !aktiv[klasse]) continue;
            ist_fehlerhaft = true;
            // A fault failing two active classes raises both counters but fehlerhaft once, so the
            // class counts can add up to more than fehlerhaft.
            ++fehler_je_klasse[klasse];
        }
        if (!ist_fehlerhaft) {
            ++ok;
            continue;
        }
        ++fehlerhaft;
        // Tested before the entry is written and counted in lines, so an entry is never cut: at
        // 4999 a three-line entry still goes out whole and zeilen becomes 5002. The next failing
        // fault triggers the notice instead.
        if (zeilen < kPruefberichtGrenze) {
            const CQString eintrag = baue_pruefeintrag(stoerung->gib_schluessel_text(), meldungen);
            zeilen += zaehle_zeilen(eintrag);
            log->neue_textzeile(eintrag, 0);
        } else if (grenze_melden) {
            // Lets the notice appear once. The loop runs on, so the totals still cover the whole
            // list.
            grenze_melden = false;
            log->neue_textzeile(CQString(" "), 0);
            log->neue_textzeile(umlaute_aus_kuerzeln(CQString(tr("Das Protokoll enth#aelt mehr als %1 Eintr#aege")
                                                                  .arg(kPruefberichtGrenze))),
                                1);
            log->neue_textzeile(CQString(tr("Die Ausgabe wurde abgebrochen!")), 1);
        }
    }

    log->neue_textzeile(CQString(" "), 0);
    log->neue_textzeile(CQString(tr("geprüfte Störungen: %1").arg(geprueft)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("davon Status OK: %1").arg(ok)), 0);
    log->neue_textzeile(CQString(QStringLiteral("   ") + tr("davon Status fehlerhaft: %1").arg(fehlerhaft)), 0);
    // With a single active class its count would equal fehlerhaft, so the split is left out.
    if (aktive_klassen > 1) {
        for (int k = 0; k < kKlassen; ++k) {
            if (!aktiv[k]) continue;
            log->neue_textzeile(CQString(QStringLiteral("   ") + tr("fehlerhaft Prüfung %1: %2")
                                                                   .arg(gib_plausiklassen_name(k))
                                                                   .arg(fehler_je_klasse[k])),
                                0);
        }
    }
}

}  // namespace auswertungsjob
