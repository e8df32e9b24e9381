// Helpers of the customer-24 dialog tests: a real electricity database
// (SQLite or the MariaDB test server) with the cost-accounting catalogue
// and the GIS tables, the GIS lists forgotten around each test, the log
// collected, and the job-order columns of the place-of-work selection.
#pragma once

#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "tests/zevav/entry/stationen_testhilfen.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/customer24/huvanto_einsatzorte.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/steuer/cqstringsteuer.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace kunde24_test {

using orvesta::test::CZevavTestDatenbank;

// Number, area, type, responsible, settlement number and description,
// number, description, bookable from and to.
inline const char* const KONTIERUNG[] = {
    "CREATE TABLE ORVESTA_KONTIERUNG (KOKRS_NR VARCHAR(10), KOKRS_BEZ VARCHAR(40), TYP VARCHAR(20), "
    "VERANTWORTLICH VARCHAR(40), ABRECHNUNG_NR VARCHAR(20), ABRECHNUNG_BEZ VARCHAR(60), NUMMER VARCHAR(20), "
    "BEZEICHNUNG VARCHAR(60), BEBUCHBAR_VON DATE, BEBUCHBAR_BIS DATE)",
    "INSERT INTO ORVESTA_KONTIERUNG VALUES "
    "('1000','HUVANTO Netz','PSP','Berg Anna','P1','Projekt Eins','0123','Kabel Nord','2024-01-01','2024-12-31'),"
    "('1000','HUVANTO Netz','PSP','Berg Anna','P2','Projekt Zwei','1200','Trafo Süd','2024-02-01',NULL),"
    "('1000','HUVANTO Netz','PSP','O''Brien Sean','P1','Projekt Eins','XA17','Mast 7',NULL,NULL),"
    "('1000','HUVANTO Netz','PSP',NULL,'P3','Projekt Drei','A7','Ohne Verantwortlichen',NULL,NULL),"
    "('1000','HUVANTO Netz','IH','Berg Anna','P9','Instandhaltung','9000','IH-Auftrag',NULL,NULL),"
    "('2000','B-Kreis','PSP','X','Q1','Q-Projekt','5','Fünf',NULL,NULL),"
    "('2000','B-Kreis','A-Typ','X','Q2','Q-Projekt 2','6','Sechs',NULL,NULL),"
    "('3000','a-kreis','IH','Y','R1','R-Projekt','7','Sieben',NULL,NULL),"
    "('4000',NULL,'PSP','Z','S1','S-Projekt','8','Acht',NULL,NULL),"
    "('5000','HUVANTO Süd','Auftrag','Berg Anna','T1','T-Projekt','9','Neun',NULL,NULL),"
    "('5000','HUVANTO Süd','PSP-Element','Berg Anna','T2','T-Projekt 2','10','Zehn',NULL,NULL),"
    "('5000','HUVANTO Süd','PSP','Berg Anna','T3','T-Projekt 3','11','Elf',NULL,NULL)",
};

// The GIS tables of the place-of-work selection.
inline const char* const GIS[] = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),('Süd')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES ('Adorf','Nord'),('Bdorf','Nord'),('Cdorf','Süd')",
    "CREATE TABLE ORVESTA_VERSORGUNGSNETZ (versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), "
    "xu VARCHAR(4))",
    "INSERT INTO ORVESTA_VERSORGUNGSNETZ VALUES ('VB1','SK1','2'),('VB1','SK2','2'),('VB2','SK3','2')",
    "CREATE TABLE ORVESTA_ABGANG (g3e_fid INTEGER, versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40))",
    "INSERT INTO ORVESTA_ABGANG VALUES (7001,'VB1','SK2')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_statio VARCHAR(20), bez_statio VARCHAR(40), leistung VARCHAR(10), kunden VARCHAR(10), "
    "inbetriebnahme VARCHAR(10), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), g3e_fno INTEGER, "
    "art VARCHAR(20))",
    "INSERT INTO ORVESTA_STATIONEN VALUES "
    "(21,'Nord','Adorf','300','UW Nord','40','0','1980','VB1','SK1',11,'Umspannwerk'),"
    "(22,' Nord ','Adorf','301','ONS 1','0.4','12','1990','VB1','SK2',12,'Trafostation'),"
    "(23,'Nord','Adorf','302','ONS 2','0.6','30','1991','VB1','SK2',12,'Trafostation'),"
    "(24,'Nord','Bdorf','303','ONS 3','0.6','5','1992','VB2','SK3',12,'Trafostation'),"
    "(25,'Nord','Adorf','301','ONS 1','0.4','12','1990','VB1','SK2',12,'Trafostation')",
    "CREATE TABLE ORVESTA_MASTEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "mast_nr INTEGER, bez_ltg VARCHAR(20), versorgungsbereich VARCHAR(40), stromkreis VARCHAR(40), "
    "g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_MASTEN VALUES (51,'Nord','Adorf',7,'L 120','VB1','SK2',107,'2'),"
    "(52,'Nord','Adorf',8,'L 110','VB1','SK2',107,'5')",
    "CREATE TABLE ORVESTA_SCHALTANLAGE (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_schaltanlage VARCHAR(20), num_einbauort VARCHAR(20), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_SCHALTANLAGE VALUES (61,'Nord','Adorf','S-1','E-1','VB1','SK2',108,'2')",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_verteiler VARCHAR(20), bez_verteiler VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_VERTEILER VALUES (71,'Nord','Adorf','KVS 55','Kabelverteiler','VB1','SK2',109,'2')",
    "CREATE TABLE ORVESTA_NETZANSCHLUESSE (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_anschluss VARCHAR(20), bez_anschluss VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40), g3e_fno INTEGER, XU VARCHAR(2))",
    "INSERT INTO ORVESTA_NETZANSCHLUESSE VALUES (81,'Nord','Adorf','HA-9','Hauptstr. 9','VB1','SK2',110,'2')",
};

// The job-order table of the description (the columns the dialogs use),
// registered while the object lives.
class CAuftragsBeschreibung {
public:
    CAuftragsBeschreibung()
        : falt(gib_netzxml_dienste()),
          fstruktur(std::make_unique<CDBDatenstruktur>(CQString(), CQString("001"), nullptr))
    {
        struct SSpalte {
            unsigned id;
            const char *typ, *name;
        };
        const SSpalte spalten[] = {
            {800, "r", "ei_at_i_rid"},      {801, "i", "ei_at_i_storid"},     {802, "s", "ei_at_s_art"},
            {803, "s", "ei_at_s_ort"},      {804, "i", "ei_at_i_anum"},       {808, "s", "ei_at_s_bezirk"},
            {809, "s", "ei_at_s_gemeinde"}, {812, "s", "ei_at_s_nr"},         {813, "s", "ei_at_s_bez"},
            {824, "i", "ei_at_i_G3E_FID"},  {825, "i", "ei_at_i_status"},     {828, "i", "ei_at_i_G3E_FNO"},
            {831, "s", "ei_at_s_bereich"},  {832, "s", "ei_at_s_stromkreis"},
        };
        CDBTabelle* t = fstruktur->neue_tabelle(20, CQString("e_t_auftraege"));
        for (const SSpalte& s : spalten) {
            t->neue_spalte(s.id, CQString(s.name));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
            t->setze_spaltenname(s.id, CQString(s.name));
        }
        SNetzXmlDienste d = falt;
        const CDBDatenstruktur* struktur = fstruktur.get();
        d.datenstruktur = [struktur] { return struktur; };
        setze_netzxml_dienste(d);
    }
    ~CAuftragsBeschreibung() { setze_netzxml_dienste(falt); }
    CAuftragsBeschreibung(const CAuftragsBeschreibung&) = delete;
    CAuftragsBeschreibung& operator=(const CAuftragsBeschreibung&) = delete;

private:
    SNetzXmlDienste falt;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

// A fresh database of the parameter's kind with the tables; MariaDB is
// skipped when its test server is not there.
class Kunde24Test : public orvesta::test::StationenTest,
                    public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        filter_zuruecksetzen();
        CHUVANTO_fe::vergiss_listen();
        huvanto_einsatzorte::vergiss_liste();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : KONTIERUNG) ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql))) << sql;
        for (const char* sql : GIS) ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql))) << sql;
    }
    void TearDown() override
    {
        CHUVANTO_fe::vergiss_listen();
        huvanto_einsatzorte::vergiss_liste();
        fdb.reset();
        filter_zuruecksetzen();
        StationenTest::TearDown();
    }
    // The saved filter texts of the cost-accounting dialog at their defaults.
    static void filter_zuruecksetzen()
    {
        for (CQStringSteuer* v : {&gib_sv_privat_kontierungsfilter_abrechungsnummer(),
                                  &gib_sv_privat_kontierungsfilter_abrechungsbeschreibung(),
                                  &gib_sv_privat_kontierungsfilter_nummer(),
                                  &gib_sv_privat_kontierungsfilter_kontierungsbeschreibung(),
                                  &gib_sv_privat_kontierungsfilter_verantwortlich()})
            v->setze_auf_defaultwert();
    }
    bool sqlite() const { return GetParam() == CZevavTestDatenbank::SQLite; }
    // Saves the widget's picture under the test artefacts (once, SQLite).
    void bild(QWidget* w, const char* name)
    {
        if (!sqlite()) return;
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        w->show();
        EXPECT_TRUE(w->grab().save(ablage + QLatin1Char('/') + QLatin1String(name)));
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

// Runs tu on the modal dialog of type T once it is shown.
template <class T>
void bei_dialog(const std::function<void(T&)>& tu)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, tu] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        tu(*d);
    });
    timer->start();
}

inline std::string datenbankname(const ::testing::TestParamInfo<CZevavTestDatenbank::EArt>& info)
{
    return info.param == CZevavTestDatenbank::SQLite ? "SQLite" : "MariaDB";
}

// Error lines ("SQL-Fehler: ...") that the log holds.
inline int sql_fehler(const CLogSammler& log)
{
    int n = 0;
    for (const auto& z : log.zeilen())
        if (z.second.find("SQL-Fehler:") != std::string::npos) ++n;
    return n;
}

inline bool im_log(const CLogSammler& log, const std::string& teil)
{
    for (const auto& z : log.zeilen())
        if (z.second.find(teil) != std::string::npos) return true;
    return false;
}

}  // namespace kunde24_test
