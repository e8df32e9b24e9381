// Substations, feeders, network separations and sub-networks of customer
// version 29, read from its feeder tables in the electricity database
// (fixed table names). No state; a failed query is reported and gives the
// empty list (the full feeder list keeps what was read before).
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QStringList>

#include <ostream>

// One row of the full feeder list.
struct CAbzweigSatz {
    CQString spannungsebene;
    CQString uw;
    CQString abzweig;
};

class CEnergie_Quessa : public CObjekt {
public:
    ORV_KLASSE

    void ausgabe(std::ostream& os) const override { (void)os; }

    // The level text matched in Spg_Ebene: "10kV" ... "380kV" for the
    // voltage groups 1 to 7, "???" for any other.
    static CQString gib_spannungsebene_text(int spgruppe);
    // Distinct substations of the level, ascending; from the high-voltage
    // table above group 4, else from the medium-voltage table.
    static QStringList gib_uw_liste(int spgruppe);
    // Distinct feeders of the level whose substation contains uw (all
    // substations when it is empty), ascending.
    static QStringList gib_abzweig_liste(int spgruppe, const CQString& uw);
    // Every row with a feeder name of the medium-, then the high-voltage
    // table.
    static QList<CAbzweigSatz> gib_abzweig_liste();
    static QStringList gib_netztrennungen();
    static QStringList gib_teilnetze();
};
