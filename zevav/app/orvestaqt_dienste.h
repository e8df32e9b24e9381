// The composition root of OrvestaQt: the one place where every layer of the
// desktop program plugs its services into the hooks of the layers below.
// main() hands it to the start-up; the service test runs it the same way.
#pragma once

// Registers every service of the desktop program (the programme services of
// the module layer first, then the entry, report, order, master-data,
// regional, look-up and import layers), after the application object exists;
// a second call assigns the same services again.
void registriere_orvestaqt_dienste();
