// Customer version 6: the station, line and feeder lookups of the fault
// entry form, read from the customer's tables in the control-system (NLS)
// database, and the pickers that write the choice into the fault.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <set>

class CStoerung;
struct SStationsfelder;

// Process-wide lists, shared by all forms.
struct SSuldrakListen {
    // (name, name) of the distinct substations, ascending.
    QList<QPair<QString, QString>> stationen;
    std::set<QString> stationsmenge;
    // Feeders of one substation.
    QStringList abzweige;
    // (key, name)
    QList<QPair<QString, QString>> leitungen;
    QList<QPair<QString, QString>> trafostationen;
};
SSuldrakListen& gib_suldrak_listen();

// Fills the list of the mode: 0 stations, 1 lines, 2 station set, 3 feeders
// of the substation named by text, 4 transformer stations whose key begins
// with text (all for an empty text). Empty on success, else the error text.
CQString lese_zus_daten_suldrak(int modus, const CQString& text);

// Empty when the table prefix "/NLS_Database/DB-Schemaname" and the table
// name give a plain or dotted SQL name, else the refusal.
CQString pruefe_tabellenvorsilbe(const QString& vorsilbe, const QString& tabelle);

// The pickers (high voltage: substation and line; medium voltage:
// substation and feeder; low voltage: transformer station).
void suldrak_uw_waehlen(CStoerung& stoerung, const SStationsfelder& felder);
void suldrak_leitung_waehlen(CStoerung& stoerung, const SStationsfelder& felder);
void suldrak_uwabzw_waehlen(CStoerung& stoerung, const SStationsfelder& felder);
void suldrak_abzweig_waehlen(CStoerung& stoerung, const SStationsfelder& felder);
void suldrak_trafostation_waehlen(CStoerung& stoerung, const SStationsfelder& felder);
