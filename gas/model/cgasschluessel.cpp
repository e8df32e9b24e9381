/*
 * Builds, copies, compares and orders gas keys on the four value slots of CBasisSchluessel, and
 * adds an observer pointer that the key does not own. Translating between pressure-stage codes and
 * their texts is left to CGasmisc.
 */
#include "gas/model/cgasschluessel.h"

#include "gas/model/cgasmisc.h"
#include "sektor/csektordatensatz.h"

namespace {

constexpr int kNichtGesetzt = 99999999;

}  // namespace

CGasSchluessel::CGasSchluessel() = default;

CGasSchluessel::CGasSchluessel(int druckstufe, const CQString& evunummer, const CQString& netznummer, int jahr)
    : CBasisSchluessel(druckstufe, evunummer, netznummer, jahr)
{
}

CGasSchluessel::CGasSchluessel(const CBasisSchluessel& basis) : CBasisSchluessel(basis) {}

CGasSchluessel::CGasSchluessel(const CGasSchluessel& andere)
    : CBasisSchluessel(andere), fbeobachter(andere.fbeobachter)
{
}

CGasSchluessel& CGasSchluessel::operator=(const CGasSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    fbeobachter = andere.fbeobachter;
    return *this;
}

CGasSchluessel& CGasSchluessel::operator=(const CBasisSchluessel& andere)
{
    // Leaves fbeobachter as it was, because a base key carries none; assigning a CGasSchluessel
    // replaces it.
    CBasisSchluessel::operator=(andere);
    return *this;
}

CGasSchluessel::~CGasSchluessel() = default;

bool CGasSchluessel::ist_vollstaendig() const
{
    return CBasisSchluessel::ist_vollstaendig() && fnummer != kNichtGesetzt;
}

bool CGasSchluessel::operator<(const CGasSchluessel& andere) const
{
    // The larger stage sorts first, so 5 comes before 4 and an unset 99999999 before both; equal
    // stages leave the decision to the base.
    if (fnummer != andere.fnummer)
        return andere.fnummer < fnummer;
    return CBasisSchluessel::operator<(andere);
}

bool CGasSchluessel::operator==(const CGasSchluessel& andere) const
{
    // The observer counts here but not in operator<, so two keys can be unequal although neither
    // sorts before the other.
    return fnummer == andere.fnummer && ftext == andere.ftext && ftext2 == andere.ftext2 &&
           fwert == andere.fwert && fbeobachter == andere.fbeobachter;
}

CQString CGasSchluessel::gib_druckstufe_text() const { return CGasmisc::gib_druckstufe_text(fnummer); }

CQString CGasSchluessel::gib_kz_druckstufe() const { return CGasmisc::gib_kz_druckstufe(fnummer); }

void CGasSchluessel::setze_druckstufe_kz(const CQString& kz) { fnummer = CGasmisc::gib_druckstufe_aus_kz(kz); }

void CGasSchluessel::benachrichtige_beobachter(bool gespeichert) const
{
    if (fbeobachter)
        fbeobachter->gespeichert_geaendert(gespeichert);
}

CQString gib_text_meldung() { return CQString(" Meldung"); }
