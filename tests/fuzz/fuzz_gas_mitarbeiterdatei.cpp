// The staff file of the gas forwarding page ("name;list number"): any file
// reads, each role list 1 to 9 comes out sorted without duplicates, and
// holds every name of list 0.
#include "tests/fuzz/fuzzhilfe.h"

#include "users/rechte/cmitarbeiter.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = QStringLiteral("/tmp/orvesta_fuzz_gas_mitarbeiter.txt");
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }
    lese_mitarbeiterlisten(CQString(pfad));
    const QStringList alle = gib_mitarbeiterliste(0);
    for (unsigned n = 1; n <= 9; ++n) {
        const QStringList liste = gib_mitarbeiterliste(n);
        for (int i = 1; i < liste.size(); ++i)
            if (!(liste[i - 1] < liste[i])) __builtin_trap();
        if (!alle.isEmpty())
            for (const QString& name : alle)
                if (!liste.contains(name)) __builtin_trap();
    }
    loesche_mitarbeiterlisten();
    return 0;
}
