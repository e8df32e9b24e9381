// The voltage-dip list (evaluation number 43): one row per voltage dip of
// every loaded fault with a network record that passes the selection and
// the filters, with fault, network and voltage-dip columns; the row action
// opens the row's fault.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>

class CDBTabelle;
class CSpannungseinbruch;
class CStoerung;

class CAuswertSpgEinbruchliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 43;
    static constexpr int FFELD_OFFSET = 500;

    explicit CAuswertSpgEinbruchliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertSpgEinbruchliste() override;

    // The run; false when cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Heading of a column id: the stored one, the catalogue's below 500,
    // else the voltage-dip table's screen text (empty without it).
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    // Cell of a voltage-dip column by its type in the description.
    static QVariant gib_einbruchszelle(const CSpannungseinbruch& einbruch, unsigned spalte,
                                       const CDBTabelle* tabelle);
    // The loaded fault of a result row, or null.
    CStoerung* suche_stoerung_zeile(int zeile);

    int ffeld_offset = FFELD_OFFSET;
};
