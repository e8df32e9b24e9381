#include "gas/cgasrechte.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"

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

CBasisSchluessel basis_von(const CGasSchluessel& s)
{
    return CBasisSchluessel(s.gib_druckstufe(), s.gib_evunummer(), s.gib_netznummer(), s.gib_jahr());
}

// The first net in collection order with the id, or null.
const CGasNetz* suche_netz(int netz_id)
{
    for (const CGasNetz* netz : CGasNetze::gib_netzliste())
        if (netz && netz->gib_id() == netz_id)
            return netz;
    return nullptr;
}

}  // namespace

CGasRechte::CGasRechte(QWidget* eltern, const CQString& name) : CBasisRechte(eltern, name, true) {}

CGasRechte::~CGasRechte() { netzschluessel().clear(); }

QList<const CBasisSchluessel*> CGasRechte::gib_netzschluessel_liste(bool neu_lesen)
{
    auto& liste = netzschluessel();
    if (neu_lesen) {
        liste.clear();
        for (const CGasNetz* netz : CGasNetze::gib_netzliste())
            if (netz)
                liste.push_back(std::make_unique<CBasisSchluessel>(basis_von(netz->gib_schluessel())));
    }
    QList<const CBasisSchluessel*> ergebnis;
    for (const auto& s : liste)
        ergebnis << s.get();
    return ergebnis;
}

bool CGasRechte::ist_netz_vorhanden(int netz_id) { return suche_netz(netz_id) != nullptr; }

CBasisSchluessel CGasRechte::gib_netzschluessel(int netz_id)
{
    const CGasNetz* netz = suche_netz(netz_id);
    return netz ? basis_von(netz->gib_schluessel()) : CBasisSchluessel();
}

CQString CGasRechte::gib_betreibername(int netz_id)
{
    const CGasNetz* netz = suche_netz(netz_id);
    return netz ? CGasNetze::gib_netzbetreibername(netz->gib_schluessel().gib_evunummer()) : CQString();
}

int CGasRechte::finde_netzid(int jahr, const CQString& evunummer, int druckstufe, const CQString& netznummer)
{
    for (const CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (!netz)
            continue;
        const CGasSchluessel& s = netz->gib_schluessel();
        if (s.gib_jahr() == jahr && s.gib_evunummer() == evunummer && s.gib_druckstufe() == druckstufe &&
            s.gib_netznummer() == netznummer)
            return netz->gib_id();
    }
    return -1;
}

void CGasRechte::zeige_netzrechte(int netz_id, const CGasSchluessel& schluessel)
{
    load(netz_id, basis_von(schluessel));
}

bool CGasRechte::kopiere_netzrechte(const CGasNetz& quelle, const CGasNetz& ziel)
{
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
    return finde_netzid(jahr, evu, xu, nummer);
}
