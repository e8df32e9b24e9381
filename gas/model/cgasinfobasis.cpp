#include "gas/model/cgasinfobasis.h"

#include "gas/model/registrierung_gas.h"

ORV_KLASSE_DEF(CGasInfoBasis, CSektorInfoBasis)

bool CGasInfoEintrag::operator==(const CGasInfoEintrag& o) const
{
    return gruppe == o.gruppe && text1 == o.text1 && anzeigetext == o.anzeigetext && text2 == o.text2 &&
           text3 == o.text3 && text4 == o.text4 && zusatz == o.zusatz;
}

namespace {

// Never destroyed: catalogues may leave it at program end.
SSektorInfoRegister& gas_register()
{
    static auto* r = new SSektorInfoRegister("gas_statistik.inf");
    return *r;
}

// A group not valid in the capture mode does not become the current group:
// its lines stay under the group they would have belonged to, so that they
// remain reachable in the tree. Leaf codes are honoured.
SSektorInfoRegeln gas_regeln()
{
    SSektorInfoRegeln regeln;
    regeln.gruppe_ohne_aufnahme_wird_aktuell = false;
    regeln.nur_endschluessel_beachten = true;
    return regeln;
}

}  // namespace

CGasInfoBasis::CGasInfoBasis(const CQString& name) : CSektorInfoBasis(name, gas_register(), gas_regeln()) {}

CGasInfoBasis::~CGasInfoBasis() = default;

std::vector<CGasInfoEintrag> CGasInfoBasis::gib_eintragsliste() const
{
    std::vector<CGasInfoEintrag> liste;
    for (const InfoBasisEintrag& e : eintraege())
        liste.push_back({e.oberschluessel, e.schluessel, e.anzeigetext, e.text2, e.text3, e.text4, e.zusatz});
    return liste;
}

void CGasInfoBasis::lese_alle_kataloge()
{
    CSektorInfoBasis::lese_alle(gas_register());
}

CSektorInfoBasis* CGasInfoBasis::erzeuge_katalog(const CQString& name) const
{
    // Stays registered until program end, as the built-in catalogues.
    return new CGasInfoBasis(name);
}

std::vector<CGasInfoBasis*> CGasInfoBasis::gib_kataloge()
{
    std::vector<CGasInfoBasis*> liste;
    for (CSektorInfoBasis* k : gas_register().kataloge) liste.push_back(static_cast<CGasInfoBasis*>(k));
    return liste;
}

CGasInfoBasis* CGasInfoBasis::finde_katalog(const CQString& name)
{
    return static_cast<CGasInfoBasis*>(CSektorInfoBasis::finde(gas_register(), name));
}

unsigned CGasInfoBasis::gib_gas_erfassungsmodus()
{
    return gib_sv_gas_erfassungsmodus().gib_wert();
}

void CGasInfoBasis::setze_gas_erfassungsmodus(unsigned modus)
{
    gib_sv_gas_erfassungsmodus().setze_wert(modus);
}

const CQString& CGasInfoBasis::gib_katalogdatei()
{
    return gas_register().dateiname;
}

void CGasInfoBasis::setze_katalogdatei(const CQString& datei)
{
    gas_register().dateiname = datei;
}
