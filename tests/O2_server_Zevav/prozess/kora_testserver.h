// kora_server as a process for tests: a server folder with the user-management
// and electricity databases, the control file and the settings, the
// process with its output, and one desktop through the generated stubs.
#pragma once

#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"
#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"
#include "o2_zevav_auswertung.grpc.pb.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/strom_testeinstellungen.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datensatzsperren.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <grpcpp/grpcpp.h>

#include <chrono>
#include <functional>
#include <csignal>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace orvesta::test {

const char* const STATISTIK = "[Spannungsgruppe]\nHochspannung;HS;11111;HS;HS;\nMittelspannung;MS;11111;MS;MS;\n";

// One run of the program in the test's folder; what it wrote so far.
class CKoraProzess {
public:
    CKoraProzess(const QString& ordner, const QStringList& argumente,
                 const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment(),
                 const QString& programm = QStringLiteral(KORA_SERVER_PROGRAMM))
    {
        fprozess.setProcessEnvironment(umgebung);
        fprozess.setWorkingDirectory(ordner);
        fprozess.setProgram(programm);
        fprozess.setArguments(argumente);
        fprozess.start();
        fgestartet = fprozess.waitForStarted(10000);
    }
    ~CKoraProzess()
    {
        if (fprozess.state() != QProcess::NotRunning) {
            fprozess.kill();
            fprozess.waitForFinished(10000);
        }
    }
    bool ist_gestartet() const { return fgestartet; }
    // Waits until standard output holds a match of muster or the program
    // ends; the match's first group, empty when none came.
    QString warte_auf(const QRegularExpression& muster, int ms = 90000)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms) {
            lies();
            const QRegularExpressionMatch treffer = muster.match(fausgabe);
            if (treffer.hasMatch()) return treffer.captured(1);
            if (fprozess.state() == QProcess::NotRunning) return QString();
            fprozess.waitForReadyRead(200);
        }
        return QString();
    }
    // The exit code, or -1 when the program does not end in time or crashed.
    int warte_auf_ende(int ms = 90000)
    {
        if (fprozess.state() != QProcess::NotRunning && !fprozess.waitForFinished(ms)) return -1;
        lies();
        return fprozess.exitStatus() == QProcess::NormalExit ? fprozess.exitCode() : -1;
    }
    void signal(int nummer) { ::kill(static_cast<pid_t>(fprozess.processId()), nummer); }
    const QString& ausgabe() { lies(); return fausgabe; }
    const QString& fehler() { lies(); return ffehler; }

private:
    void lies()
    {
        fausgabe += QString::fromUtf8(fprozess.readAllStandardOutput());
        ffehler += QString::fromUtf8(fprozess.readAllStandardError());
    }

    QProcess fprozess;
    bool fgestartet = false;
    QString fausgabe;
    QString ffehler;
};

class CKoraKlient;

// A server folder: the user-management and the electricity database made by
// the program's own set-up, the control file, the database settings and the
// statistics definitions. The users "anna" and "bernd" (group 7, read
// right, passwords "Kennwort-Anna" and "Kennwort-Bernd") and "carla"
// (group 7, no global right, "Kennwort-Carla") may write the faults of the
// one network through their group's right on it; the network has one fault.
class KoraServer : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        orvesta::test::CBVTestDatenbank bv;
        ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
        fbv_name = gib_text_einstellung("/BV-DB/DB-Name").toStdString();
        orvesta::test::CStromTesteinstellungen strom;
        ASSERT_EQ(strom.richte_ein(orvesta::test::CZevavTestDatenbank::SQLite, "orv_prozess"),
                  orvesta::test::CStromTesteinstellungen::EStand::bereit);
        orvesta::test::starte_zevav_datenbank();
        if (HasFatalFailure()) return;
        fstrom_name = gib_text_einstellung("/Database/DB-Name").toStdString();
        lege_netz_und_stoerung_an();
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);
        if (HasFatalFailure()) return;
        lege_anwender_an(bv);

        schreibe_datei(fverz.pfad("vdn_statistik.inf"), STATISTIK);
        schreibe_steuerdatei(fstrom_name);
        schreibe_einstellungen("OV2-Mask = 127.0.0.1\nOV2-Port = 0\n");
    }
    void schreibe_steuerdatei(const std::string& strom, unsigned kundenversion = 0)
    {
        schreibe_datei(fverz.pfad("steuer_kora_server.txt"),
                       "! kora_server im Test\n[Server]\ndebuglevel = 1\n[Orvesta]\nKundenversion = "
                           + std::to_string(kundenversion)
                           + "\n[Privat]\nBVDB-Verbindung = 1\n[BV-DB]\nDB-Treiber = QSQLITE\nDB-Name = "
                           + fbv_name + "\n[Database]\nDB-Treiber = QSQLITE\nDB-Name = " + strom + "\n");
    }
    void schreibe_einstellungen(const std::string& werte)
    {
        schreibe_datei(fverz.pfad("einstellungen_db.inf"), "[Server]\n" + werte);
    }
    // Stored as the program stores them, in server mode with every right.
    virtual void lege_netz_und_stoerung_an()
    {
        const std::vector<int> ids = speichere_netz_und_stoerungen({{"ST-1", "erste Fassung", false}});
        if (!ids.empty()) fstoerung_id = ids.front();
        ASSERT_GT(fnetz_id, 0);
        ASSERT_GT(fstoerung_id, 0);
    }
    struct SNeueStoerung {
        const char* nummer;
        const char* bemerkung;
        bool abgeschlossen;
    };
    // The network P1 of 2024 and the faults on it; their database ids in
    // order (fnetz_id set).
    std::vector<int> speichere_netz_und_stoerungen(const std::vector<SNeueStoerung>& stoerungen)
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("P1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        k.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        const auto netz = CGGDatensaetze::neuesNetz(k);
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        std::vector<int> ids;
        for (const SNeueStoerung& n : stoerungen) ids.push_back(speichere_stoerung(netz, n));
        fnetz_id = netz->fiddatenbank;
        fnetz = netz;
        setze_mit_datenbank(false);
        return ids;
    }
    // One fault on the network, stored; its database id. In server mode
    // with the database (as in speichere_netz_und_stoerungen).
    static int speichere_stoerung(const CNetzZeiger& netz, const SNeueStoerung& n)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(n.nummer));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        st->setze_bemerkung(CQString(n.bemerkung));
        st->setze_closed(n.abgeschlossen);
        gib_alle_stoerungen().push_back(st);
        bool behalten = false;
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        return st->gib_iddatenbank();
    }
    void lege_anwender_an(const orvesta::test::CBVTestDatenbank& bv)
    {
        const auto spalte = [&](unsigned tabelle, unsigned s) { return bv.bv()->gib_spaltenname(tabelle, s); };
        for (const auto& [id, name, kennwort, recht] :
             {std::tuple<int, const char*, const char*, const char*>{1, "anna", "Kennwort-Anna", "R"},
              {2, "bernd", "Kennwort-Bernd", "R"},
              {3, "carla", "Kennwort-Carla", "D"}})
            ASSERT_TRUE(bv.sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (?,?,?,?,?,?)")
                                   .arg(bv.bv()->gib_tabellenname(e_t_user), spalte(e_t_user, e_us_r_id),
                                        spalte(e_t_user, e_us_s_username), spalte(e_t_user, e_us_s_right),
                                        spalte(e_t_user, e_us_g_ggid), spalte(e_t_user, e_us_s_kennwort),
                                        spalte(e_t_user, e_us_b_zevav)),
                               {id, QString::fromLatin1(name), QString::fromLatin1(recht), 7,
                                QString(erzeuge_kennwort_hash(CQString(kennwort))), QStringLiteral("1")}));
        ASSERT_TRUE(bv.sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6) VALUES (?,?,?,?,?)")
                               .arg(bv.bv()->gib_tabellenname(e_t_access), spalte(e_t_access, e_ac_r_id),
                                    spalte(e_t_access, e_ac_g_ggid), spalte(e_t_access, e_ac_g_netid),
                                    spalte(e_t_access, e_ac_e_typ), spalte(e_t_access, e_ac_s_rigth)),
                           {1, 7, fnetz_id, 0, QStringLiteral("W")}));
        frechte_tabelle = bv.bv()->gib_tabellenname(e_t_access);
        frecht_spalte = spalte(e_t_access, e_ac_s_rigth);
        fanwender_recht = QStringLiteral("UPDATE %1 SET %2='%4' WHERE %3='%5'")
                              .arg(bv.bv()->gib_tabellenname(e_t_user), spalte(e_t_user, e_us_s_right),
                                   spalte(e_t_user, e_us_s_username));
    }
    // A statement on the user-management database beside the running
    // server, as the desktop's administration writes the rights table.
    bool aendere_bv(const QString& sql) const
    {
        const QString name = QStringLiteral("prozess_verwaltung");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fbv_name));
            EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
            QSqlQuery q(db);
            ok = q.exec(sql);
            EXPECT_TRUE(ok) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }
    // The lock columns of the fault's row, "sperre/namelock", read beside
    // the program.
    QString sperre_der_stoerung() const
    {
        return zwei_werte(QStringLiteral("SELECT sperre, namelock FROM ux_stoerungen WHERE stid=%1").arg(fstoerung_id));
    }
    // The two values of the statement's first row on the electricity
    // database beside the program, "a/b" ("NULL" for null, "-" for no row);
    // a statement without result gives "".
    QString zwei_werte(const QString& sql) const
    {
        const QString name = QStringLiteral("prozess_nachsehen");
        QString ergebnis;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fstrom_name));
            EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
            const auto wert = [&](int i) { return q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString(); };
            if (q.isSelect()) ergebnis = q.next() ? wert(0) + QLatin1Char('/') + wert(1) : QStringLiteral("-");
        }
        QSqlDatabase::removeDatabase(name);
        return ergebnis;
    }

    // A new start in which the fault is free and bernd takes its lock (after
    // zuerst with his logged-on client); ended by SIGTERM, which frees it.
    void bernd_sperrt_im_neuen_start(const std::function<void(CKoraKlient&)>& zuerst = {});

    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    std::string fbv_name;
    std::string fstrom_name;
    QString frechte_tabelle;
    QString frecht_spalte;
    // "UPDATE ... SET right='%4' WHERE name='%5'" on the user table.
    QString fanwender_recht;
    int fnetz_id = -1;
    // The network P1 as stored.
    std::shared_ptr<CGGDatensatz> fnetz;
    int fstoerung_id = -1;
};

// Waits for the server's listening address; empty when it does not come.
inline QString warte_auf_bereitschaft(CKoraProzess& kora)
{
    return kora.warte_auf(QRegularExpression(QStringLiteral("gRPC-Server bereit auf (\\S+:\\d+)\n")));
}

// One desktop as the server sees it: its channel, its session id (sent as
// "session-id") and the stubs of the services it calls.
class CKoraKlient {
public:
    explicit CKoraKlient(const QString& ziel)
        : fkanal(grpc::CreateChannel(ziel.toStdString(), grpc::InsecureChannelCredentials())),
          fsession(o2_session::SessionService::NewStub(fkanal)),
          flogin(o2_login::LoginService::NewStub(fkanal)),
          fstoerung(o2_zevav::CStoerungService::NewStub(fkanal)),
          fzevav(o2_zevav::CUXZevavService::NewStub(fkanal))
    {
    }

    // What the desktop's login sends: the user's id from gibInit, then
    // makeSession under a new random id with the typed password as
    // "kennwort-bin", then login. The status of the first call that fails.
    grpc::Status melde_an(const char* anwender, const char* kennwort)
    {
        o2_login::MInitAnfrage init;
        init.set_user(anwender);
        o2_login::MInitAnwort anwender_daten;
        {
            grpc::ClientContext k;
            fuelle(k, false);
            const grpc::Status s = flogin->gibInit(&k, init, &anwender_daten);
            if (!s.ok()) return s;
        }
        fid = erzeuge_session_id().toStdString();
        o2_session::MMakeSessionAnfrage anfrage;
        anfrage.set_anwender(anwender);
        anfrage.set_user_id(anwender_daten.user_id());
        anfrage.set_hostname("pc-prozess");
        o2_session::MMakeSessionAntwort neu;
        {
            grpc::ClientContext k;
            fuelle(k, true);
            k.AddMetadata("kennwort-bin", kennwort);
            const grpc::Status s = fsession->makeSession(&k, anfrage, &neu);
            if (!s.ok()) return s;
        }
        o2_login::MLoginAnfrage login;
        login.set_user_id(anwender_daten.user_id());
        login.set_hostname("pc-prozess");
        o2_login::MLoginAntwort angemeldet;
        const grpc::Status s = rufe(*flogin, &o2_login::LoginService::Stub::login, login, angemeldet);
        if (s.ok() && !angemeldet.login_ok()) return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "login");
        return s;
    }
    void setze_session_id(const std::string& id) { fid = id; }

    grpc::Status lese(int id, o2_zevav::MLeseEineStoerungAntwort& antwort)
    {
        o2_zevav::MLeseEineStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        CZeitVDN().schreibe_message(*anfrage.mutable_zeitletzteaenderung());
        return rufe(*fzevav, &o2_zevav::CUXZevavService::Stub::LeseEineStoerung, anfrage, antwort);
    }
    grpc::Status gib(int id, o2_zevav::CStoerungAntwort& antwort)
    {
        o2_zevav::CStoerungAnfrage anfrage;
        anfrage.set_stid(id);
        return rufe(*fstoerung, &o2_zevav::CStoerungService::Stub::gibStoerung, anfrage, antwort);
    }
    grpc::Status sperre(int id, o2_zevav::MLockStoerungAntwort& antwort)
    {
        o2_zevav::MLockStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        return rufe(*fzevav, &o2_zevav::CUXZevavService::Stub::lockStoerung, anfrage, antwort);
    }
    // Releases the fault's lock; verwaltung: an administrator's removal of
    // whoever's lock on a record of the kind art.
    grpc::Status gib_frei(int id, bool verwaltung, o2_zevav::MLoescheLockStoerungAntwort& antwort,
                          EEntsperrart art = EEntsperrart::stoerung)
    {
        o2_zevav::MLockStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        anfrage.set_verwaltung(verwaltung);
        anfrage.set_sperrart(int(art));
        return rufe(*fzevav, &o2_zevav::CUXZevavService::Stub::loescheLockStoerung, anfrage, antwort);
    }
    // Saves the fault as the desktop sends it after a change.
    grpc::Status schreibe(const o2_zevav::MStoerung& stoerung, o2_zevav::MSchreibeStoeAntwort& antwort,
                          bool strukturupdate = true)
    {
        o2_zevav::MSchreibeStoeAnfrage anfrage;
        anfrage.set_strukturupdate(strukturupdate);
        anfrage.set_stiddb(stoerung.st().fiddatenbank());
        anfrage.set_unlock(false);
        *anfrage.mutable_b() = stoerung.b();
        *anfrage.mutable_st() = stoerung.st();
        return rufe(*fzevav, &o2_zevav::CUXZevavService::Stub::SchreibeStoerung, anfrage, antwort);
    }
    // Deletes the fault; mitlock: the server takes the lock (else the
    // caller holds it or the fault is free).
    grpc::Status loesche(int id, o2_zevav::MLoescheStoerungAntwort& antwort, bool mitlock = false)
    {
        o2_zevav::MLoescheStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        anfrage.set_mitlockmechanismus(mitlock);
        return rufe(*fzevav, &o2_zevav::CUXZevavService::Stub::loescheStoerung, anfrage, antwort);
    }
    // An evaluation computed by the server for this session.
    grpc::Status erstelle_auswertung(const o2_zevav::MAuswertungAnfrage& anfrage, o2_zevav::MAuswertungAntwort& antwort)
    {
        auto stub = o2_zevav::ZevavAuswertungService::NewStub(fkanal);
        return rufe(*stub, &o2_zevav::ZevavAuswertungService::Stub::erstelleAuswertung, anfrage, antwort);
    }
    // Asks for a network's editing lock (taken when free).
    grpc::Status sperre_netz(int id, o2_zevav::MSchreibbNetzAntwort& antwort)
    {
        o2_zevav::MSchreibbNetzAnfrage anfrage;
        anfrage.set_modus(true);
        anfrage.set_dbid(id);
        return rufe(*fzevav, &o2_zevav::CUXZevavService::Stub::schreibberechtigungNetz, anfrage, antwort);
    }

private:
    void fuelle(grpc::ClientContext& k, bool mit_session) const
    {
        k.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
        if (mit_session) k.AddMetadata("session-id", fid);
    }
    // A call under the session id, when there is one.
    template <class Stub, class Anfrage, class Antwort>
    grpc::Status rufe(Stub& stub, grpc::Status (Stub::*methode)(grpc::ClientContext*, const Anfrage&, Antwort*),
                      const Anfrage& anfrage, Antwort& antwort) const
    {
        grpc::ClientContext k;
        fuelle(k, !fid.empty());
        return (stub.*methode)(&k, anfrage, &antwort);
    }

    std::shared_ptr<grpc::Channel> fkanal;
    std::unique_ptr<o2_session::SessionService::Stub> fsession;
    std::unique_ptr<o2_login::LoginService::Stub> flogin;
    std::unique_ptr<o2_zevav::CStoerungService::Stub> fstoerung;
    std::unique_ptr<o2_zevav::CUXZevavService::Stub> fzevav;
    std::string fid;
};

inline void KoraServer::bernd_sperrt_im_neuen_start(const std::function<void(CKoraKlient&)>& zuerst)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    if (zuerst) zuerst(bernd);
    o2_zevav::MLockStoerungAntwort frei;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, frei).ok());
    EXPECT_FALSE(frei.islocked());
    EXPECT_EQ(frei.errmsg(), "");
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));
}

}  // namespace orvesta::test
