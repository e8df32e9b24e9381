// Services of the main window, the version report and the electricity
// settings that the program's start-up registers (the composition root
// calls these; the hooks reach the module when they run).
#pragma once

// Main window: the job events' continuation (next fault file, global lock,
// the module's actions, automatic evaluations) and the version report's
// viewer.
void registriere_hauptfenster_dienste();

// Electricity settings and module start: the menu rebuild after a
// customer-version switch, the customer-variant defaults, the station
// database state, closing the databases, the check-status protocol record,
// the electricity evaluation interface and customer version 24's staff
// list from the customer's staff table.
void registriere_einstellungs_dienste();

// Import of control-system fault files: the selection table of the files,
// the service groups of a customer-centre area, and the user names of the
// imported faults looked up in the user-management database.
void registriere_leitsystem_dienste();
