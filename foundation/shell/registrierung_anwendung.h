// Registration of the shared application's settings: the general program
// options, printing, the user-management connection, window geometry, mail
// and proxy, output targets, the electricity options and the widget and
// colour settings. Keys read by a unit of their own keep their accessor
// there; this unit builds them together with the rest.
#pragma once

class CVariableBasis;

// The variable of a key of this catalogue (null for any other key).
CVariableBasis* gib_anwendung_einstellung(const char* schluessel);

// Makes sure every setting of the shared application is registered; built on
// first call, later calls do nothing.
void registriere_anwendung_einstellungen();
