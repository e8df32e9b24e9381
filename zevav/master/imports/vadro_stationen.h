// Substations, circuits, earth-fault areas and stations of one customer
// centre from the customer's transformer tables (medium voltage: table
// edbt_vadro_ms_trafo, other levels: edbt_vadro_hs_trafo), named through the
// electricity table description. Class-level operations on process-wide
// lists; every compared value is bound, a failing query is reported and
// gives the empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <map>
#include <ostream>

// Place data of a station: postcode, municipality key, municipality.
struct CStationsgemeinde {
    CQString fplz;
    CQString fgemeindeschluessel;
    CQString fgemeinde;
};

class CCBaseLog;

class CVadro_stationen : public CObjekt {
public:
    ORV_KLASSE

    void ausgabe(std::ostream& os) const override { (void)os; }

    // Loads the substation map of the customer centre (service-group id)
    // for the level; nothing for -1 or when that map is loaded already.
    // Empty on success, else "lese_daten: Fehler beim Zugriff auf
    // Trafodaten" (the map stays empty and unloaded).
    static CQString lese_daten(int kundencenter_id, bool mittelspannung);
    static bool ist_geladen(int kundencenter_id, bool mittelspannung);
    // Empty the map of the level and forget the last substations asked for.
    static void loesche_ms_trafodaten();
    static void loesche_hs_trafodaten();
    // Id of the centre whose map is loaded, -1 for none; the imports set it
    // back to -1 so that the next lese_daten reads again.
    static int& ms_geladen();
    static int& hs_geladen();
    // Name of the centre whose map lese_daten read last.
    static const CQString& gib_kundencenter();

    // Substation code to name, by code.
    static const std::map<QString, QString>& gib_uw_tabelle_ms();
    static const std::map<QString, QString>& gib_uw_tabelle();
    // The name of the code; empty when it is not in the map of the level.
    static CQString gib_uw_zu_kennung(const CQString& kennung, bool mittelspannung);
    // The first code (in code order) whose name equals the name exactly.
    static CQString gib_kennung_zu_uw(const CQString& uw, bool mittelspannung);

    // The earth-fault areas of the substation in the centre, each once,
    // ascending; read again only for another substation.
    static const QStringList& gib_egebiet_liste(const CQString& uw);
    // Pairs (circuit, voltage) of the substation, each once, ascending; read
    // again only for another substation or level.
    static const QList<QPair<QString, QString>>& gib_stkbez_liste(const CQString& uw, bool mittelspannung);
    // "station name<TAB>station number" of the substation and circuit, each
    // once, ascending; always empty for the other levels.
    static const QStringList& gib_stat_popliste(const CQString& uw, const CQString& skr, bool mittelspannung);
    // The transformers of substation code and circuit: an empty entry, then
    // the distinct lines ascending, each the row's values joined by TAB
    // (medium voltage: station name, number, power, station type,
    // transformer, type, municipality key, municipality, substation code,
    // area, voltage, circuit, customer name, number, branch and a closing
    // TAB; other levels: transformer, type, power, substation code,
    // voltage, circuit). Empty after a failed query.
    static const QStringList& gib_trafos(const CQString& uwkenn, const CQString& skr, bool mittelspannung);
    // Place data of the first medium-voltage row of the station number.
    static CStationsgemeinde gib_station_gemeinde(const CQString& tsnummer);
    // The substation of the circuit in the centre of the last lese_daten
    // (medium-voltage table); empty when none.
    static CQString gib_uwnam(const CQString& skr);
    // The first station name of the circuit in that centre; always empty
    // for the other levels.
    static CQString gib_stkabk(const CQString& skr, bool mittelspannung);
    // The station name is one of that centre's.
    static bool exist_stat(const CQString& tsname);
    // Staff of the area service, each once, ascending, empty names passed
    // over; an empty service gives the empty list without reading.
    static const QStringList& gib_mitarbeiter(const CQString& gservice);
    // Area services of the service group, ordered by name, duplicates
    // kept; an empty group gives the empty list without reading.
    static const QStringList& gib_gservice(const CQString& servicegrp);

    // The activities of ux_taetigkeit (id, taetigkeit, spg), once per run:
    // an empty entry, then the distinct activities whose spg holds "NS"
    // (low voltage) or "MS" (medium voltage), ascending. Empty on success,
    // else an error text (both lists stay empty and the next call reads
    // again).
    static CQString lese_taetigkeiten();
    static QStringList& ftaetigkeiten_ns();
    static QStringList& ftaetigkeiten_ms();

    // Transformer / station type to VDN relevance from ux_trafotyp /
    // ux_stationstyp (id, type, vdnrelevant: NULL is false, else true when
    // its text holds a "1"). Read only while the map is empty; empty on
    // success, else an error text (the map stays as it was).
    static CQString lese_trafotypen();
    static CQString lese_stationstypen();
    // Empties both type maps: the next read loads them again.
    static void vergiss_typen();
    static const std::map<CQString, bool>& gib_trafotypen();
    static const std::map<CQString, bool>& gib_stationstypen();
    // Only the loaded maps are asked; a type not in them is not relevant.
    static bool ist_trafotyp_vdnrelevant(const CQString& typ);
    static bool ist_stationstyp_vdnrelevant(const CQString& typ);

    // Jobs 18, 25, 27 and 19: the customer table replaced by the sheet
    // "stromkreise", "MStrafo", "HStrafo" or "kundencenter" of the
    // workbook (kept as it was when the import fails or is cancelled).
    static void ImpVadroStromkreis(CCBaseLog* log, CQString datei);
    static void ImpVadroMSTrafo(CCBaseLog* log, CQString datei);
    static void ImpVadroHSTrafo(CCBaseLog* log, CQString datei);
    static void ImpVadroMitarbeiter(CCBaseLog* log, CQString datei);
};
