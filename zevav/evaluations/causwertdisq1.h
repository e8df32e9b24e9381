// DISQUAL by cause and fault location (evaluation number 8): one DISQUAL
// quantity (Tu, Hu, Qu, Tw, counts, rated-power sums) of the interruptions
// per combination of the variation dimensions and cause group (with the
// rows "VU gesamt" and "Sto. Störung Gesamt"), per kind of fault location.
// All working lists of a run (admitted networks, selected faults) are
// locals of the run.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/disqual_regional.h"

#include <vector>

class CGGDatensatz;
class CSt_base;

class CAuswertDisq1 : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 8;

    enum EGroesse { TU, HU, QU, TW, ANZAHL, ANZAHL_BEZOGEN, ANZAHL_NETZ, ANZAHL_DISQUAL, SR_NETZ, SR_STOERUNGEN };

    explicit CAuswertDisq1(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisq1() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // The base's row with the cause-group text in its column.
    void fuelle_zeile() override;

    // The quantity over the faults F of a row with the row's networks: low
    // voltage customer-based, otherwise power-based; 99999999 for a value
    // that cannot be formed. Tu is Qu over Hu (minutes per interruption).
    static double berechne_groesse(EGroesse groesse, bool niederspannung, const std::vector<CGGDatensatz*>& netze,
                                   const std::vector<CSt_base*>& stoerungen,
                                   const disqual_regional::SZeitfenster& fenster, int methode, int dauerklasse);
    // The cause is stochastic: 54, or not a planned switching.
    static bool ist_stochastisch(int anlass);

    EGroesse fgroesse = TU;
    int fdauerklasse = 4;
    int fhg_regel = 1;
    int fmethode = 0;
    bool fnur_erster_fe = true;
    bool fseq = false;

private:
    void lies_einstellungen();
};
