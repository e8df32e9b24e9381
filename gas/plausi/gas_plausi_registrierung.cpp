/*
 * Connects the rule sets to the model, which reaches them through registered functions. Each
 * adapter lets the rules write into a local CQString and, where the caller wants the messages,
 * appends it to the caller's QString. Class results cross the border as int on the model's side
 * and bool on the rules' side.
 */
#include "gas/plausi/gas_plausi_registrierung.h"

#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_einstellungen.h"

namespace {

CGasPlausiErgebnisse als_ergebnisse(const CGasPlausiStatus& status)
{
    CGasPlausiErgebnisse ergebnisse;
    for (const auto& [klasse, bestanden] : status) ergebnisse[klasse] = bestanden ? 1 : 0;
    return ergebnisse;
}

// Anything but 0 counts as passed, so a 2 becomes true and would return from als_ergebnisse as 1.
// Classes missing from the map stay missing, which keeps "not run" apart from "failed".
CGasPlausiStatus als_status(const CGasPlausiErgebnisse& ergebnisse)
{
    CGasPlausiStatus status;
    for (const auto& [klasse, wert] : ergebnisse) status[klasse] = wert != 0;
    return status;
}

} // namespace

void registriere_gas_plausi()
{
    registriere_gas_plausi_einstellungen();
    SGasPlausiDienste dienste;
    dienste.plausibilisiere = [](CGasStoerung& stoerung, CGasPlausiErgebnisse& ergebnisse, QString& text,
                                 bool benachrichtigen) {
        CQString meldungen;
        // The result map is replaced, while the text below is only extended.
        ergebnisse = als_ergebnisse(pruefe_plausibilitaet(stoerung, meldungen, benachrichtigen));
        text += meldungen;
    };
    dienste.setze_plausi_ergebnisse = [](CGasStoerung& stoerung, const CGasPlausiErgebnisse& ergebnisse,
                                         bool erzwingen) { setze_plausi_status(stoerung, als_status(ergebnisse), erzwingen); };
    dienste.plausi_dvgw = [](CGasStoerung& stoerung, QString& text, bool durchreichen, bool r027, bool fuehrung) {
        CQString meldungen;
        const bool bestanden = plausi_dvgw(stoerung, meldungen, durchreichen, r027, fuehrung);
        text += meldungen;
        return bestanden;
    };
    dienste.pruefe_dvgw_regeln = [](CGasNetz& netz, QString& text) {
        CQString meldungen;
        // Opposite sense to plausi_dvgw above: true means that a net rule failed.
        const bool fehler = plausi_dvgw_netz(netz, meldungen);
        text += meldungen;
        return fehler;
    };
    registriere_gas_plausi_dienste(dienste);
    // The collection asks whether a record is plausible.
    registriere_odor_plausi([](COdorierung& odorierung) {
        CQString meldungen;
        // The check returns true on failure, hence the negation; its messages are dropped because
        // only the verdict is asked for.
        return !pruefe_plausibilitaet(odorierung, meldungen);
    });
}
