// The BNetzA network view (evaluation number 25): one row per report year,
// BNetzA network identifier and voltage level (or group) with the reported
// master figures, the number of interruption records and Qu.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/bna_ansichten.h"

#include <cstdint>

class CBNANetz;

class CAuswertBNANetz : public CBNAAnsicht {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 25;

    explicit CAuswertBNANetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertBNANetz() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }
    // Rows of one network identifier (a network with the valid flag).
    void werte_bna_netz_aus(CBNANetz& net);
    bool nimmt_netz(const CBNANetz& net) override;
    void werte_netz_aus(CBNANetz& net) override { werte_bna_netz_aus(net); }

    // Heading of own column 5001 to 5009; empty for another id.
    CQString gib_eigenen_spaltentitel(int32_t id) override;
    // Type of shown column i: 0 outside; catalogue ids the catalogue's;
    // own ids: counts 0, figures and Qu the BNetzA decimals, else -1.
    int gib_aktives_format(int i) override;
    int gib_spaltentyp_id(int32_t id);
    CQString gib_ergall_schluessel(int i) { return gib_netzstatistik_schluessel(i); }
    CQString gib_ergebnisvariable(int i) override { return gib_ergall_schluessel(i); }
    // Summed: only with the totals on; catalogue ids by the catalogue,
    // own ids always.
    bool ist_summierbar(int i) override;

    // Row action "Maske": looks up the row's network; the signal when it
    // is not found.
    void zeige_maske_zeile(int zeile);
    bool bietet_maske() { return true; }
    void zeige_maske(int zeile) override { zeige_maske_zeile(zeile); }
    bool mit_maske() override { return bietet_maske(); }

    // Key columns 1 operator, 2 year, 3/4 voltage, 5 network number, 9/31
    // the identifier; then the values.
    bool baue_zeile() override;

    // ---- members ----
    bool fmit_anzahl = false;
    bool fmit_qu = false;
    bool fmit_netzbetreiber = false;
    bool fmit_netznummer = false;
};
