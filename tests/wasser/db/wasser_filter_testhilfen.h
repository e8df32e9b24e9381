// The water fault and network filter settings of a test: the defaults
// before and after each test.
#pragma once

#include "wasser/db/wasser_filtereinstellungen.h"

namespace orvesta::test {

inline void setze_wasserfilter_zurueck()
{
    setze_wasserfilter_aktiv(true);
    setze_wasserfilter_auswahlart(0);
    setze_wasserfilter_monate(3);
    setze_wasserfilter_zukuenftige(true);
    setze_wasserfilter_von(QStringLiteral("01.01.2008 00:00:00"));
    setze_wasserfilter_bis(QStringLiteral("01.01.2008 00:00:00"));
    setze_wassernetzfilter_aktiv(false);
    setze_wassernetzfilter_netze(QString());
}

class CWasserFilterZurueck {
public:
    CWasserFilterZurueck() { setze_wasserfilter_zurueck(); }
    ~CWasserFilterZurueck() { setze_wasserfilter_zurueck(); }
    CWasserFilterZurueck(const CWasserFilterZurueck&) = delete;
    CWasserFilterZurueck& operator=(const CWasserFilterZurueck&) = delete;
};

}  // namespace orvesta::test
