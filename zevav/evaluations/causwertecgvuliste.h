// The Austrian regulator's interruption list (evaluation number 30, "VUV
// VU-Liste"): one row per counted interruption stage of the faults of the
// operators reporting under the Austrian scheme, with begin, duration, the
// regulator's cause category, affected stations, network users and
// customers, interrupted power, remarks and the origin of feedback.
#pragma once

#include "zevav/evaluations/causwertecg.h"

#include <QVariant>

#include <cstdint>
#include <vector>

struct CECG_VUZeile;

class CAuswertECGVUListe : public CAuswertECG {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 30;

    explicit CAuswertECGVUListe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertECGVUListe() override;

    // The run; false when cancelled.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // The cell of an entry in a column type; the empty text for types
    // without one.
    static QVariant gib_zellwert(const CECG_VUZeile& eintrag, int32_t typ);
    // Text of an origin code 0..3; empty for any other.
    static CQString gib_herkunftstext(int32_t herkunft);

    CQString gib_eigener_titel(int32_t typ) override;
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int) override { return false; }
    // The evaluation's name alone.
    CQString gib_titel() override;
    void fuelle_zeile() override;
    // Opens the row's fault; the signal when it is not loaded.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    bool fseq = false;
};
