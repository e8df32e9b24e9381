// The station texts of supply-stage rows (customer version 1) as the
// program translates them: the number of an earth-fault area of the
// fault's report year becomes the area's name.
#include "zevav/db/vu_zeilen.h"
#include "zevav/master/regional/regional_registrierung.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionalRegistrierung, StationstextNachErdschlussgebietDesJahres)
{
    const CImport::SVuDienste vorher = CImport::gib_vu_dienste();
    CErdschlussGebiete::loesche_alle();
    registriere_stationstexte();
    CErdschlussGebiete::neu(1, 2020, CQString("Nord"), CQString("17"), CQString("7"), 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CErdschlussGebiete::neu(2, 2021, CQString("Süd"), CQString("17"), CQString("7"), 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CErdschlussGebiete::neu(3, 2021, CQString("Süd-Ost"), CQString("17"), CQString("7"), 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const auto& uebersetze = CImport::gib_vu_dienste().uebersetze_stationstext;
    ASSERT_TRUE(static_cast<bool>(uebersetze));
    const struct {
        unsigned jahr;
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {2020, "17", "Nord"},
        {2021, "17", "Süd"},  // the first area of the year
        {2022, "17", "17"},   // no area in that year: unchanged
        {2020, "Nord", "Nord"},
        {2020, "", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(uebersetze(fall.jahr, CQString(fall.text)), QString::fromUtf8(fall.ergebnis))
            << fall.jahr << " " << fall.text;
    CErdschlussGebiete::loesche_alle();
    CImport::setze_vu_dienste(vorher);
}

}  // namespace
