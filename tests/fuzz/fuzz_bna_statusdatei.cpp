// The BNetzA transfer's key;value files (status file rewritten by the
// upload tool, control-number file) as the transfer reads them.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/db/benutzerschluessel.h"
#include "zevav/bna/bna_statusdateien.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe_status.conf");
    QList<QPair<QString, QString>> zeilen;
    if (!lese_bna_schluesseldatei(pfad, zeilen)) return 0;
    QList<QPair<QString, QString>> schlicht;
    for (const auto& zeile : zeilen) {
        QByteArray klar;
        // Random bytes never pass as a protected value.
        if (entschuetze_fuer_benutzer(QByteArray::fromHex(zeile.second.toLatin1()), klar)) __builtin_trap();
        auto schlicht_ = [](const QString& t) {
            return !t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\r')) &&
                   t == t.trimmed();
        };
        if (schlicht_(zeile.first) && schlicht_(zeile.second)) schlicht.append(zeile);
    }
    // Plain pairs are written and read back unchanged.
    const QString kopie = pfad + QStringLiteral(".kopie");
    QString fehler;
    if (!schreibe_bna_schluesseldatei(kopie, schlicht, true, fehler)) __builtin_trap();
    QList<QPair<QString, QString>> wieder;
    if (!lese_bna_schluesseldatei(kopie, wieder)) __builtin_trap();
    if (wieder != schlicht) __builtin_trap();
    QFile::remove(kopie);
    return 0;
}
