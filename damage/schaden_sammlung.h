// The collection of loaded damages: refreshing the loaded-damage list from
// the damage database (also from a worker thread, over a connection of its
// own) and selecting from it by damage key or network.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/model/cschaden.h"

#include <memory>
#include <set>

class CGGDatensatzBasis;

// Adds the damages of the damage database that match the key and are not
// loaded yet; null: every damage. Run on a thread other than the damage
// connection's, it reads over a connection of that thread and puts the
// database object's connection back afterwards.
void update_schaeden(const CSchadenSchluessel* schluessel);

// The loaded damages matching the key (null, or an incomplete network key:
// all); with aktualisieren the list is refreshed first.
std::set<CSchaden*> gib_schaeden(const CSchadenSchluessel* schluessel, bool aktualisieren);

// The loaded damages of one network; none for an incomplete key.
std::set<CSchaden*> gib_schaeden_zum_netz(const CSchluessel& schluessel);
std::set<CSchaden*> gib_schaeden_zum_netz(const std::shared_ptr<CGGDatensatzBasis>& netz);

// Number of the matching damage recorded last; empty when none matches.
CQString gib_letzte_schadennr(const CSchadenSchluessel* schluessel, bool aktualisieren);

// True when no loaded damage matching the key has the number.
bool ist_schadennr_frei(const CQString& nummer, const CSchadenSchluessel* schluessel);

// The document folder of the damages, handed over by the electricity
// settings (empty until then).
void setze_schaden_dokumentordner(const CQString& ordner);
CQString gib_schaden_dokumentordner();
