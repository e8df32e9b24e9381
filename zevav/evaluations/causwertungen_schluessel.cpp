#include "zevav/evaluations/causwertungen.h"

#include "zevav/model/cschluessel.h"

// Key builders: they answer "does not pass" until the key rules are built.
CASchluessel CAuswertungen::bilde_auswertungsschluessel(CSchluessel, bool, bool& passt)
{
    passt = false;
    return CASchluessel();
}

CASchluessel CAuswertungen::pruefe_netz(CGGDatensatz*, bool& geeignet, bool)
{
    geeignet = false;
    return CASchluessel();
}

CASchluessel CAuswertungen::bilde_schluessel_ohne_spannung(const CSchluessel&, bool& passt)
{
    passt = false;
    return CASchluessel();
}

CASchluessel CAuswertungen::bilde_schluessel_datensatz(CGGDatensatz*, bool& passt)
{
    passt = false;
    return CASchluessel();
}

CASchluessel CAuswertungen::bilde_schluessel_ohne_jahr(const CSchluessel&, bool& passt)
{
    passt = false;
    return CASchluessel();
}

// Key from settings and variations: the empty key until it is built.
CASchluessel CAuswertungen::bilde_schluessel_aus_einstellungen(bool) { return CASchluessel(); }

CASchluessel CAuswertungen::pruefe_netz_auswertbar(CGGDatensatz*, bool& geeignet, int)
{
    geeignet = false;
    return CASchluessel();
}

CASchluessel CAuswertungen::pruefe_netz_auswertbar_sammeln(CGGDatensatz*, bool& geeignet, int)
{
    geeignet = false;
    return CASchluessel();
}

void CAuswertungen::melde_netz(CGGDatensatz*, const CQString&, const CQString&, const CQString&) {}
void CAuswertungen::melde_stoerung(CStoerung*, const CQString&, const CQString&, const CQString&) {}
