#include "tests/zevav/model/netz_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/netzregeln.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <map>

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

// ---- statistics and size rules ----

namespace {

// Real faults in the process-wide fault list, linked to a network.
class StatistikTest : public NetzpruefungTest {
protected:
    // Server mode: the faults read the settings' own values.
    StatistikTest() { CSessionVars::gib_instanz().setze_modus_wert(1); }
    ~StatistikTest() override { gib_alle_stoerungen().clear(); }

    // anzahl faults of the network with its key (or the one given), each
    // with the interruption code given; "o0", "o1", ... as fault numbers.
    void stoerungen(int anzahl, const CNetzZeiger& netz, const CSchluessel* s = nullptr, int unterbrechung = 0)
    {
        for (int i = 0; i < anzahl; ++i) {
            auto st = std::make_unique<CStoerung>(1, netz->schluessel.spgruppe);
            st->setze_schluessel(s ? *s : netz->schluessel);
            st->setze_o(CQString(QString("o%1").arg(i)));
            st->setze_unterbrechung(unterbrechung);
            st->setze_gg(netz);
            gib_alle_stoerungen().push_back(st.get());
            fstoerungen.push_back(std::move(st));
        }
    }
    void entferne_ab(size_t anzahl)
    {
        gib_alle_stoerungen().resize(anzahl);
        fstoerungen.resize(anzahl);
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

QStringList statistik(const CNetzZeiger& netz, bool* bestanden = nullptr)
{
    QString text;
    const bool ok = pruefe_netzstatistikregeln(netz, text);
    if (bestanden) *bestanden = ok;
    return codes(text);
}

}  // namespace

TEST_F(StatistikTest, OesterreichischesNiederspannungsnetzBesteht)
{
    auto n = geladen(schluessel(0, "1", "1", 2020), 2);
    QString text = QStringLiteral("x");
    EXPECT_TRUE(pruefe_netzstatistikregeln(n, text));
    EXPECT_EQ(text, QString("x"));
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    EXPECT_FALSE(pruefe_netzstatistikregeln(v, text));
    EXPECT_FALSE(pruefe_netzkennzahlregeln(v, text));
}

TEST_F(StatistikTest, NiederspannungsnetzOhneStoerungen)
{
    importiere_netzregel(datei("a.inf", "Stat01;Netz %1 (%2) ohne Stoerungen\nStat02;Kunden %1\n"), CQString(""), false);
    auto n = geladen(schluessel(0, "1", "N1", 2020), 0);
    n->addiere_vdn_netzwert(2, 25000);
    QString text;
    EXPECT_FALSE(pruefe_netzstatistikregeln(n, text));
    EXPECT_TRUE(text.startsWith(QString("Stat01 : Netz N1 ( .4) ohne Stoerungen\\n\\nStat02 : Kunden 25000\\n\\n")))
        << text.toStdString();
    stoerungen(10, n);
    bool ok = false;
    EXPECT_EQ(statistik(n, &ok), QStringList());
    EXPECT_TRUE(ok);

    // Faults of another network do not count.
    auto anderes = geladen(schluessel(0, "1", "N2", 2020), 0);
    entferne_ab(0);
    stoerungen(10, anderes);
    EXPECT_EQ(statistik(n), QStringList({"Stat01", "Stat02", "Stat14"}));
    // Faults of its virtual network count for the mother.
    auto v = std::make_shared<CGGDatensatzVirtuell>(n->schluessel, CQString("V"), CQString(""));
    v->setze_mutternetz(n);
    gib_netzliste().push_back(v);
    stoerungen(1, v);
    EXPECT_EQ(n->gib_stoerungen(58).size(), 1u);
}

TEST_F(StatistikTest, StoerungenJeKunde)
{
    auto n = geladen(schluessel(0, "1", "N1", 2020), 1);
    n->addiere_vdn_netzwert(2, 1000);
    n->addiere_vdn_freileitungwert(0, 500);
    struct Fall {
        int stoerungen;
        bool meldet;
    };
    // 0.0003 and 0.03 per customer are the limits.
    for (const Fall& f : {Fall{0, true}, Fall{1, false}, Fall{30, false}, Fall{31, true}}) {
        entferne_ab(0);
        stoerungen(f.stoerungen, n);
        EXPECT_EQ(statistik(n).contains("Stat14"), f.meldet) << f.stoerungen;
    }
    // Fewer than 1000 customers: not tested.
    n->fnetz.setze(2, 999);
    entferne_ab(0);
    EXPECT_FALSE(statistik(n).contains("Stat14"));
}

TEST_F(StatistikTest, AnteilDerUrsache79)
{
    auto n = geladen(schluessel(1, "1", "N1", 2020), 1);
    stoerungen(3, n, nullptr, 1);
    // MVA-minutes 100, 20 and 20 in ten-minute stages; the last two of cause 79.
    const double minuten[] = {100, 20, 20};
    for (int i = 0; i < 3; ++i) {
        CVersorgungsstufen& vu = *fstoerungen[i]->neue_versorgungsstufe(true);
        vu.setze_beginn_direkt(CZeitVDN(1, 3, 2020, 10, 0, 0, 0));
        vu.setze_ende_direkt(CZeitVDN(1, 3, 2020, 10, 10, 0, 0));
        vu.setze_unterbr_wirkleistung_direkt(1);
        vu.setze_ausgef_mvamin(minuten[i]);
    }
    fstoerungen[1]->setze_anlass_nr(79);
    fstoerungen[2]->setze_anlass_nr(79);
    // The planned category of every fault's first cause.
    const auto kategorie = [this](bool geplant) {
        for (int i = 0; i < 3; ++i) stoerung_test::setze_geplant(*fstoerungen[i], geplant);
    };
    // No installed power: the figures are 0 and the share is no number.
    kategorie(true);
    EXPECT_FALSE(statistik(n).contains("Stat23"));
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 40);
    // Share 40 / 140.
    EXPECT_TRUE(statistik(n).contains("Stat23"));
    // Share 40 / 240.
    fstoerungen[0]->gib_versorgungsstufen()[0]->setze_ausgef_mvamin(200);
    EXPECT_FALSE(statistik(n).contains("Stat23"));
    // No fault in the category: the share is infinite.
    kategorie(false);
    EXPECT_TRUE(statistik(n).contains("Stat23"));
    // No fault of cause 79: not tested.
    fstoerungen[1]->setze_anlass_nr(1);
    fstoerungen[2]->setze_anlass_nr(1);
    EXPECT_FALSE(statistik(n).contains("Stat23"));
}

TEST_F(StatistikTest, MittelspannungsnetzNachLeistung)
{
    auto n = geladen(schluessel(1, "1", "N1", 2020), 1);
    n->addiere_vdn_netzwert(0, 10);
    n->addiere_vdn_stationstypwert(7, 1);
    n->addiere_vdn_feldwert(1, 7, 2);
    n->addiere_vdn_leistungsschalterwert(8, 0);
    n->addiere_vdn_trennschalterwert(1, 0);
    n->addiere_vdn_scheinleistungwert(5, 5000);
    EXPECT_EQ(statistik(n), QStringList());
    n->setze_vdn_schutzwert(4, 1);
    n->fscheinleistung.setze(5, 5001);
    EXPECT_EQ(statistik(n), QStringList({"Stat01", "Stat02"}));
    // A schema B fault without interruption does not count, one with an
    // unset interruption code does.
    stoerungen(1, n, nullptr, 2);
    EXPECT_EQ(statistik(n), QStringList({"Stat01", "Stat02"}));
    stoerungen(1, n, nullptr, 99999999);
    EXPECT_EQ(statistik(n), QStringList());
    entferne_ab(0);
    auto v = std::make_shared<CGGDatensatzVirtuell>(n->schluessel, CQString("V"), CQString(""));
    gib_netzliste().push_back(v);
    EXPECT_EQ(statistik(n), QStringList());
}

TEST_F(StatistikTest, FehlerrateUndKurzeNetze)
{
    auto n = geladen(schluessel(1, "1", "N1", 2020), 1);
    n->addiere_vdn_stationstypwert(7, 1);
    n->addiere_vdn_feldwert(1, 7, 2);
    n->addiere_vdn_leistungsschalterwert(8, 0);
    n->addiere_vdn_trennschalterwert(1, 0);
    n->addiere_vdn_freileitungwert(0, 150);
    EXPECT_FALSE(statistik(n).contains("Stat12"));
    n->ffreileitung.setze(0, 250);
    EXPECT_TRUE(statistik(n).contains("Stat12"));
    // 1 fault on 250: 0.004 per length lies inside the limits.
    stoerungen(1, n, nullptr, 1);
    EXPECT_FALSE(statistik(n).contains("Stat12"));
    // 100 faults: 0.4 above the medium-voltage 0.3.
    stoerungen(99, n, nullptr, 1);
    EXPECT_TRUE(statistik(n).contains("Stat12"));
    entferne_ab(0);
    n->ffreileitung.setze(0, 40);
    stoerungen(25, n, nullptr, 1);
    EXPECT_TRUE(statistik(n).contains("Stat13"));
    entferne_ab(21);
    n->ffreileitung.setze(0, 100);
    EXPECT_TRUE(statistik(n).contains("Stat13"));
    n->ffreileitung.setze(0, 101);
    EXPECT_FALSE(statistik(n).contains("Stat13"));
}

TEST_F(StatistikTest, SchalterUngesetztUndFreileitungen)
{
    auto n = geladen(schluessel(1, "1", "N1", 2020), 1);
    stoerungen(1, n, nullptr, 1);
    n->addiere_vdn_stationstypwert(7, 1);
    n->addiere_vdn_feldwert(1, 7, 2);
    QStringList c = statistik(n);
    EXPECT_TRUE(c.contains("Stat16"));
    EXPECT_TRUE(c.contains("Stat18"));
    EXPECT_FALSE(c.contains("Stat17"));
    n->addiere_vdn_leistungsschalterwert(8, 2);
    n->addiere_vdn_trennschalterwert(1, 5);
    c = statistik(n);
    EXPECT_FALSE(c.contains("Stat16"));
    EXPECT_TRUE(c.contains("Stat17"));  // 5 / 2 above twice at medium voltage
    EXPECT_TRUE(c.contains("Stat18"));  // 2 above twice 0 switchgear bays
    n->addiere_vdn_freileitungwert(0, 10);
    n->addiere_vdn_freileitungwert(1, 6);
    EXPECT_TRUE(statistik(n).contains("Stat19"));
    n->ffreileitung.setze(1, 11);
    c = statistik(n);
    EXPECT_TRUE(c.contains("Stat20"));
    EXPECT_FALSE(c.contains("Stat19"));
}

TEST_F(StatistikTest, AbweichendeStoerungen)
{
    importiere_netzregel(CQString(""), datei("b.inf", "Stat22;%1 %2: %3 Stoerungen: %4 %5 %6\n"), false);
    auto n = geladen(schluessel(0, "1", "N1", 2020, 2, 2, 1), 1);
    n->addiere_vdn_netzwert(2, 10);
    CSchluessel anders = n->schluessel;
    anders.netzart = E_NETZART_GEMISCHT;
    stoerungen(2, n, &anders);
    stoerungen(3, n);
    EXPECT_FALSE(statistik(n).contains("Stat22"));
    CSchluessel stern = n->schluessel;
    stern.sternpunkt = E_STERNPUNKT_ISOLIERT;
    stoerungen(2, n, &stern);
    QString text;
    pruefe_netzstatistikregeln(n, text);
    EXPECT_TRUE(text.contains(QStringLiteral("Stat22 : N1  .4: 4 Stoerungen: o0 o1 o0\\n\\n"))) << text.toStdString();
}

TEST_F(NetzpruefungTest, Kennzahlregeln)
{
    struct Fall {
        int spg;
        int stp;
        double netze, kabel, stationen, anlagen;
        QStringList regeln;
    };
    const double NG = 99999999.0;
    const Fall faelle[] = {
        {1, 2, 2, 1600, 0, 0, {"ZUV01"}},     {1, 2, 2, 1599.9, 0, 0, {}},
        {1, 2, 2, 0, 999, 0, {}},             {1, 2, 2, 0, 1000, 0, {"ZUV02"}},
        {1, 2, 3, 0, 0, 120, {"ZUV03"}},      {1, 2, 3, 0, 0, 119, {}},
        {5, 2, 1, 2000, 0, 100, {"ZUV04", "ZUV05"}}, {5, 3, 1, 2000, 0, 100, {}},
        {6, 2, 1, 5000, 0, 500, {}},          {0, 2, 1, 5000, 9000, 500, {}},
        {1, 2, NG, 5000, 0, 0, {}},           {1, 2, 0, 5000, 0, 0, {}},
        {1, 2, -1, 5000, 0, 0, {}},
    };
    for (const Fall& f : faelle) {
        leere();
        auto n = geladen(schluessel(f.spg, "1", "1", 2020, f.stp), 1);
        n->addiere_vdn_schutzwert(4, f.netze);
        n->addiere_vdn_kabelisolierungwert(2, f.kabel);
        n->addiere_vdn_stationstypwert(7, f.stationen);
        n->addiere_vdn_stationstypwert(1, f.anlagen);
        QString text;
        const bool ok = pruefe_netzkennzahlregeln(n, text);
        SCOPED_TRACE(testing::Message() << f.spg << " " << f.netze << " " << f.kabel);
        EXPECT_EQ(codes(text), f.regeln);
        EXPECT_EQ(ok, f.regeln.isEmpty());
        n->fschema = 0;
        text.clear();
        EXPECT_TRUE(pruefe_netzkennzahlregeln(n, text));
        EXPECT_TRUE(text.isEmpty());
    }
}

TEST_F(NetzpruefungTest, RegelwerkeNachPlausiklassen)
{
    const std::vector<int> vorher = gib_plausiklassen();
    for (int k : {1, 2, 3}) setze_plausiklasse(k, false);
    auto n = geladen(schluessel(1, "1", "1", 2020, 2, 2, 1), 1);
    n->addiere_vdn_schutzwert(4, 1);
    n->addiere_vdn_kabelisolierungwert(2, 900);
    QString text;
    std::map<int, bool> m = pruefe_netz_regelwerke(n, text);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_FALSE(m.at(0));
    setze_plausiklasse(3, true);
    setze_plausiklasse(1, true);
    text.clear();
    m = pruefe_netz_regelwerke(n, text);
    EXPECT_FALSE(m.at(3));
    EXPECT_TRUE(m.at(1));
    EXPECT_EQ(m.count(2), 0u);
    EXPECT_TRUE(codes(text).contains("ZUV01"));
    kunde(12);
    text.clear();
    EXPECT_EQ(pruefe_netz_regelwerke(n, text).count(3), 0u);
    kunde(0);
    for (int k : {1, 2, 3}) setze_plausiklasse(k, std::find(vorher.begin(), vorher.end(), k) != vorher.end());
}
