/*
 * Answers the rights page's questions about sewage networks by searching the list CAWNetze holds:
 * whether an id exists, its key, its operator's name, or the id that belongs to the parts of a
 * key. The search itself lies in sector functions, which are handed the sewage list here. Two free
 * functions load a page for one network and copy the rights from one network to another.
 */
#include "abwasser/cawrechte.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "sektor/csektorrechte.h"

#include "foundation/einstellungen/anmeldung.h"

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CAWRechte, CBasisRechte)

namespace {

// Copies of the networks' keys, shared by all sewage rights pages.
std::vector<std::unique_ptr<CBasisSchluessel>>& netzschluessel()
{
    // Built at the first call and kept for the process. The entries are held by pointer, so a key
    // keeps its address when the vector grows.
    static std::vector<std::unique_ptr<CBasisSchluessel>> liste;
    return liste;
}

}  // namespace

CAWRechte::CAWRechte(QWidget* eltern, const CQString& name) : CBasisRechte(eltern, name, true) {}

CAWRechte::~CAWRechte() { netzschluessel().clear(); }

QList<const CBasisSchluessel*> CAWRechte::gib_netzschluessel(const bool& neu_lesen)
{
    return gib_sektor_netzschluessel(netzschluessel(), CAWNetze::gib_netzliste(), neu_lesen);
}

bool CAWRechte::ist_netz(int netz_id) { return suche_sektor_netz(CAWNetze::gib_netzliste(), netz_id) != nullptr; }

CBasisSchluessel CAWRechte::gib_schluessel(int netz_id)
{
    const CAWNetz* netz = suche_sektor_netz(CAWNetze::gib_netzliste(), netz_id);
    // An unknown id gives a default-built key and no error; ist_netz tells the two cases apart.
    return netz ? gib_sektor_basisschluessel(netz->gib_schluessel()) : CBasisSchluessel();
}

CQString CAWRechte::gib_netzbetreibername(int netz_id)
{
    const CAWNetz* netz = suche_sektor_netz(CAWNetze::gib_netzliste(), netz_id);
    return netz ? CAWNetze::gib_netzbetreibername(netz->gib_schluessel().gib_text()) : CQString();
}

int CAWRechte::gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer)
{
    return finde_sektor_netzid(CAWNetze::gib_netzliste(), jahr, evu, xu, nummer);
}

void zeige_netzrechte(CAWRechte* seite, int netz_id, const CAWSchluessel& schluessel)
{
    if (seite)
        seite->load(netz_id, gib_sektor_basisschluessel(schluessel));
}

bool kopiere_netzrechte(const CAWNetz& quelle, const CAWNetz& ziel)
{
    // Without user administration nothing is copied, yet the result is true, so the caller doesn't
    // take it for a failed copy.
    if (!mit_benutzerverwaltung())
        return true;
    return CBasisRechte::kopiere_netzrechte(quelle.gib_id(), ziel.gib_id());
}
