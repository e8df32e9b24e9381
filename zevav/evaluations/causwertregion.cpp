#include "zevav/evaluations/causwertregion.h"

#include "zevav/db/regionen_db.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "zevav/model/regionen.h"

ORV_KLASSE_DEF(CAuswertRegion, CAuswertStammdaten)

ORV_AUSWERTUNG_REGISTRIEREN(44, CAuswertRegion)

CAuswertRegion::CAuswertRegion(QObject* parent, const CQString& name)
    : CAuswertStammdaten(parent, name, METHODE, E_T_REGION, "/Privat/Auswertung/Konfiguration/Region",
                         {{67, true},
                          {1392, false},
                          {1400, true},
                          {1394, false},
                          {1395, false},
                          {1396, false},
                          {1397, false},
                          {1401, false}},
                         true, false)
{
}

CAuswertRegion::~CAuswertRegion() = default;

std::vector<CAuswertStammdaten::SDatensatz> CAuswertRegion::gib_datensaetze() const
{
    std::vector<SDatensatz> liste;
    const CRegionListe regionen = CRegionen::gib_liste();
    for (const CRegion* r : regionen) {
        if (!r) continue;
        SDatensatz d;
        d.evunummer = r->gib_netzbetreiber();
        d.regionskennung = r->gib_kennung();
        d.daten = r->gib_daten();
        d.kommentar = r->fkommentar;
        liste.push_back(d);
    }
    return liste;
}

bool CAuswertRegion::oeffne_datensatz(const SZeilenschluessel& k)
{
    CRegion* r = CRegionen::gib_region(k.evunummer, k.regionskennung);
    if (!r) return false;
    if (gib_stammdaten_anbindung().zeige_region) gib_stammdaten_anbindung().zeige_region(r);
    return true;
}

bool CAuswertRegion::finde_loeschsatz(const SZeilenschluessel& k, SLoeschsatz& satz)
{
    CRegion* x = CRegionen::gib_region(k.evunummer, k.regionskennung);
    if (!x) return false;
    satz.name = x->gib_name();
    satz.in_bearbeitung = x->ist_in_bearbeitung();
    satz.schliesse_fenster = [x] {
        if (gib_stammdaten_anbindung().schliesse_region) gib_stammdaten_anbindung().schliesse_region(x);
    };
    satz.loesche = [x] { return CImport::loescheRegion(x); };
    return true;
}
