// Reliability indices of customer version 23 (evaluation number 19): per
// network group MAIFI, SAIFI, SAIDI, CAIDI, ASIFI and ASIDI for the 1, 3
// and 5 minute thresholds between momentary and sustained interruptions,
// optionally by operator and service area.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGGDatensatz;
class CStoerung;
class CZeitVDN;

class CAuswertDisqTYVOK : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 19;

    explicit CAuswertDisqTYVOK(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqTYVOK() override;

    // The run; false when cancelled while the networks are admitted.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    // Variation cells (SEQ, operator, threshold text, area letter), then the
    // row's values; a cell without value is empty.
    void fuelle_zeile() override;

    // Threads the last run read the faults with; at most n threads (0: as
    // the machine has cores, up to 8). The figures do not depend on it.
    int gib_threadzahl() const { return fthreads; }
    void setze_hoechste_threadzahl(int n) { fhoechstens = n; }

    // Service-area letter of code 0 "I", 1 "S", 2 "C"; empty otherwise.
    static CQString gib_gebietstext(int32_t gebiet);

    // The indices of one row over its networks and selected faults.
    struct SKennzahlen {
        double maifi = 0.0;
        double saifi = 0.0;
        double saidi = 0.0;
        double caidi = 0.0;
        double asifi = 0.0;
        double asidi = 0.0;
    };
    // kurz/lang: duration rules (1..6) of momentary and sustained
    // interruptions; gebiet 99999999 all areas.
    static SKennzahlen berechne_kennzahlen(const std::vector<std::shared_ptr<CGGDatensatz>>& netze,
                                           const std::vector<CStoerung*>& stoerungen, const CZeitVDN& von,
                                           const CZeitVDN& bis, bool niederspannung, int kurz, int lang,
                                           int32_t gebiet);

private:
    int fthreads = 0;
    int fhoechstens = 0;
};
