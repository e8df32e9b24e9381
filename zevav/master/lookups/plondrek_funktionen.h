// The network-information tables of customer version 36 (UW_SST,
// UW_SST_ABGANG, STATION, BEREICH, STRASSE, ORTSTEIL and five pick-list
// tables) read for pick boxes, ids and texts. Names are fixed here; every
// value is bound; each row goes to the row trace; a failed query is
// reported under the class, the operation and the table and gives the
// empty result. Nothing is kept between calls.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>

class CComboBox;

class CPLONDREK_FUNKTIONEN : public CObjekt {
public:
    ORV_KLASSE

    // List kinds: 0 AE_VERANTWORTLICHER, 1 BEKANNTGABE_DURCH, 2
    // MELDENDE_STELLE, 3 ORGANISATIONSEINHEIT, 4 SCHALTKOMMANDOSTELLE, 5
    // ORTSTEIL, 6 STATIONSNAME of UW_SST. The empty entry, then the trimmed
    // texts in ascending order of LFD_NR (a number given twice keeps the
    // later row); the empty entry alone for another kind (reported) or when
    // the query failed.
    static QList<CQString> gib_liste(int art);
    // Clears the box when asked, adds the texts, adds the current text when
    // asked and no text equals it, then selects the current text.
    static void fuelle_combobox(CComboBox* box, const QList<CQString>& texte, const CQString& aktuell,
                                bool ergaenzen, bool leeren);

    // Each list begins with the empty entry, which is all a failed query
    // leaves; an id is 0 when none is found.
    // The distinct trimmed streets of the district, ascending.
    static QList<CQString> gib_strassen(const CQString& ortsteil);
    // NIS_ID of the substation; 0 for an empty name without a query.
    static unsigned gib_ID_uw(const CQString& name);
    // NIS_ID of the substation's feeder; 0 for id 0 or an empty name
    // without a query.
    static unsigned gib_ID_abgang(unsigned uw_id, const CQString& name);
    // The substation's feeders in ascending order of LFD_NR.
    static QList<CQString> gib_abgaenge(unsigned uw_id);
    // The distinct districts of the substation's areas (BEREICH) or
    // stations (STATION), narrowed to the feeder when its id is not 0.
    static QList<CQString> gib_ortsteile(unsigned uw_id, unsigned abgang_id);
    static QList<CQString> gib_ortsteile_aus_stationen(unsigned uw_id, unsigned abgang_id);
    // The distinct areas of the substation, narrowed to the feeder when its
    // id is not 0 and to the district when it is not empty.
    static QList<CQString> gib_bereiche(unsigned uw_id, unsigned abgang_id, const CQString& ortsteil);
    // The district of the first area / station of that name; empty when none.
    static CQString gib_ortsteil_aus_bereich(const CQString& bereich);
    static CQString gib_ortsteil_aus_station(const CQString& station);
    // A station of that name exists; false after a failed query.
    static bool ist_station_vorhanden(const CQString& name);
    // Appends number, name, power and grouping of each station of the
    // substation's feeder (and of the district when it is not empty) to the
    // four lists, untrimmed; an unknown substation or feeder adds nothing.
    static void gib_stationsliste(const CQString& uw, const CQString& abgang, const CQString& ortsteil,
                                  QList<CQString>& nummern, QList<CQString>& namen, QList<CQString>& leistungen,
                                  QList<CQString>& gruppierungen);
};
