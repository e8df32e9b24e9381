/*
 * Installs the job-order page by delegating to registriere_auftragsseite(), which fills the form's
 * hook.
 */
#include "zevav/entry/orders/auftraege_registrierung.h"

#include "zevav/entry/orders/cauftragcontainerwidget.h"

void registriere_zevav_auftraege()
{
    registriere_auftragsseite();
}
