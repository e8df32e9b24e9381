// The gas BNetzA status file as the transfer dialog reads it after the
// upload tool rewrote it.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/gasbna_statusdatei.h"

#include <QFile>

namespace {

// A value that the file keeps as written.
bool ist_schlicht(const QString& t)
{
    return !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r')) && !t.startsWith(QLatin1Char(' ')) &&
           !t.startsWith(QLatin1Char('\t')) && !t.startsWith(QLatin1Char('"'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "GAS_2023_B_1_status.conf");
    const CGasBNAStatus status = lese_gas_bna_statusdatei(pfad);
    if (!(status == lese_gas_bna_status_text(QByteArray(reinterpret_cast<const char*>(daten),
                                                        static_cast<int>(groesse)))))
        __builtin_trap();
    // Plain values are written and read back unchanged.
    if (ist_schlicht(status.fanzahl_unt_gesamt) && ist_schlicht(status.ftransaktionsnummer) &&
        ist_schlicht(status.fbna_datum) && ist_schlicht(status.fbna_status)) {
        const QString kopie = pfad + QStringLiteral(".kopie");
        if (!schreibe_gas_bna_statusdatei(kopie, status)) __builtin_trap();
        if (!(lese_gas_bna_statusdatei(kopie) == status)) __builtin_trap();
        QFile::remove(kopie);
    }
    return 0;
}
