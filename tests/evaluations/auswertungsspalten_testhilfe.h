// What evaluation tests of every sector need: shown columns and chosen
// variations set by their ids, and the output rows as texts.
#pragma once

#include "evaluations/cbasisauswertungen.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace orvesta::test {

// Shows exactly the columns of kennungen (unknown ids are appended).
inline void zeige_auswertungsspalten(CBasisAuswertungen& a, const std::vector<int>& kennungen)
{
    for (auto& e : a.ergall) e.second = false;
    for (int k : kennungen) {
        bool gefunden = false;
        for (auto& e : a.ergall)
            if (e.first == k) e.second = gefunden = true;
        if (!gefunden) a.ergall.append(CBasisAuswertungen::Ergebnis(k, true));
    }
    a.erg_all = a.ergall.size();
    a.baue_aktive_varianten();
}

// Chooses exactly the variations of kennungen.
inline void waehle_auswertungsvariationen(CBasisAuswertungen& a, const std::vector<unsigned int>& kennungen)
{
    for (int v = 0; v < a.num_of_variation; ++v) {
        const unsigned int k = a.gib_variationskennung(v);
        a.setze_variation_gewaehlt(v, std::find(kennungen.begin(), kennungen.end(), k) != kennungen.end());
    }
}

// The output rows, cells joined by "|".
inline QStringList gib_auswertungszeilen(CBasisAuswertungen& a)
{
    QStringList ergebnis;
    for (bool weiter = a.erste_zeile(); weiter; weiter = a.naechste_zeile()) {
        QStringList zellen;
        for (const QVariant& v : a.value_vector) zellen << v.toString();
        ergebnis << zellen.join(QLatin1Char('|'));
    }
    return ergebnis;
}

}  // namespace orvesta::test
