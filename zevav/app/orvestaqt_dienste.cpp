#include "zevav/app/orvestaqt_dienste.h"

#include "zevav/app/programm_start.h"
#include "zevav/app/pruefbericht_registrierung.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/entry/orders/auftraege_registrierung.h"
#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/master/lookups/lookups_registrierung.h"
#include "zevav/master/regional/regional_registrierung.h"
#include "zevav/master/stammdaten_registrierung.h"

#include "users/anmeldung/cuserman.h"
#include "users/rechteseite/rechteseitendienste.h"
#include "users/verwaltung/anwender_passwort.h"

void registriere_orvestaqt_dienste()
{
    // Module layer: settings, client, login, settings dialog, data dock,
    // administration, pick lists, report viewer, help.
    registriere_programmdienste();

    // Fault entry and its documents, job orders and customer additions.
    registriere_zevav_erfassung();
    registriere_zevav_berichte();
    registriere_zevav_auftraege();
    registriere_zevav_kunde24();

    // Master data, regional lists, look-up tables, customer imports.
    registriere_zevav_stammdaten();
    registriere_zevav_regional();
    registriere_zevav_lookups();
    registriere_zevav_imports();

    // Extras and administration: the check reports over the data in memory,
    // the password change of the current user and the rights pages of the
    // administration (networks, operators, groups).
    registriere_pruefberichte();
    setze_kennwort_aendern_dialog(&frage_kennwortaenderung);
    registriere_rechteseitendienste();
}
