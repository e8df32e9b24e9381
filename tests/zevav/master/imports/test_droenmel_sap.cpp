// The SAP CSV file of customer version 3: its conversion into the exchange
// XML (rows normalised, skipped or refused with file and line) and the
// import job end to end on SQLite and MariaDB (stored, overwritten, a
// failed or cancelled run storing nothing).
#include "tests/zevav/db/job_testlog.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/master/imports/droenmel_sap.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include "tests/support/formpruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QThread>
#include <QFile>

#include <map>

namespace {

using orvesta::test::CJobTestLog;

const QString KOPF = QStringLiteral("Nr;Stat;a;b;Netz;VonD;BisD;VonZ;BisZ;Dauer;c;Kunden;d;e;f;FO;g;Bem;h;i;Anlass;j;k;"
                                    "Betr;l;m\n");

// A row of 26 fields: the defaults below with the given fields replaced.
QString zeile(const std::map<int, QString>& felder)
{
    QStringList f;
    for (int i = 0; i < 26; ++i) f << QString();
    f[0] = QStringLiteral("S-1");
    f[1] = QStringLiteral("ST100");
    f[4] = QStringLiteral("N1");
    f[5] = QStringLiteral("05.03.2024");
    f[6] = QStringLiteral("05.03.2024");
    f[7] = QStringLiteral("06:00:00");
    f[8] = QStringLiteral("07:00:00");
    f[9] = QStringLiteral("60");
    f[11] = QStringLiteral("3");
    f[15] = QStringLiteral("12");
    f[17] = QStringLiteral("Kabel");
    f[20] = QStringLiteral("5");
    f[23] = QStringLiteral("Betrieb Ost");
    for (const auto& [i, wert] : felder) f[i] = wert;
    return f.join(QLatin1Char(';')) + QLatin1Char('\n');
}

// The faults of the XML file, each as element path -> text.
std::vector<std::map<QString, QString>> stoerungen(const QString& pfad, QStringList* jahre = nullptr)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    QDomDocument dok;
    EXPECT_TRUE(dok.setContent(&datei));
    std::vector<std::map<QString, QString>> liste;
    const QDomElement daten = dok.documentElement().firstChildElement(QStringLiteral("Stoerungsdaten"));
    for (QDomElement e = daten.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Berichtsjahr")) {
            if (jahre) *jahre << e.text();
            continue;
        }
        std::map<QString, QString> werte;
        std::function<void(const QDomElement&, const QString&)> sammle = [&](const QDomElement& k, const QString& weg) {
            for (QDomElement c = k.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                const QString name = weg.isEmpty() ? c.tagName() : weg + QLatin1Char('/') + c.tagName();
                if (c.firstChildElement().isNull())
                    werte[name] = c.text();
                else
                    sammle(c, name);
            }
        };
        sammle(e, QString());
        liste.push_back(werte);
    }
    return liste;
}

class SapImport : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const auto& [nr, jahr] : {std::pair<const char*, uint32_t>{"N1", 2024}, {"N2", 2024}, {"N1", 2023}})
            ns_netz(QString::fromLatin1(nr), jahr);
        fcsv = CQString(fverz.qpfad(QStringLiteral("sap.csv")));
        fxml = gib_sap_xml_pfad(fcsv);
        setze_mode_stoerungs_import(1);
    }
    void TearDown() override
    {
        setze_mode_stoerungs_import(0);
        CXmlParser::leere_importierte_stoerungen();
        CListenDatenbank::TearDown();
    }

    static void ns_netz(const QString& nr, uint32_t jahr)
    {
        CSchluessel k = schluessel(nr);
        k.evunummer = CQString("1064");
        k.spgruppe = static_cast<ESpannungsgruppe>(0);
        k.jahr = jahr;
        auto netz = CGGDatensaetze::neuesNetz(k);
        ASSERT_TRUE(netz);
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        netz->setze_sschreibrechte(true);
    }
    void schreibe(const QString& zeilen) { orvesta::test::schreibe_datei(fcsv.toStdString(), (KOPF + zeilen).toStdString()); }

    CQString fcsv, fxml;
};

TEST_P(SapImport, ZeilenWerdenUmgesetzt)
{
    schreibe(zeile({{0, "S-1"}, {15, "5"}, {20, "1"}}) +
             zeile({{0, "S-2"}, {20, "G0"}}) +
             zeile({{0, "S-3"}, {15, "S00"}, {20, "G5"}}) +
             zeile({{0, "S-4"}, {11, "0"}}) +
             zeile({{0, "S-5"}, {9, "0"}}) +
             zeile({{0, "S-6"}, {9, "12,5"}, {11, "4"}, {4, "N2"}, {15, "123"}, {20, "12"}}));
    const char sep = gib_dezimal_trennzeichen();
    ASSERT_EQ(exportiere_csv_sf(fcsv, fxml), 6);
    EXPECT_EQ(gib_dezimal_trennzeichen(), sep);
    const auto st = stoerungen(fxml);
    ASSERT_EQ(st.size(), 6u);
    const QString FO = QStringLiteral("Fehlerorte_Stoerungsverlauf/Fehlerort/Fehlerort_E");
    const QString ANLASS = QStringLiteral("Stoerungseintritt/Stoerungsanlass_A");
    const QString VU = QStringLiteral("Versorgungsunterbrechungen/Versorgungsstufe/");
    EXPECT_EQ(st[0].at(FO), QStringLiteral("005"));
    EXPECT_EQ(st[0].at(ANLASS), QStringLiteral("01"));
    EXPECT_EQ(st[0].at(QStringLiteral("Organisationsinformationen/Netzbetreibernummer_XN")), QStringLiteral("1064"));
    EXPECT_EQ(st[0].at(QStringLiteral("Organisationsinformationen/Stoerungsnummer_O")), QStringLiteral("S-1"));
    EXPECT_EQ(st[0].at(QStringLiteral("Netzbeschreibung/Spannungsgruppe_XU")), QStringLiteral("0"));
    EXPECT_EQ(st[0].at(VU + "VU_Beginn_TVA"), QStringLiteral("05.03.2024 06:00:00"));
    EXPECT_EQ(st[0].at(VU + "VU_Ende_TVE"), QStringLiteral("05.03.2024 07:00:00"));
    EXPECT_EQ(st[0].at(VU + "Unterbrochene_LetztverbraucherMinuten_RO3"), QStringLiteral("180"));
    EXPECT_EQ(st[0].at(VU + "Kennung_Stationen"), QStringLiteral("ST100"));
    EXPECT_EQ(st[0].at(QStringLiteral("Bemerkungen")), QStringLiteral("Kabel"));
    EXPECT_EQ(st[0].at(QStringLiteral("betriebsstelle")), QStringLiteral("Betrieb Ost"));
    EXPECT_EQ(st[0].count(QStringLiteral("Organisationsinformationen/vdnrelevant")), 0u);

    EXPECT_EQ(st[1].at(ANLASS), QStringLiteral("G3"));
    EXPECT_EQ(st[1].count(FO), 0u);
    EXPECT_EQ(st[2].at(ANLASS), QStringLiteral("G5"));
    EXPECT_EQ(st[2].count(FO), 0u);
    for (size_t i : {3u, 4u}) {
        EXPECT_EQ(st[i].at(QStringLiteral("Organisationsinformationen/vdnrelevant")), QStringLiteral("Nein"));
        EXPECT_EQ(st[i].at(VU + "vu_vdnrelevant"), QStringLiteral("Nein"));
        EXPECT_EQ(st[i].at(VU + "Unterbrochene_LetztverbraucherMinuten_RO3"), QStringLiteral("0"));
    }
    EXPECT_EQ(st[5].at(VU + "VU_Dauer_TVU"), QStringLiteral("12,5"));
    EXPECT_EQ(st[5].at(VU + "Unterbrochene_LetztverbraucherMinuten_RO3"), QStringLiteral("50"));
    EXPECT_EQ(st[5].at(FO), QStringLiteral("123"));
    EXPECT_EQ(st[5].at(ANLASS), QStringLiteral("12"));
}

// Rows that cannot be used are skipped with a message naming the file and
// the line; the others are converted.
TEST_P(SapImport, UnbrauchbareZeilenWerdenUeberlesen)
{
    CJobTestLog log;
    schreibe(zeile({{0, "OK-1"}}) +
             QStringLiteral("zu;wenig;Felder\n") +
             zeile({{0, "OK-1"}}) +
             zeile({{0, "L-1"}, {15, "S00"}}) +
             zeile({{0, "D-1"}, {7, "6 Uhr"}}) +
             zeile({{0, "D-2"}, {6, "31.02.2024"}}) +
             zeile({{0, "M-1"}, {9, "eine Stunde"}}) +
             zeile({{0, "N-1"}, {4, "N9"}}) +
             QStringLiteral("   \n") +
             zeile({{0, "OK-2"}}));
    EXPECT_EQ(exportiere_csv_sf(fcsv, fxml), 2);
    const auto st = stoerungen(fxml);
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[1].at(QStringLiteral("Organisationsinformationen/Stoerungsnummer_O")), QStringLiteral("OK-2"));
    const QString datei = QStringLiteral(" (Datei %1)").arg(fcsv);
    for (const QString& text : {QStringLiteral("Falsches Format Zeile 3"),
                                QStringLiteral("Überlese Zeile 5 'Strassenbeleuchtung'"),
                                QStringLiteral("Achtung: Ungültiges Datum in Zeile 6"),
                                QStringLiteral("Achtung: Ungültiges Datum in Zeile 7"),
                                QStringLiteral("Achtung: Fehlende Angabe für Ausfalldauer in Zeile 8"),
                                QStringLiteral("Netz N9 (2024) für Störung N-1 nicht gefunden.")})
        EXPECT_TRUE(log.hat_teil(text + datei)) << text.toStdString() << "\n" << log.texte().join('\n').toStdString();
}

TEST_P(SapImport, BerichtsjahrVorJedemWechsel)
{
    const std::map<int, QString> j23{{5, "05.03.2023"}, {6, "05.03.2023"}};
    auto mit = [](std::map<int, QString> m, const char* nr) {
        m[0] = QString::fromLatin1(nr);
        return zeile(m);
    };
    schreibe(mit(j23, "a") + mit({}, "b") + mit({}, "c") + mit(j23, "d"));
    QStringList jahre;
    EXPECT_EQ(exportiere_csv_sf(fcsv, fxml), 4);
    stoerungen(fxml, &jahre);
    EXPECT_EQ(jahre, (QStringList{"2023", "2024", "2023"}));

    schreibe(QString());
    EXPECT_EQ(exportiere_csv_sf(fcsv, fxml), 0);
    jahre.clear();
    EXPECT_TRUE(stoerungen(fxml, &jahre).empty());
    EXPECT_TRUE(jahre.isEmpty());
    EXPECT_TRUE(QString::fromStdString(orvesta::test::lese_datei(fxml.toStdString())).contains(QStringLiteral("<Stoerungsdaten")));
}

TEST_P(SapImport, NichtLesbareDateien)
{
    const CQString fehlt(fverz.qpfad(QStringLiteral("fehlt.csv")));
    try {
        exportiere_csv_sf(fehlt, fxml);
        ADD_FAILURE() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(QString(f.gib_text()), QStringLiteral("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(fehlt));
    }
    schreibe(zeile({}));
    const CQString kein_ordner(fverz.qpfad(QStringLiteral("fehlt/x.xml")));
    EXPECT_THROW(exportiere_csv_sf(fcsv, kein_ordner), CFehlerBasis);

    // The job: error lines, nothing stored, the import mode as before.
    setze_mode_stoerungs_import(1);
    CJobTestLog log;
    ImpStoerungSAP(&log, fehlt);
    EXPECT_TRUE(log.hat(QStringLiteral("Fehler beim Import von CVS-Niederspannungsstörungen")))
        << log.texte().join('\n').toStdString();
    EXPECT_EQ(gib_mode_stoerungs_import(), 1u);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 0);
}

TEST_P(SapImport, ImportSpeichertUndUeberschreibt)
{
    schreibe(zeile({{0, "S-1"}}) + zeile({{0, "S-2"}, {4, "N2"}, {17, "zweite"}}) + QStringLiteral("kaputt\n"));
    {
        CJobTestLog log;
        ImpStoerungSAP(&log, fcsv);
        EXPECT_TRUE(log.hat(QStringLiteral("Import aus SAP-CSV-Störungsdatei: 2 Störung(en)")))
            << log.texte().join('\n').toStdString();
        EXPECT_TRUE(log.hat(QStringLiteral(
            "Import aus SAP-Störungsdatei - gelesen: 2 Störung(en)  - überlesen: 0 Störung(en)")));
        EXPECT_EQ(gib_mode_stoerungs_import(), 1u);
    }
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 2);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE coment = 'zweite'")), 1);
    EXPECT_TRUE(QFile::exists(fxml));
    EXPECT_TRUE(QFile::exists(fcsv));
    CXmlParser::leere_importierte_stoerungen();
    leere_stoerungsliste();

    // The same faults again, one changed: overwritten, not doubled.
    schreibe(zeile({{0, "S-1"}}) + zeile({{0, "S-2"}, {4, "N2"}, {17, "geändert"}}));
    CJobTestLog log;
    ImpStoerungSAP(&log, fcsv);
    EXPECT_TRUE(log.hat(QStringLiteral(
        "Import aus SAP-Störungsdatei - gelesen: 2 Störung(en)  - überlesen: 0 Störung(en)")));
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 2);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE coment = 'geändert'")), 1);
}

TEST_P(SapImport, AbgebrochenerImportSpeichertNichts)
{
    schreibe(zeile({{0, "S-1"}}) + zeile({{0, "S-2"}}));
    CJobTestLog log;
    log.beim_schreiben = [&log](const QString& text) {
        if (text.startsWith(QLatin1String("Import aus SAP-CSV"))) log.setze_abbruch();
    };
    ImpStoerungSAP(&log, fcsv);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 0) << log.texte().join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(fcsv));
}

TEST_P(SapImport, AlsVorgang23)
{
    registriere_zevav_imports();
    ASSERT_TRUE(CImport::gib_vorgang(VORGANG_SAP_NS_STOERUNGEN));
    schreibe(zeile({{0, "V-1"}}));
    CJobTestLog log;
    CQString name = fcsv;
    unsigned jahr = 0, format = 0;
    CQString auswahl;
    int schalter = 0;
    SVorgangsAufruf aufruf{&log, nullptr, fcsv, name, jahr, auswahl, format, schalter};
    CImport::gib_vorgang(VORGANG_SAP_NS_STOERUNGEN)(aufruf);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 1) << log.texte().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SapImport,
                         testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                         orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace

namespace {

// The job in its log window: title, lines, the window kept open.
TEST_P(SapImport, LogfensterDesJobs)
{
    registriere_zevav_imports();
    schreibe(zeile({{0, "F-1"}}) + zeile({{0, "F-2"}, {4, "N9"}}));
    QPointer<CImportThread> fenster = new CImportThread();
    fenster->show();
    fenster->sap_ns_stoerungen_einlesen(fcsv);
    if (QThread* t = fenster->gib_thread()) t->wait();
    QCoreApplication::sendPostedEvents(fenster, 0);
    fenster->pruefe_thread();
    QCoreApplication::sendPostedEvents(fenster, 0);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Orvesta - SAP Niederspannungs-Störungen einlesen"));
    const QString text = fenster->ftextview->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Import aus SAP-CSV-Störungsdatei: 1 Störung(en)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Netz N9 (2024) für Störung F-2 nicht gefunden."))) << text.toStdString();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 1);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/sap_import_log.png")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (fenster) delete fenster.data();
}

}  // namespace
