#include "fernwaerme/cfwrechte.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "sektor/csektorrechte.h"

#include "foundation/einstellungen/anmeldung.h"

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CFWRechte, CBasisRechte)

namespace {

// Copies of the networks' keys, shared by all district-heating rights pages.
std::vector<std::unique_ptr<CBasisSchluessel>>& netzschluessel()
{
    static std::vector<std::unique_ptr<CBasisSchluessel>> liste;
    return liste;
}

}  // namespace

CFWRechte::CFWRechte(QWidget* eltern, const CQString& name) : CBasisRechte(eltern, name, true) {}

CFWRechte::~CFWRechte() { netzschluessel().clear(); }

QList<const CBasisSchluessel*> CFWRechte::gib_netzschluessel(const bool& neu)
{
    return gib_sektor_netzschluessel(netzschluessel(), CFWNetze::gib_netzliste(), neu);
}

bool CFWRechte::ist_netz(int netz_id) { return CFWNetze::gib_netz_zu_id(netz_id) != nullptr; }

CBasisSchluessel CFWRechte::gib_schluessel(int netz_id)
{
    const CFWNetz* netz = CFWNetze::gib_netz_zu_id(netz_id);
    return netz ? gib_sektor_basisschluessel(netz->gib_schluessel()) : CBasisSchluessel();
}

CQString CFWRechte::gib_netzbetreibername(int netz_id)
{
    const CFWNetz* netz = CFWNetze::gib_netz_zu_id(netz_id);
    return netz ? CFWNetze::gib_netzbetreibername(netz->gib_schluessel().gib_text()) : CQString();
}

int CFWRechte::gib_netz_id(int jahr, const CQString& evu_nr, int ebene, const CQString& netz_nr)
{
    return finde_sektor_netzid(CFWNetze::gib_netzliste(), jahr, evu_nr, ebene, netz_nr);
}

void zeige_netzrechte(CFWRechte* seite, int netz_id, const CFWSchluessel& schluessel)
{
    if (seite)
        seite->load(netz_id, gib_sektor_basisschluessel(schluessel));
}

bool kopiere_netzrechte(const CFWNetz& quelle, const CFWNetz& ziel)
{
    if (!mit_benutzerverwaltung())
        return true;
    return CBasisRechte::kopiere_netzrechte(quelle.gib_id(), ziel.gib_id());
}
