// A user-management database for tests (header only, so that the test
// programs of every user-administration folder may include it): an SQLite
// file in the working folder or a fresh database on the MariaDB test server,
// the repository's description file, the process-wide instance; a closer
// of the message boxes a test provokes and a recorder of the shell's
// messages.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"
#include "users/db/cbvdatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvesta::test {

// Misc data of the description reader (no Austrian variant), installed while
// the object lives unless another one is installed already.
class CBVTestMiscDaten : public CDBMiscDaten {
public:
    CBVTestMiscDaten()
    {
        if (!gib_db_misc_daten()) {
            setze_db_misc_daten(this);
            feigen = true;
        }
    }
    ~CBVTestMiscDaten() override
    {
        if (feigen && gib_db_misc_daten() == this)
            setze_db_misc_daten(nullptr);
    }
    bool ist_oesterreich_variante() override { return false; }

private:
    bool feigen = false;
};

// The repository's description file of the user-management database.
inline QString bv_beschreibungsquelle()
{
    return QString::fromStdString(
        quellpfad(std::string("support/") + BV_BESCHREIBUNGSDATEI));
}

// Copies it into the working folder, where the reader looks first.
inline bool kopiere_bv_beschreibung()
{
    const QString ziel = QDir::current().absoluteFilePath(QLatin1String(BV_BESCHREIBUNGSDATEI));
    if (QFile::exists(ziel))
        return true;
    return QFile::copy(bv_beschreibungsquelle(), ziel);
}

// Writes a description of the test's own into the working folder, over
// one that is there.
inline bool schreibe_bv_beschreibung(const QString& text)
{
    QFile datei(QDir::current().absoluteFilePath(QLatin1String(BV_BESCHREIBUNGSDATEI)));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray inhalt = text.toUtf8();
    return datei.write(inhalt) == inhalt.size();
}

// Keeps the texts of the shell's critical messages and warnings (both in
// texte, in order) instead of showing them, while the object lives; the
// shell services registered before come back afterwards.
class CBVMeldungen : public CShellDienste {
public:
    CBVMeldungen() : fvorher(&gib_shell_dienste()) { setze_shell_dienste(this); }
    ~CBVMeldungen() override { setze_shell_dienste(fvorher); }
    int melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        texte << text;
        kritisch << text;
        return KNOPF_OK;
    }
    int melde_warnung(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        texte << text;
        warnungen << text;
        return KNOPF_OK;
    }
    QStringList texte;
    QStringList kritisch;
    QStringList warnungen;

private:
    CShellDienste* fvorher;
};

// Closes every message box shown while the object lives (Ok / Escape) and
// keeps their texts. GUI thread.
class CBoxSchliesser {
public:
    CBoxSchliesser()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->property("bv_geschlossen").toBool())
                    continue;
                box->setProperty("bv_geschlossen", true);
                ftexte << box->text();
                ftitel << box->windowTitle();
                fsymbole << box->icon();
                box->done(QMessageBox::Ok);
            }
        });
        ftimer.start(5);
    }
    const QStringList& texte() const { return ftexte; }
    const QStringList& titel() const { return ftitel; }
    const QList<QMessageBox::Icon>& symbole() const { return fsymbole; }
    void leere()
    {
        ftexte.clear();
        ftitel.clear();
        fsymbole.clear();
    }

private:
    QTimer ftimer;
    QStringList ftexte;
    QStringList ftitel;
    QList<QMessageBox::Icon> fsymbole;
};

// Runs a statement on the database (failing the test when it does not run);
// with werte it is prepared and they are bound in order.
inline bool fuehre_test_sql_aus(QSqlDatabase db, const QString& text,
                                const QVariantList& werte = QVariantList())
{
    QSqlQuery abfrage(db);
    bool ok = false;
    if (werte.isEmpty()) {
        ok = abfrage.exec(text);
    } else if (abfrage.prepare(text)) {
        for (const QVariant& w : werte)
            abfrage.addBindValue(w);
        ok = abfrage.exec();
    }
    EXPECT_TRUE(ok) << text.toStdString() << ": " << abfrage.lastError().text().toStdString();
    return ok;
}

// Rows of a SELECT as texts ("NULL" for NULL).
inline std::vector<QStringList> lese_test_zeilen(QSqlDatabase db, const QString& select)
{
    std::vector<QStringList> ergebnis;
    QSqlQuery abfrage(db);
    if (!abfrage.exec(select)) {
        ADD_FAILURE() << select.toStdString() << ": " << abfrage.lastError().text().toStdString();
        return ergebnis;
    }
    while (abfrage.next()) {
        QStringList werte;
        for (int i = 0; i < abfrage.record().count(); ++i)
            werte << (abfrage.value(i).isNull() ? QStringLiteral("NULL")
                                                : abfrage.value(i).toString());
        ergebnis.push_back(werte);
    }
    return ergebnis;
}

// One administration connection to the MariaDB test server's own database
// while it lives.
class CMariaDbVerwaltung {
public:
    explicit CMariaDbVerwaltung(const MariaDbZugang& zugang)
        : fname(QStringLiteral("strom_verwaltung_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), fname);
        db.setHostName(zugang.host);
        db.setPort(zugang.port);
        db.setDatabaseName(zugang.datenbank);
        db.setUserName(zugang.benutzer);
        db.setPassword(zugang.passwort);
        if (!db.open())
            ffehler = db.lastError().text();
    }
    ~CMariaDbVerwaltung()
    {
        QSqlDatabase::database(fname, false).close();
        QSqlDatabase::removeDatabase(fname);
    }
    CMariaDbVerwaltung(const CMariaDbVerwaltung&) = delete;
    CMariaDbVerwaltung& operator=(const CMariaDbVerwaltung&) = delete;

    bool ist_offen() const { return ffehler.isEmpty(); }
    const QString& gib_fehler() const { return ffehler; }

    bool sql(const QString& text) { return werte(text).has_value(); }
    // The first column of every row; nothing when the statement fails (the
    // reason in gib_fehler).
    std::optional<QStringList> werte(const QString& text, const QVariantList& gebunden = {})
    {
        QSqlQuery q(QSqlDatabase::database(fname, false));
        bool ok = q.prepare(text);
        for (const QVariant& v : gebunden)
            q.addBindValue(v);
        ok = ok && q.exec();
        if (!ok) {
            ffehler = text + QStringLiteral(": ") + q.lastError().text();
            return std::nullopt;
        }
        QStringList ergebnis;
        while (q.next())
            ergebnis << q.value(0).toString();
        return ergebnis;
    }
    QString wert(const QString& text, const QVariantList& gebunden = {})
    {
        const auto w = werte(text, gebunden);
        return w && !w->isEmpty() ? w->front() : QString();
    }

    // Every table of the database von with its rows into the database nach.
    bool kopiere_tabellen(const QString& von, const QString& nach)
    {
        const auto tabellen =
            werte(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA=?"),
                  {von});
        if (!tabellen)
            return false;
        for (const QString& t : *tabellen) {
            if (!sql(QStringLiteral("CREATE TABLE %1.%3 LIKE %2.%3").arg(nach, von, t)) ||
                !sql(QStringLiteral("INSERT INTO %1.%3 SELECT * FROM %2.%3").arg(nach, von, t)))
                return false;
        }
        return !tabellen->isEmpty();
    }

private:
    QString fname;
    QString ffehler;
};

// Runs one statement (CREATE / DROP DATABASE) on the MariaDB test server's
// own database over a connection of its own; the reason into *fehler.
inline bool fuehre_mariadb_verwaltung_aus(const MariaDbZugang& zugang, const QString& text,
                                          QString* fehler)
{
    CMariaDbVerwaltung verwaltung(zugang);
    const bool ok = verwaltung.ist_offen() && verwaltung.sql(text);
    if (!ok && fehler)
        *fehler = verwaltung.gib_fehler();
    return ok;
}

// The instance over a fresh database: the "/BV-DB/" settings name it, the
// calling thread's connection is open, the description is read and, with
// mit_tabellen, all tables are created. A non-empty beschreibung is written
// as the description instead of the repository's one. ist_bereit() tells
// whether all of it worked (for MariaDB: false with the reason when no test
// server runs).
class CBVTestDatenbank {
public:
    enum EArt { SQLite, MariaDB };

    explicit CBVTestDatenbank(EArt art = SQLite, bool mit_tabellen = true,
                              const QString& beschreibung = QString())
        : fart(art)
    {
        registriere_anwendung_einstellungen();
        if (beschreibung.isEmpty()) {
            kopiere_bv_beschreibung();
        } else if (!schreibe_bv_beschreibung(beschreibung)) {
            ffehler = QStringLiteral("Beschreibung nicht geschrieben");
            return;
        }
        const QString kennung =
            QUuid::createUuid().toString(QUuid::Id128).left(12);
        if (art == SQLite) {
            setze_einstellung_wert("/BV-DB/DB-Treiber", CQString("QSQLITE"));
            setze_einstellung_wert("/BV-DB/DB-Name",
                                   CQString(QDir::current().absoluteFilePath(
                                       QStringLiteral("bv_") + kennung + QStringLiteral(".sqlite"))));
            setze_einstellung_wert("/BV-DB/DB-Host", CQString());
            setze_einstellung_wert("/BV-DB/DB-User", CQString());
            setze_bv_passwort(CQString());
            setze_einstellung_wert("/BV-DB/DB-Port", 99999999u);
        } else {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fmariadb_name = QStringLiteral("orv_bv_") + kennung;
            if (!fuehre_verwaltung_aus(*zugang, QStringLiteral("CREATE DATABASE %1").arg(fmariadb_name)))
                return;
            fzugang = *zugang;
            setze_einstellung_wert("/BV-DB/DB-Treiber", CQString("QMYSQL"));
            setze_einstellung_wert("/BV-DB/DB-Name", CQString(fmariadb_name));
            setze_einstellung_wert("/BV-DB/DB-Host", CQString(zugang->host));
            setze_einstellung_wert("/BV-DB/DB-User", CQString(zugang->benutzer));
            setze_bv_passwort(CQString(zugang->passwort));
            setze_einstellung_wert("/BV-DB/DB-Port", static_cast<unsigned>(zugang->port));
        }
        CCDataBase* verbindung =
            erzeuge_bv_verbindung(CQString(QStringLiteral("Benutzerverwaltung_") + kennung));
        QString fehler;
        if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
            ffehler = fehler;
            loesche_verbindung(verbindung);
            return;
        }
        setze_bv_datenbank(new CBVDataBase(verbindung));
        if (!gib_bv_datenbank()->lese_datenbankbeschreibung()) {
            ffehler = QStringLiteral("Beschreibung nicht gelesen");
            return;
        }
        if (mit_tabellen) {
            gib_bv_datenbank()->tabellen_anlegen(nullptr);
            if (!ist_bv_datenbank_offen()) {
                ffehler = QStringLiteral("Datenbank nicht offen");
                return;
            }
        }
        fbereit = true;
    }

    ~CBVTestDatenbank()
    {
        if (CBVDataBase* bv = gib_bv_datenbank()) {
            bv->entferne_ccdb();
            setze_bv_datenbank(nullptr);
        }
        if (!fmariadb_name.isEmpty())
            fuehre_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name));
    }
    CBVTestDatenbank(const CBVTestDatenbank&) = delete;
    CBVTestDatenbank& operator=(const CBVTestDatenbank&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    EArt gib_art() const { return fart; }
    CBVDataBase* bv() const { return gib_bv_datenbank(); }
    // The calling thread's connection.
    CCDataBase* db() const { return bv() ? bv()->gib_ccdb() : nullptr; }
    // Runs a statement on the calling thread's connection; with werte it is
    // prepared and they are bound in order.
    bool sql(const QString& text, const QVariantList& werte = QVariantList()) const
    {
        return fuehre_test_sql_aus(db()->gib_qsqldatabase(), text, werte);
    }
    // Rows of a SELECT as texts ("NULL" for NULL).
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(db()->gib_qsqldatabase(), select);
    }

private:
    bool fuehre_verwaltung_aus(const MariaDbZugang& zugang, const QString& text)
    {
        return fuehre_mariadb_verwaltung_aus(zugang, text, &ffehler);
    }

    EArt fart;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
    CBVTestMiscDaten fmisc;
};

// Name of a parameter of the tests that run on both databases.
inline std::string bv_art_name(const ::testing::TestParamInfo<CBVTestDatenbank::EArt>& info)
{
    return info.param == CBVTestDatenbank::SQLite ? "SQLite" : "MariaDB";
}

}  // namespace orvesta::test
