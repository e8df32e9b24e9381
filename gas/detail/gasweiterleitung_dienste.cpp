#include "gas/detail/gasweiterleitung_dienste.h"

#include "gas/model/gas_plausi_dienste.h"

SGasWeiterleitungDienste& gib_gas_weiterleitung_dienste()
{
    static SGasWeiterleitungDienste dienste;
    return dienste;
}

void pruefe_gas_stoerung(CGasStoerung* stoerung)
{
    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    if (!stoerung || !dienste.plausibilisiere) return;
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    dienste.plausibilisiere(*stoerung, ergebnisse, text, true);
}
