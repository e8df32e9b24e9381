#include "tests/zevav/evaluations/ecg_auswertung_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "zevav/evaluations/causwertecgnetz.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

namespace {

using ecg_auswertung_test::EcgAuswertungTest;

// Operator "100", 2016:
//   HS  110 kV "5": 1000 users, 4 substations, 30 MVA 110->30, 3 GWh
//   MS   20 kV "2": 800 users, 1 substation, 120 stations, 60 MVA 20->0.4,
//                   5 MVA 20->10, 4 MVA customer power, 0.5 GWh
//   MS   30 kV "3": 8 MVA 30->10, 9 MVA 30->0.4
//   NS        "0": 300 users, 0.25 GWh
// Operator "200", 2016: MS 10 kV "1": 50 users, 15 MVA 10->0.4.
// Line 1 = 800 - 300 = 500 users; energies in MWh (x 1000).
class ECGNetz : public EcgAuswertungTest {
protected:
    ECGNetz()
    {
        CGGDatensatz& hs = oe_netz(5, "100", "5", 2016);
        hs.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
        hs.addiere_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, 3.0);
        hs.addiere_vdn_stationstypwert(E_VDN_ST_SCHALTANLAGEN, 4);
        hs.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_30, 30);
        CGGDatensatz& ms = oe_netz(2, "100", "2", 2016);
        ms.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 800);
        ms.addiere_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, 0.5);
        ms.addiere_vdn_stationstypwert(E_VDN_ST_SCHALTANLAGEN, 1);
        ms.addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 120);
        ms.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 60);
        ms.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_10, 5);
        ms.addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 4);
        CGGDatensatz& ms30 = oe_netz(3, "100", "3", 2016);
        ms30.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_10, 8);
        ms30.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 9);
        CGGDatensatz& ns = oe_netz(0, "100", "0", 2016);
        ns.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 300);
        ns.addiere_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, 0.25);
        CGGDatensatz& ms10 = oe_netz(1, "200", "1", 2016);
        ms10.addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 50);
        ms10.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 15);
        // Not Austrian: never counted.
        oe_netz(2, "300", "9", 2016, 1).addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 99);
    }

    static std::unique_ptr<CAuswertECGNetz> auswertung(bool seq, int jahr, const char* evu)
    {
        auto a = std::make_unique<CAuswertECGNetz>();
        a->setze_filter_gewaehlt(0, seq);
        a->setze_jahr(static_cast<unsigned>(jahr));
        a->setze_auswerteevu(CQString(evu));
        return a;
    }
};

TEST_F(ECGNetz, AlleZeilenMitSeqWieErwartet)
{
    auto a = auswertung(true, 0, "Alle");
    ASSERT_TRUE(a->berechne());
    // Row number, line label, year and operator first.
    EXPECT_EQ(a->var_typ, (QVector<int>{0, 30, 2, 1}));
    ASSERT_EQ(a->num_of_rows, 2 * 35);
    ecg_auswertung_test::vergleiche_mit_datei(*a, "tests/zevav/evaluations/daten/ecg_netz_2016.csv");

    const QStringList z = ecg_auswertung_test::als_zeilen(*a);
    // The second operator numbers its lines from (2016 - 1970) * 10000 + 200.
    EXPECT_TRUE(z[36].startsWith(QStringLiteral("460200;Netzbenutzer Hochspannung;2016;200;0;")));
    EXPECT_TRUE(z[70].startsWith(QStringLiteral("460234;")));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("460101;Netzbenutzer Mittelspannung;2016;100;500;")));
    // Line 5 has no count in the totals; lines 19 and 20 carry their labels.
    EXPECT_TRUE(z[6].startsWith(QStringLiteral("460105;Umspannwerke HSP/NSP;2016;100;99999999;0;")));
    EXPECT_TRUE(z[20].startsWith(QStringLiteral("460119;Umspannung MSP/MSP 30 auf 10;2016;100;99999999;99999999;8;")));
    EXPECT_TRUE(z[21].startsWith(QStringLiteral("460120;Umspannung MSP/MSP 20 auf 10;2016;100;99999999;99999999;5;")));
}

TEST_F(ECGNetz, OhneSeqNurZeilenMitWert)
{
    auto a = auswertung(false, 2016, "100");
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(a->var_typ, (QVector<int>{30}));
    QStringList texte;
    QStringList werte;
    ASSERT_TRUE(a->erste_zeile());
    do {
        texte << a->value_vector[0].toString();
        // The users of the lines 0 to 2.
        if (texte.size() <= 3) werte << ecg_auswertung_test::zelltext(a->value_vector[1]);
    } while (a->naechste_zeile());
    // Lines 0 to 2 stay with 0; lines 3 and 5, and those summing to 0, go.
    EXPECT_EQ(texte, (QStringList{"Netzbenutzer Hochspannung", "Netzbenutzer Mittelspannung",
                                  "Netzbenutzer Niederspannung", "Umspannwerke HSP/MSP", "Umspannstationen MSP/MSP",
                                  "Transformatorstationen MSP/NSP", "Umspannung HSP/MSP 110 auf 30",
                                  "Umspannung MSP/MSP 30 auf 10", "Umspannung MSP/MSP 20 auf 10",
                                  "Umspannung MSP/NSP 30 auf .4", "Umspannung MSP/NSP 20 auf .4",
                                  "Leistung Netzbenutzer MSP 20", "Gesamtenergieabgabe HSP", "Gesamtenergieabgabe MSP",
                                  "Gesamtenergieabgabe NSP"}));
    EXPECT_EQ(werte, (QStringList{"1000", "500", "300"}));
}

TEST_F(ECGNetz, ZweiNetzeEinesBetreibersEineZeileJeLinie)
{
    oe_netz(2, "100", "2b", 2016).addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 200);
    oe_netz(2, "100", "2b", 2016).addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 40);
    auto a = auswertung(true, 2016, "100");
    ASSERT_TRUE(a->berechne());
    ASSERT_EQ(a->num_of_rows, 35);
    const QStringList z = ecg_auswertung_test::als_zeilen(*a);
    // 800 + 200 - 300 users; 60 + 40 MVA 20 -> 0.4.
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("460101;Netzbenutzer Mittelspannung;700;"))) << z[2].toStdString();
    EXPECT_TRUE(z[23].startsWith(QStringLiteral("460122;Umspannung MSP/NSP 20 auf .4;99999999;99999999;100;")))
        << z[23].toStdString();
    // No component count in the lines 3 to 34.
    EXPECT_TRUE(z[23].endsWith(QString(";99999999").repeated(15)));
}

TEST_F(ECGNetz, KopfzeilenUndFormate)
{
    CAuswertECGNetz a;
    ASSERT_EQ(a.erg_all, 20);
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(0)), QStringLiteral("Anzahl\nNetzbenutzer"));
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(4)), QStringLiteral("Energie\n[MWh]"));
    EXPECT_TRUE(QString(a.gib_ergebnisueberschrift(5)).isEmpty());
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(20)), QStringLiteral("???"));
    const int formate[] = {0, 0, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.gib_aktives_format(i), formate[i]) << i;
    EXPECT_EQ(a.gib_aktives_format(-1), 0);
    EXPECT_TRUE(a.ohne_spannungsgruppe());
    EXPECT_FALSE(a.zeige_variationen());
    for (int zeile = 0; zeile < CAuswertECGNetz::ANZAHL_ZEILEN; ++zeile)
        EXPECT_FALSE(QString(CAuswertECGNetz::gib_zeilentext(zeile)).isEmpty()) << zeile;
}

TEST_F(ECGNetz, BetreiberNurMitOesterreichischenNetzen)
{
    CAuswertECGNetz a;
    a.setze_jahr(2016);
    EXPECT_EQ(a.gib_evu_menge(), (std::set<CQString>{CQString("100"), CQString("200")}));
    EXPECT_EQ(CAuswertECGNetz::gib_netzbetreiber_des_jahres(2016), (std::vector<CQString>{"100", "200"}));
    EXPECT_TRUE(CAuswertECGNetz::gib_netzbetreiber_des_jahres(2015).empty());
}

TEST_F(ECGNetz, AbbruchGibtFalsch)
{
    auto a = auswertung(true, 0, "Alle");
    a->fabbruch = true;
    EXPECT_FALSE(a->berechne());
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(ECGNetz, AmServerOhneBetreiberMitGesperrtemNetz)
{
    // The session may not read the network of operator "200" (id 7): its
    // totals would reveal it, so the operator is left out.
    for (const CNetzZeiger& n : gib_netzliste()) n->fiddatenbank = n->schluessel.evunummer == "200" ? 7 : 1;
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t id) { return id != 7; };
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(ECGNetz::auswertung(true, 0, "Alle").release()); }, sitzung);
    EXPECT_EQ(r.lokal.size(), 70u);
    ASSERT_EQ(r.server.size(), 35u);
    for (const QStringList& z : r.server) EXPECT_EQ(z[3], QStringLiteral("100"));
}

TEST_F(ECGNetz, LokalUndAmServerGleich)
{
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(ECGNetz::auswertung(true, 0, "Alle").release()); });
    ASSERT_EQ(r.lokal.size(), 70u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
