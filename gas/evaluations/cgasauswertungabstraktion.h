// The table model of a gas evaluation (the shared one; gas evaluations are
// computed in the desktop).
#pragma once

#include "evaluations/cbasisauswertungabstraktion.h"

class CGasAuswertungAbstraktion : public CBasisAuswertungAbstraktion {
    Q_OBJECT
public:
    CGasAuswertungAbstraktion();
    ~CGasAuswertungAbstraktion() override;
};
