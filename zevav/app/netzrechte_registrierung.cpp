#include "zevav/app/netzrechte_registrierung.h"

#include "foundation/gui/cbasisrechte.h"
#include "zevav/app/cnetzrechte.h"
#include "zevav/db/stoerungsliste_dienste.h"

void registriere_netzschluessel_aktualisierung()
{
    CImport::SStoerungslisteDienste dienste = CImport::gib_stoerungsliste_dienste();
    // Only when the administration shows its rights page: without it there
    // is no key list to refresh.
    dienste.aktualisiere_netzschluessel = [] {
        if (auto* seite = dynamic_cast<CNetzRechte*>(CBasisRechte::gib_aktuelle_rechteseite()))
            seite->gib_netzschluessel_liste(true);
    };
    CImport::setze_stoerungsliste_dienste(dienste);
}
