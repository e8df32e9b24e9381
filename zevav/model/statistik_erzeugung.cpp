#include "zevav/model/statistiklauf.h"

#include "zevav/model/auswertung_kabel.h"
#include "zevav/model/auswertung_leitung.h"
#include "zevav/model/auswertung_schaltfeld.h"
#include "zevav/model/auswertung_station.h"
#include "zevav/model/auswertung_trafo.h"

namespace {

// One instance per voltage group (outer) and neutral-point treatment.
template <class K>
void erzeuge_je_gruppe_und_sternpunkt()
{
    for (int spgruppe : gib_statistik_spannungsgruppen())
        for (int sternpunkt : gib_statistik_sternpunkte()) new K(gib_auswertungsschluessel(spgruppe, sternpunkt));
}

}  // namespace

// The creation steps of the evaluation classes, in the order of their rows.
void erzeuge_auswertungsklassen()
{
    const auto& spannungsgruppen = gib_statistik_spannungsgruppen();
    const auto& sternpunkte = gib_statistik_sternpunkte();
    erzeuge_je_gruppe_und_sternpunkt<CAuswertungLeitung>();
    erzeuge_je_gruppe_und_sternpunkt<CAuswertungLeitungCM>();
    erzeuge_je_gruppe_und_sternpunkt<CAuswertungKabel>();
    erzeuge_kabel_ms(gib_statistik_alle_spannungsgruppen(), spannungsgruppen, sternpunkte, CQString());
    erzeuge_je_gruppe_und_sternpunkt<CAuswertungTrafo>();
    // The local-network station kinds in the order of their rows.
    erzeuge_trafos_ons({15, 6, 9, 12, 13, 14, 10, 11, 7, 8, 16}, gib_statistik_ms_gruppen(), sternpunkte);
    erzeuge_sammelschienen(25, spannungsgruppen, sternpunkte);
    erzeuge_stationsfelder(gib_statistik_stationsarten(), gib_statistik_ms_gruppen(), sternpunkte);
    erzeuge_schaltfelder(spannungsgruppen, sternpunkte, true);
    erzeuge_schaltfelder_hs(gib_statistik_schaltanlagenarten(), gib_statistik_hs_gruppen(), sternpunkte, false);
}
