/*
 * Registers the factories of the supply-interruption and damage lists under their kNummer
 * constants; unlike an empty name, the class name passed to the constructor gives the new object
 * an identifiable one.
 */
#include "gas/evaluations/gas_vu_schadenliste_registrierung.h"

#include "gas/evaluations/cgasauswertschadenliste.h"
#include "gas/evaluations/cgasauswertvuliste.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_vu_und_schadenliste()
{
    registriere_gas_auswertung(CGasAuswertVUliste::kNummer,
                               [] { return new CGasAuswertVUliste(nullptr, CQString("CGasAuswertVUliste")); });
    registriere_gas_auswertung(CGasAuswertSchadenliste::kNummer, [] {
        return new CGasAuswertSchadenliste(nullptr, CQString("CGasAuswertSchadenliste"));
    });
}
