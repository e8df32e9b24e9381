// The control-system ("NLS") database of customer version 6: logical table
// and column identifiers, their physical names from the description file
// "nls_data.inf", and the transfer of the faults that the control system
// offers into the electricity database, answered in its control table.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <map>
#include <memory>
#include <ostream>
#include <set>

class CGGDatensatzBasis;
class CStoerung;

class CSULDRAK_funkt : public CObjekt {
public:
    ORV_KLASSE

    void ausgabe(std::ostream& os) const override { (void)os; }

    static constexpr unsigned int KEINE = 99999999u;

    // ---- description file and table map

    // Reads "nls_data.inf" of the customer folder (language form). True when
    // the file was read to its end; false when it cannot be opened or the
    // reading stopped. Bad lines are logged (with file and line) and left out.
    static bool lese_datenbeschreibung();
    // The same for a given file.
    static bool lese_datenbeschreibung(const CQString& pfad);

    // Number of an identifier text (exact); KEINE for any other text.
    static unsigned int gib_tagnummer(const CQString& kennung);
    // Type number of a type letter; KEINE for any other text.
    static unsigned int gib_typnummer(const CQString& buchstabe);
    // Schema setting + physical name; "unknown_tab" without a name (or for a
    // schema setting that is not a dotted name).
    static CQString gib_tabellenname(unsigned int tabelle);
    // Physical name; "unknown_col" without one.
    static CQString gib_spaltenname(unsigned int spalte);
    static unsigned int gib_spaltentyp(unsigned int spalte);
    // KEINE when the column has no physical name.
    static unsigned int gib_tabelle_der_spalte(unsigned int spalte);
    // Tables with a physical name, ascending.
    static std::set<unsigned int> gib_tabellen();
    static CQString gib_zusatzname(unsigned int spalte);
    static int gib_zusatzwert(unsigned int spalte);

    // The description tables (process-wide).
    struct SBeschreibung {
        std::map<unsigned int, CQString> fkennungen;
        std::map<unsigned int, CQString> ftabellennamen;
        std::set<unsigned int> fspalten;
        std::map<unsigned int, unsigned int> fspaltentypen;
        std::set<unsigned int> fdoublespalten, fintspalten, fstringspalten;
        std::map<unsigned int, unsigned int> fspaltentabelle;
        std::map<unsigned int, CQString> fspaltennamen;
        std::map<unsigned int, CQString> fzusatznamen;
        std::map<unsigned int, int> fzusatzwerte;
    };
    static const SBeschreibung& gib_beschreibung();

    // ---- fault transfer (NLS connection, names from the description)

    // Waiting control rows (status 'orvesta', editor set, no fault number);
    // 0 / empty when not connected or on a failed statement.
    static int gib_anzahl_einzulesende_stoerungen();
    static QStringList gib_einzulesende_stoerungen();
    // One waiting record into a saved fault, answered in its control row;
    // the message, empty on success.
    static CQString import_stoerung(const CQString& rec_num);
    // The stages of the data record into the fault; empty when at least one
    // was read.
    static CQString import_vustufen(CStoerung& stoerung, unsigned int dsid);
    static CQString export_stoerungsnummer(const CQString& rec_num, const CQString& nummer);
    static CQString export_fehlermeldung(const CQString& rec_num, const CQString& text);
    // The network record of the number and year: from memory, else from the
    // electricity database; empty when none.
    static std::shared_ptr<CGGDatensatzBasis> gib_datensatzbasis(const CQString& netz_nr, unsigned int jahr);
    // Every waiting record; its messages, each after "\n".
    static CQString importiere_nls_stoerungen();
};
