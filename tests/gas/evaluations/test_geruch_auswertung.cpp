// The odour-report statistics over two odorisation records of one operator
// and their gas-smell faults: counts per odorant, the location classes,
// the grouping by odorant or net and the summing of equal row keys.
#include "gas/evaluations/cgasauswertgeruchsmeldung.h"

#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_geruch_oevgw_registrierung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "tests/gas/evaluations/dvgw_disqual_testhilfen.h"
#include "tests/gas/evaluations/netz_testhilfen.h"

#include <map>
#include <memory>

using namespace orvesta::test;

namespace {

constexpr int kJahr = 2024;
constexpr int kHa = 713;

class GeruchAuswertungTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        // T1: 12 house connections; T2 without the number. Both use
        // Gasodor all year.
        odorierung("T1")->setze_uint(e_gno_i_anzahl_ha, 12);
        odorierung("T2");
        meldung("T1", "ja", "16");    // inner parts
        meldung("T1", "ja", "31");    // outer parts
        meldung("T1", "ja", "4");     // installation
        meldung("T1", "ja", "2");     // supply lines
        meldung("T1", "nein", "16");  // unconfirmed
        meldung("T1", "ja", "6");     // a location of no class: nowhere
        meldung("T2", "ja", "12");    // inner parts
        meldung("T2", "Nein", "");    // unconfirmed
        fa.auswertejahr = kJahr;
        fa.setze_netzbetreiber(CQString("Alle"));
        fa.setze_druckstufe(99);
        waehle_spalten(fa, {kHa, 5002, 5003, 5004, 5005, 5006, 5007, 5008});
    }
    static COdorierung* odorierung(const char* teilnetz)
    {
        COdorierung* o = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("E1"), CQString(teilnetz), kJahr));
        o->setze_bool(e_gno_b_gasodor, true);
        o->setze_zeit(e_gno_v_gasodor_v, CZeitVDN(1, 1, kJahr, 0, 0, 0, 0));
        o->setze_zeit(e_gno_v_gasodor_b, CZeitVDN(31, 12, kJahr, 0, 0, 0, 0));
        return o;
    }
    void meldung(const char* teilnetz, const char* undicht, const char* ort)
    {
        auto st = std::make_unique<CGasStoerung>(CGasSchluessel(1, CQString("E1"), CQString("001"), kJahr));
        st->setze_string(e_gs_s_meld_art, CQString("Gasgeruch"));
        st->setze_string(e_gs_s_undichtigkeit, CQString(undicht));
        st->setze_string(e_gs_s_stoerort, CQString(ort));
        st->setze_string(e_gs_s_teilnetz_nr, CQString(teilnetz));
        st->setze_zeit(e_gs_v_ta, CZeitVDN(10, 6, kJahr, 12, 0, 0, 0));
        CGasStoerung::fuege_geladene_stoerung_hinzu(st.get());
        fstoerungen.push_back(std::move(st));
    }
    // The rows by their key cells joined with "|"; the value cells as
    // whole numbers.
    std::map<QString, std::vector<long long>> zeilen()
    {
        std::map<QString, std::vector<long long>> z;
        for (const QVector<QVariant>& zeile : gelieferte_zeilen(fa)) {
            QStringList schluessel;
            for (int i = 0; i < fa.var_col; ++i) schluessel << zeile[i].toString();
            std::vector<long long> werte;
            for (int i = fa.var_col; i < zeile.size(); ++i) werte.push_back(zeile[i].toLongLong());
            z[schluessel.join('|')] = werte;
        }
        return z;
    }
    CGasAuswertGeruchsmeldung fa;
};

}  // namespace

TEST_F(GeruchAuswertungTest, ColumnsVariationsAndHeadings)
{
    CGasAuswertGeruchsmeldung a;
    EXPECT_EQ(a.gib_aktuelle_auswertung(), 11);
    ASSERT_EQ(a.erg_all, 8);
    EXPECT_EQ(a.ergall[0], (CBasisAuswertungen::Ergebnis{kHa, false}));
    EXPECT_EQ(a.ergall[1], (CBasisAuswertungen::Ergebnis{5002, true}));
    EXPECT_EQ(a.ergall[7], (CBasisAuswertungen::Ergebnis{5008, false}));
    EXPECT_EQ(a.num_of_settings, 0);
    ASSERT_EQ(a.num_of_variation, 4);
    const int ids[] = {2, 1, 5, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<int>(a.gib_variationskennung(i)), ids[i]);
        EXPECT_EQ(a.ist_variation_gewaehlt(i), i == 3);
    }
    EXPECT_EQ(a.gib_ergebnisueberschrift(1), QStringLiteral("Gesamtmeldungen"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(4), QStringLiteral("innen liegende Teile des Haussanschlusses"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(7), QStringLiteral("Versorgungsleitungen"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(8), QStringLiteral("???"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(0), CGasmisc::gib_spaltentitel(kHa));
    EXPECT_EQ(a.gib_ergebnisvariable(2), QStringLiteral("nicht bestätigte Undichtheiten"));
    EXPECT_EQ(a.gib_ergebnisvariable(0), CGasmisc::gib_spaltentag(kHa));
    EXPECT_EQ(a.gib_ergebnisvariable(-1), QStringLiteral("???"));
    EXPECT_EQ(a.gib_zusatzspalten_ueberschrift(5001), QStringLiteral("?"));
    EXPECT_EQ(a.gib_zusatzspalten_ueberschrift(5009), QStringLiteral("?"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(1), QStringLiteral("???"));

    a.schreibe_konfiguration(CQString("geruch"));
    EXPECT_EQ(gib_sv_gas_auswertkonf_geruchsmeldungen().gib_qwert(), QStringLiteral("geruch"));
    EXPECT_EQ(a.lese_konfiguration(), QStringLiteral("geruch"));
    a.schreibe_konfiguration(CQString());
}

TEST_F(GeruchAuswertungTest, OneRowPerOdorantSumsTheRecords)
{
    ASSERT_TRUE(fa.auswerten(nullptr));
    EXPECT_TRUE(fa.fnach_mittel);
    const std::map<QString, std::vector<long long>> z = zeilen();
    ASSERT_EQ(z.size(), 7u);
    // Gasodor: T1 4 confirmed (16, 31, 4, 2) + 1 unconfirmed, T2 1
    // confirmed (12) + 1 unconfirmed; house connections 12 + unset.
    const QString gasodor = COdorierung::gib_odoriermittel_name(COdorierung::GASODOR);
    ASSERT_EQ(z.count(gasodor), 1u);
    EXPECT_EQ(z.at(gasodor), (std::vector<long long>{12, 7, 2, 5, 2, 1, 1, 1}));
    // An odorant no record uses: zeros, but the house connections again.
    const QString tetra = COdorierung::gib_odoriermittel_name(COdorierung::TETRAHYD);
    ASSERT_EQ(z.count(tetra), 1u);
    EXPECT_EQ(z.at(tetra), (std::vector<long long>{12, 0, 0, 0, 0, 0, 0, 0}));
    // Counts, not the house connections, are summed in the total row.
    EXPECT_FALSE(fa.ist_summierbar(0));
    EXPECT_TRUE(fa.ist_summierbar(1));
    EXPECT_FALSE(fa.ist_summierbar(8));
    EXPECT_EQ(fa.gib_aktive_ueberschrift(1), QStringLiteral("Gesamtmeldungen"));
    EXPECT_EQ(fa.gib_aktives_format(1), 0);
}

TEST_F(GeruchAuswertungTest, WithoutOdorantTheSevenContributionsFallOnOneRow)
{
    waehle_variationen(fa, {});
    ASSERT_TRUE(fa.auswerten(nullptr));
    EXPECT_FALSE(fa.fnach_mittel);
    const std::map<QString, std::vector<long long>> z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    // T1's 12 house connections enter once, not once per odorant index.
    EXPECT_EQ(z.begin()->second, (std::vector<long long>{12, 7, 2, 5, 2, 1, 1, 1}));
}

TEST_F(GeruchAuswertungTest, ByNetEachRecordHasItsRows)
{
    waehle_variationen(fa, {5, 8});
    ASSERT_TRUE(fa.auswerten(nullptr));
    const std::map<QString, std::vector<long long>> z = zeilen();
    ASSERT_EQ(z.size(), 14u);
    const QString gasodor = COdorierung::gib_odoriermittel_name(COdorierung::GASODOR);
    ASSERT_EQ(z.count("T1|" + gasodor), 1u);
    EXPECT_EQ(z.at("T1|" + gasodor), (std::vector<long long>{12, 5, 1, 4, 1, 1, 1, 1}));
    // The unset number of house connections stays 99999999.
    ASSERT_EQ(z.count("T2|" + gasodor), 1u);
    EXPECT_EQ(z.at("T2|" + gasodor), (std::vector<long long>{99999999, 2, 1, 1, 1, 0, 0, 0}));
}

TEST_F(GeruchAuswertungTest, RegisteredUnderElevenAndSecondRunStartsAfresh)
{
    registriere_gas_geruch_und_oevgw();
    const FGasAuswertungFabrik& fabrik = gib_gas_auswertung_fabrik(11);
    ASSERT_TRUE(static_cast<bool>(fabrik));
    std::unique_ptr<CGasAuswertungen> a(fabrik());
    EXPECT_EQ(a->gib_aktuelle_auswertung(), 11);

    ASSERT_TRUE(fa.auswerten(nullptr));
    const auto erste = zeilen();
    ASSERT_TRUE(fa.auswerten(nullptr));
    EXPECT_EQ(zeilen(), erste);
    EXPECT_EQ(fa.num_of_rows, 7);
}
