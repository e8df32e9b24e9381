#include "tests/zevav/evaluations/ecg_auswertung_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "zevav/evaluations/causwertecgvuliste.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/ecg_export.h"

#include <gtest/gtest.h>

namespace {

using ecg_auswertung_test::EcgAuswertungTest;
using ecg_auswertung_test::zelltext;

// 2016, operator "100": atmospheric 10:00-11:30 (90 min, 3 stations, 30
// users), agreed planned 12:00-12:20; operator "200": exceptional event
// ("Sturm") 09:00-09:10, action of others 13:00-13:45, operator-internal
// 14:00-14:05. Rows numbered (2016 - 1970) * 1,000,000 + operator index *
// 10,000 + entry index.
class ECGVUListe : public EcgAuswertungTest {
protected:
    ECGVUListe()
    {
        CStoerung& a = oe_fall(2, "100", "N1", 2016, "10:00:00", "11:30:00", 5);
        a.setze_o(CQString("A"));
        a.gib_versorgungsstufen().front()->setze_anz_unterbr_stationen_direkt(3);
        a.gib_versorgungsstufen().front()->setze_anz_unterbr_kunden_direkt(30);
        oe_fall(2, "100", "N1", 2016, "12:00:00", "12:20:00", 47).setze_o(CQString("B"));
        CStoerung& c = oe_fall(1, "200", "N2", 2016, "09:00:00", "09:10:00", 50);
        c.setze_o(CQString("C"));
        c.setze_naturkatastrophe(CQString("Sturm"));
        oe_fall(1, "200", "N2", 2016, "13:00:00", "13:45:00", 15).setze_o(CQString("D"));
        oe_fall(1, "200", "N2", 2016, "14:00:00", "14:05:00", 35).setze_o(CQString("E"));
    }
    ~ECGVUListe() override { gib_stoeliste_anbindung().oeffne_stoerung = nullptr; }

    static std::unique_ptr<CAuswertECGVUListe> auswertung(const char* evu = "Alle")
    {
        auto a = std::make_unique<CAuswertECGVUListe>();
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString(evu));
        a->setze_ergebnis_aktiv(1, true);  // "VU Stufe\nDauer [h]"
        a->baue_aktive_varianten();
        return a;
    }
};

TEST_F(ECGVUListe, JahrMitZweiBetreibernWieErwartet)
{
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(a->var_typ, (QVector<int>{0, 4}));
    ASSERT_EQ(a->num_of_rows, 5);
    ecg_auswertung_test::vergleiche_mit_datei(*a, "tests/zevav/evaluations/daten/ecg_vuliste_2016.csv");

    QStringList nummern;
    ASSERT_TRUE(a->erste_zeile());
    do nummern << a->value_vector[0].toString();
    while (a->naechste_zeile());
    EXPECT_EQ(nummern, (QStringList{"46010001", "46010002", "46020001", "46020002", "46020003"}));

    // 90 minutes: 90 and 1.5 hours; the agreed planned entry has both marks.
    const auto zeile = [&a](int n) {
        a->erste_zeile();
        for (int i = 0; i < n; ++i) a->naechste_zeile();
        return a->value_vector;
    };
    const int minuten = a->var_col + 2;
    EXPECT_EQ(zelltext(zeile(0)[minuten]), QStringLiteral("90"));
    EXPECT_EQ(zelltext(zeile(0)[minuten - 1]), QStringLiteral("1.5"));
    const int geplant = a->var_col + 4;
    const int einvernehmlich = a->var_col + 13;
    EXPECT_EQ(zeile(1)[geplant].toString(), QStringLiteral("X"));
    EXPECT_EQ(zeile(1)[einvernehmlich].toString(), QStringLiteral("X"));
    EXPECT_EQ(zeile(0)[einvernehmlich].toString(), QString());
    // Every other entry has one cause mark at most.
    for (int n : {0, 2, 3, 4}) {
        int marken = 0;
        for (int c = 0; c < 6; ++c) marken += zeile(n)[a->var_col + 3 + c].toString() == QLatin1String("X");
        EXPECT_EQ(marken, 1) << n;
    }
}

TEST_F(ECGVUListe, GewaehlterBetreiberUndNurAusnahmeereignisse)
{
    auto a = auswertung("200");
    ASSERT_TRUE(a->berechne());
    ASSERT_EQ(a->num_of_rows, 3);
    a->erste_zeile();
    EXPECT_EQ(a->value_vector[0].toString(), QStringLiteral("46010001"));

    auto rae = auswertung();
    rae->waehle_filterwert(0, gib_einstellungs_text(143));
    ASSERT_TRUE(rae->berechne());
    ASSERT_EQ(rae->num_of_rows, 1);
    rae->erste_zeile();
    EXPECT_EQ(rae->value_vector[0].toString(), QStringLiteral("46020001"));
    EXPECT_EQ(rae->value_vector[rae->var_col + 3].toString(), QStringLiteral("X"));
}

TEST_F(ECGVUListe, HerkunftUndSpannungDerRueckwirkung)
{
    const struct {
        int32_t herkunft;
        int32_t gruppe;
        const char* text;
        const char* spannung;
    } faelle[] = {
        {0, 99999999, "Erzeugung/Kraftwerk", ""}, {1, 99999999, "Kundenanlage", ""},
        {2, 2, "Eigenes Netz", " 20"},             {3, 99999999, "Fremdes Netz", ""},
        {99999999, 99999999, "", ""},              {7, 99999999, "", ""},
    };
    for (const auto& f : faelle) {
        CECG_VUZeile e;
        e.fherkunft = f.herkunft;
        e.fherkunft_spannungsgruppe = f.gruppe;
        EXPECT_EQ(CAuswertECGVUListe::gib_zellwert(e, 5012).toString(), QString::fromUtf8(f.text)) << f.herkunft;
        EXPECT_EQ(CAuswertECGVUListe::gib_zellwert(e, 5013).toString(), QString::fromUtf8(f.spannung)) << f.herkunft;
    }
}

TEST_F(ECGVUListe, KopfzeilenFormateUndTitel)
{
    CAuswertECGVUListe a;
    ASSERT_EQ(a.erg_all, 25);
    const struct {
        int i;
        const char* kopf;
        int format;
    } spalten[] = {{3, "RAE", -1},
                   {5, "Atmosph.\nEinwirkung", -1},
                   {8, "Rück-\nwirkung", -1},
                   {9, "Anzahl\nStationen", 0},
                   {10, "Trafo\nLeistung", 2},
                   {11, "Anzahl\nNetzbenutzer", 0},
                   {12, "Anmerkungen", -1},
                   {21, "", -1},
                   {22, "", -1},
                   {24, "", -1}};
    for (const auto& s : spalten)
        EXPECT_EQ(QString(a.gib_ergebnisueberschrift(s.i)), QString::fromUtf8(s.kopf)) << s.i;
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(25)), QStringLiteral("???"));
    // Active: begin, minutes, the six causes, ...
    EXPECT_EQ(a.gib_aktives_format(1), 3);
    EXPECT_EQ(a.gib_aktives_format(8), 0);
    EXPECT_EQ(a.gib_aktives_format(9), 2);
    EXPECT_EQ(a.gib_aktives_format(99), 0);
    EXPECT_FALSE(a.ist_summierbar(8));
    EXPECT_EQ(QString(a.gib_titel()), QString(a.gib_auswertungsname()));
}

TEST_F(ECGVUListe, ZeileOeffnetIhreStoerung)
{
    CStoerung* geoeffnet = nullptr;
    gib_stoeliste_anbindung().oeffne_stoerung = [&geoeffnet](CStoerung* st) { geoeffnet = st; };
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    // Without network and fault number columns no fault is found.
    a->zeige_maske(0);
    EXPECT_EQ(geoeffnet, nullptr);

    auto b = auswertung();
    for (int i = 0; i < b->num_of_variation; ++i)
        if (b->gib_variationskennung(i) == 1 || b->gib_variationskennung(i) == 5 || b->gib_variationskennung(i) == 9)
            b->setze_variation_gewaehlt(i, true);
    ASSERT_TRUE(b->berechne());
    b->zeige_maske(3);
    ASSERT_NE(geoeffnet, nullptr);
    EXPECT_EQ(QString(geoeffnet->gib_o()), QStringLiteral("D"));
    geoeffnet = nullptr;
    b->zeige_maske(9);
    EXPECT_EQ(geoeffnet, nullptr);
}

TEST_F(ECGVUListe, ExportberichtZeilenweise)
{
    const auto teile = CAuswertECGVUListe::zerlege_exportbericht(
        CQString("<p>Fehler : Netz 1 fehlt</p><p></p><p>Fehler : Störung 7: kein Beginn</p>"));
    EXPECT_EQ(teile, (std::vector<CQString>{"Netz 1 fehlt", "Störung 7: kein Beginn"}));
    EXPECT_TRUE(CAuswertECGVUListe::zerlege_exportbericht(CQString()).empty());
}

TEST_F(ECGVUListe, AbbruchGibtFalschOhneZeilen)
{
    auto a = auswertung();
    a->fabbruch = true;
    EXPECT_FALSE(a->berechne());
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(ECGVUListe, LokalUndAmServerGleich)
{
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(ECGVUListe::auswertung().release()); });
    ASSERT_EQ(r.lokal.size(), 5u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
