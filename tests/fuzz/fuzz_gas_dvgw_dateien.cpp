// The DVGW status and user files: "key;value" lines in UTF-8 or Latin-1,
// split like a semicolon table line.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/dvgw/gasdvgw_zugang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    (void)lies_dvgw_schluesselzeilen(inhalt);
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "DVGW_2023_4711_status.conf");
    QList<QPair<QString, QString>> zeilen;
    (void)lies_dvgw_schluesseldatei(pfad, zeilen);
    return 0;
}
