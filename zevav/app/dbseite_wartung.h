// Maintenance actions of the electricity database page: rebuilding the
// tables, the SQL of the tables, deleting all data, emptying the help
// tables and checking all faults. The destructive ones run only for an
// administrator as the user table or the server has him.
#pragma once

#include <functional>

class QWidget;

namespace dbseite {

// What the actions ask of the electricity module; the defaults are the
// module's, an empty one is a service the module does not offer.
struct SModulDienste {
    // Closes the data windows without forcing.
    std::function<void()> schliesse_fenster;
    // Closes every window and empties the data in memory.
    std::function<void()> leere_arbeitsspeicher;
    // Refreshes the actions and tool bars.
    std::function<void()> aktualisiere_aktionen;
    // Customer version 1: reads all fault locations and supply stages again
    // and writes their derived columns back.
    std::function<void()> erweitere_spalten_vadro;
};
SModulDienste& gib_modul_dienste();
// Puts the defaults back.
void setze_modul_dienste_zurueck();

// Two confirmations, then drops and re-creates every electricity table
// (not those of damage recording); autotest: the page's table check.
void baue_tabellen_neu(QWidget* seite, bool autotest);
// The job window with the statements that create the tables.
void zeige_tabellen_sql(QWidget* seite);
// After the question: the module's memory emptied, the data tables too.
void loesche_daten(QWidget* seite);
// The help tables of the fault filter with their counts, emptied after
// their own question.
void leere_hilfstabellen(QWidget* seite);
// Counts the faults in memory by check status and, on the user's choice,
// checks all or the faulty and unchecked ones and writes them back.
void pruefe_alle(QWidget* seite);

}  // namespace dbseite
