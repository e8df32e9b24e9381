// The electricity wizard of the automatic evaluations: report years and
// operators from the networks in memory, and the check of the data basis
// (operator numbers, fault filters, faulty faults).
#pragma once

#include "evaluations/auto/cbasisautoauswertwiz.h"

class CAutoAuswertWiz : public CBasisAutoAuswertWiz {
    Q_OBJECT
public:
    CAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAutoAuswertWiz() override;

    void pruefe_datenbasis() override;
    void fuelle_netzbetreiber() override;
};
