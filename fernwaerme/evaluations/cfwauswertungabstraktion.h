// The table model of the district-heating evaluations: the shared one.
#pragma once

#include "evaluations/cbasisauswertungabstraktion.h"

class CFWAuswertungAbstraktion : public CBasisAuswertungAbstraktion {
    Q_OBJECT
public:
    CFWAuswertungAbstraktion();
    ~CFWAuswertungAbstraktion() override;
};
