// A fault in a net for the tests of the fault rule sets, on the common
// check surroundings: the fault is writable and can be rebuilt for another
// report year; the input links tell their requests.
#pragma once

#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"

#include "foundation/widgets/czeitvdn.h"

#include "tests/gas/plausi/gas_plausi_testumgebung.h"

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test::stoerungsregeln {

// An input link whose requests the test reads.
class CGefuehrtesFeld : public CTestEingabe {
public:
    bool ist_pflicht(uint32_t k) const { return gib_freie_eingaben().count(k) != 0; }
    bool ist_gesperrt(uint32_t k) const { return gib_sperren().count(k) != 0; }
    // The preset under the key, "-" when there is none.
    std::string vorgabe(uint32_t k) const
    {
        const auto it = gib_pflichteintraege().find(k);
        return it == gib_pflichteintraege().end() ? "-" : it->second.toStdString();
    }
    // The allowed codes under the key joined by ",", "-" when there are none.
    std::string auswahl(uint32_t k) const
    {
        const auto it = gib_auswahlbeschraenkungen().find(k);
        if (it == gib_auswahlbeschraenkungen().end()) return "-";
        std::string s;
        for (const CQString& c : it->second) s += (s.empty() ? "" : ",") + c.toStdString();
        return s;
    }
};

// The rule codes of a message text in their order.
inline std::vector<std::string> codes(const CQString& text)
{
    std::vector<std::string> liste;
    for (const QString& code : regelcodes(text)) liste.push_back(code.toStdString());
    return liste;
}

inline CZeitVDN zeitpunkt(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0)
{
    return CZeitVDN(tag, monat, jahr, stunde, minute, sekunde, 0);
}

class GasStoerungPruefung : public GasPlausiTest {
public:
    void SetUp() override
    {
        GasPlausiTest::SetUp();
        baue(2015);
    }
    void TearDown() override
    {
        fs.reset();
        fnetz.reset();
        GasPlausiTest::TearDown();
    }

    // A writable fault of the year (number "S1") in a net with 100 final
    // consumers; pressure stage 2 unless given.
    void baue(int jahr, int druckstufe = 2)
    {
        fs.reset();
        fnetz = std::make_unique<CGasNetz>(CGasSchluessel(druckstufe, CQString("E1"), CQString("N1"), jahr));
        fnetz->setze_uint(e_gn_i_anzahl_lv, 100);
        fs = std::make_unique<CGasStoerung>(CGasSchluessel(druckstufe, CQString("E1"), CQString("N1"), jahr));
        fs->setze_nummer(CQString("S1"));
        fs->setze_netz(fnetz.get());
        fs->setze_schreibschutz(false);
    }

    void setze(int spalte, const char* text) { fs->setze_string(spalte, CQString(text)); }

    // A relevant stage of kind 1 with five final consumers.
    CGasVersorgungsstufen* stufe(const CZeitVDN& von, const CZeitVDN& bis, int kg = 1, int lv = 5)
    {
        CGasVersorgungsstufen* st = fs->neue_versorgungsstufe(true);
        st->setze_zeit(e_gv_v_tva, von);
        st->setze_zeit(e_gv_v_tve, bis);
        st->setze_uint(e_gv_i_kg, kg);
        st->setze_uint(e_gv_i_lv, lv);
        st->setze_bool(e_gv_b_relevant, true);
        return st;
    }
    // A stage of an hour on 3 March of the fault's year.
    CGasVersorgungsstufen* stufe_im_jahr(int kg = 1, int lv = 5)
    {
        const int jahr = fs->gib_schluessel().gib_jahr();
        return stufe(zeitpunkt(jahr, 3, 3, 10), zeitpunkt(jahr, 3, 3, 11), kg, lv);
    }

    std::unique_ptr<CGasNetz> fnetz;
    std::unique_ptr<CGasStoerung> fs;
};

}  // namespace orvesta::test::stoerungsregeln
