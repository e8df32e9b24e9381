// Lookups of the switching-centre tab in the customer tables of customer
// version 1: the area services of a customer centre, the staff of an area
// service and the earth-fault areas of a year and network. Every value is
// bound; a failing query is reported and gives an empty result.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <vector>

// Area-service names of the customer centre, ascending, equal names kept;
// empty for an empty name.
QStringList gib_gservice(const CQString& kc);
// Staff names of the area service, non-empty, each once, ascending; empty
// for an empty name.
QStringList gib_mitarbeiter(const CQString& gservice);
// The area-service name of the id: empty for -1, "???" for -2, the id in
// decimal when no row has it.
CQString gib_gservicetext(int id);
// The id of the first area service (by id) with that name whose
// customer-centre name stands at the start of kc_text; -1 when either text
// is empty or nothing matches.
int gib_gservice_id(const CQString& kc_text, const CQString& gservice);

struct SErdschlussgebiet {
    CQString nummer;
    CQString bezeichnung;
};
// The earth-fault areas of the year and network number, by id.
std::vector<SErdschlussgebiet> gib_egebiete(int jahr, const CQString& netz_nr);
