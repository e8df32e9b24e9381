// Process environment of every program: the console situation of the
// standard streams, login name, processor width, beep, working set, SSL
// check, output decimal character, module names, a few values that the
// application shell stores at start-up, settings-store texts and the labels
// of optional table columns.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QSettings;
class QWidget;
template <class T>
class CVariableSteuer;

// Console state of standard output:
//   -1  not examined yet
//    0  a terminal (the one the program was started from)
//    1  a console of the program's own (never made here)
//   80  redirected to a file, pipe or socket
//   99  no standard output
//   <0  minus the error of the terminal query; -6: a device that is no
//       terminal, i.e. no console at all
// States of 0 and above are kept; a negative state is examined again.
int wnt_c_inq_console();
// "-cons": 1 and nothing done when standard output is redirected or
// missing. Otherwise the standard streams go to the terminal: kept when they
// are on it, else reopened on the process's controlling terminal. No console
// window is created; 0.
int oeffne_konsole(const QString& titel);
// Flushes standard error and standard output.
void schliesse_konsole();
// Unless the console was never examined: meldung and "Bitte <Enter> druecken"
// on standard error, then one character read from standard input.
void warte_auf_enter(const std::string& meldung);

// 0 sounded, 1 failed. Through the registered beeper; without one a bell
// character on the terminal of standard output.
int piepse(int frequenz, int dauer);
// The GUI layer registers its beep here (empty function: none).
void setze_piepser(std::function<bool(int frequenz, int dauer)> piepser);

// Login name of the effective user; empty when it cannot be read.
QString gib_benutzername();
// The processor is 64-bit.
bool ist_64bit_system();
// Resident set size of the process in bytes (low 32 bits), 0 when unknown;
// also kept as the last measured figure.
uint32_t gib_arbeitsspeicher();
// 1 SSL support of Qt's network layer is available; 0 missing, with the
// five-line explanation in meldung.
int pruefe_openssl(CQString& meldung);

// Stores ".", "," or "s" (system locale, for any other character), hands
// the effective character to the internal decimal separator and returns the
// previous stored setting.
QChar setze_ausgabe_dezimalzeichen(QChar zeichen);

// 0 "Zevav" ... 7 "Versionsverwaltung" (translated), other "?modus?".
CQString gib_modulname(unsigned nummer);

// The product name; gib_programmname (foundation/core/fangen.h) hands it
// out while it is set.
void setze_anwendungsname(const CQString& name);
CQString gib_anwendungsname();
// Parent of dialogs and message boxes; null until the main window is built.
// gib_hauptwidget (foundation/core/fangen.h) hands it out again.
void setze_hauptwidget(QWidget* widget);
QWidget* gib_gespeichertes_hauptwidget();

// "CAmisc_Base/skunden_version" of the session-variable store (0 and no
// effect while the store's access mode is 0).
void setze_basis_kundenversion(unsigned version);
int gib_basis_kundenversion();

// A text value of the settings store that stands for the registry: the key
// "Software\<organisation>\<application>\<section>..." ("Software\" may be
// left out) names the INI file <organisation>/<application>.ini under the
// user's (hklm false) or the system's (hklm true) XDG config folder and the
// section in it. Empty when an argument is empty, the value is missing or is
// no single text, or it is longer than 127 characters.
QString lese_registry_text(bool hklm, const QString& schluessel, const QString& wert);
// The settings store that stands for the registry key
// "Software\<organisation>\<anwendung>": the INI file
// <organisation>/<anwendung>.ini under the user's (hklm false) or the
// system's XDG config folder, fallbacks off. The caller owns it.
QSettings* oeffne_registry(bool hklm, const QString& organisation, const QString& anwendung);

// The label of an optional column: "n.a." (translated) for an empty setting,
// the text without "<" and ">" when it begins with "<", else the text.
CQString gib_feldbezeichnung(const CVariableSteuer<std::string>& einstellung);
// The label is not empty and does not begin with "<".
bool ist_feldbezeichnung_belegt(const CVariableSteuer<std::string>& einstellung);

// Names under which the widget and database layers call the same services.
inline QString gib_windows_anmeldename() { return gib_benutzername(); }
inline bool ist_64bit_windows() { return ist_64bit_system(); }
inline QString lese_registry_wert(bool hklm, const QString& schluessel, const QString& wert)
{
    return lese_registry_text(hklm, schluessel, wert);
}
inline QChar gib_dezimalzeichen(bool roh) { return gib_ausgabe_dezimalzeichen(roh); }
inline QChar setze_dezimalzeichen(QChar zeichen) { return setze_ausgabe_dezimalzeichen(zeichen); }
