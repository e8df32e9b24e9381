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
// database state, closing the databases, the check-status protocol record
// and the electricity evaluation interface.
void registriere_einstellungs_dienste();
