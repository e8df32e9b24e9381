// Customer version 24: the station, feeder and installation-place lookups
// of the fault entry form, read from the GIS tables ORVESTA_STATIONEN and
// ORVESTA_ABGANG of the electricity database, the pickers that write the
// choice (with its GIS feature id) into the fault, the reactions to the
// key fields, and the fault's stored municipalities.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QPair>

#include <functional>

class CStoerung;
struct SStationsfelder;

// The customer-24 pages as the station fields drive them; the pages made
// through the form's page hooks implement them.
class CHuvantoMailseite {
public:
    virtual ~CHuvantoMailseite() = default;
    // Empties the municipality table.
    virtual void loesche_gemeinden() = 0;
    // Shows the network district of the current station again.
    virtual void aktualisiere_bezirk() = 0;
};
class CHuvantoFehlerorte {
public:
    virtual ~CHuvantoFehlerorte() = default;
    // Each customer fault-location item refreshes its station fields.
    virtual void aktualisiere_station() = 0;
};

// Process-wide lists of (key, value); the value's sections are joined by
// tabs.
struct SHuvantoListen {
    // Substations and switching houses: number; municipality, name,
    // district, feature id.
    QList<QPair<QString, QString>> stationen;
    // Substations only, the same sections.
    QList<QPair<QString, QString>> umspannwerke;
    // Feeders: number; name, station number, station name, group, feature
    // id.
    QList<QPair<QString, QString>> abzweige;
};
SHuvantoListen& gib_huvanto_listen();

// Mode 0 stations, 3 substations, 1 feeders of the station number text,
// 2 feeders of the installation place with the feature id text; feeders of
// the voltage group spgruppe only. Empty on success, else the error text.
CQString lese_zus_daten_huvanto(int modus, const CQString& text, int spgruppe);

// The fault has a database record (its municipalities can be stored).
bool hat_datenbank_id(const CStoerung& stoerung);

// Pickers. fehlerorte_aktualisieren: the fault-location page's customer
// items refresh their station fields (medium voltage).
void huvanto_uw_waehlen(CStoerung& stoerung, const SStationsfelder& felder,
                        const std::function<void()>& fehlerorte_aktualisieren);
void huvanto_abzweig_waehlen(CStoerung& stoerung, const SStationsfelder& felder, int spgruppe);
// Takes the installation place chosen in the installation-place list.
void huvanto_einbauort_uebernehmen(CStoerung& stoerung, const SStationsfelder& felder,
                                   const QString& nummer, const QString& name,
                                   const QString& fid);

// The station number field changed: cleared, it clears the station. True
// when the fault's stored municipalities no longer fit and are to be
// removed when the fault is saved.
bool huvanto_uw_text(CStoerung& stoerung, const SStationsfelder& felder);
// The feeder number field changed: cleared, it clears the feeder.
void huvanto_leitung_text(CStoerung& stoerung, const SStationsfelder& felder);

// Deletes the rows of ORVESTA_STOERUNGSGEMEINDEN of the fault id (and of
// that municipality when one is named) in the electricity database; false
// after a reported SQL error or without a database.
bool entferne_stoerungsgemeinde(int stoerungsid, const CQString& gemeinde);
