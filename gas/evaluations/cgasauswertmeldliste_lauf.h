// The walk of the gas message list over the records in memory: which
// records become rows, in which order their details are loaded and tested,
// and that a later message with an equal row key replaces the earlier row.
// The evaluation supplies the row key, the selection and filter tests and
// the cells.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "gas/evaluations/cgasauswertmeldliste_zellen.h"
#include "gas/model/cgasstoerung.h"

#include <QList>
#include <QVariant>

#include <map>
#include <utility>
#include <vector>

namespace gas_meldliste {

// quelle supplies, for the records that pass the tests:
//   Schluessel schluessel(CGasStoerung&, bool& in_auswahl)  the row key; the
//       flag tells whether the record lies within the selection
//   CQString lade_details(CGasStoerung&)  error text, empty on success
//   void melde_ladefehler(const CQString&)
//   bool filter_aktiv() / bool filter(CGasStoerung&)  the record filter
//   void setze_periode(Schluessel&, CGasStoerung&)  the period part
//   Zeile zellen(CGasStoerung&)  the cells of the row
template <class Schluessel, class Quelle,
          class Zeile = decltype(std::declval<Quelle&>().zellen(std::declval<CGasStoerung&>()))>
std::map<Schluessel, Zeile> baue_zeilen(const std::vector<CGasStoerung*>& meldungen, int zustandsmodus,
                                       int kritmodus, Quelle& quelle)
{
    std::map<Schluessel, Zeile> zeilen;
    const bool mit_filter = quelle.filter_aktiv();
    for (CGasStoerung* m : meldungen) {
        if (!m || !m->hat_kein_netz()) continue;
        if (!passt_zustand(*m, zustandsmodus)) continue;
        bool in_auswahl = true;
        Schluessel schluessel = quelle.schluessel(*m, in_auswahl);
        if (!m->ist_komplett_eingelesen()) {
            const CQString fehler = quelle.lade_details(*m);
            if (!fehler.isEmpty()) {
                quelle.melde_ladefehler(fehler);
                continue;
            }
        }
        if (!in_auswahl) continue;
        if (!passt_kritikalitaet(*m, kritmodus)) continue;
        if (mit_filter && !quelle.filter(*m)) continue;
        quelle.setze_periode(schluessel, *m);
        zeilen[schluessel] = quelle.zellen(*m);
    }
    return zeilen;
}

}  // namespace gas_meldliste
