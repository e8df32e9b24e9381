// Customer version 24: the lookups read the GIS tables of a real
// electricity database, the pickers write station, feeder and feature ids
// into the fault, the key fields' reactions clear what no longer fits, and
// the fault's stored municipalities are deleted only on request.
#include "stationen_testhilfen.h"

#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

namespace {

using orvesta::test::CLogMitschnitt;
using orvesta::test::CTabellenAntwort;
using orvesta::test::CTestStationsfelder;
using orvesta::test::CZevavTestDatenbank;

const char* const TABELLEN[] = {
    "CREATE TABLE ORVESTA_STATIONEN (num_statio VARCHAR(20), netzgemeinde VARCHAR(40), "
    "bez_statio VARCHAR(40), netzbezirk VARCHAR(40), G3E_FID INTEGER, art VARCHAR(20))",
    "INSERT INTO ORVESTA_STATIONEN VALUES ('200',' Gemeinde A','  UW Nord ',' Bezirk 1 ',5001,'Umspannwerk'),"
    "('100','Gemeinde B','SH Mitte','Bezirk 2',5002,'Schalthaus'),"
    "('300','Gemeinde C','Ortsnetz','Bezirk 3',5003,'Ortsnetzstation')",
    "CREATE TABLE ORVESTA_ABGANG (num_abgang VARCHAR(20), bez_abgang VARCHAR(40), "
    "num_einbauort INTEGER, bez_einbauort VARCHAR(40), gruppe VARCHAR(10), G3E_FID VARCHAR(20), "
    "EINBAUORT_FID INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_ABGANG VALUES ('A2',' Abzweig Zwei ',200,'UW Nord','G1','7002',5001,'2'),"
    "('A1','Abzweig Eins',200,' UW Nord ',' G2 ',' 7001 ',5001,'2'),"
    "('A9','Hochspannung',200,'UW Nord','G3','7009',5001,'5'),"
    "('N1','Kabel Ost',9,'Einbauort 9','G4','abc',8800,'0')",
    "CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE VARCHAR(40))",
    "INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (17,'Alpha'),(17,'O''Brien'),(18,'Alpha')",
};

class Huvanto : public orvesta::test::StationenTest,
                public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        gib_huvanto_listen() = SHuvantoListen();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        gib_huvanto_listen() = SHuvantoListen();
        fdb.reset();
        StationenTest::TearDown();
    }
    void fuelle_tabellen()
    {
        for (const char* sql : TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    QStringList gemeinden()
    {
        QStringList t;
        for (const QStringList& z : fdb->zeilen("SELECT SID, GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN "
                                                 "ORDER BY SID, GEMEINDE"))
            t << z.join(":");
        return t;
    }
    // The form's reactions to the two key fields.
    void verbinde_textslots(CStoerung& st, CTestStationsfelder& f, int* uw_meldungen = nullptr)
    {
        QObject::connect(&f.keyUW, &QLineEdit::textChanged, [&st, &f, uw_meldungen] {
            if (huvanto_uw_text(st, f.felder()) && uw_meldungen) ++*uw_meldungen;
        });
        QObject::connect(&f.keyleitung, &QLineEdit::textChanged,
                         [&st, &f] { huvanto_leitung_text(st, f.felder()); });
    }
    static QStringList paare(const QList<QPair<QString, QString>>& l)
    {
        QStringList t;
        for (const auto& p : l) t << p.first + "=" + QString(p.second).replace('\t', '|');
        return t;
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(Huvanto, LeserFuelltStationenUndAbzweige)
{
    fuelle_tabellen();
    SHuvantoListen& l = gib_huvanto_listen();
    ASSERT_EQ(QString(lese_zus_daten_huvanto(0, CQString(), 0)), "");
    QStringList stationen = paare(l.stationen);
    stationen.sort();
    EXPECT_EQ(stationen, QStringList({"100=Gemeinde B|SH Mitte|Bezirk 2|5002",
                                      "200= Gemeinde A|UW Nord|Bezirk 1|5001"}));
    ASSERT_EQ(QString(lese_zus_daten_huvanto(3, CQString(), 0)), "");
    EXPECT_EQ(paare(l.umspannwerke), QStringList({"200= Gemeinde A|UW Nord|Bezirk 1|5001"}));

    const struct {
        int modus;
        const char* text;
        int spgruppe;
        QStringList erwartet;
    } faelle[] = {
        {1, "200", 2, {"A1=Abzweig Eins|200|UW Nord|G2|7001", "A2= Abzweig Zwei |200|UW Nord|G1|7002"}},
        {1, "200", 5, {"A9=Hochspannung|200|UW Nord|G3|7009"}},
        {1, "x' OR '1'='1", 2, {}},
        {2, "5001", 5, {"A9=Hochspannung|200|UW Nord|G3|7009"}},
        {2, "8800", 0, {"N1=Kabel Ost|9|Einbauort 9|G4|abc"}},
        {2, "8800", 2, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + " " + f.text);
        ASSERT_EQ(QString(lese_zus_daten_huvanto(f.modus, CQString(f.text), f.spgruppe)), "");
        QStringList abzweige = paare(l.abzweige);
        abzweige.sort();
        EXPECT_EQ(abzweige, f.erwartet);
    }
}

TEST_P(Huvanto, FehlgeschlageneAnweisungMeldetFehlerUndLeertDieListe)
{
    CLogMitschnitt log;
    gib_huvanto_listen().abzweige << qMakePair(QString("alt"), QString("x"));
    EXPECT_EQ(QString(lese_zus_daten_huvanto(0, CQString(), 0)),
              "Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_STATIONEN)");
    EXPECT_EQ(QString(lese_zus_daten_huvanto(1, CQString("1"), 2)),
              "Fehler beim Zugriff auf Leitungsdaten (ORVESTA_ABGANG)");
    EXPECT_TRUE(gib_huvanto_listen().abzweige.isEmpty());
    EXPECT_FALSE(log.zeilen.filter("lese_zus_daten_huvanto").isEmpty()) << log.zeilen.join("\n").toStdString();

    CStoerung st(0, 2);
    CTestStationsfelder f;
    CTabellenAntwort antwort("200");
    huvanto_uw_waehlen(st, f.felder(), {});
    QCoreApplication::processEvents();
    EXPECT_FALSE(antwort.gezeigt);
    EXPECT_FALSE(log.zeilen.filter("ERROR|Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_STATIONEN)")
                     .isEmpty());
}

TEST_P(Huvanto, StationWaehlenSchreibtStoerungFehlerortUndLeertAbzweig)
{
    fuelle_tabellen();
    const struct {
        int spgruppe;
        const char* titel;
        int zeilen;
        int aktualisiert;
    } faelle[] = {{2, "Umspannwerke/Schalthäuser", 2, 1}, {5, "Umspannwerke", 1, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.spgruppe);
        CStoerung st(0, fall.spgruppe);
        ASSERT_EQ(st.gib_erster_fehlerort(), nullptr);
        st.setze_morbrinkeyleitung(CQString("A1"));
        st.setze_morbrinleitung(CQString("Abzweig Eins"));
        st.setze_vadroidegebiet(7001);
        CTestStationsfelder f;
        f.keyUW.setText("100");
        f.keyleitung.setText("A1");
        f.leitung.setText("Abzweig Eins");
        verbinde_textslots(st, f);
        int aktualisiert = 0;
        CTabellenAntwort antwort("200");
        huvanto_uw_waehlen(st, f.felder(), [&aktualisiert] { ++aktualisiert; });
        ASSERT_TRUE(antwort.gezeigt);
        EXPECT_EQ(antwort.gezeigt->titel, QString::fromUtf8(fall.titel));
        EXPECT_EQ(antwort.gezeigt->koepfe,
                  QStringList({"Nummer", "Netzgemeinde", "Bezeichnung", "Netzbezirk", "G3E_FID"}));
        EXPECT_EQ(antwort.gezeigt->zeilen.size(), fall.zeilen);
        EXPECT_EQ(antwort.gezeigt->zeilen.first().first(), fall.zeilen == 2 ? "100" : "200");
        EXPECT_EQ(antwort.gezeigt->markiert, QStringList(fall.zeilen == 2 ? QStringList{"100"} : QStringList{}));
        EXPECT_EQ(QString(st.gib_suldrakkeyuw()), "200");
        EXPECT_EQ(QString(st.gib_suldrakuw()), "UW Nord");
        EXPECT_EQ(st.gib_vadroideinsatz(), 5001);
        ASSERT_NE(st.gib_erster_fehlerort(), nullptr);
        EXPECT_EQ(QString(st.gib_erster_fehlerort()->gib_uwsw()), "Bezirk 1");
        EXPECT_EQ(aktualisiert, fall.aktualisiert);
        EXPECT_TRUE(st.gib_morbrinkeyleitung().isEmpty());
        EXPECT_TRUE(st.gib_morbrinleitung().isEmpty());
        EXPECT_EQ(st.gib_vadroidegebiet(), -1);
        EXPECT_EQ(f.UW.text(), "UW Nord");
        EXPECT_EQ(f.keyUW.text(), "200");
        EXPECT_TRUE(f.keyleitung.text().isEmpty());
        EXPECT_TRUE(f.leitung.text().isEmpty());
    }
}

TEST_P(Huvanto, AbzweigWaehlenJeSpannungsebene)
{
    fuelle_tabellen();
    CStoerung ns(0, 0);
    CTestStationsfelder f;
    ns.setze_suldrakkeyuw(CQString("200"));
    {
        CTabellenAntwort a("N1");
        huvanto_abzweig_waehlen(ns, f.felder(), 0);  // no installation place with an id yet
        QCoreApplication::processEvents();
        EXPECT_FALSE(a.gezeigt);
    }
    ns.setze_vadroideinsatz(8800);
    ns.setze_vadroidegebiet(42);
    {
        CTabellenAntwort a("N1");
        huvanto_abzweig_waehlen(ns, f.felder(), 0);
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(a.gezeigt->koepfe, QStringList({"Nr. Abzweig", "Bez. Abzweig", "Gruppe", "Nr. Station",
                                                  "Bez. Station", "G3E_FID"}));
        EXPECT_EQ(a.gezeigt->zeilen.first(), QStringList({"N1", "Kabel Ost", "G4", "9", "Einbauort 9", "abc"}));
        EXPECT_EQ(QString(ns.gib_morbrinkeyleitung()), "N1");
        EXPECT_EQ(QString(ns.gib_morbrinleitung()), "Kabel Ost");
        EXPECT_EQ(ns.gib_vadroidegebiet(), 42);  // "abc" is no feature id
        EXPECT_EQ(f.keyleitung.text(), "N1");
        EXPECT_EQ(f.leitung.text(), "Kabel Ost");
    }

    CStoerung ms(0, 2);
    {
        CTabellenAntwort a("A1");
        huvanto_abzweig_waehlen(ms, f.felder(), 2);  // no station number
        QCoreApplication::processEvents();
        EXPECT_FALSE(a.gezeigt);
    }
    ms.setze_suldrakkeyuw(CQString("200"));
    f.keyleitung.setText("A2");
    CTabellenAntwort a("A1");
    huvanto_abzweig_waehlen(ms, f.felder(), 2);
    ASSERT_TRUE(a.gezeigt);
    EXPECT_EQ(a.gezeigt->titel, "Abzweige");
    EXPECT_EQ(a.gezeigt->koepfe.mid(3, 2), QStringList({"Nr. UW/SH", "Bez. UW/SH"}));
    EXPECT_EQ(a.gezeigt->zeilen.size(), 2);
    EXPECT_EQ(a.gezeigt->zeilen.first().first(), "A1");  // sorted
    EXPECT_EQ(a.gezeigt->markiert, QStringList({"A2"}));
    EXPECT_EQ(ms.gib_vadroidegebiet(), 7001);
}

TEST_P(Huvanto, MerkmalsnummerNurWennPositiv)
{
    const struct {
        const char* fid;
        int erwartet;
    } faelle[] = {{"", 3}, {"abc", 3}, {"0", 3}, {"-5", 3}, {"12x", 12}, {"4711", 4711}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fid);
        CStoerung st(0, 0);
        st.setze_vadroideinsatz(3);
        CTestStationsfelder f;
        huvanto_einbauort_uebernehmen(st, f.felder(), "E1", "Einbauort", fall.fid);
        EXPECT_EQ(st.gib_vadroideinsatz(), fall.erwartet);
        EXPECT_EQ(QString(st.gib_suldrakkeyuw()), "E1");
        EXPECT_EQ(f.UW.text(), "Einbauort");
    }
}

TEST_P(Huvanto, StationsnummerGeaendertLoeschtKeineGemeinden)
{
    fuelle_tabellen();
    const struct {
        int id;
        bool vormerken;
    } faelle[] = {{-1, false}, {99999999, false}, {0, true}, {17, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.id);
        CStoerung st(0, 2);
        st.setze_iddatenbank(fall.id);
        st.setze_suldrakkeyuw(CQString("200"));
        st.setze_suldrakuw(CQString("UW Nord"));
        st.setze_vadroideinsatz(5001);
        CTestStationsfelder f;
        f.UW.setText("UW Nord");
        int vorgemerkt = 0;
        verbinde_textslots(st, f, &vorgemerkt);
        f.keyUW.setText("20");
        EXPECT_EQ(QString(st.gib_suldrakkeyuw()), "200");  // only clearing takes the station away
        f.keyUW.setText("");
        EXPECT_EQ(vorgemerkt, fall.vormerken ? 2 : 0);
        EXPECT_EQ(st.gib_vadroideinsatz(), -1);
        EXPECT_TRUE(st.gib_suldrakkeyuw().isEmpty());
        EXPECT_TRUE(st.gib_suldrakuw().isEmpty());
        EXPECT_TRUE(f.UW.text().isEmpty());
    }
    EXPECT_EQ(gemeinden(), QStringList({"17:Alpha", "17:O'Brien", "18:Alpha"}));
}

TEST_P(Huvanto, GemeindenDerStoerungLoeschen)
{
    fuelle_tabellen();
    EXPECT_TRUE(entferne_stoerungsgemeinde(17, CQString("O'Brien")));
    EXPECT_EQ(gemeinden(), QStringList({"17:Alpha", "18:Alpha"}));
    EXPECT_TRUE(entferne_stoerungsgemeinde(17, CQString()));
    EXPECT_EQ(gemeinden(), QStringList({"18:Alpha"}));
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_STOERUNGSGEMEINDEN"));
    CLogMitschnitt log;
    EXPECT_FALSE(entferne_stoerungsgemeinde(18, CQString()));
    EXPECT_FALSE(log.zeilen.filter("entferne_stoerungsgemeinde").isEmpty()) << log.zeilen.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Huvanto,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
