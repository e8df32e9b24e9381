// Look-ups in the station table of customer versions 16 and 22: pick lists
// of the substations of the current network and of the feeders of one
// substation, the names behind a stored station reference, the stations of
// one feeder with their values, and splitting a station reference
// ("substation#+#feeder#+#station"). Every query is filtered by the
// current network set with setze_netz; the values are bound.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QStringList>

#include <ostream>

class CBolvnek_stationen : public CObjekt {
public:
    ORV_KLASSE

    void ausgabe(std::ostream& os) const override { (void)os; }

    static void setze_netz(const CQString& netz);
    static const CQString& gib_netz();
    // Station identifier; substation and feeder identifiers through uw and
    // abg. Missing parts are empty; from a third separator on is dropped.
    static CQString zerlege_stationskennung(CQString kennung, CQString& uw, CQString& abg);
    // True when the station of the reference is in the current network;
    // uw and abg receive the reference's parts in any case, the names only
    // when found.
    static bool exist_stat(const CQString& kennung, CQString& uw, CQString& uw_name, CQString& abg,
                           CQString& abg_name);
    // Appends one element per station of the feeder to each list; zaehler
    // gets the station's eight counts (trimmed).
    static void lese_daten(QStringList& stationen, QStringList& namen, QStringList& sr, QStringList& kunden,
                           QStringList& mst, QList<QStringList>& zaehler, CQString uw, CQString abg);
    // "identifier<TAB>name", trimmed, sorted and without repeats. The list
    // is shared: valid until the next pick-list call.
    static const QStringList& gib_uw_popliste();
    static const QStringList& gib_abg_popliste(CQString uw);
};
