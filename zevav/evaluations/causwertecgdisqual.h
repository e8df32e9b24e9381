// The Austrian regulator's DISQUAL export (evaluation number 33, "VUV
// Disqual"): Tu, Hu and Qu of the medium-voltage networks per report year
// (and operator), voltage group or level and regulator cause category,
// computed from the regulator's network totals and interruption entries,
// weighted by network users, transformer power or stations.
#pragma once

#include "zevav/evaluations/causwertecg.h"

#include <QVariant>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CAuswertECGDisqual : public CAuswertECG {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 33;
    // Cause codes of the rows besides 701 to 706: all unplanned categories
    // and all categories.
    static constexpr int URSACHE_UNGEPLANT = 73;
    static constexpr int URSACHE_ALLE = 74;
    // Weighting bases.
    static constexpr int BASIS_KUNDEN = 122;
    static constexpr int BASIS_LEISTUNG = 123;
    static constexpr int BASIS_STATIONEN = 124;

    explicit CAuswertECGDisqual(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertECGDisqual() override;

    // The run; false when cancelled.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // Last part of a row's seq: the cause code, 707 for the unplanned and
    // 708 for all categories.
    static int gib_seq_ursache(int ursache);
    // Quotient of two sums; "no value" when the divisor is not above 0 or
    // either side has no value.
    static double gib_quotient(double dividend, double divisor);

    int gib_aktives_format(int i) override;
    void fuelle_zeile() override;

    bool fseq = true;
    int fraeursache = 706;
    // Duration class 0..6 and weighting basis of the run.
    int fdauerklasse = 0;
    int fbasis = BASIS_LEISTUNG;
};
