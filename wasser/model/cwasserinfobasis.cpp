#include "wasser/model/cwasserinfobasis.h"

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CWasserInfoBasis, CObjekt)

CWasserInfoBasis::CWasserInfoBasis(const CQString& name) : fname(name)
{
    registry().push_back(this);
}

CWasserInfoBasis::~CWasserInfoBasis()
{
    auto& liste = registry();
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void CWasserInfoBasis::ausgabe(std::ostream& os) const
{
    os << fname.toStdString();
}

std::vector<CWasserInfoBasis*>& CWasserInfoBasis::registry()
{
    // Never destroyed: catalogues may leave it at program end.
    static auto* liste = new std::vector<CWasserInfoBasis*>();
    return *liste;
}

const std::vector<CWasserInfoBasis*>& CWasserInfoBasis::gib_kataloge()
{
    return registry();
}

CWasserInfoBasis* CWasserInfoBasis::finde_katalog(const CQString& name)
{
    for (CWasserInfoBasis* k : registry())
        if (k->fname == name) return k;
    return nullptr;
}

CQString& CWasserInfoBasis::katalogdatei()
{
    static auto* datei = new CQString("wasser_statistik.inf");
    return *datei;
}

const CQString& CWasserInfoBasis::gib_katalogdatei()
{
    return katalogdatei();
}

void CWasserInfoBasis::setze_katalogdatei(const CQString& datei)
{
    katalogdatei() = datei;
}
