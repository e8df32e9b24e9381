// The Austrian regulator's network data (evaluation number 29): per report
// year and operator one row per line of the regulator's table (35 lines):
// network users with their component counts, substations and transformer
// stations, transformer capacity per transformation, user power and energy
// per voltage level.
#pragma once

#include "zevav/evaluations/causwertecg.h"

#include <QVariant>

#include <cstdint>
#include <vector>

struct CECG_Strukturdaten;

class CAuswertECGNetz : public CAuswertECG {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 29;
    static constexpr int ANZAHL_ZEILEN = 35;
    // Variable column of the line label.
    static constexpr int SPALTE_ZEILE = 30;

    explicit CAuswertECGNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertECGNetz() override;

    // The run; false when cancelled.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // Label of a line 0..34; empty outside.
    static CQString gib_zeilentext(int zeile);
    // Value of a line from the operator's totals; the component list of
    // lines 0..2 in komponenten (empty for the others). 99999999 outside.
    static double gib_zeilenwert(const CECG_Strukturdaten& daten, int zeile, std::vector<int32_t>& komponenten);
    // Value column of a line: offset 0..4 from the first own type.
    static int gib_zeilenspalte(int zeile);

    CQString gib_eigener_titel(int32_t typ) override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    // No voltage choice and no variations in the window.
    bool ohne_spannungsgruppe() override { return true; }
    bool zeige_variationen() override { return false; }
    void fuelle_zeile() override;

    bool fseq = false;
};
