// The district-heating wizard of the automatic evaluations: report years and
// operators from the networks in memory and the check that no fault of the
// chosen year is marked faulty.
#pragma once

#include "evaluations/auto/cbasisautoauswertwiz.h"

class CFWAutoAuswertWiz : public CBasisAutoAuswertWiz {
    Q_OBJECT
public:
    // The modal flag is not used.
    CFWAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWAutoAuswertWiz() override;

    // "Prüfen": no fault of the chosen year's networks may have failed its
    // check.
    void pruefe_datenbasis() override;
    // The operators of the chosen year as "text name", then "Alle".
    void fuelle_netzbetreiber() override;
};
