/*
 * Binds the sector's common maintenance page to the sewage database and adds the sewage rights
 * page to the main tabs. Counting, listing and removing locks all go to shared sector functions,
 * which are given the sewage database object.
 */
#include "abwasser/cawverwaltung.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/cawrechte.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawschluessel.h"

#include <QCoreApplication>
#include <QTabWidget>

CAWVerwaltung::CAWVerwaltung(QMainWindow* hauptfenster)
    : CSektorWartung(hauptfenster, "AW_Wartung", QCoreApplication::translate("CAWVerwaltung", "Abwasser"),
                     "CAWVerwaltung", 0)
{
    // Without the maintenance page the setup ends here, and no rights page is created either.
    if (!gib_seite())
        return;
    auto* rechte = new CAWRechte(fhaupttabs, CQString("netze"));
    setze_rechteseite(rechte);
    // No network is chosen yet, so the page is loaded with id -1 and a default-built key.
    zeige_netzrechte(rechte, -1, CAWSchluessel());
    rechte->setze_netzverwaltung_schreibberechtigung(true);
}

CAWVerwaltung::~CAWVerwaltung() = default;

bool CAWVerwaltung::ist_db_verbunden() const { return ist_aw_db_verbunden(); }

bool CAWVerwaltung::hat_db_objekt() const { return gib_aw_datenbank() != nullptr; }

void CAWVerwaltung::zaehle_sperren(int& netze, int& stoerungen)
{
    // The pointer is passed on unchecked; hat_db_objekt tells whether there is an object.
    zaehle_sektor_sperren(gib_aw_datenbank(), netze, stoerungen);
}

void CAWVerwaltung::liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen)
{
    liste_sektor_sperren(gib_aw_datenbank(), netze, tabelle, typen);
}

bool CAWVerwaltung::loesche_sperre(bool netz, const CQString& id)
{
    return loesche_sektor_sperre(gib_aw_datenbank(), netz, id);
}
