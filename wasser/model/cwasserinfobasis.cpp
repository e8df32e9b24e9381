/*
 * Specialises the shared key catalogue for the water statistics: all catalogues enter one
 * register, which also holds the file name, and get the same reading rules. Reading and lookup
 * stay in the base class; added here are the variant test by name suffix, typed access to the
 * register and a check for parent cycles before the dump.
 */
#include "wasser/model/cwasserinfobasis.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <ostream>
#include <set>

ORV_KLASSE_DEF(CWasserInfoBasis, CSektorInfoBasis)

bool CWasserInfoEintrag::operator==(const CWasserInfoEintrag& o) const
{
    return fvater == o.fvater && fcode == o.fcode && ftext == o.ftext && ftext2 == o.ftext2 && ftext3 == o.ftext3 &&
           fzusatz == o.fzusatz;
}

namespace {

// Never destroyed: catalogues may leave it at program end.
SSektorInfoRegister& wasser_register()
{
    static auto* r = new SSektorInfoRegister("wasser_statistik.inf");
    return *r;
}

SSektorInfoRegeln wasser_regeln()
{
    SSektorInfoRegeln regeln;
    regeln.gruppe_ohne_aufnahme_wird_aktuell = true;
    regeln.nur_endschluessel_beachten = false;
    regeln.ohne_variante_alle_zeilen = true;
    regeln.gruppe_nach_zeile_oben = true;
    return regeln;
}

}  // namespace

CWasserInfoBasis::CWasserInfoBasis(const CQString& name) : CSektorInfoBasis(name, wasser_register(), wasser_regeln())
{
}

CWasserInfoBasis::~CWasserInfoBasis() = default;

std::vector<CWasserInfoEintrag> CWasserInfoBasis::gib_eintragsliste() const
{
    std::vector<CWasserInfoEintrag> liste;
    // The order must match the fields of CWasserInfoEintrag. All six are CQString, so a swapped
    // pair would still compile.
    for (const InfoBasisEintrag& e : eintraege())
        liste.push_back({e.oberschluessel, e.schluessel, e.anzeigetext, e.text2, e.text3, e.zusatz});
    return liste;
}

void CWasserInfoBasis::ausgabe(std::ostream& os) const
{
    // An entry reached again on its own parent chain would make the dump endless.
    const auto& alle = eintraege();
    std::set<QString> gemeldet;
    // Climbs from each entry to its ancestors and stops at the first key seen twice. With A under
    // B and B under A, the walk from A meets A again and reports it. An entry C below A enters the
    // same loop but is not reported, as the repeated key is not C.
    for (const InfoBasisEintrag& e : alle) {
        std::set<QString> gesehen{e.schluessel};
        CQString vater = e.oberschluessel;
        while (!vater.isEmpty()) {
            if (gesehen.count(vater)) {
                // gemeldet keeps a key that occurs in several entries from being reported more
                // than once.
                if (vater == e.schluessel && gemeldet.insert(e.schluessel).second)
                    protokolliere_meldung(E_WARNUNG, gib_klassen_id(), CQString("ausgabe"),
                                          CQString(QCoreApplication::translate("CWasserInfoBasis",
                                                                               "Katalog %1: Eintrag %2 ist sein eigener Vorgaenger")
                                                       .arg(gib_name(), e.schluessel)));
                break;
            }
            gesehen.insert(vater);
            const InfoBasisEintrag* naechster = nullptr;
            for (const InfoBasisEintrag& k : alle)
                if (k.schluessel == vater) {
                    naechster = &k;
                    break;
                }
            // A parent key without an entry of its own ends the chain like a top level.
            if (!naechster) break;
            vater = naechster->oberschluessel;
        }
    }
    CSektorInfoBasis::ausgabe(os);
}

bool CWasserInfoBasis::ist_eintrag_gueltig(const CQString& flags) const
{
    const QString name = gib_name();
    int p = -1;
    if (name.endsWith(QLatin1String("_A")))
        p = 0;
    else if (name.endsWith(QLatin1String("_B")))
        p = 1;
    if (p < 0) return true;
    // The length is tested first, so short flags are refused instead of read past their end: for
    // "_B", "01" passes and "1" does not.
    return flags.size() > p && flags.at(p) == QLatin1Char('1');
}

void CWasserInfoBasis::lese_alle_gruppen()
{
    CSektorInfoBasis::lese_alle(wasser_register());
}

std::vector<CWasserInfoBasis*> CWasserInfoBasis::gib_kataloge()
{
    std::vector<CWasserInfoBasis*> liste;
    // The cast holds only as long as nothing but CWasserInfoBasis objects enters this register.
    for (CSektorInfoBasis* k : wasser_register().kataloge) liste.push_back(static_cast<CWasserInfoBasis*>(k));
    return liste;
}

CWasserInfoBasis* CWasserInfoBasis::finde_katalog(const CQString& name)
{
    return static_cast<CWasserInfoBasis*>(CSektorInfoBasis::finde(wasser_register(), name));
}

const CQString& CWasserInfoBasis::gib_katalogdatei()
{
    return wasser_register().dateiname;
}

void CWasserInfoBasis::setze_katalogdatei(const CQString& datei)
{
    // Must be set before the catalogues are read to have an effect on them.
    wasser_register().dateiname = datei;
}

CSektorInfoBasis* CWasserInfoBasis::erzeuge_katalog(const CQString& name) const
{
    // Stays registered until program end, as the built-in catalogues.
    return new CWasserInfoBasis(name);
}
