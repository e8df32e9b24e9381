// A user's year with the real programs: kora_server on loopback and OrvestaQt
// with its own main, driven from outside through the test-only remote
// control plugin; a picture of each step under test-artefakte/jahr/.
// Steps the program cannot do yet are named in one list with the first
// missing thing seen; ORVESTA_JAHR_ALLE=1 runs them as well.
#include "tests/support/testhilfen.h"
#include "tests/zevav/programm/fernsteuerung/fernsteuerung_klient.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/tools/bna_sender/bna_sender_testhilfen.h"
#include "foundation/shell/cqexceldatei.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const QString KENNWORT = QStringLiteral("Jahr-Kennwort-42");
const QString HAUPT = QStringLiteral("OrvestaQtMainWindow");

QString bin_ordner() { return QFileInfo(QStringLiteral(ORVESTAQT_PROGRAMM)).absolutePath(); }
QString bildordner() { return QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/jahr"); }

// The hand computation of the reliability indices of the year: two supply
// stages over disjoint groups of customers of one network of 10 000.
struct SErwartung {
    static constexpr double kunden_gesamt = 10000.0;
    static constexpr double kunden1 = 1200.0, minuten1 = 45.0;
    static constexpr double kunden2 = 300.0, minuten2 = 90.0;
    // SAIDI = sum(customers x minutes) / customers total
    //       = (1200 x 45 + 300 x 90) / 10000 = (54000 + 27000) / 10000 = 8.1 min/a
    static double saidi() { return (kunden1 * minuten1 + kunden2 * minuten2) / kunden_gesamt; }
    // SAIFI = sum(customers interrupted) / customers total = (1200 + 300) / 10000 = 0.15 /a
    static double saifi() { return (kunden1 + kunden2) / kunden_gesamt; }
    // CAIDI (DISQUAL's interruption duration) = SAIDI / SAIFI = 8.1 / 0.15 = 54 min
    static double caidi() { return saidi() / saifi(); }
};

// The network and the fault of the year as the user enters them.
struct SJahresdaten {
    static constexpr int jahr = 2025;
    static inline const QString evunummer = QStringLiteral("0001");
    static inline const QString spannungsgruppe = QStringLiteral("20 kV  (2)");  // voltage group code 2
    static inline const QString netznummer = QStringLiteral("00001");
    static inline const QString netzname = QStringLiteral("Jahresnetz 20 kV");
    static constexpr int netzkunden = 10000;
    static inline const QString scheinleistung = QStringLiteral("40");  // MVA  // "Anzahl Letztverbraucher", the customers total of the indices
    static inline const QString stoerungsnummer = QStringLiteral("00001");
    static inline const QString beginn = QStringLiteral("14.03.2025 08:00");
    static inline const QString datum_im_baum = QStringLiteral("2025-03-14");  // the fault's row in the fault tree
    static inline const QString fehlerort = QStringLiteral("Kabel  (030)");  // its entry in the location menu
    static inline const QString fehlerort_code = QStringLiteral("030");
    static inline const QString fehlerort_text = QStringLiteral("Kabel");
    static constexpr int monat = 3;
    // The entry page's menus, with the codes of the exchange file.
    static inline const std::pair<QString, QString> eintritt[] = {
        {QStringLiteral("netzartAuswahl"), QStringLiteral("Kabelnetz (über 90 % der Stromkreislänge Kabel)  (3)")},
        {QStringLiteral("fsternpktAuswahl"), QStringLiteral("Kompensiert (Erdschlusslöschung)  (2)")},
        {QStringLiteral("feserfAuswahl"), QStringLiteral("Keine Erfassung  (1)")},
        {QStringLiteral("fstoeranlassAuswahl"), QStringLiteral("Sturm  (12)")},
        {QStringLiteral("fstoerauswirkBAuswahl"), QStringLiteral("Schutz, erfolglose KU, erfolgreiche automatische Einschaltung, mit VU  (33)")},
        {QStringLiteral("ffehlerartCAuswahl"), QStringLiteral("Erdschluss mit Folgefehler  (12)")},
        {QStringLiteral("fversorgunsuntREAuswahl"), QStringLiteral("Mit Versorgungsunterbrechung  (1)")},
        {QStringLiteral("fHGAuswahl"), QStringLiteral("Keine Höhere Gewalt  (0)")},
    };
    // Two stages over distinct groups of customers, one after the other.
    struct SStufe {
        QString beginn, ende;
        int kunden;
        int minuten;
        QString leistung;  // interrupted rated apparent power, MVA
    };
    static inline const SStufe stufen[] = {
        {QStringLiteral("14.03.2025 08:00"), QStringLiteral("14.03.2025 08:45"), 1200, 45, QStringLiteral("6.000")},
        {QStringLiteral("14.03.2025 08:00"), QStringLiteral("14.03.2025 09:30"), 300, 90, QStringLiteral("2.000")},
    };
    // The fault location: single outage, 1:30 h, no damage.
    static inline const QString ausfallart = QStringLiteral("Einfachausfall  (1)");
    static inline const QString ausfalldauer = QStringLiteral("1:30");
    static inline const QString schaeden = QStringLiteral("Nein");
};
// The gas net and the gas fault of the year as the user enters them.
struct SGasJahresdaten {
    static constexpr int jahr = 2025;
    static inline const QString betreiber = QStringLiteral("0012");  // from the installation's operator list
    static inline const QString druckstufe = QStringLiteral("Niederdruck bis 100 mbar  (0)");
    static inline const QString netznummer = QStringLiteral("G0001");
    static inline const QString netzname = QStringLiteral("Jahresnetz Gas");
    static inline const QString letztverbraucher = QStringLiteral("4200");
    static inline const QString hausanschluesse = QStringLiteral("310");
    static inline const QString nenndruck = QStringLiteral("0.022");  // bar
    static inline const QString stoerungsnummer = QStringLiteral("GS0001");
    static inline const QString bemerkung = QStringLiteral("Gasgeruch am Hausanschluss gemeldet");
    static inline const QString anrufer = QStringLiteral("Erika Muster");
    static inline const QString telefon = QStringLiteral("0711 123456");
    // When the call came in and the fault began: in the report year.
    static inline const QString eingang = QStringLiteral("14.03.2025 07:45");
    static inline const QString beginn = QStringLiteral("14.03.2025 08:00");
    // The BNetzA data of the fault: its cause and one supply stage of final
    // customers (customer group 1), an hour and a half long.
    static inline const QString anlass = QStringLiteral("Störung im eigenen Netz  (20)");
    static inline const QString vu_beginn = QStringLiteral("14.03.2025 08:00");
    static inline const QString vu_ende = QStringLiteral("14.03.2025 09:30");
    static inline const QString vu_letztverbraucher = QStringLiteral("120");
};
// The year's gas report to the DVGW: the output folder's name, the portal
// login of the operator and the parts of the report that were sent before
// (from another workstation: their status file lies in the shared folder).
struct SDvgwJahr {
    static inline const QString ordner = QStringLiteral("dvgw_ausgabe");
    static inline const QString benutzer = QStringLiteral("gawas-0012");
    static inline const QString kennwort = QStringLiteral("Gawas-Kennwort-7");
    static inline const QString soap_pfad = QStringLiteral("/soap/g410");
    static inline const QString namensraum = QStringLiteral("urn:dvgw:g410");
    static inline const QString frueher = QStringLiteral("30.11.26 14:05");
    static QString statusdatei() { return QStringLiteral("DVGW_%1_%2_status.conf").arg(SGasJahresdaten::jahr).arg(SGasJahresdaten::betreiber); }
    static QByteArray frueher_gesendet()
    {
        QByteArray text;
        for (const char* schluessel : {"DVGWDatum_Bestand_HA", "DVGWDatum_Bestand_DsoGt16", "DVGWDatum_Bestand_DsoLe16",
                                       "DVGWDatum_Bestand_GTA", "DVGWDatum_Ereigniss_HAL", "Datum_BNADaten", "DVGWDatum_Odorierung"})
            text += QByteArray(schluessel) + ';' + frueher.toUtf8() + '\n';
        return text + "transaktionsNummer;\nDVGWDatum_Status;\n";
    }
};

// The year's gas report to the BNetzA: the output folder's name and the
// BNetzA numbers of the operator and of the net area.
struct SBnaJahr {
    static inline const QString ordner = QStringLiteral("bna_ausgabe");
    static inline const QString betriebsnummer = QStringLiteral("12000012");
    static inline const QString netzbereich = QStringLiteral("1");
    static inline const QString massnahmen = QStringLiteral("Keine besonderen Maßnahmen im Berichtsjahr");
    // The upload: the operator's control number, the service's gas paths
    // and the transaction number it gives.
    static inline const QString kontrollnummer = QStringLiteral("K-2025-Jahr-geheim");
    static inline const QString subpfad = QStringLiteral("/bnagas");
    static inline const QString soap_pfad = QStringLiteral("/gas.asmx");
    static constexpr const char* transaktion = "T-2025-0815";
    static constexpr const char* namensraum = "https://www.bundesnetzagentur.de/WsVersorgUnterbrGas";
};

// A loopback HTTPS test service on a thread of its own (the remote
// control's client blocks the test's thread), answering through a function.
class CTestdienst : public QThread {
public:
    explicit CTestdienst(orvesta::test::CHttpAntwortgeber antwort) : fantwort(std::move(antwort)) {}
    ~CTestdienst() override
    {
        quit();
        wait();
    }
    // Starts the server; its port, 0 when it does not listen.
    quint16 starte()
    {
        start();
        fbereit.acquire();
        return fport;
    }
    quint16 port() const { return fport; }
    QList<orvesta::test::SHttpAnfrage> anfragen() const
    {
        QMutexLocker sperre(&fsperre);
        return fserver ? fserver->anfragen() : QList<orvesta::test::SHttpAnfrage>();
    }

    // The request's SOAPAction without quotes, after the last separator.
    static QByteArray soapaction_nach(const orvesta::test::SHttpAnfrage& a, char trenner)
    {
        QByteArray aktion = a.kopf.value("soapaction");
        aktion.replace('"', QByteArray());
        return aktion.mid(aktion.lastIndexOf(trenner) + 1);
    }

protected:
    void run() override
    {
        orvesta::test::CHttpsTestServer server(fantwort);
        {
            QMutexLocker sperre(&fsperre);
            fserver = &server;
        }
        fport = server.isListening() ? server.serverPort() : 0;
        fbereit.release();
        exec();
        QMutexLocker sperre(&fsperre);
        fserver = nullptr;
    }

private:
    orvesta::test::CHttpAntwortgeber fantwort;
    mutable QMutex fsperre;
    orvesta::test::CHttpsTestServer* fserver = nullptr;
    quint16 fport = 0;
    QSemaphore fbereit;
};

// The DVGW portal of the year: it asks for the Basic login of the operator
// and accepts every operation then.
class CDvgwPortal : public CTestdienst {
public:
    CDvgwPortal() : CTestdienst(&antworte) {}
    static QByteArray anmeldung() { return "Basic " + (SDvgwJahr::benutzer + QLatin1Char(':') + SDvgwJahr::kennwort).toUtf8().toBase64(); }
    // The operation of a request: the part of its SOAPAction after '#'.
    static QByteArray operation(const orvesta::test::SHttpAnfrage& a) { return soapaction_nach(a, '#'); }

private:
    static QByteArray antworte(const orvesta::test::SHttpAnfrage& a)
    {
        using orvesta::test::http_antwort;
        if (a.kopf.value("authorization") != anmeldung())
            return http_antwort(401, "Unauthorized", "Anmeldung erforderlich", {{"WWW-Authenticate", "Basic realm=\"GaWaS\""}});
        const QByteArray methode = operation(a);
        return http_antwort(200, "OK",
                            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ns:" + methode +
                                "Response xmlns:ns=\"" + SDvgwJahr::namensraum.toUtf8() + "\"><return><accepted>true</accepted></return></ns:" +
                                methode + "Response></soap:Body></soap:Envelope>",
                            {{"Content-Type", "text/xml; charset=utf-8"}});
    }
};

// The BNetzA's upload service of the year, scripted per SOAPAction as the
// service answers a well-going transaction.
class CBnaDienst : public CTestdienst {
public:
    CBnaDienst() : CTestdienst(&antworte) {}
    // The action of a request: the part of its SOAPAction after the last '/'.
    static QByteArray aktion(const orvesta::test::SHttpAnfrage& a) { return soapaction_nach(a, '/'); }

private:
    static QByteArray antworte(const orvesta::test::SHttpAnfrage& a)
    {
        using namespace orvesta::test;
        const QByteArray name = aktion(a);
        QByteArray werte = soap_werte("OK", "0", "ok");
        if (name == "BeginnTransaktion") werte = soap_werte("OK", "0", "begonnen", SBnaJahr::transaktion);
        return http_antwort(200, "OK", soap_antwort(name, werte, SBnaJahr::namensraum), {{"Content-Type", "text/xml; charset=utf-8"}});
    }
};

// The same network and fault as records of the exchange files, with the
// figures a file carries beyond the form's (powers, causes).
struct SAustausch {
    static int jahr() { return SJahresdaten::jahr; }
    static constexpr const char* netzbetreiber = "0001";
    static constexpr const char* spannungsgruppe = "2";  // 20 kV
    static constexpr const char* netznummer = "00001";
    static constexpr const char* netzname = "Jahresnetz 20 kV";
    static constexpr int kunden = 10000;
    static constexpr const char* stoerungsnummer = "00001";
    static constexpr const char* fehlerort = "03C";  // cable, medium voltage
    // The fault begins on 14 March, 08:00, with both stages.
    static constexpr int kunden1 = 1200, minuten1 = 45;
    static constexpr int kunden2 = 300, minuten2 = 90;
    // Medium voltage is captured with power: installed and interrupted rated
    // apparent power of the local-network transformers, in MVA.
    static constexpr double scheinleistung = 40.0;
    // Not in the customers' proportion, so that method b (power) shows apart from a.
    static constexpr double scheinleistung1 = 6.0, scheinleistung2 = 2.0;
    static QDateTime beginn() { return QDateTime(QDate(jahr(), SJahresdaten::monat, 14), QTime(8, 0)); }
    static QDateTime beginn2() { return beginn(); }
};
// The equipment of the asset simulation: one cable line of the network
// operator of the year, with the aging model of its kind.
struct SAsset {
    static inline const QString objekttyp = QStringLiteral("Kabel");
    static inline const QString komponente = QStringLiteral("Kabelstrecke");
    static inline const QString typ = QStringLiteral("VPE-Kabel (neu)");
    static inline const QString baujahr = QStringLiteral("1990");
    static inline const QString laenge = QStringLiteral("12,5");  // km
    static inline const QString modellname = QStringLiteral("VPE-Kabel Jahresmodell");
    static inline const QString kurzname = QStringLiteral("VPE1");
    static inline const QString stoerung = QStringLiteral("Schaden ohne Störung");
    static inline const QString szenario = QStringLiteral("Jahresszenario");
    static inline const QString kostenmodell = QStringLiteral("Kabelkosten Jahresmodell");
    static inline const QString kostenmodellnummer = QStringLiteral("K1");
    static inline const QString simulationsjahre = QStringLiteral("3");
};
static_assert(SAustausch::kunden == SErwartung::kunden_gesamt && SAustausch::kunden1 == SErwartung::kunden1 &&
              SAustausch::minuten1 == SErwartung::minuten1 && SAustausch::kunden2 == SErwartung::kunden2 &&
              SAustausch::minuten2 == SErwartung::minuten2 && SAustausch::kunden == SJahresdaten::netzkunden);

// The exchange files of the year in the program's own format: the network
// file and the fault file.
std::pair<QByteArray, QByteArray> austauschdateien()
{
    using J = SAustausch;
    const auto zeit = [](const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); };
    const QString kopf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VDN-Daten>\n<Version>FNN-2020-01-Zel</Version>\n");
    const QString netz =
        kopf + QStringLiteral("<Netzdaten>\n<Berichtsjahr>%1</Berichtsjahr>\n<Netz>\n"
                              "<Netzbetreibernummer>%2</Netzbetreibernummer>\n<Spannungsgruppe>%3</Spannungsgruppe>\n"
                              "<Netzart>1</Netzart>\n<Netznummer>%4</Netznummer>\n<Netzname>%5</Netzname>\n"
                              "<Nennspannung>20</Nennspannung>\n<Netzkunden>%6</Netzkunden>\n"
                              "<Netztransformatoren_Bemessungsscheinleistung>%7</Netztransformatoren_Bemessungsscheinleistung>\n"
                              "</Netz>\n</Netzdaten>\n</VDN-Daten>\n")
                   .arg(J::jahr())
                   .arg(QLatin1String(J::netzbetreiber), QLatin1String(J::spannungsgruppe), QLatin1String(J::netznummer),
                        QString::fromUtf8(J::netzname))
                   .arg(J::kunden)
                   .arg(J::scheinleistung, 0, 'f', 3);
    const auto stufe = [&zeit](int nummer, const QDateTime& beginn, int kunden, int minuten, double mva) {
        return QStringLiteral("<Versorgungsstufe>\n<Nummer>%1</Nummer>\n<VU_Beginn_TVA>%2</VU_Beginn_TVA>\n"
                              "<VU_Ende_TVE>%3</VU_Ende_TVE>\n"
                              "<Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>%5"
                              "</Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>\n"
                              "<Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>%6</Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>\n"
                              "<Unterbrochene_Kunden_RT>%4</Unterbrochene_Kunden_RT>\n"
                              "<vu_vdnrelevant>Ja</vu_vdnrelevant>\n</Versorgungsstufe>\n")
            .arg(nummer)
            .arg(zeit(beginn), zeit(beginn.addSecs(60 * minuten)))
            .arg(kunden)
            .arg(mva, 0, 'f', 3)
            .arg(mva * minuten, 0, 'f', 3);
    };
    const QString stoerung =
        kopf +
        QStringLiteral("<Stoerungsdaten>\n<Berichtsjahr>%1</Berichtsjahr>\n<Stoerung>\n<Organisationsinformationen>\n"
                       "<Netzbetreibernummer_XN>%2</Netzbetreibernummer_XN>\n<Netznummer_N>%3</Netznummer_N>\n"
                       "<Stoerungsnummer_O>%4</Stoerungsnummer_O>\n<vdnrelevant>Ja</vdnrelevant>\n"
                       "<abgeschlossen>Ja</abgeschlossen>\n</Organisationsinformationen>\n"
                       "<Netzbeschreibung>\n<Spannungsgruppe_XU>%5</Spannungsgruppe_XU>\n<Netzart_XL>1</Netzart_XL>\n"
                       "</Netzbeschreibung>\n<Stoerungseintritt>\n<Stoerungsbeginn_TA>%6</Stoerungsbeginn_TA>\n"
                       "<Stoerungsanlass_A>12</Stoerungsanlass_A>\n<Fehlerart_C>12</Fehlerart_C>\n"
                       "<Hoehere_Gewalt_HG>0</Hoehere_Gewalt_HG>\n<Versorgungsunterbrechung_RE>1</Versorgungsunterbrechung_RE>\n"
                       "</Stoerungseintritt>\n<Fehlerorte_Stoerungsverlauf>\n<Fehlerort>\n<Nummer>1</Nummer>\n"
                       "<Fehlerort_E>%7</Fehlerort_E>\n<Aus_Dauer_ED>1,500</Aus_Dauer_ED>\n<Schaeden_EI>2</Schaeden_EI>\n"
                       "</Fehlerort>\n</Fehlerorte_Stoerungsverlauf>\n<Versorgungsunterbrechungen>\n")
            .arg(J::jahr())
            .arg(QLatin1String(J::netzbetreiber), QLatin1String(J::netznummer), QLatin1String(J::stoerungsnummer),
                 QLatin1String(J::spannungsgruppe), zeit(J::beginn()), QLatin1String(J::fehlerort)) +
        stufe(1, J::beginn(), J::kunden1, J::minuten1, J::scheinleistung1) +
        stufe(2, J::beginn2(), J::kunden2, J::minuten2, J::scheinleistung2) +
        QStringLiteral("</Versorgungsunterbrechungen>\n</Stoerung>\n</Stoerungsdaten>\n</VDN-Daten>\n");
    return {netz.toUtf8(), stoerung.toUtf8()};
}

// The steps of the year that the program cannot do yet, each with the first
// missing thing seen. The next round removes an entry when its step passes.
const std::map<QString, QString>& noch_nicht_erreichbare_schritte()
{
    static const std::map<QString, QString> liste{
    };
    return liste;
}

class Benutzerjahr : public orvesta::test::ImTempVerzeichnis {
protected:
    QString daten() const { return fverz.qpfad(QStringLiteral("daten/orvesta")); }

    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("XDG_DATA_HOME"), fverz.qpfad(QStringLiteral("daten")));
        u.insert(QStringLiteral("HOME"), fverz.qpfad());
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        u.remove(QStringLiteral("ORVESTA_ADMIN_PASSWORD"));
        u.remove(QStringLiteral("ORVESTA_FERNSTEUERUNG"));
        u.remove(QStringLiteral("QT_QPA_GENERIC_PLUGINS"));
        return u;
    }

    void SetUp() override
    {
        QDir().mkpath(bildordner());
        // First set-up of the private data folder, as the start script does it.
        QProcess einrichtung;
        QProcessEnvironment u = umgebung();
        u.insert(QStringLiteral("ORVESTA_ADMIN_PASSWORD"), KENNWORT);
        einrichtung.setProcessEnvironment(u);
        einrichtung.start(bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {daten()});
        ASSERT_TRUE(einrichtung.waitForFinished(180000));
        ASSERT_EQ(einrichtung.exitCode(), 0) << einrichtung.readAllStandardError().toStdString();

        fserver.setProcessEnvironment(umgebung());
        fserver.setWorkingDirectory(daten() + QStringLiteral("/server"));
        fserver.setProcessChannelMode(QProcess::MergedChannels);
        fserver.start(bin_ordner() + QStringLiteral("/kora_server"), {QStringLiteral("-console")});
        ASSERT_TRUE(fserver.waitForStarted(10000));
        const QRegularExpression bereit(QStringLiteral("gRPC-Server bereit auf 127\\.0\\.0\\.1:(\\d+)\n"));
        QRegularExpressionMatch treffer;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 120000 && !(treffer = bereit.match(fserverausgabe)).hasMatch() &&
               fserver.state() != QProcess::NotRunning) {
            fserver.waitForReadyRead(200);
            fserverausgabe += QString::fromLocal8Bit(fserver.readAll());
        }
        ASSERT_TRUE(treffer.hasMatch()) << fserverausgabe.toStdString();
        // The desktop's address of the server, written as the start script writes it.
        QProcess adresse;
        adresse.setProcessEnvironment(umgebung());
        adresse.start(bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {daten(), treffer.captured(1)});
        ASSERT_TRUE(adresse.waitForFinished(60000));
        ASSERT_EQ(adresse.exitCode(), 0) << adresse.readAllStandardError().toStdString();

        // The DVGW portal's test system, on loopback.
        fportal = std::make_unique<CDvgwPortal>();
        fportalport = fportal->starte();
        ASSERT_NE(fportalport, 0);

        // OrvestaQt itself, in its desktop folder, with the remote control
        // on a socket in a folder only this user may enter.
        const QString steuerordner = fverz.qpfad(QStringLiteral("fern"));
        ASSERT_TRUE(QDir().mkpath(steuerordner));
        ASSERT_TRUE(QFile::setPermissions(steuerordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        fsocket = steuerordner + QStringLiteral("/s");
        const QString gestartet = starte_programm();
        ASSERT_TRUE(gestartet.isEmpty()) << gestartet.toStdString() << programmausgabe();
    }

    // The portal's test system and its G 410 service in the desktop's
    // control file, as an administrator enters them (unless there already);
    // then OrvestaQt, its output appended to the earlier runs'.
    QString starte_programm()
    {
        QFile steuer(daten() + QStringLiteral("/desktop/orvesta_steuer.dat"));
        if (!steuer.open(QIODevice::ReadWrite | QIODevice::Append)) return QStringLiteral("Steuerdatei nicht beschreibbar");
        steuer.seek(0);
        if (!steuer.readAll().contains("(string)Soap_ent"))
            steuer.write(QStringLiteral("\n[DVGW]\n(string)Soap_ent = https://127.0.0.1:%1/\n(string)Proc_g410 = %2\n(string)Soap_g410 = %3\n")
                             .arg(fportalport)
                             .arg(SDvgwJahr::namensraum, SDvgwJahr::soap_pfad)
                             .toUtf8());
        steuer.close();
        QProcessEnvironment p = umgebung();
        p.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ORVESTA_FERNSTEUERUNG_PLUGINS));
#ifdef BNA_SENDER_PROGRAMM
        // bna_sender, started by the program, trusts the BNetzA's test service.
        p.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvestafernsteuerung,orvestabnavertrauen"));
        p.insert(QStringLiteral("ORVESTA_TEST_CA"), orvesta::test::gib_testzertifikat(true).zertifikat);
#else
        p.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvestafernsteuerung"));
#endif
        p.insert(QStringLiteral("ORVESTA_FERNSTEUERUNG"), fsocket);
        fprogramm.setProcessEnvironment(p);
        fprogramm.setWorkingDirectory(daten() + QStringLiteral("/desktop"));
        fprogramm.setProcessChannelMode(QProcess::MergedChannels);
        fprogramm.setStandardOutputFile(fverz.qpfad(QStringLiteral("orvestaqt.out")), QIODevice::Append);
        fprogramm.start(QStringLiteral(ORVESTAQT_PROGRAMM), QStringList());
        if (!fprogramm.waitForStarted(10000)) return QStringLiteral("OrvestaQt startet nicht");
        if (!fklient.verbinde(fsocket, 120000, [this] { return fprogramm.state() == QProcess::Running; }))
            return QStringLiteral("keine Fernsteuerung");
        return QString();
    }

    void TearDown() override
    {
        for (QProcess* p : {&fprogramm, &fserver}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(20000)) {
                p->kill();
                p->waitForFinished();
            }
        }
        fportal.reset();
        fbna.reset();
    }

    std::string programmausgabe() const
    {
        return orvesta::test::lese_datei(fverz.pfad("orvestaqt.out"));
    }

    QJsonObject befehl(const QString& name, QJsonObject b = {})
    {
        b.insert(QStringLiteral("befehl"), name);
        return fklient.befehl(b);
    }
    static QString fehler_von(const QJsonObject& a) { return a.value(QStringLiteral("fehler")).toString(); }

    // Waits for a visible window of the class, name or title.
    QString warte_auf_fenster(const QString& muster, int wartezeit_ms = 60000)
    {
        const QJsonObject a = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("fenster")}},
            [&muster](const QJsonObject& a) {
                for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray()) {
                    const QJsonObject o = f.toObject();
                    if (o.value(QStringLiteral("klasse")).toString() == muster || o.value(QStringLiteral("name")).toString() == muster ||
                        o.value(QStringLiteral("titel")).toString() == muster)
                        return true;
                }
                return false;
            },
            wartezeit_ms);
        for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray()) {
            const QJsonObject o = f.toObject();
            if (o.value(QStringLiteral("klasse")).toString() == muster || o.value(QStringLiteral("name")).toString() == muster ||
                o.value(QStringLiteral("titel")).toString() == muster)
                return QString();
        }
        return QStringLiteral("kein Fenster '%1'; offen: %2; Meldungen: %3")
            .arg(muster, fensterliste(a), befehl(QStringLiteral("protokoll")).value(QStringLiteral("meldungen")).toVariant().toStringList().join(QLatin1String(" | ")));
    }

    static QString fensterliste(const QJsonObject& a)
    {
        QStringList da;
        for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray())
            da << f.toObject().value(QStringLiteral("klasse")).toString() + QStringLiteral(" '") +
                      f.toObject().value(QStringLiteral("titel")).toString() + QLatin1Char('\'');
        return da.join(QLatin1String(", "));
    }

    // A command that must succeed; its error text otherwise.
    QString muss(const QString& name, const QJsonObject& b)
    {
        const QJsonObject a = befehl(name, b);
        return a.value(QStringLiteral("ok")).toBool() ? QString() : name + QStringLiteral(": ") + fehler_von(a);
    }

    QString bild(const QString& name)
    {
        return muss(QStringLiteral("bild"), {{QStringLiteral("datei"), bildordner() + QLatin1Char('/') + name + QStringLiteral(".png")}});
    }

    // A picture of one element only (a form in the main window).
    QString bild_von(QJsonObject element, const QString& name)
    {
        element.insert(QStringLiteral("datei"), bildordner() + QLatin1Char('/') + name + QStringLiteral(".png"));
        return muss(QStringLiteral("bild"), element);
    }

    // A menu command as the user gives it: once no modal dialog (the
    // start-up load) is in front of the main window any more.
    QString menue(const QString& pfad)
    {
        const QJsonObject a = fklient.warte({{QStringLiteral("befehl"), QStringLiteral("menue")}, {QStringLiteral("pfad"), pfad}},
                                            [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 60000);
        return a.value(QStringLiteral("ok")).toBool() ? QString() : QStringLiteral("menue %1: %2").arg(pfad, fehler_von(a));
    }

    // Waits until the element (by name, button text or class) is there.
    QString warte_auf_element(const QJsonObject& ziel, int wartezeit_ms = 30000)
    {
        QJsonObject b = ziel;
        b.insert(QStringLiteral("befehl"), QStringLiteral("finde"));
        const QJsonObject a = fklient.warte(b, [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, wartezeit_ms);
        if (a.value(QStringLiteral("da")).toBool()) return QString();
        return QStringLiteral("nicht erschienen: %1 (%2); Meldungen: %3")
            .arg(QString::fromUtf8(QJsonDocument(ziel).toJson(QJsonDocument::Compact)), a.value(QStringLiteral("grund")).toString(),
                 befehl(QStringLiteral("protokoll")).value(QStringLiteral("meldungen")).toVariant().toStringList().join(QLatin1String(" | ")));
    }

    // ---- the steps; each answers the first thing that is missing, or nothing.

    QString anmeldung(const QString& bild_anmeldung = QStringLiteral("01_anmeldung"),
                      const QString& bild_hauptfenster = QStringLiteral("02_hauptfenster"))
    {
        if (QString f = warte_auf_fenster(QStringLiteral("pass")); !f.isEmpty()) return f;
        const QJsonObject fenster{{QStringLiteral("fenster"), QStringLiteral("pass")}};
        QJsonObject feld = fenster;
        feld.insert(QStringLiteral("name"), QStringLiteral("ePass"));
        feld.insert(QStringLiteral("text"), KENNWORT);
        if (QString f = muss(QStringLiteral("setze_text"), feld); !f.isEmpty()) return f;
        if (QString f = bild(bild_anmeldung); !f.isEmpty()) return f;
        QJsonObject ok = fenster;
        ok.insert(QStringLiteral("name"), QStringLiteral("bNNOk"));
        if (QString f = muss(QStringLiteral("klicke"), ok); !f.isEmpty()) return f;
        // Logged in: the main window without a modal dialog in front.
        const QJsonObject frei = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("fenster")}},
            [](const QJsonObject& a) {
                return a.value(QStringLiteral("modal")).toString().isEmpty() &&
                       fensterliste(a).contains(QStringLiteral("OrvestaQtMainWindow"));
            },
            120000);
        if (!frei.value(QStringLiteral("modal")).toString().isEmpty() || !fensterliste(frei).contains(QStringLiteral("OrvestaQtMainWindow")))
            return QStringLiteral("kein freies Hauptfenster nach der Anmeldung; offen: %1; Meldungen: %2")
                .arg(fensterliste(frei), befehl(QStringLiteral("protokoll")).value(QStringLiteral("meldungen")).toVariant().toStringList().join(QLatin1String(" | ")));
        return bild(bild_hauptfenster);
    }

    // "Netzdaten/Neu": the new-network dialog with the installation's own operator chosen.
    QString netz_anlegen()
    {
        if (QString f = menue(QStringLiteral("Netzdaten/Neu")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CNeuesNetz")); !f.isEmpty()) return f;
        const QString dialog = QStringLiteral("CNeuesNetz");
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("bNNAuswahlNB")}});
            !f.isEmpty())
            return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CAuswahl_mitFilter")); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("03_netzbetreiberauswahl")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("zeile"), {{QStringLiteral("fenster"), QStringLiteral("CAuswahl_mitFilter")},
                                                      {QStringLiteral("name"), QStringLiteral("tabelle")},
                                                      {QStringLiteral("text"), QStringLiteral("0001")}});
            !f.isEmpty())
            return f;
        const QJsonObject betreiber = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("lies")}, {QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("cNNevu")}},
            [](const QJsonObject& a) { return a.value(QStringLiteral("text")).toString() == QLatin1String("0001 Eigener Netzbetreiber"); },
            20000);
        if (betreiber.value(QStringLiteral("text")).toString() != QLatin1String("0001 Eigener Netzbetreiber"))
            return QStringLiteral("Netzbetreiber nicht übernommen: '%1'").arg(betreiber.value(QStringLiteral("text")).toString());
        return bild(QStringLiteral("04_neues_netz"));
    }
    // The voltage group from its menu and the year; the network form that
    // opens takes the year data under the write permission, and clearing it
    // saves through the server; reopened from the data tree, the values are back.
    QString netz_speichern()
    {
        const QString dialog = QStringLiteral("CNeuesNetz");
        if (QString f = muss(QStringLiteral("setze_text"), {{QStringLiteral("fenster"), dialog},
                                                            {QStringLiteral("name"), QStringLiteral("vNNjahr")},
                                                            {QStringLiteral("text"), QString::number(SJahresdaten::jahr)}});
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("kurzmenue"), {{QStringLiteral("fenster"), dialog},
                                                           {QStringLiteral("name"), QStringLiteral("cNetzauswahl1")},
                                                           {QStringLiteral("pfad"), SJahresdaten::spannungsgruppe}});
            !f.isEmpty())
            return f;
        const QJsonObject nummer = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("lies")}, {QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("vNNnetzid")}},
            [](const QJsonObject& a) { return a.value(QStringLiteral("text")).toString() == SJahresdaten::netznummer; }, 20000);
        if (nummer.value(QStringLiteral("text")).toString() != SJahresdaten::netznummer)
            return QStringLiteral("vorgeschlagene Netznummer '%1' statt '%2'").arg(nummer.value(QStringLiteral("text")).toString(), SJahresdaten::netznummer);
        if (QString f = bild(QStringLiteral("05_spannungsgruppe")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("bNNOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Neues Netz")); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(netzform()); !f.isEmpty()) return f;

        // Editing under the write permission; clearing it saves and gives the lock back.
        if (QString f = schreibberechtigung(true); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fnetzname"), SJahresdaten::netzname); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("vNANk"), QString::number(SJahresdaten::netzkunden)); !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("06_netz_jahresdaten")); !f.isEmpty()) return f;
        // Medium voltage: the installed rated apparent power of the network transformers.
        if (QString f = muss(QStringLiteral("reiter"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("vex2")},
                                                        {QStringLiteral("text"), QStringLiteral("Transformatoren")}});
            !f.isEmpty())
            return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("vNTrBNE"), SJahresdaten::scheinleistung); !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("06b_netz_transformatoren")); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(netzform()); !f.isEmpty()) return f;

        // Reopened from the network tree of the data dock.
        if (QString f = oeffne_aus_baum(QStringLiteral("ClientNetze"), SJahresdaten::netznummer); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(netzform()); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("07_netz_wieder_geoeffnet")); !f.isEmpty()) return f;
        const std::pair<QString, QString> erwartet[] = {
            {QStringLiteral("textLvJahr"), QString::number(SJahresdaten::jahr)},
            {QStringLiteral("textLvEVU"), SJahresdaten::evunummer},
            {QStringLiteral("textLvNetz"), SJahresdaten::netznummer},
            {QStringLiteral("fnetzname"), SJahresdaten::netzname},
            {QStringLiteral("vNANk"), QString::number(SJahresdaten::netzkunden)},
        };
        for (const auto& [feld, wert] : erwartet) {
            const QString da = lies_text(netzform(), feld);
            if (da != wert) return QStringLiteral("wieder geöffnetes Netz: %1 = '%2' statt '%3'").arg(feld, da, wert);
        }
        return schliesse_formular(netzform());
    }

    // ---- helpers of the network and fault steps

    static QJsonObject stoerungsform()
    {
        return {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CStoerungserfassungWidgetImpl")}};
    }
    static QJsonObject netzform() { return {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CNetzDat")}}; }

    // A command on a named element in the main window (its forms).
    QString im_hauptfenster(const QString& befehlsname, const QString& name, const QString& text = QString())
    {
        QJsonObject b{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), name}};
        if (!text.isNull()) b.insert(QStringLiteral("text"), text);
        return muss(befehlsname, b);
    }

    QString lies_text(const QJsonObject& fenster, const QString& name)
    {
        QJsonObject b{{QStringLiteral("fenster"), fenster.value(QStringLiteral("fenster"))}, {QStringLiteral("name"), name}};
        return befehl(QStringLiteral("lies"), b).value(QStringLiteral("text")).toString();
    }

    // No message box comes up within a short while; its text otherwise.
    QString ohne_meldung(const QString& wobei, int wartezeit_ms = 3000)
    {
        const QJsonObject meldung = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("box")}}, [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); },
            wartezeit_ms);
        if (!meldung.value(QStringLiteral("da")).toBool()) return QString();
        return QStringLiteral("%1: Meldung '%2': %3")
            .arg(wobei, meldung.value(QStringLiteral("titel")).toString(), meldung.value(QStringLiteral("text")).toString());
    }

    // The write-permission check box of a form; the state must hold
    // without a message (a refusal clears it again with a box).
    QString schreibberechtigung(bool an, const QString& name = QStringLiteral("fschreiberCheck"))
    {
        if (QString f = muss(QStringLiteral("haken"), {{QStringLiteral("fenster"), HAUPT},
                                                       {QStringLiteral("name"), name},
                                                       {QStringLiteral("an"), an}});
            !f.isEmpty())
            return f;
        const QJsonObject pruefe{{QStringLiteral("befehl"), QStringLiteral("lies")}, {QStringLiteral("fenster"), HAUPT},
                                 {QStringLiteral("name"), name}};
        fklient.warte(pruefe, [an](const QJsonObject& a) { return a.value(QStringLiteral("haken")).toBool() == an; }, 15000);
        if (QString f = ohne_meldung(an ? QStringLiteral("Schreibberechtigung") : QStringLiteral("Speichern")); !f.isEmpty()) return f;
        const QJsonObject a = fklient.befehl(pruefe);
        if (a.value(QStringLiteral("haken")).toBool() != an)
            return QStringLiteral("Schreibberechtigung bleibt %1").arg(an ? QStringLiteral("aus") : QStringLiteral("an"));
        return QString();
    }

    // Closes the sub-window of the form and waits until it is gone.
    QString schliesse_formular(const QJsonObject& form)
    {
        if (QString f = muss(QStringLiteral("schliesse"), form); !f.isEmpty()) return f;
        QJsonObject b = form;
        b.insert(QStringLiteral("befehl"), QStringLiteral("finde"));
        const QJsonObject a = fklient.warte(b, [](const QJsonObject& a) { return !a.value(QStringLiteral("da")).toBool(); }, 20000);
        if (a.value(QStringLiteral("da")).toBool())
            return QStringLiteral("Formular %1 bleibt offen; %2").arg(form.value(QStringLiteral("klasse")).toString(), ohne_meldung(QStringLiteral("Schließen"), 0));
        return QString();
    }

    // A double click on the first row of the data tree's tab with a cell
    // that begins with the text (and, when given, a cell of the second text);
    // the tabs and the tree of another sector's dock by their selectors.
    QString oeffne_aus_baum(const QString& reiter, const QString& text, const QString& auch = QString(),
                            const QJsonObject& reiterleiste = {{QStringLiteral("name"), QStringLiteral("ProjectTreeTab")}},
                            const QString& baumklasse = QStringLiteral("CClientKomponentenBaum"))
    {
        QJsonObject tabs = reiterleiste;
        tabs.insert(QStringLiteral("fenster"), HAUPT);
        tabs.insert(QStringLiteral("text"), reiter);
        if (QString f = muss(QStringLiteral("reiter"), tabs); !f.isEmpty()) return f;
        const QJsonObject baum{{QStringLiteral("befehl"), QStringLiteral("zeile")}, {QStringLiteral("fenster"), HAUPT},
                               {QStringLiteral("klasse"), baumklasse}, {QStringLiteral("text"), text},
                               {QStringLiteral("anfang"), true}, {QStringLiteral("auch"), auch},
                               {QStringLiteral("signal"), QStringLiteral("doppelklick")}};
        const QJsonObject a = fklient.warte(baum, [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 20000);
        if (!a.value(QStringLiteral("ok")).toBool()) {
            QJsonObject t = baum;
            t.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
            return QStringLiteral("Baum %1: %2; Zeilen: %3")
                .arg(reiter, fehler_von(a), QString::fromUtf8(QJsonDocument(fklient.befehl(t)).toJson(QJsonDocument::Compact)));
        }
        return QString();
    }

    // The customers of a medium-voltage stage are entered under the
    // setting "Erfassung der unterbrochenen Kunden" (Datei/Eigenschaften,
    // page "Mittelspannung"); then "Störungsdaten/Neu" for the network of
    // the year, its fault location and the two stages, saved by clearing
    // the write permission.
    QString stoerung_anlegen()
    {
        if (QString f = in_eigenschaften(QStringLiteral("Mittelspannung"), QStringLiteral("haken"), QStringLiteral("xMSKunde"), {{QStringLiteral("an"), true}},
                                         QStringLiteral("08_kunden_erfassen"));
            !f.isEmpty())
            return f;

        const QString dialog = QStringLiteral("CNeueStoerungDialog");
        if (QString f = menue(QStringLiteral("Störungsdaten/Neu")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        // The network entry: its number, voltage and the name saved with the network.
        const std::pair<QString, QString> angebot[] = {
            {QStringLiteral("fjahrCombo"), QString::number(SJahresdaten::jahr)},
            {QStringLiteral("fnbCombo"), SJahresdaten::evunummer + QStringLiteral(" Eigener Netzbetreiber")},
            {QStringLiteral("fnetzCombo"), SJahresdaten::netznummer + QStringLiteral(" (20 kV) ") + SJahresdaten::netzname},
        };
        for (const auto& [feld, wert] : angebot)
            if (const QString da = lies_text({{QStringLiteral("fenster"), dialog}}, feld); da != wert)
                return QStringLiteral("Neue Störung bietet %1 = '%2' statt '%3'").arg(feld, da, wert);
        if (QString f = muss(QStringLiteral("setze_text"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("fstoerungsnmrEdit")},
                                                            {QStringLiteral("text"), SJahresdaten::stoerungsnummer}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("09_neue_stoerung")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("pushButtonOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Neue Störung")); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(stoerungsform()); !f.isEmpty()) return f;
        const QJsonObject schreiben = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fschreibberCheck")}});
        if (!schreiben.value(QStringLiteral("haken")).toBool()) return QStringLiteral("neue Störung nicht in Bearbeitung");

        // Begin of the fault and its fault location.
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("ftimeEdit2"), SJahresdaten::beginn); !f.isEmpty()) return f;
        // Cause, effect, kind of fault, interruption and force majeure from their menus.
        for (const auto& [feld, eintrag] : SJahresdaten::eintritt) {
            if (QString f = muss(QStringLiteral("kurzmenue"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), feld},
                                                               {QStringLiteral("pfad"), eintrag}});
                !f.isEmpty())
                return f;
        }
        if (QString f = bild(QStringLiteral("10_stoerungseintritt")); !f.isEmpty()) return f;
        if (QString f = reiter_der_stoerung(QStringLiteral("Fehlerorte und Störungsverlauf")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("kurzmenue"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("ffehlerortAuswahl")},
                                                           {QStringLiteral("pfad"), SJahresdaten::fehlerort}});
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("kurzmenue"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fausfallartAuswahl")},
                                                           {QStringLiteral("pfad"), SJahresdaten::ausfallart}});
            !f.isEmpty())
            return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fausdauerEdit"), SJahresdaten::ausfalldauer); !f.isEmpty())
            return f;
        if (QString f = im_hauptfenster(QStringLiteral("waehle"), QStringLiteral("fschaedencheckBox"), SJahresdaten::schaeden); !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("10_fehlerort")); !f.isEmpty()) return f;

        // The two stages, each from "Neue Versorgungsstufe (US)".
        if (QString f = reiter_der_stoerung(QStringLiteral("Versorgungsunterbrechungen")); !f.isEmpty()) return f;
        const QString einzel = QStringLiteral("CUnterbr_Einzel");
        int nummer = 0;
        for (const SJahresdaten::SStufe& stufe : SJahresdaten::stufen) {
            ++nummer;
            if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("neuVersorgButton")); !f.isEmpty()) return f;
            if (QString f = warte_auf_fenster(einzel); !f.isEmpty()) return f;
            const std::pair<QString, QString> felder[] = {
                {QStringLiteral("fbeginDatumEdit2"), stufe.beginn},
                {QStringLiteral("fendeDatumEdit2"), stufe.ende},
                {QStringLiteral("funtrNKlineEdit"), QString::number(stufe.kunden)},
                {QStringLiteral("funtrSrLineEdit"), stufe.leistung},
            };
            for (const auto& [feld, wert] : felder) {
                if (QString f = muss(QStringLiteral("setze_text"), {{QStringLiteral("fenster"), einzel}, {QStringLiteral("name"), feld}, {QStringLiteral("text"), wert}});
                    !f.isEmpty())
                    return f;
                if (QString f = ohne_meldung(QStringLiteral("Stufe %1, %2").arg(nummer).arg(feld), 300); !f.isEmpty()) return f;
            }
            if (QString f = bild(QStringLiteral("11_stufe_%1").arg(nummer)); !f.isEmpty()) return f;
            if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), einzel}, {QStringLiteral("name"), QStringLiteral("buttonCancel")}}); !f.isEmpty())
                return f;
            if (QString f = ohne_fenster(einzel); !f.isEmpty()) return f;
        }
        const QJsonObject liste = befehl(QStringLiteral("tabelle"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("VU-Tabelle")}});
        if (QString f = bild(QStringLiteral("12_versorgungsstufen")); !f.isEmpty()) return f;
        if (liste.value(QStringLiteral("zeilen")).toArray().size() != 2)
            return QStringLiteral("Versorgungsstufen: %1").arg(QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact)));

        // The check report is empty: no rule fails, the fault is saved with status ok.
        if (QString f = pruefbericht_leer(); !f.isEmpty()) return f;
        // Saved through the server by clearing the write permission.
        if (QString f = schreibberechtigung(false, QStringLiteral("fschreibberCheck")); !f.isEmpty()) return f;
        return bild(QStringLiteral("13_stoerung_gespeichert"));
    }

    // "Prüfbericht" of the fault form opens a report only when a rule fails.
    QString pruefbericht_leer()
    {
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("fpruefButton")); !f.isEmpty()) return f;
        const QJsonObject a = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("fenster")}},
            [](const QJsonObject& a) {
                for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray())
                    if (f.toObject().value(QStringLiteral("name")).toString() == QLatin1String("Bericht")) return true;
                return false;
            },
            3000);
        for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray()) {
            if (f.toObject().value(QStringLiteral("name")).toString() != QLatin1String("Bericht")) continue;
            const QString text = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), QStringLiteral("Bericht")},
                                                                {QStringLiteral("klasse"), QStringLiteral("QTextBrowser")}})
                                     .value(QStringLiteral("text"))
                                     .toString();
            bild(QStringLiteral("12b_pruefbericht"));
            muss(QStringLiteral("schliesse"), {{QStringLiteral("fenster"), QStringLiteral("Bericht")}, {QStringLiteral("klasse"), QStringLiteral("QTextBrowser")}});
            return QStringLiteral("Prüfbericht der Störung: %1").arg(text);
        }
        return QString();
    }

    // One entry of the settings (Datei/Eigenschaften) on its page, confirmed with "Ok".
    QString in_eigenschaften(const QString& seite, const QString& befehlsname, const QString& name, QJsonObject wert, const QString& bildname)
    {
        const QString einstellungen = QStringLiteral("CZevavEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(einstellungen); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("reiter"), {{QStringLiteral("fenster"), einstellungen}, {QStringLiteral("name"), QStringLiteral("tabWidget")},
                                                        {QStringLiteral("text"), seite}});
            !f.isEmpty())
            return f;
        wert.insert(QStringLiteral("fenster"), einstellungen);
        wert.insert(QStringLiteral("name"), name);
        if (QString f = muss(befehlsname, wert); !f.isEmpty()) return f;
        if (QString f = bild(bildname); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), einstellungen}, {QStringLiteral("name"), QStringLiteral("buttonOk")}}); !f.isEmpty())
            return f;
        return ohne_fenster(einstellungen);
    }

    QString reiter_der_stoerung(const QString& titel)
    {
        return muss(QStringLiteral("reiter"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("ftabWidget")}, {QStringLiteral("text"), titel}});
    }

    // Waits until no visible window of the class is left.
    QString ohne_fenster(const QString& klasse, int wartezeit_ms = 20000)
    {
        const auto offen = [&klasse](const QJsonObject& a) { return fensterliste(a).contains(klasse + QStringLiteral(" '")); };
        const QJsonObject a = fklient.warte({{QStringLiteral("befehl"), QStringLiteral("fenster")}}, [&](const QJsonObject& a) { return !offen(a); }, wartezeit_ms);
        return offen(a) ? QStringLiteral("%1 bleibt offen; %2").arg(klasse, ohne_meldung(klasse, 0)) : QString();
    }

    // The fault form closed and the fault reopened from the fault tree: its
    // begin, its fault location and both stages are as entered.
    QString schliessen_und_oeffnen()
    {
        if (QString f = schliesse_formular(stoerungsform()); !f.isEmpty()) return f;
        if (QString f = oeffne_aus_baum(QStringLiteral("ClientStörungen"), SJahresdaten::stoerungsnummer, SJahresdaten::datum_im_baum); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(stoerungsform()); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("14_stoerung_wieder_geoeffnet")); !f.isEmpty()) return f;
        if (const QString da = lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("ftimeEdit2")); da != SJahresdaten::beginn)
            return QStringLiteral("wieder geöffnete Störung: Beginn '%1' statt '%2'").arg(da, SJahresdaten::beginn);
        if (QString f = reiter_der_stoerung(QStringLiteral("Fehlerorte und Störungsverlauf")); !f.isEmpty()) return f;
        const QString ort = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("in"), QStringLiteral("ffehlerortAuswahl")},
                                                           {QStringLiteral("name"), QStringLiteral("flineEdit")}})
                                .value(QStringLiteral("text"))
                                .toString();
        if (ort != SJahresdaten::fehlerort_code)
            return QStringLiteral("wieder geöffnete Störung: Fehlerort '%1' statt '%2'").arg(ort, SJahresdaten::fehlerort_code);
        if (QString f = bild(QStringLiteral("15_fehlerort_wieder_geoeffnet")); !f.isEmpty()) return f;
        if (QString f = reiter_der_stoerung(QStringLiteral("Versorgungsunterbrechungen")); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("16_stufen_wieder_geoeffnet")); !f.isEmpty()) return f;
        const QJsonObject liste = befehl(QStringLiteral("tabelle"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("VU-Tabelle")}});
        const QJsonArray zeilen = liste.value(QStringLiteral("zeilen")).toArray();
        const QJsonArray koepfe = liste.value(QStringLiteral("koepfe")).toArray();
        const auto spalte = [&koepfe](const QString& kopf) {
            for (int i = 0; i < koepfe.size(); ++i)
                if (koepfe[i].toString().simplified() == kopf) return i;
            return -1;
        };
        const int beginn = spalte(QStringLiteral("Beginn")), ende = spalte(QStringLiteral("Ende")), kunden = spalte(QStringLiteral("Unterbr. NK"));
        bool passt = zeilen.size() == std::size(SJahresdaten::stufen) && beginn >= 0 && ende >= 0 && kunden >= 0;
        for (int i = 0; passt && i < zeilen.size(); ++i) {
            const QJsonArray z = zeilen[i].toArray();
            const SJahresdaten::SStufe& s = SJahresdaten::stufen[i];
            passt = z[beginn].toString() == s.beginn && z[ende].toString() == s.ende && z[kunden].toString() == QString::number(s.kunden);
        }
        if (!passt)
            return QStringLiteral("wieder geöffnete Stufen: %1").arg(QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact)));
        return schliesse_formular(stoerungsform());
    }
    // "Datei/Störungsliste" lists the faults of the last months
    // (Datei/Eigenschaften, page "Verschiedenes"): the period is widened to
    // the fault's month, then the list shows it once.
    QString stoerungsliste()
    {
        const QDate heute = QDate::currentDate();
        const int monate = (heute.year() - SJahresdaten::jahr) * 12 + heute.month() - SJahresdaten::monat + 1;
        if (monate > 99) return QStringLiteral("die Störung von %1 liegt mehr als 99 Monate zurück").arg(SJahresdaten::jahr);
        if (QString f = in_eigenschaften(QStringLiteral("Verschiedenes"), QStringLiteral("setze_text"), QStringLiteral("sBStoerungslisteMonate"),
                                         {{QStringLiteral("text"), QString::number(std::max(monate, 12))}}, QStringLiteral("17_monate_der_liste"));
            !f.isEmpty())
            return f;

        if (QString f = menue(QStringLiteral("Datei/Störungsliste")); !f.isEmpty()) return f;
        const QJsonObject liste = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("tableView")}},
            [](const QJsonObject& a) { return !a.value(QStringLiteral("zeilen")).toArray().isEmpty(); }, 20000);
        if (QString f = bild(QStringLiteral("18_stoerungsliste")); !f.isEmpty()) return f;
        const QJsonArray koepfe = liste.value(QStringLiteral("koepfe")).toArray();
        const QJsonArray zeilen = liste.value(QStringLiteral("zeilen")).toArray();
        const auto zelle = [&koepfe](const QJsonArray& zeile, const QString& kopf) {
            for (int i = 0; i < koepfe.size(); ++i)
                if (koepfe[i].toString().simplified() == kopf) return zeile[i].toString().trimmed();
            return QStringLiteral("(keine Spalte %1)").arg(kopf);
        };
        const auto gesamt = QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact));
        if (zeilen.size() != 1) return QStringLiteral("Störungsliste mit %1 Zeilen statt einer: %2").arg(zeilen.size()).arg(gesamt);
        const QJsonArray z = zeilen[0].toArray();
        const std::pair<QString, QString> erwartet[] = {
            {QStringLiteral("Jahr"), QString::number(SJahresdaten::jahr)},
            {QStringLiteral("Störungsnummer"), SJahresdaten::stoerungsnummer},
            {QStringLiteral("Netzname"), SJahresdaten::netzname},
            // the cell holds the time itself, read here in ISO form
            {QStringLiteral("Störungsbeginn Datum Uhrzeit"),
             QDateTime::fromString(SJahresdaten::beginn, QStringLiteral("dd.MM.yyyy hh:mm")).toString(Qt::ISODateWithMs)},
            {QStringLiteral("Fehlerort"), SJahresdaten::fehlerort_text},
            {QStringLiteral("VU J/N"), QStringLiteral("J")},
        };
        for (const auto& [kopf, wert] : erwartet)
            if (zelle(z, kopf) != wert) return QStringLiteral("Störungsliste: %1 = '%2' statt '%3': %4").arg(kopf, zelle(z, kopf), wert, gesamt);
        // Checked without an error; "formal ok" while the fault is not marked completed.
        if (const QString st = zelle(z, QStringLiteral("Status")); st != QLatin1String("ok") && st != QLatin1String("formal ok"))
            return QStringLiteral("Störungsliste: Status = '%1' statt 'ok' oder 'formal ok': %2").arg(st, gesamt);
        return QString();
    }
    // "Datei/Störung(en) suchen" opens the configurable fault search with its
    // settings; neither program logs a missing column description or an
    // unknown filter setting.
    QString stoerung_suchen()
    {
        if (QString f = menue(QStringLiteral("Datei/Störung(en) suchen")); !f.isEmpty()) return f;
        if (QString f = warte_auf_element({{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CBasisAuswertungEinstellungen")}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("19_stoerung_suchen")); !f.isEmpty()) return f;
        const QRegularExpression fehler(QStringLiteral("^.*(Spaltenbeschreibung|Filtereinstellung).*$"), QRegularExpression::MultilineOption);
        const std::pair<QString, QString> protokolle[] = {
            {QStringLiteral("OrvestaQt"), fverz.qpfad(QStringLiteral("ORVESTA.log"))},
            {QStringLiteral("kora_server"), daten() + QStringLiteral("/server/kora_server.log")},
        };
        for (const auto& [programm, pfad] : protokolle) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) return QStringLiteral("kein Protokoll %1 von %2").arg(pfad, programm);
            const QString text = QString::fromUtf8(datei.readAll());
            if (const auto treffer = fehler.match(text); treffer.hasMatch())
                return QStringLiteral("Störung suchen: %1 protokolliert '%2'").arg(programm, treffer.captured(0));
        }
        return QString();
    }

    // "Datei/Netzfilter" with the network of the year chosen and "Filtern":
    // the data are read again with the filter, and "Störungsdaten/Neu"
    // offers the network.
    QString netzfilter()
    {
        if (QString f = menue(QStringLiteral("Datei/Netzfilter")); !f.isEmpty()) return f;
        const auto im_filter = [](const char* name) { return QJsonObject{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QLatin1String(name)}}; };
        if (QString f = warte_auf_element(im_filter("radioFilter2")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), im_filter("radioFilter2")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), im_filter("fNetzauswahlButton")); !f.isEmpty()) return f;
        const QString auswahl = QStringLiteral("CAuswahlTabelle");
        if (QString f = warte_auf_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("zeile"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("name"), QStringLiteral("tableView")},
                                                      {QStringLiteral("text"), SJahresdaten::netznummer}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("19b_netzauswahl")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("name"), QStringLiteral("OkButton")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("19c_netzfilter")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), im_filter("buttonFilter")); !f.isEmpty()) return f;
        // Other windows open: the reload asks to close them.
        const QJsonObject frage = fklient.warte({{QStringLiteral("befehl"), QStringLiteral("box")}},
                                                [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, 3000);
        if (frage.value(QStringLiteral("da")).toBool())
            if (QString f = muss(QStringLiteral("box"), {{QStringLiteral("knopf"), QStringLiteral("Ja")}}); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Netzfilter")); !f.isEmpty()) return f;
        const QString dialog = QStringLiteral("CNeueStoerungDialog");
        if (QString f = menue(QStringLiteral("Störungsdaten/Neu")); !f.isEmpty()) return QStringLiteral("nach dem Netzfilter: %1").arg(f);
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("19d_neue_stoerung_mit_netzfilter")); !f.isEmpty()) return f;
        const QString netz = lies_text({{QStringLiteral("fenster"), dialog}}, QStringLiteral("fnetzCombo"));
        if (QString f = muss(QStringLiteral("verwirf"), {}); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (netz != SJahresdaten::netznummer + QStringLiteral(" (20 kV) ") + SJahresdaten::netzname)
            return QStringLiteral("Neue Störung nach dem Netzfilter bietet '%1'").arg(netz);
        return QString();
    }

    // DISQUAL through its wizard for the operator and year of the network: with
    // method a the figures are the customer-weighted indices, the frequency
    // SAIFI, the unavailability SAIDI and the duration CAIDI of SErwartung.
    QString auswertung()
    {
        using J = SAustausch;
        const QString assistent = QStringLiteral("CdVersorgungausfallWiz");
        if (QString f = menue(QStringLiteral("Auswertung/Verfügbarkeitskenngrößen (DISQUAL)"));
            !f.isEmpty())
            return f;
        if (QString f = warte_auf_fenster(assistent, 20000); !f.isEmpty()) return f;
        const auto feld = [&assistent](const char* name) {
            return QJsonObject{{QStringLiteral("fenster"), assistent}, {QStringLiteral("name"), QLatin1String(name)}};
        };
        // Step 1: the year (the only one known is already chosen) and the operator.
        const QString jahr = QString::number(J::jahr());
        QJsonObject von = feld("fvonjahrCombo");
        if (befehl(QStringLiteral("lies"), von).value(QStringLiteral("text")).toString() != jahr) {
            von.insert(QStringLiteral("text"), jahr);
            if (QString f = muss(QStringLiteral("waehle"), von); !f.isEmpty()) return f;
        }
        QJsonObject evu = feld("fEVUCombo");
        if (!befehl(QStringLiteral("lies"), evu).value(QStringLiteral("text")).toString().startsWith(QLatin1String(J::netzbetreiber))) {
            evu.insert(QStringLiteral("text"), QLatin1String(J::netzbetreiber));
            if (QString f = muss(QStringLiteral("waehle"), evu); !f.isEmpty()) return f;
        }
        if (QString f = bild(QStringLiteral("60_disqual_jahr")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("assistent"), feld("CdVersorgungausfallWizBase")); !f.isEmpty()) return f;
        // Step 2: the network of the year by its number.
        QJsonObject alle = feld("falleNetzeListBox");
        alle.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
        const auto eintrag_des_netzes = [](const QJsonObject& t) {
            for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray())
                for (const QString& text : z.toVariant().toStringList())
                    if (text.contains(QLatin1String(J::netznummer))) return text;
            return QString();
        };
        const QString netz = eintrag_des_netzes(
            fklient.warte(alle, [&](const QJsonObject& t) { return !eintrag_des_netzes(t).isEmpty(); }, 20000));
        if (netz.isEmpty())
            return QStringLiteral("Netz %1 nicht unter den Netzen des Assistenten: %2")
                .arg(QLatin1String(J::netznummer), QString::fromUtf8(QJsonDocument(befehl(QStringLiteral("tabelle"), alle)).toJson(QJsonDocument::Compact)));
        QJsonObject zeile = feld("falleNetzeListBox");
        zeile.insert(QStringLiteral("text"), netz);
        if (QString f = muss(QStringLiteral("zeile"), zeile); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), feld("fplusButton")); !f.isEmpty()) return f;
        QJsonObject gewaehlt = feld("fauswahlNetzeListBox");
        gewaehlt.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
        if (eintrag_des_netzes(fklient.warte(gewaehlt, [&](const QJsonObject& t) { return !eintrag_des_netzes(t).isEmpty(); }, 10000))
                .isEmpty())
            return QStringLiteral("Netz %1 nicht übernommen").arg(netz);
        if (QString f = bild(QStringLiteral("61_disqual_netz")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("assistent"), feld("CdVersorgungausfallWizBase")); !f.isEmpty()) return f;
        // Step 3: the whole year and DISQUAL-like as offered; method a (customer
        // counts) instead of the b the page proposes.
        if (QString f = muss(QStringLiteral("klicke"), feld("methodeAradioButton")); !f.isEmpty()) return f;
        const QJsonObject methode = fklient.warte(
            [&] { QJsonObject b = feld("methodeAradioButton"); b.insert(QStringLiteral("befehl"), QStringLiteral("lies")); return b; }(),
            [](const QJsonObject& a) { return a.value(QStringLiteral("haken")).toBool(); }, 10000);
        if (!methode.value(QStringLiteral("haken")).toBool()) return QStringLiteral("Methode a nicht gewählt");
        if (QString f = bild(QStringLiteral("62_disqual_art")); !f.isEmpty()) return f;
        QJsonObject fertig = feld("CdVersorgungausfallWizBase");
        fertig.insert(QStringLiteral("befehl"), QStringLiteral("assistent"));
        fertig.insert(QStringLiteral("schritt"), QStringLiteral("fertig"));
        const QJsonObject ende =
            fklient.warte(fertig, [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 10000);
        if (!ende.value(QStringLiteral("ok")).toBool()) return QStringLiteral("Fertigstellen: ") + fehler_von(ende);
        // The result table: the network's row of the year.
        const QJsonObject tabelle_frage{{QStringLiteral("befehl"), QStringLiteral("tabelle")},
                                        {QStringLiteral("klasse"), QStringLiteral("QTableView")},
                                        {QStringLiteral("in_klasse"), QStringLiteral("CAusfallwproKundeTabelle")}};
        const auto netzzeile = [&jahr](const QJsonObject& t) {
            for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray()) {
                const QStringList zeile = z.toVariant().toStringList();
                if (zeile.size() == 7 && zeile[0] == jahr && zeile[1] == QLatin1String(J::netznummer)) return zeile;
            }
            return QStringList();
        };
        const QJsonObject ergebnis =
            fklient.warte(tabelle_frage, [&](const QJsonObject& t) { return !netzzeile(t).isEmpty(); }, 30000);
        if (QString f = bild(QStringLiteral("63_disqual_ergebnis")); !f.isEmpty()) return f;
        const QStringList z = netzzeile(ergebnis);
        if (z.isEmpty())
            return QStringLiteral("keine Zeile für Netz %1 im Jahr %2: %3 (%5, %6 bis %7); Meldungen: %4")
                .arg(QLatin1String(J::netznummer), jahr, QString::fromUtf8(QJsonDocument(ergebnis).toJson(QJsonDocument::Compact)),
                     befehl(QStringLiteral("protokoll")).value(QStringLiteral("meldungen")).toVariant().toStringList().join(QLatin1String(" | ")),
                     lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("fschemaTextField")),
                     lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("fvonDatumTextField")),
                     lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("fbisDatumTextField")));
        // Shown with 4, 2 and 2 decimals in the German form.
        const auto zahl = [](QString text) { return text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        const struct {
            const char* name;
            int spalte;
            double soll, genau;
        } kennzahlen[] = {{"SAIFI (Unterbrechungshäufigkeit)", 4, SErwartung::saifi(), 0.00005},
                          {"CAIDI (Unterbrechungsdauer)", 5, SErwartung::caidi(), 0.005},
                          {"SAIDI (Nichtverfügbarkeit)", 6, SErwartung::saidi(), 0.005}};
        QStringList abweichungen;
        for (const auto& k : kennzahlen)
            if (std::fabs(zahl(z[k.spalte]) - k.soll) > k.genau)
                abweichungen << QStringLiteral("%1: %2 statt %3").arg(QString::fromUtf8(k.name), z[k.spalte]).arg(k.soll);
        if (z[3] != QLatin1String("a")) abweichungen << QStringLiteral("Methode '%1' statt a").arg(z[3]);
        if (!abweichungen.isEmpty())
            return QStringLiteral("DISQUAL für Netz %1 %2: %3").arg(QLatin1String(J::netznummer), jahr, abweichungen.join(QLatin1String("; ")));
        fdisqual_zeile = z;
        return {};
    }
    // "Versorgungsunterbrechungen" in the result window: after "Spalten" and
    // "alle" it computes its rows again, with every column.
    QString vu_alle_spalten()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Auswertung/Auswertungen")); !f.isEmpty()) return f;
        const auto knopf = [](const QString& name) { return QJsonObject{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), name}}; };
        if (QString f = warte_auf_element(knopf(QStringLiteral("fspaltenButton"))); !f.isEmpty()) return f;
        QJsonObject a = knopf(QStringLiteral("fauswertungCombo"));
        a.insert(QStringLiteral("befehl"), QStringLiteral("waehle"));
        a.insert(QStringLiteral("text"), QStringLiteral("Versorgungsunterbrechungen"));
        const QJsonObject gewaehlt = fklient.warte(a, [](const QJsonObject& r) { return r.value(QStringLiteral("ok")).toBool(); }, 20000);
        if (!gewaehlt.value(QStringLiteral("ok")).toBool()) return QStringLiteral("Auswertung Versorgungsunterbrechungen: ") + fehler_von(gewaehlt);
        QJsonObject frage = knopf(QStringLiteral("ftabelle"));
        frage.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
        const auto mit_kopf = [](const QJsonObject& t, const char* kopf) {
            return t.value(QStringLiteral("koepfe")).toVariant().toStringList().contains(QLatin1String(kopf));
        };
        const auto mit_zeilen = [&](const QJsonObject& t) {
            return mit_kopf(t, "Anzahl\nVU") && !t.value(QStringLiteral("zeilen")).toArray().isEmpty();
        };
        QJsonObject vorher = fklient.warte(frage, mit_zeilen, 5000);
        if (!mit_zeilen(vorher)) {
            if (QString f = muss(QStringLiteral("klicke"), knopf(QStringLiteral("frefreshButton"))); !f.isEmpty()) return f;
            vorher = fklient.warte(frage, mit_zeilen, 30000);
        }
        if (QString f = bild(QStringLiteral("72_versorgungsunterbrechungen")); !f.isEmpty()) return f;
        const QString auswahl = QStringLiteral("Spaltenauswahl");
        // Free once the evaluation has computed.
        QJsonObject spalten = knopf(QStringLiteral("fspaltenButton"));
        spalten.insert(QStringLiteral("befehl"), QStringLiteral("klicke"));
        if (const QJsonObject k = fklient.warte(spalten, [](const QJsonObject& r) { return r.value(QStringLiteral("ok")).toBool(); }, 30000);
            !k.value(QStringLiteral("ok")).toBool())
            return QStringLiteral("Spalten: ") + fehler_von(k);
        if (QString f = warte_auf_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("name"), QStringLiteral("falleButton")}}); !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("73_spalten_alle")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("name"), QStringLiteral("OkButton")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_fenster(auswahl); !f.isEmpty()) return f;
        const auto mehr_spalten = [&](const QJsonObject& t) { return mit_zeilen(t) && mit_kopf(t, "Kennziffer"); };
        QJsonObject nachher = fklient.warte(frage, mehr_spalten, 5000);
        if (!mehr_spalten(nachher)) {
            if (QString f = muss(QStringLiteral("klicke"), knopf(QStringLiteral("frefreshButton"))); !f.isEmpty()) return f;
            nachher = fklient.warte(frage, mehr_spalten, 30000);
        }
        if (QString f = bild(QStringLiteral("74_versorgungsunterbrechungen_alle_spalten")); !f.isEmpty()) return f;
        if (!mit_zeilen(vorher) || !mehr_spalten(nachher))
            return QStringLiteral("Versorgungsunterbrechungen vorher %1, mit allen Spalten: %2")
                .arg(QString::fromUtf8(QJsonDocument(vorher).toJson(QJsonDocument::Compact)).left(2000),
                     QString::fromUtf8(QJsonDocument(nachher).toJson(QJsonDocument::Compact)).left(2000));
        return schliesse_formular({{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CBasisAuswertungPresentation")}});
    }

    // "Auswertung/Auswertungen", DISQUAL of the year: the result window's table, then
    // its CSV and Excel buttons; both files read back match the window.
    QString export_csv_xlsx()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Auswertung/Auswertungen")); !f.isEmpty())
            return f;
        const auto knopf = [](const QString& name) { return QJsonObject{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), name}}; };
        if (QString f = warte_auf_element(knopf(QStringLiteral("fcsvButton"))); !f.isEmpty()) return f;
        const QString jahr = QString::number(SJahresdaten::jahr);
        {
            QJsonObject j = knopf(QStringLiteral("fjahrCombo"));
            j.insert(QStringLiteral("text"), jahr);
            befehl(QStringLiteral("waehle"), j);
        }
        if (QString f = bild(QStringLiteral("70_auswertung")); !f.isEmpty()) return f;
        QJsonObject frage = knopf(QStringLiteral("ftabelle"));
        frage.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
        // The first evaluation offered runs at once; the combo is free once its table is there.
        fklient.warte(frage, [](const QJsonObject& t) { return !t.value(QStringLiteral("zeilen")).toArray().isEmpty(); }, 30000);
        {
            QJsonObject a = knopf(QStringLiteral("fauswertungCombo"));
            a.insert(QStringLiteral("befehl"), QStringLiteral("waehle"));
            a.insert(QStringLiteral("text"), QStringLiteral("Disqual"));
            const QJsonObject gewaehlt =
                fklient.warte(a, [](const QJsonObject& r) { return r.value(QStringLiteral("ok")).toBool(); }, 20000);
            if (!gewaehlt.value(QStringLiteral("ok")).toBool()) return QStringLiteral("Auswertung Disqual: ") + fehler_von(gewaehlt);
        }
        // The DISQUAL evaluation: the year's one network in its voltage group, 20 kV.
        const auto netzzeile = [](const QJsonObject& t) {
            if (!t.value(QStringLiteral("koepfe")).toVariant().toStringList().contains(QLatin1String("Qu [min/a]"))) return QStringList();
            for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray()) {
                const QStringList zeile = z.toVariant().toStringList();
                if (zeile.size() == 5 && zeile[0].trimmed() == QLatin1String("20") && zeile[1] == QLatin1String("1")) return zeile;
            }
            return QStringList();
        };
        QJsonObject tabelle = fklient.warte(frage, [&](const QJsonObject& t) { return !netzzeile(t).isEmpty(); }, 3000);
        if (netzzeile(tabelle).isEmpty()) {
            if (QString f = muss(QStringLiteral("klicke"), knopf(QStringLiteral("frefreshButton"))); !f.isEmpty()) return f;
            tabelle = fklient.warte(frage, [&](const QJsonObject& t) { return !netzzeile(t).isEmpty(); }, 30000);
        }
        if (QString f = bild(QStringLiteral("71_auswertung_ergebnis")); !f.isEmpty()) return f;
        const QStringList fensterzeile = netzzeile(tabelle);
        if (fensterzeile.isEmpty())
            return QStringLiteral("keine Zeile des Netzes im Ergebnisfenster: %1; Auswertung '%2'")
                .arg(QString::fromUtf8(QJsonDocument(tabelle).toJson(QJsonDocument::Compact)),
                     lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("fauswertungCombo")));
        const QStringList koepfe = tabelle.value(QStringLiteral("koepfe")).toVariant().toStringList();
        // Medium voltage goes by power here (method b): the interrupted rated
        // apparent power over the installed, 40 MVA.
        //   Qu = (6 x 45 + 2 x 90) / 40 = 11.25 min/a, Hu = (6 + 2) / 40 = 0.2 /a, Tu = Qu / Hu = 56.25 min
        using J = SAustausch;
        const double qu = (J::scheinleistung1 * J::minuten1 + J::scheinleistung2 * J::minuten2) / J::scheinleistung;
        const double hu = (J::scheinleistung1 + J::scheinleistung2) / J::scheinleistung;
        const double soll[] = {qu / hu, hu, qu};
        for (int k = 0; k < 3; ++k)
            if (std::fabs(fensterzeile[k + 2].toDouble() - soll[k]) > 1e-4)
                return QStringLiteral("Disqual %1 = %2 statt %3").arg(koepfe.value(k + 2), fensterzeile[k + 2]).arg(soll[k]);

        // CSV through the button and its file dialog.
        const QString csvdatei = fverz.qpfad(QStringLiteral("jahr_auswertung.csv"));
        if (QString f = muss(QStringLiteral("klicke"), knopf(QStringLiteral("fcsvButton"))); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("QFileDialog"), 20000); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("72_csv_dateiwahl")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("dateiwahl"), {{QStringLiteral("datei"), csvdatei}}); !f.isEmpty()) return f;
        if (!warte_auf_datei(csvdatei)) return QStringLiteral("CSV-Datei %1 nicht geschrieben; %2").arg(csvdatei, ohne_meldung(QStringLiteral("CSV"), 0));
        QFile csv(csvdatei);
        if (!csv.open(QIODevice::ReadOnly)) return QStringLiteral("CSV-Datei nicht lesbar");
        QList<QStringList> csvzeilen;
        for (const QString& z : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            csvzeilen << z.trimmed().split(QLatin1Char(';'));
        for (const QStringList& zeile : {koepfe, fensterzeile})
            if (QString f = vergleiche_zeile(QStringLiteral("CSV"), csvzeilen, zeile); !f.isEmpty()) return f;

        // xlsx through the button, the Excel dialog and its file dialog.
        const QString xlsxdatei = fverz.qpfad(QStringLiteral("jahr_auswertung.xlsx"));
        if (QString f = muss(QStringLiteral("klicke"), knopf(QStringLiteral("fexcelButton"))); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CExcelDialog"), 20000); !f.isEmpty()) return f;
        const QJsonObject dialog{{QStringLiteral("fenster"), QStringLiteral("CExcelDialog")}};
        const auto im_dialog = [&dialog](const QString& name) { QJsonObject b = dialog; b.insert(QStringLiteral("name"), name); return b; };
        if (QString f = muss(QStringLiteral("klicke"), im_dialog(QStringLiteral("pushButtonAendern"))); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("QFileDialog"), 20000); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("dateiwahl"), {{QStringLiteral("datei"), xlsxdatei}}); !f.isEmpty()) return f;
        fklient.warte([&] { QJsonObject b = im_dialog(QStringLiteral("textExcelBook")); b.insert(QStringLiteral("befehl"), QStringLiteral("lies")); return b; }(),
                      [&xlsxdatei](const QJsonObject& a) { return a.value(QStringLiteral("text")).toString() == xlsxdatei; }, 10000);
        {
            QJsonObject b = im_dialog(QStringLiteral("lineExcelLeaf"));
            b.insert(QStringLiteral("text"), QStringLiteral("Jahr"));
            if (QString f = muss(QStringLiteral("setze_text"), b); !f.isEmpty()) return f;
        }
        if (QString f = muss(QStringLiteral("bild"), {{QStringLiteral("fenster"), QStringLiteral("CExcelDialog")},
                                                     {QStringLiteral("datei"), bildordner() + QStringLiteral("/73_excel_optionen.png")}});
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), im_dialog(QStringLiteral("pushButtonOK"))); !f.isEmpty()) return f;
        if (!warte_auf_datei(xlsxdatei)) return QStringLiteral("xlsx-Datei %1 nicht geschrieben; %2").arg(xlsxdatei, ohne_meldung(QStringLiteral("Excel"), 0));
        if (QString f = bild(QStringLiteral("74_nach_export")); !f.isEmpty()) return f;
        std::vector<CQExcelDatei::CBlatt> blaetter;
        QString fehler;
        if (!CQExcelDatei::lese_mappe(xlsxdatei, blaetter, fehler)) return QStringLiteral("xlsx nicht lesbar: ") + fehler;
        QList<QStringList> xlsxzeilen;
        for (const auto& blatt : blaetter) {
            std::map<int, QStringList> zeilen;
            for (const auto& [ort, zelle] : blatt.zellen) {
                QStringList& z = zeilen[ort.first];
                while (z.size() < ort.second) z << QString();
                z[ort.second - 1] = zelle.wert.toString();
            }
            for (const auto& [nr, z] : zeilen) xlsxzeilen << z;
        }
        for (const QStringList& zeile : {koepfe, fensterzeile})
            if (QString f = vergleiche_zeile(QStringLiteral("xlsx"), xlsxzeilen, zeile); !f.isEmpty()) return f;
        return {};
    }

    // The file is there and not empty within a while.
    static bool warte_auf_datei(const QString& datei)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 20000) {
            if (QFileInfo(datei).size() > 0) return true;
            QThread::msleep(100);
        }
        return false;
    }

    // The exported rows hold the window's row, cell for cell
    // (numbers compared as numbers, decimal comma or point).
    static QString vergleiche_zeile(const QString& was, const QList<QStringList>& zeilen, const QStringList& fensterzeile)
    {
        const auto zahl = [](QString t, bool* ok) {
            t = t.trimmed();
            if (t.contains(QLatin1Char(','))) t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
            return t.toDouble(ok);
        };
        const auto gleich = [&zahl](const QString& a, const QString& b) {
            QString x = a.trimmed(), y = b.trimmed();
            if (x.startsWith(QLatin1Char('"')) && x.endsWith(QLatin1Char('"')) && x.size() > 1) x = x.mid(1, x.size() - 2);
            if (x == y) return true;
            bool ok1 = false, ok2 = false;
            const double u = zahl(x, &ok1), v = zahl(y, &ok2);
            return ok1 && ok2 && std::fabs(u - v) <= 1e-6 * std::max(1.0, std::fabs(v));
        };
        QStringList gesehen;
        for (const QStringList& z : zeilen) {
            if (z.size() < fensterzeile.size()) continue;
            bool alle = true;
            for (int s = 0; alle && s < fensterzeile.size(); ++s) alle = gleich(z[s], fensterzeile[s]);
            if (alle) return {};
            gesehen << z.join(QLatin1Char('|'));
        }
        return QStringLiteral("%1 ohne die Zeile des Fensters [%2]; Zeilen: %3")
            .arg(was, fensterzeile.join(QLatin1Char('|')), gesehen.join(QLatin1String(" // ")));
    }
    // The network file and the fault file through the import menu, twice: the
    // second import finds both stored and adds nothing. The fault list and
    // the server's database hold each once.
    static QJsonObject schadensform()
    {
        return {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CSchadenErfassungWidget")}};
    }
    // "Schadendaten/Neuer Schaden" for the network of the year with the
    // proposed number; the new damage's form saved by clearing the write
    // permission, closed and reopened from the damages tab of the data tree.
    QString schaden_erfassen()
    {
        const QString dialog = QStringLiteral("CNewSchaden");
        if (QString f = menue(QStringLiteral("Schadendaten/Neuer Schaden")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Neuer Schaden"), 1500); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        const QJsonObject im_dialog{{QStringLiteral("fenster"), dialog}};
        if (const QString netz = lies_text(im_dialog, QStringLiteral("fnetzCombo")); !netz.startsWith(SJahresdaten::netznummer))
            return QStringLiteral("Neuer Schaden bietet das Netz '%1'").arg(netz);
        const QString nummer = lies_text(im_dialog, QStringLiteral("fschadensnr"));
        if (nummer.isEmpty()) return QStringLiteral("Neuer Schaden schlägt keine Nummer vor");
        if (QString f = bild(QStringLiteral("20_neuer_schaden")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("bNNOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Neuer Schaden speichern")); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(schadensform()); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("21_schadensform")); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(schadensform()); !f.isEmpty()) return f;

        if (QString f = muss(QStringLiteral("reiter"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("ProjectTreeTab")},
                                                        {QStringLiteral("text"), QStringLiteral("Schäden")}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("22_schadensbaum")); !f.isEmpty()) return f;
        const QJsonObject baum{{QStringLiteral("befehl"), QStringLiteral("zeile")}, {QStringLiteral("fenster"), HAUPT},
                               {QStringLiteral("klasse"), QStringLiteral("CSeKomponentenbaum")}, {QStringLiteral("text"), nummer},
                               {QStringLiteral("signal"), QStringLiteral("doppelklick")}};
        const QJsonObject a = fklient.warte(baum, [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 20000);
        if (!a.value(QStringLiteral("ok")).toBool()) return QStringLiteral("Schadensbaum: %1").arg(fehler_von(a));
        if (QString f = warte_auf_element(schadensform()); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("23_schaden_wieder_geoeffnet")); !f.isEmpty()) return f;
        const QJsonObject schreiben = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fschreiberCheck")}});
        if (schreiben.value(QStringLiteral("haken")).toBool()) return QStringLiteral("wieder geöffneter Schaden in Bearbeitung");
        return schliesse_formular(schadensform());
    }

    // "Schadendaten/Mengengerüst": the quantity list opens as a data window.
    QString mengenliste_oeffnen()
    {
        const QJsonObject liste{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeMengeObject")}};
        if (QString f = menue(QStringLiteral("Schadendaten/Mengengerüst")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Mengengerüst"), 1500); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(liste); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("24_mengengeruest")); !f.isEmpty()) return f;
        return schliesse_formular(liste);
    }

    // Sector 5 through the "Modus" menu: the asset module's menus come; its
    // databases are not set up yet, which the switch reports. "Eigenschaften"
    // sets up both database pages with SQLite files in the private data
    // folder and connects them (missing tables are created); then
    // "Simulation/Simulationen" opens the simulation form.
    QString asset_simulation()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Modus/Asset Simulation")); !f.isEmpty()) return f;
        // The first switch connects the module's databases, which none has set up yet.
        const QJsonObject meldung = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("box")}}, [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); },
            20000);
        if (!meldung.value(QStringLiteral("da")).toBool() ||
            meldung.value(QStringLiteral("text")).toString() != QLatin1String("Verbindung zur AssetSim-Datenbank fehlgeschlagen"))
            return QStringLiteral("Asset Simulation ohne die Meldung der fehlenden Datenbanken: '%1'")
                .arg(meldung.value(QStringLiteral("text")).toString());
        if (QString f = bild(QStringLiteral("90_asset_ohne_datenbanken")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("box"), {{QStringLiteral("knopf"), meldung.value(QStringLiteral("knoepfe")).toArray().first().toString()}});
            !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Asset Simulation"), 3000); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("90_asset_simulation")); !f.isEmpty()) return f;

        if (QString f = asset_datenbanken(); !f.isEmpty()) return f;

        const QJsonObject form{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeSimulationsModelle")}};
        if (QString f = formular_oeffnen(QStringLiteral("Simulation/Simulationen"), form); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("91_simulationsform")); !f.isEmpty()) return f;
        return schliesse_formular(form);
    }

    // Sector 1 through the "Modus" menu: the gas module is made and its
    // first start reports what is not set up yet, the database among it
    // (each box is answered with its first button); its menus stand in the
    // menu bar afterwards, and the user sets up its database.
    QString gas_sektor()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Modus/Gas")); !f.isEmpty()) return f;
        QStringList meldungen;
        for (int i = 0; i < 5; ++i) {
            const QJsonObject meldung = fklient.warte(
                {{QStringLiteral("befehl"), QStringLiteral("box")}},
                [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, 4000);
            if (!meldung.value(QStringLiteral("da")).toBool()) break;
            meldungen << meldung.value(QStringLiteral("text")).toString();
            if (QString f = muss(QStringLiteral("box"),
                                 {{QStringLiteral("knopf"), meldung.value(QStringLiteral("knoepfe")).toArray().first().toString()}});
                !f.isEmpty())
                return f;
        }
        if (!meldungen.contains(QStringLiteral("Verbindung zur GAS-Datenbank fehlgeschlagen")))
            return QStringLiteral("Gas ohne die Meldung der fehlenden Datenbank; Meldungen: %1").arg(meldungen.join(QStringLiteral(" | ")));
        if (QString f = gas_menues_da(meldungen.join(QStringLiteral(" | "))); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("95_gas_sektor")); !f.isEmpty()) return f;
        return gas_datenbank();
    }

    // The gas module's menus stand in the menu bar.
    QString gas_menues_da(const QString& meldungen)
    {
        const QJsonArray eintraege = befehl(QStringLiteral("menues")).value(QStringLiteral("eintraege")).toArray();
        QStringList pfade;
        for (const QJsonValue& e : eintraege) pfade << e.toString();
        for (const char* pfad : {"Gas Netze/Neuer Netzdatensatz", "Gas Störungen/Neue Störung", "Gas Auswertung/Auswertungen"})
            if (!pfade.contains(QString::fromUtf8(pfad)))
                return QStringLiteral("Gas ohne '%1'; Meldungen: %2").arg(QString::fromUtf8(pfad), meldungen);
        return QString();
    }

    // "Datei/Eigenschaften" of the asset module: each database page with the
    // SQLite driver and a file in the private data folder, the table check
    // on, connected; "Ok" closes the dialog.
    QString asset_datenbanken()
    {
        const QString dialog = QStringLiteral("CAssetSimulationEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        const std::pair<QString, QString> seiten[] = {
            {QStringLiteral("Simulations-Datenbank"), QStringLiteral("asset_simulation.sqlite")},
            {QStringLiteral("Datenbank Mengengerüst"), QStringLiteral("asset_menge.sqlite")},
        };
        int nummer = 0;
        for (const auto& [seite, datei] : seiten) {
            ++nummer;
            if (QString f = datenbankseite_verbinden(dialog, seite, datei, QStringLiteral("92_asset_datenbank_%1").arg(nummer)); !f.isEmpty())
                return f;
        }
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("buttonOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften der Asset-Simulation"), 1500); !f.isEmpty()) return f;
        return ohne_fenster(dialog);
    }

    // One database page of a settings dialog: the SQLite driver and a file
    // in the private data folder, the table check on, "Datenbank verbinden";
    // connected when the button offers to disconnect and the file is there.
    QString datenbankseite_verbinden(const QString& dialog, const QString& seite, const QString& datei, const QString& bildname)
    {
        const QJsonObject im_dialog{{QStringLiteral("fenster"), dialog}};
        const auto auf_seite = [&im_dialog](const QString& name, QJsonObject b = {}) {
            for (auto i = im_dialog.begin(); i != im_dialog.end(); ++i) b.insert(i.key(), i.value());
            b.insert(QStringLiteral("name"), name);
            return b;
        };
        if (QString f = muss(QStringLiteral("reiter"), auf_seite(QStringLiteral("tabWidget"), {{QStringLiteral("text"), seite}})); !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("waehle"), auf_seite(QStringLiteral("cDriver"), {{QStringLiteral("text"), QStringLiteral("SQLite")}}));
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("setze_text"),
                             auf_seite(QStringLiteral("eDB"), {{QStringLiteral("text"), daten() + QLatin1Char('/') + datei}}));
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("haken"), auf_seite(QStringLiteral("xAutoTest"), {{QStringLiteral("an"), true}})); !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), auf_seite(QStringLiteral("bConnect"))); !f.isEmpty()) return f;
        QJsonObject frage = auf_seite(QStringLiteral("bConnect"));
        frage.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
        const QJsonObject knopf = fklient.warte(
            frage, [](const QJsonObject& a) { return a.value(QStringLiteral("text")).toString() == QLatin1String("Datenbankverbindung trennen"); },
            30000);
        if (QString f = bild(bildname); !f.isEmpty()) return f;
        if (knopf.value(QStringLiteral("text")).toString() != QLatin1String("Datenbankverbindung trennen"))
            return QStringLiteral("%1 nicht verbunden: '%2'; %3; Meldungen: %4")
                .arg(seite, knopf.value(QStringLiteral("text")).toString(), ohne_meldung(seite, 0),
                     befehl(QStringLiteral("protokoll")).value(QStringLiteral("meldungen")).toVariant().toStringList().join(QLatin1String(" | ")));
        if (QString f = ohne_meldung(seite, 500); !f.isEmpty()) return f;
        if (!QFileInfo::exists(daten() + QLatin1Char('/') + datei)) return QStringLiteral("%1: keine Datei %2").arg(seite, datei);
        return QString();
    }

    // "Datei/Eigenschaften" of the gas module: its "Datenbank" page with
    // SQLite and a file in the private data folder, connected (the tables
    // are created, the empty database is read in); the page counts no
    // locked records; "Ok" closes the dialog and the module stays without
    // a message, its menus in place.
    QString gas_datenbank()
    {
        const QString dialog = QStringLiteral("CGasEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = datenbankseite_verbinden(dialog, QStringLiteral("Datenbank"), QStringLiteral("gas.sqlite"),
                                                 QStringLiteral("96_gas_datenbank"));
            !f.isEmpty())
            return f;
        for (const char* name : {"anz_lock_netze", "anz_lock_stoerungen", "anz_lock_odorierungen"}) {
            const QString anzahl = lies_text({{QStringLiteral("fenster"), dialog}}, QString::fromLatin1(name));
            if (anzahl != QLatin1String("0")) return QStringLiteral("Gas-Datenbank verbunden, %1: '%2'").arg(QString::fromLatin1(name), anzahl);
        }
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("buttonOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften Gas"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = gas_menues_da(QString()); !f.isEmpty()) return f;
        return bild(QStringLiteral("97_gas_verbunden"));
    }

    // Sector 4 through the "Modus" menu: the sewage module is made and its
    // first start reports what is not set up yet (each box is answered with
    // its first button); its three menus stand in the menu bar, the main
    // window is pictured, and the user sets up its database on the
    // "Datenbank" page of its settings; the connected sector reads the
    // empty database and keeps its menus.
    QString abwasser_sektor()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Modus/Abwasser")); !f.isEmpty()) return f;
        QStringList meldungen;
        for (int i = 0; i < 5; ++i) {
            const QJsonObject meldung = fklient.warte(
                {{QStringLiteral("befehl"), QStringLiteral("box")}},
                [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, 4000);
            if (!meldung.value(QStringLiteral("da")).toBool()) break;
            meldungen << meldung.value(QStringLiteral("text")).toString();
            if (QString f = muss(QStringLiteral("box"),
                                 {{QStringLiteral("knopf"), meldung.value(QStringLiteral("knoepfe")).toArray().first().toString()}});
                !f.isEmpty())
                return f;
        }
        if (QString f = abwasser_menues_da(meldungen.join(QStringLiteral(" | "))); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("110_abwasser_sektor")); !f.isEmpty()) return f;

        const QString dialog = QStringLiteral("CAWEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = datenbankseite_verbinden(dialog, QStringLiteral("Datenbank"), QStringLiteral("abwasser.sqlite"),
                                                 QStringLiteral("111_abwasser_datenbank"));
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("buttonOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften Abwasser"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = abwasser_menues_da(QString()); !f.isEmpty()) return f;
        return bild(QStringLiteral("112_abwasser_hauptfenster"));
    }

    // "<Sektor> Netze/Neuer Netzdatensatz": year, operator and number in the
    // dialog, the network form opens and closes again; "<Sektor>
    // Störungen/Neue Störung" for that network with the proposed number: the
    // fault form opens, and closing it saves the fault.
    struct SNeuanlageSchritt {
        QString menue;  // the sector's menu prefix, "Abwasser", "Fernwärme", "Wasser"
        QString netzdialog, stoerungsdialog, netzform, stoerungsform;
        QString betreiber, netznummer;
        QString netztext, stoerungstext, schliesstext;  // in messages
        int bild = 0;                                   // four numbers from here
        QString bildteil;
    };
    QString neuanlage(const SNeuanlageSchritt& s)
    {
        const auto bildname = [&s](int n, const char* was) {
            return QStringLiteral("%1_%2_%3").arg(s.bild + n).arg(s.bildteil, QLatin1String(was));
        };
        if (QString f = menue(s.menue + QStringLiteral(" Netze/Neuer Netzdatensatz")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(s.netzdialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(s.netzdialog, QStringLiteral("setze_text"), QStringLiteral("vNNjahr"), {{QStringLiteral("text"), QStringLiteral("2025")}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(s.netzdialog, QStringLiteral("waehle"), QStringLiteral("cNNevu"), {{QStringLiteral("text"), s.betreiber}});
            !f.isEmpty())
            return f + QStringLiteral("; Protokoll: ") +
                   befehl(QStringLiteral("protokoll")).value(QStringLiteral("meldungen")).toVariant().toStringList().join(QLatin1String(" | "));
        if (QString f = im_dialog(s.netzdialog, QStringLiteral("setze_text"), QStringLiteral("vNNnetzid"), {{QStringLiteral("text"), s.netznummer}});
            !f.isEmpty())
            return f;
        if (QString f = bild(bildname(0, "neues_netz")); !f.isEmpty()) return f;
        if (QString f = im_dialog(s.netzdialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(s.netztext); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(s.netzdialog); !f.isEmpty()) return f;
        const QJsonObject netzform{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), s.netzform}};
        if (QString f = warte_auf_element(netzform); !f.isEmpty()) return f;
        if (QString f = bild_von(netzform, bildname(1, "netzform")); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(netzform); !f.isEmpty()) return f;

        if (QString f = menue(s.menue + QStringLiteral(" Störungen/Neue Störung")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(s.stoerungsdialog); !f.isEmpty()) return f;
        if (QString f = bild(bildname(2, "neue_stoerung")); !f.isEmpty()) return f;
        if (QString f = im_dialog(s.stoerungsdialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(s.stoerungstext); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(s.stoerungsdialog); !f.isEmpty()) return f;
        const QJsonObject stoerungsform{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), s.stoerungsform}};
        if (QString f = warte_auf_element(stoerungsform); !f.isEmpty()) return f;
        if (QString f = bild_von(stoerungsform, bildname(3, "stoerungsform")); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(stoerungsform); !f.isEmpty()) return f;
        return ohne_meldung(s.schliesstext, 1000);
    }

    // "<Sektor> Auswertung/Auswertungen": the sector's evaluation window; the
    // fault list and the network evaluation are computed in the desktop and
    // each shows its key text of the year's records.
    struct SAuswertungSchritt {
        QString menue, fenster;                               // menu prefix, window class
        std::vector<std::pair<QString, QString>> auswertungen;  // method in the combo, text in the table
        QString text;                                         // in messages
        int bild = 0;
        QString bildteil;
    };
    QString sektor_auswertungen(const SAuswertungSchritt& s)
    {
        const QJsonObject fenster{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), s.fenster}};
        if (QString f = formular_oeffnen(s.menue + QStringLiteral(" Auswertung/Auswertungen"), fenster); !f.isEmpty()) return f;
        const auto im_fenster = [&s](const char* name) {
            return QJsonObject{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QLatin1String(name)}, {QStringLiteral("in_klasse"), s.fenster}};
        };
        int nummer = s.bild;
        for (const auto& [auswertung, text] : s.auswertungen) {
            QJsonObject wahl = im_fenster("fauswertungCombo");
            wahl.insert(QStringLiteral("text"), auswertung);
            if (QString f = muss(QStringLiteral("waehle"), wahl); !f.isEmpty()) return f;
            const auto gerechnet = [](const QJsonObject& k) {
                return !k.value(QStringLiteral("text")).toString().contains(QLatin1String("Abbruch"));
            };
            QJsonObject knopf = im_fenster("frefreshButton");
            knopf.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
            // Choosing a method may start a run; a click while it runs would cancel it.
            if (!gerechnet(fklient.warte(knopf, gerechnet, 30000)))
                return QStringLiteral("%1 %2 rechnet nach 30 s noch").arg(s.text, auswertung);
            if (QString f = muss(QStringLiteral("klicke"), im_fenster("frefreshButton")); !f.isEmpty()) return f;
            if (!gerechnet(fklient.warte(knopf, gerechnet, 30000)))
                return QStringLiteral("%1 %2 rechnet nach 30 s noch").arg(s.text, auswertung);
            const auto mit_text = [text = text](const QJsonObject& t) {
                for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray())
                    for (const QString& zelle : z.toVariant().toStringList())
                        if (zelle.trimmed() == text) return true;
                return false;
            };
            QJsonObject tabelle = im_fenster("ftabelle");
            tabelle.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
            const QJsonObject zeilen = fklient.warte(tabelle, mit_text, 30000);
            const QString teil = auswertung == QLatin1String("Netz") ? QStringLiteral("netz") : QStringLiteral("stoerungsliste");
            if (QString f = bild_von(fenster, QStringLiteral("%1_%2_auswertung_%3").arg(nummer++).arg(s.bildteil, teil)); !f.isEmpty())
                return f;
            if (!mit_text(zeilen))
                return QStringLiteral("%1 %2 ohne '%3': %4")
                    .arg(s.text, auswertung, text, QString::fromUtf8(QJsonDocument(zeilen).toJson(QJsonDocument::Compact)));
            if (QString f = ohne_meldung(QStringLiteral("%1 %2").arg(s.text, auswertung), 500); !f.isEmpty()) return f;
        }
        return schliesse_formular(fenster);
    }

    QString abwasser_netz_und_stoerung()
    {
        SNeuanlageSchritt s;
        s.menue = QStringLiteral("Abwasser");
        s.netzdialog = QStringLiteral("CNeuesAWNetz");
        s.stoerungsdialog = QStringLiteral("CNeueAWStoerung");
        s.netzform = QStringLiteral("CAWNetzErfassungWidget");
        s.stoerungsform = QStringLiteral("CAWStoerungErfassungWidget");
        s.betreiber = QStringLiteral("0012 Stadtentwässerung Velmhausen");
        s.netznummer = QStringLiteral("AW01");
        s.netztext = QStringLiteral("Neues Abwasser-Netz");
        s.stoerungstext = QStringLiteral("Neue Abwasserstörung");
        s.schliesstext = QStringLiteral("Abwasser-Störung schließen");
        s.bild = 113;
        s.bildteil = QStringLiteral("abwasser");
        return neuanlage(s);
    }

    // A sewage network and a fault of it recorded through their forms: the
    // new-record dialogs open the forms under the write permission, the
    // network's name and the caller's name are typed in, closing a form saves
    // and releases; the fault opened again from the data tree shows what was
    // saved.
    QString abwasser_formulare()
    {
        const QJsonObject netzform{{QStringLiteral("fenster"), HAUPT},
                                   {QStringLiteral("klasse"), QStringLiteral("CAWNetzErfassungWidget")}};
        const QJsonObject stoerungsform{{QStringLiteral("fenster"), HAUPT},
                                        {QStringLiteral("klasse"), QStringLiteral("CAWStoerungErfassungWidget")}};
        const QString jahr = QStringLiteral("2025");
        const QString betreiber = QStringLiteral("0012");
        const QString netznummer = QStringLiteral("A0001");
        const QString netzname = QStringLiteral("Jahresnetz Abwasser");
        const QString stoerungsnummer = QStringLiteral("AS0001");
        const QString anrufer = QStringLiteral("Erika Muster");
        auto berechtigung_an = [this]() -> QString {
            if (!befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fschreiberCheck")}})
                     .value(QStringLiteral("haken"))
                     .toBool())
                return schreibberechtigung(true);
            return QString();
        };

        const QString netzdialog = QStringLiteral("CNeuesAWNetz");
        if (QString f = menue(QStringLiteral("Abwasser Netze/Neuer Netzdatensatz")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(netzdialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(netzdialog, QStringLiteral("setze_text"), QStringLiteral("vNNjahr"), {{QStringLiteral("text"), jahr}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(netzdialog, QStringLiteral("waehle"), QStringLiteral("cNNevu"), {{QStringLiteral("text"), betreiber}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(netzdialog, QStringLiteral("setze_text"), QStringLiteral("vNNnetzid"), {{QStringLiteral("text"), netznummer}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(netzdialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Neues Abwassernetz")); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(netzdialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(netzform); !f.isEmpty()) return f;
        if (QString f = berechtigung_an(); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fnameEdit"), netzname); !f.isEmpty()) return f;
        if (QString f = bild_von(netzform, QStringLiteral("117_abwasser_netz")); !f.isEmpty()) return f;
        // Closing the form saves and releases the lock.
        if (QString f = schliesse_formular(netzform); !f.isEmpty()) return f;

        const QString stoerungsdialog = QStringLiteral("CNeueAWStoerung");
        if (QString f = menue(QStringLiteral("Abwasser Störungen/Neue Störung")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(stoerungsdialog); !f.isEmpty()) return f;
        const std::pair<QString, QString> auswahl[] = {
            {QStringLiteral("fjahrCombo"), jahr},
            {QStringLiteral("fnbCombo"), betreiber},
            {QStringLiteral("fnetzCombo"), netznummer},
        };
        for (const auto& [feld, wert] : auswahl) {
            const QJsonObject da = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), stoerungsdialog}, {QStringLiteral("name"), feld}});
            if (da.value(QStringLiteral("text")).toString().startsWith(wert)) continue;
            if (QString f = im_dialog(stoerungsdialog, QStringLiteral("waehle"), feld, {{QStringLiteral("text"), wert}}); !f.isEmpty())
                return f;
        }
        if (QString f = im_dialog(stoerungsdialog, QStringLiteral("setze_text"), QStringLiteral("fstoerungsnr"),
                                  {{QStringLiteral("text"), stoerungsnummer}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(stoerungsdialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Neue Abwasserstörung")); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(stoerungsdialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(stoerungsform); !f.isEmpty()) return f;
        if (QString f = berechtigung_an(); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fMName"), anrufer); !f.isEmpty()) return f;
        if (QString f = bild_von(stoerungsform, QStringLiteral("118_abwasser_stoerung")); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(stoerungsform); !f.isEmpty()) return f;

        if (QString f = oeffne_aus_baum(QStringLiteral("Störungen"), stoerungsnummer, QString(),
                                        {{QStringLiteral("klasse"), QStringLiteral("QTabWidget")},
                                         {QStringLiteral("in_klasse"), QStringLiteral("CAWDockAuswahl")}},
                                        QStringLiteral("CAWKomponentenbaum"));
            !f.isEmpty())
            return f;
        if (QString f = warte_auf_element(stoerungsform); !f.isEmpty()) return f;
        if (const QString da = lies_text(stoerungsform, QStringLiteral("fMName")); da != anrufer)
            return QStringLiteral("Abwasserstörung wieder geöffnet mit Anrufer '%1'").arg(da);
        if (QString f = bild_von(stoerungsform, QStringLiteral("119_abwasser_stoerung_wieder_geoeffnet")); !f.isEmpty()) return f;
        return schliesse_formular(stoerungsform);
    }

    QString abwasser_auswertungen()
    {
        SAuswertungSchritt s;
        s.menue = QStringLiteral("Abwasser");
        s.fenster = QStringLiteral("CAWAuswertungPresentation");
        s.auswertungen = {{QStringLiteral("Störungsliste"), QStringLiteral("AS0001")}, {QStringLiteral("Netz"), QStringLiteral("A0001")}};
        s.text = QStringLiteral("Abwasser-Auswertung");
        s.bild = 160;
        s.bildteil = QStringLiteral("abwasser");
        return sektor_auswertungen(s);
    }

    // The sewage module's menus stand in the menu bar.
    // Sector 3 through the "Modus" menu: the district-heating module is made
    // and its first start reports what is not set up yet (each box is
    // answered with its first button); its three menus stand in the menu
    // bar, and the user sets up its database on the "Datenbank" page of its
    // settings; the connected sector reads the empty database and keeps its
    // menus; the main window is pictured.
    QString fernwaerme_sektor()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Modus/Fernwärme")); !f.isEmpty()) return f;
        QStringList meldungen;
        for (int i = 0; i < 5; ++i) {
            const QJsonObject meldung = fklient.warte(
                {{QStringLiteral("befehl"), QStringLiteral("box")}},
                [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, 4000);
            if (!meldung.value(QStringLiteral("da")).toBool()) break;
            meldungen << meldung.value(QStringLiteral("text")).toString();
            if (QString f = muss(QStringLiteral("box"),
                                 {{QStringLiteral("knopf"), meldung.value(QStringLiteral("knoepfe")).toArray().first().toString()}});
                !f.isEmpty())
                return f;
        }
        if (QString f = fernwaerme_menues_da(meldungen.join(QStringLiteral(" | "))); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("170_fernwaerme_sektor")); !f.isEmpty()) return f;

        const QString dialog = QStringLiteral("CFWEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = datenbankseite_verbinden(dialog, QStringLiteral("Datenbank"), QStringLiteral("fernwaerme.sqlite"),
                                                 QStringLiteral("171_fernwaerme_datenbank"));
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("buttonOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften Fernwärme"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = fernwaerme_menues_da(QString()); !f.isEmpty()) return f;
        return bild(QStringLiteral("172_fernwaerme_hauptfenster"));
    }

    QString fernwaerme_netz_und_stoerung()
    {
        SNeuanlageSchritt s;
        s.menue = QStringLiteral("Fernwärme");
        s.netzdialog = QStringLiteral("CNeuesFWNetz");
        s.stoerungsdialog = QStringLiteral("CNeueFWStoerung");
        s.netzform = QStringLiteral("CFWNetzErfassungWidget");
        s.stoerungsform = QStringLiteral("CFWStoerungErfassungWidget");
        s.betreiber = QStringLiteral("0015 Fernwärme Velmhausen GmbH");
        s.netznummer = QStringLiteral("FW01");
        s.netztext = QStringLiteral("Neues Fernwärme-Netz");
        s.stoerungstext = QStringLiteral("Neue Fernwärmestörung");
        s.schliesstext = QStringLiteral("Fernwärme-Störung schließen");
        s.bild = 173;
        s.bildteil = QStringLiteral("fernwaerme");
        return neuanlage(s);
    }

    // A sector's network and fault through their entry forms: the
    // network's name and the fault's caller entered under the write
    // permission, saved by closing the forms, both opened again from the
    // data tree with the values entered.
    struct SFormularSchritt {
        QString netzform, stoerungsform, dock, baum;
        QString netz_im_baum;          // the network's row before the step
        QString netzname;              // entered; the row after the step when the tree shows names
        bool baum_zeigt_namen = false;
        QString stoerungsnummer, anrufer;
        QString netztext, stoerungstext;  // in messages
        int bild = 0;                      // four numbers from here
        QString bildteil;
    };
    QString formulare(const SFormularSchritt& s)
    {
        const QJsonObject netzform{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), s.netzform}};
        const QJsonObject stoerungsform{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), s.stoerungsform}};
        const QJsonObject reiterleiste{{QStringLiteral("klasse"), QStringLiteral("QTabWidget")},
                                       {QStringLiteral("in_klasse"), s.dock}};
        const auto bildname = [&s](int n, const char* was) {
            return QStringLiteral("%1_%2_%3").arg(s.bild + n).arg(s.bildteil, QLatin1String(was));
        };
        auto berechtigung_an = [this]() -> QString {
            if (!befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fschreiberCheck")}})
                     .value(QStringLiteral("haken"))
                     .toBool())
                return schreibberechtigung(true);
            return QString();
        };

        if (QString f = oeffne_aus_baum(QStringLiteral("Netze"), s.netz_im_baum, QString(), reiterleiste, s.baum); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(netzform); !f.isEmpty()) return f;
        if (QString f = berechtigung_an(); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fnameEdit"), s.netzname); !f.isEmpty()) return f;
        if (QString f = bild_von(netzform, bildname(0, "netz")); !f.isEmpty()) return f;
        // Closing the form saves and releases the lock.
        if (QString f = schliesse_formular(netzform); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(s.netztext + QStringLiteral(" schließen"), 1000); !f.isEmpty()) return f;
        const QString netz_danach = s.baum_zeigt_namen ? s.netzname : s.netz_im_baum;
        if (QString f = oeffne_aus_baum(QStringLiteral("Netze"), netz_danach, QString(), reiterleiste, s.baum); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(netzform); !f.isEmpty()) return f;
        if (const QString da = lies_text(netzform, QStringLiteral("fnameEdit")); da != s.netzname)
            return QStringLiteral("%1 wieder geöffnet mit Namen '%2'").arg(s.netztext, da);
        if (QString f = bild_von(netzform, bildname(1, "netz_wieder_geoeffnet")); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(netzform); !f.isEmpty()) return f;

        if (QString f = oeffne_aus_baum(QStringLiteral("Störungen"), s.stoerungsnummer, QString(), reiterleiste, s.baum); !f.isEmpty())
            return f;
        if (QString f = warte_auf_element(stoerungsform); !f.isEmpty()) return f;
        if (QString f = berechtigung_an(); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fMName"), s.anrufer); !f.isEmpty()) return f;
        if (QString f = bild_von(stoerungsform, bildname(2, "stoerung")); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(stoerungsform); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(s.stoerungstext + QStringLiteral(" schließen"), 1000); !f.isEmpty()) return f;
        if (QString f = oeffne_aus_baum(QStringLiteral("Störungen"), s.stoerungsnummer, QString(), reiterleiste, s.baum); !f.isEmpty())
            return f;
        if (QString f = warte_auf_element(stoerungsform); !f.isEmpty()) return f;
        if (const QString da = lies_text(stoerungsform, QStringLiteral("fMName")); da != s.anrufer)
            return QStringLiteral("%1 wieder geöffnet mit Anrufer '%2'").arg(s.stoerungstext, da);
        if (QString f = bild_von(stoerungsform, bildname(3, "stoerung_wieder_geoeffnet")); !f.isEmpty()) return f;
        return schliesse_formular(stoerungsform);
    }

    // The network and the fault of step 25 through their entry forms.
    QString fernwaerme_formulare()
    {
        SFormularSchritt s;
        s.netzform = QStringLiteral("CFWNetzErfassungWidget");
        s.stoerungsform = QStringLiteral("CFWStoerungErfassungWidget");
        s.dock = QStringLiteral("CFWDockAuswahl");
        s.baum = QStringLiteral("CFWKomponentenbaum");
        s.netz_im_baum = QStringLiteral("FW01");
        s.netzname = QStringLiteral("Jahresnetz Fernwärme");
        s.stoerungsnummer = QStringLiteral("00001");
        s.anrufer = QStringLiteral("Erika Muster");
        s.netztext = QStringLiteral("Fernwärmenetz");
        s.stoerungstext = QStringLiteral("Fernwärmestörung");
        s.bild = 180;
        s.bildteil = QStringLiteral("fernwaerme");
        return formulare(s);
    }

    // The water network and fault of step 29 through their entry forms; the
    // water tree shows a network under its name.
    QString wasser_formulare()
    {
        SFormularSchritt s;
        s.netzform = QStringLiteral("CWasserNetzErfassungWidget");
        s.stoerungsform = QStringLiteral("CWasserStoerungErfassungWidget");
        s.dock = QStringLiteral("CWasserDockAuswahl");
        s.baum = QStringLiteral("CWasserKomponentenbaum");
        s.netz_im_baum = QStringLiteral("Ortsnetz Velmhausen");
        s.netzname = QStringLiteral("Ortsnetz Velmhausen-Süd");
        s.baum_zeigt_namen = true;
        s.stoerungsnummer = QStringLiteral("00017");
        s.anrufer = QStringLiteral("Max Mustermann");
        s.netztext = QStringLiteral("Wassernetz");
        s.stoerungstext = QStringLiteral("Wasserstörung");
        s.bild = 210;
        s.bildteil = QStringLiteral("wasser");
        return formulare(s);
    }

    QString fernwaerme_auswertungen()
    {
        SAuswertungSchritt s;
        s.menue = QStringLiteral("Fernwärme");
        s.fenster = QStringLiteral("CFWAuswertungPresentation");
        s.auswertungen = {{QStringLiteral("Störungsliste"), QStringLiteral("FW01")}, {QStringLiteral("Netz"), QStringLiteral("FW01")}};
        s.text = QStringLiteral("Fernwärme-Auswertung");
        s.bild = 190;
        s.bildteil = QStringLiteral("fernwaerme");
        return sektor_auswertungen(s);
    }

    // A second water network through the new-network dialog and a fault of
    // it through the new-fault dialog, both saved by closing their forms.
    QString wasser_netz_und_stoerung()
    {
        SNeuanlageSchritt s;
        s.menue = QStringLiteral("Wasser");
        s.netzdialog = QStringLiteral("CNeuesWasserNetz");
        s.stoerungsdialog = QStringLiteral("CNeueWasserStoerung");
        s.netzform = QStringLiteral("CWasserNetzErfassungWidget");
        s.stoerungsform = QStringLiteral("CWasserStoerungErfassungWidget");
        s.betreiber = QStringLiteral("0021 Wasserversorgung Velmhausen GmbH");
        s.netznummer = QStringLiteral("WA02");
        s.netztext = QStringLiteral("Neues Wasser-Netz");
        s.stoerungstext = QStringLiteral("Neue Wasserstörung");
        s.schliesstext = QStringLiteral("Wasser-Störung schließen");
        s.bild = 214;
        s.bildteil = QStringLiteral("wasser");
        return neuanlage(s);
    }

    // The water fault list and network statistics over the year's networks
    // and faults: the fault and the network made through the dialogs stand
    // in them.
    QString wasser_auswertungen()
    {
        SAuswertungSchritt s;
        s.menue = QStringLiteral("Wasser");
        s.fenster = QStringLiteral("CWasserAuswertungPresentation");
        s.auswertungen = {{QStringLiteral("Störungsliste"), QStringLiteral("00018")}, {QStringLiteral("Netz"), QStringLiteral("WA02")}};
        s.text = QStringLiteral("Wasser-Auswertung");
        s.bild = 220;
        s.bildteil = QStringLiteral("wasser");
        return sektor_auswertungen(s);
    }

    // ---- water

    // Sector 2 through the "Modus" menu: the water module is made, its first
    // start reports what is not set up yet (each box is answered with its
    // first button); its three menus stand in the menu bar, and the user
    // sets up its database on the "Datenbank" page of its settings; the
    // connected sector reads the empty database and keeps its menus.
    QString wasser_sektor()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = menue(QStringLiteral("Modus/Wasser")); !f.isEmpty()) return f;
        QStringList meldungen;
        for (int i = 0; i < 5; ++i) {
            const QJsonObject meldung = fklient.warte(
                {{QStringLiteral("befehl"), QStringLiteral("box")}},
                [](const QJsonObject& a) { return a.value(QStringLiteral("da")).toBool(); }, 4000);
            if (!meldung.value(QStringLiteral("da")).toBool()) break;
            meldungen << meldung.value(QStringLiteral("text")).toString();
            if (QString f = muss(QStringLiteral("box"),
                                 {{QStringLiteral("knopf"), meldung.value(QStringLiteral("knoepfe")).toArray().first().toString()}});
                !f.isEmpty())
                return f;
        }
        if (QString f = wasser_menues_da(meldungen.join(QStringLiteral(" | "))); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("200_wasser_sektor")); !f.isEmpty()) return f;

        const QString dialog = QStringLiteral("CWasserEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = datenbankseite_verbinden(dialog, QStringLiteral("Datenbank"), QStringLiteral("wasser.sqlite"),
                                                 QStringLiteral("201_wasser_datenbank"));
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("buttonOk")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften Wasser"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = wasser_menues_da(QString()); !f.isEmpty()) return f;
        return bild(QStringLiteral("202_wasser_hauptfenster"));
    }

    // A network and a fault of it come in through the sector's two exchange
    // imports ("Datei/Datentransfer/Importieren"), which store them in the
    // water database; "Datenabgleich" drops everything in memory and reads
    // the database again, and both stand in the data tree afterwards.
    QString wasser_import()
    {
        befehl(QStringLiteral("verwirf"));
        const QString kopf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<WASSER_Daten>\r\n"
                                            "  <Version>WASSER-2012-01-ZEL</Version>\r\n");
        const QString schluessel = QStringLiteral("      <Netzbetreibernummer>0021</Netzbetreibernummer>\r\n"
                                                  "      <Netznummer>WA01</Netznummer>\r\n"
                                                  "      <Druckstufe>0</Druckstufe>\r\n");
        const QString netz = kopf + QStringLiteral("  <Netzdaten>\r\n    <Netz>\r\n      <Allgemeine_Angaben>\r\n"
                                                   "      <erfassungsjahr>2025</erfassungsjahr>\r\n") +
                             schluessel +
                             QStringLiteral("      <s_netzname>Ortsnetz Velmhausen</s_netzname>\r\n"
                                            "      </Allgemeine_Angaben>\r\n    </Netz>\r\n  </Netzdaten>\r\n</WASSER_Daten>\r\n");
        const QString stoerung = kopf + QStringLiteral("  <Stoerungsdaten>\r\n    <WasserStoerung>\r\n      <Allgemeine_Angaben>\r\n"
                                                       "      <i_jahr>2025</i_jahr>\r\n") +
                                 schluessel +
                                 QStringLiteral("      <s_nummer>00017</s_nummer>\r\n      </Allgemeine_Angaben>\r\n"
                                                "      <Daten>\r\n        <v_meld_zeit>14.03.2025 08:30:00</v_meld_zeit>\r\n      </Daten>\r\n"
                                                "      <Schaeden>\r\n      </Schaeden>\r\n"
                                                "      <Versorgungsstufen>\r\n      </Versorgungsstufen>\r\n"
                                                "    </WasserStoerung>\r\n  </Stoerungsdaten>\r\n</WASSER_Daten>\r\n");
        const QString netzdatei = fverz.qpfad(QStringLiteral("wasser_netz.xml"));
        const QString stoerungsdatei = fverz.qpfad(QStringLiteral("wasser_stoerung.xml"));
        orvesta::test::schreibe_datei(netzdatei.toStdString(), netz.toStdString());
        orvesta::test::schreibe_datei(stoerungsdatei.toStdString(), stoerung.toStdString());
        const QString job = QStringLiteral("CWasserImportThread");
        QString log;
        if (QString f = importiere(QStringLiteral("Datei/Datentransfer/Importieren/Netz ZEL Format"), netzdatei,
                                   QStringLiteral("203_wasser_netzimport"), &log, job);
            !f.isEmpty())
            return QStringLiteral("Wasser-Netzimport: %1").arg(f);
        if (QString f = importiere(QStringLiteral("Datei/Datentransfer/Importieren/Störungen ZEL Format"), stoerungsdatei,
                                   QStringLiteral("204_wasser_stoerungsimport"), &log, job);
            !f.isEmpty())
            return QStringLiteral("Wasser-Störungsimport: %1").arg(f);

        if (QString f = menue(QStringLiteral("Datei/Datenabgleich")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Wasser-Datenabgleich"), 1500); !f.isEmpty()) return f;
        const QJsonObject frei = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("fenster")}},
            [](const QJsonObject& a) { return a.value(QStringLiteral("modal")).toString().isEmpty(); }, 30000);
        if (!frei.value(QStringLiteral("modal")).toString().isEmpty())
            return QStringLiteral("nach dem Datenabgleich bleibt %1 offen").arg(frei.value(QStringLiteral("modal")).toString());

        // Both read back from the database stand in their trees (the network
        // under its name).
        const struct {
            const char* reiter;
            const char* text;
            const char* bildname;
        } baeume[] = {{"Netze", "Ortsnetz Velmhausen", "205_wasser_netzbaum"}, {"Störungen", "00017", "206_wasser_stoerungsbaum"}};
        for (const auto& b : baeume) {
            if (QString f = muss(QStringLiteral("reiter"), {{QStringLiteral("fenster"), HAUPT},
                                                           {QStringLiteral("klasse"), QStringLiteral("QTabWidget")},
                                                           {QStringLiteral("in_klasse"), QStringLiteral("CWasserDockAuswahl")},
                                                           {QStringLiteral("text"), QString::fromUtf8(b.reiter)}});
                !f.isEmpty())
                return f;
            const QJsonObject zeile{{QStringLiteral("befehl"), QStringLiteral("zeile")}, {QStringLiteral("fenster"), HAUPT},
                                    {QStringLiteral("klasse"), QStringLiteral("CWasserKomponentenbaum")},
                                    {QStringLiteral("text"), QString::fromUtf8(b.text)}, {QStringLiteral("anfang"), true}};
            const QJsonObject a = fklient.warte(zeile, [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 20000);
            if (QString f = bild(QString::fromUtf8(b.bildname)); !f.isEmpty()) return f;
            if (!a.value(QStringLiteral("ok")).toBool()) {
                QJsonObject t = zeile;
                t.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
                return QStringLiteral("Wasser-Baum %1: %2; Zeilen: %3; Protokoll: %4")
                    .arg(QString::fromUtf8(b.reiter), fehler_von(a),
                         QString::fromUtf8(QJsonDocument(fklient.befehl(t)).toJson(QJsonDocument::Compact)), log);
            }
        }
        return QString();
    }

    QString wasser_menues_da(const QString& meldungen)
    {
        const QJsonArray eintraege = befehl(QStringLiteral("menues")).value(QStringLiteral("eintraege")).toArray();
        QStringList pfade;
        for (const QJsonValue& e : eintraege) pfade << e.toString();
        for (const char* pfad : {"Wasser Netze/Neuer Netzdatensatz", "Wasser Störungen/Neue Störung",
                                 "Wasser Auswertung/Auswertungen", "Datei/Datenabgleich"})
            if (!pfade.contains(QString::fromUtf8(pfad)))
                return QStringLiteral("Wasser ohne '%1'; Meldungen: %2").arg(QString::fromUtf8(pfad), meldungen);
        return QString();
    }

    QString fernwaerme_menues_da(const QString& meldungen)
    {
        const QJsonArray eintraege = befehl(QStringLiteral("menues")).value(QStringLiteral("eintraege")).toArray();
        QStringList pfade;
        for (const QJsonValue& e : eintraege) pfade << e.toString();
        for (const char* pfad : {"Fernwärme Netze/Neuer Netzdatensatz", "Fernwärme Störungen/Neue Störung",
                                 "Fernwärme Auswertung/Auswertungen", "Datei/Datenabgleich"})
            if (!pfade.contains(QString::fromUtf8(pfad)))
                return QStringLiteral("Fernwärme ohne '%1'; Meldungen: %2").arg(QString::fromUtf8(pfad), meldungen);
        return QString();
    }

    QString abwasser_menues_da(const QString& meldungen)
    {
        const QJsonArray eintraege = befehl(QStringLiteral("menues")).value(QStringLiteral("eintraege")).toArray();
        QStringList pfade;
        for (const QJsonValue& e : eintraege) pfade << e.toString();
        for (const char* pfad : {"Abwasser Netze/Neuer Netzdatensatz", "Abwasser Störungen/Neue Störung",
                                 "Abwasser Auswertung/Auswertungen", "Datei/Datenabgleich"})
            if (!pfade.contains(QString::fromUtf8(pfad)))
                return QStringLiteral("Abwasser ohne '%1'; Meldungen: %2").arg(QString::fromUtf8(pfad), meldungen);
        return QString();
    }

    // ---- the gas net and the gas fault of the year

    static QJsonObject gas_netzform()
    {
        return {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CGasNetzErfassungWidget")}};
    }
    static QJsonObject gas_stoerungsform()
    {
        return {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CGasStoerungErfassungWidget")}};
    }

    // A tab of the open gas form.
    QString gas_reiter(const QString& text)
    {
        return muss(QStringLiteral("reiter"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("ftabWidget")},
                                               {QStringLiteral("text"), text}});
    }

    // "Prüfbericht" of a gas form: the report window that comes up where a
    // rule fails is pictured and closed again, without a message box.
    QString gas_pruefen(const QString& bildname)
    {
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("fpruefButton")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Prüfbericht"), 1500); !f.isEmpty()) return f;
        if (QString f = bild(bildname); !f.isEmpty()) return f;
        const QJsonObject a = befehl(QStringLiteral("fenster"));
        for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray()) {
            const QJsonObject o = f.toObject();
            if (o.value(QStringLiteral("klasse")).toString() == HAUPT || o.value(QStringLiteral("titel")).toString().isEmpty()) continue;
            if (QString fehler = muss(QStringLiteral("schliesse"), {{QStringLiteral("fenster"), o.value(QStringLiteral("titel")).toString()},
                                                                   {QStringLiteral("name"), o.value(QStringLiteral("name")).toString()}});
                !fehler.isEmpty())
                return fehler;
        }
        return QString();
    }

    // "Gas Netze/Neuer Netzdatensatz": year, operator, pressure stage and
    // number in the dialog; the net form opens under the write permission,
    // its name, the general data and the house connections are typed in,
    // checked, and clearing the write permission saves it.
    QString gas_netz_anlegen()
    {
        using G = SGasJahresdaten;
        const QString dialog = QStringLiteral("NeuesGasNetz");
        if (QString f = menue(QStringLiteral("Gas Netze/Neuer Netzdatensatz")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("vNNjahr"), {{QStringLiteral("text"), QString::number(G::jahr)}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("waehle"), QStringLiteral("cNNevu"), {{QStringLiteral("text"), G::betreiber}}); !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("kurzmenue"), QStringLiteral("cDruckAuswahl"), {{QStringLiteral("pfad"), G::druckstufe}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("vNNnetzid"), {{QStringLiteral("text"), G::netznummer}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("100_gas_neues_netz")); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Neues Gas-Netz")); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_netzform()); !f.isEmpty()) return f;

        if (!befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fschreiberCheck")}})
                 .value(QStringLiteral("haken"))
                 .toBool())
            if (QString f = schreibberechtigung(true); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fnameEdit"), G::netzname); !f.isEmpty()) return f;
        if (QString f = gas_reiter(QStringLiteral("Allgemein")); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fAnzahlLVEdit"), G::letztverbraucher); !f.isEmpty())
            return f;
        if (QString f = bild_von(gas_netzform(), QStringLiteral("101_gas_netz_allgemein")); !f.isEmpty()) return f;
        if (QString f = gas_reiter(QStringLiteral("Hausanschlüsse")); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fDNSummeA"), G::hausanschluesse); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_netzform(), QStringLiteral("102_gas_netz_hausanschluesse")); !f.isEmpty()) return f;
        if (QString f = gas_pruefen(QStringLiteral("103_gas_netz_geprueft")); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false); !f.isEmpty()) return f;
        return schliesse_formular(gas_netzform());
    }

    // "Gas Störungen/Neue Störung" for the net just made and a fault number;
    // the fault form opens in editing, takes what its fields allow (BNetzA
    // relevance, the remark), is checked and saved.
    QString gas_stoerung_anlegen()
    {
        using G = SGasJahresdaten;
        // Faults of a net, no messages first: "Keine Erfassung von Meldungen,
        // nur Störungen" in the gas settings.
        const QString einstellungen = QStringLiteral("CGasEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(einstellungen); !f.isEmpty()) return f;
        if (QString f = im_dialog(einstellungen, QStringLiteral("klicke"), QStringLiteral("radioMeldungenNein")); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("104_gas_nur_stoerungen")); !f.isEmpty()) return f;
        if (QString f = im_dialog(einstellungen, QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften Gas"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(einstellungen); !f.isEmpty()) return f;

        const QString dialog = QStringLiteral("NeueGasStoerung");
        if (QString f = menue(QStringLiteral("Gas Störungen/Neue Störung")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        // Year and operator as the net was made; the net chosen from its list.
        const std::pair<QString, QString> auswahl[] = {
            {QStringLiteral("fjahrCombo"), QString::number(G::jahr)},
            {QStringLiteral("fnbCombo"), G::betreiber},
            {QStringLiteral("fnetzCombo"), G::netznummer},
        };
        for (const auto& [feld, wert] : auswahl) {
            const QJsonObject da = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), feld}});
            if (!da.value(QStringLiteral("sichtbar")).toBool()) return QStringLiteral("Neue Störung ohne sichtbares %1").arg(feld);
            if (da.value(QStringLiteral("text")).toString().startsWith(wert)) continue;
            if (QString f = im_dialog(dialog, QStringLiteral("waehle"), feld, {{QStringLiteral("text"), wert}}); !f.isEmpty()) return f;
        }
        if (const QString netz = lies_text({{QStringLiteral("fenster"), dialog}}, QStringLiteral("fnetzCombo")); !netz.endsWith(G::netzname))
            return QStringLiteral("Neue Störung bietet das Netz '%1'").arg(netz);
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("fstoerungsnr"), {{QStringLiteral("text"), G::stoerungsnummer}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("105_gas_neue_stoerung")); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Neue Störung")); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_stoerungsform()); !f.isEmpty()) return f;

        const QString schreiben = QStringLiteral("fschreiberCheck");
        if (!befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), schreiben}})
                 .value(QStringLiteral("haken"))
                 .toBool())
            if (QString f = schreibberechtigung(true, schreiben); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("haken"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fBNArelevantCheck")},
                                                       {QStringLiteral("an"), true}});
            !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("BNetzA relevant"), 1000); !f.isEmpty()) return f;
        if (QString f = gas_reiter(QStringLiteral("Bemerkungen")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("setze_text"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTextEdit")},
                                                            {QStringLiteral("in_klasse"), QStringLiteral("CGasStoerungErfassungWidget")},
                                                            {QStringLiteral("text"), G::bemerkung}});
            !f.isEmpty())
            return f;
        if (QString f = bild_von(gas_stoerungsform(), QStringLiteral("106_gas_stoerung")); !f.isEmpty()) return f;
        // The fault's check report only where its rules are there; the traffic light shows either way.
        if (befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fpruefButton")}})
                .value(QStringLiteral("aktiv"))
                .toBool())
            if (QString f = gas_pruefen(QStringLiteral("107_gas_stoerung_geprueft")); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false, schreiben); !f.isEmpty()) return f;
        return schliesse_formular(gas_stoerungsform());
    }

    // A double click on the row of the gas data tree's tab that begins with the text.
    QString gas_oeffne_aus_baum(const QString& reiter, const QString& text)
    {
        return oeffne_aus_baum(reiter, text, QString(),
                               {{QStringLiteral("klasse"), QStringLiteral("QTabWidget")}, {QStringLiteral("in_klasse"), QStringLiteral("CGasDockAuswahl")}},
                               QStringLiteral("CGasKomponentenbaum"));
    }

    // "Datei/Datenabgleich": the gas database read in again, no dialog left.
    QString gas_datenabgleich()
    {
        if (QString f = menue(QStringLiteral("Datei/Datenabgleich")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Datenabgleich")); !f.isEmpty()) return f;
        const QJsonObject frei = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("fenster")}},
            [](const QJsonObject& a) { return a.value(QStringLiteral("modal")).toString().isEmpty(); }, 20000);
        if (!frei.value(QStringLiteral("modal")).toString().isEmpty())
            return QStringLiteral("nach dem Datenabgleich bleibt %1 offen").arg(frei.value(QStringLiteral("modal")).toString());
        return QString();
    }

    // "Datei/Datenabgleich" reads the gas database in again; the net and the
    // fault, reopened from the data tree, show what was typed.
    QString gas_wieder_oeffnen()
    {
        using G = SGasJahresdaten;
        if (QString f = gas_datenabgleich(); !f.isEmpty()) return f;

        if (QString f = gas_oeffne_aus_baum(QStringLiteral("Netze"), G::netznummer); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_netzform()); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_netzform(), QStringLiteral("108_gas_netz_wieder_geoeffnet")); !f.isEmpty()) return f;
        const std::pair<QString, QString> netzfelder[] = {
            {QStringLiteral("fnameEdit"), G::netzname},
            {QStringLiteral("fAnzahlLVEdit"), G::letztverbraucher},
            {QStringLiteral("fDNSummeA"), G::hausanschluesse},
        };
        for (const auto& [feld, wert] : netzfelder)
            if (const QString da = lies_text(gas_netzform(), feld); da != wert)
                return QStringLiteral("wieder geöffnetes Gasnetz: %1 = '%2' statt '%3'").arg(feld, da, wert);
        if (QString f = schliesse_formular(gas_netzform()); !f.isEmpty()) return f;

        if (QString f = gas_oeffne_aus_baum(QStringLiteral("Störungen"), G::stoerungsnummer); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_stoerungsform()); !f.isEmpty()) return f;
        if (QString f = gas_reiter(QStringLiteral("Bemerkungen")); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_stoerungsform(), QStringLiteral("109_gas_stoerung_wieder_geoeffnet")); !f.isEmpty()) return f;
        const QString bemerkung = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTextEdit")},
                                                                 {QStringLiteral("in_klasse"), QStringLiteral("CGasStoerungErfassungWidget")}})
                                      .value(QStringLiteral("text"))
                                      .toString();
        if (bemerkung != G::bemerkung) return QStringLiteral("wieder geöffnete Gasstörung: Bemerkung '%1' statt '%2'").arg(bemerkung, G::bemerkung);
        if (!befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fBNArelevantCheck")}})
                 .value(QStringLiteral("haken"))
                 .toBool())
            return QStringLiteral("wieder geöffnete Gasstörung nicht BNetzA-relevant");
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("fnr"), G::stoerungsnummer},
                                         {QStringLiteral("fnetznmrLabel"), G::netznummer},
                                         {QStringLiteral("fjahr"), QString::number(G::jahr)}})
            if (const QString da = lies_text(gas_stoerungsform(), feld); da != wert)
                return QStringLiteral("wieder geöffnete Gasstörung: %1 = '%2' statt '%3'").arg(feld, da, wert);
        return schliesse_formular(gas_stoerungsform());
    }

    // The fault's pages: the fault reopened from the tree shows its event,
    // forwarding and interruption tabs among the others; each tab is
    // pictured, the call's arrival and the caller are entered on the event
    // page and the BNetzA data on theirs, saved, and found again after the
    // form was closed and reopened.
    QString gas_stoerungsseiten()
    {
        using G = SGasJahresdaten;
        // Messages and damages recorded again: the form then has its event,
        // forwarding and damage pages.
        const QString einstellungen = QStringLiteral("CGasEinstellungen");
        if (QString f = menue(QStringLiteral("Datei/Eigenschaften")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(einstellungen); !f.isEmpty()) return f;
        for (const QString& knopf : {QStringLiteral("radioMeldungenJa"), QStringLiteral("radioSchadenserfassung1"), QStringLiteral("buttonOk")})
            if (QString f = im_dialog(einstellungen, QStringLiteral("klicke"), knopf); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Eigenschaften Gas"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(einstellungen); !f.isEmpty()) return f;

        if (QString f = gas_oeffne_aus_baum(QStringLiteral("Störungen"), G::stoerungsnummer); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_stoerungsform()); !f.isEmpty()) return f;
        const QString schreiben = QStringLiteral("fschreiberCheck");
        if (!befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), schreiben}})
                 .value(QStringLiteral("haken"))
                 .toBool())
            if (QString f = schreibberechtigung(true, schreiben); !f.isEmpty()) return f;
        QStringList reiter;
        for (const QJsonValue& r : befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("ftabWidget")}})
                                       .value(QStringLiteral("reiter"))
                                       .toArray())
            reiter << r.toString();
        for (const QString& noetig : {QStringLiteral("Ereignis"), QStringLiteral("Weiterleitung"), QStringLiteral("Schäden")})
            if (!reiter.contains(noetig)) return QStringLiteral("Gasstörung ohne Reiter '%1' (%2)").arg(noetig, reiter.join(QStringLiteral(", ")));
        if (!reiter.contains(QStringLiteral("BNA-Daten")) && !reiter.contains(QStringLiteral("Versorgungsunterbrechungen")))
            return QStringLiteral("Gasstörung ohne Reiter der Versorgungsunterbrechungen (%1)").arg(reiter.join(QStringLiteral(", ")));
        for (int i = 0; i < reiter.size(); ++i) {
            if (QString f = gas_reiter(reiter[i]); !f.isEmpty()) return f;
            if (QString f = ohne_meldung(QStringLiteral("Reiter %1").arg(reiter[i]), 500); !f.isEmpty()) return f;
            if (QString f = bild_von(gas_stoerungsform(), QStringLiteral("%1_gas_seite_%2").arg(110 + i).arg(i)); !f.isEmpty()) return f;
        }
        if (QString f = gas_reiter(QStringLiteral("Ereignis")); !f.isEmpty()) return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("fMeldungszeitpunkt2"), G::eingang},
                                         {QStringLiteral("fMName"), G::anrufer},
                                         {QStringLiteral("fMTelefon"), G::telefon}})
            if (QString f = im_hauptfenster(QStringLiteral("setze_text"), feld, wert); !f.isEmpty()) return f;
        if (QString f = gas_bna_daten(reiter); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false, schreiben); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(gas_stoerungsform()); !f.isEmpty()) return f;

        if (QString f = gas_oeffne_aus_baum(QStringLiteral("Störungen"), G::stoerungsnummer); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_stoerungsform()); !f.isEmpty()) return f;
        if (QString f = gas_reiter(QStringLiteral("Ereignis")); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_stoerungsform(), QStringLiteral("129_gas_ereignis_wieder_geoeffnet")); !f.isEmpty()) return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("fMeldungszeitpunkt2"), G::eingang},
                                         {QStringLiteral("fMName"), G::anrufer},
                                         {QStringLiteral("fMTelefon"), G::telefon}})
            if (const QString da = lies_text(gas_stoerungsform(), feld); da != wert)
                return QStringLiteral("wieder geöffnete Gasstörung: %1 = '%2' statt '%3'").arg(feld, da, wert);
        // The cause and the stage are back as well.
        if (QString f = gas_reiter(bna_reiter(reiter)); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_stoerungsform(), QStringLiteral("129b_gas_bna_daten_wieder_geoeffnet")); !f.isEmpty()) return f;
        if (QString f = gas_stufe_in_tabelle(); !f.isEmpty()) return QStringLiteral("wieder geöffnete Gasstörung: ") + f;
        const QString anlass = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("in"), QStringLiteral("fanlassAuswahl")},
                                                              {QStringLiteral("name"), QStringLiteral("flineEdit")}})
                                   .value(QStringLiteral("text"))
                                   .toString();
        if (!G::anlass.endsWith(QStringLiteral("(%1)").arg(anlass.trimmed())) && !G::anlass.startsWith(anlass.trimmed() + QLatin1Char(' ')))
            return QStringLiteral("wieder geöffnete Gasstörung: Störungsanlass '%1' statt '%2'").arg(anlass, G::anlass);
        return schliesse_formular(gas_stoerungsform());
    }

    // The stage's row in the fault's table of stages: begin, end (the
    // table's model holds them as date and time) and final customers.
    QString gas_stufe_in_tabelle()
    {
        using G = SGasJahresdaten;
        const auto kurz = [](const QString& t) { return QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy hh:mm")).toString(Qt::ISODateWithMs); };
        const QJsonObject tabelle = befehl(QStringLiteral("tabelle"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTableView")},
                                                                      {QStringLiteral("in_klasse"), QStringLiteral("CGasUnterbrechContainerWidget")}});
        const QJsonArray zeilen = tabelle.value(QStringLiteral("zeilen")).toArray();
        const QStringList zeile = zeilen.isEmpty() ? QStringList() : zeilen.first().toVariant().toStringList();
        if (zeilen.size() != 1 || !zeile.contains(kurz(G::vu_beginn)) || !zeile.contains(kurz(G::vu_ende)) || !zeile.contains(G::vu_letztverbraucher))
            return QStringLiteral("Versorgungsstufen: %1").arg(QString::fromUtf8(QJsonDocument(tabelle).toJson(QJsonDocument::Compact)));
        return QString();
    }

    // The page of the fault's supply interruptions (its BNetzA data from the G 410 (A) scheme on).
    static QString bna_reiter(const QStringList& reiter)
    {
        return reiter.contains(QStringLiteral("BNA-Daten")) ? QStringLiteral("BNA-Daten") : QStringLiteral("Versorgungsunterbrechungen");
    }

    // The fault's begin in the report year ("Störungsbeginn" on the page of
    // the kind of message); on the BNetzA page the user chooses the cause
    // from its menu and adds a supply stage ("Neue Versorgungsstufe"): its
    // begin, end and final customers typed into the stage's row.
    QString gas_bna_daten(const QStringList& reiter)
    {
        using G = SGasJahresdaten;
        if (QString f = gas_reiter(QStringLiteral("Art der Meldung")); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("ftimeEdit2"), G::beginn); !f.isEmpty()) return f;
        if (const QString da = lies_text(gas_stoerungsform(), QStringLiteral("ftimeEdit2")); da != G::beginn)
            return QStringLiteral("Störungsbeginn '%1' statt '%2'").arg(da, G::beginn);
        if (QString f = gas_reiter(bna_reiter(reiter)); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("kurzmenue"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fanlassAuswahl")},
                                                           {QStringLiteral("pfad"), G::anlass}});
            !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Störungsanlass"), 500); !f.isEmpty()) return f;
        // The stage in its own dialog (the page lists the stages in a table).
        const QString einzel = QStringLiteral("CGasUnterbr_Einzel");
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("neuVersorgButton")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(einzel, 10000); !f.isEmpty()) return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("fbeginDatumEdit2"), G::vu_beginn},
                                         {QStringLiteral("fendeDatumEdit2"), G::vu_ende},
                                         {QStringLiteral("funtrLVlineEdit"), G::vu_letztverbraucher}}) {
            if (QString f = im_dialog(einzel, QStringLiteral("setze_text"), feld, {{QStringLiteral("text"), wert}}); !f.isEmpty()) return f;
            if (QString f = ohne_meldung(QStringLiteral("Versorgungsstufe, %1").arg(feld), 300); !f.isEmpty()) return f;
            if (const QString da = lies_text({{QStringLiteral("fenster"), einzel}}, feld); da != wert)
                return QStringLiteral("Versorgungsstufe: %1 = '%2' statt '%3'").arg(feld, da, wert);
        }
        if (QString f = bild(QStringLiteral("127_gas_versorgungsstufe")); !f.isEmpty()) return f;
        if (QString f = im_dialog(einzel, QStringLiteral("klicke"), QStringLiteral("buttonCancel")); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(einzel); !f.isEmpty()) return f;
        if (QString f = gas_stufe_in_tabelle(); !f.isEmpty()) return f;
        return bild_von(gas_stoerungsform(), QStringLiteral("128_gas_bna_daten"));
    }

    // "Gas Auswertung/Auswertungen": the gas evaluation window; the fault
    // list and the network evaluation are computed in the desktop and show
    // the year's fault and network.
    QString gas_auswertungen()
    {
        using G = SGasJahresdaten;
        const QJsonObject fenster{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CGasAuswertungPresentation")}};
        if (QString f = formular_oeffnen(QStringLiteral("Gas Auswertung/Auswertungen"), fenster); !f.isEmpty()) return f;
        const auto im_fenster = [](const char* name) {
            return QJsonObject{{QStringLiteral("fenster"), HAUPT},
                               {QStringLiteral("name"), QLatin1String(name)},
                               {QStringLiteral("in_klasse"), QStringLiteral("CGasAuswertungPresentation")}};
        };
        // The network's row in the net evaluation, the fault's in the fault list.
        const std::tuple<QString, QString, QString> auswertungen[] = {
            {QStringLiteral("Störungsliste"), G::stoerungsnummer, QString()},
            {QStringLiteral("Netz"), G::betreiber, G::stoerungsnummer},
        };
        int nummer = 130;
        for (const auto& [auswertung, text, ohne] : auswertungen) {
            QJsonObject wahl = im_fenster("fauswertungCombo");
            wahl.insert(QStringLiteral("text"), auswertung);
            if (QString f = muss(QStringLiteral("waehle"), wahl); !f.isEmpty()) return f;
            // The pressure stage in gas words.
            static const QStringList gasstufen{QStringLiteral("<= 0.025"), QStringLiteral("> 0.025 <= 0.1"), QStringLiteral("> 0.1 <= 1"),
                                               QStringLiteral("> 1 <= 5"),  QStringLiteral("> 5 <= 16"),      QStringLiteral("gr. 16"),
                                               QStringLiteral("<= 5"),      QStringLiteral("ND"),             QStringLiteral("MD"),
                                               QStringLiteral("HD"),        QStringLiteral("Alle")};
            QJsonObject druck = im_fenster("fspgCombo");
            druck.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
            if (const QString stufe = fklient.warte(druck, [](const QJsonObject&) { return true; }, 1000).value(QStringLiteral("text")).toString();
                !gasstufen.contains(stufe))
                return QStringLiteral("Gas-Auswertung %1: Druckstufe '%2' ist keine der Gasdruckstufen").arg(auswertung, stufe);
            if (QString f = muss(QStringLiteral("klicke"), im_fenster("frefreshButton")); !f.isEmpty()) return f;
            const auto gerechnet = [](const QJsonObject& k) {
                return !k.value(QStringLiteral("text")).toString().contains(QLatin1String("Abbruch"));
            };
            QJsonObject knopf = im_fenster("frefreshButton");
            knopf.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
            if (!gerechnet(fklient.warte(knopf, gerechnet, 30000))) return QStringLiteral("Gas-Auswertung %1 rechnet nach 30 s noch").arg(auswertung);
            const auto enthaelt = [](const QJsonObject& t, const QString& gesucht) {
                for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray())
                    for (const QString& zelle : z.toVariant().toStringList())
                        if (zelle.trimmed() == gesucht) return true;
                return false;
            };
            const auto mit_text = [&, text = text, ohne = ohne](const QJsonObject& t) {
                return enthaelt(t, text) && (ohne.isEmpty() || !enthaelt(t, ohne));
            };
            QJsonObject tabelle = im_fenster("ftabelle");
            tabelle.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
            const QJsonObject zeilen = fklient.warte(tabelle, mit_text, 30000);
            if (QString f = bild_von(fenster, QStringLiteral("%1_gas_auswertung_%2").arg(nummer++).arg(auswertung == QLatin1String("Netz") ? QStringLiteral("netz") : QStringLiteral("stoerungsliste")));
                !f.isEmpty())
                return f;
            if (!mit_text(zeilen))
                return QStringLiteral("Gas-Auswertung %1 ohne '%2': %3").arg(auswertung, text, QString::fromUtf8(QJsonDocument(zeilen).toJson(QJsonDocument::Compact)));
            if (QString f = ohne_meldung(QStringLiteral("Gas-Auswertung %1").arg(auswertung), 500); !f.isEmpty()) return f;
        }
        return schliesse_formular(fenster);
    }

    // A command in a dialog on its element of that name.
    QString im_dialog(const QString& dialog, const QString& befehlsname, const QString& name, QJsonObject b = {})
    {
        b.insert(QStringLiteral("fenster"), dialog);
        b.insert(QStringLiteral("name"), name);
        return muss(befehlsname, b);
    }

    // "Mengengerüst/Mengengerüst": in the quantity list "+" opens the
    // new-object dialog; the object's key from its menus, the operator from
    // its list, the construction year and the number; "Ok" stores it.
    QString mengenobjekt_anlegen()
    {
        const QJsonObject liste{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeMengeObject")}};
        if (QString f = formular_oeffnen(QStringLiteral("Mengengerüst/Mengengerüst"), liste); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("addButton")); !f.isEmpty()) return f;
        const QString dialog = QStringLiteral("CNewMengeObject");
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = netzbetreiber_waehlen(dialog); !f.isEmpty()) return f;
        if (QString f = schluessel_waehlen(dialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("berichtsjahrspinBox"),
                                  {{QStringLiteral("text"), QString::number(SJahresdaten::jahr)}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("baujahrspinBox"), {{QStringLiteral("text"), SAsset::baujahr}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("laengeSpinBox"), {{QStringLiteral("text"), SAsset::laenge}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("93_neues_mengenobjekt")); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty())
            return f + QStringLiteral(" (") + lies_text({{QStringLiteral("fenster"), dialog}}, QStringLiteral("statuslabel")) + QLatin1Char(')');
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_zeile({{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("liste")}}, SAsset::komponente, QStringLiteral("94_mengengeruest_mit_objekt"), QStringLiteral("Mengengerüst ohne das neue Objekt"));
            !f.isEmpty())
            return f;
        return schliesse_formular(liste);
    }

    // A form of the main window through its menu command: no message, the form there.
    QString formular_oeffnen(const QString& menuepfad, const QJsonObject& form)
    {
        if (QString f = menue(menuepfad); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(menuepfad.section(QLatin1Char('/'), -1), 1500); !f.isEmpty()) return f;
        return warte_auf_element(form);
    }

    // Waits until a row of the table holds the text; a picture of it then.
    QString warte_auf_zeile(QJsonObject tabelle, const QString& text, const QString& bildname, const QString& was)
    {
        tabelle.insert(QStringLiteral("befehl"), QStringLiteral("tabelle"));
        const auto mit_text = [&text](const QJsonObject& t) {
            for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray())
                if (z.toVariant().toStringList().contains(text)) return true;
            return false;
        };
        const QJsonObject zeilen = fklient.warte(tabelle, mit_text, 15000);
        if (QString f = bild(bildname); !f.isEmpty()) return f;
        if (!mit_text(zeilen)) return QStringLiteral("%1: %2").arg(was, QString::fromUtf8(QJsonDocument(zeilen).toJson(QJsonDocument::Compact)));
        return {};
    }

    // "Auswahl NB" of a dialog's filter: the operator of the year from the list.
    QString netzbetreiber_waehlen(const QString& dialog)
    {
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("fnbButton")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CAuswahl_mitFilter")); !f.isEmpty()) return f;
        if (QString f = im_dialog(QStringLiteral("CAuswahl_mitFilter"), QStringLiteral("zeile"), QStringLiteral("tabelle"),
                                  {{QStringLiteral("text"), SJahresdaten::evunummer}});
            !f.isEmpty())
            return f;
        return ohne_fenster(QStringLiteral("CAuswahl_mitFilter"));
    }

    // The key of the object of the year in a dialog's filter: voltage group,
    // kind, component and construction type from their menus.
    QString schluessel_waehlen(const QString& dialog)
    {
        const std::pair<QString, QString> menues[] = {
            {QStringLiteral("cSPGAuswahl"), SJahresdaten::spannungsgruppe},
            {QStringLiteral("cObjectauswahl"), SAsset::objekttyp},
            {QStringLiteral("cKomponenteAuswahl"), SAsset::komponente},
            {QStringLiteral("ctyp1auswahl"), SAsset::typ},
        };
        for (const auto& [name, eintrag] : menues) {
            // Each choice fills the next menu.
            const QJsonObject a = fklient.warte(
                {{QStringLiteral("befehl"), QStringLiteral("kurzmenue")}, {QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), name},
                 {QStringLiteral("pfad"), eintrag}},
                [](const QJsonObject& a) { return a.value(QStringLiteral("ok")).toBool(); }, 5000);
            if (!a.value(QStringLiteral("ok")).toBool()) return QStringLiteral("kurzmenue: ") + fehler_von(a);
        }
        return {};
    }

    // "Modelle/Alterungsmodelle": "+" opens the new-model dialog.
    QString alterungsmodell_anlegen()
    {
        const QJsonObject liste{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeAlterungsModelle")}};
        if (QString f = formular_oeffnen(QStringLiteral("Modelle/Alterungsmodelle"), liste); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("95_alterungsmodelle")); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("addButton")); !f.isEmpty()) return f;
        const QString dialog = QStringLiteral("CNewAlterungsModellDlg");
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        // The model of the operator of the year, whose objects choose it.
        if (QString f = netzbetreiber_waehlen(dialog); !f.isEmpty()) return f;
        if (QString f = schluessel_waehlen(dialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("kurzmenue"), QStringLiteral("cstoerungauswahl"), {{QStringLiteral("pfad"), SAsset::stoerung}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("nameEdit"), {{QStringLiteral("text"), SAsset::kurzname}});
            !f.isEmpty())
            return f;
        // The curve from a file: age ; lower bound ; rate ; upper bound.
        const QString kurve = fverz.qpfad(QStringLiteral("jahr_alterungskurve.csv"));
        orvesta::test::schreibe_datei(kurve.toStdString(),
                                      "Alter;untere Grenze;Rate;obere Grenze\n0;0,001;0,002;0,003\n20;0,004;0,006;0,008\n"
                                      "40;0,01;0,015;0,02\n60;0,03;0,04;0,05\n");
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("ButtonImport")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("QFileDialog"), 20000); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("dateiwahl"), {{QStringLiteral("datei"), kurve}}); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(QStringLiteral("QFileDialog")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Import der Alterungskurve"), 1000); !f.isEmpty()) return f;
        // The import names the model after its file; the user's name goes after it.
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("nameBezeichnung"), {{QStringLiteral("text"), SAsset::modellname}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("96_neues_alterungsmodell")); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty())
            return f + QStringLiteral(" (") + lies_text({{QStringLiteral("fenster"), dialog}}, QStringLiteral("statuslabel")) + QLatin1Char(')');
        if (QString f = ohne_meldung(QStringLiteral("Neues Alterungsmodell"), 1000); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_zeile({{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("fenster"), HAUPT},
                                {QStringLiteral("klasse"), QStringLiteral("QTableWidget")}, {QStringLiteral("in_klasse"), QStringLiteral("CListeAlterungsModelle")}}, SAsset::modellname, QStringLiteral("97_alterungsmodelle_mit_modell"), QStringLiteral("Alterungsmodelle ohne das neue"));
            !f.isEmpty())
            return f;
        return schliesse_formular(liste);
    }

    // "Simulation/Simulationen": "Szenario laden" shows the scenario list,
    // whose "+" opens the new-scenario dialog: the name, the operator, the
    // year and all its objects; the new scenario is taken over into the form.
    QString szenario_anlegen()
    {
        const QJsonObject form{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeSimulationsModelle")}};
        if (QString f = formular_oeffnen(QStringLiteral("Simulation/Simulationen"), form); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("pushLaden")); !f.isEmpty()) return f;
        const QString auswahl = QStringLiteral("Szenario auswählen");
        if (QString f = warte_auf_fenster(auswahl); !f.isEmpty()) return f;
        const QJsonObject liste{{QStringLiteral("fenster"), auswahl}};
        if (QString f = im_dialog(auswahl, QStringLiteral("klicke"), QStringLiteral("addButton")); !f.isEmpty()) return f;
        const QString dialog = QStringLiteral("CNeuScenario");
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("setze_text"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("klasse"), QStringLiteral("QLineEdit")},
                                                            {QStringLiteral("text"), SAsset::szenario}});
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("knopf"), QStringLiteral("Auswahl NB")}}); !f.isEmpty())
            return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CAuswahl_mitFilter")); !f.isEmpty()) return f;
        if (QString f = im_dialog(QStringLiteral("CAuswahl_mitFilter"), QStringLiteral("zeile"), QStringLiteral("tabelle"),
                                  {{QStringLiteral("text"), SJahresdaten::evunummer}});
            !f.isEmpty())
            return f;
        if (QString f = ohne_fenster(QStringLiteral("CAuswahl_mitFilter")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("haken"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("knopf"), QStringLiteral("Alle Objekte vorbelegen")},
                                                       {QStringLiteral("an"), true}});
            !f.isEmpty())
            return f;
        // The years of the operator's objects.
        if (QString f = muss(QStringLiteral("waehle"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("klasse"), QStringLiteral("QComboBox")},
                                                        {QStringLiteral("text"), QString::number(SJahresdaten::jahr)}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("98_neues_szenario")); !f.isEmpty()) return f;
        const QString jahr;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("knopf"), QStringLiteral("OK")}}); !f.isEmpty())
            return f;
        if (QString f = ohne_meldung(QStringLiteral("Neues Szenario"), 1500); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("99_szenarioliste")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("zeile"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
                                                       {QStringLiteral("text"), SAsset::szenario}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(auswahl, QStringLiteral("klicke"), QStringLiteral("uebernehmenButton")); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = warte_auf_zeile({{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("fenster"), HAUPT},
                                  {QStringLiteral("klasse"), QStringLiteral("QTableWidget")}, {QStringLiteral("in_klasse"), QStringLiteral("CListeSimulationsModelle")}}, SAsset::komponente, QStringLiteral("9a_szenario_geladen"), QStringLiteral("Szenario ohne das Objekt"));
            !f.isEmpty())
            return f;
        return {};
    }

    // The aging model of the scenario's object: the cell's button opens the
    // model list for the object's key; the model of the year is taken over.
    QString alterungsmodell_zuordnen()
    {
        QJsonObject zelle{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
                          {QStringLiteral("in_klasse"), QStringLiteral("CListeSimulationsModelle")}, {QStringLiteral("text"), QStringLiteral("-1")},
                          {QStringLiteral("signal"), QStringLiteral("bearbeite")}};
        if (QString f = muss(QStringLiteral("zeile"), zelle); !f.isEmpty()) return f;
        if (QString f = warte_auf_element({{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CAlterButton")}}); !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CAlterButton")}}); !f.isEmpty())
            return f;
        const QString auswahl = QStringLiteral("Alterungsmodell auswählen");
        if (QString f = warte_auf_fenster(auswahl); !f.isEmpty()) return f;
        QThread::msleep(500);
        if (QString f = bild(QStringLiteral("9b_alterungsmodell_auswaehlen")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("zeile"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
                                                       {QStringLiteral("text"), SAsset::modellname}});
            !f.isEmpty())
            return f + QStringLiteral("; ") + QString::fromUtf8(QJsonDocument(befehl(QStringLiteral("tabelle"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")}})).toJson(QJsonDocument::Compact));
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("knopf"), QStringLiteral("Modell übernehmen")}});
            !f.isEmpty())
            return f;
        if (QString f = ohne_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = warte_auf_zeile({{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("fenster"), HAUPT},
                                  {QStringLiteral("klasse"), QStringLiteral("QTableWidget")}, {QStringLiteral("in_klasse"), QStringLiteral("CListeSimulationsModelle")}}, SAsset::modellname, QStringLiteral("9c_objekt_mit_alterungsmodell"), QStringLiteral("Objekt ohne das Alterungsmodell"));
            !f.isEmpty())
            return f;
        return {};
    }

    // A cable in the quantity inventory, an aging model for its kind, a
    // scenario with the cable and that model.
    QString asset_szenario()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = mengenobjekt_anlegen(); !f.isEmpty()) return f;
        if (QString f = alterungsmodell_anlegen(); !f.isEmpty()) return f;
        if (QString f = szenario_anlegen(); !f.isEmpty()) return f;
        return alterungsmodell_zuordnen();
    }

    // One cell of the cable's row of the cost table: its editor opened as a
    // double click does, the value typed, Return takes it over.
    QString kostenzelle(const QString& dialog, const QString& spg, const QString& spalte, const QString& wert)
    {
        const QJsonObject tabelle{{QStringLiteral("fenster"), dialog}, {QStringLiteral("klasse"), QStringLiteral("CQTableView")}};
        QJsonObject zelle = tabelle;
        zelle.insert(QStringLiteral("text"), SAsset::komponente);
        zelle.insert(QStringLiteral("auch"), spg);
        zelle.insert(QStringLiteral("spalte"), spalte);
        zelle.insert(QStringLiteral("signal"), QStringLiteral("bearbeite"));
        if (QString f = muss(QStringLiteral("zeile"), zelle); !f.isEmpty()) return f;
        const QJsonObject editor{{QStringLiteral("fenster"), dialog}, {QStringLiteral("klasse"), QStringLiteral("QAbstractSpinBox")},
                                 {QStringLiteral("in_klasse"), QStringLiteral("CQTableView")}};
        if (QString f = warte_auf_element(editor, 10000); !f.isEmpty()) return spalte + QStringLiteral(": ") + f;
        QJsonObject text = editor;
        text.insert(QStringLiteral("text"), wert);
        if (QString f = muss(QStringLiteral("setze_text"), text); !f.isEmpty()) return f;
        QJsonObject taste = editor;
        taste.insert(QStringLiteral("taste"), QStringLiteral("Return"));
        if (QString f = muss(QStringLiteral("taste"), taste); !f.isEmpty()) return f;
        QJsonObject frage = editor;
        frage.insert(QStringLiteral("befehl"), QStringLiteral("finde"));
        const QJsonObject a = fklient.warte(frage, [](const QJsonObject& a) { return !a.value(QStringLiteral("da")).toBool(); }, 10000);
        if (a.value(QStringLiteral("da")).toBool()) return spalte + QStringLiteral(": der Editor der Zelle bleibt offen");
        return {};
    }

    // "Modelle/Kostenmodelle": "+" opens the cost model editor; the model's
    // number and name, for the cable's row repair and renewal costs, the
    // useful life and the whole budget; "Ok" stores it.
    QString kostenmodell_anlegen()
    {
        const QJsonObject liste{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeKostenModelle")}};
        if (QString f = formular_oeffnen(QStringLiteral("Modelle/Kostenmodelle"), liste); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("addButton")},
                                                        {QStringLiteral("in_klasse"), QStringLiteral("CListeKostenModelle")}});
            !f.isEmpty())
            return f;
        const QString dialog = QStringLiteral("CNewKostenModellDlg");
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("nameEdit"), {{QStringLiteral("text"), SAsset::kostenmodellnummer}});
            !f.isEmpty())
            return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("nameBezeichnung"), {{QStringLiteral("text"), SAsset::kostenmodell}});
            !f.isEmpty())
            return f;
        // The cable's row: the one of its component in the voltage group of the year.
        const QJsonObject tabelle = befehl(QStringLiteral("tabelle"), {{QStringLiteral("fenster"), dialog}, {QStringLiteral("klasse"), QStringLiteral("CQTableView")}});
        QString spg;
        for (const QJsonValue& z : tabelle.value(QStringLiteral("zeilen")).toArray()) {
            const QStringList zeile = z.toVariant().toStringList();
            if (!zeile.contains(SAsset::komponente)) continue;
            for (const QString& zelle : zeile)
                if (!zelle.isEmpty() && SJahresdaten::spannungsgruppe.startsWith(zelle.trimmed())) spg = zelle;
            if (!spg.isEmpty()) break;
        }
        if (spg.isEmpty())
            return QStringLiteral("keine Zeile der Kabelstrecke in der Kostentabelle: ") +
                   QString::fromUtf8(QJsonDocument(tabelle).toJson(QJsonDocument::Compact)).left(2000);
        const std::pair<QString, QString> werte[] = {
            {QStringLiteral("Reparaturkosten Schaden"), QStringLiteral("4,5")},
            {QStringLiteral("Reparaturkosten Störung"), QStringLiteral("6,0")},
            {QStringLiteral("Erneuerungskosten"), QStringLiteral("150,0")},
            {QStringLiteral("Nutzungsdauer"), QStringLiteral("40")},
            {QStringLiteral("Anteil Budget"), QStringLiteral("100")},
        };
        for (const auto& [spalte, wert] : werte)
            if (QString f = kostenzelle(dialog, spg, spalte, wert); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("9d_neues_kostenmodell")); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("bNNOk")); !f.isEmpty())
            return f + QStringLiteral(" (") + lies_text({{QStringLiteral("fenster"), dialog}}, QStringLiteral("statuslabel")) + QLatin1Char(')');
        if (QString f = ohne_meldung(QStringLiteral("Neues Kostenmodell"), 1000); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_zeile({{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
                                         {QStringLiteral("in_klasse"), QStringLiteral("CListeKostenModelle")}},
                                        SAsset::kostenmodell, QStringLiteral("9e_kostenmodelle_mit_modell"), QStringLiteral("Kostenmodelle ohne das neue"));
            !f.isEmpty())
            return f;
        return schliesse_formular(liste);
    }

    // The scenario's form: the cost model through its button, a few years,
    // "Simulation starten"; the run's log until its end.
    QString simulation_starten()
    {
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("pushKosten")); !f.isEmpty()) return f;
        const QString auswahl = QStringLiteral("Kostenmodell auswählen");
        if (QString f = warte_auf_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("zeile"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
                                                       {QStringLiteral("text"), SAsset::kostenmodell}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("9f_kostenmodell_auswaehlen")); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), auswahl}, {QStringLiteral("knopf"), QStringLiteral("Modell übernehmen")}});
            !f.isEmpty())
            return f;
        if (QString f = ohne_fenster(auswahl); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("spinDauer"), SAsset::simulationsjahre); !f.isEmpty()) return f;
        const QJsonObject start = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("lies")}, {QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("pushStart")}},
            [](const QJsonObject& a) { return a.value(QStringLiteral("aktiv")).toBool(); }, 10000);
        if (!start.value(QStringLiteral("aktiv")).toBool())
            return QStringLiteral("'Simulation starten' gesperrt; Status '%1', Kostenmodell '%2'")
                .arg(lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("labelStatus")),
                     lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("labelKosten")));
        if (QString f = bild(QStringLiteral("9g_szenario_mit_kostenmodell")); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("klicke"), QStringLiteral("pushStart")); !f.isEmpty()) return f;
        const QString lauf = QStringLiteral("CszenarioThread");
        if (QString f = warte_auf_fenster(lauf, 20000); !f.isEmpty()) return f;
        const QJsonObject fenster{{QStringLiteral("fenster"), lauf}};
        QJsonObject frage = fenster;
        frage.insert(QStringLiteral("name"), QStringLiteral("fbuttonok"));
        frage.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
        const QJsonObject knopf =
            fklient.warte(frage, [](const QJsonObject& a) { return a.value(QStringLiteral("aktiv")).toBool(); }, 120000);
        const QString log = lies_text(fenster, QStringLiteral("ftextbroser"));
        if (!knopf.value(QStringLiteral("aktiv")).toBool())
            return QStringLiteral("Lauf nicht beendet: %1 %2").arg(fehler_von(knopf), log);
        if (QString f = muss(QStringLiteral("bild"), {{QStringLiteral("fenster"), lauf},
                                                     {QStringLiteral("datei"), bildordner() + QStringLiteral("/9h_simulationslauf.png")}});
            !f.isEmpty())
            return f;
        // Each simulated year, the run's end, no error.
        const int startjahr = lies_text({{QStringLiteral("fenster"), HAUPT}}, QStringLiteral("spinStart")).toInt();
        // The run takes the cable's costs from the chosen model.
        bool vollstaendig = log.contains(QStringLiteral("Simulation beendet")) && log.contains(QStringLiteral("- Vorgang beendet -")) &&
                            !log.contains(QStringLiteral("Fehler aufgetreten")) &&
                            log.contains(QStringLiteral("Reparaturkosten [T€ pro Schaden]: 4.5")) &&
                            log.contains(QStringLiteral("Erneuerungskosten [T€/km]: 150"));
        for (int j = 0; j < SAsset::simulationsjahre.toInt(); ++j)
            vollstaendig = vollstaendig && log.contains(QStringLiteral("Berechne %1").arg(startjahr + j));
        if (!vollstaendig) return QStringLiteral("Protokoll des Laufs (Startjahr %1): %2").arg(startjahr).arg(log);
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("fenster"), lauf}, {QStringLiteral("name"), QStringLiteral("fbuttonok")}});
            !f.isEmpty())
            return f;
        return ohne_fenster(lauf);
    }

    // The entry of a kind chooser whose code is given ("Text  (code)").
    QString art_waehlen(const QJsonObject& wahl, int code)
    {
        QJsonObject probe = wahl;
        probe.insert(QStringLiteral("pfad"), QStringLiteral("?"));
        const QString fehler = fehler_von(befehl(QStringLiteral("kurzmenue"), probe));
        const int auf = fehler.indexOf(QLatin1Char('['));
        const QStringList eintraege = fehler.mid(auf + 1, fehler.lastIndexOf(QLatin1Char(']')) - auf - 1).split(QLatin1Char('|'));
        for (const QString& e : eintraege)
            if (e.endsWith(QStringLiteral("(%1)").arg(code))) {
                QJsonObject b = wahl;
                b.insert(QStringLiteral("pfad"), e);
                return muss(QStringLiteral("kurzmenue"), b);
            }
        return QStringLiteral("keine Art %1 in der Auswahl: %2").arg(code).arg(fehler);
    }

    // "Simulation/Ergebnisse": the scenario's total and the cable's row; the
    // cable's result opened, its key figures as a table and a chart.
    QString ergebnisse_zeigen()
    {
        const QJsonObject liste{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CListeErgebnisse")}};
        if (QString f = formular_oeffnen(QStringLiteral("Simulation/Ergebnisse"), liste); !f.isEmpty()) return f;
        const QJsonObject tabelle{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
                                  {QStringLiteral("in_klasse"), QStringLiteral("CListeErgebnisse")}};
        if (QString f = warte_auf_zeile(tabelle, QStringLiteral("Gesamtergebnis"), QStringLiteral("9i_ergebnisse"), QStringLiteral("Ergebnisse ohne das Gesamtergebnis"));
            !f.isEmpty())
            return f;
        if (QString f = warte_auf_zeile(tabelle, SAsset::komponente, QStringLiteral("9i_ergebnisse"), QStringLiteral("Ergebnisse ohne das Kabel"));
            !f.isEmpty())
            return f;
        QJsonObject zeile = tabelle;
        zeile.insert(QStringLiteral("text"), SAsset::komponente);
        if (QString f = muss(QStringLiteral("zeile"), zeile); !f.isEmpty()) return f;
        const QJsonObject auswertung{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("CAssAuswertungen")}};
        if (QString f = warte_auf_element(auswertung); !f.isEmpty()) return f;
        const QJsonObject wahl{{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("cAuswertungAuswahl")}};
        // Kind 0: the key figures as a table.
        if (QString f = art_waehlen(wahl, 0); !f.isEmpty()) return f;
        const QJsonObject kennzahlen = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QTableWidget")},
             {QStringLiteral("in_klasse"), QStringLiteral("QScrollArea")}},
            [](const QJsonObject& t) { return !t.value(QStringLiteral("zeilen")).toArray().isEmpty(); }, 15000);
        if (QString f = bild_von(auswertung, QStringLiteral("9j_ergebnis_kennzahlen")); !f.isEmpty()) return f;
        // One row for each simulated year.
        if (kennzahlen.value(QStringLiteral("zeilen")).toArray().size() != SAsset::simulationsjahre.toInt())
            return QStringLiteral("Kennzahlen nicht je Simulationsjahr: ") + QString::fromUtf8(QJsonDocument(kennzahlen).toJson(QJsonDocument::Compact));
        // Kind 1: a chart with its series.
        if (QString f = art_waehlen(wahl, 1); !f.isEmpty()) return f;
        const auto mit_punkten = [](const QJsonObject& d) {
            for (const QJsonValue& r : d.value(QStringLiteral("reihen")).toArray())
                if (r.toObject().value(QStringLiteral("punkte")).toInt() > 0) return true;
            return false;
        };
        const QJsonObject diagramm = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("diagramm")}, {QStringLiteral("fenster"), HAUPT}, {QStringLiteral("klasse"), QStringLiteral("QtCharts::QChartView")}},
            mit_punkten, 15000);
        if (QString f = bild_von(auswertung, QStringLiteral("9k_ergebnis_diagramm")); !f.isEmpty()) return f;
        if (!mit_punkten(diagramm))
            return QStringLiteral("Diagramm ohne Reihen: ") + QString::fromUtf8(QJsonDocument(diagramm).toJson(QJsonDocument::Compact));
        if (QString f = schliesse_formular(auswertung); !f.isEmpty()) return f;
        return schliesse_formular(liste);
    }

    // A cost model for the cable; the scenario with it run; its results.
    QString asset_rechnen()
    {
        befehl(QStringLiteral("verwirf"));
        if (QString f = kostenmodell_anlegen(); !f.isEmpty()) return f;
        if (QString f = simulation_starten(); !f.isEmpty()) return f;
        return ergebnisse_zeigen();
    }

    QString xml_import()
    {
        // A dialog an earlier step left open goes first.
        befehl(QStringLiteral("verwirf"));
        const auto [netz, stoerung] = austauschdateien();
        const QString netzdatei = fverz.qpfad(QStringLiteral("jahr_netz.xml"));
        const QString stoerungsdatei = fverz.qpfad(QStringLiteral("jahr_stoerung.xml"));
        orvesta::test::schreibe_datei(netzdatei.toStdString(), netz.toStdString());
        orvesta::test::schreibe_datei(stoerungsdatei.toStdString(), stoerung.toStdString());
        // What each import's log says, first and second time.
        // The forms stored both before: each import finds them and adds nothing.
        const QString netz_erwartet[] = {QStringLiteral("gelesen: 0 Netz(e) - überlesen: 1 Netz(e)"),
                                         QStringLiteral("gelesen: 0 Netz(e) - überlesen: 1 Netz(e)")};
        const QString stoerung_erwartet[] = {QStringLiteral("gelesen: 0 Störung(en) - überlesen: 1 Störung(en)"),
                                             QStringLiteral("gelesen: 0 Störung(en) - überlesen: 1 Störung(en)")};
        for (int lauf = 0; lauf < 2; ++lauf) {
            QString log;
            if (QString f = importiere(QStringLiteral("Datei/Datentransfer/Importieren/Netze FNN/ZEL Format"), netzdatei,
                                       QStringLiteral("80_netzimport_%1").arg(lauf + 1), &log);
                !f.isEmpty())
                return QStringLiteral("Netzimport %1: %2").arg(lauf + 1).arg(f);
            if (!log.contains(netz_erwartet[lauf]))
                return QStringLiteral("Netzimport %1 ohne '%2': %3").arg(lauf + 1).arg(netz_erwartet[lauf], log);
            if (QString f = importiere(QStringLiteral("Datei/Datentransfer/Importieren/Störungen FNN/ZEL Format"), stoerungsdatei,
                                       QStringLiteral("81_stoerungsimport_%1").arg(lauf + 1), &log);
                !f.isEmpty())
                return QStringLiteral("Störungsimport %1: %2").arg(lauf + 1).arg(f);
            if (!log.contains(stoerung_erwartet[lauf]))
                return QStringLiteral("Störungsimport %1 ohne '%2': %3").arg(lauf + 1).arg(stoerung_erwartet[lauf], log);
        }
        // The fault list of the program: the fault once, on its network.
        if (QString f = menue(QStringLiteral("Datei/Störungsliste")); !f.isEmpty())
            return f;
        const QJsonObject frage{{QStringLiteral("befehl"), QStringLiteral("tabelle")}, {QStringLiteral("name"), QStringLiteral("tableView")}};
        const auto zeilen_der_stoerung = [](const QJsonObject& t) {
            QList<QStringList> treffer;
            for (const QJsonValue& z : t.value(QStringLiteral("zeilen")).toArray()) {
                const QStringList zeile = z.toVariant().toStringList();
                if (zeile.contains(QLatin1String(SAustausch::stoerungsnummer))) treffer << zeile;
            }
            return treffer;
        };
        const QJsonObject liste =
            fklient.warte(frage, [&](const QJsonObject& t) { return !zeilen_der_stoerung(t).isEmpty(); }, 20000);
        const QList<QStringList> zeilen = zeilen_der_stoerung(liste);
        if (QString f = bild(QStringLiteral("82_stoerungsliste_nach_import")); !f.isEmpty()) return f;
        if (zeilen.size() != 1 || !zeilen.front().contains(QString::fromUtf8(SAustausch::netzname)))
            return QStringLiteral("Störungsliste nach zwei Importen: %1")
                .arg(QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact)));
        if (QString f = muss(QStringLiteral("klicke"), {{QStringLiteral("name"), QStringLiteral("buttonCancel")}}); !f.isEmpty())
            return f;
        // The server's database: one row each.
        const int netze = zaehle_beim_server(QStringLiteral("SELECT count(*) FROM ux_netze WHERE evunummer = ? AND netz_nr = ? AND jahr = ?"),
                                             {QLatin1String(SAustausch::netzbetreiber), QLatin1String(SAustausch::netznummer),
                                              SAustausch::jahr()});
        const int stoerungen = zaehle_beim_server(
            QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE evunummer = ? AND netz_nr = ? AND jahr = ? AND nummer = ?"),
            {QLatin1String(SAustausch::netzbetreiber), QLatin1String(SAustausch::netznummer), SAustausch::jahr(),
             QLatin1String(SAustausch::stoerungsnummer)});
        if (netze != 1 || stoerungen != 1)
            return QStringLiteral("beim Server nach zwei Importen: %1 Netz(e), %2 Störung(en)").arg(netze).arg(stoerungen);
        return {};
    }

    // A count from the server's database, read beside the running server; -1 on an error.
    int zaehle_beim_server(const QString& sql, const QVariantList& werte)
    {
        int anzahl = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("jahr_server"));
            db.setDatabaseName(daten() + QStringLiteral("/strom.sqlite"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(sql);
                for (const QVariant& w : werte) q.addBindValue(w);
                if (q.exec() && q.next()) anzahl = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("jahr_server"));
        return anzahl;
    }

    // An import command of the menu with the file chosen in its dialog; the
    // import's log once its window lets "Ok" be pressed, or the first thing missing.
    QString importiere(const QString& menuepfad, const QString& datei, const QString& bildname, QString* log,
                       const QString& jobfenster = QStringLiteral("CImportThread"))
    {
        if (QString f = menue(menuepfad); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("QFileDialog"), 20000); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("dateiwahl"), {{QStringLiteral("datei"), datei}}); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(jobfenster, 20000); !f.isEmpty()) return f;
        const QJsonObject fenster{{QStringLiteral("fenster"), jobfenster}};
        QJsonObject ok = fenster;
        ok.insert(QStringLiteral("name"), QStringLiteral("fbuttonok"));
        QJsonObject frage = ok;
        frage.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
        const QJsonObject knopf =
            fklient.warte(frage, [](const QJsonObject& a) { return a.value(QStringLiteral("aktiv")).toBool(); }, 60000);
        QJsonObject protokoll = fenster;
        protokoll.insert(QStringLiteral("name"), QStringLiteral("ftextbroser"));
        *log = befehl(QStringLiteral("lies"), protokoll).value(QStringLiteral("text")).toString();
        if (!knopf.value(QStringLiteral("aktiv")).toBool())
            return QStringLiteral("Import nicht beendet: %1").arg(*log);
        if (QString f = muss(QStringLiteral("bild"), {{QStringLiteral("fenster"), jobfenster},
                                                     {QStringLiteral("datei"), bildordner() + QLatin1Char('/') + bildname + QStringLiteral(".png")}});
            !f.isEmpty())
            return f;
        if (QString f = muss(QStringLiteral("klicke"), ok); !f.isEmpty()) return f;
        const QJsonObject frei = fklient.warte(
            {{QStringLiteral("befehl"), QStringLiteral("fenster")}},
            [](const QJsonObject& a) { return a.value(QStringLiteral("modal")).toString().isEmpty(); }, 20000);
        if (!frei.value(QStringLiteral("modal")).toString().isEmpty())
            return QStringLiteral("nach dem Import bleibt %1 offen").arg(frei.value(QStringLiteral("modal")).toString());
        return {};
    }

    // ---- the gas reports to the regulators

    static QJsonObject dvgw_dialog() { return {{QStringLiteral("fenster"), QStringLiteral("CDVGWKonvert")}}; }
    QString im_dvgw(const QString& befehlsname, const QString& name, QJsonObject b = {})
    {
        return im_dialog(QStringLiteral("CDVGWKonvert"), befehlsname, name, std::move(b));
    }
    QString dvgw_ordner() const { return fverz.qpfad(SDvgwJahr::ordner); }

    // Waits until the element's text satisfies the test; the last text.
    QString warte_auf_text(QJsonObject element, const std::function<bool(const QString&)>& passt, int wartezeit_ms)
    {
        element.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
        return fklient.warte(element, [&passt](const QJsonObject& a) { return passt(a.value(QStringLiteral("text")).toString()); }, wartezeit_ms)
            .value(QStringLiteral("text"))
            .toString();
    }

    // What the DVGW job dialog shows when it stays open (errors), and its close.
    QString dvgw_jobtext()
    {
        const QJsonObject job{{QStringLiteral("fenster"), QStringLiteral("CDvgwSoap")}, {QStringLiteral("klasse"), QStringLiteral("QTextEdit")}};
        const QJsonObject a = befehl(QStringLiteral("lies"), job);
        if (!a.value(QStringLiteral("ok")).toBool()) return QString();
        befehl(QStringLiteral("verwirf"));
        return a.value(QStringLiteral("text")).toString();
    }

    // "Datei/Beenden" as the user ends the program (its question answered
    // with "Ja"); the program started again and the user logged in.
    QString neustart(const QString& bildname)
    {
        if (QString f = menue(QStringLiteral("Datei/Beenden")); !f.isEmpty()) return f;
        QElapsedTimer uhr;
        uhr.start();
        while (fprogramm.state() != QProcess::NotRunning && uhr.elapsed() < 60000) {
            const QJsonObject frage = befehl(QStringLiteral("box"));
            if (frage.value(QStringLiteral("da")).toBool()) {
                const QString text = frage.value(QStringLiteral("text")).toString();
                if (text != QLatin1String("Orvesta wirklich beenden ?")) return QStringLiteral("beim Beenden: Meldung '%1'").arg(text);
                if (QString f = muss(QStringLiteral("box"), {{QStringLiteral("knopf"), QStringLiteral("Ja")}}); !f.isEmpty()) return f;
            }
            fprogramm.waitForFinished(200);
        }
        if (fprogramm.state() != QProcess::NotRunning) return QStringLiteral("OrvestaQt endet nach 'Beenden' nicht");
        if (fprogramm.exitStatus() != QProcess::NormalExit || fprogramm.exitCode() != 0)
            return QStringLiteral("OrvestaQt endet mit %1").arg(fprogramm.exitCode());
        if (QString f = starte_programm(); !f.isEmpty()) return f;
        return anmeldung(bildname + QStringLiteral("_anmeldung"), bildname + QStringLiteral("_hauptfenster"));
    }

    // The gas module's data-transfer command; the module adds it to
    // "Datei/Datentransfer" only when it starts on a connected database, so
    // the user, who set the database up in this run, restarts the program
    // (which starts in the gas sector again, its data read in by the user
    // with "Datei/Datenabgleich").
    // (The entry by the beginning of its text: "BNetzA-Export (§52 EnWG)".)
    QString gas_datentransfer(const QString& eintrag)
    {
        const auto finde = [this, &eintrag] {
            for (const QJsonValue& e : befehl(QStringLiteral("menues")).value(QStringLiteral("eintraege")).toArray())
                if (e.toString().startsWith(QStringLiteral("Datei/Datentransfer/") + eintrag) && !e.toString().endsWith(QLatin1String(" (gesperrt)")))
                    return e.toString();
            return QString();
        };
        QString pfad = finde();
        if (pfad.isEmpty()) {
            if (QString f = neustart(QStringLiteral("140_neustart")); !f.isEmpty()) return QStringLiteral("Neustart: ") + f;
            // The module's menus come with its start after the login.
            QElapsedTimer uhr;
            uhr.start();
            while ((pfad = finde()).isEmpty() && uhr.elapsed() < 60000) QThread::msleep(200);
            if (pfad.isEmpty()) return QStringLiteral("kein Eintrag 'Datei/Datentransfer/%1' nach dem Neustart").arg(eintrag);
            if (QString f = gas_datenabgleich(); !f.isEmpty()) return QStringLiteral("Neustart: ") + f;
        }
        if (QString f = menue(pfad); !f.isEmpty()) return f;
        return ohne_meldung(eintrag, 1500);
    }

    // "Datei/Datentransfer/DVGW-Export" of the gas module: the DVGW output
    // folder from its folder dialog (the status file of the parts sent before
    // lies in it), the year and operator of the year's net, the portal login
    // and the portal's test system; "Prüfe Status" asks the portal whether the
    // report can be released: the request carries the login, the year's
    // status date is shown and stored, and the release is offered.
    QString gas_dvgw_status()
    {
        using G = SGasJahresdaten;
        using D = SDvgwJahr;
        befehl(QStringLiteral("verwirf"));
        if (!QDir().mkpath(dvgw_ordner())) return QStringLiteral("kein Ordner %1").arg(dvgw_ordner());
        orvesta::test::schreibe_datei((dvgw_ordner() + QLatin1Char('/') + D::statusdatei()).toStdString(), D::frueher_gesendet().toStdString());
        if (QString f = gas_datentransfer(QStringLiteral("DVGW-Export")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CDVGWKonvert")); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("142_gas_dvgw_export")); !f.isEmpty()) return f;

        if (QString f = im_dvgw(QStringLiteral("klicke"), QStringLiteral("dirDVGWpushButton")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("QFileDialog"), 20000); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("dateiwahl"), {{QStringLiteral("datei"), dvgw_ordner()}}); !f.isEmpty()) return f;
        QJsonObject ordnerfeld = dvgw_dialog();
        ordnerfeld.insert(QStringLiteral("name"), QStringLiteral("edirDVGWtext"));
        if (const QString da = warte_auf_text(ordnerfeld, [this](const QString& t) { return t == dvgw_ordner(); }, 20000); da != dvgw_ordner())
            return QStringLiteral("DVGW-Ausgabeordner '%1' statt '%2'; %3").arg(da, dvgw_ordner(), ohne_meldung(QStringLiteral("Ordnerwahl"), 0));
        if (QString f = im_dvgw(QStringLiteral("waehle"), QStringLiteral("comboJahr"), {{QStringLiteral("text"), QString::number(G::jahr)}}); !f.isEmpty())
            return f;
        if (QString f = im_dvgw(QStringLiteral("waehle"), QStringLiteral("comboBetrieb"), {{QStringLiteral("text"), G::betreiber}}); !f.isEmpty())
            return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("fDVGWuser"), D::benutzer}, {QStringLiteral("fDVGWpass"), D::kennwort}})
            if (QString f = im_dvgw(QStringLiteral("setze_text"), feld, {{QStringLiteral("text"), wert}}); !f.isEmpty()) return f;
        if (QString f = im_dvgw(QStringLiteral("haken"), QStringLiteral("fTestsystem"), {{QStringLiteral("an"), true}}); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("DVGW-Anmeldung"), 1000); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("143_gas_dvgw_angemeldet")); !f.isEmpty()) return f;
        // The login is stored for the operator, the password not in clear.
        const QString benutzerdatei = dvgw_ordner() + QStringLiteral("/DVGW_BN_%1.conf").arg(G::betreiber);
        if (!QFileInfo::exists(benutzerdatei)) return QStringLiteral("keine Benutzerdatei %1").arg(benutzerdatei);
        const QByteArray gespeichert = QByteArray::fromStdString(orvesta::test::lese_datei(benutzerdatei.toStdString()));
        if (!gespeichert.contains("benutzerName;" + D::benutzer.toUtf8()) || gespeichert.contains(D::kennwort.toUtf8()))
            return QStringLiteral("Benutzerdatei: %1").arg(QString::fromUtf8(gespeichert));

        // The test server's certificate is trusted like the portal's.
        if (QString f = muss(QStringLiteral("vertraue_zertifikat"), {{QStringLiteral("datei"), orvesta::test::gib_testzertifikat(true).zertifikat}});
            !f.isEmpty())
            return f;
        QJsonObject pruefe = dvgw_dialog();
        pruefe.insert(QStringLiteral("name"), QStringLiteral("Pruefe_Status"));
        if (!befehl(QStringLiteral("lies"), pruefe).value(QStringLiteral("aktiv")).toBool())
            return QStringLiteral("'Prüfe Status' gesperrt, obwohl die übrigen Teile gemeldet sind");
        const int vorher = fportal->anfragen().size();
        if (QString f = im_dvgw(QStringLiteral("klicke"), QStringLiteral("Pruefe_Status")); !f.isEmpty()) return f;
        QJsonObject datum = dvgw_dialog();
        datum.insert(QStringLiteral("name"), QStringLiteral("Datum_Status"));
        const QString geprueft = warte_auf_text(datum, [](const QString& t) { return !t.isEmpty(); }, 30000);
        if (QString f = bild(QStringLiteral("144_gas_dvgw_status_geprueft")); !f.isEmpty()) return f;
        if (geprueft.isEmpty())
            return QStringLiteral("kein Datum der Statusprüfung; Auftrag: %1; %2").arg(dvgw_jobtext(), ohne_meldung(QStringLiteral("Prüfe Status"), 0));
        if (QString f = ohne_meldung(QStringLiteral("Prüfe Status"), 500); !f.isEmpty()) return f;

        // The request as the portal received it: the operation of the year
        // with the operator's login on the service's path.
        const QList<orvesta::test::SHttpAnfrage> anfragen = fportal->anfragen().mid(vorher);
        QStringList gesehen;
        bool angemeldet = false;
        for (const auto& a : anfragen) {
            gesehen << QString::fromUtf8(a.methode + ' ' + a.pfad + ' ' + CDvgwPortal::operation(a));
            angemeldet = angemeldet || (a.kopf.value("authorization") == CDvgwPortal::anmeldung() && a.pfad == D::soap_pfad.toUtf8() &&
                                        CDvgwPortal::operation(a) == "PruefeErfassungsjahr" &&
                                        a.rumpf.contains("<jahr>" + QByteArray::number(G::jahr) + "</jahr>"));
        }
        if (!angemeldet) return QStringLiteral("keine angemeldete Statusprüfung beim Portal: %1").arg(gesehen.join(QStringLiteral(" | ")));
        QJsonObject freigabe = dvgw_dialog();
        freigabe.insert(QStringLiteral("name"), QStringLiteral("Rufe_Freigabe"));
        if (!befehl(QStringLiteral("lies"), freigabe).value(QStringLiteral("aktiv")).toBool())
            return QStringLiteral("nach der Statusprüfung keine Freigabe angeboten");
        const QByteArray status = QByteArray::fromStdString(orvesta::test::lese_datei((dvgw_ordner() + QLatin1Char('/') + D::statusdatei()).toStdString()));
        if (!status.contains("DVGWDatum_Status;" + geprueft.toUtf8() + '\n'))
            return QStringLiteral("Statusdatei ohne das Datum '%1': %2").arg(geprueft, QString::fromUtf8(status));
        if (QString f = im_dvgw(QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        return ohne_fenster(QStringLiteral("CGasDVGWKonvert"));
    }

    // The year's net from the gas data tree, open for editing.
    QString gas_netz_bearbeiten()
    {
        if (QString f = gas_oeffne_aus_baum(QStringLiteral("Netze"), SGasJahresdaten::netznummer); !f.isEmpty()) return f;
        if (QString f = warte_auf_element(gas_netzform()); !f.isEmpty()) return f;
        if (befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), HAUPT}, {QStringLiteral("name"), QStringLiteral("fschreiberCheck")}})
                .value(QStringLiteral("haken"))
                .toBool())
            return QString();
        return schreibberechtigung(true);
    }

    // Year, operator and net area of the year's BNetzA report in the dialog.
    QString bna_auswahl(const QString& dialog)
    {
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("comboJahr"), QString::number(SGasJahresdaten::jahr)},
                                         {QStringLiteral("comboBetrieb"), SBnaJahr::betriebsnummer},
                                         {QStringLiteral("comboNetzNummer"), SBnaJahr::netzbereich}})
            if (QString f = im_dialog(dialog, QStringLiteral("waehle"), feld, {{QStringLiteral("text"), wert}}); !f.isEmpty()) return f;
        return QString();
    }

    // The year's net gets its rated pressure (the DVGW wants it of every net
    // before an inventory goes out). The DVGW dialog opened again keeps the
    // year, the operator and the login; "Melde Bestandsdaten Hausanschlüsse"
    // sends the house-connection inventory of the year's net, the portal
    // accepts it, the send date is shown and stored, and the status check
    // of before no longer counts.
    QString gas_dvgw_bestand()
    {
        using G = SGasJahresdaten;
        using D = SDvgwJahr;
        befehl(QStringLiteral("verwirf"));
        if (QString f = gas_netz_bearbeiten(); !f.isEmpty()) return f;
        if (QString f = gas_reiter(QStringLiteral("Allgemein")); !f.isEmpty()) return f;
        if (QString f = im_hauptfenster(QStringLiteral("setze_text"), QStringLiteral("fdruckEdit"), G::nenndruck); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_netzform(), QStringLiteral("145_gas_netz_nenndruck")); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(gas_netzform()); !f.isEmpty()) return f;

        if (QString f = gas_datentransfer(QStringLiteral("DVGW-Export")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("CDVGWKonvert")); !f.isEmpty()) return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("comboJahr"), QString::number(G::jahr)},
                                         {QStringLiteral("comboBetrieb"), G::betreiber},
                                         {QStringLiteral("fDVGWuser"), D::benutzer},
                                         {QStringLiteral("edirDVGWtext"), dvgw_ordner()}})
            if (const QString da = lies_text(dvgw_dialog(), feld); da != wert)
                return QStringLiteral("DVGW-Dialog wieder geöffnet: %1 = '%2' statt '%3'").arg(feld, da, wert);
        const int vorher = fportal->anfragen().size();
        if (QString f = im_dvgw(QStringLiteral("klicke"), QStringLiteral("Sende_BestandHA")); !f.isEmpty()) return f;
        QJsonObject datum = dvgw_dialog();
        datum.insert(QStringLiteral("name"), QStringLiteral("Datum_BestandHA"));
        const auto neu = [](const QString& t) { return !t.isEmpty() && t != D::frueher; };
        const QString gesendet = warte_auf_text(datum, neu, 30000);
        if (QString f = bild(QStringLiteral("146_gas_dvgw_bestand_hausanschluesse")); !f.isEmpty()) return f;
        if (!neu(gesendet))
            return QStringLiteral("Bestand Hausanschlüsse: Datum '%1'; Auftrag: %2; %3")
                .arg(gesendet, dvgw_jobtext(), ohne_meldung(QStringLiteral("Melde Bestandsdaten"), 0));
        if (QString f = ohne_meldung(QStringLiteral("Melde Bestandsdaten"), 500); !f.isEmpty()) return f;

        // The portal got the year's inventory of the operator, logged in.
        QStringList gesehen;
        bool angenommen = false;
        for (const auto& a : fportal->anfragen().mid(vorher)) {
            gesehen << QString::fromUtf8(a.methode + ' ' + a.pfad + ' ' + CDvgwPortal::operation(a));
            angenommen = angenommen || (a.kopf.value("authorization") == CDvgwPortal::anmeldung() &&
                                        CDvgwPortal::operation(a) == "MeldeBestandHALE5bar" &&
                                        a.rumpf.contains("<BHA_JAHR>" + QByteArray::number(G::jahr) + "</BHA_JAHR>") &&
                                        a.rumpf.contains("<BHA_SUS_CORPID>" + D::benutzer.toUtf8() + "</BHA_SUS_CORPID>"));
            if (CDvgwPortal::operation(a) == "MeldeBestandHALE5bar") fbestand_rumpf = a.rumpf;
        }
        if (!angenommen)
            return QStringLiteral("keine angemeldete Bestandsmeldung beim Portal: %1; %2")
                .arg(gesehen.join(QStringLiteral(" | ")), QString::fromUtf8(fbestand_rumpf));
        // A new send wants a new status check before the release.
        if (const QString status = lies_text(dvgw_dialog(), QStringLiteral("Datum_Status")); !status.isEmpty())
            return QStringLiteral("nach der Bestandsmeldung gilt die Statusprüfung '%1' noch").arg(status);
        QJsonObject freigabe = dvgw_dialog();
        freigabe.insert(QStringLiteral("name"), QStringLiteral("Rufe_Freigabe"));
        if (befehl(QStringLiteral("lies"), freigabe).value(QStringLiteral("aktiv")).toBool())
            return QStringLiteral("nach der Bestandsmeldung bleibt die Freigabe angeboten");
        const QByteArray status = QByteArray::fromStdString(orvesta::test::lese_datei((dvgw_ordner() + QLatin1Char('/') + D::statusdatei()).toStdString()));
        if (!status.contains("DVGWDatum_Bestand_HA;" + gesendet.toUtf8() + '\n') || !status.contains("DVGWDatum_Status;\n"))
            return QStringLiteral("Statusdatei nach der Bestandsmeldung: %1").arg(QString::fromUtf8(status));
        if (QString f = im_dvgw(QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        return ohne_fenster(QStringLiteral("CGasDVGWKonvert"));
    }

    // The year's net gets its BNetzA numbers in its form (operator
    // 12000012, net area 1); "Datei/Datentransfer/BNetzA-Export" opens the
    // BNetzA dialog: the output folder from its folder dialog, year,
    // operator and net area of the net, which the dialog lists; the report's
    // additional data are written into the folder, and the conversion is
    // offered then.
    QString gas_bna_export()
    {
        using G = SGasJahresdaten;
        using B = SBnaJahr;
        befehl(QStringLiteral("verwirf"));
        if (QString f = gas_netz_bearbeiten(); !f.isEmpty()) return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("fBNAnameEVUEdit"), B::betriebsnummer},
                                         {QStringLiteral("fBNAnameNetzEdit"), B::netzbereich}})
            if (QString f = im_hauptfenster(QStringLiteral("setze_text"), feld, wert); !f.isEmpty()) return f;
        if (QString f = bild_von(gas_netzform(), QStringLiteral("147_gas_netz_bnetza_nummern")); !f.isEmpty()) return f;
        if (QString f = schreibberechtigung(false); !f.isEmpty()) return f;
        if (QString f = schliesse_formular(gas_netzform()); !f.isEmpty()) return f;

        const QString dialog = QStringLiteral("CBNAKonvert");
        const QString ordner = fverz.qpfad(B::ordner);
        if (!QDir().mkpath(ordner)) return QStringLiteral("kein Ordner %1").arg(ordner);
        if (QString f = gas_datentransfer(QStringLiteral("BNetzA-Export")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("148_gas_bnetza_export")); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("dirBNApushButton")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(QStringLiteral("QFileDialog"), 20000); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("dateiwahl"), {{QStringLiteral("datei"), ordner}}); !f.isEmpty()) return f;
        if (const QString da = warte_auf_text({{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("edirBNAtext")}},
                                              [&ordner](const QString& t) { return t == ordner; }, 20000);
            da != ordner)
            return QStringLiteral("BNetzA-Ausgabeordner '%1' statt '%2'; %3").arg(da, ordner, ohne_meldung(QStringLiteral("Ordnerwahl"), 0));
        if (QString f = bna_auswahl(dialog); !f.isEmpty()) return f;
        if (QString f = warte_auf_zeile({{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("fnetztabelle")}}, G::netznummer,
                                        QStringLiteral("149_gas_bnetza_auswahl"), QStringLiteral("BNetzA-Auswahl ohne das Netz des Jahres"));
            !f.isEmpty())
            return f;
        // The additional data of the report: the measures, the contact.
        const QString zusatz = QStringLiteral("GasBNAZusatzdaten");
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("button_BNAZusatz")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(zusatz); !f.isEmpty()) return f;
        for (const auto& [feld, wert] : {std::pair<QString, QString>{QStringLiteral("eBNAMassnahmen"), B::massnahmen},
                                         {QStringLiteral("eAnsprechparner"), G::anrufer},
                                         {QStringLiteral("eKontakt"), G::telefon}})
            if (QString f = im_dialog(zusatz, QStringLiteral("setze_text"), feld, {{QStringLiteral("text"), wert}}); !f.isEmpty()) return f;
        if (QString f = bild(QStringLiteral("150_gas_bnetza_zusatzdaten")); !f.isEmpty()) return f;
        if (QString f = im_dialog(zusatz, QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("BNetzA Zusatzdaten"), 1000); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(QStringLiteral("CGasBNAZusatzdaten")); !f.isEmpty()) return f;
        const QString basis = ordner + QStringLiteral("/GAS_%1_%2_%3").arg(G::jahr).arg(B::betriebsnummer, B::netzbereich);
        const QString gespeichert = QString::fromStdString(orvesta::test::lese_datei((basis + QStringLiteral("_zusatz.xml")).toStdString()));
        if (!gespeichert.contains(B::massnahmen) || !gespeichert.contains(G::anrufer))
            return QStringLiteral("Zusatzdaten nicht gespeichert: %1").arg(gespeichert);
        QJsonObject konvertieren{{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("fBNA_XML")}};
        konvertieren.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
        if (!fklient.warte(konvertieren, [](const QJsonObject& a) { return a.value(QStringLiteral("aktiv")).toBool(); }, 5000)
                 .value(QStringLiteral("aktiv"))
                 .toBool())
            return QStringLiteral("nach den Zusatzdaten keine Konvertierung angeboten");
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        return ohne_fenster(QStringLiteral("CGasBNAKonvert"));
    }

    // "Konvertieren in BNetzA Format" in the BNetzA dialog opened again with
    // the selection of the year: the report files of the selection in the
    // output folder, the net file with the year's net, the fault file with
    // its fault.
    QString gas_bna_konvertierung()
    {
        using G = SGasJahresdaten;
        using B = SBnaJahr;
        befehl(QStringLiteral("verwirf"));
        const QString dialog = QStringLiteral("CBNAKonvert");
        const QString ordner = fverz.qpfad(B::ordner);
        if (QString f = gas_datentransfer(QStringLiteral("BNetzA-Export")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = bna_auswahl(dialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("fBNA_XML")); !f.isEmpty()) return f;
        const QString basis = ordner + QStringLiteral("/GAS_%1_%2_%3").arg(G::jahr).arg(B::betriebsnummer, B::netzbereich);
        const QString netzdatei = basis + QStringLiteral("_netz.xml");
        const QString stoerungsdatei = basis + QStringLiteral("_stoerungen.xml");
        // The conversion's progress log stays open at the end: the user reads
        // it (the year's fault and its interruption converted, no error) and
        // closes it with "Ok".
        const QString lauf = QStringLiteral("CGasBNAThread");
        if (QString f = warte_auf_fenster(lauf, 20000); !f.isEmpty()) return f;
        const QJsonObject fenster{{QStringLiteral("fenster"), lauf}};
        QJsonObject ok = fenster;
        ok.insert(QStringLiteral("name"), QStringLiteral("fbuttonok"));
        QJsonObject frage = ok;
        frage.insert(QStringLiteral("befehl"), QStringLiteral("lies"));
        const bool fertig = fklient.warte(frage, [](const QJsonObject& a) { return a.value(QStringLiteral("aktiv")).toBool(); }, 60000)
                                .value(QStringLiteral("aktiv"))
                                .toBool();
        const QString log = lies_text(fenster, QStringLiteral("ftextbroser"));
        if (QString f = bild(QStringLiteral("151_gas_bnetza_konvertiert")); !f.isEmpty()) return f;
        if (!fertig || !log.contains(QStringLiteral("Konvertierte Stoerungen/VU: 1 / 1")) || !log.contains(QStringLiteral("- Vorgang beendet -")) ||
            log.contains(QStringLiteral("Fehler")))
            return QStringLiteral("Konvertierung: %1; %2").arg(log, ohne_meldung(QStringLiteral("Konvertierung"), 0));
        if (QString f = muss(QStringLiteral("klicke"), ok); !f.isEmpty()) return f;
        if (QString f = ohne_fenster(lauf); !f.isEmpty()) return f;
        if (QString f = ohne_meldung(QStringLiteral("Konvertierung"), 500); !f.isEmpty()) return f;
        // The net file: the net's final customers and the report's contact;
        // the fault file: the fault's interruption with its stage's begin,
        // length in minutes and final customers.
        for (const auto& [datei, inhalt] :
             {std::pair<QString, QString>{netzdatei, QStringLiteral("<vug_ANZ_LV>%1</vug_ANZ_LV>").arg(G::letztverbraucher)},
              {netzdatei, QStringLiteral("<vug_ANSPRECH>%1</vug_ANSPRECH>").arg(G::anrufer)},
              {stoerungsdatei, QStringLiteral("<Unterbrechung>")},
              {stoerungsdatei, QStringLiteral("<vug_Beginndatum>2025-03-14T08:00:00</vug_Beginndatum>")},
              {stoerungsdatei, QStringLiteral("<vug_Dauer>90</vug_Dauer>")},
              {stoerungsdatei, QStringLiteral("<vug_AUSM_EG1>%1</vug_AUSM_EG1>").arg(G::vu_letztverbraucher)}}) {
            if (!QFileInfo::exists(datei)) return QStringLiteral("keine Berichtsdatei %1").arg(datei);
            const QString text = QString::fromStdString(orvesta::test::lese_datei(datei.toStdString()));
            if (!text.contains(inhalt)) return QStringLiteral("%1 ohne '%2': %3").arg(QFileInfo(datei).fileName(), inhalt, text.left(2000));
        }
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        return ohne_fenster(QStringLiteral("CGasBNAKonvert"));
    }

    // The BNetzA's service in the settings that bna_sender reads: the
    // configuration file in the user's documents (the tool runs in the
    // program's working folder, which has none, and looks there next).
    QString bna_dienst_eintragen()
    {
        using B = SBnaJahr;
        if (!fbna) {
            fbna = std::make_unique<CBnaDienst>();
            if (fbna->starte() == 0) return QStringLiteral("kein BNetzA-Testdienst");
        }
        const QString ordner = fverz.qpfad(QStringLiteral("Documents"));
        QDir().mkpath(ordner);
        QFile konf(ordner + QStringLiteral("/orvesta.conf"));
        if (!konf.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("orvesta.conf nicht beschreibbar");
        const QString host = QStringLiteral("127.0.0.1:%1").arg(fbna->port());
        konf.write(QStringLiteral("[BNetzA]\nZevav\\Host=%1\nZevav\\Subpath=/bna\nZevav\\SOAP=/dienst.asmx\n"
                                  "Gas\\Host=%1\nGas\\Subpath=%2\nGas\\SOAP=%3\nZeitlimit_ms=20000\n")
                       .arg(host, B::subpfad, B::soap_pfad)
                       .toUtf8());
        return QString();
    }

    // Whether the text is in no file of the run (the programs' outputs,
    // logs, reports and settings under the test's folder) nor in the
    // server's output.
    QString nirgends(const QString& text)
    {
        const QByteArray gesucht = text.toUtf8();
        if (fserverausgabe.contains(text)) return QStringLiteral("'%1' in der Ausgabe von kora_server").arg(text);
        QDirIterator dateien(fverz.qpfad(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (dateien.hasNext()) {
            QFile datei(dateien.next());
            if (datei.size() > 64 * 1024 * 1024 || !datei.open(QIODevice::ReadOnly)) continue;
            if (datei.readAll().contains(gesucht)) return QStringLiteral("'%1' im Klartext in %2").arg(text, datei.fileName());
        }
        return QString();
    }

    // Waits until no window of that title is left.
    void ohne_fenster_titel(const QString& titel)
    {
        fklient.warte({{QStringLiteral("befehl"), QStringLiteral("fenster")}},
                      [&titel](const QJsonObject& a) { return !fensterliste(a).contains(QLatin1Char('\'') + titel + QLatin1Char('\'')); }, 5000);
    }

    // The text of the report window of that title, and a picture of it.
    QString berichtstext(const QString& titel, const QString& bildname, QString* text)
    {
        if (QString f = warte_auf_fenster(titel, 30000); !f.isEmpty()) return f;
        if (QString f = muss(QStringLiteral("bild"), {{QStringLiteral("fenster"), titel},
                                                     {QStringLiteral("datei"), bildordner() + QLatin1Char('/') + bildname + QStringLiteral(".png")}});
            !f.isEmpty())
            return f;
        *text = befehl(QStringLiteral("lies"), {{QStringLiteral("fenster"), titel}, {QStringLiteral("klasse"), QStringLiteral("QTextBrowser")}})
                    .value(QStringLiteral("text"))
                    .toString();
        return QString();
    }

    // "Übertragen an BNetzA" in the BNetzA dialog of the year with the
    // operator's control number typed in: bna_sender delivers the converted
    // net and fault to the BNetzA's service, the dialog shows the
    // transaction, the status file keeps it, the protocol of the upload is
    // shown; the control number stays out of every log and file.
    QString gas_bna_uebertragung()
    {
        using G = SGasJahresdaten;
        using B = SBnaJahr;
#ifndef BNA_SENDER_PROGRAMM
        return QStringLiteral("bna_sender ist nicht gebaut");
#else
        befehl(QStringLiteral("verwirf"));
        if (QString f = bna_dienst_eintragen(); !f.isEmpty()) return f;
        const QString dialog = QStringLiteral("CBNAKonvert");
        const QString ordner = fverz.qpfad(B::ordner);
        if (QString f = gas_datentransfer(QStringLiteral("BNetzA-Export")); !f.isEmpty()) return f;
        if (QString f = warte_auf_fenster(dialog); !f.isEmpty()) return f;
        if (QString f = bna_auswahl(dialog); !f.isEmpty()) return f;
        if (QString f = im_dialog(dialog, QStringLiteral("setze_text"), QStringLiteral("fBNAkontrol"), {{QStringLiteral("text"), B::kontrollnummer}});
            !f.isEmpty())
            return f;
        if (QString f = bild(QStringLiteral("152_gas_bnetza_uebertragung")); !f.isEmpty()) return f;
        const int vorher = fbna->anfragen().size();
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("fBNAkonvertsend")); !f.isEmpty()) return f;

        // The dialog shows the transaction the service gave.
        const QString nummer = warte_auf_text({{QStringLiteral("fenster"), dialog}, {QStringLiteral("name"), QStringLiteral("transaktionsmummerEdit")}},
                                              [](const QString& t) { return t == QLatin1String(B::transaktion); }, 90000);
        if (QString f = bild(QStringLiteral("153_gas_bnetza_uebertragen")); !f.isEmpty()) return f;
        QStringList aktionen;
        for (const auto& a : fbna->anfragen().mid(vorher)) aktionen << QString::fromUtf8(CBnaDienst::aktion(a) + ' ' + a.pfad);
        if (nummer != QLatin1String(B::transaktion)) {
            QString bericht;
            berichtstext(QStringLiteral("Bericht BNA"), QStringLiteral("153b_gas_bnetza_fehlerbericht"), &bericht);
            return QStringLiteral("Übertragung: Transaktion '%1'; Anfragen: %2; Fenster: %3; %4; Bericht: %5; Protokoll: %6")
                .arg(nummer, aktionen.join(QStringLiteral(", ")), fensterliste(befehl(QStringLiteral("fenster"))),
                     ohne_meldung(QStringLiteral("Übertragung"), 0), bericht.left(3000),
                     QString::fromStdString(orvesta::test::lese_datei((ordner + QStringLiteral("/.bna_sender.html")).toStdString())).left(3000));
        }
        const QString pfad = B::subpfad + B::soap_pfad;
        const QStringList erwartet{QStringLiteral("BeginnTransaktion"), QStringLiteral("TransNetzdaten"), QStringLiteral("RueckgabeNetzdaten"),
                                   QStringLiteral("TransUnterbrechungen"), QStringLiteral("RueckgabeUnterbrechungen"),
                                   QStringLiteral("AbschlussTransaktion")};
        QStringList gesehen;
        for (const QString& a : erwartet) gesehen << a + QLatin1Char(' ') + pfad;
        if (aktionen != gesehen) return QStringLiteral("Übertragung: Anfragen %1 statt %2").arg(aktionen.join(QStringLiteral(", ")), gesehen.join(QStringLiteral(", ")));
        // The net's final customers and the fault's interruption went to the service.
        bool netz = false, stoerung = false;
        for (const auto& a : fbna->anfragen().mid(vorher)) {
            const QByteArray name = CBnaDienst::aktion(a);
            netz = netz || (name == "TransNetzdaten" && a.rumpf.contains(G::letztverbraucher.toUtf8()));
            stoerung = stoerung || (name == "TransUnterbrechungen" && a.rumpf.contains("<Unterbrechung>") &&
                                    a.rumpf.contains("<vug_AUSM_EG1>" + G::vu_letztverbraucher.toUtf8() + "</vug_AUSM_EG1>"));
        }
        if (!netz || !stoerung) return QStringLiteral("Übertragung ohne %1").arg(netz ? QStringLiteral("die Störung") : QStringLiteral("das Netz"));
        if (QString f = ohne_meldung(QStringLiteral("Übertragung"), 500); !f.isEmpty()) return f;

        // The status file keeps the transaction and the day of the upload.
        const QString basis = ordner + QStringLiteral("/GAS_%1_%2_%3").arg(G::jahr).arg(B::betriebsnummer, B::netzbereich);
        const QString status = QString::fromStdString(orvesta::test::lese_datei((basis + QStringLiteral("_status.conf")).toStdString()));
        const QString datum = lies_text({{QStringLiteral("fenster"), dialog}}, QStringLiteral("tdatumEdit"));
        if (!status.contains(QStringLiteral("transaktionsNummer;%1\n").arg(QLatin1String(B::transaktion))) || datum.isEmpty() ||
            !status.contains(QStringLiteral("BNADatum;%1\n").arg(datum)))
            return QStringLiteral("Statusdatei nach der Übertragung (Datum '%1'): %2").arg(datum, status);

        // The protocol of the upload, with the tool's report in it.
        QString protokoll;
        if (QString f = berichtstext(QStringLiteral("Protokoll Datenübertragung an die BNetzA"), QStringLiteral("154_gas_bnetza_protokoll"), &protokoll);
            !f.isEmpty())
            return f;
        if (!protokoll.contains(QLatin1String(B::transaktion)) || protokoll.contains(QStringLiteral("fehlerhaft beendet")) ||
            protokoll.contains(QStringLiteral("kein Protokoll")))
            return QStringLiteral("Protokoll der Übertragung: %1").arg(protokoll.left(3000));
        if (QString f = nirgends(B::kontrollnummer); !f.isEmpty()) return f;

        befehl(QStringLiteral("verwirf"));
        for (int i = 0; i < 5; ++i) {
            const QJsonObject a = befehl(QStringLiteral("fenster"));
            QString offen;
            for (const QJsonValue& f : a.value(QStringLiteral("fenster")).toArray())
                if (f.toObject().value(QStringLiteral("klasse")).toString() == QLatin1String("CGBrowserDiag"))
                    offen = f.toObject().value(QStringLiteral("titel")).toString();
            if (offen.isEmpty()) break;
            if (QString f = muss(QStringLiteral("schliesse"), {{QStringLiteral("fenster"), offen}, {QStringLiteral("klasse"), QStringLiteral("QTextBrowser")}});
                !f.isEmpty())
                return f;
            ohne_fenster_titel(offen);
        }
        if (QString f = im_dialog(dialog, QStringLiteral("klicke"), QStringLiteral("buttonOk")); !f.isEmpty()) return f;
        return ohne_fenster(QStringLiteral("CGasBNAKonvert"));
#endif
    }

    QByteArray fbestand_rumpf;  // the inventory request the portal received
    QStringList fdisqual_zeile;  // the network's result row of the evaluation
    QProcess fserver;
    QProcess fprogramm;
    QString fserverausgabe;
    QString fsocket;
    orvesta::test::CFernsteuerungKlient fklient;
    std::unique_ptr<CDvgwPortal> fportal;
    std::unique_ptr<CBnaDienst> fbna;
    quint16 fportalport = 0;
};

TEST(BenutzerjahrErwartung, AusDenDefinitionen)
{
    EXPECT_NEAR(SErwartung::saidi(), 8.1, 1e-12);
    EXPECT_NEAR(SErwartung::saifi(), 0.15, 1e-12);
    EXPECT_NEAR(SErwartung::caidi(), 54.0, 1e-9);
}

TEST_F(Benutzerjahr, JahrDurchMenuesUndFormulare)
{
    const bool alle = qEnvironmentVariableIntValue("ORVESTA_JAHR_ALLE") == 1;
    const std::vector<std::pair<QString, std::function<QString()>>> schritte{
        {QStringLiteral("1 Anmeldung"), [this] { return anmeldung(); }},
        {QStringLiteral("2 Netz anlegen"), [this] { return netz_anlegen(); }},
        {QStringLiteral("2b Netz mit Jahresdaten speichern"), [this] { return netz_speichern(); }},
        {QStringLiteral("3 Störung anlegen"), [this] { return stoerung_anlegen(); }},
        {QStringLiteral("4 Schließen und wieder öffnen"), [this] { return schliessen_und_oeffnen(); }},
        {QStringLiteral("5 Störungsliste"), [this] { return stoerungsliste(); }},
        {QStringLiteral("5b Störung suchen"), [this] { return stoerung_suchen(); }},
        {QStringLiteral("5c Netzfilter"), [this] { return netzfilter(); }},
        {QStringLiteral("5d Versorgungsunterbrechungen mit allen Spalten"), [this] { return vu_alle_spalten(); }},
        {QStringLiteral("6 Auswertung DISQUAL SAIDI SAIFI"), [this] { return auswertung(); }},
        {QStringLiteral("7 Export CSV und xlsx"), [this] { return export_csv_xlsx(); }},
        {QStringLiteral("8 XML-Import zweimal"), [this] { return xml_import(); }},
        {QStringLiteral("9 Schaden erfassen und wieder öffnen"), [this] { return schaden_erfassen(); }},
        {QStringLiteral("9b Mengengerüst öffnen"), [this] { return mengenliste_oeffnen(); }},
        {QStringLiteral("10 Asset-Simulation: Simulationen öffnen"), [this] { return asset_simulation(); }},
        {QStringLiteral("10a Szenario mit Objekt und Alterungsmodell anlegen"), [this] { return asset_szenario(); }},
        {QStringLiteral("10b Szenario mit Objekt und Alterungsmodell rechnen"), [this] { return asset_rechnen(); }},
        {QStringLiteral("11 Gas: Sektor wechseln und Datenbank einrichten"), [this] { return gas_sektor(); }},
        {QStringLiteral("12 Gas: Netz anlegen und speichern"), [this] { return gas_netz_anlegen(); }},
        {QStringLiteral("13 Gas: Störung anlegen und speichern"), [this] { return gas_stoerung_anlegen(); }},
        {QStringLiteral("14 Gas: Datenabgleich, Netz und Störung wieder öffnen"), [this] { return gas_wieder_oeffnen(); }},
        {QStringLiteral("15 Gas: Seiten der Störung, Anrufer erfassen und wieder öffnen"), [this] { return gas_stoerungsseiten(); }},
        {QStringLiteral("16 Gas: Störungsliste und Netzauswertung"), [this] { return gas_auswertungen(); }},
        {QStringLiteral("17 Gas: DVGW-Export und Statusprüfung"), [this] { return gas_dvgw_status(); }},
        {QStringLiteral("18 Gas: DVGW-Bestandsmeldung"), [this] { return gas_dvgw_bestand(); }},
        {QStringLiteral("19 Gas: BNetzA-Export"), [this] { return gas_bna_export(); }},
        {QStringLiteral("19b Gas: BNetzA-Konvertierung"), [this] { return gas_bna_konvertierung(); }},
        {QStringLiteral("19c Gas: BNetzA-Übertragung"), [this] { return gas_bna_uebertragung(); }},
        {QStringLiteral("20 Abwasser: Sektor wechseln und Datenbank einrichten"), [this] { return abwasser_sektor(); }},
        {QStringLiteral("21 Abwasser: Netz und Störung anlegen"), [this] { return abwasser_netz_und_stoerung(); }},
        {QStringLiteral("22 Abwasser: Netz und Störung über die Formulare"), [this] { return abwasser_formulare(); }},
        {QStringLiteral("23 Abwasser: Störungsliste und Netzauswertung"), [this] { return abwasser_auswertungen(); }},
        {QStringLiteral("24 Fernwärme: Sektor wechseln und Datenbank einrichten"), [this] { return fernwaerme_sektor(); }},
        {QStringLiteral("25 Fernwärme: Netz und Störung anlegen"), [this] { return fernwaerme_netz_und_stoerung(); }},
        {QStringLiteral("26 Fernwärme: Netz und Störung über die Formulare"), [this] { return fernwaerme_formulare(); }},
        {QStringLiteral("27 Fernwärme: Störungsliste und Netzauswertung"), [this] { return fernwaerme_auswertungen(); }},
        {QStringLiteral("28 Wasser: Sektor wechseln und Datenbank einrichten"), [this] { return wasser_sektor(); }},
        {QStringLiteral("29 Wasser: Netz und Störung importieren, Datenabgleich, im Datenbaum finden"), [this] { return wasser_import(); }},
        {QStringLiteral("30 Wasser: Netz und Störung über die Formulare"), [this] { return wasser_formulare(); }},
        {QStringLiteral("31 Wasser: Netz und Störung anlegen"), [this] { return wasser_netz_und_stoerung(); }},
        {QStringLiteral("32 Wasser: Störungsliste und Netzauswertung"), [this] { return wasser_auswertungen(); }},
    };
    const auto& offen = noch_nicht_erreichbare_schritte();
    for (const auto& [name, lauf] : schritte) {
        const auto eintrag = offen.find(name);
        if (eintrag != offen.end() && !alle) {
            std::printf("noch nicht erreichbarer Schritt: %s (%s)\n", name.toUtf8().constData(),
                        eintrag->second.toUtf8().constData());
            continue;
        }
        const QString fehler = lauf();
        if (eintrag != offen.end()) {
            std::printf("Schritt %s: %s\n", name.toUtf8().constData(),
                        fehler.isEmpty() ? "geht jetzt" : fehler.toUtf8().constData());
            continue;
        }
        ASSERT_TRUE(fehler.isEmpty()) << name.toStdString() << ": " << fehler.toStdString() << "\n" << programmausgabe();
    }
}

}  // namespace
