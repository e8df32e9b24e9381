// The gas BNetzA additional-data file: the reader keeps its bounds, and what
// it read is written and read back unchanged.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/cgasbnazusatz.h"

#include <QFile>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "GAS_2024_1_1_zusatz.xml"));
    const CGasBNAZusatz satz = lese_BNADatei(pfad);
    // These bounds must hold for any input, even one that is not XML, so the reader has to supply
    // usable values itself.
    if (satz.Vug_NB_Art < 1 || satz.Vug_NB_Art > 2) __builtin_trap();
    if (!std::isfinite(satz.a_Optional) || satz.vug_dopplung.isEmpty()) __builtin_trap();

    const CQString kopie(pfad + QStringLiteral(".kopie.xml"));
    QFile datei(kopie);
    if (!datei.open(QIODevice::WriteOnly)) __builtin_trap();
    datei.write(gib_BNAZusatz_xml(satz));
    // Closing flushes the buffered bytes; the reader gets the copy by its path and could otherwise
    // find it incomplete.
    datei.close();
    const CGasBNAZusatz wieder = lese_BNADatei(kopie);
    // The optional number is compared in its formatted form, so a difference the format does not
    // show is accepted. For vug_dopplung the first reading is trimmed, so losing outer blanks is
    // no mismatch.
    if (wieder.Betriebsnummer != satz.Betriebsnummer || wieder.vug_Bericht_Text != satz.vug_Bericht_Text ||
        wieder.vug_kommentar_text != satz.vug_kommentar_text || wieder.vug_ANSPRECH != satz.vug_ANSPRECH ||
        wieder.vug_Kontakt != satz.vug_Kontakt || wieder.Vug_NB_Art != satz.Vug_NB_Art ||
        formatiere_bna_optional(wieder.a_Optional) != formatiere_bna_optional(satz.a_Optional) ||
        wieder.vug_dopplung != QString(satz.vug_dopplung).trimmed())
        __builtin_trap();
    return 0;
}
