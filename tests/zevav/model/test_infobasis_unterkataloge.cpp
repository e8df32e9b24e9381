#include "tests/zevav/model/verfeinerung_testhilfe.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/infobasis_unterkataloge.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <string>
#include <vector>

using infobasis_test::codes;
using infobasis_test::eintrag;
using infobasis_test::neuer_name;
using verfeinerung_test::baumgroesse;
using verfeinerung_test::DebugSammler;
using verfeinerung_test::finde;
using verfeinerung_test::kindcodes;

namespace {

using Codes = std::vector<std::string>;

class UnterkatalogTest : public verfeinerung_test::SitzungsTest {
protected:
    // A fresh catalogue holding the given entries.
    CInfoBasis& neu(const CInfoEintraege& eintraege = {})
    {
        auto* k = new CInfoBasis(neuer_name("Unterkataloge"));
        k->setze_eintraege(eintraege);
        return *k;
    }
    // Codes of the entries after the first n.
    static Codes angehaengt(const CInfoBasis& k, size_t n)
    {
        const Codes alle = codes(k);
        return Codes(alle.begin() + static_cast<long>(std::min(n, alle.size())), alle.end());
    }
    static std::string feld(const CInfoBasis& k, const char* code, CQString CInfoEintrag::*f)
    {
        const CInfoEintrag* e = finde(k, code);
        return e ? (e->*f).toStdString() : std::string("<fehlt ") + code + ">";
    }
};

// Catalogue with an overhead line, a cable and two children of the cable.
CInfoEintraege leitungen()
{
    CInfoEintrag zusatz = eintrag("", "010", "Freileitung  (010)", "11111");
    return {zusatz, eintrag("", "030", "Kabel  (030)", "11111"),
            eintrag("030", "031", "Kunststoffkabel  (031)", "11111"), eintrag("030", "3", "Einzeln  (3)", "11111")};
}

// Translates a few source texts, whatever the context.
class TestUebersetzer : public QTranslator {
public:
    QHash<QString, QString> texte;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* quelle, const char* = nullptr, int = -1) const override
    {
        return texte.value(QString::fromUtf8(quelle));
    }
};

}  // namespace

TEST_F(UnterkatalogTest, KlasseANachKundenversion)
{
    struct Fall {
        unsigned kunde;
        size_t anzahl;
        Codes erste;
    };
    const Fall faelle[] = {
        {2, 8, {"011", "012", "013", "014", "015", "306", "307", "308"}},
        {20, 17, {"011", "012", "013", "014", "015", "306", "307", "308", "371", "372", "373", "374", "375", "377",
                  "378", "38A", "38B"}},
        {17, 74, {"3V0", "3H0", "310", "320"}},
        {43, 39, {"1V0", "1H0", "1V1", "1V2"}},
        {3, 0, {}},
        {23, 0, {}},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CInfoBasis& k = neu();
        DebugSammler debug;
        haenge_fehlerorte_klasse_a_an(k);
        EXPECT_EQ(k.eintraege().size(), f.anzahl) << f.kunde;
        const Codes alle = codes(k);
        EXPECT_EQ(Codes(alle.begin(), alle.begin() + static_cast<long>(f.erste.size())), f.erste) << f.kunde;
        EXPECT_EQ(debug.zeilen(), QStringList{QStringLiteral("Klasse '%1': modifiziere Fehlerorte").arg(k.gib_name())});
    }
}

TEST_F(UnterkatalogTest, KlasseAEintraege)
{
    kunde(20);
    CInfoBasis& a = neu();
    haenge_fehlerorte_klasse_a_an(a);
    EXPECT_EQ(infobasis_test::als_text(*finde(a, "011")),
              "010|011|Leiterseil  (011)|Freileitung , Leiterseil|"
              "Freileitung&nbsp;(<b>01</b>)<br>Leiterseil&nbsp;(<b>1</b>)<br>|Leiterseil||");
    EXPECT_EQ(feld(a, "306", &CInfoEintrag::fhtmltext), "Kabel&nbsp;(<b>30</b>)<br>Endverschluss&nbsp;(<b>6</b>)<br>");
    EXPECT_EQ(feld(a, "377", &CInfoEintrag::fvater), "307");
    EXPECT_EQ(feld(a, "377", &CInfoEintrag::fkurztext), "Kabel, Leiter , NAYCWY");
    EXPECT_EQ(feld(a, "38A", &CInfoEintrag::fhtmltext), "Kabel,Muffe&nbsp;(<b>37</b>)<br>Guss&nbsp;(<b>A</b>)<br>");
    EXPECT_EQ(finde(a, "376"), nullptr);

    kunde(17);
    CInfoBasis& b = neu({eintrag("3V0", "3X0", "Extra (VL)  (3X0)")});
    haenge_fehlerorte_klasse_a_an(b);
    EXPECT_EQ(b.eintraege().size(), 1u + 74u + 3u);
    EXPECT_EQ(feld(b, "390", &CInfoEintrag::flangtext), "Sonstige Kabel (VL)  (390)");
    EXPECT_EQ(feld(b, "3S0", &CInfoEintrag::fvater), "3H0");
    EXPECT_EQ(kindcodes(b, "310"), (Codes{"31E", "31L", "31M"}));
    EXPECT_EQ(kindcodes(b, "3X0"), (Codes{"3XE", "3XL", "3XM"}));
    EXPECT_EQ(kindcodes(b, "3S0"), (Codes{"3SE", "3SL", "3SM"}));
    EXPECT_EQ(feld(b, "31E", &CInfoEintrag::fkurztext), "NYY (VL)  , Endverschluss");
    EXPECT_EQ(feld(b, "31E", &CInfoEintrag::fhtmltext), "Endverschluss&nbsp;(<b>E</b>)<br>");
    // All "3V0" children before the "3H0" children; the existing child first.
    const Codes teile = angehaengt(b, 1 + 20);
    EXPECT_EQ(Codes(teile.begin(), teile.begin() + 4), (Codes{"3XE", "3XL", "3XM", "31E"}));
    EXPECT_EQ(teile[30], "3AE");

    kunde(43);
    CInfoBasis& c = neu();
    haenge_fehlerorte_klasse_a_an(c);
    EXPECT_EQ(finde(c, "1H2"), nullptr);
    EXPECT_EQ(kindcodes(c, "1H0"), (Codes{"1H1", "1H3", "1H4", "1H5", "1H6", "1H7"}));
    EXPECT_EQ(feld(c, "1V0", &CInfoEintrag::fhtmltext), "Freileitung&nbsp;(<b>3</b>)<br>VL&nbsp;(<b>V</b>)<br>");
    EXPECT_EQ(feld(c, "1V1", &CInfoEintrag::fhtmltext), "Freileitung&nbsp;(<b>01</b>)<br>Al-Seil&nbsp;(<b>1</b>)<br>");
    EXPECT_EQ(feld(c, "1V1", &CInfoEintrag::fkurztext), "Freileitung , Al-Seil");
    EXPECT_EQ(feld(c, "3M0", &CInfoEintrag::flangtext), "VL-Massekabel/Ölkabel  (3M0)");
    EXPECT_EQ(feld(c, "3KE", &CInfoEintrag::fvater), "3K0");
    EXPECT_EQ(feld(c, "3KE", &CInfoEintrag::fkurztext), "VL-Kunststoff, Endverschluss");
    EXPECT_EQ(angehaengt(c, 39 - 3), (Codes{"3WE", "3WL", "3WM"}));
}

TEST_F(UnterkatalogTest, StationsgruppenZaehlen)
{
    struct Fall {
        unsigned kunde;
        int stationsfehler, stationsfehler2;
    };
    for (const Fall& f : {Fall{3, 56, 86}, Fall{2, 61, 94}, Fall{20, 61, 94}, Fall{1, 66, 102}, Fall{17, 56, 86}}) {
        kunde(f.kunde);
        CInfoBasis& b = neu();
        int zaehler = 0;
        haenge_fehlerorte_klasse_b_an(b, zaehler);
        EXPECT_EQ(baumgroesse(b, "Stationsfehler"), f.stationsfehler) << f.kunde;
        EXPECT_EQ(baumgroesse(b, "Stationsfehler2"), f.stationsfehler2) << f.kunde;
        EXPECT_EQ(zaehler, 62) << f.kunde;
    }
    for (unsigned v : {3u, 23u}) {
        kunde(v);
        CInfoBasis& i = neu();
        int zaehler = 0;
        haenge_fehlerorte_klasse_i_an(i, zaehler);
        EXPECT_EQ(baumgroesse(i, "Stationsfehler"), 194) << v;
        EXPECT_EQ(i.eintraege().size(), 194u) << v;
    }
}

TEST_F(UnterkatalogTest, StationsgruppenNummerierungKlasseB)
{
    CInfoBasis& b = neu();
    int zaehler = 0;
    haenge_fehlerorte_klasse_b_an(b, zaehler);
    EXPECT_EQ(kindcodes(b, "Stationsfehler"), (Codes{"#1", "#7", "#13", "#19", "#25"}));
    EXPECT_EQ(kindcodes(b, "#1"), (Codes{"#4"}));
    EXPECT_EQ(kindcodes(b, "#4"), (Codes{"171", "173", "177", "179", "17A", "17B", "17C", "17D", "17E"}));
    EXPECT_EQ(kindcodes(b, "Stationsfehler2"), (Codes{"#32", "#38", "#44", "#50", "#56"}));
    // Each switchgear kind has exactly one insulation.
    struct Art {
        const char* code;
        const char* isolation;
    };
    for (const Art& a : {Art{"#1", "Sonstige Isolierung"}, Art{"#7", "Luft"}, Art{"#13", "Luft"}, Art{"#19", "Luft"},
                         Art{"#25", "Gas"}}) {
        const CInfoPaarListe kinder = b.gib_kinder_langtext(CQString(a.code));
        ASSERT_EQ(kinder.size(), 1u) << a.code;
        EXPECT_EQ(kinder[0].second.toStdString(), a.isolation) << a.code;
    }
    EXPECT_EQ(infobasis_test::als_text(*finde(b, "Stationsfehler")),
              "|Stationsfehler|Umspannwerk/Schaltanlage|Umspannwerk/Schaltanlage|Umspannwerk/Schaltanlage|"
              "Umspannwerk/Schaltanlage||");
    EXPECT_EQ(infobasis_test::als_text(*finde(b, "#7")),
              "Stationsfehler|#7|Freiluftschaltanlage|Freiluftschaltanlage|Freiluftschaltanlage&nbsp;(<b>2</b>)<br>|"
              "Freiluftschaltanlage||");
    const std::string iso_html = "Freiluftschaltanlage&nbsp;(<b>2</b>)<br>Isolation:&nbsp;Luft&nbsp;(<b>0</b>)<br>";
    EXPECT_EQ(infobasis_test::als_text(*finde(b, "#8")),
              "#7|#8|Luft|Freiluftschaltanlage, Luft|" + iso_html + "|Luft||");
    EXPECT_EQ(infobasis_test::als_text(*finde(b, "201")),
              "#8|201|Sammelschiene  (201)|Freiluftschaltanlage, Luft, Sammelschiene|" + iso_html +
                  "Sammelschiene&nbsp;(<b>Sammelschiene</b>)|Sammelschiene||");
    EXPECT_EQ(feld(b, "20A", &CInfoEintrag::fhtmltext),
              iso_html + "Feld Leistungsschalter&nbsp;(<b>Feld&nbsp;Leistungsschalter</b>)");
    EXPECT_EQ(feld(b, "20D", &CInfoEintrag::fkurztext), "Freiluftschaltanlage, Luft, Feld Sonstiges, abgangs.");
    EXPECT_EQ(feld(b, "T77", &CInfoEintrag::fkurztext), "Sonstige Ortsnetzstation, Sonstige Isolierung, KB/FL innerhalb Station");
}

TEST_F(UnterkatalogTest, StationsteileNachKundenversion)
{
    struct Fall {
        unsigned kunde;
        Codes teile;
    };
    const Fall faelle[] = {{2, {"200", "201", "203", "207", "209", "20A", "20B", "20C", "20D", "20E"}},
                           {1, {"20F", "20G", "201", "203", "207", "209", "20A", "20B", "20C", "20D", "20E"}},
                           {4, {"201", "203", "207", "209", "20A", "20B", "20C", "20D", "20E"}}};
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CInfoBasis& b = neu();
        int zaehler = 0;
        haenge_fehlerorte_klasse_b_an(b, zaehler);
        EXPECT_EQ(kindcodes(b, "#8"), f.teile) << f.kunde;
    }
    kunde(2);
    CInfoBasis& b = neu();
    int zaehler = 0;
    haenge_fehlerorte_klasse_b_an(b, zaehler);
    EXPECT_EQ(feld(b, "200", &CInfoEintrag::fkurztext), "Freiluftschaltanlage, Luft, Überspg.ableiter");
}

TEST_F(UnterkatalogTest, StationsgruppeKlasseI)
{
    CInfoBasis& i = neu({eintrag("", "#1", "Schon da")});
    int zaehler = 0;
    haenge_fehlerorte_klasse_i_an(i, zaehler);
    EXPECT_EQ(kindcodes(i, "Stationsfehler"),
              (Codes{"#1", "#2", "#5", "#6", "#7", "#8", "#E", "#G", "#K", "#M", "#T"}));
    EXPECT_EQ(kindcodes(i, "#1"), (Codes{"#13"}));
    EXPECT_EQ(kindcodes(i, "#2"), (Codes{"#26"}));
    // Allowed pair 87: kind 8 with insulation code 7.
    EXPECT_EQ(kindcodes(i, "#8"), (Codes{"#828"}));
    EXPECT_EQ(feld(i, "#828", &CInfoEintrag::flangtext), "Sonstige Isolierung");
    EXPECT_EQ(kindcodes(i, "#828").front(), "871");
    EXPECT_EQ(kindcodes(i, "#26"),
              (Codes{"201", "203", "207", "205", "206", "208", "209", "20A", "20B", "20C", "20D", "20E"}));
    EXPECT_EQ(feld(i, "205", &CInfoEintrag::fkurztext), "Freiluftschaltanlage, Luft, Muffe");
    EXPECT_EQ(feld(i, "#1", &CInfoEintrag::flangtext), "Schon da");
    EXPECT_EQ(finde(i, "Stationsfehler")->flangtext.toStdString(), "Stationsfehler");
}

TEST_F(UnterkatalogTest, LeitungsteileKlasseB)
{
    struct Fall {
        unsigned kunde;
        Codes unter_010, unter_031, unter_3;
    };
    const Fall faelle[] = {
        {2, {"011", "012", "013", "014", "015"}, {"316", "317", "318"}, {"6", "7", "8"}},
        {20, {"011", "012", "013", "014", "015"}, {"316", "317", "318"}, {"6", "7", "8"}},
        {17, {"01L", "01I", "01M", "01S", "01U", "01R"}, {"31E", "31L", "31M"}, {"E", "L", "M"}},
        {43, {"100", "130", "140", "150", "160", "170"}, {}, {}},
        {16, {"015", "014", "01D", "01B", "01E", "01J", "01I", "01K", "01A", "01C", "01P", "01Q", "011", "01L", "01G",
              "01M"},
         {}, {}},
        {3, {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CInfoBasis& b = neu(leitungen());
        int zaehler = 0;
        haenge_fehlerorte_klasse_b_an(b, zaehler);
        EXPECT_EQ(kindcodes(b, "010"), f.unter_010) << f.kunde;
        EXPECT_EQ(kindcodes(b, "031"), f.unter_031) << f.kunde;
        EXPECT_EQ(kindcodes(b, "3"), f.unter_3) << f.kunde;
    }

    kunde(2);
    CInfoBasis& b = neu(leitungen());
    int zaehler = 0;
    haenge_fehlerorte_klasse_b_an(b, zaehler);
    EXPECT_EQ(infobasis_test::als_text(*finde(b, "011")),
              "010|011|Leiterseil  (011)|Freileitung , Leiterseil|"
              "Freileitung&nbsp;(<b>01</b>)<br>Leiterseil&nbsp;(<b>1</b>)<br>|Leiterseil||");
    EXPECT_EQ(infobasis_test::als_text(*finde(b, "316")),
              "031|316|Endverschluss  (316)|Kunststoffkabel  , Endverschluss|Endverschluss&nbsp;(<b>6</b>)<br>|"
              "Endverschluss||");

    kunde(43);
    CInfoBasis& c = neu(leitungen());
    haenge_fehlerorte_klasse_b_an(c, zaehler);
    EXPECT_EQ(infobasis_test::als_text(*finde(c, "100")),
              "010|100|Al/St-Seil  (100)|Freileitung , Al/St-Seil|"
              "Freileitung&nbsp;(<b>3</b>)<br>Al/St-Seil&nbsp;(<b>0</b>)<br>|Al/St-Seil||");
    EXPECT_EQ(kindcodes(c, "030"), (Codes{"031", "3", "3K0", "3P0", "3M0", "3G0"}));
    EXPECT_EQ(kindcodes(c, "3K0"), (Codes{"3KE", "3KL", "3KM"}));
    EXPECT_EQ(feld(c, "3KE", &CInfoEintrag::fkurztext), "Kunststoff, Endverschluss");
    EXPECT_EQ(feld(c, "3KL", &CInfoEintrag::fkurztext), "Kunststoff, Leiter");

    kunde(16);
    CInfoBasis& d = neu(leitungen());
    haenge_fehlerorte_klasse_b_an(d, zaehler);
    EXPECT_EQ(kindcodes(d, "030"), (Codes{"031", "3", "031", "032", "033", "034", "035", "036", "037", "038", "039"}));
    EXPECT_EQ(feld(d, "01Q", &CInfoEintrag::flangtext), "MSP-Mastkopfausrüstung  (01Q)");
    EXPECT_EQ(feld(d, "039", &CInfoEintrag::fhtmltext),
              "Kabel&nbsp;(<b>03</b>)<br>Kabelendverschl.&nbsp;allg./Sonstige&nbsp;(<b>9</b>)<br>");
}

TEST_F(UnterkatalogTest, KabelteileKlasseIUndOhneKinder)
{
    CInfoBasis& i = neu(leitungen());
    int zaehler = 0;
    haenge_fehlerorte_klasse_i_an(i, zaehler);
    EXPECT_EQ(kindcodes(i, "031"), (Codes{"311", "312", "313"}));
    EXPECT_EQ(feld(i, "313", &CInfoEintrag::flangtext), "Endverschluss  (313)");
    EXPECT_EQ(kindcodes(i, "010"), Codes{});

    kunde(2);
    CInfoBasis& ohne = neu({eintrag("", "010", "Freileitung  (010)"), eintrag("", "030", "Kabel  (030)")});
    haenge_fehlerorte_klasse_b_an(ohne, zaehler);
    EXPECT_EQ(kindcodes(ohne, "010").size(), 5u);
    EXPECT_EQ(kindcodes(ohne, "030"), Codes{});
}

// Customer version 23: class B gets nothing but the debug line; class I its
// group and cable parts.
TEST_F(UnterkatalogTest, Kundenversion23)
{
    kunde(23);
    setze_erfassungsmodus(1);
    gib_eingebaute_infobasis("Fehlerort").setze_eintraege(leitungen());
    for (const char* name : {"Fehlerort_B", "Fehlerort_DE_B"}) {
        CInfoBasis& b = gib_eingebaute_infobasis(name);
        DebugSammler debug;
        modifiziere_klasse(b);
        EXPECT_EQ(codes(b), (Codes{"010", "030", "031", "3"})) << name;
        EXPECT_EQ(debug.zaehle(QStringLiteral("Klasse '%1': modifiziere Fehlerorte").arg(QLatin1String(name))), 1);
    }
    CInfoBasis& i = gib_eingebaute_infobasis("Fehlerort_I");
    modifiziere_klasse(i);
    EXPECT_EQ(i.eintraege().size(), 4u + 194u + 6u);
    EXPECT_EQ(kindcodes(i, "031"), (Codes{"311", "312", "313"}));
}

// Translated texts follow the translation, also the group code word; the
// vocabulary that is used as printed stays.
TEST_F(UnterkatalogTest, UebersetzteUndFesteTexte)
{
    TestUebersetzer uebersetzer;
    uebersetzer.texte = {{"Stationsfehler", "Stationsstoerung"}, {"Leiterseil", "Seil"},
                         {"Endverschluss", "EV"},                 {"Mast", "Pfosten"},
                         {"Freileitung , ", "FL , "},           {"Isolation:&nbsp;", "Iso:&nbsp;"}};
    QCoreApplication::installTranslator(&uebersetzer);
    int zaehler = 0;

    kunde(2);
    CInfoBasis& b = neu(leitungen());
    haenge_fehlerorte_klasse_b_an(b, zaehler);
    EXPECT_NE(finde(b, "Stationsstoerung"), nullptr);
    EXPECT_EQ(finde(b, "Stationsfehler"), nullptr);
    EXPECT_NE(finde(b, "Stationsfehler2"), nullptr);
    EXPECT_EQ(feld(b, "011", &CInfoEintrag::flangtext), "Seil  (011)");
    EXPECT_EQ(feld(b, "011", &CInfoEintrag::fkurztext), "FL , Seil");
    EXPECT_EQ(feld(b, "316", &CInfoEintrag::flangtext), "EV  (316)");
    EXPECT_EQ(feld(b, "#8", &CInfoEintrag::fhtmltext),
              "Freiluftschaltanlage&nbsp;(<b>2</b>)<br>Iso:&nbsp;Luft&nbsp;(<b>0</b>)<br>");

    kunde(43);
    CInfoBasis& c = neu(leitungen());
    haenge_fehlerorte_klasse_b_an(c, zaehler);
    EXPECT_EQ(feld(c, "140", &CInfoEintrag::flangtext), "Mast  (140)");
    EXPECT_EQ(feld(c, "140", &CInfoEintrag::fkurztext), "Freileitung , Mast");

    kunde(17);
    CInfoBasis& d = neu(leitungen());
    haenge_fehlerorte_klasse_b_an(d, zaehler);
    EXPECT_EQ(feld(d, "01L", &CInfoEintrag::flangtext), "Seil  (01L)");
    EXPECT_EQ(feld(d, "31E", &CInfoEintrag::flangtext), "Endverschluss  (31E)");

    kunde(2);
    CInfoBasis& a = neu();
    haenge_fehlerorte_klasse_a_an(a);
    EXPECT_EQ(feld(a, "011", &CInfoEintrag::flangtext), "Leiterseil  (011)");

    CInfoBasis& i = neu(leitungen());
    haenge_fehlerorte_klasse_i_an(i, zaehler);
    EXPECT_EQ(feld(i, "313", &CInfoEintrag::flangtext), "EV  (313)");
    EXPECT_NE(finde(i, "Stationsstoerung"), nullptr);
    QCoreApplication::removeTranslator(&uebersetzer);
}

// Each added entry carries its own text as additional text, never that of
// the entry examined before it.
TEST_F(UnterkatalogTest, ZusatztextJeEintrag)
{
    kunde(2);
    setze_erfassungsmodus(1);
    CInfoEintraege basis = leitungen();
    basis.back().fzusatztext = CQString("Zusatz der letzten Quelle");
    gib_eingebaute_infobasis("Fehlerort").setze_eintraege(basis);
    for (const char* name : {"Fehlerort_A", "Fehlerort_B", "Fehlerort_I"}) {
        CInfoBasis& k = gib_eingebaute_infobasis(name);
        modifiziere_klasse(k);
        for (size_t n = basis.size(); n < k.eintraege().size(); ++n) {
            const CInfoEintrag& e = k.eintraege()[n];
            EXPECT_NE(e.fzusatztext, QLatin1String("Zusatz der letzten Quelle")) << name << " " << e.fcode.toStdString();
            EXPECT_TRUE(e.flangtext.startsWith(e.fzusatztext)) << name << " " << e.fcode.toStdString();
        }
    }
    EXPECT_EQ(feld(gib_eingebaute_infobasis("Fehlerort_B"), "201", &CInfoEintrag::fzusatztext), "Sammelschiene");
}
