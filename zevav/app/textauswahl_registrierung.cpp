/*
 * Installs a hook that loads the catalogues on each call before handing them over by address.
 */
#include "zevav/app/textauswahl_registrierung.h"

#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"

void registriere_textauswahl()
{
    gib_zevav_anbindung().lese_textauswahl = [] {
        lade_infobasen();
        CVDNmisc* vdn = CVDNmisc::gib_instanz();
        for (int i = 0; i < VDN_KATALOG_ANZAHL; ++i) {
            // The cast relies on the EVdnKatalog values running from 0 without gaps.
            const auto katalog = static_cast<EVdnKatalog>(i);
            vdn->setze_katalog(katalog, &gib_eingebaute_infobasis(gib_vdn_katalogname(katalog)));
        }
    };
}
