// The comparison of a report year for the difference sheets: report files
// against the stored faults, NS and MS only, pairing over the passes, the
// unpaired records, the order of the list and the flags.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_excelvergleich.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/vdnnetzwerte.h"

#include "tests/support/logmitschnitt.h"

#include <QXmlStreamWriter>

using bna_test::zeit;

namespace {

constexpr int AE = 5;
constexpr int ZBN = 30;

struct SBericht {
    int nummer;
    const char* ebene;
    const char* anlass;
    const char* beginn;
    int dauer;
    const char* ktrafo;  // "" left out
    const char* kprodukt;
    const char* ntrafo;  // "" left out
    const char* nprodukt;
};

class BnaExcelvergleich : public bna_test::BnaTest {
protected:
    BnaExcelvergleich() : falte_nummer(g_letzte_vergebene_nummer)
    {
        fns = netz(0, "1234", "1", 2023, "NS1");
        fns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        fms = netz(2, "1234", "1", 2023, "MS1");
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        fms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        fhs = netz(5, "1234", "1", 2023, "HS1");
        fhs->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS, 100);
    }
    ~BnaExcelvergleich() override { g_letzte_vergebene_nummer = falte_nummer; }

    // Network file of the report (end consumers and the six powers; fewer
    // values leave the last ones out).
    void schreibe_netzdatei(const std::vector<QString>& werte) const
    {
        QByteArray inhalt;
        QXmlStreamWriter w(&inhalt);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("soap:Envelope"));
        w.writeAttribute(QStringLiteral("xmlns:soap"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
        w.writeStartElement(QStringLiteral("soap:Body"));
        w.writeStartElement(QStringLiteral("TransEinmalig"));
        w.writeDefaultNamespace(QStringLiteral("urn:beispiel/WsVersorgUnterbrZevav"));
        w.writeStartElement(QStringLiteral("Netz"));
        for (size_t i = 0; i < werte.size(); ++i)
            w.writeTextElement(QStringLiteral("VSU_1_%1").arg(i + 2), werte[i]);
        w.writeEndDocument();
        schreibe(QStringLiteral("2023_1234_1_netz.xml"), inhalt);
    }

    void schreibe_stoerungsdatei(const std::vector<SBericht>& saetze) const
    {
        QByteArray inhalt;
        QXmlStreamWriter w(&inhalt);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("Unterbrechungen"));
        for (const SBericht& s : saetze) {
            const QString ebene = QString::fromLatin1(s.ebene);
            w.writeStartElement(QStringLiteral("Unterbrechung"));
            w.writeTextElement(QStringLiteral("LfdNr"), QString::number(s.nummer));
            w.writeStartElement(QStringLiteral("Details"));
            w.writeStartElement(QStringLiteral("UnterbrechungDetail"));
            w.writeTextElement(QStringLiteral("NetzebeneID"), ebene);
            if (*s.ktrafo) {
                w.writeTextElement(QStringLiteral("KTrafo"), QLatin1String(s.ktrafo));
                w.writeTextElement(QStringLiteral("KTrafo_Produkt"), QLatin1String(s.kprodukt));
            }
            if (*s.ntrafo) {
                w.writeTextElement(QStringLiteral("NTrafo"), QLatin1String(s.ntrafo));
                w.writeTextElement(QStringLiteral("NTrafo_Produkt"), QLatin1String(s.nprodukt));
            }
            w.writeEndElement();
            w.writeEndElement();
            const char* stufen[] = {"HoeS", "HS", "MS", "NS"};
            for (int i = 0; i < 4; ++i)
                w.writeTextElement(QStringLiteral("VSU_1_%1").arg(14 + i),
                                   ebene == QLatin1String(stufen[i]) ? QStringLiteral("true") : QStringLiteral("false"));
            w.writeTextElement(QStringLiteral("VSU_1_18"), QLatin1String(s.beginn));
            w.writeTextElement(QStringLiteral("VSU_1_19"), QString::number(s.dauer));
            w.writeTextElement(QStringLiteral("Unterbrechungsart"), QStringLiteral("U"));
            w.writeTextElement(QStringLiteral("StoerungsAnlass"), QLatin1String(s.anlass));
            w.writeEndElement();
        }
        w.writeEndDocument();
        schreibe(QStringLiteral("2023_1234_1_stoerungen.xml"), inhalt);
    }

    void schreibe_bericht(const std::vector<SBericht>& saetze)
    {
        schreibe_netzdatei({"150", "10", "30", "100", "0", "0", "0"});
        schreibe_stoerungsdatei(saetze);
    }

    // A stored fault with its cause; minutes whole.
    CStoerung* gespeichert(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const CZeitVDN& beginn,
                           int minuten, unsigned kunden, double mva, int typ, int anlass)
    {
        CStoerung* st = stoerung(n, nummer, beginn, minuten * 60, kunden, mva, typ);
        st->setze_anlass_nr(anlass);
        return st;
    }

    static BNA_EXCELVERGLEICH vergleiche(const BNA_VERGLEICHSART& art = BNA_VERGLEICHSART())
    {
        return vergleiche_bna_jahr(2023, CQString("1234"), CQString("1"), false, art);
    }

    static QStringList loops(const orvesta::test::CLogMitschnitt& log)
    {
        QStringList z = log.zeilen.filter(QStringLiteral("Loop "));
        for (QString& s : z) s = s.section(QLatin1Char('|'), 1);
        return z;
    }

    int falte_nummer;
    std::shared_ptr<CGGDatensatz> fns, fms, fhs;
};

TEST_F(BnaExcelvergleich, OhneBerichtKeinVergleich)
{
    gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    g_letzte_vergebene_nummer = 77;
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    EXPECT_FALSE(e.fdaten);
    EXPECT_TRUE(e.fns_gleich && e.fms_gleich);
    EXPECT_TRUE(e.fpaare.empty());
    EXPECT_EQ(g_letzte_vergebene_nummer, 77);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Anzahl")).isEmpty()) << log.zeilen.join("\n").toStdString();
}

TEST_F(BnaExcelvergleich, GeaenderteKundenPaarenAufStufeVier)
{
    schreibe_bericht({{3, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 12, 0, 0, AE);
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    ASSERT_TRUE(e.fdaten);
    ASSERT_EQ(e.fpaare.size(), 1u);
    ASSERT_TRUE(e.fpaare[0].first && e.fpaare[0].second);
    EXPECT_EQ(e.fpaare[0].first->flfdnr, 3);
    EXPECT_EQ(e.fpaare[0].second->fkunden, 12u);
    EXPECT_FALSE(e.fns_gleich);
    EXPECT_TRUE(e.fms_gleich);
    EXPECT_TRUE(loops(log).contains(QStringLiteral("Loop 5 gefunden 1 davon Unterschiede 1")))
        << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Abweichungen: 1")).size(), 1);
}

TEST_F(BnaExcelvergleich, GeaenderterAnlassPaartAufStufeZwei)
{
    schreibe_bericht({{1, "MS", "ZBN", "2023-04-01T09:00:00", 60, "2", "120", "0", "0"}});
    gespeichert(fms, "1", zeit(2023, 4, 1, 9, 0), 60, 0, 2, 1, AE);
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    ASSERT_EQ(e.fpaare.size(), 1u);
    EXPECT_TRUE(e.fpaare[0].first && e.fpaare[0].second);
    EXPECT_TRUE(e.fns_gleich);
    EXPECT_FALSE(e.fms_gleich);
    EXPECT_TRUE(loops(log).contains(QStringLiteral("Loop 3 gefunden 1 davon Unterschiede 1")))
        << log.zeilen.join("\n").toStdString();
}

TEST_F(BnaExcelvergleich, ZweiterGleicherGespeicherterBleibtNeu)
{
    schreibe_bericht({{7, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""},
                      {99999999, "NS", "AE", "2023-03-01T10:00:00", 20, "5", "100", "", ""},
                      {4, "NS", "AE", "2023-03-01T10:00:00", 20, "5", "100", "", ""}});
    CStoerung* erste = gespeichert(fns, "1", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    CStoerung* zweite = gespeichert(fns, "2", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    gespeichert(fns, "3", zeit(2023, 3, 1, 10, 0), 20, 5, 0, 0, AE);
    const BNA_EXCELVERGLEICH e = vergleiche();
    // The reported record without a number pairs; the one numbered 4 stays.
    ASSERT_EQ(e.fpaare.size(), 2u);
    EXPECT_EQ(e.fpaare[0].first, nullptr);
    ASSERT_NE(e.fpaare[0].second, nullptr);
    EXPECT_EQ(e.fpaare[0].second->fstoerung, zweite);
    ASSERT_NE(e.fpaare[1].first, nullptr);
    EXPECT_EQ(e.fpaare[1].first->flfdnr, 4);
    EXPECT_EQ(e.fpaare[1].second, nullptr);
    EXPECT_NE(erste, zweite);
    EXPECT_FALSE(e.fns_gleich);
    EXPECT_TRUE(e.fms_gleich);
    // The highest reported number; 99999999 is none.
    EXPECT_EQ(g_letzte_vergebene_nummer, 7);

    BNA_VERGLEICHSART ohne_nummer;
    ohne_nummer.setze_nummer = false;
    g_letzte_vergebene_nummer = 55;
    vergleiche(ohne_nummer);
    EXPECT_EQ(g_letzte_vergebene_nummer, 55);
}

TEST_F(BnaExcelvergleich, MsLeistungAusProduktUndDauer)
{
    // Reported with "P/K Kunde" 0: 1500 / 30 = 50 takes part; "P/K Netz"
    // 10 / 30 rounded to three decimals: 0.333.
    schreibe_bericht({{1, "MS", "ZBN", "2023-04-01T09:00:00", 30, "0", "1500", "0", "10"},
                      {2, "MS", "ZBN", "2023-05-01T09:00:00", 30, "0", "0", "", ""}});
    CStoerung* st = gespeichert(fms, "1", zeit(2023, 4, 1, 9, 0), 30, 0, 50, 1, ZBN);
    stufe(*st, zeit(2023, 4, 1, 9, 0), 30 * 60, 0, 1.0 / 3.0, 0);
    const BNA_EXCELVERGLEICH e = vergleiche();
    std::vector<CBNAStoe*> gemeldet;
    e.fbericht->lese_stoerungen(gemeldet, false, true);
    ASSERT_EQ(gemeldet.size(), 2u);
    EXPECT_DOUBLE_EQ(gemeldet[0]->fktrafo, 50.0);
    EXPECT_DOUBLE_EQ(gemeldet[0]->fntrafo, 0.333);
    // Without a product nothing is completed.
    EXPECT_DOUBLE_EQ(gemeldet[1]->fktrafo, 0.0);
    // The first pairs without difference; the second is no longer stored.
    ASSERT_EQ(e.fpaare.size(), 1u);
    EXPECT_EQ(e.fpaare[0].first, gemeldet[1]);
    EXPECT_EQ(e.fpaare[0].second, nullptr);
    EXPECT_TRUE(gemeldet[0]->fverglichen);
}

TEST_F(BnaExcelvergleich, AndereEbenenNehmenNichtTeil)
{
    schreibe_bericht({{1, "HS", "AE", "2023-04-01T09:00:00", 30, "", "", "5", "150"},
                      {2, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fhs, "1", zeit(2023, 6, 1, 9, 0), 30, 0, 5, 0, AE);
    gespeichert(fns, "2", zeit(2023, 2, 1, 10, 0), 30, 10, 0, 0, AE);
    orvesta::test::CLogMitschnitt log;
    const BNA_EXCELVERGLEICH e = vergleiche();
    EXPECT_TRUE(e.fpaare.empty());
    EXPECT_TRUE(e.fns_gleich && e.fms_gleich);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("2023 Anzahl XML: 2 davon NS+MS: 1")).size(), 1)
        << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Core: 2 davon NS+MS: 1")).size(), 1);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Anzahl Abweichungen: 0")).size(), 1);

    // Debug output only: the count of differences is not logged.
    BNA_VERGLEICHSART still;
    still.protokolliere_abweichungen = false;
    orvesta::test::CLogMitschnitt log2;
    vergleiche(still);
    EXPECT_TRUE(log2.zeilen.filter(QStringLiteral("Anzahl Abweichungen")).isEmpty());
    EXPECT_EQ(log2.zeilen.filter(QStringLiteral("Anzahl Core")).size(), 1);
}

TEST_F(BnaExcelvergleich, ListeNsVorMsUndNachBeginn)
{
    schreibe_bericht({{1, "MS", "AE", "2023-01-05T09:00:00", 30, "1", "30", "0", "0"},
                      {2, "NS", "AE", "2023-03-01T10:00:00", 30, "10", "300", "", ""},
                      {3, "NS", "AE", "2023-02-01T10:00:00", 30, "10", "300", "", ""}});
    gespeichert(fns, "1", zeit(2023, 2, 15, 10, 0), 30, 10, 0, 0, AE);
    gespeichert(fms, "2", zeit(2023, 1, 1, 9, 0), 30, 0, 1, 1, AE);
    const BNA_EXCELVERGLEICH e = vergleiche();
    ASSERT_EQ(e.fpaare.size(), 5u);
    auto beginn = [](const BNA_ABWEICHUNG& p) { return (p.first ? p.first : p.second)->fbeginn; };
    auto ebene = [](const BNA_ABWEICHUNG& p) { return QString((p.first ? p.first : p.second)->fnetzebene); };
    const char* ebenen[] = {"NS", "NS", "NS", "MS", "MS"};
    const CZeitVDN beginne[] = {zeit(2023, 2, 1, 10, 0), zeit(2023, 2, 15, 10, 0), zeit(2023, 3, 1, 10, 0),
                                zeit(2023, 1, 1, 9, 0), zeit(2023, 1, 5, 9, 0)};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ebene(e.fpaare[i]), QLatin1String(ebenen[i])) << i;
        EXPECT_TRUE(beginn(e.fpaare[i]) == beginne[i]) << i;
    }
    EXPECT_FALSE(e.fns_gleich);
    EXPECT_FALSE(e.fms_gleich);
}

TEST_F(BnaExcelvergleich, BerichtOhneLetztenWertWirdVerglichen)
{
    // The network file ends after the fourth power value.
    schreibe_netzdatei({"150", "10", "30", "100", "0"});
    schreibe_stoerungsdatei({{1, "MS", "AE", "2023-01-05T09:00:00", 30, "1", "30", "0", "0"}});
    const BNA_EXCELVERGLEICH e = vergleiche();
    EXPECT_TRUE(e.fdaten);
    ASSERT_EQ(e.fpaare.size(), 1u);
    EXPECT_TRUE(e.fns_gleich);
    EXPECT_FALSE(e.fms_gleich);
}

}  // namespace
