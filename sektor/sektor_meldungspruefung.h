// The report check of a fault that sewage and district heating share: the
// rules M01 to M25 over the report, caller, location and forwarding columns.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <vector>

class CSektorDatensatz;

// The sector's column numbers of the checked values.
struct SSektorMeldungsspalten {
    int meld_zeit;
    int meld_telefon;
    int meld_name;
    int meld_strasse;
    int meld_hausnr;
    int meld_ort;
    int meld_plz;
    int stoer_name;
    int stoer_strasse;
    int stoer_hausnr;
    int stoer_ort;
    int stoer_plz;
    int wl_an1;
    int wl_um1;
    int wl_an2;
    int wl_um2;
    int wl_um10;
    int evunummer;
    int meld_inhalt;
    // M14 compares the two forwarding times also without a report time
    // (water); otherwise only with one.
    bool m14_ohne_meldezeit = false;
};

// The numbers of the broken rules in test order: M01 report time, M02
// telephone, with the caller take-over M03/M05/M06/M07/M04 (caller name,
// street, house number, town, postcode) else M21/M23/M24/M25/M22 (location),
// M09/M10/M11 first forwarding (time before the report time), M12/M13/M14
// second forwarding (before the first), M16/M17 forwarding 10 (before the
// second), M18 operator number, M19 report content.
std::vector<QString> gib_gebrochene_meldungsregeln(const CSektorDatensatz& satz, const SSektorMeldungsspalten& spalten,
                                                   bool vom_anrufer);

// The same, with each broken rule's text appended to meldung; true when
// none is broken.
bool pruefe_sektor_meldung(const CSektorDatensatz& satz, const SSektorMeldungsspalten& spalten, bool vom_anrufer,
                           const std::function<CQString(const CQString&)>& regeltext, CQString& meldung);
