#include "gas/model/cgasinfobasis.h"

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CGasInfoBasis, CObjekt)

CGasInfoBasis::CGasInfoBasis(const CQString& name) : fname(name)
{
    registry().push_back(this);
}

CGasInfoBasis::~CGasInfoBasis()
{
    auto& liste = registry();
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void CGasInfoBasis::ausgabe(std::ostream& os) const
{
    os << fname.toStdString();
}

std::vector<CGasInfoBasis*>& CGasInfoBasis::registry()
{
    // Never destroyed: catalogues may leave it at program end.
    static auto* liste = new std::vector<CGasInfoBasis*>();
    return *liste;
}

const std::vector<CGasInfoBasis*>& CGasInfoBasis::gib_kataloge()
{
    return registry();
}

CGasInfoBasis* CGasInfoBasis::finde_katalog(const CQString& name)
{
    for (CGasInfoBasis* k : registry())
        if (k->fname == name) return k;
    return nullptr;
}

CQString& CGasInfoBasis::katalogdatei()
{
    static auto* datei = new CQString("gas_statistik.inf");
    return *datei;
}

const CQString& CGasInfoBasis::gib_katalogdatei()
{
    return katalogdatei();
}

void CGasInfoBasis::setze_katalogdatei(const CQString& datei)
{
    katalogdatei() = datei;
}
