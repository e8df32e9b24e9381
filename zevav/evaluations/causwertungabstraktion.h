// The table model of an electricity evaluation (the shared one unchanged).
#pragma once

#include "evaluations/cbasisauswertungabstraktion.h"

class CAuswertungAbstraktion : public CBasisAuswertungAbstraktion {
    Q_OBJECT
public:
    CAuswertungAbstraktion();
    ~CAuswertungAbstraktion() override;

    // The model from an evaluation computed in this process (the web
    // evaluation inside the server).
    using CBasisAuswertungAbstraktion::uebernimm_ergebnis;
};
