// The upload tool's control file, proxy.conf and status file as read from
// disk; plain status values come back as written.
#include "tests/fuzz/fuzzhilfe.h"

#include "tools/bna_sender/bna_transferdateien.h"

namespace {

// Plain means free of outer blanks, semicolons, quotes, tabs and line breaks. An empty text
// passes, so a status without any values is also written and read back.
bool ist_schlicht(const QString& t)
{
    return t == t.trimmed() && !t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) &&
           !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\t'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "bna_sender.steuer");
    QStringList zeilen;
    if (!lies_bna_textzeilen(pfad, zeilen)) __builtin_trap();
    for (const QString& z : zeilen)
        if (z.size() > BNA_MAX_ZEILE) __builtin_trap();
    SBnaSteuerwerte werte;
    wende_steuerzeilen_an(zeilen, werte);
    wende_proxyzeilen_an(zeilen, werte);
    // The text kept beside the number must be empty or exactly its decimal form: 7 with "7"
    // passes, 7 with "007" stops the run.
    if (werte.anzahlUntGesamtText != QString::number(werte.anzahlUntGesamtBT) && !werte.anzahlUntGesamtText.isEmpty())
        __builtin_trap();
    const SBnaStatus status = lies_statuszeilen(zeilen);
    // All four values go into one text that is split at line ends again, so a single value that is
    // not plain skips the whole comparison.
    if (ist_schlicht(status.anzahlUntGesamtBT) && ist_schlicht(status.transaktionsNummer) &&
        ist_schlicht(status.BNADatum) && ist_schlicht(status.BNAStatus)) {
        const SBnaStatus wieder = lies_statuszeilen(gib_statustext(status).split(QLatin1Char('\n')));
        if (wieder.anzahlUntGesamtBT != status.anzahlUntGesamtBT || wieder.transaktionsNummer != status.transaktionsNummer ||
            wieder.BNADatum != status.BNADatum || wieder.BNAStatus != status.BNAStatus)
            __builtin_trap();
    }
    return 0;
}
