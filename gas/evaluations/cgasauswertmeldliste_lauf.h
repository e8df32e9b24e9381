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

#include <functional>
#include <map>
#include <vector>

namespace gas_meldliste {

template <class Schluessel>
struct SLauf {
    int zustandsmodus = 0;
    int kritmodus = 0;
    // The row key of the message; sets the flag when the message lies
    // within the evaluation's selection.
    std::function<Schluessel(CGasStoerung&, bool& in_auswahl)> schluessel;
    // Loads the details; an error text (empty on success).
    std::function<CQString(CGasStoerung&)> lade_details;
    std::function<void(const CQString& fehler)> melde_ladefehler;
    // Empty: no filter applies.
    std::function<bool(CGasStoerung&)> filter;
    // The period part of the key (a time key column is active).
    std::function<void(Schluessel&, CGasStoerung&)> setze_periode;
    std::function<QList<QVariant>(CGasStoerung&)> zellen;
};

template <class Schluessel>
std::map<Schluessel, QList<QVariant>> baue_zeilen(const std::vector<CGasStoerung*>& meldungen,
                                                 const SLauf<Schluessel>& lauf)
{
    std::map<Schluessel, QList<QVariant>> zeilen;
    for (CGasStoerung* m : meldungen) {
        if (!m || !m->hat_kein_netz()) continue;
        if (!passt_zustand(*m, lauf.zustandsmodus)) continue;
        bool in_auswahl = true;
        Schluessel schluessel = lauf.schluessel(*m, in_auswahl);
        if (!m->ist_komplett_eingelesen() && lauf.lade_details) {
            const CQString fehler = lauf.lade_details(*m);
            if (!fehler.isEmpty()) {
                if (lauf.melde_ladefehler) lauf.melde_ladefehler(fehler);
                continue;
            }
        }
        if (!in_auswahl) continue;
        if (!passt_kritikalitaet(*m, lauf.kritmodus)) continue;
        if (lauf.filter && !lauf.filter(*m)) continue;
        if (lauf.setze_periode) lauf.setze_periode(schluessel, *m);
        zeilen[schluessel] = lauf.zellen(*m);
    }
    return zeilen;
}

}  // namespace gas_meldliste
