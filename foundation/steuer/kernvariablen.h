// The settings of the core layer, each built and registered on first use.
// The list of control variables builds them all on its first use.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

// "/Allgemein/Debug Ausgabe in fehler.txt", default yes.
CVariableSteuer<EBool>& gib_sv_debug_ausgabe_in_fehlertxt();
// "/Allgemein/Debug Ausgabe", default no.
CVariableSteuer<EBool>& gib_sv_debug_ausgabe();
// "/Allgemein/Unterdruecke Warnungen", default no.
CVariableSteuer<EBool>& gib_sv_unterdruecke_warnungen();
// "/Allgemein/Unterdruecke Infos", default no.
CVariableSteuer<EBool>& gib_sv_unterdruecke_infos();
// "/Allgemein/ASCII-Ausgabe", default no.
CVariableSteuer<EBool>& gib_sv_ascii_ausgabe();
// "/Allgemein/Fehler bei Syntaxverletzung", default yes.
CVariableSteuer<EBool>& gib_sv_fehler_bei_syntaxverletzung();
// "/Allgemein/Dezimaltrennzeichen", default ".".
CVariableSteuer<std::string>& gib_sv_dezimaltrennzeichen();
// "/Html/Vorlagedatei", default "htmldata.html".
CVariableSteuer<std::string>& gib_sv_html_vorlagedatei();
// "/Html/Pfad Grafiken", default empty.
CVariableSteuer<std::string>& gib_sv_html_pfad_grafiken();
// "/Html/URL Grafiken", default empty.
CVariableSteuer<std::string>& gib_sv_html_url_grafiken();

// Builds all of the above (called by the list of control variables).
void erzeuge_kernvariablen();
