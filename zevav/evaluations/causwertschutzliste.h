// The protection-operation list (evaluation number 38): one row per
// protection record of every loaded fault that has a network record and
// passes the selection and the search and time filters. The columns are
// fault and network data of the catalogue and the columns of the
// protection table (id = 500 + column enumerator). Every record of a fault
// gives a row, in the order of the running numbers (records with equal
// numbers in the fault's order).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <vector>

class CDBTabelle;
class CSchutz;
class CStoerung;

class CAuswertSchutzliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 38;
    static constexpr int SCHUTZ_OFFSET = 500;

    explicit CAuswertSchutzliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertSchutzliste() override;

    // The run; false when cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Heading of a column id: the stored one, the catalogue's below 500,
    // the protection table's display name above.
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    // Cell of a protection column id for the record.
    QVariant gib_schutzzelle(int32_t id, const CSchutz& schutz, const CDBTabelle* tabelle) const;
    // Cell of a catalogue column id for the fault and the row key.
    QVariant gib_stoerungszelle(int32_t id, const CStoerung& stoerung, const CASchluessel& zeile) const;
    // The fault of a row of the result table; null when none matches.
    CStoerung* suche_stoerung_zeile(int zeile);

    int schutz_offset = SCHUTZ_OFFSET;
};
