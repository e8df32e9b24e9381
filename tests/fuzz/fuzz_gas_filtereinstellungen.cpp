// The stored texts of the gas filters: a net or year list ("12;2;") read as
// numbers, and a range bound read as a date-time; the input is split at its
// first line end into list text and bound text.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/db/gas_filtereinstellungen.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    const int ende = text.indexOf(QLatin1Char('\n'));
    const QString liste = ende < 0 ? text : text.left(ende);
    const QString grenze = ende < 0 ? QString() : text.mid(ende + 1);
    (void)lies_filterliste(liste);
    setze_gas_netzfilter_netztext(liste);
    (void)gib_gas_netzfilter_netze();
    setze_stoerungsfilter_auswahlart(1);
    setze_stoerungsfilter_von(grenze.toStdString());
    setze_stoerungsfilter_bis(grenze.toStdString());
    SStoerungsfilterZeitraum zeitraum;
    (void)gib_stoerungsfilter_zeitraum(QDate(2024, 3, 15), zeitraum);
    return 0;
}
