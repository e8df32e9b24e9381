// The report list (evaluation number 23): the loaded faults not yet linked
// to a network record, one row per year and fault number, with the report
// fields of the fault table (who took the report, when, the caller's name,
// address and telephone, the fault address ...) and a few administrative
// columns. In a server run a fault is listed only when the session may read
// the network its key names.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <vector>

class CDBTabelle;
class CStoerung;

class CAuswertMeldliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 23;
    static constexpr int FFELD_OFFSET = 500;
    static constexpr int FSTATUS_START = 5001;

    explicit CAuswertMeldliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertMeldliste() override;

    // The run; false when cancelled (rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    CQString gib_titel() override;

    // The fault-table enumerators offered, in offer order.
    static const std::vector<unsigned>& gib_meldungsfelder();
    // Heading of a column id; heading of a status kind ("FNN-Status" ...).
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_eigener_titel(int32_t id);
    // The configuration key of a mode (any other than 1 and 2: mode 0's).
    static CQString gib_konfigurationsschluessel(int modus);
    // The fault-number text of the row key.
    static CQString gib_stoerungsnummer_text(const CStoerung& stoerung);
    // The fault of a row of the result table; null when none matches.
    CStoerung* suche_stoerung_zeile(int zeile);
    // In a server run: the session may read the network the fault's key
    // names (its linked network, else the loaded network of the key).
    static bool darf_meldung_lesen(const CStoerung& stoerung);

    int ffeld_offset = FFELD_OFFSET;
    int fstatus_start = FSTATUS_START;

private:
    std::vector<QVariant> baue_zellen(const CStoerung& stoerung, const CDBTabelle* tabelle);
};
