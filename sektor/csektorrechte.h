// What the sectors' rights pages answer from their network collections: the
// networks are found by database id or by key, their keys handed to the
// shared rights page as plain base keys.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cbasisschluessel.h"

#include <QList>

#include <memory>
#include <vector>

// The plain base key (third part, operator number, network number, year).
inline CBasisSchluessel gib_sektor_basisschluessel(const CBasisSchluessel& s)
{
    return CBasisSchluessel(s.gib_nummer(), s.gib_text(), s.gib_text2(), s.gib_wert());
}

// The first network of the list with the database id, or null.
template <class Netz>
const Netz* suche_sektor_netz(const std::vector<Netz*>& netze, int netz_id)
{
    for (const Netz* netz : netze)
        if (netz && netz->gib_id() == netz_id)
            return netz;
    return nullptr;
}

// Id of the first network whose key has exactly these parts; -1 when none.
template <class Netz>
int finde_sektor_netzid(const std::vector<Netz*>& netze, int jahr, const CQString& evu, int dritter_teil,
                        const CQString& nummer)
{
    for (const Netz* netz : netze) {
        if (!netz)
            continue;
        const CBasisSchluessel& s = netz->gib_schluessel();
        if (s.gib_wert() == jahr && s.gib_text() == evu && s.gib_nummer() == dritter_teil && s.gib_text2() == nummer)
            return netz->gib_id();
    }
    return -1;
}

// The keys kept for the rights pages; neu_lesen refills them from the list
// (copies, so removed networks leave nothing stale).
template <class Netz>
QList<const CBasisSchluessel*> gib_sektor_netzschluessel(std::vector<std::unique_ptr<CBasisSchluessel>>& kopien,
                                                         const std::vector<Netz*>& netze, bool neu_lesen)
{
    if (neu_lesen) {
        kopien.clear();
        for (const Netz* netz : netze)
            if (netz)
                kopien.push_back(std::make_unique<CBasisSchluessel>(gib_sektor_basisschluessel(netz->gib_schluessel())));
    }
    QList<const CBasisSchluessel*> ergebnis;
    for (const auto& s : kopien)
        ergebnis << s.get();
    return ergebnis;
}
