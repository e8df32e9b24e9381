// The station list (evaluation number 15): one row per station that the
// stages of the selected faults interrupt, within the row group of the key
// columns (year, period, operator, network, voltage level, station): how
// many faults cut it off and, on request, Tu, Hu and Qu. The row action
// opens the fault list restricted to the row's station.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CBasisAuswertKonf;
class CStoerung;
class CVersorgungsstufen;

class CAuswertStatliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 15;

    explicit CAuswertStatliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStatliste() override;

    // The run; false when cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    CQString gib_text_maske() override { return CQString(tr("Störungsliste")); }
    CQString gib_tipp_maske() override { return CQString(tr("Liste der Störungen dieser Station aufschalten")); }
    void zeige_maske(int zeile) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // The station key of a stage: customer version 17 the station text of
    // the control system, else the identifier, or the text without one.
    static CQString gib_stationsschluessel(const CVersorgungsstufen& stufe);
    // The station-text cell after merging: the old text extended by every
    // ","-separated part of the new one it does not hold as a whole part.
    static CQString vereine_stationstexte(const CQString& alt, const CQString& neu);

    // The fault list of a station as the row action opens it: the
    // configuration (method 1, this list's operator and voltage group,
    // station-filter mode) and what is set on the new list before it
    // starts: the search for the station key in the station column and the
    // date range of this list. The key never enters the configuration text.
    struct SStationsliste {
        std::unique_ptr<CBasisAuswertKonf> konfiguration;
        std::function<void(CAuswertungen*)> vorbereiten;
    };
    SStationsliste bilde_stationsliste(const CQString& station);

private:
    // Working sums of a row: contributions and their seconds.
    std::map<CASchluessel, std::pair<int64_t, int64_t>> fsummen;
};
