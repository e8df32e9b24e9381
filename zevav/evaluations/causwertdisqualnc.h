// DISQUAL per customer centre (evaluation number 37): for one report year
// Hu, Qu and Tu per customer centre, for low- and medium-voltage faults
// together, with the counted stages and faults and the centre's master
// data. A fault belongs to a centre when the service text of its
// deployment equals the centre's name. The low-voltage faults' stages form
// a part weighted by interrupted customers, the medium-voltage faults' a
// part weighted by interrupted power; Hu and Qu add the parts, Tu = Qu / Hu.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

class CAuswertDisqualNC : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 37;

    explicit CAuswertDisqualNC(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqualNC() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_spaltenueberschrift(int i) { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_spaltenueberschrift_alle(int i) { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_spaltenueberschrift_alle(i); }
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool ist_summierbar(int) override { return true; }
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    int ftabellenbasis = 500;
    int fstatusbasis = 5001;
};
