/*
 * Holds one service table for the program, built on the first call and returned by reference.
 */
#include "zevav/entry/orders/auftrag_dienste.h"

SAuftragDienste& gib_auftragdienste()
{
    static SAuftragDienste dienste;
    return dienste;
}
