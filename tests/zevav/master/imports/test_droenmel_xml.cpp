// The fault XML extras of customer version 3 (interruption groups, totals,
// places, line sections), the places and equipment names of a fault, the
// neighbouring operator's lines, and the extras written by the system's
// fault XML writer and read back by its reader.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"
#include "tests/zevav/db/zevav_testdatenbank.h"

#include "zevav/master/imports/cdroenmel.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_xml.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zeilen = std::vector<std::string>;

class DroenmelXml : public orvesta::test::ImTempVerzeichnis {
protected:
    // The lines (without indentation) the function wrote inside the open
    // element "offen" of "Stoerung".
    Zeilen zeilen(const char* offen, const std::function<void(CXmlSchreiber&)>& schreibe)
    {
        const std::string pfad = fverz.pfad("abschnitt.xml");
        {
            CQIODatei datei{CQString(pfad)};
            EXPECT_TRUE(datei.oeffne(false, true, true, false, true));
            CXmlSchreiber w(datei, nullptr, 10u, 2023, CQString(), CQString("Stoerungsdaten"), 0, 0, CQString());
            w.oeffne_element(CQString("Stoerungsdaten"), CQString("Stoerung"));
            w.oeffne_element(CQString("Stoerung"), CQString(offen));
            schreibe(w);
            w.schliesse_alle();
        }
        Zeilen ergebnis;
        bool drin = false;
        for (std::string z : orvesta::test::lese_zeilen(pfad)) {
            const size_t anfang = z.find_first_not_of(' ');
            z = anfang == std::string::npos ? std::string() : z.substr(anfang);
            if (!z.empty() && z.back() == '\r') z.pop_back();
            if (z == "</" + std::string(offen) + ">") break;
            if (drin) ergebnis.push_back(z);
            if (z == "<" + std::string(offen) + ">") drin = true;
        }
        return ergebnis;
    }
    Zeilen vu(const CStoerung& st)
    {
        return zeilen("Versorgungsunterbrechungen", [&st](CXmlSchreiber& w) { Cdroenmel::schreibe_vu_xml(st, w); });
    }
    Zeilen fe(const CStoerung& st)
    {
        return zeilen("Fehlerorte_Stoerungsverlauf", [&st](CXmlSchreiber& w) { Cdroenmel::schreibe_fe_xml(st, w); });
    }
    // The "vu_droenmel" elements that carry a "station" (the groups), each
    // as its lines joined.
    static std::vector<std::string> gruppen(const Zeilen& z)
    {
        std::vector<std::string> g;
        std::string aktuell;
        bool drin = false;
        for (const std::string& zeile : z) {
            if (zeile == "<vu_droenmel>") {
                drin = true;
                aktuell.clear();
            } else if (zeile == "</vu_droenmel>") {
                drin = false;
                if (aktuell.find("<von>") != std::string::npos) g.push_back(aktuell);
            } else if (drin) {
                aktuell += zeile;
            }
        }
        return g;
    }

    static CVersorgungsstufen* stufe(CStoerung& st, int typ, int h1, int m1, int h2, int m2, double mva,
                                     const char* station)
    {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        vu->setze_vutyp(typ);
        vu->setze_beginn_direkt(CZeitVDN(5, 3, 2023, h1, m1, 0, 0));
        vu->setze_ende_direkt(CZeitVDN(5, 3, 2023, h2, m2, 0, 0));
        vu->setze_unterbr_scheinleistung_direkt(mva);
        vu->setze_sttext(CQString(station));
        return vu;
    }
};

TEST_F(DroenmelXml, GruppenNachZeitfensterUndTyp)
{
    CStoerung st(1, 2);
    // One window with types 0 and 1; in the type-0 part one stage without a
    // value; a type-3 stage ends the window; then a window of its own.
    stufe(st, 1, 6, 0, 7, 30, 4.0, "Nord");
    stufe(st, 0, 6, 0, 7, 30, 2.5, "Süd  West");
    stufe(st, 0, 6, 0, 7, 30, 99999999.0, "Ost");
    stufe(st, 0, 6, 0, 7, 30, 1.0, "Mitte");
    stufe(st, 3, 8, 0, 9, 0, 7.0, "Typ drei");
    stufe(st, 2, 9, 0, 9, 10, 1.25, "Wiederversorgung");
    const std::vector<std::string> g = gruppen(vu(st));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0],
              "<station>Süd West, Ost, Mitte</station><von>06:00</von><bis>07:30</bis><ausdauer>1:30</ausdauer>"
              "<stueck>2</stueck><wert>3.5</wert><wertmin>315</wertmin><typ>ONT</typ>");
    EXPECT_NE(g[1].find("<station>Nord</station>"), std::string::npos) << g[1];
    EXPECT_NE(g[1].find("<stueck>1</stueck><wert>4</wert>"), std::string::npos) << g[1];
    EXPECT_NE(g[1].find("<typ>LVT</typ>"), std::string::npos) << g[1];
    EXPECT_NE(g[2].find("<von>09:00</von><bis>09:10</bis><ausdauer>0:10</ausdauer>"), std::string::npos) << g[2];
    EXPECT_NE(g[2].find("<typ>WV</typ>"), std::string::npos) << g[2];
}

TEST_F(DroenmelXml, StationstexteExplizitUndGekuerzt)
{
    CStoerung st(1, 2);
    stufe(st, 0, 6, 0, 7, 0, 1.0, "Erste");
    stufe(st, 0, 6, 0, 7, 0, 1.0, "Zweite")->setze_droenmel_station_text(CQString("Vorgabe"));
    stufe(st, 0, 6, 0, 7, 0, 1.0, "Dritte");
    // Texts of 30 characters: the fourth one passes 75 and is cut.
    for (int i = 0; i < 4; ++i) stufe(st, 1, 6, 0, 7, 0, 1.0, (std::string(29, 'a' + i) + "!").c_str());
    const std::vector<std::string> g = gruppen(vu(st));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].substr(0, g[0].find("</station>")), "<station>Vorgabe");
    const std::string lang = g[1].substr(9, g[1].find("</station>") - 9);
    EXPECT_EQ(lang, std::string(29, 'a') + "!, " + std::string(29, 'b') + "!, " + std::string(11, 'c') + "...");
}

TEST_F(DroenmelXml, OrteInZeilenVonAchtzigZeichen)
{
    struct SFall {
        std::vector<std::string> orte;
        Zeilen items;
    };
    const std::string a(40, 'A'), b(35, 'B'), c(50, 'C');
    const SFall faelle[] = {
        {{"Nord"}, {"<item>Nord</item>"}},
        {{"Nord", "Ost"}, {"<item>Nord, Ost</item>"}},
        // The last place always joins the item before it.
        {{a, b, c}, {"<item>" + a + ", " + b + ", " + c + "</item>"}},
        {{a, b, c, "D"}, {"<item>" + a + ", " + b + "</item>", "<item>" + c + ", D</item>"}},
        {{a, c + "x"}, {"<item>" + a + ", " + c + "x" + "</item>"}},
    };
    for (const SFall& f : faelle) {
        CStoerung st(1, 2);
        for (const std::string& ort : f.orte) stufe(st, 4, 6, 0, 7, 0, 1.0, (ort + " 06:00").c_str());
        const Zeilen z = vu(st);
        Zeilen items;
        for (const std::string& zeile : z)
            if (zeile.rfind("<item>", 0) == 0) items.push_back(zeile);
        EXPECT_EQ(items, f.items) << f.orte.front();
    }
    // Low voltage: no places.
    CStoerung ns(1, 0);
    stufe(ns, 0, 6, 0, 7, 0, 1.0, "Nord 06:00");
    for (const std::string& zeile : vu(ns)) EXPECT_EQ(zeile.find("vuorte_droenmel"), std::string::npos);
    // The line reader keeps its separator.
    EXPECT_EQ(CQIOZeileExcel::gib_trennzeichen(), ';');
}

TEST_F(DroenmelXml, LeitungsabschnitteAlsPaare)
{
    CStoerung hs(1, 5);
    for (const char* name : {"kurz", "Anfang;", "S2;", "S3;", "S4;", "S5;"}) {
        CVDNFehlerort* fe = hs.neuer_fehlerort(true);
        fe->setze_betriebsmittelname(CQString(name));
        fe->setze_betriebsmittelkenn(CQString(std::string(name).substr(0, 2) + "K"));
    }
    const Zeilen z = fe(hs);
    EXPECT_EQ(std::count(z.begin(), z.end(), "<fe_droenmel>"), 3);
    EXPECT_EQ(z.front(), "<fe_droenmel>");
    EXPECT_EQ(z[1], "<statnam1>Anfang;</statnam1>");
    EXPECT_EQ(z[3], "<statnam2>S2;</statnam2>");
    EXPECT_EQ(std::count(z.begin(), z.end(), "<statnam2>S5;</statnam2>"), 0);
    EXPECT_EQ(z[z.size() - 3], "<statnam1>S5;</statnam1>");

    // Medium voltage only with a substation in the first location.
    CStoerung ms(1, 2);
    CVDNFehlerort* erster = ms.neuer_fehlerort(true);
    erster->setze_betriebsmittelname(CQString("Anfang;"));
    EXPECT_TRUE(fe(ms).empty());
    erster->setze_uwsw(CQString("UA Nord"));
    EXPECT_EQ(fe(ms), (Zeilen{"<fe_droenmel>", "<statnam1>Anfang;</statnam1>", "</fe_droenmel>"}));
    CStoerung ns(1, 0);
    ns.neuer_fehlerort(true)->setze_betriebsmittelname(CQString("Anfang;"));
    EXPECT_TRUE(fe(ns).empty());
}

TEST(DroenmelOrte, OrteUndBetriebsmittel)
{
    struct SFall {
        std::vector<const char*> texte;
        const char* orte;
    };
    const SFall faelle[] = {
        {{}, ""},
        {{"Nord 06:10", "Nord 07:15"}, "Nord"},
        {{"Abc:Station Nord West", "Ohne Doppelpunkt und sehr lang"}, "Abc:Station Nord We, Ohne Doppelpunkt un"},
        {{"Zeta", "", "Alpha 12:00"}, ", Alpha, Zeta"},
        {{"klein", "Groß"}, "Groß, klein"},
    };
    for (const SFall& f : faelle) {
        CStoerung st(1, 2);
        for (const char* t : f.texte) st.neue_versorgungsstufe(true)->setze_sttext(CQString(t));
        EXPECT_EQ(QString(Cdroenmel::gib_vu_orte(st)), QString::fromUtf8(f.orte));
    }
    CStoerung st(1, 2);
    for (const char* n : {"B;", "A;", "B;", ""}) st.neuer_fehlerort(true)->setze_betriebsmittelname(CQString(n));
    EXPECT_EQ(QString(Cdroenmel::gib_betriebsmittelnamen(st)), QStringLiteral("; A;; B;"));
}

// ---- the neighbouring operator's lines ----

class DroenmelDulvem : public ::testing::TestWithParam<orvesta::test::CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<orvesta::test::CZevavTestDatenbank>(GetParam(), QString(), false);
        if (GetParam() == orvesta::test::CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql("CREATE TABLE droenmel_ltg (spgebene VARCHAR(10), ltggruppe VARCHAR(40), "
                             "leitung VARCHAR(40), umspannanlage VARCHAR(40), EVU_nr INTEGER)"));
        ASSERT_TRUE(fdb->sql("INSERT INTO droenmel_ltg VALUES ('110kV','G','Fremd 1',NULL,7332),"
                             "('110kV','G','Eigen 1',NULL,1064)"));
    }
    std::unique_ptr<orvesta::test::CZevavTestDatenbank> fdb;
};

TEST_P(DroenmelDulvem, HochspannungAufFremdenLeitungen)
{
    EXPECT_TRUE(Cdroenmel::ist_dulvem_netz(CQString("Fremd 1")));
    EXPECT_FALSE(Cdroenmel::ist_dulvem_netz(CQString("Eigen 1")));
    EXPECT_FALSE(Cdroenmel::ist_dulvem_netz(CQString("x' OR '1'='1")));

    struct SFall {
        int spgruppe;
        const char* evu;
        const char* stknam;
        const char* zwischenstat;
        bool erwartet;
    };
    const SFall faelle[] = {
        {2, "7332", "Fremd 1", "", false},
        {5, "7332", "", "", true},
        {5, "1064", "", "", false},
        {5, "1064", "Eigen 1", "Fremd 1", true},
        {6, "1064", "Fremd 1", "", true},
        {7, "1064", "Eigen 1", "", false},
    };
    for (const SFall& f : faelle) {
        CStoerung st(1, f.spgruppe);
        st.schluessel().evunummer = CQString(f.evu);
        CVDNFehlerort* fe = st.neuer_fehlerort(true);
        fe->setze_stknam(CQString(f.stknam));
        fe->setze_zwischenstat(CQString(f.zwischenstat));
        EXPECT_EQ(Cdroenmel::betrifft_dulvem_netz(st), f.erwartet) << f.spgruppe << " " << f.stknam;
    }
    // A failed query answers false.
    ASSERT_TRUE(fdb->sql("DROP TABLE droenmel_ltg"));
    EXPECT_FALSE(Cdroenmel::ist_dulvem_netz(CQString("Fremd 1")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DroenmelDulvem,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// ---- through the system's writer and reader ----

class DroenmelXmlRundlauf : public orvesta::test::CListenDatenbank {};

TEST_P(DroenmelXmlRundlauf, ExtrasGeschriebenUndGelesen)
{
    registriere_zevav_imports();
    setze_kundenversion(3);
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("R-1"));
    CVersorgungsstufen* vu = st->gib_versorgungsstufen().front();
    vu->setze_sttext(CQString("Station Nord 06:10"));
    vu->setze_unterbr_scheinleistung(2.0, true);
    CVDNFehlerort* fe = st->gib_erster_fehlerort();
    fe->setze_uwsw(CQString("UA Nord"));
    fe->setze_betriebsmittelname(CQString("Anfang;Ende;"));
    fe->setze_betriebsmittelkenn(CQString("1;2;"));
    const CQString datei(fverz.qpfad(QStringLiteral("rundlauf.xml")));
    ASSERT_EQ(exportiere_stoerungen_xml(datei, 2024, CQString("10042"), 10, CQString(), nullptr), 1);
    const std::string text = orvesta::test::lese_datei(datei.toStdString());
    for (const char* teil : {"<vu_droenmel>", "<typ>ONT</typ>", "<vuorte_droenmel>", "<item>Station Nord</item>",
                             "<fe_droenmel>", "<statnam1>Anfang;Ende;</statnam1>", "<statken1>1;2;</statken1>"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // The extras stand before the fault's own stage and location elements.
    EXPECT_LT(text.find("<vu_droenmel>"), text.find("<Versorgungsstufe>"));
    EXPECT_LT(text.find("<fe_droenmel>"), text.find("<Fehlerort>"));
    {
        // The same through a registered data interface of the base kind.
        CDatenInterface schnittstelle;
        setze_auswertungs_daten_interface_quelle([&schnittstelle] { return &schnittstelle; });
        const CQString zweite(fverz.qpfad(QStringLiteral("schnittstelle.xml")));
        EXPECT_EQ(exportiere_stoerungen_xml(zweite, 2024, CQString("10042"), 10, CQString(), nullptr), 1);
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        const std::string t2 = orvesta::test::lese_datei(zweite.toStdString());
        EXPECT_NE(t2.find("<vuorte_droenmel>"), std::string::npos);
        EXPECT_NE(t2.find("<statken1>1;2;</statken1>"), std::string::npos);
    }

    std::vector<CStoerung*> alle;
    alle.swap(gib_alle_stoerungen());
    for (CStoerung* s : alle) delete s;
    SStoerungXmlLeseauftrag auftrag;
    auftrag.datei = datei;
    const SStoerungXmlLesung lesung = lies_stoerungen_xml(auftrag);
    EXPECT_EQ(lesung.zaehler.gelesen, 1);
    ASSERT_EQ(CXmlParser::gimportierte_stoerungen.size(), 1u);
    const CStoerung* gelesen = CXmlParser::gimportierte_stoerungen.front();
    EXPECT_EQ(QString(gelesen->gib_o()), QStringLiteral("R-1"));
    ASSERT_EQ(gelesen->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(QString(gelesen->gib_versorgungsstufen().front()->gib_sttext()), QStringLiteral("Station Nord 06:10"));
    ASSERT_EQ(gelesen->gib_fehlerorte().size(), 1u);
    EXPECT_EQ(QString(gelesen->gib_fehlerorte().front()->gib_betriebsmittelname()), QStringLiteral("Anfang;Ende;"));
    CXmlParser::leere_importierte_stoerungen();
    gib_kunden_xml_dienste() = SKundenXmlDienste();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DroenmelXmlRundlauf,
                         testing::Values(orvesta::test::CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
