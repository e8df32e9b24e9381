/*
 * Turns a fault's postcode, town and district into one cell by passing the three texts together to
 * the customer's lookup functions.
 */
#include "gas/evaluations/gas_ortszellen.h"

#include "gas/kunden/chuvanto_gasfunktionen.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

QVariant gib_gas_ortszelle(const CGasStoerung& stoerung, unsigned spalte)
{
    const CQString plz = stoerung.gib_string(e_gs_s_stoer_plz);
    const CQString ort = stoerung.gib_string(e_gs_s_stoer_ort);
    const CQString ortsteil = stoerung.gib_string(e_gs_s_stoer_ortsteil);
    switch (spalte) {
    case 910: return QString(CVADRO_Gasfunktionen::gib_eigentuemer(plz, ort, ortsteil));
    case 911: return QString(CVADRO_Gasfunktionen::gib_gemeindeschluessel(plz, ort, ortsteil));
    case 912: return QString(CVADRO_Gasfunktionen::gib_odorierung(plz, ort, ortsteil));
    // Another column gives a QVariant that holds an empty QString, not an invalid QVariant.
    default: return QString();
    }
}
