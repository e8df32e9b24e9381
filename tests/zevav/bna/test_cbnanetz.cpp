// The BNetzA data of a network and year: figures of the stored network
// records (kind 0) and of the report files (kind 1), the interruption
// records of the stored faults and of the report file, and the Q-element
// sums.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/vdnnetzwerte.h"

#include "tests/support/logmitschnitt.h"

#include <algorithm>

using bna_test::zeit;

namespace {

std::vector<CBNAStoe*> stoerungen(CBNANetz& n, bool sortiert, bool behalte_text)
{
    std::vector<CBNAStoe*> liste;
    return n.lese_stoerungen(liste, sortiert, behalte_text);
}

BNA_Statistik statistik(CBNANetz& n, std::vector<std::unique_ptr<CBNAStoe>> korrekturen = {})
{
    BNA_Statistik s;
    return n.bilde_statistik(s, std::move(korrekturen));
}

class BnaNetz : public bna_test::BnaTest {
protected:
    // The network 2023 "1234"-"1": two low-voltage records, a medium-, a
    // high- and an extra-high-voltage record, beside records of another
    // year, operator or network number.
    void baue_netz()
    {
        ns1 = netz(0, "1234", "1", 2023, "NS1", E_NETZART_GESAMT);
        ns1->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        ns1->addiere_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE, 20);
        ns1->addiere_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, 12.5);
        ns1->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 4);
        // Not of kind 4: its final-customer outlets do not count; no
        // lengths (not set counts 0).
        ns2 = netz(0, "1234", "1", 2023, "NS2");
        ns2->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 30.7);
        ns2->addiere_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE, 99);
        ms = netz(2, "1234", "1", 2023, "MS");
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        ms->addiere_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, 50);
        ms->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 20);
        auto hs = netz(5, "1234", "1", 2023, "HS");
        hs->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS, 100);
        hs->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 50);
        auto hoes = netz(6, "1234", "1", 2023, "HoeS");
        hoes->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS, 400);
        industrie = netz(1, "1234", "1", 2023, "IND");
        industrie->addiere_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, 1);
        for (const char* anders : {"2022", "1235", "2"}) {
            const bool jahr = QByteArray(anders) == "2022";
            auto n = netz(0, jahr || QByteArray(anders) == "2" ? "1234" : anders,
                          QByteArray(anders) == "2" ? "2" : "1", jahr ? 2022 : 2023, "X");
            n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
        }
    }

    std::shared_ptr<CGGDatensatz> ns1, ns2, ms, industrie;
};

TEST_F(BnaNetz, GespeicherteDatenSummierenJeEbene)
{
    baue_netz();
    const CBNANetz n(CBNANetz::GESPEICHERT, 2023, CQString("1234"), CQString("1"));
    EXPECT_TRUE(n.fgueltig);
    EXPECT_EQ(n.fnetze.size(), 6u);
    EXPECT_EQ(n.fkunden, 200u);  // 150 + 20 + 30 (30.7 cut)
    EXPECT_DOUBLE_EQ(n.fkabel_ns, 12.5);
    EXPECT_DOUBLE_EQ(n.ffreileitung_ns, 4.0);
    EXPECT_DOUBLE_EQ(n.fwert_ms_1, 10.0);
    EXPECT_DOUBLE_EQ(n.fwert_ms_2, 30.0);
    EXPECT_DOUBLE_EQ(n.gib_nkt(), 10.0);
    EXPECT_DOUBLE_EQ(n.gib_lvt(), 30.0);
    EXPECT_DOUBLE_EQ(n.fkabel_ms, 50.0);
    EXPECT_DOUBLE_EQ(n.ffreileitung_ms, 20.0);
    EXPECT_DOUBLE_EQ(n.fwert_hs_1, 100.0);
    EXPECT_DOUBLE_EQ(n.fwert_hs_2, 50.0);
    EXPECT_DOUBLE_EQ(n.fwert_hoes_1, 400.0);
    EXPECT_DOUBLE_EQ(n.fwert_hoes_2, 0.0);
    EXPECT_TRUE(n.fdatum.ist_ungueltig());
}

TEST_F(BnaNetz, GespeicherteDatenOhneTrefferLeer)
{
    baue_netz();
    // Kind 0 never reads the report files.
    schreibe("2021_1234_1_daten.xml", "<M><VSU_1_2>5</VSU_1_2><VSU_1_8>0</VSU_1_8></M>");
    for (const CBNANetz* n : {new CBNANetz(0, 2021, CQString("1234"), CQString("1")),
                              new CBNANetz(0, 2023, CQString("1234"), CQString("")),
                              new CBNANetz(7, 2023, CQString("1234"), CQString("1"))}) {
        EXPECT_FALSE(n->fgueltig);
        EXPECT_TRUE(n->fnetze.empty());
        EXPECT_EQ(n->fkunden, 0u);
        delete n;
    }
}

TEST_F(BnaNetz, AusEinemNetzsatz)
{
    baue_netz();
    const CBNANetz n(ms);
    EXPECT_TRUE(n.fgueltig);
    EXPECT_EQ(n.fjahr, 2023);
    EXPECT_EQ(n.fbetriebsnummer, CQString("1234"));
    EXPECT_EQ(n.fnetznummer, CQString("1"));
    EXPECT_DOUBLE_EQ(n.fwert_ms_1 + n.fwert_ms_2, 40.0);
    EXPECT_EQ(n.fkunden, 0u);
    const CBNANetz leer{std::shared_ptr<CGGDatensatz>()};
    EXPECT_TRUE(leer.fgueltig);
    EXPECT_EQ(leer.fjahr, 0);
    EXPECT_TRUE(leer.fnetze.empty());
}

TEST_F(BnaNetz, StoerungenDerGespeichertenNetze)
{
    baue_netz();
    stoerung(ns1, "A", zeit(2023, 5, 2, 10, 0), 42 * 60, 17, 0.0);
    stoerung(ns1, "B", zeit(2023, 5, 3, 10, 0), 3 * 60 + 29, 5, 0.0);  // 3 minutes: not reported
    stoerung(ns1, "C", zeit(2023, 1, 15, 10, 0), 3 * 60 + 30, 5, 0.0);  // 4 minutes
    stoerung(ns1, "D", zeit(2023, 5, 4, 10, 0), 600, 5, 0.0)->setze_pruefstatus_vdn(2);
    stoerung(ns2, "E", zeit(2023, 3, 1, 8, 0), 20 * 60, 0, 0.0);
    CStoerung* f = stoerung(ms, "F", zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.63, 0);
    stufe(*f, zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.2, 1);
    stoerung(industrie, "G", zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.5, 0);

    orvesta::test::CLogMitschnitt log;
    CBNANetz n(CBNANetz::GESPEICHERT, 2023, CQString("1234"), CQString("1"));
    const std::vector<CBNAStoe*> liste = stoerungen(n, false, false);
    ASSERT_EQ(liste.size(), 4u);
    struct Erwartet {
        const char* nummer;
        int lfdnr;
        const char* ebene;
        unsigned dauer;
        unsigned kunden;
        double ktrafo;
        double ntrafo;
        double kprodukt;
        double nprodukt;
    };
    // Numbered per network record, in the order of the records.
    const Erwartet erwartet[] = {
        {"A", 0, "NS", 42, 17, 17, 0, 17 * 42, 0},
        {"C", 1, "NS", 4, 5, 5, 0, 5 * 3.5, 0},
        {"E", 0, "NS", 20, 0, 0, 0, 0, 0},
        {"F", 0, "MS", 90, 0, 0.2, 0.63, 0.2 * 90, 0.63 * 90},
    };
    for (size_t i = 0; i < liste.size(); ++i) {
        const CBNAStoe& s = *liste[i];
        const Erwartet& e = erwartet[i];
        ASSERT_NE(s.fstoerung, nullptr);
        EXPECT_EQ(s.fstoerung->gib_o(), CQString(e.nummer)) << i;
        EXPECT_TRUE(s.fgueltig) << e.nummer;
        EXPECT_EQ(s.fnetz, &n) << e.nummer;
        EXPECT_EQ(s.flfdnr, e.lfdnr) << e.nummer;
        EXPECT_EQ(s.fnetzebene, CQString(e.ebene)) << e.nummer;
        EXPECT_EQ(s.fns, QByteArray(e.ebene) == "NS") << e.nummer;
        EXPECT_EQ(s.fms, QByteArray(e.ebene) == "MS") << e.nummer;
        EXPECT_EQ(s.fdauer, e.dauer) << e.nummer;
        EXPECT_EQ(s.fkunden, e.kunden) << e.nummer;
        EXPECT_NEAR(s.fktrafo, e.ktrafo, 1e-9) << e.nummer;
        EXPECT_NEAR(s.fntrafo, e.ntrafo, 1e-9) << e.nummer;
        EXPECT_NEAR(s.fktrafo_produkt, e.kprodukt, 1e-6) << e.nummer;
        EXPECT_NEAR(s.fntrafo_produkt, e.nprodukt, 1e-6) << e.nummer;
        EXPECT_EQ(s.funterbrechungsart, CQString("U")) << e.nummer;
        EXPECT_TRUE(s.fbeginn == s.fstoerung->gib_ta()) << e.nummer;
    }
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("ist fehlerhaft!")).size(), 1) << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Die Störung")).filter(QStringLiteral("D")).size(), 1);

    // Ordered (report year 2023): by level, then begin; numbered again.
    const std::vector<CBNAStoe*> geordnet = stoerungen(n, true, false);
    ASSERT_EQ(geordnet.size(), 4u);
    const char* reihe[] = {"C", "E", "A", "F"};
    for (size_t i = 0; i < geordnet.size(); ++i) {
        EXPECT_EQ(geordnet[i]->fstoerung->gib_o(), CQString(reihe[i])) << i;
        EXPECT_EQ(geordnet[i]->flfdnr, static_cast<int>(i));
    }
    // The same flag again: the same records, not read again.
    EXPECT_EQ(stoerungen(n, true, true), geordnet);
    n.loesche_stoerungen();
    EXPECT_EQ(stoerungen(n, false, false).size(), 4u);
}

TEST_F(BnaNetz, AlteJahreNachSpannungsgruppeUndNummer)
{
    auto a = netz(2, "1234", "1", 2009, "MS20");
    a->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
    auto b = netz(1, "1234", "1", 2009, "MS10");
    stoerung(a, "2", zeit(2009, 1, 1, 1, 0), 600, 0, 1.0);
    stoerung(a, "1", zeit(2009, 2, 1, 1, 0), 600, 0, 1.0);
    stoerung(b, "9", zeit(2009, 3, 1, 1, 0), 600, 0, 1.0);
    CBNANetz n(0, 2009, CQString("1234"), CQString("1"));
    const auto liste = stoerungen(n, true, false);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0]->fstoerung->gib_o(), CQString("9"));  // voltage group 1 first
    EXPECT_EQ(liste[1]->fstoerung->gib_o(), CQString("1"));
    EXPECT_EQ(liste[2]->fstoerung->gib_o(), CQString("2"));
}

TEST_F(BnaNetz, FehlendeKundenOderLeistungLassenNetzAus)
{
    auto ns = netz(0, "9", "9", 2023, "NS");
    auto m = netz(3, "9", "9", 2023, "MS");
    stoerung(ns, "1", zeit(2023, 1, 1, 1, 0), 600, 3, 0);
    stoerung(m, "2", zeit(2023, 1, 1, 1, 0), 600, 0, 1.0);
    orvesta::test::CLogMitschnitt log;
    CBNANetz n(0, 2023, CQString("9"), CQString("9"));
    EXPECT_TRUE(stoerungen(n, false, false).empty());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehlende Angabe zur Zahl der Kunden. Störungen dieses Netzes werden "
                                               "nicht ausgewertet"))
                  .size(),
              1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehlende Angabe zur Trafoleistung. Störungen dieses Netzes werden "
                                               "nicht ausgewertet"))
                  .size(),
              1);
}

TEST_F(BnaNetz, HoehereGewaltTextWirdGekuerzt)
{
    auto m = netz(3, "9", "9", 2023, "MS");
    m->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
    CStoerung* f = stoerung(m, "1", zeit(2023, 1, 1, 1, 0), 600, 0, 1.0);
    f->setze_hoehere_gewalt(true);
    f->setze_hg(1);
    f->setze_naturkatastrophe(CQString(QString(251, QLatin1Char('x'))));
    for (const bool behalte : {false, true}) {
        CBNAStoe s(nullptr, f, behalte);
        ASSERT_EQ(s.fanlass, CQString("HG"));
        EXPECT_TRUE(s.fgueltig);
        EXPECT_EQ(s.fhoehere_gewalt.size(), behalte ? 251 : 250);
        EXPECT_EQ(s.fwarnung, !behalte);
        EXPECT_EQ(s.fmeldungen.size(), behalte ? 0 : 1);
        if (!behalte) {
            EXPECT_TRUE(s.fmeldungen[0].startsWith(QStringLiteral("Warnung Störung ")) &&
                        s.fmeldungen[0].endsWith(QStringLiteral(": Text zur höheren Gewalt abgeschnitten (Länge 251). "
                                                                "BNetzA erlaubt max. 250 Zeichen (Stand 20.11.13)")))
                << s.fmeldungen[0].toStdString();
        }
    }
}

// ---- report files ----

QByteArray netzdatei_bnetza(const char* vu = "")
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<bnetza:Meldung xmlns:bnetza="urn:bnetza"><bnetza:Betriebsnummer>1234</bnetza:Betriebsnummer>
<bnetza:vsu_1_1_1>200</bnetza:vsu_1_1_1><bnetza:vsu_1_2_1>10</bnetza:vsu_1_2_1><bnetza:vsu_1_3_1>30</bnetza:vsu_1_3_1>
<bnetza:vsu_1_4_1>0</bnetza:vsu_1_4_1><bnetza:vsu_1_5_1>0</bnetza:vsu_1_5_1><bnetza:vsu_1_6_1>7.5</bnetza:vsu_1_6_1>
<bnetza:vsu_1_7_1>0</bnetza:vsu_1_7_1>)") +
           vu + "</bnetza:Meldung>";
}

QByteArray netzdatei_bna()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<bna:Meldung xmlns:bna="urn:bna"><Netzgebietsnummer>3</Netzgebietsnummer>
<bna:VSU_1_2>80</bna:VSU_1_2><bna:VSU_1_3>4</bna:VSU_1_3><bna:VSU_1_4>6</bna:VSU_1_4><bna:VSU_1_5>1</bna:VSU_1_5>
<bna:VSU_1_6>2</bna:VSU_1_6><bna:VSU_1_7>0</bna:VSU_1_7><bna:VSU_1_8>0</bna:VSU_1_8></bna:Meldung>)";
}

QByteArray netzdatei_ohne(const char* unterbrechungen = "")
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<Meldung><Datum>15.03.2024</Datum><Netzgebietsnummer>0</Netzgebietsnummer>
<VSU_1_2>120</VSU_1_2><VSU_1_3>5</VSU_1_3><VSU_1_4>15</VSU_1_4><VSU_1_5>0</VSU_1_5>
<VSU_1_6>0</VSU_1_6><VSU_1_7>0</VSU_1_7><VSU_1_8>0</VSU_1_8>)") +
           unterbrechungen + "</Meldung>";
}

TEST_F(BnaNetz, DreiFormenDerNetzdatei)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
        unsigned kunden;
        double werte[6];
        size_t netze;
        bool datum;
    };
    const Fall faelle[] = {
        {"bnetza", netzdatei_bnetza(), 200, {10, 30, 0, 0, 7.5, 0}, 3, false},
        {"bna", netzdatei_bna(), 80, {4, 6, 1, 2, 0, 0}, 3, false},
        {"ohne", netzdatei_ohne(), 120, {5, 15, 0, 0, 0, 0}, 2, true},
    };
    for (const Fall& f : faelle) {
        QDir(fordner.path()).removeRecursively();
        QDir().mkpath(fordner.path());
        schreibe("2023_1234_1_daten.xml", f.inhalt);
        const CBNANetz n(CBNANetz::BERICHTSDATEIEN, 2023, CQString("1234"), CQString("1"));
        EXPECT_TRUE(n.fgueltig) << f.name;
        EXPECT_EQ(n.fdateiname, CQString(fordner.filePath("2023_1234_1_daten.xml"))) << f.name;
        EXPECT_EQ(n.fkunden, f.kunden) << f.name;
        const double werte[] = {n.fwert_ms_1, n.fwert_ms_2, n.fwert_hs_1, n.fwert_hs_2, n.fwert_hoes_1, n.fwert_hoes_2};
        for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(werte[i], f.werte[i]) << f.name << " " << i;
        ASSERT_EQ(n.fnetze.size(), f.netze) << f.name;
        const int gruppen[] = {10, 11, f.werte[2] > 0 ? 12 : 13};
        for (size_t i = 0; i < n.fnetze.size(); ++i) {
            const CSchluessel& k = n.fnetze[i]->gib_schluessel_wert();
            EXPECT_EQ(static_cast<int>(k.spgruppe), gruppen[i]) << f.name << " " << i;
            EXPECT_EQ(k.jahr, 2023u);
            EXPECT_EQ(k.evunummer, CQString("1234"));
            EXPECT_EQ(k.netz_nr, CQString("1"));
        }
        EXPECT_EQ(!n.fdatum.ist_ungueltig(), f.datum) << f.name;
        if (f.datum) {
            EXPECT_TRUE(n.fdatum == CZeitVDN(QDate(2024, 3, 15)));
        }
    }
}

TEST_F(BnaNetz, WahlDerBerichtsdateien)
{
    struct Fall {
        const char* name;
        std::vector<const char*> dateien;
        const char* stoerungsdatei;  // "" none: empty
        unsigned kunden;             // from the network file
    };
    const Fall faelle[] = {
        {"daten vor stoerungen", {"_daten.xml", "_stoerungen.xml", "_netz.xml"}, "_daten.xml", 120},
        {"bnadaten", {"_bnadaten.xml", "_stoerungen.xml"}, "_bnadaten.xml", 120},
        {"stoerungen mit netz", {"_stoerungen.xml", "_netz.xml"}, "_stoerungen.xml", 80},
        {"nur stoerungen", {"_stoerungen.xml"}, "_stoerungen.xml", 120},
        {"nur netz", {"_netz.xml"}, "", 0},
    };
    for (const Fall& f : faelle) {
        QDir(fordner.path()).removeRecursively();
        QDir().mkpath(fordner.path());
        for (const char* endung : f.dateien)
            schreibe(QStringLiteral("2023_1234_1") + QLatin1String(endung),
                     QByteArray(endung) == "_netz.xml" ? netzdatei_bna() : netzdatei_ohne());
        orvesta::test::CLogMitschnitt log;
        const CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
        EXPECT_EQ(n.fkunden, f.kunden) << f.name;
        EXPECT_EQ(n.fgueltig, f.kunden > 0) << f.name;
        if (*f.stoerungsdatei) {
            EXPECT_EQ(n.fdateiname, CQString(fordner.filePath(QStringLiteral("2023_1234_1") +
                                                              QLatin1String(f.stoerungsdatei))))
                << f.name;
        } else {
            EXPECT_TRUE(n.fnetze.empty()) << f.name;
            EXPECT_TRUE(log.zeilen.filter(QStringLiteral("parsen (Netz)")).isEmpty()) << f.name;
        }
    }
}

TEST_F(BnaNetz, BerichtOhneLetzteWerteIstEinBericht)
{
    // The optional power values are missing or empty: still a report, the
    // missing figures hold no value.
    for (const char* rest : {"", "<bnetza:vsu_1_7_1></bnetza:vsu_1_7_1>"}) {
        schreibe("2023_1234_1_daten.xml",
                 QByteArray("<bnetza:M xmlns:bnetza=\"u\"><bnetza:Betriebsnummer>1</bnetza:Betriebsnummer>"
                            "<bnetza:vsu_1_1_1>200</bnetza:vsu_1_1_1><bnetza:vsu_1_2_1>10</bnetza:vsu_1_2_1>") +
                     rest + "</bnetza:M>");
        const CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
        EXPECT_TRUE(n.fgueltig) << rest;
        EXPECT_EQ(n.fkunden, 200u);
        EXPECT_DOUBLE_EQ(n.fwert_ms_1, 10.0);
        EXPECT_TRUE(n.ist_gesetzt(CBNANetz::WERT_MS_1));
        EXPECT_FALSE(n.ist_gesetzt(CBNANetz::WERT_HOES_2)) << rest;
        EXPECT_DOUBLE_EQ(n.fwert_hoes_2, 0.0);
        EXPECT_EQ(n.fnetze.size(), 2u);
    }
}

TEST_F(BnaNetz, NummernVerlassenDenOrdnerNicht)
{
    // "2023_a/../../b_1_daten.xml" would name a file beside the folder.
    QDir(fordner.path()).mkpath(QStringLiteral("aus/2023_a"));
    gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString(fordner.filePath("aus")));
    schreibe("b_1_daten.xml", netzdatei_ohne());
    ASSERT_TRUE(QFile::exists(fordner.filePath("aus/2023_a/../../b_1_daten.xml")));
    orvesta::test::CLogMitschnitt log;
    CBNANetz n(1, 2023, CQString("a/../../b"), CQString("1"));
    EXPECT_FALSE(n.fgueltig);
    EXPECT_EQ(n.fkunden, 0u);
    EXPECT_TRUE(n.fnetze.empty());
    EXPECT_TRUE(n.fdateiname.isEmpty());
    EXPECT_TRUE(stoerungen(n, false, false).empty());
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("b_1_daten.xml")).isEmpty()) << log.zeilen.join("\n").toStdString();
}

const char* const UNTERBRECHUNGEN = R"(
<Unterbrechung><LfdNr>0</LfdNr><NetzebeneID>NS</NetzebeneID><StoerungsAnlass>HG</StoerungsAnlass>
  <VSU_1_19>30</VSU_1_19><KTrafo>10</KTrafo><KTrafo_Produkt>300</KTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>1</LfdNr><NetzebeneID>NS</NetzebeneID><StoerungsAnlass>HG</StoerungsAnlass>
  <VSU_1_19>12</VSU_1_19><KTrafo>0</KTrafo><KTrafo_Produkt>55</KTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>2</LfdNr><NetzebeneID>NS</NetzebeneID><StoerungsAnlass>ZW</StoerungsAnlass>
  <VSU_1_19>8</VSU_1_19><KTrafo>25</KTrafo><KTrafo_Produkt>200</KTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>3</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>60</VSU_1_19><KTrafo>2</KTrafo><KTrafo_Produkt>120</KTrafo_Produkt>
  <NTrafo>0.5</NTrafo><NTrafo_Produkt>30</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>4</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>10</VSU_1_19><KTrafo>0</KTrafo><KTrafo_Produkt>99</KTrafo_Produkt>
  <NTrafo>5</NTrafo><NTrafo_Produkt>50</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>5</LfdNr><NetzebeneID>HS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>10</VSU_1_19><NTrafo>5</NTrafo><NTrafo_Produkt>50</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>6</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>??</StoerungsAnlass>
  <VSU_1_19>10</VSU_1_19><NTrafo>5</NTrafo><NTrafo_Produkt>50</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>7</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>ZW</StoerungsAnlass>
  <VSU_1_19>20</VSU_1_19><KTrafo>1</KTrafo><KTrafo_Produkt>20</KTrafo_Produkt></Unterbrechung>
)";

TEST_F(BnaNetz, StoerungenDerBerichtsdatei)
{
    schreibe("2023_1234_1_daten.xml", netzdatei_ohne(UNTERBRECHUNGEN));
    orvesta::test::CLogMitschnitt log;
    CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
    const auto liste = stoerungen(n, true, false);
    ASSERT_EQ(liste.size(), 8u);
    for (size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i]->flfdnr, static_cast<int>(i));  // file order, not sorted
        EXPECT_EQ(liste[i]->fnetz, &n);
        EXPECT_EQ(liste[i]->fstoerung, nullptr);
    }
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("parsen (Störungen)")).size(), 1);
    // A file that does not parse gives no records.
    schreibe("2023_1234_2_daten.xml", netzdatei_ohne(UNTERBRECHUNGEN).left(900));
    CBNANetz kaputt(1, 2023, CQString("1234"), CQString("2"));
    EXPECT_TRUE(stoerungen(kaputt, false, false).empty());
}

TEST_F(BnaNetz, QElementSummenTeilenDurchDieNetzwerte)
{
    // Network: 120 final customers, LVT 15 + NKT 5 = 20 MVA.
    schreibe("2023_1234_1_daten.xml", netzdatei_ohne(UNTERBRECHUNGEN));
    CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
    const BNA_Statistik s = statistik(n);
    const int HG = 0, AE = 1, ZW = 6;
    // NS HG: durations 30 + 12, two records, customers 10 + 0; only the
    // first has customers: 300 customer minutes / 120.
    EXPECT_EQ(s.fns[HG].fdauer, 42);
    EXPECT_EQ(s.fns[HG].fanzahl, 2);
    EXPECT_EQ(s.fns[HG].fkunden, 10);
    EXPECT_EQ(s.fns[HG].fkundenminuten_ganz, 300);
    EXPECT_DOUBLE_EQ(s.fns[HG].fkundenminuten, 300.0 / 120.0);
    EXPECT_EQ(s.fns[ZW].fkundenminuten_ganz, 200);
    EXPECT_DOUBLE_EQ(s.fns[ZW].fkundenminuten, 200.0 / 120.0);
    // MS AE: 120 (LVT 2) + 30 (NKT 0.5) + 50 (NKT 5; its LVT 0 leaves 99 out).
    EXPECT_EQ(s.fms[AE].fdauer, 70);
    EXPECT_EQ(s.fms[AE].fanzahl, 2);
    EXPECT_DOUBLE_EQ(s.fms[AE].fktrafo, 2.0);
    EXPECT_DOUBLE_EQ(s.fms[AE].fktrafo_produkt, 219.0);
    EXPECT_DOUBLE_EQ(s.fms[AE].fntrafo, 5.5);
    EXPECT_DOUBLE_EQ(s.fms[AE].fntrafo_produkt, 80.0);
    EXPECT_DOUBLE_EQ(s.fms[AE].fleistungsminuten, 200.0 / 20.0);
    // The last record is MS: the NS sums are still divided by the customers.
    EXPECT_DOUBLE_EQ(s.fms[ZW].fleistungsminuten, 20.0 / 20.0);
    // HS and unknown causes count nowhere.
    int anzahl = 0;
    for (const auto& e : s.fns) anzahl += e.fanzahl;
    for (const auto& e : s.fms) anzahl += e.fanzahl;
    EXPECT_EQ(anzahl, 6);
    // The records are released afterwards.
    n.loesche_stoerungen();
}

TEST_F(BnaNetz, QElementSummenOhneNetzwerteUngeteilt)
{
    const char* datei = R"(<Meldung><VSU_1_2>0</VSU_1_2><VSU_1_3>0</VSU_1_3><VSU_1_4>0</VSU_1_4>
<VSU_1_5>0</VSU_1_5><VSU_1_6>0</VSU_1_6><VSU_1_7>0</VSU_1_7><VSU_1_8>0</VSU_1_8>)";
    schreibe("2023_1234_1_daten.xml", QByteArray(datei) + UNTERBRECHUNGEN + "</Meldung>");
    CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
    const BNA_Statistik s = statistik(n);
    EXPECT_DOUBLE_EQ(s.fns[0].fkundenminuten, 300.0);
    EXPECT_EQ(s.fns[0].fkundenminuten_ganz, 0);
    EXPECT_DOUBLE_EQ(s.fms[1].fleistungsminuten, 200.0);
}

TEST_F(BnaNetz, QElementSummenMitKorrekturen)
{
    schreibe("2023_1234_1_daten.xml", netzdatei_ohne(UNTERBRECHUNGEN));
    CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
    std::vector<std::unique_ptr<CBNAStoe>> korrekturen;
    // A new NS record of cause S.
    auto neu = std::make_unique<CBNAStoe>(&n);
    neu->flfdnr = -1;
    neu->fnetzebene = CQString("NS");
    neu->fanlass = CQString("S");
    neu->fdauer = 9;
    neu->fkunden = 3;
    neu->fktrafo_produkt = 27;
    korrekturen.push_back(std::move(neu));
    // Record 1 (NS HG) removed.
    auto weg = std::make_unique<CBNAStoe>(&n);
    weg->flfdnr = 1;
    weg->feliminiert = true;
    korrekturen.push_back(std::move(weg));
    // Record 7 (MS ZW) moved to NS with 4 customers.
    auto nach_ns = std::make_unique<CBNAStoe>(&n);
    nach_ns->flfdnr = 7;
    nach_ns->fnetzebene = CQString("NS");
    nach_ns->fkunden = 1;
    nach_ns->fktrafo = 4;
    nach_ns->fktrafo_produkt = 80;
    korrekturen.push_back(std::move(nach_ns));
    // A number no record has changes nothing.
    auto keiner = std::make_unique<CBNAStoe>(&n);
    keiner->flfdnr = 42;
    keiner->feliminiert = true;
    korrekturen.push_back(std::move(keiner));

    const BNA_Statistik s = statistik(n, std::move(korrekturen));
    EXPECT_EQ(s.fns[0].fanzahl, 1);
    EXPECT_EQ(s.fns[0].fdauer, 30);
    EXPECT_EQ(s.fns[5].fanzahl, 1);
    EXPECT_EQ(s.fns[5].fkundenminuten_ganz, 27);
    EXPECT_EQ(s.fms[6].fanzahl, 0);
    EXPECT_EQ(s.fns[6].fanzahl, 2);
    EXPECT_EQ(s.fns[6].fkunden, 25 + 4);
    EXPECT_EQ(s.fns[6].fkundenminuten_ganz, 280);
}

TEST_F(BnaNetz, JahreUndNetzkennungen)
{
    for (const char* name : {"2023_1234_1_status.conf", "2023_1234_2_status.conf", "2021_99_7_status.conf",
                             "abc_1_2_status.conf", "2023__3_status.conf", "2023_5_status.conf",
                             "2023_1234_1_daten.xml"})
        schreibe(QString::fromLatin1(name), "");
    EXPECT_EQ(gib_bna_jahre(), (std::set<int>{2021, 2023}));
    EXPECT_EQ(gib_bna_netzkennungen(2023, 5), (std::set<CQString>{CQString("1234-1"), CQString("1234-2")}));
    baue_netz();
    auto ohne_bereich = netz(0, "77", "", 2023, "Y");
    (void)ohne_bereich;
    netz(0, "", "5", 2023, "Z");
    EXPECT_EQ(gib_bna_netzkennungen(2023, 4),
              (std::set<CQString>{CQString("1234-1"), CQString("1234-2"), CQString("1235-1"), CQString("77-")}));
    EXPECT_TRUE(gib_bna_netzkennungen(2023, 3).empty());
    gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString());
    EXPECT_TRUE(gib_bna_jahre().empty());
    EXPECT_TRUE(gib_bna_netzkennungen(2023, 5).empty());
}

}  // namespace

namespace {

TEST_F(BnaNetz, AnlassUndArtEinerStoerung)
{
    auto m = netz(3, "9", "9", 2023, "MS");
    struct Fall {
        int anlass;
        bool hoehere_gewalt;
        const char* kuerzel;
        const char* art;
    };
    const Fall faelle[] = {
        {5, false, "AE", "U"}, {15, false, "ED", "U"}, {42, false, "RWS", "U"},
        {30, false, "ZBN", "U"}, {5, true, "HG", "U"},
    };
    for (const Fall& f : faelle) {
        CStoerung* st = stoerung(m, "1", zeit(2023, 1, 1, 1, 0), 600, 0, 1.0);
        st->setze_anlass_nr(f.anlass);
        if (f.hoehere_gewalt) st->setze_hg(1);
        EXPECT_EQ(gib_bna_anlass(*st), CQString(f.kuerzel)) << f.anlass;
        EXPECT_EQ(gib_bna_unterbrechungsart(*st), CQString(f.art)) << f.anlass;
    }
    // Planned causes: "ZW" for the cause "G4", else "S"; force majeure
    // still wins.
    int g4 = 0;
    for (int anlass : {45, 46, 47, 48, 49, 75, 76, 77, 78, 79}) {
        CStoerung* st = stoerung(m, "2", zeit(2023, 1, 1, 1, 0), 600, 0, 1.0);
        st->setze_anlass_nr(anlass);
        const bool ist_g4 = st->gib_anlass_text() == "G4";
        g4 += ist_g4;
        EXPECT_EQ(gib_bna_anlass(*st), CQString(ist_g4 ? "ZW" : "S")) << anlass;
        EXPECT_EQ(gib_bna_unterbrechungsart(*st), CQString("G")) << anlass;
        st->setze_hg(1);
        EXPECT_EQ(gib_bna_anlass(*st), CQString("HG")) << anlass;
    }
    EXPECT_EQ(g4, 1);
}

}  // namespace

namespace {

TEST_F(BnaNetz, HoechstspannungOrdnetSichUnterHochspannungEin)
{
    auto hs = netz(5, "9", "9", 2023, "HS");
    auto hoes = netz(6, "9", "9", 2023, "HoeS");
    // 2 MVA, 1.5 MW: the products of these levels are MW minutes.
    for (CStoerung* st : {stoerung(hoes, "1", zeit(2023, 1, 1, 1, 0), 600, 0, 2.0),
                          stoerung(hs, "2", zeit(2023, 2, 1, 1, 0), 600, 0, 2.0),
                          stoerung(hoes, "3", zeit(2023, 3, 1, 1, 0), 600, 0, 2.0)})
        st->gib_versorgungsstufen().front()->setze_unterbr_wirkleistung_direkt(1.5);
    CBNANetz n(0, 2023, CQString("9"), CQString("9"));
    const auto liste = stoerungen(n, true, false);
    ASSERT_EQ(liste.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(liste[static_cast<size_t>(i)]->fstoerung->gib_o(), CQString(QString::number(i + 1)));
        // Extra-high voltage faults are reported as "HS".
        EXPECT_EQ(liste[static_cast<size_t>(i)]->fnetzebene, CQString("HS"));
        EXPECT_TRUE(liste[static_cast<size_t>(i)]->fhs);
        EXPECT_FALSE(liste[static_cast<size_t>(i)]->fhoes);
        EXPECT_DOUBLE_EQ(liste[static_cast<size_t>(i)]->fntrafo, 2.0);
        EXPECT_NEAR(liste[static_cast<size_t>(i)]->fntrafo_produkt, 15.0, 1e-9);
    }
}

}  // namespace
