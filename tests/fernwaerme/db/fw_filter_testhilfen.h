// The district-heating fault and network filter settings of a test: the
// defaults before and after each test.
#pragma once

#include "fernwaerme/db/fw_filtereinstellungen.h"

namespace orvesta::test {

inline void setze_fw_filter_zurueck()
{
    setze_fw_filter_aktiv(true);
    setze_fw_filter_auswahlart(0);
    setze_fw_filter_monate(3);
    setze_fw_filter_zukuenftige(true);
    setze_fw_filter_zeit_von(QStringLiteral("01.01.2008 00:00:00"));
    setze_fw_filter_zeit_bis(QStringLiteral("01.01.2008 00:00:00"));
    setze_fw_netzfilter_aktiv(false);
    setze_fw_netzfilter_netze(QString());
}

class CFWFilterZurueck {
public:
    CFWFilterZurueck() { setze_fw_filter_zurueck(); }
    ~CFWFilterZurueck() { setze_fw_filter_zurueck(); }
    CFWFilterZurueck(const CFWFilterZurueck&) = delete;
    CFWFilterZurueck& operator=(const CFWFilterZurueck&) = delete;
};

}  // namespace orvesta::test
