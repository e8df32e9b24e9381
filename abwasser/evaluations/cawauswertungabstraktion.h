// The table model of the sewage evaluations: the shared one.
#pragma once

#include "evaluations/cbasisauswertungabstraktion.h"

class CAWAuswertungAbstraktion : public CBasisAuswertungAbstraktion {
    Q_OBJECT
public:
    CAWAuswertungAbstraktion();
    ~CAWAuswertungAbstraktion() override;
};
