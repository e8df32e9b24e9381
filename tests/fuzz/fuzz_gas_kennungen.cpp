// The code texts of the gas records that the vocabulary reads back: pressure
// stage and odorisation codes, pipe material codes and the three free texts
// of a house-connection gas escape. Input lines: code texts; every line is
// read by each reader, the first three lines also as one escape.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString& zeile : zeilen) {
        const CQString kz(zeile);
        const int stufe = CGasmisc::gib_druckstufe_aus_kz(kz);
        if (stufe != 99999999 && CGasmisc::gib_kz_druckstufe(stufe) != zeile) std::abort();
        const int odorierung = CGasmisc::gib_odorierung_aus_kz(kz);
        if (odorierung != 99999999 && CGasmisc::gib_kz_odorierung(odorierung) != zeile) std::abort();
        const int spalte = CGasmisc::gib_spalte_zu_anlagenkennung(kz);
        // A three-letter code with a column always counts in it.
        if (kz.size() == 3 && spalte != 99999999 && !CGasmisc::passt_anlagenkennung(kz, spalte)) std::abort();
        for (int s : {int(e_gn_d_v_stahl1), int(e_gn_d_a_pvc3), int(e_gn_i_messanlage), 99999999})
            (void)CGasmisc::passt_anlagenkennung(kz, s);
    }
    const int teil = CGasmisc::gib_hausanschlussteil_aus_angaben(zeilen.value(0), zeilen.value(1), zeilen.value(2));
    (void)CGasmisc::gib_text_hausanschlussteil(teil);
    return 0;
}
