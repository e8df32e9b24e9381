// Fault statistics 1 (evaluation number 2): faults per key group, split by
// the kind of their first fault location and by interruption and trip,
// related to the circuit length of the group ("bez.": per 100 km).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>

class CAuswertStoe1 : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 2;

    explicit CAuswertStoe1(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoe1() override;

    // The run; false when cancelled (the rows counted so far stay in erg).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // Headings: the stored heading of (method, type), else the catalogue's;
    // "???" out of range.
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    // Decimals of the i-th active type; 0 out of range.
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    // The catalogue's sum marker while the sums are on; false out of range.
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // Case stoerungen of the request.
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    // Related ("bez.") types: counts per 100 km of circuit length.
    static bool ist_bezogene_spalte(int typ);

    // ---- members, set afresh by every run ----
    // Force majeure: 1 all, 0 without, 9 only, 2/3/4 only that code.
    int32_t fereignisfilter = 1;
    bool fsuchfilter = false;
    // Planned interruptions: 99999999 none, 48 only planned, 0 only others.
    int32_t fgvu_filter = NICHT_GESETZT;
};
