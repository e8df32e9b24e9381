// Place, feeder and station lists of the RUSKEL customer tables
// (lokation_ort, lokation_ortsteil, lokation_strasse, Qarvel_station) and of
// the substation file "uw.inf". Three list sets: 0 the low-voltage place
// (municipality, district, street), 1 and 2 the first and second station of
// a medium-voltage fault location. All lists are process-wide and shared by
// every user; GUI thread only. Numbers are passed as decimal texts. Every
// query binds its values and shows the wait cursor while it runs; a failed
// query is reported and leaves the list as each line says.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <map>

// The active station of a key in Qarvel_station: its trimmed name (empty
// when none is found), its power (bereit_leist, kVA; NICHT_GESETZT for a
// station whose power is not given, 0 when no station is found) and whether
// it supplies a customer ("Kunde" in versorgung).
struct CStationsdaten {
    static constexpr double NICHT_GESETZT = 99999999.0;
    CQString fname;
    double fleistung = 0.0;
    bool fkundenstation = false;
};

class CRUSKEL_fe {
public:
    // Name to number, in the string's own order: the empty name (number 0)
    // comes first once loaded.
    using Karte = std::map<CQString, int>;

    CRUSKEL_fe() = delete;

    // The substation list: the empty entry, then the distinct names of
    // "uw.inf" (system folder), ascending. A file that cannot be opened or
    // is no plain file is logged; a line with more than one element is
    // logged and passed over. Always the empty text.
    static CQString lese_uw_daten();
    // The feeder list: the empty entry, "0" to "24". The empty text.
    static CQString lese_abgangsnummern();
    // The set's municipality map from lokation_ort. The empty text.
    static CQString lese_gemeinde(int satz);
    // The set's district map for the municipality number, unless the number
    // is the set's district key; "0": every district as name ".." municipality.
    // A load empties the key, which gib_ortsteile then sets.
    static CQString lese_ortsteile(int satz, const CQString& gemeinde_nr);
    // Set 0: the streets of the district; sets 1, 2: the stations whose key
    // begins with the district number, as "key name flag"; unless the
    // number is the set's street/station key. The empty text.
    static CQString lese_station(int satz, const CQString& ortsteil_nr, bool nur_aktive);

    static Karte gib_gemeinden(int satz);
    static Karte gib_geladene_ortsteile(int satz);
    static QStringList gib_geladene_liste(int satz);
    // lese_ortsteile, then the number becomes the set's district key.
    static Karte gib_ortsteile(int satz, const CQString& gemeinde_nr);
    // lese_station without nur_aktive, then the number becomes the key.
    static QStringList gib_strassen_oder_stationen(int satz, const CQString& ortsteil_nr);

    // The first name whose number equals the number; empty when not found
    // or the text is no decimal number.
    static CQString gib_gemeindename(int satz, const CQString& nummer);
    static CQString gib_ortsteilname(int satz, const CQString& nummer);
    // The name's number as decimal text; empty when not in the map.
    static CQString gib_gemeinde_nr(int satz, const CQString& name);
    static CQString gib_ortsteil_nr(int satz, const CQString& eintrag);

    // The next district load of the set reads the database.
    static void setze_ortsteile_zurueck(int satz);
    // The next station load of set 1 reads the database.
    static void vergiss_ortsteil1();

    // The key is bound; with several rows the last one wins. A failed
    // query is reported and gives the empty record.
    static CStationsdaten gib_stationsname(const CQString& kennung);

    // A 7-character key of an active station with a name.
    static bool ist_station(const CQString& kennung);
    // The stations of a district entry of set 1 (only active ones when
    // asked): their keys, and in parallel their names, powers and "Ja" /
    // "Nein" for a customer station.
    static QStringList lese_stationen_ortsteil(const CQString& ortsteil, bool nur_aktive);
    static QStringList gib_ortsteil_stationsnamen();
    static QStringList gib_ortsteil_leistungen();
    static QStringList gib_ortsteil_kundenstationen();

    static QStringList gib_uw_liste();
    static QStringList gib_abgangsliste();

    // The file "uw.inf" in the system folder.
    static QString gib_uw_datei();
};
