/*
 * Hands out one shared callback set, created on first call, whose functions stay empty until
 * assigned.
 */
#include "gas/detail/gasweiterleitung_dienste.h"

#include "gas/model/gas_plausi_dienste.h"

SGasWeiterleitungDienste& gib_gas_weiterleitung_dienste()
{
    static SGasWeiterleitungDienste dienste;
    return dienste;
}

