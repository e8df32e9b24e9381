/*
 * Holds one table row for a part of a water network and turns the signed integers of the shared
 * record base into unsigned values. The table, id column and network-id column given at
 * construction stay with the record and pass to its copies.
 */
#include "wasser/model/cwassersatellit.h"

#include "wasser/model/cwasserdatenbankzugriff.h"

#include "foundation/db/cdbtabelle.h"

ORV_KLASSE_DEF(CWasserSatellit, CObjekt)

CWasserSatellit::CWasserSatellit(CWasserNetz* netz, int tabelle, int idspalte, int netzidspalte,
                                 const CQString& name)
    : CSektorDatensatz(gib_wasser_tabelle(static_cast<unsigned int>(tabelle))),
      fnetz(netz),
      ftabelle(tabelle),
      fidspalte(idspalte),
      fnetzidspalte(netzidspalte),
      fname(name)
{
}

// The member fid keeps its default kKeineId, so a copy does not count as the source's row until
// setze_id gives it an id.
CWasserSatellit::CWasserSatellit(CWasserNetz* netz, const CWasserSatellit& quelle)
    : CObjekt(),
      CSektorDatensatz(quelle),
      fnetz(netz),
      ftabelle(quelle.ftabelle),
      fidspalte(quelle.fidspalte),
      fnetzidspalte(quelle.fnetzidspalte),
      fname(quelle.fname)
{
}

CWasserSatellit::~CWasserSatellit() = default;

void CWasserSatellit::ausgabe(std::ostream&) const {}

void CWasserSatellit::setze_id(std::uint32_t id)
{
    // kKeineId as id column marks a table without one; then only the member changes.
    fid = id;
    if (fidspalte != static_cast<int>(kKeineId))
        setze_uint(fidspalte, id);
}

std::uint32_t CWasserSatellit::gib_uint(int spalte, bool roh) const
{
    // The raw read keeps an unset column apart from a stored 0; the marker is then translated to
    // what the caller asked for.
    const int wert = CSektorDatensatz::gib_uint(spalte, true);
    if (wert == kNichtGesetzt)
        return roh ? kKeineId : 0u;
    return static_cast<std::uint32_t>(wert);
}

void CWasserSatellit::setze_uint(int spalte, std::uint32_t wert)
{
    // The store keeps 32 bits; gib_uint reads them back unsigned.
    CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert));
}

void CWasserSatellit::setze_bool_text(int spalte, const CQString& text)
{
    fdaten.setze_bool_text(static_cast<unsigned int>(spalte), text);
}

void CWasserSatellit::setze_enum(int spalte, int wert)
{
    fdaten.setze_enum(static_cast<unsigned int>(spalte), static_cast<unsigned int>(wert));
}
