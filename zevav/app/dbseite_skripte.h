// The manufacturer import for damage recording and the SQL scripts of the
// electricity database page.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace dbseite {

// One flag of a manufacturer: the damage column key ("e_d_herst_b_uw" ...).
struct SHerstellerMarke {
    CQString hersteller;
    CQString spalte;
};

// The column key suffixes a manufacturer file may name ("uw" ... "fl_ms").
const QStringList& gib_hersteller_suffixe();

// The non-empty lines of a manufacturer file with their line numbers
// (counted from 1 over every line). Line 1 is the header: its cells after
// the first name the columns; every later line names a manufacturer and
// marks with "1" the columns it supplies. A suffix outside the list, a cell
// past the header and a file without header give no mark and a warning.
std::vector<SHerstellerMarke> lies_herstellerzeilen(const std::vector<std::pair<int, CQString>>& zeilen,
                                                    QStringList* warnungen);

// The damage-recording database's part of the import; empty while that
// module is absent.
struct SSchadenHersteller {
    // Column identifier of a damage column name; 99999999 when unknown.
    std::function<unsigned(const CQString& name)> gib_spalten_id;
    // Adds the manufacturer when new and sets the flag column.
    std::function<void(const CQString& hersteller, unsigned spalte)> schreibe_hersteller;
};
SSchadenHersteller& gib_schaden_hersteller();

// Asks for the manufacturer file and writes its flags to damage recording.
void importiere_hersteller(QWidget* seite);
// Asks for a script in the support folder "sql", runs it after its own
// question and shows the report of what went wrong.
void fuehre_sql_skript_aus(QWidget* seite);
// The open-file dialog of a script, starting in the support folder "sql";
// empty when cancelled.
QString waehle_sql_skript(QWidget* eltern);
// The report of a script run in a box under the main widget, with its
// save-as function for HTML; nothing for an empty report.
void zeige_skriptbericht(const CQString& bericht);

}  // namespace dbseite
