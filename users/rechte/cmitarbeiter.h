// Staff: the name lists of the entry forms numbered by role (from the
// sector's "..._mitarbeiter.txt"), the staff records of e_t_mitarbeiter,
// the message contents and the additional telephone list, with their
// lookups and the combo-box filler. The staff chooser dialog reaches the
// records through the CMitarbeiterQuelle registered here.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <memory>
#include <vector>

class CDBDaten;
class QComboBox;

class CMitarbeiter : public CObjekt {
public:
    ORV_KLASSE

    // The values are laid out by the description of e_t_mitarbeiter of the
    // user-management database last taken by lese (none without one).
    CMitarbeiter();
    CMitarbeiter(const CMitarbeiter&) = delete;
    CMitarbeiter& operator=(const CMitarbeiter&) = delete;
    ~CMitarbeiter() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Reads e_t_mitarbeiter into the record list and makes list 1 of the
    // name lists their display names (all other name lists are emptied).
    static void lese();

    // "organisation / first name surname".
    CQString gib_anzeigename() const;
    CQString gib_telefon() const;
    // Text of a column (ei_mt_s_... enumerator); empty without it.
    CQString gib_string(unsigned int spalte) const;
    int gib_int(unsigned int spalte) const;
    // Null when the record has no values.
    CDBDaten* gib_daten() const { return fdaten.get(); }

private:
    std::unique_ptr<CDBDaten> fdaten;
};

// Staff file: lines "name;list number" (0: every role list). Empties the
// name lists first. Lines with another number of fields are skipped (a
// debug line names them). The returned message text is always empty.
CQString lese_mitarbeiterlisten(const CQString& pfad);
// Single-column files; same return value.
CQString lese_meldungsinhalte(const CQString& pfad);
CQString lese_telefonliste(const CQString& pfad);
// Empties every name list.
void loesche_mitarbeiterlisten();
// Empties the list of message contents.
void loesche_meldungsinhalte();

// Copy of list n (empty when there is none).
QStringList gib_mitarbeiterliste(unsigned int nummer);
// List n exists and the customer version is not 24.
bool ist_mitarbeiterliste(unsigned int nummer);
QStringList gib_meldungsinhalte();
QStringList gib_telefonliste();

// The records read by CMitarbeiter::lese (owned by the list; valid until
// the next lese).
std::vector<CMitarbeiter*> gib_mitarbeiter();
// First record with that personnel number (letter case ignored); null.
CMitarbeiter* suche_mitarbeiter(const CQString& personalnummer);

// Appends the entries (clear-first: after removing all items), adds text
// when missing and wished, then selects text (CComboBox rules: a box that
// is no CComboBox gets the same behaviour).
void fuelle_combobox(QComboBox* box, const QStringList& liste, const CQString& text,
                     bool hinzufuegen, bool leeren);

// Registers the staff source of the staff chooser (CMitarbeiterauswahl);
// CMitarbeiter::lese does it too.
void registriere_mitarbeiter_quelle();
