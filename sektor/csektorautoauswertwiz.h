// The wizard of the automatic evaluations of a sector built on the sector
// template: report years and operators from the sector's networks in memory,
// the check that no fault of the chosen year's networks failed its check.
// The sector gives its data through the four operations below.
#pragma once

#include "evaluations/auto/cbasisautoauswertwiz.h"

#include <set>

class CSektorAutoAuswertWiz : public CBasisAutoAuswertWiz {
    Q_OBJECT
public:
    // sparte: the sector selector ("abwasser", "fernwaerme").
    CSektorAutoAuswertWiz(QWidget* eltern, Qt::WindowFlags flags, const CQString& sparte);
    ~CSektorAutoAuswertWiz() override;

    // "Prüfen": no fault of the chosen year's networks may have failed its
    // check; a year that is no number passes nothing.
    void pruefe_datenbasis() override;
    // The operators of the chosen year as "text name", then "Alle"; the one
    // last used (or "Alle" for the customer versions 9 and 79) chosen.
    void fuelle_netzbetreiber() override;

protected:
    // Call from the sector's constructor: the customer version's preset
    // and the report years of the networks.
    void richte_jahre_ein();

    virtual std::set<int> gib_netzjahre() = 0;
    // Whether a fault of a network of the year failed its check.
    virtual bool hat_fehlerhafte_stoerung(int jahr) = 0;
    // The operator texts of the networks whose key year is jahr.
    virtual std::set<CQString> gib_betreiber_des_jahres(int jahr) = 0;
    virtual CQString gib_betreibername(const CQString& evu) = 0;
    // The operator last used ("/Orvesta/<sector>/evu_zuletzt_verwendet").
    virtual CQString gib_zuletzt_verwendet() = 0;
};
