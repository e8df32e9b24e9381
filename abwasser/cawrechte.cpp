#include "abwasser/cawrechte.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"

#include "foundation/einstellungen/anmeldung.h"

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CAWRechte, CBasisRechte)

namespace {

// Copies of the networks' keys, shared by all sewage rights pages.
std::vector<std::unique_ptr<CBasisSchluessel>>& netzschluessel()
{
    static std::vector<std::unique_ptr<CBasisSchluessel>> liste;
    return liste;
}

CBasisSchluessel basis_von(const CBasisSchluessel& s)
{
    return CBasisSchluessel(s.gib_nummer(), s.gib_text(), s.gib_text2(), s.gib_wert());
}

// The first network in collection order with the id, or null.
const CAWNetz* suche_netz(int netz_id)
{
    for (const CAWNetz* netz : CAWNetze::gib_netzliste())
        if (netz && netz->gib_id() == netz_id)
            return netz;
    return nullptr;
}

}  // namespace

CAWRechte::CAWRechte(QWidget* eltern, const CQString& name) : CBasisRechte(eltern, name, true) {}

CAWRechte::~CAWRechte() { netzschluessel().clear(); }

QList<const CBasisSchluessel*> CAWRechte::gib_netzschluessel(const bool& neu_lesen)
{
    auto& liste = netzschluessel();
    if (neu_lesen) {
        liste.clear();
        for (const CAWNetz* netz : CAWNetze::gib_netzliste())
            if (netz)
                liste.push_back(std::make_unique<CBasisSchluessel>(basis_von(netz->gib_schluessel())));
    }
    QList<const CBasisSchluessel*> ergebnis;
    for (const auto& s : liste)
        ergebnis << s.get();
    return ergebnis;
}

bool CAWRechte::ist_netz(int netz_id) { return suche_netz(netz_id) != nullptr; }

CBasisSchluessel CAWRechte::gib_schluessel(int netz_id)
{
    const CAWNetz* netz = suche_netz(netz_id);
    return netz ? basis_von(netz->gib_schluessel()) : CBasisSchluessel();
}

CQString CAWRechte::gib_netzbetreibername(int netz_id)
{
    const CAWNetz* netz = suche_netz(netz_id);
    return netz ? CAWNetze::gib_netzbetreibername(netz->gib_schluessel().gib_text()) : CQString();
}

int CAWRechte::gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer)
{
    for (const CAWNetz* netz : CAWNetze::gib_netzliste()) {
        if (!netz)
            continue;
        const CBasisSchluessel& s = netz->gib_schluessel();
        if (s.gib_wert() == jahr && s.gib_text() == evu && s.gib_nummer() == xu && s.gib_text2() == nummer)
            return netz->gib_id();
    }
    return -1;
}

void zeige_netzrechte(CAWRechte* seite, int netz_id, const CAWSchluessel& schluessel)
{
    if (seite)
        seite->load(netz_id, basis_von(schluessel));
}

bool kopiere_netzrechte(const CAWNetz& quelle, const CAWNetz& ziel)
{
    if (!mit_benutzerverwaltung())
        return true;
    return CBasisRechte::kopiere_netzrechte(quelle.gib_id(), ziel.gib_id());
}
