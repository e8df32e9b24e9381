// A fresh gas database with two sessions for the tests of locks and saves,
// SQLite file or MariaDB database on the test server, each session a
// connection with a database object of its own: "gas_data.inf" read and
// every gas table created. The MariaDB database is dropped at the end.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <memory>

namespace orvesta::test {

// Answers the question about the Austrian variant with a fixed no, so tests using either database
// class do not depend on an outside setting.
class CGasSitzungenMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// Both sessions work on the same database, but through separate connections, so locks and saves of
// one can meet those of the other. Session 0 is also the one behind the query helpers. Check
// ist_bereit() before using anything else.
class CGasZweiSitzungen {
public:
    enum EArt { SQLite, MariaDB };

    // Goes from the description file to the database, the two connections, the two database
    // objects and the tables, and changes the user last. A failing step leaves its reason in
    // ffehler and returns with fbereit still false.
    explicit CGasZweiSitzungen(EArt art)
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
        QFile::remove(ziel);
        if (!QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel)) {
            ffehler = QStringLiteral("gas_data.inf nicht kopiert");
            return;
        }
        // Id128 gives 32 hex digits without braces or dashes, of which 12 are kept. The random
        // part separates runs that share a server, and hex digits need no quoting in the CREATE
        // DATABASE statement.
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        // SQLite is the default; the MariaDB branch replaces both driver and name.
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("gas_%1.sqlite").arg(kennung)));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            // Kept as a member because the destructor needs the same access again to drop the
            // database.
            fzugang = *zugang;
            const QString db_name = QStringLiteral("orv_gas_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(db_name), &ffehler))
                return;
            // Stored only after the database was created, so the destructor never drops one that
            // this object did not make.
            fmariadb_name = db_name;
            treiber = CQString("QMYSQL");
            name = CQString(db_name);
        }
        for (int i = 0; i < 2; ++i) {
            // Qt identifies connections by name, and a second one under the same name would
            // replace the first. The index keeps them apart, as in gas_<kennung>_0 and
            // gas_<kennung>_1.
            const CQString verbindungsname(QStringLiteral("gas_%1_%2").arg(kennung).arg(i));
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
        // Must be read before the first CGasDataBase is made, so that the destructor can put the
        // earlier registration back.
        fvorher = gib_gas_datenbank_zugriff();
        // Counts down on purpose: session 1 is built first and session 0 last, which leaves
        // session 0 registered. Counting up would leave session 1 there.
        for (int i = 1; i >= 0; --i) {
            fdb[i] = std::make_unique<CGasDataBase>(fsitzung[i]);
            if (!fdb[i]->lese_beschreibung()) {
                ffehler = QStringLiteral("gas_data.inf nicht gelesen");
                return;
            }
        }
        // The first session's object is the registered one.
        if (fdb[0]->erzeuge_tabellen(nullptr)) {
            // A true result from erzeuge_tabellen() is treated as failure here. One call is
            // enough, as both sessions open the same database.
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        // The previous user is remembered before "anna" takes its place, and the destructor sets
        // it again.
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fbereit = true;
    }

    ~CGasZweiSitzungen()
    {
        setze_anwender(fanwender);
        // The order matters: the database objects go before the connections they were built on,
        // and both connections are released before the MariaDB database is dropped. An SQLite file
        // is not deleted here and stays in the working folder.
        fdb[0].reset();
        fdb[1].reset();
        setze_gas_datenbank_zugriff(fvorher);
        for (CCDataBase*& s : fsitzung) {
            loesche_verbindung(s);
            s = nullptr;
        }
        // Empty for SQLite and when the database could not be created; then there is nothing to
        // drop.
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        setze_db_misc_daten(nullptr);
    }
    CGasZweiSitzungen(const CGasZweiSitzungen&) = delete;
    CGasZweiSitzungen& operator=(const CGasZweiSitzungen&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    // The index must be 0 or 1 and is not checked.
    CGasDataBase& db(int sitzung = 0) { return *fdb[sitzung]; }

    QString tabelle(unsigned int nr) const { return fdb[0]->gib_tabellenname(nr); }
    QString spalte(unsigned int tab, unsigned int nr) const { return fdb[0]->gib_spaltenname(tab, nr); }
    // Runs on the connection of session 0, as do zeilen() and wert(), so it takes part in a
    // transaction open there.
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fsitzung[0]->gib_qsqldatabase(), text); }
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(fsitzung[0]->gib_qsqldatabase(), select);
    }
    // One value of row id of the table; "<keine Zeile>" / "<NULL>".
    QString wert(unsigned int tab, unsigned int sp, int id) const
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        // The first arg() call fills %1 to %3 with names and the second puts the number into %4.
        // The id column comes from the table description, so callers pass only the value.
        const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                                 .arg(spalte(tab, sp), tabelle(tab), spalte(tab, fdb[0]->gib_tabelle(tab)->gib_id_spalte()))
                                 .arg(id);
        // A statement that fails gives the same text as a missing row, so a wrong column also
        // shows up as "<keine Zeile>".
        if (!q.exec(text) || !q.next()) return QStringLiteral("<keine Zeile>");
        // NULL gets a text of its own because toString() would turn it into an empty string, the
        // same as a stored empty text.
        return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
    }

private:
    CGasSitzungenMisc fmisc;
    // Plain pointers owned by this object; the destructor hands each to loesche_verbindung() and
    // then clears it.
    CCDataBase* fsitzung[2] = {nullptr, nullptr};
    std::unique_ptr<CGasDataBase> fdb[2];
    CGasDatenbankZugriff* fvorher = nullptr;
    CQString fanwender;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

using CGasTestAdministrator = CSektorTestAdministrator;

inline std::string gas_sitzungen_art_name(const ::testing::TestParamInfo<CGasZweiSitzungen::EArt>& info)
{
    return info.param == CGasZweiSitzungen::SQLite ? "SQLite" : "MariaDB";
}

}  // namespace orvesta::test
