/*
 * Fills, copies and compares the network key on top of the base key, which holds operator number,
 * network number and year as its two texts and its value. The lock target is carried beside these
 * fields and takes no part in comparisons. SFWBaumindex takes the three parts out of a key so that
 * a map can sort by them.
 */
#include "fernwaerme/model/cfwschluessel.h"

#include "sektor/csektordatensatz.h"

CFWSchluessel::CFWSchluessel() = default;

CFWSchluessel::CFWSchluessel(const CQString& evunr, const CQString& netz_nr, unsigned int jahr)
    : CBasisSchluessel(CSektorDatensatz::kNichtGesetzt, evunr, netz_nr, static_cast<int>(jahr))
{
}

// A number in the base key is dropped here, so a record's key becomes a plain network key.
CFWSchluessel::CFWSchluessel(const CBasisSchluessel& basis)
    : CBasisSchluessel(CSektorDatensatz::kNichtGesetzt, basis.gib_text(), basis.gib_text2(), basis.gib_wert())
{
}

CFWSchluessel::CFWSchluessel(const CFWSchluessel& andere) : CBasisSchluessel(andere), fsperrziel(andere.fsperrziel) {}

CFWSchluessel& CFWSchluessel::operator=(const CFWSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    fsperrziel = andere.fsperrziel;
    return *this;
}

CFWSchluessel& CFWSchluessel::operator=(const CBasisSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    return *this;
}

CFWSchluessel::~CFWSchluessel() = default;

bool CFWSchluessel::ist_gleich(const CBasisSchluessel& andere) const
{
    return ftext == andere.gib_text() && ftext2 == andere.gib_text2() && fwert == andere.gib_wert();
}

CQString CFWSchluessel::gib_meldungsart() { return CBasisSchluessel::gib_meldung_text(); }

void CFWSchluessel::melde_freigabe(bool freigegeben) const
{
    if (fsperrziel)
        fsperrziel->schreibschutz_geaendert(freigegeben);
}

SFWBaumindex::SFWBaumindex(const CFWSchluessel& schluessel)
    : jahr(schluessel.gib_jahr()), evunr(schluessel.gib_evunr()), netz_nr(schluessel.gib_netz_nr())
{
}

// The numbers compare as text: within one year operator "10" sorts before "9", but 2020 with "9"
// still precedes 2021 with "10".
bool SFWBaumindex::operator<(const SFWBaumindex& andere) const
{
    if (jahr != andere.jahr)
        return jahr < andere.jahr;
    if (evunr != andere.evunr)
        return evunr < andere.evunr;
    return netz_nr < andere.netz_nr;
}

CQString gib_netz_schluesseltext(const CBasisSchluessel& schluessel, const CQString& name, int modus)
{
    return schluessel.gib_schluessel_text(name, modus);
}
