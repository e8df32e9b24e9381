// DISQUAL per earth-fault area (evaluation number 22): for one report year
// Hu, Qu and Tu of the medium-voltage network per area, weighted by the
// interrupted rated power and related to the area's transformer power,
// with the counted stages and faults and the area's master data. A stage
// belongs to an area when its station text equals the area's designation.
// Without "SEQ" the last row is the total of all areas, its figures formed
// from the summed quantities.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/disqual_regional.h"

#include <cstdint>
#include <map>
#include <vector>

class CAuswertDisqualEGebiet : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 22;

    explicit CAuswertDisqualEGebiet(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqualEGebiet() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    // Heading of active column i / of column i of ergall; "???" outside.
    CQString gib_spaltenueberschrift(int i) { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_spaltenueberschrift_alle(int i) { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_spaltenueberschrift_alle(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool ist_summierbar(int) override { return true; }
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // The figures of a row from its stages and areas (also of the total).
    static disqual_regional::SDisqualWerte berechne_zeile(const std::vector<const CVu_base*>& stufen,
                                                        const std::vector<disqual_regional::SRegionalsatz>& gebiete,
                                                        const disqual_regional::SZeitfenster& fenster,
                                                        const disqual_regional::SDisqualModi& modi);

private:
    // One row: its areas and stages, and its figures.
    struct SZeile {
        std::vector<disqual_regional::SRegionalsatz> gebiete;
        std::vector<const CVu_base*> stufen;
        disqual_regional::SDisqualWerte werte;
    };
    bool nimmt_stufe(const CVu_base& stufe, const disqual_regional::SDisqualModi& modi, bool suche_aktiv);
    std::vector<QVariant> bilde_werte(const SZeile& zeile, const disqual_regional::SDisqualModi& modi,
                                      bool summe) const;
};
