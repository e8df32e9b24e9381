// Place lookups on the customer's low-voltage station table (edbt_vadro_stat,
// with the medium-voltage transformer table for some single values):
// municipalities of a customer centre, districts of a municipality, the
// stations of a district or municipality and the place data of a station
// number. Class-level operations on process-wide lists; every value is
// bound, a failing query is reported and gives the empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QPair>
#include <QString>
#include <QStringList>

#include <map>
#include <ostream>

class CCBaseLog;

class CVADRO_fe : public CObjekt {
public:
    ORV_KLASSE

    // Forgets the texts of the last station read (the next one queries).
    CVADRO_fe();

    void ausgabe(std::ostream& os) const override { (void)os; }

    // The list becomes the empty text and the distinct municipalities of
    // the centre, ascending; empty after a failure.
    static CQString lese_gemeinde(const CQString& kundencenter);
    static const QStringList& gib_gemeinden();
    static void loesche_gemeinden();
    // The same for the districts of a municipality; always reads.
    static CQString lese_ortsteile(const CQString& gemeinde);
    static const QStringList& gib_ortsteile(const CQString& gemeinde);
    // Empties the district list and forgets the district of the last
    // station read.
    static void loesche_ortsteile();
    // Not empty and an entry of the district list.
    static bool ist_bekannter_ortsteil(const CQString& ortsteil);
    // Station number to name ("" to "" always), of the district when it is
    // a known one, else of the municipality; not read again for the same
    // pair while the map holds entries.
    static CQString lese_station(const CQString& gemeinde, const CQString& ortsteil);
    static const std::map<QString, QString>& gib_stationen(const CQString& gemeinde, const CQString& ortsteil);
    static CQString gib_stationsname(const CQString& tsnummer);
    // Single values of the first row of the station number; empty when
    // there is none. With ms from the medium-voltage transformer table.
    static CQString gib_ortsteil(const CQString& tsnummer);
    static CQString gib_gemeinde(const CQString& tsnummer, bool ms);
    // (postcode, municipality key).
    static QPair<CQString, CQString> gib_PLZ_Gemeindeschluessel(const CQString& tsnummer, bool ms);

    // Job 26: the station table replaced by the sheet "stationen" of the
    // workbook (kept as it was when the import fails or is cancelled).
    static void ImpVadroStat(CCBaseLog* log, const CQString& datei);
};
