// The table model of the water evaluations: the shared one.
#pragma once

#include "evaluations/cbasisauswertungabstraktion.h"

class CWasserAuswertungAbstraktion : public CBasisAuswertungAbstraktion {
    Q_OBJECT
public:
    CWasserAuswertungAbstraktion();
    ~CWasserAuswertungAbstraktion() override;
};
