// The BNetzA fault view over a fixture of two BNetzA networks: its rows from
// the stored faults and from the report files, sequence numbers, the voltage
// and cause filters, records with equal keys, headings and formats, the row
// action, cancelling, and its window.
#include "bna_ansicht_testhilfe.h"
#include "bna_fenster_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ctable.h"

#include <gtest/gtest.h>


#include <memory>

using bna_ansicht_test::als_texte;
using bna_ansicht_test::setze_einstellung;
using bna_ansicht_test::SUnterbrechung;
using bna_ansicht_test::zeilen;
using bna_test::zeit;

namespace {

class BnaStoe : public bna_ansicht_test::BnaAnsichtTest {
protected:
    // 2023: network 1234-1 (NS1: fault A, MS1: fault F) and network 1234-2
    // (NS2: faults X, Y, Z); 2022: network 1234-1 (NS0: fault O).
    void baue_netze()
    {
        auto ns1 = ns_netz("1234", "1", 2023, "NS1");
        auto ms1 = ms_netz("1234", "1", 2023, "MS1");
        auto ns2 = ns_netz("1234", "2", 2023, "NS2");
        auto alt = ns_netz("1234", "1", 2022, "NS0");
        stoerung(ns1, "A", zeit(2023, 5, 2, 10, 0), 42 * 60, 17, 0.0);
        stoerung(ms1, "F", zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.63);
        stoerung(ns2, "X", zeit(2023, 1, 5, 8, 0), 10 * 60, 3, 0.0);
        stoerung(ns2, "Y", zeit(2023, 2, 5, 8, 0), 20 * 60, 4, 0.0);
        stoerung(ns2, "Z", zeit(2023, 3, 5, 8, 0), 30 * 60, 5, 0.0);
        stoerung(alt, "O", zeit(2022, 7, 1, 12, 0), 5 * 60, 2, 0.0);
    }

    // The view as the module opens it: the factory's object with its
    // defaults (SEQ on, key columns operator, network, fault number).
    std::unique_ptr<CAuswertBNAStoe> ansicht(int jahr, const char* evu = "Alle", int spg = 20)
    {
        return bna_ansicht_test::erzeuge_ansicht<CAuswertBNAStoe>(26, jahr, evu, spg);
    }
};

TEST_F(BnaStoe, IstMethode26DerFabrik)
{
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->aktuelle_auswertung, 26);
    EXPECT_EQ(v->fawmode, 0);
    const QVector<int> gezeigt = {5002, 5003, 5004, 5005, 5006, 5007, 302, 5008,
                                  5009, 5010, 5011, 5012, 5013, 5014, 5015};
    EXPECT_EQ(v->erg_typ, gezeigt);
    EXPECT_EQ(v->erg_all, 16);
    EXPECT_EQ(v->ergall.front(), CBasisAuswertungen::Ergebnis(5001, false));
    QVector<unsigned> einstellungen;
    for (int i = 0; i < v->num_of_settings; ++i) einstellungen << v->gib_filterkennung(i);
    EXPECT_EQ(einstellungen, (QVector<unsigned>{144, 129, 0}));
    EXPECT_TRUE(v->ist_filter_kennung_gewaehlt(0));
    QVector<unsigned> varianten;
    for (int i = 0; i < v->num_of_variation; ++i) varianten << v->gib_variationskennung(i);
    EXPECT_EQ(varianten, (QVector<unsigned>{2, 1, 5, 4, 9}));
    EXPECT_EQ(QString(v->gib_titel()), QStringLiteral("BNetzA-Störungen"));
    v->setze_auswertungsname(CQString("Meine Liste"));
    EXPECT_EQ(QString(v->gib_titel()), QStringLiteral("Meine Liste"));
    EXPECT_TRUE(v->mit_maske());
}

// The stored faults of 2023, hand-computed: the records in the order of the
// network data (level, then begin), k their position in the network, seq
// (year - 1990) * 1e6 + network * 1e4 + k.
TEST_F(BnaStoe, ZeilenAusDenGespeichertenStoerungen)
{
    baue_netze();
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->auswerten());
    EXPECT_EQ(v->var_typ, (QVector<int>{0, 1, 5, 9}));
    EXPECT_FALSE(v->bildesummen);
    const std::vector<QVector<QVariant>> z = zeilen(*v);
    ASSERT_EQ(z.size(), 5u);
    const char* erwartet[] = {
        "33010001|4711|NS1|A|1|NS|0.000|0.000|17.000|714.000|02.05.2023 10:00|42|U|ZBN|N|N|N|J|",
        "33010002|4711|MS1|F|2|MS|0.630|56.700|0.000|0.000|01.04.2023 09:00|90|U|ZBN|N|N|J|N|",
        "33020001|4711|NS2|X|1|NS|0.000|0.000|3.000|30.000|05.01.2023 08:00|10|U|ZBN|N|N|N|J|",
        "33020002|4711|NS2|Y|2|NS|0.000|0.000|4.000|80.000|05.02.2023 08:00|20|U|ZBN|N|N|N|J|",
        "33020003|4711|NS2|Z|3|NS|0.000|0.000|5.000|150.000|05.03.2023 08:00|30|U|ZBN|N|N|N|J|",
    };
    for (size_t i = 0; i < z.size(); ++i)
        EXPECT_EQ(als_texte(z[i]).join(QLatin1Char('|')), QString::fromLatin1(erwartet[i])) << i;
}

// Every year: "Jahr" is switched on, year 0 skipped, the network counter runs
// on across years (2022's network is the first).
TEST_F(BnaStoe, AlleJahreZaehlenDieNetzeWeiter)
{
    baue_netze();
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(0);
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->auswerten());
    EXPECT_EQ(v->var_typ, (QVector<int>{0, 2, 1, 5, 9}));
    QStringList schluessel;
    for (const auto& z : zeilen(*v))
        schluessel << z[0].toString() + QLatin1Char('/') + z[1].toString() + QLatin1Char('/') + z[4].toString();
    EXPECT_EQ(schluessel, (QStringList{"32010001/2022/O", "33020001/2023/A", "33020002/2023/F", "33030001/2023/X",
                                       "33030002/2023/Y", "33030003/2023/Z"}));
}

// One network chosen; a voltage group filter keeps its records (k still
// counts the filtered ones); the key columns are those of the view.
TEST_F(BnaStoe, NetzwahlUndSpannungsfilter)
{
    baue_netze();
    struct Fall {
        const char* evu;
        int spg;
        QStringList nummern;  // fault number | BNetzA number
    };
    const Fall faelle[] = {
        {"1234-1", 20, {"A|1", "F|2"}},
        {"1234-2", 20, {"X|1", "Y|2", "Z|3"}},
        {"1234-9", 20, {}},
        {"Alle", 2, {"F|2"}},   // the group of MS1
        {"Alle", 11, {"F|2"}},  // its level
        {"Alle", 0, {"A|1", "X|1", "Y|2", "Z|3"}},
    };
    for (const Fall& f : faelle) {
        std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023, f.evu, f.spg);
        ASSERT_TRUE(v);
        ASSERT_TRUE(v->auswerten()) << f.evu;
        QStringList ist;
        for (const auto& z : zeilen(*v)) ist << z[3].toString() + QLatin1Char('|') + z[4].toString();
        EXPECT_EQ(ist, f.nummern) << f.evu << " " << f.spg;
    }
}

// Report files: the key carries the BNetzA numbers and the running number;
// the level text gives the voltage level; the cause filter keeps exact
// abbreviations only.
TEST_F(BnaStoe, ZeilenAusDenBerichtsdateien)
{
    baue_netze();
    schreibe_bericht("2023", "1234", "1",
                     {{"4", "NS", "U", "ZBN", "2023-05-01T10:00:00", 42, 17, 714},
                      {"7", "MS", "G", "HG", "2023-06-02T08:30:00", 90, 0.2, 18, 1.25, 112.5, "Sturm"},
                      {"9", "XS", "U", "AE", "2023-07-01T00:00:00", 5}});
    struct Fall {
        const char* name;
        int spg;
        const char* anlass;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"alle", 20, nullptr,
         {"33010004|1234|1|000004|4|NS|0.000|0.000|17.000|714.000|01.05.2023 10:00|42|U|ZBN|N|N|N|J|",
          "33010007|1234|1|000007|7|MS|1.250|112.500|0.200|18.000|02.06.2023 08:30|90|G|HG|N|N|J|N|Sturm",
          "33010009|1234|1|000009|9|XS|0.000|0.000|0.000|0.000|01.07.2023 00:00|5|U|AE|N|N|N|N|"}},
        {"HG", 20, "HG",
         {"33010007|1234|1|000007|7|MS|1.250|112.500|0.200|18.000|02.06.2023 08:30|90|G|HG|N|N|J|N|Sturm"}},
        {"unbekannter Anlass", 20, "XY",
         {"33010004|1234|1|000004|4|NS|0.000|0.000|17.000|714.000|01.05.2023 10:00|42|U|ZBN|N|N|N|J|",
          "33010007|1234|1|000007|7|MS|1.250|112.500|0.200|18.000|02.06.2023 08:30|90|G|HG|N|N|J|N|Sturm",
          "33010009|1234|1|000009|9|XS|0.000|0.000|0.000|0.000|01.07.2023 00:00|5|U|AE|N|N|N|N|"}},
        {"Ebene MS", 11, nullptr,
         {"33010007|1234|1|000007|7|MS|1.250|112.500|0.200|18.000|02.06.2023 08:30|90|G|HG|N|N|J|N|Sturm"}},
    };
    for (const Fall& f : faelle) {
        std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023, "Alle", f.spg);
        ASSERT_TRUE(v);
        setze_einstellung(*v, 129, true);
        if (f.anlass) setze_einstellung(*v, 144, true, f.anlass);
        EXPECT_EQ(v->gib_jahre(), (std::set<int>{2023})) << f.name;
        EXPECT_EQ(v->gib_evu_menge(), (std::set<CQString>{CQString("1234-1")})) << f.name;
        ASSERT_TRUE(v->auswerten()) << f.name;
        QStringList ist;
        for (const auto& z : zeilen(*v)) ist << als_texte(z).join(QLatin1Char('|'));
        EXPECT_EQ(ist, f.zeilen) << f.name;
    }
}

// Records with equal keys each keep a row of their own: without "SEQ" two
// stored faults of one network with the same number, and report records
// without running number, used to overwrite each other.
TEST_F(BnaStoe, GleicheSchluesselUeberschreibenKeineZeilen)
{
    auto ns = ns_netz("1234", "1", 2023, "NS1");
    stoerung(ns, "A", zeit(2023, 5, 2, 10, 0), 42 * 60, 17, 0.0);
    stoerung(ns, "A", zeit(2023, 6, 2, 10, 0), 12 * 60, 7, 0.0);
    schreibe_bericht("2023", "1234", "1",
                     {{"", "NS", "U", "ZBN", "2023-05-01T10:00:00", 42, 17, 714},
                      {"", "NS", "U", "ZBN", "2023-05-03T10:00:00", 8, 2, 16}});
    struct Fall {
        const char* name;
        bool bericht;
        QStringList dauern;
    };
    const Fall faelle[] = {{"gespeichert", false, {"42", "12"}}, {"Bericht", true, {"42", "8"}}};
    for (const Fall& f : faelle) {
        std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
        ASSERT_TRUE(v);
        setze_einstellung(*v, 0, false);
        setze_einstellung(*v, 129, f.bericht);
        ASSERT_TRUE(v->auswerten()) << f.name;
        EXPECT_EQ(v->num_of_rows, 2) << f.name;
        QStringList dauern;
        const int dauer_spalte = v->var_col + v->erg_typ.indexOf(5008);
        for (const auto& z : zeilen(*v)) dauern << z[dauer_spalte].toString();
        EXPECT_EQ(dauern, f.dauern) << f.name;
    }
}

// The server computes the same rows for the client's request, also from the
// report files.
TEST_F(BnaStoe, AmServerDieselbenZeilen)
{
    baue_netze();
    schreibe_bericht("2023", "1234", "1", {{"4", "NS", "U", "ZBN", "2023-05-01T10:00:00", 42, 17, 714}});
    for (bool bericht : {false, true}) {
        std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
        ASSERT_TRUE(v);
        setze_einstellung(*v, 129, bericht);
        std::unique_ptr<CAuswertBNAStoe> client = ansicht(2023);
        ASSERT_TRUE(bna_ansicht_test::rechne_am_server(*v, CAuswertBNAStoe::METHODE, *client));
        ASSERT_TRUE(v->auswerten());
        QStringList lokal;
        QStringList server;
        for (const auto& z : zeilen(*v)) lokal << als_texte(z).join(QLatin1Char('|'));
        for (const auto& z : zeilen(*client)) server << als_texte(z).join(QLatin1Char('|'));
        EXPECT_EQ(lokal.size(), bericht ? 1 : 5);
        EXPECT_EQ(server, lokal) << bericht;
    }
}

TEST_F(BnaStoe, UeberschriftenUndFormate)
{
    setze_bna_kommastellen(3);
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
    ASSERT_TRUE(v);
    v->erg_typ = {5001, 5002, 5004, 302, 5009, 5015, 5016, 105, 600};
    v->erg_col = v->erg_typ.size();
    struct Fall {
        int i;
        const char* kopf;
        int format;
    };
    const Fall faelle[] = {
        {0, "BNetzA\nBNR-NNR", -1}, {1, "BNetzA-\nNummer", 0}, {2, "P/K\nNetz", 3}, {3, "VU Beginn", -2},
        {4, "Unterbr.-\nart", -1},  {5, "Text HG", -1},         {6, "", -1},        {9, "???", 0},
        {-1, "???", 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(QString(v->gib_aktive_ueberschrift(f.i)), QString::fromUtf8(f.kopf)) << f.i;
        EXPECT_EQ(v->gib_aktives_format(f.i), f.format) << f.i;
    }
    // Ids from 500 to 5000 are text columns.
    EXPECT_EQ(v->gib_aktives_format(8), -1);
    EXPECT_EQ(QString(v->gib_ergebnisueberschrift(0)), QStringLiteral("BNetzA\nBNR-NNR"));
    EXPECT_EQ(QString(v->gib_ergebnisueberschrift(7)), QStringLiteral("VU Beginn"));
    EXPECT_EQ(QString(v->gib_ergebnisueberschrift(16)), QStringLiteral("???"));
    EXPECT_FALSE(v->ist_summierbar(0));
}

TEST_F(BnaStoe, KonfigurationUnterEigenemSchluessel)
{
    const CQString vorher = gib_text_einstellung("/Privat/Auswertung/Konfiguration/BNAStoe");
    CAuswertBNAStoe v;
    v.schreibe_konfiguration(CQString("26;x;y;"));
    EXPECT_EQ(gib_text_einstellung("/Privat/Auswertung/Konfiguration/BNAStoe"), CQString("26;x;y;"));
    EXPECT_EQ(v.lese_konfiguration(), CQString("26;x;y;"));
    setze_einstellung_wert("/Privat/Auswertung/Konfiguration/BNAStoe", vorher);
}

// The row action opens the stored fault of a row; a report row names none.
TEST_F(BnaStoe, MaskeOeffnetDieStoerungDerZeile)
{
    baue_netze();
    schreibe_bericht("2023", "1234", "1", {{"4", "NS", "U", "ZBN", "2023-05-01T10:00:00", 42, 17, 714}});
    CStoerung* geoeffnet = nullptr;
    int aufrufe = 0;
    gib_stoeliste_anbindung().oeffne_stoerung = [&](CStoerung* st) {
        geoeffnet = st;
        ++aufrufe;
    };
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023, "1234-2");
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->auswerten());
    v->zeige_maske(1);
    ASSERT_NE(geoeffnet, nullptr);
    EXPECT_EQ(geoeffnet->gib_o(), CQString("Y"));
    EXPECT_EQ(geoeffnet->gib_schluessel().netz_nr, CQString("NS2"));

    setze_einstellung(*v, 129, true);
    v->setze_auswerteevu(CQString("1234-1"));
    ASSERT_TRUE(v->auswerten());
    ASSERT_EQ(v->num_of_rows, 1);
    v->zeige_maske(0);
    v->zeige_maske(7);
    EXPECT_EQ(aufrufe, 1);
    gib_stoeliste_anbindung() = SStoelisteAnbindung();
}

TEST(BnaStoeNummer, NummernzusatzWirdEinmalEntfernt)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"12_A", "12"},   {"12_V", "12"},     {"12_AWE", "12"}, {"12_", "12"},
        {"12_A_", "12_A"}, {"12_a", "12_a"}, {"12", "12"},     {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CAuswertBNAStoe::entferne_nummernzusatz(CQString(f.first)), CQString(f.second)) << f.first;
}

TEST_F(BnaStoe, AbbruchLiefertKeineZeilen)
{
    baue_netze();
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
    ASSERT_TRUE(v);
    v->fabbruch = true;
    EXPECT_FALSE(v->auswerten());
    EXPECT_EQ(v->num_of_rows, 0);
    EXPECT_TRUE(zeilen(*v).empty());
}

TEST_F(BnaStoe, NetzkennungenDesJahres)
{
    baue_netze();
    netz(0, "", "", 2023, "OHNE");
    std::unique_ptr<CAuswertBNAStoe> v = ansicht(2023);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gib_evu_menge(), (std::set<CQString>{CQString("1234-1"), CQString("1234-2")}));
    EXPECT_EQ(v->gib_evu_liste().keys(), (QList<CQString>{CQString("1234-1"), CQString("1234-2")}));
    v->setze_jahr(0);
    EXPECT_TRUE(v->gib_evu_menge().empty());
}

// ---- the window ----

TEST_F(BnaStoe, Fenster)
{
    baue_netze();
    bna_ansicht_test::CBnaFenster rahmen;
    auto* v = new CAuswertBNAStoe(nullptr, CQString());
    CBasisAuswertungPresentation* fenster = rahmen.oeffne(v, CAuswertBNAStoe::METHODE);
    ASSERT_TRUE(fenster);
    v->setze_jahr(2023);
    v->setze_auswerteevu(CQString("Alle"));
    v->setze_auswertespg(20);
    ASSERT_TRUE(v->auswerten());
    ASSERT_TRUE(bna_ansicht_test::CBnaFenster::fuelle(*v, *fenster));
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_TRUE(tabelle);
    // Five rows and the model's closing row.
    EXPECT_EQ(tabelle->rowCount(), 6);
    // The row action reads the key cells of the shown table.
    CStoerung* geoeffnet = nullptr;
    gib_stoeliste_anbindung().oeffne_stoerung = [&](CStoerung* st) { geoeffnet = st; };
    v->zeige_maske(1);
    ASSERT_NE(geoeffnet, nullptr);
    EXPECT_EQ(geoeffnet->gib_o(), QString(tabelle->gib_zellen_text(1, 3)));
    gib_stoeliste_anbindung() = SStoelisteAnbindung();
    bna_ansicht_test::CBnaFenster::pruefe_und_speichere(*fenster, "auswertung_bnastoe.png");
}

}  // namespace
