// A fault in a net with the shipped rule texts and code catalogues, for the
// tests of the fault rule sets: the customer version is kept per test, the
// fault is writable and can be rebuilt for another report year.
#pragma once

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/ceingabeinterface.h"

#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

// An input link whose field does nothing; the test reads the requests.
class CTestEingabe : public CEingabeInterface {
public:
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    void setze_schreibschutz(const bool&) override {}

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
    bool ist_leer() const
    {
        return gib_freie_eingaben().empty() && gib_sperren().empty() && gib_pflichteintraege().empty() &&
               gib_auswahlbeschraenkungen().empty();
    }
};

// The rule codes of a message text in their order.
inline std::vector<std::string> regelcodes(const CQString& text)
{
    std::vector<std::string> codes;
    for (const QString& eintrag : QString(text).split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
        codes.push_back(eintrag.section(QStringLiteral(" : "), 0, 0).toStdString());
    return codes;
}

inline CZeitVDN zeitpunkt(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0)
{
    return CZeitVDN(tag, monat, jahr, stunde, minute, sekunde, 0);
}

class GasStoerungPruefung : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        CGasInfoBasis::setze_katalogdatei(CQString(ORVESTA_SUPPORT_QUELLE "/gas_statistik.inf"));
        (void)gib_gaskatalog_druckstufe();
        CGasInfoBasis::lese_alle_kataloge();
        const QString quelle = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/");
        CGasStoerungen::importiere_regeln(quelle + "vdn_regelwerk_gasstoerdaten_a.inf",
                                          quelle + "vdn_regelwerk_gasstoerdaten_b.inf");
    }
    void SetUp() override
    {
        // The customer version is a session value: a store that keeps it.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(11);
        baue(2015);
    }
    void TearDown() override
    {
        fs.reset();
        fnetz.reset();
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_globalen_schreibschutz(false);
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

    CGasTestZugriff fzugriff;
    std::unique_ptr<CGasNetz> fnetz;
    std::unique_ptr<CGasStoerung> fs;
    unsigned fversion = 0;
    int fmodus = 0;
};

}  // namespace orvesta::test
