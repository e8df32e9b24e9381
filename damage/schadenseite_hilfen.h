// Steps the pages of the damage form share: preparing and showing pick
// lists of the VDN catalogues, taking over a chosen key, number fields and
// their "not set" value, the manufacturer list, and the frame around fills
// that restrict pick lists.
#pragma once

#include "damage/schadenseite_rollen.h"

#include "foundation/steuer/cqstring.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cvdnmisc.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CComboBox;
class CFe_base;
class CInfoBasisInterface;
class CPopupAuswahl;
class CSchaden;
class QWidget;

namespace schadenseite {

constexpr unsigned KEIN_WERT = 99999999;

// The catalogue of the current VDN bundle.
CInfoBasisInterface* gib_katalog(EVdnKatalog katalog);
// Empties the menu, attaches the catalogue (the entries of the group, or
// those without group for an empty one) and sets the prompt.
void bereite_vor(CPopupAuswahl* auswahl, EVdnKatalog katalog, const CQString& gruppe,
                 const CQString& aufforderung);
// Shows the key when the whole catalogue knows it; otherwise empties the
// list (leeren) or leaves it as it is.
void zeige_schluessel(CPopupAuswahl* auswahl, EVdnKatalog katalog, const CQString& schluessel, bool leeren);

// Labels of several lines get the height of all their lines.
void gib_mehrzeiligen_labels_platz(QWidget* form);

// Wrapping labels get at least the width and the height of their lines
// at that width, so they show all their lines in any grid row.
void gib_umbrochenen_labels_platz(QWidget* form, int breite);

// Hands each list's input interface to the damage under its role.
void uebergib_schnittstellen(CSchaden& schaden, const CSchnittstellenRollen& rollen);
// Takes back from a damage still loaded the interfaces that are still the
// page's, so the damage keeps none of a page that is gone.
void nimm_schnittstellen_zurueck(CSchaden* schaden, const CSchnittstellenRollen& rollen);

// Shows or hides the widgets.
void zeige(std::initializer_list<QWidget*> widgets, bool sichtbar);

// Decimal digits of an unsigned number; anything else (the empty text
// included) is 99999999.
unsigned lies_uint(const QString& text);
// C number format, then the system locale; 99999999 when neither reads.
double lies_double(const QString& text);
// Empty for 99999999, else the digits.
QString uint_text(unsigned wert);
// Empty for 99999999, else the automatic notation of the number formatter.
QString double_text(double wert);

// Writes the list's current key (when not empty) into the damage's text
// attribute. A program error while writing: warning box over the list,
// the list emptied, the error line "Exception in <klasse> line:<zeile>"
// and the error's report.
void uebernimm_schluessel(CPopupAuswahl* auswahl, CSchaden* schaden, unsigned spalte, const char* klasse,
                          int zeile);

// The manufacturers flagged in the column: an empty entry, then the names.
void fuelle_hersteller(CComboBox* box, int spalte);
// Runs the manufacturers dialog for the column as a child of the page; a
// manufacturer created or assigned there goes into the combo and into the
// damage's manufacturer attribute (42).
void waehle_hersteller(QWidget* seite, CComboBox* box, CSchaden* schaden, int spalte);

// The VDN code text of the fault location; empty without one or when the
// location's numbers have no code.
std::string gib_fehlerort_code(const CFe_base* fehlerort);

// Frame of a fill that restricts pick lists: the acoustic signal off while
// it lives; hebe_halt_auf lifts the hold of the input interfaces. Both are
// put back as they were when the frame ends, also by an exception.
class CEinschraenkung {
public:
    CEinschraenkung();
    ~CEinschraenkung();
    CEinschraenkung(const CEinschraenkung&) = delete;
    CEinschraenkung& operator=(const CEinschraenkung&) = delete;

    void hebe_halt_auf();
    // Restricts the pick list registered in the damage for the role to the
    // keys under the source number; nothing when none is registered.
    static void beschraenke(const CSchaden& schaden, unsigned rolle, uint32_t quelle,
                            const CEingabeAuswahl& schluessel);

private:
    bool fsignalton_war_an;
    bool fhalt_war_an;
    bool fhalt_geaendert = false;
};

// What the third character of the fault location's code asks of a pick
// list: the keys it offers and the key written ("" none).
struct SCodevorgabe {
    char zeichen;
    CEingabeAuswahl schluessel;
    const char* wert;
};
// The frame of a restricting fill around the rule: when the damage's fault
// location carries no other damage, the list registered for the role is
// restricted under the source number by the first rule whose character the
// code has, and the rule's key is written into the role's column.
void beschraenke_nach_fehlerortcode(CSchaden& schaden, unsigned rolle, uint32_t quelle,
                                    std::initializer_list<SCodevorgabe> vorgaben);

}  // namespace schadenseite
