// The damages evaluation (evaluation number 35): the numbers of damaged
// items per damage code of the catalogue "VDN-Schaden", summed over the
// fault locations of the faults that take part, one row per combination of
// the active variations (year, period, operator, voltage, cause,
// construction year).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <string>

class CAuswertSchaeden : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 35;
    // Column id of damage code n: ERSTE_CODESPALTE + n.
    static constexpr int ERSTE_CODESPALTE = 500;

    explicit CAuswertSchaeden(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertSchaeden() override;

    // The run; false when cancelled (rows found so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    bool ist_summierbar(int i) override;
    void fuelle_zeile() override;

    // The three-digit code text of a code column id ("001" for 501).
    static std::string gib_codetext(int spalte);

private:
    CQString ueberschrift(int id);
};
