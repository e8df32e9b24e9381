// Look-ups of the gas customer functions on small catalogue tables of the
// gas database: the pick lists of the gas forms (ux_gasschadenmeldung), the
// code mapping of the outside system (ux_vadrogas_tolvexmapping) and the
// place tables (ux_VADROGAS_NC, ux_VADROGAS_PLZ, ux_VADROGAS_namen), the
// combo-box fillers of their lists, one fault-code conversion and the status
// text of overdue critical messages. Class-level operations only; every
// value is bound, every call queries afresh, nothing throws: a missing
// connection or a failing statement is logged and gives the empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <list>
#include <ostream>
#include <set>
#include <vector>

class CCDataBase;
class CGasNetz;
class CZeitVDN;
class QComboBox;

// One row of ux_VADROGAS_PLZ.
class CVADRO_PLZEintrag {
public:
    CVADRO_PLZEintrag() = default;
    CVADRO_PLZEintrag(const CQString& plz, const CQString& ort, const CQString& ortsteil, const CQString& evunummer,
                      const CQString& nc);

    bool operator==(const CVADRO_PLZEintrag& o) const;
    bool operator!=(const CVADRO_PLZEintrag& o) const { return !(*this == o); }
    // Postcode, town, district, then NC before the operator number.
    bool operator<(const CVADRO_PLZEintrag& o) const;

    CQString PLZ;
    CQString ort;
    CQString ortsteil;
    CQString evunummer;
    CQString NC;
};

class CVADRO_Gasfunktionen : public CObjekt {
public:
    ORV_KLASSE

    using CTextliste = std::list<CQString>;

    CVADRO_Gasfunktionen() = default;
    ~CVADRO_Gasfunktionen() override = default;
    void ausgabe(std::ostream& os) const override { (void)os; }

    // The list look-ups below return one of these lists: the reference
    // stays valid until the next call filling the same list.
    static CTextliste ergebnisliste;
    static std::list<CVADRO_PLZEintrag> ortsliste;

    // Entries of a pick list kind; empty in the Austrian variants.
    static CTextliste& gib_liste(int art, bool mit_leereintrag);
    // The entry of the kind and code, or empty.
    static CQString gib_aufloesung_liste(int art, const CQString& kennung);
    // The own code of an outside code, or empty.
    static CQString gib_kennung_pappingtabelle(int art, const CQString& tolvexkenn);
    static CTextliste& gib_liste_beschreibung_mappingtabelle(int art);
    static CTextliste& gib_NC(const CQString& evunummer, bool mit_leereintrag);
    // The operator's networks (of the network collection, not owned) whose
    // number carries the NC's code at positions 2 and 3.
    static std::vector<CGasNetz*> gib_netze(int jahr, const CQString& evunummer, const CQString& nc, int netzart);
    // Mode 0 postcode, 1 town, 2 district; an empty value or another mode
    // gives every row.
    static std::list<CVADRO_PLZEintrag>& gib_ortsliste(const CQString& wert, int modus);
    // Art 0: any kind. The code is compared upper case.
    static CQString gib_TOLVEX_namen(const CQString& code, int art);
    // The network number of the first odorisation record of the year and
    // the place's operator whose odorant matches the place's; or empty.
    static CQString gib_teilnetz_nr(int jahr, const CQString& plz, const CQString& ort, const CQString& ortsteil);
    // Single columns of the place's row (an empty district is not compared).
    static CQString gib_eigentuemer(const CQString& plz, const CQString& ort, const CQString& ortsteil);
    static CQString gib_gemeindeschluessel(const CQString& plz, const CQString& ort, const CQString& ortsteil);
    static CQString gib_odorierung(const CQString& plz, const CQString& ort, const CQString& ortsteil);
    // With flag "80"; otherwise "09" -> "01", "91"/"92"/"93" -> "90".
    static CQString konvertiere_a_code(const CQString& code, bool flag);
    // The second gas database's connection, or null while not connected.
    static CCDataBase* gib_gaszusatz_verbindung();

    // The current value is added last (when asked and missing), then
    // selected.
    static void fuelle_combobox(QComboBox* box, const CTextliste& liste, const CQString& aktueller_wert,
                                bool aktuellen_ergaenzen, bool leeren);
    // The current value is added first (when asked and missing), then the
    // set ascending.
    static void fuelle_combobox_menge(QComboBox* box, const std::set<CQString>& menge, const CQString& aktueller_wert,
                                      bool aktuellen_ergaenzen, bool leeren);
    static void leere_combobox(QComboBox* box);

    // Status-bar text counting the open critical messages without network
    // (overdue, 25 to 30 minutes, under 25 minutes); empty when none.
    static CQString gib_kritische_meldungen_text();
    // The same at the given time.
    static CQString gib_kritische_meldungen_text(const CZeitVDN& jetzt);
};
