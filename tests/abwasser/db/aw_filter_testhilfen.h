// The sewage fault and network filter settings of a test: the defaults
// before and after each test.
#pragma once

#include "abwasser/db/aw_filtereinstellungen.h"

namespace orvesta::test {

inline void setze_aw_filter_zurueck()
{
    setze_aw_stoerungsfilter_aktiv(true);
    setze_aw_stoerungsfilter_auswahlart(0);
    setze_aw_stoerungsfilter_monate(3);
    setze_aw_stoerungsfilter_zukuenftige(true);
    setze_aw_stoerungsfilter_von(CZeitVDN(1, 1, 2008, 0, 0, 0, 0));
    setze_aw_stoerungsfilter_bis(CZeitVDN(1, 1, 2008, 0, 0, 0, 0));
    setze_aw_netzfilter_aktiv(false);
    setze_aw_netzfilter_text(QString());
}

class CAWFilterZurueck {
public:
    CAWFilterZurueck() { setze_aw_filter_zurueck(); }
    ~CAWFilterZurueck() { setze_aw_filter_zurueck(); }
    CAWFilterZurueck(const CAWFilterZurueck&) = delete;
    CAWFilterZurueck& operator=(const CAWFilterZurueck&) = delete;
};

}  // namespace orvesta::test
