#include "tests/zevav/evaluations/ecg_auswertung_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "zevav/evaluations/causwertecgdisqual.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ecg_auswertung_test::EcgAuswertungTest;

// Operator "100", 2016, medium-voltage group 2 network "N1": 500 users, 50
// local stations, rated power 800 MVA network transformers + 200 MVA
// customer transformers = SR 1000. Group 1 network "N0": 100 users,
// 100 MVA. One atmospheric fault (cause 5) with an interruption of 30 min,
// 400 MVA, 5 stations, 60 users. For (group 2, 702), (group 2, 707
// unplanned) and (group 2, 708 all):
//   Anzahl (D) 1, 235 = 400, 237 = 30 * 400 = 12000, Tu = 12000 / 400 = 30,
//   Hu = 400 / 1000 = 0.4, Qu = 12000 / 1000 = 12;
//   by users: Tu = 30 * 60 / 60 = 30, Hu = 60 / 600 = 0.1, Qu = 1800 / 600 = 3.
// (Network users are those of all medium-voltage networks: 500 + 100.)
class ECGDisqual : public EcgAuswertungTest {
protected:
    ECGDisqual()
    {
        CGGDatensatz& n1 = oe_netz(2, "100", "N1", 2016);
        n1.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 500);
        n1.addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 50);
        n1.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 800);
        n1.addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 200);
        CGGDatensatz& n0 = oe_netz(1, "100", "N0", 2016);
        n0.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
        n0.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 100);
        CStoerung& st = oe_fall(2, "100", "N1", 2016, "10:00:00", "10:30:00", 5);
        st.setze_o(CQString("F1"));
        CVersorgungsstufen& v = *st.gib_versorgungsstufen().front();
        v.setze_unterbr_scheinleistung_direkt(400);
        v.setze_anz_unterbr_stationen_direkt(5);
        v.setze_anz_unterbr_kunden_direkt(60);
    }

    static std::unique_ptr<CAuswertECGDisqual> auswertung(bool alle_spalten = true)
    {
        auto a = std::make_unique<CAuswertECGDisqual>();
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString("Alle"));
        if (alle_spalten) {
            for (int i = 0; i < a->erg_all; ++i) a->setze_ergebnis_aktiv(i, true);
            a->baue_aktive_varianten();
        }
        return a;
    }
    static int einstellung(CAuswertungen& a, unsigned kennung)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == kennung) return i;
        return -1;
    }
    static int variation(CAuswertungen& a, unsigned kennung)
    {
        for (int i = 0; i < a.num_of_variation; ++i)
            if (a.gib_variationskennung(i) == kennung) return i;
        return -1;
    }
    // seq -> cells as text.
    static std::map<QString, QStringList> zeilen(CAuswertECGDisqual& a)
    {
        std::map<QString, QStringList> z;
        if (!a.erste_zeile()) return z;
        do {
            QStringList zellen;
            for (const QVariant& v : a.value_vector) zellen << ecg_auswertung_test::zelltext(v);
            z[zellen[0]] = zellen;
        } while (a.naechste_zeile());
        return z;
    }
};

TEST_F(ECGDisqual, GruppenUndKategorienWieErwartet)
{
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(a->var_typ, (QVector<int>{0, 3, 10}));
    // Groups 1 to 3, causes 701 to 706, unplanned and all.
    ASSERT_EQ(a->num_of_rows, 3 * 8);
    ecg_auswertung_test::vergleiche_mit_datei(*a, "tests/zevav/evaluations/daten/ecg_disqual_2016.csv");

    auto z = zeilen(*a);
    // var: seq, voltage, cause; then 55, 281, 56, 57, 58, 232, 234, 236, 233, 235, 237, 409, 413, 527.
    for (const char* seq : {"46002702", "46002707", "46002708"}) {
        const QStringList& r = z[QString::fromLatin1(seq)];
        ASSERT_EQ(r.size(), 17) << seq;
        EXPECT_EQ(r.mid(3), (QStringList{"1", "1", "30", "0.4", "12", "600", "60", "1800", "1000", "400", "12000",
                                        "50", "5", "150"}))
            << seq;
    }
    EXPECT_EQ(z["46002701"][1], QStringLiteral(" 20"));
    EXPECT_EQ(z["46002702"][2], QStringLiteral("Atmosph. Einwirkung"));
    EXPECT_EQ(z["46002706"][2], QStringLiteral("RAE"));
    EXPECT_EQ(z["46002707"][2], QStringLiteral("ungeplant"));
    EXPECT_EQ(z["46002708"][2], QStringLiteral("alle"));
    // A row without entries: counts 0, sums and indices without value.
    EXPECT_EQ(z["46001702"].mid(3, 5), (QStringList{"0", "0", "99999999", "99999999", "99999999"}));
    EXPECT_EQ(z["46001702"][11], QStringLiteral("100"));
}

TEST_F(ECGDisqual, GewichtungNachKundenUndStationen)
{
    const struct {
        unsigned basis;
        QStringList tu_hu_qu;
    } faelle[] = {
        {122, {"30", "0.1", "3"}},
        {123, {"30", "0.4", "12"}},
        // Stations: Tu = 150 / 5, Hu = 5 / 50, Qu = 150 / 50.
        {124, {"30", "0.1", "3"}},
    };
    for (const auto& f : faelle) {
        auto a = auswertung(false);
        a->waehle_filterwert(einstellung(*a, 123), gib_einstellungs_text(f.basis));
        ASSERT_TRUE(a->berechne());
        EXPECT_EQ(zeilen(*a)["46002708"].mid(3), f.tu_hu_qu) << f.basis;
    }
}

TEST_F(ECGDisqual, DauerklasseAnDenGrenzen)
{
    // A second fault of exactly 180 s in group 2.
    oe_fall(2, "100", "N1", 2016, "15:00:00", "15:03:00", 5).setze_o(CQString("F2"));
    const struct {
        unsigned klasse;
        const char* anzahl;
    } faelle[] = {{53, "2"}, {64, "0"}, {66, "1"}, {54, "1"}, {68, "1"}};
    for (const auto& f : faelle) {
        auto a = auswertung();
        a->waehle_filterwert(einstellung(*a, 64), gib_einstellungs_text(f.klasse));
        ASSERT_TRUE(a->berechne());
        EXPECT_EQ(zeilen(*a)["46002708"][4], QString::fromLatin1(f.anzahl)) << f.klasse;
    }
}

TEST_F(ECGDisqual, ZweiUnterbrechungenEinerStoerung)
{
    CStoerung& st = *fstoerungen.back();
    vu(st, "12:00:00", "12:10:00");
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    const QStringList r = zeilen(*a)["46002708"];
    EXPECT_EQ(r[3], QStringLiteral("1"));
    EXPECT_EQ(r[4], QStringLiteral("2"));
}

TEST_F(ECGDisqual, EintragOhneAnzahlenGibtKeinProdukt)
{
    // A second atmospheric interruption of 20 min without stations, users
    // or power: counted, but adds nothing to the sums and products.
    oe_fall(2, "100", "N1", 2016, "15:00:00", "15:20:00", 5).setze_o(CQString("F3"));
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    const QStringList r = zeilen(*a)["46002702"];
    EXPECT_EQ(r.mid(3), (QStringList{"2", "2", "30", "0.4", "12", "600", "60", "1800", "1000", "400", "12000",
                                    "50", "5", "150"}));
}

TEST_F(ECGDisqual, OhneSpannungsgruppeEineEbene)
{
    auto a = auswertung();
    const int v = variation(*a, 3);
    ASSERT_GE(v, 0);
    a->checked_buttvariation_vector[v] = false;
    ASSERT_TRUE(a->berechne());
    ASSERT_EQ(a->num_of_rows, 8);
    const auto z = zeilen(*a);
    const QStringList& alle = z.at("46011708");
    EXPECT_EQ(alle[1], QStringLiteral("MS"));
    // 233 holds the rated power of all groups: 1000 + 100.
    EXPECT_EQ(alle[11], QStringLiteral("1100"));
    EXPECT_EQ(alle[12], QStringLiteral("400"));
}

TEST_F(ECGDisqual, GewaehlteGruppeOderEbene)
{
    const struct {
        int spg;
        size_t zeilen;
        const char* alle;
    } faelle[] = {{2, 8, "46002708"}, {1, 8, "46001708"}, {11, 8, "46011708"}};
    for (const auto& f : faelle) {
        auto a = auswertung();
        a->setze_auswertespg(f.spg);
        ASSERT_TRUE(a->berechne());
        const auto z = zeilen(*a);
        ASSERT_EQ(z.size(), f.zeilen) << f.spg;
        // The entry of group 2 counts in its group and at the level.
        EXPECT_EQ(z.at(QString::fromLatin1(f.alle))[4], f.spg == 1 ? QStringLiteral("0") : QStringLiteral("1"))
            << f.spg;
    }
}

TEST_F(ECGDisqual, BetreiberGetrenntOderZusammen)
{
    CGGDatensatz& n = oe_netz(2, "200", "M", 2016);
    n.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
    n.addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 70);
    n.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 3000);

    auto zusammen = auswertung();
    ASSERT_TRUE(zusammen->berechne());
    ASSERT_EQ(zusammen->num_of_rows, 24);
    const QStringList r = zeilen(*zusammen)["46002708"];
    // 232, 233 and 409 add both operators' totals; index 0 in the numbers.
    EXPECT_EQ(r[8], QStringLiteral("1600"));
    EXPECT_EQ(r[11], QStringLiteral("4000"));
    EXPECT_EQ(r[14], QStringLiteral("120"));

    auto getrennt = auswertung();
    getrennt->setze_variation_gewaehlt(variation(*getrennt, 1), true);
    ASSERT_TRUE(getrennt->berechne());
    ASSERT_EQ(getrennt->num_of_rows, 48);
    const auto z = zeilen(*getrennt);
    EXPECT_EQ(z.begin()->first, QStringLiteral("46011701"));
    EXPECT_EQ(z.rbegin()->first, QStringLiteral("46023708"));
    EXPECT_EQ(z.at("46022708")[1], QStringLiteral("200"));
    EXPECT_EQ(z.at("46022708")[5], QStringLiteral("0"));
}

TEST_F(ECGDisqual, GruppeVierFindetKeineZeile)
{
    oe_netz(4, "100", "H", 2016);
    oe_fall(4, "100", "H", 2016, "16:00:00", "16:30:00", 5);
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    int eintraege = 0;
    for (const auto& [seq, r] : zeilen(*a))
        if (seq.endsWith(QLatin1String("708"))) eintraege += r[4].toInt();
    EXPECT_EQ(eintraege, 1);
}

TEST_F(ECGDisqual, OhneSeqSpaceKeinWertAlsNull)
{
    const bool vorher = ist_seq_space();
    ASSERT_TRUE(setze_einstellung_wert("/Privat/Auswertung/SEQ_Space", false));
    auto a = auswertung();
    const bool ok = a->berechne();
    setze_einstellung_wert("/Privat/Auswertung/SEQ_Space", vorher);
    ASSERT_TRUE(ok);
    EXPECT_EQ(zeilen(*a)["46001702"].mid(5, 3), (QStringList{"0", "0", "0"}));
}

TEST_F(ECGDisqual, QuotientOhneWertOderNenner)
{
    const struct {
        double dividend;
        double divisor;
        double erwartet;
    } faelle[] = {{12000, 1000, 12}, {12000, 0, 99999999.0}, {99999999.0, 5, 99999999.0},
                  {5, 99999999.0, 99999999.0}, {5, -1, 99999999.0}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(CAuswertECGDisqual::gib_quotient(f.dividend, f.divisor), f.erwartet) << f.dividend;
}

TEST_F(ECGDisqual, EinstellungenUndAbbruch)
{
    auto a = auswertung(false);
    EXPECT_EQ(a->erg_col, 3);
    EXPECT_EQ(QString(a->gib_aktive_ueberschrift(0)), QStringLiteral("Tu [min]"));
    EXPECT_EQ(a->gib_aktives_format(1), 6);
    EXPECT_TRUE(a->ist_variation_gesperrt(variation(*a, 3)));
    EXPECT_TRUE(a->ist_variation_gesperrt(variation(*a, 10)));
    EXPECT_TRUE(a->ist_filter_gesperrt(einstellung(*a, 0)));
    a->fabbruch = true;
    EXPECT_FALSE(a->berechne());
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(ECGDisqual, LokalUndAmServerGleich)
{
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(ECGDisqual::auswertung().release()); });
    ASSERT_EQ(r.lokal.size(), 24u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
