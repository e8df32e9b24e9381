// The BNetzA comparison view: a report file written here against the stored
// faults of its network, with one differing pair, one pair that agrees, a
// report-only and a stored-only interruption; colours, numbering of the
// stored-only rows, the "all" switch, the filters, rows of equal keys and
// the columns.
#include "bna_ansicht_testhilfe.h"
#include "bna_fenster_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnacompstoe.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <memory>

using bna_ansicht_test::als_texte;
using bna_ansicht_test::setze_einstellung;
using bna_ansicht_test::SUnterbrechung;
using bna_ansicht_test::zeilen;
using bna_test::zeit;

namespace {

class BnaVergleichsansicht : public bna_ansicht_test::BnaAnsichtTest {
protected:
    // Stored: A (differs from report 5 in duration and customer minutes), C
    // (agrees with report 3), B (stored only). Report: 3, 5, 8 (report
    // only), and 6, a medium-voltage record without "P/K Netz".
    void baue()
    {
        auto ns = ns_netz("1234", "1", 2023, "NS1");
        stoerung(ns, "A", zeit(2023, 5, 2, 10, 0), 42 * 60, 17, 0.0);
        stoerung(ns, "B", zeit(2023, 6, 10, 12, 0), 30 * 60, 5, 0.0);
        stoerung(ns, "C", zeit(2023, 3, 1, 8, 0), 20 * 60, 4, 0.0);
        schreibe_bericht("2023", "1234", "1",
                         {{"3", "NS", "U", "ZBN", "2023-03-01T08:00:00", 20, 4, 80},
                          {"5", "NS", "U", "ZBN", "2023-05-02T10:00:00", 45, 17, 765},
                          {"8", "NS", "U", "AE", "2023-08-15T00:00:00", 10, 2, 20},
                          {"6", "MS", "U", "ZBN", "2023-09-01T00:00:00", 60, 0, 0, 0, 120.5}});
    }

    std::unique_ptr<CAuswertBNACompStoe> ansicht(int jahr = 2023, const char* evu = "Alle", int spg = 20)
    {
        return bna_ansicht_test::erzeuge_ansicht<CAuswertBNACompStoe>(41, jahr, evu, spg);
    }

    // Per row: the cell texts and the colour codes, each joined by "|".
    static std::vector<std::pair<QString, QString>> zeilen_mit_farben(CAuswertBNACompStoe& v)
    {
        std::vector<std::pair<QString, QString>> ergebnis;
        if (v.num_of_rows <= 0 || !v.erste_zeile()) return ergebnis;
        do {
            QStringList farben;
            for (int j = 0; j < v.value_vector.size(); ++j) farben << QString::number(v.gib_farbe(j));
            ergebnis.emplace_back(als_texte(v.value_vector).join(QLatin1Char('|')), farben.join(QString()));
        } while (v.naechste_zeile());
        return ergebnis;
    }
};

TEST_F(BnaVergleichsansicht, IstMethode41DerFabrik)
{
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->aktuelle_auswertung, 41);
    EXPECT_EQ(v->erg_all, 12);
    EXPECT_EQ(v->erg_typ, (QVector<int>{5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012}));
    QVector<unsigned> einstellungen;
    for (int i = 0; i < v->num_of_settings; ++i) einstellungen << v->gib_filterkennung(i);
    EXPECT_EQ(einstellungen, (QVector<unsigned>{144, 147, 164, 0}));
    QVector<unsigned> varianten;
    for (int i = 0; i < v->num_of_variation; ++i) varianten << v->gib_variationskennung(i);
    EXPECT_EQ(varianten, (QVector<unsigned>{2, 1, 5, 4, 9}));
    EXPECT_TRUE(v->mit_farben());
    EXPECT_TRUE(v->mit_maske());
    EXPECT_EQ(QString(v->gib_titel()), QStringLiteral("BNetzA Vergleich Störungen"));
    EXPECT_EQ(v->gib_farbe(0), 0);
    EXPECT_EQ(v->gib_farbe(-1), 0);
}

// Hand-computed: the pair 5/A differs in duration (45/42) and customer
// minutes (765/714); 3/C agrees and is not listed; B is stored only and
// continues the report's numbering (highest 8); 8 and 6 are report only; 6
// gets "P/K Netz" 120.5 / 60 = 2.008. NS rows first, each level by begin.
TEST_F(BnaVergleichsansicht, AbweichungenUndEinseitigeStoerungen)
{
    baue();
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    ASSERT_TRUE(v);
    orvesta::test::CLogMitschnitt log;
    ASSERT_TRUE(v->auswerten());
    EXPECT_EQ(v->erg_typ, (QVector<int>{5002, 5003, 5013, 5004, 5014, 5005, 5015, 5006, 5016, 5007, 5017, 5008,
                                        5018, 5009, 5019, 5010, 5020, 5011, 5021, 5012, 5022}));
    EXPECT_EQ(v->var_typ, (QVector<int>{0, 1, 5, 9}));
    const QString zbn = QStringLiteral("Zuständigkeitsbereich des Netzbetreibers");
    const QString ae = QStringLiteral("Atmosphärische Einwirkung");
    const std::vector<std::pair<QString, QString>> erwartet = {
        {QStringLiteral("33010001|4711|NS1|A|5|02.05.2023 10:00|02.05.2023 10:00|45|42|ungeplant|ungeplant|%1|%1|||NS|"
                        "NS|0.000|0.000|0.000|0.000|17.000|17.000|765.000|714.000")
             .arg(zbn),
         QStringLiteral("1111" "1" "11" "13" "11" "11" "11" "11" "11" "11" "11" "13")},
        {QStringLiteral("33010002|4711|NS1|B|9||10.06.2023 12:00||30||ungeplant||%1||||NS||0.000||0.000||5.000||"
                        "150.000")
             .arg(zbn),
         QStringLiteral("4444" "44444444444444444444" "4")},
        {QStringLiteral("33010003|4711||BNA_000008|8|15.08.2023 00:00||10||ungeplant||%1||||NS||0.000||0.000||2.000||"
                        "20.000|")
             .arg(ae),
         QStringLiteral("6666" "66666666666666666666" "6")},
        {QStringLiteral("33010004|4711||BNA_000006|6|01.09.2023 00:00||60||ungeplant||%1||||MS||2.008||120.500||0.000|"
                        "|0.000|")
             .arg(zbn),
         QStringLiteral("6666" "66666666666666666666" "6")},
    };
    const auto ist = zeilen_mit_farben(*v);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].first, erwartet[i].first) << i;
        EXPECT_EQ(ist[i].second, erwartet[i].second) << i;
    }
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("2023 Anzahl XML: 4 davon NS+MS: 4")).size(), 1)
        << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Core: 3 davon NS+MS: 3")).size(), 1);
}

// The server computes the same rows and colours for the client's request.
TEST_F(BnaVergleichsansicht, AmServerDieselbenZeilen)
{
    baue();
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    ASSERT_TRUE(v);
    setze_einstellung(*v, 164, true);
    std::unique_ptr<CAuswertBNACompStoe> client = ansicht();
    ASSERT_TRUE(bna_ansicht_test::rechne_am_server(*v, CAuswertBNACompStoe::METHODE, *client));
    ASSERT_TRUE(v->auswerten());
    const auto lokal = zeilen_mit_farben(*v);
    ASSERT_EQ(lokal.size(), 5u);
    EXPECT_EQ(zeilen_mit_farben(*client), lokal);
}

// With "alle Störungen" the agreeing pair is listed too, in the matched-pair
// colours 1 and 2 without any coloured "c" cell.
TEST_F(BnaVergleichsansicht, AlleStoerungenZeigenAuchGleichePaare)
{
    baue();
    for (bool ignoriere : {false, true}) {
        std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
        ASSERT_TRUE(v);
        setze_einstellung(*v, 164, true);
        setze_einstellung(*v, 147, ignoriere);
        ASSERT_TRUE(v->auswerten());
        EXPECT_FALSE(v->fignoriere);
        EXPECT_TRUE(v->falle);
        const auto ist = zeilen_mit_farben(*v);
        ASSERT_EQ(ist.size(), 5u);
        EXPECT_TRUE(ist[0].first.startsWith(QStringLiteral("33010001|4711|NS1|C|3|"))) << ist[0].first.toStdString();
        EXPECT_EQ(ist[0].second, QString(25, QLatin1Char('1')));
        EXPECT_TRUE(ist[1].first.startsWith(QStringLiteral("33010002|4711|NS1|A|5|")));
        EXPECT_EQ(ist[1].second, QStringLiteral("2222" "2" "22" "23" "22" "22" "22" "22" "22" "22" "22" "23"));
        EXPECT_TRUE(ist[2].first.startsWith(QStringLiteral("33010003|4711|NS1|B|9|")));
    }
}

// Filters act on both sides before the matching.
TEST_F(BnaVergleichsansicht, EbenenUndAnlassfilter)
{
    baue();
    struct Fall {
        const char* name;
        int spg;
        const char* anlass;
        QStringList nummern;  // fault-number key cells
    };
    const Fall faelle[] = {
        {"alle", 20, nullptr, {"A", "B", "BNA_000008", "BNA_000006"}},
        {"NS", 0, nullptr, {"A", "B", "BNA_000008"}},
        {"MS", 2, nullptr, {"BNA_000006"}},
        {"HS", 5, nullptr, {}},
        {"AE", 20, "AE", {"BNA_000008"}},
        {"HG", 20, "HG", {}},
    };
    for (const Fall& f : faelle) {
        std::unique_ptr<CAuswertBNACompStoe> v = ansicht(2023, "Alle", f.spg);
        ASSERT_TRUE(v);
        if (f.anlass) setze_einstellung(*v, 144, true, f.anlass);
        ASSERT_TRUE(v->auswerten()) << f.name;
        QStringList ist;
        for (const auto& z : zeilen(*v)) ist << z[3].toString();
        EXPECT_EQ(ist, f.nummern) << f.name;
    }
}

// Without "SEQ" two stored-only faults of one number share their key: each
// keeps its row.
TEST_F(BnaVergleichsansicht, GleicheSchluesselUeberschreibenKeineZeilen)
{
    auto ns = ns_netz("1234", "1", 2023, "NS1");
    stoerung(ns, "B", zeit(2023, 6, 10, 12, 0), 30 * 60, 5, 0.0);
    stoerung(ns, "B", zeit(2023, 7, 10, 12, 0), 15 * 60, 3, 0.0);
    schreibe_bericht("2023", "1234", "1", {{"2", "NS", "U", "ZBN", "2023-01-01T08:00:00", 20, 4, 80}});
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    ASSERT_TRUE(v);
    setze_einstellung(*v, 0, false);
    ASSERT_TRUE(v->auswerten());
    EXPECT_EQ(v->var_typ, (QVector<int>{1, 5, 9}));
    QStringList ist;
    for (const auto& z : zeilen(*v)) ist << z[2].toString() + QLatin1Char('/') + z[3].toString();
    EXPECT_EQ(ist, (QStringList{"BNA_000002/2", "B/3", "B/4"}));
}

// A network without report files, or without stored records, is skipped; a
// single network is chosen by its identifier.
TEST_F(BnaVergleichsansicht, NetzeOhneBerichtOderOhneDaten)
{
    baue();
    ns_netz("1234", "2", 2023, "NS2");  // no report
    schreibe("2023_9999_1_status.conf", "ok");  // no stored records
    struct Fall {
        const char* evu;
        int zeilen;
    };
    for (const Fall& f : {Fall{"Alle", 4}, Fall{"1234-1", 4}, Fall{"1234-2", 0}, Fall{"9999-1", 0}}) {
        std::unique_ptr<CAuswertBNACompStoe> v = ansicht(2023, f.evu);
        ASSERT_TRUE(v);
        ASSERT_TRUE(v->auswerten()) << f.evu;
        EXPECT_EQ(v->num_of_rows, f.zeilen) << f.evu;
    }
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    v->fabbruch = true;
    EXPECT_FALSE(v->auswerten());
    EXPECT_EQ(v->num_of_rows, 0);
}

TEST_F(BnaVergleichsansicht, UeberschriftenUndFormate)
{
    setze_bna_kommastellen(3);
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    ASSERT_TRUE(v);
    // A stored configuration may name catalogue columns: dropped at the run.
    v->erg_typ = {5001, 302, 5003, 5011, 5023};
    v->erg_col = v->erg_typ.size();
    struct Fall {
        int i;
        const char* kopf;
        int format;
    };
    for (const Fall& f : {Fall{0, "BNetzA\nBNR-NNR", -1}, Fall{1, "VU Beginn", -2}, Fall{2, "x VU Beginn", -2},
                          Fall{3, "x P/K\nKunde", 3}, Fall{4, "", -1}, Fall{5, "???", 0}}) {
        EXPECT_EQ(QString(v->gib_aktive_ueberschrift(f.i)), QString::fromUtf8(f.kopf)) << f.i;
        EXPECT_EQ(v->gib_aktives_format(f.i), f.format) << f.i;
    }
    ASSERT_TRUE(v->auswerten());
    EXPECT_EQ(v->erg_typ, (QVector<int>{5001, 5003, 5013, 5011, 5021}));
    EXPECT_EQ(QString(v->gib_aktive_ueberschrift(2)), QStringLiteral("c VU Beginn"));
    EXPECT_EQ(v->gib_aktives_format(2), -2);
    EXPECT_EQ(QString(v->gib_aktive_ueberschrift(4)), QStringLiteral("c P/K\nKunde"));
    EXPECT_EQ(v->gib_aktives_format(4), 3);

    const CQString vorher = gib_text_einstellung("/Privat/Auswertung/Konfiguration/BNACompStoe");
    v->schreibe_konfiguration(CQString("41;v;"));
    EXPECT_EQ(gib_text_einstellung("/Privat/Auswertung/Konfiguration/BNACompStoe"), CQString("41;v;"));
    setze_einstellung_wert("/Privat/Auswertung/Konfiguration/BNACompStoe", vorher);
}

// The row action opens the stored fault of a row; a report-only row finds
// none.
TEST_F(BnaVergleichsansicht, MaskeOeffnetDieStoerung)
{
    baue();
    int aufrufe = 0;
    CStoerung* geoeffnet = nullptr;
    gib_stoeliste_anbindung().oeffne_stoerung = [&](CStoerung* st) {
        geoeffnet = st;
        ++aufrufe;
    };
    std::unique_ptr<CAuswertBNACompStoe> v = ansicht();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->auswerten());
    v->zeige_maske(1);
    ASSERT_NE(geoeffnet, nullptr);
    EXPECT_EQ(geoeffnet->gib_o(), CQString("B"));
    v->zeige_maske(2);
    EXPECT_EQ(aufrufe, 1);
    gib_stoeliste_anbindung() = SStoelisteAnbindung();
}

// The window shows the rows in their colours.
TEST_F(BnaVergleichsansicht, Fenster)
{
    baue();
    bna_ansicht_test::CBnaFenster rahmen;
    auto* v = new CAuswertBNACompStoe(nullptr, CQString());
    CBasisAuswertungPresentation* fenster = rahmen.oeffne(v, CAuswertBNACompStoe::METHODE);
    ASSERT_TRUE(fenster);
    v->setze_jahr(2023);
    v->setze_auswerteevu(CQString("Alle"));
    v->setze_auswertespg(20);
    setze_einstellung(*v, 164, true);
    ASSERT_TRUE(v->auswerten());
    ASSERT_TRUE(bna_ansicht_test::CBnaFenster::fuelle(*v, *fenster));
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(tabelle->rowCount(), 6);
    EXPECT_EQ(QString(tabelle->gib_zellen_text(3, 3)), QStringLiteral("BNA_000008"));
    bna_ansicht_test::CBnaFenster::pruefe_und_speichere(*fenster, "auswertung_bnacompstoe.png");
}

}  // namespace
