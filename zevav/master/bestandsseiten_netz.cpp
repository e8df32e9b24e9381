/*
 * Answers two questions about a network record by looking at its values record or its dynamic
 * type.
 */
#include "zevav/master/bestandsseiten_netz.h"

#include "zevav/model/cggdatensatzvirtuell.h"

namespace bestandsseiten {

bool ist_reines_industrienetz(const CGGDatensatzBasis& netz)
{
    const CGGDatensatz* werte = netz.gib_wertedatensatz();
    return werte && werte->gib_vdn_netzwert(8) == 1.0;
}

CNetzZeiger mutternetz(const CNetzZeiger& virtuell)
{
    const auto v = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(virtuell);
    // A null handle also fails the cast and gives an empty one.
    return v ? CNetzZeiger(v->gib_mutternetz()) : CNetzZeiger();
}

}  // namespace bestandsseiten
