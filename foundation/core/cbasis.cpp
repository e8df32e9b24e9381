/*
 * Implements the roots of the class tree and the records that serve as type ids. klassen_id()
 * creates a class's record on first use, and ist_typ() compares its address with the wanted id and
 * then asks the base class, until CBasis ends the chain.
 */
#include "foundation/core/cbasis.h"

#include <ostream>

CBasis::~CBasis() = default;

KlassenId CBasis::klassen_id()
{
    // The static local is initialised once, even with concurrent first calls, so the address stays
    // usable as an id.
    static const KlassenId record = orv_erzeuge_record("CBasis");
    return record;
}

KlassenId CBasis::gib_klassen_id() const
{
    return CBasis::klassen_id();
}

bool CBasis::ist_typ(KlassenId id) const
{
    return id == CBasis::klassen_id();
}

CObjekt::~CObjekt() = default;

ORV_KLASSE_DEF(CObjekt, CBasis)

std::ostream& operator<<(std::ostream& os, const CObjekt* objekt)
{
    if (objekt == nullptr)
        os << "(NULL)";
    else
        objekt->ausgabe(os);
    return os;
}

CKlasse::CKlasse(const std::string& name) : fname(name) {}

CKlasse::CKlasse(const std::string& name, KlassenId basis) : fname(name), fbasis(basis) {}

CKlasse::~CKlasse() = default;

ORV_KLASSE_DEF(CKlasse, CObjekt)

void CKlasse::ausgabe(std::ostream& os) const
{
    os << "Klassenbeschreibungsobjekt: Klasse:" << fname;
}

const std::string& gib_klassenname(KlassenId id)
{
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string leer;
    return id != nullptr ? id->gib_name() : leer;
}

KlassenId orv_erzeuge_record(const char* name, KlassenId basis)
{
    // Deliberately never deleted: records must outlive every static object
    // that may name them while it is destroyed.
    return new CKlasse(name != nullptr ? name : "", basis);
}
