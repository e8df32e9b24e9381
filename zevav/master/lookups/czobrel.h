// The parts of the structured fault report that the control-room quick
// entry of customer version 25 keeps in a fault's remark, read back by their
// headings: place, up to three tripped circuit breakers, remedy and report.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <memory>

class CStoerung;

struct CStoerungsberichtTeile {
    CQString ort_stoerung;
    CQString stoerungsbehebung;
    CQString stoerungsbericht;
    CQString anlage[3];
    CQString abzweig[3];
    int32_t anzahl[3] = {0, 0, 0};
};

class Czobrel : public CObjekt {
public:
    ORV_KLASSE

    // The parts of the fault's remark; what is missing is empty or 0.
    static std::unique_ptr<CStoerungsberichtTeile> lese_stoerungsbericht(const CStoerung& stoerung);
    // The same for a remark text.
    static std::unique_ptr<CStoerungsberichtTeile> lese_stoerungsbericht(const QString& bemerkung);
};
