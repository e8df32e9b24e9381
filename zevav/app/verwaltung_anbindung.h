// What the electricity administration needs of the regional master lists
// (their pages, list reads, imports) and of the Excel imports of customer
// master data. The later layers register their part at start-up; an empty
// entry means the page is absent or the command says it is not available.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class QWidget;

struct SZevavVerwaltungAnbindung {
    // ---- pages of the main tab widget (parent, object name) ----
    using FSeite = std::function<QWidget*(QWidget* eltern, const CQString& name)>;
    FSeite erzeuge_gebietsservice;
    FSeite erzeuge_erdschlussgebiete;
    FSeite erzeuge_vadro_gemeinden;
    FSeite erzeuge_pachtgesellschaften;
    FSeite erzeuge_oskil_gemeinden;
    FSeite erzeuge_kundencenter;
    // Refills a page above from the loaded lists (aktualisiere_anzeige).
    std::function<void(QWidget* seite)> aktualisiere_seite;

    // ---- list reads after the window is closed ----
    std::function<void()> lese_erdschlussgebiete;
    std::function<void()> lese_gebietsservice;
    std::function<void()> lese_vadro_gemeinden;
    std::function<void()> lese_nc;
    std::function<void()> lese_oskil_gemeinden;

    // ---- imports of the page "Daten" (the chosen file) ----
    // The Excel imports run modally and may throw CFehlerBasis.
    using FImport = std::function<void(const CQString& datei)>;
    FImport importiere_vadro_gebietsservice_mitarbeiter;
    FImport importiere_vadro_stromkreisdaten;
    FImport importiere_vadro_ms_trafodaten;
    FImport importiere_vadro_hs_trafodaten;
    FImport importiere_vadro_stationsdaten;
    // CSV imports; they report their own errors.
    FImport importiere_vadro_egebiete;
    FImport importiere_vadro_gemeinden;
    FImport importiere_oskil_gemeinden;
    FImport importiere_vadro_nc;
    // Copies the municipalities of the previous year into the year.
    std::function<void(int jahr)> kopiere_gemeinden;
    // Deletes the earth-fault areas of the year (0: all).
    std::function<void(int jahr)> loesche_vadro_egebiete;
};

SZevavVerwaltungAnbindung& gib_zevav_verwaltung_anbindung();
