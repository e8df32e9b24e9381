// Outage kind by fault location (evaluation number 6): the fault locations
// of the faults outside capture scheme A counted per outage kind (rows)
// and per kind of equipment at the location (columns), as counts, per 100
// units of the network's equipment and as percentages of all locations.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <string>
#include <vector>

class CAuswertNetz;
class CFe_base;

class CAuswertArtFEort : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 6;

    explicit CAuswertArtFEort(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertArtFEort() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    // Customised heading, else the catalogue's; "???" outside the lists.
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    // Catalogue precision; 0 outside.
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    // Off while summing is off and for the network-value columns; else the
    // catalogue's flag.
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // The base's row with the outage-kind text in its column.
    void fuelle_zeile() override;
    // While the related columns are filled: the figure of the run's network
    // statistics; otherwise the networks in memory.
    double gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert) override;

    // Row (upar3) of a location's outage-kind code; -1 when the location
    // is not counted.
    static int gib_ausfallart_zeile(const std::string& code, bool nur_erster);

private:
    // Adds the location's counts into its row; false when it has no row.
    bool zaehle_ort(const CASchluessel& schluessel, uint64_t basis, CFe_base& ort, bool geplant, bool seq,
                    bool nur_erster);
    void vervollstaendige_seq(bool nur_erster);

    bool fnur_erster_fe = true;
    int fhg_regel = 1;
    bool fseq = false;
    // The run's network statistics while the related columns are filled.
    CAuswertNetz* fnetzauswertung = nullptr;
};
