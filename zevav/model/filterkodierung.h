// Encodings of the fault selection filter, without widgets: selection
// strings (one token per selected entry, each ending in ";"), the check
// status buttons and "Statusart", the three-way codes, and the station-fault
// lists of fault-location scheme B.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <optional>
#include <vector>

class CInfoBasisInterface;

namespace filterkodierung {

// ---- selection strings ----

// The token of a plain entry: its key and ";".
CQString gib_token(const CQString& schluessel);
// The tokens in order, concatenated.
CQString schreibe_auswahl(const std::vector<CQString>& tokens);
// The entry of the token (with or without its final ";") is selected:
// one of the ";"-separated parts of the string equals it as a whole, so
// "1" is not taken from "12;15;".
bool ist_ausgewaehlt(const CQString& auswahl, const CQString& token);

// The non-empty ";"-separated parts, in order.
QStringList gib_eintraege(const CQString& auswahl);
// The string without every entry equal to eintrag (whole entries only:
// removing "1" from "11;1;" leaves "11;"); each entry followed by ";".
CQString entferne_eintrag(const CQString& auswahl, const CQString& eintrag);
// The text part of a key record "key;text": its second ";"-separated field,
// empty when there is none.
CQString gib_textteil(const CQString& satz);

// ---- check status ("Statusart") ----

struct SStatusknoepfe {
    bool alle = false;
    bool fehler = false;
    bool formal_ok = false;
    bool ok = false;
    bool operator==(const SStatusknoepfe& o) const
    {
        return alle == o.alle && fehler == o.fehler && formal_ok == o.formal_ok && ok == o.ok;
    }
};
// 0 to 6; none when no button is checked (nothing is written then).
std::optional<unsigned> gib_statusart(const SStatusknoepfe& knoepfe);
// The buttons a stored code checks; unknown codes show "Alle".
SStatusknoepfe gib_statusknoepfe(unsigned statusart);

// ---- three-way criteria ----

enum class EDreiweg { schaeden = 0, vu = 1, schaltversager = 2, vdn_relevant = 3, hoehere_gewalt = 4 };
enum class EDreiwegwahl { kein_filter = 0, ja = 1, nein = 2 };
unsigned gib_dreiwegcode(EDreiweg gruppe, EDreiwegwahl wahl);
// A code outside the group's three codes is "no filter".
EDreiwegwahl gib_dreiwegwahl(EDreiweg gruppe, unsigned code);

// ---- station-fault lists ----

struct SListeneintrag {
    CQString text;   // the item text
    CQString token;  // its token in "Fehlerortauswahl B"
};
struct SStationslisten {
    std::vector<SListeneintrag> stationen;     // "Station": code letter, "__;"
    std::vector<SListeneintrag> isolierungen;  // "Isolierung": "_", letter, "_;"
    std::vector<SListeneintrag> lagen;         // "Lage": "__", letter, ";"
};
// ---- the entries of the selection lists ----

enum class EFilterliste { anlass_a, anlass_b, auswirkung, fehlerart, fehlerort_a, fehlerort_b, spannung, ausfall };
// The catalogue a list reads ("Stoerungsanlass_A_2006", ... "Fehlerort_B").
const char* gib_katalogname(EFilterliste liste);
// The entries a list offers in catalogue order, each with its token (key
// and ";"): the text, for the fault locations the second text. Causes and
// fault locations offer the entries without sub-entries (customer version
// 2 also the causes "00" and, after scheme B, "50"); scheme-B fault
// locations only valid scheme-B codes, except in customer version 23, which
// does not split off the stations. zusatz: customer version 25 appends its
// entries G5 to G9 to the scheme-B causes ("Stoerungsanlass_DE_B").
std::vector<SListeneintrag> gib_listeneintraege(EFilterliste liste, const CInfoBasisInterface& katalog,
                                                unsigned kundenversion,
                                                const CInfoBasisInterface* zusatz = nullptr);
// The same from the loaded catalogues; empty when the list's is missing.
std::vector<SListeneintrag> gib_listeneintraege(EFilterliste liste, unsigned kundenversion);

// From the children of the entries "Stationsfehler" and "Stationsfehler2"
// (translated) of a scheme-B fault-location catalogue; insulations and
// positions with an item text already listed (case-insensitive) once.
SStationslisten gib_stationslisten(const CInfoBasisInterface& katalog);

}  // namespace filterkodierung
