// Customer version 24: the network elements of a job order's place of work
// in the GIS tables (ORVESTA_*), by place-of-work kind "1" to "8". Values
// are bound; a failed query is logged (class "CHUVANTO_einsatzorte").
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CSt_base;

namespace huvanto_einsatzorte {

// Fills the element list with the empty text and the distinct element lines
// of the kind in ascending order: district mode compares netzbezirk and
// netzgemeinde, otherwise versorgungsbereich and stromkreis. Kinds 1 to 4
// (stations): g3e_fid, netzbezirk, netzgemeinde, number, description,
// leistung, kunden, inbetriebnahme, versorgungsbereich, stromkreis, g3e_fno
// joined by TAB; kinds 5 to 8 g3e_fid, netzbezirk, netzgemeinde, number,
// description, versorgungsbereich, stromkreis, g3e_fno and a closing TAB,
// only rows whose XU is the fault's voltage-group code. Without a second
// value: false, the list unchanged. A failure empties it and gives false.
bool lese_fonummern(const CSt_base& stoerung, int art, const CQString& wert1, const CQString& wert2, bool bezirk);
const QStringList& gib_elementliste();

// An element of the kind with that number lies in the district; false when
// a value is empty, the kind unknown or the query fails.
bool pruefe_einsatzort(int art, const CQString& bezirk, const CQString& nummer);

// Empties the element list.
void vergiss_liste();

}  // namespace huvanto_einsatzorte
