// Fixture of the DVGW rule tests: the shipped code catalogues and rule
// texts, a fault of a net with write permission, a recording input field,
// and the rule codes of a message text in order.
#pragma once

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/plausi/gas_plausi.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/ceingabeinterface.h"

#include "tests/gas/model/gas_testzugriff.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

// An input field that records what its constraint object shows it; like the
// program's fields it ignores everything while the read-only flag is on.
class CTestEingabe : public CEingabeInterface {
public:
    void sperre_feld(const bool& g) override
    {
        if (!gib_globalen_schreibschutz()) { gesperrt = g; ++aufrufe; }
    }
    void setze_eingabemodus(const bool& p) override
    {
        if (!gib_globalen_schreibschutz()) { pflicht = p; ++aufrufe; }
    }
    void uebernimm_pflichteintrag(const CQString& e) override
    {
        if (!gib_globalen_schreibschutz()) { wert = e.toStdString(); ++aufrufe; }
    }
    void beschraenke_auswahl(const CEingabeAuswahl& a) override
    {
        if (!gib_globalen_schreibschutz()) { auswahl = a; ++aufrufe; }
    }
    void setze_schreibschutz(const bool&) override {}

    bool hat_pflicht(uint32_t k) const { return gib_freie_eingaben().count(k) != 0; }
    bool hat_sperre(uint32_t k) const { return gib_sperren().count(k) != 0; }
    // The code set of the key as one text "a,b,c" (sorted); "-" without.
    std::string codes(uint32_t k) const
    {
        const auto it = gib_auswahlbeschraenkungen().find(k);
        if (it == gib_auswahlbeschraenkungen().end()) return "-";
        std::string s;
        for (const CQString& c : it->second) s += (s.empty() ? "" : ",") + c.toStdString();
        return s;
    }
    std::string vorgabe(uint32_t k) const
    {
        const auto it = gib_pflichteintraege().find(k);
        return it == gib_pflichteintraege().end() ? "-" : it->second.toStdString();
    }

    bool gesperrt = false;
    bool pflicht = false;
    std::string wert;
    CEingabeAuswahl auswahl;
    int aufrufe = 0;
};

// "a,b,c" of the sorted codes.
inline std::string sortiert(std::vector<std::string> codes)
{
    CEingabeAuswahl menge;
    for (const std::string& c : codes) menge.insert(CQString(c.c_str()));
    std::string s;
    for (const CQString& c : menge) s += (s.empty() ? "" : ",") + c.toStdString();
    return s;
}

// The rule codes of the entries in a message text, in order, blank-separated
// (an entry ends with the four characters \n\n).
inline std::string regelcodes(const CQString& text)
{
    static const QRegularExpression muster(QStringLiteral("(?:^|\\n|\\\\n)([A-Za-z0-9_]+) : "));
    QStringList codes;
    auto it = muster.globalMatch(text);
    while (it.hasNext()) codes << it.next().captured(1);
    return codes.join(QLatin1Char(' ')).toStdString();
}

inline bool enthaelt_code(const std::string& codes, const std::string& code)
{
    const std::string mit = " " + codes + " ";
    return mit.find(" " + code + " ") != std::string::npos;
}

class DvgwPlausi : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CGasStoerungen::importiere_regeln(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/vdn_regelwerk_gasstoerdaten_a.inf"),
                                          QStringLiteral(ORVESTA_SUPPORT_QUELLE "/vdn_regelwerk_gasstoerdaten_b.inf"));
        const unsigned modus = CGasInfoBasis::gib_gas_erfassungsmodus();
        CGasInfoBasis::setze_gas_erfassungsmodus(1);
        for (const char* name :
             {"MOP", "Nominaldurchmesser", "Material", "Baujahr", "Ereignisursache", "Erstmeldung", "Leckagegroesse",
              "Bauteil", "Versorgungsart", "Gebaeudeart", "Unfallursache_K", "Unfallursache_E", "Anlagenteile",
              "Anlagenart_K", "Anlagenart_E", "Stoerungsort", "Unfallart", "Versorgungsunterbrechung",
              "Stoerungsauswirkung", "Rohrmaterial", "Nennweite", "Schadensort", "Schadensursache", "Unfall/Schaden",
              "Unfallort"}) {
            if (CGasInfoBasis* da = CGasInfoBasis::finde_katalog(CQString(name)); da && da->ist_geladen()) continue;
            auto k = std::make_unique<CGasInfoBasis>(CQString(name));
            k->lese(CQString(ORVESTA_SUPPORT_QUELLE "/gas_statistik.inf"));
            kataloge().push_back(std::move(k));
        }
        CGasInfoBasis::setze_gas_erfassungsmodus(modus);
    }
    static void TearDownTestSuite() { kataloge().clear(); }
    static std::vector<std::unique_ptr<CGasInfoBasis>>& kataloge()
    {
        static std::vector<std::unique_ptr<CGasInfoBasis>> k;
        return k;
    }

    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(2);
        // The model's setters run no checks here.
        registriere_gas_plausi_dienste(SGasPlausiDienste());
    }
    void TearDown() override
    {
        fs.reset();
        fnetz.reset();
        setze_globalen_schreibschutz(false);
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // A numbered fault of a net of the scheme (99999999: no scheme), with
    // write permission.
    CGasStoerung& stoerung(int jahr, int druckstufe, int schema = 99999999, bool mit_netz = true)
    {
        const CGasSchluessel schluessel(druckstufe, CQString("E1"), CQString("00001"), jahr);
        fs = std::make_unique<CGasStoerung>(schluessel);
        fs->setze_nummer(CQString("17"));
        if (mit_netz) {
            fnetz = std::make_unique<CGasNetz>(schluessel);
            if (schema != 99999999) fnetz->setze_uint(e_gn_i_schema, schema);
            fs->setze_netz(fnetz.get());
        }
        fs->setze_schreibschutz(false);
        setze_globalen_schreibschutz(false);
        return *fs;
    }
    void setze(int spalte, const char* text) { fs->setze_string(spalte, CQString(text)); }
    void setze_zahl(int spalte, int wert) { fs->setze_uint(spalte, wert); }
    CTestEingabe& feld(int spalte)
    {
        auto e = std::make_unique<CTestEingabe>();
        fs->setze_eingabe(spalte, e.get());
        ffelder.push_back(std::move(e));
        return *ffelder.back();
    }

    CGasTestZugriff fzugriff;
    unsigned fversion = 0;
    int fmodus = 0;
    std::unique_ptr<CGasNetz> fnetz;
    std::unique_ptr<CGasStoerung> fs;
    std::vector<std::unique_ptr<CTestEingabe>> ffelder;
};

} // namespace orvesta::test
