// The district-heating wizard of the automatic evaluations: report years and
// operators from the networks in memory and the check that no fault of the
// chosen year is marked faulty.
#pragma once

#include "sektor/csektorautoauswertwiz.h"

class CFWAutoAuswertWiz : public CSektorAutoAuswertWiz {
    Q_OBJECT
public:
    // The modal flag is not used.
    CFWAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWAutoAuswertWiz() override;

protected:
    std::set<int> gib_netzjahre() override;
    bool hat_fehlerhafte_stoerung(int jahr) override;
    std::set<CQString> gib_betreiber_des_jahres(int jahr) override;
    CQString gib_betreibername(const CQString& evu) override;
    CQString gib_zuletzt_verwendet() override;
};
