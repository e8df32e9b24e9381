// The customer-version rules of the standard fault-location item, free of
// widgets: what the item's construction adjusts, which fields loading hides
// or shows, and the codes its fault-location list leaves out.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <map>

class CFe_base;
class CStoerung;

// What the rules ask of the item's fault and settings.
struct SFehlerortLage {
    unsigned kundenversion = 0;
    // The catalogue's customer version.
    unsigned katalog_kundenversion = 0;
    // 0 low, 1 medium, 2 high voltage.
    int spannungsebene = 1;
    bool schaltversager = false;
    bool modus_i = false;
    // The network rules from 2020 hold (CSt_base::ist_schema_2020).
    bool netzregel_2020 = true;
    // The value of VDN network key 8 of the real network record is 1.
    bool netzwert_8_ist_1 = false;
};

// The situation of a fault under the current settings.
SFehlerortLage gib_fehlerort_lage(const CStoerung& stoerung);

// The adjustments made when the item is built.
struct SFehlerortAufbau {
    // Untranslated texts in the context "CFehlerorteItemB"; null: unchanged.
    const char* knopftext = nullptr;
    const char* knopftooltip = nullptr;
    // Object names of the widgets hidden.
    QStringList verborgen;
    // The equipment button chooses a station (customer version 5).
    bool stationsauswahl = false;
    // The closing line gets a background colour (customer version 24).
    bool farbige_abschlusslinie = false;
};

SFehlerortAufbau gib_fehlerort_aufbau(unsigned kundenversion);

// What loading a record does to the item's fields.
struct SFehlerortAnsicht {
    // Object name -> visible, for the fields loading hides or shows.
    std::map<QString, bool> sichtbar;
    // The cause list is marked as outside the FNN format.
    bool ursache_nicht_vdn = false;
    // The fault-location list first gets the catalogue "Fehlerort_A".
    bool fehlerort_katalog_a = false;
    // The cable type is shown and kept in fnetzgrp (customer version 43).
    bool kabeltyp = false;
    // The line type and length are shown (customer version 1).
    bool leitung = false;
    // The EDFS code is shown when the code derives none (customer version 33).
    bool edfs = false;
    // The equipment button reads "Station/Leitung" (customer version 41,
    // medium voltage).
    bool station_leitung = false;
};

SFehlerortAnsicht gib_fehlerort_ansicht(const SFehlerortLage& lage);

// The beginnings of the codes the fault-location list leaves out.
QStringList gib_fehlerort_ausschluesse(const SFehlerortLage& lage);

// The record's code records no damage: "000", "900" or a damage-free code
// of the fault's year (the rules from 2020 for report years from 2020).
// The container then answers the damage question with "Nein".
bool ist_schadenfrei(const CFe_base& fehlerort, const CStoerung& stoerung);
