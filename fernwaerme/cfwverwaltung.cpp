/*
 * Adds the district-heating rights page to the shared maintenance page and answers the base
 * class's questions about connection and locks from the district-heating database object.
 */
#include "fernwaerme/cfwverwaltung.h"

#include "fernwaerme/cfwrechte.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwschluessel.h"

#include <QCoreApplication>
#include <QTabWidget>

CFWVerwaltung::CFWVerwaltung(QMainWindow* hauptfenster)
    : CSektorWartung(hauptfenster, "FW_Wartung", QCoreApplication::translate("CFWVerwaltung", "Fernwärme"),
                     "CFWVerwaltung")
{
    // Without a page there is no place for the rights, so frechte stays null and gib_rechte()
    // returns null.
    if (!gib_seite())
        return;
    frechte = new CFWRechte(fhaupttabs, CQString("netze"));
    setze_rechteseite(frechte);
    // The id -1 selects all networks, so an empty key is enough here.
    zeige_netzrechte(frechte, -1, CFWSchluessel());
    frechte->setze_netzverwaltung_schreibberechtigung(true);
}

CFWVerwaltung::~CFWVerwaltung() = default;

bool CFWVerwaltung::ist_db_verbunden() const { return ist_fw_datenbank_verbunden(); }

bool CFWVerwaltung::hat_db_objekt() const { return gib_fw_datenbank() != nullptr; }

void CFWVerwaltung::zaehle_sperren(int& netze, int& stoerungen)
{
    zaehle_sektor_sperren(gib_fw_datenbank(), netze, stoerungen);
}

void CFWVerwaltung::liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen)
{
    liste_sektor_sperren(gib_fw_datenbank(), netze, tabelle, typen);
}

bool CFWVerwaltung::loesche_sperre(bool netz, const CQString& id)
{
    return loesche_sektor_sperre(gib_fw_datenbank(), netz, id);
}
