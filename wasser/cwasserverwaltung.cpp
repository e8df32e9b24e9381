/*
 * Builds the water page of the user administration and ties the shared maintenance logic of the
 * sectors to the water database. The constructor adds the rights page once the base class has
 * provided a page. The lock overrides hand the current water database object to shared sector
 * functions that count, list or delete locks.
 */
#include "wasser/cwasserverwaltung.h"

#include "wasser/cwasserrechte.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/wasser_verbindung.h"

#include <QCoreApplication>
#include <QTabWidget>

CWasserVerwaltung::CWasserVerwaltung(QMainWindow* hauptfenster)
    : CSektorWartung(hauptfenster, "Wasser_Wartung", QCoreApplication::translate("CWasserVerwaltung", "Wasser"),
                     "CWasserVerwaltung", 1, true)
{
    // Without a page frechte stays null, so users of gib_rechte must expect null.
    if (!gib_seite())
        return;
    frechte = new CWasserRechte(fhaupttabs, CQString("netze"));
    setze_rechteseite(frechte);
    zeige_netzrechte(frechte, -1, CWasserSchluessel());
    frechte->setze_netzverwaltung_schreibberechtigung(true);
}

CWasserVerwaltung::~CWasserVerwaltung() = default;

bool CWasserVerwaltung::ist_db_verbunden() const { return ist_wasser_db_verbunden(); }

// Separate from ist_db_verbunden because the object can exist while its connection is missing or
// closed.
bool CWasserVerwaltung::hat_db_objekt() const { return gib_wasser_datenbank() != nullptr; }

void CWasserVerwaltung::zaehle_sperren(int& netze, int& stoerungen)
{
    zaehle_sektor_sperren(gib_wasser_datenbank(), netze, stoerungen);
}

void CWasserVerwaltung::liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen)
{
    liste_sektor_sperren(gib_wasser_datenbank(), netze, tabelle, typen);
}

bool CWasserVerwaltung::loesche_sperre(bool netz, const CQString& id)
{
    return loesche_sektor_sperre(gib_wasser_datenbank(), netz, id);
}
