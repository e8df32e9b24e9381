// Customer version 24: the network municipalities of a fault, stored at
// once in ORVESTA_STOERUNGSGEMEINDEN under the fault's database id, and the
// GIS lookups the municipality selection needs (ORVESTA_NETZGEMEINDEN,
// ORVESTA_STATIONEN). Every value is bound; a failed statement is reported
// and the operation gives its empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CQTableView;

class CHUVANTO_gemeinden : public CObjekt {
public:
    ORV_KLASSE

    // The shared district list: the empty entry first, then the districts.
    static const QStringList& gib_netzbezirksliste();

    // Fills the view (emptied first) with number (three digits), name and
    // district: all municipalities for an empty district, those numbered
    // below 10 for "-1", else those of the district. False after a failure.
    static bool gib_gemeinden(const CQString& bezirk, CQTableView* ansicht);
    // The trimmed district of the station; empty when there is none. The
    // last id is remembered with its district while that is not empty.
    static CQString gib_bezirk(int g3e_fid);
    static void vergiss_bezirk();

    // The fault's municipality names: with a view, the view is refilled
    // (one row each) and the result is empty; without one the names are
    // returned joined by ", ".
    static CQString gib_stoerungsgemeinden(int sid, CQTableView* ansicht);
    // Adds the municipality when the fault has none of that name: a row of
    // the list and a stored row. True when it was added.
    static bool ergaenze_stoerungsgemeinde(int sid, CQTableView* liste, int vid, const CQString& name,
                                           const CQString& bezirk);
    static bool ist_stoerungsgemeinde_vid(int sid, int vid);
    static bool entferne_stoerungsgemeinde(int sid, const CQString& name);
    static bool entferne_alle_stoerungsgemeinden(int sid);

    void ausgabe(std::ostream& os) const override;
};
