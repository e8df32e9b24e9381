// The gas fault and net filter settings of a test: the defaults before and
// after each test.
#pragma once

#include "gas/db/gas_filtereinstellungen.h"

namespace orvesta::test {

inline void setze_gas_filter_zurueck()
{
    setze_stoerungsfilter_aktiv(true);
    setze_stoerungsfilter_auswahlart(0);
    setze_stoerungsfilter_monate(3);
    setze_stoerungsfilter_zukuenftige(true);
    setze_stoerungsfilter_von("01.01.2008 00:00:00");
    setze_stoerungsfilter_bis("01.01.2008 00:00:00");
    setze_gas_netzfilter_aktiv(false);
    setze_gas_netzfilter_typ(0);
    setze_gas_netzfilter_netztext(QString());
    setze_gas_netzfilter_jahrtext(QString());
}

class CGasFilterZurueck {
public:
    CGasFilterZurueck() { setze_gas_filter_zurueck(); }
    ~CGasFilterZurueck() { setze_gas_filter_zurueck(); }
    CGasFilterZurueck(const CGasFilterZurueck&) = delete;
    CGasFilterZurueck& operator=(const CGasFilterZurueck&) = delete;
};

}  // namespace orvesta::test
