/*
 * Lists the loaded sites as rows and finds the site again when a row is opened or deleted.
 * gib_datensaetze supplies the records, while both row actions go through finde_standort, which
 * searches the current site list by key instead of relying on a pointer from the run. Windows are
 * shown and closed through the callbacks of gib_stammdaten_anbindung; these may be unset, so each
 * is tested before its call.
 */
#include "zevav/evaluations/causwertstandort.h"

#include "zevav/db/regionen_db.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

ORV_KLASSE_DEF(CAuswertStandort, CAuswertStammdaten)

ORV_AUSWERTUNG_REGISTRIEREN(45, CAuswertStandort)

CAuswertStandort::CAuswertStandort(QObject* parent, const CQString& name)
    : CAuswertStammdaten(parent, name, METHODE, E_T_STANDORT, "/Privat/Auswertung/Konfiguration/Standort",
                         {{67, true},
                          {1402, false},
                          {1411, true},
                          {1406, false},
                          {1407, false},
                          {1408, false},
                          {1409, false},
                          {1412, false}},
                         verwendet_region(), true)
{
}

CAuswertStandort::~CAuswertStandort() = default;

std::vector<CAuswertStammdaten::SDatensatz> CAuswertStandort::gib_datensaetze() const
{
    std::vector<SDatensatz> liste;
    const bool region = verwendet_region();
    const CStandortListe standorte = CStandorte::gib_liste();
    for (const CStandort* s : standorte) {
        if (!s) continue;
        SDatensatz d;
        const CRegion* r = s->gib_region();
        // The region's operator takes precedence; a site without a region falls back to the
        // operator in its own data, and one without data gets an empty operator.
        d.evunummer = r ? r->gib_netzbetreiber() : s->gib_daten() ? s->gib_daten()->gib_string(E_D_S_STANDORT_NETZBETREIBER) : CQString();
        if (region && r) d.regionskennung = r->gib_kennung();
        d.standortkennung = s->gib_kennung();
        d.daten = s->gib_daten();
        d.kommentar = s->fkommentar;
        liste.push_back(d);
    }
    return liste;
}

CStandort* CAuswertStandort::finde_standort(const CQString& evunummer, const CQString& regionskennung,
                                            const CQString& standortkennung)
{
    const CRegion* region = nullptr;
    if (!regionskennung.isEmpty()) {
        region = CRegionen::gib_region(evunummer, regionskennung);
        // An unknown region ends the search, so it never widens to all sites of the operator.
        if (!region) return nullptr;
    }
    const CStandortListe standorte = CStandorte::gib_liste();
    for (CStandort* s : standorte) {
        if (!s) continue;
        if (region) {
            // The operator needs no second comparison here, because the region was already looked
            // up with it.
            if (s->gib_region() != region) continue;
        } else if (!evunummer.isEmpty() && s->gib_netzbetreiber() != evunummer) {
            continue;
        }
        if (s->gib_kennung() == standortkennung) return s;
    }
    return nullptr;
}

bool CAuswertStandort::oeffne_datensatz(const SZeilenschluessel& k)
{
    CStandort* s = finde_standort(k.evunummer, k.regionskennung, k.standortkennung);
    if (!s) return false;
    if (gib_stammdaten_anbindung().zeige_standort) gib_stammdaten_anbindung().zeige_standort(s);
    // The result only says that the site exists, even if no window callback is set.
    return true;
}

bool CAuswertStandort::finde_loeschsatz(const SZeilenschluessel& k, SLoeschsatz& satz)
{
    CStandort* x = finde_standort(k.evunummer, k.regionskennung, k.standortkennung);
    if (!x) return false;
    satz.name = x->gib_name();
    satz.in_bearbeitung = x->ist_in_bearbeitung();
    // Both lambdas hold the bare pointer and do not keep the site alive, so satz is usable only
    // while the site exists.
    satz.schliesse_fenster = [x] {
        if (gib_stammdaten_anbindung().schliesse_standort) gib_stammdaten_anbindung().schliesse_standort(x);
    };
    satz.loesche = [x] { return CImport::loescheStandort(x); };
    return true;
}
