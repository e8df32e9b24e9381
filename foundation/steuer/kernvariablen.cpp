/*
 * Holds the basic program settings, which are built together the first time any one of them is
 * asked for. The getters return references into a single object that is never destroyed, so these
 * stay valid until the program ends. Building a variable also registers it, and registration can
 * call erzeuge_kernvariablen again; a flag stops that call from entering the unfinished
 * construction.
 */
#include "foundation/steuer/kernvariablen.h"

namespace {

// Members are built in the order they are declared, so this order is also the order of
// registration.
struct SKernvariablen {
    CVariableSteuer<EBool> debug_ausgabe_in_fehlertxt{
        "/Allgemein/Debug Ausgabe in fehler.txt", E_JA,
        "Ja - Fehler beim Programmablauf werden in der Datei fehler.txt im Anwenderverzeichnis protokolliert",
        ""};
    CVariableSteuer<EBool> debug_ausgabe{
        "/Allgemein/Debug Ausgabe", E_NEIN,
        "Ja - zusätzliche Ausgaben, welche bei der Analyse von Programmfehlern nützlich sind", ""};
    CVariableSteuer<EBool> unterdruecke_warnungen{"/Allgemein/Unterdruecke Warnungen", E_NEIN,
                                                  "Ja - alle Warnungen werden unterdrückt", ""};
    CVariableSteuer<EBool> unterdruecke_infos{"/Allgemein/Unterdruecke Infos", E_NEIN,
                                              "Ja - alle Meldungen werden unterdrückt", ""};
    CVariableSteuer<EBool> ascii_ausgabe{"/Allgemein/ASCII-Ausgabe", E_NEIN, "intern", ""};
    CVariableSteuer<EBool> fehler_bei_syntaxverletzung{
        "/Allgemein/Fehler bei Syntaxverletzung", E_JA,
        "unter MOSVALDT vermutlich ohne Bedeutung", ""};
    CVariableSteuer<std::string> dezimaltrennzeichen{
        "/Allgemein/Dezimaltrennzeichen", ".",
        "internes Dezimaltrennzeichen - wird bei Export- und Import umgesetzt", ""};
    CVariableSteuer<std::string> html_vorlagedatei{"/Html/Vorlagedatei", "htmldata.html", "", ""};
    CVariableSteuer<std::string> html_pfad_grafiken{"/Html/Pfad Grafiken", "", "", ""};
    CVariableSteuer<std::string> html_url_grafiken{"/Html/URL Grafiken", "", "", ""};
};

// Kept outside kernvariablen because it must be readable while the static there is still being
// initialised. Entering that initialisation again from the same thread is undefined in C++.
bool& im_aufbau()
{
    static bool aufbau = false;
    return aufbau;
}

// Built once and never destroyed, so that code running at program end can
// still read the settings.
SKernvariablen& kernvariablen()
{
    static SKernvariablen* variablen = [] {
        // The destructor clears the flag even if a constructor throws. The static then remains
        // unset and the next call tries the construction again.
        struct SAufbau {
            SAufbau() { im_aufbau() = true; }
            ~SAufbau() { im_aufbau() = false; }
        } aufbau;
        return new SKernvariablen;
    }();
    return *variablen;
}

}  // namespace

// If a getter comes first, the path is getter, kernvariablen, registration, then here with the
// flag set, where it returns at once. Otherwise this call starts the construction itself, and
// later calls change nothing.
void erzeuge_kernvariablen()
{
    // The variables' own registration comes back here while they are built.
    if (!im_aufbau()) kernvariablen();
}

CVariableSteuer<EBool>& gib_sv_debug_ausgabe_in_fehlertxt()
{
    return kernvariablen().debug_ausgabe_in_fehlertxt;
}

CVariableSteuer<EBool>& gib_sv_debug_ausgabe() { return kernvariablen().debug_ausgabe; }
CVariableSteuer<EBool>& gib_sv_unterdruecke_warnungen() { return kernvariablen().unterdruecke_warnungen; }
CVariableSteuer<EBool>& gib_sv_unterdruecke_infos() { return kernvariablen().unterdruecke_infos; }
CVariableSteuer<EBool>& gib_sv_ascii_ausgabe() { return kernvariablen().ascii_ausgabe; }

CVariableSteuer<EBool>& gib_sv_fehler_bei_syntaxverletzung()
{
    return kernvariablen().fehler_bei_syntaxverletzung;
}

CVariableSteuer<std::string>& gib_sv_dezimaltrennzeichen() { return kernvariablen().dezimaltrennzeichen; }
CVariableSteuer<std::string>& gib_sv_html_vorlagedatei() { return kernvariablen().html_vorlagedatei; }
CVariableSteuer<std::string>& gib_sv_html_pfad_grafiken() { return kernvariablen().html_pfad_grafiken; }
CVariableSteuer<std::string>& gib_sv_html_url_grafiken() { return kernvariablen().html_url_grafiken; }
