// A fresh sector database with two sessions, SQLite file or MariaDB
// database on the test server, each session a connection of its own; the
// sector's tests put a database object on each. The table description is
// copied into the working folder; the MariaDB database is dropped at the
// end. Raw SQL helpers read and write rows by the sector's identifiers.
#pragma once

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orvesta::test {

class CSektorSitzungenMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CSektorZweiSitzungen {
public:
    enum EArt { SQLite, MariaDB };

    // beschreibung: the description file of the support folder; kurz names
    // the database and the connections.
    CSektorZweiSitzungen(EArt art, const QString& beschreibung, const QString& kurz)
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(beschreibung);
        QFile::remove(ziel);
        if (!QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + beschreibung, ziel)) {
            ffehler = beschreibung + QStringLiteral(" nicht kopiert");
            return;
        }
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("%1_%2.sqlite").arg(kurz, kennung)));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString db_name = QStringLiteral("orv_%1_%2").arg(kurz, kennung);
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(db_name), &ffehler))
                return;
            fmariadb_name = db_name;
            treiber = CQString("QMYSQL");
            name = CQString(db_name);
        }
        for (int i = 0; i < 2; ++i) {
            const CQString verbindungsname(QStringLiteral("%1_%2_%3").arg(kurz, kennung).arg(i));
            fsitzung[i] = new CCDataBase(treiber, verbindungsname, verbindungsname, true);
            fsitzung[i]->setze_datenbankname(name);
            if (art == MariaDB) {
                fsitzung[i]->setze_host(CQString(fzugang.host));
                fsitzung[i]->setze_port(fzugang.port);
                fsitzung[i]->setze_benutzer(CQString(fzugang.benutzer));
                fsitzung[i]->setze_passwort(CQString(fzugang.passwort));
            }
            QString fehler;
            if (!fsitzung[i]->oeffne_datenbank(fehler, 400, false)) {
                ffehler = fehler;
                return;
            }
        }
        fverbunden = true;
    }

    // The sector's database objects are gone by now (the derived class's
    // destructor ran first).
    virtual ~CSektorZweiSitzungen()
    {
        if (fbereit)
            setze_anwender(fanwender);
        for (CCDataBase*& s : fsitzung) {
            loesche_verbindung(s);
            s = nullptr;
        }
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        setze_db_misc_daten(nullptr);
    }
    CSektorZweiSitzungen(const CSektorZweiSitzungen&) = delete;
    CSektorZweiSitzungen& operator=(const CSektorZweiSitzungen&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    CCDataBase* verbindung(int sitzung = 0) const { return fsitzung[sitzung]; }
    bool ist_mariadb() const { return !fmariadb_name.isEmpty(); }

    QString tabelle(unsigned int nr) const { return fstruktur ? QString(fstruktur->gib_tabellenname(nr)) : QString(); }
    QString spalte(unsigned int tab, unsigned int nr) const
    {
        const CDBTabelle* t = fstruktur ? fstruktur->finde_tabelle(tab) : nullptr;
        return t ? QString(t->gib_spaltenname(nr)) : QString();
    }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fsitzung[0]->gib_qsqldatabase(), text); }
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(fsitzung[0]->gib_qsqldatabase(), select);
    }
    // One value of row id of the table; "<keine Zeile>" / "<NULL>".
    QString wert(unsigned int tab, unsigned int sp, int id) const
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                                 .arg(spalte(tab, sp), tabelle(tab),
                                      spalte(tab, fstruktur->finde_tabelle(tab)->gib_id_spalte()))
                                 .arg(id);
        if (!q.exec(text) || !q.next())
            return QStringLiteral("<keine Zeile>");
        return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
    }
    // Rows of the table matching the condition text; -1 when it failed.
    int zaehle(unsigned int tab, const QString& bedingung = QString()) const
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(tabelle(tab), bedingung)))
            return -1;
        return q.next() ? q.value(0).toInt() : -1;
    }
    // A row of the table with the given column values (a null text is NULL).
    bool zeile(unsigned int tab, const std::vector<std::pair<unsigned int, QVariant>>& werte)
    {
        QStringList spalten;
        QStringList literale;
        for (const auto& [sp, wert] : werte) {
            spalten << spalte(tab, sp);
            literale << literal(wert);
        }
        return sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabelle(tab), spalten.join(QLatin1Char(',')), literale.join(QLatin1Char(','))));
    }

protected:
    // Once the sector's objects are set up: the description the helpers
    // name by, and "anna" as the user until the end.
    void setze_bereit(const CDBDatenstruktur* struktur)
    {
        fstruktur = struktur;
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fbereit = true;
    }
    static QString literal(const QVariant& wert)
    {
        if (wert.isNull())
            return QStringLiteral("NULL");
        if (wert.type() == QVariant::Int)
            return QString::number(wert.toInt());
        return QStringLiteral("'") + wert.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
               QStringLiteral("'");
    }

    CSektorSitzungenMisc fmisc;
    CCDataBase* fsitzung[2] = {nullptr, nullptr};
    bool fverbunden = false;
    QString ffehler;

private:
    const CDBDatenstruktur* fstruktur = nullptr;
    CQString fanwender;
    bool fbereit = false;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

inline std::string sektor_sitzungen_art_name(const ::testing::TestParamInfo<CSektorZweiSitzungen::EArt>& info)
{
    return info.param == CSektorZweiSitzungen::SQLite ? "SQLite" : "MariaDB";
}

// Base of the sectors' database tests: a temporary working folder and two
// sessions of the parameter's kind (MariaDB skipped without test server).
template <class TSitzungen>
class CSektorDbTest : public ::testing::TestWithParam<CSektorZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CSektorZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<TSitzungen>(GetParam());
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
    }
    void TearDown() override { fs.reset(); }

    auto& db(int sitzung = 0) const { return fs->db(sitzung); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<TSitzungen> fs;
};

}  // namespace orvesta::test
