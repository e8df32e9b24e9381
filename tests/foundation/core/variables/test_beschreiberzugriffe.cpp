// The descriptor's accessors and the point-in-time record.

#include "foundation/core/ci18n.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Answers with the context it was asked under.
class KontextUebersetzer : public CUebersetzeInterface {
protected:
    void uebersetze_text(CString& ergebnis, const CString& text, const CString& kontext) override
    {
        // Makes the context visible in the result, so that a test can check the text and the
        // context it was looked up under with one comparison.
        ergebnis = text.als_std_string() + "@" + kontext.als_std_string();
    }
};

// Runs the same checks on the descriptor and on a clone, so a feature that appeared only through
// cloning would show up as well.
template <class T>
void pruefe_ohne_merkmale(const CVariableBeschr& b)
{
    EXPECT_FALSE(b.ist_merkmal_1());
    EXPECT_FALSE(b.ist_merkmal_2());
    EXPECT_FALSE(b.ist_merkmal_3());
    EXPECT_FALSE(b.ist_merkmal_4());
    EXPECT_FALSE(b.hat_auswahlliste());
    EXPECT_EQ(b.gib_zusatzobjekt(), nullptr);
    // klone hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<CVariableBeschr> kopie(b.klone(funktion_klasse(), false));
    EXPECT_FALSE(kopie->ist_merkmal_1() || kopie->ist_merkmal_2() || kopie->ist_merkmal_3() ||
                 kopie->ist_merkmal_4());
    EXPECT_FALSE(kopie->hat_auswahlliste());
    EXPECT_EQ(kopie->gib_zusatzobjekt(), nullptr);
}

}  // namespace

TEST(Beschreiberzugriffe, ZeitpunktUndMinutenwert)
{
    const SZeitpunkt leer;
    for (int32_t feld : {leer.tag, leer.monat, leer.jahr, leer.stunde, leer.minute}) EXPECT_EQ(feld, 99999999);
    // An unset time yields 0, the same as 00:00 on 1 January 2000, so the value alone cannot tell
    // the two apart.
    EXPECT_EQ(leer.gib_minutenwert(), 0);

    // Minutes count from 1 January 2000 with 31 days to each month: 1 March gives 2 * 31 * 1440 =
    // 89280 although February 2000 had 29 days, and a year is 12 * 31 * 1440 = 535680. The value
    // therefore puts times in order but does not measure the real span between them. In the last
    // row the unset day alone makes the whole value 0.
    struct {
        SZeitpunkt zeit;
        int32_t minuten;
    } faelle[] = {{SZeitpunkt(1, 1, 2000, 0, 0), 0},      {SZeitpunkt(2, 1, 2000, 0, 0), 1440},
                  {SZeitpunkt(1, 2, 2000, 0, 0), 44640},  {SZeitpunkt(1, 3, 2000, 0, 0), 89280},
                  {SZeitpunkt(1, 1, 2001, 0, 0), 535680}, {SZeitpunkt(99999999, 5, 2010, 3, 4), 0}};
    for (const auto& f : faelle) EXPECT_EQ(f.zeit.gib_minutenwert(), f.minuten);
}

TEST(Beschreiberzugriffe, SteuervariablenBeschreiberOhneMerkmale)
{
    pruefe_ohne_merkmale<int>(*gib_standard_beschreiber<int>());
    pruefe_ohne_merkmale<unsigned int>(*gib_standard_beschreiber<unsigned int>());
    pruefe_ohne_merkmale<float>(*gib_standard_beschreiber<float>());
    pruefe_ohne_merkmale<double>(*gib_standard_beschreiber<double>());
    pruefe_ohne_merkmale<std::string>(*gib_standard_beschreiber<std::string>());
    pruefe_ohne_merkmale<EBool>(*gib_standard_beschreiber<EBool>());
    EXPECT_EQ(gib_standard_beschreiber<double>()->gib_hilfetext().als_std_string(), "Steuervariable");
    EXPECT_EQ(gib_standard_beschreiber<double>()->fzeitstempel, 0);
}

TEST(Beschreiberzugriffe, MerkmaleAuswahllisteUndZusatzobjekt)
{
    struct Texte : CWertetexteT<int> {
        std::string gib_text(const int& w) const override { return std::to_string(w); }
    } texte;
    CVariableBeschrTemplate<int> b("n", "h", "", funktion_klasse(), true, 1, 20, &texte, true, SZeitpunkt(),
                                   nullptr, 5, false, true, false);
    const CVariableBeschr& basis = b;
    // Features 1 and 3 are on, 2 and 4 off, so an accessor that read its neighbour's flag would
    // fail.
    EXPECT_TRUE(basis.ist_merkmal_1());
    EXPECT_FALSE(basis.ist_merkmal_2());
    EXPECT_TRUE(basis.ist_merkmal_3());
    EXPECT_FALSE(basis.ist_merkmal_4());
    EXPECT_TRUE(basis.hat_auswahlliste());
    EXPECT_EQ(basis.hat_wertetexte(), 1);

    int objekt = 0;
    b.fzusatzzeiger = &objekt;
    EXPECT_EQ(basis.gib_zusatzobjekt(), &objekt);
    std::unique_ptr<CVariableBeschr> kopie(basis.klone(funktion_klasse(), false));
    EXPECT_TRUE(kopie->hat_auswahlliste());
    EXPECT_TRUE(kopie->ist_merkmal_1() && kopie->ist_merkmal_3());
    // The clone keeps the flags and the choice list but not the pointer to the extra object.
    EXPECT_EQ(kopie->gib_zusatzobjekt(), nullptr);
}

TEST(Beschreiberzugriffe, FreieEinheitUebersetzt)
{
    CI18n tabelle;
    KontextUebersetzer uebersetzer;
    tabelle.setze_uebersetzer(&uebersetzer);
    // Replaces the global table and keeps the old one, which must be put back before tabelle and
    // uebersetzer go out of scope. The checks below use EXPECT, so a failed one does not skip that
    // step.
    CI18n* alt = setze_i18n(&tabelle);
    CVariableBeschrTemplate<double> bekannt("n", "h", "kV", funktion_klasse(), false, 0.0, 20, nullptr, false,
                                            SZeitpunkt(), nullptr, 5, false, false, false);
    CVariableBeschrTemplate<std::string> frei("n", "h", "Elefanten", funktion_klasse(), "", SZeitpunkt(), 0, 20,
                                              nullptr, false, false, false);
    // The unit kV yields an empty free unit, while Elefanten goes through the translator.
    EXPECT_EQ(bekannt.gib_freie_einheit(), "");
    EXPECT_EQ(frei.gib_freie_einheit(), "Elefanten@uebersetze_CVariableBeschr");
    setze_i18n(alt);
}
