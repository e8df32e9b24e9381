// The municipality look-ups of customer version 43 on ux_gemeinden: the
// sets of municipalities, offices and districts of a year with their
// optional filters, the single values, and failed queries.
#include "tests/zevav/master/lookups/nachschlage_testhilfe.h"

#include "zevav/master/lookups/wintrosk_funktionen.h"

using namespace nachschlage_test;

namespace {

// The set is already sorted and free of duplicates, so the expected lists are in its order:
// "cdorf" follows "Bdorf" because capitals sort before small letters.
QStringList als_liste(const std::set<CQString>& menge)
{
    QStringList t;
    for (const CQString& s : menge) t << s;
    return t;
}

class WintroskGemeinden : public KundenTabellen {
protected:
    void SetUp() override
    {
        // Each odd row tests one rule. " Adorf " and "Adorf" must merge into one name, an empty
        // name or key must not be listed, a NULL office must not appear among the offices, and
        // 2023 must not leak into 2024.
        richte_ein({"CREATE TABLE ux_gemeinden (jahr INTEGER, gemeinde VARCHAR(40), gemeindeschluessel VARCHAR(12), "
                    "amt VARCHAR(40), kreis VARCHAR(40))",
                    "INSERT INTO ux_gemeinden VALUES "
                    "(2024,' Adorf ','001','Amt Nord','Kreis A'),"
                    "(2024,'Bdorf','002','Amt Nord','Kreis B'),"
                    "(2024,'Adorf','','Amt Nord','Kreis A'),"
                    "(2024,'','009','Amt Süd','Kreis A'),"
                    "(2024,'cdorf','003',NULL,'Kreis B'),"
                    "(2023,'Altdorf','100','Amt Alt','Kreis Alt'),"
                    "(2023,'Bdorf','','Amt Alt','Kreis Alt'),"
                    "(2023,'Bdorf','102','Amt Alt','Kreis Alt')"});
    }
};

// The last argument of gib_gemeindeliste switches from names to keys. For 2024 the names skip the
// row without a name, while the keys include its 009. Filtering by Kreis A and Amt Süd leaves that
// row alone.
TEST_P(WintroskGemeinden, MengenDesJahresMitFiltern)
{
    using F = CWintrosk_Funktionen;
    const struct {
        const char* name;
        std::set<CQString> menge;
        QStringList erwartet;
    } faelle[] = {
        {"Gemeinden 2024", F::gib_gemeindeliste(2024, CQString(), CQString(), false), {"Adorf", "Bdorf", "cdorf"}},
        {"Schlüssel 2024", F::gib_gemeindeliste(2024, CQString(), CQString(), true), {"001", "002", "003", "009"}},
        {"Kreis B", F::gib_gemeindeliste(2024, CQString("Kreis B"), CQString(), false), {"Bdorf", "cdorf"}},
        {"Kreis A und Amt Süd", F::gib_gemeindeliste(2024, CQString("Kreis A"), CQString("Amt Süd"), true), {"009"}},
        {"Ämter 2024", F::gib_amtliste(2024, CQString()), {"Amt Nord", "Amt Süd"}},
        {"Ämter Kreis B", F::gib_amtliste(2024, CQString("Kreis B")), {"Amt Nord"}},
        {"Kreise 2024", F::gib_kreisliste(2024, CQString()), {"Kreis A", "Kreis B"}},
        {"Kreise Amt Süd", F::gib_kreisliste(2024, CQString("Amt Süd")), {"Kreis A"}},
        {"Kreise 2023", F::gib_kreisliste(2023, CQString()), {"Kreis Alt"}},
        {"anderes Jahr", F::gib_amtliste(2020, CQString()), {}},
        {"Einschleusung", F::gib_amtliste(2024, CQString("x' OR '1'='1")), {}},
    };
    // The last filter text contains quotes and must be compared as a plain value, which matches no
    // district. Read as part of the SQL, it would list the offices of the year.
    for (const auto& f : faelle) EXPECT_EQ(als_liste(f.menge), f.erwartet) << f.name;
}

TEST_P(WintroskGemeinden, EinzelwerteUndFehler)
{
    using F = CWintrosk_Funktionen;
    // The first non-empty key over all years.
    EXPECT_EQ(F::gib_gemeindeschluessel(CQString("Bdorf")), CQString("002"));
    // Altdorf exists in 2023 only, and the call takes no year.
    EXPECT_EQ(F::gib_gemeindeschluessel(CQString("Altdorf")), CQString("100"));
    EXPECT_EQ(F::gib_amt(2023, CQString("Bdorf")), CQString("Amt Alt"));
    // Despite its name, gib_gemeinde returns the district (kreis) of the municipality: Bdorf gives
    // "Kreis B".
    EXPECT_EQ(F::gib_gemeinde(2024, CQString("Bdorf")), CQString("Kreis B"));
    flog.zeilen.clear();
    EXPECT_EQ(F::gib_amt(2022, CQString("Bdorf")), CQString());
    // A year without rows is a normal empty result and must not be logged as an error, unlike the
    // failed queries below.
    EXPECT_TRUE(flog.zeilen.filter(QStringLiteral("ERROR|")).isEmpty());

    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE ux_gemeinden")));
    const struct {
        const char* methode;
        // Functions instead of ready values, so that each query runs inside the loop, after the
        // log has been cleared for it.
        std::function<bool()> leer;
    } faelle[] = {
        {"gib_amtliste", [] { return F::gib_amtliste(2024, CQString()).empty(); }},
        {"gib_kreisliste", [] { return F::gib_kreisliste(2024, CQString("Amt")).empty(); }},
        {"gib_gemeindeliste", [] { return F::gib_gemeindeliste(2024, CQString(), CQString(), true).empty(); }},
        {"gib_gemeindeschluessel", [] { return F::gib_gemeindeschluessel(CQString("Bdorf")).isEmpty(); }},
        {"gib_gemeinde", [] { return F::gib_gemeinde(2024, CQString("Bdorf")).isEmpty(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.methode);
        flog.zeilen.clear();
        EXPECT_TRUE(f.leer());
        pruefe_meldung(f.methode, "ux_gemeinden");
    }
}

NACHSCHLAGE_DATENBANKEN(WintroskGemeinden);

}  // namespace
