#include "tests/users/bvsetting/bvtestumgebung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/db/cbvdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <atomic>
#include <iostream>
#include <unistd.h>

namespace bvtest {

int CMeldungsrekorder::melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int,
                                      int)
{
    meldungen.push_back({titel, text});
    return KNOPF_OK;
}

int CMeldungsrekorder::melde_warnung(QWidget*, const CQString& titel, const CQString& text, int,
                                     int)
{
    meldungen.push_back({titel, text});
    return KNOPF_OK;
}

bool CMeldungsrekorder::enthaelt(const QString& teil) const
{
    for (const SMeldung& m : meldungen)
        if (m.text.contains(teil)) return true;
    return false;
}

std::function<void(QWidget*)> druecke(const QString& knopf, QString* text)
{
    return [knopf, text](QWidget* dialog) {
        if (text) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                *text = box->text();
            else if (auto* browser = dialog->findChild<QTextBrowser*>())
                *text = browser->toPlainText();
        }
        if (!knopf.isEmpty()) {
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
                if (b->isVisible() && b->text().remove('&') == knopf) {
                    b->click();
                    return;
                }
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
}

void beantworte_dialoge(std::vector<std::function<void(QWidget*)>> aktionen)
{
    auto* zeitgeber = new QTimer(qApp);
    zeitgeber->setInterval(20);
    auto offen = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(aktionen));
    auto letzter = std::make_shared<QPointer<QWidget>>();
    QObject::connect(zeitgeber, &QTimer::timeout, zeitgeber, [zeitgeber, offen, letzter]() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == letzter->data() || !dialog->isVisible()) return;
        *letzter = dialog;
        auto aktion = offen->front();
        offen->erase(offen->begin());
        if (offen->empty()) {
            zeitgeber->stop();
            zeitgeber->deleteLater();
        }
        aktion(dialog);
    });
    zeitgeber->start();
}

void beantworte_naechsten_dialog(const QString& knopf, QString* text)
{
    beantworte_dialoge({druecke(knopf, text)});
}

void setze_sqlite_einstellungen(const QString& datei)
{
    setze_einstellung_wert("/BV-DB/DB-Treiber", "QSQLITE");
    setze_einstellung_wert("/BV-DB/DB-Host", "");
    setze_einstellung_wert("/BV-DB/DB-Name", CQString(datei));
    setze_einstellung_wert("/BV-DB/DB-User", "");
    setze_einstellung_wert("/BV-DB/DB-Port", 99999999u);
    setze_bv_passwort(CQString());
}

std::string name_der_datenbank(const ::testing::TestParamInfo<EDatenbank>& info)
{
    return info.param == EDatenbank::SQLite ? "SQLite" : "MariaDB";
}

void CBvUmgebung::SetUp()
{
    // The description reader looks in the working folder first.
    ASSERT_TRUE(orvesta::test::kopiere_bv_beschreibung());
    registriere_anwendung_einstellungen();
    // The shell registers its services once, on first use; ours go on top.
    registriere_shell_dienste();
    setze_shell_dienste(&frekorder);
    flog = std::make_unique<CLogSammler>("BVTEST");
    CBVDataBase::setze_automatische_tabellenpruefung(false);
    CBVDataBase::setze_sql_debuglevel(0);
    setze_einstellung_wert("/BV-DB/Protokollierung", false);
    setze_einstellung_wert("/BV-DB/DB-SSL-CA", "");

    static std::atomic<int> zaehler{0};
    const int nummer = ++zaehler;
    if (GetParam() == EDatenbank::SQLite) {
        fdatenbank = fverz.qpfad(QStringLiteral("bv_%1.sqlite").arg(nummer));
        setze_sqlite_einstellungen(fdatenbank);
        fhilfsname = QStringLiteral("bvtest_hilfe_%1").arg(nummer);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", fhilfsname);
        db.setDatabaseName(fdatenbank);
        ASSERT_TRUE(db.open());
        return;
    }
    ORVESTA_BRAUCHT_MARIADB(zugang);
    const QString verwaltung = QStringLiteral("bvtest_verwaltung_%1").arg(nummer);
    std::string fehler;
    ASSERT_TRUE(orvesta::test::oeffne_mariadb(verwaltung, &fehler)) << fehler;
    fdatenbank = QStringLiteral("bvtest_%1_%2").arg(getpid()).arg(nummer);
    {
        QSqlQuery q(QSqlDatabase::database(verwaltung));
        ASSERT_TRUE(q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fdatenbank)));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(fdatenbank)));
    }
    QSqlDatabase::database(verwaltung).close();
    QSqlDatabase::removeDatabase(verwaltung);

    setze_einstellung_wert("/BV-DB/DB-Treiber", "QMYSQL");
    setze_einstellung_wert("/BV-DB/DB-Host", CQString(zugang.host));
    setze_einstellung_wert("/BV-DB/DB-Port", static_cast<unsigned>(zugang.port));
    setze_einstellung_wert("/BV-DB/DB-Name", CQString(fdatenbank));
    setze_einstellung_wert("/BV-DB/DB-User", CQString(zugang.benutzer));
    setze_bv_passwort(CQString(zugang.passwort));

    fhilfsname = QStringLiteral("bvtest_hilfe_%1").arg(nummer);
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", fhilfsname);
    db.setHostName(zugang.host);
    db.setPort(zugang.port);
    db.setDatabaseName(fdatenbank);
    db.setUserName(zugang.benutzer);
    db.setPassword(zugang.passwort);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
}

void CBvUmgebung::TearDown()
{
    if (HasFailure() && flog)
        for (const auto& zeile : flog->zeilen()) std::cerr << "  log: " << zeile.second << "\n";
    if (gib_bv_datenbank()) trenne_bv_datenbank();
    setze_mit_benutzerverwaltung(false);
    CSessionVars::gib_instanz().setze_modus_wert(0);
    if (!fhilfsname.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(fhilfsname);
            if (GetParam() == EDatenbank::MariaDB && db.isOpen()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fdatenbank));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(fhilfsname);
    }
    flog.reset();
    setze_shell_dienste(nullptr);
}

bool CBvUmgebung::fuehre_aus(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(fhilfsname));
    return q.exec(sql);
}

int CBvUmgebung::zeilen(const QString& tabelle)
{
    QSqlQuery q(QSqlDatabase::database(fhilfsname));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)) || !q.next()) return -1;
    return q.value(0).toInt();
}

bool CBvUmgebung::log_enthaelt(const QString& teil) const
{
    for (const auto& zeile : flog->zeilen())
        if (QString::fromStdString(zeile.second).contains(teil)) return true;
    return false;
}

void CBvUmgebung::setze_admin(bool admin)
{
    setze_mit_benutzerverwaltung(true);
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(2);
    sv.setze_sessionvar(QStringLiteral("CUserMan/b_admin"), admin ? 1 : 0);
}

}  // namespace bvtest
