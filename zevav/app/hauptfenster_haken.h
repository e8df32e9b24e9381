// What the main window needs beyond its own class: the current sector, the
// theme flag, the evaluation job event, and the services of other areas that
// are reached through hooks (an empty hook: the service is absent).
#pragma once

#include "zevav/app/start_modul.h"

#include "evaluations/auto/cbasisauswertevent.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CMainWindowInterface;
class CUX_Zevav;
class QMainWindow;


// Current sector: 0 electricity .. 5 asset simulation; 99999999 before the
// first one is set (only OrvestaQtMainWindow::setze_modus sets it).
constexpr unsigned KEIN_SEKTOR = 99999999u;
unsigned gib_aktueller_sektor();

// Windows visual styles are active (false until the theme check says so).
bool ist_windows_theme();

struct SHauptfensterHaken {
    // Start of the electricity module; empty: erzeuge_zevav_modul.
    std::function<CUX_Zevav*(QMainWindow*, CMainWindowInterface*, bool, bool)> starte_zevav;
    // The next file of a series of XML fault imports (file, number).
    std::function<void(const CQString& datei, int nummer)> importiere_stoerungen_xml;
    // Global lock of the electricity database: query and release.
    std::function<bool()> ist_global_gesperrt;
    std::function<void()> hebe_globale_sperre_auf;
    // Continues the automatic evaluations after the step.
    std::function<void(int schritt)> setze_autoauswertung_fort;
    // Opens a help page; eigene_sammlung: the asset-simulation collection.
    std::function<void(const CQString& seite, bool eigene_sammlung)> zeige_hilfe;
    // The electricity module's actions for the active window.
    std::function<void(CUX_Zevav*)> aktualisiere_aktionen;
};

SHauptfensterHaken& gib_hauptfenster_haken();

// The logged-in user is an administrator as the server said at login: a
// client with a server session, a user id, the user administration on and
// the administrator right.
bool ist_verifizierter_administrator();
