#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/netzregeln.h"

#include <gtest/gtest.h>

#include <QStringList>

using netz_test::geladen;
using netz_test::NetzTest;
using netz_test::schluessel;

namespace {

class NetzpruefungTest : public NetzTest {
protected:
    NetzpruefungTest() { loesche_netzregeln(); }
    ~NetzpruefungTest() override { loesche_netzregeln(); }
};

const int NG_ERDSCHLUSS = 99999999;

// The codes of the messages in a text, in order.
QStringList codes(const QString& text)
{
    QStringList ergebnis;
    for (const QString& teil : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
        ergebnis << teil.section(QStringLiteral(" : "), 0, 0);
    return ergebnis;
}

QStringList pruefe_a(const CNetzZeiger& netz)
{
    QString text;
    pruefe_netzregeln_schema_a(netz, text);
    return codes(text);
}

QStringList pruefe_b(const CNetzZeiger& netz)
{
    QString text;
    pruefe_netzregeln_schema_b(netz, text);
    return codes(text);
}

// A German medium-voltage network of schema A that passes every rule.
std::shared_ptr<CGGDatensatz> gutes_ms_netz(uint32_t schema = 0)
{
    auto n = geladen(schluessel(1, "10001", "00001", 2020, 2, 1, 1), schema);
    n->addiere_vdn_netzwert(0, 10);
    n->addiere_vdn_netzwert(2, 0);
    n->addiere_vdn_netzwert(3, 50);
    n->addiere_vdn_netzwert(4, 0);
    n->addiere_vdn_netzwert(5, 0);
    n->addiere_vdn_netzwert(6, 0);
    n->addiere_vdn_freileitungwert(0, 50);
    n->addiere_vdn_scheinleistungwert(5, 10);
    return n;
}

}  // namespace

TEST_F(NetzpruefungTest, OhneDatensatzWirdDerTextErsetzt)
{
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    v->fschema = 0;
    QString text = QStringLiteral("alt");
    EXPECT_TRUE(pruefe_netzregeln_schema_a(v, text));
    EXPECT_EQ(text, QString("Fehler: Netz konnte nicht ermittelt werden !\\n\\n"));
    text.clear();
    EXPECT_TRUE(pruefe_netzregeln_schema_b(nullptr, text));
    EXPECT_FALSE(pruefe_netz(v, text));
    EXPECT_EQ(v->fpruefstatus, 2);
}

TEST_F(NetzpruefungTest, GutesNetzBestehtUndPruefstatusWirdGesetzt)
{
    auto n = gutes_ms_netz();
    EXPECT_EQ(pruefe_a(n), QStringList());
    QString text;
    EXPECT_TRUE(pruefe_netz(n, text));
    EXPECT_EQ(n->fpruefstatus, 1);
    n->fschema = 99999999;
    n->addiere_vdn_netzwert(0, -20);
    EXPECT_TRUE(pruefe_netz(n, text));
    EXPECT_TRUE(text.isEmpty());
    n->fschema = 0;
    EXPECT_FALSE(pruefe_netz(n, text));
    EXPECT_EQ(n->fpruefstatus, 2);
    EXPECT_EQ(codes(text), QStringList({"2"}));
}

TEST_F(NetzpruefungTest, MeldungAusDerRegeldateiMitPlatzhaltern)
{
    importiere_netzregel(CQString(""), CQString(""), false);
    importiere_netzregel(datei("xa.inf", "N12;Kunden %1 > Summe %2\n"), CQString(""), true);
    auto n = geladen(schluessel(1, "10001", "00001", 2014, 2, 1, 1), 2);
    n->addiere_vdn_netzwert(2, 120);
    n->fkomponenten = std::vector<int32_t>(15, 0);
    EXPECT_FALSE(pruefe_a(n).contains("N12"));
    n->schluessel.jahr = 2015;
    QString text;
    pruefe_netzregeln_schema_a(n, text);
    EXPECT_TRUE(text.contains(QStringLiteral("N12 : Kunden 120 > Summe 0\\n\\n"))) << text.toStdString();
}

TEST_F(NetzpruefungTest, VirtuellesNetzLiestDieWerteDerMutterUndSeinenSchluessel)
{
    auto mutter = gutes_ms_netz();
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString(""), CQString(""));
    ASSERT_EQ(v->gib_mutternetz(), mutter);
    EXPECT_EQ(pruefe_a(v), QStringList({"16"}));
    mutter->addiere_vdn_netzwert(4, 3);
    EXPECT_EQ(pruefe_a(v), QStringList({"16", "24"}));
}

TEST_F(NetzpruefungTest, UngesetzteWerteSindNichtNegativAberUngleichNull)
{
    auto n = geladen(schluessel(1, "10001", "00001", 2020, 2, 4, 1), 0);
    const QStringList c = pruefe_a(n);
    for (const char* negativ : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "32"}) EXPECT_FALSE(c.contains(negativ));
    EXPECT_TRUE(c.contains("24"));
    EXPECT_TRUE(c.contains("25"));
    EXPECT_TRUE(c.contains("34"));

    auto oe = geladen(schluessel(1, "10001", "00002", 2020, 2, 4, 1), 2);
    const QStringList o = pruefe_a(oe);
    EXPECT_FALSE(o.contains("N5"));
    EXPECT_FALSE(o.contains("N7"));
    EXPECT_FALSE(o.contains("N9"));
}

TEST_F(NetzpruefungTest, KabelanteilNachNetzart)
{
    struct Fall {
        double freileitung, kabel;
        int netzart;
        const char* regel;  // nullptr: no cable-share rule
    };
    const double NG = 99999999.0;
    const Fall faelle[] = {
        {10, 0, 1, "29"}, {10, 0, 2, "30"}, {10, 0, 0, nullptr}, {0, 0, 0, nullptr}, {0, 0, 1, nullptr},
        {0, 0, 2, nullptr}, {NG, 5, 1, "29"}, {NG, 5, 2, nullptr}, {5, 5, 1, nullptr}, {5, 5, 0, "28"},
    };
    for (const Fall& f : faelle) {
        leere();
        auto n = gutes_ms_netz();
        n->schluessel.netzart = static_cast<ENetzart>(f.netzart);
        n->ffreileitung.setze(0, f.freileitung);
        n->fnetz.setze(3, f.kabel);
        const QStringList c = pruefe_a(n);
        SCOPED_TRACE(testing::Message() << f.freileitung << " " << f.kabel << " " << f.netzart);
        for (const char* r : {"28", "29", "30"}) EXPECT_EQ(c.contains(r), f.regel && QString(r) == f.regel) << r;
    }
}

TEST_F(NetzpruefungTest, XuevNiederspannungsnetzEndetNachDenAllgemeinenRegeln)
{
    auto n = geladen(schluessel(0, "10001", "XUEV_NS_1", 2014, 2, 4, 1), 2);
    n->addiere_vdn_schutzwert(4, 1);
    n->addiere_vdn_netzwert(1, -1);
    n->addiere_vdn_netzwert(2, 0);
    auto zweites = geladen(schluessel(0, "10001", "XUEV_NS_1", 2014, 2, 4, 1), 2);
    const QStringList c = pruefe_a(n);
    EXPECT_EQ(c, QStringList({"N2"}));
    n->setze_vdn_schutzwert(4, 0);
    const QStringList weiter = pruefe_a(n);
    EXPECT_TRUE(weiter.contains("N5"));
    EXPECT_TRUE(weiter.contains("N6"));
    EXPECT_TRUE(weiter.contains("31"));  // the second network has the same number
}

TEST_F(NetzpruefungTest, SchemaBStationenFelderUndSchalter)
{
    auto n = geladen(schluessel(1, "10001", "00001", 2020, 2, 2, 1), 1);
    n->addiere_vdn_stationstypwert(15, 5);
    QStringList c = pruefe_b(n);
    EXPECT_FALSE(c.contains("71"));
    EXPECT_FALSE(c.contains("72"));
    EXPECT_TRUE(c.contains("97"));  // circuit breakers not set count as positive
    EXPECT_EQ(c.count("98"), 1);
    n->addiere_vdn_feldwert(1, 15, 0);
    n->addiere_vdn_trennschalterwert(0, 2);
    c = pruefe_b(n);
    EXPECT_TRUE(c.contains("71"));
    EXPECT_EQ(c.count("98"), 2);
}

TEST_F(NetzpruefungTest, SchemaBTrafosSternpunktUndSchemaI)
{
    auto n = geladen(schluessel(1, "10001", "00001", 2016, 3, 2, NG_ERDSCHLUSS), 1);
    n->addiere_vdn_transformatorwert(5, 0);
    n->addiere_vdn_scheinleistungwert(5, 4);
    QStringList c = pruefe_b(n);
    EXPECT_TRUE(c.contains("201"));
    EXPECT_FALSE(c.contains("101"));
    EXPECT_TRUE(c.contains("110"));
    EXPECT_TRUE(c.contains("52"));
    n->schluessel.jahr = 2005;
    c = pruefe_b(n);
    EXPECT_TRUE(c.contains("101"));
    EXPECT_FALSE(c.contains("201"));
    EXPECT_FALSE(c.contains("110"));

    n->fschema = 4;
    n->addiere_vdn_stationstypwert(5, 2);
    n->addiere_vdn_feldwert(1, 5, 0);
    QString text;
    EXPECT_FALSE(pruefe_netz(n, text));
    EXPECT_TRUE(codes(text).contains("212"));
    n->fschema = 1;
    EXPECT_FALSE(pruefe_b(n).contains("212"));
}

TEST_F(NetzpruefungTest, SchemaBVirtuellesNetzMitDemSchluesselDerMutter)
{
    auto mutter = geladen(schluessel(1, "10001", "00001", 2020, 2, 2, 1), 3);
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString(""), CQString(""));
    const QStringList c = pruefe_b(v);
    EXPECT_FALSE(c.contains("56"));  // the mother's number
    EXPECT_TRUE(c.contains("31"));   // the mother is another network with that key
    EXPECT_FALSE(pruefe_b(mutter).contains("31"));
}
