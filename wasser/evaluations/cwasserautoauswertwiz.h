// The water wizard of the automatic evaluations: report years and operators
// from the networks in memory and the check that no DVGW-relevant fault of
// the chosen year is marked faulty.
#pragma once

#include "sektor/csektorautoauswertwiz.h"

class CWasserAutoAuswertWiz : public CSektorAutoAuswertWiz {
    Q_OBJECT
public:
    // The mode number is not used.
    CWasserAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), int modus = 1,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserAutoAuswertWiz() override;

protected:
    std::set<int> gib_netzjahre() override;
    bool hat_fehlerhafte_stoerung(int jahr) override;
    std::set<CQString> gib_betreiber_des_jahres(int jahr) override;
    CQString gib_betreibername(const CQString& evu) override;
    CQString gib_zuletzt_verwendet() override;
};
