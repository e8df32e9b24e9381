// What the DISQUAL and DVGW table tests share: an evaluation over every
// operator and pressure stage of one year, its chosen columns, and the
// delivered rows as texts.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"

#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace orvesta::test {

inline void waehle_spalten(CGasAuswertungen& a, std::initializer_list<int> ids)
{
    for (int i = 0; i < a.erg_all; ++i) a.setze_ergebnis_aktiv(i, false);
    for (int id : ids)
        for (int i = 0; i < a.erg_all; ++i)
            if (a.ergall[i].first == id) a.setze_ergebnis_aktiv(i, true);
    a.baue_aktive_varianten();
}

inline void waehle_variationen(CGasAuswertungen& a, std::initializer_list<int> ids)
{
    for (int i = 0; i < a.num_of_variation; ++i) {
        bool gewaehlt = false;
        for (int id : ids) gewaehlt = gewaehlt || static_cast<int>(a.gib_variationskennung(i)) == id;
        a.setze_variation_gewaehlt(i, gewaehlt);
    }
}

inline void waehle_alles(CGasAuswertungen& a, int jahr)
{
    a.auswertejahr = jahr;
    a.auswerteevu = CQString("Alle");
    a.auswertespg = 99;
}

// Every delivered row: the key cells, then the value cells; decimals with
// four places.
inline std::vector<QStringList> lies_zeilen(CGasAuswertungen& a)
{
    std::vector<QStringList> zeilen;
    for (bool weiter = a.erste_zeile(); weiter; weiter = a.naechste_zeile()) {
        QStringList zeile;
        for (const QVariant& wert : a.value_vector)
            zeile << (wert.userType() == QMetaType::Double ? QString::number(wert.toDouble(), 'f', 4)
                                                           : wert.toString());
        zeilen.push_back(zeile);
    }
    return zeilen;
}

inline CGasSchaden& schaden(CGasStoerung& s, const char* ursache, const char* ort)
{
    CGasSchaden* d = s.neuer_schaden(true);
    d->setze_schadensursache(CQString(ursache), true);
    d->setze_schadensort(CQString(ort), true);
    return *d;
}

}  // namespace orvesta::test
