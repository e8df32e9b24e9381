// Fixture of the DVGW rule tests: the fault fixture of the rule sets with
// every code catalogue the DVGW rules read, a fault of a net of a given
// scheme, input fields that record what their constraint object shows, and
// the rule codes of a message text as one text.
#pragma once

#include "gas/plausi/gas_plausi.h"

#include "tests/gas/plausi/stoerung_pruefung_testhilfen.h"

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

using namespace stoerungsregeln;

// An input link whose field shows what it is told, except while the
// read-only flag is on (as the program's fields do).
class CAnzeigeEingabe : public CGefuehrtesFeld {
public:
    void sperre_feld(const bool& g) override
    {
        if (!gib_globalen_schreibschutz()) { angezeigt_gesperrt = g; ++aufrufe; }
    }
    void setze_eingabemodus(const bool&) override
    {
        if (!gib_globalen_schreibschutz()) ++aufrufe;
    }
    void uebernimm_pflichteintrag(const CQString&) override
    {
        if (!gib_globalen_schreibschutz()) ++aufrufe;
    }
    void beschraenke_auswahl(const CEingabeAuswahl& a) override
    {
        if (!gib_globalen_schreibschutz()) { angezeigte_auswahl = a; ++aufrufe; }
    }

    bool angezeigt_gesperrt = false;
    CEingabeAuswahl angezeigte_auswahl;
    int aufrufe = 0;
};

// "a,b,c" of the codes as a sorted set.
inline std::string sortiert(const std::vector<std::string>& codes)
{
    CEingabeAuswahl menge;
    for (const std::string& c : codes) menge.insert(CQString(c.c_str()));
    std::string s;
    for (const CQString& c : menge) s += (s.empty() ? "" : ",") + c.toStdString();
    return s;
}

// The rule codes of a message text in order, blank-separated.
inline std::string codefolge(const CQString& text)
{
    std::string s;
    for (const QString& c : regelcodes(text)) s += (s.empty() ? "" : " ") + c.toStdString();
    return s;
}

inline bool enthaelt_code(const std::string& codes, const std::string& code)
{
    return (" " + codes + " ").find(" " + code + " ") != std::string::npos;
}

// Every code of erwartet is among the codes, none of ausgeschlossen is
// (both blank-separated lists).
inline void erwarte_codes(const char* fall, const std::string& codes, const char* erwartet, const char* ausgeschlossen)
{
    for (const QString& c : QString::fromLatin1(erwartet).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_TRUE(enthaelt_code(codes, c.toStdString())) << fall << ": " << c.toStdString() << " fehlt in " << codes;
    for (const QString& c : QString::fromLatin1(ausgeschlossen).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_FALSE(enthaelt_code(codes, c.toStdString())) << fall << ": " << c.toStdString() << " in " << codes;
}

class DvgwPlausi : public GasStoerungPruefung {
protected:
    static void SetUpTestSuite()
    {
        GasStoerungPruefung::SetUpTestSuite();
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
        GasStoerungPruefung::SetUp();
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        setze_kundenversion(2);
    }

    // A numbered, writable fault of a net of the scheme (99999999: none).
    CGasStoerung& stoerung(int jahr, int druckstufe, int schema = 99999999, bool mit_netz = true)
    {
        const CGasSchluessel schluessel(druckstufe, CQString("E1"), CQString("00001"), jahr);
        fs.reset();
        fnetz.reset();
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
    void setze_zahl(int spalte, int wert) { fs->setze_uint(spalte, wert); }
    // A field registered with the fault for the column.
    CAnzeigeEingabe& feld(int spalte)
    {
        ffelder.push_back(std::make_unique<CAnzeigeEingabe>());
        fs->setze_eingabe(spalte, ffelder.back().get());
        return *ffelder.back();
    }

    std::vector<std::unique_ptr<CAnzeigeEingabe>> ffelder;
};

} // namespace orvesta::test
