// The free number of the sectors' fault imports: "Z" prefixes while the
// number is taken, the first candidate asked at any length, no further one
// beyond 100 characters, and a failed look-up giving none.
#include "sektor/sektor_importwerte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(SektorFreieImportnummer, ZVorDieNummerBisEineFreiIst)
{
    const std::string lang(100, '7');
    const struct {
        std::string nummer;
        std::set<std::string> belegt;
        std::string frei;
        int gefragt;
    } faelle[] = {
        {"17", {}, "Z17", 1},
        {"17", {"Z17"}, "ZZ17", 2},
        {"", {}, "Z", 1},
        // 101 characters are asked, 102 no longer.
        {lang, {}, "Z" + lang, 1},
        {lang, {"Z" + lang}, "", 1},
        {std::string(98, '7'), {"Z" + std::string(98, '7')}, "ZZ" + std::string(98, '7'), 2},
        {std::string(98, '7'), {"Z" + std::string(98, '7'), "ZZ" + std::string(98, '7')}, "", 2},
    };
    for (const auto& f : faelle) {
        int gefragt = 0;
        const CQString frei = gib_sektor_freie_importnummer(
            CQString(QString::fromStdString(f.nummer)), [&](const CQString& kandidat, bool&) {
                ++gefragt;
                return f.belegt.count(QString(kandidat).toStdString()) > 0;
            });
        EXPECT_EQ(QString(frei).toStdString(), f.frei) << f.nummer.size();
        EXPECT_EQ(gefragt, f.gefragt) << f.nummer.size();
    }
}

TEST(SektorFreieImportnummer, FehlgeschlageneAbfrageGibtKeine)
{
    int gefragt = 0;
    const CQString frei = gib_sektor_freie_importnummer(CQString("17"), [&](const CQString&, bool& fehler) {
        ++gefragt;
        fehler = true;
        return false;
    });
    EXPECT_TRUE(frei.isEmpty());
    EXPECT_EQ(gefragt, 1);
}

}  // namespace
