/*
 * Answers the shared rights page's questions about nets from the gas net list held in memory. The
 * overrides at the end are the frame's entry points and only forward to the gas operations above
 * them. Those search CGasNetze::gib_netzliste() anew on each call, by id or by the full key, and
 * turn a gas key into the general CBasisSchluessel. Only the key list is kept between calls, and
 * all pages share it.
 */
#include "gas/cgasrechte.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "sektor/csektorrechte.h"

#include "foundation/einstellungen/anmeldung.h"

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CGasRechte, CBasisRechte)

namespace {

// Copies of the nets' keys, shared by all gas rights pages.
std::vector<std::unique_ptr<CBasisSchluessel>>& netzschluessel()
{
    static std::vector<std::unique_ptr<CBasisSchluessel>> liste;
    return liste;
}

}  // namespace

CGasRechte::CGasRechte(QWidget* eltern, const CQString& name) : CBasisRechte(eltern, name, true) {}

// Because the list is shared, destroying one page empties it for the others too. Key pointers into
// it must not be used afterwards.
CGasRechte::~CGasRechte() { netzschluessel().clear(); }

QList<const CBasisSchluessel*> CGasRechte::gib_netzschluessel_liste(bool neu_lesen)
{
    return gib_sektor_netzschluessel(netzschluessel(), CGasNetze::gib_netzliste(), neu_lesen);
}

bool CGasRechte::ist_netz_vorhanden(int netz_id)
{
    return suche_sektor_netz(CGasNetze::gib_netzliste(), netz_id) != nullptr;
}

CBasisSchluessel CGasRechte::gib_netzschluessel(int netz_id)
{
    const CGasNetz* netz = suche_sektor_netz(CGasNetze::gib_netzliste(), netz_id);
    return netz ? gib_sektor_basisschluessel(netz->gib_schluessel()) : CBasisSchluessel();
}

CQString CGasRechte::gib_betreibername(int netz_id)
{
    const CGasNetz* netz = suche_sektor_netz(CGasNetze::gib_netzliste(), netz_id);
    // The name takes two steps: the id leads to the net, and the evunummer in its key leads to the
    // operator.
    return netz ? CGasNetze::gib_netzbetreibername(netz->gib_schluessel().gib_evunummer()) : CQString();
}

int CGasRechte::finde_netzid(int jahr, const CQString& evunummer, int druckstufe, const CQString& netznummer)
{
    return finde_sektor_netzid(CGasNetze::gib_netzliste(), jahr, evunummer, druckstufe, netznummer);
}

void CGasRechte::zeige_netzrechte(int netz_id, const CGasSchluessel& schluessel)
{
    load(netz_id, gib_sektor_basisschluessel(schluessel));
}

bool CGasRechte::kopiere_netzrechte(const CGasNetz& quelle, const CGasNetz& ziel)
{
    // Tested before the ids are looked at, so nets without a stored id also succeed here.
    if (!mit_benutzerverwaltung())
        return true;
    return CBasisRechte::kopiere_netzrechte(quelle.gib_id(), ziel.gib_id());
}

QList<const CBasisSchluessel*> CGasRechte::gib_netzschluessel(const bool& neu_lesen)
{
    return gib_netzschluessel_liste(neu_lesen);
}

bool CGasRechte::ist_netz(int netz_id) { return ist_netz_vorhanden(netz_id); }

CBasisSchluessel CGasRechte::gib_schluessel(int netz_id) { return gib_netzschluessel(netz_id); }

CQString CGasRechte::gib_netzbetreibername(int netz_id) { return gib_betreibername(netz_id); }

int CGasRechte::gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer)
{
    // The frame's general key part xu is the druckstufe of a gas net.
    return finde_netzid(jahr, evu, xu, nummer);
}
