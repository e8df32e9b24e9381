// Cable types of customer version 43 from the customer table ux_kabeltyp
// (columns kabeltyp, spgebene, art), chosen by voltage level and the
// insulation class of the equipment code. Every query binds its values,
// shows the wait cursor and reads the table afresh.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <set>
#include <vector>

class CComboBox;
class CVDNFehlerort;
class QWidget;

class CWintrosk_Funktionen : public CObjekt {
public:
    ORV_KLASSE

    // The insulation class of the code's second character: K/U
    // "Kunststoff", P/V "PVC", M/W "Masse", G "Gas"; empty for any other
    // character and for codes of at most two characters.
    static CQString gib_isolierung(const CQString& code);
    // The non-empty cable types (trimmed) of the level and the code's class,
    // in result order, repeats kept; empty when the query fails (reported).
    static std::vector<CQString> gib_kabeltypen_liste(const CQString& ebene, const CQString& code);
    // A row with that level, the code's class and that cable type (both
    // trimmed) exists.
    static bool ist_kabeltyp_vorhanden(const CQString& ebene, const CQString& code, const CQString& kabeltyp);
    // Municipalities of customer version 43 from ux_gemeinden (jahr,
    // gemeinde, gemeindeschluessel, amt, kreis); every value bound, values
    // trimmed, empty ones skipped. The names (or with schluessel the keys)
    // of the year, narrowed to the district and office when they are given.
    static std::set<CQString> gib_gemeindeliste(int jahr, const CQString& kreis, const CQString& amt,
                                                bool schluessel);
    // The offices of the year (narrowed to the district when it is given) /
    // the districts of the year (narrowed to the office).
    static std::set<CQString> gib_amtliste(int jahr, const CQString& kreis);
    static std::set<CQString> gib_kreisliste(int jahr, const CQString& amt);
    // The first non-empty key of the municipality over all years.
    static CQString gib_gemeindeschluessel(const CQString& gemeinde);
    // The municipality's office / district in that year; empty when none.
    static CQString gib_amt(int jahr, const CQString& gemeinde);
    static CQString gib_gemeinde(int jahr, const CQString& gemeinde);
    // Clears the box when asked, adds the texts, adds the current text when
    // asked and no entry equals it, then selects it.
    static void fuelle_combobox(CComboBox* box, const std::vector<CQString>& liste, const CQString& aktuell,
                                bool fehlende_hinzufuegen, bool leeren);
};

// The cable-type row of a fault-location form for the record's component
// code: nothing for codes of at most two characters; for a code beginning
// with "3" the box holds the level's valid cable types and the record's own
// (selected; an unknown one shows empty, the record keeps it), label and box
// shown; any other code hides them and, when schreiben (a code the user
// chose), empties the record's cable type.
void aktualisiere_kabeltypen(QWidget* label, CComboBox* box, CVDNFehlerort& fehlerort, const CQString& ebene,
                             const CQString& code, bool schreiben);
